#pragma once
// The server's service manager: backup, restore and online validation of a
// database, run by the engine itself while the program reads its output.
//
// Backups are streamed: the engine writes the backup to the caller (the
// data arrives here, also from a server on another machine) and a restore
// reads it from the caller, so backup files always live on this machine.

#include "fbConnection.h"

#include <QString>

#include <functional>

namespace Firebird {
class IService;
}

// The service manager of a connection's engine: the embedded engine of
// this process for a local file, the server's otherwise. Remote service
// calls need the SYSDBA password; local ones run as this process's user.
struct TFbServiceParams {
    bool local = true;
    QString host;
    int port = 0;
    QString user = QStringLiteral("SYSDBA");
    QString password;

    static TFbServiceParams FromConnection(const TFbConnectParams &params);
    // "service_mgr", or "host[/port]:service_mgr".
    QString ManagerName() const;
};

class TFbService {
public:
    // Receives output of the running service; false stops the service.
    using TDataSink = std::function<bool(const char *data, qint64 size)>;
    using TLineSink = std::function<bool(const QString &line)>;
    // Fills at most `size` bytes; 0 at the end of the data, -1 stops the
    // service (a read failure or the caller giving up).
    using TDataSource = std::function<qint64(char *data, qint64 size)>;

    TFbService() = default;
    ~TFbService();
    TFbService(const TFbService &) = delete;
    TFbService &operator=(const TFbService &) = delete;

    // Throws TFbError (a wrong password: isc_login).
    void Attach(const TFbServiceParams &params);
    void Detach() noexcept;
    bool IsAttached() const { return Service_ != nullptr; }

    // Each of these starts the action and returns when the engine has
    // finished it. A failure of the engine throws TFbError with its text;
    // a sink or source that stops the service throws TFbError with
    // isc_cancelled (the service attachment is then gone).
    //
    // The backup's bytes of the database (a path or alias the engine knows).
    void Backup(const QString &database, const TDataSink &output);
    // Restores into a new database (refused when it exists); `lines` gets
    // the engine's progress lines.
    void Restore(const TDataSource &input, const QString &database, const TLineSink &lines);
    // Online validation (reads only; others may stay connected). Every line
    // of the report goes to `lines`.
    void Validate(const QString &database, const TLineSink &lines);

private:
    struct TPump;
    void Start(const unsigned char *spb, unsigned length);
    void Run(TPump &pump);
    void Abandon() noexcept;

    Firebird::IService *Service_ = nullptr;
};
