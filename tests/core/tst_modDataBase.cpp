#include "fbConnection.h"
#include "fbQuery.h"
#include "fbTransaction.h"
#include "modCommonDbFunctions.h"
#include "modDataBase.h"
#include "testDatabase.h"
#include "zorEncryptStr.h"
#include "zorIniManager.h"
#include "zorTestEnv.h"

#include <QFile>
#include <QTest>
#include <QTimer>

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
        FHome = zorTestEnv::UseTemporaryHome();
        const QString settings = FHome + QStringLiteral("/config_main.inizor");
        QVERIFY(TIniManager::CreateInitialFile(settings));
        FIni = std::make_unique<TIniManager>(settings);
        FIni->LoadSettings();
        // The test command hands the server password over through the setting.
        QVERIFY(FIni->SaveServerPassword(qEnvironmentVariable("TREMOLA_TEST_SYSDBA_PASSWORD")));
        TTestDatabase::Shared(TFbTestMode::Local).CreateWithSchema();
        if (TTestDatabase::SkipReason(TFbTestMode::Remote).isEmpty())
            TTestDatabase::Shared(TFbTestMode::Remote).CreateWithSchema();
    }
    void cleanupTestCase() { TTestDatabase::DropShared(); }

    void localTests_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("result");
        QTest::newRow("database") << QString() << 2;
        QTest::newRow("not a database") << QStringLiteral("not-a-db") << 1;
        QTest::newRow("missing file") << QStringLiteral("missing.fdb") << 1;
    }
    void localTests()
    {
        QFETCH(QString, file);
        QFETCH(int, result);
        QString path = LocalFile();
        if (!file.isEmpty()) {
            path = FHome + u'/' + file;
            if (file == QLatin1String("not-a-db"))
                QVERIFY(zorTestEnv::WriteFile(path, QByteArray(20000, 'x')));
        }
        TModuleDataBase db(FIni.get());
        QCOMPARE(db.TestLocalConnection(path), result);
        QCOMPARE(db.IsConnected(), result == 2);
        QCOMPARE(db.KeepAliveTimer()->isActive(), result == 2);
        if (file == QLatin1String("not-a-db"))
            QCOMPARE(zorTestEnv::ReadFile(path), QByteArray(20000, 'x')); // left as it was
    }

    void remoteTests_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("database");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("result");
        QTest::newRow("connected") << "" << "" << "" << 2;
        QTest::newRow("nothing listens on the port") << "127.0.0.1/1" << "" << "" << 0;
        QTest::newRow("unknown host") << "no-such-host.invalid" << "" << "" << 0;
        QTest::newRow("wrong alias") << "" << "/nowhere/missing.fdb" << "" << 1;
        QTest::newRow("wrong password") << "" << "" << "wrong-password" << 1;
    }
    void remoteTests()
    {
        TREMOLA_REQUIRE_DB_MODE(TFbTestMode::Remote);
        QFETCH(QString, host);
        QFETCH(QString, database);
        QFETCH(QString, password);
        QFETCH(int, result);
        const TServer s = Server();
        TModuleDataBase db(FIni.get());
        QCOMPARE(db.TestRemoteConnection(host.isEmpty() ? s.Host : host, database.isEmpty() ? s.Database : database,
                                         password),
                 result);
        QCOMPARE(db.IsConnected(), result == 2);
    }

    void failedTestLeavesTheProgramDisconnected()
    {
        TModuleDataBase db(FIni.get());
        QVERIFY(db.ConnectLocal(LocalFile()));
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
            return zorEncryptStr::EncryptStr(QString::fromUtf8(t), zorEncryptStr::KeyParamsFile).toLatin1();
        };
        QTest::newRow("four lines") << "x\n" + s("10.0.0.7") + "\n" + s("/srv/zor.fdb") + "\n" + s("pw") + "\n"
                                    << "10.0.0.7" << "/srv/zor.fdb" << "pw";
        QTest::newRow("two lines: only the server") << "x\n" + s("serwer") << "serwer" << "" << "";
        QTest::newRow("windows line ends") << "x\r\n" + s("a") + "\r\n" + s("b") + "\r\n" + s("c") << "a" << "b"
                                           << "c";
        QTest::newRow("stripped characters") << "x\n" + s("host\t\"name\"") + "\n" + s("a|b*") << "hostname"
                                             << "ab" << "";
        QTest::newRow("binary first line, empty values") << QByteArray("\x01\x02\xff\n\n\n\n") << "" << "" << "";
        QTest::newRow("empty file") << QByteArray() << "" << "" << "";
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
        QCOMPARE(TModuleDataBase::ParamStripChars().size(), 19);
    }

    void paramsFileRoundTripAndMissingFile()
    {
        const QString path = FHome + QStringLiteral("/w.zorx");
        QVERIFY(TModuleDataBase::WriteParamsFile(path, {QStringLiteral("srv/3051"), QStringLiteral("zor"),
                                                        QStringLiteral("hasło")}));
        const TRemoteParams p = TModuleDataBase::ReadParamsFile(path);
        QCOMPARE(p.Server, QStringLiteral("srv/3051"));
        QCOMPARE(p.Password, QStringLiteral("hasło"));
        QVERIFY(!zorTestEnv::ReadFile(path).contains("zor\n"));
        const TRemoteParams none = TModuleDataBase::ReadParamsFile(FHome + QStringLiteral("/none.zorx"));
        QVERIFY(none.Server.isEmpty() && none.Database.isEmpty() && none.Password.isEmpty());
    }

    void remoteServerNames_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("connection");
        QTest::newRow("host") << "10.1.1.5" << "10.1.1.5:zor";
        QTest::newRow("host and port") << "serwer/3051" << "serwer/3051:zor";
        QTest::newRow("not a port") << "serwer/abc" << "serwer/abc:zor";
    }
    void remoteServerNames()
    {
        QFETCH(QString, server);
        QFETCH(QString, connection);
        TModuleDataBase db(FIni.get());
        QCOMPARE(db.RemoteParams(server, QStringLiteral("zor"), QString()).ConnectionString(), connection);
        QCOMPARE(db.RemoteParams(server, QStringLiteral("zor"), QString()).password, FIni->ServerPassword());
        QCOMPARE(db.RemoteParams(server, QStringLiteral("zor"), QStringLiteral("x")).password, QStringLiteral("x"));
    }

    void connectAtLoginFollowsTheMode()
    {
        TModuleDataBase db(FIni.get());
        QVERIFY(FIni->SaveDatabaseSettings(true, QStringLiteral("localhost"), QString(), QString()));
        QCOMPARE(db.ConnectAtLogin(LocalFile()), TModuleDataBase::TLoginConnect::Connected);
        QCOMPARE(db.ConnectAtLogin(FHome + QStringLiteral("/missing.fdb")), TModuleDataBase::TLoginConnect::FailedLocal);

        // Remote mode without a parameters file cannot connect.
        QVERIFY(FIni->SaveDatabaseSettings(false, QStringLiteral("h"), FHome + QStringLiteral("/none.zorx"),
                                           QString()));
        QCOMPARE(db.ConnectAtLogin(LocalFile()), TModuleDataBase::TLoginConnect::FailedRemote);
        if (TTestDatabase::SkipReason(TFbTestMode::Remote).isEmpty()) {
            const TServer s = Server();
            const QString zorx = FHome + QStringLiteral("/server.zorx");
            QVERIFY(TModuleDataBase::WriteParamsFile(zorx, {s.Host, s.Database, QString()}));
            QVERIFY(FIni->SaveDatabaseSettings(false, s.Host, zorx, QString()));
            QCOMPARE(db.ConnectAtLogin(LocalFile()), TModuleDataBase::TLoginConnect::Connected);
        }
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
            TFbQuery q(tr, QStringLiteral("SELECT CURRENT_CONNECTION AS ID FROM RDB$DATABASE"));
            q.Open();
            QVERIFY(q.Next());
            const qint64 id = q.FieldByName("ID").AsBigInt();
            q.Close();
            tr.Commit();
            auto admin = TTestDatabase::Shared(TFbTestMode::Remote).Connect();
            TFbTransaction atr(*admin);
            TFbQuery kill(atr, QStringLiteral("DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = :ID"));
            kill.ParamByName("ID").SetBigInt(id);
            kill.Execute();
            atr.Commit();
        }
        db.KeepAlive(); // notices the lost link and attaches again
        db.KeepAlive();
        TModuleCommonFunctions common(db.Connection());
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
            QCOMPARE(common.GetCityName(999999), QString());
        }
        TModuleCommonFunctions common(db.Connection());
        QCOMPARE(common.GetEventTypeName(1).isEmpty(), false); // a system event type
        QCOMPARE(common.GetUserName(999999).trimmed(), QString());
        QVERIFY(!common.UserSeesCustomer(1, 1));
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
