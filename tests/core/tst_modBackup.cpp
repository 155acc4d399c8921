// Backups through the engine's service manager: a backup restores to the
// same rows (stored files included), damaged backups are refused before
// anything is touched, a full disk or a stop leaves nothing behind, the
// folder keeps its newest backups and always the newest good one, and the
// automatic backup is due only after its age.

#include "fbError.h"
#include "fbQuery.h"
#include "fbTransaction.h"
#include "modBackup.h"
#include "testDatabase.h"
#include "zorBackupSettings.h"
#include "zorClock.h"
#include "zorIniManager.h"
#include "zorSchema.h"

#include <QDir>
#include <QCryptographicHash>
#include <QProcess>
#include <QScopeGuard>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/mount.h>
#include <unistd.h>

// Registering TBackupStatus lets it be a data column and a QFETCH value.
Q_DECLARE_METATYPE(TBackupStatus)

namespace {

using TTableRows = QMap<QString, QStringList>;

// Every row of every table, as text (blobs as their hash), sorted.
TTableRows AllRows(TFbConnection &c)
{
    TTableRows rows;
    // One transaction reads every table, so all rows come from the same moment.
    TFbTransaction tr(c, QStringLiteral("rows"), true);
    // The tables are those CountRows reports, the same list the backup's verification counts, so
    // every table it checks is compared here.
    for (const TTableCount &t : TBackupManager::CountRows(c)) {
        TFbQuery q(tr, QStringLiteral("SELECT * FROM \"%1\"").arg(t.Table));
        q.Open();
        QStringList list;
        while (q.Next()) {
            QStringList fields;
            for (int i = 0; i < q.FieldCount(); ++i) {
                const TFbField f = q.Field(i);
                // Each field becomes the SHA-1 hex of its bytes, so blobs and plain values compare
                // as short text; null gets its own marker so it differs from an empty value.
                fields << (f.IsNull() ? QStringLiteral("<null>")
                                      : QString::fromLatin1(
                                          QCryptographicHash::hash(f.AsBytes(), QCryptographicHash::Sha1).toHex()));
            }
            list << fields.join(u'|');
        }
        // Sorting makes the comparison independent of the order a plain SELECT returns rows in.
        list.sort();
        rows.insert(t.Table, list);
    }
    return rows;
}

void Execute(TFbConnection &c, const QString &sql)
{
    // Each statement runs in its own committed transaction, so connections opened later see its
    // effect.
    TFbTransaction tr(c, QStringLiteral("fixture"));
    TFbQuery q(tr, sql);
    q.Execute();
    tr.Commit();
}

// Stored files of random (incompressible) bytes on the fixture's scale.
void AddStoredFiles(TFbConnection &c, int count, int size)
{
    TFbTransaction tr(c, QStringLiteral("files"));
    TFbQuery q(tr, QStringLiteral("INSERT INTO PLIKI (ID, ID_WAGA, NAZWA, PLIK, ROZMIAR) "
                                  "VALUES (:ID, 11, :NAZWA, :PLIK, :ROZMIAR)"));
    // One prepared statement is reused for each file, and all inserts commit together at the end.
    for (int i = 0; i < count; ++i) {
        QByteArray bytes(size, Qt::Uninitialized);
        // fillRange writes size / 4 random 32-bit words; the caller's 256 KiB gives 65536 words,
        // which fills the buffer exactly. size should be a multiple of 4.
        QRandomGenerator::global()->fillRange(reinterpret_cast<quint32 *>(bytes.data()), size / 4);
        q.ParamByName("ID").SetInt(1000 + i);
        q.ParamByName("NAZWA").SetString(QStringLiteral("plik-%1.bin").arg(i));
        q.ParamByName("PLIK").SetBytes(bytes);
        q.ParamByName("ROZMIAR").SetInt(size);
        q.Execute();
    }
    tr.Commit();
}

// Any engine error on attach counts as no database, so a target the engine cannot reach also reads
// as absent.
bool DatabaseExists(const TFbConnectParams &params)
{
    try {
        TFbConnection c;
        c.Attach(params);
        return true;
    } catch (const TFbError &) {
        return false;
    }
}

QStringList FilesIn(const QString &folder)
{
    // Hidden files are listed too, so a hidden partial file would show up; sorting by name makes
    // the lists comparable with QCOMPARE.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace

class TestBackup : public QObject {
    Q_OBJECT

private:
    // One database per mode with the schema, the scale fixture and 1 MB of
    // stored files.
    TTestDatabase &Db(TFbTestMode mode)
    {
        // FFilled remembers which modes got the fixture, so the scale data and files are added
        // once per run however many tests call Db.
        TTestDatabase &db = TTestDatabase::SharedWithSchema(mode);
        if (!FFilled.contains(mode)) {
            db.RunScript(QStringLiteral(TREMOLA_SCALE_FIXTURE));
            auto c = db.Connect();
            // Four files of 256 KiB give the 1 MiB of incompressible data that the size checks and
            // the full disk test rely on.
            AddStoredFiles(*c, 4, 256 * 1024);
            zorSchema::WriteVersion(*c);
            FFilled.insert(mode);
        }
        return db;
    }
    QSet<TFbTestMode> FFilled;

private slots:
    // The shared databases are dropped once, after the last test.
    void cleanupTestCase() { TTestDatabase::DropShared(); }

    void backupThenRestoreGivesEveryRowBack_data() { TTestDatabase::AddModeRows(); }
    void backupThenRestoreGivesEveryRowBack()
    {
        QFETCH(TFbTestMode, mode);
        TREMOLA_REQUIRE_DB_MODE(mode);
        try {
            TTestDatabase &db = Db(mode);
            QTemporaryDir folder;
            TBackupManager manager(db.Params());
            QList<int> percents;
            // Every progress report is recorded; returning true lets the backup go on, while
            // stopRemovesThePartialWork returns false to stop it.
            manager.SetProgress([&](int percent, const QString &) {
                percents << percent;
                return true;
            });
            TTableRows before;
            {
                auto c = db.Connect();
                before = AllRows(*c);
            }
            QVERIFY(before.value(QStringLiteral("PLIKI")).size() == 4);

            // The second argument is how many backups the folder keeps; with an empty folder it
            // removes nothing.
            const TBackupOutcome backup = manager.Backup(folder.path(), 14);
            QVERIFY2(backup.Ok(), qPrintable(backup.ErrorText));
            // Exactly one file is left, the finished backup, with no scratch or partial file
            // beside it.
            QCOMPARE(FilesIn(folder.path()), QStringList{QFileInfo(backup.File).fileName()});
            QVERIFY(backup.File.endsWith(QLatin1String(".fbk.gz")));
            // Every record is in it: the owner's only.
            QVERIFY(!(QFile::permissions(backup.File) & (QFileDevice::ReadGroup | QFileDevice::ReadOther)));
            QVERIFY(backup.Bytes > 1024 * 1024); // the random files do not compress
            QVERIFY(!percents.isEmpty());
            // Percents never go down and end at 100.
            QVERIFY(std::is_sorted(percents.begin(), percents.end()));
            QCOMPARE(percents.last(), 100);

            // The customer goes after the backup; the restore brings it back.
            {
                auto c = db.Connect();
                Execute(*c, QStringLiteral("EXECUTE PROCEDURE KL_PROD_USUN(12)"));
                QVERIFY(AllRows(*c) != before);
            }
            // SiblingDatabase names a database beside the live one with the given suffix, so the
            // restore never writes over the live file.
            const QString restored = manager.SiblingDatabase(QStringLiteral("-restored.fdb"));
            const TBackupOutcome restore = manager.RestoreToNew(backup.File, restored);
            QVERIFY2(restore.Ok(), qPrintable(restore.ErrorText));
            TFbConnectParams restoredParams = db.Params();
            restoredParams.database = restored;
            {
                TFbConnection c;
                c.Attach(restoredParams);
                QCOMPARE(AllRows(c), before);
                // A server database is dropped through its connection; swapping files only applies
                // to a local database.
                if (mode == TFbTestMode::Remote) {
                    c.DropDatabase();
                    return;
                }
            }
            // A local file takes the live file's place; the old one stays.
            const TBackupOutcome swap = TBackupManager::SwapInRestored(db.Params().database, restored);
            QVERIFY2(swap.Ok(), qPrintable(swap.ErrorText));
            // The live file is kept under the .before-restore name and the restored file is moved
            // into its place, so nothing stays at the restored path.
            QVERIFY(QFile::exists(db.Params().database + QLatin1String(".before-restore")));
            QVERIFY(!QFile::exists(restored));
            auto c = db.Connect();
            QCOMPARE(AllRows(*c), before);
        }
        TREMOLA_DB_CATCH
    }

    void damagedBackupIsRefused_data()
    {
        QTest::addColumn<TFbTestMode>("mode");
        QTest::addColumn<QString>("damage");
        // Every mode gets all five damages, e.g. a row named for the mode followed by "cut by one
        // byte".
        for (TFbTestMode mode : TTestDatabase::Modes())
            for (const char *damage : {"cut in half", "cut by one byte", "not gzip", "gzip of other data", "empty"})
                QTest::addRow("%s, %s", qPrintable(TTestDatabase::ModeName(mode)), damage)
                    << mode << QString::fromLatin1(damage);
    }
    void damagedBackupIsRefused()
    {
        QFETCH(TFbTestMode, mode);
        QFETCH(QString, damage);
        TREMOLA_REQUIRE_DB_MODE(mode);
        try {
            TTestDatabase &db = Db(mode);
            TBackupManager manager(db.Params());
            // One good backup per mode is made once into FFolder and shared by all rows; it is
            // made again if missing. Keep 99 stops pruning from removing it.
            const QString good = FBackups[mode];
            if (good.isEmpty() || !QFile::exists(good)) {
                FBackups[mode] = manager.Backup(FFolder.path(), 99).File;
                QVERIFY(QFile::exists(FBackups[mode]));
            }
            QFile source(FBackups[mode]);
            QVERIFY(source.open(QIODevice::ReadOnly));
            const QByteArray whole = source.readAll();
            QByteArray bytes;
            // For "empty", no branch matches, so an empty file is written.
            if (damage == QLatin1String("cut in half"))
                bytes = whole.left(whole.size() / 2);
            else if (damage == QLatin1String("cut by one byte"))
                bytes = whole.chopped(1);
            else if (damage == QLatin1String("not gzip"))
                bytes = QByteArray("this is no backup\n").repeated(100);
            else if (damage == QLatin1String("gzip of other data")) {
                // A whole gzip stream whose contents are no backup.
                QTemporaryDir dir;
                const QString plain = dir.filePath(QStringLiteral("x"));
                QFile f(plain);
                QVERIFY(f.open(QIODevice::WriteOnly));
                f.write(QByteArray(200000, 'x'));
                f.close();
                // gzip replaces the plain file with plain.gz and must exit with 0.
                QVERIFY(QProcess::execute(QStringLiteral("gzip"), {plain}) == 0);
                QFile gz(plain + QLatin1String(".gz"));
                QVERIFY(gz.open(QIODevice::ReadOnly));
                bytes = gz.readAll();
            }
            // The damaged copy is written to its own folder, so the shared good backup is never
            // changed.
            QTemporaryDir dir;
            const QString damaged = dir.filePath(QStringLiteral("damaged.fbk.gz"));
            QFile out(damaged);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(bytes);
            out.close();

            TTableRows before;
            {
                auto c = db.Connect();
                before = AllRows(*c);
            }
            const QString target = manager.SiblingDatabase(QStringLiteral("-damaged.fdb"));
            const TBackupOutcome o = manager.RestoreToNew(damaged, target);
            // The restore refuses with FileDamaged before any target database exists; for a local
            // target not even a file is left.
            QCOMPARE(o.Status, TBackupStatus::FileDamaged);
            TFbConnectParams targetParams = db.Params();
            targetParams.database = target;
            QVERIFY(!DatabaseExists(targetParams));
            if (mode == TFbTestMode::Local)
                QVERIFY(!QFile::exists(target));
            auto c = db.Connect();
            // The live database still has the same rows as before.
            QCOMPARE(AllRows(*c), before);
        }
        TREMOLA_DB_CATCH
    }

    // The check before a restore passes the gzip stream through, so the
    // cases above never reach the engine; this one does: a whole stream
    // whose backup inside is cut short.
    void backupCutInsideAWholeStreamIsRefused()
    {
        TREMOLA_REQUIRE_DB_MODE(TFbTestMode::Local);
        try {
            TTestDatabase &db = Db(TFbTestMode::Local);
            TBackupManager manager(db.Params());
            QTemporaryDir folder;
            const TBackupOutcome b = manager.Backup(folder.path(), 14);
            QVERIFY2(b.Ok(), qPrintable(b.ErrorText));
            const QString plain = folder.filePath(QStringLiteral("plain.fbk"));
            // Decompress, keep the first 300000 bytes and compress again: the result is a valid
            // gzip stream whose backup is cut short.
            QVERIFY(QProcess::execute(
                        QStringLiteral("sh"),
                        {QStringLiteral("-c"),
                         QStringLiteral("gzip -dc '%1' | head -c 300000 | gzip > '%2.gz'").arg(b.File, plain)})
                    == 0);
            const QString target = manager.SiblingDatabase(QStringLiteral("-cut.fdb"));
            const TBackupOutcome o = manager.RestoreToNew(plain + QLatin1String(".gz"), target);
            QCOMPARE(o.Status, TBackupStatus::FileDamaged);
            // The engine's failure is still reported as FileDamaged, and the partly made target
            // file is removed.
            QVERIFY(!QFile::exists(target));
        }
        TREMOLA_DB_CATCH
    }

    void folderProblemsWriteNothing_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<TBackupStatus>("status");
        // Two missing levels, and the test checks that not even the first one is created.
        QTest::newRow("missing") << QStringLiteral("missing/deeper") << TBackupStatus::FolderMissing;
        // The name of the plain file made at the start of the test, so the backup folder is a
        // file.
        QTest::newRow("a file") << QStringLiteral("file") << TBackupStatus::FolderNotWritable;
    }
    void folderProblemsWriteNothing()
    {
        QFETCH(QString, folder);
        QFETCH(TBackupStatus, status);
        TREMOLA_REQUIRE_DB_MODE(TFbTestMode::Local);
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("file")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        TBackupManager manager(Db(TFbTestMode::Local).Params());
        QCOMPARE(manager.Backup(dir.filePath(folder), 14).Status, status);
        // Only the placeholder file remains: no backup, partial file or folder was written.
        QCOMPARE(FilesIn(dir.path()), QStringList{QStringLiteral("file")});
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("missing"))));
    }

    // A folder on a 512 KiB file system: the backup of 1 MB of random files
    // does not fit.
    void fullDiskRemovesThePartialFile_data() { TTestDatabase::AddModeRows(); }
    void fullDiskRemovesThePartialFile()
    {
        QFETCH(TFbTestMode, mode);
        TREMOLA_REQUIRE_DB_MODE(mode);
        QTemporaryDir dir;
        const QByteArray mountPoint = QFile::encodeName(dir.path());
        // Mounting needs root; without it the test is skipped instead of failing.
        if (mount("tmpfs", mountPoint.constData(), "tmpfs", 0, "size=512k,mode=0700") != 0)
            QSKIP("a small file system cannot be mounted here (needs root)");
        // The guard unmounts even when a check returns early; it is destroyed before dir, so the
        // folder is removed only after the unmount.
        auto unmount = qScopeGuard([&] { umount(mountPoint.constData()); });
        try {
            TTestDatabase &db = Db(mode);
            TTableRows before;
            {
                auto c = db.Connect();
                before = AllRows(*c);
            }
            TBackupManager manager(db.Params());
            const TBackupOutcome o = manager.Backup(dir.path(), 14);
            // Running out of space is reported as WriteFailed with the error text, nothing is left
            // in the folder, and the live rows are unchanged.
            QCOMPARE(o.Status, TBackupStatus::WriteFailed);
            QVERIFY(!o.ErrorText.isEmpty());
            QCOMPARE(FilesIn(dir.path()), QStringList());
            auto c = db.Connect();
            QCOMPARE(AllRows(*c), before);
        }
        TREMOLA_DB_CATCH
    }

    void stopRemovesThePartialWork_data()
    {
        QTest::addColumn<TFbTestMode>("mode");
        QTest::addColumn<int>("stopAt"); // the percent at which the user stops
        for (TFbTestMode mode : TTestDatabase::Modes()) {
            // stopAt 0 makes the first report return false, so the stop comes while backing up;
            // the row names tie 60 to the verification phase.
            QTest::addRow("%s, while backing up", qPrintable(TTestDatabase::ModeName(mode))) << mode << 0;
            QTest::addRow("%s, while verifying", qPrintable(TTestDatabase::ModeName(mode))) << mode << 60;
        }
    }
    void stopRemovesThePartialWork()
    {
        QFETCH(TFbTestMode, mode);
        QFETCH(int, stopAt);
        TREMOLA_REQUIRE_DB_MODE(mode);
        try {
            TTestDatabase &db = Db(mode);
            QTemporaryDir folder;
            TBackupManager manager(db.Params());
            // The callback returns false the first time a report reaches stopAt.
            manager.SetProgress([&](int percent, const QString &) { return percent < stopAt; });
            const TBackupOutcome o = manager.Backup(folder.path(), 14);
            QCOMPARE(o.Status, TBackupStatus::Cancelled);
            QCOMPARE(FilesIn(folder.path()), QStringList());
            // No scratch database stays beside the live one (the test server's
            // folder is on this machine).
            const QStringList left = QDir(QFileInfo(db.Params().database).path())
                                         .entryList({manager.BackupPrefix() + QLatin1String(".verify*")}, QDir::Files);
            QCOMPARE(left, QStringList());
            // Nor in the temporary folder, where a server database's backup
            // is restored for its verification.
            const QStringList scratch =
                QDir(QDir::tempPath()).entryList({QStringLiteral("tremola-%1-*.verify*").arg(::getpid())}, QDir::Files);
            QCOMPARE(scratch, QStringList());
        }
        TREMOLA_DB_CATCH
    }

    void wrongPasswordIsToldApart()
    {
        TREMOLA_REQUIRE_DB_MODE(TFbTestMode::Remote);
        TFbConnectParams params = Db(TFbTestMode::Remote).Params();
        params.password = QStringLiteral("not-the-password");
        QTemporaryDir folder;
        TBackupManager manager(params);
        // A refused password is told apart from other failures both by Backup and by Health, and
        // no file is written.
        QCOMPARE(manager.Backup(folder.path(), 14).Status, TBackupStatus::WrongPassword);
        QCOMPARE(manager.Health(folder.path()).Outcome.Status, TBackupStatus::WrongPassword);
        QCOMPARE(FilesIn(folder.path()), QStringList());
    }

    void verifyComparesRowCounts_data()
    {
        // The shifts move the PLIKI count taken before and after the backup. The backup must lie
        // between the two, in either order. With PLIKI's 4 rows: "rows removed" gives 5 and 2, and
        // 4 passes; "a row missing" gives 5 and 5, and 4 fails.
        QTest::addColumn<qint64>("lowShift");
        QTest::addColumn<qint64>("highShift");
        QTest::addColumn<bool>("ok");
        QTest::newRow("same counts") << qint64(0) << qint64(0) << true;
        QTest::newRow("rows added during the backup") << qint64(-1) << qint64(2) << true;
        QTest::newRow("rows removed during the backup") << qint64(1) << qint64(-2) << true;
        QTest::newRow("a row missing") << qint64(1) << qint64(1) << false;
        QTest::newRow("a row too many") << qint64(-1) << qint64(-1) << false;
    }
    void verifyComparesRowCounts()
    {
        QFETCH(qint64, lowShift);
        QFETCH(qint64, highShift);
        QFETCH(bool, ok);
        TREMOLA_REQUIRE_DB_MODE(TFbTestMode::Local);
        try {
            TTestDatabase &db = Db(TFbTestMode::Local);
            TBackupManager manager(db.Params());
            if (FBackups[TFbTestMode::Local].isEmpty() || !QFile::exists(FBackups[TFbTestMode::Local]))
                FBackups[TFbTestMode::Local] = manager.Backup(FFolder.path(), 99).File;
            QList<TTableCount> counts;
            {
                auto c = db.Connect();
                counts = TBackupManager::CountRows(*c);
            }
            QList<TTableCount> low = counts, high = counts;
            for (qsizetype i = 0; i < counts.size(); ++i)
                if (counts[i].Table == QLatin1String("PLIKI")) {
                    low[i].Rows += lowShift;
                    high[i].Rows += highShift;
                }
            const TBackupOutcome o = manager.Verify(FBackups[TFbTestMode::Local], low, high);
            QCOMPARE(o.Ok(), ok);
            if (!ok) {
                QCOMPARE(o.Status, TBackupStatus::VerifyFailed);
                // A failed verification names the table whose count is off.
                QVERIFY(o.ErrorText.contains(QLatin1String("PLIKI")));
            }
        }
        TREMOLA_DB_CATCH
    }

    void healthReport_data() { TTestDatabase::AddModeRows(); }
    void healthReport()
    {
        QFETCH(TFbTestMode, mode);
        TREMOLA_REQUIRE_DB_MODE(mode);
        TTestDatabase &db = Db(mode);
        QTemporaryDir folder;
        TBackupManager manager(db.Params());
        // With no backup yet the report is still checked, with no errors, a size above the 1 MiB
        // of stored files, and no last good backup.
        const THealthReport none = manager.Health(folder.path());
        QVERIFY2(none.Checked, qPrintable(none.Outcome.ErrorText));
        QCOMPARE(none.Errors, 0);
        QVERIFY(none.SizeBytes > 1024 * 1024);
        QVERIFY(none.TransactionGap >= 0);
        QVERIFY(!none.LastGoodBackup.isValid());

        const QDateTime at(QDate(2026, 3, 4), QTime(5, 6, 7));
        // The fixed clock stamps the backup with at, so Health reads the same time back as the
        // last good backup.
        zorClock::TFixedScope fixed(at);
        QVERIFY(manager.Backup(folder.path(), 14).Ok());
        QCOMPARE(manager.Health(folder.path()).LastGoodBackup, at);
    }

    // Retention and the automatic backup's age work on file names only.
    void retentionKeepsTheNewestGoodOne_data()
    {
        QTest::addColumn<QStringList>("files"); // stamps; "!" marks a bad one
        QTest::addColumn<int>("keep");
        QTest::addColumn<QStringList>("left");
        const QStringList five{"20260101-100000", "20260102-100000", "20260103-100000", "20260104-100000",
                               "20260105-100000"};
        // Five good backups with keep 3: the two oldest go.
        QTest::newRow("keeps the newest") << five << 3 << five.mid(2);
        QTest::newRow("fewer than kept") << five << 14 << five;
        // Bad backups count toward keep: the two newest are both bad, so the newest good one also
        // stays, and only the oldest is removed.
        QTest::newRow("newer ones bad: the newest good one stays")
            << QStringList{"20260101-100000", "20260102-100000", "!20260103-100000", "!20260104-100000"} << 2
            << QStringList{"20260102-100000", "!20260103-100000", "!20260104-100000"};
        // Keep 1 would leave only the bad newest one, so the good one also stays.
        QTest::newRow("keep one, only bad ones newer") << QStringList{"20260101-100000", "!20260102-100000"} << 1
                                                       << QStringList{"20260101-100000", "!20260102-100000"};
        // A second backup in the same second gets -2, then -3, and these sort as newer, so with
        // keep 2 the unnumbered one goes.
        QTest::newRow("same second: numbered ones are newer")
            << QStringList{"20260101-100000", "20260101-100000-2", "20260101-100000-3"} << 2
            << QStringList{"20260101-100000-2", "20260101-100000-3"};
    }
    void retentionKeepsTheNewestGoodOne()
    {
        QFETCH(QStringList, files);
        QFETCH(int, keep);
        QFETCH(QStringList, left);
        QTemporaryDir folder;
        // "!" before a stamp makes the name end in .bad, a backup that failed its check.
        auto nameOf = [](const QString &entry) {
            return entry.startsWith(u'!') ? QStringLiteral("zor-%1.fbk.gz.bad").arg(entry.mid(1))
                                          : QStringLiteral("zor-%1.fbk.gz").arg(entry);
        };
        for (const QString &f : files)
            QFile(folder.filePath(nameOf(f))).open(QIODevice::WriteOnly);
        // Files of another database and other files are never touched.
        const QStringList others{"other-20200101-100000.fbk.gz", "notes.txt", "zor-20200101-100000.fbk.gz.part"};
        for (const QString &f : others)
            QFile(folder.filePath(f)).open(QIODevice::WriteOnly);

        TFbConnectParams params;
        // Only the database path is set; Prune needs no connection, and the base name zor matches
        // the zor- files, unlike the other- file.
        params.database = QStringLiteral("/data/zor.fdb");
        TBackupManager manager(params);
        manager.Prune(folder.path(), keep);
        QStringList expected = others;
        for (const QString &f : left)
            expected << nameOf(f);
        expected.sort();
        QCOMPARE(FilesIn(folder.path()), expected);
    }

    void automaticBackupIsDueByAge_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<int>("ageDays");
        QTest::addColumn<bool>("due");
        const QStringList yesterdayNoon{"20260309-120000"};
        QTest::newRow("no backup") << QStringList() << 1 << true;
        // The clock is fixed at noon, so a stamp from 13:00 the day before is 23 hours old and not
        // yet due with one day.
        QTest::newRow("23 hours old") << QStringList{"20260309-130000"} << 1 << false;
        // Exactly 24 hours is already due.
        QTest::newRow("exactly a day old") << yesterdayNoon << 1 << true;
        QTest::newRow("a day old, seven days allowed") << yesterdayNoon << 7 << false;
        // The newest backup is bad and ignored; the good one is nine days old, past the seven
        // allowed.
        QTest::newRow("only the newest is bad") << QStringList{"20260301-120000", "!20260310-110000"} << 7 << true;
        // A stamp after now does not make a backup due.
        QTest::newRow("a backup from the future") << QStringList{"20260311-120000"} << 1 << false;
    }
    void automaticBackupIsDueByAge()
    {
        QFETCH(QStringList, files);
        QFETCH(int, ageDays);
        QFETCH(bool, due);
        QTemporaryDir folder;
        for (const QString &f : files)
            QFile(folder.filePath(f.startsWith(u'!') ? QStringLiteral("zor-%1.fbk.gz.bad").arg(f.mid(1))
                                                     : QStringLiteral("zor-%1.fbk.gz").arg(f)))
                .open(QIODevice::WriteOnly);
        TFbConnectParams params;
        params.database = QStringLiteral("/data/zor.fdb");
        TBackupManager manager(params);
        const QDateTime now(QDate(2026, 3, 10), QTime(12, 0));
        QCOMPARE(manager.IsAutomaticBackupDue(folder.path(), ageDays, now), due);
    }

    // The BACKUP section: defaults for a missing section and for values
    // out of range; what is saved reads back.
    void settingsReadWithDefaults_data()
    {
        QTest::addColumn<QByteArray>("section"); // null: no BACKUP section
        QTest::addColumn<QString>("folder");
        QTest::addColumn<int>("keep");
        QTest::addColumn<int>("age");
        // With no section, folder is empty, keep is 14 and the automatic age is 1 day.
        QTest::newRow("no section") << QByteArray() << QString() << 14 << 1;
        QTest::newRow("own values") << QByteArray("<FOLDER>/srv/kopie</FOLDER><KEEP_COUNT>30</KEEP_COUNT>"
                                                  "<AUTO_AGE_DAYS>7</AUTO_AGE_DAYS>")
                                    << QStringLiteral("/srv/kopie") << 30 << 7;
        // Keep 0 and age -3 are out of range and fall back to 14 and 1.
        QTest::newRow("out of range") << QByteArray("<KEEP_COUNT>0</KEEP_COUNT><AUTO_AGE_DAYS>-3</AUTO_AGE_DAYS>")
                                      << QString() << 14 << 1;
        QTest::newRow("not numbers") << QByteArray("<KEEP_COUNT>many</KEEP_COUNT><AUTO_AGE_DAYS></AUTO_AGE_DAYS>")
                                     << QString() << 14 << 1;
    }
    void settingsReadWithDefaults()
    {
        QFETCH(QByteArray, section);
        QFETCH(QString, folder);
        QFETCH(int, keep);
        QFETCH(int, age);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("config_main.inizor"));
        QVERIFY(TIniManager::CreateInitialFile(file));
        // Only a null section means none; the rows with a section insert it before the root's
        // closing tag.
        if (!section.isNull()) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QByteArray text = f.readAll();
            f.close();
            text.replace("</CONFIGURATION>", "<BACKUP>" + section + "</BACKUP></CONFIGURATION>");
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(text);
        }
        const TBackupSettings s = zorBackupSettings::Load(file);
        QCOMPARE(s.FOLDER, folder);
        QCOMPARE(s.KEEP_COUNT, keep);
        QCOMPARE(s.AUTO_AGE_DAYS, age);
        // Folder() gives DefaultFolder() when FOLDER is empty.
        QCOMPARE(s.Folder(), folder.isEmpty() ? zorBackupSettings::DefaultFolder() : folder);

        TBackupSettings changed;
        changed.FOLDER = QStringLiteral("/mnt/usb/kopie");
        changed.KEEP_COUNT = 5;
        changed.AUTO_AGE_DAYS = 3;
        QVERIFY(zorBackupSettings::Save(file, changed));
        // Saved values read back equal field for field.
        QCOMPARE(zorBackupSettings::Load(file), changed);
    }

private:
    // FFolder lives for the whole test case, so the backups cached in FBackups, one path per mode,
    // survive between rows.
    QTemporaryDir FFolder;
    QMap<TFbTestMode, QString> FBackups;
};

QTEST_GUILESS_MAIN(TestBackup)
#include "tst_modBackup.moc"
