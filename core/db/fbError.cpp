#include "fbError.h"
#include "fbStatus.h"

#include <firebird/Interface.h>

#include <iterator>

TFbError::TFbError(const QString& message, qint64 code, int sqlCode, const QList<qint64>& codes)
    : Message_(message), Code_(code), SqlCode_(sqlCode), Codes_(codes), What_(message.toUtf8())
{
    if (Codes_.isEmpty() && Code_ != 0)
        Codes_.append(Code_);
}

TFbError TFbError::FromStatus(Firebird::IStatus* status)
{
    char text[4096];
    text[0] = 0;
    FbMaster()->getUtilInterface()->formatStatus(text, sizeof(text), status);

    const intptr_t* vector = status->getErrors();
    QList<qint64> codes;
    // Walk the status vector: isc_arg_gds entries carry error codes, the
    // other argument kinds carry one value each (isc_arg_cstring two).
    for (const intptr_t* p = vector; *p != isc_arg_end;) {
        const intptr_t kind = *p++;
        if (kind == isc_arg_gds) {
            codes.append(static_cast<qint64>(*p++));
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
    return TFbError(message, codes.isEmpty() ? 0 : codes.first(), sqlCode, codes);
}

bool TFbError::IsConnectionLost() const
{
    static const qint64 lost[] = {
        isc_network_error, isc_net_read_err, isc_net_write_err, isc_lost_db_connection,
        isc_conn_lost, isc_shutdown, isc_shutinprog, isc_att_shutdown,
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

TFbError TFbError::WithContext(const QString& context) const
{
    return TFbError(context + QLatin1Char('\n') + Message_, Code_, SqlCode_, Codes_);
}
