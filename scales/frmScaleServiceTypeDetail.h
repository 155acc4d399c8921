#pragma once
// The detail window of a service type: its name.

#include "frmDictDetail.h"

class TDictSource;
class TScaleManager;

class TFormScaleServiceTypeDetail : public TFormDictDetail {
    Q_OBJECT
public:
    static constexpr int NameLength = 255;
    static const TDictKind &Kind();
    // The service type dictionary of the scale manager.
    static std::shared_ptr<TDictSource> Source(TScaleManager *manager);

    TFormScaleServiceTypeDetail(TScaleManager *manager, QObject *receiver, qint32 id = 0,
                                const QString &name = QString(), QWidget *parent = nullptr);
};
