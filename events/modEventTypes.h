#pragma once
// The small records of the events subsystem: event types, statuses and
// contact persons as the edit window's combo boxes list them, the lists of
// assignments that the edit windows keep, and the display texts of the
// records an event is assigned to.

#include "zorConstants.h"
#include "zorMainTypes.h"

#include <QList>
#include <QString>

struct TEventType {
    qint32 Id = 0;
    QString TypeName; // up to 100 characters
};

struct TEventStatus {
    qint32 Id = 0;
    qint32 IconIndex = 0;    // index into the status symbols
    qint32 ReminderDays = 0; // 0..999
    QString StatusName;      // up to 100 characters
    // Events of the status are finished: they leave the active lists and
    // are never reminded of.
    bool EndsEvent = false;
};

struct TEventContact {
    qint32 Id = 0; // 0 for the empty entry
    QString ContactFirstName;
    QString ContactSurname;

    // Surname and first name: "%s %s".
    QString DisplayText() const;
};

// An assignment list of an edit window: one item per assigned record, with
// its caption (Text) and the id of the record it stands for.
using TAssignList = QList<TSimpleRec>;

namespace zorEvents {

constexpr int MaxDescriptionLength = 2500;
constexpr int MaxOrderNumberLength = 255;
constexpr int MaxNameLength = 100;
constexpr int MaxReminderDays = 999;

// The two names of a person as lists show them: surname, a blank, first name.
QString PersonText(const QString &surname, const QString &firstName);
QString UserText(const TUserSimple &user);
// The scale's display name (type and kind), " - " and its city.
QString ScaleText(const TScaleSimple &scale);
QString PartyText(const TCustomerSimple &party);
// The ids of an assignment list, in order.
TIntArray Ids(const TAssignList &list);
// The index of the first item with that id, -1 when none.
int IndexOfId(const TAssignList &list, qint32 id);
} // namespace zorEvents
