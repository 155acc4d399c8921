#pragma once
// The detail window of a scale type: its name, saved with the producer a new type is saved for.

#include "frmDictDetail.h"

class TDictSource;
class TScaleManager;

class TFormScaleTypeDetail : public TFormDictDetail {
    Q_OBJECT
public:
    static constexpr int NameLength = 255;
    static const TDictKind &Kind();
    // Saves and deletes of the scale types of the scale manager; producerId: the producer a new type is saved for.
    static std::shared_ptr<TDictSource> Source(TScaleManager *manager, qint32 producerId);

    TFormScaleTypeDetail(TScaleManager *manager, qint32 producerId, QObject *receiver, qint32 id = 0,
                         const QString &name = QString(), QWidget *parent = nullptr);
};
