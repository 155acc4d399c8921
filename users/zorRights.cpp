/*
 * Answers what each user type may do from a fixed table. RowOf picks the row for a type, and Has
 * reads the column whose index is the TRight value, so an unknown type gets no row and no right.
 * The May functions wrap Has and add an ownership test where a right covers only one's own
 * records; MayEditParty instead decides by a switch on the type. For example, Has(utLimitedAccess,
 * TRight::DeleteOwnRecord) reads column 4 of Limited, which is true.
 */
#include "zorRights.h"

#include "zorUser.h"

#include <array>

namespace zorRights {

namespace {

// One column per TRight; this holds only while AssignToRestricted stays the last enumerator and
// the rows list their values in enumerator order.
constexpr int RightCount = int(TRight::AssignToRestricted) + 1;
using TRow = std::array<bool, RightCount>;

// Columns in the order of TRight.
//                           Manage EditOwn Protect DelAny DelOwn SeeUsr PerUser AllPty Assign
constexpr TRow User{false, true, false, false, true, true, true, true, true};
constexpr TRow Administrator{true, true, true, true, true, true, true, true, true};
constexpr TRow Limited{false, false, false, false, true, false, false, false, false};
constexpr TRow Technician{false, false, false, true, true, true, true, true, false};

const TRow *RowOf(int userType)
{
    switch (userType) {
    case utUser: return &User;
    case utAdministrator: return &Administrator;
    case utLimitedAccess: return &Limited;
    case utServiceTechnician: return &Technician;
    default: return nullptr;
    }
}

} // namespace

bool Has(int userType, TRight right)
{
    const TRow *row = RowOf(userType);
    return row && (*row)[std::size_t(right)];
}

bool MayManageUsers(int userType)
{
    return Has(userType, TRight::ManageUsers);
}

bool MayEditUser(int userType, int currentUserId, int userId)
{
    if (Has(userType, TRight::ManageUsers))
        return true;
    // A current id of 0 or less never counts as the owner, so an unset id cannot match a record
    // whose id is also 0.
    return Has(userType, TRight::EditOwnUser) && currentUserId > 0 && userId == currentUserId;
}

bool MayDeleteRecord(int userType, int currentUserId, int authorId)
{
    if (Has(userType, TRight::DeleteAnyRecord))
        return true;
    // The same ownership test as MayEditUser, applied to the record's author.
    return Has(userType, TRight::DeleteOwnRecord) && currentUserId > 0 && authorId == currentUserId;
}

bool MaySeeUsers(int userType)
{
    return Has(userType, TRight::SeeUsers);
}

bool MayEditParty(int userType, int currentUserId, int authorId, bool producer)
{
    const bool owner = currentUserId > 0 && authorId == currentUserId;
    switch (userType) {
    case utAdministrator:
    case utServiceTechnician: return true;
    case utUser: return producer || owner;
    case utLimitedAccess: return owner;
    default: return false;
    }
}

bool NeedsLogin(int userType)
{
    return userType != utServiceTechnician;
}

bool IsReservedLogin(const QString &login)
{
    return login.trimmed().compare(ReservedLogin, Qt::CaseInsensitive) == 0;
}

} // namespace zorRights
