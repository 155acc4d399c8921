/*
 * Specialises the generic dictionary list for address types. It reuses the detail window's Kind
 * and Source, and its detail windows get the same manager and receiver with the list as their
 * parent.
 */
#include "frmAddressTypeList.h"

#include "frmAddressTypeDetail.h"

TFormAddressTypeList::TFormAddressTypeList(bool browsing, qint32 idToShow, TCustomerManager *manager, QObject *receiver,
                                           QWidget *parent)
    : TFormDictList(TFormAddressTypeDetail::Kind(), TFormAddressTypeDetail::Source(manager), browsing, idToShow,
                    receiver, parent),
      FManager(manager)
{}

// The note is ignored because an address type has no note.
TFormDictDetail *TFormAddressTypeList::CreateDetail(qint32 id, const QString &name, const QString &)
{
    return new TFormAddressTypeDetail(FManager, Receiver(), id, name, this);
}
