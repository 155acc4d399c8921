#pragma once
// The one opener of the map window for the windows that show a place on
// the map: the party and chance windows (a party's addresses, or one of
// them) and the scale window (where the scale stands). The main window
// installs it: it opens the map window or brings it forward and hands it
// WM_SHOW_ADDRESS_ON_MAP or WM_SHOW_SCALE_ON_MAP. Without it the calls do
// nothing.

#include <QtGlobal>

#include <functional>

namespace zorMapWindows {

// msg: WM_SHOW_ADDRESS_ON_MAP (wParam party, lParam address or 0) or
// WM_SHOW_SCALE_ON_MAP (wParam scale).
using TOpener = std::function<void(int msg, qint32 wParam, qint32 lParam)>;
void SetOpener(TOpener opener);
bool HasOpener();
void ShowAddressOnMap(qint32 partyId, qint32 addressId);
void ShowScaleOnMap(qint32 scaleId);

} // namespace zorMapWindows
