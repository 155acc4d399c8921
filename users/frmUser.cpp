/*
 * Shows one user in a window with a data tab of labels and a read-only note, an events tab listing
 * that user's events, and a toolbar that acts on the selected event or on the user. The
 * constructor loads the user through the users manager: FExists records whether that worked, and
 * FRefuse whether the viewer has limited access, and together they gate every action. The data
 * labels are kept in FLabels and found by the object names given in BuildDataPage, which
 * Retranslate and ShowUser rely on. Messages that arrive through event() go to HandleNotification,
 * which reloads the user or the events when a change concerns them and closes the window when the
 * user is deleted.
 */
#include "frmUser.h"

#include "zorChildMessages.h"
#include "frmAppMessages.h"
#include "frmUserDetail.h"
#include "modCustomerManager.h"
#include "modEventManager.h"
#include "modScaleManager.h"
#include "modUserManager.h"
#include "zorEventImages.h"
#include "zorEventPrint.h"
#include "zorEventWindows.h"
#include "zorIniManager.h"
#include "zorNotify.h"
#include "zorResources.h"
#include "zorRights.h"
#include "zorStyle.h"
#include "zorToolBar.h"

#include <QAction>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// The event id is kept under this role on the date column of each row.
constexpr int IdRole = Qt::UserRole;
// Captions and Values run in parallel, so entry i gives the caption and value labels of grid row
// i, and FieldCount must match the length of both.
const char *const Captions[] = {"FirstNameCaption", "LastNameCaption", "LoginCaption", "TypeCaption"};
const char *const Values[] = {"FirstName", "LastName", "Login", "Type"};
constexpr int FieldCount = 4;
} // namespace

TFormUser::TFormUser(const TScaleWindowContext &context, qint32 userId, QWidget *parent)
    : QWidget(parent), FContext(context)
{
    setObjectName(QStringLiteral("TFormUser"));
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(560, 420);
    FUser.Id = userId;
    // Refusal depends only on the type of the viewing user, not on the user shown.
    FRefuse = FContext.User.UserType == utLimitedAccess;
    // Short-circuiting means id 0 or a missing manager never calls ReloadUser; FExists true also
    // guarantees that FContext.Users is set.
    FExists = userId > 0 && FContext.Users && FContext.Users->ReloadUser(FUser);

    FBar = zorMakeToolBar(this, QStringLiteral("ToolBar"));
    FActAddEvent = zorAddToolAction(FBar, "actAddEvent", QStyle::SP_FileIcon);
    FActEditEvent = zorAddToolAction(FBar, "actEditEvent", QStyle::SP_FileDialogDetailedView);
    FActShowEvent = zorAddToolAction(FBar, "actShowEvent", QStyle::SP_FileDialogContentsView);
    FActPrintEvent = zorAddToolAction(FBar, "actPrintEvent", QStyle::SP_DialogSaveButton);
    FActDeleteEvent = zorAddToolAction(FBar, "actDeleteEvent", QStyle::SP_TrashIcon);
    FBar->addSeparator();
    FActEditUser = zorAddToolAction(FBar, "actEditUser", QStyle::SP_FileDialogInfoView);
    connect(FActAddEvent, &QAction::triggered, this, &TFormUser::AddEventClick);
    connect(FActEditEvent, &QAction::triggered, this, &TFormUser::EditEventClick);
    connect(FActShowEvent, &QAction::triggered, this, &TFormUser::ShowEventClick);
    connect(FActPrintEvent, &QAction::triggered, this, &TFormUser::PrintEventClick);
    connect(FActDeleteEvent, &QAction::triggered, this, &TFormUser::DeleteEventClick);
    connect(FActEditUser, &QAction::triggered, this, &TFormUser::EditUserClick);

    FTabs = new QTabWidget(this);
    FTabs->setObjectName(QStringLiteral("Tabs"));
    // Tabs are added data first, then events, and this order must match the TabData and TabEvents
    // indices used by Retranslate and the callers.
    FTabs->addTab(BuildDataPage(), QString());
    FEvents = new QTreeWidget(this);
    FEvents->setObjectName(QStringLiteral("ListEvents"));
    FEvents->setColumnCount(EventColumnCount);
    FEvents->setRootIsDecorated(false);
    FEvents->setUniformRowHeights(true);
    FEvents->setAllColumnsShowFocus(true);
    FEvents->setSelectionMode(QAbstractItemView::SingleSelection);
    FEvents->header()->setStretchLastSection(true);
    FEvents->setColumnWidth(ColDate, 140);
    FEvents->setColumnWidth(ColType, 140);
    FEvents->setColumnWidth(ColStatus, 130);
    connect(FEvents, &QTreeWidget::itemDoubleClicked, this, [this] { ShowEventClick(); });
    connect(FEvents, &QTreeWidget::currentItemChanged, this, [this] { UpdateActions(); });
    FTabs->addTab(FEvents, QString());

    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    l->addWidget(FBar);
    l->addWidget(FTabs, 1);

    // Whatever the first ReloadEvents leaves in FReloads is cleared here, so TakeReloads starts
    // from empty after construction.
    if (FExists) {
        ReloadEvents();
        FReloads.clear();
    }
    if (FContext.Users && FContext.Users->Settings())
        zorStyle::ApplyBarStyle(this, FContext.Users->Settings()->GetBarStyle());
    // Retranslate comes last because it needs every widget built and ends in ShowUser, which fills
    // the labels and sets the actions.
    Retranslate();
}

QWidget *TFormUser::BuildDataPage()
{
    auto *page = new QWidget(this);
    page->setObjectName(QStringLiteral("TabData"));
    auto *title = new QLabel(page);
    title->setObjectName(QStringLiteral("Title"));
    QFont tf = title->font();
    tf.setBold(true);
    // The title font is 1.2 times the default point size.
    tf.setPointSizeF(tf.pointSizeF() * 1.2);
    title->setFont(tf);
    FLabels << title;

    auto *grid = new QGridLayout;
    grid->setColumnMinimumWidth(0, 90);
    grid->setColumnStretch(1, 1);
    grid->setVerticalSpacing(6);
    for (int i = 0; i < FieldCount; ++i) {
        auto *caption = new QLabel(page);
        // These object names are the keys that Label() and Retranslate use to find the labels.
        caption->setObjectName(QLatin1String(Captions[i]));
        auto *value = new QLabel(page);
        value->setObjectName(QLatin1String(Values[i]));
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        QFont bold = value->font();
        bold.setBold(true);
        value->setFont(bold);
        grid->addWidget(caption, i, 0);
        grid->addWidget(value, i, 1);
        FLabels << caption << value;
    }
    auto *noteCaption = new QLabel(page);
    noteCaption->setObjectName(QStringLiteral("NoteCaption"));
    FLabels << noteCaption;
    FNote = new QPlainTextEdit(page);
    FNote->setObjectName(QStringLiteral("MemoNote"));
    FNote->setReadOnly(true);

    auto *l = new QVBoxLayout(page);
    l->setContentsMargins(8, 8, 8, 8);
    l->addWidget(title);
    l->addSpacing(6);
    l->addLayout(grid);
    l->addSpacing(6);
    l->addWidget(noteCaption);
    l->addWidget(FNote, 1);
    return page;
}

// A linear search by object name that returns null for an unknown name, while callers use the
// result at once, so every name passed must be one set in BuildDataPage.
QLabel *TFormUser::Label(const char *name) const
{
    for (QLabel *l : FLabels) {
        if (l->objectName() == QLatin1String(name))
            return l;
    }
    return nullptr;
}

QString TFormUser::ListCaption() const
{
    return zorFormat(strtxtUserDetail_001, FUser.LastName);
}

void TFormUser::Retranslate()
{
    FTabs->setTabText(TabData, zorTr("TFormUser.TabData"));
    FTabs->setTabText(TabEvents, zorTr("TFormUser.TabEvents"));
    // Text and tooltip keys are built from each action's object name, e.g. "TFormUser.actAddEvent"
    // and "TFormUser.actAddEvent.Hint".
    for (QAction *a : {FActAddEvent, FActEditEvent, FActShowEvent, FActPrintEvent, FActDeleteEvent, FActEditUser}) {
        const QByteArray id = "TFormUser." + a->objectName().toLatin1();
        a->setText(zorTr(id.constData()));
        a->setToolTip(zorTr((id + ".Hint").constData()));
    }
    for (int i = 0; i < FieldCount; ++i)
        Label(Captions[i])->setText(zorTr((QByteArray("TFormUser.") + Captions[i]).constData()));
    Label("NoteCaption")->setText(zorTr("TFormUser.NoteCaption"));
    // The header order must follow the column constants: date, type, status, description.
    FEvents->setHeaderLabels({zorTr("TFormUser.ColumnDate"), zorTr("TFormUser.ColumnType"),
                              zorTr("TFormUser.ColumnStatus"), zorTr("TFormUser.ColumnDescription")});
    ShowUser();
}

void TFormUser::ShowUser()
{
    setWindowTitle(ListCaption());
    Label("Title")->setText(zorFormat(strtxtUserDetail_003, FUser.DisplayName()));
    Label("FirstName")->setText(FUser.FirstName);
    Label("LastName")->setText(FUser.LastName);
    Label("Login")->setText(FUser.Login);
    Label("Type")->setText(TUser::TypeName(FUser.UserType));
    FNote->setPlainText(FUser.Note);
    UpdateActions();
}

void TFormUser::FillEvents()
{
    // The selected id is read before clear() so the same event can be selected again after the
    // refill.
    const qint32 selected = SelectedEventId();
    FEvents->clear();
    for (const TEventSimple &e : std::as_const(FUser.Events)) {
        auto *item = new QTreeWidgetItem(FEvents);
        item->setData(ColDate, IdRole, e.Id);
        item->setText(ColDate, e.EventDate.toString(QStringLiteral("yyyy-MM-dd hh:mm")));
        item->setIcon(ColDate, zorEventImages::Icon(e.IconIndex));
        item->setText(ColType, e.TypeName);
        item->setText(ColStatus, e.StatusName);
        QString line = e.Description;
        // Line breaks become spaces in a copy, so each row stays one line while the tooltip keeps
        // the full text.
        item->setText(ColDescription, line.replace(u'\n', u' ').replace(u'\r', u' '));
        item->setToolTip(ColDescription, e.Description);
    }
    SelectEvent(selected);
    UpdateActions();
}

bool TFormUser::ReloadUser()
{
    Log("User");
    // With no manager or a failed reload, false is returned and the shown data stays as it was.
    if (!FContext.Users || !FContext.Users->ReloadUser(FUser))
        return false;
    ShowUser();
    return true;
}

bool TFormUser::ReloadEvents()
{
    Log("Events");
    // FillEvents runs even when loading fails, so the list shows whatever FUser.Events still
    // holds.
    const bool read = FContext.Users && FContext.Users->LoadUserEvents(FUser);
    FillEvents();
    return read;
}

void TFormUser::ReloadAll()
{
    // Events are reloaded only after the user reloads successfully.
    if (ReloadUser())
        ReloadEvents();
}

QStringList TFormUser::TakeReloads()
{
    // Hands out the collected list and leaves it empty for the next round.
    return std::exchange(FReloads, {});
}

qint32 TFormUser::SelectedEventId() const
{
    const QTreeWidgetItem *item = FEvents ? FEvents->currentItem() : nullptr;
    // 0 stands for no selection, which is why the callers test the id with > 0.
    return item ? item->data(ColDate, IdRole).toInt() : 0;
}

void TFormUser::SelectEvent(qint32 eventId)
{
    for (int i = 0; i < FEvents->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = FEvents->topLevelItem(i);
        if (item->data(ColDate, IdRole).toInt() == eventId) {
            FEvents->setCurrentItem(item);
            return;
        }
    }
    // When the id is not found, including 0, the first row is selected; an empty list leaves no
    // current item.
    if (FEvents->topLevelItemCount() > 0)
        FEvents->setCurrentItem(FEvents->topLevelItem(0));
}

const TEventSimple *TFormUser::SelectedEvent() const
{
    const qint32 id = SelectedEventId();
    // The pointer points into FUser.Events and is valid only until the next load replaces that
    // list.
    for (const TEventSimple &e : FUser.Events) {
        if (e.Id == id)
            return &e;
    }
    return nullptr;
}

void TFormUser::UpdateActions()
{
    // Event actions need a selected row, and adding an event or editing the user needs a loaded
    // user; refusal disables all six actions.
    const bool selected = SelectedEventId() > 0;
    for (QAction *a : {FActEditEvent, FActShowEvent, FActPrintEvent, FActDeleteEvent})
        a->setEnabled(selected && !FRefuse);
    FActAddEvent->setEnabled(FExists && !FRefuse);
    FActEditUser->setEnabled(FExists && !FRefuse);
}

// --- Actions

void TFormUser::AddEventClick()
{
    if (!FExists || FRefuse)
        return;
    // A new event of this user: no scale, no party.
    if (FContext.Scales)
        FContext.Scales->SetSelectedScale(0, 0, QString(), QString(), QString(), QString(), 0);
    // Both party managers are cleared, and each one that is null is skipped.
    for (TCustomerManager *m : {FContext.Customers, FContext.Producers}) {
        if (m)
            m->SetSelectedCustomer(0, QString());
    }
    // The user is set as the chosen one before the editor opens; Users is non-null here because
    // FExists is true.
    FContext.Users->SetChosenUser(FUser.Id, FUser.FirstName, FUser.LastName);
    zorEventWindows::EditEvent(zorEventEditMode::FromUser, 0);
}

void TFormUser::EditEventClick()
{
    if (const qint32 id = SelectedEventId(); id > 0 && !FRefuse)
        zorEventWindows::EditEvent(zorEventEditMode::FromUser, id);
}

void TFormUser::PrintEventClick()
{
    if (const TEventSimple *e = SelectedEvent(); e && FContext.Events && !FRefuse)
        zorEventPrint::PrintEventReport(*FContext.Events, *e, this);
}

void TFormUser::ShowEventClick()
{
    if (const qint32 id = SelectedEventId(); id > 0 && !FRefuse)
        zorEventWindows::OpenEventWindow(id);
}

void TFormUser::DeleteEventClick()
{
    const TEventSimple *e = SelectedEvent();
    if (!e || !FContext.Events || FRefuse)
        return;
    // Rights are judged from the viewer's type and id against the event's author.
    if (!zorRights::MayDeleteRecord(FContext.User.UserType, FContext.User.Id, e->AuthorId)) {
        ShowWarningMessage(strtxtEventDelete_003);
        return;
    }
    // Id and type name are copied out so the steps after the modal confirmation do not depend on
    // e, which points into FUser.Events.
    const qint32 id = e->Id;
    const QString typeName = e->TypeName;
    if (!AskConfirmation(zorFormat(strtxtEventDelete_001, typeName)))
        return;
    if (!FContext.Events->DeleteEvent(id)) {
        ShowErrorMessage(zorFormat(strtxtEventDelete_002, typeName));
        return;
    }
    // The list is not changed here; it changes only when a WM_RECORD_DELETED for this event
    // reaches HandleNotification.
    zorPostMessage(FContext.Receiver, WM_RECORD_DELETED, enEvent, id);
}

void TFormUser::EditUserClick()
{
    if (!FExists || FRefuse)
        return;
    if (!zorRights::MayEditUser(FContext.User.UserType, FContext.User.Id, FUser.Id)) {
        ShowErrorMessage(strtxtAccessDenied);
        return;
    }
    // The detail window runs modally with this window as its parent.
    TFormUserDetail detail(FContext.Users, FContext.Receiver, FUser.Id, this);
    detail.exec();
}

// --- Notifications

void TFormUser::HandleNotification(int msg, int entity, qint32 id)
{
    // A window without a loaded user ignores every message, which also keeps the users pointer
    // below non-null.
    if (!FExists)
        return;
    TUserManager *users = FContext.Users;
    switch (msg) {
    case WM_RECORD_ADDED:
        // A new event reloads the list only when the manager says it belongs to this user.
        if (entity == enEvent && users->UserHasEvent(FUser, id))
            ReloadEvents();
        break;
    case WM_RECORD_CHANGED:
        // A change to this user reloads its data; otherwise the events reload when the changed
        // event, status or type appears in them, or the event now belongs to the user.
        if (entity == enUser && id == FUser.Id)
            ReloadUser();
        else if ((entity == enEvent && (TUserManager::EventsHoldId(FUser, id) || users->UserHasEvent(FUser, id)))
                 || (entity == enEventStatus && TUserManager::EventsHoldStatus(FUser, id))
                 || (entity == enEventType && TUserManager::EventsHoldType(FUser, id)))
            ReloadEvents();
        break;
    case WM_RECORD_DELETED:
        if (entity == enUser && id == FUser.Id) {
            Log("Close");
            CloseWindow();
        } else if (entity == enEvent && TUserManager::EventsHoldId(FUser, id)) {
            ReloadEvents();
        }
        break;
    default: break;
    }
}

void TFormUser::CloseWindow()
{
    // Inside an MDI sub-window the frame is closed, otherwise the widget itself.
    if (parentWidget() && parentWidget()->inherits("QMdiSubWindow"))
        parentWidget()->close();
    else
        close();
}

bool TFormUser::event(QEvent *e)
{
    // zorChildMessages gets the event first, and QWidget::event runs only when it does not handle
    // it.
    return zorChildMessages::Handle(this, e,
                                    [this](int msg, int entity, qint32 id) { HandleNotification(msg, entity, id); })
           || QWidget::event(e);
}

void TFormUser::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::LanguageChange)
        Retranslate();
    QWidget::changeEvent(e);
}

void TFormUser::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    if (FRefuse) {
        ShowWarningMessage(strtxtCustChanses_018);
        // The timer has this window as its context, so it is dropped if the window is destroyed
        // before RefusalCloseMs has passed.
        QTimer::singleShot(RefusalCloseMs, this, [this] { CloseWindow(); });
    }
}
