/*
 * Reads the events of one user in a date window from a stored procedure and turns each result row
 * into a TEventTree, handing the rows to the caller one at a time. TreeWindow computes the window
 * from the program's clock. ReadUserEvents binds the window, walks the rows, and shares repeated
 * type and status names through two pools that last for one call.
 */
#include "zorEventRows.h"

#include "fbQuery.h"
#include "fbTransaction.h"
#include "zorClock.h"

#include <QHash>

namespace zorEventRows {

namespace {

const QString SqlUserEvents = QStringLiteral(
    "SELECT ID, ID_TYP, ID_STATUS, DATA, TYP_NAZWA, STATUS_NAZWA, INDEX_IKONY, PRZYPOMNIENIE_DNI, ID_WAGA, "
    "ID_AUTOR, NR_SUBIEKT FROM ZDARZENIA_POBIERZ_BY_DATA_01(:ID_UZYTKOWNIK, :TYLKO_AKTYWNE, :DATA_DO, :DATA_OD)");

// Names of the rows repeat: each distinct text is kept once and shared.
class TNamePool {
public:
    // Returns the pooled string when this id already holds equal text, so equal names share one
    // copy. A new id, or a changed text for a known id, replaces the entry, and the given text is
    // returned.
    QString Get(qint32 id, QString &&text)
    {
        auto it = FNames.find(id);
        if (it != FNames.end() && *it == text)
            return *it;
        FNames.insert(id, text);
        return std::move(text);
    }

private:
    QHash<qint32, QString> FNames;
};

} // namespace

TEventWindow TreeWindow(int daysBefore, int daysAfter, bool onlyActive)
{
    const QDateTime now = zorClock::Now();
    // The extra day widens both ends. With daysBefore 3 and daysAfter 7, the window runs from now
    // minus 4 days to now plus 8 days.
    return {now.addDays(-(qint64(daysBefore) + 1)), now.addDays(qint64(daysAfter) + 1), onlyActive};
}

void ReadUserEvents(TFbTransaction &tr, qint32 userId, const TEventWindow &window,
                    const std::function<bool(std::unique_ptr<TEventTree>)> &perRow)
{
    TFbQuery q(tr, SqlUserEvents);
    q.ParamByName("ID_UZYTKOWNIK").SetInt(userId);
    q.ParamByName("TYLKO_AKTYWNE").SetInt(window.OnlyActive ? 1 : 0);
    q.ParamByName("DATA_DO").SetDateTime(window.To);
    q.ParamByName("DATA_OD").SetDateTime(window.From);
    q.Open();
    // Column positions are looked up once, before the loop, rather than for every row.
    const int fId = q.FieldIndex("ID"), fType = q.FieldIndex("ID_TYP"), fStatus = q.FieldIndex("ID_STATUS"),
              fDate = q.FieldIndex("DATA"), fTypeName = q.FieldIndex("TYP_NAZWA"),
              fStatusName = q.FieldIndex("STATUS_NAZWA"), fIcon = q.FieldIndex("INDEX_IKONY"),
              fDays = q.FieldIndex("PRZYPOMNIENIE_DNI"), fScale = q.FieldIndex("ID_WAGA"),
              fAuthor = q.FieldIndex("ID_AUTOR"), fOrder = q.FieldIndex("NR_SUBIEKT");
    // The pools live for this call only, so names are never shared across two reads.
    TNamePool types, statuses;
    while (q.Next()) {
        auto r = std::make_unique<TEventTree>();
        r->Id = q.Field(fId).AsInt();
        r->TypeId = q.Field(fType).AsInt();
        r->StatusId = q.Field(fStatus).AsInt();
        r->EventDate = q.Field(fDate).AsDateTime();
        r->TypeName = types.Get(r->TypeId, q.Field(fTypeName).AsString());
        r->StatusName = statuses.Get(r->StatusId, q.Field(fStatusName).AsString());
        r->IconIndex = q.Field(fIcon).AsInt();
        r->ReminderDays = q.Field(fDays).AsInt();
        r->ScaleId = q.Field(fScale).AsInt();
        r->AuthorId = q.Field(fAuthor).AsInt();
        r->OrderNumber = q.Field(fOrder).AsString();
        // Ownership of the row passes to perRow whether or not the read goes on.
        if (!perRow(std::move(r)))
            break;
    }
    q.Close();
}

} // namespace zorEventRows
