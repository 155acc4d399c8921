/*
 * Assembles, runs and prints the global searches. For each search kind a Build method turns a
 * criteria struct into parameterised SQL through TSqlBuilder. RunSearch runs that SQL in the
 * kind's transaction and reads the rows into a TSearchResultData shaped by Columns(kind). The
 * result model then takes the data, and a filter model over it decides which rows are shown. The
 * manager also fills the criterion pick lists and maps entity kinds to the lists they feed.
 * PrepareSearchReport hands a report the shown rows and the print-marked columns, splitting long
 * output into several tables.
 */
#include "modSearchManager.h"

#include "fbQuery.h"
#include "fbRun.h"
#include "fbTransaction.h"
#include "modSearchModule.h"
#include "zorClock.h"
#include "zorConstants.h"
#include "zorLoadPump.h"
#include "zorReport.h"
#include "zorResources.h"

#include <QFile>

namespace {

using M = TModuleSearchManager;

// Adds the fragments present, the first after " where ", the rest after " and ".
class TSqlBuilder {
public:
    explicit TSqlBuilder(const QString &base) { Q.Sql = base; }
    // The first fragment is preceded by SqlWhere and every later one by SqlAnd, so Build methods
    // can add conditions in any combination without tracking which came first. Example: name and
    // city given produce base + SqlWhere + name fragment + SqlAnd + city fragment.
    void Add(const QString &fragment)
    {
        Q.Sql += FAny ? M::SqlAnd : M::SqlWhere;
        Q.Sql += fragment;
        FAny = true;
    }
    // Bindings are only appended, never replaced; the query's lookups return the first binding of
    // a name.
    void Bind(const char *name, const QVariant &value) { Q.Params.append({QString::fromLatin1(name), value}); }
    TSearchQuery Q;

private:
    bool FAny = false;
};

constexpr TSearchColumnType I = TSearchColumnType::Int;
constexpr TSearchColumnType N = TSearchColumnType::Number;
constexpr TSearchColumnType T = TSearchColumnType::Text;
constexpr TSearchColumnType D = TSearchColumnType::DateTime;

// Display formats for DateTime columns in Qt notation; the xlsx export converts them into
// spreadsheet formats.
const char *const DateOnly = "yyyy-MM-dd";
const char *const DateTime = "yyyy-MM-dd hh:mm";

} // namespace

QVariant TSearchQuery::Param(const QString &name) const
{
    // Names match without regard to case, and the first binding of a name wins. An unbound name
    // gives an invalid QVariant, which HasParam tells apart from a bound value.
    for (const auto &p : Params)
        if (p.first.compare(name, Qt::CaseInsensitive) == 0)
            return p.second;
    return {};
}

bool TSearchQuery::HasParam(const QString &name) const
{
    for (const auto &p : Params)
        if (p.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Members are initialised in declaration order, and the view wraps the pointer FResult holds, so
// FResult must be built before FView.
TSearchManager::TSearchManager(TFbConnection &connection)
    : FModule(std::make_unique<TModuleSearchManager>(connection)), FResult(std::make_unique<TSearchResultModel>()),
      FView(std::make_unique<TSearchFilterModel>(FResult.get()))
{}

TSearchManager::~TSearchManager()
{
    // The view goes first so that the filter model never outlives the result model it points to.
    FView.reset();
    FResult.reset();
}

// ---------------------------------------------------------------------------
// Criterion lists

bool TSearchManager::LoadCriterionList(TCriterionList list, qint32 parentId)
{
    // The list is emptied and marked loaded before the query runs, so a failed load leaves it
    // empty but still counted as loaded.
    TCommonSearchTypeList &entries = FLists[int(list)];
    entries.clear();
    FLoaded[int(list)] = true;
    TFbTransaction &tr = FModule->TransLists();
    return FbRunVoid(tr, [&] {
        QString sql;
        // Lists of the same kind of data share one SQL text and differ only in the parameter bound
        // below. The four party lists all use SqlPartiesOfType, split by TYP into customers and
        // producers.
        switch (list) {
        case TCriterionList::CustomerTypes: sql = M::SqlCustomerTypes; break;
        case TCriterionList::ScaleProducers:
        case TCriterionList::LegalProducers:
        case TCriterionList::EventProducers:
        case TCriterionList::EventCustomers: sql = M::SqlPartiesOfType; break;
        case TCriterionList::ScaleTypes:
        case TCriterionList::LegalScaleTypes: sql = M::SqlScaleTypes; break;
        case TCriterionList::ScaleKinds: sql = M::SqlScaleKinds; break;
        case TCriterionList::EventTypes: sql = M::SqlEventTypes; break;
        case TCriterionList::EventStatuses: sql = M::SqlEventStatuses; break;
        case TCriterionList::EventUsers: sql = M::SqlUsers; break;
        case TCriterionList::EventScales: sql = M::SqlScales; break;
        case TCriterionList::LegalTypes: sql = M::SqlLegalTypes; break;
        case TCriterionList::Regions: sql = M::SqlRegions; break;
        case TCriterionList::FileTypes: sql = M::SqlFileTypes; break;
        }
        TFbQuery q(tr, sql);
        switch (list) {
        case TCriterionList::EventCustomers: q.ParamByName("TYP").SetInt(zorPartyType::Customer); break;
        case TCriterionList::ScaleProducers:
        case TCriterionList::LegalProducers:
        case TCriterionList::EventProducers: q.ParamByName("TYP").SetInt(zorPartyType::Producer); break;
        case TCriterionList::ScaleTypes:
        // A negative parent id is bound as 0; the SQL text decides what 0 selects.
        case TCriterionList::LegalScaleTypes: q.ParamByName("ID_PRODUCENT").SetInt(qMax(parentId, 0)); break;
        case TCriterionList::ScaleKinds: q.ParamByName("ID_TYP_WAGI").SetInt(qMax(parentId, 0)); break;
        default: break;
        }
        q.Open();
        const int fId = q.FieldIndex("ID");
        // Users and scales get a display text built from several fields through a format string;
        // every other list shows NAZWA as it stands.
        if (list == TCriterionList::EventUsers) {
            const int fFirst = q.FieldIndex("IMIE"), fLast = q.FieldIndex("NAZWISKO");
            while (q.Next())
                entries.append({q.Field(fId).AsInt(), zorFormat(strtxtSearchGlobal_003, q.Field(fLast).AsString(),
                                                                q.Field(fFirst).AsString())});
        } else if (list == TCriterionList::EventScales) {
            const int fCity = q.FieldIndex("MIASTO"), fCustomer = q.FieldIndex("KLIENT"), fType = q.FieldIndex("TYP");
            while (q.Next())
                entries.append(
                    {q.Field(fId).AsInt(), zorFormat(strtxtSearchGlobal_002, q.Field(fType).AsString(),
                                                     q.Field(fCity).AsString(), q.Field(fCustomer).AsString())});
        } else {
            const int fName = q.FieldIndex("NAZWA");
            while (q.Next())
                entries.append({q.Field(fId).AsInt(), q.Field(fName).AsString()});
        }
    });
}

int TSearchManager::SelectIndex(const TCommonSearchTypeList &list, qint32 id)
{
    // The result is -1 only for an empty list. Otherwise an id below 1, or one not in the list,
    // falls back to the first entry. Example: for ids {5, 7, 9}, id 7 gives 1, while id 8 and id 0
    // give 0.
    if (list.isEmpty())
        return -1;
    if (id >= 1)
        for (int i = 0; i < list.size(); ++i)
            if (list[i].Id == id)
                return i;
    return 0;
}

QList<TCriterionList> TSearchManager::ListsConcerned(int entity)
{
    using L = TCriterionList;
    // Gives the pick lists that hold data of the given entity, so a change to it can reload them.
    // Producers feed three lists, scale types two, the other listed entities one, and any unknown
    // entity none.
    switch (entity) {
    case enCustomer: return {L::EventCustomers};
    case enCustomerType: return {L::CustomerTypes};
    case enProducer: return {L::ScaleProducers, L::LegalProducers, L::EventProducers};
    case enUser: return {L::EventUsers};
    case enEventStatus: return {L::EventStatuses};
    case enEventType: return {L::EventTypes};
    case enScale: return {L::EventScales};
    case enLegalType: return {L::LegalTypes};
    case enScaleType: return {L::ScaleTypes, L::LegalScaleTypes};
    case enScaleKind: return {L::ScaleKinds};
    case enRegion: return {L::Regions};
    case enFileType: return {L::FileTypes};
    default: return {};
    }
}

// ---------------------------------------------------------------------------
// Query assembly

TSearchQuery TSearchManager::BuildCustomers(const TCustomerCriteria &c)
{
    TSqlBuilder b(M::SqlCustomers);
    // The config pair is bound together: a ConfigUserId of 12 gives WG_KONFIG 1 and ID_UZYTKOWNIK
    // 12, while 0 or less gives 0 and 0. TYP1 and TYP2 are bound on every call.
    const bool byConfig = c.ConfigUserId > 0;
    b.Bind("TYP1", c.Typ1);
    b.Bind("TYP2", c.Typ2);
    b.Bind("WG_KONFIG", byConfig ? 1 : 0);
    b.Bind("ID_UZYTKOWNIK", byConfig ? c.ConfigUserId : 0);
    // A criterion that is 0 or empty adds neither a fragment nor a parameter, so it does not
    // narrow the query.
    if (c.CustomerTypeId > 0) {
        b.Add(M::FragCustomerType);
        b.Bind("ID_TYP_KLIENT", c.CustomerTypeId);
    }
    if (!c.Name.isEmpty()) {
        b.Add(M::FragCustomerName);
        b.Bind("NAZWA", c.Name);
    }
    if (!c.City.isEmpty()) {
        b.Add(M::FragCustomerCity);
        b.Bind("MIASTO", c.City);
    }
    if (!c.Nip.isEmpty()) {
        b.Add(M::FragCustomerNip);
        b.Bind("NIP", c.Nip);
    }
    return b.Q;
}

TSearchQuery TSearchManager::BuildProducers(const TProducerCriteria &c)
{
    TSqlBuilder b(M::SqlProducers);
    const bool byConfig = c.ConfigUserId > 0;
    b.Bind("WG_KONFIG", byConfig ? 1 : 0);
    b.Bind("ID_UZYTKOWNIK", byConfig ? c.ConfigUserId : 0);
    if (!c.Name.isEmpty()) {
        b.Add(M::FragProducerName);
        b.Bind("NAZWA", c.Name);
    }
    if (!c.City.isEmpty()) {
        b.Add(M::FragProducerCity);
        b.Bind("MIASTO", c.City);
    }
    if (!c.Nip.isEmpty()) {
        b.Add(M::FragProducerNip);
        b.Bind("NIP", c.Nip);
    }
    return b.Q;
}

TSearchQuery TSearchManager::BuildScales(const TScaleCriteria &c)
{
    TSqlBuilder b(M::SqlScaleList);
    // The user id is bound on every call; each criterion below binds its parameter only together
    // with its fragment.
    b.Bind("ID_UZYTKOWNIK", c.UserId);
    if (c.ProducerId > 0) {
        b.Add(M::FragScaleProducer);
        b.Bind("ID_PRODUCENT", c.ProducerId);
    }
    if (!c.Customer.isEmpty()) {
        b.Add(M::FragScaleCustomer);
        b.Bind("KLIENT", c.Customer);
    }
    if (c.ScaleTypeId > 0) {
        b.Add(M::FragScaleType);
        b.Bind("ID_TYP_WAGI", c.ScaleTypeId);
    }
    if (c.ScaleKindId > 0) {
        b.Add(M::FragScaleKind);
        b.Bind("ID_RODZAJ", c.ScaleKindId);
    }
    // Capacity counts as a criterion from 0 upward, so a lower bound of 0 still filters.
    // CapacityTo is bound as given, with no check against CapacityFrom.
    if (c.CapacityFrom >= 0) {
        b.Add(M::FragScaleCapacity);
        b.Bind("NOSNOSC_START", c.CapacityFrom);
        b.Bind("NOSNOSC_STOP", c.CapacityTo);
    }
    // A valid DateFrom switches on the range and binds DateTo as it is.
    if (c.DateFrom.isValid()) {
        b.Add(M::FragScaleDate);
        b.Bind("DATA_START", c.DateFrom);
        b.Bind("DATA_STOP", c.DateTo);
    }
    if (!c.City.isEmpty()) {
        b.Add(M::FragScaleCity);
        b.Bind("MIASTO", c.City);
    }
    if (!c.Serial.isEmpty()) {
        b.Add(M::FragScaleSerial);
        b.Bind("NR_SERYJNY", c.Serial);
    }
    if (!c.Region.isEmpty()) {
        // RegionExact chooses between two fragments that both read the REGION parameter.
        b.Add(c.RegionExact ? M::FragScaleRegionExact : M::FragScaleRegion);
        b.Bind("REGION", c.Region);
    }
    return b.Q;
}

TSearchQuery TSearchManager::BuildEvents(const TEventCriteria &c)
{
    TSqlBuilder b(M::SqlEvents);
    // These five ids are bound on every search, each clamped so none is negative; only type,
    // status and date add where-conditions.
    b.Bind("ID_KLIENT", qMax(c.CustomerId, 0));
    b.Bind("ID_PRODUCENT", qMax(c.ProducerId, 0));
    b.Bind("ID_WAGA", qMax(c.ScaleId, 0));
    b.Bind("ID_UZYTKOWNIK", qMax(c.UserId, 0));
    b.Bind("ID_UZYTKOWNIK_ZALOG", qMax(c.LoggedUserId, 0));
    if (c.TypeId > 0) {
        b.Add(M::FragEventType);
        b.Bind("ID_TYP", c.TypeId);
    }
    if (c.StatusId > 0) {
        b.Add(M::FragEventStatus);
        b.Bind("ID_STATUS", c.StatusId);
    }
    if (c.DateFrom.isValid()) {
        b.Add(M::FragEventDate);
        b.Bind("DATA_START", c.DateFrom);
        b.Bind("DATA_STOP", c.DateTo);
    }
    return b.Q;
}

TSearchQuery TSearchManager::BuildLegalisations(const TLegalCriteria &c)
{
    TSqlBuilder b(M::SqlLegalisations);
    b.Bind("ID_UZYTKOWNIK", c.UserId);
    if (c.TypeId > 0) {
        b.Add(M::FragLegalType);
        b.Bind("ID_TYP", c.TypeId);
    }
    if (c.DateFrom.isValid()) {
        b.Add(M::FragLegalDate);
        b.Bind("DATA_START", c.DateFrom);
        b.Bind("DATA_STOP", c.DateTo);
    }
    if (c.RegionId > 0) {
        b.Add(M::FragLegalRegion);
        b.Bind("ID_REGION", c.RegionId);
    }
    if (c.ProducerId > 0) {
        b.Add(M::FragLegalProducer);
        b.Bind("ID_PRODUCENT", c.ProducerId);
    }
    if (c.ScaleTypeId > 0) {
        b.Add(M::FragLegalScaleType);
        b.Bind("ID_TYP_WAGI", c.ScaleTypeId);
    }
    return b.Q;
}

TSearchQuery TSearchManager::BuildOrderNumbers(qint32 userId, const QString &text)
{
    // This kind has no optional fragments: both parameters are bound every time, an empty text
    // included.
    TSqlBuilder b(M::SqlOrderNumbers);
    b.Bind("TEKST", text);
    b.Bind("ID_UZYTKOWNIK", userId);
    return b.Q;
}

TSearchQuery TSearchManager::BuildFiles(qint32 userId, qint32 fileTypeId, const QString &name,
                                        const QString &description)
{
    TSqlBuilder b(M::SqlFiles);
    b.Bind("NAZWA", name);
    b.Bind("OPIS", description);
    // Like the texts, every parameter is bound each time; a negative file type id becomes 0.
    b.Bind("ID_TYP_PLIKU", qMax(fileTypeId, 0));
    b.Bind("ID_UZYTKOWNIK", userId);
    return b.Q;
}

QList<TSearchColumnSpec> TSearchManager::Columns(int kind)
{
    // Each entry gives the field name, value type, caption key, display width and display format.
    // The entries with a null caption key and width 0 are ids and extra fields read with the row.
    // The Files size column's "2" is a decimal count, which the xlsx export writes as "0.00". An
    // unknown kind gives no columns.
    switch (kind) {
    case zorSearchKind::Customers:
        return {
            {"NAZWA", T, "strtxtSearchGlobal_007", 30, nullptr},
            {"MIASTO", T, "strtxtSearchGlobal_008", 20, nullptr},
            {"TYP_KLIENT", T, "strtxtSearchGlobal_009", 20, nullptr},
            {"ULICA", T, "strtxtSearchGlobal_010", 20, nullptr},
            {"POCZTA", T, "strtxtSearchGlobal_011", 25, nullptr},
            {"TELEFON", T, "strtxtSearchGlobal_012", 20, nullptr},
            {"NOTATKA", T, "strtxtSearchGlobal_015", 45, nullptr},
            {"NIP", T, "strtxtSearchGlobal_016", 20, nullptr},
            {"REGON", T, "strtxtSearchGlobal_017", 20, nullptr},
            {"WWW", T, "strtxtSearchGlobal_018", 25, nullptr},
            {"AUTOR", T, "strtxtSearchGlobal_065", 25, nullptr},
            {"ID", I, nullptr, 0, nullptr},
            {"ID_ADRES", I, nullptr, 0, nullptr},
            {"ID_MIASTO", I, nullptr, 0, nullptr},
            {"ID_REGION", I, nullptr, 0, nullptr},
            {"ID_KRAJ", I, nullptr, 0, nullptr},
            {"ID_TYP_KLIENT", I, nullptr, 0, nullptr},
            {"INDEX_IKONY", I, nullptr, 0, nullptr},
            {"ID_AUTOR", I, nullptr, 0, nullptr},
            {"ID_TYP", I, nullptr, 0, nullptr},
            {"FAX", T, nullptr, 0, nullptr},
            {"EMAIL", T, nullptr, 0, nullptr},
        };
    case zorSearchKind::Producers:
        return {
            {"NAZWA", T, "strtxtSearchGlobal_007", 30, nullptr},
            {"MIASTO", T, "strtxtSearchGlobal_008", 20, nullptr},
            {"ULICA", T, "strtxtSearchGlobal_010", 20, nullptr},
            {"POCZTA", T, "strtxtSearchGlobal_011", 25, nullptr},
            {"TELEFON", T, "strtxtSearchGlobal_012", 20, nullptr},
            {"FAX", T, "strtxtSearchGlobal_013", 20, nullptr},
            {"EMAIL", T, "strtxtSearchGlobal_014", 25, nullptr},
            {"NOTATKA", T, "strtxtSearchGlobal_015", 45, nullptr},
            {"NIP", T, "strtxtSearchGlobal_016", 20, nullptr},
            {"REGON", T, "strtxtSearchGlobal_017", 20, nullptr},
            {"WWW", T, "strtxtSearchGlobal_018", 25, nullptr},
            {"ID", I, nullptr, 0, nullptr},
            {"ID_ADRES", I, nullptr, 0, nullptr},
            {"ID_MIASTO", I, nullptr, 0, nullptr},
            {"ID_REGION", I, nullptr, 0, nullptr},
            {"ID_KRAJ", I, nullptr, 0, nullptr},
            {"ID_TYP_KLIENT", I, nullptr, 0, nullptr},
            {"INDEX_IKONY", I, nullptr, 0, nullptr},
            {"TYP_KLIENT", T, nullptr, 0, nullptr},
        };
    case zorSearchKind::Scales:
        return {
            {"TYP", T, "strtxtSearchGlobal_031", 20, nullptr},
            {"MIASTO", T, "strtxtSearchGlobal_008", 20, nullptr},
            {"KLIENT", T, "strtxtSearchGlobal_032", 20, nullptr},
            {"DATA_REALIZACJI", D, "strtxtSearchGlobal_041", 20, DateOnly},
            {"PRODUCENT", T, "strtxtSearchGlobal_042", 20, nullptr},
            {"TYP_CZUJNIKA", T, "strtxtSearchGlobal_043", 20, nullptr},
            {"TYP_MIERNIKA", T, "strtxtSearchGlobal_044", 20, nullptr},
            {"NOSNOSC", N, "strtxtSearchGlobal_045", 15, nullptr},
            {"NOSNOSC_2", N, "strtxtSearchGlobal_053", 15, nullptr},
            {"NOSNOSC_3", N, "strtxtSearchGlobal_054", 15, nullptr},
            {"LICZBA_CZUJNIKOW", I, "strtxtSearchGlobal_046", 15, nullptr},
            {"DLUGOSC_KABLA", I, "strtxtSearchGlobal_047", 15, nullptr},
            {"ULICA", T, "strtxtSearchGlobal_010", 20, nullptr},
            {"POCZTA", T, "strtxtSearchGlobal_011", 25, nullptr},
            {"NOTATKA", T, "strtxtSearchGlobal_015", 45, nullptr},
            {"SYMBOL", T, "strtxtSearchGlobal_048", 20, nullptr},
            {"NR_SERYJNY", T, "strtxtSearchGlobal_049", 20, nullptr},
            {"STATUS", T, "strtxtSearchGlobal_025", 20, nullptr},
            {"RODZAJ", T, "strtxtSearchGlobal_051", 20, nullptr},
            {"REGION", T, "strtxtSearchGlobal_064", 20, nullptr},
            {"ID", I, nullptr, 0, nullptr},
            {"ID_PRODUCENT", I, nullptr, 0, nullptr},
            {"ID_TYP", I, nullptr, 0, nullptr},
            {"ID_ADRES", I, nullptr, 0, nullptr},
            {"ID_NOSNOSC", I, nullptr, 0, nullptr},
            {"ID_TYP_CZUJNIKA", I, nullptr, 0, nullptr},
            {"ID_TYP_MIERNIKA", I, nullptr, 0, nullptr},
            {"ID_KLIENT", I, nullptr, 0, nullptr},
            {"ID_STATUS", I, nullptr, 0, nullptr},
            {"ID_MIASTO", I, nullptr, 0, nullptr},
            {"ID_REGION", I, nullptr, 0, nullptr},
            {"ID_KRAJ", I, nullptr, 0, nullptr},
            {"ID_RODZAJ", I, nullptr, 0, nullptr},
            {"ID_KONTAKT", I, nullptr, 0, nullptr},
        };
    case zorSearchKind::Events:
        return {
            {"TYP_NAZWA", T, "strtxtSearchGlobal_022", 25, nullptr},
            {"DATA", D, "strtxtSearchGlobal_023", 20, DateTime},
            {"OPIS", T, "strtxtSearchGlobal_024", 65, nullptr},
            {"STATUS_NAZWA", T, "strtxtSearchGlobal_025", 20, nullptr},
            {"KONTAKT_IMIE", T, "strtxtSearchGlobal_056", 15, nullptr},
            {"KONTAKT_NAZWISKO", T, "strtxtSearchGlobal_057", 15, nullptr},
            {"KONTAKT_TEL_1", T, "strtxtSearchGlobal_058", 15, nullptr},
            {"ID", I, nullptr, 0, nullptr},
            {"ID_TYP", I, nullptr, 0, nullptr},
            {"ID_STATUS", I, nullptr, 0, nullptr},
            {"PRZYPOMNIENIE_DNI", I, nullptr, 0, nullptr},
            {"INDEX_IKONY", I, nullptr, 0, nullptr},
            {"ID_KONTAKT", I, nullptr, 0, nullptr},
        };
    case zorSearchKind::Legalisations:
        return {
            {"TYP_LEGAL", T, "strtxtSearchGlobal_028", 15, nullptr},
            {"DATA_OD", D, "strtxtSearchGlobal_029", 15, DateOnly},
            {"DATA_DO", D, "strtxtSearchGlobal_030", 15, DateTime},
            {"WAGA_TYP", T, "strtxtSearchGlobal_031", 20, nullptr},
            {"WAGA_MIASTO", T, "strtxtSearchGlobal_008", 20, nullptr},
            {"WAGA_KLIENT", T, "strtxtSearchGlobal_032", 20, nullptr},
            {"NOTATKA", T, "strtxtSearchGlobal_015", 55, nullptr},
            {"ID", I, nullptr, 0, nullptr},
            {"ID_WAGA", I, nullptr, 0, nullptr},
            {"ID_TYP", I, nullptr, 0, nullptr},
        };
    case zorSearchKind::OrderNumbers:
        return {
            {"NR_SUBIEKT", T, "strtxtSearchGlobal_066", 20, nullptr},
            {"TYP_NAZWA", T, "strtxtSearchGlobal_022", 25, nullptr},
            {"DATA", D, "strtxtSearchGlobal_023", 20, DateOnly},
            {"OPIS", T, "strtxtSearchGlobal_024", 65, nullptr},
            {"STATUS_NAZWA", T, "strtxtSearchGlobal_025", 20, nullptr},
            {"WAGA_TYP", T, "strtxtSearchGlobal_031", 20, nullptr},
            {"WAGA_MIASTO", T, "strtxtSearchGlobal_008", 20, nullptr},
            {"WAGA_KLIENT", T, "strtxtSearchGlobal_032", 20, nullptr},
            {"ID", I, nullptr, 0, nullptr},
            {"ID_WAGA", I, nullptr, 0, nullptr},
            {"ID_TYP", I, nullptr, 0, nullptr},
            {"ID_STATUS", I, nullptr, 0, nullptr},
        };
    case zorSearchKind::Files:
        return {
            {"NAZWA_PLIKU", T, "strtxtSearchGlobal_070", 40, nullptr},
            {"TYP_NAZWA", T, "strtxtSearchGlobal_071", 25, nullptr},
            {"DATA_DODANIA", D, "strtxtSearchGlobal_072", 20, DateTime},
            {"NOTATKA", T, "strtxtSearchGlobal_024", 65, nullptr},
            {"ROZMIAR", N, "strtxtSearchGlobal_073", 20, "2"},
            {"ID", I, nullptr, 0, nullptr},
            {"ID_WAGA", I, nullptr, 0, nullptr},
            {"ID_TYP", I, nullptr, 0, nullptr},
            {"ID_ZDARZENIE", I, nullptr, 0, nullptr},
        };
    default: return {};
    }
}

// ---------------------------------------------------------------------------
// Searches

void TSearchManager::Bind(TFbQuery &query, const TSearchQuery &q)
{
    // Int values bind as integers and QDate values as dates. Any other type, an invalid QVariant
    // included, is bound through toString.
    for (const auto &p : q.Params) {
        TFbParam param = query.ParamByName(p.first);
        switch (p.second.typeId()) {
        case QMetaType::Int: param.SetInt(p.second.toInt()); break;
        case QMetaType::QDate: param.SetDate(p.second.toDate()); break;
        default: param.SetString(p.second.toString()); break;
        }
    }
}

bool TSearchManager::RunSearch(int kind, const TSearchQuery &query)
{
    // The old result and its filters are dropped first, so a failed search leaves no result open
    // rather than the previous one.
    CloseResult();
    TSearchResultData data(Columns(kind));
    TFbTransaction &tr = FModule->TransSearch(kind);
    // The lambda returns what ReadFrom returns, so a read that answers false fails the search just
    // as a database error does.
    const bool ok = FbRun(tr, false, [&] {
        TFbQuery q(tr, query.Sql);
        Bind(q, query);
        q.Open();
        TLoadPump pump;
        return data.ReadFrom(q, &pump);
    });
    if (!ok)
        return false;
    // The model takes the data only after a complete, successful read.
    FResult->SetResult(kind, std::move(data));
    return true;
}

void TSearchManager::CloseResult()
{
    // Filters are cleared while the result still exists, before the model closes.
    FView->ClearFilters();
    FResult->Close();
}

bool TSearchManager::SearchCustomers(const TCustomerCriteria &c)
{
    return RunSearch(zorSearchKind::Customers, BuildCustomers(c));
}

bool TSearchManager::SearchProducers(const TProducerCriteria &c)
{
    return RunSearch(zorSearchKind::Producers, BuildProducers(c));
}

bool TSearchManager::SearchScales(const TScaleCriteria &c)
{
    return RunSearch(zorSearchKind::Scales, BuildScales(c));
}

bool TSearchManager::SearchEvents(const TEventCriteria &c)
{
    return RunSearch(zorSearchKind::Events, BuildEvents(c));
}

bool TSearchManager::SearchLegalisations(const TLegalCriteria &c)
{
    return RunSearch(zorSearchKind::Legalisations, BuildLegalisations(c));
}

bool TSearchManager::SearchOrderNumbers(qint32 userId, const QString &text)
{
    return RunSearch(zorSearchKind::OrderNumbers, BuildOrderNumbers(userId, text));
}

bool TSearchManager::SearchFiles(qint32 userId, qint32 fileTypeId, const QString &name, const QString &description)
{
    return RunSearch(zorSearchKind::Files, BuildFiles(userId, fileTypeId, name, description));
}

QList<int> TSearchManager::ShownRows() const
{
    // Returns the rows in the view's order and after its filters, each mapped back to its source
    // row in the result, which is what the export and the report index by. Example: if a filter
    // hides source row 1 of rows 0 to 2, the list is {0, 2}.
    const int n = FView->rowCount();
    QList<int> rows;
    rows.reserve(n);
    for (int r = 0; r < n; ++r)
        rows.append(FView->mapToSource(FView->index(r, 0)).row());
    return rows;
}

// ---------------------------------------------------------------------------
// Printing

const QString TSearchManager::SearchReportTemplate = QStringLiteral("ReportSearch.html");
const QString TSearchManager::SearchReportDataSet = QStringLiteral("fDsSearch");

QString TSearchManager::ReportTitle(int kind)
{
    // An unknown kind gives an empty title, which PrepareSearchReport treats as failure.
    switch (kind) {
    case zorSearchKind::Customers: return strtxt_Search_001;
    case zorSearchKind::Producers: return strtxt_Search_002;
    case zorSearchKind::Scales: return strtxt_Search_003;
    case zorSearchKind::Events: return strtxt_Search_004;
    case zorSearchKind::Legalisations: return strtxt_Search_005;
    case zorSearchKind::OrderNumbers: return strtxt_Search_006;
    case zorSearchKind::Files: return strtxt_Search_007;
    default: return QString();
    }
}

bool TSearchManager::PrepareSearchReport(TReport &report) const
{
    // The report is left untouched when the kind has no title, when no visible column carries a
    // print mark, or when no template file is found, because Clear comes only after these checks.
    const QString title = ReportTitle(FResult->Kind());
    if (title.isEmpty())
        return false;
    QList<int> columns;
    for (int c : FResult->VisibleColumns())
        if (FResult->PrintMark(c))
            columns.append(c);
    if (columns.isEmpty())
        return false;
    const QString path = TReport::TemplateFile(SearchReportTemplate, ReportFolder);
    if (path.isEmpty())
        return false;
    // A template that fails to load returns false after the report has already been cleared.
    report.Clear();
    if (!report.LoadTemplate(path))
        return false;
    report.SetCaptionVariables();
    report.SetVariable(QStringLiteral("RAPORT_DATA"), zorClock::Now());
    report.SetVariable(QStringLiteral("RAPORT_TYTUL"), title);
    report.Title = title;

    TReportDataSet set;
    set.Name = SearchReportDataSet;
    // Column names and captions come in visible order, print-marked columns only. Each row holds
    // the display texts as the grid shows them.
    for (int c : columns) {
        set.Columns.append(FResult->ColumnName(c));
        set.Captions.append(FResult->Caption(c));
    }
    const TSearchResultData &d = FResult->Data();
    const QList<int> rows = ShownRows();
    set.Rows.reserve(rows.size());
    for (int r : rows) {
        QVariantList values;
        values.reserve(columns.size());
        for (int c : columns)
            values.append(d.DisplayText(r, c));
        set.Rows.append(values);
    }

    // One long table takes the text layout a time that grows with the
    // square of its rows: the rows are printed as tables of ReportChunkRows
    // rows each, under one heading, with the same column widths so that
    // they read as one table.
    QFile file(path);
    // The template is read again as plain text. If it cannot be opened, or lacks the marker, the
    // loaded template and the single full data set are used as they are.
    QString text;
    if (file.open(QIODevice::ReadOnly))
        text = QString::fromUtf8(file.readAll());
    const QString mark = QStringLiteral("<!--TABLE %1-->").arg(SearchReportDataSet);
    if (text.contains(mark)) {
        // Each column gets a share of the page width, with widths below 1 counted as 1; the total
        // is never zero because columns is not empty here. Example: widths 30, 20 and 0 count as
        // 30, 20 and 1, total 51, giving 58.8, 39.2 and 2.0 percent.
        int total = 0;
        for (int c : columns)
            total += qMax(FResult->DisplayWidth(c), 1);
        QStringList widths;
        for (int c : columns)
            widths.append(QString::number(100.0 * qMax(FResult->DisplayWidth(c), 1) / total, 'f', 1));
        QString tables;
        // Ceiling division, at least 1, so an empty result still yields one table with the
        // heading. Example: if ReportChunkRows were 100, 250 rows would give (250 + 99) / 100 = 3
        // chunks of 100, 100 and 50 rows.
        const int chunks = qMax(1, int((set.Rows.size() + ReportChunkRows - 1) / ReportChunkRows));
        for (int k = 0; k < chunks; ++k) {
            TReportDataSet chunk;
            // Chunk sets are named fDsSearch_1, fDsSearch_2 and so on, and carry only columns and
            // rows. Their cell placeholders take the form [fDsSearch_k.COLUMN].
            chunk.Name = QStringLiteral("%1_%2").arg(SearchReportDataSet).arg(k + 1);
            chunk.Columns = set.Columns;
            chunk.Rows = set.Rows.mid(k * ReportChunkRows, ReportChunkRows);
            tables += QStringLiteral("<table class=\"grid\" width=\"100%\" border=\"1\" cellspacing=\"0\" "
                                     "cellpadding=\"3\" style=\"border-collapse: collapse;\">");
            // Only the first table has a heading. Its captions go through the report variables
            // SEARCH_CAPTION_1, SEARCH_CAPTION_2 and so on, not as literal text in the HTML.
            if (k == 0) {
                tables += QStringLiteral("<thead><tr>");
                for (int i = 0; i < columns.size(); ++i) {
                    const QString caption = QStringLiteral("SEARCH_CAPTION_%1").arg(i + 1);
                    report.SetVariable(caption, set.Captions[i]);
                    tables += QStringLiteral("<th align=\"left\" width=\"%1%\">[%2]</th>").arg(widths[i], caption);
                }
                tables += QStringLiteral("</tr></thead>");
            }
            // The BAND markers around one row of placeholders name the chunk whose rows fill it.
            tables += QStringLiteral("<!--BAND %1--><tr>").arg(chunk.Name);
            for (int i = 0; i < columns.size(); ++i)
                tables += QStringLiteral("<td width=\"%1%\">[%2.%3]</td>").arg(widths[i], chunk.Name, set.Columns[i]);
            tables += QStringLiteral("</tr><!--/BAND %1--></table>").arg(chunk.Name);
            report.AddDataSet(std::move(chunk));
        }
        text.replace(mark, tables);
        report.SetTemplateText(text);
    }
    // The full set is added in every case, after any chunks.
    report.AddDataSet(std::move(set));
    return true;
}
