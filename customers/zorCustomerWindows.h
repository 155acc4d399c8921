#pragma once
// The one opener of party windows that every caller uses (the trees, the
// event and scale windows, the customer list, the search): it shows the
// party window of a customer or producer, bringing an open one forward.
// The main window installs it; without it the call does nothing.

#include <QtGlobal>

#include <functional>

namespace zorCustomerWindows {

using TOpener = std::function<void(qint32 partyId)>;
void SetOpener(TOpener opener);
void OpenCustomerWindow(qint32 partyId);
// Whether an opener is installed (callers show their open action enabled).
bool HasOpener();

} // namespace zorCustomerWindows
