/*
 * Scans a grid's model for an id and makes that row current.
 */
#include "zorLocateGridRow.h"

#include "zorDictListModel.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>

int LocateGridRow(QAbstractItemView *grid, qint32 id)
{
    QAbstractItemModel *model = grid ? grid->model() : nullptr;
    if (!model || model->rowCount() == 0)
        return -1;
    int row = model->rowCount() - 1;
    // The loop stops at row 0 without testing it, so an id that is not found lands on the first
    // row.
    while (row > 0 && model->index(row, 0).data(TDictListModel::IdRole).toInt() != id)
        --row;
    // The previous update state is restored rather than forced on.
    const bool updates = grid->updatesEnabled();
    grid->setUpdatesEnabled(false);
    grid->setCurrentIndex(model->index(row, 0));
    grid->scrollTo(model->index(row, 0));
    grid->setUpdatesEnabled(updates);
    return row;
}
