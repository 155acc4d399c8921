#pragma once
// Openers of the user windows that other windows call: the user list in
// browsing or choosing mode, and changing one's own password. The list is
// modal and exists once; opening it again while it is open brings it
// forward. receiver is the main window, which gets the change
// notifications.

#include <QtGlobal>

#include <functional>

class QObject;
class QWidget;
class TUser;
class TUserManager;

namespace zorUserWindows {

// True when the list was closed with OK (choosing mode): the chosen user is
// then the manager's ChosenUser.
bool ShowUserList(bool browsing, qint32 idToShow, TUserManager *manager, QObject *receiver, QWidget *parent = nullptr);
// Lets the user pick a user from the list, the preselected one current;
// true with the chosen user's id and names filled in.
bool ChooseUser(TUserManager *manager, qint32 preselectedId, QObject *receiver, QWidget *parent, TUser &chosen);
// The logged-in user changes his own password; true when it was changed.
bool ChangeOwnPassword(TUserManager *manager, QWidget *parent = nullptr);

// The one opener of user windows (the window of one user), installed by
// the main window; without it the call does nothing.
using TOpener = std::function<void(qint32 userId)>;
void SetOpener(TOpener opener);
void OpenUserWindow(qint32 userId);

} // namespace zorUserWindows
