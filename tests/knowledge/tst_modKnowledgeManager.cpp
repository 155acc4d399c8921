// The knowledge manager against a real database: saving a type with its
// fields in one transaction, the address rule, the element save, the
// description field switched off and on, the element columns, the search
// and the deletes.

#include "fbError.h"
#include "knowledgeFixture.h"
#include "zorResources.h"
#include "zorTestEnv.h"

#include <QHash>
#include <QTest>

namespace {

// Builds TypeFields from the notation "A*,B-,C~": * address, - removed, ~ inactive.
QList<TKnowField> Fields(const QString &list)
{
    QList<TKnowField> out;
    // Ids are handed out from 101 upward in list order, so "A,B" gives A the id 101 and B the id
    // 102; the number is only there to tell fields apart.
    qint32 id = 100;
    for (QString f : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        TKnowField field;
        field.Id = ++id;
        // Markers are taken off the end one at a time, so they can be stacked in any order: "A*-"
        // yields an address field that is also removed, named "A". An unmarked name keeps the
        // flags from TKnowField's defaults, since Active is only ever cleared here.
        while (!f.isEmpty() && QStringLiteral("*-~").contains(f.back())) {
            const QChar c = f.back();
            field.IsAddress |= c == QLatin1Char('*');
            field.Deleted |= c == QLatin1Char('-');
            field.Active &= c != QLatin1Char('~');
            f.chop(1);
        }
        field.FieldName = f;
        out.append(field);
    }
    return out;
}

// Collects the display text of one column for every row of the element grid, top to bottom, so a
// test can compare what the grid shows with a plain list; an empty grid gives an empty list.
QStringList Shown(TKnowledgeManager &m, int column)
{
    QStringList out;
    for (int r = 0; r < m.ElementList()->rowCount(); ++r)
        out.append(m.ElementList()->data(m.ElementList()->index(r, column)).toString());
    return out;
}

} // namespace

// Each slot either checks the TypeFields rules with an unconnected module, or builds a
// TKnowledgeFixture on the shared database of one mode. Rows of one mode share that database, so
// created types take their names from Unique to stay clear of the duplicate-name rule.
class TestKnowledgeManager : public QObject {
    Q_OBJECT
    int FCounter = 0;

    // Unique("Typ") gives "Typ 1", then "Typ 2" on the next call; the counter belongs to the test
    // object, so names never repeat within one run.
    QString Unique(const char *base) { return QStringLiteral("%1 %2").arg(QLatin1String(base)).arg(++FCounter); }

private Q_SLOTS:
    // Runs once before every slot: modes with a non-empty skip reason are passed over, the others
    // get their shared database created with the full schema, and a failure there goes to
    // TREMOLA_DB_CATCH.
    void initTestCase()
    {
        zorTestEnv::UseTemporaryHome();
        // Later checks expect Polish text, such as the "Opis" caption of the description column,
        // so the language must be set before any manager is built.
        QVERIFY(TModuleDispacher::SetActiveLanguage(TModuleDispacher::Polish));
        for (TFbTestMode mode : TTestDatabase::Modes()) {
            if (!TTestDatabase::SkipReason(mode).isEmpty())
                continue;
            try {
                TTestDatabase::Shared(mode).CreateWithSchema();
            }
            TREMOLA_DB_CATCH
        }
    }
    // Drops the shared databases made in initTestCase once all slots have run.
    void cleanupTestCase() { TTestDatabase::DropShared(); }

    // --- Rules on TypeFields, no database

    void canBeAddressField_data()
    {
        QTest::addColumn<QString>("fields");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("can");
        // index is the field being edited, -1 standing for a field not yet in the list; can is
        // whether that field may become the address field.
        QTest::newRow("no address field, new field") << "A,B" << -1 << true;
        QTest::newRow("another field is the address") << "A*,B" << 1 << false;
        QTest::newRow("a new field while one is the address") << "A*,B" << -1 << false;
        QTest::newRow("the field itself is the address") << "A*,B" << 0 << true;
        // Per these rows, an address mark on a removed or inactive field does not block another
        // field from taking it.
        QTest::newRow("the address field was removed") << "A*-,B" << 1 << true;
        QTest::newRow("the address field is inactive") << "A*~,B" << 1 << true;
        // C is blocked by B, the active address field, even though the removed A also carries the
        // mark.
        QTest::newRow("removed and active address fields") << "A*-,B*,C" << 2 << false;
    }
    void canBeAddressField()
    {
        QFETCH(QString, fields);
        QFETCH(int, index);
        // A default connection is enough: CanBeAddressField and FieldNamed work on TypeFields
        // alone and never reach a database.
        TFbConnection none;
        TModuleKnowledgeManager module(none);
        TKnowledgeManager m(module);
        m.TypeFields = Fields(fields);
        QTEST(m.CanBeAddressField(index), "can");
    }

    void fieldNamed_data()
    {
        QTest::addColumn<QString>("fields");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("except");
        // found is the index of the clashing field or -1; except is an index to skip, so a field
        // being renamed is not reported as clashing with itself.
        QTest::addColumn<int>("found");
        QTest::newRow("other letter case") << "Ulica,Telefon"
                                           << "ULICA" << -1 << 0;
        // Case folding also covers Polish letters, so the lower-case name matches its capitals.
        QTest::newRow("Polish letters in other case")
            << QString::fromUtf8("Miasto,Właściciel ą") << QString::fromUtf8("WŁAŚCICIEL Ą") << -1 << 1;
        QTest::newRow("the field itself") << "Ulica,Telefon"
                                          << "ulica" << 0 << -1;
        QTest::newRow("a removed field does not count") << "Ulica-,Telefon"
                                                        << "Ulica" << -1 << -1;
        // Case is folded but accents are not, so "Ulicą" does not match "Ulica".
        QTest::newRow("different accent") << "Ulica" << QString::fromUtf8("Ulicą") << -1 << -1;
    }
    void fieldNamed()
    {
        QFETCH(QString, fields);
        QFETCH(QString, name);
        QFETCH(int, except);
        TFbConnection none;
        TModuleKnowledgeManager module(none);
        TKnowledgeManager m(module);
        m.TypeFields = Fields(fields);
        QTEST(m.FieldNamed(name, except), "found");
    }

    // --- Saving a type

    // before: the fields of an existing type ("" with newType: no type yet);
    // edit: the type window's changes; after: the fields on the server, or
    // those before when refused.
    void saveKnowType_data()
    {
        QTest::addColumn<TFbTestMode>("mode");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<bool>("description");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("after");
        // QFETCH columns are declared as int, so the enum values are stored and compared as ints.
        const int ok = int(TOutcomeStatus::Ok), refused = int(TOutcomeStatus::Refused);
        for (TFbTestMode mode : TTestDatabase::Modes()) {
            // Each row name carries the mode name as a prefix so rows stay unique across modes.
            const QByteArray m = TTestDatabase::ModeName(mode).toLatin1() + ": ";
            QTest::newRow(m + "new type, no fields, a description") << mode << ""
                                                                    << "" << true << ok << "";
            // In the edit notation read by the fixture, these rows pair "+" with an added field,
            // "-" with a removal, "*" with setting the address mark, "!" with clearing it (as the
            // before and after columns of the address rows show), and "Old>New" with a rename.
            QTest::newRow(m + "new type, fields in list order")
                << mode << ""
                << "+Ulica* +Telefon +Miasto" << false << ok << "Ulica*,Telefon,Miasto";
            QTest::newRow(m + "a removed field and a new one of the same name")
                << mode << "Ulica,Telefon"
                << "-Telefon +TELEFON" << true << ok << "Ulica,TELEFON";
            // A type holds at most five fields, so adding F to five is refused and the server
            // keeps the old list.
            QTest::newRow(m + "a sixth field is refused") << mode << "A,B,C,D,E"
                                                          << "+F" << true << refused << "A,B,C,D,E";
            // The limit counts fields that are not removed: removing C frees a place for F, and
            // the server list keeps the others in order.
            QTest::newRow(m + "a fifth field after a removal") << mode << "A,B,C,D,E"
                                                               << "-C +F" << true << ok << "A,B,D,E,F";
            // Refused because Ulica still carries the address mark when Telefon asks for it.
            QTest::newRow(m + "a second address field is refused") << mode << "Ulica*,Telefon"
                                                                   << "*Telefon" << true << refused << "Ulica*,Telefon";
            QTest::newRow(m + "the address moves to an earlier field")
                << mode << "Telefon,Ulica*"
                << "!Ulica *Telefon" << true << ok << "Telefon*,Ulica";
            // A removed field no longer holds the address, so Telefon can take it in the same
            // save.
            QTest::newRow(m + "the address field removed, another one set")
                << mode << "Telefon,Ulica*"
                << "-Ulica *Telefon" << true << ok << "Telefon*";
            // A field added and removed in one window never reaches the server.
            QTest::newRow(m + "a field added and removed in one window") << mode << "A"
                                                                         << "+B -B" << true << ok << "A";
            // Names with quotes, SQL text and Polish letters must be stored literally, showing
            // values are not pasted into the SQL.
            QTest::newRow(m + "renamed with quotes, SQL and Polish letters")
                << mode << "A,B" << QString::fromUtf8("A>O'Brien\";--  B>Źródło_%") << true << ok
                << QString::fromUtf8("O'Brien\";--,Źródło_%");
        }
    }
    void saveKnowType()
    {
        QFETCH(TFbTestMode, mode);
        QFETCH(QString, before);
        QFETCH(QString, edit);
        QFETCH(bool, description);
        QFETCH(int, status);
        QFETCH(QString, after);
        TREMOLA_REQUIRE_DB_MODE(mode);
        TKnowledgeFixture f(mode);
        const QString name = Unique("Typ");
        qint32 id = 0;
        // An empty before means a new type: id stays 0 and the save must create it.
        if (!before.isEmpty()) {
            id = f.MakeType(name, before);
            QVERIFY(id > 0);
            QVERIFY(f.Manager->LoadTypeFields(id));
        } else {
            // Cleared so no fields from an earlier use of the manager leak into a new type.
            f.Manager->TypeFields.clear();
        }
        QVERIFY(f.Edit(edit));
        const TOutcome o = f.Manager->SaveKnowType(id, description, name);
        QCOMPARE(int(o.Status), status);
        if (o.Ok()) {
            QVERIFY(o.Id > 0);
            // On success LastSavedKnowTypeId holds the new or saved id; on these refusals it is 0
            // (the duplicate-name case in typeNames sets -1 instead).
            QCOMPARE(f.Manager->LastSavedKnowTypeId, o.Id);
            id = o.Id;
        } else {
            QCOMPARE(f.Manager->LastSavedKnowTypeId, 0);
        }
        // Every refused row starts from an existing type, so id still names it and its server
        // fields must equal before.
        QCOMPARE(f.FieldsOf(id), after);
        // The description field exists from the start; its flag follows the box.
        QCOMPARE(f.Scalar(QStringLiteral("select count(*) from WIEDZA_POLA where id_typ = %1 and opis = 1").arg(id)),
                 1);
        if (o.Ok())
            QCOMPARE(f.Scalar(QStringLiteral("select opis from WIEDZA_TYP_POBIERZ_LISTE('') where id = %1").arg(id)),
                     description ? 1 : 0);
    }

    // A field call that fails takes the type with it: nothing half-saved.
    void failingFieldLeavesNoType_data()
    {
        QTest::addColumn<TFbTestMode>("mode");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("status");
        for (TFbTestMode mode : TTestDatabase::Modes()) {
            const QByteArray m = TTestDatabase::ModeName(mode).toLatin1() + ": ";
            // 31 characters is longer than the server's field name column allows, so the call
            // fails on the server; blanks are refused by the manager's own check.
            QTest::newRow(m + "field name of 31 characters")
                << mode << QString(31, QLatin1Char('p')) << int(TOutcomeStatus::ServerError);
            QTest::newRow(m + "field name of blanks") << mode << QStringLiteral("   ") << int(TOutcomeStatus::Refused);
        }
    }
    void failingFieldLeavesNoType()
    {
        QFETCH(TFbTestMode, mode);
        QFETCH(QString, field);
        TREMOLA_REQUIRE_DB_MODE(mode);
        TKnowledgeFixture f(mode);
        const QString name = Unique("Niedokończony");
        // Table sizes are taken first so the end can prove the failed save left no row behind.
        const qint32 types = f.Scalar(QStringLiteral("select count(*) from WIEDZA_TYPY"));
        const qint32 fields = f.Scalar(QStringLiteral("select count(*) from WIEDZA_POLA"));
        // Both fields have id 0, so both are new; the first is valid, so the failure comes from
        // the second, and anything written before it must be rolled back for the counts to match.
        f.Manager->TypeFields = {TKnowField{0, QStringLiteral("Dobre"), false, true, false},
                                 TKnowField{0, field, false, true, false}};
        const TOutcome o = f.Manager->SaveKnowType(0, true, name);
        QTEST(int(o.Status), "status");
        QVERIFY(!o.ErrorText.isEmpty());
        QCOMPARE(f.Manager->LastSavedKnowTypeId, 0);
        QCOMPARE(f.Scalar(QStringLiteral("select count(*) from WIEDZA_TYPY")), types);
        QCOMPARE(f.Scalar(QStringLiteral("select count(*) from WIEDZA_POLA")), fields);

        // An existing type keeps its name when its save fails.
        const qint32 id = f.MakeType(name, QStringLiteral("A"));
        QVERIFY(f.Manager->LoadTypeFields(id));
        f.Manager->TypeFields.append(TKnowField{0, field, false, true, false});
        // The rename to "... nowa" rides in the same save as the bad field, so it must be undone
        // too.
        QVERIFY(!f.Manager->SaveKnowType(id, true, name + QStringLiteral(" nowa")).Ok());
        QCOMPARE(f.TypeName(id), name);
        QCOMPARE(f.FieldsOf(id), QStringLiteral("A"));
    }

    // Type names: the window cuts at 30 characters, the server keeps 255.
    void typeNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("second");
        QTest::addColumn<int>("status");
        const int ok = int(TOutcomeStatus::Ok), dup = int(TOutcomeStatus::DuplicateName);
        // A name of blanks is refused before any insert.
        QTest::newRow("blanks") << QStringLiteral("   ") << QString() << int(TOutcomeStatus::Refused);
        QTest::newRow("30 characters") << QString(30, QLatin1Char('t')) << QString() << ok;
        // 31 characters is accepted: the 30-character cut belongs to the window, and the server
        // column is longer.
        QTest::newRow("31 characters") << QString(31, QLatin1Char('u')) << QString() << ok;
        QTest::newRow("quotes and SQL") << QStringLiteral("x'); DELETE FROM WIEDZA_TYPY; --\"") << QString() << ok;
        // The second name is saved after the first; the duplicate check folds case, Polish letters
        // included, but not accents.
        QTest::newRow("the same name in capitals") << QStringLiteral("Ulica") << QStringLiteral("ULICA") << dup;
        QTest::newRow("Polish letters in other case")
            << QString::fromUtf8("ą typ") << QString::fromUtf8("Ą TYP") << dup;
        QTest::newRow("different accent") << QStringLiteral("Laka") << QString::fromUtf8("Łąka") << ok;
    }
    void typeNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, second);
        TREMOLA_REQUIRE_DB_MODE(TFbTestMode::Local);
        TKnowledgeFixture f(TFbTestMode::Local);
        // The highest type id so far marks where this row's types begin, so the cleanup deletes
        // only what this row made.
        const qint32 last = f.Scalar(QStringLiteral("select coalesce(max(id), 0) from WIEDZA_TYPY"));
        f.Manager->TypeFields.clear();
        TOutcome o = f.Manager->SaveKnowType(0, true, name);
        // A null second means a one-save row; otherwise the first save must succeed for the
        // duplicate check to mean anything.
        if (!second.isNull()) {
            QVERIFY(o.Ok());
            o = f.Manager->SaveKnowType(0, true, second);
            // A duplicate name sets LastSavedKnowTypeId to -1, unlike the 0 of other refusals.
            if (o.Status == TOutcomeStatus::DuplicateName)
                QCOMPARE(f.Manager->LastSavedKnowTypeId, -1);
        }
        QTEST(int(o.Status), "status");
        if (o.Ok())
            QCOMPARE(f.TypeName(o.Id), second.isNull() ? name : second);
        // Leave no name behind for the next rows.
        f.Exec(QStringLiteral("delete from WIEDZA_TYPY where id > %1").arg(last));
    }

    // --- Elements

    void newElementValuesShareTheDescriptionNumber_data() { TTestDatabase::AddModeRows(); }
    void newElementValuesShareTheDescriptionNumber()
    {
        QFETCH(TFbTestMode, mode);
        TREMOLA_REQUIRE_DB_MODE(mode);
        TKnowledgeFixture f(mode);
        // Five fields with the last as address, plus the description field every type has, so one
        // full element has six values.
        const qint32 type = f.MakeType(Unique("Pięć pól"), QStringLiteral("A,B,C,D,E*"));
        const qint32 number = f.MakeElement(type, {"1", "2", "3", "4", "5"}, QStringLiteral("opis"));
        QVERIFY(number > 0);
        QCOMPARE(f.Manager->LastElementNumber, number);
        QCOMPARE(f.Scalar(QStringLiteral("select count(*) from WIEDZA_ELEMENTY where id_typ = %1").arg(type)), 1);
        // Six values share the element number: five slots and the description.
        QCOMPARE(f.Scalar(QStringLiteral("select count(*) from WIEDZA_WARTOSCI where numer = %1").arg(number)), 6);
        // The description value came first and numbered the element.
        QCOMPARE(f.Scalar(QStringLiteral("select min(v.id) from WIEDZA_WARTOSCI v join WIEDZA_POLA p on p.id = "
                                         "v.id_pole where v.numer = %1 and p.opis = 1")
                              .arg(number)),
                 f.Scalar(QStringLiteral("select min(id) from WIEDZA_WARTOSCI where numer = %1").arg(number)));
    }

    void slotsWithoutFieldStoreNothing()
    {
        TREMOLA_REQUIRE_DB_MODE(TFbTestMode::Local);
        TKnowledgeFixture f(TFbTestMode::Local);
        // The third argument false makes the type without a description, yet it still gets a
        // description field.
        const qint32 type = f.MakeType(Unique("Dwa pola"), QStringLiteral("A,B"), false);
        TKnowledgeManager &m = *f.Manager;
        QVERIFY(m.LoadKnowTypes());
        QVERIFY(m.LoadTypeFields(type));
        TKnowElement e;
        // The description field id comes from the type list, found by mapping the type id to its
        // row.
        e.Description.FieldId = m.TypeAt(m.RowOfType(type)).DescriptionFieldId;
        QVERIFY(e.Description.FieldId > 0); // a type without a description keeps its field
        for (int s = 0; s < TKnowElement::SlotCount; ++s) {
            // Only the first two slots get a field; the rest keep FieldId 0 with text set, so
            // three values are stored: two slots and the description.
            e.Slots[s].FieldId = s < 2 ? m.TypeFields.at(s).Id : 0;
            e.Slots[s].Text = QStringLiteral("v%1").arg(s);
        }
        const TOutcome o = m.SaveKnowElement(e);
        QVERIFY2(o.Ok(), qPrintable(o.ErrorText));
        QCOMPARE(f.Scalar(QStringLiteral("select count(*) from WIEDZA_WARTOSCI where numer = %1").arg(o.Id)), 3);
        // A single value call for a missing slot: nothing stored, number unchanged.
        qint32 number = o.Id;
        // With zeros in its first two arguments the call stands for a slot with no field: it
        // reports Ok, leaves number as it was and stores nothing.
        QVERIFY(m.SaveKnowValue(0, 0, QStringLiteral("x"), number).Ok());
        QCOMPARE(number, o.Id);
        QCOMPARE(f.Scalar(QStringLiteral("select count(*) from WIEDZA_WARTOSCI where numer = %1").arg(o.Id)), 3);
    }

    // A refused later value leaves no element and no value.
    void failedElementSaveLeavesNothing_data()
    {
        QTest::addColumn<TFbTestMode>("mode");
        QTest::addColumn<QString>("failure");
        for (TFbTestMode mode : TTestDatabase::Modes()) {
            const QByteArray m = TTestDatabase::ModeName(mode).toLatin1() + ": ";
            // 256 characters is one past the 255 a value holds, so only the last slot fails.
            QTest::newRow(m + "a value of 256 characters") << mode << "long";
            QTest::newRow(m + "a field of another type") << mode << "foreign";
            QTest::newRow(m + "a field that no longer exists") << mode << "missing";
        }
    }
    void failedElementSaveLeavesNothing()
    {
        QFETCH(TFbTestMode, mode);
        QFETCH(QString, failure);
        TREMOLA_REQUIRE_DB_MODE(mode);
        TKnowledgeFixture f(mode);
        const qint32 type = f.MakeType(Unique("Trzy pola"), QStringLiteral("A,B,C"));
        const qint32 other = f.MakeType(Unique("Obcy"), QStringLiteral("X"));
        TKnowledgeManager &m = *f.Manager;
        QVERIFY(m.LoadTypeFields(other));
        // Taken before loading the real type, since LoadTypeFields replaces TypeFields.
        const qint32 foreignField = m.TypeFields.at(0).Id;
        QVERIFY(m.LoadKnowTypes());
        QVERIFY(m.LoadTypeFields(type));
        TKnowElement e;
        // ValueId 0 in each value marks it as new, so the save must create the element and every
        // value.
        e.Description = {m.TypeAt(m.RowOfType(type)).DescriptionFieldId, 0, QStringLiteral("opis")};
        for (int s = 0; s < 3; ++s)
            e.Slots[s] = {m.TypeFields.at(s).Id, 0, QString(255, QLatin1Char('w'))};
        if (failure == QLatin1String("long"))
            e.Slots[2].Text = QString(256, QLatin1Char('w'));
        else if (failure == QLatin1String("foreign"))
            e.Slots[2].FieldId = foreignField;
        else
            e.Slots[2].FieldId = 999999;
        const qint32 elements = f.Scalar(QStringLiteral("select count(*) from WIEDZA_ELEMENTY"));
        const qint32 values = f.Scalar(QStringLiteral("select count(*) from WIEDZA_WARTOSCI"));
        // Preset so the test can see a failed save leave LastElementNumber untouched.
        m.LastElementNumber = 77;
        const TOutcome o = m.SaveKnowElement(e);
        QVERIFY(!o.Ok());
        QVERIFY(!o.ErrorText.isEmpty());
        QCOMPARE(m.LastElementNumber, 77);
        QCOMPARE(f.Scalar(QStringLiteral("select count(*) from WIEDZA_ELEMENTY")), elements);
        QCOMPARE(f.Scalar(QStringLiteral("select count(*) from WIEDZA_WARTOSCI")), values);
    }

    void editingChangesValuesInPlace_data() { TTestDatabase::AddModeRows(); }
    void editingChangesValuesInPlace()
    {
        QFETCH(TFbTestMode, mode);
        TREMOLA_REQUIRE_DB_MODE(mode);
        TKnowledgeFixture f(mode);
        const qint32 type = f.MakeType(Unique("Edycja"), QStringLiteral("A,B"));
        const qint32 number = f.MakeElement(type, {"stare A", "stare B"}, QStringLiteral("stary opis"));
        TKnowledgeManager &m = *f.Manager;
        QVERIFY(m.LoadKnowElements(type));
        TKnowElement e = m.ElementAt(m.RowOfElement(number));
        QCOMPARE(e.Number, number);
        QCOMPARE(e.Slots[1].Text, QStringLiteral("stare B"));
        QCOMPARE(e.Description.Text, QStringLiteral("stary opis"));
        // The loaded value ids are kept to prove the save updated those rows instead of inserting
        // new ones.
        const QList<qint32> ids = {e.Description.ValueId, e.Slots[0].ValueId, e.Slots[1].ValueId};
        QVERIFY(m.LoadKnowTypes());
        QVERIFY(m.LoadTypeFields(type));
        // The description field id is set from the type list before saving.
        e.Description.FieldId = m.TypeAt(m.RowOfType(type)).DescriptionFieldId;
        e.Description.Text = QStringLiteral("nowy opis");
        e.Slots[0] = {m.TypeFields.at(0).Id, e.Slots[0].ValueId, QStringLiteral("nowe A")};
        // Slot 1 keeps its value id but gets empty text: the value row stays, now empty, rather
        // than being deleted.
        e.Slots[1] = {m.TypeFields.at(1).Id, e.Slots[1].ValueId, QString()};
        const TOutcome o = m.SaveKnowElement(e);
        QVERIFY2(o.Ok(), qPrintable(o.ErrorText));
        // Editing returns the element's existing number, not a new one.
        QCOMPARE(o.Id, number);
        QVERIFY(m.LoadKnowElements(type));
        QCOMPARE(m.ElementList()->rowCount(), 1);
        const TKnowElement again = m.ElementAt(0);
        QCOMPARE(QList<qint32>({again.Description.ValueId, again.Slots[0].ValueId, again.Slots[1].ValueId}), ids);
        QCOMPARE(again.Slots[0].Text, QStringLiteral("nowe A"));
        QCOMPARE(again.Slots[1].Text, QString());
        QCOMPARE(again.Description.Text, QStringLiteral("nowy opis"));
        m.CloseKnowElements();
    }

    // --- The element grid

    void elementColumnsFollowTheFieldNames()
    {
        TREMOLA_REQUIRE_DB_MODE(TFbTestMode::Local);
        TKnowledgeFixture f(TFbTestMode::Local);
        const qint32 type = f.MakeType(Unique("Kolumny"), QStringLiteral("Ulica*,Telefon"));
        f.MakeElement(type, {"Długa 1", "123"}, QStringLiteral("pierwszy"));
        TKnowledgeManager &m = *f.Manager;
        QVERIFY(m.LoadKnowElements(type));
        // After a load the manager remembers which type the grid shows.
        QCOMPARE(m.ElementsTypeId(), type);
        QStringList shown, captions;
        // Only visible columns are collected; with two fields, WARTOSC_3 to WARTOSC_5 stay hidden.
        for (const TKnowColumn &c : m.ElementColumns()) {
            if (c.Visible) {
                shown.append(c.Name);
                captions.append(c.Caption);
            }
        }
        // Column names are fixed, while captions come from the field names and, for the
        // description, the language.
        QCOMPARE(shown, QStringList({"WARTOSC_1", "WARTOSC_2", "WARTOSC_OPIS"}));
        QCOMPARE(captions, QStringList({"Ulica", "Telefon", "Opis"}));
        // One column entry per model column, so an index from ColumnOf is valid in ElementColumns.
        QCOMPARE(m.ElementColumns().size(), m.ElementList()->columnCount());
        QVERIFY(m.ElementColumns().at(m.ElementList()->ColumnOf(QStringLiteral("WARTOSC_OPIS"))).IsDescription);
        m.CloseKnowElements();
    }

    // Unticking the description hides it and keeps its values; ticking it
    // again brings them back.
    void descriptionOffAndOnAgain_data() { TTestDatabase::AddModeRows(); }
    void descriptionOffAndOnAgain()
    {
        QFETCH(TFbTestMode, mode);
        TREMOLA_REQUIRE_DB_MODE(mode);
        TKnowledgeFixture f(mode);
        const QString name = Unique("Z opisem");
        const qint32 type = f.MakeType(name, QStringLiteral("Nazwa"));
        const qint32 number = f.MakeElement(type, {"Waga"}, QStringLiteral("ważny opis"));
        TKnowledgeManager &m = *f.Manager;
        // The description column index is taken while the description is on, then reused after
        // later loads, which relies on the column keeping its place.
        const int descriptionColumn = [&] {
            m.LoadKnowElements(type);
            return m.ElementList()->ColumnOf(QStringLiteral("WARTOSC_OPIS"));
        }();

        QVERIFY(m.LoadTypeFields(type));
        // Unticking the description saves the type with the same name and fields.
        QVERIFY(m.SaveKnowType(type, false, name).Ok());
        QVERIFY(m.LoadKnowTypes());
        QVERIFY(!m.TypeAt(m.RowOfType(type)).HasDescription);
        QVERIFY(m.LoadKnowElements(type));
        QVERIFY(!m.ElementColumns().at(descriptionColumn).Visible);
        // A hidden description is not searched.
        QVERIFY(m.LoadKnowElements(type, QStringLiteral("ważny")));
        QCOMPARE(m.ElementList()->rowCount(), 0);
        // A new element of a type without a description still gets its number.
        const qint32 second = f.MakeElement(type, {"Druga"});
        // Element numbers keep rising even without a description.
        QVERIFY(second > number);

        QVERIFY(m.LoadTypeFields(type));
        // Ticking the box again shows the old description text, and an element made while it was
        // off has an empty one.
        QVERIFY(m.SaveKnowType(type, true, name).Ok());
        QVERIFY(m.LoadKnowElements(type));
        QVERIFY(m.ElementColumns().at(descriptionColumn).Visible);
        QCOMPARE(m.ElementAt(m.RowOfElement(number)).Description.Text, QString::fromUtf8("ważny opis"));
        QCOMPARE(m.ElementAt(m.RowOfElement(second)).Description.Text, QString());
        m.CloseKnowElements();
        m.CloseKnowTypes();
    }

    // Searching: a literal substring of any shown value, in any letter case.
    void search_data()
    {
        QTest::addColumn<TFbTestMode>("mode");
        QTest::addColumn<QString>("word");
        // Values are compared as shown in the WARTOSC_1 column; an empty list means no element
        // found.
        QTest::addColumn<QStringList>("found"); // the first value of each element found
        for (TFbTestMode mode : TTestDatabase::Modes()) {
            const QByteArray m = TTestDatabase::ModeName(mode).toLatin1() + ": ";
            QTest::newRow(m + "no word: all")
                << mode << QString() << QStringList({"Długa 5%", "Kowalski_Jan", "O'Brien", "Łódź", "Zwykły"});
            QTest::newRow(m + "letter case") << mode << "KOWAL" << QStringList({"Kowalski_Jan"});
            QTest::newRow(m + "Polish letters in other case")
                << mode << QString::fromUtf8("ŁÓDŹ") << QStringList({"Łódź"});
            // Case is folded but accents are not, so "Lodz" misses the value with Polish letters.
            QTest::newRow(m + "accent is not ignored") << mode << "Lodz" << QStringList();
            // "%" and "_" match only themselves, never acting as wildcards.
            QTest::newRow(m + "per cent is a plain character") << mode << "5%" << QStringList({"Długa 5%"});
            QTest::newRow(m + "per cent alone") << mode << "%" << QStringList({"Długa 5%"});
            QTest::newRow(m + "underscore is a plain character") << mode << "_" << QStringList({"Kowalski_Jan"});
            QTest::newRow(m + "a quote") << mode << "'" << QStringList({"O'Brien"});
            QTest::newRow(m + "the second field") << mode << "tel-77" << QStringList({"Zwykły"});
            QTest::newRow(m + "the description") << mode << "notatka" << QStringList({"O'Brien"});
            // SQL text is searched as plain text, so nothing matches.
            QTest::newRow(m + "SQL text finds nothing") << mode << "' or 1=1 --" << QStringList();
        }
    }
    void search()
    {
        QFETCH(TFbTestMode, mode);
        QFETCH(QString, word);
        QFETCH(QStringList, found);
        TREMOLA_REQUIRE_DB_MODE(mode);
        TKnowledgeFixture f(mode);
        // Static, so the five elements are made once per mode and reused by every later row of
        // that mode on the shared database.
        static QHash<int, qint32> types;
        if (!types.contains(int(mode))) {
            const qint32 t = f.MakeType(Unique("Szukanie"), QStringLiteral("Nazwa,Telefon"));
            f.MakeElement(t, {QString::fromUtf8("Długa 5%"), "1"});
            f.MakeElement(t, {"Kowalski_Jan", "2"});
            f.MakeElement(t, {"O'Brien", "3"}, QStringLiteral("Notatka o kliencie"));
            f.MakeElement(t, {QString::fromUtf8("Łódź"), "4"});
            f.MakeElement(t, {QString::fromUtf8("Zwykły"), "tel-77"});
            types.insert(int(mode), t);
        }
        TKnowledgeManager &m = *f.Manager;
        QVERIFY(m.LoadKnowElements(types.value(int(mode)), word));
        // A plain copy of found; the list is compared as is with the grid.
        QStringList expected;
        for (const QString &s : found)
            expected.append(s);
        QCOMPARE(Shown(m, m.ElementList()->ColumnOf(QStringLiteral("WARTOSC_1"))), expected);
        m.CloseKnowElements();
    }

    // --- Deletes

    void deletes_data() { TTestDatabase::AddModeRows(); }
    void deletes()
    {
        QFETCH(TFbTestMode, mode);
        TREMOLA_REQUIRE_DB_MODE(mode);
        TKnowledgeFixture f(mode);
        TKnowledgeManager &m = *f.Manager;
        const qint32 type = f.MakeType(Unique("Do usunięcia"), QStringLiteral("A"));
        const qint32 number = f.MakeElement(type, {"a"}, QStringLiteral("d"));

        // A type with elements stays.
        TOutcome o = m.DeleteKnowType(type);
        QCOMPARE(o.Status, TOutcomeStatus::InUse);
        QVERIFY(!o.ErrorText.isEmpty());
        QCOMPARE(f.FieldsOf(type), QStringLiteral("A"));

        // Deleting an element removes all its values; deleting it again reports NotFound.
        QVERIFY(m.DeleteKnowElement(number).Ok());
        QCOMPARE(f.Scalar(QStringLiteral("select count(*) from WIEDZA_WARTOSCI where numer = %1").arg(number)), 0);
        QCOMPARE(m.DeleteKnowElement(number).Status, TOutcomeStatus::NotFound);

        // Once empty, the type can go, and its fields go with it.
        QVERIFY(m.DeleteKnowType(type).Ok());
        QCOMPARE(f.Scalar(QStringLiteral("select count(*) from WIEDZA_POLA where id_typ = %1").arg(type)), 0);
        QCOMPARE(m.DeleteKnowType(type).Status, TOutcomeStatus::NotFound);
    }

    // A removed field goes with its values.
    void removedFieldTakesItsValues()
    {
        TREMOLA_REQUIRE_DB_MODE(TFbTestMode::Local);
        TKnowledgeFixture f(TFbTestMode::Local);
        const QString name = Unique("Usuwane pole");
        const qint32 type = f.MakeType(name, QStringLiteral("A,B"));
        const qint32 number = f.MakeElement(type, {"a", "b"});
        QVERIFY(f.Manager->LoadTypeFields(type));
        // A is removed and a new field also named A is added, so the new A must not inherit the
        // old A's value.
        QVERIFY(f.Edit(QStringLiteral("-A +A")));
        QVERIFY(f.Manager->SaveKnowType(type, true, name).Ok());
        QVERIFY(f.Manager->LoadKnowElements(type));
        const TKnowElement e = f.Manager->ElementAt(f.Manager->RowOfElement(number));
        // B moved to slot 1, the new A is slot 2 without a value.
        QCOMPARE(e.Slots[0].Text, QStringLiteral("b"));
        QCOMPARE(e.Slots[1].ValueId, 0);
        // Two values remain for the element, and the new A's slot has ValueId 0, so the old A's
        // value did not survive its field.
        QCOMPARE(f.Scalar(QStringLiteral("select count(*) from WIEDZA_WARTOSCI where numer = %1").arg(number)), 2);
        f.Manager->CloseKnowElements();
    }

    // A failed read empties the grid (or leaves the columns hidden) and
    // says so. The procedures are made to fail for a moment.
    void failedLoadsAnswerFalse()
    {
        TREMOLA_REQUIRE_DB_MODE(TFbTestMode::Local);
        TKnowledgeFixture f(TFbTestMode::Local);
        const qint32 type = f.MakeType(Unique("Odczyt"), QStringLiteral("A"));
        f.MakeElement(type, {"a"});
        TKnowledgeManager &m = *f.Manager;
        // A procedure that raises E_WIEDZA_ODMOWA at once; %1 is the name with its parameters, %2
        // its output columns, which must match the real procedure for the manager's call to be
        // prepared.
        const QString failing = QStringLiteral("CREATE OR ALTER PROCEDURE %1 RETURNS (%2) AS BEGIN "
                                               "EXCEPTION E_WIEDZA_ODMOWA; END");
        const QString v30 = QStringLiteral(" VARCHAR(30) CHARACTER SET UTF8");
        const QString v255 = QStringLiteral(" VARCHAR(255) CHARACTER SET UTF8");

        // Each output column is followed by its type: the join puts the type between columns and
        // the last one is added after.
        f.Exec(failing.arg(QStringLiteral("WIEDZA_POBIERZ_NAZWY_POL (ID_TYP INTEGER)"),
                           QStringList({"POLE_OPIS", "POLE_4", "POLE_5", "POLE_3", "POLE_2", "POLE_1"}).join(v30 + ", ")
                               + v30));
        // The field-name read fails: the load answers false, the element row is still there, and
        // every column stays hidden.
        QVERIFY(!m.LoadKnowElements(type));
        QCOMPARE(m.ElementList()->rowCount(), 1);
        for (const TKnowColumn &c : m.ElementColumns())
            QVERIFY(!c.Visible);

        QStringList elementColumns;
        for (const char *c :
             {"ID_WARTOSC_1", "ID_WARTOSC_2", "ID_WARTOSC_3", "ID_WARTOSC_4", "ID_WARTOSC_5", "ID_WARTOSC_OPIS"})
            elementColumns.append(QLatin1String(c) + QStringLiteral(" INTEGER"));
        for (const char *c : {"WARTOSC_1", "WARTOSC_2", "WARTOSC_3", "WARTOSC_4", "WARTOSC_5", "WARTOSC_OPIS"})
            elementColumns.append(QLatin1String(c) + v255);
        elementColumns.append(QStringLiteral("NUMER INTEGER"));
        f.Exec(failing.arg(QStringLiteral("WIEDZA_POBIERZ_ELEM (TEXT") + v255 + QStringLiteral(", ID_TYP INTEGER)"),
                           elementColumns.join(QStringLiteral(", "))));
        // The element read fails too, so the grid is emptied.
        QVERIFY(!m.LoadKnowElements(type));
        QCOMPARE(m.ElementList()->rowCount(), 0);

        f.Exec(failing.arg(QStringLiteral("WIEDZA_POBIERZ_POLA_BY_TYP (ID_TYP INTEGER)"),
                           QStringLiteral("ID INTEGER, NAZWA") + v30
                               + QStringLiteral(", AKTYWNY INTEGER, ADRES INTEGER")));
        // One default field is put in first to show a failed load clears TypeFields.
        m.TypeFields = {TKnowField{}};
        QVERIFY(!m.LoadTypeFields(type));
        QVERIFY(m.TypeFields.isEmpty());

        // Manager, module and connection are released, in that order, before the script runs on
        // the shared database.
        m.CloseKnowElements();
        f.Manager.reset();
        f.Module.reset();
        f.Connection.reset();
        // Rerunning the procedures script puts back the real procedures, so later slots and the
        // fresh fixture read normally.
        TTestDatabase::Shared(TFbTestMode::Local)
            .RunScript(TTestDatabase::SchemaFolder() + QStringLiteral("/180_knowledge_procs.sql"));
        TKnowledgeFixture again(TFbTestMode::Local);
        QVERIFY(again.Manager->LoadKnowElements(type));
        QCOMPARE(again.Manager->ElementList()->rowCount(), 1);
        again.Manager->CloseKnowElements();
    }
};

// Runs the slots without a GUI application.
QTEST_GUILESS_MAIN(TestKnowledgeManager)
#include "tst_modKnowledgeManager.moc"
