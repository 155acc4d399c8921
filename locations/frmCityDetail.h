#pragma once
// The detail window of a city: its name.
// parentId: the region of a new city; an existing city is opened
// with 0 and keeps its own.

#include "frmDictDetail.h"

class TLocationManager;

class TFormCityDetail : public TFormDictDetail {
    Q_OBJECT
public:
    static const TDictKind &Kind();

    TFormCityDetail(TLocationManager *manager, QObject *receiver, qint32 parentId, qint32 id = 0,
                    const QString &name = QString(), QWidget *parent = nullptr);
};
