#include "fbError.h"
#include "fbStatus.h"

#include <firebird/Interface.h>

#include <cerrno>
#include <cstring>
#include <iterator>

#include <locale.h>
#include <string.h>

TFbError::TFbError(const QString &message, qint64 code, int sqlCode, const QList<qint64> &codes)
    : Message_(message), Code_(code), SqlCode_(sqlCode), Codes_(codes), What_(message.toUtf8())
{
    if (Codes_.isEmpty() && Code_ != 0)
        Codes_.append(Code_);
}

namespace {

// The errno whose text this is, among those that tell a user something
// about a database file; 0 for any other text.
int OsErrorOfText(const char *text)
{
    if (!text)
        return 0;
    // A server runs in the C locale; this program may run in another.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(0));
    for (int code : {ENOENT, ENOTDIR, EACCES, EPERM, EROFS, EISDIR}) {
        if ((cLocale && std::strcmp(text, strerror_l(code, cLocale)) == 0)
            || std::strcmp(text, std::strerror(code)) == 0)
            return code;
    }
    return 0;
}

} // namespace

TFbError TFbError::FromStatus(Firebird::IStatus *status)
{
    char text[4096];
    text[0] = 0;
    FbMaster()->getUtilInterface()->formatStatus(text, sizeof(text), status);

    const intptr_t *vector = status->getErrors();
    QList<qint64> codes;
    int osError = 0;
    // Walk the status vector: isc_arg_gds entries carry error codes, the
    // other argument kinds carry one value each (isc_arg_cstring two).
    for (const intptr_t *p = vector; *p != isc_arg_end;) {
        const intptr_t kind = *p++;
        if (kind == isc_arg_gds) {
            codes.append(static_cast<qint64>(*p++));
        } else if (kind == isc_arg_unix || kind == isc_arg_win32) {
            if (osError == 0)
                osError = static_cast<int>(*p);
            ++p;
        } else if (kind == isc_arg_interpreted) {
            // A server's OS error arrives over the network as its text.
            if (osError == 0)
                osError = OsErrorOfText(reinterpret_cast<const char *>(*p));
            ++p;
        } else if (kind == isc_arg_cstring) {
            p += 2;
        } else {
            ++p;
        }
    }
    const int sqlCode = static_cast<int>(isc_sqlcode(vector));
    QString message = QString::fromUtf8(text).trimmed();
    if (message.isEmpty())
        message = QStringLiteral("Unknown database error");
    TFbError error(message, codes.isEmpty() ? 0 : codes.first(), sqlCode, codes);
    error.OsError_ = osError;
    return error;
}

bool TFbError::IsConnectionLost() const
{
    static const qint64 lost[] = {
        isc_network_error,       isc_net_read_err,  isc_net_write_err,   isc_lost_db_connection,
        isc_conn_lost,           isc_shutdown,      isc_shutinprog,      isc_att_shutdown,
        isc_net_server_shutdown, isc_bad_db_handle, isc_net_connect_err,
    };
    for (qint64 code : Codes_)
        if (std::find(std::begin(lost), std::end(lost), code) != std::end(lost))
            return true;
    return false;
}

bool TFbError::IsLockConflict() const
{
    return HasCode(isc_lock_conflict) || HasCode(isc_lock_timeout) || HasCode(isc_deadlock)
           || HasCode(isc_update_conflict);
}

bool TFbError::IsForeignKeyViolation() const
{
    return HasCode(isc_foreign_key);
}

TFbError TFbError::WithContext(const QString &context) const
{
    TFbError error(context + QLatin1Char('\n') + Message_, Code_, SqlCode_, Codes_);
    error.OsError_ = OsError_;
    return error;
}
