/*
 * Reads the due reminders of the server procedure and turns each row into a TEventRemTree. Each
 * record is handed at once to the caller's callback, which takes ownership and can stop the read.
 * Within one read, a name pool lets rows of the same type or status share one name string. The
 * module itself holds the connection and the list's transaction, created in the constructor.
 */
#include "modEventReminderModule.h"

#include "fbQuery.h"
#include "fbTransaction.h"
#include "modEventReminderModel.h"

#include <QHash>

namespace {

// Type and status names repeat over the rows: each distinct text is kept
// once and shared.
class TNamePool {
public:
    // Reuses the kept string when the id was seen with the same text; QString's implicit sharing
    // then lets all those rows share one buffer. A new or different text for the id replaces the
    // kept one. For example, type 3 "Call" twice shares the first string, but "Call" then "Visit"
    // keeps "Visit".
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

TModuleEventReminder::TModuleEventReminder(TFbConnection &connection)
    : FConnection(connection),
      FTransEventTree(std::make_unique<TFbTransaction>(connection, QStringLiteral("TransEventRemind"), true))
{}

TModuleEventReminder::~TModuleEventReminder() = default;

// The procedure takes the user id and the moment from which due events are judged.
const QString TModuleEventReminder::SqlReminders = QStringLiteral(
    "select id, id_typ, id_status, data, opis, typ_nazwa, status_nazwa, index_ikony, przypomnienie_dni, id_waga, "
    "id_uzytkownik_zdarz, uzytkownik_nazwisko, uzytkownik_imie, ilosc_uzytkownikow, id_klient, ilosc_klientow, "
    "klient_nazwa, id_producent, ilosc_producentow, producent_nazwa, id_autor, nr_subiekt "
    "from ZDARZENIA_POBIERZ_PRZYPOMNIJ_01(:id_uzytkownik, :teraz)");

void TModuleEventReminder::ReadReminders(TFbTransaction &tr, qint32 userId, const QDateTime &now,
                                         const std::function<bool(std::unique_ptr<TEventRemTree>)> &perRow)
{
    TFbQuery q(tr, SqlReminders);
    q.ParamByName("ID_UZYTKOWNIK").SetInt(userId);
    q.ParamByName("TERAZ").SetDateTime(now);
    q.Open();
    // Field positions are looked up once, before the loop, rather than by name for every row.
    const int fId = q.FieldIndex("ID"), fType = q.FieldIndex("ID_TYP"), fStatus = q.FieldIndex("ID_STATUS"),
              fDate = q.FieldIndex("DATA"), fDescription = q.FieldIndex("OPIS"), fTypeName = q.FieldIndex("TYP_NAZWA"),
              fStatusName = q.FieldIndex("STATUS_NAZWA"), fIcon = q.FieldIndex("INDEX_IKONY"),
              fDays = q.FieldIndex("PRZYPOMNIENIE_DNI"), fScale = q.FieldIndex("ID_WAGA"),
              fUser = q.FieldIndex("ID_UZYTKOWNIK_ZDARZ"), fSurname = q.FieldIndex("UZYTKOWNIK_NAZWISKO"),
              fFirstName = q.FieldIndex("UZYTKOWNIK_IMIE"), fUsers = q.FieldIndex("ILOSC_UZYTKOWNIKOW"),
              fCustomer = q.FieldIndex("ID_KLIENT"), fCustomers = q.FieldIndex("ILOSC_KLIENTOW"),
              fCustomerName = q.FieldIndex("KLIENT_NAZWA"), fProducer = q.FieldIndex("ID_PRODUCENT"),
              fProducers = q.FieldIndex("ILOSC_PRODUCENTOW"), fProducerName = q.FieldIndex("PRODUCENT_NAZWA"),
              fAuthor = q.FieldIndex("ID_AUTOR"), fOrder = q.FieldIndex("NR_SUBIEKT");
    // The pools live only for this read, so no name is shared across two reads.
    TNamePool types, statuses;
    while (q.Next()) {
        auto r = std::make_unique<TEventRemTree>();
        r->Id = q.Field(fId).AsInt();
        r->TypeId = q.Field(fType).AsInt();
        r->StatusId = q.Field(fStatus).AsInt();
        r->EventDate = q.Field(fDate).AsDateTime();
        r->Description = q.Field(fDescription).AsString();
        r->TypeName = types.Get(r->TypeId, q.Field(fTypeName).AsString());
        r->StatusName = statuses.Get(r->StatusId, q.Field(fStatusName).AsString());
        r->IconIndex = q.Field(fIcon).AsInt();
        r->ReminderDays = q.Field(fDays).AsInt();
        r->ScaleId = q.Field(fScale).AsInt();
        r->EventUserId = q.Field(fUser).AsInt();
        // Surname, a blank, then first name. With both names empty the result is a single blank.
        r->UserName = q.Field(fSurname).AsString() + u' ' + q.Field(fFirstName).AsString();
        r->UsersCount = q.Field(fUsers).AsInt();
        r->CustomerId = q.Field(fCustomer).AsInt();
        r->CustomersCount = q.Field(fCustomers).AsInt();
        r->CustomerName = q.Field(fCustomerName).AsString();
        r->ProducerId = q.Field(fProducer).AsInt();
        r->ProducersCount = q.Field(fProducers).AsInt();
        r->ProducerName = q.Field(fProducerName).AsString();
        r->AuthorId = q.Field(fAuthor).AsInt();
        r->OrderNumber = q.Field(fOrder).AsString();
        // perRow takes the record. Returning false stops the loop early, and the query is still
        // closed below.
        if (!perRow(std::move(r)))
            break;
    }
    q.Close();
}
