#pragma once
// The list of event statuses with their symbols and reminder days, with a
// search by name. The statuses "to do" and "finished" belong to the program.

#include "frmDictList.h"

class TEventManager;

class TFormEventStatusList : public TFormDictList {
    Q_OBJECT
public:
    static constexpr const char *WindowName = "TFormEventStatusList";

    TFormEventStatusList(bool browsing, qint32 idToShow, TEventManager *manager, QObject *receiver,
                         QWidget *parent = nullptr);
    static TFormEventStatusList *Instance()
    {
        return qobject_cast<TFormEventStatusList *>(TFormDictList::Instance(WindowName));
    }

protected:
    TFormDictDetail *CreateDetail(qint32 id, const QString &name, const QString &note) override;

private:
    TEventManager *FManager;
};
