#pragma once
// The change counter check of a save. Every editable record carries a
// change counter that the server raises on each update and that the load
// procedures return (the record's ChangeCount). Before a save writes an
// existing record it calls Lock in its own transaction: the record's row
// is locked until the commit and its counter compared with the one the
// window loaded, so a save never overwrites what another workstation saved
// in between. After the save, Current gives the counter the window keeps
// for its next save.
//
//   return FbRunOutcome(tr, [&] {
//       if (const std::optional<TOutcome> refused = zorChangeCheck::Lock(tr, enEvent, e.Id, e.ChangeCount))
//           return *refused;
//       ... the save procedure ...
//       return zorChangeCheck::Saved(tr, enEvent, id);
//   });

#include "zorConstants.h"
#include "zorOutcome.h"

#include <optional>

class TFbTransaction;

namespace zorChangeCheck {
// Answers of REKORD_SPRAWDZ_ZMIANE.
constexpr qint32 Matches = 1;
constexpr qint32 Changed = 0;
constexpr qint32 Missing = -1;

// Nothing for a new record (id 0 or less) or a counter that matches (the
// row is then locked); ChangedMeanwhile for a counter that moved on, also
// when another transaction committed a change to the row while the lock
// waited for it; NotFound for a record that is gone (a party of another
// kind than the code says is gone too: a customer moved to the chances).
// entity is the record's entity code (enCustomer, enAddress, ...). A row
// another transaction still holds when the connection's lock timeout runs
// out fails as a lock conflict: that, and any other server error, is
// thrown as TFbError, as by any query.
std::optional<TOutcome> Lock(TFbTransaction &transaction, int entity, qint32 id, qint32 changeCount);
// The record's counter now (0 when it is gone); throws TFbError.
qint32 Current(TFbTransaction &transaction, int entity, qint32 id);
// Success(id) carrying the record's counter now.
TOutcome Saved(TFbTransaction &transaction, int entity, qint32 id);
} // namespace zorChangeCheck
