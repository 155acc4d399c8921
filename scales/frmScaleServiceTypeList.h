/*
 * Declares the service type list window. It is a generic dictionary list that keeps the scale
 * manager so it can pass it to the detail windows it creates.
 */
#pragma once
// The list of service types. Rows up to id 10 belong to the program.

#include "frmDictList.h"

class TScaleManager;

class TFormScaleServiceTypeList : public TFormDictList {
    Q_OBJECT
public:
    static constexpr const char *WindowName = "TFormScaleServiceTypeList";

    TFormScaleServiceTypeList(bool browsing, qint32 idToShow, TScaleManager *manager, QObject *receiver,
                              QWidget *parent = nullptr);
    static TFormScaleServiceTypeList *Instance()
    {
        // qobject_cast yields null when the window found under this name is of another class.
        return qobject_cast<TFormScaleServiceTypeList *>(TFormDictList::Instance(WindowName));
    }

protected:
    TFormDictDetail *CreateDetail(qint32 id, const QString &name, const QString &note) override;

private:
    TScaleManager *FManager;
};
