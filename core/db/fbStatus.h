#pragma once

// Internal to the data access layer: the status object passed to every call
// of the Firebird client. A call that reports an error throws TFbError.

#include <firebird/Interface.h>

Firebird::IMaster *FbMaster();

class TFbStatus : public Firebird::BaseStatusWrapper<TFbStatus> {
public:
    TFbStatus();
    ~TFbStatus();
    TFbStatus(const TFbStatus &) = delete;
    TFbStatus &operator=(const TFbStatus &) = delete;

    static void checkException(TFbStatus *status)
    {
        if (status->dirty && (status->getState() & Firebird::IStatus::STATE_ERRORS))
            status->Throw();
    }

    [[noreturn]] void Throw();
};

// The status type for calls whose errors are ignored (rollback on a path
// that is already failing, release of a dead attachment).
class TFbQuietStatus : public Firebird::BaseStatusWrapper<TFbQuietStatus> {
public:
    TFbQuietStatus();
    ~TFbQuietStatus();
    TFbQuietStatus(const TFbQuietStatus &) = delete;
    TFbQuietStatus &operator=(const TFbQuietStatus &) = delete;

    static void checkException(TFbQuietStatus *) {}
    bool Failed() const { return getState() & Firebird::IStatus::STATE_ERRORS; }
};
