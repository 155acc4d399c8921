#pragma once
// The detail window of an acquisition source of sales chances: its name.

#include "frmDictDetail.h"

class TChanceManager;
class TDictSource;

class TFormChanceSourceDetail : public TFormDictDetail {
    Q_OBJECT
public:
    static const TDictKind &Kind();
    // The source dictionary of the chance manager.
    static std::shared_ptr<TDictSource> Source(TChanceManager *manager);

    TFormChanceSourceDetail(TChanceManager *manager, QObject *receiver, qint32 id = 0, const QString &name = QString(),
                            QWidget *parent = nullptr);
};
