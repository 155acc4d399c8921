/*
 * Builds the scale manager's fourteen named transactions on one connection and defines the text of
 * each query its callers run. Two transactions, TransScaleManager and TransScale, are read-write;
 * the other twelve are created with readOnly set. The manager runs nothing itself: a caller takes
 * one transaction, pairs it with one of these texts, binds the :name inputs and runs it.
 */
#include "modScaleModule.h"

#include "fbTransaction.h"

namespace {
// Keeps each member initialiser to one call. The name literal is converted from Latin-1, and
// readOnly defaults to false, so a transaction is read-write unless true is passed.
std::unique_ptr<TFbTransaction> Make(TFbConnection &connection, const char *name, bool readOnly = false)
{
    return std::make_unique<TFbTransaction>(connection, QString::fromLatin1(name), readOnly);
}
} // namespace

// The connection is kept by reference and every transaction is built on it, so it must outlive the
// manager. Members are initialised in their header declaration order, which this list follows;
// reordering only this list would not change that order.
TModuleScaleManager::TModuleScaleManager(TFbConnection &connection)
    : FConnection(connection), FTransScaleManager(Make(connection, "TransScaleManager")),
      FTransScale(Make(connection, "TransScale")), FTransScaleLegal(Make(connection, "TransScaleLegal", true)),
      FTransScaleService(Make(connection, "TransScaleService", true)),
      FTransAssembly(Make(connection, "TransAssembly", true)),
      FTransScaleReport(Make(connection, "TransScaleReport", true)),
      FTransScaleList(Make(connection, "TransScaleList", true)),
      FTransScaleWeightList(Make(connection, "TransScaleWeightList", true)),
      FTransLegalTypeList(Make(connection, "TransLegalTypeList", true)),
      FTransScaleStatusList(Make(connection, "TransScaleStatusList", true)),
      FTransMeasTypeList(Make(connection, "TransMeasTypeList", true)),
      FTransSensorTypeList(Make(connection, "TransSensorTypeList", true)),
      FTransScaleColorList(Make(connection, "TransScaleColorList", true)),
      FTransServiceTypeList(Make(connection, "TransServiceTypeList", true))
{}

// Defined here rather than in the header because TFbTransaction is complete only in this file, and
// std::unique_ptr needs the complete type where it deletes. The transactions are destroyed in
// reverse declaration order.
TModuleScaleManager::~TModuleScaleManager() = default;

using M = TModuleScaleManager;

// --- Dictionary lists
const QString M::SqlListScaleStatus = QStringLiteral("select id, nazwa from WAGI_STATUSY_POBIERZ_LISTE");
// Texts of the form select ... from a procedure read the rows of a selectable procedure and are
// opened. EXECUTE PROCEDURE texts give a single row of outputs and are executed. PrepareReport
// shows both: Execute for a report procedure, Open for SqlAttributesOfScale and SqlReportUsers.
const QString M::SqlListScaleType = QStringLiteral("select id, nazwa from WAGI_POBIERZ_TYPY(:text, :id_producent)");
const QString M::SqlListScaleKind = QStringLiteral("select id, nazwa from WAGI_POBIERZ_RODZAJE(:text, :id_typ_wagi)");
// Gives three values per capacity set (wartosc, wartosc_2, wartosc_3), as TScaleWeight carries
// Value, Value2 and Value3.
const QString M::SqlListScaleWeight =
    QStringLiteral("select id, wartosc, wartosc_2, wartosc_3 from WAGI_POBIERZ_NOSNOSCI");
const QString M::SqlListSensorType = QStringLiteral("select id, nazwa from WAGI_POBIERZ_TYPY_CZUJNIKOW(:text)");
const QString M::SqlListMeasType = QStringLiteral("select id, nazwa from WAGI_POBIERZ_TYPY_MIERNIKOW(:text)");
// The id_legalizacje_okresy and okres_waznosci_miesiecy columns are the values SqlSaveLegalType
// takes as :ID_LEGALIZACJE_OKRESY and :OKRES_WAZNOSCI_MIESIECY.
const QString M::SqlListLegalType =
    QStringLiteral("select id, nazwa, id_legalizacje_okresy, okres_waznosci_miesiecy, legalizacja_okres_nazwa "
                   "from WAGI_POBIERZ_TYPY_LEGALIZACJI");
const QString M::SqlListLegalPeriod = QStringLiteral("select id, nazwa from WAGI_POBIERZ_OKRESY_LEGALIZACJI");
const QString M::SqlListServiceType = QStringLiteral("select id, nazwa from WAGI_POBIERZ_TYPY_SERWISU");
const QString M::SqlListColorScale = QStringLiteral("select id, nazwa from WAGI_POBIERZ_KOLORY");
// Takes a :id_klient input, not the :id_waga that the per-scale lists below take.
const QString M::SqlListScaleContact =
    QStringLiteral("select id_kontakt, imie, nazwisko, telefon_1, telefon_2, email, notatka, stanowisko, "
                   "id_stanowisko from WAGA_POBIERZ_KONTAKTY(:id_klient)");
const QString M::SqlAttributeList = QStringLiteral("select id, nazwa from ATRYBUTY_POBIERZ_WSZYSTKIE");

// --- Dictionary saves and deletes
const QString M::SqlSaveScaleStatus = QStringLiteral("EXECUTE PROCEDURE WAGI_STATUSY_DODAJ(:NAZWA, :ID)");
// Inputs of EXECUTE PROCEDURE are positional, and the order differs between procedures (:ID last
// here, first in SqlSaveMeasType). A new text must follow its own procedure's input order, not a
// neighbour's.
const QString M::SqlSaveScaleType = QStringLiteral("EXECUTE PROCEDURE WAGI_DODAJ_TYP(:ID_PRODUCENT, :NAZWA, :ID)");
const QString M::SqlSaveScaleKind = QStringLiteral("EXECUTE PROCEDURE WAGI_DODAJ_RODZAJ(:ID_TYP_WAGI, :NAZWA, :ID)");
// The capacities go in as :WARTOSC_2, :WARTOSC_3, then :WARTOSC, which is not the column order of
// SqlListScaleWeight.
const QString M::SqlSaveScaleWeight =
    QStringLiteral("EXECUTE PROCEDURE WAGI_DODAJ_NOSNOSC(:WARTOSC_2, :WARTOSC_3, :WARTOSC, :ID)");
const QString M::SqlSaveSensorType = QStringLiteral("EXECUTE PROCEDURE WAGI_DODAJ_TYP_CZUJNIKA(:NAZWA, :ID)");
// The id comes before the name here, the reverse of the other dictionary saves.
const QString M::SqlSaveMeasType = QStringLiteral("EXECUTE PROCEDURE WAGI_DODAJ_TYP_MIERNIKA(:ID, :NAZWA)");
const QString M::SqlSaveLegalType = QStringLiteral(
    "EXECUTE PROCEDURE WAGI_DODAJ_TYP_LEGALIZACJI(:NAZWA, :ID, :ID_LEGALIZACJE_OKRESY, :OKRES_WAZNOSCI_MIESIECY)");
const QString M::SqlSaveServiceType = QStringLiteral("EXECUTE PROCEDURE WAGI_DODAJ_TYP_SERWISU(:NAZWA, :ID)");
const QString M::SqlSaveScaleColour = QStringLiteral("EXECUTE PROCEDURE WAGI_DODAJ_KOLOR(:NAZWA, :ID)");
const QString M::SqlSaveScaleAttribute = QStringLiteral("EXECUTE PROCEDURE WAGI_DODAJ_ATRYBUT(:NAZWA, :ID)");
// Each delete procedure takes a single input, the id of the row to remove.
const QString M::SqlDeleteScale = QStringLiteral("EXECUTE PROCEDURE WAGI_USUN_WAGE(:ID)");
const QString M::SqlDeleteScaleColour = QStringLiteral("EXECUTE PROCEDURE WAGI_USUN_KOLOR(:ID)");
const QString M::SqlDeleteScaleKind = QStringLiteral("EXECUTE PROCEDURE WAGI_USUN_RODZAJ(:ID)");
const QString M::SqlDeleteMeasType = QStringLiteral("EXECUTE PROCEDURE WAGI_USUN_TYP_MIERNIKA(:ID)");
const QString M::SqlDeleteSensorType = QStringLiteral("EXECUTE PROCEDURE WAGI_USUN_TYP_CZUJNIKA(:ID)");
const QString M::SqlDeleteScaleStatus = QStringLiteral("EXECUTE PROCEDURE WAGI_STATUSY_USUN(:ID)");
const QString M::SqlDeleteScaleType = QStringLiteral("EXECUTE PROCEDURE WAGI_USUN_TYP(:ID)");
const QString M::SqlDeleteScaleWeight = QStringLiteral("EXECUTE PROCEDURE WAGI_USUN_NOSNOSC(:ID)");
const QString M::SqlDeleteServiceType = QStringLiteral("EXECUTE PROCEDURE WAGA_USUN_TYP_SERWISU(:ID)");
const QString M::SqlDeleteScaleAttribute = QStringLiteral("EXECUTE PROCEDURE WAGI_USUN_ATRYBUT(:ID)");
const QString M::SqlDeleteLegalType = QStringLiteral("EXECUTE PROCEDURE WAGI_USUN_TYP_LEGALIZACJI(:ID)");

// --- The scale
const QString M::SqlSaveScale = QStringLiteral(
    "EXECUTE PROCEDURE WAGI_DODAJ_WAGE(:ULICA, :ID_KONTAKT, :NOTATKA, :DATA, :POCZTA, :ID_STATUS, :NR_SERYJNY, "
    ":SYMBOL, :LICZBA_CZUJNIKOW, :DLUGOSC_KABLA, :ID_MIASTO, :ID_TYP_MIERNIKA, :ID_TYP_CZUJNIKA, :ID_KLIENT, "
    ":ID_NOSNOSC, :ID_RODZAJ, :ID_PRODUCENT, :ID)");
// Links one attribute to one scale per execution, so several attributes take several calls.
// SqlSaveScaleAttribute works on the attribute dictionary itself (name and id), not on a scale.
const QString M::SqlAddScaleAttribute =
    QStringLiteral("EXECUTE PROCEDURE WAGA_DODAJ_ATRYBUT_DO_WAGI(:ID_ATRYBUT, :ID_WAGA)");
const QString M::SqlScaleExists = QStringLiteral("EXECUTE PROCEDURE WAGA_SPRAWDZ_BY_ID(:ID_WAGA)");
// Takes :text and :id_uzytkownik. Rows carry ids beside their display columns (id_producent and
// producent, id_miasto and miasto), and capacity as nosnosc, nosnosc_2 and nosnosc_3.
const QString M::SqlScaleList = QStringLiteral(
    "select id, id_producent, symbol, id_typ, nr_seryjny, id_adres, id_nosnosc, notatka, id_klient, id_status, "
    "data_realizacji, producent, id_miasto, miasto, typ, status, klient, nosnosc, id_rodzaj, rodzaj, nosnosc_2, "
    "nosnosc_3 from WAGI_POBIERZ_LISTE_01(:text, :id_uzytkownik)");

// --- One scale
const QString M::SqlScaleById = QStringLiteral("EXECUTE PROCEDURE WAGI_POBIERZ_BY_ID(:ID)");
// Rows carry id_zdarzenie, the same id that SqlRecordUsers and SqlAddRecordUser take as input,
// plus nr_subiekt and zmiana. SqlServiceList rows carry the same three.
const QString M::SqlLegalisationList =
    QStringLiteral("select id_legalizacja, data_start, data_stop, id_typ, id_autor, notatka, typ_nazwa, id_zdarzenie, "
                   "id_status, status, autor, data_autor, nr_subiekt, zmiana from WAGI_LEGALIZACJE_POBIERZ(:id_waga)");
const QString M::SqlFileList =
    QStringLiteral("select id_plik, nazwa, data_dodania, data_modyfikacji, rozmiar, notatka, id_typ_pliku, "
                   "typ_pliku, sciezka from WAGI_PLIKI_POBIERZ(:id_waga)");
const QString M::SqlEventList =
    QStringLiteral("select id, id_typ, id_status, data, opis, typ_nazwa, status_nazwa, index_ikony, "
                   "przypomnienie_dni, id_autor, ile_plikow from WAGI_POBIERZ_ZDARZ_01(:id_waga)");
const QString M::SqlAttributesOfScale = QStringLiteral("select id, nazwa from WAGA_POBIERZ_ATRYBUTY(:id_waga)");
const QString M::SqlServiceList = QStringLiteral(
    "select id_zdarzenie, notatka, data_serwisu, id_status, id_autor, id, id_typ_serwisu, status, index_ikony, "
    "typ_serwisu, autor, data_autor, nr_subiekt, zmiana from WAGA_POBIERZ_SERWISY(:id_waga)");
// Installation, production and contact are read by EXECUTE PROCEDURE, so each gives at most one
// row of outputs for the scale.
const QString M::SqlAssembly = QStringLiteral("EXECUTE PROCEDURE WAGA_POBIERZ_MONTAZ(:ID_WAGA)");
const QString M::SqlProduction = QStringLiteral("EXECUTE PROCEDURE WAGA_POBIERZ_PRODUKCJE(:ID_WAGA)");
const QString M::SqlContact = QStringLiteral("EXECUTE PROCEDURE WAGA_POBIERZ_KONTAKT(:ID_WAGA)");
const QString M::SqlRecordUsers =
    QStringLiteral("select id, id_uzytkownik, imie, nazwisko, login, haslo, notatka, typ_uzytkownika, aktywny "
                   "from ZDARZ_POBIERZ_UZYTKOWNIKOW(:id_zdarzenie)");
const QString M::SqlCityName = QStringLiteral("EXECUTE PROCEDURE MIASTO_POBIERZ_BY_ID(:ID)");
const QString M::SqlPartyName = QStringLiteral("EXECUTE PROCEDURE KL_PROD_POBIERZ_NAZWE(:ID)");
const QString M::SqlKindName = QStringLiteral("EXECUTE PROCEDURE WAGA_POBIERZ_RODZAJ_BY_ID(:ID)");
const QString M::SqlMeasTypeName = QStringLiteral("EXECUTE PROCEDURE WAGA_POBIERZ_TYP_MIERNIKA(:ID)");
const QString M::SqlSensorTypeName = QStringLiteral("EXECUTE PROCEDURE WAGA_POBIERZ_TYP_CZUJNIKA(:ID)");
const QString M::SqlStatusName = QStringLiteral("EXECUTE PROCEDURE WAGA_POBIERZ_STATUS(:ID)");
const QString M::SqlTypeName = QStringLiteral("EXECUTE PROCEDURE WAGA_POBIERZ_TYP_BY_ID(:ID)");
const QString M::SqlCapacities = QStringLiteral("EXECUTE PROCEDURE WAGA_POBIERZ_NOSNOSC(:ID)");
const QString M::SqlHasEvent = QStringLiteral("EXECUTE PROCEDURE WAGA_SPRAWDZ_ZDARZENIE(:ID_ZDARZENIE, :ID_WAGA)");
const QString M::SqlHasFile = QStringLiteral("EXECUTE PROCEDURE WAGA_SPRAWDZ_PLIK(:ID_WAGA, :ID_PLIK)");
// The verification, installation and service saves all take :ID_AUTOR, :ID_STATUS, :NOTATKA,
// :ID_WAGA, :ID and :NR_SUBIEKT, but in a different position in each.
const QString M::SqlSaveLegalisation = QStringLiteral(
    "EXECUTE PROCEDURE WAGI_LEGALIZACJE_DODAJ(:ID_AUTOR, :DATA_START, :ID_STATUS, :ID_WAGA, :NOTATKA, :DATA_STOP, "
    ":ID_TYP_LEGALIZACJI, :ID, :NR_SUBIEKT)");
const QString M::SqlSaveAssembly = QStringLiteral(
    "EXECUTE PROCEDURE WAGA_DODAJ_MONTAZ(:DATA_PODLOZE, :ID_AUTOR, :NOTATKA, :ID_WAGA, :DATA_MONTAZU, :ID_STATUS, "
    ":ID, :NR_SUBIEKT)");
const QString M::SqlSaveService =
    QStringLiteral("EXECUTE PROCEDURE WAGA_DODAJ_SERWIS(:ID_TYP_SERWISU, :ID_AUTOR, :NR_SUBIEKT, :NOTATKA, :ID_WAGA, "
                   ":DATA_SERWISU, :ID_STATUS, :ID)");
// This save has no :ID_STATUS. Its order number input is :NUMER_SUBIEKT, the name the production
// report reads back as an output.
const QString M::SqlSaveProduction = QStringLiteral(
    "EXECUTE PROCEDURE WAGA_DODAJ_PRODUKCJE(:ID_KOLOR, :NUMER_SUBIEKT, :NOTATKA, :ID_WAGA, :DATA_ROZPOCZECIA, "
    ":DATA_ZAKONCZENIA, :ID, :ID_AUTOR)");
// Adds one user to one event per execution.
const QString M::SqlAddRecordUser =
    QStringLiteral("EXECUTE PROCEDURE ZDARZ_DODAJ_UZYTKOWNIKA(:ID_ZDARZENIE, :ID_UZYTKOWNIK)");
const QString M::SqlDeleteLegalisation = QStringLiteral("EXECUTE PROCEDURE WAGI_USUN_LEGALIZACJE(:ID)");
const QString M::SqlDeleteProduction = QStringLiteral("EXECUTE PROCEDURE WAGA_USUN_PRODUKCJE(:ID)");

// --- Reports
const QString M::SqlReportLegal = QStringLiteral("EXECUTE PROCEDURE RAPORT_LEGALIZACJA(:ID_LEGALIZACJA)");
// Each report procedure takes its record's id under the name its TReportKind gives as Input, and
// PrepareReport reads the outputs by name. Renaming an input or output on either side breaks that
// report.
const QString M::SqlReportAssembly = QStringLiteral("EXECUTE PROCEDURE RAPORT_MONTAZ(:ID_MONTAZ)");
const QString M::SqlReportService = QStringLiteral("EXECUTE PROCEDURE RAPORT_SERWIS(:ID_SERWIS)");
const QString M::SqlReportProduction = QStringLiteral("EXECUTE PROCEDURE RAPORT_PRODUKCJA(:ID_PRODUKCJA)");
// Takes the scale id itself. PrepareScaleReport reads the scale back from the ID_WYJ output rather
// than ID_WAGA.
const QString M::SqlReportScale = QStringLiteral("EXECUTE PROCEDURE RAPORT_WAGA(:ID_WAGA)");
const QString M::SqlReportUsers =
    QStringLiteral("select imie, nazwisko from RAPORT_UZYTK_DLA_ZDARZENIA(:id_zdarzenie)");
