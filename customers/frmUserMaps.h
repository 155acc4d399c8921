#pragma once
// The user map: a child window of the main window (one at a time) that
// shows on a web map the addresses of the parties and scale installations
// a user works with, the places of his events in a date range and the
// addresses of knowledge elements; or, asked by another window, the
// addresses of one party or the place of one scale.

#include <QDateTime>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

class QAction;
class QComboBox;
class QDateEdit;
class QLabel;
class QMenu;
class QProgressBar;
class QToolBar;
class QToolButton;
class TFbConnection;
class TIniManager;
class TLocationManager;
class TMapManager;
class TMapView;
class TModuleMapManager;

struct TMapWindowContext {
    TFbConnection *Connection = nullptr;
    TIniManager *Settings = nullptr;
    TLocationManager *Locations = nullptr;
};

class TFormUserMaps : public QWidget {
    Q_OBJECT
public:
    static constexpr const char *WindowName = "TFormUserMaps";
    static constexpr int MinimumSide = 220;
    // The wait between two looks at the page while a request waits for it.
    static constexpr int ReadyWaitMs = 1000;

    explicit TFormUserMaps(const TMapWindowContext &context, QWidget *parent = nullptr);
    ~TFormUserMaps() override;

    // The open map window, null when none.
    static TFormUserMaps *Instance();
    // Whether the computer has a network; without one the map draws on a
    // plain background and says so (tests replace it).
    static std::function<bool()> HasNetwork;
    // The page file (tests point it at the build tree); empty: the
    // program's jscript folder.
    static QString PageFileOverride;

    TMapManager *Manager() const { return FManager.get(); }
    TMapView *View() const { return FView; }
    QComboBox *UserCombo() const { return FUsers; }
    QDateEdit *DateFrom() const { return FFrom; }
    QDateEdit *DateTo() const { return FTo; }
    QLabel *StatusText() const { return FStatus; }
    QMenu *RegionMenu() const { return FRegionMenu; }
    QMenu *KnowledgeMenu() const { return FKnowledgeMenu; }
    QAction *Action(const char *name) const;
    // The page has loaded and answers.
    bool IsPageReady() const { return FReady; }

public Q_SLOTS:
    void RefreshUser();

protected:
    bool event(QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void changeEvent(QEvent *e) override;

private:
    void BuildToolBar();
    void FillUsers(qint32 selectId);
    void FillKnowledgeTypes();
    void FillRegions();
    void PageLoaded(bool ok);
    void SetReady(bool ready);
    void ShowRequest(int msg, qint32 wParam, qint32 lParam);
    void TryRequest();
    void ReportResult(int count);
    void CheckTiles();
    void ComposeStatus();
    void Retranslate();

    TMapWindowContext FContext;
    std::unique_ptr<TModuleMapManager> FModule;
    std::unique_ptr<TMapManager> FManager;
    TMapView *FView = nullptr;
    QToolBar *FBar = nullptr;
    QLabel *FUserLabel = nullptr;
    QComboBox *FUsers = nullptr;
    QToolButton *FRegionButton = nullptr;
    QToolButton *FTypesButton = nullptr;
    QToolButton *FKnowledgeButton = nullptr;
    QToolButton *FEventsButton = nullptr;
    QMenu *FRegionMenu = nullptr;
    QMenu *FTypesMenu = nullptr;
    QMenu *FKnowledgeMenu = nullptr;
    QMenu *FEventsMenu = nullptr;
    QLabel *FFromLabel = nullptr;
    QLabel *FToLabel = nullptr;
    QDateEdit *FFrom = nullptr;
    QDateEdit *FTo = nullptr;
    QLabel *FStatus = nullptr;
    QProgressBar *FDownload = nullptr;
    QTimer FReadyWait;
    QTimer FTileCheck;
    bool FReady = false;
    bool FSizedOnce = false;
    bool FLoaded = false;
    bool FOffline = false;
    int FPendingMsg = 0;
    qint32 FPendingW = 0;
    qint32 FPendingL = 0;
    QString FResultText;
};
