#pragma once
// Openers of the event manager's dictionary windows, for the main window's
// commands (browsing mode) and the edit windows' "..." buttons (choosing
// mode):
//   AkcTabEventStatus  Ctrl+5  event statuses
//   AkcTabEventType    Ctrl+6  event types
// Each window is modal and exists once; opening it again while it is open
// brings it forward. The openers return true when the window was closed
// with OK (choosing mode): the chosen entry is then the manager's
// LastSavedStatusId or LastSavedTypeId. receiver is the main window, which
// gets the change notifications.

#include <QtGlobal>

class QObject;
class QWidget;
class TEventManager;

bool ShowEventStatusList(bool browsing, qint32 idToShow, TEventManager *manager, QObject *receiver,
                         QWidget *parent = nullptr);
bool ShowEventTypeList(bool browsing, qint32 idToShow, TEventManager *manager, QObject *receiver,
                       QWidget *parent = nullptr);
