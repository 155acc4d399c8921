#pragma once
// One scale being shown or edited: its fields, the records that hang on it
// (verifications, files, events, attributes, service visits, the
// installation, the production order, the contact person) and every read
// and write of them. A scale window owns one; it is created for a scale id
// and filled by the loads the window needs. Loads replace what the object
// held; a failed load keeps what it read so far.

#include "modCustomer.h"
#include "modScaleTypes.h"
#include "zorMainTypes.h"
#include "zorOutcome.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

class TModuleScaleManager;

class TScale {
public:
    TScale(TModuleScaleManager &module, qint32 id = 0);

    // --- Fields (WAGI_POBIERZ_BY_ID)
    qint32 Id = 0;
    qint32 ProducerId = 0;
    QString Symbol; // type-approval mark
    qint32 TypeId = 0;
    QString SerialNumber;
    qint32 AddressId = 0;
    qint32 WeightId = 0; // capacity set
    qint32 SensorTypeId = 0;
    qint32 MeasTypeId = 0;
    qint32 SensorCount = 0;
    qint32 CableLength = 0;
    QString Note;
    QString ProducerName;
    qint32 CityId = 0;
    qint32 RegionId = 0;
    qint32 CountryId = 0;
    QString CityName;
    QString Street;
    QString PostOffice;
    qint32 CustomerId = 0;
    qint32 StatusId = 0;
    QDateTime CompletionDate; // a new scale starts with the program clock's now
    QString CustomerName;
    QString StatusName;
    QString TypeName;
    QString KindName;
    double Capacity = 0;
    double Capacity2 = 0;
    double Capacity3 = 0;
    QString MeasTypeName;
    QString SensorTypeName;
    qint32 ContactId = 0; // 0 or less: none
    qint32 KindId = 0;
    // The change counter the scale was loaded with; a save hands it in
    // (TScaleRecord::ChangeCount, zorChangeCheck.h).
    qint32 ChangeCount = 0;

    // --- What hangs on the scale
    QList<TScaleLegalisation> Legalisations;
    QList<TZorFile> Files;
    QList<TEventSimple> Events;
    QList<TScaleAttribute> Attributes;
    QList<TScaleService> Services;
    std::optional<TContactCust> Contact;
    std::optional<TScaleAssembly> Assembly;
    std::optional<TScaleProduction> Production;

    // Ids of the last successful saves (0 after a failed one).
    qint32 LastLegalId = 0;
    qint32 LastEventId = 0; // the event of the last verification, installation or service saved
    qint32 LastServiceId = 0;
    qint32 LastProductionId = 0;

    // --- Reading (TransScale; the people of records on their own transactions)
    bool LoadScale();
    bool LoadLegalisations();
    bool LoadFiles();
    bool LoadEvents();
    bool LoadAttributes();
    bool LoadServices();
    bool LoadAssembly();
    bool LoadProduction();
    bool LoadContact();
    // The people of each verification / service / the installation.
    bool LoadUsers(TScaleLegalisation &legal);
    bool LoadUsers(TScaleService &service);
    bool LoadUsers(TScaleAssembly &assembly);
    // Reloads the people of the verifications and services that list the user.
    void ReloadUsersOf(qint32 userId);

    // Single names again after their dictionary changed; false when the
    // read failed (the name stays).
    bool RefreshCityName();
    bool RefreshCustomerName();
    bool RefreshProducerName();
    bool RefreshKindName();
    bool RefreshMeasTypeName();
    bool RefreshSensorTypeName();
    bool RefreshStatusName();
    bool RefreshTypeName();
    bool RefreshCapacities();

    // --- Membership tests (does a notification concern this scale?)
    // The verification's id, 0 when none has that event.
    qint32 LegalIdOfEvent(qint32 eventId) const;
    bool HasLegalEvent(qint32 eventId) const { return LegalIdOfEvent(eventId) > 0; }
    bool HasLegalType(qint32 legalTypeId) const;
    bool HasLegalStatus(qint32 statusId) const;
    qint32 ServiceIdOfEvent(qint32 eventId) const;
    bool HasServiceEvent(qint32 eventId) const { return ServiceIdOfEvent(eventId) > 0; }
    bool HasServiceStatus(qint32 statusId) const;
    bool HasServiceType(qint32 serviceTypeId) const;
    bool HasEvent(qint32 eventId) const;
    bool HasEventStatus(qint32 statusId) const;
    bool HasEventType(qint32 typeId) const;
    bool HasFile(qint32 fileId) const;
    bool HasFileType(qint32 fileTypeId) const;
    bool HasAttribute(qint32 attributeId) const;
    // Asked of the server: the event (file) belongs to this scale.
    bool HasEventOnServer(qint32 eventId) const;
    bool HasFileOnServer(qint32 fileId) const;

    // --- Writing (TransScale, one transaction each: the record, its event
    // and its people together). Ok with the record's id (and the event's
    // change counter now); the Last...Id fields follow. loaded is the
    // record's event as the window read it: ChangedMeanwhile when another
    // save changed the event since, NotFound when it was deleted.
    TOutcome SaveLegalisation(qint32 id, qint32 legalTypeId, const QList<qint32> &userIds, const QString &orderNumber,
                              const QString &note, const QDateTime &dateStop, const QDateTime &dateStart,
                              qint32 authorId, qint32 statusId, const TLoadedEvent &loaded = {});
    TOutcome SaveAssembly(qint32 id, qint32 statusId, const QString &orderNumber, const QString &note,
                          const QList<qint32> &userIds, const QDateTime &groundDate, const QDateTime &assemblyDate,
                          qint32 authorId, const TLoadedEvent &loaded = {});
    TOutcome SaveService(qint32 id, qint32 statusId, const QString &orderNumber, const QString &note,
                         const QList<qint32> &userIds, const QDateTime &serviceDate, qint32 authorId,
                         qint32 serviceTypeId, const TLoadedEvent &loaded = {});
    TOutcome SaveProduction(qint32 id, qint32 colourId, const QString &orderNumber, const QString &note,
                            const QDateTime &dateEnd, const QDateTime &dateStart, qint32 authorId);
    // Deletes the verification and its event.
    TOutcome DeleteLegalisation(qint32 legalId);
    // Deletes the loaded production order; NotFound when the scale has none.
    TOutcome DeleteProduction();

    // --- Texts
    QString CapacityText() const;
    // "Waga - "type kind" - customer - city" in the active language.
    QString CaptionText() const;

    TModuleScaleManager &Module() const { return *FModule; }

private:
    // Reads one name by id; the name changes only when the read worked.
    bool RefreshName(const QString &sql, qint32 id, QString &name);

    TModuleScaleManager *FModule;
};
