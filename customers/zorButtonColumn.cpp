/*
 * Backs the button column with a flat list model holding the items and a delegate that paints each
 * row as a rounded button. SetItems resets the model and then announces that nothing is selected.
 * The selection model's selectionChanged signal is re-emitted as SelectionChanged with the first
 * selected row, so SelectIndex and SelectId report through that same signal. Indexes and ids
 * outside the items give 0, an empty caption or no selection rather than failing.
 */
#include "zorButtonColumn.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>

// A list model whose rows are the Items in order: the display and tooltip roles give the caption,
// and Qt::UserRole gives the id.
class TButtonColumnModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;
    QList<TButtonColumn::TItem> Items;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        // Child indexes have no rows, which keeps the model a flat list.
        return parent.isValid() ? 0 : int(Items.size());
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        // Rows beyond the end of Items answer an invalid value instead of reading past the list.
        if (!index.isValid() || index.row() >= Items.size())
            return QVariant();
        if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
            return Items[index.row()].Caption;
        if (role == Qt::UserRole)
            return Items[index.row()].Id;
        return QVariant();
    }
    void Reset(const QList<TButtonColumn::TItem> &items)
    {
        // Wrapping the assignment in begin/endResetModel makes attached views drop their old rows
        // and selection before the new items appear.
        beginResetModel();
        Items = items;
        endResetModel();
    }
};

namespace {
// Draws each item as a push button; the selected one with a mark and the
// light blue background.
class TButtonDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Every row is the full view width and ButtonHeight (28) pixels tall. Together with uniform
    // item sizes, this lets the view lay out large lists without measuring each row.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        return QSize(option.rect.width(), TButtonColumn::ButtonHeight);
    }
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const bool selected = option.state & QStyle::State_Selected;
        // The button is inset 2 pixels at the sides and 1 at the top and bottom, so neighbouring
        // buttons show a gap.
        const QRect r = option.rect.adjusted(2, 1, -2, -1);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        const QPalette &pal = option.palette;
        painter->setPen(pal.color(QPalette::Mid));
        painter->setBrush(selected ? TButtonColumn::SelectedColour() : pal.color(QPalette::Button));
        // The half-pixel inset puts the 1-pixel antialiased outline on whole pixels.
        painter->drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
        int textLeft = r.left() + 8;
        // A selected button gets a 16 x 16 arrow, 6 pixels in and vertically centred, and its text
        // starts 6 pixels past the arrow. For r.left() = 2 the icon spans x 8 to 23, and the text
        // starts at 29 instead of 10.
        if (selected) {
            const QStyle *style = option.widget ? option.widget->style() : QApplication::style();
            const QIcon mark = style->standardIcon(QStyle::SP_ArrowRight);
            const QRect iconRect(r.left() + 6, r.center().y() - 8, 16, 16);
            mark.paint(painter, iconRect);
            textLeft = iconRect.right() + 6;
        }
        painter->setPen(pal.color(QPalette::ButtonText));
        QFont f = option.font;
        f.setBold(selected);
        painter->setFont(f);
        // The text box ends 6 pixels before the button's right edge, and the caption is elided
        // with a trailing ellipsis to fit that width.
        const QRect textRect(textLeft, r.top(), r.right() - textLeft - 6, r.height());
        painter->drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft,
                          QFontMetrics(f).elidedText(index.data().toString(), Qt::ElideRight, textRect.width()));
        painter->restore();
    }
};
} // namespace

// The model and the delegate are both parented to the view, so they live as long as it does.
TButtonColumn::TButtonColumn(QWidget *parent) : QListView(parent), FModel(new TButtonColumnModel(this))
{
    setModel(FModel);
    setItemDelegate(new TButtonDelegate(this));
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    setMouseTracking(true);
    // Any selection change, from a click or from SelectIndex, is forwarded as SelectionChanged
    // with the first selected row, or -1.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { Q_EMIT SelectionChanged(SelectedIndex()); });
}

void TButtonColumn::SetItems(const QList<TItem> &items)
{
    FModel->Reset(items);
    // This is emitted explicitly because the reset leaves nothing selected.
    Q_EMIT SelectionChanged(-1);
}

int TButtonColumn::Count() const
{
    return int(FModel->Items.size());
}

qint32 TButtonColumn::IdAt(int index) const
{
    // Out-of-range indexes, including the -1 from SelectedIndex, give 0.
    return index >= 0 && index < FModel->Items.size() ? FModel->Items[index].Id : 0;
}

QString TButtonColumn::CaptionAt(int index) const
{
    return index >= 0 && index < FModel->Items.size() ? FModel->Items[index].Caption : QString();
}

int TButtonColumn::SelectedIndex() const
{
    // Single selection means at most one row is selected, and the first is taken.
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void TButtonColumn::SelectIndex(int index)
{
    // Clearing also unsets the current index without selecting anything, so keyboard navigation
    // does not start from the old button.
    if (index < 0 || index >= Count()) {
        selectionModel()->clearSelection();
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        return;
    }
    const QModelIndex i = FModel->index(index);
    // ClearAndSelect makes the row both current and the only selected one, which fires
    // selectionChanged and so SelectionChanged.
    selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect);
    scrollTo(i);
}

void TButtonColumn::SelectId(qint32 id)
{
    int found = -1;
    // The loop stops at the first matching id. An id of -1 skips the search entirely, so it always
    // clears the selection, even if an item has id -1.
    for (int i = 0; i < Count() && found < 0 && id != -1; ++i) {
        if (FModel->Items[i].Id == id)
            found = i;
    }
    SelectIndex(found);
}
