/*
 * Tests TIniManager, which reads and writes the XML settings file through TIniXml. The tests cover
 * initial values before a load, how damaged files are read and repaired, and unreadable files left
 * untouched or backed up. They also cover saves that refuse a missing or changed file, the
 * session-only users switch, owner-only modes on settings and parameter files, the scrambled
 * server password, and the view style codes. Each test works in a temporary home, and init deletes
 * the settings file first, so any test that needs a file writes it itself.
 */
#include "iniXml_R.h"
#include "modDataBase.h"
#include "zorIniManager.h"
#include "zorPaths.h"
#include "zorTestEnv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTest>

#include <sys/stat.h>

namespace {

// Every key is present, and most values differ from the initial ones (DB_IS_LOCAL 0, day start 12,
// style 1347, language 2), so a test can tell a loaded value from a default. IP_HOST is padded
// with spaces to check trimming. The damaged-file rows are built from this text with Without and
// Replace.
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

// Removes only the first occurrence. The assert makes a misspelled part fail in debug builds
// instead of silently leaving the text whole.
QByteArray Without(QByteArray text, const QByteArray &part)
{
    const qsizetype at = text.indexOf(part);
    Q_ASSERT(at >= 0);
    return text.remove(at, part.size());
}

// QByteArray::replace changes every occurrence, and the assert guards against a pattern that no
// longer matches FullFile.
QByteArray Replace(QByteArray text, const QByteArray &from, const QByteArray &to)
{
    Q_ASSERT(text.contains(from));
    return text.replace(from, to);
}

} // namespace

class TestIniManager : public QObject {
    Q_OBJECT
    QString FDir;
    // Reset to the same path in the temporary home before every test.
    QString FFile;

private Q_SLOTS:
    void initTestCase() { FDir = zorTestEnv::UseTemporaryHome(); }
    // Removing the file gives each test a clean start, since several tests depend on the file
    // being absent.
    void init()
    {
        FFile = FDir + QStringLiteral("/config_main.inizor");
        QFile::remove(FFile);
    }

    // The values a manager holds before LoadSettings are the same initial values a repair writes,
    // e.g. day start and stop 30, style 1349 and language 1.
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

    // GetBarStyle derives the bar style from VIEW_STYLE_FORMS, and 1347 maps to Office2003 (see
    // styleCodes).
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
    // A missing section or key gets its initial value (in memory and in the
    // file); an unreadable file is neither read nor touched.
    void damagedFiles_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("load");
        QTest::addColumn<bool>("isLocal");
        QTest::addColumn<QString>("ipHost");
        QTest::addColumn<bool>("loadUsers");
        QTest::addColumn<int>("dayStart");
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("repaired");
        QTest::addColumn<QByteArray>("fileAfterContains");
        // The enum is stored as an int in the data column and compared as int in damagedFiles.
        const int loaded = int(TIniManager::TLoad::Loaded);
        const int unreadable = int(TIniManager::TLoad::Unreadable);
        // The LOGIN row starts from a local-mode file, to check that repairing LOGIN does not
        // disturb DB_IS_LOCAL.
        const QByteArray localFile = Replace(FullFile, "<DB_IS_LOCAL>0<", "<DB_IS_LOCAL>1<");

        QTest::newRow("missing LOAD_USERS key reads its initial value and is written with it")
            << Without(FullFile, "<LOAD_USERS>1</LOAD_USERS>") << loaded << false << "10.1.1.5" << true << 12 << 2
            << QStringList{"LOAD_USERS"} << QByteArray("<LOAD_USERS>1</LOAD_USERS>");
        // "</DATABASE>" is 11 characters, and +12 also takes the newline. So the cut runs from the
        // leading space of " <DATABASE>" through the end of its line. With the section gone,
        // IP_HOST is empty and local mode is on, while LOADING_DATA values such as day start 12
        // still load.
        QTest::newRow("missing DATABASE section: local mode, later keys still read")
            << Without(FullFile, FullFile.mid(FullFile.indexOf(" <DATABASE>"),
                                              FullFile.indexOf("</DATABASE>") + 12 - FullFile.indexOf(" <DATABASE>")))
            << loaded << true << "" << true << 12 << 2 << QStringList{"DATABASE"}
            << QByteArray("<DB_IS_LOCAL>1</DB_IS_LOCAL>");
        // A missing LOGIN section is written back as an empty LAST_LOGIN element.
        QTest::newRow("missing LOGIN section keeps local mode local")
            << Without(localFile, " <LOGIN><LAST_LOGIN>jkowalski</LAST_LOGIN></LOGIN>\n") << loaded << true
            << "10.1.1.5" << true << 12 << 2 << QStringList{"LOGIN"} << QByteArray("<LAST_LOGIN/>");
        QTest::newRow("missing LANGUAGE section gets language 1")
            << Without(FullFile, " <LANGUAGE><LANGUAGE_IDX>2</LANGUAGE_IDX></LANGUAGE>\n") << loaded << false
            << "10.1.1.5" << true << 12 << 1 << QStringList{"LANGUAGE"} << QByteArray("<LANGUAGE_IDX>1</LANGUAGE_IDX>");
        // Keys that are present but malformed are not repaired: the list stays empty, and the file
        // keeps "abc". Here "abc" reads as 0 and "yes" as false.
        QTest::newRow("non-numbers read as 0 and false")
            << Replace(Replace(FullFile, "<LOAD_EVENT_DAY_START>12<", "<LOAD_EVENT_DAY_START>abc<"), "<LOAD_USERS>1<",
                       "<LOAD_USERS>yes<")
            << loaded << false << "10.1.1.5" << false << 0 << 2 << QStringList()
            << QByteArray("<LOAD_EVENT_DAY_START>abc<");
        // Only a positive number reads as true, as in the loadsEveryKey values of 1.
        QTest::newRow("negative bool is false")
            << Replace(FullFile, "<LOAD_USERS>1<", "<LOAD_USERS>-1<") << loaded << false << "10.1.1.5" << false << 12
            << 2 << QStringList() << QByteArray("<LOAD_USERS>-1<");
        // With only the root element, every section is reported repaired in file order, and day
        // start takes its initial 30.
        QTest::newRow("root only: every key gets its initial value")
            << QByteArray(TIniXml::EmptyFileText()) << loaded << true << "" << true << 30 << 1
            << QStringList{"DATABASE", "LOADING_DATA", "LOGIN", "VIEW_STYLE", "FILE_SETTINGS", "LANGUAGE"}
            << QByteArray("<VIEW_STYLE_FORMS>1349</VIEW_STYLE_FORMS>");
        // For unreadable rows the expected values are the constructor's initial ones, because
        // nothing is loaded.
        QTest::newRow("not XML: unreadable, defaults kept, file untouched")
            << QByteArray("this is not xml <<<") << unreadable << true << "" << true << 30 << 1 << QStringList()
            << QByteArray("this is not xml <<<");
        QTest::newRow("zero-length file: unreadable")
            << QByteArray() << unreadable << true << "" << true << 30 << 1 << QStringList() << QByteArray();
        // The cut ends three characters into the LAST_LOGIN tag ("<LOGIN>" is 7 characters, plus
        // "<LA"), leaving the XML unclosed.
        QTest::newRow("cut short: unreadable, file untouched")
            << FullFile.left(FullFile.indexOf("<LOGIN>") + 10) << unreadable << true << "" << true << 30 << 1
            << QStringList() << FullFile.left(FullFile.indexOf("<LOGIN>") + 10);
        // Well-formed XML is still unreadable when its root is not the settings root.
        QTest::newRow("another XML document: unreadable")
            << QByteArray("<?xml version=\"1.0\"?>\n<html><body/></html>\n") << unreadable << true << "" << true << 30
            << 1 << QStringList() << QByteArray("<html><body/></html>");
    }
    void damagedFiles()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, load);
        QFETCH(bool, isLocal);
        QFETCH(QString, ipHost);
        QFETCH(bool, loadUsers);
        QFETCH(int, dayStart);
        QFETCH(int, language);
        QFETCH(QStringList, repaired);
        QFETCH(QByteArray, fileAfterContains);
        QVERIFY(zorTestEnv::WriteFile(FFile, content));
        TIniManager ini(FFile);
        // LoadSettings reports Loaded or Unreadable, and its field values and Repaired list are
        // checked against the row.
        QCOMPARE(int(ini.LoadSettings()), load);
        QCOMPARE(ini.DB_IS_LOCAL, isLocal);
        QCOMPARE(ini.IP_HOST, ipHost);
        QCOMPARE(ini.LOAD_USERS, loadUsers);
        QCOMPARE(ini.LOAD_EVENT_DAY_START, dayStart);
        QCOMPARE(ini.LANGUAGE_IDX, language);
        QCOMPARE(ini.Repaired(), repaired);
        const QByteArray after = zorTestEnv::ReadFile(FFile);
        QVERIFY2(after.contains(fileAfterContains), after.constData());
        // An unreadable file must stay byte for byte as written, not merely still contain the
        // checked text.
        if (load == int(TIniManager::TLoad::Unreadable))
            QCOMPARE(after, content);
        // A repaired file loads again as it is, with nothing more to add.
        if (load == int(TIniManager::TLoad::Loaded)) {
            TIniManager again(FFile);
            QCOMPARE(again.LoadSettings(), TIniManager::TLoad::Loaded);
            QVERIFY(again.Repaired().isEmpty());
            QCOMPARE(again.DB_IS_LOCAL, isLocal);
            QCOMPARE(zorTestEnv::ReadFile(FFile), after);
        }
    }

    // The first 200 bytes end mid-document, so the load is unreadable. StartFromDefaults then
    // keeps the damaged bytes under BackupFileName and writes a fresh file that loads cleanly with
    // initial values. The last login saved afterwards shows a second restart resets memory too,
    // and its backup holds only the newer damage.
    void unreadableFileIsKeptAsBackupWhenStartingFromDefaults()
    {
        const QByteArray damaged = FullFile.left(200);
        QVERIFY(zorTestEnv::WriteFile(FFile, damaged));
        TIniManager ini(FFile);
        QCOMPARE(ini.LoadSettings(), TIniManager::TLoad::Unreadable);
        QVERIFY(ini.StartFromDefaults());
        QCOMPARE(zorTestEnv::ReadFile(TIniManager::BackupFileName(FFile)), damaged);
        QVERIFY(ini.DB_IS_LOCAL);
        QCOMPARE(ini.LANGUAGE_IDX, 1);
        TIniManager again(FFile);
        QCOMPARE(again.LoadSettings(), TIniManager::TLoad::Loaded);
        QVERIFY(again.Repaired().isEmpty());
        QCOMPARE(again.LOAD_EVENT_DAY_START, 30);
        QVERIFY(again.SaveLastLogin(QStringLiteral("anowak")));
        // A second damaged file replaces the older backup.
        QVERIFY(zorTestEnv::WriteFile(FFile, "junk"));
        QVERIFY(again.StartFromDefaults());
        QCOMPARE(zorTestEnv::ReadFile(TIniManager::BackupFileName(FFile)), QByteArray("junk"));
        QCOMPARE(again.LAST_LOGIN, QString());
    }

    // A missing file is not created by loading, and each save returns false without creating it.
    // In-memory values keep their pre-save state, e.g. DB_IS_LOCAL stays true although false was
    // passed.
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

    // DB_IS_LOCAL and day stop are set away from their initial values before loading, so the
    // asserts prove the values came from the created file. The loop checks keys whose values
    // LoadSettings does not expose here.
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

    // The inner scope ends the object's life before the file is read, so the check sees whatever
    // the object wrote by then. The expected text is the bare root also used as EmptyFileText.
    void iniXmlCreatesTheEmptyFile()
    {
        {
            TIniXml x(FFile);
            QVERIFY(x.IsUsable());
        }
        QCOMPARE(zorTestEnv::ReadFile(FFile),
                 QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CONFIGURATION>\n</CONFIGURATION>\n"));
    }

    // One lookup of a missing section latches the object. Afterwards even a key read successfully
    // before returns empty, and writes return false.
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

    // vsFlat is stored as 1346. The empty third argument of SaveDatabaseSettings reloads as an
    // empty DB_PARAMS_PATH. A successful SaveOptions also updates the manager's own fields, as day
    // start 45 shows before any reload.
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

    // A section missing at load time is repaired by the load itself, so a later SaveOptions finds
    // it and succeeds, and the section then holds its initial 1349.
    void fileWithoutSectionSavesAfterLoading()
    {
        const QByteArray noStyle =
            Without(FullFile, " <VIEW_STYLE><VIEW_STYLE_FORMS>1347</VIEW_STYLE_FORMS></VIEW_STYLE>\n");
        QVERIFY(zorTestEnv::WriteFile(FFile, noStyle));
        TIniManager ini(FFile);
        ini.LoadSettings();
        TIniOptions o = ini.Options();
        o.LOAD_EVENT_DAY_START = 99;
        QVERIFY(ini.SaveOptions(o));
        QVERIFY(zorTestEnv::ReadFile(FFile).contains("<LOAD_EVENT_DAY_START>99<"));
        QVERIFY(zorTestEnv::ReadFile(FFile).contains("<VIEW_STYLE_FORMS>1349<"));
    }

    // Damage made after loading is not repaired. The save refuses the whole group, the manager
    // keeps day start 12 and the damaged file stays byte for byte as written.
    void saveIntoFileThatLostASectionChangesNothing()
    {
        QVERIFY(zorTestEnv::WriteFile(FFile, FullFile));
        TIniManager ini(FFile);
        ini.LoadSettings();
        // Damaged after loading: a group is stored whole or not at all.
        const QByteArray noStyle =
            Without(FullFile, " <VIEW_STYLE><VIEW_STYLE_FORMS>1347</VIEW_STYLE_FORMS></VIEW_STYLE>\n");
        QVERIFY(zorTestEnv::WriteFile(FFile, noStyle));
        TIniOptions o = ini.Options();
        o.LOAD_EVENT_DAY_START = 99;
        QVERIFY(!ini.SaveOptions(o));
        QCOMPARE(ini.LOAD_EVENT_DAY_START, 12);
        QCOMPARE(zorTestEnv::ReadFile(FFile), noStyle);
    }

    // A limited-access user's run switches LOAD_USERS off in memory only.
    void sessionOnlyUsersSwitchIsNeverSaved()
    {
        QVERIFY(zorTestEnv::WriteFile(FFile, FullFile));
        TIniManager ini(FFile);
        ini.LoadSettings();
        ini.SwitchOffUsersForSession();
        QVERIFY(!ini.LOAD_USERS);
        TIniOptions o = ini.Options();
        QVERIFY(o.LOAD_USERS);
        o.LOAD_EVENT_DAY_START = 21;
        QVERIFY(ini.SaveOptions(o));
        QVERIFY(!ini.LOAD_USERS);
        QVERIFY(zorTestEnv::ReadFile(FFile).contains("<LOAD_USERS>1</LOAD_USERS>"));
        ini.LoadSettings();
        QVERIFY(!ini.LOAD_USERS); // still off for the rest of the run
        QVERIFY(ini.Options().LOAD_USERS);
    }

    // The settings and connection parameters files hold the server
    // password: 0600 when made and after every save; the data folders 0700;
    // whatever the umask.
    void filesAndFoldersAreTheOwnersOnly_data()
    {
        // Mode 000 would leave new files open to everyone if the code relied on the umask, and 022
        // is the common default.
        QTest::addColumn<int>("mask");
        QTest::newRow("umask 000") << 0000;
        QTest::newRow("umask 022") << 0022;
    }
    void filesAndFoldersAreTheOwnersOnly()
    {
        QFETCH(int, mask);
        // The scope guard restores the process umask even when a failed QCOMPARE returns early, so
        // later tests are not affected.
        const mode_t previous = ::umask(mode_t(mask));
        auto restore = qScopeGuard([previous] { ::umask(previous); });
        const QFileDevice::Permissions file = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
        const QFileDevice::Permissions folder = file | QFileDevice::ExeOwner;
        // The User flags describe the running user's access rather than the mode bits, so they are
        // masked out and only owner, group and other bits are compared.
        const auto modeOf = [](const QString &path) {
            return QFileInfo(path).permissions()
                   & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
        };

        // Removing the data folder makes EnsureDataFolders create all three folders under the
        // umask being tested.
        QDir(zorPaths::DataFolder()).removeRecursively();
        QVERIFY(zorPaths::EnsureDataFolders());
        for (const QString &f : {zorPaths::DataFolder(), zorPaths::DataFolder() + QStringLiteral("/Database"),
                                 zorPaths::FileUpdateFolder()})
            QCOMPARE(modeOf(f), folder);
        // A folder an older version made open to all is closed.
        QVERIFY(QFile::setPermissions(zorPaths::FileUpdateFolder(), folder | QFileDevice::ReadOther
                                                                        | QFileDevice::ExeOther | QFileDevice::ReadGroup
                                                                        | QFileDevice::ExeGroup));
        // A second call also tightens a folder that already exists, back to 0700.
        QVERIFY(zorPaths::EnsureDataFolders());
        QCOMPARE(modeOf(zorPaths::FileUpdateFolder()), folder);

        const QString settings = zorPaths::SettingsFile();
        QVERIFY(TIniManager::CreateInitialFile(settings));
        QCOMPARE(modeOf(settings), file);
        // The file is opened to group and others first, so the checks after each save show that
        // every save brings the mode back to 0600.
        QVERIFY(QFile::setPermissions(settings, file | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        TIniManager ini(settings);
        ini.LoadSettings();
        QVERIFY(ini.SaveLastLogin(QStringLiteral("anowak")));
        QCOMPARE(modeOf(settings), file);
        QVERIFY(ini.SaveServerPassword(QStringLiteral("s3cret")));
        QCOMPARE(modeOf(settings), file);

        // A settings file created directly by TIniXml follows the same 0600 rule.
        QFile::remove(FFile);
        {
            TIniXml created(FFile);
        }
        QCOMPARE(modeOf(FFile), file);

        // The parameters file is held to the same rule, both when written first and when rewritten
        // over a loosened mode.
        const QString zorx = zorPaths::DataFolder() + QStringLiteral("/firma.zorx");
        QVERIFY(
            TModuleDataBase::WriteParamsFile(zorx, {QStringLiteral("h"), QStringLiteral("d"), QStringLiteral("p")}));
        QCOMPARE(modeOf(zorx), file);
        QVERIFY(QFile::setPermissions(zorx, file | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        QVERIFY(
            TModuleDataBase::WriteParamsFile(zorx, {QStringLiteral("h2"), QStringLiteral("d"), QStringLiteral("p")}));
        QCOMPARE(modeOf(zorx), file);
    }

    // The password is saved without a prior LoadSettings. The reload shows the plain text is
    // absent from the file, that ServerPassword reads it back, and that the other keys (day start
    // 12) survive the write.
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

    // Codes 1345 to 1349 map to a bar and docking style each, and any other code, shown here with
    // 0, falls back to XP for both.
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
