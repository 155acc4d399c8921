/*
 * Owns the program's single database connection and a repeating keep-alive timer, and turns each
 * connection attempt into one of three test results plus a classified TConnectError. LocalParams
 * and RemoteParams build the parameters, and ServerPassword and ServerUser choose the remote
 * credentials. Every attempt goes through Connect, which closes any open link, attaches while
 * pumping events, and on failure passes the engine error through Classify and Fail. Fail records
 * the failure in FLastError and logs it; FailureText and CauseText turn that record into text for
 * the user. The keep-alive timer starts only after a successful attach, and Connect and
 * CloseConnection both stop it.
 */
#include "modDataBase.h"

#include "fbConnection.h"
#include "fbError.h"
#include "fbQuery.h"
#include "fbRun.h"
#include "fbTransaction.h"
#include "zorEncryptStr.h"
#include "zorIniManager.h"
#include "zorLoadPump.h"
#include "zorLog.h"
#include "zorResources.h"
#include "zorShutdown.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>
#include <QTimer>

#include <ibase.h>

#include <cerrno>

namespace {

void PumpMessages()
{
    // Lets queued events run so the windows stay responsive just before and after an attach.
    QCoreApplication::processEvents();
}

// The server as the user names it: "host" or "host/port".
QString ServerName(const TFbConnectParams &params)
{
    // An empty host means the local machine, and the port is added only when positive: host "db"
    // with port 3051 gives "db/3051", and with port 0 it gives "db".
    const QString host = params.host.isEmpty() ? QStringLiteral("localhost") : params.host;
    return params.port > 0 ? host + u'/' + QString::number(params.port) : host;
}

// The engine's words without the line the data access layer puts in front.
QString EngineText(const QString &message)
{
    static const QString context = QStringLiteral("Cannot attach to ");
    // A message is cut only when it starts with the attach prefix and has a second line; then
    // everything before the first newline is dropped. A one-line message, prefixed or not, is kept
    // whole and trimmed.
    if (message.startsWith(context) && message.contains(u'\n'))
        return message.section(u'\n', 1).trimmed();
    return message.trimmed();
}

} // namespace

TModuleDataBase::TModuleDataBase(TIniManager *ini, QObject *parent)
    : QObject(parent), FIni(ini), FConnection(std::make_unique<TFbConnection>())
{
    // The keep-alive transaction is made on the connection before any attach. The timer is
    // parented to this object, repeats every KeepAliveMs, and stays stopped until Connect
    // succeeds.
    FTransKeepAlive = std::make_unique<TFbTransaction>(*FConnection, QStringLiteral("TransKeepAlive"));
    FKeepAlive = new QTimer(this);
    FKeepAlive->setInterval(KeepAliveMs);
    FKeepAlive->setSingleShot(false);
    connect(FKeepAlive, &QTimer::timeout, this, &TModuleDataBase::KeepAlive);
}

TModuleDataBase::~TModuleDataBase()
{
    // Closing first stops the timer and detaches. The keep-alive transaction is then dropped
    // explicitly while the connection it was made on still exists.
    CloseConnection();
    FTransKeepAlive.reset();
}

const QString &TModuleDataBase::ParamStripChars()
{
    // Control characters, quotes and shell or wildcard characters: none can
    // be part of a host, a database path or alias, or a server password.
    static const QString chars = QString::fromUtf8("\0\a\b\t\n\v\f\r\x1a\x1b\x7f\"'`<>|*?", 19);
    return chars;
}

QString TModuleDataBase::StripParamChars(const QString &value)
{
    // Keeps, in their original order, every character that is not in ParamStripChars; an empty
    // value gives an empty string.
    QString out;
    out.reserve(value.size());
    for (const QChar c : value) {
        if (!ParamStripChars().contains(c))
            out.append(c);
    }
    return out;
}

TRemoteParams TModuleDataBase::ReadParamsFile(const QString &path)
{
    TRemoteParams p;
    QFile f(path);
    // An empty path or an unreadable file returns all-empty values, which callers treat as naming
    // no server and no database.
    if (path.isEmpty() || !f.open(QIODevice::ReadOnly | QIODevice::Text))
        return p;
    QStringList lines;
    QTextStream in(&f);
    // A real parameters file is a few short lines; anything longer is not one.
    while (!in.atEnd() && lines.size() < 5) {
        // Each read takes at most 4096 characters; the rest of a longer line comes back as the
        // next entry and counts toward the five.
        QString line = in.readLine(4096);
        lines.append(line);
    }
    // Index 0 is the header line that WriteParamsFile writes, so the four values come from indices
    // 1 to 4. A missing line gives an empty value, and each present line is trimmed, unscrambled
    // and then stripped of forbidden characters.
    auto value = [&lines](int index) {
        if (index >= lines.size())
            return QString();
        return StripParamChars(zorEncryptStr::DecryptStr(lines[index].trimmed(), zorEncryptStr::KeyParamsFile));
    };
    p.Server = value(1);
    p.Database = value(2);
    p.Password = value(3);
    p.User = value(4);
    return p;
}

bool TModuleDataBase::WriteParamsFile(const QString &path, const TRemoteParams &params)
{
    QFile f(path);
    // It holds the server password: owner only, made so and kept so.
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    // The permissions given to open apply when the file is created, and setPermissions also
    // narrows an existing file. A failure of either returns false before anything is written.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text, ownerOnly)
        || !f.setPermissions(ownerOnly))
        return false;
    QTextStream out(&f);
    // The header fills index 0, which ReadParamsFile skips. The values follow in the order Server,
    // Database, Password, User, so each one lands on the index it is read back from.
    out << "Tremola DB\n";
    for (const QString &v : {params.Server, params.Database, params.Password, params.User})
        out << zorEncryptStr::EncryptStr(v, zorEncryptStr::KeyParamsFile) << '\n';
    out.flush();
    // The stream is flushed first so that buffered text has reached the file before its error
    // state is checked.
    return f.error() == QFile::NoError;
}

TFbConnectParams TModuleDataBase::LocalParams(const QString &databaseFile) const
{
    TFbConnectParams p;
    p.local = true;
    p.database = databaseFile;
    // A local attach always uses SYSDBA with the settings' server password, ignoring the session
    // password and any parameters file. With no settings the password is empty.
    p.user = QStringLiteral("SYSDBA");
    p.password = FIni ? FIni->ServerPassword() : QString();
    p.connectTimeoutSeconds = ConnectTimeoutSeconds();
    return p;
}

TFbConnectParams TModuleDataBase::RemoteParams(const QString &server, const QString &database, const QString &password,
                                               const QString &user) const
{
    TFbConnectParams p;
    p.local = false;
    p.database = database;
    // The user is chosen from the password as given, before ServerPassword fills an empty one from
    // the session or the settings.
    p.user = ServerUser(user, password);
    p.password = ServerPassword(password);
    p.connectTimeoutSeconds = ConnectTimeoutSeconds();
    // "host/port" names a server on another port.
    const qsizetype slash = server.lastIndexOf(u'/');
    bool portOk = false;
    const int port = slash > 0 ? server.mid(slash + 1).toInt(&portOk) : 0;
    if (portOk && port > 0 && port < 65536) {
        p.host = server.left(slash);
        p.port = port;
    } else {
        p.host = server;
    }
    return p;
}

QString TModuleDataBase::ServerPassword(const QString &given) const
{
    // The first non-empty value wins, in the order given, session, settings. With no settings and
    // nothing else, the result is empty.
    if (!given.isEmpty())
        return given;
    if (!FSessionPassword.isEmpty())
        return FSessionPassword;
    return FIni ? FIni->ServerPassword() : QString();
}

QString TModuleDataBase::ServerUser(const QString &given, const QString &givenPassword) const
{
    if (!given.isEmpty())
        return given;
    // A password given without a user means SYSDBA, as does having no settings at all. The
    // settings' user applies only when no password is given.
    if (!givenPassword.isEmpty() || !FIni)
        return QStringLiteral("SYSDBA");
    return FIni->ServerUser();
}

int TModuleDataBase::ConnectTimeoutSeconds() const
{
    // A missing setting, or one that is zero or negative, falls back to
    // TIniManager::DefaultConnectTimeout.
    return FIni && FIni->CONNECT_TIMEOUT > 0 ? FIni->CONNECT_TIMEOUT : TIniManager::DefaultConnectTimeout;
}

TConnectFailure TModuleDataBase::Classify(const TFbError &e, bool local, qint64 elapsedMs, int timeoutSeconds)
{
    // The checks run in a fixed order and the first match wins, so a cancel or a refused login
    // outranks any network or file code carried by the same error.
    if (e.HasCode(isc_cancelled))
        return TConnectFailure::Cancelled;
    if (e.HasCode(isc_login))
        return TConnectFailure::Refused;
    // Network kinds apply only to remote attaches. A local error carrying such codes falls through
    // to the file checks and then to Other.
    if (!local) {
        if (e.HasCode(isc_net_lookup_err) || e.HasCode(isc_host_unknown))
            return TConnectFailure::HostUnknown;
        if (e.HasCode(isc_net_connect_err) || e.HasCode(isc_net_connect_listen_err) || e.HasCode(isc_unavailable))
            return TConnectFailure::NoServer;
        // The client gives up a silent server with one of these once the
        // connect timeout has passed.
        const bool timedOut = timeoutSeconds > 0 && elapsedMs >= qint64(timeoutSeconds) * 1000 - 250;
        if (timedOut && (e.HasCode(isc_connect_reject) || e.HasCode(isc_network_error) || e.HasCode(isc_net_read_err)))
            return TConnectFailure::NoAnswer;
    }
    // The database file, opened here or by the server.
    if (e.HasCode(isc_already_opened))
        return TConnectFailure::InUse;
    if (e.HasCode(isc_bad_db_format))
        return TConnectFailure::NotADatabase;
    if (e.HasCode(isc_no_priv) || e.HasCode(isc_read_only_database))
        return TConnectFailure::ReadOnly;
    if (e.HasCode(isc_io_error)) {
        // The operating system's error number decides first. For an errno not listed here, the
        // read checks decide, and an I/O error matching neither becomes Other.
        switch (e.OsError()) {
        case ENOENT:
        case ENOTDIR: return TConnectFailure::FileMissing;
        case EACCES:
        case EPERM: return TConnectFailure::NoAccess;
        case EROFS: return TConnectFailure::ReadOnly;
        case EISDIR: return TConnectFailure::NotADatabase;
        default: break;
        }
        // Read errors and "file size is less than expected": cut short.
        if (e.HasCode(isc_io_read_err) || e.HasCode(isc_random))
            return TConnectFailure::Damaged;
    }
    return TConnectFailure::Other;
}

int TModuleDataBase::Fail(TConnectFailure kind, const TFbConnectParams &params, const QString &cause)
{
    FLastError.Kind = kind;
    // Host is filled only for remote attaches. Cause keeps only the engine's part of the text,
    // while the log receives the full message.
    FLastError.Host = params.local ? QString() : ServerName(params);
    FLastError.Database = params.database;
    FLastError.Cause = EngineText(cause);
    FLastError.TimeoutSeconds = params.connectTimeoutSeconds;
    // The connection string and the engine's text; never the password.
    zorLog::Write(QStringLiteral("connect"), params.ConnectionString() + QStringLiteral(": ") + cause);
    // Failures before the attach began, or where the server could not be reached, give
    // TestNoServer. Every other kind, Refused and Other included, gives TestNoDatabase.
    switch (kind) {
    case TConnectFailure::Cancelled:
    case TConnectFailure::NoParamsFile:
    case TConnectFailure::ParamsFile:
    case TConnectFailure::HostUnknown:
    case TConnectFailure::NoServer:
    case TConnectFailure::NoAnswer: return TestNoServer;
    default: return TestNoDatabase;
    }
}

int TModuleDataBase::Connect(const TFbConnectParams &params)
{
    // The timer is stopped and the previous error cleared first, so a failed attempt leaves no
    // keep-alive running and LastError describes only this attempt.
    FKeepAlive->stop();
    FLastError = TConnectError();
    try {
        CloseConnection();
        PumpMessages();
    } catch (...) {
        // If closing the old link throws, the attempt ends as Other before any attach is tried.
        return Fail(TConnectFailure::Other, params, QStringLiteral("The open connection could not be closed"));
    }
    QElapsedTimer clock;
    clock.start();
    TLoadPump pump;
    // Attach calls this while it waits. When the program is shutting down, the result is false.
    // With no application object it returns true without pumping; otherwise TLoadPump::Tick
    // decides.
    const auto keepWaiting = [&pump] {
        if (zorShutdown::IsEnding())
            return false;
        return !QCoreApplication::instance() || pump.Tick();
    };
    try {
        FConnection->Attach(params, keepWaiting);
    } catch (const TFbError &e) {
        // The elapsed time is taken before events are pumped, so the time spent in PumpMessages
        // does not count toward the timeout test in Classify.
        const qint64 elapsed = clock.elapsed();
        PumpMessages();
        return Fail(Classify(e, params.local, elapsed, params.connectTimeoutSeconds), params, e.Message());
    } catch (const std::exception &e) {
        PumpMessages();
        // Exceptions other than engine errors are reported as Other, with their what() text.
        return Fail(TConnectFailure::Other, params, QString::fromLocal8Bit(e.what()));
    }
    PumpMessages();
    FKeepAlive->start();
    return TestConnected;
}

bool TModuleDataBase::ConnectLocal(const QString &databaseFile)
{
    return Connect(LocalParams(databaseFile)) == TestConnected;
}

bool TModuleDataBase::ConnectRemote(const QString &server, const QString &database, const QString &password,
                                    const QString &user)
{
    // Goes through TestRemoteConnection so that a refused session password is cleared here too.
    return TestRemoteConnection(server, database, password, user) == TestConnected;
}

int TModuleDataBase::TestLocalConnection(const QString &databaseFile)
{
    return Connect(LocalParams(databaseFile));
}

int TModuleDataBase::TestRemoteConnection(const QString &server, const QString &database, const QString &password,
                                          const QString &user)
{
    const int result = Connect(RemoteParams(server, database, password, user));
    // A password typed for this run that the server refused is asked for again.
    if (FLastError.Kind == TConnectFailure::Refused && password.isEmpty())
        FSessionPassword.clear();
    return result;
}

void TModuleDataBase::CloseConnection()
{
    // The null checks let the destructor call this whatever state the members are in.
    if (FKeepAlive)
        FKeepAlive->stop();
    if (FConnection)
        FConnection->Detach(); // never throws
}

bool TModuleDataBase::IsConnected() const
{
    return FConnection && FConnection->IsConnected();
}

TRemoteParams TModuleDataBase::LoginParams() const
{
    return ReadParamsFile(FIni ? FIni->DB_PARAMS_PATH : QString());
}

bool TModuleDataBase::LoginNeedsServerPassword() const
{
    // Local mode, or having no settings, never needs a server password.
    if (!FIni || FIni->DB_IS_LOCAL)
        return false;
    const TRemoteParams p = LoginParams();
    if (p.Server.isEmpty() || p.Database.isEmpty())
        return false; // nothing to connect to: the login reports the file
    // The file's password goes through the same fallback chain a connection would use, so the
    // result is true only when the file, the session and the settings all lack one.
    return ServerPassword(p.Password).isEmpty();
}

TModuleDataBase::TLoginConnect TModuleDataBase::ConnectAtLogin(const QString &localDatabaseFile)
{
    // Having no settings means local mode here, as in LoginNeedsServerPassword.
    if (FIni && !FIni->DB_IS_LOCAL) {
        const TRemoteParams p = LoginParams();
        if (p.Server.isEmpty() || p.Database.isEmpty()) {
            // Nothing to try: the connection is closed as by any attempt.
            CloseConnection();
            FLastError = TConnectError();
            // Kind tells apart "no path configured" from "the configured file gave no server and
            // database". Database holds the parameters file's path for the ParamsFile message.
            FLastError.Kind =
                FIni->DB_PARAMS_PATH.isEmpty() ? TConnectFailure::NoParamsFile : TConnectFailure::ParamsFile;
            FLastError.Database = FIni->DB_PARAMS_PATH; // the parameters file
            zorLog::Write(QStringLiteral("connect"),
                          FIni->DB_PARAMS_PATH.isEmpty()
                              ? QStringLiteral("remote mode without a connection parameters file")
                              : QStringLiteral("connection parameters file %1 is missing or names no server and "
                                               "database")
                                    .arg(FIni->DB_PARAMS_PATH));
            return TLoginConnect::FailedRemote;
        }
        return ConnectRemote(p.Server, p.Database, p.Password, p.User) ? TLoginConnect::Connected
                                                                       : TLoginConnect::FailedRemote;
    }
    return ConnectLocal(localDatabaseFile) ? TLoginConnect::Connected : TLoginConnect::FailedLocal;
}

QString TModuleDataBase::FailureText(const TConnectError &e)
{
    // File kinds fill the message with Database and network kinds with Host; NoAnswer also adds
    // the timeout in seconds.
    switch (e.Kind) {
    case TConnectFailure::NoParamsFile: return strtxtDbConnect_012;
    case TConnectFailure::ParamsFile: return zorFormat(strtxtDbConnect_011, e.Database);
    case TConnectFailure::FileMissing: return zorFormat(strtxtDbConnect_001, e.Database);
    case TConnectFailure::NoAccess: return zorFormat(strtxtDbConnect_002, e.Database);
    case TConnectFailure::NotADatabase: return zorFormat(strtxtDbConnect_003, e.Database);
    case TConnectFailure::Damaged: return zorFormat(strtxtDbConnect_004, e.Database);
    case TConnectFailure::ReadOnly: return zorFormat(strtxtDbConnect_005, e.Database);
    case TConnectFailure::InUse: return zorFormat(strtxtDbConnect_006, e.Database);
    case TConnectFailure::HostUnknown: return zorFormat(strtxtDbConnect_007, e.Host);
    case TConnectFailure::NoServer: return zorFormat(strtxtDbConnect_008, e.Host);
    case TConnectFailure::NoAnswer: return zorFormat(strtxtDbConnect_009, e.Host, e.TimeoutSeconds);
    case TConnectFailure::Refused: return strtxtDbConnect_010;
    case TConnectFailure::None:
    case TConnectFailure::Cancelled:
    case TConnectFailure::Other: break;
    }
    return QString();
}

QString TModuleDataBase::CauseText(const TConnectError &e)
{
    if (e.Cause.isEmpty())
        return QString();
    // The heading and the engine's cause are joined by a newline.
    return strtxtDbConnect_013 + u'\n' + e.Cause;
}

void TModuleDataBase::KeepAlive()
{
    // The timer is stopped during the round so a slow reconnect or query cannot overlap with the
    // next tick. It is restarted at the end whatever happened.
    FKeepAlive->stop();
    // A link that dropped while the program was idle is made again here.
    if (!IsConnected() && FConnection->Epoch() > 0) {
        try {
            FConnection->Reconnect();
        } catch (...) {
        }
    }
    // The stored procedure runs only on a live link, inside FbRunVoid on the keep-alive
    // transaction.
    if (IsConnected())
        FbRunVoid(*FTransKeepAlive, [this] {
            TFbQuery q(*FTransKeepAlive, QStringLiteral("EXECUTE PROCEDURE TEST_UTRZYMANIE_POLACZENIA"));
            q.Execute();
        });
    FKeepAlive->start();
}
