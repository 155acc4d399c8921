#pragma once
// The opener of the file type list, and the main window's command that
// opens it in browsing mode:
//   AkcTabFileTypes  Ctrl+F  file types
// The window is modal and exists once; opening it again while it is open
// brings it forward. The opener returns true when the window was closed
// with OK (choosing mode): the chosen type is then the manager's
// LastFileTypeId. receiver is the main window, which gets the change
// notifications.

#include <QtGlobal>

class QAction;
class QObject;
class QWidget;
class TFileManager;

bool ShowFileTypeList(bool browsing, qint32 idToShow, TFileManager *manager, QObject *receiver,
                      QWidget *parent = nullptr);

// The command, owned by the main window and added to it (so its shortcut
// works); its text follows the language.
QAction *CreateAkcTabFileTypes(QWidget *mainWindow, TFileManager *manager);
