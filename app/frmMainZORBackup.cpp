// The main window's backup commands for administrators: back up now,
// restore from a backup, check the database; the backup a local database
// gets when the program closes; the health summary of the about window.

#include "frmMainZOR.h"

#include "fbConnection.h"
#include "frmAppMessages.h"
#include "frmProgress.h"
#include "frmServerPassword.h"
#include "modBackup.h"
#include "modDataBase.h"
#include "zorBackupSettings.h"
#include "zorClock.h"
#include "zorConstants.h"
#include "zorIniManager.h"
#include "zorPaths.h"
#include "zorResources.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QLocale>
#include <QMdiArea>
#include <QProcess>

namespace {

// Shows the engine's progress in the progress window; its Cancel stops the work.
TBackupManager::TProgress ProgressToWindow(const QString &title)
{
    // The callback gets a percent and the engine's latest line. It returns true to go on and false
    // once Cancel was pressed in the progress window.
    return [title](int percent, const QString &engineLine) {
        // The engine's lines begin with the name of its backup program.
        const QString line = engineLine.startsWith(QLatin1String("gbak:")) ? engineLine.mid(5).trimmed() : engineLine;
        // With no progress window open, the text is skipped, but events are still processed and
        // the cancel state is still read.
        if (TFormProgress *w = TzorProgress::Window())
            w->SetText(line.isEmpty() ? QStringLiteral("%1 %2%").arg(title).arg(percent)
                                      : QStringLiteral("%1 %2%\n%3").arg(title).arg(percent).arg(line.left(80)));
        // The progress window's cancel is the one control reachable meanwhile.
        QCoreApplication::processEvents();
        return !TzorProgress::IsProgressCancelled();
    };
}

// An invalid time, such as no backup found, gives the text strtxtBackup_019 instead of a date.
QString When(const QDateTime &time)
{
    // Digits only: the same in both languages.
    return time.isValid() ? time.toString(QStringLiteral("yyyy-MM-dd HH:mm")) : zorFormat(strtxtBackup_019);
}

} // namespace

// Reads the settings from the open settings file, or from the default settings path when FIni does
// not exist. An empty FOLDER makes the default folder get created, while the settings are still
// returned as loaded.
TBackupSettings TFormMainZor::BackupSettings() const
{
    TBackupSettings s = zorBackupSettings::Load(FIni ? FIni->FileName : zorPaths::SettingsFile());
    if (s.FOLDER.isEmpty())
        zorBackupSettings::EnsureDefaultFolder();
    return s;
}

// Fills params and returns false when there is no open connection. A local database returns its
// own parameters without asking for anything.
bool TFormMainZor::BackupParams(TFbConnectParams &params)
{
    if (!FDataBase || !FDataBase->IsConnected())
        return false;
    params = FDataBase->Connection().Params();
    if (params.local)
        return true;
    // The server's administrator, with the password typed now and never kept.
    TFormServerPassword ask(QStringLiteral("SYSDBA"), params.host, false, this);
    ask.CheckRemember()->setChecked(false);
    ask.CheckRemember()->hide();
    // Cancelling the dialog or leaving the password empty both count as refusal.
    if (ask.exec() != QDialog::Accepted || ask.EditPassword()->text().isEmpty())
        return false;
    params.user = QStringLiteral("SYSDBA");
    params.password = ask.EditPassword()->text();
    return true;
}

// Turns each status into its message. Ok shows nothing and Cancelled is only an information
// message. Some messages name the file, others carry the engine's error text.
void TFormMainZor::ShowBackupFailure(const TBackupOutcome &o)
{
    const QString file = QDir::toNativeSeparators(o.File);
    switch (o.Status) {
    case TBackupStatus::Ok: return;
    case TBackupStatus::FolderMissing: ShowErrorMessage(zorFormat(strtxtBackup_002, file)); return;
    case TBackupStatus::FolderNotWritable: ShowErrorMessage(zorFormat(strtxtBackup_003, file)); return;
    case TBackupStatus::WriteFailed: ShowErrorMessage(zorFormat(strtxtBackup_004, o.ErrorText)); return;
    case TBackupStatus::Cancelled: ShowInfoMessage(zorFormat(strtxtBackup_005)); return;
    case TBackupStatus::WrongPassword: ShowErrorMessage(zorFormat(strtxtBackup_006)); return;
    case TBackupStatus::NoConnection: ShowErrorMessage(zorFormat(strtxtBackup_007)); return;
    case TBackupStatus::NotAdministrator: ShowErrorMessage(zorFormat(strtxtBackup_008)); return;
    case TBackupStatus::VerifyFailed: ShowErrorMessage(zorFormat(strtxtBackup_009, file)); return;
    case TBackupStatus::FileDamaged: ShowErrorMessage(zorFormat(strtxtBackup_010)); return;
    case TBackupStatus::TargetExists: ShowErrorMessage(zorFormat(strtxtBackup_011, file)); return;
    case TBackupStatus::RestoredUnusable: ShowErrorMessage(zorFormat(strtxtBackup_012)); return;
    case TBackupStatus::SwapFailed: ShowErrorMessage(zorFormat(strtxtBackup_013, o.ErrorText)); return;
    case TBackupStatus::ServerError: ShowErrorMessage(zorFormat(strtxtBackup_014)); return;
    }
}

TBackupOutcome TFormMainZor::RunBackup(const TFbConnectParams &params, const QString &title)
{
    // The settings are read anew on each run, so a changed folder or keep count applies at once.
    const TBackupSettings settings = BackupSettings();
    TBackupManager manager(params);
    manager.SetProgress(ProgressToWindow(title));
    // The progress window stays up until Backup returns, because this scope ends with the
    // function.
    TzorProgressForcedScope progress(title, true);
    return manager.Backup(settings.Folder(), settings.KEEP_COUNT);
}

void TFormMainZor::ConnectBackupCommands()
{
    // Non-administrators only lose the visibility of these commands; the handlers below are still
    // connected for every user type.
    const bool administrator = UserType() == utAdministrator;
    for (const char *name : {"AkcBackupNow", "AkcRestore", "AkcHealthCheck"})
        FActions.value(QLatin1String(name))->setVisible(administrator);

    connect(FActions.value(QStringLiteral("AkcBackupNow")), &QAction::triggered, this, [this] {
        TFbConnectParams params;
        if (!BackupParams(params))
            return;
        const TBackupOutcome o = RunBackup(params, zorFormat(strtxtBackup_020));
        if (o.Ok())
            ShowInfoMessage(zorFormat(strtxtBackup_001, QDir::toNativeSeparators(o.File)));
        else
            ShowBackupFailure(o);
    });

    connect(FActions.value(QStringLiteral("AkcRestore")), &QAction::triggered, this, [this] {
        TFbConnectParams params;
        if (!BackupParams(params))
            return;
        const QString file =
            QFileDialog::getOpenFileName(this, zorTr("TFormBackup.ChooseBackup"), BackupSettings().Folder(),
                                         zorTr("TFormBackup.BackupFilter") + QStringLiteral(" (*.fbk.gz)"));
        if (file.isEmpty())
            return;
        TBackupManager manager(params);
        QDateTime taken;
        // The chosen file's time is found among the backups listed in its folder, comparing by
        // QFileInfo. A file that is not in the list is named by its file name in the confirmation.
        for (const TBackupFile &b : manager.ListBackups(QFileInfo(file).path()))
            if (QFileInfo(b.Path) == QFileInfo(file))
                taken = b.Time;
        const QString when = taken.isValid() ? When(taken) : QFileInfo(file).fileName();
        manager.SetProgress(ProgressToWindow(zorFormat(strtxtBackup_021)));

        // On a server the backup is restored as a new database and the live one stays in use. The
        // proposed name comes from SiblingDatabase with "-restored.fdb".
        if (!params.local) {
            bool ok = false;
            const QString target =
                QInputDialog::getText(this, zorTr("TFormBackup.RestoreCaption"), zorFormat(strtxtBackup_023),
                                      QLineEdit::Normal, manager.SiblingDatabase(QStringLiteral("-restored.fdb")), &ok)
                    .trimmed();
            // Cancelling, leaving the name empty or declining the confirmation ends the command
            // with nothing done.
            if (!ok || target.isEmpty() || !AskConfirmation(zorFormat(strtxtBackup_016, when, target, params.host)))
                return;
            TBackupOutcome o;
            {
                TzorProgressForcedScope progress(zorFormat(strtxtBackup_021), true);
                o = manager.RestoreToNew(file, target);
            }
            if (o.Ok())
                ShowInfoMessage(zorFormat(strtxtBackup_017, target, params.host));
            else
                ShowBackupFailure(o);
            return;
        }

        // A local restore first builds a sibling ".restoring.fdb" and then swaps it in for the
        // live file.
        const QString live = params.database;
        if (!AskConfirmation(zorFormat(strtxtBackup_015, when,
                                       QDir::toNativeSeparators(live + TBackupManager::BeforeRestoreSuffix()))))
            return;
        const QString restored = manager.SiblingDatabase(QStringLiteral(".restoring.fdb"));
        TBackupOutcome o;
        {
            TzorProgressForcedScope progress(zorFormat(strtxtBackup_021), true);
            o = manager.RestoreToNew(file, restored);
        }
        // A failed restore leaves the live database, its connection and the open windows as they
        // were.
        if (!o.Ok()) {
            ShowBackupFailure(o);
            return;
        }
        // The live file is swapped only with every window and the
        // connection closed; the program then starts again at the login.
        FMdi->closeAllSubWindows();
        FDataBase->CloseConnection();
        // Whether the swap succeeds or fails, the flags below are set and the window closes. On
        // failure the restored copy is removed first.
        o = TBackupManager::SwapInRestored(live, restored);
        if (!o.Ok()) {
            QFile::remove(restored);
            ShowBackupFailure(o);
        }
        // FSkipBackupOnClose keeps BackupOnClose from backing up the just-swapped database.
        // FRestartAfterClose makes RestartIfAsked start the program again.
        FSkipBackupOnClose = true;
        FRestartAfterClose = true;
        close();
    });

    // A report with Checked false carries only the outcome. A finished check is kept in
    // FLastHealthText, which HealthSummary returns for the rest of the run.
    connect(FActions.value(QStringLiteral("AkcHealthCheck")), &QAction::triggered, this, [this] {
        TFbConnectParams params;
        if (!BackupParams(params))
            return;
        TBackupManager manager(params);
        manager.SetProgress(ProgressToWindow(zorFormat(strtxtBackup_022)));
        THealthReport r;
        {
            TzorProgressForcedScope progress(zorFormat(strtxtBackup_022), true);
            r = manager.Health(BackupSettings().Folder());
        }
        if (!r.Checked) {
            ShowBackupFailure(r.Outcome);
            return;
        }
        FLastHealthText = HealthText(r);
        // When errors were found, the engine's error lines are passed with the message as its
        // detail.
        if (r.Errors > 0)
            ShowErrorMessage(FLastHealthText, r.ErrorLines.join(u'\n'));
        else
            ShowInfoMessage(FLastHealthText);
    });
}

QString TFormMainZor::HealthText(const THealthReport &r) const
{
    // The size is formatted by the current locale, e.g. 1572864 bytes becomes about "1.5 MiB".
    return zorFormat(strtxtBackup_018, r.Errors, r.Warnings, QLocale().formattedDataSize(r.SizeBytes), r.TransactionGap,
                     When(r.LastGoodBackup));
}

// Returns an empty string when nothing is connected and no check was run.
QString TFormMainZor::HealthSummary()
{
    if (!FLastHealthText.isEmpty())
        return FLastHealthText;
    if (!FDataBase || !FDataBase->IsConnected())
        return QString();
    // Without a check in this run: the figures that need no validation.
    TBackupManager manager(FDataBase->Connection().Params());
    // Figures reads from the open connection instead of running a validation.
    const THealthReport r = manager.Figures(FDataBase->Connection(), BackupSettings().Folder());
    return zorFormat(strtxtBackup_025, QLocale().formattedDataSize(r.SizeBytes), r.TransactionGap,
                     When(r.LastGoodBackup));
}

void TFormMainZor::BackupOnClose()
{
    // Only a local, connected database that was not just restored gets a backup on close.
    if (FSkipBackupOnClose || !FIni || !FIni->DB_IS_LOCAL || !FDataBase || !FDataBase->IsConnected())
        return;
    const TBackupSettings settings = BackupSettings();
    const TFbConnectParams params = FDataBase->Connection().Params();
    // Whether a backup is due is decided from the backup folder, AUTO_AGE_DAYS and zorClock's
    // current time.
    if (!TBackupManager(params).IsAutomaticBackupDue(settings.Folder(), settings.AUTO_AGE_DAYS, zorClock::Now()))
        return;
    // Cancel in the progress window skips it this time.
    const TBackupOutcome o = RunBackup(params, zorFormat(strtxtBackup_024));
    if (!o.Ok() && o.Status != TBackupStatus::Cancelled)
        ShowBackupFailure(o);
}

void TFormMainZor::RestartIfAsked()
{
    // Starts a separate process with the same arguments; mid(1) drops the program path that
    // arguments() lists first.
    if (FRestartAfterClose)
        QProcess::startDetached(QCoreApplication::applicationFilePath(), QCoreApplication::arguments().mid(1));
}
