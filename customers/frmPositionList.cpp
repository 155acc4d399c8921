/*
 * Opens the position list with the position dictionary's kind and source, and creates position
 * detail windows for add and edit.
 */
#include "frmPositionList.h"

#include "frmPositionDetail.h"

TFormPositionList::TFormPositionList(bool browsing, qint32 idToShow, TCustomerManager *manager, QObject *receiver,
                                     QWidget *parent)
    : TFormDictList(TFormPositionDetail::Kind(), TFormPositionDetail::Source(manager), browsing, idToShow, receiver,
                    parent),
      FManager(manager)
{}

TFormDictDetail *TFormPositionList::CreateDetail(qint32 id, const QString &name, const QString &note)
{
    return new TFormPositionDetail(FManager, Receiver(), id, name, note, this);
}
