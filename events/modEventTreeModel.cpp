/*
 * A flat Qt model of event nodes (TEventTree), each row owning its record through a unique_ptr.
 * Rows change by a full reset, by appending one record, or by removing the first row of an id.
 * Status and type changes update the matching records in place and repaint only the affected span.
 * Sorting goes through Qt's sort() or SortBy, using the per-column directions kept here. Type and
 * status sort by collation ranks, and persistent indexes follow their records across a sort.
 */
#include "modEventTreeModel.h"

#include "zorEventImages.h"
#include "zorResources.h"

#include <QCollator>
#include <QHash>
#include <QLocale>

#include <algorithm>

namespace {

const QString DateFormat = QStringLiteral("yyyy-MM-dd hh:mm");

// A fresh collator on each call, using the current default locale and ignoring case.
QCollator NameCollator()
{
    QCollator c{QLocale()};
    c.setCaseSensitivity(Qt::CaseInsensitive);
    return c;
}

// The rank of every distinct name in collation order: names repeat over
// thousands of nodes, so they are compared once and the sort compares ranks.
QHash<QString, int> NameRanks(const TEventTreeModel::TRows &rows, bool typeNames)
{
    QStringList names;
    QHash<QString, int> ranks;
    for (const auto &r : rows) {
        const QString &name = typeNames ? r->TypeName : r->StatusName;
        if (!ranks.contains(name)) {
            ranks.insert(name, 0);
            names.append(name);
        }
    }
    const QCollator collator = NameCollator();
    std::sort(names.begin(), names.end(),
              [&](const QString &a, const QString &b) { return collator.compare(a, b) < 0; });
    int rank = 0;
    for (int i = 0; i < names.size(); ++i) {
        // Names equal by collation, such as "Open" and "open", share a rank and keep their id
        // order in the sort.
        if (i > 0 && collator.compare(names.at(i - 1), names.at(i)) != 0)
            ++rank;
        ranks[names.at(i)] = rank;
    }
    return ranks;
}

// Reduces a comparison result to -1, 0 or 1.
int Sign(qint64 v)
{
    return v < 0 ? -1 : (v > 0 ? 1 : 0);
}

} // namespace

TEventTreeModel::TEventTreeModel(QObject *parent) : QAbstractItemModel(parent) {}

TEventTreeModel::~TEventTreeModel() = default;

// Only root rows exist; the internal pointer is the row's record.
QModelIndex TEventTreeModel::index(int row, int column, const QModelIndex &parent) const
{
    if (parent.isValid() || row < 0 || row >= Count() || column < 0 || column >= ColumnCount)
        return {};
    return createIndex(row, column, FRows[size_t(row)].get());
}

QModelIndex TEventTreeModel::parent(const QModelIndex &) const
{
    return {};
}

int TEventTreeModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : Count();
}

int TEventTreeModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

// Only the date, type, status and order number columns have text. Any other column gives an empty
// value.
QVariant TEventTreeModel::data(const QModelIndex &index, int role) const
{
    const TEventTree *r = Record(index);
    if (!r)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        switch (index.column()) {
        case ColDate: return r->EventDate.toString(DateFormat);
        case ColType: return r->TypeName;
        case ColStatus: return r->StatusName;
        case ColOrderNumber: return r->OrderNumber;
        default: return {};
        }
    case Qt::DecorationRole:
        if (index.column() == ColDate)
            return zorEventImages::Icon(r->IconIndex);
        return {};
    case EventIdRole: return r->Id;
    default: return {};
    }
}

QVariant TEventTreeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case ColDate: return strtxtFormMainHeader_009;
    case ColType: return strtxtFormMainHeader_010;
    case ColStatus: return strtxtFormMainHeader_011;
    case ColOrderNumber: return strtxtFormMainHeader_012;
    default: return {};
    }
}

Qt::ItemFlags TEventTreeModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

const TEventTree *TEventTreeModel::Record(int row) const
{
    return row >= 0 && row < Count() ? FRows[size_t(row)].get() : nullptr;
}

TEventTree *TEventTreeModel::Record(const QModelIndex &index) const
{
    // Rejects indexes of other models and rows beyond the current count.
    if (!index.isValid() || index.model() != this || index.row() >= Count())
        return nullptr;
    return FRows[size_t(index.row())].get();
}

// Returns the first row with the id, or -1. Later rows with the same id are never found.
int TEventTreeModel::RowOfId(qint32 id) const
{
    for (size_t i = 0; i < FRows.size(); ++i) {
        if (FRows[i]->Id == id)
            return int(i);
    }
    return -1;
}

// The index at the root for a row and column, invalid when out of range.
QModelIndex TEventTreeModel::IndexOfRow(int row, int column) const
{
    return index(row, column);
}

// The old records are freed inside the reset bracket. Each record's Node then points to the record
// itself.
void TEventTreeModel::ReplaceAll(TRows rows)
{
    beginResetModel();
    FRows = std::move(rows);
    for (auto &r : FRows)
        r->Node = r.get();
    endResetModel();
}

void TEventTreeModel::Clear()
{
    ReplaceAll(TRows());
}

// A null record is ignored. Node is set before the record moves into FRows, and the insert signals
// bracket the push so views see the new last row.
void TEventTreeModel::Append(std::unique_ptr<TEventTree> record)
{
    if (!record)
        return;
    const int row = Count();
    beginInsertRows(QModelIndex(), row, row);
    record->Node = record.get();
    FRows.push_back(std::move(record));
    endInsertRows();
}

// Removes only the first row with the id and frees its record. Returns false, with no signal, when
// no row has it.
bool TEventTreeModel::RemoveFirst(qint32 id)
{
    const int row = RowOfId(id);
    if (row < 0)
        return false;
    beginRemoveRows(QModelIndex(), row, row);
    FRows.erase(FRows.begin() + row);
    endRemoveRows();
    return true;
}

// Every row with the status id takes the status record's name, reminder days and icon. One
// dataChanged over all columns covers the first to the last changed row.
int TEventTreeModel::UpdateStatus(qint32 statusId, const TEventStatusRec &status)
{
    int first = -1, last = -1, changed = 0;
    for (size_t i = 0; i < FRows.size(); ++i) {
        TEventTree &r = *FRows[i];
        if (r.StatusId != statusId)
            continue;
        r.StatusName = status.StatusName;
        r.ReminderDays = status.ReminderDays;
        r.IconIndex = status.IconIndex;
        if (first < 0)
            first = int(i);
        last = int(i);
        ++changed;
    }
    if (changed > 0)
        Q_EMIT dataChanged(index(first, 0), index(last, ColumnCount - 1));
    return changed;
}

// Only the type column of the changed span repaints, since nothing else in the row changed.
int TEventTreeModel::UpdateTypeName(qint32 typeId, const QString &name)
{
    int first = -1, last = -1, changed = 0;
    for (size_t i = 0; i < FRows.size(); ++i) {
        TEventTree &r = *FRows[i];
        if (r.TypeId != typeId)
            continue;
        r.TypeName = name;
        if (first < 0)
            first = int(i);
        last = int(i);
        ++changed;
    }
    if (changed > 0)
        Q_EMIT dataChanged(index(first, ColType), index(last, ColType));
    return changed;
}

int TEventTreeModel::SortDirection(int column) const
{
    return column >= 0 && column < ColumnCount ? FSortDirections[size_t(column)] : -1;
}

// The value is stored as given. FlipSortDirection later turns any non-zero value into 0.
void TEventTreeModel::SetSortDirection(int column, int direction)
{
    if (column >= 0 && column < ColumnCount)
        FSortDirections[size_t(column)] = direction;
}

int TEventTreeModel::FlipSortDirection(int column)
{
    if (column < 0 || column >= ColumnCount)
        return -1;
    int &d = FSortDirections[size_t(column)];
    d = d == 0 ? 1 : 0;
    return d;
}

// Only date, type and status have a key. Every other column, and any tie, falls back to ascending
// id.
int TEventTreeModel::CompareRecords(const TEventTree &a, const TEventTree &b, int column)
{
    int result = 0;
    switch (column) {
    case ColDate: result = a.EventDate < b.EventDate ? -1 : (b.EventDate < a.EventDate ? 1 : 0); break;
    case ColType: result = Sign(NameCollator().compare(a.TypeName, b.TypeName)); break;
    case ColStatus: result = Sign(NameCollator().compare(a.StatusName, b.StatusName)); break;
    default: break;
    }
    if (result == 0)
        result = a.Id < b.Id ? -1 : (a.Id > b.Id ? 1 : 0);
    return result;
}

// Qt's sort entry point: ascending maps to direction 0 and descending to 1. Neither this nor
// SortBy records the direction in FSortDirections.
void TEventTreeModel::sort(int column, Qt::SortOrder order)
{
    SortBy(column, order == Qt::AscendingOrder ? 0 : 1);
}

// An unknown column or a direction other than 0 or 1 is ignored without any layout signal.
void TEventTreeModel::SortBy(int column, int direction)
{
    if (column < 0 || column >= ColumnCount || (direction != 0 && direction != 1))
        return;
    const bool descending = direction == 1;
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // The records behind the persistent indexes are captured before the sort so the indexes can be
    // moved onto them afterwards.
    const QModelIndexList persistent = persistentIndexList();
    QList<const TEventTree *> persistentRecords;
    persistentRecords.reserve(persistent.size());
    for (const QModelIndex &i : persistent)
        persistentRecords.append(Record(i));

    // The key decides in the chosen direction; equal keys keep ascending id.
    auto byId = [](const TEventTree &a, const TEventTree &b) { return a.Id < b.Id; };
    if (column == ColDate) {
        std::stable_sort(FRows.begin(), FRows.end(), [&](const auto &a, const auto &b) {
            if (a->EventDate != b->EventDate)
                return descending ? b->EventDate < a->EventDate : a->EventDate < b->EventDate;
            return byId(*a, *b);
        });
    } else if (column == ColType || column == ColStatus) {
        const QHash<QString, int> ranks = NameRanks(FRows, column == ColType);
        // The rank of a row's type or status name. Every name is in the hash because NameRanks
        // read these same rows.
        auto key = [&](const TEventTree &r) { return ranks.value(column == ColType ? r.TypeName : r.StatusName); };
        std::stable_sort(FRows.begin(), FRows.end(), [&](const auto &a, const auto &b) {
            const int ka = key(*a), kb = key(*b);
            if (ka != kb)
                return descending ? kb < ka : ka < kb;
            return byId(*a, *b);
        });
    } else {
        // Any column without a key orders by ascending id whatever the direction.
        std::stable_sort(FRows.begin(), FRows.end(), [&](const auto &a, const auto &b) { return byId(*a, *b); });
    }

    // Each persistent index follows its record to its new row and keeps its column. A missing
    // record gives an invalid index.
    if (!persistent.isEmpty()) {
        QHash<const TEventTree *, int> rowOf;
        for (size_t i = 0; i < FRows.size(); ++i)
            rowOf.insert(FRows[i].get(), int(i));
        QModelIndexList moved;
        moved.reserve(persistent.size());
        for (int i = 0; i < persistent.size(); ++i) {
            const TEventTree *r = persistentRecords.at(i);
            moved.append(r ? index(rowOf.value(r), persistent.at(i).column()) : QModelIndex());
        }
        changePersistentIndexList(persistent, moved);
    }
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// Only the headings follow the language. The row texts here come from the records, not from the
// catalogue.
void TEventTreeModel::RetranslateHeaders()
{
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
}
