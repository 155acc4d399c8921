/*
 * Wraps a status object taken from the client's master interface and disposes of it on
 * destruction; TFbStatus turns a reported error into a thrown TFbError, while TFbQuietStatus never
 * throws.
 */
#include "fbStatus.h"
#include "fbError.h"

Firebird::IMaster *FbMaster()
{
    static Firebird::IMaster *master = Firebird::fb_get_master_interface();
    return master;
}

TFbStatus::TFbStatus() : BaseStatusWrapper(FbMaster()->getStatus()) {}

TFbStatus::~TFbStatus()
{
    status->dispose();
}

void TFbStatus::Throw()
{
    // The error is read out of the status before it is cleared.
    TFbError error = TFbError::FromStatus(this);
    clearException();
    throw error;
}

TFbQuietStatus::TFbQuietStatus() : BaseStatusWrapper(FbMaster()->getStatus()) {}

TFbQuietStatus::~TFbQuietStatus()
{
    status->dispose();
}
