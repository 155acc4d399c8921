#pragma once
// A column of buttons, one per item (an address, a contact, a scale), of
// which one at a time is selected: the selected button shows a mark and a
// light blue background. It is one list view with a delegate drawing the
// buttons, so that thousands of items show at once.

#include <QListView>

class TButtonColumnModel;

class TButtonColumn : public QListView {
    Q_OBJECT
public:
    struct TItem {
        qint32 Id = 0;
        QString Caption;
    };
    // The selected button's background (CC E0 F7).
    static QColor SelectedColour() { return QColor(0xCC, 0xE0, 0xF7); }
    static constexpr int ButtonHeight = 28;

    explicit TButtonColumn(QWidget *parent = nullptr);

    // Replaces the buttons; nothing is selected afterwards.
    void SetItems(const QList<TItem> &items);
    int Count() const;
    qint32 IdAt(int index) const;
    QString CaptionAt(int index) const;
    // The selected button's index, -1 when none.
    int SelectedIndex() const;
    // Selects the button of that index (-1 or out of range: none).
    void SelectIndex(int index);
    // Selects the button of the item with that id; an id not listed, or -1,
    // selects none.
    void SelectId(qint32 id);

Q_SIGNALS:
    // The selection changed (index -1: none).
    void SelectionChanged(int index);

private:
    TButtonColumnModel *FModel;
};
