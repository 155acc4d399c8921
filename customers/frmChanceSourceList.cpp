/*
 * Binds the generic dictionary list to chance sources and provides a modal entry point that opens
 * it for choosing a source.
 */
#include "frmChanceSourceList.h"

#include "frmChanceSourceDetail.h"

TFormChanceSourceList::TFormChanceSourceList(bool browsing, qint32 idToShow, TChanceManager *manager, QObject *receiver,
                                             QWidget *parent)
    : TFormDictList(TFormChanceSourceDetail::Kind(), TFormChanceSourceDetail::Source(manager), browsing, idToShow,
                    receiver, parent),
      FManager(manager)
{}

TFormDictDetail *TFormChanceSourceList::CreateDetail(qint32 id, const QString &name, const QString &)
{
    return new TFormChanceSourceDetail(FManager, Receiver(), id, name, this);
}

bool ShowChanceSourceList(qint32 idToShow, TChanceManager *manager, QObject *receiver, QWidget *parent)
{
    // Passing false for browsing opens the list in choosing mode. The result is simply whatever
    // the generic ShowModal returns.
    return TFormDictList::ShowModal<TFormChanceSourceList>(false, idToShow, manager, receiver, parent);
}
