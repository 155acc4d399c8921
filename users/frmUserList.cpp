/*
 * Adapts the generic dictionary list window to users: Kind describes its window names, entity,
 * search and columns, and TUserListSource supplies the rows. Adding and changing open
 * TFormUserDetail modally and, when it is accepted, reopen the list on the saved user. Deleting
 * asks first, deletes through the source, reopens the list on a neighbouring row and posts
 * WM_RECORD_DELETED. Each handler checks both its action's enabled state and the current user's
 * rights before doing anything.
 */
#include "frmUserList.h"

#include "frmAppMessages.h"
#include "frmUserDetail.h"
#include "modUserManager.h"
#include "zorDictListModel.h"
#include "zorNotify.h"
#include "zorResources.h"
#include "zorRights.h"
#include "zorUserListSource.h"

#include <QAction>

TDictKind TFormUserList::Kind()
{
    TDictKind k;
    k.ListWindow = WindowName;
    k.DetailWindow = "TFormUserDetail";
    k.EntityCode = enUser;
    k.HasSearch = true;
    k.Columns = {"TFormUserList.ColumnLastName"};
    k.ExtraColumns = {"TFormUserList.ColumnFirstName", "TFormUserList.ColumnLogin", "TFormUserList.ColumnNote",
                      "TFormUserList.ColumnType"};
    k.ColumnMargin = 34;
    // Five shares for the one main and four extra columns, in the same order.
    k.ColumnShares = {20.5, 20.5, 13.5, 27, 18.5};
    // Nobody (user 0) is never listed; every listed user is a real one.
    k.SystemMaxId = 0;
    return k;
}

TFormUserList::TFormUserList(bool browsing, qint32 idToShow, TUserManager *manager, QObject *receiver, QWidget *parent)
    : TFormDictList(Kind(), std::make_shared<TUserListSource>(manager), browsing, idToShow, receiver, parent),
      FManager(manager)
{
    resize(760, 480);
    // A limited-access user only looks (and chooses).
    if (manager->CurrentUser().UserType == utLimitedAccess) {
        for (QAction *a : {ActAdd(), ActEdit(), ActDelete()})
            a->setEnabled(false);
    }
}

bool TFormUserList::RunUserDetail(qint32 id)
{
    // The dialog gets the list's receiver, so it posts the add or change notification itself.
    TFormUserDetail detail(FManager, Receiver(), id, this);
    return detail.exec() == QDialog::Accepted;
}

void TFormUserList::AddClick()
{
    if (!ActAdd()->isEnabled())
        return;
    if (!zorRights::MayManageUsers(FManager->CurrentUser().UserType)) {
        ShowErrorMessage(strtxtAccessDenied);
        return;
    }
    if (RunUserDetail(0))
        OpenList(FManager->LastSavedId());
}

void TFormUserList::EditClick()
{
    const qint32 id = CurrentId();
    if (!ActEdit()->isEnabled() || id <= 0)
        return;
    const TUser &me = FManager->CurrentUser();
    if (!zorRights::MayEditUser(me.UserType, me.Id, id)) {
        ShowErrorMessage(strtxtAccessDenied);
        return;
    }
    if (RunUserDetail(id))
        OpenList(id);
}

void TFormUserList::DeleteClick()
{
    const int current = CurrentRow();
    const TDictRow *row = Model()->RowAt(current);
    if (!ActDelete()->isEnabled() || !row || row->Id <= 0)
        return;
    const TUser &me = FManager->CurrentUser();
    if (!zorRights::MayManageUsers(me.UserType)) {
        ShowErrorMessage(strtxtAccessDenied);
        return;
    }
    const qint32 id = row->Id;
    const QString lastName = row->Name;
    const QString firstName = row->Extra.value(TUserListSource::ExFirstName).toString();
    // Nobody deletes himself; the server is not even asked.
    if (id == me.Id) {
        ShowWarningMessage(strtxtUserDelete_006);
        return;
    }
    if (!AskConfirmation(zorFormat(strtxtUserDelete_004, lastName, firstName)))
        return;
    if (!Source()->Delete(id)) {
        ShowErrorMessage(zorFormat(strtxtUserDelete_005, lastName, firstName));
        return;
    }
    // The neighbour is worked out from the deleted row's index; the notification follows only a
    // successful delete.
    OpenList(IdAfterDelete(current));
    zorPostMessage(Receiver(), WM_RECORD_DELETED, enUser, id);
}
