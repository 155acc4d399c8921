/*
 * Keeps the country, region and city dictionaries in the database through stored procedures and
 * mirrors them in three list models for the location window. Saves, deletes, city positions and
 * the in-memory Countries and Regions run on one transaction. The grid lists run on the other. The
 * grid lists form a chain: OpenCountryList reloads countries, then regions, then cities. Moving a
 * country or region row reloads only the lists below it, and each reload makes its first row
 * current. FCountryRow, FRegionRow and FCityRow hold the current rows, with -1 when a list has no
 * rows.
 */
#include "modLocationManager.h"

#include "fbQuery.h"
#include "fbRun.h"
#include "fbTransaction.h"

// The location data module: saves, deletes and the in-memory lists run on
// TransLocationManager, the window's grid lists on TransCountryList.
struct TLocationManager::TModule {
    // QCountryList and QRegionList rename their id column to id_kraj and id_region, so their
    // readers pass those names to ReadRows. QCityList, QCountries and QRegions keep plain id and
    // are read with "ID". The :id_kraj, :id_region and :text parameters are bound just before each
    // open.
    explicit TModule(TFbConnection &connection)
        : TransLocationManager(connection, QStringLiteral("TransLocationManager")),
          TransCountryList(connection, QStringLiteral("TransCountryList"), true),
          QCountryList(TransCountryList, QStringLiteral("select id as id_kraj, nazwa from KRAJ_POBIERZ_LISTE")),
          QRegionList(TransCountryList,
                      QStringLiteral("select id as id_region, nazwa from REGION_POBIERZ_BY_KRAJ(:id_kraj)")),
          QCityList(TransCountryList,
                    QStringLiteral("select id, nazwa from MIASTO_POBIERZ_BY_REGION(:id_region, :text)")),
          QCountries(TransLocationManager, QStringLiteral("select id, nazwa from KRAJ_POBIERZ_LISTE")),
          QRegions(TransLocationManager, QStringLiteral("select id, nazwa from REGION_POBIERZ_BY_KRAJ(:id_kraj)"))
    {}

    TFbTransaction TransLocationManager;
    TFbTransaction TransCountryList;
    TFbQuery QCountryList;
    TFbQuery QRegionList;
    TFbQuery QCityList;
    TFbQuery QCountries;
    TFbQuery QRegions;
};

namespace {
// Reads the rows of an opened list query and closes it.
QList<TDictRow> ReadRows(TFbQuery &q, const char *idColumn)
{
    QList<TDictRow> rows;
    // The query is opened here, and its columns are looked up by name only after the open. Each
    // row becomes a TDictRow with an empty third field. Closing at the end lets the same kept
    // query be reopened with new parameters.
    q.Open();
    const int id = q.FieldIndex(idColumn);
    const int name = q.FieldIndex("NAZWA");
    while (q.Next())
        rows.append(TDictRow{q.Field(id).AsInt(), q.Field(name).AsString(), QString()});
    q.Close();
    return rows;
}
} // namespace

// Each model gets a single column header key. The lists stay empty, with rows at -1, until
// OpenCountryList runs.
TLocationManager::TLocationManager(TFbConnection &connection, TIniManager *settings)
    : Settings(settings), FModule(std::make_unique<TModule>(connection)),
      FCountryList(std::make_unique<TDictListModel>(QByteArrayList{"TFormRegionList.ColumnCountry"})),
      FRegionList(std::make_unique<TDictListModel>(QByteArrayList{"TFormRegionList.ColumnRegion"})),
      FCityList(std::make_unique<TDictListModel>(QByteArrayList{"TFormRegionList.ColumnCity"}))
{}

TLocationManager::~TLocationManager() = default;

// Shared by the three plain saves. ID and NAZWA are always bound, and the parent parameter only
// when parentParam is given (null for countries). The outcome comes from the procedure's NEW_ID
// output through TOutcome::FromSaveResult.
TOutcome TLocationManager::SaveEntry(const char *sql, qint32 id, const char *parentParam, qint32 parentId,
                                     const QString &name)
{
    TFbTransaction &tr = FModule->TransLocationManager;
    return FbRunOutcome(tr, [&] {
        TFbQuery q(tr, QString::fromLatin1(sql));
        q.ParamByName(QStringLiteral("ID")).SetInt(id);
        q.ParamByName(QStringLiteral("NAZWA")).SetString(name);
        if (parentParam)
            q.ParamByName(QLatin1String(parentParam)).SetInt(parentId);
        q.Execute();
        return TOutcome::FromSaveResult(q.FieldByName("NEW_ID").AsInt());
    });
}

// The procedure name is put into the statement text, and ID is its only parameter. A run that gets
// through Execute answers Success carrying the id.
TOutcome TLocationManager::DeleteEntry(const char *procedure, qint32 id)
{
    TFbTransaction &tr = FModule->TransLocationManager;
    return FbRunOutcome(tr, [&] {
        TFbQuery q(tr, QStringLiteral("EXECUTE PROCEDURE %1(:ID)").arg(QLatin1String(procedure)));
        q.ParamByName(QStringLiteral("ID")).SetInt(id);
        q.Execute();
        return TOutcome::Success(id);
    });
}

TOutcome TLocationManager::SaveCountry(qint32 id, const QString &name)
{
    // The name is cut before binding: a 300-character name is sent as its first 255 characters.
    const TOutcome o =
        SaveEntry("EXECUTE PROCEDURE KRAJ_DODAJ(:ID, :NAZWA)", id, nullptr, 0, name.left(CountryNameLength));
    LastCountryId = o.Id;
    return o;
}

TOutcome TLocationManager::SaveRegion(qint32 id, qint32 countryId, const QString &name)
{
    const TOutcome o = SaveEntry("EXECUTE PROCEDURE REGION_DODAJ(:ID, :ID_KRAJ, :NAZWA)", id, "ID_KRAJ", countryId,
                                 name.left(RegionNameLength));
    LastRegionId = o.Id;
    return o;
}

TOutcome TLocationManager::SaveCity(qint32 id, qint32 regionId, const QString &name)
{
    const TOutcome o = SaveEntry("EXECUTE PROCEDURE MIASTO_DODAJ(:ID, :NAZWA, :ID_REGION)", id, "ID_REGION", regionId,
                                 name.left(CityNameLength));
    LastCityId = o.Id;
    return o;
}

TOutcome TLocationManager::SaveCity(qint32 id, qint32 regionId, const QString &name,
                                    const std::optional<QPointF> &position)
{
    TFbTransaction &tr = FModule->TransLocationManager;
    // Both statements run inside one FbRunOutcome body, and the position is written only after an
    // Ok save. It goes to saved.Id, so for a new city it uses the NEW_ID just returned. For
    // example, id 0 saved as 57 calls MIASTO_USTAW_WSPOLRZEDNE with 57.
    const TOutcome o = FbRunOutcome(tr, [&] {
        TFbQuery q(tr, QStringLiteral("EXECUTE PROCEDURE MIASTO_DODAJ(:ID, :NAZWA, :ID_REGION)"));
        q.ParamByName(QStringLiteral("ID")).SetInt(id);
        q.ParamByName(QStringLiteral("NAZWA")).SetString(name.left(CityNameLength));
        q.ParamByName(QStringLiteral("ID_REGION")).SetInt(regionId);
        q.Execute();
        const TOutcome saved = TOutcome::FromSaveResult(q.FieldByName("NEW_ID").AsInt());
        if (!saved.Ok())
            return saved;
        TFbQuery p(tr, QStringLiteral("EXECUTE PROCEDURE MIASTO_USTAW_WSPOLRZEDNE(:ID, :LAT, :LON)"));
        p.ParamByName(QStringLiteral("ID")).SetInt(saved.Id);
        // Without a position, both LAT and LON are bound null.
        if (position) {
            p.ParamByName(QStringLiteral("LAT")).SetDouble(position->x());
            p.ParamByName(QStringLiteral("LON")).SetDouble(position->y());
        } else {
            p.ParamByName(QStringLiteral("LAT")).SetNull();
            p.ParamByName(QStringLiteral("LON")).SetNull();
        }
        p.Execute();
        return saved;
    });
    LastCityId = o.Id;
    return o;
}

std::optional<QPointF> TLocationManager::CityPosition(qint32 id)
{
    TFbTransaction &tr = FModule->TransLocationManager;
    // The empty optional is FbRun's fallback result; an id with no row also answers none. Fields
    // are read by position: 0 becomes x and 1 becomes y.
    return FbRun(tr, std::optional<QPointF>(), [&]() -> std::optional<QPointF> {
        TFbQuery q(tr, QStringLiteral("select lat, lon from MIASTA_POBIERZ_WSPOLRZEDNE where id = :id"));
        q.ParamByName(QStringLiteral("ID")).SetInt(id);
        q.Open();
        if (!q.Next())
            return std::nullopt;
        return QPointF(q.Field(0).AsDouble(), q.Field(1).AsDouble());
    });
}

TOutcome TLocationManager::DeleteCountry(qint32 id)
{
    return DeleteEntry("KRAJ_USUN", id);
}

TOutcome TLocationManager::DeleteRegion(qint32 id)
{
    return DeleteEntry("REGION_USUN", id);
}

TOutcome TLocationManager::DeleteCity(qint32 id)
{
    return DeleteEntry("MIASTO_USUN", id);
}

bool TLocationManager::ReadCountries(QList<TDictRow> &rows)
{
    TFbQuery &q = FModule->QCountryList;
    return FbRunVoid(FModule->TransCountryList, [&] {
        // Closing first lets the kept query be reopened even if an earlier read left it open.
        q.Close();
        rows = ReadRows(q, "ID_KRAJ");
    });
}

bool TLocationManager::ReadRegions(qint32 countryId, QList<TDictRow> &rows)
{
    // Without a country there are no regions to show (id 0 would list all).
    if (countryId <= 0) {
        rows.clear();
        return true;
    }
    TFbQuery &q = FModule->QRegionList;
    return FbRunVoid(FModule->TransCountryList, [&] {
        q.Close();
        q.ParamByName(QStringLiteral("ID_KRAJ")).SetInt(countryId);
        rows = ReadRows(q, "ID_REGION");
    });
}

bool TLocationManager::ReadCities(qint32 regionId, const QString &text, QList<TDictRow> &rows)
{
    // Region 0 answers an empty list as a success. The city list then empties and its row becomes
    // -1, instead of keeping the previous region's cities.
    if (regionId <= 0) {
        rows.clear();
        return true;
    }
    TFbQuery &q = FModule->QCityList;
    return FbRunVoid(FModule->TransCountryList, [&] {
        q.Close();
        q.ParamByName(QStringLiteral("ID_REGION")).SetInt(regionId);
        q.ParamByName(QStringLiteral("TEXT")).SetString(text);
        rows = ReadRows(q, "ID");
    });
}

void TLocationManager::OpenCountryList()
{
    QList<TDictRow> rows;
    // On a failed read, the countries and their row stay as they were, but the regions and cities
    // are still reloaded for the unchanged current country.
    if (ReadCountries(rows)) {
        FCountryList->SetRows(rows);
        FCountryRow = rows.isEmpty() ? -1 : 0;
    }
    OpenRegionList();
}

void TLocationManager::ReloadRegions()
{
    QList<TDictRow> rows;
    // With no current country, the id here is 0, so ReadRegions answers an empty list.
    if (ReadRegions(CurrentCountryRow().Id, rows)) {
        FRegionList->SetRows(rows);
        FRegionRow = rows.isEmpty() ? -1 : 0;
    }
}

void TLocationManager::ReloadCities()
{
    QList<TDictRow> rows;
    if (ReadCities(CurrentRegionRow().Id, FCityText, rows)) {
        FCityList->SetRows(rows);
        FCityRow = rows.isEmpty() ? -1 : 0;
    }
}

// Unlike SetCountryRow and SetRegionRow, this clears the city filter text.
void TLocationManager::OpenRegionList()
{
    ReloadRegions();
    FilterCityList(QString());
}

void TLocationManager::FilterCityList(const QString &text)
{
    // The text is stored before the reload so that later row moves reuse it.
    FCityText = text;
    ReloadCities();
}

void TLocationManager::CloseLocationLists()
{
    FCityList->Close();
    FRegionList->Close();
    FCountryList->Close();
    FCountryRow = FRegionRow = FCityRow = -1;
    FCityText.clear();
    // An empty body is run through FbRunVoid, and only while the list transaction is active.
    if (FModule->TransCountryList.IsActive())
        FbRunVoid(FModule->TransCountryList, [] {});
}

void TLocationManager::SetCountryRow(int row)
{
    // A repeated row, or a row RowAt rejects (say 5 in a 3-row list), reloads nothing. Moving from
    // 0 to 2 reloads the regions of country 2 with their first row current. ReloadRegions leaves
    // the cities alone, so they are reloaded next for that region, keeping the filter text.
    if (row == FCountryRow || !FCountryList->RowAt(row))
        return;
    FCountryRow = row;
    ReloadRegions();
    ReloadCities();
}

void TLocationManager::SetRegionRow(int row)
{
    if (row == FRegionRow || !FRegionList->RowAt(row))
        return;
    FRegionRow = row;
    ReloadCities();
}

void TLocationManager::SetCityRow(int row)
{
    // Changing the city row reloads no list.
    if (FCityList->RowAt(row))
        FCityRow = row;
}

TDictRow TLocationManager::CurrentCountryRow() const
{
    // An empty list has row -1, so RowAt gives null and the answer is a default TDictRow.
    const TDictRow *r = FCountryList->RowAt(FCountryRow);
    return r ? *r : TDictRow();
}

TDictRow TLocationManager::CurrentRegionRow() const
{
    const TDictRow *r = FRegionList->RowAt(FRegionRow);
    return r ? *r : TDictRow();
}

TDictRow TLocationManager::CurrentCityRow() const
{
    const TDictRow *r = FCityList->RowAt(FCityRow);
    return r ? *r : TDictRow();
}

bool TLocationManager::LoadCountriesAndRegions()
{
    // The members are cleared up front and assigned only on success, so a failed read leaves them
    // empty rather than half filled.
    Countries.clear();
    Regions.clear();
    QList<TSimpleLocation> countries;
    QList<TSimpleLocation> regions;
    const bool ok = FbRunVoid(FModule->TransLocationManager, [&] {
        TFbQuery &qc = FModule->QCountries;
        TFbQuery &qr = FModule->QRegions;
        qc.Close();
        for (const TDictRow &c : ReadRows(qc, "ID"))
            countries.append(TSimpleLocation{c.Id, 0, c.Name});
        // One regions query runs per country, reusing QRegions, with each region's ParentId set to
        // its country. Countries 1 and 4 give the regions of 1 followed by the regions of 4.
        for (const TSimpleLocation &c : std::as_const(countries)) {
            qr.Close();
            qr.ParamByName(QStringLiteral("ID_KRAJ")).SetInt(c.Id);
            for (const TDictRow &r : ReadRows(qr, "ID"))
                regions.append(TSimpleLocation{r.Id, c.Id, r.Name});
        }
    });
    if (ok) {
        Countries = countries;
        Regions = regions;
    }
    return ok;
}

void TLocationManager::SetCurrentCity(qint32 cityId, qint32 regionId, const QString &cityName, qint32 countryId)
{
    CurrentCityId = cityId;
    CurrentRegionId = regionId;
    CurrentCityName = cityName;
    CurrentCountryId = countryId;
}

TChosenCity TLocationManager::CurrentCity() const
{
    TChosenCity c;
    c.CityId = CurrentCityId;
    c.RegionId = CurrentRegionId;
    c.CountryId = CurrentCountryId;
    c.CityName = CurrentCityName;
    return c;
}
