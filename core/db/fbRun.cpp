/*
 * Keeps FbRun's failure path out of the template: the latest error is stored per thread and handed
 * to an optional sink, then the transaction is rolled back and, on a lost link, one reconnect is
 * tried.
 */
#include "fbRun.h"
#include "fbConnection.h"

namespace {

TFbError &LastError()
{
    thread_local TFbError error{QString()};
    return error;
}

TFbFailureSink Sink = nullptr;

} // namespace

void FbSetFailureSink(TFbFailureSink sink) noexcept
{
    Sink = sink;
}

void FbRunFailed(TFbTransaction &transaction, const TFbError *error, const char *what) noexcept
{
    // Guarded so that an exception from building the message or from the sink cannot skip the
    // rollback below.
    try {
        if (error)
            LastError() = *error;
        else if (what)
            LastError() =
                TFbError(QStringLiteral("Exception in a database operation: %1").arg(QString::fromUtf8(what)));
        else
            LastError() = TFbError(QStringLiteral("Unknown exception in a database operation"));
        if (Sink)
            Sink(LastError());
    } catch (...) {
    }
    transaction.Rollback();
    if (error && error->IsConnectionLost()) {
        try {
            transaction.Connection().Reconnect();
        } catch (...) {
            // Still no server: the next operation fails and tries again.
        }
    }
}

TFbError FbRunLastError()
{
    return LastError();
}
