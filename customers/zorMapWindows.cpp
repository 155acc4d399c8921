/*
 * Holds the installed opener in a function-local static and forwards show requests to it. Calls
 * with no opener or a non-positive id are dropped, and a negative address id is sent as 0.
 */
#include "zorMapWindows.h"

#include "zorConstants.h"

namespace zorMapWindows {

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

bool HasOpener()
{
    return bool(Opener());
}

void ShowAddressOnMap(qint32 partyId, qint32 addressId)
{
    if (Opener() && partyId > 0)
        Opener()(WM_SHOW_ADDRESS_ON_MAP, partyId, qMax(addressId, 0));
}

void ShowScaleOnMap(qint32 scaleId)
{
    if (Opener() && scaleId > 0)
        Opener()(WM_SHOW_SCALE_ON_MAP, scaleId, 0);
}

} // namespace zorMapWindows
