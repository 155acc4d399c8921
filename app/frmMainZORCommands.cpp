// The delete and move commands of the main window's trees.

#include "frmMainZOR.h"

#include "frmAppMessages.h"
#include "frmEventTreeView.h"
#include "modCustomerManager.h"
#include "modCustomerTree.h"
#include "modEventManager.h"
#include "modScaleManager.h"
#include "modUserManager.h"
#include "zorCustomerTreeView.h"
#include "zorNotify.h"
#include "zorResources.h"
#include "zorRights.h"
#include "zorScaleCommands.h"
#include "zorUser.h"
#include "zorUserTreeModel.h"
#include "zorUserTreeView.h"

#include <QAction>

// Five actions are wired here. Customer and producer deletes share DeleteParty, each with its own
// manager and tree. AkcUserDel goes to DeleteUserOrEvent because the users tree holds both users
// and their events.
void TFormMainZor::ConnectRecordCommands()
{
    connect(Action(QStringLiteral("AkcCustDel")), &QAction::triggered, this,
            [this] { DeleteParty(FCustomerManager.get(), FTreeCustomers); });
    connect(Action(QStringLiteral("AkcProducerDel")), &QAction::triggered, this,
            [this] { DeleteParty(FProducerManager.get(), FTreeProducers); });
    connect(Action(QStringLiteral("AkcEventDel")), &QAction::triggered, this, [this] { DeleteEvent(); });
    connect(Action(QStringLiteral("AkcUserDel")), &QAction::triggered, this, [this] { DeleteUserOrEvent(); });
    connect(Action(QStringLiteral("actCustAddToChance")), &QAction::triggered, this, [this] { MoveToChances(); });
}

// The current node may be a party or a scale, and anything that is not a party is passed to
// DeleteScale. A party is deleted only after the rights check against its author and a
// confirmation. A successful delete posts WM_RECORD_DELETED with the manager's entity code, so
// trees and open windows follow.
void TFormMainZor::DeleteParty(TCustomerManager *manager, TCustomerTreeView *view)
{
    if (!manager || !view)
        return;
    const QModelIndex index = view->currentIndex();
    const TCustomerTree *party = manager->TreeModel()->PartyAt(index);
    if (!party) {
        DeleteScale(manager, view);
        return;
    }
    // The manager's kind picks which of the two message sets is used, for producers or for
    // customers.
    const bool producers = manager->Kind == TCustomerManager::KindProducers;
    if (!zorRights::MayDeleteRecord(UserType(), UserId(), party->AuthorId)) {
        ShowWarningMessage(producers ? strtxtCustomerDelete_006 : strtxtCustomerDelete_005);
        return;
    }
    // Only the copied name and id are used after the confirmation and the delete, never party.
    const QString name = party->Name;
    const qint32 id = party->Id;
    if (!AskConfirmation(zorFormat(producers ? strtxtProducerDelete_001 : strtxtCustomerDelete_001, name)))
        return;
    // A failed delete posts nothing and shows an error that names the party.
    if (manager->DeleteCustomer(id))
        zorPostMessage(this, WM_RECORD_DELETED, manager->EntityCode(), id);
    else
        ShowErrorMessage(zorFormat(producers ? strtxtProducerDelete_002 : strtxtCustomerDelete_002, name));
}

// This is reached only from DeleteParty, which has already checked that manager and view are not
// null.
void TFormMainZor::DeleteScale(TCustomerManager *manager, TCustomerTreeView *view)
{
    // Any user may delete a scale; the node's text names it in the question.
    const QModelIndex index = view->currentIndex();
    // A node that is neither a party nor a scale, or a missing scale manager, makes the command do
    // nothing.
    const TScaleTree *scale = manager->TreeModel()->ScaleAt(index);
    if (!scale || !FScaleManager)
        return;
    // The text comes from column 0 of the current row, whichever column the user clicked.
    const QString text = index.siblingAtColumn(0).data(Qt::DisplayRole).toString();
    zorScaleCommands::DeleteScale(*FScaleManager, scale->ScaleId, text, this);
}

// Both the events tree and the users tree delete events through this, in the order rights check,
// confirmation, delete, notice.
void TFormMainZor::DeleteEventById(qint32 id, qint32 authorId, const QString &typeName)
{
    if (!zorRights::MayDeleteRecord(UserType(), UserId(), authorId)) {
        ShowWarningMessage(strtxtEventDelete_003);
        return;
    }
    if (!AskConfirmation(zorFormat(strtxtEventDelete_001, typeName)))
        return;
    if (FEventManager->DeleteEvent(id))
        zorPostMessage(this, WM_RECORD_DELETED, enEvent, id);
    else
        ShowErrorMessage(zorFormat(strtxtEventDelete_002, typeName));
}

void TFormMainZor::DeleteEvent()
{
    if (!FEventManager)
        return;
    // With no selected event the command does nothing.
    if (const TEventTree *event = FEventManager->SelectedEvent())
        DeleteEventById(event->Id, event->AuthorId, event->TypeName);
}

void TFormMainZor::DeleteUserOrEvent()
{
    if (!FUserManager || !FTreeUsers)
        return;
    const QModelIndex index = FTreeUsers->currentIndex();
    // An event node is checked first, so a selected event under a user deletes the event, not the
    // user.
    if (const TEventTree *event = FUserManager->TreeModel()->EventRecord(index)) {
        DeleteEventById(event->Id, event->AuthorId, event->TypeName);
        return;
    }
    const TUserTree *user = FUserManager->TreeModel()->UserRecord(index);
    if (!user)
        return;
    // Only users who may manage users get as far as the question. Other users see an access error.
    if (!zorRights::MayManageUsers(UserType())) {
        ShowErrorMessage(strtxtAccessDenied);
        return;
    }
    const QString name = user->DisplayName();
    const qint32 id = user->Id;
    if (!AskConfirmation(zorFormat(strtxtUserDelete_001, name)))
        return;
    // Deleting one's own account is refused only after the confirmation, so the user answers the
    // question and is then warned.
    if (id == UserId()) {
        ShowWarningMessage(strtxtUserDelete_006);
        return;
    }
    if (FUserManager->DeleteUser(id))
        zorPostMessage(this, WM_RECORD_DELETED, enUser, id);
    else
        ShowErrorMessage(zorFormat(strtxtUserDelete_002, name));
}

// Moves the selected customer to the chances after a confirmation. A node with no party or an id
// of 0 or less is ignored.
void TFormMainZor::MoveToChances()
{
    if (!FCustomerManager || !FTreeCustomers)
        return;
    const TCustomerTree *party = FCustomerManager->TreeModel()->PartyAt(FTreeCustomers->currentIndex());
    if (!party || party->Id <= 0)
        return;
    if (!AskConfirmation(strtxtCustChanses_014))
        return;
    const TOutcome moved = FCustomerManager->MoveCustomerToChances(party->Id, UserId(), party->Name, QString());
    switch (moved.Status) {
    // On success the customer leaves the customer list, so a delete notice for enCustomer is
    // posted. Any status not listed below shows the generic error.
    case TOutcomeStatus::Ok: zorPostMessage(this, WM_RECORD_DELETED, enCustomer, party->Id); break;
    case TOutcomeStatus::NotAuthor: ShowWarningMessage(strtxtCustChanses_021); break;
    case TOutcomeStatus::HasScales: ShowWarningMessage(strtxt_MoveHasScales); break;
    default: ShowErrorMessage(strtxtCustChanses_015); break;
    }
}
