/*
 * Tests TModuleDataBase, which tests connections to local files and servers, connects at login and
 * reconnects after a lost link. Each failed attempt is sorted into a TConnectFailure, and the
 * engine's text is kept in LastError and written to the log. Local faults are made by
 * MakeFaultyFile and cleaned up by TFaultyFile's destructor. Server faults come from a silent
 * listener and a holding relay, and TLoadPump's cancel source lets a test give up a waiting
 * attempt. initTestCase prepares a temporary home with a settings file that carries the server
 * password, plus the shared databases. Tests that need the server are skipped when it is
 * unavailable.
 */
#include "fbConnection.h"
#include "fbQuery.h"
#include "fbTransaction.h"
#include "modCommonDbFunctions.h"
#include "modDataBase.h"
#include "testDatabase.h"
#include "zorEncryptStr.h"
#include "zorIniManager.h"
#include "zorLoadPump.h"
#include "zorLog.h"
#include "zorResources.h"
#include "zorTestEnv.h"
#include "zorTestListener.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <unistd.h>

// Registering TConnectFailure lets it be a data column and a QFETCH value.
Q_DECLARE_METATYPE(TConnectFailure)

namespace {

// A database file with one of the faults a user meets. Made in folder;
// the guard undoes what would outlive the test (an immutable file, a
// program holding the file). Empty skip reason: made.
struct TFaultyFile {
    QString Path;
    QString SkipReason;
    std::unique_ptr<QProcess> Holder;
    bool Immutable = false;

    ~TFaultyFile()
    {
        // Closing isql's input lets it end on its own; after 5 s it is killed, so no process still
        // holds the file.
        if (Holder) {
            Holder->closeWriteChannel();
            if (!Holder->waitForFinished(5000))
                Holder->kill();
        }
        // The immutable flag is cleared so the file and its folder can be removed afterwards.
        if (Immutable)
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), Path});
    }
};

void MakeDatabase(const QString &path)
{
    TFbConnectParams p;
    p.database = path;
    TFbConnection::CreateDatabase(p, 8192, false);
}

// fault: "missing", "not a database", "empty", "cut short", "read-only",
// "a folder", "opened by another program".
void MakeFaultyFile(TFaultyFile &f, const QString &folder, const QString &fault)
{
    QDir().mkpath(folder);
    // The name comes from the fault with spaces turned into dashes, e.g. "cut short" gives
    // cut-short.fdb inside folder.
    f.Path = folder + u'/' + QString(fault).replace(u' ', u'-') + QStringLiteral(".fdb");
    QFile::remove(f.Path);
    // For "missing" the file is only removed, so nothing exists at the path.
    if (fault == QLatin1String("missing"))
        return;
    if (fault == QLatin1String("not a database")) {
        zorTestEnv::WriteFile(f.Path, QByteArray(20000, 'x'));
    } else if (fault == QLatin1String("empty")) {
        zorTestEnv::WriteFile(f.Path, QByteArray());
    } else if (fault == QLatin1String("a folder")) {
        QDir().mkpath(f.Path);
    } else {
        MakeDatabase(f.Path);
        if (fault == QLatin1String("cut short")) {
            QFile file(f.Path);
            // A real database cut to half its size.
            file.resize(file.size() / 2);
        } else if (fault == QLatin1String("read-only")) {
            // The owner (root included) may not write: an immutable file
            // for root, no write permission for anyone else.
            if (geteuid() == 0) {
                // If chattr fails, the row is skipped, not failed.
                if (QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), f.Path}) != 0)
                    f.SkipReason = QStringLiteral("chattr +i is not possible here");
                else
                    f.Immutable = true;
            } else {
                // Read permission for owner and group only, so the owner cannot open it for
                // writing.
                QFile::setPermissions(f.Path, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
            }
        } else if (fault == QLatin1String("opened by another program")) {
            const QString isql = QStandardPaths::findExecutable(QStringLiteral("isql-fb"));
            // findExecutable gives an empty string when isql-fb is not on the path.
            if (isql.isEmpty()) {
                f.SkipReason = QStringLiteral("isql-fb is not installed");
                return;
            }
            // isql opens the file through its own embedded engine and holds
            // it until its input ends.
            f.Holder = std::make_unique<QProcess>();
            f.Holder->setProcessChannelMode(QProcess::MergedChannels);
            f.Holder->start(isql, {QStringLiteral("-q"), f.Path});
            // The query prints held once the file is open. The loop reads in 200 ms steps for up
            // to 10 s and stops early if isql exits.
            f.Holder->write("SELECT 'held' FROM RDB$DATABASE;\n");
            QElapsedTimer t;
            t.start();
            QByteArray out;
            while (!out.contains("held") && t.elapsed() < 10000 && f.Holder->state() != QProcess::NotRunning) {
                f.Holder->waitForReadyRead(200);
                out += f.Holder->readAll();
            }
            // Without held in the output the file may not be held, so the row is skipped and
            // isql's output is given as the reason.
            if (!out.contains("held"))
                f.SkipReason = QStringLiteral("isql-fb did not open the file: ") + QString::fromLocal8Bit(out);
        }
    }
}

QString FirstLine(const QString &text)
{
    // Only the first trimmed line of the engine's text is looked for in the log.
    return text.section(u'\n', 0, 0).trimmed();
}

} // namespace

// Parameters of the test server, from the fixture.
struct TServer {
    QString Host;
    QString Database;
};

class TestDataBase : public QObject {
    Q_OBJECT
    QString FHome;
    std::unique_ptr<TIniManager> FIni;

    TServer Server()
    {
        const TFbConnectParams p = TTestDatabase::Shared(TFbTestMode::Remote).Params();
        return {p.host, p.database};
    }
    QString LocalFile() { return TTestDatabase::Shared(TFbTestMode::Local).Params().database; }

private Q_SLOTS:
    void initTestCase()
    {
        // Everything the tests write, settings and the log included, goes to a temporary home.
        FHome = zorTestEnv::UseTemporaryHome();
        QVERIFY(TModuleDispacher::SetActiveLanguage(TModuleDispacher::Polish));
        const QString settings = FHome + QStringLiteral("/config_main.inizor");
        QVERIFY(TIniManager::CreateInitialFile(settings));
        FIni = std::make_unique<TIniManager>(settings);
        FIni->LoadSettings();
        // The test command hands the server password over through the setting.
        QVERIFY(FIni->SaveServerPassword(qEnvironmentVariable("TREMOLA_TEST_SYSDBA_PASSWORD")));
        TTestDatabase::Shared(TFbTestMode::Local).CreateWithSchema();
        // The server database is made only when the remote mode is available; tests that need it
        // check the mode themselves.
        if (TTestDatabase::SkipReason(TFbTestMode::Remote).isEmpty())
            TTestDatabase::Shared(TFbTestMode::Remote).CreateWithSchema();
    }
    void cleanupTestCase() { TTestDatabase::DropShared(); }

    // Each fault of a local database file: the test's result, the cause
    // sorted out for the user, and the engine's text kept for him and the log.
    void localTests_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("result");
        QTest::addColumn<TConnectFailure>("kind");
        QTest::addColumn<QString>("engineSays");
        // Result 2 means connected; the rows below get 1, the file was tried and refused.
        // remoteTests also uses 0, where no server was reached.
        QTest::newRow("database") << QString() << 2 << TConnectFailure::None << QString();
        QTest::newRow("not a database") << "not a database" << 1 << TConnectFailure::NotADatabase
                                        << "is not a valid database";
        QTest::newRow("missing file") << "missing" << 1 << TConnectFailure::FileMissing << "No such file";
        QTest::newRow("empty file") << "empty" << 1 << TConnectFailure::Damaged << "less than expected";
        QTest::newRow("cut short") << "cut short" << 1 << TConnectFailure::Damaged << "less than expected";
        QTest::newRow("read-only") << "read-only" << 1 << TConnectFailure::ReadOnly << "read-write";
        QTest::newRow("a folder") << "a folder" << 1 << TConnectFailure::NotADatabase << "Is a directory";
        QTest::newRow("opened by another program")
            << "opened by another program" << 1 << TConnectFailure::InUse << "already opened";
    }
    void localTests()
    {
        QFETCH(QString, fault);
        QFETCH(int, result);
        QFETCH(TConnectFailure, kind);
        QFETCH(QString, engineSays);
        TFaultyFile file;
        QString path = LocalFile();
        if (!fault.isEmpty()) {
            try {
                MakeFaultyFile(file, FHome + QStringLiteral("/faults"), fault);
            }
            TREMOLA_DB_CATCH
            if (!file.SkipReason.isEmpty())
                QSKIP(qPrintable(file.SkipReason));
            path = file.Path;
        }
        // The file's bytes are kept, so the checks below can show that the test left it unchanged.
        const QByteArray before = zorTestEnv::ReadFile(path);
        TModuleDataBase db(FIni.get());
        QCOMPARE(db.TestLocalConnection(path), result);
        QCOMPARE(db.IsConnected(), result == 2);
        // The keep-alive timer runs only while connected.
        QCOMPARE(db.KeepAliveTimer()->isActive(), result == 2);
        QCOMPARE(db.LastError().Kind, kind);
        if (fault.isEmpty())
            return;
        QVERIFY2(db.LastError().Cause.contains(engineSays), qPrintable(db.LastError().Cause));
        QCOMPARE(db.LastError().Database, path);
        // The user's text names the file, and the cause text ends with the engine's own words.
        QVERIFY(TModuleDataBase::FailureText(db.LastError()).contains(path));
        QVERIFY(TModuleDataBase::CauseText(db.LastError()).endsWith(db.LastError().Cause));
        QVERIFY2(zorTestEnv::ReadFile(zorLog::FilePath()).contains(FirstLine(db.LastError().Cause).toUtf8()),
                 "the engine's text is in the log");
        if (fault == QLatin1String("missing"))
            QVERIFY(!QFile::exists(path)); // never made by a test
        else if (fault != QLatin1String("a folder"))
            QCOMPARE(zorTestEnv::ReadFile(path), before); // left as it was
    }

    // Each way a server can fail to take the connection. A listener that
    // never answers is given up after the connect timeout (1 s here), not
    // after the client's 180 s.
    void remoteTests_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("database");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("result");
        QTest::addColumn<TConnectFailure>("kind");
        QTest::addColumn<QString>("engineSays");
        QTest::addColumn<bool>("needsServer");
        QTest::newRow("connected") << ""
                                   << ""
                                   << "" << 2 << TConnectFailure::None << "" << true;
        // A port on which nothing listens, so the connection is refused at once.
        QTest::newRow("nothing listens on the port")
            << "127.0.0.1/1"
            << ""
            << "" << 0 << TConnectFailure::NoServer << "Failed to establish a connection" << false;
        // A .invalid name never resolves.
        QTest::newRow("unknown host") << "no-such-host.invalid"
                                      << ""
                                      << "" << 0 << TConnectFailure::HostUnknown << "Failed to locate host" << false;
        // "silent" is replaced by the address of a listener that accepts but never answers.
        QTest::newRow("a listener that never answers") << "silent"
                                                       << ""
                                                       << "" << 0 << TConnectFailure::NoAnswer << "" << false;
        QTest::newRow("wrong alias") << ""
                                     << "/nowhere/missing.fdb"
                                     << "" << 1 << TConnectFailure::FileMissing << "No such file" << true;
        QTest::newRow("wrong password") << ""
                                        << ""
                                        << "wrong-password" << 1 << TConnectFailure::Refused
                                        << "user name and password are not defined" << true;
    }
    void remoteTests()
    {
        QFETCH(QString, host);
        QFETCH(QString, database);
        QFETCH(QString, password);
        QFETCH(int, result);
        QFETCH(TConnectFailure, kind);
        QFETCH(QString, engineSays);
        QFETCH(bool, needsServer);
        if (needsServer)
            TREMOLA_REQUIRE_DB_MODE(TFbTestMode::Remote);
        // Rows that need no server get a made-up server and database, and their own host column
        // replaces the server anyway.
        const TServer s = needsServer ? Server() : TServer{QStringLiteral("127.0.0.1"), QStringLiteral("/x/zor.fdb")};
        std::unique_ptr<TSilentListener> silent;
        if (host == QLatin1String("silent")) {
            silent = std::make_unique<TSilentListener>();
            QVERIFY(silent->IsListening());
            host = silent->Server();
        }
        const int timeout = FIni->CONNECT_TIMEOUT;
        // A 1 s connect timeout, put back by the guard even when a check returns early.
        FIni->CONNECT_TIMEOUT = 1;
        const auto restore = qScopeGuard([&] { FIni->CONNECT_TIMEOUT = timeout; });
        TModuleDataBase db(FIni.get());
        QElapsedTimer clock;
        clock.start();
        // An empty host or database in a row means the server's own.
        QCOMPARE(db.TestRemoteConnection(host.isEmpty() ? s.Host : host, database.isEmpty() ? s.Database : database,
                                         password),
                 result);
        // Under 5 s shows the silent listener was given up after the 1 s timeout.
        QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(db.IsConnected(), result == 2);
        QCOMPARE(db.LastError().Kind, kind);
        if (kind == TConnectFailure::None)
            return;
        QVERIFY2(db.LastError().Cause.contains(engineSays), qPrintable(db.LastError().Cause));
        QVERIFY(!TModuleDataBase::FailureText(db.LastError()).isEmpty());
        if (kind == TConnectFailure::NoAnswer)
            QVERIFY(TModuleDataBase::FailureText(db.LastError()).contains(QStringLiteral(" 1 s")));
        // The engine's words reach the log; no password ever does.
        const QByteArray log = zorTestEnv::ReadFile(zorLog::FilePath());
        QVERIFY(log.contains(FirstLine(db.LastError().Cause).toUtf8()));
        QVERIFY(!log.contains("wrong-password"));
        const QByteArray sysdba = qgetenv("TREMOLA_TEST_SYSDBA_PASSWORD");
        // When no server password is set, this check is skipped.
        QVERIFY(sysdba.isEmpty() || !log.contains(sysdba));
    }

    // The progress window's cancel gives up a server that does not answer;
    // the windows were painted all the while, and the attempt left behind
    // ends once the server goes away.
    void cancelGivesUpASilentServer()
    {
        auto silent = std::make_unique<TSilentListener>();
        QVERIFY(silent->IsListening());
        const int timeout = FIni->CONNECT_TIMEOUT;
        // With a 60 s timeout, only the cancel can end the attempt within 3 s.
        FIni->CONNECT_TIMEOUT = 60;
        bool cancelled = false;
        // The first callback reports the cancel flag that the single shot sets after 400 ms.
        TLoadPump::SetCancelSource([&cancelled] { return cancelled; }, [](QObject *) { return false; });
        const auto restore = qScopeGuard([&] {
            FIni->CONNECT_TIMEOUT = timeout;
            TLoadPump::SetCancelSource({}, {});
        });
        int ticks = 0;
        QTimer ticker;
        ticker.setInterval(50);
        // A tick every 50 ms; at least 4 ticks before the attempt returns show the event loop kept
        // running while it waited.
        connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
        ticker.start();
        QTimer::singleShot(400, [&cancelled] { cancelled = true; });
        // AbandonedAttaches counts attempts that were given up but are still running in the
        // background.
        const int abandonedBefore = TFbConnection::AbandonedAttaches();
        TModuleDataBase db(FIni.get());
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(db.TestRemoteConnection(silent->Server(), QStringLiteral("/x/zor.fdb"), QStringLiteral("pw")),
                 int(TModuleDataBase::TestNoServer));
        QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(db.LastError().Kind, TConnectFailure::Cancelled);
        QVERIFY(!db.IsConnected());
        QVERIFY2(ticks >= 4, qPrintable(QString::number(ticks)));
        // The listener took exactly one connection, so no second attempt was started.
        QCOMPARE(silent->Accepted(), 1);
        QCOMPARE(TFbConnection::AbandonedAttaches(), abandonedBefore + 1);
        // Destroying the listener ends its connection, so the abandoned attempt ends and the count
        // falls back within 10 s.
        silent.reset();
        QTRY_COMPARE_WITH_TIMEOUT(TFbConnection::AbandonedAttaches(), abandonedBefore, 10000);
        // The connection is usable again at once.
        QCOMPARE(db.TestLocalConnection(LocalFile()), int(TModuleDataBase::TestConnected));
    }

    // A server that answers after the user gave up: the attachment it
    // grants is detached by the worker, never used and never left open.
    void lateAttachmentIsDropped()
    {
        TREMOLA_REQUIRE_DB_MODE(TFbTestMode::Remote);
        const TFbConnectParams p = TTestDatabase::Shared(TFbTestMode::Remote).Params();
        // The relay stands between the client and the real server; it uses the params' port, or
        // 3050 when none is set.
        THeldRelay relay(p.host, quint16(p.port > 0 ? p.port : 3050));
        QVERIFY(relay.IsListening());
        const int timeout = FIni->CONNECT_TIMEOUT;
        FIni->CONNECT_TIMEOUT = 30;
        bool cancelled = false;
        TLoadPump::SetCancelSource([&cancelled] { return cancelled; }, [](QObject *) { return false; });
        const auto restore = qScopeGuard([&] {
            FIni->CONNECT_TIMEOUT = timeout;
            TLoadPump::SetCancelSource({}, {});
        });
        // The cancel comes after 300 ms, while the relay still holds the server's answer.
        QTimer::singleShot(300, [&cancelled] { cancelled = true; });
        const int abandonedBefore = TFbConnection::AbandonedAttaches();
        TModuleDataBase db(FIni.get());
        QCOMPARE(db.TestRemoteConnection(relay.Server(), p.database, QString()), int(TModuleDataBase::TestNoServer));
        QCOMPARE(db.LastError().Kind, TConnectFailure::Cancelled);
        QCOMPARE(TFbConnection::AbandonedAttaches(), abandonedBefore + 1);
        // Releasing passes the held bytes on, so the server's attachment reaches the abandoned
        // worker, which detaches it.
        relay.Release();
        QTRY_COMPARE_WITH_TIMEOUT(TFbConnection::AbandonedAttaches(), abandonedBefore, 15000);
        // Bytes from the server show it really answered and did grant an attachment.
        QVERIFY(relay.BytesFromServer() > 0);
        QVERIFY(!db.IsConnected());
        try {
            auto admin = TTestDatabase::Shared(TFbTestMode::Remote).Connect();
            TFbTransaction tr(*admin);
            // Counts user attachments other than the admin's own; zero shows the late one was not
            // left open.
            TFbQuery q(tr, QStringLiteral("SELECT COUNT(*) AS N FROM MON$ATTACHMENTS "
                                          "WHERE MON$ATTACHMENT_ID <> CURRENT_CONNECTION AND MON$SYSTEM_FLAG = 0"));
            q.Open();
            QVERIFY(q.Next());
            QCOMPARE(q.FieldByName("N").AsInt(), 0);
        }
        TREMOLA_DB_CATCH
    }

    void failedTestLeavesTheProgramDisconnected()
    {
        TModuleDataBase db(FIni.get());
        QVERIFY(db.ConnectLocal(LocalFile()));
        // A failed test also drops the connection that was open before it and stops the keep-alive
        // timer.
        QCOMPARE(db.TestLocalConnection(FHome + QStringLiteral("/missing.fdb")), 1);
        QVERIFY(!db.IsConnected());
        QVERIFY(!db.KeepAliveTimer()->isActive());
        QVERIFY(db.ConnectLocal(LocalFile()));
        db.CloseConnection();
        QVERIFY(!db.IsConnected());
        db.CloseConnection(); // twice is harmless
    }

    void paramsFiles_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("database");
        QTest::addColumn<QString>("password");
        const auto s = [](const char *t) {
            // Each value is encrypted with the params file key, as WriteParamsFile does. The first
            // line is not one of the values read.
            return zorEncryptStr::EncryptStr(QString::fromUtf8(t), zorEncryptStr::KeyParamsFile).toLatin1();
        };
        QTest::newRow("four lines") << "x\n" + s("10.0.0.7") + "\n" + s("/srv/zor.fdb") + "\n" + s("pw") + "\n"
                                    << "10.0.0.7"
                                    << "/srv/zor.fdb"
                                    << "pw";
        // With only the server line, database and password come back empty.
        QTest::newRow("two lines: only the server") << "x\n" + s("serwer") << "serwer"
                                                    << ""
                                                    << "";
        // CRLF line ends are split like plain LF.
        QTest::newRow("windows line ends") << "x\r\n" + s("a") + "\r\n" + s("b") + "\r\n" + s("c") << "a"
                                           << "b"
                                           << "c";
        // Tabs, quotes, | and * are taken out of the values, so host\t"name" reads as hostname.
        QTest::newRow("stripped characters") << "x\n" + s("host\t\"name\"") + "\n" + s("a|b*") << "hostname"
                                             << "ab"
                                             << "";
        // A first line that is not text, followed by empty value lines, gives empty values.
        QTest::newRow("binary first line, empty values") << QByteArray("\x01\x02\xff\n\n\n\n") << ""
                                                         << ""
                                                         << "";
        QTest::newRow("empty file") << QByteArray() << ""
                                    << ""
                                    << "";
    }
    void paramsFiles()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, server);
        QFETCH(QString, database);
        QFETCH(QString, password);
        const QString path = FHome + QStringLiteral("/t.zorx");
        QVERIFY(zorTestEnv::WriteFile(path, content));
        const TRemoteParams p = TModuleDataBase::ReadParamsFile(path);
        QCOMPARE(p.Server, server);
        QCOMPARE(p.Database, database);
        QCOMPARE(p.Password, password);
        // The set of characters taken out of the values has 19 members.
        QCOMPARE(TModuleDataBase::ParamStripChars().size(), 19);
    }

    void paramsFileRoundTripAndMissingFile()
    {
        const QString path = FHome + QStringLiteral("/w.zorx");
        QVERIFY(TModuleDataBase::WriteParamsFile(
            path, {QStringLiteral("srv/3051"), QStringLiteral("zor"), QStringLiteral("hasło")}));
        const TRemoteParams p = TModuleDataBase::ReadParamsFile(path);
        QCOMPARE(p.Server, QStringLiteral("srv/3051"));
        QCOMPARE(p.Password, QStringLiteral("hasło"));
        // The database name is not stored as a plain line.
        QVERIFY(!zorTestEnv::ReadFile(path).contains("zor\n"));
        // A missing file gives three empty values, not an error.
        const TRemoteParams none = TModuleDataBase::ReadParamsFile(FHome + QStringLiteral("/none.zorx"));
        QVERIFY(none.Server.isEmpty() && none.Database.isEmpty() && none.Password.isEmpty());
    }

    void remoteServerNames_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("connection");
        QTest::newRow("host") << "10.1.1.5"
                              << "10.1.1.5:zor";
        QTest::newRow("host and port") << "serwer/3051"
                                       << "serwer/3051:zor";
        QTest::newRow("not a port") << "serwer/abc"
                                    << "serwer/abc:zor";
    }
    void remoteServerNames()
    {
        QFETCH(QString, server);
        QFETCH(QString, connection);
        TModuleDataBase db(FIni.get());
        // The connection string is server, a colon, then database; a part after / is kept as
        // written even when it is not a number.
        QCOMPARE(db.RemoteParams(server, QStringLiteral("zor"), QString()).ConnectionString(), connection);
        // An empty password falls back to the server password from the settings; a given one is
        // used as it is.
        QCOMPARE(db.RemoteParams(server, QStringLiteral("zor"), QString()).password, FIni->ServerPassword());
        QCOMPARE(db.RemoteParams(server, QStringLiteral("zor"), QStringLiteral("x")).password, QStringLiteral("x"));
    }

    void connectAtLoginFollowsTheMode()
    {
        TModuleDataBase db(FIni.get());
        // The first argument true selects local mode: the given file is connected, and a missing
        // one gives FailedLocal.
        QVERIFY(FIni->SaveDatabaseSettings(true, QStringLiteral("localhost"), QString(), QString()));
        QCOMPARE(db.ConnectAtLogin(LocalFile()), TModuleDataBase::TLoginConnect::Connected);
        QCOMPARE(db.ConnectAtLogin(FHome + QStringLiteral("/missing.fdb")),
                 TModuleDataBase::TLoginConnect::FailedLocal);

        // Remote mode without a parameters file cannot connect.
        QVERIFY(
            FIni->SaveDatabaseSettings(false, QStringLiteral("h"), FHome + QStringLiteral("/none.zorx"), QString()));
        // In remote mode the local path is not used: with no parameters file, the result is
        // FailedRemote.
        QCOMPARE(db.ConnectAtLogin(LocalFile()), TModuleDataBase::TLoginConnect::FailedRemote);
        if (TTestDatabase::SkipReason(TFbTestMode::Remote).isEmpty()) {
            const TServer s = Server();
            const QString zorx = FHome + QStringLiteral("/server.zorx");
            QVERIFY(TModuleDataBase::WriteParamsFile(zorx, {s.Host, s.Database, QString()}));
            QVERIFY(FIni->SaveDatabaseSettings(false, s.Host, zorx, QString()));
            QCOMPARE(db.ConnectAtLogin(LocalFile()), TModuleDataBase::TLoginConnect::Connected);
        }
        // Local mode is put back for the tests that follow.
        QVERIFY(FIni->SaveDatabaseSettings(true, QStringLiteral("localhost"), QString(), QString()));
    }

    void keepAliveReconnectsADroppedLink()
    {
        TREMOLA_REQUIRE_DB_MODE(TFbTestMode::Remote);
        const TServer s = Server();
        TModuleDataBase db(FIni.get());
        QVERIFY(db.ConnectRemote(s.Host, s.Database, QString()));
        // An administrator ends our attachment from another connection.
        {
            TFbTransaction tr(db.Connection());
            // The attachment's own id is read and the transaction committed before an admin
            // connection removes that attachment.
            TFbQuery q(tr, QStringLiteral("SELECT CURRENT_CONNECTION AS ID FROM RDB$DATABASE"));
            q.Open();
            QVERIFY(q.Next());
            const qint64 id = q.FieldByName("ID").AsBigInt();
            q.Close();
            tr.Commit();
            auto admin = TTestDatabase::Shared(TFbTestMode::Remote).Connect();
            TFbTransaction atr(*admin);
            // Deleting the row from MON$ATTACHMENTS makes the engine end that attachment.
            TFbQuery kill(atr, QStringLiteral("DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = :ID"));
            kill.ParamByName("ID").SetBigInt(id);
            kill.Execute();
            atr.Commit();
        }
        db.KeepAlive(); // notices the lost link and attaches again
        db.KeepAlive();
        TModuleCommonFunctions common(db.Connection());
        // After the reconnect, a look-up through the same connection answers, empty for an unknown
        // id.
        QCOMPARE(common.GetCityName(-1), QString());
        TFbTransaction tr(db.Connection());
        TFbQuery q(tr, QStringLiteral("SELECT 1 AS X FROM RDB$DATABASE"));
        q.Open();
        QVERIFY(q.Next());
        QVERIFY(db.KeepAliveTimer()->isActive());
    }

    void commonLookups()
    {
        TModuleDataBase db(FIni.get());
        QVERIFY(db.ConnectLocal(LocalFile()));
        {
            TFbTransaction tr(db.Connection());
            // Country, region and city are chained by RETURNING ids and committed together before
            // the look-ups read them.
            TFbQuery q(tr, QStringLiteral("INSERT INTO KRAJE (NAZWA) VALUES (:N) RETURNING ID"));
            q.ParamByName("N").SetString(QStringLiteral("Testland"));
            q.Execute();
            const int country = q.FieldByName("ID").AsInt();
            TFbQuery r(tr, QStringLiteral("INSERT INTO REGIONY (ID_KRAJ, NAZWA) VALUES (:K, :N) RETURNING ID"));
            r.ParamByName("K").SetInt(country);
            r.ParamByName("N").SetString(QStringLiteral("łódzkie"));
            r.Execute();
            TFbQuery c(tr, QStringLiteral("INSERT INTO MIASTA (ID_REGION, NAZWA) VALUES (:R, :N) RETURNING ID"));
            c.ParamByName("R").SetInt(r.FieldByName("ID").AsInt());
            c.ParamByName("N").SetString(QStringLiteral("Łódź"));
            c.Execute();
            const int city = c.FieldByName("ID").AsInt();
            tr.Commit();
            TModuleCommonFunctions common(db.Connection());
            QCOMPARE(common.GetCityName(city), QStringLiteral("Łódź"));
            // An unknown id gives an empty name.
            QCOMPARE(common.GetCityName(999999), QString());
        }
        TModuleCommonFunctions common(db.Connection());
        QCOMPARE(common.GetEventTypeName(1).isEmpty(), false); // a system event type
        QCOMPARE(common.GetUserName(999999).trimmed(), QString());
        QVERIFY(!common.UserSeesCustomer(1, 1));
        // An unknown scale node is either null or has an empty type name.
        QVERIFY(!common.GetScaleNode(999999) || common.GetScaleNode(999999)->TypeName.isEmpty());
        QCOMPARE(common.GetAddress(999999).CityId, 0);
        QCOMPARE(common.GetEventStatus(999999).StatusName, QString());
        // After the connection is gone every look-up answers empty, not with an error.
        db.CloseConnection();
        QCOMPARE(common.GetEventTypeName(1), QString());
        QCOMPARE(common.GetCustomerType(1).Name, QString());
    }
};

QTEST_GUILESS_MAIN(TestDataBase)
#include "tst_modDataBase.moc"
