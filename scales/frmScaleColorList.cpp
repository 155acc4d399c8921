/*
 * Colour list window: passes the shared colour Kind and Source to TFormDictList and keeps the
 * manager so CreateDetail can open colour detail windows parented to the list.
 */
#include "frmScaleColorList.h"

#include "frmScaleColorDetail.h"

TFormScaleColorList::TFormScaleColorList(bool browsing, qint32 idToShow, TScaleManager *manager, QObject *receiver,
                                         QWidget *parent)
    : TFormDictList(TFormScaleColorDetail::Kind(), TFormScaleColorDetail::Source(manager), browsing, idToShow, receiver,
                    parent),
      FManager(manager)
{}

TFormDictDetail *TFormScaleColorList::CreateDetail(qint32 id, const QString &name, const QString &)
{
    return new TFormScaleColorDetail(FManager, Receiver(), id, name, this);
}
