/*
 * Keeps the installed opener and picker in function-local statics and forwards each call to them.
 * With nothing installed, a non-positive party id or a null manager, the call does nothing or
 * answers false.
 */
#include "zorCustomerWindows.h"

namespace zorCustomerWindows {

namespace {
TOpener &Opener()
{
    static TOpener opener;
    return opener;
}
TPicker &Picker()
{
    static TPicker picker;
    return picker;
}
} // namespace

void SetOpener(TOpener opener)
{
    Opener() = std::move(opener);
}

void OpenCustomerWindow(qint32 partyId)
{
    if (partyId > 0 && Opener())
        Opener()(partyId);
}

bool HasOpener()
{
    return bool(Opener());
}

void SetPicker(TPicker picker)
{
    Picker() = std::move(picker);
}

bool PickCustomer(TCustomerManager *manager, QWidget *parent, qint32 &id)
{
    return manager && Picker() && Picker()(manager, parent, id);
}

bool HasPicker()
{
    return bool(Picker());
}

} // namespace zorCustomerWindows
