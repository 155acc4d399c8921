// Per-user visibility: moving parties between a user's two lists, reading
// every user's configuration, saving exactly the moved parties in one
// transaction (all or nothing), and the configuration window in its three
// modes over a real database.

#include "customerFixture.h"
#include "customerWindowsFixture.h"
#include "fbConnection.h"
#include "fbQuery.h"
#include "fbScript.h"
#include "fbTransaction.h"
#include "frmAppMessages.h"
#include "frmUsrCustConfig.h"
#include "modCustConfig.h"
#include "modCustomerManager.h"
#include "testDatabase.h"
#include "zorResources.h"
#include "zorTestEnv.h"

#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRegularExpression>
#include <QTest>
#include <QTreeView>

namespace {

// One call of the link procedure as the recording copy saw it.
struct TCall {
    // The link id as passed: 0 for a party that had no link, otherwise the id read at load.
    qint32 LinkId = 0;
    qint32 UserId = 0;
    qint32 PartyId = 0;
    // The USUN argument: 1 for a removal, 0 for an assignment.
    int Remove = 0;
    bool operator==(const TCall &o) const = default;
};

// Renders the calls as space-separated tuples such as (0,12,34,0) for the failure message of
// QVERIFY2.
QString Describe(const QList<TCall> &calls)
{
    QStringList s;
    for (const TCall &c : calls)
        s << QStringLiteral("(%1,%2,%3,%4)").arg(c.LinkId).arg(c.UserId).arg(c.PartyId).arg(c.Remove);
    return s.join(u' ');
}

// A user with three parties: 1 linked (link 50), 2 and 3 not.
std::unique_ptr<TUserCustConfig> SampleUser()
{
    auto u = std::make_unique<TUserCustConfig>();
    u->UserId = 7;
    u->FirstName = QStringLiteral("Anna");
    u->Surname = QStringLiteral("Nowak");
    // Builds a party named P<id>; a non-zero link id marks it as linked, as a loaded party would
    // be.
    const auto party = [](qint32 id, qint32 link) {
        auto p = std::make_unique<TCustConfig>();
        p->Id = id;
        p->Name = QStringLiteral("P%1").arg(id);
        p->LinkId = link;
        return p;
    };
    u->Assigned.push_back(party(1, 50));
    u->Others.push_back(party(2, 0));
    u->Others.push_back(party(3, 0));
    return u;
}

// Searches both lists and returns the object itself, so tests can check that a move kept the same
// pointer. Returns nullptr when the id is in neither list.
TCustConfig *Find(TUserCustConfig &u, qint32 id)
{
    for (TCustConfigList *list : {&u.Assigned, &u.Others})
        for (auto &p : *list)
            if (p->Id == id)
                return p.get();
    return nullptr;
}

// Keeps list order, so comparisons check the order of moves too.
QList<qint32> Ids(const TCustConfigList &list)
{
    QList<qint32> ids;
    for (const auto &p : list)
        ids << p->Id;
    return ids;
}

QStringList Texts(const QListWidget *list)
{
    QStringList t;
    for (int i = 0; i < list->count(); ++i)
        t << list->item(i)->text();
    return t;
}

} // namespace

class TestCustConfig : public QObject {
    Q_OBJECT

    TCustomerEnv *FEnv = nullptr;
    QString FHome;

    TCustomerFixture &Fix() { return *FEnv->Fix; }
    TCustomerManager &Customers() { return *FEnv->Customers; }

    // The user's links as party id -> link id.
    QMap<qint32, qint32> Links(qint32 userId)
    {
        QMap<qint32, qint32> links;
        // Each read runs in its own short transaction and sees only committed rows, such as the
        // fixture's and those of a finished save.
        TFbTransaction tr(*FEnv->Connection, QStringLiteral("test"));
        TFbQuery q(tr, QStringLiteral("SELECT ID_KLIENT, ID FROM UZYTKOWNICY_KLIENCI WHERE ID_UZYTKOWNIK = :U"));
        q.ParamByName("U").SetInt(userId);
        q.Open();
        while (q.Next())
            links.insert(q.Field(0).AsInt(), q.Field(1).AsInt());
        return links;
    }
    // Returns the recorded procedure calls in insertion order (by the identity column N), then
    // empties the log and commits, so the next check starts from nothing.
    QList<TCall> TakeCalls()
    {
        QList<TCall> calls;
        TFbTransaction tr(*FEnv->Connection, QStringLiteral("test"));
        TFbQuery q(tr, QStringLiteral("SELECT ID_UZYTKOWNIK_KLIENT, ID_UZYTKOWNIK, ID_KLIENT, USUN "
                                      "FROM TEST_KONF_CALLS ORDER BY N"));
        q.Open();
        while (q.Next())
            calls.append({q.Field(0).AsInt(), q.Field(1).AsInt(), q.Field(2).AsInt(), q.Field(3).AsInt()});
        // The query is closed before the delete runs in the same transaction.
        q.Close();
        TFbQuery d(tr, QStringLiteral("DELETE FROM TEST_KONF_CALLS"));
        d.Execute();
        tr.Commit();
        return calls;
    }
    // Every user's configuration read by the manager; the users of the
    // suite's rows are looked up by id.
    TUserCustConfig *UserIn(TUserCustConfigList &users, qint32 id)
    {
        // Linear search by user id; nullptr when the user is not in the loaded list.
        for (int r = 0; r < users.Count(); ++r)
            if (users.At(r)->UserId == id)
                return users.At(r);
        return nullptr;
    }
    // Returns -1 when the user is absent.
    int RowOf(TUserCustConfigList &users, qint32 id)
    {
        for (int r = 0; r < users.Count(); ++r)
            if (users.At(r)->UserId == id)
                return r;
        return -1;
    }
    void SelectParties(QListWidget *list, const QStringList &names)
    {
        // Clearing first means only the named items end up selected; names match exactly, with
        // case.
        list->clearSelection();
        for (int i = 0; i < list->count(); ++i)
            if (names.contains(list->item(i)->text()))
                list->item(i)->setSelected(true);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Window titles and labels are compared in Polish, so the language must be set before any
        // window is built.
        FHome = zorTestEnv::UseTemporaryHome();
        zorMessageSeam::SetAutoAnswer(true);
        QVERIFY(TModuleDispacher::SetActiveLanguage(TModuleDispacher::Polish));
        try {
            // Users are never cleared by init, so users from every test stay in this database for
            // the whole suite.
            FEnv = &TCustomerEnv::Get(TFbTestMode::Local);
            // The link procedure also records each call, in order.
            Fix().Exec(QStringLiteral("CREATE TABLE TEST_KONF_CALLS (N INTEGER GENERATED BY DEFAULT AS IDENTITY, "
                                      "ID_UZYTKOWNIK_KLIENT INTEGER, ID_UZYTKOWNIK INTEGER, ID_KLIENT INTEGER, "
                                      "USUN INTEGER)"));
            // The link procedure is taken from the schema script itself, so the recording copy
            // keeps its real behaviour.
            QFile script(TTestDatabase::SchemaFolder() + QStringLiteral("/140_customers_procs.sql"));
            QVERIFY(script.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(script.readAll());
            // The non-greedy match stops at the first END^ after the header, and
            // DotMatchesEverything lets . span lines.
            const QRegularExpression proc(
                QStringLiteral("CREATE OR ALTER PROCEDURE UZYTK_DODAJ_KLIENTA_KONF .*?\\nEND\\^"),
                QRegularExpression::DotMatchesEverythingOption);
            const QRegularExpressionMatch m = proc.match(text);
            QVERIFY(m.hasMatch());
            QString recording = m.captured(0);
            // The offset 6 is the length of the newline plus BEGIN, so for a match at 120 the
            // INSERT goes in at 126, as the first statement of the body.
            const int body = recording.indexOf(QLatin1String("\nBEGIN")) + 6;
            recording.insert(body,
                             QStringLiteral("\n  INSERT INTO TEST_KONF_CALLS (ID_UZYTKOWNIK_KLIENT, ID_UZYTKOWNIK, "
                                            "ID_KLIENT, USUN) VALUES (:ID_UZYTKOWNIK_KLIENT, :ID_UZYTKOWNIK, "
                                            ":ID_KLIENT, :USUN);"));
            // SET TERM ^ stops the semicolons inside the body from ending the statement. CREATE OR
            // ALTER replaces the schema's procedure for this database.
            TFbScript(*FEnv->Connection)
                .Run(QStringLiteral("SET TERM ^ ;\n") + recording + QStringLiteral("\nSET TERM ; ^\n"),
                     QStringLiteral("recording"));
        }
        TREMOLA_DB_CATCH
    }
    void cleanupTestCase() { TCustomerEnv::DropAll(); }
    // Each test starts with no shown messages, no parties and an empty call log.
    void init()
    {
        TakeMessages();
        try {
            Fix().ClearParties();
            TakeCalls();
        }
        TREMOLA_DB_CATCH
    }

    // ---- Moving parties between the two lists

    void moves_data()
    {
        // Steps are applied left to right; each step is a sign and a party id from SampleUser.
        QTest::addColumn<QString>("steps"); // +id assigns, -id unassigns
        QTest::addColumn<QList<qint32>>("assigned");
        QTest::addColumn<QList<qint32>>("others");
        QTest::addColumn<QList<qint32>>("changed");
        // The expectations show that an assigned party is appended to the end of Assigned and an
        // unassigned one to the end of Others. A party moved there and back stays marked changed.
        QTest::newRow("one move") << "+2" << QList<qint32>{1, 2} << QList<qint32>{3} << QList<qint32>{2};
        QTest::newRow("two moves") << "+3 +2" << QList<qint32>{1, 3, 2} << QList<qint32>{} << QList<qint32>{2, 3};
        QTest::newRow("there and back") << "+2 -2" << QList<qint32>{1} << QList<qint32>{3, 2} << QList<qint32>{2};
        QTest::newRow("linked one out and in")
            << "-1 +1" << QList<qint32>{1} << QList<qint32>{2, 3} << QList<qint32>{1};
        // Assigning a party that is already assigned, or unassigning one that was never assigned,
        // moves and marks nothing.
        QTest::newRow("assigning an assigned one")
            << "+1" << QList<qint32>{1} << QList<qint32>{2, 3} << QList<qint32>{};
        QTest::newRow("unassigning another one") << "-3" << QList<qint32>{1} << QList<qint32>{2, 3} << QList<qint32>{};
    }
    void moves()
    {
        QFETCH(QString, steps);
        QFETCH(QList<qint32>, assigned);
        QFETCH(QList<qint32>, others);
        QFETCH(QList<qint32>, changed);
        const auto user = SampleUser();
        // The pointers are captured before any move so identity can be checked afterwards.
        QHash<qint32, TCustConfig *> objects;
        for (qint32 id : {1, 2, 3})
            objects.insert(id, Find(*user, id));
        for (const QString &step : steps.split(u' ')) {
            // For "+3", mid(1) gives "3" and the id 3.
            TCustConfig *p = Find(*user, step.mid(1).toInt());
            if (step.startsWith(u'+'))
                user->Assign(p);
            else
                user->Unassign(p);
        }
        QCOMPARE(Ids(user->Assigned), assigned);
        QCOMPARE(Ids(user->Others), others);
        QList<qint32> marked;
        // Going over ids 1, 2, 3 in order makes the changed column ascending whatever the order of
        // moves.
        for (qint32 id : {1, 2, 3}) {
            // Moved, never copied nor freed; the link id read stays.
            QCOMPARE(Find(*user, id), objects.value(id));
            if (objects.value(id)->Changed)
                marked << id;
        }
        QCOMPARE(marked, changed);
        // Party 1 keeps its link id 50 even after leaving and re-entering Assigned.
        QCOMPARE(Find(*user, 1)->LinkId, 50);
        // The display name puts the surname first.
        QCOMPARE(user->DisplayName(), QStringLiteral("Nowak Anna"));
    }

    // ---- Reading and saving

    void loadSplitsByLinkAndKind_data()
    {
        QTest::addColumn<bool>("producers");
        QTest::addColumn<bool>("forChances");
        QTest::addColumn<QStringList>("assigned");
        QTest::addColumn<QStringList>("others");
        QTest::newRow("customers") << false << false << QStringList{"Klient A"} << QStringList{"Klient B"};
        // Type 2 parties show for the producer manager only. The chances flag shows type 3
        // parties, and no type 1 ones, through the customer manager.
        QTest::newRow("producers") << true << false << QStringList{} << QStringList{"Producent"};
        QTest::newRow("chances") << false << true << QStringList{"Szansa"} << QStringList{};
    }
    void loadSplitsByLinkAndKind()
    {
        QFETCH(bool, producers);
        QFETCH(bool, forChances);
        QFETCH(QStringList, assigned);
        QFETCH(QStringList, others);
        try {
            // The data tag in the surname gives each row its own user.
            const qint32 user =
                Fix().User(QStringLiteral("Ewa"), QStringLiteral("Load%1").arg(QTest::currentDataTag()), 3);
            const qint32 a = Fix().Party(1, QStringLiteral("Klient A"), FEnv->CityA);
            Fix().Party(1, QStringLiteral("Klient B"), FEnv->CityA);
            Fix().Party(2, QStringLiteral("Producent"), FEnv->CityA);
            const qint32 chance = Fix().Party(3, QStringLiteral("Szansa"), FEnv->CityA);
            Fix().Link(user, a);
            Fix().Link(user, chance);
            TUserCustConfigList users;
            TCustomerManager &m = producers ? *FEnv->Producers : Customers();
            // The loaded list also serves as a model; its display text per row is checked against
            // DisplayName.
            QVERIFY(m.LoadUserConfigs(users, forChances));
            TUserCustConfig *u = UserIn(users, user);
            QVERIFY(u);
            QCOMPARE(users.data(users.index(RowOf(users, user))).toString(), u->DisplayName());
            QStringList in, out;
            for (const auto &p : u->Assigned) {
                in << p->Name;
                // Assigned parties carry their link id; others carry none.
                QVERIFY(p->LinkId > 0);
            }
            for (const auto &p : u->Others) {
                out << p->Name;
                QVERIFY(p->LinkId < 1);
            }
            QCOMPARE(in, assigned);
            QCOMPARE(out, others);
            // The nobody row is no user of the configuration.
            QCOMPARE(UserIn(users, 0), nullptr);
        }
        TREMOLA_DB_CATCH
    }

    // The surnames make u1 sort before u2, which fixes the order of the two users' calls.
    void saveSendsTheMovedPartiesInOrder()
    {
        try {
            const qint32 u1 = Fix().User(QStringLiteral("Adam"), QStringLiteral("Aaa Zapis"), 3);
            const qint32 u2 = Fix().User(QStringLiteral("Beata"), QStringLiteral("Bbb Zapis"), 1);
            const qint32 c1 = Fix().Party(1, QStringLiteral("Alfa"), FEnv->CityA);
            const qint32 c2 = Fix().Party(1, QStringLiteral("Beta"), FEnv->CityA);
            const qint32 c3 = Fix().Party(1, QStringLiteral("Gamma"), FEnv->CityA);
            Fix().Link(u1, c1);
            Fix().Link(u1, c3);
            const qint32 link1 = Links(u1).value(c1);
            const qint32 link3 = Links(u1).value(c3);
            TUserCustConfigList users;
            QVERIFY(Customers().LoadUserConfigs(users, false));
            QVERIFY(RowOf(users, u1) < RowOf(users, u2));
            TUserCustConfig &a = *UserIn(users, u1);
            TUserCustConfig &b = *UserIn(users, u2);
            // The sequence covers a removal of a linked party, a new link, and a there-and-back of
            // a linked party.
            a.Unassign(Find(a, c1)); // sent with the link id read
            a.Assign(Find(a, c2));
            a.Unassign(Find(a, c3));
            a.Assign(Find(a, c3)); // there and back: sent as assigned
            b.Assign(Find(b, c1));
            QVERIFY(Customers().SaveUserConfigs(users));
            // The expected order per user: the changed assigned parties in list order, then
            // removals. New links send 0; c3 sends its read link id.
            const QList<TCall> expected = {{0, u1, c2, 0}, {link3, u1, c3, 0}, {link1, u1, c1, 1}, {0, u2, c1, 0}};
            const QList<TCall> calls = TakeCalls();
            QVERIFY2(calls == expected, qPrintable(Describe(calls)));
            QCOMPARE(Links(u1).keys(), (QList<qint32>{c2, c3}));
            // c3's link row is the same one, so the there-and-back did not recreate it.
            QCOMPARE(Links(u1).value(c3), link3);
            QCOMPARE(Links(u2).keys(), QList<qint32>{c1});
            // Nothing moved: nothing sent.
            TUserCustConfigList again;
            QVERIFY(Customers().LoadUserConfigs(again, false));
            QVERIFY(Customers().SaveUserConfigs(again));
            QCOMPARE(TakeCalls(), QList<TCall>{});
        }
        TREMOLA_DB_CATCH
    }

    // u1's removal is sent before u2's assignments, so the check of u1's links shows the whole
    // save rolled back, not just the failing call.
    void aFailingCallKeepsNothing()
    {
        try {
            const qint32 u1 = Fix().User(QStringLiteral("Cezary"), QStringLiteral("Ccc Blad"), 3);
            const qint32 u2 = Fix().User(QStringLiteral("Dorota"), QStringLiteral("Ddd Blad"), 3);
            const qint32 c1 = Fix().Party(1, QStringLiteral("Alfa"), FEnv->CityA);
            const qint32 c2 = Fix().Party(1, QStringLiteral("Beta"), FEnv->CityA);
            Fix().Link(u1, c1);
            const QMap<qint32, qint32> before = Links(u1);
            TUserCustConfigList users;
            QVERIFY(Customers().LoadUserConfigs(users, false));
            TUserCustConfig &a = *UserIn(users, u1);
            a.Unassign(Find(a, c1));
            TUserCustConfig &b = *UserIn(users, u2);
            b.Assign(Find(b, c1));
            b.Assign(Find(b, c2));
            // Another workstation deletes a party meanwhile.
            Fix().Exec(QStringLiteral("DELETE FROM KLIENCI WHERE ID = %1").arg(c2));
            const TOutcome saved = Customers().SaveUserConfigs(users);
            QVERIFY(!saved.Ok());
            QCOMPARE(Links(u1), before);
            QCOMPARE(Links(u2), (QMap<qint32, qint32>{}));
            TakeCalls();
        }
        TREMOLA_DB_CATCH
    }

    void linkProcedureIsHarmlessTwice()
    {
        // Adding an existing link and removing a missing one change nothing;
        // a removal by a stale link id goes by user and party.
        try {
            const qint32 u = Fix().User(QStringLiteral("Edward"), QStringLiteral("Eee Dwa"), 3);
            const qint32 other = Fix().User(QStringLiteral("Filip"), QStringLiteral("Fff Dwa"), 3);
            const qint32 c = Fix().Party(1, QStringLiteral("Alfa"), FEnv->CityA);
            // The second assignment of the same pair still succeeds and leaves a single link.
            QVERIFY(Customers().AssignCustomerToUser(u, c));
            QVERIFY(Customers().AssignCustomerToUser(u, c));
            QCOMPARE(Links(u).size(), 1);
            Fix().Link(other, c);
            const qint32 otherLink = Links(other).value(c);
            // The link id belongs to the other user, yet u's own link goes and the other user's
            // stays.
            Fix().Exec(QStringLiteral("EXECUTE PROCEDURE UZYTK_DODAJ_KLIENTA_KONF(%1, %2, %3, 1)")
                           .arg(otherLink)
                           .arg(u)
                           .arg(c));
            QVERIFY(Links(u).isEmpty());
            QCOMPARE(Links(other).value(c), otherLink);
            // A removal with no link id and no link left changes nothing and raises no error.
            Fix().Exec(QStringLiteral("EXECUTE PROCEDURE UZYTK_DODAJ_KLIENTA_KONF(0, %1, %2, 1)").arg(u).arg(c));
            QVERIFY(Links(u).isEmpty());
            TakeCalls();
        }
        TREMOLA_DB_CATCH
    }

    // ---- The configuration window

    void windowModes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        // The note label shows for customers and producers only.
        QTest::addColumn<bool>("note");
        QTest::addColumn<QStringList>("parties");
        QTest::newRow("customers") << int(TFormUsrCustConfig::ModeCustomers) << "Użytkownicy - Kontrahenci"
                                   << "Lista kontrahentów dla użytkownika"
                                   << "Lista pozostałych kontrahentów" << true << QStringList{"alfa", "Beta", "delta"};
        QTest::newRow("producers") << int(TFormUsrCustConfig::ModeProducers) << "Użytkownicy - Producenci"
                                   << "Lista producentów dla użytkownika"
                                   << "Lista pozostałych producentów" << true << QStringList{"Prod"};
        QTest::newRow("chances") << int(TFormUsrCustConfig::ModeChances) << "Użytkownicy - Szanse"
                                 << "Lista szans dla użytkownika"
                                 << "Lista pozostałych szans" << false << QStringList{"Szansa"};
    }
    void windowModes()
    {
        QFETCH(int, mode);
        QFETCH(QString, title);
        QFETCH(QString, left);
        QFETCH(QString, right);
        QFETCH(bool, note);
        QFETCH(QStringList, parties);
        try {
            for (const char *name : {"delta", "Beta", "alfa"})
                Fix().Party(1, QString::fromUtf8(name), FEnv->CityA);
            Fix().Party(2, QStringLiteral("Prod"), FEnv->CityA);
            Fix().Party(3, QStringLiteral("Szansa"), FEnv->CityA);
            // Chances mode uses the customer manager; only producers mode uses the producer
            // manager.
            TCustomerManager *m = mode == TFormUsrCustConfig::ModeProducers ? FEnv->Producers.get() : &Customers();
            TFormUsrCustConfig w(m, TFormUsrCustConfig::TMode(mode));
            w.show();
            QVERIFY(w.IsLoaded());
            QCOMPARE(w.windowTitle(), title);
            QCOMPARE(w.GroupAssigned()->title(), left);
            QCOMPARE(w.GroupOthers()->title(), right);
            QCOMPARE(w.LabelNote()->isVisible(), note);
            QCOMPARE(w.Users()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Nazwisko i imię"));
            // The first user is selected; his lists sorted by name, any case.
            QVERIFY(w.SelectedUser());
            QCOMPARE(Texts(w.ListAssigned()), QStringList());
            QCOMPARE(Texts(w.ListOthers()), parties);
            // The items carry an icon.
            QVERIFY(!w.ListOthers()->item(0)->icon().isNull());
            // Without a user both lists are empty and the moves do nothing.
            w.ListUsers()->setCurrentIndex(QModelIndex());
            QCOMPARE(w.ListOthers()->count(), 0);
            w.AkcMoveAllToUsr()->trigger();
            QCOMPARE(w.ListAssigned()->count(), 0);
        }
        TREMOLA_DB_CATCH
    }

    void windowKeepsMovesOfEveryUserUntilOk()
    {
        try {
            const qint32 u1 = Fix().User(QStringLiteral("Grażyna"), QStringLiteral("Ggg Okno"), 3);
            const qint32 u2 = Fix().User(QStringLiteral("Henryk"), QStringLiteral("Hhh Okno"), 3);
            const qint32 c1 = Fix().Party(1, QStringLiteral("Alfa"), FEnv->CityA);
            // The lowercase "beta" sorts between Alfa and Gamma, as the assigned list after the
            // double click shows.
            const qint32 c2 = Fix().Party(1, QStringLiteral("beta"), FEnv->CityA);
            const qint32 c3 = Fix().Party(1, QStringLiteral("Gamma"), FEnv->CityA);
            Fix().Link(u2, c3);
            TFormUsrCustConfig w(&Customers(), TFormUsrCustConfig::ModeCustomers);
            w.show();
            w.SelectUser(RowOf(*w.Users(), u1));
            SelectParties(w.ListOthers(), {QStringLiteral("Alfa"), QStringLiteral("Gamma")});
            w.AkcMoveToUsr()->trigger();
            QCOMPARE(Texts(w.ListAssigned()), (QStringList{"Alfa", "Gamma"}));
            QCOMPARE(Texts(w.ListOthers()), QStringList{"beta"});
            // A double click on the right list moves its (selected) party.
            SelectParties(w.ListOthers(), {QStringLiteral("beta")});
            // The double click moves the selected party of that list.
            Q_EMIT w.ListOthers()->itemDoubleClicked(w.ListOthers()->item(0));
            QCOMPARE(Texts(w.ListAssigned()), (QStringList{"Alfa", "beta", "Gamma"}));
            SelectParties(w.ListAssigned(), {QStringLiteral("Gamma")});
            w.AkcMoveToRest()->trigger();
            QCOMPARE(Texts(w.ListOthers()), QStringList{"Gamma"});

            w.SelectUser(RowOf(*w.Users(), u2));
            QCOMPARE(Texts(w.ListAssigned()), QStringList{"Gamma"});
            w.AkcMoveAllToUsr()->trigger();
            QCOMPARE(Texts(w.ListOthers()), QStringList());
            SelectParties(w.ListAssigned(), {QStringLiteral("Gamma")});
            // Moving Gamma back leaves u2 with Alfa and beta, the same parties as u1.
            Q_EMIT w.ListAssigned()->itemDoubleClicked(w.ListAssigned()->selectedItems().first());
            // Back to the first user: his moves are still there; nothing saved yet.
            w.SelectUser(RowOf(*w.Users(), u1));
            // u1's moves survive switching users; nothing is written before Ok.
            QCOMPARE(Texts(w.ListAssigned()), (QStringList{"Alfa", "beta"}));
            QVERIFY(Links(u1).isEmpty());
            w.AkcOk()->trigger();
            QCOMPARE(w.result(), int(QDialog::Accepted));
            // Ok saves the moves of both users in one go.
            QCOMPARE(Links(u1).keys(), (QList<qint32>{c1, c2}));
            QCOMPARE(Links(u2).keys(), (QList<qint32>{c1, c2}));
            QVERIFY(TakeMessages().isEmpty());
            TakeCalls();
        }
        TREMOLA_DB_CATCH
    }

    void windowSaveFailureSaysSoAndStays()
    {
        try {
            const qint32 u1 = Fix().User(QStringLiteral("Irena"), QStringLiteral("Iii Okno"), 3);
            const qint32 c1 = Fix().Party(1, QStringLiteral("Alfa"), FEnv->CityA);
            const qint32 c2 = Fix().Party(1, QStringLiteral("Beta"), FEnv->CityA);
            TFormUsrCustConfig w(&Customers(), TFormUsrCustConfig::ModeCustomers);
            w.show();
            w.SelectUser(RowOf(*w.Users(), u1));
            w.AkcMoveAllToUsr()->trigger();
            // Deleting a party that was moved makes the save fail.
            Fix().Exec(QStringLiteral("DELETE FROM KLIENCI WHERE ID = %1").arg(c2));
            w.AkcOk()->trigger();
            // On failure the dialog stays open with nothing saved and one error message.
            QVERIFY(w.isVisible());
            QVERIFY(Links(u1).isEmpty());
            const QList<TShownMessage> shown = TakeMessages();
            QCOMPARE(shown.size(), 1);
            QCOMPARE(shown.first().Face, TMessageFace::Error);
            QCOMPARE(shown.first().Text, strtxt_SaveFailed);
            // Cancel saves nothing.
            w.AkcCancel()->trigger();
            QCOMPARE(w.result(), int(QDialog::Rejected));
            QVERIFY(Links(u1).isEmpty());
            Q_UNUSED(c1);
            TakeCalls();
        }
        TREMOLA_DB_CATCH
    }
};

QTEST_MAIN(TestCustConfig)
#include "tst_custConfig.moc"
