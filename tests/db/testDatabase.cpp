/*
 * Creates and drops scratch Firebird databases for tests. Each database is either a file in a
 * private temporary folder, opened through the embedded engine, or a file in a shared folder on a
 * server at 127.0.0.1. Create fills the connection parameters that Connect, RunScript and Drop all
 * reuse, and Drop runs before every Create and in the destructor. Shared databases sit in a
 * per-mode map of owning raw pointers that is filled on first use. DropShared empties that map,
 * and it also runs as a post routine when the application object goes away.
 */
#include "testDatabase.h"

#include "fbError.h"
#include "fbScript.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QTest>
#include <QUuid>

#include <sys/stat.h>

namespace {

const char *PasswordVariable = "TREMOLA_TEST_SYSDBA_PASSWORD";
const char *RemoteFolder = "/tmp/tremola-test-fb";

QMap<TFbTestMode, TTestDatabase *> &SharedDatabases()
{
    static QMap<TFbTestMode, TTestDatabase *> databases;
    // Dropped with the application object at the latest, also when a suite
    // never reaches its cleanupTestCase.
    static const bool cleanup = [] {
        qAddPostRoutine(&TTestDatabase::DropShared);
        return true;
    }();
    Q_UNUSED(cleanup);
    return databases;
}

} // namespace

TTestDatabase::TTestDatabase(TFbTestMode mode) : Mode_(mode)
{
    // The embedded engine is prepared once per process, on the first construction, whatever the
    // mode.
    static const bool prepared = [] {
        TFbConnection::PrepareEmbeddedEngine();
        return true;
    }();
    Q_UNUSED(prepared);
}

TTestDatabase::~TTestDatabase()
{
    Drop();
}

QString TTestDatabase::SkipReason(TFbTestMode mode)
{
    // Only remote mode can be skipped: local mode always yields an empty string, so the caller's
    // isEmpty check lets it run.
    if (mode == TFbTestMode::Remote && qEnvironmentVariableIsEmpty(PasswordVariable))
        return QStringLiteral("remote cases need the test server (scripts/firebird-test-server.sh start) and its "
                              "SYSDBA password in %1")
            .arg(QLatin1String(PasswordVariable));
    return QString();
}

QString TTestDatabase::ModeName(TFbTestMode mode)
{
    return mode == TFbTestMode::Local ? QStringLiteral("local") : QStringLiteral("remote");
}

void TTestDatabase::AddModeRows()
{
    QTest::addColumn<TFbTestMode>("mode");
    for (TFbTestMode mode : Modes())
        QTest::newRow(qPrintable(ModeName(mode))) << mode;
}

std::unique_ptr<TFbConnection> TTestDatabase::Connect() const
{
    // Each call attaches a new connection that the caller owns; it has to be released before Drop,
    // which needs every connection closed.
    auto connection = std::make_unique<TFbConnection>();
    connection->Attach(Params_);
    return connection;
}

QString TTestDatabase::SchemaFolder()
{
    return QDir::cleanPath(QStringLiteral(TREMOLA_DATABASE_DIR));
}

void TTestDatabase::Create()
{
    // Dropping first lets Create be called again on the same object: the old database and its
    // folder go before Params_ is overwritten with the new path.
    Drop();
    // Twelve characters of a dashless UUID keep suites that share the remote folder from colliding
    // on one file name.
    const QString fileName = QStringLiteral("tremola-%1.fdb").arg(QUuid::createUuid().toString(QUuid::Id128).left(12));
    Params_ = TFbConnectParams();
    if (Mode_ == TFbTestMode::Local) {
        Folder_ = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/tremola-db-XXXXXX"));
        if (!Folder_->isValid())
            throw TFbError(QStringLiteral("Cannot create a temporary folder"));
        Params_.local = true;
        Params_.database = Folder_->filePath(fileName);
    } else {
        // The server runs as user firebird and creates the file itself.
        QDir().mkpath(QLatin1String(RemoteFolder));
        // Mode 1777 makes the folder writable by all but sticky, so the server's own user can
        // create the database file there.
        chmod(RemoteFolder, 01777);
        Params_.local = false;
        Params_.host = QStringLiteral("127.0.0.1");
        Params_.database = QLatin1String(RemoteFolder) + QLatin1Char('/') + fileName;
        Params_.password = qEnvironmentVariable(PasswordVariable);
    }
    // Scratch databases: no need to wait for the disk at every commit.
    TFbConnection::CreateDatabase(Params_, 8192, false);
    // Set only after CreateDatabase returns, so a create that throws leaves Drop with nothing to
    // drop.
    Created_ = true;
}

void TTestDatabase::CreateWithSchema(const QString &folder)
{
    Create();
    TFbConnection connection;
    connection.Attach(Params_);
    TFbScript::RunScriptFolder(connection, folder);
}

void TTestDatabase::RunScript(const QString &path)
{
    TFbConnection connection;
    connection.Attach(Params_);
    TFbScript(connection).RunFile(path);
}

void TTestDatabase::Drop() noexcept
{
    if (Created_) {
        // Cleared before the attempt, so a failed drop is logged once and not retried by the
        // destructor.
        Created_ = false;
        try {
            TFbConnection connection;
            connection.Attach(Params_);
            connection.DropDatabase();
        } catch (const TFbError &e) {
            qWarning("Cannot drop test database %s: %s", qPrintable(Params_.database), e.what());
        }
    }
    // Runs whether or not a database existed, so the local folder is removed even after a failed
    // drop.
    Folder_.reset();
}

TTestDatabase &TTestDatabase::Shared(TFbTestMode mode, const QString &initScript)
{
    TTestDatabase *&db = SharedDatabases()[mode];
    if (!db) {
        auto created = std::make_unique<TTestDatabase>(mode);
        created->Create();
        if (!initScript.isEmpty())
            created->RunScript(initScript);
        // The map receives the pointer only after creation and the init script succeed. If either
        // throws, the unique_ptr deletes the object, its destructor drops the database, and the
        // still-null slot makes the next call try again.
        db = created.release();
    }
    return *db;
}

TTestDatabase &TTestDatabase::SharedWithSchema(TFbTestMode mode, const QString &folder)
{
    // Uses the same slot as Shared: whichever call comes first for a mode decides whether the
    // database gets the schema or only the init script.
    TTestDatabase *&db = SharedDatabases()[mode];
    if (!db) {
        auto created = std::make_unique<TTestDatabase>(mode);
        created->CreateWithSchema(folder);
        db = created.release();
    }
    return *db;
}

void TTestDatabase::DropShared()
{
    // Each delete drops one database. Clearing afterwards makes a second call, such as the post
    // routine after cleanupTestCase, do nothing.
    for (TTestDatabase *db : std::as_const(SharedDatabases()))
        delete db;
    SharedDatabases().clear();
}
