/*
 * Connects the generic dictionary list to the scale status dictionary, with its kind and source
 * taken from the detail window. Each add or edit opens a status detail window parented to the
 * list.
 */
#include "frmScaleStatusList.h"

#include "frmScaleStatusDetail.h"

TFormScaleStatusList::TFormScaleStatusList(bool browsing, qint32 idToShow, TScaleManager *manager, QObject *receiver,
                                           QWidget *parent)
    : TFormDictList(TFormScaleStatusDetail::Kind(), TFormScaleStatusDetail::Source(manager), browsing, idToShow,
                    receiver, parent),
      FManager(manager)
{}

TFormDictDetail *TFormScaleStatusList::CreateDetail(qint32 id, const QString &name, const QString &)
{
    return new TFormScaleStatusDetail(FManager, Receiver(), id, name, this);
}
