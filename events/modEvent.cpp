/*
 * Loads one event and its assignment lists from the server into a TEvent, and answers questions
 * about them. Every read goes through the data module's event transaction inside FbRun or
 * FbRunVoid. LoadEvent fills the plain fields and then calls the list loaders, each keyed by Id,
 * which is why Id is set even when the main read finds nothing. The Has... checks search only the
 * lists already loaded, while IsUserAssigned and HasFileOnServer ask the server. The ...Text
 * methods format one list entry by index for display.
 */
#include "modEvent.h"

#include "fbQuery.h"
#include "fbRun.h"
#include "fbTransaction.h"
#include "modEventManager.h"
#include "modEventModule.h"

#include <algorithm>

// The event keeps a reference to the manager's data module, so that module must outlive it.
// EventDate starts at the current time until LoadEvent overwrites it.
TEvent::TEvent(TEventManager &manager) : EventDate(QDateTime::currentDateTime()), FModule(manager.Module()) {}

bool TEvent::LoadEvent(qint32 id)
{
    TFbTransaction &tr = FModule.TransEvent();
    // false is the fallback value handed to FbRun. When ID_TYP is 0 or below, none of the fields
    // below are touched, so they keep whatever they held before.
    const bool read = FbRun(tr, false, [&] {
        TFbQuery q(tr, TModuleEventManager::SqlEventById);
        q.ParamByName("ID").SetInt(id);
        q.Execute();
        if (q.FieldByName("ID_TYP").AsInt() <= 0)
            return false; // no such event
        Id = id;
        Description = q.FieldByName("OPIS").AsString();
        // A null entry date becomes an invalid QDateTime rather than a converted value.
        const TFbField entry = q.FieldByName("DATA_AUTOR");
        EntryDate = entry.IsNull() ? QDateTime() : entry.AsDateTime();
        AuthorId = q.FieldByName("ID_AUTOR").AsInt();
        ContactPhone = q.FieldByName("KONTAKT_TEL_1").AsString();
        ContactSurname = q.FieldByName("KONTAKT_NAZWISKO").AsString();
        ContactFirstName = q.FieldByName("KONTAKT_IMIE").AsString();
        ContactId = q.FieldByName("ID_KONTAKT").AsInt();
        IconIndex = q.FieldByName("INDEX_IKONY").AsInt();
        ReminderDays = q.FieldByName("PRZYPOMNIENIE_DNI").AsInt();
        TypeName = q.FieldByName("TYP").AsString();
        EventDate = q.FieldByName("DATA").AsDateTime();
        StatusName = q.FieldByName("STATUS").AsString();
        TypeId = q.FieldByName("ID_TYP").AsInt();
        StatusId = q.FieldByName("ID_STATUS").AsInt();
        AuthorName = q.FieldByName("AUTOR").AsString();
        OrderNumber = q.FieldByName("NR_SUBIEKT").AsString();
        ChangeCount = q.FieldByName("ZMIANA").AsInt();
        return true;
    });
    if (!read)
        Id = id; // the lists below belong to the event asked for
    // The list loads run whatever the main read found, and their results are ignored, so the
    // return value reports only whether the event row itself was read.
    LoadEventCustomers(1);
    LoadEventCustomers(2);
    LoadEventUsers();
    LoadEventScales();
    return read;
}

bool TEvent::LoadEventCustomers(int kind)
{
    // Any kind other than 2 is treated as 1: kind 0 fills Customers and queries ID_TYP 1, so the
    // caller gets customers, not an error.
    QList<TCustomerSimple> &list = kind == 2 ? Producers : Customers;
    // The target list is emptied first, so rows from an earlier load never mix with the new ones.
    list.clear();
    TFbTransaction &tr = FModule.TransEvent();
    return FbRunVoid(tr, [&] {
        TFbQuery q(tr, TModuleEventManager::SqlEventParties);
        q.ParamByName("ID_ZDARZENIE").SetInt(Id);
        q.ParamByName("ID_TYP").SetInt(kind == 2 ? 2 : 1);
        q.Open();
        while (q.Next()) {
            TCustomerSimple c;
            c.Id = q.FieldByName("ID").AsInt();
            c.Name = q.FieldByName("NAZWA").AsString();
            c.PartyType = kind == 2 ? 2 : 1;
            c.MainAddressId = q.FieldByName("ID_ADRES").AsInt();
            c.CityId = q.FieldByName("ID_MIASTO").AsInt();
            c.CityName = q.FieldByName("MIASTO").AsString();
            c.CustTypeId = q.FieldByName("ID_TYP_KLIENT").AsInt();
            c.CustTypeName = q.FieldByName("TYP_KLIENT").AsString();
            c.IconIndex = q.FieldByName("INDEX_IKONY").AsInt();
            list.append(c);
        }
        q.Close();
    });
}

bool TEvent::LoadEventScales()
{
    // Every list loader follows the same pattern: clear, then open the query for the current Id
    // and append one entry per row. They depend on Id being set, as LoadEvent does before it calls
    // them.
    Scales.clear();
    TFbTransaction &tr = FModule.TransEvent();
    return FbRunVoid(tr, [&] {
        TFbQuery q(tr, TModuleEventManager::SqlEventScales);
        q.ParamByName("ID_ZDARZENIE").SetInt(Id);
        q.Open();
        while (q.Next()) {
            TScaleSimple s;
            s.Id = q.FieldByName("ID").AsInt();
            s.ProducerId = q.FieldByName("ID_PRODUCENT").AsInt();
            s.TypeApprovalMark = q.FieldByName("SYMBOL").AsString();
            s.TypeId = q.FieldByName("ID_TYP").AsInt();
            s.SerialNumber = q.FieldByName("NR_SERYJNY").AsString();
            s.AddressId = q.FieldByName("ID_ADRES").AsInt();
            s.Note = q.FieldByName("NOTATKA").AsString();
            s.CustomerId = q.FieldByName("ID_KLIENT").AsInt();
            s.StatusId = q.FieldByName("ID_STATUS").AsInt();
            s.CompletionDate = q.FieldByName("DATA_REALIZACJI").AsDateTime();
            s.ProducerName = q.FieldByName("PRODUCENT").AsString();
            s.Street = q.FieldByName("ULICA").AsString();
            s.PostOffice = q.FieldByName("POCZTA").AsString();
            s.CityId = q.FieldByName("ID_MIASTO").AsInt();
            s.CityName = q.FieldByName("MIASTO").AsString();
            s.TypeName = q.FieldByName("TYP").AsString();
            s.StatusName = q.FieldByName("STATUS").AsString();
            s.CustomerName = q.FieldByName("KLIENT").AsString();
            s.KindId = q.FieldByName("ID_RODZAJ").AsInt();
            s.KindName = q.FieldByName("RODZAJ").AsString();
            Scales.append(s);
        }
        q.Close();
    });
}

bool TEvent::LoadEventUsers()
{
    Users.clear();
    TFbTransaction &tr = FModule.TransEvent();
    return FbRunVoid(tr, [&] {
        TFbQuery q(tr, TModuleEventManager::SqlEventUsers);
        q.ParamByName("ID_ZDARZENIE").SetInt(Id);
        q.Open();
        while (q.Next()) {
            TUserSimple u;
            u.Id = q.FieldByName("ID_UZYTKOWNIK").AsInt();
            u.FirstName = q.FieldByName("IMIE").AsString();
            u.LastName = q.FieldByName("NAZWISKO").AsString();
            u.UserType = q.FieldByName("TYP_UZYTKOWNIKA").AsInt();
            Users.append(u);
        }
        q.Close();
    });
}

// LoadEvent never calls this, so Files holds only what the last call here read.
bool TEvent::LoadEventFiles()
{
    Files.clear();
    TFbTransaction &tr = FModule.TransEvent();
    return FbRunVoid(tr, [&] {
        TFbQuery q(tr, TModuleEventManager::SqlEventFiles);
        q.ParamByName("ID_ZDARZENIE").SetInt(Id);
        q.Open();
        while (q.Next()) {
            TZorFile f;
            f.FileId = q.FieldByName("ID").AsInt();
            f.Name = q.FieldByName("NAZWA").AsString();
            f.Size = q.FieldByName("ROZMIAR").AsInt();
            f.DateAdded = q.FieldByName("DATA_DODANIA").AsDateTime();
            f.DateModified = q.FieldByName("DATA_MODYFIKACJI").AsDateTime();
            f.Note = q.FieldByName("NOTATKA").AsString();
            f.FileTypeId = q.FieldByName("ID_TYP_PLIKU").AsInt();
            f.FileTypeName = q.FieldByName("TYP_PLIKU").AsString();
            f.OriginPath = q.FieldByName("SCIEZKA").AsString();
            Files.append(f);
        }
        q.Close();
    });
}

// Refreshes only the four contact fields from the server for the current Id and leaves the rest of
// the event as loaded.
bool TEvent::LoadEventContact()
{
    TFbTransaction &tr = FModule.TransEvent();
    return FbRunVoid(tr, [&] {
        TFbQuery q(tr, TModuleEventManager::SqlEventContact);
        q.ParamByName("ID").SetInt(Id);
        q.Execute();
        ContactSurname = q.FieldByName("KONTAKT_NAZWISKO").AsString();
        ContactPhone = q.FieldByName("KONTAKT_TEL_1").AsString();
        ContactFirstName = q.FieldByName("KONTAKT_IMIE").AsString();
        ContactId = q.FieldByName("ID_KONTAKT").AsInt();
    });
}

// Keyed by StatusId, not Id. Set StatusId first, for example after a new status is picked, and
// this pulls that status's name, symbol index and reminder days into the event.
bool TEvent::ReloadEventStatus()
{
    TFbTransaction &tr = FModule.TransEvent();
    return FbRunVoid(tr, [&] {
        TFbQuery q(tr, TModuleEventManager::SqlStatusById);
        q.ParamByName("ID").SetInt(StatusId);
        q.Execute();
        ReminderDays = q.FieldByName("PRZYPOMNIENIE_DNI").AsInt();
        IconIndex = q.FieldByName("INDEX_IKONY").AsInt();
        StatusName = q.FieldByName("NAZWA").AsString();
    });
}

// Keyed by TypeId in the same way, so TypeId must already hold the new type.
bool TEvent::ReloadEventTypeName()
{
    TFbTransaction &tr = FModule.TransEvent();
    return FbRunVoid(tr, [&] {
        TFbQuery q(tr, TModuleEventManager::SqlTypeById);
        q.ParamByName("ID").SetInt(TypeId);
        q.Execute();
        TypeName = q.FieldByName("NAZWA").AsString();
    });
}

// Asks the server, unlike HasUser, which looks only at the loaded Users. false is also the FbRun
// fallback.
bool TEvent::IsUserAssigned(qint32 userId)
{
    TFbTransaction &tr = FModule.TransEvent();
    return FbRun(tr, false, [&] {
        TFbQuery q(tr, TModuleEventManager::SqlUserAssigned);
        q.ParamByName("ID_UZYTKOWNIK").SetInt(userId);
        q.ParamByName("ID_ZDARZENIE").SetInt(Id);
        q.Execute();
        return q.FieldByName("UZYTKOWNIK_OK").AsInt() > 0;
    });
}

// Server-side counterpart of HasFile: true when the PLIK_OK count is positive for this event and
// file.
bool TEvent::HasFileOnServer(qint32 fileId)
{
    TFbTransaction &tr = FModule.TransEvent();
    return FbRun(tr, false, [&] {
        TFbQuery q(tr, TModuleEventManager::SqlFileAttached);
        q.ParamByName("ID_ZDARZENIE").SetInt(Id);
        q.ParamByName("ID_PLIK").SetInt(fileId);
        q.Execute();
        return q.FieldByName("PLIK_OK").AsInt() > 0;
    });
}

namespace {
// Used by every Has... check: true as soon as one element matches, and false on an empty list.
template <class L, class P>
bool Any(const L &list, P pred)
{
    return std::any_of(list.cbegin(), list.cend(), pred);
}
} // namespace

bool TEvent::HasCustomer(qint32 id) const
{
    return Any(Customers, [&](const TCustomerSimple &c) { return c.Id == id; });
}

bool TEvent::HasProducer(qint32 id) const
{
    return Any(Producers, [&](const TCustomerSimple &c) { return c.Id == id; });
}

bool TEvent::HasUser(qint32 id) const
{
    return Any(Users, [&](const TUserSimple &u) { return u.Id == id; });
}

bool TEvent::HasFile(qint32 fileId) const
{
    return Any(Files, [&](const TZorFile &f) { return f.FileId == fileId; });
}

// Searches Files, so it gives a useful answer only after LoadEventFiles has run.
bool TEvent::HasFileType(qint32 fileTypeId) const
{
    return Any(Files, [&](const TZorFile &f) { return f.FileTypeId == fileTypeId; });
}

bool TEvent::HasAssignedScale(qint32 id) const
{
    return Any(Scales, [&](const TScaleSimple &s) { return s.Id == id; });
}

// The scale checks compare fields copied from each loaded scale row, so they describe the scales
// as of the last LoadEventScales.
bool TEvent::HasScaleAtAddress(qint32 addressId) const
{
    return Any(Scales, [&](const TScaleSimple &s) { return s.AddressId == addressId; });
}

bool TEvent::HasScaleInCity(qint32 cityId) const
{
    return Any(Scales, [&](const TScaleSimple &s) { return s.CityId == cityId; });
}

bool TEvent::HasScaleOfType(qint32 typeId) const
{
    return Any(Scales, [&](const TScaleSimple &s) { return s.TypeId == typeId; });
}

bool TEvent::HasScaleOfKind(qint32 kindId) const
{
    return Any(Scales, [&](const TScaleSimple &s) { return s.KindId == kindId; });
}

// An index outside the list gives an empty string instead of failing: with two users, index 2 or
// -1 returns QString().
QString TEvent::UserText(int index) const
{
    return index >= 0 && index < Users.size() ? zorEvents::UserText(Users.at(index)) : QString();
}

QString TEvent::ScaleText(int index) const
{
    return index >= 0 && index < Scales.size() ? zorEvents::ScaleText(Scales.at(index)) : QString();
}

QString TEvent::CustomerText(int index) const
{
    return index >= 0 && index < Customers.size() ? zorEvents::PartyText(Customers.at(index)) : QString();
}

QString TEvent::ProducerText(int index) const
{
    return index >= 0 && index < Producers.size() ? zorEvents::PartyText(Producers.at(index)) : QString();
}

// Built from the two name fields alone; the phone is not part of the text.
QString TEvent::ContactText() const
{
    return zorEvents::PersonText(ContactSurname, ContactFirstName);
}
