#pragma once
// The detail window of a scale kind: its name, saved with the scale type the kind belongs to.

#include "frmDictDetail.h"

class TDictSource;
class TScaleManager;

class TFormScaleKindDetail : public TFormDictDetail {
    Q_OBJECT
public:
    static constexpr int NameLength = 255;
    static const TDictKind &Kind();
    // Saves and deletes of the scale kinds of the scale manager; typeId: the scale type the kind belongs to.
    static std::shared_ptr<TDictSource> Source(TScaleManager *manager, qint32 typeId);

    TFormScaleKindDetail(TScaleManager *manager, qint32 typeId, QObject *receiver, qint32 id = 0,
                         const QString &name = QString(), QWidget *parent = nullptr);
};
