// The server process killed (SIGKILL) during a stream of saves from two
// workstations, then started again: every save is whole or absent, each
// workstation hears that the link is lost, its next action attaches again,
// and the keep-alive finds the new server. Runs on a second server of its
// own (scripts/firebird-test-server.sh --port), never on the shared one.

#include "fbConnection.h"
#include "fbError.h"
#include "fbQuery.h"
#include "fbRun.h"
#include "fbScript.h"
#include "fbTransaction.h"
#include "modCustomerManager.h"
#include "modDataBase.h"
#include "modEvent.h"
#include "modEventManager.h"
#include "modUserManager.h"
#include "testDatabase.h"
#include "zorConstants.h"
#include "zorDbTool.h"
#include "zorDemoData.h"
#include "zorIniManager.h"
#include "zorPassword.h"
#include "zorTestEnv.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

#include <memory>

namespace {

constexpr int FaultPort = 3051;
const QString AdminPassword = QStringLiteral("Awaria-2026");

// One save of the stream and what it answered.
struct TSave {
    bool Party = true;
    QString Key; // the party's name or the event's description
    TOutcome Outcome;
};

// A workstation: its settings, its connection and its managers.
struct TDesk {
    TDesk(const QString &folder, int n)
        : IniPath(folder + QStringLiteral("/desk%1.xml").arg(n)),
          Ini((TIniManager::CreateInitialFile(IniPath), IniPath)), Db(&Ini)
    {
        Ini.LoadSettings();
    }

    bool Open(const QString &server, const QString &database, const QString &password)
    {
        if (!Db.ConnectRemote(server, database, password))
            return false;
        Users = std::make_unique<TUserManager>(Db.Connection(), &Ini);
        const std::optional<QString> salt = Users->PasswordSalt();
        if (!salt)
            return false;
        UserId = Users->Login(QStringLiteral("Admin"),
                              zorPassword::ForServer(QStringLiteral("Admin"), AdminPassword, *salt));
        Module = std::make_unique<TModuleCustomerManager>(Db.Connection());
        Customers = std::make_unique<TCustomerManager>(TCustomerManager::KindCustomers, *Module, &Ini);
        Events = std::make_unique<TEventManager>(Db.Connection(), &Ini);
        Events->UserId = UserId;
        Events->LoadEventTypes(false, 0);
        Events->LoadEventStatuses(0);
        return UserId >= 0 && Customers->LoadCustTypes() && !Events->EventTypes().isEmpty()
               && !Events->EventStatuses().isEmpty();
    }

    TSave SaveParty(const QString &name, qint32 cityId)
    {
        TPartyRecord r;
        r.Name = name;
        r.Street = QStringLiteral("ul. Długa 5");
        r.Post = QStringLiteral("31-147");
        r.CityId = cityId;
        r.CustTypeId = Customers->CustTypes.first().Id;
        r.AuthorId = UserId;
        return {true, name, Customers->SaveCustomer(UserId, r)};
    }

    TSave SaveEvent(const QString &description, const QList<qint32> &customerIds)
    {
        TEventRecord r;
        r.Description = description;
        r.TypeId = Events->EventTypes().first().Id;
        r.StatusId = Events->EventStatuses().first().Id;
        r.AuthorId = UserId;
        r.EventDate = QDateTime(QDate(2026, 12, 14), QTime(10, 0));
        r.UserIds = {UserId};
        for (const qint32 id : customerIds)
            r.CustomerIds.append(id);
        return {false, description, Events->SaveEvent(r)};
    }

    QString IniPath;
    TIniManager Ini;
    TModuleDataBase Db;
    std::unique_ptr<TUserManager> Users;
    std::unique_ptr<TModuleCustomerManager> Module;
    std::unique_ptr<TCustomerManager> Customers;
    std::unique_ptr<TEventManager> Events;
    qint32 UserId = -1;
};

} // namespace

class TestServerFaults : public QObject {
    Q_OBJECT

    QString FServer = QStringLiteral("127.0.0.1/%1").arg(FaultPort);
    QString FDatabase;
    QString FPassword;
    bool FStarted = false;
    QTemporaryDir FFolder;

    // Runs a command of the test server script on this suite's server.
    static bool ServerCommand(const QString &command)
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(QStringLiteral("bash"), {QStringLiteral(TREMOLA_SOURCE_DIR "/scripts/firebird-test-server.sh"),
                                         QStringLiteral("--port"), QString::number(FaultPort), command});
        p.setStandardInputFile(QProcess::nullDevice());
        if (!p.waitForFinished(60000)) {
            p.kill();
            p.waitForFinished();
            return false;
        }
        return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

    TFbConnectParams AdminParams() const
    {
        TFbConnectParams p;
        p.local = false;
        p.host = QStringLiteral("127.0.0.1");
        p.port = FaultPort;
        p.database = FDatabase;
        p.password = FPassword;
        return p;
    }

    qint64 Count(TFbTransaction &tr, const QString &sql, const QString &key)
    {
        TFbQuery q(tr, sql);
        q.ParamByName("K").SetString(key);
        q.Open();
        const qint64 n = q.Next() ? q.Field(0).AsBigInt() : -1;
        q.Close();
        return n;
    }

private Q_SLOTS:
    void initTestCase()
    {
        zorTestEnv::UseTemporaryHome();
        const QString reason = TTestDatabase::SkipReason(TFbTestMode::Remote);
        if (!reason.isEmpty())
            QSKIP(qPrintable(reason));
        FPassword = qEnvironmentVariable("TREMOLA_TEST_SYSDBA_PASSWORD");
        if (!ServerCommand(QStringLiteral("start")))
            QSKIP("the suite's own Firebird server (port 3051) could not be started");
        FStarted = true;
        FDatabase = QStringLiteral("/tmp/tremola-test-fb-%1/faults-%2.fdb").arg(FaultPort).arg(getpid());
        try {
            // Scratch database: forced writes off (a kill of the server
            // process loses nothing the server wrote, only a crash of the
            // machine would).
            TFbConnection::CreateDatabase(AdminParams(), 8192, false);
            TFbConnection c;
            c.Attach(AdminParams());
            TFbScript::RunScriptFolder(c, TTestDatabase::SchemaFolder());
            QVERIFY(zorDbTool::CreateAdmin(c, AdminPassword));
            TDemoOptions demo;
            demo.Customers = 10;
            FillDemoData(c, demo);
            c.Detach();
        }
        TREMOLA_DB_CATCH
    }

    void cleanupTestCase()
    {
        if (!FStarted)
            return;
        // A test that failed half-way may have left the server killed.
        ServerCommand(QStringLiteral("restart"));
        try {
            TFbConnection c;
            c.Attach(AdminParams());
            c.DropDatabase();
        } catch (const TFbError &e) {
            qWarning("%s", e.what());
        }
        ServerCommand(QStringLiteral("stop"));
    }

    void killedServerDuringSaves()
    {
        QList<qint32> cityIds, customerIds;
        try {
            TFbConnection c;
            c.Attach(AdminParams());
            TFbTransaction tr(c, QStringLiteral("fixture"), true);
            for (auto [sql, list] :
                 {std::pair{"SELECT FIRST 3 ID FROM MIASTA ORDER BY ID", &cityIds},
                  std::pair{"SELECT FIRST 3 ID FROM KLIENCI WHERE TYP = 1 ORDER BY ID", &customerIds}}) {
                TFbQuery q(tr, QString::fromUtf8(sql));
                q.Open();
                while (q.Next())
                    list->append(q.Field(0).AsInt());
                q.Close();
            }
            tr.Commit();
        }
        TREMOLA_DB_CATCH
        QCOMPARE(customerIds.size(), 3);

        TDesk a(FFolder.path(), 1), b(FFolder.path(), 2);
        QVERIFY(a.Open(FServer, FDatabase, FPassword));
        QVERIFY(b.Open(FServer, FDatabase, FPassword));
        TDesk *desks[] = {&a, &b};

        // The stream: each desk saves a party with its head office and an
        // event with four assignments in turn; the server is killed while
        // the stream runs (the kill command runs beside it).
        QList<TSave> saves;
        int n = 0;
        auto round = [&] {
            for (int d = 0; d < 2; ++d) {
                ++n;
                saves.append(desks[d]->SaveParty(QStringLiteral("Awaria d%1 nr %2").arg(d + 1).arg(n),
                                                 cityIds.at(n % cityIds.size())));
                saves.append(
                    desks[d]->SaveEvent(QStringLiteral("Awaria d%1 zdarzenie %2").arg(d + 1).arg(n), customerIds));
            }
        };
        for (int i = 0; i < 5; ++i)
            round();
        // The kill comes while desk a's change of its first event waits
        // half-way: the event row is updated, its old assignments are held
        // by another transaction, the new ones not yet written.
        const TSave first = saves.at(1);
        QVERIFY(!first.Party && first.Outcome.Ok());
        const qint32 eventId = first.Outcome.Id;
        TSave blocked;
        {
            TFbConnection holder;
            TFbTransaction hold(holder, QStringLiteral("hold"));
            try {
                holder.Attach(AdminParams());
                TFbQuery q(hold, QStringLiteral("UPDATE ZDARZENIA_UZYTKOWNICY SET ID_UZYTKOWNIK = ID_UZYTKOWNIK "
                                                "WHERE ID_ZDARZENIE = :ID"));
                q.ParamByName("ID").SetInt(eventId);
                q.Execute();
            }
            TREMOLA_DB_CATCH
            TEvent loaded(*a.Events);
            QVERIFY(loaded.LoadEvent(eventId));
            QProcess killer;
            killer.start(QStringLiteral("bash"),
                         {QStringLiteral("-c"),
                          QStringLiteral("sleep 1.5; exec bash \"$0\" --port %1 kill").arg(FaultPort),
                          QStringLiteral(TREMOLA_SOURCE_DIR "/scripts/firebird-test-server.sh")});
            QVERIFY(killer.waitForStarted());
            TEventRecord r;
            r.Id = eventId;
            r.ChangeCount = loaded.ChangeCount;
            r.Description = QStringLiteral("Awaria d1 zmiana niedokończona");
            r.TypeId = loaded.TypeId;
            r.StatusId = loaded.StatusId;
            r.AuthorId = a.UserId;
            r.EventDate = loaded.EventDate;
            r.UserIds = {a.UserId};
            r.CustomerIds = {customerIds.first()};
            blocked = TSave{false, r.Description, a.Events->SaveEvent(r)};
            QVERIFY(killer.waitForFinished(30000));
            QCOMPARE(killer.exitCode(), 0);
        }
        QCOMPARE(blocked.Outcome.Status, TOutcomeStatus::ConnectionLost);
        const qsizetype beforeDown = saves.size();
        // The server is gone: each desk's save fails and says why.
        round();
        for (qsizetype i = beforeDown; i < saves.size(); ++i) {
            QVERIFY2(!saves.at(i).Outcome.Ok(), qPrintable(saves.at(i).Key));
            QCOMPARE(saves.at(i).Outcome.Status, TOutcomeStatus::ConnectionLost);
        }

        QVERIFY(ServerCommand(QStringLiteral("restart")));
        // Desk b: the keep-alive finds the new server before any action.
        const quint64 epochB = b.Db.Connection().Epoch();
        b.Db.KeepAlive();
        QVERIFY(b.Db.IsConnected());
        QVERIFY(b.Db.Connection().Epoch() > epochB);
        QVERIFY(b.Db.Connection().Ping());
        // Desk a: its next action attaches again and works.
        const qsizetype afterUp = saves.size();
        round();
        for (qsizetype i = afterUp; i < saves.size(); ++i)
            QVERIFY2(saves.at(i).Outcome.Ok(), qPrintable(saves.at(i).Key + u' ' + saves.at(i).Outcome.ErrorText));

        // Whole or absent: a committed save is there once and complete; a
        // failed one is absent or complete (its commit may have reached the
        // server before the answer was lost), never half.
        try {
            TFbConnection c;
            c.Attach(AdminParams());
            TFbTransaction tr(c, QStringLiteral("check"), true);
            int failed = 0;
            for (const TSave &s : saves) {
                const qint64 rows = Count(tr,
                                          s.Party ? QStringLiteral("SELECT COUNT(*) FROM KLIENCI WHERE NAZWA = :K")
                                                  : QStringLiteral("SELECT COUNT(*) FROM ZDARZENIA WHERE OPIS = :K"),
                                          s.Key);
                const qint64 parts =
                    Count(tr,
                          s.Party ? QStringLiteral("SELECT COUNT(*) FROM KLIENCI K JOIN ADRESY A ON A.ID_KLIENT = K.ID "
                                                   "AND A.ID_TYP_ADRES = 3 WHERE K.NAZWA = :K")
                                  : QStringLiteral("SELECT (SELECT COUNT(*) FROM ZDARZENIA_UZYTKOWNICY U WHERE "
                                                   "U.ID_ZDARZENIE = Z.ID) + (SELECT COUNT(*) FROM ZDARZENIA_KLIENCI C "
                                                   "WHERE C.ID_ZDARZENIE = Z.ID) FROM ZDARZENIA Z WHERE Z.OPIS = :K"),
                          s.Key);
                const qint64 whole = s.Party ? 1 : 1 + customerIds.size();
                if (s.Outcome.Ok()) {
                    QVERIFY2(rows == 1, qPrintable(s.Key));
                } else {
                    ++failed;
                    QVERIFY2(rows == 0 || rows == 1, qPrintable(s.Key));
                }
                if (rows == 1)
                    QVERIFY2(parts == whole,
                             qPrintable(QStringLiteral("%1: %2 of %3 parts").arg(s.Key).arg(parts).arg(whole)));
            }
            QVERIFY(failed >= 4);
            // The change cut short left the event as it was, with all its
            // assignments.
            QCOMPARE(Count(tr, QStringLiteral("SELECT COUNT(*) FROM ZDARZENIA WHERE OPIS = :K"), blocked.Key), 0);
            QCOMPARE(Count(tr, QStringLiteral("SELECT COUNT(*) FROM ZDARZENIA WHERE OPIS = :K"), first.Key), 1);
            tr.Commit();
        }
        TREMOLA_DB_CATCH
    }
};

QTEST_GUILESS_MAIN(TestServerFaults)
#include "tst_serverFaults.moc"
