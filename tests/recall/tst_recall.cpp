// The verification due list against a real database on a fixed day: which
// scales it selects, planning their verifications without duplicates, and
// the letters to customers read back from the PDF.

#include "fbConnection.h"
#include "fbQuery.h"
#include "fbTransaction.h"
#include "modEventManager.h"
#include "modRecallManager.h"
#include "testDatabase.h"
#include "zorClock.h"
#include "zorConstants.h"
#include "zorRecallPlan.h"
#include "zorRecallReports.h"
#include "zorReport.h"
#include "zorResources.h"
#include "zorTestEnv.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString ScaleFixture = QStringLiteral(TREMOLA_SCALE_FIXTURE);
const QString RecallFixture = QStringLiteral(TREMOLA_RECALL_FIXTURE);
const QString PrinterFolder = QStringLiteral(TREMOLA_PRINTER_FOLDER);
const QDateTime Today(QDate(2026, 3, 10), QTime(9, 30));

// User and customer ids share values but come from different tables.
enum : qint32 { UserJan = 11, UserPiotr = 13, CustAlfa = 11, CustBeta = 12, CustGamma = 15 };

// Q_DECLARE_METATYPE below lets a filter be passed as a QTest data column.
struct TFilterCase {
    QDate From;
    QDate To;
    qint32 UserId = 0;
    bool UnplannedOnly = false;
    bool NeverVerified = false;
};

// The rows as "serial@customer:days" ("never" for a scale never verified),
// in the list's order.
QStringList Rows(const QList<TRecallRow> &rows)
{
    QStringList out;
    for (const TRecallRow &r : rows)
        out.append(QStringLiteral("%1@%2:%3")
                       .arg(r.SerialNumber)
                       .arg(r.CustomerId)
                       .arg(r.IsNeverVerified() ? QStringLiteral("never") : QString::number(r.DaysLeft)));
    return out;
}

// Returns -1 when the query gives no row. Each call uses its own transaction and commits it.
qint32 ScalarInt(TFbConnection &c, const QString &sql)
{
    TFbTransaction tr(c);
    TFbQuery q(tr, sql);
    q.Open();
    const qint32 v = q.Next() ? q.Field(0).AsInt() : -1;
    q.Close();
    tr.Commit();
    return v;
}

// Open legal verification events that are no verification record.
const QString SqlPlannedCount =
    QStringLiteral("SELECT COUNT(*) FROM ZDARZENIA Z WHERE Z.ID_TYP = 1 AND Z.ID_STATUS = 3 "
                   "AND NOT EXISTS (SELECT 1 FROM WAGI_LEGALIZACJE L WHERE L.ID_ZDARZENIE = Z.ID)");

} // namespace

Q_DECLARE_METATYPE(TFilterCase)

class TestRecall : public QObject {
    Q_OBJECT

private Q_SLOTS:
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
                db.RunScript(ScaleFixture);
                db.RunScript(RecallFixture);
            }
            TREMOLA_DB_CATCH
        }
    }
    void cleanupTestCase() { TTestDatabase::DropShared(); }
    void init() { zorClock::SetFixed(Today); }
    void cleanup() { zorClock::Release(); }

    // On the fixed day the default range runs from today to the end of the next month. A range of
    // one day is valid, and one ending before it starts is not.
    void defaultRange()
    {
        const TRecallFilter f = zorRecall::DefaultFilter();
        QCOMPARE(f.From, QDate(2026, 3, 10));
        QCOMPARE(f.To, QDate(2026, 4, 30));
        QVERIFY(!zorRecall::IsValidRange(QDate(2026, 3, 10), QDate(2026, 3, 9)));
        QVERIFY(zorRecall::IsValidRange(QDate(2026, 3, 10), QDate(2026, 3, 10)));
    }

    // Modes are added by hand here, instead of with AddModeRows, so that each mode gets all six
    // filter cases in one table.
    void selection_data()
    {
        QTest::addColumn<TFbTestMode>("mode");
        QTest::addColumn<TFilterCase>("filter");
        QTest::addColumn<QStringList>("expected");
        const QDate from(2026, 3, 10);
        const QDate to(2026, 4, 30);
        for (TFbTestMode mode : TTestDatabase::Modes()) {
            const QByteArray m = TTestDatabase::ModeName(mode).toLatin1();
            // SN-001's older, long expired verification does not make it
            // overdue; SN-002 verified again beyond the range is gone;
            // SN-032 is listed under Beta, where it stands now.
            QTest::newRow(m + ": default range, overdue first, latest verification wins")
                << mode << TFilterCase{from, to}
                << QStringList{"SN-031@11:-10", "SN-035@12:2", "SN-001@11:21", "SN-036@15:22", "SN-032@12:36"};
            // SN-035 is the only scale with an event already planned, so UnplannedOnly leaves out
            // exactly that one.
            QTest::newRow(m + ": scales with a planned verification left out")
                << mode << TFilterCase{from, to, 0, true}
                << QStringList{"SN-031@11:-10", "SN-001@11:21", "SN-036@15:22", "SN-032@12:36"};
            QTest::newRow(m + ": never verified asked for, listed last")
                << mode << TFilterCase{from, to, 0, false, true}
                << QStringList{"SN-031@11:-10", "SN-035@12:2",  "SN-001@11:21",
                               "SN-036@15:22",  "SN-032@12:36", "SN-034@11:never"};
            // UserPiotr only sees customer 12.
            QTest::newRow(m + ": a limited-access user sees only his customers")
                << mode << TFilterCase{from, to, UserPiotr} << QStringList{"SN-035@12:2", "SN-032@12:36"};
            // A range starting later keeps the overdue scale but not the one
            // due between today and the start.
            QTest::newRow(m + ": later range, overdue kept, before the start left out")
                << mode << TFilterCase{QDate(2026, 3, 15), QDate(2026, 12, 31)}
                << QStringList{"SN-031@11:-10", "SN-001@11:21", "SN-036@15:22", "SN-032@12:36", "SN-033@11:66"};
            // SN-001 expires 21 days after the fixed day, which is the one-day range itself, so
            // the end date counts as included.
            QTest::newRow(m + ": one day, the expiry day itself included")
                << mode << TFilterCase{QDate(2026, 3, 31), QDate(2026, 3, 31)}
                << QStringList{"SN-031@11:-10", "SN-001@11:21"};
        }
    }
    void selection()
    {
        QFETCH(TFbTestMode, mode);
        QFETCH(TFilterCase, filter);
        TREMOLA_REQUIRE_DB_MODE(mode);
        auto connection = TTestDatabase::Shared(mode).Connect();
        TRecallManager manager(*connection, nullptr);
        TRecallFilter f;
        f.From = filter.From;
        f.To = filter.To;
        f.UserId = filter.UserId;
        f.UnplannedOnly = filter.UnplannedOnly;
        f.NeverVerified = filter.NeverVerified;
        QList<TRecallRow> rows;
        QVERIFY(manager.ReadRecall(f, rows));
        QFETCH(QStringList, expected);
        QCOMPARE(Rows(rows), expected);
        // Beyond the order, only SN-035 may report IsPlanned. SN-001's contact, phone and
        // verification type come through as well.
        for (const TRecallRow &r : rows) {
            QCOMPARE(r.IsPlanned(), r.SerialNumber == QLatin1String("SN-035"));
            if (r.SerialNumber == QLatin1String("SN-001")) {
                QCOMPARE(r.Expiry, QDate(2026, 3, 31));
                QCOMPARE(r.Contact, QStringLiteral("Ewa Malinowska"));
                QCOMPARE(r.Phone, QStringLiteral("600 100 200"));
                QCOMPARE(r.LegalType, QStringLiteral("Legalizacja ponowna"));
            }
        }
    }

    void badRange_data() { TTestDatabase::AddModeRows(); }
    void badRange()
    {
        QFETCH(TFbTestMode, mode);
        TREMOLA_REQUIRE_DB_MODE(mode);
        auto connection = TTestDatabase::Shared(mode).Connect();
        TRecallManager manager(*connection, nullptr);
        TRecallFilter f;
        f.From = QDate(2026, 4, 1);
        f.To = QDate(2026, 3, 1);
        // The list is filled in advance, so the test checks that a refused range also empties the
        // output.
        QList<TRecallRow> rows{TRecallRow()};
        QVERIFY(!manager.ReadRecall(f, rows));
        QVERIFY(rows.isEmpty());
    }

    void yearPlan()
    {
        auto row = [](qint32 region, const char *name, QDate expiry, qint32 legal = 1) {
            TRecallRow r;
            r.RegionId = region;
            r.Region = QString::fromUtf8(name);
            r.Expiry = expiry;
            r.LegalId = legal;
            return r;
        };
        // Rows are dated around the plan's fixed day: overdue, this month, today, the twelfth
        // month, past the plan, and never verified.
        const QList<TRecallRow> rows{
            row(2, "Śląskie", QDate(2026, 3, 1)),      // overdue
            row(2, "Śląskie", QDate(2026, 3, 31)),     // this month
            row(1, "Małopolskie", QDate(2026, 3, 10)), // today: this month, not overdue
            row(1, "Małopolskie", QDate(2027, 2, 28)), // the twelfth month
            row(1, "Małopolskie", QDate(2027, 3, 1)),  // beyond the plan
            row(1, "Małopolskie", QDate(), 0),         // never verified
        };
        const TRecallYearPlan plan = zorRecallPlan::Build(rows, QDate(2026, 3, 10));
        QCOMPARE(plan.FirstMonth, QDate(2026, 3, 1));
        QCOMPARE(plan.Regions.size(), 2);
        QCOMPARE(plan.Regions[0].Name, QStringLiteral("Małopolskie"));
        // Month 0 holds the row due today and month 11 holds the twelfth month's row. The row past
        // the plan and the never-verified row are not counted, so Total is 2.
        QCOMPARE(plan.Regions[0].Months[0], 1);
        QCOMPARE(plan.Regions[0].Months[11], 1);
        QCOMPARE(plan.Regions[0].Total, 2);
        QCOMPARE(plan.Regions[1].Overdue, 1);
        // Month 0 totals 2, one row from each region. Overall, Total 4 counts the overdue row, so
        // 2 + 2 gives 4.
        QCOMPARE(plan.MonthTotals[0], 2);
        QCOMPARE(plan.Overdue, 1);
        QCOMPARE(plan.Total, 4);
        QCOMPARE(plan.MaxMonth(), 2);
        const TRecallFilter f = zorRecallPlan::PlanFilter(TRecallFilter());
        // From the fixed day, the plan filter ends on the last day of the twelfth month counted
        // from the current one.
        QCOMPARE(f.To, QDate(2027, 2, 28));
    }

    void letters_data() { TTestDatabase::AddModeRows(); }
    void letters()
    {
        QFETCH(TFbTestMode, mode);
        TREMOLA_REQUIRE_DB_MODE(mode);
        auto connection = TTestDatabase::Shared(mode).Connect();
        TRecallManager manager(*connection, nullptr);
        QList<TRecallRow> rows;
        QVERIFY(manager.ReadRecall(zorRecall::DefaultFilter(), rows));
        TFirmSettings firm;
        firm.NAME = QStringLiteral("Serwis Wag Tremola");
        firm.ADDRESS = QStringLiteral("ul. Krótka 1, 31-000 Kraków");
        TReport report;
        int withoutAddress = -1;
        // Three letters are prepared. withoutAddress starts at -1 so that the check shows
        // PrepareLetters wrote 1 into it.
        QCOMPARE(zorRecallReports::PrepareLetters(manager, rows, firm, QDate(2026, 3, 24), report, &withoutAddress,
                                                  PrinterFolder),
                 3);
        QCOMPARE(withoutAddress, 1); // Gamma
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("letters.pdf"));
        QVERIFY(report.SaveToPdf(pdf));
        QProcess p;
        // pdftotext writes to standard output when given "-", and -layout keeps each page's text
        // in columns. The 30-second wait bounds a hung process.
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitCode(), 0);
        // Pages are separated by form feeds. A trailing empty chunk after the last one is dropped
        // before counting.
        QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(u'\f');
        if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
            pages.removeLast();
        QCOMPARE(pages.size(), 3);
        // One customer per page, in the list's order, with its own scales only.
        QVERIFY(pages[0].contains(QStringLiteral("Alfa")));
        QVERIFY(pages[0].contains(QStringLiteral("ul. Długa 5")));
        QVERIFY(pages[0].contains(QStringLiteral("SN-031")) && pages[0].contains(QStringLiteral("SN-001")));
        QVERIFY(!pages[0].contains(QStringLiteral("SN-035")));
        QVERIFY(pages[1].contains(QStringLiteral("Beta")) && pages[1].contains(QStringLiteral("SN-035")));
        QVERIFY(pages[1].contains(QStringLiteral("SN-032")));
        // A customer's name is printed as written, never read as a placeholder.
        QVERIFY(pages[2].contains(QStringLiteral("Gamma [PAGE#]")));
        QVERIFY(pages[2].contains(QStringLiteral("SN-036")));
        for (const QString &page : pages) {
            QVERIFY(page.contains(QStringLiteral("Serwis Wag Tremola")));
            QVERIFY(page.contains(QStringLiteral("2026-03-24")));
        }
    }

    // Last: it adds events to the shared database.
    void planTwice_data() { TTestDatabase::AddModeRows(); }
    void planTwice()
    {
        QFETCH(TFbTestMode, mode);
        TREMOLA_REQUIRE_DB_MODE(mode);
        auto connection = TTestDatabase::Shared(mode).Connect();
        TEventManager events(*connection, nullptr);
        TRecallManager manager(*connection, &events);
        QList<TRecallRow> rows;
        QVERIFY(manager.ReadRecall(zorRecall::DefaultFilter(), rows));
        QCOMPARE(rows.size(), 5);
        // The fixture already has one open verification event, for SN-035.
        QCOMPARE(ScalarInt(*connection, SqlPlannedCount), 1);
        const QDateTime date(QDate(2026, 3, 24), QTime(8, 0));

        // Four of the five rows get a new event and SN-035 is skipped.
        const TRecallPlanResult first = manager.PlanVerifications(rows, date, UserJan, UserJan);
        QVERIFY(first.Failure.Ok());
        QCOMPARE(first.Created, 4);
        QCOMPARE(first.Skipped, 1); // SN-035 had one
        QCOMPARE(first.EventIds.size(), 4);
        // The rows read before the first plan still say "not planned": the
        // second plan must ask the server again.
        const TRecallPlanResult second = manager.PlanVerifications(rows, date, UserJan, UserJan);
        QVERIFY(second.Failure.Ok());
        QCOMPARE(second.Created, 0);
        QCOMPARE(second.Skipped, 5);
        // The stale rows give 5 skipped and 0 created, and exactly five open events exist.
        QCOMPARE(ScalarInt(*connection, SqlPlannedCount), 5);

        // Each new event is a to-do legal verification on the date, linked
        // to its scale and customer and assigned to the user.
        const qint32 id = first.EventIds.first();
        // Type and status are combined into one number so that a single scalar query checks both.
        QCOMPARE(ScalarInt(*connection,
                           QStringLiteral("SELECT ID_TYP * 10 + ID_STATUS FROM ZDARZENIA WHERE ID = %1").arg(id)),
                 qint32(zorEventType::LegalVerification * 10 + zorEventStatus::ToDo));
        QCOMPARE(ScalarInt(*connection,
                           QStringLiteral("SELECT ID_WAGA FROM ZDARZENIA_WAGI WHERE ID_ZDARZENIE = %1").arg(id)),
                 rows.first().ScaleId);
        QCOMPARE(ScalarInt(*connection,
                           QStringLiteral("SELECT ID_KLIENT FROM ZDARZENIA_KLIENCI WHERE ID_ZDARZENIE = %1").arg(id)),
                 rows.first().CustomerId);
        QCOMPARE(ScalarInt(
                     *connection,
                     QStringLiteral("SELECT ID_UZYTKOWNIK FROM ZDARZENIA_UZYTKOWNICY WHERE ID_ZDARZENIE = %1").arg(id)),
                 qint32(UserJan));
        QList<TRecallRow> after;
        // A fresh read shows every row of the default range as planned.
        QVERIFY(manager.ReadRecall(zorRecall::DefaultFilter(), after));
        for (const TRecallRow &r : after)
            QVERIFY2(r.IsPlanned(), qPrintable(r.SerialNumber));
    }
};

QTEST_MAIN(TestRecall)
#include "tst_recall.moc"
