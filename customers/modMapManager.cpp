/*
 * Builds the customer map by reading addresses, knowledge elements and events from the database
 * and running them as JavaScript calls on the map page in batches. Each Show or Load method starts
 * with ClearMarkers, which empties the page and sends the gazetteer of town and known street
 * positions. It then adds markers through AddMarker. It ends with Finish, which flushes the last
 * batch, reads how many markers the page could not place and passes street addresses to the
 * optional geocoder. Geocoder answers reach the page through Geocoded. User text passes Strip and
 * escaping before entering HTML or a script literal.
 */
#include "modMapManager.h"

#include "fbConnection.h"
#include "fbQuery.h"
#include "fbRun.h"
#include "fbTransaction.h"
#include "modMapGeocoder.h"
#include "zorConstants.h"
#include "zorIniManager.h"
#include "zorLoadPump.h"
#include "zorMapSettings.h"
#include "zorPaths.h"
#include "zorResources.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QUrlQuery>

TModuleMapManager::TModuleMapManager(TFbConnection &connection)
    : FConnection(&connection),
      FTransMapManager(std::make_unique<TFbTransaction>(connection, QStringLiteral("TransMapManager")))
{}

TModuleMapManager::~TModuleMapManager() = default;

// --- Texts

namespace zorMapText {

QString JsString(const QString &text)
{
    // QJsonDocument writes a string only inside an array: "[...]".
    const QByteArray json = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    QString literal = QString::fromUtf8(json.mid(1, json.size() - 2));
    // JSON lets "</" and the two line separators through; inside a script
    // they are written as escapes.
    literal.replace(QLatin1String("</"), QLatin1String("<\\/"));
    literal.replace(QChar(0x2028), QLatin1String("\\u2028"));
    literal.replace(QChar(0x2029), QLatin1String("\\u2029"));
    return literal;
}

QString HtmlEscape(const QString &text)
{
    return text.toHtmlEscaped();
}

QString Strip(QString text, bool lineBreaks)
{
    // Quotes, semicolons and apostrophes go everywhere, line breaks only on request: He said "hi";
    // ok becomes He said hi ok.
    text.remove(QLatin1Char('"'));
    text.remove(QLatin1Char(';'));
    text.remove(QLatin1Char('\''));
    if (lineBreaks) {
        text.remove(QLatin1Char('\n'));
        text.remove(QLatin1Char('\r'));
    }
    return text;
}

} // namespace zorMapText

using zorMapText::HtmlEscape;
using zorMapText::JsString;
using zorMapText::Strip;

namespace {
// A user text inside a marker's HTML: without the characters the page's
// arguments may not hold, then escaped. The program's own markup holds
// none of them, so the only semicolons left end the entities of escaping.
QString Text(const QString &text)
{
    // Stripping must come first: A & B; "C" gives A &amp; B C, whereas escaping first would lose
    // the semicolons of the entities.
    return HtmlEscape(Strip(text, true));
}
} // namespace

// --- Places

QString TAddressMapRec::GeocodingAddress() const
{
    // The order is country, region, city, then post and street when present; without both it is
    // exactly the town key that SendGazetteer builds, once stripped.
    QString a = Country + QStringLiteral(", ") + Region + QStringLiteral(", ") + City;
    if (!Post.isEmpty())
        a += QStringLiteral(", ") + Post;
    if (!Street.isEmpty())
        a += QStringLiteral(", ") + Street;
    return a;
}

QString TAddressMapRec::ShortAddress() const
{
    // Post P, city C and street S give P, C, S; without a street P, C.
    QString a = City;
    if (!Street.isEmpty())
        a += QStringLiteral(", ") + Street;
    if (!Post.isEmpty())
        a = Post + QStringLiteral(", ") + a;
    return a;
}

QString TAddressMapRec::CaptionOf(int markerType)
{
    switch (markerType) {
    case zorMarkerType::Customer: return strtxtUserMaps_005;
    case zorMarkerType::Producer: return strtxtUserMaps_006;
    case zorMarkerType::ScaleInstallation: return strtxtUserMaps_007;
    case zorMarkerType::Chance: return strtxtUserMaps_009;
    case zorMarkerType::SeveralEvents: return strtxtUserMaps_015;
    case zorMarkerType::Installation: return strtxtUserMaps_010;
    case zorMarkerType::Service: return strtxtUserMaps_011;
    case zorMarkerType::Legalisation: return strtxtUserMaps_012;
    case zorMarkerType::ToDo: return strtxtUserMaps_016;
    // Any marker type not listed gets an empty caption.
    default: return QString();
    }
}

// --- The manager

TMapManager::TMapManager(TModuleMapManager &module, TMapPage *page, TIniManager *settings)
    : FModule(&module), FPage(page), FSettings(settings)
{
    // The ini file is used when one is given; the geocoder exists only when switched on with a
    // valid URL, and every later use checks FGeocoder for null.
    const TMapSettings map = zorMapSettings::Load(settings ? settings->FileName : QString());
    if (map.GEOCODER_ON && QUrl(map.GEOCODER_URL).isValid()) {
        FGeocoder = std::make_unique<TMapGeocoder>(QUrl(map.GEOCODER_URL), TMapGeocoder::DefaultCacheFile());
        // The geocoder is the connection's context object, so the connection ends when FGeocoder
        // is destroyed with the manager.
        QObject::connect(FGeocoder.get(), &TMapGeocoder::Found, FGeocoder.get(),
                         [this](const QString &address, double lat, double lon) { Geocoded(address, lat, lon); });
    }
}

TMapManager::~TMapManager() = default;

QString TMapManager::PageFile()
{
    const QString folder = zorPaths::ProgramFolder(QStringLiteral("jscript"));
    // An empty program folder gives an empty path, not a file name relative to the current folder.
    return folder.isEmpty() ? QString() : QDir(folder).filePath(QStringLiteral("user_map.htm"));
}

QUrl TMapManager::PageUrl() const
{
    QUrl url = QUrl::fromLocalFile(PageFile());
    QUrlQuery query;
    const int language = TModuleDispacher::ActiveLanguage();
    // A language of zero or less is sent as 1.
    query.addQueryItem(QStringLiteral("lang"), QString::number(language > 0 ? language : 1));
    url.setQuery(query);
    return url;
}

void TMapManager::LoadMapPage()
{
    if (FPage)
        FPage->Load(PageUrl());
}

void TMapManager::SetDefaultView()
{
    if (!FPage)
        return;
    const TMapSettings map = zorMapSettings::Load(FSettings ? FSettings->FileName : QString());
    // The attribution is HTML-escaped because it is shown as markup, and then made a script
    // literal.
    FPage->Run(
        QStringLiteral("setTileLayer(%1, %2)").arg(JsString(map.TILE_URL), JsString(HtmlEscape(map.TILE_ATTRIBUTION))));

    const int language = TModuleDispacher::ActiveLanguage();
    // Only Polish and English map to a country code; any other language looks up "UNKNOWN", and
    // with no row in KRAJE_MAPA the fallback view is used.
    const char *country = language == TModuleDispacher::Polish    ? "PL"
                          : language == TModuleDispacher::English ? "GB"
                                                                  : "UNKNOWN";
    struct TView {
        double Lon = 20, Lat = 0;
        int Zoom = 2;
    };
    const TView fallback;
    const TView view = FbRun(FModule->TransMapManager(), fallback, [&] {
        TFbQuery q(FModule->TransMapManager(), "select lon, lat, zoom from KRAJE_MAPA where COUNTRY = :COUNTRY");
        q.ParamByName("COUNTRY").SetString(QLatin1String(country));
        q.Open();
        if (!q.Next())
            return fallback;
        return TView{q.FieldByName("LON").AsDouble(), q.FieldByName("LAT").AsDouble(), q.FieldByName("ZOOM").AsInt()};
    });
    // Coordinates go with two decimals, longitude first: the fallback gives setMapView(20.00,
    // 0.00, 2).
    FPage->Run(QStringLiteral("setMapView(%1, %2, %3)")
                   .arg(QString::number(view.Lon, 'f', 2), QString::number(view.Lat, 'f', 2))
                   .arg(view.Zoom));
}

int TMapManager::LoadUsers(qint32 selectId)
{
    Users.clear();
    // Entry 0 has id 0 and survives a failed read, so any returned index of 0 or more can address
    // Users.
    Users.append(TUserMap{0, strtxtUserMaps_003, strtxtUserMaps_004});
    TFbTransaction &tr = FModule->TransMapManager();
    const bool ok = FbRunVoid(tr, [&] {
        TFbQuery q(tr, "select id, imie, nazwisko from UZYTK_POBIERZ_LISTE_DLA_KONF");
        q.Open();
        const int id = q.FieldIndex("ID"), first = q.FieldIndex("IMIE"), last = q.FieldIndex("NAZWISKO");
        while (q.Next())
            Users.append(TUserMap{q.Field(id).AsInt(), q.Field(first).AsString(), q.Field(last).AsString()});
    });
    if (!ok) {
        Users.resize(1);
        return -1;
    }
    // Returns the index of selectId in Users, 0 when it is below 1 or not listed, and -1 after a
    // failed query.
    if (selectId >= 1)
        for (int i = 1; i < Users.size(); ++i)
            if (Users.at(i).Id == selectId)
                return i;
    return 0;
}

bool TMapManager::LoadKnowledgeTypes(QList<TMapKnowledgeType> &types)
{
    TFbTransaction &tr = FModule->TransMapManager();
    // Reading into a local list leaves the caller's types untouched when the query fails.
    QList<TMapKnowledgeType> read;
    const bool ok = FbRunVoid(tr, [&] {
        TFbQuery q(tr, "select id, nazwa from WIEDZA_POBIERZ_TYPY_BY_ADRES");
        q.Open();
        while (q.Next())
            read.append({q.Field(0).AsInt(), q.Field(1).AsString()});
    });
    if (ok)
        types = read;
    return ok;
}

void TMapManager::ClearMarkers()
{
    FPending.clear();
    FStreetAddresses.clear();
    FCount = 0;
    FUnplaced = 0;
    if (FPage) {
        // SendGazetteer uses FPage without a check, so it is only called after this one.
        FPage->Run(QStringLiteral("clearOverlays()"));
        SendGazetteer();
    }
}

void TMapManager::SendGazetteer()
{
    QJsonObject places;
    TFbTransaction &tr = FModule->TransMapManager();
    FbRunVoid(tr, [&] {
        TFbQuery q(tr, "select kraj, region, miasto, lat, lon from MIASTA_POBIERZ_WSPOLRZEDNE");
        q.Open();
        while (q.Next()) {
            // The key has the form of a stripped GeocodingAddress without post and street, so it
            // matches the town part of marker addresses; the value is [lat, lon].
            const QString key = Strip(q.Field(0).AsString(), false) + QStringLiteral(", ")
                                + Strip(q.Field(1).AsString(), false) + QStringLiteral(", ")
                                + Strip(q.Field(2).AsString(), false);
            places.insert(key, QJsonArray{q.Field(3).AsDouble(), q.Field(4).AsDouble()});
        }
    });
    QJsonObject streets;
    // Only positions the geocoder has found are sent, with keys stripped the same way AddMarker
    // strips addresses.
    if (FGeocoder) {
        const QHash<QString, QPointF> known = FGeocoder->Known();
        for (auto it = known.cbegin(); it != known.cend(); ++it)
            streets.insert(Strip(it.key(), false), QJsonArray{it.value().x(), it.value().y()});
    }
    // Both objects go as JSON text inside a string literal: the page parses
    // them and evaluates nothing.
    FPage->Run(QStringLiteral("setGazetteer(%1, %2)")
                   .arg(JsString(QString::fromUtf8(QJsonDocument(places).toJson(QJsonDocument::Compact))),
                        JsString(QString::fromUtf8(QJsonDocument(streets).toJson(QJsonDocument::Compact)))));
}

void TMapManager::AddMarker(const QString &geocodingAddress, const QString &html, int type, const QString &caption)
{
    // The address loses quotes, semicolons and apostrophes but keeps line breaks, so it stays
    // equal to the keys used by the gazetteer, the street list and movePlace.
    const QString address = Strip(geocodingAddress, false);
    FPending.append(QStringLiteral("addNewMarkerByAddress(%1,%2,%3,%4);")
                        .arg(JsString(address), JsString(html), QString::number(type), JsString(Strip(caption, true))));
    ++FCount;
    // Markers reach the page one batch per BatchSize calls instead of one script per marker; the
    // remainder waits for Finish.
    if (FPending.size() >= BatchSize)
        Flush();
}

bool TMapManager::Flush()
{
    if (!FPage || FPending.isEmpty())
        return true;
    // Each batch is one script of addNewMarkerByAddress calls ended by flushMarkers().
    const QString script = FPending.join(QString()) + QStringLiteral("flushMarkers();");
    // The batch is dropped before running, so a failed run is not repeated; the result says
    // whether the page returned a valid value.
    FPending.clear();
    return FPage->Run(script).isValid();
}

// The marker of an address row: "<b>caption</b><br/>name<br/>short address".
bool TMapManager::AddAddressRow(const TAddressMapRec &place)
{
    const QString html = QStringLiteral("<b>") + Text(place.Caption()) + QStringLiteral("</b><br/>") + Text(place.Name)
                         + QStringLiteral("<br/>") + Text(place.ShortAddress());
    AddMarker(place.GeocodingAddress(), html, place.MarkerType, place.Caption());
    // Only addresses with a street go to the geocoder; a town-only address stays at its town
    // position.
    if (!place.Street.isEmpty())
        FStreetAddresses.append(Strip(place.GeocodingAddress(), false));
    return true;
}

void TMapManager::Finish()
{
    Flush();
    if (FPage) {
        const QVariant unplaced = FPage->Run(QStringLiteral("unplacedCount()"));
        // Read after the last flush, so it covers every marker sent.
        FUnplaced = unplaced.toInt();
    }
    // Lookup skips cached and queued addresses itself, so showing the same places again asks the
    // service nothing new.
    if (FGeocoder && !FStreetAddresses.isEmpty())
        FGeocoder->Lookup(FStreetAddresses);
}

void TMapManager::Geocoded(const QString &address, double lat, double lon)
{
    if (FPage)
        FPage->Run(
            QStringLiteral("movePlace(%1, %2, %3)")
                .arg(JsString(Strip(address, false)), QString::number(lat, 'f', 6), QString::number(lon, 'f', 6)));
}

namespace {
// The address columns that the map and event places share.
TAddressMapRec ReadAddressRow(TFbQuery &q)
{
    TAddressMapRec r;
    r.Country = q.FieldByName("KRAJ").AsString();
    r.Region = q.FieldByName("REGION").AsString();
    r.City = q.FieldByName("MIASTO").AsString();
    r.Street = q.FieldByName("ULICA").AsString();
    r.Post = q.FieldByName("POCZTA").AsString();
    r.Name = q.FieldByName("NAZWA").AsString();
    return r;
}

// A row of MAPA_POBIERZ_DANE.
TAddressMapRec ReadMapRow(TFbQuery &q)
{
    TAddressMapRec r = ReadAddressRow(q);
    r.MarkerType = q.FieldByName("TYP_ADRESU").AsInt();
    return r;
}

// Callers append the argument list, "(0)" or "(:id_uzytkownik)", to this select from
// MAPA_POBIERZ_DANE.
const char *AddressColumns = "select distinct id_kraj, id_miasto, id_region, typ_adresu, kraj, miasto, region, "
                             "ulica, poczta, nazwa from MAPA_POBIERZ_DANE";
} // namespace

int TMapManager::ShowAddresses(const char *where, const char *param, qint32 id)
{
    ClearMarkers();
    TFbTransaction &tr = FModule->TransMapManager();
    const int count = FbRun(tr, -1, [&] {
        // The condition is pasted as SQL text and must name param as its parameter; only the id is
        // bound.
        TFbQuery q(tr, QString::fromLatin1(AddressColumns) + QStringLiteral("(0) where ") + QLatin1String(where));
        q.ParamByName(param).SetInt(id);
        q.Open();
        TLoadPump pump;
        while (q.Next()) {
            // When the pump says stop, reading ends but the markers read so far are still sent by
            // Finish.
            if (!pump.Tick())
                break;
            AddAddressRow(ReadMapRow(q));
        }
        return FCount;
    });
    Finish();
    // A negative count, the failure value handed to FbRun, skips centering.
    if (count >= 0)
        AutoCenterMap();
    return count;
}

int TMapManager::ShowPartyOnMap(qint32 partyId, qint32 addressId)
{
    // An address id above zero takes precedence over the party id.
    if (addressId > 0)
        return ShowAddresses("id_adres = :id_adres", "ID_ADRES", addressId);
    return ShowAddresses("id_klient = :id_klient", "ID_KLIENT", partyId);
}

int TMapManager::ShowScaleOnMap(qint32 scaleId)
{
    // No scale only empties the map.
    if (scaleId <= 0) {
        ClearMarkers();
        return 0;
    }
    return ShowAddresses("id_waga = :id_waga", "ID_WAGA", scaleId);
}

namespace {
QString Joined(const QList<qint32> &ids, const char *format, const char *glue)
{
    // Ids {3, 7} with "id_region = %d" and " or " give id_region = 3 or id_region = 7; no ids give
    // an empty string.
    QStringList parts;
    for (qint32 id : ids)
        parts.append(QString::asprintf(format, id));
    return parts.join(QLatin1String(glue));
}
} // namespace

int TMapManager::LoadUserMap(qint32 userId, const TMapToggles &toggles, const QList<qint32> &regionIds,
                             const QList<qint32> &knowledgeTypeIds, const QDateTime &dateFrom, const QDateTime &dateTo)
{
    ClearMarkers();
    TFbTransaction &tr = FModule->TransMapManager();
    // Empty when no regions are chosen, and then no region filter is applied.
    const QString regions = Joined(regionIds, "id_region = %d", " or ");
    TLoadPump pump;
    // One pump serves all three sections, so a stop in any of them returns the count so far and
    // skips the rest, while Finish still runs.
    const int result = FbRun(tr, -1, [&] {
        // Addresses of parties and scale installations.
        if (toggles.Customers || toggles.Producers || toggles.ScaleInstallations) {
            QString sql = QString::fromLatin1(AddressColumns) + QStringLiteral("(:id_uzytkownik)");
            if (!regions.isEmpty())
                sql += QStringLiteral(" where ") + regions;
            TFbQuery q(tr, sql);
            q.ParamByName("ID_UZYTKOWNIK").SetInt(userId);
            q.Open();
            while (q.Next()) {
                if (!pump.Tick())
                    return FCount;
                const TAddressMapRec r = ReadMapRow(q);
                // Chance addresses never show here, whatever the toggles.
                if ((r.MarkerType == zorMarkerType::Customer && !toggles.Customers)
                    || (r.MarkerType == zorMarkerType::Producer && !toggles.Producers)
                    || (r.MarkerType == zorMarkerType::ScaleInstallation && !toggles.ScaleInstallations)
                    || r.MarkerType == zorMarkerType::Chance)
                    continue;
                AddAddressRow(r);
            }
        }

        // Addresses of knowledge elements.
        if (!knowledgeTypeIds.isEmpty()) {
            TFbQuery q(tr, QStringLiteral("select id, nazwa, adres from WIEDZA_POBIERZ_ADRESY where ")
                               + Joined(knowledgeTypeIds, "id = %d", " or "));
            q.Open();
            while (q.Next()) {
                if (!pump.Tick())
                    return FCount;
                const QString name = q.FieldByName("NAZWA").AsString();
                const QString address = q.FieldByName("ADRES").AsString();
                // The knowledge address serves as the geocoding address as it stands and is not
                // added to the street list.
                AddMarker(address,
                          QStringLiteral("<b>") + Text(name) + QStringLiteral("</b><br/><br/>") + Text(address),
                          zorMarkerType::Knowledge, name);
            }
        }

        // Places of events, grouped by address and name.
        QStringList kinds;
        if (toggles.Installations)
            kinds.append(QStringLiteral("ID_TYP_ZDARZENIA = %1").arg(zorEventType::Installation));
        if (toggles.Services)
            kinds.append(QStringLiteral("ID_TYP_ZDARZENIA = %1").arg(zorEventType::Service));
        if (toggles.Legalisations)
            kinds.append(QStringLiteral("ID_TYP_ZDARZENIA = %1").arg(zorEventType::LegalVerification));
        if (toggles.OpenTasks)
            kinds.append(QStringLiteral("ID_STATUS = %1").arg(zorEventStatus::ToDo));
        if (!kinds.isEmpty()) {
            QString where = kinds.join(QLatin1String(" OR "));
            if (!regions.isEmpty())
                where = QStringLiteral("(%1) and (%2)").arg(where, regions);
            TFbQuery q(tr, QStringLiteral("SELECT id, kraj, region, miasto, ulica, poczta, nazwa, id_typ_zdarzenia, "
                                          "data, nr_seryjny, id_status, id_region, opis_zdarzenia FROM "
                                          "ZDARZENIA_POBIERZ_ADRESY(:DATA_OD, :DATA_DO, :ID_UZYTKOWNIK) WHERE ")
                               + where);
            q.ParamByName("DATA_OD").SetDateTime(dateFrom);
            q.ParamByName("DATA_DO").SetDateTime(dateTo);
            q.ParamByName("ID_UZYTKOWNIK").SetInt(userId);
            q.Open();
            QList<TAddressMapRec> places;
            QHash<QString, int> byKey;
            while (q.Next()) {
                if (!pump.Tick())
                    return FCount;
                const int eventType = q.FieldByName("ID_TYP_ZDARZENIA").AsInt();
                int marker = 0;
                if (eventType == zorEventType::LegalVerification)
                    marker = zorMarkerType::Legalisation;
                else if (eventType == zorEventType::Service)
                    marker = zorMarkerType::Service;
                else if (eventType == zorEventType::Installation)
                    marker = zorMarkerType::Installation;
                else if (q.FieldByName("ID_STATUS").AsInt() == zorEventStatus::ToDo)
                    marker = zorMarkerType::ToDo;
                else
                    continue;

                TAddressMapRec row = ReadAddressRow(q);
                row.SerialNumber = q.FieldByName("NR_SERYJNY").AsString();
                // Strip keeps line breaks here so they can become </br> after escaping; \r\n is
                // replaced first so one Windows break gives one </br>, not two.
                QString description = HtmlEscape(Strip(q.FieldByName("OPIS_ZDARZENIA").AsString(), false));
                description.replace(QLatin1String("\r\n"), QLatin1String("</br>"));
                description.replace(QLatin1Char('\r'), QLatin1String("</br>"));
                description.replace(QLatin1Char('\n'), QLatin1String("</br>"));
                QString line = QStringLiteral("<b>")
                               + q.FieldByName("DATA").AsDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"))
                               + QLatin1Char(' ') + Text(TAddressMapRec::CaptionOf(marker)) + QStringLiteral("</b>");
                if (!description.isEmpty())
                    line += QStringLiteral("</br>") + description;

                // The unit separator keeps address and name apart in the key, so ("ab", "c") and
                // ("a", "bc") stay two places.
                const QString key = row.GeocodingAddress() + QChar(0x1f) + row.Name;
                const auto found = byKey.constFind(key);
                if (found == byKey.cend()) {
                    row.MarkerType = marker;
                    row.Html = line;
                    row.Description = description;
                    // byKey holds the index into places, so places keeps the order in which each
                    // was first seen.
                    byKey.insert(key, places.size());
                    places.append(row);
                } else {
                    // A later event at the same place adds its line and turns the marker into
                    // SeveralEvents; the serial number stays the first event's, while Description
                    // takes the latest.
                    TAddressMapRec &place = places[*found];
                    place.Html += QStringLiteral("</br>") + line;
                    place.MarkerType = zorMarkerType::SeveralEvents;
                    place.Description = description;
                }
            }
            for (const TAddressMapRec &place : places) {
                if (!pump.Tick())
                    return FCount;
                QString name = Text(place.Name);
                if (!place.SerialNumber.isEmpty())
                    name = Text(strtxtUserMaps_017) + QStringLiteral(" <b>") + Text(place.SerialNumber)
                           + QStringLiteral("</b></br>") + name;
                const QString html = QStringLiteral("<b>") + Text(place.Caption()) + QStringLiteral("</b><br/>") + name
                                     + QStringLiteral("<br/>") + Text(place.ShortAddress()) + QStringLiteral("<br/>")
                                     + place.Html;
                AddMarker(place.GeocodingAddress(), html, place.MarkerType, place.Caption());
                if (!place.Street.isEmpty())
                    FStreetAddresses.append(Strip(place.GeocodingAddress(), false));
            }
        }
        return FCount;
    });
    Finish();
    if (result >= 0)
        AutoCenterMap();
    return result;
}

void TMapManager::ResizeMap()
{
    if (!FPage)
        return;
    const QSize size = FPage->ClientSize();
    // The page gets the client size less 20 each way, as strings: 800 by 600 gives
    // changeMapSize("780", "580").
    FPage->Run(QStringLiteral("changeMapSize(\"%1\", \"%2\")").arg(size.width() - 20).arg(size.height() - 20));
}

void TMapManager::AutoCenterMap()
{
    if (FPage)
        FPage->Run(QStringLiteral("AutoCenter()"));
}
