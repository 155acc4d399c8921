#pragma once
// The user map: reads the places of parties, scale installations, events
// and knowledge elements from the server and puts them on the map page
// through TMapPage, which the map window implements over its web view.
// The manager holds no widget: the window fills its combo and submenus
// from the lists the manager hands it.
//
// Every call into the page passes its arguments as JavaScript string
// literals (JSON), and every user text inside a marker's HTML is escaped,
// so that only the program's own <b>, <br/> and </br> reach the page as
// markup.

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <functional>
#include <memory>

class TFbConnection;
class TFbTransaction;
class TIniManager;
class TMapGeocoder;

class TModuleMapManager {
public:
    explicit TModuleMapManager(TFbConnection &connection);
    ~TModuleMapManager();
    TModuleMapManager(const TModuleMapManager &) = delete;
    TModuleMapManager &operator=(const TModuleMapManager &) = delete;

    TFbConnection &Connection() { return *FConnection; }
    TFbTransaction &TransMapManager() { return *FTransMapManager; }

private:
    TFbConnection *FConnection;
    std::unique_ptr<TFbTransaction> FTransMapManager;
};

// What the manager needs of the page's browser.
class TMapPage {
public:
    virtual ~TMapPage() = default;
    virtual void Load(const QUrl &url) = 0;
    // Runs a script in the page and waits for its value while the event
    // loop runs; scripts run in the order they were given. An invalid
    // value when the page could not answer.
    virtual QVariant Run(const QString &script) = 0;
    // document.readyState is "complete".
    virtual bool IsComplete() = 0;
    virtual QSize ClientSize() const = 0;
};

// One entry of the user combo; Id 0 stands for all users.
struct TUserMap {
    qint32 Id = 0;
    QString FirstName;
    QString Surname;
    QString DisplayText() const { return Surname + QLatin1Char(' ') + FirstName; }
};

// Marker types of the page.
namespace zorMarkerType {
constexpr int Knowledge = 0;
constexpr int Customer = 1;
constexpr int Producer = 2;
constexpr int ScaleInstallation = 3;
constexpr int Chance = 4;
constexpr int SeveralEvents = 5;
constexpr int Installation = 6;
constexpr int Service = 7;
constexpr int Legalisation = 8;
constexpr int ToDo = 9;
} // namespace zorMarkerType

// One place being put on the map.
struct TAddressMapRec {
    QString Country, Region, City, Street, Post;
    QString Name;
    int MarkerType = 0;
    QString Html;
    QString SerialNumber;
    QString Description;

    // "country, region, city[, post][, street]": the key the page places by.
    QString GeocodingAddress() const;
    // The city, then ", " and the street when there is one; the post, when
    // there is one, goes first followed by ", ".
    QString ShortAddress() const;
    QString Caption() const { return CaptionOf(MarkerType); }
    static QString CaptionOf(int markerType);
};

// The toggles of the map window's toolbar.
struct TMapToggles {
    bool Customers = false;
    bool Producers = false;
    bool ScaleInstallations = false;
    bool Installations = false;
    bool Services = false;
    bool Legalisations = false;
    bool OpenTasks = false;
};

struct TMapKnowledgeType {
    qint32 Id = 0;
    QString Name;
};

namespace zorMapText {
// A JavaScript string literal (JSON) holding the text.
QString JsString(const QString &text);
// The text with &, <, > and the quotes written as entities.
QString HtmlEscape(const QString &text);
// The text without the characters listed (the page's argument rules).
QString Strip(QString text, bool lineBreaks);
} // namespace zorMapText

class TMapManager {
public:
    // Places per script call while a set of markers goes to the page.
    static constexpr int BatchSize = 250;

    TMapManager(TModuleMapManager &module, TMapPage *page, TIniManager *settings);
    ~TMapManager();
    TMapManager(const TMapManager &) = delete;
    TMapManager &operator=(const TMapManager &) = delete;

    // The entries of the user combo, the all-users entry first.
    QList<TUserMap> Users;

    // The page's address with its language; the page file may be given
    // (tests), else it is jscript/user_map.htm of the program folders.
    QUrl PageUrl() const;
    static QString PageFile();
    void LoadMapPage();
    // The page has loaded: its tiles and the starting view of the language.
    void SetDefaultView();
    // Refills Users; answers the index of the entry of selectId, 0 when
    // there is none (or selectId is below 1). -1 when the read failed (only
    // the all-users entry is left).
    int LoadUsers(qint32 selectId);
    // The knowledge types that have an address field; false on error.
    bool LoadKnowledgeTypes(QList<TMapKnowledgeType> &types);
    // The addresses of a party (addressId 0 or less: all of them) or the
    // place of a scale. The number of markers, -1 on error.
    int ShowPartyOnMap(qint32 partyId, qint32 addressId);
    int ShowScaleOnMap(qint32 scaleId);
    // Fills the user map; the number of markers, -1 on error.
    int LoadUserMap(qint32 userId, const TMapToggles &toggles, const QList<qint32> &regionIds,
                    const QList<qint32> &knowledgeTypeIds, const QDateTime &dateFrom, const QDateTime &dateTo);
    void ResizeMap();
    void AutoCenterMap();
    // Places of the last fill that the page could not put on the map.
    int Unplaced() const { return FUnplaced; }
    // The online geocoder, when the settings switch it on (else null).
    TMapGeocoder *Geocoder() const { return FGeocoder.get(); }

private:
    void ClearMarkers();
    void SendGazetteer();
    void AddMarker(const QString &geocodingAddress, const QString &html, int type, const QString &caption);
    bool AddAddressRow(const TAddressMapRec &place);
    // Sends the calls gathered so far; false when the page did not answer.
    bool Flush();
    void Finish();
    int ShowAddresses(const char *where, const char *param, qint32 id);
    void Geocoded(const QString &address, double lat, double lon);

    TModuleMapManager *FModule;
    TMapPage *FPage;
    TIniManager *FSettings;
    std::unique_ptr<TMapGeocoder> FGeocoder;
    QStringList FPending;
    QStringList FStreetAddresses;
    int FCount = 0;
    int FUnplaced = 0;
};
