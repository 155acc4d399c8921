#pragma once
// The server user the workstations connect as. It may run the program's
// procedures and nothing else: the procedures and triggers get the rights
// on tables, sequences, exceptions and other procedures that their own
// code uses, so that the user needs none of them itself. The server's
// administrator (SYSDBA) does all of this; his password stays with him.

#include <QString>

class TFbConnection;

namespace zorWorkstationUser {

// The name used when the tool is given none.
inline const QString DefaultName = QStringLiteral("TREMOLA_USER");

// A name the server accepts without quotes: a letter, then letters, digits
// or "_", at most 31 characters; never SYSDBA. The server keeps it in
// capitals (Normalized).
bool IsValidName(const QString &name);
QString Normalized(const QString &name);
// A password that survives the connection parameters file and the settings:
// not empty, at most 64 characters, none of the characters stripped from
// connection values.
bool IsValidPassword(const QString &password);

// Whether the server's security database holds the user (SRP).
bool Exists(TFbConnection &admin, const QString &name);
// Creates the user with the password; when it exists (also when another
// run made it meanwhile), sets the password only when setIfExists. Returns
// true when it was created. Throws TFbError; the name and password must be
// valid.
bool CreateOrUpdate(TFbConnection &admin, const QString &name, const QString &password, bool setIfExists);
// Grants on the attached database: EXECUTE on every procedure to the
// user, and to every procedure and trigger what its code depends on.
// Running it again after new scripts adds the missing grants. Throws
// TFbError. Returns the number of rights the user and the routines hold.
int GrantProgramRights(TFbConnection &admin, const QString &name);
// Removes the user from the server (nothing when it does not exist).
void Drop(TFbConnection &admin, const QString &name);

} // namespace zorWorkstationUser
