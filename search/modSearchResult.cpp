/*
 * Holds one search result column by column and shows it to views through two stacked models.
 * TSearchResultData keeps a typed list per column, chosen by the column spec's type. It is filled
 * from a query row by row, or from variant lists, and it formats cells as display text.
 * TSearchResultModel publishes that data as a table with captions from resources, a ValueRole for
 * the raw value and one print mark per column. TSearchFilterModel sits above it: it applies
 * per-column LIKE-style patterns to the display text and sorts with typed comparisons, using
 * Polish collation for text. A reset of the source clears its filters and cached sort keys before
 * the new result arrives.
 */
#include "modSearchResult.h"

#include "fbQuery.h"
#include "zorConstants.h"
#include "zorLoadPump.h"
#include "zorResources.h"

#include <QLocale>

// ---------------------------------------------------------------------------
// TSearchResultData

TSearchResultData::TSearchResultData(const QList<TSearchColumnSpec> &specs)
{
    FColumns.reserve(specs.size());
    for (const TSearchColumnSpec &s : specs)
        FColumns.append(TColumn{s, {}, {}, {}, {}});
}

int TSearchResultData::ColumnIndex(const QString &name) const
{
    // The match ignores case. A result of -1 means no column has that name.
    for (int c = 0; c < FColumns.size(); ++c)
        if (name.compare(QLatin1String(FColumns[c].Spec.Name), Qt::CaseInsensitive) == 0)
            return c;
    return -1;
}

void TSearchResultData::Reserve(int rows)
{
    // Only the list that the column's type will use is reserved, so a Text column never allocates
    // numbers or dates.
    for (TColumn &c : FColumns) {
        switch (c.Spec.Type) {
        case TSearchColumnType::Int: c.Ints.reserve(rows); break;
        case TSearchColumnType::Number: c.Numbers.reserve(rows); break;
        case TSearchColumnType::Text: c.Texts.reserve(rows); break;
        case TSearchColumnType::DateTime: c.Dates.reserve(rows); break;
        }
    }
}

bool TSearchResultData::ReadFrom(TFbQuery &query, TLoadPump *pump)
{
    // Field positions are looked up once per query, not once per row. Entry i of fields belongs to
    // column i.
    QList<int> fields;
    fields.reserve(FColumns.size());
    for (const TColumn &c : FColumns)
        fields.append(query.FieldIndex(c.Spec.Name));
    const int n = FColumns.size();
    // Every row appends exactly one value to every column, so each typed list stays as long as
    // FRows.
    while (query.Next()) {
        for (int i = 0; i < n; ++i) {
            TColumn &c = FColumns[i];
            const TFbField f = query.Field(fields[i]);
            switch (c.Spec.Type) {
            case TSearchColumnType::Int: c.Ints.append(f.AsInt()); break;
            case TSearchColumnType::Number: c.Numbers.append(f.AsDouble()); break;
            case TSearchColumnType::Text: {
                // Names repeat from row to row: an equal text shares the
                // previous row's copy instead of keeping its own.
                QString t = f.AsString();
                // Only the previous row is compared, so sharing works for runs of equal text. For
                // "A", "A", "B", the first two rows hold one shared string and "B" gets its own.
                // An "A" that comes back later gets a new copy.
                if (!c.Texts.isEmpty() && c.Texts.constLast() == t)
                    c.Texts.append(c.Texts.constLast());
                else
                    c.Texts.append(std::move(t));
                break;
            }
            // A NULL date is stored as an invalid QDateTime. DisplayText shows it as empty text,
            // and lessThan sorts it first.
            case TSearchColumnType::DateTime: c.Dates.append(f.IsNull() ? QDateTime() : f.AsDateTime()); break;
            }
        }
        // The row is counted before the pump is asked, so if Tick answers false, FRows still
        // equals the number of values each column holds. The false result tells the caller that
        // reading stopped early.
        ++FRows;
        if (pump && !pump->Tick())
            return false;
    }
    return true;
}

void TSearchResultData::AppendRow(const QVariantList &values)
{
    for (int i = 0; i < FColumns.size(); ++i) {
        TColumn &c = FColumns[i];
        // QList::value gives an empty QVariant past the end, so a short list fills the missing
        // cells with 0, empty text or an invalid date instead of failing.
        const QVariant v = values.value(i);
        switch (c.Spec.Type) {
        case TSearchColumnType::Int: c.Ints.append(v.toInt()); break;
        case TSearchColumnType::Number: c.Numbers.append(v.toDouble()); break;
        case TSearchColumnType::Text: c.Texts.append(v.toString()); break;
        case TSearchColumnType::DateTime: c.Dates.append(v.toDateTime()); break;
        }
    }
    ++FRows;
}

QVariant TSearchResultData::Value(int row, int column) const
{
    // Neither row nor column is checked here. The caller must pass indexes inside the result.
    const TColumn &c = FColumns[column];
    switch (c.Spec.Type) {
    case TSearchColumnType::Int: return c.Ints[row];
    case TSearchColumnType::Number: return c.Numbers[row];
    case TSearchColumnType::Text: return c.Texts[row];
    case TSearchColumnType::DateTime: return c.Dates[row];
    }
    return {};
}

QString TSearchResultData::DisplayText(int row, int column) const
{
    const TColumn &c = FColumns[column];
    switch (c.Spec.Type) {
    case TSearchColumnType::Int: return QString::number(c.Ints[row]);
    case TSearchColumnType::Number: {
        const double v = c.Numbers[row];
        // For numbers, Format holds the number of decimals as text. A Format of "2" turns 3.14159
        // into "3.14". A Format that is not a number parses to 0 and gives no decimals.
        if (c.Spec.Format)
            return QString::number(v, 'f', QByteArray(c.Spec.Format).toInt());
        // Capacities and the like: no trailing zeros ("1500", "0.5").
        QString s = QString::number(v, 'f', 4);
        while (s.endsWith(u'0'))
            s.chop(1);
        if (s.endsWith(u'.'))
            s.chop(1);
        return s;
    }
    case TSearchColumnType::Text: return c.Texts[row];
    case TSearchColumnType::DateTime: {
        const QDateTime &d = c.Dates[row];
        if (!d.isValid())
            return QString();
        // This is the format used when the spec gives none.
        return d.toString(QLatin1String(c.Spec.Format ? c.Spec.Format : "yyyy-MM-dd hh:mm"));
    }
    }
    return QString();
}

qint32 TSearchResultData::IntValue(int row, const QString &column) const
{
    const int c = ColumnIndex(column);
    // An unknown column and a row out of range both answer 0, so 0 cannot tell "missing" apart
    // from a stored zero.
    if (c < 0 || row < 0 || row >= FRows)
        return 0;
    return Value(row, c).toInt();
}

// ---------------------------------------------------------------------------
// TSearchResultModel

TSearchResultModel::TSearchResultModel(QObject *parent)
    : QAbstractTableModel(parent), FKind(zorSearchKind::None), FData(std::make_unique<TSearchResultData>())
{}

TSearchResultModel::~TSearchResultModel() = default;

void TSearchResultModel::SetResult(int kind, TSearchResultData data)
{
    // beginResetModel emits modelAboutToBeReset, which makes the filter model drop its filters and
    // keys before the columns change. The print marks are then rebuilt as one false per new
    // column.
    beginResetModel();
    FKind = kind;
    *FData = std::move(data);
    FPrintMarks = QList<bool>(FData->ColumnCount(), false);
    endResetModel();
}

void TSearchResultModel::Close()
{
    // When already empty, the method returns early, so views and the filter model get no needless
    // reset.
    if (FKind == zorSearchKind::None && FData->ColumnCount() == 0)
        return;
    beginResetModel();
    FKind = zorSearchKind::None;
    *FData = TSearchResultData();
    FPrintMarks.clear();
    endResetModel();
}

bool TSearchResultModel::IsColumnVisible(int column) const
{
    // A column counts as visible only if its spec has a caption key. Columns without one are kept
    // as data but have no caption or width.
    return column >= 0 && column < FData->ColumnCount() && FData->Column(column).Spec.CaptionKey != nullptr;
}

QString TSearchResultModel::Caption(int column) const
{
    // A hidden column shows its raw field name instead of a translated caption.
    if (!IsColumnVisible(column))
        return ColumnName(column);
    return zorResources::Text(FData->Column(column).Spec.CaptionKey);
}

int TSearchResultModel::DisplayWidth(int column) const
{
    return IsColumnVisible(column) ? FData->Column(column).Spec.Width : 0;
}

TSearchColumnType TSearchResultModel::ColumnType(int column) const
{
    // The column index is not checked, unlike in the neighbouring accessors.
    return FData->Column(column).Spec.Type;
}

QString TSearchResultModel::ColumnName(int column) const
{
    if (column < 0 || column >= FData->ColumnCount())
        return QString();
    return QLatin1String(FData->Column(column).Spec.Name);
}

QList<int> TSearchResultModel::VisibleColumns() const
{
    QList<int> list;
    for (int c = 0; c < FData->ColumnCount(); ++c)
        if (IsColumnVisible(c))
            list.append(c);
    return list;
}

void TSearchResultModel::ClearPrintMarks()
{
    // fill keeps the list at one entry per column, so later SetPrintMark calls stay in range.
    FPrintMarks.fill(false);
}

void TSearchResultModel::SetPrintMark(int column, bool marked)
{
    if (column >= 0 && column < FPrintMarks.size())
        FPrintMarks[column] = marked && IsColumnVisible(column);
}

bool TSearchResultModel::PrintMark(int column) const
{
    return column >= 0 && column < FPrintMarks.size() && FPrintMarks[column];
}

int TSearchResultModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : FData->RowCount();
}

int TSearchResultModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : FData->ColumnCount();
}

QVariant TSearchResultModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= FData->RowCount() || index.column() >= FData->ColumnCount())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole: return FData->DisplayText(index.row(), index.column());
    // ValueRole gives the typed value (int, double, text or date time) rather than its formatted
    // text.
    case ValueRole: return FData->Value(index.row(), index.column());
    case Qt::TextAlignmentRole: {
        const TSearchColumnType t = FData->Column(index.column()).Spec.Type;
        if (t == TSearchColumnType::Int || t == TSearchColumnType::Number)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    }
    default: return {};
    }
}

QVariant TSearchResultModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and out-of-range sections are left to the base class.
    if (orientation != Qt::Horizontal || section < 0 || section >= FData->ColumnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return Caption(section);
    return {};
}

Qt::ItemFlags TSearchResultModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

// ---------------------------------------------------------------------------
// TSearchLikePattern

TSearchLikePattern::TSearchLikePattern(const QString &pattern) : FPattern(pattern.toCaseFolded()) {}

QString TSearchLikePattern::FilterValue(const QString &typed)
{
    // An empty text stays empty, which SetColumnFilter takes as "remove the filter". Otherwise
    // "abc" becomes "%abc%", and "%abc" is used unchanged.
    if (typed.isEmpty() || typed.startsWith(u'%'))
        return typed;
    return u'%' + typed + u'%';
}

bool TSearchLikePattern::Matches(const QString &text) const
{
    // An empty pattern accepts every text.
    if (FPattern.isEmpty())
        return true;
    const QString t = text.toCaseFolded();
    // Greedy match with one back-track point: the last "%" seen.
    const QChar *p = FPattern.constData();
    const qsizetype pn = FPattern.size();
    const QChar *s = t.constData();
    const qsizetype sn = t.size();
    // star holds the position of the last "%" seen, and mark holds the text position that "%" is
    // currently assumed to cover up to.
    qsizetype pi = 0, si = 0, star = -1, mark = 0;
    while (si < sn) {
        if (pi < pn && p[pi] == u'%') {
            star = pi++;
            mark = si;
        } else if (pi < pn && (p[pi] == u'_' || p[pi] == s[si])) {
            ++pi;
            ++si;
        } else if (star >= 0) {
            pi = star + 1;
            si = ++mark;
        } else {
            return false;
        }
    }
    // Trailing "%" signs match the empty rest of the text.
    while (pi < pn && p[pi] == u'%')
        ++pi;
    return pi == pn;
}

// ---------------------------------------------------------------------------
// TSearchFilterModel

TSearchFilterModel::TSearchFilterModel(TSearchResultModel *source, QObject *parent)
    : QSortFilterProxyModel(parent), FResult(source), FCollator(QLocale(QLocale::Polish, QLocale::Poland))
{
    // Case-insensitive numeric collation orders "item 2" before "item 10" and treats "Abc" and
    // "abc" as equal.
    FCollator.setCaseSensitivity(Qt::CaseInsensitive);
    FCollator.setNumericMode(true);
    // With dynamic sorting and filtering off, the proxy changes order only through sort() and
    // invalidate(). This keeps FKeys valid between sorts.
    setDynamicSortFilter(false);
    setSourceModel(source);
    // Filters and keys refer to source rows and column numbers, so they must be cleared before a
    // new result replaces the old one.
    connect(source, &QAbstractItemModel::modelAboutToBeReset, this, [this] { SourceReset(); });
}

void TSearchFilterModel::SourceReset()
{
    FFilters.clear();
    FKeyColumn = -1;
    FKeys.clear();
}

void TSearchFilterModel::SetColumnFilter(int column, const QString &typed)
{
    const QString value = TSearchLikePattern::FilterValue(typed);
    // Each column keeps at most one filter, and a new text for a column replaces its old pattern.
    for (int i = 0; i < FFilters.size(); ++i) {
        if (FFilters[i].first == column) {
            if (value.isEmpty())
                FFilters.removeAt(i);
            else
                FFilters[i].second = TSearchLikePattern(value);
            invalidate();
            return;
        }
    }
    if (value.isEmpty())
        return;
    FFilters.append({column, TSearchLikePattern(value)});
    invalidate();
}

QString TSearchFilterModel::ColumnFilter(int column) const
{
    // This returns the pattern that SetColumnFilter stored for the column, or an empty string when
    // the column has no filter.
    for (const auto &f : FFilters)
        if (f.first == column)
            return f.second.Pattern();
    return QString();
}

void TSearchFilterModel::ClearFilters()
{
    if (FFilters.isEmpty())
        return;
    FFilters.clear();
    invalidate();
}

int TSearchFilterModel::SourceRow(int row) const
{
    // The method returns -1 outside the proxy's rows. Otherwise it maps a shown row through the
    // current filter and sort to its row in the result.
    if (row < 0 || row >= rowCount())
        return -1;
    return mapToSource(index(row, 0)).row();
}

bool TSearchFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (sourceParent.isValid())
        return false;
    const TSearchResultData &d = FResult->Data();
    // Filters combine with AND, and one with a column outside the result is ignored. Matching uses
    // the display text, so a filter of "50" matches the capacity shown as "1500".
    for (const auto &f : FFilters) {
        if (f.first < 0 || f.first >= d.ColumnCount())
            continue;
        if (!f.second.Matches(d.DisplayText(sourceRow, f.first)))
            return false;
    }
    return true;
}

void TSearchFilterModel::sort(int column, Qt::SortOrder order)
{
    const TSearchResultData &d = FResult->Data();
    FKeys.clear();
    FKeyColumn = -1;
    // For a text column, the collation keys are computed once per sort, indexed by source row,
    // instead of collating both strings at every comparison.
    if (column >= 0 && column < d.ColumnCount() && d.Column(column).Spec.Type == TSearchColumnType::Text) {
        const QList<QString> &texts = d.Column(column).Texts;
        FKeys.reserve(texts.size());
        for (const QString &t : texts)
            FKeys.append(FCollator.sortKey(t));
        FKeyColumn = column;
    }
    QSortFilterProxyModel::sort(column, order);
}

bool TSearchFilterModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    // Both indexes belong to the sort column and carry source rows, which is what the typed lists
    // and FKeys are indexed by.
    const int c = left.column();
    const TSearchResultData &d = FResult->Data();
    const int l = left.row(), r = right.row();
    const TSearchResultData::TColumn &col = d.Column(c);
    switch (col.Spec.Type) {
    case TSearchColumnType::Int: return col.Ints[l] < col.Ints[r];
    case TSearchColumnType::Number: return col.Numbers[l] < col.Numbers[r];
    case TSearchColumnType::DateTime: {
        // A missing date sorts first.
        const QDateTime &a = col.Dates[l], &b = col.Dates[r];
        // An invalid date sorts before a valid one, and two invalid dates compare as equal.
        if (!a.isValid() || !b.isValid())
            return !a.isValid() && b.isValid();
        return a < b;
    }
    case TSearchColumnType::Text:
        if (FKeyColumn == c && l < FKeys.size() && r < FKeys.size())
            return FKeys[l].compare(FKeys[r]) < 0;
        // If the cached keys belong to another column, the comparison falls back to collating the
        // two strings directly.
        return FCollator.compare(col.Texts[l], col.Texts[r]) < 0;
    }
    return false;
}
