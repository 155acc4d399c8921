// The main window's user commands: adding a user, the user list, changing
// one's own password, and the one opener of user windows (the user tree's
// edit command and double click). User windows follow deletes and tree
// refreshes, and a user added from here opens his window.

#include "frmMainZOR.h"

#include "frmAppMessages.h"
#include "frmUser.h"
#include "frmUserDetail.h"
#include "modUserManager.h"
#include "zorChildWindows.h"
#include "zorResources.h"
#include "zorRights.h"
#include "zorUserTreeModel.h"
#include "zorUserTreeView.h"
#include "zorScalePeopleList.h"
#include "zorUserWindows.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

void TFormMainZor::ConnectUserCommands()
{
    connect(Action(QStringLiteral("AkcUserAdd")), &QAction::triggered, this, [this] {
        if (!FUserManager)
            return;
        if (!zorRights::MayManageUsers(UserType())) {
            ShowErrorMessage(strtxtAccessDenied);
            return;
        }
        AddingRecord = true;
        TFormUserDetail detail(FUserManager.get(), this, 0, this);
        if (detail.exec() != QDialog::Accepted)
            AddingRecord = false;
    });
    connect(Action(QStringLiteral("AkcTabUser")), &QAction::triggered, this,
            [this] { zorUserWindows::ShowUserList(true, 0, FUserManager.get(), this, this); });
    connect(Action(QStringLiteral("AkcChangePassword")), &QAction::triggered, this,
            [this] { zorUserWindows::ChangeOwnPassword(FUserManager.get(), this); });
    zorUserWindows::SetOpener([this](qint32 userId) { OpenUserWindow(userId); });
    // A user node opens the user's window, an event node the event's.
    connect(Action(QStringLiteral("AkcUserEdit")), &QAction::triggered, this, [this] { OpenUserTreeNode(); });
    connect(FTreeUsers, &TUserTreeView::OpenNodeRequested, this, [this] { OpenUserTreeNode(); });
    connect(Action(QStringLiteral("AkcUserRefreshTree")), &QAction::triggered, this, [this] { ReloadUserWindows(); });
    // The people of scale records are chosen from the user list.
    TScalePeopleList::SetDefaultChooser([self = QPointer<TFormMainZor>(this)](qint32 preselectedId, TUser &chosen) {
        return self
               && zorUserWindows::ChooseUser(self->FUserManager.get(), preselectedId, self,
                                             QApplication::activeWindow(), chosen);
    });
}

void TFormMainZor::OpenUserTreeNode()
{
    if (!FUserManager || !FTreeUsers)
        return;
    const TUserTreeModel *tree = FUserManager->TreeModel();
    const QModelIndex index = FTreeUsers->currentIndex().siblingAtColumn(0);
    if (const TEventTree *event = tree->EventRecord(index))
        OpenEventWindow(event->Id);
    else if (const TUserTree *user = tree->UserRecord(index))
        OpenUserWindow(user->Id);
}

QMdiSubWindow *TFormMainZor::OpenUserWindow(qint32 userId)
{
    if (userId <= 0 || !FUserManager || UserType() == utLimitedAccess)
        return nullptr;
    if (QMdiSubWindow *child = FindChildWindow("TFormUser", userId)) {
        zorChildWindows::BringToFront(FMdi, child);
        return child;
    }
    // A user deleted at another workstation opens no empty window.
    auto *window = new TFormUser(ScaleContext(), userId);
    if (!window->Exists()) {
        delete window;
        return nullptr;
    }
    return ShowChildWindow(window, userId);
}

void TFormMainZor::ReloadUserWindows()
{
    for (QWidget *w : zorChildWindows::Windows(FMdi)) {
        if (auto *user = qobject_cast<TFormUser *>(w))
            user->ReloadAll();
    }
}

void TFormMainZor::UserWindowsFollow(int msg, int entity, int id)
{
    if (entity != enUser)
        return;
    // A user added from here opens his window, by his id: the tree may not
    // show him.
    if (msg == WM_RECORD_ADDED && AddingRecord) {
        OpenUserWindow(id);
        return;
    }
    if (msg == WM_RECORD_DELETED && UserType() != utLimitedAccess) {
        if (QMdiSubWindow *child = FindChildWindow("TFormUser", id))
            child->close();
    }
}
