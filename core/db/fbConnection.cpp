#include "fbConnection.h"
#include "fbError.h"
#include "fbStatus.h"
#include "fbTransaction.h"

#include <QDir>
#include <QFile>

#include <unistd.h>
#include <sys/stat.h>

namespace {

using namespace Firebird;

// The parameter block shared by attach and create.
IXpbBuilder* BuildDpb(TFbStatus& status, const TFbConnectParams& params)
{
    IXpbBuilder* dpb = FbMaster()->getUtilInterface()->getXpbBuilder(&status, IXpbBuilder::DPB, nullptr, 0);
    try {
        if (params.local) // the embedded engine only, never a server listening here
            dpb->insertString(&status, isc_dpb_config, "Providers=Engine12");
        if (!params.user.isEmpty())
            dpb->insertString(&status, isc_dpb_user_name, params.user.toUtf8().constData());
        if (!params.password.isEmpty())
            dpb->insertString(&status, isc_dpb_password, params.password.toUtf8().constData());
        dpb->insertString(&status, isc_dpb_lc_ctype, "UTF8");
    } catch (...) {
        dpb->dispose();
        throw;
    }
    return dpb;
}

QByteArray EncodedConnectionString(const TFbConnectParams& params)
{
    if (params.local)
        return QFile::encodeName(params.database);
    return params.ConnectionString().toUtf8();
}

bool IsUsableFolder(const QByteArray& path)
{
    return access(path.constData(), R_OK | W_OK | X_OK) == 0;
}

} // namespace

QString TFbConnectParams::ConnectionString() const
{
    if (local)
        return database;
    QString server = host.isEmpty() ? QStringLiteral("localhost") : host;
    if (port > 0)
        server += QLatin1Char('/') + QString::number(port);
    return server + QLatin1Char(':') + database;
}

QString TFbConnection::PrepareEmbeddedEngine()
{
    // Qt converts every local QDateTime through mktime(); with TZ unset,
    // glibc then checks /etc/localtime again on each call, one stat() per
    // timestamp read. Naming the same zone file keeps the zone and drops
    // the check.
    if (!qEnvironmentVariableIsSet("TZ") && QFile::exists(QStringLiteral("/etc/localtime")))
        qputenv("TZ", ":/etc/localtime");

    const QByteArray current = qgetenv("FIREBIRD_LOCK");
    if (!current.isEmpty())
        return QString::fromLocal8Bit(current);
    // The engine creates its default folder when it is missing; a folder
    // left by another user (mode 0770 firebird:firebird) is what fails.
    const QByteArray defaultFolder("/tmp/firebird");
    struct stat info;
    if (stat(defaultFolder.constData(), &info) != 0 || IsUsableFolder(defaultFolder))
        return QString();

    QString folder;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && IsUsableFolder(QFile::encodeName(runtime)))
        folder = runtime + QStringLiteral("/tremola-fblock");
    else
        folder = QDir::tempPath() + QStringLiteral("/tremola-fblock-") + QString::number(getuid());
    const QByteArray encoded = QFile::encodeName(folder);
    mkdir(encoded.constData(), 0700);
    if (!IsUsableFolder(encoded))
        return QString();
    qputenv("FIREBIRD_LOCK", encoded);
    return folder;
}

void TFbConnection::CreateDatabase(const TFbConnectParams& params, int pageSize, bool forcedWrites)
{
    TFbStatus status;
    IXpbBuilder* dpb = BuildDpb(status, params);
    IAttachment* attachment = nullptr;
    try {
        dpb->insertInt(&status, isc_dpb_page_size, pageSize);
        dpb->insertString(&status, isc_dpb_set_db_charset, "UTF8");
        dpb->insertInt(&status, isc_dpb_sql_dialect, 3);
        if (!forcedWrites)
            dpb->insertInt(&status, isc_dpb_force_write, 0);
        IProvider* provider = FbMaster()->getDispatcher();
        const QByteArray name = EncodedConnectionString(params);
        try {
            attachment = provider->createDatabase(&status, name.constData(), dpb->getBufferLength(&status),
                                                  dpb->getBuffer(&status));
        } catch (...) {
            provider->release();
            throw;
        }
        provider->release();
        dpb->dispose();
        dpb = nullptr;
        attachment->detach(&status);
    } catch (const TFbError& e) {
        if (dpb)
            dpb->dispose();
        if (attachment) // detach failed: let go of the interface anyway
            attachment->release();
        throw e.WithContext(QStringLiteral("Cannot create database %1").arg(params.ConnectionString()));
    }
}

TFbConnection::~TFbConnection()
{
    Detach();
    for (TFbTransaction* t : std::as_const(Transactions_))
        t->ForgetConnection();
}

void TFbConnection::Attach(const TFbConnectParams& params)
{
    Detach();
    Params_ = params;
    TFbStatus status;
    IXpbBuilder* dpb = BuildDpb(status, params);
    IProvider* provider = FbMaster()->getDispatcher();
    try {
        const QByteArray name = EncodedConnectionString(params);
        Attachment_ = provider->attachDatabase(&status, name.constData(), dpb->getBufferLength(&status),
                                               dpb->getBuffer(&status));
    } catch (const TFbError& e) {
        provider->release();
        dpb->dispose();
        throw e.WithContext(QStringLiteral("Cannot attach to %1").arg(params.ConnectionString()));
    }
    provider->release();
    dpb->dispose();
    ++Epoch_;
}

void TFbConnection::Detach() noexcept
{
    if (!Attachment_)
        return;
    for (TFbTransaction* t : std::as_const(Transactions_))
        t->Rollback();
    TFbQuietStatus status;
    Attachment_->detach(&status);
    if (status.Failed())
        Attachment_->release();
    Attachment_ = nullptr;
}

void TFbConnection::DropAttachment() noexcept
{
    for (TFbTransaction* t : std::as_const(Transactions_))
        t->Forget();
    if (!Attachment_)
        return;
    TFbQuietStatus status;
    Attachment_->detach(&status);
    if (status.Failed())
        Attachment_->release();
    Attachment_ = nullptr;
}

void TFbConnection::Reconnect()
{
    DropAttachment();
    const TFbConnectParams params = Params_;
    Attach(params);
}

void TFbConnection::DropDatabase()
{
    if (!Attachment_)
        throw TFbError(QStringLiteral("Not attached to a database"));
    for (TFbTransaction* t : std::as_const(Transactions_))
        t->Rollback();
    TFbStatus status;
    Attachment_->dropDatabase(&status);
    Attachment_ = nullptr;
}

bool TFbConnection::Ping() noexcept
{
    if (!Attachment_)
        return false;
    TFbQuietStatus status;
    Attachment_->ping(&status);
    return !status.Failed();
}

void TFbConnection::Register(TFbTransaction* transaction)
{
    Transactions_.append(transaction);
}

void TFbConnection::Unregister(TFbTransaction* transaction)
{
    Transactions_.removeOne(transaction);
}
