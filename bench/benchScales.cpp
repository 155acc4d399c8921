// Benchmark of opening a customer's scales: one customer with 500 scales,
// 3-4 verifications each with 1-3 people, in a fresh local database.
// Prints TCustomer::LoadScales plus, per scale, TScale::LoadScale and
// TScale::LoadLegalisations (with the people of each verification) beside
// a raw fetch of the same procedures with the same parameters through the
// data layer (every column read, nothing kept), the ratio and the time per
// scale. Prints figures; asserts nothing.
//   tremola-bench-scales [scales=500] [rounds=5]

#include "fbConnection.h"
#include "fbQuery.h"
#include "fbScript.h"
#include "fbTransaction.h"
#include "modCustomer.h"
#include "modCustomerManager.h"
#include "modScale.h"
#include "modScaleModule.h"
#include "testDatabase.h"
#include "zorResources.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// The id the fill script gives the customer row and writes literally as ID_KLIENT of every scale,
// so this constant and the script's 11s must change together.
constexpr qint32 Customer = 11;

// Flushes after every line, so each figure appears as soon as it is known, even when the output
// goes to a pipe or a file.
void Say(const QString &text)
{
    std::printf("%s\n", qPrintable(text));
    std::fflush(stdout);
}

void FillData(TFbConnection &conn, int scales)
{
    const QString script = QStringLiteral(R"(
INSERT INTO KRAJE (ID, NAZWA) VALUES (11, 'Polska');
INSERT INTO REGIONY (ID, ID_KRAJ, NAZWA) VALUES (11, 11, 'Malopolskie');
INSERT INTO MIASTA (ID, ID_REGION, NAZWA) VALUES (11, 11, 'Krakow');
INSERT INTO KLIENCI (ID, TYP, NAZWA) VALUES (11, 1, 'Klient');
INSERT INTO KLIENCI (ID, TYP, NAZWA) VALUES (12, 2, 'Producent');
INSERT INTO STANOWISKA (ID, NAZWA) VALUES (11, 'Kierownik');
INSERT INTO KONTAKTY (ID, ID_KLIENT, IMIE, NAZWISKO, ID_STANOWISKO, TELEFON_1) VALUES (11, 11, 'Ewa', 'Malinowska', 11, '600 100 200');
INSERT INTO ADRESY (ID, ID_KLIENT, ID_TYP_ADRES, ID_MIASTO, ULICA, POCZTA) VALUES (11, 11, 1, 11, 'ul. Solna 1', '32-020');
INSERT INTO WAGI_TYPY (ID, ID_PRODUCENT, NAZWA) VALUES (11, 12, 'WPT');
INSERT INTO WAGI_RODZAJE (ID, ID_TYP_WAGI, NAZWA) VALUES (11, 11, 'Samochodowa');
INSERT INTO WAGI_NOSNOSCI (ID, WARTOSC, WARTOSC_2, WARTOSC_3) VALUES (11, 1500, 0, 3000);
INSERT INTO WAGI_TYPY_CZUJNIKOW (ID, NAZWA) VALUES (11, 'C3');
INSERT INTO WAGI_TYPY_MIERNIKOW (ID, NAZWA) VALUES (11, 'M1');
INSERT INTO WAGI_STATUSY (ID, NAZWA) VALUES (11, 'Sprawna');
INSERT INTO LEGALIZACJE_TYPY (ID, NAZWA, ID_LEGALIZACJE_OKRESY, OKRES_WAZNOSCI_MIESIECY) VALUES (11, 'Pierwotna', 4, 25);
INSERT INTO LEGALIZACJE_TYPY (ID, NAZWA, ID_LEGALIZACJE_OKRESY, OKRES_WAZNOSCI_MIESIECY) VALUES (12, 'Ponowna', 3, 12);
SET TERM ^ ;
EXECUTE BLOCK AS
DECLARE I INTEGER = 0;
DECLARE J INTEGER;
DECLARE W INTEGER;
DECLARE E INTEGER;
BEGIN
  WHILE (I < 20) DO BEGIN
    INSERT INTO UZYTKOWNICY (IMIE, NAZWISKO, LOGIN, TYP_UZYTKOWNIKA, AKTYWNY)
      VALUES ('Imie' || :I, 'Nazwisko' || :I, 'u' || :I, 4, 1);
    I = I + 1;
  END
  I = 0;
  WHILE (I < %1) DO BEGIN
    INSERT INTO WAGI (ID_KLIENT, ID_PRODUCENT, ID_RODZAJ, ID_NOSNOSC, ID_TYP_CZUJNIKA, ID_TYP_MIERNIKA, ID_STATUS,
                      ID_ADRES, ID_KONTAKT, NR_SERYJNY, SYMBOL, NOTATKA, DATA_REALIZACJI)
      VALUES (11, 12, 11, 11, 11, 11, 11, 11, 11, 'SN-' || :I, 'PL 09 ' || :I, 'Waga ' || :I, CURRENT_TIMESTAMP)
      RETURNING ID INTO :W;
    J = 0;
    WHILE (J < 3 + MOD(:I, 2)) DO BEGIN
      INSERT INTO ZDARZENIA (ID_TYP, ID_STATUS, DATA, OPIS, ID_AUTOR)
        VALUES (1, 4, DATEADD(-12 * :J MONTH TO CURRENT_TIMESTAMP), 'Legalizacja', 11)
        RETURNING ID INTO :E;
      INSERT INTO ZDARZENIA_WAGI (ID_ZDARZENIE, ID_WAGA) VALUES (:E, :W);
      INSERT INTO WAGI_LEGALIZACJE (ID_WAGA, ID_ZDARZENIE, ID_TYP_LEGALIZACJI, DATA_START, DATA_STOP)
        VALUES (:W, :E, 11 + MOD(:J, 2), DATEADD(-12 * :J MONTH TO CURRENT_TIMESTAMP),
                DATEADD(13 - 12 * :J MONTH TO CURRENT_TIMESTAMP));
      INSERT INTO ZDARZENIA_UZYTKOWNICY (ID_ZDARZENIE, ID_UZYTKOWNIK) VALUES (:E, 11 + MOD(:I, 20));
      IF (MOD(:I + :J, 2) = 0) THEN
        INSERT INTO ZDARZENIA_UZYTKOWNICY (ID_ZDARZENIE, ID_UZYTKOWNIK) VALUES (:E, 11 + MOD(:I + 7, 20));
      IF (MOD(:I + :J, 3) = 0) THEN
        INSERT INTO ZDARZENIA_UZYTKOWNICY (ID_ZDARZENIE, ID_UZYTKOWNIK) VALUES (:E, 11 + MOD(:I + 13, 20));
      J = J + 1;
    END
    I = I + 1;
  END
END^
SET TERM ; ^
)")
                               .arg(scales);
    // The SET TERM lines in the text switch the statement terminator, so the semicolons inside the
    // EXECUTE BLOCK body are not taken as the ends of statements.
    TFbScript(conn).Run(script, QStringLiteral("bench data"));
}

// Every column of every row, through the data layer; the rows counted.
int ReadAll(TFbQuery &q)
{
    // Counts rows, not fields; an empty result gives 0, and the query is closed either way.
    int rows = 0;
    while (q.Next()) {
        for (int c = 0; c < q.FieldCount(); ++c)
            (void)q.Field(c).AsString();
        ++rows;
    }
    q.Close();
    return rows;
}

// The same procedures and parameters as the model, read raw.
int RawFetch(TFbConnection &conn)
{
    // One transaction covers the scale list and every per-scale query and is committed once at the
    // end, so its start and commit are timed once, not once per scale.
    TFbTransaction tr(conn);
    QList<qint32> scaleIds;
    {
        // Every listed column is converted to text, but only ID is kept, as the list of scales to
        // fetch one by one below.
        TFbQuery q(tr, QStringLiteral("SELECT ID, SYMBOL, ID_TYP, NR_SERYJNY, ID_ADRES, NOTATKA, ID_PRODUCENT, "
                                      "ID_STATUS, DATA_REALIZACJI, ULICA, POCZTA, ID_MIASTO, MIASTO, TYP, STATUS, "
                                      "PRODUCENT, ID_RODZAJ, RODZAJ FROM KL_POBIERZ_WAGI_01(:ID_KLIENT)"));
        q.ParamByName("ID_KLIENT").SetInt(Customer);
        q.Open();
        while (q.Next()) {
            for (int c = 0; c < q.FieldCount(); ++c)
                (void)q.Field(c).AsString();
            scaleIds.append(q.FieldByName("ID").AsInt());
        }
        q.Close();
    }
    // rows starts at the number of scales, then adds every verification row and every person row,
    // the same three counts ModelLoad adds, so main can print the two totals side by side. Scale 0
    // of the fill has verifications of 3, 1 and 2 people and adds 1 + 3 + 6 = 10.
    int rows = scaleIds.size();
    for (qint32 id : scaleIds) {
        // Run with Execute and read straight after without Next, so each scale query is treated as
        // giving one row.
        TFbQuery s(tr, TModuleScaleManager::SqlScaleById);
        s.ParamByName("ID").SetInt(id);
        s.Execute();
        for (int c = 0; c < s.FieldCount(); ++c)
            (void)s.Field(c).AsString();
        TFbQuery l(tr, TModuleScaleManager::SqlLegalisationList);
        l.ParamByName("ID_WAGA").SetInt(id);
        l.Open();
        // The event ids are gathered while the verification cursor is open. The per-event queries
        // start only after that cursor is closed.
        QList<qint32> events;
        while (l.Next()) {
            for (int c = 0; c < l.FieldCount(); ++c)
                (void)l.Field(c).AsString();
            events.append(l.FieldByName("ID_ZDARZENIE").AsInt());
            ++rows;
        }
        l.Close();
        // Each verification's people come from a separate query, bound to its event id; ReadAll
        // adds their row count and closes the query.
        for (qint32 e : events) {
            TFbQuery u(tr, TModuleScaleManager::SqlRecordUsers);
            u.ParamByName("ID_ZDARZENIE").SetInt(e);
            u.Open();
            rows += ReadAll(u);
        }
    }
    tr.Commit();
    return rows;
}

// Loads a customer's scales through the model: LoadScales, then LoadScale and LoadLegalisations
// for each scale. It counts scales, verifications and people as RawFetch does, and sets *ok to
// false if any load in this call returns false.
int ModelLoad(TModuleCustomerManager &customers, TModuleScaleManager &scales, bool *ok)
{
    // New customer and scale objects are built on every call, so each round loads again from the
    // database instead of reusing lists filled in an earlier round.
    TCustomer customer(Customer, customers);
    customer.PartyType = zorPartyType::Customer;
    *ok = customer.LoadScales();
    int rows = customer.Scales.size();
    for (const TScaleSimple &simple : customer.Scales) {
        // In the two lines below, the load is the left operand of &&, so both loads run for every
        // scale even after an earlier failure; only the flag records the failure.
        TScale scale(scales, simple.Id);
        *ok = scale.LoadScale() && *ok;
        *ok = scale.LoadLegalisations() && *ok;
        rows += scale.Legalisations.size();
        for (const TScaleLegalisation &l : scale.Legalisations)
            rows += l.Users.size();
    }
    return rows;
}

// Takes the samples by value, so sorting leaves the caller's vector alone. With an even count it
// returns the upper of the two middle values (4 samples give index 2), and 0 when there are none.
double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // toInt gives 0 for text that is not a number, so a bad first argument fills no scales. rounds
    // is held to at least 1, so both medians have a sample.
    const int scales = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 500;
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
        Say(QStringLiteral("data: 1 customer, %1 scales with 3-4 verifications each, made in %2 ms")
                .arg(scales)
                .arg(t.elapsed()));

        TModuleCustomerManager customers(*conn);
        TModuleScaleManager scaleModule(*conn);
        std::vector<double> raw, model;
        // The first fetch only warms up; its time is dropped, and rawRows is overwritten in every
        // round.
        int rawRows = RawFetch(*conn); // warms the page cache
        int modelRows = 0;
        bool ok = true;
        // Raw and model alternate within each round, so neither series runs only at the start or
        // only at the end of the run.
        for (int r = 0; r < rounds; ++r) {
            t.restart();
            rawRows = RawFetch(*conn);
            // nsecsElapsed divided by 1e6 keeps fractions of a millisecond, which elapsed() would
            // round away.
            raw.push_back(t.nsecsElapsed() / 1e6);
            t.restart();
            modelRows = ModelLoad(customers, scaleModule, &ok);
            model.push_back(t.nsecsElapsed() / 1e6);
        }
        const double rawMs = Median(raw);
        const double modelMs = Median(model);
        // Both row counts come from the last round only, and ok can only say whether some load
        // failed.
        Say(QStringLiteral("rows read: raw %1, model %2%3")
                .arg(rawRows)
                .arg(modelRows)
                .arg(ok ? "" : " (a load FAILED)"));
        Say(QStringLiteral("raw fetch (median of %1): %2 ms").arg(rounds).arg(rawMs, 0, 'f', 1));
        Say(QStringLiteral("LoadScales + LoadScale + LoadLegalisations (median of %1): %2 ms")
                .arg(rounds)
                .arg(modelMs, 0, 'f', 1));
        // The target is only printed; nothing compares against it, and the exit code depends on ok
        // alone.
        Say(QStringLiteral("ratio model/raw: %1 (target within 1.3)").arg(modelMs / rawMs, 0, 'f', 2));
        // qMax(1, scales) keeps a scale count of 0 from dividing by zero.
        Say(QStringLiteral("per scale: %1 ms").arg(modelMs / qMax(1, scales), 0, 'f', 3));
        // The connection is released before Drop, so the database is not dropped while this
        // attachment is still open.
        conn.reset();
        db.Drop();
        return ok ? 0 : 1;
    } catch (const TFbError &e) {
        Say(QStringLiteral("failed: %1").arg(QString::fromUtf8(e.what())));
        return 2;
    }
}
