#pragma once
// The detail window of a region: its name.
// parentId: the country of a new region; an existing region is opened
// with 0 and keeps its own.

#include "frmDictDetail.h"

class TLocationManager;

class TFormRegionDetail : public TFormDictDetail {
    Q_OBJECT
public:
    static const TDictKind &Kind();

    TFormRegionDetail(TLocationManager *manager, QObject *receiver, qint32 parentId, qint32 id = 0,
                      const QString &name = QString(), QWidget *parent = nullptr);
};
