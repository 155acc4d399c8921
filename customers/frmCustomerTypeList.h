/*
 * Declares the customer type list window. Instance looks up the open window by WindowName;
 * qobject_cast yields null if that window is of another class.
 */
#pragma once
// The list of customer types with their symbols.

#include "frmDictList.h"

class TCustomerManager;

class TFormCustomerTypeList : public TFormDictList {
    Q_OBJECT
public:
    static constexpr const char *WindowName = "TFormCustomerTypeList";

    TFormCustomerTypeList(bool browsing, qint32 idToShow, TCustomerManager *manager, QObject *receiver,
                          QWidget *parent = nullptr);
    static TFormCustomerTypeList *Instance()
    {
        return qobject_cast<TFormCustomerTypeList *>(TFormDictList::Instance(WindowName));
    }

protected:
    TFormDictDetail *CreateDetail(qint32 id, const QString &name, const QString &note) override;

private:
    TCustomerManager *FManager;
};
