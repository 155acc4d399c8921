/*
 * Provides the chance data module's four transactions, loads one chance in full, and carries out
 * the chance manager's saves, deletions, moves to the customers and source work. Each operation
 * runs its statements inside FbRun, FbRunOutcome or FbRunVoid on one transaction of the module.
 * The NEW_ID codes that the stored procedures return are turned into TOutcome statuses. Writes and
 * LoadSources use TransChanceManager, a single chance loads on TransChanceCustomer, and the two
 * grid lists each use their own transaction.
 */
#include "modChanceManager.h"

#include "fbConnection.h"
#include "fbQuery.h"
#include "fbRun.h"
#include "fbTransaction.h"
#include "modCustomerGridList.h"
#include "zorChangeCheck.h"

namespace {
// OpenChancesList fills TEXT and ID_UZYTKOWNIK each time the chances grid list opens.
const QString SqlChances = QStringLiteral(
    "SELECT ID, NAZWA, WWW, TELEFON, FAX, EMAIL, ID_ADRES, ID_TYP_KLIENT, SZANSA_PROCENT, MIASTO, INDEX_IKONY, "
    "TYP_KLIENT, NIP, ID_AUTOR, AUTOR FROM SZANSA_POBIERZ_LISTE(:TEXT, :ID_UZYTKOWNIK)");
// The same statement feeds both the source grid list and LoadSources.
const QString SqlSources = QStringLiteral("SELECT ID, NAZWA FROM SZANSA_POBIERZ_ZRODLA('')");
// The chance procedures' refusals.
constexpr qint32 DuplicateNameResult = -1;
// Compared with NEW_ID in SaveChance and ChanceToCustomer; ChanceToCustomer also checks
// MoveNotAuthor, which is -4.
constexpr qint32 DuplicateNipResult = -2;
} // namespace

// Only the two grid-list transactions are created with the extra true argument.
TModuleChanceManager::TModuleChanceManager(TFbConnection &connection)
    : FTransChanceManager(std::make_unique<TFbTransaction>(connection, QStringLiteral("TransChanceManager"))),
      FTransChanceCustomer(std::make_unique<TFbTransaction>(connection, QStringLiteral("TransChanceCustomer"))),
      FTransSourceList(std::make_unique<TFbTransaction>(connection, QStringLiteral("TransSourceList"), true)),
      FTransChancesList(std::make_unique<TFbTransaction>(connection, QStringLiteral("TransChancesList"), true))
{}

TModuleChanceManager::~TModuleChanceManager() = default;

// ---------------------------------------------------------------------
// One chance

TChanceCustomer::TChanceCustomer(qint32 id, TModuleCustomerManager &customers, TModuleChanceManager &chances)
    : TCustomer(id, customers), FChances(&chances)
{}

bool TChanceCustomer::Load()
{
    TFbTransaction &tr = FChances->TransChanceCustomer();
    // No row for the id makes Load return false before any field is read.
    return FbRun(tr, false, [&] {
        TFbQuery q(tr, QStringLiteral("SELECT * FROM SZANSA_POBIERZ_BY_ID(:ID)"));
        q.ParamByName("ID").SetInt(Id);
        q.Open();
        if (!q.Next())
            return false;
        // ReadPartyFields reads the columns shared with customers; the chance's own columns
        // follow.
        ReadPartyFields(q);
        SourceName = q.FieldByName("ZRODLO_POZYSKANIA").AsString();
        SourceId = q.FieldByName("ID_ZRODLO_POZYSKANIA").AsInt();
        ChancePercent = q.FieldByName("SZANSA").AsInt();
        // The chance's user is its owner.
        AuthorId = q.FieldByName("ID_UZYTKOWNIK").AsInt();
        AuthorFirstName = q.FieldByName("UZYTKOWNIK_IMIE").AsString();
        AuthorSurname = q.FieldByName("UZYTKOWNIK_NAZWISKO").AsString();
        // A null date becomes an invalid QDateTime.
        const TFbField added = q.FieldByName("DATA_DODANIA");
        AuthorDate = added.IsNull() ? QDateTime() : added.AsDateTime();
        PartyType = zorPartyType::Chance;
        return true;
    });
}

// ---------------------------------------------------------------------
// The manager

TChanceManager::TChanceManager(TModuleChanceManager &module, TIniManager *settings)
    : Settings(settings), FModule(&module),
      FChancesList(std::make_unique<TCustomerGridList>(module.TransChancesList(), SqlChances)),
      FSourceList(std::make_unique<TCustomerGridList>(module.TransSourceList(), SqlSources))
{}

TChanceManager::~TChanceManager() = default;

TOutcome TChanceManager::SaveChance(qint32 userId, const TChanceRecord &chance)
{
    TFbTransaction &tr = FModule->TransChanceManager();
    const TOutcome o = FbRunOutcome(tr, [&] {
        // The change-count lock runs first; its refusal is returned as it stands and the procedure
        // is not called.
        if (const std::optional<TOutcome> refused = zorChangeCheck::Lock(tr, enChance, chance.Id, chance.ChangeCount))
            return *refused;
        TFbQuery q(tr, QStringLiteral(
                           "EXECUTE PROCEDURE SZANSA_DODAJ(:ULICA, :ID_UZYTKOWNIK, :ID_TYP_KLIENT, :POCZTA, "
                           ":ID_MIASTO, :ID_ADRES, :ID, :TELEFON, :FAX, :EMAIL, :SZANSA, :ID_ZRODLO_POZYSKANIA, :WWW, "
                           ":REGON, :NIP, :NOTATKA, :NAZWA)"));
        q.ParamByName("ULICA").SetString(chance.Street);
        q.ParamByName("ID_UZYTKOWNIK").SetInt(userId);
        q.ParamByName("ID_TYP_KLIENT").SetInt(chance.CustTypeId);
        q.ParamByName("POCZTA").SetString(chance.Post);
        q.ParamByName("ID_MIASTO").SetInt(chance.CityId);
        q.ParamByName("ID_ADRES").SetInt(chance.MainAddressId);
        q.ParamByName("ID").SetInt(chance.Id);
        q.ParamByName("TELEFON").SetString(chance.Phone);
        q.ParamByName("FAX").SetString(chance.Fax);
        q.ParamByName("EMAIL").SetString(chance.Email);
        q.ParamByName("SZANSA").SetInt(chance.ChancePercent);
        q.ParamByName("ID_ZRODLO_POZYSKANIA").SetInt(chance.SourceId);
        q.ParamByName("WWW").SetString(chance.Www);
        q.ParamByName("REGON").SetString(chance.Regon);
        q.ParamByName("NIP").SetString(chance.Nip);
        q.ParamByName("NOTATKA").SetString(chance.Note);
        q.ParamByName("NAZWA").SetString(chance.Name);
        q.Execute();
        const qint32 result = q.FieldByName("NEW_ID").AsInt();
        const qint32 existing = q.FieldByName("ID_ISTNIEJACE").AsInt();
        // Worked cases for NEW_ID. -2 gives DuplicateNip with the id of the party that has the
        // NIP. A positive id goes through zorChangeCheck::Saved. Any other value goes through
        // FromSaveResult, and a DuplicateName result gets the existing id. When editing chance 15
        // that no longer exists, NEW_ID 0 becomes NotFound.
        if (result == DuplicateNipResult)
            return TOutcome::Failed(TOutcomeStatus::DuplicateNip, existing);
        TOutcome saved = result > 0 ? zorChangeCheck::Saved(tr, enChance, result) : TOutcome::FromSaveResult(result);
        if (saved.Status == TOutcomeStatus::DuplicateName)
            saved.ExistingId = existing;
        // An id that names no chance (any more) changed nothing.
        if (result == 0 && chance.Id > 0)
            saved.Status = TOutcomeStatus::NotFound;
        return saved;
    });
    // LastChanceId is set from every outcome, failed ones included.
    LastChanceId = o.Id;
    return o;
}

TOutcome TChanceManager::DeleteChance(qint32 id)
{
    TFbTransaction &tr = FModule->TransChanceManager();
    return FbRunOutcome(tr, [&] {
        TFbQuery q(tr, QStringLiteral("EXECUTE PROCEDURE KL_PROD_USUN(:ID)"));
        q.ParamByName("ID").SetInt(id);
        q.Execute();
        // Success whenever the procedure runs without failing; the id is echoed back.
        return TOutcome::Success(id);
    });
}

TOutcome TChanceManager::ChanceToCustomer(qint32 id, qint32 userId, const QString &name, const QString &nip)
{
    TFbTransaction &tr = FModule->TransChanceManager();
    return FbRunOutcome(tr, [&] {
        TFbQuery q(tr, QStringLiteral("EXECUTE PROCEDURE SZANSA_DODAJ_DO_KLIENTOW(:ID_UZYTKOWNIK, :NIP, :NAZWA, "
                                      ":ID_KLIENT)"));
        q.ParamByName("ID_UZYTKOWNIK").SetInt(userId);
        q.ParamByName("NIP").SetString(nip);
        q.ParamByName("NAZWA").SetString(name);
        q.ParamByName("ID_KLIENT").SetInt(id);
        q.Execute();
        // Worked cases for NEW_ID. -4 gives NotAuthor. A positive value gives success with that
        // id. Zero or any other negative value gives NotFound. Unlike SaveChance, the duplicate
        // outcomes here carry no existing id.
        switch (const qint32 result = q.FieldByName("NEW_ID").AsInt()) {
        case MoveNotAuthor: return TOutcome::Failed(TOutcomeStatus::NotAuthor);
        case DuplicateNipResult: return TOutcome::Failed(TOutcomeStatus::DuplicateNip);
        case DuplicateNameResult: return TOutcome::Failed(TOutcomeStatus::DuplicateName);
        default: return result > 0 ? TOutcome::Success(result) : TOutcome::Failed(TOutcomeStatus::NotFound);
        }
    });
}

TOutcome TChanceManager::SaveChanceSource(qint32 id, const QString &name)
{
    TFbTransaction &tr = FModule->TransChanceManager();
    const TOutcome o = FbRunOutcome(tr, [&] {
        TFbQuery q(tr, QStringLiteral("EXECUTE PROCEDURE SZANSA_DODAJ_ZRODLO(:NAZWA, :ID)"));
        q.ParamByName("NAZWA").SetString(name);
        q.ParamByName("ID").SetInt(id);
        q.Execute();
        return TOutcome::FromSaveResult(q.FieldByName("NEW_ID").AsInt());
    });
    // Set from every outcome, like LastChanceId.
    LastSourceId = o.Id;
    return o;
}

TOutcome TChanceManager::DeleteChanceSource(qint32 id)
{
    TFbTransaction &tr = FModule->TransChanceManager();
    return FbRunOutcome(tr, [&] {
        TFbQuery q(tr, QStringLiteral("EXECUTE PROCEDURE SZANSA_USUN_ZRODLO(:ID)"));
        q.ParamByName("ID").SetInt(id);
        q.Execute();
        return TOutcome::Success(id);
    });
}

bool TChanceManager::LoadSources()
{
    QList<TChanceSource> read;
    TFbTransaction &tr = FModule->TransChanceManager();
    const bool ok = FbRunVoid(tr, [&] {
        TFbQuery q(tr, SqlSources);
        q.Open();
        while (q.Next())
            read.append(TChanceSource{q.FieldByName("ID").AsInt(), q.FieldByName("NAZWA").AsString()});
        q.Close();
    });
    // Rows are gathered in a local list, so a failed read leaves Sources empty and never half
    // filled.
    Sources = ok ? std::move(read) : QList<TChanceSource>();
    return ok;
}

int TChanceManager::SourceIndex(qint32 selectId) const
{
    for (int i = 0; i < Sources.size(); ++i) {
        if (Sources[i].Id == selectId)
            return i;
    }
    // 0 serves for both a match at the first place and no match. For example, with source ids [3,
    // 7], selectId 9 gives 0.
    return 0;
}

bool TChanceManager::OpenChancesList(const QString &text, qint32 userId)
{
    // Binds the two parameters each time the list opens.
    return FChancesList->Open([&](TFbQuery &q) {
        q.ParamByName("TEXT").SetString(text);
        q.ParamByName("ID_UZYTKOWNIK").SetInt(userId);
    });
}

void TChanceManager::CloseChancesList()
{
    FChancesList->Close();
}

bool TChanceManager::OpenSourceList()
{
    return FSourceList->Open();
}

void TChanceManager::CloseSourceList()
{
    FSourceList->Close();
}
