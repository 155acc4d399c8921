#pragma once
// Demo data: users, dictionaries, producers with their scale types,
// customers with addresses and contact persons, scales with their legal
// verification, service, installation and production records, and plain
// events, all looking like the records of a Polish scale service firm.
//
// The amount follows the number of customers (10 to 100 000); the same
// seed gives the same data. Dates are arranged around one day (today
// unless given): events from 120 days before it to 60 days after it,
// legal verification expiries on both sides of it, some within 30 days.
// For benchmarks one more customer (DemoBenchCustomerName) can get a given
// number of scales, each with three or four legal verifications.

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QtGlobal>

#include <functional>

class TFbConnection;

struct TDemoOptions {
    int Customers = 50;
    quint32 Seed = 1;
    // The day the data is arranged around; an invalid date means today.
    QDate Today;
    // Scales of the benchmark customer; 0: no such customer.
    int BenchScales = 0;
};

// The name of the customer that TDemoOptions::BenchScales makes.
QString DemoBenchCustomerName();

// Rows inserted, by kind. Events counts the plain events, RecordEvents
// the events behind legal verification, service and installation records.
struct TDemoSummary {
    int Cities = 0;         // cities inserted on the way (0 when present)
    int DictionaryRows = 0; // rows added to the dictionaries
    int Users = 0;
    int VisibilityLinks = 0; // UZYTKOWNICY_KLIENCI
    int Producers = 0;
    int ScaleTypes = 0;
    int ScaleKinds = 0;
    int Customers = 0;
    int Addresses = 0;
    int Contacts = 0;
    int Scales = 0;
    int ScaleAttributes = 0;
    int LegalRecords = 0;
    int ServiceRecords = 0;
    int Installations = 0;
    int ProductionOrders = 0;
    int Events = 0;
    int RecordEvents = 0;
    int EventUsers = 0;
    int EventScales = 0;
    int EventCustomers = 0;
    int StoredFiles = 0; // small documents of scales and events

    // Every row inserted (the cities included).
    qint64 Rows() const;
    // Name and count of each kind above, in the order declared, for
    // printing ("customers", 50).
    QList<QPair<QString, qint64>> Counts() const;
};

// Fills the database. Adds the locations first when KRAJE is empty
// (FillLocations). The database must not hold customers or producers yet
// (TFbError otherwise); users already present (an "Admin" account, say)
// are kept and their names and logins are not reused.
//
// Works in batches: each prepared insert is reused for every row and the
// work is committed every few thousand rows, so that a failure (TFbError,
// after a rollback of the open batch) leaves the batches committed before
// it in the database. progress receives a short line now and then.
TDemoSummary FillDemoData(TFbConnection &connection, const TDemoOptions &options,
                          const std::function<void(const QString &)> &progress = {});
