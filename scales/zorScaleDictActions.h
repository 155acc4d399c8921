#pragma once
// Openers of the scale manager's dictionary windows, and the main window's
// commands that open them in browsing mode:
//   AkcTabLegalType  Ctrl+Shift+7  legal verification types
// Each window is modal and exists once; opening it again while it is open
// brings it forward. The openers return true when the window was closed
// with OK (choosing mode): the chosen entry is then the manager's
// LastLegalTypeId. receiver is the main window, which gets the change
// notifications.

#include <QtGlobal>

class QAction;
class QObject;
class QWidget;
class TScaleManager;

bool ShowLegalTypeList(bool browsing, qint32 idToShow, TScaleManager *manager, QObject *receiver,
                       QWidget *parent = nullptr);

// The command, owned by the main window and added to it (so its shortcut
// works); its text follows the language.
QAction *CreateAkcTabLegalType(QWidget *mainWindow, TScaleManager *manager);
