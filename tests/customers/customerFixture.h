#pragma once
// Rows for the customer suites, inserted with plain SQL: locations, users,
// parties, scale types and kinds, scales (with a scale installation address
// of their customer), events and visibility links. Each insert commits.

#include "testDatabase.h"

#include <QString>

#include <memory>

class TCustomerManager;
class TFbConnection;
class TFbTransaction;
class TModuleCustomerManager;

class TCustomerFixture {
public:
    explicit TCustomerFixture(TFbConnection &connection);
    ~TCustomerFixture();

    // Runs one statement; returns the RETURNING ID value when it has one.
    qint32 Exec(const QString &sql);

    qint32 City(const QString &name);
    qint32 User(const QString &firstName, const QString &surname, int userType);
    // A party with its head office in the city.
    qint32 Party(int partyType, const QString &name, qint32 cityId, qint32 authorId = 0, qint32 custTypeId = 1);
    qint32 CustType(const QString &name, int iconIndex);
    qint32 ScaleType(qint32 producerId, const QString &name);
    qint32 ScaleKind(qint32 typeId, const QString &name);
    // An installation address of the customer in the city.
    qint32 InstallationAddress(qint32 customerId, qint32 cityId);
    // A scale of kind kindId standing at addressId (0: a new installation
    // address of the customer in cityId).
    qint32 Scale(qint32 customerId, qint32 producerId, qint32 kindId, qint32 cityId, qint32 addressId = 0);
    // An event linked to the party, with an order number.
    qint32 Event(qint32 partyId, const QString &orderNumber, const QString &date = QStringLiteral("2024-05-01"));
    void Link(qint32 userId, qint32 partyId);
    // Removes every party and what hangs on it (dictionaries stay).
    void ClearParties();

private:
    qint32 DictionaryRow(const QString &table, const QString &name);

    TFbConnection &FConnection;
    std::unique_ptr<TFbTransaction> FTrans;
    qint32 FRegion = 0;
    qint32 FStatus = 0;
    qint32 FCapacity = 0;
    qint32 FSensor = 0;
    qint32 FIndicator = 0;
    int FSerial = 0;
    int FLogins = 0;
};

// One suite-wide database per mode with a connection, the data module, a
// customer and a producer manager, the fixture, two cities and a user.
struct TCustomerEnv {
    explicit TCustomerEnv(TFbTestMode mode);
    ~TCustomerEnv();

    // Made on first use; DropAll() in cleanupTestCase.
    static TCustomerEnv &Get(TFbTestMode mode);
    static void DropAll();

    std::unique_ptr<TFbConnection> Connection;
    std::unique_ptr<TModuleCustomerManager> Module;
    std::unique_ptr<TCustomerManager> Customers;
    std::unique_ptr<TCustomerManager> Producers;
    std::unique_ptr<TCustomerFixture> Fix;
    qint32 CityA = 0;
    qint32 CityB = 0;
    qint32 UserId = 0;
};
