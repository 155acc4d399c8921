// The map's settings in the MAP section of the settings file: a file
// without the section reads the defaults and reading adds nothing; saving
// adds the section; the settings window's map page writes it on OK.

#include "frmConfig.h"
#include "frmConfigMap.h"
#include "iniXml_R.h"
#include "zorIniManager.h"
#include "zorMapSettings.h"
#include "zorResources.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

// Each test builds its settings file inside FDir, which QTemporaryDir deletes with its contents
// when the test object is destroyed.
class TestMapSettings : public QObject {
    Q_OBJECT
    QTemporaryDir FDir;

    // Builds a fresh file from the settings manager's initial content and returns its path, or an
    // empty string if creating it fails.
    QString NewFile(const QByteArray &mapSection)
    {
        const QString file = FDir.filePath(QStringLiteral("config_main.inizor"));
        QFile::remove(file);
        if (!TIniManager::CreateInitialFile(file))
            return QString();
        // A null array leaves the file as created, with no MAP section. Any other array, even an
        // empty one, is inserted as a MAP element just before the closing CONFIGURATION tag.
        if (!mapSection.isNull()) {
            QFile f(file);
            f.open(QIODevice::ReadOnly);
            QByteArray text = f.readAll();
            f.close();
            // Rewrites the file only through this replace; if the closing tag were absent, the
            // file would be written back unchanged.
            text.replace("</CONFIGURATION>", "<MAP>" + mapSection + "</MAP></CONFIGURATION>");
            f.open(QIODevice::WriteOnly | QIODevice::Truncate);
            f.write(text);
        }
        return file;
    }
    // Returns the raw bytes so that the file can be compared byte for byte before and after an
    // operation.
    static QByteArray Text(const QString &file)
    {
        QFile f(file);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }

private Q_SLOTS:
    // The settings window takes its texts from the active language, so setting Polish must succeed
    // before any test runs.
    void initTestCase() { QVERIFY(TModuleDispacher::SetActiveLanguage(TModuleDispacher::Polish)); }

    void reading_data()
    {
        QTest::addColumn<QByteArray>("section"); // null: no MAP section
        QTest::addColumn<QString>("tileUrl");
        QTest::addColumn<bool>("geocoderOn");
        QTest::addColumn<QString>("geocoderUrl");
        const QString tiles = TMapSettings::DefaultTileUrl();
        const QString geocoder = TMapSettings::DefaultGeocoderUrl();
        QTest::newRow("no section") << QByteArray() << tiles << false << geocoder;
        QTest::newRow("empty section") << QByteArray("") << tiles << false << geocoder;
        // A TILE_URL of a single space and an empty GEOCODER_ON count as unset, falling back to
        // the default address and false.
        QTest::newRow("empty values") << QByteArray("<TILE_URL> </TILE_URL><GEOCODER_ON></GEOCODER_ON>") << tiles
                                      << false << geocoder;
        QTest::newRow("own values") << QByteArray("<TILE_URL>http://tiles.local/{z}/{x}/{y}.png</TILE_URL>"
                                                  "<GEOCODER_ON>1</GEOCODER_ON><GEOCODER_URL>http://geo.local/s"
                                                  "</GEOCODER_URL>")
                                    << "http://tiles.local/{z}/{x}/{y}.png" << true << "http://geo.local/s";
    }
    void reading()
    {
        QFETCH(QByteArray, section);
        QFETCH(QString, tileUrl);
        QFETCH(bool, geocoderOn);
        QFETCH(QString, geocoderUrl);
        const QString file = NewFile(section);
        const QByteArray before = Text(file);
        const TMapSettings s = zorMapSettings::Load(file);
        QCOMPARE(s.TILE_URL, tileUrl);
        QCOMPARE(s.TILE_ATTRIBUTION, TMapSettings::DefaultTileAttribution());
        QCOMPARE(s.GEOCODER_ON, geocoderOn);
        QCOMPARE(s.GEOCODER_URL, geocoderUrl);
        // Comparing the bytes before and after shows that Load never writes, even when the file
        // has no MAP section.
        QCOMPARE(Text(file), before); // reading adds nothing
    }

    void savingAddsTheSection()
    {
        const QString file = NewFile(QByteArray());
        TMapSettings s;
        s.TILE_URL = QStringLiteral("https://{s}.tiles.example/{z}/{x}/{y}.png");
        // The attribution holds markup and an ampersand, so Save must store them so that the round
        // trip through Load compares equal.
        s.TILE_ATTRIBUTION = QStringLiteral("<b>Mapy</b> & co");
        s.GEOCODER_ON = true;
        QVERIFY(zorMapSettings::Save(file, s));
        QVERIFY(Text(file).contains("<MAP>"));
        QCOMPARE(zorMapSettings::Load(file), s);
        // The other sections are still read.
        TIniManager ini(file);
        // After the MAP section is added, the rest of the file must still load.
        QCOMPARE(ini.LoadSettings(), TIniManager::TLoad::Loaded);
        // Saving to a file that does not exist fails rather than creating it.
        QVERIFY(!zorMapSettings::Save(FDir.filePath(QStringLiteral("missing.inizor")), s));
    }

    // The settings window: its map page shows the file's values, warns of
    // nothing, and OK writes the section.
    void settingsWindowWritesTheSection()
    {
        const QString file = NewFile(QByteArray());
        TIniManager ini(file);
        ini.LoadSettings();
        TFormConfig w(&ini, 1, nullptr);
        TFrameConfigMap *page = w.PageMap();
        QVERIFY(page);
        QCOMPARE(page->EditTileUrl()->text(), TMapSettings::DefaultTileUrl());
        QVERIFY(!page->CheckGeocoder()->isChecked());
        // The geocoder address field stays disabled while its checkbox is off; checking the box
        // enables it.
        QVERIFY(!page->EditGeocoderUrl()->isEnabled());
        // The address has spaces around it; the saved value shows that OK trims them.
        page->EditTileUrl()->setText(QStringLiteral("  http://127.0.0.1:8080/{z}/{x}/{y}.png "));
        page->CheckGeocoder()->setChecked(true);
        QVERIFY(page->EditGeocoderUrl()->isEnabled());
        // An empty attribution is saved as the default.
        page->EditAttribution()->clear(); // back to the default
        // OK writes the page's values to the file the manager was opened on.
        w.OkClick();
        const TMapSettings s = zorMapSettings::Load(file);
        QCOMPARE(s.TILE_URL, QStringLiteral("http://127.0.0.1:8080/{z}/{x}/{y}.png"));
        QCOMPARE(s.TILE_ATTRIBUTION, TMapSettings::DefaultTileAttribution());
        QVERIFY(s.GEOCODER_ON);
    }
};

QTEST_MAIN(TestMapSettings)
#include "tst_zorMapSettings.moc"
