// The customer and producer trees against a raw fetch of the procedures
// they read, in one run on one fresh embedded database:
//   - RefreshTree of each tree against reading every column of
//     KL_PROD_POBIERZ_BY_TYP_01 through the data layer;
//   - the first expansion of the producer with the most scale types
//     against reading PROD_POBIERZ_TYPY_WAG_01 the same way;
//   - the heap the filled trees hold per 10,000 rows.
//
//   tremola-bench-trees [customers=20000] [producers=2000] [scales=60000] [rounds=5]
//
// The data is inserted with plain SQL: the counts are exact, customers have
// 0 to 6 scales (3 on average) at installation addresses, one producer has
// many scale types, a third of the customers have events with order numbers.

#include "fbConnection.h"
#include "fbError.h"
#include "fbQuery.h"
#include "fbScript.h"
#include "fbTransaction.h"
#include "modCustomerManager.h"
#include "modCustomerTree.h"
#include "zorConstants.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTreeView>

#include <malloc.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

// Only producer 0 gets this many types; every other producer gets 1 to 5.
constexpr int ManyTypes = 400; // scale types of the biggest producer

// One measurement. Best keeps the minimum of each field separately.
struct TTiming {
    double Wall = 0; // seconds
    double Cpu = 0;  // seconds of process CPU (the embedded engine runs in-process)
};

// Reads the process CPU clock, which counts all threads of the process, so work done on the
// engine's threads inside this process is included.
double CpuNow()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

// Runs the work once and returns the wall time from a monotonic timer together with the difference
// in process CPU time before and after.
TTiming Measure(const std::function<void()> &work)
{
    QElapsedTimer wall;
    const double cpu0 = CpuNow();
    wall.start();
    work();
    return {wall.nsecsElapsed() / 1e9, CpuNow() - cpu0};
}

// A zero Wall marks a timing not yet measured, so the first round's values are taken whole. After
// that the wall and CPU minima are kept separately and may come from different rounds.
TTiming Best(const TTiming &a, const TTiming &b)
{
    if (a.Wall == 0)
        return b;
    return {std::min(a.Wall, b.Wall), std::min(a.Cpu, b.Cpu)};
}

// Bytes the glibc allocator has handed out from its arenas; large blocks served by mmap are not
// counted.
size_t HeapInUse()
{
    return mallinfo2().uordblks;
}

// ---------------------------------------------------------------------
// Data

class TFiller {
public:
    explicit TFiller(TFbConnection &c) : Tr(c, QStringLiteral("fill")) {}

    // Executes an INSERT ... RETURNING ID and reads the new id from field 0. It commits after
    // every 5,000 inserts, counted across all queries: the 5,000th insert commits and resets the
    // counter.
    qint32 Insert(TFbQuery &q)
    {
        q.Execute();
        const qint32 id = q.Field(0).AsInt();
        if (++Pending >= 5000) {
            Tr.Commit();
            Pending = 0;
        }
        return id;
    }
    // Commits the rows inserted since the last batch commit.
    void Done() { Tr.Commit(); }

    TFbTransaction Tr;
    int Pending = 0;
};

// Builds the data in an order where later inserts refer to earlier ids: 16 regions of 40 cities
// (640 cities), 20 customer types beside type 1, single rows for scale status, sensor, meter and
// capacity, then producers with their types and kinds, then customers with addresses, scales and
// events. The generator is seeded with 7, so the same counts give the same data.
void Fill(TFbConnection &connection, int customers, int producers, int scales)
{
    QRandomGenerator rnd(7);
    TFiller f(connection);
    auto q = [&](const char *sql) { return std::make_unique<TFbQuery>(f.Tr, QString::fromUtf8(sql)); };

    auto country = q("INSERT INTO KRAJE (NAZWA) VALUES ('Polska') RETURNING ID");
    const qint32 countryId = f.Insert(*country);
    auto region = q("INSERT INTO REGIONY (ID_KRAJ, NAZWA) VALUES (:K, :N) RETURNING ID");
    auto city = q("INSERT INTO MIASTA (ID_REGION, NAZWA) VALUES (:R, :N) RETURNING ID");
    const char *const cityNames[] = {"Kraków",  "Łódź",   "Gdańsk", "Poznań", "Wrocław", "Lublin",   "Białystok",
                                     "Rzeszów", "Kielce", "Opole",  "Toruń",  "Olsztyn", "Szczecin", "Zielona Góra"};
    QList<qint32> cities;
    for (int r = 0; r < 16; ++r) {
        region->ParamByName("K").SetInt(countryId);
        region->ParamByName("N").SetString(QStringLiteral("Województwo %1").arg(r + 1));
        const qint32 regionId = f.Insert(*region);
        for (int c = 0; c < 40; ++c) {
            city->ParamByName("R").SetInt(regionId);
            city->ParamByName("N").SetString(
                QStringLiteral("%1 %2").arg(QString::fromUtf8(cityNames[(r + c) % 14])).arg(r * 40 + c));
            cities.append(f.Insert(*city));
        }
    }
    auto custType = q("INSERT INTO KLIENCI_TYPY (NAZWA, INDEX_IKONY) VALUES (:N, :I) RETURNING ID");
    // Customer type 1 is given to every producer and is also among the 21 types drawn for
    // customers.
    QList<qint32> custTypes{1};
    for (int t = 0; t < 20; ++t) {
        custType->ParamByName("N").SetString(QStringLiteral("Branża %1").arg(t + 1));
        custType->ParamByName("I").SetInt(2 + t);
        custTypes.append(f.Insert(*custType));
    }
    for (const char *sql :
         {"INSERT INTO WAGI_STATUSY (NAZWA) VALUES ('Czynna') RETURNING ID",
          "INSERT INTO WAGI_TYPY_CZUJNIKOW (NAZWA) VALUES ('Tensometr') RETURNING ID",
          "INSERT INTO WAGI_TYPY_MIERNIKOW (NAZWA) VALUES ('Miernik') RETURNING ID",
          "INSERT INTO WAGI_NOSNOSCI (WARTOSC, WARTOSC_2, WARTOSC_3) VALUES (3000, 0, 0) RETURNING ID"})
        f.Insert(*q(sql)); // each gets id 11

    auto party = q("INSERT INTO KLIENCI (TYP, NAZWA, NIP, TELEFON, ID_TYP_KLIENT, ID_AUTOR) "
                   "VALUES (:T, :N, :NIP, '12 345 67 89', :K, 0) RETURNING ID");
    auto address = q("INSERT INTO ADRESY (ID_KLIENT, ID_TYP_ADRES, ID_MIASTO, ULICA, POCZTA) "
                     "VALUES (:K, :T, :M, :U, '00-001') RETURNING ID");
    // Inserts a party of the given type with a random tax number from 1000000000 to 1899999999 and
    // one type-3 address in a random city, then returns the party's id.
    auto addParty = [&](int type, const QString &name, qint32 custTypeId) {
        party->ParamByName("T").SetInt(type);
        party->ParamByName("N").SetString(name);
        party->ParamByName("NIP").SetString(QStringLiteral("%1").arg(1000000000 + rnd.bounded(900000000)));
        party->ParamByName("K").SetInt(custTypeId);
        const qint32 id = f.Insert(*party);
        address->ParamByName("K").SetInt(id);
        address->ParamByName("T").SetInt(3);
        address->ParamByName("M").SetInt(cities.at(rnd.bounded(int(cities.size()))));
        address->ParamByName("U").SetString(QStringLiteral("ul. Długa %1").arg(rnd.bounded(1, 200)));
        f.Insert(*address);
        return id;
    };

    const char *const trades[] = {"Zakład Mięsny", "Piekarnia", "Skup Zbóż",   "Hurtownia", "Cukrownia", "Browar",
                                  "Mleczarnia",    "Tartak",    "Betoniarnia", "Apteka",    "Sklep",     "Złomowisko"};
    const char *const surnames[] = {"Kowalski",  "Nowak",     "Wiśniewski", "Wójcik",    "Kamiński",  "Lewandowski",
                                    "Zieliński", "Szymański", "Woźniak",    "Dąbrowski", "Kozłowski", "Jankowski"};
    auto typeRow = q("INSERT INTO WAGI_TYPY (ID_PRODUCENT, NAZWA) VALUES (:P, :N) RETURNING ID");
    auto kindRow = q("INSERT INTO WAGI_RODZAJE (ID_TYP_WAGI, NAZWA) VALUES (:T, :N) RETURNING ID");
    struct TKind {
        qint32 Producer, Kind;
    };
    QList<TKind> kinds;
    for (int p = 0; p < producers; ++p) {
        const qint32 id = addParty(
            2, QStringLiteral("Producent Wag %1 %2 Sp. z o.o.").arg(QString::fromUtf8(surnames[p % 12])).arg(p + 1), 1);
        // Producer 0 gets ManyTypes types and the others 1–5. Every type gets two kinds, so kinds
        // holds two entries per type, each with its producer's id.
        const int types = p == 0 ? ManyTypes : 1 + rnd.bounded(5);
        for (int t = 0; t < types; ++t) {
            typeRow->ParamByName("P").SetInt(id);
            typeRow->ParamByName("N").SetString(QStringLiteral("T%1-%2").arg(p).arg(t * 10 + 100));
            const qint32 typeId = f.Insert(*typeRow);
            for (const char *k : {"Pomostowa", "Paletowa"}) {
                kindRow->ParamByName("T").SetInt(typeId);
                kindRow->ParamByName("N").SetString(QString::fromUtf8(k));
                kinds.append({id, f.Insert(*kindRow)});
            }
        }
    }

    auto scale = q("INSERT INTO WAGI (ID_KLIENT, ID_PRODUCENT, ID_RODZAJ, ID_NOSNOSC, ID_TYP_CZUJNIKA, "
                   "ID_TYP_MIERNIKA, ID_STATUS, ID_ADRES, NR_SERYJNY) "
                   "VALUES (:K, :P, :R, 11, 11, 11, 11, :A, :S) RETURNING ID");
    auto event = q("INSERT INTO ZDARZENIA (ID_TYP, ID_STATUS, DATA, NR_SUBIEKT) "
                   "VALUES (3, 3, CURRENT_TIMESTAMP, :N) RETURNING ID");
    auto eventLink = q("INSERT INTO ZDARZENIA_KLIENCI (ID_ZDARZENIE, ID_KLIENT) VALUES (:Z, :K) RETURNING ID");
    int scalesLeft = scales;
    for (int c = 0; c < customers; ++c) {
        const qint32 id =
            addParty(1,
                     QStringLiteral("%1 %2 %3")
                         .arg(QString::fromUtf8(trades[rnd.bounded(12)]), QString::fromUtf8(surnames[rnd.bounded(12)]))
                         .arg(c + 1),
                     custTypes.at(rnd.bounded(int(custTypes.size()))));
        // 0 to 6 scales each, so that the total comes out exact.
        const int remaining = customers - c;
        // Normally a random 0–6 scales, capped by what is left, and the last customer takes the
        // whole rest. If the customers after this one could not take the rest at 6 each, n is
        // raised until they can. For example, 10 left over 2 customers with a draw of 1 would
        // leave 9 > 6, so n becomes 4. The usage check in main keeps the last share within 6.
        int n = remaining == 1 ? scalesLeft : std::min<int>(scalesLeft, rnd.bounded(7));
        if (scalesLeft - n > (remaining - 1) * 6)
            n = scalesLeft - (remaining - 1) * 6;
        qint32 installation = 0;
        for (int s = 0; s < n; ++s) {
            // A customer's first scale always gets a new installation address (type 1), and each
            // later scale gets a new one with chance one in three, so scales often share an
            // address.
            if (installation == 0 || rnd.bounded(3) == 0) {
                address->ParamByName("K").SetInt(id);
                address->ParamByName("T").SetInt(1);
                address->ParamByName("M").SetInt(cities.at(rnd.bounded(int(cities.size()))));
                address->ParamByName("U").SetString(QStringLiteral("ul. Fabryczna %1").arg(s + 1));
                installation = f.Insert(*address);
            }
            // Draws a kind from all producers, so a producer's share of scales follows its number
            // of kinds.
            const TKind &k = kinds.at(rnd.bounded(int(kinds.size())));
            scale->ParamByName("K").SetInt(id);
            scale->ParamByName("P").SetInt(k.Producer);
            scale->ParamByName("R").SetInt(k.Kind);
            scale->ParamByName("A").SetInt(installation);
            scale->ParamByName("S").SetString(QStringLiteral("SN%1-%2").arg(c).arg(s));
            f.Insert(*scale);
        }
        scalesLeft -= n;
        // Every third customer (0, 3, 6, …) gets one event with an order number, linked to that
        // customer.
        if (c % 3 == 0) {
            event->ParamByName("N").SetString(QStringLiteral("ZS/%1/2024").arg(c));
            const qint32 e = f.Insert(*event);
            eventLink->ParamByName("Z").SetInt(e);
            eventLink->ParamByName("K").SetInt(id);
            f.Insert(*eventLink);
        }
    }
    f.Done();
}

// ---------------------------------------------------------------------
// Raw reads: every column of every row through TFbQuery, nothing kept.

qint64 ReadAll(TFbTransaction &tr, const QString &sql, const std::function<void(TFbQuery &)> &params)
{
    qint64 check = 0;
    TFbQuery query(tr, sql);
    params(query);
    query.Open();
    const int n = query.FieldCount();
    // Columns are classed once by name. The four text columns are read as strings and summed by
    // length, and every other column is read as an integer. The sum is returned so the reads have
    // a result.
    QList<bool> text;
    for (int i = 0; i < n; ++i) {
        const QString name = query.Field(i).Name();
        text.append(name == QLatin1String("NAZWA") || name == QLatin1String("MIASTO")
                    || name == QLatin1String("TYP_KLIENT") || name == QLatin1String("NR_SUBIEKT"));
    }
    while (query.Next()) {
        for (int i = 0; i < n; ++i)
            check += text.at(i) ? query.Field(i).AsString().size() : query.Field(i).AsInt();
    }
    query.Close();
    // Ends the read by committing the transaction passed in; the caller passes the same one again
    // in later rounds.
    tr.Commit();
    return check;
}

const QString SqlRoots = QStringLiteral(
    "SELECT ID, NAZWA, ID_ADRES, ID_MIASTO, MIASTO, ID_TYP_KLIENT, TYP_KLIENT, INDEX_IKONY, DANE_ISTNIEJA, "
    "ID_AUTOR, NR_SUBIEKT FROM KL_PROD_POBIERZ_BY_TYP_01(:TYP, 0, 0)");
const QString SqlTypes = QStringLiteral("SELECT ID, NAZWA, DANE_ISTNIEJA FROM PROD_POBIERZ_TYPY_WAG_01(:ID_PRODUCENT)");

void PrintRow(const char *what, const TTiming &tree, const TTiming &raw)
{
    std::printf("%-38s %9.1f %9.1f %9.1f %9.1f %7.2f %7.2f\n", what, tree.Wall * 1000, raw.Wall * 1000, tree.Cpu * 1000,
                raw.Cpu * 1000, tree.Wall / raw.Wall, tree.Cpu / raw.Cpu);
}

} // namespace

int main(int argc, char **argv)
{
    // Uses the offscreen platform unless the environment already names one, so a display can still
    // be chosen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int customers = argc > 1 ? std::atoi(argv[1]) : 20000;
    const int producers = argc > 2 ? std::atoi(argv[2]) : 2000;
    const int scales = argc > 3 ? std::atoi(argv[3]) : 60000;
    const int rounds = argc > 4 ? std::atoi(argv[4]) : 5;
    // Rejects counts Fill cannot honour: at most 6 scales per customer, and at least one producer
    // so the kinds list is not empty when a scale draws from it.
    if (customers < 1 || producers < 1 || scales < 0 || rounds < 1 || scales > customers * 6) {
        std::fprintf(stderr, "usage: %s [customers] [producers] [scales <= 6 * customers] [rounds]\n", argv[0]);
        return 2;
    }

    TFbConnection::PrepareEmbeddedEngine();
    // The template puts the default database under the system temp path, and QTemporaryDir removes
    // the folder when it goes out of scope.
    QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/tremola-bench-XXXXXX"));
    TFbConnectParams params;
    params.local = true;
    // TREMOLA_BENCH_DB names a database file to create and keep (for looking
    // at plans afterwards); by default a temporary one is dropped at the end.
    const QString keep = qEnvironmentVariable("TREMOLA_BENCH_DB");
    params.database = keep.isEmpty() ? folder.filePath(QStringLiteral("trees.fdb")) : keep;
    try {
        TFbConnection::CreateDatabase(params);
        TFbConnection connection;
        connection.Attach(params);
        TFbScript::RunScriptFolder(connection, QStringLiteral(TREMOLA_DATABASE_DIR));
        // As the program does: attached to a database whose procedures were
        // made by another attachment (the one that made them keeps
        // reloading their metadata).
        connection.Detach();
        connection.Attach(params);
        QElapsedTimer fillTime;
        fillTime.start();
        Fill(connection, customers, producers, scales);
        std::printf("database: %d customers, %d producers, %d scales (%d scale types for the biggest "
                    "producer), filled in %.1f s\n",
                    customers, producers, scales, ManyTypes, fillTime.elapsed() / 1000.0);

        TModuleCustomerManager module(connection);
        // This one transaction serves all raw reads, and ReadAll commits it after each read.
        TFbTransaction rawTr(connection, QStringLiteral("raw"), true);

        std::printf("best of %d rounds, times in ms; ratio = tree / raw fetch\n", rounds);
        std::printf("%-38s %9s %9s %9s %9s %7s %7s\n", "", "tree", "raw", "tree CPU", "raw CPU", "wall", "CPU");

        // Per kind (0 customers, 1 producers): the heap growth of one fill and the root row count
        // it produced.
        size_t heapPerRows[2] = {0, 0};
        int rowCounts[2] = {0, 0};
        // The whole tree as an administrator reads it: every party, no
        // per-user limit (the raw fetch asks the same).
        const auto refresh = [](TCustomerManager &m) {
            if (!m.RefreshTree(zorUserId::Nobody, utAdministrator))
                throw TFbError(QStringLiteral("RefreshTree failed"));
        };
        for (int kind = 0; kind < 2; ++kind) {
            // The heap one filled tree holds.
            {
                // A separate manager is filled once outside the timed rounds, the heap difference
                // is taken around that first fill only, and the manager is destroyed at the end of
                // the block.
                TCustomerManager fresh(kind, module);
                const size_t before = HeapInUse();
                refresh(fresh);
                rowCounts[kind] = fresh.TreeModel()->rowCount();
                heapPerRows[kind] = HeapInUse() - before;
            }
            // One manager's tree alone, another's shown in a view.
            TCustomerManager m(kind, module);
            // Two managers, so the plain tree figure has no view attached, while viewed's model
            // also pays for the view's updates.
            TCustomerManager viewed(kind, module);
            const qint32 partyType = m.PartyType();
            TTiming tree, raw, treeView;
            QTreeView view;
            view.setUniformRowHeights(true);
            view.setModel(viewed.TreeModel());
            view.resize(800, 600);
            // The view is shown so that processEvents lets it lay out the rows after each refresh.
            view.show();
            for (int r = 0; r < rounds; ++r) {
                // Within each round the raw fetch runs first, then the plain refresh, then the
                // refresh with the view. The best of all rounds is kept for each.
                raw = Best(raw, Measure([&] {
                               ReadAll(rawTr, SqlRoots, [&](TFbQuery &q) { q.ParamByName("TYP").SetInt(partyType); });
                           }));
                tree = Best(tree, Measure([&] { refresh(m); }));
                treeView = Best(treeView, Measure([&] {
                                    refresh(viewed);
                                    QApplication::processEvents(); // the view lays the rows out
                                }));
            }
            const char *name = kind == 0 ? "customers tree: RefreshTree" : "producers tree: RefreshTree";
            PrintRow(name, tree, raw);
            PrintRow(kind == 0 ? "  with a view shown" : "  with a view shown", treeView, raw);
        }

        // The first expansion of the producer with the most scale types.
        {
            TCustomerManager producers(TCustomerManager::KindProducers, module);
            TCustomerTreeModel &model = *producers.TreeModel();
            refresh(producers);
            qint32 biggest = 0;
            {
                TFbTransaction tr(connection);
                // Finds the producer with the most scale types by query rather than assuming it is
                // producer 0's id.
                TFbQuery q(tr, QStringLiteral("SELECT FIRST 1 ID_PRODUCENT FROM WAGI_TYPY GROUP BY ID_PRODUCENT "
                                              "ORDER BY COUNT(*) DESC"));
                q.Open();
                q.Next();
                biggest = q.Field(0).AsInt();
                q.Close();
                tr.Commit();
            }
            TTiming expand, raw;
            int types = 0;
            for (int r = 0; r < rounds; ++r) {
                refresh(producers); // children unread again
                // The node is looked up again after each refresh, because model indexes taken
                // before a reset are not kept valid.
                const QModelIndex producer = model.FindCustomerNode(biggest);
                raw = Best(raw, Measure([&] {
                               ReadAll(rawTr, SqlTypes,
                                       [&](TFbQuery &q) { q.ParamByName("ID_PRODUCENT").SetInt(biggest); });
                           }));
                expand = Best(expand, Measure([&] {
                                  if (!model.LoadChildren(producer))
                                      throw TFbError(QStringLiteral("reading the scale types failed"));
                              }));
                types = model.rowCount(model.FindCustomerNode(biggest));
            }
            char what[64];
            std::snprintf(what, sizeof what, "expanding a producer (%d types)", types);
            PrintRow(what, expand, raw);
        }

        // MB per 10,000 rows is bytes × 10,000 / rows / 1e6; for example, 30,000,000 bytes for
        // 20,000 rows gives 15.00. A zero row count prints 0.
        for (int kind = 0; kind < 2; ++kind)
            std::printf("heap held by the %s tree: %zu bytes for %d rows, %.2f MB per 10,000 rows\n",
                        kind == 0 ? "customers" : "producers", heapPerRows[kind], rowCounts[kind],
                        rowCounts[kind] ? heapPerRows[kind] * 10000.0 / rowCounts[kind] / 1e6 : 0.0);
        // Detaches first. Unless TREMOLA_BENCH_DB named a file to keep, it then attaches once more
        // only to drop the temporary database.
        connection.Detach();
        if (keep.isEmpty()) {
            connection.Attach(params);
            connection.DropDatabase();
        }
    } catch (const TFbError &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
