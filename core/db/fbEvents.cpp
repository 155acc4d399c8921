#include "fbEvents.h"
#include "fbError.h"
#include "fbStatus.h"

#include <QMetaObject>
#include <QObject>
#include <QTimer>

#include <atomic>
#include <mutex>

using namespace Firebird;

namespace {

// The event parameter block of one event name with its count (version 1:
// the version byte, then per event its name's length, the name and a
// 32-bit count, least significant byte first). The server answers a
// request at once when its own count differs from the one asked with; the
// block it answers with asks for the next change.
QByteArray InitialBlock(const QByteArray &name)
{
    QByteArray block;
    block.append(char(1));
    block.append(char(name.size()));
    block.append(name);
    block.append(4, '\0');
    return block;
}

} // namespace

// What the client library's thread and the owner thread share.
struct TFbEventListener::TShared {
    std::mutex Mutex;
    QObject *Context = nullptr; // null once the listener stopped
    TFbEventListener *Owner = nullptr;
    QByteArray Counts; // the block of the latest delivery
    bool Delivered = false;
    bool Lost = false;   // called without counts: cancelled or the link broke
    bool Ignore = false; // the owner is cancelling the request itself
};

// Called by the client library on its own thread: records what arrived and
// posts the work to the owner thread.
class TFbEventListener::TCallback : public IEventCallbackImpl<TCallback, TFbQuietStatus> {
public:
    explicit TCallback(std::shared_ptr<TShared> shared) : Shared_(std::move(shared)) {}

    void addRef() override { ++Refs_; }
    int release() override
    {
        if (--Refs_ == 0) {
            delete this;
            return 0;
        }
        return 1;
    }

    void eventCallbackFunction(unsigned length, const unsigned char *events) override
    {
        std::lock_guard<std::mutex> lock(Shared_->Mutex);
        if (!Shared_->Context || Shared_->Ignore)
            return;
        if (length == 0 || !events) {
            Shared_->Lost = true;
        } else {
            Shared_->Counts = QByteArray(reinterpret_cast<const char *>(events), int(length));
            Shared_->Delivered = true;
        }
        // The context is deleted only after it was cleared under this lock.
        TFbEventListener *owner = Shared_->Owner;
        QMetaObject::invokeMethod(
            Shared_->Context, [owner] { owner->OnSignal(); }, Qt::QueuedConnection);
    }

private:
    std::shared_ptr<TShared> Shared_;
    std::atomic<int> Refs_{0};
};

TFbEventListener::TFbEventListener(const QByteArray &eventName)
    : FEventName(eventName), FConnection(std::make_unique<TFbConnection>())
{}

TFbEventListener::~TFbEventListener()
{
    Stop();
}

void TFbEventListener::Start(const TFbConnectParams &params, THandler handler)
{
    Stop();
    if (FEventName.isEmpty() || FEventName.size() > 255)
        throw TFbError(QStringLiteral("Cannot listen for the event \"%1\"").arg(QString::fromUtf8(FEventName)));
    FHandler = std::move(handler);
    FConnection->Attach(params);
    FContext = new QObject;
    FShared = std::make_shared<TShared>();
    FShared->Context = FContext;
    FShared->Owner = this;
    FCallback = new TCallback(FShared);
    FCallback->addRef();
    FCounts = InitialBlock(FEventName);
    FListening = true;
    try {
        Arm();
    } catch (...) {
        Stop();
        throw;
    }
    FCheck = new QTimer(FContext);
    FCheck->setInterval(FCheckIntervalMs);
    QObject::connect(FCheck, &QTimer::timeout, FContext, [this] { CheckLink(); });
    FCheck->start();
}

void TFbEventListener::Stop() noexcept
{
    if (FShared) {
        std::lock_guard<std::mutex> lock(FShared->Mutex);
        FShared->Context = nullptr;
    }
    Disarm();
    delete FContext; // with its timer and the calls still posted to it
    FContext = nullptr;
    FCheck = nullptr;
    if (FCallback) {
        FCallback->release();
        FCallback = nullptr;
    }
    FShared.reset();
    FConnection->Detach();
    FListening = false;
}

void TFbEventListener::SetCheckIntervalMs(int ms)
{
    FCheckIntervalMs = qMax(10, ms);
    if (FCheck)
        FCheck->setInterval(FCheckIntervalMs);
}

void TFbEventListener::Arm()
{
    Disarm();
    {
        std::lock_guard<std::mutex> lock(FShared->Mutex);
        FShared->Delivered = false;
        FShared->Lost = false;
    }
    IAttachment *attachment = FConnection->Attachment();
    if (!attachment)
        throw TFbError(QStringLiteral("Not attached to a database"));
    TFbStatus status;
    FEvents = attachment->queEvents(&status, FCallback, unsigned(FCounts.size()),
                                    reinterpret_cast<const unsigned char *>(FCounts.constData()));
    FArmedEpoch = FConnection->Epoch();
}

void TFbEventListener::Disarm() noexcept
{
    if (!FEvents)
        return;
    // Cancelling a request that has not fired calls back at once, without
    // counts; that call is not a lost link.
    if (FShared) {
        std::lock_guard<std::mutex> lock(FShared->Mutex);
        FShared->Ignore = true;
    }
    TFbQuietStatus status;
    FEvents->cancel(&status); // releases the request when it succeeds
    if (status.Failed())
        FEvents->release();
    FEvents = nullptr;
    if (FShared) {
        std::lock_guard<std::mutex> lock(FShared->Mutex);
        FShared->Ignore = false;
    }
}

void TFbEventListener::OnSignal()
{
    if (!FListening || !FShared)
        return;
    bool delivered = false;
    bool lost = false;
    QByteArray counts;
    {
        std::lock_guard<std::mutex> lock(FShared->Mutex);
        delivered = FShared->Delivered;
        lost = FShared->Lost;
        counts = FShared->Counts;
        FShared->Delivered = false;
        FShared->Lost = false;
    }
    if (!delivered) {
        if (lost) {
            // The request ended without an event: queue it anew on a
            // working attachment.
            FArmedEpoch = 0;
            CheckLink();
        }
        return;
    }
    ++FDeliveries;
    if (counts.size() == FCounts.size())
        FCounts = counts;
    // A request that fired is used up: released, not cancelled.
    if (FEvents) {
        FEvents->release();
        FEvents = nullptr;
    }
    // Queued again before the handler reads, so that a change committed
    // while it reads fires the next request.
    try {
        Arm();
    } catch (...) {
        FArmedEpoch = 0;
        CheckLink();
        return;
    }
    if (FHandler && !FInHandler) {
        FInHandler = true;
        try {
            FHandler();
        } catch (...) {
        }
        FInHandler = false;
    }
}

bool TFbEventListener::CheckLink()
{
    if (!FListening || FInHandler)
        return FEvents != nullptr;
    // FArmedEpoch 0: the request ended without an event. Another epoch:
    // the connection attached again (a statement found the link lost).
    const bool armedHere = FEvents && FArmedEpoch == FConnection->Epoch() && FConnection->IsConnected();
    if (armedHere && FConnection->Ping())
        return true;
    Disarm();
    try {
        if (!FConnection->IsConnected() || (armedHere || !FConnection->Ping()))
            FConnection->Reconnect();
        Arm();
    } catch (...) {
        // Tried again at the next check.
        return false;
    }
    ++FReattaches;
    if (FHandler) {
        FInHandler = true;
        try {
            FHandler();
        } catch (...) {
        }
        FInHandler = false;
    }
    return true;
}
