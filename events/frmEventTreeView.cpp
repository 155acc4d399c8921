/*
 * A tree view over the event manager's tree model that shares the manager's selection model, so
 * the current event is the one the manager holds. Header clicks and double clicks go to the
 * manager, which sorts the rows and holds the OpenOnDoubleClick flag: a press sets it and the
 * double click that follows reads it. A double click on a record emits EventOpenRequested with the
 * record's id. A selection the manager reports while the view is hidden is scrolled to on the next
 * show.
 */
#include "frmEventTreeView.h"

#include "modEventManager.h"
#include "modEventTreeModel.h"

#include <QEvent>
#include <QHeaderView>
#include <QMouseEvent>

TEventTreeView::TEventTreeView(TEventManager *manager, TIniManager *ini, QWidget *parent)
    : QTreeView(parent), FManager(manager), FIni(ini)
{
    setObjectName(QStringLiteral("TreeEvents"));
    setModel(manager->TreeModel());
    QItemSelectionModel *own = selectionModel();
    // setModel built a selection model of its own; it is swapped for the manager's and deleted,
    // unless it already is the manager's.
    setSelectionModel(manager->TreeSelection());
    if (own != manager->TreeSelection())
        delete own;

    setRootIsDecorated(false);
    setItemsExpandable(false);
    setExpandsOnDoubleClick(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setContextMenuPolicy(Qt::CustomContextMenu);
    setIconSize(QSize(16, 16));
    setSortingEnabled(false);

    QHeaderView *h = header();
    h->setSectionsClickable(true);
    h->setSortIndicatorShown(false);
    h->setStretchLastSection(true);
    h->setSectionsMovable(false);
    for (int c = 0; c < TEventTreeModel::ColumnCount; ++c)
        h->resizeSection(c, DefaultColumnWidths[c]);
    connect(h, &QHeaderView::sectionClicked, this, &TEventTreeView::HeaderClicked);
    connect(manager, &TEventManager::EventNodeSelected, this, [this](const QModelIndex &index) {
        // A hidden view has no size to scroll in: it scrolls when shown.
        if (isVisible())
            scrollTo(index, QAbstractItemView::EnsureVisible);
        else
            FScrollWhenShown = true;
    });
}

qint32 TEventTreeView::SelectedEventId() const
{
    return FManager->SelectedEventId();
}

void TEventTreeView::HeaderClicked(int column)
{
    // A negative answer means the manager did not sort, and the indicator is left alone.
    const int direction = FManager->HeaderClicked(column);
    if (direction < 0)
        return;
    header()->setSortIndicatorShown(true);
    header()->setSortIndicator(column, direction == 0 ? Qt::AscendingOrder : Qt::DescendingOrder);
    const QModelIndex current = currentIndex();
    if (current.isValid())
        scrollTo(current);
}

void TEventTreeView::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton) {
        // A press on a node's expand button must not open the node on the
        // double click that may follow. The nodes here have none, but the
        // rule stays with the tree.
        const QModelIndex index = indexAt(e->position().toPoint());
        bool onButton = false;
        if (index.isValid() && model()->hasChildren(index.siblingAtColumn(0))) {
            const QRect item = visualRect(index.siblingAtColumn(0));
            // A point to the left of the first column's item rectangle lies in the indentation,
            // where the expand button is drawn.
            onButton = e->position().x() < item.left();
        }
        // The flag is set on every left press and kept in the manager, so the double click reads
        // the answer of the press just before it.
        FManager->OpenOnDoubleClick = !onButton;
    }
    QTreeView::mousePressEvent(e);
}

void TEventTreeView::mouseDoubleClickEvent(QMouseEvent *e)
{
    // The base handler runs first, and only a left double click with the flag still set emits the
    // request.
    QTreeView::mouseDoubleClickEvent(e);
    if (e->button() != Qt::LeftButton || !FManager->OpenOnDoubleClick)
        return;
    const QModelIndex index = indexAt(e->position().toPoint());
    if (const TEventTree *r = FManager->TreeModel()->Record(index))
        Q_EMIT EventOpenRequested(r->Id);
}

void TEventTreeView::showEvent(QShowEvent *e)
{
    QTreeView::showEvent(e);
    if (FScrollWhenShown) {
        // The flag is cleared before scrolling, so the scroll happens once for a selection made
        // while the view was hidden.
        FScrollWhenShown = false;
        const QModelIndex current = currentIndex();
        if (current.isValid())
            scrollTo(current, QAbstractItemView::EnsureVisible);
    }
}

void TEventTreeView::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::LanguageChange)
        FManager->TreeModel()->RetranslateHeaders();
    QTreeView::changeEvent(e);
}
