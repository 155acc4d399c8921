/*
 * Derives the value sent to the server for a password. Salt joins the database's salt and the
 * normalized login, and Pbkdf2Sha256 stretches the UTF-8 password over that salt. Digest encodes
 * the 32-byte result as Base64, and ForServer scrambles that text with the user-password key.
 */
#include "zorPassword.h"

#include "zorEncryptStr.h"

#include <QMessageAuthenticationCode>

namespace zorPassword {

QByteArray Pbkdf2Sha256(const QByteArray &password, const QByteArray &salt, int iterations, int keyLength)
{
    QByteArray key;
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, password);
    // Each pass makes one 32-byte block. The first U is the HMAC of the salt plus the big-endian
    // block number, and each later U is the HMAC of the previous one. T is the XOR of all of them,
    // and blocks are appended until keyLength is reached, with any excess cut off.
    for (quint32 block = 1; key.size() < keyLength; ++block) {
        QByteArray index(4, '\0');
        index[0] = char(block >> 24);
        index[1] = char(block >> 16);
        index[2] = char(block >> 8);
        index[3] = char(block);
        mac.reset();
        mac.addData(salt);
        mac.addData(index);
        QByteArray u = mac.result();
        QByteArray t = u;
        for (int i = 1; i < iterations; ++i) {
            mac.reset();
            mac.addData(u);
            u = mac.result();
            for (qsizetype k = 0; k < t.size(); ++k)
                t[k] = char(t[k] ^ u[k]);
        }
        key.append(t);
    }
    return key.left(keyLength);
}

QByteArray Salt(const QString &login, const QString &databaseSalt)
{
    QByteArray salt = "Tremola/";
    if (!databaseSalt.isEmpty())
        salt += databaseSalt.toUtf8() + '/';
    // The login is trimmed and lower-cased, so " Admin" and "admin" give the same digest.
    return salt + login.trimmed().toLower().toUtf8();
}

QString Digest(const QString &login, const QString &password, const QString &databaseSalt)
{
    // 32 bytes is one SHA-256 block, and their Base64 text is 44 characters.
    return QString::fromLatin1(Pbkdf2Sha256(password.toUtf8(), Salt(login, databaseSalt), Iterations, 32).toBase64());
}

QString ForServer(const QString &login, const QString &password, const QString &databaseSalt)
{
    return zorEncryptStr::EncryptStr(Digest(login, password, databaseSalt), zorEncryptStr::KeyUserPassword);
}

} // namespace zorPassword
