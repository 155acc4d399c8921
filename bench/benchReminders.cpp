// The reminder list: 2,000 due events of several users, 1,200 of them
// events of one of 300 scales, among 3,000 ended events, in one temporary
// embedded database. Prints the time LoadReminders takes for every user's
// list (the administrator's list on opening) and for one user's, beside a
// raw fetch of the reminder procedure alone through the data layer.
//
//   tremola-bench-reminders [due=2000] [scales=300] [rounds=5]

#include "fbConnection.h"
#include "fbError.h"
#include "fbQuery.h"
#include "fbScript.h"
#include "fbTransaction.h"
#include "modEventReminder.h"
#include "modEventReminderModule.h"
#include "zorClock.h"
#include "zorConstants.h"
#include "zorIniManager.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr qint32 BenchUser = 11;

void Fill(TFbConnection &c, int due, int scales)
{
    TFbScript script(c);
    script.Run(QStringLiteral(R"(
INSERT INTO KRAJE (ID, NAZWA) VALUES (11, 'Polska');
INSERT INTO REGIONY (ID, ID_KRAJ, NAZWA) VALUES (11, 11, _UTF8 'Małopolskie');
INSERT INTO MIASTA (ID, ID_REGION, NAZWA) VALUES (11, 11, _UTF8 'Kraków');
INSERT INTO MIASTA (ID, ID_REGION, NAZWA) VALUES (12, 11, 'Wieliczka');
INSERT INTO UZYTKOWNICY (ID, IMIE, NAZWISKO, LOGIN, TYP_UZYTKOWNIKA, AKTYWNY) VALUES (11, 'Jan', 'Kowalski', 'jan', 1, 1);
INSERT INTO UZYTKOWNICY (ID, IMIE, NAZWISKO, LOGIN, TYP_UZYTKOWNIKA, AKTYWNY) VALUES (12, 'Anna', 'Nowak', 'anna', 1, 1);
INSERT INTO UZYTKOWNICY (ID, IMIE, NAZWISKO, LOGIN, TYP_UZYTKOWNIKA, AKTYWNY) VALUES (13, 'Piotr', 'Wrona', 'piotr', 4, 1);
INSERT INTO KLIENCI (ID, TYP, NAZWA) VALUES (100000, 2, 'Producent Wag S.A.');
INSERT INTO WAGI_TYPY (ID, ID_PRODUCENT, NAZWA) VALUES (11, 100000, 'WPT');
INSERT INTO WAGI_RODZAJE (ID, ID_TYP_WAGI, NAZWA) VALUES (11, 11, 'Samochodowa');
INSERT INTO WAGI_RODZAJE (ID, ID_TYP_WAGI, NAZWA) VALUES (12, 11, 'Platformowa');
INSERT INTO WAGI_NOSNOSCI (ID, WARTOSC, WARTOSC_2, WARTOSC_3) VALUES (11, 60000, 0, 0);
INSERT INTO WAGI_TYPY_CZUJNIKOW (ID, NAZWA) VALUES (11, 'C3');
INSERT INTO WAGI_TYPY_MIERNIKOW (ID, NAZWA) VALUES (11, 'M1');
INSERT INTO WAGI_STATUSY (ID, NAZWA) VALUES (11, 'Sprawna');
INSERT INTO ZDARZENIA_TYPY (ID, NAZWA) VALUES (11, _UTF8 'Zamówienie');
INSERT INTO ZDARZENIA_STATUSY (ID, NAZWA, INDEX_IKONY, PRZYPOMNIENIE_DNI) VALUES (11, 'W realizacji', 5, 3);
)"));
    // One customer with a head office for every ten scales; each scale at
    // its customer's address. Due events: every 5th of another user,
    // 3 of 5 with a scale, each linked to a customer, every 4th to the
    // producer too, every 3rd assigned to two users. Ended events in the past.
    script.Run(QStringLiteral(R"(
SET TERM ^ ;
EXECUTE BLOCK AS
DECLARE I INTEGER = 0;
DECLARE K INTEGER;
DECLARE A INTEGER;
DECLARE E INTEGER;
DECLARE W INTEGER;
BEGIN
  WHILE (I < %2) DO
  BEGIN
    IF (MOD(I, 10) = 0) THEN
    BEGIN
      INSERT INTO KLIENCI (TYP, NAZWA) VALUES (1, 'Kontrahent ' || :I) RETURNING ID INTO :K;
      INSERT INTO ADRESY (ID_KLIENT, ID_TYP_ADRES, ID_MIASTO, ULICA) VALUES (:K, 3, 11 + MOD(:I, 2), 'Rynek ' || :I)
        RETURNING ID INTO :A;
    END
    INSERT INTO WAGI (ID_KLIENT, ID_PRODUCENT, ID_RODZAJ, ID_NOSNOSC, ID_TYP_CZUJNIKA, ID_TYP_MIERNIKA, ID_STATUS,
                      ID_ADRES, NR_SERYJNY)
      VALUES (:K, 100000, 11 + MOD(:I, 2), 11, 11, 11, 11, :A, 'SN-' || :I);
    I = I + 1;
  END
  I = 0;
  WHILE (I < %1 + %3) DO
  BEGIN
    INSERT INTO ZDARZENIA (ID_TYP, ID_STATUS, DATA, OPIS, NR_SUBIEKT, ID_AUTOR)
      VALUES (11, IIF(:I < %1, IIF(MOD(:I, 2) = 0, 3, 11), 4),
              DATEADD(MINUTE, -MOD(:I * 37, 60 * 24 * 200) - 60 * 24, CURRENT_TIMESTAMP),
              'Opis zdarzenia numer ' || :I, IIF(MOD(:I, 4) = 0, 'ZK/' || :I, ''),
              IIF(MOD(:I, 5) = 0, 12, 11))
      RETURNING ID INTO :E;
    INSERT INTO ZDARZENIA_UZYTKOWNICY (ID_ZDARZENIE, ID_UZYTKOWNIK) VALUES (:E, IIF(MOD(:I, 5) = 0, 12, 11));
    IF (MOD(I, 3) = 0) THEN
      INSERT INTO ZDARZENIA_UZYTKOWNICY (ID_ZDARZENIE, ID_UZYTKOWNIK) VALUES (:E, 13);
    SELECT FIRST 1 ID, ID_KLIENT FROM WAGI WHERE NR_SERYJNY = 'SN-' || MOD(:I / 5 * 3 + MOD(:I, 5), %2)
      INTO :W, :K;
    INSERT INTO ZDARZENIA_KLIENCI (ID_ZDARZENIE, ID_KLIENT) VALUES (:E, :K);
    IF (MOD(I, 4) = 0) THEN
      INSERT INTO ZDARZENIA_KLIENCI (ID_ZDARZENIE, ID_KLIENT) VALUES (:E, 100000);
    IF (MOD(I, 5) < 3) THEN
      INSERT INTO ZDARZENIA_WAGI (ID_ZDARZENIE, ID_WAGA) VALUES (:E, :W);
    I = I + 1;
  END
END^
SET TERM ; ^
)")
                   .arg(due)
                   .arg(scales)
                   .arg(3000));
}

// The reminder procedure read through the data layer, every column
// converted, nothing kept, no scale read.
double RawFetch(TEventReminder &r, qint32 userId, qint64 &rows)
{
    QElapsedTimer t;
    t.start();
    TFbTransaction tr(r.Module().Connection(), QStringLiteral("raw"), true);
    rows = 0;
    qint64 sink = 0;
    TModuleEventReminder::ReadReminders(tr, userId, zorClock::Now(), [&](std::unique_ptr<TEventRemTree> e) {
        sink += e->Id + e->Description.size();
        ++rows;
        return true;
    });
    tr.Commit();
    if (sink == 42)
        std::puts("");
    return t.nsecsElapsed() / 1e9;
}

double Load(TEventReminder &r, int mode)
{
    QElapsedTimer t;
    t.start();
    r.LoadReminders(mode);
    return t.nsecsElapsed() / 1e9;
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int due = argc > 1 ? std::max(1, atoi(argv[1])) : 2000;
    const int scales = argc > 2 ? std::max(10, atoi(argv[2])) : 300;
    const int rounds = argc > 3 ? std::max(1, atoi(argv[3])) : 5;
    try {
        TFbConnection::PrepareEmbeddedEngine();
        QTemporaryDir dir;
        TFbConnectParams params;
        params.database = dir.filePath(QStringLiteral("bench.fdb"));
        TFbConnection::CreateDatabase(params);
        TFbConnection c;
        c.Attach(params);
        std::printf("building the database: schema, %d scales, %d due and 3000 ended events ...\n", scales, due);
        std::fflush(stdout);
        TFbScript::RunScriptFolder(c, QStringLiteral(TREMOLA_DATABASE_DIR));
        Fill(c, due, scales);
        // Measured on an attachment of its own, as the program works: the
        // one that created the procedures runs them many times slower.
        c.Detach();
        c.Attach(params);

        QTemporaryDir home;
        const QString settings = home.filePath(QStringLiteral("config_main.inizor"));
        TIniManager::CreateInitialFile(settings);
        TIniManager ini(settings);
        ini.LoadSettings();

        TEventReminder reminder(c, &ini, BenchUser, utAdministrator);
        qint64 rawRows = 0;
        RawFetch(reminder, 0, rawRows); // warm the page cache
        std::vector<double> raw, all, own;
        for (int i = 0; i < rounds; ++i) {
            raw.push_back(RawFetch(reminder, 0, rawRows));
            all.push_back(Load(reminder, TEventReminder::LoadForAll));
        }
        const int allRows = reminder.Model()->Count();
        QSet<qint32> scaleIds;
        int scaleEvents = 0;
        for (int i = 0; i < allRows; ++i) {
            const TEventRemTree *r = reminder.Model()->Record(i);
            if (r->IsScaleEvent()) {
                ++scaleEvents;
                scaleIds.insert(r->ScaleId);
            }
        }
        for (int i = 0; i < rounds; ++i)
            own.push_back(Load(reminder, TEventReminder::LoadForUser));
        const int ownRows = reminder.Model()->Count();

        std::printf("due events (every user):   %d, %d of them of %lld scales\n", allRows, scaleEvents,
                    qlonglong(scaleIds.size()));
        std::printf("raw fetch of the list:     %.3f s  (%lld rows, median of %d)\n", Median(raw), qlonglong(rawRows),
                    rounds);
        std::printf("LoadReminders, every user: %.3f s  (median of %d)\n", Median(all), rounds);
        std::printf("LoadReminders, one user:   %.3f s  (%d rows, median of %d)\n", Median(own), ownRows, rounds);
        c.Detach();
        TFbConnection dropper;
        dropper.Attach(params);
        dropper.DropDatabase();
    } catch (const TFbError &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
