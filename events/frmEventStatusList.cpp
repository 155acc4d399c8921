/*
 * Shows the event statuses through the generic dictionary list, using the status kind and the
 * event manager's source, and builds the status detail window for a new row or an existing one.
 */
#include "frmEventStatusList.h"

#include "frmEventStatusDetail.h"
#include "zorDictListModel.h"

TFormEventStatusList::TFormEventStatusList(bool browsing, qint32 idToShow, TEventManager *manager, QObject *receiver,
                                           QWidget *parent)
    : TFormDictList(TFormEventStatusDetail::Kind(), TFormEventStatusDetail::Source(manager), browsing, idToShow,
                    receiver, parent),
      FManager(manager)
{}

TFormDictDetail *TFormEventStatusList::CreateDetail(qint32 id, const QString &name, const QString &)
{
    // An existing status opens with the symbol, days and flag of its row.
    if (id > 0) {
        // The extras come from the row loaded in the list model. An id missing from the rows, or a
        // missing Extra entry, falls back to no symbol, 0 days and not ending.
        for (const TDictRow &row : Model()->Rows()) {
            if (row.Id == id)
                return new TFormEventStatusDetail(FManager, Receiver(), id, name, row.Extra.value(0).toInt(),
                                                  row.Extra.value(1).toInt(), row.Extra.value(2).toBool(), this);
        }
    }
    return new TFormEventStatusDetail(FManager, Receiver(), id, name, 0, 0, false, this);
}
