// tremola-dbtool: creates Tremola databases from the scripts of the
// database folder, fills them with demo data, sets up a workstation on first
// start and writes connection parameters files. Run with --help.

#include "fbConnection.h"
#include "fbError.h"
#include "zorDbTool.h"
#include "zorIniManager.h"
#include "zorPaths.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

namespace {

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
    TFbConnection::PrepareEmbeddedEngine();

    QCommandLineParser p;
    p.setApplicationDescription(
        QStringLiteral("Creates and fills Tremola databases.\n\n"
                       "Commands:\n"
                       "  first-start                 set up this user's data folder: settings file and a local\n"
                       "                              database with demo data (does nothing when they exist)\n"
                       "  create-local FILE           create a database file through the embedded engine\n"
                       "  create-remote HOST DATABASE create a database on a server (HOST or HOST/PORT; DATABASE\n"
                       "                              is a path the server may write)\n"
                       "  demo-local FILE             add demo data to an existing database file\n"
                       "  make-zorx FILE HOST DATABASE  write a connection parameters file\n"
                       "  admin-password-local FILE   set a forgotten password of the \"Admin\" login (the one of\n"
                       "                              --admin-password, or a generated one that is printed)\n"
                       "  admin-password-remote HOST DATABASE  the same on a server\n\n"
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
                                                       "(default: the password of this user's settings)."),
                                        QStringLiteral("FILE"));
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
    p.addOptions({demo, empty, adminPassword, sysdbaFile, seed, benchScales, benchKnowledge});
    p.process(app);

    const QStringList args = p.positionalArguments();
    if (args.isEmpty())
        p.showHelp(2);
    const QString command = args.first();

    TDbToolOptions o;
    o.DemoCustomers = p.isSet(demo) ? p.value(demo).toInt() : 0;
    o.Seed = p.value(seed).toUInt();
    o.BenchScales = p.isSet(benchScales) ? p.value(benchScales).toInt() : 0;
    if (p.isSet(benchScales) && o.BenchScales <= 0) {
        Err() << "--bench-scales needs a number of scales above 0." << Qt::endl;
        return 2;
    }
    o.BenchKnowledge = p.isSet(benchKnowledge) ? p.value(benchKnowledge).toInt() : 0;
    if (p.isSet(benchKnowledge) && o.BenchKnowledge <= 0) {
        Err() << "--bench-knowledge needs a number of elements above 0." << Qt::endl;
        return 2;
    }
    o.AdminPassword = p.value(adminPassword);
    o.ScriptFolder = zorPaths::ProgramFolder(QStringLiteral("database"));
    if (p.isSet(sysdbaFile)) {
        o.SysdbaPassword = ReadSecretFile(p.value(sysdbaFile));
    } else {
        TIniManager ini(zorPaths::SettingsFile());
        ini.LoadSettings();
        o.SysdbaPassword = ini.ServerPassword();
    }
    o.Log = [](const QString &line) { Out() << line << Qt::endl; };

    try {
        if (command == QLatin1String("first-start") && args.size() == 1) {
            o.DemoCustomers = p.isSet(empty) ? 0 : (p.isSet(demo) ? o.DemoCustomers : 50);
            return zorDbTool::FirstStart(o);
        }
        if (o.BenchScales > 0 && o.DemoCustomers <= 0 && command.startsWith(QLatin1String("create-"))) {
            Err() << "--bench-scales adds to demo data; give --demo N as well." << Qt::endl;
            return 2;
        }
        if (o.BenchKnowledge > 0 && o.DemoCustomers <= 0 && command.startsWith(QLatin1String("create-"))) {
            Err() << "--bench-knowledge adds to demo data; give --demo N as well." << Qt::endl;
            return 2;
        }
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
        if (command == QLatin1String("make-zorx") && args.size() == 4) {
            return zorDbTool::MakeParamsFile(args[1], args[2], args[3], o.SysdbaPassword, o);
        }
    } catch (const TFbError &e) {
        Err() << "Database error: " << e.Message() << Qt::endl;
        return 1;
    }
    Err() << "Unknown command or wrong arguments; see --help." << Qt::endl;
    return 2;
}
