#pragma once

#include <QList>
#include <QString>
#include <QByteArray>

#include <exception>

namespace Firebird {
class IStatus;
}

// An error of the data access layer. Errors reported by the server or the
// client library carry the library's formatted text, the first ISC error
// code of the status vector and the SQLCODE; errors detected by the layer
// itself (unknown parameter, value that does not fit) carry code 0.
class TFbError : public std::exception {
public:
    explicit TFbError(const QString &message, qint64 code = 0, int sqlCode = 0, const QList<qint64> &codes = {});

    // Builds the error from a status holding errors (IUtil::formatStatus text).
    static TFbError FromStatus(Firebird::IStatus *status);

    const QString &Message() const { return Message_; }
    qint64 Code() const { return Code_; }
    int SqlCode() const { return SqlCode_; }
    // Every ISC error code of the status vector, in order.
    const QList<qint64> &Codes() const { return Codes_; }
    bool HasCode(qint64 code) const { return Codes_.contains(code); }
    // The operating system's error number the status vector carries (errno
    // of a failed open or read of a database file); 0 when it carries none.
    // A server sends it as text: then the few errors that matter to a user
    // (missing file, no permission, read-only, a folder) are recognised by
    // this system's texts for them.
    int OsError() const { return OsError_; }

    // True when the attachment is gone: network failure, server or database
    // shutdown, attachment killed by an administrator.
    bool IsConnectionLost() const;
    // True for lock conflicts and lock timeouts between transactions.
    bool IsLockConflict() const;
    // True when a row could not be deleted or changed because other rows
    // refer to it.
    bool IsForeignKeyViolation() const;

    // The same error with a line of context put in front of the message.
    TFbError WithContext(const QString &context) const;

    const char *what() const noexcept override { return What_.constData(); }

private:
    QString Message_;
    qint64 Code_ = 0;
    int SqlCode_ = 0;
    QList<qint64> Codes_;
    int OsError_ = 0;
    QByteArray What_;
};
