#include "modCustomerManager.h"

#include "fbQuery.h"
#include "fbRun.h"
#include "fbTransaction.h"
#include "modCustomerGridList.h"

namespace {

const QString SqlAddressTypes = QStringLiteral("SELECT ID, NAZWA FROM ADR_TYP_POBIERZ_LISTE");
const QString SqlCustTypes = QStringLiteral("SELECT ID, NAZWA, INDEX_IKONY FROM KLIENCI_POBIERZ_TYPY");
const QString SqlPositions = QStringLiteral("SELECT ID, NAZWA, NOTATKA FROM STANOW_POBIERZ_LISTE(:TEXT)");
const QString SqlCustomers = QStringLiteral(
    "SELECT ID, NAZWA, NOTATKA, NIP, REGON, WWW, TELEFON, FAX, EMAIL, ID_ADRES, ID_MIASTO, ID_REGION, "
    "ID_KRAJ, MIASTO, ULICA, POCZTA, ID_TYP_KLIENT, TYP_KLIENT, INDEX_IKONY, ID_AUTOR, AUTOR "
    "FROM KL_PROD_POBIERZ_BY_TYP(:TYP, :TEXT, :WG_KONFIG, :ID_UZYTKOWNIK)");
const QString SqlProducersForTypes = QStringLiteral(
    "SELECT ID AS ID_PRODUCENT, NAZWA, NOTATKA, NIP, REGON, WWW, TELEFON, FAX, EMAIL, ID_ADRES, ID_MIASTO, "
    "ID_REGION, ID_KRAJ, MIASTO, ULICA, POCZTA FROM KL_PROD_POBIERZ_BY_TYP(:TYP, :TEXT, 0, 0)");
const QString SqlScaleTypes = QStringLiteral("SELECT ID, NAZWA FROM WAGI_POBIERZ_TYPY(:TEXT, :ID_PRODUCENT)");
const QString SqlScaleKinds = QStringLiteral("SELECT ID, NAZWA FROM WAGI_POBIERZ_RODZAJE(:TEXT, :ID)");

} // namespace

TModuleCustomerManager::TModuleCustomerManager(TFbConnection &connection)
    : FConnection(&connection),
      FTransCustManager(std::make_unique<TFbTransaction>(connection, QStringLiteral("TransCustManager"))),
      FTransCustomer(std::make_unique<TFbTransaction>(connection, QStringLiteral("TransCustomer"))),
      FTransRefreshCustTree(
          std::make_unique<TFbTransaction>(connection, QStringLiteral("TransRefreshCustTree"), true)),
      FTransCustomerList(std::make_unique<TFbTransaction>(connection, QStringLiteral("TransCustomerList"), true)),
      FTransPositionList(std::make_unique<TFbTransaction>(connection, QStringLiteral("TransPositionList"), true)),
      FTransAddressTypeList(
          std::make_unique<TFbTransaction>(connection, QStringLiteral("TransAddressTypeList"), true)),
      FTransCustTypeList(std::make_unique<TFbTransaction>(connection, QStringLiteral("TransCustTypeList"), true)),
      FTransProdScaleTypeList(
          std::make_unique<TFbTransaction>(connection, QStringLiteral("TransProdScaleTypeList"), true))
{
}

TModuleCustomerManager::~TModuleCustomerManager() = default;

TCustomerManager::TCustomerManager(int kind, TModuleCustomerManager &module, TIniManager *settings,
                                   TLocationManager *locationManager)
    : Kind(kind), LocationManager(locationManager), Settings(settings), FModule(&module)
{
    FAddressTypeList = std::make_unique<TCustomerGridList>(module.TransAddressTypeList(), SqlAddressTypes);
    FCustTypeList = std::make_unique<TCustomerGridList>(module.TransCustTypeList(), SqlCustTypes);
    FPositionList = std::make_unique<TCustomerGridList>(module.TransPositionList(), SqlPositions);
    FCustomerList = std::make_unique<TCustomerGridList>(module.TransCustomerList(), SqlCustomers);
    FProdForScaleTypeList =
        std::make_unique<TCustomerGridList>(module.TransProdScaleTypeList(), SqlProducersForTypes);
    FScaleTypeList = std::make_unique<TCustomerGridList>(module.TransProdScaleTypeList(), SqlScaleTypes);
    FProdScaleKindList = std::make_unique<TCustomerGridList>(module.TransProdScaleTypeList(), SqlScaleKinds);
}

TCustomerManager::~TCustomerManager() = default;

qint32 TCustomerManager::PartyType() const
{
    switch (Kind) {
    case KindCustomers:
        return zorPartyType::Customer;
    case KindProducers:
        return zorPartyType::Producer;
    default:
        return 0;
    }
}

int TCustomerManager::EntityCode() const
{
    return Kind == KindProducers ? 1227 : 1225;
}

// ---------------------------------------------------------------------
// Parties

qint32 TCustomerManager::SaveCustomer(qint32 userId, qint32 id, const QString &post, const QString &street,
                                      const QString &note, const QString &email, const QString &www,
                                      const QString &fax, const QString &phone, const QString &regon,
                                      const QString &nip, const QString &name, qint32 authorId,
                                      qint32 custTypeId, qint32 cityId, qint32 mainAddressId)
{
    TFbTransaction &tr = FModule->TransCustManager();
    LastCustomerId = FbRun(tr, 0, [&] {
        TFbQuery q(tr, QStringLiteral(
                           "EXECUTE PROCEDURE KL_PROD_DODAJ(:ULICA, :ID_AUTOR, :ID_UZYTKOWNIK, :ID_TYP_KLIENT, "
                           ":POCZTA, :ID_MIASTO, :ID_ADRES, :ID, :TELEFON, :FAX, :EMAIL, :TYP, :WWW, :REGON, "
                           ":NIP, :NOTATKA, :NAZWA)"));
        q.ParamByName("ULICA").SetString(street);
        q.ParamByName("ID_AUTOR").SetInt(authorId);
        q.ParamByName("ID_UZYTKOWNIK").SetInt(userId);
        q.ParamByName("ID_TYP_KLIENT").SetInt(custTypeId);
        q.ParamByName("POCZTA").SetString(post);
        q.ParamByName("ID_MIASTO").SetInt(cityId);
        q.ParamByName("ID_ADRES").SetInt(mainAddressId);
        q.ParamByName("ID").SetInt(id);
        q.ParamByName("TELEFON").SetString(phone);
        q.ParamByName("FAX").SetString(fax);
        q.ParamByName("EMAIL").SetString(email);
        q.ParamByName("TYP").SetInt(PartyType());
        q.ParamByName("WWW").SetString(www);
        q.ParamByName("REGON").SetString(regon);
        q.ParamByName("NIP").SetString(nip);
        q.ParamByName("NOTATKA").SetString(note);
        q.ParamByName("NAZWA").SetString(name);
        q.Execute();
        return q.FieldByName("NEW_ID").AsInt();
    });
    return LastCustomerId;
}

bool TCustomerManager::DeleteCustomer(qint32 id)
{
    TFbTransaction &tr = FModule->TransCustManager();
    return FbRunVoid(tr, [&] {
        TFbQuery q(tr, QStringLiteral("EXECUTE PROCEDURE KL_PROD_USUN(:ID)"));
        q.ParamByName("ID").SetInt(id);
        q.Execute();
    });
}

int TCustomerManager::MoveCustomerToChances(qint32 id, qint32 userId, const QString &name, const QString &nip)
{
    TFbTransaction &tr = FModule->TransCustManager();
    return FbRun(tr, 0, [&] {
        TFbQuery q(tr, QStringLiteral(
                           "EXECUTE PROCEDURE KLIENT_PRZENIES_DO_SZANS(:NAZWA, :NIP, :ID_UZYTKOWNIK, :ID_KLIENT)"));
        q.ParamByName("NAZWA").SetString(name);
        q.ParamByName("NIP").SetString(nip);
        q.ParamByName("ID_UZYTKOWNIK").SetInt(userId);
        q.ParamByName("ID_KLIENT").SetInt(id);
        q.Execute();
        return q.FieldByName("STATUS").AsInt();
    });
}

// ---------------------------------------------------------------------
bool TCustomerManager::AssignCustomerToUser(qint32 userId, qint32 partyId)
{
    TFbTransaction &tr = FModule->TransCustManager();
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
bool DeleteById(TFbTransaction &tr, const char *procedure, qint32 id)
{
    return FbRunVoid(tr, [&] {
        TFbQuery q(tr, QStringLiteral("EXECUTE PROCEDURE %1(:ID)").arg(QLatin1String(procedure)));
        q.ParamByName("ID").SetInt(id);
        q.Execute();
    });
}

} // namespace

qint32 TCustomerManager::SaveAddressType(qint32 id, const QString &name)
{
    TFbTransaction &tr = FModule->TransCustManager();
    LastAddressTypeId = FbRun(tr, 0, [&] {
        TFbQuery q(tr, QStringLiteral("EXECUTE PROCEDURE ADR_TYP_DODAJ(:NAZWA, :ID)"));
        q.ParamByName("NAZWA").SetString(name);
        q.ParamByName("ID").SetInt(id);
        q.Execute();
        return q.FieldByName("NEW_ID").AsInt();
    });
    return LastAddressTypeId;
}

bool TCustomerManager::DeleteAddressType(qint32 id)
{
    return DeleteById(FModule->TransCustManager(), "PR_ADR_TYP_USUN", id);
}

qint32 TCustomerManager::SaveCustType(qint32 id, qint32 iconIndex, const QString &name)
{
    TFbTransaction &tr = FModule->TransCustManager();
    LastCustTypeId = FbRun(tr, 0, [&] {
        TFbQuery q(tr, QStringLiteral("EXECUTE PROCEDURE KLIENT_TYP_DODAJ(:NAZWA, :INDEX_IKONY, :ID)"));
        q.ParamByName("NAZWA").SetString(name);
        q.ParamByName("INDEX_IKONY").SetInt(iconIndex);
        q.ParamByName("ID").SetInt(id);
        q.Execute();
        return q.FieldByName("NEW_ID").AsInt();
    });
    return LastCustTypeId;
}

bool TCustomerManager::DeleteCustType(qint32 id)
{
    return DeleteById(FModule->TransCustManager(), "KLIENT_TYP_USUN", id);
}

qint32 TCustomerManager::SavePosition(qint32 id, const QString &name, const QString &note)
{
    TFbTransaction &tr = FModule->TransCustManager();
    LastPositionId = FbRun(tr, 0, [&] {
        TFbQuery q(tr, QStringLiteral("EXECUTE PROCEDURE STANOW_DODAJ(:NOTATKA, :NAZWA, :ID)"));
        q.ParamByName("NOTATKA").SetString(note);
        q.ParamByName("NAZWA").SetString(name);
        q.ParamByName("ID").SetInt(id);
        q.Execute();
        return q.FieldByName("NEW_ID").AsInt();
    });
    return LastPositionId;
}

bool TCustomerManager::DeletePosition(qint32 id)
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
        const int id = q.FieldIndex("ID");
        const int name = q.FieldIndex("NAZWA");
        while (q.Next()) {
            TAddressType t;
            t.Id = q.Field(id).AsInt();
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
    const bool ok = FProdForScaleTypeList->Open([&](TFbQuery &q) {
        q.ParamByName("TYP").SetInt(zorPartyType::Producer);
        q.ParamByName("TEXT").SetString(text);
    });
    FScaleTypeText.clear();
    return OpenScaleTypeList(QString()) && ok;
}

bool TCustomerManager::OpenScaleTypeList(const QString &text)
{
    FScaleTypeText = text;
    const qint32 producerId = FProdForScaleTypeList->IdAt(FProdForScaleTypeList->CurrentRow());
    const bool ok = FScaleTypeList->Open([&](TFbQuery &q) {
        q.ParamByName("TEXT").SetString(text);
        q.ParamByName("ID_PRODUCENT").SetInt(producerId);
    });
    return OpenScaleKindList(QString()) && ok;
}

bool TCustomerManager::OpenScaleKindList(const QString &text)
{
    const qint32 typeId = FScaleTypeList->IdAt(FScaleTypeList->CurrentRow());
    return FProdScaleKindList->Open([&](TFbQuery &q) {
        q.ParamByName("TEXT").SetString(text);
        q.ParamByName("ID").SetInt(typeId);
    });
}

void TCustomerManager::SetProducerRow(int row)
{
    if (row == FProdForScaleTypeList->CurrentRow())
        return;
    FProdForScaleTypeList->SetCurrentRow(row);
    OpenScaleTypeList(FScaleTypeText);
}

void TCustomerManager::SetScaleTypeRow(int row)
{
    if (row == FScaleTypeList->CurrentRow())
        return;
    FScaleTypeList->SetCurrentRow(row);
    OpenScaleKindList(QString());
}

void TCustomerManager::CloseProducerScaleTypeLists()
{
    FProdScaleKindList->Close();
    FScaleTypeList->Close();
    FProdForScaleTypeList->Close();
}

void TCustomerManager::SetSelectedCustomer(qint32 id, const QString &name)
{
    SelectedCustomer.Id = id;
    SelectedCustomer.Name = name;
}
