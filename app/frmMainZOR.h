#pragma once
// The main window: the four tree panes, the MDI area for record windows,
// menus, toolbars and the status bar. It owns the settings, the data modules
// and the managers for the whole run, and dispatches change notifications.

#include <QHash>
#include <QMainWindow>

#include "frmSplitter.h"
#include <QPointer>

#include <functional>
#include <memory>

class QAction;
class QActionGroup;
class QDockWidget;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;

class TIniManager;
class TModuleChanceManager;
class TModuleCommonFunctions;
class TChanceManager;
class TModuleDataBase;
class TModuleLiveUpdates;
class TZorMessageEvent;
class TLocationManager;
class TEventManager;
class TUserManager;
class TModuleCustomerManager;
class TCustomerManager;
class TModuleScaleManager;
class TScaleManager;
class TModuleKnowledgeManager;
class TKnowledgeManager;
class TModuleFileManager;
class TFileManager;
class TCustomerTreeView;
class TEventTreeView;
class TUserTreeView;
class TFormUserLogin;
class TFormFirstStart;
struct TBackupOutcome;
struct TBackupSettings;
struct TFbConnectParams;
struct THealthReport;
struct TScaleWindowContext;

class TFormMainZor : public QMainWindow {
    Q_OBJECT
public:
    // The panes of the four trees, and the hidden chances pane.
    enum TPane { PaneCustomers, PaneProducers, PaneEvents, PaneUsers, PaneChances, PaneCount };

    // Results of start-up.
    enum TStartResult {
        StartOk = 0,
        StartNoSettings = 1,
        StartLoginCancelled = 2,
        StartNoConnection = 3,
        StartIncompleteDatabase = 4,
    };

    TFormMainZor();
    ~TFormMainZor() override;

    // Runs the program's start-up, from the settings file to the filled
    // trees; the window is shown when it returns StartOk.
    TStartResult CreateMain();

    QAction *Action(const QString &name) const { return FActions.value(name); }
    QDockWidget *Pane(TPane pane) const { return FPanes[pane]; }
    QMdiArea *MdiArea() const { return FMdi; }
    QLabel *StatusText() const { return FStatusText; }
    TIniManager *Ini() const { return FIni.get(); }
    TModuleDataBase *DataBase() const { return FDataBase.get(); }
    // The database's health for the about window: the latest check of this
    // run, else its size, transaction gap and last good backup.
    QString HealthSummary();
    // Changes of other workstations (remote mode only; null otherwise).
    TModuleLiveUpdates *LiveUpdates() const { return FLiveUpdates.get(); }
    // Where other workstations' changes are posted: each is handled as a
    // local save's message (FollowOthersChange).
    QObject *OthersChangesReceiver();
    void FollowOthersChange(const TZorMessageEvent &m);
    TFormSplitter *Splash() const { return FSplash; }
    TUserManager *UserManager() const { return FUserManager.get(); }
    TEventManager *EventManager() const { return FEventManager.get(); }
    TCustomerManager *CustomerManager() const { return FCustomerManager.get(); }
    TCustomerManager *ProducerManager() const { return FProducerManager.get(); }
    TChanceManager *ChanceManager() const { return FChanceManager.get(); }
    TScaleManager *ScaleManager() const { return FScaleManager.get(); }
    TLocationManager *LocationManager() const { return FLocationManager.get(); }
    TKnowledgeManager *KnowledgeManager() const { return FKnowledgeManager.get(); }
    TFileManager *FileManager() const { return FFileManager.get(); }
    TCustomerTreeView *TreeCustomers() const { return FTreeCustomers; }
    TCustomerTreeView *TreeProducers() const { return FTreeProducers; }
    TEventTreeView *TreeEvents() const { return FTreeEvents; }
    TUserTreeView *TreeUsers() const { return FTreeUsers; }
    // The logged-in user's id and type.
    qint32 UserId() const;
    qint32 UserType() const;
    // Adds "Add customer to..." with one entry per limited-access user to the
    // customer tree's pop-up menu, for the users who may assign.
    void AddAssignMenu(QMenu &menu);
    // Composes the status bar line naming the logged-in user.
    void ComposeStatusText();
    // Set by the add commands; cleared once the added record was handled.
    bool AddingRecord = false;

    // Record windows: brings the open child of that class and id forward.
    QMdiSubWindow *FindChildWindow(const char *className, int id) const;
    bool BringChildForward(const char *className, int id);
    QMdiSubWindow *ShowChildWindow(QWidget *window, int id);
    // The one opener of scale windows: brings the scale's open window
    // forward or creates it (none for a scale that no longer exists), then
    // with a record kind posts it WM_OPEN_RECORD.
    QMdiSubWindow *OpenScaleWindow(qint32 scaleId, bool withRecord = false, qint32 kind = 0, qint32 recordId = 0);
    // The scale list child window, one at a time.
    void ShowScaleList();
    // The one opener of event windows: brings the event's open window
    // forward or creates it (none for an event that no longer exists),
    // optionally on its files tab.
    QMdiSubWindow *OpenEventWindow(qint32 eventId, bool onFilesTab = false);
    // The one opener of user windows: brings the user's open window
    // forward or creates it (none for a user that no longer exists, nor for
    // a limited-access user).
    QMdiSubWindow *OpenUserWindow(qint32 userId);
    // The one opener of party windows: brings the party's open window
    // forward or creates it (none for a party that no longer exists).
    QMdiSubWindow *OpenCustomerWindow(qint32 partyId);

    // The milliseconds between the main window being shown and the splash
    // closing; tests shorten it.
    static int SplashCloseMs;
    // Tests answer the login window by code: the function fills it and
    // returns true when it was accepted.
    static std::function<bool(TFormUserLogin &)> LoginAnswer;
    // Tests answer the first-start window here instead of showing it.
    static std::function<bool(TFormFirstStart &)> FirstStartAnswer;

protected:
    bool event(QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void changeEvent(QEvent *e) override;

private:
    // Reads the settings file; a missing or unreadable one is reported (an
    // unreadable one may be replaced by the initial values). False: the
    // program ends.
    bool LoadSettingsFile();
    // False (after the message) when the local database file exists, opens
    // and lacks the row that marks a finished database.
    bool IsLocalSchemaComplete(const QString &databaseFile);
    void ShowIncompleteDatabase();
    void BuildActions();
    void BuildMenus();
    // Once the menus and toolbars show the commands, before any wiring.
    void MarkCommandsBuilt();
    // After the wiring: commands that nothing handles are disabled.
    void DisableCommandsWithoutHandler();
    void BuildPanes();
    void BuildStatusBar();
    void CreateManagers();
    void CreateTrees();
    void ConnectTreeCommands();
    void ConnectRecordCommands();
    void ConnectTreeMenus();
    void ConnectScaleCommands();
    TScaleWindowContext ScaleContext();
    void AddScaleFromTree(TCustomerManager *manager, TCustomerTreeView *view);
    // A scale node opens its scale window, a party node its party window.
    void OpenNodeOfPartyTree(TCustomerManager *manager, TCustomerTreeView *view);
    void ConnectCustomerCommands();
    void ReloadCustomerWindows();
    void CustomerWindowsFollow(int msg, int entity, int id);
    void ReloadScaleWindows();
    void ScaleWindowsFollow(int msg, int entity, int id);
    void ConnectEventCommands();
    void ConnectReminderCommands();
    // The reminder window, one at a time.
    void ShowReminderWindow();
    void AddEventFor(qint32 userId, const QString &firstName, const QString &lastName);
    void AddEventForUserNode();
    void ReloadEventWindows();
    void EventWindowsFollow(int msg, int entity, int id);
    void ConnectUserCommands();
    void ConnectSearchCommands();
    void ConnectCustomerListCommands();
    void ConnectChanceCommands();
    void ConnectMapCommands();
    void ConnectRecallCommands();
    void ConnectHelpCommands();
    // Backups (frmMainZORBackup.cpp).
    void ConnectBackupCommands();
    TBackupSettings BackupSettings() const;
    // The current connection's parameters, for a server with SYSDBA and the
    // password asked now; false when the user gave none.
    bool BackupParams(TFbConnectParams &params);
    TBackupOutcome RunBackup(const TFbConnectParams &params, const QString &title);
    void ShowBackupFailure(const TBackupOutcome &outcome);
    QString HealthText(const THealthReport &report) const;
    void BackupOnClose();
    void RestartIfAsked();
    // The search window, one at a time.
    void ShowSearchWindow();
    void OpenUserTreeNode();
    void ReloadUserWindows();
    void UserWindowsFollow(int msg, int entity, int id);
    void DeleteParty(TCustomerManager *manager, TCustomerTreeView *view);
    void DeleteScale(TCustomerManager *manager, TCustomerTreeView *view);
    void DeleteEvent();
    void DeleteEventById(qint32 id, qint32 authorId, const QString &typeName);
    void DeleteUserOrEvent();
    void MoveToChances();
    void ApplyLimitedAccess();
    void FillTrees();
    void RefreshCustomerTree(TCustomerManager *manager);
    void RefreshEventTree();
    void RefreshUserTree();
    void Retranslate();
    void ApplyStyle(int code);
    void SplashStep(int step);

    void HandleMessage(const TZorMessageEvent &m);
    void OnMainShown();
    void ForwardToChildren(const TZorMessageEvent &m);
    void RecordAdded(int entity, int id);
    void RecordChanged(int entity, int id);
    void RecordDeleted(int entity, int id);

    void UpdateWindowList();
    void UpdatePaneTicks();
    void SetPaneVisible(TPane pane, bool visible);
    void ArrangeTile(Qt::Orientation orientation);

    std::unique_ptr<TIniManager> FIni;
    std::unique_ptr<TModuleDataBase> FDataBase;
    std::unique_ptr<TModuleLiveUpdates> FLiveUpdates;
    QObject *FOthersChanges = nullptr;
    bool FFollowingOthers = false; // handling another workstation's change
    std::unique_ptr<TModuleCommonFunctions> FCommon;
    std::unique_ptr<TModuleKnowledgeManager> FKnowledgeModule;
    std::unique_ptr<TKnowledgeManager> FKnowledgeManager;
    std::unique_ptr<TLocationManager> FLocationManager;
    std::unique_ptr<TModuleFileManager> FFileModule;
    std::unique_ptr<TFileManager> FFileManager;
    std::unique_ptr<TEventManager> FEventManager;
    std::unique_ptr<TUserManager> FUserManager;
    std::unique_ptr<TModuleCustomerManager> FCustomerModule;
    std::unique_ptr<TModuleChanceManager> FChanceModule;
    std::unique_ptr<TChanceManager> FChanceManager;
    std::unique_ptr<TCustomerManager> FCustomerManager;
    std::unique_ptr<TCustomerManager> FProducerManager;
    std::unique_ptr<TModuleScaleManager> FScaleModule;
    std::unique_ptr<TScaleManager> FScaleManager;
    TCustomerTreeView *FTreeCustomers = nullptr;
    TCustomerTreeView *FTreeProducers = nullptr;
    TEventTreeView *FTreeEvents = nullptr;
    TUserTreeView *FTreeUsers = nullptr;

    QHash<QString, QAction *> FActions;
    QDockWidget *FPanes[PaneCount] = {};
    QToolBar *FPaneBars[PaneCount] = {};
    QToolBar *FMainBar = nullptr;
    QMdiArea *FMdi = nullptr;
    QLabel *FStatusText = nullptr;
    QMenu *FWindowList = nullptr;
    QHash<QString, QMenu *> FMenus;
    QPointer<TFormSplitter> FSplash;
    bool FShownOnce = false;
    bool FSkipBackupOnClose = false; // the database was just restored
    bool FRestartAfterClose = false; // back to the login after a restore
    QString FLastHealthText;         // the latest check of this run
};
