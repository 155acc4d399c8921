#pragma once
// The list of capacity sets: the capacity and the two further ranges (empty
// when the set has none). Rows up to id 10 belong to the program.

#include "frmDictList.h"

class TScaleManager;

class TFormScaleWeightList : public TFormDictList {
    Q_OBJECT
public:
    static constexpr const char *WindowName = "TFormScaleWeightList";

    TFormScaleWeightList(bool browsing, qint32 idToShow, TScaleManager *manager, QObject *receiver,
                         QWidget *parent = nullptr);
    static TFormScaleWeightList *Instance()
    {
        return qobject_cast<TFormScaleWeightList *>(TFormDictList::Instance(WindowName));
    }

protected:
    TFormDictDetail *CreateDetail(qint32 id, const QString &name, const QString &note) override;

private:
    TScaleManager *FManager;
};
