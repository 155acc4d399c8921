/*
 * Tests the database tool's commands in a temporary home set once in initTestCase: first start,
 * creating a database, resetting the Admin password, adding demo data, and writing the parameters
 * file for the connection window. Options() routes every log line into FLog, which init clears
 * before each test, so tests can read what the tool printed, such as a generated password after
 * 'password: '. Results are checked through exit codes 0 and 1, by connecting through
 * TModuleDataBase and querying tables, and through zorSchema::Check. One test runs the tool as a
 * separate process and kills it, to check that a half-made database never gets the final name.
 */
#include "fbConnection.h"
#include "fbQuery.h"
#include "fbTransaction.h"
#include "modDataBase.h"
#include "modUserManager.h"
#include "testDatabase.h"
#include "zorDbTool.h"
#include "zorEncryptStr.h"
#include "zorIniManager.h"
#include "zorPassword.h"
#include "zorPaths.h"
#include "zorSchema.h"
#include "zorTestEnv.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

namespace {

// Deletes every row of SCHEMAT_WERSJA and commits. zorSchema::Check then reports Incomplete, which
// incompleteDatabaseIsRefused relies on.
void DeleteVersionRow(const QString &database)
{
    TModuleDataBase db(nullptr);
    QVERIFY(db.ConnectLocal(database));
    TFbTransaction tr(db.Connection());
    TFbQuery q(tr, QStringLiteral("DELETE FROM SCHEMAT_WERSJA"));
    q.Execute();
    tr.Commit();
}

// Unreadable when the local connection fails; otherwise whatever zorSchema::Check reports for the
// database.
zorSchema::TState SchemaOf(const QString &database)
{
    TModuleDataBase db(nullptr);
    if (!db.ConnectLocal(database))
        return zorSchema::TState::Unreadable;
    return zorSchema::Check(db.Connection());
}

} // namespace

class TestDbTool : public QObject {
    Q_OBJECT
    QString FHome;
    QStringList FLog;

    // Every command here gets the project schema folder and logs into FLog; tests change the other
    // fields on their copy.
    TDbToolOptions Options()
    {
        TDbToolOptions o;
        o.ScriptFolder = TTestDatabase::SchemaFolder();
        o.Log = [this](const QString &line) { FLog << line; };
        return o;
    }

private Q_SLOTS:
    // FHome keeps the temporary home so tests can build their own database paths under it.
    void initTestCase() { FHome = zorTestEnv::UseTemporaryHome(); }
    void init() { FLog.clear(); }

    void firstStartSetsUpOnceAndPrintsTheAdminPassword()
    {
        TDbToolOptions o = Options();
        // Ten demo customers appear below as ten KLIENCI rows with TYP 1.
        o.DemoCustomers = 10;
        QCOMPARE(zorDbTool::FirstStart(o), 0);
        QVERIFY(QFile::exists(zorPaths::SettingsFile()));
        QVERIFY(QFile::exists(zorPaths::LocalDatabaseFile()));
        const QString said = FLog.join(u'\n');
        // The password is the 12 characters after the 10-character marker 'password: '. at > 0
        // also requires some text before the marker.
        const qsizetype at = said.indexOf(QStringLiteral("password: "));
        QVERIFY2(at > 0, qPrintable(said));
        const QString password = said.mid(at + 10, 12);

        // The printed password logs in; the table holds only its scrambled digest.
        TModuleDataBase db(nullptr);
        QVERIFY(db.ConnectLocal(zorPaths::LocalDatabaseFile()));
        {
            TFbTransaction tr(db.Connection());
            TFbQuery q(tr, QStringLiteral("SELECT HASLO, TYP_UZYTKOWNIKA FROM UZYTKOWNICY WHERE LOGIN = 'Admin'"));
            q.Open();
            QVERIFY(q.Next());
            const QString stored = q.FieldByName("HASLO").AsString();
            // salted with the database's own salt, made with it
            const std::optional<QString> salt = TUserManager(db.Connection(), nullptr).PasswordSalt();
            QVERIFY(salt && !salt->isEmpty());
            QCOMPARE(stored, zorPassword::ForServer(QStringLiteral("Admin"), password, *salt));
            // Decrypting the stored value with the user-password key does not reveal the plain
            // password, so only the digest is kept.
            QVERIFY(!zorEncryptStr::DecryptStr(stored, zorEncryptStr::KeyUserPassword).contains(password));
            QCOMPARE(q.FieldByName("TYP_UZYTKOWNIKA").AsInt(), 2);
            q.Close();
            TFbQuery c(tr, QStringLiteral("SELECT COUNT(*) AS N FROM KLIENCI WHERE TYP = 1"));
            c.Open();
            QVERIFY(c.Next());
            QCOMPARE(c.FieldByName("N").AsInt(), 10);
        }
        db.CloseConnection();

        // A second start changes nothing.
        const QByteArray settings = zorTestEnv::ReadFile(zorPaths::SettingsFile());
        FLog.clear();
        QCOMPARE(zorDbTool::FirstStart(Options()), 0);
        QCOMPARE(zorTestEnv::ReadFile(zorPaths::SettingsFile()), settings);
        // No password is printed the second time, and the settings file is byte for byte the same
        // as after the first start.
        QVERIFY(!FLog.join(u'\n').contains(QStringLiteral("password")));
        TIniManager ini(zorPaths::SettingsFile());
        ini.LoadSettings();
        QVERIFY(ini.DB_IS_LOCAL);
        QCOMPARE(ini.LANGUAGE_IDX, 1);
    }

    // With a password given, the log never repeats it. The new database has no customers, 16
    // regions for the country 'Polska' and one Admin, and CreateAdmin returns false on it.
    void emptyDatabaseHasLocationsAndAGivenAdminPassword()
    {
        TDbToolOptions o = Options();
        o.Local = true;
        o.Database = FHome + QStringLiteral("/prod/zor.fdb");
        o.AdminPassword = QStringLiteral("Start#2026");
        QCOMPARE(zorDbTool::Create(o), 0);
        QVERIFY(!FLog.join(u'\n').contains(QStringLiteral("Start#2026")));
        // Made under a temporary name, which is gone; the row of a finished
        // database is there.
        QVERIFY(!QFile::exists(zorDbTool::TemporaryName(o.Database)));
        QCOMPARE(SchemaOf(o.Database), zorSchema::TState::Complete);
        QCOMPARE(zorDbTool::Create(o), 1); // never over an existing file
        TModuleDataBase db(nullptr);
        QVERIFY(db.ConnectLocal(o.Database));
        TFbTransaction tr(db.Connection());
        TFbQuery q(tr,
                   QStringLiteral("SELECT (SELECT COUNT(*) FROM KLIENCI) AS K, (SELECT COUNT(*) FROM REGIONY "
                                  "WHERE ID_KRAJ = (SELECT ID FROM KRAJE WHERE NAZWA = 'Polska')) AS R, "
                                  "(SELECT COUNT(*) FROM UZYTKOWNICY WHERE LOGIN = 'Admin') AS A FROM RDB$DATABASE"));
        q.Open();
        QVERIFY(q.Next());
        QCOMPARE(q.FieldByName("K").AsInt(), 0);
        QCOMPARE(q.FieldByName("R").AsInt(), 16);
        QCOMPARE(q.FieldByName("A").AsInt(), 1);
        q.Close();
        tr.Commit();
        QVERIFY(!zorDbTool::CreateAdmin(db.Connection(), QStringLiteral("x")));
    }

    // A forgotten Admin password is set again by the tool: the given one,
    // or a generated one that it prints; the old one no longer logs in.
    void forgottenAdminPasswordIsSetAgain()
    {
        TDbToolOptions o = Options();
        o.Local = true;
        o.Database = FHome + QStringLiteral("/reset/zor.fdb");
        o.AdminPassword = QStringLiteral("Forgotten#1");
        QCOMPARE(zorDbTool::Create(o), 0);

        // Opens a fresh connection each time and digests the password with the database's own
        // salt. It succeeds when Login returns a positive value, and fails if there is no salt or
        // no connection.
        auto logsIn = [&](const QString &password) {
            TModuleDataBase db(nullptr);
            if (!db.ConnectLocal(o.Database))
                return false;
            TUserManager users(db.Connection(), nullptr);
            const std::optional<QString> salt = users.PasswordSalt();
            return salt
                   && users.Login(QStringLiteral("Admin"),
                                  zorPassword::ForServer(QStringLiteral("Admin"), password, *salt))
                          > 0;
        };
        QVERIFY(logsIn(QStringLiteral("Forgotten#1")));

        o.AdminPassword = QStringLiteral("Remembered#2");
        FLog.clear();
        QCOMPARE(zorDbTool::ResetAdminPassword(o), 0);
        QVERIFY(!FLog.join(u'\n').contains(QStringLiteral("Remembered#2")));
        QVERIFY(logsIn(QStringLiteral("Remembered#2")));
        QVERIFY(!logsIn(QStringLiteral("Forgotten#1")));

        // With no password given, the tool generates one and prints it. The printed one then logs
        // in and the previous one no longer does.
        o.AdminPassword.clear();
        FLog.clear();
        QCOMPARE(zorDbTool::ResetAdminPassword(o), 0);
        const QString said = FLog.join(u'\n');
        const qsizetype at = said.indexOf(QStringLiteral("password: "));
        QVERIFY2(at > 0, qPrintable(said));
        QVERIFY(logsIn(said.mid(at + 10, 12)));
        QVERIFY(!logsIn(QStringLiteral("Remembered#2")));
    }

    // The tool killed half-way leaves no database under the final name: the
    // next run makes it, and first-start does not take a half-made file
    // for a usable one.
    void killedRunLeavesNoDatabase_data()
    {
        QTest::addColumn<QString>("killWhen");
        QTest::newRow("while the scripts run") << QStringLiteral("scripts");
        QTest::newRow("while the demo data is added") << QStringLiteral("demo");
    }
    // Starts the real tool with 2000 demo customers and waits for one of two things: the temporary
    // file gets content (scripts phase) or 'Schema created' appears in its output (demo phase).
    // After a further 300 ms it kills the tool, which must still be running at that moment.
    void killedRunLeavesNoDatabase()
    {
        QFETCH(QString, killWhen);
        const QString database = FHome + QStringLiteral("/killed/") + QTest::currentDataTag() + QStringLiteral(".fdb");
        QDir().mkpath(FHome + QStringLiteral("/killed"));
        const QString temporary = zorDbTool::TemporaryName(database);
        QProcess tool;
        tool.setProcessChannelMode(QProcess::MergedChannels);
        tool.start(QStringLiteral(TREMOLA_DBTOOL),
                   {QStringLiteral("create-local"), database, QStringLiteral("--demo"), QStringLiteral("2000"),
                    QStringLiteral("--admin-password"), QStringLiteral("Kill#2026")});
        QVERIFY(tool.waitForStarted());
        QByteArray out;
        if (killWhen == QLatin1String("scripts")) {
            // The condition also stops waiting if the tool exits early, so that case fails on the
            // running-state check below rather than as a timeout.
            QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(temporary).size() > 0 || tool.state() != QProcess::Running, 60000);
            QTest::qWait(300);
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(
                (out += tool.readAll()).contains("Schema created") || tool.state() != QProcess::Running, 120000);
            QTest::qWait(300);
        }
        QVERIFY2(tool.state() == QProcess::Running, (out + tool.readAll()).constData());
        tool.kill();
        QVERIFY(tool.waitForFinished());
        QVERIFY(!QFile::exists(database));
        QVERIFY(QFile::exists(temporary)); // the half-made file never got the name

        // The next run clears what the killed one left and finishes.
        TDbToolOptions o = Options();
        o.Database = database;
        o.AdminPassword = QStringLiteral("Kill#2026");
        // A new Create under the same name removes the leftover temporary file and builds a
        // complete database.
        QCOMPARE(zorDbTool::Create(o), 0);
        QVERIFY(!QFile::exists(temporary));
        QCOMPARE(SchemaOf(database), zorSchema::TState::Complete);
    }

    void incompleteDatabaseIsRefused()
    {
        const QString database = FHome + QStringLiteral("/incomplete/zor.fdb");
        TDbToolOptions o = Options();
        o.Database = database;
        o.AdminPassword = QStringLiteral("Half#2026");
        QCOMPARE(zorDbTool::Create(o), 0);
        DeleteVersionRow(database);
        QCOMPARE(SchemaOf(database), zorSchema::TState::Incomplete);

        FLog.clear();
        o.DemoCustomers = 5;
        // The incomplete database makes AddDemoData return 1. Its message, in English or Polish,
        // names the create-local command for that exact database.
        QCOMPARE(zorDbTool::AddDemoData(o), 1);
        const QString said = FLog.join(u'\n');
        QVERIFY2(said.contains(QStringLiteral("incomplete")) || said.contains(QStringLiteral("niekompletna")),
                 qPrintable(said));
        QVERIFY2(said.contains(QStringLiteral("tremola-dbtool create-local ") + database), qPrintable(said));

        // The workstation's own database: first-start names itself as the cure.
        QVERIFY(QFile::exists(zorPaths::LocalDatabaseFile()) || zorDbTool::FirstStart(Options()) == 0);
        DeleteVersionRow(zorPaths::LocalDatabaseFile());
        FLog.clear();
        // First-start refuses its own incomplete database, names first-start as the command to
        // run, and does not report the database as found.
        QCOMPARE(zorDbTool::FirstStart(Options()), 1);
        QVERIFY2(FLog.join(u'\n').contains(QStringLiteral("tremola-dbtool first-start")), qPrintable(FLog.join(u'\n')));
        QVERIFY(!FLog.join(u'\n').contains(QStringLiteral("Local database found")));
        {
            TModuleDataBase db(nullptr);
            QVERIFY(db.ConnectLocal(zorPaths::LocalDatabaseFile()));
            // Writing the version row back makes the database complete again, so the next
            // first-start returns 0.
            zorSchema::WriteVersion(db.Connection());
        }
        QCOMPARE(zorDbTool::FirstStart(Options()), 0);
    }

    // The parameters file keeps server, database, password and workstation user. The user comes
    // back upper-cased, and RemoteParams uses that same user.
    void paramsFileForTheConnectionWindow()
    {
        const QString path = FHome + QStringLiteral("/firma.zorx");
        TDbToolOptions o = Options();
        o.WorkstationUser = QStringLiteral("biuro_1");
        o.WorkstationPassword = QStringLiteral("pw");
        QCOMPARE(zorDbTool::MakeParamsFile(path, QStringLiteral("10.0.0.5/3051"), QStringLiteral("zor"), o), 0);
        const TRemoteParams p = TModuleDataBase::ReadParamsFile(path);
        QCOMPARE(p.Server, QStringLiteral("10.0.0.5/3051"));
        QCOMPARE(p.Database, QStringLiteral("zor"));
        QCOMPARE(p.Password, QStringLiteral("pw"));
        // the workstation's user, never the administrator
        QCOMPARE(p.User, QStringLiteral("BIURO_1"));
        QCOMPARE(TModuleDataBase(nullptr).RemoteParams(p.Server, p.Database, p.Password, p.User).user,
                 QStringLiteral("BIURO_1"));
    }

    // A name or password that would change the statements made with it, or
    // not survive the parameters file, is refused before anything is made.
    void badWorkstationUserIsRefused_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::newRow("quote in name") << QStringLiteral("x\" TO PUBLIC --") << QString();
        QTest::newRow("administrator") << QStringLiteral("sysdba") << QString();
        QTest::newRow("digit first") << QStringLiteral("1biuro") << QString();
        QTest::newRow("too long") << QString(32, u'A') << QString();
        QTest::newRow("non-latin") << QStringLiteral("biuró") << QString();
        QTest::newRow("quote in password") << QString() << QStringLiteral("a' TO PUBLIC");
        QTest::newRow("password too long") << QString() << QString(65, u'p');
    }
    // Each bad value makes MakeParamsFile return 1 without creating the file. Create and
    // SetUpWorkstationUser also return 1, even though a remote host is given.
    void badWorkstationUserIsRefused()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        TDbToolOptions o = Options();
        o.WorkstationUser = user;
        o.WorkstationPassword = password;
        const QString path = FHome + QStringLiteral("/bad.zorx");
        QCOMPARE(zorDbTool::MakeParamsFile(path, QStringLiteral("h"), QStringLiteral("d"), o), 1);
        QVERIFY(!QFile::exists(path));
        o.Local = false;
        o.Host = QStringLiteral("127.0.0.1");
        o.Database = FHome + QStringLiteral("/never.fdb");
        QCOMPARE(zorDbTool::Create(o), 1); // before the server is asked anything
        QCOMPARE(zorDbTool::SetUpWorkstationUser(o), 1);
    }
};

QTEST_GUILESS_MAIN(TestDbTool)
#include "tst_zorDbTool.moc"
