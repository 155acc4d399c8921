#pragma once
// Small look-ups by id that several windows share. Each returns an empty
// value (or false, or no node) when the record is missing or the call fails.

#include "zorMainTypes.h"

#include <QString>

#include <memory>
#include <optional>

class TFbConnection;
class TFbTransaction;

struct TCustomerTypeRec {
    QString Name;
    qint32 IconIndex = 0;
};

// The row of WAGA_POBIERZ_BY_ID_01 as a tree entry; null when no scale has
// that id. Runs inside the caller's FbRun (a failed call throws).
std::unique_ptr<TScaleTree> ReadScaleNode(TFbTransaction &tr, qint32 id);

class TFbQuery;

// The same read for many scales in one transaction, with the statement
// prepared once for all of them.
class TScaleNodeReader {
public:
    explicit TScaleNodeReader(TFbTransaction &tr);
    ~TScaleNodeReader();
    std::unique_ptr<TScaleTree> Read(qint32 id);

private:
    std::unique_ptr<TFbQuery> FQuery;
};

class TModuleCommonFunctions {
public:
    explicit TModuleCommonFunctions(TFbConnection &connection);
    ~TModuleCommonFunctions();

    QString GetCityName(qint32 id);
    QString GetCustomerName(qint32 id);
    TAddressRec GetAddress(qint32 id);
    QString GetEventTypeName(qint32 id);
    // Surname and first name joined by a blank.
    QString GetUserName(qint32 id);
    std::unique_ptr<TScaleTree> GetScaleNode(qint32 id);
    QString GetScaleTypeName(qint32 id);
    QString GetScaleKindName(qint32 id);
    TCustomerTypeRec GetCustomerType(qint32 id);
    TEventStatusRec GetEventStatus(qint32 id);
    bool UserSeesCustomer(qint32 customerId, qint32 userId);

    TFbTransaction &TransCommonManager() { return *FTrans; }

private:
    QString NameById(const char *procedure, qint32 id);

    std::unique_ptr<TFbTransaction> FTrans;
};
