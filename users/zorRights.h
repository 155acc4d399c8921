#pragma once
// What a user may do, by user type. Every window asks here instead of
// testing user types itself.

#include <QString>

namespace zorRights {

enum class TRight {
    ManageUsers,        // add and delete users, edit any user
    EditOwnUser,        // open and edit one's own user record
    EditUserProtected,  // change a user's names, type, active flag and note
    DeleteAnyRecord,    // delete any customer, producer or event
    DeleteOwnRecord,    // delete the customers, producers and events one is the author of
    SeeUsers,           // the users pane and user tree, the user windows and actions
    ConfigurePerUser,   // the per-user customer, producer and chance configuration
    SeeAllParties,      // the customer and producer trees and lists show every party
    AssignToRestricted, // assign a customer to a limited-access user from the customer tree
};

// The table: whether a user of this type has the right. Unknown types
// have no right at all.
bool Has(int userType, TRight right);

bool MayManageUsers(int userType);
// Opening a user record for editing: administrators any, users their own.
bool MayEditUser(int userType, int currentUserId, int userId);
// Deleting (or moving to chances) a customer, producer or event.
bool MayDeleteRecord(int userType, int currentUserId, int authorId);
bool MaySeeUsers(int userType);
// Changing a party's data: administrators and service technicians any
// party; users any producer and the customers they own; limited-access
// users only the parties they own. Everyone else sees it read-only.
bool MayEditParty(int userType, int currentUserId, int authorId, bool producer);

// Service technicians never log in: their record needs no login.
bool NeedsLogin(int userType);
// "Admin" is reserved for the administrator account made by the database
// tool; no user may be saved with it (any case, surrounding blanks ignored).
bool IsReservedLogin(const QString &login);
inline const QString ReservedLogin = QStringLiteral("Admin");

} // namespace zorRights
