/*
 * A window for searching customers, producers, scales, events, legalisations, order numbers and
 * files. The kind combo switches a stack of criteria pages. RunSearch reads the current page into
 * a criteria struct and hands it to TSearchManager, whose result model feeds the grid through the
 * manager's filter model. A reset of the result rebuilds the per-column filter row and the column
 * widths. The toolbar opens the current record through installed openers, prints and saves. Record
 * notifications close the result and reload the affected criterion lists. A static QPointer tracks
 * the window for Instance.
 */
#include "frmSearchGlobal.h"

#include "frmAppMessages.h"
#include "frmProgress.h"
#include "frmSearchGlobalPrint.h"
#include "modSearchExport.h"
#include "zorClock.h"
#include "zorConstants.h"
#include "zorEventWindows.h"
#include "zorNotify.h"
#include "zorReport.h"
#include "zorReportPreview.h"
#include "zorResources.h"
#include "zorScaleWindowContext.h"
#include "zorToolBar.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The window the latest constructor registered. QPointer turns null when that window is destroyed,
// and the destructor also clears it.
QPointer<TFormSearchGlobal> &OpenWindow()
{
    static QPointer<TFormSearchGlobal> window;
    return window;
}

// Installed from outside; while it is empty, customer and producer rows cannot be opened and Open
// stays disabled for them.
TFormSearchGlobal::TPartyOpener &PartyOpener()
{
    static TFormSearchGlobal::TPartyOpener opener;
    return opener;
}

// Needed only for rows whose party type is a chance; while it is empty, those rows cannot be
// opened.
TFormSearchGlobal::TChanceOpener &ChanceOpener()
{
    static TFormSearchGlobal::TChanceOpener opener;
    return opener;
}

// The limits of the criteria edits.
constexpr int PartyTextLimit = 20;
// Maximum lengths for the scale edits; the party edits share PartyTextLimit.
constexpr int ScaleTextLimit = 100;
constexpr int OrderTextLimit = 100;
constexpr int FileNameLimit = 150;
constexpr int FileDescriptionLimit = 255;
// Upper bound of both capacity spin boxes, whose range starts at 0.
constexpr int CapacityMaximum = 32000;

} // namespace

// When set, supplies the file name in place of the save dialog; an empty answer saves nothing.
std::function<QString()> TFormSearchGlobal::SaveFileAnswer;
// When set, receives the prepared report in place of the preview window.
std::function<void(const TReport &)> TFormSearchGlobal::PreviewHook;

TFormSearchGlobal *TFormSearchGlobal::Instance()
{
    return OpenWindow();
}

void TFormSearchGlobal::SetPartyOpener(TPartyOpener opener)
{
    PartyOpener() = std::move(opener);
}

void TFormSearchGlobal::SetChanceOpener(TChanceOpener opener)
{
    ChanceOpener() = std::move(opener);
}

// The manager is built on the context's connection, which must not be null because it is
// dereferenced here.
TFormSearchGlobal::TFormSearchGlobal(const TSearchWindowContext &context, QWidget *parent)
    : QWidget(parent), FContext(context), FManager(std::make_unique<TSearchManager>(*context.Connection)),
      FSearchKind(zorSearchKind::None)
{
    // The newest window becomes the one Instance returns.
    OpenWindow() = this;
    setObjectName(QString::fromLatin1(WindowName));
    setMinimumSize(760, 520);
    resize(980, 640);

    FTitle = new QLabel(this);
    QFont tf = FTitle->font();
    tf.setBold(true);
    tf.setPointSizeF(tf.pointSizeF() * 1.25);
    FTitle->setFont(tf);

    FBar = zorMakeToolBar(this, QStringLiteral("BarSearch"));
    FActSearch = zorAddToolAction(FBar, "actSearch", QStyle::SP_FileDialogContentsView);
    FActOpen = zorAddToolAction(FBar, "actOpen", QStyle::SP_DialogOpenButton);
    FActPrint = zorAddToolAction(FBar, "actPrint", QStyle::SP_FileDialogDetailedView);
    FActSave = zorAddToolAction(FBar, "actSave", QStyle::SP_DialogSaveButton);
    connect(FActSearch, &QAction::triggered, this, &TFormSearchGlobal::RunSearch);
    connect(FActOpen, &QAction::triggered, this, &TFormSearchGlobal::OpenCurrent);
    connect(FActPrint, &QAction::triggered, this, &TFormSearchGlobal::PrintResult);
    connect(FActSave, &QAction::triggered, this, &TFormSearchGlobal::SaveResult);

    FKindLabel = new QLabel(this);
    FKind = new QComboBox(this);
    FKind->setObjectName(QStringLiteral("cbxKind"));
    // Items carry their kind index as data, and Retranslate sets their texts. The pages added
    // below must follow the zorSearchKind order, because the combo index selects the page and
    // RunSearch uses the page index as the kind.
    for (int k = 0; k < zorSearchKind::Count; ++k)
        FKind->addItem(QString(), k);
    FKindLabel->setBuddy(FKind);
    // WatchInput installs this window's event filter, so Enter in the control runs the search.
    WatchInput(FKind);

    FPages = new QStackedWidget(this);
    FPages->addWidget(BuildCustomersPage());
    FPages->addWidget(BuildProducersPage());
    FPages->addWidget(BuildScalesPage());
    FPages->addWidget(BuildEventsPage());
    FPages->addWidget(BuildLegalPage());
    FPages->addWidget(BuildOrdersPage());
    FPages->addWidget(BuildFilesPage());
    connect(FKind, &QComboBox::currentIndexChanged, FPages, &QStackedWidget::setCurrentIndex);

    FGrid = new QTableView(this);
    FGrid->setObjectName(QStringLiteral("GridResult"));
    // The grid shows the filter model, not the raw result, so row numbers from the grid must go
    // through SourceRow.
    FGrid->setModel(FManager->View());
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    FGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    FGrid->setWordWrap(false);
    FGrid->setSortingEnabled(true);
    FGrid->verticalHeader()->hide();
    FGrid->verticalHeader()->setDefaultSectionSize(FGrid->fontMetrics().height() + 6);
    FGrid->horizontalHeader()->setSortIndicatorShown(true);
    FGrid->horizontalHeader()->setHighlightSections(false);
    FGrid->horizontalHeader()->setSectionsMovable(false);
    connect(FGrid, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) {
        if (index.isValid())
            OpenCurrent();
    });
    // The viewport's resize events reach eventFilter, which calls ApplyColumns.
    FGrid->viewport()->installEventFilter(this); // the columns follow the grid's width
    FFilterRow = new TSearchFilterRow(FGrid, FManager->View(), this);
    // The no-data label is a child of the viewport and lets mouse events through, so clicks still
    // reach the grid underneath.
    FNoData = new QLabel(FGrid->viewport());
    FNoData->setObjectName(QStringLiteral("lblNoData"));
    FNoData->setAlignment(Qt::AlignCenter);
    FNoData->setAttribute(Qt::WA_TransparentForMouseEvents);

    TSearchFilterModel *view = FManager->View();
    connect(view, &QAbstractItemModel::modelReset, this, [this] { UpdateActions(); });
    connect(view, &QAbstractItemModel::layoutChanged, this, [this] { UpdateActions(); });
    connect(view, &QAbstractItemModel::rowsInserted, this, [this] { UpdateActions(); });
    connect(view, &QAbstractItemModel::rowsRemoved, this, [this] { UpdateActions(); });
    // Only a reset of the result model rebuilds the filter row and columns; changes in the filter
    // model only refresh the actions.
    connect(FManager->Result(), &QAbstractItemModel::modelReset, this, [this] { ResultChanged(); });
    connect(FGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { UpdateActions(); });

    auto *criteria = new QGroupBox(this);
    auto *cl = new QVBoxLayout(criteria);
    auto *kindRow = new QHBoxLayout;
    kindRow->addWidget(FKindLabel);
    kindRow->addWidget(FKind, 1);
    cl->addLayout(kindRow);
    cl->addWidget(FPages);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(FTitle);
    layout->addWidget(FBar);
    layout->addWidget(criteria);
    layout->addWidget(FFilterRow);
    layout->addWidget(FGrid, 1);

    // Texts are set before the first page is chosen. ResultChanged then builds the filter row and
    // the no-data state for the still empty result.
    Retranslate();
    FKind->setCurrentIndex(zorSearchKind::Customers);
    ResultChanged();
}

TFormSearchGlobal::~TFormSearchGlobal()
{
    // Cleared only if a newer window has not taken the slot.
    if (OpenWindow() == this)
        OpenWindow() = nullptr;
    // Members such as FManager, and with it the grid's model, are destroyed before QWidget deletes
    // the child grid. Detaching the model and the filter here keeps the grid from touching them
    // afterwards.
    FGrid->viewport()->removeEventFilter(this);
    FGrid->setModel(nullptr);
}

// --- Building the criteria pages

QLineEdit *TFormSearchGlobal::MakeEdit(const char *name, int maxLength)
{
    // Created with this window as parent; AddRow then places the edit in a page's grid.
    auto *e = new QLineEdit(this);
    e->setObjectName(QLatin1String(name));
    e->setMaxLength(maxLength);
    WatchInput(e);
    return e;
}

QDateEdit *TFormSearchGlobal::MakeDate(const char *name)
{
    // Dates start at today and stay disabled until their check box is ticked.
    auto *d = new QDateEdit(zorClock::Today(), this);
    d->setObjectName(QLatin1String(name));
    d->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    d->setCalendarPopup(true);
    d->setEnabled(false);
    WatchInput(d);
    return d;
}

// The combo stays disabled and empty until its check box is ticked. The page builders connect the
// toggles, and CriterionToggled loads the list.
TFormSearchGlobal::TCriterion TFormSearchGlobal::MakeCriterion(TCriterionList list, const char *name)
{
    TCriterion c;
    c.List = list;
    c.Check = new QCheckBox(this);
    c.Check->setObjectName(QStringLiteral("chk") + QLatin1String(name));
    c.Combo = new QComboBox(this);
    c.Combo->setObjectName(QStringLiteral("cbx") + QLatin1String(name));
    c.Combo->setEnabled(false);
    c.Combo->setMinimumWidth(220);
    WatchInput(c.Check);
    WatchInput(c.Combo);
    return c;
}

void TFormSearchGlobal::WatchInput(QWidget *control)
{
    control->installEventFilter(this);
}

namespace {

// A row of the criteria grid: a caption (label or check box) and controls.
void AddRow(QGridLayout *grid, QWidget *caption, const QList<QWidget *> &controls)
{
    const int row = grid->rowCount();
    grid->addWidget(caption, row, 0);
    // A single control spans columns 1 and 2; two controls take one column each.
    if (controls.size() == 1) {
        grid->addWidget(controls.first(), row, 1, 1, 2);
        return;
    }
    for (int i = 0; i < controls.size(); ++i)
        grid->addWidget(controls[i], row, 1 + i);
}

QWidget *Page(QWidget *owner, QGridLayout **grid)
{
    // Columns 1 and 2 stretch equally, so paired controls such as from and to share the width.
    auto *page = new QWidget(owner);
    *grid = new QGridLayout(page);
    (*grid)->setContentsMargins(0, 0, 0, 0);
    (*grid)->setColumnStretch(1, 1);
    (*grid)->setColumnStretch(2, 1);
    return page;
}

} // namespace

QWidget *TFormSearchGlobal::BuildCustomersPage()
{
    QGridLayout *g;
    QWidget *page = Page(this, &g);
    CustName = MakeEdit("edtCustName", PartyTextLimit);
    CustCity = MakeEdit("edtCustCity", PartyTextLimit);
    CustNip = MakeEdit("edtCustNip", PartyTextLimit);
    // Keys for zorTr; FTexts pairs each caption with its key, and Retranslate applies them.
    const char *ids[] = {"TFormSearchGlobal.Name", "TFormSearchGlobal.City", "TFormSearchGlobal.Nip"};
    QLineEdit *edits[] = {CustName, CustCity, CustNip};
    for (int i = 0; i < 3; ++i) {
        auto *l = new QLabel(page);
        l->setBuddy(edits[i]);
        FTexts.append({l, ids[i]});
        AddRow(g, l, {edits[i]});
    }
    CustChkCustomers = new QCheckBox(page);
    CustChkCustomers->setObjectName(QStringLiteral("chkCustomers"));
    // Customers are ticked by default. With both boxes unticked, RunSearch sends 0 for both types.
    CustChkCustomers->setChecked(true);
    CustChkChances = new QCheckBox(page);
    CustChkChances->setObjectName(QStringLiteral("chkChances"));
    WatchInput(CustChkCustomers);
    WatchInput(CustChkChances);
    FTexts.append({CustChkCustomers, "TFormSearchGlobal.ChkCustomers"});
    FTexts.append({CustChkChances, "TFormSearchGlobal.ChkChances"});
    auto *boxes = new QWidget(page);
    auto *bl = new QHBoxLayout(boxes);
    bl->setContentsMargins(0, 0, 0, 0);
    bl->addWidget(CustChkCustomers);
    bl->addWidget(CustChkChances);
    bl->addStretch(1);
    // An empty caption keeps the two boxes in the controls column.
    AddRow(g, new QWidget(page), {boxes});
    // The customer type stays off in this window.
    CustType = MakeCriterion(TCriterionList::CustomerTypes, "CustType");
    CustType.Check->setEnabled(false);
    FTexts.append({CustType.Check, "TFormSearchGlobal.Type"});
    AddRow(g, CustType.Check, {CustType.Combo});
    g->setRowStretch(g->rowCount(), 1);
    return page;
}

QWidget *TFormSearchGlobal::BuildProducersPage()
{
    QGridLayout *g;
    QWidget *page = Page(this, &g);
    ProdName = MakeEdit("edtProdName", PartyTextLimit);
    ProdCity = MakeEdit("edtProdCity", PartyTextLimit);
    ProdNip = MakeEdit("edtProdNip", PartyTextLimit);
    const char *ids[] = {"TFormSearchGlobal.Name", "TFormSearchGlobal.City", "TFormSearchGlobal.Nip"};
    QLineEdit *edits[] = {ProdName, ProdCity, ProdNip};
    for (int i = 0; i < 3; ++i) {
        auto *l = new QLabel(page);
        l->setBuddy(edits[i]);
        FTexts.append({l, ids[i]});
        AddRow(g, l, {edits[i]});
    }
    g->setRowStretch(g->rowCount(), 1);
    return page;
}

QWidget *TFormSearchGlobal::BuildScalesPage()
{
    QGridLayout *g;
    QWidget *page = Page(this, &g);
    ScaleCustomer = MakeEdit("edtScaleCustomer", PartyTextLimit);
    ScaleCity = MakeEdit("edtScaleCity", ScaleTextLimit);
    ScaleSerial = MakeEdit("edtScaleSerial", ScaleTextLimit);
    ScaleRegion = MakeEdit("edtScaleRegion", ScaleTextLimit);
    ScaleRegionExact = new QCheckBox(page);
    ScaleRegionExact->setObjectName(QStringLiteral("chkRegionExact"));
    WatchInput(ScaleRegionExact);
    FTexts.append({ScaleRegionExact, "TFormSearchGlobal.RegionExact"});
    const char *ids[] = {"TFormSearchGlobal.Customer", "TFormSearchGlobal.City", "TFormSearchGlobal.Serial",
                         "TFormSearchGlobal.Region"};
    QLineEdit *edits[] = {ScaleCustomer, ScaleCity, ScaleSerial, ScaleRegion};
    for (int i = 0; i < 4; ++i) {
        auto *l = new QLabel(page);
        l->setBuddy(edits[i]);
        FTexts.append({l, ids[i]});
        // The region row also holds the exact-match check box.
        if (edits[i] == ScaleRegion)
            AddRow(g, l, {ScaleRegion, ScaleRegionExact});
        else
            AddRow(g, l, {edits[i]});
    }
    ScaleProducer = MakeCriterion(TCriterionList::ScaleProducers, "ScaleProducer");
    ScaleType = MakeCriterion(TCriterionList::ScaleTypes, "ScaleType");
    ScaleKind = MakeCriterion(TCriterionList::ScaleKinds, "ScaleKind");
    // Type and kind can be ticked only when the criterion before them in the chain is ticked.
    ScaleType.Check->setEnabled(false);
    ScaleKind.Check->setEnabled(false);
    FTexts.append({ScaleProducer.Check, "TFormSearchGlobal.Producer"});
    FTexts.append({ScaleType.Check, "TFormSearchGlobal.Type"});
    FTexts.append({ScaleKind.Check, "TFormSearchGlobal.ScaleKind"});
    for (TCriterion *c : {&ScaleProducer, &ScaleType, &ScaleKind})
        AddRow(g, c->Check, {c->Combo});

    ScaleChkCapacity = new QCheckBox(page);
    ScaleChkCapacity->setObjectName(QStringLiteral("chkCapacity"));
    WatchInput(ScaleChkCapacity);
    FTexts.append({ScaleChkCapacity, "TFormSearchGlobal.Capacity"});
    ScaleCapacityFrom = new QSpinBox(page);
    ScaleCapacityTo = new QSpinBox(page);
    ScaleCapacityFrom->setObjectName(QStringLiteral("edtCapacityFrom"));
    ScaleCapacityTo->setObjectName(QStringLiteral("edtCapacityTo"));
    for (QSpinBox *s : {ScaleCapacityFrom, ScaleCapacityTo}) {
        s->setRange(0, CapacityMaximum);
        s->setValue(0);
        s->setEnabled(false);
        WatchInput(s);
    }
    AddRow(g, ScaleChkCapacity, {ScaleCapacityFrom, ScaleCapacityTo});
    // The capacity values are read only while the box is ticked.
    connect(ScaleChkCapacity, &QCheckBox::toggled, this, [this](bool on) {
        ScaleCapacityFrom->setEnabled(on);
        ScaleCapacityTo->setEnabled(on);
        if (on)
            SafeSetFocus(ScaleCapacityFrom);
    });

    ScaleChkDate = new QCheckBox(page);
    ScaleChkDate->setObjectName(QStringLiteral("chkScaleDate"));
    WatchInput(ScaleChkDate);
    FTexts.append({ScaleChkDate, "TFormSearchGlobal.CompletionDate"});
    ScaleDateFrom = MakeDate("dtpScaleFrom");
    ScaleDateTo = MakeDate("dtpScaleTo");
    AddRow(g, ScaleChkDate, {ScaleDateFrom, ScaleDateTo});

    // Producer -> type -> kind.
    connect(ScaleProducer.Check, &QCheckBox::toggled, this, [this](bool on) {
        // Unticking the producer unticks the type, whose handler in turn unticks the kind.
        CriterionToggled(ScaleProducer, on);
        if (!on)
            ScaleType.Check->setChecked(false);
        ScaleType.Check->setEnabled(on);
    });
    connect(ScaleType.Check, &QCheckBox::toggled, this, [this](bool on) {
        // The type list is loaded for the producer chosen now: ParentOf returns the producer's id,
        // or 0 if it is not ticked.
        CriterionToggled(ScaleType, on, ParentOf(ScaleType));
        if (!on)
            ScaleKind.Check->setChecked(false);
        ScaleKind.Check->setEnabled(on);
    });
    connect(ScaleKind.Check, &QCheckBox::toggled, this,
            [this](bool on) { CriterionToggled(ScaleKind, on, ParentOf(ScaleKind)); });
    // A new producer reloads a ticked type list with nothing selected. FillCombo then emits the
    // type combo's change, which reloads a ticked kind list too.
    connect(ScaleProducer.Combo, &QComboBox::currentIndexChanged, this, [this] {
        if (ScaleType.Check->isChecked())
            ReloadList(ScaleType, ParentOf(ScaleType), 0);
    });
    connect(ScaleType.Combo, &QComboBox::currentIndexChanged, this, [this] {
        if (ScaleKind.Check->isChecked())
            ReloadList(ScaleKind, ParentOf(ScaleKind), 0);
    });
    connect(ScaleChkDate, &QCheckBox::toggled, this, [this](bool on) {
        ScaleDateFrom->setEnabled(on);
        ScaleDateTo->setEnabled(on);
        if (on)
            SafeSetFocus(ScaleDateFrom);
    });
    g->setRowStretch(g->rowCount(), 1);
    return page;
}

QWidget *TFormSearchGlobal::BuildEventsPage()
{
    QGridLayout *g;
    QWidget *page = Page(this, &g);
    EventType = MakeCriterion(TCriterionList::EventTypes, "EventType");
    EventStatus = MakeCriterion(TCriterionList::EventStatuses, "EventStatus");
    EventUser = MakeCriterion(TCriterionList::EventUsers, "EventUser");
    EventScale = MakeCriterion(TCriterionList::EventScales, "EventScale");
    EventCustomer = MakeCriterion(TCriterionList::EventCustomers, "EventCustomer");
    EventProducer = MakeCriterion(TCriterionList::EventProducers, "EventProducer");
    const struct {
        TCriterion *C;
        const char *Text;
    } rows[] = {{&EventType, "TFormSearchGlobal.Type"},         {&EventStatus, "TFormSearchGlobal.Status"},
                {&EventUser, "TFormSearchGlobal.User"},         {&EventScale, "TFormSearchGlobal.Scale"},
                {&EventCustomer, "TFormSearchGlobal.Customer"}, {&EventProducer, "TFormSearchGlobal.Producer"}};
    for (const auto &r : rows) {
        FTexts.append({r.C->Check, r.Text});
        AddRow(g, r.C->Check, {r.C->Combo});
        TCriterion *c = r.C;
        // The pointer refers to a member criterion, so it stays valid as long as the window does.
        connect(c->Check, &QCheckBox::toggled, this, [this, c](bool on) { CriterionToggled(*c, on); });
    }
    // At most one of customer, producer, scale and user can be ticked; ticking one unticks the
    // others, whose handlers then disable their combos.
    MakeExclusive({&EventCustomer, &EventProducer, &EventScale, &EventUser});
    EventChkDate = new QCheckBox(page);
    EventChkDate->setObjectName(QStringLiteral("chkEventDate"));
    WatchInput(EventChkDate);
    FTexts.append({EventChkDate, "TFormSearchGlobal.Date"});
    EventDateFrom = MakeDate("dtpEventFrom");
    EventDateTo = MakeDate("dtpEventTo");
    AddRow(g, EventChkDate, {EventDateFrom, EventDateTo});
    connect(EventChkDate, &QCheckBox::toggled, this, [this](bool on) {
        EventDateFrom->setEnabled(on);
        EventDateTo->setEnabled(on);
        if (on)
            SafeSetFocus(EventDateFrom);
    });
    g->setRowStretch(g->rowCount(), 1);
    return page;
}

QWidget *TFormSearchGlobal::BuildLegalPage()
{
    QGridLayout *g;
    QWidget *page = Page(this, &g);
    LegalType = MakeCriterion(TCriterionList::LegalTypes, "LegalType");
    LegalRegion = MakeCriterion(TCriterionList::Regions, "LegalRegion");
    LegalProducer = MakeCriterion(TCriterionList::LegalProducers, "LegalProducer");
    LegalScaleType = MakeCriterion(TCriterionList::LegalScaleTypes, "LegalScaleType");
    // The legal scale type is enabled only while the legal producer is ticked.
    LegalScaleType.Check->setEnabled(false);
    FTexts.append({LegalType.Check, "TFormSearchGlobal.Type"});
    AddRow(g, LegalType.Check, {LegalType.Combo});
    LegalChkDate = new QCheckBox(page);
    LegalChkDate->setObjectName(QStringLiteral("chkLegalDate"));
    WatchInput(LegalChkDate);
    FTexts.append({LegalChkDate, "TFormSearchGlobal.Date"});
    LegalDateFrom = MakeDate("dtpLegalFrom");
    LegalDateTo = MakeDate("dtpLegalTo");
    AddRow(g, LegalChkDate, {LegalDateFrom, LegalDateTo});
    // The grid rows come out as type, date, region, producer and scale type, following the order
    // of the AddRow calls.
    FTexts.append({LegalRegion.Check, "TFormSearchGlobal.Region"});
    FTexts.append({LegalProducer.Check, "TFormSearchGlobal.ScaleProducer"});
    FTexts.append({LegalScaleType.Check, "TFormSearchGlobal.ScaleType"});
    for (TCriterion *c : {&LegalRegion, &LegalProducer, &LegalScaleType})
        AddRow(g, c->Check, {c->Combo});
    for (TCriterion *c : {&LegalType, &LegalRegion})
        connect(c->Check, &QCheckBox::toggled, this, [this, c](bool on) { CriterionToggled(*c, on); });
    connect(LegalProducer.Check, &QCheckBox::toggled, this, [this](bool on) {
        CriterionToggled(LegalProducer, on);
        if (!on)
            LegalScaleType.Check->setChecked(false);
        LegalScaleType.Check->setEnabled(on);
    });
    connect(LegalScaleType.Check, &QCheckBox::toggled, this,
            [this](bool on) { CriterionToggled(LegalScaleType, on, ParentOf(LegalScaleType)); });
    connect(LegalProducer.Combo, &QComboBox::currentIndexChanged, this, [this] {
        if (LegalScaleType.Check->isChecked())
            ReloadList(LegalScaleType, ParentOf(LegalScaleType), 0);
    });
    connect(LegalChkDate, &QCheckBox::toggled, this, [this](bool on) {
        LegalDateFrom->setEnabled(on);
        LegalDateTo->setEnabled(on);
        if (on)
            SafeSetFocus(LegalDateFrom);
    });
    g->setRowStretch(g->rowCount(), 1);
    return page;
}

QWidget *TFormSearchGlobal::BuildOrdersPage()
{
    QGridLayout *g;
    QWidget *page = Page(this, &g);
    OrderText = MakeEdit("edtOrderNo", OrderTextLimit);
    auto *l = new QLabel(page);
    l->setBuddy(OrderText);
    FTexts.append({l, "TFormSearchGlobal.OrderNo"});
    AddRow(g, l, {OrderText});
    g->setRowStretch(g->rowCount(), 1);
    return page;
}

QWidget *TFormSearchGlobal::BuildFilesPage()
{
    QGridLayout *g;
    QWidget *page = Page(this, &g);
    FileName = MakeEdit("edtFileName", FileNameLimit);
    FileDescription = MakeEdit("edtFileDescription", FileDescriptionLimit);
    const char *ids[] = {"TFormSearchGlobal.Name", "TFormSearchGlobal.Description"};
    QLineEdit *edits[] = {FileName, FileDescription};
    for (int i = 0; i < 2; ++i) {
        auto *l = new QLabel(page);
        l->setBuddy(edits[i]);
        FTexts.append({l, ids[i]});
        AddRow(g, l, {edits[i]});
    }
    FileType = MakeCriterion(TCriterionList::FileTypes, "FileType");
    FTexts.append({FileType.Check, "TFormSearchGlobal.Type"});
    AddRow(g, FileType.Check, {FileType.Combo});
    connect(FileType.Check, &QCheckBox::toggled, this, [this](bool on) { CriterionToggled(FileType, on); });
    g->setRowStretch(g->rowCount(), 1);
    return page;
}

void TFormSearchGlobal::MakeExclusive(const QList<TCriterion *> &group)
{
    for (TCriterion *c : group)
        connect(c->Check, &QCheckBox::toggled, this, [group, c](bool on) {
            if (!on)
                return;
            for (TCriterion *other : group)
                if (other != c)
                    other->Check->setChecked(false);
        });
}

// --- Criterion lists

qint32 TFormSearchGlobal::CriterionId(const TCriterion &c) const
{
    // 0 means "no filter". An unticked or disabled criterion gives 0, and so does a combo with no
    // current item, whose index is -1.
    if (!c.Check->isChecked() || !c.Check->isEnabled())
        return 0;
    const int i = c.Combo->currentIndex();
    const TCommonSearchTypeList &list = FManager->List(c.List);
    // The combo items match the manager's list one to one, because FillCombo fills the combo from
    // that list.
    return i >= 0 && i < list.size() ? list[i].Id : 0;
}

qint32 TFormSearchGlobal::ParentOf(const TCriterion &c) const
{
    // Only chained lists have a parent; every other list gets 0.
    switch (c.List) {
    case TCriterionList::ScaleTypes: return CriterionId(ScaleProducer);
    case TCriterionList::ScaleKinds: return CriterionId(ScaleType);
    case TCriterionList::LegalScaleTypes: return CriterionId(LegalProducer);
    default: return 0;
    }
}

void TFormSearchGlobal::CriterionToggled(TCriterion &c, bool on, qint32 parentId)
{
    c.Combo->setEnabled(on);
    if (!on)
        return;
    // A parent id of zero or more reloads the list on every tick, so a chained list follows its
    // parent. A negative id loads the list only the first time, while the combo is still empty.
    if (parentId >= 0)
        ReloadList(c, parentId, 0); // a chained list follows its parent
    else if (c.Combo->count() == 0)
        ReloadList(c, 0, 0);
    SafeSetFocus(c.Combo);
}

bool TFormSearchGlobal::ReloadList(TCriterion &c, qint32 parentId, qint32 selectId)
{
    bool ok;
    {
        // The progress scope covers only the load; it ends before the combo is filled or an error
        // is shown.
        TzorProgressScope progress;
        ok = FManager->LoadCriterionList(c.List, parentId);
    }
    // The combo is filled even after a failed load, so it shows whatever list the manager now
    // holds.
    FillCombo(c, selectId);
    if (!ok)
        ShowErrorMessage(strtxt_LoadFailed);
    return ok;
}

void TFormSearchGlobal::FillCombo(TCriterion &c, qint32 selectId)
{
    const TCommonSearchTypeList &list = FManager->List(c.List);
    {
        // Signals are blocked while items are added, so handlers do not run for each item; a
        // single change signal is sent afterwards.
        const QSignalBlocker block(c.Combo);
        c.Combo->clear();
        for (const TCommonSearchType &e : list)
            c.Combo->addItem(e.Text, e.Id);
        c.Combo->setCurrentIndex(TSearchManager::SelectIndex(list, selectId));
    }
    // Whatever follows this list (a chained list) reads itself again.
    Q_EMIT c.Combo->currentIndexChanged(c.Combo->currentIndex());
}

// --- Running a search

void TFormSearchGlobal::RunSearch()
{
    // Limited-access users search within their own records; others everywhere.
    const qint32 user = FContext.UserType == utLimitedAccess ? FContext.UserId : 0;
    // The kind comes from the page index, which the kind combo sets.
    const int kind = FPages->currentIndex();
    bool ok = false;
    {
        TzorProgressScope progress;
        switch (kind) {
        case zorSearchKind::Customers: {
            TCustomerCriteria c;
            // An unticked box sends 0 for its party type.
            c.Typ1 = CustChkCustomers->isChecked() ? zorPartyType::Customer : 0;
            c.Typ2 = CustChkChances->isChecked() ? zorPartyType::Chance : 0;
            c.CustomerTypeId = CriterionId(CustType);
            c.ConfigUserId = user;
            c.Name = CustName->text().trimmed();
            c.City = CustCity->text().trimmed();
            c.Nip = CustNip->text().trimmed();
            ok = FManager->SearchCustomers(c);
            break;
        }
        case zorSearchKind::Producers: {
            TProducerCriteria c;
            c.ConfigUserId = user;
            c.Name = ProdName->text().trimmed();
            c.City = ProdCity->text().trimmed();
            c.Nip = ProdNip->text().trimmed();
            ok = FManager->SearchProducers(c);
            break;
        }
        case zorSearchKind::Scales: {
            TScaleCriteria c;
            c.UserId = user;
            c.ProducerId = CriterionId(ScaleProducer);
            c.ScaleTypeId = CriterionId(ScaleType);
            c.ScaleKindId = CriterionId(ScaleKind);
            // Unticked capacity and date ranges leave the criteria's defaults in place.
            if (ScaleChkCapacity->isChecked()) {
                c.CapacityFrom = ScaleCapacityFrom->value();
                c.CapacityTo = ScaleCapacityTo->value();
            }
            if (ScaleChkDate->isChecked()) {
                c.DateFrom = ScaleDateFrom->date();
                c.DateTo = ScaleDateTo->date();
            }
            c.Customer = ScaleCustomer->text().trimmed();
            c.City = ScaleCity->text().trimmed();
            c.Serial = ScaleSerial->text().trimmed();
            c.Region = ScaleRegion->text().trimmed();
            c.RegionExact = ScaleRegionExact->isChecked();
            ok = FManager->SearchScales(c);
            break;
        }
        case zorSearchKind::Events: {
            TEventCriteria c;
            c.LoggedUserId = user;
            c.TypeId = CriterionId(EventType);
            c.StatusId = CriterionId(EventStatus);
            c.CustomerId = CriterionId(EventCustomer);
            c.ProducerId = CriterionId(EventProducer);
            c.ScaleId = CriterionId(EventScale);
            c.UserId = CriterionId(EventUser);
            if (EventChkDate->isChecked()) {
                c.DateFrom = EventDateFrom->date();
                c.DateTo = EventDateTo->date();
            }
            ok = FManager->SearchEvents(c);
            break;
        }
        case zorSearchKind::Legalisations: {
            TLegalCriteria c;
            c.UserId = user;
            c.TypeId = CriterionId(LegalType);
            if (LegalChkDate->isChecked()) {
                c.DateFrom = LegalDateFrom->date();
                c.DateTo = LegalDateTo->date();
            }
            c.RegionId = CriterionId(LegalRegion);
            c.ProducerId = CriterionId(LegalProducer);
            c.ScaleTypeId = CriterionId(LegalScaleType);
            ok = FManager->SearchLegalisations(c);
            break;
        }
        case zorSearchKind::OrderNumbers: ok = FManager->SearchOrderNumbers(user, OrderText->text().trimmed()); break;
        case zorSearchKind::Files:
            ok = FManager->SearchFiles(user, CriterionId(FileType), FileName->text().trimmed(),
                                       FileDescription->text().trimmed());
            break;
        // An unknown kind returns without touching FSearchKind and without an error message.
        default: return;
        }
    }
    // Recorded even when the search fails.
    FSearchKind = kind;
    if (!ok)
        ShowErrorMessage(strtxt_LoadFailed);
}

void TFormSearchGlobal::ResultChanged()
{
    // The filter row is rebuilt before ApplyColumns, whose Place call then positions the new edits
    // on the final widths.
    FFilterRow->Rebuild();
    ApplyColumns();
    // Clears the header's sort indicator for the new result.
    FGrid->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    UpdateActions();
}

// Example: with a 900-pixel viewport and visible display widths 100 and 200 (total 300), the first
// column gets 900*100/300 = 300 and the last gets the remaining 600. The total is summed over
// every column, hidden or not.
void TFormSearchGlobal::ApplyColumns()
{
    TSearchResultModel *r = FManager->Result();
    int total = 0;
    for (int c = 0; c < r->columnCount(); ++c) {
        FGrid->setColumnHidden(c, !r->IsColumnVisible(c));
        total += r->DisplayWidth(c);
    }
    // The columns share the grid's width by their display widths.
    const int available = FGrid->viewport()->width();
    // With a zero total, or a viewport not yet laid out, the widths are left as they are.
    if (total > 0 && available > 0) {
        int used = 0;
        const QList<int> visible = r->VisibleColumns();
        for (int i = 0; i < visible.size(); ++i) {
            const int c = visible[i];
            // The last visible column takes whatever is left, so rounding losses end up there.
            const int w = i + 1 < visible.size() ? available * r->DisplayWidth(c) / total : available - used;
            // No column goes below 20 pixels; used adds the unclamped width.
            FGrid->setColumnWidth(c, qMax(w, 20));
            used += w;
        }
    }
    FFilterRow->Place();
    FNoData->setGeometry(FGrid->viewport()->rect());
}

void TFormSearchGlobal::UpdateActions()
{
    // The no-data label follows the filter model, so a filter that hides every row also shows it.
    const bool rows = FManager->View()->rowCount() > 0;
    FNoData->setVisible(!rows);
    FNoData->setGeometry(FGrid->viewport()->rect());
    FActOpen->setEnabled(CanOpenCurrent());
    // Print is always enabled; PrintResult itself warns when there is nothing to print.
    FActPrint->setEnabled(true);
    FActSave->setEnabled(FManager->Result()->IsOpen());
}

void TFormSearchGlobal::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    // Also run by the event filter when only the viewport changes size.
    ApplyColumns();
    FNoData->setGeometry(FGrid->viewport()->rect());
}

// --- Opening a found record

bool TFormSearchGlobal::CanOpenCurrent() const
{
    // The grid's current row is mapped to its row in the result; below 0 there is nothing to open.
    const int row = FManager->View()->SourceRow(FGrid->currentIndex().row());
    if (row < 0)
        return false;
    const TSearchResultData &d = FManager->Result()->Data();
    switch (FManager->Result()->Kind()) {
    case zorSearchKind::Customers: {
        // A chance needs ChanceOpener, a customer needs PartyOpener, and any other party type
        // cannot be opened.
        const qint32 type = d.IntValue(row, QStringLiteral("ID_TYP"));
        if (type == zorPartyType::Chance)
            return bool(ChanceOpener());
        return PartyOpener() && type == zorPartyType::Customer;
    }
    case zorSearchKind::Producers: return bool(PartyOpener());
    // A legalisation needs its scale, and a file row needs either an event or a scale.
    case zorSearchKind::Legalisations: return d.IntValue(row, QStringLiteral("ID_WAGA")) > 0;
    case zorSearchKind::Files:
        return d.IntValue(row, QStringLiteral("ID_ZDARZENIE")) > 0 || d.IntValue(row, QStringLiteral("ID_WAGA")) > 0;
    default: return d.IntValue(row, QStringLiteral("ID")) > 0;
    }
}

void TFormSearchGlobal::OpenCurrent()
{
    const int row = FManager->View()->SourceRow(FGrid->currentIndex().row());
    if (row < 0)
        return;
    const TSearchResultData &d = FManager->Result()->Data();
    const qint32 id = d.IntValue(row, QStringLiteral("ID"));
    const qint32 scale = d.IntValue(row, QStringLiteral("ID_WAGA"));
    const int kind = FManager->Result()->Kind();
    // Producers always use the producer type; customers use the row's ID_TYP.
    if (kind == zorSearchKind::Customers || kind == zorSearchKind::Producers) {
        const qint32 type =
            kind == zorSearchKind::Producers ? zorPartyType::Producer : d.IntValue(row, QStringLiteral("ID_TYP"));
        if (id < 1
            || (type != zorPartyType::Customer && type != zorPartyType::Chance && type != zorPartyType::Producer))
            return;
        const bool chance = type == zorPartyType::Chance;
        // The opener this row needs is missing, so the user is told instead.
        if (chance ? !ChanceOpener() : !PartyOpener()) {
            ShowInfoMessage(zorTr("TFormSearchGlobal.OpenUnavailable"));
            return;
        }
        if (chance)
            ChanceOpener()(id);
        else
            PartyOpener()(id, type);
        return;
    }
    switch (kind) {
    case zorSearchKind::Scales:
        if (id >= 1)
            zorScaleWindows::OpenScaleWindow(id);
        break;
    case zorSearchKind::Events:
        if (id >= 1)
            zorEventWindows::OpenEventWindow(id);
        break;
    case zorSearchKind::Legalisations:
        // The legalisation is shown in its scale's window, with that record selected.
        if (scale >= 1 && id >= 1)
            zorScaleWindows::OpenScaleWindow(scale, true, zorOpenRecord::LegalById, id);
        break;
    case zorSearchKind::OrderNumbers: {
        if (id < 1)
            break;
        // An order number without a scale belongs to an event and opens its event window.
        if (scale < 1) {
            zorEventWindows::OpenEventWindow(id);
            break;
        }
        // Type 0 selects the production record. Legal verification, service and installation pass
        // their event type as the record kind. Any other type opens the scale with no record
        // selected.
        const qint32 type = d.IntValue(row, QStringLiteral("ID_TYP"));
        switch (type) {
        case 0: zorScaleWindows::OpenScaleWindow(scale, true, zorOpenRecord::Production, id); break;
        case zorEventType::LegalVerification:
        case zorEventType::Service:
        case zorEventType::Installation: zorScaleWindows::OpenScaleWindow(scale, true, type, id); break;
        default: zorScaleWindows::OpenScaleWindow(scale, true, 0, 0); break;
        }
        break;
    }
    case zorSearchKind::Files: {
        const qint32 event = d.IntValue(row, QStringLiteral("ID_ZDARZENIE"));
        // The event takes precedence over the scale when a file row has both.
        if (event >= 1)
            zorEventWindows::OpenEventWindow(event, true);
        else if (scale >= 1)
            zorScaleWindows::OpenScaleWindow(scale, true, zorOpenRecord::Files, 0);
        break;
    }
    default: break;
    }
}

// --- Printing and saving

bool TFormSearchGlobal::PrintSearchResult()
{
    TReport report;
    // When the report cannot be prepared, nothing is shown and false goes back to the print
    // dialog.
    if (!FManager->PrepareSearchReport(report))
        return false;
    if (PreviewHook)
        PreviewHook(report);
    else
        TzorReportPreview::Preview(report, this);
    return true;
}

void TFormSearchGlobal::PrintResult()
{
    // Nothing to print: after the warning, focus moves to the search button so the user can search
    // first.
    if (!FManager->Result()->IsOpen() || FManager->View()->rowCount() == 0) {
        ShowWarningMessage(strtxtSearchGlobal_062);
        if (QWidget *button = FBar->widgetForAction(FActSearch))
            SafeSetFocus(button);
        return;
    }
    // A print dialog that is already open is left alone and no second one is started.
    if (TFormSearchGlobalPrint::Instance())
        return;
    // The modal dialog calls back into PrintSearchResult.
    TFormSearchGlobalPrint dialog(
        *FManager, [this] { return PrintSearchResult(); }, this);
    dialog.exec();
}

void TFormSearchGlobal::SaveResult()
{
    // Only an open result is checked here; an empty one is reported by the export as
    // NothingToSave.
    if (!FManager->Result()->IsOpen()) {
        ShowWarningMessage(strtxtSearchGlobal_062);
        return;
    }
    QString name;
    if (SaveFileAnswer) {
        name = SaveFileAnswer();
    } else {
        const QString xlsx = zorTr("TFormSearchGlobal.FilterXlsx"), csv = zorTr("TFormSearchGlobal.FilterCsv"),
                      txt = zorTr("TFormSearchGlobal.FilterTxt");
        QFileDialog dialog(this, zorTr("TFormSearchGlobal.SaveTitle"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setNameFilters({xlsx, csv, txt});
        dialog.setDefaultSuffix(QStringLiteral("xlsx"));
        // The lambda compares the chosen filter with the translated filter texts to pick the
        // default suffix. Capturing by reference holds because the modal dialog lives only within
        // this scope.
        connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString &filter) {
            dialog.setDefaultSuffix(filter == csv   ? QStringLiteral("csv")
                                    : filter == txt ? QStringLiteral("txt")
                                                    : QStringLiteral("xlsx"));
        });
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            name = dialog.selectedFiles().first();
    }
    // Cancelling the dialog leaves the name empty, and nothing is saved.
    if (!name.isEmpty())
        SaveResultTo(name);
}

bool TFormSearchGlobal::SaveResultTo(const QString &fileName)
{
    QString error;
    const zorSearchExport::TResult r =
        zorSearchExport::Save(*FManager->Result(), FManager->ShownRows(), fileName, &error);
    switch (r) {
    case zorSearchExport::TResult::Ok: return true;
    case zorSearchExport::TResult::UnknownFormat:
        ShowWarningMessage(zorTr("TFormSearchGlobal.UnknownExtension"));
        return false;
    case zorSearchExport::TResult::NothingToSave: ShowWarningMessage(strtxtSearchGlobal_062); return false;
    case zorSearchExport::TResult::WriteFailed:
        // The message names the file as SavedName gives it and carries the export's error text.
        ShowErrorMessage(zorFormat(zorTr("TFormSearchGlobal.SaveFailed"), zorSearchExport::SavedName(fileName)), error);
        return false;
    }
    return false;
}

// --- Notifications and input

bool TFormSearchGlobal::event(QEvent *e)
{
    // Notifications arrive as custom message events, with the entity carried in WParam.
    if (e->type() == TZorMessageEvent::EventType()) {
        const auto *m = static_cast<TZorMessageEvent *>(e);
        HandleNotification(m->Msg, int(m->WParam));
        return true;
    }
    return QWidget::event(e);
}

void TFormSearchGlobal::HandleNotification(int msg, int entity)
{
    if (msg != WM_RECORD_ADDED && msg != WM_RECORD_CHANGED && msg != WM_RECORD_DELETED)
        return;
    // Any added, changed or deleted record closes the current result, whatever the entity, before
    // the lists are considered.
    FManager->CloseResult();
    const QList<TCriterionList> lists = TSearchManager::ListsConcerned(entity);
    if (lists.isEmpty())
        return;
    TCriterion *all[] = {&CustType,    &ScaleProducer, &ScaleType,     &ScaleKind,      &EventType,
                         &EventStatus, &EventUser,     &EventScale,    &EventCustomer,  &EventProducer,
                         &LegalType,   &LegalRegion,   &LegalProducer, &LegalScaleType, &FileType};
    for (TCriterion *c : all) {
        // Only lists already loaded and shown are reloaded, and each keeps its selection by id.
        if (!lists.contains(c->List) || !FManager->IsListLoaded(c->List) || c->Combo->count() == 0)
            continue;
        const qint32 selected = c->Combo->currentData().toInt();
        ReloadList(*c, ParentOf(*c), selected);
    }
}

bool TFormSearchGlobal::eventFilter(QObject *o, QEvent *e)
{
    // Viewport resizes recompute the columns but are not consumed.
    if (FGrid && o == FGrid->viewport()) {
        if (e->type() == QEvent::Resize)
            ApplyColumns();
        return QWidget::eventFilter(o, e);
    }
    if (e->type() == QEvent::KeyPress) {
        const auto *k = static_cast<QKeyEvent *>(e);
        // Enter or Return without modifiers in any watched control runs the search and is
        // consumed; with a modifier the key passes on.
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && k->modifiers() == Qt::NoModifier) {
            RunSearch();
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

void TFormSearchGlobal::Retranslate()
{
    setWindowTitle(strtxtSearchGlobal_001);
    FTitle->setText(zorTr("TFormSearchGlobal.Title"));
    FKindLabel->setText(zorTr("TFormSearchGlobal.KindLabel"));
    const char *kinds[] = {"TFormSearchGlobal.KindCustomers", "TFormSearchGlobal.KindProducers",
                           "TFormSearchGlobal.KindScales",    "TFormSearchGlobal.KindEvents",
                           "TFormSearchGlobal.KindLegal",     "TFormSearchGlobal.KindOrders",
                           "TFormSearchGlobal.KindFiles"};
    for (int k = 0; k < zorSearchKind::Count; ++k)
        FKind->setItemText(k, zorTr(kinds[k]));
    // Each caption is a label or a button, and qobject_cast picks the matching setText.
    for (const auto &t : FTexts) {
        if (auto *l = qobject_cast<QLabel *>(t.first))
            l->setText(zorTr(t.second));
        else if (auto *b = qobject_cast<QAbstractButton *>(t.first))
            b->setText(zorTr(t.second));
    }
    FActSearch->setText(zorTr("TFormSearchGlobal.Search"));
    FActSearch->setToolTip(zorTr("TFormSearchGlobal.SearchHint"));
    FActOpen->setText(zorTr("TFormSearchGlobal.Open"));
    FActPrint->setText(zorTr("TFormSearchGlobal.Print"));
    FActPrint->setToolTip(zorTr("TFormSearchGlobal.PrintHint"));
    FActSave->setText(zorTr("TFormSearchGlobal.Save"));
    FNoData->setText(zorTr("TFormSearchGlobal.NoData"));
    FFilterRow->SetPrompt(zorTr("TFormSearchGlobal.Filter"));
}

void TFormSearchGlobal::changeEvent(QEvent *e)
{
    // Texts follow a language change at run time.
    if (e->type() == QEvent::LanguageChange)
        Retranslate();
    QWidget::changeEvent(e);
}

// ---------------------------------------------------------------------------
// TSearchFilterRow

TSearchFilterRow::TSearchFilterRow(QTableView *grid, TSearchFilterModel *filter, QWidget *parent)
    : QWidget(parent), FGrid(grid), FFilter(filter)
{
    setObjectName(QStringLiteral("FilterRow"));
    // The row is as tall as a default line edit.
    setFixedHeight(QLineEdit().sizeHint().height());
    QHeaderView *h = grid->horizontalHeader();
    // The edits are placed again whenever a section is resized, the header geometry changes or the
    // grid scrolls sideways.
    connect(h, &QHeaderView::sectionResized, this, &TSearchFilterRow::Place);
    connect(h, &QHeaderView::geometriesChanged, this, &TSearchFilterRow::Place);
    connect(grid->horizontalScrollBar(), &QScrollBar::valueChanged, this, &TSearchFilterRow::Place);
}

void TSearchFilterRow::Rebuild()
{
    // Old edits are deleted. FEdits is indexed by column and holds nullptr for hidden columns, so
    // the indexes match the result's columns.
    qDeleteAll(FEdits);
    FEdits.clear();
    const TSearchResultModel *r = FFilter->Result();
    for (int c = 0; c < r->columnCount(); ++c) {
        if (!r->IsColumnVisible(c)) {
            FEdits.append(nullptr);
            continue;
        }
        auto *e = new QLineEdit(this);
        e->setObjectName(QStringLiteral("edtFilter%1").arg(r->ColumnName(c)));
        e->setPlaceholderText(FPrompt);
        e->setClearButtonEnabled(true);
        // Each edit filters the column it was created for.
        connect(e, &QLineEdit::textChanged, this,
                [this, c](const QString &text) { FFilter->SetColumnFilter(c, text); });
        e->show();
        FEdits.append(e);
    }
    Place();
}

void TSearchFilterRow::Place()
{
    QHeaderView *h = FGrid->horizontalHeader();
    // Maps the viewport's origin into this row's coordinates. Example: grid at x 6, row at x 6,
    // frame 1, viewport at 0 gives 1, so a section at viewport position 120 puts its edit at 121.
    const int x0 = FGrid->geometry().x() - x() + FGrid->frameWidth() + FGrid->viewport()->x();
    for (int c = 0; c < FEdits.size(); ++c) {
        QLineEdit *e = FEdits[c];
        if (!e)
            continue;
        // The viewport position includes the scroll offset, so the edits move with horizontal
        // scrolling.
        const int at = h->sectionViewportPosition(c);
        e->setGeometry(x0 + at, 0, h->sectionSize(c), height());
        // Visibility follows the header, including columns hidden by ApplyColumns after Rebuild.
        e->setVisible(!h->isSectionHidden(c));
    }
}

QLineEdit *TSearchFilterRow::Edit(int column) const
{
    // An index out of range returns nullptr, as does a hidden column.
    return column >= 0 && column < FEdits.size() ? FEdits[column] : nullptr;
}

void TSearchFilterRow::SetPrompt(const QString &prompt)
{
    // Kept for edits that later Rebuild calls create.
    FPrompt = prompt;
    for (QLineEdit *e : FEdits)
        if (e)
            e->setPlaceholderText(prompt);
}
