#pragma once
// The list of legal verification types: name, months of validity and the
// validity range. Rows up to id 10 belong to the program.

#include "frmDictList.h"

class TScaleManager;

class TFormScaleLegalTypeList : public TFormDictList {
    Q_OBJECT
public:
    static constexpr const char *WindowName = "TFormScaleLegalTypeList";

    TFormScaleLegalTypeList(bool browsing, qint32 idToShow, TScaleManager *manager, QObject *receiver,
                            QWidget *parent = nullptr);
    static TFormScaleLegalTypeList *Instance()
    {
        return qobject_cast<TFormScaleLegalTypeList *>(TFormDictList::Instance(WindowName));
    }

protected:
    TFormDictDetail *CreateDetail(qint32 id, const QString &name, const QString &note) override;

private:
    TScaleManager *FManager;
};
