/*
 * Shows the customer manager's tree model and shares the manager's selection model, so the manager
 * and the view see the same selected rows. Header clicks go to the model, which answers with
 * SortedBy to update the sort indicator. The model's RevealRequested signal expands a row's
 * ancestors and scrolls to it. Typing searches the top-level rows across keystrokes. A press in a
 * parent row's expand area tells the model not to open on the following double click.
 */
#include "zorCustomerTreeView.h"

#include "modCustomerManager.h"
#include "modCustomerTree.h"
#include "zorCustomerImages.h"

#include <QEvent>
#include <QHeaderView>
#include <QMouseEvent>

TCustomerTreeView::TCustomerTreeView(TCustomerManager &manager, QWidget *parent) : QTreeView(parent), FManager(manager)
{
    setObjectName(manager.Kind == TCustomerManager::KindProducers ? QStringLiteral("TreeProducers")
                                                                  : QStringLiteral("TreeCustomers"));
    FModel = manager.TreeModel();
    // Images are set only once per model, so other views sharing the manager's model keep the
    // first list.
    if (!FModel->Images())
        FModel->SetImages(&TCustomerImageList::ForKind(manager.Kind));
    setModel(FModel);
    // This is set after setModel, since setModel replaces the view's selection model.
    setSelectionModel(manager.TreeSelection());

    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setAllColumnsShowFocus(true);
    setUniformRowHeights(true);
    setExpandsOnDoubleClick(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setRootIsDecorated(true);
    setIconSize(QSize(16, 16));
    header()->setSectionsClickable(true);
    // No sort indicator shows until the model reports a sort through SortedBy.
    header()->setSortIndicatorShown(false);
    header()->setStretchLastSection(true);
    header()->resizeSection(0, 260);

    connect(header(), &QHeaderView::sectionClicked, FModel, &TCustomerTreeModel::HeaderClicked);
    connect(FModel, &TCustomerTreeModel::SortedBy, this, &TCustomerTreeView::ShowSortIndicator);
    connect(FModel, &TCustomerTreeModel::RevealRequested, this, &TCustomerTreeView::Reveal);
}

TCustomerTreeView::~TCustomerTreeView() = default;

void TCustomerTreeView::Reveal(const QModelIndex &index)
{
    // Each ancestor is expanded so that the row is visible before scrolling to it.
    for (QModelIndex p = index.parent(); p.isValid(); p = p.parent())
        expand(p);
    scrollTo(index);
}

void TCustomerTreeView::ShowSortIndicator(int column, Qt::SortOrder order)
{
    header()->setSortIndicatorShown(true);
    header()->setSortIndicator(column, order);
}

void TCustomerTreeView::keyboardSearch(const QString &search)
{
    if (search.isEmpty())
        return;
    // Keys arriving within SearchTimeoutMs of the last one extend the search text; a later key
    // starts a new search with just that key.
    const bool continuing = FSearchClock.isValid() && FSearchClock.elapsed() < SearchTimeoutMs;
    FSearch = continuing ? FSearch + search : search;
    FSearchClock.start();

    // Start at the last hit: the focused party row itself, or the first
    // party row after the focused scale or type row.
    const QModelIndex current = currentIndex();
    int start = 0;
    if (current.isValid()) {
        QModelIndex top = current;
        while (top.parent().isValid())
            top = top.parent();
        // For example, with a scale row under top-level row 4 focused, the search starts at row 5;
        // with row 4 itself focused, it starts at 4.
        start = current.parent().isValid() ? top.row() + 1 : top.row();
    }
    const int row = FModel->FindPartyRow(FSearch, start);
    // When nothing matches, the current row stays where it is, though the extended search text is
    // kept.
    if (row < 0)
        return;
    const QModelIndex hit = FModel->index(row, 0);
    selectionModel()->setCurrentIndex(hit, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(hit);
}

void TCustomerTreeView::mousePressEvent(QMouseEvent *event)
{
    // This is reset on every press. Only a press in the indentation strip just left of a parent
    // row's first cell clears it.
    FModel->OpenOnDoubleClick = true;
    const QModelIndex hit = indexAt(event->position().toPoint());
    if (hit.isValid() && FModel->hasChildren(hit.siblingAtColumn(0))) {
        const QRect cell = visualRect(hit.siblingAtColumn(0));
        const int x = event->position().toPoint().x();
        // With the cell's left edge at 40 and an indentation of 20, x from 20 to 39 counts as that
        // strip.
        if (x < cell.left() && x >= cell.left() - indentation())
            FModel->OpenOnDoubleClick = false;
    }
    // A right click makes the row under the pointer the current and only selected row before the
    // default handling runs.
    if (event->button() == Qt::RightButton && hit.isValid())
        selectionModel()->setCurrentIndex(hit, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    QTreeView::mousePressEvent(event);
}

void TCustomerTreeView::changeEvent(QEvent *event)
{
    // The header texts come from the model, so the model retranslates them when the language
    // changes.
    if (event->type() == QEvent::LanguageChange)
        FModel->RetranslateHeaders();
    QTreeView::changeEvent(event);
}
