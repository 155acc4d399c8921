#pragma once
// The event tree of the main window as a Qt model: a flat list of root
// nodes, one per event, each owning its TEventTree record. Columns: date
// with the status symbol, type, status, order number.

#include "zorMainTypes.h"

#include <QAbstractItemModel>

#include <array>
#include <memory>
#include <vector>

class TEventTreeModel : public QAbstractItemModel {
    Q_OBJECT
public:
    enum TColumn { ColDate = 0, ColType = 1, ColStatus = 2, ColOrderNumber = 3, ColumnCount = 4 };
    enum TRole { EventIdRole = Qt::UserRole + 1 };
    using TRows = std::vector<std::unique_ptr<TEventTree>>;

    explicit TEventTreeModel(QObject *parent = nullptr);
    ~TEventTreeModel() override;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // Sorts in that order by the comparison of CompareRecords.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // Node operations. Every record learns its node (the internal pointer
    // of its index, which is the record itself).
    int Count() const { return int(FRows.size()); }
    const TEventTree *Record(int row) const;
    TEventTree *Record(const QModelIndex &index) const;
    // The first root node of that event id, -1 when none.
    int RowOfId(qint32 id) const;
    QModelIndex IndexOfRow(int row, int column = 0) const;
    // Replaces every node in one reset.
    void ReplaceAll(TRows rows);
    void Clear();
    void Append(std::unique_ptr<TEventTree> record);
    // Removes the first node of that id; false when there is none.
    bool RemoveFirst(qint32 id);
    // Sets status name, reminder days and symbol of every node of that
    // status; returns the number of nodes changed.
    int UpdateStatus(qint32 statusId, const TEventStatusRec &status);
    int UpdateTypeName(qint32 typeId, const QString &name);

    // Sorting. Each column keeps its direction: 0 ascending, 1 descending.
    int SortDirection(int column) const;
    void SetSortDirection(int column, int direction);
    // Flips the column's direction (0 becomes 1, any other value 0) and
    // returns the new one.
    int FlipSortDirection(int column);
    void SortBy(int column, int direction);
    // The order of two records by a column in ascending direction: date
    // (column 0), type name (1), status name (2), case-insensitive in the
    // collation of the current locale; column 3 and any other compare
    // equal. Equal keys fall back to ascending id, so the order is total
    // and a sort is repeatable. Negative: a before b.
    static int CompareRecords(const TEventTree &a, const TEventTree &b, int column);

    // The column headings follow the catalogue's language.
    void RetranslateHeaders();

private:
    TRows FRows;
    std::array<int, ColumnCount> FSortDirections{};
};
