// The item model side of the customer and producer trees: structure,
// texts, images, sorting, incremental search and selection.

#include "modCustomerTree.h"

#include "zorResources.h"

#include <QCollatorSortKey>
#include <QItemSelectionModel>
#include <QLocale>
#include <QScopedValueRollback>

#include <algorithm>
#include <numeric>
#include <optional>

// A party or scale-type row has children still to read while the database reported children
// (HasChildren or HasScales) and they are not yet in Children. A scale row never reports pending
// children.
bool TCustomerTreeNode::PendingChildren() const
{
    if (Party)
        return Party->HasChildren && !Party->ChildrenLoaded;
    if (ScaleType)
        return ScaleType->HasScales && !ScaleType->ChildrenLoaded;
    return false;
}

// Copies the party into a heap entry owned by the new node and points the entry's Node back at it.
// The back pointer stays valid when the unique_ptr is later moved into a parent's Children,
// because the node itself never moves.
std::unique_ptr<TCustomerTreeNode> TCustomerTreeNode::MakeParty(const TCustomerTree &party)
{
    auto node = std::make_unique<TCustomerTreeNode>();
    node->Party = std::make_unique<TCustomerTree>(party);
    node->Party->Node = node.get();
    return node;
}

std::unique_ptr<TCustomerTreeNode> TCustomerTreeNode::MakeScale(const TScaleTree &scale)
{
    auto node = std::make_unique<TCustomerTreeNode>();
    node->Scale = std::make_unique<TScaleTree>(scale);
    node->Scale->Node = node.get();
    return node;
}

std::unique_ptr<TCustomerTreeNode> TCustomerTreeNode::MakeScaleType(const TScaleTypeTree &type)
{
    auto node = std::make_unique<TCustomerTreeNode>();
    node->ScaleType = std::make_unique<TScaleTypeTree>(type);
    node->ScaleType->Node = node.get();
    return node;
}

TCustomerTreeModel::TCustomerTreeModel(bool producers, QObject *parent)
    : QAbstractItemModel(parent), FProducers(producers), FSelection(new QItemSelectionModel(this, this)),
      FCollator(QLocale(QLocale::Polish, QLocale::Poland))
{
    // Case-insensitive, so "abc" and "ABC" get equal sort keys and SortLevel then orders them by
    // id.
    FCollator.setCaseSensitivity(Qt::CaseInsensitive);
    // One direction flag per column, 0 meaning ascending; HeaderClicked toggles them between 0 and
    // 1.
    FDirections = QList<int>(columnCount(), 0);
    RetranslateHeaders();
}

TCustomerTreeModel::~TCustomerTreeModel() = default;

int TCustomerTreeModel::SortDirection(int column) const
{
    // A column out of range reports 0, ascending, instead of failing.
    return column >= 0 && column < FDirections.size() ? FDirections.at(column) : 0;
}

void TCustomerTreeModel::RetranslateHeaders()
{
    // The header list follows the tree kind, as columnCount does; headerData returns nothing for
    // sections past the end of this list.
    if (IsProducerTree())
        FHeaders = {strtxtFormMainHeader_006, strtxtFormMainHeader_007, strtxtFormMainHeader_008};
    else
        FHeaders = {strtxtFormMainHeader_001, strtxtFormMainHeader_003, strtxtFormMainHeader_004,
                    strtxtFormMainHeader_005, strtxtFormMainHeader_002};
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

// ---------------------------------------------------------------------
// Structure

TCustomerTreeNode *TCustomerTreeModel::NodeOf(const QModelIndex &index) const
{
    // Indexes of another model, such as a proxy, are refused, so their internal pointer is never
    // cast to a node.
    if (!index.isValid() || index.model() != this)
        return nullptr;
    return static_cast<TCustomerTreeNode *>(index.internalPointer());
}

QModelIndex TCustomerTreeModel::IndexOf(const TCustomerTreeNode *node, int column) const
{
    // Null and the invisible root map to the invalid index, as Qt expects for a top-level parent.
    // Otherwise the row is read from node->Row, which must be current; that is why every insert,
    // removal and sort rewrites Row.
    if (!node || node == &FRoot)
        return QModelIndex();
    return createIndex(node->Row, column, const_cast<TCustomerTreeNode *>(node));
}

QModelIndex TCustomerTreeModel::IndexOfNode(TTreeNodeHandle node, int column) const
{
    // The handle is cast straight to a node, so it must have come from this model.
    return IndexOf(static_cast<const TCustomerTreeNode *>(node), column);
}

void TCustomerTreeModel::Renumber(TCustomerTreeNode *parent, int from)
{
    // After an erase at row from, only the entries from there on have shifted, so the earlier ones
    // keep their Row.
    for (int i = from; i < int(parent->Children.size()); ++i)
        parent->Children[i]->Row = i;
}

QModelIndex TCustomerTreeModel::index(int row, int column, const QModelIndex &parent) const
{
    const TCustomerTreeNode *p = parent.isValid() ? NodeOf(parent) : &FRoot;
    // Any valid column is accepted, and the internal pointer is the child node whatever the
    // column.
    if (!p || row < 0 || column < 0 || column >= columnCount() || row >= int(p->Children.size()))
        return QModelIndex();
    return createIndex(row, column, p->Children[row].get());
}

QModelIndex TCustomerTreeModel::parent(const QModelIndex &child) const
{
    const TCustomerTreeNode *node = NodeOf(child);
    if (!node)
        return QModelIndex();
    // The parent is reported in column 0; top-level rows get the invalid index because their
    // Parent is the root.
    return IndexOf(node->Parent);
}

int TCustomerTreeModel::rowCount(const QModelIndex &parent) const
{
    // Only column 0 carries children, following the Qt tree convention; other columns of the same
    // row report none.
    if (parent.isValid() && parent.column() != 0)
        return 0;
    const TCustomerTreeNode *p = parent.isValid() ? NodeOf(parent) : &FRoot;
    return p ? int(p->Children.size()) : 0;
}

int TCustomerTreeModel::columnCount(const QModelIndex &) const
{
    return IsProducerTree() ? ProducerColumns : CustomerColumns;
}

bool TCustomerTreeModel::hasChildren(const QModelIndex &parent) const
{
    if (parent.isValid() && parent.column() != 0)
        return false;
    const TCustomerTreeNode *p = parent.isValid() ? NodeOf(parent) : &FRoot;
    // Pending children count as children so the view draws an expander before anything is read;
    // expanding then goes through canFetchMore and fetchMore to LoadChildren.
    return p && (!p->Children.empty() || p->PendingChildren());
}

Qt::ItemFlags TCustomerTreeModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

bool TCustomerTreeModel::canFetchMore(const QModelIndex &parent) const
{
    const TCustomerTreeNode *node = NodeOf(parent);
    // The invalid root index yields no node, so the top level is never fetched this way;
    // ReplaceRoots fills it.
    return node && parent.column() == 0 && node->PendingChildren();
}

void TCustomerTreeModel::fetchMore(const QModelIndex &parent)
{
    if (parent.column() == 0)
        LoadChildren(parent);
}

// ---------------------------------------------------------------------
// Texts and images

QVariant TCustomerTreeModel::data(const QModelIndex &index, int role) const
{
    const TCustomerTreeNode *node = NodeOf(index);
    if (!node)
        return QVariant();
    const bool producers = IsProducerTree();
    const int column = index.column();

    // Column meaning depends on the row kind and the tree kind: a party shows its customer type in
    // column 2 only in the customer tree, a scale shows its customer there only in the producer
    // tree, and a scale type fills column 0 only.
    if (role == Qt::DisplayRole) {
        if (const TCustomerTree *p = node->Party.get()) {
            switch (column) {
            case 0: return p->Name;
            case 1: return p->CityName;
            case 2: return producers ? QString() : p->CustTypeName;
            case 4: return p->OrderNumber;
            default: return QString();
            }
        }
        if (const TScaleTree *s = node->Scale.get()) {
            switch (column) {
            case 0: return s->KindName;
            case 1: return s->CityName;
            case 2: return producers ? s->CustomerName : QString();
            case 3: return s->ProducerName;
            case 4: return s->OrderNumber;
            default: return QString();
            }
        }
        if (const TScaleTypeTree *t = node->ScaleType.get())
            return column == 0 ? t->Name : QString();
        return QVariant();
    }

    // Images exist only in column 0. Producer parties use image 0, customer parties their own
    // IconIndex, scales 1 and scale types 2; IconIndexRole returns that number, DecorationRole the
    // image, or nothing when FImages is not set.
    if (role == Qt::DecorationRole || role == IconIndexRole) {
        if (column != 0)
            return QVariant();
        int icon = -1;
        if (node->Party)
            icon = producers ? 0 : node->Party->IconIndex;
        else if (node->Scale)
            icon = 1;
        else if (node->ScaleType)
            icon = 2;
        if (role == IconIndexRole)
            return icon;
        return FImages && icon >= 0 ? FImages->Image(icon) : QVariant();
    }
    if (role == IdRole)
        return NodeId(node);
    if (role == ItemKindRole)
        return node->Party ? RowParty : node->Scale ? RowScale : node->ScaleType ? RowScaleType : RowNone;
    return QVariant();
}

QVariant TCustomerTreeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < FHeaders.size())
        return FHeaders.at(section);
    return QVariant();
}

const TCustomerTree *TCustomerTreeModel::PartyAt(const QModelIndex &index) const
{
    const TCustomerTreeNode *node = NodeOf(index);
    return node ? node->Party.get() : nullptr;
}

const TScaleTree *TCustomerTreeModel::ScaleAt(const QModelIndex &index) const
{
    const TCustomerTreeNode *node = NodeOf(index);
    return node ? node->Scale.get() : nullptr;
}

const TScaleTypeTree *TCustomerTreeModel::ScaleTypeAt(const QModelIndex &index) const
{
    const TCustomerTreeNode *node = NodeOf(index);
    return node ? node->ScaleType.get() : nullptr;
}

qint32 TCustomerTreeModel::NodeId(const TCustomerTreeNode *node)
{
    // The id of whichever entry the node holds; a node without an entry, such as the root, gives
    // 0.
    if (node->Party)
        return node->Party->Id;
    if (node->Scale)
        return node->Scale->ScaleId;
    if (node->ScaleType)
        return node->ScaleType->TypeId;
    return 0;
}

// ---------------------------------------------------------------------
// Finding rows

QModelIndex TCustomerTreeModel::FindCustomerNode(qint32 id) const
{
    // A linear search of the top level only, returning the first party with that id.
    for (const auto &node : FRoot.Children)
        if (node->Party && node->Party->Id == id)
            return IndexOf(node.get());
    return QModelIndex();
}

QModelIndex TCustomerTreeModel::FindScaleTypeNode(qint32 typeId) const
{
    // Scale types sit only on the second level of the producer tree, so the customer tree never
    // finds one.
    if (!IsProducerTree())
        return QModelIndex();
    for (const auto &party : FRoot.Children)
        for (const auto &node : party->Children)
            if (node->ScaleType && node->ScaleType->TypeId == typeId)
                return IndexOf(node.get());
    return QModelIndex();
}

QModelIndex TCustomerTreeModel::FindScaleNode(qint32 scaleId) const
{
    // Only scales already read into the tree can be found; the first one with that id is returned.
    for (const TCustomerTreeNode *node : ScaleNodes())
        if (node->Scale->ScaleId == scaleId)
            return IndexOf(node);
    return QModelIndex();
}

std::vector<TCustomerTreeNode *> TCustomerTreeModel::ScaleNodes() const
{
    std::vector<TCustomerTreeNode *> out;
    for (const auto &party : FRoot.Children)
        CollectScales(party.get(), out);
    return out;
}

void TCustomerTreeModel::CollectScales(TCustomerTreeNode *node, std::vector<TCustomerTreeNode *> &out)
{
    for (const auto &child : node->Children) {
        // Descends through parties and scale types but never below a scale, which covers both
        // shapes: customer, then scale, and producer, then type, then scale.
        if (child->Scale)
            out.push_back(child.get());
        else
            CollectScales(child.get(), out);
    }
}

int TCustomerTreeModel::FindPartyRow(const QString &text, int startRow) const
{
    // Tries rows from startRow and wraps round, returning the first party whose name and text
    // agree case-insensitively over the shorter of the two lengths. With 5 rows and startRow 3 the
    // order is 3, 4, 0, 1, 2; startRow -1 is clamped to 0 and 9 to 4. A name "Ab" matches the text
    // "Abc", since only two characters are compared.
    const int n = int(FRoot.Children.size());
    if (text.isEmpty() || n == 0)
        return -1;
    startRow = std::clamp(startRow, 0, n - 1);
    for (int k = 0; k < n; ++k) {
        const int row = (startRow + k) % n;
        const TCustomerTree *p = FRoot.Children[row]->Party.get();
        if (!p)
            continue;
        const qsizetype len = std::min(text.size(), p->Name.size());
        if (len > 0 && QStringView(p->Name).left(len).compare(QStringView(text).left(len), Qt::CaseInsensitive) == 0)
            return row;
    }
    return -1;
}

void TCustomerTreeModel::SelectNodeById(qint32 id, bool scaleLevel)
{
    // The selection is cleared first, so an id below 1 or an id not in the tree leaves nothing
    // selected.
    FSelection->clearSelection();
    if (id < 1)
        return;
    const QModelIndex found = scaleLevel ? FindScaleNode(id) : FindCustomerNode(id);
    if (!found.isValid())
        return;
    // RevealRequested comes before the index is made current, so a listener can expand the parents
    // and scroll to it first.
    Q_EMIT RevealRequested(found);
    FSelection->setCurrentIndex(found, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// ---------------------------------------------------------------------
// Sorting

namespace {

// The sort text of a row for a column, or nothing when the column has no
// rule for that kind of row (such rows order by id).
std::optional<QString> SortKeyText(const TCustomerTreeNode *node, int column, bool producers)
{
    // Order numbers, and the producer of a scale in the producer tree, have no sort text here
    // although data() shows them, so sorting by those columns orders such rows by id.
    if (const TCustomerTree *p = node->Party.get()) {
        switch (column) {
        case 0: return p->Name;
        case 1: return p->CityName;
        case 2:
            if (!producers)
                return p->CustTypeName;
            break;
        default: break;
        }
    } else if (const TScaleTree *s = node->Scale.get()) {
        switch (column) {
        case 0: return s->KindName;
        case 1: return s->CityName;
        case 2:
            if (producers)
                return s->CustomerName;
            break;
        case 3:
            if (!producers)
                return s->ProducerName;
            break;
        default: break;
        }
    } else if (const TScaleTypeTree *t = node->ScaleType.get()) {
        if (column == 0)
            return t->Name;
    }
    return std::nullopt;
}

} // namespace

void TCustomerTreeModel::SortLevel(TNodeList &nodes, int column, bool descending)
{
    const bool producers = IsProducerTree();
    const size_t n = nodes.size();
    if (n > 1) {
        // Collation keys once per row, then cheap comparisons.
        std::vector<std::optional<QCollatorSortKey>> keys;
        keys.reserve(n);
        std::vector<qint32> ids(n);
        for (size_t i = 0; i < n; ++i) {
            const std::optional<QString> text = SortKeyText(nodes[i].get(), column, producers);
            keys.push_back(text ? std::optional<QCollatorSortKey>(FCollator.sortKey(*text)) : std::nullopt);
            ids[i] = NodeId(nodes[i].get());
        }
        std::vector<size_t> order(n);
        std::iota(order.begin(), order.end(), size_t(0));
        // Two rows with text compare by collation key, reversed when descending; equal keys, or a
        // row without text, fall back to ascending id, and equal ids to the original position.
        // Example: "b" id 4, "A" id 9, "a" id 2 ascending give "a", "A", "b"; descending give "b",
        // "a", "A", as ids stay ascending.
        std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
            if (keys[a] && keys[b]) {
                const int c = keys[a]->compare(*keys[b]);
                if (c != 0)
                    return descending ? c > 0 : c < 0;
            }
            if (ids[a] != ids[b])
                return ids[a] < ids[b];
            return a < b;
        });
        TNodeList sorted;
        sorted.reserve(n);
        // Only the unique_ptrs move, so the nodes keep their addresses and the entries' Node
        // pointers stay valid.
        for (size_t i : order)
            sorted.push_back(std::move(nodes[i]));
        nodes.swap(sorted);
    }
    for (size_t i = 0; i < nodes.size(); ++i) {
        // Every row gets its new position, and each loaded subtree is sorted by the same column
        // and direction.
        nodes[i]->Row = int(i);
        if (!nodes[i]->Children.empty())
            SortLevel(nodes[i]->Children, column, descending);
    }
}

void TCustomerTreeModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= columnCount())
        return;
    {
        // No child read while the rows move.
        const QScopedValueRollback<bool> busy(FLoading, true);
        Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
        // Persistent indexes are remembered as node and column before the move and rebuilt from
        // each node's new Row afterwards, so the views keep their selection and expanded rows.
        const QModelIndexList before = persistentIndexList();
        QList<QPair<TCustomerTreeNode *, int>> where;
        where.reserve(before.size());
        for (const QModelIndex &i : before)
            where.append({NodeOf(i), i.column()});
        SortLevel(FRoot.Children, column, order == Qt::DescendingOrder);
        QModelIndexList after;
        after.reserve(before.size());
        for (const auto &w : where)
            after.append(IndexOf(w.first, w.second));
        changePersistentIndexList(before, after);
        Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    }
    // Emitted after FLoading is restored, so a listener may load children again.
    Q_EMIT SortedBy(column, order);
}

void TCustomerTreeModel::HeaderClicked(int column)
{
    if (column < 0 || column >= FDirections.size())
        return;
    // The flag starts at 0, so the first click on a column sorts it descending and the second
    // ascending.
    FDirections[column] ^= 1;
    // Remembered so SortBySavedColumn can sort the same way again.
    SortColumn = column;
    sort(column, FDirections.at(column) ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void TCustomerTreeModel::SortBySavedColumn()
{
    if (SortColumn < 0 || SortColumn >= FDirections.size())
        return;
    // Reapplies the saved column in its current direction without toggling it, as needed after the
    // rows were replaced.
    sort(SortColumn, FDirections.at(SortColumn) ? Qt::DescendingOrder : Qt::AscendingOrder);
}
