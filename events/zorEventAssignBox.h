#pragma once
// One assignment list of the event edit window: a framed list of the
// records an event is assigned to (users, scales, customers or producers)
// with its add and delete buttons. The box keeps the items; the window
// decides what the buttons do and when the list may change.

#include "modEventTypes.h"

#include <QGroupBox>

class QListWidget;
class QPushButton;

class TEventAssignBox : public QGroupBox {
    Q_OBJECT
public:
    explicit TEventAssignBox(const QString &name, QWidget *parent = nullptr);

    const TAssignList &Items() const { return FItems; }
    // Replaces the items and shows them.
    void SetItems(const TAssignList &items);
    bool IsEmpty() const { return FItems.isEmpty(); }
    // The selected item's index, -1 when none.
    int SelectedIndex() const;
    void RemoveAt(int index);

    // What may be done: the list itself, and each button shown and usable.
    void SetListEnabled(bool on);
    void SetAddState(bool visible, bool enabled);
    void SetDeleteState(bool visible, bool enabled);

    QListWidget *List() const { return FList; }
    QPushButton *BtnAdd() const { return FAdd; }
    QPushButton *BtnDelete() const { return FDelete; }
    void SetButtonTexts(const QString &add, const QString &remove);

Q_SIGNALS:
    void AddClicked();
    void DeleteClicked();

private:
    TAssignList FItems;
    QListWidget *FList = nullptr;
    QPushButton *FAdd = nullptr;
    QPushButton *FDelete = nullptr;
};
