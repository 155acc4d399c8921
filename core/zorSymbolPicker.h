#pragma once
// A grid of pictures to choose one from, as the detail windows of event
// statuses and customer types offer their symbols: icons alone, the chosen
// one standing out as a whole cell, room for every picture without
// scrolling.

#include <QIcon>
#include <QListWidget>

#include <functional>

class TSymbolPicker : public QListWidget {
    Q_OBJECT
public:
    // Offers the pictures of the given indexes, in that order; iconSize is
    // their side in pixels, columns and rows the room the grid asks for.
    TSymbolPicker(const std::function<QIcon(int)> &icon, const QList<int> &indexes, int iconSize, int columns, int rows,
                  QWidget *parent = nullptr);

    // The index of the chosen picture, -1 when none is chosen.
    int Symbol() const;
    // Chooses the picture of that index (none when it is not offered).
    void SetSymbol(int index);
};
