// The main window's help commands: the manual and remote support.

#include "frmMainZOR.h"

#include "frmAppMessages.h"
#include "frmManual.h"
#include "zorIniManager.h"
#include "zorRemoteSupport.h"
#include "zorResources.h"

#include <QAction>
#include <QDir>
#include <QMenu>

namespace {

const char *CommandOf(TRemoteSupportKind kind)
{
    return kind == TRemoteSupportKind::TeamViewer ? "ActHelpTeamViewer" : "ActHelpAnyDesk";
}

// Enables a command and gives it its hint, or disables it with the reason.
void SetCommandState(QAction *a, bool enabled, const QString &reason)
{
    a->setEnabled(enabled);
    a->setToolTip(enabled ? a->text() : reason);
    a->setStatusTip(enabled ? QString() : reason);
}

// The remote-support command's caption, state and hint from the settings.
void UpdateRemoteCommand(QAction *a, TRemoteSupportKind kind, const TRemoteSupportEntry &entry)
{
    const QString name = QStringLiteral("TFormMainZor.") + QLatin1String(CommandOf(kind));
    a->setText(entry.Caption.isEmpty() ? zorResources::Text(name.toUtf8().constData()) : entry.Caption);
    switch (zorRemoteSupport::StateOf(entry)) {
    case zorRemoteSupport::TState::Ready: SetCommandState(a, true, {}); break;
    case zorRemoteSupport::TState::NotSet: SetCommandState(a, false, zorTr("TFormMainZor.HelpNotSet")); break;
    case zorRemoteSupport::TState::Missing:
    case zorRemoteSupport::TState::NotRunnable:
        SetCommandState(a, false,
                        zorFormat(zorTr("TFormMainZor.HelpMissing"), QDir::toNativeSeparators(entry.Program)));
        break;
    }
}

} // namespace

void TFormMainZor::ConnectHelpCommands()
{
    // The manual is the program's own: always offered, disabled with the
    // reason when it is not installed.
    QAction *manual = Action(QStringLiteral("actManual"));
    manual->setVisible(true);
    connect(manual, &QAction::triggered, this, [this] {
        const int language = TModuleDispacher::ActiveLanguage();
        if (auto *open = findChild<TFormManual *>(QLatin1String(TFormManual::WindowName));
            open && open->Language() == language) {
            open->showNormal();
            open->raise();
            open->activateWindow();
            return;
        } else if (open) {
            open->close();
        }
        auto *window = new TFormManual(language, this);
        window->show();
    });

    const auto updateCommands = [this] {
        const int language = TModuleDispacher::ActiveLanguage();
        QAction *manualCommand = Action(QStringLiteral("actManual"));
        SetCommandState(manualCommand, TFormManual::IsAvailable(language),
                        zorFormat(zorTr("TFormMainZor.ManualMissing"),
                                  QDir::toNativeSeparators(TFormManual::LanguageFolder(language).isEmpty()
                                                               ? QStringLiteral("manual")
                                                               : TFormManual::LanguageFolder(language))));
        for (TRemoteSupportKind kind : {TRemoteSupportKind::TeamViewer, TRemoteSupportKind::AnyDesk})
            UpdateRemoteCommand(Action(QLatin1String(CommandOf(kind))), kind, FIni->RemoteSupport.Entry(kind));
    };

    for (TRemoteSupportKind kind : {TRemoteSupportKind::TeamViewer, TRemoteSupportKind::AnyDesk}) {
        connect(Action(QLatin1String(CommandOf(kind))), &QAction::triggered, this, [this, kind, updateCommands] {
            const TRemoteSupportEntry entry = FIni->RemoteSupport.Entry(kind);
            if (zorRemoteSupport::StateOf(entry) != zorRemoteSupport::TState::Ready) {
                ShowWarningMessage(zorFormat(strtxtHelp_002, QDir::toNativeSeparators(entry.Program)));
                updateCommands();
                return;
            }
            // Started beside whatever runs already: nothing is ended.
            if (!zorRemoteSupport::Start(entry))
                ShowErrorMessage(zorFormat(strtxtHelp_001, QDir::toNativeSeparators(entry.Program)));
        });
    }

    // The settings or the language may have changed since: the menu is
    // brought up to date each time it opens.
    if (QMenu *help = FMenus.value(QStringLiteral("MenuHelp"))) {
        help->setToolTipsVisible(true);
        connect(help, &QMenu::aboutToShow, this, updateCommands);
    }
    updateCommands();
}
