/*
 * Loads a scale and the records attached to it from the server, and writes legalisations,
 * assemblies, services and productions back. Every server call runs through an FbRun helper on a
 * transaction taken from the scale module, mostly TransScale, while the people of records are read
 * on transactions of their own. Row readers turn one query row into one record, and each Load
 * method clears its list and then refills it. Membership tests search only the loaded lists, so
 * the matching Load must come first; the OnServer tests ask the server instead. Saves of
 * event-backed records run the event's change check first, then add people and return the new
 * change counter.
 */
#include "modScale.h"

#include "fbQuery.h"
#include "fbRun.h"
#include "fbTransaction.h"
#include "modScaleModule.h"
#include "zorChangeCheck.h"
#include "zorClock.h"
#include "zorResources.h"
#include "zorScaleTexts.h"

#include <algorithm>

namespace {
using M = TModuleScaleManager;

// Any is std::any_of over the whole list, so it gives false on an empty list.
template <class L, class P>
bool Any(const L &list, P &&pred)
{
    return std::any_of(list.begin(), list.end(), std::forward<P>(pred));
}

// --- Row readers, one per procedure

// ZDARZ_POBIERZ_UZYTKOWNIKOW: the people of an event.
TUser ReadRecordUser(TFbQuery &q)
{
    TUser u;
    u.Id = q.FieldByName("ID_UZYTKOWNIK").AsInt();
    u.FirstName = q.FieldByName("IMIE").AsString();
    u.LastName = q.FieldByName("NAZWISKO").AsString();
    u.Login = q.FieldByName("LOGIN").AsString();
    u.Note = q.FieldByName("NOTATKA").AsString();
    u.UserType = q.FieldByName("TYP_UZYTKOWNIKA").AsInt();
    u.Active = q.FieldByName("AKTYWNY").AsInt();
    return u;
}

// WAGI_LEGALIZACJE_POBIERZ
TScaleLegalisation ReadLegalisation(TFbQuery &q)
{
    TScaleLegalisation l;
    l.Id = q.FieldByName("ID_LEGALIZACJA").AsInt();
    l.DateStart = q.FieldByName("DATA_START").AsDateTime();
    l.DateStop = q.FieldByName("DATA_STOP").AsDateTime();
    l.LegalTypeId = q.FieldByName("ID_TYP").AsInt();
    l.AuthorId = q.FieldByName("ID_AUTOR").AsInt();
    l.Note = q.FieldByName("NOTATKA").AsString();
    l.LegalTypeName = q.FieldByName("TYP_NAZWA").AsString();
    l.EventId = q.FieldByName("ID_ZDARZENIE").AsInt();
    l.StatusId = q.FieldByName("ID_STATUS").AsInt();
    l.StatusName = q.FieldByName("STATUS").AsString();
    l.AuthorName = q.FieldByName("AUTOR").AsString();
    l.AuthorDate = q.FieldByName("DATA_AUTOR").AsDateTime();
    l.OrderNumber = q.FieldByName("NR_SUBIEKT").AsString();
    l.ChangeCount = q.FieldByName("ZMIANA").AsInt();
    return l;
}

// WAGI_PLIKI_POBIERZ
TZorFile ReadScaleFile(TFbQuery &q)
{
    TZorFile f;
    f.FileId = q.FieldByName("ID_PLIK").AsInt();
    f.Name = q.FieldByName("NAZWA").AsString();
    f.DateAdded = q.FieldByName("DATA_DODANIA").AsDateTime();
    f.DateModified = q.FieldByName("DATA_MODYFIKACJI").AsDateTime();
    f.Size = q.FieldByName("ROZMIAR").AsInt();
    f.Note = q.FieldByName("NOTATKA").AsString();
    f.FileTypeId = q.FieldByName("ID_TYP_PLIKU").AsInt();
    f.FileTypeName = q.FieldByName("TYP_PLIKU").AsString();
    f.OriginPath = q.FieldByName("SCIEZKA").AsString();
    return f;
}

// WAGI_POBIERZ_ZDARZ_01
TEventSimple ReadScaleEvent(TFbQuery &q)
{
    TEventSimple e;
    e.Id = q.FieldByName("ID").AsInt();
    e.TypeId = q.FieldByName("ID_TYP").AsInt();
    e.StatusId = q.FieldByName("ID_STATUS").AsInt();
    e.EventDate = q.FieldByName("DATA").AsDateTime();
    e.Description = q.FieldByName("OPIS").AsString();
    e.TypeName = q.FieldByName("TYP_NAZWA").AsString();
    e.StatusName = q.FieldByName("STATUS_NAZWA").AsString();
    e.IconIndex = q.FieldByName("INDEX_IKONY").AsInt();
    e.ReminderDays = q.FieldByName("PRZYPOMNIENIE_DNI").AsInt();
    e.AuthorId = q.FieldByName("ID_AUTOR").AsInt();
    // ILE_PLIKOW is a count, and only whether it is above zero is kept, so 3 files and 1 file both
    // give true.
    e.HasFiles = q.FieldByName("ILE_PLIKOW").AsInt() > 0;
    return e;
}

// WAGA_POBIERZ_SERWISY
TScaleService ReadService(TFbQuery &q)
{
    TScaleService s;
    s.EventId = q.FieldByName("ID_ZDARZENIE").AsInt();
    s.Note = q.FieldByName("NOTATKA").AsString();
    s.ServiceDate = q.FieldByName("DATA_SERWISU").AsDateTime();
    s.StatusId = q.FieldByName("ID_STATUS").AsInt();
    s.AuthorId = q.FieldByName("ID_AUTOR").AsInt();
    s.Id = q.FieldByName("ID").AsInt();
    s.ServiceTypeId = q.FieldByName("ID_TYP_SERWISU").AsInt();
    s.StatusName = q.FieldByName("STATUS").AsString();
    s.IconIndex = q.FieldByName("INDEX_IKONY").AsInt();
    s.ServiceTypeName = q.FieldByName("TYP_SERWISU").AsString();
    s.AuthorName = q.FieldByName("AUTOR").AsString();
    s.AuthorDate = q.FieldByName("DATA_AUTOR").AsDateTime();
    s.OrderNumber = q.FieldByName("NR_SUBIEKT").AsString();
    s.ChangeCount = q.FieldByName("ZMIANA").AsInt();
    return s;
}

// A date-time parameter, NULL when not set.
void SetDateTime(TFbQuery &q, const char *name, const QDateTime &value)
{
    // An invalid QDateTime, such as a default-constructed one, is sent as NULL instead of a date.
    if (value.isValid())
        q.ParamByName(name).SetDateTime(value);
    else
        q.ParamByName(name).SetNull();
}

// The change check of an event-backed record: only an existing record
// (id above 0) of a known event is checked.
std::optional<TOutcome> CheckEvent(TFbTransaction &tr, qint32 id, const TLoadedEvent &loaded)
{
    // A record with id 0 or less gets no check, and the save goes ahead at once.
    if (id <= 0)
        return std::nullopt;
    // Callers return any outcome Lock gives back as the save's result instead of saving. An empty
    // optional lets the save continue.
    return zorChangeCheck::Lock(tr, enEvent, loaded.EventId, loaded.ChangeCount);
}

// Success(recordId) with the event's change counter now.
TOutcome SavedWithEvent(TFbTransaction &tr, qint32 recordId, qint32 eventId)
{
    TOutcome o = TOutcome::Success(recordId);
    // The counter is read after the save and the added people, in the same transaction, so it
    // reflects those writes.
    o.ChangeCount = zorChangeCheck::Current(tr, enEvent, eventId);
    return o;
}

// Adds the people to an event; ids of 0 or less are no one.
void AddUsers(TFbTransaction &tr, qint32 eventId, const QList<qint32> &userIds)
{
    // Each id runs its own insert and ids are not deduplicated. For example, {3, 0, 7} adds 3 and
    // 7 and skips 0.
    for (qint32 userId : userIds) {
        if (userId <= 0)
            continue;
        TFbQuery u(tr, M::SqlAddRecordUser);
        u.ParamByName("ID_ZDARZENIE").SetInt(eventId);
        u.ParamByName("ID_UZYTKOWNIK").SetInt(userId);
        u.Execute();
    }
}
} // namespace

namespace {
// Reads the people of record.EventId into record.Users on the caller's transaction. It has no run
// of its own, so callers wrap it in one.
void ReadUsersInto(TFbTransaction &tr, TScaleEventRecord &record)
{
    // The list is cleared first, so a read that throws partway leaves only the people read so far.
    record.Users.clear();
    TFbQuery q(tr, M::SqlRecordUsers);
    q.ParamByName("ID_ZDARZENIE").SetInt(record.EventId);
    q.Open();
    while (q.Next())
        record.Users.append(ReadRecordUser(q));
}

bool ReadUsers(TFbTransaction &tr, TScaleEventRecord &record)
{
    // The whole read sits in one FbRunVoid call on the given transaction, and that call's success
    // is returned.
    return FbRunVoid(tr, [&] { ReadUsersInto(tr, record); });
}

// The people of every record of a list, in one transaction.
template <class T>
bool ReadUsersOfAll(TFbTransaction &tr, QList<T> &records)
{
    // An empty list returns true without calling FbRunVoid at all.
    if (records.isEmpty())
        return true;
    return FbRunVoid(tr, [&] {
        // All records are read inside one run, so if one read throws, the records after it are not
        // read.
        for (T &record : records)
            ReadUsersInto(tr, record);
    });
}
} // namespace

// CompletionDate starts at the current time, and LoadScale overwrites it with the server's value.
// Only the module's address is kept, so the module must outlive the scale.
TScale::TScale(TModuleScaleManager &module, qint32 id) : Id(id), CompletionDate(zorClock::Now()), FModule(&module) {}

// --- Reading

bool TScale::LoadScale()
{
    // The query uses Execute rather than Open and reads the returned row's fields directly, with
    // no Next loop. Every listed field of the scale is overwritten from that row.
    TFbTransaction &tr = FModule->TransScale();
    return FbRunVoid(tr, [&] {
        TFbQuery q(tr, M::SqlScaleById);
        q.ParamByName("ID").SetInt(Id);
        q.Execute();
        ProducerId = q.FieldByName("ID_PRODUCENT").AsInt();
        Symbol = q.FieldByName("SYMBOL").AsString();
        TypeId = q.FieldByName("ID_TYP").AsInt();
        SerialNumber = q.FieldByName("NR_SERYJNY").AsString();
        AddressId = q.FieldByName("ID_ADRES").AsInt();
        WeightId = q.FieldByName("ID_NOSNOSC").AsInt();
        SensorTypeId = q.FieldByName("ID_TYP_CZUJNIKA").AsInt();
        MeasTypeId = q.FieldByName("ID_TYP_MIERNIKA").AsInt();
        SensorCount = q.FieldByName("LICZBA_CZUJNIKOW").AsInt();
        CableLength = q.FieldByName("DLUGOSC_KABLA").AsInt();
        Note = q.FieldByName("NOTATKA").AsString();
        ProducerName = q.FieldByName("PRODUCENT").AsString();
        CityId = q.FieldByName("ID_MIASTO").AsInt();
        RegionId = q.FieldByName("ID_REGION").AsInt();
        CountryId = q.FieldByName("ID_KRAJ").AsInt();
        CityName = q.FieldByName("MIASTO").AsString();
        Street = q.FieldByName("ULICA").AsString();
        PostOffice = q.FieldByName("POCZTA").AsString();
        CustomerId = q.FieldByName("ID_KLIENT").AsInt();
        StatusId = q.FieldByName("ID_STATUS").AsInt();
        CompletionDate = q.FieldByName("DATA_REALIZACJI").AsDateTime();
        CustomerName = q.FieldByName("KLIENT").AsString();
        StatusName = q.FieldByName("STATUS").AsString();
        TypeName = q.FieldByName("TYP").AsString();
        KindName = q.FieldByName("RODZAJ").AsString();
        Capacity = q.FieldByName("NOSNOSC").AsDouble();
        Capacity2 = q.FieldByName("NOSNOSC_2").AsDouble();
        Capacity3 = q.FieldByName("NOSNOSC_3").AsDouble();
        MeasTypeName = q.FieldByName("TYP_MIERNIKA").AsString();
        SensorTypeName = q.FieldByName("TYP_CZUJNIKA").AsString();
        ContactId = q.FieldByName("ID_KONTAKT").AsInt();
        KindId = q.FieldByName("ID_RODZAJ").AsInt();
        ChangeCount = q.FieldByName("ZMIANA").AsInt();
    });
}

bool TScale::LoadLegalisations()
{
    // The list is cleared before the read, so a failed read can leave it empty or partly filled.
    Legalisations.clear();
    TFbTransaction &tr = FModule->TransScale();
    const bool ok = FbRunVoid(tr, [&] {
        TFbQuery q(tr, M::SqlLegalisationList);
        q.ParamByName("ID_WAGA").SetInt(Id);
        q.Open();
        while (q.Next())
            Legalisations.append(ReadLegalisation(q));
    });
    // People are read on TransScaleLegal even when the list read failed, for whatever rows
    // arrived. The result is true only if both steps succeed.
    return ReadUsersOfAll(FModule->TransScaleLegal(), Legalisations) && ok;
}

bool TScale::LoadFiles()
{
    // Files carry only their metadata and origin path here; the file bytes are not among the
    // columns read.
    Files.clear();
    TFbTransaction &tr = FModule->TransScale();
    return FbRunVoid(tr, [&] {
        TFbQuery q(tr, M::SqlFileList);
        q.ParamByName("ID_WAGA").SetInt(Id);
        q.Open();
        while (q.Next())
            Files.append(ReadScaleFile(q));
    });
}

bool TScale::LoadEvents()
{
    Events.clear();
    TFbTransaction &tr = FModule->TransScale();
    return FbRunVoid(tr, [&] {
        TFbQuery q(tr, M::SqlEventList);
        q.ParamByName("ID_WAGA").SetInt(Id);
        q.Open();
        while (q.Next())
            Events.append(ReadScaleEvent(q));
    });
}

bool TScale::LoadAttributes()
{
    Attributes.clear();
    TFbTransaction &tr = FModule->TransScale();
    return FbRunVoid(tr, [&] {
        TFbQuery q(tr, M::SqlAttributesOfScale);
        q.ParamByName("ID_WAGA").SetInt(Id);
        q.Open();
        while (q.Next()) {
            // Attributes hold only an id and a name, read inline instead of through a row reader.
            TScaleAttribute a;
            a.Id = q.FieldByName("ID").AsInt();
            a.Name = q.FieldByName("NAZWA").AsString();
            Attributes.append(a);
        }
    });
}

bool TScale::LoadServices()
{
    Services.clear();
    TFbTransaction &tr = FModule->TransScale();
    const bool ok = FbRunVoid(tr, [&] {
        TFbQuery q(tr, M::SqlServiceList);
        q.ParamByName("ID_WAGA").SetInt(Id);
        q.Open();
        while (q.Next())
            Services.append(ReadService(q));
    });
    // Same order as LoadLegalisations, with the people of services read on TransScaleService.
    return ReadUsersOfAll(FModule->TransScaleService(), Services) && ok;
}

namespace {
// The one-row reads of a record a scale has at most one of: the record is
// updated in place when the server has one (windows keep pointing at it),
// made when new, and freed when the server has none (key below 1).
template <class T, class Fill>
bool LoadOptional(TFbTransaction &tr, const QString &sql, qint32 scaleId, const char *keyColumn,
                  std::optional<T> &record, Fill &&fill)
{
    // gone is set inside the run and acted on after it, so the record is reset only once the run
    // is over.
    bool gone = false;
    const bool ok = FbRunVoid(tr, [&] {
        TFbQuery q(tr, sql);
        q.ParamByName("ID_WAGA").SetInt(scaleId);
        q.Execute();
        const qint32 id = q.FieldByName(keyColumn).AsInt();
        // A key below 1, such as 0, means the server has no such record for this scale. The row's
        // other fields are then not read.
        if (id < 1) {
            gone = true;
            return;
        }
        // An existing record is filled in place, so its address stays the same. emplace makes a
        // new one only when there was none.
        fill(q, record ? *record : record.emplace(), id);
    });
    // If the run fails before the key is read, gone stays false and the previously loaded record
    // is kept.
    if (gone)
        record.reset();
    return ok;
}
} // namespace

bool TScale::LoadAssembly()
{
    // The assembly row is keyed by the ID column, and its people are read afterwards on another
    // transaction.
    const bool ok = LoadOptional(FModule->TransScale(), M::SqlAssembly, Id, "ID", Assembly,
                                 [](TFbQuery &q, TScaleAssembly &a, qint32 id) {
                                     a.Id = id;
                                     a.AssemblyDate = q.FieldByName("DATA_MONTAZU").AsDateTime();
                                     a.OrderNumber = q.FieldByName("NR_SUBIEKT").AsString();
                                     a.AuthorId = q.FieldByName("ID_AUTOR").AsInt();
                                     a.StatusId = q.FieldByName("ID_STATUS").AsInt();
                                     a.IconIndex = q.FieldByName("INDEX_IKONY").AsInt();
                                     a.StatusName = q.FieldByName("STATUS").AsString();
                                     a.Note = q.FieldByName("NOTATKA").AsString();
                                     a.GroundDate = q.FieldByName("DATA_PODLOZE").AsDateTime();
                                     a.EventId = q.FieldByName("ID_ZDARZENIE").AsInt();
                                     a.AuthorName = q.FieldByName("AUTOR").AsString();
                                     a.AuthorDate = q.FieldByName("DATA_AUTOR").AsDateTime();
                                     a.ChangeCount = q.FieldByName("ZMIANA").AsInt();
                                 });
    // People are read on TransAssembly only when the row read succeeded and an assembly exists.
    // Otherwise the row read's result is returned as it stands.
    if (!ok || !Assembly)
        return ok;
    return LoadUsers(*Assembly);
}

bool TScale::LoadProduction()
{
    return LoadOptional(FModule->TransScale(), M::SqlProduction, Id, "ID", Production,
                        [this](TFbQuery &q, TScaleProduction &p, qint32 id) {
                            p.Id = id;
                            p.ScaleId = Id;
                            p.DateEnd = q.FieldByName("DATA_ZAKONCZENIA").AsDateTime();
                            p.Note = q.FieldByName("NOTATKA").AsString();
                            p.OrderNumber = q.FieldByName("SUBIEKT_NUMER").AsString();
                            p.ColourName = q.FieldByName("KOLOR").AsString();
                            p.DateStart = q.FieldByName("DATA_ROZPOCZECIA").AsDateTime();
                            p.ColourId = q.FieldByName("ID_KOLOR").AsInt();
                            p.AuthorId = q.FieldByName("ID_AUTOR").AsInt();
                            p.AuthorName = q.FieldByName("AUTOR").AsString();
                            p.AuthorDate = q.FieldByName("DATA_AUTOR").AsDateTime();
                        });
}

bool TScale::LoadContact()
{
    // The contact is keyed by ID_KONTAKT, so a key below 1 drops any contact loaded before.
    return LoadOptional(FModule->TransScale(), M::SqlContact, Id, "ID_KONTAKT", Contact,
                        [](TFbQuery &q, TContactCust &c, qint32 id) {
                            c.Id = id;
                            c.Surname = q.FieldByName("NAZWISKO").AsString();
                            c.Note = q.FieldByName("NOTATKA").AsString();
                            c.PositionName = q.FieldByName("STANOWISKO").AsString();
                            c.Email = q.FieldByName("EMAIL").AsString();
                            c.Phone2 = q.FieldByName("TELEFON_2").AsString();
                            c.Phone1 = q.FieldByName("TELEFON_1").AsString();
                            c.FirstName = q.FieldByName("IMIE").AsString();
                            c.PositionId = q.FieldByName("ID_STANOWISKO").AsInt();
                        });
}

bool TScale::LoadUsers(TScaleLegalisation &legal)
{
    // Each record kind reads its people on its own transaction: legalisations on TransScaleLegal,
    // services on TransScaleService and assemblies on TransAssembly.
    return ReadUsers(FModule->TransScaleLegal(), legal);
}

bool TScale::LoadUsers(TScaleService &service)
{
    return ReadUsers(FModule->TransScaleService(), service);
}

bool TScale::LoadUsers(TScaleAssembly &assembly)
{
    return ReadUsers(FModule->TransAssembly(), assembly);
}

void TScale::ReloadUsersOf(qint32 userId)
{
    // Only legalisations and services whose loaded people include userId are reread. Assembly is
    // not among the records visited, and the result of each reread is ignored.
    for (TScaleLegalisation &l : Legalisations)
        if (l.HasUser(userId))
            LoadUsers(l);
    for (TScaleService &s : Services)
        if (s.HasUser(userId))
            LoadUsers(s);
}

// --- Single names

bool TScale::RefreshName(const QString &sql, qint32 id, QString &name)
{
    TFbTransaction &tr = FModule->TransScale();
    // The name is read into a local and copied out only when the run succeeds, so a failure keeps
    // the old name.
    QString read;
    const bool ok = FbRunVoid(tr, [&] {
        TFbQuery q(tr, sql);
        q.ParamByName("ID").SetInt(id);
        q.Execute();
        read = q.FieldByName("NAZWA").AsString();
    });
    if (ok)
        name = read;
    return ok;
}

bool TScale::RefreshCityName()
{
    return RefreshName(M::SqlCityName, CityId, CityName);
}

bool TScale::RefreshCustomerName()
{
    return RefreshName(M::SqlPartyName, CustomerId, CustomerName);
}

bool TScale::RefreshProducerName()
{
    // Producers and customers share SqlPartyName; only the id passed to it differs.
    return RefreshName(M::SqlPartyName, ProducerId, ProducerName);
}

bool TScale::RefreshKindName()
{
    return RefreshName(M::SqlKindName, KindId, KindName);
}

bool TScale::RefreshMeasTypeName()
{
    return RefreshName(M::SqlMeasTypeName, MeasTypeId, MeasTypeName);
}

bool TScale::RefreshSensorTypeName()
{
    return RefreshName(M::SqlSensorTypeName, SensorTypeId, SensorTypeName);
}

bool TScale::RefreshStatusName()
{
    return RefreshName(M::SqlStatusName, StatusId, StatusName);
}

bool TScale::RefreshTypeName()
{
    return RefreshName(M::SqlTypeName, TypeId, TypeName);
}

bool TScale::RefreshCapacities()
{
    TFbTransaction &tr = FModule->TransScale();
    return FbRunVoid(tr, [&] {
        TFbQuery q(tr, M::SqlCapacities);
        // The capacities are looked up by WeightId, not by the scale's Id, and all three are
        // overwritten from one row.
        q.ParamByName("ID").SetInt(WeightId);
        q.Execute();
        Capacity3 = q.FieldByName("NOSNOSC_3").AsDouble();
        Capacity2 = q.FieldByName("NOSNOSC_2").AsDouble();
        Capacity = q.FieldByName("NOSNOSC").AsDouble();
    });
}

// --- Membership tests

qint32 TScale::LegalIdOfEvent(qint32 eventId) const
{
    // Returns the Id of the first loaded legalisation tied to eventId, or 0 when none is tied to
    // it.
    for (const TScaleLegalisation &l : Legalisations)
        if (l.EventId == eventId)
            return l.Id;
    return 0;
}

bool TScale::HasLegalType(qint32 legalTypeId) const
{
    // This test and the other Has tests below look only at the loaded lists, so they reflect the
    // last Load of each list.
    return Any(Legalisations, [&](const TScaleLegalisation &l) { return l.LegalTypeId == legalTypeId; });
}

bool TScale::HasLegalStatus(qint32 statusId) const
{
    return Any(Legalisations, [&](const TScaleLegalisation &l) { return l.StatusId == statusId; });
}

qint32 TScale::ServiceIdOfEvent(qint32 eventId) const
{
    // Same rule as LegalIdOfEvent: the first matching service's Id, or 0.
    for (const TScaleService &s : Services)
        if (s.EventId == eventId)
            return s.Id;
    return 0;
}

bool TScale::HasServiceStatus(qint32 statusId) const
{
    return Any(Services, [&](const TScaleService &s) { return s.StatusId == statusId; });
}

bool TScale::HasServiceType(qint32 serviceTypeId) const
{
    return Any(Services, [&](const TScaleService &s) { return s.ServiceTypeId == serviceTypeId; });
}

bool TScale::HasEvent(qint32 eventId) const
{
    return Any(Events, [&](const TEventSimple &e) { return e.Id == eventId; });
}

bool TScale::HasEventStatus(qint32 statusId) const
{
    return Any(Events, [&](const TEventSimple &e) { return e.StatusId == statusId; });
}

bool TScale::HasEventType(qint32 typeId) const
{
    return Any(Events, [&](const TEventSimple &e) { return e.TypeId == typeId; });
}

bool TScale::HasFile(qint32 fileId) const
{
    return Any(Files, [&](const TZorFile &f) { return f.FileId == fileId; });
}

bool TScale::HasFileType(qint32 fileTypeId) const
{
    return Any(Files, [&](const TZorFile &f) { return f.FileTypeId == fileTypeId; });
}

bool TScale::HasAttribute(qint32 attributeId) const
{
    return Any(Attributes, [&](const TScaleAttribute &a) { return a.Id == attributeId; });
}

bool TScale::HasEventOnServer(qint32 eventId) const
{
    TFbTransaction &tr = FModule->TransScale();
    // Unlike HasEvent, this asks the server with both the event and the scale id, and counts
    // ZDARZENIE_OK above 0 as found.
    return FbRun(tr, false, [&] {
        TFbQuery q(tr, M::SqlHasEvent);
        q.ParamByName("ID_ZDARZENIE").SetInt(eventId);
        q.ParamByName("ID_WAGA").SetInt(Id);
        q.Execute();
        return q.FieldByName("ZDARZENIE_OK").AsInt() > 0;
    });
}

bool TScale::HasFileOnServer(qint32 fileId) const
{
    TFbTransaction &tr = FModule->TransScale();
    // The server-side match of HasFile, where PLIK_OK above 0 counts as found.
    return FbRun(tr, false, [&] {
        TFbQuery q(tr, M::SqlHasFile);
        q.ParamByName("ID_WAGA").SetInt(Id);
        q.ParamByName("ID_PLIK").SetInt(fileId);
        q.Execute();
        return q.FieldByName("PLIK_OK").AsInt() > 0;
    });
}

// --- Writing

TOutcome TScale::SaveLegalisation(qint32 id, qint32 legalTypeId, const QList<qint32> &userIds,
                                  const QString &orderNumber, const QString &note, const QDateTime &dateStop,
                                  const QDateTime &dateStart, qint32 authorId, qint32 statusId,
                                  const TLoadedEvent &loaded)
{
    // Both Last ids are zeroed before the run, so after a failed or refused save they read 0
    // rather than the ids of an earlier save.
    LastLegalId = 0;
    LastEventId = 0;
    qint32 eventId = 0;
    TFbTransaction &tr = FModule->TransScale();
    const TOutcome o = FbRunOutcome(tr, [&] {
        // The change check runs first, inside the same run as the save. Any outcome it returns
        // replaces the save.
        if (const std::optional<TOutcome> refused = CheckEvent(tr, id, loaded))
            return *refused;
        TFbQuery q(tr, M::SqlSaveLegalisation);
        q.ParamByName("ID_AUTOR").SetInt(authorId);
        // Dates go through SetDateTime, so an invalid date is stored as NULL.
        SetDateTime(q, "DATA_START", dateStart);
        q.ParamByName("ID_STATUS").SetInt(statusId);
        q.ParamByName("ID_WAGA").SetInt(Id);
        q.ParamByName("NOTATKA").SetString(note);
        SetDateTime(q, "DATA_STOP", dateStop);
        q.ParamByName("ID_TYP_LEGALIZACJI").SetInt(legalTypeId);
        // An id of 0 or less skips the change check above. The procedure returns the record's id
        // in NEW_ID.
        q.ParamByName("ID").SetInt(id);
        q.ParamByName("NR_SUBIEKT").SetString(orderNumber);
        q.Execute();
        const TOutcome saved = TOutcome::FromSaveResult(q.FieldByName("NEW_ID").AsInt());
        if (saved.Ok()) {
            // The event id here comes from NEW_ID_ZDARZENIE, while assemblies and services read
            // ID_ZDARZENIE.
            eventId = q.FieldByName("NEW_ID_ZDARZENIE").AsInt();
            // People are added only after a successful save, under the event id the procedure
            // returned, in the same transaction.
            AddUsers(tr, eventId, userIds);
            return SavedWithEvent(tr, saved.Id, eventId);
        }
        return saved;
    });
    // The Last ids are set only from an Ok outcome, whose Id is the saved record's id passed
    // through SavedWithEvent.
    if (o.Ok()) {
        LastLegalId = o.Id;
        LastEventId = eventId;
    }
    return o;
}

TOutcome TScale::SaveAssembly(qint32 id, qint32 statusId, const QString &orderNumber, const QString &note,
                              const QList<qint32> &userIds, const QDateTime &groundDate, const QDateTime &assemblyDate,
                              qint32 authorId, const TLoadedEvent &loaded)
{
    // For assemblies only LastEventId is tracked; no last assembly id is kept.
    LastEventId = 0;
    qint32 eventId = 0;
    TFbTransaction &tr = FModule->TransScale();
    const TOutcome o = FbRunOutcome(tr, [&] {
        if (const std::optional<TOutcome> refused = CheckEvent(tr, id, loaded))
            return *refused;
        TFbQuery q(tr, M::SqlSaveAssembly);
        SetDateTime(q, "DATA_PODLOZE", groundDate);
        q.ParamByName("ID_AUTOR").SetInt(authorId);
        q.ParamByName("NOTATKA").SetString(note);
        q.ParamByName("ID_WAGA").SetInt(Id);
        SetDateTime(q, "DATA_MONTAZU", assemblyDate);
        q.ParamByName("ID_STATUS").SetInt(statusId);
        q.ParamByName("ID").SetInt(id);
        q.ParamByName("NR_SUBIEKT").SetString(orderNumber);
        q.Execute();
        const TOutcome saved = TOutcome::FromSaveResult(q.FieldByName("NEW_ID").AsInt());
        if (saved.Ok()) {
            // Assemblies read their event id from the ID_ZDARZENIE column.
            eventId = q.FieldByName("ID_ZDARZENIE").AsInt();
            AddUsers(tr, eventId, userIds);
            return SavedWithEvent(tr, saved.Id, eventId);
        }
        return saved;
    });
    if (o.Ok())
        LastEventId = eventId;
    return o;
}

TOutcome TScale::SaveService(qint32 id, qint32 statusId, const QString &orderNumber, const QString &note,
                             const QList<qint32> &userIds, const QDateTime &serviceDate, qint32 authorId,
                             qint32 serviceTypeId, const TLoadedEvent &loaded)
{
    // Zeroed for the same reason as in SaveLegalisation: a failed save leaves 0 in both.
    LastServiceId = 0;
    LastEventId = 0;
    qint32 eventId = 0;
    TFbTransaction &tr = FModule->TransScale();
    const TOutcome o = FbRunOutcome(tr, [&] {
        if (const std::optional<TOutcome> refused = CheckEvent(tr, id, loaded))
            return *refused;
        TFbQuery q(tr, M::SqlSaveService);
        q.ParamByName("ID_TYP_SERWISU").SetInt(serviceTypeId);
        q.ParamByName("ID_AUTOR").SetInt(authorId);
        q.ParamByName("NR_SUBIEKT").SetString(orderNumber);
        q.ParamByName("NOTATKA").SetString(note);
        q.ParamByName("ID_WAGA").SetInt(Id);
        SetDateTime(q, "DATA_SERWISU", serviceDate);
        q.ParamByName("ID_STATUS").SetInt(statusId);
        q.ParamByName("ID").SetInt(id);
        q.Execute();
        const TOutcome saved = TOutcome::FromSaveResult(q.FieldByName("NEW_ID").AsInt());
        if (saved.Ok()) {
            eventId = q.FieldByName("ID_ZDARZENIE").AsInt();
            AddUsers(tr, eventId, userIds);
            return SavedWithEvent(tr, saved.Id, eventId);
        }
        return saved;
    });
    if (o.Ok()) {
        // Set only on success, from the outcome's Id and the event id read during the save.
        LastServiceId = o.Id;
        LastEventId = eventId;
    }
    return o;
}

TOutcome TScale::SaveProduction(qint32 id, qint32 colourId, const QString &orderNumber, const QString &note,
                                const QDateTime &dateEnd, const QDateTime &dateStart, qint32 authorId)
{
    LastProductionId = 0;
    TFbTransaction &tr = FModule->TransScale();
    // Productions run no change check, add no people and return no change counter; only the new id
    // comes back.
    const TOutcome o = FbRunOutcome(tr, [&] {
        TFbQuery q(tr, M::SqlSaveProduction);
        q.ParamByName("ID_KOLOR").SetInt(colourId);
        // The order number parameter here is NUMER_SUBIEKT, not NR_SUBIEKT as in the other saves.
        q.ParamByName("NUMER_SUBIEKT").SetString(orderNumber);
        q.ParamByName("NOTATKA").SetString(note);
        q.ParamByName("ID_WAGA").SetInt(Id);
        SetDateTime(q, "DATA_ROZPOCZECIA", dateStart);
        SetDateTime(q, "DATA_ZAKONCZENIA", dateEnd);
        q.ParamByName("ID").SetInt(id);
        q.ParamByName("ID_AUTOR").SetInt(authorId);
        q.Execute();
        return TOutcome::FromSaveResult(q.FieldByName("NEW_ID").AsInt());
    });
    if (o.Ok())
        LastProductionId = o.Id;
    return o;
}

TOutcome TScale::DeleteLegalisation(qint32 legalId)
{
    TFbTransaction &tr = FModule->TransScale();
    // Success carries the id that was passed in once Execute returns. The loaded Legalisations
    // list is left as it is until it is loaded again.
    return FbRunOutcome(tr, [&] {
        TFbQuery q(tr, M::SqlDeleteLegalisation);
        q.ParamByName("ID").SetInt(legalId);
        q.Execute();
        return TOutcome::Success(legalId);
    });
}

TOutcome TScale::DeleteProduction()
{
    // With no production loaded there is no id to delete, so NotFound is returned without a server
    // call.
    if (!Production)
        return TOutcome::Failed(TOutcomeStatus::NotFound);
    // The id is copied before the run. Production itself is kept after the delete, so only
    // LoadProduction clears it.
    const qint32 id = Production->Id;
    TFbTransaction &tr = FModule->TransScale();
    return FbRunOutcome(tr, [&] {
        TFbQuery q(tr, M::SqlDeleteProduction);
        q.ParamByName("ID").SetInt(id);
        q.Execute();
        return TOutcome::Success(id);
    });
}

// --- Texts

QString TScale::CapacityText() const
{
    // All three capacities are formatted together by zorScaleTexts::Capacity.
    return zorScaleTexts::Capacity(Capacity, Capacity2, Capacity3);
}

QString TScale::CaptionText() const
{
    // The caption fills the strtxtScaleDetail_006 pattern with the type, kind, customer and city
    // names as loaded or refreshed so far.
    return zorFormat(strtxtScaleDetail_006, TypeName, KindName, CustomerName, CityName);
}
