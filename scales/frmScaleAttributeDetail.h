#pragma once
// The detail window of a scale attribute: its name.

#include "frmDictDetail.h"

class TDictSource;
class TScaleManager;

class TFormScaleAttributeDetail : public TFormDictDetail {
    Q_OBJECT
public:
    static constexpr int NameLength = 255;
    static const TDictKind &Kind();
    // The attributes of the scale manager (rows by FillAttributeChoice).
    static std::shared_ptr<TDictSource> Source(TScaleManager *manager);

    TFormScaleAttributeDetail(TScaleManager *manager, QObject *receiver, qint32 id = 0, const QString &name = QString(),
                              QWidget *parent = nullptr);
};
