#pragma once
// The user manager: the logged-in user, saving, deleting and reading users,
// the lists of users, and the user tree of the main window.
//
// Every server call runs inside FbRun on the manager's transaction
// TransUserManager; the tree loads use their own transaction TransUserTree,
// so that messages pumped while the tree fills cannot end a load half way.
// Failures come back as the documented failure values, never as messages.

#include "zorMainTypes.h"
#include "zorOutcome.h"
#include "zorUser.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

class QItemSelectionModel;
class TFbConnection;
class TFbTransaction;
class TIniManager;
class TUserTreeModel;

// The date window and filters of the user tree, from the settings.
struct TUserTreeWindow {
    QDateTime DateFrom;            // now minus LOAD_EVENT_DAY_START minus one day
    QDateTime DateTo;              // now plus LOAD_EVENT_DAY_STOP plus one day
    bool OnlyActiveUsers = false;  // DONT_LOAD_UNACTIVE_USERS
    bool OnlyActiveEvents = false; // DONT_LOAD_ENDED_EVENTS
};

class TUserManager {
public:
    TUserManager(TFbConnection &connection, TIniManager *ini);
    ~TUserManager();
    TUserManager(const TUserManager &) = delete;
    TUserManager &operator=(const TUserManager &) = delete;

    // --- The logged-in user

    const TUser &CurrentUser() const { return FCurrentUser; }
    // The settings the user windows take their toolbar style from (may be null).
    TIniManager *Settings() const { return FIni; }
    // The database's part of the password salt (zorPassword::ForServer), read
    // before logging in. Empty for a database made before it existed;
    // nothing when the call failed.
    std::optional<QString> PasswordSalt();
    // Checks a login and the password's server form (zorPassword::ForServer).
    // Returns the user id (0 or more) when logged in, -1 for a wrong login
    // or password (also at once, without asking the server, when either is
    // empty), -2 for an inactive user, LoginFailed when the server call
    // failed (nothing was checked; FbRunLastError() has the server's text).
    // Only a successful login replaces the current user; a failed one leaves
    // no user logged in.
    // The server, too, knows the user as the connection's logged-in user.
    int Login(const QString &login, const QString &scrambledPassword);
    static constexpr int LoginFailed = -3;
    // Answers of UZYTK_DODAJ besides the id and -1 (name pair exists).
    static constexpr qint32 SaveLoginExists = -2;
    static constexpr qint32 SaveLoginNeedsPassword = -3;

    // --- Users

    // Adds (id 0) or changes a user. changePassword: an existing user's
    // password is replaced by scrambledPassword (a new user always gets it).
    // Answers Ok with the id, DuplicateName when the first and last name
    // pair exists, DuplicateLogin when the login exists or is the reserved
    // "Admin", LoginNeedsPassword when an existing user's login changes
    // (other than in letter case) without changePassword (the digest is
    // salted with the login: he could never log in again), or the failure.
    // An existing user is saved only while his change counter is still
    // changeCount (the one loaded with him): ChangedMeanwhile when another
    // save came between, NotFound when he was deleted; Ok carries the new
    // counter.
    TOutcome SaveUser(qint32 id, qint32 userType, bool changePassword, const QString &note,
                      const QString &scrambledPassword, const QString &login, const QString &lastName,
                      const QString &firstName, bool active, qint32 changeCount = 0);
    qint32 LastSavedId() const { return FLastSavedId; }
    // Changes the logged-in user's own password (the reserved Admin account
    // included): both in their server form for his login. The server
    // compares the current one: Ok, WrongPassword, Refused for an empty new
    // password or nobody logged in, or the failure.
    TOutcome ChangeOwnPassword(const QString &currentScrambled, const QString &newScrambled);
    // The login the current user logged in with (the salt of his password).
    const QString &SessionLogin() const { return FSessionLogin; }
    // Deletes a user for the logged-in user; the events the deleted user
    // entered pass to him. A failure also when the server refuses it: the
    // user does not exist (NotFound), it is the logged-in user, or the
    // logged-in user is not an administrator.
    TOutcome DeleteUser(qint32 id);
    // Reads the user of user.Id again; false (and the user unchanged) when
    // the call fails or the user no longer exists.
    bool ReloadUser(TUser &user);
    // Replaces user.Events by every event of the user.
    bool LoadUserEvents(TUser &user);
    // Asks the server whether the event belongs to the user.
    bool UserHasEvent(const TUser &user, qint32 eventId);
    // The three checks over the loaded events of a user.
    static bool EventsHoldId(const TUser &user, qint32 eventId) { return user.HasEventId(eventId); }
    static bool EventsHoldStatus(const TUser &user, qint32 statusId) { return user.HasEventStatus(statusId); }
    static bool EventsHoldType(const TUser &user, qint32 typeId) { return user.HasEventType(typeId); }

    // --- Lists

    // Re-reads the user list (every user, active or not) filtered by text.
    bool FilterUserList(const QString &text);
    const QList<TUserListRow> &UserList() const { return FUserList; }
    // The limited-access users, read again only after a change made them stale.
    QList<TUserSimple> GetRestrictedUsers();
    bool RestrictedUsersStale() const { return FRestrictedStale; }

    // The user picked in the user list window, for the window that opened it.
    void SetChosenUser(qint32 id, const QString &firstName, const QString &lastName);
    const TChosenUser &ChosenUser() const { return FChosenUser; }

    // --- The user tree

    TUserTreeModel *TreeModel() const { return FTree.get(); }
    // The tree's selection; the view shows it.
    QItemSelectionModel *TreeSelection() const { return FSelection.get(); }
    TUserTreeWindow TreeWindow() const;

    // Set by the first RefreshUserTree.
    bool TreeLoaded() const { return FTreeLoaded; }
    void SetTreeLoaded(bool loaded) { FTreeLoaded = loaded; }
    // False after a mouse press on a node's expand button, so that the double
    // click that follows opens no window.
    bool OpenOnDoubleClick = true;

    // Reads every user again; the user selected before is selected again.
    // The window is kept painted during the read. False when the read
    // failed or was cancelled: the tree keeps the users shown before.
    bool RefreshUserTree();
    // Adds the user's node when the user passes the tree's filters.
    bool AddUserNode(qint32 id);
    void RemoveUserNode(qint32 id);
    // Puts the event under each of its users: a node where the user's events
    // are loaded, else only the user's expand button.
    bool RefreshUserEvent(qint32 eventId);
    void RemoveEventNodes(qint32 eventId);
    void UpdateEventStatus(qint32 statusId, qint32 reminderDays, qint32 iconIndex, const QString &name);
    void UpdateEventTypeName(qint32 typeId, const QString &name);
    // Clears the selection, then selects the user's node, or (withinEvents)
    // the first node of the event of that id under any user.
    void SelectUser(qint32 id, bool withinEvents);
    // Sorts again by the last sorted column, when there is one.
    void ResortUserTree();
    // The id of the selected node (user or event) and its kind; 0 when none.
    qint32 SelectedId(bool *isEvent = nullptr) const;

private:
    bool LoadTreeEvents(qint32 userId, QList<TEventTree> &events);
    void ClearCurrentUser();
    // Runs the login check on FTrans (inside FbRun); fills user when given.
    qint32 CheckLogin(const QString &login, const QString &scrambledPassword, TUser *user);

    TIniManager *FIni;
    std::unique_ptr<TFbTransaction> FTrans;
    std::unique_ptr<TFbTransaction> FTransTree;
    std::unique_ptr<TUserTreeModel> FTree;
    std::unique_ptr<QItemSelectionModel> FSelection;
    TUser FCurrentUser;
    // What logged the current user in, and the attachment it was told to:
    // a connection made again (after a lost link) has forgotten him, and
    // DeleteUser, which the server does for the logged-in user, tells it
    // again first.
    QString FSessionLogin;
    QString FSessionPassword;
    quint64 FSessionEpoch = 0;
    TChosenUser FChosenUser;
    QList<TUserListRow> FUserList;
    QList<TUserSimple> FRestricted;
    bool FRestrictedStale = true;
    qint32 FLastSavedId = 0;
    bool FTreeLoaded = false;
    bool FRefreshing = false;
};
