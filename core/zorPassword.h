#pragma once
// What the program sends to the server for a user's password: a slow,
// salted one-way digest (PBKDF2-HMAC-SHA256), then scrambled like every
// stored password. The server never sees anything from which the password
// itself could be recovered.
//
// The salt is "Tremola/" + the database's salt + "/" + the login in lower
// case. The database's salt is a random text made with each database
// (TUserManager::PasswordSalt reads it), so that digests worked out in
// advance for one database serve no other. A database made before it
// existed has an empty one; its salt is then "Tremola/" + the login.

#include <QByteArray>
#include <QString>

namespace zorPassword {

inline constexpr int Iterations = 60000;

QByteArray Pbkdf2Sha256(const QByteArray &password, const QByteArray &salt, int iterations, int keyLength);
// The salt of a login's digest in a database with that salt.
QByteArray Salt(const QString &login, const QString &databaseSalt);
// Base64 text of the digest of a login's password.
QString Digest(const QString &login, const QString &password, const QString &databaseSalt);
// The scrambled digest: the value of a password parameter.
QString ForServer(const QString &login, const QString &password, const QString &databaseSalt);

} // namespace zorPassword
