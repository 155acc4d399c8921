/*
 * Runs one crash recipe against a server of its own. It stops any server on the chosen port,
 * starts a fresh one through the test server script, and creates one database to query later. It
 * then creates several more at once on separate threads, drops them, waits with no attachment,
 * runs one login lookup and asks the script whether the server is still up. The helpers derive the
 * tool options and connect parameters from one port and a name, so every database lands in that
 * port's folder. The exit code tells a survived run, a crash or failed call, and a recipe that
 * could not run apart.
 */
#include "loadIcuRecipe.h"

#include "loadOptions.h"

#include "fbConnection.h"
#include "fbError.h"
#include "fbQuery.h"
#include "fbTransaction.h"
#include "zorDbTool.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

#include <cstdio>
#include <thread>
#include <vector>

// The sequence that crashed Firebird 3.0.11's server inside ICU: databases
// created on the running server, no attachment left for a few minutes,
// then one statement comparing text in the Polish collation. It runs on a
// second server of its own (never the shared test server), started by the
// test server script, which keeps ICU resident unless told otherwise.

namespace {

// Used only when the caller left the port at its default, so the recipe keeps off the port of the
// ordinary test server.
constexpr int RecipePort = 3059;
// How many databases the worker threads create at the same time.
constexpr int ParallelCreations = 3;
// Length of the pause with no attachment before the query, checked in milliseconds below as 200 ×
// 1000 = 200000.
constexpr int IdleSeconds = 200;

// Flushes at once so these lines stay in order with the script's output, which is forwarded to the
// same terminal.
void Say(const QString &line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

// Returns the script's exit code, or -1 when it did not finish within 60 s or did not exit
// normally; only a false icuResident changes the child's environment, setting the variable to 0.
int ServerScript(int port, const QStringList &command, bool icuResident)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!icuResident)
        env.insert(QStringLiteral("TREMOLA_FB_ICU_RESIDENT"), QStringLiteral("0"));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    p.start(QStringLiteral("bash"), QStringList{QStringLiteral(TREMOLA_SCRIPTS_DIR "/firebird-test-server.sh"),
                                                QStringLiteral("--port"), QString::number(port)}
                                        + command);
    if (!p.waitForFinished(60000))
        return -1;
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// Each database is reached remotely as "host/port" and stored under the port's folder, e.g. port
// 3059 and name icu-1 give /tmp/tremola-test-fb-3059/icu-1.fdb; each call generates a fresh admin
// password.
TDbToolOptions ToolOptions(const TLoadOptions &o, int port, const QString &name)
{
    TDbToolOptions tool;
    tool.Local = false;
    tool.Host = QStringLiteral("%1/%2").arg(QString::fromLatin1(TLoadOptions::Host)).arg(port);
    tool.Database = QStringLiteral("/tmp/tremola-test-fb-%1/%2.fdb").arg(port).arg(name);
    tool.SysdbaPassword = o.SysdbaPassword;
    tool.AdminPassword = zorDbTool::GeneratePassword();
    tool.ScriptFolder = QStringLiteral(TREMOLA_DATABASE_DIR);
    return tool;
}

// Builds the attach parameters for a database made from ToolOptions, using the SYSDBA password
// from the options.
TFbConnectParams Params(const TDbToolOptions &tool, int port)
{
    TFbConnectParams p;
    p.local = false;
    p.host = QString::fromLatin1(TLoadOptions::Host);
    p.port = port;
    p.database = tool.Database;
    p.password = tool.SysdbaPassword;
    return p;
}

} // namespace

int RunIcuRecipe(const TLoadOptions &o)
{
    const int port = o.Port == TLoadOptions::DefaultPort ? RecipePort : o.Port;
    Say(QStringLiteral("ICU recipe on a server of its own at %1/%2, ICU %3")
            .arg(QString::fromLatin1(TLoadOptions::Host))
            .arg(port)
            .arg(o.IcuWithoutFix ? QStringLiteral("loaded and unloaded by the engine (no fix)")
                                 : QStringLiteral("kept resident")));
    // The result is ignored: this only clears a server that may be left on the port, so the start
    // below begins from a fresh process.
    ServerScript(port, {QStringLiteral("stop"), QStringLiteral("--force")}, true);
    // Returns 2 straight away, without the final stop, when the start fails.
    if (ServerScript(port, {QStringLiteral("start")}, !o.IcuWithoutFix) != 0) {
        Say(QStringLiteral("tremola-load: the recipe's server did not start"));
        return 2;
    }

    // Starts at 2 so any TFbError before the verdict reports that the recipe could not run.
    int code = 2;
    try {
        // Created alone and before the parallel ones; this is the database queried after the pause
        // and not dropped with the others.
        const TDbToolOptions other = ToolOptions(o, port, QStringLiteral("icu-other"));
        if (zorDbTool::Create(other) != 0)
            throw TFbError(QStringLiteral("the database %1 could not be made").arg(other.Database));

        std::vector<TDbToolOptions> created;
        for (int i = 1; i <= ParallelCreations; ++i)
            created.push_back(ToolOptions(o, port, QStringLiteral("icu-%1").arg(i)));
        // Prefilled with -1; each thread writes only its own slot, and all are joined before the
        // slots are read, so no lock is needed.
        std::vector<int> results(created.size(), -1);
        {
            std::vector<std::thread> threads;
            for (size_t i = 0; i < created.size(); ++i)
                threads.emplace_back([&, i] {
                    try {
                        results[i] = zorDbTool::Create(created[i]);
                    } catch (...) {
                        results[i] = -1;
                    }
                });
            for (std::thread &t : threads)
                t.join();
        }
        // The first failed creation throws, leaving databases checked earlier dropped and the
        // later ones on disk.
        for (size_t i = 0; i < created.size(); ++i) {
            if (results[i] != 0)
                throw TFbError(QStringLiteral("the database %1 could not be made").arg(created[i].Database));
            // Each database is attached only to drop it, so no attachment stays open during the
            // pause.
            TFbConnection c;
            c.Attach(Params(created[i], port));
            c.DropDatabase();
        }
        Say(QStringLiteral("%1 databases made at once and dropped; no attachment for %2 s")
                .arg(ParallelCreations)
                .arg(IdleSeconds));
        QElapsedTimer idle;
        idle.start();
        while (idle.elapsed() < IdleSeconds * 1000LL)
            QThread::msleep(1000);

        // Filled by the inner catch, so a failed call still lets the status check run and be
        // reported.
        QString failure;
        try {
            TFbConnection c;
            c.Attach(Params(other, port));
            TFbTransaction tr(c, QStringLiteral("recipe"), true);
            tr.Start();
            // Only whether the statement runs matters; the rows are never read.
            TFbQuery q(tr, QStringLiteral("SELECT * FROM UZYTK_POBIERZ_BY_LOGIN(:LOGIN, :HASLO)"));
            q.ParamByName(QStringLiteral("LOGIN")).SetString(QStringLiteral("admin"));
            q.ParamByName(QStringLiteral("HASLO")).SetString(QStringLiteral("-"));
            q.Open();
            q.Close();
            tr.Commit();
        } catch (const TFbError &e) {
            failure = e.Message();
        }
        // Gives the server a second before the status check.
        QThread::msleep(1000);
        const bool alive = ServerScript(port, {QStringLiteral("status")}, true) == 0;
        if (!failure.isEmpty())
            Say(QStringLiteral("The call after the pause failed: ") + failure);
        Say(alive ? QStringLiteral("RESULT: the server survived") : QStringLiteral("RESULT: the server CRASHED"));
        // 0 needs both a live server and a successful call; a live server with a failed call still
        // gives 1.
        code = alive && failure.isEmpty() ? 0 : 1;
        // The queried database is dropped only when the server is up; after a crash it stays on
        // disk.
        if (alive) {
            TFbConnection c;
            c.Attach(Params(other, port));
            c.DropDatabase();
        }
    } catch (const TFbError &e) {
        Say(QStringLiteral("tremola-load: the recipe could not run: ") + e.Message());
        code = 2;
    }
    // Reached after a verdict and after a TFbError alike, so the recipe's server is stopped in
    // both cases.
    ServerScript(port, {QStringLiteral("stop"), QStringLiteral("--force")}, true);
    return code;
}
