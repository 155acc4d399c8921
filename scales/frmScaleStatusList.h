#pragma once
// The list of scale statuses. Rows up to id 10 belong to the program.

#include "frmDictList.h"

class TScaleManager;

class TFormScaleStatusList : public TFormDictList {
    Q_OBJECT
public:
    static constexpr const char *WindowName = "TFormScaleStatusList";

    TFormScaleStatusList(bool browsing, qint32 idToShow, TScaleManager *manager, QObject *receiver,
                         QWidget *parent = nullptr);
    static TFormScaleStatusList *Instance()
    {
        return qobject_cast<TFormScaleStatusList *>(TFormDictList::Instance(WindowName));
    }

protected:
    TFormDictDetail *CreateDetail(qint32 id, const QString &name, const QString &note) override;

private:
    TScaleManager *FManager;
};
