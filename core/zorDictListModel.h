#pragma once
// The rows of a dictionary list as a table model for a grid: one column
// per heading, the first showing the name and the second the note, then
// one per extra heading showing the rows' Extra values in order. Each row
// also carries its id (IdRole) for locating and acting on it.

#include "zorDictSource.h"

#include <QAbstractTableModel>
#include <QByteArrayList>

class TDictListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int IdRole = Qt::UserRole + 1;

    // Heading ids are window text ids ("TFormDictList.ColumnName").
    explicit TDictListModel(const QByteArrayList &headingIds, QObject *parent = nullptr);
    TDictListModel(const QByteArrayList &headingIds, const QByteArrayList &extraHeadingIds, QObject *parent = nullptr);

    // Replaces the rows (the grid resets) and marks the list open.
    void SetRows(const QList<TDictRow> &rows);
    // Empties the list and marks it closed.
    void Close();
    bool IsOpen() const { return FOpen; }

    const QList<TDictRow> &Rows() const { return FRows; }
    // Null outside the rows.
    const TDictRow *RowAt(int row) const;
    // The id of a row, 0 outside the rows.
    qint32 IdAt(int row) const;
    // Shows the extra column's values as the pictures image() draws.
    void SetImageColumn(int extraColumn, QImage (*image)(int value));
    // Re-reads the headings after a language switch.
    void RetranslateHeadings();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QByteArrayList FHeadingIds;
    QByteArrayList FExtraHeadingIds;
    QList<TDictRow> FRows;
    bool FOpen = false;
    int FImageColumn = -1;
    QImage (*FImage)(int value) = nullptr;
};
