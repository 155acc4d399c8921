#pragma once
// The countries, regions and cities window: three grids side by side, the
// regions following the current country and the cities the current
// region. It edits the three dictionaries (browsing mode) and picks a city
// (choosing mode: OK makes the row's city the manager's current city).
// One exists at a time.

#include <QDialog>
#include <QPointer>

class QAction;
class QLineEdit;
class QPushButton;
class QSplitter;
class QTableView;
class QToolBar;
class TFormDictDetail;
class TLocationManager;

class TFormRegionList : public QDialog {
    Q_OBJECT
public:
    static constexpr const char *WindowName = "TFormRegionList";
    // The grids' single column is the grid width less this.
    static constexpr int ColumnMargin = 22;

    // receiver: the main window, told about saved and deleted entries.
    TFormRegionList(bool browsing, TLocationManager *manager, QObject *receiver, QWidget *parent = nullptr);
    ~TFormRegionList() override;

    // The open window, null when none.
    static TFormRegionList *Instance();
    // Opens the window modally, or brings the open one forward. True when
    // it was closed with OK (the picked city is the manager's current city).
    static bool ShowModal(bool browsing, TLocationManager *manager, QObject *receiver, QWidget *parent = nullptr);

    bool IsBrowsing() const { return FBrowsing; }
    QSplitter *Splitter() const { return FSplitter; }
    QTableView *GridCountry() const { return FGridCountry; }
    QTableView *GridRegion() const { return FGridRegion; }
    QTableView *GridCity() const { return FGridCity; }
    QToolBar *BarCountry() const { return FBarCountry; }
    QToolBar *BarRegion() const { return FBarRegion; }
    QToolBar *BarCity() const { return FBarCity; }
    QAction *ActCountryAdd() const { return FActCountryAdd; }
    QAction *ActCountryEdit() const { return FActCountryEdit; }
    QAction *ActCountryDelete() const { return FActCountryDelete; }
    QAction *ActRegionAdd() const { return FActRegionAdd; }
    QAction *ActRegionEdit() const { return FActRegionEdit; }
    QAction *ActRegionDelete() const { return FActRegionDelete; }
    QAction *ActCityAdd() const { return FActCityAdd; }
    QAction *ActCityEdit() const { return FActCityEdit; }
    QAction *ActCityDelete() const { return FActCityDelete; }
    QAction *ActSearchPanel() const { return FActSearchPanel; }
    QAction *ActSearch() const { return FActSearch; }
    QWidget *SearchPanel() const { return FSearchPanel; }
    QLineEdit *EditSearch() const { return FSearch; }
    QPushButton *ButtonOk() const { return FOk; }
    QPushButton *ButtonCancel() const { return FCancel; }
    QPushButton *ButtonClose() const { return FClose; }

public Q_SLOTS:
    void CountryAdd();
    void CountryEdit();
    void CountryDelete();
    void RegionAdd();
    void RegionEdit();
    void RegionDelete();
    void CityAdd();
    void CityEdit();
    void CityDelete();
    void SearchPanelToggled(bool on);
    void SearchClick();
    void OkClick();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;
    bool event(QEvent *e) override;
    void changeEvent(QEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    QTableView *MakeGrid(const char *name);
    QToolBar *MakeBar(const char *name);
    QAction *MakeAction(const char *name, int icon, const QKeySequence &keys = QKeySequence());
    void Retranslate();
    // Puts each grid on its list's current row.
    void SyncGrids();
    void RowChanged(QTableView *grid, int row);
    // A double click or Enter on a city: OK when choosing, else edit.
    void CityActivated();
    // Moves a grid to an id; the lists that follow it are re-opened.
    void Locate(QTableView *grid, qint32 id);
    bool RunDetail(TFormDictDetail *detail);
    qint32 NeighbourId(QTableView *grid) const;

    TLocationManager *FManager;
    bool FBrowsing;
    QPointer<QObject> FReceiver;
    bool FSyncing = false;
    QSplitter *FSplitter = nullptr;
    QTableView *FGridCountry = nullptr;
    QTableView *FGridRegion = nullptr;
    QTableView *FGridCity = nullptr;
    QToolBar *FBarCountry = nullptr;
    QToolBar *FBarRegion = nullptr;
    QToolBar *FBarCity = nullptr;
    QAction *FActCountryAdd = nullptr;
    QAction *FActCountryEdit = nullptr;
    QAction *FActCountryDelete = nullptr;
    QAction *FActRegionAdd = nullptr;
    QAction *FActRegionEdit = nullptr;
    QAction *FActRegionDelete = nullptr;
    QAction *FActCityAdd = nullptr;
    QAction *FActCityEdit = nullptr;
    QAction *FActCityDelete = nullptr;
    QAction *FActSearchPanel = nullptr;
    QAction *FActSearch = nullptr;
    QWidget *FSearchPanel = nullptr;
    QLineEdit *FSearch = nullptr;
    QPushButton *FOk = nullptr;
    QPushButton *FCancel = nullptr;
    QPushButton *FClose = nullptr;
    bool FPanesSized = false;
};
