#pragma once
// The operations of the database tool, callable from tests.

#include <QString>

#include <functional>

class TFbConnection;
struct TFbConnectParams;

struct TDbToolOptions {
    bool Local = true;
    QString Host;           // remote: HOST or HOST/PORT
    QString Database;       // local file, or path or alias on the server
    QString SysdbaPassword; // remote: the server administrator's password
    QString AdminPassword;  // empty: generate one
    // remote: the server user the workstations connect as, and its password
    // (empty: generated for a new user, unchanged for an existing one)
    QString WorkstationUser;
    QString WorkstationPassword;
    QString ScriptFolder;   // the database folder with scripts.txt
    int DemoCustomers = 0;  // 0: an empty production database
    int BenchScales = 0;    // scales of one more demo customer, for benchmarks
    int BenchKnowledge = 0; // elements of one more demo knowledge type, for measuring
    quint32 Seed = 1;
    std::function<void(const QString &)> Log;
};

// What a new workstation works with.
struct TWorkstationSetup {
    bool Local = true;
    int DemoCustomers = 0; // local: 0 makes an empty database
    QString Host;          // server: HOST or HOST/PORT
    QString Alias;         // server: the database's path or alias there
    QString ServerUser;    // server: the workstation's user (empty: the settings' default)
    QString ServerPassword;
    int Language = 1; // the settings' LANGUAGE_IDX
};

namespace zorDbTool {

TFbConnectParams ConnectParams(const TDbToolOptions &o);
// The name a local database file is made under until it is complete.
QString TemporaryName(const QString &database);
// Whether the database holds the row of a finished schema; says so, with
// the command that makes it anew, when it does not. Throws TFbError when it
// cannot be opened.
bool IsSchemaComplete(const TDbToolOptions &o);
// Creates the database, its schema, the location data, the Admin login and,
// when asked, demo data. Returns the process exit code.
int Create(const TDbToolOptions &o);
// Sets up this user's data folder: the local database with demo data (when
// missing) and the settings file with its initial values.
int FirstStart(TDbToolOptions o);
// Sets up a workstation that has no settings file yet, for the tool and the
// program's first-start window. The database comes first (made under a
// temporary name), the settings file last, so that a failure leaves no
// settings behind and the next start offers the same choice again. Returns
// the process exit code; what went wrong goes through o.Log.
int SetUpWorkstation(TDbToolOptions o, const TWorkstationSetup &setup);
int AddDemoData(const TDbToolOptions &o);
// Writes a connection parameters file naming the workstation user of the
// options and its password (none: the program asks for it).
int MakeParamsFile(const QString &path, const QString &host, const QString &database, const TDbToolOptions &o);
// The workstation user of the options: created (or its password changed
// when one is given) and granted the program's rights on the database.
// Returns the process exit code.
int SetUpWorkstationUser(const TDbToolOptions &o);
// Whether the options name a usable workstation user and password; says
// what is wrong when not.
bool CheckWorkstationUser(const TDbToolOptions &o);

// Adds the reserved administrator login "Admin" (type 2) with the password's
// server form; returns false when it exists already.
bool CreateAdmin(TFbConnection &connection, const QString &password);
// Gives the "Admin" account a new password (the one of the options, or a
// generated one, which it prints) for an administrator who forgot his.
int ResetAdminPassword(const TDbToolOptions &o);
// Sets the "Admin" account's password; false when there is no such account.
bool SetAdminPassword(TFbConnection &connection, const QString &password);
// Assigns a share of the demo events around today to the Admin login.
void AssignDemoEventsToAdmin(TFbConnection &connection);
// A random password of 12 letters and digits.
QString GeneratePassword();

} // namespace zorDbTool
