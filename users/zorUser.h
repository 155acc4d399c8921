#pragma once
// A user of the program: the record the user manager loads and saves, the
// logged-in user, and the rows of the user list.

#include "zorConstants.h"
#include "zorMainTypes.h"

#include <QList>
#include <QString>

class TUser {
public:
    qint32 Id = 0;
    qint32 Active = 0; // greater than 0: active
    QString FirstName;
    QString LastName;
    qint32 UserType = 0;
    QString Login;
    // The password in the form the server compares (zorPassword::ForServer);
    // the server never hands it back, so it is empty after a reload.
    QString Password;
    QString Note;
    // The change counter the user was loaded with (zorChangeCheck.h).
    qint32 ChangeCount = 0;
    // The user's events, loaded on demand (TUserManager::LoadUserEvents).
    QList<TEventSimple> Events;

    bool IsActive() const { return Active > 0; }
    // Last name first, then the first name.
    QString DisplayName() const { return DisplayName(FirstName, LastName); }
    static QString DisplayName(const QString &firstName, const QString &lastName);

    // Whether the loaded events hold an event of this id, status or type.
    bool HasEventId(qint32 eventId) const;
    bool HasEventStatus(qint32 statusId) const;
    bool HasEventType(qint32 typeId) const;

    // The name of a user type in the active language (empty for an unknown type).
    static QString TypeName(qint32 userType);
};

// One row of the user list window.
struct TUserListRow {
    qint32 Id = 0;
    QString FirstName;
    QString LastName;
    QString Login;
    QString Note;
    qint32 UserType = 0;
    QString TypeName;
    qint32 Active = 0;
};
