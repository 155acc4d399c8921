#pragma once
// The one opener of party windows that every caller uses (the trees, the
// event and scale windows, the customer list, the search): it shows the
// party window of a customer or producer, bringing an open one forward.
// The main window installs it; without it the call does nothing.

#include <QtGlobal>

#include <functional>

class QWidget;
class TCustomerManager;

namespace zorCustomerWindows {

using TOpener = std::function<void(qint32 partyId)>;
void SetOpener(TOpener opener);
void OpenCustomerWindow(qint32 partyId);
// Whether an opener is installed (callers show their open action enabled).
bool HasOpener();

// The one picking call of the windows that choose a customer or producer
// (the manager's kind): the modal customer list on id. True when a party
// was chosen; id and the manager's SelectedCustomer then name it. The main
// window installs it; without it the call answers false.
using TPicker = std::function<bool(TCustomerManager *manager, QWidget *parent, qint32 &id)>;
void SetPicker(TPicker picker);
bool PickCustomer(TCustomerManager *manager, QWidget *parent, qint32 &id);
bool HasPicker();

} // namespace zorCustomerWindows
