#pragma once
// The answer of every manager save and delete: what happened, the record's
// id, and for a server error the server's own text (for the log; windows
// show a catalogue message). Windows decide on Status, never on numbers.
//
//   const TOutcome o = manager.SaveCustomer(userId, record);
//   if (o.Status == TOutcomeStatus::DuplicateName) ...

#include "fbRun.h"

#include <QString>

#include <optional>

enum class TOutcomeStatus {
    Ok,
    DuplicateName,      // another record has the name (or name pair)
    DuplicateNip,       // another party has the tax number
    DuplicateLogin,     // another user has the login, or it is reserved
    DuplicateSerial,    // the producer has a scale of that serial number
    LoginNeedsPassword, // a changed login needs a new password
    WrongPassword,      // the current password given does not match
    NotAuthor,          // the user may not change another user's record
    HasScales,          // refused: the party still has scales
    InUse,              // refused: other records refer to it
    NotFound,           // no record of that id (deleted meanwhile)
    ChangedMeanwhile,   // another workstation saved the record since it was loaded
    Refused,            // the server refused the values (blank name, system row)
    FileUnreadable,     // the file to store cannot be read
    FileTooLarge,       // the file to store is over the size limit
    ConnectionLost,     // the link to the server broke: rolled back, or its answer lost
    ServerError,        // the call failed; ErrorText holds the server's words
};

struct TOutcome {
    TOutcomeStatus Status = TOutcomeStatus::ServerError;
    qint32 Id = 0;          // the record's id; the new one after an add
    qint32 ExistingId = 0;  // for a duplicate: the record that has it, when known
    QString ErrorText;      // the server's text, for ServerError
    qint32 ChangeCount = 0; // after a save of an existing record: its change counter now

    bool Ok() const { return Status == TOutcomeStatus::Ok; }
    explicit operator bool() const { return Ok(); }

    static TOutcome Success(qint32 id = 0) { return {TOutcomeStatus::Ok, id, 0, {}, 0}; }
    static TOutcome Failed(TOutcomeStatus status, qint32 existingId = 0) { return {status, 0, existingId, {}, 0}; }
    // A call that failed: the text of the latest failed FbRun.
    static TOutcome ServerFailure();
    // The usual answer of an add-or-change procedure: the id above 0,
    // -1 a duplicate name, anything else refused.
    static TOutcome FromSaveResult(qint32 result);
    // The usual answer of a delete procedure: above 0 deleted, 0 or less
    // no such record (or refused by the server).
    static TOutcome FromDeleteResult(qint32 result, qint32 id);
};

// FbRun for saves and deletes: body returns the outcome of a call that
// went through; a call that failed answers ServerFailure().
template <class F>
TOutcome FbRunOutcome(TFbTransaction &transaction, F &&body) noexcept
{
    const std::optional<TOutcome> result =
        FbRun(transaction, std::optional<TOutcome>(), [&] { return std::optional<TOutcome>(body()); });
    return result ? *result : TOutcome::ServerFailure();
}
