#pragma once
// The detail window of a paint colour: its name.

#include "frmDictDetail.h"

class TDictSource;
class TScaleManager;

class TFormScaleColorDetail : public TFormDictDetail {
    Q_OBJECT
public:
    static constexpr int NameLength = 100;
    static const TDictKind &Kind();
    // The paint colour dictionary of the scale manager.
    static std::shared_ptr<TDictSource> Source(TScaleManager *manager);

    TFormScaleColorDetail(TScaleManager *manager, QObject *receiver, qint32 id = 0, const QString &name = QString(),
                          QWidget *parent = nullptr);
};
