#pragma once
// The list of indicator types. Searched by name. Rows up to id 10 belong to the program.

#include "frmDictList.h"

class TScaleManager;

class TFormScaleMeasTypeList : public TFormDictList {
    Q_OBJECT
public:
    static constexpr const char *WindowName = "TFormScaleMeasTypeList";

    TFormScaleMeasTypeList(bool browsing, qint32 idToShow, TScaleManager *manager, QObject *receiver,
                           QWidget *parent = nullptr);
    static TFormScaleMeasTypeList *Instance()
    {
        return qobject_cast<TFormScaleMeasTypeList *>(TFormDictList::Instance(WindowName));
    }

protected:
    TFormDictDetail *CreateDetail(qint32 id, const QString &name, const QString &note) override;

private:
    TScaleManager *FManager;
};
