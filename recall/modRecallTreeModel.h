#pragma once
// The due list as a tree: one group per customer (its name and how many
// scales it has in the list), the scales beneath in the list's order, and
// one last group of the scales never verified. Groups come in the order of
// their most urgent scale. A scale's row is coloured by its urgency. The
// model gets its rows with one ReplaceAll and runs no SQL.

#include "modRecallManager.h"

#include <QAbstractItemModel>
#include <QList>

class TRecallTreeModel : public QAbstractItemModel {
    Q_OBJECT
public:
    enum TColumn {
        ColName, // the customer on a group, the serial number on a scale
        ColType,
        ColKind,
        ColAddress,
        ColContact,
        ColPhone,
        ColLegalType,
        ColExpiry,
        ColDaysLeft,
        ColPlanned,
        ColumnCount
    };
    // The scale id of a scale row (0 on a group) and the customer id of
    // any row (0 on the group of scales never verified).
    static constexpr int ScaleIdRole = Qt::UserRole + 1;
    static constexpr int CustomerIdRole = Qt::UserRole + 2;

    explicit TRecallTreeModel(QObject *parent = nullptr);

    // Replaces every row in one reset; rows in the list's order.
    void ReplaceAll(const QList<TRecallRow> &rows);
    const QList<TRecallRow> &Rows() const { return FRows; }
    int GroupCount() const { return FGroups.size(); }
    // The row of a scale index, null for a group or an invalid index.
    const TRecallRow *RowAt(const QModelIndex &index) const;
    // The rows of the indexes: a group stands for all of its scales; each
    // scale once, in the list's order.
    QList<TRecallRow> RowsOf(const QModelIndexList &indexes) const;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    struct TGroup {
        qint32 CustomerId = 0;
        QString Name;
        bool Never = false;
        QList<int> Rows; // indexes into FRows
    };
    QVariant GroupData(const TGroup &group, int column, int role) const;
    QVariant RowData(const TRecallRow &row, int column, int role) const;

    QList<TRecallRow> FRows;
    QList<TGroup> FGroups;
};
