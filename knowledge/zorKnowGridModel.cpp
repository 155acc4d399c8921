/*
 * A sort proxy over a grid list that adds caption overrides, a row key and a sort chosen by
 * clicking a column title. SetCaption's texts replace the source headings for display, and
 * headerData bolds the title of FSortedColumn. The data method answers TDictListModel::IdRole from
 * the source column whose heading equals the key column name. SortClicked and ClearSort keep
 * FSortedColumn and FOrder, and lessThan orders rows through FCollator by their display text.
 */
#include "zorKnowGridModel.h"

#include "zorDictListModel.h"
#include "zorResources.h"

#include <QFont>

namespace {
// English gets the United Kingdom collation; every other active language gets the Polish one.
QLocale CollationLocale()
{
    return TModuleDispacher::ActiveLanguage() == TModuleDispacher::English
               ? QLocale(QLocale::English, QLocale::UnitedKingdom)
               : QLocale(QLocale::Polish, QLocale::Poland);
}
} // namespace

TKnowGridModel::TKnowGridModel(QAbstractItemModel *source, const QString &keyColumn, QObject *parent)
    : QSortFilterProxyModel(parent), FKeyColumn(keyColumn)
{
    setSourceModel(source);
    // With a column sorted, rows are sorted again whenever the source data changes.
    setDynamicSortFilter(true);
    // A fresh QCollator has default case handling, so SortClicked sets case insensitivity again
    // after it rebuilds the collator.
    FCollator.setCaseSensitivity(Qt::CaseInsensitive);
}

void TKnowGridModel::SetCaption(int column, const QString &caption)
{
    FCaptions.insert(column, caption);
    Q_EMIT headerDataChanged(Qt::Horizontal, column, column);
}

void TKnowGridModel::ClearCaptions()
{
    FCaptions.clear();
    // With zero columns the range 0 to -1 would be invalid, so no signal is sent.
    if (columnCount() > 0)
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

void TKnowGridModel::SortClicked(int column)
{
    if (column < 0 || column >= columnCount())
        return;
    // Example: with column 1 sorted, a click on column 2 gives ascending, the next click on 2
    // gives descending, and a third click gives ascending again.
    FOrder = column == FSortedColumn && FOrder == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    const int previous = FSortedColumn;
    FSortedColumn = column;
    // The collator is rebuilt on each click, so a language switch since the last sort takes
    // effect.
    FCollator = QCollator(CollationLocale());
    FCollator.setCaseSensitivity(Qt::CaseInsensitive);
    sort(column, FOrder);
    // The old title is refreshed so it loses its bold. The check skips -1 and a column that no
    // longer exists.
    if (previous >= 0 && previous < columnCount())
        Q_EMIT headerDataChanged(Qt::Horizontal, previous, previous);
    Q_EMIT headerDataChanged(Qt::Horizontal, column, column);
}

void TKnowGridModel::ClearSort()
{
    const int previous = FSortedColumn;
    FSortedColumn = -1;
    FOrder = Qt::AscendingOrder;
    // A sort on column -1 returns the proxy to the source row order.
    sort(-1);
    if (previous >= 0 && previous < columnCount())
        Q_EMIT headerDataChanged(Qt::Horizontal, previous, previous);
}

int TKnowGridModel::SourceColumn(const QString &heading) const
{
    const QAbstractItemModel *s = sourceModel();
    if (!s)
        return -1;
    // The search compares source headings, not captions, and the first match wins.
    for (int c = 0; c < s->columnCount(); ++c)
        if (s->headerData(c, Qt::Horizontal).toString() == heading)
            return c;
    return -1;
}

QVariant TKnowGridModel::data(const QModelIndex &index, int role) const
{
    if (role == TDictListModel::IdRole) {
        // The key column is looked up on every call. When the heading is missing, the result is an
        // empty variant.
        const int key = SourceColumn(FKeyColumn);
        if (!index.isValid() || key < 0)
            return QVariant();
        const QModelIndex source = mapToSource(index);
        // The source row's key column is read whichever column the index points at, so every cell
        // of a row gives the same id.
        return sourceModel()->index(source.row(), key).data(Qt::DisplayRole);
    }
    return QSortFilterProxyModel::data(index, role);
}

QVariant TKnowGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal) {
        if (role == Qt::DisplayRole) {
            const auto it = FCaptions.constFind(section);
            if (it != FCaptions.constEnd())
                return *it;
        } else if (role == Qt::FontRole && section == FSortedColumn) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
    }
    return QSortFilterProxyModel::headerData(section, orientation, role);
}

bool TKnowGridModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    // Only display text is compared, so numbers sort as text: "10" comes before "9".
    return FCollator.compare(left.data(Qt::DisplayRole).toString(), right.data(Qt::DisplayRole).toString()) < 0;
}
