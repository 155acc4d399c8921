#pragma once
// Window messages that the program's windows post to one another. They are
// always posted, never sent, so they are handled later and in order by the
// event loop.

#include "zorConstants.h"

#include <QCoreApplication>
#include <QEvent>

class TZorMessageEvent : public QEvent {
public:
    static QEvent::Type EventType()
    {
        static const int type = QEvent::registerEventType();
        return static_cast<QEvent::Type>(type);
    }
    TZorMessageEvent(int msg, qintptr wParam, qintptr lParam)
        : QEvent(EventType()), Msg(msg), WParam(wParam), LParam(lParam)
    {}

    const int Msg;
    const qintptr WParam;
    const qintptr LParam;
};

// Posts a message to a receiver; it is delivered by the event loop.
inline void zorPostMessage(QObject *receiver, int msg, qintptr wParam, qintptr lParam)
{
    if (receiver)
        QCoreApplication::postEvent(receiver, new TZorMessageEvent(msg, wParam, lParam));
}
