#pragma once
// What the customer window suites share: a stand-in for the main window that
// records the notifications posted to it, and the messages shown.

#include "frmAppMessages.h"
#include "zorNotify.h"

#include <QCoreApplication>
#include <QList>
#include <QObject>

#include <utility>

// A notification posted to the main window.
struct TNote {
    int Msg = 0;
    qint64 Entity = 0;
    qint64 Id = 0;
    bool operator==(const TNote &o) const = default;
};

// Stands in for the main window: records the notifications posted to it.
class TReceiver : public QObject {
public:
    QList<TNote> Take()
    {
        QCoreApplication::sendPostedEvents(this);
        return std::exchange(FNotes, {});
    }

protected:
    bool event(QEvent *e) override
    {
        if (e->type() == TZorMessageEvent::EventType()) {
            const auto *m = static_cast<TZorMessageEvent *>(e);
            FNotes.append({m->Msg, m->WParam, m->LParam});
            return true;
        }
        return QObject::event(e);
    }

private:
    QList<TNote> FNotes;
};

// The messages shown since the last call.
inline QList<TShownMessage> TakeMessages()
{
    QList<TShownMessage> m = zorMessageSeam::Shown();
    zorMessageSeam::ClearShown();
    return m;
}
