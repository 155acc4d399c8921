// The main window's scale commands: the scale list, adding a scale from a
// party of either tree, and the one opener of scale windows that every
// caller uses; scale windows follow deletes and tree refreshes.

#include "frmMainZOR.h"

#include "frmScale.h"
#include "frmScaleDetail.h"
#include "frmScaleList.h"
#include "modCustomerManager.h"
#include "modCustomerTree.h"
#include "modEventManager.h"
#include "modScaleManager.h"
#include "modUserManager.h"
#include "zorChildWindows.h"
#include "zorCustomerTreeView.h"
#include "zorNotify.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>

// Gathers the managers into one context for the child windows this window opens; the pointers stay
// owned by the unique_ptr members, so a manager not yet created is passed as null.
TScaleWindowContext TFormMainZor::ScaleContext()
{
    TScaleWindowContext c;
    c.Scales = FScaleManager.get();
    c.Customers = FCustomerManager.get();
    c.Producers = FProducerManager.get();
    c.Locations = FLocationManager.get();
    c.Events = FEventManager.get();
    c.Users = FUserManager.get();
    c.Files = FFileManager.get();
    c.Receiver = this;
    if (FUserManager)
        c.User = FUserManager->CurrentUser();
    return c;
}

// Registers OpenScaleWindow as the opener that zorScaleWindows callers go through; the
// double-click loop below connects to both party trees, so they must already exist.
void TFormMainZor::ConnectScaleCommands()
{
    zorScaleWindows::SetOpener([this](qint32 scaleId, bool withRecord, qint32 kind, qint32 recordId) {
        OpenScaleWindow(scaleId, withRecord, kind, recordId);
    });
    connect(Action(QStringLiteral("AkcTabScale")), &QAction::triggered, this, [this] { ShowScaleList(); });
    connect(Action(QStringLiteral("AkcCustAddScale")), &QAction::triggered, this,
            [this] { AddScaleFromTree(FCustomerManager.get(), FTreeCustomers); });
    connect(Action(QStringLiteral("AkcProdAddScale")), &QAction::triggered, this,
            [this] { AddScaleFromTree(FProducerManager.get(), FTreeProducers); });
    // The edit commands open the window of the node: a scale's or a party's.
    connect(Action(QStringLiteral("AkcCustEdit")), &QAction::triggered, this,
            [this] { OpenNodeOfPartyTree(FCustomerManager.get(), FTreeCustomers); });
    connect(Action(QStringLiteral("AkcProducerEdit")), &QAction::triggered, this,
            [this] { OpenNodeOfPartyTree(FProducerManager.get(), FTreeProducers); });
    // One slot body serves both views: the customers view pairs with the customer manager and the
    // other with the producer manager, and a double click opens the node only while the model's
    // OpenOnDoubleClick is set.
    for (TCustomerTreeView *view : {FTreeCustomers, FTreeProducers}) {
        TCustomerManager *manager = view == FTreeCustomers ? FCustomerManager.get() : FProducerManager.get();
        connect(view, &QAbstractItemView::doubleClicked, this, [this, manager, view] {
            if (manager->TreeModel()->OpenOnDoubleClick)
                OpenNodeOfPartyTree(manager, view);
        });
    }
    // The selected event's scale id goes to BringChildForward, not to OpenScaleWindow; without an
    // event manager, a selection or a scale event nothing happens.
    connect(Action(QStringLiteral("AkcEventShowScaleWindow")), &QAction::triggered, this, [this] {
        const TEventTree *event = FEventManager ? FEventManager->SelectedEvent() : nullptr;
        if (event && event->IsScaleEvent())
            BringChildForward("TFormScale", event->ScaleId);
    });
    // Refreshing a party tree makes every open scale window read itself again.
    for (const char *name : {"AkcCustRefreshTree", "AkcProducerRefreshTree"})
        connect(Action(QLatin1String(name)), &QAction::triggered, this, [this] { ReloadScaleWindows(); });
}

void TFormMainZor::ShowScaleList()
{
    if (!FScaleManager)
        return;
    // An open browse list is found by its window name and brought forward instead of a second one
    // being created.
    if (QMdiSubWindow *open = zorChildWindows::FindByName(FMdi, QLatin1String(TFormScaleList::BrowseName))) {
        zorChildWindows::BringToFront(FMdi, open);
        return;
    }
    auto *list = new TFormScaleList(ScaleContext(), false, 0);
    QMdiSubWindow *child = ShowChildWindow(list, 0);
    child->move(0, 0);
}

// Reuses the child keyed by class name and scale id, or creates one, and returns null for an id of
// zero or below, without a scale manager, or for a scale that no longer exists. With withRecord,
// WM_OPEN_RECORD carries kind and recordId to the widget of a reused or a new window alike.
QMdiSubWindow *TFormMainZor::OpenScaleWindow(qint32 scaleId, bool withRecord, qint32 kind, qint32 recordId)
{
    if (scaleId <= 0 || !FScaleManager)
        return nullptr;
    QMdiSubWindow *child = FindChildWindow("TFormScale", scaleId);
    if (child) {
        zorChildWindows::BringToFront(FMdi, child);
    } else {
        // A scale deleted at another workstation opens no empty window.
        auto *window = new TFormScale(ScaleContext(), scaleId);
        if (!window->Exists()) {
            // The window was never handed to the MDI area, so it is deleted here.
            delete window;
            return nullptr;
        }
        child = ShowChildWindow(window, scaleId);
    }
    if (withRecord)
        zorPostMessage(child->widget(), WM_OPEN_RECORD, kind, recordId);
    return child;
}

void TFormMainZor::OpenNodeOfPartyTree(TCustomerManager *manager, TCustomerTreeView *view)
{
    if (!manager || !view)
        return;
    // The lookups use the column-0 sibling of the current row; a scale node opens its scale
    // window, a party node its party window, and any other node does nothing.
    const QModelIndex node = view->currentIndex().siblingAtColumn(0);
    if (const TScaleTree *scale = manager->TreeModel()->ScaleAt(node))
        OpenScaleWindow(scale->ScaleId);
    else if (const TCustomerTree *party = manager->TreeModel()->PartyAt(node))
        OpenCustomerWindow(party->Id);
}

void TFormMainZor::AddScaleFromTree(TCustomerManager *manager, TCustomerTreeView *view)
{
    if (!manager || !view || !FScaleManager)
        return;
    // The party is the node itself, its parent or its grandparent.
    QModelIndex index = view->currentIndex().siblingAtColumn(0);
    const TCustomerTree *party = nullptr;
    // At most three levels are tested: with the cursor two levels below the party, up 0 and 1 find
    // nothing and up 2 finds the grandparent; anything deeper leaves party null and adds nothing.
    for (int up = 0; up < 3 && index.isValid() && !party; ++up, index = index.parent())
        party = manager->TreeModel()->PartyAt(index);
    if (!party || party->Id <= 0)
        return;
    TCustomerManager *other = manager == FCustomerManager.get() ? FProducerManager.get() : FCustomerManager.get();
    // AddingRecord is set before the modal dialog so that a scale added during it opens its window
    // through ScaleWindowsFollow; it is cleared again when the dialog is not accepted.
    AddingRecord = true;
    manager->SetSelectedCustomer(party->Id, party->Name);
    if (other)
        other->SetSelectedCustomer(0, QString());
    TFormScaleDetail detail(ScaleContext(), 0, this);
    if (detail.exec() != QDialog::Accepted)
        AddingRecord = false;
}

void TFormMainZor::ReloadScaleWindows()
{
    for (QWidget *w : zorChildWindows::Windows(FMdi)) {
        if (auto *scale = qobject_cast<TFormScale *>(w))
            scale->ReloadAll();
    }
}

void TFormMainZor::ScaleWindowsFollow(int msg, int entity, int id)
{
    // Only a scale addition reported while AddingRecord is set opens a window; every other
    // addition, and every message other than a delete, ends here.
    if (msg == WM_RECORD_ADDED && entity == enScale && AddingRecord) {
        OpenScaleWindow(id);
        return;
    }
    if (msg != WM_RECORD_DELETED)
        return;
    // For a deleted scale only the window with that id closes; for a deleted customer or producer
    // each scale window asks the scale manager whether its scale still exists, so if ScaleExists
    // now reports false for scales 3 and 5, those two windows close while one for scale 9 stays.
    for (QMdiSubWindow *s : FMdi->subWindowList()) {
        auto *scale = qobject_cast<TFormScale *>(s->widget());
        if (!scale)
            continue;
        // A deleted party takes its scales along.
        const bool gone =
            (entity == enScale && scale->ScaleId() == id)
            || ((entity == enCustomer || entity == enProducer) && !FScaleManager->ScaleExists(scale->ScaleId()));
        if (gone)
            s->close();
    }
}
