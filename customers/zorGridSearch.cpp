/*
 * Keeps FOrder, a permutation from view rows to the list's rows, and rebuilds it whenever the list
 * resets or a title is clicked. Each rebuild is wrapped in a model reset so attached grids read
 * every row again. Sorting reads the sort column's values once into keys and stable-sorts the row
 * numbers by them, so equal values keep the list's own order. The search panel feeds each text
 * change into a restarted single-shot timer whose timeout emits Search, and it filters the field's
 * Enter and Esc keys.
 */
#include "zorGridSearch.h"

#include "modCustomerGridList.h"
#include "zorResources.h"

#include <QDateTime>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTimer>

#include <algorithm>
#include <numeric>

TSortedGridView::TSortedGridView(TCustomerGridList *list, QList<TColumn> columns, QObject *parent)
    : QAbstractTableModel(parent), FList(list), FColumns(std::move(columns)),
      FNextOrder(FColumns.size(), Qt::AscendingOrder)
{
    // The list's reset is mirrored: this model begins its reset before the list changes and
    // re-sorts against the new rows before ending it, so views never see an order that is out of
    // step with the list.
    connect(list, &QAbstractItemModel::modelAboutToBeReset, this, [this] { beginResetModel(); });
    connect(list, &QAbstractItemModel::modelReset, this, [this] {
        Resort();
        endResetModel();
    });
    // FSortColumn starts at -1, so the first order is the list's own order.
    Resort();
}

void TSortedGridView::Attach(QTableView *grid)
{
    grid->setModel(this);
    grid->horizontalHeader()->setSectionsClickable(true);
    connect(grid->horizontalHeader(), &QHeaderView::sectionClicked, this, &TSortedGridView::SortBy);
}

void TSortedGridView::SortBy(int column)
{
    if (column < 0 || column >= FColumns.size())
        return;
    FSortColumn = column;
    // Each column remembers the direction of its next click. FNextOrder starts all ascending, so
    // the first click sorts ascending, the second descending and so on, whatever is clicked on
    // other columns.
    FSortOrder = FNextOrder[column];
    FNextOrder[column] = FSortOrder == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    beginResetModel();
    Resort();
    endResetModel();
    // The titles are announced again so the header moves the bold mark from the old sort column to
    // the new one.
    TitlesChanged();
}

int TSortedGridView::ColumnOf(const QString &name) const
{
    for (int c = 0; c < FColumns.size(); ++c)
        if (FColumns[c].Name.compare(name, Qt::CaseInsensitive) == 0)
            return c;
    return -1;
}

int TSortedGridView::SourceRow(int row) const
{
    // A row outside the order gives -1, and IdAt passes that on to the list as it is.
    return row >= 0 && row < FOrder.size() ? FOrder[row] : -1;
}

int TSortedGridView::RowOfSource(int sourceRow) const
{
    // This is a linear search of FOrder: if list row 5 is shown third, the answer is 2. A list row
    // that is not in the order gives -1.
    return sourceRow < 0 ? -1 : int(FOrder.indexOf(sourceRow));
}

int TSortedGridView::RowOfId(qint32 id) const
{
    return RowOfSource(FList->RowOfId(id));
}

qint32 TSortedGridView::IdAt(int row) const
{
    return FList->IdAt(SourceRow(row));
}

void TSortedGridView::TitlesChanged()
{
    if (!FColumns.isEmpty())
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, int(FColumns.size()) - 1);
}

int TSortedGridView::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(FOrder.size());
}

int TSortedGridView::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(FColumns.size());
}

QVariant TSortedGridView::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= FOrder.size() || index.column() >= FColumns.size())
        return {};
    const int source = FOrder[index.row()];
    // A formatter that is set can override any role of the cell. It receives the list row, not the
    // view row, and when it answers nothing the plain display value is used.
    if (FFormat)
        if (std::optional<QVariant> v = FFormat(source, index.column(), role))
            return *v;
    if (role != Qt::DisplayRole)
        return {};
    const QVariant value = FList->Value(source, FColumns[index.column()].Name);
    // Date-times are turned into text to the minute, so their seconds never show.
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm"));
    return value;
}

QVariant TSortedGridView::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= FColumns.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole) {
        const TColumn &c = FColumns[section];
        // A column with a translation key is translated on every call, which is why TitlesChanged
        // is enough after a language change. A column without a key shows its fixed text.
        return c.Title.isEmpty() ? c.FixedTitle : zorTr(c.Title.constData());
    }
    if (role == Qt::FontRole) {
        QFont f;
        f.setBold(section == FSortColumn);
        return f;
    }
    return {};
}

namespace {
// Texts compare without regard to case; numbers and dates by value; an
// empty value comes first.
int Compare(const QVariant &a, const QVariant &b)
{
    // Null sorts before anything else and two nulls tie: null against 7 gives -1, and 7 against
    // null gives 1.
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull() ? 0 : (a.isNull() ? -1 : 1);
    // If either side is a string, both are compared as text, so a number is compared with a string
    // through its text form.
    if (a.typeId() == QMetaType::QString || b.typeId() == QMetaType::QString)
        return QString::compare(a.toString(), b.toString(), Qt::CaseInsensitive);
    // Other types use QVariant's own ordering. Pairs that cannot be compared count as equal and
    // keep their relative order in the stable sort.
    const QPartialOrdering o = QVariant::compare(a, b);
    if (o == QPartialOrdering::Less)
        return -1;
    return o == QPartialOrdering::Greater ? 1 : 0;
}
} // namespace

void TSortedGridView::Resort()
{
    // The order starts as the identity 0..n-1 over the list's current rows. With no sort column,
    // or one the list does not have, that identity is the order shown.
    FOrder.resize(FList->rowCount());
    std::iota(FOrder.begin(), FOrder.end(), 0);
    if (FSortColumn < 0)
        return;
    // The sort column is looked up in the list by name, not by the view's index, because the view
    // shows only chosen columns and in its own order.
    const int column = FList->ColumnOf(FColumns[FSortColumn].Name);
    if (column < 0)
        return;
    const bool descending = FSortOrder == Qt::DescendingOrder;
    // Keys are read once for each list row and indexed by list row, so the comparator only looks
    // them up.
    QList<QVariant> keys(FOrder.size());
    for (int r = 0; r < keys.size(); ++r)
        keys[r] = FList->data(FList->index(r, column));
    std::stable_sort(FOrder.begin(), FOrder.end(), [&](int x, int y) {
        const int c = Compare(keys[x], keys[y]);
        // Descending flips the comparison instead of reversing the result, so ties still keep the
        // list's order.
        return descending ? c > 0 : c < 0;
    });
}

TGridSearchPanel::TGridSearchPanel(int maxLength, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PanelSearch"));
    FLabel = new QLabel(this);
    FLabel->setObjectName(QStringLiteral("LabelSearch"));
    FEdit = new QLineEdit(this);
    FEdit->setObjectName(QStringLiteral("EdtSearch"));
    FEdit->setMaxLength(maxLength);
    // The filter lets eventFilter see the field's keys before the field handles them.
    FEdit->installEventFilter(this);
    FLabel->setBuddy(FEdit);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(4, 2, 4, 2);
    row->addWidget(FLabel);
    row->addWidget(FEdit, 1);
    FTimer = new QTimer(this);
    FTimer->setObjectName(QStringLiteral("TimerSearch"));
    FTimer->setSingleShot(true);
    FTimer->setInterval(DelayMs);
    // Every text change restarts the single-shot timer, so typing "abc" quickly emits Search once,
    // 500 ms after the "c".
    connect(FEdit, &QLineEdit::textChanged, FTimer, qOverload<>(&QTimer::start));
    connect(FTimer, &QTimer::timeout, this, &TGridSearchPanel::Search);
    hide();
}

QString TGridSearchPanel::Text() const
{
    return FEdit->text().trimmed();
}

void TGridSearchPanel::Toggle(bool on)
{
    setVisible(on);
    // Clearing a non-empty field on hide is a text change as well, so one Search follows when the
    // timer runs out.
    if (on)
        FEdit->setFocus();
    else
        FEdit->clear();
}

bool TGridSearchPanel::eventFilter(QObject *o, QEvent *e)
{
    if (o == FEdit && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (FGrid)
                FGrid->setFocus();
            // Enter is consumed even when no grid is set, so the field never handles it.
            return true;
        }
        // Esc is consumed here, so the field never receives it and never passes it on.
        if (key == Qt::Key_Escape)
            return true;
    }
    return QWidget::eventFilter(o, e);
}
