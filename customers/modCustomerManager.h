#pragma once
// The customer manager: every database operation on customers and
// producers (parties) and on their three dictionaries, the lists behind
// the combos and the grids of the list windows, and the tree of its kind.
//
// The program makes one data module and two managers over it: kind 0 for
// customers (party type 1) and kind 1 for producers (party type 2).

#include "modCustomer.h"
#include "zorMainTypes.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <memory>

class TCustomerGridList;
class TCustomerTreeModel;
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

// The images of a tree, supplied by the window side (the model code has no
// widgets): the decoration for an image index, or an empty value.
class TTreeImages {
public:
    virtual ~TTreeImages() = default;
    virtual QVariant Image(int index) const = 0;
    virtual int Count() const = 0;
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
    // Entity code of change notifications: 1225 customers, 1227 producers.
    int EntityCode() const;
    TModuleCustomerManager &Module() const { return *FModule; }

    const int Kind;
    // The tree model of this kind, once one was made for it.
    TCustomerTreeModel *Tree = nullptr;
    QList<TAddressType> AddressTypes;
    QList<TPositionContact> Positions;
    QList<TCustType> CustTypes;
    qint32 LastAddressTypeId = 0;
    qint32 LastPositionId = 0;
    qint32 LastCustomerId = 0;
    qint32 LastCustTypeId = 0;
    TChosenCustomer SelectedCustomer;
    TLocationManager *LocationManager = nullptr;
    const TTreeImages *Images = nullptr;
    TIniManager *Settings = nullptr;

    // Party operations (TransCustManager).
    // The party id; -1 same name, -2 same non-empty NIP; 0 failure.
    qint32 SaveCustomer(qint32 userId, qint32 id, const QString &post, const QString &street,
                        const QString &note, const QString &email, const QString &www, const QString &fax,
                        const QString &phone, const QString &regon, const QString &nip, const QString &name,
                        qint32 authorId, qint32 custTypeId, qint32 cityId, qint32 mainAddressId);
    bool DeleteCustomer(qint32 id);
    // 1 or more: moved; -4: the user is not the owner; anything else: failed.
    int MoveCustomerToChances(qint32 id, qint32 userId, const QString &name, const QString &nip);
    // Adds the party to the user's configuration; false when it failed.
    bool AssignCustomerToUser(qint32 userId, qint32 partyId);

    // Dictionary operations (TransCustManager): NEW_ID, -1 for a duplicate name.
    qint32 SaveAddressType(qint32 id, const QString &name);
    bool DeleteAddressType(qint32 id);
    qint32 SaveCustType(qint32 id, qint32 iconIndex, const QString &name);
    bool DeleteCustType(qint32 id);
    qint32 SavePosition(qint32 id, const QString &name, const QString &note);
    bool DeletePosition(qint32 id);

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
    TModuleCustomerManager *FModule;
    std::unique_ptr<TCustomerGridList> FAddressTypeList;
    std::unique_ptr<TCustomerGridList> FCustTypeList;
    std::unique_ptr<TCustomerGridList> FPositionList;
    std::unique_ptr<TCustomerGridList> FCustomerList;
    std::unique_ptr<TCustomerGridList> FProdForScaleTypeList;
    std::unique_ptr<TCustomerGridList> FScaleTypeList;
    std::unique_ptr<TCustomerGridList> FProdScaleKindList;
    QString FScaleTypeText;
};
