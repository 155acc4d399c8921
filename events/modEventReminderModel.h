#pragma once
// The reminder list: TEventRemTree, the record behind one due event, and
// the Qt model of the reminder window's tree, a flat list of root nodes
// each owning its record. The model is fed by TEventReminder and runs no
// SQL. Columns: date with the status symbol, type, status, user,
// description, order number.

#include "zorMainTypes.h"

#include <QAbstractItemModel>

#include <array>
#include <functional>
#include <memory>
#include <vector>

// One due event: the event node record with the description, the people
// and parties of the event and, for a scale event, its scale.
struct TEventRemTree : TEventTree {
    QString Description;
    // The event's scale; only for a scale event whose scale was read.
    std::unique_ptr<TScaleTree> ScaleInfo;
    qint32 EventUserId = 0;
    qint32 UsersCount = 0;
    QString UserName; // surname, a blank, first name
    qint32 CustomerId = 0;
    qint32 CustomersCount = 0;
    QString CustomerName;
    qint32 ProducerId = 0;
    qint32 ProducersCount = 0;
    QString ProducerName;

    // The user's name for one assigned user, "Persons group" for more,
    // empty for none; the same rule for customers and producers.
    QString UsersText() const;
    QString CustomersText() const;
    QString ProducersText() const;
    // The description column: the scale (type, kind, customer, city) of a
    // scale event, else the customer and producer texts, before the
    // event's description.
    QString ReminderDescription() const;
};

class TEventReminderModel : public QAbstractItemModel {
    Q_OBJECT
public:
    enum TColumn {
        ColDate = 0,
        ColType = 1,
        ColStatus = 2,
        ColUser = 3,
        ColDescription = 4,
        ColOrderNumber = 5,
        ColumnCount = 6
    };
    enum TRole { EventIdRole = Qt::UserRole + 1 };
    using TRows = std::vector<std::unique_ptr<TEventRemTree>>;

    explicit TEventReminderModel(QObject *parent = nullptr);
    ~TEventReminderModel() override;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    int Count() const { return int(FRows.size()); }
    const TEventRemTree *Record(int row) const;
    TEventRemTree *Record(const QModelIndex &index) const;
    // The first node of that event id, -1 when none.
    int RowOfId(qint32 id) const;
    // Replaces every node in one reset; each record learns its node.
    void ReplaceAll(TRows rows);
    void Clear();
    // Runs change on every record; the rows it reports changed repaint.
    // Returns the number of records changed.
    int UpdateRecords(const std::function<bool(TEventRemTree &)> &change);

    // Sorting. Each column keeps its direction: 0 ascending, 1 descending.
    int SortDirection(int column) const;
    // Flips the column's direction (0 becomes 1, any other value 0) and
    // returns the new one; -1 for a column that does not exist.
    int FlipSortDirection(int column);
    void SortBy(int column, int direction);
    // The order of two records by a column in ascending direction: date
    // (column 0), type name (1), status name (2), the event's own
    // description (4), the names case-insensitive; the user and order
    // number columns compare equal. Equal keys fall back to ascending id.
    // Negative: a before b.
    static int CompareRecords(const TEventRemTree &a, const TEventRemTree &b, int column);

    // The column headings and the group texts follow the catalogue's language.
    void RetranslateHeaders();

private:
    TRows FRows;
    std::array<int, ColumnCount> FSortDirections{};
};
