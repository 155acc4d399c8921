/*
 * Opens the capacity-set list on the shared dictionary list window, using the detail window's kind
 * and data source. Each detail window it builds takes its three range values from the row being
 * opened; a new set (id 0) starts with all three at 0.
 */
#include "frmScaleWeightList.h"

#include "frmScaleWeightDetail.h"
#include "zorDictListModel.h"

TFormScaleWeightList::TFormScaleWeightList(bool browsing, qint32 idToShow, TScaleManager *manager, QObject *receiver,
                                           QWidget *parent)
    : TFormDictList(TFormScaleWeightDetail::Kind(), TFormScaleWeightDetail::Source(manager), browsing, idToShow,
                    receiver, parent),
      FManager(manager)
{}

TFormDictDetail *TFormScaleWeightList::CreateDetail(qint32 id, const QString &, const QString &)
{
    // An existing set opens with the values of its row.
    double values[3] = {};
    for (const TDictRow &row : Model()->Rows()) {
        // Extra holds the two range texts first, so the numbers sit at indexes 2, 3 and 4; a
        // missing entry reads as 0. An id of 0 never matches a row, so the loop is skipped in
        // effect.
        if (id > 0 && row.Id == id) {
            for (int r = 0; r < 3; ++r)
                values[r] = row.Extra.value(2 + r).toDouble();
            break;
        }
    }
    return new TFormScaleWeightDetail(FManager, Receiver(), id, values[0], values[1], values[2], this);
}
