#include "zorCustomerWindows.h"

namespace zorCustomerWindows {

namespace {
TOpener &Opener()
{
    static TOpener opener;
    return opener;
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

} // namespace zorCustomerWindows
