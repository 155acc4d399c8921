// The backup a local database gets when the program closes: made only when
// the newest good backup is older than the settings' age, with the whole
// program started against a demo database; and the backup commands are an
// administrator's.

#include "frmMainZOR.h"
#include "frmAppMessages.h"
#include "frmUserLogin.h"
#include "modBackup.h"
#include "testDatabase.h"
#include "zorBackupSettings.h"
#include "zorClock.h"
#include "zorDbTool.h"
#include "zorPaths.h"
#include "zorTestEnv.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Given both to FirstStart and to the login, so the admin login succeeds.
const QString AdminPassword = QStringLiteral("Demo#Admin1");

bool LogInAsAdmin(TFormUserLogin &login)
{
    login.EditLogin()->setText(QStringLiteral("Admin"));
    login.EditPassword()->setText(AdminPassword);
    login.ButtonOk()->click();
    return login.result() == QDialog::Accepted;
}

// The glob must match the whole name, so files ending in .fbk.gz.bad are not counted as good
// backups.
QStringList GoodBackups()
{
    return QDir(zorBackupSettings::DefaultFolder()).entryList({QStringLiteral("*.fbk.gz")}, QDir::Files, QDir::Name);
}

} // namespace

class TestMainBackup : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        zorTestEnv::UseTemporaryHome();
        zorMessageSeam::SetAutoAnswer(true);
        TDbToolOptions o;
        o.ScriptFolder = TTestDatabase::SchemaFolder();
        o.DemoCustomers = 5;
        o.AdminPassword = AdminPassword;
        QCOMPARE(zorDbTool::FirstStart(o), 0);
        TFormMainZor::SplashCloseMs = 10;
        // Installed once for the whole test case and cleared in cleanupTestCase.
        TFormMainZor::LoginAnswer = LogInAsAdmin;
    }
    void cleanupTestCase() { TFormMainZor::LoginAnswer = nullptr; }

    void closingBacksUpOnlyWhenDue_data()
    {
        // Against the fixed clock, the stamps are an hour and two days old. In the last row the
        // newer backup is bad, so the newest good one is two days old and a backup is due.
        QTest::addColumn<QStringList>("existing"); // backups there before; "!" marks a bad one
        QTest::addColumn<bool>("due");
        QTest::newRow("no backup yet") << QStringList() << true;
        QTest::newRow("one from an hour ago") << QStringList{"20261214-090000"} << false;
        QTest::newRow("one from two days ago") << QStringList{"20261212-100000"} << true;
        QTest::newRow("the recent one is bad") << QStringList{"20261212-100000", "!20261214-090000"} << true;
    }
    void closingBacksUpOnlyWhenDue()
    {
        QFETCH(QStringList, existing);
        QFETCH(bool, due);
        const QDateTime now(QDate(2026, 12, 14), QTime(10, 0));
        // The clock stays fixed for this row; a new backup's name takes its stamp from it, as the
        // expected file name below shows.
        zorClock::TFixedScope fixed(now);
        QDir folder(zorBackupSettings::DefaultFolder());
        // Each row starts from an empty folder.
        folder.removeRecursively();
        QVERIFY(zorBackupSettings::EnsureDefaultFolder());
        // Masking with 0x0077 keeps the group and other bits; none may be set, so only the owner
        // can reach the folder.
        QCOMPARE(QFile::permissions(folder.path()) & 0x0077, QFileDevice::Permissions());
        // Empty files named like backups; a "!" prefix gives the .bad suffix.
        for (const QString &e : existing)
            QFile(folder.filePath(e.startsWith(u'!') ? QStringLiteral("zor-%1.fbk.gz.bad").arg(e.mid(1))
                                                     : QStringLiteral("zor-%1.fbk.gz").arg(e)))
                .open(QIODevice::WriteOnly);
        const QStringList before = GoodBackups();
        {
            // Closed within the block, so the checks below run after the window is gone.
            TFormMainZor main;
            QCOMPARE(main.CreateMain(), TFormMainZor::StartOk);
            for (const char *name : {"AkcBackupNow", "AkcRestore", "AkcHealthCheck"})
                QVERIFY(main.Action(QLatin1String(name))->isVisible());
            zorMessageSeam::AnswerNext(TMessageResult::Yes); // "close the program?"
            QVERIFY(main.close());
        }
        const QStringList after = GoodBackups();
        if (!due) {
            QCOMPARE(after, before);
            return;
        }
        // Exactly one new good backup, stamped with the fixed time, and larger than 1000 bytes so
        // an empty file does not pass.
        QCOMPARE(after.size(), before.size() + 1);
        QVERIFY(after.contains(QStringLiteral("zor-20261214-100000.fbk.gz")));
        QVERIFY(QFileInfo(folder.filePath(QStringLiteral("zor-20261214-100000.fbk.gz"))).size() > 1000);
    }
};

QTEST_MAIN(TestMainBackup)
#include "tst_mainBackup.moc"
