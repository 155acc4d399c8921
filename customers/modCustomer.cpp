/*
 * Reads one party (customer, producer or sales chance) from server procedures, saves and deletes
 * its addresses and contacts, and turns the loaded data into display texts. Load fills the party's
 * own fields, PartyType among them, and must come before LoadScales and ChangeAuthor, which branch
 * on that type. Each list loader first clears its list and then fills it, so a failed read leaves
 * only the rows fetched so far. Address and contact saves first check the change counter through
 * zorChangeCheck::Lock and report any refusal as a TOutcome. The reference checks near the end
 * look only at the lists loaded last, never at the server.
 */
#include "modCustomer.h"

#include "fbQuery.h"
#include "fbRun.h"
#include "fbTransaction.h"
#include "modCustomerManager.h"
#include "zorChangeCheck.h"

#include <algorithm>

// ---------------------------------------------------------------------
// Addresses and contacts

QString TAddressCust::ContactName() const
{
    // With both names empty this still returns a single space, not an empty string.
    return ContactFirstName + u' ' + ContactSurname;
}

// The order of the tests matters: the head office is tested first, so head office against scale
// installation gives -1 before the scale tests are reached. For example, (HeadOffice,
// ScaleInstallation) gives -1, (ScaleInstallation, another type) gives 1, and two other types give
// 0.
int CompareAddressOrder(qint32 typeA, qint32 typeB)
{
    if (typeA == zorAddressType::HeadOffice)
        return typeB == zorAddressType::HeadOffice ? 0 : -1;
    if (typeB == zorAddressType::HeadOffice)
        return 1;
    if (typeA == zorAddressType::ScaleInstallation && typeB != zorAddressType::ScaleInstallation)
        return 1;
    if (typeB == zorAddressType::ScaleInstallation && typeA != zorAddressType::ScaleInstallation)
        return -1;
    return 0;
}

void SortAddresses(QList<TAddressCust> &addresses)
{
    // Testing for a result below 0 turns the comparison into three ranks: head office, then the
    // others, then scale installation. That is a strict weak order, which std::stable_sort needs.
    // Stability keeps the server's order within a rank, e.g. [other A, scale B, head office C,
    // other D] becomes [C, A, D, B].
    std::stable_sort(addresses.begin(), addresses.end(), [](const TAddressCust &a, const TAddressCust &b) {
        return CompareAddressOrder(a.AddressTypeId, b.AddressTypeId) < 0;
    });
}

QString TContactCust::DisplayName() const
{
    // The surname comes first here, the reverse of TAddressCust::ContactName.
    return Surname + u' ' + FirstName;
}

QString TContactCust::HintText() const
{
    if (Phone1.isEmpty())
        return QString();
    // The line break comes before the first phone, so the phone sits on its own line under the
    // name.
    return DisplayName() + QStringLiteral("\n\r") + Phone1;
}

namespace {

// The entity code of a party type (zorChangeCheck.h).
int PartyEntity(qint32 partyType)
{
    // Every type other than Producer or Chance, including 0 or an unknown value, is checked as a
    // customer.
    switch (partyType) {
    case zorPartyType::Producer: return enProducer;
    case zorPartyType::Chance: return enChance;
    default: return enCustomer;
    }
}

} // namespace

// ---------------------------------------------------------------------
// TCustomer: loading

TCustomer::TCustomer(qint32 id, TModuleCustomerManager &module) : Id(id), FModule(&module) {}

TCustomer::~TCustomer() = default;

// Every column is read by name, so any query passed in must return all of them. The head office
// street, post code and city come from the same row, so they are set here as well as by
// LoadMainAddress.
void TCustomer::ReadPartyFields(TFbQuery &q)
{
    Name = q.FieldByName("NAZWA").AsString();
    Nip = q.FieldByName("NIP").AsString();
    Regon = q.FieldByName("REGON").AsString();
    Phone = q.FieldByName("TELEFON").AsString();
    Fax = q.FieldByName("FAX").AsString();
    Www = q.FieldByName("WWW").AsString();
    Email = q.FieldByName("EMAIL").AsString();
    Note = q.FieldByName("NOTATKA").AsString();
    MainAddressId = q.FieldByName("ID_ADRES").AsInt();
    CustTypeId = q.FieldByName("ID_TYP_KLIENT").AsInt();
    IconIndex = q.FieldByName("INDEX_IKONY").AsInt();
    CustTypeName = q.FieldByName("TYP_KLIENT").AsString();
    CityId = q.FieldByName("ID_MIASTO").AsInt();
    RegionId = q.FieldByName("ID_REGION").AsInt();
    CountryId = q.FieldByName("ID_KRAJ").AsInt();
    CityName = q.FieldByName("MIASTO").AsString();
    Street = q.FieldByName("ULICA").AsString();
    Post = q.FieldByName("POCZTA").AsString();
    ChangeCount = q.FieldByName("ZMIANA").AsInt();
}

bool TCustomer::Load()
{
    TFbTransaction &tr = FModule->TransCustomer();
    // FbRun returns false when the lambda returns false, which happens when no row comes back. In
    // that case the fields already held are left untouched.
    return FbRun(tr, false, [&] {
        TFbQuery q(tr, QStringLiteral("SELECT * FROM KL_PROD_POBIERZ_BY_ID(:ID)"));
        q.ParamByName("ID").SetInt(Id);
        q.Open();
        if (!q.Next())
            return false;
        ReadPartyFields(q);
        AuthorSurname = q.FieldByName("AUTOR_NAZWISKO").AsString();
        AuthorFirstName = q.FieldByName("AUTOR_IMIE").AsString();
        const TFbField authorDate = q.FieldByName("AUTOR_DATA");
        // A null author date becomes an invalid QDateTime, which AuthorDateText shows as "---".
        AuthorDate = authorDate.IsNull() ? QDateTime() : authorDate.AsDateTime();
        AuthorId = q.FieldByName("ID_AUTOR").AsInt();
        // PartyType is read only here. Until Load has run it stays 0, so LoadScales returns an
        // empty list and ChangeAuthor reads the counter as if the party were a customer.
        PartyType = q.FieldByName("ID_TYP").AsInt();
        return true;
    });
}

void TCustomer::LoadMainAddress()
{
    // This is the only read that uses TransCustManager rather than TransCustomer. It looks up
    // MainAddressId, so a change to that id is picked up only by calling this method again.
    TFbTransaction &tr = FModule->TransCustManager();
    FbRunVoid(tr, [&] {
        TFbQuery q(tr, QStringLiteral("SELECT ULICA, POCZTA, MIASTO, ID_MIASTO, ID_REGION, ID_KRAJ "
                                      "FROM ADRES_POBIERZ_BY_ID(:ID)"));
        q.ParamByName("ID").SetInt(MainAddressId);
        q.Open();
        // When no address row is found, or the read fails, the old address fields stay as they
        // were; the caller is told nothing either way.
        if (!q.Next())
            return;
        Street = q.FieldByName("ULICA").AsString();
        Post = q.FieldByName("POCZTA").AsString();
        CityName = q.FieldByName("MIASTO").AsString();
        CityId = q.FieldByName("ID_MIASTO").AsInt();
        RegionId = q.FieldByName("ID_REGION").AsInt();
        CountryId = q.FieldByName("ID_KRAJ").AsInt();
    });
}

void TCustomer::LoadCustType()
{
    TFbTransaction &tr = FModule->TransCustomer();
    FbRunVoid(tr, [&] {
        TFbQuery q(tr, QStringLiteral("SELECT NAZWA, INDEX_IKONY FROM KLIENT_POBIERZ_TYP_BY_ID(:ID)"));
        q.ParamByName("ID").SetInt(CustTypeId);
        q.Open();
        // When no row is found for CustTypeId, the previous type name and icon index are kept.
        if (!q.Next())
            return;
        CustTypeName = q.FieldByName("NAZWA").AsString();
        IconIndex = q.FieldByName("INDEX_IKONY").AsInt();
    });
}

bool TCustomer::LoadAddresses()
{
    // The list is cleared before the read, so a failed read leaves a partial list rather than the
    // old one.
    Addresses.clear();
    TFbTransaction &tr = FModule->TransCustomer();
    const bool ok = FbRunVoid(tr, [&] {
        TFbQuery q(tr,
                   QStringLiteral("SELECT ID, ID_ADRES, ID_MIASTO, ID_TYP, ULICA, POCZTA, TYP, MIASTO, ID_REGION, "
                                  "REGION, ID_KRAJ, KRAJ, ID_KONTAKT, KONTAKT_IMIE, KONTAKT_NAZWISKO, KONTAKT_TEL_1, "
                                  "ZMIANA FROM ADR_POBIERZ_BY_ID_KLIENT(:ID_KLIENT)"));
        q.ParamByName("ID_KLIENT").SetInt(Id);
        q.Open();
        while (q.Next()) {
            TAddressCust a;
            // The address id is taken from ID_ADRES. This is the id that SaveAddress,
            // DeleteAddress and IsAddress work with.
            a.Id = q.FieldByName("ID_ADRES").AsInt();
            a.CityId = q.FieldByName("ID_MIASTO").AsInt();
            a.AddressTypeId = q.FieldByName("ID_TYP").AsInt();
            a.Street = q.FieldByName("ULICA").AsString();
            a.Post = q.FieldByName("POCZTA").AsString();
            a.AddressTypeName = q.FieldByName("TYP").AsString();
            a.CityName = q.FieldByName("MIASTO").AsString();
            a.RegionId = q.FieldByName("ID_REGION").AsInt();
            a.RegionName = q.FieldByName("REGION").AsString();
            a.CountryId = q.FieldByName("ID_KRAJ").AsInt();
            a.CountryName = q.FieldByName("KRAJ").AsString();
            a.ContactId = q.FieldByName("ID_KONTAKT").AsInt();
            a.ContactFirstName = q.FieldByName("KONTAKT_IMIE").AsString();
            a.ContactSurname = q.FieldByName("KONTAKT_NAZWISKO").AsString();
            a.ContactPhone1 = q.FieldByName("KONTAKT_TEL_1").AsString();
            a.ChangeCount = q.FieldByName("ZMIANA").AsInt();
            Addresses.append(a);
        }
    });
    // The sort runs even after a failed read, so a partial list is also put in head-office-first
    // order.
    SortAddresses(Addresses);
    return ok;
}

bool TCustomer::LoadContacts()
{
    // Contacts stay in the order the server returns them. ContactComboItems, ContactComboIndex and
    // ContactIdAt all rely on that order, so a reload can shift which contact each combo item
    // stands for.
    Contacts.clear();
    TFbTransaction &tr = FModule->TransCustomer();
    return FbRunVoid(tr, [&] {
        TFbQuery q(tr, QStringLiteral("SELECT ID, ID_KONTAKT, IMIE, NAZWISKO, ID_STANOWISKO, TELEFON_1, "
                                      "TELEFON_2, EMAIL, NOTATKA, STANOWISKO, ZMIANA "
                                      "FROM KONT_POBIERZ_BY_ID_KLIENT(:ID_KLIENT)"));
        q.ParamByName("ID_KLIENT").SetInt(Id);
        q.Open();
        while (q.Next()) {
            TContactCust c;
            c.Id = q.FieldByName("ID_KONTAKT").AsInt();
            c.FirstName = q.FieldByName("IMIE").AsString();
            c.Surname = q.FieldByName("NAZWISKO").AsString();
            c.PositionId = q.FieldByName("ID_STANOWISKO").AsInt();
            c.Phone1 = q.FieldByName("TELEFON_1").AsString();
            c.Phone2 = q.FieldByName("TELEFON_2").AsString();
            c.Email = q.FieldByName("EMAIL").AsString();
            c.Note = q.FieldByName("NOTATKA").AsString();
            c.PositionName = q.FieldByName("STANOWISKO").AsString();
            c.ChangeCount = q.FieldByName("ZMIANA").AsInt();
            Contacts.append(c);
        }
    });
}

bool TCustomer::LoadEvents()
{
    Events.clear();
    TFbTransaction &tr = FModule->TransCustomer();
    return FbRunVoid(tr, [&] {
        TFbQuery q(tr,
                   QStringLiteral("SELECT ID, ID_ZDARZENIE, ID_TYP_ZDARZENIA, ID_STATUS_ZDARZENIA, INDEX_IKONY, DATA, "
                                  "OPIS, TYP_ZDARZENIA, STATUS_ZDARZENIA, PRZYPOMNIENIE_DNI, ID_AUTOR, ILE_PLIKOW "
                                  "FROM KLIENT_POBIERZ_ZDARZENIA_01(:ID_KLIENT)"));
        q.ParamByName("ID_KLIENT").SetInt(Id);
        q.Open();
        while (q.Next()) {
            TEventSimple e;
            e.Id = q.FieldByName("ID_ZDARZENIE").AsInt();
            e.TypeId = q.FieldByName("ID_TYP_ZDARZENIA").AsInt();
            e.StatusId = q.FieldByName("ID_STATUS_ZDARZENIA").AsInt();
            e.IconIndex = q.FieldByName("INDEX_IKONY").AsInt();
            e.EventDate = q.FieldByName("DATA").AsDateTime();
            e.Description = q.FieldByName("OPIS").AsString();
            e.TypeName = q.FieldByName("TYP_ZDARZENIA").AsString();
            e.StatusName = q.FieldByName("STATUS_ZDARZENIA").AsString();
            e.ReminderDays = q.FieldByName("PRZYPOMNIENIE_DNI").AsInt();
            e.AuthorId = q.FieldByName("ID_AUTOR").AsInt();
            // Any file count above 0 counts as having files; a null or zero count does not.
            e.HasFiles = q.FieldByName("ILE_PLIKOW").AsInt() > 0;
            Events.append(e);
        }
    });
}

bool TCustomer::LoadScales()
{
    Scales.clear();
    const bool customer = PartyType == zorPartyType::Customer;
    // A sales chance, or any other type that is not customer or producer, gets an empty list and
    // success (true), with no query sent.
    if (!customer && PartyType != zorPartyType::Producer)
        return true;
    TFbTransaction &tr = FModule->TransCustomer();
    return FbRunVoid(tr, [&] {
        // %1 and %2 are filled with the other side's id and name columns. For a customer the list
        // reads "... NOTATKA, ID_PRODUCENT, ... STATUS, PRODUCENT, ID_RODZAJ, RODZAJ" from
        // KL_POBIERZ_WAGI_01. For a producer it reads ID_KLIENT and KLIENT from
        // PROD_POBIERZ_WAGI_01.
        const QString columns = QStringLiteral(
            "ID, SYMBOL, ID_TYP, NR_SERYJNY, ID_ADRES, NOTATKA, %1, ID_STATUS, DATA_REALIZACJI, ULICA, POCZTA, "
            "ID_MIASTO, MIASTO, TYP, STATUS, %2, ID_RODZAJ, RODZAJ");
        const QString sql = customer
                                ? QStringLiteral("SELECT %1 FROM KL_POBIERZ_WAGI_01(:ID_KLIENT)")
                                      .arg(columns.arg(QStringLiteral("ID_PRODUCENT"), QStringLiteral("PRODUCENT")))
                                : QStringLiteral("SELECT %1 FROM PROD_POBIERZ_WAGI_01(:ID_PRODUCENT)")
                                      .arg(columns.arg(QStringLiteral("ID_KLIENT"), QStringLiteral("KLIENT")));
        TFbQuery q(tr, sql);
        // The parameter name must match the procedure picked above; a customer's query has only
        // ID_KLIENT and a producer's only ID_PRODUCENT.
        q.ParamByName(customer ? "ID_KLIENT" : "ID_PRODUCENT").SetInt(Id);
        q.Open();
        while (q.Next()) {
            TScaleSimple s;
            s.Id = q.FieldByName("ID").AsInt();
            s.TypeApprovalMark = q.FieldByName("SYMBOL").AsString();
            s.TypeId = q.FieldByName("ID_TYP").AsInt();
            s.SerialNumber = q.FieldByName("NR_SERYJNY").AsString();
            s.AddressId = q.FieldByName("ID_ADRES").AsInt();
            s.Note = q.FieldByName("NOTATKA").AsString();
            s.StatusId = q.FieldByName("ID_STATUS").AsInt();
            const TFbField done = q.FieldByName("DATA_REALIZACJI");
            s.CompletionDate = done.IsNull() ? QDateTime() : done.AsDateTime();
            s.Street = q.FieldByName("ULICA").AsString();
            s.PostOffice = q.FieldByName("POCZTA").AsString();
            s.CityId = q.FieldByName("ID_MIASTO").AsInt();
            s.CityName = q.FieldByName("MIASTO").AsString();
            s.TypeName = q.FieldByName("TYP").AsString();
            s.StatusName = q.FieldByName("STATUS").AsString();
            s.KindId = q.FieldByName("ID_RODZAJ").AsInt();
            s.KindName = q.FieldByName("RODZAJ").AsString();
            // The party's own side of each scale is filled from this object's Id and Name rather
            // than from the query. If Load has not run first, that name is empty.
            if (customer) {
                s.ProducerId = q.FieldByName("ID_PRODUCENT").AsInt();
                s.ProducerName = q.FieldByName("PRODUCENT").AsString();
                s.CustomerId = Id;
                s.CustomerName = Name;
            } else {
                s.CustomerId = q.FieldByName("ID_KLIENT").AsInt();
                s.CustomerName = q.FieldByName("KLIENT").AsString();
                s.ProducerId = Id;
                s.ProducerName = Name;
            }
            Scales.append(s);
        }
    });
}

// ---------------------------------------------------------------------
// TCustomer: changes

TOutcome TCustomer::SaveAddress(qint32 id, qint32 addressTypeId, qint32 cityId, qint32 contactId, const QString &street,
                                const QString &post, qint32 changeCount)
{
    TFbTransaction &tr = FModule->TransCustomer();
    const TOutcome o = FbRunOutcome(tr, [&] {
        // A refusal from the counter check is returned before the procedure runs, so nothing is
        // written.
        if (const std::optional<TOutcome> refused = zorChangeCheck::Lock(tr, enAddress, id, changeCount))
            return *refused;
        TFbQuery q(tr, QStringLiteral("EXECUTE PROCEDURE KL_PROD_DODAJ_ADRES(:ID, :ID_KONTAKT, :POCZTA, "
                                      ":ULICA, :ID_MIASTO, :ID_TYP_ADRES, :ID_KLIENT)"));
        q.ParamByName("ID").SetInt(id);
        q.ParamByName("ID_KONTAKT").SetInt(contactId);
        q.ParamByName("POCZTA").SetString(post);
        q.ParamByName("ULICA").SetString(street);
        q.ParamByName("ID_MIASTO").SetInt(cityId);
        q.ParamByName("ID_TYP_ADRES").SetInt(addressTypeId);
        q.ParamByName("ID_KLIENT").SetInt(Id);
        q.Execute();
        const qint32 result = q.FieldByName("NEW_ID").AsInt();
        // Any NEW_ID of 0 or below becomes Refused. The procedure gives no reason, so all of its
        // refusals look the same to the caller. On success, Saved builds the Ok outcome for the id
        // the procedure returned.
        return result > 0 ? zorChangeCheck::Saved(tr, enAddress, result) : TOutcome::Failed(TOutcomeStatus::Refused);
    });
    // LastAddressId takes the outcome's id whatever the status, so it is overwritten by failed
    // saves too.
    LastAddressId = o.Id;
    return o;
}

bool TCustomer::DeleteAddress(qint32 addressId)
{
    TFbTransaction &tr = FModule->TransCustomer();
    return FbRunVoid(tr, [&] {
        // The procedure receives both the party and the address. The result is simply whether the
        // call ran without error.
        TFbQuery q(tr, QStringLiteral("EXECUTE PROCEDURE KL_PROD_USUN_ADRES(:ID_KLIENT, :ID_ADRES)"));
        q.ParamByName("ID_KLIENT").SetInt(Id);
        q.ParamByName("ID_ADRES").SetInt(addressId);
        q.Execute();
    });
}

TOutcome TCustomer::SaveContact(qint32 id, qint32 positionId, const QString &firstName, const QString &surname,
                                const QString &phone1, const QString &phone2, const QString &email, const QString &note,
                                qint32 changeCount)
{
    TFbTransaction &tr = FModule->TransCustomer();
    const TOutcome o = FbRunOutcome(tr, [&] {
        // The counter is checked under enContact in the same transaction as the save that follows.
        if (const std::optional<TOutcome> refused = zorChangeCheck::Lock(tr, enContact, id, changeCount))
            return *refused;
        TFbQuery q(tr, QStringLiteral("EXECUTE PROCEDURE KL_PROD_DODAJ_KONTAKT(:ID_KLIENT, :EMAIL, :NOTATKA, "
                                      ":TEL_2, :TEL_1, :NAZWISKO, :IMIE, :ID_STANOWISKO, :ID)"));
        q.ParamByName("ID_KLIENT").SetInt(Id);
        q.ParamByName("EMAIL").SetString(email);
        q.ParamByName("NOTATKA").SetString(note);
        q.ParamByName("TEL_2").SetString(phone2);
        q.ParamByName("TEL_1").SetString(phone1);
        q.ParamByName("NAZWISKO").SetString(surname);
        q.ParamByName("IMIE").SetString(firstName);
        q.ParamByName("ID_STANOWISKO").SetInt(positionId);
        q.ParamByName("ID").SetInt(id);
        q.Execute();
        const qint32 result = q.FieldByName("NEW_ID").AsInt();
        // The procedure answers 0 both for blank names and for a contact
        // it no longer finds; with names given only the latter is left.
        const bool named = !firstName.trimmed().isEmpty() && !surname.trimmed().isEmpty();
        // For example, editing contact 7 as "Ann" "Lee" with a result of 0 gives NotFound. A new
        // contact (id 0), or blank names, with a result of 0 falls through to FromSaveResult(0)
        // instead.
        if (result == 0 && id > 0 && named)
            return TOutcome::Failed(TOutcomeStatus::NotFound);
        return result > 0 ? zorChangeCheck::Saved(tr, enContact, result) : TOutcome::FromSaveResult(result);
    });
    // LastContactId follows the outcome's id after failures as well.
    LastContactId = o.Id;
    return o;
}

bool TCustomer::DeleteContact(qint32 contactId)
{
    TFbTransaction &tr = FModule->TransCustomer();
    return FbRunVoid(tr, [&] {
        TFbQuery q(tr, QStringLiteral("EXECUTE PROCEDURE KL_PROD_USUN_KONTAKT(:ID_KONTAKT, :ID_KLIENT)"));
        q.ParamByName("ID_KONTAKT").SetInt(contactId);
        q.ParamByName("ID_KLIENT").SetInt(Id);
        q.Execute();
    });
}

bool TCustomer::ChangeAuthor(qint32 newAuthorId, const QString &firstName, const QString &surname)
{
    TFbTransaction &tr = FModule->TransCustomer();
    QDateTime when;
    qint32 counter = 0;
    // The procedure returns the server's time of the change in DATA_NOW. The new counter is read
    // in the same transaction, under the entity that matches PartyType.
    const bool ok = FbRunVoid(tr, [&] {
        TFbQuery q(tr, QStringLiteral("EXECUTE PROCEDURE KL_PROD_ZMIEN_AUTORA(:ID_NOWY_AUTOR, :ID_KLIENT)"));
        q.ParamByName("ID_NOWY_AUTOR").SetInt(newAuthorId);
        q.ParamByName("ID_KLIENT").SetInt(Id);
        q.Execute();
        when = q.FieldByName("DATA_NOW").AsDateTime();
        counter = zorChangeCheck::Current(tr, PartyEntity(PartyType), Id);
    });
    // The object's owner fields change only when the server call succeeded, so a failed call
    // leaves the old owner shown. The names come from the caller and are not read back from the
    // server.
    if (ok) {
        ChangeCount = counter;
        AuthorDate = when;
        AuthorId = newAuthorId;
        AuthorFirstName = firstName;
        AuthorSurname = surname;
    }
    return ok;
}

namespace {

// "SELECT flag FROM proc(:A, :B)" > 0; false also on error.
bool CheckFlag(TFbTransaction &tr, const char *procedure, const char *flag, const char *firstParam, qint32 firstValue,
               qint32 partyId)
{
    // The procedure, flag and parameter names are literals from the callers below, and the second
    // parameter is always ID_KLIENT. For example, OwnsScale runs "SELECT WAGA_OK FROM
    // KLIENT_SPRAWDZ_WAGE(:ID_WAGA, :ID_KLIENT)". No row, or a flag of 0 or below, gives false.
    return FbRun(tr, false, [&] {
        TFbQuery q(tr, QStringLiteral("SELECT %1 FROM %2(:%3, :ID_KLIENT)")
                           .arg(QLatin1String(flag), QLatin1String(procedure), QLatin1String(firstParam)));
        q.ParamByName(QLatin1String(firstParam)).SetInt(firstValue);
        q.ParamByName("ID_KLIENT").SetInt(partyId);
        q.Open();
        return q.Next() && q.Field(0).AsInt() > 0;
    });
}

} // namespace

bool TCustomer::OwnsScale(qint32 scaleId)
{
    // This asks the server, unlike IsScale, which only searches the Scales list loaded last.
    return CheckFlag(FModule->TransCustomer(), "KLIENT_SPRAWDZ_WAGE", "WAGA_OK", "ID_WAGA", scaleId, Id);
}

bool TCustomer::OwnsEvent(qint32 eventId)
{
    return CheckFlag(FModule->TransCustomer(), "KLIENT_SPRAWDZ_ZDARZENIE", "ZDARZENIE_OK", "ID_ZDARZENIE", eventId, Id);
}

bool TCustomer::IsVisibleToUser(qint32 userId)
{
    TFbTransaction &tr = FModule->TransCustomer();
    // Here the party comes first and the user second, the reverse of CheckFlag's parameter order,
    // so the query is written out in full. As with CheckFlag, no row or an error gives false.
    return FbRun(tr, false, [&] {
        TFbQuery q(tr, QStringLiteral("SELECT UZYTKOWNIK_OK FROM KLIENT_SPRAWDZ_UZYTKOWNIKA(:ID_KLIENT, "
                                      ":ID_UZYTKOWNIK)"));
        q.ParamByName("ID_KLIENT").SetInt(Id);
        q.ParamByName("ID_UZYTKOWNIK").SetInt(userId);
        q.Open();
        return q.Next() && q.Field(0).AsInt() > 0;
    });
}

// ---------------------------------------------------------------------
// TCustomer: presentation

QString TCustomer::AuthorText() const
{
    // With an owner id of 0 or less the result is "---", even when owner names were loaded.
    if (AuthorId <= 0)
        return QStringLiteral("---");
    return AuthorSurname + u' ' + AuthorFirstName;
}

QString TCustomer::AuthorDateText() const
{
    if (!AuthorDate.isValid())
        return QStringLiteral("---");
    return AuthorDate.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

QStringList TCustomer::ContactComboItems() const
{
    // Item 0 is a placeholder for "no contact", which shifts every contact down by one item.
    QStringList items{QStringLiteral("--- ---")};
    for (const TContactCust &c : Contacts)
        items.append(c.DisplayName());
    return items;
}

int TCustomer::ContactComboIndex(qint32 selectId) const
{
    // For example, with contact ids [12, 40], selectId 40 gives 2, while 99 or 0 gives 0, the
    // placeholder.
    if (selectId <= 0)
        return 0;
    for (int i = 0; i < Contacts.size(); ++i)
        if (Contacts.at(i).Id == selectId)
            return i + 1;
    return 0;
}

qint32 TCustomer::ContactIdAt(int comboIndex) const
{
    // This is the reverse mapping: with [12, 40], item 2 gives 40, and items 0 and 3 give 0.
    if (comboIndex < 1 || comboIndex > Contacts.size())
        return 0;
    return Contacts.at(comboIndex - 1).Id;
}

// ---------------------------------------------------------------------
// TCustomer: reference checks

namespace {

template <class List, class Field>
bool AnyHas(const List &list, Field field, qint32 value)
{
    // field points to a data member, and item.*field reads that member from each element. An empty
    // list always gives false.
    return std::any_of(list.cbegin(), list.cend(), [&](const auto &item) { return item.*field == value; });
}

} // namespace

// These checks look only at the lists as last loaded. A change made on the server since then is
// not seen until the matching Load* method runs again.
bool TCustomer::AddressUsesCity(qint32 cityId) const
{
    return AnyHas(Addresses, &TAddressCust::CityId, cityId);
}
bool TCustomer::IsAddress(qint32 addressId) const
{
    return AnyHas(Addresses, &TAddressCust::Id, addressId);
}
bool TCustomer::AddressUsesType(qint32 addressTypeId) const
{
    return AnyHas(Addresses, &TAddressCust::AddressTypeId, addressTypeId);
}
bool TCustomer::AddressHasContact(qint32 contactId) const
{
    // Addresses without a contact person carry ContactId 0, so asking about 0 is true whenever any
    // such address exists.
    return AnyHas(Addresses, &TAddressCust::ContactId, contactId);
}
bool TCustomer::IsContact(qint32 contactId) const
{
    return AnyHas(Contacts, &TContactCust::Id, contactId);
}
bool TCustomer::ContactUsesPosition(qint32 positionId) const
{
    return AnyHas(Contacts, &TContactCust::PositionId, positionId);
}
bool TCustomer::IsEvent(qint32 eventId) const
{
    return AnyHas(Events, &TEventSimple::Id, eventId);
}
bool TCustomer::EventUsesStatus(qint32 statusId) const
{
    return AnyHas(Events, &TEventSimple::StatusId, statusId);
}
bool TCustomer::EventUsesType(qint32 typeId) const
{
    return AnyHas(Events, &TEventSimple::TypeId, typeId);
}
bool TCustomer::IsScale(qint32 scaleId) const
{
    return AnyHas(Scales, &TScaleSimple::Id, scaleId);
}
bool TCustomer::ScaleUsesAddress(qint32 addressId) const
{
    // A scale's AddressId is compared directly, so asking about an address id that was never
    // loaded simply gives false.
    return AnyHas(Scales, &TScaleSimple::AddressId, addressId);
}
bool TCustomer::ScaleUsesCity(qint32 cityId) const
{
    return AnyHas(Scales, &TScaleSimple::CityId, cityId);
}
bool TCustomer::ScaleUsesKind(qint32 kindId) const
{
    return AnyHas(Scales, &TScaleSimple::KindId, kindId);
}
bool TCustomer::ScaleUsesStatus(qint32 statusId) const
{
    return AnyHas(Scales, &TScaleSimple::StatusId, statusId);
}
bool TCustomer::ScaleUsesType(qint32 typeId) const
{
    // Like the other checks, this gives false for every type until LoadScales has run, and always
    // for parties that are neither customers nor producers.
    return AnyHas(Scales, &TScaleSimple::TypeId, typeId);
}
