#pragma once

class TFbTransaction;

// Scope of an explicitly started transaction (a file stored in several
// steps, for example): the constructor commits whatever was active and
// starts a fresh transaction; leaving the scope without Commit() rolls it
// back.
class TFbTransactionGuard {
public:
    explicit TFbTransactionGuard(TFbTransaction &transaction);
    ~TFbTransactionGuard();
    TFbTransactionGuard(const TFbTransactionGuard &) = delete;
    TFbTransactionGuard &operator=(const TFbTransactionGuard &) = delete;

    void Commit();

private:
    TFbTransaction &Transaction_;
    bool Done_ = false;
};
