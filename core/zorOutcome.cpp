/*
 * Turns raw server answers into TOutcome values. ServerFailure sorts the error of the latest
 * failed FbRun into a status, and the two From functions map the integer that a save or delete
 * procedure returns.
 */
#include "zorOutcome.h"

namespace {
// The exception the delete procedures raise for an id that does not exist.
const QString MissingRowException = QStringLiteral("E_REKORD_NIE_ISTNIEJE");
} // namespace

TOutcome TOutcome::ServerFailure()
{
    const TFbError error = FbRunLastError();
    TOutcome o;
    // The checks run in order: a foreign-key violation wins over the missing-row exception text,
    // and a lost connection over the general server error. ErrorText keeps the server's message in
    // every case.
    if (error.IsForeignKeyViolation())
        o.Status = TOutcomeStatus::InUse;
    else if (error.Message().contains(MissingRowException))
        o.Status = TOutcomeStatus::NotFound;
    else if (error.IsConnectionLost())
        o.Status = TOutcomeStatus::ConnectionLost;
    else
        o.Status = TOutcomeStatus::ServerError;
    o.ErrorText = error.Message();
    return o;
}

TOutcome TOutcome::FromSaveResult(qint32 result)
{
    if (result > 0)
        return Success(result);
    if (result == -1)
        return Failed(TOutcomeStatus::DuplicateName);
    return Failed(TOutcomeStatus::Refused);
}

TOutcome TOutcome::FromDeleteResult(qint32 result, qint32 id)
{
    return result > 0 ? Success(id) : Failed(TOutcomeStatus::NotFound);
}
