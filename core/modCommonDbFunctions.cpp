/*
 * Looks up names and small records by id through the database's stored procedures, all on the one
 * transaction the object creates for its connection and owns. Each lookup hands FbRun that
 * transaction, a default-constructed result and a lambda that binds the id, opens the query and
 * reads at most one row. A missing row yields the same default value. TScaleNodeReader prepares
 * its query once so a caller can read many scale nodes on its own transaction, while ReadScaleNode
 * and GetScaleNode use a fresh reader for a single read.
 */
#include "modCommonDbFunctions.h"

#include "fbQuery.h"
#include "fbRun.h"
#include "fbTransaction.h"

TModuleCommonFunctions::TModuleCommonFunctions(TFbConnection &connection)
    : FTrans(std::make_unique<TFbTransaction>(connection, QStringLiteral("TransCommonManager")))
{}

TModuleCommonFunctions::~TModuleCommonFunctions() = default;

// The procedure name is pasted into the SQL text while the id is bound as a parameter; the
// procedure must return a NAZWA column. Only the fixed names passed by the getters below reach it.
QString TModuleCommonFunctions::NameById(const char *procedure, qint32 id)
{
    return FbRun(*FTrans, QString(), [&] {
        TFbQuery q(*FTrans, QStringLiteral("SELECT NAZWA FROM %1(:ID)").arg(QLatin1String(procedure)));
        q.ParamByName("ID").SetInt(id);
        q.Open();
        return q.Next() ? q.FieldByName("NAZWA").AsString() : QString();
    });
}

QString TModuleCommonFunctions::GetCityName(qint32 id)
{
    return NameById("MIASTO_POBIERZ_BY_ID", id);
}

QString TModuleCommonFunctions::GetCustomerName(qint32 id)
{
    return NameById("KL_PROD_POBIERZ_NAZWE", id);
}

QString TModuleCommonFunctions::GetEventTypeName(qint32 id)
{
    return NameById("ZDARZ_POBIERZ_TYP_BY_ID", id);
}

QString TModuleCommonFunctions::GetScaleTypeName(qint32 id)
{
    return NameById("WAGA_POBIERZ_TYP_BY_ID", id);
}

QString TModuleCommonFunctions::GetScaleKindName(qint32 id)
{
    return NameById("WAGA_POBIERZ_RODZAJ_BY_ID", id);
}

TAddressRec TModuleCommonFunctions::GetAddress(qint32 id)
{
    return FbRun(*FTrans, TAddressRec(), [&] {
        TFbQuery q(*FTrans, QStringLiteral("SELECT ID_MIASTO, ID_REGION, ID_KRAJ, MIASTO, ULICA, POCZTA "
                                           "FROM ADRES_POBIERZ_BY_ID(:ID)"));
        q.ParamByName("ID").SetInt(id);
        q.Open();
        TAddressRec a;
        if (q.Next()) {
            a.CityId = q.FieldByName("ID_MIASTO").AsInt();
            a.RegionId = q.FieldByName("ID_REGION").AsInt();
            a.CountryId = q.FieldByName("ID_KRAJ").AsInt();
            a.CityName = q.FieldByName("MIASTO").AsString();
            a.Street = q.FieldByName("ULICA").AsString();
            a.PostOffice = q.FieldByName("POCZTA").AsString();
        }
        return a;
    });
}

// Joins NAZWISKO, a space and IMIE; without a row the result is empty rather than a lone space.
QString TModuleCommonFunctions::GetUserName(qint32 id)
{
    return FbRun(*FTrans, QString(), [&] {
        TFbQuery q(*FTrans, QStringLiteral("SELECT NAZWISKO, IMIE FROM UZYTK_POBIERZ_NAZWE_BY_ID(:ID)"));
        q.ParamByName("ID").SetInt(id);
        q.Open();
        if (!q.Next())
            return QString();
        return q.FieldByName("NAZWISKO").AsString() + u' ' + q.FieldByName("IMIE").AsString();
    });
}

// Builds a reader for this one call; the query is prepared and released each time.
std::unique_ptr<TScaleTree> ReadScaleNode(TFbTransaction &tr, qint32 id)
{
    return TScaleNodeReader(tr).Read(id);
}

// The query is prepared once and kept for the reader's lifetime, so Read can be called repeatedly
// with different ids.
TScaleNodeReader::TScaleNodeReader(TFbTransaction &tr)
    : FQuery(std::make_unique<TFbQuery>(
        tr,
        QStringLiteral(
            "SELECT ID_WYJ, ID_TYP, ID_RODZAJ, ID_PRODUCENT, ID_KLIENT, ID_MIASTO, ID_ADRES, TYP, RODZAJ, PRODUCENT, "
            "KLIENT, MIASTO, NR_SUBIEKT FROM WAGA_POBIERZ_BY_ID_01(:ID)")))
{}

TScaleNodeReader::~TScaleNodeReader() = default;

// Returns a node only when a row exists and its ID_WYJ is above 0; otherwise null. The query is
// closed before returning, so the next Read can reopen it with a new id.
std::unique_ptr<TScaleTree> TScaleNodeReader::Read(qint32 id)
{
    TFbQuery &q = *FQuery;
    q.ParamByName("ID").SetInt(id);
    q.Open();
    std::unique_ptr<TScaleTree> node;
    if (q.Next() && q.FieldByName("ID_WYJ").AsInt() > 0) {
        node = std::make_unique<TScaleTree>();
        node->ScaleId = id;
        node->TypeId = q.FieldByName("ID_TYP").AsInt();
        node->KindId = q.FieldByName("ID_RODZAJ").AsInt();
        node->ProducerId = q.FieldByName("ID_PRODUCENT").AsInt();
        node->CustomerId = q.FieldByName("ID_KLIENT").AsInt();
        node->CityId = q.FieldByName("ID_MIASTO").AsInt();
        node->AddressId = q.FieldByName("ID_ADRES").AsInt();
        node->TypeName = q.FieldByName("TYP").AsString();
        node->KindName = q.FieldByName("RODZAJ").AsString();
        node->ProducerName = q.FieldByName("PRODUCENT").AsString();
        node->CustomerName = q.FieldByName("KLIENT").AsString();
        node->CityName = q.FieldByName("MIASTO").AsString();
        node->OrderNumber = q.FieldByName("NR_SUBIEKT").AsString();
    }
    q.Close();
    return node;
}

std::unique_ptr<TScaleTree> TModuleCommonFunctions::GetScaleNode(qint32 id)
{
    // The lookup runs on the object's own transaction.
    return FbRun(*FTrans, std::unique_ptr<TScaleTree>(), [&] { return ReadScaleNode(*FTrans, id); });
}

// Without a row the record keeps its default fields.
TCustomerTypeRec TModuleCommonFunctions::GetCustomerType(qint32 id)
{
    return FbRun(*FTrans, TCustomerTypeRec(), [&] {
        TFbQuery q(*FTrans, QStringLiteral("SELECT NAZWA, INDEX_IKONY FROM KLIENT_POBIERZ_TYP_BY_ID(:ID)"));
        q.ParamByName("ID").SetInt(id);
        q.Open();
        TCustomerTypeRec r;
        if (q.Next()) {
            r.Name = q.FieldByName("NAZWA").AsString();
            r.IconIndex = q.FieldByName("INDEX_IKONY").AsInt();
        }
        return r;
    });
}

TEventStatusRec TModuleCommonFunctions::GetEventStatus(qint32 id)
{
    return FbRun(*FTrans, TEventStatusRec(), [&] {
        TFbQuery q(*FTrans,
                   QStringLiteral("SELECT NAZWA, PRZYPOMNIENIE_DNI, INDEX_IKONY FROM ZDARZ_POBIERZ_STATUS_BY_ID(:ID)"));
        q.ParamByName("ID").SetInt(id);
        q.Open();
        TEventStatusRec r;
        if (q.Next()) {
            r.StatusName = q.FieldByName("NAZWA").AsString();
            r.ReminderDays = q.FieldByName("PRZYPOMNIENIE_DNI").AsInt();
            r.IconIndex = q.FieldByName("INDEX_IKONY").AsInt();
        }
        return r;
    });
}

// True only when the procedure returns a row whose UZYTKOWNIK_OK is above 0; no row counts as not
// visible.
bool TModuleCommonFunctions::UserSeesCustomer(qint32 customerId, qint32 userId)
{
    return FbRun(*FTrans, false, [&] {
        TFbQuery q(*FTrans,
                   QStringLiteral("SELECT UZYTKOWNIK_OK FROM KLIENT_SPRAWDZ_UZYTKOWNIKA(:ID_KLIENT, :ID_UZYTKOWNIK)"));
        q.ParamByName("ID_KLIENT").SetInt(customerId);
        q.ParamByName("ID_UZYTKOWNIK").SetInt(userId);
        q.Open();
        return q.Next() && q.FieldByName("UZYTKOWNIK_OK").AsInt() > 0;
    });
}
