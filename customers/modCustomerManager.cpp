/*
 * Builds the data module's transactions and implements the customer manager's commands, dictionary
 * readers and grid lists. Every write and every combo dictionary read runs as a lambda through
 * FbRunOutcome or FbRunVoid on TransCustManager, binding parameters by name and turning the
 * procedure's NEW_ID or STATUS answer into a TOutcome. The seven grid lists are made in the
 * constructor over the module's list transactions. The producer, scale type and scale kind lists
 * form a master-detail chain in which the current row of one supplies the parameter of the next.
 * Tree calls are forwarded to the tree model.
 */
#include "modCustomerManager.h"

#include "fbQuery.h"
#include "fbRun.h"
#include "fbTransaction.h"
#include "modCustomerGridList.h"
#include "modCustomerTree.h"
#include "zorChangeCheck.h"

#include <QItemSelectionModel>

namespace {

const QString SqlAddressTypes = QStringLiteral("SELECT ID, NAZWA FROM ADR_TYP_POBIERZ_LISTE");
const QString SqlCustTypes = QStringLiteral("SELECT ID, NAZWA, INDEX_IKONY FROM KLIENCI_POBIERZ_TYPY");
// The :TEXT parameter is bound by both LoadPositions and OpenPositionList over this same
// statement.
const QString SqlPositions = QStringLiteral("SELECT ID, NAZWA, NOTATKA FROM STANOW_POBIERZ_LISTE(:TEXT)");
// Its four parameters are bound in OpenCustomerList, and the selected ID column is what the grid
// list's IdAt reads.
const QString SqlCustomers =
    QStringLiteral("SELECT ID, NAZWA, NOTATKA, NIP, REGON, WWW, TELEFON, FAX, EMAIL, ID_ADRES, ID_MIASTO, ID_REGION, "
                   "ID_KRAJ, MIASTO, ULICA, POCZTA, ID_TYP_KLIENT, TYP_KLIENT, INDEX_IKONY, ID_AUTOR, AUTOR "
                   "FROM KL_PROD_POBIERZ_BY_TYP(:TYP, :TEXT, :WG_KONFIG, :ID_UZYTKOWNIK)");
// ID is aliased to ID_PRODUCENT, which the grid list takes as its id column when ID is missing.
// The last two arguments are fixed at 0 here, unlike the customer list, where OpenCustomerList
// binds them.
const QString SqlProducersForTypes = QStringLiteral(
    "SELECT ID AS ID_PRODUCENT, NAZWA, NOTATKA, NIP, REGON, WWW, TELEFON, FAX, EMAIL, ID_ADRES, ID_MIASTO, "
    "ID_REGION, ID_KRAJ, MIASTO, ULICA, POCZTA FROM KL_PROD_POBIERZ_BY_TYP(:TYP, :TEXT, 0, 0)");
// Its :ID_PRODUCENT comes from the current producer row, and the scale kinds' :ID below comes from
// the current scale type row.
const QString SqlScaleTypes = QStringLiteral("SELECT ID, NAZWA FROM WAGI_POBIERZ_TYPY(:TEXT, :ID_PRODUCENT)");
const QString SqlScaleKinds = QStringLiteral("SELECT ID, NAZWA FROM WAGI_POBIERZ_RODZAJE(:TEXT, :ID)");

} // namespace

// All eight transactions share one connection and are held by unique_ptr, so the references handed
// out by the accessors stay valid for the module's lifetime. The six built with the trailing true
// flag are the ones the tree and the grid lists read on.
TModuleCustomerManager::TModuleCustomerManager(TFbConnection &connection)
    : FConnection(&connection),
      FTransCustManager(std::make_unique<TFbTransaction>(connection, QStringLiteral("TransCustManager"))),
      FTransCustomer(std::make_unique<TFbTransaction>(connection, QStringLiteral("TransCustomer"))),
      FTransRefreshCustTree(std::make_unique<TFbTransaction>(connection, QStringLiteral("TransRefreshCustTree"), true)),
      FTransCustomerList(std::make_unique<TFbTransaction>(connection, QStringLiteral("TransCustomerList"), true)),
      FTransPositionList(std::make_unique<TFbTransaction>(connection, QStringLiteral("TransPositionList"), true)),
      FTransAddressTypeList(std::make_unique<TFbTransaction>(connection, QStringLiteral("TransAddressTypeList"), true)),
      FTransCustTypeList(std::make_unique<TFbTransaction>(connection, QStringLiteral("TransCustTypeList"), true)),
      FTransProdScaleTypeList(
          std::make_unique<TFbTransaction>(connection, QStringLiteral("TransProdScaleTypeList"), true))
{}

TModuleCustomerManager::~TModuleCustomerManager() = default;

// The grid lists keep references to the module's transactions, so the module must outlive this
// manager. Three lists share TransProdScaleTypeList. Each Open copies its rows into memory and
// commits an active transaction first, so reopening one of them does not empty the rows the others
// already read. MakeTree runs last, after the lists exist.
TCustomerManager::TCustomerManager(int kind, TModuleCustomerManager &module, TIniManager *settings,
                                   TLocationManager *locationManager)
    : Kind(kind), LocationManager(locationManager), Settings(settings), FModule(&module)
{
    FAddressTypeList = std::make_unique<TCustomerGridList>(module.TransAddressTypeList(), SqlAddressTypes);
    FCustTypeList = std::make_unique<TCustomerGridList>(module.TransCustTypeList(), SqlCustTypes);
    FPositionList = std::make_unique<TCustomerGridList>(module.TransPositionList(), SqlPositions);
    FCustomerList = std::make_unique<TCustomerGridList>(module.TransCustomerList(), SqlCustomers);
    FProdForScaleTypeList = std::make_unique<TCustomerGridList>(module.TransProdScaleTypeList(), SqlProducersForTypes);
    FScaleTypeList = std::make_unique<TCustomerGridList>(module.TransProdScaleTypeList(), SqlScaleTypes);
    FProdScaleKindList = std::make_unique<TCustomerGridList>(module.TransProdScaleTypeList(), SqlScaleKinds);
    MakeTree();
}

TCustomerManager::~TCustomerManager() = default;

QItemSelectionModel *TCustomerManager::TreeSelection() const
{
    return FTree->Selection();
}

void TCustomerManager::DeleteCustomerNode(qint32 id)
{
    FTree->DeleteCustomerNode(id);
}

void TCustomerManager::DeleteScaleNode(qint32 scaleId)
{
    FTree->DeleteScaleNode(scaleId);
}

void TCustomerManager::DeleteScaleNodesOfParty(qint32 partyId)
{
    FTree->DeleteScaleNodesOfParty(partyId);
}

void TCustomerManager::DeleteScaleTypeNode(qint32 typeId)
{
    FTree->DeleteScaleTypeNode(typeId);
}

void TCustomerManager::UpdateCityName(qint32 cityId, const QString &name)
{
    FTree->UpdateCityName(cityId, name);
}

void TCustomerManager::UpdateCustType(qint32 typeId, qint32 iconIndex, const QString &name)
{
    FTree->UpdateCustType(typeId, iconIndex, name);
}

void TCustomerManager::UpdateMainAddressCity(qint32 addressId, qint32 cityId, const QString &cityName)
{
    FTree->UpdateMainAddressCity(addressId, cityId, cityName);
}

void TCustomerManager::UpdateScaleAddressCity(qint32 addressId, qint32 cityId, const QString &cityName)
{
    FTree->UpdateScaleAddressCity(addressId, cityId, cityName);
}

void TCustomerManager::UpdateScaleKindName(qint32 kindId, const QString &name)
{
    FTree->UpdateScaleKindName(kindId, name);
}

void TCustomerManager::UpdateScaleTypeName(qint32 typeId, const QString &name)
{
    FTree->UpdateScaleTypeName(typeId, name);
}

// Sorting first makes the selection land on the row's position in the order the view will show.
void TCustomerManager::SelectTreeNode(qint32 id, bool scaleLevel)
{
    FTree->SortBySavedColumn();
    FTree->SelectNodeById(id, scaleLevel);
}

qint32 TCustomerManager::PartyType() const
{
    switch (Kind) {
    case KindCustomers: return zorPartyType::Customer;
    case KindProducers: return zorPartyType::Producer;
    default: return 0;
    }
}

// Every kind other than KindProducers, an unknown one included, reports enCustomer.
int TCustomerManager::EntityCode() const
{
    return Kind == KindProducers ? enProducer : enCustomer;
}

// ---------------------------------------------------------------------
// Parties

TOutcome TCustomerManager::SaveCustomer(qint32 userId, const TPartyRecord &party)
{
    TFbTransaction &tr = FModule->TransCustManager();
    const TOutcome o = FbRunOutcome(tr, [&] {
        // The change-count check with party.ChangeCount comes first. When it refuses, the refusal
        // is returned and KL_PROD_DODAJ never runs.
        if (const std::optional<TOutcome> refused = zorChangeCheck::Lock(tr, EntityCode(), party.Id, party.ChangeCount))
            return *refused;
        // Parameters are bound by name, so the order of the calls below need not match the
        // procedure's argument list.
        TFbQuery q(tr,
                   QStringLiteral("EXECUTE PROCEDURE KL_PROD_DODAJ(:ULICA, :ID_AUTOR, :ID_UZYTKOWNIK, :ID_TYP_KLIENT, "
                                  ":POCZTA, :ID_MIASTO, :ID_ADRES, :ID, :TELEFON, :FAX, :EMAIL, :TYP, :WWW, :REGON, "
                                  ":NIP, :NOTATKA, :NAZWA)"));
        q.ParamByName("ULICA").SetString(party.Street);
        q.ParamByName("ID_AUTOR").SetInt(party.AuthorId);
        q.ParamByName("ID_UZYTKOWNIK").SetInt(userId);
        q.ParamByName("ID_TYP_KLIENT").SetInt(party.CustTypeId);
        q.ParamByName("POCZTA").SetString(party.Post);
        q.ParamByName("ID_MIASTO").SetInt(party.CityId);
        q.ParamByName("ID_ADRES").SetInt(party.MainAddressId);
        q.ParamByName("ID").SetInt(party.Id);
        q.ParamByName("TELEFON").SetString(party.Phone);
        q.ParamByName("FAX").SetString(party.Fax);
        q.ParamByName("EMAIL").SetString(party.Email);
        q.ParamByName("TYP").SetInt(PartyType());
        q.ParamByName("WWW").SetString(party.Www);
        q.ParamByName("REGON").SetString(party.Regon);
        q.ParamByName("NIP").SetString(party.Nip);
        q.ParamByName("NOTATKA").SetString(party.Note);
        q.ParamByName("NAZWA").SetString(party.Name);
        q.Execute();
        // NEW_ID picks the outcome. -2 is DuplicateNip, a positive id is recorded through
        // zorChangeCheck::Saved, and any other value goes to FromSaveResult. For example, NEW_ID
        // 57 yields the outcome Saved builds for 57.
        const qint32 result = q.FieldByName("NEW_ID").AsInt();
        if (result == -2)
            return TOutcome::Failed(TOutcomeStatus::DuplicateNip);
        return result > 0 ? zorChangeCheck::Saved(tr, EntityCode(), result) : TOutcome::FromSaveResult(result);
    });
    // Overwritten on every call, success or not.
    LastCustomerId = o.Id;
    return o;
}

TOutcome TCustomerManager::DeleteCustomer(qint32 id)
{
    TFbTransaction &tr = FModule->TransCustManager();
    // A run that gets through Execute answers Success with the id passed in, because the
    // procedure's output is not read here.
    return FbRunOutcome(tr, [&] {
        TFbQuery q(tr, QStringLiteral("EXECUTE PROCEDURE KL_PROD_USUN(:ID)"));
        q.ParamByName("ID").SetInt(id);
        q.Execute();
        return TOutcome::Success(id);
    });
}

TOutcome TCustomerManager::MoveCustomerToChances(qint32 id, qint32 userId, const QString &name, const QString &nip)
{
    TFbTransaction &tr = FModule->TransCustManager();
    return FbRunOutcome(tr, [&] {
        TFbQuery q(
            tr, QStringLiteral("EXECUTE PROCEDURE KLIENT_PRZENIES_DO_SZANS(:NAZWA, :NIP, :ID_UZYTKOWNIK, :ID_KLIENT)"));
        q.ParamByName("NAZWA").SetString(name);
        q.ParamByName("NIP").SetString(nip);
        q.ParamByName("ID_UZYTKOWNIK").SetInt(userId);
        q.ParamByName("ID_KLIENT").SetInt(id);
        q.Execute();
        // STATUS -3 and -4 have their own outcomes, and any positive value is success. Every other
        // value, 0 or -1 for example, is reported as NotFound.
        switch (const qint32 status = q.FieldByName("STATUS").AsInt()) {
        case MoveHasScales: return TOutcome::Failed(TOutcomeStatus::HasScales);
        case MoveNotAuthor: return TOutcome::Failed(TOutcomeStatus::NotAuthor);
        default: return status > 0 ? TOutcome::Success(id) : TOutcome::Failed(TOutcomeStatus::NotFound);
        }
    });
}

// ---------------------------------------------------------------------
bool TCustomerManager::AssignCustomerToUser(qint32 userId, qint32 partyId)
{
    TFbTransaction &tr = FModule->TransCustManager();
    // The answer is FbRunVoid's result, and the procedure's output is not read.
    return FbRunVoid(tr, [&] {
        TFbQuery q(tr, QStringLiteral("EXECUTE PROCEDURE UZYTK_DODAJ_KLIENTA_KONF(:ID_UZYTKOWNIK_KLIENT, "
                                      ":ID_UZYTKOWNIK, :ID_KLIENT, :USUN)"));
        q.ParamByName("ID_UZYTKOWNIK_KLIENT").SetInt(0);
        q.ParamByName("ID_UZYTKOWNIK").SetInt(userId);
        q.ParamByName("ID_KLIENT").SetInt(partyId);
        q.ParamByName("USUN").SetInt(0);
        q.Execute();
    });
}

// Dictionaries

namespace {

// Runs "EXECUTE PROCEDURE proc(:ID)".
TOutcome DeleteById(TFbTransaction &tr, const char *procedure, qint32 id)
{
    // The procedure name is pasted into the statement text rather than bound as a parameter, so it
    // must be a valid procedure name; the callers below pass string literals. A run that reaches
    // the end answers Success with the given id.
    return FbRunOutcome(tr, [&] {
        TFbQuery q(tr, QStringLiteral("EXECUTE PROCEDURE %1(:ID)").arg(QLatin1String(procedure)));
        q.ParamByName("ID").SetInt(id);
        q.Execute();
        return TOutcome::Success(id);
    });
}

} // namespace

TOutcome TCustomerManager::SaveAddressType(qint32 id, const QString &name)
{
    TFbTransaction &tr = FModule->TransCustManager();
    const TOutcome o = FbRunOutcome(tr, [&] {
        TFbQuery q(tr, QStringLiteral("EXECUTE PROCEDURE ADR_TYP_DODAJ(:NAZWA, :ID)"));
        q.ParamByName("NAZWA").SetString(name);
        q.ParamByName("ID").SetInt(id);
        q.Execute();
        // NEW_ID is turned into the outcome by FromSaveResult, with no change-count check, unlike
        // SaveCustomer.
        return TOutcome::FromSaveResult(q.FieldByName("NEW_ID").AsInt());
    });
    LastAddressTypeId = o.Id;
    return o;
}

TOutcome TCustomerManager::DeleteAddressType(qint32 id)
{
    return DeleteById(FModule->TransCustManager(), "PR_ADR_TYP_USUN", id);
}

TOutcome TCustomerManager::SaveCustType(qint32 id, qint32 iconIndex, const QString &name)
{
    TFbTransaction &tr = FModule->TransCustManager();
    const TOutcome o = FbRunOutcome(tr, [&] {
        TFbQuery q(tr, QStringLiteral("EXECUTE PROCEDURE KLIENT_TYP_DODAJ(:NAZWA, :INDEX_IKONY, :ID)"));
        q.ParamByName("NAZWA").SetString(name);
        q.ParamByName("INDEX_IKONY").SetInt(iconIndex);
        q.ParamByName("ID").SetInt(id);
        q.Execute();
        return TOutcome::FromSaveResult(q.FieldByName("NEW_ID").AsInt());
    });
    // Like LastCustomerId, written whatever the outcome.
    LastCustTypeId = o.Id;
    return o;
}

TOutcome TCustomerManager::DeleteCustType(qint32 id)
{
    return DeleteById(FModule->TransCustManager(), "KLIENT_TYP_USUN", id);
}

TOutcome TCustomerManager::SavePosition(qint32 id, const QString &name, const QString &note)
{
    TFbTransaction &tr = FModule->TransCustManager();
    const TOutcome o = FbRunOutcome(tr, [&] {
        TFbQuery q(tr, QStringLiteral("EXECUTE PROCEDURE STANOW_DODAJ(:NOTATKA, :NAZWA, :ID)"));
        q.ParamByName("NOTATKA").SetString(note);
        q.ParamByName("NAZWA").SetString(name);
        q.ParamByName("ID").SetInt(id);
        q.Execute();
        return TOutcome::FromSaveResult(q.FieldByName("NEW_ID").AsInt());
    });
    LastPositionId = o.Id;
    return o;
}

TOutcome TCustomerManager::DeletePosition(qint32 id)
{
    return DeleteById(FModule->TransCustManager(), "STANOW_USUN", id);
}

bool TCustomerManager::LoadAddressTypes(bool includeSystem)
{
    AddressTypes.clear();
    TFbTransaction &tr = FModule->TransCustManager();
    return FbRunVoid(tr, [&] {
        TFbQuery q(tr, SqlAddressTypes);
        q.Open();
        // Field indices are looked up once, before the loop, instead of by name for every row.
        const int id = q.FieldIndex("ID");
        const int name = q.FieldIndex("NAZWA");
        while (q.Next()) {
            TAddressType t;
            t.Id = q.Field(id).AsInt();
            // Fixed types are skipped by id before their name is read.
            if (!includeSystem && zorAddressType::IsFixed(t.Id))
                continue;
            t.Name = q.Field(name).AsString();
            AddressTypes.append(t);
        }
    });
}

bool TCustomerManager::LoadCustTypes()
{
    CustTypes.clear();
    TFbTransaction &tr = FModule->TransCustManager();
    return FbRunVoid(tr, [&] {
        TFbQuery q(tr, SqlCustTypes);
        q.Open();
        const int id = q.FieldIndex("ID");
        const int name = q.FieldIndex("NAZWA");
        const int icon = q.FieldIndex("INDEX_IKONY");
        while (q.Next()) {
            TCustType t;
            t.Id = q.Field(id).AsInt();
            t.Name = q.Field(name).AsString();
            t.IconIndex = q.Field(icon).AsInt();
            CustTypes.append(t);
        }
    });
}

bool TCustomerManager::LoadPositions()
{
    Positions.clear();
    TFbTransaction &tr = FModule->TransCustManager();
    return FbRunVoid(tr, [&] {
        TFbQuery q(tr, SqlPositions);
        // Binds an empty string to TEXT, the same parameter the position grid list binds from its
        // filter text.
        q.ParamByName("TEXT").SetString(QString());
        q.Open();
        const int id = q.FieldIndex("ID");
        const int name = q.FieldIndex("NAZWA");
        const int note = q.FieldIndex("NOTATKA");
        while (q.Next()) {
            TPositionContact p;
            p.Id = q.Field(id).AsInt();
            p.Name = q.Field(name).AsString();
            p.Note = q.Field(note).AsString();
            Positions.append(p);
        }
    });
}

// ---------------------------------------------------------------------
// Grid lists

bool TCustomerManager::OpenAddressTypeList()
{
    return FAddressTypeList->Open();
}

void TCustomerManager::CloseAddressTypeList()
{
    FAddressTypeList->Close();
}

bool TCustomerManager::OpenCustTypeList()
{
    return FCustTypeList->Open();
}

void TCustomerManager::CloseCustTypeList()
{
    FCustTypeList->Close();
}

bool TCustomerManager::OpenPositionList(const QString &text)
{
    // The lambda runs inside Open, after Open has committed the list's transaction and prepared
    // the query, and before the query is opened.
    return FPositionList->Open([&](TFbQuery &q) { q.ParamByName("TEXT").SetString(text); });
}

void TCustomerManager::ClosePositionList()
{
    FPositionList->Close();
}

bool TCustomerManager::OpenCustomerList(qint32 userId, const QString &text)
{
    return FCustomerList->Open([&](TFbQuery &q) {
        q.ParamByName("TYP").SetInt(PartyType());
        q.ParamByName("TEXT").SetString(text);
        // WG_KONFIG is 1 only for user ids from 1 up. userId 7 gives 1 with ID_UZYTKOWNIK 7, and
        // userId 0 gives 0.
        q.ParamByName("WG_KONFIG").SetInt(userId >= 1 ? 1 : 0);
        q.ParamByName("ID_UZYTKOWNIK").SetInt(userId);
    });
}

void TCustomerManager::CloseCustomerList()
{
    FCustomerList->Close();
}

bool TCustomerManager::OpenProducerScaleTypeLists(const QString &text)
{
    // Open resets the producers' current row to the first row, or to -1 when empty, so the details
    // below follow that row.
    const bool ok = FProdForScaleTypeList->Open([&](TFbQuery &q) {
        q.ParamByName("TYP").SetInt(zorPartyType::Producer);
        q.ParamByName("TEXT").SetString(text);
    });
    // A new producer search drops the scale type filter text.
    FScaleTypeText.clear();
    // The call stands before && so the details are opened even when reading the producers failed.
    // The result is true only when every list was read.
    return OpenScaleTypeList(QString()) && ok;
}

bool TCustomerManager::OpenScaleTypeList(const QString &text)
{
    // The filter is remembered so that SetProducerRow can reopen the types with it.
    FScaleTypeText = text;
    // With no current producer row, IdAt answers 0, so the scale types are read for ID_PRODUCENT
    // 0.
    const qint32 producerId = FProdForScaleTypeList->IdAt(FProdForScaleTypeList->CurrentRow());
    const bool ok = FScaleTypeList->Open([&](TFbQuery &q) {
        q.ParamByName("TEXT").SetString(text);
        q.ParamByName("ID_PRODUCENT").SetInt(producerId);
    });
    // Reopening the types resets their current row, so the kinds are reopened for the new first
    // type with an empty filter. Again the call runs before ok is tested.
    return OpenScaleKindList(QString()) && ok;
}

bool TCustomerManager::OpenScaleKindList(const QString &text)
{
    // IdAt gives 0 when the scale type list has no current row.
    const qint32 typeId = FScaleTypeList->IdAt(FScaleTypeList->CurrentRow());
    return FProdScaleKindList->Open([&](TFbQuery &q) {
        q.ParamByName("TEXT").SetString(text);
        q.ParamByName("ID").SetInt(typeId);
    });
}

void TCustomerManager::SetProducerRow(int row)
{
    // Reselecting the current row is ignored, so nothing is reopened.
    if (row == FProdForScaleTypeList->CurrentRow())
        return;
    FProdForScaleTypeList->SetCurrentRow(row);
    // The scale type filter is kept when the producer changes.
    OpenScaleTypeList(FScaleTypeText);
}

void TCustomerManager::SetScaleTypeRow(int row)
{
    if (row == FScaleTypeList->CurrentRow())
        return;
    FScaleTypeList->SetCurrentRow(row);
    // The kinds' filter is not remembered, so a new scale type row always reopens them with empty
    // text.
    OpenScaleKindList(QString());
}

void TCustomerManager::CloseProducerScaleTypeLists()
{
    // Details are closed before their master, and each Close empties its rows and commits the
    // shared TransProdScaleTypeList.
    FProdScaleKindList->Close();
    FScaleTypeList->Close();
    FProdForScaleTypeList->Close();
}

void TCustomerManager::SetSelectedCustomer(qint32 id, const QString &name)
{
    SelectedCustomer.Id = id;
    SelectedCustomer.Name = name;
}
