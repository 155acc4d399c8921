#pragma once
// Small records that travel between the subsystems: id lists, chosen
// records handed back by picking windows, summary rows and tree node records.

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVector>

class QLocale;

using TIntArray = QVector<qint32>;

struct TSimpleRec {
    qint32 Id = 0;
    QString Text;
};

struct TEventStatusRec {
    qint32 ReminderDays = 0;
    qint32 IconIndex = 0;
    QString StatusName;
};

struct TChosenCity {
    qint32 CityId = 0;
    qint32 RegionId = 0;
    qint32 CountryId = 0;
    QString CityName;
    void Clear() { *this = TChosenCity(); }
};

struct TChosenUser {
    qint32 Id = 0;
    QString FirstName;
    QString Surname;
    void Clear() { *this = TChosenUser(); }
};

struct TChosenCustomer {
    qint32 Id = 0;
    QString Name;
    void Clear() { *this = TChosenCustomer(); }
};

struct TChosenScale {
    qint32 Id = 0;
    qint32 CustomerId = 0;
    qint32 ProducerId = 0;
    QString ScaleTypeName;
    QString CustomerName;
    QString ProducerName;
    QString CityName;
    void Clear() { *this = TChosenScale(); }
};

struct TAddressRec {
    qint32 CityId = 0;
    qint32 RegionId = 0;
    qint32 CountryId = 0;
    QString CityName;
    QString Street;
    QString PostOffice;
};

// Summary rows, kept in owning lists of other records.

struct TUserSimple {
    qint32 Id = 0;
    QString FirstName;
    QString LastName;
    qint32 UserType = 0;
};

struct TCustomerSimple {
    qint32 Id = 0;
    QString Name;
    qint32 PartyType = 0; // 1 customer, 2 producer
    QString CustTypeName;
    qint32 CustTypeId = 0;
    QString CityName;
    qint32 CityId = 0;
    qint32 IconIndex = 0;
    qint32 MainAddressId = 0;
};

struct TScaleSimple {
    qint32 Id = 0;
    qint32 ProducerId = 0;
    QString ProducerName;
    QString TypeApprovalMark;
    qint32 TypeId = 0;
    QString TypeName;
    QString SerialNumber;
    qint32 AddressId = 0;
    QString Note;
    qint32 CityId = 0;
    QString CityName;
    qint32 CustomerId = 0;
    QString CustomerName;
    qint32 StatusId = 0;
    QString StatusName;
    QDateTime CompletionDate;
    qint32 KindId = 0;
    QString KindName;
    QString Street;
    QString PostOffice;

    // The type and the kind joined by one blank.
    QString DisplayName() const;
};

struct TEventSimple {
    qint32 Id = 0;
    qint32 TypeId = 0;
    qint32 StatusId = 0;
    qint32 IconIndex = 0;
    qint32 ReminderDays = 0;
    qint32 AuthorId = 0;
    QString TypeName;
    QString StatusName;
    QString Description;
    QDateTime EventDate;
    bool HasFiles = false; // the row's file count is above 0
};

// One stored file of a scale or an event.
struct TZorFile {
    qint32 FileId = 0;
    qint32 Size = 0; // bytes
    qint32 FileTypeId = 0;
    QString FileTypeName;
    QString Name;
    QString Note;
    QDateTime DateAdded;
    QDateTime DateModified; // the file's last write time, local time
    QString OriginPath;

    // Size in kB with two decimals and the locale's decimal separator.
    QString SizeText() const;
    QString SizeText(const QLocale &locale) const;
};

// Tree node records. Each keeps an opaque handle of the node that shows it;
// the tree that owns the node owns the record.
using TTreeNodeHandle = void *;

struct TEventTree {
    qint32 Id = 0;
    qint32 TypeId = 0;
    qint32 StatusId = 0;
    qint32 IconIndex = 0;
    qint32 ReminderDays = 0;
    QString TypeName;
    QString StatusName;
    QDateTime EventDate;
    TTreeNodeHandle Node = nullptr;
    qint32 ScaleId = 0; // 0 when the event has no scale
    qint32 AuthorId = 0;
    QString OrderNumber;

    bool IsScaleEvent() const { return ScaleId >= 1; }
    virtual ~TEventTree() = default;
};

struct TScaleTree {
    qint32 ScaleId = 0;
    qint32 TypeId = 0;
    qint32 KindId = 0;
    qint32 ProducerId = 0;
    qint32 CustomerId = 0;
    qint32 CityId = 0;
    qint32 AddressId = 0;
    QString TypeName;
    QString KindName;
    QString ProducerName;
    QString CustomerName;
    QString CityName;
    QString OrderNumber; // empty in nodes added by the producer view
    TTreeNodeHandle Node = nullptr;
};

struct TScaleTypeTree {
    qint32 TypeId = 0;
    QString Name;
    TTreeNodeHandle Node = nullptr;
    bool HasScales = false; // the server counted one scale or more
    bool ChildrenLoaded = false;

    // A type with scales gets one empty child so that it can be expanded.
    bool NeedsPlaceholderChild() const { return HasScales && !ChildrenLoaded; }
    static bool HasScalesFromCount(qint32 serverCount) { return serverCount >= 1; }
};
