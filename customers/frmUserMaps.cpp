/*
 * Shows users' addresses and events on a web map page through TMapManager, and keeps one window
 * reachable through OpenWindow. The constructor builds the toolbar and fills users, regions and
 * knowledge types. showEvent loads the page once, and PageLoaded marks the window ready and
 * schedules a tile check. RefreshUser gathers the toggles, dates, regions and knowledge types into
 * one LoadUserMap call. Show requests from messages are held and retried on a timer until the page
 * is ready. The status line joins the last result text with an offline notice.
 */
#include "frmUserMaps.h"

#include "frmAppMessages.h"
#include "frmProgress.h"
#include "modLocationManager.h"
#include "modMapManager.h"
#include "zorChildMessages.h"
#include "zorClock.h"
#include "zorConstants.h"
#include "zorIniManager.h"
#include "zorMapSettings.h"
#include "zorMapView.h"
#include "zorNotify.h"
#include "zorResources.h"
#include "zorStyle.h"
#include "zorToolBar.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QNetworkInformation>
#include <QProgressBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWebEnginePage>

namespace {

QPointer<TFormUserMaps> &OpenWindow()
{
    // QPointer resets itself to null when the window is destroyed.
    static QPointer<TFormUserMaps> window;
    return window;
}

// A submenu of toggles that stays open while the user ticks them.
class TStayOpenMenu : public QMenu {
public:
    using QMenu::QMenu;

protected:
    void mouseReleaseEvent(QMouseEvent *e) override
    {
        // A checkable leaf action is triggered here and the release is not passed on, so QMenu
        // does not close. Other clicks, including clicks on submenus, behave as usual.
        QAction *a = actionAt(e->position().toPoint());
        if (a && a->isCheckable() && a->isEnabled() && !a->menu()) {
            a->trigger();
            return;
        }
        QMenu::mouseReleaseEvent(e);
    }
};

bool NetworkAlive()
{
    // The reachability backend is loaded on first use. If loading fails, instance() stays null.
    if (!QNetworkInformation::instance())
        QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
    const QNetworkInformation *info = QNetworkInformation::instance();
    // Without a backend nothing is known: the tiles tell.
    return !info || info->reachability() != QNetworkInformation::Reachability::Disconnected;
}

} // namespace

// Can be replaced. An empty function leaves FOffline false.
std::function<bool()> TFormUserMaps::HasNetwork = NetworkAlive;
// When non-empty, showEvent loads this local file instead, with the query of the manager's page
// URL.
QString TFormUserMaps::PageFileOverride;

TFormUserMaps *TFormUserMaps::Instance()
{
    return OpenWindow();
}

TFormUserMaps::TFormUserMaps(const TMapWindowContext &context, QWidget *parent)
    : QWidget(parent), FContext(context), FModule(std::make_unique<TModuleMapManager>(*context.Connection))
{
    // The newest window replaces the stored pointer. The destructor clears it only if it still
    // points here.
    OpenWindow() = this;
    setObjectName(QString::fromLatin1(WindowName));
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(MinimumSide, MinimumSide);
    resize(900, 640);

    // A null Settings loads the map settings with an empty file name.
    const TMapSettings map = zorMapSettings::Load(context.Settings ? context.Settings->FileName : QString());
    FView = new TMapView(map.TILE_URL, this);
    FView->setObjectName(QStringLiteral("WebBrowser"));
    // FView must exist first, because the manager is given it.
    FManager = std::make_unique<TMapManager>(*FModule, FView, context.Settings);

    // Must run before the fills and date setup below and before the layout, because all of them
    // use the widgets it creates.
    BuildToolBar();

    FStatus = new QLabel(this);
    FStatus->setObjectName(QStringLiteral("StatusText"));
    FStatus->setTextInteractionFlags(Qt::TextSelectableByMouse);
    FDownload = new QProgressBar(this);
    FDownload->setObjectName(QStringLiteral("DownloadProgress"));
    FDownload->setRange(0, 100);
    FDownload->setMaximumWidth(160);
    FDownload->setMaximumHeight(14);
    FDownload->setTextVisible(false);
    FDownload->hide();
    auto *bottom = new QHBoxLayout;
    bottom->setContentsMargins(6, 2, 6, 2);
    bottom->addWidget(FStatus, 1);
    bottom->addWidget(FDownload);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(FBar);
    layout->addWidget(FView, 1);
    layout->addLayout(bottom);

    connect(FView, &QWebEngineView::loadStarted, this, [this] {
        // A new load marks the page not ready, which disables Refresh and Close, and shows the
        // progress bar from 0.
        SetReady(false);
        FDownload->setValue(0);
        FDownload->show();
    });
    connect(FView, &QWebEngineView::loadProgress, this, [this](int p) { FDownload->setValue(p); });
    connect(FView, &QWebEngineView::loadFinished, this, &TFormUserMaps::PageLoaded);

    // A repeating timer that retries a pending show request every ReadyWaitMs until the page is
    // ready.
    FReadyWait.setInterval(ReadyWaitMs);
    connect(&FReadyWait, &QTimer::timeout, this, &TFormUserMaps::TryRequest);
    FTileCheck.setSingleShot(true);
    // Fires once, 4 seconds after a successful load.
    FTileCheck.setInterval(4000);
    connect(&FTileCheck, &QTimer::timeout, this, &TFormUserMaps::CheckTiles);

    FillKnowledgeTypes();
    FFrom->setDate(zorClock::Today());
    // The default range runs from today to seven days later.
    FTo->setDate(zorClock::Today().addDays(7));
    FillRegions();
    FillUsers(0);
    if (context.Settings)
        zorStyle::ApplyBarStyle(this, context.Settings->GetBarStyle());
    FOffline = HasNetwork && !HasNetwork();
    Retranslate();
    ComposeStatus();
}

TFormUserMaps::~TFormUserMaps()
{
    if (OpenWindow() == this)
        OpenWindow() = nullptr;
    // The manager is released here, before FModule and the child FView it was given are destroyed.
    FManager.reset();
}

QAction *TFormUserMaps::Action(const char *name) const
{
    // Searches children by object name; the toggles are parented to this window so the search
    // finds them.
    return findChild<QAction *>(QLatin1String(name));
}

void TFormUserMaps::BuildToolBar()
{
    FBar = zorMakeToolBar(this, QStringLiteral("BarMap"));
    FUserLabel = new QLabel(FBar);
    FUsers = new QComboBox(FBar);
    FUsers->setObjectName(QStringLiteral("cbxUsers"));
    FUsers->setEditable(false);
    FUsers->setMinimumWidth(180);
    FUsers->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    FBar->addWidget(FUserLabel);
    FBar->addWidget(FUsers);
    FBar->addSeparator();

    auto menuButton = [this](const char *name, QMenu *&menu) {
        // The menu is a TStayOpenMenu owned by the button and opens on any click.
        auto *button = new QToolButton(FBar);
        button->setObjectName(QLatin1String(name));
        button->setPopupMode(QToolButton::InstantPopup);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        menu = new TStayOpenMenu(button);
        button->setMenu(menu);
        FBar->addWidget(button);
        return button;
    };
    auto toggle = [this](QMenu *menu, const char *name) {
        auto *a = new QAction(this);
        a->setObjectName(QLatin1String(name));
        a->setCheckable(true);
        a->setChecked(false);
        menu->addAction(a);
        return a;
    };

    FRegionButton = menuButton("btnRegions", FRegionMenu);
    FTypesButton = menuButton("btnAddressTypes", FTypesMenu);
    toggle(FTypesMenu, "AkcAddressCust");
    toggle(FTypesMenu, "AkcAddressProd");
    toggle(FTypesMenu, "AkcAddressScale");
    FKnowledgeButton = menuButton("btnKnowledgeTypes", FKnowledgeMenu);
    FEventsButton = menuButton("btnEvents", FEventsMenu);
    toggle(FEventsMenu, "AkcAddressAssembly");
    toggle(FEventsMenu, "AkcAddressService");
    toggle(FEventsMenu, "AkcAddressLegalisation");
    toggle(FEventsMenu, "AkcAddressToDo");
    FBar->addSeparator();

    FFromLabel = new QLabel(FBar);
    FFrom = new QDateEdit(FBar);
    FFrom->setObjectName(QStringLiteral("dtpFrom"));
    FFrom->setCalendarPopup(true);
    FFrom->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    FToLabel = new QLabel(FBar);
    FTo = new QDateEdit(FBar);
    FTo->setObjectName(QStringLiteral("dtpTo"));
    FTo->setCalendarPopup(true);
    FTo->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    FBar->addWidget(FFromLabel);
    FBar->addWidget(FFrom);
    FBar->addWidget(FToLabel);
    FBar->addWidget(FTo);
    FBar->addSeparator();

    QAction *refresh = zorAddToolAction(FBar, "AkcRefreshUser", QStyle::SP_BrowserReload);
    QAction *close = zorAddToolAction(FBar, "AkcClose", QStyle::SP_DialogCloseButton);
    // Both stay disabled until SetReady(true).
    refresh->setEnabled(false);
    close->setEnabled(false);
    connect(refresh, &QAction::triggered, this, &TFormUserMaps::RefreshUser);
    connect(close, &QAction::triggered, this, &QWidget::close);
}

void TFormUserMaps::FillUsers(qint32 selectId)
{
    // LoadUsers returns the index of selectId. A negative index selects entry 0.
    const int index = FManager->LoadUsers(selectId);
    FUsers->clear();
    for (const TUserMap &u : FManager->Users)
        FUsers->addItem(u.DisplayText(), u.Id);
    FUsers->setCurrentIndex(qMax(index, 0));
}

void TFormUserMaps::FillKnowledgeTypes()
{
    QList<TMapKnowledgeType> types;
    FManager->LoadKnowledgeTypes(types);
    // The menu is rebuilt from scratch, so earlier ticks are lost.
    FKnowledgeMenu->clear();
    for (const TMapKnowledgeType &t : types) {
        QAction *a = FKnowledgeMenu->addAction(t.Name);
        a->setToolTip(t.Name);
        a->setCheckable(true);
        a->setData(t.Id);
    }
    // The button is disabled when there are no knowledge types.
    FKnowledgeButton->setEnabled(!types.isEmpty());
}

void TFormUserMaps::FillRegions()
{
    FRegionMenu->clear();
    TLocationManager *locations = FContext.Locations;
    // Without a location manager, or when loading fails, the region menu stays empty.
    if (!locations || !locations->LoadCountriesAndRegions())
        return;
    for (const TSimpleLocation &country : locations->Countries) {
        QMenu *sub = new TStayOpenMenu(country.Name, FRegionMenu);
        FRegionMenu->addMenu(sub);
        for (int i = 0; i < locations->Regions.size(); ++i) {
            const TSimpleLocation &region = locations->Regions.at(i);
            // Regions are grouped under the country whose Id equals their ParentId; others are
            // skipped.
            if (region.ParentId != country.Id)
                continue;
            QAction *a = sub->addAction(region.Name);
            a->setCheckable(true);
            a->setChecked(region.Selected);
            a->setData(region.Id);
            // Ticks are written back to Selected in the shared Regions list, which RefreshUser
            // reads.
            connect(a, &QAction::toggled, this, [locations, id = region.Id](bool on) {
                for (TSimpleLocation &r : locations->Regions)
                    if (r.Id == id)
                        r.Selected = on;
            });
        }
    }
}

// --- The page

void TFormUserMaps::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    // The page is loaded only on the first show.
    if (FLoaded)
        return;
    FLoaded = true;
    if (!PageFileOverride.isEmpty()) {
        QUrl url = FManager->PageUrl();
        const QString query = url.query();
        url = QUrl::fromLocalFile(PageFileOverride);
        url.setQuery(query);
        FView->Load(url);
    } else {
        FManager->LoadMapPage();
    }
}

void TFormUserMaps::PageLoaded(bool ok)
{
    FDownload->hide();
    // A failed or incomplete load leaves the window not ready and starts no tile check.
    if (!ok || !FView->IsComplete()) {
        SetReady(false);
        return;
    }
    FManager->SetDefaultView();
    SetReady(true);
    FTileCheck.start();
}

void TFormUserMaps::SetReady(bool ready)
{
    FReady = ready;
    Action("AkcRefreshUser")->setEnabled(ready);
    Action("AkcClose")->setEnabled(ready);
    // The first time the window becomes ready, the map is resized once. Later resizes come from
    // resizeEvent.
    if (ready && !FSizedOnce) {
        FSizedOnce = true;
        FManager->ResizeMap();
    }
}

void TFormUserMaps::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    if (FReady)
        FManager->ResizeMap();
}

void TFormUserMaps::CheckTiles()
{
    if (!FReady)
        return;
    // Reads the page's tiles counters as JSON. Unparsable output gives an empty object, read as 0
    // loaded and 0 failed.
    const QJsonObject tiles =
        QJsonDocument::fromJson(FView->Run(QStringLiteral("JSON.stringify(tiles)")).toString().toUtf8()).object();
    // Example: loaded 0 and failed 3 mark the map offline. Nothing here sets FOffline back to
    // false.
    if (tiles.value(QLatin1String("loaded")).toInt() == 0 && tiles.value(QLatin1String("failed")).toInt() > 0) {
        FOffline = true;
        ComposeStatus();
    }
}

// --- Filling

void TFormUserMaps::RefreshUser()
{
    if (!FReady)
        return;
    FResultText.clear();
    ComposeStatus();
    // With no entry selected, user id 0 is sent.
    const qint32 userId = FUsers->currentIndex() >= 0 ? FUsers->currentData().toInt() : 0;
    TMapToggles t;
    t.Customers = Action("AkcAddressCust")->isChecked();
    t.Producers = Action("AkcAddressProd")->isChecked();
    t.ScaleInstallations = Action("AkcAddressScale")->isChecked();
    t.Installations = Action("AkcAddressAssembly")->isChecked();
    t.Services = Action("AkcAddressService")->isChecked();
    t.Legalisations = Action("AkcAddressLegalisation")->isChecked();
    t.OpenTasks = Action("AkcAddressToDo")->isChecked();
    const QDateTime from(FFrom->date(), QTime(0, 0));
    // Makes the end date inclusive up to 23:59:59.990.
    const QDateTime to(FTo->date(), QTime(23, 59, 59, 990));
    QList<qint32> knowledge;
    for (QAction *a : FKnowledgeMenu->actions())
        if (a->isChecked())
            knowledge.append(a->data().toInt());
    QList<qint32> regions;
    if (FContext.Locations)
        for (const TSimpleLocation &r : FContext.Locations->Regions)
            if (r.Selected)
                regions.append(r.Id);
    int count = 0;
    {
        // The progress scope ends with this block, before ReportResult can show a message.
        TzorProgressScope progress(QString(), true);
        count = FManager->LoadUserMap(userId, t, regions, knowledge, from, to);
    }
    ReportResult(count);
}

void TFormUserMaps::ReportResult(int count)
{
    // A negative count means the load failed.
    if (count < 0) {
        FResultText = strtxtUserMaps_013;
        ComposeStatus();
        ShowErrorMessage(strtxtUserMaps_002);
        return;
    }
    FResultText = zorFormat(strtxtUserMaps_014, count);
    // The number of unplaced items, when positive, is appended after "; ".
    if (FManager->Unplaced() > 0)
        FResultText += QStringLiteral("; ") + zorFormat(strtxtUserMaps_018, FManager->Unplaced());
    ComposeStatus();
}

void TFormUserMaps::ComposeStatus()
{
    QStringList parts;
    if (!FResultText.isEmpty())
        parts.append(FResultText);
    if (FOffline)
        parts.append(strtxtUserMaps_019);
    // Parts are joined with "  |  "; with neither part the status is empty.
    FStatus->setText(parts.join(QStringLiteral("  |  ")));
}

void TFormUserMaps::ShowRequest(int msg, qint32 wParam, qint32 lParam)
{
    FResultText.clear();
    ComposeStatus();
    // Only one request is held, so a newer one overwrites an older one not yet run.
    FPendingMsg = msg;
    FPendingW = wParam;
    FPendingL = lParam;
    TryRequest();
}

void TFormUserMaps::TryRequest()
{
    // FPendingMsg 0 means nothing is waiting.
    if (!FPendingMsg)
        return;
    if (!FReady) {
        if (!FReadyWait.isActive())
            FReadyWait.start();
        return;
    }
    FReadyWait.stop();
    const int msg = FPendingMsg;
    // Cleared before the call, so a later timer tick cannot run the same request again.
    FPendingMsg = 0;
    // A scale request uses only wParam; an address request passes both values.
    const int count = msg == WM_SHOW_SCALE_ON_MAP ? FManager->ShowScaleOnMap(FPendingW)
                                                  : FManager->ShowPartyOnMap(FPendingW, FPendingL);
    ReportResult(count);
}

// --- Messages and closing

bool TFormUserMaps::event(QEvent *e)
{
    const bool handled = zorChildMessages::Handle(
        this, e,
        [this](int msg, int entity, qint32) {
            // A user change refills the list and keeps the current user selected; a knowledge type
            // change rebuilds that menu.
            if (entity == enUser)
                FillUsers(FUsers->currentData().toInt());
            else if (entity == enKnowledgeType)
                FillKnowledgeTypes();
        },
        [this](const TZorMessageEvent &m) {
            if (m.Msg == WM_SHOW_ADDRESS_ON_MAP || m.Msg == WM_SHOW_SCALE_ON_MAP)
                ShowRequest(m.Msg, qint32(m.WParam), qint32(m.LParam));
        });
    return handled || QWidget::event(e);
}

void TFormUserMaps::closeEvent(QCloseEvent *e)
{
    // Closing is refused while a progress window exists, for example during LoadUserMap.
    if (TzorProgress::Window()) {
        e->ignore();
        return;
    }
    QWidget::closeEvent(e);
}

void TFormUserMaps::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::LanguageChange)
        Retranslate();
    QWidget::changeEvent(e);
}

void TFormUserMaps::Retranslate()
{
    setWindowTitle(strtxtUserMaps_001);
    FUserLabel->setText(zorTr("TFormUserMaps.User") + QLatin1Char(' '));
    FRegionButton->setText(zorTr("TFormUserMaps.Regions"));
    FTypesButton->setText(zorTr("TFormUserMaps.AddressTypes"));
    FKnowledgeButton->setText(zorTr("TFormUserMaps.KnowledgeTypes"));
    FEventsButton->setText(zorTr("TFormUserMaps.Events"));
    for (const char *name :
         {"AkcAddressCust", "AkcAddressProd", "AkcAddressScale", "AkcAddressAssembly", "AkcAddressService",
          "AkcAddressLegalisation", "AkcAddressToDo", "AkcRefreshUser", "AkcClose"})
        Action(name)->setText(zorTr((QByteArrayLiteral("TFormUserMaps.") + name).constData()));
    Action("AkcRefreshUser")->setToolTip(zorTr("TFormUserMaps.AkcRefreshUserHint"));
    FFromLabel->setText(QLatin1Char(' ') + zorTr("TFormUserMaps.From") + QLatin1Char(' '));
    FToLabel->setText(QLatin1Char(' ') + zorTr("TFormUserMaps.To") + QLatin1Char(' '));
    if (!FManager->Users.isEmpty()) {
        // The all-users entry follows the language.
        FManager->Users[0].FirstName = strtxtUserMaps_003;
        FManager->Users[0].Surname = strtxtUserMaps_004;
        if (FUsers->count() > 0)
            FUsers->setItemText(0, FManager->Users.first().DisplayText());
    }
    ComposeStatus();
}
