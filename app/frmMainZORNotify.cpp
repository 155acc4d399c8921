// The main window's reactions to saved and deleted records: each loaded tree
// follows the change; then the message goes on to every child window.

#include "frmMainZOR.h"

#include "modCommonDbFunctions.h"
#include "modCustomerManager.h"
#include "modCustomerTree.h"
#include "modEventManager.h"
#include "modUserManager.h"
#include "zorResources.h"
#include "zorUser.h"

#include <QAction>
#include <QLabel>

#include <QCoreApplication>

namespace {

// Entity codes of the records the trees show.
enum TEntity : int {
    enCustomer = 1225,
    enCustomerType = 1226,
    enProducer = 1227,
    enUser = 1229,
    enAddress = 1232,
    enCity = 1234,
    enEvent = 1237,
    enEventStatus = 1238,
    enEventType = 1239,
    enScale = 1240,
    enScaleType = 1247,
    enScaleKind = 1250,
};

TCustomerTreeModel *LoadedTree(TCustomerManager *manager)
{
    return manager && manager->Tree && manager->Tree->TreeLoaded ? manager->Tree : nullptr;
}

void SelectParty(TCustomerTreeModel *tree, qint32 id, bool scaleLevel)
{
    tree->SortBySavedColumn();
    tree->SelectNodeById(id, scaleLevel);
}

} // namespace

void TFormMainZor::RecordAdded(int entity, int id)
{
    const bool userTree = FUserManager && FUserManager->TreeLoaded() && UserType() != utLimitedAccess;
    switch (entity) {
    case enCustomer:
    case enProducer: {
        TCustomerManager *manager = entity == enCustomer ? FCustomerManager.get() : FProducerManager.get();
        if (TCustomerTreeModel *tree = LoadedTree(manager)) {
            tree->AddCustomerNode(id);
            SelectParty(tree, id, false);
            QCoreApplication::processEvents();
            if (AddingRecord)
                Action(QLatin1String(entity == enCustomer ? "AkcCustEdit" : "AkcProducerEdit"))->trigger();
        }
        break;
    }
    case enUser:
        if (userTree) {
            FUserManager->AddUserNode(id);
            FUserManager->ResortUserTree();
            FUserManager->SelectUser(id, false);
            if (AddingRecord)
                Action(QStringLiteral("AkcUserEdit"))->trigger();
        }
        break;
    case enEvent:
        if (FEventManager && FEventManager->TreeLoaded) {
            FEventManager->AddEventToTree(id);
            FEventManager->ResortEventTree();
            FEventManager->SelectEventInTree(id);
        }
        if (userTree) {
            FUserManager->RefreshUserEvent(id);
            FUserManager->ResortUserTree();
            FUserManager->SelectUser(id, true);
            if (AddingRecord)
                Action(QStringLiteral("AkcUserEdit"))->trigger();
        }
        break;
    case enScale:
        if (TCustomerTreeModel *tree = LoadedTree(FCustomerManager.get())) {
            tree->AddScaleNode(id);
            SelectParty(tree, id, true);
            if (AddingRecord)
                Action(QStringLiteral("AkcCustEdit"))->trigger();
        }
        if (TCustomerTreeModel *tree = LoadedTree(FProducerManager.get())) {
            tree->AddScaleNode(id);
            SelectParty(tree, id, true);
        }
        break;
    case enScaleType:
        if (TCustomerTreeModel *tree = LoadedTree(FProducerManager.get())) {
            tree->AddScaleTypeNode(id);
            tree->SortBySavedColumn();
        }
        break;
    default:
        break;
    }
}

void TFormMainZor::RecordChanged(int entity, int id)
{
    const bool userTree = FUserManager && FUserManager->TreeLoaded() && UserType() != utLimitedAccess;
    TCustomerTreeModel *customers = LoadedTree(FCustomerManager.get());
    TCustomerTreeModel *producers = LoadedTree(FProducerManager.get());
    switch (entity) {
    case enCustomer:
    case enProducer:
        if (TCustomerTreeModel *tree = entity == enCustomer ? customers : producers) {
            tree->RefreshCustomerNode(id);
            SelectParty(tree, id, false);
        }
        break;
    case enCustomerType:
        if (customers) {
            const TCustomerTypeRec type = FCommon->GetCustomerType(id);
            customers->UpdateCustType(id, type.IconIndex, type.Name);
        }
        break;
    case enUser:
        if (userTree) {
            FUserManager->RemoveUserNode(id);
            FUserManager->AddUserNode(id);
            FUserManager->ResortUserTree();
            FUserManager->SelectUser(id, false);
        }
        if (id == UserId() && FUserManager) {
            TUser user = FUserManager->CurrentUser();
            if (FUserManager->ReloadUser(user))
                StatusText()->setText(zorFormat(strtxtUserLogged_001, user.DisplayName()));
        }
        break;
    case enAddress: {
        const TAddressRec address = FCommon->GetAddress(id);
        for (TCustomerTreeModel *tree : {customers, producers}) {
            if (tree) {
                tree->UpdateMainAddressCity(id, address.CityId, address.CityName);
                tree->UpdateScaleAddressCity(id, address.CityId, address.CityName);
            }
        }
        break;
    }
    case enCity: {
        const QString name = FCommon->GetCityName(id);
        for (TCustomerTreeModel *tree : {customers, producers}) {
            if (tree)
                tree->UpdateCityName(id, name);
        }
        break;
    }
    case enEvent:
        if (FEventManager && FEventManager->TreeLoaded) {
            FEventManager->RemoveEventFromTree(id);
            FEventManager->AddEventToTree(id);
            FEventManager->ResortEventTree();
            FEventManager->SelectEventInTree(id);
        }
        if (userTree) {
            FUserManager->RemoveEventNodes(id);
            FUserManager->RefreshUserEvent(id);
            FUserManager->ResortUserTree();
            FUserManager->SelectUser(id, true);
        }
        break;
    case enEventStatus: {
        const TEventStatusRec status = FCommon->GetEventStatus(id);
        if (FEventManager && FEventManager->TreeLoaded)
            FEventManager->UpdateStatusInTree(id, status);
        if (userTree)
            FUserManager->UpdateEventStatus(id, status.ReminderDays, status.IconIndex, status.StatusName);
        break;
    }
    case enEventType: {
        const QString name = FCommon->GetEventTypeName(id);
        if (FEventManager && FEventManager->TreeLoaded)
            FEventManager->UpdateTypeNameInTree(id, name);
        if (userTree)
            FUserManager->UpdateEventTypeName(id, name);
        break;
    }
    case enScale:
        for (TCustomerTreeModel *tree : {customers, producers}) {
            if (tree) {
                tree->DeleteScaleNode(id);
                tree->AddScaleNode(id);
                SelectParty(tree, id, true);
            }
        }
        break;
    case enScaleType:
    case enScaleKind: {
        const QString name = entity == enScaleType ? FCommon->GetScaleTypeName(id) : FCommon->GetScaleKindName(id);
        for (TCustomerTreeModel *tree : {customers, producers}) {
            if (!tree)
                continue;
            if (entity == enScaleType)
                tree->UpdateScaleTypeName(id, name);
            else
                tree->UpdateScaleKindName(id, name);
        }
        break;
    }
    default:
        break;
    }
}

void TFormMainZor::RecordDeleted(int entity, int id)
{
    const bool limited = UserType() == utLimitedAccess;
    auto reloadUserAndEventTrees = [this, limited] {
        if (FUserManager && FUserManager->TreeLoaded() && !limited) {
            FUserManager->RefreshUserTree();
            FUserManager->ResortUserTree();
        }
        if (FEventManager && FEventManager->TreeLoaded) {
            FEventManager->RefreshEventTree();
            FEventManager->ResortEventTree();
        }
    };
    switch (entity) {
    case enCustomer:
    case enProducer: {
        TCustomerManager *own = entity == enCustomer ? FCustomerManager.get() : FProducerManager.get();
        TCustomerManager *other = entity == enCustomer ? FProducerManager.get() : FCustomerManager.get();
        if (TCustomerTreeModel *tree = LoadedTree(own))
            tree->DeleteCustomerNode(id);
        if (TCustomerTreeModel *tree = LoadedTree(other))
            tree->DeleteScaleNodesOfParty(id);
        reloadUserAndEventTrees();
        break;
    }
    case enUser:
        if (!limited && FUserManager)
            FUserManager->RemoveUserNode(id);
        break;
    case enEvent:
        if (FEventManager)
            FEventManager->RemoveEventFromTree(id);
        if (FUserManager)
            FUserManager->RemoveEventNodes(id);
        break;
    case enScale:
        for (TCustomerTreeModel *tree : {LoadedTree(FCustomerManager.get()), LoadedTree(FProducerManager.get())}) {
            if (tree)
                tree->DeleteScaleNode(id);
        }
        reloadUserAndEventTrees();
        break;
    case enScaleType:
        for (TCustomerManager *m : {FCustomerManager.get(), FProducerManager.get()}) {
            if (m && m->Tree)
                m->Tree->DeleteScaleTypeNode(id);
        }
        break;
    default:
        break;
    }
}
