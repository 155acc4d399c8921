/*
 * Opens the status and type dictionary windows through TFormDictList::ShowModal with the window
 * class as template argument; both openers pass their arguments on unchanged and return its
 * result.
 */
#include "zorEventDictActions.h"

#include "frmEventStatusList.h"
#include "frmEventTypeList.h"

bool ShowEventStatusList(bool browsing, qint32 idToShow, TEventManager *manager, QObject *receiver, QWidget *parent)
{
    return TFormDictList::ShowModal<TFormEventStatusList>(browsing, idToShow, manager, receiver, parent);
}

bool ShowEventTypeList(bool browsing, qint32 idToShow, TEventManager *manager, QObject *receiver, QWidget *parent)
{
    return TFormDictList::ShowModal<TFormEventTypeList>(browsing, idToShow, manager, receiver, parent);
}
