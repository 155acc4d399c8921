/*
 * Manages one client transaction on a TFbConnection. Start builds a transaction parameter block
 * and records the connection's epoch. IsActive compares that epoch with the current one, so a
 * Reconnect silently ends the transaction. Commit, Rollback and Forget each drop the handle and
 * bump Generation_, which cursors check to detect an ended transaction.
 */
#include "fbTransaction.h"
#include "fbConnection.h"
#include "fbError.h"
#include "fbStatus.h"

using namespace Firebird;

TFbTransaction::TFbTransaction(TFbConnection &connection, const QString &name, bool readOnly)
    : Connection_(&connection), Name_(name), ReadOnly_(readOnly)
{
    // The connection keeps a list of its transactions; ForgetConnection lets the connection detach
    // one before it goes away.
    Connection_->Register(this);
}

TFbTransaction::~TFbTransaction()
{
    // Rollback never throws, so the destructor is safe; Connection_ is null once ForgetConnection
    // has run, and then Unregister is skipped.
    Rollback();
    if (Connection_)
        Connection_->Unregister(this);
}

bool TFbTransaction::IsActive() const
{
    return Handle_ && Connection_ && Epoch_ == Connection_->Epoch() && Connection_->IsConnected();
}

void TFbTransaction::Start()
{
    if (IsActive())
        return;
    // A handle whose epoch no longer matches belongs to a replaced attachment, so it is released
    // locally before a new one is started.
    Forget(); // a handle of a replaced attachment
    if (!Connection_ || !Connection_->IsConnected())
        throw TFbError(QStringLiteral("Transaction %1: not connected to a database").arg(Name_));

    TFbStatus status;
    IXpbBuilder *tpb = FbMaster()->getUtilInterface()->getXpbBuilder(&status, IXpbBuilder::TPB, nullptr, 0);
    try {
        tpb->insertTag(&status, ReadOnly_ ? isc_tpb_read : isc_tpb_write);
        tpb->insertTag(&status, isc_tpb_read_committed);
        tpb->insertTag(&status, isc_tpb_rec_version);
        tpb->insertTag(&status, isc_tpb_wait);
        // The lock timeout is at least one second; for example, a setting of 0 or -5 becomes 1.
        tpb->insertInt(&status, isc_tpb_lock_timeout, qMax(1, Connection_->Params().lockTimeoutSeconds));
        Handle_ = Connection_->Attachment()->startTransaction(&status, tpb->getBufferLength(&status),
                                                              tpb->getBuffer(&status));
    } catch (...) {
        // The builder is disposed on both the throwing and the normal path before the error
        // propagates.
        tpb->dispose();
        throw;
    }
    tpb->dispose();
    Epoch_ = Connection_->Epoch();
}

void TFbTransaction::Commit()
{
    if (!IsActive()) {
        Forget();
        return;
    }
    TFbStatus status;
    Handle_->commit(&status);
    // This is reached only when commit succeeded, because TFbStatus throws on an error; after a
    // failure the handle stays and the transaction remains active.
    Handle_ = nullptr; // a successful commit releases the interface
    ++Generation_;
}

void TFbTransaction::Rollback() noexcept
{
    if (!IsActive()) {
        Forget();
        return;
    }
    TFbQuietStatus status;
    Handle_->rollback(&status);
    // A failed rollback leaves the interface held, so it is released here; either way the
    // transaction ends.
    if (status.Failed())
        Handle_->release();
    Handle_ = nullptr;
    ++Generation_;
}

void TFbTransaction::Forget() noexcept
{
    if (!Handle_)
        return;
    // The attachment of this handle is gone; releasing the interface does
    // not reach the server.
    Handle_->release();
    Handle_ = nullptr;
    ++Generation_;
}

void TFbTransaction::ForgetConnection() noexcept
{
    Forget();
    Connection_ = nullptr;
}
