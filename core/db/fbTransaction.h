#pragma once

#include <QString>

namespace Firebird {
class ITransaction;
}

class TFbConnection;

// A transaction on a connection: read committed, record version, waiting
// for locks at most the connection's lock timeout. Read-only transactions
// suit lists read for display. Any number of transactions may run on one
// connection; each is started implicitly by the first statement and ends
// only by an explicit Commit() or Rollback() (or its destructor, which
// rolls back).
class TFbTransaction {
public:
    explicit TFbTransaction(TFbConnection &connection, const QString &name = QString(), bool readOnly = false);
    ~TFbTransaction();
    TFbTransaction(const TFbTransaction &) = delete;
    TFbTransaction &operator=(const TFbTransaction &) = delete;

    // Starts the transaction; does nothing when it is already active.
    // Throws TFbError.
    void Start();
    // False also when the transaction was started on an attachment that
    // has since been replaced (Reconnect): the next Start() begins a new
    // one on the current attachment.
    bool IsActive() const;
    // Commits an active transaction (no-op otherwise). Throws TFbError; the
    // transaction stays active after a failed commit.
    void Commit();
    // Rolls back an active transaction. Never throws; the transaction is
    // inactive afterwards even when the server reported an error.
    void Rollback() noexcept;

    bool IsReadOnly() const { return ReadOnly_; }
    // Takes effect at the next Start().
    void SetReadOnly(bool readOnly) { ReadOnly_ = readOnly; }
    const QString &Name() const { return Name_; }
    TFbConnection &Connection() const { return *Connection_; }

    // For the layer's own classes: the handle of the active transaction
    // (null when inactive) and a counter that grows whenever a transaction
    // ends, so that cursors opened in an ended transaction are recognised.
    Firebird::ITransaction *Handle() const { return IsActive() ? Handle_ : nullptr; }
    quint64 Generation() const { return Generation_; }
    // Lets go of the handle without asking the server (its attachment is gone).
    void Forget() noexcept;
    void ForgetConnection() noexcept;

private:
    TFbConnection *Connection_;
    QString Name_;
    bool ReadOnly_;
    Firebird::ITransaction *Handle_ = nullptr;
    quint64 Epoch_ = 0;
    quint64 Generation_ = 0;
};
