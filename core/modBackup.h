#pragma once
// Backups of the database through the engine's service manager: written
// compressed (gzip) to a folder of this machine, checked by restoring them
// to a scratch database and comparing every table's row count, pruned to a
// number kept; restores into a new database, checked before it is used;
// the health check (the engine's validation, the database's size and its
// transaction gap). No widgets: the caller shows progress through the
// callback and may stop the work there.

#include "fbConnection.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class TFbConnection;

enum class TBackupStatus {
    Ok,
    FolderMissing,     // the backup folder does not exist
    FolderNotWritable, // the folder cannot be written
    WriteFailed,       // writing the file failed (a full disk): the partial file is removed
    Cancelled,         // the user stopped it: the partial file or database is removed
    WrongPassword,     // the server refused the user name or the password
    NoConnection,      // the database or its server could not be reached or opened
    NotAdministrator,  // the engine refused the service to this user
    VerifyFailed,      // the backup did not restore to the same rows: kept as .bad
    FileDamaged,       // the chosen backup is cut short or not a backup: nothing touched
    TargetExists,      // the database to restore into exists already
    RestoredUnusable,  // the restored database does not open or is incomplete: removed
    SwapFailed,        // the restored file could not take the live file's place
    ServerError,       // the engine failed: ErrorText holds its words
};

struct TBackupOutcome {
    TBackupStatus Status = TBackupStatus::ServerError;
    QString File;      // the backup written (also the .bad one), or the database restored
    QString ErrorText; // the engine's or the file system's words, for the log
    qint64 Bytes = 0;  // size of the backup file

    bool Ok() const { return Status == TBackupStatus::Ok; }
    explicit operator bool() const { return Ok(); }
};

struct TTableCount {
    QString Table;
    qint64 Rows = 0;
    bool operator==(const TTableCount &) const = default;
};

struct TBackupFile {
    QString Path;
    QDateTime Time;   // from the file's name
    int Sequence = 1; // backups of the same second are numbered 2, 3, ...
    bool Good = true;
};

struct THealthReport {
    bool Checked = false; // the validation ran to its end
    int Errors = 0;       // errors the validation found
    int Warnings = 0;
    QStringList ErrorLines;    // the validation's lines about them
    qint64 SizeBytes = 0;      // pages times page size
    qint64 TransactionGap = 0; // next transaction minus the oldest interesting one
    QDateTime LastGoodBackup;  // invalid when there is none
    TBackupOutcome Outcome;    // why the check could not run
};

class TBackupManager {
public:
    // percent 0..100 and a line of the engine's output; false stops the work.
    using TProgress = std::function<bool(int percent, const QString &line)>;

    // `database`: where the live database is and how to attach to it (for a
    // server: SYSDBA and the password given now, never stored).
    explicit TBackupManager(const TFbConnectParams &database);

    void SetProgress(TProgress progress) { FProgress = std::move(progress); }
    // 1 fast ... 9 small.
    void SetCompressionLevel(int level) { FLevel = level; }

    // Backs up to a new file of the folder, verifies it, and prunes the
    // folder to `keepCount` backups.
    TBackupOutcome Backup(const QString &folder, int keepCount);
    // Restores a backup file to a scratch database and compares its row
    // counts with `low`..`high` (counts taken before and after the backup,
    // so rows added meanwhile do not fail it); the scratch database is
    // removed.
    TBackupOutcome Verify(const QString &backupFile, const QList<TTableCount> &low, const QList<TTableCount> &high);
    // Restores a backup into a new database (a file or a server path) and
    // checks that it opens and is complete; on any failure nothing is left
    // behind. The live database is never touched.
    TBackupOutcome RestoreToNew(const QString &backupFile, const QString &newDatabase);
    // Local file: the restored file takes the live file's place; the live
    // file is kept as `<live>.before-restore`. Every connection to the live
    // file must be closed.
    static TBackupOutcome SwapInRestored(const QString &liveFile, const QString &restoredFile);
    // The engine's validation (reads only) and the figures of the report.
    THealthReport Health(const QString &backupFolder);
    // The report's figures without the validation, read through an open
    // connection (any user may read them).
    THealthReport Figures(TFbConnection &connection, const QString &backupFolder) const;

    // Every table's rows, in name order (throws TFbError).
    static QList<TTableCount> CountRows(TFbConnection &connection);

    // The backups of this database in the folder, newest first.
    QList<TBackupFile> ListBackups(const QString &folder) const;
    QDateTime LastGoodBackup(const QString &folder) const;
    // Removes backups beyond the newest `keepCount`, oldest first, but
    // never the newest good one; returns the files removed.
    QStringList Prune(const QString &folder, int keepCount) const;
    // True when the newest good backup is missing or at least `ageDays`
    // old at `now`.
    bool IsAutomaticBackupDue(const QString &folder, int ageDays, const QDateTime &now) const;

    // The file name prefix of this database's backups.
    QString BackupPrefix() const;
    // Where the scratch and restored databases go: beside the database.
    QString SiblingDatabase(const QString &suffix) const;
    static QString BadSuffix() { return QStringLiteral(".bad"); }
    static QString BeforeRestoreSuffix() { return QStringLiteral(".before-restore"); }

private:
    bool Report(int percent, const QString &line = QString());
    TBackupOutcome Failure(TBackupStatus status, const QString &text, const QString &file = QString()) const;
    TBackupOutcome FromError(const class TFbError &error, const QString &file = QString()) const;
    // An error of the first attach: the database could not be reached.
    TBackupOutcome NotReached(const class TFbError &error) const;
    TBackupOutcome RestoreFile(const QString &backupFile, const TFbConnectParams &target, int fromPercent,
                               int toPercent);
    static void ReadFigures(TFbConnection &connection, THealthReport &report);
    void RemoveDatabase(const TFbConnectParams &target) const noexcept;
    TFbConnectParams ParamsFor(const QString &database) const;
    // Where a verification restores: beside a local database; for a server
    // database, a file in this computer's temporary folder through the
    // embedded engine, so that no database is made on the live server.
    TFbConnectParams VerifyScratch() const;

    TFbConnectParams FDatabase;
    TProgress FProgress;
    int FLevel = 3;
};
