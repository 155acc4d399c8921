// Benchmark of the verification due list: 60,000 scales of 200 customers
// in 16 regions with 5 verifications each, in a fresh local database.
// Prints the list for a two-month window (TRecallManager::ReadRecall, rows
// typed and sorted) beside a raw fetch of the same procedure with the same
// parameters through the data layer (every column read, nothing kept),
// their ratio, and the time of the yearly plan (its read and its counts).
// Prints figures; asserts nothing.
//   tremola-bench-recall [scales=60000] [rounds=5]

#include "fbConnection.h"
#include "fbQuery.h"
#include "fbScript.h"
#include "fbTransaction.h"
#include "modRecallManager.h"
#include "testDatabase.h"
#include "zorClock.h"
#include "zorRecallPlan.h"
#include "zorResources.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

void Say(const QString &text)
{
    std::printf("%s\n", qPrintable(text));
    std::fflush(stdout);
}

// The latest verification of scale I expires I mod 730 - 180 days from
// today (so about a quarter are overdue), the four before it 12, 24, 36
// and 48 months earlier.
void FillData(TFbConnection &conn, int scales)
{
    const QString script = QStringLiteral(R"(
INSERT INTO KRAJE (ID, NAZWA) VALUES (11, 'Polska');
INSERT INTO KLIENCI (ID, TYP, NAZWA) VALUES (9000, 2, 'Producent');
INSERT INTO STANOWISKA (ID, NAZWA) VALUES (11, 'Kierownik');
INSERT INTO WAGI_TYPY (ID, ID_PRODUCENT, NAZWA) VALUES (11, 9000, 'WPT');
INSERT INTO WAGI_RODZAJE (ID, ID_TYP_WAGI, NAZWA) VALUES (11, 11, 'Samochodowa');
INSERT INTO WAGI_NOSNOSCI (ID, WARTOSC, WARTOSC_2, WARTOSC_3) VALUES (11, 1500, 0, 3000);
INSERT INTO WAGI_TYPY_CZUJNIKOW (ID, NAZWA) VALUES (11, 'C3');
INSERT INTO WAGI_TYPY_MIERNIKOW (ID, NAZWA) VALUES (11, 'M1');
INSERT INTO WAGI_STATUSY (ID, NAZWA) VALUES (11, 'Sprawna');
INSERT INTO LEGALIZACJE_TYPY (ID, NAZWA, ID_LEGALIZACJE_OKRESY, OKRES_WAZNOSCI_MIESIECY) VALUES (11, 'Ponowna', 3, 12);
SET TERM ^ ;
EXECUTE BLOCK AS
DECLARE I INTEGER = 0;
DECLARE J INTEGER;
DECLARE K INTEGER;
DECLARE A INTEGER;
DECLARE W INTEGER;
DECLARE E INTEGER;
DECLARE D DATE;
BEGIN
  WHILE (I < 16) DO BEGIN
    INSERT INTO REGIONY (ID, ID_KRAJ, NAZWA) VALUES (11 + :I, 11, 'Region ' || :I);
    INSERT INTO MIASTA (ID, ID_REGION, NAZWA) VALUES (11 + :I, 11 + :I, 'Miasto ' || :I);
    I = I + 1;
  END
  I = 0;
  WHILE (I < 200) DO BEGIN
    INSERT INTO KLIENCI (TYP, NAZWA) VALUES (1, 'Klient ' || :I) RETURNING ID INTO :K;
    INSERT INTO ADRESY (ID_KLIENT, ID_TYP_ADRES, ID_MIASTO, ULICA, POCZTA) VALUES (:K, 3, 11 + MOD(:I, 16), 'ul. Długa ' || :I, '30-001');
    INSERT INTO KONTAKTY (ID_KLIENT, IMIE, NAZWISKO, ID_STANOWISKO, TELEFON_1) VALUES (:K, 'Ewa', 'Nowak', 11, '600 100 200');
    I = I + 1;
  END
  I = 0;
  WHILE (I < %1) DO BEGIN
    SELECT FIRST 1 A.ID, A.ID_KLIENT FROM ADRESY A WHERE A.ID_KLIENT = (SELECT MIN(ID) FROM KLIENCI WHERE TYP = 1) + MOD(:I, 200)
      INTO :A, :K;
    INSERT INTO WAGI (ID_KLIENT, ID_PRODUCENT, ID_RODZAJ, ID_NOSNOSC, ID_TYP_CZUJNIKA, ID_TYP_MIERNIKA, ID_STATUS,
                      ID_ADRES, NR_SERYJNY)
      VALUES (:K, 9000, 11, 11, 11, 11, 11, :A, 'SN-' || :I)
      RETURNING ID INTO :W;
    J = 0;
    WHILE (J < 5) DO BEGIN
      D = DATEADD(MOD(:I, 730) - 180 DAY TO CURRENT_DATE);
      D = DATEADD(-12 * :J MONTH TO :D);
      INSERT INTO ZDARZENIA (ID_TYP, ID_STATUS, DATA) VALUES (1, 4, :D) RETURNING ID INTO :E;
      INSERT INTO ZDARZENIA_WAGI (ID_ZDARZENIE, ID_WAGA) VALUES (:E, :W);
      INSERT INTO WAGI_LEGALIZACJE (ID_WAGA, ID_ZDARZENIE, ID_TYP_LEGALIZACJI, DATA_START, DATA_STOP)
        VALUES (:W, :E, 11, DATEADD(-12 MONTH TO :D), :D);
      J = J + 1;
    END
    I = I + 1;
  END
END^
SET TERM ; ^
)")
                               .arg(scales);
    // The whole script runs in one call, and SET TERM lets the EXECUTE BLOCK body hold its
    // semicolons.
    TFbScript(conn).Run(script, QStringLiteral("bench data"));
}

// The procedure with the manager's parameters, every column of every row
// read through the data layer; the rows counted.
int RawFetch(TFbConnection &conn, const TRecallFilter &f)
{
    TFbTransaction tr(conn, QString(), true);
    // The statement text is the one TRecallManager uses, so the gap to ReadRecall is the manager's
    // own work on the rows.
    TFbQuery q(tr, TRecallManager::SqlRecall);
    q.ParamByName("DATA_OD").SetDate(f.From);
    q.ParamByName("DATA_DO").SetDate(f.To);
    // DZIS is read from zorClock, the same source the window's dates come from.
    q.ParamByName("DZIS").SetDate(zorClock::Today());
    q.ParamByName("ID_REGION").SetInt(0);
    q.ParamByName("ID_PRODUCENT").SetInt(0);
    q.ParamByName("ID_TYP_WAGI").SetInt(0);
    q.ParamByName("ID_UZYTKOWNIK").SetInt(0);
    q.ParamByName("BEZ_ZDARZEN").SetInt(0);
    q.ParamByName("NIGDY").SetInt(0);
    q.Open();
    int rows = 0;
    while (q.Next()) {
        // Each field is converted to a string so that the raw fetch pays the conversion cost while
        // keeping nothing.
        for (int c = 0; c < q.FieldCount(); ++c)
            (void)q.Field(c).AsString();
        ++rows;
    }
    q.Close();
    tr.Commit();
    return rows;
}

// With an even count this takes the upper middle: {1, 2, 3, 4} gives 3. An empty list gives 0.
double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // scales is not clamped, so 0 or a non-number fills no scales, and the list comes back empty.
    const int scales = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 60000;
    const int rounds = argc > 2 ? qMax(1, QString::fromLocal8Bit(argv[2]).toInt()) : 5;
    TModuleDispacher::SetActiveLanguage(TModuleDispacher::Polish);
    TFbConnection::PrepareEmbeddedEngine();
    try {
        TTestDatabase db(TFbTestMode::Local);
        db.CreateWithSchema();
        auto conn = db.Connect();
        QElapsedTimer t;
        t.start();
        FillData(*conn, scales);
        Say(QStringLiteral("data: 200 customers in 16 regions, %1 scales with 5 verifications each, made in %2 ms")
                .arg(scales)
                .arg(t.elapsed()));

        // Two months from today.
        TRecallFilter window;
        window.From = zorClock::Today();
        // From 15 March, for example, the window runs to 15 May.
        window.To = window.From.addMonths(2);
        TRecallManager manager(*conn, nullptr);
        std::vector<double> raw, model, plan;
        // This run's time is not recorded, but its row count is kept if the loop doesn't run.
        int rawRows = RawFetch(*conn, window); // warms the page cache
        int modelRows = 0;
        int planned = 0;
        bool ok = true;
        // Each round times the raw fetch, the two-month list and the yearly plan, in that order,
        // so all three see the same cache state from round to round.
        for (int r = 0; r < rounds; ++r) {
            t.restart();
            rawRows = RawFetch(*conn, window);
            raw.push_back(t.nsecsElapsed() / 1e6);
            // A fresh list each round, so the row count reflects one read only.
            QList<TRecallRow> rows;
            t.restart();
            // ok is ANDed each time, so one failed read in any round makes the exit code 1.
            ok = manager.ReadRecall(window, rows) && ok;
            model.push_back(t.nsecsElapsed() / 1e6);
            modelRows = rows.size();
            t.restart();
            QList<TRecallRow> yearRows;
            // The yearly time covers both the read with the plan's filter and Build's counting
            // over those rows.
            ok = manager.ReadRecall(zorRecallPlan::PlanFilter(TRecallFilter()), yearRows) && ok;
            const TRecallYearPlan yearPlan = zorRecallPlan::Build(yearRows, zorClock::Today());
            plan.push_back(t.nsecsElapsed() / 1e6);
            planned = yearPlan.Total;
        }
        // Each median is taken over its own rounds, so the three figures may come from different
        // rounds.
        const double rawMs = Median(raw);
        const double modelMs = Median(model);
        Say(QStringLiteral("rows of the two-month list: raw %1, manager %2%3")
                .arg(rawRows)
                .arg(modelRows)
                .arg(ok ? "" : " (a read FAILED)"));
        Say(QStringLiteral("raw fetch (median of %1): %2 ms").arg(rounds).arg(rawMs, 0, 'f', 1));
        Say(QStringLiteral("ReadRecall (median of %1): %2 ms").arg(rounds).arg(modelMs, 0, 'f', 1));
        // The ratio is the median of ReadRecall divided by the median of the raw fetch, not an
        // average of per-round ratios.
        Say(QStringLiteral("ratio manager/raw: %1 (target within 1.3)").arg(modelMs / rawMs, 0, 'f', 2));
        Say(QStringLiteral("yearly plan, read and counted (median of %1): %2 ms, %3 scales counted")
                .arg(rounds)
                .arg(Median(plan), 0, 'f', 1)
                .arg(planned));
        // The connection is released before the test database is dropped. The exit code is 0, or 1
        // when a read failed; a database error gives 2.
        conn.reset();
        db.Drop();
        return ok ? 0 : 1;
    } catch (const TFbError &e) {
        Say(QStringLiteral("failed: %1").arg(QString::fromUtf8(e.what())));
        return 2;
    }
}
