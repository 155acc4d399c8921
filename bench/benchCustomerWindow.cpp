// Benchmark of opening a party window: one customer with 3,000 scales,
// 5,000 events, 200 addresses and 200 contact persons, in a fresh local
// database. Prints the time to create the party window (the party and its
// four lists read and shown, offscreen) beside a raw fetch of the same
// procedures through the data layer (every column read, nothing kept) on
// the same attachment, and their ratio. Prints figures; asserts nothing.
//   tremola-bench-customer-window [scales=3000] [events=5000] [rounds=5]

#include "fbConnection.h"
#include "fbQuery.h"
#include "fbScript.h"
#include "fbTransaction.h"
#include "frmCustomer.h"
#include "modCustomerManager.h"
#include "modEventManager.h"
#include "modScaleManager.h"
#include "modScaleModule.h"
#include "testDatabase.h"
#include "zorButtonColumn.h"
#include "zorResources.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr qint32 Customer = 11;
constexpr int Addresses = 200;
constexpr int Contacts = 200;

// Flushes after every line so each figure appears at once, even when stdout is a pipe and the run
// fails later.
void Say(const QString &text)
{
    std::printf("%s\n", qPrintable(text));
    std::fflush(stdout);
}

// Loads all bench data with one script: fixed rows for the customer with ID 11, a second party
// with ID 12 used as the scales' producer, and one row per lookup table the scales need, then one
// block that loops over contacts, extra addresses, scales and events.
void FillData(TFbConnection &conn, int scales, int events)
{
    // QString::arg fills the lowest placeholder first, so %1 is scales, %2 events, %3 Contacts and
    // %4 Addresses - 1. The one fixed address plus 199 looped ones make 200. Each scale also gets
    // an address of its own, so with the defaults the customer has 200 + 3000 = 3200 addresses,
    // the figure printed after filling.
    const QString script = QStringLiteral(R"(
INSERT INTO KRAJE (ID, NAZWA) VALUES (11, 'Polska');
INSERT INTO REGIONY (ID, ID_KRAJ, NAZWA) VALUES (11, 11, 'Pomorskie');
INSERT INTO MIASTA (ID, ID_REGION, NAZWA) VALUES (11, 11, 'Gdansk');
INSERT INTO KLIENCI (ID, TYP, NAZWA) VALUES (11, 1, 'Klient');
INSERT INTO KLIENCI (ID, TYP, NAZWA) VALUES (12, 2, 'Producent');
INSERT INTO ADRESY (ID_KLIENT, ID_TYP_ADRES, ID_MIASTO, ULICA, POCZTA) VALUES (11, 3, 11, 'ul. Dluga 1', '80-001');
INSERT INTO STANOWISKA (ID, NAZWA) VALUES (11, 'Kierownik');
INSERT INTO WAGI_TYPY (ID, ID_PRODUCENT, NAZWA) VALUES (11, 12, 'WPT');
INSERT INTO WAGI_RODZAJE (ID, ID_TYP_WAGI, NAZWA) VALUES (11, 11, 'Samochodowa');
INSERT INTO WAGI_NOSNOSCI (ID, WARTOSC, WARTOSC_2, WARTOSC_3) VALUES (11, 1500, 0, 3000);
INSERT INTO WAGI_TYPY_CZUJNIKOW (ID, NAZWA) VALUES (11, 'C3');
INSERT INTO WAGI_TYPY_MIERNIKOW (ID, NAZWA) VALUES (11, 'M1');
INSERT INTO WAGI_STATUSY (ID, NAZWA) VALUES (11, 'Sprawna');
SET TERM ^ ;
EXECUTE BLOCK AS
DECLARE I INTEGER = 0;
DECLARE A INTEGER;
DECLARE E INTEGER;
BEGIN
  WHILE (I < %3) DO BEGIN
    INSERT INTO KONTAKTY (ID_KLIENT, IMIE, NAZWISKO, ID_STANOWISKO, TELEFON_1, EMAIL)
      VALUES (11, 'Imie' || :I, 'Nazwisko' || :I, 11, '600 100 ' || :I, 'osoba' || :I || '@example.pl');
    I = I + 1;
  END
  I = 0;
  WHILE (I < %4) DO BEGIN
    INSERT INTO ADRESY (ID_KLIENT, ID_TYP_ADRES, ID_MIASTO, ULICA, POCZTA)
      VALUES (11, 2, 11, 'ul. Boczna ' || :I, '80-' || :I);
    I = I + 1;
  END
  I = 0;
  WHILE (I < %1) DO BEGIN
    INSERT INTO ADRESY (ID_KLIENT, ID_TYP_ADRES, ID_MIASTO, ULICA, POCZTA)
      VALUES (11, 1, 11, 'ul. Wagowa ' || :I, '80-100') RETURNING ID INTO :A;
    INSERT INTO WAGI (ID_KLIENT, ID_PRODUCENT, ID_RODZAJ, ID_NOSNOSC, ID_TYP_CZUJNIKA, ID_TYP_MIERNIKA, ID_STATUS,
                      ID_ADRES, NR_SERYJNY, SYMBOL, NOTATKA, DATA_REALIZACJI)
      VALUES (11, 12, 11, 11, 11, 11, 11, :A, 'SN-' || :I, 'PL ' || :I, 'Waga ' || :I, CURRENT_TIMESTAMP);
    I = I + 1;
  END
  I = 0;
  WHILE (I < %2) DO BEGIN
    INSERT INTO ZDARZENIA (ID_TYP, ID_STATUS, DATA, OPIS, ID_AUTOR)
      VALUES (3, 3, DATEADD(-:I HOUR TO CURRENT_TIMESTAMP), 'Wizyta ' || :I, 0) RETURNING ID INTO :E;
    INSERT INTO ZDARZENIA_KLIENCI (ID_ZDARZENIE, ID_KLIENT) VALUES (:E, 11);
    I = I + 1;
  END
END^
SET TERM ; ^
)")
                               .arg(scales)
                               .arg(events)
                               .arg(Contacts)
                               .arg(Addresses - 1);
    // Inside the script the terminator is switched to ^ around EXECUTE BLOCK, so the block's inner
    // semicolons do not end the statement.
    TFbScript(conn).Run(script, QStringLiteral("bench data"));
}

// The party and its four lists as the window reads them, every column read.
int RawFetch(TFbConnection &conn)
{
    // Five selectable procedures, each bound to the customer's ID: the party itself, then its
    // addresses, contacts, events and scales.
    static const QString Sql[] = {
        QStringLiteral("SELECT * FROM KL_PROD_POBIERZ_BY_ID(:ID)"),
        QStringLiteral("SELECT * FROM ADR_POBIERZ_BY_ID_KLIENT(:ID)"),
        QStringLiteral("SELECT * FROM KONT_POBIERZ_BY_ID_KLIENT(:ID)"),
        QStringLiteral("SELECT * FROM KLIENT_POBIERZ_ZDARZENIA_01(:ID)"),
        QStringLiteral("SELECT * FROM KL_POBIERZ_WAGI_01(:ID)"),
    };
    // All five reads share one transaction, committed after the last one, so the timed figure
    // includes one transaction start and one commit.
    TFbTransaction tr(conn);
    int rows = 0;
    for (const QString &sql : Sql) {
        TFbQuery q(tr, sql);
        q.ParamByName("ID").SetInt(Customer);
        q.Open();
        while (q.Next()) {
            // Each column is converted to a string and dropped, so the raw figure pays for
            // conversion but not for storing or showing anything.
            for (int c = 0; c < q.FieldCount(); ++c)
                (void)q.Field(c).AsString();
            ++rows;
        }
        q.Close();
    }
    tr.Commit();
    // The count covers all five result sets together, the party's own row included.
    return rows;
}

// Takes the vector by value, so sorting leaves the caller's samples in round order. For an even
// count it returns the upper of the two middle values: {1, 2, 3, 4} gives 3. With no samples it
// returns 0.
double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    // Set before QApplication is built, because the platform plugin is chosen in its constructor;
    // with it the window can be created without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // toInt yields 0 for text that is not a number, so a bad scales or events argument inserts
    // none of them; only rounds is raised to at least 1.
    const int scales = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 3000;
    const int events = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 5000;
    const int rounds = argc > 3 ? qMax(1, QString::fromLocal8Bit(argv[3]).toInt()) : 5;
    TModuleDispacher::SetActiveLanguage(TModuleDispacher::Polish);
    TFbConnection::PrepareEmbeddedEngine();
    try {
        TTestDatabase db(TFbTestMode::Local);
        db.CreateWithSchema();
        QElapsedTimer t;
        // The timer starts once the schema exists, so the printed time covers only FillData.
        t.start();
        {
            // The braces keep the filling connection to this step alone.
            auto filler = db.Connect();
            FillData(*filler, scales, events);
        }
        Say(QStringLiteral("data: 1 customer with %1 scales, %2 events, %3 addresses, %4 contacts, made in %5 ms")
                .arg(scales)
                .arg(events)
                .arg(Addresses + scales)
                .arg(Contacts)
                .arg(t.elapsed()));

        // Measured on an attachment of its own, not the one that made the schema.
        auto conn = db.Connect();
        // Both customer managers share one customer module on the measured attachment; the window
        // reaches each manager only through the context below.
        TModuleCustomerManager customerModule(*conn);
        TCustomerManager customers(TCustomerManager::KindCustomers, customerModule, nullptr, nullptr);
        TCustomerManager producers(TCustomerManager::KindProducers, customerModule, nullptr, nullptr);
        TEventManager eventManager(*conn, nullptr);
        TModuleScaleManager scaleModule(*conn);
        TScaleManager scaleManager(scaleModule);
        // The context carries the managers and the user the window opens for, here an
        // administrator with ID 0.
        TScaleWindowContext context;
        context.Customers = &customers;
        context.Producers = &producers;
        context.Events = &eventManager;
        context.Scales = &scaleManager;
        context.User.Id = 0;
        context.User.UserType = utAdministrator;

        std::vector<double> raw, window;
        int rawRows = 0, shown = 0;
        // Each round runs the raw fetch first and the window second on the same attachment;
        // rawRows and shown keep only the last round's counts.
        for (int r = 0; r < rounds; ++r) {
            t.restart();
            rawRows = RawFetch(*conn);
            raw.push_back(t.nsecsElapsed() / 1e6);

            t.restart();
            {
                // A new window is built each round for customer 11. The time is read before the
                // closing brace, so destroying the window is not counted.
                TFormCustomer w(context, Customer);
                // Counts the scale, address and contact buttons only; events are not part of the
                // sum.
                shown = w.ScaleButtons()->Count() + w.AddressButtons()->Count() + w.ContactButtons()->Count();
                window.push_back(t.nsecsElapsed() / 1e6);
            }
        }
        // Each figure is the median of its own rounds. The printed ratio divides the two medians;
        // it is not a median of per-round ratios.
        const double r = Median(raw), w = Median(window);
        Say(QStringLiteral("raw fetch of the party and its four lists: %1 ms (%2 rows)")
                .arg(r, 0, 'f', 1)
                .arg(rawRows));
        Say(QStringLiteral("party window created (offscreen): %1 ms (%2 buttons)").arg(w, 0, 'f', 1).arg(shown));
        Say(QStringLiteral("ratio window / raw: %1 (median of %2 rounds)").arg(w / r, 0, 'f', 2).arg(rounds));
    } catch (const std::exception &e) {
        // Any std::exception from creating, filling or measuring ends the run with exit code 1
        // after this message.
        Say(QStringLiteral("failed: %1").arg(QString::fromLocal8Bit(e.what())));
        return 1;
    }
    return 0;
}
