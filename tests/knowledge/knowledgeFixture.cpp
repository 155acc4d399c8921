/*
 * Builds knowledge types and elements from the header's short notation and reads them back from
 * the server for the knowledge suites. One connection from the shared test database feeds two
 * module and manager pairs. Manager is the pair the windows under test use. Helper loads types and
 * fields and saves new types, so Manager's grids and TypeFields stay as the windows left them.
 * Each read opens its own transaction and commits it once the query is closed.
 */
#include "knowledgeFixture.h"

#include "fbQuery.h"
#include "fbTransaction.h"

#include <QStringList>

TKnowledgeFixture::TKnowledgeFixture(TFbTestMode mode)
    : Connection(TTestDatabase::Shared(mode).Connect()), Module(std::make_unique<TModuleKnowledgeManager>(*Connection)),
      Manager(std::make_unique<TKnowledgeManager>(*Module)),
      HelperModule(std::make_unique<TModuleKnowledgeManager>(*Connection)),
      Helper(std::make_unique<TKnowledgeManager>(*HelperModule))
{}

TKnowledgeFixture::~TKnowledgeFixture()
{
    // Releases each manager before the module it was built on and the connection last, the reverse
    // of the order the constructor builds them in.
    Helper.reset();
    HelperModule.reset();
    Manager.reset();
    Module.reset();
    Connection.reset();
}

qint32 TKnowledgeFixture::MakeType(const QString &name, const QString &fields, bool description)
{
    // Starts from an empty list so the fields of an earlier MakeType do not carry over into this
    // type.
    Helper->TypeFields.clear();
    // Empty pieces are skipped, so "" gives a type without fields and "A,,B" gives two fields; a
    // trailing "*" is cut off and sets IsAddress, so "Ulica*" becomes field Ulica marked as the
    // address.
    for (QString f : fields.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        TKnowField field;
        field.IsAddress = f.endsWith(QLatin1Char('*'));
        if (field.IsAddress)
            f.chop(1);
        field.FieldName = f;
        Helper->TypeFields.append(field);
    }
    const TOutcome o = Helper->SaveKnowType(0, description, name);
    // Callers test the result with > 0, since a failed save gives 0 and never a valid id.
    return o.Ok() ? o.Id : 0;
}

bool TKnowledgeFixture::Edit(const QString &steps)
{
    QList<TKnowField> &fields = Manager->TypeFields;
    // Skips fields marked Deleted, so a removed field can no longer be renamed or flagged, and a
    // field added later may reuse its name.
    auto find = [&fields](const QString &name) {
        for (int i = 0; i < fields.size(); ++i)
            if (!fields.at(i).Deleted && fields.at(i).FieldName == name)
                return i;
        return -1;
    };
    for (const QString &step : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The first character picks the step and the rest is the name; "Ulica>Dom" has no operator
        // character, so op is 'U' and the '>' test below handles it.
        const QChar op = step.at(0);
        QString name = step.mid(1);
        if (op == QLatin1Char('+')) {
            TKnowField f;
            f.IsAddress = name.endsWith(QLatin1Char('*'));
            if (f.IsAddress)
                name.chop(1);
            f.FieldName = name;
            fields.append(f);
            continue;
        }
        // A rename splits on '>': "Ulica>Dom" finds the live field Ulica and renames it Dom.
        if (step.contains(QLatin1Char('>'))) {
            const QStringList pair = step.split(QLatin1Char('>'));
            const int i = find(pair.at(0));
            if (i < 0)
                return false;
            fields[i].FieldName = pair.at(1);
            continue;
        }
        const int i = find(name);
        if (i < 0)
            return false;
        // "-" only marks the field, which stays in the list; any other operator fails, and steps
        // already applied before a failing step stay in TypeFields.
        if (op == QLatin1Char('-'))
            fields[i].Deleted = true;
        else if (op == QLatin1Char('*'))
            fields[i].IsAddress = true;
        else if (op == QLatin1Char('!'))
            fields[i].IsAddress = false;
        else
            return false;
    }
    return true;
}

QString TKnowledgeFixture::FieldsOf(qint32 typeId)
{
    TFbTransaction tr(*Connection);
    TFbQuery q(tr, QStringLiteral("select nazwa, adres, aktywny from WIEDZA_POBIERZ_POLA_BY_TYP(:id)"));
    q.ParamByName("ID").SetInt(typeId);
    q.Open();
    QStringList out;
    while (q.Next()) {
        QString f = q.Field(0).AsString();
        // Each row becomes its name, with "*" when adres is positive and "~" when aktywny is 0; an
        // inactive address field B reads "B*~".
        if (q.Field(1).AsInt() > 0)
            f += QLatin1Char('*');
        if (q.Field(2).AsInt() == 0)
            f += QLatin1Char('~');
        out.append(f);
    }
    q.Close();
    tr.Commit();
    // Joined with commas in the procedure's row order, so a type without fields gives an empty
    // string.
    return out.join(QLatin1Char(','));
}

QString TKnowledgeFixture::TypeName(qint32 typeId)
{
    TFbTransaction tr(*Connection);
    TFbQuery q(tr, QStringLiteral("select nazwa from WIEDZA_TYPY where id = :id"));
    q.ParamByName("ID").SetInt(typeId);
    q.Open();
    // An unknown id gives no row and so an empty name.
    const QString name = q.Next() ? q.Field(0).AsString() : QString();
    q.Close();
    tr.Commit();
    return name;
}

qint32 TKnowledgeFixture::MakeElement(qint32 typeId, const QStringList &values, const QString &description)
{
    TKnowledgeManager &m = *Helper;
    // Loads types and fields into Helper so the description and slot field ids come from the
    // server; 0 when either load fails.
    if (!m.LoadKnowTypes() || !m.LoadTypeFields(typeId))
        return 0;
    TKnowElement e;
    e.TypeId = typeId;
    e.Description.FieldId = m.TypeAt(m.RowOfType(typeId)).DescriptionFieldId;
    e.Description.Text = description;
    // Fills no more slots than SlotCount or the type's field count; values.value gives an empty
    // text past its end, so {"a"} on a two-field type leaves slot 1 empty.
    for (int s = 0; s < TKnowElement::SlotCount && s < m.TypeFields.size(); ++s) {
        e.Slots[s].FieldId = m.TypeFields.at(s).Id;
        e.Slots[s].Text = values.value(s);
    }
    // Helper's type list is closed before the save, leaving Helper with no open list.
    m.CloseKnowTypes();
    // Saved through Manager, which keeps the element's number.
    const TOutcome o = Manager->SaveKnowElement(e);
    return o.Ok() ? o.Id : 0;
}

qint32 TKnowledgeFixture::Scalar(const QString &sql)
{
    TFbTransaction tr(*Connection);
    TFbQuery q(tr, sql);
    q.Open();
    // -1 marks a missing row, which stays distinct from a count of 0.
    const qint32 v = q.Next() ? q.Field(0).AsInt() : -1;
    q.Close();
    tr.Commit();
    return v;
}

void TKnowledgeFixture::Exec(const QString &sql)
{
    TFbTransaction tr(*Connection);
    TFbQuery q(tr, sql);
    q.Execute();
    tr.Commit();
}
