#pragma once
// The list of address types. In choosing mode the installation and head
// office types (1 and 3) cannot be chosen.

#include "frmDictList.h"

class TCustomerManager;

class TFormAddressTypeList : public TFormDictList {
    Q_OBJECT
public:
    static constexpr const char *WindowName = "TFormAddressTypeList";

    TFormAddressTypeList(bool browsing, qint32 idToShow, TCustomerManager *manager, QObject *receiver,
                         QWidget *parent = nullptr);
    static TFormAddressTypeList *Instance()
    {
        return qobject_cast<TFormAddressTypeList *>(TFormDictList::Instance(WindowName));
    }

protected:
    TFormDictDetail *CreateDetail(qint32 id, const QString &name, const QString &note) override;

private:
    TCustomerManager *FManager;
};
