/*
 * A dialog that lists scales, in browse or pick mode. TScaleListView sits between the manager's
 * scale grid and the table, keeping a row order sorted by the column the owner picks; view rows
 * map to grid rows through SourceRow and RowOfSource. Typing a search or pressing refresh restarts
 * a single-shot timer, whose timeout calls Reopen. Reopen re-reads the grid, and the view re-sorts
 * when the grid resets. Selections are kept by scale id across re-reads and sorts. In pick mode OK
 * writes the chosen scale to the manager; in browse mode a double click opens the scale window.
 */
#include "frmScaleList.h"

#include "frmAppMessages.h"
#include "frmScaleDetail.h"
#include "modCustomerManager.h"
#include "modScaleManager.h"
#include "zorIniManager.h"
#include "zorChildMessages.h"
#include "zorNotify.h"
#include "zorResources.h"
#include "zorScaleTexts.h"
#include "zorStyle.h"
#include "zorToolBar.h"

#include <QAction>
#include <QEvent>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <numeric>

namespace {
// Shows the list's columns in their order, titled, the sorted title bold;
// its rows are the grid's rows in the sorted order.
class TScaleListView : public QAbstractTableModel {
public:
    // The view follows the grid's resets, sorting again between the grid's begin and end so the
    // table never sees a half-sorted order.
    TScaleListView(const TFormScaleList &owner, TScaleGridList *grid, QObject *parent)
        : QAbstractTableModel(parent), FOwner(owner), FGrid(grid)
    {
        connect(grid, &QAbstractItemModel::modelAboutToBeReset, this, [this] { beginResetModel(); });
        connect(grid, &QAbstractItemModel::modelReset, this, [this] {
            Resort();
            endResetModel();
        });
        Resort();
    }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        // A flat table: only the invisible root has rows and columns.
        return parent.isValid() ? 0 : int(FOrder.size());
    }
    int columnCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : int(TFormScaleList::Columns().size());
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        // Each column is found by name in the grid, so the grid's own column order does not
        // matter. A name the grid lacks shows as empty.
        if (!index.isValid() || index.row() >= FOrder.size())
            return {};
        const QString name = TFormScaleList::Columns().value(index.column());
        const int column = FGrid->ColumnOf(name);
        if (column < 0)
            return {};
        const QVariant value = FGrid->data(FGrid->index(FOrder[index.row()], column), role);
        // Capacities in kg as the scale shows them, none for 0; dates as dates.
        if (name.startsWith(QLatin1String("NOSNOSC"))) {
            if (role == Qt::TextAlignmentRole)
                return int(Qt::AlignRight | Qt::AlignVCenter);
            if (role == Qt::DisplayRole)
                return value.toDouble() > 0 ? zorScaleTexts::Capacity(value.toDouble(), 0, 0) : QString();
        }
        if (role == Qt::DisplayRole && value.typeId() == QMetaType::QDateTime)
            return value.toDateTime().toString(QStringLiteral("yyyy-MM-dd"));
        return value;
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
            return QAbstractTableModel::headerData(section, orientation, role);
        if (role == Qt::DisplayRole) {
            // The title key is "TFormScaleList.Col" followed by the column name, for example
            // "TFormScaleList.ColTYP".
            const QByteArray id = "TFormScaleList.Col" + TFormScaleList::Columns()[section].toLatin1();
            return zorTr(id.constData());
        }
        if (role == Qt::FontRole) {
            QFont f;
            // Only the sorted column's title is bold, and TitlesChanged makes the header read it
            // again after a sort.
            f.setBold(section == FOwner.SortColumn());
            return f;
        }
        return {};
    }
    // The grid's row shown in a row of the view.
    int SourceRow(int row) const { return row >= 0 && row < FOrder.size() ? FOrder[row] : -1; }
    // FOrder never holds -1, so a grid row of -1 (an unknown id) gives -1 here too.
    int RowOfSource(int sourceRow) const { return int(FOrder.indexOf(sourceRow)); }
    void Sort()
    {
        beginResetModel();
        Resort();
        endResetModel();
    }
    void TitlesChanged() { Q_EMIT headerDataChanged(Qt::Horizontal, 0, columnCount() - 1); }

private:
    // Texts compare without regard to case; numbers and dates by value.
    static int Compare(const QVariant &a, const QVariant &b)
    {
        // Empty values sort before all others, and two empty values compare equal.
        if (a.isNull() || b.isNull())
            return a.isNull() == b.isNull() ? 0 : (a.isNull() ? -1 : 1);
        // If either side is text, both compare as text without regard to case. Otherwise QVariant
        // compares them, and an unordered pair counts as equal.
        if (a.typeId() == QMetaType::QString || b.typeId() == QMetaType::QString)
            return QString::compare(a.toString(), b.toString(), Qt::CaseInsensitive);
        const QPartialOrdering o = QVariant::compare(a, b);
        if (o == QPartialOrdering::Less)
            return -1;
        return o == QPartialOrdering::Greater ? 1 : 0;
    }
    void Resort()
    {
        // Starts from the grid's own order 0..n-1. An unknown sort column leaves that order as it
        // is.
        FOrder.resize(FGrid->rowCount());
        std::iota(FOrder.begin(), FOrder.end(), 0);
        const int column = FGrid->ColumnOf(TFormScaleList::Columns().value(FOwner.SortColumn()));
        if (column < 0)
            return;
        const bool descending = FOwner.SortOrder() == Qt::DescendingOrder;
        // A stable sort keeps grid order among equal values. Descending swaps the test rather than
        // the comparison, so empty values go last.
        std::stable_sort(FOrder.begin(), FOrder.end(), [&](int x, int y) {
            const int c = Compare(FGrid->data(FGrid->index(x, column)), FGrid->data(FGrid->index(y, column)));
            return descending ? c > 0 : c < 0;
        });
    }

    const TFormScaleList &FOwner;
    TScaleGridList *FGrid;
    QList<int> FOrder;
};

TScaleListView *ViewOf(QAbstractItemModel *model)
{
    // FSorted is always the TScaleListView made in the constructor, which is what this cast relies
    // on.
    return static_cast<TScaleListView *>(model);
}
} // namespace

const QStringList &TFormScaleList::Columns()
{
    // The visible columns in display order. Their index is the sort column and the header section,
    // and their names find both the grid column and the title key.
    static const QStringList columns = {QStringLiteral("TYP"),
                                        QStringLiteral("RODZAJ"),
                                        QStringLiteral("MIASTO"),
                                        QStringLiteral("PRODUCENT"),
                                        QStringLiteral("KLIENT"),
                                        QStringLiteral("STATUS"),
                                        QStringLiteral("DATA_REALIZACJI"),
                                        QStringLiteral("NOTATKA"),
                                        QStringLiteral("NR_SERYJNY"),
                                        QStringLiteral("NOSNOSC"),
                                        QStringLiteral("NOSNOSC_2"),
                                        QStringLiteral("NOSNOSC_3"),
                                        QStringLiteral("SYMBOL")};
    return columns;
}

TFormScaleList::TFormScaleList(const TScaleWindowContext &context, bool picking, qint32 scaleId, QWidget *parent)
    : QDialog(parent), FContext(context), FPicking(picking)
{
    setObjectName(QLatin1String(picking ? PickName : BrowseName));
    // Each column starts ascending; SortBy flips a column's next order every time it is clicked.
    FNextOrder = QList<Qt::SortOrder>(Columns().size(), Qt::AscendingOrder);

    FBar = zorMakeToolBar(this, QStringLiteral("ToolBarScaleList"));
    auto action = [this](const char *name, QStyle::StandardPixmap icon) { return zorAddToolAction(FBar, name, icon); };
    FActAdd = action("actScaleAdd", QStyle::SP_FileIcon);
    FActEdit = action("actScaleEdit", QStyle::SP_FileDialogDetailedView);
    FActDelete = action("actScaleDelete", QStyle::SP_TrashIcon);
    FBar->addSeparator();
    FActOpen = action("actScaleOpen", QStyle::SP_DirOpenIcon);
    FBar->addSeparator();
    FActSearch = action("actScaleSearch", QStyle::SP_FileDialogContentsView);
    FActSearch->setCheckable(true);
    FActRefresh = action("actScaleRefresh", QStyle::SP_BrowserReload);

    FSearchPanel = new QWidget(this);
    FSearchPanel->setObjectName(QStringLiteral("PanelSearch"));
    auto *sl = new QHBoxLayout(FSearchPanel);
    sl->setContentsMargins(4, 2, 4, 2);
    FSearchLabel = new QLabel(FSearchPanel);
    FSearch = new QLineEdit(FSearchPanel);
    FSearch->setObjectName(QStringLiteral("EdtSearch"));
    // The server's search parameter takes 30 characters.
    FSearch->setMaxLength(SearchLength);
    // The filter lets Enter in the search field move focus to the grid.
    FSearch->installEventFilter(this);
    sl->addWidget(FSearchLabel);
    sl->addWidget(FSearch, 1);
    FSearchPanel->hide();

    FTimer = new QTimer(this);
    FTimer->setObjectName(QStringLiteral("TimerSearch"));
    FTimer->setSingleShot(true);
    FTimer->setInterval(SearchDelayMs);

    FGrid = new QTableView(this);
    FGrid->setObjectName(QStringLiteral("GridScales"));
    FGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    FGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrid->verticalHeader()->hide();
    FGrid->horizontalHeader()->setSectionsClickable(true);
    FGrid->horizontalHeader()->setHighlightSections(false);
    FSorted = new TScaleListView(*this, FContext.Scales->QScaleList(), this);
    FGrid->setModel(FSorted);

    FOk = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QString(), this);
    FOk->setObjectName(QStringLiteral("BtnOk"));
    FCancel = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), QString(), this);
    FCancel->setObjectName(QStringLiteral("BtnCancel"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(FOk);
    buttons->addWidget(FCancel);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(FBar);
    layout->addWidget(FSearchPanel);
    layout->addWidget(FGrid, 1);
    layout->addLayout(buttons);

    // In browse mode OK is hidden and disabled; RowDoubleClicked uses the disabled state to open
    // the scale instead of picking it.
    if (!FPicking) {
        FOk->hide();
        FCancel->hide();
        FOk->setEnabled(false);
    }
    resize(900, 480);

    connect(FActSearch, &QAction::toggled, this, &TFormScaleList::ShowSearch);
    // Refresh and every edit of the search text restart the same timer, so typing within
    // SearchDelayMs delays the read until a pause. The timeout calls Reopen with no id, which
    // keeps the current selection.
    connect(FActRefresh, &QAction::triggered, FTimer, qOverload<>(&QTimer::start));
    connect(FSearch, &QLineEdit::textChanged, FTimer, qOverload<>(&QTimer::start));
    connect(FTimer, &QTimer::timeout, this, [this] { Reopen(); });
    connect(FActAdd, &QAction::triggered, this, &TFormScaleList::AddClick);
    connect(FActEdit, &QAction::triggered, this, &TFormScaleList::EditClick);
    connect(FActDelete, &QAction::triggered, this, &TFormScaleList::DeleteClick);
    connect(FActOpen, &QAction::triggered, this, &TFormScaleList::OpenClick);
    connect(FOk, &QPushButton::clicked, this, &TFormScaleList::OkClick);
    connect(FCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(FGrid, &QTableView::doubleClicked, this, &TFormScaleList::RowDoubleClicked);
    connect(FGrid->horizontalHeader(), &QHeaderView::sectionClicked, this, &TFormScaleList::SortBy);

    if (FContext.Scales->Settings)
        zorStyle::ApplyBarStyle(this, FContext.Scales->Settings->GetBarStyle());
    Retranslate();
    Reopen(scaleId);
}

TFormScaleList::~TFormScaleList()
{
    // The table lets go of the model before the manager's scale list is closed.
    FGrid->setModel(nullptr);
    FContext.Scales->CloseScaleList();
}

QString TFormScaleList::ColumnName(int c) const
{
    return Columns().value(c);
}

void TFormScaleList::Retranslate()
{
    setWindowTitle(zorTr("TFormScaleList.Caption"));
    FActSearch->setText(zorTr("TFormScaleList.actSearch"));
    FActRefresh->setText(zorTr("TFormScaleList.actRefresh"));
    FActAdd->setText(zorTr("TFormScaleList.actAdd"));
    FActEdit->setText(zorTr("TFormScaleList.actEdit"));
    FActDelete->setText(zorTr("TFormScaleList.actDelete"));
    FActOpen->setText(zorTr("TFormScaleList.actOpen"));
    FSearchLabel->setText(zorTr("TFormScaleList.SearchLabel"));
    FOk->setText(zorTr("TFormScaleList.Ok"));
    FCancel->setText(zorTr("TFormScaleList.Cancel"));
    ViewOf(FSorted)->TitlesChanged();
}

void TFormScaleList::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::LanguageChange)
        Retranslate();
    QDialog::changeEvent(e);
}

bool TFormScaleList::event(QEvent *e)
{
    // Only the view style concerns a list window.
    if (zorChildMessages::Handle(this, e, {}))
        return true;
    return QDialog::event(e);
}

bool TFormScaleList::eventFilter(QObject *o, QEvent *e)
{
    // Enter or Return in the search field is consumed and moves focus to the grid, so the dialog
    // does not act on it as well.
    if (o == FSearch && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            FGrid->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void TFormScaleList::ShowSearch(bool on)
{
    // Hiding the panel clears the search, and that text change restarts the timer, so the list is
    // read again unfiltered.
    FSearchPanel->setVisible(on);
    if (on)
        FSearch->setFocus();
    else
        FSearch->clear();
}

bool TFormScaleList::Reopen(qint32 scaleIdToSelect)
{
    // Stops a pending timer so a direct call is not followed by a second read.
    FTimer->stop();
    // An explicit id wins; otherwise the scale selected before the read is selected again.
    const qint32 keep = scaleIdToSelect > 0 ? scaleIdToSelect : SelectedScaleId();
    TScaleManager &m = *FContext.Scales;
    // Searched as the edit holds it, trimmed.
    const bool read = m.OpenScaleList(FSearch->text().trimmed(), FContext.User.Id, FContext.User.UserType);
    FGrid->resizeColumnsToContents();
    // If the kept scale is no longer listed, the first row is selected when there is one.
    if (!SelectScale(keep) && FSorted->rowCount() > 0)
        FGrid->selectRow(0);
    if (!read)
        ShowErrorMessage(strtxt_ConnectionLost);
    return read;
}

bool TFormScaleList::SelectScale(qint32 scaleId)
{
    // Maps the id to its grid row and then to its row in the sorted view. Ids 0 or less, and ids
    // not listed, return false with the selection untouched.
    if (scaleId <= 0)
        return false;
    const int row = ViewOf(FSorted)->RowOfSource(FContext.Scales->QScaleList()->RowOfId(scaleId));
    if (row < 0)
        return false;
    FGrid->selectRow(row);
    FGrid->scrollTo(FSorted->index(row, 0));
    return true;
}

qint32 TFormScaleList::SelectedScaleId() const
{
    // Follows the current row through the sorted view back to the grid. It returns 0 when there is
    // no current row.
    const QModelIndex current = FGrid->currentIndex();
    if (!current.isValid())
        return 0;
    return FContext.Scales->QScaleList()->IdAt(ViewOf(FSorted)->SourceRow(current.row()));
}

QString TFormScaleList::SelectedText(const QString &column) const
{
    const QModelIndex current = FGrid->currentIndex();
    if (!current.isValid())
        return {};
    return FContext.Scales->QScaleList()->Text(ViewOf(FSorted)->SourceRow(current.row()), column);
}

void TFormScaleList::SortBy(int column)
{
    // Clicks outside the known columns are ignored.
    if (column < 0 || column >= Columns().size())
        return;
    const qint32 keep = SelectedScaleId();
    FSortColumn = column;
    // The column's stored next order is used now and then flipped. For example, the first click on
    // a column sorts ascending and stores descending; the second sorts descending and stores
    // ascending. Each column remembers its own order.
    FSortOrder = FNextOrder[column];
    FNextOrder[column] = FSortOrder == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    ViewOf(FSorted)->Sort();
    ViewOf(FSorted)->TitlesChanged();
    SelectScale(keep);
}

void TFormScaleList::AddClick()
{
    // The customer and producer selections of both managers are cleared before the detail window
    // opens for a new scale.
    if (FContext.Customers)
        FContext.Customers->SetSelectedCustomer(0, QString());
    if (FContext.Producers)
        FContext.Producers->SetSelectedCustomer(0, QString());
    TFormScaleDetail detail(FContext, 0, this);
    // After a save, the list is read again with the manager's LastScaleId selected.
    if (detail.exec() == QDialog::Accepted)
        Reopen(FContext.Scales->LastScaleId);
}

void TFormScaleList::EditClick()
{
    const qint32 id = SelectedScaleId();
    if (id < 1)
        return;
    TFormScaleDetail detail(FContext, id, this);
    if (detail.exec() == QDialog::Accepted)
        Reopen(id);
}

void TFormScaleList::DeleteClick()
{
    const qint32 id = SelectedScaleId();
    if (id <= 0)
        return;
    // The type is read before deleting so both the confirmation and the failure message can name
    // it.
    const QString type = SelectedText(QStringLiteral("TYP"));
    if (!AskConfirmation(zorFormat(strtxtScaleDetail_034, type)))
        return;
    const TOutcome deleted = FContext.Scales->DeleteScale(id);
    if (!deleted) {
        ShowErrorMessage(zorFormat(strtxtScaleDetail_035, type));
        return;
    }
    // The list is read again first, then the main window is told the scale with that id was
    // deleted.
    Reopen();
    zorPostMessage(FContext.Receiver, WM_RECORD_DELETED, enScale, id);
}

void TFormScaleList::OpenClick()
{
    // Opens the scale window for the selected id, which is 0 when no row is selected.
    zorScaleWindows::OpenScaleWindow(SelectedScaleId());
}

void TFormScaleList::RowDoubleClicked()
{
    // Picks the row in pick mode and opens it in browse mode.
    if (FOk->isEnabled())
        OkClick();
    else
        OpenClick();
}

void TFormScaleList::OkClick()
{
    const qint32 id = SelectedScaleId();
    // Browse mode and an empty selection do nothing. The id check also ensures there is a current
    // row, so the grid row found below is valid.
    if (id <= 0 || !FPicking)
        return;
    const TScaleGridList *grid = FContext.Scales->QScaleList();
    const int row = ViewOf(FSorted)->SourceRow(FGrid->currentIndex().row());
    // The scale id, customer id, city, producer, customer, type and producer id of the row are
    // handed to the manager before the dialog is accepted.
    FContext.Scales->SetSelectedScale(
        id, grid->Value(row, QStringLiteral("ID_KLIENT")).toInt(), grid->Text(row, QStringLiteral("MIASTO")),
        grid->Text(row, QStringLiteral("PRODUCENT")), grid->Text(row, QStringLiteral("KLIENT")),
        grid->Text(row, QStringLiteral("TYP")), grid->Value(row, QStringLiteral("ID_PRODUCENT")).toInt());
    accept();
}
