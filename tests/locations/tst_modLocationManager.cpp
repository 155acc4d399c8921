// The location manager against real databases, local and remote: saves
// and their duplicate and bad-name results, deletes the server refuses,
// the grid lists following each other, the city filter, the in-memory
// lists and the current city.

#include "locationsFixture.h"
#include "modLocationManager.h"
#include "zorTestEnv.h"
#include "fbRun.h"

#include <QTest>

// Each slot runs once per database mode, because initTestCase_data adds the mode rows as global
// data. Every test gets a new fixture and manager from init.
class TestLocationManager : public QObject {
    Q_OBJECT
    QString FHome;
    // FDb must outlive FManager, because the manager is built on the fixture's connection and ini.
    // Both cleanup methods therefore reset FManager first.
    std::unique_ptr<TLocationsFixture> FDb;
    std::unique_ptr<TLocationManager> FManager;

    // Collects the Name of each row in the model's order, so a whole list can be compared with one
    // QCOMPARE.
    static QStringList Names(const TDictListModel *list)
    {
        QStringList names;
        for (const TDictRow &r : list->Rows())
            names << r.Name;
        return names;
    }

private Q_SLOTS:
    // Global data rows make every test below run once per mode. init reads the current row with
    // QFETCH_GLOBAL.
    void initTestCase_data() { TTestDatabase::AddModeRows(); }
    void initTestCase() { FHome = zorTestEnv::UseTemporaryHome(); }
    void cleanupTestCase()
    {
        FManager.reset();
        FDb.reset();
        TTestDatabase::DropShared();
    }
    // TREMOLA_REQUIRE_DB_MODE runs before the fixture is built, so a mode that cannot run stops
    // here before any database work.
    void init()
    {
        QFETCH_GLOBAL(TFbTestMode, mode);
        TREMOLA_REQUIRE_DB_MODE(mode);
        try {
            FDb = std::make_unique<TLocationsFixture>(mode, FHome);
        }
        TREMOLA_DB_CATCH
        FManager = std::make_unique<TLocationManager>(FDb->Connection(), FDb->Ini());
    }
    void cleanup()
    {
        // The manager goes before the fixture it holds a connection from. The reverse order would
        // leave it with a dangling connection.
        FManager.reset();
        FDb.reset();
    }

    // LastCountryId and LastCityId follow each save: a success stores the new id and a
    // DuplicateName result stores 0.
    void savesAddChangeAndRefuseDuplicates()
    {
        const qint32 pl = FManager->SaveCountry(0, QStringLiteral("Polska")).Id;
        QVERIFY(pl > 10);
        QCOMPARE(FManager->LastCountryId, pl);
        // Names compare without letter case, within their own level only.
        QCOMPARE(FManager->SaveCountry(0, QStringLiteral("POLSKA")).Status, TOutcomeStatus::DuplicateName);
        QCOMPARE(FManager->LastCountryId, 0); // a failed save leaves no id
        const qint32 de = FManager->SaveCountry(0, QStringLiteral("Niemcy")).Id;
        const qint32 maz = FManager->SaveRegion(0, pl, QStringLiteral("Mazowieckie")).Id;
        QVERIFY2(maz > 10, qPrintable(FbRunLastError().Message()));
        QCOMPARE(FManager->SaveRegion(0, pl, QStringLiteral("mazowieckie")).Status, TOutcomeStatus::DuplicateName);
        // The same region name is accepted under another country, so the duplicate check only
        // looks among one parent's children.
        QVERIFY(FManager->SaveRegion(0, de, QStringLiteral("Mazowieckie")).Id > 0);
        const qint32 waw = FManager->SaveCity(0, maz, QStringLiteral("Warszawa")).Id;
        QVERIFY(waw > 10);
        QCOMPARE(FManager->LastCityId, waw);
        QCOMPARE(FManager->SaveCity(0, maz, QStringLiteral("WARSZAWA")).Status, TOutcomeStatus::DuplicateName);

        // A change keeps the id; renaming to its own name in other letters is no duplicate.
        QCOMPARE(FManager->SaveCountry(pl, QStringLiteral("polska")).Id, pl);
        // Read straight from KRAJE, so the change of letter case really reached the server and is
        // not just echoed back.
        QCOMPARE(FDb->Text(QStringLiteral("select nazwa from KRAJE where id = %1").arg(pl)), QStringLiteral("polska"));
        // Renaming a country to the name another country already has is refused even though the id
        // is non-zero.
        QCOMPARE(FManager->SaveCountry(pl, QStringLiteral("Niemcy")).Status, TOutcomeStatus::DuplicateName);
        // Saved with parent 0 (as the detail windows do), a region or city keeps its parent.
        QCOMPARE(FManager->SaveRegion(maz, 0, QStringLiteral("Mazowsze")).Id, maz);
        QCOMPARE(FDb->Int(QStringLiteral("select id_kraj from REGIONY where id = %1").arg(maz)), pl);
        QCOMPARE(FManager->SaveCity(waw, 0, QStringLiteral("Warszawa Centrum")).Id, waw);
        QCOMPARE(FDb->Int(QStringLiteral("select id_region from MIASTA where id = %1").arg(waw)), maz);
    }

    // Blank and empty names must not be saved. The rest must round-trip byte for byte, including
    // quote characters, SQL text, LIKE wildcards, national letters and exactly 100 characters.
    void badNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("saved");
        QTest::newRow("blanks") << QStringLiteral("   ") << false;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("quotes and SQL") << QStringLiteral("O'Hara\"; DROP TABLE MIASTA; --") << true;
        QTest::newRow("like wildcards") << QStringLiteral("100% _x_") << true;
        QTest::newRow("national letters") << QStringLiteral("Żółć Łódź") << true;
        QTest::newRow("100 characters") << QString(100, u'ś') << true;
    }
    void badNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, saved);
        // Each data row makes its own country from its tag, so rows never collide as duplicates in
        // a database they might share.
        const qint32 country = FDb->Country(QStringLiteral("Kraj %1").arg(QTest::currentDataTag()));
        const qint32 region = FDb->Region(country, QStringLiteral("Region"));
        const qint32 id = FManager->SaveCity(0, region, name).Id;
        // Saved rows must come back unchanged from MIASTA; refused names must give id 0 rather
        // than any negative value.
        QCOMPARE(id > 0, saved);
        if (saved)
            QCOMPARE(FDb->Text(QStringLiteral("select nazwa from MIASTA where id = %1").arg(id)), name);
        else
            QCOMPARE(id, 0);
    }

    // An over-long name is still saved, not refused. A country name of 256 characters comes back
    // as its first 255, and a city name of 101 comes back as its first 100.
    void namesLongerThanTheServerTakesAreCut()
    {
        const qint32 country = FManager->SaveCountry(0, QString(255, u'k') + u'X').Id;
        QVERIFY(country > 0);
        QCOMPARE(FDb->Text(QStringLiteral("select nazwa from KRAJE where id = %1").arg(country)), QString(255, u'k'));
        const qint32 region = FDb->Region(country, QStringLiteral("R"));
        const qint32 city = FManager->SaveCity(0, region, QString(100, u'm') + u'X').Id;
        QCOMPARE(FDb->Text(QStringLiteral("select nazwa from MIASTA where id = %1").arg(city)), QString(100, u'm'));
    }

    // Parent 0 and a parent id that does not exist both give id 0. An update of a country id that
    // does not exist also gives id 0 instead of inserting.
    void savingUnderAMissingParentFails()
    {
        QCOMPARE(FManager->SaveRegion(0, 0, QStringLiteral("Bez kraju")).Id, 0);
        QCOMPARE(FManager->SaveRegion(0, 999999, QStringLiteral("Bez kraju")).Id, 0);
        QCOMPARE(FManager->SaveCity(0, 0, QStringLiteral("Bez regionu")).Id, 0);
        QCOMPARE(FManager->SaveCountry(999999, QStringLiteral("Nie ma")).Id, 0);
    }

    void deletesRefusedWhileInUse()
    {
        const qint32 country = FDb->Country(QStringLiteral("Czechy"));
        const qint32 region = FDb->Region(country, QStringLiteral("Morawy"));
        const qint32 city = FDb->City(region, QStringLiteral("Brno"));
        // Tying a party to the city puts the whole chain in use, so deleting the country, the
        // region or the city is refused.
        FDb->PartyIn(city, QStringLiteral("Klient z Brna"));

        QVERIFY(!FManager->DeleteCountry(country));
        QVERIFY(!FManager->DeleteRegion(region));
        QVERIFY(!FManager->DeleteCity(city));
        // The refused delete must leave the row in place, which is checked by counting it.
        QCOMPARE(FDb->Int(QStringLiteral("select count(*) from MIASTA where id = %1").arg(city)), 1);

        // A second city in the same region has nothing tied to it, so only its delete succeeds.
        const qint32 unused = FDb->City(region, QStringLiteral("Ołomuniec"));
        QVERIFY(FManager->DeleteCity(unused));
        QCOMPARE(FDb->Int(QStringLiteral("select count(*) from MIASTA where id = %1").arg(unused)), 0);
        // The manager still works after the refused calls.
        QVERIFY(FManager->SaveCountry(0, QStringLiteral("Słowacja")).Id > 0);
    }

    // A row deleted meanwhile (by another workstation) fails to delete
    // again: no window may report a delete that did not happen.
    void deleteOfAMissingRowFails_data()
    {
        QTest::addColumn<QString>("level");
        QTest::newRow("country") << QStringLiteral("country");
        QTest::newRow("region") << QStringLiteral("region");
        QTest::newRow("city") << QStringLiteral("city");
    }
    // The level chooses how deep the chain goes and which Delete method the lambda calls.
    void deleteOfAMissingRowFails()
    {
        QFETCH(QString, level);
        const qint32 country = FDb->Country(QStringLiteral("Kraj do usunięcia %1").arg(level));
        const qint32 region = level == QLatin1String("country") ? 0 : FDb->Region(country, QStringLiteral("Region"));
        const qint32 city = level == QLatin1String("city") ? FDb->City(region, QStringLiteral("Miasto")) : 0;
        auto remove = [&](qint32 id) {
            return level == QLatin1String("country")  ? bool(FManager->DeleteCountry(id))
                   : level == QLatin1String("region") ? bool(FManager->DeleteRegion(id))
                                                      : bool(FManager->DeleteCity(id));
        };
        // Picks the deepest row created for the level: the city, else the region, else the
        // country.
        const qint32 id = city > 0 ? city : region > 0 ? region : country;

        // The first delete works. Then the same id, an id that does not exist and 0 all report
        // failure.
        QVERIFY(remove(id));
        QVERIFY(!remove(id));
        QVERIFY(!remove(999999));
        QVERIFY(!remove(0));
    }

    // The country names are chosen so that b sorts right after a; row + 1 below depends on that.
    void gridListsFollowTheirMasters()
    {
        const qint32 a = FDb->Country(QStringLiteral("Aaa kraj"));
        const qint32 b = FDb->Country(QStringLiteral("Aab kraj"));
        const qint32 a1 = FDb->Region(a, QStringLiteral("A1"));
        FDb->Region(a, QStringLiteral("A2"));
        const qint32 b1 = FDb->Region(b, QStringLiteral("B1"));
        FDb->City(a1, QStringLiteral("Miasto A1"));
        FDb->City(b1, QStringLiteral("Miasto B1 drugie"));
        FDb->City(b1, QStringLiteral("Miasto B1 pierwsze"));

        FManager->OpenCountryList();
        QVERIFY(FManager->CountryList()->IsOpen());
        int row = -1;
        for (int i = 0; i < FManager->CountryList()->rowCount(); ++i)
            if (FManager->CountryList()->IdAt(i) == a)
                row = i;
        QVERIFY(row >= 0);
        // Choosing a country reloads the region list, selects its first region and reloads the
        // cities of that region.
        FManager->SetCountryRow(row);
        QCOMPARE(Names(FManager->RegionList()), (QStringList{"A1", "A2"}));
        QCOMPARE(FManager->RegionRow(), 0);
        QCOMPARE(Names(FManager->CityList()), QStringList{"Miasto A1"});

        FManager->SetCountryRow(row + 1);
        QCOMPARE(FManager->CurrentCountryRow().Id, b);
        QCOMPARE(Names(FManager->RegionList()), QStringList{"B1"});
        QCOMPARE(Names(FManager->CityList()), (QStringList{"Miasto B1 drugie", "Miasto B1 pierwsze"}));

        // The filter is matched as plain text and kept while the region moves.
        FManager->FilterCityList(QStringLiteral("PIERW"));
        QCOMPARE(Names(FManager->CityList()), QStringList{"Miasto B1 pierwsze"});
        FManager->FilterCityList(QStringLiteral("%"));
        QCOMPARE(Names(FManager->CityList()), QStringList());
        // Reopening the region list drops the filter, and both B1 cities are back.
        FManager->OpenRegionList();
        QCOMPARE(FManager->CityFilterText(), QString());
        QCOMPARE(FManager->CityList()->rowCount(), 2);

        // Closing empties the grids and resets the current country row to -1.
        FManager->CloseLocationLists();
        QVERIFY(!FManager->CountryList()->IsOpen());
        QVERIFY(!FManager->CityList()->IsOpen());
        QCOMPARE(FManager->CountryRow(), -1);
    }

    // REGION_POBIERZ_BY_KRAJ(0) must return every region, comparing with a plain count of REGIONY.
    // A real country id returns only its own region.
    void everyRegionForCountryZero()
    {
        const qint32 x = FDb->Country(QStringLiteral("Xkraj"));
        const qint32 y = FDb->Country(QStringLiteral("Ykraj"));
        FDb->Region(x, QStringLiteral("Region X"));
        FDb->Region(y, QStringLiteral("Region Y"));
        const qint32 all = FDb->Int(QStringLiteral("select count(*) from REGIONY"));
        QCOMPARE(FDb->Int(QStringLiteral("select count(*) from REGION_POBIERZ_BY_KRAJ(0)")), all);
        QCOMPARE(FDb->Int(QStringLiteral("select count(*) from REGION_POBIERZ_BY_KRAJ(%1)").arg(x)), 1);
    }

    // Countries and Regions must hold as many entries as KRAJE and REGIONY have rows.
    void countriesAndRegionsInMemory()
    {
        QVERIFY(FManager->LoadCountriesAndRegions());
        const qint32 countries = FDb->Int(QStringLiteral("select count(*) from KRAJE"));
        QCOMPARE(FManager->Countries.size(), countries);
        QCOMPARE(FManager->Regions.size(), FDb->Int(QStringLiteral("select count(*) from REGIONY")));
        // Regions come country by country, in the countries' order, each with its country.
        QList<qint32> order;
        // Each region's ParentId must match id_kraj in the table. A new entry goes into order only
        // when the parent changes, so order lists the country runs one by one.
        for (const TSimpleLocation &r : std::as_const(FManager->Regions)) {
            QCOMPARE(FDb->Int(QStringLiteral("select id_kraj from REGIONY where id = %1").arg(r.Id)), r.ParentId);
            if (order.isEmpty() || order.last() != r.ParentId)
                order << r.ParentId;
        }
        QList<qint32> countryOrder;
        for (const TSimpleLocation &c : std::as_const(FManager->Countries)) {
            QCOMPARE(c.ParentId, 0);
            countryOrder << c.Id;
        }
        // The indexes must rise strictly, so each country forms one run. For example, regions with
        // parents 5, 5, 7 give order {5, 7}, and 5 must sit before 7 in Countries.
        for (int i = 1; i < order.size(); ++i)
            QVERIFY(countryOrder.indexOf(order[i - 1]) < countryOrder.indexOf(order[i]));
        // Loading again replaces the lists.
        QVERIFY(FManager->LoadCountriesAndRegions());
        QCOMPARE(FManager->Countries.size(), countries);
    }

    // The argument order is city id, region id, name, country id, as the assertions show.
    void currentCity()
    {
        FManager->SetCurrentCity(31, 21, QStringLiteral("Łódź"), 11);
        const TChosenCity c = FManager->CurrentCity();
        QCOMPARE(c.CityId, 31);
        QCOMPARE(c.RegionId, 21);
        QCOMPARE(c.CountryId, 11);
        QCOMPARE(c.CityName, QStringLiteral("Łódź"));
        // Zeros and an empty name clear the current city.
        FManager->SetCurrentCity(0, 0, QString(), 0);
        QCOMPARE(FManager->CurrentCityId, 0);
        QVERIFY(FManager->CurrentCityName.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestLocationManager)
#include "tst_modLocationManager.moc"
