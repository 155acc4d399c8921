/*
 * Implements the scale manager's reads and writes. Every dictionary list is refilled through the
 * one generic Fill, which reads rows on the module's TransScaleManager transaction and then works
 * out the combo selection with SelectionOf. Dictionary saves, the scale save and the deletes run
 * on that same transaction inside FbRunOutcome, and each save stores its saved id in the matching
 * Last...Id field. The list-window grids are separate grid lists, each built on its own module
 * transaction and SQL and reopened with freshly bound parameters. SaveScale asks zorChangeCheck
 * before writing and puts the attribute links back in the same run.
 */
#include "modScaleManager.h"

#include "fbQuery.h"
#include "fbRun.h"
#include "fbTransaction.h"
#include "modScaleModule.h"
#include "zorChangeCheck.h"
#include "zorConstants.h"

namespace {
using M = TModuleScaleManager;

// --- Row readers of the dictionary lists, one per procedure
TScaleWeight ReadWeight(TFbQuery &q)
{
    // Reads a capacity-set row: its id and the first, second and third capacity values.
    TScaleWeight w;
    w.Id = q.FieldByName("ID").AsInt();
    w.Value = q.FieldByName("WARTOSC").AsDouble();
    w.Value2 = q.FieldByName("WARTOSC_2").AsDouble();
    w.Value3 = q.FieldByName("WARTOSC_3").AsDouble();
    return w;
}

TScaleLegalType ReadLegalType(TFbQuery &q)
{
    // Reads a legalisation-type row, including its period id and the validity in months.
    TScaleLegalType t;
    t.Id = q.FieldByName("ID").AsInt();
    t.Name = q.FieldByName("NAZWA").AsString();
    t.PeriodId = q.FieldByName("ID_LEGALIZACJE_OKRESY").AsInt();
    t.Months = q.FieldByName("OKRES_WAZNOSCI_MIESIECY").AsInt();
    return t;
}

// WAGA_POBIERZ_KONTAKTY
TContactCust ReadScaleContact(TFbQuery &q)
{
    // The entry's Id comes from ID_KONTAKT, so SelectionOf matches a wanted contact by the
    // contact's id.
    TContactCust c;
    c.Id = q.FieldByName("ID_KONTAKT").AsInt();
    c.FirstName = q.FieldByName("IMIE").AsString();
    c.Surname = q.FieldByName("NAZWISKO").AsString();
    c.Phone1 = q.FieldByName("TELEFON_1").AsString();
    c.Phone2 = q.FieldByName("TELEFON_2").AsString();
    c.Email = q.FieldByName("EMAIL").AsString();
    c.Note = q.FieldByName("NOTATKA").AsString();
    c.PositionName = q.FieldByName("STANOWISKO").AsString();
    c.PositionId = q.FieldByName("ID_STANOWISKO").AsInt();
    return c;
}

// The named dictionaries: id and name.
template <class T>
T ReadNamed(TFbQuery &q)
{
    // Used for every dictionary whose rows carry only ID and NAZWA; T must have Id and Name
    // members.
    T e;
    e.Id = q.FieldByName("ID").AsInt();
    e.Name = q.FieldByName("NAZWA").AsString();
    return e;
}

// The selection rule of every fill: the entry of the wanted id, else the
// first entry; none in an empty list.
template <class T>
int SelectionOf(const QList<T> &list, qint32 wantedId)
{
    // A wantedId below 1 skips the search. With ids {4, 7, 9}: wanted 7 gives 1, wanted 5 gives 0,
    // wanted 0 gives 0, and an empty list gives -1. When ids repeat, the first match wins.
    if (wantedId >= 1)
        for (int i = 0; i < list.size(); ++i)
            if (list.at(i).Id == wantedId)
                return i;
    return list.isEmpty() ? -1 : 0;
}

void Text(TFbQuery &q, const char *name, const QString &value)
{
    // Binds a string parameter by name; shared by the fills, saves and grids.
    q.ParamByName(name).SetString(value);
}
} // namespace

// Each grid list gets its own module transaction and its list SQL, separate from
// TransScaleManager, which the fills, saves and deletes use. Settings and LocationManager are only
// stored here.
TScaleManager::TScaleManager(TModuleScaleManager &module, TIniManager *settings, TLocationManager *locationManager)
    : Settings(settings), LocationManager(locationManager), FModule(&module),
      FScaleList(std::make_unique<TScaleGridList>(module.TransScaleList(), M::SqlScaleList)),
      FScaleWeightList(std::make_unique<TScaleGridList>(module.TransScaleWeightList(), M::SqlListScaleWeight)),
      FLegalTypeList(std::make_unique<TScaleGridList>(module.TransLegalTypeList(), M::SqlListLegalType)),
      FScaleStatusList(std::make_unique<TScaleGridList>(module.TransScaleStatusList(), M::SqlListScaleStatus)),
      FMeasTypeList(std::make_unique<TScaleGridList>(module.TransMeasTypeList(), M::SqlListMeasType)),
      FSensorTypeList(std::make_unique<TScaleGridList>(module.TransSensorTypeList(), M::SqlListSensorType)),
      FScaleColorList(std::make_unique<TScaleGridList>(module.TransScaleColorList(), M::SqlListColorScale)),
      FServiceTypeList(std::make_unique<TScaleGridList>(module.TransServiceTypeList(), M::SqlListServiceType))
{}

TScaleManager::~TScaleManager() = default;

// --- Dictionary lists

template <class T, class Read>
TFillResult TScaleManager::Fill(QList<T> &list, const QString &sql, qint32 wantedId, Read &&read,
                                const std::function<void(TFbQuery &)> &bind)
{
    // The list is cleared before reading, so a refill never mixes in old entries; after a failure
    // it holds only the rows read before the error.
    list.clear();
    TFbTransaction &tr = FModule->TransScaleManager();
    TFillResult result;
    // Ok is whatever FbRunVoid reports for the whole read.
    result.Ok = FbRunVoid(tr, [&] {
        TFbQuery q(tr, sql);
        // Dictionaries without parameters pass an empty std::function. Calling an empty one
        // throws, so this check is needed.
        if (bind)
            bind(q);
        q.Open();
        while (q.Next())
            list.append(read(q));
    });
    // Also after a failed read: whatever was read is offered.
    result.Selected = SelectionOf(list, wantedId);
    return result;
}

TFillResult TScaleManager::FillScaleStatuses(qint32 wantedId)
{
    return Fill(ScaleStatuses, M::SqlListScaleStatus, wantedId, ReadNamed<TScaleStatus>);
}

TFillResult TScaleManager::FillScaleTypes(qint32 producerId, qint32 wantedId)
{
    return Fill(ScaleTypes, M::SqlListScaleType, wantedId, ReadNamed<TScaleType>, [&](TFbQuery &q) {
        // The TEXT filter is bound to an empty string for these combos, and the producer id picks
        // which types are read.
        Text(q, "TEXT", QString());
        q.ParamByName("ID_PRODUCENT").SetInt(producerId);
    });
}

TFillResult TScaleManager::FillScaleKinds(qint32 typeId, qint32 wantedId)
{
    return Fill(ScaleKinds, M::SqlListScaleKind, wantedId, ReadNamed<TScaleKind>, [&](TFbQuery &q) {
        Text(q, "TEXT", QString());
        // Same pattern: empty TEXT, with the scale type id selecting the kinds.
        q.ParamByName("ID_TYP_WAGI").SetInt(typeId);
    });
}

TFillResult TScaleManager::FillScaleWeights(qint32 wantedId)
{
    return Fill(ScaleWeights, M::SqlListScaleWeight, wantedId, ReadWeight);
}

TFillResult TScaleManager::FillSensorTypes(qint32 wantedId)
{
    // Sensor and measuring types take the same TEXT parameter as the grids, here left empty.
    return Fill(SensorTypes, M::SqlListSensorType, wantedId, ReadNamed<TScaleSensorType>,
                [](TFbQuery &q) { Text(q, "TEXT", QString()); });
}

TFillResult TScaleManager::FillMeasTypes(qint32 wantedId)
{
    return Fill(MeasTypes, M::SqlListMeasType, wantedId, ReadNamed<TScaleMeasType>,
                [](TFbQuery &q) { Text(q, "TEXT", QString()); });
}

TFillResult TScaleManager::FillLegalTypes(qint32 wantedId)
{
    return Fill(LegalTypes, M::SqlListLegalType, wantedId, ReadLegalType);
}

TFillResult TScaleManager::FillLegalPeriods(qint32 wantedId)
{
    return Fill(LegalPeriods, M::SqlListLegalPeriod, wantedId, ReadNamed<TScaleLegalPeriod>);
}

TFillResult TScaleManager::FillServiceTypes(qint32 wantedId)
{
    return Fill(ServiceTypes, M::SqlListServiceType, wantedId, ReadNamed<TServiceType>);
}

TFillResult TScaleManager::FillScaleColours(qint32 wantedId)
{
    return Fill(ScaleColours, M::SqlListColorScale, wantedId, ReadNamed<TColorScale>);
}

TFillResult TScaleManager::FillScaleContacts(qint32 customerId, qint32 wantedId)
{
    // Fill computes a selection on the bare contact list. The placeholder is then put in front,
    // which shifts every index by one, so the selection is recomputed. Example: contacts with ids
    // 12 and 15 and wanted 15: Fill gives 1, and after the prepend it becomes 2.
    TFillResult result = Fill(ScaleContacts, M::SqlListScaleContact, wantedId, ReadScaleContact,
                              [&](TFbQuery &q) { q.ParamByName("ID_KLIENT").SetInt(customerId); });
    // Added even after a failed read, so the contact list always has at least this entry. A wanted
    // id below 1, or one not found, selects index 0, which is this placeholder.
    TContactCust none;
    none.FirstName = QStringLiteral("---");
    none.Surname = QStringLiteral("---");
    ScaleContacts.prepend(none);
    result.Selected = SelectionOf(ScaleContacts, wantedId);
    return result;
}

QStringList TScaleManager::WeightTexts() const
{
    QStringList texts;
    // Texts come out in list order, so combo line i stays entry i.
    for (const TScaleWeight &w : ScaleWeights)
        texts.append(w.Text());
    return texts;
}

QStringList TScaleManager::ContactTexts() const
{
    QStringList texts;
    for (const TContactCust &c : ScaleContacts)
        texts.append(c.DisplayName());
    return texts;
}

// --- Attributes of the scale being edited

bool TScaleManager::FillAttributeChoice(const QSet<qint32> &checkedIds, QList<TAttributeChoice> &lines)
{
    // Every attribute row becomes a line. Its check mark comes only from checkedIds, so ids in
    // checkedIds that match no row are ignored.
    lines.clear();
    TFbTransaction &tr = FModule->TransScaleManager();
    return FbRunVoid(tr, [&] {
        TFbQuery q(tr, M::SqlAttributeList);
        q.Open();
        while (q.Next()) {
            TAttributeChoice line{ReadNamed<TScaleAttribute>(q), false};
            line.Checked = checkedIds.contains(line.Attribute.Id);
            lines.append(line);
        }
    });
}

void TScaleManager::TakeCheckedAttributes(const QList<TAttributeChoice> &lines)
{
    // The previous choice is discarded; only checked lines are kept, in their line order.
    FChosenAttributes.clear();
    for (const TAttributeChoice &line : lines)
        if (line.Checked)
            FChosenAttributes.append(line.Attribute);
}

// --- Saves

TOutcome TScaleManager::SaveNamed(const QString &sql, qint32 id, const QString &name, qint32 &lastId)
{
    // Shared by the dictionaries that carry just a name. The server's NEW_ID is turned into the
    // outcome by TOutcome::FromSaveResult.
    TFbTransaction &tr = FModule->TransScaleManager();
    const TOutcome o = FbRunOutcome(tr, [&] {
        TFbQuery q(tr, sql);
        Text(q, "NAZWA", name);
        q.ParamByName("ID").SetInt(id);
        q.Execute();
        return TOutcome::FromSaveResult(q.FieldByName("NEW_ID").AsInt());
    });
    // lastId is the caller's Last...Id field, passed by reference. It is reset to 0 on any failure
    // so a stale id from an earlier save does not linger.
    lastId = o.Ok() ? o.Id : 0;
    return o;
}

TOutcome TScaleManager::SaveScaleStatus(qint32 id, const QString &name)
{
    return SaveNamed(M::SqlSaveScaleStatus, id, name, LastScaleStatusId);
}

TOutcome TScaleManager::SaveScaleType(qint32 id, qint32 producerId, const QString &name)
{
    // Like SaveNamed, but the type is also bound to its producer.
    TFbTransaction &tr = FModule->TransScaleManager();
    const TOutcome o = FbRunOutcome(tr, [&] {
        TFbQuery q(tr, M::SqlSaveScaleType);
        q.ParamByName("ID_PRODUCENT").SetInt(producerId);
        Text(q, "NAZWA", name);
        q.ParamByName("ID").SetInt(id);
        q.Execute();
        return TOutcome::FromSaveResult(q.FieldByName("NEW_ID").AsInt());
    });
    LastScaleTypeId = o.Ok() ? o.Id : 0;
    return o;
}

TOutcome TScaleManager::SaveScaleKind(qint32 id, qint32 typeId, const QString &name)
{
    // Like SaveNamed, but the kind is also bound to its scale type.
    TFbTransaction &tr = FModule->TransScaleManager();
    const TOutcome o = FbRunOutcome(tr, [&] {
        TFbQuery q(tr, M::SqlSaveScaleKind);
        q.ParamByName("ID_TYP_WAGI").SetInt(typeId);
        Text(q, "NAZWA", name);
        q.ParamByName("ID").SetInt(id);
        q.Execute();
        return TOutcome::FromSaveResult(q.FieldByName("NEW_ID").AsInt());
    });
    LastScaleKindId = o.Ok() ? o.Id : 0;
    return o;
}

TOutcome TScaleManager::SaveScaleWeight(qint32 id, double value, double value2, double value3)
{
    TFbTransaction &tr = FModule->TransScaleManager();
    // The three capacities are sent as given, with no check between them.
    const TOutcome o = FbRunOutcome(tr, [&] {
        TFbQuery q(tr, M::SqlSaveScaleWeight);
        q.ParamByName("WARTOSC_2").SetDouble(value2);
        q.ParamByName("WARTOSC_3").SetDouble(value3);
        q.ParamByName("WARTOSC").SetDouble(value);
        q.ParamByName("ID").SetInt(id);
        q.Execute();
        return TOutcome::FromSaveResult(q.FieldByName("NEW_ID").AsInt());
    });
    LastScaleWeightId = o.Ok() ? o.Id : 0;
    return o;
}

TOutcome TScaleManager::SaveSensorType(qint32 id, const QString &name)
{
    return SaveNamed(M::SqlSaveSensorType, id, name, LastSensorTypeId);
}

TOutcome TScaleManager::SaveMeasType(qint32 id, const QString &name)
{
    return SaveNamed(M::SqlSaveMeasType, id, name, LastMeasTypeId);
}

TOutcome TScaleManager::SaveLegalType(qint32 id, const QString &name, qint32 months, qint32 periodId)
{
    // Besides the name, sends the validity months and the period id.
    TFbTransaction &tr = FModule->TransScaleManager();
    const TOutcome o = FbRunOutcome(tr, [&] {
        TFbQuery q(tr, M::SqlSaveLegalType);
        Text(q, "NAZWA", name);
        q.ParamByName("ID").SetInt(id);
        q.ParamByName("ID_LEGALIZACJE_OKRESY").SetInt(periodId);
        q.ParamByName("OKRES_WAZNOSCI_MIESIECY").SetInt(months);
        q.Execute();
        return TOutcome::FromSaveResult(q.FieldByName("NEW_ID").AsInt());
    });
    LastLegalTypeId = o.Ok() ? o.Id : 0;
    return o;
}

TOutcome TScaleManager::SaveServiceType(qint32 id, const QString &name)
{
    return SaveNamed(M::SqlSaveServiceType, id, name, LastServiceTypeId);
}

TOutcome TScaleManager::SaveScaleColour(qint32 id, const QString &name)
{
    return SaveNamed(M::SqlSaveScaleColour, id, name, LastScaleColourId);
}

TOutcome TScaleManager::SaveScaleAttribute(qint32 id, const QString &name)
{
    return SaveNamed(M::SqlSaveScaleAttribute, id, name, LastScaleAttributeId);
}

TOutcome TScaleManager::SaveScale(const TScaleRecord &s)
{
    TFbTransaction &tr = FModule->TransScaleManager();
    TOutcome o = FbRunOutcome(tr, [&] {
        // The lock is asked before any write, using the change counter the scale was loaded with.
        // Any outcome it returns ends the save, and nothing of the scale is sent.
        if (const std::optional<TOutcome> refused = zorChangeCheck::Lock(tr, enScale, s.Id, s.ChangeCount))
            return *refused;
        TFbQuery q(tr, M::SqlSaveScale);
        Text(q, "ULICA", s.Street);
        // A ContactId of 0 or less is sent as NULL rather than as an id.
        if (s.ContactId > 0)
            q.ParamByName("ID_KONTAKT").SetInt(s.ContactId);
        else
            q.ParamByName("ID_KONTAKT").SetNull();
        Text(q, "NOTATKA", s.Note);
        // An invalid (default) QDateTime is sent as NULL instead of a date.
        if (s.CompletionDate.isValid())
            q.ParamByName("DATA").SetDateTime(s.CompletionDate);
        else
            q.ParamByName("DATA").SetNull();
        Text(q, "POCZTA", s.PostOffice);
        q.ParamByName("ID_STATUS").SetInt(s.StatusId);
        Text(q, "NR_SERYJNY", s.SerialNumber);
        Text(q, "SYMBOL", s.Symbol);
        q.ParamByName("LICZBA_CZUJNIKOW").SetInt(s.SensorCount);
        q.ParamByName("DLUGOSC_KABLA").SetInt(s.CableLength);
        q.ParamByName("ID_MIASTO").SetInt(s.CityId);
        q.ParamByName("ID_TYP_MIERNIKA").SetInt(s.MeasTypeId);
        q.ParamByName("ID_TYP_CZUJNIKA").SetInt(s.SensorTypeId);
        q.ParamByName("ID_KLIENT").SetInt(s.CustomerId);
        q.ParamByName("ID_NOSNOSC").SetInt(s.WeightId);
        q.ParamByName("ID_RODZAJ").SetInt(s.KindId);
        q.ParamByName("ID_PRODUCENT").SetInt(s.ProducerId);
        q.ParamByName("ID").SetInt(s.Id);
        q.Execute();
        // NEW_ID -1 means the serial number is already taken; 0 or any other negative value is a
        // refusal. For example, -1 gives DuplicateSerial, -2 gives Refused, and 37 goes on to the
        // links.
        const qint32 newId = q.FieldByName("NEW_ID").AsInt();
        if (newId == -1)
            return TOutcome::Failed(TOutcomeStatus::DuplicateSerial);
        if (newId <= 0)
            return TOutcome::Failed(TOutcomeStatus::Refused);
        // The server dropped the links of an existing scale; the chosen
        // attributes go back in the same transaction.
        for (qint32 attributeId : s.AttributeIds) {
            // Links use newId, the id the server returned, rather than s.Id. An empty AttributeIds
            // adds no links.
            TFbQuery a(tr, M::SqlAddScaleAttribute);
            a.ParamByName("ID_ATRYBUT").SetInt(attributeId);
            a.ParamByName("ID_WAGA").SetInt(newId);
            a.Execute();
        }
        // The outcome of zorChangeCheck::Saved becomes the save's result, and LastScaleId follows
        // it below.
        return zorChangeCheck::Saved(tr, enScale, newId);
    });
    LastScaleId = o.Ok() ? o.Id : 0;
    return o;
}

// --- Deletes

TOutcome TScaleManager::Delete(const QString &sql, qint32 id)
{
    TFbTransaction &tr = FModule->TransScaleManager();
    // Returns Success with the id as given once Execute completes; any other outcome comes from
    // FbRunOutcome when the query fails.
    return FbRunOutcome(tr, [&] {
        TFbQuery q(tr, sql);
        q.ParamByName("ID").SetInt(id);
        q.Execute();
        return TOutcome::Success(id);
    });
}

TOutcome TScaleManager::DeleteScale(qint32 id)
{
    return Delete(M::SqlDeleteScale, id);
}

TOutcome TScaleManager::DeleteScaleColour(qint32 id)
{
    return Delete(M::SqlDeleteScaleColour, id);
}

TOutcome TScaleManager::DeleteScaleKind(qint32 id)
{
    return Delete(M::SqlDeleteScaleKind, id);
}

TOutcome TScaleManager::DeleteMeasType(qint32 id)
{
    return Delete(M::SqlDeleteMeasType, id);
}

TOutcome TScaleManager::DeleteSensorType(qint32 id)
{
    return Delete(M::SqlDeleteSensorType, id);
}

TOutcome TScaleManager::DeleteScaleStatus(qint32 id)
{
    return Delete(M::SqlDeleteScaleStatus, id);
}

TOutcome TScaleManager::DeleteScaleType(qint32 id)
{
    return Delete(M::SqlDeleteScaleType, id);
}

TOutcome TScaleManager::DeleteScaleWeight(qint32 id)
{
    return Delete(M::SqlDeleteScaleWeight, id);
}

TOutcome TScaleManager::DeleteServiceType(qint32 id)
{
    return Delete(M::SqlDeleteServiceType, id);
}

TOutcome TScaleManager::DeleteScaleAttribute(qint32 id)
{
    return Delete(M::SqlDeleteScaleAttribute, id);
}

TOutcome TScaleManager::DeleteLegalType(qint32 id)
{
    return Delete(M::SqlDeleteLegalType, id);
}

// --- Grids

bool TScaleManager::OpenScaleList(const QString &text, qint32 userId, int userType)
{
    // A limited-access user sees the scales of the customers configured for them.
    const qint32 forUser = userType == utLimitedAccess ? userId : 0;
    // The search text is cut to its first 30 characters. ID_UZYTKOWNIK is the user's id only for
    // limited-access users and 0 for everyone else; for example, a limited user 8 sends 8.
    return FScaleList->Open([&](TFbQuery &q) {
        Text(q, "TEXT", text.left(30));
        q.ParamByName("ID_UZYTKOWNIK").SetInt(forUser);
    });
}

void TScaleManager::CloseScaleList()
{
    FScaleList->Close();
}

bool TScaleManager::OpenScaleWeightList()
{
    // This grid takes no parameters, so Open is called without a binder.
    return FScaleWeightList->Open();
}

void TScaleManager::CloseScaleWeightList()
{
    FScaleWeightList->Close();
}

bool TScaleManager::OpenLegalTypeList()
{
    return FLegalTypeList->Open();
}

void TScaleManager::CloseLegalTypeList()
{
    FLegalTypeList->Close();
}

bool TScaleManager::OpenScaleStatusList()
{
    return FScaleStatusList->Open();
}

void TScaleManager::CloseScaleStatusList()
{
    FScaleStatusList->Close();
}

bool TScaleManager::OpenMeasTypeList(const QString &text)
{
    // Unlike the scale list, this search text is passed without shortening.
    return FMeasTypeList->Open([&](TFbQuery &q) { Text(q, "TEXT", text); });
}

void TScaleManager::CloseMeasTypeList()
{
    FMeasTypeList->Close();
}

bool TScaleManager::OpenSensorTypeList(const QString &text)
{
    return FSensorTypeList->Open([&](TFbQuery &q) { Text(q, "TEXT", text); });
}

void TScaleManager::CloseSensorTypeList()
{
    FSensorTypeList->Close();
}

bool TScaleManager::OpenScaleColorList()
{
    return FScaleColorList->Open();
}

void TScaleManager::CloseScaleColorList()
{
    FScaleColorList->Close();
}

bool TScaleManager::OpenServiceTypeList()
{
    return FServiceTypeList->Open();
}

void TScaleManager::CloseServiceTypeList()
{
    FServiceTypeList->Close();
}

// --- Other

void TScaleManager::SetSelectedScale(qint32 scaleId, qint32 customerId, const QString &city, const QString &producer,
                                     const QString &customer, const QString &type, qint32 producerId)
{
    // Only stores the given values; nothing is read, and each call overwrites every field.
    FSelectedScale.Id = scaleId;
    FSelectedScale.CustomerId = customerId;
    FSelectedScale.CityName = city;
    FSelectedScale.ProducerName = producer;
    FSelectedScale.CustomerName = customer;
    FSelectedScale.ScaleTypeName = type;
    FSelectedScale.ProducerId = producerId;
}

bool TScaleManager::ScaleExists(qint32 scaleId)
{
    TFbTransaction &tr = FModule->TransScaleManager();
    // The false passed to FbRun is handed in with the query. The lambda gives true only when the
    // server returns an ID above 0 for the scale.
    return FbRun(tr, false, [&] {
        TFbQuery q(tr, M::SqlScaleExists);
        q.ParamByName("ID_WAGA").SetInt(scaleId);
        q.Execute();
        return q.FieldByName("ID").AsInt() > 0;
    });
}
