/*
 * Shows one event read-only: a data tab with fields, a description and four lists (users, scales,
 * customers, producers), a files tab, and edit and print actions. The constructor builds the
 * widgets, loads the event and its files, then translates, fills and applies rights in that order.
 * Retranslate and ShowEvent need the built labels, and ApplyRights needs the loaded author.
 * Notifications that arrive through event() reach HandleNotification, which reloads only what the
 * event refers to and logs each reload for TakeReloads. A double click on a list row opens that
 * entry's window through the shared openers.
 */
#include "frmEvent.h"

#include "zorChildMessages.h"
#include "frmAppMessages.h"
#include "frmFilesPanel.h"
#include "modEvent.h"
#include "modEventManager.h"
#include "zorEventPrint.h"
#include "zorCustomerWindows.h"
#include "zorEventWindows.h"
#include "zorIniManager.h"
#include "zorNotify.h"
#include "zorReport.h"
#include "zorResources.h"
#include "zorRights.h"
#include "zorStyle.h"
#include "zorToolBar.h"
#include "zorUserWindows.h"

#include <QAction>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// Event dates show to the minute, entry dates to the second.
const QString DateFormat = QStringLiteral("yyyy-MM-dd hh:mm");
const QString EntryDateFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");
// The captions and values of the data tab; their texts are the window
// texts "TFormEvent.<name>".
const char *const Captions[] = {"TypeCaption",  "DateCaption",    "StatusCaption",
                                "OrderCaption", "ContactCaption", "PhoneCaption"};
// Values[i] is the value label beside Captions[i]. Both arrays hold FieldCount names in display
// order.
const char *const Values[] = {"Type", "Date", "Status", "Order", "Contact", "Phone"};
constexpr int FieldCount = 6;
// These are indexed like TList: entry i names and titles FLists[i].
const char *const ListNames[] = {"LVUsers", "LVScales", "LVCustomers", "LVProducers"};
const char *const ListTitles[] = {"TFormEvent.Users", "TFormEvent.Scales", "TFormEvent.Customers",
                                  "TFormEvent.Producers"};
// Value labels stand this far right of their captions.
constexpr int ValueOffset = 86;
// A list's one column is this much narrower than the list.
constexpr int ListColumnMargin = 22;
// Each list row keeps its entity id in this role, and ShowList and OpenListEntry read it back.
constexpr int IdRole = Qt::UserRole;
} // namespace

TFormEvent::TFormEvent(const TScaleWindowContext &context, qint32 eventId, QWidget *parent)
    : QWidget(parent), FContext(context), FEventId(eventId)
{
    setObjectName(QStringLiteral("TFormEvent"));
    setMinimumSize(MinWidth, MinHeight);
    FEvent = std::make_unique<TEvent>(*FContext.Events);
    Build();
    // FExists records whether the event was found; Retranslate redraws the composed texts only
    // when it is true.
    FExists = FEvent->LoadEvent(eventId);
    FEvent->LoadEventFiles();
    Retranslate();
    ShowEvent();
    FFiles->ShowFiles(FEvent->Files);
    ApplyRights();
    // The bar style is applied only when the event manager has ini settings.
    if (FContext.Events->Ini())
        zorStyle::ApplyBarStyle(this, FContext.Events->Ini()->GetBarStyle());
}

TFormEvent::~TFormEvent() = default;

void TFormEvent::Build()
{
    FBar = zorMakeToolBar(this, QStringLiteral("ToolBarEvent"));
    FActEdit = zorAddToolAction(FBar, "actEdit", QStyle::SP_FileDialogDetailedView);
    FActPrint = zorAddToolAction(FBar, "actPrint", QStyle::SP_FileDialogContentsView);
    connect(FActEdit, &QAction::triggered, this, &TFormEvent::EditClick);
    connect(FActPrint, &QAction::triggered, this, &TFormEvent::PrintClick);

    FTabs = new QTabWidget(this);
    FTabs->setObjectName(QStringLiteral("PageControl"));
    FTabs->addTab(BuildDataTab(), QString());
    FFiles = new TFilesPanel(*FContext.Files, TFileOwner::Event, FEventId, FContext.Receiver, this);
    // ReadFiles reads the event's files again into FEvent->Files, copies them to the tab and
    // reports whether the read worked, so the model and the tab hold the same list.
    FFiles->ReadFiles = [this](QList<TZorFile> &files) {
        const bool read = FEvent->LoadEventFiles();
        files = FEvent->Files;
        return read;
    };
    // The loaded event decides whether a server file belongs to this event.
    FFiles->OwnsFileOnServer = [this](qint32 fileId) { return FEvent->HasFileOnServer(fileId); };
    FTabs->addTab(FFiles, QString());

    FStatus = new QStatusBar(this);
    FStatus->setObjectName(QStringLiteral("StatusBar"));
    FStatus->setSizeGripEnabled(false);
    FStatusDate = new QLabel(FStatus);
    FStatusDate->setObjectName(QStringLiteral("StatusEntryDate"));
    FStatusDate->setMinimumWidth(140);
    FStatusAuthor = new QLabel(FStatus);
    FStatusAuthor->setObjectName(QStringLiteral("StatusAuthor"));
    FStatus->addWidget(FStatusDate);
    FStatus->addWidget(FStatusAuthor, 1);

    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    l->addWidget(FBar);
    l->addWidget(FTabs, 1);
    l->addWidget(FStatus);
}

QWidget *TFormEvent::BuildDataTab()
{
    FDataPage = new QWidget(this);
    FDataPage->setObjectName(QStringLiteral("TabData"));
    // Two columns of captions and values: type, date, status and order
    // number on the left, the contact and its phone on the right.
    auto *fields = new QHBoxLayout;
    fields->setSpacing(12);
    QGridLayout *halves[2] = {new QGridLayout, new QGridLayout};
    for (QGridLayout *g : halves) {
        g->setColumnMinimumWidth(0, ValueOffset);
        g->setColumnStretch(1, 1);
        g->setVerticalSpacing(4);
        fields->addLayout(g, 1);
    }
    for (int i = 0; i < FieldCount; ++i) {
        auto *caption = new QLabel(FDataPage);
        caption->setObjectName(QLatin1String(Captions[i]));
        auto *value = new QLabel(FDataPage);
        value->setObjectName(QLatin1String(Values[i]));
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        QFont bold = value->font();
        bold.setBold(true);
        value->setFont(bold);
        // Fields 0 to 3 go into rows 0 to 3 of the left half; fields 4 and 5 (contact and phone)
        // go into rows 0 and 1 of the right half.
        QGridLayout *g = halves[i < 4 ? 0 : 1];
        const int row = i < 4 ? i : i - 4;
        g->addWidget(caption, row, 0);
        g->addWidget(value, row, 1);
        // FLabels holds captions and values in pairs, and Label finds them by object name.
        FLabels << caption << value;
    }
    // The stretch on row 4 of the right half keeps its two rows at the top instead of spreading
    // them beside the left half's four.
    halves[1]->setRowStretch(4, 1);

    FDescription = new QPlainTextEdit(FDataPage);
    FDescription->setObjectName(QStringLiteral("MemoDescription"));
    FDescription->setReadOnly(true);

    auto *lists = new QGridLayout;
    lists->setHorizontalSpacing(12);
    for (int i = 0; i < ListCount; ++i) {
        auto *list = new QTreeWidget(FDataPage);
        list->setObjectName(QLatin1String(ListNames[i]));
        list->setColumnCount(1);
        list->setRootIsDecorated(false);
        list->setUniformRowHeights(true);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->header()->setStretchLastSection(false);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        // The list's kind is captured by value so each double click knows which window to open.
        // The id comes from the item's IdRole.
        const auto which = TList(i);
        connect(list, &QTreeWidget::itemDoubleClicked, this,
                [this, which](QTreeWidgetItem *item) { OpenListEntry(which, item->data(0, IdRole).toInt()); });
        FLists[i] = list;
        // The lists are laid out two by two in TList order: users and scales in the first row,
        // customers and producers in the second.
        lists->addWidget(list, i / 2, i % 2);
    }
    lists->setColumnStretch(0, 1);
    lists->setColumnStretch(1, 1);

    auto *l = new QVBoxLayout(FDataPage);
    l->setContentsMargins(6, 6, 6, 6);
    l->addLayout(fields);
    // The description and the lists share the spare height in the ratio 2 to 3.
    l->addWidget(FDescription, 2);
    l->addLayout(lists, 3);
    return FDataPage;
}

void TFormEvent::Retranslate()
{
    FTabs->setTabText(TabData, zorTr("TFormEvent.TabData"));
    FTabs->setTabText(TabFiles, zorTr("TFormEvent.TabFiles"));
    FActEdit->setText(zorTr("TFormEvent.actEdit"));
    FActPrint->setText(zorTr("TFormEvent.actPrint"));
    for (int i = 0; i < FieldCount; ++i) {
        // The translation key is built from the caption's object name, for example
        // "TFormEvent.DateCaption".
        const QByteArray id = QByteArray("TFormEvent.") + Captions[i];
        Label(Captions[i])->setText(zorTr(id.constData()));
    }
    for (int i = 0; i < ListCount; ++i)
        FLists[i]->setHeaderLabels({zorTr(ListTitles[i])});
    // Composed texts follow the language too.
    if (FExists)
        ShowEvent();
}

QLabel *TFormEvent::Label(const char *name) const
{
    // This is a linear search over the caption and value labels; an unknown name gives null.
    for (QLabel *l : FLabels) {
        if (l->objectName() == QLatin1String(name))
            return l;
    }
    return nullptr;
}

QString TFormEvent::ListCaption() const
{
    return zorFormat(strtxtEventDetail_001, FEvent->TypeName);
}

// Every user type except limited access may open user windows from the list.
bool TFormEvent::MayOpenUsers() const
{
    return FContext.User.UserType != utLimitedAccess;
}

void TFormEvent::ShowEvent()
{
    const TEvent &e = *FEvent;
    setWindowTitle(ListCaption());
    Label("Type")->setText(e.TypeName);
    Label("Date")->setText(e.EventDate.isValid() ? e.EventDate.toString(DateFormat) : QString());
    Label("Status")->setText(e.StatusName);
    Label("Order")->setText(e.OrderNumber);
    // The order row is hidden when the order number is empty, and the contact rows are hidden when
    // no contact is set (an id of 0 or less).
    const bool order = !e.OrderNumber.isEmpty();
    Label("OrderCaption")->setVisible(order);
    Label("Order")->setVisible(order);
    const bool contact = e.ContactId > 0;
    for (const char *name : {"ContactCaption", "Contact", "PhoneCaption", "Phone"})
        Label(name)->setVisible(contact);
    Label("Contact")->setText(contact ? e.ContactText() : QString());
    Label("Phone")->setText(contact ? e.ContactPhone : QString());
    FDescription->setPlainText(e.Description);
    // Entry date and author are shown only for a recorded author. Otherwise the status bar is
    // cleared, so a reloaded event never keeps the previous author.
    if (e.AuthorId > 0) {
        FStatusDate->setText(e.EntryDate.isValid() ? e.EntryDate.toString(EntryDateFormat) : QString());
        FStatusAuthor->setText(zorFormat(strtxtEventDetail_023, e.AuthorName));
    } else {
        FStatusDate->clear();
        FStatusAuthor->clear();
    }
    for (int i = 0; i < ListCount; ++i)
        ShowList(TList(i));
}

void TFormEvent::ShowList(TList list)
{
    const TEvent &e = *FEvent;
    QTreeWidget *w = FLists[list];
    // The current item's id is kept across the refill so the same entity stays selected. If that
    // entity is no longer listed, nothing is selected.
    const QTreeWidgetItem *current = w->currentItem();
    const qint32 keep = current ? current->data(0, IdRole).toInt() : 0;
    w->clear();
    auto add = [w, keep](const QString &text, qint32 id) {
        auto *item = new QTreeWidgetItem(w, {text});
        item->setData(0, IdRole, id);
        // Id 0 stands for no earlier selection, so it selects nothing.
        if (keep > 0 && id == keep)
            w->setCurrentItem(item);
    };
    switch (list) {
    case ListUsers:
        for (int i = 0; i < e.Users.size(); ++i)
            add(e.UserText(i), e.Users.at(i).Id);
        break;
    case ListScales:
        for (int i = 0; i < e.Scales.size(); ++i)
            add(e.ScaleText(i), e.Scales.at(i).Id);
        break;
    case ListCustomers:
        for (int i = 0; i < e.Customers.size(); ++i)
            add(e.CustomerText(i), e.Customers.at(i).Id);
        break;
    case ListProducers:
        for (int i = 0; i < e.Producers.size(); ++i)
            add(e.ProducerText(i), e.Producers.at(i).Id);
        break;
    default: break;
    }
}

void TFormEvent::ApplyRights()
{
    // Users and limited-access users change the files of their own events
    // only (the author's right over a record); an assigned user may still
    // add files.
    const TUser &u = FContext.User;
    // Changing files follows the right to delete a record, judged against the event's author.
    FMayChangeFiles = zorRights::MayDeleteRecord(u.UserType, u.Id, FEvent->AuthorId);
    // Assignment grants adding files only for an event that was found.
    FMayAddFiles = FMayChangeFiles || (FExists && FEvent->IsUserAssigned(u.Id));
    FFiles->SetRights(FMayAddFiles, FMayChangeFiles);
}

void TFormEvent::ResizeColumns()
{
    // The single column fills the list minus the margin, and a tiny list gets width 0 instead of a
    // negative width.
    for (QTreeWidget *list : FLists)
        list->setColumnWidth(0, qMax(0, list->width() - ListColumnMargin));
}

void TFormEvent::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    ResizeColumns();
}

void TFormEvent::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    ResizeColumns();
    // The tab reset and the access check run on the first show only.
    if (FChecked)
        return;
    FChecked = true;
    FTabs->setCurrentIndex(TabData);
    // A limited-access user not assigned to the event may not keep it open.
    if (FContext.User.UserType == utLimitedAccess && !FEvent->IsUserAssigned(FContext.User.Id)) {
        ShowWarningMessage(strtxtCustChanses_019);
        // The close is put off by a short timer so that it runs after the show event has finished,
        // not inside it.
        QTimer::singleShot(10, this, [this] { CloseWindow(); });
    }
}

void TFormEvent::ShowFilesTab()
{
    FTabs->setCurrentIndex(TabFiles);
}

void TFormEvent::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::LanguageChange)
        Retranslate();
    QWidget::changeEvent(e);
}

void TFormEvent::closeEvent(QCloseEvent *e)
{
    // A file opened from the files tab and edited is settled first.
    if (!FFiles->MayClose()) {
        // Ignoring the event keeps the window open until the files tab agrees.
        e->ignore();
        return;
    }
    QWidget::closeEvent(e);
}

void TFormEvent::CloseWindow()
{
    // Inside an MDI area the frame is closed, so frame and form go together; a free-standing
    // window closes itself.
    if (parentWidget() && parentWidget()->inherits("QMdiSubWindow"))
        parentWidget()->close();
    else
        close();
}

bool TFormEvent::event(QEvent *e)
{
    // Child messages are tried first, and anything zorChildMessages does not claim goes to the
    // default handler.
    return zorChildMessages::Handle(this, e,
                                    [this](int msg, int entity, qint32 id) { HandleNotification(msg, entity, id); })
           || QWidget::event(e);
}

void TFormEvent::Log(const char *what)
{
    FReloads << QLatin1String(what);
}

QStringList TFormEvent::TakeReloads()
{
    // Hands out the logged names and empties the log, so each call sees only the reloads since the
    // call before it.
    return std::exchange(FReloads, {});
}

// --- Notifications

bool TFormEvent::ReloadList(TList list)
{
    // Reads one list again and shows it even when the read failed; a failure is then reported as a
    // lost connection.
    TEvent &e = *FEvent;
    bool read = false;
    switch (list) {
    case ListUsers:
        Log("Users");
        read = e.LoadEventUsers();
        break;
    case ListScales:
        Log("Scales");
        read = e.LoadEventScales();
        break;
    case ListCustomers:
        Log("Customers");
        // 1 reads the event's customers and 2 its producers, as the case labels pair them.
        read = e.LoadEventCustomers(1);
        break;
    case ListProducers:
        Log("Producers");
        read = e.LoadEventCustomers(2);
        break;
    default: break;
    }
    ShowList(list);
    if (!read)
        ShowErrorMessage(strtxt_ConnectionLost);
    return read;
}

void TFormEvent::HandleNotification(int msg, int entity, qint32 id)
{
    TEvent &e = *FEvent;
    const bool changed = msg == WM_RECORD_CHANGED;
    const bool deleted = msg == WM_RECORD_DELETED;
    // Every file and file-type notice goes to the files tab and ends here, whether the tab took it
    // or not.
    if (entity == enFile || entity == enFileType) {
        // The files tab knows its files and asks the server about new ones.
        if (FFiles->HandleNotification(msg, entity, id))
            Log("Files");
        return;
    }
    if (!changed && !deleted)
        return;
    // A party, user or scale of the event was deleted: its list is read
    // again, and an event that went with it closes its window.
    auto follow = [this, deleted](TList list) {
        ReloadList(list);
        // The window closes only if the event itself no longer exists after the deletion.
        if (deleted && !FContext.Events->EventExists(FEventId)) {
            Log("Close");
            CloseWindow();
        }
    };
    switch (entity) {
    case enCustomer:
        if (e.HasCustomer(id))
            follow(ListCustomers);
        break;
    case enProducer:
        if (e.HasProducer(id))
            follow(ListProducers);
        break;
    case enUser:
        if (e.HasUser(id)) {
            follow(ListUsers);
            // Rights are applied again because adding files depends on which users are assigned.
            ApplyRights();
        }
        break;
    case enScale:
        if (e.HasAssignedScale(id))
            follow(ListScales);
        break;
    case enContact:
        // Only the event's own contact matters, and the id check keeps 0 from matching an event
        // that has no contact.
        if (id > 0 && id == e.ContactId) {
            Log("Contact");
            if (!e.LoadEventContact())
                ShowErrorMessage(strtxt_ConnectionLost);
            ShowEvent();
        }
        break;
    case enEvent:
        if (id != FEventId)
            break;
        // The event's own deletion closes the window; a change reads the whole event again, then
        // its texts and its rights.
        if (deleted) {
            Log("Close");
            CloseWindow();
        } else {
            Log("Event");
            FExists = e.LoadEvent(FEventId);
            ShowEvent();
            ApplyRights();
        }
        break;
    case enAddress:
        // Address, city, scale type and scale kind notices reread the scales only when they are
        // changes that touch an assigned scale; deletions are ignored.
        if (changed && e.HasScaleAtAddress(id))
            ReloadList(ListScales);
        break;
    case enCity:
        if (changed && e.HasScaleInCity(id))
            ReloadList(ListScales);
        break;
    case enScaleType:
        if (changed && e.HasScaleOfType(id))
            ReloadList(ListScales);
        break;
    case enScaleKind:
        if (changed && e.HasScaleOfKind(id))
            ReloadList(ListScales);
        break;
    case enEventStatus:
        // The status name is read again only for a change of the event's own status.
        if (changed && id > 0 && id == e.StatusId) {
            Log("Status");
            if (!e.ReloadEventStatus())
                ShowErrorMessage(strtxt_ConnectionLost);
            ShowEvent();
        }
        break;
    case enEventType:
        if (changed && id > 0 && id == e.TypeId) {
            Log("Type");
            if (!e.ReloadEventTypeName())
                ShowErrorMessage(strtxt_ConnectionLost);
            ShowEvent();
        }
        break;
    default: break;
    }
}

void TFormEvent::ReloadAll()
{
    Log("Event");
    // Reads everything again without looking at notifications: the event, its texts and rights,
    // then the files tab.
    FExists = FEvent->LoadEvent(FEventId);
    ShowEvent();
    ApplyRights();
    Log("Files");
    FFiles->Reload();
}

// --- Commands

void TFormEvent::EditClick()
{
    // A saved event comes back as a change notification.
    zorEventWindows::EditEvent(zorEventEditMode::FromMain, FEventId);
}

void TFormEvent::PrintClick()
{
    // A missing template prints nothing and says nothing.
    if (TReport::TemplateFile(TEventManager::EventReportTemplate, FContext.Events->ReportFolder).isEmpty())
        return;
    // The report is printed from the event as loaded, and a failed print is reported as a lost
    // connection.
    if (!zorEventPrint::PrintEventReport(*FContext.Events, *FEvent, this))
        ShowErrorMessage(strtxt_ConnectionLost);
}

void TFormEvent::OpenListEntry(TList list, qint32 id)
{
    // Rows without a positive id open nothing.
    if (id <= 0)
        return;
    switch (list) {
    case ListScales: zorScaleWindows::OpenScaleWindow(id); break;
    case ListUsers:
        // For limited-access users the double click on a user does nothing.
        if (MayOpenUsers())
            zorUserWindows::OpenUserWindow(id);
        break;
    case ListCustomers:
    case ListProducers: zorCustomerWindows::OpenCustomerWindow(id); break;
    default: break;
    }
}
