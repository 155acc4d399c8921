#pragma once
// Moving a grid to the row of an id.

#include <QtGlobal>

class QAbstractItemView;

// Searches the grid's rows backwards from the last one for the row whose
// id (the model's id role, TDictListModel::IdRole) equals the id and makes
// it current; without such a row the first row becomes current. The grid
// repaints once, at the end. Returns the row made current (-1 for an
// empty grid).
int LocateGridRow(QAbstractItemView *grid, qint32 id);
