/*
 * Declares the holder of the event manager's server commands, one per connection. Copying is
 * deleted because the object owns its transactions uniquely and keeps a reference to the
 * connection. The accessors are const yet return non-const references, so any holder of the module
 * can run statements on its transactions.
 */
#pragma once
// The event manager's commands on the server: its transactions and the
// text of every query it runs.

#include <QString>

#include <memory>

class TFbConnection;
class TFbTransaction;

class TModuleEventManager {
public:
    explicit TModuleEventManager(TFbConnection &connection);
    ~TModuleEventManager();
    TModuleEventManager(const TModuleEventManager &) = delete;
    TModuleEventManager &operator=(const TModuleEventManager &) = delete;

    // Returns the reference stored at construction; it stays valid only as long as the caller's
    // connection does.
    TFbConnection &Connection() const { return FConnection; }

    // The tree query.
    TFbTransaction &TransEventTree() const { return *FTransEventTree; }
    // Dictionaries, saves, deletes, contact list, single-event look-up.
    TFbTransaction &TransEventManager() const { return *FTransEventManager; }
    // Everything a TEvent reads.
    TFbTransaction &TransEvent() const { return *FTransEvent; }
    // The report procedure and its data sets.
    TFbTransaction &TransEventReport() const { return *FTransEventReport; }
    // The grids of the status and type list windows.
    TFbTransaction &TransStatusList() const { return *FTransStatusList; }
    TFbTransaction &TransTypeList() const { return *FTransTypeList; }

    // Defined in modEventModule.cpp; using them from another file's static initializer is not
    // ordered by the language.
    static const QString SqlEventTree;
    static const QString SqlEventTreeOne;
    static const QString SqlSaveEvent;
    static const QString SqlAddEventUser;
    static const QString SqlAddEventScale;
    static const QString SqlAddEventParty;
    static const QString SqlDeleteEvent;
    static const QString SqlEventExists;
    static const QString SqlSaveType;
    static const QString SqlDeleteType;
    static const QString SqlSaveStatus;
    static const QString SqlDeleteStatus;
    static const QString SqlTypes;
    static const QString SqlStatuses;
    static const QString SqlContacts;
    static const QString SqlEventById;
    static const QString SqlEventParties;
    static const QString SqlEventScales;
    static const QString SqlEventUsers;
    static const QString SqlEventFiles;
    static const QString SqlEventContact;
    static const QString SqlStatusById;
    static const QString SqlTypeById;
    static const QString SqlUserAssigned;
    static const QString SqlFileAttached;
    static const QString SqlReportUsers;
    static const QString SqlReportScales;
    static const QString SqlReportCustomers;
    static const QString SqlReportProducers;

private:
    // A reference, so the module cannot be reseated to another connection.
    TFbConnection &FConnection;
    std::unique_ptr<TFbTransaction> FTransEventTree;
    std::unique_ptr<TFbTransaction> FTransEventManager;
    std::unique_ptr<TFbTransaction> FTransEvent;
    std::unique_ptr<TFbTransaction> FTransEventReport;
    std::unique_ptr<TFbTransaction> FTransStatusList;
    std::unique_ptr<TFbTransaction> FTransTypeList;
};
