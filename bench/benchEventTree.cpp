// The event tree against a raw fetch of its procedure: one user with
// 100,000 events in the loaded date window (of 130,000 in the database),
// in one temporary embedded database. Prints the time of RefreshEventTree,
// the time of reading the same rows through the data layer, their ratio,
// and the memory the filled tree holds per 10,000 rows.
//
//   tremola-bench-events [events=100000] [rounds=3]

#include "fbConnection.h"
#include "fbError.h"
#include "fbQuery.h"
#include "fbScript.h"
#include "fbTransaction.h"
#include "modEventManager.h"
#include "modEventModule.h"
#include "zorIniManager.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// The user the events are written for and the tree is read for; Fill creates users 11 and 12.
constexpr qint32 BenchUser = 11;

// Runs two scripts in turn: first users, event types and one status, then the block that writes
// the events.
void Fill(TFbConnection &c, int events)
{
    TFbScript script(c);
    script.Run(QStringLiteral(R"(
INSERT INTO UZYTKOWNICY (ID, IMIE, NAZWISKO, LOGIN, TYP_UZYTKOWNIKA, AKTYWNY) VALUES (11, 'Jan', 'Kowalski', 'jan', 1, 1);
INSERT INTO UZYTKOWNICY (ID, IMIE, NAZWISKO, LOGIN, TYP_UZYTKOWNIKA, AKTYWNY) VALUES (12, 'Anna', 'Nowak', 'anna', 1, 1);
INSERT INTO ZDARZENIA_TYPY (ID, NAZWA) VALUES (11, _UTF8 'Zamówienie');
INSERT INTO ZDARZENIA_TYPY (ID, NAZWA) VALUES (12, 'Oferta');
INSERT INTO ZDARZENIA_TYPY (ID, NAZWA) VALUES (13, 'Telefon do klienta');
INSERT INTO ZDARZENIA_STATUSY (ID, NAZWA, INDEX_IKONY, PRZYPOMNIENIE_DNI) VALUES (11, 'W realizacji', 5, 3);
)"));
    // Of every 13 events: 7 of the user's own, 3 assigned to him, 3 of
    // another user only, dated over the 60 days around now.
    const int total = events * 13 / 10;
    script.Run(QStringLiteral(R"(
SET TERM ^ ;
EXECUTE BLOCK AS
DECLARE I INTEGER = 0;
DECLARE K INTEGER;
DECLARE E INTEGER;
BEGIN
  WHILE (I < %1) DO
  BEGIN
    K = MOD(I, 13);
    INSERT INTO ZDARZENIA (ID_TYP, ID_STATUS, DATA, OPIS, NR_SUBIEKT, ID_AUTOR)
      VALUES (11 + MOD(:I, 3), IIF(MOD(:I, 5) = 0, 3, 11),
              DATEADD(MINUTE, MOD(:I * 37, 60 * 24 * 58) - 60 * 24 * 29, CURRENT_TIMESTAMP),
              'Opis zdarzenia numer ' || :I, IIF(MOD(:I, 4) = 0, 'ZK/' || :I, ''),
              IIF(:K < 7, 11, 12))
      RETURNING ID INTO :E;
    IF (K >= 7 AND K < 10) THEN
      INSERT INTO ZDARZENIA_UZYTKOWNICY (ID_ZDARZENIE, ID_UZYTKOWNIK) VALUES (:E, 11);
    I = I + 1;
  END
END^
SET TERM ; ^
)")
                   .arg(total));
}

// One timed pass: wall-clock seconds and the number of rows read.
struct TRound {
    double Seconds = 0;
    qint64 Rows = 0;
};

// The tree query read through the data layer, every column converted,
// nothing kept.
TRound RawFetch(TEventManager &m)
{
    // Takes the connection, the SQL text and the date window from the manager, so both sides read
    // the same rows; the timer includes starting and committing the transaction.
    TRound r;
    QElapsedTimer t;
    t.start();
    TFbTransaction tr(m.Module().Connection(), QStringLiteral("raw"), true);
    TFbQuery q(tr, TModuleEventManager::SqlEventTree);
    q.ParamByName("ID_UZYTKOWNIK").SetInt(BenchUser);
    q.ParamByName("TYLKO_AKTYWNE").SetInt(1);
    q.ParamByName("DATA_DO").SetDateTime(m.WindowEnd());
    q.ParamByName("DATA_OD").SetDateTime(m.WindowStart());
    q.Open();
    // Field indexes are looked up once before the loop, so each row costs only conversion.
    const int f[] = {q.FieldIndex("ID"),          q.FieldIndex("ID_TYP"),
                     q.FieldIndex("ID_STATUS"),   q.FieldIndex("DATA"),
                     q.FieldIndex("TYP_NAZWA"),   q.FieldIndex("STATUS_NAZWA"),
                     q.FieldIndex("INDEX_IKONY"), q.FieldIndex("PRZYPOMNIENIE_DNI"),
                     q.FieldIndex("ID_WAGA"),     q.FieldIndex("ID_AUTOR"),
                     q.FieldIndex("NR_SUBIEKT")};
    // Every converted value is added to sink, and the test below gives that sum a use, so the
    // conversions are not unused work.
    qint64 sink = 0;
    while (q.Next()) {
        sink += q.Field(f[0]).AsInt() + q.Field(f[1]).AsInt() + q.Field(f[2]).AsInt();
        sink += q.Field(f[3]).AsDateTime().time().minute();
        sink += q.Field(f[4]).AsString().size() + q.Field(f[5]).AsString().size();
        sink += q.Field(f[6]).AsInt() + q.Field(f[7]).AsInt() + q.Field(f[8]).AsInt() + q.Field(f[9]).AsInt();
        sink += q.Field(f[10]).AsString().size();
        ++r.Rows;
    }
    q.Close();
    tr.Commit();
    r.Seconds = t.nsecsElapsed() / 1e9;
    if (sink == 42)
        std::puts("");
    return r;
}

TRound Refresh(TEventManager &m)
{
    TRound r;
    QElapsedTimer t;
    t.start();
    m.RefreshEventTree();
    r.Seconds = t.nsecsElapsed() / 1e9;
    // The row count comes from the model after the refresh and is compared with the raw count in
    // main.
    r.Rows = m.TreeModel()->Count();
    return r;
}

// Sorts a copy and returns the upper middle value for an even count, 0 for none.
double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// malloc_trim(0) first returns freed memory to the system. uordblks then gives the bytes glibc has
// handed out and not yet freed, so two calls around a change measure what that change holds.
size_t HeapInUse()
{
    malloc_trim(0);
    return mallinfo2().uordblks;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // atoi yields 0 for a non-number, and std::max raises that to 1.
    const int events = argc > 1 ? std::max(1, atoi(argv[1])) : 100000;
    const int rounds = argc > 2 ? std::max(1, atoi(argv[2])) : 3;
    try {
        TFbConnection::PrepareEmbeddedEngine();
        // The directory and anything left in it are removed when dir is destroyed; the database is
        // also dropped explicitly at the end.
        QTemporaryDir dir;
        TFbConnectParams params;
        params.database = dir.filePath(QStringLiteral("bench.fdb"));
        TFbConnection::CreateDatabase(params);
        TFbConnection c;
        c.Attach(params);
        // Prints the total written, 13 events for every 10 asked for.
        std::printf("building the database: schema and %d events ...\n", events * 13 / 10);
        std::fflush(stdout);
        // Builds the schema from the SQL folder given at build time by TREMOLA_DATABASE_DIR.
        TFbScript::RunScriptFolder(c, QStringLiteral(TREMOLA_DATABASE_DIR));
        Fill(c, events);

        QTemporaryDir home;
        const QString settings = home.filePath(QStringLiteral("config_main.inizor"));
        // The overrides below come after LoadSettings, so values read from the file cannot replace
        // them.
        TIniManager::CreateInitialFile(settings);
        TIniManager ini(settings);
        ini.LoadSettings();
        ini.LOAD_EVENT_DAY_START = 30;
        ini.LOAD_EVENT_DAY_STOP = 30;
        ini.DONT_LOAD_ENDED_EVENTS = true;

        TEventManager m(c, &ini);
        m.UserId = BenchUser;
        // This first fetch is not timed, so the timed rounds start with the database pages already
        // read.
        RawFetch(m); // warm the page cache
        std::vector<double> raw, tree;
        qint64 rows = 0;
        for (int i = 0; i < rounds; ++i) {
            const TRound a = RawFetch(m);
            const TRound b = Refresh(m);
            raw.push_back(a.Seconds);
            tree.push_back(b.Seconds);
            rows = b.Rows;
            // A mismatch is reported, but the run goes on.
            if (a.Rows != b.Rows)
                std::printf("row counts differ: raw %lld, tree %lld\n", qlonglong(a.Rows), qlonglong(b.Rows));
        }
        const double r = Median(raw), t = Median(tree);
        std::printf("rows in the tree:          %lld\n", qlonglong(rows));
        std::printf("raw fetch (data layer):    %.3f s  (median of %d)\n", r, rounds);
        std::printf("RefreshEventTree:          %.3f s  (median of %d)\n", t, rounds);
        std::printf("ratio tree / raw:          %.2f  (target 1.30 or less)\n", r > 0 ? t / r : 0.0);

        // Measured while the tree is still filled by the last round's refresh; clearing it and
        // measuring again leaves the tree's footprint as the difference. For example, 5,000,000
        // bytes over 100,000 rows gives 500,000 bytes per 10,000 rows, about 488 KiB, or 50 bytes
        // a row.
        const size_t filled = HeapInUse();
        m.TreeModel()->Clear();
        const size_t empty = HeapInUse();
        const double perTenThousand = rows > 0 ? double(filled - empty) * 10000.0 / double(rows) : 0;
        std::printf("tree memory:               %.0f KiB per 10,000 rows (%.0f bytes a row)\n", perTenThousand / 1024.0,
                    perTenThousand / 10000.0);
        m.RefreshEventTree();
        // The measuring attachment is detached first; the drop then goes through a fresh
        // attachment.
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
