/*
 * Connects the generic dictionary list to the service type dictionary. Its kind and data source
 * come from the detail window class, so the list and detail windows share one description.
 */
#include "frmScaleServiceTypeList.h"

#include "frmScaleServiceTypeDetail.h"

TFormScaleServiceTypeList::TFormScaleServiceTypeList(bool browsing, qint32 idToShow, TScaleManager *manager,
                                                     QObject *receiver, QWidget *parent)
    : TFormDictList(TFormScaleServiceTypeDetail::Kind(), TFormScaleServiceTypeDetail::Source(manager), browsing,
                    idToShow, receiver, parent),
      FManager(manager)
{}

TFormDictDetail *TFormScaleServiceTypeList::CreateDetail(qint32 id, const QString &name, const QString &)
{
    // The stored manager lets the detail window build its own source. The note argument is
    // dropped.
    return new TFormScaleServiceTypeDetail(FManager, Receiver(), id, name, this);
}
