#pragma once
// Window messages that the program's windows post to one another. They are
// always posted, never sent, so they are handled later and in order by the
// event loop.

#include <QCoreApplication>
#include <QEvent>

enum TZorMessage : int {
    WM_MAIN_SHOWN = 1124,
    WM_RECORD_ADDED = 1324,
    WM_RECORD_CHANGED = 1325,
    WM_RECORD_DELETED = 1326,
    WM_SHOW_ADDRESS_ON_MAP = 1327,
    WM_SHOW_SCALE_ON_MAP = 1328,
    WM_STYLE_CHANGED = 1335,
    WM_OPEN_RECORD = 1425,
};

class TZorMessageEvent : public QEvent {
public:
    static QEvent::Type EventType()
    {
        static const int type = QEvent::registerEventType();
        return static_cast<QEvent::Type>(type);
    }
    TZorMessageEvent(int msg, qintptr wParam, qintptr lParam)
        : QEvent(EventType()), Msg(msg), WParam(wParam), LParam(lParam) {}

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
