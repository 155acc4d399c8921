// The customer manager's tree loaders against a real database, through
// TCustomerManager only: RefreshTree reads the root rows only, an
// expansion reads one level through the manager's child loader, per-user
// visibility, the single rows read after changes, and failed reads that
// leave the rows shown as they were. The tree's own behaviour (sorting,
// search, operations) is tested on row fixtures in tst_modCustomerTreeModel.

#include "customerFixture.h"
#include "fbConnection.h"
#include "fbScript.h"
#include "modCustomerManager.h"
#include "modCustomerTree.h"
#include "testDatabase.h"
#include "zorConstants.h"
#include "zorIniManager.h"
#include "zorResources.h"
#include "zorTestEnv.h"

#include <QItemSelectionModel>
#include <QSignalSpy>
#include <QTest>

namespace {

// A small world: producers P1 (types T1 with kinds K1, K2, and T2 without
// scales) and P2 (no types); customers C1 (three scales of P1, two at one
// address), C2 (one scale of P1) and C3 (none).
struct TWorld {
    qint32 P1 = 0, P2 = 0, T1 = 0, T2 = 0, K1 = 0, K2 = 0;
    qint32 C1 = 0, C2 = 0, C3 = 0;
    qint32 S1 = 0, S2 = 0, S3 = 0, S4 = 0;
    qint32 Address1 = 0;
};

// Reads one cell through data() with its default display role, so it returns the text a view would
// show for that row and column under the given parent.
QString Text(const QAbstractItemModel &m, const QModelIndex &parent, int row, int column)
{
    return m.data(m.index(row, column, parent)).toString();
}

// Lists the text of one column for every row directly under parent, which is the top level when no
// parent is passed. Children not read yet count as zero rows, so the result is empty for an
// unexpanded node.
QStringList Column(const QAbstractItemModel &m, int column, const QModelIndex &parent = {})
{
    QStringList out;
    for (int r = 0; r < m.rowCount(parent); ++r)
        out.append(Text(m, parent, r, column));
    return out;
}

// Counts every change a model announces.
struct TChanges {
    // The spies are attached here, so only signals emitted after construction are counted. A case
    // therefore builds this just before the step that must leave the model untouched.
    explicit TChanges(QAbstractItemModel &m)
        : Reset(&m, &QAbstractItemModel::modelReset), Inserted(&m, &QAbstractItemModel::rowsInserted),
          Removed(&m, &QAbstractItemModel::rowsRemoved), Changed(&m, &QAbstractItemModel::dataChanged),
          Layout(&m, &QAbstractItemModel::layoutChanged)
    {}
    int Count() const
    {
        // Sums all five spies and narrows the result to int. A result of zero means no reset, no
        // inserted or removed rows, no data change and no layout change since construction.
        return int(Reset.count() + Inserted.count() + Removed.count() + Changed.count() + Layout.count());
    }
    QSignalSpy Reset, Inserted, Removed, Changed, Layout;
};

} // namespace

// Each slot gets a freshly built world through init(), and a manager of its own through Manager().
// The database environment and the settings file are created once in initTestCase and shared by
// every case.
class TestCustomerTree : public QObject {
    Q_OBJECT
    TCustomerEnv *FEnv = nullptr;
    // Owned settings, read by every manager. init() and visibility() switch its two visibility
    // flags.
    std::unique_ptr<TIniManager> FIni;
    // Ids of the rows BuildWorld inserted for the current case. They are zero until the first
    // init().
    TWorld W;

    // Dereferences the shared environment, so it is usable only after initTestCase has set FEnv.
    TCustomerFixture &Fix() { return *FEnv->Fix; }

    // A manager of its own (with a tree of its own) for each case.
    std::unique_ptr<TCustomerManager> Manager(bool producers, TModuleCustomerManager *module = nullptr)
    {
        // The module defaults to the environment's one. failedReadKeepsTheRows passes a module on
        // a connection of its own, so that cutting that connection leaves the fixture and the
        // other managers working.
        return std::make_unique<TCustomerManager>(producers ? TCustomerManager::KindProducers
                                                            : TCustomerManager::KindCustomers,
                                                  module ? *module : *FEnv->Module, FIni.get());
    }

    // The names are chosen so that sorted order differs from insertion order: C3 (A...) sorts
    // before C2 (B...), which sorts before C1 (C...). The two events are inserted newest first, so
    // the order-number column proves ordering by date rather than by insertion.
    void BuildWorld()
    {
        TCustomerFixture &f = Fix();
        const qint32 a = FEnv->CityA, b = FEnv->CityB;
        W.P1 = f.Party(zorPartyType::Producer, QStringLiteral("Radwaga Producent"), a);
        W.P2 = f.Party(zorPartyType::Producer, QStringLiteral("Axis Producent"), b);
        W.T1 = f.ScaleType(W.P1, QStringLiteral("WPT"));
        W.T2 = f.ScaleType(W.P1, QStringLiteral("PS"));
        W.K1 = f.ScaleKind(W.T1, QStringLiteral("Pomostowa"));
        W.K2 = f.ScaleKind(W.T1, QStringLiteral("Paletowa"));
        W.C1 = f.Party(zorPartyType::Customer, QStringLiteral("Cukrownia Kraków"), a);
        W.C2 = f.Party(zorPartyType::Customer, QStringLiteral("Browar Łódź"), b);
        W.C3 = f.Party(zorPartyType::Customer, QStringLiteral("Apteka Nowa"), a);
        // The installation address lies in city b, not C1's own city a. S1 and S2 use it; S3
        // carries no address and sits in city a.
        W.Address1 = f.InstallationAddress(W.C1, b);
        W.S1 = f.Scale(W.C1, W.P1, W.K1, b, W.Address1);
        W.S2 = f.Scale(W.C1, W.P1, W.K2, b, W.Address1);
        W.S3 = f.Scale(W.C1, W.P1, W.K1, a);
        W.S4 = f.Scale(W.C2, W.P1, W.K2, b);
        f.Event(W.C1, QStringLiteral("ZL/2"), QStringLiteral("2024-02-01"));
        f.Event(W.C1, QStringLiteral("ZL/1"), QStringLiteral("2024-01-01"));
    }

    static QModelIndex Root(const TCustomerManager &m, qint32 id) { return m.TreeModel()->FindCustomerNode(id); }

private Q_SLOTS:
    // The temporary home must exist before the settings file is created in it. The Polish language
    // makes the expected texts such as "Standardowy" and the city names match.
    void initTestCase()
    {
        const QString home = zorTestEnv::UseTemporaryHome();
        QVERIFY(TModuleDispacher::SetActiveLanguage(TModuleDispacher::Polish));
        const QString file = home + QStringLiteral("/config_main.inizor");
        QVERIFY(TIniManager::CreateInitialFile(file));
        FIni = std::make_unique<TIniManager>(file);
        FIni->LoadSettings();
        FEnv = &TCustomerEnv::Get(TFbTestMode::Local);
    }
    void cleanupTestCase() { TCustomerEnv::DropAll(); }
    // Both visibility flags are reset because visibility() sets one of them per data row. The
    // parties are cleared and rebuilt so that ids and row counts start equal in every case.
    void init()
    {
        FIni->LOAD_CUST_LIKE_CONF = false;
        FIni->LOAD_PROD_LIKE_CONF = false;
        Fix().ClearParties();
        BuildWorld();
    }

    // A new manager owns its tree from construction, empty and not marked loaded until RefreshTree
    // succeeds. The customer tree and the producer tree are told apart by IsProducerTree.
    void treeExistsWithTheManager()
    {
        auto customers = Manager(false), producers = Manager(true);
        QVERIFY(customers->TreeModel());
        QVERIFY(!customers->TreeModel()->IsProducerTree());
        QVERIFY(producers->TreeModel()->IsProducerTree());
        QCOMPARE(customers->TreeSelection(), customers->TreeModel()->Selection());
        QCOMPARE(customers->TreeModel()->rowCount(), 0);
        QVERIFY(!customers->TreeLoaded());
    }

    void refreshReadsRootRowsOnly()
    {
        auto m = Manager(false);
        TCustomerTreeModel &t = *m->TreeModel();
        QSignalSpy reset(&t, &QAbstractItemModel::modelReset);
        // RefreshTree returns true on a successful read and announces it as exactly one model
        // reset.
        QVERIFY(m->RefreshTree(FEnv->UserId, utUser));
        QVERIFY(m->TreeLoaded());
        QCOMPARE(reset.count(), 1);
        // Rows come sorted by name: C3, C2, C1. City column: C3 and C1 were placed in city a
        // (Kraków), C2 in city b (Łódź).
        QCOMPARE(Column(t, 0), QStringList({"Apteka Nowa", "Browar Łódź", "Cukrownia Kraków"}));
        QCOMPARE(Column(t, 1), QStringList({"Kraków", "Łódź", "Kraków"}));
        QCOMPARE(Column(t, 2), QStringList({"Standardowy", "Standardowy", "Standardowy"}));
        // Row 2 is C1. Its events were inserted as ZL/2 (later date) first, yet ZL/1 is listed
        // first.
        QCOMPARE(Text(t, {}, 2, 4), QStringLiteral("ZL/1, ZL/2")); // the party's order numbers, oldest first

        const QModelIndex c1 = Root(*m, W.C1), c3 = Root(*m, W.C3);
        const TCustomerTree *p = t.PartyAt(c1);
        QCOMPARE(p->Id, W.C1);
        QCOMPARE(p->PartyType, zorPartyType::Customer);
        QCOMPARE(p->CityId, FEnv->CityA);
        QCOMPARE(p->CustTypeId, zorSystemRow::StandardCustomerType);
        QVERIFY(p->MainAddressId > 0);
        // The party record keeps a pointer to its own node, and that node is the internal pointer
        // of its model index.
        QCOMPARE(p->Node, c1.internalPointer());
        QVERIFY(t.hasChildren(c1));  // expandable ...
        QCOMPARE(t.rowCount(c1), 0); // ... but nothing read yet
        QVERIFY(t.canFetchMore(c1));
        QVERIFY(!t.hasChildren(c3));

        // The first expansion reads the customer's scales, in the server's order.
        t.fetchMore(c1);
        // The expansion reads S1, S2 and S3, the three scales of C1, and marks the node fully
        // read.
        QCOMPARE(t.rowCount(c1), 3);
        QVERIFY(!t.canFetchMore(c1));
        // K2 is "Paletowa" and K1 is "Pomostowa". C1 has one K2 scale and two K1 scales.
        QCOMPARE(Column(t, 0, c1), QStringList({"Paletowa", "Pomostowa", "Pomostowa"}));
        QList<qint32> ids;
        for (int r = 0; r < 3; ++r) {
            const TScaleTree *s = t.ScaleAt(t.index(r, 0, c1));
            QVERIFY(s);
            ids.append(s->ScaleId);
            QCOMPARE(s->CustomerId, W.C1);
            QCOMPARE(s->CustomerName, QStringLiteral("Cukrownia Kraków"));
            QCOMPARE(s->ProducerId, W.P1);
            QCOMPARE(s->ProducerName, QStringLiteral("Radwaga Producent"));
            QCOMPARE(s->TypeId, W.T1);
            QCOMPARE(s->TypeName, QStringLiteral("WPT"));
            // The kind id is matched through its name, since the row order of the two K1 scales is
            // not fixed by the test.
            QCOMPARE(s->KindId, s->KindName == QLatin1String("Pomostowa") ? W.K1 : W.K2);
            // S1 and S2 are in city b and S3 in city a, so each row's city name must match its own
            // city id.
            QCOMPARE(s->CityName, s->CityId == FEnv->CityA ? QStringLiteral("Kraków") : QStringLiteral("Łódź"));
            QVERIFY(s->AddressId > 0);
        }
        // The ids are sorted before comparing because the rows are ordered by the server, not by
        // id.
        std::sort(ids.begin(), ids.end());
        QCOMPARE(ids, QList<qint32>({W.S1, W.S2, W.S3}));
        // Only S1 and S2 were given Address1. S3 was given only city a.
        QCOMPARE(t.ScaleAt(t.FindScaleNode(W.S1))->AddressId, W.Address1);
        QCOMPARE(t.ScaleAt(t.FindScaleNode(W.S3))->CityId, FEnv->CityA);
        // Column 3 of a scale row under a customer shows the producer's name.
        QCOMPARE(Text(t, c1, 0, 3), QStringLiteral("Radwaga Producent"));

        // Sorted by the saved column, then selected.
        m->SelectTreeNode(W.S3, true);
        // The tree's selection model must have its current index on S3's row after the select
        // call.
        QCOMPARE(t.ScaleAt(m->TreeSelection()->currentIndex())->ScaleId, W.S3);
    }

    // In the producer tree the levels are producer, then scale type, then scale. Kinds are not a
    // level of their own.
    void producerTreeLevels()
    {
        auto m = Manager(true);
        TCustomerTreeModel &t = *m->TreeModel();
        QVERIFY(m->RefreshTree(FEnv->UserId, utUser));
        QCOMPARE(Column(t, 0), QStringList({"Axis Producent", "Radwaga Producent"}));
        QCOMPARE(t.PartyAt(Root(*m, W.P1))->PartyType, zorPartyType::Producer);
        const QModelIndex p1 = Root(*m, W.P1);
        // P2 was given no scale types, so it is not expandable.
        QVERIFY(!t.hasChildren(Root(*m, W.P2)));
        t.fetchMore(p1);
        // Types are listed by name, so PS comes before WPT.
        QCOMPARE(Column(t, 0, p1), QStringList({"PS", "WPT"}));
        const QModelIndex ps = t.index(0, 0, p1), wpt = t.index(1, 0, p1);
        QCOMPARE(t.ScaleTypeAt(wpt)->TypeId, W.T1);
        // T2 (PS) has no scales in the world, hence it is a leaf. WPT is expandable but reads
        // nothing until fetched.
        QVERIFY(!t.hasChildren(ps)); // a type without scales
        QVERIFY(t.hasChildren(wpt));
        QCOMPARE(t.rowCount(wpt), 0);
        t.fetchMore(wpt);
        // T1 (WPT) has four scales: S1, S2 and S3 of C1, plus S4 of C2. Both kinds appear here,
        // since kinds do not form a level.
        QCOMPARE(t.rowCount(wpt), 4);
        for (int r = 0; r < 4; ++r) {
            const TScaleTree *s = t.ScaleAt(t.index(r, 0, wpt));
            QCOMPARE(s->ProducerId, W.P1);
            QCOMPARE(s->ProducerName, QStringLiteral("Radwaga Producent"));
            QCOMPARE(s->TypeId, W.T1);
            QCOMPARE(s->TypeName, QStringLiteral("WPT"));
            // The producer tree reads no order number for its scale rows.
            QVERIFY(s->OrderNumber.isEmpty());
            QCOMPARE(s->CustomerName,
                     s->CustomerId == W.C1 ? QStringLiteral("Cukrownia Kraków") : QStringLiteral("Browar Łódź"));
        }
        // Column 2 of a scale row under a type holds the customer's name. It is sorted here
        // because the row order is not asserted.
        QStringList customers = Column(t, 2, wpt);
        customers.sort();
        QCOMPARE(customers, QStringList({"Browar Łódź", "Cukrownia Kraków", "Cukrownia Kraków", "Cukrownia Kraków"}));
    }

    // Every user made in visibility() is linked to C2 only. With its flag on, a customer tree
    // shows just the linked party. A limited-access user sees one row with the flag off too.
    // Producer trees drop to zero rows whenever only linked parties count, because the link names
    // a customer.
    void visibility_data()
    {
        QTest::addColumn<bool>("producers");
        QTest::addColumn<int>("userType");
        QTest::addColumn<bool>("setting");
        QTest::addColumn<int>("rows");
        QTest::newRow("limited access, setting off") << false << int(utLimitedAccess) << false << 1;
        QTest::newRow("limited access, setting on") << false << int(utLimitedAccess) << true << 1;
        QTest::newRow("user, setting off") << false << int(utUser) << false << 3;
        QTest::newRow("user, setting on") << false << int(utUser) << true << 1;
        QTest::newRow("administrator, setting on") << false << int(utAdministrator) << true << 1;
        QTest::newRow("producers: limited access") << true << int(utLimitedAccess) << false << 0;
        QTest::newRow("producers: user, setting off") << true << int(utUser) << false << 2;
        QTest::newRow("producers: user, setting on") << true << int(utUser) << true << 0;
    }
    void visibility()
    {
        QFETCH(bool, producers);
        QFETCH(int, userType);
        QFETCH(bool, setting);
        QFETCH(int, rows);
        // The data tag is part of the name, so each data row creates a distinct user.
        const qint32 user =
            Fix().User(QStringLiteral("Ula"), QStringLiteral("Widok %1").arg(QTest::currentDataTag()), userType);
        Fix().Link(user, W.C2);
        (producers ? FIni->LOAD_PROD_LIKE_CONF : FIni->LOAD_CUST_LIKE_CONF) = setting;
        auto m = Manager(producers);
        QVERIFY(m->RefreshTree(user, userType));
        QCOMPARE(m->TreeModel()->rowCount(), rows);
        // With one row left, it must be the linked customer C2.
        if (rows == 1)
            QCOMPARE(m->TreeModel()->PartyAt(m->TreeModel()->index(0, 0))->Id, W.C2);
    }

    void singlePartyRows()
    {
        auto customers = Manager(false), producers = Manager(true);
        QVERIFY(customers->RefreshTree(FEnv->UserId, utUser));
        QVERIFY(producers->RefreshTree(FEnv->UserId, utUser));
        TCustomerTreeModel &c = *customers->TreeModel();
        const QModelIndex c1 = Root(*customers, W.C1);
        c.fetchMore(c1);

        // A new party is read and appended; one of the other kind is not.
        const qint32 type = Fix().CustType(QStringLiteral("Piekarnia"), 12);
        const qint32 added = Fix().Party(zorPartyType::Customer, QStringLiteral("Zakład Nowy"), FEnv->CityB, 0, type);
        customers->AddCustomerNode(added);
        // The producer tree ignores a customer id and keeps its two producers.
        producers->AddCustomerNode(added);
        QCOMPARE(c.rowCount(), 4);
        QCOMPARE(producers->TreeModel()->rowCount(), 2);
        const QModelIndex row = Root(*customers, added);
        // The new party ends up as the fourth top-level row, after the three read by the refresh.
        QCOMPARE(row.row(), 3);
        QCOMPARE(Text(c, {}, 3, 0), QStringLiteral("Zakład Nowy"));
        QCOMPARE(Text(c, {}, 3, 1), QStringLiteral("Łódź"));
        QCOMPARE(Text(c, {}, 3, 2), QStringLiteral("Piekarnia"));
        QCOMPARE(c.PartyAt(row)->IconIndex, 12);
        QCOMPARE(c.PartyAt(row)->CustTypeId, type);
        QVERIFY(c.PartyAt(row)->MainAddressId > 0);
        // The new party has no scales, so its row is not expandable.
        QVERIFY(!c.hasChildren(row));
        customers->AddCustomerNode(added); // twice gives one row
        QCOMPARE(c.rowCount(), 4);

        // Ids that name no party of this kind.
        TChanges changes(c);
        customers->AddCustomerNode(987654);
        customers->AddCustomerNode(0);
        customers->AddCustomerNode(-3);
        // P1 is a producer, so it names no party of the customer tree.
        customers->AddCustomerNode(W.P1);
        customers->RefreshCustomerNode(W.P1); // not in this tree
        QCOMPARE(changes.Count(), 0);

        // A party changed elsewhere: its row, and the name its scales show.
        Fix().Exec(QStringLiteral("UPDATE KLIENCI SET NAZWA = 'Cukrownia Nowa', ID_TYP_KLIENT = %1 WHERE ID = %2")
                       .arg(type)
                       .arg(W.C1));
        customers->RefreshCustomerNode(W.C1);
        // The index taken before the refresh still points at C1's row, so the row is updated in
        // place rather than moved.
        QCOMPARE(Text(c, {}, c1.row(), 0), QStringLiteral("Cukrownia Nowa"));
        QCOMPARE(Text(c, {}, c1.row(), 2), QStringLiteral("Piekarnia"));
        QCOMPARE(c.data(c1, TCustomerTreeModel::IconIndexRole).toInt(), 12);
        QCOMPARE(c.rowCount(c1), 3); // the scales stay read
        // A scale row read earlier also shows the new customer name, not the old one.
        QCOMPARE(c.ScaleAt(c.index(0, 0, c1))->CustomerName, QStringLiteral("Cukrownia Nowa"));

        // A party not shown (limited list) is not added by a refresh of its row.
        const qint32 other = Fix().Party(zorPartyType::Customer, QStringLiteral("Inny"), FEnv->CityA);
        customers->RefreshCustomerNode(other);
        QVERIFY(!Root(*customers, other).isValid());
    }

    // When expandFirst is false the parent has no scales (C3, or type PS), and a new scale only
    // turns it into an unread, expandable node. When it is true the parent's scales are already
    // read, and the new scale is inserted at once.
    void singleScaleRows_data()
    {
        QTest::addColumn<bool>("producers");
        QTest::addColumn<bool>("expandFirst");
        QTest::addColumn<bool>("shownAtOnce");
        QTest::newRow("customer without scales") << false << false << false;
        QTest::newRow("customer's scales read") << false << true << true;
        QTest::newRow("type without scales") << true << false << false;
        QTest::newRow("type's scales read") << true << true << true;
    }
    void singleScaleRows()
    {
        QFETCH(bool, producers);
        QFETCH(bool, expandFirst);
        QFETCH(bool, shownAtOnce);
        auto m = Manager(producers);
        TCustomerTreeModel &t = *m->TreeModel();
        QVERIFY(m->RefreshTree(FEnv->UserId, utUser));
        // A new kind of the type PS (no scales yet) for a customer.
        const qint32 kind = Fix().ScaleKind(W.T2, QStringLiteral("Sklepowa"));
        // C2 has one scale (S4) and C3 has none.
        const qint32 customer = expandFirst ? W.C2 : W.C3;
        QModelIndex parent;
        if (producers) {
            // P1 must be expanded for the PS type row to exist.
            t.fetchMore(Root(*m, W.P1));
            parent = t.FindScaleTypeNode(W.T2);
            if (expandFirst) {
                // This gives PS a scale so it becomes expandable. The refresh that follows
                // rebuilds the tree from its root rows, so P1 is expanded again and the PS index
                // is looked up afresh.
                Fix().Scale(W.C1, W.P1, kind, FEnv->CityA); // PS has a scale now
                QVERIFY(m->RefreshTree(FEnv->UserId, utUser));
                t.fetchMore(Root(*m, W.P1));
                parent = t.FindScaleTypeNode(W.T2);
            }
        } else {
            parent = Root(*m, customer);
        }
        if (expandFirst)
            t.fetchMore(parent);
        // One in both expanded cases: S4 under C2, or the C1 scale made above under PS.
        const int before = t.rowCount(parent);
        // An unread parent without scales must start out not expandable, and a read parent must
        // already be expandable.
        QCOMPARE(t.hasChildren(parent), expandFirst);

        // Placed in city b, so its city name below is Łódź.
        const qint32 scale = Fix().Scale(customer, W.P1, kind, FEnv->CityB);
        m->AddScaleNode(scale);
        QVERIFY(t.hasChildren(parent));
        const QModelIndex shown = t.FindScaleNode(scale);
        // The scale row exists at once only when the parent's children were already read.
        QCOMPARE(shown.isValid(), shownAtOnce);
        if (!shownAtOnce) {
            QCOMPARE(t.rowCount(parent), 0); // a placeholder: read on expansion
            t.fetchMore(parent);
        } else {
            QCOMPARE(t.rowCount(parent), before + 1);
        }
        // In every case the scale is now findable, either inserted directly or read by the
        // expansion.
        const TScaleTree *s = t.ScaleAt(t.FindScaleNode(scale));
        QVERIFY(s);
        // The scale hangs under the customer in the customer tree and under its type in the
        // producer tree.
        QCOMPARE(t.FindScaleNode(scale).parent(), parent);
        QCOMPARE(s->KindName, QStringLiteral("Sklepowa"));
        QCOMPARE(s->TypeId, W.T2);
        QCOMPARE(s->CustomerId, customer);
        QCOMPARE(s->ProducerId, W.P1);
        QCOMPARE(s->CityName, QStringLiteral("Łódź"));
        if (producers)
            QVERIFY(s->OrderNumber.isEmpty());
    }

    void scaleThatIsGone()
    {
        auto customers = Manager(false), producers = Manager(true);
        QVERIFY(customers->RefreshTree(FEnv->UserId, utUser));
        QVERIFY(producers->RefreshTree(FEnv->UserId, utUser));
        // P1 is expanded so that a new type would have a read parent to be inserted under.
        producers->TreeModel()->fetchMore(Root(*producers, W.P1));
        TChanges c(*customers->TreeModel()), p(*producers->TreeModel());
        customers->AddScaleNode(987654); // no such scale
        producers->AddScaleNode(987654);
        customers->AddScaleNode(0);
        customers->AddScaleNode(-5);
        producers->AddScaleTypeNode(987654);
        // A scale-type row belongs only to the producer tree, so the customer tree must ignore
        // this call.
        customers->AddScaleTypeNode(W.T1); // producers only
        QCOMPARE(c.Count() + p.Count(), 0);
        // C3 gained no placeholder from the failed scale reads.
        QVERIFY(!customers->TreeModel()->hasChildren(Root(*customers, W.C3)));
    }

    void scaleTypeRows()
    {
        auto m = Manager(true);
        TCustomerTreeModel &t = *m->TreeModel();
        QVERIFY(m->RefreshTree(FEnv->UserId, utUser));
        const QModelIndex p1 = Root(*m, W.P1), p2 = Root(*m, W.P2);

        // Producer without types: a new type makes it expandable.
        const qint32 onP2 = Fix().ScaleType(W.P2, QStringLiteral("AX"));
        // P2 had no types. The new type only marks P2 expandable, and nothing is read until
        // fetchMore.
        m->AddScaleTypeNode(onP2);
        QVERIFY(t.hasChildren(p2));
        QCOMPARE(t.rowCount(p2), 0);
        t.fetchMore(p2);
        QCOMPARE(Column(t, 0, p2), QStringList({"AX"}));
        // Types not read yet: nothing added; the expansion shows it.
        const qint32 third = Fix().ScaleType(W.P1, QStringLiteral("AB"));
        // P1's types were never read, so nothing is inserted. The later expansion reads PS, WPT
        // and AB, which gives 3.
        m->AddScaleTypeNode(third);
        QCOMPARE(t.rowCount(p1), 0);
        t.fetchMore(p1);
        QCOMPARE(t.rowCount(p1), 3);
        // Types read: added at once, without scales, under its producer.
        const qint32 fourth = Fix().ScaleType(W.P1, QStringLiteral("ZZ"));
        // P1's types are read now, so ZZ is inserted directly as the fourth row.
        m->AddScaleTypeNode(fourth);
        QCOMPARE(t.rowCount(p1), 4);
        const QModelIndex added = t.FindScaleTypeNode(fourth);
        QCOMPARE(added.parent(), p1);
        QCOMPARE(t.data(added).toString(), QStringLiteral("ZZ"));
        // A freshly added type has no scales and so is not expandable.
        QVERIFY(!t.hasChildren(added));
    }

    // A failed read leaves the tree as it was and is asked again: the
    // manager's connection is cut, then attached again.
    void failedReadKeepsTheRows_data()
    {
        // Names the loader that is made to fail, then repeated after the connection is restored.
        QTest::addColumn<QString>("read");
        QTest::newRow("whole tree") << "refresh";
        QTest::newRow("expansion") << "expand";
        QTest::newRow("new party") << "party";
        QTest::newRow("changed party") << "changed";
        QTest::newRow("new scale") << "scale";
        QTest::newRow("new scale type") << "type";
    }
    void failedReadKeepsTheRows()
    {
        QFETCH(QString, read);
        try {
            // A connection of its own, so that Detach below cuts only this manager's reads. The
            // fixture keeps writing through the environment's connection.
            auto connection = TTestDatabase::SharedWithSchema(TFbTestMode::Local).Connect();
            // Saved before the cut so the same connection can be attached again.
            const TFbConnectParams params = connection->Params();
            TModuleCustomerManager module(*connection);
            // Only the scale-type case needs the producer tree, because type rows exist only
            // there.
            const bool producers = read == QLatin1String("type");
            auto m = Manager(producers, &module);
            TCustomerTreeModel &t = *m->TreeModel();
            QVERIFY(m->RefreshTree(FEnv->UserId, utUser));
            const qint32 rootId = producers ? W.P1 : W.C2;
            // For the new-scale and new-type cases the parent is read first, so the added row has
            // a place to go. In the expansion case C2 stays unread so that LoadChildren does the
            // reading.
            if (read == QLatin1String("scale") || producers)
                t.fetchMore(Root(*m, rootId));
            // All four changes are made before the cut, and each case reads only the one it needs.
            const qint32 party = Fix().Party(zorPartyType::Customer, QStringLiteral("Nowy"), FEnv->CityA);
            const qint32 scale = Fix().Scale(W.C2, W.P1, W.K1, FEnv->CityA);
            const qint32 type = Fix().ScaleType(W.P1, QStringLiteral("Nowy typ"));
            Fix().Exec(QStringLiteral("UPDATE KLIENCI SET NAZWA = 'Browar Nowy' WHERE ID = %1").arg(W.C2));
            // RefreshTree and LoadChildren report success. The single-row calls return nothing, so
            // the lambda answers true for them, and only their effect on the model is checked.
            const auto act = [&] {
                if (read == QLatin1String("refresh"))
                    return m->RefreshTree(FEnv->UserId, utUser);
                if (read == QLatin1String("expand"))
                    return t.LoadChildren(Root(*m, rootId));
                if (read == QLatin1String("party"))
                    m->AddCustomerNode(party);
                else if (read == QLatin1String("changed"))
                    m->RefreshCustomerNode(W.C2);
                else if (read == QLatin1String("scale"))
                    m->AddScaleNode(scale);
                else
                    m->AddScaleTypeNode(type);
                return true;
            };
            // Snapshot of the top-level names and of the root's child count, to compare after the
            // failed read.
            const QStringList rows = Column(t, 0);
            const int children = t.rowCount(Root(*m, rootId));

            // From here the manager's reads through this module cannot reach the server.
            connection->Detach();
            TChanges changes(t);
            const bool answer = act();
            // Only the two loaders that return a result must report the failure.
            if (read == QLatin1String("refresh") || read == QLatin1String("expand"))
                QVERIFY(!answer);
            QCOMPARE(changes.Count(), 0);
            QCOMPARE(Column(t, 0), rows);
            QCOMPARE(t.rowCount(Root(*m, rootId)), children);
            // A failed refresh does not clear the loaded state of the previous successful one.
            QVERIFY(m->TreeLoaded());
            if (read == QLatin1String("expand"))
                QVERIFY(t.canFetchMore(Root(*m, rootId))); // still to be read

            connection->Attach(params);
            // The same read must succeed now and change the model.
            QVERIFY(act());
            QVERIFY(changes.Count() > 0);
            if (read == QLatin1String("refresh"))
                QCOMPARE(t.rowCount(), rows.size() + 1);
            else if (read == QLatin1String("expand"))
                QCOMPARE(t.rowCount(Root(*m, rootId)), 2);
            else if (read == QLatin1String("party"))
                QVERIFY(Root(*m, party).isValid());
            else if (read == QLatin1String("changed"))
                QCOMPARE(t.PartyAt(Root(*m, W.C2))->Name, QStringLiteral("Browar Nowy"));
            else if (read == QLatin1String("scale"))
                QVERIFY(t.FindScaleNode(scale).isValid());
            else
                QVERIFY(t.FindScaleTypeNode(type).isValid());
        }
        TREMOLA_DB_CATCH
    }

    // Last: it changes a procedure and restores the script.
    void failedExpansionIsRetried()
    {
        auto m = Manager(false);
        TCustomerTreeModel &t = *m->TreeModel();
        QVERIFY(m->RefreshTree(FEnv->UserId, utUser));
        const QModelIndex c1 = Root(*m, W.C1);
        // Redefines the procedure with a body that divides by zero, so any call to it fails on the
        // server. While it is in place, the expansion of C1 below is expected to fail.
        Fix().Exec(QStringLiteral("CREATE OR ALTER PROCEDURE KLIENT_POBIERZ_WAGI_01 (ID_KLIENT INTEGER) "
                                  "RETURNS (ID INTEGER) AS BEGIN ID = 1 / 0; SUSPEND; END"));
        QVERIFY(!t.LoadChildren(c1));
        // A failed expansion adds no rows and leaves the node marked as still to be read.
        QCOMPARE(t.rowCount(c1), 0);
        QVERIFY(t.canFetchMore(c1)); // still to be read
        // Re-running the procedures script puts the original procedure back. The same expansion
        // then reads C1's three scales.
        TFbScript(*FEnv->Connection)
            .RunFile(TTestDatabase::SchemaFolder() + QStringLiteral("/140_customers_procs.sql"));
        QVERIFY(t.LoadChildren(c1));
        QCOMPARE(t.rowCount(c1), 3);
        QVERIFY(!t.canFetchMore(c1));
    }
};

// Generates main() for this test class. The moc include is needed because the Q_OBJECT class is
// declared in this source file.
QTEST_MAIN(TestCustomerTree)
#include "tst_modCustomerTree.moc"
