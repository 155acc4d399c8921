/*
 * Lets a long load on the interface thread keep the windows alive. Each TLoadPump throttles its
 * Tick calls with its own timer, and all pumps share one cancel source set by SetCancelSource.
 * While a source is registered, a temporary application-wide filter drops any user input not meant
 * for the cancel control during each pump.
 */
#include "zorLoadPump.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>

namespace {

std::function<bool()> CancelCheck;
std::function<bool(QObject *)> CancelInput;

bool IsUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu: return true;
    default: return false;
    }
}

// While a cancel is offered, input passes to the cancel control only;
// everything else the user does during the load is dropped.
class TInputGate : public QObject {
public:
    bool eventFilter(QObject *receiver, QEvent *e) override
    {
        return IsUserInput(e->type()) && !(CancelInput && CancelInput(receiver));
    }
};

} // namespace

TLoadPump::TLoadPump()
{
    FClock.start();
}

bool TLoadPump::Tick()
{
    if (FCancelled)
        return false;
    // Calls within the interval cost only a clock read: with a row every 5 ms, events run about
    // every eighth call.
    if (FClock.elapsed() < PumpIntervalMs)
        return true;
    FClock.restart();
    if (CancelCheck && QCoreApplication::instance()) {
        TInputGate gate;
        QCoreApplication::instance()->installEventFilter(&gate);
        QCoreApplication::processEvents();
        QCoreApplication::instance()->removeEventFilter(&gate);
        // Once set, FCancelled stays true, so later calls return false at once without pumping.
        FCancelled = CancelCheck();
    } else {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    return !FCancelled;
}

void TLoadPump::SetCancelSource(std::function<bool()> cancelled, std::function<bool(QObject *)> acceptsInput)
{
    CancelCheck = std::move(cancelled);
    CancelInput = std::move(acceptsInput);
}
