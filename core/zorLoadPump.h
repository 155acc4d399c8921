#pragma once
// Keeps the program's windows painted while a long load runs on the user
// interface thread. A loader calls Tick() once per row read; at most every
// PumpIntervalMs the pump lets repaints, timers and posted messages run and
// holds the user's input back, so that nothing the user does can change
// the data being loaded. Where a window offers a cancel (the progress
// window's cancel label), input reaches that window alone, and Tick()
// answers false once the user has cancelled.
//
//   TLoadPump pump;
//   while (q.Next()) {
//       if (!pump.Tick())
//           break; // cancelled
//       ...
//   }

#include <QElapsedTimer>

#include <functional>

class QObject;

class TLoadPump {
public:
    static constexpr qint64 PumpIntervalMs = 40;

    TLoadPump();
    // False once the user has cancelled the load.
    bool Tick();
    bool Cancelled() const { return FCancelled; }

    // The window layer registers the cancel of the window that is shown
    // during loads: cancelled() answers whether the user asked to stop,
    // acceptsInput(receiver) whether a user input event for that receiver
    // belongs to the cancel control. Empty functions take the cancel away.
    static void SetCancelSource(std::function<bool()> cancelled, std::function<bool(QObject *)> acceptsInput);

private:
    QElapsedTimer FClock;
    bool FCancelled = false;
};
