// The reminder list against a real database: which events are due on a
// fixed day, whose reminders each mode reads, the texts of the user and
// description columns, the in-place changes after a rename against the
// reload, and the header sort.

#include "fbConnection.h"
#include "fbQuery.h"
#include "fbTransaction.h"
#include "modEventManager.h"
#include "modEventReminder.h"
#include "testDatabase.h"
#include "zorClock.h"
#include "zorConstants.h"
#include "zorIniManager.h"
#include "zorResources.h"
#include "zorTestEnv.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// Script run once per available database mode in initTestCase, after the schema is created; it
// supplies the rows the enum below names.
const QString Fixture = QStringLiteral(TREMOLA_EVENT_FIXTURE);

// Rows made by the fixture, and by initTestCase.
enum : qint32 {
    // Ids shared between the fixture and the tests. They live in different tables, so equal values
    // such as user 11, customer 11 and scale 11 do not clash. The waiting status and the second
    // producer are not in the fixture; initTestCase inserts them.
    UserJan = 11,
    UserAnna = 12,
    CustAlfa = 11,
    ProdWagi = 13,
    ProdSecond = 15,
    Scale1 = 11,
    CityWieliczka = 12,
    TypeOrder = 11,
    StatusToDo = 3,        // reminds 7 days before
    StatusDone = 4,        // ends the event
    StatusInProgress = 11, // reminds 3 days before
    StatusWaiting = 12,    // reminds on the day itself
};

// The fixed moment of the due rule: a Monday morning.
const QDateTime Now(QDate(2030, 6, 17), QTime(9, 30));

} // namespace

// Every test opens its own connection to a shared database, creates fresh users and events, fixes
// the program's clock at Now, and then reads the list through a TEventReminder. Fresh users keep
// one test's events out of another test's list, since all tests share one database per mode.
class TestEventReminder : public QObject {
    Q_OBJECT
    std::unique_ptr<TIniManager> FIni;
    // Suffix for names and logins made by NewUser and by inPlaceChangesOfTheOtherRecords. It is
    // pre-incremented, so the first record gets 301, and no two records in one run get the same
    // number.
    int FUserCounter = 300;

    // Each call opens a new connection to the shared database of that mode; the caller owns it.
    static std::unique_ptr<TFbConnection> Connect(TFbTestMode mode) { return TTestDatabase::Shared(mode).Connect(); }

    // Runs one statement in its own transaction and commits before returning. Every rename or
    // insert is therefore committed before the next step reads it back.
    static void Exec(TFbConnection &c, const QString &sql)
    {
        TFbTransaction tr(c);
        TFbQuery q(tr, sql);
        q.Execute();
        tr.Commit();
    }

    // Appends RETURNING ID to a single-row INSERT and returns the id the server assigned. For
    // example, "INSERT INTO MIASTA (ID_REGION, NAZWA) VALUES (11, 'Bochnia')" comes back with the
    // new city's id. The transaction is committed only after the field has been read.
    static qint32 Insert(TFbConnection &c, const QString &sql)
    {
        TFbTransaction tr(c);
        TFbQuery q(tr, sql + QStringLiteral(" RETURNING ID"));
        q.Execute();
        const qint32 id = q.FieldByName("ID").AsInt();
        tr.Commit();
        return id;
    }

    // A user of his own for a test, so that the lists of tests never mix.
    qint32 NewUser(TFbConnection &c)
    {
        // The first call makes user 'Test Przypomnienie301' with login 'rem301'; the next makes
        // 302. The login stays distinct across the whole run.
        const int n = ++FUserCounter;
        return Insert(c, QStringLiteral("INSERT INTO UZYTKOWNICY (IMIE, NAZWISKO, LOGIN, TYP_UZYTKOWNIKA, AKTYWNY) "
                                        "VALUES ('Test', 'Przypomnienie%1', 'rem%1', 1, 1)")
                             .arg(n));
    }

    // Saves an order-type event through the manager, as the program does, and returns 0 when the
    // save fails. Callers check for an id greater than 0. The default description "opis" is the
    // text the expected description columns end with.
    static qint32 Save(TEventManager &m, qint32 author, const QDateTime &when, qint32 status,
                       const TIntArray &users = {}, const QString &description = QStringLiteral("opis"),
                       const TIntArray &customers = {}, const TIntArray &producers = {}, const TIntArray &scales = {})
    {
        TEventRecord e;
        e.TypeId = TypeOrder;
        e.StatusId = status;
        e.AuthorId = author;
        e.EventDate = when;
        e.Description = description;
        e.UserIds = users;
        e.CustomerIds = customers;
        e.ProducerIds = producers;
        e.ScaleIds = scales;
        const TOutcome o = m.SaveEvent(e);
        return o.Ok() ? o.Id : 0;
    }

    // Looks the row up by event id and returns the record held by the model, so tests can check
    // fields that are not shown as text.
    static const TEventRemTree *Find(const TEventReminder &r, qint32 id)
    {
        return r.Model()->Record(r.Model()->RowOfId(id));
    }

    // Reads the cell through index() and data() with the default role. The result is the text a
    // view would show, not a raw field.
    static QString Text(const TEventReminder &r, qint32 id, int column)
    {
        const int row = r.Model()->RowOfId(id);
        return r.Model()->index(row, column).data().toString();
    }

private Q_SLOTS:
    // The expected texts are Polish, so the language is set before any text is built. A fresh
    // settings file in a temporary home keeps the user's own settings out of the tests.
    void initTestCase()
    {
        const QString home = zorTestEnv::UseTemporaryHome();
        QVERIFY(TModuleDispacher::SetActiveLanguage(TModuleDispacher::Polish));
        const QString settings = home + QStringLiteral("/config_main.inizor");
        QVERIFY(TIniManager::CreateInitialFile(settings));
        FIni = std::make_unique<TIniManager>(settings);
        FIni->LoadSettings();
        // Modes with a skip reason get no database at all; every other mode gets a new schema and
        // the fixture.
        for (TFbTestMode mode : TTestDatabase::Modes()) {
            if (!TTestDatabase::SkipReason(mode).isEmpty())
                continue;
            try {
                TTestDatabase &db = TTestDatabase::Shared(mode);
                db.CreateWithSchema();
                db.RunScript(Fixture);
                auto c = db.Connect();
                // Status 12 reminds 0 days ahead and does not end the event. It is the
                // StatusWaiting that the due cases use for "on the day itself".
                Exec(*c, QStringLiteral("INSERT INTO ZDARZENIA_STATUSY (ID, NAZWA, INDEX_IKONY, PRZYPOMNIENIE_DNI, "
                                        "KONCZY_ZDARZENIE) VALUES (12, 'Czeka', 4, 0, 0)"));
                // Customer 15 is of type 2 and serves as ProdSecond, the second producer the
                // description cases need.
                Exec(*c, QStringLiteral("INSERT INTO KLIENCI (ID, TYP, NAZWA) VALUES (15, 2, 'Drugi Producent')"));
                // The next city, scale type and scale kind created by the tests get ids above 100.
                for (const char *generator : {"GEN_MIASTA_ID", "GEN_WAGI_TYPY_ID", "GEN_WAGI_RODZAJE_ID"})
                    Exec(*c, QStringLiteral("SET GENERATOR %1 TO 100").arg(QLatin1String(generator)));
            }
            // Handles whatever the database steps above throw.
            TREMOLA_DB_CATCH
        }
    }
    // Drops every shared database made in initTestCase.
    void cleanupTestCase() { TTestDatabase::DropShared(); }

    // The due rule, decided by the server on the day of the program's clock.
    void dueOnTheDayOfItsReminder_data()
    {
        // One row per mode and case. Owner is "own" for an event the user wrote, "assigned" for
        // another user's event that lists this user, and "foreign" for one that neither is by nor
        // lists this user.
        QTest::addColumn<TFbTestMode>("mode");
        QTest::addColumn<int>("status");
        QTest::addColumn<QDateTime>("when");
        QTest::addColumn<QString>("owner"); // own, assigned, foreign
        QTest::addColumn<bool>("due");
        // Monday 2030-06-17, the day the server measures reminder days from.
        const QDate today = Now.date();
        // The rule goes by calendar day, not by hours. With 3 days, an event on 06-20 at 23:50 has
        // its reminder day 06-17, which is today, so it is due although it is more than 72 hours
        // away. An event on 06-21 at 00:05 has its reminder day tomorrow, so it is not due.
        // Overdue open events stay due however old they are; an ending status is never due.
        const QList<std::tuple<const char *, int, QDateTime, const char *, bool>> rows = {
            {"3 days: the day before the reminder day", StatusInProgress, QDateTime(today.addDays(4), QTime(0, 5)),
             "own", false},
            {"3 days: the reminder day", StatusInProgress, QDateTime(today.addDays(3), QTime(23, 50)), "own", true},
            {"7 days: the reminder day", StatusToDo, QDateTime(today.addDays(7), QTime(8, 0)), "own", true},
            {"7 days: the day before", StatusToDo, QDateTime(today.addDays(8), QTime(8, 0)), "own", false},
            {"0 days: later today", StatusWaiting, QDateTime(today, QTime(23, 59)), "own", true},
            {"0 days: tomorrow", StatusWaiting, QDateTime(today.addDays(1), QTime(0, 1)), "own", false},
            {"ended status, today", StatusDone, QDateTime(today, QTime(12, 0)), "own", false},
            {"ended status, overdue", StatusDone, QDateTime(today.addDays(-20), QTime(12, 0)), "own", false},
            {"overdue open event", StatusToDo, QDateTime(today.addDays(-400), QTime(12, 0)), "own", true},
            {"assigned to the user", StatusInProgress, QDateTime(today, QTime(7, 0)), "assigned", true},
            {"another user's event", StatusInProgress, QDateTime(today, QTime(7, 0)), "foreign", false},
        };
        // Each case runs in every mode, named for example "<mode>, 0 days: tomorrow".
        for (TFbTestMode mode : TTestDatabase::Modes()) {
            for (const auto &[name, status, when, owner, due] : rows) {
                // QTest copies the row name, so the char pointers from the table need not outlive
                // the loop.
                QTest::addRow("%s, %s", qPrintable(TTestDatabase::ModeName(mode)), name)
                    << mode << status << when << QString::fromLatin1(owner) << due;
            }
        }
    }
    void dueOnTheDayOfItsReminder()
    {
        QFETCH(TFbTestMode, mode);
        QFETCH(int, status);
        QFETCH(QDateTime, when);
        QFETCH(QString, owner);
        QFETCH(bool, due);
        TREMOLA_REQUIRE_DB_MODE(mode);
        try {
            auto c = Connect(mode);
            TEventManager events(*c, FIni.get());
            // Two fresh users per row, so the list of me holds at most this row's event.
            const qint32 me = NewUser(*c), other = NewUser(*c);
            // Trace: "own" makes me the author with no listed users. "assigned" makes other the
            // author with users {me}. "foreign" makes other the author with users {other}, so me
            // appears nowhere.
            const qint32 author = owner == u"own" ? me : other;
            const TIntArray users = owner == u"assigned" ? TIntArray{me} : TIntArray{other};
            const qint32 id = Save(events, author, when, status, owner == u"own" ? TIntArray{} : users);
            QVERIFY(id > 0);
            // The clock is fixed only after the save, for the loading; the event's date comes from
            // the row.
            zorClock::TFixedScope clock(Now);
            TEventReminder reminder(*c, FIni.get(), me, utUser);
            QVERIFY(reminder.LoadReminders(TEventReminder::LoadForUser));
            QCOMPARE(reminder.Model()->RowOfId(id) >= 0, due);
            // A count of exactly 0 or 1 also shows that nothing else was read for this fresh user.
            QCOMPARE(reminder.Model()->Count(), due ? 1 : 0);
        }
        TREMOLA_DB_CATCH
    }

    // Whose reminders a mode reads: an administrator sees every user's on
    // opening unless the setting keeps him to his own; the user refresh
    // always reads the user's own, the administrator refresh everyone's.
    void modesReadOwnOrEveryUsersReminders_data()
    {
        // Columns: the logged-in user's type, the setting that keeps an administrator to his own
        // reminders, the load mode, and whether every user's reminders are expected.
        QTest::addColumn<int>("userType");
        QTest::addColumn<bool>("onlyForAdmin");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("everyUser");
        QTest::newRow("user, opening") << int(utUser) << false << int(TEventReminder::LoadDefault) << false;
        QTest::newRow("user, setting on, opening") << int(utUser) << true << int(TEventReminder::LoadDefault) << false;
        // This is the only opening case that reads everyone's reminders: an administrator with the
        // setting off.
        QTest::newRow("admin, setting off, opening")
            << int(utAdministrator) << false << int(TEventReminder::LoadDefault) << true;
        QTest::newRow("admin, setting on, opening")
            << int(utAdministrator) << true << int(TEventReminder::LoadDefault) << false;
        QTest::newRow("admin, setting off, user refresh")
            << int(utAdministrator) << false << int(TEventReminder::LoadForUser) << false;
        // The administrator refresh reads everyone's reminders even with the setting on; the
        // setting only limits the opening.
        QTest::newRow("admin, setting on, admin refresh")
            << int(utAdministrator) << true << int(TEventReminder::LoadForAll) << true;
        QTest::newRow("limited access, opening")
            << int(utLimitedAccess) << false << int(TEventReminder::LoadDefault) << false;
    }
    // Runs against the local database only.
    void modesReadOwnOrEveryUsersReminders()
    {
        QFETCH(int, userType);
        QFETCH(bool, onlyForAdmin);
        QFETCH(int, mode);
        QFETCH(bool, everyUser);
        TREMOLA_REQUIRE_DB_MODE(TFbTestMode::Local);
        try {
            auto c = Connect(TFbTestMode::Local);
            TEventManager events(*c, FIni.get());
            const qint32 me = NewUser(*c), other = NewUser(*c);
            // Both events fall one day before Now with a 7-day status. They are overdue and open,
            // so each is due for whoever reads it.
            const qint32 own = Save(events, me, Now.addDays(-1), StatusToDo);
            // This event is written by other and lists only other, so it can appear only in a list
            // of every user's reminders.
            const qint32 foreign = Save(events, other, Now.addDays(-1), StatusToDo, {other});
            QVERIFY(own > 0 && foreign > 0);
            zorClock::TFixedScope clock(Now);
            // The setting lives in the shared FIni. It is restored right after the load and the
            // query, before any QVERIFY can return early, so a failing row cannot leave it on for
            // later tests.
            FIni->EVENT_REMINDS_ONLY_FOR_ADMIN = onlyForAdmin;
            TEventReminder reminder(*c, FIni.get(), me, userType);
            const bool loaded = reminder.LoadReminders(mode);
            // QueryUserId gives 0 when every user's reminders are read, and the user's own id
            // otherwise.
            const qint32 asked = reminder.QueryUserId(mode);
            FIni->EVENT_REMINDS_ONLY_FOR_ADMIN = false;
            QVERIFY(loaded);
            QCOMPARE(asked, everyUser ? 0 : me);
            // The user's own event is in the list in every mode, whether the list is his own or
            // everyone's.
            QVERIFY(reminder.Model()->RowOfId(own) >= 0);
            QCOMPARE(reminder.Model()->RowOfId(foreign) >= 0, everyUser);
        }
        TREMOLA_DB_CATCH
    }

    // Without a logged-in user nothing is read, not everyone's list.
    void noUserReadsNothing()
    {
        // There is no try block here; this test does no writes.
        TREMOLA_REQUIRE_DB_MODE(TFbTestMode::Local);
        auto c = Connect(TFbTestMode::Local);
        // User id 0 stands for no logged-in user.
        TEventReminder reminder(*c, FIni.get(), 0, utUser);
        // Without a user the query id is -1, not 0. The value 0 would read every user's reminders.
        QCOMPARE(reminder.QueryUserId(TEventReminder::LoadForUser), -1);
        // The load still reports success, with an empty list.
        QVERIFY(reminder.LoadReminders(TEventReminder::LoadDefault));
        QCOMPARE(reminder.Model()->Count(), 0);
    }

    // The user and description columns from the counts and names the
    // server gives: a group text for more than one, nothing for none; a
    // scale event is described by its scale whatever parties it has.
    void userAndDescriptionTexts_data()
    {
        // One row per mode for each mix of listed users, customers, producers and scales. Each row
        // gives the expected user text and the expected description text.
        QTest::addColumn<TFbTestMode>("mode");
        QTest::addColumn<TIntArray>("users");
        QTest::addColumn<TIntArray>("customers");
        QTest::addColumn<TIntArray>("producers");
        QTest::addColumn<TIntArray>("scales");
        QTest::addColumn<QString>("userText");
        QTest::addColumn<QString>("description");
        for (TFbTestMode mode : TTestDatabase::Modes()) {
            const QByteArray m = TTestDatabase::ModeName(mode).toLatin1();
            // More than one user gives the group text instead of names.
            QTest::newRow(m + ", two users") << mode << TIntArray{UserJan, UserAnna} << TIntArray{} << TIntArray{}
                                             << TIntArray{} << QStringLiteral("Grupa osób") << QStringLiteral("opis");
            // One user is shown as surname, then first name.
            QTest::newRow(m + ", one user") << mode << TIntArray{UserJan} << TIntArray{} << TIntArray{} << TIntArray{}
                                            << QStringLiteral("Kowalski Jan") << QStringLiteral("opis");
            QTest::newRow(m + ", nobody") << mode << TIntArray{} << TIntArray{} << TIntArray{} << TIntArray{}
                                          << QString() << QStringLiteral("opis");
            // The description joins its parts with " | ": the single customer's name, the group
            // text for the two producers, then the event's own description.
            QTest::newRow(m + ", one customer, two producers")
                << mode << TIntArray{} << TIntArray{CustAlfa} << TIntArray{ProdWagi, ProdSecond} << TIntArray{}
                << QString() << QStringLiteral("Firma \"Alfa\" Sp. z o.o. | Grupa producentów | opis");
            QTest::newRow(m + ", one producer") << mode << TIntArray{} << TIntArray{} << TIntArray{ProdSecond}
                                                << TIntArray{} << QString() << QStringLiteral("Drugi Producent | opis");
            // With a scale, the scale's text, made of its type and kind, customer and city, takes
            // the place of the customer and producer names.
            QTest::newRow(m + ", scale event with parties")
                << mode << TIntArray{} << TIntArray{CustAlfa} << TIntArray{ProdWagi, ProdSecond} << TIntArray{Scale1}
                << QString() << QStringLiteral("WPT Samochodowa - Firma \"Alfa\" Sp. z o.o. - Wieliczka | opis");
        }
    }
    // Checks the texts in one row per case.
    void userAndDescriptionTexts()
    {
        QFETCH(TFbTestMode, mode);
        QFETCH(TIntArray, users);
        QFETCH(TIntArray, customers);
        QFETCH(TIntArray, producers);
        QFETCH(TIntArray, scales);
        QFETCH(QString, userText);
        QFETCH(QString, description);
        TREMOLA_REQUIRE_DB_MODE(mode);
        try {
            auto c = Connect(mode);
            TEventManager events(*c, FIni.get());
            const qint32 me = NewUser(*c);
            // All four lists are saved with the event; the description is always "opis".
            const qint32 id =
                Save(events, me, Now, StatusToDo, users, QStringLiteral("opis"), customers, producers, scales);
            QVERIFY(id > 0);
            zorClock::TFixedScope clock(Now);
            TEventReminder reminder(*c, FIni.get(), me, utUser);
            QVERIFY(reminder.LoadReminders(TEventReminder::LoadForUser));
            QCOMPARE(Text(reminder, id, TEventReminderModel::ColUser), userText);
            QCOMPARE(Text(reminder, id, TEventReminderModel::ColDescription), description);
            const TEventRemTree *r = Find(reminder, id);
            // ScaleInfo is filled only for an event with a scale; IsScaleEvent agrees with it.
            QCOMPARE(r->IsScaleEvent(), !scales.isEmpty());
            QCOMPARE(bool(r->ScaleInfo), !scales.isEmpty());
            // Dates are shown to the minute in ISO order.
            QCOMPARE(Text(reminder, id, TEventReminderModel::ColDate), Now.toString(u"yyyy-MM-dd hh:mm"));
            // The type and status names come from the fixture's type 11 and status 3.
            QCOMPARE(Text(reminder, id, TEventReminderModel::ColType), QStringLiteral("Zamówienie"));
            QCOMPARE(Text(reminder, id, TEventReminderModel::ColStatus), QStringLiteral("Do zrobienia"));
            // ReminderDays comes from the status; status 3 reminds 7 days ahead.
            QCOMPARE(r->ReminderDays, 7);
        }
        TREMOLA_DB_CATCH
    }

    // Renaming a city shows at once in the description of a scale event;
    // a renamed customer reaches the scale's own name at once but the
    // name of a plain event's customer only with the next reload.
    void renamesReachScaleTextsAtOnceOtherNamesAtTheReload()
    {
        // Runs against the local database only.
        TREMOLA_REQUIRE_DB_MODE(TFbTestMode::Local);
        try {
            auto c = Connect(TFbTestMode::Local);
            // Builds a chain: city, then a customer with an address in that city, then a scale at
            // that address. The scale's description reads all three.
            const qint32 city =
                Insert(*c, QStringLiteral("INSERT INTO MIASTA (ID_REGION, NAZWA) VALUES (11, 'Bochnia')"));
            const qint32 customer =
                Insert(*c, QStringLiteral("INSERT INTO KLIENCI (TYP, NAZWA) VALUES (1, 'Gamma Stara')"));
            const qint32 address = Insert(*c, QStringLiteral("INSERT INTO ADRESY (ID_KLIENT, ID_TYP_ADRES, "
                                                             "ID_MIASTO, ULICA) VALUES (%1, 1, %2, 'Rynek 1')")
                                                  .arg(customer)
                                                  .arg(city));
            const qint32 scale =
                Insert(*c, QStringLiteral("INSERT INTO WAGI (ID_KLIENT, ID_PRODUCENT, ID_RODZAJ, ID_NOSNOSC, "
                                          "ID_TYP_CZUJNIKA, ID_TYP_MIERNIKA, ID_STATUS, ID_ADRES, NR_SERYJNY) "
                                          "VALUES (%1, 13, 11, 11, 11, 11, 11, %2, 'SN-REM')")
                               .arg(customer)
                               .arg(address));
            TEventManager events(*c, FIni.get());
            const qint32 me = NewUser(*c);
            // The scale event lists the customer and the scale; the plain event lists only the
            // customer.
            const qint32 scaleEvent =
                Save(events, me, Now, StatusToDo, {}, QStringLiteral("przegląd"), {customer}, {}, {scale});
            const qint32 plainEvent = Save(events, me, Now, StatusToDo, {}, QStringLiteral("oferta"), {customer});
            QVERIFY(scaleEvent > 0 && plainEvent > 0);
            zorClock::TFixedScope clock(Now);
            TEventReminder reminder(*c, FIni.get(), me, utUser);
            QVERIFY(reminder.LoadReminders(TEventReminder::LoadDefault));
            QCOMPARE(Text(reminder, scaleEvent, TEventReminderModel::ColDescription),
                     QStringLiteral("WPT Samochodowa - Gamma Stara - Bochnia | przegląd"));
            QCOMPARE(Text(reminder, plainEvent, TEventReminderModel::ColDescription),
                     QStringLiteral("Gamma Stara | oferta"));

            // Both renames are committed before any notification. Until one arrives, the list
            // still shows the old names.
            Exec(*c, QStringLiteral("UPDATE MIASTA SET NAZWA = 'Bochnia Nowa' WHERE ID = %1").arg(city));
            Exec(*c, QStringLiteral("UPDATE KLIENCI SET NAZWA = 'Gamma Nowa' WHERE ID = %1").arg(customer));
            // Counts the repaint signals the model sends from here on.
            QSignalSpy repaints(reminder.Model(), &QAbstractItemModel::dataChanged);
            // The city change is applied in place with exactly one dataChanged signal; the list is
            // not reloaded.
            QVERIFY(reminder.HandleNotification(WM_RECORD_CHANGED, enCity, city));
            QCOMPARE(repaints.size(), 1);
            QCOMPARE(Text(reminder, scaleEvent, TEventReminderModel::ColDescription),
                     QStringLiteral("WPT Samochodowa - Gamma Stara - Bochnia Nowa | przegląd"));
            // The customer change reaches the scale's text, which now reads "Gamma Nowa". The
            // plain event still shows "Gamma Stara" although the database already holds the new
            // name.
            QVERIFY(reminder.HandleNotification(WM_RECORD_CHANGED, enCustomer, customer));
            QCOMPARE(Text(reminder, scaleEvent, TEventReminderModel::ColDescription),
                     QStringLiteral("WPT Samochodowa - Gamma Nowa - Bochnia Nowa | przegląd"));
            QCOMPARE(Text(reminder, plainEvent, TEventReminderModel::ColDescription),
                     QStringLiteral("Gamma Stara | oferta"));
            // A change of a record no reminder shows reads nothing and repaints nothing.
            repaints.clear();
            // City 12 is shown by no reminder of this user, so UpdateInPlace returns 0 and sends
            // no signal.
            QCOMPARE(reminder.UpdateInPlace(enCity, CityWieliczka), 0);
            QCOMPARE(repaints.size(), 0);

            // A changed event reloads the list.
            QVERIFY(reminder.HandleNotification(WM_RECORD_CHANGED, enEvent, plainEvent));
            QCOMPARE(Text(reminder, plainEvent, TEventReminderModel::ColDescription),
                     QStringLiteral("Gamma Nowa | oferta"));
        }
        TREMOLA_DB_CATCH
    }

    // The other in-place changes: each renamed record reaches the texts
    // that show it.
    void inPlaceChangesOfTheOtherRecords_data()
    {
        // Each case renames or relinks one record and checks the column that shows it.
        QTest::addColumn<int>("entity");
        // The placeholders are filled by plain text replacement in the test, not by the database.
        QTest::addColumn<QString>("update"); // %1: the id of the record, %2: the case's number
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("shown");
        QTest::newRow("event type") << int(enEventType)
                                    << QStringLiteral("UPDATE ZDARZENIA_TYPY SET NAZWA = 'Typ %1' WHERE ID = %1")
                                    << int(TEventReminderModel::ColType) << QStringLiteral("Typ %1");
        // The user column shows surname, then first name, so the renamed surname comes first.
        QTest::newRow("user") << int(enUser)
                              << QStringLiteral("UPDATE UZYTKOWNICY SET NAZWISKO = 'Nowe%1' WHERE ID = %1")
                              << int(TEventReminderModel::ColUser) << QStringLiteral("Nowe%1 Ida");
        // Scale text: scale type, then kind, then customer, then city, with the event's
        // description last.
        QTest::newRow("scale type") << int(enScaleType)
                                    << QStringLiteral("UPDATE WAGI_TYPY SET NAZWA = 'WT%1' WHERE ID = %1")
                                    << int(TEventReminderModel::ColDescription)
                                    << QStringLiteral("WT%1 Rodzaj - Delta%2 - Tarnów%2 | opis");
        QTest::newRow("scale kind") << int(enScaleKind)
                                    << QStringLiteral("UPDATE WAGI_RODZAJE SET NAZWA = 'WR%1' WHERE ID = %1")
                                    << int(TEventReminderModel::ColDescription)
                                    << QStringLiteral("Typ%2 WR%1 - Delta%2 - Tarnów%2 | opis");
        // Only the address's city changes, so only the city part of the description changes; city
        // 11 is a fixture city.
        QTest::newRow("address to another city")
            << int(enAddress) << QStringLiteral("UPDATE ADRESY SET ID_MIASTO = 11 WHERE ID = %1")
            << int(TEventReminderModel::ColDescription) << QStringLiteral("Typ%2 Rodzaj - Delta%2 - Kraków | opis");
        // Moving the scale to fixture customer 12 changes the customer part but keeps the city of
        // the scale's own address.
        QTest::newRow("scale moved to another customer")
            << int(enScale) << QStringLiteral("UPDATE WAGI SET ID_KLIENT = 12 WHERE ID = %1")
            << int(TEventReminderModel::ColDescription) << QStringLiteral("Typ%2 Rodzaj - Beta - Tarnów%2 | opis");
    }
    // Runs against the local database only.
    void inPlaceChangesOfTheOtherRecords()
    {
        QFETCH(int, entity);
        QFETCH(QString, update);
        QFETCH(int, column);
        QFETCH(QString, shown);
        TREMOLA_REQUIRE_DB_MODE(TFbTestMode::Local);
        try {
            auto c = Connect(TFbTestMode::Local);
            // Records of this case only: a user, an event type, a scale
            // type and kind, a customer with an address in Tarnów, a scale.
            const int n = ++FUserCounter;
            const qint32 user = Insert(*c, QStringLiteral("INSERT INTO UZYTKOWNICY (IMIE, NAZWISKO, LOGIN, "
                                                          "TYP_UZYTKOWNIKA, AKTYWNY) VALUES ('Ida', 'Stara%1', "
                                                          "'ida%1', 1, 1)")
                                               .arg(n));
            const qint32 type =
                Insert(*c, QStringLiteral("INSERT INTO ZDARZENIA_TYPY (NAZWA) VALUES ('Typ zdarzenia %1')").arg(n));
            const qint32 scaleType =
                Insert(*c, QStringLiteral("INSERT INTO WAGI_TYPY (ID_PRODUCENT, NAZWA) VALUES (13, 'Typ%1')").arg(n));
            const qint32 kind = Insert(
                *c,
                QStringLiteral("INSERT INTO WAGI_RODZAJE (ID_TYP_WAGI, NAZWA) VALUES (%1, 'Rodzaj')").arg(scaleType));
            // The _UTF8 introducer gives the literal a character set, so the "ó" in Tarnów is
            // stored as written.
            const qint32 city = Insert(
                *c, QStringLiteral("INSERT INTO MIASTA (ID_REGION, NAZWA) VALUES (11, _UTF8 'Tarnów%1')").arg(n));
            const qint32 customer =
                Insert(*c, QStringLiteral("INSERT INTO KLIENCI (TYP, NAZWA) VALUES (1, 'Delta%1')").arg(n));
            const qint32 address = Insert(*c, QStringLiteral("INSERT INTO ADRESY (ID_KLIENT, ID_TYP_ADRES, "
                                                             "ID_MIASTO, ULICA) VALUES (%1, 1, %2, 'Polna 2')")
                                                  .arg(customer)
                                                  .arg(city));
            const qint32 scale =
                Insert(*c, QStringLiteral("INSERT INTO WAGI (ID_KLIENT, ID_PRODUCENT, ID_RODZAJ, ID_NOSNOSC, "
                                          "ID_TYP_CZUJNIKA, ID_TYP_MIERNIKA, ID_STATUS, ID_ADRES, NR_SERYJNY) "
                                          "VALUES (%1, 13, %2, 11, 11, 11, 11, %3, 'SN-%4')")
                               .arg(customer)
                               .arg(kind)
                               .arg(address)
                               .arg(n));
            TEventManager events(*c, FIni.get());
            TEventRecord e;
            e.TypeId = type;
            e.StatusId = StatusToDo;
            e.AuthorId = user;
            e.EventDate = Now;
            e.Description = QStringLiteral("opis");
            e.UserIds = {user};
            e.ScaleIds = {scale};
            // The event is written by this case's user and lists that user, so it is the one row
            // of that user's list.
            const qint32 id = events.SaveEvent(e).Id;
            QVERIFY(id > 0);

            // Maps the case's entity to the id of the record the case changes.
            const QHash<int, qint32> ids = {{enEventType, type}, {enUser, user},       {enScaleType, scaleType},
                                            {enScaleKind, kind}, {enAddress, address}, {enScale, scale}};
            const qint32 changed = ids.value(entity);
            zorClock::TFixedScope clock(Now);
            TEventReminder reminder(*c, FIni.get(), user, utUser);
            QVERIFY(reminder.LoadReminders(TEventReminder::LoadDefault));
            // Exactly one row before the change, so the checked cell cannot belong to another
            // event.
            QCOMPARE(reminder.Model()->Count(), 1);
            // Plain replace is used instead of QString::arg because some texts hold only %2. arg
            // would put the changed id into %2. For the scale kind case with n = 305, the expected
            // text becomes "Typ305 WR<kind id> - Delta305 - Tarnów305 | opis".
            const auto fill = [&](QString text) {
                return text.replace(QLatin1String("%1"), QString::number(changed))
                    .replace(QLatin1String("%2"), QString::number(n));
            };
            // The change is committed first; the notification then tells the reminder which record
            // changed.
            Exec(*c, fill(update));
            QVERIFY(reminder.HandleNotification(WM_RECORD_CHANGED, entity, changed));
            QCOMPARE(Text(reminder, id, column), fill(shown));
        }
        TREMOLA_DB_CATCH
    }

    // Notifications that reload against those that change texts in place.
    void notificationsThatReload_data()
    {
        // Notifications: an added or changed event, a changed event status, and the deletion of a
        // customer, producer, user, event or scale reload the list. The others shown here do not.
        QTest::addColumn<int>("msg");
        QTest::addColumn<int>("entity");
        QTest::addColumn<bool>("reloads");
        QTest::newRow("event added") << int(WM_RECORD_ADDED) << int(enEvent) << true;
        QTest::newRow("customer added") << int(WM_RECORD_ADDED) << int(enCustomer) << false;
        QTest::newRow("event changed") << int(WM_RECORD_CHANGED) << int(enEvent) << true;
        QTest::newRow("event status changed") << int(WM_RECORD_CHANGED) << int(enEventStatus) << true;
        QTest::newRow("city changed") << int(WM_RECORD_CHANGED) << int(enCity) << false;
        // These row names carry the entity's numeric value, for example "<n> deleted".
        for (int entity : {enCustomer, enProducer, enUser, enEvent, enScale})
            QTest::addRow("%d deleted", entity) << int(WM_RECORD_DELETED) << entity << true;
        QTest::newRow("city deleted") << int(WM_RECORD_DELETED) << int(enCity) << false;
        QTest::newRow("event type deleted") << int(WM_RECORD_DELETED) << int(enEventType) << false;
    }
    // Checks each notification's effect on the list.
    void notificationsThatReload()
    {
        QFETCH(int, msg);
        QFETCH(int, entity);
        QFETCH(bool, reloads);
        TREMOLA_REQUIRE_DB_MODE(TFbTestMode::Local);
        auto c = Connect(TFbTestMode::Local);
        // No events are loaded here; the list holds only the row made below.
        TEventReminder reminder(*c, FIni.get(), UserJan, utUser);
        // A stale row goes with a reload and stays otherwise.
        TEventReminderModel::TRows rows;
        // Event 999999 does not exist in the database. A reload therefore drops this row, and any
        // other handling leaves it in place.
        rows.push_back(std::make_unique<TEventRemTree>());
        rows.back()->Id = 999999;
        reminder.Model()->ReplaceAll(std::move(rows));
        // HandleNotification returns true for each case here, whether or not it reloads.
        QVERIFY(reminder.HandleNotification(msg, entity, 999999));
        QCOMPARE(reminder.Model()->RowOfId(999999) < 0, reloads);
        // The static ReloadsOn gives the same answer as the observed behaviour.
        QCOMPARE(TEventReminder::ReloadsOn(msg, entity), reloads);
    }

    // A header click flips that column's direction and sorts; equal keys
    // keep ascending ids; the user and order number columns sort by id.
    void headerSort_data()
    {
        // Each case gives a column, a number of clicks on its header, and the ids in the expected
        // order.
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<QList<qint32>>("order");
        // Dates by id: 3 is day 9, 4 is day 5, and 1 and 2 are both day 1. Descending gives 3, 4,
        // then the tie 1 before 2 by ascending id.
        QTest::newRow("date, descending") << 0 << 1 << QList<qint32>{3, 4, 1, 2};
        QTest::newRow("date, ascending again") << 0 << 2 << QList<qint32>{1, 2, 4, 3};
        // Types compared without case: Gamma(2), Beta(4), then the tie alfa(1) and alfa(3) by
        // ascending id.
        QTest::newRow("type, descending, ties by id") << 1 << 1 << QList<qint32>{2, 4, 1, 3};
        QTest::newRow("status, descending") << 2 << 1 << QList<qint32>{3, 4, 1, 2};
        QTest::newRow("user: by id") << 3 << 1 << QList<qint32>{1, 2, 3, 4};
        // Without case, descending is Gamma, Delta, beta, alfa, giving 2, 1, 3, 4. A
        // case-sensitive order would put the lowercase names first: 3, 4, 2, 1.
        QTest::newRow("description, case-insensitive") << 4 << 1 << QList<qint32>{2, 1, 3, 4};
        // Order number texts A, Z, B, C belong to ids 3, 1, 4, 2, yet the result is plain id
        // order, so this column sorts by id.
        QTest::newRow("order number: by id") << 5 << 2 << QList<qint32>{1, 2, 3, 4};
    }
    // Runs against the local database only.
    void headerSort()
    {
        QFETCH(int, column);
        QFETCH(int, clicks);
        QFETCH(QList<qint32>, order);
        TREMOLA_REQUIRE_DB_MODE(TFbTestMode::Local);
        auto c = Connect(TFbTestMode::Local);
        // No load is done; the rows are set directly with ReplaceAll.
        TEventReminder reminder(*c, FIni.get(), UserJan, utUser);
        // id, day, type, status, description, order number
        const QList<std::tuple<qint32, int, const char *, const char *, const char *, const char *>> data = {
            {3, 9, "alfa", "Zz", "beta", "A"},
            {1, 1, "alfa", "aa", "Delta", "Z"},
            {4, 5, "Beta", "zz", "alfa", "B"},
            {2, 1, "Gamma", "AA", "Gamma", "C"},
        };
        TEventReminderModel::TRows rows;
        // Dates differ only by day in January 2030, at the same hour.
        for (const auto &[id, day, type, status, description, order] : data) {
            auto r = std::make_unique<TEventRemTree>();
            r->Id = id;
            r->EventDate = QDateTime(QDate(2030, 1, day), QTime(10, 0));
            r->TypeName = QString::fromLatin1(type);
            r->StatusName = QString::fromLatin1(status);
            r->Description = QString::fromLatin1(description);
            r->OrderNumber = QString::fromLatin1(order);
            rows.push_back(std::move(r));
        }
        reminder.Model()->ReplaceAll(std::move(rows));
        // -1 remains only if the header is never clicked.
        int direction = -1;
        // Each click on the same header flips the direction and sorts again.
        for (int i = 0; i < clicks; ++i)
            direction = reminder.HeaderClicked(column);
        // HeaderClicked returns 1 after an odd number of clicks and 0 after an even number; the
        // order checks read 1 as descending.
        QCOMPARE(direction, clicks % 2 == 1 ? 1 : 0);
        // SortColumn records the last valid header clicked.
        QCOMPARE(reminder.SortColumn, column);
        QList<qint32> ids;
        // Reads the ids in the model's row order after sorting.
        for (int i = 0; i < reminder.Model()->Count(); ++i)
            ids << reminder.Model()->Record(i)->Id;
        QCOMPARE(ids, order);
        // A column past the last one is refused with -1.
        QCOMPARE(reminder.HeaderClicked(TEventReminderModel::ColumnCount), -1);
    }
};

// Runs the tests with a core application only; no widgets are created.
QTEST_GUILESS_MAIN(TestEventReminder)
#include "tst_modEventReminder.moc"
