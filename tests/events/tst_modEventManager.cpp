// The event manager against a real database: the event tree and its
// filter, saving with assignments in one transaction, types, statuses,
// the combo lists, TEvent and the event report.

#include "fbConnection.h"
#include "fbQuery.h"
#include "fbTransaction.h"
#include "modEvent.h"
#include "modEventManager.h"
#include "testDatabase.h"
#include "zorIniManager.h"
#include "zorReport.h"
#include "zorResources.h"
#include "zorTestEnv.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The same fixture script as the window tests, run once per database mode in initTestCase.
const QString Fixture = QStringLiteral(TREMOLA_EVENT_FIXTURE);

// Rows made by the fixture.
enum : qint32 {
    UserJan = 11,
    UserAnna = 12,
    UserPiotr = 13,
    CustAlfa = 11,
    CustBeta = 12,
    ProdWagi = 13,
    // Passed among the customers in changeReplacesAssignmentsOrKeepsAll, where it is loaded back
    // among them.
    ChanceGamma = 14,
    Scale1 = 11,
    Scale2 = 12,
    TypeOrder = 11,
    TypeOffer = 12,
    // The to-do and done statuses are below 11; types and statuses saved by the cases are checked
    // to get ids above 10.
    StatusToDo = 3,
    StatusDone = 4,
    StatusInProgress = 11,
    ContactEwa = 11,
};

} // namespace

class TestEventManager : public QObject {
    Q_OBJECT
    std::unique_ptr<TIniManager> FIni;
    // Holds the PDF of the report case and serves as a folder with no report template.
    QTemporaryDir FDir;
    // Incremented before each use, so the first user made is number 101 and every name and login
    // in a run is unique.
    int FUserCounter = 100;

    // A new connection to the shared database of the mode for each case.
    std::unique_ptr<TFbConnection> Connect(TFbTestMode mode) { return TTestDatabase::Shared(mode).Connect(); }

    // Runs the query in its own committed transaction and returns the first column of the first
    // row, or -1 when there is no row.
    static qint32 ScalarInt(TFbConnection &c, const QString &sql)
    {
        TFbTransaction tr(c);
        TFbQuery q(tr, sql);
        q.Open();
        const qint32 v = q.Next() ? q.Field(0).AsInt() : -1;
        q.Close();
        tr.Commit();
        return v;
    }

    // Committed at once, so the change is seen by the manager's later transactions.
    static void Exec(TFbConnection &c, const QString &sql)
    {
        TFbTransaction tr(c);
        TFbQuery q(tr, sql);
        q.Execute();
        tr.Commit();
    }

    // A user of his own for a test, so that trees of different tests never mix.
    qint32 NewUser(TFbConnection &c)
    {
        try {
            return AddUser(c);
        } catch (const TFbError &e) {
            qWarning("%s", e.what());
            throw;
        }
    }
    // Inserts an active user of type 1 and reads the new id back through RETURNING in the same
    // transaction.
    qint32 AddUser(TFbConnection &c)
    {
        const int n = ++FUserCounter;
        TFbTransaction tr(c);
        TFbQuery q(tr, QStringLiteral("INSERT INTO UZYTKOWNICY (IMIE, NAZWISKO, LOGIN, TYP_UZYTKOWNIKA, AKTYWNY) "
                                      "VALUES (:I, :N, :L, 1, 1) RETURNING ID"));
        q.ParamByName("I").SetString(QStringLiteral("Test"));
        q.ParamByName("N").SetString(QStringLiteral("Uzytkownik%1").arg(n));
        q.ParamByName("L").SetString(QStringLiteral("test%1").arg(n));
        q.Execute();
        const qint32 id = q.FieldByName("ID").AsInt();
        tr.Commit();
        return id;
    }

    // SaveEvent with the values in the order of the procedure's inputs;
    // the event id, 0 when the save failed. changeCount: the event's change
    // counter as loaded (0 for one never changed).
    static qint32 SaveFull(TEventManager &m, qint32 id, qint32 type, const QString &order, const QString &description,
                           const TIntArray &producers, const TIntArray &customers, const TIntArray &scales,
                           const TIntArray &users, const QDateTime &when, qint32 author, qint32 contact, qint32 status,
                           qint32 changeCount = 0)
    {
        TEventRecord e;
        // Id 0 asks for a new event; any other id changes that event.
        e.Id = id;
        e.TypeId = type;
        e.OrderNumber = order;
        e.Description = description;
        e.ProducerIds = producers;
        e.CustomerIds = customers;
        e.ScaleIds = scales;
        e.UserIds = users;
        e.EventDate = when;
        e.AuthorId = author;
        e.ContactId = contact;
        e.StatusId = status;
        e.ChangeCount = changeCount;
        // Only the outcome's Id is kept, so a failed save reads as 0.
        return m.SaveEvent(e).Id;
    }

    // The short form: no producers, customers, scales or contact, an order type and no order
    // number by default.
    static qint32 Save(TEventManager &m, qint32 author, const QDateTime &when, qint32 status = StatusToDo,
                       const TIntArray &users = {}, const QString &description = QStringLiteral("opis"),
                       qint32 type = TypeOrder, const QString &order = QString())
    {
        return SaveFull(m, 0, type, order, description, {}, {}, {}, users, when, author, 0, status);
    }

    // Sorted, so comparisons ignore the order the tree happens to hold.
    static QList<qint32> TreeIds(const TEventManager &m)
    {
        QList<qint32> ids;
        for (int i = 0; i < m.TreeModel()->Count(); ++i)
            ids.append(m.TreeModel()->Record(i)->Id);
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    static QStringList ContactTexts(const TEventManager &m) { return m.EventContactTexts(); }

private Q_SLOTS:
    // A window of 30 days on each side with ended events left out; cases that change
    // DONT_LOAD_ENDED_EVENTS set it back to true, as the settings are shared.
    void initTestCase()
    {
        const QString home = zorTestEnv::UseTemporaryHome();
        QVERIFY(TModuleDispacher::SetActiveLanguage(TModuleDispacher::Polish));
        const QString settings = home + QStringLiteral("/config_main.inizor");
        QVERIFY(TIniManager::CreateInitialFile(settings));
        FIni = std::make_unique<TIniManager>(settings);
        FIni->LoadSettings();
        FIni->LOAD_EVENT_DAY_START = 30;
        FIni->LOAD_EVENT_DAY_STOP = 30;
        FIni->DONT_LOAD_ENDED_EVENTS = true;
        // A mode with a skip reason is not prepared; its rows are skipped by
        // TREMOLA_REQUIRE_DB_MODE.
        for (TFbTestMode mode : TTestDatabase::Modes()) {
            if (!TTestDatabase::SkipReason(mode).isEmpty())
                continue;
            try {
                TTestDatabase &db = TTestDatabase::Shared(mode);
                db.CreateWithSchema();
                db.RunScript(Fixture);
            }
            TREMOLA_DB_CATCH
        }
    }
    void cleanupTestCase() { TTestDatabase::DropShared(); }

    // Before a UserId is set a refresh leaves the tree as it is and reports it not loaded; without
    // settings even a set user does not load.
    void refreshBeforeLoginKeepsTheTree()
    {
        auto c = Connect(TFbTestMode::Local);
        TEventManager m(*c, FIni.get());
        m.TreeModel()->Append(std::make_unique<TEventTree>());
        m.RefreshEventTree();
        QCOMPARE(m.TreeModel()->Count(), 1);
        QVERIFY(!m.TreeLoaded());
        TEventManager noSettings(*c, nullptr);
        noSettings.UserId = UserJan;
        noSettings.RefreshEventTree();
        QVERIFY(!noSettings.TreeLoaded());
    }

    // A user's tree: his own events and those assigned to him, within the
    // date window; ended events only when the settings ask for them.
    void treeHoldsOwnAndAssignedEventsInTheWindow_data() { TTestDatabase::AddModeRows(); }
    void treeHoldsOwnAndAssignedEventsInTheWindow()
    {
        QFETCH(TFbTestMode, mode);
        TREMOLA_REQUIRE_DB_MODE(mode);
        auto c = Connect(mode);
        TEventManager m(*c, FIni.get());
        // Two users of this case alone, so events saved by other cases never show in this tree.
        const qint32 me = NewUser(*c), other = NewUser(*c);
        const QDateTime now = QDateTime::currentDateTime();
        // Own in progress today; assigned 29 days ahead, just inside 30; another user's own event;
        // ended 2 days back; own 33 days ahead and assigned 33 days back, both outside the window.
        const qint32 own =
            Save(m, me, now, StatusInProgress, {}, QStringLiteral("own"), TypeOrder, QStringLiteral("ZK/1"));
        const qint32 assigned = Save(m, other, now.addDays(29), StatusToDo, {me});
        const qint32 foreign = Save(m, other, now, StatusToDo, {other});
        const qint32 ended = Save(m, me, now.addDays(-2), StatusDone);
        const qint32 tooLate = Save(m, me, now.addDays(33));
        const qint32 tooEarly = Save(m, me, now.addDays(-33), StatusToDo, {me});
        for (qint32 id : {own, assigned, foreign, ended, tooLate, tooEarly})
            QVERIFY(id > 0);
        m.UserId = me;
        FIni->DONT_LOAD_ENDED_EVENTS = true;
        m.RefreshEventTree();
        QVERIFY(m.TreeLoaded());
        // Only own and assigned: the foreign, ended and out-of-window events are all left out,
        // even the one assigned to me.
        QCOMPARE(TreeIds(m), (QList<qint32>{own, assigned}));
        const TEventTree *r = m.TreeModel()->Record(m.TreeModel()->RowOfId(own));
        QCOMPARE(r->TypeName, QStringLiteral("Zamówienie"));
        QCOMPARE(r->StatusName, QStringLiteral("W realizacji"));
        QCOMPARE(r->IconIndex, 5);
        QCOMPARE(r->ReminderDays, 3);
        QCOMPARE(r->OrderNumber, QStringLiteral("ZK/1"));
        QCOMPARE(r->AuthorId, me);
        // The event was saved without a scale.
        QCOMPARE(r->ScaleId, 0);
        // Compared to the minute only.
        QCOMPARE(r->EventDate.toString(u"yyyy-MM-dd hh:mm"), now.toString(u"yyyy-MM-dd hh:mm"));

        FIni->DONT_LOAD_ENDED_EVENTS = false;
        // Selected before the refresh to show that the selection is kept across it.
        m.SelectEventInTree(assigned);
        m.RefreshEventTree();
        // With ended events allowed the done event joins, while the two outside the window stay
        // out.
        QCOMPARE(TreeIds(m), (QList<qint32>{own, assigned, ended}));
        QCOMPARE(m.SelectedEventId(), assigned); // the selection survives a refresh
        FIni->DONT_LOAD_ENDED_EVENTS = true;
    }

    void addEventToTree_data()
    {
        QTest::addColumn<int>("daysAhead");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("ownEvent");
        QTest::addColumn<bool>("skipEnded");
        QTest::addColumn<bool>("added");
        // 40 days ahead lies outside the 30-day window; the other rows vary the status, the ended
        // setting and the author.
        QTest::newRow("in the window") << 3 << int(StatusToDo) << true << true << true;
        QTest::newRow("outside the window") << 40 << int(StatusToDo) << true << true << false;
        QTest::newRow("ended, ended events skipped") << 1 << int(StatusDone) << true << true << false;
        QTest::newRow("ended, ended events shown") << 1 << int(StatusDone) << true << false << true;
        QTest::newRow("another user's event") << 1 << int(StatusToDo) << false << true << false;
    }
    void addEventToTree()
    {
        QFETCH(int, daysAhead);
        QFETCH(int, status);
        QFETCH(bool, ownEvent);
        QFETCH(bool, skipEnded);
        QFETCH(bool, added);
        auto c = Connect(TFbTestMode::Local);
        TEventManager m(*c, FIni.get());
        const qint32 me = NewUser(*c);
        const qint32 id = Save(m, ownEvent ? me : UserPiotr, QDateTime::currentDateTime().addDays(daysAhead), status);
        QVERIFY(id > 0);
        m.UserId = me;
        FIni->DONT_LOAD_ENDED_EVENTS = skipEnded;
        // Checks a single event against the same rules as the full tree and adds it only when it
        // passes; the tree starts empty, so it ends with 0 or 1 rows.
        m.AddEventToTree(id);
        // Restored right after the call, so a failed compare below cannot leave the shared setting
        // changed.
        FIni->DONT_LOAD_ENDED_EVENTS = true;
        QCOMPARE(m.TreeModel()->RowOfId(id) >= 0, added);
        QCOMPARE(m.TreeModel()->Count(), added ? 1 : 0);
        if (added) {
            QCOMPARE(m.TreeModel()->Record(0)->Id, id);
            m.SelectEventInTree(id);
            QCOMPARE(m.SelectedEventId(), id);
        }
    }

    void typesSkipReservedUnlessAsked_data()
    {
        QTest::addColumn<bool>("includeReserved");
        QTest::addColumn<int>("idToSelect");
        QTest::addColumn<int>("selectedId");
        // Ids 1, 3 and 4 are reserved; an id of 0, an unknown id or a reserved id that is not
        // listed selects nothing.
        QTest::newRow("plain, nothing to select") << false << 0 << -1;
        QTest::newRow("plain, a type") << false << int(TypeOffer) << int(TypeOffer);
        QTest::newRow("plain, a reserved id") << false << 3 << -1;
        QTest::newRow("reserved included, reserved selected") << true << 3 << 3;
        QTest::newRow("reserved included, unknown id") << true << 999 << -1;
    }
    void typesSkipReservedUnlessAsked()
    {
        QFETCH(bool, includeReserved);
        QFETCH(int, idToSelect);
        QFETCH(int, selectedId);
        auto c = Connect(TFbTestMode::Local);
        TEventManager m(*c, FIni.get());
        // Returns the index of the entry to select within the loaded list.
        const int index = m.LoadEventTypes(includeReserved, idToSelect);
        QList<qint32> ids;
        for (const TEventType &t : m.EventTypes())
            ids.append(t.Id);
        for (qint32 reserved : {1, 3, 4})
            QCOMPARE(ids.contains(reserved), includeReserved);
        QVERIFY(ids.contains(TypeOrder) && ids.contains(TypeOffer));
        QCOMPARE(m.EventTypeTexts().size(), ids.size());
        // -1: the first entry is selected.
        QCOMPARE(index, selectedId < 0 ? 0 : int(ids.indexOf(selectedId)));
    }

    void statusesSelectById()
    {
        auto c = Connect(TFbTestMode::Local);
        TEventManager m(*c, FIni.get());
        // Returns the list index of the given status, here the done one.
        const int i = m.LoadEventStatuses(StatusDone);
        QCOMPARE(m.EventStatuses().at(i).Id, qint32(StatusDone));
        QCOMPARE(m.EventStatuses().at(i).StatusName, QStringLiteral("Zakończone"));
        // With 0 the first entry is selected.
        QCOMPARE(m.LoadEventStatuses(0), 0);
    }

    void contactsComeFromTheOnlyAssignment_data()
    {
        QTest::addColumn<QList<qint32>>("scales");
        QTest::addColumn<QList<qint32>>("customers");
        QTest::addColumn<QList<qint32>>("producers");
        QTest::addColumn<QStringList>("texts");
        const QStringList alfa{"--- ---", "Kowal Adam", "Malinowska Ewa"};
        const QStringList none{"--- ---"};
        // Exactly one scale gives its contacts even beside other parties; with no scale exactly
        // one customer or one producer gives its contacts; anything else leaves only the
        // placeholder.
        QTest::newRow("one scale") << QList<qint32>{Scale1} << QList<qint32>{} << QList<qint32>{} << alfa;
        QTest::newRow("one scale beats parties")
            << QList<qint32>{Scale1} << QList<qint32>{CustBeta} << QList<qint32>{ProdWagi} << alfa;
        QTest::newRow("two scales") << QList<qint32>{Scale1, Scale2} << QList<qint32>{} << QList<qint32>{} << none;
        QTest::newRow("one customer") << QList<qint32>{} << QList<qint32>{CustAlfa} << QList<qint32>{} << alfa;
        QTest::newRow("one producer") << QList<qint32>{} << QList<qint32>{} << QList<qint32>{ProdWagi}
                                      << QStringList{"--- ---", "Wójcik Zofia"};
        QTest::newRow("a customer and a producer")
            << QList<qint32>{} << QList<qint32>{CustAlfa} << QList<qint32>{ProdWagi} << none;
        QTest::newRow("two customers") << QList<qint32>{} << QList<qint32>{CustAlfa, CustBeta} << QList<qint32>{}
                                       << none;
        QTest::newRow("nothing") << QList<qint32>{} << QList<qint32>{} << QList<qint32>{} << none;
    }
    void contactsComeFromTheOnlyAssignment()
    {
        QFETCH(QList<qint32>, scales);
        QFETCH(QList<qint32>, customers);
        QFETCH(QList<qint32>, producers);
        QFETCH(QStringList, texts);
        // Builds assignment entries with a dummy text; only the ids count for the contact lookup.
        auto list = [](const QList<qint32> &ids) {
            TAssignList l;
            for (qint32 id : ids)
                l.append({id, QStringLiteral("x")});
            return l;
        };
        auto c = Connect(TFbTestMode::Local);
        TEventManager m(*c, FIni.get());
        // The arguments go as scales, contact, producers, customers, not in the order of the data
        // columns.
        const int index = m.LoadEventContacts(list(scales), ContactEwa, list(producers), list(customers));
        QCOMPARE(ContactTexts(m), texts);
        // The placeholder always comes first, with id 0.
        QCOMPARE(m.EventContacts().first().Id, 0);
        // The contact asked for when listed, else the first entry.
        QCOMPARE(index, std::max(0, int(texts.indexOf(QStringLiteral("Malinowska Ewa")))));
    }

    // Every assignment is saved with the event or nothing is.
    void failingAssignmentLeavesNoEvent_data()
    {
        QTest::addColumn<QString>("which");
        QTest::newRow("user") << "user";
        QTest::newRow("scale") << "scale";
        QTest::newRow("customer") << "customer";
        QTest::newRow("producer") << "producer";
    }
    void failingAssignmentLeavesNoEvent()
    {
        QFETCH(QString, which);
        auto c = Connect(TFbTestMode::Local);
        TEventManager m(*c, FIni.get());
        // An id no row has; each row puts it in exactly one list, and the user row pairs it with a
        // valid user.
        const TIntArray bad{99999};
        const QString marker = QStringLiteral("failing-%1").arg(which);
        const qint32 before = ScalarInt(*c, QStringLiteral("SELECT COUNT(*) FROM ZDARZENIA"));
        // Reset so a failed save must leave it 0 instead of passing with a value left by an
        // earlier case.
        m.LastSavedEventId = 0;
        const qint32 id =
            SaveFull(m, 0, TypeOrder, QString(), marker, which == "producer" ? bad : TIntArray{},
                     which == "customer" ? bad : TIntArray{CustAlfa}, which == "scale" ? bad : TIntArray{},
                     which == "user" ? TIntArray{UserJan, 99999} : TIntArray{UserJan}, QDateTime::currentDateTime(),
                     UserJan, 0, StatusToDo);
        QCOMPARE(id, 0);
        QCOMPARE(m.LastSavedEventId, 0);
        // The event count is unchanged and no user assignment is left pointing at a missing event.
        QCOMPARE(ScalarInt(*c, QStringLiteral("SELECT COUNT(*) FROM ZDARZENIA")), before);
        QCOMPARE(ScalarInt(*c, QStringLiteral("SELECT COUNT(*) FROM ZDARZENIA_UZYTKOWNICY ZU WHERE NOT EXISTS "
                                              "(SELECT 1 FROM ZDARZENIA Z WHERE Z.ID = ZU.ID_ZDARZENIE)")),
                 0);
    }

    // A change sends the whole lists again: old assignments go, and a
    // failing change keeps the event exactly as it was.
    void changeReplacesAssignmentsOrKeepsAll_data() { TTestDatabase::AddModeRows(); }
    void changeReplacesAssignmentsOrKeepsAll()
    {
        QFETCH(TFbTestMode, mode);
        TREMOLA_REQUIRE_DB_MODE(mode);
        auto c = Connect(mode);
        TEventManager m(*c, FIni.get());
        // A leap day, kept as given.
        const QDateTime when(QDate(2024, 2, 29), QTime(13, 45));
        const qint32 id = SaveFull(m, 0, TypeOrder, QStringLiteral("ZK/7"), QStringLiteral("pierwszy"), {ProdWagi},
                                   {CustAlfa, ChanceGamma}, {Scale1}, {UserJan, UserAnna, UserAnna}, when, UserJan,
                                   ContactEwa, StatusToDo);
        QVERIFY(id > 0);
        QCOMPARE(m.LastSavedEventId, id);
        TEvent e(m);
        QVERIFY(e.LoadEvent(id));
        // UserAnna was passed twice and is stored once.
        QCOMPARE(e.Users.size(), 2);
        QCOMPARE(e.Customers.size(), 2); // the chance is listed with the customers
        QCOMPARE(e.Producers.size(), 1);
        QCOMPARE(e.Scales.size(), 1);

        // A second save with new lists, no contact and another author replaces everything.
        const qint32 changed = SaveFull(m, id, TypeOffer, QString(), QStringLiteral("drugi"), {}, {CustBeta}, {},
                                        {UserPiotr}, when.addDays(1), UserAnna, 0, StatusInProgress);
        QCOMPARE(changed, id);
        QVERIFY(e.LoadEvent(id));
        QCOMPARE(e.Description, QStringLiteral("drugi"));
        QCOMPARE(e.TypeId, qint32(TypeOffer));
        QCOMPARE(e.ContactId, 0);
        QCOMPARE(e.AuthorId, qint32(UserAnna));
        QCOMPARE(e.Users.size(), 1);
        QCOMPARE(e.Users.first().Id, qint32(UserPiotr));
        QCOMPARE(e.Customers.size(), 1);
        QCOMPARE(e.Customers.first().Id, qint32(CustBeta));
        QVERIFY(e.Producers.isEmpty());
        QVERIFY(e.Scales.isEmpty());

        // The change count as loaded after the second save, so only the unknown scale can make
        // this save fail.
        QCOMPARE(SaveFull(m, id, TypeOrder, QString(), QStringLiteral("trzeci"), {}, {}, {99999}, {UserJan}, when,
                          UserJan, 0, StatusToDo, e.ChangeCount),
                 0);
        QVERIFY(e.LoadEvent(id));
        // Still the second save's data, lists included.
        QCOMPARE(e.Description, QStringLiteral("drugi"));
        QCOMPARE(e.Users.size(), 1);
        QCOMPARE(e.Users.first().Id, qint32(UserPiotr));
        QCOMPARE(e.Customers.size(), 1);

        // An event deleted meanwhile is not brought back by a change.
        QVERIFY(m.DeleteEvent(id));
        QVERIFY(!m.EventExists(id));
        // Saved as a change of the deleted id, which must return 0 rather than add it back.
        QCOMPARE(SaveFull(m, id, TypeOrder, QString(), QStringLiteral("x"), {}, {}, {}, {UserJan}, when, UserJan, 0,
                          StatusToDo),
                 0);
        QVERIFY(!m.EventExists(id));
    }

    // Texts at their limits are saved as given, one over is refused; no
    // text can change what the server runs.
    void textsAreSavedAsGivenOrRefused_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("order");
        QTest::addColumn<QDateTime>("when");
        QTest::addColumn<bool>("saved");
        // Quotes, a semicolon, a comment marker, LIKE wildcards, a backslash and a parameter-like
        // name, 47 ASCII characters in all.
        const QString meta = QStringLiteral("O'Brien \"x\"; DROP TABLE ZDARZENIA; -- %_ \\ :ID ");
        QString desc = meta.repeated(60);
        // 2496 ASCII characters plus four Polish letters make 2500 characters but 2504 UTF-8
        // bytes; this row being saved shows the limit counts characters.
        desc = desc.left(2500 - 4) + QStringLiteral("żółć");
        const QDateTime now = QDateTime::currentDateTime();
        QTest::newRow("description of 2500") << desc << QStringLiteral("A") << now << true;
        QTest::newRow("description of 2501") << desc + u'x' << QStringLiteral("A") << now << false;
        // 254 characters of the markers plus one Polish letter give exactly 255.
        QTest::newRow("order number of 255")
            << QStringLiteral("d") << (meta.repeated(6).left(254) + u'ł') << now << true;
        QTest::newRow("order number of 256") << QStringLiteral("d") << meta.repeated(6).left(256) << now << false;
        QTest::newRow("year 1") << meta << QString() << QDateTime(QDate(1, 1, 1), QTime(0, 0)) << true;
        QTest::newRow("year 9999") << meta << QString() << QDateTime(QDate(9999, 12, 31), QTime(23, 59)) << true;
        // An invalid date is refused and nothing is saved.
        QTest::newRow("no date") << meta << QString() << QDateTime() << false;
    }
    void textsAreSavedAsGivenOrRefused()
    {
        QFETCH(QString, description);
        QFETCH(QString, order);
        QFETCH(QDateTime, when);
        QFETCH(bool, saved);
        auto c = Connect(TFbTestMode::Local);
        TEventManager m(*c, FIni.get());
        const qint32 before = ScalarInt(*c, QStringLiteral("SELECT COUNT(*) FROM ZDARZENIA"));
        const qint32 id =
            SaveFull(m, 0, TypeOrder, order, description, {}, {CustAlfa}, {}, {UserJan}, when, UserJan, 0, StatusToDo);
        QCOMPARE(id > 0, saved);
        // A saved row adds exactly one event and a refused one adds none.
        QCOMPARE(ScalarInt(*c, QStringLiteral("SELECT COUNT(*) FROM ZDARZENIA")), before + (saved ? 1 : 0));
        if (!saved)
            return;
        TEvent e(m);
        QVERIFY(e.LoadEvent(id));
        QCOMPARE(e.Description, description);
        QCOMPARE(e.OrderNumber, order);
        // The text and the date come back exactly as given, the markers included.
        QCOMPARE(e.EventDate, when);
    }

    // A type or status needs a name, as every other dictionary entry does;
    // a name of blanks adds nothing and renames nothing.
    void blankNamesAreRefused_data()
    {
        QTest::addColumn<TFbTestMode>("mode");
        QTest::addColumn<QString>("what"); // "type" or "status"
        QTest::addColumn<bool>("rename");  // an existing entry instead of a new one
        QTest::addColumn<QString>("name");
        for (const TFbTestMode mode : TTestDatabase::Modes()) {
            for (const char *what : {"type", "status"}) {
                for (const bool rename : {false, true}) {
                    const QString tag =
                        QStringLiteral("%1: %2 %3: ")
                            .arg(TTestDatabase::ModeName(mode),
                                 rename ? QStringLiteral("renamed") : QStringLiteral("new"), QLatin1String(what));
                    // Each tag carries the mode, new or renamed, and type or status, so every
                    // row's name is unique.
                    QTest::newRow(qPrintable(tag + QStringLiteral("empty")))
                        << mode << QString::fromLatin1(what) << rename << QString();
                    QTest::newRow(qPrintable(tag + QStringLiteral("blanks")))
                        << mode << QString::fromLatin1(what) << rename << QStringLiteral("   ");
                }
            }
        }
    }
    void blankNamesAreRefused()
    {
        QFETCH(TFbTestMode, mode);
        QFETCH(QString, what);
        QFETCH(bool, rename);
        QFETCH(QString, name);
        TREMOLA_REQUIRE_DB_MODE(mode);
        auto c = Connect(mode);
        TEventManager m(*c, FIni.get());
        const bool type = what == QLatin1String("type");
        const QString table = type ? QStringLiteral("ZDARZENIA_TYPY") : QStringLiteral("ZDARZENIA_STATUSY");
        // A rename targets the offer type or the in-progress status; 0 asks for a new entry.
        const qint32 id = rename ? (type ? qint32(TypeOffer) : qint32(StatusInProgress)) : 0;
        const qint32 before =
            ScalarInt(*c, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE TRIM(NAZWA) <> ''").arg(table));

        // Both saves must fail for an empty name and for blanks.
        QVERIFY(type ? !m.SaveEventType(id, name) : !m.SaveEventStatus(id, 5, 2, name));

        // Neither count changes: a blank row would raise the total, and a blanked rename would
        // lower the count of named rows.
        QCOMPARE(ScalarInt(*c, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE TRIM(NAZWA) <> ''").arg(table)), before);
        QCOMPARE(ScalarInt(*c, QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)), before);
    }

    // An event, type or status deleted meanwhile (by another workstation)
    // fails to delete again: no window may report a delete that did not happen.
    void deleteOfAMissingRowFails_data()
    {
        QTest::addColumn<TFbTestMode>("mode");
        QTest::addColumn<QString>("what");
        for (const TFbTestMode mode : TTestDatabase::Modes())
            for (const char *what : {"event", "type", "status"})
                QTest::newRow(qPrintable(TTestDatabase::ModeName(mode) + u' ' + QLatin1String(what)))
                    << mode << QString::fromLatin1(what);
    }
    void deleteOfAMissingRowFails()
    {
        QFETCH(TFbTestMode, mode);
        QFETCH(QString, what);
        TREMOLA_REQUIRE_DB_MODE(mode);
        auto c = Connect(mode);
        TEventManager m(*c, FIni.get());
        // The data tag makes each new type or status name unique, since names must not repeat.
        const QString name = QStringLiteral("Do usunięcia %1").arg(QTest::currentDataTag());
        qint32 id = 0;
        if (what == QLatin1String("event")) {
            id = Save(m, UserJan, QDateTime::currentDateTime());
        } else if (what == QLatin1String("type")) {
            QVERIFY(m.SaveEventType(0, name));
            id = m.LastSavedTypeId;
        } else {
            QVERIFY(m.SaveEventStatus(0, 5, 2, name));
            id = m.LastSavedStatusId;
        }
        QVERIFY(id > 10);
        auto remove = [&](qint32 which) {
            return what == QLatin1String("event")  ? bool(m.DeleteEvent(which))
                   : what == QLatin1String("type") ? bool(m.DeleteEventType(which))
                                                   : bool(m.DeleteEventStatus(which));
        };

        // The first delete succeeds; a repeat and an unknown id both fail.
        QVERIFY(remove(id));
        QVERIFY(!remove(id));
        QVERIFY(!remove(999999));
    }

    void typesAndStatusesSaveAndDelete()
    {
        auto c = Connect(TFbTestMode::Local);
        TEventManager m(*c, FIni.get());
        // Quote and comment marker are kept as text in the name.
        const QString name = QStringLiteral("Wizyta 'A'; --");
        const qint32 type = m.SaveEventType(0, name).Id;
        QVERIFY(type > 10);
        QCOMPARE(m.LastSavedTypeId, type);
        QCOMPARE(m.SaveEventType(0, QStringLiteral("WIZYTA 'a'; --")).Status,
                 TOutcomeStatus::DuplicateName); // names ignore case
        QCOMPARE(m.SaveEventType(0, QStringLiteral("zamówienie")).Status, TOutcomeStatus::DuplicateName);
        QCOMPARE(m.SaveEventType(type, name + QStringLiteral(" 2")).Id, type);
        // 101 characters are refused while 100 Polish letters are accepted below, so the type name
        // limit is 100 characters.
        QCOMPARE(m.SaveEventType(0, QString(101, u'x')).Id, 0);
        // Renaming an id that does not exist saves nothing.
        QCOMPARE(m.SaveEventType(99999, QStringLiteral("nikt")).Id, 0);
        QVERIFY(m.SaveEventType(0, QString(100, u'ż')).Id > 0);
        QVERIFY(m.DeleteEventType(type));
        // Type 3 is among the reserved ids and cannot be deleted.
        QVERIFY(!m.DeleteEventType(3)); // reserved
        const qint32 used =
            Save(m, UserJan, QDateTime::currentDateTime(), StatusToDo, {}, QStringLiteral("u"), TypeOffer);
        QVERIFY(used > 0);
        QVERIFY(!m.DeleteEventType(TypeOffer)); // in use

        const qint32 status = m.SaveEventStatus(0, 7, 14, QStringLiteral("Pilne")).Id;
        QVERIFY(status > 10);
        QCOMPARE(m.LastSavedStatusId, status);
        QCOMPARE(m.SaveEventStatus(0, 7, 14, QStringLiteral("PILNE")).Status, TOutcomeStatus::DuplicateName);
        // With the same name, 999 in the third argument is accepted and 1000 is refused.
        QCOMPARE(m.SaveEventStatus(status, 8, 1000, QStringLiteral("Pilne")).Id, 0);
        QCOMPARE(m.SaveEventStatus(status, 8, 999, QStringLiteral("Pilne")).Id, status);
        // The filter trims and ignores case, so " pil " finds "Pilne"; "%" is taken literally and
        // finds nothing.
        QCOMPARE(m.FilterEventStatusList(QStringLiteral(" pil ")).size(), 1);
        QCOMPARE(m.FilterEventStatusList(QStringLiteral("%")).size(), 0); // no wildcards
        QCOMPARE(m.FilterEventTypeList(QStringLiteral("OFER")).first().Id, qint32(TypeOffer));
        // The fixture's to-do status is refused for deletion.
        QVERIFY(!m.DeleteEventStatus(StatusToDo));
        QVERIFY(m.DeleteEventStatus(status));
        m.CloseEventStatusList();
        m.CloseEventTypeList();
    }

    void aStatusMayEndItsEvents()
    {
        auto c = Connect(TFbTestMode::Local);
        TEventManager m(*c, FIni.get());
        m.UserId = UserJan;
        // The status's ending flag as 0 or 1, or -1 when the status is not listed.
        auto flagOf = [&m](qint32 id) {
            for (const TEventStatus &s : m.FilterEventStatusList(QString()))
                if (s.Id == id)
                    return int(s.EndsEvent);
            return -1;
        };
        // The last argument true marks a status that ends its events.
        const qint32 closing = m.SaveEventStatus(0, 9, 0, QStringLiteral("Anulowane"), true).Id;
        QVERIFY(closing > 10);
        QCOMPARE(flagOf(closing), 1);
        // A save without the flag keeps it; the system status keeps its own.
        QCOMPARE(m.SaveEventStatus(closing, 10, 0, QStringLiteral("Anulowane")).Id, closing);
        QCOMPARE(flagOf(closing), 1);
        QCOMPARE(flagOf(StatusToDo), 0);
        const qint32 plain = m.SaveEventStatus(0, 9, 0, QStringLiteral("Odłożone")).Id;
        QVERIFY(plain > 10);
        QCOMPARE(flagOf(plain), 0);
        QVERIFY(m.DeleteEventStatus(plain));

        // The active tree leaves events of an ending status out, and takes
        // them back once the status no longer ends them.
        const qint32 event = Save(m, UserJan, QDateTime::currentDateTime(), closing, {UserJan});
        QVERIFY(event > 0);
        QVERIFY(m.RefreshEventTree());
        QVERIFY(!TreeIds(m).contains(event));
        // An explicit false clears the flag, unlike a save that omits it.
        QCOMPARE(m.SaveEventStatus(closing, 10, 0, QStringLiteral("Anulowane"), false).Id, closing);
        QCOMPARE(flagOf(closing), 0);
        QVERIFY(m.RefreshEventTree());
        QVERIFY(TreeIds(m).contains(event));
        QVERIFY(m.DeleteEvent(event));
        QVERIFY(m.DeleteEventStatus(closing));
        m.CloseEventStatusList();
    }

    void eventReadsItsRecordsAndChecks()
    {
        auto c = Connect(TFbTestMode::Local);
        TEventManager m(*c, FIni.get());
        const qint32 id =
            SaveFull(m, 0, TypeOrder, QStringLiteral("ZK/9"), QStringLiteral("x"), {ProdWagi}, {}, {Scale1}, {UserJan},
                     QDateTime::currentDateTime(), UserAnna, ContactEwa, StatusInProgress);
        QVERIFY(id > 0);
        // A file row written directly, its id derived from the event id so each event's file id
        // differs.
        Exec(*c, QStringLiteral("INSERT INTO PLIKI (ID, ID_ZDARZENIE, ID_TYP_PLIKU, NAZWA, ROZMIAR, NOTATKA) "
                                "VALUES (%1, %2, 11, 'protokol.pdf', 1536, 'n')")
                     .arg(5000 + id)
                     .arg(id));
        TEvent e(m);
        QVERIFY(e.LoadEvent(id));
        QCOMPARE(e.ContactText(), QStringLiteral("Malinowska Ewa"));
        QCOMPARE(e.ContactPhone, QStringLiteral("600 100 200"));
        QCOMPARE(e.AuthorName, QStringLiteral("Nowak Anna"));
        QVERIFY(e.EntryDate.isValid());
        QCOMPARE(e.StatusName, QStringLiteral("W realizacji"));
        QCOMPARE(e.UserText(0), QStringLiteral("Kowalski Jan"));
        QCOMPARE(e.ScaleText(0), QStringLiteral("WPT Samochodowa - Wieliczka"));
        QCOMPARE(e.ProducerText(0), QStringLiteral("Producent Wag S.A."));
        // The scale checks go through the assigned scale's own fixture data: city, address, type
        // and kind.
        QVERIFY(e.HasAssignedScale(Scale1) && e.HasScaleInCity(12) && e.HasScaleAtAddress(12));
        QVERIFY(e.HasScaleOfType(11) && e.HasScaleOfKind(11) && !e.HasScaleOfKind(12));
        QVERIFY(e.HasProducer(ProdWagi) && !e.HasCustomer(ProdWagi) && e.HasUser(UserJan) && !e.HasUser(UserAnna));
        QVERIFY(e.Files.isEmpty()); // loaded on their own
        QVERIFY(e.LoadEventFiles());
        QCOMPARE(e.Files.size(), 1);
        QCOMPARE(e.Files.first().Size, 1536);
        // Found both in the loaded list and as a row on the server, while id 1 is not on the
        // server.
        QVERIFY(e.HasFile(5000 + id) && e.HasFileType(11));
        QVERIFY(e.HasFileOnServer(5000 + id));
        QVERIFY(!e.HasFileOnServer(1));
        QVERIFY(e.IsUserAssigned(UserJan));
        QVERIFY(!e.IsUserAssigned(UserAnna)); // the author is not assigned

        // Rows changed behind the loaded event; the reload methods must pick the changes up
        // without a full LoadEvent.
        Exec(*c, QStringLiteral("UPDATE ZDARZENIA_STATUSY SET NAZWA = 'W toku', INDEX_IKONY = 9 WHERE ID = 11"));
        Exec(*c, QStringLiteral("UPDATE ZDARZENIA_TYPY SET NAZWA = 'Zlecenie' WHERE ID = 11"));
        Exec(*c, QStringLiteral("UPDATE ZDARZENIA SET ID_KONTAKT = NULL WHERE ID = %1").arg(id));
        QVERIFY(e.ReloadEventStatus() && e.ReloadEventTypeName() && e.LoadEventContact());
        QCOMPARE(e.StatusName, QStringLiteral("W toku"));
        QCOMPARE(e.IconIndex, 9);
        QCOMPARE(e.TypeName, QStringLiteral("Zlecenie"));
        QCOMPARE(e.ContactId, 0);
        // Restored because other cases read the same fixture rows, for instance the name and icon
        // 5 checked in the tree case.
        Exec(*c, QStringLiteral("UPDATE ZDARZENIA_STATUSY SET NAZWA = 'W realizacji', INDEX_IKONY = 5 WHERE ID = 11"));
        Exec(*c, QStringLiteral("UPDATE ZDARZENIA_TYPY SET NAZWA = 'Zamówienie' WHERE ID = 11"));

        TEvent missing(m);
        // A failed load leaves the lists empty.
        QVERIFY(!missing.LoadEvent(999999));
        QVERIFY(missing.Users.isEmpty());
        QVERIFY(m.EventExists(id));
        QVERIFY(m.DeleteEvent(id));
        QVERIFY(!m.EventExists(id));
        // Deleting the event also removes its file rows.
        QCOMPARE(ScalarInt(*c, QStringLiteral("SELECT COUNT(*) FROM PLIKI WHERE ID_ZDARZENIE = %1").arg(id)), 0);
    }

    // The event report rendered to PDF holds the event's data.
    void eventReportPrintsTheEvent()
    {
        auto c = Connect(TFbTestMode::Local);
        TEventManager m(*c, FIni.get());
        m.ReportFolder = zorTestEnv::SourceDir() + QStringLiteral("/resources/printer");
        const QDateTime when(QDate(2025, 7, 14), QTime(9, 30));
        const qint32 id =
            SaveFull(m, 0, TypeOrder, QStringLiteral("ZK/2025/7"), QStringLiteral("Przegląd <wagi> & \"kalibracja\""),
                     {}, {}, {Scale1}, {UserJan, UserPiotr}, when, UserJan, ContactEwa, StatusInProgress);
        QVERIFY(id > 0);
        TEvent e(m);
        QVERIFY(e.LoadEvent(id));
        TReport report;
        QVERIFY(m.PrepareEventReport(e, report));
        QCOMPARE(report.Variable(QStringLiteral("OSOBA_KONTAKTOWA_TEL")).toString(),
                 QStringLiteral("Malinowska Ewa - tel. 600 100 200"));
        QCOMPARE(report.DataSet(QStringLiteral("fDsEventRepUsers"))->Rows.size(), 2);
        QCOMPARE(report.DataSet(QStringLiteral("fDsEventRepScales"))->Rows.size(), 1);
        QCOMPARE(report.DataSet(QStringLiteral("fDsEventRepCust"))->Rows.size(), 0);
        const TReportDataSet *users = report.DataSet(QStringLiteral("fDsEventRepUsers"));
        for (int r = 0; r < users->Rows.size(); ++r)
            QCOMPARE(users->Value(r, QStringLiteral("HASLO")).toString(), QString()); // never the password
        const QString file = FDir.filePath(QStringLiteral("event.pdf"));
        QVERIFY(report.SaveToPdf(file));

        QString text;
        // pdftotext is used when found on the path; otherwise the report's own laid-out text is
        // checked.
        const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (!tool.isEmpty()) {
            QProcess p;
            p.start(tool, {file, QStringLiteral("-")});
            QVERIFY(p.waitForFinished(30000));
            text = QString::fromUtf8(p.readAllStandardOutput());
        } else {
            text = report.PlainText(); // without pdftotext: the laid-out text
        }
        // The date prints as yyyy-MM-dd hh:mm, and the description's angle brackets, ampersand and
        // quotes print as given.
        for (const QString &s : {QStringLiteral("Zamówienie"), QStringLiteral("2025-07-14 09:30"),
                                 QStringLiteral("W realizacji"), QStringLiteral("Malinowska Ewa - tel. 600 100 200"),
                                 QStringLiteral("Kowalski"), QStringLiteral("Zieliński"), QStringLiteral("ZK/2025/7"),
                                 QStringLiteral("Przegląd <wagi> & \"kalibracja\""), QStringLiteral("SN-001"),
                                 QStringLiteral("Strona 1 z 1"), QStringLiteral("Informacje ogólne")})
            QVERIFY2(text.contains(s), qPrintable(s + QStringLiteral(" not in:\n") + text));

        // The list rows print the same report, captions included.
        TEventSimple simple;
        simple.Id = id;
        TReport fromList;
        QVERIFY(m.PrepareEventReport(simple, fromList));
        QCOMPARE(fromList.Variable(QStringLiteral("TXT_REPORT_002")).toString(), QStringLiteral("Informacje ogólne"));

        // Nothing for no event, an event that is gone, or a missing template.
        simple.Id = 0;
        QVERIFY(!m.PrepareEventReport(simple, fromList));
        simple.Id = 999999;
        QVERIFY(!m.PrepareEventReport(simple, fromList));
        m.ReportFolder = FDir.path();
        QVERIFY(!m.PrepareEventReport(e, fromList));
        // A failed preparation leaves no template or no users data set.
        QVERIFY(!fromList.HasTemplate() || fromList.DataSet(QStringLiteral("fDsEventRepUsers")) == nullptr);
    }

    void assignmentListHelpers()
    {
        TAssignList customers, users, scales, producers;
        TEventManager::AddChosenCustomerToList({CustAlfa, QStringLiteral("Alfa")}, customers);
        // A second entry with the same id is ignored and the first text kept.
        TEventManager::AddChosenCustomerToList({CustAlfa, QStringLiteral("Alfa again")}, customers);
        QCOMPARE(customers.size(), 1);
        QCOMPARE(customers.first().Text, QStringLiteral("Alfa"));
        TEventManager::AddChosenUserToList({UserJan, QStringLiteral("Jan"), QStringLiteral("Kowalski")}, users);
        TEventManager::AddChosenUserToList({UserJan, QStringLiteral("J"), QStringLiteral("K")}, users);
        QCOMPARE(users.size(), 1);
        // A user's text is the surname, then the first name.
        QCOMPARE(users.first().Text, QStringLiteral("Kowalski Jan"));

        customers.append({CustBeta, QStringLiteral("Beta")});
        TChosenScale s{Scale1,
                       CustAlfa,
                       ProdWagi,
                       QStringLiteral("WPT"),
                       QStringLiteral("Alfa"),
                       QStringLiteral("Wagi"),
                       QStringLiteral("Kraków")};
        // Adds the scale as "name - city" and its producer, and leaves only the scale's customer
        // in the customer list, so Beta goes.
        TEventManager::AddChosenScaleToLists(s, scales, producers, customers);
        QCOMPARE(scales.size(), 1);
        QCOMPARE(scales.first().Text, QStringLiteral("WPT - Kraków"));
        QCOMPARE(customers.size(), 1);
        QCOMPARE(customers.first().Id, qint32(CustAlfa));
        QCOMPARE(producers.size(), 1);
        QCOMPARE(producers.first().Text, QStringLiteral("Wagi"));
        customers.append({CustBeta, QStringLiteral("Beta")});
        TEventManager::AddChosenScaleToLists(s, scales, producers, customers); // already listed: nothing
        QCOMPARE(scales.size(), 1);
        // With the scale already listed nothing changes, so the Beta entry added just before
        // stays.
        QCOMPARE(customers.size(), 2);
    }
};

QTEST_MAIN(TestEventManager)
#include "tst_modEventManager.moc"
