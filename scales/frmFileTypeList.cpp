/*
 * Creates the file type list window by feeding the generic dictionary list the file type kind and
 * source, and makes file type detail windows for its add and edit commands.
 */
#include "frmFileTypeList.h"

#include "frmFileTypeDetail.h"

TFormFileTypeList::TFormFileTypeList(bool browsing, qint32 idToShow, TFileManager *manager, QObject *receiver,
                                     QWidget *parent)
    : TFormDictList(TFormFileTypeDetail::Kind(), TFormFileTypeDetail::Source(manager), browsing, idToShow, receiver,
                    parent),
      FManager(manager)
{}

// The note is not passed on, since file types have only a name.
TFormDictDetail *TFormFileTypeList::CreateDetail(qint32 id, const QString &name, const QString &)
{
    return new TFormFileTypeDetail(FManager, Receiver(), id, name, this);
}
