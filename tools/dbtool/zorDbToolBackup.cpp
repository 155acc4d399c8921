/*
 * Carries out the backup, restore and validate commands of the database tool by handing the work
 * to TBackupManager. Every manager is built with ServiceParams, which always connects as SYSDBA.
 * Each command prints what it did through the options' Log callback. It ends in Report, which
 * prints the failure text and turns the outcome's status into the process exit code. A local
 * restore over an existing file first checks that the file can be opened, then restores beside it
 * and swaps the copy in.
 */
#include "zorDbToolBackup.h"

#include "fbConnection.h"
#include "fbError.h"
#include "modBackup.h"
#include "zorBackupSettings.h"
#include "zorConstants.h"
#include "zorDbTool.h"
#include "zorPaths.h"

#include <QFile>
#include <QFileInfo>

namespace zorDbTool {

namespace {

// Output is optional: with no Log callback set, every message of these commands is silently
// dropped.
void Say(const TDbToolOptions &o, const QString &text)
{
    if (o.Log)
        o.Log(text);
}

// Problems the user can correct (folder, password, rights, connection) give ExitUsage. Ok gives
// ExitOk. Every other status, such as a failed verification, a damaged file or an existing target,
// falls to ExitFailed through the default branch.
int ExitCode(TBackupStatus status)
{
    switch (status) {
    case TBackupStatus::Ok: return zorBackup::ExitOk;
    case TBackupStatus::FolderMissing:
    case TBackupStatus::FolderNotWritable:
    case TBackupStatus::WrongPassword:
    case TBackupStatus::NotAdministrator:
    case TBackupStatus::NoConnection: return zorBackup::ExitUsage;
    default: return zorBackup::ExitFailed;
    }
}

// Lists every status by name. The empty string after the switch is only reached for a value
// outside the enumeration.
QString StatusText(TBackupStatus status)
{
    switch (status) {
    case TBackupStatus::Ok: return QStringLiteral("done");
    case TBackupStatus::FolderMissing: return QStringLiteral("the backup folder does not exist");
    case TBackupStatus::FolderNotWritable: return QStringLiteral("the backup folder cannot be written");
    case TBackupStatus::WriteFailed:
        return QStringLiteral("writing the backup failed (is the disk full?); the partial file was removed");
    case TBackupStatus::Cancelled: return QStringLiteral("stopped; the partial work was removed");
    case TBackupStatus::WrongPassword: return QStringLiteral("the server refused the SYSDBA password");
    case TBackupStatus::NoConnection: return QStringLiteral("the database could not be reached");
    case TBackupStatus::NotAdministrator:
        return QStringLiteral("the server allows this only to its administrator (SYSDBA)");
    case TBackupStatus::VerifyFailed:
        return QStringLiteral("the backup did not restore to the same rows; it is kept under a .bad name");
    case TBackupStatus::FileDamaged:
        return QStringLiteral("the file is not a complete backup (cut short or damaged); nothing was changed");
    case TBackupStatus::TargetExists: return QStringLiteral("the database to restore into exists already");
    case TBackupStatus::RestoredUnusable:
        return QStringLiteral("the restored database does not open as a complete Tremola database; removed");
    case TBackupStatus::SwapFailed: return QStringLiteral("the restored file could not take the database's place");
    case TBackupStatus::ServerError: return QStringLiteral("the database engine failed");
    }
    return QString();
}

// Prints only on failure: the status in words, then the engine's own text when there is one. The
// success messages are left to each command.
int Report(const TDbToolOptions &o, const TBackupOutcome &outcome)
{
    if (!outcome.Ok()) {
        Say(o, QStringLiteral("Failed: %1.").arg(StatusText(outcome.Status)));
        if (!outcome.ErrorText.isEmpty())
            Say(o, outcome.ErrorText);
    }
    return ExitCode(outcome.Status);
}

// Starts from the tool's normal connection parameters and only replaces the user. A local database
// keeps whatever password ConnectParams gave. A remote one uses the server administrator's
// password from the options.
TFbConnectParams ServiceParams(const TDbToolOptions &o)
{
    TFbConnectParams p = ConnectParams(o);
    // Backups and validation are the server administrator's work.
    p.user = QStringLiteral("SYSDBA");
    if (!o.Local)
        p.password = o.SysdbaPassword;
    return p;
}

TBackupSettings Settings()
{
    return zorBackupSettings::Load(zorPaths::SettingsFile());
}

} // namespace

int BackupDatabase(const TDbToolOptions &o, const QString &folder, int keepCount)
{
    const TBackupSettings settings = Settings();
    // An empty folder argument means the backup folder of the settings file.
    const QString target = folder.isEmpty() ? settings.Folder() : folder;
    // The default folder is prepared only when the settings name no folder of their own; a folder
    // named in the settings is left as it is.
    if (folder.isEmpty() && settings.FOLDER.isEmpty())
        zorBackupSettings::EnsureDefaultFolder();
    TBackupManager manager(ServiceParams(o));
    // A keepCount of 0 or below falls back to the count in the settings.
    const TBackupOutcome outcome = manager.Backup(target, keepCount > 0 ? keepCount : settings.KEEP_COUNT);
    // VerifyFailed still leaves a file behind, so its name is printed before Report adds the
    // failure reason.
    if (outcome.Ok())
        Say(o, QStringLiteral("Backup written and verified: %1 (%2 bytes)").arg(outcome.File).arg(outcome.Bytes));
    else if (outcome.Status == TBackupStatus::VerifyFailed)
        Say(o, QStringLiteral("Backup kept as %1").arg(outcome.File));
    return Report(o, outcome);
}

int RestoreDatabase(const TDbToolOptions &o, const QString &backupFile)
{
    TBackupManager manager(ServiceParams(o));
    // On a server the backup always goes into a new database under o.Database. An existing one
    // there ends as a reported failure instead of being replaced.
    if (!o.Local) {
        const TBackupOutcome outcome = manager.RestoreToNew(backupFile, o.Database);
        if (outcome.Ok())
            Say(o, QStringLiteral("Restored into %1 on %2; the workstations use it once their connection "
                                  "parameters name it.")
                       .arg(o.Database, o.Host));
        return Report(o, outcome);
    }
    // A local file that does not exist yet needs no swap and can be restored straight into its
    // final name.
    if (!QFile::exists(o.Database)) {
        const TBackupOutcome outcome = manager.RestoreToNew(backupFile, o.Database);
        if (outcome.Ok())
            Say(o, QStringLiteral("Restored into %1").arg(o.Database));
        return Report(o, outcome);
    }
    // The file is replaced only while nobody has it open: the embedded
    // engine opens a file in one process at a time.
    try {
        // The connection lives only for this block. It is made just to prove that no other process
        // holds the file, and it ends before the restore starts.
        TFbConnection c;
        c.Attach(ServiceParams(o));
    } catch (const TFbError &e) {
        Say(o, QStringLiteral("Failed: %1 cannot be opened (is the program running?).").arg(o.Database));
        Say(o, e.Message());
        return zorBackup::ExitUsage;
    }
    // The restore goes to a sibling file first, so the current database stays untouched until the
    // restored copy has been made and accepted.
    const QString restored = manager.SiblingDatabase(QStringLiteral(".restoring.fdb"));
    TBackupOutcome outcome = manager.RestoreToNew(backupFile, restored);
    // The swap is tried only after a successful restore. If either step fails, the sibling file is
    // deleted, and the original database stays in place.
    if (outcome.Ok())
        outcome = TBackupManager::SwapInRestored(o.Database, restored);
    if (!outcome.Ok())
        QFile::remove(restored);
    else
        Say(o, QStringLiteral("Restored into %1; the previous file is kept as %1%2")
                   .arg(o.Database, TBackupManager::BeforeRestoreSuffix()));
    return Report(o, outcome);
}

int ValidateDatabase(const TDbToolOptions &o, const QString &folder)
{
    TBackupManager manager(ServiceParams(o));
    // The last good backup is looked up in the given folder, or in the settings' folder when none
    // is given.
    const THealthReport r = manager.Health(folder.isEmpty() ? Settings().Folder() : folder);
    // When the check could not run at all (for example, no connection), the outcome is reported
    // like any other failed command.
    if (!r.Checked)
        return Report(o, r.Outcome);
    Say(o, QStringLiteral("Validation: %1 errors, %2 warnings").arg(r.Errors).arg(r.Warnings));
    for (const QString &line : r.ErrorLines)
        Say(o, QStringLiteral("  ") + line);
    Say(o, QStringLiteral("Size: %1 bytes").arg(r.SizeBytes));
    Say(o, QStringLiteral("Transactions between the oldest interesting and the next: %1").arg(r.TransactionGap));
    Say(o, QStringLiteral("Last good backup: %1")
               .arg(r.LastGoodBackup.isValid() ? r.LastGoodBackup.toString(Qt::ISODate) : QStringLiteral("none")));
    // Only validation errors change the exit code; warnings, the size and the transaction gap are
    // printed for information.
    return r.Errors > 0 ? zorBackup::ExitFailed : zorBackup::ExitOk;
}

} // namespace zorDbTool
