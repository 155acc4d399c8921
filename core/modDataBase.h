#pragma once
// The program's one connection to the database server, local (a database
// file opened by the embedded engine) or remote (a server over TCP/IP).

#include <QObject>
#include <QString>

#include <memory>

class QTimer;
class TFbConnection;
class TFbTransaction;
class TFbError;
class TIniManager;
struct TFbConnectParams;

// The server, database, password and server user of a connection
// parameters file.
struct TRemoteParams {
    QString Server;
    QString Database;
    QString Password;
    QString User; // empty in files written before they named their user
};

// Why the latest connection attempt failed, as far as the user can act on it.
enum class TConnectFailure {
    None,
    Cancelled,    // the user gave up waiting
    NoParamsFile, // remote mode, but no connection parameters file is named
    ParamsFile,   // the parameters file is missing or names no server and database
    FileMissing,  // the database file does not exist (here or on the server)
    NoAccess,     // the file may not be opened by this user
    NotADatabase, // the file is something else
    Damaged,      // the file is cut short or damaged
    ReadOnly,     // the file can be read but not written
    InUse,        // another program (or a server) has the file open
    HostUnknown,  // the server's name is not known
    NoServer,     // nothing accepts connections at the server's address and port
    NoAnswer,     // the server did not answer within the connect timeout
    Refused,      // the server refused the user name or the server password
    Other,        // anything else: the engine's text says what
};

struct TConnectError {
    TConnectFailure Kind = TConnectFailure::None;
    QString Host;           // empty for a local file
    QString Database;       // file path or alias (for ParamsFile: the parameters file)
    QString Cause;          // the engine's own text (never holds the password)
    int TimeoutSeconds = 0; // the connect timeout of the attempt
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

    // Every attempt attaches on a worker thread while this thread keeps the
    // windows painted; the progress window's cancel (when shown with one)
    // gives up waiting. A remote attach waits at most the settings'
    // CONNECT_TIMEOUT for the server to answer. LastError() tells why an
    // attempt failed; the engine's text also goes to the program's log.
    bool ConnectLocal(const QString &databaseFile);
    // An empty password uses the session's server password, else the one
    // of the settings (ServerPassword()); the user is chosen by ServerUser().
    bool ConnectRemote(const QString &server, const QString &database, const QString &password,
                       const QString &user = QString());
    int TestLocalConnection(const QString &databaseFile);
    int TestRemoteConnection(const QString &server, const QString &database, const QString &password,
                             const QString &user = QString());
    void CloseConnection();

    // Connects in the mode of the settings: the local database file, or the
    // server named by the connection parameters file.
    TLoginConnect ConnectAtLogin(const QString &localDatabaseFile);
    // The parameters file the login would use, as read now.
    TRemoteParams LoginParams() const;

    const TConnectError &LastError() const { return FLastError; }
    // The sentence that explains a failure to the user, in the active
    // language; empty for Cancelled, Other and None.
    static QString FailureText(const TConnectError &error);
    // The engine's text under its heading, in the active language; empty
    // when there is none.
    static QString CauseText(const TConnectError &error);
    // Sorts an attach error into the failures above.
    static TConnectFailure Classify(const TFbError &error, bool local, qint64 elapsedMs, int timeoutSeconds);

    // The server password: the one given (a parameters file's), else the
    // one typed in this session, else the settings' SERVER_PASSWORD.
    QString ServerPassword(const QString &given = QString()) const;
    // The server user that goes with it: the one given (a parameters
    // file's); SYSDBA for a password given without a user (a parameters
    // file of the time when workstations connected as the administrator);
    // else the settings' user.
    QString ServerUser(const QString &given = QString(), const QString &givenPassword = QString()) const;
    // Typed by the user for this run only (never written anywhere).
    void SetSessionServerPassword(const QString &password) { FSessionPassword = password; }
    QString SessionServerPassword() const { return FSessionPassword; }
    // True when connecting at login goes to a server and no password is
    // known for it (none in the parameters file, this session or settings).
    bool LoginNeedsServerPassword() const;
    int ConnectTimeoutSeconds() const;

    // Reads a connection parameters file: lines 2, 3, 4 and 5 hold the
    // scrambled server, database, password and server user; a missing line
    // or file gives empty values.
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
    TFbConnectParams RemoteParams(const QString &server, const QString &database, const QString &password,
                                  const QString &user = QString()) const;

private:
    int Connect(const TFbConnectParams &params);
    int Fail(TConnectFailure kind, const TFbConnectParams &params, const QString &cause);

    TIniManager *FIni;
    TConnectError FLastError;
    QString FSessionPassword;
    std::unique_ptr<TFbConnection> FConnection;
    std::unique_ptr<TFbTransaction> FTransKeepAlive;
    QTimer *FKeepAlive = nullptr;
};
