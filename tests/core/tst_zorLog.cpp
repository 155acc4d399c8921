// The program's log: where it is, who may read it, one line per entry,
// rotation, and failed database operations reaching it.

#include "fbError.h"
#include "fbRun.h"
#include "zorClock.h"
#include "zorLog.h"
#include "zorOutcome.h"
#include "zorPaths.h"
#include "zorTestEnv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

// Each test writes into a temporary home set up once in initTestCase, so FilePath and DataFolder
// resolve to a scratch folder and not the user's own data.
class TestLog : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { zorTestEnv::UseTemporaryHome(); }
    void init()
    {
        // Clears the current log and the rotated copies .1 to .4 before each test; the rotation
        // test checks that the copy after the kept ones is absent, so that copy must be among
        // those removed here.
        for (const QString &f : {zorLog::FilePath(), zorLog::FilePath() + ".1", zorLog::FilePath() + ".2",
                                 zorLog::FilePath() + ".3", zorLog::FilePath() + ".4"})
            QFile::remove(f);
    }

    void oneLinePerEntryOnlyTheUserMayRead()
    {
        // With the clock fixed, the prefix of the entry is predictable: the time to the second,
        // then the source name, a colon and the text.
        zorClock::TFixedScope fixed(QDateTime(QDate(2026, 5, 4), QTime(8, 15, 0)));
        // The text breaks lines with both LF and CRLF; the expected output shows each break
        // written as " | ", so one entry stays on one line.
        QVERIFY(zorLog::Write(QStringLiteral("login"), QStringLiteral("first line\nsecond line\r\nthird")));
        QCOMPARE(QFileInfo(zorLog::FilePath()).absolutePath(), zorPaths::DataFolder());
        const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                                | QFileDevice::ReadOther | QFileDevice::WriteOther
                                                | QFileDevice::ExeOther;
        // Masks the file's permissions with every group and other bit; an empty result means only
        // the owner has any access.
        QCOMPARE(QFile::permissions(zorLog::FilePath()) & others, QFileDevice::Permissions());
        const QByteArray text = zorTestEnv::ReadFile(zorLog::FilePath());
        QCOMPARE(text, QByteArray("2026-05-04T08:15:00 login: first line | second line | third\n"));
    }

    void rotatesKeepingThreeOlderFiles()
    {
        // A thousand-character line; writing 5 × MaxBytes / 1000 of them sends about five times
        // the size limit through the log, enough to rotate past all the kept files.
        const QString line(1000, u'x');
        for (int i = 0; i < 5 * zorLog::MaxBytes / 1000; ++i)
            QVERIFY(zorLog::Write(QStringLiteral("t"), line));
        for (int i = 1; i <= zorLog::KeptFiles; ++i)
            QVERIFY(QFile::exists(zorLog::FilePath() + u'.' + QString::number(i)));
        // The copy numbered one past KeptFiles must not exist, so the oldest copy is dropped
        // rather than renumbered.
        QVERIFY(!QFile::exists(zorLog::FilePath() + u'.' + QString::number(zorLog::KeptFiles + 1)));
        // The 2000-byte slack lets the current file go past MaxBytes by up to about two of these
        // lines.
        QVERIFY(QFileInfo(zorLog::FilePath()).size() < zorLog::MaxBytes + 2000);
    }

    void failedDatabaseOperationsAreLogged()
    {
        // Routes database failures into the log; the test ends by setting the sink to nullptr, so
        // later tests do not write through it.
        zorLog::LogDatabaseFailures();
        // A failure of the layer itself (no database needed): the statement
        // is never prepared, the message is the layer's.
        TFbConnection connection;
        TFbTransaction tr(connection);
        // The body throws at once. The outcome must be ServerError with the error's message, and
        // the sink must write that message to the log after "database: ".
        const TOutcome o = FbRunOutcome(
            tr, [&]() -> TOutcome { throw TFbError(QStringLiteral("exception 1 - E_TEST - Nazwa zajęta")); });
        QCOMPARE(o.Status, TOutcomeStatus::ServerError);
        QCOMPARE(o.ErrorText, QStringLiteral("exception 1 - E_TEST - Nazwa zajęta"));
        const QString text = QString::fromUtf8(zorTestEnv::ReadFile(zorLog::FilePath()));
        QVERIFY2(text.contains(QStringLiteral("database: exception 1 - E_TEST - Nazwa zajęta")), qPrintable(text));
        FbSetFailureSink(nullptr);
    }

    void outcomesOfProcedureResults_data()
    {
        QTest::addColumn<qint32>("result");
        QTest::addColumn<TOutcomeStatus>("save");
        QTest::addColumn<TOutcomeStatus>("removal");
        // A positive result is an id and is Ok for both. On save, -1 means DuplicateName, while 0
        // and other negatives mean Refused. Any non-positive result means NotFound on removal.
        QTest::newRow("id") << 17 << TOutcomeStatus::Ok << TOutcomeStatus::Ok;
        QTest::newRow("duplicate") << -1 << TOutcomeStatus::DuplicateName << TOutcomeStatus::NotFound;
        QTest::newRow("refused") << 0 << TOutcomeStatus::Refused << TOutcomeStatus::NotFound;
        QTest::newRow("other negative") << -7 << TOutcomeStatus::Refused << TOutcomeStatus::NotFound;
    }
    void outcomesOfProcedureResults()
    {
        QFETCH(qint32, result);
        QFETCH(TOutcomeStatus, save);
        QFETCH(TOutcomeStatus, removal);
        const TOutcome saved = TOutcome::FromSaveResult(result);
        QCOMPARE(saved.Status, save);
        // Id carries the result only on success: 17 gives Id 17, while -1 gives Id 0.
        QCOMPARE(saved.Id, save == TOutcomeStatus::Ok ? result : 0);
        QCOMPARE(bool(saved), save == TOutcomeStatus::Ok);
        QCOMPARE(TOutcome::FromDeleteResult(result, 5).Status, removal);
    }
};

QTEST_GUILESS_MAIN(TestLog)
#include "tst_zorLog.moc"
