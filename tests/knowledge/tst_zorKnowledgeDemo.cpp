// The knowledge demo data through the knowledge manager: types with their
// fields, one address field for the map, elements whose values share their
// number, a type without a description, a second run that adds nothing,
// and the measuring type.

#include "knowledgeFixture.h"
#include "zorKnowledgeDemo.h"
#include "zorResources.h"
#include "zorTestEnv.h"

#include <QTest>

class TestKnowledgeDemo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        zorTestEnv::UseTemporaryHome();
        QVERIFY(TModuleDispacher::SetActiveLanguage(TModuleDispacher::Polish));
        TREMOLA_REQUIRE_DB_MODE(TFbTestMode::Local);
        try {
            TTestDatabase::Shared(TFbTestMode::Local).CreateWithSchema();
        }
        TREMOLA_DB_CATCH
    }
    void cleanupTestCase() { TTestDatabase::DropShared(); }

    void demoTypesAndTheMeasuringType()
    {
        TREMOLA_REQUIRE_DB_MODE(TFbTestMode::Local);
        TKnowledgeFixture f(TFbTestMode::Local);
        TKnowledgeDemoSummary made;
        try {
            made = FillKnowledgeDemo(*f.Connection, 50);
        }
        TREMOLA_DB_CATCH
        QCOMPARE(made.Types, 5);
        QCOMPARE(f.Scalar(QStringLiteral("select count(*) from WIEDZA_TYPY")), made.Types);
        QCOMPARE(f.Scalar(QStringLiteral("select count(*) from WIEDZA_ELEMENTY")), made.Elements);
        QCOMPARE(f.Scalar(QStringLiteral("select count(*) from WIEDZA_WARTOSCI")), made.Values);
        // Exactly one address field, in a type of its own.
        QCOMPARE(f.Scalar(QStringLiteral("select count(*) from WIEDZA_POLA where adres = 1")), 1);
        // Every element has its description value and one value per field.
        QCOMPARE(f.Scalar(QStringLiteral("select count(*) from WIEDZA_ELEMENTY e where (select count(*) from "
                                         "WIEDZA_WARTOSCI v where v.numer = e.numer) <> 1 + (select count(*) from "
                                         "WIEDZA_POLA p where p.id_typ = e.id_typ and p.opis = 0)")),
                 0);

        TKnowledgeManager &m = *f.Manager;
        QVERIFY(m.LoadKnowTypes());
        qint32 bench = 0, checks = 0, suppliers = 0;
        bool checksDescribed = true, suppliersDescribed = false;
        for (int r = 0; r < m.TypeList()->rowCount(); ++r) {
            const TKnowType t = m.TypeAt(r);
            if (t.Name == KnowledgeBenchTypeName()) {
                bench = t.Id;
            } else if (t.Name == QString::fromUtf8("Procedury sprawdzeń")) {
                checks = t.Id;
                checksDescribed = t.HasDescription;
            } else if (t.Name == QString::fromUtf8("Dostawcy części")) {
                suppliers = t.Id;
                suppliersDescribed = t.HasDescription;
            }
        }
        QVERIFY(!checksDescribed);
        QVERIFY(suppliersDescribed);
        QVERIFY(bench && checks && suppliers);
        QVERIFY(m.LoadKnowElements(bench));
        QCOMPARE(m.ElementList()->rowCount(), 50);
        QVERIFY(m.LoadTypeFields(suppliers));
        QCOMPARE(f.FieldsOf(suppliers), QStringLiteral("Firma,Adres*,Telefon,Asortyment"));
        m.CloseKnowElements();
        m.CloseKnowTypes();

        // A second run finds the types there and adds nothing.
        const TKnowledgeDemoSummary again = FillKnowledgeDemo(*f.Connection, 50);
        QCOMPARE(again.Types, 0);
        QCOMPARE(again.Values, 0);
        QCOMPARE(f.Scalar(QStringLiteral("select count(*) from WIEDZA_WARTOSCI")), made.Values);
    }
};

QTEST_GUILESS_MAIN(TestKnowledgeDemo)
#include "tst_zorKnowledgeDemo.moc"
