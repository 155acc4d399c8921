/*
 * Implements the program's main window: an MDI area for child windows, four dockable tree panes
 * and menu actions looked up by name in FActions. CreateMain drives start-up in order: settings
 * (running the first-start dialog when there is none), language, database module and shutdown
 * hook, style and managers. It continues with a local schema check, login, splash, connection and
 * schema check, then trees, live updates on a server, and the maximised window. Record-change
 * messages arrive through event as TZorMessageEvent; they update the trees and the windows that
 * follow them, and are then posted on to every child window. The destructor tears everything down
 * in a fixed order.
 */
#include "frmMainZOR.h"

#include "frmFirstStart.h"

#include "frmAbout.h"
#include "frmAppMessages.h"
#include "frmConfig.h"
#include "frmProgress.h"
#include "frmSplitter.h"
#include "frmUserLogin.h"
#include "modChanceManager.h"
#include "modCustomerManager.h"
#include "modEventManager.h"
#include "modFileManager.h"
#include "modFileModule.h"
#include "modKnowledgeManager.h"
#include "modKnowledgeModule.h"
#include "modLocationManager.h"
#include "modScaleManager.h"
#include "modScaleModule.h"
#include "modUserManager.h"
#include "modCommonDbFunctions.h"
#include "modDataBase.h"
#include "modLiveUpdates.h"
#include "fbConnection.h"
#include "zorChildWindows.h"
#include "zorEditedFile.h"
#include "zorIniManager.h"
#include "zorLog.h"
#include "zorNotify.h"
#include "zorPaths.h"
#include "zorResources.h"
#include "zorSchema.h"
#include "zorShutdown.h"
#include "zorStyle.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTimer>

// Delay before the splash closes once the window has been shown; being static, it can be changed
// before start-up.
int TFormMainZor::SplashCloseMs = 1000;
// When set, these hooks receive the login and first-start dialogs in place of exec, and their
// return value stands for acceptance.
std::function<bool(TFormUserLogin &)> TFormMainZor::LoginAnswer;
std::function<bool(TFormFirstStart &)> TFormMainZor::FirstStartAnswer;

TFormMainZor::TFormMainZor()
{
    setObjectName(QStringLiteral("TFormMainZor"));
    FMdi = new QMdiArea(this);
    FMdi->setObjectName(QStringLiteral("MdiArea"));
    FMdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    FMdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(FMdi);
    BuildActions();
    BuildMenus();
    BuildPanes();
    BuildStatusBar();
    MarkCommandsBuilt();
    // The Build steps run before Retranslate, so what they create exists when it is labelled; the
    // connections below find actions in FActions by name.
    Retranslate();

    // Connects the triggered signal of the action stored under name to slot, so each name must
    // match a key that BuildActions put in FActions.
    auto on = [this](const char *name, auto slot) {
        connect(FActions.value(QLatin1String(name)), &QAction::triggered, this, slot);
    };
    on("AkcClose", [this] { close(); });
    on("AkcAbout", [this] {
        TFormAbout about(this);
        about.SetHealthText(HealthSummary());
        about.exec();
    });
    on("AkcConfigShow", [this] {
        // Before settings are loaded there is nothing to configure. A settings file deleted since
        // start-up is reported, together with the command that recreates it, instead of the dialog
        // being opened.
        if (!FIni)
            return;
        if (!QFile::exists(FIni->FileName)) {
            ShowErrorMessage(zorFormat(strtxtSettingsFile_006, QDir::toNativeSeparators(FIni->FileName),
                                       zorSchema::RecreateCommand(true, QString(), zorPaths::LocalDatabaseFile())));
            return;
        }
        TFormConfig config(FIni.get(), UserType(), this, this);
        config.exec();
    });
    on("AkcCloseAllWindows", [this] { FMdi->closeAllSubWindows(); });
    on("actWindowsHorizontal", [this] { ArrangeTile(Qt::Horizontal); });
    on("actWindowsVertically", [this] { ArrangeTile(Qt::Vertical); });
    on("akcCascade", [this] {
        // Every child is restored to normal before cascadeSubWindows lays them out.
        for (QMdiSubWindow *s : FMdi->subWindowList())
            s->showNormal();
        FMdi->cascadeSubWindows();
    });
    on("actMinimalize", [this] {
        for (QMdiSubWindow *s : FMdi->subWindowList())
            s->showMinimized();
    });
    on("actMaxymalize", [this] {
        // Only the oldest child, the first in creation order, is maximised.
        const QList<QMdiSubWindow *> list = FMdi->subWindowList(QMdiArea::CreationOrder);
        if (!list.isEmpty())
            list.first()->showMaximized();
    });
    const char *views[] = {"AkcViewCustomer", "AkcViewProducer", "AkcViewEvent", "AkcViewUser"};
    // Each view action passes its checked state for pane p. The array's order is taken as the
    // TPane order, as UpdatePaneTicks also does.
    for (int p = 0; p < 4; ++p) {
        connect(FActions.value(QLatin1String(views[p])), &QAction::triggered, this,
                [this, p](bool checked) { SetPaneVisible(TPane(p), checked); });
    }
    on("AkcViewShowAllTrees", [this] {
        for (int p = 0; p < 4; ++p)
            SetPaneVisible(TPane(p), true);
    });
    on("AkcViewHideAllTrees", [this] {
        for (int p = 0; p < 4; ++p)
            SetPaneVisible(TPane(p), false);
    });
}

TFormMainZor::~TFormMainZor()
{
    // The shutdown hook captures this, so it is cleared before anything else goes.
    zorShutdown::SetCloseDatabase(nullptr);
    // The panes report their hiding while the window is torn down; nothing
    // here may listen any more.
    for (QDockWidget *pane : FPanes)
        pane->disconnect(this);
    // Other workstations' changes stop arriving first.
    FLiveUpdates.reset();
    // Child windows go before the managers they use; the settings go last.
    qDeleteAll(FMdi->subWindowList());
    // Tree pointers are cleared before the panes are deleted.
    FTreeCustomers = FTreeProducers = nullptr;
    FTreeEvents = nullptr;
    FTreeUsers = nullptr;
    for (QDockWidget *pane : FPanes)
        delete pane;
    // Managers and modules are released in this order, with the common functions and then the
    // database module after all of them.
    FScaleManager.reset();
    FScaleModule.reset();
    FChanceManager.reset();
    FChanceModule.reset();
    FProducerManager.reset();
    FCustomerManager.reset();
    FCustomerModule.reset();
    FUserManager.reset();
    FEventManager.reset();
    FFileManager.reset();
    FFileModule.reset();
    FLocationManager.reset();
    FKnowledgeManager.reset();
    FKnowledgeModule.reset();
    FCommon.reset();
    FDataBase.reset();
    FIni.reset();
}

void TFormMainZor::SplashStep(int step)
{
    // Does nothing before CreateMain has made the splash.
    if (FSplash)
        FSplash->SetStep(step);
}

TFormMainZor::TStartResult TFormMainZor::CreateMain()
{
    // Progress display stays off until the splash closes in OnMainShown, and Polish is active
    // until the settings name a language.
    TzorProgress::SetEnabled(false);
    TModuleDispacher::SetActiveLanguage(TModuleDispacher::Polish);

    if (!LoadSettingsFile())
        return StartNoSettings;
    // A language code in the settings that cannot be activated falls back to English.
    if (!TModuleDispacher::SetActiveLanguage(FIni->LANGUAGE_IDX))
        TModuleDispacher::SetActiveLanguage(TModuleDispacher::English);
    // Settings repaired during loading are named in one information message, joined by commas.
    if (!FIni->Repaired().isEmpty())
        ShowInfoMessage(zorFormat(strtxtSettingsFile_004, QDir::toNativeSeparators(FIni->FileName),
                                  FIni->Repaired().join(QStringLiteral(", "))));

    // An existing database module is kept; one is made only if none exists yet.
    if (!FDataBase)
        FDataBase = std::make_unique<TModuleDataBase>(FIni.get());
    // A signal ends the run with the work rolled back and the database closed.
    zorShutdown::SetCloseDatabase([this] {
        if (FDataBase)
            FDataBase->CloseConnection();
    });
    ApplyStyle(FIni->VIEW_STYLE_FORMS);
    CreateManagers();

    // An unfinished local database is refused before anyone tries to log in
    // to it (its login procedures may be missing).
    if (FIni->DB_IS_LOCAL && !IsLocalSchemaComplete(zorPaths::LocalDatabaseFile()))
        return StartIncompleteDatabase;

    // The login window connects in the chosen mode and checks the user.
    {
        TFormUserLogin login(FIni.get(), FDataBase.get(), FUserManager.get(), zorPaths::LocalDatabaseFile());
        // A declined login, or a shutdown signal that arrives during it, ends start-up without
        // opening the main window.
        const bool accepted = LoginAnswer ? LoginAnswer(login) : login.exec() == QDialog::Accepted;
        if (!accepted || zorShutdown::IsEnding())
            return StartLoginCancelled;
    }

    FSplash = new TFormSplitter(7);
    FSplash->show();

    // A connection is made here only when the login left none open; any result other than
    // Connected ends start-up with an error.
    if (!FDataBase->IsConnected()
        && FDataBase->ConnectAtLogin(zorPaths::LocalDatabaseFile()) != TModuleDataBase::TLoginConnect::Connected) {
        ShowErrorMessage(strtxtMain_002);
        FSplash->close();
        return StartNoConnection;
    }
    // Checked on the live connection, which covers server databases too; the earlier check runs
    // only for local ones.
    if (zorSchema::Check(FDataBase->Connection()) == zorSchema::TState::Incomplete) {
        FSplash->close();
        ShowIncompleteDatabase();
        FDataBase->CloseConnection();
        return StartIncompleteDatabase;
    }
    FCommon = std::make_unique<TModuleCommonFunctions>(FDataBase->Connection());

    CreateTrees();
    DisableCommandsWithoutHandler();
    FillTrees();
    // On a server, other workstations' saves reach the trees and windows
    // as this one's own do.
    if (!FIni->DB_IS_LOCAL) {
        FLiveUpdates = std::make_unique<TModuleLiveUpdates>(FDataBase->Connection(), OthersChangesReceiver());
        FLiveUpdates->Start();
    }
    ComposeStatusText();
    UpdatePaneTicks();
    showMaximized();
    return StartOk;
}

// Returns false whenever start-up should end: the first start was declined or left no file, the
// settings are missing, the reset was declined, or the defaults could not be set up. Only an
// unreadable file leads to the question about starting from defaults, which names the backup file.
bool TFormMainZor::LoadSettingsFile()
{
    const QString settingsFile = zorPaths::SettingsFile();
    const QString shown = QDir::toNativeSeparators(settingsFile);
    // A user without settings sets up his workstation first; declining ends
    // the program.
    if (!QFile::exists(settingsFile)) {
        TFormFirstStart first;
        const bool accepted = FirstStartAnswer ? FirstStartAnswer(first) : first.exec() == QDialog::Accepted;
        // Acceptance alone is not enough: the settings file must exist afterwards.
        if (!accepted || !QFile::exists(settingsFile)) {
            ShowErrorMessage(strtxtMain_001);
            return false;
        }
    }
    // Folders and files made by older versions were open to every user of
    // the computer; the settings hold the server password.
    zorPaths::EnsureDataFolders();
    zorPaths::MakeOwnerOnly(settingsFile);
    FIni = std::make_unique<TIniManager>(settingsFile);
    switch (FIni->LoadSettings()) {
    case TIniManager::TLoad::Loaded: return true;
    case TIniManager::TLoad::Missing:
        ShowErrorMessage(zorFormat(strtxtSettingsFile_001, shown,
                                   zorSchema::RecreateCommand(true, QString(), zorPaths::LocalDatabaseFile())));
        return false;
    case TIniManager::TLoad::Unreadable: break;
    }
    if (!AskConfirmation(zorFormat(strtxtSettingsFile_002, shown,
                                   QDir::toNativeSeparators(TIniManager::BackupFileName(settingsFile)))))
        return false;
    if (!FIni->StartFromDefaults()) {
        ShowErrorMessage(zorFormat(strtxtSettingsFile_005, shown));
        return false;
    }
    return true;
}

bool TFormMainZor::IsLocalSchemaComplete(const QString &databaseFile)
{
    // A file that is missing or cannot be opened is the login's to report,
    // with its cause.
    if (!QFile::exists(databaseFile) || !FDataBase->ConnectLocal(databaseFile))
        return true;
    // The file opened, so the schema is checked and the connection closed again before the login
    // runs; an incomplete schema is reported here.
    const bool incomplete = zorSchema::Check(FDataBase->Connection()) == zorSchema::TState::Incomplete;
    FDataBase->CloseConnection();
    if (incomplete)
        ShowIncompleteDatabase();
    return !incomplete;
}

void TFormMainZor::ShowIncompleteDatabase()
{
    const TFbConnectParams p = FDataBase->Connection().Params();
    // A positive port is appended after a slash, so host "srv" with port 3050 shows "srv/3050"; a
    // port of zero or less shows the host alone.
    const QString host = p.port > 0 ? p.host + u'/' + QString::number(p.port) : p.host;
    ShowErrorMessage(zorSchema::IncompleteMessage(p.local, host, p.database));
}

QMdiSubWindow *TFormMainZor::FindChildWindow(const char *className, int id) const
{
    return zorChildWindows::Find(FMdi, className, id);
}

bool TFormMainZor::BringChildForward(const char *className, int id)
{
    QMdiSubWindow *s = FindChildWindow(className, id);
    if (!s)
        return false;
    zorChildWindows::BringToFront(FMdi, s);
    return true;
}

QMdiSubWindow *TFormMainZor::ShowChildWindow(QWidget *window, int id)
{
    // The id tag is what FindChildWindow and BringChildForward match on later; the bar style is
    // applied only once settings exist.
    zorChildWindows::SetTag(window, id);
    if (FIni)
        zorStyle::ApplyBarStyle(window, FIni->GetBarStyle());
    return zorChildWindows::Show(FMdi, window);
}

bool TFormMainZor::event(QEvent *e)
{
    // Program messages are consumed here. The first Show event posts WM_MAIN_SHOWN, so OnMainShown
    // runs once, after the window is on screen.
    if (e->type() == TZorMessageEvent::EventType()) {
        HandleMessage(*static_cast<TZorMessageEvent *>(e));
        return true;
    }
    if (e->type() == QEvent::Show && !FShownOnce) {
        FShownOnce = true;
        zorPostMessage(this, WM_MAIN_SHOWN, 0, 0);
    }
    return QMainWindow::event(e);
}

void TFormMainZor::HandleMessage(const TZorMessageEvent &m)
{
    switch (m.Msg) {
    case WM_MAIN_SHOWN: OnMainShown(); return;
    case WM_RECORD_ADDED:
    case WM_RECORD_CHANGED:
    case WM_RECORD_DELETED: {
        QString failure;
        {
            // The progress scope closes before any error is shown, so the message box does not
            // appear under the progress display.
            TzorProgressScope progress;
            try {
                // WParam carries the entity kind and LParam the record id; both go to the tree
                // update and to each family of following windows.
                const int entity = int(m.WParam);
                const int id = int(m.LParam);
                if (m.Msg == WM_RECORD_ADDED)
                    RecordAdded(entity, id);
                else if (m.Msg == WM_RECORD_CHANGED)
                    RecordChanged(entity, id);
                else
                    RecordDeleted(entity, id);
                ScaleWindowsFollow(m.Msg, entity, id);
                EventWindowsFollow(m.Msg, entity, id);
                UserWindowsFollow(m.Msg, entity, id);
                CustomerWindowsFollow(m.Msg, entity, id);
            } catch (const std::exception &e) {
                // The trees may be behind the database now: say so, and why in the log.
                failure = QString::fromLocal8Bit(e.what());
            } catch (...) {
                failure = QStringLiteral("unknown error");
            }
        }
        // A failure is logged with the message number and both parameters, and the user sees only
        // the general load error.
        if (!failure.isEmpty()) {
            zorLog::Write(QStringLiteral("Change notification %1 (%2, %3)").arg(m.Msg).arg(m.WParam).arg(m.LParam),
                          failure);
            ShowErrorMessage(strtxt_LoadFailed);
        }
        // After an add, AddingRecord is cleared unless FFollowingOthers is set. The children
        // receive the message whether or not the update failed.
        if (m.Msg == WM_RECORD_ADDED && !FFollowingOthers)
            AddingRecord = false;
        ForwardToChildren(m);
        return;
    }
    case WM_STYLE_CHANGED:
        // The style code travels in WParam; the main window restyles itself before passing the
        // message on.
        ApplyStyle(int(m.WParam));
        ForwardToChildren(m);
        return;
    default: ForwardToChildren(m); return;
    }
}

void TFormMainZor::ForwardToChildren(const TZorMessageEvent &m)
{
    // Messages are posted, not sent, so each child handles its copy later from the event queue.
    for (QWidget *w : zorChildWindows::Windows(FMdi))
        zorPostMessage(w, m.Msg, m.WParam, m.LParam);
}

void TFormMainZor::OnMainShown()
{
    // A logged-in user starts with his upcoming events in view.
    if (UserId() > 0)
        Action(QStringLiteral("AkcEventRemind"))->trigger();
    SplashStep(6);
    // Closing the splash and re-enabling progress wait SplashCloseMs; a leftover edited file is
    // offered only when a connection is open.
    QTimer::singleShot(SplashCloseMs, this, [this] {
        if (FSplash)
            FSplash->close();
        TzorProgress::SetEnabled(true);
        // An edit of a stored file left by an earlier run is offered back.
        if (FFileManager && FDataBase && FDataBase->IsConnected())
            zorEditedFile::OfferLeftover(*FFileManager);
    });
}

void TFormMainZor::ApplyStyle(int code)
{
    // Codes outside vsEnhanced..vsXP are ignored and leave the current style as it is.
    const bool known = code >= vsEnhanced && code <= vsXP;
    if (!known)
        return;
    zorStyle::ApplyBarStyle(this, TIniManager::BarStyleOf(code));
    zorStyle::ApplyDockingStyle(this, TIniManager::DockingStyleOf(code));
}

void TFormMainZor::closeEvent(QCloseEvent *e)
{
    // After a restore the program ends without asking: the database is closed.
    if (!FRestartAfterClose && !AskConfirmation(zorFormat(strtxtMain_004))) {
        e->ignore();
        return;
    }
    // A file opened from the database and edited is stored back or
    // discarded first; cancelling keeps the program open.
    if (FFileManager && !zorEditedFile::Settle(*FFileManager)) {
        e->ignore();
        return;
    }
    // Child windows close and the backup runs before the event is accepted, and the restart comes
    // last.
    FMdi->closeAllSubWindows();
    BackupOnClose();
    e->accept();
    RestartIfAsked();
}

void TFormMainZor::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::LanguageChange)
        Retranslate();
    QMainWindow::changeEvent(e);
}

void TFormMainZor::UpdateWindowList()
{
    // The list is rebuilt from scratch each time: entries come in creation order, the active
    // window is ticked, and each entry brings its window to the front.
    FWindowList->clear();
    QMdiSubWindow *active = FMdi->activeSubWindow();
    for (QMdiSubWindow *s : FMdi->subWindowList(QMdiArea::CreationOrder)) {
        QAction *a = FWindowList->addAction(s->windowTitle());
        a->setCheckable(true);
        a->setChecked(s == active);
        connect(a, &QAction::triggered, this, [this, s] { zorChildWindows::BringToFront(FMdi, s); });
    }
}

void TFormMainZor::UpdatePaneTicks()
{
    const char *views[] = {"AkcViewCustomer", "AkcViewProducer", "AkcViewEvent", "AkcViewUser"};
    for (int p = 0; p < 4; ++p)
        FActions.value(QLatin1String(views[p]))->setChecked(!FPanes[p]->isHidden());
}

void TFormMainZor::SetPaneVisible(TPane pane, bool visible)
{
    // A limited-access user never sees the users pane.
    if (pane == PaneUsers && visible && UserType() == utLimitedAccess)
        return;
    FPanes[pane]->setVisible(visible);
    // A pane that is shown is raised, and the view ticks are then refreshed to match every pane.
    if (visible)
        FPanes[pane]->raise();
    UpdatePaneTicks();
}

void TFormMainZor::ArrangeTile(Qt::Orientation orientation)
{
    const QList<QMdiSubWindow *> list = FMdi->subWindowList(QMdiArea::CreationOrder);
    if (list.isEmpty())
        return;
    // Every child back to its normal size first, the maximised ones before
    // the rest: while one child is maximised the area maximises each child
    // that is shown normal again.
    for (QMdiSubWindow *s : list)
        if (s->isMaximized())
            s->showNormal();
    for (QMdiSubWindow *s : list)
        s->showNormal();
    const QRect area = FMdi->viewport()->rect();
    const int n = int(list.size());
    // Each child gets an equal share of the viewport, and the remainder of the integer division
    // stays empty. For example, a height of 500 with 3 children gives 166-pixel rows at 0, 166 and
    // 332, leaving 2 pixels.
    for (int i = 0; i < n; ++i) {
        if (orientation == Qt::Horizontal) {
            const int h = area.height() / n;
            list[i]->setGeometry(0, i * h, area.width(), h);
        } else {
            const int w = area.width() / n;
            list[i]->setGeometry(i * w, 0, w, area.height());
        }
    }
}
