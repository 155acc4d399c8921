#pragma once
// The knowledge base window, a child of the main window: the element types
// on the left, the elements of the current type on the right under the
// type's field names, with a search within the type and a sort by a click
// on a column title. One exists at a time.

#include "modKnowledgeManager.h"

#include <QPointer>
#include <QWidget>

class QAction;
class QLabel;
class QLineEdit;
class QSplitter;
class QTableView;
class QToolBar;
class QToolButton;
class TKnowGridModel;

class TFormKnowledge : public QWidget {
    Q_OBJECT
public:
    static constexpr const char *WindowName = "TFormKnowledge";

    // receiver: the main window, told about saved and deleted types.
    TFormKnowledge(TKnowledgeManager *manager, QObject *receiver, QWidget *parent = nullptr);
    ~TFormKnowledge() override;

    // The open window, null when none.
    static TFormKnowledge *Instance();

    QTableView *GridTypes() const { return FGridTypes; }
    QTableView *GridElements() const { return FGridElements; }
    TKnowGridModel *TypeModel() const { return FTypeModel; }
    TKnowGridModel *ElementModel() const { return FElementModel; }
    QToolBar *BarTypes() const { return FBarTypes; }
    QToolBar *BarElements() const { return FBarElements; }
    QAction *ActTypeAdd() const { return FActTypeAdd; }
    QAction *ActTypeEdit() const { return FActTypeEdit; }
    QAction *ActTypeDelete() const { return FActTypeDelete; }
    QAction *ActTypeRefresh() const { return FActTypeRefresh; }
    QAction *ActElemAdd() const { return FActElemAdd; }
    QAction *ActElemEdit() const { return FActElemEdit; }
    QAction *ActElemDelete() const { return FActElemDelete; }
    QAction *ActSearchPanel() const { return FActSearchPanel; }
    QAction *ActSearch() const { return FActSearch; }
    QWidget *SearchPanel() const { return FSearchPanel; }
    QLineEdit *EditSearch() const { return FSearch; }

    // The type and the element of the grids' current rows (Id and Number
    // 0 when none).
    TKnowType CurrentType() const;
    TKnowElement CurrentElement() const;

public Q_SLOTS:
    void TypeAdd();
    void TypeEdit();
    void TypeDelete();
    void TypeRefresh();
    void ElemAdd();
    void ElemEdit();
    void ElemDelete();
    void SearchPanelToggled(bool on);
    void SearchClick();

protected:
    bool event(QEvent *e) override;
    void changeEvent(QEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    QAction *MakeAction(const char *name, int icon, const QKeySequence &keys = QKeySequence());
    QToolBar *MakeBar(const char *name, QLabel *&title);
    QTableView *MakeGrid(const char *name);
    void Retranslate();
    void ApplyBarStyle(int viewStyleCode);
    // Re-reads the types and moves to the id (the first row when missing);
    // the elements follow the type it ends on.
    void ReloadTypes(qint32 idToShow);
    // The type grid moved: the elements of the new type, without a search.
    void TypeRowChanged();
    // Re-reads the elements of the current type with the search in force
    // and moves to the element of that number (the first when missing).
    void ReloadElements(qint32 numberToShow);
    void LoadElements(qint32 typeId, const QString &text, qint32 numberToShow);
    void ShowElementColumns();
    qint32 NeighbourKey(QTableView *grid) const;

    TKnowledgeManager *FManager;
    QPointer<QObject> FReceiver;
    QString FSearchText;
    bool FReloadingTypes = false;
    qint32 FShownTypeId = -1;
    QSplitter *FSplitter = nullptr;
    QTableView *FGridTypes = nullptr;
    QTableView *FGridElements = nullptr;
    TKnowGridModel *FTypeModel = nullptr;
    TKnowGridModel *FElementModel = nullptr;
    QToolBar *FBarTypes = nullptr;
    QToolBar *FBarElements = nullptr;
    QLabel *FTitleTypes = nullptr;
    QLabel *FTitleElements = nullptr;
    QAction *FActTypeAdd = nullptr;
    QAction *FActTypeEdit = nullptr;
    QAction *FActTypeDelete = nullptr;
    QAction *FActTypeRefresh = nullptr;
    QAction *FActElemAdd = nullptr;
    QAction *FActElemEdit = nullptr;
    QAction *FActElemDelete = nullptr;
    QAction *FActSearchPanel = nullptr;
    QAction *FActSearch = nullptr;
    QWidget *FSearchPanel = nullptr;
    QLabel *FSearchLabel = nullptr;
    QLineEdit *FSearch = nullptr;
    QToolButton *FSearchButton = nullptr;
    bool FShownOnce = false;
};
