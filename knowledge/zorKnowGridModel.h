#pragma once
// What the knowledge window's grids show of a grid list: the columns under
// their captions, each row's key (the model's id role, so that
// LocateGridRow finds rows), and for the element grid a sort by one
// column that a click on its title asks for: ascending the first time,
// descending the next, without regard to letter case and in the
// collation of the active language. The sorted column's title is bold.

#include <QCollator>
#include <QHash>
#include <QSortFilterProxyModel>

class TKnowGridModel : public QSortFilterProxyModel {
    Q_OBJECT
public:
    // keyColumn: the source column (by its heading) whose value is the id.
    TKnowGridModel(QAbstractItemModel *source, const QString &keyColumn, QObject *parent = nullptr);

    void SetCaption(int column, const QString &caption);
    void ClearCaptions();

    // A click on a column title: sorts by it, or turns the order round
    // when it is the sorted column already.
    void SortClicked(int column);
    // Back to the order of the source rows, no title bold.
    void ClearSort();
    // -1 when unsorted.
    int SortedColumn() const { return FSortedColumn; }
    Qt::SortOrder SortedOrder() const { return FOrder; }

    // The source column of a heading, -1 when missing.
    int SourceColumn(const QString &heading) const;

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

protected:
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    QString FKeyColumn;
    QHash<int, QString> FCaptions;
    int FSortedColumn = -1;
    Qt::SortOrder FOrder = Qt::AscendingOrder;
    QCollator FCollator;
};
