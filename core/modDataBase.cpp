#include "modDataBase.h"

#include "fbConnection.h"
#include "fbError.h"
#include "fbQuery.h"
#include "fbRun.h"
#include "fbTransaction.h"
#include "zorEncryptStr.h"
#include "zorIniManager.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>
#include <QTimer>

namespace {

// ISC codes of a server that cannot be reached at all.
constexpr qint64 isc_network_error = 335544721;
constexpr qint64 isc_unavailable = 335544375;
constexpr qint64 isc_net_connect_err = 335544722;
constexpr qint64 isc_net_lookup_err = 335544724;

bool IsServerUnreachable(const TFbError &e)
{
    return e.HasCode(isc_network_error) || e.HasCode(isc_unavailable) || e.HasCode(isc_net_connect_err)
        || e.HasCode(isc_net_lookup_err);
}

void PumpMessages()
{
    QCoreApplication::processEvents();
}

} // namespace

TModuleDataBase::TModuleDataBase(TIniManager *ini, QObject *parent)
    : QObject(parent), FIni(ini), FConnection(std::make_unique<TFbConnection>())
{
    FTransKeepAlive = std::make_unique<TFbTransaction>(*FConnection, QStringLiteral("TransKeepAlive"));
    FKeepAlive = new QTimer(this);
    FKeepAlive->setInterval(KeepAliveMs);
    FKeepAlive->setSingleShot(false);
    connect(FKeepAlive, &QTimer::timeout, this, &TModuleDataBase::KeepAlive);
}

TModuleDataBase::~TModuleDataBase()
{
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
    if (path.isEmpty() || !f.open(QIODevice::ReadOnly | QIODevice::Text))
        return p;
    QStringList lines;
    QTextStream in(&f);
    // A real parameters file is a few short lines; anything longer is not one.
    while (!in.atEnd() && lines.size() < 4) {
        QString line = in.readLine(4096);
        lines.append(line);
    }
    auto value = [&lines](int index) {
        if (index >= lines.size())
            return QString();
        return StripParamChars(zorEncryptStr::DecryptStr(lines[index].trimmed(), zorEncryptStr::KeyParamsFile));
    };
    p.Server = value(1);
    p.Database = value(2);
    p.Password = value(3);
    return p;
}

bool TModuleDataBase::WriteParamsFile(const QString &path, const TRemoteParams &params)
{
    QFile f(path);
    // It holds the server password: owner only, made so and kept so.
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text, ownerOnly) || !f.setPermissions(ownerOnly))
        return false;
    QTextStream out(&f);
    out << "Tremola DB\n";
    for (const QString &v : {params.Server, params.Database, params.Password})
        out << zorEncryptStr::EncryptStr(v, zorEncryptStr::KeyParamsFile) << '\n';
    out.flush();
    return f.error() == QFile::NoError;
}

TFbConnectParams TModuleDataBase::LocalParams(const QString &databaseFile) const
{
    TFbConnectParams p;
    p.local = true;
    p.database = databaseFile;
    p.user = QStringLiteral("SYSDBA");
    p.password = FIni ? FIni->ServerPassword() : QString();
    return p;
}

TFbConnectParams TModuleDataBase::RemoteParams(const QString &server, const QString &database,
                                               const QString &password) const
{
    TFbConnectParams p;
    p.local = false;
    p.database = database;
    p.user = QStringLiteral("SYSDBA");
    p.password = !password.isEmpty() ? password : (FIni ? FIni->ServerPassword() : QString());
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

int TModuleDataBase::Connect(const TFbConnectParams &params)
{
    FKeepAlive->stop();
    try {
        CloseConnection();
        PumpMessages();
    } catch (...) {
        return TestNoServer;
    }
    int result = TestConnected;
    try {
        FConnection->Attach(params);
    } catch (const TFbError &e) {
        result = IsServerUnreachable(e) ? TestNoServer : TestNoDatabase;
    } catch (...) {
        result = TestNoDatabase;
    }
    PumpMessages();
    if (result == TestConnected)
        FKeepAlive->start();
    return result;
}

bool TModuleDataBase::ConnectLocal(const QString &databaseFile)
{
    return Connect(LocalParams(databaseFile)) == TestConnected;
}

bool TModuleDataBase::ConnectRemote(const QString &server, const QString &database, const QString &password)
{
    return Connect(RemoteParams(server, database, password)) == TestConnected;
}

int TModuleDataBase::TestLocalConnection(const QString &databaseFile)
{
    return Connect(LocalParams(databaseFile));
}

int TModuleDataBase::TestRemoteConnection(const QString &server, const QString &database, const QString &password)
{
    return Connect(RemoteParams(server, database, password));
}

void TModuleDataBase::CloseConnection()
{
    if (FKeepAlive)
        FKeepAlive->stop();
    if (FConnection)
        FConnection->Detach(); // never throws
}

bool TModuleDataBase::IsConnected() const
{
    return FConnection && FConnection->IsConnected();
}

TModuleDataBase::TLoginConnect TModuleDataBase::ConnectAtLogin(const QString &localDatabaseFile)
{
    if (FIni && !FIni->DB_IS_LOCAL) {
        const TRemoteParams p = ReadParamsFile(FIni->DB_PARAMS_PATH);
        return ConnectRemote(p.Server, p.Database, p.Password) ? TLoginConnect::Connected
                                                               : TLoginConnect::FailedRemote;
    }
    return ConnectLocal(localDatabaseFile) ? TLoginConnect::Connected : TLoginConnect::FailedLocal;
}

void TModuleDataBase::KeepAlive()
{
    FKeepAlive->stop();
    // A link that dropped while the program was idle is made again here.
    if (!IsConnected() && FConnection->Epoch() > 0) {
        try {
            FConnection->Reconnect();
        } catch (...) {
        }
    }
    if (IsConnected())
        FbRunVoid(*FTransKeepAlive, [this] {
        TFbQuery q(*FTransKeepAlive, QStringLiteral("EXECUTE PROCEDURE TEST_UTRZYMANIE_POLACZENIA"));
        q.Execute();
    });
    FKeepAlive->start();
}
