/*
 * Shows one party, a customer, a producer or (with a chance manager) a sales chance, in a tabbed
 * window with data, addresses, contacts, events and scales. The constructor loads the party,
 * builds every action first and then the tabs, which find those actions and fill FLabels with
 * caption and value labels. Retranslate sets all texts through keys built from object names. The
 * Reload methods load one list from the module when the party exists, refill its button column or
 * tree and put the selection back on a kept or requested id. The Show methods copy the selected
 * item into the detail labels looked up by name.
 */
#include "frmCustomer.h"

#include "modChanceManager.h"
#include "modCustomer.h"
#include "modCustomerManager.h"
#include "modUserManager.h"
#include "zorButtonColumn.h"
#include "zorEventImages.h"
#include "zorIniManager.h"
#include "zorMapWindows.h"
#include "zorNotify.h"
#include "zorResources.h"
#include "zorRights.h"
#include "zorStyle.h"
#include "zorToolBar.h"

#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// The item data role of the events tree's date column, where FillEvents stores each event's id and
// the selection code reads it back.
constexpr int IdRole = Qt::UserRole;
// Minimum width of the caption column in the data grid and in every list tab's detail grid.
constexpr int CaptionWidth = 110;

// The actions of each tab, by object name, with their icons.
struct TActionDef {
    // Used both as the QAction's object name and as the base of its translation keys in
    // Retranslate.
    const char *Name;
    QStyle::StandardPixmap Icon;
};
// The order of these arrays fixes the order of FActions; the events tab also builds its toolbar
// from EventActions in this order.
const TActionDef DataActions[] = {{"AkcDataEdit", QStyle::SP_FileDialogDetailedView},
                                  {"AkcNewAuthor", QStyle::SP_DirHomeIcon}};
const TActionDef AddressActions[] = {{"AkcAddressAdd", QStyle::SP_FileIcon},
                                     {"AkcAddressEdit", QStyle::SP_FileDialogDetailedView},
                                     {"AkcAddressDel", QStyle::SP_TrashIcon},
                                     {"AkcAddressShowOnMap", QStyle::SP_DriveNetIcon}};
const TActionDef ContactActions[] = {{"AkcContractAdd", QStyle::SP_FileIcon},
                                     {"AkcContactEdit", QStyle::SP_FileDialogDetailedView},
                                     {"AkcContactDel", QStyle::SP_TrashIcon}};
const TActionDef EventActions[] = {{"AkcEventsAdd", QStyle::SP_FileIcon},
                                   {"AkcEventsEdit", QStyle::SP_FileDialogDetailedView},
                                   {"AkcEventsDel", QStyle::SP_TrashIcon},
                                   {"AkcEventShowWindow", QStyle::SP_FileDialogContentsView},
                                   {"AkcEventPrint", QStyle::SP_DialogSaveButton}};
const TActionDef ScaleActions[] = {{"AkcScaleAdd", QStyle::SP_FileIcon},
                                   {"AkcScaleEdit", QStyle::SP_FileDialogDetailedView},
                                   {"AkcScaleDel", QStyle::SP_TrashIcon},
                                   {"AkcScaleShowWindow", QStyle::SP_ComputerIcon}};

// DataChance and DataSource show only in a chance's window.
const char *const DataFields[] = {"DataName",  "DataNip",    "DataRegon",      "DataPhone",  "DataFax",   "DataWww",
                                  "DataEmail", "DataChance", "DataAuthorDate", "DataAuthor", "DataSource"};
// Each name becomes a value label and, with "Caption" appended, its caption label; ShowAddress,
// ShowContact and ShowScale fill them by these names.
const QStringList AddressFields = {"AddressStreet",  "AddressPost",    "AddressCity",        "AddressRegion",
                                   "AddressCountry", "AddressContact", "AddressContactPhone"};
const QStringList ContactFields = {"ContactName", "ContactPosition", "ContactPhone1", "ContactPhone2", "ContactEmail"};
const QStringList ScaleFields = {"ScaleType", "ScaleSerial", "ScaleSymbol", "ScaleStatus",
                                 "ScaleDate", "ScaleParty",  "ScaleAddress"};

// Creates the bold, word-wrapped, mouse-selectable label that shows a value; the caller adds it to
// FLabels so Label and SetValue can find it by name.
QLabel *ValueLabel(QWidget *parent, const QString &name)
{
    auto *value = new QLabel(parent);
    value->setObjectName(name);
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    value->setWordWrap(true);
    QFont bold = value->font();
    bold.setBold(true);
    value->setFont(bold);
    return value;
}
} // namespace

// A party window is the chance constructor with no chance manager, so it loads a plain TCustomer.
TFormCustomer::TFormCustomer(const TScaleWindowContext &context, qint32 partyId, QWidget *parent)
    : TFormCustomer(context, nullptr, partyId, parent)
{}

TFormCustomer::TFormCustomer(const TScaleWindowContext &context, TChanceManager *chances, qint32 partyId,
                             QWidget *parent)
    : QWidget(parent), FContext(context), FChances(chances)
{
    // The object name tells the two kinds of window apart.
    setObjectName(QLatin1String(chances ? TFormChance::WindowName : WindowName));
    // The window deletes itself when closed.
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(600, 460);
    // A chance manager selects a TChanceCustomer, which also reads the chance module; without one
    // a TCustomer reads only the customers' module.
    if (chances)
        FCustomer = std::make_unique<TChanceCustomer>(partyId, FContext.Customers->Module(), chances->Module());
    else
        FCustomer = std::make_unique<TCustomer>(partyId, FContext.Customers->Module());
    // A non-positive id, or a failed load, leaves FExists false: the Reload methods then skip
    // loading and show only what the object already holds, and ApplyRights is not run.
    FExists = partyId > 0 && FCustomer->Load();

    // Must come before the tabs, because the tab builders look actions up by name and Action
    // returns null for one not yet made.
    BuildActions();
    FTabs = new QTabWidget(this);
    FTabs->setObjectName(QStringLiteral("Tabs"));
    // The order of these tabs fixes the indexes that Retranslate's TabIds and the Tab constants
    // address.
    FTabs->addTab(BuildDataTab(), QString());
    // Addresses get no note, so their detail pane ends in a stretch; contacts and scales pass a
    // pointer that BuildListTab fills with a note editor.
    FTabs->addTab(BuildListTab(FAddresses, FAddressDetails, AddressFields, "ToolBarAddresses",
                               {Action("AkcAddressAdd"), Action("AkcAddressEdit"), Action("AkcAddressDel"),
                                Action("AkcAddressShowOnMap")}),
                  QString());
    FTabs->addTab(BuildListTab(FContacts, FContactDetails, ContactFields, "ToolBarContacts",
                               {Action("AkcContractAdd"), Action("AkcContactEdit"), Action("AkcContactDel")},
                               &FContactNote),
                  QString());
    FTabs->addTab(BuildEventsTab(), QString());
    FTabs->addTab(BuildListTab(FScales, FScaleDetails, ScaleFields, "ToolBarScales",
                               {Action("AkcScaleAdd"), Action("AkcScaleEdit"), Action("AkcScaleDel"),
                                Action("AkcScaleShowWindow")},
                               &FScaleNote),
                  QString());
    // The button columns report a selected index, which the Show methods check against the list
    // size, so a negative index just hides the details.
    connect(FAddresses, &TButtonColumn::SelectionChanged, this, &TFormCustomer::ShowAddress);
    connect(FContacts, &TButtonColumn::SelectionChanged, this, &TFormCustomer::ShowContact);
    connect(FScales, &TButtonColumn::SelectionChanged, this, &TFormCustomer::ShowScale);
    // A double click opens the event the same way as the show-window action.
    connect(FEvents, &QTreeWidget::itemDoubleClicked, this, [this] { EventShowClick(); });
    // Event actions depend on whether an event is current, so they are refreshed on every change.
    connect(FEvents, &QTreeWidget::currentItemChanged, this, [this] { UpdateActions(); });

    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(FTabs, 1);
    // A chance has no scales; a party shows no chance or source.
    FTabs->setTabVisible(TabScales, !IsChance());
    // The value label and its caption are both hidden for a party, leaving no empty row.
    for (const char *field : {"DataChance", "DataSource"}) {
        Label(QLatin1String(field))->setVisible(IsChance());
        Label(QLatin1String(field) + QStringLiteral("Caption"))->setVisible(IsChance());
    }

    // Rights are applied only to a loaded party, since they depend on its visibility to the user.
    if (FExists)
        ApplyRights();
    // Bar style comes from the settings of the manager that matches the party type, when there is
    // one.
    if (TIniManager *ini = Manager() ? Manager()->Settings : nullptr)
        zorStyle::ApplyBarStyle(this, ini->GetBarStyle());
    // Runs after all labels exist, because it sets every caption by name and then fills the data
    // through ShowData.
    Retranslate();
    // Passing -1 rather than Keep asks each list for id -1 instead of the one selected before.
    ReloadAddresses(-1);
    ReloadContacts(-1);
    ReloadEvents(-1);
    ReloadScales(-1);
    // Whatever the initial loads left in FReloads is dropped, so the first TakeReloads sees only
    // later reloads.
    FReloads.clear();
    // The data tab is shown first.
    FTabs->setCurrentIndex(TabData);
}

TFormCustomer::~TFormCustomer() = default;

TFormChance::TFormChance(const TScaleWindowContext &context, TChanceManager *chances, qint32 chanceId, QWidget *parent)
    : TFormCustomer(context, chances, chanceId, parent)
{}

qint32 TFormCustomer::PartyId() const
{
    return FCustomer->Id;
}

TCustomerManager *TFormCustomer::Manager() const
{
    // A producer belongs to the producers' manager; every other party type goes to the customers'
    // manager.
    return FCustomer->PartyType == zorPartyType::Producer ? FContext.Producers : FContext.Customers;
}

QString TFormCustomer::ListCaption() const
{
    // The format strings differ for a chance, a producer and a customer; each takes the party's
    // name.
    if (IsChance())
        return zorFormat(strtxtCustChanses_012, FCustomer->Name);
    return zorFormat(FCustomer->PartyType == zorPartyType::Producer ? strtxtCustomerDetail_005
                                                                    : strtxtCustomerDetail_004,
                     FCustomer->Name);
}

void TFormCustomer::BuildActions()
{
    // Each action gets its standard icon and object name and is owned by the window; its text is
    // set later by Retranslate.
    auto make = [this](const TActionDef &d) {
        auto *a = new QAction(style()->standardIcon(d.Icon), QString(), this);
        a->setObjectName(QLatin1String(d.Name));
        FActions << a;
    };
    for (const TActionDef &d : DataActions)
        make(d);
    for (const TActionDef &d : AddressActions)
        make(d);
    for (const TActionDef &d : ContactActions)
        make(d);
    for (const TActionDef &d : EventActions)
        make(d);
    for (const TActionDef &d : ScaleActions)
        make(d);
    // Maps each action name to its click slot; the connect loop finds each action by name in
    // FActions.
    const std::pair<const char *, void (TFormCustomer::*)()> handlers[] = {
        {"AkcDataEdit", &TFormCustomer::DataEditClick},         {"AkcNewAuthor", &TFormCustomer::NewAuthorClick},
        {"AkcAddressAdd", &TFormCustomer::AddressAddClick},     {"AkcAddressEdit", &TFormCustomer::AddressEditClick},
        {"AkcAddressDel", &TFormCustomer::AddressDelClick},     {"AkcContractAdd", &TFormCustomer::ContactAddClick},
        {"AkcContactEdit", &TFormCustomer::ContactEditClick},   {"AkcContactDel", &TFormCustomer::ContactDelClick},
        {"AkcEventsAdd", &TFormCustomer::EventAddClick},        {"AkcEventsEdit", &TFormCustomer::EventEditClick},
        {"AkcEventsDel", &TFormCustomer::EventDelClick},        {"AkcEventShowWindow", &TFormCustomer::EventShowClick},
        {"AkcEventPrint", &TFormCustomer::EventPrintClick},     {"AkcScaleAdd", &TFormCustomer::ScaleAddClick},
        {"AkcScaleEdit", &TFormCustomer::ScaleEditClick},       {"AkcScaleDel", &TFormCustomer::ScaleDelClick},
        {"AkcScaleShowWindow", &TFormCustomer::ScaleShowClick},
    };
    for (const auto &[name, handler] : handlers)
        connect(Action(name), &QAction::triggered, this, handler);
    // The selected address on the map, through the main window's opener.
    connect(Action("AkcAddressShowOnMap"), &QAction::triggered, this, [this] {
        const int index = SelectedAddress();
        if (index >= 0 && Action("AkcAddressShowOnMap")->isEnabled())
            zorMapWindows::ShowAddressOnMap(FCustomer->Id, FCustomer->Addresses[index].Id);
    });
}

// Linear search of FActions by object name; returns null when no action has that name.
QAction *TFormCustomer::Action(const char *name) const
{
    for (QAction *a : FActions) {
        if (a->objectName() == QLatin1String(name))
            return a;
    }
    return nullptr;
}

// Linear search of FLabels by object name, covering value labels and captions alike; null when
// absent.
QLabel *TFormCustomer::Label(const QString &name) const
{
    for (QLabel *l : FLabels) {
        if (l->objectName() == name)
            return l;
    }
    return nullptr;
}

// Names with no label are ignored, so callers may set values whose labels are not built.
void TFormCustomer::SetValue(const QString &name, const QString &value)
{
    if (QLabel *l = Label(name))
        l->setText(value);
}

QWidget *TFormCustomer::BuildDataTab()
{
    auto *page = new QWidget(this);
    page->setObjectName(QStringLiteral("TabData"));
    // The data tab's toolbar holds the edit and new-author actions.
    FDataBar = zorMakeToolBar(page, QStringLiteral("ToolBarData"));
    FDataBar->addAction(Action("AkcDataEdit"));
    FDataBar->addAction(Action("AkcNewAuthor"));
    auto *title = ValueLabel(page, QStringLiteral("DataTitle"));
    QFont tf = title->font();
    // The title is drawn at 1.2 times the font's point size, on top of the bold from ValueLabel.
    tf.setPointSizeF(tf.pointSizeF() * 1.2);
    title->setFont(tf);
    FLabels << title;

    auto *grid = new QGridLayout;
    grid->setColumnMinimumWidth(0, CaptionWidth);
    grid->setColumnStretch(1, 1);
    grid->setVerticalSpacing(5);
    int row = 0;
    // Each field gets a caption in column 0 and a value in column 1, one row per field, in
    // DataFields order.
    for (const char *field : DataFields) {
        auto *caption = new QLabel(page);
        caption->setObjectName(QLatin1String(field) + QStringLiteral("Caption"));
        QLabel *value = ValueLabel(page, QLatin1String(field));
        grid->addWidget(caption, row, 0);
        grid->addWidget(value, row++, 1);
        FLabels << caption << value;
    }
    // The note caption goes into FLabels so Retranslate gives it text; the note editor below it
    // takes the remaining height.
    auto *noteCaption = new QLabel(page);
    noteCaption->setObjectName(QStringLiteral("DataNoteCaption"));
    FLabels << noteCaption;
    FNote = new QPlainTextEdit(page);
    FNote->setObjectName(QStringLiteral("DataNote"));
    FNote->setReadOnly(true);

    auto *body = new QVBoxLayout;
    body->setContentsMargins(8, 8, 8, 8);
    body->addWidget(title);
    body->addSpacing(6);
    body->addLayout(grid);
    body->addWidget(noteCaption);
    body->addWidget(FNote, 1);
    auto *l = new QVBoxLayout(page);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    l->addWidget(FDataBar);
    l->addLayout(body, 1);
    return page;
}

// Builds a list tab: toolbar, a button column on the left and a detail pane on the right, storing
// the column and the pane in the caller's members through the references.
QWidget *TFormCustomer::BuildListTab(TButtonColumn *&column, QWidget *&details, const QStringList &fields,
                                     const char *toolbarName, const QList<QAction *> &actions, QPlainTextEdit **note)
{
    auto *page = new QWidget(this);
    QToolBar *bar = zorMakeToolBar(page, QLatin1String(toolbarName));
    for (QAction *a : actions)
        bar->addAction(a);
    column = new TButtonColumn(page);
    // mid(7) cuts the seven letters of "ToolBar", so "ToolBarAddresses" names the column
    // "AddressesButtons".
    column->setObjectName(QLatin1String(toolbarName).mid(7) + QStringLiteral("Buttons"));
    column->setMinimumWidth(200);
    column->setMaximumWidth(320);

    details = new QWidget(page);
    // With the same cut, the pane of "ToolBarContacts" is named "ContactsDetails".
    details->setObjectName(QLatin1String(toolbarName).mid(7) + QStringLiteral("Details"));
    auto *grid = new QGridLayout;
    grid->setColumnMinimumWidth(0, CaptionWidth);
    grid->setColumnStretch(1, 1);
    grid->setVerticalSpacing(5);
    int row = 0;
    for (const QString &field : fields) {
        auto *caption = new QLabel(details);
        caption->setObjectName(field + QStringLiteral("Caption"));
        QLabel *value = ValueLabel(details, field);
        // Captions align to the top so they stay beside the first line of a wrapped value.
        grid->addWidget(caption, row, 0, Qt::AlignTop);
        grid->addWidget(value, row++, 1);
        FLabels << caption << value;
    }
    auto *d = new QVBoxLayout(details);
    d->setContentsMargins(8, 4, 4, 4);
    d->addLayout(grid);
    if (note) {
        // A note under the details takes the room left.
        *note = new QPlainTextEdit(details);
        (*note)->setObjectName(details->objectName().chopped(7) + QStringLiteral("Note"));
        (*note)->setReadOnly(true);
        // chopped(7) drops "Details", so "ContactsDetails" gives a note named "ContactsNote".
        d->addWidget(*note, 1);
    } else {
        d->addStretch(1);
    }

    auto *split = new QHBoxLayout;
    split->setContentsMargins(4, 4, 4, 4);
    split->addWidget(column);
    split->addWidget(details, 1);
    auto *l = new QVBoxLayout(page);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    l->addWidget(bar);
    l->addLayout(split, 1);
    // The details stay hidden until a Show method gets a valid index.
    details->hide();
    return page;
}

QWidget *TFormCustomer::BuildEventsTab()
{
    auto *page = new QWidget(this);
    QToolBar *bar = zorMakeToolBar(page, QStringLiteral("ToolBarEvents"));
    // The events toolbar takes its actions in the order of EventActions.
    for (const TActionDef &d : EventActions)
        bar->addAction(Action(d.Name));
    FEvents = new QTreeWidget(page);
    FEvents->setObjectName(QStringLiteral("ListEvents"));
    // Single selection matches the event actions, which work on the one current event.
    FEvents->setColumnCount(EventColumnCount);
    FEvents->setRootIsDecorated(false);
    FEvents->setUniformRowHeights(true);
    FEvents->setAllColumnsShowFocus(true);
    FEvents->setSelectionMode(QAbstractItemView::SingleSelection);
    FEvents->setColumnWidth(ColDate, 140);
    FEvents->setColumnWidth(ColType, 130);
    FEvents->setColumnWidth(ColStatus, 120);
    FEvents->setColumnWidth(ColDescription, 260);
    FEvents->header()->setStretchLastSection(true);
    auto *l = new QVBoxLayout(page);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    l->addWidget(bar);
    l->addWidget(FEvents, 1);
    return page;
}

void TFormCustomer::Retranslate()
{
    // Indexed by tab position, in the order the constructor adds the tabs.
    static const char *const TabIds[] = {"TFormCustomer.TabData", "TFormCustomer.TabAddresses",
                                         "TFormCustomer.TabContacts", "TFormCustomer.TabEvents",
                                         "TFormCustomer.TabScales"};
    for (int t = 0; t < TabCount; ++t)
        FTabs->setTabText(t, zorTr(TabIds[t]));
    for (QAction *a : FActions) {
        // Keys are "TFormCustomer." plus the action name, for example "TFormCustomer.AkcDataEdit"
        // for the text and "TFormCustomer.AkcDataEdit.Hint" for the tool tip.
        const QByteArray id = "TFormCustomer." + a->objectName().toLatin1();
        a->setText(zorTr(id.constData()));
        a->setToolTip(zorTr((id + ".Hint").constData()));
    }
    // Only captions are translated; value labels keep their data.
    for (QLabel *l : FLabels) {
        if (l->objectName().endsWith(QLatin1String("Caption")))
            l->setText(zorTr(("TFormCustomer." + l->objectName().toLatin1()).constData()));
    }
    FEvents->setHeaderLabels({zorTr("TFormCustomer.ColumnDate"), zorTr("TFormCustomer.ColumnType"),
                              zorTr("TFormCustomer.ColumnStatus"), zorTr("TFormCustomer.ColumnDescription"),
                              zorTr("TFormCustomer.ColumnFile")});
    // The window title, the data title and the chance values hold translated formats, so they are
    // rebuilt here.
    ShowData();
    // ShowScale overrides the party caption set above with the producer or customer wording.
    ShowScale(SelectedScale());
}

void TFormCustomer::ApplyRights()
{
    const TUser &me = FContext.User;
    // Only those who may hand parties over change the owner.
    const bool mayChangeOwner = me.UserType != utUser && me.UserType != utLimitedAccess;
    Action("AkcNewAuthor")->setEnabled(mayChangeOwner);
    Action("AkcNewAuthor")->setVisible(mayChangeOwner);
    // A limited-access user sees the party only partly when it is not visible to him.
    FRestricted = me.UserType == utLimitedAccess && !FCustomer->IsVisibleToUser(me.Id);
    if (!FRestricted)
        return;
    // A restricted view disables every action and hides the events, contacts and addresses tabs;
    // the data tab stays.
    for (QAction *a : FActions)
        a->setEnabled(false);
    for (const TTab hidden : {TabEvents, TabContacts, TabAddresses})
        FTabs->setTabVisible(hidden, false);
}

// --- Showing

void TFormCustomer::ShowData()
{
    const TCustomer &c = *FCustomer;
    setWindowTitle(ListCaption());
    const bool producer = c.PartyType == zorPartyType::Producer;
    // A producer's title takes only the name; other parties add the customer type name.
    SetValue(QStringLiteral("DataTitle"), producer ? zorFormat(strtxtCustomerDetail_009, c.Name)
                                                   : zorFormat(strtxtCustomerDetail_007, c.Name, c.CustTypeName));
    SetValue(QStringLiteral("DataName"), c.Name);
    SetValue(QStringLiteral("DataNip"), c.Nip);
    SetValue(QStringLiteral("DataRegon"), c.Regon);
    SetValue(QStringLiteral("DataPhone"), c.Phone);
    SetValue(QStringLiteral("DataFax"), c.Fax);
    SetValue(QStringLiteral("DataWww"), c.Www);
    SetValue(QStringLiteral("DataEmail"), c.Email);
    SetValue(QStringLiteral("DataAuthor"), c.AuthorText());
    SetValue(QStringLiteral("DataAuthorDate"), c.AuthorDateText());
    if (IsChance()) {
        const auto &chance = static_cast<const TChanceCustomer &>(c);
        // The chance percent shows as, for example, "40 %".
        SetValue(QStringLiteral("DataChance"), QStringLiteral("%1 %").arg(chance.ChancePercent));
        SetValue(QStringLiteral("DataSource"), chance.SourceName);
        // For a chance the author date text is replaced by the date and time, or "---" when the
        // date is invalid.
        SetValue(QStringLiteral("DataAuthorDate"), c.AuthorDate.isValid()
                                                       ? c.AuthorDate.toString(QStringLiteral("yyyy-MM-dd hh:mm"))
                                                       : QStringLiteral("---"));
    }
    FNote->setPlainText(c.Note);
}

void TFormCustomer::ShowAddress(int index)
{
    // Any index outside the address list, such as -1 for no selection, hides the detail pane and
    // leaves the labels as they were.
    const bool shown = index >= 0 && index < FCustomer->Addresses.size();
    FAddressDetails->setVisible(shown);
    if (shown) {
        const TAddressCust &a = FCustomer->Addresses[index];
        SetValue(QStringLiteral("AddressStreet"), a.Street);
        SetValue(QStringLiteral("AddressPost"), a.Post);
        SetValue(QStringLiteral("AddressCity"), a.CityName);
        SetValue(QStringLiteral("AddressRegion"), a.RegionName);
        SetValue(QStringLiteral("AddressCountry"), a.CountryName);
        // The contact name is shown only when the address links to a contact, that is when its id
        // is positive.
        SetValue(QStringLiteral("AddressContact"), a.ContactId > 0 ? a.ContactName() : QString());
        SetValue(QStringLiteral("AddressContactPhone"), a.ContactPhone1);
    }
    UpdateActions();
}

void TFormCustomer::ShowContact(int index)
{
    // Any index outside the contact list hides the details; the note is then left as it was.
    const bool shown = index >= 0 && index < FCustomer->Contacts.size();
    FContactDetails->setVisible(shown);
    if (shown) {
        const TContactCust &c = FCustomer->Contacts[index];
        SetValue(QStringLiteral("ContactName"), c.DisplayName());
        SetValue(QStringLiteral("ContactPosition"), c.PositionName);
        SetValue(QStringLiteral("ContactPhone1"), c.Phone1);
        SetValue(QStringLiteral("ContactPhone2"), c.Phone2);
        SetValue(QStringLiteral("ContactEmail"), c.Email);
        FContactNote->setPlainText(c.Note);
    }
    UpdateActions();
}

void TFormCustomer::ShowScale(int index)
{
    // The caption below is updated even when no scale is shown, so it matches the party type.
    const bool shown = index >= 0 && index < FCustomer->Scales.size();
    FScaleDetails->setVisible(shown);
    // A customer's scales name their producer, a producer's their customer.
    const bool producer = FCustomer->PartyType == zorPartyType::Producer;
    if (QLabel *caption = Label(QStringLiteral("ScalePartyCaption")))
        caption->setText(producer ? zorTr("TFormCustomer.ScaleCustomerCaption")
                                  : zorTr("TFormCustomer.ScalePartyCaption"));
    if (shown) {
        const TScaleSimple &s = FCustomer->Scales[index];
        SetValue(QStringLiteral("ScaleType"), s.DisplayName());
        SetValue(QStringLiteral("ScaleSerial"), s.SerialNumber);
        SetValue(QStringLiteral("ScaleSymbol"), s.TypeApprovalMark);
        SetValue(QStringLiteral("ScaleStatus"), s.StatusName);
        SetValue(QStringLiteral("ScaleDate"),
                 s.CompletionDate.isValid() ? s.CompletionDate.toString(QStringLiteral("yyyy-MM-dd")) : QString());
        SetValue(QStringLiteral("ScaleParty"), producer ? s.CustomerName : s.ProducerName);
        // Empty parts are dropped before joining: city "A", an empty street and post office "B"
        // give "A, B".
        QStringList place{s.CityName, s.Street, s.PostOffice};
        place.removeAll(QString());
        SetValue(QStringLiteral("ScaleAddress"), place.join(QStringLiteral(", ")));
        FScaleNote->setPlainText(s.Note);
    }
    UpdateActions();
}

// Rebuilds the events tree from FCustomer->Events; clearing it also drops the current item, so
// callers must save the selection first.
void TFormCustomer::FillEvents()
{
    FEvents->clear();
    QList<QTreeWidgetItem *> items;
    items.reserve(FCustomer->Events.size());
    for (const TEventSimple &e : std::as_const(FCustomer->Events)) {
        auto *item = new QTreeWidgetItem;
        item->setData(ColDate, IdRole, e.Id);
        item->setText(ColDate, e.EventDate.toString(QStringLiteral("yyyy-MM-dd hh:mm")));
        item->setIcon(ColDate, zorEventImages::Icon(e.IconIndex));
        item->setText(ColType, e.TypeName);
        item->setText(ColStatus, e.StatusName);
        // The text is copied, so the replaced line breaks affect only the one-line column and the
        // tool tip keeps the full description.
        QString line = e.Description;
        item->setText(ColDescription, line.replace(u'\n', u' ').replace(u'\r', u' '));
        item->setToolTip(ColDescription, e.Description);
        // A "+" in the file column marks an event with files.
        item->setText(ColFile, e.HasFiles ? QStringLiteral("+") : QString());
        items << item;
    }
    FEvents->addTopLevelItems(items);
}

// --- Reloading

void TFormCustomer::ReloadAddresses(qint32 key)
{
    // The id is taken before loading, because loading replaces the list and the selected index
    // could then point at another address.
    const qint32 keep = SelectedAddress() >= 0 ? FCustomer->Addresses[SelectedAddress()].Id : -1;
    if (FExists) {
        // Loading runs only for a party that exists; otherwise the column is rebuilt from the
        // addresses already held.
        Log("Addresses");
        FCustomer->LoadAddresses();
    }
    QList<TButtonColumn::TItem> items;
    for (const TAddressCust &a : std::as_const(FCustomer->Addresses))
        items.append({a.Id, a.AddressTypeName});
    FAddresses->SetItems(items);
    // Keep selects the address selected before the reload; any other key is passed as the id to
    // select.
    FAddresses->SelectId(key == Keep ? keep : key);
}

void TFormCustomer::ReloadContacts(qint32 key)
{
    const qint32 keep = SelectedContact() >= 0 ? FCustomer->Contacts[SelectedContact()].Id : -1;
    if (FExists) {
        Log("Contacts");
        FCustomer->LoadContacts();
    }
    QList<TButtonColumn::TItem> items;
    for (const TContactCust &c : std::as_const(FCustomer->Contacts))
        items.append({c.Id, c.DisplayName()});
    FContacts->SetItems(items);
    FContacts->SelectId(key == Keep ? keep : key);
}

void TFormCustomer::ReloadEvents(qint32 key)
{
    // The id must be read before FillEvents clears the tree.
    const qint32 keep = SelectedEventId();
    if (FExists) {
        Log("Events");
        FCustomer->LoadEvents();
    }
    FillEvents();
    const qint32 wanted = key == Keep ? keep : key;
    // A wanted id of zero or less selects nothing; otherwise the loop stops at the first item with
    // that id and scrolls to it.
    for (int i = 0; i < FEvents->topLevelItemCount() && wanted > 0; ++i) {
        QTreeWidgetItem *item = FEvents->topLevelItem(i);
        if (item->data(ColDate, IdRole).toInt() == wanted) {
            FEvents->setCurrentItem(item);
            FEvents->scrollToItem(item);
            break;
        }
    }
    // Runs even when no event matched, so the actions follow the empty selection.
    UpdateActions();
}

void TFormCustomer::ReloadScales(qint32 key)
{
    const qint32 keep = SelectedScale() >= 0 ? FCustomer->Scales[SelectedScale()].Id : -1;
    // A chance has no scales, so they are loaded only for an existing non-chance party.
    if (FExists && !IsChance()) {
        Log("Scales");
        FCustomer->LoadScales();
    }
    QList<TButtonColumn::TItem> items;
    items.reserve(FCustomer->Scales.size());
    for (const TScaleSimple &s : std::as_const(FCustomer->Scales))
        items.append({s.Id, QStringLiteral("%1 - %2").arg(s.DisplayName(), s.CityName)});
    FScales->SetItems(items);
    FScales->SelectId(key == Keep ? keep : key);
}

void TFormCustomer::ReloadAll()
{
    Log("Load");
    // When the reload fails nothing on screen is changed.
    if (!FCustomer->Load())
        return;
    ShowData();
    ReloadAddresses(-1);
    // Lets queued events run between the address load and the remaining loads.
    QCoreApplication::processEvents();
    ReloadContacts(-1);
    ReloadEvents(-1);
    ReloadScales(-1);
}

QStringList TFormCustomer::TakeReloads()
{
    // Returns the collected names and leaves FReloads empty, so each entry is returned once.
    return std::exchange(FReloads, {});
}

int TFormCustomer::SelectedAddress() const
{
    // Returns -1 when the column is not built, the same as no selection.
    return FAddresses ? FAddresses->SelectedIndex() : -1;
}

int TFormCustomer::SelectedContact() const
{
    return FContacts ? FContacts->SelectedIndex() : -1;
}

int TFormCustomer::SelectedScale() const
{
    return FScales ? FScales->SelectedIndex() : -1;
}

qint32 TFormCustomer::SelectedEventId() const
{
    // Zero means no current event, or no tree yet.
    const QTreeWidgetItem *item = FEvents ? FEvents->currentItem() : nullptr;
    return item ? item->data(ColDate, IdRole).toInt() : 0;
}

void TFormCustomer::changeEvent(QEvent *e)
{
    // A language change retranslates every text before the base class handles the event.
    if (e->type() == QEvent::LanguageChange)
        Retranslate();
    QWidget::changeEvent(e);
}

void TFormCustomer::CloseWindow()
{
    // Inside an MDI area the sub window is closed, so the frame goes with its content; otherwise
    // the widget closes itself.
    if (parentWidget() && parentWidget()->inherits("QMdiSubWindow"))
        parentWidget()->close();
    else
        close();
}
