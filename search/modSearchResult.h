#pragma once
// The rows a search found, held column by column in typed arrays (integers,
// numbers, texts, date-times), and the models the result grid shows:
// TSearchResultModel exposes every column with its visibility, caption and
// display width; TSearchFilterModel filters the loaded rows by the filter
// row's values and sorts them on the client, never through SQL.
//
// data() costs the same for any row: a cell is formatted only when it is
// asked for (painted, exported, printed).

#include <QAbstractTableModel>
#include <QCollator>
#include <QDateTime>
#include <QList>
#include <QSortFilterProxyModel>
#include <QString>
#include <QStringList>

#include <memory>

class TFbQuery;
class TLoadPump;

// How a column's values are held and shown.
enum class TSearchColumnType { Int, Number, Text, DateTime };

// One column of a search kind's result as the grid shows it.
struct TSearchColumnSpec {
    const char *Name;       // the query's column, upper case
    TSearchColumnType Type; // how it is held
    const char *CaptionKey; // catalogue key of the caption, null for a hidden column
    int Width;              // display width in characters (0 for hidden)
    const char *Format;     // date-time display format ("yyyy-MM-dd"), number decimals ("2"), or null
};

// The typed values of one result.
class TSearchResultData {
public:
    struct TColumn {
        TSearchColumnSpec Spec;
        QList<qint32> Ints;
        QList<double> Numbers;
        QList<QString> Texts;
        QList<QDateTime> Dates;
    };

    TSearchResultData() = default;
    explicit TSearchResultData(const QList<TSearchColumnSpec> &specs);

    int RowCount() const { return FRows; }
    int ColumnCount() const { return FColumns.size(); }
    const TColumn &Column(int c) const { return FColumns[c]; }
    int ColumnIndex(const QString &name) const; // -1 when none

    // Reads every row of the open query into the columns. The pump keeps
    // the windows painted; false when the user cancelled (the rows read
    // so far stay). Throws TFbError.
    bool ReadFrom(TFbQuery &query, TLoadPump *pump = nullptr);
    // Appends one row of values in column order (test fixtures, benchmarks).
    void AppendRow(const QVariantList &values);
    void Reserve(int rows);

    // The typed value (QVariant of int, double, QString or QDateTime; an
    // invalid QDateTime for a null date) and the text the grid shows.
    QVariant Value(int row, int column) const;
    QString DisplayText(int row, int column) const;
    qint32 IntValue(int row, const QString &column) const;

private:
    QList<TColumn> FColumns;
    int FRows = 0;
};

class TSearchResultModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // The raw typed value of a cell, for sorting and export.
    static constexpr int ValueRole = Qt::UserRole + 1;

    explicit TSearchResultModel(QObject *parent = nullptr);
    ~TSearchResultModel() override;

    // The kind whose rows the model holds (zorSearchKind), None when empty.
    int Kind() const { return FKind; }
    bool IsOpen() const { return FKind >= 0; }
    const TSearchResultData &Data() const { return *FData; }

    // Replaces the rows in one reset.
    void SetResult(int kind, TSearchResultData data);
    // Closes the result: no kind, no columns, no rows.
    void Close();

    bool IsColumnVisible(int column) const;
    QString Caption(int column) const;
    int DisplayWidth(int column) const;
    TSearchColumnType ColumnType(int column) const;
    QString ColumnName(int column) const;
    // The visible columns in display order.
    QList<int> VisibleColumns() const;

    // Print marks: which visible columns a print takes.
    void ClearPrintMarks();
    void SetPrintMark(int column, bool marked);
    bool PrintMark(int column) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    int FKind;
    std::unique_ptr<TSearchResultData> FData;
    QList<bool> FPrintMarks;
};

// The filter row's pattern: case-insensitive, "%" any run of characters,
// "_" any one character, everything else literal.
class TSearchLikePattern {
public:
    TSearchLikePattern() = default;
    explicit TSearchLikePattern(const QString &pattern);
    bool IsEmpty() const { return FPattern.isEmpty(); }
    bool Matches(const QString &text) const;
    QString Pattern() const { return FPattern; }

    // What the filter row makes of a typed value: a value that does not
    // begin with "%" is wrapped in "%" on both sides; empty stays empty.
    static QString FilterValue(const QString &typed);

private:
    QString FPattern; // case-folded
};

class TSearchFilterModel : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit TSearchFilterModel(TSearchResultModel *source, QObject *parent = nullptr);

    TSearchResultModel *Result() const { return FResult; }

    // Sets the filter of a source column as typed in the filter row
    // (TSearchLikePattern::FilterValue applies); empty removes it.
    void SetColumnFilter(int column, const QString &typed);
    QString ColumnFilter(int column) const;
    void ClearFilters();

    // The source row of a row shown, -1 when none.
    int SourceRow(int row) const;

    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    void SourceReset();

    TSearchResultModel *FResult;
    QList<QPair<int, TSearchLikePattern>> FFilters;
    // Sort keys of the text column being sorted, by source row.
    int FKeyColumn = -1;
    QList<QCollatorSortKey> FKeys;
    QCollator FCollator;
};
