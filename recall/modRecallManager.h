#pragma once
// TRecallManager: the verification due list. It reads the scales whose
// latest legal verification runs out within a date range or has run out
// (one procedure, one row reader), and plans legal verification events
// for chosen scales through the event manager. Days left count from the
// clock seam's today. Every server call runs in FbRun; nothing here shows
// a message.

#include "zorOutcome.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <memory>

class TEventManager;
class TFbConnection;
class TFbTransaction;

// The criteria of one list. Ids 0 mean any.
struct TRecallFilter {
    QDate From;
    QDate To;
    qint32 RegionId = 0;
    qint32 ProducerId = 0;
    qint32 ScaleTypeId = 0;
    // Above 0: only the customers configured for that user. The server
    // applies a limited-access user's own customers whatever is asked.
    qint32 UserId = 0;
    // Leave out scales that already have a planned verification event.
    bool UnplannedOnly = false;
    // Add the scales that were never verified.
    bool NeverVerified = false;
};

// One scale of the list.
struct TRecallRow {
    qint32 ScaleId = 0;
    qint32 CustomerId = 0;
    QString Customer;
    qint32 AddressId = 0;
    QString Address;
    qint32 RegionId = 0;
    QString Region;
    QString Contact;
    QString Phone;
    QString SerialNumber;
    QString ScaleType;
    QString ScaleKind;
    QString Producer;
    qint32 LegalId = 0; // 0: never verified
    QString LegalType;
    QDate Expiry;              // invalid when never verified
    int DaysLeft = 0;          // below 0 overdue; 0 when never verified
    qint32 PlannedEventId = 0; // the open legal verification event, 0 none

    bool IsNeverVerified() const { return LegalId == 0; }
    bool IsPlanned() const { return PlannedEventId > 0; }
};

enum class TRecallUrgency { Overdue, Soon, Later, Never };

namespace zorRecall {
// Today to the last day of next month, by the clock seam.
TRecallFilter DefaultFilter();
// A range that ends before it starts (or an invalid day) is refused.
bool IsValidRange(const QDate &from, const QDate &to);
// Overdue below 0 days, Soon up to SoonDays, Later beyond; Never when
// never verified.
TRecallUrgency UrgencyOf(const TRecallRow &row);
// Overdue first, then by days left, serial number; never verified last.
void SortByDaysLeft(QList<TRecallRow> &rows);
} // namespace zorRecall

// What planning did: events created, scales skipped because they already
// had one, and the outcome of the first failed save (Ok when none failed).
struct TRecallPlanResult {
    int Created = 0;
    int Skipped = 0;
    QList<qint32> EventIds;
    TOutcome Failure = TOutcome::Success();
};

class TRecallManager {
public:
    // The event manager saves the planned events; it must outlive this.
    TRecallManager(TFbConnection &connection, TEventManager *events);
    ~TRecallManager();

    // The list for the filter, sorted by zorRecall::SortByDaysLeft. False
    // (rows left empty) for an invalid range or a failed read.
    bool ReadRecall(const TRecallFilter &filter, QList<TRecallRow> &rows);

    // One to-do legal verification event per scale on that date, assigned
    // to assigneeId, linked to the scale and its customer, entered by
    // authorId. A scale with a planned event (asked of the server now, so
    // two plans never make two events) is skipped and counted. Stops at
    // the first failed save.
    TRecallPlanResult PlanVerifications(const QList<TRecallRow> &rows, const QDateTime &date, qint32 assigneeId,
                                        qint32 authorId);

    // The head office of a customer for a letter; false when the read failed.
    struct THeadOffice {
        QString Name;
        QString Street;
        QString PostOffice;
        QString Town;
        QString TaxId;
        bool HasAddress = false;
    };
    bool ReadHeadOffice(qint32 customerId, THeadOffice &office);

    // The choices of the window's filters and of the planned event's user.
    struct TChoice {
        qint32 Id = 0;
        QString Name;
    };
    struct TCriteria {
        QList<TChoice> Regions;
        QList<TChoice> Producers;
        QList<TChoice> ScaleTypes;
        QList<TChoice> Users;
    };
    bool ReadCriteria(TCriteria &criteria);

    // The planned verification event of a scale (0 none, -1 failed read).
    qint32 PlannedEventOf(qint32 scaleId);

    static const QString SqlRecall;

private:
    std::unique_ptr<TFbTransaction> FRead;
    TEventManager *FEvents;
};
