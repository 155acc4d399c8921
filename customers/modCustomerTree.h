#pragma once
// The customers tree (customers with the scales they own) and the
// producers tree (producers, the scale types they make, the scales of each
// type) as one item model, one per customer manager.
//
// The model runs no SQL: its manager reads the rows and hands them over
// (ReplaceRoots for a whole load, the child loader for an expansion, the
// Add and Update operations for single rows). A row whose children were
// not read yet but exist on the server (DANE_ISTNIEJA) reports children
// without having any: it is expandable, and expanding it (fetchMore) asks
// the child loader once. Everything else keeps the rows current after
// changes made elsewhere, without reading the whole tree again.

#include "zorMainTypes.h"

#include <QAbstractItemModel>
#include <QCollator>
#include <QList>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

class QItemSelectionModel;

// The party entry of a root row.
struct TCustomerTree {
    qint32 Id = 0;
    QString Name;
    qint32 PartyType = 0; // 1 customer, 2 producer
    QString CustTypeName;
    qint32 CustTypeId = 0;
    QString CityName;
    qint32 CityId = 0;
    qint32 IconIndex = 0;
    qint32 MainAddressId = 0;
    qint32 AuthorId = 0;
    QString OrderNumber;
    TTreeNodeHandle Node = nullptr;
    bool HasChildren = false;    // the party has scales (customer) or scale types (producer)
    bool ChildrenLoaded = false; // the children were read
};

// One row. Exactly one entry is set; the node owns its entry and children.
struct TCustomerTreeNode {
    TCustomerTreeNode *Parent = nullptr;
    int Row = 0;
    std::vector<std::unique_ptr<TCustomerTreeNode>> Children;
    std::unique_ptr<TCustomerTree> Party;
    std::unique_ptr<TScaleTree> Scale;
    std::unique_ptr<TScaleTypeTree> ScaleType;

    // Children exist on the server but were not read yet.
    bool PendingChildren() const;

    // A row for each kind of entry.
    static std::unique_ptr<TCustomerTreeNode> MakeParty(const TCustomerTree &party);
    static std::unique_ptr<TCustomerTreeNode> MakeScale(const TScaleTree &scale);
    static std::unique_ptr<TCustomerTreeNode> MakeScaleType(const TScaleTypeTree &type);
};
using TCustomerTreeRows = std::vector<std::unique_ptr<TCustomerTreeNode>>;

// The images of a tree, supplied by the window side (the model code has no
// widgets): the decoration for an image index, or an empty value.
class TTreeImages {
public:
    virtual ~TTreeImages() = default;
    virtual QVariant Image(int index) const = 0;
    virtual int Count() const = 0;
};

class TCustomerTreeModel : public QAbstractItemModel {
    Q_OBJECT
public:
    // Row kinds, as ItemKindRole answers them.
    enum TRowKind : int { RowNone = 0, RowParty = 1, RowScale = 2, RowScaleType = 3 };
    enum TRoles : int {
        IdRole = Qt::UserRole + 1, // party, scale or scale type id
        ItemKindRole,              // TRowKind
        IconIndexRole              // image index in the manager's image list
    };
    static constexpr int CustomerColumns = 5;
    static constexpr int ProducerColumns = 3;
    // Reads the children of a party or scale type row; false when the read
    // failed (nothing is then added, and the next expansion asks again).
    using TChildLoader = std::function<bool(const TCustomerTreeNode &node, TCustomerTreeRows &rows)>;

    explicit TCustomerTreeModel(bool producers, QObject *parent = nullptr);
    ~TCustomerTreeModel() override;

    bool IsProducerTree() const { return FProducers; }
    // The selection of the tree's view (the view shows this one).
    QItemSelectionModel *Selection() const { return FSelection; }
    void SetImages(const TTreeImages *images) { FImages = images; }
    const TTreeImages *Images() const { return FImages; }
    void SetChildLoader(TChildLoader loader) { FLoader = std::move(loader); }

    // Tree state.
    int SortColumn = 0;
    // The main window opens the selected record on a double click only when
    // the last mouse press did not land on an expand button.
    bool OpenOnDoubleClick = true;
    int SortDirection(int column) const; // 0 ascending, 1 descending

    // Rows from the manager. ReplaceRoots swaps the whole tree in one reset
    // and selects the party that was selected before, when it is still there.
    void ReplaceRoots(TCustomerTreeRows rows);
    // Reads the children of a row now (through the child loader) unless
    // they were read; false when the read failed.
    bool LoadChildren(const QModelIndex &index);
    // A new party row, or (when the id is in the tree) its entry refreshed.
    void AddParty(const TCustomerTree &party);
    // Takes over the entry's texts for the row of its id, also the party
    // name its scale rows show; false when the tree has no such row.
    bool UpdateParty(const TCustomerTree &party);
    // A scale under its customer (or scale type): a row where the children
    // were read, else the parent only becomes expandable.
    void AddScale(const TScaleTree &scale);
    // A scale type under its producer, the same way.
    void AddScaleType(qint32 producerId, const TScaleTypeTree &type);

    // Tree operations.
    void SelectNodeById(qint32 id, bool scaleLevel);
    void SortBySavedColumn();
    // A header click: toggles the column's direction, stores it and sorts.
    void HeaderClicked(int column);
    void DeleteCustomerNode(qint32 id);
    void DeleteScaleNode(qint32 scaleId);
    void DeleteScaleNodesOfParty(qint32 partyId);
    void DeleteScaleTypeNode(qint32 typeId);
    QModelIndex FindCustomerNode(qint32 id) const;
    QModelIndex FindScaleTypeNode(qint32 typeId) const;
    QModelIndex FindScaleNode(qint32 scaleId) const;
    void UpdateCityName(qint32 cityId, const QString &name);
    void UpdateCustType(qint32 typeId, qint32 iconIndex, const QString &name);
    void UpdateMainAddressCity(qint32 addressId, qint32 cityId, const QString &cityName);
    void UpdateScaleAddressCity(qint32 addressId, qint32 cityId, const QString &cityName);
    void UpdateScaleKindName(qint32 kindId, const QString &name);
    void UpdateScaleTypeName(qint32 typeId, const QString &name);

    // Incremental search: the first party row at or after startRow
    // (wrapping around) whose name starts with text, compared
    // case-insensitively over the shorter length; -1 when none.
    int FindPartyRow(const QString &text, int startRow) const;
    // Header texts follow the active language.
    void RetranslateHeaders();

    // The entries behind an index (null for another kind of row).
    const TCustomerTree *PartyAt(const QModelIndex &index) const;
    const TScaleTree *ScaleAt(const QModelIndex &index) const;
    const TScaleTypeTree *ScaleTypeAt(const QModelIndex &index) const;
    // The index showing an entry (Node handle of an entry).
    QModelIndex IndexOfNode(TTreeNodeHandle node, int column = 0) const;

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
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

Q_SIGNALS:
    // The view should expand the index's ancestors and scroll it into view.
    void RevealRequested(const QModelIndex &index);
    // The tree was sorted by a column (for the header's sort indicator).
    void SortedBy(int column, Qt::SortOrder order);

private:
    using TNodeList = std::vector<std::unique_ptr<TCustomerTreeNode>>;

    TCustomerTreeNode *NodeOf(const QModelIndex &index) const;
    QModelIndex IndexOf(const TCustomerTreeNode *node, int column = 0) const;
    static void Renumber(TCustomerTreeNode *parent, int from = 0);
    void AppendChild(TCustomerTreeNode *parent, std::unique_ptr<TCustomerTreeNode> child);
    void RemoveChild(TCustomerTreeNode *node);
    void RowsChanged(TCustomerTreeNode *parent, int first, int last);

    // Sorting.
    void SortLevel(TNodeList &nodes, int column, bool descending);
    QString SortText(const TCustomerTreeNode *node, int column) const;
    static qint32 NodeId(const TCustomerTreeNode *node);

    // Every scale row (below customers, or below the types of producers).
    std::vector<TCustomerTreeNode *> ScaleNodes() const;
    // The scale rows below one node, at whatever level.
    static void CollectScales(TCustomerTreeNode *node, std::vector<TCustomerTreeNode *> &out);
    // Announces changed rows, one range per parent.
    void AnnounceChanged(const std::vector<TCustomerTreeNode *> &nodes);

    const bool FProducers;
    QItemSelectionModel *FSelection;
    const TTreeImages *FImages = nullptr;
    TChildLoader FLoader;
    TCustomerTreeNode FRoot;
    QCollator FCollator;
    QList<int> FDirections;
    QList<QString> FHeaders;
    // Children are being read or a change is being announced: no child
    // read starts now (a view may ask for more from inside a signal).
    bool FLoading = false;
};
