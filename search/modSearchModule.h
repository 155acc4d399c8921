#pragma once
// The global search's commands on the server: one transaction for the
// criterion lists and one per search kind, the lists' queries, the base
// query of every kind and the condition fragments the manager adds to it.
//
// The SQL text of a search is put together only from these constants;
// every value the user typed travels as a bound parameter. A text
// criterion is a literal, case-insensitive substring test (CONTAINING
// folds Polish letters too and reads "%" and "_" as plain characters).

#include <QString>

#include <memory>

class TFbConnection;
class TFbTransaction;

class TModuleSearchManager {
public:
    explicit TModuleSearchManager(TFbConnection &connection);
    ~TModuleSearchManager();
    TModuleSearchManager(const TModuleSearchManager &) = delete;
    TModuleSearchManager &operator=(const TModuleSearchManager &) = delete;

    TFbConnection &Connection() const { return FConnection; }
    // The criterion lists share one transaction.
    TFbTransaction &TransLists() const { return *FTransLists; }
    // Each search kind (zorSearchKind) has its own.
    TFbTransaction &TransSearch(int kind) const;

    // Criterion lists.
    static const QString SqlCustomerTypes;
    static const QString SqlPartiesOfType; // :TYP
    static const QString SqlScaleTypes;    // :ID_PRODUCENT
    static const QString SqlScaleKinds;    // :ID_TYP_WAGI
    static const QString SqlEventTypes;
    static const QString SqlEventStatuses;
    static const QString SqlUsers;
    static const QString SqlScales;
    static const QString SqlLegalTypes;
    static const QString SqlRegions;
    static const QString SqlFileTypes;

    // Base queries (BaseSql) and the fixed queries.
    static const QString SqlCustomers;
    static const QString SqlProducers;
    static const QString SqlScaleList;
    static const QString SqlEvents;
    static const QString SqlLegalisations;
    static const QString SqlOrderNumbers;
    static const QString SqlFiles;

    // Joining fragments: the first condition follows " where ", the others " and ".
    static const QString SqlWhere;
    static const QString SqlAnd;

    // Condition fragments, in the order each kind adds them.
    static const QString FragCustomerType;
    static const QString FragCustomerName;
    static const QString FragCustomerCity;
    static const QString FragCustomerNip;

    static const QString FragProducerName;
    static const QString FragProducerCity;
    static const QString FragProducerNip;

    static const QString FragScaleProducer;
    static const QString FragScaleCustomer;
    static const QString FragScaleType;
    static const QString FragScaleKind;
    static const QString FragScaleCapacity;
    static const QString FragScaleDate;
    static const QString FragScaleCity;
    static const QString FragScaleSerial;
    static const QString FragScaleRegionExact;
    static const QString FragScaleRegion;

    static const QString FragEventType;
    static const QString FragEventStatus;
    static const QString FragEventDate;

    static const QString FragLegalType;
    static const QString FragLegalDate;
    static const QString FragLegalRegion;
    static const QString FragLegalProducer;
    static const QString FragLegalScaleType;

private:
    TFbConnection &FConnection;
    std::unique_ptr<TFbTransaction> FTransLists;
    std::unique_ptr<TFbTransaction> FTransSearch[7];
};
