#pragma once
// The scale types of the producers: three linked grids, the producers, the
// scale types of the producer row and the kinds of the type row, over the
// customer manager's lists. The type and the kind grid each have a search
// panel whose text reopens that grid 500 ms after the last change. Types
// are added for the producer row, kinds for the type row; rows up to id 10
// belong to the program. In choosing mode OK hands back a type and a kind
// (the scale manager's last type and kind ids). One exists at a time.

#include <QDialog>
#include <QPointer>

class QAction;
class QLabel;
class QLineEdit;
class QGroupBox;
class QTableView;
class QTimer;
class QToolBar;
class TCustomerManager;
class TDictListModel;
class TScaleManager;

class TFormScaleTypeList : public QDialog {
    Q_OBJECT
public:
    static constexpr const char *WindowName = "TFormScaleTypeList";
    static constexpr int SearchDelayMs = 500;

    // producers: the manager whose producer, type and kind lists the grids
    // show; receiver: the main window, told about saved and deleted rows.
    TFormScaleTypeList(bool browsing, qint32 producerId, qint32 typeId, qint32 kindId, TScaleManager *scales,
                       TCustomerManager *producers, QObject *receiver, QWidget *parent = nullptr);
    ~TFormScaleTypeList() override;
    static TFormScaleTypeList *Instance();

    bool IsBrowsing() const { return FBrowsing; }
    QTableView *GridProducers() const { return FProducerGrid; }
    QTableView *GridTypes() const { return FTypeGrid; }
    QTableView *GridKinds() const { return FKindGrid; }
    TDictListModel *ProducerModel() const { return FProducerModel; }
    TDictListModel *TypeModel() const { return FTypeModel; }
    TDictListModel *KindModel() const { return FKindModel; }
    QAction *ActTypeAdd() const { return FActTypeAdd; }
    QAction *ActTypeEdit() const { return FActTypeEdit; }
    QAction *ActTypeDelete() const { return FActTypeDelete; }
    QAction *ActTypeSearch() const { return FActTypeSearch; }
    QAction *ActKindAdd() const { return FActKindAdd; }
    QAction *ActKindEdit() const { return FActKindEdit; }
    QAction *ActKindDelete() const { return FActKindDelete; }
    QAction *ActKindSearch() const { return FActKindSearch; }
    QAction *ActOk() const { return FActOk; }
    QAction *ActCancel() const { return FActCancel; }
    QAction *ActClose() const { return FActClose; }
    QLineEdit *EditTypeSearch() const { return FTypeSearch; }
    QLineEdit *EditKindSearch() const { return FKindSearch; }
    QTimer *TypeSearchTimer() const { return FTypeTimer; }
    QTimer *KindSearchTimer() const { return FKindTimer; }
    // The ids of the grids' current rows (0 when none).
    qint32 CurrentProducerId() const;
    qint32 CurrentTypeId() const;
    qint32 CurrentKindId() const;

public Q_SLOTS:
    void TypeAddClick();
    void TypeEditClick();
    void TypeDeleteClick();
    void KindAddClick();
    void KindEditClick();
    void KindDeleteClick();
    void OkClick();

protected:
    void changeEvent(QEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void Retranslate();
    QTableView *MakeGrid(const char *name, TDictListModel *model);
    // Shows the rows of the producers, types or kinds the manager holds now
    // and moves to the id (the first row when it is not listed); the grids
    // below follow.
    void ShowProducers(qint32 producerId, qint32 typeId, qint32 kindId);
    void ShowTypes(qint32 typeId, qint32 kindId);
    void ReloadTypes(qint32 typeId);
    void ReloadKinds(qint32 kindId);
    void ProducerRowChanged();
    void TypeRowChanged();
    void ResizeColumns();

    bool FBrowsing;
    TScaleManager *FScales;
    TCustomerManager *FProducers;
    QPointer<QObject> FReceiver;
    QString FTypeText;
    QString FKindText;
    bool FFilling = false;
    TDictListModel *FProducerModel = nullptr;
    TDictListModel *FTypeModel = nullptr;
    TDictListModel *FKindModel = nullptr;
    QTableView *FProducerGrid = nullptr;
    QTableView *FTypeGrid = nullptr;
    QTableView *FKindGrid = nullptr;
    QToolBar *FBar = nullptr;
    QToolBar *FTypeBar = nullptr;
    QToolBar *FKindBar = nullptr;
    QGroupBox *FProducerGroup = nullptr;
    QGroupBox *FTypeGroup = nullptr;
    QGroupBox *FKindGroup = nullptr;
    QWidget *FTypePanel = nullptr;
    QWidget *FKindPanel = nullptr;
    QLabel *FTypeSearchLabel = nullptr;
    QLabel *FKindSearchLabel = nullptr;
    QLineEdit *FTypeSearch = nullptr;
    QLineEdit *FKindSearch = nullptr;
    QTimer *FTypeTimer = nullptr;
    QTimer *FKindTimer = nullptr;
    QAction *FActTypeAdd = nullptr;
    QAction *FActTypeEdit = nullptr;
    QAction *FActTypeDelete = nullptr;
    QAction *FActTypeSearch = nullptr;
    QAction *FActKindAdd = nullptr;
    QAction *FActKindEdit = nullptr;
    QAction *FActKindDelete = nullptr;
    QAction *FActKindSearch = nullptr;
    QAction *FActOk = nullptr;
    QAction *FActCancel = nullptr;
    QAction *FActClose = nullptr;
};
