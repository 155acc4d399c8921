#pragma once
// The list of event types, with a search by name. The types of the scale
// records (verification, service, installation) belong to the program.

#include "frmDictList.h"

class TEventManager;

class TFormEventTypeList : public TFormDictList {
    Q_OBJECT
public:
    static constexpr const char *WindowName = "TFormEventTypeList";

    TFormEventTypeList(bool browsing, qint32 idToShow, TEventManager *manager, QObject *receiver,
                       QWidget *parent = nullptr);
    static TFormEventTypeList *Instance()
    {
        return qobject_cast<TFormEventTypeList *>(TFormDictList::Instance(WindowName));
    }

protected:
    TFormDictDetail *CreateDetail(qint32 id, const QString &name, const QString &note) override;

private:
    TEventManager *FManager;
};
