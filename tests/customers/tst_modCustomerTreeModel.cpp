// The customer and producer tree model on row fixtures, without a
// database: structure and texts, children read on first expansion through
// a fake child loader (placeholders, failed reads asked again), rows added
// and changed after edits elsewhere, deletes, sorting, incremental search,
// selection, and the model contract under QAbstractItemModelTester.

#include "modCustomerTree.h"
#include "zorConstants.h"
#include "zorResources.h"
#include "zorTestEnv.h"

#include <QAbstractItemModelTester>
#include <QItemSelectionModel>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <functional>

namespace {

using TOperation = std::function<void(TCustomerTreeModel &)>;

// Dictionary rows of the fixtures. City names sort differently in Polish
// order (Kraków, Łódź, Mielec) and in code point order (Ł last).
constexpr qint32 Krakow = 1, Lodz = 2, Mielec = 3, Kielce = 5;
// Customer type ids. Party maps Trade to TradeIcon and the Handel text, and maps any other id to
// StandardIcon and the Standardowy text.
constexpr qint32 Standard = 1, Trade = 2;
constexpr int StandardIcon = 3, TradeIcon = 12;
// Scale kinds. Scale derives a scale's type and producer from its kind: KindShop gives type AX-1
// of Axis, and every other kind gives type WPT of Radwaga.
constexpr qint32 KindPlatform = 21, KindPallet = 22, KindShop = 23;
// Scale type ids. In the sample no scale has TypePs, so the PS row is the one type row that is not
// expandable.
constexpr qint32 TypeWpt = 8, TypePs = 7, TypeAx = 9;
// Producer ids. They double as the Id of the producer parties and never collide with the customer
// ids 10 to 50.
constexpr qint32 Axis = 1, Radwaga = 2, Dini = 3;

// Maps the dictionary city ids above to their names, so fixture rows carry both the id and the
// text that renames later match on.
QString CityName(qint32 id)
{
    switch (id) {
    case Krakow: return QStringLiteral("Kraków");
    case Lodz: return QStringLiteral("Łódź");
    case Mielec: return QStringLiteral("Mielec");
    case Kielce: return QStringLiteral("Kielce");
    default: return QString();
    }
}

// Builds one party row. MainAddressId is id * 10 + 1, so party 30 has head office address 301,
// which the head office rename rows below rely on. HasChildren is left for Roots to set.
TCustomerTree Party(qint32 type, qint32 id, const QString &name, qint32 city, qint32 custType = Standard,
                    const QString &orders = QString())
{
    // Every field that a column, role or rename can reach is filled, so an update that forgets a
    // field shows up in a comparison.
    TCustomerTree p;
    p.Id = id;
    p.PartyType = type;
    p.Name = name;
    p.CityId = city;
    p.CityName = CityName(city);
    p.CustTypeId = custType;
    p.CustTypeName = custType == Trade ? QStringLiteral("Handel") : QStringLiteral("Standardowy");
    p.IconIndex = custType == Trade ? TradeIcon : StandardIcon;
    // Worked example: Party(customer, 30, ...) gets MainAddressId 301.
    p.MainAddressId = id * 10 + 1;
    p.AuthorId = 4;
    p.OrderNumber = orders;
    return p;
}

// A scale type row with only its id and name set. HasScales is filled by TServer::Load when the
// type is read.
TScaleTypeTree ScaleType(qint32 id, const QString &name)
{
    TScaleTypeTree t;
    t.TypeId = id;
    t.Name = name;
    return t;
}

// The "server" behind a fake child loader: the parties, scale types and
// scales as the procedures would return them, in the server's order.
struct TServer {
    // Customer parties in the server's order. The tree must show its roots in this order until it
    // is sorted.
    QList<TCustomerTree> Customers;
    QList<TCustomerTree> Producers;
    // Each type belongs to exactly one producer here. Load lists a producer's types by matching
    // the first member of the pair.
    QList<std::pair<qint32, TScaleTypeTree>> Types; // producer id, type
    QList<TScaleTree> Scales;
    // The next reads fail (after reading one row, which must not show).
    bool Fail = false;
    // Counts every Load call, including the ones that fail or record a problem. The tests compare
    // it with a baseline to prove that rows are read exactly once.
    int Reads = 0;
    // Collects misuse of the loader, such as a type row passed without its parent producer or a
    // scale row asked for children. The expansion test expects it to stay empty.
    QStringList Problems;

    // The fixture data. The order of the lists and the case-only name clash of parties 10 and 40
    // are what the sorting and search rows expect.
    static TServer Sample()
    {
        TServer s;
        // Both party kinds live in one list of TCustomerTree rows and differ only by PartyType.
        const qint32 customer = zorPartyType::Customer, producer = zorPartyType::Producer;
        // Out of id order; two names equal but for letter case; cities and
        // types shared by rows whose ids come in reverse order.
        s.Customers = {Party(customer, 40, QStringLiteral("apteka nowa"), Lodz, Trade),
                       Party(customer, 30, QStringLiteral("Cukrownia"), Krakow, Standard, QStringLiteral("ZL/1, ZL/2")),
                       Party(customer, 50, QStringLiteral("Łuszczarnia"), Mielec),
                       Party(customer, 20, QStringLiteral("Browar"), Lodz),
                       Party(customer, 10, QStringLiteral("Apteka Nowa"), Krakow, Trade, QStringLiteral("ZK/7"))};
        // Producers must be filled before Scales below, because Scale looks up both party names
        // through FindParty and dereferences the result.
        s.Producers = {Party(producer, Radwaga, QStringLiteral("Radwaga"), Krakow),
                       Party(producer, Dini, QStringLiteral("Dini"), Mielec),
                       Party(producer, Axis, QStringLiteral("Axis"), Lodz)};
        // Radwaga has WPT and PS and Axis has AX-1, while Dini has no types, so the expandable
        // producer roots are p2 and p1 only.
        s.Types = {{Radwaga, ScaleType(TypeWpt, QStringLiteral("WPT"))},
                   {Radwaga, ScaleType(TypePs, QStringLiteral("PS"))},
                   {Axis, ScaleType(TypeAx, QStringLiteral("AX-1"))}};
        // Customer 30: 103, 101, 102; type WPT: 103, 104, 101.
        s.Scales = {s.Scale(103, 30, KindPlatform, 502, Krakow, QStringLiteral("ZL/2")),
                    s.Scale(104, 20, KindPallet, 601, Lodz),
                    s.Scale(101, 30, KindPlatform, 501, Lodz, QStringLiteral("ZL/1")),
                    s.Scale(102, 30, KindShop, 501, Lodz)};
        // Resulting children: customer 30 has s103, s101 and s102, and customer 20 has s104. WPT
        // of Radwaga has s103, s104 and s101, and AX-1 of Axis has s102.
        return s;
    }

    // Searches customers first, then producers, and returns a pointer into the list itself or
    // nullptr. Every id handed to Scale must therefore exist in one of the two lists.
    const TCustomerTree *FindParty(qint32 id) const
    {
        // Party ids are unique across both lists in the sample, so the first hit is the only one.
        for (const QList<TCustomerTree> *list : {&Customers, &Producers})
            for (const TCustomerTree &p : *list)
                if (p.Id == id)
                    return &p;
        return nullptr;
    }

    // A scale of the customer; the kind gives its type and producer.
    TScaleTree Scale(qint32 id, qint32 customerId, qint32 kind, qint32 address, qint32 city,
                     const QString &order = QString()) const
    {
        // Every text a column shows is derived here, so a scale row's kind, type and producer
        // always agree with one another.
        TScaleTree s;
        s.ScaleId = id;
        s.KindId = kind;
        s.KindName = kind == KindPlatform ? QStringLiteral("Pomostowa")
                     : kind == KindPallet ? QStringLiteral("Paletowa")
                                          : QStringLiteral("Sklepowa");
        // Worked example: KindShop for scale 102 gives TypeAx and producer Axis, which puts s102
        // under p1/t9 in the producers tree.
        s.TypeId = kind == KindShop ? TypeAx : TypeWpt;
        s.TypeName = kind == KindShop ? QStringLiteral("AX-1") : QStringLiteral("WPT");
        s.ProducerId = kind == KindShop ? Axis : Radwaga;
        // Both names come from the party lists, so a party rename must be mirrored into these
        // copies, which addAndUpdateParty checks.
        s.ProducerName = FindParty(s.ProducerId)->Name;
        s.CustomerId = customerId;
        s.CustomerName = FindParty(customerId)->Name;
        s.AddressId = address;
        s.CityId = city;
        s.CityName = CityName(city);
        s.OrderNumber = order;
        return s;
    }

    // Matches on the type id alone, whatever the producer. This is enough here because each type
    // id belongs to one producer.
    bool HasScalesOfType(qint32 typeId) const
    {
        // A type row is expandable exactly when at least one scale carries its type id.
        return std::any_of(Scales.begin(), Scales.end(), [&](const TScaleTree &s) { return s.TypeId == typeId; });
    }

    // The root rows as the tree load reads them (DANE_ISTNIEJA from what exists).
    TCustomerTreeRows Roots(bool producers) const
    {
        // The top-level rows as a tree load would deliver them. Only HasChildren is computed, and
        // nothing below the roots is included.
        TCustomerTreeRows rows;
        // Iterates by value so that setting HasChildren changes only the copy, not the server's
        // lists.
        for (TCustomerTree p : producers ? Producers : Customers) {
            if (producers)
                p.HasChildren = std::any_of(Types.begin(), Types.end(), [&](const auto &t) { return t.first == p.Id; });
            else
                p.HasChildren = std::any_of(Scales.begin(), Scales.end(),
                                            [&](const TScaleTree &s) { return s.CustomerId == p.Id; });
            // For a producer, HasChildren means it owns a type; for a customer it means it owns a
            // scale. This yields p30 and p20 in the customers tree and p2 and p1 in the producers
            // tree.
            rows.push_back(TCustomerTreeNode::MakeParty(p));
        }
        // Rows come back in the server's order, which rootRowsBeforeAnyExpansion checks.
        return rows;
    }

    // The child loader: the scales of a customer, the types of a producer,
    // the scales of a producer's type (the type row's parent names the producer).
    bool Load(const TCustomerTreeNode &node, TCustomerTreeRows &rows, bool producers)
    {
        // Counted before any branch, so a failed or rejected call still counts as one read.
        ++Reads;
        // A party in the customers tree lists its scales, with their order numbers kept.
        if (node.Party && !producers) {
            for (const TScaleTree &s : Scales)
                if (s.CustomerId == node.Party->Id)
                    rows.push_back(TCustomerTreeNode::MakeScale(s));
        } else if (node.Party) {
            // Types of other producers are skipped. Worked example: for party 2 this yields t8 and
            // then t7, in list order.
            for (const auto &[producerId, type] : Types) {
                if (producerId != node.Party->Id)
                    continue;
                // Copied so the stored fixture type keeps its own HasScales unchanged.
                TScaleTypeTree t = type;
                t.HasScales = HasScalesOfType(t.TypeId);
                rows.push_back(TCustomerTreeNode::MakeScaleType(t));
            }
        } else if (node.ScaleType) {
            // Reading a type's scales needs the producer from the node's Parent link. A missing
            // link is recorded as a problem rather than guessed.
            if (!node.Parent || !node.Parent->Party) {
                Problems.append(QStringLiteral("type %1 read without its producer").arg(node.ScaleType->TypeId));
                return false;
            }
            // Copies each scale because its order number is cleared below. Matching both the type
            // and the parent producer keeps another producer's scales of the same type out.
            for (TScaleTree s : Scales) {
                if (s.TypeId == node.ScaleType->TypeId && s.ProducerId == node.Parent->Party->Id) {
                    // The producers tree shows no order numbers, and addScale expects the model's
                    // own rows there to have none either.
                    s.OrderNumber.clear();
                    rows.push_back(TCustomerTreeNode::MakeScale(s));
                }
            }
        } else {
            // Only party and type rows can have children, so reaching this branch means the model
            // asked a scale row.
            Problems.append(QStringLiteral("a scale row asked for children"));
            return false;
        }
        // Returns false after appending when Fail is set. The rows already pushed are what the
        // model must discard.
        return !Fail;
    }
};

// Decorations by image index.
class TFakeImages : public TTreeImages {
public:
    // Returns a string per index, so a decoration can be compared by value with the index the row
    // reports.
    QVariant Image(int index) const override { return QStringLiteral("image %1").arg(index); }
    // Large enough for the icon index 20 that the customer type rename sets.
    int Count() const override { return 40; }
};

// A model filled from the sample server with its root rows.
struct TTree {
    // Declared before Model, so the server exists before the constructor installs a loader that
    // reaches into it.
    TServer Server = TServer::Sample();
    TCustomerTreeModel Model;

    // The loader lambda captures this, so it always reads the Server of the TTree it was built in.
    // Each test therefore uses a TTree where it was constructed.
    explicit TTree(bool producers) : Model(producers)
    {
        Model.SetChildLoader([this](const TCustomerTreeNode &node, TCustomerTreeRows &rows) {
            // Asks the model which tree it is, instead of keeping the constructor's flag, so the
            // loader always follows the model.
            return Server.Load(node, rows, Model.IsProducerTree());
        });
        // Loads the roots only, with no read. rootRowsBeforeAnyExpansion checks that Reads is
        // still 0 afterwards.
        Model.ReplaceRoots(Server.Roots(producers));
    }

    // "p30" party 30, "t8" scale type 8, "s101" scale 101.
    QModelIndex At(const QString &key) const
    {
        // The key is one letter followed by a decimal id. Worked example: "t8" gives id 8 and a
        // lookup of scale type 8.
        const qint32 id = key.mid(1).toInt();
        switch (key.at(0).toLatin1()) {
        // Parties of both trees are found by id through FindCustomerNode. An unknown letter gives
        // an invalid index.
        case 'p': return Model.FindCustomerNode(id);
        case 't': return Model.FindScaleTypeNode(id);
        case 's': return Model.FindScaleNode(id);
        default: return QModelIndex();
        }
    }

    // The inverse of At, built from the row's kind and id roles. Comparing keys therefore checks
    // that a row still answers for its own entry.
    QString Key(const QModelIndex &index) const
    {
        // A kind outside the three row kinds shows up as a "?" key and fails the comparison that
        // reads it.
        const int kind = Model.data(index, TCustomerTreeModel::ItemKindRole).toInt();
        const QString letter = kind == TCustomerTreeModel::RowParty       ? QStringLiteral("p")
                               : kind == TCustomerTreeModel::RowScale     ? QStringLiteral("s")
                               : kind == TCustomerTreeModel::RowScaleType ? QStringLiteral("t")
                                                                          : QStringLiteral("?");
        return letter + QString::number(Model.data(index, TCustomerTreeModel::IdRole).toInt());
    }

    // The keys of the rows below a row ("" for the top level).
    QStringList Children(const QString &parent = QString()) const
    {
        // An empty key stands for the invisible root, giving the top-level rows.
        const QModelIndex p = parent.isEmpty() ? QModelIndex() : At(parent);
        QStringList out;
        // Uses rowCount only and never fetches, so rows that have not been read do not appear.
        for (int r = 0; r < Model.rowCount(p); ++r)
            out.append(Key(Model.index(r, 0, p)));
        return out;
    }

    // Every row shown, as paths ("p30/s101"), in tree order.
    QStringList Walk(const QModelIndex &parent = QModelIndex(), const QString &prefix = QString()) const
    {
        // Paths join the keys of the ancestors with '/'. Worked example: scale 104 under type 8
        // under party 2 becomes "p2/t8/s104".
        QStringList out;
        for (int r = 0; r < Model.rowCount(parent); ++r) {
            const QModelIndex i = Model.index(r, 0, parent);
            const QString path = prefix + Key(i);
            out.append(path);
            // Depth first, each row followed by its subtree, which is the order the expected lists
            // are written in.
            out.append(Walk(i, path + QLatin1Char('/')));
        }
        return out;
    }

    QString Text(const QString &key, int column) const
    {
        // siblingAtColumn on an invalid index stays invalid, so an unknown key reads as an empty
        // text.
        return Model.data(At(key).siblingAtColumn(column)).toString();
    }

    // Reads the children of every row that has some on the server.
    void ExpandAll(const QModelIndex &parent = QModelIndex())
    {
        // rowCount is read on every pass, so the children loaded by LoadChildren on one row are
        // reached by the recursion that follows.
        for (int r = 0; r < Model.rowCount(parent); ++r) {
            const QModelIndex i = Model.index(r, 0, parent);
            // Each call reads one level only. The recursion into the new children is what reads
            // the next level.
            Model.LoadChildren(i);
            ExpandAll(i);
        }
    }
};

// Whether one of the dataChanged signals covers the cell.
bool Announced(const QSignalSpy &spy, const QModelIndex &cell)
{
    // Each dataChanged emission carries its top-left and bottom-right indexes. The cell counts as
    // announced when it has the same parent and lies inside that rectangle.
    for (const QList<QVariant> &signal : spy) {
        // value<QModelIndex> works because QModelIndex is a registered metatype, as QSignalSpy
        // needs.
        const QModelIndex top = signal.at(0).value<QModelIndex>(), bottom = signal.at(1).value<QModelIndex>();
        if (top.parent() == cell.parent() && top.row() <= cell.row() && cell.row() <= bottom.row()
            && top.column() <= cell.column() && cell.column() <= bottom.column())
            return true;
    }
    return false;
}

QStringList Keys(const char *text)
{
    // SkipEmptyParts makes an empty text an empty list and ignores doubled spaces.
    return QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

} // namespace

// Lets QTest::addColumn and QFETCH carry an operation as a test data column.
Q_DECLARE_METATYPE(TOperation)

class TestCustomerTreeModel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once before every other slot. All later rows expect a temporary home and Polish as the
    // active language.
    void initTestCase()
    {
        zorTestEnv::UseTemporaryHome();
        // Setting the language must succeed, since the header texts are compared with the strtxt
        // constants.
        QVERIFY(TModuleDispacher::SetActiveLanguage(TModuleDispacher::Polish));
    }

    // ------------------------------------------------------------------
    // Structure and texts

    void rootRowsBeforeAnyExpansion_data()
    {
        // The expected roots and, among them, the ones that report children before any read.
        QTest::addColumn<bool>("producers");
        QTest::addColumn<QStringList>("roots");
        QTest::addColumn<QStringList>("expandable");
        QTest::newRow("customers") << false << Keys("p40 p30 p50 p20 p10") << Keys("p30 p20");
        // Dini (p3) has no types, so only p2 and p1 can be expanded.
        QTest::newRow("producers") << true << Keys("p2 p3 p1") << Keys("p2 p1");
    }
    void rootRowsBeforeAnyExpansion()
    {
        QFETCH(bool, producers);
        QFETCH(QStringList, roots);
        QFETCH(QStringList, expandable);
        TTree t(producers);
        // Roots in the server's order, with no rows below any of them.
        QCOMPARE(t.Walk(), roots); // the server's order, nothing below
        // Building the tree and walking it must not call the loader.
        QCOMPARE(t.Server.Reads, 0);
        for (const QString &key : roots) {
            const QModelIndex i = t.At(key);
            const bool pending = expandable.contains(key);
            // hasChildren answers from HasChildren before any read, and canFetchMore agrees with
            // it for each root.
            QCOMPARE(t.Model.hasChildren(i), pending);
            QCOMPARE(t.Model.canFetchMore(i), pending);
            QCOMPARE(t.Model.rowCount(i), 0);
            // Only column 0 carries children, so the other cells of a row are never expandable.
            QVERIFY(!t.Model.hasChildren(i.siblingAtColumn(1))); // only column 0 has children
            QVERIFY(!t.Model.canFetchMore(i.siblingAtColumn(1)));
        }
        QCOMPARE(t.Model.columnCount(),
                 producers ? TCustomerTreeModel::ProducerColumns : TCustomerTreeModel::CustomerColumns);
        // Indexes past the last row or past the last column are invalid.
        QVERIFY(!t.Model.index(roots.size(), 0).isValid());
        QVERIFY(!t.Model.index(0, t.Model.columnCount()).isValid());
        if (producers) {
            // Header texts come from the language constants, and the producers tree has its own
            // set.
            QCOMPARE(t.Model.headerData(0, Qt::Horizontal).toString(), strtxtFormMainHeader_006);
            QCOMPARE(t.Model.headerData(2, Qt::Horizontal).toString(), strtxtFormMainHeader_008);
        } else {
            QCOMPARE(t.Model.headerData(0, Qt::Horizontal).toString(), strtxtFormMainHeader_001);
            QCOMPARE(t.Model.headerData(4, Qt::Horizontal).toString(), strtxtFormMainHeader_002);
        }
    }

    void cellTexts_data()
    {
        QTest::addColumn<bool>("producers");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        // Customers columns: 0 name or kind, 1 city, 2 customer type, 3 producer, 4 order numbers.
        // A column that does not apply to a row kind is empty.
        QTest::newRow("customer: name") << false << "p30" << 0 << "Cukrownia";
        QTest::newRow("customer: city") << false << "p30" << 1 << "Kraków";
        QTest::newRow("customer: customer type") << false << "p40" << 2 << "Handel";
        QTest::newRow("customer: no producer") << false << "p30" << 3 << "";
        QTest::newRow("customer: order numbers") << false << "p30" << 4 << "ZL/1, ZL/2";
        QTest::newRow("customer's scale: kind") << false << "s101" << 0 << "Pomostowa";
        // A scale shows the city of its own address (501 in Łódź for s101), not the Kraków of its
        // customer.
        QTest::newRow("customer's scale: its own city") << false << "s101" << 1 << "Łódź";
        QTest::newRow("customer's scale: no customer") << false << "s101" << 2 << "";
        QTest::newRow("customer's scale: producer") << false << "s102" << 3 << "Axis";
        QTest::newRow("customer's scale: order number") << false << "s101" << 4 << "ZL/1";
        // Producers columns: 0 name, 1 city, 2 customer. A type row shows only its name.
        QTest::newRow("producer: name") << true << "p2" << 0 << "Radwaga";
        QTest::newRow("producer: city") << true << "p2" << 1 << "Kraków";
        QTest::newRow("producer: no customer type") << true << "p2" << 2 << "";
        QTest::newRow("scale type: name") << true << "t8" << 0 << "WPT";
        QTest::newRow("scale type: nothing else") << true << "t8" << 1 << "";
        QTest::newRow("producer's scale: kind") << true << "s104" << 0 << "Paletowa";
        QTest::newRow("producer's scale: city") << true << "s103" << 1 << "Kraków";
        QTest::newRow("producer's scale: customer") << true << "s104" << 2 << "Browar";
    }
    void cellTexts()
    {
        QFETCH(bool, producers);
        QFETCH(QString, key);
        QFETCH(int, column);
        QFETCH(QString, text);
        TTree t(producers);
        // Reads every level, so that scale and type rows exist before At looks them up.
        t.ExpandAll();
        QVERIFY(t.At(key).isValid());
        QCOMPARE(t.Text(key, column), text);
    }

    void rowRoles_data()
    {
        QTest::addColumn<bool>("producers");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("icon");
        // The icon expected for each row kind: a customer's own IconIndex, 1 for scales, 0 for
        // every producer and 2 for types.
        QTest::newRow("customer of the standard type")
            << false << "p30" << int(TCustomerTreeModel::RowParty) << StandardIcon;
        QTest::newRow("customer of another type") << false << "p40" << int(TCustomerTreeModel::RowParty) << TradeIcon;
        QTest::newRow("customer's scale") << false << "s101" << int(TCustomerTreeModel::RowScale) << 1;
        QTest::newRow("producer: one image for all") << true << "p2" << int(TCustomerTreeModel::RowParty) << 0;
        QTest::newRow("scale type") << true << "t8" << int(TCustomerTreeModel::RowScaleType) << 2;
        QTest::newRow("producer's scale") << true << "s101" << int(TCustomerTreeModel::RowScale) << 1;
    }
    void rowRoles()
    {
        QFETCH(bool, producers);
        QFETCH(QString, key);
        QFETCH(int, kind);
        QFETCH(int, icon);
        TTree t(producers);
        t.ExpandAll();
        const QModelIndex i = t.At(key);
        QVERIFY(i.isValid());
        TCustomerTreeModel &m = t.Model;
        QCOMPARE(m.data(i, TCustomerTreeModel::ItemKindRole).toInt(), kind);
        QCOMPARE(m.data(i, TCustomerTreeModel::IdRole).toInt(), key.mid(1).toInt());
        QCOMPARE(m.data(i, TCustomerTreeModel::IconIndexRole).toInt(), icon);
        // Without an image list there is no decoration, even though the icon index role is set.
        QVERIFY(!m.data(i, Qt::DecorationRole).isValid()); // no image list yet
        TFakeImages images;
        m.SetImages(&images);
        // With images set, the decoration is the image at the row's icon index and appears in
        // column 0 only.
        QCOMPARE(m.data(i, Qt::DecorationRole), images.Image(icon));
        QVERIFY(!m.data(i.siblingAtColumn(1), Qt::DecorationRole).isValid());
        // Rows can be selected but not edited.
        QCOMPARE(m.flags(i), Qt::ItemIsEnabled | Qt::ItemIsSelectable);

        // The entry behind the row, which knows its row.
        const TCustomerTree *party = m.PartyAt(i);
        const TScaleTree *scale = m.ScaleAt(i);
        const TScaleTypeTree *type = m.ScaleTypeAt(i);
        QCOMPARE(party != nullptr, kind == TCustomerTreeModel::RowParty);
        QCOMPARE(scale != nullptr, kind == TCustomerTreeModel::RowScale);
        QCOMPARE(type != nullptr, kind == TCustomerTreeModel::RowScaleType);
        // Each entry holds a handle to its node. IndexOfNode turns it back into the row's index,
        // in any column asked for.
        const TTreeNodeHandle node = party ? party->Node : scale ? scale->Node : type->Node;
        QCOMPARE(m.IndexOfNode(node), i);
        QCOMPARE(m.IndexOfNode(node, 1), i.siblingAtColumn(1));
    }

    // ------------------------------------------------------------------
    // Children on first expansion

    void expansionReadsChildrenOnce_data()
    {
        QTest::addColumn<bool>("producers");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("children");
        QTest::addColumn<QStringList>("expandable");
        // before lists the rows to expand first. Type rows exist only after their producer is
        // read, so t8 needs p2 first.
        QTest::newRow("customer's scales")
            << false << QStringList() << "p30" << Keys("s103 s101 s102") << QStringList();
        // t7 (PS) comes back without scales and so is not expandable.
        QTest::newRow("producer's scale types") << true << QStringList() << "p2" << Keys("t8 t7") << Keys("t8");
        // WPT of Radwaga, in the server's scale order: s103, s104, s101.
        QTest::newRow("scales of a type") << true << Keys("p2") << "t8" << Keys("s103 s104 s101") << QStringList();
        QTest::newRow("scales of another producer's type")
            << true << Keys("p1") << "t9" << Keys("s102") << QStringList();
    }
    void expansionReadsChildrenOnce()
    {
        QFETCH(bool, producers);
        QFETCH(QStringList, before);
        QFETCH(QString, key);
        QFETCH(QStringList, children);
        QFETCH(QStringList, expandable);
        TTree t(producers);
        for (const QString &k : before)
            t.Model.fetchMore(t.At(k));
        // Baseline taken after the preparatory expansions, so exactly one more read is expected.
        const int reads = t.Server.Reads;
        const QModelIndex i = t.At(key);
        QVERIFY(t.Model.canFetchMore(i));
        QSignalSpy inserted(&t.Model, &QAbstractItemModel::rowsInserted);
        QSignalSpy changed(&t.Model, &QAbstractItemModel::dataChanged);

        // fetchMore is the path a view takes; it must read once and insert all children at the
        // same time.
        t.Model.fetchMore(i);
        QCOMPARE(t.Server.Reads, reads + 1);
        QCOMPARE(t.Children(key), children); // in the server's order
        QCOMPARE(inserted.count(), 1);
        // The single insertion has the expanded row as its parent.
        QCOMPARE(inserted.first().at(0).value<QModelIndex>(), i);
        QVERIFY(!t.Model.canFetchMore(i));
        QVERIFY(t.Model.hasChildren(i));
        // The expanded row itself is also announced through dataChanged.
        QVERIFY(Announced(changed, i));
        for (const QString &child : children) {
            QCOMPARE(t.At(child).parent(), i);
            QCOMPARE(t.Model.canFetchMore(t.At(child)), expandable.contains(child));
            // Children are not read ahead: each stays empty until it is expanded itself.
            QCOMPARE(t.Model.rowCount(t.At(child)), 0); // one level at a time
        }
        // Read once: neither the next expansion nor LoadChildren asks again.
        t.Model.fetchMore(i);
        QVERIFY(t.Model.LoadChildren(i));
        QCOMPARE(t.Server.Reads, reads + 1);
        QCOMPARE(t.Children(key), children);
        QVERIFY(t.Server.Problems.isEmpty());
    }

    void failedExpansionIsAskedAgain_data()
    {
        QTest::addColumn<bool>("producers");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("rows");
        // rows is the child count once the read finally succeeds: three scales of p30, two types
        // of p2, three scales of t8.
        QTest::newRow("customer") << false << QStringList() << "p30" << 3;
        QTest::newRow("producer") << true << QStringList() << "p2" << 2;
        QTest::newRow("scale type") << true << Keys("p2") << "t8" << 3;
    }
    void failedExpansionIsAskedAgain()
    {
        QFETCH(bool, producers);
        QFETCH(QStringList, before);
        QFETCH(QString, key);
        QFETCH(int, rows);
        TTree t(producers);
        for (const QString &k : before)
            t.Model.fetchMore(t.At(k));
        const QModelIndex i = t.At(key);
        const int reads = t.Server.Reads;
        QSignalSpy inserted(&t.Model, &QAbstractItemModel::rowsInserted);

        // From here each read appends at least one row and then fails.
        t.Server.Fail = true;
        // LoadChildren reports the failure, and fetchMore then tries again because the row is
        // still unread.
        QVERIFY(!t.Model.LoadChildren(i));
        t.Model.fetchMore(i);
        // Both calls reach the loader: a failed read marks nothing as read.
        QCOMPARE(t.Server.Reads, reads + 2); // each expansion asked
        QCOMPARE(inserted.count(), 0);       // the rows read before the failure are dropped
        QCOMPARE(t.Model.rowCount(i), 0);
        QVERIFY(t.Model.hasChildren(i));  // still expandable ...
        QVERIFY(t.Model.canFetchMore(i)); // ... and still to be read

        // With reads succeeding again, the next expansion fills the row and ends its pending
        // state.
        t.Server.Fail = false;
        QVERIFY(t.Model.LoadChildren(i));
        QCOMPARE(t.Model.rowCount(i), rows);
        QVERIFY(!t.Model.canFetchMore(i));
        // The third read is the successful one. Worked example: baseline + 2 failed reads + 1 =
        // reads + 3.
        QCOMPARE(t.Server.Reads, reads + 3);
    }

    void expansionWithoutLoaderOrDuringALoad()
    {
        // No loader: nothing read, the row stays to be read.
        TCustomerTreeModel bare(false);
        TServer server = TServer::Sample();
        bare.ReplaceRoots(server.Roots(false));
        const QModelIndex c30 = bare.FindCustomerNode(30);
        // Without a loader LoadChildren returns false and the row stays pending. An invalid index
        // is refused as well.
        QVERIFY(!bare.LoadChildren(c30));
        QVERIFY(bare.canFetchMore(c30));
        QVERIFY(!bare.LoadChildren(QModelIndex()));

        // A second expansion while a read runs (the window is painted during
        // reads) is refused and stays to be read.
        TTree t(false);
        // Starts true so that a refused nested call becomes visible as false.
        bool nested = true;
        t.Model.SetChildLoader([&](const TCustomerTreeNode &node, TCustomerTreeRows &rows) {
            // Expanding p20 from inside the read of p30, as a repaint during the read could.
            if (node.Party->Id == 30)
                nested = t.Model.LoadChildren(t.At(QStringLiteral("p20")));
            return t.Server.Load(node, rows, false);
        });
        // The outer read still completes and inserts p30's three scales.
        QVERIFY(t.Model.LoadChildren(t.At(QStringLiteral("p30"))));
        QVERIFY(!nested);
        QCOMPARE(t.Children(QStringLiteral("p30")).size(), 3);
        // The refused row is not marked as read and loads normally once the outer read is over.
        QVERIFY(t.Model.canFetchMore(t.At(QStringLiteral("p20"))));
        QVERIFY(t.Model.LoadChildren(t.At(QStringLiteral("p20"))));
        QCOMPARE(t.Children(QStringLiteral("p20")), Keys("s104"));
    }

    // A view or a proxy may ask for more while the model announces a change
    // (QAbstractItemModelTester does, at every signal): no row is read
    // twice, and no change starts inside another one.
    void askingForMoreDuringAChange_data()
    {
        QTest::addColumn<bool>("producers");
        QTest::addColumn<QString>("first");
        QTest::addColumn<qint32>("gone");
        QTest::addColumn<int>("column");
        QTest::addColumn<QStringList>("rows");
        // Customers by producer: customers by id, scales by producer.
        QTest::newRow("customers") << false << "p30" << qint32(50) << 3
                                   << Keys("p10 p20 p20/s104 p30 p30/s102 p30/s101 p30/s103 p40 p70");
        // The final sort is by name: Axis, Nowy, Radwaga, then PS before WPT, then the pallet kind
        // s104 before the platform kinds s101 and s103. Dini is gone.
        QTest::newRow("producers") << true << "p2" << qint32(Dini) << 0
                                   << Keys("p1 p1/t9 p1/t9/s102 p70 p2 p2/t7 p2/t8 p2/t8/s104 p2/t8/s101 p2/t8/s103");
    }
    void askingForMoreDuringAChange()
    {
        QFETCH(bool, producers);
        QFETCH(QString, first);
        QFETCH(qint32, gone);
        QFETCH(int, column);
        QFETCH(QStringList, rows);
        TTree t(producers);
        int changing = 0, nested = 0;
        // Fetches every row that is still pending, at any depth, the way a proxy or the model
        // tester might.
        std::function<void(const QModelIndex &)> askAll = [&](const QModelIndex &parent) {
            if (t.Model.canFetchMore(parent))
                t.Model.fetchMore(parent);
            for (int r = 0; r < t.Model.rowCount(parent); ++r)
                askAll(t.Model.index(r, 0, parent));
        };
        // Each about-to-change signal bumps changing. A begin arriving while changing is already
        // above 0 counts as nested, and askAll then runs inside the change.
        const auto begin = [&] {
            nested += changing > 0 ? 1 : 0;
            ++changing;
            askAll(QModelIndex());
        };
        // The matching done signal closes the change.
        const auto end = [&] { --changing; };
        connect(&t.Model, &QAbstractItemModel::rowsAboutToBeInserted, this, begin);
        connect(&t.Model, &QAbstractItemModel::rowsInserted, this, end);
        connect(&t.Model, &QAbstractItemModel::rowsAboutToBeRemoved, this, begin);
        connect(&t.Model, &QAbstractItemModel::rowsRemoved, this, end);
        connect(&t.Model, &QAbstractItemModel::layoutAboutToBeChanged, this, begin);
        connect(&t.Model, &QAbstractItemModel::layoutChanged, this, end);

        // Each change while other rows are still to be read.
        QVERIFY(t.Model.LoadChildren(t.At(first)));
        // Each of these operations runs while rows are still pending, so askAll fetches during
        // their signals.
        t.Model.AddParty(
            Party(producers ? zorPartyType::Producer : zorPartyType::Customer, 70, QStringLiteral("Nowy"), Krakow));
        // gone is a party that exists in the tree: 50 among customers, Dini among producers.
        t.Model.DeleteCustomerNode(gone);
        t.Model.sort(1, Qt::DescendingOrder);
        t.ExpandAll();
        t.Model.sort(column, Qt::AscendingOrder);
        // No change ever began inside another, and every begin had its end.
        QCOMPARE(nested, 0);
        QCOMPARE(changing, 0);
        // Nothing is inserted twice, although askAll and ExpandAll both fetched.
        QCOMPARE(t.Walk(), rows); // every row once
    }

    void emptyReadEndsThePlaceholder()
    {
        // The scales went between the tree load and the expansion.
        TTree t(false);
        // The roots were built with HasChildren true for p30, and the server now has no scales at
        // all.
        t.Server.Scales.clear();
        const QModelIndex c30 = t.At(QStringLiteral("p30"));
        QVERIFY(t.Model.hasChildren(c30));
        QVERIFY(t.Model.LoadChildren(c30));
        // An empty successful read ends the placeholder: the row is neither expandable nor pending
        // afterwards.
        QVERIFY(!t.Model.hasChildren(c30));
        QVERIFY(!t.Model.canFetchMore(c30));
    }

    // ------------------------------------------------------------------
    // Rows added after edits elsewhere

    void addScale_data()
    {
        QTest::addColumn<bool>("producers");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<qint32>("customer");
        QTest::addColumn<qint32>("type");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<bool>("shownAtOnce");
        // The parent becomes expandable: the scale shows on expansion.
        QTest::newRow("customer without scales") << false << QStringList() << 10 << TypeWpt << "p10" << false;
        // Not read yet: the expansion reads it with the others.
        QTest::newRow("customer's scales not read") << false << QStringList() << 20 << TypeWpt << "p20" << false;
        // Only when the parent's children were already read does the scale become a visible row at
        // once.
        QTest::newRow("customer's scales read") << false << Keys("p20") << 20 << TypeWpt << "p20" << true;
        // These rows read p2 first, so the type rows t7 and t8 exist.
        QTest::newRow("type without scales") << true << Keys("p2") << 10 << TypePs << "t7" << false;
        QTest::newRow("type's scales not read") << true << Keys("p2") << 10 << TypeWpt << "t8" << false;
        QTest::newRow("type's scales read") << true << Keys("p2 t8") << 10 << TypeWpt << "t8" << true;
        // The type row is not read yet: its producer's expansion brings it.
        QTest::newRow("producer's types not read") << true << QStringList() << 10 << TypeWpt << "" << false;
    }
    void addScale()
    {
        QFETCH(bool, producers);
        QFETCH(QStringList, before);
        QFETCH(qint32, customer);
        QFETCH(qint32, type);
        QFETCH(QString, parent);
        QFETCH(bool, shownAtOnce);
        TTree t(producers);
        for (const QString &k : before)
            t.Model.fetchMore(t.At(k));
        // A new scale of a Radwaga type, as the server has it now.
        TScaleTree scale = t.Server.Scale(200, customer, KindPallet, 901, Kielce, QStringLiteral("ZN/9"));
        // For the PS row the scale is moved to the PS type so that it lands under t7.
        if (type == TypePs) {
            scale.TypeId = TypePs;
            scale.TypeName = QStringLiteral("PS");
        }
        // The server has it first, so a later expansion reads it along with the others.
        t.Server.Scales.append(scale);
        const QModelIndex p = parent.isEmpty() ? QModelIndex() : t.At(parent);
        // Recorded to check that a parent gaining its first child is announced.
        const bool wasExpandable = p.isValid() && t.Model.hasChildren(p);
        const int rowsBefore = p.isValid() ? t.Model.rowCount(p) : 0;
        const QStringList walkBefore = t.Walk();
        QSignalSpy inserted(&t.Model, &QAbstractItemModel::rowsInserted);
        QSignalSpy changed(&t.Model, &QAbstractItemModel::dataChanged);

        t.Model.AddScale(scale);
        QCOMPARE(inserted.count(), shownAtOnce ? 1 : 0);
        QCOMPARE(t.Model.FindScaleNode(200).isValid(), shownAtOnce);
        // The parent row is not there yet: nothing visible changes and nothing is announced.
        // Expanding all then reaches the scale through p2 and t8.
        if (!p.isValid()) {
            QCOMPARE(t.Walk(), walkBefore);
            QCOMPARE(changed.count(), 0);
            t.ExpandAll();
            QVERIFY(t.Model.FindScaleNode(200).isValid());
            return;
        }
        QVERIFY(t.Model.hasChildren(p));
        // The parent gains the expand mark, which needs a dataChanged on it.
        if (!wasExpandable)
            QVERIFY(Announced(changed, p)); // the view draws the expand button
        if (shownAtOnce) {
            QCOMPARE(t.Model.rowCount(p), rowsBefore + 1);
            // The new row is appended after the existing children, not sorted in.
            const QModelIndex added = t.Model.index(rowsBefore, 0, p);
            QCOMPARE(t.Model.ScaleAt(added)->ScaleId, 200);
            QCOMPARE(t.Text(QStringLiteral("s200"), 1), QStringLiteral("Kielce"));
            // The producers tree shows no order numbers.
            QCOMPARE(t.Model.ScaleAt(added)->OrderNumber, producers ? QString() : QStringLiteral("ZN/9"));
        } else {
            QCOMPARE(t.Model.rowCount(p), 0);
            QVERIFY(t.Model.canFetchMore(p));
        }
        // Expanding shows the scale once.
        t.Model.fetchMore(p);
        QCOMPARE(t.Children(parent).count(QStringLiteral("s200")), 1);
    }

    void addScaleOfPartyNotShown()
    {
        for (bool producers : {false, true}) {
            TTree t(producers);
            t.ExpandAll();
            // Built with a real customer so that Scale finds the names. Its ids are changed
            // afterwards.
            TScaleTree scale = t.Server.Scale(200, 10, KindPallet, 901, Kielce);
            scale.CustomerId = 999; // a customer this tree does not show
            // In the producers tree an unknown type is what keeps it out, since the producer is
            // still Radwaga.
            scale.TypeId = producers ? 999 : scale.TypeId;
            const QStringList walk = t.Walk();
            QSignalSpy changed(&t.Model, &QAbstractItemModel::dataChanged);
            t.Model.AddScale(scale);
            QCOMPARE(t.Walk(), walk);
            QCOMPARE(changed.count(), 0);
        }
    }

    void addScaleType_data()
    {
        QTest::addColumn<bool>("producers");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<qint32>("producer");
        QTest::addColumn<bool>("shownAtOnce");
        QTest::addColumn<bool>("expandable");
        // Dini had no children and becomes expandable, but the type shows only on expansion. An
        // unknown producer has no row at all.
        QTest::newRow("producer without types") << true << QStringList() << qint32(Dini) << false << true;
        QTest::newRow("types not read") << true << QStringList() << qint32(Radwaga) << false << true;
        QTest::newRow("types read") << true << Keys("p2") << qint32(Radwaga) << true << true;
        QTest::newRow("producer not shown") << true << QStringList() << qint32(999) << false << false;
        // The customers tree shows no types. p30 stays expandable only because of its scales.
        QTest::newRow("not in the customers tree") << false << QStringList() << qint32(30) << false << true;
    }
    void addScaleType()
    {
        QFETCH(bool, producers);
        QFETCH(QStringList, before);
        QFETCH(qint32, producer);
        QFETCH(bool, shownAtOnce);
        QFETCH(bool, expandable);
        TTree t(producers);
        for (const QString &k : before)
            t.Model.fetchMore(t.At(k));
        // A new type is added to the server too, so that the expansion below also reads it.
        const TScaleTypeTree type = ScaleType(77, QStringLiteral("Nowy"));
        t.Server.Types.append({producer, type});
        const QModelIndex p = t.Model.FindCustomerNode(producer);
        // For the unknown producer p is invalid and this asks about the top level.
        const bool wasExpandable = t.Model.hasChildren(p);
        const QStringList walk = t.Walk();
        QSignalSpy inserted(&t.Model, &QAbstractItemModel::rowsInserted);
        QSignalSpy changed(&t.Model, &QAbstractItemModel::dataChanged);

        // Inserts only under a producer whose types are already read.
        t.Model.AddScaleType(producer, type);
        QCOMPARE(inserted.count(), shownAtOnce ? 1 : 0);
        const QModelIndex added = t.Model.FindScaleTypeNode(77);
        QCOMPARE(added.isValid(), shownAtOnce);
        if (shownAtOnce) {
            QCOMPARE(added.parent(), p);
            // A freshly added type row has no scales and cannot be expanded.
            QVERIFY(!t.Model.hasChildren(added)); // a new type has no scales
            QCOMPARE(t.Model.data(added).toString(), QStringLiteral("Nowy"));
        } else {
            QCOMPARE(t.Walk(), walk);
        }
        // The unknown producer stops here.
        if (!p.isValid())
            return;
        QCOMPARE(t.Model.hasChildren(p), expandable);
        // Only the producers tree can make a party expandable through a type.
        if (producers && !wasExpandable)
            QVERIFY(Announced(changed, p));
        if (producers) {
            // The expansion must not duplicate the type that was both added and read.
            t.Model.fetchMore(p);
            QCOMPARE(t.Children(QStringLiteral("p%1").arg(producer)).count(QStringLiteral("t77")), 1);
        }
    }

    void addAndUpdateParty_data()
    {
        QTest::addColumn<bool>("producers");
        QTest::addColumn<qint32>("id");
        // These scale rows hold the party's name: the customer name in the customers tree, the
        // producer name in the producers tree.
        QTest::addColumn<QStringList>("scales"); // its scale rows, whose party name follows
        QTest::newRow("customer") << false << qint32(30) << Keys("s103 s101 s102");
        QTest::newRow("producer") << true << qint32(Radwaga) << Keys("s103 s104 s101");
    }
    void addAndUpdateParty()
    {
        QFETCH(bool, producers);
        QFETCH(qint32, id);
        QFETCH(QStringList, scales);
        TTree t(producers);
        t.ExpandAll();
        const qint32 partyType = producers ? zorPartyType::Producer : zorPartyType::Customer;
        // The row count before any party is added.
        const int rows = t.Model.rowCount();

        // A new party: one row at the end, without children.
        TCustomerTree added = Party(partyType, 70, QStringLiteral("Zakład Nowy"), Mielec);
        // New parties are appended at the end, unsorted, and have no children to read.
        t.Model.AddParty(added);
        QCOMPARE(t.Model.rowCount(), rows + 1);
        QCOMPARE(t.Key(t.Model.index(rows, 0)), QStringLiteral("p70"));
        QVERIFY(!t.Model.hasChildren(t.At(QStringLiteral("p70"))));
        added.Name = QStringLiteral("Zakład Nowszy");
        // Adding an id that is already present refreshes its entry instead of adding a second row.
        t.Model.AddParty(added); // twice: one row, its entry refreshed
        QCOMPARE(t.Model.rowCount(), rows + 1);
        QCOMPARE(t.Text(QStringLiteral("p70"), 0), QStringLiteral("Zakład Nowszy"));

        // A party changed elsewhere: its row and the party name its scale rows hold.
        TCustomerTree changed =
            Party(partyType, id, QStringLiteral("Nowa Nazwa"), Kielce, Trade, QStringLiteral("ZX/1"));
        // Changes a field that no column shows, to check that the entry takes every field.
        changed.MainAddressId = 999;
        const QString key = QStringLiteral("p%1").arg(id);
        // Taken before the update, to prove that the update keeps the children it has read.
        const QStringList children = t.Children(key);
        QSignalSpy spy(&t.Model, &QAbstractItemModel::dataChanged);
        // Returns true for a party the tree shows.
        QVERIFY(t.Model.UpdateParty(changed));
        QCOMPARE(t.Children(key), children); // the children stay read
        const TCustomerTree *p = t.Model.PartyAt(t.At(key));
        QCOMPARE(p->Name, QStringLiteral("Nowa Nazwa"));
        QCOMPARE(p->CityId, Kielce);
        QCOMPARE(p->CityName, QStringLiteral("Kielce"));
        QCOMPARE(p->CustTypeId, Trade);
        QCOMPARE(p->CustTypeName, QStringLiteral("Handel"));
        QCOMPARE(p->IconIndex, TradeIcon);
        QCOMPARE(p->OrderNumber, QStringLiteral("ZX/1"));
        QCOMPARE(p->MainAddressId, 999);
        // The whole row is announced, up to its last column.
        QVERIFY(Announced(spy, t.At(key).siblingAtColumn(t.Model.columnCount() - 1)));
        for (const QString &s : scales) {
            const TScaleTree *scale = t.Model.ScaleAt(t.At(s));
            // Each scale under the party takes the new name in its entry and is announced.
            QCOMPARE(producers ? scale->ProducerName : scale->CustomerName, QStringLiteral("Nowa Nazwa"));
            QVERIFY(Announced(spy, t.At(s)));
        }
        // Scales of other parties keep their names.
        if (producers)
            QCOMPARE(t.Model.ScaleAt(t.At(QStringLiteral("s102")))->ProducerName, QStringLiteral("Axis"));
        else
            QCOMPARE(t.Model.ScaleAt(t.At(QStringLiteral("s104")))->CustomerName, QStringLiteral("Browar"));

        // An update for an id that is not shown returns false and adds nothing.
        changed.Id = 999;
        QVERIFY(!t.Model.UpdateParty(changed)); // not in the tree: nothing added
        QVERIFY(!t.Model.FindCustomerNode(999).isValid());
    }

    // ------------------------------------------------------------------
    // Renames and deletes made elsewhere

    void renames_data()
    {
        QTest::addColumn<bool>("producers");
        QTest::addColumn<TOperation>("operation");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("changed");
        // Each row gives an operation, the column it touches, the new text and the rows expected
        // to show it.
        const QString widzew = QStringLiteral("Łódź Widzew");
        const auto city = [=](TCustomerTreeModel &m) { m.UpdateCityName(Lodz, widzew); };
        // Łódź is the city of customers 40 and 20 and of the addresses of s101, s102 and s104.
        QTest::newRow("customers: city") << false << TOperation(city) << 1 << widzew << Keys("p40 p20 s101 s102 s104");
        // In the producers tree Łódź reaches Axis (p1) and the same three scales.
        QTest::newRow("producers: city") << true << TOperation(city) << 1 << widzew << Keys("p1 s104 s101 s102");
        // The third argument is the new icon index: the Trade customers p40 and p10 get both the
        // new name and icon 20.
        const auto custType = [](TCustomerTreeModel &m) { m.UpdateCustType(Trade, 20, QStringLiteral("Hurt")); };
        QTest::newRow("customer type") << false << TOperation(custType) << 2 << "Hurt" << Keys("p40 p10");
        const auto headOffice = [](TCustomerTreeModel &m) {
            // Address 301 is customer 30's head office (30 * 10 + 1), so only p30's city changes.
            m.UpdateMainAddressCity(301, Kielce, QStringLiteral("Kielce"));
        };
        QTest::newRow("head office moved") << false << TOperation(headOffice) << 1 << "Kielce" << Keys("p30");
        // The moved rows take the new city's id: its next rename reaches them.
        const auto headOfficeRenamed = [=](TCustomerTreeModel &m) {
            // After the move p30 holds Kielce's id, so renaming Kielce reaches it.
            headOffice(m);
            m.UpdateCityName(Kielce, QStringLiteral("Kielce Nowe"));
        };
        QTest::newRow("head office moved, city renamed")
            << false << TOperation(headOfficeRenamed) << 1 << "Kielce Nowe" << Keys("p30");
        const auto installation = [](TCustomerTreeModel &m) {
            // Address 501 is shared by s101 and s102, and both move.
            m.UpdateScaleAddressCity(501, Kielce, QStringLiteral("Kielce"));
        };
        QTest::newRow("customers: installation moved")
            << false << TOperation(installation) << 1 << "Kielce" << Keys("s101 s102");
        QTest::newRow("producers: installation moved")
            << true << TOperation(installation) << 1 << "Kielce" << Keys("s101 s102");
        const auto installationRenamed = [=](TCustomerTreeModel &m) {
            installation(m);
            m.UpdateCityName(Kielce, QStringLiteral("Kielce Nowe"));
        };
        QTest::newRow("installation moved, city renamed")
            << true << TOperation(installationRenamed) << 1 << "Kielce Nowe" << Keys("s101 s102");
        // The platform kind is used by s103 and s101.
        const auto kind = [](TCustomerTreeModel &m) { m.UpdateScaleKindName(KindPlatform, QStringLiteral("Pomost")); };
        QTest::newRow("customers: scale kind") << false << TOperation(kind) << 0 << "Pomost" << Keys("s103 s101");
        QTest::newRow("producers: scale kind") << true << TOperation(kind) << 0 << "Pomost" << Keys("s103 s101");
        // Only the producers tree has a type row to rename, which shows the name in column 0.
        const auto type = [](TCustomerTreeModel &m) { m.UpdateScaleTypeName(TypeWpt, QStringLiteral("WPT-2")); };
        QTest::newRow("producers: scale type") << true << TOperation(type) << 0 << "WPT-2" << Keys("t8");
        // Ids that nothing uses: no text changes and no signal is sent.
        const auto unknown = [](TCustomerTreeModel &m) {
            m.UpdateCityName(999, QStringLiteral("Nic"));
            m.UpdateCustType(999, 1, QStringLiteral("Nic"));
            m.UpdateMainAddressCity(999, Krakow, QStringLiteral("Nic"));
            m.UpdateScaleAddressCity(999, Krakow, QStringLiteral("Nic"));
            m.UpdateScaleKindName(999, QStringLiteral("Nic"));
            m.UpdateScaleTypeName(999, QStringLiteral("Nic"));
        };
        QTest::newRow("customers: unknown ids") << false << TOperation(unknown) << 0 << "Nic" << QStringList();
        // The column is arbitrary here. With an empty expected list, no cell may show "Nic".
        QTest::newRow("producers: unknown ids") << true << TOperation(unknown) << 1 << "Nic" << QStringList();
    }
    void renames()
    {
        QFETCH(bool, producers);
        QFETCH(TOperation, operation);
        QFETCH(int, column);
        QFETCH(QString, text);
        QFETCH(QStringList, changed);
        TTree t(producers);
        t.ExpandAll();
        // Renames never move, add or remove rows.
        const QStringList walk = t.Walk();
        QSignalSpy spy(&t.Model, &QAbstractItemModel::dataChanged);
        operation(t.Model);
        QCOMPARE(t.Walk(), walk); // rows stay where they are
        for (const QString &path : walk) {
            const QString key = path.section(QLatin1Char('/'), -1);
            // A cell shows the new text exactly for the expected rows, and every one of those
            // cells is announced.
            QCOMPARE(t.Text(key, column) == text, changed.contains(key));
            if (changed.contains(key))
                QVERIFY2(Announced(spy, t.At(key).siblingAtColumn(column)), qPrintable(key));
        }
        // With nothing expected to change, the model must not emit dataChanged at all.
        if (changed.isEmpty())
            QCOMPARE(spy.count(), 0);
    }

    void renamesReachEntriesBeyondTheTexts()
    {
        TTree customers(false), producers(true);
        customers.ExpandAll();
        producers.ExpandAll();
        // Besides the name, the icon index in the entry follows the customer type.
        customers.Model.UpdateCustType(Trade, 20, QStringLiteral("Hurt"));
        QCOMPARE(customers.Model.data(customers.At(QStringLiteral("p40")), TCustomerTreeModel::IconIndexRole).toInt(),
                 20);
        // Customers of other types keep their icon.
        QCOMPARE(customers.Model.data(customers.At(QStringLiteral("p30")), TCustomerTreeModel::IconIndexRole).toInt(),
                 StandardIcon);
        for (TTree *t : {&customers, &producers}) {
            // Entries carry their type name even in the customers tree, where no column shows it.
            // The AX-1 scale is left alone.
            t->Model.UpdateScaleTypeName(TypeWpt, QStringLiteral("WPT-2"));
            QCOMPARE(t->Model.ScaleAt(t->At(QStringLiteral("s104")))->TypeName, QStringLiteral("WPT-2"));
            QCOMPARE(t->Model.ScaleAt(t->At(QStringLiteral("s102")))->TypeName, QStringLiteral("AX-1"));
            // The city id in the entry moves too, not only the text.
            t->Model.UpdateScaleAddressCity(501, Kielce, QStringLiteral("Kielce"));
            QCOMPARE(t->Model.ScaleAt(t->At(QStringLiteral("s101")))->CityId, Kielce);
        }
        // The head office move changes the party entry's city id.
        customers.Model.UpdateMainAddressCity(301, Kielce, QStringLiteral("Kielce"));
        QCOMPARE(customers.Model.PartyAt(customers.At(QStringLiteral("p30")))->CityId, Kielce);
    }

    void deletes_data()
    {
        QTest::addColumn<bool>("producers");
        QTest::addColumn<TOperation>("operation");
        QTest::addColumn<QStringList>("rows");
        const auto party = [](qint32 id) {
            // Each helper wraps one delete call with its id, for the data column.
            return TOperation([=](TCustomerTreeModel &m) { m.DeleteCustomerNode(id); });
        };
        const auto scale = [](qint32 id) { return TOperation([=](TCustomerTreeModel &m) { m.DeleteScaleNode(id); }); };
        const auto ofParty = [](qint32 id) {
            return TOperation([=](TCustomerTreeModel &m) { m.DeleteScaleNodesOfParty(id); });
        };
        const auto type = [](qint32 id) {
            return TOperation([=](TCustomerTreeModel &m) { m.DeleteScaleTypeNode(id); });
        };
        // The fully expanded trees before any delete.
        const QStringList customers = Keys("p40 p30 p30/s103 p30/s101 p30/s102 p50 p20 p20/s104 p10");
        const QStringList producers = Keys("p2 p2/t8 p2/t8/s103 p2/t8/s104 p2/t8/s101 p2/t7 p3 p1 p1/t9 p1/t9/s102");
        // Deleting a party removes its subtree.
        QTest::newRow("customers: a customer") << false << party(30) << Keys("p40 p50 p20 p20/s104 p10");
        QTest::newRow("customers: a scale")
            << false << scale(101) << Keys("p40 p30 p30/s103 p30/s102 p50 p20 p20/s104 p10");
        // In the customers tree this delete matches scales by producer: Radwaga's s103, s101 and
        // s104 go, s102 of Axis stays, and p20 is left without children.
        QTest::newRow("customers: a producer's scales")
            << false << ofParty(Radwaga) << Keys("p40 p30 p30/s102 p50 p20 p10");
        // A customer's id matches no producer, so nothing is removed.
        QTest::newRow("customers: a customer's id removes no scales") << false << ofParty(30) << customers;
        QTest::newRow("customers: no scale types") << false << type(TypeWpt) << customers;
        QTest::newRow("customers: unknown ids") << false << party(999) << customers;
        QTest::newRow("customers: unknown scale") << false << scale(999) << customers;
        QTest::newRow("producers: a producer") << true << party(Radwaga) << Keys("p3 p1 p1/t9 p1/t9/s102");
        QTest::newRow("producers: a scale")
            << true << scale(104) << Keys("p2 p2/t8 p2/t8/s103 p2/t8/s101 p2/t7 p3 p1 p1/t9 p1/t9/s102");
        // In the producers tree the same call matches by customer: customer 30's s103, s101 and
        // s102 go, leaving t9 empty.
        QTest::newRow("producers: a customer's scales")
            << true << ofParty(30) << Keys("p2 p2/t8 p2/t8/s104 p2/t7 p3 p1 p1/t9");
        QTest::newRow("producers: a producer's id removes no scales") << true << ofParty(Radwaga) << producers;
        // Deleting a type removes it with its scales. The customers tree has no types and stays as
        // it was.
        QTest::newRow("producers: a scale type") << true << type(TypeWpt) << Keys("p2 p2/t7 p3 p1 p1/t9 p1/t9/s102");
        QTest::newRow("producers: unknown type") << true << type(999) << producers;
    }
    void deletes()
    {
        QFETCH(bool, producers);
        QFETCH(TOperation, operation);
        QFETCH(QStringList, rows);
        TTree t(producers);
        t.ExpandAll();
        // The tester checks every removal signal against the model's state.
        QAbstractItemModelTester tester(&t.Model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        operation(t.Model);
        QCOMPARE(t.Walk(), rows);
        // Rows still answer for their own entries.
        for (const QString &path : rows) {
            const QString key = path.section(QLatin1Char('/'), -1);
            QCOMPARE(t.Key(t.At(key)), key);
        }
    }

    // ------------------------------------------------------------------
    // Sorting

    void sortOrder_data()
    {
        QTest::addColumn<bool>("producers");
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("descending");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QStringList>("order");
        // Names equal but for letter case, and equal cities and types: by
        // ascending id in either direction.
        QTest::newRow("customers by name") << false << 0 << false << "" << Keys("p10 p40 p20 p30 p50");
        QTest::newRow("customers by name, descending") << false << 0 << true << "" << Keys("p50 p30 p20 p10 p40");
        // Polish order: Kraków, Łódź, Mielec.
        QTest::newRow("customers by city") << false << 1 << false << "" << Keys("p10 p30 p20 p40 p50");
        QTest::newRow("customers by city, descending") << false << 1 << true << "" << Keys("p50 p20 p40 p10 p30");
        // Handel (40, 10) sorts before Standardowy (30, 50, 20).
        QTest::newRow("customers by type") << false << 2 << false << "" << Keys("p10 p40 p20 p30 p50");
        QTest::newRow("customers by type, descending") << false << 2 << true << "" << Keys("p20 p30 p50 p10 p40");
        // Columns without a rule for a kind of row order it by ascending id.
        QTest::newRow("customers by producer: by id") << false << 3 << true << "" << Keys("p10 p20 p30 p40 p50");
        QTest::newRow("customers by order number: by id") << false << 4 << true << "" << Keys("p10 p20 p30 p40 p50");
        // Under p30: Pomostowa for s101 and s103, before Sklepowa for s102.
        QTest::newRow("scales by kind") << false << 0 << false << "p30" << Keys("s101 s103 s102");
        QTest::newRow("scales by kind, descending") << false << 0 << true << "p30" << Keys("s102 s101 s103");
        QTest::newRow("scales by city") << false << 1 << false << "p30" << Keys("s103 s101 s102");
        QTest::newRow("scales by city, descending") << false << 1 << true << "p30" << Keys("s101 s102 s103");
        QTest::newRow("scales by type column: by id") << false << 2 << true << "p30" << Keys("s101 s102 s103");
        // s102 is made by Axis, while s101 and s103 are Radwaga's and tie.
        QTest::newRow("scales by producer") << false << 3 << false << "p30" << Keys("s102 s101 s103");
        QTest::newRow("scales by order number: by id") << false << 4 << true << "p30" << Keys("s101 s102 s103");
        QTest::newRow("producers by name") << true << 0 << false << "" << Keys("p1 p3 p2");
        QTest::newRow("producers by name, descending") << true << 0 << true << "" << Keys("p2 p3 p1");
        // Radwaga is in Kraków, Axis in Łódź, Dini in Mielec.
        QTest::newRow("producers by city") << true << 1 << false << "" << Keys("p2 p1 p3");
        QTest::newRow("producers by customer column: by id") << true << 2 << true << "" << Keys("p1 p2 p3");
        QTest::newRow("scale types by name") << true << 0 << false << "p2" << Keys("t7 t8");
        QTest::newRow("scale types by name, descending") << true << 0 << true << "p2" << Keys("t8 t7");
        QTest::newRow("scale types by city: by id") << true << 1 << true << "p2" << Keys("t7 t8");
        // Under t8: Paletowa s104 first, then the Pomostowa pair by id.
        QTest::newRow("producer's scales by kind") << true << 0 << false << "t8" << Keys("s104 s101 s103");
        QTest::newRow("producer's scales by city") << true << 1 << false << "t8" << Keys("s103 s101 s104");
        // s104 belongs to Browar, s101 and s103 to Cukrownia.
        QTest::newRow("producer's scales by customer") << true << 2 << false << "t8" << Keys("s104 s101 s103");
        QTest::newRow("producer's scales by customer, descending")
            << true << 2 << true << "t8" << Keys("s101 s103 s104");
    }
    void sortOrder()
    {
        QFETCH(bool, producers);
        QFETCH(int, column);
        QFETCH(bool, descending);
        QFETCH(QString, parent);
        QFETCH(QStringList, order);
        TTree t(producers);
        // Children are read first, so each sort must reorder every level.
        t.ExpandAll();
        const Qt::SortOrder direction = descending ? Qt::DescendingOrder : Qt::AscendingOrder;
        t.Model.sort(column, direction);
        QCOMPARE(t.Children(parent), order);
        // The same order from any order before.
        t.Model.sort(column, descending ? Qt::AscendingOrder : Qt::DescendingOrder);
        t.Model.sort(column, direction);
        QCOMPARE(t.Children(parent), order);
        // Every row still answers for its own entry.
        for (const QString &path : t.Walk())
            QCOMPARE(t.Key(t.At(path.section(QLatin1Char('/'), -1))), path.section(QLatin1Char('/'), -1));
    }

    void headerClicksAndSavedColumn()
    {
        TTree t(false);
        t.ExpandAll();
        // SortedBy reports the column and the direction of each sort that is carried out.
        QSignalSpy sorted(&t.Model, &TCustomerTreeModel::SortedBy);
        // Every column starts ascending (0).
        QCOMPARE(t.Model.SortDirection(0), 0);

        // The first click on a column sorts it descending.
        t.Model.HeaderClicked(0); // first click: descending
        QCOMPARE(t.Model.SortColumn, 0);
        QCOMPARE(t.Model.SortDirection(0), 1);
        QCOMPARE(t.Children(), Keys("p50 p30 p20 p10 p40"));
        QCOMPARE(sorted.last(), (QList<QVariant>{0, QVariant::fromValue(Qt::DescendingOrder)}));
        t.Model.HeaderClicked(0); // second: ascending
        QCOMPARE(t.Model.SortDirection(0), 0);
        QCOMPARE(t.Children(), Keys("p10 p40 p20 p30 p50"));
        // A sort also reorders the children under each parent: s101 and s103 Pomostowa, then s102.
        QCOMPARE(t.Children(QStringLiteral("p30")), Keys("s101 s103 s102")); // children with their parents

        // Column 1 gets its own first click, descending by city, while column 0 remembers
        // ascending.
        t.Model.HeaderClicked(1); // each column keeps its own direction
        QCOMPARE(t.Model.SortColumn, 1);
        QCOMPARE(t.Model.SortDirection(1), 1);
        QCOMPARE(t.Model.SortDirection(0), 0);
        QCOMPARE(t.Children(), Keys("p50 p20 p40 p10 p30"));

        // The saved column sorts a new row into place.
        t.Model.AddParty(Party(zorPartyType::Customer, 5, QStringLiteral("Zakład"), Mielec));
        QCOMPARE(t.Children().last(), QStringLiteral("p5"));
        t.Model.SortBySavedColumn();
        // Mielec parties come first descending; within a city the tie goes by ascending id, so 5
        // comes before 50.
        QCOMPARE(t.Children(), Keys("p5 p50 p20 p40 p10 p30")); // Mielec, ids 5 and 50
        QCOMPARE(sorted.last(), (QList<QVariant>{1, QVariant::fromValue(Qt::DescendingOrder)}));

        // Not a column: nothing happens.
        const int emitted = sorted.count();
        // A saved column out of range, then clicks and a sort on columns that are not there: none
        // of them reorders anything.
        t.Model.SortColumn = 9;
        t.Model.SortBySavedColumn();
        t.Model.HeaderClicked(9);
        t.Model.HeaderClicked(-1);
        t.Model.sort(5);
        TTree producers(true);
        // The producers tree has three columns, so column 3 is invalid there.
        producers.Model.HeaderClicked(3); // three columns only
        QCOMPARE(sorted.count(), emitted);
        // SortColumn keeps the value assigned above.
        QCOMPARE(t.Model.SortColumn, 9);
        QCOMPARE(t.Children(), Keys("p5 p50 p20 p40 p10 p30"));
        QCOMPARE(producers.Children(), Keys("p2 p3 p1"));
    }

    void sortKeepsSelectionAndPersistentIndexes()
    {
        TTree t(true);
        t.ExpandAll();
        // The tester checks the layout change signals, including the persistent index updates.
        QAbstractItemModelTester tester(&t.Model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The true flag selects by scale id.
        t.Model.SelectNodeById(101, true);
        // A persistent index on the customer column of s104.
        const QPersistentModelIndex cell(t.At(QStringLiteral("s104")).siblingAtColumn(2));
        t.Model.sort(2, Qt::AscendingOrder);
        QCOMPARE(t.Key(t.Model.Selection()->currentIndex()), QStringLiteral("s101"));
        QCOMPARE(t.Model.Selection()->selectedRows().size(), 1);
        // Under t8, s104 of Browar moves to row 0, and the persistent index follows it without
        // changing column.
        QCOMPARE(cell.row(), 0);
        QCOMPARE(cell.column(), 2);
        // The persistent cell still points at the same scale entry.
        QCOMPARE(t.Model.ScaleAt(cell.sibling(cell.row(), 0))->ScaleId, 104);
    }

    // ------------------------------------------------------------------
    // Incremental search and selection

    void incrementalSearch_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("found");
        // Rows by name: Apteka Nowa (10), apteka nowa (40), Browar, Cukrownia, Łuszczarnia.
        QTest::newRow("start of a name") << "bro" << 0 << "p20";
        QTest::newRow("letter case ignored") << "CUKR" << 0 << "p30";
        QTest::newRow("Polish letters, any case") << "łUSZ" << 0 << "p50";
        // The search starts at the given row and wraps. From row 2 no name after it starts with
        // "apt", so it wraps to row 0 and finds p10.
        QTest::newRow("wraps around") << "apt" << 2 << "p10";
        // The start row itself is a candidate, so from row 1 "apt" finds p40.
        QTest::newRow("starts at the last hit") << "apt" << 1 << "p40";
        QTest::newRow("name shorter than the text") << "Browar i więcej" << 0 << "p20";
        // A start past the end begins at the last row (p50). That row does not match, so the
        // search wraps and finds Cukrownia.
        QTest::newRow("start past the end: from the last row") << "c" << 99 << "p30";
        QTest::newRow("negative start: from the first row") << "a" << -4 << "p10";
        QTest::newRow("no match") << "xyz" << 0 << "";
        QTest::newRow("nothing typed") << "" << 0 << "";
        // Only party names at the top level are searched, and only at their start.
        QTest::newRow("scale kinds are not searched") << "Pomost" << 0 << "";
        QTest::newRow("middle of a name is not searched") << "nowa" << 0 << "";
    }
    void incrementalSearch()
    {
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(QString, found);
        TTree t(false);
        // Expanding first puts scale rows in the tree, so the search must skip them.
        t.ExpandAll();
        t.Model.sort(0, Qt::AscendingOrder);
        // -1 means that no row matched.
        const int row = t.Model.FindPartyRow(text, start);
        QCOMPARE(row < 0 ? QString() : t.Key(t.Model.index(row, 0)), found);
        // A model without rows finds nothing.
        TCustomerTreeModel empty(false);
        QCOMPARE(empty.FindPartyRow(QStringLiteral("a"), 0), -1);
    }

    void selection()
    {
        TTree t(true);
        QItemSelectionModel *selection = t.Model.Selection();
        // The model owns a selection model over itself.
        QCOMPARE(selection->model(), &t.Model);
        QSignalSpy reveal(&t.Model, &TCustomerTreeModel::RevealRequested);
        // The false flag selects a party by id. The selection also asks the view, through
        // RevealRequested, to show the row.
        t.Model.SelectNodeById(Dini, false);
        QCOMPARE(selection->selectedRows().size(), 1);
        QCOMPARE(t.Key(selection->currentIndex()), QStringLiteral("p3"));
        QCOMPARE(reveal.count(), 1);

        // Scale 101 has no row yet, so nothing is selected, and the earlier selection of p3 is
        // cleared as well.
        t.Model.SelectNodeById(101, true); // not read yet: nothing selected
        QVERIFY(selection->selectedRows().isEmpty());
        t.ExpandAll();
        t.Model.SelectNodeById(101, true);
        QCOMPARE(t.Key(selection->currentIndex()), QStringLiteral("s101"));
        // The reveal request carries the index of the row it selected.
        QCOMPARE(reveal.last().first().value<QModelIndex>(), t.At(QStringLiteral("s101")));
        QCOMPARE(selection->selectedRows().size(), 1);
        // With the scale flag set, 2 is taken as a scale id, and no such scale exists.
        t.Model.SelectNodeById(Radwaga, true); // a scale id, not a party's
        QVERIFY(selection->selectedRows().isEmpty());
        t.Model.SelectNodeById(Radwaga, false);
        // Id 0 selects nothing and leaves the selection empty.
        t.Model.SelectNodeById(0, false);
        QVERIFY(selection->selectedRows().isEmpty());

        // A new load selects the party selected before, when it is still there.
        t.Model.SelectNodeById(Radwaga, false);
        // Reloading the roots keeps the selected party when its id comes back, but its children
        // must be read again.
        t.Model.ReplaceRoots(t.Server.Roots(true));
        QCOMPARE(t.Key(selection->selectedRows().value(0)), QStringLiteral("p2"));
        QCOMPARE(t.Model.rowCount(t.At(QStringLiteral("p2"))), 0); // read again on expansion
        // Removes Radwaga, the first producer, so the next load has no p2 and the selection is
        // emptied.
        t.Server.Producers.removeFirst();
        t.Model.ReplaceRoots(t.Server.Roots(true));
        QVERIFY(selection->selectedRows().isEmpty());
        QVERIFY(!t.At(QStringLiteral("p2")).isValid());

        t.Model.SelectNodeById(Axis, false);
        // Deleting the selected party empties the selection.
        t.Model.DeleteCustomerNode(Axis);
        QVERIFY(selection->selectedRows().isEmpty());
    }

    // ------------------------------------------------------------------
    // The model contract through every operation

    void modelTester_data()
    {
        QTest::addColumn<bool>("producers");
        QTest::newRow("customers") << false;
        QTest::newRow("producers") << true;
    }
    void modelTester()
    {
        QFETCH(bool, producers);
        TTree t(producers);
        // Installed before any read, so the tester watches every insertion from the first
        // expansion on.
        QAbstractItemModelTester tester(&t.Model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const qint32 partyType = producers ? zorPartyType::Producer : zorPartyType::Customer;
        // The tester reads every level (fetchMore included); then the
        // operations run under its eye.
        t.ExpandAll();
        t.Model.HeaderClicked(0);
        t.Model.HeaderClicked(1);
        t.Model.UpdateCityName(Lodz, QStringLiteral("Łódź Nowa"));
        t.Model.UpdateScaleKindName(KindPallet, QStringLiteral("Paleta"));
        t.Model.UpdateScaleTypeName(TypeWpt, QStringLiteral("WPT-2"));
        TScaleTree scale = t.Server.Scale(200, 20, KindPlatform, 901, Kielce);
        t.Server.Scales.append(scale);
        // Added to both the server and the model, like an edit saved elsewhere.
        t.Model.AddScale(scale);
        t.Model.AddScaleType(Radwaga, ScaleType(77, QStringLiteral("Nowy")));
        t.Model.AddParty(Party(partyType, 70, QStringLiteral("Nowy"), Krakow));
        t.Model.UpdateParty(Party(partyType, 70, QStringLiteral("Nowszy"), Mielec));
        // The id that matches scales in this tree: a customer's for producers, a producer's for
        // customers.
        t.Model.DeleteScaleNodesOfParty(producers ? 30 : Radwaga);
        t.Model.DeleteScaleNode(102);
        t.Model.DeleteScaleTypeNode(TypePs);
        t.Model.DeleteCustomerNode(producers ? Dini : 50);
        t.Model.SortBySavedColumn();
        // The new roots are read while the server fails, so every row of the reload stays pending
        // after ExpandAll.
        t.Server.Fail = true;
        t.Model.ReplaceRoots(t.Server.Roots(producers));
        t.ExpandAll();
        // Reads succeed again, so the following ExpandAll fills the tree.
        t.Server.Fail = false;
        t.Model.AddParty(Party(partyType, 71, QStringLiteral("Inny"), Lodz));
        t.Model.sort(0, Qt::AscendingOrder);
        t.ExpandAll();
        // An empty root list leaves a model without rows.
        t.Model.ReplaceRoots({});
        QCOMPARE(t.Model.rowCount(), 0);
    }
};

// Creates the application object and runs the slots of TestCustomerTreeModel in declaration order,
// initTestCase first.
QTEST_MAIN(TestCustomerTreeModel)
#include "tst_modCustomerTreeModel.moc"
