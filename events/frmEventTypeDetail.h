#pragma once
// The detail window of an event type: its name.

#include "frmDictDetail.h"

class TDictSource;
class TEventManager;

class TFormEventTypeDetail : public TFormDictDetail {
    Q_OBJECT
public:
    static constexpr int NameLength = 100;

    static const TDictKind &Kind();
    // The event types of the event manager, searched by name.
    static std::shared_ptr<TDictSource> Source(TEventManager *manager);

    TFormEventTypeDetail(TEventManager *manager, QObject *receiver, qint32 id = 0, const QString &name = QString(),
                         QWidget *parent = nullptr);
};
