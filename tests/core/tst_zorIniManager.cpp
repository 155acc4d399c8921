#include "iniXml_R.h"
#include "zorIniManager.h"
#include "zorTestEnv.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

const QByteArray FullFile =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<CONFIGURATION>\n"
    " <DATABASE><IP_HOST> 10.1.1.5 </IP_HOST><ALIAS>zor</ALIAS><DB_IS_LOCAL>0</DB_IS_LOCAL>"
    "<DB_PARAMS_PATH>/x/a.zorx</DB_PARAMS_PATH></DATABASE>\n"
    " <LOADING_DATA><LOAD_CUSTOMERS>1</LOAD_CUSTOMERS><LOAD_PRODUCERS>0</LOAD_PRODUCERS>"
    "<LOAD_EVENTS>1</LOAD_EVENTS><LOAD_USERS>1</LOAD_USERS><DONT_LOAD_UNACTIVE_USERS>0</DONT_LOAD_UNACTIVE_USERS>"
    "<DONT_LOAD_ENDED_EVENTS>1</DONT_LOAD_ENDED_EVENTS><LOAD_EVENT_DAY_START>12</LOAD_EVENT_DAY_START>"
    "<LOAD_EVENT_DAY_STOP>7</LOAD_EVENT_DAY_STOP><LOAD_CUST_LIKE_CONF>1</LOAD_CUST_LIKE_CONF>"
    "<LOAD_PROD_LIKE_CONF>0</LOAD_PROD_LIKE_CONF><EVENT_REMINDS_ONLY_FOR_ADMIN>1</EVENT_REMINDS_ONLY_FOR_ADMIN>"
    "</LOADING_DATA>\n"
    " <LOGIN><LAST_LOGIN>jkowalski</LAST_LOGIN></LOGIN>\n"
    " <VIEW_STYLE><VIEW_STYLE_FORMS>1347</VIEW_STYLE_FORMS></VIEW_STYLE>\n"
    " <FILE_SETTINGS><UPDATE_FILE_ON_DISK>0</UPDATE_FILE_ON_DISK></FILE_SETTINGS>\n"
    " <LANGUAGE><LANGUAGE_IDX>2</LANGUAGE_IDX></LANGUAGE>\n"
    "</CONFIGURATION>\n";

QByteArray Without(QByteArray text, const QByteArray &part)
{
    const qsizetype at = text.indexOf(part);
    Q_ASSERT(at >= 0);
    return text.remove(at, part.size());
}

QByteArray Replace(QByteArray text, const QByteArray &from, const QByteArray &to)
{
    Q_ASSERT(text.contains(from));
    return text.replace(from, to);
}

} // namespace

class TestIniManager : public QObject {
    Q_OBJECT
    QString FDir;
    QString FFile;

private Q_SLOTS:
    void initTestCase() { FDir = zorTestEnv::UseTemporaryHome(); }
    void init()
    {
        FFile = FDir + QStringLiteral("/config_main.inizor");
        QFile::remove(FFile);
    }

    void defaultsBeforeLoading()
    {
        TIniManager ini(FFile);
        QCOMPARE(ini.FileName, FFile);
        QVERIFY(ini.DB_IS_LOCAL);
        QVERIFY(ini.LOAD_USERS);
        QVERIFY(ini.DONT_LOAD_ENDED_EVENTS);
        QVERIFY(!ini.LOAD_CUST_LIKE_CONF);
        QCOMPARE(ini.LOAD_EVENT_DAY_START, 30);
        QCOMPARE(ini.LOAD_EVENT_DAY_STOP, 30);
        QCOMPARE(ini.VIEW_STYLE_FORMS, 1349);
        QCOMPARE(ini.LANGUAGE_IDX, 1);
        QVERIFY(ini.UPDATE_FILE_ON_DISK);
    }

    void loadsEveryKey()
    {
        QVERIFY(zorTestEnv::WriteFile(FFile, FullFile));
        TIniManager ini(FFile);
        ini.LoadSettings();
        QCOMPARE(ini.IP_HOST, QStringLiteral("10.1.1.5")); // trimmed
        QCOMPARE(ini.ALIAS, QStringLiteral("zor"));
        QVERIFY(!ini.DB_IS_LOCAL);
        QCOMPARE(ini.DB_PARAMS_PATH, QStringLiteral("/x/a.zorx"));
        QVERIFY(ini.LOAD_CUSTOMERS);
        QVERIFY(!ini.LOAD_PRODUCERS);
        QVERIFY(!ini.DONT_LOAD_UNACTIVE_USERS);
        QCOMPARE(ini.LOAD_EVENT_DAY_START, 12);
        QCOMPARE(ini.LOAD_EVENT_DAY_STOP, 7);
        QVERIFY(ini.LOAD_CUST_LIKE_CONF);
        QVERIFY(ini.EVENT_REMINDS_ONLY_FOR_ADMIN);
        QCOMPARE(ini.LAST_LOGIN, QStringLiteral("jkowalski"));
        QCOMPARE(ini.VIEW_STYLE_FORMS, 1347);
        QVERIFY(!ini.UPDATE_FILE_ON_DISK);
        QCOMPARE(ini.LANGUAGE_IDX, 2);
        QCOMPARE(ini.GetBarStyle(), TBarStyle::Office2003);
        // A plain load of a complete file changes nothing on disk.
        QCOMPARE(zorTestEnv::ReadFile(FFile), FullFile);
    }

    // Damaged files: what a load reads, and what the file holds afterwards.
    void damagedFiles_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("ipHost");
        QTest::addColumn<bool>("loadUsers");
        QTest::addColumn<int>("dayStart");
        QTest::addColumn<int>("language");
        QTest::addColumn<QByteArray>("fileAfterContains");

        QTest::newRow("missing LOAD_USERS key reads false and is written back empty")
            << Without(FullFile, "<LOAD_USERS>1</LOAD_USERS>") << "10.1.1.5" << false << 12 << 2
            << QByteArray("<LOAD_USERS/>");
        QTest::newRow("missing DATABASE section empties every later key")
            << Without(FullFile, FullFile.mid(FullFile.indexOf(" <DATABASE>"),
                                              FullFile.indexOf("</DATABASE>") + 12 - FullFile.indexOf(" <DATABASE>")))
            << "" << false << 0 << 0 << QByteArray("<LOAD_USERS>1</LOAD_USERS>");
        QTest::newRow("missing LANGUAGE section only touches the language")
            << Without(FullFile, " <LANGUAGE><LANGUAGE_IDX>2</LANGUAGE_IDX></LANGUAGE>\n") << "10.1.1.5" << true << 12
            << 0 << QByteArray("<LOAD_USERS>1</LOAD_USERS>");
        QTest::newRow("non-numbers read as 0 and false")
            << Replace(Replace(FullFile, "<LOAD_EVENT_DAY_START>12<", "<LOAD_EVENT_DAY_START>abc<"),
                       "<LOAD_USERS>1<", "<LOAD_USERS>yes<")
            << "10.1.1.5" << false << 0 << 2 << QByteArray("<LOAD_EVENT_DAY_START>abc<");
        QTest::newRow("negative bool is false")
            << Replace(FullFile, "<LOAD_USERS>1<", "<LOAD_USERS>-1<") << "10.1.1.5" << false << 12 << 2
            << QByteArray("<LOAD_USERS>-1<");
        QTest::newRow("not XML: defaults kept, file untouched")
            << QByteArray("this is not xml <<<") << "" << true << 30 << 1 << QByteArray("this is not xml <<<");
        QTest::newRow("zero-length file: defaults kept")
            << QByteArray() << "" << true << 30 << 1 << QByteArray();
        QTest::newRow("root only: every key empty")
            << QByteArray(TIniXml::EmptyFileText()) << "" << false << 0 << 0 << QByteArray("<CONFIGURATION");
    }
    void damagedFiles()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, ipHost);
        QFETCH(bool, loadUsers);
        QFETCH(int, dayStart);
        QFETCH(int, language);
        QFETCH(QByteArray, fileAfterContains);
        QVERIFY(zorTestEnv::WriteFile(FFile, content));
        TIniManager ini(FFile);
        ini.LoadSettings();
        QCOMPARE(ini.IP_HOST, ipHost);
        QCOMPARE(ini.LOAD_USERS, loadUsers);
        QCOMPARE(ini.LOAD_EVENT_DAY_START, dayStart);
        QCOMPARE(ini.LANGUAGE_IDX, language);
        QVERIFY2(zorTestEnv::ReadFile(FFile).contains(fileAfterContains), zorTestEnv::ReadFile(FFile).constData());
    }

    void missingFileIsNeverCreatedByTheManager()
    {
        TIniManager ini(FFile);
        ini.LoadSettings();
        QVERIFY(!QFile::exists(FFile));
        QVERIFY(!ini.SaveOptions(ini.Options()));
        QVERIFY(!ini.SaveDatabaseSettings(false, QStringLiteral("h"), QString(), QStringLiteral("a")));
        QVERIFY(!ini.SaveLastLogin(QStringLiteral("x")));
        QVERIFY(!QFile::exists(FFile));
        QVERIFY(ini.DB_IS_LOCAL); // unchanged after the failed save
    }

    void initialFileHoldsEveryKeyWithItsInitialValue()
    {
        QVERIFY(TIniManager::CreateInitialFile(FFile));
        QVERIFY(!TIniManager::CreateInitialFile(FFile)); // never over an existing file
        TIniManager ini(FFile);
        ini.DB_IS_LOCAL = false;
        ini.LOAD_EVENT_DAY_STOP = 0;
        ini.LoadSettings();
        QVERIFY(ini.DB_IS_LOCAL);
        QVERIFY(ini.LOAD_USERS);
        QVERIFY(ini.DONT_LOAD_UNACTIVE_USERS);
        QVERIFY(!ini.LOAD_CUST_LIKE_CONF);
        QCOMPARE(ini.LOAD_EVENT_DAY_STOP, 30);
        QCOMPARE(ini.VIEW_STYLE_FORMS, 1349);
        QCOMPARE(ini.LANGUAGE_IDX, 1);
        const QByteArray text = zorTestEnv::ReadFile(FFile);
        for (const char *key : {"<IP_HOST", "<ALIAS", "<DB_PARAMS_PATH", "<LAST_LOGIN", "<UPDATE_FILE_ON_DISK>1<",
                                "<EVENT_REMINDS_ONLY_FOR_ADMIN>0<"})
            QVERIFY2(text.contains(key), key);
    }

    void iniXmlCreatesTheEmptyFile()
    {
        {
            TIniXml x(FFile);
            QVERIFY(x.IsUsable());
        }
        QCOMPARE(zorTestEnv::ReadFile(FFile),
                 QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CONFIGURATION>\n</CONFIGURATION>\n"));
    }

    void failedLookupLatchesTheObject()
    {
        QVERIFY(zorTestEnv::WriteFile(FFile, FullFile));
        TIniXml x(FFile);
        QCOMPARE(x.ReadString(QStringLiteral("LOGIN"), QStringLiteral("LAST_LOGIN")), QStringLiteral("jkowalski"));
        QCOMPARE(x.ReadString(QStringLiteral("NOPE"), QStringLiteral("X")), QString());
        QVERIFY(x.IsLatched());
        QCOMPARE(x.ReadString(QStringLiteral("LOGIN"), QStringLiteral("LAST_LOGIN")), QString());
        QVERIFY(!x.WriteString(QStringLiteral("LAST_LOGIN"), QStringLiteral("y"), QStringLiteral("LOGIN")));
    }

    void saveOptionsAndReload()
    {
        QVERIFY(zorTestEnv::WriteFile(FFile, FullFile));
        TIniManager ini(FFile);
        ini.LoadSettings();
        TIniOptions o = ini.Options();
        o.LOAD_PRODUCERS = true;
        o.LOAD_EVENT_DAY_START = 45;
        o.VIEW_STYLE_FORMS = vsFlat;
        o.LANGUAGE_IDX = 1;
        QVERIFY(ini.SaveOptions(o));
        QVERIFY(ini.SaveDatabaseSettings(true, QStringLiteral("localhost"), QString(), QStringLiteral("zor")));
        QVERIFY(ini.SaveLastLogin(QStringLiteral("anowak")));
        QCOMPARE(ini.LOAD_EVENT_DAY_START, 45);

        TIniManager again(FFile);
        again.LoadSettings();
        QVERIFY(again.LOAD_PRODUCERS);
        QCOMPARE(again.LOAD_EVENT_DAY_START, 45);
        QCOMPARE(again.VIEW_STYLE_FORMS, 1346);
        QCOMPARE(again.LANGUAGE_IDX, 1);
        QVERIFY(again.DB_IS_LOCAL);
        QCOMPARE(again.IP_HOST, QStringLiteral("localhost"));
        QCOMPARE(again.DB_PARAMS_PATH, QString());
        QCOMPARE(again.LAST_LOGIN, QStringLiteral("anowak"));
        QVERIFY(zorTestEnv::ReadFile(FFile).contains("<LOAD_PRODUCERS>1</LOAD_PRODUCERS>"));
    }

    void saveIntoFileWithoutSectionChangesNothing()
    {
        const QByteArray noStyle = Without(FullFile, " <VIEW_STYLE><VIEW_STYLE_FORMS>1347</VIEW_STYLE_FORMS></VIEW_STYLE>\n");
        QVERIFY(zorTestEnv::WriteFile(FFile, noStyle));
        TIniManager ini(FFile);
        ini.LoadSettings();
        TIniOptions o = ini.Options();
        o.LOAD_EVENT_DAY_START = 99;
        QVERIFY(!ini.SaveOptions(o));
        QCOMPARE(ini.LOAD_EVENT_DAY_START, 12);
        QCOMPARE(zorTestEnv::ReadFile(FFile), noStyle);
    }

    void serverPasswordIsStoredScrambled()
    {
        QVERIFY(zorTestEnv::WriteFile(FFile, FullFile));
        TIniManager ini(FFile);
        QVERIFY(ini.SaveServerPassword(QStringLiteral("s3cret!")));
        QVERIFY(!zorTestEnv::ReadFile(FFile).contains("s3cret!"));
        TIniManager again(FFile);
        again.LoadSettings();
        QCOMPARE(again.ServerPassword(), QStringLiteral("s3cret!"));
        QCOMPARE(again.LOAD_EVENT_DAY_START, 12);
    }

    void styleCodes_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<TBarStyle>("bar");
        QTest::addColumn<TDockingStyle>("dock");
        QTest::newRow("1345") << 1345 << TBarStyle::Enhanced << TDockingStyle::DotNet;
        QTest::newRow("1346") << 1346 << TBarStyle::Flat << TDockingStyle::DotNet;
        QTest::newRow("1347") << 1347 << TBarStyle::Office2003 << TDockingStyle::Office2003;
        QTest::newRow("1348") << 1348 << TBarStyle::Standard << TDockingStyle::Standard;
        QTest::newRow("1349") << 1349 << TBarStyle::XP << TDockingStyle::XP;
        QTest::newRow("other") << 0 << TBarStyle::XP << TDockingStyle::XP;
    }
    void styleCodes()
    {
        QFETCH(int, code);
        QFETCH(TBarStyle, bar);
        QFETCH(TDockingStyle, dock);
        QCOMPARE(TIniManager::BarStyleOf(code), bar);
        QCOMPARE(TIniManager::DockingStyleOf(code), dock);
    }
};

QTEST_GUILESS_MAIN(TestIniManager)
#include "tst_zorIniManager.moc"
