/*
 * Runs the server procedure REKORD_SPRAWDZ_ZMIANE and turns its answer into what a save needs.
 * Check passes the entity, id and counter and reads back WYNIK and ZMIANA_TERAZ. Lock maps WYNIK
 * to nothing or a failed TOutcome, Current reads only the counter, and Saved wraps that counter
 * into a success. Errors from the query are not caught here.
 */
#include "zorChangeCheck.h"

#include "fbQuery.h"
#include "fbTransaction.h"

namespace {

const QString SqlCheck = QStringLiteral("EXECUTE PROCEDURE REKORD_SPRAWDZ_ZMIANE(:ENCJA, :ID, :ZMIANA)");

struct TCheckAnswer {
    qint32 Result = zorChangeCheck::Missing;
    qint32 Counter = 0;
};

TCheckAnswer Check(TFbTransaction &transaction, int entity, qint32 id, qint32 changeCount)
{
    TFbQuery q(transaction, SqlCheck);
    q.ParamByName("ENCJA").SetInt(entity);
    q.ParamByName("ID").SetInt(id);
    q.ParamByName("ZMIANA").SetInt(changeCount);
    q.Execute();
    TCheckAnswer answer;
    answer.Result = q.FieldByName("WYNIK").AsInt();
    const TFbField counter = q.FieldByName("ZMIANA_TERAZ");
    // A null counter becomes 0, and Current returns that for a record that is gone.
    answer.Counter = counter.IsNull() ? 0 : counter.AsInt();
    return answer;
}

} // namespace

std::optional<TOutcome> zorChangeCheck::Lock(TFbTransaction &transaction, int entity, qint32 id, qint32 changeCount)
{
    // A new record has no row yet, so no server call is made.
    if (id <= 0)
        return std::nullopt;
    // The lock waits for a transaction that holds the row; once that one
    // commits, the row read is its new version, and the counter tells.
    const TCheckAnswer answer = Check(transaction, entity, id, changeCount);
    switch (answer.Result) {
    case Matches: return std::nullopt;
    case Missing: return TOutcome::Failed(TOutcomeStatus::NotFound);
    // Every answer except 1 and -1 is treated as a change by someone else, Changed (0) included.
    default: return TOutcome::Failed(TOutcomeStatus::ChangedMeanwhile);
    }
}

qint32 zorChangeCheck::Current(TFbTransaction &transaction, int entity, qint32 id)
{
    // The 0 counter is only there to fill the parameter; WYNIK is ignored and only ZMIANA_TERAZ is
    // used.
    return Check(transaction, entity, id, 0).Counter;
}

TOutcome zorChangeCheck::Saved(TFbTransaction &transaction, int entity, qint32 id)
{
    TOutcome o = TOutcome::Success(id);
    o.ChangeCount = Current(transaction, entity, id);
    return o;
}
