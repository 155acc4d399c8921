/*
 * Runs the knowledge manager's server work on the module's transactions. The two grid lists read
 * types and elements on their own list transactions. Field reads, saves and deletes go through
 * FbRunVoid or FbRunOutcome on the module's TransKnowledgeManager transaction. A type save sends
 * the type, then its description field, then TypeFields in FieldSaveOrder, all inside one run. An
 * element save sends the description value first, and the slots then reuse the number the server
 * returns. Loading elements also rebuilds FElementColumns from the type's field names, so
 * ElementColumns always matches the last LoadKnowElements.
 */
#include "modKnowledgeManager.h"

#include "fbQuery.h"
#include "fbTransaction.h"
#include "modKnowledgeModule.h"

using M = TModuleKnowledgeManager;

namespace {

// The exception the knowledge procedures raise for values they refuse.
const QString RefusalException = QStringLiteral("E_WIEDZA_ODMOWA");

// The value columns of the element query and the names that caption them.
struct TValueColumn {
    const char *Column;
    const char *NameColumn;
    int Slot; // 0..4, -1 for the description
};
// ReadElementColumns reads the captions in this order and pairs captions.at(i) with
// ValueColumns[i], so the two lists must keep the same order.
const TValueColumn ValueColumns[] = {
    {"WARTOSC_1", "POLE_1", 0}, {"WARTOSC_2", "POLE_2", 1}, {"WARTOSC_3", "POLE_3", 2},
    {"WARTOSC_4", "POLE_4", 3}, {"WARTOSC_5", "POLE_5", 4}, {"WARTOSC_OPIS", "POLE_OPIS", -1},
};

// Fills every parameter of WIEDZA_DODAJ_POLE and executes it, sending the flags as 1 or 0.
// SaveKnowType calls it once with description set and once for each TypeFields entry.
void SaveField(TFbQuery &q, bool description, bool remove, qint32 id, const QString &name, bool address, qint32 typeId)
{
    q.ParamByName("OPIS").SetInt(description ? 1 : 0);
    q.ParamByName("USUN").SetInt(remove ? 1 : 0);
    q.ParamByName("ID").SetInt(id);
    q.ParamByName("NAZWA_POLA").SetString(name);
    q.ParamByName("ADRES").SetInt(address ? 1 : 0);
    q.ParamByName("ID_TYP").SetInt(typeId);
    q.Execute();
}

// One WIEDZA_DODAJ_ELEM call; the element number follows the server.
qint32 SaveValue(TFbQuery &q, qint32 valueId, qint32 fieldId, const QString &text, qint32 &elementNumber)
{
    // Going in, 0 asks for a new element. Coming back, NOWY_NUMER replaces it, so later calls that
    // share the variable put their values on the same element.
    q.ParamByName("NUMER").SetInt(elementNumber);
    q.ParamByName("WARTOSC").SetString(text);
    q.ParamByName("ID_BAZA_WIEDZY").SetInt(fieldId);
    q.ParamByName("ID").SetInt(valueId);
    q.Execute();
    elementNumber = q.FieldByName("NOWY_NUMER").AsInt();
    return q.FieldByName("NEW_ID").AsInt();
}

} // namespace

// Both grid lists are bound to the module's list transactions, which are kept apart from the
// transaction used for saves. FModule keeps the module's address, so the module must outlive the
// manager.
TKnowledgeManager::TKnowledgeManager(TModuleKnowledgeManager &module, TIniManager *settings)
    : Settings(settings), FModule(&module),
      FTypeList(std::make_unique<TKnowGridList>(module.TransKnowTypeList(), M::SqlTypeList)),
      FElementList(std::make_unique<TKnowGridList>(module.TransKnowElemList(), M::SqlElementList))
{}

TKnowledgeManager::~TKnowledgeManager() = default;

// Only a ServerError whose text contains the refusal exception name becomes Refused. Every other
// outcome passes unchanged.
TOutcome TKnowledgeManager::RefusalOf(TOutcome o)
{
    if (o.Status == TOutcomeStatus::ServerError && o.ErrorText.contains(RefusalException))
        o.Status = TOutcomeStatus::Refused;
    return o;
}

// --- Fields of the type being edited

bool TKnowledgeManager::LoadTypeFields(qint32 typeId)
{
    // Cleared before the read, so a failed read leaves the list empty.
    TypeFields.clear();
    TFbTransaction &tr = FModule->TransKnowledgeManager();
    QList<TKnowField> read;
    // Rows gather in a local list and replace TypeFields only when the whole run succeeded, so a
    // partial read is never kept.
    const bool ok = FbRunVoid(tr, [&] {
        TFbQuery q(tr, M::SqlTypeFields);
        q.ParamByName("ID_TYP").SetInt(typeId);
        q.Open();
        const int id = q.FieldIndex("ID"), name = q.FieldIndex("NAZWA"), active = q.FieldIndex("AKTYWNY"),
                  address = q.FieldIndex("ADRES");
        while (q.Next()) {
            TKnowField f;
            f.Id = q.Field(id).AsInt();
            f.FieldName = q.Field(name).AsString();
            // Any positive flag value counts as true.
            f.Active = q.Field(active).AsInt() > 0;
            f.IsAddress = q.Field(address).AsInt() > 0;
            read.append(f);
        }
        q.Close();
    });
    if (ok)
        TypeFields = read;
    return ok;
}

// Example: three fields, one Deleted and one inactive, give 1.
int TKnowledgeManager::ListedFieldCount() const
{
    int n = 0;
    for (const TKnowField &f : TypeFields)
        n += f.Active && !f.Deleted ? 1 : 0;
    return n;
}

bool TKnowledgeManager::CanBeAddressField(int fieldIndex) const
{
    // The field at fieldIndex is skipped, so a field that already holds the flag may keep it. An
    // index of -1 matches no field, so every field is checked.
    for (int i = 0; i < TypeFields.size(); ++i) {
        const TKnowField &f = TypeFields.at(i);
        if (i != fieldIndex && f.Active && !f.Deleted && f.IsAddress)
            return false;
    }
    return true;
}

int TKnowledgeManager::FieldNamed(const QString &name, int exceptIndex) const
{
    for (int i = 0; i < TypeFields.size(); ++i) {
        const TKnowField &f = TypeFields.at(i);
        // Removed fields are ignored, so their names can be reused, but inactive fields still
        // count. Letter case is ignored, so "Adres" matches "ADRES".
        if (i != exceptIndex && !f.Deleted && f.FieldName.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QList<int> TKnowledgeManager::FieldSaveOrder() const
{
    // The server checks the five-field limit and the single address field
    // at each call, so the calls that free a place or the flag come first.
    QList<int> removed, losingFlag, rest;
    // Example: [0: new with address, 1: stored id 7 without address, 2: stored id 9 deleted] gives
    // removed [2], losingFlag [1], rest [0], so the order is 2, 1, 0.
    for (int i = 0; i < TypeFields.size(); ++i) {
        const TKnowField &f = TypeFields.at(i);
        if (f.Deleted)
            removed.append(i);
        else if (f.Id > 0 && !f.IsAddress)
            losingFlag.append(i);
        else
            rest.append(i);
    }
    return removed + losingFlag + rest;
}

// --- Saves and deletes

TOutcome TKnowledgeManager::SaveKnowType(qint32 typeId, bool hasDescription, const QString &name)
{
    TFbTransaction &tr = FModule->TransKnowledgeManager();
    qint32 answer = 0;
    const TOutcome o = RefusalOf(FbRunOutcome(tr, [&] {
        TFbQuery type(tr, M::SqlSaveType);
        type.ParamByName("NAZWA").SetString(name);
        type.ParamByName("ID").SetInt(typeId);
        type.Execute();
        // A positive answer is the type id. An answer of zero or less stops the run before any
        // field is sent and becomes an outcome through TOutcome::FromSaveResult.
        answer = type.FieldByName("NEW_ID").AsInt();
        if (answer <= 0)
            return TOutcome::FromSaveResult(answer);
        // One query object is reused for every field call.
        TFbQuery field(tr, M::SqlSaveField);
        // The description field always goes first, with id 0 and no address flag. It is marked for
        // removal when the type has no description.
        SaveField(field, true, !hasDescription, 0, DescriptionFieldName(), false, answer);
        for (int i : FieldSaveOrder()) {
            const TKnowField &f = TypeFields.at(i);
            SaveField(field, false, f.Deleted, f.Id, f.FieldName, f.IsAddress, answer);
        }
        return TOutcome::Success(answer);
    }));
    // The answer is kept for DuplicateName as well as success. Any other outcome stores 0, which
    // is also the answer's value when the run throws before the type call returns.
    LastSavedKnowTypeId = o.Ok() || o.Status == TOutcomeStatus::DuplicateName ? answer : 0;
    return o;
}

TOutcome TKnowledgeManager::DeleteKnowType(qint32 id)
{
    TFbTransaction &tr = FModule->TransKnowledgeManager();
    return FbRunOutcome(tr, [&] {
        TFbQuery q(tr, M::SqlDeleteType);
        q.ParamByName("ID").SetInt(id);
        q.Execute();
        return TOutcome::Success(id);
    });
}

TOutcome TKnowledgeManager::SaveKnowValue(qint32 valueId, qint32 fieldId, const QString &text, qint32 &elementNumber)
{
    TFbTransaction &tr = FModule->TransKnowledgeManager();
    // The run works on a copy, so the caller's number changes only when the outcome is Ok.
    qint32 number = elementNumber;
    const TOutcome o = RefusalOf(FbRunOutcome(tr, [&] {
        TFbQuery q(tr, M::SqlSaveValue);
        const qint32 id = SaveValue(q, valueId, fieldId, text, number);
        return TOutcome::Success(id);
    }));
    if (o.Ok())
        elementNumber = number;
    return o;
}

TOutcome TKnowledgeManager::SaveKnowElement(const TKnowElement &element)
{
    TFbTransaction &tr = FModule->TransKnowledgeManager();
    const TOutcome o = RefusalOf(FbRunOutcome(tr, [&] {
        TFbQuery q(tr, M::SqlSaveValue);
        // The description value makes a new element and gives its number.
        qint32 number = element.Number;
        // For a new element, Number is 0 and the server answers with the element's new number.
        SaveValue(q, element.Description.ValueId, element.Description.FieldId, element.Description.Text, number);
        if (number <= 0) {
            // No description field to number the element: store nothing.
            if (tr.IsActive())
                tr.Rollback();
            return TOutcome::Failed(TOutcomeStatus::Refused);
        }
        // Each slot call reads and rewrites the same number, so every value lands on the element
        // the description created.
        for (const TKnowValue &slot : element.Slots)
            SaveValue(q, slot.ValueId, slot.FieldId, slot.Text, number);
        return TOutcome::Success(number);
    }));
    // On a failure, LastElementNumber keeps its previous value.
    if (o.Ok())
        LastElementNumber = o.Id;
    return o;
}

TOutcome TKnowledgeManager::DeleteKnowElement(qint32 number)
{
    TFbTransaction &tr = FModule->TransKnowledgeManager();
    return FbRunOutcome(tr, [&] {
        TFbQuery q(tr, M::SqlDeleteElement);
        q.ParamByName("NUMER").SetInt(number);
        q.Execute();
        return TOutcome::Success(number);
    });
}

// --- Grids

bool TKnowledgeManager::LoadKnowTypes(const QString &text)
{
    return FTypeList->Open([&](TFbQuery &q) { q.ParamByName("TEXT").SetString(text); });
}

bool TKnowledgeManager::LoadKnowElements(qint32 typeId, const QString &text)
{
    // Set before the open, so ElementAt reports this type even when the read fails.
    FElementsTypeId = typeId;
    const bool rows = FElementList->Open([&](TFbQuery &q) {
        q.ParamByName("TEXT").SetString(text);
        q.ParamByName("ID_TYP").SetInt(typeId);
    });
    // The column names are read even when the row read failed, and the result is true only when
    // both succeed.
    const bool names = ReadElementColumns(typeId);
    return rows && names;
}

bool TKnowledgeManager::ReadElementColumns(qint32 typeId)
{
    // Every column hidden until the names say otherwise.
    FElementColumns.clear();
    // Only WARTOSC_OPIS is marked as the description column. The id columns and NUMER get no
    // caption below, so they stay hidden.
    for (const QString &name : FElementList->ColumnNames())
        FElementColumns.append({name, QString(), false, name == QLatin1String("WARTOSC_OPIS")});
    TFbTransaction &tr = FModule->TransKnowledgeManager();
    QStringList captions;
    const bool ok = FbRunVoid(tr, [&] {
        TFbQuery q(tr, M::SqlFieldNames);
        q.ParamByName("ID_TYP").SetInt(typeId);
        // The procedure returns one row, and its POLE outputs are read by name in ValueColumns
        // order.
        q.Execute();
        for (const TValueColumn &c : ValueColumns)
            captions.append(q.FieldByName(c.NameColumn).AsString());
    });
    // On a failure, every column stays hidden with no caption.
    if (!ok)
        return false;
    for (int i = 0; i < int(std::size(ValueColumns)); ++i) {
        // Matched by name, because the grid's column order need not follow ValueColumns. A column
        // the list lacks (-1) is skipped.
        const int column = FElementList->ColumnOf(QLatin1String(ValueColumns[i].Column));
        if (column < 0 || column >= FElementColumns.size())
            continue;
        TKnowColumn &c = FElementColumns[column];
        c.Caption = captions.at(i);
        // An empty field name marks an unused slot, so its column is hidden.
        c.Visible = !c.Caption.isEmpty();
    }
    return true;
}

void TKnowledgeManager::CloseKnowTypes()
{
    FTypeList->Close();
}

void TKnowledgeManager::CloseKnowElements()
{
    FElementList->Close();
    // Resetting the type id means ElementAt then reports TypeId 0.
    FElementColumns.clear();
    FElementsTypeId = 0;
}

TKnowType TKnowledgeManager::TypeAt(int row) const
{
    TKnowType t;
    // A row out of range returns the default type with Id 0.
    if (row < 0 || row >= FTypeList->rowCount())
        return t;
    t.Id = FTypeList->Value(row, TypeKeyColumn()).toInt();
    t.Name = FTypeList->Text(row, QStringLiteral("NAZWA"));
    t.DescriptionFieldId = FTypeList->Value(row, QStringLiteral("ID_OPIS")).toInt();
    t.HasDescription = FTypeList->Value(row, QStringLiteral("OPIS")).toInt() > 0;
    return t;
}

int TKnowledgeManager::RowOfType(qint32 typeId) const
{
    // Linear search on ID_TYP; returns -1 when the type is not listed.
    for (int r = 0; r < FTypeList->rowCount(); ++r)
        if (FTypeList->Value(r, TypeKeyColumn()).toInt() == typeId)
            return r;
    return -1;
}

TKnowElement TKnowledgeManager::ElementAt(int row) const
{
    TKnowElement e;
    // TypeId is set before the range check, so even an empty element carries the loaded type.
    e.TypeId = FElementsTypeId;
    if (row < 0 || row >= FElementList->rowCount())
        return e;
    e.Number = FElementList->Value(row, ElementKeyColumn()).toInt();
    e.Description.ValueId = FElementList->Value(row, QStringLiteral("ID_WARTOSC_OPIS")).toInt();
    e.Description.Text = FElementList->Text(row, QStringLiteral("WARTOSC_OPIS"));
    for (int s = 0; s < TKnowElement::SlotCount; ++s) {
        // Slot s reads the columns numbered s+1, so slot 0 takes ID_WARTOSC_1 and WARTOSC_1.
        e.Slots[s].ValueId = FElementList->Value(row, QStringLiteral("ID_WARTOSC_%1").arg(s + 1)).toInt();
        e.Slots[s].Text = FElementList->Text(row, QStringLiteral("WARTOSC_%1").arg(s + 1));
    }
    return e;
}

int TKnowledgeManager::RowOfElement(qint32 number) const
{
    // Looks up the cell through the NUMER column's index and returns -1 when the list has no such
    // column.
    const int column = FElementList->ColumnOf(ElementKeyColumn());
    if (column < 0)
        return -1;
    for (int r = 0; r < FElementList->rowCount(); ++r)
        if (FElementList->data(FElementList->index(r, column)).toInt() == number)
            return r;
    return -1;
}
