/*
 * A dialog of three linked grids (countries, regions and cities) over the location manager's
 * lists, with add, edit and delete at each level and a search by city name. Only one window is
 * open at a time, tracked by a static QPointer. The manager holds the current rows: a row change
 * in a grid goes to it through RowChanged, then SyncGrids moves every grid to the manager's rows
 * while FSyncing stops the echo. Each add or edit runs a detail form modally, reopens or refilters
 * the list it changed and locates the saved row. A delete also posts WM_RECORD_DELETED to the
 * receiver. In picking mode, Ok or activating a city stores that city as the manager's current one
 * and accepts.
 */
#include "frmRegionList.h"

#include "frmAppMessages.h"
#include "frmCityDetail.h"
#include "frmCountryDetail.h"
#include "frmRegionDetail.h"
#include "modLocationManager.h"
#include "zorIniManager.h"
#include "zorLocateGridRow.h"
#include "zorChildMessages.h"
#include "zorNotify.h"
#include "zorResources.h"
#include "zorStyle.h"
#include "zorToolBar.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace {
// The pointer is a function-local static, so it is created on first use. QPointer turns null by
// itself once the window is destroyed.
QPointer<TFormRegionList> &OpenWindow()
{
    static QPointer<TFormRegionList> window;
    return window;
}
} // namespace

TFormRegionList *TFormRegionList::Instance()
{
    return OpenWindow();
}

// When a window is already open, it is raised and false is returned without opening another.
// Otherwise the result is true only when the dialog is accepted. The dialog deletes itself on
// close, so w is not used after exec.
bool TFormRegionList::ShowModal(bool browsing, TLocationManager *manager, QObject *receiver, QWidget *parent)
{
    if (TFormRegionList *open = Instance()) {
        open->raise();
        open->activateWindow();
        return false;
    }
    auto *w = new TFormRegionList(browsing, manager, receiver, parent);
    w->setAttribute(Qt::WA_DeleteOnClose);
    return w->exec() == QDialog::Accepted;
}

TFormRegionList::TFormRegionList(bool browsing, TLocationManager *manager, QObject *receiver, QWidget *parent)
    : QDialog(parent), FManager(manager), FBrowsing(browsing), FReceiver(receiver)
{
    // The window is registered first so that Instance sees it while it is open; the destructor
    // clears the registration.
    OpenWindow() = this;
    setObjectName(QString::fromLatin1(WindowName));
    resize(900, 520);

    // Only the country actions and the search panel get shortcuts. MakeAction adds such actions to
    // the dialog, so their keys work anywhere inside it.
    FActCountryAdd = MakeAction("actCountryAdd", QStyle::SP_FileIcon, QKeySequence(Qt::CTRL | Qt::Key_N));
    FActCountryEdit =
        MakeAction("actCountryEdit", QStyle::SP_FileDialogDetailedView, QKeySequence(Qt::CTRL | Qt::Key_E));
    FActCountryDelete = MakeAction("actCountryDelete", QStyle::SP_TrashIcon, QKeySequence(Qt::CTRL | Qt::Key_D));
    FActRegionAdd = MakeAction("actRegionAdd", QStyle::SP_FileIcon);
    FActRegionEdit = MakeAction("actRegionEdit", QStyle::SP_FileDialogDetailedView);
    FActRegionDelete = MakeAction("actRegionDelete", QStyle::SP_TrashIcon);
    FActCityAdd = MakeAction("actCityAdd", QStyle::SP_FileIcon);
    FActCityEdit = MakeAction("actCityEdit", QStyle::SP_FileDialogDetailedView);
    FActCityDelete = MakeAction("actCityDelete", QStyle::SP_TrashIcon);
    FActSearchPanel =
        MakeAction("actCitySearchPanel", QStyle::SP_FileDialogContentsView, QKeySequence(Qt::CTRL | Qt::Key_F));
    // The action is checkable because its toggled signal drives SearchPanelToggled.
    FActSearchPanel->setCheckable(true);
    FActSearch = MakeAction("actCitySearch", QStyle::SP_BrowserReload);

    FBarCountry = MakeBar("BarCountry");
    FBarCountry->addActions({FActCountryAdd, FActCountryEdit, FActCountryDelete});
    FBarRegion = MakeBar("BarRegion");
    FBarRegion->addActions({FActRegionAdd, FActRegionEdit, FActRegionDelete});
    FBarCity = MakeBar("BarCity");
    FBarCity->addActions({FActCityAdd, FActCityEdit, FActCityDelete});
    FBarCity->addSeparator();
    FBarCity->addAction(FActSearchPanel);

    FGridCountry = MakeGrid("GridCountry");
    FGridRegion = MakeGrid("GridRegion");
    FGridCity = MakeGrid("GridCity");
    FGridCountry->setModel(FManager->CountryList());
    FGridRegion->setModel(FManager->RegionList());
    FGridCity->setModel(FManager->CityList());

    FSearchPanel = new QWidget(this);
    FSearchPanel->setObjectName(QStringLiteral("SearchPanel"));
    FSearch = new QLineEdit(FSearchPanel);
    FSearch->setObjectName(QStringLiteral("EditCitySearch"));
    FSearch->setMaxLength(TLocationManager::CityNameLength);
    // The filter turns Enter in the search field into a search.
    FSearch->installEventFilter(this);
    auto *searchButton = new QToolButton(FSearchPanel);
    searchButton->setDefaultAction(FActSearch);
    searchButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    auto *sl = new QHBoxLayout(FSearchPanel);
    sl->setContentsMargins(0, 0, 0, 0);
    sl->addWidget(FSearch, 1);
    sl->addWidget(searchButton);
    FSearchPanel->hide();

    // Each pane stacks its toolbar, an optional extra widget (the search panel for cities) and the
    // grid, which takes the spare height.
    auto pane = [this](QToolBar *bar, QWidget *extra, QTableView *grid) {
        auto *w = new QWidget(this);
        auto *l = new QVBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(3);
        l->addWidget(bar);
        if (extra)
            l->addWidget(extra);
        l->addWidget(grid, 1);
        return w;
    };
    FSplitter = new QSplitter(Qt::Horizontal, this);
    FSplitter->setObjectName(QStringLiteral("Splitter"));
    FSplitter->setChildrenCollapsible(false);
    FSplitter->addWidget(pane(FBarCountry, nullptr, FGridCountry));
    FSplitter->addWidget(pane(FBarRegion, nullptr, FGridRegion));
    FSplitter->addWidget(pane(FBarCity, FSearchPanel, FGridCity));
    for (int i = 0; i < 3; ++i)
        FSplitter->setStretchFactor(i, 1);

    FOk = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QString(), this);
    FCancel = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), QString(), this);
    FClose = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), QString(), this);
    FOk->setObjectName(QStringLiteral("ButtonOk"));
    FCancel->setObjectName(QStringLiteral("ButtonCancel"));
    FClose->setObjectName(QStringLiteral("ButtonClose"));
    // With auto-default off, no button claims Enter, so eventFilter can route Enter to the grids
    // and the search field.
    for (QPushButton *b : {FOk, FCancel, FClose})
        b->setAutoDefault(false);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(FOk);
    buttons->addWidget(FCancel);
    buttons->addWidget(FClose);
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(4, 4, 4, 4);
    l->addWidget(FSplitter, 1);
    l->addLayout(buttons);

    connect(FActCountryAdd, &QAction::triggered, this, &TFormRegionList::CountryAdd);
    connect(FActCountryEdit, &QAction::triggered, this, &TFormRegionList::CountryEdit);
    connect(FActCountryDelete, &QAction::triggered, this, &TFormRegionList::CountryDelete);
    connect(FActRegionAdd, &QAction::triggered, this, &TFormRegionList::RegionAdd);
    connect(FActRegionEdit, &QAction::triggered, this, &TFormRegionList::RegionEdit);
    connect(FActRegionDelete, &QAction::triggered, this, &TFormRegionList::RegionDelete);
    connect(FActCityAdd, &QAction::triggered, this, &TFormRegionList::CityAdd);
    connect(FActCityEdit, &QAction::triggered, this, &TFormRegionList::CityEdit);
    connect(FActCityDelete, &QAction::triggered, this, &TFormRegionList::CityDelete);
    connect(FActSearchPanel, &QAction::toggled, this, &TFormRegionList::SearchPanelToggled);
    connect(FActSearch, &QAction::triggered, this, &TFormRegionList::SearchClick);
    connect(FOk, &QPushButton::clicked, this, &TFormRegionList::OkClick);
    connect(FCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(FClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(FGridCountry, &QTableView::doubleClicked, this, &TFormRegionList::CountryEdit);
    connect(FGridRegion, &QTableView::doubleClicked, this, &TFormRegionList::RegionEdit);
    // A double click on a city picks it in picking mode and edits it while browsing, through
    // CityActivated.
    connect(FGridCity, &QTableView::doubleClicked, this, &TFormRegionList::CityActivated);
    // The lambda carries the grid along, so RowChanged knows which level changed.
    for (QTableView *grid : {FGridCountry, FGridRegion, FGridCity})
        connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                [this, grid](const QModelIndex &current) { RowChanged(grid, current.row()); });

    // Open on the current city, its region and its country.
    const qint32 countryId = FManager->CurrentCountryId;
    // The ids are read before OpenCountryList and are used after it to find the same rows again.
    const qint32 regionId = FManager->CurrentRegionId;
    const qint32 cityId = FManager->CurrentCityId;
    FManager->OpenCountryList();
    SyncGrids();
    // The grids are located top down, so each level is placed before the level beneath it.
    Locate(FGridCountry, countryId);
    Locate(FGridRegion, regionId);
    Locate(FGridCity, cityId);

    // Browsing shows only Close; picking shows Ok and Cancel. FOk is enabled only when picking,
    // which OkClick and CityActivated both test.
    FCancel->setVisible(!FBrowsing);
    FOk->setVisible(!FBrowsing);
    FOk->setEnabled(!FBrowsing);
    FClose->setVisible(FBrowsing);
    if (FManager->Settings)
        zorStyle::ApplyBarStyle(this, FManager->Settings->GetBarStyle());
    Retranslate();
    // Wide enough for every pane to show its whole toolbar.
    int bar = 0;
    for (QToolBar *b : {FBarCountry, FBarRegion, FBarCity})
        bar = qMax(bar, b->sizeHint().width());
    // Example: toolbar hints of at most 250 px and a 5 px handle give 3*250+2*5+16 = 776, which is
    // under 900, so the width stays 900.
    resize(qMax(width(), 3 * bar + 2 * FSplitter->handleWidth() + 16), height());
}

TFormRegionList::~TFormRegionList()
{
    // The destructor closes the lists the constructor opened. It clears the registration only if
    // it still points at this window.
    FManager->CloseLocationLists();
    if (OpenWindow() == this)
        OpenWindow() = nullptr;
}

QAction *TFormRegionList::MakeAction(const char *name, int icon, const QKeySequence &keys)
{
    // icon holds a QStyle::StandardPixmap passed as an int.
    auto *a = new QAction(style()->standardIcon(QStyle::StandardPixmap(icon)), QString(), this);
    a->setObjectName(QString::fromLatin1(name));
    if (!keys.isEmpty()) {
        a->setShortcut(keys);
        // The shortcut works while focus is in this dialog or any of its children.
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(a);
    }
    return a;
}

QToolBar *TFormRegionList::MakeBar(const char *name)
{
    return zorMakeToolBar(this, QString::fromLatin1(name));
}

QTableView *TFormRegionList::MakeGrid(const char *name)
{
    auto *grid = new QTableView(this);
    grid->setObjectName(QString::fromLatin1(name));
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setTabKeyNavigation(false);
    grid->setWordWrap(false);
    grid->verticalHeader()->hide();
    // Row height is the font height plus 6 px.
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
    grid->horizontalHeader()->setStretchLastSection(false);
    grid->horizontalHeader()->setHighlightSections(false);
    // There is no horizontal scroll bar because eventFilter fits column 0 to the grid's width on
    // each resize.
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The filter catches resizes and the Enter key.
    grid->installEventFilter(this);
    return grid;
}

void TFormRegionList::Retranslate()
{
    setWindowTitle(zorTr("TFormRegionList.Caption"));
    // The bars' captions; each grid's heading names its level too.
    FBarCountry->setWindowTitle(zorTr("TFormRegionList.BarCountry"));
    FBarRegion->setWindowTitle(zorTr("TFormRegionList.BarRegion"));
    FBarCity->setWindowTitle(zorTr("TFormRegionList.BarCity"));
    // The country commands carry long texts; their buttons show the short ones.
    const QString add = zorTr("TFormRegionList.Add");
    const QString edit = zorTr("TFormRegionList.Edit");
    const QString del = zorTr("TFormRegionList.Delete");
    FActCountryAdd->setText(zorTr("TFormRegionList.CountryAdd"));
    FActCountryEdit->setText(zorTr("TFormRegionList.CountryEdit"));
    FActCountryDelete->setText(zorTr("TFormRegionList.CountryDelete"));
    FActCountryAdd->setIconText(add);
    FActCountryEdit->setIconText(edit);
    FActCountryDelete->setIconText(del);
    for (QAction *a : {FActRegionAdd, FActCityAdd})
        a->setText(add);
    for (QAction *a : {FActRegionEdit, FActCityEdit})
        a->setText(edit);
    for (QAction *a : {FActRegionDelete, FActCityDelete})
        a->setText(del);
    FActSearchPanel->setText(zorTr("TFormRegionList.SearchPanel"));
    FActSearch->setText(zorTr("TFormRegionList.Search"));
    FActSearchPanel->setIconText(FActSearch->text());
    FSearch->setPlaceholderText(FActSearchPanel->text());
    FOk->setText(zorTr("TFormRegionList.Ok"));
    FCancel->setText(zorTr("TFormRegionList.Cancel"));
    FClose->setText(zorTr("TFormRegionList.Close"));
    // The grid headings are retranslated along with the rest of the window.
    FManager->CountryList()->RetranslateHeadings();
    FManager->RegionList()->RetranslateHeadings();
    FManager->CityList()->RetranslateHeadings();
}

void TFormRegionList::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::LanguageChange)
        Retranslate();
    QDialog::changeEvent(e);
}

void TFormRegionList::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // The three panes start at a third of the width each and grow alike.
    if (!FPanesSized) {
        FPanesSized = true;
        // Example: an 898 px splitter with 4 px handles gives (898-8)/3 = 296 px per pane, with at
        // least 1 px each. This runs only on the first show, so sizes the user sets later are
        // kept.
        const int third = qMax((FSplitter->width() - 2 * FSplitter->handleWidth()) / 3, 1);
        FSplitter->setSizes({third, third, third});
    }
}

bool TFormRegionList::event(QEvent *e)
{
    // Only the view style concerns a list window.
    if (zorChildMessages::Handle(this, e, {}))
        return true;
    return QDialog::event(e);
}

bool TFormRegionList::eventFilter(QObject *o, QEvent *e)
{
    auto *grid = qobject_cast<QTableView *>(o);
    if (grid && e->type() == QEvent::Resize) {
        // Column 0 fills the grid's width minus ColumnMargin, but never drops below 20 px.
        grid->setColumnWidth(0, qMax(grid->width() - ColumnMargin, 20));
    } else if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(e)->key();
        // Keys other than Return and Enter pass through to the dialog.
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return QDialog::eventFilter(o, e);
        // Enter in a grid does what a double click does.
        if (o == FSearch)
            SearchClick();
        else if (o == FGridCountry)
            CountryEdit();
        else if (o == FGridRegion)
            RegionEdit();
        else if (o == FGridCity)
            CityActivated();
        else
            return QDialog::eventFilter(o, e);
        // Enter is consumed, so it goes no further.
        return true;
    }
    return QDialog::eventFilter(o, e);
}

void TFormRegionList::SyncGrids()
{
    // While FSyncing is set, the currentRowChanged signals fired by setCurrentIndex are ignored by
    // RowChanged, so the sync does not feed back into the manager.
    FSyncing = true;
    const struct {
        QTableView *grid;
        int row;
    } grids[] = {
        {FGridCountry, FManager->CountryRow()}, {FGridRegion, FManager->RegionRow()}, {FGridCity, FManager->CityRow()}};
    for (const auto &g : grids) {
        // A grid moves only when its row differs from the manager's. A row of -1 leaves the grid
        // as it is.
        if (g.row >= 0 && g.grid->currentIndex().row() != g.row)
            g.grid->setCurrentIndex(g.grid->model()->index(g.row, 0));
    }
    FSyncing = false;
}

void TFormRegionList::RowChanged(QTableView *grid, int row)
{
    // Signals are ignored during SyncGrids and when the grid has no current row.
    if (FSyncing || row < 0)
        return;
    if (grid == FGridCountry)
        FManager->SetCountryRow(row);
    else if (grid == FGridRegion)
        FManager->SetRegionRow(row);
    else
        FManager->SetCityRow(row);
    // All three grids are brought to the manager's rows, since a change at one level may move the
    // rows it reports for the others.
    SyncGrids();
}

void TFormRegionList::Locate(QTableView *grid, qint32 id)
{
    LocateGridRow(grid, id);
}

// The id of the row after the current one is used, else the row before, else 0, and an id of 0
// counts as none. Example: deleting row 4 of 5 finds nothing at row 5, so row 3's id is used.
qint32 TFormRegionList::NeighbourId(QTableView *grid) const
{
    const int row = grid->currentIndex().row();
    const auto id = [grid](int r) {
        return r >= 0 && r < grid->model()->rowCount() ? grid->model()->index(r, 0).data(TDictListModel::IdRole).toInt()
                                                       : 0;
    };
    return id(row + 1) ? id(row + 1) : id(row - 1);
}

bool TFormRegionList::RunDetail(TFormDictDetail *detail)
{
    // Owning the form deletes it when exec returns, whether it was accepted or not.
    std::unique_ptr<TFormDictDetail> owned(detail);
    return owned->exec() == QDialog::Accepted;
}

void TFormRegionList::CountryAdd()
{
    // After the list is reopened, the new country is located by the manager's LastCountryId.
    if (RunDetail(new TFormCountryDetail(FManager, FReceiver, 0, QString(), this))) {
        FManager->OpenCountryList();
        SyncGrids();
        Locate(FGridCountry, FManager->LastCountryId);
    }
}

void TFormRegionList::CountryEdit()
{
    const TDictRow row = FManager->CurrentCountryRow();
    // Nothing happens when there is no current country.
    if (row.Id <= 0)
        return;
    if (RunDetail(new TFormCountryDetail(FManager, FReceiver, row.Id, row.Name, this))) {
        FManager->OpenCountryList();
        SyncGrids();
        Locate(FGridCountry, row.Id);
    }
}

void TFormRegionList::CountryDelete()
{
    const TDictRow row = FManager->CurrentCountryRow();
    // With no row selected, or with the confirmation declined, nothing changes.
    if (row.Id <= 0 || !AskConfirmation(zorFormat(strtxtCustomerAddress_028, row.Name)))
        return;
    // When the delete fails, the lists and the selection stay as they were.
    if (!FManager->DeleteCountry(row.Id)) {
        ShowErrorMessage(zorFormat(strtxtCustomerAddress_029, row.Name));
        return;
    }
    // The neighbour is read before the reopen, while the deleted row is still in the grid.
    const qint32 next = NeighbourId(FGridCountry);
    FManager->OpenCountryList();
    SyncGrids();
    Locate(FGridCountry, next);
    // The receiver gets the country entity code and the deleted id.
    zorPostMessage(FReceiver, WM_RECORD_DELETED, TFormCountryDetail::Kind().EntityCode, row.Id);
}

void TFormRegionList::RegionAdd()
{
    const qint32 countryId = FManager->CurrentCountryRow().Id;
    // A new region needs a current country; an id below 1 stops here.
    if (countryId < 1)
        return;
    if (RunDetail(new TFormRegionDetail(FManager, FReceiver, countryId, 0, QString(), this))) {
        FManager->OpenRegionList();
        SyncGrids();
        Locate(FGridRegion, FManager->LastRegionId);
    }
}

void TFormRegionList::RegionEdit()
{
    const TDictRow row = FManager->CurrentRegionRow();
    if (row.Id <= 0)
        return;
    // An existing region is opened with parent 0 and keeps its own country.
    if (RunDetail(new TFormRegionDetail(FManager, FReceiver, 0, row.Id, row.Name, this))) {
        FManager->OpenRegionList();
        SyncGrids();
        Locate(FGridRegion, row.Id);
    }
}

void TFormRegionList::RegionDelete()
{
    const TDictRow row = FManager->CurrentRegionRow();
    if (row.Id <= 0 || !AskConfirmation(zorFormat(strtxtCustomerAddress_030, row.Name)))
        return;
    if (!FManager->DeleteRegion(row.Id)) {
        ShowErrorMessage(zorFormat(strtxtCustomerAddress_031, row.Name));
        return;
    }
    const qint32 next = NeighbourId(FGridRegion);
    FManager->OpenRegionList();
    SyncGrids();
    Locate(FGridRegion, next);
    zorPostMessage(FReceiver, WM_RECORD_DELETED, TFormRegionDetail::Kind().EntityCode, row.Id);
}

void TFormRegionList::CityAdd()
{
    const qint32 regionId = FManager->CurrentRegionRow().Id;
    if (regionId < 1)
        return;
    if (RunDetail(new TFormCityDetail(FManager, FReceiver, regionId, 0, QString(), this))) {
        // The search text and the filter are cleared, so the saved city shows in the list for
        // Locate to find.
        FSearch->clear();
        FManager->FilterCityList(QString());
        SyncGrids();
        Locate(FGridCity, FManager->LastCityId);
    }
}

void TFormRegionList::CityEdit()
{
    const TDictRow row = FManager->CurrentCityRow();
    if (row.Id <= 0)
        return;
    if (RunDetail(new TFormCityDetail(FManager, FReceiver, 0, row.Id, row.Name, this))) {
        FSearch->clear();
        FManager->FilterCityList(QString());
        SyncGrids();
        Locate(FGridCity, row.Id);
    }
}

void TFormRegionList::CityDelete()
{
    const TDictRow row = FManager->CurrentCityRow();
    if (row.Id <= 0 || !AskConfirmation(zorFormat(strtxtCustomerAddress_026, row.Name)))
        return;
    if (!FManager->DeleteCity(row.Id)) {
        ShowErrorMessage(zorFormat(strtxtCustomerAddress_027, row.Name));
        return;
    }
    const qint32 next = NeighbourId(FGridCity);
    // After a delete, the current filter text is applied again instead of being dropped.
    FManager->FilterCityList(FManager->CityFilterText());
    SyncGrids();
    Locate(FGridCity, next);
    zorPostMessage(FReceiver, WM_RECORD_DELETED, TFormCityDetail::Kind().EntityCode, row.Id);
}

void TFormRegionList::SearchPanelToggled(bool on)
{
    // The panel can change only while both lists are open. Otherwise the check mark is reset to
    // the panel's visibility, with signals blocked so this slot does not run again.
    if (!FManager->RegionList()->IsOpen() || !FManager->CityList()->IsOpen()) {
        const QSignalBlocker block(FActSearchPanel);
        FActSearchPanel->setChecked(FSearchPanel->isVisible());
        return;
    }
    FSearchPanel->setVisible(on);
    if (on) {
        SafeSetFocus(FSearch);
        return;
    }
    // Closing the panel keeps the current city, removes the filter and finds that city again in
    // the full list.
    const qint32 current = FManager->CurrentCityRow().Id;
    FSearch->clear();
    FManager->FilterCityList(QString());
    SyncGrids();
    Locate(FGridCity, current);
}

void TFormRegionList::SearchClick()
{
    // A search needs the region list to be open.
    if (!FManager->RegionList()->IsOpen())
        return;
    FManager->FilterCityList(FSearch->text().trimmed());
    SyncGrids();
}

void TFormRegionList::CityActivated()
{
    // FOk is enabled only in picking mode, so activating a city picks it there and edits it while
    // browsing.
    if (FOk->isEnabled())
        OkClick();
    else
        CityEdit();
}

void TFormRegionList::OkClick()
{
    // In browsing mode Ok is disabled, so Enter cannot accept the dialog.
    if (!FOk->isEnabled())
        return;
    const TDictRow city = FManager->CurrentCityRow();
    if (city.Id <= 0)
        return;
    // The city id, its region id, its name and the country id are passed to the manager as the
    // current city.
    FManager->SetCurrentCity(city.Id, FManager->CurrentRegionRow().Id, city.Name, FManager->CurrentCountryRow().Id);
    accept();
}
