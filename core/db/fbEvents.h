#pragma once

#include "fbConnection.h"

#include <QByteArray>

#include <functional>
#include <memory>

class QObject;
class QTimer;

namespace Firebird {
class IEvents;
}

// Waits for one server event (POST_EVENT) on an attachment of its own.
//
// The client library calls back on a thread of its own; the callback only
// records the delivery and posts a call to the thread that called Start()
// (the owner thread). There the event is queued again and the handler
// runs, so the handler may use Connection() and its transactions. The
// handler runs after every delivery and after every reattach (changes made
// while the link was down are then read too); never during Start().
//
// A lost link is found when the client reports it (a callback without
// counts), when a handler's statement reconnects the connection, or by a
// ping every CheckIntervalMs(); the listener then attaches again (retrying
// at every check until it succeeds) and queues the event again.
//
// Not thread-safe apart from the callback: one listener belongs to the
// thread that started it, which must run an event loop.
class TFbEventListener {
public:
    using THandler = std::function<void()>;
    static constexpr int DefaultCheckIntervalMs = 5000;

    explicit TFbEventListener(const QByteArray &eventName);
    ~TFbEventListener();
    TFbEventListener(const TFbEventListener &) = delete;
    TFbEventListener &operator=(const TFbEventListener &) = delete;

    // Attaches with params (a new attachment, never one of the program's
    // own) and queues the event. Throws TFbError; nothing listens then.
    void Start(const TFbConnectParams &params, THandler handler);
    // Cancels the event and detaches. Never throws.
    void Stop() noexcept;
    bool IsListening() const { return FListening; }

    // The listener's own connection, for the handler's statements.
    TFbConnection &Connection() { return *FConnection; }
    const QByteArray &EventName() const { return FEventName; }

    void SetCheckIntervalMs(int ms);
    int CheckIntervalMs() const { return FCheckIntervalMs; }
    // Checks the link now: when it was lost, attaches again, queues the
    // event and runs the handler. Returns whether the event is queued.
    bool CheckLink();

    // Counters for diagnostics and tests.
    int Deliveries() const { return FDeliveries; }
    int Reattaches() const { return FReattaches; }

private:
    struct TShared;
    class TCallback;

    void Arm();
    void Disarm() noexcept;
    void OnSignal();

    QByteArray FEventName;
    std::unique_ptr<TFbConnection> FConnection;
    std::shared_ptr<TShared> FShared;
    TCallback *FCallback = nullptr;
    Firebird::IEvents *FEvents = nullptr; // the queued request
    quint64 FArmedEpoch = 0;
    QByteArray FCounts; // the event parameter block of the next request
    THandler FHandler;
    QObject *FContext = nullptr;
    QTimer *FCheck = nullptr;
    int FCheckIntervalMs = DefaultCheckIntervalMs;
    bool FListening = false;
    bool FInHandler = false;
    int FDeliveries = 0;
    int FReattaches = 0;
};
