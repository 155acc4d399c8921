/*
 * Wraps one attachment of the Firebird object API: building the parameter block, attaching,
 * creating, dropping and detaching databases. Attach can run on the calling thread or on a
 * detached worker thread, with a TAttachJob shared through shared_ptr between the worker and the
 * waiting thread. The connection keeps a list of registered transactions, which it rolls back or
 * tells to forget the attachment before letting it go. Epoch_ grows on each successful attach, and
 * LinkLost_ records a lost link until an attach succeeds.
 */
#include "fbConnection.h"
#include "fbError.h"
#include "fbStatus.h"
#include "fbTransaction.h"

#include <QDir>
#include <QFile>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

#include <unistd.h>
#include <sys/stat.h>

namespace {

using namespace Firebird;

// The parameter block shared by attach and create.
IXpbBuilder *BuildDpb(TFbStatus &status, const TFbConnectParams &params)
{
    // The caller owns the returned builder and must dispose it; when an insert throws, it is
    // disposed here before rethrowing.
    IXpbBuilder *dpb = FbMaster()->getUtilInterface()->getXpbBuilder(&status, IXpbBuilder::DPB, nullptr, 0);
    try {
        // Limiting the providers to the engine keeps a local file path from being opened through a
        // server.
        if (params.local) // the embedded engine only, never a server listening here
            dpb->insertString(&status, isc_dpb_config, "Providers=Engine12");
        if (!params.user.isEmpty())
            dpb->insertString(&status, isc_dpb_user_name, params.user.toUtf8().constData());
        if (!params.password.isEmpty())
            dpb->insertString(&status, isc_dpb_password, params.password.toUtf8().constData());
        dpb->insertString(&status, isc_dpb_lc_ctype, "UTF8");
        // Only a positive timeout is sent, and only for a remote attach; 0 leaves the client
        // library's own default.
        if (!params.local && params.connectTimeoutSeconds > 0)
            dpb->insertInt(&status, isc_dpb_connect_timeout, params.connectTimeoutSeconds);
    } catch (...) {
        dpb->dispose();
        throw;
    }
    return dpb;
}

QByteArray EncodedConnectionString(const TFbConnectParams &params)
{
    // A local path is encoded like any file name of this system; a remote string is sent as UTF-8.
    if (params.local)
        return QFile::encodeName(params.database);
    return params.ConnectionString().toUtf8();
}

bool IsUsableFolder(const QByteArray &path)
{
    // The folder must be readable, writable and enterable by this process's user.
    return access(path.constData(), R_OK | W_OK | X_OK) == 0;
}

// Attaches; throws TFbError with the connection string in front.
IAttachment *OpenAttachment(const TFbConnectParams &params)
{
    // Provider and builder are released on both the success and the failure path, so neither leaks
    // whichever way it ends.
    TFbStatus status;
    IXpbBuilder *dpb = BuildDpb(status, params);
    IProvider *provider = FbMaster()->getDispatcher();
    IAttachment *attachment = nullptr;
    try {
        const QByteArray name = EncodedConnectionString(params);
        attachment =
            provider->attachDatabase(&status, name.constData(), dpb->getBufferLength(&status), dpb->getBuffer(&status));
    } catch (const TFbError &e) {
        provider->release();
        dpb->dispose();
        throw e.WithContext(QStringLiteral("Cannot attach to %1").arg(params.ConnectionString()));
    }
    provider->release();
    dpb->dispose();
    return attachment;
}

void DropQuietly(IAttachment *attachment) noexcept
{
    // A successful detach already lets go of the interface; release is called only when detach
    // fails, so it is freed exactly once.
    if (!attachment)
        return;
    TFbQuietStatus status;
    attachment->detach(&status);
    if (status.Failed())
        attachment->release();
}

// An attach running on its worker thread. The worker and the waiting
// thread share it; whichever comes last frees it.
struct TAttachJob {
    // Guards every field below between the worker and the waiting thread.
    std::mutex Mutex;
    std::condition_variable Done;
    bool Finished = false;
    bool Abandoned = false;
    IAttachment *Attachment = nullptr;
    std::optional<TFbError> Error;
};

// Grows when a waiter abandons a job and shrinks when its worker ends and finds it abandoned.
std::atomic<int> AbandonedCount{0};

// Takes the job by shared_ptr, so the job outlives whichever of the two threads ends first; it
// catches every exception because a thread function that throws would end the program.
void RunAttachJob(const std::shared_ptr<TAttachJob> &job, const TFbConnectParams &params) noexcept
{
    IAttachment *attachment = nullptr;
    std::optional<TFbError> error;
    try {
        attachment = OpenAttachment(params);
    } catch (const TFbError &e) {
        error = e;
    } catch (const std::exception &e) {
        error = TFbError(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        error = TFbError(QStringLiteral("Cannot attach to %1").arg(params.ConnectionString()));
    }
    std::unique_lock<std::mutex> lock(job->Mutex);
    if (job->Abandoned) {
        // Nobody waits for it any more: a late attachment is not used.
        lock.unlock();
        // Detached after unlocking, so a slow detach does not hold the mutex; a failed attach
        // gives null, which DropQuietly ignores.
        DropQuietly(attachment);
        --AbandonedCount;
        return;
    }
    job->Attachment = attachment;
    job->Error = std::move(error);
    job->Finished = true;
    job->Done.notify_all();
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

    // A FIREBIRD_LOCK already set wins and is returned unchanged.
    const QByteArray current = qgetenv("FIREBIRD_LOCK");
    if (!current.isEmpty())
        return QString::fromLocal8Bit(current);
    // The engine creates its default folder when it is missing; a folder
    // left by another user (mode 0770 firebird:firebird) is what fails.
    const QByteArray defaultFolder("/tmp/firebird");
    struct stat info;
    // No default folder (the engine will create it) or a usable one: nothing to change, so it
    // returns empty.
    if (stat(defaultFolder.constData(), &info) != 0 || IsUsableFolder(defaultFolder))
        return QString();

    QString folder;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && IsUsableFolder(QFile::encodeName(runtime)))
        folder = runtime + QStringLiteral("/tremola-fblock");
    else
        folder = QDir::tempPath() + QStringLiteral("/tremola-fblock-") + QString::number(getuid());
    const QByteArray encoded = QFile::encodeName(folder);
    // mkdir's result is not checked, since an existing folder also fails it; the access check
    // below decides.
    mkdir(encoded.constData(), 0700);
    if (!IsUsableFolder(encoded))
        return QString();
    qputenv("FIREBIRD_LOCK", encoded);
    return folder;
}

// The builder is disposed and set to null in the success path, so the catch block disposes it only
// when it is still owned.
void TFbConnection::CreateDatabase(const TFbConnectParams &params, int pageSize, bool forcedWrites)
{
    TFbStatus status;
    IXpbBuilder *dpb = BuildDpb(status, params);
    IAttachment *attachment = nullptr;
    try {
        dpb->insertInt(&status, isc_dpb_page_size, pageSize);
        dpb->insertString(&status, isc_dpb_set_db_charset, "UTF8");
        dpb->insertInt(&status, isc_dpb_sql_dialect, 3);
        if (!forcedWrites)
            dpb->insertInt(&status, isc_dpb_force_write, 0);
        IProvider *provider = FbMaster()->getDispatcher();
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
        // The new database is not kept attached; a failure here leaves attachment set, and the
        // catch block releases it.
        attachment->detach(&status);
    } catch (const TFbError &e) {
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
    // Transactions still registered are told the connection is gone, so they do not reach it after
    // it is freed.
    for (TFbTransaction *t : std::as_const(Transactions_))
        t->ForgetConnection();
}

void TFbConnection::Attach(const TFbConnectParams &params)
{
    // Refused while an asynchronous attach is waiting, since keepWaiting may run code that tries
    // to attach again.
    if (Attaching_)
        throw TFbError(QStringLiteral("Cannot attach to %1: an attach is in progress").arg(params.ConnectionString()));
    KeepLinkLostDetach();
    // Stored before attaching, so Reconnect retries with these parameters even when this attach
    // fails.
    Params_ = params;
    Adopt(OpenAttachment(params));
}

void TFbConnection::Attach(const TFbConnectParams &params, const std::function<bool()> &keepWaiting)
{
    // keepWaiting lets the program's events run: one of them may try to
    // attach this connection again meanwhile.
    if (Attaching_)
        throw TFbError(QStringLiteral("Cannot attach to %1: an attach is in progress").arg(params.ConnectionString()));
    KeepLinkLostDetach();
    Params_ = params;
    auto job = std::make_shared<TAttachJob>();
    try {
        // The thread is detached and holds its own reference to job; it may keep running after
        // this call has returned.
        std::thread(RunAttachJob, job, params).detach();
    } catch (const std::system_error &e) {
        throw TFbError(
            QStringLiteral("Cannot attach to %1: %2").arg(params.ConnectionString(), QString::fromLocal8Bit(e.what())));
    }
    // Set only once the thread exists, so a failed thread start leaves the connection able to
    // attach again.
    Attaching_ = true;
    std::unique_lock<std::mutex> lock(job->Mutex);
    // Wakes at least every WaitStepMs to run keepWaiting; the predicate ends the loop at once when
    // the worker has already finished.
    while (!job->Done.wait_for(lock, std::chrono::milliseconds(WaitStepMs), [&] { return job->Finished; })) {
        // Unlocked while keepWaiting runs, so the worker can store its result meanwhile.
        lock.unlock();
        bool wait = false;
        try {
            // An exception from keepWaiting leaves wait false and counts as a cancel.
            wait = keepWaiting();
        } catch (...) {
        }
        lock.lock();
        // A worker that finished while keepWaiting ran is not abandoned; its result is taken on
        // the next pass.
        if (!wait && !job->Finished) {
            job->Abandoned = true;
            ++AbandonedCount;
            Attaching_ = false;
            throw TFbError(QStringLiteral("Attaching to %1 was cancelled").arg(params.ConnectionString()),
                           isc_cancelled);
        }
    }
    Attaching_ = false;
    IAttachment *attachment = job->Attachment;
    // Copied while the lock is held; the worker writes the job only before setting Finished.
    const std::optional<TFbError> error = job->Error;
    lock.unlock();
    if (error)
        throw *error;
    Adopt(attachment);
}

int TFbConnection::AbandonedAttaches()
{
    return AbandonedCount.load();
}

// Detach clears LinkLost_; it is put back so a failed attach after a lost link still shows the
// link as lost.
void TFbConnection::KeepLinkLostDetach() noexcept
{
    // An attach that fails after a lost link leaves the link lost, so that
    // the next operation tries again.
    const bool linkLost = LinkLost_;
    Detach();
    LinkLost_ = linkLost;
}

void TFbConnection::Adopt(IAttachment *attachment) noexcept
{
    Attachment_ = attachment;
    LinkLost_ = false;
    // Transactions and statements compare their epoch with this one to spot an attachment that was
    // replaced.
    ++Epoch_;
}

void TFbConnection::Detach() noexcept
{
    LinkLost_ = false;
    if (!Attachment_)
        return;
    // Every transaction is rolled back before detaching, so none holds an interface of the old
    // attachment.
    for (TFbTransaction *t : std::as_const(Transactions_))
        t->Rollback();
    TFbQuietStatus status;
    Attachment_->detach(&status);
    if (status.Failed())
        Attachment_->release();
    Attachment_ = nullptr;
}

void TFbConnection::DropAttachment() noexcept
{
    // Transactions are told to forget instead of rolling back, since the link is taken to be gone;
    // this happens even with no attachment.
    for (TFbTransaction *t : std::as_const(Transactions_))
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
    // Until an attach succeeds, every operation tries it first.
    LinkLost_ = true;
    // A copy, so Attach does not get a reference to the member it overwrites.
    const TFbConnectParams params = Params_;
    Attach(params);
}

void TFbConnection::DropDatabase()
{
    if (!Attachment_)
        throw TFbError(QStringLiteral("Not attached to a database"));
    // Rolled back first, since open transactions would keep the database from being dropped.
    for (TFbTransaction *t : std::as_const(Transactions_))
        t->Rollback();
    TFbStatus status;
    Attachment_->dropDatabase(&status);
    Attachment_ = nullptr;
}

// False both when not attached and when the server does not answer.
bool TFbConnection::Ping() noexcept
{
    if (!Attachment_)
        return false;
    TFbQuietStatus status;
    Attachment_->ping(&status);
    return !status.Failed();
}

// Transactions enter this list themselves, and Detach, DropAttachment, DropDatabase and the
// destructor go through it.
void TFbConnection::Register(TFbTransaction *transaction)
{
    Transactions_.append(transaction);
}

void TFbConnection::Unregister(TFbTransaction *transaction)
{
    Transactions_.removeOne(transaction);
}
