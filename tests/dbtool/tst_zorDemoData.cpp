/*
 * Checks the demo data generator against a real test database. initTestCase creates one schema,
 * fills the locations twice, then fills the demo data once with seed 7 and a fixed "today", and
 * keeps the results in a TFilledDatabase that every later test reads. Most tests state a rule of
 * the generated data as a count query that finds rows breaking it, and expect zero. Count and
 * Strings open one transaction per statement and turn a server error into -1 or "<error>", so a
 * bad query shows up as a failed comparison. Tests that need a fresh fill build a second local
 * database of their own, which leaves the shared counts intact.
 */
#include "zorDemoData.h"
#include "zorLegalExpiry.h"
#include "zorLocationData.h"

#include "fbError.h"
#include "fbQuery.h"
#include "fbTransaction.h"
#include "testDatabase.h"

#include <QSet>
#include <QTest>

#include <memory>

namespace {

// The customer count asked of every fill except the bench test. countsMatch, summaryIsPlausible
// and the tax-number test all expect exactly this many type-1 customers.
const int DemoCustomers = 40;
// A fixed "today", so the date windows checked later (expiries around today, events from 120 days
// before to 60 after) do not depend on when the suite runs.
const QDate DemoToday(2024, 6, 14);

// Sets only size, seed and date, and leaves every other TDemoOptions field at its default. The
// same seed is expected to give the same names, which sameSeedGivesSameNames relies on.
TDemoOptions Options(quint32 seed)
{
    TDemoOptions options;
    options.Customers = DemoCustomers;
    options.Seed = seed;
    options.Today = DemoToday;
    return options;
}

// The Polish tax number rule, written out here on its own so that the
// generator is checked against the rule and not against itself.
bool NipChecksumOk(const QString &nip)
{
    // Any other length is rejected before a digit is read, so at(9) below is always in range.
    if (nip.size() != 10)
        return false;
    // The nine weights apply to the first nine digits, and the tenth digit is the check digit.
    // Example: 1,2,3,4,5,6,3,2,1 gives 6+10+21+8+15+24+15+12+7 = 118, and 118 % 11 = 8, so
    // "1234563218" passes. A remainder of 10 can match no single digit, so such a prefix has no
    // valid number.
    static const int weights[9] = {6, 5, 7, 2, 3, 4, 5, 6, 7};
    int sum = 0;
    // All ten characters are checked before summing, so digitValue never adds -1 to the sum.
    for (int i = 0; i < 10; ++i)
        if (!nip.at(i).isDigit())
            return false;
    for (int i = 0; i < 9; ++i)
        sum += nip.at(i).digitValue() * weights[i];
    return sum % 11 == nip.at(9).digitValue();
}

// One database with locations and demo data, built once for the suite.
struct TFilledDatabase {
    // Declared before Connection, so on destruction the connection goes first.
    TTestDatabase Db{TFbTestMode::Local};
    std::unique_ptr<TFbConnection> Connection;
    // Stays -1 until initTestCase sets it. CitiesFirst holds the cities added by the first
    // FillLocations and CitiesSecond those added by the second, which locationsAreFilledOnce
    // expects to be 0.
    int CitiesFirst = -1;
    int CitiesSecond = -1;
    TDemoSummary Summary;
    // Holds every line FillDemoData reports through its callback. summaryIsPlausible only checks
    // that at least one arrived.
    QStringList Progress;
};

} // namespace

// Every slot reads the one database filled in initTestCase, except the bench and seed tests, which
// build their own.
class TestZorDemoData : public QObject {
    Q_OBJECT

    std::unique_ptr<TFilledDatabase> Filled_;

    // Meaningful only between initTestCase and cleanupTestCase.
    TFbConnection &Connection() { return *Filled_->Connection; }

    // The first column of a one-row select; -1 (and the server's message
    // in the log) when the statement fails.
    qint64 Count(const QString &sql)
    {
        try {
            // Each call has its own transaction and commits it after reading, so no test leaves a
            // transaction open for the next.
            TFbTransaction tr(Connection(), QString(), true);
            TFbQuery q(tr, sql);
            q.Execute();
            // Execute reads a single row, so the statement must be a one-row select such as
            // COUNT(*).
            const qint64 n = q.Field(0).AsBigInt();
            tr.Commit();
            return n;
        } catch (const TFbError &e) {
            // Every expected count is zero or more, so the -1 returned here always fails the
            // comparison instead of aborting the test with an exception.
            qWarning("%s", e.what());
            return -1;
        }
    }

    // The first column of every row; a failure gives one row "<error>".
    QStringList Strings(TFbConnection &connection, const QString &sql)
    {
        // Takes the connection explicitly, so the bench and seed tests can query their own second
        // databases.
        try {
            TFbTransaction tr(connection, QString(), true);
            TFbQuery q(tr, sql);
            q.Open();
            QStringList list;
            // Rows come in whatever order the query gives. Callers that compare lists add ORDER
            // BY.
            while (q.Next())
                list.append(q.Field(0).AsString());
            tr.Commit();
            return list;
        } catch (const TFbError &e) {
            qWarning("%s", e.what());
            // Returning a one-element list makes size checks and list comparisons fail visibly.
            return {QStringLiteral("<error>")};
        }
    }

private Q_SLOTS:
    // The order matters. The schema comes first, then the connection. Locations are filled twice
    // to show the second fill adds nothing. The demo data comes last, so it finds the locations
    // already present.
    void initTestCase()
    {
        try {
            Filled_ = std::make_unique<TFilledDatabase>();
            Filled_->Db.CreateWithSchema();
            Filled_->Connection = Filled_->Db.Connect();
            Filled_->CitiesFirst = FillLocations(Connection());
            Filled_->CitiesSecond = FillLocations(Connection());
            // The callback appends each progress line to Filled_->Progress, which is why Filled_
            // must exist before this call.
            Filled_->Summary =
                FillDemoData(Connection(), Options(7), [this](const QString &line) { Filled_->Progress.append(line); });
        }
        TREMOLA_DB_CATCH
    }

    // Closes the connection before the database object is released.
    void cleanupTestCase()
    {
        if (Filled_)
            Filled_->Connection.reset();
        Filled_.reset();
    }

    void locationsAreFilledOnce()
    {
        // Sums the cities over every country and region of the catalogue. Both the first fill's
        // return value and the MIASTA row count must equal this sum.
        int catalogueCities = 0;
        for (const TLocationCountry &c : LocationCatalogue())
            for (const TLocationRegion &r : c.Regions)
                catalogueCities += int(r.Cities.size());
        QCOMPARE(Filled_->CitiesFirst, catalogueCities);
        // The second fill must add nothing, since the locations already exist.
        QCOMPARE(Filled_->CitiesSecond, 0);
        QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM MIASTA")), qint64(catalogueCities));
        // The lower bound keeps the check from passing on a nearly empty catalogue that merely
        // matches itself.
        QVERIFY(catalogueCities >= 250);
        // Poland has 16 regions, one for each row of voivodeshipHoldsItsCapital_data.
        QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM REGIONY R JOIN KRAJE K ON K.ID = R.ID_KRAJ "
                                      "WHERE K.NAZWA = 'Polska'")),
                 qint64(16));
        // FillDemoData found the locations present and added none.
        QCOMPARE(Filled_->Summary.Cities, 0);
    }

    void voivodeshipHoldsItsCapital_data()
    {
        // Each row gives a region, its capital, and the least number of cities the region must
        // hold.
        QTest::addColumn<QString>("region");
        QTest::addColumn<QString>("city");
        QTest::addColumn<int>("minimumCities");
        const char *const rows[][2] = {
            {"dolnośląskie", "Wrocław"},  {"kujawsko-pomorskie", "Toruń"},
            {"lubelskie", "Lublin"},      {"lubuskie", "Gorzów Wielkopolski"},
            {"łódzkie", "Łódź"},          {"małopolskie", "Kraków"},
            {"mazowieckie", "Warszawa"},  {"opolskie", "Opole"},
            {"podkarpackie", "Rzeszów"},  {"podlaskie", "Białystok"},
            {"pomorskie", "Gdańsk"},      {"śląskie", "Katowice"},
            {"świętokrzyskie", "Kielce"}, {"warmińsko-mazurskie", "Olsztyn"},
            {"wielkopolskie", "Poznań"},  {"zachodniopomorskie", "Szczecin"},
        };
        for (const auto &row : rows)
            QTest::newRow(row[0]) << QString::fromUtf8(row[0]) << QString::fromUtf8(row[1]) << 10;
    }
    void voivodeshipHoldsItsCapital()
    {
        QFETCH(QString, region);
        QFETCH(QString, city);
        QFETCH(int, minimumCities);
        try {
            TFbTransaction tr(Connection(), QString(), true);
            // One query returns the region's city count and, through SUM of IIF, how many of those
            // cities carry the capital's name. A result of exactly 1 means the capital is there
            // once.
            TFbQuery q(tr, QStringLiteral("SELECT COUNT(*), SUM(IIF(M.NAZWA = :CITY, 1, 0)) FROM MIASTA M "
                                          "JOIN REGIONY R ON R.ID = M.ID_REGION JOIN KRAJE K ON K.ID = R.ID_KRAJ "
                                          "WHERE K.NAZWA = 'Polska' AND R.NAZWA = :REGION"));
            q.ParamByName("CITY").SetString(city);
            q.ParamByName("REGION").SetString(region);
            q.Execute();
            QVERIFY2(q.Field(0).AsInt() >= minimumCities, qPrintable(region));
            // Besides the minimum, no region may hold more than 25 cities.
            QVERIFY2(q.Field(0).AsInt() <= 25, qPrintable(region));
            QCOMPARE(q.Field(1).AsInt(), 1);
            tr.Commit();
        }
        TREMOLA_DB_CATCH
    }

    void otherCountriesHaveRegionsAndCities_data()
    {
        QTest::addColumn<QString>("country");
        // Each of these six countries must have at least two regions that hold cities.
        for (const char *c : {"Niemcy", "Czechy", "Słowacja", "Litwa", "Ukraina", "Wielka Brytania"})
            QTest::newRow(c) << QString::fromUtf8(c);
    }
    void otherCountriesHaveRegionsAndCities()
    {
        QFETCH(QString, country);
        try {
            TFbTransaction tr(Connection(), QString(), true);
            // Because the join to MIASTA is an inner join, only regions with at least one city are
            // counted.
            TFbQuery q(tr, QStringLiteral("SELECT COUNT(DISTINCT R.ID), COUNT(M.ID) FROM KRAJE K "
                                          "JOIN REGIONY R ON R.ID_KRAJ = K.ID JOIN MIASTA M ON M.ID_REGION = R.ID "
                                          "WHERE K.NAZWA = :KRAJ"));
            q.ParamByName("KRAJ").SetString(country);
            q.Execute();
            QVERIFY(q.Field(0).AsInt() >= 2);
            QVERIFY(q.Field(1).AsInt() >= q.Field(0).AsInt());
            tr.Commit();
        }
        TREMOLA_DB_CATCH
    }

    // Rows in the tables against the summary and the sizes asked for
    // (the _data function runs after initTestCase, so the summary is there).
    void countsMatch_data()
    {
        // Most expected values come from the summary itself. The fixed ones are 40 customers, 3
        // producers (type 2), no type-3 parties and 5 users with ID above 0.
        QTest::addColumn<QString>("sql");
        QTest::addColumn<qint64>("expected");
        const TDemoSummary &s = Filled_->Summary;
        // Event types 1, 3 and 4 are the record events (verification, service, installation). All
        // other events are plain, so ZDARZENIA must hold s.Events + s.RecordEvents rows.
        const QList<QPair<const char *, qint64>> rows = {
            {"SELECT COUNT(*) FROM KLIENCI WHERE TYP = 1", DemoCustomers},
            {"SELECT COUNT(*) FROM KLIENCI WHERE TYP = 2", 3},
            {"SELECT COUNT(*) FROM KLIENCI WHERE TYP = 3", 0},
            {"SELECT COUNT(*) FROM UZYTKOWNICY WHERE ID > 0", 5},
            {"SELECT COUNT(*) FROM UZYTKOWNICY_KLIENCI", s.VisibilityLinks},
            {"SELECT COUNT(*) FROM WAGI_TYPY", s.ScaleTypes},
            {"SELECT COUNT(*) FROM WAGI_RODZAJE", s.ScaleKinds},
            {"SELECT COUNT(*) FROM ADRESY", s.Addresses},
            {"SELECT COUNT(*) FROM KONTAKTY", s.Contacts},
            {"SELECT COUNT(*) FROM WAGI", s.Scales},
            {"SELECT COUNT(*) FROM WAGI_ATRYBUTY", s.ScaleAttributes},
            {"SELECT COUNT(*) FROM WAGI_LEGALIZACJE", s.LegalRecords},
            {"SELECT COUNT(*) FROM WAGI_SERWISY", s.ServiceRecords},
            {"SELECT COUNT(*) FROM WAGI_MONTAZE", s.Installations},
            {"SELECT COUNT(*) FROM WAGI_PRODUKCJE", s.ProductionOrders},
            {"SELECT COUNT(*) FROM ZDARZENIA", s.Events + s.RecordEvents},
            {"SELECT COUNT(*) FROM ZDARZENIA WHERE ID_TYP IN (1, 3, 4)", s.RecordEvents},
            {"SELECT COUNT(*) FROM ZDARZENIA_UZYTKOWNICY", s.EventUsers},
            {"SELECT COUNT(*) FROM ZDARZENIA_WAGI", s.EventScales},
            {"SELECT COUNT(*) FROM ZDARZENIA_KLIENCI", s.EventCustomers},
            {"SELECT COUNT(*) FROM PLIKI", s.StoredFiles},
        };
        for (const auto &row : rows)
            QTest::newRow(row.first) << QString::fromLatin1(row.first) << row.second;
    }
    void countsMatch()
    {
        QFETCH(QString, sql);
        QFETCH(qint64, expected);
        QCOMPARE(Count(sql), expected);
    }

    void summaryIsPlausible()
    {
        const TDemoSummary &s = Filled_->Summary;
        // These fixed numbers must match both the options and countsMatch.
        QCOMPARE(s.Customers, DemoCustomers);
        QCOMPARE(s.Producers, 3);
        QCOMPARE(s.Users, 5);
        // Roughly two scales and three plain events a customer.
        QVERIFY2(s.Scales >= DemoCustomers && s.Scales <= 4 * DemoCustomers, qPrintable(QString::number(s.Scales)));
        QVERIFY2(s.Events >= DemoCustomers && s.Events <= 5 * DemoCustomers, qPrintable(QString::number(s.Events)));
        QVERIFY(s.LegalRecords > 0 && s.ServiceRecords > 0 && s.Installations > 0 && s.ProductionOrders > 0);
        QVERIFY(s.DictionaryRows > 0);
        QVERIFY(!Filled_->Progress.isEmpty());
        bool listed = false;
        // Counts() yields name and value pairs. Only the "customers" entry is checked; if it is
        // absent, listed stays false and the test fails.
        for (const auto &c : s.Counts())
            if (c.first == QLatin1String("customers"))
                listed = c.second == DemoCustomers;
        QVERIFY(listed);
        // Rows() must exceed the three main counts together, so it covers the other tables as
        // well.
        QVERIFY(s.Rows() > s.Customers + s.Scales + s.Events);
    }

    void nipsAreUniqueAndValid()
    {
        // Reads type-1 customers only. The query at the end covers producers too.
        const QStringList nips = Strings(Connection(), QStringLiteral("SELECT NIP FROM KLIENCI WHERE TYP = 1"));
        QCOMPARE(nips.size(), DemoCustomers);
        // A set as large as the list means no number repeats.
        QCOMPARE(QSet<QString>(nips.begin(), nips.end()).size(), nips.size());
        for (const QString &nip : nips)
            QVERIFY2(NipChecksumOk(nip), qPrintable(nip));
        // and no producer shares a customer's number
        QCOMPARE(
            Count(QStringLiteral("SELECT COUNT(*) FROM (SELECT NIP FROM KLIENCI GROUP BY NIP HAVING COUNT(*) > 1)")),
            qint64(0));
    }

    void customerNamesAreUnique()
    {
        QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM (SELECT NAZWA FROM KLIENCI GROUP BY NAZWA "
                                      "HAVING COUNT(*) > 1)")),
                 qint64(0));
    }

    void everyPartyHasOneHeadOffice()
    {
        // Address type 3 is the head office. This query counts parties with none or with more than
        // one.
        QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM KLIENCI K WHERE (SELECT COUNT(*) FROM ADRESY A "
                                      "WHERE A.ID_KLIENT = K.ID AND A.ID_TYP_ADRES = 3) <> 1")),
                 qint64(0));
        // head office post code and town: "NN-NNN Town" for Polish towns
        QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM ADRESY A JOIN MIASTA M ON M.ID = A.ID_MIASTO "
                                      "JOIN KLIENCI K ON K.ID = A.ID_KLIENT WHERE K.TYP = 1 AND "
                                      "A.POCZTA NOT SIMILAR TO '[0-9]{2}\\-[0-9]{3} %' ESCAPE '\\'")),
                 qint64(0));
    }

    void scalesStandAtTheirCustomersInstallationAddress()
    {
        // Address type 1 is the installation address. Each scale must stand at one that belongs to
        // its own customer.
        QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM WAGI W JOIN ADRESY A ON A.ID = W.ID_ADRES "
                                      "WHERE A.ID_KLIENT <> W.ID_KLIENT OR A.ID_TYP_ADRES <> 1")),
                 qint64(0));
        // one address row per scale: changing one scale's place moves no other scale
        QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM (SELECT ID_ADRES FROM WAGI GROUP BY ID_ADRES "
                                      "HAVING COUNT(*) > 1)")),
                 qint64(0));
        // No installation address may be left without a scale. With the uniqueness check above,
        // scales and installation addresses pair one to one.
        QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM ADRESY A WHERE A.ID_TYP_ADRES = 1 AND NOT EXISTS "
                                      "(SELECT 1 FROM WAGI W WHERE W.ID_ADRES = A.ID)")),
                 qint64(0));
        // the producer is a producer, the customer a customer, the contact one of the customer's
        QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM WAGI W JOIN KLIENCI P ON P.ID = W.ID_PRODUCENT "
                                      "JOIN KLIENCI C ON C.ID = W.ID_KLIENT WHERE P.TYP <> 2 OR C.TYP <> 1")),
                 qint64(0));
        // The scale's contact person must belong to the scale's own customer.
        QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM WAGI W JOIN KONTAKTY K ON K.ID = W.ID_KONTAKT "
                                      "WHERE K.ID_KLIENT <> W.ID_KLIENT")),
                 qint64(0));
        // the kind belongs to a type of the scale's own producer
        QCOMPARE(
            Count(QStringLiteral("SELECT COUNT(*) FROM WAGI W JOIN WAGI_RODZAJE R ON R.ID = W.ID_RODZAJ "
                                 "JOIN WAGI_TYPY T ON T.ID = R.ID_TYP_WAGI WHERE T.ID_PRODUCENT <> W.ID_PRODUCENT")),
            qint64(0));
    }

    // Each record's event has the reserved type and is linked to the record's scale.
    void recordEventsAreLinkedToTheirScale_data()
    {
        // The reserved event types are 1 for verification, 3 for service and 4 for installation.
        // These are the same numbers countsMatch and plainEventsLieInTheirWindow treat as record
        // events.
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("eventType");
        QTest::newRow("legal") << QStringLiteral("WAGI_LEGALIZACJE") << 1;
        QTest::newRow("service") << QStringLiteral("WAGI_SERWISY") << 3;
        QTest::newRow("installation") << QStringLiteral("WAGI_MONTAZE") << 4;
    }
    void recordEventsAreLinkedToTheirScale()
    {
        QFETCH(QString, table);
        QFETCH(int, eventType);
        // The table must have rows, so the zero-violation checks below cannot pass on an empty
        // table.
        QVERIFY(Count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)) > 0);
        // Counts records whose event has a different type, or whose event has no ZDARZENIA_WAGI
        // link to the record's own scale.
        QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM %1 R JOIN ZDARZENIA Z ON Z.ID = R.ID_ZDARZENIE "
                                      "WHERE Z.ID_TYP <> %2 OR NOT EXISTS (SELECT 1 FROM ZDARZENIA_WAGI L "
                                      "WHERE L.ID_ZDARZENIE = Z.ID AND L.ID_WAGA = R.ID_WAGA)")
                           .arg(table)
                           .arg(eventType)),
                 qint64(0));
        // The reverse check: no event of this type may exist without a record in the table, so the
        // reserved types are used only by records.
        QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM ZDARZENIA Z WHERE Z.ID_TYP = %1 AND NOT EXISTS "
                                      "(SELECT 1 FROM %2 R WHERE R.ID_ZDARZENIE = Z.ID)")
                           .arg(eventType)
                           .arg(table)),
                 qint64(0));
    }

    // A verification's event is dated with its expiry, as the program saves it,
    // and has one to three people.
    void legalEventsAreDatedWithTheExpiry()
    {
        // The event date must equal DATA_STOP, the verification's expiry.
        QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM WAGI_LEGALIZACJE L JOIN ZDARZENIA Z "
                                      "ON Z.ID = L.ID_ZDARZENIE WHERE Z.DATA <> L.DATA_STOP")),
                 qint64(0));
        // A correlated count of the people on each verification's event must lie between 1 and 3.
        QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM WAGI_LEGALIZACJE L WHERE (SELECT COUNT(*) FROM "
                                      "ZDARZENIA_UZYTKOWNICY U WHERE U.ID_ZDARZENIE = L.ID_ZDARZENIE) NOT BETWEEN 1 "
                                      "AND 3")),
                 qint64(0));
    }

    // Legal types of every validity range, each used, and every expiry the
    // one the program proposes for the start and the type.
    void legalExpiriesFollowTheProgramsRule()
    {
        // Exactly five distinct validity ranges must appear among the types used by the
        // verifications.
        QCOMPARE(Count(QStringLiteral("SELECT COUNT(DISTINCT T.ID_LEGALIZACJE_OKRESY) FROM WAGI_LEGALIZACJE L "
                                      "JOIN LEGALIZACJE_TYPY T ON T.ID = L.ID_TYP_LEGALIZACJI")),
                 qint64(5));
        try {
            TFbTransaction tr(Connection(), QString(), true);
            TFbQuery q(tr, QStringLiteral("SELECT L.DATA_START, L.DATA_STOP, T.OKRES_WAZNOSCI_MIESIECY, "
                                          "T.ID_LEGALIZACJE_OKRESY FROM WAGI_LEGALIZACJE L "
                                          "JOIN LEGALIZACJE_TYPY T ON T.ID = L.ID_TYP_LEGALIZACJI"));
            q.Open();
            int rows = 0;
            while (q.Next()) {
                // Recomputes each expiry from the start date, the type's months and its range id.
                // A nullopt fails the row.
                const std::optional<TLegalExpiry> expected =
                    zorLegalExpiry(q.Field(0).AsDateTime(), q.Field(2).AsInt(), q.Field(3).AsInt());
                QVERIFY(expected);
                QCOMPARE(q.Field(1).AsDateTime(), expected->ToDateTime());
                ++rows;
            }
            tr.Commit();
            // Makes sure the loop actually compared something.
            QVERIFY(rows > 0);
        }
        TREMOLA_DB_CATCH
    }

    void legalExpiriesLieAroundToday()
    {
        // Selects each scale's latest verification: one for which no other verification of the
        // same scale expires later. If two share the latest expiry, both count. %1 takes a date
        // condition.
        const QString latest = QStringLiteral("SELECT COUNT(*) FROM WAGI_LEGALIZACJE L WHERE NOT EXISTS "
                                              "(SELECT 1 FROM WAGI_LEGALIZACJE N WHERE N.ID_WAGA = L.ID_WAGA "
                                              "AND N.DATA_STOP > L.DATA_STOP) AND %1");
        const QString today = DemoToday.toString(Qt::ISODate);
        // Three buckets: expired before today, expiring from today to today + 30 inclusive, and
        // later. Each %1 inside a condition is replaced by the same date.
        const qint64 expired = Count(latest.arg(QStringLiteral("L.DATA_STOP < DATE '%1'").arg(today)));
        const qint64 soon =
            Count(latest.arg(QStringLiteral("L.DATA_STOP BETWEEN DATE '%1' AND DATE '%1' + 30").arg(today)));
        const qint64 later = Count(latest.arg(QStringLiteral("L.DATA_STOP > DATE '%1' + 30").arg(today)));
        // Requires some expired and some expiring soon, and more expiring later than expired.
        QVERIFY2(
            expired > 0 && soon > 0 && later > expired,
            qPrintable(QStringLiteral("%1 expired, %2 within 30 days, %3 later").arg(expired).arg(soon).arg(later)));
    }

    void plainEventsLieInTheirWindow()
    {
        const QString today = DemoToday.toString(Qt::ISODate);
        // Plain events must lie from today - 120 up to, but not including, today + 61. With
        // 2024-06-14 that means 2024-02-15 through 2024-08-13.
        QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM ZDARZENIA WHERE ID_TYP NOT IN (1, 3, 4) AND "
                                      "(DATA < DATE '%1' - 120 OR DATA >= DATE '%1' + 61)")
                           .arg(today)),
                 qint64(0));
        // every plain event concerns its customer and has someone assigned
        QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM ZDARZENIA Z WHERE Z.ID_TYP NOT IN (1, 3, 4) AND ("
                                      "NOT EXISTS (SELECT 1 FROM ZDARZENIA_KLIENCI L JOIN KLIENCI K ON K.ID = "
                                      "L.ID_KLIENT WHERE L.ID_ZDARZENIE = Z.ID AND K.TYP = 1) OR NOT EXISTS "
                                      "(SELECT 1 FROM ZDARZENIA_UZYTKOWNICY U WHERE U.ID_ZDARZENIE = Z.ID))")),
                 qint64(0));
        // nothing was entered after "now"
        QCOMPARE(
            Count(
                QStringLiteral("SELECT COUNT(*) FROM ZDARZENIA WHERE DATA_AUTOR > TIMESTAMP '%1 12:00:00'").arg(today)),
            qint64(0));
    }

    void usersCannotLogInYet()
    {
        // Rows with ID 0 or below are left out. Every other user must have no password, be active,
        // have type 1, 3 or 4, and have a non-empty login.
        QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM UZYTKOWNICY WHERE ID > 0 AND (HASLO IS NOT NULL OR "
                                      "AKTYWNY <> 1 OR TYP_UZYTKOWNIKA NOT IN (1, 3, 4) OR COALESCE(LOGIN, '') = '')")),
                 qint64(0));
        const QStringList logins =
            Strings(Connection(), QStringLiteral("SELECT LOWER(LOGIN) FROM UZYTKOWNICY WHERE ID > 0"));
        // Logins are lowered first, so they must be unique regardless of case.
        QCOMPARE(QSet<QString>(logins.begin(), logins.end()).size(), logins.size());
        for (const QString &login : logins) {
            QVERIFY2(login != QLatin1String("admin"), qPrintable(login));
            for (QChar c : login)
                QVERIFY2(c.unicode() < 128 && c.isLetterOrNumber(), qPrintable(login));
        }
        // the limited user sees a share of the customers, and only through links
        const qint64 limitedLinks = Count(
            QStringLiteral("SELECT COUNT(*) FROM UZYTKOWNICY_KLIENCI L JOIN UZYTKOWNICY U ON U.ID = L.ID_UZYTKOWNIK "
                           "JOIN KLIENCI K ON K.ID = L.ID_KLIENT WHERE U.TYP_UZYTKOWNIKA = 3 AND K.TYP = 1"));
        // Type-3 users must see some customers but not all of them, through UZYTKOWNICY_KLIENCI.
        QVERIFY2(limitedLinks > 0 && limitedLinks < DemoCustomers, qPrintable(QString::number(limitedLinks)));
        // Users of any other type may have no visibility links.
        QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM UZYTKOWNICY_KLIENCI L JOIN UZYTKOWNICY U "
                                      "ON U.ID = L.ID_UZYTKOWNIK WHERE U.TYP_UZYTKOWNIKA <> 3")),
                 qint64(0));
    }

    void polishLettersAreStoredIntact()
    {
        // "Łódź": 4 characters, 7 bytes in UTF-8
        try {
            TFbTransaction tr(Connection(), QString(), true);
            // CHAR_LENGTH counts characters and OCTET_LENGTH counts bytes. Getting 4 and 7 shows
            // the name is stored as UTF-8. Only the first matching row is read.
            TFbQuery q(tr, QStringLiteral("SELECT NAZWA, CHAR_LENGTH(NAZWA), OCTET_LENGTH(NAZWA) FROM MIASTA "
                                          "WHERE NAZWA STARTING WITH :P"));
            q.ParamByName("P").SetString(QString::fromUtf8("Łód"));
            q.Execute();
            QCOMPARE(q.Field(0).AsString(), QString::fromUtf8("Łódź"));
            QCOMPARE(q.Field(1).AsInt(), 4);
            QCOMPARE(q.Field(2).AsInt(), 7);
            tr.Commit();
        }
        TREMOLA_DB_CATCH

        const QString polish = QString::fromUtf8("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ");
        // Gathers the free texts of five tables into one list, one entry per row.
        const QStringList texts =
            Strings(Connection(), QStringLiteral("SELECT NAZWA FROM KLIENCI UNION ALL SELECT ULICA FROM ADRESY "
                                                 "UNION ALL SELECT NAZWISKO FROM KONTAKTY UNION ALL SELECT OPIS FROM "
                                                 "ZDARZENIA UNION ALL SELECT NAZWA FROM WAGI_RODZAJE"));
        int withPolish = 0;
        for (const QString &t : texts) {
            // A replacement character or a '?' marks a failed conversion. Any '?' at all fails the
            // test.
            QVERIFY2(!t.contains(QChar(0xFFFD)) && !t.contains(QLatin1Char('?')), qPrintable(t));
            for (QChar c : t)
                if (polish.contains(c)) {
                    ++withPolish;
                    break;
                }
        }
        // More than a tenth of the texts must hold a Polish letter. Integer division applies: for
        // 200 texts, at least 21 are needed.
        QVERIFY2(withPolish > texts.size() / 10, qPrintable(QString::number(withPolish)));
        // A dictionary row with a Polish name must be found exactly once by its exact text.
        QVERIFY(Count(QString::fromUtf8("SELECT COUNT(*) FROM STANOWISKA WHERE NAZWA = 'Księgowa'")) == 1);
    }

    // The benchmark customer: its scales, each with three or four
    // verifications with their people.
    void benchCustomerHasScalesWithVerificationHistories()
    {
        try {
            // Uses a separate database, so the shared one keeps the counts countsMatch expects.
            TTestDatabase other(TFbTestMode::Local);
            other.CreateWithSchema();
            auto connection = other.Connect();
            // Seed 3, with 10 ordinary customers and 12 scales for the bench customer.
            TDemoOptions options = Options(3);
            options.Customers = 10;
            options.BenchScales = 12;
            const TDemoSummary summary = FillDemoData(*connection, options);
            // 11 is the 10 customers asked for plus the bench customer.
            QCOMPARE(summary.Customers, 11);
            // The two-argument arg replaces %1 and %2 in one pass. The inserted "%1" therefore
            // survives as the placeholder for the select list, while %2 becomes the bench
            // customer's name.
            const QString ofBench = QStringLiteral("SELECT %1 FROM WAGI W JOIN KLIENCI K ON K.ID = W.ID_KLIENT "
                                                   "WHERE K.NAZWA = '%2'")
                                        .arg(QStringLiteral("%1"), DemoBenchCustomerName());
            const QStringList scales = Strings(*connection, ofBench.arg(QStringLiteral("W.ID")));
            QCOMPARE(scales.size(), 12);
            // Returns one row per bench scale holding its verification count as text. Each count
            // must be "3" or "4".
            const QStringList histories = Strings(
                *connection, ofBench.arg(QStringLiteral("(SELECT COUNT(*) FROM WAGI_LEGALIZACJE L WHERE L.ID_WAGA = "
                                                        "W.ID)")));
            for (const QString &n : histories)
                QVERIFY2(n == QLatin1String("3") || n == QLatin1String("4"), qPrintable(n));
            // Counts the bench scales that have any verification whose event lacks people. Strings
            // returns text, so the result is compared as the list {"0"}.
            QCOMPARE(Strings(*connection, ofBench.arg(QStringLiteral("COUNT(*)"))
                                              + QStringLiteral(" AND EXISTS (SELECT 1 FROM WAGI_LEGALIZACJE L WHERE "
                                                               "L.ID_WAGA = W.ID AND NOT EXISTS (SELECT 1 FROM "
                                                               "ZDARZENIA_UZYTKOWNICY U WHERE U.ID_ZDARZENIE = "
                                                               "L.ID_ZDARZENIE))")),
                     QStringList{QStringLiteral("0")});
            // the verifications of a scale follow each other
            QCOMPARE(
                Strings(*connection, QStringLiteral("SELECT COUNT(*) FROM WAGI_LEGALIZACJE A JOIN WAGI_LEGALIZACJE B "
                                                    "ON B.ID_WAGA = A.ID_WAGA AND B.DATA_START > A.DATA_START "
                                                    "WHERE B.DATA_START < A.DATA_START + 150")),
                QStringList{QStringLiteral("0")});
        }
        TREMOLA_DB_CATCH
    }

    void secondRunIsRefused()
    {
        // The shared database already holds demo data, so a second fill must throw TFbError.
        QVERIFY_THROWS_EXCEPTION(TFbError, FillDemoData(Connection(), Options(7)));
        // The customer count is unchanged, so nothing from the refused run remained.
        QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM KLIENCI WHERE TYP = 1")), qint64(DemoCustomers));
    }

    void sameSeedGivesSameNames()
    {
        try {
            // ORDER BY ID makes the two name lists comparable in insertion order.
            const QString names = QStringLiteral("SELECT NAZWA FROM KLIENCI WHERE TYP = 1 ORDER BY ID");
            const QStringList first = Strings(Connection(), names);
            TTestDatabase other(TFbTestMode::Local);
            other.CreateWithSchema();
            auto connection = other.Connect();
            // The same seed 7 on a fresh database.
            const TDemoSummary summary = FillDemoData(*connection, Options(7));
            // The fresh database has no locations, so this fill adds them itself, the same number
            // the first FillLocations added.
            QCOMPARE(summary.Cities, Filled_->CitiesFirst); // the locations came first
            QCOMPARE(Strings(*connection, names), first);

            // Emptied again (the dictionaries and locations stay, they take
            // nothing from the random numbers), another seed gives other names.
            {
                // Events and scales are deleted before the kinds, types and parties they refer to.
                // Users with ID 0 or below stay.
                TFbTransaction tr(*connection);
                for (const char *sql :
                     {"DELETE FROM ZDARZENIA", "DELETE FROM WAGI", "DELETE FROM WAGI_RODZAJE", "DELETE FROM WAGI_TYPY",
                      "DELETE FROM KLIENCI", "DELETE FROM UZYTKOWNICY WHERE ID > 0"}) {
                    TFbQuery q(tr, QString::fromLatin1(sql));
                    q.Execute();
                }
                tr.Commit();
            }
            // Seed 8 on the emptied database must succeed, showing the emptying was enough for a
            // new fill to be accepted.
            FillDemoData(*connection, Options(8));
            const QStringList second = Strings(*connection, names);
            QCOMPARE(second.size(), DemoCustomers);
            // Same size as before, but the names must differ from seed 7.
            QVERIFY(second != first);
        }
        TREMOLA_DB_CATCH
    }
};

// A test main without a GUI application, since only database access is exercised.
QTEST_GUILESS_MAIN(TestZorDemoData)
#include "tst_zorDemoData.moc"
