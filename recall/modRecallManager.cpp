/*
 * Reads the due list, the filter choices, a scale's planned event and a customer's head office
 * through server procedures on one read transaction. Each read runs inside FbRun or FbRunVoid,
 * whose success becomes the method's result. Planning writes its events through the event manager.
 * The zorRecall rules (default range, range check, urgency, sort order) are shared with the tree
 * model.
 */
#include "modRecallManager.h"

#include "fbConnection.h"
#include "fbQuery.h"
#include "fbRun.h"
#include "fbTransaction.h"
#include "modEventManager.h"
#include "zorClock.h"
#include "zorConstants.h"

#include <algorithm>

// The column order must match the field numbers 0 to 17 read in ReadRecall; changing one means
// changing the other.
const QString TRecallManager::SqlRecall = QStringLiteral(
    "SELECT ID_WAGA, ID_KLIENT, KLIENT, ID_ADRES, ADRES, ID_REGION_WAGI, REGION, KONTAKT, TELEFON, NR_SERYJNY, "
    "TYP_WAGI, RODZAJ, PRODUCENT, ID_LEGALIZACJA, TYP_LEGAL, DATA_DO_LEG, DNI, ID_ZDARZENIE "
    "FROM TERMINY_LEGALIZACJI_POBIERZ(:DATA_OD, :DATA_DO, :DZIS, :ID_REGION, :ID_PRODUCENT, :ID_TYP_WAGI, "
    ":ID_UZYTKOWNIK, :BEZ_ZDARZEN, :NIGDY)");

namespace {
// Its first row's id is taken as the planned event; no row means none.
const QString SqlPlanned = QStringLiteral("SELECT ID_ZDARZENIE FROM TERMINY_ZDARZENIE_WAGI(:ID_WAGA)");
// RODZAJ says which list a row belongs to; ID and NAZWA become one choice.
const QString SqlCriteria = QStringLiteral("SELECT RODZAJ, ID, NAZWA FROM TERMINY_KRYTERIA");
// RODZAJ of TERMINY_KRYTERIA.
enum : qint32 { CriteriaRegion = 1, CriteriaProducer = 2, CriteriaScaleType = 3, CriteriaUser = 4 };
const QString SqlHeadOffice =
    QStringLiteral("SELECT NAZWA, ULICA, POCZTA, MIASTO, NIP, MA_ADRES FROM TERMINY_SIEDZIBA_KLIENTA(:ID_KLIENT)");
} // namespace

// ---------------------------------------------------------------------
// Rules

namespace zorRecall {

TRecallFilter DefaultFilter()
{
    const QDate today = zorClock::Today();
    const QDate nextMonth = today.addMonths(1);
    TRecallFilter f;
    f.From = today;
    // addMonths clamps the day, so from the 31st of January, nextMonth falls in February and To
    // becomes February's last day.
    f.To = QDate(nextMonth.year(), nextMonth.month(), nextMonth.daysInMonth());
    return f;
}

bool IsValidRange(const QDate &from, const QDate &to)
{
    // Equal days pass, giving a one-day range; an invalid day on either side fails.
    return from.isValid() && to.isValid() && from <= to;
}

TRecallUrgency UrgencyOf(const TRecallRow &row)
{
    // Tested first because a never verified row has DaysLeft 0, which would otherwise count as
    // Soon.
    if (row.IsNeverVerified())
        return TRecallUrgency::Never;
    if (row.DaysLeft < 0)
        return TRecallUrgency::Overdue;
    // Both 0 (due today) and exactly SoonDays count as Soon.
    return row.DaysLeft <= SoonDays ? TRecallUrgency::Soon : TRecallUrgency::Later;
}

void SortByDaysLeft(QList<TRecallRow> &rows)
{
    // A never verified row sorts after any dated one. Negative days left come first, so overdue
    // rows lead. Serial number and then ScaleId break ties, and stable_sort keeps equal rows in
    // read order.
    std::stable_sort(rows.begin(), rows.end(), [](const TRecallRow &a, const TRecallRow &b) {
        if (a.IsNeverVerified() != b.IsNeverVerified())
            return b.IsNeverVerified();
        if (a.DaysLeft != b.DaysLeft)
            return a.DaysLeft < b.DaysLeft;
        if (a.SerialNumber != b.SerialNumber)
            return a.SerialNumber < b.SerialNumber;
        return a.ScaleId < b.ScaleId;
    });
}

} // namespace zorRecall

// ---------------------------------------------------------------------
// The manager

TRecallManager::TRecallManager(TFbConnection &connection, TEventManager *events)
    : FRead(std::make_unique<TFbTransaction>(connection, QStringLiteral("TransRecall"), true)), FEvents(events)
{}

TRecallManager::~TRecallManager() = default;

bool TRecallManager::ReadRecall(const TRecallFilter &filter, QList<TRecallRow> &rows)
{
    // Cleared first, so every false return leaves rows empty.
    rows.clear();
    if (!zorRecall::IsValidRange(filter.From, filter.To))
        return false;
    const bool ok = FbRunVoid(*FRead, [&] {
        TFbQuery q(*FRead, SqlRecall);
        q.ParamByName("DATA_OD").SetDate(filter.From);
        q.ParamByName("DATA_DO").SetDate(filter.To);
        // Today is passed from the clock seam, so the server counts days left from the same day as
        // the client.
        q.ParamByName("DZIS").SetDate(zorClock::Today());
        q.ParamByName("ID_REGION").SetInt(filter.RegionId);
        q.ParamByName("ID_PRODUCENT").SetInt(filter.ProducerId);
        q.ParamByName("ID_TYP_WAGI").SetInt(filter.ScaleTypeId);
        q.ParamByName("ID_UZYTKOWNIK").SetInt(filter.UserId);
        q.ParamByName("BEZ_ZDARZEN").SetInt(filter.UnplannedOnly ? 1 : 0);
        q.ParamByName("NIGDY").SetInt(filter.NeverVerified ? 1 : 0);
        q.Open();
        while (q.Next()) {
            TRecallRow r;
            r.ScaleId = q.Field(0).AsInt();
            r.CustomerId = q.Field(1).AsInt();
            r.Customer = q.Field(2).AsString();
            r.AddressId = q.Field(3).AsInt();
            r.Address = q.Field(4).AsString();
            r.RegionId = q.Field(5).AsInt();
            r.Region = q.Field(6).AsString();
            r.Contact = q.Field(7).AsString();
            r.Phone = q.Field(8).AsString();
            r.SerialNumber = q.Field(9).AsString();
            r.ScaleType = q.Field(10).AsString();
            r.ScaleKind = q.Field(11).AsString();
            r.Producer = q.Field(12).AsString();
            r.LegalId = q.Field(13).AsInt();
            r.LegalType = q.Field(14).AsString();
            // A null expiry leaves Expiry invalid, matching never verified rows.
            if (!q.Field(15).IsNull())
                r.Expiry = q.Field(15).AsDate();
            // A null day count becomes 0, as the row contract requires for never verified scales.
            r.DaysLeft = q.Field(16).IsNull() ? 0 : q.Field(16).AsInt();
            r.PlannedEventId = q.Field(17).AsInt();
            rows.append(std::move(r));
        }
    });
    if (!ok) {
        // A read that fails part way may have appended rows, so they are dropped.
        rows.clear();
        return false;
    }
    // Sorted on the client, whatever order the procedure returns.
    zorRecall::SortByDaysLeft(rows);
    return true;
}

qint32 TRecallManager::PlannedEventOf(qint32 scaleId)
{
    // -1 is the value FbRun returns when the read fails; 0 means no planned event.
    return FbRun(*FRead, qint32(-1), [&] {
        TFbQuery q(*FRead, SqlPlanned);
        q.ParamByName("ID_WAGA").SetInt(scaleId);
        q.Open();
        return q.Next() ? q.Field(0).AsInt() : 0;
    });
}

TRecallPlanResult TRecallManager::PlanVerifications(const QList<TRecallRow> &rows, const QDateTime &date,
                                                    qint32 assigneeId, qint32 authorId)
{
    TRecallPlanResult result;
    // Without an event manager nothing is created and Failure stays Success.
    if (!FEvents)
        return result;
    QList<qint32> done;
    for (const TRecallRow &row : rows) {
        // Ids of 0 or less are skipped, and a scale listed twice is planned once.
        if (row.ScaleId <= 0 || done.contains(row.ScaleId))
            continue;
        done.append(row.ScaleId);
        // Asked per scale at planning time, so an event made since the list was read counts as
        // skipped.
        const qint32 planned = PlannedEventOf(row.ScaleId);
        // A failed check stops planning; events already created stay and remain counted.
        if (planned < 0) {
            result.Failure = TOutcome::ServerFailure();
            break;
        }
        if (planned > 0) {
            ++result.Skipped;
            continue;
        }
        TEventRecord e;
        e.TypeId = zorEventType::LegalVerification;
        e.StatusId = zorEventStatus::ToDo;
        e.AuthorId = authorId;
        e.EventDate = date;
        e.Description = row.SerialNumber;
        e.ScaleIds = {row.ScaleId};
        e.CustomerIds = {row.CustomerId};
        // An assignee of 0 or less leaves the event with no user.
        if (assigneeId > 0)
            e.UserIds = {assigneeId};
        const TOutcome saved = FEvents->SaveEvent(e);
        if (!saved) {
            result.Failure = saved;
            break;
        }
        ++result.Created;
        // The outcome's Id is taken as the new event's id.
        result.EventIds.append(saved.Id);
    }
    return result;
}

bool TRecallManager::ReadHeadOffice(qint32 customerId, THeadOffice &office)
{
    // Reset first; when the customer gives no row the call still succeeds with an empty office.
    office = THeadOffice();
    return FbRunVoid(*FRead, [&] {
        TFbQuery q(*FRead, SqlHeadOffice);
        q.ParamByName("ID_KLIENT").SetInt(customerId);
        q.Open();
        if (!q.Next())
            return;
        office.Name = q.Field(0).AsString();
        office.Street = q.Field(1).AsString();
        office.PostOffice = q.Field(2).AsString();
        office.Town = q.Field(3).AsString();
        office.TaxId = q.Field(4).AsString();
        // Only a MA_ADRES of exactly 1 marks an address.
        office.HasAddress = q.Field(5).AsInt() == 1;
    });
}

bool TRecallManager::ReadCriteria(TCriteria &criteria)
{
    criteria = TCriteria();
    const bool ok = FbRunVoid(*FRead, [&] {
        TFbQuery q(*FRead, SqlCriteria);
        q.Open();
        while (q.Next()) {
            const TChoice choice{q.Field(1).AsInt(), q.Field(2).AsString()};
            switch (q.Field(0).AsInt()) {
            // Rows with an unknown RODZAJ are ignored.
            case CriteriaRegion: criteria.Regions.append(choice); break;
            case CriteriaProducer: criteria.Producers.append(choice); break;
            case CriteriaScaleType: criteria.ScaleTypes.append(choice); break;
            case CriteriaUser: criteria.Users.append(choice); break;
            default: break;
            }
        }
    });
    if (!ok)
        criteria = TCriteria();
    return ok;
}
