#pragma once
// Keeps the progress window repainting while the user-interface thread is
// busy. The thread touches no widget: every 100 ms it asks the
// user-interface thread to repaint, and never queues a second request while
// one is still waiting.

#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <atomic>
#include <functional>

class TProgressThread : public QThread {
public:
    // `repaint` runs on the thread that owns `context` (the UI thread).
    TProgressThread(QObject *context, std::function<void()> repaint);
    ~TProgressThread() override;

    void RequestStop();
    int RepaintRequests() const { return FRequests.load(); }

protected:
    void run() override;

private:
    QObject *FContext;
    std::function<void()> FRepaint;
    std::atomic<bool> FPending{false};
    std::atomic<int> FRequests{0};
    QMutex FMutex;
    QWaitCondition FWake;
    bool FStop = false;
};
