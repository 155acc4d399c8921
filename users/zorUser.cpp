/*
 * Helpers of TUser: the display name as last name, blank, first name; linear searches of the
 * loaded Events list by id, status or type; and the catalogue name of each user type.
 */
#include "zorUser.h"

#include "zorResources.h"

#include <algorithm>

QString TUser::DisplayName(const QString &firstName, const QString &lastName)
{
    // An empty first name leaves a trailing blank after the last name.
    return lastName + u' ' + firstName;
}

bool TUser::HasEventId(qint32 eventId) const
{
    return std::any_of(Events.cbegin(), Events.cend(), [&](const TEventSimple &e) { return e.Id == eventId; });
}

bool TUser::HasEventStatus(qint32 statusId) const
{
    return std::any_of(Events.cbegin(), Events.cend(), [&](const TEventSimple &e) { return e.StatusId == statusId; });
}

bool TUser::HasEventType(qint32 typeId) const
{
    return std::any_of(Events.cbegin(), Events.cend(), [&](const TEventSimple &e) { return e.TypeId == typeId; });
}

QString TUser::TypeName(qint32 userType)
{
    switch (userType) {
    case utUser: return strtxtUserDetail_002;
    case utAdministrator: return strtxtUserDetail_014;
    case utLimitedAccess: return strtxtUserDetail_015;
    case utServiceTechnician: return strtxtUserDetail_016;
    default: return QString();
    }
}
