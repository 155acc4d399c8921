#include "zorShutdown.h"

#include <firebird/Interface.h>
#include <ibase.h>

#include <QCoreApplication>
#include <QMetaObject>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <pthread.h>
#include <thread>
#include <unistd.h>

namespace zorShutdown {
namespace {

int WakePipe[2] = {-1, -1};
std::atomic<bool> Ending{false};

std::function<void()> &CloseDatabase()
{
    static std::function<void()> close;
    return close;
}

// Runs in signal context: only async-signal-safe calls.
extern "C" void OnSignal(int signal)
{
    const int saved = errno;
    const char byte = char(signal);
    [[maybe_unused]] const ssize_t written = write(WakePipe[1], &byte, 1);
    errno = saved;
}

// The client library sets up its SIGINT and SIGTERM handlers at the first
// attachment attempt. One that fails at once sets them up without opening
// anything: a database name that cannot exist, offered to the embedded
// engine only, so that no server is asked.
void PrimeClientHandlers()
{
    using namespace Firebird;
    IMaster *master = fb_get_master_interface();
    IStatus *status = master->getStatus();
    CheckStatusWrapper st(status);
    IXpbBuilder *dpb = master->getUtilInterface()->getXpbBuilder(&st, IXpbBuilder::DPB, nullptr, 0);
    if (dpb && !(st.getState() & IStatus::STATE_ERRORS)) {
        dpb->insertString(&st, isc_dpb_config, "Providers=Engine12");
        IProvider *provider = master->getDispatcher();
        const char *name = "/nonexistent/tremola-signal-setup.fdb";
        IAttachment *a = provider->attachDatabase(&st, name, dpb->getBufferLength(&st), dpb->getBuffer(&st));
        if (a)
            a->detach(&st);
        provider->release();
    }
    if (dpb)
        dpb->dispose();
    status->dispose();
}

void EndOnMainThread()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    if (const std::function<void()> &close = CloseDatabase()) {
        try {
            close();
        } catch (...) {
        }
    }
    // Leaves every event loop, modal windows' included; the program then
    // returns from its main loop and ends with 0.
    QCoreApplication::exit(0);
}

sigset_t EndSignals()
{
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGINT);
    return set;
}

// A program started from here (a file opened with its application) gets the
// signals back.
void UnblockInChild()
{
    const sigset_t set = EndSignals();
    pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
}

void Watch()
{
    // The one thread of the program that takes the signals.
    const sigset_t set = EndSignals();
    pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
    char byte = 0;
    for (;;) {
        const ssize_t n = read(WakePipe[0], &byte, 1);
        if (n == 1)
            break;
        if (n < 0 && errno == EINTR)
            continue;
        return;
    }
    Ending = true;
    if (QCoreApplication *app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, &EndOnMainThread, Qt::QueuedConnection);
    // A main thread that does not get there in time (blocked in a server
    // call, or a window opened on the way out) does not keep the process.
    std::this_thread::sleep_for(std::chrono::milliseconds(DeadlineMs));
    _exit(0);
}

} // namespace

void Install()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    if (pipe2(WakePipe, O_CLOEXEC) != 0)
        return;
    PrimeClientHandlers();
    struct sigaction action = {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
    // The signals reach the watching thread only: a signal taken by the
    // main thread or by a thread of the database engine (every thread
    // started from now on inherits this mask) interrupted the engine's own
    // waits, and closing the database then hung in the engine.
    const sigset_t set = EndSignals();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    pthread_atfork(nullptr, nullptr, &UnblockInChild);
    std::thread(Watch).detach();
}

void SetCloseDatabase(std::function<void()> close)
{
    CloseDatabase() = std::move(close);
}

bool IsEnding()
{
    return Ending.load();
}

} // namespace zorShutdown
