/*
 * Builds the file manager's two server transactions on one shared connection and defines the text
 * of the queries and procedure calls its users run. Each parameter is bound by the :NAME written
 * in that text.
 */
#include "modFileModule.h"

#include "fbTransaction.h"

// Both transactions are made on the connection passed in. Only a reference to the connection is
// kept, so it must outlive this object. The list transaction gets an extra true argument that the
// other one does not.
TModuleFileManager::TModuleFileManager(TFbConnection &connection)
    : FConnection(connection),
      FTransFileManager(std::make_unique<TFbTransaction>(connection, QStringLiteral("TransFileManager"))),
      FTransFileTypeList(std::make_unique<TFbTransaction>(connection, QStringLiteral("TransFileTypeList"), true))
{}

// Defined here, where fbTransaction.h makes TFbTransaction a complete type, so the unique_ptr
// members can delete their transactions.
TModuleFileManager::~TModuleFileManager() = default;

using M = TModuleFileManager;

const QString M::SqlSaveScaleFile =
    QStringLiteral("EXECUTE PROCEDURE WAGI_DODAJ_PLIK(:NAZWA, :TYLKO_NOTATKA, :PLIK, :NOTATKA, :ROZMIAR, "
                   ":DATA_MODYFIKACJI, :ID_WAGA, :ID, :ID_TYP_PLIKU, :SCIEZKA)");
const QString M::SqlSaveEventFile =
    QStringLiteral("EXECUTE PROCEDURE ZDARZ_DODAJ_PLIK(:NAZWA, :TYLKO_NOTATKA, :PLIK, :NOTATKA, :ROZMIAR, "
                   ":DATA_MODYFIKACJI, :ID_ZDARZENIE, :ID, :ID_TYP_PLIKU, :SCIEZKA)");
const QString M::SqlDeleteScaleFile = QStringLiteral("EXECUTE PROCEDURE WAGI_USUN_PLIK(:ID_WAGA, :ID_PLIK)");
const QString M::SqlDeleteEventFile = QStringLiteral("EXECUTE PROCEDURE ZDARZ_USUN_PLIK(:ID_ZDARZENIE, :ID_PLIK)");
const QString M::SqlFileTypes = QStringLiteral("select id, nazwa from PLIKI_POBIERZ_TYPY");
const QString M::SqlSaveFileType = QStringLiteral("EXECUTE PROCEDURE PLIK_DODAJ_TYP(:NAZWA, :ID)");
const QString M::SqlDeleteFileType = QStringLiteral("EXECUTE PROCEDURE PLIK_USUN_TYP(:ID)");
const QString M::SqlOpenFile = QStringLiteral(
    "select nazwa, rozmiar, data_dodania, data_modyfikacji, notatka, plik from PLIKI_POBIERZ_PLIK_BY_ID(:id)");
const QString M::SqlUpdateFile =
    QStringLiteral("EXECUTE PROCEDURE PLIK_AKTUALIZUJ(:PLIK, :ROZMIAR, :DATA_MODYFIKACJI, :ID, :NAZWA)");
const QString M::SqlChangePath = QStringLiteral("EXECUTE PROCEDURE PLIK_AKTUALIZUJ_SCIEZKE(:SCIEZKA, :ID)");
