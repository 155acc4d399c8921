/*
 * Keeps the user tree as owned nodes. FUsers holds the user nodes in row order, each user node
 * owns its event nodes, and FById maps a user id to its node. Each model index stores its node
 * pointer, so index(), parent() and data() read the node directly. Every change must keep each
 * node's Row equal to its position in its parent's vector. Events come from FLoader on the first
 * fetch; FResetting and FFetching keep a fetch out of a reset and out of another fetch, and
 * sorting remaps persistent indexes by node.
 */
#include "zorUserTreeModel.h"

#include "zorResources.h"
#include "zorUser.h"

#include <QLocale>
#include <QSet>

#include <algorithm>

QString TUserTree::DisplayName() const
{
    return TUser::DisplayName(FirstName, LastName);
}

// Every node knows its kind and its row under its parent; the model index
// of a node carries the node itself.
struct TUserTreeModel::TNode {
    explicit TNode(TNodeKind kind) : Kind(kind) {}
    virtual ~TNode() = default;
    const TNodeKind Kind;
    // Position under the parent; index() and parent() hand it to createIndex, so it must be
    // renumbered after every insert, erase or sort.
    int Row = 0;
};

struct TUserTreeModel::TEventNode : TNode {
    TEventNode() : TNode(EventNode) {}
    // The owning user node, set by MakeEvent; parent() and UserIdOf go through it.
    TUserNode *Parent = nullptr;
    TEventTree Rec;
    // Formatted once in SetEventRecord so data() does no date formatting; empty for an invalid
    // date.
    QString DateText;
};

struct TUserTreeModel::TUserNode : TNode {
    TUserNode() : TNode(UserNode) {}
    TUserTree Rec;
    // The display name kept ready for data() and for sorting.
    QString Display;
    std::vector<std::unique_ptr<TEventNode>> Events;

    // Before the events are read, the server's HasEvents decides whether the expand button shows;
    // afterwards only real children do, so a user whose load came back empty loses the button.
    bool ShowsChildren() const { return Rec.EventsLoaded ? !Events.empty() : Rec.HasEvents; }
};

namespace {
const QString DateFormat = QStringLiteral("yyyy-MM-dd hh:mm");

// -1, 0 or 1 for a pair of dates (an invalid date comes first).
int CompareDates(const QDateTime &a, const QDateTime &b)
{
    // Example: an invalid date against any valid one gives -1, so invalid dates come first in
    // ascending order.
    if (a.isValid() != b.isValid())
        return a.isValid() ? 1 : -1;
    return a < b ? -1 : (b < a ? 1 : 0);
}
} // namespace

TUserTreeModel::TUserTreeModel(QObject *parent) : QAbstractItemModel(parent), FCollator(QLocale())
{
    // Comparison in the current locale ignores case, so names differing only in case compare equal
    // and the id then decides.
    FCollator.setCaseSensitivity(Qt::CaseInsensitive);
}

TUserTreeModel::~TUserTreeModel() = default;

// ---------------------------------------------------------------------
// Nodes and indexes

TUserTreeModel::TNode *TUserTreeModel::NodeOf(const QModelIndex &index) const
{
    // An index of another model carries a pointer that is not a TNode, so it is refused before the
    // cast.
    if (!index.isValid() || index.model() != this)
        return nullptr;
    return static_cast<TNode *>(index.internalPointer());
}

QModelIndex TUserTreeModel::IndexOf(TUserNode *user, int column) const
{
    // The node goes into the index as TNode *, the type NodeOf casts back from.
    return user ? createIndex(user->Row, column, static_cast<TNode *>(user)) : QModelIndex();
}

QModelIndex TUserTreeModel::IndexOf(TEventNode *event, int column) const
{
    return event ? createIndex(event->Row, column, static_cast<TNode *>(event)) : QModelIndex();
}

TUserTreeModel::TNodeKind TUserTreeModel::KindOf(const QModelIndex &index) const
{
    const TNode *n = NodeOf(index);
    return n ? n->Kind : NoNode;
}

const TUserTree *TUserTreeModel::UserRecord(const QModelIndex &index) const
{
    TNode *n = NodeOf(index);
    return n && n->Kind == UserNode ? &static_cast<TUserNode *>(n)->Rec : nullptr;
}

const TEventTree *TUserTreeModel::EventRecord(const QModelIndex &index) const
{
    TNode *n = NodeOf(index);
    return n && n->Kind == EventNode ? &static_cast<TEventNode *>(n)->Rec : nullptr;
}

qint32 TUserTreeModel::UserIdOf(const QModelIndex &index) const
{
    TNode *n = NodeOf(index);
    if (!n)
        return 0;
    if (n->Kind == UserNode)
        return static_cast<TUserNode *>(n)->Rec.Id;
    // Every other node is an event node, and MakeEvent gave it its Parent.
    return static_cast<TEventNode *>(n)->Parent->Rec.Id;
}

QModelIndex TUserTreeModel::UserIndex(qint32 userId) const
{
    // An unknown id yields a null node and thus an invalid index.
    return IndexOf(FById.value(userId));
}

void TUserTreeModel::SetUserRecord(TUserNode *node, const TUserTree &user) const
{
    node->Rec = user;
    // The record keeps a handle to its own node.
    node->Rec.Node = node;
    node->Display = user.DisplayName();
}

void TUserTreeModel::SetEventRecord(TEventNode *node, const TEventTree &event) const
{
    node->Rec = event;
    node->Rec.Node = node;
    node->DateText = event.EventDate.isValid() ? event.EventDate.toString(DateFormat) : QString();
}

std::unique_ptr<TUserTreeModel::TUserNode> TUserTreeModel::MakeUser(const TUserTree &user) const
{
    auto node = std::make_unique<TUserNode>();
    SetUserRecord(node.get(), user);
    return node;
}

std::unique_ptr<TUserTreeModel::TEventNode> TUserTreeModel::MakeEvent(TUserNode *parent, const TEventTree &event) const
{
    auto node = std::make_unique<TEventNode>();
    node->Parent = parent;
    SetEventRecord(node.get(), event);
    return node;
}

void TUserTreeModel::Renumber(TUserNode *user)
{
    for (std::size_t i = 0; i < user->Events.size(); ++i)
        user->Events[i]->Row = int(i);
}

void TUserTreeModel::RenumberUsers()
{
    for (std::size_t i = 0; i < FUsers.size(); ++i)
        FUsers[i]->Row = int(i);
}

QVariant TUserTreeModel::Image(int index) const
{
    return index >= 0 && index < FImages.size() ? FImages.at(index) : QVariant();
}

// ---------------------------------------------------------------------
// QAbstractItemModel

QModelIndex TUserTreeModel::index(int row, int column, const QModelIndex &parent) const
{
    // Negative rows and columns outside ColumnCount give an invalid index.
    if (row < 0 || column < 0 || column >= ColumnCount)
        return QModelIndex();
    if (!parent.isValid())
        return row < int(FUsers.size()) ? IndexOf(FUsers[std::size_t(row)].get(), column) : QModelIndex();
    TNode *p = NodeOf(parent);
    // Only column 0 of a user row has children; event rows have none.
    if (!p || p->Kind != UserNode || parent.column() != 0)
        return QModelIndex();
    auto *user = static_cast<TUserNode *>(p);
    return row < int(user->Events.size()) ? IndexOf(user->Events[std::size_t(row)].get(), column) : QModelIndex();
}

QModelIndex TUserTreeModel::parent(const QModelIndex &child) const
{
    TNode *n = NodeOf(child);
    if (!n || n->Kind != EventNode)
        return QModelIndex();
    // User nodes are top level, so only event nodes have a parent: their user's column-0 index.
    return IndexOf(static_cast<TEventNode *>(n)->Parent);
}

int TUserTreeModel::rowCount(const QModelIndex &parent) const
{
    if (!parent.isValid())
        return int(FUsers.size());
    TNode *p = NodeOf(parent);
    if (!p || p->Kind != UserNode || parent.column() != 0)
        return 0;
    return int(static_cast<TUserNode *>(p)->Events.size());
}

int TUserTreeModel::columnCount(const QModelIndex &) const
{
    return ColumnCount;
}

bool TUserTreeModel::hasChildren(const QModelIndex &parent) const
{
    if (!parent.isValid())
        return !FUsers.empty();
    TNode *p = NodeOf(parent);
    if (!p || p->Kind != UserNode || parent.column() != 0)
        return false;
    return static_cast<TUserNode *>(p)->ShowsChildren();
}

QVariant TUserTreeModel::data(const QModelIndex &index, int role) const
{
    TNode *n = NodeOf(index);
    if (!n)
        return QVariant();
    const int column = index.column();
    if (n->Kind == UserNode) {
        const auto *u = static_cast<const TUserNode *>(n);
        switch (role) {
        // User rows show their name and image 0 in the name column only; the date and status cells
        // stay empty.
        case Qt::DisplayRole: return column == ColName ? QVariant(u->Display) : QVariant();
        case Qt::DecorationRole: return column == ColName ? Image(0) : QVariant();
        case KindRole: return int(UserNode);
        case IdRole: return u->Rec.Id;
        case IconIndexRole: return 0;
        default: return QVariant();
        }
    }
    const auto *e = static_cast<const TEventNode *>(n);
    switch (role) {
    case Qt::DisplayRole:
        switch (column) {
        case ColName: return e->Rec.TypeName;
        case ColDate: return e->DateText;
        case ColStatus: return e->Rec.StatusName;
        default: return QVariant();
        }
    // Image() gives an empty value when the icon index is outside the image list.
    case Qt::DecorationRole: return column == ColName ? Image(e->Rec.IconIndex) : QVariant();
    case KindRole: return int(EventNode);
    case IdRole: return e->Rec.Id;
    case IconIndexRole: return e->Rec.IconIndex;
    default: return QVariant();
    }
}

QVariant TUserTreeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    switch (section) {
    case ColName: return strtxtFormMainHeader_013;
    case ColDate: return strtxtFormMainHeader_014;
    case ColStatus: return strtxtFormMainHeader_015;
    default: return QVariant();
    }
}

Qt::ItemFlags TUserTreeModel::flags(const QModelIndex &index) const
{
    TNode *n = NodeOf(index);
    if (!n)
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (n->Kind == EventNode)
        f |= Qt::ItemNeverHasChildren;
    return f;
}

bool TUserTreeModel::canFetchMore(const QModelIndex &parent) const
{
    TNode *p = NodeOf(parent);
    // No fetch without a loader or while a reset is under way and nodes are being replaced.
    if (!p || p->Kind != UserNode || parent.column() != 0 || !FLoader || FResetting)
        return false;
    const auto *u = static_cast<TUserNode *>(p);
    // Example: a user with HasEvents true and EventsLoaded false can fetch; once LoadEvents sets
    // EventsLoaded it is not asked again, even when the load found nothing.
    return !u->Rec.EventsLoaded && u->Rec.HasEvents;
}

void TUserTreeModel::fetchMore(const QModelIndex &parent)
{
    LoadEvents(parent);
}

// ---------------------------------------------------------------------
// Loading

void TUserTreeModel::SetImages(const QVariantList &images)
{
    FImages = images;
    if (FUsers.empty())
        return;
    const QList<int> roles{Qt::DecorationRole};
    // Only the decoration changes: first all user rows, then the event rows of each user, one
    // range per parent because a dataChanged range must share one parent.
    Q_EMIT dataChanged(index(0, 0), index(int(FUsers.size()) - 1, 0), roles);
    for (const auto &u : FUsers) {
        // Users whose events are not loaded have no child rows to report.
        if (!u->Events.empty()) {
            const QModelIndex p = IndexOf(u.get());
            Q_EMIT dataChanged(index(0, 0, p), index(int(u->Events.size()) - 1, 0, p), roles);
        }
    }
}

void TUserTreeModel::Clear()
{
    // Raised before beginResetModel so canFetchMore and LoadEvents refuse to work while the nodes
    // are replaced.
    FResetting = true;
    beginResetModel();
    FUsers.clear();
    FById.clear();
    endResetModel();
    FResetting = false;
}

void TUserTreeModel::ResetUsers(const QList<TUserTree> &users)
{
    FResetting = true;
    beginResetModel();
    FUsers.clear();
    FById.clear();
    FUsers.reserve(std::size_t(users.size()));
    FById.reserve(users.size());
    for (const TUserTree &u : users) {
        // A repeated id is skipped; the first record of that id wins.
        if (FById.contains(u.Id))
            continue;
        TUserTree rec = u;
        // The new node has no event children, so its record must not claim they were read.
        rec.EventsLoaded = false;
        FUsers.push_back(MakeUser(rec));
        FById.insert(u.Id, FUsers.back().get());
    }
    // Users sort by display name whatever the column, so only the order matters here; FSortColumn
    // just says a sort is set.
    if (FSortColumn >= 0) {
        std::sort(FUsers.begin(), FUsers.end(),
                  [&](const auto &a, const auto &b) { return UserLess(a.get(), b.get(), FSortOrder); });
    }
    // Rows are set after sorting, so they match the final order.
    RenumberUsers();
    endResetModel();
    FResetting = false;
}

void TUserTreeModel::LoadEvents(const QModelIndex &userIndex)
{
    TNode *p = NodeOf(userIndex);
    // FFetching refuses a second load started while the loader runs, for the same or another user.
    if (!p || p->Kind != UserNode || FFetching || FResetting)
        return;
    auto *user = static_cast<TUserNode *>(p);
    if (user->Rec.EventsLoaded)
        return;
    QList<TEventTree> events;
    if (user->Rec.HasEvents && FLoader) {
        FFetching = true;
        FLoader(user->Rec.Id, events);
        FFetching = false;
    }
    // The user may have gone while the loader ran.
    if (FById.value(user->Rec.Id) != user)
        return;
    user->Rec.EventsLoaded = true;
    const QModelIndex parent = IndexOf(user);
    if (events.isEmpty()) {
        Q_EMIT dataChanged(parent, parent); // the expand button goes
        return;
    }
    std::vector<std::unique_ptr<TEventNode>> nodes;
    nodes.reserve(std::size_t(events.size()));
    // Duplicate event ids from the loader keep their first occurrence only.
    QSet<qint32> seen;
    for (const TEventTree &e : events) {
        if (seen.contains(e.Id))
            continue;
        seen.insert(e.Id);
        nodes.push_back(MakeEvent(user, e));
    }
    if (FSortColumn >= 0) {
        std::sort(nodes.begin(), nodes.end(),
                  [&](const auto &a, const auto &b) { return EventLess(a.get(), b.get(), FSortColumn, FSortOrder); });
    }
    // The rows are announced as one block, 0 to n-1; n is at least 1 here because events was not
    // empty and the first id is always kept.
    beginInsertRows(parent, 0, int(nodes.size()) - 1);
    user->Events = std::move(nodes);
    Renumber(user);
    endInsertRows();
}

// ---------------------------------------------------------------------
// Users

QModelIndex TUserTreeModel::AddUser(const TUserTree &user)
{
    if (TUserNode *node = FById.value(user.Id)) {
        TUserTree rec = user;
        // A refresh keeps the node's load state; if its events were read, HasEvents stays true
        // while it has child nodes, whatever the new record says.
        rec.EventsLoaded = node->Rec.EventsLoaded;
        if (rec.EventsLoaded)
            rec.HasEvents = rec.HasEvents || !node->Events.empty();
        SetUserRecord(node, rec);
        Q_EMIT dataChanged(IndexOf(node, 0), IndexOf(node, ColumnCount - 1));
        return IndexOf(node);
    }
    // A new user goes to the end even when a sort is set; Resort() puts it in place.
    const int row = int(FUsers.size());
    TUserTree rec = user;
    rec.EventsLoaded = false;
    beginInsertRows(QModelIndex(), row, row);
    FUsers.push_back(MakeUser(rec));
    // Only the end of the list changed, so this one Row is set instead of renumbering every user.
    FUsers.back()->Row = row;
    FById.insert(user.Id, FUsers.back().get());
    endInsertRows();
    return IndexOf(FUsers.back().get());
}

bool TUserTreeModel::RemoveUser(qint32 userId)
{
    TUserNode *node = FById.value(userId);
    if (!node)
        return false;
    // Row is the node's index in FUsers, kept right by RenumberUsers.
    const int row = node->Row;
    beginRemoveRows(QModelIndex(), row, row);
    // The map entry goes before the erase, which destroys the node and its events.
    FById.remove(userId);
    FUsers.erase(FUsers.begin() + row);
    RenumberUsers();
    endRemoveRows();
    return true;
}

// ---------------------------------------------------------------------
// Events

bool TUserTreeModel::AddEvent(qint32 userId, const TEventTree &event)
{
    TUserNode *user = FById.value(userId);
    if (!user)
        return false;
    const QModelIndex parent = IndexOf(user);
    // The event is not stored for an unloaded user; its events come from the loader on expansion,
    // and only the expand button is made to show.
    if (!user->Rec.EventsLoaded) {
        if (!user->Rec.HasEvents) {
            user->Rec.HasEvents = true;
            Q_EMIT dataChanged(parent, parent); // the expand button appears
        }
        return true;
    }
    // An event already under the user is refreshed in place.
    for (const auto &e : user->Events) {
        if (e->Rec.Id == event.Id) {
            SetEventRecord(e.get(), event);
            Q_EMIT dataChanged(IndexOf(e.get(), 0), IndexOf(e.get(), ColumnCount - 1));
            return true;
        }
    }
    const int row = int(user->Events.size());
    beginInsertRows(parent, row, row);
    user->Events.push_back(MakeEvent(user, event));
    user->Events.back()->Row = row;
    user->Rec.HasEvents = true;
    endInsertRows();
    return true;
}

int TUserTreeModel::RemoveEvents(qint32 eventId)
{
    int removed = 0;
    for (const auto &u : FUsers) {
        TUserNode *user = u.get();
        // Walks backwards, so erasing a row does not shift the rows still to be checked; a user
        // holding the id twice loses both.
        for (int row = int(user->Events.size()) - 1; row >= 0; --row) {
            if (user->Events[std::size_t(row)]->Rec.Id != eventId)
                continue;
            beginRemoveRows(IndexOf(user), row, row);
            user->Events.erase(user->Events.begin() + row);
            Renumber(user);
            endRemoveRows();
            ++removed;
        }
    }
    return removed;
}

int TUserTreeModel::UpdateEventStatus(qint32 statusId, qint32 reminderDays, qint32 iconIndex, const QString &name)
{
    int changed = 0;
    for (const auto &u : FUsers) {
        for (const auto &e : u->Events) {
            if (e->Rec.StatusId != statusId)
                continue;
            // Only event nodes already loaded change; events of users not yet loaded are not
            // touched.
            e->Rec.ReminderDays = reminderDays;
            e->Rec.IconIndex = iconIndex;
            e->Rec.StatusName = name;
            // The status and the icon show in different columns, so the whole row is reported.
            Q_EMIT dataChanged(IndexOf(e.get(), 0), IndexOf(e.get(), ColumnCount - 1));
            ++changed;
        }
    }
    return changed;
}

int TUserTreeModel::UpdateEventTypeName(qint32 typeId, const QString &name)
{
    int changed = 0;
    for (const auto &u : FUsers) {
        for (const auto &e : u->Events) {
            if (e->Rec.TypeId != typeId)
                continue;
            e->Rec.TypeName = name;
            // The type name shows only in the name column.
            Q_EMIT dataChanged(IndexOf(e.get(), 0), IndexOf(e.get(), 0));
            ++changed;
        }
    }
    return changed;
}

QModelIndex TUserTreeModel::FirstEventIndex(qint32 eventId) const
{
    for (const auto &u : FUsers) {
        for (const auto &e : u->Events) {
            // Users are scanned in row order, so after a sort the result may be a different user's
            // node of the same event.
            if (e->Rec.Id == eventId)
                return IndexOf(e.get());
        }
    }
    return QModelIndex();
}

// ---------------------------------------------------------------------
// Sorting. Users compare by display name whatever the column; events by
// the column's key. Equal keys keep ascending ids in both directions, so
// the order is a strict weak ordering and the same every time.

bool TUserTreeModel::UserLess(const TUserNode *a, const TUserNode *b, Qt::SortOrder order) const
{
    // Example: for names B then A, the collator gives c > 0; ascending returns false and
    // descending returns true.
    const int c = FCollator.compare(a->Display, b->Display);
    if (c != 0)
        return order == Qt::AscendingOrder ? c < 0 : c > 0;
    return a->Rec.Id < b->Rec.Id;
}

bool TUserTreeModel::EventLess(const TEventNode *a, const TEventNode *b, int column, Qt::SortOrder order) const
{
    int c = 0;
    switch (column) {
    case ColName: c = FCollator.compare(a->Rec.TypeName, b->Rec.TypeName); break;
    case ColDate: c = CompareDates(a->Rec.EventDate, b->Rec.EventDate); break;
    case ColStatus: c = FCollator.compare(a->Rec.StatusName, b->Rec.StatusName); break;
    // An unknown column leaves c at 0, so events fall back to id order.
    default: break;
    }
    if (c != 0)
        return order == Qt::AscendingOrder ? c < 0 : c > 0;
    return a->Rec.Id < b->Rec.Id;
}

void TUserTreeModel::SortEventsOf(TUserNode *user, int column, Qt::SortOrder order)
{
    std::sort(user->Events.begin(), user->Events.end(),
              [&](const auto &a, const auto &b) { return EventLess(a.get(), b.get(), column, order); });
    // Rows must follow the new order before SortNodes rebuilds the persistent indexes.
    Renumber(user);
}

void TUserTreeModel::SortNodes(int column, Qt::SortOrder order)
{
    // The hint tells views that only the row order changes.
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Each persistent index is paired with its node and column before the nodes move, then rebuilt
    // from the node's new Row, so selections and the current item follow their nodes.
    const QModelIndexList before = persistentIndexList();
    QList<QPair<TNode *, int>> nodes;
    nodes.reserve(before.size());
    for (const QModelIndex &i : before)
        nodes.append({NodeOf(i), i.column()});

    std::sort(FUsers.begin(), FUsers.end(),
              [&](const auto &a, const auto &b) { return UserLess(a.get(), b.get(), order); });
    RenumberUsers();
    for (const auto &u : FUsers)
        SortEventsOf(u.get(), column, order);

    QModelIndexList after;
    after.reserve(before.size());
    for (const auto &[node, col] : nodes)
        after.append(node ? createIndex(node->Row, col, node) : QModelIndex());
    changePersistentIndexList(before, after);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void TUserTreeModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= ColumnCount)
        return;
    // Stored before sorting so later loads and Resort() sort the same way.
    FSortColumn = column;
    FSortOrder = order;
    SortNodes(column, order);
    Q_EMIT SortChanged(column, order);
}

void TUserTreeModel::SetSortColumn(int column, Qt::SortOrder order)
{
    // An out-of-range column clears the sort, so later loads keep their given order.
    FSortColumn = column >= 0 && column < ColumnCount ? column : -1;
    FSortOrder = order;
    Q_EMIT SortChanged(FSortColumn, FSortOrder);
}

void TUserTreeModel::HeaderClicked(int column)
{
    if (column < 0 || column >= ColumnCount)
        return;
    // Each column keeps its own flag, so coming back to a column continues from that column's last
    // direction rather than the last column's.
    FDirections[column] ^= 1;
    sort(column, FDirections[column] ? Qt::DescendingOrder : Qt::AscendingOrder);
}

int TUserTreeModel::SortDirection(int column) const
{
    return column >= 0 && column < ColumnCount ? FDirections[column] : 0;
}

bool TUserTreeModel::Resort()
{
    // Without a remembered column nothing moves.
    if (FSortColumn < 0)
        return false;
    SortNodes(FSortColumn, FSortOrder);
    return true;
}

void TUserTreeModel::RetranslateHeaders()
{
    // headerData reads the catalogue at each call, so announcing the change is enough.
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
}
