#pragma once
// The opener of the location window, and the main window's command that
// opens it in browsing mode:
//   AkcTabRegion       Ctrl+0  countries, regions and cities
// The window is modal and exists once; opening it again while it is open
// brings it forward. The opener returns true when the window was closed
// with OK (choosing mode): the chosen city is then the manager's current
// one. receiver is the main window, which gets the change notifications.
// The customer manager's dictionaries (positions, address types) have
// theirs in zorCustomerDictActions.h.

#include <QtGlobal>

class QAction;
class QObject;
class QWidget;
class TLocationManager;

bool ShowRegionList(bool browsing, TLocationManager *manager, QObject *receiver, QWidget *parent = nullptr);

// The command, owned by the main window and added to it (so its shortcut
// works); its text follows the language. Put it in menus as it is.
QAction *CreateAkcTabRegion(QWidget *mainWindow, TLocationManager *manager);
