#pragma once
// The program's one connection to the database server, local (a database
// file opened by the embedded engine) or remote (a server over TCP/IP).

#include <QObject>
#include <QString>

#include <memory>

class QTimer;
class TFbConnection;
class TFbTransaction;
class TIniManager;
struct TFbConnectParams;

// The server, database and password of a connection parameters file.
struct TRemoteParams {
    QString Server;
    QString Database;
    QString Password;
};

class TModuleDataBase : public QObject {
    Q_OBJECT
public:
    // Results of the connection tests.
    enum TTestResult : int {
        TestNoServer = 0,   // the attempt failed before it began, or the server cannot be reached
        TestNoDatabase = 1, // the server answered but the database could not be opened
        TestConnected = 2,
    };
    // Results of connecting at login.
    enum class TLoginConnect { Connected, FailedLocal, FailedRemote };

    static constexpr int KeepAliveMs = 120000;

    explicit TModuleDataBase(TIniManager *ini, QObject *parent = nullptr);
    ~TModuleDataBase() override;

    bool ConnectLocal(const QString &databaseFile);
    // An empty password uses the server password of the settings.
    bool ConnectRemote(const QString &server, const QString &database, const QString &password);
    int TestLocalConnection(const QString &databaseFile);
    int TestRemoteConnection(const QString &server, const QString &database, const QString &password);
    void CloseConnection();

    // Connects in the mode of the settings: the local database file, or the
    // server named by the connection parameters file.
    TLoginConnect ConnectAtLogin(const QString &localDatabaseFile);

    // Reads a connection parameters file: lines 2, 3 and 4 hold the
    // scrambled server, database and password; a missing line or file gives
    // empty values.
    static TRemoteParams ReadParamsFile(const QString &path);
    // Writes one, for the database tool and tests.
    static bool WriteParamsFile(const QString &path, const TRemoteParams &params);
    // Removes the characters that never belong in a connection value.
    static QString StripParamChars(const QString &value);
    static const QString &ParamStripChars();

    bool IsConnected() const;
    TFbConnection &Connection() { return *FConnection; }
    QTimer *KeepAliveTimer() const { return FKeepAlive; }
    // One keep-alive round; the timer calls it.
    void KeepAlive();

    // Builds the parameters of a local or a remote connection.
    TFbConnectParams LocalParams(const QString &databaseFile) const;
    TFbConnectParams RemoteParams(const QString &server, const QString &database, const QString &password) const;

private:
    int Connect(const TFbConnectParams &params);

    TIniManager *FIni;
    std::unique_ptr<TFbConnection> FConnection;
    std::unique_ptr<TFbTransaction> FTransKeepAlive;
    QTimer *FKeepAlive = nullptr;
};
