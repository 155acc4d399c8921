/*
 * Keeps one query's result as an in-memory Qt table model for a grid view. Open runs the query on
 * the list's transaction and copies the column names and every row into local lists. Only then
 * does it swap them into the model between beginResetModel and endResetModel, so views see either
 * the old rows or the complete new ones. The lookups by column name, by the id column found on
 * open, and by the current row all read those copied lists and run no SQL.
 */
#include "modCustomerGridList.h"

#include "fbQuery.h"
#include "fbRun.h"
#include "fbTransaction.h"

#include <ibase.h>

namespace {

// Null becomes an invalid QVariant. A nonzero scale marks a fixed-point column, so SHORT, LONG and
// INT64 values with a scale are read as double, and only scale 0 stays integral. Every type not
// listed, text included, is read as a string.
QVariant ReadValue(const TFbField &field)
{
    if (field.IsNull())
        return QVariant();
    const TFbColumn &c = field.Column();
    switch (c.type) {
    case SQL_SHORT:
    case SQL_LONG:
        if (c.scale == 0)
            return field.AsInt();
        return field.AsDouble();
    case SQL_INT64:
        if (c.scale == 0)
            return field.AsBigInt();
        return field.AsDouble();
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT: return field.AsDouble();
    case SQL_TIMESTAMP: return field.AsDateTime();
    case SQL_TYPE_DATE: return field.AsDate();
    case SQL_TYPE_TIME: return field.AsTime();
    default: return field.AsString();
    }
}

} // namespace

TCustomerGridList::TCustomerGridList(TFbTransaction &transaction, const QString &sql, QObject *parent)
    : QAbstractTableModel(parent), FTransaction(transaction), FSql(sql)
{}

TCustomerGridList::~TCustomerGridList() = default;

bool TCustomerGridList::Open(const std::function<void(TFbQuery &)> &setParams)
{
    QStringList columns;
    QList<QList<QVariant>> rows;
    bool ok = false;
    try {
        // An active transaction is committed before the query, so each open starts a new
        // transaction rather than reading inside the one left by the previous open.
        if (FTransaction.IsActive())
            FTransaction.Commit();
        TFbQuery q(FTransaction, FSql);
        if (setParams)
            setParams(q);
        q.Open();
        const int n = q.FieldCount();
        for (int i = 0; i < n; ++i)
            columns.append(q.Field(i).Name());
        while (q.Next()) {
            QList<QVariant> row;
            row.reserve(n);
            for (int i = 0; i < n; ++i)
                row.append(ReadValue(q.Field(i)));
            rows.append(std::move(row));
        }
        q.Close();
        ok = true;
    } catch (const TFbError &e) {
        FbRunFailed(FTransaction, &e);
    } catch (...) {
        FbRunFailed(FTransaction, nullptr);
    }
    // After a failure the rows are emptied but FColumns keeps the previous open's names, so the
    // headers and the id column lookup stay as they were.
    beginResetModel();
    if (ok) {
        FColumns = columns;
        FRows = std::move(rows);
    } else {
        FRows.clear();
    }
    // A query that aliases its key as ID_PRODUCENT still gets an id column. With neither name,
    // FIdColumn is -1 and IdAt answers 0.
    FIdColumn = FColumns.indexOf(QStringLiteral("ID"));
    if (FIdColumn < 0)
        FIdColumn = FColumns.indexOf(QStringLiteral("ID_PRODUCENT"));
    // Each open moves the current row back to the first row, or to -1 when nothing was read.
    FCurrentRow = FRows.isEmpty() ? -1 : 0;
    FOpen = ok;
    endResetModel();
    return ok;
}

// Column names survive a close, and only commit errors of type TFbError are handed to FbRunFailed.
void TCustomerGridList::Close()
{
    beginResetModel();
    FRows.clear();
    FCurrentRow = -1;
    FOpen = false;
    endResetModel();
    try {
        FTransaction.Commit();
    } catch (const TFbError &e) {
        FbRunFailed(FTransaction, &e);
    }
}

int TCustomerGridList::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(FRows.size());
}

int TCustomerGridList::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(FColumns.size());
}

QVariant TCustomerGridList::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= FRows.size() || index.column() >= FColumns.size())
        return QVariant();
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return FRows.at(index.row()).at(index.column());
    return QVariant();
}

QVariant TCustomerGridList::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::DisplayRole && orientation == Qt::Horizontal && section >= 0 && section < FColumns.size())
        return FColumns.at(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

// Upper-cases the name, so "nazwa" finds the column NAZWA.
int TCustomerGridList::ColumnOf(const QString &name) const
{
    return FColumns.indexOf(name.toUpper());
}

QVariant TCustomerGridList::Value(int row, const QString &column) const
{
    const int c = ColumnOf(column);
    if (row < 0 || row >= FRows.size() || c < 0)
        return QVariant();
    return FRows.at(row).at(c);
}

QString TCustomerGridList::Text(int row, const QString &column) const
{
    return Value(row, column).toString();
}

qint32 TCustomerGridList::IdAt(int row) const
{
    if (row < 0 || row >= FRows.size() || FIdColumn < 0)
        return 0;
    return FRows.at(row).at(FIdColumn).toInt();
}

// Linear scan: the first row whose id matches wins, and null ids compare as 0.
int TCustomerGridList::RowOfId(qint32 id) const
{
    if (FIdColumn < 0)
        return -1;
    for (int r = 0; r < FRows.size(); ++r)
        if (FRows.at(r).at(FIdColumn).toInt() == id)
            return r;
    return -1;
}

// Any row outside 0..rowCount-1 becomes -1, and no model signal is emitted.
void TCustomerGridList::SetCurrentRow(int row)
{
    FCurrentRow = (row >= 0 && row < FRows.size()) ? row : -1;
}
