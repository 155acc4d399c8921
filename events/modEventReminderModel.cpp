/*
 * Implements the reminder list's record texts and the flat Qt model that shows them. The model
 * owns each record through a unique_ptr in FRows, and every index carries the record's pointer.
 * ReplaceAll swaps the whole list in one reset. UpdateRecords repaints only the span of rows a
 * change touched. SortBy reorders the rows with a stable sort and moves the view's persistent
 * indexes so they stay on the same records. Type, status and description columns sort by collation
 * ranks worked out once per sort rather than by comparing strings for every pair.
 */
#include "modEventReminderModel.h"

#include "zorEventImages.h"
#include "zorResources.h"

#include <QCollator>
#include <QHash>
#include <QLocale>

#include <algorithm>

namespace {

// The text of the date column; the time is shown to the minute.
const QString DateFormat = QStringLiteral("yyyy-MM-dd hh:mm");

// A fresh collator on each call, using the current default locale and ignoring case, so "Alarm"
// and "alarm" compare equal.
QCollator NameCollator()
{
    QCollator c{QLocale()};
    c.setCaseSensitivity(Qt::CaseInsensitive);
    return c;
}

// QCollator::compare may return any negative or positive value; this reduces it to -1, 0 or 1.
int Sign(int v)
{
    return v < 0 ? -1 : (v > 0 ? 1 : 0);
}

// One name for one of something, the group text for more, nothing for none.
QString CountedText(qint32 count, const QString &name, const QString &group)
{
    // A count of 1 gives the single name and 0 gives an empty text. Any other count, 3 for
    // example, gives the group text.
    if (count == 1)
        return name;
    return count != 0 ? group : QString();
}

// Every column that is neither type nor status maps to the event's own Description, not the
// composed ReminderDescription. The shown callers pass only columns that IsNameColumn accepts.
const QString &SortName(const TEventRemTree &r, int column)
{
    switch (column) {
    case TEventReminderModel::ColType: return r.TypeName;
    case TEventReminderModel::ColStatus: return r.StatusName;
    default: return r.Description;
    }
}

// The rank of every distinct name of a column in collation order, so that
// the sort compares each pair of names once and then integers.
QHash<QString, int> NameRanks(const TEventReminderModel::TRows &rows, int column)
{
    // First pass: collect each exactly distinct string once, with a placeholder rank of 0.
    QStringList names;
    QHash<QString, int> ranks;
    for (const auto &r : rows) {
        const QString &name = SortName(*r, column);
        if (!ranks.contains(name)) {
            ranks.insert(name, 0);
            names.append(name);
        }
    }
    const QCollator collator = NameCollator();
    // The distinct names in collation order. Names equal ignoring case end up next to each other.
    std::sort(names.begin(), names.end(),
              [&](const QString &a, const QString &b) { return collator.compare(a, b) < 0; });
    // The rank grows only where two neighbours differ by collation, so equal names share a rank.
    // For example, "alarm", "Alarm" and "Beta" get 0, 0 and 1.
    int rank = 0;
    for (int i = 0; i < names.size(); ++i) {
        if (i > 0 && collator.compare(names.at(i - 1), names.at(i)) != 0)
            ++rank;
        ranks[names.at(i)] = rank;
    }
    return ranks;
}

bool IsNameColumn(int column)
{
    return column == TEventReminderModel::ColType || column == TEventReminderModel::ColStatus
           || column == TEventReminderModel::ColDescription;
}

} // namespace

// ---------------------------------------------------------------------------
// TEventRemTree

QString TEventRemTree::UsersText() const
{
    // The users' group text comes from the catalogue, so it changes with the language (see
    // RetranslateHeaders).
    return CountedText(UsersCount, UserName, strtxtEventReminder_002);
}

QString TEventRemTree::CustomersText() const
{
    return CountedText(CustomersCount, CustomerName, strtxtEventReminder_005);
}

QString TEventRemTree::ProducersText() const
{
    return CountedText(ProducersCount, ProducerName, strtxtEventReminder_006);
}

// A scale event whose ScaleInfo was read gets the scale prefix. Any other event, including a scale
// event without ScaleInfo, gets the customer text, then " |", then the producer text. For example,
// one customer "Kowal" and two producers give "Kowal | " followed by the producers' group text.
// Trimming each step drops the leading blank when only one part is present.
QString TEventRemTree::ReminderDescription() const
{
    QString prefix;
    if (IsScaleEvent() && ScaleInfo) {
        prefix = zorFormat(strtxtEventReminder_003, ScaleInfo->TypeName, ScaleInfo->KindName, ScaleInfo->CustomerName,
                           ScaleInfo->CityName);
    } else {
        if (CustomersCount > 0)
            prefix = (prefix + u' ' + CustomersText()).trimmed();
        if (ProducersCount > 0) {
            if (!prefix.isEmpty())
                prefix += QStringLiteral(" |");
            prefix = (prefix + u' ' + ProducersText()).trimmed();
        }
    }
    // With no customers, producers or scale, the description is shown without the format text
    // around it.
    if (prefix.isEmpty())
        return Description;
    return zorFormat(strtxtEventReminder_004, prefix, Description).trimmed();
}

// ---------------------------------------------------------------------------
// TEventReminderModel

TEventReminderModel::TEventReminderModel(QObject *parent) : QAbstractItemModel(parent) {}

TEventReminderModel::~TEventReminderModel() = default;

// Only top-level rows exist. Any valid parent, or a row or column out of range, gives an invalid
// index.
QModelIndex TEventReminderModel::index(int row, int column, const QModelIndex &parent) const
{
    if (parent.isValid() || row < 0 || row >= Count() || column < 0 || column >= ColumnCount)
        return {};
    return createIndex(row, column, FRows[size_t(row)].get());
}

// Every node is a root, so no index has a parent.
QModelIndex TEventReminderModel::parent(const QModelIndex &) const
{
    return {};
}

int TEventReminderModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : Count();
}

int TEventReminderModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

// The display role and the tooltip show the same text. The user and description texts are built
// anew on each call from the record's counts and names.
QVariant TEventReminderModel::data(const QModelIndex &index, int role) const
{
    const TEventRemTree *r = Record(index);
    if (!r)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        switch (index.column()) {
        case ColDate: return r->EventDate.toString(DateFormat);
        case ColType: return r->TypeName;
        case ColStatus: return r->StatusName;
        case ColUser: return r->UsersText();
        case ColDescription: return r->ReminderDescription();
        case ColOrderNumber: return r->OrderNumber;
        default: return {};
        }
    case Qt::DecorationRole:
        if (index.column() == ColDate)
            return zorEventImages::Icon(r->IconIndex);
        return {};
    // The event id comes back for any column of the row.
    case EventIdRole: return r->Id;
    default: return {};
    }
}

QVariant TEventReminderModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case ColDate: return strtxtEventReminderHeader_001;
    case ColType: return strtxtEventReminderHeader_002;
    case ColStatus: return strtxtEventReminderHeader_003;
    case ColUser: return strtxtEventReminderHeader_004;
    case ColDescription: return strtxtEventReminderHeader_005;
    case ColOrderNumber: return strtxtEventReminderHeader_006;
    default: return {};
    }
}

// ItemNeverHasChildren tells views that no row can be expanded.
Qt::ItemFlags TEventReminderModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

const TEventRemTree *TEventReminderModel::Record(int row) const
{
    return row >= 0 && row < Count() ? FRows[size_t(row)].get() : nullptr;
}

// Rejects indexes of other models and stale rows beyond the current count. Looks the record up by
// row, not by the index's internal pointer.
TEventRemTree *TEventReminderModel::Record(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != this || index.row() >= Count())
        return nullptr;
    return FRows[size_t(index.row())].get();
}

// A linear search that returns the first row with the id, or -1 if none has it.
int TEventReminderModel::RowOfId(qint32 id) const
{
    for (size_t i = 0; i < FRows.size(); ++i) {
        if (FRows[i]->Id == id)
            return int(i);
    }
    return -1;
}

// The old records are destroyed by the assignment inside the reset bracket, so views never read a
// freed record between the two signals. Each record's Node is then set to the record itself.
void TEventReminderModel::ReplaceAll(TRows rows)
{
    beginResetModel();
    FRows = std::move(rows);
    for (auto &r : FRows)
        r->Node = r.get();
    endResetModel();
}

void TEventReminderModel::Clear()
{
    ReplaceAll(TRows());
}

// One dataChanged covers all columns from the first to the last changed row, including unchanged
// rows between them. For example, changes in rows 2 and 7 repaint rows 2 to 7 and return 2.
int TEventReminderModel::UpdateRecords(const std::function<bool(TEventRemTree &)> &change)
{
    int first = -1, last = -1, changed = 0;
    for (size_t i = 0; i < FRows.size(); ++i) {
        if (!change(*FRows[i]))
            continue;
        if (first < 0)
            first = int(i);
        last = int(i);
        ++changed;
    }
    if (changed > 0)
        Q_EMIT dataChanged(index(first, 0), index(last, ColumnCount - 1));
    return changed;
}

int TEventReminderModel::SortDirection(int column) const
{
    return column >= 0 && column < ColumnCount ? FSortDirections[size_t(column)] : -1;
}

int TEventReminderModel::FlipSortDirection(int column)
{
    if (column < 0 || column >= ColumnCount)
        return -1;
    int &d = FSortDirections[size_t(column)];
    d = d == 0 ? 1 : 0;
    return d;
}

// Builds a new collator on each call. The user and order number columns compare only by id.
int TEventReminderModel::CompareRecords(const TEventRemTree &a, const TEventRemTree &b, int column)
{
    int result = 0;
    if (column == ColDate)
        result = a.EventDate < b.EventDate ? -1 : (b.EventDate < a.EventDate ? 1 : 0);
    else if (IsNameColumn(column))
        result = Sign(NameCollator().compare(SortName(a, column), SortName(b, column)));
    if (result == 0)
        result = a.Id < b.Id ? -1 : (a.Id > b.Id ? 1 : 0);
    return result;
}

// An unknown column or a direction other than 0 or 1 leaves the order and the views untouched.
void TEventReminderModel::SortBy(int column, int direction)
{
    if (column < 0 || column >= ColumnCount || (direction != 0 && direction != 1))
        return;
    const bool descending = direction == 1;
    // The records behind the persistent indexes are captured before reordering, so each index can
    // follow its record afterwards.
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList persistent = persistentIndexList();
    QList<const TEventRemTree *> persistentRecords;
    persistentRecords.reserve(persistent.size());
    for (const QModelIndex &i : persistent)
        persistentRecords.append(Record(i));

    // The key decides in the chosen direction; equal keys keep ascending id.
    auto byId = [](const auto &a, const auto &b) { return a->Id < b->Id; };
    if (column == ColDate) {
        std::stable_sort(FRows.begin(), FRows.end(), [&](const auto &a, const auto &b) {
            if (a->EventDate != b->EventDate)
                return descending ? b->EventDate < a->EventDate : a->EventDate < b->EventDate;
            return byId(a, b);
        });
    } else if (IsNameColumn(column)) {
        // Ranks are computed once for the whole sort. Each comparison is then two hash lookups and
        // an integer comparison.
        const QHash<QString, int> ranks = NameRanks(FRows, column);
        std::stable_sort(FRows.begin(), FRows.end(), [&](const auto &a, const auto &b) {
            const int ka = ranks.value(SortName(*a, column)), kb = ranks.value(SortName(*b, column));
            if (ka != kb)
                return descending ? kb < ka : ka < kb;
            return byId(a, b);
        });
    } else {
        // The user and order number columns ignore the direction and always order by ascending id.
        std::stable_sort(FRows.begin(), FRows.end(), byId);
    }

    // Each persistent index moves to the new row of its record, keeping its column. An index whose
    // record was not found becomes invalid.
    if (!persistent.isEmpty()) {
        QHash<const TEventRemTree *, int> rowOf;
        for (size_t i = 0; i < FRows.size(); ++i)
            rowOf.insert(FRows[i].get(), int(i));
        QModelIndexList moved;
        moved.reserve(persistent.size());
        for (int i = 0; i < persistent.size(); ++i) {
            const TEventRemTree *r = persistentRecords.at(i);
            moved.append(r ? index(rowOf.value(r), persistent.at(i).column()) : QModelIndex());
        }
        changePersistentIndexList(persistent, moved);
    }
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// Covers every row's columns from ColUser through ColDescription, which hold the catalogue's group
// texts.
void TEventReminderModel::RetranslateHeaders()
{
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
    // The group texts of the user and description columns are the catalogue's.
    if (Count() > 0)
        Q_EMIT dataChanged(index(0, ColUser), index(Count() - 1, ColDescription));
}
