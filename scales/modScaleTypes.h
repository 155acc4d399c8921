#pragma once
// The records of a scale besides the scale itself: its verifications,
// service visits, installation and production order, and the small
// dictionary entries that describe a scale. Plain values; the lists that
// hold them own them.

#include "zorUser.h"

#include <QDateTime>
#include <QList>
#include <QString>

// An entry of a named dictionary (statuses, types, kinds, sensor and
// indicator types, attributes, service types, colours, legal periods).
struct TScaleDictEntry {
    qint32 Id = 0;
    QString Name;
};

struct TScaleStatus : TScaleDictEntry {};
struct TScaleType : TScaleDictEntry {};
struct TScaleKind : TScaleDictEntry {};
struct TScaleSensorType : TScaleDictEntry {};
struct TScaleMeasType : TScaleDictEntry {};
struct TScaleAttribute : TScaleDictEntry {};
struct TServiceType : TScaleDictEntry {};
struct TColorScale : TScaleDictEntry {};
struct TScaleLegalPeriod : TScaleDictEntry {};

// A legal verification type: how long a verification stays valid.
struct TScaleLegalType : TScaleDictEntry {
    qint32 PeriodId = 0; // the validity range (zorLegalRange)
    qint32 Months = 0;
};

// A capacity set: up to three capacities in kg, 0 for none.
struct TScaleWeight {
    qint32 Id = 0;
    double Value = 0;
    double Value2 = 0;
    double Value3 = 0;
    // The dictionary's text of the set (zorScaleTexts::DictCapacity).
    QString Text() const;
};

// The event of an event-backed record as its window loaded it. The record
// is saved with its event, so the event's change counter stands for both:
// a save of an existing record is refused when the event changed since
// (zorChangeCheck.h). EventId 0: a new record, nothing to check.
struct TLoadedEvent {
    qint32 EventId = 0;
    qint32 ChangeCount = 0;
};

// What the event-backed records (verification, service, installation) share.
struct TScaleEventRecord {
    qint32 Id = 0;
    qint32 EventId = 0;
    qint32 ChangeCount = 0; // of the event, as loaded
    qint32 StatusId = 0;    // an event status
    QString StatusName;
    qint32 AuthorId = 0;
    QString AuthorName;
    QDateTime AuthorDate;
    QString OrderNumber; // NR_SUBIEKT
    QString Note;
    // The people of the record's event.
    QList<TUser> Users;

    bool HasUser(qint32 userId) const;
    QList<qint32> UserIds() const;
    TLoadedEvent Loaded() const { return {EventId, ChangeCount}; }
};

struct TScaleLegalisation : TScaleEventRecord {
    QDateTime DateStart;
    QDateTime DateStop;
    qint32 LegalTypeId = 0;
    QString LegalTypeName;
};

struct TScaleService : TScaleEventRecord {
    QDateTime ServiceDate;
    qint32 ServiceTypeId = 0;
    QString ServiceTypeName;
    qint32 IconIndex = 0;
};

struct TScaleAssembly : TScaleEventRecord {
    QDateTime AssemblyDate;
    QDateTime GroundDate; // ground preparation; invalid when not set
    qint32 IconIndex = 0;
};

struct TScaleProduction {
    qint32 Id = 0;
    qint32 ScaleId = 0;
    qint32 ColourId = 0;
    QString ColourName;
    QDateTime DateStart;
    QDateTime DateEnd;
    QString OrderNumber; // SUBIEKT_NUMER
    QString Note;
    qint32 AuthorId = 0;
    QString AuthorName;
    QDateTime AuthorDate;
};
