// The main window's managers and trees: created at start-up, filled by the
// loading settings, refreshed by the tree commands.

#include "frmMainZOR.h"

#include "frmAppMessages.h"
#include "frmEventTreeView.h"
#include "frmKnowledge.h"
#include "frmProgress.h"
#include "frmUserLogin.h"
#include "modChanceManager.h"
#include "modCustomerManager.h"
#include "modCustomerTree.h"
#include "modDataBase.h"
#include "modEventManager.h"
#include "modFileManager.h"
#include "modFileModule.h"
#include "modKnowledgeManager.h"
#include "modKnowledgeModule.h"
#include "modLocationManager.h"
#include "modScaleManager.h"
#include "modScaleModule.h"
#include "modUserManager.h"
#include "zorCustomerDictActions.h"
#include "zorCustomerTreeView.h"
#include "zorEventDictActions.h"
#include "zorFileDictActions.h"
#include "zorIniManager.h"
#include "zorLocationActions.h"
#include "zorResources.h"
#include "zorRights.h"
#include "zorScaleDictActions.h"
#include "zorUser.h"
#include "zorUserTreeModel.h"
#include "zorUserTreeView.h"

#include <QAction>
#include <QDockWidget>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QStyle>

// Falls back to 0 while there is no user manager, as before CreateManagers has run; UserType does
// the same.
qint32 TFormMainZor::UserId() const
{
    return FUserManager ? FUserManager->CurrentUser().Id : 0;
}

qint32 TFormMainZor::UserType() const
{
    return FUserManager ? FUserManager->CurrentUser().UserType : 0;
}

// Needs FDataBase, whose one connection every module and manager shares. Each module is created
// before the manager that takes it by reference, and the location manager before the customer,
// producer and scale managers that receive its pointer.
void TFormMainZor::CreateManagers()
{
    TFbConnection &conn = FDataBase->Connection();
    // The knowledge manager comes first, the others after it.
    FKnowledgeModule = std::make_unique<TModuleKnowledgeManager>(conn);
    FKnowledgeManager = std::make_unique<TKnowledgeManager>(*FKnowledgeModule, FIni.get());
    FLocationManager = std::make_unique<TLocationManager>(conn, FIni.get());
    FFileModule = std::make_unique<TModuleFileManager>(conn);
    FFileManager = std::make_unique<TFileManager>(*FFileModule, FIni.get());
    FEventManager = std::make_unique<TEventManager>(conn, FIni.get());
    FUserManager = std::make_unique<TUserManager>(conn, FIni.get());
    FCustomerModule = std::make_unique<TModuleCustomerManager>(conn);
    // Customers and producers are two managers over one module, told apart by their kind.
    FCustomerManager = std::make_unique<TCustomerManager>(TCustomerManager::KindCustomers, *FCustomerModule, FIni.get(),
                                                          FLocationManager.get());
    FProducerManager = std::make_unique<TCustomerManager>(TCustomerManager::KindProducers, *FCustomerModule, FIni.get(),
                                                          FLocationManager.get());
    FChanceModule = std::make_unique<TModuleChanceManager>(conn);
    FChanceManager = std::make_unique<TChanceManager>(*FChanceModule, FIni.get());
    FScaleModule = std::make_unique<TModuleScaleManager>(conn);
    FScaleManager = std::make_unique<TScaleManager>(*FScaleModule, FIni.get(), FLocationManager.get());
}

// Runs after CreateManagers, since the views take the managers by reference; each view goes into
// the layout of its pane's widget. The command wiring follows the trees because several Connect
// calls connect to the views or compare pointers against them.
void TFormMainZor::CreateTrees()
{
    auto place = [this](TPane pane, QWidget *tree) { FPanes[pane]->widget()->layout()->addWidget(tree); };
    FTreeCustomers = new TCustomerTreeView(*FCustomerManager, FPanes[PaneCustomers]);
    FTreeProducers = new TCustomerTreeView(*FProducerManager, FPanes[PaneProducers]);
    FTreeEvents = new TEventTreeView(FEventManager.get(), FIni.get(), FPanes[PaneEvents]);
    FTreeUsers = new TUserTreeView(FUserManager.get(), FIni.get(), FPanes[PaneUsers]);
    place(PaneCustomers, FTreeCustomers);
    place(PaneProducers, FTreeProducers);
    place(PaneEvents, FTreeEvents);
    place(PaneUsers, FTreeUsers);
    ConnectTreeCommands();
    ConnectRecordCommands();
    ConnectTreeMenus();
    ConnectCustomerCommands();
    ConnectScaleCommands();
    ConnectEventCommands();
    ConnectUserCommands();
    ConnectSearchCommands();
    ConnectCustomerListCommands();
    ConnectChanceCommands();
    ConnectBackupCommands();
    ConnectMapCommands();
    ConnectRecallCommands();
    ConnectHelpCommands();
}

// The party tree refresh actions are connected here before ConnectScaleCommands connects them
// again; Qt calls slots in connection order, so a tree refreshes before the open scale windows
// reload.
void TFormMainZor::ConnectTreeCommands()
{
    connect(Action(QStringLiteral("AkcCustRefreshTree")), &QAction::triggered, this,
            [this] { RefreshCustomerTree(FCustomerManager.get()); });
    connect(Action(QStringLiteral("AkcProducerRefreshTree")), &QAction::triggered, this,
            [this] { RefreshCustomerTree(FProducerManager.get()); });
    connect(Action(QStringLiteral("AkcEventRefreshTree")), &QAction::triggered, this, [this] { RefreshEventTree(); });
    connect(Action(QStringLiteral("AkcUserRefreshTree")), &QAction::triggered, this, [this] { RefreshUserTree(); });
    // The dictionaries open modally in browsing mode.
    connect(Action(QStringLiteral("AkcTabRegion")), &QAction::triggered, this,
            [this] { ShowRegionList(true, FLocationManager.get(), this, this); });
    connect(Action(QStringLiteral("AkcTabPosition")), &QAction::triggered, this,
            [this] { ShowPositionList(true, 0, FCustomerManager.get(), this, this); });
    connect(Action(QStringLiteral("AkcTabAddressType")), &QAction::triggered, this,
            [this] { ShowAddressTypeList(true, 0, FCustomerManager.get(), this, this); });
    connect(Action(QStringLiteral("AkcTabCustTypes")), &QAction::triggered, this,
            [this] { ShowCustomerTypeList(true, 0, FCustomerManager.get(), this, this); });
    connect(Action(QStringLiteral("AkcTabLegalType")), &QAction::triggered, this,
            [this] { ShowLegalTypeList(true, 0, FScaleManager.get(), this, this); });
    connect(Action(QStringLiteral("AkcTabScaleType")), &QAction::triggered, this,
            [this] { ShowScaleTypeList(true, 0, 0, 0, FScaleManager.get(), FProducerManager.get(), this, this); });
    connect(Action(QStringLiteral("AkcTabMeasType")), &QAction::triggered, this,
            [this] { ShowMeasTypeList(true, 0, FScaleManager.get(), this, this); });
    connect(Action(QStringLiteral("AkcTabSensorType")), &QAction::triggered, this,
            [this] { ShowSensorTypeList(true, 0, FScaleManager.get(), this, this); });
    connect(Action(QStringLiteral("AkcTabScaleWeight")), &QAction::triggered, this,
            [this] { ShowScaleWeightList(true, 0, FScaleManager.get(), this, this); });
    connect(Action(QStringLiteral("AkcTabScaleStatus")), &QAction::triggered, this,
            [this] { ShowScaleStatusList(true, 0, FScaleManager.get(), this, this); });
    connect(Action(QStringLiteral("AkcTabEventStatus")), &QAction::triggered, this,
            [this] { ShowEventStatusList(true, 0, FEventManager.get(), this, this); });
    connect(Action(QStringLiteral("AkcTabEventType")), &QAction::triggered, this,
            [this] { ShowEventTypeList(true, 0, FEventManager.get(), this, this); });
    // The knowledge base is a child window, one at a time.
    connect(Action(QStringLiteral("AkcKnowledge")), &QAction::triggered, this, [this] {
        if (!BringChildForward(TFormKnowledge::WindowName, 0))
            ShowChildWindow(new TFormKnowledge(FKnowledgeManager.get(), this), 0);
    });
    connect(Action(QStringLiteral("AkcTabFileTypes")), &QAction::triggered, this,
            [this] { ShowFileTypeList(true, 0, FFileManager.get(), this, this); });
}

void TFormMainZor::ConnectTreeMenus()
{
    // Pop-up menus: the pane's commands, and the tree's own entries.
    const auto menuFor = [this](QTreeView *tree, std::initializer_list<const char *> names) {
        // The menu is built anew at every request, so the enabled states and the assign submenu
        // follow the selection at that moment.
        tree->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(tree, &QWidget::customContextMenuRequested, this, [this, tree, names](const QPoint &at) {
            QMenu menu(tree);
            for (const char *n : names) {
                // An empty name marks a separator: the customers list puts one before
                // AkcCustAddScale and one before actCustAddToChance.
                if (!*n)
                    menu.addSeparator();
                else
                    menu.addAction(Action(QLatin1String(n)));
            }
            // AddAssignMenu inserts before actCustAddToChance, so it must run after the names have
            // been added.
            if (tree == FTreeCustomers)
                AddAssignMenu(menu);
            // The enabled state is reset at each opening from the selected event's type, with type
            // 0 when nothing is selected.
            if (tree == FTreeEvents) {
                // "Show scale window" is offered for the scale event types.
                const TEventTree *event = FEventManager->SelectedEvent();
                const qint32 type = event ? event->TypeId : 0;
                Action(QStringLiteral("AkcEventShowScaleWindow"))->setEnabled(zorEventType::IsScaleRecord(type));
            }
            // The click position is in viewport coordinates and is mapped to the screen; exec
            // blocks until the menu closes, and the menu on the stack goes with the lambda's
            // scope.
            menu.exec(tree->viewport()->mapToGlobal(at));
        });
    };
    menuFor(FTreeCustomers, {"AkcCustAddNew", "AkcCustEdit", "AkcCustDel", "AkcCustRefreshTree", "", "AkcCustAddScale",
                             "", "actCustAddToChance"});
    menuFor(FTreeProducers, {"AkcProducerAddNew", "AkcProducerEdit", "AkcProducerDel", "AkcProducerRefreshTree", "",
                             "AkcProdAddScale"});
    menuFor(FTreeEvents,
            {"AkcEventAddNew", "AkcEventEdit", "AkcEventDel", "AkcEventRefreshTree", "", "AkcEventShowScaleWindow"});
    menuFor(FTreeUsers, {"AkcUserAdd", "AkcUserEdit", "AkcUserDel", "AkcUserRefreshTree", "", "AkcUserAddEvent"});
}

void TFormMainZor::AddAssignMenu(QMenu &menu)
{
    // Users and administrators add the selected customer to the list of a
    // limited-access user; a failed assignment says nothing.
    if (!zorRights::Has(UserType(), zorRights::TRight::AssignToRestricted))
        return;
    // The party under the current index must have an id above 0, otherwise no submenu appears.
    const TCustomerTree *party = FCustomerManager->TreeModel()->PartyAt(FTreeCustomers->currentIndex());
    if (!party || party->Id <= 0)
        return;
    // The submenu is parented to the pop-up menu and goes with it; it still appears, empty, when
    // there is no restricted user.
    QMenu *sub = new QMenu(Action(QStringLiteral("AddCustomerToUser"))->text(), &menu);
    sub->setObjectName(QStringLiteral("MenuAddCustomerToUser"));
    const qint32 partyId = party->Id;
    for (const TUserSimple &u : FUserManager->GetRestrictedUsers()) {
        QAction *a =
            sub->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon), TUser::DisplayName(u.FirstName, u.LastName));
        // Each action captures the user and party ids by value, as they were when the menu opened.
        const qint32 userId = u.Id;
        connect(a, &QAction::triggered, this,
                [this, userId, partyId] { FCustomerManager->AssignCustomerToUser(userId, partyId); });
    }
    // Inserting the submenu and then a separator before actCustAddToChance turns the customers
    // list's tail of separator and chance into separator, submenu, separator, chance.
    menu.insertMenu(Action(QStringLiteral("actCustAddToChance")), sub);
    menu.insertSeparator(Action(QStringLiteral("actCustAddToChance")));
}

void TFormMainZor::RefreshCustomerTree(TCustomerManager *manager)
{
    if (!manager)
        return;
    // The progress object is held for the whole refresh; the sort resets to column 0, and a
    // refresh that reports failure shows the connection-lost message. The event and user refreshes
    // below follow the same pattern.
    TzorProgressScope progress;
    manager->TreeModel()->SortColumn = 0;
    if (!manager->RefreshTree(UserId(), UserType()))
        ShowErrorMessage(strtxt_ConnectionLost);
}

void TFormMainZor::RefreshEventTree()
{
    if (!FEventManager)
        return;
    TzorProgressScope progress;
    FEventManager->SortColumn = 0;
    if (!FEventManager->RefreshEventTree())
        ShowErrorMessage(strtxt_ConnectionLost);
}

void TFormMainZor::RefreshUserTree()
{
    // Limited-access users have no user tree and get no refresh.
    if (!FUserManager || UserType() == utLimitedAccess)
        return;
    TzorProgressScope progress;
    TUserTreeModel *tree = FUserManager->TreeModel();
    // Sorts on column 0, descending when SortDirection(0) returns true and ascending otherwise.
    tree->SetSortColumn(0, tree->SortDirection(0) ? Qt::DescendingOrder : Qt::AscendingOrder);
    if (!FUserManager->RefreshUserTree())
        ShowErrorMessage(strtxt_ConnectionLost);
}

void TFormMainZor::ApplyLimitedAccess()
{
    // A limited-access user never sees the users pane nor changes users.
    if (UserType() != utLimitedAccess)
        return;
    FIni->SwitchOffUsersForSession(); // for this run only, never saved
    // The user tree is marked unloaded, each listed user action is disabled and the users pane is
    // hidden.
    FUserManager->SetTreeLoaded(false);
    for (const char *name : {"AkcTabUser", "AkcConfUsrCust", "AkcConfUsrProd", "AkcConfUsrChance", "AkcUserAdd",
                             "AkcUserEdit", "AkcUserDel", "AkcUserRefreshTree", "AkcUserAddEvent", "AkcViewUser"})
        Action(QLatin1String(name))->setEnabled(false);
    FPanes[PaneUsers]->hide();
}

void TFormMainZor::FillTrees()
{
    // Splash steps 1 to 5 bracket four loads; access limits are applied first so that a
    // limited-access user never loads the user tree.
    SplashStep(1);
    ApplyLimitedAccess();
    if (UserType() != utLimitedAccess && FIni->LOAD_USERS)
        FUserManager->RefreshUserTree();
    SplashStep(2);
    // The event manager gets the user id before the events load.
    FEventManager->UserId = UserId();
    if (FIni->LOAD_EVENTS)
        FEventManager->RefreshEventTree();
    SplashStep(3);
    // Each tree loads only when its ini flag is set, and unlike the refresh commands a failed load
    // here shows no message.
    if (FIni->LOAD_CUSTOMERS)
        FCustomerManager->RefreshTree(UserId(), UserType());
    SplashStep(4);
    if (FIni->LOAD_PRODUCERS)
        FProducerManager->RefreshTree(UserId(), UserType());
    SplashStep(5);
}

// Shows the logged-in user's display name in the status label; without a user manager the text
// stays as it was.
void TFormMainZor::ComposeStatusText()
{
    if (FUserManager)
        FStatusText->setText(zorFormat(strtxtUserLogged_001, FUserManager->CurrentUser().DisplayName()));
}
