// The customer and producer tree models against a real database: loading
// root rows only, children on first expansion, the operations that keep
// the trees current, sorting, search, selection and per-user visibility.

#include "customerFixture.h"
#include "fbConnection.h"
#include "fbScript.h"
#include "modCustomerManager.h"
#include "modCustomerTree.h"
#include "testDatabase.h"
#include "zorIniManager.h"
#include "zorResources.h"
#include "zorTestEnv.h"

#include <QAbstractItemModelTester>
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

QString Text(const QAbstractItemModel &m, const QModelIndex &parent, int row, int column)
{
    return m.data(m.index(row, column, parent)).toString();
}

QStringList Column(const QAbstractItemModel &m, int column, const QModelIndex &parent = {})
{
    QStringList out;
    for (int r = 0; r < m.rowCount(parent); ++r)
        out.append(Text(m, parent, r, column));
    return out;
}

} // namespace

class TestCustomerTree : public QObject {
    Q_OBJECT
    TCustomerEnv *FEnv = nullptr;
    std::unique_ptr<TIniManager> FIni;
    TWorld W;

    TCustomerFixture &Fix() { return *FEnv->Fix; }

    std::unique_ptr<TCustomerTreeModel> Tree(bool producers)
    {
        TCustomerManager &m = producers ? *FEnv->Producers : *FEnv->Customers;
        return std::make_unique<TCustomerTreeModel>(m, FIni.get());
    }

    void BuildWorld()
    {
        TCustomerFixture &f = Fix();
        const qint32 a = FEnv->CityA, b = FEnv->CityB;
        W.P1 = f.Party(2, QStringLiteral("Radwaga Producent"), a);
        W.P2 = f.Party(2, QStringLiteral("Axis Producent"), b);
        W.T1 = f.ScaleType(W.P1, QStringLiteral("WPT"));
        W.T2 = f.ScaleType(W.P1, QStringLiteral("PS"));
        W.K1 = f.ScaleKind(W.T1, QStringLiteral("Pomostowa"));
        W.K2 = f.ScaleKind(W.T1, QStringLiteral("Paletowa"));
        W.C1 = f.Party(1, QStringLiteral("Cukrownia Kraków"), a);
        W.C2 = f.Party(1, QStringLiteral("Browar Łódź"), b);
        W.C3 = f.Party(1, QStringLiteral("Apteka Nowa"), a);
        W.Address1 = f.InstallationAddress(W.C1, b);
        W.S1 = f.Scale(W.C1, W.P1, W.K1, b, W.Address1);
        W.S2 = f.Scale(W.C1, W.P1, W.K2, b, W.Address1);
        W.S3 = f.Scale(W.C1, W.P1, W.K1, a);
        W.S4 = f.Scale(W.C2, W.P1, W.K2, b);
        f.Event(W.C1, QStringLiteral("ZL/2"), QStringLiteral("2024-02-01"));
        f.Event(W.C1, QStringLiteral("ZL/1"), QStringLiteral("2024-01-01"));
    }

    QModelIndex Root(TCustomerTreeModel &t, qint32 id) { return t.FindCustomerNode(id); }

private Q_SLOTS:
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
    void init()
    {
        FIni->LOAD_CUST_LIKE_CONF = false;
        FIni->LOAD_PROD_LIKE_CONF = false;
        Fix().ClearParties();
        BuildWorld();
    }

    void refreshReadsRootRowsOnly()
    {
        auto t = Tree(false);
        QVERIFY(!t->TreeLoaded);
        QSignalSpy reset(t.get(), &QAbstractItemModel::modelReset);
        QVERIFY(t->RefreshTree(FEnv->UserId, 1));
        QVERIFY(t->TreeLoaded);
        QCOMPARE(reset.count(), 1);
        QCOMPARE(t->columnCount(), 5);
        QCOMPARE(Column(*t, 0), QStringList({"Apteka Nowa", "Browar Łódź", "Cukrownia Kraków"}));
        QCOMPARE(Column(*t, 1), QStringList({"Kraków", "Łódź", "Kraków"}));
        QCOMPARE(Column(*t, 2), QStringList({"Standardowy", "Standardowy", "Standardowy"}));
        QCOMPARE(Text(*t, {}, 2, 4), QStringLiteral("ZL/1, ZL/2")); // the party's order numbers, oldest first
        QCOMPARE(t->headerData(0, Qt::Horizontal).toString(), strtxtFormMainHeader_001);
        QCOMPARE(t->headerData(4, Qt::Horizontal).toString(), strtxtFormMainHeader_002);

        const QModelIndex c1 = Root(*t, W.C1), c3 = Root(*t, W.C3);
        QVERIFY(t->hasChildren(c1));        // expandable ...
        QCOMPARE(t->rowCount(c1), 0);       // ... but nothing read yet
        QVERIFY(t->canFetchMore(c1));
        QVERIFY(!t->hasChildren(c3));
        QCOMPARE(t->PartyAt(c1)->Node, c1.internalPointer());

        t->fetchMore(c1);
        QCOMPARE(t->rowCount(c1), 3);
        QVERIFY(!t->canFetchMore(c1));
        QCOMPARE(Column(*t, 0, c1), QStringList({"Paletowa", "Pomostowa", "Pomostowa"})); // server order
        const TScaleTree *s = t->ScaleAt(t->index(0, 0, c1));
        QVERIFY(s);
        QCOMPARE(s->CustomerId, W.C1);
        QCOMPARE(s->CustomerName, QStringLiteral("Cukrownia Kraków"));
        QCOMPARE(Text(*t, c1, 0, 3), QStringLiteral("Radwaga Producent"));
        QCOMPARE(t->data(t->index(0, 0, c1), TCustomerTreeModel::IconIndexRole).toInt(), 1);
        QCOMPARE(t->data(c1, TCustomerTreeModel::ItemKindRole).toInt(), int(TCustomerTreeModel::RowParty));
    }

    void producerTreeLevels()
    {
        auto t = Tree(true);
        QVERIFY(t->RefreshTree(FEnv->UserId, 1));
        QCOMPARE(t->columnCount(), 3);
        QCOMPARE(Column(*t, 0), QStringList({"Axis Producent", "Radwaga Producent"}));
        QCOMPARE(t->headerData(2, Qt::Horizontal).toString(), strtxtFormMainHeader_008);
        const QModelIndex p1 = Root(*t, W.P1);
        QVERIFY(!t->hasChildren(Root(*t, W.P2)));
        t->fetchMore(p1);
        QCOMPARE(Column(*t, 0, p1), QStringList({"PS", "WPT"}));
        const QModelIndex ps = t->index(0, 0, p1), wpt = t->index(1, 0, p1);
        QVERIFY(!t->hasChildren(ps)); // a type without scales
        QVERIFY(t->hasChildren(wpt));
        QCOMPARE(t->rowCount(wpt), 0);
        QCOMPARE(t->data(wpt, TCustomerTreeModel::IconIndexRole).toInt(), 2);
        QCOMPARE(t->data(p1, TCustomerTreeModel::IconIndexRole).toInt(), 0);
        t->fetchMore(wpt);
        QCOMPARE(t->rowCount(wpt), 4);
        const TScaleTree *s = t->ScaleAt(t->index(0, 0, wpt));
        QCOMPARE(s->ProducerId, W.P1);
        QCOMPARE(s->ProducerName, QStringLiteral("Radwaga Producent"));
        QCOMPARE(s->TypeId, W.T1);
        QVERIFY(s->OrderNumber.isEmpty());
        QStringList customers = Column(*t, 2, wpt);
        customers.sort();
        QCOMPARE(customers, QStringList({"Browar Łódź", "Cukrownia Kraków", "Cukrownia Kraków",
                                         "Cukrownia Kraków"}));
    }

    void modelTester_data()
    {
        QTest::addColumn<bool>("producers");
        QTest::newRow("customers") << false;
        QTest::newRow("producers") << true;
    }
    void modelTester()
    {
        QFETCH(bool, producers);
        auto t = Tree(producers);
        QAbstractItemModelTester tester(t.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(t->RefreshTree(FEnv->UserId, 1));
        // The tester reads every level (fetchMore included); then the
        // operations run under its eye.
        t->HeaderClicked(0);
        t->HeaderClicked(1);
        t->UpdateCityName(FEnv->CityB, QStringLiteral("Łódź Nowa"));
        t->AddScaleNode(Fix().Scale(W.C2, W.P1, W.K1, FEnv->CityA));
        t->DeleteScaleNodesOfParty(producers ? W.C1 : W.P1);
        t->AddCustomerNode(Fix().Party(producers ? 2 : 1, QStringLiteral("Nowy"), FEnv->CityA));
        t->DeleteCustomerNode(producers ? W.P2 : W.C3);
        t->SortBySavedColumn();
        QVERIFY(t->RefreshTree(FEnv->UserId, 1));
    }

    void newScaleOfPartyWithoutScales()
    {
        auto t = Tree(false);
        t->RefreshTree(FEnv->UserId, 1);
        const QModelIndex c3 = Root(*t, W.C3);
        QVERIFY(!t->hasChildren(c3));
        const qint32 scale = Fix().Scale(W.C3, W.P1, W.K1, FEnv->CityA);
        QSignalSpy changed(t.get(), &QAbstractItemModel::dataChanged);
        t->AddScaleNode(scale);
        QVERIFY(t->hasChildren(c3)); // a placeholder: expandable ...
        QCOMPARE(t->rowCount(c3), 0); // ... with the scale read on expansion
        QVERIFY(!changed.isEmpty());
        t->fetchMore(c3);
        QCOMPARE(t->rowCount(c3), 1);
        QCOMPARE(t->ScaleAt(t->index(0, 0, c3))->ScaleId, scale);
    }

    void newScaleBeforeExpansion()
    {
        auto t = Tree(false);
        t->RefreshTree(FEnv->UserId, 1);
        const QModelIndex c2 = Root(*t, W.C2);
        const qint32 scale = Fix().Scale(W.C2, W.P1, W.K1, FEnv->CityA);
        QSignalSpy inserted(t.get(), &QAbstractItemModel::rowsInserted);
        t->AddScaleNode(scale);
        QCOMPARE(inserted.count(), 0);
        QCOMPARE(t->rowCount(c2), 0);
        t->fetchMore(c2);
        QCOMPARE(t->rowCount(c2), 2); // the expansion shows it

        // Once expanded, a new scale is added at once.
        const qint32 third = Fix().Scale(W.C2, W.P1, W.K2, FEnv->CityB);
        t->AddScaleNode(third);
        QCOMPARE(t->rowCount(c2), 3);
        QCOMPARE(t->ScaleAt(t->index(2, 0, c2))->ScaleId, third);
    }

    void newScaleInProducersTree()
    {
        auto t = Tree(true);
        t->RefreshTree(FEnv->UserId, 1);
        const QModelIndex p1 = Root(*t, W.P1);
        t->fetchMore(p1);
        const QModelIndex ps = t->FindScaleTypeNode(W.T2);
        QVERIFY(!t->hasChildren(ps));
        const qint32 k3 = Fix().ScaleKind(W.T2, QStringLiteral("Sklepowa"));
        const qint32 scale = Fix().Scale(W.C3, W.P1, k3, FEnv->CityA);
        t->AddScaleNode(scale);
        QVERIFY(t->hasChildren(ps));
        QCOMPARE(t->rowCount(ps), 0);
        t->fetchMore(ps);
        QCOMPARE(t->rowCount(ps), 1);
        const qint32 next = Fix().Scale(W.C2, W.P1, k3, FEnv->CityA);
        t->AddScaleNode(next);
        QCOMPARE(t->rowCount(ps), 2);
        QVERIFY(t->ScaleAt(t->index(1, 0, ps))->OrderNumber.isEmpty());
        QCOMPARE(t->FindScaleNode(next), t->index(1, 0, ps));
    }

    void scaleThatIsGone()
    {
        auto customers = Tree(false), producers = Tree(true);
        customers->RefreshTree(FEnv->UserId, 1);
        producers->RefreshTree(FEnv->UserId, 1);
        QSignalSpy c1(customers.get(), &QAbstractItemModel::dataChanged);
        QSignalSpy c2(customers.get(), &QAbstractItemModel::rowsInserted);
        QSignalSpy p1(producers.get(), &QAbstractItemModel::dataChanged);
        QSignalSpy p2(producers.get(), &QAbstractItemModel::rowsInserted);
        customers->AddScaleNode(987654); // ID_WYJ 0
        producers->AddScaleNode(987654);
        customers->AddScaleNode(-5);
        QCOMPARE(c1.count() + c2.count() + p1.count() + p2.count(), 0);
        QVERIFY(!customers->hasChildren(Root(*customers, W.C3)));
    }

    void cityRename()
    {
        auto customers = Tree(false), producers = Tree(true);
        customers->RefreshTree(FEnv->UserId, 1);
        producers->RefreshTree(FEnv->UserId, 1);
        const QModelIndex c1 = Root(*customers, W.C1);
        customers->fetchMore(c1);
        const QModelIndex p1 = Root(*producers, W.P1);
        producers->fetchMore(p1);
        const QModelIndex wpt = producers->FindScaleTypeNode(W.T1);
        producers->fetchMore(wpt);

        const QString name = QStringLiteral("Łódź Widzew");
        customers->UpdateCityName(FEnv->CityB, name);
        producers->UpdateCityName(FEnv->CityB, name);
        QCOMPARE(Text(*customers, {}, Root(*customers, W.C2).row(), 1), name); // customer row
        QCOMPARE(Column(*customers, 1, c1).count(name), 2);                   // its scales at B
        QCOMPARE(Text(*producers, {}, Root(*producers, W.P2).row(), 1), name); // producer row
        QCOMPARE(Column(*producers, 1, wpt).count(name), 3);                  // scales below the type
        QCOMPARE(Column(*customers, 1).count(QStringLiteral("Kraków")), 2);   // others unchanged
    }

    void deletedCustomerLeavesProducersTree()
    {
        auto producers = Tree(true);
        producers->RefreshTree(FEnv->UserId, 1);
        producers->fetchMore(Root(*producers, W.P1));
        const QModelIndex wpt = producers->FindScaleTypeNode(W.T1);
        producers->fetchMore(wpt);
        QCOMPARE(producers->rowCount(wpt), 4);
        producers->DeleteScaleNodesOfParty(W.C1); // C1 had three scales
        QCOMPARE(producers->rowCount(wpt), 1);
        QCOMPARE(producers->ScaleAt(producers->index(0, 0, wpt))->ScaleId, W.S4);

        auto customers = Tree(false);
        customers->RefreshTree(FEnv->UserId, 1);
        const QModelIndex c1 = Root(*customers, W.C1);
        customers->fetchMore(c1);
        customers->fetchMore(Root(*customers, W.C2));
        customers->DeleteScaleNodesOfParty(W.P1); // the producer went
        QCOMPARE(customers->rowCount(c1), 0);
        QCOMPARE(customers->rowCount(Root(*customers, W.C2)), 0);
        customers->DeleteCustomerNode(W.C1);
        QVERIFY(!Root(*customers, W.C1).isValid());
        QCOMPARE(customers->rowCount(), 2);
    }

    void singleRowOperations()
    {
        auto customers = Tree(false), producers = Tree(true);
        customers->RefreshTree(FEnv->UserId, 1);
        producers->RefreshTree(FEnv->UserId, 1);
        const QModelIndex c1 = Root(*customers, W.C1);
        customers->fetchMore(c1);

        // A new party is appended with no children; one of the other kind is not.
        const qint32 added = Fix().Party(1, QStringLiteral("Zakład Nowy"), FEnv->CityA);
        customers->AddCustomerNode(added);
        producers->AddCustomerNode(added);
        QCOMPARE(customers->rowCount(), 4);
        QCOMPARE(producers->rowCount(), 2);
        QCOMPARE(Text(*customers, {}, 3, 0), QStringLiteral("Zakład Nowy"));
        QVERIFY(!customers->hasChildren(Root(*customers, added)));
        customers->AddCustomerNode(added); // twice gives one row
        QCOMPARE(customers->rowCount(), 4);

        // A party changed elsewhere: name, type, city, and its scales' customer.
        const qint32 type = Fix().CustType(QStringLiteral("Piekarnia"), 12);
        Fix().Exec(QStringLiteral("UPDATE KLIENCI SET NAZWA = 'Cukrownia Nowa', ID_TYP_KLIENT = %1 WHERE ID = %2")
                       .arg(type)
                       .arg(W.C1));
        customers->RefreshCustomerNode(W.C1);
        QCOMPARE(Text(*customers, {}, c1.row(), 0), QStringLiteral("Cukrownia Nowa"));
        QCOMPARE(Text(*customers, {}, c1.row(), 2), QStringLiteral("Piekarnia"));
        QCOMPARE(customers->data(c1, TCustomerTreeModel::IconIndexRole).toInt(), 12);
        QCOMPARE(customers->ScaleAt(customers->index(0, 0, c1))->CustomerName, QStringLiteral("Cukrownia Nowa"));

        customers->UpdateCustType(type, 20, QStringLiteral("Piekarnia rzemieślnicza"));
        QCOMPARE(Text(*customers, {}, c1.row(), 2), QStringLiteral("Piekarnia rzemieślnicza"));
        QCOMPARE(customers->data(c1, TCustomerTreeModel::IconIndexRole).toInt(), 20);
        QCOMPARE(Text(*customers, {}, Root(*customers, W.C2).row(), 2), QStringLiteral("Standardowy"));

        const qint32 head = customers->PartyAt(c1)->MainAddressId;
        customers->UpdateMainAddressCity(head, FEnv->CityB, QStringLiteral("Łódź"));
        QCOMPARE(customers->PartyAt(c1)->CityId, FEnv->CityB);
        customers->UpdateScaleAddressCity(W.Address1, FEnv->CityA, QStringLiteral("Kraków"));
        QCOMPARE(Column(*customers, 1, c1), QStringList({"Kraków", "Kraków", "Kraków"}));

        customers->UpdateScaleKindName(W.K2, QStringLiteral("Paletowa XL"));
        QCOMPARE(Column(*customers, 0, c1).count(QStringLiteral("Paletowa XL")), 1);
        customers->DeleteScaleNode(W.S1);
        QCOMPARE(customers->rowCount(c1), 2);
        QVERIFY(!customers->FindScaleNode(W.S1).isValid());
    }

    void scaleTypeRows()
    {
        auto t = Tree(true);
        t->RefreshTree(FEnv->UserId, 1);
        const QModelIndex p1 = Root(*t, W.P1), p2 = Root(*t, W.P2);

        // Producer without types: a new type becomes a placeholder.
        const qint32 onP2 = Fix().ScaleType(W.P2, QStringLiteral("AX"));
        t->AddScaleTypeNode(onP2);
        QVERIFY(t->hasChildren(p2));
        QCOMPARE(t->rowCount(p2), 0);
        // Types not read yet: nothing added; the expansion shows it.
        const qint32 third = Fix().ScaleType(W.P1, QStringLiteral("AB"));
        t->AddScaleTypeNode(third);
        QCOMPARE(t->rowCount(p1), 0);
        t->fetchMore(p1);
        QCOMPARE(t->rowCount(p1), 3);
        // Types read: added at once, without scales.
        const qint32 fourth = Fix().ScaleType(W.P1, QStringLiteral("ZZ"));
        t->AddScaleTypeNode(fourth);
        QCOMPARE(t->rowCount(p1), 4);
        QVERIFY(!t->hasChildren(t->FindScaleTypeNode(fourth)));
        t->AddScaleTypeNode(999999);
        QCOMPARE(t->rowCount(p1), 4);

        const QModelIndex wpt = t->FindScaleTypeNode(W.T1);
        t->fetchMore(wpt);
        t->UpdateScaleTypeName(W.T1, QStringLiteral("WPT-2"));
        QCOMPARE(t->data(t->FindScaleTypeNode(W.T1)).toString(), QStringLiteral("WPT-2"));
        QCOMPARE(t->ScaleAt(t->index(0, 0, t->FindScaleTypeNode(W.T1)))->TypeName, QStringLiteral("WPT-2"));
        t->DeleteScaleTypeNode(fourth);
        QVERIFY(!t->FindScaleTypeNode(fourth).isValid());
        QCOMPARE(t->rowCount(p1), 3);

        auto customers = Tree(false);
        customers->RefreshTree(FEnv->UserId, 1);
        customers->AddScaleTypeNode(fourth); // producers only
        customers->DeleteScaleTypeNode(W.T1);
        QVERIFY(!customers->FindScaleTypeNode(W.T1).isValid());
        QCOMPARE(customers->rowCount(), 3);
    }

    void sorting()
    {
        auto t = Tree(false);
        // Two parties of one name: equal keys order by ascending id.
        const qint32 twin = Fix().Party(1, QStringLiteral("apteka nowa"), FEnv->CityB);
        t->RefreshTree(FEnv->UserId, 1);
        QCOMPARE(t->SortDirection(0), 0);

        t->HeaderClicked(0); // first click: descending
        QCOMPARE(t->SortColumn, 0);
        QCOMPARE(t->SortDirection(0), 1);
        QCOMPARE(Column(*t, 0),
                 QStringList({"Cukrownia Kraków", "Browar Łódź", "Apteka Nowa", "apteka nowa"}));
        t->HeaderClicked(0); // second: ascending
        QCOMPARE(Column(*t, 0),
                 QStringList({"Apteka Nowa", "apteka nowa", "Browar Łódź", "Cukrownia Kraków"}));
        QCOMPARE(t->PartyAt(t->index(1, 0))->Id, twin);

        t->HeaderClicked(1); // city, descending: Łódź after Kraków in Polish order
        QCOMPARE(Column(*t, 1), QStringList({"Łódź", "Łódź", "Kraków", "Kraków"}));
        QVERIFY(t->PartyAt(t->index(0, 0))->Id < t->PartyAt(t->index(1, 0))->Id);

        // Column 4 has no rule: ascending id in either direction.
        t->HeaderClicked(4);
        QList<qint32> ids;
        for (int r = 0; r < t->rowCount(); ++r)
            ids.append(t->PartyAt(t->index(r, 0))->Id);
        QVERIFY(std::is_sorted(ids.begin(), ids.end()));

        // Children are sorted with their parents; the saved column sorts again.
        const QModelIndex c1 = Root(*t, W.C1);
        t->fetchMore(c1);
        t->SortColumn = 0;
        t->SortBySavedColumn(); // column 0 ascending, as last clicked
        QCOMPARE(Column(*t, 0, Root(*t, W.C1)), QStringList({"Paletowa", "Pomostowa", "Pomostowa"}));
        const qint32 added = Fix().Party(1, QStringLiteral("Aaa Pierwsza"), FEnv->CityA);
        t->AddCustomerNode(added);
        t->SortBySavedColumn();
        QCOMPARE(t->PartyAt(t->index(0, 0))->Id, added);
        t->SortColumn = 9; // not a column: nothing happens
        t->SortBySavedColumn();
        QCOMPARE(t->PartyAt(t->index(0, 0))->Id, added);
    }

    void producerSortRules()
    {
        auto t = Tree(true);
        t->RefreshTree(FEnv->UserId, 1);
        t->HeaderClicked(2); // no rule for producer rows: by id
        QCOMPARE(t->PartyAt(t->index(0, 0))->Id, std::min(W.P1, W.P2));
        const QModelIndex p1 = Root(*t, W.P1);
        t->fetchMore(p1);
        const QModelIndex wpt = t->FindScaleTypeNode(W.T1);
        t->fetchMore(wpt);
        t->HeaderClicked(2); // scale rows by customer name, ascending now
        QCOMPARE(Column(*t, 2, t->FindScaleTypeNode(W.T1)),
                 QStringList({"Browar Łódź", "Cukrownia Kraków", "Cukrownia Kraków", "Cukrownia Kraków"}));
    }

    void incrementalSearch_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("found");
        QTest::newRow("start of a name") << "bro" << 0 << "Browar Łódź";
        QTest::newRow("letter case ignored") << "CUKR" << 0 << "Cukrownia Kraków";
        QTest::newRow("Polish letters") << "browar ŁÓ" << 0 << "Browar Łódź";
        QTest::newRow("wraps around") << "apt" << 2 << "Apteka Nowa";
        QTest::newRow("name shorter than the text") << "Apteka Nowa i więcej" << 0 << "Apteka Nowa";
        QTest::newRow("starts at the last hit") << "c" << 2 << "Cukrownia Kraków";
        QTest::newRow("no match") << "xyz" << 0 << "";
        QTest::newRow("scale kinds are not searched") << "Pomost" << 0 << "";
    }
    void incrementalSearch()
    {
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(QString, found);
        auto t = Tree(false);
        t->RefreshTree(FEnv->UserId, 1);
        t->fetchMore(Root(*t, W.C1));
        const int row = t->FindPartyRow(text, start);
        QCOMPARE(row < 0 ? QString() : Text(*t, {}, row, 0), found);
    }

    void selection()
    {
        auto t = Tree(true);
        t->RefreshTree(FEnv->UserId, 1);
        QSignalSpy reveal(t.get(), &TCustomerTreeModel::RevealRequested);
        t->SelectNodeById(W.P2, false);
        QCOMPARE(t->Selection()->selectedRows().size(), 1);
        QCOMPARE(t->PartyAt(t->Selection()->currentIndex())->Id, W.P2);
        QCOMPARE(reveal.count(), 1);

        t->SelectNodeById(W.S2, true); // not read yet: nothing selected
        QVERIFY(t->Selection()->selectedRows().isEmpty());
        t->fetchMore(Root(*t, W.P1));
        t->fetchMore(t->FindScaleTypeNode(W.T1));
        t->SelectNodeById(W.S2, true);
        QCOMPARE(t->ScaleAt(t->Selection()->currentIndex())->ScaleId, W.S2);
        QCOMPARE(reveal.last().first().value<QModelIndex>(), t->FindScaleNode(W.S2));
        t->SelectNodeById(0, false);
        QVERIFY(t->Selection()->selectedRows().isEmpty());

        // A refresh selects the party selected before.
        t->SelectNodeById(W.P1, false);
        QVERIFY(t->RefreshTree(FEnv->UserId, 1));
        QCOMPARE(t->PartyAt(t->Selection()->selectedRows().value(0))->Id, W.P1);
        t->DeleteCustomerNode(W.P1);
        QVERIFY(t->Selection()->selectedRows().isEmpty());
    }

    void visibility_data()
    {
        QTest::addColumn<bool>("producers");
        QTest::addColumn<int>("userType");
        QTest::addColumn<bool>("setting");
        QTest::addColumn<int>("rows");
        QTest::newRow("limited access, setting off") << false << 3 << false << 1;
        QTest::newRow("limited access, setting on") << false << 3 << true << 1;
        QTest::newRow("user, setting off") << false << 1 << false << 3;
        QTest::newRow("user, setting on") << false << 1 << true << 1;
        QTest::newRow("administrator, setting on") << false << 2 << true << 1;
        QTest::newRow("producers: limited access") << true << 3 << false << 0;
        QTest::newRow("producers: user, setting off") << true << 1 << false << 2;
        QTest::newRow("producers: user, setting on") << true << 1 << true << 0;
    }
    void visibility()
    {
        QFETCH(bool, producers);
        QFETCH(int, userType);
        QFETCH(bool, setting);
        QFETCH(int, rows);
        const qint32 user = Fix().User(QStringLiteral("Ula"), QStringLiteral("Widok %1").arg(QTest::currentDataTag()),
                                       userType);
        Fix().Link(user, W.C2);
        (producers ? FIni->LOAD_PROD_LIKE_CONF : FIni->LOAD_CUST_LIKE_CONF) = setting;
        auto t = Tree(producers);
        QVERIFY(t->RefreshTree(user, userType));
        QCOMPARE(t->rowCount(), rows);
        if (rows == 1)
            QCOMPARE(t->PartyAt(t->index(0, 0))->Id, W.C2);
    }

    // Last: it changes a procedure and restores the script.
    void failedExpansionIsRetried()
    {
        auto t = Tree(false);
        t->RefreshTree(FEnv->UserId, 1);
        const QModelIndex c1 = Root(*t, W.C1);
        Fix().Exec(QStringLiteral("CREATE OR ALTER PROCEDURE KLIENT_POBIERZ_WAGI_01 (ID_KLIENT INTEGER) "
                                  "RETURNS (ID INTEGER) AS BEGIN ID = 1 / 0; SUSPEND; END"));
        QVERIFY(!t->LoadChildren(c1));
        QCOMPARE(t->rowCount(c1), 0);
        QVERIFY(t->canFetchMore(c1)); // still to be read
        TFbScript(*FEnv->Connection)
            .RunFile(TTestDatabase::SchemaFolder() + QStringLiteral("/140_customers_procs.sql"));
        QVERIFY(t->LoadChildren(c1));
        QCOMPARE(t->rowCount(c1), 3);
        QVERIFY(!t->canFetchMore(c1));
    }
};

QTEST_MAIN(TestCustomerTree)
#include "tst_modCustomerTree.moc"
