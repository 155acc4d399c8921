/*
 * Commits any active transaction, starts a fresh one, and rolls it back on leaving scope unless
 * Commit() returned.
 */
#include "fbTransactionGuard.h"
#include "fbTransaction.h"

TFbTransactionGuard::TFbTransactionGuard(TFbTransaction &transaction) : Transaction_(transaction)
{
    if (Transaction_.IsActive())
        Transaction_.Commit();
    Transaction_.Start();
}

TFbTransactionGuard::~TFbTransactionGuard()
{
    if (!Done_)
        Transaction_.Rollback();
}

void TFbTransactionGuard::Commit()
{
    Transaction_.Commit();
    // Set only after Commit returns; a commit that throws still leads to a rollback in the
    // destructor.
    Done_ = true;
}
