/*
 * Serves a list of TDictRow to a grid. The columns are the heading ids followed by the extra
 * heading ids, and data maps each extra column onto the row's Extra list by its offset. SetRows,
 * Close and SetImageColumn each reset the whole model, so views reload every row. FOpen separates
 * a list that was loaded but has no rows from one that was closed.
 */
#include "zorDictListModel.h"

#include "zorResources.h"

#include <QImage>

TDictListModel::TDictListModel(const QByteArrayList &headingIds, QObject *parent)
    : QAbstractTableModel(parent), FHeadingIds(headingIds)
{}

TDictListModel::TDictListModel(const QByteArrayList &headingIds, const QByteArrayList &extraHeadingIds, QObject *parent)
    : QAbstractTableModel(parent), FHeadingIds(headingIds), FExtraHeadingIds(extraHeadingIds)
{}

void TDictListModel::SetRows(const QList<TDictRow> &rows)
{
    beginResetModel();
    FRows = rows;
    FOpen = true;
    endResetModel();
}

void TDictListModel::Close()
{
    beginResetModel();
    FRows.clear();
    FOpen = false;
    endResetModel();
}

const TDictRow *TDictListModel::RowAt(int row) const
{
    return row >= 0 && row < FRows.size() ? &FRows[row] : nullptr;
}

qint32 TDictListModel::IdAt(int row) const
{
    const TDictRow *r = RowAt(row);
    return r ? r->Id : 0;
}

void TDictListModel::SetImageColumn(int extraColumn, QImage (*image)(int value))
{
    beginResetModel();
    // A null picture function also clears the column index, so data never calls a null FImage.
    FImageColumn = image ? extraColumn : -1;
    FImage = image;
    endResetModel();
}

void TDictListModel::RetranslateHeadings()
{
    // Headings are looked up through zorTr each time headerData runs, so this signal is enough to
    // make views show the new language. It is skipped when there are no columns, because the last
    // index would then be -1.
    if (columnCount() > 0)
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

int TDictListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(FRows.size());
}

int TDictListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(FHeadingIds.size() + FExtraHeadingIds.size());
}

QVariant TDictListModel::data(const QModelIndex &index, int role) const
{
    const TDictRow *r = index.isValid() ? RowAt(index.row()) : nullptr;
    if (!r)
        return QVariant();
    if (role == IdRole)
        return r->Id;
    // Here extra is the offset past the name and note headings. With two headings, column 3 is
    // Extra[1]. A row with fewer Extra values gets an empty QVariant from value().
    if (const int extra = index.column() - int(FHeadingIds.size()); extra >= 0) {
        const QVariant value = r->Extra.value(extra);
        // The picture column answers only the decoration role, so its number is never shown as
        // text.
        if (extra == FImageColumn) {
            if (role == Qt::DecorationRole)
                return FImage(value.toInt());
            return QVariant();
        }
        if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
            return value;
        // Numbers line up on the right.
        if (role == Qt::TextAlignmentRole && value.typeId() == QMetaType::Int)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return QVariant();
    }
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole) {
        if (index.column() == 0)
            return r->Name;
        if (index.column() == 1) {
            // A note may hold several lines; the grid shows it on one.
            if (role == Qt::ToolTipRole)
                return r->Note;
            QString line = r->Note;
            // "\r\n" is replaced first so that a Windows line break becomes one space instead of
            // two; "a\r\nb" shows as "a b".
            line.replace(QLatin1String("\r\n"), QLatin1String(" "));
            line.replace(u'\n', u' ').replace(u'\r', u' ');
            return line;
        }
    }
    return QVariant();
}

QVariant TDictListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < columnCount()) {
        // section is below columnCount(), so the offset into the extra heading list stays in
        // range.
        const QByteArray &id =
            section < FHeadingIds.size() ? FHeadingIds[section] : FExtraHeadingIds[section - FHeadingIds.size()];
        return zorTr(id.constData());
    }
    // Vertical headers and other roles keep the base class's answer.
    return QAbstractTableModel::headerData(section, orientation, role);
}
