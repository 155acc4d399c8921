#include "frmAppMessages.h"
#include "frmConfigDb.h"
#include "modDataBase.h"
#include "testDatabase.h"
#include "zorIniManager.h"
#include "zorPaths.h"
#include "zorResources.h"
#include "zorTestEnv.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

class TestConfigDb : public QObject {
    Q_OBJECT
    QString FHome;
    QString FSettings;
    std::unique_ptr<TIniManager> FIni;
    std::unique_ptr<TModuleDataBase> FDb;

    QString LocalFile() { return TTestDatabase::Shared(TFbTestMode::Local).Params().database; }

private Q_SLOTS:
    void initTestCase()
    {
        FHome = zorTestEnv::UseTemporaryHome();
        zorMessageSeam::SetAutoAnswer(true);
        QVERIFY(TModuleDispacher::SetActiveLanguage(TModuleDispacher::Polish));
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
        QFile::remove(FSettings);
        QVERIFY(TIniManager::CreateInitialFile(FSettings));
        FIni = std::make_unique<TIniManager>(FSettings);
        FIni->LoadSettings();
        QVERIFY(FIni->SaveServerPassword(qEnvironmentVariable("TREMOLA_TEST_SYSDBA_PASSWORD")));
        FDb = std::make_unique<TModuleDataBase>(FIni.get());
        zorMessageSeam::ClearShown();
    }

    void opensWithTheStoredSettings()
    {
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
        TFormConfigDb w(FIni.get(), FDb.get(), LocalFile());
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QVERIFY(w.RadioLocal()->isChecked());
        QVERIFY(!w.EditHost()->isEnabled());
        w.RadioRemote()->click();
        QVERIFY(w.EditHost()->isEnabled());
        QVERIFY(w.EditHost()->hasFocus());
        QTest::keyClick(w.EditHost(), Qt::Key_Return);
        QVERIFY(w.EditAlias()->hasFocus());
        QTest::keyClick(w.EditAlias(), Qt::Key_Return);
        QVERIFY(w.ButtonTest()->hasFocus());
        QVERIFY(w.isVisible()); // Enter never closed the window
        w.RadioLocal()->click();
        QVERIFY(!w.EditHost()->isEnabled());
        QVERIFY(w.EditAlias()->hasFocus());
        QTest::keyClick(w.EditAlias(), Qt::Key_Escape);
        QVERIFY(!w.isVisible());
        QCOMPARE(w.result(), int(QDialog::Rejected));
    }

    void connectionTestMessages_data()
    {
        QTest::addColumn<bool>("local");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("alias");
        QTest::addColumn<TMessageFace>("face");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focused");
        QTest::newRow("local file") << true << "" << "" << TMessageFace::Info
                                    << "Połączenie z bazą danych powiodło się" << "";
        QTest::newRow("server not reachable") << false << "127.0.0.1/1" << "zor" << TMessageFace::Error
                                              << "Brak połączenia z serwerem!" << "EditHost";
    }
    void connectionTestMessages()
    {
        QFETCH(bool, local);
        QFETCH(QString, host);
        QFETCH(QString, alias);
        QFETCH(TMessageFace, face);
        QFETCH(QString, message);
        QFETCH(QString, focused);
        TFormConfigDb w(FIni.get(), FDb.get(), LocalFile());
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        (local ? w.RadioLocal() : w.RadioRemote())->click();
        w.EditHost()->setText(host);
        w.EditAlias()->setText(alias);
        w.ButtonTest()->click();
        QCOMPARE(zorMessageSeam::Shown().size(), 1);
        QCOMPARE(zorMessageSeam::Shown().first().Face, face);
        QCOMPARE(zorMessageSeam::Shown().first().Text, message);
        if (!focused.isEmpty()) {
            QVERIFY(w.focusWidget());
            QCOMPARE(w.focusWidget()->objectName(), focused);
        }
        QVERIFY(!TzorProgressEnabledAfterTest());
    }

    void localWithAliasTestsThroughTheServer()
    {
        // A local server with a non-empty alias is reached over TCP at localhost.
        TREMOLA_REQUIRE_DB_MODE(TFbTestMode::Remote);
        TTestDatabase &remote = TTestDatabase::Shared(TFbTestMode::Remote);
        remote.CreateWithSchema();
        TFormConfigDb w(FIni.get(), FDb.get(), QStringLiteral("/no/such/local.fdb"));
        w.RadioLocal()->click();
        w.EditAlias()->setText(remote.Params().database);
        w.ButtonTest()->click();
        QCOMPARE(zorMessageSeam::Shown().size(), 1);
        QCOMPARE(zorMessageSeam::Shown().first().Text, QStringLiteral("Połączenie z bazą danych powiodło się"));
        w.EditAlias()->setText(QStringLiteral("/no/such/alias.fdb"));
        w.ButtonTest()->click();
        QCOMPARE(zorMessageSeam::Shown().last().Text, QStringLiteral("Brak połączenia z bazą danych!"));
        QVERIFY(!FDb->IsConnected());
    }

    void uploadCopiesTheParametersFile()
    {
        const QString source = FHome + QStringLiteral("/elsewhere/firma.zorx");
        QDir().mkpath(FHome + QStringLiteral("/elsewhere"));
        QVERIFY(TModuleDataBase::WriteParamsFile(source, {QStringLiteral("a"), QStringLiteral("b"), QString()}));
        QVERIFY(zorPaths::EnsureDataFolders());
        QVERIFY(zorTestEnv::WriteFile(zorPaths::DataFolder() + QStringLiteral("/firma.zorx"), "old"));
        TFormConfigDb w(FIni.get(), FDb.get(), LocalFile());
        TFormConfigDb::SetNextOpenFile(source);
        w.ButtonUpload()->click();
        const QString copy = zorPaths::DataFolder() + QStringLiteral("/firma.zorx");
        QCOMPARE(w.ParamsFile(), copy);
        QCOMPARE(zorTestEnv::ReadFile(copy), zorTestEnv::ReadFile(source)); // overwritten

        TFormConfigDb::SetNextOpenFile(FHome + QStringLiteral("/missing.zorx"));
        w.ButtonUpload()->click();
        QCOMPARE(zorMessageSeam::Shown().size(), 1);
        QCOMPARE(zorMessageSeam::Shown().first().Text,
                 QStringLiteral("Błąd podczas kopiowania pliku konfiguracyjnego!"));
        QCOMPARE(w.ParamsFile(), copy);

        w.RadioRemote()->click();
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
        w.ButtonOk()->click();
        QCOMPARE(FIni->IP_HOST, QStringLiteral("localhost"));
        QVERIFY(FIni->DB_IS_LOCAL);

        const QByteArray before = zorTestEnv::ReadFile(FSettings);
        TFormConfigDb c(FIni.get(), FDb.get(), LocalFile());
        c.RadioRemote()->click();
        c.ButtonCancel()->click();
        QCOMPARE(zorTestEnv::ReadFile(FSettings), before);

        QFile::remove(FSettings); // a vanished file keeps the window open
        TFormConfigDb v(FIni.get(), FDb.get(), LocalFile());
        v.show();
        v.ButtonOk()->click();
        QVERIFY(v.isVisible());
    }

private:
    static bool TzorProgressEnabledAfterTest();
};

#include "frmProgress.h"
bool TestConfigDb::TzorProgressEnabledAfterTest()
{
    return TzorProgress::Enabled();
}

QTEST_MAIN(TestConfigDb)
#include "tst_frmConfigDb.moc"
