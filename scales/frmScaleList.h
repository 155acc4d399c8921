#pragma once
// The scale list: a grid of every scale the user may see, searched by the
// text of a search panel and sorted by a click on a column title. Browsing
// it is a child window of the main window (one at a time) that opens scale
// windows; picking, it is modal and OK sets the scale manager's selected
// scale.

#include "zorScaleWindowContext.h"

#include <QDialog>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QAbstractItemModel;
class QTableView;
class QTimer;
class QToolBar;
class QWidget;

class TFormScaleList : public QDialog {
    Q_OBJECT
public:
    static constexpr const char *BrowseName = "FormScaleListMDI";
    static constexpr const char *PickName = "FormScaleListModal";
    static constexpr int SearchDelayMs = 500;
    static constexpr int SearchLength = 30;
    // The grid's columns, in order.
    static const QStringList &Columns();

    // picking: modal with OK and Cancel; scaleId: the row selected at opening.
    TFormScaleList(const TScaleWindowContext &context, bool picking, qint32 scaleId, QWidget *parent = nullptr);
    ~TFormScaleList() override;

    // Reads the list again for the search text and selects the scale
    // (0: the row selected before, when still listed).
    bool Reopen(qint32 scaleIdToSelect = 0);
    bool SelectScale(qint32 scaleId);
    qint32 SelectedScaleId() const;
    // The text of the selected row in a column of the query.
    QString SelectedText(const QString &column) const;
    // The column (of Columns()) the grid is sorted by, -1 when none.
    int SortColumn() const { return FSortColumn; }
    Qt::SortOrder SortOrder() const { return FSortOrder; }
    // The query column shown in grid column c.
    QString ColumnName(int c) const;

    QTableView *Grid() const { return FGrid; }
    QLineEdit *SearchEdit() const { return FSearch; }
    QWidget *SearchPanel() const { return FSearchPanel; }
    QTimer *SearchTimer() const { return FTimer; }
    QToolBar *ToolBar() const { return FBar; }
    QAction *ActSearch() const { return FActSearch; }
    QAction *ActRefresh() const { return FActRefresh; }
    QAction *ActAdd() const { return FActAdd; }
    QAction *ActEdit() const { return FActEdit; }
    QAction *ActDelete() const { return FActDelete; }
    QAction *ActOpen() const { return FActOpen; }
    QPushButton *BtnOk() const { return FOk; }
    QPushButton *BtnCancel() const { return FCancel; }

public Q_SLOTS:
    void AddClick();
    void EditClick();
    void DeleteClick();
    void OpenClick();
    void OkClick();
    void SortBy(int column);

protected:
    bool eventFilter(QObject *o, QEvent *e) override;
    bool event(QEvent *e) override;
    void changeEvent(QEvent *e) override;

private:
    void Retranslate();
    void ShowSearch(bool on);
    void RowDoubleClicked();

    TScaleWindowContext FContext;
    bool FPicking;
    int FSortColumn = -1;
    Qt::SortOrder FSortOrder = Qt::AscendingOrder;
    QList<Qt::SortOrder> FNextOrder;

    QToolBar *FBar = nullptr;
    QAction *FActSearch = nullptr;
    QAction *FActRefresh = nullptr;
    QAction *FActAdd = nullptr;
    QAction *FActEdit = nullptr;
    QAction *FActDelete = nullptr;
    QAction *FActOpen = nullptr;
    QWidget *FSearchPanel = nullptr;
    QLabel *FSearchLabel = nullptr;
    QLineEdit *FSearch = nullptr;
    QTimer *FTimer = nullptr;
    QTableView *FGrid = nullptr;
    QAbstractItemModel *FSorted = nullptr;
    QPushButton *FOk = nullptr;
    QPushButton *FCancel = nullptr;
};
