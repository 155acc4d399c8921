#pragma once
// A list shown in a grid of a list window: the rows of one query, held as
// a table model. Opening commits the list's transaction when active, sets
// the parameters, reads the rows and keeps the transaction until the list
// is closed (closing commits it). A failed open rolls back and leaves the
// list empty. The column names are the query's (upper case).

#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class TFbQuery;
class TFbTransaction;

class TCustomerGridList : public QAbstractTableModel {
    Q_OBJECT
public:
    TCustomerGridList(TFbTransaction &transaction, const QString &sql, QObject *parent = nullptr);
    ~TCustomerGridList() override;

    // setParams fills the query's parameters. True when the rows were read.
    bool Open(const std::function<void(TFbQuery &)> &setParams = {});
    void Close();
    bool IsOpen() const { return FOpen; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    const QStringList &ColumnNames() const { return FColumns; }
    // -1 for a column the query does not have.
    int ColumnOf(const QString &name) const;
    QVariant Value(int row, const QString &column) const;
    QString Text(int row, const QString &column) const;
    qint32 IdAt(int row) const;   // column ID (or ID_PRODUCENT), 0 out of range
    int RowOfId(qint32 id) const; // -1 when no row has it

    // The row a master list's details follow (-1: none).
    int CurrentRow() const { return FCurrentRow; }
    void SetCurrentRow(int row);

private:
    TFbTransaction &FTransaction;
    QString FSql;
    QStringList FColumns;
    QList<QList<QVariant>> FRows;
    int FIdColumn = -1;
    int FCurrentRow = -1;
    bool FOpen = false;
};
