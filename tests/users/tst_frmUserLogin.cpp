// The login window: connecting, checking the user, its messages and focus,
// the keyboard, and the login remembered for the next start.

#include "fbConnection.h"
#include "fbQuery.h"
#include "fbTransaction.h"
#include "frmAppMessages.h"
#include "frmConfigDb.h"
#include "frmProgress.h"
#include "frmUserLogin.h"
#include "modDataBase.h"
#include "modUserManager.h"
#include "testDatabase.h"
#include "usersFixture.h"
#include "zorIniManager.h"
#include "zorPassword.h"
#include "zorResources.h"
#include "zorTestEnv.h"
#include "zorPasswordAnswers.h"
#include "zorTestListener.h"
#include "zorUserTreeModel.h"
#include "zorUserTreeView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyle>
#include <QTest>
#include <QTimer>

namespace fx = zorUsersFixture;

namespace {
// The Admin password; the "wrong password" row sends the same text with a lower-case first letter,
// so the check must tell letter case apart.
const QString AdminPassword = QStringLiteral("Start-123");
// Quotes, a double dash and a semicolon in FJan's password make the login tests cover characters
// that have meaning in SQL text.
const QString JanPassword = QStringLiteral("o'hara\" --;");
} // namespace

// The shared local database and its users are made once in initTestCase; init() writes a new
// settings file and builds a new database module and user manager before every test, so settings
// changed by one test never reach the next.
class TestUserLogin : public QObject {
    Q_OBJECT
    QString FHome;
    QString FSettings;
    std::unique_ptr<TIniManager> FIni;
    std::unique_ptr<TModuleDataBase> FDb;
    std::unique_ptr<TUserManager> FUsers;
    qint32 FAdmin = 0, FJan = 0, FEwa = 0, FOla = 0;
    QString FSalt; // of the local database

    // Static, so it can serve as the default argument of Window().
    static QString LocalFile() { return TTestDatabase::Shared(TFbTestMode::Local).Params().database; }

    // Tests may point the window at another local file; the remote tests pass a path that must
    // never be opened.
    std::unique_ptr<TFormUserLogin> Window(const QString &localFile = LocalFile())
    {
        return std::make_unique<TFormUserLogin>(FIni.get(), FDb.get(), FUsers.get(), localFile);
    }
    // Waits until the window is active, so key clicks and focus checks reach it.
    static void Show(QWidget *w)
    {
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w));
    }

private Q_SLOTS:
    void initTestCase()
    {
        FHome = zorTestEnv::UseTemporaryHome();
        zorMessageSeam::SetAutoAnswer(true);
        QVERIFY(TModuleDispacher::SetActiveLanguage(TModuleDispacher::Polish));
        try {
            TTestDatabase::Shared(TFbTestMode::Local).CreateWithSchema();
            // The remote copy is made only when SkipReason gives no reason against remote mode.
            if (TTestDatabase::SkipReason(TFbTestMode::Remote).isEmpty())
                TTestDatabase::Shared(TFbTestMode::Remote).CreateWithSchema();
            auto conn = TTestDatabase::Shared(TFbTestMode::Local).Connect();
            // A manager without settings, used only to read the salt and to save the users
            // directly on this connection.
            TUserManager maker(*conn, nullptr);
            FSalt = maker.PasswordSalt().value_or(QString());
            QVERIFY(!FSalt.isEmpty());
            FAdmin = fx::CreateAdmin(*conn, AdminPassword, FSalt);
            FJan = SaveCode(maker.SaveUser(0, 1, false, QString(), zorPassword::ForServer("jan", JanPassword, FSalt),
                                           QStringLiteral("jan"), QStringLiteral("Kowalski"), QStringLiteral("Jan"),
                                           true));
            // FEwa is saved with the last flag false, and the "inactive user" refusal rows expect
            // her to be refused as inactive.
            FEwa = SaveCode(maker.SaveUser(0, 1, false, QString(),
                                           zorPassword::ForServer("ewa", QStringLiteral("ewa"), FSalt),
                                           QStringLiteral("ewa"), QStringLiteral("Lis"), QStringLiteral("Ewa"), false));
            FOla = SaveCode(maker.SaveUser(0, 3, false, QString(),
                                           zorPassword::ForServer("ola", QStringLiteral("ola"), FSalt),
                                           QStringLiteral("ola"), QStringLiteral("Zet"), QStringLiteral("Ola"), true));
        }
        TREMOLA_DB_CATCH
        QVERIFY(FAdmin > 0 && FJan > 0 && FEwa > 0 && FOla > 0);
    }
    void cleanupTestCase()
    {
        // FUsers and FDb go before the shared databases are dropped.
        FUsers.reset();
        FDb.reset();
        TTestDatabase::DropShared();
    }
    void init()
    {
        // A new settings file for every test, so the last login, the mode and the server password
        // never carry over.
        FSettings = FHome + QStringLiteral("/config_main.inizor");
        QFile::remove(FSettings);
        QVERIFY(TIniManager::CreateInitialFile(FSettings));
        FIni = std::make_unique<TIniManager>(FSettings);
        FIni->LoadSettings();
        // Local mode on localhost by default; each remote test switches to remote mode itself.
        QVERIFY(FIni->SaveDatabaseSettings(true, QStringLiteral("localhost"), QString(), QString()));
        // The server password is read from the TREMOLA_TEST_SYSDBA_PASSWORD environment variable
        // and saved in the settings.
        QVERIFY(FIni->SaveServerPassword(qEnvironmentVariable("TREMOLA_TEST_SYSDBA_PASSWORD")));
        // FUsers was built on the old FDb's connection, so it is dropped before FDb is replaced.
        FUsers.reset();
        FDb = std::make_unique<TModuleDataBase>(FIni.get());
        FUsers = std::make_unique<TUserManager>(FDb->Connection(), FIni.get());
        zorMessageSeam::ClearShown();
    }

    void adminLogsIn()
    {
        auto w = Window();
        Show(w.get());
        w->EditLogin()->setText(QStringLiteral("Admin"));
        w->EditPassword()->setText(AdminPassword);
        // click() runs the whole login before it returns, so the result can be checked straight
        // after.
        w->ButtonOk()->click();
        QVERIFY(zorMessageSeam::Shown().isEmpty());
        QCOMPARE(w->result(), int(QDialog::Accepted));
        QVERIFY(!w->isVisible());
        QCOMPARE(w->LastResult(), FAdmin);
        QCOMPARE(FUsers->CurrentUser().Id, FAdmin);
        // The user made by CreateAdmin is of type 2.
        QCOMPARE(FUsers->CurrentUser().UserType, 2);
        QCOMPARE(FUsers->CurrentUser().Login, QStringLiteral("Admin"));
        QVERIFY(FDb->IsConnected());
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focused");
        // Every row except the correct-password inactive one gives the same message, so a wrong
        // login and a wrong password can't be told apart; the inactive message comes only with
        // FEwa's right password.
        const QString wrong = QStringLiteral("Nieprawidłowy login lub hasło!");
        const QString inactive = QStringLiteral("Użytkownik nieaktywny! Brak dostępu do programu!");
        QTest::newRow("wrong password") << "Admin"
                                        << "start-123" << wrong << "EditPassword";
        QTest::newRow("unknown login") << "nikt" << AdminPassword << wrong << "EditPassword";
        QTest::newRow("empty password") << "Admin"
                                        << "" << wrong << "EditPassword";
        QTest::newRow("password of blanks") << "Admin"
                                            << "     " << wrong << "EditPassword";
        QTest::newRow("empty login") << "" << AdminPassword << wrong << "EditPassword";
        // SQL text in both fields must be refused like any other wrong login.
        QTest::newRow("SQL in the login") << "' OR 1=1 --"
                                          << "' OR ''='" << wrong << "EditPassword";
        QTest::newRow("inactive user") << "ewa"
                                       << "ewa" << inactive << "EditLogin";
        QTest::newRow("inactive user, wrong password") << "ewa"
                                                       << "x" << wrong << "EditPassword";
    }
    void refusals()
    {
        QFETCH(QString, login);
        QFETCH(QString, password);
        QFETCH(QString, message);
        QFETCH(QString, focused);
        auto w = Window();
        Show(w.get());
        w->EditLogin()->setText(login);
        w->EditPassword()->setText(password);
        w->ButtonOk()->click();
        // Exactly one error, and the window stays open with the focus on the field the user must
        // type again.
        QCOMPARE(zorMessageSeam::Shown().size(), 1);
        QCOMPARE(zorMessageSeam::Shown().first().Face, TMessageFace::Error);
        QCOMPARE(zorMessageSeam::Shown().first().Text, message);
        QVERIFY(w->isVisible());
        QVERIFY(w->focusWidget());
        QCOMPARE(w->focusWidget()->objectName(), focused);
        // Nobody is logged in: the current id is 0 or below.
        QVERIFY(FUsers->CurrentUser().Id <= 0);
    }

    void trimmedLoginAndPasswordWorkAtTheSecondTry()
    {
        auto w = Window();
        Show(w.get());
        w->EditLogin()->setText(QStringLiteral("jan"));
        w->EditPassword()->setText(QStringLiteral("zle"));
        w->ButtonOk()->click();
        // -1 is the LastResult of a refused check.
        QCOMPARE(w->LastResult(), -1);
        QVERIFY(w->isVisible());
        // The second try connects again and checks again.
        w->EditLogin()->setText(QStringLiteral("  JAN "));
        // Blanks around both fields and a different letter case in the login still log FJan in, so
        // both fields are trimmed and the login ignores case, while the "wrong password" refusal
        // row shows the password does not.
        w->EditPassword()->setText(QStringLiteral(" ") + JanPassword + QStringLiteral("  "));
        w->ButtonOk()->click();
        QCOMPARE(w->result(), int(QDialog::Accepted));
        QCOMPARE(FUsers->CurrentUser().Id, FJan);
    }

    void keyboard()
    {
        auto w = Window();
        Show(w.get());
        w->EditLogin()->setFocus();
        QTest::keyClicks(w->EditLogin(), QStringLiteral("Admin"));
        // Return in the login field moves the focus to the password instead of sending the form.
        QTest::keyClick(w->EditLogin(), Qt::Key_Return);
        QVERIFY(w->EditPassword()->hasFocus());
        QVERIFY(w->isVisible());
        QTest::keyClicks(w->EditPassword(), AdminPassword);
        QTest::keyClick(w->EditPassword(), Qt::Key_Return); // runs OK
        QCOMPARE(w->result(), int(QDialog::Accepted));

        auto esc = Window();
        Show(esc.get());
        // Escape rejects the window without a try, so LastResult stays NotTried.
        QTest::keyClick(esc->EditPassword(), Qt::Key_Escape);
        QCOMPARE(esc->result(), int(QDialog::Rejected));
        QCOMPARE(esc->LastResult(), int(TFormUserLogin::NotTried));
    }

    void editsAndTexts()
    {
        auto w = Window();
        QCOMPARE(w->windowTitle(), QStringLiteral("Tremola"));
        QCOMPARE(w->EditLogin()->maxLength(), 30);
        QCOMPARE(w->EditPassword()->maxLength(), 30);
        QCOMPARE(w->EditPassword()->echoMode(), QLineEdit::Password);
        // The mask character comes from the style hint and must be '*'.
        QCOMPARE(
            w->EditPassword()->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, w->EditPassword()),
            int(u'*'));
        // Of the 40 characters typed, only the 30 allowed are kept.
        QTest::keyClicks(w->EditLogin(), QString(40, u'x'));
        QCOMPARE(w->EditLogin()->text().size(), 30);
        QCOMPARE(w->ButtonSettings()->text(), QStringLiteral("Ustawienia"));
        QCOMPARE(w->ButtonSettings()->toolTip(), QStringLiteral("Ustawienia bazy danych"));
        // Switching the language at run time relabels the open window once events are processed;
        // Polish is set back so the later tests see the texts they expect.
        QVERIFY(TModuleDispacher::SetActiveLanguage(TModuleDispacher::English));
        QApplication::processEvents();
        QCOMPARE(w->ButtonSettings()->toolTip(), QStringLiteral("Database settings"));
        QCOMPARE(w->ButtonCancel()->text(), QStringLiteral("Cancel"));
        QVERIFY(TModuleDispacher::SetActiveLanguage(TModuleDispacher::Polish));
    }

    void lastLoginIsKeptEvenAfterAFailure()
    {
        {
            auto w = Window();
            Show(w.get());
            QCOMPARE(w->EditLogin()->text(), QString()); // nothing remembered yet
            // Saved trimmed, and saved when the window goes, even though the password was refused.
            w->EditLogin()->setText(QStringLiteral("  jan  "));
            w->EditPassword()->setText(QStringLiteral("wrong"));
            w->ButtonOk()->click();
            QCOMPARE(w->LastResult(), -1);
        } // the window goes
        TIniManager reread(FSettings);
        reread.LoadSettings();
        QCOMPARE(reread.LAST_LOGIN, QStringLiteral("jan"));
        // A new window starts with the remembered login in its field.
        auto next = Window();
        QCOMPARE(next->EditLogin()->text(), QStringLiteral("jan"));
        // Cancelled without a try: still saved.
        next->EditLogin()->setText(QStringLiteral("Admin"));
        // Destroying the window without pressing OK still writes the login shown in its field.
        next.reset();
        reread.LoadSettings();
        QCOMPARE(reread.LAST_LOGIN, QStringLiteral("Admin"));
    }

    // A database that cannot be opened: the catalogue message, the sentence
    // that says why, and beneath them the engine's own text. The login
    // window stays open; in remote mode the settings button gets the focus.
    void connectionFailures_data()
    {
        // The columns are the failure to set up, the first line of the message, a phrase of the
        // reason sentence, and a phrase of the engine's text in the details; an empty engineSays
        // means the details must be empty, except for the silent server, which still gets the
        // engine prefix.
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("headline");
        QTest::addColumn<QString>("why");
        QTest::addColumn<QString>("engineSays");
        const QString local = QStringLiteral("Brak połączenia z bazą danych!");
        const QString remote = QStringLiteral("Brak połączenia z bazą danych! Skonfiguruj parametry połączenia!");
        QTest::newRow("local: file missing") << "missing" << local << "nie istnieje"
                                             << "No such file";
        QTest::newRow("local: file cut short") << "cut short" << local << "jest niekompletny lub uszkodzony"
                                               << "less than expected";
        QTest::newRow("remote: no parameters file")
            << "no zorx" << remote << "Nie wskazano pliku parametrów połączenia."
            << "";
        QTest::newRow("remote: parameters file missing") << "zorx missing" << remote << "none.zorx"
                                                         << "";
        QTest::newRow("remote: server down") << "server down" << remote << "nie przyjmuje połączeń"
                                             << "Unable to complete network request";
        QTest::newRow("remote: server never answers") << "silent" << remote << "nie odpowiedział w ciągu 1 s"
                                                      << "";
        QTest::newRow("remote: server password refused") << "refused" << remote << "odrzucił"
                                                         << "user name and password";
    }
    void connectionFailures()
    {
        QFETCH(QString, setup);
        QFETCH(QString, headline);
        QFETCH(QString, why);
        QFETCH(QString, engineSays);
        QString localFile = LocalFile();
        std::unique_ptr<TSilentListener> silent;
        const QString zorx = FHome + QStringLiteral("/login.zorx");
        // A one-second timeout keeps the silent-server row short, and the "1 s" its message must
        // contain comes from this value.
        FIni->CONNECT_TIMEOUT = 1;
        if (setup == QLatin1String("missing")) {
            // A file under a folder that does not exist.
            localFile = FHome + QStringLiteral("/no/such/zor.fdb");
        } else if (setup == QLatin1String("cut short")) {
            localFile = FHome + QStringLiteral("/cut-short.fdb");
            try {
                QFile::remove(localFile);
                TFbConnectParams p;
                p.database = localFile;
                TFbConnection::CreateDatabase(p, 8192, false);
            }
            TREMOLA_DB_CATCH
            QFile f(localFile);
            // Halving a freshly created database file leaves a file the engine can't open.
            QVERIFY(f.resize(f.size() / 2));
        } else if (setup == QLatin1String("no zorx")) {
            // Remote mode with no parameters file named at all.
            QVERIFY(FIni->SaveDatabaseSettings(false, QStringLiteral("127.0.0.1"), QString(), QString()));
        } else if (setup == QLatin1String("zorx missing")) {
            QVERIFY(FIni->SaveDatabaseSettings(false, QStringLiteral("127.0.0.1"), FHome + QStringLiteral("/none.zorx"),
                                               QStringLiteral("zor")));
        } else {
            // By default the parameters point at port 1 of the loopback address; the "server down"
            // row expects nothing to accept connections there.
            TRemoteParams r{QStringLiteral("127.0.0.1/1"), QStringLiteral("/x/zor.fdb"), QStringLiteral("pw")};
            if (setup == QLatin1String("silent")) {
                silent = std::make_unique<TSilentListener>();
                r.Server = silent->Server();
            } else if (setup == QLatin1String("refused")) {
                // Needs the real remote server; its parameters file is written with a password the
                // server must refuse.
                TREMOLA_REQUIRE_DB_MODE(TFbTestMode::Remote);
                const TFbConnectParams p = TTestDatabase::Shared(TFbTestMode::Remote).Params();
                // "host/port" when a port is set, otherwise the host alone, as the program names a
                // server.
                r = {p.port > 0 ? QStringLiteral("%1/%2").arg(p.host).arg(p.port) : p.host, p.database,
                     QStringLiteral("not-the-password")};
            }
            QVERIFY(TModuleDataBase::WriteParamsFile(zorx, r));
            QVERIFY(FIni->SaveDatabaseSettings(false, r.Server, zorx, QString()));
        }
        auto w = Window(localFile);
        Show(w.get());
        w->EditLogin()->setText(QStringLiteral("Admin"));
        w->EditPassword()->setText(AdminPassword);
        QElapsedTimer clock;
        clock.start();
        w->ButtonOk()->click();
        // Every failure, the silent server included, must be reported within 5 s.
        QVERIFY(clock.elapsed() < 5000);
        QCOMPARE(zorMessageSeam::Shown().size(), 1);
        const TShownMessage shown = zorMessageSeam::Shown().first();
        QCOMPARE(shown.Face, TMessageFace::Error);
        // The headline is the first line of the text, with the reason after it.
        QVERIFY2(shown.Text.startsWith(headline + u'\n'), qPrintable(shown.Text));
        QVERIFY2(shown.Text.contains(why), qPrintable(shown.Text));
        if (engineSays.isEmpty() && setup != QLatin1String("silent")) {
            QVERIFY(shown.Details.isEmpty()); // nothing was tried
        } else {
            QVERIFY2(shown.Details.startsWith(QStringLiteral("Komunikat silnika bazy danych:\n")),
                     qPrintable(shown.Details));
            QVERIFY2(shown.Details.contains(engineSays), qPrintable(shown.Details));
        }
        // The refused server password must never appear in the details.
        QVERIFY(shown.Details.isEmpty() || !shown.Details.contains(QStringLiteral("not-the-password")));
        QVERIFY(w->isVisible());
        QCOMPARE(w->LastResult(), int(TFormUserLogin::NoConnection));
        QVERIFY(!FDb->IsConnected());
        // Only the remote headlines ask for the connection settings, so only then does the
        // settings button get the focus.
        if (headline.endsWith(QStringLiteral("parametry połączenia!")))
            QCOMPARE(w->focusWidget(), w->ButtonSettings());
        // Whatever the failure, the progress window shown during the login is closed and disabled
        // again.
        QVERIFY(!TzorProgress::Enabled()); // the login's own progress window is gone
        QVERIFY(!TzorProgress::Window());
    }

    // A wrong password and a server that fails while the user is checked
    // are told apart: the second is never "wrong login or password".
    void wrongPasswordAndServerFailureDiffer_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("result");
        QTest::newRow("wrong password") << ""
                                        << "Nieprawidłowy login lub hasło!" << -1;
        const QString failed = QStringLiteral(
            "Serwer bazy danych zgłosił błąd podczas sprawdzania użytkownika. Login i hasło nie zostały sprawdzone.");
        QTest::newRow("server lost after connecting") << "lost" << failed << int(TFormUserLogin::NoConnection);
        QTest::newRow("database without the login procedures")
            << "empty database" << failed << int(TFormUserLogin::NoConnection);
    }
    void wrongPasswordAndServerFailureDiffer()
    {
        QFETCH(QString, fault);
        QFETCH(QString, message);
        QFETCH(int, result);
        QString localFile = LocalFile();
        QString password = AdminPassword;
        bool killed = false;
        QTimer killer; // ends our attachment the moment it exists, as a crashing server would
        if (fault.isEmpty()) {
            password = QStringLiteral("start-123");
        } else if (fault == QLatin1String("lost")) {
            killer.setInterval(0);
            // Fires once, as soon as FDb reports a connection: it reads the attachment id of that
            // connection, then deletes that attachment from MON$ATTACHMENTS through a second
            // connection, so the user check that follows meets a lost link. It can only fire while
            // click() runs if the login lets the event loop turn, which QVERIFY(killed) checks
            // after the click.
            connect(&killer, &QTimer::timeout, [&] {
                if (killed || !FDb->IsConnected())
                    return;
                killed = true;
                try {
                    TFbTransaction tr(FDb->Connection());
                    TFbQuery q(tr, QStringLiteral("SELECT CURRENT_CONNECTION AS ID FROM RDB$DATABASE"));
                    q.Open();
                    q.Next();
                    const qint64 id = q.FieldByName("ID").AsBigInt();
                    q.Close();
                    tr.Commit();
                    auto admin = TTestDatabase::Shared(TFbTestMode::Local).Connect();
                    TFbTransaction atr(*admin);
                    TFbQuery kill(atr, QStringLiteral("DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = :ID"));
                    kill.ParamByName("ID").SetBigInt(id);
                    kill.Execute();
                    atr.Commit();
                } catch (const TFbError &e) {
                    qWarning("%s", e.what());
                }
            });
            killer.start();
        } else {
            // A database created with no schema: connecting works, but the login procedures are
            // not there.
            localFile = FHome + QStringLiteral("/empty.fdb");
            try {
                QFile::remove(localFile);
                TFbConnectParams p;
                p.database = localFile;
                TFbConnection::CreateDatabase(p, 8192, false);
            }
            TREMOLA_DB_CATCH
        }
        auto w = Window(localFile);
        Show(w.get());
        w->EditLogin()->setText(QStringLiteral("Admin"));
        w->EditPassword()->setText(password);
        w->ButtonOk()->click();
        if (fault == QLatin1String("lost"))
            QVERIFY(killed);
        QCOMPARE(zorMessageSeam::Shown().size(), 1);
        const TShownMessage shown = zorMessageSeam::Shown().first();
        QCOMPARE(shown.Face, TMessageFace::Error);
        QCOMPARE(shown.Text, message);
        // The server's own words come with a server failure.
        QCOMPARE(shown.Details.isEmpty(), fault.isEmpty());
        if (!fault.isEmpty())
            QVERIFY(shown.Details.startsWith(QStringLiteral("Komunikat silnika bazy danych:\n")));
        // Server failures give NoConnection, never the -1 of a refused check.
        QCOMPARE(w->LastResult(), result);
        QVERIFY(w->isVisible());
        QVERIFY(FUsers->CurrentUser().Id <= 0);
    }

    // A remote login whose server password nobody gave (none in the
    // parameters file, none in the settings) asks for it; it is written to
    // the settings only when "remember" is ticked.
    void serverPasswordIsAskedWhenNoneIsKnown_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<bool>("remember");
        QTest::newRow("typed, not remembered") << false << false;
        QTest::newRow("typed and remembered") << false << true;
        QTest::newRow("cancelled") << true << false;
    }
    void serverPasswordIsAskedWhenNoneIsKnown()
    {
        TREMOLA_REQUIRE_DB_MODE(TFbTestMode::Remote);
        QFETCH(bool, cancel);
        QFETCH(bool, remember);
        const TFbConnectParams p = TTestDatabase::Shared(TFbTestMode::Remote).Params();
        try {
            auto conn = TTestDatabase::Shared(TFbTestMode::Remote).Connect();
            fx::Clean(*conn);
            fx::CreateAdmin(*conn, AdminPassword, TUserManager(*conn, nullptr).PasswordSalt().value_or(QString()));
        }
        TREMOLA_DB_CATCH
        const QString zorx = FHome + QStringLiteral("/nopassword.zorx");
        const QString host = p.port > 0 ? QStringLiteral("%1/%2").arg(p.host).arg(p.port) : p.host;
        // Neither the parameters file nor the settings hold a server password, so the login must
        // ask for one.
        QVERIFY(TModuleDataBase::WriteParamsFile(zorx, {host, p.database, QString()}));
        QVERIFY(FIni->SaveDatabaseSettings(false, host, zorx, QString()));
        QVERIFY(FIni->SaveServerPassword(QString()));
        QVERIFY(FDb->LoginNeedsServerPassword());
        // One queued answer: the real server password with the row's remember and cancel flags;
        // TPasswordAnswers polls every 10 ms and answers the password window while click() runs.
        TPasswordAnswers answers({{p.password, remember, cancel}});
        auto w = Window(QStringLiteral("/not/used.fdb"));
        Show(w.get());
        w->EditLogin()->setText(QStringLiteral("Admin"));
        w->EditPassword()->setText(AdminPassword);
        w->ButtonOk()->click();
        QCOMPARE(answers.Asked(), 1);
        // The prompt names the server being asked for.
        QVERIFY(answers.Prompt().contains(host));
        QVERIFY2(zorMessageSeam::Shown().isEmpty(), qPrintable(zorMessageSeam::Shown().value(0).Text));
        TIniManager reread(FSettings);
        reread.LoadSettings();
        if (cancel) {
            QVERIFY(w->isVisible());
            QCOMPARE(w->LastResult(), int(TFormUserLogin::NotTried));
            QVERIFY(!FDb->IsConnected());
            QVERIFY(FDb->LoginNeedsServerPassword());
            // A cancelled prompt leaves no password in the settings, and the window stays open
            // without having tried.
            QCOMPARE(reread.ServerPassword(), QString());
            return;
        }
        QCOMPARE(w->result(), int(QDialog::Accepted));
        QCOMPARE(FUsers->CurrentUser().UserType, 2);
        QCOMPARE(reread.ServerPassword(), remember ? p.password : QString());
        // Even when remembered, the password does not appear in the settings file as plain UTF-8
        // text.
        QVERIFY(!zorTestEnv::ReadFile(FSettings).contains(p.password.toUtf8()));
        // Known for the rest of the run either way: not asked again.
        QVERIFY(!FDb->LoginNeedsServerPassword());
    }

    // The progress window's cancel stops waiting for a server that never
    // answers, long before the connect timeout.
    void cancelStopsWaitingForASilentServer()
    {
        TSilentListener silent;
        QVERIFY(silent.IsListening());
        const QString zorx = FHome + QStringLiteral("/silent.zorx");
        QVERIFY(TModuleDataBase::WriteParamsFile(
            zorx, {silent.Server(), QStringLiteral("/x/zor.fdb"), QStringLiteral("pw")}));
        QVERIFY(FIni->SaveDatabaseSettings(false, silent.Server(), zorx, QString()));
        // A 60-second timeout, so a return within 3 s can only come from the cancel.
        FIni->CONNECT_TIMEOUT = 60;
        auto w = Window();
        Show(w.get());
        w->EditLogin()->setText(QStringLiteral("Admin"));
        w->EditPassword()->setText(AdminPassword);
        QString shownText;
        // After 400 ms the progress window must be up with its cancel label visible; the click on
        // that label ends the wait. Capturing shownText by reference holds because click() below
        // does not return before then.
        QTimer::singleShot(400, [&] {
            TFormProgress *progress = TzorProgress::Window();
            QVERIFY(progress);
            QVERIFY(progress->LabelCancel()->isVisible());
            shownText = progress->LabelText()->text();
            QTest::mouseClick(progress->LabelCancel(), Qt::LeftButton);
        });
        QElapsedTimer clock;
        clock.start();
        w->ButtonOk()->click();
        QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(shownText, QStringLiteral("Trwa łączenie z bazą danych ..."));
        // Cancelling is not an error, so no message is shown.
        QVERIFY(zorMessageSeam::Shown().isEmpty());
        QCOMPARE(w->LastResult(), int(TFormUserLogin::NoConnection));
        QVERIFY(w->isVisible());
        QVERIFY(!TzorProgress::Window());
        QVERIFY(!TzorProgress::Enabled());
    }

    void remoteLoginThroughTheParametersFile()
    {
        TREMOLA_REQUIRE_DB_MODE(TFbTestMode::Remote);
        const TFbConnectParams p = TTestDatabase::Shared(TFbTestMode::Remote).Params();
        try {
            auto conn = TTestDatabase::Shared(TFbTestMode::Remote).Connect();
            fx::Clean(*conn);
            fx::CreateAdmin(*conn, AdminPassword, TUserManager(*conn, nullptr).PasswordSalt().value_or(QString()));
        }
        TREMOLA_DB_CATCH
        const QString zorx = FHome + QStringLiteral("/test.zorx");
        const QString host = p.port > 0 ? QStringLiteral("%1/%2").arg(p.host).arg(p.port) : p.host;
        // The parameters file holds no password, but init() saved the one from the environment in
        // the settings, so no password window is needed.
        QVERIFY(TModuleDataBase::WriteParamsFile(zorx, {host, p.database, QString()}));
        QVERIFY(FIni->SaveDatabaseSettings(false, host, zorx, QString()));
        auto w = Window(QStringLiteral("/not/used.fdb"));
        Show(w.get());
        // The login is typed in lower case, which must still match Admin.
        w->EditLogin()->setText(QStringLiteral("admin"));
        w->EditPassword()->setText(AdminPassword);
        w->ButtonOk()->click();
        QVERIFY2(zorMessageSeam::Shown().isEmpty(), qPrintable(zorMessageSeam::Shown().value(0).Text));
        QCOMPARE(w->result(), int(QDialog::Accepted));
        QCOMPARE(FUsers->CurrentUser().UserType, 2);
    }

    void userTreeAtStartOnlyForThoseWhoSeeUsers()
    {
        // What start-up does after the login: the user tree is filled only
        // when the settings load it and the user may see users.
        QVERIFY(FDb->ConnectLocal(LocalFile()));
        // The settings ask for the user tree at start, so only the user's rights decide whether it
        // is filled.
        FIni->LOAD_USERS = true;
        // FOla, saved with type 3, may not see users: the tree stays empty.
        QCOMPARE(FUsers->Login(QStringLiteral("ola"), zorPassword::ForServer("ola", QStringLiteral("ola"), FSalt)),
                 FOla);
        {
            TUserTreeView view(FUsers.get(), FIni.get());
            QVERIFY(!view.FillAtStart());
            QVERIFY(!FUsers->TreeLoaded());
        }
        QCOMPARE(FUsers->Login(QStringLiteral("Admin"), zorPassword::ForServer("Admin", AdminPassword, FSalt)), FAdmin);
        TUserTreeView view(FUsers.get(), FIni.get());
        QVERIFY(view.FillAtStart());
        QVERIFY(FUsers->TreeLoaded());
        QVERIFY(FUsers->TreeModel()->UserIndex(FAdmin).isValid());
        QVERIFY(FUsers->TreeModel()->UserIndex(FOla).isValid());
        QVERIFY(!FUsers->TreeModel()->UserIndex(FEwa).isValid()); // inactive, not loaded
    }

    void settingsButtonOpensTheConnectionWindow()
    {
        auto w = Window();
        Show(w.get());
        QString opened;
        // The zero-delay timer fires inside the configuration window's modal loop, records its
        // object name and rejects it, so click() returns.
        QTimer::singleShot(0, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (auto *config = qobject_cast<TFormConfigDb *>(modal)) {
                opened = config->objectName();
                config->reject();
            }
        });
        w->ButtonSettings()->click();
        QCOMPARE(opened, QStringLiteral("TFormConfigDb"));
        // Closing the configuration window leaves the login window open.
        QVERIFY(w->isVisible());
    }
};

QTEST_MAIN(TestUserLogin)
#include "tst_frmUserLogin.moc"
