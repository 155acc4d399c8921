// tremola-dbtool: creates Tremola databases from the scripts of the
// database folder, fills them with demo data, sets up a workstation on first
// start and writes connection parameters files. Run with --help.

#include "fbConnection.h"
#include "fbError.h"
#include "zorDbTool.h"
#include "zorDbToolBackup.h"
#include "zorIniManager.h"
#include "zorPaths.h"
#include "zorWorkstationUser.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

namespace {

// Both streams are function statics, built on first use and shared by every later call, including
// the Log callback set below; Qt::endl after each line flushes them.
QTextStream &Out()
{
    static QTextStream s(stdout);
    return s;
}

QTextStream &Err()
{
    static QTextStream s(stderr);
    return s;
}

// Returns the file's first line with surrounding whitespace and the line break trimmed; a file
// that cannot be opened gives an empty string, which then stands as the SYSDBA password.
QString ReadSecretFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readLine()).trimmed();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tremola-dbtool"));
    // Done before parsing, so it has run before any command below opens a database.
    TFbConnection::PrepareEmbeddedEngine();

    QCommandLineParser p;
    p.setApplicationDescription(
        QStringLiteral("Creates and fills Tremola databases.\n\n"
                       "Commands:\n"
                       "  first-start                 set up this user's data folder: settings file and a local\n"
                       "                              database with demo data (does nothing when they exist)\n"
                       "  create-local FILE           create a database file through the embedded engine\n"
                       "  create-remote HOST DATABASE create a database on a server (HOST or HOST/PORT; DATABASE\n"
                       "                              is a path the server may write) and the server user the\n"
                       "                              workstations connect as (--user, --user-password)\n"
                       "  user-remote HOST DATABASE   create that user for an existing database, or give it\n"
                       "                              the rights of procedures added since\n"
                       "  demo-local FILE             add demo data to an existing database file\n"
                       "  make-zorx FILE HOST DATABASE  write a connection parameters file for the server user\n"
                       "                              (with its password when --user-password is given)\n"
                       "  admin-password-local FILE   set a forgotten password of the \"Admin\" login (the one of\n"
                       "                              --admin-password, or a generated one that is printed)\n"
                       "  admin-password-remote HOST DATABASE  the same on a server\n"
                       "  backup [HOST] DATABASE      back up a database file (or, with HOST, a database on a\n"
                       "                              server) to a new file of the backup folder (--folder, else\n"
                       "                              the settings'), verify it, keep the newest (--keep N)\n"
                       "  restore BACKUP [HOST] DATABASE  restore a backup: into a database file (an existing one\n"
                       "                              is replaced once the copy checks out and kept as\n"
                       "                              FILE.before-restore), or into a new database on a server\n"
                       "  validate [HOST] DATABASE    check the database (reads only): errors, size, transaction\n"
                       "                              gap, last good backup\n"
                       "Exit codes of backup, restore and validate: 0 done; 1 a fault found or the work refused\n"
                       "(the backup did not verify, a damaged backup, validation errors); 2 wrong use or no\n"
                       "connection (wrong SYSDBA password, missing folder, server not reached).\n\n"
                       "A database for the scale benchmarks (one customer with 2,000 scales):\n"
                       "  tremola-dbtool create-local FILE --demo 50 --bench-scales 2000\n"
                       "A database for measuring the knowledge base (one type with 20,000 elements):\n"
                       "  tremola-dbtool create-local FILE --demo 10 --bench-knowledge 20000"));
    p.addHelpOption();
    p.addPositionalArgument(QStringLiteral("command"), QStringLiteral("What to do (see above)."));
    const QCommandLineOption demo(QStringLiteral("demo"), QStringLiteral("Add demo data for N customers."),
                                  QStringLiteral("N"));
    const QCommandLineOption empty(QStringLiteral("empty"),
                                   QStringLiteral("Production database: locations only, no demo data."));
    const QCommandLineOption adminPassword(QStringLiteral("admin-password"),
                                           QStringLiteral("Password of the Admin login (generated when omitted)."),
                                           QStringLiteral("PASSWORD"));
    const QCommandLineOption sysdbaFile(QStringLiteral("sysdba-password-file"),
                                        QStringLiteral("File whose first line is the server's SYSDBA password "
                                                       "(default: the password of this user's settings when they "
                                                       "still connect as SYSDBA)."),
                                        QStringLiteral("FILE"));
    const QCommandLineOption user(
        QStringLiteral("user"),
        QStringLiteral("Server user the workstations connect as (default: %1).").arg(zorWorkstationUser::DefaultName),
        QStringLiteral("NAME"));
    const QCommandLineOption userPassword(
        QStringLiteral("user-password"),
        QStringLiteral("Its password (generated and printed when a new user is made without one)."),
        QStringLiteral("PASSWORD"));
    const QCommandLineOption seed(QStringLiteral("seed"), QStringLiteral("Seed of the demo data."), QStringLiteral("N"),
                                  QStringLiteral("1"));
    const QCommandLineOption benchScales(
        QStringLiteral("bench-scales"),
        QStringLiteral("With demo data: one more customer with N scales, each with 3 or 4 legal verifications "
                       "and their people (for benchmarks)."),
        QStringLiteral("N"));
    const QCommandLineOption benchKnowledge(
        QStringLiteral("bench-knowledge"),
        QStringLiteral("With demo data: one more knowledge type with N elements (for measuring)."),
        QStringLiteral("N"));
    const QCommandLineOption backupFolder(
        QStringLiteral("folder"), QStringLiteral("backup, validate: the backup folder."), QStringLiteral("FOLDER"));
    const QCommandLineOption keepCount(
        QStringLiteral("keep"), QStringLiteral("backup: how many backups the folder keeps."), QStringLiteral("N"));
    p.addOptions({demo, empty, adminPassword, sysdbaFile, user, userPassword, seed, benchScales, benchKnowledge,
                  backupFolder, keepCount});
    // process handles --help and rejects unknown options itself, ending the program before any
    // command is looked at.
    p.process(app);

    const QStringList args = p.positionalArguments();
    // showHelp prints the help and ends the program with exit code 2, the code for wrong use.
    if (args.isEmpty())
        p.showHelp(2);
    const QString command = args.first();

    TDbToolOptions o;
    // Option values that are not numbers read as 0: --demo x adds no demo data, while
    // --bench-scales x or --bench-knowledge x are refused below as not above 0.
    o.DemoCustomers = p.isSet(demo) ? p.value(demo).toInt() : 0;
    // --seed defaults to "1"; text that is not a number reads as 0.
    o.Seed = p.value(seed).toUInt();
    o.BenchScales = p.isSet(benchScales) ? p.value(benchScales).toInt() : 0;
    // Given at all but with 0, a negative number or no number is wrong use (exit 2); not given,
    // the count stays 0.
    if (p.isSet(benchScales) && o.BenchScales <= 0) {
        Err() << "--bench-scales needs a number of scales above 0." << Qt::endl;
        return 2;
    }
    o.BenchKnowledge = p.isSet(benchKnowledge) ? p.value(benchKnowledge).toInt() : 0;
    if (p.isSet(benchKnowledge) && o.BenchKnowledge <= 0) {
        Err() << "--bench-knowledge needs a number of elements above 0." << Qt::endl;
        return 2;
    }
    // These are empty strings when the options are absent; the commands then generate an Admin
    // password or use the default server user.
    o.AdminPassword = p.value(adminPassword);
    o.WorkstationUser = p.value(user);
    o.WorkstationPassword = p.value(userPassword);
    o.ScriptFolder = zorPaths::ProgramFolder(QStringLiteral("database"));
    // The SYSDBA password comes from the given file; otherwise from this user's settings, but only
    // when those settings still connect as SYSDBA, else it stays empty.
    if (p.isSet(sysdbaFile)) {
        o.SysdbaPassword = ReadSecretFile(p.value(sysdbaFile));
    } else {
        TIniManager ini(zorPaths::SettingsFile());
        ini.LoadSettings();
        if (ini.ServerUser() == QLatin1String("SYSDBA"))
            o.SysdbaPassword = ini.ServerPassword();
    }
    // Every message of the commands goes to stdout through this callback, one line per call;
    // main's own errors go to stderr.
    o.Log = [](const QString &line) { Out() << line << Qt::endl; };

    try {
        // first-start takes no further argument and is decided before the bench checks below, so
        // they never stop it.
        if (command == QLatin1String("first-start") && args.size() == 1) {
            // --empty wins over --demo; with neither, 50 customers of demo data are added.
            // Example: first-start --demo 5 gives 5, first-start --empty --demo 5 gives 0.
            o.DemoCustomers = p.isSet(empty) ? 0 : (p.isSet(demo) ? o.DemoCustomers : 50);
            return zorDbTool::FirstStart(o);
        }
        // Only create-local and create-remote are checked here; demo-local raises a count of 0 or
        // less to 50 below, so there the bench options always have demo data to add to.
        if (o.BenchScales > 0 && o.DemoCustomers <= 0 && command.startsWith(QLatin1String("create-"))) {
            Err() << "--bench-scales adds to demo data; give --demo N as well." << Qt::endl;
            return 2;
        }
        if (o.BenchKnowledge > 0 && o.DemoCustomers <= 0 && command.startsWith(QLatin1String("create-"))) {
            Err() << "--bench-knowledge adds to demo data; give --demo N as well." << Qt::endl;
            return 2;
        }
        // Each command is matched together with its exact count of positional arguments, the
        // command included; a wrong count falls through to the unknown-command message and exit 2.
        if (command == QLatin1String("create-local") && args.size() == 2) {
            o.Database = args[1];
            o.Local = true;
            return zorDbTool::Create(o);
        }
        if (command == QLatin1String("create-remote") && args.size() == 3) {
            o.Host = args[1];
            o.Database = args[2];
            o.Local = false;
            return zorDbTool::Create(o);
        }
        if (command == QLatin1String("user-remote") && args.size() == 3) {
            o.Host = args[1];
            o.Database = args[2];
            o.Local = false;
            return zorDbTool::SetUpWorkstationUser(o);
        }
        if (command == QLatin1String("demo-local") && args.size() == 2) {
            o.Database = args[1];
            o.Local = true;
            if (o.DemoCustomers <= 0)
                o.DemoCustomers = 50;
            return zorDbTool::AddDemoData(o);
        }
        if (command == QLatin1String("admin-password-local") && args.size() == 2) {
            o.Database = args[1];
            o.Local = true;
            return zorDbTool::ResetAdminPassword(o);
        }
        if (command == QLatin1String("admin-password-remote") && args.size() == 3) {
            o.Host = args[1];
            o.Database = args[2];
            o.Local = false;
            return zorDbTool::ResetAdminPassword(o);
        }
        // Two arguments name a database file; three give HOST and DATABASE. The database is always
        // the last argument, so "backup srv/3050 /data/x.fdb" sets Host to srv/3050 and Database
        // to /data/x.fdb.
        if ((command == QLatin1String("backup") || command == QLatin1String("validate")) && args.size() >= 2
            && args.size() <= 3) {
            o.Local = args.size() == 2;
            o.Host = o.Local ? QString() : args[1];
            o.Database = args.last();
            if (command == QLatin1String("validate"))
                return zorDbTool::ValidateDatabase(o, p.value(backupFolder));
            // keep stays 0 when --keep is absent; a given value of 0, a negative one or a
            // non-number is wrong use.
            const int keep = p.isSet(keepCount) ? p.value(keepCount).toInt() : 0;
            if (p.isSet(keepCount) && keep <= 0) {
                Err() << "--keep needs a number above 0." << Qt::endl;
                return 2;
            }
            return zorDbTool::BackupDatabase(o, p.value(backupFolder), keep);
        }
        // args[1] is always the backup; three arguments restore into a file, four into a server
        // database with HOST at args[2].
        if (command == QLatin1String("restore") && args.size() >= 3 && args.size() <= 4) {
            o.Local = args.size() == 3;
            o.Host = o.Local ? QString() : args[2];
            o.Database = args.last();
            return zorDbTool::RestoreDatabase(o, args[1]);
        }
        if (command == QLatin1String("make-zorx") && args.size() == 4) {
            return zorDbTool::MakeParamsFile(args[1], args[2], args[3], o);
        }
    } catch (const TFbError &e) {
        Err() << "Database error: " << e.Message() << Qt::endl;
        return 1;
    }
    Err() << "Unknown command or wrong arguments; see --help." << Qt::endl;
    return 2;
}
