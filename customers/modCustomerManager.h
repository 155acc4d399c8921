#pragma once
// The customer manager: every database operation on customers and
// producers (parties) and on their three dictionaries, the lists behind
// the combos and the grids of the list windows, and the tree of its kind:
// the manager reads the tree's rows and feeds its model (made with the
// manager), which runs no SQL; the view shows TreeModel() with
// TreeSelection().
//
// The program makes one data module and two managers over it: kind 0 for
// customers (party type 1) and kind 1 for producers (party type 2).

#include "modCustomer.h"
#include "zorMainTypes.h"
#include "zorOutcome.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

class QItemSelectionModel;
class TCustomerGridList;
class TUserCustConfigList;
class TCustomerTreeModel;
struct TCustomerTree;
struct TCustomerTreeNode;
class TFbConnection;
class TFbTransaction;
class TIniManager;
class TLocationManager;

// The commands' transactions. Grid lists have their own read-only ones so
// that a list window keeps its rows while the other operations commit.
class TModuleCustomerManager {
public:
    explicit TModuleCustomerManager(TFbConnection &connection);
    ~TModuleCustomerManager();
    TModuleCustomerManager(const TModuleCustomerManager &) = delete;
    TModuleCustomerManager &operator=(const TModuleCustomerManager &) = delete;

    TFbConnection &Connection() const { return *FConnection; }
    // Dictionaries, party save, delete and move, the head office address,
    // single tree nodes.
    TFbTransaction &TransCustManager() { return *FTransCustManager; }
    // Everything a TCustomer reads and writes.
    TFbTransaction &TransCustomer() { return *FTransCustomer; }
    // Tree loading.
    TFbTransaction &TransRefreshCustTree() { return *FTransRefreshCustTree; }
    TFbTransaction &TransCustomerList() { return *FTransCustomerList; }
    TFbTransaction &TransPositionList() { return *FTransPositionList; }
    TFbTransaction &TransAddressTypeList() { return *FTransAddressTypeList; }
    TFbTransaction &TransCustTypeList() { return *FTransCustTypeList; }
    TFbTransaction &TransProdScaleTypeList() { return *FTransProdScaleTypeList; }

private:
    TFbConnection *FConnection;
    std::unique_ptr<TFbTransaction> FTransCustManager;
    std::unique_ptr<TFbTransaction> FTransCustomer;
    std::unique_ptr<TFbTransaction> FTransRefreshCustTree;
    std::unique_ptr<TFbTransaction> FTransCustomerList;
    std::unique_ptr<TFbTransaction> FTransPositionList;
    std::unique_ptr<TFbTransaction> FTransAddressTypeList;
    std::unique_ptr<TFbTransaction> FTransCustTypeList;
    std::unique_ptr<TFbTransaction> FTransProdScaleTypeList;
};

class TCustomerManager {
public:
    enum TKind : int { KindCustomers = 0, KindProducers = 1 };

    TCustomerManager(int kind, TModuleCustomerManager &module, TIniManager *settings = nullptr,
                     TLocationManager *locationManager = nullptr);
    ~TCustomerManager();
    TCustomerManager(const TCustomerManager &) = delete;
    TCustomerManager &operator=(const TCustomerManager &) = delete;

    // 1 for customers, 2 for producers, 0 for any other kind.
    qint32 PartyType() const;
    // Entity code of change notifications: enCustomer or enProducer.
    int EntityCode() const;
    TModuleCustomerManager &Module() const { return *FModule; }

    const int Kind;
    QList<TAddressType> AddressTypes;
    QList<TPositionContact> Positions;
    QList<TCustType> CustTypes;
    qint32 LastAddressTypeId = 0;
    qint32 LastPositionId = 0;
    qint32 LastCustomerId = 0;
    qint32 LastCustTypeId = 0;
    TChosenCustomer SelectedCustomer;
    TLocationManager *LocationManager = nullptr;
    TIniManager *Settings = nullptr;

    // --- The tree of this kind
    TCustomerTreeModel *TreeModel() const { return FTree.get(); }
    QItemSelectionModel *TreeSelection() const;
    // Set by the first RefreshTree, never cleared.
    bool TreeLoaded() const { return FTreeLoaded; }
    // Reads the party rows again (TransRefreshCustTree), keeping the window
    // painted; the selected party stays selected. A limited-access user, or
    // the LOAD_*_LIKE_CONF setting, limits the rows to the user's parties.
    // False when the read failed or was cancelled: the rows shown before
    // stay.
    bool RefreshTree(qint32 userId, int userType);
    // Single rows after a change, read on TransCustManager. A failed read
    // leaves the tree as it was.
    void AddCustomerNode(qint32 id);
    // Whether a party belongs in the tree as last loaded: always, unless it
    // was limited to the user's parties and this one is not linked to him
    // (a party another workstation added). False when the read fails.
    bool TreeShowsParty(qint32 id);
    void RefreshCustomerNode(qint32 id);
    void AddScaleNode(qint32 scaleId);
    void AddScaleTypeNode(qint32 typeId);
    // The operations that need no server.
    void DeleteCustomerNode(qint32 id);
    void DeleteScaleNode(qint32 scaleId);
    void DeleteScaleNodesOfParty(qint32 partyId);
    void DeleteScaleTypeNode(qint32 typeId);
    void UpdateCityName(qint32 cityId, const QString &name);
    void UpdateCustType(qint32 typeId, qint32 iconIndex, const QString &name);
    void UpdateMainAddressCity(qint32 addressId, qint32 cityId, const QString &cityName);
    void UpdateScaleAddressCity(qint32 addressId, qint32 cityId, const QString &cityName);
    void UpdateScaleKindName(qint32 kindId, const QString &name);
    void UpdateScaleTypeName(qint32 typeId, const QString &name);
    // Sorts by the saved column, then selects the party (or scale) row.
    void SelectTreeNode(qint32 id, bool scaleLevel);

    // Answers of KLIENT_PRZENIES_DO_SZANS besides success (1).
    static constexpr qint32 MoveHasScales = -3;
    static constexpr qint32 MoveNotAuthor = -4;

    // Party operations (TransCustManager). A save answers the party's id,
    // DuplicateName, DuplicateNip (a non-empty tax number) or Refused;
    // LastCustomerId follows the id (0 after a failure).
    TOutcome SaveCustomer(qint32 userId, const TPartyRecord &party);
    TOutcome DeleteCustomer(qint32 id);
    // Moves a customer without scales to the sales chances: HasScales,
    // NotAuthor (the user may not move it), NotFound.
    TOutcome MoveCustomerToChances(qint32 id, qint32 userId, const QString &name, const QString &nip);
    // Adds the party to the user's configuration; false when it failed.
    bool AssignCustomerToUser(qint32 userId, qint32 partyId);
    // Per-user visibility (modCustConfig.cpp): every user with all parties
    // of the manager's kind (the chances with forChances), split by their
    // link to him; false when reading failed (the users read so far stay).
    // Saving sends each changed party of each user in one transaction: all
    // or nothing.
    bool LoadUserConfigs(TUserCustConfigList &users, bool forChances);
    TOutcome SaveUserConfigs(const TUserCustConfigList &users);

    // Dictionary operations (TransCustManager): the entry's id,
    // DuplicateName or Refused; a delete refused for entries in use: InUse.
    TOutcome SaveAddressType(qint32 id, const QString &name);
    TOutcome DeleteAddressType(qint32 id);
    TOutcome SaveCustType(qint32 id, qint32 iconIndex, const QString &name);
    TOutcome DeleteCustType(qint32 id);
    TOutcome SavePosition(qint32 id, const QString &name, const QString &note);
    TOutcome DeletePosition(qint32 id);

    // Dictionary lists for combos (TransCustManager): each clears its list
    // and refills it in the server's order; false when reading failed (the
    // list then holds the rows read so far). Without system types the
    // head office and scale installation types are left out.
    bool LoadAddressTypes(bool includeSystem);
    bool LoadCustTypes();
    bool LoadPositions();

    // Grid lists, each on its own transaction (see TCustomerGridList).
    bool OpenAddressTypeList();
    void CloseAddressTypeList();
    bool OpenCustTypeList();
    void CloseCustTypeList();
    bool OpenPositionList(const QString &text);
    void ClosePositionList();
    // userId 1 or more lists only the parties configured for that user.
    bool OpenCustomerList(qint32 userId, const QString &text);
    void CloseCustomerList();
    // Producers, the scale types of the current producer row and the kinds
    // of the current type row. Opening the producers opens the details for
    // their first row; moving the current row of a master reopens its detail.
    bool OpenProducerScaleTypeLists(const QString &text);
    bool OpenScaleTypeList(const QString &text);
    bool OpenScaleKindList(const QString &text);
    void SetProducerRow(int row);
    void SetScaleTypeRow(int row);
    void CloseProducerScaleTypeLists();

    TCustomerGridList *QAddressTypeList() const { return FAddressTypeList.get(); }
    TCustomerGridList *QCustTypeList() const { return FCustTypeList.get(); }
    TCustomerGridList *QPositionList() const { return FPositionList.get(); }
    TCustomerGridList *QCustomerList() const { return FCustomerList.get(); }
    TCustomerGridList *QProdForScaleTypeList() const { return FProdForScaleTypeList.get(); }
    TCustomerGridList *QScaleTypeList() const { return FScaleTypeList.get(); }
    TCustomerGridList *QProdScaleKindList() const { return FProdScaleKindList.get(); }

    void SetSelectedCustomer(qint32 id, const QString &name);

private:
    void MakeTree();
    bool ByConfiguration(int userType) const;
    bool ReadTreeChildren(const TCustomerTreeNode &node, std::vector<std::unique_ptr<TCustomerTreeNode>> &out);
    std::optional<TCustomerTree> ReadTreeParty(qint32 id);

    TModuleCustomerManager *FModule;
    std::unique_ptr<TCustomerTreeModel> FTree;
    bool FTreeLoaded = false;
    bool FTreeLoading = false;
    bool FTreeByConfig = false; // the tree holds only FTreeUserId's parties
    qint32 FTreeUserId = 0;
    std::unique_ptr<TCustomerGridList> FAddressTypeList;
    std::unique_ptr<TCustomerGridList> FCustTypeList;
    std::unique_ptr<TCustomerGridList> FPositionList;
    std::unique_ptr<TCustomerGridList> FCustomerList;
    std::unique_ptr<TCustomerGridList> FProdForScaleTypeList;
    std::unique_ptr<TCustomerGridList> FScaleTypeList;
    std::unique_ptr<TCustomerGridList> FProdScaleKindList;
    QString FScaleTypeText;
};
