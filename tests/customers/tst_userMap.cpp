// The user map against a real database and the real page in Qt WebEngine:
// which places each toggle draws, how texts reach the page, where places
// land, the online geocoder against a small local server, and the map
// window's requests. What the page drew is read back from it.

#include "customerFixture.h"
#include "fbConnection.h"
#include "fbQuery.h"
#include "fbTransaction.h"
#include "frmUserMaps.h"
#include "modMapGeocoder.h"
#include "modMapManager.h"
#include "zorClock.h"
#include "zorConstants.h"
#include "zorIniManager.h"
#include "zorLocationData.h"
#include "zorMapSettings.h"
#include "zorMapView.h"
#include "zorNotify.h"
#include "zorResources.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

#include <algorithm>

#include <memory>

namespace {

const QString PageFile = QStringLiteral(TREMOLA_JSCRIPT_DIR "/user_map.htm");

// A tiny HTTP server answering every request with the body the test sets
// for the "q" value it asks (an empty list when none), counting requests.
class TGeocodeServer : public QObject {
public:
    TGeocodeServer()
    {
        // Port 0 is implied, so the server takes any free local port; Url() reads it back with
        // serverPort(), and tests use Url() rather than a fixed address.
        FServer.listen(QHostAddress::LocalHost);
        connect(&FServer, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *s = FServer.nextPendingConnection()) {
                // Each accepted socket answers its first readyRead. The whole request is expected
                // to arrive in that one read, since the handler parses it at once and then closes
                // the connection.
                connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    const QByteArray request = s->readAll();
                    // The request line ends at the first carriage return, for example "GET
                    // /search?q=Polska%2C... HTTP/1.1". Splitting it on spaces gives the path and
                    // query as item 1.
                    const QByteArray line = request.left(request.indexOf('\r'));
                    const QUrl url(QString::fromLatin1(line.split(' ').value(1)));
                    // FullyDecoded turns percent escapes back into text. That lets the recorded
                    // query be compared with plain strings such as "Polska, małopolskie, Kraków,
                    // 00-001, Główna 1".
                    const QString q = QUrlQuery(url).queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded);
                    Asked.append(q);
                    // One flag per request, in the same order as Asked. The geocoder test needs
                    // every flag to be true.
                    Agents.append(request.contains("User-Agent: Tremola/"));
                    // An unknown query gets "[]", an empty JSON list, so the client finds nothing
                    // and keeps the town position.
                    const QByteArray body = Answers.value(q, QByteArrayLiteral("[]"));
                    // Content-Length is written from the body size, so the client knows where the
                    // body ends even before the connection closes.
                    s->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n"
                             "Content-Length: "
                             + QByteArray::number(body.size()) + "\r\n\r\n" + body);
                    s->disconnectFromHost();
                });
                // The socket deletes itself once the peer or our own disconnectFromHost has closed
                // it, so sockets do not build up on the server.
                connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
    }
    QString Url() const { return QStringLiteral("http://127.0.0.1:%1/search").arg(FServer.serverPort()); }

    // Answer bodies keyed by the exact decoded "q" text. Tests fill this before they trigger any
    // lookups.
    QHash<QString, QByteArray> Answers;
    // Every query received, in arrival order, including repeats. Its size counts the requests.
    QStringList Asked;
    QList<bool> Agents;

private:
    QTcpServer FServer;
};

// One drawn marker as the page reports it through mapState().
struct TMarker {
    int Type = 0;
    double Lat = 0, Lon = 0;
    QString Caption;
};

struct TState {
    // -1 means the page's JSON had no such key, which tells a missing field apart from a real 0.
    int Count = -1;
    int Unplaced = -1;
    QList<TMarker> Markers;
    // Marker types sorted, so comparisons do not depend on the order the page drew them in. For
    // example, draws of types 3, 1, 2, 1 compare as {1, 1, 2, 3}.
    QList<int> Types() const
    {
        QList<int> t;
        for (const TMarker &m : Markers)
            t.append(m.Type);
        std::sort(t.begin(), t.end());
        return t;
    }
};

} // namespace

// Test slots share one database, one fixture and one map page. Each test creates a fresh manager
// with Manager() and then reads back what the page shows.
class TestUserMap : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TTestDatabase> FDb;
    std::unique_ptr<TFbConnection> FConnection;
    std::unique_ptr<TCustomerFixture> FFix;
    std::unique_ptr<TModuleMapManager> FModule;
    std::unique_ptr<TMapView> FView;
    // Holds the settings file that WriteSettings rewrites. The directory is removed when the test
    // object is destroyed.
    QTemporaryDir FTemp;
    std::unique_ptr<TIniManager> FIni;

    // Record ids created in initTestCase and reused by the tests. 0 means not created or not
    // found.
    qint32 FUser = 0, FOther = 0;
    qint32 FWarszawa = 0, FKrakow = 0, FLodz = 0, FNowhere = 0;
    qint32 FRegionMazowieckie = 0;
    qint32 FCustomerA = 0, FCustomerB = 0, FProducer = 0, FChance = 0, FEmpty = 0, FHostile = 0;
    qint32 FScale = 0;
    qint32 FKnowledgeType = 0;

    // Runs a one-value query in its own short transaction. It returns the first column of the
    // first row, or 0 when there is no row, which is why callers check for ids above 0.
    qint32 One(const QString &sql)
    {
        TFbTransaction tr(*FConnection, QStringLiteral("look"));
        TFbQuery q(tr, sql);
        q.Open();
        const qint32 v = q.Next() ? q.Field(0).AsInt() : 0;
        q.Close();
        tr.Commit();
        return v;
    }
    qint32 CityId(const QString &name)
    {
        return One(QStringLiteral("SELECT ID FROM MIASTA WHERE NAZWA = '%1'").arg(name));
    }
    // Inserts an event authored by FUser and returns its id. A scaleId or partyId of 0 or less
    // skips the matching link row, so an event can belong to a scale, to a party or to neither.
    qint32 EventAt(int type, int status, const QString &date, const QString &description, qint32 scaleId,
                   qint32 partyId)
    {
        const qint32 id = FFix->Exec(QStringLiteral("INSERT INTO ZDARZENIA (ID_TYP, ID_STATUS, DATA, OPIS, ID_AUTOR) "
                                                    "VALUES (%1, %2, '%3', '%4', %5) RETURNING ID")
                                         .arg(type)
                                         .arg(status)
                                         .arg(date, description)
                                         .arg(FUser));
        if (scaleId > 0)
            FFix->Exec(QStringLiteral("INSERT INTO ZDARZENIA_WAGI (ID_ZDARZENIE, ID_WAGA) VALUES (%1, %2) RETURNING ID")
                           .arg(id)
                           .arg(scaleId));
        if (partyId > 0)
            FFix->Exec(
                QStringLiteral("INSERT INTO ZDARZENIA_KLIENCI (ID_ZDARZENIE, ID_KLIENT) VALUES (%1, %2) RETURNING ID")
                    .arg(id)
                    .arg(partyId));
        return id;
    }

    // Asks the page for its state through mapState(), which is expected to return a JSON string.
    // Any field it lacks keeps the TState defaults.
    TState State()
    {
        TState s;
        const QJsonObject o =
            QJsonDocument::fromJson(FView->Run(QStringLiteral("mapState()")).toString().toUtf8()).object();
        s.Count = o.value(QLatin1String("count")).toInt(-1);
        s.Unplaced = o.value(QLatin1String("unplaced")).toInt(-1);
        for (const QJsonValue &v : o.value(QLatin1String("markers")).toArray()) {
            const QJsonObject m = v.toObject();
            s.Markers.append({m.value(QLatin1String("type")).toInt(), m.value(QLatin1String("lat")).toDouble(),
                              m.value(QLatin1String("lon")).toDouble(), m.value(QLatin1String("caption")).toString()});
        }
        return s;
    }
    // Returns the popup of the index-th marker as parsed JSON. The tests read its "html" and
    // "text" keys.
    QJsonObject Popup(int index)
    {
        return QJsonDocument::fromJson(FView->Run(QStringLiteral("popupOf(%1)").arg(index)).toString().toUtf8())
            .object();
    }
    // Rebuilds the settings file from scratch and reloads FIni. Managers created after this call
    // see the new geocoder switch and URL; managers created before keep what they were given.
    void WriteSettings(bool geocoderOn, const QString &url)
    {
        const QString file = FTemp.filePath(QStringLiteral("config_main.inizor"));
        // Removing the file first makes CreateInitialFile start from empty instead of merging with
        // an earlier run's file.
        QFile::remove(file);
        QVERIFY(TIniManager::CreateInitialFile(file));
        TMapSettings s;
        s.TILE_URL = QStringLiteral("http://127.0.0.1:9/{z}/{x}/{y}.png"); // nothing listens there
        s.GEOCODER_ON = geocoderOn;
        s.GEOCODER_URL = url;
        QVERIFY(zorMapSettings::Save(file, s));
        // A new TIniManager replaces the old one, so a manager still holding the old pointer must
        // not outlive this call.
        FIni = std::make_unique<TIniManager>(file);
        FIni->LoadSettings();
    }
    // Each call gives a new manager over the shared module, page view and settings. FView stays
    // held by the test object.
    std::unique_ptr<TMapManager> Manager() { return std::make_unique<TMapManager>(*FModule, FView.get(), FIni.get()); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(QFile::exists(PageFile));
        // The whole suite needs the local database mode and is skipped or stopped otherwise,
        // before any database work starts.
        TREMOLA_REQUIRE_DB_MODE(TFbTestMode::Local);
        TModuleDispacher::SetActiveLanguage(TModuleDispacher::Polish);
        try {
            FDb = std::make_unique<TTestDatabase>(TFbTestMode::Local);
            FDb->CreateWithSchema();
            FConnection = FDb->Connect();
            // The towns the tool ships must be loaded, because the tests look up Warszawa, Kraków
            // and Łódź by name.
            QVERIFY(FillLocations(*FConnection) > 300);
            FFix = std::make_unique<TCustomerFixture>(*FConnection);
        }
        TREMOLA_DB_CATCH
        FUser = FFix->User(QStringLiteral("Jan"), QStringLiteral("Mapowy"), utUser);
        FOther = FFix->User(QStringLiteral("Ewa"), QStringLiteral("Inna"), utUser);
        FWarszawa = CityId(QStringLiteral("Warszawa"));
        FKrakow = CityId(QStringLiteral("Kraków"));
        FLodz = CityId(QStringLiteral("Łódź"));
        // A town created without coordinates. A party placed there cannot be drawn and counts as
        // unplaced.
        FNowhere = FFix->City(QStringLiteral("Zapomniana Wólka")); // no position
        FRegionMazowieckie = One(QStringLiteral("SELECT ID FROM REGIONY WHERE NAZWA = 'mazowieckie'"));
        QVERIFY(FWarszawa > 0 && FKrakow > 0 && FLodz > 0 && FRegionMazowieckie > 0);

        // FUser owns Alfa, Beta, Wagmistrz and Szansa. With the customer toggle he gets two
        // markers (Alfa, Beta), because Szansa has another party type and Obcy belongs to FOther.
        FCustomerA = FFix->Party(zorPartyType::Customer, QStringLiteral("Alfa"), FWarszawa, FUser);
        FCustomerB = FFix->Party(zorPartyType::Customer, QStringLiteral("Beta"), FKrakow, FUser);
        FProducer = FFix->Party(zorPartyType::Producer, QStringLiteral("Wagmistrz"), FKrakow, FUser);
        FChance = FFix->Party(zorPartyType::Chance, QStringLiteral("Szansa"), FWarszawa, FUser);
        FFix->Party(zorPartyType::Customer, QStringLiteral("Obcy"), FWarszawa, FOther);
        const qint32 type = FFix->ScaleType(FProducer, QStringLiteral("T1"));
        FScale = FFix->Scale(FCustomerA, FProducer, FFix->ScaleKind(type, QStringLiteral("R1")), FLodz);
        FEmpty = FFix->Exec(QStringLiteral("INSERT INTO KLIENCI (TYP, NAZWA, ID_AUTOR) VALUES (1, 'Pusty', %1) "
                                           "RETURNING ID")
                                .arg(FUser));
        // Quotes, a semicolon, markup with a script handler, a backslash, a newline and non-Latin
        // letters all in one name. It belongs to FOther, so it never appears in FUser's map
        // counts.
        FHostile = FFix->Party(zorPartyType::Customer,
                               QStringLiteral("Firma \"Cud\" 'X'; </script><img src=x "
                                              "onerror=\"window.zorHacked=1\"> C:\\dir\nŻółć Ωμέγα"),
                               FWarszawa, FOther);

        // Events this week at the scale's place (Łódź) and at Beta's head office.
        const QString today = zorClock::Today().toString(Qt::ISODate);
        const QString tomorrow = zorClock::Today().addDays(1).toString(Qt::ISODate);
        // Installation and service at the scale (Łódź) today and tomorrow, which is inside every
        // seven-day window the tests use starting today.
        EventAt(zorEventType::Installation, zorEventStatus::Finished, today + QStringLiteral(" 08:00"),
                QStringLiteral("Montaż wagi"), FScale, 0);
        EventAt(zorEventType::Service, zorEventStatus::Finished, tomorrow + QStringLiteral(" 09:30"),
                QStringLiteral("Przegląd"), FScale, 0);
        // The legalisation has an empty description, so the event lists must cope with a missing
        // text.
        EventAt(zorEventType::LegalVerification, zorEventStatus::Finished, today + QStringLiteral(" 10:00"), QString(),
                FScale, 0);
        // A type made here on top of the built-in event types. Beta gets one to-do meeting and one
        // finished meeting, and only one marker is expected for open tasks.
        const qint32 meeting = FFix->Exec(QStringLiteral("INSERT INTO ZDARZENIA_TYPY (NAZWA) VALUES ('Spotkanie') "
                                                         "RETURNING ID"));
        EventAt(meeting, zorEventStatus::ToDo, today + QStringLiteral(" 12:00"), QStringLiteral("Zadzwonić"), 0,
                FCustomerB);
        EventAt(meeting, zorEventStatus::Finished, today + QStringLiteral(" 13:00"), QStringLiteral("Nieistotne"), 0,
                FCustomerB);

        // A knowledge type with an address field: one element names a town, one does not.
        FKnowledgeType = FFix->Exec(QStringLiteral("INSERT INTO WIEDZA_TYPY (NAZWA) VALUES ('Punkty') RETURNING ID"));
        // The field marked ADRES=1 is the one whose value is placed on the map. The 'Nazwa' field
        // is not an address.
        const qint32 nameField =
            FFix->Exec(QStringLiteral("INSERT INTO WIEDZA_POLA (ID_TYP, NAZWA) VALUES (%1, 'Nazwa') RETURNING ID")
                           .arg(FKnowledgeType));
        const qint32 addressField = FFix->Exec(
            QStringLiteral("INSERT INTO WIEDZA_POLA (ID_TYP, NAZWA, ADRES) VALUES (%1, 'Adres', 1) RETURNING ID")
                .arg(FKnowledgeType));
        // The first address ends with a shipped town and can be placed. The second names no town
        // and ends up unplaced.
        const QStringList elements[] = {{QStringLiteral("Skład"), QStringLiteral("ul. Długa 5, 00-001 Warszawa")},
                                        {QStringLiteral("Pole"), QStringLiteral("Gdzieś daleko 7")}};
        for (const QStringList &e : elements) {
            const qint32 number = FFix->Exec(
                QStringLiteral("INSERT INTO WIEDZA_ELEMENTY (ID_TYP) VALUES (%1) RETURNING NUMER").arg(FKnowledgeType));
            FFix->Exec(QStringLiteral("INSERT INTO WIEDZA_WARTOSCI (NUMER, ID_POLE, WARTOSC) VALUES (%1, %2, '%3') "
                                      "RETURNING ID")
                           .arg(number)
                           .arg(nameField)
                           .arg(e.at(0)));
            FFix->Exec(QStringLiteral("INSERT INTO WIEDZA_WARTOSCI (NUMER, ID_POLE, WARTOSC) VALUES (%1, %2, '%3') "
                                      "RETURNING ID")
                           .arg(number)
                           .arg(addressField)
                           .arg(e.at(1)));
        }

        // Set before the view exists, so page scripts get up to ten seconds to answer Run calls.
        TMapView::ScriptTimeoutMs = 10000;
        FModule = std::make_unique<TModuleMapManager>(*FConnection);
        WriteSettings(false, QString());
        FView = std::make_unique<TMapView>(QStringLiteral("http://127.0.0.1:9/{z}/{x}/{y}.png"));
        FView->resize(800, 600);
        FView->show();
        // The spy is created before Load so that a fast loadFinished is not missed.
        QSignalSpy loaded(FView.get(), &QWebEngineView::loadFinished);
        QUrl url = QUrl::fromLocalFile(PageFile);
        // The page reads its language from the query string.
        url.setQuery(QStringLiteral("lang=1"));
        FView->Load(url);
        QVERIFY(loaded.wait(30000));
        QVERIFY(loaded.first().first().toBool());
        // Load success alone is not enough; the page's own readiness must also be reported before
        // any test talks to it.
        QVERIFY(FView->IsComplete());
    }

    // Teardown frees the page and module before the fixture and connection, and closes the
    // connection before the database is dropped.
    void cleanupTestCase()
    {
        FView.reset();
        FModule.reset();
        FFix.reset();
        FConnection.reset();
        if (FDb)
            FDb->Drop();
    }

    // Which places each toggle draws for the user (his own parties only).
    void loadUserMap_data()
    {
        // Toggle letters: C, P and S for address types; i, s, l and t for events. regionFilter
        // limits the map to mazowieckie, and knowledge adds the 'Punkty' type.
        QTest::addColumn<QString>("toggles");
        QTest::addColumn<bool>("regionFilter");
        QTest::addColumn<bool>("knowledge");
        QTest::addColumn<QList<int>>("types");
        QTest::addColumn<int>("unplaced");

        using L = QList<int>;
        QTest::newRow("nothing set") << QString() << false << false << L{} << 0;
        QTest::newRow("customers") << "C" << false << false << L{1, 1} << 0;
        QTest::newRow("producers") << "P" << false << false << L{2} << 0;
        QTest::newRow("scale installations") << "S" << false << false << L{3} << 0;
        QTest::newRow("all address types, never a chance") << "CPS" << false << false << L{1, 1, 2, 3} << 0;
        // Only Alfa is in Warszawa, inside mazowieckie. Beta's Kraków is filtered out, which
        // leaves a single marker.
        QTest::newRow("customers in one region") << "C" << true << false << L{1} << 0;
        QTest::newRow("installations") << "i" << false << false << L{6} << 0;
        QTest::newRow("services") << "s" << false << false << L{7} << 0;
        QTest::newRow("legalisations") << "l" << false << false << L{8} << 0;
        QTest::newRow("open tasks: another type with status 3") << "t" << false << false << L{9} << 0;
        // The three scale events share Łódź and the scale, so they form one marker of a separate
        // type rather than three.
        QTest::newRow("events at one place and name") << "isl" << false << false << L{5} << 0;
        // All events sit in Łódź or at Beta's Kraków office, so the mazowieckie filter leaves
        // nothing.
        QTest::newRow("events in a region without them") << "isl" << true << false << L{} << 0;
        // Skład's address names Warszawa and is drawn. Pole's address names no town and adds 1 to
        // unplaced.
        QTest::newRow("knowledge: a town found, a text without one") << QString() << false << true << L{0} << 1;
    }

    void loadUserMap()
    {
        QFETCH(QString, toggles);
        QFETCH(bool, regionFilter);
        QFETCH(bool, knowledge);
        QFETCH(QList<int>, types);
        QFETCH(int, unplaced);

        TMapToggles t;
        t.Customers = toggles.contains(QLatin1Char('C'));
        t.Producers = toggles.contains(QLatin1Char('P'));
        t.ScaleInstallations = toggles.contains(QLatin1Char('S'));
        t.Installations = toggles.contains(QLatin1Char('i'));
        t.Services = toggles.contains(QLatin1Char('s'));
        t.Legalisations = toggles.contains(QLatin1Char('l'));
        t.OpenTasks = toggles.contains(QLatin1Char('t'));
        // The window runs from today at midnight to seven days ahead, just before midnight, so
        // tomorrow's service falls inside it.
        const QDateTime from(zorClock::Today(), QTime(0, 0));
        const QDateTime to(zorClock::Today().addDays(7), QTime(23, 59, 59, 990));
        auto m = Manager();
        const int count = m->LoadUserMap(FUser, t, regionFilter ? QList<qint32>{FRegionMazowieckie} : QList<qint32>{},
                                         knowledge ? QList<qint32>{FKnowledgeType} : QList<qint32>{}, from, to);
        const TState s = State();
        // The returned count includes places that could not be drawn. For the knowledge row that
        // is one marker plus one unplaced place, so 2.
        QCOMPARE(count, types.size() + unplaced);
        QCOMPARE(s.Types(), types);
        QCOMPARE(s.Unplaced, unplaced);
        QCOMPARE(m->Unplaced(), unplaced);
    }

    // Two events at one place and name: one marker listing both, in date
    // order, each line with its own caption; the scale's serial number leads.
    void eventsAtOnePlaceShareAMarker()
    {
        // Legalisations stay off, so only the installation (today 08:00) and the service (tomorrow
        // 09:30) are grouped.
        TMapToggles t;
        t.Installations = t.Services = true;
        auto m = Manager();
        QCOMPARE(m->LoadUserMap(FUser, t, {}, {}, QDateTime(zorClock::Today(), QTime(0, 0)),
                                QDateTime(zorClock::Today().addDays(7), QTime(23, 59, 59))),
                 1);
        const TState s = State();
        QCOMPARE(s.Types(), QList<int>{zorMarkerType::SeveralEvents});
        const QString html = Popup(0).value(QLatin1String("html")).toString();
        // The popup lists events by date, so today's installation label must come before
        // tomorrow's service label. Requiring both positions to be above 0 also rules out a
        // missing label.
        const int installation = html.indexOf(QStringLiteral("Montaż</b>"));
        const int service = html.indexOf(QStringLiteral("Serwis</b>"));
        QVERIFY2(installation > 0 && service > installation, qPrintable(html));
        QVERIFY(html.contains(QStringLiteral("Nr seryjny wagi: <b>SN-")));
        QVERIFY(html.contains(QStringLiteral("Montaż wagi")));
        // Łódź, where the scale stands.
        QCOMPARE(qRound(s.Markers.first().Lat * 100), 5176);
    }

    // "Od" after "Do": nothing is drawn and the count is 0.
    void eventWindowBackwardsDrawsNothing()
    {
        // Every event toggle is on, so a count of 0 can only come from the reversed window.
        TMapToggles t;
        t.Installations = t.Services = t.Legalisations = t.OpenTasks = true;
        auto m = Manager();
        // From is seven days ahead and To is today, which is a window with no valid time in it.
        QCOMPARE(m->LoadUserMap(FUser, t, {}, {}, QDateTime(zorClock::Today().addDays(7), QTime(0, 0)),
                                QDateTime(zorClock::Today(), QTime(23, 59, 59))),
                 0);
        QCOMPARE(State().Count, 0);
    }

    // A hostile name reaches the page without its quotes, shown as text:
    // no markup of it survives and nothing of it runs.
    void textsReachThePageAsText()
    {
        // The hostile party belongs to FOther, yet ShowPartyOnMap still draws it because it asks
        // for the party by id.
        auto m = Manager();
        QCOMPARE(m->ShowPartyOnMap(FHostile, 0), 1);
        QCOMPARE(State().Count, 1);
        const QJsonObject popup = Popup(0);
        const QString text = popup.value(QLatin1String("text")).toString();
        const QString html = popup.value(QLatin1String("html")).toString();
        // Comparing with the stored name shows that double and single quotes, the semicolon, the
        // newline and the handler's quotes are dropped. Angle brackets and the backslash stay as
        // plain text.
        QVERIFY2(text.contains(QStringLiteral("Firma Cud X </script><img src=x onerror=window.zorHacked=1> "
                                              "C:\\dirŻółć Ωμέγα")),
                 qPrintable(text));
        // The html form may hold escaped text, but never a real img or script tag taken from the
        // name.
        QVERIFY2(!html.contains(QStringLiteral("<img")) && !html.contains(QStringLiteral("<script")), qPrintable(html));
        // Had the handler run, window.zorHacked would be 1 and its type would be "number".
        QCOMPARE(FView->Run(QStringLiteral("typeof window.zorHacked")).toString(), QStringLiteral("undefined"));
        QCOMPARE(
            FView->Run(QStringLiteral("document.querySelectorAll('img[src=x], script:not([src])').length")).toInt(),
            1); // the page's own inline script alone
    }

    // A shipped town's address lands on the town; a town without a
    // position is counted as not placed; a party without addresses gives 0.
    void placesLandOnTheirTowns()
    {
        // Alfa has two places: its head office and the site of the scale it owns.
        auto m = Manager();
        QCOMPARE(m->ShowPartyOnMap(FCustomerA, 0), 2); // head office in Warszawa, the scale's place in Łódź
        TState s = State();
        QCOMPARE(s.Count, 2);
        QCOMPARE(s.Types(), (QList<int>{zorMarkerType::Customer, zorMarkerType::ScaleInstallation}));
        for (const TMarker &marker : s.Markers)
            if (marker.Type == zorMarkerType::Customer) {
                // Coordinates are compared to two decimals. For example, 52.2297 * 100 = 5222.97,
                // which rounds to 5223.
                QCOMPARE(qRound(marker.Lat * 100), 5223);
                QCOMPARE(qRound(marker.Lon * 100), 2101);
            }
        // A single scale gives one marker, at its own place only.
        QCOMPARE(m->ShowScaleOnMap(FScale), 1);
        QCOMPARE(State().Types(), QList<int>{zorMarkerType::ScaleInstallation});

        const qint32 lost = FFix->Party(zorPartyType::Customer, QStringLiteral("Zagubiony"), FNowhere, FOther);
        // The call counts one place, but the page draws nothing and reports that place as
        // unplaced.
        QCOMPARE(m->ShowPartyOnMap(lost, 0), 1);
        s = State();
        QCOMPARE(s.Count, 0);
        QCOMPARE(s.Unplaced, 1);
        QCOMPARE(m->Unplaced(), 1);

        // A party inserted with no town has no addresses, so nothing is counted or drawn.
        QCOMPARE(m->ShowPartyOnMap(FEmpty, 0), 0);
        QCOMPARE(State().Count, 0);
        // Id 0 names no scale, so the result is 0.
        QCOMPARE(m->ShowScaleOnMap(0), 0);
    }

    // Every town the tool ships has a position inside its country.
    void shippedTownsHavePositionsInTheirCountries()
    {
        // Rough latitude and longitude bounds per country name, as stored in the catalogue.
        struct TBox {
            double LatMin, LatMax, LonMin, LonMax;
        };
        const QHash<QString, TBox> boxes = {
            {QStringLiteral("Polska"), {49.0, 54.9, 14.1, 24.2}},
            {QStringLiteral("Niemcy"), {47.2, 55.1, 5.8, 15.1}},
            {QStringLiteral("Czechy"), {48.5, 51.1, 12.0, 18.9}},
            {QStringLiteral("Słowacja"), {47.7, 49.7, 16.8, 22.6}},
            {QStringLiteral("Litwa"), {53.9, 56.5, 20.9, 26.9}},
            {QStringLiteral("Ukraina"), {44.3, 52.4, 22.1, 40.3}},
            {QStringLiteral("Wielka Brytania"), {49.9, 60.9, -8.2, 1.8}},
        };
        int shipped = 0;
        for (const TLocationCountry &c : LocationCatalogue()) {
            // Every country the catalogue ships must have a box here. Otherwise its towns could
            // not be checked.
            QVERIFY2(boxes.contains(QString::fromUtf8(c.Name)), c.Name);
            for (const TLocationRegion &r : c.Regions)
                shipped += r.Cities.size();
        }
        TFbTransaction tr(*FConnection, QStringLiteral("gazetteer"));
        TFbQuery q(tr, QStringLiteral("SELECT KRAJ, MIASTO, LAT, LON FROM MIASTA_POBIERZ_WSPOLRZEDNE"));
        q.Open();
        int placed = 0;
        while (q.Next()) {
            // A country missing from the hash gets an all-zero box, which no real town position
            // fits.
            const TBox box = boxes.value(q.Field(0).AsString(), TBox{0, 0, 0, 0});
            const double lat = q.Field(2).AsDouble(), lon = q.Field(3).AsDouble();
            QVERIFY2(lat >= box.LatMin && lat <= box.LatMax && lon >= box.LonMin && lon <= box.LonMax,
                     qPrintable(q.Field(1).AsString()));
            ++placed;
        }
        tr.Commit();
        // Equal counts mean the view returns one positioned row for each town the catalogue ships.
        QCOMPARE(placed, shipped);
    }

    // The geocoder: off, nothing is asked; on, each new street address
    // once, found ones move their markers, garbage leaves the town position,
    // and the next fill asks nothing.
    void geocoderAsksOncePerAddress()
    {
        TGeocodeServer server;
        // The cache file is deleted so that lookups from earlier runs do not answer for the
        // server.
        QFile::remove(TMapGeocoder::DefaultCacheFile());
        // A short pause between requests keeps the test fast while lookups still go out one at a
        // time.
        TMapGeocoder::IntervalMs = 20;
        TMapToggles t;
        t.Customers = true;

        // The server URL is set, but the switch is off. No geocoder exists, so the server must
        // stay silent.
        WriteSettings(false, server.Url());
        {
            auto m = Manager();
            QVERIFY(!m->Geocoder());
            QCOMPARE(m->LoadUserMap(FUser, t, {}, {}, QDateTime(), QDateTime()), 2);
            // Gives any stray request time to reach the server before checking that none came.
            QTest::qWait(200);
            QVERIFY(server.Asked.isEmpty());
        }

        WriteSettings(true, server.Url());
        // Keys must equal the query the geocoder builds, which is country, region, town, postal
        // code and street joined by ", ".
        server.Answers.insert(QStringLiteral("Polska, mazowieckie, Warszawa, 00-001, Główna 1"),
                              QByteArrayLiteral("[{\"lat\":\"52.2500\",\"lon\":\"21.0500\"}]"));
        server.Answers.insert(QStringLiteral("Polska, małopolskie, Kraków, 00-001, Główna 1"),
                              QByteArrayLiteral("<html>garbage</html>"));
        {
            auto m = Manager();
            QVERIFY(m->Geocoder());
            QCOMPARE(m->LoadUserMap(FUser, t, {}, {}, QDateTime(), QDateTime()), 2);
            // Waits until every queued lookup has been answered before reading the page.
            QTRY_COMPARE_WITH_TIMEOUT(m->Geocoder()->Pending(), 0, 10000);
            QCOMPARE(server.Asked.size(), 2);
            // Every request sent the tool's User-Agent header.
            QVERIFY(!server.Agents.contains(false));
            const TState s = State();
            QList<int> lats;
            for (const TMarker &marker : s.Markers)
                lats.append(qRound(marker.Lat * 100));
            std::sort(lats.begin(), lats.end());
            // Warszawa moves to the answered latitude: "52.2500" * 100 = 5225. Kraków's HTML
            // answer is not JSON, so it keeps its town latitude of 5006.
            QCOMPARE(lats, (QList<int>{5006, 5225})); // Kraków stays, Warszawa moved to the street
        }
        {
            // A new manager on the same settings and cache file. Only addresses missing from the
            // cache are looked up again.
            auto m = Manager();
            QCOMPARE(m->LoadUserMap(FUser, t, {}, {}, QDateTime(), QDateTime()), 2);
            // Gives the repeated lookup time to reach the server before the count is checked.
            QTest::qWait(300);
            // Only the garbage answer, which was not kept, is asked again.
            QCOMPARE(server.Asked.size(), 3);
            QCOMPARE(server.Asked.last(), QStringLiteral("Polska, małopolskie, Kraków, 00-001, Główna 1"));
            QTRY_COMPARE_WITH_TIMEOUT(m->Geocoder()->Pending(), 0, 10000);
            const TState s = State();
            QVERIFY(std::any_of(s.Markers.cbegin(), s.Markers.cend(),
                                [](const TMarker &marker) { return qRound(marker.Lat * 100) == 5225; }));
        }
        // Switches the geocoder off again so later tests run without lookups.
        WriteSettings(false, QString());
    }

    // The map window: without a network it opens and says so; a request
    // for a party without addresses waits for the page and reports 0.
    void windowWithoutNetwork()
    {
        const auto saved = TFormUserMaps::HasNetwork;
        // The window checks for a network while it is being built, so the override can be restored
        // straight after construction.
        TFormUserMaps::HasNetwork = [] { return false; };
        TFormUserMaps::PageFileOverride = PageFile;
        TMapWindowContext context;
        context.Connection = FConnection.get();
        context.Settings = FIni.get();
        auto *window = new TFormUserMaps(context);
        TFormUserMaps::HasNetwork = saved;
        window->show();
        // The window opens even without a network and shows the no-network status text.
        QVERIFY(window->StatusText()->text().contains(strtxtUserMaps_019));
        QCOMPARE(window->UserCombo()->itemText(0), strtxtUserMaps_004 + QLatin1Char(' ') + strtxtUserMaps_003);
        // The window's date range runs seven days ahead by default, the same span the manager
        // tests use.
        QCOMPARE(window->DateTo()->date(), zorClock::Today().addDays(7));
        // Refresh stays disabled until the page has loaded.
        QVERIFY(!window->Action("AkcRefreshUser")->isEnabled());

        // Posted before the page is ready: the window waits for it.
        zorPostMessage(window, WM_SHOW_ADDRESS_ON_MAP, FEmpty, 0);
        // The message was posted before the page loaded. The window holds it until the page is
        // ready, then reports 0 places for the empty party.
        QTRY_VERIFY_WITH_TIMEOUT(window->StatusText()->text().contains(zorFormat(strtxtUserMaps_014, 0)), 30000);
        QVERIFY(window->StatusText()->text().contains(strtxtUserMaps_019));
        // The no-network text stays in the status after the report, and refresh is enabled once
        // the page is ready.
        QVERIFY(window->Action("AkcRefreshUser")->isEnabled());

        // A scale request after the page is ready is handled directly and reports its one place.
        zorPostMessage(window, WM_SHOW_SCALE_ON_MAP, FScale, 0);
        QTRY_VERIFY_WITH_TIMEOUT(window->StatusText()->text().contains(zorFormat(strtxtUserMaps_014, 1)), 10000);
        // The page override is cleared after the window closes, so later code uses the normal page
        // file.
        window->close();
        TFormUserMaps::PageFileOverride.clear();
    }
};

// QTEST_MAIN creates the application that widgets and QWebEngineView need, then runs the private
// slots in declaration order. The shared data from initTestCase therefore exists before any test
// runs.
QTEST_MAIN(TestUserMap)
#include "tst_userMap.moc"
