// Keeping the customer and producer trees current after records were
// changed or deleted elsewhere: rows are removed or their entries changed
// in place, without reading the tree again.

#include "modCustomerTree.h"

#include <algorithm>
#include <map>

// ---------------------------------------------------------------------
// Helpers

void TCustomerTreeModel::RemoveChild(TCustomerTreeNode *node)
{
    TCustomerTreeNode *parent = node->Parent;
    const int row = node->Row;
    beginRemoveRows(IndexOf(parent), row, row);
    parent->Children.erase(parent->Children.begin() + row);
    Renumber(parent, row);
    endRemoveRows();
}

void TCustomerTreeModel::RowsChanged(TCustomerTreeNode *parent, int first, int last)
{
    const QModelIndex p = IndexOf(parent);
    Q_EMIT dataChanged(index(first, 0, p), index(last, columnCount() - 1, p));
}

void TCustomerTreeModel::AnnounceChanged(const std::vector<TCustomerTreeNode *> &nodes)
{
    // One range per parent, from its first to its last changed row.
    std::map<TCustomerTreeNode *, std::pair<int, int>> ranges;
    for (TCustomerTreeNode *n : nodes) {
        auto [it, added] = ranges.try_emplace(n->Parent, n->Row, n->Row);
        if (!added) {
            it->second.first = std::min(it->second.first, n->Row);
            it->second.second = std::max(it->second.second, n->Row);
        }
    }
    for (const auto &[parent, range] : ranges)
        RowsChanged(parent, range.first, range.second);
}

// ---------------------------------------------------------------------
// Deleting rows

void TCustomerTreeModel::DeleteCustomerNode(qint32 id)
{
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
        const qint32 owner = producers ? node->Scale->CustomerId : node->Scale->ProducerId;
        if (owner == partyId)
            gone.push_back(node);
    }
    // From the last row up, so that the rows still to remove keep their numbers.
    std::sort(gone.begin(), gone.end(), [](const TCustomerTreeNode *a, const TCustomerTreeNode *b) {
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
