#pragma once
// TEvent: the full record of one event with its assignments and files, as
// the event window and the edit window load it.

#include "modEventTypes.h"
#include "zorMainTypes.h"

#include <QDateTime>
#include <QList>
#include <QString>

class TModuleEventManager;
class TEventManager;

class TEvent {
public:
    // Reads through the event manager's data module. A new event starts
    // with the current date and time.
    explicit TEvent(TEventManager &manager);

    qint32 Id = 0;
    qint32 TypeId = 0;
    qint32 StatusId = 0;
    qint32 IconIndex = 0;
    qint32 ReminderDays = 0;
    qint32 ContactId = 0;
    QString ContactFirstName;
    QString ContactSurname;
    QString ContactPhone;
    QString TypeName;
    QString StatusName;
    QString Description;
    QDateTime EventDate;
    QList<TUserSimple> Users;
    QList<TScaleSimple> Scales;
    QList<TCustomerSimple> Customers;
    QList<TCustomerSimple> Producers;
    QList<TZorFile> Files;
    qint32 AuthorId = 0;
    QDateTime EntryDate; // invalid (0) when the server has none
    QString AuthorName;
    QString OrderNumber;
    // The change counter the event was loaded with; a save hands it in
    // and gets the new one back (zorChangeCheck.h).
    qint32 ChangeCount = 0;

    // Reads the event into the fields (true when the event was read), then
    // loads its customers, producers, users and scales whatever the outcome.
    // The files load separately (LoadEventFiles).
    bool LoadEvent(qint32 id);
    // kind 1: customers (with sales chances), 2: producers.
    bool LoadEventCustomers(int kind);
    bool LoadEventScales();
    bool LoadEventUsers();
    bool LoadEventFiles();
    // Contact id, names and phone.
    bool LoadEventContact();
    // Status name, symbol and reminder days of StatusId.
    bool ReloadEventStatus();
    // Type name of TypeId.
    bool ReloadEventTypeName();
    // Server checks.
    bool IsUserAssigned(qint32 userId);
    bool HasFileOnServer(qint32 fileId);

    // List queries, on what was loaded.
    bool HasCustomer(qint32 id) const;
    bool HasProducer(qint32 id) const;
    bool HasUser(qint32 id) const;
    bool HasFile(qint32 fileId) const;
    bool HasFileType(qint32 fileTypeId) const;
    bool HasAssignedScale(qint32 id) const;
    bool HasScaleAtAddress(qint32 addressId) const;
    bool HasScaleInCity(qint32 cityId) const;
    bool HasScaleOfType(qint32 typeId) const;
    bool HasScaleOfKind(qint32 kindId) const;

    // Display texts of the event windows.
    QString UserText(int index) const;
    QString ScaleText(int index) const;
    QString CustomerText(int index) const;
    QString ProducerText(int index) const;
    QString ContactText() const;

private:
    TModuleEventManager &FModule;
};
