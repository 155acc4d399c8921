/*
 * Runs backup, restore and validation through the engine's service manager. Attach connects with
 * an attach parameter block; each action builds a start block with TSpb, calls Start, then fills a
 * TPump with the sink or source it needs and hands it to Run. Run polls the service with query(),
 * sending a wait timeout and any input the engine asked for, and feeds the tagged answer to the
 * sinks until a round brings neither output nor an input request. A sink or source that stops the
 * service drops the attachment before the throw, so Attach is needed again.
 */
#include "fbService.h"
#include "fbError.h"
#include "fbStatus.h"

#include <QFile>

#include <ibase.h>

#include <vector>

namespace {

using namespace Firebird;

// How long one query waits for output before it returns, so that the
// caller's sinks run (and may stop the service) at least this often.
constexpr int QueryTimeoutSeconds = 1;
// An answer item's length is two bytes.
constexpr unsigned AnswerBufferSize = 0xFFFF;
// Upper bound on restore input sent in one query, whatever the engine asks for.
constexpr qint64 InputChunkSize = 32 * 1024;

// Lengths are two bytes, low byte first: 0x10, 0x02 gives 0x0210 = 528.
int ReadLength(const unsigned char *p)
{
    return p[0] | (p[1] << 8);
}

// Writes tag, two-byte length and data in the layout ReadLength reads; only the low 16 bits of
// length are stored.
void AppendItem(std::vector<unsigned char> &buffer, unsigned char tag, const char *data, unsigned length)
{
    buffer.push_back(tag);
    buffer.push_back(static_cast<unsigned char>(length & 0xFF));
    buffer.push_back(static_cast<unsigned char>(length >> 8));
    buffer.insert(buffer.end(), data, data + length);
}

[[noreturn]] void ThrowCancelled(const QString &what)
{
    throw TFbError(QStringLiteral("%1: stopped before the end").arg(what), isc_cancelled, 0, {isc_cancelled});
}

// The builder is disposed with this object, so the pointer from Buffer() is valid only while the
// TSpb lives.
class TSpb {
public:
    TSpb() : Builder_(FbMaster()->getUtilInterface()->getXpbBuilder(&Status_, IXpbBuilder::SPB_START, nullptr, 0)) {}
    ~TSpb() { Builder_->dispose(); }
    TSpb(const TSpb &) = delete;
    TSpb &operator=(const TSpb &) = delete;

    TSpb &Tag(unsigned char tag)
    {
        Builder_->insertTag(&Status_, tag);
        return *this;
    }
    TSpb &Text(unsigned char tag, const QByteArray &value)
    {
        Builder_->insertString(&Status_, tag, value.constData());
        return *this;
    }
    TSpb &Int(unsigned char tag, int value)
    {
        Builder_->insertInt(&Status_, tag, value);
        return *this;
    }
    const unsigned char *Buffer() { return Builder_->getBuffer(&Status_); }
    unsigned Length() { return Builder_->getBufferLength(&Status_); }

private:
    TFbStatus Status_;
    IXpbBuilder *Builder_;
};

// Database paths go in the local file-name encoding, not as UTF-8.
QByteArray EncodedDatabase(const QString &database)
{
    return QFile::encodeName(database);
}

} // namespace

struct TFbService::TPump {
    QString What;
    TDataSink Data;    // the service writes to us (backup to stdout)
    TLineSink Lines;   // text output
    TDataSource Input; // the service reads from us (restore from stdin)
};

TFbServiceParams TFbServiceParams::FromConnection(const TFbConnectParams &params)
{
    TFbServiceParams s;
    s.local = params.local;
    s.host = params.host;
    s.port = params.port;
    // An empty connection user falls back to SYSDBA for the service.
    s.user = params.user.isEmpty() ? QStringLiteral("SYSDBA") : params.user;
    s.password = params.password;
    return s;
}

QString TFbServiceParams::ManagerName() const
{
    if (local)
        return QStringLiteral("service_mgr");
    QString server = host.isEmpty() ? QStringLiteral("localhost") : host;
    // Host "db" with port 3051 gives "db/3051:service_mgr"; an empty host and port 0 give
    // "localhost:service_mgr".
    if (port > 0)
        server += QLatin1Char('/') + QString::number(port);
    return server + QStringLiteral(":service_mgr");
}

TFbService::~TFbService()
{
    Detach();
}

void TFbService::Attach(const TFbServiceParams &params)
{
    // A previous attachment is dropped first, so a failed Attach leaves the object detached.
    Detach();
    TFbStatus status;
    IXpbBuilder *spb = FbMaster()->getUtilInterface()->getXpbBuilder(&status, IXpbBuilder::SPB_ATTACH, nullptr, 0);
    IProvider *provider = FbMaster()->getDispatcher();
    try {
        if (!params.user.isEmpty())
            spb->insertString(&status, isc_spb_user_name, params.user.toUtf8().constData());
        if (!params.local && !params.password.isEmpty())
            spb->insertString(&status, isc_spb_password, params.password.toUtf8().constData());
        if (params.local) // the embedded engine only, as for a local attach
            spb->insertString(&status, isc_spb_config, "Providers=Engine12");
        const QByteArray name = params.ManagerName().toUtf8();
        Service_ = provider->attachServiceManager(&status, name.constData(), spb->getBufferLength(&status),
                                                  spb->getBuffer(&status));
    } catch (const TFbError &e) {
        // Both handles are released on the failure path too before the error is rethrown with the
        // manager name.
        provider->release();
        spb->dispose();
        throw e.WithContext(QStringLiteral("Cannot attach to %1").arg(params.ManagerName()));
    }
    provider->release();
    spb->dispose();
}

void TFbService::Detach() noexcept
{
    if (!Service_)
        return;
    // A quiet status keeps Detach from throwing; when detach fails the interface is released
    // directly, and the pointer is cleared either way.
    TFbQuietStatus status;
    Service_->detach(&status);
    if (status.Failed())
        Service_->release();
    Service_ = nullptr;
}

void TFbService::Abandon() noexcept
{
    // Detaching from a running service makes the engine end it at its next
    // read or write of our data.
    Detach();
}

void TFbService::Start(const unsigned char *spb, unsigned length)
{
    if (!Service_)
        throw TFbError(QStringLiteral("Not attached to a service manager"));
    TFbStatus status;
    Service_->start(&status, length, spb);
}

void TFbService::Backup(const QString &database, const TDataSink &output)
{
    TSpb spb;
    // The file name "stdout" pairs with Run asking for isc_info_svc_to_eof items, through which
    // the backup bytes reach the data sink.
    spb.Tag(isc_action_svc_backup)
        .Text(isc_spb_dbname, EncodedDatabase(database))
        .Text(isc_spb_bkp_file, QByteArrayLiteral("stdout"));
    Start(spb.Buffer(), spb.Length());
    TPump pump;
    pump.What = QStringLiteral("Backup of %1").arg(database);
    pump.Data = output;
    Run(pump);
}

void TFbService::Restore(const TDataSource &input, const QString &database, const TLineSink &lines)
{
    TSpb spb;
    // With "stdin" the engine asks for the backup through isc_info_svc_stdin answers, which Run
    // serves from the source.
    spb.Tag(isc_action_svc_restore)
        .Text(isc_spb_bkp_file, QByteArrayLiteral("stdin"))
        .Text(isc_spb_dbname, EncodedDatabase(database))
        .Int(isc_spb_options, isc_spb_res_create)
        .Tag(isc_spb_verbose);
    Start(spb.Buffer(), spb.Length());
    TPump pump;
    pump.What = QStringLiteral("Restore of %1").arg(database);
    pump.Input = input;
    pump.Lines = lines;
    Run(pump);
}

void TFbService::Validate(const QString &database, const TLineSink &lines)
{
    TSpb spb;
    spb.Tag(isc_action_svc_validate).Text(isc_spb_dbname, EncodedDatabase(database));
    Start(spb.Buffer(), spb.Length());
    TPump pump;
    pump.What = QStringLiteral("Validation of %1").arg(database);
    pump.Lines = lines;
    Run(pump);
}

void TFbService::Run(TPump &pump)
{
    std::vector<unsigned char> answer(AnswerBufferSize);
    std::vector<unsigned char> send;
    std::vector<unsigned char> receive;
    // The items asked for follow the pump: with a source, input requests plus text lines; with a
    // data sink, raw output; otherwise text lines only.
    if (pump.Input)
        receive = {isc_info_svc_stdin, isc_info_svc_line};
    else if (pump.Data)
        receive = {isc_info_svc_to_eof};
    else
        receive = {isc_info_svc_line};
    std::vector<char> chunk;
    qint64 inputWanted = 0;

    for (;;) {
        send.clear();
        // Each query opens with the timeout item: tag, length 4 as two bytes, then the seconds as
        // four bytes low first (1 gives 01 00 00 00).
        send.push_back(isc_info_svc_timeout);
        send.push_back(4);
        send.push_back(0);
        for (int shift = 0; shift < 32; shift += 8)
            send.push_back(static_cast<unsigned char>((QueryTimeoutSeconds >> shift) & 0xFF));
        // Input goes out only after the previous answer requested it, capped at InputChunkSize: a
        // request for 100000 bytes sends 32768 this round.
        if (inputWanted > 0) {
            chunk.resize(std::min(inputWanted, InputChunkSize));
            const qint64 read = pump.Input(chunk.data(), static_cast<qint64>(chunk.size()));
            // A negative count from the source ends the service before the throw.
            if (read < 0) {
                Abandon();
                ThrowCancelled(pump.What);
            }
            // An empty item tells the engine that the data has ended.
            AppendItem(send, isc_info_svc_line, chunk.data(), static_cast<unsigned>(read));
        }

        TFbStatus status;
        Service_->query(&status, static_cast<unsigned>(send.size()), send.data(), static_cast<unsigned>(receive.size()),
                        receive.data(), AnswerBufferSize - 1, answer.data());

        bool more = false;
        // Reset each round: an input request lasts only until it is answered.
        inputWanted = 0;
        const unsigned char *p = answer.data();
        const unsigned char *end = answer.data() + answer.size();
        while (p < end && *p != isc_info_end) {
            const unsigned char tag = *p++;
            switch (tag) {
            case isc_info_svc_to_eof:
            case isc_info_svc_line: {
                const int length = ReadLength(p);
                p += 2;
                // Empty items carry no data and do not count as progress.
                if (length > 0) {
                    more = true;
                    // Without a line sink lines are dropped and the service goes on; lines are
                    // trimmed before delivery.
                    const bool goOn =
                        tag == isc_info_svc_to_eof
                            ? pump.Data(reinterpret_cast<const char *>(p), length)
                            : (!pump.Lines
                               || pump.Lines(QString::fromUtf8(reinterpret_cast<const char *>(p), length).trimmed()));
                    if (!goOn) {
                        Abandon();
                        ThrowCancelled(pump.What);
                    }
                }
                p += length;
                break;
            }
            case isc_info_svc_stdin:
                // The requested byte count, a four-byte portable integer; zero asks for nothing.
                inputWanted = isc_portable_integer(p, 4);
                p += 4;
                break;
            case isc_info_truncated:
            case isc_info_data_not_ready:
            // These signal a service still running with nothing to deliver yet, so polling
            // continues.
            case isc_info_svc_timeout: more = true; break;
            default: throw TFbError(QStringLiteral("%1: unexpected answer item %2").arg(pump.What).arg(tag));
            }
        }
        // Ends only after a round that delivered no data, saw no not-ready item and brought no
        // input request.
        if (!more && inputWanted == 0)
            return;
    }
}
