// Reading the customer and producer trees from the server: the root rows,
// the children of a row on its first expansion, and single new rows.

#include "modCustomerTree.h"

#include "fbQuery.h"
#include "fbRun.h"
#include "fbTransaction.h"
#include "modCustomerManager.h"
#include "zorIniManager.h"

#include <QCoreApplication>
#include <QItemSelectionModel>

namespace {

// The event loop runs at most this often while a tree loads, so that the
// progress window repaints and a cancel is seen without slowing the load.
constexpr qint64 PumpIntervalMs = 40;

// One row per root party of the type bound to :TYP. The column list must stay in step with
// RootColumns and the enum below, because PartyNode reads the fields by the positions that
// ResolveColumns looks up once per query.
const QString SqlRoots = QStringLiteral(
    "SELECT ID, NAZWA, ID_ADRES, ID_MIASTO, MIASTO, ID_TYP_KLIENT, TYP_KLIENT, INDEX_IKONY, DANE_ISTNIEJA, "
    "ID_AUTOR, NR_SUBIEKT FROM KL_PROD_POBIERZ_BY_TYP_01(:TYP, :WG_KONFIG, :ID_UZYTKOWNIK)");
// The scales of one customer. ReadCustomerScales reads these fields by name and takes the customer
// id and name from the party row, not from this result.
const QString SqlCustomerScales = QStringLiteral(
    "SELECT ID, ID_TYP, ID_ADRES, ID_PRODUCENT, ID_MIASTO, MIASTO, TYP, PRODUCENT, ID_RODZAJ, RODZAJ, "
    "NR_SUBIEKT FROM KLIENT_POBIERZ_WAGI_01(:ID_KLIENT)");
// The scale types of one producer. DANE_ISTNIEJA goes through HasScalesFromCount to decide whether
// a type row can be expanded before its scales are read.
const QString SqlProducerTypes =
    QStringLiteral("SELECT ID, NAZWA, DANE_ISTNIEJA FROM PROD_POBIERZ_TYPY_WAG_01(:ID_PRODUCENT)");
// The scales of one type under one producer. ReadTypeScales copies the type and producer fields
// from the parent rows, so they are not selected here.
const QString SqlTypeScales = QStringLiteral(
    "SELECT ID, ID_ADRES, ID_RODZAJ, RODZAJ, ID_KLIENT, KLIENT, ID_MIASTO, MIASTO, TYP "
    "FROM PROD_POBIERZ_WAGI_BY_TYP_01(:ID_PRODUCENT, :ID_TYP)");

// Field names in the order of the enum below, so that cols[cCity] holds the index of MIASTO in the
// result. A new column needs its name here and its enumerator at the same position.
const char *const RootColumns[] = {"ID",          "NAZWA",         "ID_ADRES", "ID_MIASTO",
                                   "MIASTO",      "ID_TYP_KLIENT", "TYP_KLIENT", "INDEX_IKONY",
                                   "DANE_ISTNIEJA", "ID_AUTOR",    "NR_SUBIEKT"};
// The enumerators index into RootColumns and so into the list ResolveColumns returns. For example,
// cHasData is 8, so cols[8] is the field index of DANE_ISTNIEJA.
enum { cId, cName, cAddress, cCityId, cCity, cCustTypeId, cCustType, cIcon, cHasData, cAuthor, cOrder };

// Looks up each name once after Open, so the row loop can read fields by index instead of by name
// on every row. The result has count entries, in the order of names.
QList<int> ResolveColumns(TFbQuery &q, const char *const *names, int count)
{
    QList<int> cols;
    cols.reserve(count);
    for (int i = 0; i < count; ++i)
        cols.append(q.FieldIndex(names[i]));
    return cols;
}

} // namespace

// ---------------------------------------------------------------------
// Helpers

void TCustomerTreeModel::PumpEvents()
{
    // Runs the event loop only when at least PumpIntervalMs (40 ms) have passed since the last
    // run. If rows arrive every millisecond, about one row in forty pumps. The clock restarts
    // after processEvents, so a slow repaint does not trigger another pump at once.
    if (FPumpClock.elapsed() < PumpIntervalMs)
        return;
    QCoreApplication::processEvents();
    FPumpClock.restart();
}

// Gives the 0/1 value bound to WG_KONFIG. A userType of 3 always gives 1. Without settings the
// result is 0. Otherwise the producers or customers flag is used, depending on the tree's kind.
int TCustomerTreeModel::WgKonfig(int userType) const
{
    if (userType == 3)
        return 1;
    if (!FSettings)
        return 0;
    const bool byConfig = IsProducerTree() ? FSettings->LOAD_PROD_LIKE_CONF : FSettings->LOAD_CUST_LIKE_CONF;
    return byConfig ? 1 : 0;
}

// Keeps one copy of each repeated text during a load (city, customer type, order number). The
// first occurrence is stored, and later equal texts return the stored QString, so rows share its
// implicitly shared data. Empty text gives a null QString and is not stored.
QString TCustomerTreeModel::Shared(const QString &text)
{
    if (text.isEmpty())
        return QString();
    auto it = FStrings.constFind(text);
    if (it != FStrings.constEnd())
        return *it;
    FStrings.insert(text, text);
    return text;
}

// Inserts the row between beginInsertRows and endInsertRows, so attached views see exactly one new
// last row. Parent and Row are set before endInsertRows makes the row visible.
void TCustomerTreeModel::AppendChild(TCustomerTreeNode *parent, std::unique_ptr<TCustomerTreeNode> child)
{
    const int row = int(parent->Children.size());
    beginInsertRows(IndexOf(parent), row, row);
    child->Parent = parent;
    child->Row = row;
    parent->Children.push_back(std::move(child));
    endInsertRows();
}

// Builds a root row from the current query row, using the indexes from ResolveColumns. PartyType
// comes from the manager, not the query. HasChildren is true when DANE_ISTNIEJA is above zero.
// Node points back to the heap-allocated row, which later moves only through its unique_ptr.
std::unique_ptr<TCustomerTreeNode> TCustomerTreeModel::PartyNode(TFbQuery &q, const QList<int> &cols)
{
    auto node = std::make_unique<TCustomerTreeNode>();
    auto p = std::make_unique<TCustomerTree>();
    p->Id = q.Field(cols[cId]).AsInt();
    p->Name = q.Field(cols[cName]).AsString();
    p->PartyType = FManager.PartyType();
    p->MainAddressId = q.Field(cols[cAddress]).AsInt();
    p->CityId = q.Field(cols[cCityId]).AsInt();
    p->CityName = Shared(q.Field(cols[cCity]).AsString());
    p->CustTypeId = q.Field(cols[cCustTypeId]).AsInt();
    p->CustTypeName = Shared(q.Field(cols[cCustType]).AsString());
    p->IconIndex = q.Field(cols[cIcon]).AsInt();
    p->HasChildren = q.Field(cols[cHasData]).AsInt() > 0;
    p->AuthorId = q.Field(cols[cAuthor]).AsInt();
    p->OrderNumber = Shared(q.Field(cols[cOrder]).AsString());
    p->Node = node.get();
    node->Party = std::move(p);
    return node;
}

// ---------------------------------------------------------------------
// The whole tree

bool TCustomerTreeModel::RefreshTree(qint32 userId, int userType)
{
    // Refuses while a tree load or a child read is running, including one re-entered from events
    // pumped during that read.
    if (FLoading)
        return false;
    TreeLoaded = true;
    qint32 remembered = 0;
    // Remembers the selected party id, so the party can be selected again by id after the reset
    // below has replaced every row.
    const QModelIndexList selected = FSelection->selectedRows(0);
    if (!selected.isEmpty())
        if (const TCustomerTree *p = PartyAt(selected.first()))
            remembered = p->Id;

    // The rows are read beside the tree shown now and take its place at the
    // end, so that the view never sees a half-built tree while the event
    // loop runs during the read.
    FLoading = true;
    // Interning starts empty for this load and is cleared again after it, so the table holds no
    // texts between loads.
    FStrings.clear();
    // A local node serves as the temporary root. Its rows already point their Parent at FRoot,
    // because FRoot owns them after the swap.
    TCustomerTreeNode fresh;
    TFbTransaction &tr = FManager.Module().TransRefreshCustTree();
    const bool ok = FbRunVoid(tr, [&] {
        TFbQuery q(tr, SqlRoots);
        q.ParamByName("TYP").SetInt(FManager.PartyType());
        q.ParamByName("WG_KONFIG").SetInt(WgKonfig(userType));
        q.ParamByName("ID_UZYTKOWNIK").SetInt(userId);
        q.Open();
        // Resolved after Open, because the result's field indexes are known only once the query is
        // open.
        const QList<int> cols = ResolveColumns(q, RootColumns, int(std::size(RootColumns)));
        while (q.Next()) {
            // Lets the window repaint during a long load. The FLoading flag set above keeps events
            // handled here from starting another tree load or child read.
            PumpEvents();
            auto node = PartyNode(q, cols);
            node->Parent = &FRoot;
            node->Row = int(fresh.Children.size());
            fresh.Children.push_back(std::move(node));
        }
        q.Close();
    });
    FStrings.clear();

    // The swap runs inside a model reset, so views drop every old index before they see the new
    // rows. The old rows end up in fresh and are destroyed when the function returns, after
    // endResetModel.
    beginResetModel();
    FRoot.Children.swap(fresh.Children);
    endResetModel();
    // FLoading is cleared only after the reset, so a view that asks for more rows during the reset
    // starts no read.
    FLoading = false;

    // An id of 0 means no party row was selected before the load.
    if (remembered > 0)
        SelectNodeById(remembered, false);
    return ok;
}

// ---------------------------------------------------------------------
// Children on first expansion

bool TCustomerTreeModel::ReadCustomerScales(TCustomerTreeNode *party, TNodeList &out)
{
    // Reads into out, not into the tree; LoadChildren inserts the rows. The return value is
    // FbRunVoid's, which is false when the run did not complete.
    TFbTransaction &tr = FManager.Module().TransRefreshCustTree();
    const TCustomerTree &p = *party->Party;
    return FbRunVoid(tr, [&] {
        TFbQuery q(tr, SqlCustomerScales);
        q.ParamByName("ID_KLIENT").SetInt(p.Id);
        q.Open();
        while (q.Next()) {
            auto node = std::make_unique<TCustomerTreeNode>();
            auto s = std::make_unique<TScaleTree>();
            s->ScaleId = q.FieldByName("ID").AsInt();
            s->TypeId = q.FieldByName("ID_TYP").AsInt();
            s->AddressId = q.FieldByName("ID_ADRES").AsInt();
            s->ProducerId = q.FieldByName("ID_PRODUCENT").AsInt();
            s->CityId = q.FieldByName("ID_MIASTO").AsInt();
            s->CityName = q.FieldByName("MIASTO").AsString();
            s->TypeName = q.FieldByName("TYP").AsString();
            s->ProducerName = q.FieldByName("PRODUCENT").AsString();
            s->KindId = q.FieldByName("ID_RODZAJ").AsInt();
            s->KindName = q.FieldByName("RODZAJ").AsString();
            s->OrderNumber = q.FieldByName("NR_SUBIEKT").AsString();
            s->CustomerId = p.Id;
            s->CustomerName = p.Name;
            s->Node = node.get();
            node->Scale = std::move(s);
            out.push_back(std::move(node));
        }
        q.Close();
    });
}

// Field indexes are looked up once per query. Events are pumped for each row, while the caller's
// FLoading flag blocks re-entrant reads.
bool TCustomerTreeModel::ReadProducerTypes(TCustomerTreeNode *party, TNodeList &out)
{
    TFbTransaction &tr = FManager.Module().TransRefreshCustTree();
    return FbRunVoid(tr, [&] {
        TFbQuery q(tr, SqlProducerTypes);
        q.ParamByName("ID_PRODUCENT").SetInt(party->Party->Id);
        q.Open();
        const int id = q.FieldIndex("ID");
        const int name = q.FieldIndex("NAZWA");
        const int hasData = q.FieldIndex("DANE_ISTNIEJA");
        while (q.Next()) {
            PumpEvents();
            auto node = std::make_unique<TCustomerTreeNode>();
            auto t = std::make_unique<TScaleTypeTree>();
            t->TypeId = q.Field(id).AsInt();
            t->Name = q.Field(name).AsString();
            t->HasScales = TScaleTypeTree::HasScalesFromCount(q.Field(hasData).AsInt());
            t->Node = node.get();
            node->ScaleType = std::move(t);
            out.push_back(std::move(node));
        }
        q.Close();
    });
}

// A type row without a producer party as its parent reads nothing and reports failure, so the row
// stays unread.
bool TCustomerTreeModel::ReadTypeScales(TCustomerTreeNode *type, TNodeList &out)
{
    const TCustomerTree *producer = type->Parent ? type->Parent->Party.get() : nullptr;
    if (!producer)
        return false;
    TFbTransaction &tr = FManager.Module().TransRefreshCustTree();
    const TScaleTypeTree &t = *type->ScaleType;
    return FbRunVoid(tr, [&] {
        TFbQuery q(tr, SqlTypeScales);
        q.ParamByName("ID_PRODUCENT").SetInt(producer->Id);
        q.ParamByName("ID_TYP").SetInt(t.TypeId);
        q.Open();
        while (q.Next()) {
            auto node = std::make_unique<TCustomerTreeNode>();
            auto s = std::make_unique<TScaleTree>();
            s->ScaleId = q.FieldByName("ID").AsInt();
            s->AddressId = q.FieldByName("ID_ADRES").AsInt();
            s->KindId = q.FieldByName("ID_RODZAJ").AsInt();
            s->KindName = q.FieldByName("RODZAJ").AsString();
            s->CustomerId = q.FieldByName("ID_KLIENT").AsInt();
            s->CustomerName = q.FieldByName("KLIENT").AsString();
            s->CityId = q.FieldByName("ID_MIASTO").AsInt();
            s->CityName = q.FieldByName("MIASTO").AsString();
            s->TypeId = t.TypeId;
            s->TypeName = t.Name;
            s->ProducerId = producer->Id;
            s->ProducerName = producer->Name;
            s->Node = node.get();
            node->Scale = std::move(s);
            out.push_back(std::move(node));
        }
        q.Close();
    });
}

// Returns true without reading when the row's children are not pending, whether they were already
// read or there are none.
bool TCustomerTreeModel::LoadChildren(const QModelIndex &index)
{
    TCustomerTreeNode *node = NodeOf(index);
    if (!node || FLoading)
        return false;
    if (!node->PendingChildren())
        return true;

    // FLoading covers only the read, so a fetchMore from inside pumped events cannot read the same
    // row a second time.
    FLoading = true;
    TNodeList rows;
    bool ok = false;
    if (node->Party)
        ok = IsProducerTree() ? ReadProducerTypes(node, rows) : ReadCustomerScales(node, rows);
    else if (node->ScaleType)
        ok = ReadTypeScales(node, rows);
    FLoading = false;
    // A failed read adds nothing, so that the next expansion reads again.
    if (!ok)
        return false;

    // New rows are appended after any existing children. For example, 2 existing rows and 3 read
    // rows give the insert range 2..4.
    if (!rows.empty()) {
        const int first = int(node->Children.size());
        beginInsertRows(IndexOf(node), first, first + int(rows.size()) - 1);
        for (auto &row : rows) {
            row->Parent = node;
            row->Row = int(node->Children.size());
            node->Children.push_back(std::move(row));
        }
        endInsertRows();
    }
    // The row is marked as read even when the server returned no rows, so a later expansion does
    // not query again.
    if (node->Party)
        node->Party->ChildrenLoaded = true;
    else
        node->ScaleType->ChildrenLoaded = true;
    // Announces the row itself as changed, because whether it can still be expanded may now be
    // different.
    const QModelIndex i = IndexOf(node);
    Q_EMIT dataChanged(i, i);
    return true;
}

// ---------------------------------------------------------------------
// Single rows

void TCustomerTreeModel::AddCustomerNode(qint32 id)
{
    // An id that is already in the tree refreshes that row instead of adding a second one.
    if (id < 0)
        return;
    if (FindCustomerNode(id).isValid()) {
        RefreshCustomerNode(id);
        return;
    }
    TFbTransaction &tr = FManager.Module().TransCustManager();
    auto node = std::make_unique<TCustomerTreeNode>();
    auto p = std::make_unique<TCustomerTree>();
    const bool found = FbRun(tr, false, [&] {
        TFbQuery q(tr, QStringLiteral("SELECT * FROM KL_PROD_POBIERZ_BY_ID_01(:ID)"));
        q.ParamByName("ID").SetInt(id);
        q.Open();
        // A party of the other type, such as a producer in the customer tree, is not added.
        if (!q.Next() || q.FieldByName("ID_TYP").AsInt() != FManager.PartyType())
            return false;
        p->Id = id;
        p->PartyType = FManager.PartyType();
        p->CustTypeName = q.FieldByName("TYP_KLIENT").AsString();
        p->IconIndex = q.FieldByName("INDEX_IKONY").AsInt();
        p->CustTypeId = q.FieldByName("ID_TYP_KLIENT").AsInt();
        p->MainAddressId = q.FieldByName("ID_ADRES").AsInt();
        p->CityName = q.FieldByName("MIASTO").AsString();
        p->CityId = q.FieldByName("ID_MIASTO").AsInt();
        p->Name = q.FieldByName("NAZWA").AsString();
        p->AuthorId = q.FieldByName("ID_AUTOR").AsInt();
        p->OrderNumber = q.FieldByName("NR_SUBIEKT").AsString();
        return true;
    });
    if (!found)
        return;
    p->Node = node.get();
    node->Party = std::move(p);
    // Appended as the last root row, whatever the current sort order. HasChildren and
    // ChildrenLoaded keep their false defaults.
    AppendChild(&FRoot, std::move(node));
}

// Rereads the shown fields of a party row. Id, PartyType, AuthorId, HasChildren and ChildrenLoaded
// keep their values.
void TCustomerTreeModel::RefreshCustomerNode(qint32 id)
{
    const QModelIndex found = FindCustomerNode(id);
    TCustomerTreeNode *node = NodeOf(found);
    if (!node)
        return;
    TCustomerTree &p = *node->Party;
    TFbTransaction &tr = FManager.Module().TransCustManager();
    const bool ok = FbRun(tr, false, [&] {
        TFbQuery q(tr, QStringLiteral("SELECT * FROM KL_PROD_POBIERZ_BY_ID_01(:ID)"));
        q.ParamByName("ID").SetInt(id);
        q.Open();
        if (!q.Next())
            return false;
        p.CityId = q.FieldByName("ID_MIASTO").AsInt();
        p.CityName = q.FieldByName("MIASTO").AsString();
        p.CustTypeId = q.FieldByName("ID_TYP_KLIENT").AsInt();
        p.CustTypeName = q.FieldByName("TYP_KLIENT").AsString();
        p.OrderNumber = q.FieldByName("NR_SUBIEKT").AsString();
        p.MainAddressId = q.FieldByName("ID_ADRES").AsInt();
        p.IconIndex = q.FieldByName("INDEX_IKONY").AsInt();
        p.Name = q.FieldByName("NAZWA").AsString();
        return true;
    });
    if (!ok)
        return;
    // Copies the new name into every scale row below the party, at any depth. For producers these
    // are the scales under the type rows. Those rows are then announced in one range per parent.
    std::vector<TCustomerTreeNode *> scales;
    CollectScales(node, scales);
    for (TCustomerTreeNode *s : scales) {
        if (IsProducerTree())
            s->Scale->ProducerName = p.Name;
        else
            s->Scale->CustomerName = p.Name;
    }
    RowsChanged(&FRoot, node->Row, node->Row);
    AnnounceChanged(scales);
}

// Reads the scale by id. The result counts only when ID_WYJ is positive.
void TCustomerTreeModel::AddScaleNode(qint32 scaleId)
{
    if (scaleId < 0)
        return;
    TFbTransaction &tr = FManager.Module().TransCustManager();
    auto s = std::make_unique<TScaleTree>();
    const bool exists = FbRun(tr, false, [&] {
        TFbQuery q(tr, QStringLiteral("SELECT * FROM WAGA_POBIERZ_BY_ID_01(:ID)"));
        q.ParamByName("ID").SetInt(scaleId);
        q.Open();
        if (!q.Next() || q.FieldByName("ID_WYJ").AsInt() <= 0)
            return false;
        s->ScaleId = q.FieldByName("ID_WYJ").AsInt();
        s->KindName = q.FieldByName("RODZAJ").AsString();
        s->KindId = q.FieldByName("ID_RODZAJ").AsInt();
        s->TypeName = q.FieldByName("TYP").AsString();
        s->CustomerId = q.FieldByName("ID_KLIENT").AsInt();
        s->CustomerName = q.FieldByName("KLIENT").AsString();
        s->ProducerName = q.FieldByName("PRODUCENT").AsString();
        s->ProducerId = q.FieldByName("ID_PRODUCENT").AsInt();
        s->TypeId = q.FieldByName("ID_TYP").AsInt();
        s->CityId = q.FieldByName("ID_MIASTO").AsInt();
        s->CityName = q.FieldByName("MIASTO").AsString();
        s->AddressId = q.FieldByName("ID_ADRES").AsInt();
        // The order number is taken only for the customer tree.
        if (!IsProducerTree())
            s->OrderNumber = q.FieldByName("NR_SUBIEKT").AsString();
        return true;
    });
    if (!exists)
        return;
    // In the producer tree the parent is the scale type row; in the customer tree it is the
    // customer row.
    TCustomerTreeNode *parent =
        NodeOf(IsProducerTree() ? FindScaleTypeNode(s->TypeId) : FindCustomerNode(s->CustomerId));
    if (!parent)
        return;
    // A reference, so that setting hasChildren below writes into the parent's entry.
    bool &hasChildren = parent->Party ? parent->Party->HasChildren : parent->ScaleType->HasScales;
    const bool loaded = parent->Party ? parent->Party->ChildrenLoaded : parent->ScaleType->ChildrenLoaded;
    // Three cases. If the parent had no children, it only becomes expandable, and its first
    // expansion reads this scale. If its children were read, the row is appended. If they exist
    // but were not read, nothing changes, because the expansion will read this scale with the
    // others.
    if (!hasChildren) {
        // Its scales will be read when it is expanded.
        hasChildren = true;
        RowsChanged(parent->Parent, parent->Row, parent->Row);
    } else if (loaded) {
        auto node = std::make_unique<TCustomerTreeNode>();
        s->Node = node.get();
        node->Scale = std::move(s);
        AppendChild(parent, std::move(node));
    }
}

// Works only in the producer tree, with the same three cases as AddScaleNode. The producer is a
// root row, so its change is announced under FRoot.
void TCustomerTreeModel::AddScaleTypeNode(qint32 typeId)
{
    if (!IsProducerTree() || typeId < 0)
        return;
    TFbTransaction &tr = FManager.Module().TransCustManager();
    auto t = std::make_unique<TScaleTypeTree>();
    qint32 producerId = 0;
    const bool exists = FbRun(tr, false, [&] {
        TFbQuery q(tr, QStringLiteral("SELECT NAZWA, ID_PRODUCENT, ID_WYJ FROM WAGA_TYP_POBIERZ_BY_ID(:ID)"));
        q.ParamByName("ID").SetInt(typeId);
        q.Open();
        if (!q.Next() || q.FieldByName("ID_WYJ").AsInt() <= 0)
            return false;
        t->TypeId = q.FieldByName("ID_WYJ").AsInt();
        t->Name = q.FieldByName("NAZWA").AsString();
        producerId = q.FieldByName("ID_PRODUCENT").AsInt();
        return true;
    });
    if (!exists)
        return;
    TCustomerTreeNode *parent = NodeOf(FindCustomerNode(producerId));
    if (!parent)
        return;
    if (!parent->Party->HasChildren) {
        parent->Party->HasChildren = true;
        RowsChanged(&FRoot, parent->Row, parent->Row);
    } else if (parent->Party->ChildrenLoaded) {
        auto node = std::make_unique<TCustomerTreeNode>();
        t->Node = node.get();
        node->ScaleType = std::move(t);
        AppendChild(parent, std::move(node));
    }
}
