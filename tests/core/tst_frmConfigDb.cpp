/*
 * Tests the database connection dialog TFormConfigDb against a local test database created once
 * per run, and against a remote server in the tests that TREMOLA_REQUIRE_DB_MODE gates. init
 * writes a fresh initial settings file, loads it, stores a known server password and builds a
 * TModuleDataBase over those settings. The tests then drive the dialog's radio buttons, edits and
 * buttons and check the settings file, the database module and the shown-message log. Password
 * prompts are scripted through TPasswordAnswers, and TSilentListener gives an address for the
 * server-never-answers and cancel cases. cleanupTestCase releases the module before dropping the
 * shared database.
 */
#include "fbQuery.h"
#include "fbTransaction.h"
#include "frmAppMessages.h"
#include "frmConfigDb.h"
#include "frmProgress.h"
#include "modDataBase.h"
#include "testDatabase.h"
#include "zorIniManager.h"
#include "zorPaths.h"
#include "zorResources.h"
#include "zorPasswordAnswers.h"
#include "zorTestEnv.h"
#include "zorTestListener.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTest>

class TestConfigDb : public QObject {
    Q_OBJECT
    QString FHome;
    QString FSettings;
    // Rebuilt in init from a fresh settings file for each test.
    std::unique_ptr<TIniManager> FIni;
    // Also rebuilt per test, so a connection or run password from one test never reaches the next;
    // reset in cleanupTestCase before the shared database is dropped.
    std::unique_ptr<TModuleDataBase> FDb;

    // Path of the shared local test database, given to every dialog as its local database file.
    QString LocalFile() { return TTestDatabase::Shared(TFbTestMode::Local).Params().database; }

private Q_SLOTS:
    void initTestCase()
    {
        FHome = zorTestEnv::UseTemporaryHome();
        zorMessageSeam::SetAutoAnswer(true);
        // No test in this class changes the language, so setting Polish once is enough for all the
        // Polish expected texts.
        QVERIFY(TModuleDispacher::SetActiveLanguage(TModuleDispacher::Polish));
        // The local database and its schema are created once for the whole run.
        TTestDatabase::Shared(TFbTestMode::Local).CreateWithSchema();
    }
    void cleanupTestCase()
    {
        FDb.reset();
        TTestDatabase::DropShared();
    }
    void init()
    {
        FSettings = FHome + QStringLiteral("/config_main.inizor");
        // Removed first so that CreateInitialFile starts from nothing in every test.
        QFile::remove(FSettings);
        QVERIFY(TIniManager::CreateInitialFile(FSettings));
        FIni = std::make_unique<TIniManager>(FSettings);
        FIni->LoadSettings();
        // A known server password, also without the test server: otherwise
        // every remote test would ask for one.
        const QString password = qEnvironmentVariable("TREMOLA_TEST_SYSDBA_PASSWORD");
        QVERIFY(FIni->SaveServerPassword(password.isEmpty() ? QStringLiteral("no-server") : password));
        FDb = std::make_unique<TModuleDataBase>(FIni.get());
        zorMessageSeam::ClearShown();
    }

    void opensWithTheStoredSettings()
    {
        // Stores remote mode (false) with host, parameters file and alias; the dialog must show
        // them right after construction, before show().
        QVERIFY(FIni->SaveDatabaseSettings(false, QStringLiteral("serwer"), QStringLiteral("/p/a.zorx"),
                                           QStringLiteral("zor")));
        TFormConfigDb w(FIni.get(), FDb.get(), LocalFile());
        QVERIFY(w.RadioRemote()->isChecked());
        QVERIFY(w.EditHost()->isEnabled());
        QCOMPARE(w.EditHost()->text(), QStringLiteral("serwer"));
        QCOMPARE(w.EditAlias()->text(), QStringLiteral("zor"));
        QCOMPARE(w.ParamsFile(), QStringLiteral("/p/a.zorx"));
        QCOMPARE(w.windowTitle(), QStringLiteral("Konfiguracja połączenia bazy danych"));
    }

    void modeSwitchEnablesAndFocuses()
    {
        // Fresh settings open in local mode with host and user disabled. Switching to remote
        // enables them and focuses the host, and Return walks host, alias, user, then the test
        // button without closing the window.
        TFormConfigDb w(FIni.get(), FDb.get(), LocalFile());
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QVERIFY(w.RadioLocal()->isChecked());
        QVERIFY(!w.EditHost()->isEnabled());
        QVERIFY(!w.EditUser()->isEnabled());
        w.RadioRemote()->click();
        QVERIFY(w.EditHost()->isEnabled());
        QVERIFY(w.EditUser()->isEnabled());
        QVERIFY(w.EditHost()->hasFocus());
        QTest::keyClick(w.EditHost(), Qt::Key_Return);
        QVERIFY(w.EditAlias()->hasFocus());
        QTest::keyClick(w.EditAlias(), Qt::Key_Return);
        QVERIFY(w.EditUser()->hasFocus());
        QTest::keyClick(w.EditUser(), Qt::Key_Return);
        QVERIFY(w.ButtonTest()->hasFocus());
        QVERIFY(w.isVisible()); // Enter never closed the window
        // Back in local mode, focus lands on the alias, which stays enabled, and Escape rejects
        // the dialog.
        w.RadioLocal()->click();
        QVERIFY(!w.EditHost()->isEnabled());
        QVERIFY(!w.EditUser()->isEnabled());
        QVERIFY(w.EditAlias()->hasFocus());
        QTest::keyClick(w.EditAlias(), Qt::Key_Escape);
        QVERIFY(!w.isVisible());
        QCOMPARE(w.result(), int(QDialog::Rejected));
    }

    // message is the whole shown text, or its first line when why is set; why is how the text must
    // end; engineSays must appear in Details; focused is the widget expected to hold focus
    // afterwards, empty to skip the check.
    void connectionTestMessages_data()
    {
        QTest::addColumn<bool>("local");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("alias");
        QTest::addColumn<TMessageFace>("face");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("why");
        QTest::addColumn<QString>("engineSays");
        QTest::addColumn<QString>("focused");
        QTest::newRow("local file") << true << ""
                                    << "" << TMessageFace::Info << "Połączenie z bazą danych powiodło się"
                                    << ""
                                    << ""
                                    << "";
        QTest::newRow("server not reachable")
            << false << "127.0.0.1/1"
            << "zor" << TMessageFace::Error << "Brak połączenia z serwerem!"
            << "Serwer „127.0.0.1/1” nie przyjmuje połączeń: serwer bazy danych nie działa lub nasłuchuje na innym "
               "porcie."
            << "Unable to complete network request"
            << "EditHost";
        QTest::newRow("unknown host")
            << false << "no-such-host.invalid"
            << "zor" << TMessageFace::Error << "Brak połączenia z serwerem!"
            << "Nie znaleziono serwera „no-such-host.invalid”. Sprawdź nazwę lub adres IP hosta."
            << "Failed to locate host"
            << "EditHost";
        QTest::newRow("server never answers") << false << "silent"
                                              << "zor" << TMessageFace::Error << "Brak połączenia z serwerem!"
                                              << "nie odpowiedział w ciągu 1 s."
                                              << ""
                                              << "EditHost";
    }
    void connectionTestMessages()
    {
        QFETCH(bool, local);
        QFETCH(QString, host);
        QFETCH(QString, alias);
        QFETCH(TMessageFace, face);
        QFETCH(QString, message);
        QFETCH(QString, why);
        QFETCH(QString, engineSays);
        QFETCH(QString, focused);
        std::unique_ptr<TSilentListener> silent;
        // The host "silent" is swapped for a TSilentListener's own address, which lives until the
        // test ends.
        if (host == QLatin1String("silent")) {
            silent = std::make_unique<TSilentListener>();
            host = silent->Server();
        }
        // A 1-second timeout keeps the never-answering row short; its expected text ends with that
        // 1 s, and the whole click must finish within 5 s.
        FIni->CONNECT_TIMEOUT = 1;
        TFormConfigDb w(FIni.get(), FDb.get(), LocalFile());
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        (local ? w.RadioLocal() : w.RadioRemote())->click();
        w.EditHost()->setText(host);
        w.EditAlias()->setText(alias);
        QElapsedTimer clock;
        clock.start();
        w.ButtonTest()->click();
        QVERIFY(clock.elapsed() < 5000);
        QCOMPARE(zorMessageSeam::Shown().size(), 1);
        const TShownMessage shown = zorMessageSeam::Shown().first();
        QCOMPARE(shown.Face, face);
        // Without a reason the text is a single line and Details stays empty; otherwise the text
        // is headline, line break, reason, and Details begin with the engine-message heading and
        // contain the engine's own words.
        if (why.isEmpty()) {
            QCOMPARE(shown.Text, message);
            QCOMPARE(shown.Details, QString());
        } else {
            QVERIFY2(shown.Text.startsWith(message + u'\n'), qPrintable(shown.Text));
            QVERIFY2(shown.Text.endsWith(why), qPrintable(shown.Text));
            QVERIFY2(shown.Details.startsWith(QStringLiteral("Komunikat silnika bazy danych:\n")),
                     qPrintable(shown.Details));
            QVERIFY2(shown.Details.contains(engineSays), qPrintable(shown.Details));
        }
        if (!focused.isEmpty()) {
            QVERIFY(w.focusWidget());
            QCOMPARE(w.focusWidget()->objectName(), focused);
        }
        // The progress window must be switched off again after the test, whatever its outcome.
        QVERIFY(!TzorProgressEnabledAfterTest());
    }

    // The test uses the credentials the login will use: in remote mode the
    // parameters file's password (the settings hold none here), and its
    // server and database where the edits are empty. Nothing is asked.
    void testUsesTheParametersFile()
    {
        TREMOLA_REQUIRE_DB_MODE(TFbTestMode::Remote);
        const TFbConnectParams p = TTestDatabase::Shared(TFbTestMode::Remote).Params();
        // Host in host/port form when a port is set: host db with port 1234 gives "db/1234", and
        // without a port just the host.
        const QString host = p.port > 0 ? QStringLiteral("%1/%2").arg(p.host).arg(p.port) : p.host;
        // With the saved password cleared, the parameters file is the only place a password can
        // come from.
        QVERIFY(FIni->SaveServerPassword(QString()));
        const QString good = FHome + QStringLiteral("/firma.zorx");
        QVERIFY(TModuleDataBase::WriteParamsFile(good, {host, p.database, p.password}));
        TPasswordAnswers answers;
        TFormConfigDb w(FIni.get(), FDb.get(), LocalFile());
        // Gives the path that the next Upload click uses.
        TFormConfigDb::SetNextOpenFile(good);
        w.ButtonUpload()->click();
        w.RadioRemote()->click();
        w.EditHost()->setText(host);
        w.EditAlias()->setText(p.database);
        w.ButtonTest()->click();
        QCOMPARE(zorMessageSeam::Shown().size(), 1);
        QCOMPARE(zorMessageSeam::Shown().last().Text, QStringLiteral("Połączenie z bazą danych powiodło się"));
        // With host and alias cleared, the test must still succeed using the file's server and
        // database.
        w.EditHost()->clear();
        w.EditAlias()->clear();
        w.ButtonTest()->click();
        QCOMPARE(zorMessageSeam::Shown().last().Text, QStringLiteral("Połączenie z bazą danych powiodło się"));
        QCOMPARE(answers.Asked(), 0);
        // No prompt was shown, and the file's password was not copied into the settings.
        QVERIFY(FIni->ServerPassword().isEmpty());

        // A file whose password the server refuses: said so; only a new file puts it right.
        const QString bad = FHome + QStringLiteral("/stara.zorx");
        // Same server and database, but a password the server refuses.
        QVERIFY(TModuleDataBase::WriteParamsFile(bad, {host, p.database, QStringLiteral("stare-haslo")}));
        TFormConfigDb::SetNextOpenFile(bad);
        w.ButtonUpload()->click();
        w.ButtonTest()->click();
        QCOMPARE(answers.Asked(), 0);
        const TShownMessage shown = zorMessageSeam::Shown().last();
        QCOMPARE(shown.Face, TMessageFace::Error);
        QVERIFY2(shown.Text.startsWith(QStringLiteral("Brak połączenia z bazą danych!\nSerwer bazy danych odrzucił")),
                 qPrintable(shown.Text));
        // The refused password must not appear in the details text.
        QVERIFY(!shown.Details.contains(QStringLiteral("stare-haslo")));
        QVERIFY(!FDb->IsConnected());
    }

    // Where a server password is needed and none is known, the window asks
    // for it (again when the server refuses it); it is kept for the run and
    // written to the settings (owner-only) only when "remember" is ticked.
    void unknownServerPasswordIsAsked_data()
    {
        QTest::addColumn<QStringList>("typed"); // "" cancels
        QTest::addColumn<bool>("remember");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<QList<bool>>("refusedShown");
        QTest::newRow("typed, not remembered") << QStringList{"right"} << false << true << QList<bool>{false};
        QTest::newRow("typed and remembered") << QStringList{"right"} << true << true << QList<bool>{false};
        QTest::newRow("refused, then typed again")
            << QStringList{"zle", "right"} << false << true << QList<bool>{false, true};
        QTest::newRow("cancelled") << QStringList{""} << false << false << QList<bool>{false};
        QTest::newRow("refused, then cancelled") << QStringList{"zle", ""} << true << false << QList<bool>{false, true};
    }
    void unknownServerPasswordIsAsked()
    {
        TREMOLA_REQUIRE_DB_MODE(TFbTestMode::Remote);
        QFETCH(QStringList, typed);
        QFETCH(bool, remember);
        QFETCH(bool, connected);
        QFETCH(QList<bool>, refusedShown);
        const TFbConnectParams p = TTestDatabase::Shared(TFbTestMode::Remote).Params();
        const QString host = p.port > 0 ? QStringLiteral("%1/%2").arg(p.host).arg(p.port) : p.host;
        QVERIFY(FIni->SaveServerPassword(QString()));
        // Each typed value becomes one queued answer: "right" stands for the real password, an
        // empty string cancels, and every answer carries the row's remember flag.
        QList<TPasswordAnswers::TAnswer> queue;
        for (const QString &t : typed)
            queue << TPasswordAnswers::TAnswer{t == QLatin1String("right") ? p.password : t, remember, t.isEmpty()};
        TPasswordAnswers answers(queue);
        TFormConfigDb w(FIni.get(), FDb.get(), LocalFile());
        w.RadioRemote()->click();
        w.EditHost()->setText(host);
        w.EditAlias()->setText(p.database);
        w.ButtonTest()->click();
        // One prompt per queued answer, because each refused password prompts again. Refused
        // records, per prompt, whether it said the previous password was refused.
        QCOMPARE(answers.Asked(), typed.size());
        QCOMPARE(answers.Refused(), refusedShown);
        QVERIFY(answers.Prompt().contains(host));
        // The host appears in the prompt; the module ends up connected only when a typed password
        // was accepted.
        QCOMPARE(FDb->IsConnected(), connected);
        TIniManager reread(FSettings);
        reread.LoadSettings();
        // Only a connection made with remember ticked leaves the password in the file.
        QCOMPARE(reread.ServerPassword(), connected && remember ? p.password : QString());
        // 0x0077 covers the group and other permission bits of QFileDevice; none may be set,
        // whether or not a password was written.
        QCOMPARE(QFileInfo(FSettings).permissions() & 0x0077, QFileDevice::Permissions());
        if (connected) {
            QCOMPARE(zorMessageSeam::Shown().size(), 1);
            QCOMPARE(zorMessageSeam::Shown().first().Text, QStringLiteral("Połączenie z bazą danych powiodło się"));
            // The accepted password is kept in the module for this run even when it is not
            // remembered.
            QCOMPARE(FDb->SessionServerPassword(), p.password); // the login goes on with it
        } else if (typed.size() == 1) {
            QVERIFY(zorMessageSeam::Shown().isEmpty()); // cancelled before anything was tried
        } else {
            QCOMPARE(zorMessageSeam::Shown().size(), 1);
            QVERIFY(zorMessageSeam::Shown().first().Text.contains(QStringLiteral("odrzucił")));
            QVERIFY(FDb->SessionServerPassword().isEmpty());
        }
    }

    // Another server user in the window: the password known for the old
    // one is not tried; the one typed goes with the new user, in the
    // settings only when remembered, and for this run either way.
    void otherServerUserIsAskedItsPassword_data()
    {
        QTest::addColumn<bool>("remember");
        QTest::newRow("remembered") << true;
        QTest::newRow("for this run") << false;
    }
    void otherServerUserIsAskedItsPassword()
    {
        TREMOLA_REQUIRE_DB_MODE(TFbTestMode::Remote);
        QFETCH(bool, remember);
        const TFbConnectParams p = TTestDatabase::Shared(TFbTestMode::Remote).Params();
        // The process id makes the user name differ between runs in separate processes.
        const QString user = QStringLiteral("TST_CFG_%1").arg(QCoreApplication::applicationPid());
        const QString password = QStringLiteral("Stanowisko-1");
        // Runs one statement in its own connection and transaction, committing it, with the shared
        // remote parameters.
        const auto runAsAdmin = [&p](const QString &sql) {
            TFbConnection c;
            c.Attach(p);
            TFbTransaction tr(c);
            TFbQuery q(tr, sql);
            q.Execute();
            tr.Commit();
        };
        try {
            runAsAdmin(QStringLiteral("CREATE USER %1 PASSWORD '%2' USING PLUGIN Srp").arg(user, password));
        }
        TREMOLA_DB_CATCH
        const auto dropUser = qScopeGuard([&] {
            FDb->CloseConnection();
            try {
                runAsAdmin(QStringLiteral("DROP USER %1 USING PLUGIN Srp").arg(user));
            } catch (const TFbError &e) {
                qWarning("%s", e.what());
            }
        });
        TPasswordAnswers answers({TPasswordAnswers::TAnswer{password, remember, false}});
        TFormConfigDb w(FIni.get(), FDb.get(), LocalFile());
        // Settings with no user show SYSDBA.
        QCOMPARE(w.EditUser()->text(), QStringLiteral("SYSDBA")); // settings without a user
        w.RadioRemote()->click();
        w.EditHost()->setText(p.port > 0 ? QStringLiteral("%1/%2").arg(p.host).arg(p.port) : p.host);
        w.EditAlias()->setText(p.database);
        // Typed in lower case; the prompt, the saved settings and the login parameters below all
        // keep that spelling.
        w.EditUser()->setText(user.toLower());
        w.ButtonTest()->click();
        // The known server password is not tried for this user, so exactly one prompt appears and
        // it names the new user.
        QCOMPARE(answers.Asked(), 1);
        QVERIFY(answers.Prompt().contains(user.toLower()));
        QVERIFY(FDb->IsConnected());
        QCOMPARE(FDb->SessionServerPassword(), password);
        // OK writes the user, and the password only when remembered; the module keeps the password
        // for the run either way.
        w.ButtonOk()->click();
        TIniManager reread(FSettings);
        reread.LoadSettings();
        QCOMPARE(reread.ServerUser(), user.toLower());
        QCOMPARE(reread.ServerPassword(), remember ? password : QString());
        QCOMPARE(FDb->SessionServerPassword(), password);
        // What the login then uses.
        QCOMPARE(FDb->RemoteParams(p.host, p.database, QString()).user, user.toLower());
    }

    // The cancel label of the progress window stops a test of a server that
    // never answers at once; nothing is reported.
    void cancelStopsTheTest()
    {
        TSilentListener silent;
        // A 60 s timeout means only the cancel can end the click within the 3 s limit checked
        // below.
        FIni->CONNECT_TIMEOUT = 60;
        TFormConfigDb w(FIni.get(), FDb.get(), LocalFile());
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.RadioRemote()->click();
        w.EditHost()->setText(silent.Server());
        w.EditAlias()->setText(QStringLiteral("zor"));
        bool offered = false;
        // Fires 400 ms in, while the test click is still running, and clicks the progress window's
        // cancel label if that window exists; offered records that the label was visible.
        QTimer::singleShot(400, [&] {
            if (TFormProgress *progress = TzorProgress::Window()) {
                offered = progress->LabelCancel()->isVisible();
                QTest::mouseClick(progress->LabelCancel(), Qt::LeftButton);
            }
        });
        QElapsedTimer clock;
        clock.start();
        w.ButtonTest()->click();
        QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(offered);
        // A cancelled test reports nothing and leaves no connection.
        QVERIFY(zorMessageSeam::Shown().isEmpty());
        QVERIFY(!FDb->IsConnected());
        QVERIFY(!TzorProgressEnabledAfterTest());
    }

    void localWithAliasTestsThroughTheServer()
    {
        // A local server with a non-empty alias is reached over TCP at localhost.
        TREMOLA_REQUIRE_DB_MODE(TFbTestMode::Remote);
        TTestDatabase &remote = TTestDatabase::Shared(TFbTestMode::Remote);
        remote.CreateWithSchema();
        // The local file path points nowhere, so success can only come from the alias reached
        // through the server.
        TFormConfigDb w(FIni.get(), FDb.get(), QStringLiteral("/no/such/local.fdb"));
        w.RadioLocal()->click();
        w.EditAlias()->setText(remote.Params().database);
        w.ButtonTest()->click();
        QCOMPARE(zorMessageSeam::Shown().size(), 1);
        QCOMPARE(zorMessageSeam::Shown().first().Text, QStringLiteral("Połączenie z bazą danych powiodło się"));
        // An alias naming a missing file gives an error with that path in the text and the
        // engine's "No such file" in Details.
        w.EditAlias()->setText(QStringLiteral("/no/such/alias.fdb"));
        w.ButtonTest()->click();
        QCOMPARE(zorMessageSeam::Shown().last().Text,
                 QStringLiteral("Brak połączenia z bazą danych!\nPlik bazy danych „/no/such/alias.fdb” nie istnieje."));
        QVERIFY(zorMessageSeam::Shown().last().Details.contains(QStringLiteral("No such file")));
        QVERIFY(!FDb->IsConnected());
    }

    void uploadCopiesTheParametersFile()
    {
        const QString source = FHome + QStringLiteral("/elsewhere/firma.zorx");
        QDir().mkpath(FHome + QStringLiteral("/elsewhere"));
        // The source file is written under another folder, so Upload has to copy it into the data
        // folder.
        QVERIFY(TModuleDataBase::WriteParamsFile(source, {QStringLiteral("a"), QStringLiteral("b"), QString()}));
        QVERIFY(zorPaths::EnsureDataFolders());
        // An older copy with other content sits at the target, to show that Upload overwrites it.
        QVERIFY(zorTestEnv::WriteFile(zorPaths::DataFolder() + QStringLiteral("/firma.zorx"), "old"));
        TFormConfigDb w(FIni.get(), FDb.get(), LocalFile());
        TFormConfigDb::SetNextOpenFile(source);
        w.ButtonUpload()->click();
        const QString copy = zorPaths::DataFolder() + QStringLiteral("/firma.zorx");
        // After Upload, ParamsFile points at the copy in the data folder, not at the source.
        QCOMPARE(w.ParamsFile(), copy);
        QCOMPARE(zorTestEnv::ReadFile(copy), zorTestEnv::ReadFile(source)); // overwritten

        // Uploading a missing file shows the copy error and keeps the previous ParamsFile.
        TFormConfigDb::SetNextOpenFile(FHome + QStringLiteral("/missing.zorx"));
        w.ButtonUpload()->click();
        QCOMPARE(zorMessageSeam::Shown().size(), 1);
        QCOMPARE(zorMessageSeam::Shown().first().Text,
                 QStringLiteral("Błąd podczas kopiowania pliku konfiguracyjnego!"));
        QCOMPARE(w.ParamsFile(), copy);

        w.RadioRemote()->click();
        // The spaces around host and alias are trimmed when OK saves them.
        w.EditHost()->setText(QStringLiteral("  10.0.0.9 "));
        w.EditAlias()->setText(QStringLiteral(" zor "));
        w.ButtonOk()->click();
        QCOMPARE(w.result(), int(QDialog::Accepted));
        TIniManager reread(FSettings);
        reread.LoadSettings();
        QVERIFY(!reread.DB_IS_LOCAL);
        QCOMPARE(reread.IP_HOST, QStringLiteral("10.0.0.9"));
        QCOMPARE(reread.ALIAS, QStringLiteral("zor"));
        QCOMPARE(reread.DB_PARAMS_PATH, copy);
    }

    void okWithLocalSavesLocalhostAndCancelSavesNothing()
    {
        TFormConfigDb w(FIni.get(), FDb.get(), LocalFile());
        w.EditHost()->setText(QStringLiteral("ignored"));
        // In local mode OK stores localhost as the host whatever the host edit holds.
        w.ButtonOk()->click();
        QCOMPARE(FIni->IP_HOST, QStringLiteral("localhost"));
        QVERIFY(FIni->DB_IS_LOCAL);

        const QByteArray before = zorTestEnv::ReadFile(FSettings);
        TFormConfigDb c(FIni.get(), FDb.get(), LocalFile());
        c.RadioRemote()->click();
        // Cancel after switching to remote leaves the settings file byte-identical.
        c.ButtonCancel()->click();
        QCOMPARE(zorTestEnv::ReadFile(FSettings), before);

        // OK over a deleted settings file keeps the window open.
        QFile::remove(FSettings); // a vanished file keeps the window open
        TFormConfigDb v(FIni.get(), FDb.get(), LocalFile());
        v.show();
        v.ButtonOk()->click();
        QVERIFY(v.isVisible());
    }

private:
    // Reads TzorProgress::Enabled() after a connection test, to check the progress window was
    // switched off again.
    static bool TzorProgressEnabledAfterTest();
};

bool TestConfigDb::TzorProgressEnabledAfterTest()
{
    return TzorProgress::Enabled();
}

QTEST_MAIN(TestConfigDb)
#include "tst_frmConfigDb.moc"
