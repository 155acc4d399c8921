#pragma once
// The particulars of one dictionary for the generic list and detail
// windows: names, texts, limits and the entity code its notifications carry.

#include "zorConstants.h"

#include <QByteArrayList>
#include <QImage>
#include <QList>
#include <QString>

struct TDictKind {
    // Class names of the two windows. They name the window objects, key the
    // single list window of the dictionary and prefix the window texts:
    // "<ListWindow>.Caption" (list caption), "<DetailWindow>.Header"
    // (the detail window's heading above the name).
    const char *ListWindow = "";
    const char *DetailWindow = "";
    int EntityCode = 0;
    int NameMaxLength = 255;
    // 0: the dictionary has no note. A note must be shorter than this.
    int NoteMaxLength = 0;
    bool HasSearch = false;
    // Column heading ids of the list: the first column shows the name, a
    // second one the note. The columns share the grid width less the margin,
    // which also leaves the room of the extra columns.
    QByteArrayList Columns = {"TFormDictList.ColumnName"};
    int ColumnMargin = 32;
    // Columns after those, showing the rows' Extra values in order, each of
    // a fixed width (100 when not given).
    QByteArrayList ExtraColumns = {};
    QList<int> ExtraColumnWidths = {};
    // When given, every column (the name and note columns, then the extra
    // ones) gets this percentage of the grid width less the margin instead
    // of the equal shares and fixed widths above.
    QList<double> ColumnShares = {};
    // An extra column (by its index among the extra columns; -1: none) that
    // shows the picture ExtraImage draws for each row's value instead of
    // the value.
    int ImageColumn = -1;
    QImage (*ExtraImage)(int value) = nullptr;

    // Catalogue texts, given as the catalogue globals so that they follow
    // the active language. "%s" takes the entry's name.
    const QString *AddTitle = nullptr;
    const QString *EditTitle = nullptr; // %s
    const QString *NameMissing = nullptr;
    const QString *NameExists = nullptr;    // %s
    const QString *ConfirmDelete = nullptr; // %s
    const QString *DeleteFailed = nullptr;  // %s; null: the general "delete failed" text
    // A save that fails for any other reason than a duplicate name says
    // NameExists too instead of nothing.
    bool ExistsOnAnyFailure = false;

    // Entries that the list refuses to hand back in choosing mode, with the
    // warning it shows then.
    QList<qint32> NotChoosable = {};
    const QString *NotChoosableText = nullptr;

    // The largest id of the entries that belong to the program: the list
    // window neither edits nor deletes them.
    qint32 SystemMaxId = zorSystemRow::LastId;
};
