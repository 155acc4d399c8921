/*
 * run loops until RequestStop sets FStop, waiting up to 100 ms on FWake between rounds.
 * RequestStop also signals FWake, so stopping need not wait out the interval, and the destructor
 * stops and joins the thread.
 */
#include "zorProgressThread.h"

#include <QMetaObject>

TProgressThread::TProgressThread(QObject *context, std::function<void()> repaint)
    : FContext(context), FRepaint(std::move(repaint))
{}

TProgressThread::~TProgressThread()
{
    RequestStop();
    wait();
}

void TProgressThread::RequestStop()
{
    QMutexLocker lock(&FMutex);
    FStop = true;
    FWake.wakeAll();
}

void TProgressThread::run()
{
    QMutexLocker lock(&FMutex);
    while (!FStop) {
        // exchange sets FPending and returns its old value. A new request is therefore queued only
        // after the previous lambda has cleared the flag on the UI thread.
        if (!FPending.exchange(true)) {
            ++FRequests;
            QMetaObject::invokeMethod(
                FContext,
                [this] {
                    FPending = false;
                    if (FRepaint)
                        FRepaint();
                },
                Qt::QueuedConnection);
        }
        FWake.wait(&FMutex, 100);
    }
}
