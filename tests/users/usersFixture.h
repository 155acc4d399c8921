#pragma once
// Test data for the users suites, written with plain SQL so that the
// fixture does not depend on the code under test.

#include <QDateTime>
#include <QList>
#include <QString>

class TFbConnection;

#include "zorOutcome.h"

// A user save's outcome as the test tables give it: the id, -1 name pair
// exists, -2 login exists, -3 the login needs a new password, 0 any other
// failure.
inline int SaveCode(const TOutcome &o)
{
    switch (o.Status) {
    case TOutcomeStatus::Ok: return o.Id;
    case TOutcomeStatus::DuplicateName: return -1;
    case TOutcomeStatus::DuplicateLogin: return -2;
    case TOutcomeStatus::LoginNeedsPassword: return -3;
    default: return 0;
    }
}

namespace zorUsersFixture {

// Removes every user (but nobody), event and added event type and status.
void Clean(TFbConnection &connection);
// The reserved administrator account, as the database tool creates it;
// salt is the database's part of the password salt (empty for a database
// without one).
qint32 CreateAdmin(TFbConnection &connection, const QString &password, const QString &salt);
qint32 AddEventType(TFbConnection &connection, const QString &name);
qint32 AddEventStatus(TFbConnection &connection, const QString &name, int iconIndex, bool endsEvent);
// An event entered by author (0: nobody) and assigned to the users.
qint32 AddEvent(TFbConnection &connection, qint32 typeId, qint32 statusId, const QDateTime &date, qint32 authorId,
                const QList<qint32> &users, const QString &orderNumber = QString());
void AddEventFile(TFbConnection &connection, qint32 eventId, const QString &name);
// Runs one statement without parameters.
void Exec(TFbConnection &connection, const QString &sql);
// The stored HASLO of a user.
QString StoredPassword(TFbConnection &connection, qint32 userId);

// System rows of the schema.
inline constexpr qint32 TypeLegal = 1;   // "Legalizacja"
inline constexpr qint32 TypeService = 3; // "Serwis"
inline constexpr qint32 TypeMontage = 4; // "Montaż"
inline constexpr qint32 StatusOpen = 3;  // "Do zrobienia", icon 1
inline constexpr qint32 StatusEnded = 4; // "Zakończone", ends the event, icon 2

} // namespace zorUsersFixture
