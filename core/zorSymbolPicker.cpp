/*
 * Shows pictures in a fixed icon grid of a list widget. Each item carries the index of its picture
 * under its own data role, and the picker maps between the selected item and that index. The
 * caller supplies a function that makes the icon for an index, so the picker holds indexes rather
 * than a list of pictures.
 */
#include "zorSymbolPicker.h"

namespace {
// One above Qt::UserRole, so the index never overwrites the item's display, decoration or UserRole
// data.
constexpr int SymbolRole = Qt::UserRole + 1;
constexpr int CellMargin = 12;
} // namespace

TSymbolPicker::TSymbolPicker(const std::function<QIcon(int)> &icon, const QList<int> &indexes, int iconSize,
                             int columns, int rows, QWidget *parent)
    : QListWidget(parent)
{
    setViewMode(QListView::IconMode);
    setMovement(QListView::Static);
    setResizeMode(QListView::Adjust);
    setIconSize(QSize(iconSize, iconSize));
    setGridSize(QSize(iconSize + CellMargin, iconSize + CellMargin));
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Asks for room for the given columns and rows of cells, plus 8 pixels for the frame. For
    // 16-pixel icons in 6 columns the width is 6 × 28 + 8 = 176.
    setMinimumSize(columns * (iconSize + CellMargin) + 8, rows * (iconSize + CellMargin) + 8);
    setStyleSheet(QStringLiteral("QListWidget::item:selected { background: palette(highlight); "
                                 "border: 1px solid palette(dark); border-radius: 3px; }"));
    for (const int i : indexes) {
        auto *item = new QListWidgetItem(icon(i), QString(), this);
        item->setSizeHint(QSize(iconSize + 8, iconSize + 8));
        item->setData(SymbolRole, i);
    }
}

int TSymbolPicker::Symbol() const
{
    const QList<QListWidgetItem *> chosen = selectedItems();
    // Single selection allows at most one selected item. The stored index is returned, not the
    // item's row.
    return chosen.isEmpty() ? -1 : chosen.first()->data(SymbolRole).toInt();
}

void TSymbolPicker::SetSymbol(int index)
{
    clearSelection();
    for (int r = 0; r < count(); ++r) {
        QListWidgetItem *it = item(r);
        // With duplicate indexes the first match wins. An index that is not offered leaves nothing
        // selected, because the selection was cleared first.
        if (it->data(SymbolRole).toInt() == index) {
            setCurrentItem(it);
            it->setSelected(true);
            scrollToItem(it);
            return;
        }
    }
}
