#pragma once
// The three-level dictionary of countries, regions and cities: saving and
// deleting entries, the three grid lists of the countries, regions and
// cities window (each following the current row of the one before it),
// in-memory lists of every country and region, and the current city
// through which windows hand a chosen city to one another.

#include "zorDictListModel.h"
#include "zorMainTypes.h"
#include "zorOutcome.h"

#include <QList>
#include <QPointF>
#include <QString>

#include <memory>
#include <optional>

class TFbConnection;
class TIniManager;

struct TSimpleLocation {
    qint32 Id = 0;
    qint32 ParentId = 0; // the country of a region; 0 for a country
    QString Name;
    bool Selected = false; // a region ticked in a region menu
};

class TLocationManager {
public:
    // Name sizes of the server's parameters.
    static constexpr int CountryNameLength = 255;
    static constexpr int RegionNameLength = 255;
    static constexpr int CityNameLength = 100;

    TLocationManager(TFbConnection &connection, TIniManager *settings);
    ~TLocationManager();
    TLocationManager(const TLocationManager &) = delete;
    TLocationManager &operator=(const TLocationManager &) = delete;

    // The NEW_ID of the last save of each kind.
    qint32 LastCountryId = 0;
    qint32 LastRegionId = 0;
    qint32 LastCityId = 0;
    // The current city (set before a city picker opens, read after it
    // closed with OK).
    qint32 CurrentCityId = 0;
    qint32 CurrentRegionId = 0;
    qint32 CurrentCountryId = 0;
    QString CurrentCityName;
    TIniManager *Settings = nullptr;
    // Filled by LoadCountriesAndRegions.
    QList<TSimpleLocation> Countries;
    QList<TSimpleLocation> Regions;

    // Saves answer Ok with the entry's id, DuplicateName when the name
    // exists at that level (countries over all, regions in their country,
    // cities in their region), or the failure. Id 0 adds; an existing
    // region or city saved with parent 0 keeps its parent.
    TOutcome SaveCountry(qint32 id, const QString &name);
    TOutcome SaveRegion(qint32 id, qint32 countryId, const QString &name);
    TOutcome SaveCity(qint32 id, qint32 regionId, const QString &name);
    // The same with the town's position on the map (latitude as x,
    // longitude as y; none clears it), both in one transaction.
    TOutcome SaveCity(qint32 id, qint32 regionId, const QString &name, const std::optional<QPointF> &position);
    // The position of a town; none when it has none or the read failed.
    std::optional<QPointF> CityPosition(qint32 id);
    // Ok unless the call failed; entries in use are refused (InUse).
    TOutcome DeleteCountry(qint32 id);
    TOutcome DeleteRegion(qint32 id);
    TOutcome DeleteCity(qint32 id);

    // The grid lists. Each list keeps a current row (-1 when it has none);
    // re-opening a list makes its first row current. Errors leave a list
    // as it was.
    // Re-opens the countries, then OpenRegionList.
    void OpenCountryList();
    // Re-opens the regions of the current country, then FilterCityList("").
    void OpenRegionList();
    // Re-opens the cities of the current region whose names contain the text.
    void FilterCityList(const QString &text);
    // Closes the three lists (empties them).
    void CloseLocationLists();
    TDictListModel *CountryList() const { return FCountryList.get(); }
    TDictListModel *RegionList() const { return FRegionList.get(); }
    TDictListModel *CityList() const { return FCityList.get(); }
    int CountryRow() const { return FCountryRow; }
    int RegionRow() const { return FRegionRow; }
    int CityRow() const { return FCityRow; }
    // Moving to another row re-opens the lists that follow it (the cities
    // keep their filter text).
    void SetCountryRow(int row);
    void SetRegionRow(int row);
    void SetCityRow(int row);
    // The entry of each list's current row (id 0 and empty when none).
    TDictRow CurrentCountryRow() const;
    TDictRow CurrentRegionRow() const;
    TDictRow CurrentCityRow() const;
    QString CityFilterText() const { return FCityText; }

    // Every country, and after each country all its regions. False when
    // the read failed (both lists are then empty).
    bool LoadCountriesAndRegions();

    void SetCurrentCity(qint32 cityId, qint32 regionId, const QString &cityName, qint32 countryId);
    TChosenCity CurrentCity() const;

private:
    struct TModule;
    bool ReadCountries(QList<TDictRow> &rows);
    bool ReadRegions(qint32 countryId, QList<TDictRow> &rows);
    bool ReadCities(qint32 regionId, const QString &text, QList<TDictRow> &rows);
    void ReloadRegions();
    void ReloadCities();
    TOutcome SaveEntry(const char *sql, qint32 id, const char *parentParam, qint32 parentId, const QString &name);
    TOutcome DeleteEntry(const char *procedure, qint32 id);

    std::unique_ptr<TModule> FModule;
    std::unique_ptr<TDictListModel> FCountryList;
    std::unique_ptr<TDictListModel> FRegionList;
    std::unique_ptr<TDictListModel> FCityList;
    int FCountryRow = -1;
    int FRegionRow = -1;
    int FCityRow = -1;
    QString FCityText;
};
