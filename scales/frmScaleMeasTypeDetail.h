#pragma once
// The detail window of a indicator type: its name.

#include "frmDictDetail.h"

class TDictSource;
class TScaleManager;

class TFormScaleMeasTypeDetail : public TFormDictDetail {
    Q_OBJECT
public:
    static constexpr int NameLength = 255;
    static const TDictKind &Kind();
    // The indicator type dictionary of the scale manager.
    static std::shared_ptr<TDictSource> Source(TScaleManager *manager);

    TFormScaleMeasTypeDetail(TScaleManager *manager, QObject *receiver, qint32 id = 0, const QString &name = QString(),
                             QWidget *parent = nullptr);
};
