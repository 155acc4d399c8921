/*
 * Builds the event manager's six named transactions on one connection and defines the text of
 * every query it runs. Each transaction is owned through a unique_ptr for the module's whole life,
 * and the accessors hand out references to them. Callers bind the colon-named parameters by name,
 * so the parameter order of a text only has to match its procedure.
 */
#include "modEventModule.h"

#include "fbTransaction.h"

// All six transactions share the connection given here, and only a reference to it is kept, so the
// connection must outlive the module. The tree, report, status-list and type-list transactions get
// an extra true argument that the manager and event transactions lack.
TModuleEventManager::TModuleEventManager(TFbConnection &connection)
    : FConnection(connection),
      FTransEventTree(std::make_unique<TFbTransaction>(connection, QStringLiteral("TransEventTree"), true)),
      FTransEventManager(std::make_unique<TFbTransaction>(connection, QStringLiteral("TransEventManager"))),
      FTransEvent(std::make_unique<TFbTransaction>(connection, QStringLiteral("TransEvent"))),
      FTransEventReport(std::make_unique<TFbTransaction>(connection, QStringLiteral("TransEventReport"), true)),
      FTransStatusList(std::make_unique<TFbTransaction>(connection, QStringLiteral("TransStatusList"), true)),
      FTransTypeList(std::make_unique<TFbTransaction>(connection, QStringLiteral("TransTypeList"), true))
{}

TModuleEventManager::~TModuleEventManager() = default;

// The procedure takes the user id, the active-only flag and then the two dates, with :data_do
// before :data_od.
const QString TModuleEventManager::SqlEventTree = QStringLiteral(
    "select id, id_typ, id_status, data, typ_nazwa, status_nazwa, index_ikony, przypomnienie_dni, id_waga, "
    "id_autor, nr_subiekt from ZDARZENIA_POBIERZ_BY_DATA_01(:id_uzytkownik, :tylko_aktywne, :data_do, :data_od)");
// The one-event form of the tree read: the same parameters with :ID added between the active-only
// flag and the dates, run as EXECUTE PROCEDURE so it yields at most one row.
const QString TModuleEventManager::SqlEventTreeOne = QStringLiteral(
    "EXECUTE PROCEDURE ZDARZENIA_POBIERZ_BY_DATA_ID_01(:ID_UZYTKOWNIK, :TYLKO_AKTYWNE, :ID, :DATA_DO, :DATA_OD)");
// :ID takes 0 to add an event. The parameter order here differs from the field order of
// TEventRecord, so values must be bound by name.
const QString TModuleEventManager::SqlSaveEvent = QStringLiteral(
    "EXECUTE PROCEDURE KL_PROD_DODAJ_ZDARZENIE(:ID_AUTOR, :ID_STATUS_ZDARZENIA, :ID_KONTAKT, :OPIS, :DATA, "
    ":ID_TYP_ZDARZENIA, :ID, :NR_SUBIEKT)");
// Each of the three assignment procedures links one id to the event, so a save runs one of them
// for every assigned id.
const QString TModuleEventManager::SqlAddEventUser =
    QStringLiteral("EXECUTE PROCEDURE ZDARZ_DODAJ_UZYTKOWNIKA(:ID_ZDARZENIE, :ID_UZYTKOWNIK)");
const QString TModuleEventManager::SqlAddEventScale =
    QStringLiteral("EXECUTE PROCEDURE ZDARZ_DODAJ_WAGE(:ID_ZDARZENIE, :ID_WAGA)");
const QString TModuleEventManager::SqlAddEventParty =
    QStringLiteral("EXECUTE PROCEDURE ZDARZ_DODAJ_KLIENTA(:ID_ZDARZENIE, :ID_KLIENT)");
const QString TModuleEventManager::SqlDeleteEvent = QStringLiteral("EXECUTE PROCEDURE ZDARZ_USUN(:ID_ZDARZENIE)");
const QString TModuleEventManager::SqlEventExists =
    QStringLiteral("EXECUTE PROCEDURE ZDARZ_SPRAWDZ_BY_ID(:ID_ZDARZENIE)");
// One procedure both adds and changes a type, chosen by :ID.
const QString TModuleEventManager::SqlSaveType = QStringLiteral("EXECUTE PROCEDURE ZDARZ_DODAJ_TYP(:NAZWA, :ID)");
const QString TModuleEventManager::SqlDeleteType = QStringLiteral("EXECUTE PROCEDURE ZDARZ_USUN_TYP(:ID)");
// :KONCZY_ZDARZENIE comes last, after :ID.
const QString TModuleEventManager::SqlSaveStatus = QStringLiteral(
    "EXECUTE PROCEDURE ZDARZ_DODAJ_STATUS(:INDEX_IKONY, :PRZYPOMNIENIE_DNI, :NAZWA, :ID, :KONCZY_ZDARZENIE)");
const QString TModuleEventManager::SqlDeleteStatus = QStringLiteral("EXECUTE PROCEDURE ZDARZ_USUN_STATUS(:ID)");
// Both dictionary reads take a :text filter.
const QString TModuleEventManager::SqlTypes = QStringLiteral("select id, nazwa from ZDARZ_POBIERZ_LISTE(:text)");
const QString TModuleEventManager::SqlStatuses = QStringLiteral(
    "select id, index_ikony, nazwa, przypomnienie_dni, konczy_zdarzenie from ZDARZ_POBIERZ_STATUSY(:text)");
const QString TModuleEventManager::SqlContacts =
    QStringLiteral("select id, imie, nazwisko from KL_WAGA_POBIERZ_KONTAKTY(:id_klient_waga, :dla_wagi)");
const QString TModuleEventManager::SqlEventById = QStringLiteral("EXECUTE PROCEDURE ZDARZ_POBIERZ_BY_ID(:ID)");
// Unlike the report party queries below, the party type here is the bound parameter :id_typ rather
// than a literal.
const QString TModuleEventManager::SqlEventParties =
    QStringLiteral("select id, nazwa, id_adres, id_miasto, miasto, id_typ_klient, typ_klient, index_ikony "
                   "from ZDARZ_POBIERZ_KLIENT_01(:id_zdarzenie, :id_typ)");
const QString TModuleEventManager::SqlEventScales = QStringLiteral(
    "select id, id_producent, symbol, id_typ, nr_seryjny, id_adres, notatka, id_klient, id_status, "
    "data_realizacji, producent, ulica, poczta, id_miasto, miasto, typ, status, klient, id_rodzaj, rodzaj "
    "from ZDARZ_POBIERZ_WAGI_01(:id_zdarzenie)");
const QString TModuleEventManager::SqlEventUsers = QStringLiteral(
    "select id, id_uzytkownik, imie, nazwisko, typ_uzytkownika from ZDARZ_POBIERZ_UZYTKOWNIKOW_01(:id_zdarzenie)");
const QString TModuleEventManager::SqlEventFiles = QStringLiteral(
    "select id, nazwa, rozmiar, data_dodania, data_modyfikacji, notatka, id_typ_pliku, typ_pliku, sciezka "
    "from ZDARZ_POBIERZ_PLIKI(:id_zdarzenie)");
const QString TModuleEventManager::SqlEventContact = QStringLiteral("EXECUTE PROCEDURE ZDARZ_POBIERZ_KONTAKT(:ID)");
const QString TModuleEventManager::SqlStatusById = QStringLiteral("EXECUTE PROCEDURE ZDARZ_POBIERZ_STATUS_BY_ID(:ID)");
const QString TModuleEventManager::SqlTypeById = QStringLiteral("EXECUTE PROCEDURE ZDARZ_POBIERZ_TYP_BY_ID(:ID)");
const QString TModuleEventManager::SqlUserAssigned =
    QStringLiteral("EXECUTE PROCEDURE ZDARZ_SPRAWDZ_UZYTKOWNIKA(:ID_UZYTKOWNIK, :ID_ZDARZENIE)");
const QString TModuleEventManager::SqlFileAttached =
    QStringLiteral("EXECUTE PROCEDURE ZDARZENIE_SPRAWDZ_PLIK(:ID_ZDARZENIE, :ID_PLIK)");
// The report reads use separate procedures from the TransEvent reads above and return wider column
// sets.
const QString TModuleEventManager::SqlReportUsers =
    QStringLiteral("select id, id_uzytkownik, imie, nazwisko, login, haslo, notatka, typ_uzytkownika, aktywny "
                   "from ZDARZ_POBIERZ_UZYTKOWNIKOW(:id_zdarzenie)");
const QString TModuleEventManager::SqlReportScales = QStringLiteral(
    "select id, id_producent, symbol, id_rodzaj, nr_seryjny, id_adres, id_nosnosc, id_typ_czujnika, "
    "id_typ_miernika, liczba_czujnikow, dlugosc_kabla, notatka, id_klient, id_status, data_realizacji, producent, "
    "ulica, poczta, id_miasto, miasto, rodzaj, status, typ_miernika, typ_czujnika, nosnosc, nosnosc_2, nosnosc_3, "
    "id_region, id_kraj, id_typ, typ, klient, id_kontakt from ZDARZ_POBIERZ_WAGI(:id_zdarzenie)");
// This query and SqlReportProducers call the same procedure and differ only in the literal second
// argument, 1 here and 2 there, so their column lists should be changed together.
const QString TModuleEventManager::SqlReportCustomers = QStringLiteral(
    "select id, nazwa, notatka, nip, regon, www, telefon, fax, email, id_adres, id_typ_klient, typ_klient, "
    "index_ikony, ulica, poczta, id_miasto, miasto, id_region, id_kraj from ZDARZ_POBIERZ_KLIENT(:id_zdarzenie, 1)");
const QString TModuleEventManager::SqlReportProducers = QStringLiteral(
    "select id, nazwa, notatka, nip, regon, www, telefon, fax, email, id_adres, id_typ_klient, typ_klient, "
    "index_ikony, ulica, poczta, id_miasto, miasto, id_region, id_kraj from ZDARZ_POBIERZ_KLIENT(:id_zdarzenie, 2)");
