#pragma once
// The detail window of a position of contact persons: its name and
// description.

#include "frmDictDetail.h"

class TCustomerManager;
class TDictSource;

class TFormPositionDetail : public TFormDictDetail {
    Q_OBJECT
public:
    static const TDictKind &Kind();
    // The position dictionary of the customer manager.
    static std::shared_ptr<TDictSource> Source(TCustomerManager *manager);

    TFormPositionDetail(TCustomerManager *manager, QObject *receiver, qint32 id = 0, const QString &name = QString(),
                        const QString &note = QString(), QWidget *parent = nullptr);
};
