#pragma once
// The rows of one of the customer manager's dictionary grid lists, as the
// generic dictionary windows show them.

#include "modCustomerGridList.h"
#include "zorDictSource.h"

inline QList<TDictRow> CustomerDictRows(const TCustomerGridList *list)
{
    QList<TDictRow> rows;
    const bool hasNote = list->ColumnOf(QStringLiteral("NOTATKA")) >= 0;
    for (int r = 0; r < list->rowCount(); ++r)
        rows.append(TDictRow{list->IdAt(r), list->Text(r, QStringLiteral("NAZWA")),
                             hasNote ? list->Text(r, QStringLiteral("NOTATKA")) : QString()});
    return rows;
}
