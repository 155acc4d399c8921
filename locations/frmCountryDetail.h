#pragma once
// The detail window of a country: its name.

#include "frmDictDetail.h"

class TLocationManager;

class TFormCountryDetail : public TFormDictDetail {
    Q_OBJECT
public:
    static const TDictKind &Kind();

    TFormCountryDetail(TLocationManager *manager, QObject *receiver, qint32 id = 0, const QString &name = QString(),
                       QWidget *parent = nullptr);
};
