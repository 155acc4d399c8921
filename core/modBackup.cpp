/*
 * Backups run as a chain: Backup attaches to the live database for a size estimate and row counts,
 * and streams the engine's backup through a gzip writer into a .part file. It then counts rows
 * again and hands the file to Verify, which restores it through RestoreFile into a scratch
 * database and compares counts; only then is the file renamed, or kept as .bad, and the folder
 * pruned. RestoreToNew reuses RestoreFile and then checks the schema. Every stage reports through
 * Report, whose false return stops the work, and every failure becomes a TBackupOutcome through
 * Failure, FromError or NotReached. Backups are found again only by their file names, which
 * ListBackups parses for LastGoodBackup, Prune and IsAutomaticBackupDue.
 */
#include "modBackup.h"

#include "fbError.h"
#include "fbQuery.h"
#include "fbService.h"
#include "fbTransaction.h"
#include "zorClock.h"
#include "zorGzip.h"
#include "zorLog.h"
#include "zorSchema.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>

#include <ibase.h>

#include <algorithm>

#include <cerrno>

#include <unistd.h>

namespace {

// The stamp is part of every backup name and is parsed back by ListBackups with the same format,
// so changing it hides older backups from pruning and from the last-good-backup date.
const QString StampFormat = QStringLiteral("yyyyMMdd-HHmmss");
const QString BackupExtension = QStringLiteral(".fbk.gz");
const QString PartSuffix = QStringLiteral(".part");

// Stages of a backup on the progress scale.
constexpr int BackupEndPercent = 50;
// The verification restore moves progress from BackupEndPercent to this value; RestoreToNew uses
// it as the end of its own restore, starting from 0.
constexpr int VerifyRestoreEndPercent = 95;
constexpr int DonePercent = 100;
// The engine's error codes carry the facility that raised them; the backup
// and restore program's is this one (a restore that finds no backup in the
// data it reads).
constexpr int BackupFacility = 12;
// How long a stopped restore's database on a server is waited for.
constexpr int DropWaitMs = 15000;
// RemoveDatabase retries every 250 ms, so it makes at most about 60 attempts within DropWaitMs
// before giving up and logging.
constexpr int DropRetryMs = 250;

// Takes bits 16 to 23 of an engine status code: a code built as (12 << 16) | n yields 12, which
// matches BackupFacility.
int Facility(qint64 code)
{
    return static_cast<int>((code >> 16) & 0xFF);
}

// True when any status code of the error comes from the backup facility, except the cancel code,
// so a stopped restore is not mistaken for a damaged file.
bool IsBackupFormatError(const TFbError &e)
{
    for (qint64 code : e.Codes())
        if (Facility(code) == BackupFacility && code != isc_cancelled)
            return true;
    return false;
}

// Quotes a table name for SQL by doubling its inner quotes: My"T becomes "My""T", so names with
// odd characters or mixed case still count.
QString QuotedName(const QString &name)
{
    QString n = name;
    n.replace(u'"', QStringLiteral("\"\""));
    return u'"' + n + u'"';
}

// SQL for the figures of the health report.
const char *const SqlDatabaseFigures =
    "SELECT MON$PAGE_SIZE, MON$PAGES, MON$OLDEST_TRANSACTION, MON$NEXT_TRANSACTION FROM MON$DATABASE";
// Stored tables of the schema: no views, no system, external or temporary tables.
const char *const SqlTables = "SELECT TRIM(RDB$RELATION_NAME) AS NAME FROM RDB$RELATIONS "
                              "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND RDB$VIEW_BLR IS NULL "
                              "AND COALESCE(RDB$RELATION_TYPE, 0) = 0 ORDER BY 1";

// Page size times page count, from the first row of the database figures. Backup uses it only to
// scale progress; the transaction is rolled back because nothing is written.
qint64 DatabaseSize(TFbConnection &connection)
{
    TFbTransaction tr(connection, QStringLiteral("backup size"), true);
    TFbQuery q(tr, QString::fromLatin1(SqlDatabaseFigures));
    q.Open();
    q.Next();
    const qint64 size = q.Field(0).AsBigInt() * q.Field(1).AsBigInt();
    tr.Rollback();
    return size;
}

// Flushes Qt's buffer first, then asks the system to put the data on disk, so that a backup
// renamed later to its final name is not lost on a crash.
bool SyncToDisk(QFile &file)
{
    if (!file.flush())
        return false;
    return fdatasync(file.handle()) == 0;
}

} // namespace

TBackupManager::TBackupManager(const TFbConnectParams &database) : FDatabase(database) {}

// Without a callback the work always goes on. The percent is clamped to 0..100 before the caller
// sees it, so rounding or an estimate below the real size can never show more than 100.
bool TBackupManager::Report(int percent, const QString &line)
{
    return !FProgress || FProgress(std::clamp(percent, 0, DonePercent), line);
}

// Only a non-empty text is logged, so folder checks and cancellations, which pass no text, leave
// no log line.
TBackupOutcome TBackupManager::Failure(TBackupStatus status, const QString &text, const QString &file) const
{
    TBackupOutcome o;
    o.Status = status;
    o.ErrorText = text;
    o.File = file;
    if (!text.isEmpty())
        zorLog::Write(QStringLiteral("Backup of %1").arg(FDatabase.ConnectionString()), text);
    return o;
}

// The checks run in order: a cancel code wins over a login error, and a login error wins over a
// refused privilege. Any other engine error is a ServerError.
TBackupOutcome TBackupManager::FromError(const TFbError &e, const QString &file) const
{
    TBackupStatus status = TBackupStatus::ServerError;
    if (e.HasCode(isc_cancelled))
        status = TBackupStatus::Cancelled;
    else if (e.HasCode(isc_login))
        status = TBackupStatus::WrongPassword;
    else if (e.HasCode(isc_adm_task_denied) || e.HasCode(isc_svcnoexe) || e.HasCode(isc_no_priv))
        status = TBackupStatus::NotAdministrator;
    return Failure(status, e.Message(), file);
}

// Used for the first attach of an operation, where a plain engine error most likely means the
// server or file was not reached; the password, privilege and cancel cases keep their own status.
TBackupOutcome TBackupManager::NotReached(const TFbError &e) const
{
    TBackupOutcome o = FromError(e);
    if (o.Status == TBackupStatus::ServerError)
        o.Status = TBackupStatus::NoConnection;
    return o;
}

// Copies every connection setting of the live database and replaces only the database, so scratch
// and restored databases use the same server and user.
TFbConnectParams TBackupManager::ParamsFor(const QString &database) const
{
    TFbConnectParams p = FDatabase;
    p.database = database;
    return p;
}

// The name carries a stamp of the current second, so a scratch database left over from a failed
// run does not block the next one.
TFbConnectParams TBackupManager::VerifyScratch() const
{
    const QString name = QStringLiteral(".verify-%1.fdb").arg(zorClock::Now().toString(StampFormat));
    if (FDatabase.local)
        return ParamsFor(SiblingDatabase(name));
    TFbConnectParams p;
    p.local = true;
    p.lockTimeoutSeconds = FDatabase.lockTimeoutSeconds;
    // The process id and the database's prefix keep scratch files of different programs and
    // databases apart; only locality and the lock timeout are set, so no user or password of the
    // live connection is carried over.
    p.database = QDir::tempPath() + QStringLiteral("/tremola-%1-%2").arg(::getpid()).arg(BackupPrefix() + name);
    return p;
}

// For a database at /data/my-db.fdb the base name my-db becomes my_db; every character outside
// letters, digits and underscore becomes an underscore. An empty name gives database.
QString TBackupManager::BackupPrefix() const
{
    QString base = QFileInfo(FDatabase.database).completeBaseName();
    // The prefix is used unescaped in file names and, escaped, in ListBackups' pattern, so it must
    // stay free of path and pattern characters.
    base.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_]")), QStringLiteral("_"));
    return base.isEmpty() ? QStringLiteral("database") : base;
}

QString TBackupManager::SiblingDatabase(const QString &suffix) const
{
    const QString db = FDatabase.database;
    const int slash = db.lastIndexOf(u'/');
    // An alias names no folder: the server's temporary folder then.
    const QString folder = slash >= 0 ? db.left(slash + 1) : (FDatabase.local ? QString() : QStringLiteral("/tmp/"));
    return folder + BackupPrefix() + suffix;
}

// Reads all table names first and closes that query in its own scope before counting, so the
// counting queries never run while the list is still open. Both lists are in name order, which
// lets Verify compare them position by position.
QList<TTableCount> TBackupManager::CountRows(TFbConnection &connection)
{
    TFbTransaction tr(connection, QStringLiteral("backup counts"), true);
    QStringList tables;
    {
        TFbQuery q(tr, QString::fromLatin1(SqlTables));
        q.Open();
        while (q.Next())
            tables << q.Field(0).AsString();
    }
    QList<TTableCount> counts;
    for (const QString &table : std::as_const(tables)) {
        TFbQuery q(tr, QStringLiteral("SELECT COUNT(*) FROM %1").arg(QuotedName(table)));
        q.Open();
        q.Next();
        counts.append({table, q.Field(0).AsBigInt()});
    }
    tr.Rollback();
    return counts;
}

// Never throws: failures are logged or ignored, since it runs while another failure is already
// being reported.
void TBackupManager::RemoveDatabase(const TFbConnectParams &target) const noexcept
{
    const QString &database = target.database;
    if (target.local) {
        // A restore that was stopped may still hold the file for a moment;
        // the file goes either way.
        if (QFile::exists(database))
            QFile::remove(database);
        return;
    }
    // The server ends a stopped restore a moment after the service is
    // detached, and until then the database cannot be dropped.
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        try {
            TFbConnection c;
            c.Attach(target);
            c.DropDatabase();
            return;
        } catch (const TFbError &e) {
            // The operating system reported the file as not found, so there is nothing left to
            // drop.
            if (e.OsError() == ENOENT)
                return;
            // After DropWaitMs of failed attempts the database is left in place and only the last
            // error is logged.
            if (waited.elapsed() > DropWaitMs) {
                zorLog::Write(QStringLiteral("Backup: cannot remove %1").arg(database), e.Message());
                return;
            }
        }
        QThread::msleep(DropRetryMs);
    }
}

// Each failure from the first attach onward leaves no .part file behind, except a failed
// verification, whose file is kept with BadSuffix. A cancel is honoured during the backup stream,
// at BackupEndPercent and during the verification restore.
TBackupOutcome TBackupManager::Backup(const QString &folder, int keepCount)
{
    const QFileInfo info(folder);
    if (!info.exists())
        return Failure(TBackupStatus::FolderMissing, QString(), folder);
    if (!info.isDir() || !info.isWritable())
        return Failure(TBackupStatus::FolderNotWritable, QString(), folder);

    const QString stamp = zorClock::Now().toString(StampFormat);
    QString finalName = QDir(folder).filePath(BackupPrefix() + u'-' + stamp + BackupExtension);
    // When a backup of the same second exists, good or bad, the name gets a sequence:
    // db-<stamp>.fbk.gz, then db-<stamp>-2.fbk.gz, then -3, and so on.
    for (int n = 2; QFile::exists(finalName) || QFile::exists(finalName + BadSuffix()); ++n)
        finalName = QDir(folder).filePath(BackupPrefix() + u'-' + stamp + u'-' + QString::number(n) + BackupExtension);
    const QString partName = finalName + PartSuffix;

    // Row counts taken before (low) and after (high) the backup stream; Verify accepts any
    // restored count between the two.
    QList<TTableCount> low;
    QList<TTableCount> high;
    TFbConnection live;
    qint64 estimate = 1;
    try {
        live.Attach(FDatabase);
        // The estimate is kept at least 1 because the progress callback divides by it.
        estimate = std::max<qint64>(1, DatabaseSize(live));
        low = CountRows(live);
    } catch (const TFbError &e) {
        return NotReached(e);
    }

    QFile out(partName);
    // The backup holds every record: readable by its owner only from the start.
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return Failure(TBackupStatus::FolderNotWritable, out.errorString(), folder);
    // The compressed stream is written into the .part file; the final name is reached only by the
    // rename after a successful verification.
    TGzipWriter gzip(&out, FLevel);
    bool writeFailed = false;
    // Closes and deletes the .part file; used on every failure before the file was complete.
    auto discard = [&] {
        out.close();
        QFile::remove(partName);
    };
    try {
        TFbService service;
        service.Attach(TFbServiceParams::FromConnection(FDatabase));
        service.Backup(FDatabase.database, [&](const char *data, qint64 size) {
            // Returning false here stops the engine's backup, which then throws; writeFailed tells
            // the catch block the cause was the disk, not the engine.
            if (!gzip.Write(data, size)) {
                writeFailed = true;
                return false;
            }
            // Progress over the backup stage is measured in uncompressed bytes against the
            // database size: 400 of 1000 bytes gives 400 * 50 / 1000 = 20 percent.
            return Report(static_cast<int>(gzip.BytesIn() * BackupEndPercent / estimate));
        });
    } catch (const TFbError &e) {
        discard();
        // A refused write is reported with gzip's text and WriteFailed instead of the engine's
        // error about the stop.
        if (writeFailed)
            return Failure(TBackupStatus::WriteFailed, gzip.ErrorText(), finalName);
        return FromError(e, finalName);
    }
    // The gzip trailer must be written and the data synced before the file is closed and measured.
    // Gzip's own error text is preferred; the file's error text is used only when gzip has none.
    if (!gzip.Finish() || !SyncToDisk(out)) {
        const QString why = gzip.ErrorText().isEmpty() ? out.errorString() : gzip.ErrorText();
        discard();
        return Failure(TBackupStatus::WriteFailed, why, finalName);
    }
    out.close();
    // Bytes is the compressed size on disk, taken before the file is renamed.
    const qint64 bytes = QFileInfo(partName).size();

    // The second count is taken on the same connection after the stream, so rows added during the
    // backup widen the accepted range instead of failing the check.
    try {
        high = CountRows(live);
        live.Detach();
    } catch (const TFbError &e) {
        QFile::remove(partName);
        return FromError(e);
    }
    // Gives the caller a chance to stop between the backup and the verification; a stop here
    // removes the finished but unchecked file.
    if (!Report(BackupEndPercent)) {
        QFile::remove(partName);
        return Failure(TBackupStatus::Cancelled, QString(), finalName);
    }

    // The .part file is verified under its temporary name, so a crash during verification never
    // leaves a file that looks like a good backup.
    TBackupOutcome verified = Verify(partName, low, high);
    if (verified.Status == TBackupStatus::Cancelled) {
        QFile::remove(partName);
        return verified;
    }
    // A failed check keeps the file as .bad for inspection. Pruning still runs, and Prune never
    // removes the newest good backup.
    if (!verified.Ok()) {
        const QString bad = finalName + BadSuffix();
        QFile::rename(partName, bad);
        TBackupOutcome o = Failure(TBackupStatus::VerifyFailed, verified.ErrorText, bad);
        o.Bytes = bytes;
        Prune(folder, keepCount);
        return o;
    }
    if (!QFile::rename(partName, finalName)) {
        QFile::remove(partName);
        return Failure(TBackupStatus::WriteFailed, QStringLiteral("cannot rename %1").arg(partName), finalName);
    }
    // Pruning runs after the rename, so the new backup counts as the newest good one and survives
    // any keepCount.
    Prune(folder, keepCount);
    Report(DonePercent);
    TBackupOutcome o;
    o.Status = TBackupStatus::Ok;
    o.File = finalName;
    o.Bytes = bytes;
    return o;
}

// The restore progress moves from fromPercent to toPercent. On failure the target database is
// removed and the cause is sorted out: an unreadable gzip stream, a stream the engine does not
// take as a backup, or any other engine error.
TBackupOutcome TBackupManager::RestoreFile(const QString &backupFile, const TFbConnectParams &target, int fromPercent,
                                           int toPercent)
{
    const QString &database = target.database;
    QFile in(backupFile);
    if (!in.open(QIODevice::ReadOnly))
        return Failure(TBackupStatus::FileDamaged, in.errorString(), backupFile);
    // At least 1 so an empty file does not divide by zero in the progress formula.
    const qint64 size = std::max<qint64>(1, in.size());
    TGzipReader gzip(&in);
    bool damaged = false;
    int percent = fromPercent;
    try {
        TFbService service;
        service.Attach(TFbServiceParams::FromConnection(target));
        service.Restore(
            [&](char *data, qint64 max) -> qint64 {
                // A negative read marks the file as damaged, and returning -1 makes the engine's
                // restore fail.
                const qint64 n = gzip.Read(data, max);
                if (n < 0) {
                    damaged = true;
                    return -1;
                }
                // From 50 to 95 with half of a 2000-byte file read: 50 + 45 * 1000 / 2000 = 72
                // after integer division. A false answer from Report stops the restore the same
                // way as a damaged file.
                percent = fromPercent + static_cast<int>((toPercent - fromPercent) * gzip.BytesIn() / size);
                return Report(percent) ? n : -1;
            },
            database, [&](const QString &line) { return Report(percent, line); });
    } catch (const TFbError &e) {
        // The target goes first, so none of the failures below leaves a half-restored database
        // behind.
        RemoveDatabase(target);
        if (damaged)
            return Failure(TBackupStatus::FileDamaged, gzip.ErrorText(), backupFile);
        // A cancel is excluded again here so that a stop is reported as Cancelled through
        // FromError, not as a damaged file.
        if (!e.HasCode(isc_cancelled) && IsBackupFormatError(e))
            return Failure(TBackupStatus::FileDamaged, e.Message(), backupFile);
        return FromError(e, database);
    }
    TBackupOutcome o;
    o.Status = TBackupStatus::Ok;
    o.File = database;
    return o;
}

// Fails unless the restored list has as many tables as both given lists and each table, position
// by position, has the same name and a row count between the smaller and larger of its two counts.
// Only the first difference found is reported.
TBackupOutcome TBackupManager::Verify(const QString &backupFile, const QList<TTableCount> &low,
                                      const QList<TTableCount> &high)
{
    // The scratch database is removed on every path: by RestoreFile when the restore fails, by the
    // drop or RemoveDatabase after the counts, and by deleting the file below.
    const TFbConnectParams scratch = VerifyScratch();
    TBackupOutcome restored = RestoreFile(backupFile, scratch, BackupEndPercent, VerifyRestoreEndPercent);
    if (!restored.Ok())
        return restored;
    QList<TTableCount> counts;
    try {
        TFbConnection c;
        c.Attach(scratch);
        counts = CountRows(c);
        c.DropDatabase();
    } catch (const TFbError &e) {
        RemoveDatabase(scratch);
        return Failure(TBackupStatus::VerifyFailed, e.Message(), backupFile);
    }
    // A local scratch file can outlast the drop, so it is removed here as well.
    if (QFile::exists(scratch.database))
        QFile::remove(scratch.database);

    QStringList differences;
    // A mismatch in the number of tables stops the per-table loop, since positions would no longer
    // line up.
    if (counts.size() != low.size() || low.size() != high.size())
        differences << QStringLiteral("%1 tables restored, %2 expected").arg(counts.size()).arg(low.size());
    for (qsizetype i = 0; differences.isEmpty() && i < counts.size(); ++i) {
        // Low 10 and high 12 accept 10, 11 or 12 restored rows; 13 fails with "13 rows restored,
        // 10 expected".
        const qint64 a = std::min(low[i].Rows, high[i].Rows);
        const qint64 b = std::max(low[i].Rows, high[i].Rows);
        if (counts[i].Table != low[i].Table)
            differences << QStringLiteral("table %1 restored, %2 expected").arg(counts[i].Table, low[i].Table);
        else if (counts[i].Rows < a || counts[i].Rows > b)
            differences
                << QStringLiteral("%1: %2 rows restored, %3 expected").arg(counts[i].Table).arg(counts[i].Rows).arg(a);
    }
    if (!differences.isEmpty())
        return Failure(TBackupStatus::VerifyFailed, differences.join(QStringLiteral("; ")), backupFile);
    Report(DonePercent);
    TBackupOutcome o;
    o.Status = TBackupStatus::Ok;
    o.File = backupFile;
    return o;
}

// Checks the gzip file before anything is created and refuses an existing target; only then
// restores and checks that the schema is complete, removing the new database otherwise.
TBackupOutcome TBackupManager::RestoreToNew(const QString &backupFile, const QString &newDatabase)
{
    QString why;
    if (!TGzipReader::CheckFile(backupFile, &why))
        return Failure(TBackupStatus::FileDamaged, why, backupFile);
    // For a server database the target counts as existing when an attach to it succeeds; any
    // attach error is taken to mean it is absent.
    if (FDatabase.local ? QFile::exists(newDatabase) : [&] {
            try {
                TFbConnection c;
                c.Attach(ParamsFor(newDatabase));
                return true;
            } catch (const TFbError &) {
                return false;
            }
        }())
        return Failure(TBackupStatus::TargetExists, QString(), newDatabase);

    // The restore takes progress from 0 to VerifyRestoreEndPercent; the schema check fills the
    // rest.
    TBackupOutcome restored = RestoreFile(backupFile, ParamsFor(newDatabase), 0, VerifyRestoreEndPercent);
    if (!restored.Ok())
        return restored;
    TFbConnection c;
    // Starts as Unreadable, so an attach or check that throws leaves the state incomplete and the
    // database is removed with the engine's message.
    zorSchema::TState state = zorSchema::TState::Unreadable;
    try {
        c.Attach(ParamsFor(newDatabase));
        state = zorSchema::Check(c);
        c.Detach();
    } catch (const TFbError &e) {
        why = e.Message();
    }
    if (state != zorSchema::TState::Complete) {
        RemoveDatabase(ParamsFor(newDatabase));
        return Failure(TBackupStatus::RestoredUnusable,
                       why.isEmpty() ? QStringLiteral("the restored database holds no schema version") : why,
                       newDatabase);
    }
    Report(DonePercent);
    return restored;
}

// Three steps in this order: remove an old kept copy, move the live file aside, move the restored
// file in. If the last step fails, the live file is moved back, so the live name is not left
// empty.
TBackupOutcome TBackupManager::SwapInRestored(const QString &liveFile, const QString &restoredFile)
{
    TBackupOutcome o;
    o.File = liveFile;
    const QString kept = liveFile + BeforeRestoreSuffix();
    // A previous .before-restore copy must go first, because a rename does not replace an existing
    // file.
    if (QFile::exists(kept) && !QFile::remove(kept)) {
        o.Status = TBackupStatus::SwapFailed;
        o.ErrorText = QStringLiteral("cannot remove %1").arg(kept);
        return o;
    }
    // When there is no live file, the restored file simply takes the name.
    if (QFile::exists(liveFile) && !QFile::rename(liveFile, kept)) {
        o.Status = TBackupStatus::SwapFailed;
        o.ErrorText = QStringLiteral("cannot rename %1").arg(liveFile);
        return o;
    }
    if (!QFile::rename(restoredFile, liveFile)) {
        QFile::rename(kept, liveFile); // the live file back in its place
        o.Status = TBackupStatus::SwapFailed;
        o.ErrorText = QStringLiteral("cannot rename %1").arg(restoredFile);
        return o;
    }
    o.Status = TBackupStatus::Ok;
    return o;
}

// Reads the figures on a connection closed before the validation starts, then runs the engine's
// validation through the service manager, summing the error and warning counts from its output
// lines.
THealthReport TBackupManager::Health(const QString &backupFolder)
{
    THealthReport r;
    r.LastGoodBackup = LastGoodBackup(backupFolder);
    // Matches lines such as "3 ERRORS found" in any case and takes the number; static so the
    // patterns are compiled once.
    static const QRegularExpression errors(QStringLiteral("(\\d+)\\s+ERRORS\\s+found"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression warnings(QStringLiteral("(\\d+)\\s+WARNINGS\\s+found"),
                                             QRegularExpression::CaseInsensitiveOption);
    try {
        {
            // This connection is closed at the end of its scope, before the service validates the
            // database.
            TFbConnection c;
            c.Attach(FDatabase);
            ReadFigures(c, r);
        }
        TFbService service;
        service.Attach(TFbServiceParams::FromConnection(FDatabase));
        int percent = 0;
        service.Validate(FDatabase.database, [&](const QString &line) {
            // Relations report their own errors and those of their indexes.
            if (line.contains(QLatin1String("Relation"))) {
                const QRegularExpressionMatch e = errors.match(line);
                const QRegularExpressionMatch w = warnings.match(line);
                if (e.hasMatch()) {
                    r.Errors += e.captured(1).toInt();
                    r.ErrorLines << line;
                }
                if (w.hasMatch())
                    r.Warnings += w.captured(1).toInt();
            }
            // The number of lines is not known in advance, so progress moves by one per line and
            // stops at 99 until the caller sees the outcome.
            percent = std::min(percent + 1, DonePercent - 1);
            return Report(percent, line);
        });
        r.Checked = true;
        r.Outcome.Status = TBackupStatus::Ok;
    } catch (const TFbError &e) {
        // Figures that were read prove the database was reached, so a later error is the engine's
        // own; with no figures it is treated as a failed connection.
        r.Outcome = r.SizeBytes > 0 ? FromError(e) : NotReached(e);
    }
    return r;
}

// Reads page size, page count, oldest and next transaction in one row; the gap is the next minus
// the oldest transaction.
void TBackupManager::ReadFigures(TFbConnection &connection, THealthReport &report)
{
    TFbTransaction tr(connection, QStringLiteral("health"), true);
    TFbQuery q(tr, QString::fromLatin1(SqlDatabaseFigures));
    q.Open();
    q.Next();
    report.SizeBytes = q.Field(0).AsBigInt() * q.Field(1).AsBigInt();
    report.TransactionGap = q.Field(3).AsBigInt() - q.Field(2).AsBigInt();
    q.Close();
    tr.Rollback();
}

// Uses the caller's open connection and no service, so it needs no administrator rights; errors
// become the report's outcome instead of being thrown.
THealthReport TBackupManager::Figures(TFbConnection &connection, const QString &backupFolder) const
{
    THealthReport r;
    r.LastGoodBackup = LastGoodBackup(backupFolder);
    try {
        ReadFigures(connection, r);
        r.Outcome.Status = TBackupStatus::Ok;
    } catch (const TFbError &e) {
        r.Outcome = FromError(e);
    }
    return r;
}

QList<TBackupFile> TBackupManager::ListBackups(const QString &folder) const
{
    // Accepts prefix-<stamp>, an optional -n sequence, the backup extension and an optional .bad
    // suffix. Each part is escaped so dots in the extension and suffix match only dots.
    const QRegularExpression name(QStringLiteral("^%1-(\\d{8}-\\d{6})(-\\d+)?%2(%3)?$")
                                      .arg(QRegularExpression::escape(BackupPrefix()),
                                           QRegularExpression::escape(BackupExtension),
                                           QRegularExpression::escape(BadSuffix())));
    QList<TBackupFile> list;
    const QStringList files = QDir(folder).entryList(QDir::Files);
    for (const QString &f : files) {
        const QRegularExpressionMatch m = name.match(f);
        if (!m.hasMatch())
            continue;
        TBackupFile b;
        b.Path = QDir(folder).filePath(f);
        b.Time = QDateTime::fromString(m.captured(1), StampFormat);
        // A name ending in BadSuffix is a backup that failed verification.
        b.Good = m.captured(3).isEmpty();
        // The captured group includes the dash, so -3 becomes 3; names without one keep Sequence
        // 1.
        if (!m.captured(2).isEmpty())
            b.Sequence = m.captured(2).mid(1).toInt();
        // Names whose stamp does not parse as a date and time are skipped.
        if (b.Time.isValid())
            list.append(b);
    }
    // Newest first, and within the same second the higher sequence first, since it was written
    // later.
    std::sort(list.begin(), list.end(), [](const TBackupFile &a, const TBackupFile &b) {
        return a.Time != b.Time ? a.Time > b.Time : a.Sequence > b.Sequence;
    });
    return list;
}

// Bad backups are skipped; with no good backup the result is an invalid date.
QDateTime TBackupManager::LastGoodBackup(const QString &folder) const
{
    for (const TBackupFile &b : ListBackups(folder))
        if (b.Good)
            return b.Time;
    return QDateTime();
}

// With the list newest first as bad, good, good, good and keepCount 1: the bad one is kept as the
// first, the next as the newest good one, and the last two are removed.
QStringList TBackupManager::Prune(const QString &folder, int keepCount) const
{
    const QList<TBackupFile> list = ListBackups(folder);
    QStringList removed;
    bool goodSeen = false;
    for (qsizetype i = 0; i < list.size(); ++i) {
        // True only for the first good backup met in the newest-first list, which is kept whatever
        // keepCount is.
        const bool newestGood = list[i].Good && !goodSeen;
        goodSeen = goodSeen || list[i].Good;
        // A file that cannot be removed is left in place and is not listed as removed.
        if (i < keepCount || newestGood)
            continue;
        if (QFile::remove(list[i].Path))
            removed << list[i].Path;
    }
    return removed;
}

bool TBackupManager::IsAutomaticBackupDue(const QString &folder, int ageDays, const QDateTime &now) const
{
    const QDateTime last = LastGoodBackup(folder);
    // With ageDays 7, a backup exactly seven days before now is already due; no good backup at all
    // is always due.
    return !last.isValid() || last.addDays(ageDays) <= now;
}
