// A user without a settings file: the first-start window sets up his
// workstation (or the program ends), and a new local database's Admin
// password is shown once and kept nowhere in the clear.

#include "frmAppMessages.h"
#include "frmFirstStart.h"
#include "frmMainZOR.h"
#include "frmUserLogin.h"
#include "testDatabase.h"
#include "zorIniManager.h"
#include "zorLog.h"
#include "zorPaths.h"
#include "zorResources.h"
#include "zorTestEnv.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {
// Reads a file as bytes through the test environment and decodes it as UTF-8, so the tests can
// look for a secret in the settings file or the log as plain text.
QString FileText(const QString &path)
{
    return QString::fromUtf8(zorTestEnv::ReadFile(path));
}
} // namespace

// Each test starts from an empty data folder and with XDG_DATA_HOME set back to the value captured
// in initTestCase. The password window's hook is installed once and records into the fields below,
// which init resets.
class TestFirstStart : public QObject {
    Q_OBJECT
private:
    QString FHome;
    // XDG_DATA_HOME as it stood once the temporary home was in place; init and cleanup put it back
    // after a test points it elsewhere.
    QByteArray FDataHome;
    // The text the admin password window showed last, and below it how many times that window
    // appeared.
    QString FShownPassword;
    int FPasswordShows = 0;

    // Installs the static FirstStartAnswer hook, which the main window calls with its first-start
    // window. The hook points the window at the test schema, picks the choice, fills the server
    // fields only for Server, clicks OK and reports whether the window was accepted.
    void Answer(TFormFirstStart::TChoice choice)
    {
        TFormMainZor::FirstStartAnswer = [this, choice](TFormFirstStart &w) {
            w.SetScriptFolder(TTestDatabase::SchemaFolder());
            w.SetChoice(choice);
            if (choice == TFormFirstStart::Server) {
                w.EditHost()->setText(QStringLiteral("192.168.7.9/3051"));
                w.EditAlias()->setText(QStringLiteral("/srv/firma/tremola.fdb"));
                // A semicolon and double quotes in the password make its trip through the settings
                // file a real test; choicesWriteTheirSettings checks that it reads back unchanged.
                w.EditServerPassword()->setText(QStringLiteral("serwer;\"hasło\""));
            }
            w.ButtonOk()->click();
            return w.result() == QDialog::Accepted;
        };
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The temporary home is set up before XDG_DATA_HOME is read, so the value kept is the one
        // inside it.
        FHome = zorTestEnv::UseTemporaryHome();
        FDataHome = qgetenv("XDG_DATA_HOME");
        zorMessageSeam::SetAutoAnswer(true);
        TFormMainZor::SplashCloseMs = 10;
        // Checks every time the password is shown that the field is read-only and that the copy
        // button puts exactly the shown text on the clipboard.
        TFormFirstStart::PasswordAnswer = [this](TFormAdminPassword &w) {
            ++FPasswordShows;
            FShownPassword = w.EditPassword()->text();
            QVERIFY(w.EditPassword()->isReadOnly());
            w.ButtonCopy()->click();
            QCOMPARE(QApplication::clipboard()->text(), FShownPassword);
        };
    }
    void init()
    {
        qputenv("XDG_DATA_HOME", FDataHome);
        QDir(zorPaths::DataFolder()).removeRecursively();
        FShownPassword.clear();
        FPasswordShows = 0;
        zorMessageSeam::ClearShown();
    }
    // The hooks are static, so if they were left set they would answer the windows of the next
    // test.
    void cleanup()
    {
        TFormMainZor::FirstStartAnswer = nullptr;
        TFormMainZor::LoginAnswer = nullptr;
        qputenv("XDG_DATA_HOME", FDataHome);
    }

    void decliningEndsWithTheMessageAndLeavesNothing()
    {
        TFormMainZor::FirstStartAnswer = [](TFormFirstStart &w) {
            w.ButtonCancel()->click();
            return w.result() == QDialog::Accepted;
        };
        TFormMainZor main;
        // Cancelling the first-start window ends start-up with StartNoSettings and one message,
        // and leaves neither a settings file nor a local database behind.
        QCOMPARE(main.CreateMain(), TFormMainZor::StartNoSettings);
        QCOMPARE(zorMessageSeam::Shown().size(), 1);
        QCOMPARE(zorMessageSeam::Shown().first().Text, strtxtMain_001);
        QVERIFY(!QFile::exists(zorPaths::SettingsFile()));
        QVERIFY(!QFile::exists(zorPaths::LocalDatabaseFile()));
    }

    // The password shown once opens the new database; neither the settings
    // file nor the log holds it.
    void newLocalDatabaseWithDemoDataLogsInWithTheShownPassword()
    {
        Answer(TFormFirstStart::LocalDemo);
        // The hook captures this and not the password, so it reads FShownPassword when the login
        // window appears, which is after the password window has filled it.
        TFormMainZor::LoginAnswer = [this](TFormUserLogin &login) {
            login.EditLogin()->setText(QStringLiteral("Admin"));
            login.EditPassword()->setText(FShownPassword);
            login.ButtonOk()->click();
            return login.result() == QDialog::Accepted;
        };
        TFormMainZor main;
        QCOMPARE(main.CreateMain(), TFormMainZor::StartOk);
        QCOMPARE(FPasswordShows, 1);
        QCOMPARE(FShownPassword.size(), 12);
        QVERIFY(main.Ini()->DB_IS_LOCAL);
        QVERIFY(QFile::exists(zorPaths::LocalDatabaseFile()));
        QVERIFY(!FileText(zorPaths::SettingsFile()).contains(FShownPassword));
        QVERIFY(!FileText(zorLog::FilePath()).contains(FShownPassword));
        // The mask keeps only the group and other read bits; an empty result means that only the
        // owner can read the settings file.
        QCOMPARE(QFile::permissions(zorPaths::SettingsFile()) & (QFile::ReadOther | QFile::ReadGroup),
                 QFileDevice::Permissions());
        main.close();
    }

    void choicesWriteTheirSettings_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<bool>("local");
        QTest::addColumn<int>("language");
        // The language value is a combo index plus one: 2 selects index 1, and LANGUAGE_IDX must
        // read back as 2.
        QTest::newRow("empty local, English") << int(TFormFirstStart::LocalEmpty) << true << 2;
        QTest::newRow("server, Polish") << int(TFormFirstStart::Server) << false << 1;
    }
    void choicesWriteTheirSettings()
    {
        QFETCH(int, choice);
        QFETCH(bool, local);
        QFETCH(int, language);
        TFormFirstStart w;
        w.SetScriptFolder(TTestDatabase::SchemaFolder());
        w.ComboLanguage()->setCurrentIndex(language - 1);
        w.SetChoice(TFormFirstStart::TChoice(choice));
        // The server path first tries two incomplete forms. Neither may write a settings file.
        if (!local) {
            // Without the server's address nothing is written.
            w.ButtonOk()->click();
            QCOMPARE(w.result(), int(QDialog::Rejected));
            QVERIFY(!QFile::exists(zorPaths::SettingsFile()));
            w.EditHost()->setText(QStringLiteral("192.168.7.9/3051"));
            w.EditAlias()->setText(QStringLiteral("/srv/firma/tremola.fdb"));
            w.EditServerPassword()->setText(QStringLiteral("serwer;\"hasło\""));
            // nor without the server user (the tool's default is offered)
            QCOMPARE(w.EditServerUser()->text(), QStringLiteral("TREMOLA_USER"));
            // A user made only of spaces counts as missing, just like an empty one.
            w.EditServerUser()->setText(QStringLiteral("  "));
            w.ButtonOk()->click();
            QCOMPARE(w.result(), int(QDialog::Rejected));
            QVERIFY(!QFile::exists(zorPaths::SettingsFile()));
            w.EditServerUser()->setText(QStringLiteral("biuro_2"));
        }
        w.ButtonOk()->click();
        QCOMPARE(w.result(), int(QDialog::Accepted));
        TIniManager ini(zorPaths::SettingsFile());
        QCOMPARE(ini.LoadSettings(), TIniManager::TLoad::Loaded);
        QCOMPARE(ini.DB_IS_LOCAL, local);
        QCOMPARE(ini.LANGUAGE_IDX, language);
        QCOMPARE(QFile::exists(zorPaths::LocalDatabaseFile()), local);
        // The password window appears only when a local database is made.
        QCOMPARE(FPasswordShows, local ? 1 : 0);
        if (!local) {
            QCOMPARE(ini.IP_HOST, QStringLiteral("192.168.7.9/3051"));
            QCOMPARE(ini.ALIAS, QStringLiteral("/srv/firma/tremola.fdb"));
            QCOMPARE(ini.ServerPassword(), QStringLiteral("serwer;\"hasło\""));
            QCOMPARE(ini.ServerUser(), QStringLiteral("biuro_2"));
            // The start of the clear server password must not appear anywhere in the file text.
            QVERIFY(!FileText(zorPaths::SettingsFile()).contains(QStringLiteral("serwer;")));
        }
        // Sets Polish as the active language again, whatever the accepted window chose.
        TModuleDispacher::SetActiveLanguage(TModuleDispacher::Polish);
    }

    // A data folder that cannot be made: a clear message, and the window
    // stays for another try.
    void unwritableDataFolderSaysSoAndMakesNothing()
    {
        // A regular file stands where a folder is needed, so making a data folder beneath it fails
        // on that path component.
        const QString blocker = FHome + QStringLiteral("/not-a-folder");
        QVERIFY(zorTestEnv::WriteFile(blocker, "x"));
        qputenv("XDG_DATA_HOME", QFile::encodeName(blocker + QStringLiteral("/data")));
        TFormFirstStart w;
        w.SetScriptFolder(TTestDatabase::SchemaFolder());
        w.SetChoice(TFormFirstStart::LocalEmpty);
        w.ButtonOk()->click();
        QCOMPARE(w.result(), int(QDialog::Rejected));
        // The failure stops before any database step: no password is shown, and one error message
        // names the data folder in its details.
        QCOMPARE(FPasswordShows, 0);
        QCOMPARE(zorMessageSeam::Shown().size(), 1);
        QCOMPARE(zorMessageSeam::Shown().first().Face, TMessageFace::Error);
        QVERIFY(zorMessageSeam::Shown().first().Details.contains(QStringLiteral("Cannot create the data folder")));
        QVERIFY(!QFile::exists(zorPaths::SettingsFile()));
    }
};

QTEST_MAIN(TestFirstStart)
#include "tst_firstStart.moc"
