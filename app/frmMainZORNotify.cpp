// The main window's reactions to saved and deleted records: each loaded tree
// follows the change; then the message goes on to every child window.

#include "frmMainZOR.h"

#include "modCommonDbFunctions.h"
#include "modCustomerManager.h"
#include "modCustomerTree.h"
#include "modEventManager.h"
#include "modUserManager.h"
#include "zorResources.h"
#include "zorNotify.h"
#include "zorUser.h"

#include <QAction>
#include <QLabel>

#include <QCoreApplication>

namespace {

// The manager when its tree was loaded, else null.
TCustomerManager *LoadedTree(TCustomerManager *manager)
{
    // Returns null for a null manager and for a tree not loaded, so a single `if (tree)` in the
    // callers skips both cases.
    return manager && manager->TreeLoaded() ? manager : nullptr;
}

// Takes the changes of other workstations for the main window.
class TOthersChanges : public QObject {
public:
    // The main window is also the QObject parent, so Qt deletes this object together with it.
    explicit TOthersChanges(TFormMainZor *main) : QObject(main), FMain(main) {}
    // Only TZorMessageEvent events are taken and passed on as other workstations' changes, and
    // returning true marks them handled. Every other event goes to QObject::event.
    bool event(QEvent *e) override
    {
        if (e->type() != TZorMessageEvent::EventType())
            return QObject::event(e);
        FMain->FollowOthersChange(*static_cast<TZorMessageEvent *>(e));
        return true;
    }

private:
    TFormMainZor *FMain;
};

} // namespace

// Created on the first call and kept in FOthersChanges, so every caller gets the same receiver.
// Messages posted to it reach FollowOthersChange.
QObject *TFormMainZor::OthersChangesReceiver()
{
    if (!FOthersChanges)
        FOthersChanges = new TOthersChanges(this);
    return FOthersChanges;
}

// AddingRecord is saved and put back, so a local add still in progress still opens its record once
// its own notice arrives. FFollowingOthers is true only while HandleMessage runs.
void TFormMainZor::FollowOthersChange(const TZorMessageEvent &m)
{
    // Handled as a local save, except that the user's selection stays where
    // it is and the record he may be adding is not taken for this one (no
    // edit command, no window of the new record).
    const bool adding = AddingRecord;
    AddingRecord = false;
    FFollowingOthers = true;
    HandleMessage(m);
    FFollowingOthers = false;
    AddingRecord = adding;
}

void TFormMainZor::RecordAdded(int entity, int id)
{
    // Users with limited access never get user-tree updates: userTree is false for them even when
    // the tree is loaded.
    const bool userTree = FUserManager && FUserManager->TreeLoaded() && UserType() != utLimitedAccess;
    switch (entity) {
    case enCustomer:
    case enProducer: {
        TCustomerManager *manager = entity == enCustomer ? FCustomerManager.get() : FProducerManager.get();
        if (TCustomerManager *tree = LoadedTree(manager)) {
            // A party of another workstation joins a tree limited to the
            // user's parties only when it is one of his.
            if (!FFollowingOthers || tree->TreeShowsParty(id))
                tree->AddCustomerNode(id);
            // For local saves only, the new node is selected and pending events are processed
            // before the edit command is triggered on that selection.
            if (!FFollowingOthers) {
                tree->SelectTreeNode(id, false);
                QCoreApplication::processEvents();
                // AddingRecord is set by the add commands, so only a record added here opens its
                // edit command.
                if (AddingRecord)
                    Action(QLatin1String(entity == enCustomer ? "AkcCustEdit" : "AkcProducerEdit"))->trigger();
            }
        }
        break;
    }
    case enUser:
        // The new user node is added and then the tree is sorted again.
        if (userTree) {
            FUserManager->AddUserNode(id);
            FUserManager->ResortUserTree();
            if (!FFollowingOthers) {
                FUserManager->SelectUser(id, false);
                if (AddingRecord)
                    Action(QStringLiteral("AkcUserEdit"))->trigger();
            }
        }
        break;
    case enEvent:
        // A new event goes into both the event tree and the users tree, each resorted after the
        // insert.
        if (FEventManager && FEventManager->TreeLoaded()) {
            FEventManager->AddEventToTree(id);
            FEventManager->ResortEventTree();
            if (!FFollowingOthers)
                FEventManager->SelectEventInTree(id);
        }
        if (userTree) {
            FUserManager->RefreshUserEvent(id);
            FUserManager->ResortUserTree();
            if (!FFollowingOthers)
                FUserManager->SelectUser(id, true);
            // The new event's window opens by its id (EventWindowsFollow).
        }
        break;
    // A scale appears in both party trees, but only the customer tree triggers the edit command
    // when adding.
    case enScale:
        if (TCustomerManager *tree = LoadedTree(FCustomerManager.get())) {
            tree->AddScaleNode(id);
            if (!FFollowingOthers) {
                tree->SelectTreeNode(id, true);
                if (AddingRecord)
                    Action(QStringLiteral("AkcCustEdit"))->trigger();
            }
        }
        if (TCustomerManager *tree = LoadedTree(FProducerManager.get())) {
            tree->AddScaleNode(id);
            if (!FFollowingOthers)
                tree->SelectTreeNode(id, true);
        }
        break;
    // Scale type nodes live only in the producer tree, which is then sorted by its saved column.
    case enScaleType:
        if (TCustomerManager *tree = LoadedTree(FProducerManager.get())) {
            tree->AddScaleTypeNode(id);
            tree->TreeModel()->SortBySavedColumn();
        }
        break;
    default: break;
    }
}

// Nodes are refreshed in place, or removed and added again then resorted. The selection moves only
// for this workstation's own saves.
void TFormMainZor::RecordChanged(int entity, int id)
{
    const bool userTree = FUserManager && FUserManager->TreeLoaded() && UserType() != utLimitedAccess;
    TCustomerManager *customers = LoadedTree(FCustomerManager.get());
    TCustomerManager *producers = LoadedTree(FProducerManager.get());
    switch (entity) {
    case enCustomer:
    case enProducer:
        if (TCustomerManager *tree = entity == enCustomer ? customers : producers) {
            tree->RefreshCustomerNode(id);
            if (!FFollowingOthers)
                tree->SelectTreeNode(id, false);
        }
        break;
    case enCustomerType:
        if (customers) {
            // The type's icon and name are read once and applied to the customer tree only.
            const TCustomerTypeRec type = FCommon->GetCustomerType(id);
            customers->UpdateCustType(id, type.IconIndex, type.Name);
        }
        break;
    case enUser:
        if (userTree) {
            // The user is removed and added again so the node picks up the changed record and its
            // new sort place.
            FUserManager->RemoveUserNode(id);
            FUserManager->AddUserNode(id);
            FUserManager->ResortUserTree();
            if (!FFollowingOthers)
                FUserManager->SelectUser(id, false);
        }
        // A change to the logged-in user is reloaded even without the user tree. The status text
        // changes only when ReloadUser succeeds.
        if (id == UserId() && FUserManager) {
            TUser user = FUserManager->CurrentUser();
            if (FUserManager->ReloadUser(user))
                StatusText()->setText(zorFormat(strtxtUserLogged_001, user.DisplayName()));
        }
        break;
    case enAddress: {
        // One address read updates both the party main-address cities and the scale-address cities
        // in both trees.
        const TAddressRec address = FCommon->GetAddress(id);
        for (TCustomerManager *tree : {customers, producers}) {
            if (tree) {
                tree->UpdateMainAddressCity(id, address.CityId, address.CityName);
                tree->UpdateScaleAddressCity(id, address.CityId, address.CityName);
            }
        }
        break;
    }
    case enCity: {
        // The city name is read once and set in whichever party trees are loaded.
        const QString name = FCommon->GetCityName(id);
        for (TCustomerManager *tree : {customers, producers}) {
            if (tree)
                tree->UpdateCityName(id, name);
        }
        break;
    }
    case enEvent:
        if (FEventManager && FEventManager->TreeLoaded()) {
            FEventManager->RemoveEventFromTree(id);
            FEventManager->AddEventToTree(id);
            FEventManager->ResortEventTree();
            if (!FFollowingOthers)
                FEventManager->SelectEventInTree(id);
        }
        if (userTree) {
            // The event's nodes in the users tree are removed before RefreshUserEvent adds them
            // again, so none is left twice.
            FUserManager->RemoveEventNodes(id);
            FUserManager->RefreshUserEvent(id);
            FUserManager->ResortUserTree();
            if (!FFollowingOthers)
                FUserManager->SelectUser(id, true);
        }
        break;
    case enEventStatus: {
        // One status record feeds both trees: the status in the event tree, and reminder days,
        // icon and name in the users tree.
        const TEventStatusRec status = FCommon->GetEventStatus(id);
        if (FEventManager && FEventManager->TreeLoaded())
            FEventManager->UpdateStatusInTree(id, status);
        if (userTree)
            FUserManager->UpdateEventStatus(id, status.ReminderDays, status.IconIndex, status.StatusName);
        break;
    }
    case enEventType: {
        const QString name = FCommon->GetEventTypeName(id);
        if (FEventManager && FEventManager->TreeLoaded())
            FEventManager->UpdateTypeNameInTree(id, name);
        if (userTree)
            FUserManager->UpdateEventTypeName(id, name);
        break;
    }
    case enScale:
        // Each loaded tree drops the scale node and rebuilds it from the saved record.
        for (TCustomerManager *tree : {customers, producers}) {
            if (tree) {
                tree->DeleteScaleNode(id);
                tree->AddScaleNode(id);
                if (!FFollowingOthers)
                    tree->SelectTreeNode(id, true);
            }
        }
        break;
    case enScaleType:
    case enScaleKind: {
        // A single name lookup serves both trees. The entity chooses both the getter and the
        // updater.
        const QString name = entity == enScaleType ? FCommon->GetScaleTypeName(id) : FCommon->GetScaleKindName(id);
        for (TCustomerManager *tree : {customers, producers}) {
            if (!tree)
                continue;
            if (entity == enScaleType)
                tree->UpdateScaleTypeName(id, name);
            else
                tree->UpdateScaleKindName(id, name);
        }
        break;
    }
    default: break;
    }
}

void TFormMainZor::RecordDeleted(int entity, int id)
{
    const bool limited = UserType() == utLimitedAccess;
    // A deleted party or scale may take events with it, so the user and event trees are read again
    // as a whole rather than edited node by node.
    auto reloadUserAndEventTrees = [this, limited] {
        if (FUserManager && FUserManager->TreeLoaded() && !limited) {
            FUserManager->RefreshUserTree();
            FUserManager->ResortUserTree();
        }
        if (FEventManager && FEventManager->TreeLoaded()) {
            FEventManager->RefreshEventTree();
            FEventManager->ResortEventTree();
        }
    };
    switch (entity) {
    case enCustomer:
    case enProducer: {
        // For example, when customer 17 is deleted, node 17 leaves the customer tree and the
        // producer tree drops the scale nodes of party 17.
        TCustomerManager *own = entity == enCustomer ? FCustomerManager.get() : FProducerManager.get();
        TCustomerManager *other = entity == enCustomer ? FProducerManager.get() : FCustomerManager.get();
        if (TCustomerManager *tree = LoadedTree(own))
            tree->DeleteCustomerNode(id);
        if (TCustomerManager *tree = LoadedTree(other))
            tree->DeleteScaleNodesOfParty(id);
        reloadUserAndEventTrees();
        break;
    }
    case enUser:
        // Limited-access users have no user tree to update.
        if (!limited && FUserManager)
            FUserManager->RemoveUserNode(id);
        break;
    case enEvent:
        // The event is removed from the event tree and from every user it was under.
        if (FEventManager)
            FEventManager->RemoveEventFromTree(id);
        if (FUserManager)
            FUserManager->RemoveEventNodes(id);
        break;
    case enScale:
        for (TCustomerManager *tree : {LoadedTree(FCustomerManager.get()), LoadedTree(FProducerManager.get())}) {
            if (tree)
                tree->DeleteScaleNode(id);
        }
        reloadUserAndEventTrees();
        break;
    case enScaleType:
        // Every existing manager is told, whether or not its tree was loaded.
        for (TCustomerManager *m : {FCustomerManager.get(), FProducerManager.get()}) {
            if (m)
                m->DeleteScaleTypeNode(id);
        }
        break;
    default: break;
    }
}
