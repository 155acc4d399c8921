/*
 * Gives the generic dictionary list the indicator-type description and source, and makes every
 * detail window it asks for an indicator-type detail window bound to the same manager.
 */
#include "frmScaleMeasTypeList.h"

#include "frmScaleMeasTypeDetail.h"

TFormScaleMeasTypeList::TFormScaleMeasTypeList(bool browsing, qint32 idToShow, TScaleManager *manager,
                                               QObject *receiver, QWidget *parent)
    : TFormDictList(TFormScaleMeasTypeDetail::Kind(), TFormScaleMeasTypeDetail::Source(manager), browsing, idToShow,
                    receiver, parent),
      FManager(manager)
{}

TFormDictDetail *TFormScaleMeasTypeList::CreateDetail(qint32 id, const QString &name, const QString &)
{
    return new TFormScaleMeasTypeDetail(FManager, Receiver(), id, name, this);
}
