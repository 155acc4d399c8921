/*
 * Reads the rows of the customer and producer trees from database procedures. Each reader binds
 * its named parameters, opens the query, walks the result and turns every row into a tree entry:
 * party rows go one by one to a callback, while scale and scale-type rows are wrapped into nodes
 * by TCustomerTreeNode's factories and appended to the caller's list, which is never cleared. One
 * entry object is reused across all rows, with the fields common to the load set once before the
 * loop and the rest overwritten per row; the factories copy it. Repeated texts of a party load
 * share storage through a pool.
 */
#include "modCustomerTreeRows.h"

#include "fbQuery.h"
#include "fbTransaction.h"

#include <QHash>

namespace zorCustomerTreeRows {

namespace {

const QString SqlParties = QStringLiteral(
    "SELECT ID, NAZWA, ID_ADRES, ID_MIASTO, MIASTO, ID_TYP_KLIENT, TYP_KLIENT, INDEX_IKONY, DANE_ISTNIEJA, "
    "ID_AUTOR, NR_SUBIEKT FROM KL_PROD_POBIERZ_BY_TYP_01(:TYP, :WG_KONFIG, :ID_UZYTKOWNIK)");
const QString SqlParty = QStringLiteral(
    "SELECT ID_TYP, NAZWA, ID_ADRES, ID_MIASTO, MIASTO, ID_TYP_KLIENT, TYP_KLIENT, INDEX_IKONY, ID_AUTOR, "
    "NR_SUBIEKT FROM KL_PROD_POBIERZ_BY_ID_01(:ID)");
const QString SqlCustomerScales =
    QStringLiteral("SELECT ID, ID_TYP, ID_ADRES, ID_PRODUCENT, ID_MIASTO, MIASTO, TYP, PRODUCENT, ID_RODZAJ, RODZAJ, "
                   "NR_SUBIEKT FROM KLIENT_POBIERZ_WAGI_01(:ID_KLIENT)");
const QString SqlProducerTypes =
    QStringLiteral("SELECT ID, NAZWA, DANE_ISTNIEJA FROM PROD_POBIERZ_TYPY_WAG_01(:ID_PRODUCENT)");
const QString SqlTypeScales =
    QStringLiteral("SELECT ID, ID_ADRES, ID_RODZAJ, RODZAJ, ID_KLIENT, KLIENT, ID_MIASTO, MIASTO "
                   "FROM PROD_POBIERZ_WAGI_BY_TYP_01(:ID_PRODUCENT, :ID_TYP)");
const QString SqlScaleType = QStringLiteral("SELECT NAZWA, ID_PRODUCENT, ID_WYJ FROM WAGA_TYP_POBIERZ_BY_ID(:ID)");

// Equal texts of one load share one string (city and type names repeat
// over thousands of rows).
class TTextPool {
public:
    // Returns the stored copy of an equal text when there is one, so thousands of rows with the
    // same city share one QString buffer. Empty texts give a null QString and are never stored.
    QString Get(const QString &text)
    {
        if (text.isEmpty())
            return QString();
        auto it = FTexts.constFind(text);
        if (it != FTexts.constEnd())
            return *it;
        FTexts.insert(text, text);
        return text;
    }

private:
    QHash<QString, QString> FTexts;
};

} // namespace

void ReadParties(TFbTransaction &tr, qint32 partyType, bool byConfig, qint32 userId,
                 const std::function<bool(const TCustomerTree &)> &perRow)
{
    TFbQuery q(tr, SqlParties);
    q.ParamByName("TYP").SetInt(partyType);
    q.ParamByName("WG_KONFIG").SetInt(byConfig ? 1 : 0);
    q.ParamByName("ID_UZYTKOWNIK").SetInt(userId);
    q.Open();
    // Field positions are looked up by name once and then used for every row, instead of a name
    // lookup per field and row.
    const int cId = q.FieldIndex("ID"), cName = q.FieldIndex("NAZWA"), cAddress = q.FieldIndex("ID_ADRES"),
              cCityId = q.FieldIndex("ID_MIASTO"), cCity = q.FieldIndex("MIASTO"),
              cCustTypeId = q.FieldIndex("ID_TYP_KLIENT"), cCustType = q.FieldIndex("TYP_KLIENT"),
              cIcon = q.FieldIndex("INDEX_IKONY"), cHasData = q.FieldIndex("DANE_ISTNIEJA"),
              cAuthor = q.FieldIndex("ID_AUTOR"), cOrder = q.FieldIndex("NR_SUBIEKT");
    TTextPool texts;
    // One entry serves every row: PartyType is set once and the row's fields are overwritten each
    // time, while members no row sets, such as ChildrenLoaded, keep their default values. perRow
    // sees this shared object, so it must copy whatever it keeps.
    TCustomerTree p;
    p.PartyType = partyType;
    while (q.Next()) {
        p.Id = q.Field(cId).AsInt();
        p.Name = q.Field(cName).AsString();
        p.MainAddressId = q.Field(cAddress).AsInt();
        p.CityId = q.Field(cCityId).AsInt();
        p.CityName = texts.Get(q.Field(cCity).AsString());
        p.CustTypeId = q.Field(cCustTypeId).AsInt();
        p.CustTypeName = texts.Get(q.Field(cCustType).AsString());
        p.IconIndex = q.Field(cIcon).AsInt();
        // A positive count only marks that children exist; they are read when the row is expanded.
        p.HasChildren = q.Field(cHasData).AsInt() > 0;
        p.AuthorId = q.Field(cAuthor).AsInt();
        p.OrderNumber = texts.Get(q.Field(cOrder).AsString());
        // A false return ends the loop early; the query is still closed below.
        if (!perRow(p))
            break;
    }
    q.Close();
}

std::optional<TCustomerTree> ReadParty(TFbTransaction &tr, qint32 id)
{
    TFbQuery q(tr, SqlParty);
    q.ParamByName("ID").SetInt(id);
    q.Open();
    // Only the first row is read, and Id is taken from the argument rather than from the result.
    if (!q.Next())
        return std::nullopt;
    TCustomerTree p;
    p.Id = id;
    p.PartyType = q.FieldByName("ID_TYP").AsInt();
    p.Name = q.FieldByName("NAZWA").AsString();
    p.MainAddressId = q.FieldByName("ID_ADRES").AsInt();
    p.CityId = q.FieldByName("ID_MIASTO").AsInt();
    p.CityName = q.FieldByName("MIASTO").AsString();
    p.CustTypeId = q.FieldByName("ID_TYP_KLIENT").AsInt();
    p.CustTypeName = q.FieldByName("TYP_KLIENT").AsString();
    p.IconIndex = q.FieldByName("INDEX_IKONY").AsInt();
    p.AuthorId = q.FieldByName("ID_AUTOR").AsInt();
    p.OrderNumber = q.FieldByName("NR_SUBIEKT").AsString();
    q.Close();
    return p;
}

bool IsPartyLinked(TFbTransaction &tr, qint32 partyId, qint32 userId)
{
    TFbQuery q(tr, QStringLiteral("SELECT WIDOCZNY FROM KL_PROD_WIDOCZNY_DLA_UZYTK(:ID_KLIENT, :ID_UZYTKOWNIK)"));
    q.ParamByName("ID_KLIENT").SetInt(partyId);
    q.ParamByName("ID_UZYTKOWNIK").SetInt(userId);
    // Executed rather than opened and walked; the party counts as linked only when WIDOCZNY is
    // exactly 1.
    q.Execute();
    return q.FieldByName("WIDOCZNY").AsInt() == 1;
}

void ReadCustomerScales(TFbTransaction &tr, const TCustomerTree &customer, TCustomerTreeRows &rows)
{
    TFbQuery q(tr, SqlCustomerScales);
    q.ParamByName("ID_KLIENT").SetInt(customer.Id);
    q.Open();
    // The customer's id and name are the same for all its scales, so they are set once outside the
    // loop.
    TScaleTree s;
    s.CustomerId = customer.Id;
    s.CustomerName = customer.Name;
    while (q.Next()) {
        s.ScaleId = q.FieldByName("ID").AsInt();
        s.TypeId = q.FieldByName("ID_TYP").AsInt();
        s.AddressId = q.FieldByName("ID_ADRES").AsInt();
        s.ProducerId = q.FieldByName("ID_PRODUCENT").AsInt();
        s.CityId = q.FieldByName("ID_MIASTO").AsInt();
        s.CityName = q.FieldByName("MIASTO").AsString();
        s.TypeName = q.FieldByName("TYP").AsString();
        s.ProducerName = q.FieldByName("PRODUCENT").AsString();
        s.KindId = q.FieldByName("ID_RODZAJ").AsInt();
        s.KindName = q.FieldByName("RODZAJ").AsString();
        s.OrderNumber = q.FieldByName("NR_SUBIEKT").AsString();
        rows.push_back(TCustomerTreeNode::MakeScale(s));
    }
    q.Close();
}

void ReadProducerTypes(TFbTransaction &tr, qint32 producerId, TCustomerTreeRows &rows)
{
    TFbQuery q(tr, SqlProducerTypes);
    q.ParamByName("ID_PRODUCENT").SetInt(producerId);
    q.Open();
    const int id = q.FieldIndex("ID"), name = q.FieldIndex("NAZWA"), hasData = q.FieldIndex("DANE_ISTNIEJA");
    TScaleTypeTree t;
    while (q.Next()) {
        t.TypeId = q.Field(id).AsInt();
        t.Name = q.Field(name).AsString();
        // HasScalesFromCount turns the returned number into the flag that gives the type row an
        // expander.
        t.HasScales = TScaleTypeTree::HasScalesFromCount(q.Field(hasData).AsInt());
        rows.push_back(TCustomerTreeNode::MakeScaleType(t));
    }
    q.Close();
}

void ReadTypeScales(TFbTransaction &tr, const TCustomerTree &producer, const TScaleTypeTree &type,
                    TCustomerTreeRows &rows)
{
    TFbQuery q(tr, SqlTypeScales);
    q.ParamByName("ID_PRODUCENT").SetInt(producer.Id);
    q.ParamByName("ID_TYP").SetInt(type.TypeId);
    q.Open();
    // Type and producer fields are fixed for the whole load; this procedure returns no order
    // number, so OrderNumber stays empty.
    TScaleTree s;
    s.TypeId = type.TypeId;
    s.TypeName = type.Name;
    s.ProducerId = producer.Id;
    s.ProducerName = producer.Name;
    while (q.Next()) {
        s.ScaleId = q.FieldByName("ID").AsInt();
        s.AddressId = q.FieldByName("ID_ADRES").AsInt();
        s.KindId = q.FieldByName("ID_RODZAJ").AsInt();
        s.KindName = q.FieldByName("RODZAJ").AsString();
        s.CustomerId = q.FieldByName("ID_KLIENT").AsInt();
        s.CustomerName = q.FieldByName("KLIENT").AsString();
        s.CityId = q.FieldByName("ID_MIASTO").AsInt();
        s.CityName = q.FieldByName("MIASTO").AsString();
        rows.push_back(TCustomerTreeNode::MakeScale(s));
    }
    q.Close();
}

std::optional<TScaleTypeTree> ReadScaleType(TFbTransaction &tr, qint32 typeId, qint32 &producerId)
{
    TFbQuery q(tr, SqlScaleType);
    q.ParamByName("ID").SetInt(typeId);
    q.Open();
    // No row, or an ID_WYJ of zero or below, means no type. The entry's TypeId is taken from
    // ID_WYJ rather than from typeId, and producerId is written only when a type is returned.
    if (!q.Next() || q.FieldByName("ID_WYJ").AsInt() <= 0)
        return std::nullopt;
    TScaleTypeTree t;
    t.TypeId = q.FieldByName("ID_WYJ").AsInt();
    t.Name = q.FieldByName("NAZWA").AsString();
    producerId = q.FieldByName("ID_PRODUCENT").AsInt();
    q.Close();
    return t;
}

} // namespace zorCustomerTreeRows
