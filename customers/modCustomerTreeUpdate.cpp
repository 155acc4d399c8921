// Rows handed over by the manager (a whole load, the children of an
// expanded row, single rows) and keeping the trees current after records
// were changed or deleted elsewhere: rows are added, removed or their
// entries changed in place, without reading the tree again.

#include "modCustomerTree.h"

#include <QItemSelectionModel>
#include <QScopedValueRollback>

#include <algorithm>
#include <map>

// ---------------------------------------------------------------------
// Helpers

void TCustomerTreeModel::AppendChild(TCustomerTreeNode *parent, std::unique_ptr<TCustomerTreeNode> child)
{
    // FLoading is held during the insert, so a fetch requested from inside the row signals does
    // nothing. The new row goes at the end, so no sibling needs renumbering.
    const QScopedValueRollback<bool> busy(FLoading, true);
    const int row = int(parent->Children.size());
    beginInsertRows(IndexOf(parent), row, row);
    child->Parent = parent;
    child->Row = row;
    parent->Children.push_back(std::move(child));
    endInsertRows();
}

void TCustomerTreeModel::RemoveChild(TCustomerTreeNode *node)
{
    // Erasing the unique_ptr destroys the node with its whole subtree, so node must not be used
    // afterwards. Top-level rows have the root as Parent, so parent is set for every row.
    const QScopedValueRollback<bool> busy(FLoading, true);
    TCustomerTreeNode *parent = node->Parent;
    const int row = node->Row;
    beginRemoveRows(IndexOf(parent), row, row);
    parent->Children.erase(parent->Children.begin() + row);
    // The rows below move up by one and get their Row corrected before the views are told of the
    // removal.
    Renumber(parent, row);
    endRemoveRows();
}

void TCustomerTreeModel::RowsChanged(TCustomerTreeNode *parent, int first, int last)
{
    const QModelIndex p = IndexOf(parent);
    // The range covers every column of the rows from first to last.
    Q_EMIT dataChanged(index(first, 0, p), index(last, columnCount() - 1, p));
}

void TCustomerTreeModel::AnnounceChanged(const std::vector<TCustomerTreeNode *> &nodes)
{
    // One range per parent, from its first to its last changed row.
    std::map<TCustomerTreeNode *, std::pair<int, int>> ranges;
    for (TCustomerTreeNode *n : nodes) {
        // Example: changed rows 3, 7 and 5 of one parent give one range 3 to 7, so a single
        // dataChanged is emitted, which also repaints unchanged rows 4 and 6.
        auto [it, added] = ranges.try_emplace(n->Parent, n->Row, n->Row);
        if (!added) {
            it->second.first = std::min(it->second.first, n->Row);
            it->second.second = std::max(it->second.second, n->Row);
        }
    }
    // One signal per parent; an empty list emits nothing.
    for (const auto &[parent, range] : ranges)
        RowsChanged(parent, range.first, range.second);
}

// ---------------------------------------------------------------------
// Rows from the manager

void TCustomerTreeModel::ReplaceRoots(TCustomerTreeRows rows)
{
    // Only a selected top-level party is remembered; a selected scale or type leaves 0, and
    // nothing is selected after the reload.
    qint32 remembered = 0;
    const QModelIndexList selected = FSelection->selectedRows(0);
    if (!selected.isEmpty())
        if (const TCustomerTree *p = PartyAt(selected.first()))
            remembered = p->Id;
    // The selection is emptied before the reset so it holds no index into the rows about to go.
    FSelection->clear();
    {
        const QScopedValueRollback<bool> busy(FLoading, true);
        beginResetModel();
        // After the swap, rows holds the old top level; it is destroyed when the function returns,
        // after the views were reset.
        FRoot.Children.swap(rows);
        Renumber(&FRoot);
        for (const auto &node : FRoot.Children)
            node->Parent = &FRoot;
        endResetModel();
    }
    // SelectNodeById finds the party again by id among the new rows and emits RevealRequested for
    // it.
    if (remembered > 0)
        SelectNodeById(remembered, false);
}

bool TCustomerTreeModel::LoadChildren(const QModelIndex &index)
{
    // Returns false for no node, a running load or sort, no FLoader or a failed read, and true
    // when nothing was pending or the rows were read, even none.
    TCustomerTreeNode *node = NodeOf(index);
    if (!node || FLoading)
        return false;
    if (!node->PendingChildren())
        return true;
    if (!FLoader)
        return false;

    {
        // No other read and no change until the rows are in.
        const QScopedValueRollback<bool> busy(FLoading, true);
        TCustomerTreeRows rows;
        // A failed read adds nothing, so that the next expansion reads again.
        if (!FLoader(*node, rows))
            return false;
        // Marked read before the rows are announced: a view that asks for
        // more from inside the signals does not read them a second time.
        if (node->Party)
            node->Party->ChildrenLoaded = true;
        else
            node->ScaleType->ChildrenLoaded = true;
        if (!rows.empty()) {
            const int first = int(node->Children.size());
            // The read rows go after any already present: with 2 children and 3 rows read, rows 2
            // to 4 are announced.
            beginInsertRows(IndexOf(node), first, first + int(rows.size()) - 1);
            for (auto &row : rows) {
                row->Parent = node;
                row->Row = int(node->Children.size());
                node->Children.push_back(std::move(row));
            }
            endInsertRows();
        }
    }
    // The row itself is announced so the view checks its expander again; with no rows read,
    // hasChildren is now false.
    const QModelIndex i = IndexOf(node);
    Q_EMIT dataChanged(i, i);
    return true;
}

void TCustomerTreeModel::AddParty(const TCustomerTree &party)
{
    // A party already in the tree is updated in place instead, so the same id is never listed
    // twice.
    if (UpdateParty(party))
        return;
    AppendChild(&FRoot, TCustomerTreeNode::MakeParty(party));
}

bool TCustomerTreeModel::UpdateParty(const TCustomerTree &party)
{
    TCustomerTreeNode *node = NodeOf(FindCustomerNode(party.Id));
    if (!node)
        return false;
    // Only these fields are copied; HasChildren, ChildrenLoaded, AuthorId and PartyType keep the
    // values the tree has.
    TCustomerTree &p = *node->Party;
    p.Name = party.Name;
    p.CityId = party.CityId;
    p.CityName = party.CityName;
    p.CustTypeId = party.CustTypeId;
    p.CustTypeName = party.CustTypeName;
    p.OrderNumber = party.OrderNumber;
    p.MainAddressId = party.MainAddressId;
    p.IconIndex = party.IconIndex;
    std::vector<TCustomerTreeNode *> scales;
    CollectScales(node, scales);
    // The loaded scales below take the new name: as ProducerName in the producer tree and as
    // CustomerName in the customer tree.
    for (TCustomerTreeNode *s : scales) {
        if (IsProducerTree())
            s->Scale->ProducerName = p.Name;
        else
            s->Scale->CustomerName = p.Name;
    }
    RowsChanged(&FRoot, node->Row, node->Row);
    AnnounceChanged(scales);
    return true;
}

void TCustomerTreeModel::AddScale(const TScaleTree &scale)
{
    // The parent is the scale type in the producer tree and the customer in the customer tree;
    // when it is not in the tree the scale is dropped.
    TCustomerTreeNode *parent =
        NodeOf(IsProducerTree() ? FindScaleTypeNode(scale.TypeId) : FindCustomerNode(scale.CustomerId));
    if (!parent)
        return;
    bool &hasChildren = parent->Party ? parent->Party->HasChildren : parent->ScaleType->HasScales;
    const bool loaded = parent->Party ? parent->Party->ChildrenLoaded : parent->ScaleType->ChildrenLoaded;
    // Three cases: a parent without children only gets the flag and a new expander, a parent whose
    // children are loaded gets the row appended, and a flagged parent not yet loaded is left
    // alone, since expanding it will read the new scale with the others.
    if (!hasChildren) {
        // Its scales will be read when it is expanded.
        hasChildren = true;
        RowsChanged(parent->Parent, parent->Row, parent->Row);
    } else if (loaded) {
        TScaleTree entry = scale;
        if (IsProducerTree())
            entry.OrderNumber.clear(); // the producer tree shows no order numbers
        AppendChild(parent, TCustomerTreeNode::MakeScale(entry));
    }
}

void TCustomerTreeModel::AddScaleType(qint32 producerId, const TScaleTypeTree &type)
{
    if (!IsProducerTree())
        return;
    TCustomerTreeNode *parent = NodeOf(FindCustomerNode(producerId));
    if (!parent)
        return;
    // The same three cases as AddScale, for the scale types of a producer.
    if (!parent->Party->HasChildren) {
        parent->Party->HasChildren = true;
        RowsChanged(&FRoot, parent->Row, parent->Row);
    } else if (parent->Party->ChildrenLoaded) {
        AppendChild(parent, TCustomerTreeNode::MakeScaleType(type));
    }
}

// ---------------------------------------------------------------------
// Deleting rows

void TCustomerTreeModel::DeleteCustomerNode(qint32 id)
{
    // Only the first top-level party with that id is removed, together with its loaded rows.
    if (TCustomerTreeNode *node = NodeOf(FindCustomerNode(id)))
        RemoveChild(node);
}

void TCustomerTreeModel::DeleteScaleNode(qint32 scaleId)
{
    if (TCustomerTreeNode *node = NodeOf(FindScaleNode(scaleId)))
        RemoveChild(node);
}

void TCustomerTreeModel::DeleteScaleNodesOfParty(qint32 partyId)
{
    const bool producers = IsProducerTree();
    std::vector<TCustomerTreeNode *> gone;
    for (TCustomerTreeNode *node : ScaleNodes()) {
        // The scales of a party are grouped under it, so the other owner is matched: the customer
        // in the producer tree and the producer in the customer tree.
        const qint32 owner = producers ? node->Scale->CustomerId : node->Scale->ProducerId;
        if (owner == partyId)
            gone.push_back(node);
    }
    // From the last row up, so that the rows still to remove keep their numbers.
    std::sort(gone.begin(), gone.end(), [](const TCustomerTreeNode *a, const TCustomerTreeNode *b) {
        // Ordering by parent pointer only keeps each parent's rows together, the highest row
        // first.
        return a->Parent != b->Parent ? a->Parent < b->Parent : a->Row > b->Row;
    });
    for (TCustomerTreeNode *node : gone)
        RemoveChild(node);
}

void TCustomerTreeModel::DeleteScaleTypeNode(qint32 typeId)
{
    if (TCustomerTreeNode *node = NodeOf(FindScaleTypeNode(typeId)))
        RemoveChild(node);
}

// ---------------------------------------------------------------------
// Changing entries

void TCustomerTreeModel::UpdateCityName(qint32 cityId, const QString &name)
{
    std::vector<TCustomerTreeNode *> changed;
    // Both parties and loaded scales carry a city; scale types do not.
    for (const auto &node : FRoot.Children) {
        if (node->Party && node->Party->CityId == cityId) {
            node->Party->CityName = name;
            changed.push_back(node.get());
        }
    }
    for (TCustomerTreeNode *node : ScaleNodes()) {
        if (node->Scale->CityId == cityId) {
            node->Scale->CityName = name;
            changed.push_back(node);
        }
    }
    AnnounceChanged(changed);
}

void TCustomerTreeModel::UpdateCustType(qint32 typeId, qint32 iconIndex, const QString &name)
{
    std::vector<TCustomerTreeNode *> changed;
    // Only parties carry a customer type; name and icon change together, so column 2 and the image
    // are repainted.
    for (const auto &node : FRoot.Children) {
        if (node->Party && node->Party->CustTypeId == typeId) {
            node->Party->CustTypeName = name;
            node->Party->IconIndex = iconIndex;
            changed.push_back(node.get());
        }
    }
    AnnounceChanged(changed);
}

void TCustomerTreeModel::UpdateMainAddressCity(qint32 addressId, qint32 cityId, const QString &cityName)
{
    // Only the first party with that main address is changed, after which the search stops.
    for (const auto &node : FRoot.Children) {
        if (node->Party && node->Party->MainAddressId == addressId) {
            node->Party->CityId = cityId;
            node->Party->CityName = cityName;
            RowsChanged(&FRoot, node->Row, node->Row);
            return;
        }
    }
}

void TCustomerTreeModel::UpdateScaleAddressCity(qint32 addressId, qint32 cityId, const QString &cityName)
{
    std::vector<TCustomerTreeNode *> changed;
    // Every loaded scale at that address is changed, and all of them are announced at once.
    for (TCustomerTreeNode *node : ScaleNodes()) {
        if (node->Scale->AddressId == addressId) {
            node->Scale->CityId = cityId;
            node->Scale->CityName = cityName;
            changed.push_back(node);
        }
    }
    AnnounceChanged(changed);
}

void TCustomerTreeModel::UpdateScaleKindName(qint32 kindId, const QString &name)
{
    std::vector<TCustomerTreeNode *> changed;
    for (TCustomerTreeNode *node : ScaleNodes()) {
        if (node->Scale->KindId == kindId) {
            node->Scale->KindName = name;
            changed.push_back(node);
        }
    }
    AnnounceChanged(changed);
}

void TCustomerTreeModel::UpdateScaleTypeName(qint32 typeId, const QString &name)
{
    std::vector<TCustomerTreeNode *> changed;
    for (TCustomerTreeNode *node : ScaleNodes()) {
        if (node->Scale->TypeId == typeId) {
            node->Scale->TypeName = name;
            changed.push_back(node);
        }
    }
    // In the producer tree the type rows show the name themselves in column 0, so they are renamed
    // too.
    if (IsProducerTree()) {
        for (const auto &party : FRoot.Children) {
            for (const auto &node : party->Children) {
                if (node->ScaleType && node->ScaleType->TypeId == typeId) {
                    node->ScaleType->Name = name;
                    changed.push_back(node.get());
                }
            }
        }
    }
    AnnounceChanged(changed);
}
