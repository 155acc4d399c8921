// The main window's event commands: adding an event from the events or the
// users pane, the one opener of event windows and the one opener of the
// edit window that every caller uses; event windows follow deletes and
// tree refreshes, and a new event added from here opens its window.

#include "frmMainZOR.h"

#include "frmEvent.h"
#include "frmEventDetail.h"
#include "frmEventTreeView.h"
#include "modCustomerManager.h"
#include "modEventManager.h"
#include "modScaleManager.h"
#include "modUserManager.h"
#include "zorChildWindows.h"
#include "zorEventWindows.h"
#include "zorUser.h"
#include "zorUserTreeModel.h"
#include "zorUserTreeView.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>

void TFormMainZor::ConnectEventCommands()
{
    zorEventWindows::SetOpener([this](qint32 eventId, bool onFilesTab) { OpenEventWindow(eventId, onFilesTab); });
    zorEventWindows::SetEditor(
        [this](int mode, qint32 eventId) { return TFormEventDetail::Execute(this, ScaleContext(), mode, eventId); });
    connect(Action(QStringLiteral("AkcEventAddNew")), &QAction::triggered, this, [this] {
        if (FUserManager)
            AddEventFor(FUserManager->CurrentUser().Id, FUserManager->CurrentUser().FirstName,
                        FUserManager->CurrentUser().LastName);
    });
    connect(Action(QStringLiteral("AkcUserAddEvent")), &QAction::triggered, this, [this] { AddEventForUserNode(); });
    connect(Action(QStringLiteral("AkcEventEdit")), &QAction::triggered, this, [this] {
        if (FEventManager)
            OpenEventWindow(FEventManager->SelectedEventId());
    });
    connect(FTreeEvents, &TEventTreeView::EventOpenRequested, this, [this](qint32 id) { OpenEventWindow(id); });
    // Refreshing the event or the user tree makes every open event window
    // read its event and files again.
    for (const char *name : {"AkcEventRefreshTree", "AkcUserRefreshTree"})
        connect(Action(QLatin1String(name)), &QAction::triggered, this, [this] { ReloadEventWindows(); });
    ConnectReminderCommands();
}

QMdiSubWindow *TFormMainZor::OpenEventWindow(qint32 eventId, bool onFilesTab)
{
    if (eventId <= 0 || !FEventManager)
        return nullptr;
    QMdiSubWindow *child = FindChildWindow("TFormEvent", eventId);
    if (child) {
        zorChildWindows::BringToFront(FMdi, child);
    } else {
        // An event deleted at another workstation opens no empty window.
        auto *window = new TFormEvent(ScaleContext(), eventId);
        if (!window->Exists()) {
            delete window;
            return nullptr;
        }
        child = ShowChildWindow(window, eventId);
    }
    if (onFilesTab)
        static_cast<TFormEvent *>(child->widget())->ShowFilesTab();
    return child;
}

void TFormMainZor::AddEventFor(qint32 userId, const QString &firstName, const QString &lastName)
{
    if (!FEventManager || !FUserManager)
        return;
    // The chosen records of a new event from the main window: no scale, no
    // party, the given user.
    if (FScaleManager)
        FScaleManager->SetSelectedScale(0, 0, QString(), QString(), QString(), QString(), 0);
    FUserManager->SetChosenUser(userId, firstName, lastName);
    for (TCustomerManager *m : {FCustomerManager.get(), FProducerManager.get()}) {
        if (m)
            m->SetSelectedCustomer(0, QString());
    }
    AddingRecord = true;
    if (!zorEventWindows::EditEvent(zorEventEditMode::FromMain, 0))
        AddingRecord = false;
}

void TFormMainZor::AddEventForUserNode()
{
    if (!FUserManager || !FTreeUsers)
        return;
    // The selected user, or the user whose event is selected.
    QModelIndex index = FTreeUsers->currentIndex().siblingAtColumn(0);
    const TUserTreeModel *tree = FUserManager->TreeModel();
    if (tree->EventRecord(index))
        index = index.parent();
    const TUserTree *user = tree->UserRecord(index);
    if (!user || user->Id <= 0)
        return;
    AddEventFor(user->Id, user->FirstName, user->LastName);
}

void TFormMainZor::ReloadEventWindows()
{
    for (QWidget *w : zorChildWindows::Windows(FMdi)) {
        if (auto *event = qobject_cast<TFormEvent *>(w))
            event->ReloadAll();
    }
}

void TFormMainZor::EventWindowsFollow(int msg, int entity, int id)
{
    // A new event added from here opens its window, by its id: the trees
    // may not show it.
    if (msg == WM_RECORD_ADDED && entity == enEvent && AddingRecord) {
        OpenEventWindow(id);
        return;
    }
    if (msg != WM_RECORD_DELETED || !FEventManager)
        return;
    // A deleted party, user or scale may take events along.
    const bool mayTakeEvents = entity == enCustomer || entity == enProducer || entity == enUser || entity == enScale;
    for (QMdiSubWindow *s : FMdi->subWindowList()) {
        auto *event = qobject_cast<TFormEvent *>(s->widget());
        if (!event)
            continue;
        const bool gone = (entity == enEvent && event->EventId() == id)
                          || (mayTakeEvents && !FEventManager->EventExists(event->EventId()));
        if (gone)
            s->close();
    }
}
