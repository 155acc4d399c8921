/*
 * Creates the search module's transactions on one connection and defines every SQL text the global
 * search uses. The constructor makes one transaction for the criterion lists and then one per
 * search kind, so searches of different kinds never share a transaction. The constants come in
 * three groups: the queries that fill the criterion lists, one base query per kind, and condition
 * fragments. The manager joins the fragments to a base query with SqlWhere before the first and
 * SqlAnd before each later one. Every fragment names its values as parameters and contains no
 * typed text, so user input reaches the server only through binding.
 */
#include "modSearchModule.h"

#include "fbTransaction.h"
#include "zorConstants.h"

// FTransSearch is a fixed array of 7, and both the constructor loop and TransSearch index it by
// kind. If the number of kinds changes without the array changing, this assertion stops the build
// instead of letting an index run past the array.
static_assert(zorSearchKind::Count == 7, "one search transaction per kind");

TModuleSearchManager::TModuleSearchManager(TFbConnection &connection)
    : FConnection(connection),
      FTransLists(std::make_unique<TFbTransaction>(connection, QStringLiteral("TransSearchLists"), true))
{
    // Transactions are created in kind order, named TransSearch0 to TransSearch6, so array slot k
    // is always the transaction of kind k.
    for (int k = 0; k < zorSearchKind::Count; ++k)
        FTransSearch[k] = std::make_unique<TFbTransaction>(connection, QStringLiteral("TransSearch%1").arg(k), true);
}

// Defaulted here rather than in the header because destroying the unique_ptr members needs the
// complete TFbTransaction type, which only this file includes.
TModuleSearchManager::~TModuleSearchManager() = default;

TFbTransaction &TModuleSearchManager::TransSearch(int kind) const
{
    // A kind outside 0..Count-1 is not rejected. For example, a kind of 7 or -1 quietly returns
    // the transaction of kind 0, which keeps the index inside the array.
    return *FTransSearch[kind >= 0 && kind < zorSearchKind::Count ? kind : 0];
}

// Criterion lists ---------------------------------------------------------

const QString TModuleSearchManager::SqlCustomerTypes =
    QStringLiteral("select id, nazwa, index_ikony from KLIENCI_POBIERZ_TYPY");
// The list queries that take a value name it as a parameter (:typ, :id_producent, :id_typ_wagi),
// which the caller binds before the query opens.
const QString TModuleSearchManager::SqlPartiesOfType =
    QStringLiteral("select id, nazwa from SZUKAJ_KL_PROD_POBIERZ(:typ)");
const QString TModuleSearchManager::SqlScaleTypes =
    QStringLiteral("select id, nazwa from WAGI_POBIERZ_TYPY('', :id_producent)");
const QString TModuleSearchManager::SqlScaleKinds =
    QStringLiteral("select id, nazwa from WAGI_POBIERZ_RODZAJ_DLA_TYPU(:id_typ_wagi)");
const QString TModuleSearchManager::SqlEventTypes = QStringLiteral("select id, nazwa from ZDARZ_POBIERZ_LISTE('')");
const QString TModuleSearchManager::SqlEventStatuses =
    QStringLiteral("select id, nazwa from ZDARZ_POBIERZ_STATUSY('')");
const QString TModuleSearchManager::SqlUsers = QStringLiteral("select id, imie, nazwisko from SZUKAJ_UZYTK_POBIERZ_01");
const QString TModuleSearchManager::SqlScales =
    QStringLiteral("select id, miasto, klient, typ from SZUKAJ_WAGI_POBIERZ");
const QString TModuleSearchManager::SqlLegalTypes =
    QStringLiteral("select id, nazwa, id_legalizacje_okresy, okres_waznosci_miesiecy, legalizacja_okres_nazwa "
                   "from WAGI_POBIERZ_TYPY_LEGALIZACJI");
const QString TModuleSearchManager::SqlRegions = QStringLiteral("select id, nazwa from REGION_POBIERZ_BY_KRAJ(0)");
const QString TModuleSearchManager::SqlFileTypes = QStringLiteral("select id, nazwa from PLIKI_POBIERZ_TYPY");

// Searches ------------------------------------------------------------------

const QString TModuleSearchManager::SqlCustomers = QStringLiteral(
    "select id, nazwa, miasto, typ_klient, ulica, poczta, telefon, fax, email, notatka, nip, regon, www, id_adres, "
    "id_miasto, id_region, id_kraj, id_typ_klient, index_ikony, id_typ, autor, id_autor "
    "from SZUKAJ_KLIENT_POBIERZ(:typ1, :typ2, :wg_konfig, :id_uzytkownik)");
// The producer base query passes a fixed 2 as its first argument, so the user's choices only
// narrow the rows through the fragments appended after it.
const QString TModuleSearchManager::SqlProducers = QStringLiteral(
    "select id, nazwa, miasto, typ_klient, ulica, poczta, telefon, fax, email, notatka, nip, regon, www, id_adres, "
    "id_miasto, id_region, id_kraj, id_typ_klient, index_ikony "
    "from KL_PROD_POBIERZ_BY_TYP(2, '', :wg_konfig, :id_uzytkownik)");
// This base query selects both the display columns and the id columns. Every fragment in the scale
// group filters on one of these selected names, so a fragment column dropped from this list would
// break that condition.
const QString TModuleSearchManager::SqlScaleList = QStringLiteral(
    "select typ, rodzaj, miasto, region, klient, data_realizacji, producent, typ_czujnika, typ_miernika, nosnosc, "
    "nosnosc_2, nosnosc_3, liczba_czujnikow, dlugosc_kabla, ulica, poczta, notatka, symbol, nr_seryjny, status, id, "
    "id_producent, id_typ, id_adres, id_nosnosc, id_typ_czujnika, id_typ_miernika, id_klient, id_status, id_miasto, "
    "id_region, id_kraj, id_kontakt, id_rodzaj from WAGI_POBIERZ_LISTE('', :id_uzytkownik)");
// Both user ids travel as parameters. The event fragments then narrow the returned rows by type,
// status and date.
const QString TModuleSearchManager::SqlEvents = QStringLiteral(
    "select id, id_typ, id_status, typ_nazwa, data, status_nazwa, opis, index_ikony, przypomnienie_dni, id_kontakt, "
    "kontakt_imie, kontakt_nazwisko, kontakt_tel_1 "
    "from SZUKAJ_ZDARZENIA_POBIERZ(:id_klient, :id_producent, :id_waga, :id_uzytkownik, :id_uzytkownik_zalog)");
const QString TModuleSearchManager::SqlLegalisations =
    QStringLiteral("select id, id_waga, typ_legal, data_od, data_do, id_typ, waga_typ, waga_miasto, waga_klient, "
                   "notatka, id_region, id_producent, id_typ_wagi from SZUKAJ_LEGALIZACJE_POBIERZ(:id_uzytkownik)");
// Two procedures receive the same :tekst and :id_uzytkownik. UNION merges their rows and drops any
// row that both return, and the outer select orders the combined set newest first by data.
const QString TModuleSearchManager::SqlOrderNumbers = QStringLiteral(
    "select id, id_typ, id_status, data, nr_subiekt, opis, typ_nazwa, status_nazwa, id_waga, waga_klient, "
    "waga_miasto, waga_typ from ("
    " select id, id_typ, id_status, data, nr_subiekt, opis, typ_nazwa, status_nazwa, id_waga, waga_klient, "
    "waga_miasto, waga_typ from SZUKAJ_NR_SUBIEKT_POBIERZ(:tekst, :id_uzytkownik)"
    " union"
    " select id, id_typ, id_status, data, nr_subiekt, opis, typ_nazwa, status_nazwa, id_waga, waga_klient, "
    "waga_miasto, waga_typ from SZUKAJ_NR_SUBIEKT_PROD_POBIERZ(:tekst, :id_uzytkownik)"
    " ) order by data desc");
const QString TModuleSearchManager::SqlFiles =
    QStringLiteral("select id, nazwa_pliku, data_dodania, rozmiar, notatka, id_typ, id_waga, id_zdarzenie, typ_nazwa "
                   "from SZUKAJ_PLIKI_POBIERZ(:nazwa, :opis, :id_typ_pliku, :id_uzytkownik)");

// Both joiners carry spaces on each side, so they can be concatenated directly. For example, a
// base query plus " where " plus one fragment plus " and " plus a second fragment needs no extra
// spacing.
const QString TModuleSearchManager::SqlWhere = QStringLiteral(" where ");
const QString TModuleSearchManager::SqlAnd = QStringLiteral(" and ");

// Texts are compared as typed, up to the longest criterion the search
// accepts, whatever the width of the column.
#define ZOR_TEXT_FRAGMENT(column, param) "(" column " containing cast(:" param " as varchar(255)))"

const QString TModuleSearchManager::FragCustomerType = QStringLiteral("(id_typ_klient = :ID_TYP_KLIENT)");
const QString TModuleSearchManager::FragCustomerName = QStringLiteral(ZOR_TEXT_FRAGMENT("nazwa", "NAZWA"));
const QString TModuleSearchManager::FragCustomerCity = QStringLiteral(ZOR_TEXT_FRAGMENT("miasto", "MIASTO"));
const QString TModuleSearchManager::FragCustomerNip = QStringLiteral(ZOR_TEXT_FRAGMENT("nip", "NIP"));

const QString TModuleSearchManager::FragProducerName = QStringLiteral(ZOR_TEXT_FRAGMENT("nazwa", "NAZWA"));
const QString TModuleSearchManager::FragProducerCity = QStringLiteral(ZOR_TEXT_FRAGMENT("miasto", "MIASTO"));
const QString TModuleSearchManager::FragProducerNip = QStringLiteral(ZOR_TEXT_FRAGMENT("nip", "NIP"));

const QString TModuleSearchManager::FragScaleProducer = QStringLiteral("(id_producent = :ID_PRODUCENT)");
const QString TModuleSearchManager::FragScaleCustomer = QStringLiteral(ZOR_TEXT_FRAGMENT("klient", "KLIENT"));
const QString TModuleSearchManager::FragScaleType = QStringLiteral("(id_typ = :ID_TYP_WAGI)");
const QString TModuleSearchManager::FragScaleKind = QStringLiteral("(id_rodzaj = :ID_RODZAJ)");
// A scale passes if any one of its three capacity columns lies in the inclusive range, and the
// same two parameters serve all three tests. With START 100 and STOP 200, a row with nosnosc 50
// and nosnosc_2 150 passes through the second test.
const QString TModuleSearchManager::FragScaleCapacity =
    QStringLiteral("((nosnosc >= :NOSNOSC_START and nosnosc <= :NOSNOSC_STOP) or "
                   "(nosnosc_2 >= :NOSNOSC_START and nosnosc_2 <= :NOSNOSC_STOP) or "
                   "(nosnosc_3 >= :NOSNOSC_START and nosnosc_3 <= :NOSNOSC_STOP))");
// Both sides are cast to date, so the time of day in data_realizacji is dropped. A row stamped
// late on the DATA_STOP day therefore still passes.
const QString TModuleSearchManager::FragScaleDate =
    QStringLiteral("(cast(data_realizacji as date) >= cast(:DATA_START as date) and "
                   "cast(data_realizacji as date) <= cast(:DATA_STOP as date))");
const QString TModuleSearchManager::FragScaleCity = QStringLiteral(ZOR_TEXT_FRAGMENT("miasto", "MIASTO"));
const QString TModuleSearchManager::FragScaleSerial = QStringLiteral(ZOR_TEXT_FRAGMENT("nr_seryjny", "NR_SERYJNY"));
// upper() on both sides makes this equality case-insensitive. The manager uses it in place of
// FragScaleRegion when RegionExact is set.
const QString TModuleSearchManager::FragScaleRegionExact =
    QStringLiteral("(upper(region) = upper(cast(:REGION as varchar(255))))");
// This is the substring alternative to FragScaleRegionExact for the same :REGION parameter, so a
// search adds only one of the two.
const QString TModuleSearchManager::FragScaleRegion = QStringLiteral(ZOR_TEXT_FRAGMENT("region", "REGION"));

const QString TModuleSearchManager::FragEventType = QStringLiteral("(id_typ = :ID_TYP)");
const QString TModuleSearchManager::FragEventStatus = QStringLiteral("(id_status = :ID_STATUS)");
// The cast to date works as in FragScaleDate, here on the event's data column.
const QString TModuleSearchManager::FragEventDate = QStringLiteral(
    "(cast(data as date) >= cast(:DATA_START as date) and cast(data as date) <= cast(:DATA_STOP as date))");

const QString TModuleSearchManager::FragLegalType = QStringLiteral("(id_typ = :ID_TYP)");
// Only data_od is tested, so a legalisation is found by its start date whatever its data_do is.
const QString TModuleSearchManager::FragLegalDate = QStringLiteral(
    "(cast(data_od as date) >= cast(:DATA_START as date) and cast(data_od as date) <= cast(:DATA_STOP as date))");
const QString TModuleSearchManager::FragLegalRegion = QStringLiteral("(id_region = :ID_REGION)");
const QString TModuleSearchManager::FragLegalProducer = QStringLiteral("(id_producent = :ID_PRODUCENT)");
const QString TModuleSearchManager::FragLegalScaleType = QStringLiteral("(id_typ_wagi = :ID_TYP_WAGI)");

#undef ZOR_TEXT_FRAGMENT
