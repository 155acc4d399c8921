/*
 * Creates the knowledge module's three transactions on one connection and holds the SQL texts the
 * knowledge manager runs. TransKnowledgeManager carries the saves, deletes and field reads. The
 * two list transactions, created with the extra true argument, back the type and element grids.
 * The manager fills each statement's parameters by name, so a parameter renamed here must change
 * there too.
 */
#include "modKnowledgeModule.h"

#include "fbTransaction.h"

// The transactions are owned by unique_ptr and live as long as the module. The connection is held
// by reference and must outlive it.
TModuleKnowledgeManager::TModuleKnowledgeManager(TFbConnection &connection)
    : FConnection(connection),
      FTransKnowledgeManager(std::make_unique<TFbTransaction>(connection, QStringLiteral("TransKnowledgeManager"))),
      FTransKnowTypeList(std::make_unique<TFbTransaction>(connection, QStringLiteral("TransKnowTypeList"), true)),
      FTransKnowElemList(std::make_unique<TFbTransaction>(connection, QStringLiteral("TransKnowElemList"), true))
{}

TModuleKnowledgeManager::~TModuleKnowledgeManager() = default;

using M = TModuleKnowledgeManager;

// id is aliased as id_typ so the grid's key column matches TypeKeyColumn.
const QString M::SqlTypeList =
    QStringLiteral("select id as id_typ, nazwa, id_opis, opis from WIEDZA_TYP_POBIERZ_LISTE(:text)");
// ElementAt, ValueColumns and ElementKeyColumn read these output names, so they must stay as
// written.
const QString M::SqlElementList = QStringLiteral(
    "select id_wartosc_1, id_wartosc_2, id_wartosc_3, id_wartosc_4, id_wartosc_5, id_wartosc_opis, wartosc_1, "
    "wartosc_2, wartosc_3, wartosc_4, wartosc_5, wartosc_opis, numer from WIEDZA_POBIERZ_ELEM(:text, :id_typ)");
const QString M::SqlFieldNames = QStringLiteral("EXECUTE PROCEDURE WIEDZA_POBIERZ_NAZWY_POL(:ID_TYP)");
const QString M::SqlTypeFields =
    QStringLiteral("select id, nazwa, aktywny, adres from WIEDZA_POBIERZ_POLA_BY_TYP(:id_typ)");
const QString M::SqlSaveType = QStringLiteral("EXECUTE PROCEDURE WIEDZA_TYP_DODAJ(:NAZWA, :ID)");
const QString M::SqlSaveField =
    QStringLiteral("EXECUTE PROCEDURE WIEDZA_DODAJ_POLE(:OPIS, :USUN, :ID, :NAZWA_POLA, :ADRES, :ID_TYP)");
const QString M::SqlDeleteType = QStringLiteral("EXECUTE PROCEDURE WIEDZA_USUN_TYP(:ID)");
const QString M::SqlSaveValue =
    QStringLiteral("EXECUTE PROCEDURE WIEDZA_DODAJ_ELEM(:NUMER, :WARTOSC, :ID_BAZA_WIEDZY, :ID)");
const QString M::SqlDeleteElement = QStringLiteral("EXECUTE PROCEDURE WIEDZA_USUN_ELEM(:NUMER)");
