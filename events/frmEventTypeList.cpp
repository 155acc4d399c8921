/*
 * The event-type list window passes the shared event-type Kind and a new source over the manager
 * to the dictionary list. CreateDetail opens a detail window parented to this list and drops the
 * note.
 */
#include "frmEventTypeList.h"

#include "frmEventTypeDetail.h"

TFormEventTypeList::TFormEventTypeList(bool browsing, qint32 idToShow, TEventManager *manager, QObject *receiver,
                                       QWidget *parent)
    : TFormDictList(TFormEventTypeDetail::Kind(), TFormEventTypeDetail::Source(manager), browsing, idToShow, receiver,
                    parent),
      FManager(manager)
{}

TFormDictDetail *TFormEventTypeList::CreateDetail(qint32 id, const QString &name, const QString &)
{
    return new TFormEventTypeDetail(FManager, Receiver(), id, name, this);
}
