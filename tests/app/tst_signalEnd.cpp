// The program ended by SIGTERM and SIGINT (a desktop logout, Ctrl+C): it
// closes its database and exits with 0 within five seconds, asking nothing,
// and the database opens again afterwards.

#include "fbQuery.h"
#include "fbTransaction.h"
#include "modDataBase.h"
#include "testDatabase.h"
#include "zorDbTool.h"
#include "zorPaths.h"
#include "zorTestEnv.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

#include <csignal>

namespace {
const QString AdminPassword = QStringLiteral("Demo#Admin1");
constexpr int GoneWithinMs = 5000;
} // namespace

class TestSignalEnd : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        zorTestEnv::UseTemporaryHome();
        TDbToolOptions o;
        o.ScriptFolder = TTestDatabase::SchemaFolder();
        o.DemoCustomers = 10;
        o.AdminPassword = AdminPassword;
        QCOMPARE(zorDbTool::FirstStart(o), 0);
    }

    void endsCleanly_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<int>("signal");
        QTest::addColumn<QString>("open");
        const QString probe = QStringLiteral(TREMOLA_SIGNAL_PROBE);
        QTest::newRow("SIGTERM, main window") << probe << int(SIGTERM) << QString();
        QTest::newRow("SIGINT, main window") << probe << int(SIGINT) << QString();
        QTest::newRow("SIGTERM, settings window open") << probe << int(SIGTERM) << QStringLiteral("settings");
        // The program itself, waiting at its login window.
        QTest::newRow("SIGTERM, login window") << QStringLiteral(TREMOLA_PROGRAM) << int(SIGTERM) << QString();
    }
    void endsCleanly()
    {
        QFETCH(QString, program);
        QFETCH(int, signal);
        QFETCH(QString, open);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TREMOLA_PROBE_LOGIN"), QStringLiteral("Admin"));
        env.insert(QStringLiteral("TREMOLA_PROBE_PASSWORD"), AdminPassword);
        env.insert(QStringLiteral("TREMOLA_PROBE_OPEN"), open);
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(program, {});
        QVERIFY(p.waitForStarted());
        if (program == QLatin1String(TREMOLA_PROGRAM)) {
            // Nothing tells when the login window is up; it is after a moment.
            QTest::qWait(1500);
        } else {
            QByteArray out;
            QTRY_VERIFY_WITH_TIMEOUT(
                (out += p.readAllStandardOutput()).contains("ready") || p.state() != QProcess::Running, 60000);
            QVERIFY2(out.contains("ready"), p.readAllStandardError().constData());
        }
        QCOMPARE(p.state(), QProcess::Running);

        QElapsedTimer clock;
        clock.start();
        QCOMPARE(::kill(pid_t(p.processId()), signal), 0);
        const bool gone = p.waitForFinished(GoneWithinMs);
        if (!gone) {
            p.kill();
            p.waitForFinished();
        }
        QVERIFY2(gone, qPrintable(QStringLiteral("still running %1 ms after the signal").arg(clock.elapsed())));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);

        // The embedded engine lets one process open the file at a time: it
        // opens here only when the program has let it go.
        TModuleDataBase db(nullptr);
        QVERIFY(db.ConnectLocal(zorPaths::LocalDatabaseFile()));
        {
            TFbTransaction tr(db.Connection());
            TFbQuery q(tr, QStringLiteral("SELECT COUNT(*) AS N FROM UZYTKOWNICY WHERE LOGIN = 'Admin'"));
            q.Open();
            QVERIFY(q.Next());
            QCOMPARE(q.FieldByName("N").AsInt(), 1);
        }
        db.CloseConnection();
    }
};

QTEST_GUILESS_MAIN(TestSignalEnd)
#include "tst_signalEnd.moc"
