#pragma once
// The list of sensor types. Searched by name. Rows up to id 10 belong to the program.

#include "frmDictList.h"

class TScaleManager;

class TFormScaleSensorTypeList : public TFormDictList {
    Q_OBJECT
public:
    static constexpr const char *WindowName = "TFormScaleSensorTypeList";

    TFormScaleSensorTypeList(bool browsing, qint32 idToShow, TScaleManager *manager, QObject *receiver,
                             QWidget *parent = nullptr);
    static TFormScaleSensorTypeList *Instance()
    {
        return qobject_cast<TFormScaleSensorTypeList *>(TFormDictList::Instance(WindowName));
    }

protected:
    TFormDictDetail *CreateDetail(qint32 id, const QString &name, const QString &note) override;

private:
    TScaleManager *FManager;
};
