#pragma once
// The event tree of the main window: a view of the event manager's tree
// model with its columns, status symbols and header sorting. The tree
// operations are the manager's (RefreshEventTree, AddEventToTree, ...).

#include <QTreeView>

class TEventManager;
class TIniManager;

class TEventTreeView : public QTreeView {
    Q_OBJECT
public:
    TEventTreeView(TEventManager *manager, TIniManager *ini, QWidget *parent = nullptr);

    TEventManager *Manager() const { return FManager; }
    // The id of the selected event, 0 when none.
    qint32 SelectedEventId() const;

    static constexpr int DefaultColumnWidths[4] = {150, 140, 130, 110};

Q_SIGNALS:
    // A double click on an event while the manager allows opening on a
    // double click: the main window opens the event window.
    void EventOpenRequested(qint32 eventId);

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void changeEvent(QEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    void HeaderClicked(int column);

    TEventManager *FManager;
    TIniManager *FIni;
    bool FScrollWhenShown = false;
};
