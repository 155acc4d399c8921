/*
 * Presents the due list as a two-level tree: top-level groups per customer, plus one group for all
 * never verified scales, with the scales as children. ReplaceAll rebuilds the groups from the
 * sorted rows. index and parent encode a child's group in its internal id. data hands group and
 * scale cells to separate helpers. RowsOf maps a selection back to rows in list order.
 */
#include "modRecallTreeModel.h"

#include "zorResources.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QHash>

namespace {
// An internal id of quintptr(-1) marks a group; a scale row carries its
// group's number.
constexpr quintptr GroupMark = ~quintptr(0);

// Indexed by section in headerData, so the order must follow the column numbers.
const char *const HeaderKeys[] = {"TFormRecall.ColCustomerSerial", "TFormRecall.ColType",    "TFormRecall.ColKind",
                                  "TFormRecall.ColAddress",        "TFormRecall.ColContact", "TFormRecall.ColPhone",
                                  "TFormRecall.ColLegalType",      "TFormRecall.ColExpiry",  "TFormRecall.ColDaysLeft",
                                  "TFormRecall.ColPlanned"};

// The background colour of a scale row for each urgency.
QColor UrgencyColour(TRecallUrgency urgency)
{
    switch (urgency) {
    case TRecallUrgency::Overdue: return QColor(0xf8, 0xc8, 0xc8);
    case TRecallUrgency::Soon: return QColor(0xfc, 0xe8, 0xb0);
    case TRecallUrgency::Later: return QColor(0xd8, 0xf0, 0xd8);
    case TRecallUrgency::Never: return QColor(0xe4, 0xe4, 0xe4);
    }
    // Reached only for a value outside the four urgencies.
    return QColor();
}
} // namespace

TRecallTreeModel::TRecallTreeModel(QObject *parent) : QAbstractItemModel(parent) {}

void TRecallTreeModel::ReplaceAll(const QList<TRecallRow> &rows)
{
    // A full reset, since group positions and child counts all change.
    beginResetModel();
    FRows = rows;
    FGroups.clear();
    // Maps a customer id to its group's position; groups appear in the order of their first scale,
    // so the rows' sort order carries over.
    QHash<qint32, int> at;
    int never = -1;
    for (int i = 0; i < FRows.size(); ++i) {
        const TRecallRow &r = FRows.at(i);
        // Never verified scales share one group whatever their customer; it has customer id 0.
        if (r.IsNeverVerified()) {
            if (never < 0) {
                FGroups.append({0, QString(), true, {}});
                never = FGroups.size() - 1;
            }
            FGroups[never].Rows.append(i);
            continue;
        }
        auto found = at.constFind(r.CustomerId);
        if (found == at.constEnd()) {
            FGroups.append({r.CustomerId, r.Customer, false, {}});
            found = at.insert(r.CustomerId, FGroups.size() - 1);
        }
        FGroups[*found].Rows.append(i);
    }
    // The never verified group goes last (the rows come sorted, so it is
    // already unless it was made before a dated scale of another customer).
    if (never >= 0 && never != FGroups.size() - 1)
        FGroups.move(never, FGroups.size() - 1);
    endResetModel();
}

const TRecallRow *TRecallTreeModel::RowAt(const QModelIndex &index) const
{
    if (!index.isValid() || index.internalId() == GroupMark)
        return nullptr;
    // A scale index's internal id is its group's position, and its row is the position within that
    // group.
    const TGroup &g = FGroups.at(int(index.internalId()));
    return &FRows.at(g.Rows.at(index.row()));
}

QList<TRecallRow> TRecallTreeModel::RowsOf(const QModelIndexList &indexes) const
{
    // One flag per row, so a scale picked directly, through its group, or in several columns of
    // one selection is returned once, in list order.
    QList<bool> taken(FRows.size(), false);
    for (const QModelIndex &index : indexes) {
        if (!index.isValid())
            continue;
        if (index.internalId() == GroupMark) {
            for (int r : FGroups.at(index.row()).Rows)
                taken[r] = true;
        } else {
            taken[FGroups.at(int(index.internalId())).Rows.at(index.row())] = true;
        }
    }
    QList<TRecallRow> out;
    for (int i = 0; i < FRows.size(); ++i)
        if (taken.at(i))
            out.append(FRows.at(i));
    return out;
}

QModelIndex TRecallTreeModel::index(int row, int column, const QModelIndex &parent) const
{
    if (row < 0 || column < 0 || column >= ColumnCount)
        return {};
    if (!parent.isValid())
        return row < FGroups.size() ? createIndex(row, column, GroupMark) : QModelIndex();
    if (parent.internalId() != GroupMark || parent.row() >= FGroups.size())
        return {};
    // A child carries its parent's row, the group position, which parent reads back.
    return row < FGroups.at(parent.row()).Rows.size() ? createIndex(row, column, quintptr(parent.row()))
                                                      : QModelIndex();
}

QModelIndex TRecallTreeModel::parent(const QModelIndex &child) const
{
    if (!child.isValid() || child.internalId() == GroupMark)
        return {};
    // The parent is always given in column 0, where the children hang.
    return createIndex(int(child.internalId()), 0, GroupMark);
}

int TRecallTreeModel::rowCount(const QModelIndex &parent) const
{
    if (!parent.isValid())
        return FGroups.size();
    // Only column 0 of a group has children; scale rows have none.
    if (parent.column() != 0 || parent.internalId() != GroupMark)
        return 0;
    return FGroups.at(parent.row()).Rows.size();
}

int TRecallTreeModel::columnCount(const QModelIndex &) const
{
    return ColumnCount;
}

QVariant TRecallTreeModel::GroupData(const TGroup &group, int column, int role) const
{
    // The never verified group answers customer id 0; ScaleIdRole answers 0 for any group.
    if (role == CustomerIdRole)
        return group.CustomerId;
    if (role == ScaleIdRole)
        return 0;
    if (role == Qt::FontRole) {
        QFont bold;
        bold.setBold(true);
        return bold;
    }
    if (role != Qt::DisplayRole || column != ColName)
        return {};
    const QString name = group.Never ? zorTr("TFormRecall.NeverVerified") : group.Name;
    // A customer with three scales shows as its name followed by "(3)".
    return QStringLiteral("%1 (%2)").arg(name).arg(group.Rows.size());
}

QVariant TRecallTreeModel::RowData(const TRecallRow &r, int column, int role) const
{
    switch (role) {
    case ScaleIdRole: return r.ScaleId;
    case CustomerIdRole: return r.CustomerId;
    case Qt::BackgroundRole: return QBrush(UrgencyColour(zorRecall::UrgencyOf(r)));
    // Text is kept black so it stays readable on the fixed light backgrounds.
    case Qt::ForegroundRole: return QBrush(Qt::black);
    case Qt::TextAlignmentRole:
        return column == ColDaysLeft ? QVariant(int(Qt::AlignRight | Qt::AlignVCenter)) : QVariant();
    case Qt::DisplayRole: break;
    default: return {};
    }
    switch (column) {
    case ColName: return r.SerialNumber;
    case ColType: return r.ScaleType;
    case ColKind: return r.ScaleKind;
    case ColAddress: return r.Address;
    case ColContact: return r.Contact;
    case ColPhone: return r.Phone;
    case ColLegalType: return r.LegalType;
    case ColExpiry: return r.Expiry.isValid() ? r.Expiry.toString(QStringLiteral("yyyy-MM-dd")) : QString();
    // Empty for never verified scales rather than a misleading 0.
    case ColDaysLeft: return r.IsNeverVerified() ? QVariant() : QVariant(r.DaysLeft);
    case ColPlanned: return r.IsPlanned() ? zorTr("TFormRecall.Yes") : QString();
    default: return {};
    }
}

QVariant TRecallTreeModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    if (index.internalId() == GroupMark)
        return GroupData(FGroups.at(index.row()), index.column(), role);
    // Valid non-group indexes always map to a row, so RowAt is not null here.
    return RowData(*RowAt(index), index.column(), role);
}

QVariant TRecallTreeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= ColumnCount)
        return {};
    // Header texts go through zorTr, so they follow the current language.
    return zorTr(HeaderKeys[section]);
}
