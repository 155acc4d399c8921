// Benchmark of the user tree: 2,000 users and 100,000 events in the loaded
// date window, in a fresh local database. Prints RefreshUserTree beside a
// raw fetch of its procedure (the same parameters, every column read
// through the data layer, nothing kept), then the expansion, the model
// alone, the single-node operations. Prints figures; asserts nothing.
//   tremola-bench-users [users=2000] [events=100000] [rounds=5] [script.sql]
// A script given is run on the fresh database before the data is made, to
// measure another version of a procedure against the same data.

#include "fbConnection.h"
#include "fbQuery.h"
#include "fbScript.h"
#include "fbTransaction.h"
#include "modUserManager.h"
#include "testDatabase.h"
#include "zorIniManager.h"
#include "zorResources.h"
#include "zorUserTreeModel.h"
#include "zorUserTreeView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

void Say(const QString &text)
{
    std::printf("%s\n", qPrintable(text));
    std::fflush(stdout);
}

void FillData(TFbConnection &conn, int users, int events)
{
    // Users 11.. with distinct names, events spread over the window (nine in
    // ten open), each assigned to one user and every fifth to a second one.
    const QString script = QStringLiteral(R"(
SET TERM ^ ;
EXECUTE BLOCK AS
DECLARE I INTEGER = 0;
DECLARE E INTEGER;
DECLARE U INTEGER;
BEGIN
  WHILE (I < %1) DO BEGIN
    INSERT INTO UZYTKOWNICY (IMIE, NAZWISKO, LOGIN, HASLO, TYP_UZYTKOWNIKA, AKTYWNY)
      VALUES ('Imie' || :I, 'Nazwisko' || LPAD(:I, 5, '0'), 'u' || :I, '', 1 + MOD(:I, 4), 1);
    I = I + 1;
  END
  I = 0;
  WHILE (I < %2) DO BEGIN
    INSERT INTO ZDARZENIA (ID_TYP, ID_STATUS, DATA, OPIS, ID_AUTOR)
      VALUES (IIF(MOD(:I, 3) = 0, 1, IIF(MOD(:I, 3) = 1, 3, 4)), IIF(MOD(:I, 10) = 0, 4, 3),
              DATEADD(MINUTE, CAST(RAND() * 86400 - 43200 AS INTEGER), CURRENT_TIMESTAMP), 'opis', 0)
      RETURNING ID INTO :E;
    U = 11 + MOD(I * 7919, %1);
    INSERT INTO ZDARZENIA_UZYTKOWNICY (ID_ZDARZENIE, ID_UZYTKOWNIK) VALUES (:E, :U);
    IF (MOD(I, 5) = 0) THEN
      INSERT INTO ZDARZENIA_UZYTKOWNICY (ID_ZDARZENIE, ID_UZYTKOWNIK) VALUES (:E, 11 + MOD(:U + 13, %1));
    I = I + 1;
  END
END^
SET TERM ; ^
)")
                               .arg(users)
                               .arg(events);
    // Runs the whole fill as one script and one EXECUTE BLOCK.
    TFbScript(conn).Run(script, QStringLiteral("bench data"));
}

// CPU seconds of this thread: the embedded engine runs a request in the
// thread that asks, so this is the work done, however busy the machine is.
double ThreadCpuSeconds()
{
    // CLOCK_THREAD_CPUTIME_ID counts only this thread's CPU time; the two parts are joined into
    // seconds.
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

// Wall-clock and thread CPU seconds of one measured run.
struct TTiming {
    double Wall = 0;
    double Cpu = 0;
};

// The tree's procedure read through the data layer as the tree reads it,
// every column converted, nothing kept; the seconds taken.
TTiming RawFetch(TFbConnection &conn, const TUserTreeWindow &w, int *rows)
{
    // Both clocks are read before the transaction starts and after it commits, so both figures
    // include starting and ending it.
    QElapsedTimer t;
    t.start();
    const double cpu = ThreadCpuSeconds();
    TFbTransaction tr(conn, QStringLiteral("raw"));
    TFbQuery q(tr, QStringLiteral("SELECT ID, IMIE, NAZWISKO, TYP_UZYTKOWNIKA, DANE_ISTNIEJA "
                                  "FROM UZYTK_POBIERZ_LISTE_01(:DATA_OD, :DATA_DO, :TYLKO_AKTYWNI, :TYLKO_AKTYWNE)"));
    // The dates and flags come from the window the manager reports; the two flags are bound as 1
    // or 0.
    q.ParamByName("DATA_OD").SetDateTime(w.DateFrom);
    q.ParamByName("DATA_DO").SetDateTime(w.DateTo);
    q.ParamByName("TYLKO_AKTYWNI").SetInt(w.OnlyActiveUsers ? 1 : 0);
    q.ParamByName("TYLKO_AKTYWNE").SetInt(w.OnlyActiveEvents ? 1 : 0);
    q.Open();
    // Field indexes are looked up once, so the row loop does no lookups by name.
    const int fId = q.FieldIndex("ID"), fFirst = q.FieldIndex("IMIE"), fLast = q.FieldIndex("NAZWISKO"),
              fType = q.FieldIndex("TYP_UZYTKOWNIKA"), fData = q.FieldIndex("DANE_ISTNIEJA");
    qint64 sink = 0;
    *rows = 0;
    while (q.Next()) {
        sink += q.Field(fId).AsInt() + q.Field(fType).AsInt() + q.Field(fData).AsInt();
        sink += q.Field(fFirst).AsString().size() + q.Field(fLast).AsString().size();
        ++*rows;
    }
    q.Close();
    tr.Commit();
    const TTiming timing{t.nsecsElapsed() / 1e9, ThreadCpuSeconds() - cpu};
    // The sum is tested only so that the converted values are used; a sum of 42 prints an empty
    // line.
    if (sink == 42)
        std::puts("");
    return timing;
}

// The fastest sample, or 0 when there are none.
double Best(const std::vector<double> &v)
{
    return v.empty() ? 0 : *std::min_element(v.begin(), v.end());
}

// By value; the upper middle value after sorting, and 0 when empty.
double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // toInt gives 0 for text that is not a number. Only rounds is held to at least 1, and an empty
    // script argument means no script.
    const int users = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 2000;
    const int events = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 100000;
    const int rounds = argc > 3 ? qMax(1, QString::fromLocal8Bit(argv[3]).toInt()) : 5;
    const QString script = argc > 4 ? QString::fromLocal8Bit(argv[4]) : QString();
    TModuleDispacher::SetActiveLanguage(TModuleDispacher::Polish);
    TFbConnection::PrepareEmbeddedEngine();

    // The settings live in a temporary folder. The file is created, loaded, and then four values
    // are changed on the object only; nothing here writes them back.
    QTemporaryDir home;
    const QString settings = home.filePath(QStringLiteral("config_main.inizor"));
    TIniManager::CreateInitialFile(settings);
    TIniManager ini(settings);
    ini.LoadSettings();
    // Thirty days before and after today, covering the ±30 days over which the fill spreads event
    // dates.
    ini.LOAD_EVENT_DAY_START = 30;
    ini.LOAD_EVENT_DAY_STOP = 30;
    ini.DONT_LOAD_ENDED_EVENTS = true;
    ini.DONT_LOAD_UNACTIVE_USERS = true;

    try {
        TTestDatabase db(TFbTestMode::Local);
        db.CreateWithSchema();
        auto conn = db.Connect();
        // The optional script runs after the schema and before the data, so the same data meets
        // the script's version of a procedure.
        if (!script.isEmpty()) {
            TFbScript(*conn).RunFile(script);
            Say(QStringLiteral("ran %1").arg(script));
        }
        QElapsedTimer t;
        t.start();
        FillData(*conn, users, events);
        Say(QStringLiteral("data: %1 users, %2 events made in %3 ms").arg(users).arg(events).arg(t.elapsed()));

        // ini is declared outside the try, so it outlives the manager and view that are given its
        // address.
        TUserManager manager(*conn, &ini);
        TUserTreeView view(&manager, &ini);
        view.resize(700, 600);
        view.show();
        // Lets the first show and paint finish before anything is timed.
        QApplication::processEvents();
        TUserTreeModel *tree = manager.TreeModel();

        // The raw fetch and RefreshUserTree in turns, the view shown as in
        // the main window; the paint that follows a refresh is apart.
        int rawRows = 0;
        // The first fetch only warms up; its time is dropped.
        RawFetch(*conn, manager.TreeWindow(), &rawRows); // warms the page cache
        std::vector<double> raw, refresh, rawCpu, refreshCpu, paint;
        for (int i = 0; i < rounds; ++i) {
            const TTiming r = RawFetch(*conn, manager.TreeWindow(), &rawRows);
            raw.push_back(r.Wall);
            rawCpu.push_back(r.Cpu);
            t.restart();
            // The CPU reading is taken right after the wall timer restarts, so both figures cover
            // only RefreshUserTree.
            const double cpu = ThreadCpuSeconds();
            manager.RefreshUserTree();
            refresh.push_back(t.nsecsElapsed() / 1e9);
            refreshCpu.push_back(ThreadCpuSeconds() - cpu);
            t.restart();
            QApplication::processEvents();
            paint.push_back(t.nsecsElapsed() / 1e9);
        }
        // Compares the last raw fetch with the tree's top-level rows, one per user.
        if (rawRows != tree->rowCount())
            Say(QStringLiteral("row counts differ: raw %1, tree %2").arg(rawRows).arg(tree->rowCount()));
        // Counts the users whose node reports children, that is, users with events in the window.
        Say(QStringLiteral("rows: %1 users, %2 with events in the window").arg(tree->rowCount()).arg([&] {
            int n = 0;
            for (int r = 0; r < tree->rowCount(); ++r)
                n += tree->hasChildren(tree->index(r, 0)) ? 1 : 0;
            return n;
        }()));
        // One line per series: best and median wall time, and best CPU time.
        const auto line = [&](const char *what, const std::vector<double> &wall, const std::vector<double> &cpu) {
            Say(QStringLiteral("%1 %2 s best, %3 s median of %4 (CPU %5 s best)")
                    .arg(QLatin1String(what))
                    .arg(Best(wall), 0, 'f', 3)
                    .arg(Median(wall), 0, 'f', 3)
                    .arg(rounds)
                    .arg(Best(cpu), 0, 'f', 3));
        };
        line("raw fetch of UZYTK_POBIERZ_LISTE_01:", raw, rawCpu);
        line("RefreshUserTree:                    ", refresh, refreshCpu);
        // Each ratio prints 0 when its divisor is 0, instead of dividing by zero.
        Say(QStringLiteral("ratio RefreshUserTree / raw fetch:   %1 best, %2 median, CPU %3 (target 1.30 or less)")
                .arg(Best(raw) > 0 ? Best(refresh) / Best(raw) : 0.0, 0, 'f', 2)
                .arg(Median(raw) > 0 ? Median(refresh) / Median(raw) : 0.0, 0, 'f', 2)
                .arg(Best(rawCpu) > 0 ? Best(refreshCpu) / Best(rawCpu) : 0.0, 0, 'f', 2));
        Say(QStringLiteral("painting the view after a refresh:   %1 s median").arg(Median(paint), 0, 'f', 3));

        // Expanding users one by one through the view, as a user would.
        t.restart();
        // At most the first 100 users. Each is expanded through the view, and its child count is
        // read right after.
        const int expandCount = qMin(100, tree->rowCount());
        int expandedEvents = 0;
        for (int r = 0; r < expandCount; ++r) {
            view.expand(tree->index(r, 0));
            expandedEvents += tree->rowCount(tree->index(r, 0));
        }
        QApplication::processEvents();
        Say(QStringLiteral("expanding %1 users in the view: %2 ms (%3 ms each, %4 events)")
                .arg(expandCount)
                .arg(t.elapsed())
                .arg(double(t.elapsed()) / qMax(1, expandCount), 0, 'f', 2)
                .arg(expandedEvents));
        // Collapses everything, so the steps below start from a collapsed view.
        view.collapseAll();

        // The model alone with the whole window loaded (every user expanded),
        // fed from memory so that only the model is measured.
        {
            TUserTreeModel big;
            // Events per user, at least 1; 100,000 events over 2,000 users gives 50.
            const int perUser = qMax(1, events / qMax(1, users));
            big.SetEventLoader([&](qint32 userId, QList<TEventTree> &list) {
                for (int i = 0; i < perUser; ++i) {
                    TEventTree e;
                    // Ids stay distinct across users as long as perUser is under 1,000.
                    e.Id = userId * 1000 + i;
                    // Two in three events are Serwis, the statuses alternate, and the dates lie up
                    // to 16 hours ahead of now.
                    e.TypeName = i % 3 ? QStringLiteral("Serwis") : QStringLiteral("Legalizacja");
                    e.StatusName = i % 2 ? QStringLiteral("Do zrobienia") : QStringLiteral("W toku");
                    e.EventDate = QDateTime::currentDateTime().addSecs(qint64(i % 17) * 3600);
                    list.append(e);
                }
                return true;
            });
            QList<TUserTree> all;
            for (int u = 0; u < users; ++u) {
                TUserTree r;
                r.Id = 11 + u;
                r.FirstName = QStringLiteral("Imie%1").arg(u);
                // Last names repeat every 500 users, so 2,000 users give each name four times and
                // the sort meets equal keys.
                r.LastName = QStringLiteral("Nazwisko%1").arg(u % 500);
                r.HasEvents = true;
                all.append(r);
            }
            t.restart();
            // The timed span covers ResetUsers and LoadEvents on every user; loaded sums the
            // children that result.
            big.ResetUsers(all);
            int loaded = 0;
            for (int r = 0; r < big.rowCount(); ++r) {
                const QModelIndex u = big.index(r, 0);
                big.LoadEvents(u);
                loaded += big.rowCount(u);
            }
            Say(QStringLiteral("model from memory: %1 users, %2 event nodes built in %3 ms")
                    .arg(big.rowCount())
                    .arg(loaded)
                    .arg(t.elapsed()));

            t.restart();
            qint64 calls = 0;
            // Each index() and data() pair counts as one call, over every user and every event, in
            // every column.
            for (int r = 0; r < big.rowCount(); ++r) {
                const QModelIndex u = big.index(r, 0);
                for (int c = 0; c < TUserTreeModel::ColumnCount; ++c, ++calls)
                    big.data(big.index(r, c)).toString();
                for (int e = 0; e < big.rowCount(u); ++e)
                    for (int c = 0; c < TUserTreeModel::ColumnCount; ++c, ++calls)
                        big.data(big.index(e, c, u)).toString();
            }
            const qint64 ns = t.nsecsElapsed();
            Say(QStringLiteral("data() over every node and column: %1 calls, %2 ns per index() + data()")
                    .arg(calls)
                    .arg(double(ns) / qMax<qint64>(1, calls), 0, 'f', 0));
            for (int column = 0; column < TUserTreeModel::ColumnCount; ++column) {
                t.restart();
                // Column 1 is sorted descending, the others ascending, each timed apart.
                big.sort(column, column == 1 ? Qt::DescendingOrder : Qt::AscendingOrder);
                Say(QStringLiteral("sorting by column %1 with %2 event nodes: %3 ms")
                        .arg(column)
                        .arg(loaded)
                        .arg(t.elapsed()));
            }
        }

        t.restart();
        // Ids 11 to 110 make 100 calls, hence the division by 100.
        for (int id = 11; id < 111; ++id)
            manager.RefreshUserEvent(id);
        QApplication::processEvents();
        Say(QStringLiteral("RefreshUserEvent: %1 ms each").arg(double(t.elapsed()) / 100.0, 0, 'f', 2));

        t.restart();
        // Selects the middle user: 1011 with 2,000 users.
        manager.SelectUser(11 + users / 2, false);
        QApplication::processEvents();
        Say(QStringLiteral("SelectUser: %1 ms").arg(t.elapsed()));

        t.restart();
        // A full refresh after the expansions and collapse above, including the paint that follows
        // it.
        manager.RefreshUserTree();
        QApplication::processEvents();
        Say(QStringLiteral("RefreshUserTree after expanding: %1 ms").arg(t.elapsed()));
        view.hide();
        conn->Detach();
    } catch (const std::exception &e) {
        Say(QStringLiteral("failed: %1").arg(QString::fromUtf8(e.what())));
        return 1;
    }
    return 0;
}
