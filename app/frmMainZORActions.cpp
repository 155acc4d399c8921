// The main window's commands, menus, toolbars and panes.

#include "frmMainZOR.h"

#include "frmSplitter.h"
#include "zorResources.h"

#include <QAction>
#include <QDockWidget>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// A command of the main window that can tell whether anything handles it:
// menus and tool buttons listen to every command they show, so a handler
// is a listener more than those present once the window is built.
class TMainCommand : public QAction {
public:
    using QAction::QAction;
    void MarkBuilt() { FBuilt = receivers(SIGNAL(triggered(bool))); }
    // MarkCommandsBuilt must run after every menu and toolbar has taken its commands and before
    // any Connect method adds a handler. For example, a command shown in one menu and one toolbar
    // counts 2 listeners here; once a Connect method adds its lambda it counts 3, and 3 > 2
    // reports a handler. A command added to a menu after the mark would count as handled with no
    // handler at all.
    bool HasHandler() const { return receivers(SIGNAL(triggered(bool))) > FBuilt; }

private:
    // Zero until MarkBuilt runs, so before the mark any listener counts as a handler.
    int FBuilt = 0;
};

// One row of the command table. Name is the command's object name, its key in FActions and the
// suffix of its text ids. An empty Shortcut means no key. SP_CustomBase serves as the mark for no
// icon.
struct TActionDef {
    const char *Name;
    QKeySequence Shortcut;
    QStyle::StandardPixmap Icon;
    bool HasHint;
};

// Every command; captions and hints come from the window texts under
// "TFormMainZor.<name>" and "TFormMainZor.<name>.Hint".
const TActionDef Actions[] = {
    {"AkcCustAddNew", {}, QStyle::SP_FileIcon, true},
    {"AkcCustEdit", {}, QStyle::SP_FileDialogDetailedView, true},
    {"AkcCustDel", {}, QStyle::SP_TrashIcon, true},
    {"AkcCustRefreshTree", {}, QStyle::SP_BrowserReload, true},
    {"AkcCustAddScale", {}, QStyle::SP_FileDialogNewFolder, true},
    {"actCustAddToChance", {}, QStyle::SP_ArrowRight, true},
    {"AkcProducerAddNew", {}, QStyle::SP_FileIcon, true},
    {"AkcProducerEdit", {}, QStyle::SP_FileDialogDetailedView, true},
    {"AkcProducerDel", {}, QStyle::SP_TrashIcon, true},
    {"AkcProducerRefreshTree", {}, QStyle::SP_BrowserReload, true},
    {"AkcProdAddScale", {}, QStyle::SP_FileDialogNewFolder, true},
    {"AkcEventAddNew", {}, QStyle::SP_FileIcon, true},
    {"AkcEventEdit", {}, QStyle::SP_FileDialogDetailedView, true},
    {"AkcEventDel", {}, QStyle::SP_TrashIcon, true},
    {"AkcEventRefreshTree", {}, QStyle::SP_BrowserReload, true},
    {"AkcEventShowScaleWindow", {}, QStyle::SP_ComputerIcon, true},
    {"AkcUserAdd", {}, QStyle::SP_FileIcon, true},
    {"AkcUserEdit", {}, QStyle::SP_FileDialogDetailedView, true},
    {"AkcUserDel", {}, QStyle::SP_TrashIcon, true},
    {"AkcUserRefreshTree", {}, QStyle::SP_BrowserReload, true},
    {"AkcUserAddEvent", {}, QStyle::SP_FileDialogNewFolder, true},
    {"AkcTabRegion", QKeySequence(Qt::CTRL | Qt::Key_0), QStyle::SP_DirHomeIcon, false},
    {"AkcTabCustomers", QKeySequence(Qt::CTRL | Qt::Key_1), QStyle::SP_DirIcon, false},
    {"AkcTabProducers", QKeySequence(Qt::CTRL | Qt::Key_2), QStyle::SP_DirIcon, false},
    {"AkcTabChansesCust", QKeySequence(Qt::CTRL | Qt::Key_3), QStyle::SP_DirIcon, false},
    {"AkcEventRemind", QKeySequence(Qt::CTRL | Qt::Key_4), QStyle::SP_MessageBoxInformation, false},
    {"AkcTabEventStatus", QKeySequence(Qt::CTRL | Qt::Key_5), QStyle::SP_FileDialogListView, false},
    {"AkcTabEventType", QKeySequence(Qt::CTRL | Qt::Key_6), QStyle::SP_FileDialogListView, false},
    {"AkcKnowledge", QKeySequence(Qt::CTRL | Qt::Key_7), QStyle::SP_DialogHelpButton, false},
    {"AkcTabPosition", QKeySequence(Qt::CTRL | Qt::Key_8), QStyle::SP_FileDialogListView, false},
    {"AkcTabAddressType", QKeySequence(Qt::CTRL | Qt::Key_9), QStyle::SP_FileDialogListView, false},
    {"AkcTabFileTypes", QKeySequence(Qt::CTRL | Qt::Key_F), QStyle::SP_FileDialogListView, false},
    {"AkcTabCustTypes", QKeySequence(Qt::CTRL | Qt::Key_K), QStyle::SP_FileDialogListView, false},
    {"AkcTabUser", QKeySequence(Qt::CTRL | Qt::Key_U), QStyle::SP_DirIcon, false},
    {"AkcTabScale", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_1), QStyle::SP_DirIcon, false},
    {"AkcTabScaleType", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_2), QStyle::SP_FileDialogListView, false},
    {"AkcTabMeasType", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_3), QStyle::SP_FileDialogListView, false},
    {"AkcTabSensorType", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_4), QStyle::SP_FileDialogListView, false},
    {"AkcTabScaleWeight", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_5), QStyle::SP_FileDialogListView, false},
    {"AkcTabScaleStatus", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_6), QStyle::SP_FileDialogListView, false},
    {"AkcTabLegalType", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_7), QStyle::SP_FileDialogListView, false},
    {"AkcSearchGlobal", {}, QStyle::SP_FileDialogContentsView, false},
    {"AkcUserMaps", QKeySequence(Qt::CTRL | Qt::Key_M), QStyle::SP_DriveNetIcon, false},
    {"AkcRecall", {}, QStyle::SP_FileDialogDetailedView, false},
    {"AkcConfigShow", {}, QStyle::SP_FileDialogInfoView, false},
    {"AkcChangePassword", {}, QStyle::SP_DialogResetButton, false},
    {"AkcConfUsrCust", {}, QStyle::SP_DirLinkIcon, false},
    {"AkcConfUsrProd", {}, QStyle::SP_DirLinkIcon, false},
    {"AkcConfUsrChance", {}, QStyle::SP_DirLinkIcon, false},
    {"AkcViewCustomer", {}, QStyle::SP_CustomBase, true},
    {"AkcViewProducer", {}, QStyle::SP_CustomBase, true},
    {"AkcViewEvent", {}, QStyle::SP_CustomBase, true},
    {"AkcViewUser", {}, QStyle::SP_CustomBase, true},
    {"AkcViewShowAllTrees", {}, QStyle::SP_CustomBase, false},
    {"AkcViewHideAllTrees", {}, QStyle::SP_CustomBase, false},
    {"actWindowsHorizontal", {}, QStyle::SP_TitleBarShadeButton, false},
    {"actWindowsVertically", {}, QStyle::SP_TitleBarUnshadeButton, false},
    {"akcCascade", {}, QStyle::SP_TitleBarNormalButton, false},
    {"actMinimalize", {}, QStyle::SP_TitleBarMinButton, false},
    {"actMaxymalize", {}, QStyle::SP_TitleBarMaxButton, false},
    {"AkcCloseAllWindows", {}, QStyle::SP_TitleBarCloseButton, false},
    {"AkcClose", QKeySequence(Qt::ALT | Qt::Key_F4), QStyle::SP_DialogCloseButton, false},
    {"AkcAbout", {}, QStyle::SP_MessageBoxInformation, false},
    {"AkcBackupNow", {}, QStyle::SP_DialogSaveButton, false},
    {"AkcRestore", {}, QStyle::SP_DialogOpenButton, false},
    {"AkcHealthCheck", {}, QStyle::SP_DialogApplyButton, false},
    {"actManual", {}, QStyle::SP_DialogHelpButton, false},
    {"ActHelpTeamViewer", {}, QStyle::SP_DriveNetIcon, false},
    {"ActHelpAnyDesk", {}, QStyle::SP_DriveNetIcon, false},
    {"AddCustomerToUser", {}, QStyle::SP_CustomBase, true},
};

// Indexed by TPane, so both arrays must keep PaneCount entries in the enum's order. These are the
// text ids of the pane titles used by Retranslate.
const char *const PaneIds[] = {"TFormMainZor.PaneCustomers", "TFormMainZor.PaneProducers", "TFormMainZor.PaneEvents",
                               "TFormMainZor.PaneUsers", "TFormMainZor.PaneChances"};
// Object names of the docks; each pane toolbar is named "ToolBar" plus this, e.g.
// "ToolBarPaneUsers".
const char *const PaneNames[] = {"PaneCustomers", "PaneProducers", "PaneEvents", "PaneUsers", "PaneChances"};

} // namespace

// Creates one TMainCommand per table row, parented to the window. It must run before BuildMenus
// and BuildPanes, which look commands up by name in FActions and get null for a name that is not
// there.
void TFormMainZor::BuildActions()
{
    for (const TActionDef &d : Actions) {
        auto *a = new TMainCommand(this);
        a->setObjectName(QLatin1String(d.Name));
        if (!d.Shortcut.isEmpty())
            a->setShortcut(d.Shortcut);
        // SP_CustomBase is never drawn: those commands keep no icon.
        if (d.Icon != QStyle::SP_CustomBase)
            a->setIcon(style()->standardIcon(d.Icon));
        FActions.insert(QLatin1String(d.Name), a);
    }
    // The four pane commands are made checkable so they can show a tick. operator[] would insert a
    // null entry for a name missing from the table, so these names must stay in it.
    for (const char *name : {"AkcViewCustomer", "AkcViewProducer", "AkcViewEvent", "AkcViewUser"})
        FActions[QLatin1String(name)]->setCheckable(true);
    // The manual is not offered in the menus.
    FActions[QStringLiteral("actManual")]->setVisible(false);
}

// Takes the listener baseline of every command.
void TFormMainZor::MarkCommandsBuilt()
{
    for (QAction *a : std::as_const(FActions))
        static_cast<TMainCommand *>(a)->MarkBuilt();
}

void TFormMainZor::DisableCommandsWithoutHandler()
{
    // A command whose window does not exist yet is shown disabled, never
    // doing nothing when chosen.
    for (QAction *a : std::as_const(FActions)) {
        // The cast holds because BuildActions puts only TMainCommand objects into FActions.
        if (!static_cast<TMainCommand *>(a)->HasHandler())
            a->setEnabled(false);
    }
}

// Menus are created with empty titles; Retranslate later sets each title from
// "TFormMainZor.<object name>", which is why every menu is also stored in FMenus.
void TFormMainZor::BuildMenus()
{
    auto menu = [this](const char *id) {
        QMenu *m = menuBar()->addMenu(QString());
        m->setObjectName(QLatin1String(id));
        FMenus.insert(QLatin1String(id), m);
        return m;
    };
    // In a name list an empty string stands for a separator; any other name is looked up in
    // FActions.
    auto add = [this](QMenu *m, std::initializer_list<const char *> names) {
        for (const char *n : names) {
            // An empty string's first character is its terminator, so this tests for "".
            if (!*n)
                m->addSeparator();
            else
                m->addAction(FActions.value(QLatin1String(n)));
        }
    };

    add(menu("MenuProgram"),
        {"AkcConfigShow", "AkcChangePassword", "", "AkcBackupNow", "AkcRestore", "AkcHealthCheck", "", "AkcClose"});
    add(menu("MenuRecords"), {"AkcTabCustomers", "AkcTabProducers", "AkcTabChansesCust", "AkcTabScale", "AkcTabUser",
                              "", "AkcConfUsrCust", "AkcConfUsrProd", "AkcConfUsrChance"});
    QMenu *dict = menu("MenuDictionaries");
    add(dict, {"AkcTabRegion", "AkcTabPosition", "AkcTabAddressType", "AkcTabCustTypes", "AkcTabFileTypes", "",
               "AkcTabEventStatus", "AkcTabEventType"});
    // The scale dictionaries submenu is added after the last entries of Dictionaries. It is
    // registered in FMenus so that it gets a title.
    QMenu *scales = dict->addMenu(QString());
    scales->setObjectName(QStringLiteral("MenuScaleDictionaries"));
    FMenus.insert(QStringLiteral("MenuScaleDictionaries"), scales);
    add(scales, {"AkcTabScaleType", "AkcTabMeasType", "AkcTabSensorType", "AkcTabScaleWeight", "AkcTabScaleStatus",
                 "AkcTabLegalType"});
    add(menu("MenuTools"), {"AkcSearchGlobal", "AkcEventRemind", "AkcKnowledge", "AkcUserMaps", "AkcRecall"});
    add(menu("MenuView"), {"AkcViewCustomer", "AkcViewProducer", "AkcViewEvent", "AkcViewUser", "",
                           "AkcViewShowAllTrees", "AkcViewHideAllTrees"});
    QMenu *windows = menu("MenuWindows");
    // The trailing empty name puts a separator between the arrange commands and the window list
    // submenu.
    add(windows, {"actWindowsHorizontal", "actWindowsVertically", "akcCascade", "actMinimalize", "actMaxymalize", "",
                  "AkcCloseAllWindows", ""});
    FWindowList = windows->addMenu(QString());
    FWindowList->setObjectName(QStringLiteral("MenuWindowList"));
    FMenus.insert(QStringLiteral("MenuWindowList"), FWindowList);
    // The window list is refilled by UpdateWindowList each time the submenu is about to open, so
    // it follows windows opened or closed since.
    connect(FWindowList, &QMenu::aboutToShow, this, &TFormMainZor::UpdateWindowList);
    add(menu("MenuHelp"), {"actManual", "ActHelpTeamViewer", "ActHelpAnyDesk", "", "AkcAbout"});

    // The main toolbar shows the same QAction objects as the menus, so enabling, hiding or a
    // caption change applies to both.
    FMainBar = addToolBar(QString());
    FMainBar->setObjectName(QStringLiteral("ToolBarMain"));
    FMainBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    for (const char *n : {"AkcTabCustomers", "AkcTabProducers", "AkcTabChansesCust", "AkcTabScale", "AkcEventRemind",
                          "AkcSearchGlobal", "AkcUserMaps", "AkcRecall", "AkcConfigShow"})
        FMainBar->addAction(FActions.value(QLatin1String(n)));
}

// Builds one dock per TPane, in enum order. Each dock has a body whose vertical layout holds that
// pane's small toolbar. All docks start in the left area.
void TFormMainZor::BuildPanes()
{
    // One name list per TPane. The chances pane's list is empty, so its toolbar gets no buttons.
    const std::initializer_list<const char *> paneActions[] = {
        {"AkcCustAddNew", "AkcCustEdit", "AkcCustDel", "AkcCustRefreshTree", "", "AkcCustAddScale"},
        {"AkcProducerAddNew", "AkcProducerEdit", "AkcProducerDel", "AkcProducerRefreshTree", "", "AkcProdAddScale"},
        {"AkcEventAddNew", "AkcEventEdit", "AkcEventDel", "AkcEventRefreshTree"},
        {"AkcUserAdd", "AkcUserEdit", "AkcUserDel", "AkcUserRefreshTree", "", "AkcUserAddEvent"},
        {},
    };
    for (int p = 0; p < PaneCount; ++p) {
        auto *dock = new QDockWidget(this);
        dock->setObjectName(QLatin1String(PaneNames[p]));
        dock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable
                          | QDockWidget::DockWidgetFloatable);
        auto *body = new QWidget(dock);
        auto *l = new QVBoxLayout(body);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(0);
        auto *bar = new QToolBar(body);
        bar->setObjectName(QStringLiteral("ToolBar%1").arg(QLatin1String(PaneNames[p])));
        bar->setIconSize(QSize(16, 16));
        bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
        for (const char *n : paneActions[p]) {
            if (!*n)
                bar->addSeparator();
            else
                bar->addAction(FActions.value(QLatin1String(n)));
        }
        l->addWidget(bar);
        dock->setWidget(body);
        FPanes[p] = dock;
        FPaneBars[p] = bar;
        addDockWidget(Qt::LeftDockWidgetArea, dock);
        // Any show or hide of a dock, from a tab switch, the close button or code, runs
        // UpdatePaneTicks.
        connect(dock, &QDockWidget::visibilityChanged, this, [this] { UpdatePaneTicks(); });
    }
    // The chain puts customers, producers, events and users into one tab group; the chances pane
    // stays outside it.
    tabifyDockWidget(FPanes[PaneCustomers], FPanes[PaneProducers]);
    tabifyDockWidget(FPanes[PaneProducers], FPanes[PaneEvents]);
    tabifyDockWidget(FPanes[PaneEvents], FPanes[PaneUsers]);
    // Raising the customers dock makes it the selected tab at start.
    FPanes[PaneCustomers]->raise();
    FPanes[PaneChances]->hide();
    // Sets the left dock column to 460 pixels through the customers dock.
    resizeDocks({FPanes[PaneCustomers]}, {460}, Qt::Horizontal);
}

void TFormMainZor::BuildStatusBar()
{
    FStatusText = new QLabel(this);
    FStatusText->setObjectName(QStringLiteral("StatusText"));
    // The fixed 500-pixel width keeps the status text from resizing as its contents change.
    FStatusText->setFixedWidth(500);
    statusBar()->addWidget(FStatusText);
}

// Every caption comes from zorTr: for example the command AkcCustDel takes
// "TFormMainZor.AkcCustDel" as its text and "TFormMainZor.AkcCustDel.Hint" as its tooltip. Menus
// use their object names and panes use PaneIds.
void TFormMainZor::Retranslate()
{
    setWindowTitle(QStringLiteral("Tremola"));
    for (auto it = FActions.cbegin(); it != FActions.cend(); ++it) {
        const QByteArray id = "TFormMainZor." + it.key().toLatin1();
        it.value()->setText(zorTr(id.constData()));
        const QByteArray hintId = id + ".Hint";
        const QString hint = zorTr(hintId.constData());
        // A result equal to the id itself is taken as no hint, and the tooltip is then left
        // unchanged.
        if (hint != QLatin1String(hintId))
            it.value()->setToolTip(hint);
    }
    for (auto it = FMenus.cbegin(); it != FMenus.cend(); ++it) {
        const QByteArray id = "TFormMainZor." + it.key().toLatin1();
        it.value()->setTitle(zorTr(id.constData()));
    }
    for (int p = 0; p < PaneCount; ++p)
        FPanes[p]->setWindowTitle(zorTr(PaneIds[p]));
    FMainBar->setWindowTitle(zorTr("TFormMainZor.ToolBarMain"));
}
