/*
 * Carries out the database tool's commands: making a database from the script folder, adding demo
 * data, resetting the Admin password, creating the server user workstations connect as, writing a
 * parameters file and setting up a workstation's data folder. Every command builds its connection
 * from the same options through ConnectParams, which picks a local file or a server with the
 * SYSDBA password by o.Local. Commands that work on an existing database first attach once for
 * IsSchemaComplete, then attach again for their work and detach before reporting. Messages go out
 * through the optional Log callback; refusals return 1, while database errors are thrown to the
 * caller.
 */
#include "zorDbTool.h"

#include "fbConnection.h"
#include "fbError.h"
#include "fbQuery.h"
#include "fbRun.h"
#include "fbScript.h"
#include "fbTransaction.h"
#include "modDataBase.h"
#include "modUserManager.h"
#include "zorDemoData.h"
#include "zorIniManager.h"
#include "zorKnowledgeDemo.h"
#include "zorLocationData.h"
#include "zorPassword.h"
#include "zorPaths.h"
#include "zorResources.h"
#include "zorSchema.h"
#include "zorWorkstationUser.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>

#include <memory>

namespace zorDbTool {
namespace {

// Log is optional; without it every message is dropped.
void Say(const TDbToolOptions &o, const QString &line)
{
    if (o.Log)
        o.Log(line);
}

// An empty name stands for the default workstation user; either way the name goes through
// Normalized, so messages, grants and drops all use the same form.
QString WorkstationUserName(const TDbToolOptions &o)
{
    return zorWorkstationUser::Normalized(o.WorkstationUser.isEmpty() ? zorWorkstationUser::DefaultName
                                                                      : o.WorkstationUser);
}

// Creates the workstation user (or sets its given password) and grants;
// returns the password to print, empty when none is to be shown. created
// tells whether this run made the user.
QString MakeWorkstationUser(const TDbToolOptions &o, TFbConnection &conn, bool *created)
{
    const QString name = WorkstationUserName(o);
    QString password = o.WorkstationPassword;
    // A password is generated only for a user that does not exist yet and has none given; for an
    // existing user without a given password it stays empty and given is passed as false.
    if (password.isEmpty() && !zorWorkstationUser::Exists(conn, name))
        password = GeneratePassword();
    // The time reported covers both the user step and the grants.
    QElapsedTimer clock;
    clock.start();
    const bool given = !o.WorkstationPassword.isEmpty();
    *created = zorWorkstationUser::CreateOrUpdate(conn, name, password, given);
    const int grants = zorWorkstationUser::GrantProgramRights(conn, name);
    Say(o, QStringLiteral("Server user \"%1\" %2; %3 rights granted to it and the procedures, in %4 ms.")
               .arg(name, *created ? QStringLiteral("created") : QStringLiteral("exists"))
               .arg(grants)
               .arg(clock.elapsed()));
    // Only a generated password of a user made in this run is returned for printing; a given one
    // is never echoed and an existing user gives an empty string.
    return *created && !given ? password : QString();
}

void SayWorkstationUser(const TDbToolOptions &o, const QString &shownPassword)
{
    const QString name = WorkstationUserName(o);
    // Three cases: a password to show, no password given, or the caller's own password, which is
    // not printed.
    if (!shownPassword.isEmpty())
        Say(o, QStringLiteral("Workstations connect as \"%1\" with the password: %2\n"
                              "(shown only now: note it; the server's SYSDBA password stays with you)")
                   .arg(name, shownPassword));
    else if (o.WorkstationPassword.isEmpty())
        Say(o, QStringLiteral("Workstations connect as \"%1\" (its password was not changed).").arg(name));
    else
        Say(o, QStringLiteral("Workstations connect as \"%1\" with the password given.").arg(name));
}

} // namespace

QString TemporaryName(const QString &database)
{
    // Example: /data/x.fdb is built as /data/x.fdb.tmp in the same folder, so the final rename
    // stays within one folder.
    return database + QStringLiteral(".tmp");
}

static int MessageLanguage()
{
    // The language of this workstation's program; English, the tool's own,
    // without a settings file.
    TIniManager ini(zorPaths::SettingsFile());
    // A settings file that does not load, or an index outside 1 to LanguageCount, falls back to
    // English.
    if (ini.LoadSettings() == TIniManager::TLoad::Loaded && ini.LANGUAGE_IDX >= 1
        && ini.LANGUAGE_IDX <= TModuleDispacher::LanguageCount)
        return ini.LANGUAGE_IDX;
    return TModuleDispacher::English;
}

bool IsSchemaComplete(const TDbToolOptions &o)
{
    // Attaches only for the check and detaches before printing; an incomplete schema prints the
    // message in this workstation's language and returns false, which callers turn into exit code
    // 1.
    TFbConnection conn;
    conn.Attach(ConnectParams(o));
    const zorSchema::TState state = zorSchema::Check(conn);
    conn.Detach();
    if (state == zorSchema::TState::Complete)
        return true;
    Say(o, zorSchema::IncompleteMessage(o.Local, o.Host, o.Database, MessageLanguage()));
    return false;
}

TFbConnectParams ConnectParams(const TDbToolOptions &o)
{
    TModuleDataBase db(nullptr);
    // A local file needs only its path; a server database also takes Host and the SYSDBA password
    // read in main.
    return o.Local ? db.LocalParams(o.Database) : db.RemoteParams(o.Host, o.Database, o.SysdbaPassword);
}

QString GeneratePassword()
{
    // Draws 12 characters from a set of 56: the letters and digits without l, o, I, O, 0 and 1.
    // sizeof counts the trailing zero, hence the minus one so bounded never picks it.
    static const char chars[] = "abcdefghijkmnpqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    QString out;
    for (int i = 0; i < 12; ++i)
        out.append(QLatin1Char(chars[QRandomGenerator::system()->bounded(int(sizeof(chars) - 1))]));
    return out;
}

bool CreateAdmin(TFbConnection &connection, const QString &password)
{
    TFbTransaction tr(connection, QStringLiteral("TransDbTool"));
    // The check ignores case, so any login such as "admin" stops the insert; the transaction is
    // rolled back and false returned, leaving the existing account untouched.
    TFbQuery check(tr, QStringLiteral("SELECT COUNT(*) AS N FROM UZYTKOWNICY WHERE UPPER(LOGIN) = 'ADMIN'"));
    check.Open();
    if (check.Next() && check.FieldByName("N").AsInt() > 0) {
        tr.Rollback();
        return false;
    }
    check.Close();
    // The salt is read through the user manager on the same connection; when it cannot be read,
    // the database layer's last error is thrown and nothing is inserted.
    const std::optional<QString> salt = TUserManager(connection, nullptr).PasswordSalt();
    if (!salt)
        throw FbRunLastError();
    TFbQuery q(
        tr, QStringLiteral("INSERT INTO UZYTKOWNICY (IMIE, NAZWISKO, LOGIN, HASLO, TYP_UZYTKOWNIKA, AKTYWNY, NOTATKA) "
                           "VALUES (:IMIE, :NAZWISKO, :LOGIN, :HASLO, 2, 1, :NOTATKA)"));
    q.ParamByName("IMIE").SetString(QStringLiteral("Tremola"));
    q.ParamByName("NAZWISKO").SetString(QStringLiteral("Administrator"));
    q.ParamByName("LOGIN").SetString(QStringLiteral("Admin"));
    // HASLO is built by the same ForServer call that SetAdminPassword makes, from the login
    // "Admin", the password and the salt.
    q.ParamByName("HASLO").SetString(zorPassword::ForServer(QStringLiteral("Admin"), password, *salt));
    q.ParamByName("NOTATKA").SetString(QStringLiteral("Konto administratora programu"));
    q.Execute();
    tr.Commit();
    return true;
}

void AssignDemoEventsToAdmin(TFbConnection &connection)
{
    // The administrator who logs in first sees a working event tree: every
    // seventh demo event around today is assigned to him as well.
    TFbTransaction tr(connection, QStringLiteral("TransDbTool"));
    // Picks events whose ID is a multiple of 7 and whose DATA lies within 25 days either side of
    // now, pairs them with the exact login 'Admin', and skips pairs already linked, so a second
    // run adds no duplicates. Example: event 14 dated ten days ago is linked; event 15 is not.
    TFbQuery q(tr,
               QStringLiteral(
                   "INSERT INTO ZDARZENIA_UZYTKOWNICY (ID_ZDARZENIE, ID_UZYTKOWNIK) "
                   "SELECT Z.ID, U.ID FROM ZDARZENIA Z CROSS JOIN UZYTKOWNICY U "
                   "WHERE U.LOGIN = 'Admin' AND MOD(Z.ID, 7) = 0 "
                   "AND Z.DATA BETWEEN DATEADD(-25 DAY TO CURRENT_TIMESTAMP) AND DATEADD(25 DAY TO CURRENT_TIMESTAMP) "
                   "AND NOT EXISTS (SELECT 1 FROM ZDARZENIA_UZYTKOWNICY X WHERE X.ID_ZDARZENIE = Z.ID AND "
                   "X.ID_UZYTKOWNIK = U.ID)"));
    q.Execute();
    tr.Commit();
}

int Create(const TDbToolOptions &o)
{
    // Refused before anything is made: no scripts.txt in the script folder, an existing local
    // file, or a bad server user name or password.
    if (o.ScriptFolder.isEmpty() || !QFile::exists(o.ScriptFolder + QStringLiteral("/scripts.txt"))) {
        Say(o, QStringLiteral("The database scripts were not found (scripts.txt)."));
        return 1;
    }
    if (o.Local && QFile::exists(o.Database)) {
        Say(o, QStringLiteral("%1 exists already; nothing was changed.").arg(o.Database));
        return 1;
    }
    if (!o.Local && !CheckWorkstationUser(o))
        return 1;
    // A local file is made under a temporary name in its folder and gets
    // its own name only when it is complete, so that a run stopped half-way
    // (killed, power lost, a server error) never leaves a database that
    // looks usable. The lock keeps two runs from making the same file.
    std::unique_ptr<QLockFile> lock;
    // finalParams keeps the real name for the closing message; params is what the work attaches
    // to, differing only in the local database name.
    const TFbConnectParams finalParams = ConnectParams(o);
    TFbConnectParams params = finalParams;
    if (o.Local) {
        QDir().mkpath(QFileInfo(o.Database).absolutePath());
        lock = std::make_unique<QLockFile>(o.Database + QStringLiteral(".lock"));
        // tryLock(0) does not wait: a lock held by another run gives up at once. The lock is
        // released when lock goes out of scope at any return.
        if (!lock->tryLock(0)) {
            Say(o, QStringLiteral("%1 is being made by another run; nothing was changed.").arg(o.Database));
            return 1;
        }
        params.database = TemporaryName(o.Database);
        // Left by a run that was killed.
        if (QFile::exists(params.database) && !QFile::remove(params.database)) {
            Say(o, QStringLiteral("Cannot remove %1 left by an earlier run.").arg(params.database));
            return 1;
        }
    }

    QElapsedTimer clock;
    clock.start();
    // Generated only when none was given, and only then printed at the end.
    const QString password = o.AdminPassword.isEmpty() ? GeneratePassword() : o.AdminPassword;
    // From here on the database exists, and any failure in the block below goes through the catch
    // that drops it.
    TFbConnection::CreateDatabase(params);
    TFbConnection conn;
    bool userCreated = false;
    QString userPassword;
    try {
        conn.Attach(params);
        const int statements = TFbScript::RunScriptFolder(conn, o.ScriptFolder);
        const int cities = FillLocations(conn);
        Say(o, QStringLiteral("Schema created (%1 statements), %2 cities, in %3 ms.")
                   .arg(statements)
                   .arg(cities)
                   .arg(clock.elapsed()));

        // The Admin account comes before the demo data because AssignDemoEventsToAdmin links
        // events to that login.
        CreateAdmin(conn, password);
        if (o.DemoCustomers > 0) {
            TDemoOptions demo;
            demo.Customers = o.DemoCustomers;
            demo.Seed = o.Seed;
            demo.BenchScales = o.BenchScales;
            const TDemoSummary summary = FillDemoData(conn, demo, o.Log);
            FillKnowledgeDemo(conn, o.BenchKnowledge, o.Log);
            AssignDemoEventsToAdmin(conn);
            Say(o, QStringLiteral("Demo data added: %1 rows.").arg(summary.Rows()));
        }
        // A server database gets the user its workstations connect as.
        if (!o.Local)
            userPassword = MakeWorkstationUser(o, conn, &userCreated);
        // Last: the row that marks the database as complete.
        zorSchema::WriteVersion(conn);
        // Detached before the rename, so the file is no longer open when it gets its final name.
        conn.Detach();
    } catch (...) {
        // Nothing half-made stays behind.
        try {
            // The failure may have come from the attach itself, so cleanup attaches again when
            // needed; a server user is dropped only when this run made it, never one that existed
            // before.
            if (!conn.IsConnected())
                conn.Attach(params);
            if (userCreated)
                zorWorkstationUser::Drop(conn, WorkstationUserName(o));
            conn.DropDatabase();
        } catch (...) {
            // If cleanup itself fails, the connection is detached and the first exception is still
            // rethrown below.
            conn.Detach();
        }
        if (o.Local)
            QFile::remove(params.database);
        throw;
    }
    // The rename comes only after the version row is written and the connection detached; a failed
    // rename removes the temporary file and returns 1.
    if (o.Local && !QFile::rename(params.database, o.Database)) {
        Say(o, QStringLiteral("Cannot rename %1 to %2.").arg(params.database, o.Database));
        QFile::remove(params.database);
        return 1;
    }
    Say(o, QStringLiteral("Database ready: %1").arg(finalParams.ConnectionString()));
    if (!o.Local)
        SayWorkstationUser(o, userPassword);
    if (o.AdminPassword.isEmpty())
        Say(o, QStringLiteral("Log in as \"Admin\" with the password: %1\n"
                              "(shown only now: note it, then change it in the program)")
                   .arg(password));
    return 0;
}

int FirstStart(TDbToolOptions o)
{
    // Uses TWorkstationSetup's defaults with only the demo count taken from the options.
    TWorkstationSetup setup;
    setup.DemoCustomers = o.DemoCustomers;
    return SetUpWorkstation(o, setup);
}

int SetUpWorkstation(TDbToolOptions o, const TWorkstationSetup &setup)
{
    // The data folders must exist before a database or settings file is placed in them.
    if (!zorPaths::EnsureDataFolders()) {
        Say(o, QStringLiteral("Cannot create the data folder %1.").arg(zorPaths::DataFolder()));
        return 1;
    }
    const QString settings = zorPaths::SettingsFile();
    bool created = false;
    // An existing local database is kept, but only when its schema is complete; otherwise the run
    // stops with 1 and writes no settings.
    if (setup.Local && QFile::exists(zorPaths::LocalDatabaseFile())) {
        TDbToolOptions local = o;
        local.Local = true;
        local.Database = zorPaths::LocalDatabaseFile();
        if (!IsSchemaComplete(local))
            return 1;
        Say(o, QStringLiteral("Local database found: %1.").arg(zorPaths::LocalDatabaseFile()));
    } else if (setup.Local) {
        // o is a copy, so these changes stay within this call; created remembers that this run
        // made the file, for the cleanup below.
        o.Local = true;
        o.Database = zorPaths::LocalDatabaseFile();
        o.DemoCustomers = setup.DemoCustomers;
        if (const int code = Create(o); code != 0)
            return code;
        created = true;
    }
    // An existing settings file is left untouched, even when a database was just made.
    if (QFile::exists(settings))
        return 0;
    TIniManager ini(settings);
    // Each step runs only when the ones before it succeeded; the first failure leaves written
    // false.
    bool written = TIniManager::CreateInitialFile(settings) && ini.LoadSettings() == TIniManager::TLoad::Loaded;
    if (written) {
        TIniOptions options = ini.Options();
        options.LANGUAGE_IDX = setup.Language;
        written = ini.SaveOptions(options);
    }
    // Server setups also store host, alias and server password, and the server user only when one
    // is given.
    if (written && !setup.Local)
        written = ini.SaveDatabaseSettings(false, setup.Host, QString(), setup.Alias)
                  && ini.SaveServerPassword(setup.ServerPassword)
                  && (setup.ServerUser.isEmpty() || ini.SaveServerUser(setup.ServerUser));
    if (!written) {
        Say(o, QStringLiteral("Cannot write the settings file %1.").arg(settings));
        // Nothing half made: neither a settings file nor the database that
        // this run made for it.
        QFile::remove(settings);
        // Only a database this run created is removed; one found at the start stays.
        if (created)
            QFile::remove(zorPaths::LocalDatabaseFile());
        return 1;
    }
    Say(o, QStringLiteral("Settings written to %1.").arg(settings));
    return 0;
}

int AddDemoData(const TDbToolOptions &o)
{
    // The schema check comes first, so demo data are added only to a database whose schema is
    // complete.
    if (!IsSchemaComplete(o))
        return 1;
    TFbConnection conn;
    conn.Attach(ConnectParams(o));
    TDemoOptions demo;
    demo.Customers = o.DemoCustomers;
    demo.Seed = o.Seed;
    demo.BenchScales = o.BenchScales;
    const TDemoSummary summary = FillDemoData(conn, demo, o.Log);
    FillKnowledgeDemo(conn, o.BenchKnowledge, o.Log);
    conn.Detach();
    Say(o, QStringLiteral("Demo data added: %1 rows.").arg(summary.Rows()));
    return 0;
}

int ResetAdminPassword(const TDbToolOptions &o)
{
    if (!IsSchemaComplete(o))
        return 1;
    TFbConnection conn;
    conn.Attach(ConnectParams(o));
    const QString password = o.AdminPassword.isEmpty() ? GeneratePassword() : o.AdminPassword;
    // SetAdminPassword reports whether an Admin row existed; the connection is detached before
    // either message.
    const bool set = SetAdminPassword(conn, password);
    conn.Detach();
    if (!set) {
        Say(o, QStringLiteral("The database has no \"Admin\" account."));
        return 1;
    }
    if (o.AdminPassword.isEmpty())
        Say(o, QStringLiteral("Log in as \"Admin\" with the password: %1\n"
                              "(shown only now: note it, then change it in the program)")
                   .arg(password));
    else
        Say(o, QStringLiteral("The password of \"Admin\" was set."));
    return 0;
}

bool SetAdminPassword(TFbConnection &connection, const QString &password)
{
    // The salt is read before the transaction starts; when it cannot be read, the database layer's
    // last error is thrown and nothing changes.
    const std::optional<QString> salt = TUserManager(connection, nullptr).PasswordSalt();
    if (!salt)
        throw FbRunLastError();
    TFbTransaction tr(connection, QStringLiteral("TransDbTool"));
    // Unlike the check in CreateAdmin, this matches the login 'Admin' exactly, case included.
    TFbQuery q(tr, QStringLiteral("UPDATE UZYTKOWNICY SET HASLO = :HASLO WHERE LOGIN = 'Admin'"));
    q.ParamByName("HASLO").SetString(zorPassword::ForServer(QStringLiteral("Admin"), password, *salt));
    q.Execute();
    const bool found = q.RowsAffected() > 0;
    // The transaction is committed even when no row matched; the return value tells the caller.
    tr.Commit();
    return found;
}

bool CheckWorkstationUser(const TDbToolOptions &o)
{
    // Empty values pass: they mean the default user name, or no password given.
    if (!o.WorkstationUser.isEmpty() && !zorWorkstationUser::IsValidName(o.WorkstationUser)) {
        Say(o, QStringLiteral("The server user's name must start with a letter and hold only letters, digits and "
                              "\"_\" (at most 31, not SYSDBA)."));
        return false;
    }
    if (!o.WorkstationPassword.isEmpty() && !zorWorkstationUser::IsValidPassword(o.WorkstationPassword)) {
        Say(o, QStringLiteral("The server user's password may hold at most 64 characters and none of: quotes, "
                              "control characters, `<>|*?."));
        return false;
    }
    return true;
}

int SetUpWorkstationUser(const TDbToolOptions &o)
{
    // Name and password are checked before any connection is made.
    if (!CheckWorkstationUser(o) || !IsSchemaComplete(o))
        return 1;
    TFbConnection conn;
    conn.Attach(ConnectParams(o));
    bool created = false;
    const QString shown = MakeWorkstationUser(o, conn, &created);
    conn.Detach();
    SayWorkstationUser(o, shown);
    return 0;
}

int MakeParamsFile(const QString &path, const QString &host, const QString &database, const TDbToolOptions &o)
{
    if (!CheckWorkstationUser(o))
        return 1;
    // The password is written as given, empty when --user-password was not set, together with the
    // normalized user name.
    if (!TModuleDataBase::WriteParamsFile(path, {host, database, o.WorkstationPassword, WorkstationUserName(o)})) {
        Say(o, QStringLiteral("Cannot write %1.").arg(path));
        return 1;
    }
    Say(o, QStringLiteral("Connection parameters written to %1.").arg(path));
    return 0;
}

} // namespace zorDbTool
