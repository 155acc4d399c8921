#pragma once

#include "fbConnection.h"
#include "fbError.h"
#include "fbTransaction.h"

#include <exception>
#include <utility>

// The frame of every manager operation on the database:
//   0. when the link to the server was lost and not yet regained, the
//      connection attaches again first (so the first operation after the
//      server is back works);
//   1. an active transaction is committed first;
//   2-3. body() runs: it sets parameters, executes, reads the results,
//        starting the transaction implicitly;
//   4. the transaction, when active, is committed;
//   5. any exception: the transaction is rolled back (errors ignored); when
//      the error says the link to the server is lost the connection is
//      re-established (the failed operation is not repeated); the result
//      is failureValue.
// No exception leaves FbRun.
//
//   int id = FbRun(Tr, 0, [&] {
//       Query.ParamByName("NAZWA").SetString(name);
//       Query.Execute();
//       return Query.FieldByName("NEW_ID").AsInt();
//   });

// Step 5 of FbRun, shared by every instance of the template: error is the
// database error, or null for another exception described by what.
void FbRunFailed(TFbTransaction &transaction, const TFbError *error, const char *what = nullptr) noexcept;
// A function told of every failed FbRun (the program's log); null for none.
using TFbFailureSink = void (*)(const TFbError &error);
void FbSetFailureSink(TFbFailureSink sink) noexcept;
// The error of the latest failed FbRun in this thread (empty message when
// none failed yet): for tests and diagnostics; managers show no messages.
TFbError FbRunLastError();

template <class R, class F>
R FbRun(TFbTransaction &transaction, R failureValue, F &&body) noexcept
{
    try {
        if (transaction.Connection().LinkLost())
            transaction.Connection().Reconnect();
        if (transaction.IsActive())
            transaction.Commit();
        R result = std::forward<F>(body)();
        if (transaction.IsActive())
            transaction.Commit();
        return result;
    } catch (const TFbError &e) {
        FbRunFailed(transaction, &e);
    } catch (const std::exception &e) {
        FbRunFailed(transaction, nullptr, e.what());
    } catch (...) {
        FbRunFailed(transaction, nullptr);
    }
    return failureValue;
}

// FbRun for bodies without a result: true on success.
template <class F>
bool FbRunVoid(TFbTransaction &transaction, F &&body) noexcept
{
    return FbRun(transaction, false, [&] {
        std::forward<F>(body)();
        return true;
    });
}
