// The tree operations of the customer manager that read from the server:
// the whole tree, the children of a row on its first expansion, and single
// rows after changes. The rows go to the tree model, which runs no SQL.

#include "modCustomerManager.h"

#include "fbRun.h"
#include "fbTransaction.h"
#include "modCommonDbFunctions.h"
#include "modCustomerTree.h"
#include "modCustomerTreeRows.h"
#include "zorIniManager.h"
#include "zorLoadPump.h"

namespace rows = zorCustomerTreeRows;

void TCustomerManager::MakeTree()
{
    FTree = std::make_unique<TCustomerTreeModel>(Kind == KindProducers);
    FTree->SetChildLoader(
        [this](const TCustomerTreeNode &node, TCustomerTreeRows &out) { return ReadTreeChildren(node, out); });
}

bool TCustomerManager::ByConfiguration(int userType) const
{
    if (userType == utLimitedAccess)
        return true;
    if (!Settings)
        return false;
    return Kind == KindProducers ? Settings->LOAD_PROD_LIKE_CONF : Settings->LOAD_CUST_LIKE_CONF;
}

bool TCustomerManager::RefreshTree(qint32 userId, int userType)
{
    if (FTreeLoading)
        return false;
    FTreeLoaded = true;
    FTreeByConfig = ByConfiguration(userType);
    FTreeUserId = userId;
    // The rows are read beside the tree shown now and take its place at the
    // end, so that the view never sees a half-built tree while the window
    // is painted during the read.
    FTreeLoading = true;
    TCustomerTreeRows fresh;
    TFbTransaction &tr = FModule->TransRefreshCustTree();
    TLoadPump pump;
    const bool ok = FbRunVoid(tr, [&] {
        rows::ReadParties(tr, PartyType(), ByConfiguration(userType), userId, [&](const TCustomerTree &party) {
            fresh.push_back(TCustomerTreeNode::MakeParty(party));
            return pump.Tick();
        });
    });
    FTreeLoading = false;
    // A failed or cancelled load keeps the rows shown before.
    if (!ok || pump.Cancelled())
        return false;
    FTree->ReplaceRoots(std::move(fresh));
    return true;
}

bool TCustomerManager::ReadTreeChildren(const TCustomerTreeNode &node, TCustomerTreeRows &out)
{
    if (FTreeLoading)
        return false;
    TFbTransaction &tr = FModule->TransRefreshCustTree();
    if (node.Party) {
        return FbRunVoid(tr, [&] {
            if (Kind == KindProducers)
                rows::ReadProducerTypes(tr, node.Party->Id, out);
            else
                rows::ReadCustomerScales(tr, *node.Party, out);
        });
    }
    if (node.ScaleType && node.Parent && node.Parent->Party)
        return FbRunVoid(tr, [&] { rows::ReadTypeScales(tr, *node.Parent->Party, *node.ScaleType, out); });
    return false;
}

std::optional<TCustomerTree> TCustomerManager::ReadTreeParty(qint32 id)
{
    TFbTransaction &tr = FModule->TransCustManager();
    return FbRun(tr, std::optional<TCustomerTree>(), [&] { return rows::ReadParty(tr, id); });
}

void TCustomerManager::AddCustomerNode(qint32 id)
{
    if (id <= 0)
        return;
    const std::optional<TCustomerTree> party = ReadTreeParty(id);
    if (party && party->PartyType == PartyType())
        FTree->AddParty(*party);
}

bool TCustomerManager::TreeShowsParty(qint32 id)
{
    if (!FTreeByConfig)
        return true;
    TFbTransaction &tr = FModule->TransCustManager();
    return FbRun(tr, false, [&] { return rows::IsPartyLinked(tr, id, FTreeUserId); });
}

void TCustomerManager::RefreshCustomerNode(qint32 id)
{
    if (!FTree->FindCustomerNode(id).isValid())
        return;
    if (const std::optional<TCustomerTree> party = ReadTreeParty(id))
        FTree->UpdateParty(*party);
}

void TCustomerManager::AddScaleNode(qint32 scaleId)
{
    if (scaleId <= 0)
        return;
    TFbTransaction &tr = FModule->TransCustManager();
    const std::unique_ptr<TScaleTree> scale =
        FbRun(tr, std::unique_ptr<TScaleTree>(), [&] { return ReadScaleNode(tr, scaleId); });
    if (scale)
        FTree->AddScale(*scale);
}

void TCustomerManager::AddScaleTypeNode(qint32 typeId)
{
    if (Kind != KindProducers || typeId <= 0)
        return;
    TFbTransaction &tr = FModule->TransCustManager();
    qint32 producerId = 0;
    const std::optional<TScaleTypeTree> type =
        FbRun(tr, std::optional<TScaleTypeTree>(), [&] { return rows::ReadScaleType(tr, typeId, producerId); });
    if (type)
        FTree->AddScaleType(producerId, *type);
}
