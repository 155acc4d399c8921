#pragma once
// Fresh Firebird databases for test suites: created in a temporary folder
// through the embedded engine (local mode) or on the test server at
// 127.0.0.1 (remote mode), dropped afterwards.
//
// Remote mode needs the server started by scripts/firebird-test-server.sh
// and its SYSDBA password in TREMOLA_TEST_SYSDBA_PASSWORD; without that
// variable the remote cases are skipped.

#include "fbConnection.h"
#include "fbError.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QTemporaryDir>

#include <memory>

enum class TFbTestMode { Local, Remote };
Q_DECLARE_METATYPE(TFbTestMode)

// In a test function: skip when the mode cannot run on this machine.
#define TREMOLA_REQUIRE_DB_MODE(mode)                                                                                  \
    do {                                                                                                               \
        const QString reason_ = TTestDatabase::SkipReason(mode);                                                       \
        if (!reason_.isEmpty())                                                                                        \
            QSKIP(qPrintable(reason_));                                                                                \
    } while (false)

// After a try block in a test function: a TFbError fails the test with
// the server's message (QtTest alone would only say "unhandled exception").
#define TREMOLA_DB_CATCH                                                                                               \
    catch (const TFbError &e_)                                                                                         \
    {                                                                                                                  \
        QFAIL(e_.what());                                                                                              \
    }

class TTestDatabase {
public:
    explicit TTestDatabase(TFbTestMode mode);
    ~TTestDatabase();
    TTestDatabase(const TTestDatabase &) = delete;
    TTestDatabase &operator=(const TTestDatabase &) = delete;

    // Why the mode cannot run here; empty when it can.
    static QString SkipReason(TFbTestMode mode);
    static QString ModeName(TFbTestMode mode);
    static QList<TFbTestMode> Modes() { return {TFbTestMode::Local, TFbTestMode::Remote}; }
    // For _data functions whose only column is the mode: adds the column
    // "mode" and the rows "local" and "remote".
    static void AddModeRows();
    // The program's database scripts (the folder holding scripts.txt).
    static QString SchemaFolder();

    // Creates a fresh empty database (throws TFbError).
    void Create();
    // Creates a fresh database and runs the scripts of the folder's
    // scripts.txt on it.
    void CreateWithSchema(const QString &folder = SchemaFolder());
    // Runs one script file on the database.
    void RunScript(const QString &path);
    // Drops the database; every connection to it must be closed. Never throws.
    void Drop() noexcept;

    TFbTestMode Mode() const { return Mode_; }
    bool IsCreated() const { return Created_; }
    // Parameters to attach with (lock timeout 10 s unless changed).
    TFbConnectParams Params() const { return Params_; }
    // A new connection attached to the database (throws TFbError).
    std::unique_ptr<TFbConnection> Connect() const;

    // One database per mode shared by a whole suite, created on first use
    // and run through init (for the suite's own tables); DropShared() in
    // cleanupTestCase drops them.
    static TTestDatabase &Shared(TFbTestMode mode, const QString &initScript = QString());
    // The same with the program's schema (the scripts of the folder's
    // scripts.txt). Per mode, the first of the two calls creates the database.
    static TTestDatabase &SharedWithSchema(TFbTestMode mode, const QString &folder = SchemaFolder());
    static void DropShared();

private:
    TFbTestMode Mode_;
    TFbConnectParams Params_;
    std::unique_ptr<QTemporaryDir> Folder_;
    bool Created_ = false;
};

// Quotes a text as an SQL literal, for the rows fixtures insert.
inline QString SqlText(const QString &text)
{
    QString t = text;
    t.replace(u'\'', QLatin1String("''"));
    return u'\'' + t + u'\'';
}
