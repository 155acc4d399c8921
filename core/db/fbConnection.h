#pragma once

#include <QList>
#include <QString>

#include <functional>

namespace Firebird {
class IAttachment;
}

class TFbTransaction;

// Where and how to attach. Local: database is a file path opened through
// the embedded engine of this process (never through a running server).
// Remote: a server over TCP at host (port 0: the default 3050), database
// being a path or alias on the server.
struct TFbConnectParams {
    QString database;
    QString host;
    int port = 0;
    QString user = QStringLiteral("SYSDBA");
    QString password;
    bool local = true;
    // Longest wait for a row locked by another transaction before the
    // statement fails; values below 1 count as 1 (never an infinite wait).
    int lockTimeoutSeconds = 10;
    // Longest wait for a server to take the connection and answer its
    // first request (remote only); 0 leaves the client's own default
    // (180 s). A server that answers later gets no attach.
    int connectTimeoutSeconds = 0;

    // The string the client library attaches to: "file",
    // "host:database" or "host/port:database".
    QString ConnectionString() const;
};

// One attachment to a database. Any number of TFbTransaction objects may
// run on it. Not thread-safe: one connection belongs to one thread.
//
// Lifetime: the connection outlives its transactions, a transaction
// outlives its queries.
class TFbConnection {
public:
    TFbConnection() = default;
    ~TFbConnection();
    TFbConnection(const TFbConnection &) = delete;
    TFbConnection &operator=(const TFbConnection &) = delete;

    // Run once at program start, before the first local attach: when the
    // embedded engine's default lock folder (/tmp/firebird) cannot be used
    // by this user, points FIREBIRD_LOCK at a private folder
    // ($XDG_RUNTIME_DIR/tremola-fblock, else <temp>/tremola-fblock-<uid>).
    // A FIREBIRD_LOCK already set is kept. Returns the lock folder chosen,
    // empty when the default is used.
    // Also sets TZ to ":/etc/localtime" when TZ is unset: the same zone,
    // but reading a timestamp no longer costs a stat() of the zone file
    // (lists with a TIMESTAMP column read three times faster). A change of
    // the system's zone is then seen at the next start.
    static QString PrepareEmbeddedEngine();

    // Creates an empty database (dialect 3, default character set UTF8)
    // and detaches from it. Throws TFbError. forcedWrites false lets the
    // operating system delay writes (scratch databases of tests: a script
    // of DDL statements, each committed, runs several times faster).
    static void CreateDatabase(const TFbConnectParams &params, int pageSize = 8192, bool forcedWrites = true);

    // Attaches (detaching first when attached). Throws TFbError.
    void Attach(const TFbConnectParams &params);
    // The same, with the attach made on a worker thread: the client library
    // blocks until the server answers, and this thread must stay free (to
    // paint windows, to offer a cancel). keepWaiting runs on this thread
    // about every WaitStepMs until the attach ends; when it returns false
    // the attempt is given up at once with TFbError code isc_cancelled, and
    // an attachment the worker still gets later is detached there and
    // dropped. Throws TFbError.
    void Attach(const TFbConnectParams &params, const std::function<bool()> &keepWaiting);
    static constexpr int WaitStepMs = 20;
    // Attach attempts given up by keepWaiting whose worker is still waiting
    // for the server.
    static int AbandonedAttaches();
    // Rolls back every active transaction and detaches. Never throws.
    void Detach() noexcept;
    // Detaches from the old attachment (ignoring errors: the link is
    // usually gone) and attaches again with the same parameters.
    // Transactions of the old attachment count as inactive afterwards.
    // Throws TFbError when the new attach fails.
    void Reconnect();
    // Drops the attached database; the connection is detached afterwards.
    void DropDatabase();

    bool IsConnected() const { return Attachment_ != nullptr; }
    // The link was lost and attaching again has not succeeded yet (not set
    // by a deliberate Detach).
    bool LinkLost() const { return LinkLost_; }
    // Asks the server whether the attachment still works.
    bool Ping() noexcept;
    // Grows by one at every successful attach; transactions and prepared
    // statements of an older epoch belong to a dead attachment.
    quint64 Epoch() const { return Epoch_; }
    const TFbConnectParams &Params() const { return Params_; }

    // For the layer's own classes.
    Firebird::IAttachment *Attachment() const { return Attachment_; }
    void Register(TFbTransaction *transaction);
    void Unregister(TFbTransaction *transaction);

private:
    void DropAttachment() noexcept;
    void Adopt(Firebird::IAttachment *attachment) noexcept;
    void KeepLinkLostDetach() noexcept;

    Firebird::IAttachment *Attachment_ = nullptr;
    TFbConnectParams Params_;
    quint64 Epoch_ = 0;
    bool LinkLost_ = false;
    bool Attaching_ = false;
    QList<TFbTransaction *> Transactions_;
};
