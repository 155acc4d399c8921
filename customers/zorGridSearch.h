#pragma once
// Two pieces shared by the list windows over a TCustomerGridList:
//
// TSortedGridView shows chosen columns of the list in the window's order
// with translated titles. A click on a column title sorts the rows by that
// column, texts without regard to case, numbers and dates by value:
// ascending on a column's first click, then alternating, each column
// keeping its own direction. The sorted column's title is bold. The order
// survives a reopened list.
//
// TGridSearchPanel is a search row (label and field) whose every text
// change restarts a 500 ms timer; when it fires, Search() is emitted once
// for all the keystrokes before it. Enter in the field moves to the grid;
// Enter and Esc typed into it go no further. Hiding the panel empties it.

#include <QAbstractTableModel>
#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QTableView;
class QTimer;
class TCustomerGridList;

class TSortedGridView : public QAbstractTableModel {
    Q_OBJECT
public:
    struct TColumn {
        QString Name;     // the list's column (also what the column sorts by)
        QByteArray Title; // zorTr key of the title; empty: FixedTitle
        QString FixedTitle = {};
    };
    // Answers a cell's value for a role, or nothing for the list's own value.
    using TFormat = std::function<std::optional<QVariant>(int sourceRow, int column, int role)>;

    TSortedGridView(TCustomerGridList *list, QList<TColumn> columns, QObject *parent = nullptr);

    // Sets this model on the grid and sorts on its title clicks.
    void Attach(QTableView *grid);
    void SetFormat(TFormat format) { FFormat = std::move(format); }

    // Sorts by the column in its next direction (a title click).
    void SortBy(int column);
    int SortColumn() const { return FSortColumn; } // -1: the list's own order
    Qt::SortOrder SortOrder() const { return FSortOrder; }

    TCustomerGridList *List() const { return FList; }
    const QList<TColumn> &Columns() const { return FColumns; }
    int ColumnOf(const QString &name) const;
    // The list's row shown in a row of the view, and back (-1: none).
    int SourceRow(int row) const;
    int RowOfSource(int sourceRow) const;
    int RowOfId(qint32 id) const;
    qint32 IdAt(int row) const;
    // The titles are read again (a language change).
    void TitlesChanged();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    void Resort();

    TCustomerGridList *FList;
    QList<TColumn> FColumns;
    TFormat FFormat;
    QList<int> FOrder;
    QList<Qt::SortOrder> FNextOrder;
    int FSortColumn = -1;
    Qt::SortOrder FSortOrder = Qt::AscendingOrder;
};

class TGridSearchPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int DelayMs = 500;

    // maxLength: the size of the procedure's search parameter.
    TGridSearchPanel(int maxLength, QWidget *parent = nullptr);

    // Where Enter in the field moves the focus.
    void SetGrid(QWidget *grid) { FGrid = grid; }
    QLabel *Label() const { return FLabel; }
    QLineEdit *Edit() const { return FEdit; }
    QTimer *Timer() const { return FTimer; }
    // The trimmed search text.
    QString Text() const;

public Q_SLOTS:
    // Shows the panel and focuses the field, or hides and empties it.
    void Toggle(bool on);

Q_SIGNALS:
    void Search();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    QLabel *FLabel;
    QLineEdit *FEdit;
    QTimer *FTimer;
    QWidget *FGrid = nullptr;
};
