/*
 * Checks how the main window's start sequence reacts to what it finds in the data folder. A
 * missing settings file brings up the first-start window, and declining it ends the start with a
 * single error message. A stored language index is activated, and unknown or non-numeric values
 * fall back to English. The path helpers build a fixed layout under a temporary home. Messages are
 * auto-answered and recorded through zorMessageSeam. The static FirstStartAnswer and LoginAnswer
 * hooks play the user, and each is reset to nullptr once CreateMain returns so it does not carry
 * into later tests.
 */
#include "frmAppMessages.h"
#include "iniXml_R.h"
#include "zorIniManager.h"
#include "zorPaths.h"
#include "zorResources.h"
#include "frmFirstStart.h"
#include "frmMainZOR.h"
#include "frmUserLogin.h"

#include <QPushButton>
#include "zorTestEnv.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>

class TestStartup : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        zorTestEnv::UseTemporaryHome();
        zorMessageSeam::SetAutoAnswer(true);
        // The temporary home must be in effect before anything touches the data folder, because
        // these tests delete and write the settings file there.
        QVERIFY(zorPaths::DataFolder().startsWith(QDir::tempPath()));
    }

    void missingSettingsFileEndsTheProgram()
    {
        // Removing the file and clearing the recorded messages keeps this test independent of
        // anything an earlier test left behind.
        QFile::remove(zorPaths::SettingsFile());
        zorMessageSeam::ClearShown();
        // The first-start window comes first; declined, the program ends.
        int offered = 0;
        TFormMainZor::FirstStartAnswer = [&offered](TFormFirstStart &) {
            ++offered;
            return false;
        };
        TFormMainZor main;
        // Declining the first-start window must end the start with StartNoSettings, show exactly
        // one error, and leave no settings file behind.
        QCOMPARE(main.CreateMain(), TFormMainZor::StartNoSettings);
        TFormMainZor::FirstStartAnswer = nullptr;
        QCOMPARE(offered, 1);
        QCOMPARE(zorMessageSeam::Shown().size(), 1);
        QCOMPARE(zorMessageSeam::Shown().first().Face, TMessageFace::Error);
        QCOMPARE(zorMessageSeam::Shown().first().Text, strtxtMain_001);
        QVERIFY(!QFile::exists(zorPaths::SettingsFile()));
    }

    void storedLanguageIsActivatedAndAFaultyOneFallsBackToEnglish_data()
    {
        QTest::addColumn<QByteArray>("languageIdx");
        QTest::addColumn<int>("active");
        QTest::newRow("polish") << QByteArray("1") << 1;
        QTest::newRow("english") << QByteArray("2") << 2;
        QTest::newRow("unknown") << QByteArray("7") << 2;
        QTest::newRow("not a number") << QByteArray("pl") << 2;
    }
    void storedLanguageIsActivatedAndAFaultyOneFallsBackToEnglish()
    {
        QFETCH(QByteArray, languageIdx);
        QFETCH(int, active);
        QVERIFY(zorPaths::EnsureDataFolders());
        // A minimal settings document in which every section is present but empty except LANGUAGE.
        // Its LANGUAGE_IDX carries the row's raw bytes, so "pl" exercises the non-numeric case.
        QVERIFY(zorTestEnv::WriteFile(
            zorPaths::SettingsFile(),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CONFIGURATION><DATABASE/><LOADING_DATA/>"
            "<LOGIN/><VIEW_STYLE/><FILE_SETTINGS/><LANGUAGE><LANGUAGE_IDX>"
                + languageIdx + "</LANGUAGE_IDX></LANGUAGE></CONFIGURATION>\n"));
        zorMessageSeam::ClearShown();
        TFormMainZor main;
        // No database in the data folder: the login window cannot connect,
        // says so in the stored language, and the user gives up.
        TFormMainZor::LoginAnswer = [](TFormUserLogin &login) {
            // Pressing OK makes the login window try to connect and fail, which records the
            // connection message before the hook returns false to cancel.
            login.ButtonOk()->click();
            return false;
        };
        QCOMPARE(main.CreateMain(), TFormMainZor::StartLoginCancelled);
        TFormMainZor::LoginAnswer = nullptr;
        // Index 1 activates Polish and 2 English; both "7" and "pl" are expected to end up as 2.
        QCOMPARE(TModuleDispacher::ActiveLanguage(), active);
        // The keys missing from the empty DATABASE section get their initial
        // values: local mode, whose database file is missing here.
        QVERIFY(main.Ini()->DB_IS_LOCAL);
        // Only the prefix is compared, since the message may carry more text after it; the full
        // text is printed if the check fails.
        QVERIFY2(zorMessageSeam::Shown().last().Text.startsWith(strtxtMainConfig_002),
                 qPrintable(zorMessageSeam::Shown().last().Text));
    }

    void dataFolderLayout()
    {
        const QString data = zorPaths::DataFolder();
        QVERIFY(data.endsWith(QStringLiteral("/Tremola")));
        QCOMPARE(zorPaths::SettingsFile(), data + QStringLiteral("/config_main.inizor"));
        QCOMPARE(zorPaths::LocalDatabaseFile(), data + QStringLiteral("/Database/zor.fdb"));
        QCOMPARE(zorPaths::FileUpdateFolder(), data + QStringLiteral("/FileUpdTmp"));
        QVERIFY(zorPaths::EnsureDataFolders());
        QVERIFY(QDir(data + QStringLiteral("/Database")).exists());
        QVERIFY(QDir(zorPaths::FileUpdateFolder()).exists());
        // A program folder that does not exist yields an empty path.
        QVERIFY(zorPaths::ProgramFolder(QStringLiteral("no-such-folder")).isEmpty());
    }
};

QTEST_MAIN(TestStartup)
#include "tst_zorStartup.moc"
