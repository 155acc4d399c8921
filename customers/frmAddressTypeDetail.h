#pragma once
// The detail window of an address type: its name.

#include "frmDictDetail.h"

class TCustomerManager;
class TDictSource;

class TFormAddressTypeDetail : public TFormDictDetail {
    Q_OBJECT
public:
    static const TDictKind &Kind();
    // The address type dictionary of the customer manager.
    static std::shared_ptr<TDictSource> Source(TCustomerManager *manager);

    TFormAddressTypeDetail(TCustomerManager *manager, QObject *receiver, qint32 id = 0, const QString &name = QString(),
                           QWidget *parent = nullptr);
};
