#pragma once
// The list of paint colours. Rows up to id 10 belong to the program.

#include "frmDictList.h"

class TScaleManager;

class TFormScaleColorList : public TFormDictList {
    Q_OBJECT
public:
    static constexpr const char *WindowName = "TFormScaleColorList";

    TFormScaleColorList(bool browsing, qint32 idToShow, TScaleManager *manager, QObject *receiver,
                        QWidget *parent = nullptr);
    static TFormScaleColorList *Instance()
    {
        return qobject_cast<TFormScaleColorList *>(TFormDictList::Instance(WindowName));
    }

protected:
    TFormDictDetail *CreateDetail(qint32 id, const QString &name, const QString &note) override;

private:
    TScaleManager *FManager;
};
