// The user manager against a real database: logging in, saving, deleting,
// reading users and their events, the lists, and what the server keeps of
// a password.

#include "fbConnection.h"
#include "fbRun.h"
#include "modUserManager.h"
#include "testDatabase.h"
#include "usersFixture.h"
#include "zorEncryptStr.h"
#include "zorIniManager.h"
#include "zorPassword.h"
#include "zorResources.h"
#include "zorTestEnv.h"

#include <QTest>

namespace fx = zorUsersFixture;

namespace {
// Runs the user manager against real databases. init() gives each case a fresh TUserManager on the
// shared local connection and makes five users through MakeUsers, which records their ids in the
// F* fields and the database's salt in DatabaseSalt. Every password reaches the manager in server
// form through ServerForm, so logins and saves hold only while DatabaseSalt matches the database
// in use. Data-driven cases run once per database mode. UsersOf connects to the remote database
// lazily and reseeds it, and loginResults reuses one remote seeding by restoring the saved remote
// ids and salt after init() has overwritten them with local ones.
const QString AdminPassword = QStringLiteral("Tajne-Hasło 1");
// Jan's password holds quotes, a semicolon and a comment marker; the "wrong password" row differs
// from it only in the letter case of its first word.
const QString JanPassword = QStringLiteral("jan's \"pass\"; --");
// Ewa is made inactive, so her right password gives -2 rather than an id.
const QString EwaPassword = QStringLiteral("ewa");
// A login and password made of what SQL would read as syntax.
const QString QuoteLogin = QStringLiteral("o'hara' OR '1'='1");
// Also tried as Jan's password, where it must fail like any other wrong one.
const QString QuotePassword = QStringLiteral("' OR ''='");
// The last four letters take two bytes each in UTF-8, so the login is 30 characters but 34 bytes.
const QString LongLogin = QStringLiteral("abcdefghijklmnopqrstuvwxyzĄĆĘŁ"); // 30 characters

// The password salt of the database the current case runs on.
QString DatabaseSalt;

// The server form of a password in that database; the slow digest is
// worked out once per salt, login and password.
QString ServerForm(const QString &login, const QString &password)
{
    // Static, so digests survive across cases; the salt is part of the key, so switching between
    // the local and remote salt gives a separate entry instead of a digest made with the other
    // salt.
    static QHash<QStringList, QString> known;
    // Tests pass an empty password to mean none at all; no digest is made, and the empty string
    // reaches the manager as is, as in the "empty password" login row.
    if (password.isEmpty())
        return QString();
    // The login is keyed as typed, so "JAN" and "jan" are digested separately; the "login in other
    // case" row still expects ForServer("JAN", ...) to open Jan's account.
    const QStringList key{DatabaseSalt, login, password};
    auto it = known.find(key);
    if (it == known.end())
        it = known.insert(key, zorPassword::ForServer(login, password, DatabaseSalt));
    return it.value();
}

// The user's change counter now, as his window would load it (0 for no
// such user): an edit hands it in.
qint32 Counter(TUserManager &users, qint32 id)
{
    // Only Id is set before the reload; ReloadUser fills the rest, including ChangeCount.
    TUser u;
    u.Id = id;
    // A new record (id 0) never calls ReloadUser, and a reload that fails, as for a deleted user,
    // also gives 0.
    return id > 0 && users.ReloadUser(u) ? u.ChangeCount : 0;
}
} // namespace

// Test class holding one local connection with its manager, a remote pair made on demand, and the
// ids of the five seeded users. The id fields are overwritten by every MakeUsers call, so they
// describe whichever database was seeded last, and each case must read them only after the seeding
// it relies on.
class TestUserManager : public QObject {
    Q_OBJECT
    QString FHome;
    // Settings loaded once in initTestCase and handed to every manager the tests make.
    std::unique_ptr<TIniManager> FIni;
    std::unique_ptr<TFbConnection> FConn;
    std::unique_ptr<TUserManager> FUsers;
    // Ids of the Admin, Jan, Ewa, quote and long-login users; zero until MakeUsers fills them.
    qint32 FAdmin = 0, FJan = 0, FEwa = 0, FQuote = 0, FLong = 0;
    // Made on the first UsersOf(Remote) and kept until cleanupTestCase; each remote case still
    // reseeds it.
    std::unique_ptr<TFbConnection> FRemote;
    std::unique_ptr<TUserManager> FRemoteUsers;
    // Same order as restored in loginResults: Admin, Jan, Ewa, quote user, long-login user.
    QList<qint32> FRemoteIds;
    // The remote salt saved beside the ids, since init() replaces DatabaseSalt with the local one
    // before each case.
    QString FRemoteSalt;

    // Users are made through the manager itself, the Admin by plain SQL.
    void MakeUsers(TUserManager &users, TFbConnection &conn)
    {
        // The salt is read before any SaveUser call because ServerForm needs it; a missing or
        // empty salt fails the case here.
        const std::optional<QString> salt = users.PasswordSalt();
        QVERIFY(salt && !salt->isEmpty());
        DatabaseSalt = *salt;
        // Cleaning and the Admin row go through plain SQL; a database error in either is caught by
        // the macro that follows, not by QVERIFY.
        try {
            fx::Clean(conn);
            FAdmin = fx::CreateAdmin(conn, AdminPassword, DatabaseSalt);
        }
        TREMOLA_DB_CATCH
        FJan = SaveCode(users.SaveUser(0, utUser, false, QStringLiteral("notatka"), ServerForm("jan", JanPassword),
                                       QStringLiteral("jan"), QStringLiteral("Kowalski"), QStringLiteral("Jan"), true));
        // Ewa is limited-access and inactive: she gives -2 on login and is the one restricted user
        // in restrictedUsersAreCachedUntilStale.
        FEwa = SaveCode(users.SaveUser(0, utLimitedAccess, false, QString(), ServerForm("ewa", EwaPassword),
                                       QStringLiteral("ewa"), QStringLiteral("Lis"), QStringLiteral("Ewa"), false));
        // Both the login and the surname carry single quotes, and the password is digested with
        // that login.
        FQuote = SaveCode(users.SaveUser(0, utUser, false, QString(), ServerForm(QuoteLogin, QuotePassword), QuoteLogin,
                                         QStringLiteral("O'Hara"), QStringLiteral("Scarlett"), true));
        // A service technician with a login, sharing Jan's password so the "30 characters" row can
        // log in with it.
        FLong = SaveCode(users.SaveUser(0, utServiceTechnician, false, QString(), ServerForm(LongLogin, JanPassword),
                                        LongLogin, QStringLiteral("Długi"), QStringLiteral("Login"), true));
        // SaveCode gives negative codes for refusals, so any refused save leaves a non-positive id
        // and fails here.
        QVERIFY(FAdmin > 0 && FJan > 0 && FEwa > 0 && FQuote > 0 && FLong > 0);
    }

    // A new manager of the mode's database, its users made afresh (the
    // local ones are made by init()).
    TUserManager *UsersOf(TFbTestMode mode)
    {
        // The local manager is the one init() already seeded; no second seeding happens here.
        if (mode == TFbTestMode::Local)
            return FUsers.get();
        // The remote connection is made once; a failure is logged and nullptr returned, which each
        // caller checks with QVERIFY.
        if (!FRemote) {
            try {
                FRemote = TTestDatabase::Shared(TFbTestMode::Remote).Connect();
            } catch (const TFbError &e) {
                qWarning("%s", e.what());
                return nullptr;
            }
        }
        // A new manager and a new seeding on every call, so each remote case starts from the same
        // five users; this also overwrites the F* ids and DatabaseSalt with remote values for the
        // rest of the case.
        FRemoteUsers = std::make_unique<TUserManager>(*FRemote, FIni.get());
        MakeUsers(*FRemoteUsers, *FRemote);
        // Saved so loginResults can put the remote ids back after init() seeds the local database
        // again.
        FRemoteIds = {FAdmin, FJan, FEwa, FQuote, FLong};
        FRemoteSalt = DatabaseSalt;
        return FRemoteUsers.get();
    }

    // The remote branch dereferences FRemote, so UsersOf(Remote) must run first; deleteUser calls
    // them in that order.
    TFbConnection &ConnectionOf(TFbTestMode mode) { return mode == TFbTestMode::Local ? *FConn : *FRemote; }

private Q_SLOTS:
    void initTestCase()
    {
        // A temporary home keeps the settings file created below away from any real one.
        FHome = zorTestEnv::UseTemporaryHome();
        QVERIFY(TModuleDispacher::SetActiveLanguage(TModuleDispacher::Polish));
        const QString settings = FHome + QStringLiteral("/config_main.inizor");
        QVERIFY(TIniManager::CreateInitialFile(settings));
        FIni = std::make_unique<TIniManager>(settings);
        FIni->LoadSettings();
        try {
            // The local database and its schema are made once for the whole run; users are
            // reseeded per case by init(). The remote one is made only when it is not skipped.
            TTestDatabase::Shared(TFbTestMode::Local).CreateWithSchema();
            FConn = TTestDatabase::Shared(TFbTestMode::Local).Connect();
            // An empty skip reason means the remote mode is available.
            if (TTestDatabase::SkipReason(TFbTestMode::Remote).isEmpty())
                TTestDatabase::Shared(TFbTestMode::Remote).CreateWithSchema();
        }
        TREMOLA_DB_CATCH
    }
    void cleanupTestCase()
    {
        // Each manager was built on a connection, so both managers are dropped before their
        // connections, and the shared databases only after both connections are closed.
        FRemoteUsers.reset();
        FRemote.reset();
        FUsers.reset();
        FConn.reset();
        TTestDatabase::DropShared();
    }
    void init()
    {
        // A fresh manager per case, so cached state such as the current user or the
        // restricted-user list never carries over; restrictedUsersAreCachedUntilStale relies on
        // finding the list stale.
        FUsers = std::make_unique<TUserManager>(*FConn, FIni.get());
        MakeUsers(*FUsers, *FConn);
    }

    void loginResults_data()
    {
        QTest::addColumn<TFbTestMode>("mode");
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("expected"); // -1, -2, or 1: the id of the user named in "who"
        QTest::addColumn<QString>("who");
        // One set of rows per mode; the mode name prefixes each row name so the two sets stay
        // distinct.
        for (const TFbTestMode mode : TTestDatabase::Modes()) {
            const QString m = TTestDatabase::ModeName(mode) + QStringLiteral(": ");
            // The lambda starts a row and streams the mode, returning the row so the remaining
            // columns can be appended.
            auto row = [&](const char *name) -> QTestData & {
                return QTest::newRow(qPrintable(m + QLatin1String(name))) << mode;
            };
            // Empty and blank fields give the same -1 as a wrong password.
            row("empty login") << QString() << JanPassword << -1 << QString();
            row("empty password") << QStringLiteral("jan") << QString() << -1 << QString();
            row("blank login") << QStringLiteral("   ") << JanPassword << -1 << QString();
            row("blank password") << QStringLiteral("jan") << QStringLiteral("   ") << -1 << QString();
            row("wrong password") << QStringLiteral("jan") << QStringLiteral("JAN's \"pass\"; --") << -1 << QString();
            row("unknown login") << QStringLiteral("nikt") << JanPassword << -1 << QString();
            // -2 shows only with the right password: the next row, with a wrong password for the
            // same inactive user, gives plain -1.
            row("inactive user") << QStringLiteral("ewa") << EwaPassword << -2 << QString();
            row("inactive user, wrong password") << QStringLiteral("ewa") << QStringLiteral("x") << -1 << QString();
            row("active user") << QStringLiteral("jan") << JanPassword << 1 << QStringLiteral("jan");
            // The login matches in any letter case, and CurrentUser().Login is then checked
            // against the typed "JAN", not the stored "jan".
            row("login in other case") << QStringLiteral("JAN") << JanPassword << 1 << QStringLiteral("jan");
            row("administrator") << QStringLiteral("Admin") << AdminPassword << 1 << QStringLiteral("Admin");
            row("quotes typed") << QuoteLogin << QuotePassword << 1 << QuoteLogin;
            row("quotes as password of another") << QStringLiteral("jan") << QuotePassword << -1 << QString();
            row("30 characters") << LongLogin << JanPassword << 1 << LongLogin;
        }
    }
    void loginResults()
    {
        QFETCH(TFbTestMode, mode);
        QFETCH(QString, login);
        QFETCH(QString, password);
        QFETCH(int, expected);
        QFETCH(QString, who);
        TREMOLA_REQUIRE_DB_MODE(mode);
        // Local rows use init()'s freshly seeded manager.
        TUserManager *users = FUsers.get();
        if (mode == TFbTestMode::Remote) {
            // The remote users are made once: logging in changes nothing.
            if (!FRemoteUsers)
                QVERIFY(UsersOf(mode));
            users = FRemoteUsers.get();
            // init() just reseeded the local database, overwriting the salt and ids, so the remote
            // values are put back before anything is digested or compared.
            DatabaseSalt = FRemoteSalt;
            FAdmin = FRemoteIds.at(0);
            FJan = FRemoteIds.at(1);
            FEwa = FRemoteIds.at(2);
            FQuote = FRemoteIds.at(3);
            FLong = FRemoteIds.at(4);
        }
        // Maps the "who" column to the id expected from a successful login.
        const QHash<QString, qint32> ids{
            {QStringLiteral("jan"), FJan}, {QStringLiteral("Admin"), FAdmin}, {QuoteLogin, FQuote}, {LongLogin, FLong}};
        // The digest uses the login as typed, so each row tests that exact pair against the
        // server.
        const int result = users->Login(login, ServerForm(login, password));
        // On success the current user is filled from the database; on any failure it is cleared to
        // id 0 and type 0.
        if (expected == 1) {
            QCOMPARE(result, ids.value(who));
            QCOMPARE(users->CurrentUser().Id, result);
            QCOMPARE(users->CurrentUser().Login, login);
            // Every user type is at least 1, so type 0 marks nobody logged in.
            QVERIFY(users->CurrentUser().UserType >= 1);
            QVERIFY(!users->CurrentUser().LastName.isEmpty());
        } else {
            QCOMPARE(result, expected);
            QCOMPARE(users->CurrentUser().Id, 0);
            QCOMPARE(users->CurrentUser().UserType, 0);
        }
    }

    void loginKeepsTheUsersData()
    {
        // The Admin row comes from the fixture with these names; DisplayName puts the last name
        // before the first.
        QVERIFY(FUsers->Login(QStringLiteral("Admin"), ServerForm("Admin", AdminPassword)) == FAdmin);
        const TUser &u = FUsers->CurrentUser();
        QCOMPARE(u.UserType, int(utAdministrator));
        QCOMPARE(u.FirstName, QStringLiteral("Administrator"));
        QCOMPARE(u.LastName, QStringLiteral("Systemu"));
        QCOMPARE(u.DisplayName(), QStringLiteral("Systemu Administrator"));
        // After a login the current user carries the server form that was used, unlike ReloadUser,
        // which leaves Password empty.
        QCOMPARE(u.Password, ServerForm("Admin", AdminPassword));
        QVERIFY(u.IsActive());
        // A failed login afterwards leaves nobody logged in.
        QCOMPARE(FUsers->Login(QStringLiteral("Admin"), ServerForm("Admin", QStringLiteral("x"))), -1);
        QCOMPARE(FUsers->CurrentUser().UserType, 0);
    }

    void emptyFieldsNeverReachTheServer()
    {
        // A connection that is not attached fails every server call; an
        // empty field must be refused before any call is tried.
        TFbConnection detached;
        // Any call that reaches the server through this connection fails and leaves a message in
        // FbRunLastError.
        TUserManager users(detached, FIni.get());
        // Both fields are filled here, so this call does reach the server and its failure message
        // is kept for the final comparison.
        QCOMPARE(users.Login(QStringLiteral("jan"), QStringLiteral("x")), int(TUserManager::LoginFailed));
        const QString failure = FbRunLastError().Message();
        QVERIFY(!failure.isEmpty());
        FUsers->Login(QStringLiteral("jan"), ServerForm("jan", JanPassword)); // a successful call in between
        // An empty password or an empty login must give -1 without a server call, so the last
        // error stays the one saved above.
        QCOMPARE(users.Login(QStringLiteral("jan"), QString()), -1);
        QCOMPARE(users.Login(QString(), QStringLiteral("x")), -1);
        QCOMPARE(FbRunLastError().Message(), failure); // no new failure: nothing was asked
    }

    void saveUserResults_data()
    {
        QTest::addColumn<QString>("record"); // "new", "jan" or "admin"
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("login");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("expected"); // 1: success
        // Rows differ in one rule each: name pairs are unique regardless of case (-1), logins are
        // unique after trimming and regardless of case (-2), and "Admin" cannot be taken or saved
        // through SaveUser.
        QTest::newRow("new user") << "new"
                                  << "Anna"
                                  << "Nowak"
                                  << "anna" << 1 << 1;
        QTest::newRow("name pair exists") << "new"
                                          << "Jan"
                                          << "Kowalski"
                                          << "jk" << 1 << -1;
        QTest::newRow("name pair in other case") << "new"
                                                 << "JAN"
                                                 << "kowalski"
                                                 << "jk" << 1 << -1;
        QTest::newRow("login exists") << "new"
                                      << "Anna"
                                      << "Nowak"
                                      << "jan" << 1 << -2;
        // The blanks and upper case are removed before comparing, so " JAN " collides with "jan".
        QTest::newRow("login exists in other case") << "new"
                                                    << "Anna"
                                                    << "Nowak"
                                                    << " JAN " << 1 << -2;
        QTest::newRow("login Admin") << "new"
                                     << "Anna"
                                     << "Nowak"
                                     << "Admin" << 1 << -2;
        QTest::newRow("login admin with blanks") << "new"
                                                 << "Anna"
                                                 << "Nowak"
                                                 << "  admin " << 2 << -2;
        // Renaming an existing user to Admin is refused like a new one.
        QTest::newRow("existing user renamed to Admin") << "jan"
                                                        << "Jan"
                                                        << "Kowalski"
                                                        << "Admin" << 1 << -2;
        // Even the Admin's own record, saved unchanged with its own login, gives -2, whereas the
        // next row lets Jan keep his.
        QTest::newRow("the Admin record itself") << "admin"
                                                 << "Administrator"
                                                 << "Systemu"
                                                 << "Admin" << 2 << -2;
        QTest::newRow("existing user keeps his login") << "jan"
                                                       << "Jan"
                                                       << "Kowalski"
                                                       << "jan" << 1 << 1;
        // An empty login is allowed for a service technician.
        QTest::newRow("technician without login") << "new"
                                                  << "Piotr"
                                                  << "Serwis"
                                                  << "" << 4 << 1;
        // Quotes and SQL-like text in names must be stored and read back unchanged.
        QTest::newRow("quotes in names") << "new"
                                         << "D'Arcy"
                                         << "\"; DROP TABLE UZYTKOWNICY; --"
                                         << "x'y" << 1 << 1;
    }
    void saveUserResults()
    {
        QFETCH(QString, record);
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QString, login);
        QFETCH(int, type);
        QFETCH(int, expected);
        // "new" gives id 0, which makes SaveUser insert and Counter return 0.
        const qint32 id = record == QLatin1String("jan") ? FJan : record == QLatin1String("admin") ? FAdmin : 0;
        // The password is digested with the login column as given, including the empty login of
        // the technician row.
        const int result = SaveCode(FUsers->SaveUser(id, type, false, QString(), ServerForm(login, QStringLiteral("p")),
                                                     login, last, first, true, Counter(*FUsers, id)));
        if (expected == 1) {
            QVERIFY(result > 0);
            // Saving an existing record returns its own id, not a new one.
            if (id > 0)
                QCOMPARE(result, id);
            QCOMPARE(FUsers->LastSavedId(), result);
            TUser u;
            u.Id = result;
            QVERIFY(FUsers->ReloadUser(u));
            QCOMPARE(u.FirstName, first);
            QCOMPARE(u.LastName, last);
            // Logins are stored trimmed; names are compared exactly as given.
            QCOMPARE(u.Login, login.trimmed());
            QCOMPARE(u.UserType, type);
        } else {
            QCOMPARE(result, expected);
        }
    }

    void secondTechnicianWithoutLogin()
    {
        // Empty logins are not duplicates of each other.
        QVERIFY(SaveCode(FUsers->SaveUser(0, utServiceTechnician, false, QString(), QString(), QString(),
                                          QStringLiteral("A"), QStringLiteral("A"), true))
                > 0);
        // The second technician differs in names, so the name-pair rule cannot refuse it and only
        // login uniqueness is tested.
        QVERIFY(SaveCode(FUsers->SaveUser(0, utServiceTechnician, false, QString(), QString(), QString(),
                                          QStringLiteral("B"), QStringLiteral("B"), true))
                > 0);
    }

    void passwordChangesOnlyWhenAsked()
    {
        const QString other = QStringLiteral("nowe hasło");
        // With the flag false the new digest is ignored: the old password still opens the account
        // and the new one does not.
        QCOMPARE(
            SaveCode(FUsers->SaveUser(FJan, utUser, false, QString(), ServerForm("jan", other), QStringLiteral("jan"),
                                      QStringLiteral("Kowalski"), QStringLiteral("Jan"), true, Counter(*FUsers, FJan))),
            FJan);
        QCOMPARE(FUsers->Login(QStringLiteral("jan"), ServerForm("jan", JanPassword)), FJan);
        QCOMPARE(FUsers->Login(QStringLiteral("jan"), ServerForm("jan", other)), -1);

        // With the flag true the same call replaces the password.
        QCOMPARE(
            SaveCode(FUsers->SaveUser(FJan, utUser, true, QString(), ServerForm("jan", other), QStringLiteral("jan"),
                                      QStringLiteral("Kowalski"), QStringLiteral("Jan"), true, Counter(*FUsers, FJan))),
            FJan);
        QCOMPARE(FUsers->Login(QStringLiteral("jan"), ServerForm("jan", other)), FJan);
        QCOMPARE(FUsers->Login(QStringLiteral("jan"), ServerForm("jan", JanPassword)), -1);

        // Deactivating: the right password now gives -2.
        QCOMPARE(SaveCode(FUsers->SaveUser(FJan, utUser, false, QString(), QString(), QStringLiteral("jan"),
                                           QStringLiteral("Kowalski"), QStringLiteral("Jan"), false,
                                           Counter(*FUsers, FJan))),
                 FJan);
        QCOMPARE(FUsers->Login(QStringLiteral("jan"), ServerForm("jan", other)), -2);
    }

    // A login changes only with a new password, unless only its letter case
    // changes: the digest is salted with the login in lower case, and a user
    // whose login changed alone could never log in again.
    void loginChange_data()
    {
        QTest::addColumn<TFbTestMode>("mode");
        QTest::addColumn<QString>("record"); // "jan", or "technician" (a user without a login)
        QTest::addColumn<QString>("newLogin");
        QTest::addColumn<bool>("newPassword");
        QTest::addColumn<int>("expected");   // 1: saved
        QTest::addColumn<QString>("logsIn"); // the login that works afterwards; empty: none
        for (const TFbTestMode mode : TTestDatabase::Modes()) {
            const QString m = TTestDatabase::ModeName(mode) + QStringLiteral(": ");
            auto row = [&](const char *name) -> QTestData & {
                return QTest::newRow(qPrintable(m + QLatin1String(name))) << mode;
            };
            // Without a new password a login change gives -3 and the old login keeps working.
            row("new login without a new password") << "jan"
                                                    << "janek" << false << -3 << "jan";
            row("new login with a new password") << "jan"
                                                 << "janek" << true << 1 << "janek";
            // A change of letter case alone is saved, and "Jan" then logs in with Jan's old
            // password, so the stored digest does not depend on the login's case.
            row("letter case only") << "jan"
                                    << "JAN" << false << 1 << "Jan";
            row("blanks around only") << "jan"
                                      << " jan " << false << 1 << "jan";
            // Removing the login is saved, after which the old login fails.
            row("login taken away") << "jan"
                                    << "" << false << 1 << "";
            // A technician getting a first login needs a password with it, like any other login
            // change.
            row("first login without a password") << "technician"
                                                  << "serwis" << false << -3 << "";
            row("first login with a password") << "technician"
                                               << "serwis" << true << 1 << "serwis";
        }
    }
    void loginChange()
    {
        QFETCH(TFbTestMode, mode);
        QFETCH(QString, record);
        QFETCH(QString, newLogin);
        QFETCH(bool, newPassword);
        QFETCH(int, expected);
        QFETCH(QString, logsIn);
        TREMOLA_REQUIRE_DB_MODE(mode);
        // For remote rows this reseeds the remote database, so each row starts from unchanged
        // users.
        TUserManager *users = UsersOf(mode);
        QVERIFY(users);
        const bool jan = record == QLatin1String("jan");
        const qint32 type = jan ? utUser : utServiceTechnician;
        // The technician is made per row with no login and no password.
        const qint32 id = jan ? FJan
                              : SaveCode(users->SaveUser(0, type, false, QString(), QString(), QString(),
                                                         QStringLiteral("Serwis"), QStringLiteral("Piotr"), true));
        QVERIFY(id > 0);
        // Without a new password the digest still uses Jan's password, so the "letter case only"
        // row can log in with the password he already has.
        const QString password = newPassword ? QStringLiteral("Nowe hasło 1") : JanPassword;

        const int result =
            SaveCode(users->SaveUser(id, type, newPassword, QString(), ServerForm(newLogin, password), newLogin,
                                     jan ? QStringLiteral("Kowalski") : QStringLiteral("Serwis"),
                                     jan ? QStringLiteral("Jan") : QStringLiteral("Piotr"), true, Counter(*users, id)));

        // A saved row returns the record's id; a refused one returns its code.
        QCOMPARE(result, expected == 1 ? id : expected);
        TUser u;
        u.Id = id;
        QVERIFY(users->ReloadUser(u));
        // After a refusal the login is unchanged: "jan" for Jan, empty for the technician.
        QCOMPARE(u.Login, expected == 1 ? newLogin.trimmed() : (jan ? QStringLiteral("jan") : QString()));
        // Only Jan's rows with no working login check that the old one fails; the refused
        // technician row has nothing to log in with.
        if (!logsIn.isEmpty())
            QCOMPARE(users->Login(logsIn, ServerForm(logsIn, password)), id);
        else if (jan)
            QCOMPARE(users->Login(QStringLiteral("jan"), ServerForm("jan", JanPassword)), -1);
    }

    // One's own password changes only with the current one, compared by
    // the server; the Admin account changes it the same way.
    void changeOwnPassword_data()
    {
        QTest::addColumn<TFbTestMode>("mode");
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("current"); // what the user types as his current password
        QTest::addColumn<int>("expected");    // TOutcomeStatus
        for (const TFbTestMode mode : TTestDatabase::Modes()) {
            const QString m = TTestDatabase::ModeName(mode) + QStringLiteral(": ");
            auto row = [&](const char *name) -> QTestData & {
                return QTest::newRow(qPrintable(m + QLatin1String(name))) << mode;
            };
            row("Admin, right current password") << "Admin" << AdminPassword << int(TOutcomeStatus::Ok);
            row("Admin, wrong current password") << "Admin"
                                                 << "tajne-hasło 1" << int(TOutcomeStatus::WrongPassword);
            row("user, right current password") << "jan" << JanPassword << int(TOutcomeStatus::Ok);
            row("user, another user's password") << "jan" << EwaPassword << int(TOutcomeStatus::WrongPassword);
            // ServerForm turns the empty current password into an empty string, which must also be
            // refused.
            row("user, empty current password") << "jan"
                                                << "" << int(TOutcomeStatus::WrongPassword);
        }
    }
    void changeOwnPassword()
    {
        QFETCH(TFbTestMode, mode);
        QFETCH(QString, login);
        QFETCH(QString, current);
        QFETCH(int, expected);
        TREMOLA_REQUIRE_DB_MODE(mode);
        TUserManager *users = UsersOf(mode);
        QVERIFY(users);
        // The user logs in with his real password first, since the change applies to the logged-in
        // user.
        const QString old = login == QLatin1String("Admin") ? AdminPassword : JanPassword;
        const qint32 id = users->Login(login, ServerForm(login, old));
        QVERIFY(id > 0);
        const QString fresh = QStringLiteral("Zmienione ' hasło");

        // Both passwords go in server form, so the server compares the current one with what it
        // stores.
        const TOutcome o = users->ChangeOwnPassword(ServerForm(login, current), ServerForm(login, fresh));
        QCOMPARE(int(o.Status), expected);
        const bool changed = expected == int(TOutcomeStatus::Ok);
        // Each outcome is checked both ways: a successful change makes only the fresh password
        // work, a refused one only the old.
        QCOMPARE(users->Login(login, ServerForm(login, fresh)), changed ? id : -1);
        QCOMPARE(users->Login(login, ServerForm(login, old)), changed ? -1 : id);
    }
    void changeOwnPasswordNeedsALoggedInUserAndANewPassword()
    {
        // init()'s manager has nobody logged in, so the change is refused.
        QCOMPARE(FUsers->ChangeOwnPassword(ServerForm("jan", JanPassword), ServerForm("jan", EwaPassword)).Status,
                 TOutcomeStatus::Refused);
        QCOMPARE(FUsers->Login(QStringLiteral("jan"), ServerForm("jan", JanPassword)), FJan);
        // Logged in, an empty new password is refused as well, and the next login shows the
        // password was left as it was.
        QCOMPARE(FUsers->ChangeOwnPassword(ServerForm("jan", JanPassword), QString()).Status, TOutcomeStatus::Refused);
        QCOMPARE(FUsers->Login(QStringLiteral("jan"), ServerForm("jan", JanPassword)), FJan);
    }

    // The salt is made with each database and read before logging in.
    void passwordSaltOfTheDatabase()
    {
        const std::optional<QString> local = FUsers->PasswordSalt();
        // The salt is at least 32 characters and the same on a second read.
        QVERIFY(local && local->size() >= 32);
        QCOMPARE(FUsers->PasswordSalt(), local);
        // The stored value equals ForServer with this salt, so the server keeps what the client
        // sent.
        QCOMPARE(fx::StoredPassword(*FConn, FJan), zorPassword::ForServer("jan", JanPassword, *local));
        // The salt without the database's part no longer opens the account.
        QCOMPARE(FUsers->Login(QStringLiteral("jan"), zorPassword::ForServer("jan", JanPassword, QString())), -1);
        if (TTestDatabase::SkipReason(TFbTestMode::Remote).isEmpty()) {
            TUserManager *remote = UsersOf(TFbTestMode::Remote);
            QVERIFY(remote);
            const std::optional<QString> other = remote->PasswordSalt();
            QVERIFY(other && !other->isEmpty());
            // The remote database has its own salt, different from the local one.
            QVERIFY(*other != *local); // every database its own
        }
        // A call that fails is not an empty salt.
        TFbConnection detached;
        // On a detached connection the salt is absent rather than empty, which a caller can tell
        // apart from the empty salt of a database without one.
        QVERIFY(!TUserManager(detached, nullptr).PasswordSalt().has_value());
    }

    // A database made before the salt existed keeps its passwords: the
    // salt is empty there, and the digest is the one its users were saved with.
    void databaseWithoutSaltKeepsItsPasswords()
    {
        // A separate local database, not the shared one, so the shared schema keeps its salt.
        TTestDatabase db(TFbTestMode::Local);
        try {
            db.CreateWithSchema();
            auto conn = db.Connect();
            // With the salt procedure and table gone, the manager must report an empty salt, not a
            // failure.
            fx::Exec(*conn, QStringLiteral("DROP PROCEDURE UZYTK_POBIERZ_SOL"));
            fx::Exec(*conn, QStringLiteral("DROP TABLE UZYTKOWNICY_SOL"));
            // The Admin is stored with the empty salt, so a login digested with the empty salt
            // must work.
            const qint32 admin = fx::CreateAdmin(*conn, AdminPassword, QString());
            {
                TUserManager users(*conn, nullptr);
                QCOMPARE(users.PasswordSalt(), std::optional<QString>(QString()));
                QCOMPARE(
                    users.Login(QStringLiteral("Admin"), zorPassword::ForServer("Admin", AdminPassword, QString())),
                    admin);
            }
        }
        TREMOLA_DB_CATCH
        db.Drop();
    }

    void serverKeepsNoRecoverablePassword()
    {
        // Includes the quote user, whose password contains the characters SQL would read as
        // syntax.
        const struct {
            qint32 id;
            QString login;
            QString password;
        } users[] = {{FAdmin, QStringLiteral("Admin"), AdminPassword},
                     {FJan, QStringLiteral("jan"), JanPassword},
                     {FQuote, QuoteLogin, QuotePassword}};
        for (const auto &u : users) {
            const QString stored = fx::StoredPassword(*FConn, u.id);
            QVERIFY(!stored.isEmpty());
            // The plain password does not appear in the stored value.
            QVERIFY(!stored.contains(u.password));
            // Unscrambling gives the one-way digest, never the password.
            const QString unscrambled = zorEncryptStr::DecryptStr(stored, zorEncryptStr::KeyUserPassword);
            QVERIFY(unscrambled != u.password);
            QVERIFY(!unscrambled.contains(u.password));
            // DatabaseSalt is the local salt here, set by init().
            QCOMPARE(unscrambled, zorPassword::Digest(u.login, u.password, DatabaseSalt));
        }
        // Two users with the same password keep different values (the login salts it).
        const qint32 twin = SaveCode(FUsers->SaveUser(0, utUser, false, QString(), ServerForm("jan2", JanPassword),
                                                      QStringLiteral("jan2"), QStringLiteral("Kowalski"),
                                                      QStringLiteral("Jan2"), true));
        QVERIFY(twin > 0);
        QVERIFY(fx::StoredPassword(*FConn, twin) != fx::StoredPassword(*FConn, FJan));

        // Nothing the program reads back carries the stored value.
        TUser jan;
        jan.Id = FJan;
        QVERIFY(FUsers->ReloadUser(jan));
        QVERIFY(jan.Password.isEmpty());
    }

    void savingTheLoggedInUserReloadsHim()
    {
        QCOMPARE(FUsers->Login(QStringLiteral("jan"), ServerForm("jan", JanPassword)), FJan);
        // Saving with an empty password and the flag false keeps Jan's password while his names
        // and note change.
        QCOMPARE(SaveCode(FUsers->SaveUser(FJan, utUser, false, QStringLiteral("nowa"), QString(),
                                           QStringLiteral("jan"), QStringLiteral("Kowalska"), QStringLiteral("Janina"),
                                           true, Counter(*FUsers, FJan))),
                 FJan);
        // The manager reloads the current user after saving him, so CurrentUser shows the new
        // values at once.
        QCOMPARE(FUsers->CurrentUser().LastName, QStringLiteral("Kowalska"));
        QCOMPARE(FUsers->CurrentUser().FirstName, QStringLiteral("Janina"));
        QCOMPARE(FUsers->CurrentUser().Note, QStringLiteral("nowa"));
    }

    void reloadAndDelete()
    {
        TUser jan;
        jan.Id = FJan;
        QVERIFY(FUsers->ReloadUser(jan));
        QCOMPARE(jan.FirstName, QStringLiteral("Jan"));
        QCOMPARE(jan.LastName, QStringLiteral("Kowalski"));
        QCOMPARE(jan.Login, QStringLiteral("jan"));
        QCOMPARE(jan.Note, QStringLiteral("notatka"));
        QCOMPARE(jan.UserType, int(utUser));
        QCOMPARE(jan.Active, 1);

        // An event entered by Jan keeps existing; the administrator who
        // deleted him becomes its author.
        const qint32 event =
            fx::AddEvent(*FConn, fx::TypeService, fx::StatusOpen, QDateTime::currentDateTime(), FJan, {FJan, FEwa});
        // Deleting needs an administrator logged in on the connection.
        QCOMPARE(FUsers->Login(QStringLiteral("Admin"), ServerForm("Admin", AdminPassword)), FAdmin);
        QVERIFY(bool(FUsers->DeleteUser(FJan)));
        // A failed reload leaves the TUser's fields as they were.
        TUser gone = jan;
        QVERIFY(!FUsers->ReloadUser(gone));
        QCOMPARE(gone.LastName, QStringLiteral("Kowalski")); // left unchanged
        TUser ewa;
        ewa.Id = FEwa;
        QVERIFY(FUsers->LoadUserEvents(ewa));
        QCOMPARE(ewa.Events.size(), 1);
        QCOMPARE(ewa.Events.first().Id, event);
        QCOMPARE(ewa.Events.first().AuthorId, FAdmin);

        // Id 0 belongs to no row, and deleting it fails.
        QVERIFY(!bool(FUsers->DeleteUser(0))); // nobody is a system row
    }

    // Deleting a user is done by the server for the administrator logged in
    // on the connection; he receives the events the deleted user entered,
    // so that they stay in somebody's events.
    void deleteUser_data()
    {
        QTest::addColumn<TFbTestMode>("mode");
        QTest::addColumn<QString>("loggedIn"); // "Admin", "jan", "" (nobody), "failed" (Admin, then a wrong password)
        QTest::addColumn<QString>("target");   // "jan", "ewa", "Admin", "missing", "nobody"
        QTest::addColumn<bool>("reconnect");   // the connection is made again before the delete
        QTest::addColumn<bool>("deleted");
        for (const TFbTestMode mode : TTestDatabase::Modes()) {
            const QString m = TTestDatabase::ModeName(mode) + QStringLiteral(": ");
            auto row = [&](const char *name) -> QTestData & {
                return QTest::newRow(qPrintable(m + QLatin1String(name))) << mode;
            };
            row("administrator deletes a user") << "Admin"
                                                << "jan" << false << true;
            row("after the connection was made again") << "Admin"
                                                       << "jan" << true << true;
            row("nobody logged in") << ""
                                    << "jan" << false << false;
            row("after a failed login") << "failed"
                                        << "jan" << false << false;
            row("a plain user logged in") << "jan"
                                          << "ewa" << false << false;
            row("the administrator himself") << "Admin"
                                             << "Admin" << false << false;
            row("an id that does not exist") << "Admin"
                                             << "missing" << false << false;
            row("nobody's record (user 0)") << "Admin"
                                            << "nobody" << false << false;
        }
    }
    void deleteUser()
    {
        QFETCH(TFbTestMode, mode);
        QFETCH(QString, loggedIn);
        QFETCH(QString, target);
        QFETCH(bool, reconnect);
        QFETCH(bool, deleted);
        TREMOLA_REQUIRE_DB_MODE(mode);
        // For remote rows this reseeds, so each row deletes from an unchanged set of users.
        TUserManager *users = UsersOf(mode);
        QVERIFY(users);
        TFbConnection &conn = ConnectionOf(mode);
        // The "missing" id is FLong plus 1000, which the row expects to match no user.
        const QHash<QString, qint32> ids{{QStringLiteral("jan"), FJan},
                                         {QStringLiteral("ewa"), FEwa},
                                         {QStringLiteral("Admin"), FAdmin},
                                         {QStringLiteral("missing"), FLong + 1000},
                                         {QStringLiteral("nobody"), 0}};
        const qint32 id = ids.value(target);
        // The connection is shared across cases while the manager is new, so a login from an
        // earlier case could still be on the attachment; reconnecting clears it.
        if (loggedIn.isEmpty())
            conn.Reconnect(); // an attachment nobody has logged in on
        // Entered by Jan, assigned to Ewa.
        const qint32 event =
            fx::AddEvent(conn, fx::TypeService, fx::StatusOpen, QDateTime::currentDateTime(), FJan, {FEwa});
        if (loggedIn == QLatin1String("Admin") || loggedIn == QLatin1String("failed"))
            QCOMPARE(users->Login(QStringLiteral("Admin"), ServerForm("Admin", AdminPassword)), FAdmin);
        // A wrong password after the Admin's login leaves no administrator on the connection, so
        // the delete is refused.
        if (loggedIn == QLatin1String("failed"))
            QCOMPARE(users->Login(QStringLiteral("Admin"), ServerForm("Admin", QStringLiteral("zle"))), -1);
        if (loggedIn == QLatin1String("jan"))
            QCOMPARE(users->Login(QStringLiteral("jan"), ServerForm("jan", JanPassword)), FJan);
        // The reconnect comes after the login, and the row still expects the delete to succeed, so
        // the login must carry over to the new attachment.
        if (reconnect) {
            const quint64 epoch = conn.Epoch();
            conn.Reconnect();
            QVERIFY(conn.Epoch() != epoch);
        }

        QCOMPARE(bool(users->DeleteUser(id)), deleted);

        TUser user;
        user.Id = id;
        // Id 0 and the missing id have no row to reload either way.
        if (id > 0 && target != QLatin1String("missing"))
            QCOMPARE(users->ReloadUser(user), !deleted);
        TUser ewa;
        ewa.Id = FEwa;
        QVERIFY(users->LoadUserEvents(ewa));
        QCOMPARE(ewa.Events.size(), 1);
        QCOMPARE(ewa.Events.first().Id, event);
        // Only a deletion moves authorship to the administrator; otherwise Jan stays the author.
        QCOMPARE(ewa.Events.first().AuthorId, deleted ? FAdmin : FJan);
        if (deleted)
            QVERIFY(users->UserHasEvent(users->CurrentUser(), event));
    }

    void userEvents()
    {
        const QDateTime when(QDate(2024, 5, 6), QTime(8, 30));
        const qint32 own = fx::AddEvent(*FConn, fx::TypeService, fx::StatusOpen, when, FJan, {});
        // Dated 400 days before the others, so it comes first in the oldest-first order.
        const qint32 assigned =
            fx::AddEvent(*FConn, fx::TypeLegal, fx::StatusEnded, when.addDays(-400), FAdmin, {FJan});
        // Assigned only to Ewa and authored by the Admin, so Jan must not see it.
        const qint32 other = fx::AddEvent(*FConn, fx::TypeMontage, fx::StatusOpen, when, FAdmin, {FEwa});
        // The file makes HasFiles true for the assigned event only.
        fx::AddEventFile(*FConn, assigned, QStringLiteral("protokol.pdf"));

        TUser jan;
        jan.Id = FJan;
        jan.Events.append(TEventSimple()); // cleared by the load
        QVERIFY(FUsers->LoadUserEvents(jan));
        QCOMPARE(jan.Events.size(), 2);
        const TEventSimple &first = jan.Events.at(0); // oldest first
        QCOMPARE(first.Id, assigned);
        QCOMPARE(first.TypeName, QStringLiteral("Legalizacja"));
        QCOMPARE(first.StatusName, QStringLiteral("Zakończone"));
        QCOMPARE(first.IconIndex, 2);
        QCOMPARE(first.AuthorId, FAdmin);
        QVERIFY(first.HasFiles);
        QCOMPARE(jan.Events.at(1).Id, own);
        QCOMPARE(jan.Events.at(1).EventDate, when);
        QCOMPARE(jan.Events.at(1).Description, QStringLiteral("opis"));
        QVERIFY(!jan.Events.at(1).HasFiles);

        // UserHasEvent asks through the manager, while the static EventsHold* helpers look only at
        // the list already loaded into the TUser.
        QVERIFY(FUsers->UserHasEvent(jan, own));
        QVERIFY(FUsers->UserHasEvent(jan, assigned));
        QVERIFY(!FUsers->UserHasEvent(jan, other));
        QVERIFY(TUserManager::EventsHoldId(jan, own));
        QVERIFY(!TUserManager::EventsHoldId(jan, other));
        QVERIFY(TUserManager::EventsHoldStatus(jan, fx::StatusEnded));
        // No loaded event carries status 99.
        QVERIFY(!TUserManager::EventsHoldStatus(jan, 99));
        QVERIFY(TUserManager::EventsHoldType(jan, fx::TypeLegal));
        QVERIFY(!TUserManager::EventsHoldType(jan, fx::TypeMontage));
    }

    void userList_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lastNames");
        // Empty text lists every user, the inactive Ewa too, ordered by last name; comparing whole
        // lists checks that order.
        QTest::newRow("all, inactive too") << QString() << QStringList{"Długi", "Kowalski", "Lis", "O'Hara", "Systemu"};
        // Matching ignores letter case and finds text inside the surname.
        QTest::newRow("part of a surname") << "OWAL" << QStringList{"Kowalski"};
        QTest::newRow("first name") << "scar" << QStringList{"O'Hara"};
        // The filter also matches the login.
        QTest::newRow("login") << "adm" << QStringList{"Systemu"};
        QTest::newRow("a quote") << "'" << QStringList{"O'Hara"};
        QTest::newRow("nothing") << "zzz" << QStringList{};
        // Text longer than the server's limit gives an empty list while the filter call itself
        // still succeeds.
        QTest::newRow("longer than the server's 100") << QString(150, u'x') << QStringList{};
    }
    void userList()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, lastNames);
        QVERIFY(FUsers->FilterUserList(text));
        QStringList got;
        for (const TUserListRow &r : FUsers->UserList())
            got << r.LastName;
        QCOMPARE(got, lastNames);
        for (const TUserListRow &r : FUsers->UserList()) {
            // Each row's type name is the one TUser gives for its type.
            QCOMPARE(r.TypeName, TUser::TypeName(r.UserType));
            QVERIFY(!r.TypeName.isEmpty());
        }
    }

    void restrictedUsersAreCachedUntilStale()
    {
        // A fresh manager starts stale, so the first read loads the list.
        QVERIFY(FUsers->RestrictedUsersStale());
        // Only Ewa is type 3; she is listed although inactive.
        QList<TUserSimple> list = FUsers->GetRestrictedUsers();
        QCOMPARE(list.size(), 1);
        QCOMPARE(list.first().Id, FEwa);
        QCOMPARE(list.first().LastName, QStringLiteral("Lis"));
        QVERIFY(!FUsers->RestrictedUsersStale());

        // A type 3 user added behind the manager's back is not seen ...
        fx::Exec(*FConn, QStringLiteral("INSERT INTO UZYTKOWNICY (IMIE, NAZWISKO, LOGIN, HASLO, TYP_UZYTKOWNIKA, "
                                        "AKTYWNY) VALUES ('Ola', 'Zet', 'ola', '', 3, 1)"));
        QCOMPARE(FUsers->GetRestrictedUsers().size(), 1);
        // ... saving a user of another type changes nothing ...
        QVERIFY(SaveCode(FUsers->SaveUser(0, utUser, false, QString(), QString(), QString(), QStringLiteral("A"),
                                          QStringLiteral("B"), true))
                > 0);
        QVERIFY(!FUsers->RestrictedUsersStale());
        // ... saving a type 3 user makes the list stale.
        QCOMPARE(
            SaveCode(FUsers->SaveUser(FEwa, utLimitedAccess, false, QString(), QString(), QStringLiteral("ewa"),
                                      QStringLiteral("Lis"), QStringLiteral("Ewa"), false, Counter(*FUsers, FEwa))),
            FEwa);
        QVERIFY(FUsers->RestrictedUsersStale());
        QCOMPARE(FUsers->GetRestrictedUsers().size(), 2);
        // A restricted user who becomes a plain user leaves the list.
        QCOMPARE(
            SaveCode(FUsers->SaveUser(FEwa, utUser, false, QString(), QString(), QStringLiteral("ewa"),
                                      QStringLiteral("Lis"), QStringLiteral("Ewa"), false, Counter(*FUsers, FEwa))),
            FEwa);
        QCOMPARE(FUsers->GetRestrictedUsers().size(), 1);
    }

    void chosenUser()
    {
        // The chosen user holds exactly the id and names passed in.
        FUsers->SetChosenUser(FJan, QStringLiteral("Jan"), QStringLiteral("Kowalski"));
        QCOMPARE(FUsers->ChosenUser().Id, FJan);
        QCOMPARE(FUsers->ChosenUser().FirstName, QStringLiteral("Jan"));
        QCOMPARE(FUsers->ChosenUser().Surname, QStringLiteral("Kowalski"));
    }
};

// Runs the tests with a QCoreApplication and no GUI; the moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestUserManager)
#include "tst_modUserManager.moc"
