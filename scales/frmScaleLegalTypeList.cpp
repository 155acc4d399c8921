/*
 * Lists legal verification types through the shared dictionary list, using the kind and source of
 * TFormScaleLegalTypeDetail. When a detail window is opened, its months and range are taken from
 * the row's Extra list.
 */
#include "frmScaleLegalTypeList.h"

#include "frmScaleLegalTypeDetail.h"
#include "zorDictListModel.h"

TFormScaleLegalTypeList::TFormScaleLegalTypeList(bool browsing, qint32 idToShow, TScaleManager *manager,
                                                 QObject *receiver, QWidget *parent)
    : TFormDictList(TFormScaleLegalTypeDetail::Kind(), TFormScaleLegalTypeDetail::Source(manager), browsing, idToShow,
                    receiver, parent),
      FManager(manager)
{
    // Only the width is set; the height stays as the base list made it.
    resize(620, height());
}

TFormDictDetail *TFormScaleLegalTypeList::CreateDetail(qint32 id, const QString &name, const QString &)
{
    // An existing type opens with the months and range of its row.
    int months = TFormScaleLegalTypeDetail::MonthsMin;
    qint32 rangeId = 0;
    // A new type (id 0) matches no row and opens with MonthsMin and no range. An existing type
    // reads Extra items 0 (months) and 2 (range id).
    for (const TDictRow &row : Model()->Rows()) {
        if (id > 0 && row.Id == id) {
            months = row.Extra.value(0).toInt();
            rangeId = row.Extra.value(2).toInt();
            break;
        }
    }
    return new TFormScaleLegalTypeDetail(FManager, Receiver(), id, name, months, rangeId, this);
}
