/*
 * Builds the sensor type list from the same Kind and Source as the detail window, and opens that
 * detail window for a row.
 */
#include "frmScaleSensorTypeList.h"

#include "frmScaleSensorTypeDetail.h"

TFormScaleSensorTypeList::TFormScaleSensorTypeList(bool browsing, qint32 idToShow, TScaleManager *manager,
                                                   QObject *receiver, QWidget *parent)
    : TFormDictList(TFormScaleSensorTypeDetail::Kind(), TFormScaleSensorTypeDetail::Source(manager), browsing, idToShow,
                    receiver, parent),
      FManager(manager)
{}

TFormDictDetail *TFormScaleSensorTypeList::CreateDetail(qint32 id, const QString &name, const QString &)
{
    // The detail window gets the list's receiver and has the list as its parent. The note argument
    // is not used, because a sensor type has only a name.
    return new TFormScaleSensorTypeDetail(FManager, Receiver(), id, name, this);
}
