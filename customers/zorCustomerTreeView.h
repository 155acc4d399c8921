#pragma once
// The view of a customers or producers tree, as the main window shows it
// in a docking pane. It is made with the tree's manager, shows the
// manager's tree model with the kind's image list, and turns the user's
// actions into model operations:
// header clicks sort, typed text searches the party rows, a press on an
// expand button clears OpenOnDoubleClick.
//
// Full-row selection, no tree lines, a right click selects, a double click
// does not expand or collapse (the main window opens the record instead).

#include <QElapsedTimer>
#include <QString>
#include <QTreeView>

class TCustomerManager;
class TCustomerTreeModel;

class TCustomerTreeView : public QTreeView {
    Q_OBJECT
public:
    static constexpr int SearchTimeoutMs = 3000;

    explicit TCustomerTreeView(TCustomerManager &manager, QWidget *parent = nullptr);
    ~TCustomerTreeView() override;

    TCustomerTreeModel *Model() const { return FModel; }
    TCustomerManager &Manager() const { return FManager; }
    // The typed text of the incremental search (empty after its time-out).
    QString SearchText() const { return FSearch; }

    void keyboardSearch(const QString &search) override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void Reveal(const QModelIndex &index);
    void ShowSortIndicator(int column, Qt::SortOrder order);

    TCustomerManager &FManager;
    TCustomerTreeModel *FModel;
    QString FSearch;
    QElapsedTimer FSearchClock;
};
