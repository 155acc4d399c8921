// The global search without windows: the SQL each kind assembles from its
// criteria, hostile texts against a real database (found literally, never
// an SQL error, tables intact), regions, capacities, dates and the
// limited-access user, the criterion lists, the result model and its
// filter row, and the printed result.

#include "fbConnection.h"
#include "fbQuery.h"
#include "fbRun.h"
#include "fbTransaction.h"
#include "modSearchManager.h"
#include "modSearchModule.h"
#include "testDatabase.h"
#include "zorConstants.h"
#include "zorReport.h"
#include "zorResources.h"
#include "zorTestEnv.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QTest>

namespace {

const QString Fixture = QStringLiteral(TREMOLA_SEARCH_FIXTURE);
using M = TModuleSearchManager;

enum : qint32 {
    UserJan = 11,
    UserLimited = 13, // limited access, configured for CustLodz only
    CustOBrien = 11,
    CustLodz = 12,
    ChanceLodz = 17,
    ProdPercent = 20,
    ProdPlain = 21,
    Scale1 = 11, // capacities 0, 0, 0; region "Małopolskie"; completed 2030-06-10
    Scale2 = 12, // capacities 1500, 0, 3000; region "Małopolskie Zachodnie"; completed 2030-06-20
    Scale3 = 13, // capacities 32000, 60, 70
    Event2359 = 11,
    EventOfLimited = 12,
};

// Collects the named integer column from every row of the current result and sorts it, so
// comparisons do not depend on the order the SQL returns rows. The default is "ID"; legalisation
// and order-number results are compared by "ID_WAGA" instead.
QList<qint32> Ids(const TSearchManager &m, const char *column = "ID")
{
    QList<qint32> ids;
    const TSearchResultData &d = m.Result()->Data();
    for (int r = 0; r < d.RowCount(); ++r)
        ids.append(d.IntValue(r, QLatin1String(column)));
    std::sort(ids.begin(), ids.end());
    return ids;
}

// Counts the rows of a table in a transaction of its own. The table name is spliced into the SQL
// text, so only constant names from this file are passed. The hostile-text test uses it to show
// that KLIENCI keeps its row count after a search.
qint64 CountRows(TFbConnection &c, const char *table)
{
    TFbTransaction tr(c);
    TFbQuery q(tr, QStringLiteral("SELECT COUNT(*) AS N FROM %1").arg(QLatin1String(table)));
    q.Execute();
    return q.FieldByName("N").AsBigInt();
}

// The rows a search found against the rows an unconditional search finds
// whose column holds the text literally, in any letter case.
using TSearch = std::function<bool(TSearchManager &, const QString &)>;

} // namespace

// Lets QTest::addColumn and QFETCH carry a built TSearchQuery from a data row into the assembly
// test.
Q_DECLARE_METATYPE(TSearchQuery)

class TestSearchManager : public QObject {
    Q_OBJECT

    static std::unique_ptr<TFbConnection> Connect(TFbTestMode mode) { return TTestDatabase::Shared(mode).Connect(); }

private Q_SLOTS:
    // Sets a temporary home and the Polish language before any database work, because later tests
    // compare Polish header texts and report titles. Each database mode with no skip reason gets a
    // fresh schema and the fixture script. Modes skipped here are skipped again in every test by
    // TREMOLA_REQUIRE_DB_MODE.
    void initTestCase()
    {
        zorTestEnv::UseTemporaryHome();
        QVERIFY(TModuleDispacher::SetActiveLanguage(TModuleDispacher::Polish));
        for (TFbTestMode mode : TTestDatabase::Modes()) {
            if (!TTestDatabase::SkipReason(mode).isEmpty())
                continue;
            try {
                TTestDatabase &db = TTestDatabase::Shared(mode);
                db.CreateWithSchema();
                db.RunScript(Fixture);
            }
            TREMOLA_DB_CATCH
        }
    }
    // Drops the shared databases once, after the last test has run.
    void cleanupTestCase() { TTestDatabase::DropShared(); }

    // ------------------------------------------------------------------
    // Query assembly, per kind: the base text unchanged without criteria,
    // fragments in their order joined by " where " and " and ", and only
    // the parameters of the fragments used bound.
    void assembly_data()
    {
        QTest::addColumn<TSearchQuery>("query");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QStringList>("params");
        // Every customer query binds these four parameters even with no criteria. They therefore
        // lead every expected list, and the parameters of the fragments follow in fragment order.
        const QStringList customerBase{"TYP1", "TYP2", "WG_KONFIG", "ID_UZYTKOWNIK"};

        // Typ1 alone adds no fragment: the base text stays unchanged because the party types are
        // bound as base parameters, not filtered by a fragment.
        TCustomerCriteria c;
        c.Typ1 = 1;
        QTest::newRow("customers, none") << TSearchManager::BuildCustomers(c) << M::SqlCustomers << customerBase;
        // Type and name each add a fragment. Their order in the SQL is type first, then name, each
        // joined by " and " after the first " where ".
        c.CustomerTypeId = 5;
        c.Name = QStringLiteral("Alfa");
        QTest::newRow("customers, type and name")
            << TSearchManager::BuildCustomers(c)
            << M::SqlCustomers + " where " + M::FragCustomerType + " and " + M::FragCustomerName
            << customerBase + QStringList{"ID_TYP_KLIENT", "NAZWA"};
        // Resetting with {} clears every field, Typ1 included, yet the expected list still starts
        // with the four base parameters. This shows they are bound whatever the criteria hold.
        c = {};
        c.Name = QStringLiteral("a");
        c.City = QStringLiteral("b");
        c.Nip = QStringLiteral("c");
        QTest::newRow("customers, name city nip") << TSearchManager::BuildCustomers(c)
                                                  << M::SqlCustomers + " where " + M::FragCustomerName + " and "
                                                         + M::FragCustomerCity + " and " + M::FragCustomerNip
                                                  << customerBase + QStringList{"NAZWA", "MIASTO", "NIP"};
        // A single fragment is joined by " where " alone, with no " and ".
        c = {};
        c.Nip = QStringLiteral("1");
        QTest::newRow("customers, nip alone")
            << TSearchManager::BuildCustomers(c) << M::SqlCustomers + " where " + M::FragCustomerNip
            << customerBase + QStringList{"NIP"};

        // Producer queries bind only WG_KONFIG and ID_UZYTKOWNIK as their base.
        TProducerCriteria p;
        QTest::newRow("producers, none") << TSearchManager::BuildProducers(p) << M::SqlProducers
                                         << QStringList{"WG_KONFIG", "ID_UZYTKOWNIK"};
        p.City = QStringLiteral("x");
        p.Nip = QStringLiteral("y");
        QTest::newRow("producers, city nip")
            << TSearchManager::BuildProducers(p)
            << M::SqlProducers + " where " + M::FragProducerCity + " and " + M::FragProducerNip
            << QStringList{"WG_KONFIG", "ID_UZYTKOWNIK", "MIASTO", "NIP"};

        // The scale list binds only ID_UZYTKOWNIK when no criterion is set.
        TScaleCriteria s;
        QTest::newRow("scales, none") << TSearchManager::BuildScales(s) << M::SqlScaleList
                                      << QStringList{"ID_UZYTKOWNIK"};
        // Every scale criterion is set. The expected SQL puts the fragments in a fixed order:
        // producer, customer, type, kind, capacity, date, city, serial, region. Capacity binds two
        // parameters (NOSNOSC_START and NOSNOSC_STOP), and so does the date (DATA_START and
        // DATA_STOP). A capacity range of 0..0 still counts as a criterion.
        s.ProducerId = 1;
        s.Customer = QStringLiteral("k");
        s.ScaleTypeId = 2;
        s.ScaleKindId = 3;
        s.CapacityFrom = 0;
        s.CapacityTo = 0;
        s.DateFrom = QDate(2030, 1, 1);
        s.DateTo = QDate(2030, 2, 1);
        s.City = QStringLiteral("m");
        s.Serial = QStringLiteral("n");
        s.Region = QStringLiteral("r");
        QTest::newRow("scales, all in order")
            << TSearchManager::BuildScales(s)
            << M::SqlScaleList + " where " + M::FragScaleProducer + " and " + M::FragScaleCustomer + " and "
                   + M::FragScaleType + " and " + M::FragScaleKind + " and " + M::FragScaleCapacity + " and "
                   + M::FragScaleDate + " and " + M::FragScaleCity + " and " + M::FragScaleSerial + " and "
                   + M::FragScaleRegion
            << QStringList{"ID_UZYTKOWNIK", "ID_PRODUCENT", "KLIENT",    "ID_TYP_WAGI", "ID_RODZAJ",  "NOSNOSC_START",
                           "NOSNOSC_STOP",  "DATA_START",   "DATA_STOP", "MIASTO",      "NR_SERYJNY", "REGION"};
        // RegionExact swaps the substring fragment for FragScaleRegionExact, but the bound
        // parameter keeps the name REGION.
        s = {};
        s.Region = QStringLiteral("r");
        s.RegionExact = true;
        QTest::newRow("scales, exact region")
            << TSearchManager::BuildScales(s) << M::SqlScaleList + " where " + M::FragScaleRegionExact
            << QStringList{"ID_UZYTKOWNIK", "REGION"};
        // A negative CapacityFrom switches the capacity criterion off even though CapacityTo is
        // 50: no fragment and no NOSNOSC parameters appear.
        s = {};
        s.CapacityFrom = -1;
        s.CapacityTo = 50;
        QTest::newRow("scales, capacity from below 0 is none")
            << TSearchManager::BuildScales(s) << M::SqlScaleList << QStringList{"ID_UZYTKOWNIK"};

        // These five parameters are bound for every event query. Setting CustomerId therefore adds
        // no fragment, since ID_KLIENT is already among them.
        const QStringList eventBase{"ID_KLIENT", "ID_PRODUCENT", "ID_WAGA", "ID_UZYTKOWNIK", "ID_UZYTKOWNIK_ZALOG"};
        TEventCriteria e;
        e.CustomerId = 4;
        QTest::newRow("events, customer only") << TSearchManager::BuildEvents(e) << M::SqlEvents << eventBase;
        e.StatusId = 3;
        e.DateFrom = QDate(2030, 1, 1);
        e.DateTo = QDate(2030, 1, 2);
        QTest::newRow("events, status and date")
            << TSearchManager::BuildEvents(e)
            << M::SqlEvents + " where " + M::FragEventStatus + " and " + M::FragEventDate
            << eventBase + QStringList{"ID_STATUS", "DATA_START", "DATA_STOP"};
        // TypeId is set after status and dates, yet its fragment comes first. The order comes from
        // the builder, not from the order the fields were assigned.
        e.TypeId = 2;
        QTest::newRow("events, type status date")
            << TSearchManager::BuildEvents(e)
            << M::SqlEvents + " where " + M::FragEventType + " and " + M::FragEventStatus + " and " + M::FragEventDate
            << eventBase + QStringList{"ID_TYP", "ID_STATUS", "DATA_START", "DATA_STOP"};

        TLegalCriteria l;
        QTest::newRow("legal, none") << TSearchManager::BuildLegalisations(l) << M::SqlLegalisations
                                     << QStringList{"ID_UZYTKOWNIK"};
        l.RegionId = 1;
        l.ScaleTypeId = 2;
        QTest::newRow("legal, region and scale type")
            << TSearchManager::BuildLegalisations(l)
            << M::SqlLegalisations + " where " + M::FragLegalRegion + " and " + M::FragLegalScaleType
            << QStringList{"ID_UZYTKOWNIK", "ID_REGION", "ID_TYP_WAGI"};
        // Legalisation fragments follow the order type, date, region, producer, scale type. A
        // one-day range (from equal to to) still counts as a date criterion.
        l.TypeId = 3;
        l.DateFrom = QDate(2030, 1, 1);
        l.DateTo = QDate(2030, 1, 1);
        l.ProducerId = 4;
        QTest::newRow("legal, all in order")
            << TSearchManager::BuildLegalisations(l)
            << M::SqlLegalisations + " where " + M::FragLegalType + " and " + M::FragLegalDate + " and "
                   + M::FragLegalRegion + " and " + M::FragLegalProducer + " and " + M::FragLegalScaleType
            << QStringList{"ID_UZYTKOWNIK", "ID_TYP",       "DATA_START", "DATA_STOP",
                           "ID_REGION",     "ID_PRODUCENT", "ID_TYP_WAGI"};

        // The text arguments of order numbers and files are bound as TEKST, NAZWA and OPIS, but
        // the SQL stays the base text. Their filtering lives in the base statement, and empty
        // texts are bound as well.
        QTest::newRow("order numbers") << TSearchManager::BuildOrderNumbers(0, QStringLiteral("x"))
                                       << M::SqlOrderNumbers << QStringList{"TEKST", "ID_UZYTKOWNIK"};
        QTest::newRow("files") << TSearchManager::BuildFiles(0, 0, QString(), QString()) << M::SqlFiles
                               << QStringList{"NAZWA", "OPIS", "ID_TYP_PLIKU", "ID_UZYTKOWNIK"};
    }
    // Compares the SQL exactly and the parameter names in binding order; the bound values are not
    // checked here.
    void assembly()
    {
        QFETCH(TSearchQuery, query);
        QFETCH(QString, sql);
        QFETCH(QStringList, params);
        QCOMPARE(query.Sql, sql);
        QStringList bound;
        for (const auto &p : query.Params)
            bound.append(p.first);
        QCOMPARE(bound, params);
    }

    // Typed texts never reach the SQL text, whatever they hold.
    void typedTextsAreOnlyBound()
    {
        // The text holds a quote, a statement of its own and a comment marker, so any splicing
        // into the SQL would show up in the text.
        const QString hostile = QStringLiteral("'; delete from KLIENCI; --");
        TScaleCriteria s;
        // The chained assignment puts the same text into all four text criteria.
        s.Customer = s.City = s.Serial = s.Region = hostile;
        const TSearchQuery q = TSearchManager::BuildScales(s);
        QVERIFY(!q.Sql.contains(hostile));
        // The value is bound unchanged under KLIENT, quote and all.
        QCOMPARE(q.Param(QStringLiteral("KLIENT")).toString(), hostile);
        TCustomerCriteria c;
        c.Typ1 = 1;
        c.Name = c.City = c.Nip = hostile;
        QVERIFY(!TSearchManager::BuildCustomers(c).Sql.contains(hostile));
        QVERIFY(!TSearchManager::BuildOrderNumbers(0, hostile).Sql.contains(hostile));
        QVERIFY(!TSearchManager::BuildFiles(0, 0, hostile, hostile).Sql.contains(hostile));
    }

    // ------------------------------------------------------------------
    // Hostile texts in every text criterion against a real database: the
    // rows found are exactly those whose column holds the text literally
    // (in any letter case), no search fails, no table changes.
    void hostileTexts_data()
    {
        QTest::addColumn<TFbTestMode>("mode");
        QTest::addColumn<int>("criterion");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("atLeast");
        // Criterion is both the case in hostileTexts' switch and the index into its column array.
        // The numbers here must stay in step with both.
        struct {
            const char *Name;
            int Criterion;
        } criteria[] = {
            {"customer name", 0}, {"customer city", 1},  {"customer nip", 2}, {"producer name", 3},
            {"producer nip", 4},  {"scale customer", 5}, {"scale city", 6},   {"scale serial", 7},
            {"scale region", 8},  {"order number", 9},   {"file name", 10},   {"file description", 11},
        };
        // The texts cover a quote, SQL, the LIKE wildcards % and _, a backslash, and Polish
        // letters in both cases to test case-insensitive matching beyond ASCII. The last two are
        // long texts of 20 and 255 characters.
        struct {
            const char *Name;
            QString Text;
        } texts[] = {
            {"quote", QStringLiteral("O'Brien")},
            {"sql", QStringLiteral("'; delete from KLIENCI; --")},
            {"percent", QStringLiteral("%")},
            {"underscore", QStringLiteral("_")},
            {"backslash", QStringLiteral("\\")},
            {"polish lower", QStringLiteral("łódź")},
            {"polish upper", QStringLiteral("ŁÓDŹ")},
            {"limit 20", QStringLiteral("x").repeated(20)},
            {"limit 255", QStringLiteral("ż").repeated(255)},
        };
        // Where the fixture holds a literal match, the least number found.
        const QHash<QString, int> expected{
            {"customer name/quote", 1},           {"customer name/sql", 1},           {"customer name/percent", 1},
            {"customer name/underscore", 1},      {"customer name/backslash", 1},     {"customer name/polish lower", 1},
            {"customer city/polish lower", 1},    {"customer nip/underscore", 1},     {"producer name/percent", 1},
            {"scale customer/quote", 1},          {"scale customer/polish lower", 2}, {"scale city/polish upper", 1},
            {"scale serial/percent", 1},          {"scale serial/underscore", 1},     {"order number/percent", 1},
            {"order number/underscore", 2},       {"file name/percent", 1},           {"file name/underscore", 1},
            {"file description/polish lower", 1}, {"file description/quote", 1},
        };
        // Each mode gets 12 criteria times 9 texts, that is 108 rows. A "criterion/text" pair
        // absent from the expected table gets 0, so no match is demanded but the found set must
        // still equal the literal matches.
        for (TFbTestMode mode : TTestDatabase::Modes())
            for (const auto &c : criteria)
                for (const auto &t : texts) {
                    const QString key = QLatin1String(c.Name) + u'/' + QLatin1String(t.Name);
                    QTest::addRow("%s, %s, %s", qPrintable(TTestDatabase::ModeName(mode)), c.Name, t.Name)
                        << mode << c.Criterion << t.Text << expected.value(key, 0);
                }
    }
    // Runs one unconditional search and keeps the ids of rows whose column contains the text
    // case-insensitively, as computed in Qt. It then compares these with the ids the filtered
    // search returns. So "%" must find only rows holding a real percent sign; for example "order
    // number/underscore" must find at least 2 rows with a literal underscore, not every row.
    void hostileTexts()
    {
        QFETCH(TFbTestMode, mode);
        QFETCH(int, criterion);
        QFETCH(QString, text);
        QFETCH(int, atLeast);
        TREMOLA_REQUIRE_DB_MODE(mode);
        auto c = Connect(mode);
        TSearchManager m(*c);
        // The search with the text, and the one without it (every row).
        auto run = [&](const QString &value) {
            switch (criterion) {
            case 0:
            case 1:
            case 2: {
                TCustomerCriteria k;
                // Both party types are asked for, so the unconditional search covers customers and
                // chances alike.
                k.Typ1 = zorPartyType::Customer;
                k.Typ2 = zorPartyType::Chance;
                (criterion == 0 ? k.Name : criterion == 1 ? k.City : k.Nip) = value;
                return m.SearchCustomers(k);
            }
            case 3:
            case 4: {
                TProducerCriteria k;
                (criterion == 3 ? k.Name : k.Nip) = value;
                return m.SearchProducers(k);
            }
            case 5:
            case 6:
            case 7:
            case 8: {
                TScaleCriteria k;
                (criterion == 5 ? k.Customer : criterion == 6 ? k.City : criterion == 7 ? k.Serial : k.Region) = value;
                return m.SearchScales(k);
            }
            case 9: return m.SearchOrderNumbers(0, value);
            case 10: return m.SearchFiles(0, 0, value, QString());
            default: return m.SearchFiles(0, 0, QString(), value);
            }
        };
        // For each criterion index, the result column that holds the searched text. Its order must
        // match the criterion numbers.
        const char *column[] = {"NAZWA",  "MIASTO",     "NIP",    "NAZWA",      "NIP",         "KLIENT",
                                "MIASTO", "NR_SERYJNY", "REGION", "NR_SUBIEKT", "NAZWA_PLIKU", "NOTATKA"};
        const qint64 before = CountRows(*c, "KLIENCI");
        // An empty text stands for no criterion, so this run returns every row. On failure the
        // last Firebird error message is printed.
        QVERIFY2(run(QString()), qPrintable(FbRunLastError().Message()));
        const TSearchResultData &all = m.Result()->Data();
        // A negative index would mean the column is missing from the result.
        const int col = all.ColumnIndex(QLatin1String(column[criterion]));
        QVERIFY(col >= 0);
        QList<qint32> expected;
        for (int r = 0; r < all.RowCount(); ++r)
            if (all.DisplayText(r, col).contains(text, Qt::CaseInsensitive))
                expected.append(all.IntValue(r, QStringLiteral("ID")));
        std::sort(expected.begin(), expected.end());

        QVERIFY2(run(text), qPrintable(FbRunLastError().Message()));
        // A search that finds nothing still leaves the result open.
        QVERIFY(m.Result()->IsOpen());
        QCOMPARE(Ids(m), expected);
        // Guards against a trivially passing empty comparison where the fixture does hold matches.
        QVERIFY(expected.size() >= atLeast);
        // The delete in the SQL text must not have run: the row count of KLIENCI is as before.
        QCOMPARE(CountRows(*c, "KLIENCI"), before);
    }

    // ------------------------------------------------------------------
    void regionExactAgainstSubstring_data()
    {
        // A substring search in lower case finds all three scales. An exact "MAŁOPOLSKIE" finds
        // only Scale1: case is ignored, but the whole value must match, so Scale2's longer region
        // is excluded. An exact "Zachodnie" or "%" finds nothing, which shows that exact matching
        // treats % literally.
        QTest::addColumn<TFbTestMode>("mode");
        QTest::addColumn<QString>("region");
        QTest::addColumn<bool>("exact");
        QTest::addColumn<QList<qint32>>("scales");
        for (TFbTestMode mode : TTestDatabase::Modes()) {
            const QString m = TTestDatabase::ModeName(mode);
            QTest::addRow("%s, substring", qPrintable(m))
                << mode << QStringLiteral("małopolskie") << false << QList<qint32>{Scale1, Scale2, Scale3};
            QTest::addRow("%s, exact", qPrintable(m))
                << mode << QStringLiteral("MAŁOPOLSKIE") << true << QList<qint32>{Scale1};
            QTest::addRow("%s, exact part", qPrintable(m))
                << mode << QStringLiteral("Zachodnie") << true << QList<qint32>{};
            QTest::addRow("%s, exact percent", qPrintable(m)) << mode << QStringLiteral("%") << true << QList<qint32>{};
        }
    }
    void regionExactAgainstSubstring()
    {
        QFETCH(TFbTestMode, mode);
        QFETCH(QString, region);
        QFETCH(bool, exact);
        QFETCH(QList<qint32>, scales);
        TREMOLA_REQUIRE_DB_MODE(mode);
        auto c = Connect(mode);
        TSearchManager m(*c);
        TScaleCriteria k;
        k.Region = region;
        k.RegionExact = exact;
        QVERIFY(m.SearchScales(k));
        QCOMPARE(Ids(m), scales);
    }

    // Each row sets either a capacity range or a date range; -1 and invalid dates leave the other
    // criterion off.
    void capacityAndDates_data()
    {
        QTest::addColumn<TFbTestMode>("mode");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QDate>("dateFrom");
        QTest::addColumn<QDate>("dateTo");
        QTest::addColumn<QList<qint32>>("scales");
        for (TFbTestMode mode : TTestDatabase::Modes()) {
            const QString m = TTestDatabase::ModeName(mode);
            // A 0 in any of the three columns (Scale2 has no second range).
            QTest::addRow("%s, 0..0", qPrintable(m))
                << mode << 0 << 0 << QDate() << QDate() << QList<qint32>{Scale1, Scale2};
            QTest::addRow("%s, 1500..1500", qPrintable(m))
                << mode << 1500 << 1500 << QDate() << QDate() << QList<qint32>{Scale2};
            QTest::addRow("%s, 32000..32000", qPrintable(m))
                << mode << 32000 << 32000 << QDate() << QDate() << QList<qint32>{Scale3};
            // 65..100 catches Scale3's third capacity of 70, while its second capacity of 60 lies
            // below the range.
            QTest::addRow("%s, 65..100 third range", qPrintable(m))
                << mode << 65 << 100 << QDate() << QDate() << QList<qint32>{Scale3};
            // Reversed bounds are not swapped: 100..0 finds nothing, and 30 June to 1 June below
            // does the same.
            QTest::addRow("%s, range reversed", qPrintable(m))
                << mode << 100 << 0 << QDate() << QDate() << QList<qint32>{};
            // From and to on the same day find Scale1, completed on 2030-06-10; Scale2, completed
            // on 2030-06-20, falls outside.
            QTest::addRow("%s, completed on the day", qPrintable(m))
                << mode << -1 << -1 << QDate(2030, 6, 10) << QDate(2030, 6, 10) << QList<qint32>{Scale1};
            QTest::addRow("%s, dates reversed", qPrintable(m))
                << mode << -1 << -1 << QDate(2030, 6, 30) << QDate(2030, 6, 1) << QList<qint32>{};
        }
    }
    void capacityAndDates()
    {
        QFETCH(TFbTestMode, mode);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QDate, dateFrom);
        QFETCH(QDate, dateTo);
        QFETCH(QList<qint32>, scales);
        TREMOLA_REQUIRE_DB_MODE(mode);
        auto c = Connect(mode);
        TSearchManager m(*c);
        TScaleCriteria k;
        k.CapacityFrom = from;
        k.CapacityTo = to;
        k.DateFrom = dateFrom;
        k.DateTo = dateTo;
        QVERIFY(m.SearchScales(k));
        QCOMPARE(Ids(m), scales);
    }

    // Days are compared: an event at 23:59 on the last day is found; a
    // limited-access user finds his own events and configured parties only.
    void eventsAndVisibility_data() { TTestDatabase::AddModeRows(); }
    void eventsAndVisibility()
    {
        QFETCH(TFbTestMode, mode);
        TREMOLA_REQUIRE_DB_MODE(mode);
        auto c = Connect(mode);
        TSearchManager m(*c);
        TEventCriteria e;
        e.DateFrom = e.DateTo = QDate(2030, 6, 17);
        QVERIFY(m.SearchEvents(e));
        QCOMPARE(Ids(m), QList<qint32>{Event2359});
        // Column 1 shows the event's date and time as "yyyy-MM-dd HH:mm", so the 23:59 time is
        // kept on display.
        QCOMPARE(m.Result()->Data().DisplayText(0, 1), QStringLiteral("2030-06-17 23:59"));
        // DateFrom is now after DateTo (18 against 17 June), so the reversed range finds no event.
        e.DateFrom = QDate(2030, 6, 18);
        QVERIFY(m.SearchEvents(e));
        QCOMPARE(Ids(m), QList<qint32>{});

        // LoggedUserId alone restricts the events to the one belonging to the limited user.
        TEventCriteria own;
        own.LoggedUserId = UserLimited;
        QVERIFY(m.SearchEvents(own));
        QCOMPARE(Ids(m), QList<qint32>{EventOfLimited});

        // Without ConfigUserId, both a customer and a chance are found.
        TCustomerCriteria k;
        k.Typ1 = zorPartyType::Customer;
        k.Typ2 = zorPartyType::Chance;
        QVERIFY(m.SearchCustomers(k));
        QVERIFY(Ids(m).contains(CustOBrien));
        QVERIFY(Ids(m).contains(ChanceLodz));
        // ConfigUserId keeps only the parties configured for that user, which here is CustLodz
        // alone.
        k.ConfigUserId = UserLimited;
        QVERIFY(m.SearchCustomers(k));
        QCOMPARE(Ids(m), QList<qint32>{CustLodz});
        // With Typ1 set to 0, only the chance type stays asked for, and only ChanceLodz is
        // returned.
        k.ConfigUserId = 0;
        k.Typ1 = 0;
        QVERIFY(m.SearchCustomers(k));
        QCOMPARE(Ids(m), QList<qint32>{ChanceLodz});

        // The limited user's scale search returns Scale2 and Scale3, not Scale1.
        TScaleCriteria s;
        s.UserId = UserLimited;
        QVERIFY(m.SearchScales(s));
        QCOMPARE(Ids(m), (QList<qint32>{Scale2, Scale3}));
        // The limited user sees no legalisation, while an unrestricted search finds the one for
        // Scale1. Its column 1 shows a date only, and column 2 a date with time.
        TLegalCriteria legal;
        legal.UserId = UserLimited;
        QVERIFY(m.SearchLegalisations(legal));
        QCOMPARE(Ids(m), QList<qint32>{});
        QVERIFY(m.SearchLegalisations(TLegalCriteria{}));
        QCOMPARE(Ids(m, "ID_WAGA"), QList<qint32>{Scale1});
        QCOMPARE(m.Result()->Data().DisplayText(0, 1), QStringLiteral("2030-06-01"));
        QCOMPARE(m.Result()->Data().DisplayText(0, 2), QStringLiteral("2032-06-01 12:00"));
        // The production order and both events of the limited user's scales or his own.
        QVERIFY(m.SearchOrderNumbers(UserLimited, QString()));
        // The row with ID_WAGA 0 is the production order, which is tied to no scale.
        QCOMPARE(Ids(m, "ID_WAGA"), (QList<qint32>{0, Scale2}));
        QVERIFY(m.SearchFiles(UserLimited, 0, QString(), QString()));
        QCOMPARE(Ids(m), QList<qint32>{});
        // The file name "50%" is searched. Its column 4 shows a number with two decimals, "2.00".
        QVERIFY(m.SearchFiles(0, 0, QStringLiteral("50%"), QString()));
        QCOMPARE(m.Result()->Data().DisplayText(0, 4), QStringLiteral("2.00"));
    }

    // Criterion lists: entries and texts, the chains' parent ids, and the
    // combo index for an id.
    void criterionLists_data() { TTestDatabase::AddModeRows(); }
    // LoadCriterionList fills the list that List then returns. ScaleTypes takes a producer id as
    // parent, and ScaleKinds takes a scale type id, so the chain must be loaded in that order. The
    // counts and texts come from the fixture.
    void criterionLists()
    {
        QFETCH(TFbTestMode, mode);
        TREMOLA_REQUIRE_DB_MODE(mode);
        auto c = Connect(mode);
        TSearchManager m(*c);
        QVERIFY(m.LoadCriterionList(TCriterionList::EventUsers));
        QCOMPARE(m.List(TCriterionList::EventUsers).size(), 2);
        QCOMPARE(m.List(TCriterionList::EventUsers).first().Text, QStringLiteral("Kowalski Jan"));
        QVERIFY(m.LoadCriterionList(TCriterionList::EventScales));
        QCOMPARE(m.List(TCriterionList::EventScales).size(), 3);
        // Event scale entries join several values with " - " in their text.
        QVERIFY(m.List(TCriterionList::EventScales).last().Text.contains(QStringLiteral(" - ")));
        QVERIFY(m.LoadCriterionList(TCriterionList::ScaleProducers));
        QCOMPARE(m.List(TCriterionList::ScaleProducers).size(), 2);
        QVERIFY(m.LoadCriterionList(TCriterionList::EventCustomers));
        QCOMPARE(m.List(TCriterionList::EventCustomers).size(), 6);
        QVERIFY(m.LoadCriterionList(TCriterionList::ScaleTypes, ProdPercent));
        QCOMPARE(m.List(TCriterionList::ScaleTypes).size(), 1);
        QCOMPARE(m.List(TCriterionList::ScaleTypes).first().Text, QStringLiteral("WPT"));
        // The kinds are loaded for the id of the only type found for ProdPercent.
        QVERIFY(m.LoadCriterionList(TCriterionList::ScaleKinds, m.List(TCriterionList::ScaleTypes).first().Id));
        QCOMPARE(m.List(TCriterionList::ScaleKinds).first().Text, QStringLiteral("Samochodowa"));
        // Parent id 0 gives an empty type list rather than every type.
        QVERIFY(m.LoadCriterionList(TCriterionList::ScaleTypes, 0));
        QVERIFY(m.List(TCriterionList::ScaleTypes).isEmpty());
        for (TCriterionList l :
             {TCriterionList::CustomerTypes, TCriterionList::EventTypes, TCriterionList::EventStatuses,
              TCriterionList::LegalTypes, TCriterionList::Regions, TCriterionList::FileTypes})
            QVERIFY(m.LoadCriterionList(l));
        QCOMPARE(m.List(TCriterionList::Regions).size(), 2);
        QCOMPARE(m.List(TCriterionList::FileTypes).first().Text, QStringLiteral("Protokół"));

        const TCommonSearchTypeList &users = m.List(TCriterionList::EventUsers);
        // SelectIndex returns the position of the id in the list. Both 0 and an unknown id map to
        // the first entry, and an empty list gives -1.
        QCOMPARE(TSearchManager::SelectIndex(users, UserLimited), 1);
        QCOMPARE(TSearchManager::SelectIndex(users, 0), 0);
        QCOMPARE(TSearchManager::SelectIndex(users, 999), 0);
        QCOMPARE(TSearchManager::SelectIndex({}, UserJan), -1);
    }

    // A failing search rolls back and leaves an empty, closed result.
    void failingSearchEmptiesTheResult_data() { TTestDatabase::AddModeRows(); }
    void failingSearchEmptiesTheResult()
    {
        QFETCH(TFbTestMode, mode);
        TREMOLA_REQUIRE_DB_MODE(mode);
        auto c = Connect(mode);
        TSearchManager m(*c);
        // A successful search first leaves rows in the result, so the test can show that the
        // failure clears them.
        QVERIFY(m.SearchProducers({}));
        QVERIFY(m.Result()->rowCount() > 0);
        TSearchQuery broken;
        // The base text plus a column that does not exist makes the statement fail at run time.
        // ID_UZYTKOWNIK is still bound, because the base statement uses it.
        broken.Sql = M::SqlScaleList + QStringLiteral(" where (no_such_column = 1)");
        broken.Params = {{QStringLiteral("ID_UZYTKOWNIK"), 0}};
        QVERIFY(!m.RunSearch(zorSearchKind::Scales, broken));
        QVERIFY(!m.Result()->IsOpen());
        QCOMPARE(m.Result()->rowCount(), 0);
        // The Scales search transaction is no longer active after the failure, and the next search
        // on the same manager succeeds.
        QVERIFY(!m.Module().TransSearch(zorSearchKind::Scales).IsActive());
        QVERIFY(m.SearchProducers({}));
    }

    // ------------------------------------------------------------------
    // The result model and its filter, under Qt's model checks.
    void modelAndFilterPassTheModelTester_data() { TTestDatabase::AddModeRows(); }
    // The testers are attached before any search, so every reset and row change that follows is
    // checked on both the result and the view.
    void modelAndFilterPassTheModelTester()
    {
        QFETCH(TFbTestMode, mode);
        TREMOLA_REQUIRE_DB_MODE(mode);
        auto c = Connect(mode);
        TSearchManager m(*c);
        QAbstractItemModelTester t1(m.Result(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester t2(m.View(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        TScaleCriteria all;
        QVERIFY(m.SearchScales(all));
        QCOMPARE(m.View()->rowCount(), 3);
        const int serial = m.Result()->Data().ColumnIndex(QStringLiteral("NR_SERYJNY"));
        // The ID column is kept in the data but hidden. The serial column is visible, with a
        // Polish header and a display width of 20.
        QVERIFY(m.Result()->IsColumnVisible(serial));
        QVERIFY(!m.Result()->IsColumnVisible(m.Result()->Data().ColumnIndex(QStringLiteral("ID"))));
        QCOMPARE(m.Result()->headerData(serial, Qt::Horizontal).toString(), QStringLiteral("Numer seryjny"));
        QCOMPARE(m.Result()->DisplayWidth(serial), 20);
        // The filter is lower case yet matches "SN-" values, leaving 2 of the 3 scales.
        m.View()->SetColumnFilter(serial, QStringLiteral("sn-"));
        QCOMPARE(m.View()->rowCount(), 2);
        m.View()->sort(serial, Qt::DescendingOrder);
        QCOMPARE(m.View()->index(0, serial).data().toString(), QStringLiteral("SN-3"));
        // ShownRows follows the view's filter, not the full result.
        QCOMPARE(m.ShownRows().size(), 2);
        // An empty filter text removes the filter, and all 3 rows return.
        m.View()->SetColumnFilter(serial, QString());
        QCOMPARE(m.View()->rowCount(), 3);
        const int capacity = m.Result()->Data().ColumnIndex(QStringLiteral("NOSNOSC"));
        m.View()->sort(capacity, Qt::AscendingOrder);
        QCOMPARE(m.View()->index(2, capacity).data().toString(), QStringLiteral("32000"));
        // A search of another kind replaces the result in the same model.
        QVERIFY(m.SearchEvents({}));
        QCOMPARE(m.View()->rowCount(), 3);
        // Closing the result leaves no rows and also no columns.
        m.CloseResult();
        QCOMPARE(m.View()->rowCount(), 0);
        QCOMPARE(m.Result()->columnCount(), 0);
    }

    // The filter row: "%" and "_" as in LIKE, any letter case, a value not
    // beginning with "%" wrapped in "%".
    void filterValues_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("matches");
        QTest::newRow("substring") << "ala"
                                   << "Kowalalski" << true;
        QTest::newRow("any case, polish") << "łódź"
                                          << "ul. ŁÓDŹ 5" << true;
        QTest::newRow("leading percent stays: prefix") << "%ski"
                                                       << "Kowalski" << true;
        QTest::newRow("leading percent stays: no wrap") << "%ski"
                                                        << "Kowalskiego" << false;
        QTest::newRow("underscore one char") << "a_c"
                                             << "xxabcxx" << true;
        QTest::newRow("underscore needs a char") << "a_c"
                                                 << "ac" << false;
        QTest::newRow("percent inside") << "a%c"
                                        << "a long c" << true;
        QTest::newRow("no match") << "zz"
                                  << "abc" << false;
        QTest::newRow("empty filter") << ""
                                      << "anything" << true;
        QTest::newRow("only percent") << "%"
                                      << "" << true;
        QTest::newRow("whole pattern must fit") << "%abc"
                                                << "abcd" << false;
        QTest::newRow("backtracking") << "%a%b"
                                      << "aXaXb" << true;
    }
    void filterValues()
    {
        QFETCH(QString, typed);
        QFETCH(QString, text);
        QFETCH(bool, matches);
        // FilterValue turns the typed text into a pattern, and Matches applies it to the whole
        // text with LIKE rules. For example "%abc" must end at the end of the text, so "abcd"
        // fails. "%a%b" must try the second "a" in "aXaXb" to match.
        QCOMPARE(TSearchLikePattern(TSearchLikePattern::FilterValue(typed)).Matches(text), matches);
        // The "%…%" wrap is checked only for non-empty text not starting with "%"; an empty filter
        // is not checked here and matches anything.
        if (!typed.isEmpty() && !typed.startsWith(u'%'))
            QCOMPARE(TSearchLikePattern::FilterValue(typed), u'%' + typed + u'%');
    }

    // ------------------------------------------------------------------
    // The printed result: the grid's rows in its order, the marked columns
    // only; a second print with fewer columns prints only those.
    void printTakesShownRowsAndMarkedColumns_data() { TTestDatabase::AddModeRows(); }
    void printTakesShownRowsAndMarkedColumns()
    {
        QFETCH(TFbTestMode, mode);
        TREMOLA_REQUIRE_DB_MODE(mode);
        auto c = Connect(mode);
        TSearchManager m(*c);
        // The folder must exist, or preparing fails, as the last check shows.
        m.ReportFolder = QDir(QStringLiteral(TREMOLA_PRINTER_FOLDER)).absolutePath();
        TReport report;
        // Preparing fails while there is no result, and again while no column is marked.
        QVERIFY(!m.PrepareSearchReport(report)); // nothing searched
        QVERIFY(m.SearchScales({}));
        QVERIFY(!m.PrepareSearchReport(report)); // nothing marked
        TSearchResultModel *r = m.Result();
        const int serial = r->Data().ColumnIndex(QStringLiteral("NR_SERYJNY"));
        const int type = r->Data().ColumnIndex(QStringLiteral("TYP"));
        const int city = r->Data().ColumnIndex(QStringLiteral("MIASTO"));
        for (int col : {serial, type, city})
            r->SetPrintMark(col, true);
        // Marking the hidden ID column has no effect on the printed columns.
        r->SetPrintMark(r->Data().ColumnIndex(QStringLiteral("ID")), true); // hidden: never printed
        m.View()->SetColumnFilter(serial, QStringLiteral("SN-"));
        m.View()->sort(serial, Qt::DescendingOrder);
        QVERIFY(m.PrepareSearchReport(report));
        QCOMPARE(report.Variable(QStringLiteral("RAPORT_TYTUL")).toString(), QStringLiteral("Lista wag"));
        const TReportDataSet *set = report.DataSet(QStringLiteral("fDsSearch"));
        QVERIFY(set);
        // Columns follow the result's column order (TYP, MIASTO, NR_SERYJNY), not the order they
        // were marked in. Rows follow the view's filter and descending sort: 2 rows, with SN-3
        // first.
        QCOMPARE(set->Columns, (QStringList{"TYP", "MIASTO", "NR_SERYJNY"}));
        QCOMPARE(set->Rows.size(), 2);
        QCOMPARE(set->Rows.first().last().toString(), QStringLiteral("SN-3"));
        QVERIFY(report.PlainText().contains(QStringLiteral("Numer seryjny")));

        // The second report is rebuilt from the current marks alone, so the serial column's header
        // no longer appears.
        r->ClearPrintMarks();
        r->SetPrintMark(city, true);
        QVERIFY(m.PrepareSearchReport(report));
        QCOMPARE(report.DataSet(QStringLiteral("fDsSearch"))->Columns, QStringList{"MIASTO"});
        QVERIFY(!report.PlainText().contains(QStringLiteral("Numer seryjny")));

        // A folder that does not exist makes preparing fail.
        m.ReportFolder = QDir::temp().filePath(QStringLiteral("no-such-printer-folder"));
        QVERIFY(!m.PrepareSearchReport(report));
    }
};

// Runs the tests under a core application without widgets. The moc include is needed because the
// Q_OBJECT class is defined in this .cpp file.
QTEST_GUILESS_MAIN(TestSearchManager)
#include "tst_modSearchManager.moc"
