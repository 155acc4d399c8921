/*
 * Shows producers, their scale types and the kinds of the chosen type in three grids, each fed
 * from the customer manager's lists through a dictionary model. Moving the producer row reopens
 * the types, and moving the type row reopens the kinds. The grids refill top down through
 * ShowProducers, ReloadTypes, ShowTypes and ReloadKinds, with selection signals blocked while rows
 * are set. Type and kind changes go through the scale manager and its detail windows, and OK hands
 * the choice back through the scale manager's last ids.
 */
#include "frmScaleTypeList.h"

#include "frmAppMessages.h"
#include "frmScaleKindDetail.h"
#include "frmScaleTypeDetail.h"
#include "modCustomerManager.h"
#include "modScaleManager.h"
#include "zorDictListModel.h"
#include "zorIniManager.h"
#include "zorLocateGridRow.h"
#include "zorNotify.h"
#include "zorResources.h"
#include "zorStyle.h"
#include "zorToolBar.h"

#include <QAction>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSplitter>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
// Holds the open window. QPointer becomes null by itself when the dialog is destroyed, and the
// destructor clears it as well.
QPointer<TFormScaleTypeList> &OpenList()
{
    static QPointer<TFormScaleTypeList> list;
    return list;
}

// The producer grid's columns after the name, as the query names them.
const QStringList ProducerColumns = {QStringLiteral("MIASTO"), QStringLiteral("ULICA"), QStringLiteral("POCZTA"),
                                     QStringLiteral("TELEFON"), QStringLiteral("EMAIL")};

// Turns a customer grid list into model rows: the id, the NAZWA column as the name, an empty note,
// then one extra text per named column in the order given. With no extra columns, the rows hold
// names only, as the type and kind grids use them.
QList<TDictRow> RowsOf(const TCustomerGridList *list, const QStringList &extra = {})
{
    QList<TDictRow> rows;
    for (int r = 0; r < list->rowCount(); ++r) {
        TDictRow row{list->IdAt(r), list->Text(r, QStringLiteral("NAZWA")), QString()};
        for (const QString &c : extra)
            row.Extra.append(list->Text(r, c));
        rows.append(row);
    }
    return rows;
}

// A toggled search panel: its label and edit, and the timer the edit restarts.
QWidget *SearchPanel(QWidget *parent, const char *name, QLabel *&label, QLineEdit *&edit)
{
    // The panel starts hidden; the search action's toggle shows it.
    auto *panel = new QWidget(parent);
    panel->setObjectName(QLatin1String(name));
    label = new QLabel(panel);
    edit = new QLineEdit(panel);
    edit->setObjectName(QLatin1String(name) + QStringLiteral("Edit"));
    edit->setMaxLength(255);
    // The buddy lets a mnemonic in the label text move focus to the edit.
    label->setBuddy(edit);
    auto *l = new QHBoxLayout(panel);
    l->setContentsMargins(4, 2, 4, 2);
    l->addWidget(label);
    l->addWidget(edit, 1);
    panel->hide();
    return panel;
}
} // namespace

// Null when no list window is open.
TFormScaleTypeList *TFormScaleTypeList::Instance()
{
    return OpenList();
}

TFormScaleTypeList::TFormScaleTypeList(bool browsing, qint32 producerId, qint32 typeId, qint32 kindId,
                                       TScaleManager *scales, TCustomerManager *producers, QObject *receiver,
                                       QWidget *parent)
    : QDialog(parent), FBrowsing(browsing), FScales(scales), FProducers(producers), FReceiver(receiver)
{
    // Registering replaces any earlier window in the pointer. The destructor clears it only if it
    // still points here.
    OpenList() = this;
    setObjectName(QString::fromLatin1(WindowName));
    resize(900, 600);

    FBar = zorMakeToolBar(this, QStringLiteral("ToolBar"));
    FActOk = zorAddToolAction(FBar, "actOk", QStyle::SP_DialogOkButton);
    FActCancel = zorAddToolAction(FBar, "actCancel", QStyle::SP_DialogCancelButton);
    QAction *okSeparator = FBar->addSeparator();
    FActClose = zorAddToolAction(FBar, "actClose", QStyle::SP_DialogCloseButton);

    // The producer model has a name heading plus five extra headings, matched one for one to
    // ProducerColumns. Changing either list alone puts texts under the wrong headings.
    FProducerModel = new TDictListModel({"TFormScaleTypeList.ColumnProducer"},
                                        {"TFormScaleTypeList.ColumnCity", "TFormScaleTypeList.ColumnStreet",
                                         "TFormScaleTypeList.ColumnPost", "TFormScaleTypeList.ColumnPhone",
                                         "TFormScaleTypeList.ColumnEmail"},
                                        this);
    FTypeModel = new TDictListModel({"TFormScaleTypeList.ColumnType"}, this);
    FKindModel = new TDictListModel({"TFormScaleTypeList.ColumnKind"}, this);
    FProducerGrid = MakeGrid("GridProducers", FProducerModel);
    FTypeGrid = MakeGrid("GridTypes", FTypeModel);
    FKindGrid = MakeGrid("GridKinds", FKindModel);

    FTypeBar = zorMakeToolBar(this, QStringLiteral("ToolBarTypes"));
    FActTypeAdd = zorAddToolAction(FTypeBar, "actTypeAdd", QStyle::SP_FileIcon);
    FActTypeEdit = zorAddToolAction(FTypeBar, "actTypeEdit", QStyle::SP_FileDialogDetailedView);
    FActTypeDelete = zorAddToolAction(FTypeBar, "actTypeDelete", QStyle::SP_TrashIcon);
    FActTypeSearch = zorAddToolAction(FTypeBar, "actTypeSearch", QStyle::SP_FileDialogContentsView);
    FKindBar = zorMakeToolBar(this, QStringLiteral("ToolBarKinds"));
    FActKindAdd = zorAddToolAction(FKindBar, "actKindAdd", QStyle::SP_FileIcon);
    FActKindEdit = zorAddToolAction(FKindBar, "actKindEdit", QStyle::SP_FileDialogDetailedView);
    FActKindDelete = zorAddToolAction(FKindBar, "actKindDelete", QStyle::SP_TrashIcon);
    FActKindSearch = zorAddToolAction(FKindBar, "actKindSearch", QStyle::SP_FileDialogContentsView);
    // Checkable so that their toggled signal can show and hide the search panels.
    FActTypeSearch->setCheckable(true);
    FActKindSearch->setCheckable(true);

    FProducerGroup = new QGroupBox(this);
    auto *pl = new QVBoxLayout(FProducerGroup);
    pl->addWidget(FProducerGrid);
    FTypeGroup = new QGroupBox(this);
    FTypePanel = SearchPanel(FTypeGroup, "SearchTypes", FTypeSearchLabel, FTypeSearch);
    auto *tl = new QVBoxLayout(FTypeGroup);
    tl->addWidget(FTypeBar);
    tl->addWidget(FTypePanel);
    tl->addWidget(FTypeGrid, 1);
    FKindGroup = new QGroupBox(this);
    FKindPanel = SearchPanel(FKindGroup, "SearchKinds", FKindSearchLabel, FKindSearch);
    auto *kl = new QVBoxLayout(FKindGroup);
    kl->addWidget(FKindBar);
    kl->addWidget(FKindPanel);
    kl->addWidget(FKindGrid, 1);
    // Producers fill the upper part, and types and kinds sit side by side below it. The two parts
    // get equal stretch.
    auto *lower = new QSplitter(Qt::Horizontal, this);
    lower->addWidget(FTypeGroup);
    lower->addWidget(FKindGroup);
    auto *split = new QSplitter(Qt::Vertical, this);
    split->addWidget(FProducerGroup);
    split->addWidget(lower);
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 1);
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(4, 4, 4, 4);
    l->addWidget(FBar);
    l->addWidget(split, 1);

    FTypeTimer = new QTimer(this);
    FTypeTimer->setObjectName(QStringLiteral("TypeSearchTimer"));
    FKindTimer = new QTimer(this);
    FKindTimer->setObjectName(QStringLiteral("KindSearchTimer"));
    // Each text change restarts its single-shot timer, so a reload runs only once typing has
    // paused for SearchDelayMs.
    for (QTimer *t : {FTypeTimer, FKindTimer}) {
        t->setSingleShot(true);
        t->setInterval(SearchDelayMs);
    }
    // Filtered so that Enter in a search edit moves focus to its grid and is consumed there.
    FTypeSearch->installEventFilter(this);
    FKindSearch->installEventFilter(this);

    connect(FActTypeAdd, &QAction::triggered, this, &TFormScaleTypeList::TypeAddClick);
    connect(FActTypeEdit, &QAction::triggered, this, &TFormScaleTypeList::TypeEditClick);
    connect(FActTypeDelete, &QAction::triggered, this, &TFormScaleTypeList::TypeDeleteClick);
    connect(FActKindAdd, &QAction::triggered, this, &TFormScaleTypeList::KindAddClick);
    connect(FActKindEdit, &QAction::triggered, this, &TFormScaleTypeList::KindEditClick);
    connect(FActKindDelete, &QAction::triggered, this, &TFormScaleTypeList::KindDeleteClick);
    connect(FActOk, &QAction::triggered, this, &TFormScaleTypeList::OkClick);
    connect(FActCancel, &QAction::triggered, this, &QDialog::reject);
    connect(FActClose, &QAction::triggered, this, &QDialog::reject);
    // Builds one toggled handler per panel. Turning search on shows the panel and focuses its
    // edit. Turning it off hides the panel and clears the text, which restarts the timer and so
    // reloads the grid without a filter.
    auto toggle = [this](QWidget *panel, QLineEdit *edit) {
        return [this, panel, edit](bool on) {
            panel->setVisible(on);
            if (on)
                SafeSetFocus(edit);
            else
                edit->clear();
        };
    };
    connect(FActTypeSearch, &QAction::toggled, this, toggle(FTypePanel, FTypeSearch));
    connect(FActKindSearch, &QAction::toggled, this, toggle(FKindPanel, FKindSearch));
    connect(FTypeSearch, &QLineEdit::textChanged, FTypeTimer, qOverload<>(&QTimer::start));
    connect(FKindSearch, &QLineEdit::textChanged, FKindTimer, qOverload<>(&QTimer::start));
    // The trimmed text is stored so that later reloads after adds and row changes keep the same
    // filter. Reloading with id 0 lands on the first row.
    connect(FTypeTimer, &QTimer::timeout, this, [this] {
        FTypeText = FTypeSearch->text().trimmed();
        ReloadTypes(0);
    });
    connect(FKindTimer, &QTimer::timeout, this, [this] {
        FKindText = FKindSearch->text().trimmed();
        ReloadKinds(0);
    });
    // Only the producer and type rows drive reloads. The kind grid's current row is read only when
    // needed.
    connect(FProducerGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TFormScaleTypeList::ProducerRowChanged);
    connect(FTypeGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TFormScaleTypeList::TypeRowChanged);
    connect(FTypeGrid, &QTableView::doubleClicked, this, &TFormScaleTypeList::TypeEditClick);
    // In choosing mode a double click on a kind chooses it. When OK is disabled, as in browsing,
    // the double click opens the kind for editing instead.
    connect(FKindGrid, &QTableView::doubleClicked, this, [this] {
        if (FActOk->isEnabled())
            OkClick();
        else
            KindEditClick();
    });

    // The producer columns follow the width the grid's viewport gets.
    FProducerGrid->viewport()->installEventFilter(this);
    // The producers are read without a search text.
    FProducers->OpenProducerScaleTypeLists(QString());
    // The producer lists must already be open when ShowProducers reads them.
    ShowProducers(producerId, typeId, kindId);
    // Besides hiding OK, browsing disables it, which OkClick and the kind double click both test.
    if (FBrowsing) {
        FActOk->setVisible(false);
        FActCancel->setVisible(false);
        okSeparator->setVisible(false);
        FActOk->setEnabled(false);
    }
    // The bar style is applied only when the scale manager has settings.
    if (TIniManager *ini = FScales->Settings)
        zorStyle::ApplyBarStyle(this, ini->GetBarStyle());
    // Texts are set last, once every widget they name exists.
    Retranslate();
}

TFormScaleTypeList::~TFormScaleTypeList()
{
    // Closes the lists the constructor opened.
    FProducers->CloseProducerScaleTypeLists();
    // Cleared only while it still points here, so a newer window stays registered.
    if (OpenList() == this)
        OpenList() = nullptr;
}

// Builds read-only, single-row-selection grids with rows sized from the font. Each grid is
// filtered, but the filter acts only on the search edits and the producer viewport.
QTableView *TFormScaleTypeList::MakeGrid(const char *name, TDictListModel *model)
{
    auto *grid = new QTableView(this);
    grid->setObjectName(QLatin1String(name));
    grid->setModel(model);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setTabKeyNavigation(false);
    grid->setWordWrap(false);
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->horizontalHeader()->setHighlightSections(false);
    grid->installEventFilter(this);
    return grid;
}

// Add, edit, delete and search take their texts from the generic dictionary list, and both search
// labels share one text.
void TFormScaleTypeList::Retranslate()
{
    setWindowTitle(zorTr("TFormScaleTypeList.Caption"));
    FProducerGroup->setTitle(zorTr("TFormScaleTypeList.GroupProducers"));
    FTypeGroup->setTitle(zorTr("TFormScaleTypeList.GroupTypes"));
    FKindGroup->setTitle(zorTr("TFormScaleTypeList.GroupKinds"));
    for (QAction *a : {FActTypeAdd, FActKindAdd})
        a->setText(zorTr("TFormDictList.Add"));
    for (QAction *a : {FActTypeEdit, FActKindEdit})
        a->setText(zorTr("TFormDictList.Edit"));
    for (QAction *a : {FActTypeDelete, FActKindDelete})
        a->setText(zorTr("TFormDictList.Delete"));
    for (QAction *a : {FActTypeSearch, FActKindSearch})
        a->setText(zorTr("TFormDictList.Search"));
    FActOk->setText(zorTr("TFormDictList.Ok"));
    FActCancel->setText(zorTr("TFormDictList.Cancel"));
    FActClose->setText(zorTr("TFormDictList.Close"));
    FTypeSearchLabel->setText(zorTr("TFormScaleTypeList.SearchLabel"));
    FKindSearchLabel->setText(zorTr("TFormScaleTypeList.SearchLabel"));
    for (TDictListModel *m : {FProducerModel, FTypeModel, FKindModel})
        m->RetranslateHeadings();
}

void TFormScaleTypeList::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::LanguageChange)
        Retranslate();
    QDialog::changeEvent(e);
}

bool TFormScaleTypeList::eventFilter(QObject *o, QEvent *e)
{
    // A resize of the producer viewport recomputes the column widths. Enter in a search edit is
    // consumed and moves focus to that edit's grid. All other events, including Enter elsewhere,
    // go to the base filter.
    if (o == FProducerGrid->viewport() && e->type() == QEvent::Resize) {
        ResizeColumns();
    } else if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (o == FTypeSearch) {
                SafeSetFocus(FTypeGrid);
                return true;
            }
            if (o == FKindSearch) {
                SafeSetFocus(FKindGrid);
                return true;
            }
        }
    }
    return QDialog::eventFilter(o, e);
}

void TFormScaleTypeList::ResizeColumns()
{
    // The name a quarter, the address and contact columns share the rest.
    const int width = FProducerGrid->viewport()->width();
    const int name = width / 4;
    // Example: a 900 px viewport gives the name 225, and each of the other columns (900 − 225) / 5
    // = 135. Narrow views are floored at 40 per column.
    const int other = qMax(40, (width - name) / int(ProducerColumns.size()));
    FProducerGrid->setColumnWidth(0, name);
    // The last column is skipped because it stretches to fill what remains.
    for (int c = 1; c < FProducerModel->columnCount() - 1; ++c)
        FProducerGrid->setColumnWidth(c, other);
}

qint32 TFormScaleTypeList::CurrentProducerId() const
{
    const QModelIndex i = FProducerGrid->currentIndex();
    // With no current index, row -1 is passed, and callers treat any result below 1 as no row.
    return FProducerModel->IdAt(i.isValid() ? i.row() : -1);
}

qint32 TFormScaleTypeList::CurrentTypeId() const
{
    const QModelIndex i = FTypeGrid->currentIndex();
    return FTypeModel->IdAt(i.isValid() ? i.row() : -1);
}

qint32 TFormScaleTypeList::CurrentKindId() const
{
    const QModelIndex i = FKindGrid->currentIndex();
    return FKindModel->IdAt(i.isValid() ? i.row() : -1);
}

void TFormScaleTypeList::ShowProducers(qint32 producerId, qint32 typeId, qint32 kindId)
{
    {
        // The block keeps the producer locate from firing ProducerRowChanged, which would reload
        // the types with 0 and lose typeId. The customer manager's producer row is therefore set
        // by hand before the types are opened.
        const QSignalBlocker block(FProducerGrid->selectionModel());
        FProducerModel->SetRows(RowsOf(FProducers->QProdForScaleTypeList(), ProducerColumns));
        const int row = LocateGridRow(FProducerGrid, producerId);
        FProducers->SetProducerRow(row);
    }
    ReloadTypes(typeId);
    // ReloadTypes has already placed the kind grid on id 0. The given kind is located afterwards
    // only when one was passed. The kind grid has no row handler, so no reload follows.
    if (kindId > 0)
        LocateGridRow(FKindGrid, kindId);
}

void TFormScaleTypeList::ReloadTypes(qint32 typeId)
{
    // Reopens the manager's type list with the current search text before showing it.
    FProducers->OpenScaleTypeList(FTypeText);
    ShowTypes(typeId, 0);
}

void TFormScaleTypeList::ShowTypes(qint32 typeId, qint32 kindId)
{
    {
        // Blocked so that locating typeId does not run TypeRowChanged and reload the kinds with 0.
        // The manager's type row is set directly, and the kinds follow with kindId.
        const QSignalBlocker block(FTypeGrid->selectionModel());
        FTypeModel->SetRows(RowsOf(FProducers->QScaleTypeList()));
        FProducers->SetScaleTypeRow(LocateGridRow(FTypeGrid, typeId));
    }
    ReloadKinds(kindId);
}

void TFormScaleTypeList::ReloadKinds(qint32 kindId)
{
    FProducers->OpenScaleKindList(FKindText);
    const QSignalBlocker block(FKindGrid->selectionModel());
    // The kind grid has no row handler, yet its signals are blocked in the same way while rows are
    // replaced.
    FKindModel->SetRows(RowsOf(FProducers->QProdScaleKindList()));
    LocateGridRow(FKindGrid, kindId);
}

void TFormScaleTypeList::ProducerRowChanged()
{
    const QModelIndex i = FProducerGrid->currentIndex();
    // The types of the new producer row, read with the type search text.
    FProducers->SetProducerRow(i.isValid() ? i.row() : -1);
    // Reloading with 0 lands the type grid on its first row, and the kinds follow that row.
    ReloadTypes(0);
}

void TFormScaleTypeList::TypeRowChanged()
{
    const QModelIndex i = FTypeGrid->currentIndex();
    // The manager's type row follows the grid before the kinds are reopened for it.
    FProducers->SetScaleTypeRow(i.isValid() ? i.row() : -1);
    ReloadKinds(0);
}

void TFormScaleTypeList::TypeAddClick()
{
    // A type is added only under a chosen producer; with no producer row the click does nothing.
    const qint32 producerId = CurrentProducerId();
    if (producerId < 1)
        return;
    TFormScaleTypeDetail detail(FScales, producerId, FReceiver, 0, QString(), this);
    if (detail.exec() == QDialog::Accepted)
        ReloadTypes(FScales->LastScaleTypeId);
}

void TFormScaleTypeList::TypeEditClick()
{
    const QModelIndex i = FTypeGrid->currentIndex();
    const TDictRow *row = FTypeModel->RowAt(i.isValid() ? i.row() : -1);
    // Rows with ids up to zorSystemRow::LastId belong to the program and are not opened here. The
    // same guard stops the deletion of program types and kinds.
    if (!row || row->Id <= zorSystemRow::LastId)
        return;
    const qint32 id = row->Id;
    // The current kind is remembered so that the kind grid returns to it after the types are shown
    // again.
    const qint32 kindId = CurrentKindId();
    TFormScaleTypeDetail detail(FScales, CurrentProducerId(), FReceiver, id, row->Name, this);
    if (detail.exec() == QDialog::Accepted) {
        // Reopens through ShowTypes rather than ReloadTypes, so the kind chosen before the edit is
        // kept instead of resetting to the first row.
        FProducers->OpenScaleTypeList(FTypeText);
        ShowTypes(id, kindId);
    }
}

void TFormScaleTypeList::TypeDeleteClick()
{
    const QModelIndex i = FTypeGrid->currentIndex();
    // The row index is kept so that a neighbour can be found once the row is gone.
    const int current = i.isValid() ? i.row() : -1;
    const TDictRow *row = FTypeModel->RowAt(current);
    if (!row || row->Id <= zorSystemRow::LastId)
        return;
    const qint32 id = row->Id;
    const QString name = row->Name;
    if (!AskConfirmation(zorFormat(strtxtScaleDetail_058, name)))
        return;
    if (!FScales->DeleteScaleType(id)) {
        ShowErrorMessage(zorFormat(strtxtScaleDetail_059, name));
        return;
    }
    // Prefers the next row's id and otherwise takes the previous one. Example: deleting row 3 of 5
    // lands on old row 4, while deleting the last row lands on the row above it.
    const qint32 next = FTypeModel->IdAt(current + 1) ? FTypeModel->IdAt(current + 1) : FTypeModel->IdAt(current - 1);
    ReloadTypes(next);
    // The receiver is told only after a successful delete. A refused delete shows the error and
    // stops before this point.
    zorPostMessage(FReceiver, WM_RECORD_DELETED, enScaleType, id);
}

void TFormScaleTypeList::KindAddClick()
{
    // Kinds are added under the type row; with no type row the click does nothing.
    const qint32 typeId = CurrentTypeId();
    if (typeId < 1)
        return;
    TFormScaleKindDetail detail(FScales, typeId, FReceiver, 0, QString(), this);
    if (detail.exec() == QDialog::Accepted)
        ReloadKinds(FScales->LastScaleKindId);
}

void TFormScaleTypeList::KindEditClick()
{
    const QModelIndex i = FKindGrid->currentIndex();
    const TDictRow *row = FKindModel->RowAt(i.isValid() ? i.row() : -1);
    if (!row || row->Id <= zorSystemRow::LastId)
        return;
    const qint32 id = row->Id;
    TFormScaleKindDetail detail(FScales, CurrentTypeId(), FReceiver, id, row->Name, this);
    if (detail.exec() == QDialog::Accepted)
        ReloadKinds(id);
}

// Works like the type delete, with the kind texts, the kind grid and the kind entity code.
void TFormScaleTypeList::KindDeleteClick()
{
    const QModelIndex i = FKindGrid->currentIndex();
    const int current = i.isValid() ? i.row() : -1;
    const TDictRow *row = FKindModel->RowAt(current);
    if (!row || row->Id <= zorSystemRow::LastId)
        return;
    const qint32 id = row->Id;
    const QString name = row->Name;
    if (!AskConfirmation(zorFormat(strtxtScaleDetail_078, name)))
        return;
    if (!FScales->DeleteScaleKind(id)) {
        ShowErrorMessage(zorFormat(strtxtScaleDetail_079, name));
        return;
    }
    const qint32 next = FKindModel->IdAt(current + 1) ? FKindModel->IdAt(current + 1) : FKindModel->IdAt(current - 1);
    ReloadKinds(next);
    zorPostMessage(FReceiver, WM_RECORD_DELETED, enScaleKind, id);
}

void TFormScaleTypeList::OkClick()
{
    // Checked here as well, since this public slot can be called without going through the action.
    if (!FActOk->isEnabled())
        return;
    const qint32 typeId = CurrentTypeId();
    const qint32 kindId = CurrentKindId();
    // Both a type and a kind must be chosen; otherwise OK leaves the dialog open.
    if (typeId <= 0 || kindId <= 0)
        return;
    // The choice is handed back in the scale manager's last ids rather than as a return value.
    FScales->LastScaleTypeId = typeId;
    FScales->LastScaleKindId = kindId;
    // A type belongs to its producer: the producer goes with it.
    const QModelIndex producer = FProducerGrid->currentIndex();
    const TDictRow *row = FProducerModel->RowAt(producer.isValid() ? producer.row() : -1);
    // With no producer row, an empty TChosenCustomer is stored.
    FScales->LastScaleTypeProducer = row ? TChosenCustomer{row->Id, row->Name} : TChosenCustomer();
    accept();
}
