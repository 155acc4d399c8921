#pragma once
// What the program sends to the server for a user's password: a slow,
// salted one-way digest (PBKDF2-HMAC-SHA256, salted with the login), then
// scrambled like every stored password. The server never sees anything from
// which the password itself could be recovered.

#include <QByteArray>
#include <QString>

namespace zorPassword {

inline constexpr int Iterations = 60000;

QByteArray Pbkdf2Sha256(const QByteArray &password, const QByteArray &salt, int iterations, int keyLength);
// Base64 text of the digest of a login's password.
QString Digest(const QString &login, const QString &password);
// The scrambled digest: the value of a password parameter.
QString ForServer(const QString &login, const QString &password);

} // namespace zorPassword
