#pragma once
// The user tree as an item model: users are the top rows, their events the
// children. Events are loaded when a user is first expanded (fetchMore,
// through a loader the user manager sets); a user whose events are not
// loaded yet shows an expand button when the server counted events for him.
//
// Every lookup behind data() is constant time: the nodes keep their own row
// and their display texts ready. Whole loads go through one model reset.

#include "zorMainTypes.h"

#include <QAbstractItemModel>
#include <QCollator>
#include <QHash>
#include <QList>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

// The record of a user node.
struct TUserTree {
    qint32 Id = 0;
    QString FirstName;
    QString LastName;
    qint32 UserType = 0;
    TTreeNodeHandle Node = nullptr;
    bool HasEvents = false;    // the server counted events in the date window
    bool EventsLoaded = false; // the children were read

    QString DisplayName() const;
};

class TUserTreeModel : public QAbstractItemModel {
    Q_OBJECT
public:
    enum TColumn { ColName = 0, ColDate = 1, ColStatus = 2, ColumnCount = 3 };
    enum TNodeKind { NoNode = 0, UserNode = 1, EventNode = 2 };
    enum TRole {
        KindRole = Qt::UserRole + 1, // TNodeKind
        IdRole,                      // user id or event id
        IconIndexRole,               // index in the image list
    };
    // Reads one user's events; returns false on a failure (the events read
    // until then are kept).
    using TEventLoader = std::function<bool(qint32 userId, QList<TEventTree> &events)>;

    explicit TUserTreeModel(QObject *parent = nullptr);
    ~TUserTreeModel() override;

    // QAbstractItemModel
    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;
    // Sorts and remembers the column and order for Resort().
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    void SetEventLoader(TEventLoader loader) { FLoader = std::move(loader); }
    // The image list (icons as QVariant) behind the decoration of column 0:
    // user nodes show image 0, event nodes their icon index.
    void SetImages(const QVariantList &images);

    // Whole tree, in one reset each. Users come in the order given and are
    // then sorted when a sort column is set.
    void Clear();
    void ResetUsers(const QList<TUserTree> &users);

    // Users. AddUser appends a new node, or refreshes the node of that id.
    QModelIndex AddUser(const TUserTree &user);
    bool RemoveUser(qint32 userId);
    QModelIndex UserIndex(qint32 userId) const;
    int UserCount() const { return int(FUsers.size()); }

    // Events. For a user whose events are not loaded, AddEvent only gives
    // the user his expand button; otherwise it adds the event node, or
    // refreshes the node of that id. Returns false when the user is not in
    // the tree.
    bool AddEvent(qint32 userId, const TEventTree &event);
    // Reads the user's events now unless they are loaded already.
    void LoadEvents(const QModelIndex &userIndex);
    // Removes the node of the event under every user; returns the count.
    int RemoveEvents(qint32 eventId);
    int UpdateEventStatus(qint32 statusId, qint32 reminderDays, qint32 iconIndex, const QString &name);
    int UpdateEventTypeName(qint32 typeId, const QString &name);
    // The first node of the event, users taken in their row order.
    QModelIndex FirstEventIndex(qint32 eventId) const;

    // Node records (null when the index is not of that kind).
    TNodeKind KindOf(const QModelIndex &index) const;
    const TUserTree *UserRecord(const QModelIndex &index) const;
    const TEventTree *EventRecord(const QModelIndex &index) const;
    // The user of a user node, or the parent user of an event node.
    qint32 UserIdOf(const QModelIndex &index) const;

    // Sorting: the last column sorted by (-1: none) and its order.
    int SortColumn() const { return FSortColumn; }
    Qt::SortOrder SortOrder() const { return FSortOrder; }
    // Remembers the column and order without sorting (the next load or
    // Resort() uses them).
    void SetSortColumn(int column, Qt::SortOrder order = Qt::AscendingOrder);
    // Sorts again by the remembered column; false when there is none.
    bool Resort();
    // A click on a column heading, by the rule of every tree: the column's
    // direction flag (each starts at 0, ascending) toggles, the column is
    // remembered and the tree sorted, so a column's first click sorts it
    // descending and the next one ascending.
    void HeaderClicked(int column);
    int SortDirection(int column) const; // 0 ascending, 1 descending

    // The column headings come from the catalogue; call after a language switch.
    void RetranslateHeaders();

Q_SIGNALS:
    void SortChanged(int column, Qt::SortOrder order);

private:
    struct TNode;
    struct TEventNode;
    struct TUserNode;

    TNode *NodeOf(const QModelIndex &index) const;
    QModelIndex IndexOf(TUserNode *user, int column = 0) const;
    QModelIndex IndexOf(TEventNode *event, int column = 0) const;
    std::unique_ptr<TUserNode> MakeUser(const TUserTree &user) const;
    std::unique_ptr<TEventNode> MakeEvent(TUserNode *parent, const TEventTree &event) const;
    void SetUserRecord(TUserNode *node, const TUserTree &user) const;
    void SetEventRecord(TEventNode *node, const TEventTree &event) const;
    bool UserLess(const TUserNode *a, const TUserNode *b, Qt::SortOrder order) const;
    bool EventLess(const TEventNode *a, const TEventNode *b, int column, Qt::SortOrder order) const;
    void SortNodes(int column, Qt::SortOrder order);
    void SortEventsOf(TUserNode *user, int column, Qt::SortOrder order);
    void Renumber(TUserNode *user);
    void RenumberUsers();
    QVariant Image(int index) const;

    std::vector<std::unique_ptr<TUserNode>> FUsers;
    QHash<qint32, TUserNode *> FById;
    QVariantList FImages;
    TEventLoader FLoader;
    int FSortColumn = -1;
    int FDirections[ColumnCount] = {};
    Qt::SortOrder FSortOrder = Qt::AscendingOrder;
    QCollator FCollator;
    bool FFetching = false;
    // Set while a reset is announced: nothing is fetched until it is over.
    bool FResetting = false;
};
