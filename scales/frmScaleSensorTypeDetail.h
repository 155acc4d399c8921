#pragma once
// The detail window of a sensor type: its name.

#include "frmDictDetail.h"

class TDictSource;
class TScaleManager;

class TFormScaleSensorTypeDetail : public TFormDictDetail {
    Q_OBJECT
public:
    static constexpr int NameLength = 255;
    static const TDictKind &Kind();
    // The sensor type dictionary of the scale manager.
    static std::shared_ptr<TDictSource> Source(TScaleManager *manager);

    TFormScaleSensorTypeDetail(TScaleManager *manager, QObject *receiver, qint32 id = 0,
                               const QString &name = QString(), QWidget *parent = nullptr);
};
