#pragma once
// Openers of the customer manager's dictionary windows, and the main
// window's commands that open them in browsing mode:
//   AkcTabPosition     Ctrl+8  positions of contact persons
//   AkcTabAddressType  Ctrl+9  address types
//   AkcTabCustTypes    Ctrl+K  customer types (with their symbols)
// Each window is modal and exists once; opening it again while it is open
// brings it forward. The openers return true when the window was closed
// with OK (choosing mode): the chosen entry is then the manager's
// LastPositionId, LastAddressTypeId or LastCustTypeId. receiver is the main window, which
// gets the change notifications.

#include <QtGlobal>

class QAction;
class QObject;
class QWidget;
class TCustomerManager;

bool ShowPositionList(bool browsing, qint32 idToShow, TCustomerManager *manager, QObject *receiver,
                      QWidget *parent = nullptr);
bool ShowAddressTypeList(bool browsing, qint32 idToShow, TCustomerManager *manager, QObject *receiver,
                         QWidget *parent = nullptr);
bool ShowCustomerTypeList(bool browsing, qint32 idToShow, TCustomerManager *manager, QObject *receiver,
                          QWidget *parent = nullptr);

// The commands, owned by the main window and added to it (so their
// shortcuts work); texts follow the language. Put them in menus as they are.
QAction *CreateAkcTabPosition(QWidget *mainWindow, TCustomerManager *manager);
QAction *CreateAkcTabAddressType(QWidget *mainWindow, TCustomerManager *manager);
