/*
 * Shows one scale in a tabbed child window and keeps it current. The constructor builds the tabs
 * in TTab order, then loads the scale and each tab through the Reload hooks. Those hooks read into
 * one shared TScale object, which the legal, files, assembly, service and production panels also
 * work on. FExists, set by ReloadScale, decides whether the other hooks read from the managers or
 * empty their part of TScale. Change notifications arrive through event() and HandleNotification,
 * which reloads only the tabs a change touches and records each reload in FReloads for
 * TakeReloads; the toolbar commands hand off to other windows, reports and the event manager.
 */
#include "frmScale.h"

#include "zorChildMessages.h"
#include "frmAppMessages.h"
#include "frmFilesPanel.h"
#include "frmScaleAssemblyPanel.h"
#include "frmScaleDetail.h"
#include "frmScaleLegalPanel.h"
#include "frmScaleProductionPanel.h"
#include "frmScaleServicePanel.h"
#include "modCustomer.h"
#include "modCustomerManager.h"
#include "modEventManager.h"
#include "modFileManager.h"
#include "modScale.h"
#include "modScaleManager.h"
#include "modUserManager.h"
#include "zorEventImages.h"
#include "zorCustomerWindows.h"
#include "zorEventWindows.h"
#include "zorMapWindows.h"
#include "zorIniManager.h"
#include "zorNotify.h"
#include "zorReport.h"
#include "zorReportPreview.h"
#include "zorResources.h"
#include "zorRights.h"
#include "zorStyle.h"
#include "zorToolBar.h"

#include <QAction>
#include <QCloseEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// Completion date on the data tab; the event list and the status bar use the two longer formats
// below.
const QString DateFormat = QStringLiteral("yyyy-MM-dd");
const QString EventDateFormat = QStringLiteral("yyyy-MM-dd hh:mm");
const QString AuthorDateFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");
// The values of the data tab, in their order; their labels are the window
// texts "TFormScale.<name>".
const char *const DataFields[] = {"Caption", "Producer", "Customer", "Symbol",     "Serial",   "Date",
                                  "Sensors", "Cable",    "Capacity", "SensorType", "MeasType", "TypeKind",
                                  "Status",  "Street",   "City",     "Post",       "Note",     "Contact"};
// Fixed width of the event list's date column; ResizeColumns shares out the rest of the viewport.
constexpr int EventDateColumnWidth = 120;
// Space kept free beside the data group when the window is resized.
constexpr int GroupMargin = 12;

QToolBar *MakeBar(QWidget *parent, const char *name)
{
    return zorMakeToolBar(parent, QLatin1String(name));
}

// Status bar text naming the author of the selected record.
QString AuthorLine(const QString &name)
{
    return zorFormat(strtxtEventDetail_023, name);
}
} // namespace

std::function<bool()> TFormScale::HasNetwork = [] { return true; };

TFormScale::TFormScale(const TScaleWindowContext &context, qint32 scaleId, QWidget *parent)
    : QWidget(parent), FContext(context), FScaleId(scaleId)
{
    setObjectName(QStringLiteral("TFormScale"));
    // The scale object is created before Build because the panels are given a reference to it and
    // keep working on the same object.
    FScale = std::make_unique<TScale>(FContext.Scales->Module(), scaleId);
    // Build must come before Retranslate, which sets texts on the widgets Build creates.
    Build();
    Retranslate();
    if (FContext.Scales->Settings)
        zorStyle::ApplyBarStyle(this, FContext.Scales->Settings->GetBarStyle());
    // The scale, its contact, the data tab and attributes, then the tabs of
    // what hangs on it, in this order.
    ReloadScale();
    // ReloadScale runs first because it sets FExists, which every later hook checks before
    // reading.
    ReloadContact();
    ReloadAttributes();
    ReloadLegal();
    ReloadFiles();
    ReloadEvents();
    ReloadAssembly();
    ReloadServices();
    ReloadProduction();
    // The start-up loads are dropped so that TakeReloads reports only what later notifications
    // reloaded.
    FReloads.clear();
    // The map window opens through the main window's opener.
    FActMap->setEnabled(FExists && zorMapWindows::HasOpener());
}

TFormScale::~TFormScale() = default;

void TFormScale::Build()
{
    // Tabs are added in the order of TTab (data, legal, files, events, assembly, service,
    // production). UpdateStatusBar, OpenRecord and Retranslate use those enum values as tab
    // indices, so a change in order must be made in both places.
    FTabs = new QTabWidget(this);
    FTabs->setObjectName(QStringLiteral("PageControl"));
    FTabs->addTab(BuildDataTab(), QString());
    FLegal = new TScaleLegalPanel(*FScale, *FContext.Scales, *FContext.Events, FContext.User, FContext.Receiver, this);
    FTabs->addTab(FLegal, QString());
    FFiles = new TFilesPanel(*FContext.Files, TFileOwner::Scale, FScaleId, FContext.Receiver, this);
    // The files panel reads through the scale: it loads the scale's files, copies them into the
    // panel's list and passes on whether the load succeeded.
    FFiles->ReadFiles = [this](QList<TZorFile> &files) {
        const bool read = FScale->LoadFiles();
        files = FScale->Files;
        return read;
    };
    // Lets the panel ask whether a file id belongs to this scale on the server.
    FFiles->OwnsFileOnServer = [this](qint32 fileId) { return FScale->HasFileOnServer(fileId); };
    FTabs->addTab(FFiles, QString());
    FTabs->addTab(BuildEventsTab(), QString());
    FAssembly =
        new TScaleAssemblyPanel(*FScale, *FContext.Scales, *FContext.Events, FContext.User, FContext.Receiver, this);
    FService =
        new TScaleServicePanel(*FScale, *FContext.Scales, *FContext.Events, FContext.User, FContext.Receiver, this);
    FProduction = new TScaleProductionPanel(*FScale, *FContext.Scales, FContext.User, FContext.Receiver, this);
    FTabs->addTab(FAssembly, QString());
    FTabs->addTab(FService, QString());
    FTabs->addTab(FProduction, QString());

    FStatus = new QStatusBar(this);
    FStatus->setObjectName(QStringLiteral("StatusBar"));
    FStatus->setSizeGripEnabled(false);
    FStatusDate = new QLabel(FStatus);
    FStatusDate->setObjectName(QStringLiteral("StatusAuthorDate"));
    FStatusDate->setMinimumWidth(140);
    FStatusAuthor = new QLabel(FStatus);
    FStatusAuthor->setObjectName(QStringLiteral("StatusAuthor"));
    FStatus->addWidget(FStatusDate);
    FStatus->addWidget(FStatusAuthor, 1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 0);
    layout->addWidget(FTabs, 1);
    layout->addWidget(FStatus);
    resize(820, 560);

    // The status bar shows the author of the record selected on the current tab, so it is
    // refreshed whenever the tab or a panel's selection changes.
    connect(FTabs, &QTabWidget::currentChanged, this, [this] { UpdateStatusBar(); });
    // The record tabs change what they show by their own commands too.
    connect(FAssembly, &TScaleAssemblyPanel::Shown, this, [this] { UpdateStatusBar(); });
    connect(FService, &TScaleServicePanel::SelectionChanged, this, [this] { UpdateStatusBar(); });
    connect(FProduction, &TScaleProductionPanel::Shown, this, [this] { UpdateStatusBar(); });
}

QWidget *TFormScale::BuildDataTab()
{
    auto *page = new QWidget(this);
    page->setObjectName(QStringLiteral("TabData"));
    FDataBar = MakeBar(page, "ToolBarData");
    // Actions are parented to the form rather than the toolbar and take their icons from the
    // current style; their texts are set later by Retranslate.
    auto action = [this](QToolBar *bar, const char *name, QStyle::StandardPixmap icon) {
        auto *a = new QAction(style()->standardIcon(icon), QString(), this);
        a->setObjectName(QLatin1String(name));
        bar->addAction(a);
        return a;
    };
    FActEdit = action(FDataBar, "actScaleEdit", QStyle::SP_FileDialogDetailedView);
    FActPrint = action(FDataBar, "actScalePrint", QStyle::SP_FileDialogContentsView);
    FDataBar->addSeparator();
    FActCustomer = action(FDataBar, "actScaleCustomer", QStyle::SP_DirHomeIcon);
    FActProducer = action(FDataBar, "actScaleProducer", QStyle::SP_DirHomeIcon);
    FActMap = action(FDataBar, "actScaleMap", QStyle::SP_DriveNetIcon);
    // The party windows open through the main window's opener.
    FActCustomer->setEnabled(zorCustomerWindows::HasOpener());
    FActProducer->setEnabled(zorCustomerWindows::HasOpener());

    auto *group = new QGroupBox(page);
    group->setObjectName(QStringLiteral("GroupData"));
    auto *form = new QFormLayout(group);
    // One label/value row per DataFields entry, in array order. The value label's object name is
    // "Value" plus the field name, which is how Value() and ShowData find it again.
    for (const char *name : DataFields) {
        auto *label = new QLabel(group);
        // The text id is kept on the label so Retranslate can look the text up again after a
        // language change.
        label->setProperty("zorTextId", QByteArray("TFormScale.") + name);
        auto *value = new QLabel(group);
        value->setObjectName(QStringLiteral("Value") + QLatin1String(name));
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        value->setWordWrap(true);
        QFont f = value->font();
        f.setBold(true);
        value->setFont(f);
        FDataLabels.append(label);
        FDataValues.append(value);
        form->addRow(label, value);
    }
    FAttributes = new QTreeWidget(group);
    FAttributes->setObjectName(QStringLiteral("LVFieldAdded"));
    FAttributes->setRootIsDecorated(false);
    FAttributes->setMaximumHeight(110);
    form->addRow(FAttributes);

    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FDataBar);
    layout->addWidget(group, 1);

    connect(FActEdit, &QAction::triggered, this, &TFormScale::EditClick);
    connect(FActPrint, &QAction::triggered, this, &TFormScale::PrintClick);
    connect(FActCustomer, &QAction::triggered, this, &TFormScale::CustomerClick);
    connect(FActProducer, &QAction::triggered, this, &TFormScale::ProducerClick);
    connect(FActMap, &QAction::triggered, this, &TFormScale::MapClick);
    return page;
}

QWidget *TFormScale::BuildEventsTab()
{
    auto *page = new QWidget(this);
    page->setObjectName(QStringLiteral("TabEvents"));
    FEventBar = MakeBar(page, "ToolBarEvents");
    auto action = [this](const char *name, QStyle::StandardPixmap icon) {
        auto *a = new QAction(style()->standardIcon(icon), QString(), this);
        a->setObjectName(QLatin1String(name));
        FEventBar->addAction(a);
        return a;
    };
    FActEventAdd = action("actEventAdd", QStyle::SP_FileIcon);
    FActEventEdit = action("actEventEdit", QStyle::SP_FileDialogDetailedView);
    FActEventDelete = action("actEventDelete", QStyle::SP_TrashIcon);
    FEventBar->addSeparator();
    FActEventShow = action("actEventShow", QStyle::SP_DirOpenIcon);
    FActEventPrint = action("actEventPrint", QStyle::SP_FileDialogContentsView);

    FEvents = new QTreeWidget(page);
    FEvents->setObjectName(QStringLiteral("LVEvents"));
    FEvents->setRootIsDecorated(false);
    // Four columns: date, type, status, description. The last does not stretch because
    // ResizeColumns sets every width itself.
    FEvents->setColumnCount(4);
    FEvents->header()->setStretchLastSection(false);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FEventBar);
    layout->addWidget(FEvents, 1);

    connect(FActEventAdd, &QAction::triggered, this, &TFormScale::EventAddClick);
    connect(FActEventEdit, &QAction::triggered, this, &TFormScale::EventEditClick);
    connect(FActEventShow, &QAction::triggered, this, &TFormScale::EventShowClick);
    connect(FActEventPrint, &QAction::triggered, this, &TFormScale::EventPrintClick);
    connect(FActEventDelete, &QAction::triggered, this, &TFormScale::EventDeleteClick);
    // A double click does the same as the show command: it opens the selected event.
    connect(FEvents, &QTreeWidget::itemDoubleClicked, this, &TFormScale::EventShowClick);
    return page;
}

void TFormScale::Retranslate()
{
    static const char *const TabIds[TabCount] = {
        "TFormScale.TabData",     "TFormScale.TabLegal",   "TFormScale.TabFiles",     "TFormScale.TabEvents",
        "TFormScale.TabAssembly", "TFormScale.TabService", "TFormScale.TabProduction"};
    // TabIds must list the tabs in the same order as TTab and Build's addTab calls.
    for (int i = 0; i < TabCount; ++i)
        FTabs->setTabText(i, zorTr(TabIds[i]));
    for (QLabel *l : FDataLabels)
        l->setText(zorTr(l->property("zorTextId").toByteArray().constData()));
    FAttributes->setHeaderLabels({zorTr("TFormScale.ColAttributes")});
    FEvents->setHeaderLabels({zorTr("TFormScale.ColEventDate"), zorTr("TFormScale.ColEventType"),
                              zorTr("TFormScale.ColEventStatus"), zorTr("TFormScale.ColEventNote")});
    FActEdit->setText(zorTr("TFormScale.actEdit"));
    FActPrint->setText(zorTr("TFormScale.actPrint"));
    FActCustomer->setText(zorTr("TFormScale.actCustomer"));
    FActProducer->setText(zorTr("TFormScale.actProducer"));
    FActMap->setText(zorTr("TFormScale.actMap"));
    FActEventAdd->setText(zorTr("TFormScale.actEventAdd"));
    FActEventEdit->setText(zorTr("TFormScale.actEventEdit"));
    FActEventShow->setText(zorTr("TFormScale.actEventShow"));
    FActEventPrint->setText(zorTr("TFormScale.actEventPrint"));
    FActEventDelete->setText(zorTr("TFormScale.actEventDelete"));
    // The title depends on the translated format as well as the type name, so it is set again
    // here.
    setWindowTitle(ListCaption());
    ShowData();
}

QString TFormScale::ListCaption() const
{
    return zorFormat(strtxtScaleDetail_003, FScale->TypeName);
}

// Returns null when no value label of that name exists, for example for a name not in DataFields.
QLabel *TFormScale::Value(const char *name) const
{
    return findChild<QLabel *>(QStringLiteral("Value") + QLatin1String(name));
}

void TFormScale::Log(const char *what)
{
    FReloads.append(QLatin1String(what));
}

QStringList TFormScale::TakeReloads()
{
    // Swapping empties FReloads and hands back what it held, so each call returns only the entries
    // logged since the last call.
    QStringList out;
    out.swap(FReloads);
    return out;
}

// --- Reload hooks

void TFormScale::ReloadScale()
{
    // The name is logged before reading, so a reload appears in the log even when the scale cannot
    // be read.
    Log("Scale");
    // A scale deleted elsewhere reads as nothing: the tabs stay empty.
    FExists = FScale->LoadScale() && FScale->CustomerId > 0;
    // An unreadable scale, or one without a customer, is replaced by a blank TScale with the same
    // id. The other hooks then show empty tabs instead of stale data.
    if (!FExists) {
        const qint32 id = FScale->Id;
        *FScale = TScale(FContext.Scales->Module(), id);
    }
    setWindowTitle(ListCaption());
    ShowData();
}

void TFormScale::ReloadContact()
{
    Log("Contact");
    // With no scale, the contact is dropped so ShowData shows its placeholder.
    if (FExists)
        FScale->LoadContact();
    else
        FScale->Contact.reset();
    ShowData();
}

void TFormScale::ReloadAttributes()
{
    Log("Attributes");
    if (FExists)
        FScale->LoadAttributes();
    else
        FScale->Attributes.clear();
    // The list is rebuilt from scratch: one row per attribute name, in the order TScale holds
    // them.
    FAttributes->clear();
    for (const TScaleAttribute &a : FScale->Attributes)
        new QTreeWidgetItem(FAttributes, {a.Name});
}

void TFormScale::ReloadLegal(qint32 legalIdToSelect)
{
    Log("Legal");
    // The panel selects legalIdToSelect after reading; 0 asks for no particular record.
    if (FExists)
        FLegal->Reload(legalIdToSelect);
    else {
        FScale->Legalisations.clear();
        FLegal->ShowLegalisations(0);
    }
    // The status bar may show the selected legalisation's author, which may have changed.
    UpdateStatusBar();
}

void TFormScale::ReloadFiles(qint32 fileIdToSelect)
{
    Log("Files");
    if (FExists)
        FFiles->Reload(fileIdToSelect);
    else
        FFiles->ShowFiles({});
}

void TFormScale::ReloadEvents(qint32 eventIdToSelect)
{
    Log("Events");
    // An explicit id wins; otherwise the current selection is kept. For example, ReloadEvents(0)
    // with event 17 selected re-selects 17 if it is still in the list, and selects nothing if it
    // is gone.
    const qint32 keep = eventIdToSelect > 0 ? eventIdToSelect : SelectedEventId();
    if (FExists)
        FScale->LoadEvents();
    else
        FScale->Events.clear();
    ShowEvents(keep);
}

void TFormScale::ReloadAssembly()
{
    Log("Assembly");
    // Assembly and production are single records held in optionals, so their hooks take no id to
    // select.
    if (FExists)
        FAssembly->Reload();
    else {
        FScale->Assembly.reset();
        FAssembly->ShowAssembly();
    }
    UpdateStatusBar();
}

void TFormScale::ReloadServices(qint32 serviceIdToSelect)
{
    Log("Services");
    if (FExists)
        FService->Reload(serviceIdToSelect);
    else {
        FScale->Services.clear();
        FService->ShowServices(0);
    }
    UpdateStatusBar();
}

void TFormScale::ReloadProduction()
{
    Log("Production");
    if (FExists)
        FProduction->Reload();
    else {
        FScale->Production.reset();
        FProduction->ShowProduction();
    }
    UpdateStatusBar();
}

void TFormScale::ReloadAll()
{
    // Same order as the constructor, for the same reason: FExists must be set before the other
    // hooks run.
    ReloadScale();
    ReloadContact();
    ReloadAttributes();
    // The legal tab is the only one asked to keep its selection here. The events tab keeps its
    // selection through ReloadEvents' own fallback to the current item.
    ReloadLegal(FLegal->SelectedLegalId());
    ReloadFiles();
    ReloadEvents();
    ReloadAssembly();
    ReloadServices();
    ReloadProduction();
}

// --- Showing

void TFormScale::ShowData()
{
    // Returns when the data tab has no value labels, so it is safe to call from any hook.
    if (FDataValues.isEmpty())
        return;
    const TScale &s = *FScale;
    // Names with no value label are skipped instead of dereferencing null.
    auto set = [this](const char *name, const QString &text) {
        if (QLabel *l = Value(name))
            l->setText(text);
    };
    set("Caption", FExists ? s.CaptionText() : QString());
    set("Producer", s.ProducerName);
    set("Customer", s.CustomerName);
    set("Symbol", s.Symbol);
    set("Serial", s.SerialNumber);
    set("Date", s.CompletionDate.toString(DateFormat));
    set("Sensors", FExists ? QString::number(s.SensorCount) : QString());
    set("Cable", FExists ? QString::number(s.CableLength) : QString());
    set("Capacity", FExists ? s.CapacityText() : QString());
    set("SensorType", s.SensorTypeName);
    set("MeasType", s.MeasTypeName);
    set("TypeKind", FExists ? zorFormat(strtxtScaleDetail_081, s.TypeName, s.KindName) : QString());
    set("Status", s.StatusName);
    set("Street", s.Street);
    set("City", s.CityName);
    set("Post", s.PostOffice);
    set("Note", s.Note);
    set("Contact", s.Contact ? s.Contact->DisplayName() : QStringLiteral("--- ---"));
}

// Rebuilds the list from FScale->Events. Each row keeps its event id in the user role of column 0,
// which SelectedEventId and SelectEvent read back. Only a row whose id equals eventIdToSelect
// becomes current; otherwise nothing is selected after the clear.
void TFormScale::ShowEvents(qint32 eventIdToSelect)
{
    FEvents->clear();
    QTreeWidgetItem *select = nullptr;
    for (const TEventSimple &e : FScale->Events) {
        auto *item = new QTreeWidgetItem(
            FEvents, {e.EventDate.toString(EventDateFormat), e.TypeName, e.StatusName, e.Description});
        item->setData(0, Qt::UserRole, e.Id);
        item->setIcon(1, zorEventImages::Icon(e.IconIndex));
        if (e.Id == eventIdToSelect)
            select = item;
    }
    if (select) {
        FEvents->setCurrentItem(select);
        FEvents->scrollToItem(select);
    }
    ResizeColumns();
}

int TFormScale::SelectedService() const
{
    return FService->SelectedIndex();
}

qint32 TFormScale::SelectedEventId() const
{
    const QTreeWidgetItem *item = FEvents->currentItem();
    // 0 means no row is selected; callers treat ids of 0 or less as no event.
    return item ? item->data(0, Qt::UserRole).toInt() : 0;
}

// Returns false, leaving the selection unchanged, when no row carries that id.
bool TFormScale::SelectEvent(qint32 eventId)
{
    for (int i = 0; i < FEvents->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = FEvents->topLevelItem(i);
        if (item->data(0, Qt::UserRole).toInt() == eventId) {
            FEvents->setCurrentItem(item);
            FEvents->scrollToItem(item);
            return true;
        }
    }
    return false;
}

void TFormScale::UpdateStatusBar()
{
    qint32 authorId = 0;
    QDateTime date;
    QString name;
    // Only the legal, assembly, service and production tabs have an author to show. On the other
    // tabs, or with nothing selected, authorId stays 0 and both labels are cleared.
    switch (FTabs->currentIndex()) {
    case TabLegal:
        if (const TScaleLegalisation *l = FLegal->SelectedLegal())
            authorId = l->AuthorId, date = l->AuthorDate, name = l->AuthorName;
        break;
    case TabAssembly:
        if (const auto &a = FScale->Assembly)
            authorId = a->AuthorId, date = a->AuthorDate, name = a->AuthorName;
        break;
    case TabService:
        if (const TScaleService *s = FService->SelectedService())
            authorId = s->AuthorId, date = s->AuthorDate, name = s->AuthorName;
        break;
    case TabProduction:
        if (const auto &p = FScale->Production)
            authorId = p->AuthorId, date = p->AuthorDate, name = p->AuthorName;
        break;
    default: break;
    }
    FStatusDate->setText(authorId > 0 ? date.toString(AuthorDateFormat) : QString());
    FStatusAuthor->setText(authorId > 0 ? AuthorLine(name) : QString());
}

void TFormScale::ResizeColumns()
{
    // Type and status take a quarter each of the width the date leaves,
    // the description half.
    const int rest = qMax(0, FEvents->viewport()->width() - EventDateColumnWidth);
    FEvents->setColumnWidth(0, EventDateColumnWidth);
    FEvents->setColumnWidth(1, rest / 4);
    FEvents->setColumnWidth(2, rest / 4);
    FEvents->setColumnWidth(3, rest - 2 * (rest / 4));
}

void TFormScale::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    // Column widths depend on the viewport width, so they are recomputed on every resize.
    ResizeColumns();
    for (QGroupBox *g : findChildren<QGroupBox *>(QStringLiteral("GroupData"), Qt::FindDirectChildrenOnly))
        g->setMinimumWidth(qMax(0, width() - GroupMargin));
}

void TFormScale::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    // FChecked limits the tab reset and the access check to the first show.
    if (FChecked)
        return;
    FChecked = true;
    FTabs->setCurrentIndex(TabData);
    // A scale whose customer the user may not see is closed again. The close is deferred by 10 ms
    // so it happens after the show has finished, not inside it.
    if (FExists && !zorScaleWindows::MayShowScaleOf(FContext, FScale->CustomerId)) {
        ShowWarningMessage(strtxtCustChanses_017);
        QTimer::singleShot(10, this, [this] {
            // Inside an MDI sub-window the frame is closed, which takes this widget with it;
            // closing only this widget would leave the frame behind.
            if (parentWidget() && parentWidget()->inherits("QMdiSubWindow"))
                parentWidget()->close();
            else
                close();
        });
    }
    ResizeColumns();
}

void TFormScale::changeEvent(QEvent *e)
{
    // Texts are rebuilt before the base class handles the event.
    if (e->type() == QEvent::LanguageChange)
        Retranslate();
    QWidget::changeEvent(e);
}

void TFormScale::closeEvent(QCloseEvent *e)
{
    // A file opened from the files tab and edited is settled first.
    if (!FFiles->MayClose()) {
        e->ignore();
        return;
    }
    QWidget::closeEvent(e);
}

bool TFormScale::event(QEvent *e)
{
    // zorChildMessages::Handle takes two callbacks: one for change notifications and one for other
    // messages, of which only WM_OPEN_RECORD is acted on. Events it does not handle go to QWidget.
    const bool handled = zorChildMessages::Handle(
        this, e, [this](int msg, int entity, qint32 id) { HandleNotification(msg, entity, id); },
        [this](const TZorMessageEvent &m) {
            if (m.Msg == WM_OPEN_RECORD)
                OpenRecord(qint32(m.WParam), qint32(m.LParam));
        });
    return handled || QWidget::event(e);
}

// --- Notifications

void TFormScale::HandleNotification(int msg, int entity, qint32 id)
{
    TScale &s = *FScale;
    const bool added = msg == WM_RECORD_ADDED;
    const bool changed = msg == WM_RECORD_CHANGED;
    const bool deleted = msg == WM_RECORD_DELETED;
    // The refresh result is not used: the data tab is redrawn and "Names" is logged whatever the
    // refresh returned.
    auto names = [this](bool refreshed) {
        Log("Names");
        Q_UNUSED(refreshed);
        ShowData();
    };
    // File notifications of every kind go to the files panel before the added/changed/deleted
    // split. "Files" is logged only when the panel reports that it acted.
    if (entity == enFile) {
        // The files tab knows its files and asks the server about new ones.
        if (FFiles->HandleNotification(msg, entity, id))
            Log("Files");
        return;
    }
    // A changed file type matters only if the panel lists a file of that type.
    if (entity == enFileType) {
        if (changed && FFiles->ListsFileType(id))
            ReloadFiles();
        return;
    }
    // Only added events concern this window, and only when the server lists the event under this
    // scale; the new event becomes the selected row.
    if (added) {
        if (entity == enEvent && s.HasEventOnServer(id))
            ReloadEvents(id);
        return;
    }
    if (changed) {
        switch (entity) {
        case enCustomer:
            if (id == s.CustomerId)
                names(s.RefreshCustomerName());
            break;
        case enProducer:
            if (id == s.ProducerId)
                names(s.RefreshProducerName());
            break;
        case enUser: {
            // A changed user reloads the assembly only if that user appears on it. The users'
            // names on the other records are refreshed in place, and the legal and service panels
            // are redrawn with no record selected.
            if (s.Assembly && s.Assembly->HasUser(id))
                ReloadAssembly();
            Log("Users");
            s.ReloadUsersOf(id);
            FLegal->ShowLegalisations(0);
            FService->ShowServices(0);
            UpdateStatusBar();
            break;
        }
        case enContact:
            // Requiring id > 0 means a notification carrying id 0 never reloads the contact.
            if (id > 0 && id == s.ContactId)
                ReloadContact();
            break;
        case enPosition:
            if (s.Contact && s.Contact->PositionId == id)
                ReloadContact();
            break;
        case enAddress:
            // An address change can alter the scale's own fields, so the scale, its contact and
            // attributes are reloaded, but not the record tabs.
            if (id == s.AddressId) {
                ReloadScale();
                ReloadContact();
                ReloadAttributes();
            }
            break;
        case enCity:
            if (id == s.CityId)
                names(s.RefreshCityName());
            break;
        case enEvent:
            // The three flags are taken before ReloadEvents so they describe the records as they
            // were before anything is reloaded.
            if (s.HasEvent(id) || s.HasEventOnServer(id)) {
                const bool assembly = s.Assembly && s.Assembly->EventId == id;
                const bool service = s.HasServiceEvent(id);
                const bool legal = s.HasLegalEvent(id);
                ReloadEvents();
                if (assembly)
                    ReloadAssembly();
                if (service)
                    ReloadServices(s.ServiceIdOfEvent(id));
                if (legal) {
                    // The legalisations are loaded before the call, so LegalIdOfEvent looks the
                    // event up in the fresh data and the legal tab selects that legalisation.
                    s.LoadLegalisations();
                    ReloadLegal(s.LegalIdOfEvent(id));
                }
            }
            break;
        case enEventStatus: {
            // Status ids not used by any of this scale's events are ignored.
            if (!s.HasEventStatus(id))
                break;
            const bool assembly = s.Assembly && s.Assembly->StatusId == id;
            const bool service = s.HasServiceStatus(id);
            const bool legal = s.HasLegalStatus(id);
            ReloadEvents();
            if (assembly)
                ReloadAssembly();
            // The service and legal tabs keep their current selection here, unlike the event case
            // above, which selects the record of the changed event.
            if (service)
                ReloadServices(FService->SelectedServiceId());
            if (legal)
                ReloadLegal(FLegal->SelectedLegalId());
            break;
        }
        case enEventType:
            if (s.HasEventType(id))
                ReloadEvents();
            break;
        case enScale:
            if (id == FScaleId) {
                ReloadScale();
                ReloadContact();
                ReloadAttributes();
            }
            break;
        case enScaleAttribute:
            if (s.HasAttribute(id))
                ReloadAttributes();
            break;
        case enLegalType:
            if (s.HasLegalType(id))
                ReloadLegal(0);
            break;
        case enMeterType:
            if (id == s.MeasTypeId)
                names(s.RefreshMeasTypeName());
            break;
        case enSensorType:
            if (id == s.SensorTypeId)
                names(s.RefreshSensorTypeName());
            break;
        case enScaleStatus:
            if (id == s.StatusId)
                names(s.RefreshStatusName());
            break;
        case enScaleType:
            if (id == s.TypeId) {
                names(s.RefreshTypeName());
                // The window title is built from the type name, so it is refreshed along with the
                // data tab.
                setWindowTitle(ListCaption());
            }
            break;
        case enScaleKind:
            if (id == s.KindId) {
                names(s.RefreshKindName());
            }
            break;
        case enCapacity:
            if (id == s.WeightId)
                names(s.RefreshCapacities());
            break;
        case enServiceType:
            if (s.HasServiceType(id))
                ReloadServices(FService->SelectedServiceId());
            break;
        case enColour:
            if (s.Production && s.Production->ColourId == id)
                ReloadProduction();
            break;
        default: break;
        }
        return;
    }
    if (deleted) {
        switch (entity) {
        case enUser: {
            // A deleted user reloads the legal, service and event tabs unconditionally; only the
            // assembly reload depends on that user being on it.
            const bool onAssembly = s.Assembly && s.Assembly->HasUser(id);
            if (onAssembly)
                ReloadAssembly();
            ReloadLegal(0);
            ReloadServices();
            // Clearing the selection first makes ReloadEvents fall back to id 0, so no event is
            // selected after the reload.
            FEvents->setCurrentItem(nullptr);
            ReloadEvents();
            break;
        }
        case enContact:
            if (id > 0 && id == s.ContactId)
                ReloadContact();
            break;
        case enEvent:
            // Only the locally loaded events are checked, with no server lookup, and the legal and
            // service tabs are reloaded with no record to select.
            if (s.HasEvent(id)) {
                const bool assembly = s.Assembly && s.Assembly->EventId == id;
                const bool service = s.HasServiceEvent(id);
                const bool legal = s.HasLegalEvent(id);
                ReloadEvents();
                if (assembly)
                    ReloadAssembly();
                if (legal)
                    ReloadLegal(0);
                if (service)
                    ReloadServices();
            }
            break;
        case enScale:
            if (id == FScaleId) {
                // Logged before closing, since the window goes away right after.
                Log("Close");
                if (parentWidget() && parentWidget()->inherits("QMdiSubWindow"))
                    parentWidget()->close();
                else
                    close();
            }
            break;
        default: break;
        }
    }
}

void TFormScale::OpenRecord(qint32 kind, qint32 id)
{
    // Both legal kinds are passed on to the legal panel with the kind, so it can tell an event id
    // from a legalisation id. Unlisted kinds, including plain events, land on the events tab and
    // select the event of that id; an unknown id leaves the selection unchanged.
    switch (kind) {
    case zorOpenRecord::LegalByEvent:
    case zorOpenRecord::LegalById:
        FTabs->setCurrentIndex(TabLegal);
        FLegal->OpenRecord(kind, id);
        break;
    case zorOpenRecord::ServiceByEvent:
        FTabs->setCurrentIndex(TabService);
        FService->SelectServiceOfEvent(id);
        break;
    case zorOpenRecord::Installation: FTabs->setCurrentIndex(TabAssembly); break;
    case zorOpenRecord::Production: FTabs->setCurrentIndex(TabProduction); break;
    case zorOpenRecord::Files: FTabs->setCurrentIndex(TabFiles); break;
    default:
        FTabs->setCurrentIndex(TabEvents);
        SelectEvent(id);
        break;
    }
    UpdateStatusBar();
}

// --- Commands of the data tab

void TFormScale::EditClick()
{
    // Runs the detail dialog modally; this method reloads nothing itself after the dialog returns.
    TFormScaleDetail detail(FContext, FScaleId, this);
    detail.exec();
}

void TFormScale::PrintClick()
{
    // A missing template prints nothing and says nothing.
    if (TReport::TemplateFile(TScaleManager::ScaleReportTemplate, FContext.Scales->ReportFolder).isEmpty())
        return;
    TReport report;
    // A failed report preparation is reported as a lost connection.
    if (!FContext.Scales->PrepareScaleReport(FScaleId, report)) {
        ShowErrorMessage(strtxt_ConnectionLost);
        return;
    }
    TzorReportPreview::Preview(report, this);
}

void TFormScale::CustomerClick()
{
    // Both party commands do nothing for a scale that does not exist, since its ids come from a
    // blank TScale.
    if (FExists)
        zorCustomerWindows::OpenCustomerWindow(FScale->CustomerId);
}

void TFormScale::ProducerClick()
{
    if (FExists)
        zorCustomerWindows::OpenCustomerWindow(FScale->ProducerId);
}

void TFormScale::MapClick()
{
    // Without a network the map opens all the same: it draws on a plain
    // background and says so itself.
    if (FExists)
        zorMapWindows::ShowScaleOnMap(FScale->Id);
}

// --- Commands of the events tab

void TFormScale::EventAddClick()
{
    const TScale &s = *FScale;
    // The event editor reads its defaults from the managers' selections. The scale is published,
    // the current user becomes the chosen user and the customer and producer choices are cleared,
    // each manager only if the context has one. Id 0 asks for a new event.
    FContext.Scales->SetSelectedScale(s.Id, s.CustomerId, s.CityName, s.ProducerName, s.CustomerName, s.TypeName,
                                      s.ProducerId);
    if (FContext.Users)
        FContext.Users->SetChosenUser(FContext.User.Id, FContext.User.FirstName, FContext.User.LastName);
    if (FContext.Customers)
        FContext.Customers->SetSelectedCustomer(0, QString());
    if (FContext.Producers)
        FContext.Producers->SetSelectedCustomer(0, QString());
    zorEventWindows::EditEvent(zorEventEditMode::FromScale, 0);
}

void TFormScale::EventEditClick()
{
    // Ids of 0 or less mean nothing is selected. Only the selected scale is published here,
    // because the editor edits an existing event.
    const qint32 id = SelectedEventId();
    if (id <= 0)
        return;
    const TScale &s = *FScale;
    FContext.Scales->SetSelectedScale(s.Id, s.CustomerId, s.CityName, s.ProducerName, s.CustomerName, s.TypeName,
                                      s.ProducerId);
    zorEventWindows::EditEvent(zorEventEditMode::FromScale, id);
}

void TFormScale::EventShowClick()
{
    zorEventWindows::OpenEventWindow(SelectedEventId());
}

void TFormScale::EventPrintClick()
{
    const qint32 id = SelectedEventId();
    // Only an event present in the loaded list is printed, and the template is checked only after
    // it is found. With no selection, or a stale one, nothing happens.
    for (const TEventSimple &e : FScale->Events) {
        if (e.Id != id)
            continue;
        if (TReport::TemplateFile(TEventManager::EventReportTemplate, FContext.Events->ReportFolder).isEmpty())
            return;
        TReport report;
        if (!FContext.Events->PrepareEventReport(e, report)) {
            ShowErrorMessage(strtxt_ConnectionLost);
            return;
        }
        TzorReportPreview::Preview(report, this);
        return;
    }
}

void TFormScale::EventDeleteClick()
{
    const qint32 id = SelectedEventId();
    const TEventSimple *event = nullptr;
    for (const TEventSimple &e : FScale->Events) {
        if (e.Id == id)
            event = &e;
    }
    if (!event)
        return;
    // Deletion requires the user's rights over the event's author, then the user's confirmation,
    // then a successful delete on the manager; each failure stops with its own message or silently
    // on refusal.
    if (!zorRights::MayDeleteRecord(FContext.User.UserType, FContext.User.Id, event->AuthorId)) {
        ShowWarningMessage(strtxtEventDelete_003);
        return;
    }
    if (!AskConfirmation(zorFormat(strtxtEventDetail_019, event->TypeName)))
        return;
    if (!FContext.Events->DeleteEvent(id)) {
        ShowErrorMessage(strtxtEventDetail_020);
        return;
    }
    // This method does not change the events list itself; posting the deletion notice to the
    // receiver is its only follow-up.
    zorPostMessage(FContext.Receiver, WM_RECORD_DELETED, enEvent, id);
}
