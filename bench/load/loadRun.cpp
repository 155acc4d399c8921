/*
 * Runs a load test against a Firebird test server and checks its outcome. RunLoad makes a fresh
 * database and program users as SYSDBA, records the orphan counts as a baseline, then starts this
 * same executable once per client, each writing a journal. Half-way through, client 1 may be
 * SIGKILLed while a journal line shows a save as open. After all clients end, CheckRun compares
 * the journals with the database and the orphan counts with the baseline. VerifyKeptRun repeats
 * CheckRun on a kept run, with an empty baseline.
 */
#include "loadRun.h"

#include "loadChecks.h"
#include "loadJournal.h"
#include "loadOptions.h"

#include "fbConnection.h"
#include "fbError.h"
#include "fbQuery.h"
#include "fbTransaction.h"
#include "modUserManager.h"
#include "zorConstants.h"
#include "zorDbTool.h"
#include "zorPassword.h"
#include "zorWorkstationUser.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <memory>

using namespace zorLoad;

namespace {

// Flushes after every line, so the parent's output stays in order with the output of the clients,
// which share its stdout.
void Say(const QString &text)
{
    std::printf("%s\n", qPrintable(text));
    std::fflush(stdout);
}

// The folder of the test server's databases (scripts/firebird-test-server.sh).
QString ServerFolder(const TLoadOptions &o)
{
    // Port 3050 gives "/tmp/tremola-test-fb" and port 3051 gives "/tmp/tremola-test-fb-3051"; the
    // database path is built on this folder.
    return o.Port == TLoadOptions::DefaultPort ? QStringLiteral("/tmp/tremola-test-fb")
                                               : QStringLiteral("/tmp/tremola-test-fb-%1").arg(o.Port);
}

TFbConnectParams Params(const TLoadOptions &o)
{
    TFbConnectParams p;
    p.local = false;
    p.host = QString::fromLatin1(TLoadOptions::Host);
    p.port = o.Port == TLoadOptions::DefaultPort ? 0 : o.Port;
    p.database = o.Database;
    p.password = o.SysdbaPassword;
    return p;
}

// Runs sql in its own short transaction and collects the first column of every row as an int; the
// query is expected to return one ID column.
QList<qint32> ReadIds(TFbConnection &c, const QString &sql)
{
    TFbTransaction tr(c, QStringLiteral("loadSetup"), true);
    TFbQuery q(tr, sql);
    q.Open();
    QList<qint32> ids;
    while (q.Next())
        ids.append(q.Field(0).AsInt());
    q.Close();
    tr.Commit();
    return ids;
}

// Adds the program users the clients log in as; returns their logins.
QStringList AddUsers(TFbConnection &c, const QString &adminPassword, const QString &password, int count)
{
    // Users are saved as Admin, so Admin must log in first with the password the database tool
    // generated, hashed with the database's salt.
    TUserManager users(c, nullptr);
    const std::optional<QString> salt = users.PasswordSalt();
    // A missing salt and a login result of 0 or less both count as failure; the TFbError makes
    // RunLoad stop with exit code 2.
    if (!salt
        || users.Login(QStringLiteral("Admin"), zorPassword::ForServer(QStringLiteral("Admin"), adminPassword, *salt))
               <= 0)
        throw TFbError(QStringLiteral("Admin could not log in: ") + FbRunLastError().Message());
    QStringList logins;
    // Logins are numbered from 1, so client i (1..count) gets logins.at(i - 1), for example
    // "obciazenie3" for client 3.
    for (int i = 1; i <= count; ++i) {
        const QString login = QStringLiteral("obciazenie%1").arg(i);
        const TOutcome o =
            users.SaveUser(0, utUser, true, QString(), zorPassword::ForServer(login, password, *salt), login,
                           QStringLiteral("Obciążenie"), QStringLiteral("Stanowisko %1").arg(i), true);
        if (!o.Ok())
            throw TFbError(QStringLiteral("the user %1 could not be added (%2) %3")
                               .arg(login, OutcomeName(o.Status), o.ErrorText));
        logins.append(login);
    }
    return logins;
}

// The journal's last whole line starts an operation that changes data.
bool InsideSave(const QString &journal)
{
    // A missing or unreadable journal counts as not inside a save, so the kill loop only waits
    // until its 5 s limit.
    QFile f(journal);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = f.size();
    // Reads only the last 512 bytes; the line being checked is expected to fit inside them.
    f.seek(std::max<qint64>(0, size - 512));
    const QByteArray tail = f.readAll();
    // A tail without a final newline ends in a line still being written, which is not judged.
    if (!tail.endsWith('\n'))
        return false;
    // Searching from size - 2 skips the final newline, so start falls on the first byte of the
    // last whole line.
    const qsizetype start = tail.lastIndexOf('\n', tail.size() - 2) + 1;
    const QList<QByteArray> p = tail.mid(start).split('\t');
    // Journal fields are tab-separated: a line such as "B", index, "save", entity opens an
    // operation, and any operation but "read" changes data.
    return p.size() >= 4 && p[0] == "B" && p[2] != "read";
}

void PrintCounts(const char *title, const QMap<QString, qint64> &counts)
{
    Say(QString::fromUtf8(title));
    if (counts.isEmpty())
        Say(QStringLiteral("  none"));
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        Say(QStringLiteral("  %1  %2").arg(it.value(), 7).arg(it.key()));
}

// Reads the journals, checks them against the database and the relations
// against the counts before the run, prints the figures. Returns 0 when
// every check passed, else 1.
int CheckRun(const TLoadOptions &o, const QStringList &journals, const TRelationCounts &baseline,
             const QString &clientsLine, double seconds)
{
    // 0 while every check passes; any problem sets it to 1 and never back to 0.
    int code = 0;
    // The journals.
    QList<TJournalEntry> all;
    for (int i = 0; i < journals.size(); ++i) {
        QString error;
        // Journal i gets client number i + 1, matching the numbering of the client%1.journal
        // files; a reading error is reported, but the entries read are still checked.
        all += ReadJournal(journals.at(i), i + 1, &error);
        if (!error.isEmpty()) {
            Say(QStringLiteral("PROBLEM: ") + error);
            code = 1;
        }
    }
    qint64 reads = 0, saves = 0, unfinished = 0;
    QMap<QString, qint64> failures, committed;
    // Entries are grouped by kind, for example "read customer" or "save customer"; failures also
    // carry the server's answer, so each distinct refusal is counted apart.
    for (const TJournalEntry &e : all) {
        const QString kind = e.Op == QLatin1String("read") ? QStringLiteral("read %1").arg(e.Entity)
                                                           : QStringLiteral("%1 %2").arg(e.Op, e.Entity);
        if (e.State == TJournalEntry::Committed) {
            (e.Op == QLatin1String("read") ? reads : saves)++;
            committed[kind]++;
        } else if (e.State == TJournalEntry::Failed) {
            failures[QStringLiteral("%1: %2").arg(kind, e.Status)]++;
        } else {
            ++unfinished;
        }
    }

    // The server, and the checks.
    TCheckResult check;
    TRelationCounts orphans;
    // A failed attach or check ends at once with 1 and prints none of the figures.
    try {
        TFbConnection admin;
        admin.Attach(Params(o));
        Say(QStringLiteral("Server: alive"));
        check = CheckJournals(admin, all);
        orphans = CountOrphans(admin);
        admin.Detach();
    } catch (const TFbError &e) {
        Say(QStringLiteral("PROBLEM: the server does not answer: ") + e.Message());
        return 1;
    }

    Say(clientsLine);
    // Rates are per second of run time; verify passes 0 seconds, which gives 0.0 instead of a
    // division by zero.
    Say(QStringLiteral("Operations: %1 saves and deletes committed (%2/s), %3 reads (%4/s), %5 left unfinished by "
                       "the kill")
            .arg(saves)
            .arg(seconds > 0 ? saves / seconds : 0.0, 0, 'f', 1)
            .arg(reads)
            .arg(seconds > 0 ? reads / seconds : 0.0, 0, 'f', 1)
            .arg(unfinished));
    PrintCounts("Committed, by kind:", committed);
    PrintCounts("Not done, by kind and answer (\"changed meanwhile\" is the lost-update refusal, not a fault):",
                failures);
    Say(QStringLiteral("Checked %1 records: %2 lost, %3 deletes undone, %4 duplicated, %5 half-written")
            .arg(check.Checked)
            .arg(check.Lost)
            .arg(check.Resurrected)
            .arg(check.Duplicated)
            .arg(check.HalfWritten));
    for (const QString &p : check.Problems)
        Say(QStringLiteral("PROBLEM: ") + p);
    // Any lost, undone, duplicated or half-written record fails the run; the Problems lines alone
    // do not.
    if (check.Lost + check.Resurrected + check.Duplicated + check.HalfWritten > 0)
        code = 1;
    qint64 orphanRows = 0;
    for (int i = 0; i < orphans.size(); ++i) {
        // Relations are paired with the baseline by position; a missing baseline entry (always
        // under --verify) counts as 0 rows before.
        const qint64 before = i < baseline.size() ? baseline.at(i).second : 0;
        const qint64 now = orphans.at(i).second;
        if (now < 0 || now > before) {
            Say(QStringLiteral("PROBLEM: %1: %2 rows (%3 before the run)")
                    .arg(orphans.at(i).first)
                    .arg(now)
                    .arg(before));
            // A relation's problem adds its growth, so 2 before and 5 now adds 3; a negative count
            // adds 1, so each problem relation adds at least 1.
            orphanRows += std::max<qint64>(now - before, 1);
            code = 1;
        }
    }
    Say(QStringLiteral("Relations checked: %1, orphan rows: %2").arg(orphans.size()).arg(orphanRows));
    return code;
}

} // namespace

int RunLoad(TLoadOptions o)
{
    // Exit code 2 means the run could not be made, as opposed to 1 for a failed check.
    if (o.SysdbaPassword.isEmpty()) {
        Say(QStringLiteral("tremola-load: set TREMOLA_TEST_SYSDBA_PASSWORD to the test server's SYSDBA password"));
        return 2;
    }
    // The temporary folder lives until RunLoad returns and is removed then unless --keep was
    // given, in which case its path is reported at the end.
    std::unique_ptr<QTemporaryDir> temp;
    if (o.Folder.isEmpty()) {
        temp = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/tremola-load-XXXXXX"));
        temp->setAutoRemove(!o.Keep);
        o.Folder = temp->path();
    }
    QDir().mkpath(o.Folder);
    // The process id in the file name keeps simultaneous runs on one server apart.
    o.Database = ServerFolder(o) + QStringLiteral("/load-%1.fdb").arg(getpid());

    Say(QStringLiteral("Load: %1 clients for %2 s on %3:%4 (%5 demo customers)")
            .arg(o.Clients)
            .arg(o.Seconds)
            .arg(o.Server(), o.Database)
            .arg(o.Customers));
    TDbToolOptions tool;
    tool.Local = false;
    tool.Host = o.Server();
    tool.Database = o.Database;
    tool.SysdbaPassword = o.SysdbaPassword;
    // Fresh random passwords for Admin and the server user; the server user's password reaches
    // clients only through the environment.
    tool.AdminPassword = zorDbTool::GeneratePassword();
    tool.WorkstationUser = QStringLiteral("TREMOLA_LOAD_%1").arg(getpid());
    tool.WorkstationPassword = zorDbTool::GeneratePassword();
    // The normalized name is the one used later to drop the user and in the messages.
    o.ServerUser = zorWorkstationUser::Normalized(tool.WorkstationUser);
    tool.ScriptFolder = QStringLiteral(TREMOLA_DATABASE_DIR);
    tool.DemoCustomers = o.Customers;
    tool.Seed = o.Seed;
    tool.Log = [](const QString &line) { Say(QStringLiteral("  ") + line); };
    QElapsedTimer clock;
    clock.start();
    try {
        // A nonzero result from Create has already been logged through tool.Log, so only the exit
        // code is set here.
        if (zorDbTool::Create(tool) != 0)
            return 2;
    } catch (const TFbError &e) {
        Say(QStringLiteral("tremola-load: the database could not be made: ") + e.Message());
        return 2;
    }
    Say(QStringLiteral("Database made in %1 s; the clients connect as the server user %2")
            .arg(clock.elapsed() / 1000.0, 0, 'f', 1)
            .arg(o.ServerUser));

    TFbConnection admin;
    const QString userPassword = zorDbTool::GeneratePassword();
    QStringList logins;
    TRelationCounts baseline;
    int code = 0;
    QList<int> clientCodes;
    bool killed = false;
    qint64 runMs = 0;
    try {
        admin.Attach(Params(o));
        logins = AddUsers(admin, tool.AdminPassword, userPassword, o.Clients);
        // The clients get at most 30 city IDs and at most 12 customer IDs of the customer type,
        // the same for every client.
        o.CityIds = ReadIds(admin, QStringLiteral("SELECT FIRST 30 ID FROM MIASTA ORDER BY ID"));
        o.SharedCustomerIds = ReadIds(
            admin,
            QStringLiteral("SELECT FIRST 12 ID FROM KLIENCI WHERE TYP = %1 ORDER BY ID").arg(zorPartyType::Customer));
        // Counted before any client runs, so rows left orphaned by the demo data itself do not
        // fail the run.
        baseline = CountOrphans(admin);
        admin.Detach();
    } catch (const TFbError &e) {
        Say(QStringLiteral("tremola-load: setting up failed: ") + e.Message());
        return 2;
    }

    // The clients.
    QList<std::shared_ptr<QProcess>> clients;
    QStringList journals;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TREMOLA_LOAD_PASSWORD"), userPassword);
    env.insert(QStringLiteral("TREMOLA_LOAD_SERVER_PASSWORD"), tool.WorkstationPassword);
    // The clients never see the administrator's password.
    env.remove(QStringLiteral("TREMOLA_TEST_SYSDBA_PASSWORD"));
    // Each client gets a copy of the options, so its index, login and journal do not leak into o,
    // which CheckRun uses later.
    for (int i = 1; i <= o.Clients; ++i) {
        TLoadOptions c = o;
        c.ClientIndex = i;
        c.Login = logins.at(i - 1);
        c.Journal = o.Folder + QStringLiteral("/client%1.journal").arg(i);
        journals.append(c.Journal);
        auto p = std::make_shared<QProcess>();
        p->setProcessEnvironment(env);
        // Client output goes straight to this process's stdout and stderr, mixed with the parent's
        // lines.
        p->setProcessChannelMode(QProcess::ForwardedChannels);
        p->start(QCoreApplication::applicationFilePath(), c.ClientArguments());
        clients.append(p);
    }
    // Run time is measured from here, so database setup is not counted in the rates.
    clock.restart();
    for (const auto &p : clients)
        if (!p->waitForStarted(10000))
            Say(QStringLiteral("tremola-load: a client did not start"));

    // Half-way: one client SIGKILLed while a save of his is open.
    if (o.KillOne && o.Clients >= 2) {
        // Half the run length in ms: 30 s sleeps 15000 ms.
        QThread::msleep(quint64(o.Seconds) * 500);
        QElapsedTimer wait;
        wait.start();
        // Polls client 1's journal for up to 5 s for an open save; after that it kills anyway and
        // the message says "between operations".
        while (!InsideSave(journals.first()) && wait.elapsed() < 5000)
            QThread::usleep(200);
        // A client that has already exited is not killed, and killed stays false.
        if (clients.first()->state() == QProcess::Running) {
            ::kill(pid_t(clients.first()->processId()), SIGKILL);
            killed = true;
            Say(QStringLiteral("Client 1 killed after %1 s%2")
                    .arg(clock.elapsed() / 1000.0, 0, 'f', 1)
                    .arg(InsideSave(journals.first()) ? QStringLiteral(", inside a save")
                                                      : QStringLiteral(" (between operations)")));
        }
    }
    for (const auto &p : clients) {
        // Each wait allows the run length plus 90 s (30 s gives 120000 ms); a client still running
        // then is killed and counts as failed.
        if (!p->waitForFinished((o.Seconds + 90) * 1000)) {
            p->kill();
            p->waitForFinished(5000);
        }
    }
    runMs = clock.elapsed();
    for (int i = 0; i < clients.size(); ++i) {
        // Only client 1 may have been killed, and its nonzero end is not reported as a problem.
        const bool wasKilled = killed && i == 0;
        const bool ok = clients[i]->exitStatus() == QProcess::NormalExit && clients[i]->exitCode() == 0;
        clientCodes.append(ok ? 0 : 1);
        if (!ok && !wasKilled) {
            Say(QStringLiteral("PROBLEM: client %1 ended with code %2").arg(i + 1).arg(clients[i]->exitCode()));
            code = 1;
        }
    }

    const double seconds = runMs / 1000.0;
    if (CheckRun(o, journals, baseline,
                 QStringLiteral("\nClients: %1 (%2 ended normally%3), run %4 s")
                     .arg(o.Clients)
                     .arg(clientCodes.count(0))
                     .arg(killed ? QStringLiteral(", 1 killed") : QString())
                     .arg(seconds, 0, 'f', 1),
                 seconds)
        != 0)
        code = 1;
    // The server user is dropped before the database; a failed drop is only reported and leaves
    // the result unchanged.
    if (!o.Keep) {
        try {
            TFbConnection c;
            c.Attach(Params(o));
            zorWorkstationUser::Drop(c, o.ServerUser);
            c.DropDatabase();
        } catch (const TFbError &e) {
            Say(QStringLiteral("tremola-load: the database could not be dropped: ") + e.Message());
        }
    } else {
        Say(QStringLiteral("Kept: %1, the server user %2 and the journals in %3")
                .arg(o.Database, o.ServerUser, o.Folder));
    }
    Say(code == 0 ? QStringLiteral("RESULT: all checks passed") : QStringLiteral("RESULT: checks failed"));
    return code;
}

int VerifyKeptRun(const TLoadOptions &o)
{
    if (o.SysdbaPassword.isEmpty() || o.Folder.isEmpty() || o.Database.isEmpty()) {
        Say(QStringLiteral("tremola-load: --verify needs --folder, --database and TREMOLA_TEST_SYSDBA_PASSWORD"));
        return 2;
    }
    QStringList journals;
    // Collects client1.journal, client2.journal and so on, stopping at the first missing number.
    for (int i = 1; QFile::exists(o.Folder + QStringLiteral("/client%1.journal").arg(i)); ++i)
        journals.append(o.Folder + QStringLiteral("/client%1.journal").arg(i));
    const int code = CheckRun(o, journals, TRelationCounts(),
                              QStringLiteral("\nJournals of %1 clients checked again").arg(journals.size()), 0);
    Say(code == 0 ? QStringLiteral("RESULT: all checks passed") : QStringLiteral("RESULT: checks failed"));
    return code;
}
