/*
 * Turns the command line into TLoadOptions and turns options back into a client's command line.
 * ClientArguments writes only options that ParseLoadOptions accepts, so the parent can start each
 * client with arguments the same parser reads. The id lists travel as comma-separated text, made
 * by JoinIds and read back by SplitIds.
 */
#include "loadOptions.h"

namespace {

// An empty list gives an empty string; a client given empty --cities then fails the check at the
// end of parsing.
QString JoinIds(const QList<qint32> &ids)
{
    QStringList parts;
    for (const qint32 id : ids)
        parts.append(QString::number(id));
    return parts.join(u',');
}

// Empty parts are skipped, so "3,,4" gives [3,4] and "" gives an empty list with true. Text that
// is not a number, or an id of zero or below, fails with the ids read so far left in the list.
bool SplitIds(const QString &text, QList<qint32> &ids)
{
    ids.clear();
    for (const QString &part : text.split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint32 id = part.toInt(&ok);
        if (!ok || id <= 0)
            return false;
        ids.append(id);
    }
    return true;
}

} // namespace

// The host alone for the default port, "host/port" otherwise, e.g. port 3059 gives the host
// followed by "/3059".
QString TLoadOptions::Server() const
{
    const QString host = QString::fromLatin1(Host);
    return Port == DefaultPort ? host : host + u'/' + QString::number(Port);
}

QStringList TLoadOptions::ClientArguments() const
{
    // The passwords travel in the environment, not here.
    return {QStringLiteral("--client"),      QString::number(ClientIndex),
            QStringLiteral("--clients"),     QString::number(Clients),
            QStringLiteral("--seconds"),     QString::number(Seconds),
            QStringLiteral("--port"),        QString::number(Port),
            QStringLiteral("--seed"),        QString::number(Seed),
            QStringLiteral("--database"),    Database,
            QStringLiteral("--login"),       Login,
            QStringLiteral("--server-user"), ServerUser,
            QStringLiteral("--journal"),     Journal,
            QStringLiteral("--cities"),      JoinIds(CityIds),
            QStringLiteral("--shared"),      JoinIds(SharedCustomerIds)};
}

bool ParseLoadOptions(const QStringList &args, TLoadOptions &o, QString &error)
{
    // Consumes the value by advancing i past it; bounds are inclusive, and a missing value or one
    // out of range sets error.
    auto number = [&](int &i, int low, int high, int &out) {
        if (i + 1 >= args.size()) {
            error = QStringLiteral("%1 needs a value").arg(args.at(i));
            return false;
        }
        bool ok = false;
        const int v = args.at(++i).toInt(&ok);
        if (!ok || v < low || v > high) {
            // i - 1, because i already points at the value.
            error = QStringLiteral("%1 takes %2 to %3").arg(args.at(i - 1)).arg(low).arg(high);
            return false;
        }
        out = v;
        return true;
    };
    auto text = [&](int &i, QString &out) {
        if (i + 1 >= args.size()) {
            error = QStringLiteral("%1 needs a value").arg(args.at(i));
            return false;
        }
        out = args.at(++i);
        return true;
    };
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args.at(i);
        // Parsed into an int first because the option's field is unsigned.
        int seed = 0;
        QString ids;
        // Stays true for flags that take no value.
        bool ok = true;
        if (a == QLatin1String("--clients"))
            ok = number(i, 1, TLoadOptions::MaxClients, o.Clients);
        else if (a == QLatin1String("--seconds"))
            ok = number(i, 1, TLoadOptions::MaxSeconds, o.Seconds);
        else if (a == QLatin1String("--customers"))
            ok = number(i, 10, 5000, o.Customers);
        else if (a == QLatin1String("--port"))
            ok = number(i, 1025, 65535, o.Port);
        else if (a == QLatin1String("--seed")) {
            ok = number(i, 1, 1000000, seed);
            o.Seed = quint32(seed);
        } else if (a == QLatin1String("--no-kill"))
            o.KillOne = false;
        else if (a == QLatin1String("--keep"))
            o.Keep = true;
        else if (a == QLatin1String("--folder"))
            ok = text(i, o.Folder);
        else if (a == QLatin1String("--verify"))
            o.Verify = true;
        else if (a == QLatin1String("--icu-recipe"))
            o.IcuRecipe = true;
        else if (a == QLatin1String("--without-icu-fix"))
            o.IcuWithoutFix = true;
        else if (a == QLatin1String("--client")) {
            o.Client = true;
            ok = number(i, 1, TLoadOptions::MaxClients, o.ClientIndex);
        } else if (a == QLatin1String("--database"))
            ok = text(i, o.Database);
        else if (a == QLatin1String("--login"))
            ok = text(i, o.Login);
        else if (a == QLatin1String("--server-user"))
            ok = text(i, o.ServerUser);
        else if (a == QLatin1String("--journal"))
            ok = text(i, o.Journal);
        else if (a == QLatin1String("--cities")) {
            // A missing value has already set error, so the comma message is used only when
            // SplitIds fails.
            ok = text(i, ids) && SplitIds(ids, o.CityIds);
            if (!ok && error.isEmpty())
                error = QStringLiteral("--cities takes ids separated by commas");
        } else if (a == QLatin1String("--shared")) {
            ok = text(i, ids) && SplitIds(ids, o.SharedCustomerIds);
            if (!ok && error.isEmpty())
                error = QStringLiteral("--shared takes ids separated by commas");
        } else {
            // An unknown option ends the parse at once.
            error = QStringLiteral("unknown option %1").arg(a);
            return false;
        }
        if (!ok)
            return false;
    }
    // A client cannot run without these four; the shared list may be empty. When an option
    // repeats, the last value wins.
    if (o.Client && (o.Database.isEmpty() || o.Login.isEmpty() || o.Journal.isEmpty() || o.CityIds.isEmpty())) {
        error = QStringLiteral("a client needs --database, --login, --journal and --cities");
        return false;
    }
    return true;
}

QString LoadUsage()
{
    return QStringLiteral("usage: tremola-load [--clients 1-8] [--seconds 1-120] [--customers N] [--port P]\n"
                          "                    [--no-kill] [--keep] [--seed N] [--folder DIR]\n"
                          "       tremola-load --verify --folder DIR --database PATH\n"
                          "       tremola-load --icu-recipe [--without-icu-fix] [--port P]\n"
                          "Makes a database with demo data on the Firebird server at 127.0.0.1, runs the clients\n"
                          "against it for the given time, then checks what they committed. The server's SYSDBA\n"
                          "password is read from TREMOLA_TEST_SYSDBA_PASSWORD. --keep keeps the database and the\n"
                          "journals; --verify checks such a kept run again.\n");
}
