// The server user the workstations connect as: a database made by the
// tool's code, the program's managers working through that user, and
// everything else refused to it. Needs the test server (remote mode).

#include "fbConnection.h"
#include "fbError.h"
#include "fbQuery.h"
#include "fbTransaction.h"
#include "modCustomer.h"
#include "modCustomerManager.h"
#include "modDataBase.h"
#include "modEvent.h"
#include "modEventManager.h"
#include "modSearchManager.h"
#include "modSearchResult.h"
#include "modUserManager.h"
#include "testDatabase.h"
#include "zorConstants.h"
#include "zorDbTool.h"
#include "zorIniManager.h"
#include "zorOutcome.h"
#include "zorPassword.h"
#include "zorSchema.h"
#include "zorTestEnv.h"
#include "zorWorkstationUser.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QUuid>

#include <memory>

#include <sys/stat.h>

// In a test function: skip without the test server, fail without the
// database that initTestCase made.
#define REQUIRE_WORKSTATION_DATABASE()                                                                                 \
    do {                                                                                                               \
        TREMOLA_REQUIRE_DB_MODE(TFbTestMode::Remote);                                                                  \
        QVERIFY2(FCreated, "the database with its server user was not made");                                          \
    } while (false)

// Every test shares the one database that initTestCase creates with the tool's own Create call;
// nothing here re-creates it, so the tests run against whatever state the earlier tests left.
class TestWorkstationUser : public QObject {
    Q_OBJECT
    QString FHome;
    // Collects each line the tool logs through FOptions.Log; Printed reads values out of it, and
    // several tests check that no password ever reaches it.
    QStringList FLog;
    TDbToolOptions FOptions;
    // The SYSDBA parameters that zorDbTool::ConnectParams derives from FOptions; FUser starts as a
    // copy of them and swaps in the workstation user's name and password.
    TFbConnectParams FAdmin;
    TFbConnectParams FUser;
    // Set only after Create returned 0; cleanupTestCase and REQUIRE_WORKSTATION_DATABASE both
    // depend on it, so a failed setup skips the cleanup and fails each test.
    bool FCreated = false;

    static QString Unique(const QString &prefix)
    {
        // Takes the first ten characters of the UUID's 32 hex digits (no braces or dashes) and
        // upper-cases them, so reruns on the same server get new file and user names; "tst_ws_"
        // plus ten characters gives 17.
        return prefix + QUuid::createUuid().toString(QUuid::Id128).left(10).toUpper();
    }

    // The value the tool printed after "label: ".
    QString Printed(const QString &label) const
    {
        // Searches the whole log joined by newlines, so a label that appears in several lines
        // matches only its first occurrence.
        const QString said = FLog.join(u'\n');
        const qsizetype at = said.indexOf(label + QStringLiteral(": "));
        // An absent label gives an empty string, which runAgainKeepsThePassword uses as proof that
        // no password was printed.
        if (at < 0)
            return QString();
        // The +2 skips the ": " after the label, and section keeps the rest of that line only; for
        // the log line "with the password: Ab3..." the result is "Ab3...".
        return said.mid(at + label.size() + 2).section(u'\n', 0, 0).trimmed();
    }

    // Returns a connection the caller owns; a refused login surfaces as a TFbError from Attach,
    // which runAgainKeepsThePassword catches.
    std::unique_ptr<TFbConnection> Attach(const TFbConnectParams &params)
    {
        auto c = std::make_unique<TFbConnection>();
        c->Attach(params);
        return c;
    }

    // Executes one statement in its own transaction and commits it, so a TFbError thrown by the
    // execute leaves the commit unreached.
    static void Run(TFbConnection &connection, const QString &sql)
    {
        TFbTransaction tr(connection);
        TFbQuery q(tr, sql);
        q.Execute();
        tr.Commit();
    }

    // Opens a fresh SYSDBA connection on each call, so it sees only what the workstation user's
    // connection committed; it returns -1 when the query yields no row.
    qint32 AdminValue(const QString &sql)
    {
        auto c = Attach(FAdmin);
        TFbTransaction tr(*c);
        TFbQuery q(tr, sql);
        q.Open();
        return q.Next() ? q.Field(0).AsInt() : -1;
    }

private Q_SLOTS:
    void initTestCase()
    {
        FHome = zorTestEnv::UseTemporaryHome();
        // Without the remote test server it returns before anything is made, leaving FCreated
        // false.
        if (!TTestDatabase::SkipReason(TFbTestMode::Remote).isEmpty())
            return;
        // The way create-remote does it, on the test server.
        const QString folder = QStringLiteral("/tmp/tremola-test-fb");
        QDir().mkpath(folder);
        // The sticky bit in 01777 lets every user create files in the folder while each can delete
        // only its own.
        chmod(qPrintable(folder), 01777); // the server's own user writes there
        FOptions.Local = false;
        FOptions.Host = QStringLiteral("127.0.0.1");
        FOptions.Database = folder + u'/' + Unique(QStringLiteral("tremola-ws-")) + QStringLiteral(".fdb");
        // The SYSDBA password comes only from the environment; the last check of initTestCase
        // makes sure the tool never logged it.
        FOptions.SysdbaPassword = qEnvironmentVariable("TREMOLA_TEST_SYSDBA_PASSWORD");
        FOptions.ScriptFolder = TTestDatabase::SchemaFolder();
        FOptions.AdminPassword = QStringLiteral("Start#2026");
        FOptions.WorkstationUser = Unique(QStringLiteral("tst_ws_"));
        FOptions.Log = [this](const QString &line) { FLog << line; };
        // Derived before Create runs, so cleanup and AdminValue use exactly the parameters the
        // tool connected with.
        FAdmin = zorDbTool::ConnectParams(FOptions);
        try {
            // A nonzero result makes QCOMPARE return from initTestCase before FCreated is set.
            QCOMPARE(zorDbTool::Create(FOptions), 0);
        }
        TREMOLA_DB_CATCH
        FCreated = true;
        FUser = FAdmin;
        // The normalized name is the form the server reports as CURRENT_USER, which
        // programWorksAsTheUser compares against.
        FUser.user = zorWorkstationUser::Normalized(FOptions.WorkstationUser);
        // The generated password is read back from the tool's log, where the tool prints it once.
        FUser.password = Printed(QStringLiteral("with the password"));
        QCOMPARE(FUser.password.size(), 12); // generated, printed once
        QVERIFY(!FLog.join(u'\n').contains(FOptions.SysdbaPassword));
    }

    void cleanupTestCase()
    {
        // Skips the cleanup when the database was never made, so a failed setup is not followed by
        // drop errors.
        if (!FCreated)
            return;
        try {
            auto c = Attach(FAdmin);
            // The user is dropped while the SYSDBA connection is still attached, because dropping
            // the database ends that connection; a failure only warns, so the test results stand.
            zorWorkstationUser::Drop(*c, FUser.user);
            c->DropDatabase();
        } catch (const TFbError &e) {
            qWarning("Cannot clean up %s: %s", qPrintable(FAdmin.database), e.what());
        }
    }

    // The program, set up with the parameters file the tool writes, connects
    // as that user and does its work: a login, a party saved and read back,
    // an event with its assignments, a search, the keep-alive.
    void programWorksAsTheUser()
    {
        REQUIRE_WORKSTATION_DATABASE();
        const QString zorx = FHome + QStringLiteral("/firma.zorx");
        TDbToolOptions o = FOptions;
        o.WorkstationPassword = FUser.password;
        // The workstation password goes into the copy o, not into FOptions, so the shared options
        // keep no workstation password; runAgainKeepsThePassword relies on this.
        QCOMPARE(zorDbTool::MakeParamsFile(zorx, FAdmin.host, FAdmin.database, o), 0);
        const QString settings = FHome + QStringLiteral("/settings.xml");
        QVERIFY(TIniManager::CreateInitialFile(settings));
        TIniManager ini(settings);
        QCOMPARE(ini.LoadSettings(), TIniManager::TLoad::Loaded);
        // The settings point at the parameters file instead of naming a database, so
        // ConnectAtLogin below takes its user and password from that file.
        QVERIFY(ini.SaveDatabaseSettings(false, FAdmin.host, zorx, QString()));
        TModuleDataBase db(&ini);
        QCOMPARE(db.ConnectAtLogin(QString()), TModuleDataBase::TLoginConnect::Connected);
        TFbConnection &conn = db.Connection();
        try {
            {
                TFbTransaction tr(conn);
                TFbQuery q(tr, QStringLiteral("SELECT CURRENT_USER AS U FROM RDB$DATABASE"));
                q.Open();
                QVERIFY(q.Next());
                // CURRENT_USER comes back padded, hence the trim before the comparison.
                QCOMPARE(q.FieldByName("U").AsString().trimmed(), FUser.user);
            }
            // The schema check runs through the workstation user, so it must succeed with that
            // user's rights alone.
            QCOMPARE(zorSchema::Check(conn), zorSchema::TState::Complete);
            db.KeepAlive();
            QVERIFY(db.IsConnected());

            TUserManager users(conn, nullptr);
            // The salt is read through the user; ForServer combines login name, password and salt
            // into the value Login expects.
            const std::optional<QString> salt = users.PasswordSalt();
            QVERIFY(salt.has_value());
            const int adminId =
                users.Login(QStringLiteral("Admin"),
                            zorPassword::ForServer(QStringLiteral("Admin"), FOptions.AdminPassword, *salt));
            QVERIFY2(adminId >= 0, "the Admin login failed");

            // Read as SYSDBA because the workstation user may not read tables (see
            // everythingElseIsRefused).
            const qint32 cityId = AdminValue(QStringLiteral("SELECT MIN(ID) FROM MIASTA"));
            QVERIFY(cityId > 0);
            TModuleCustomerManager module(conn);
            TCustomerManager customers(TCustomerManager::KindCustomers, module);
            TPartyRecord party;
            // The unique suffix keeps reruns from colliding, and the Polish letters check that the
            // name survives the save and the search; the search below expects exactly one match.
            party.Name = Unique(QStringLiteral("Zakład Łąka "));
            party.Street = QStringLiteral("Długa 1");
            party.CityId = cityId;
            party.CustTypeId = zorSystemRow::StandardCustomerType;
            party.AuthorId = adminId;
            const TOutcome saved = customers.SaveCustomer(adminId, party);
            QCOMPARE(saved.Status, TOutcomeStatus::Ok);
            TCustomer c(saved.Id, module);
            QVERIFY(c.Load());
            QCOMPARE(c.Name, party.Name);
            QVERIFY(c.LoadAddresses());
            QCOMPARE(c.Addresses.size(), 1);

            TEventManager events(conn, nullptr);
            TEventRecord e;
            e.TypeId = zorEventType::Service;
            e.StatusId = zorEventStatus::ToDo;
            e.AuthorId = adminId;
            e.EventDate = QDateTime(QDate(2026, 3, 2), QTime(9, 30));
            e.Description = QStringLiteral("Przegląd wagi");
            e.CustomerIds = {saved.Id};
            e.UserIds = {adminId};
            const TOutcome event = events.SaveEvent(e);
            QCOMPARE(event.Status, TOutcomeStatus::Ok);
            TEvent loaded(events);
            QVERIFY(loaded.LoadEvent(event.Id));
            QCOMPARE(loaded.Description, e.Description);
            QCOMPARE(loaded.Users.size(), 1);
            QCOMPARE(loaded.Customers.size(), 1);

            TSearchManager search(conn);
            TCustomerCriteria criteria;
            criteria.Typ1 = zorPartyType::Customer;
            criteria.Name = party.Name;
            QVERIFY(search.SearchCustomers(criteria));
            QCOMPARE(search.Result()->rowCount(), 1);

            // The event is deleted before the customer it references.
            QCOMPARE(events.DeleteEvent(event.Id).Status, TOutcomeStatus::Ok);
            QCOMPARE(customers.DeleteCustomer(saved.Id).Status, TOutcomeStatus::Ok);
        }
        TREMOLA_DB_CATCH
    }

    // The user's credentials do nothing but run the program's procedures.
    void everythingElseIsRefused_data()
    {
        QTest::addColumn<QString>("sql");
        // An empty check marks a statement whose refusal alone is verified, with nothing read back
        // as SYSDBA.
        QTest::addColumn<QString>("check"); // run as SYSDBA afterwards: 0 when nothing happened
        QTest::newRow("read a table") << QStringLiteral("SELECT COUNT(*) FROM UZYTKOWNICY") << QString();
        QTest::newRow("delete from a table")
            << QStringLiteral("DELETE FROM MIASTA") << QStringLiteral("SELECT IIF(COUNT(*) > 0, 0, 1) FROM MIASTA");
        QTest::newRow("change a password") << QStringLiteral("UPDATE UZYTKOWNICY SET HASLO = 'x'")
                                           << QStringLiteral("SELECT COUNT(*) FROM UZYTKOWNICY WHERE HASLO = 'x'");
        QTest::newRow("create a table") << QStringLiteral("CREATE TABLE TST_WS_OBCA (A INTEGER)")
                                        << QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS "
                                                          "WHERE RDB$RELATION_NAME = 'TST_WS_OBCA'");
        QTest::newRow("create a procedure")
            << QStringLiteral("CREATE PROCEDURE TST_WS_OBCA AS BEGIN END")
            << QStringLiteral("SELECT COUNT(*) FROM RDB$PROCEDURES WHERE RDB$PROCEDURE_NAME = 'TST_WS_OBCA'");
        QTest::newRow("drop a table") << QStringLiteral("DROP TABLE ZDARZENIA_UZYTKOWNICY")
                                      << QStringLiteral("SELECT 1 - COUNT(*) FROM RDB$RELATIONS "
                                                        "WHERE RDB$RELATION_NAME = 'ZDARZENIA_UZYTKOWNICY'");
        QTest::newRow("grant itself a table") << QStringLiteral("GRANT SELECT ON UZYTKOWNICY TO PUBLIC") << QString();
        QTest::newRow("step a sequence") << QStringLiteral("SELECT GEN_ID(GEN_UZYTKOWNICY_ID, 1000) FROM RDB$DATABASE")
                                         << QString();
        QTest::newRow("create a user") << QStringLiteral("CREATE USER TST_WS_INNY PASSWORD 'inny-123'")
                                       << QStringLiteral(
                                              "SELECT COUNT(*) FROM SEC$USERS WHERE SEC$USER_NAME = 'TST_WS_INNY'");
    }
    void everythingElseIsRefused()
    {
        QFETCH(QString, sql);
        QFETCH(QString, check);
        REQUIRE_WORKSTATION_DATABASE();
        auto c = Attach(FUser);
        bool refused = false;
        QString message;
        try {
            TFbTransaction tr(*c);
            TFbQuery q(tr, sql);
            // SELECTs are opened and fetched, the rest executed, so the refusal may come at
            // prepare, open, fetch or execute, all inside the try.
            if (sql.startsWith(QLatin1String("SELECT"))) {
                q.Open();
                q.Next();
            } else {
                q.Execute();
            }
            tr.Commit();
        } catch (const TFbError &e) {
            refused = true;
            message = e.Message();
        }
        QVERIFY2(refused, qPrintable(sql));
        // The message must name a permission or a privilege, so failing for another reason, such
        // as bad SQL or a missing object, does not count as a refusal.
        QVERIFY2(message.contains(QLatin1String("permission"), Qt::CaseInsensitive)
                     || message.contains(QLatin1String("privilege"), Qt::CaseInsensitive),
                 qPrintable(message));
        // After the refusal, SYSDBA confirms the statement changed nothing.
        if (!check.isEmpty())
            QCOMPARE(AdminValue(check), 0);
    }

    // The security database shows the user no one but itself.
    void otherUsersAreNotVisible()
    {
        REQUIRE_WORKSTATION_DATABASE();
        auto c = Attach(FUser);
        TFbTransaction tr(*c);
        TFbQuery q(tr, QStringLiteral("SELECT SEC$USER_NAME FROM SEC$USERS"));
        q.Open();
        QStringList names;
        while (q.Next())
            names << q.Field(0).AsString().trimmed();
        // Only the user's own row may come back; any other name in the list fails the comparison.
        QCOMPARE(names, QStringList{FUser.user});
        q.Close();
        // The old table of users is gone on this server, or shows nothing.
        try {
            TFbQuery old(tr, QStringLiteral("SELECT COUNT(*) FROM RDB$USERS WHERE RDB$USER_NAME <> CURRENT_USER"));
            old.Open();
            QVERIFY(old.Next());
            QCOMPARE(old.Field(0).AsInt(), 0);
        } catch (const TFbError &) {
        }
    }

    void dropDatabaseIsRefused()
    {
        REQUIRE_WORKSTATION_DATABASE();
        auto c = Attach(FUser);
        QVERIFY_THROWS_EXCEPTION(TFbError, c->DropDatabase());
        // A fresh SYSDBA attach succeeding shows that the database file is still there after the
        // refused drop.
        QVERIFY(Attach(FAdmin)->IsConnected()); // still there
    }

    // Run again on the database (after an update added procedures): the
    // user keeps its password unless one is given, and still works.
    void runAgainKeepsThePassword()
    {
        REQUIRE_WORKSTATION_DATABASE();
        FLog.clear();
        TDbToolOptions o = FOptions;
        // FOptions holds no workstation password, so the tool must keep the existing one, print no
        // password and log that it was not changed.
        QCOMPARE(zorDbTool::SetUpWorkstationUser(o), 0);
        QVERIFY(Printed(QStringLiteral("with the password")).isEmpty());
        QVERIFY(FLog.join(u'\n').contains(QStringLiteral("was not changed")));
        QVERIFY(Attach(FUser)->IsConnected());

        o.WorkstationPassword = QStringLiteral("Nowe-haslo-7");
        QCOMPARE(zorDbTool::SetUpWorkstationUser(o), 0);
        // A password that is given is never echoed in the log.
        QVERIFY(!FLog.join(u'\n').contains(o.WorkstationPassword));
        TFbConnectParams old = FUser;
        try {
            Attach(old);
            QFAIL("the old password still works");
        } catch (const TFbError &e) {
            // The old password must now be refused, and Classify must sort that failure as Refused
            // rather than as another kind of connection failure.
            QCOMPARE(TModuleDataBase::Classify(e, false, 0, 0), TConnectFailure::Refused);
        }
        // From here on FUser carries the new password.
        FUser.password = o.WorkstationPassword;
        QVERIFY(Attach(FUser)->IsConnected());
    }

    // Which user a workstation connects as; settings and parameters files
    // of the time before the workstation user keep connecting as SYSDBA.
    void userOfTheConnection_data()
    {
        QTest::addColumn<QString>("settingsUser");
        QTest::addColumn<QString>("fileUser");
        QTest::addColumn<QString>("filePassword");
        QTest::addColumn<QString>("expected");
        // Expected user: SYSDBA when neither the settings nor the file names a user.
        QTest::newRow("old settings") << QString() << QString() << QString() << QStringLiteral("SYSDBA");
        // A file with a password but no user keeps SYSDBA even when the settings name a user.
        QTest::newRow("old parameters file")
            << QStringLiteral("BIURO") << QString() << QStringLiteral("pw") << QStringLiteral("SYSDBA");
        // A user in the settings is used when the file has neither a user nor a password.
        QTest::newRow("settings' user") << QStringLiteral("BIURO") << QString() << QString() << QStringLiteral("BIURO");
        // A user in the file wins over the one in the settings.
        QTest::newRow("file's user") << QStringLiteral("BIURO") << QStringLiteral("SERWIS") << QStringLiteral("pw")
                                     << QStringLiteral("SERWIS");
        // A user in the file is also used when the file has no password, which is typed in at
        // login.
        QTest::newRow("file's user, typed password")
            << QString() << QStringLiteral("SERWIS") << QString() << QStringLiteral("SERWIS");
    }
    void userOfTheConnection()
    {
        QFETCH(QString, settingsUser);
        QFETCH(QString, fileUser);
        QFETCH(QString, filePassword);
        QFETCH(QString, expected);
        const QString settings = FHome + QStringLiteral("/user-settings.xml");
        // Removed first so that each data row starts from a fresh settings file.
        QFile::remove(settings);
        QVERIFY(TIniManager::CreateInitialFile(settings));
        {
            TIniManager ini(settings);
            QCOMPARE(ini.LoadSettings(), TIniManager::TLoad::Loaded);
            if (!settingsUser.isEmpty())
                QVERIFY(ini.SaveServerUser(settingsUser));
        }
        // A second TIniManager reads the file from disk, so the saved user must survive saving and
        // reloading.
        TIniManager ini(settings); // as read at the next start
        QCOMPARE(ini.LoadSettings(), TIniManager::TLoad::Loaded);
        const QString zorx = FHome + QStringLiteral("/user.zorx");
        QVERIFY(
            TModuleDataBase::WriteParamsFile(zorx, {QStringLiteral("h"), QStringLiteral("d"), filePassword, fileUser}));
        const TRemoteParams p = TModuleDataBase::ReadParamsFile(zorx);
        QCOMPARE(p.User, fileUser);
        TModuleDataBase db(&ini);
        // The connection parameters and ServerUser must both choose the same user for the same
        // inputs.
        QCOMPARE(db.RemoteParams(p.Server, p.Database, p.Password, p.User).user, expected);
        QCOMPARE(db.ServerUser(p.User, p.Password), expected);
    }
};

QTEST_MAIN(TestWorkstationUser)
#include "tst_zorWorkstationUser.moc"
