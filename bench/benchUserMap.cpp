// The user map with 5,000 places: 5,000 customers, each with a head office
// in one of the towns the tool ships, in a temporary embedded database.
// Prints the time until the page reports all markers (the manager's fill
// through the web view) beside a raw fetch of MAPA_POBIERZ_DANE through
// the data layer, their ratio, then the page's answer time to a call and
// the time of a zoom step with every marker on the map.
//
//   tremola-bench-user-map [places=5000] [rounds=3]
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.

#include "fbConnection.h"
#include "fbQuery.h"
#include "fbScript.h"
#include "fbTransaction.h"
#include "modMapManager.h"
#include "zorLocationData.h"
#include "zorMapView.h"
#include "zorResources.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

void Fill(TFbConnection &c, int places)
{
    // FillLocations runs first, because the customers below are placed in the towns it leaves in
    // MIASTA.
    FillLocations(c);
    TFbTransaction tr(c, QStringLiteral("fill"));
    std::vector<qint32> towns;
    {
        // Town ids are read in id order, so customer i always lands in the (i mod n)-th town, and
        // runs with equal counts give the same layout.
        TFbQuery q(tr, QStringLiteral("SELECT ID FROM MIASTA ORDER BY ID"));
        q.Open();
        while (q.Next())
            towns.push_back(q.Field(0).AsInt());
    }
    // Both inserts are prepared once and executed again for each customer with new parameters.
    TFbQuery party(tr);
    party.Prepare(QStringLiteral("INSERT INTO KLIENCI (TYP, NAZWA) VALUES (1, :NAZWA) RETURNING ID"));
    TFbQuery address(tr);
    address.Prepare(QStringLiteral("INSERT INTO ADRESY (ID_KLIENT, ID_TYP_ADRES, ID_MIASTO, ULICA, POCZTA) "
                                   "VALUES (:ID_KLIENT, 3, :ID_MIASTO, :ULICA, '00-001')"));
    for (int i = 0; i < places; ++i) {
        // The number is padded to five digits, so i=0 gives "Klient 00001". Every name differs, so
        // the raw fetch's distinct keeps one row per customer.
        party.ParamByName("NAZWA").SetString(QStringLiteral("Klient %1").arg(i + 1, 5, 10, QLatin1Char('0')));
        party.Execute();
        // The new customer's id is read from the row that RETURNING gave the Execute just before.
        address.ParamByName("ID_KLIENT").SetInt(party.FieldByName("ID").AsInt());
        address.ParamByName("ID_MIASTO").SetInt(towns.at(size_t(i) % towns.size()));
        // Street numbers cycle from 1 to 200.
        address.ParamByName("ULICA").SetString(QStringLiteral("Długa %1").arg(i % 200 + 1));
        address.Execute();
    }
    // All customers and addresses are committed together, once.
    tr.Commit();
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // QtWebEngine does not start under root with its sandbox on, so the sandbox is turned off only
    // for root.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // Turns the GPU off unless flags are already given.
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --disable-gpu-compositing");
    QApplication app(argc, argv);
    const int places = argc > 1 ? std::max(1, atoi(argv[1])) : 5000;
    const int rounds = argc > 2 ? std::max(1, atoi(argv[2])) : 3;
    TFbConnection::PrepareEmbeddedEngine();
    TModuleDispacher::SetActiveLanguage(TModuleDispacher::Polish);

    QTemporaryDir dir;
    TFbConnectParams params;
    params.database = dir.filePath(QStringLiteral("map.fdb"));
    TFbConnection::CreateDatabase(params, 8192, false);
    TFbConnection c;
    c.Attach(params);
    TFbScript::RunScriptFolder(c, QStringLiteral(TREMOLA_DATABASE_DIR));
    QElapsedTimer clock;
    clock.start();
    Fill(c, places);
    std::printf("user map: %d places at the towns of %d countries, filled in %.1f s\n", places,
                int(LocationCatalogue().size()), clock.elapsed() / 1000.0);

    TMapView view(QStringLiteral("http://127.0.0.1:9/{z}/{x}/{y}.png"));
    view.resize(1000, 700);
    view.show();
    // The spy is made before Load, so a loadFinished emitted during loading is not missed.
    QSignalSpy loaded(&view, &QWebEngineView::loadFinished);
    QUrl url = QUrl::fromLocalFile(QStringLiteral(TREMOLA_JSCRIPT_DIR "/user_map.htm"));
    url.setQuery(QStringLiteral("lang=1"));
    view.Load(url);
    // Waits at most 60 seconds. Both the signal and IsComplete must hold, or the run stops with 1.
    if (!loaded.wait(60000) || !view.IsComplete()) {
        std::fprintf(stderr, "the map page did not load\n");
        return 1;
    }
    TModuleMapManager module(c);
    TMapManager manager(module, &view, nullptr);

    std::vector<double> raw, fill;
    TMapToggles toggles;
    toggles.Customers = true;
    for (int r = 0; r < rounds; ++r) {
        {
            // The timer restarts after the transaction begins, and the commit follows the reading
            // of the time. The raw figure therefore covers opening the query and reading every
            // field.
            TFbTransaction tr(c, QStringLiteral("raw"), true);
            clock.restart();
            // Every row has a distinct customer name, so distinct collapses nothing and the row
            // count should equal places.
            TFbQuery q(tr, QStringLiteral("select distinct id_kraj, id_miasto, id_region, typ_adresu, kraj, miasto, "
                                          "region, ulica, poczta, nazwa from MAPA_POBIERZ_DANE(0)"));
            q.Open();
            int rows = 0;
            while (q.Next()) {
                for (int i = 0; i < q.FieldCount(); ++i)
                    q.Field(i).AsString();
                ++rows;
            }
            raw.push_back(clock.nsecsElapsed() / 1e6);
            tr.Commit();
            if (rows != places)
                std::fprintf(stderr, "raw fetch read %d rows\n", rows);
        }
        clock.restart();
        // The timed span runs through the reply to mapState(), so it lasts until the page itself
        // reports its markers, not only until the manager has sent them.
        const int count = manager.LoadUserMap(0, toggles, {}, {}, QDateTime(), QDateTime());
        const QJsonObject state =
            QJsonDocument::fromJson(view.Run(QStringLiteral("mapState()")).toString().toUtf8()).object();
        fill.push_back(clock.nsecsElapsed() / 1e6);
        // Warns when either the manager's count or the page's own count differs from places.
        if (count != places || state.value(QLatin1String("count")).toInt() != places)
            std::fprintf(stderr, "the page reports %d markers of %d\n", state.value(QLatin1String("count")).toInt(),
                         count);
    }
    const double rawMs = Median(raw), fillMs = Median(fill);
    std::printf("raw fetch of MAPA_POBIERZ_DANE:        %8.1f ms\n", rawMs);
    std::printf("until the page reports all markers:    %8.1f ms\n", fillMs);
    std::printf("ratio:                                 %8.1f x\n", rawMs > 0 ? fillMs / rawMs : 0.0);

    std::vector<double> answer;
    // Fifty round trips of a small page call; the median of 50 is the 26th value in order.
    for (int i = 0; i < 50; ++i) {
        clock.restart();
        view.Run(QStringLiteral("unplacedCount()"));
        answer.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::printf("page answer to a call (median of 50):  %8.2f ms\n", Median(answer));

    std::vector<double> zoom;
    // The zoom alternates +1 and -1, so every pair ends at the starting level. Six steps give a
    // median at index 3.
    for (int i = 0; i < 6; ++i) {
        clock.restart();
        view.Run(QStringLiteral("map.setZoom(map.getZoom() + %1, {animate: false}); map.getZoom()")
                     .arg(i % 2 == 0 ? 1 : -1));
        view.Run(QStringLiteral("cluster.getVisibleParent ? 1 : 0")); // after the clusters were redrawn
        zoom.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::printf("zoom step with all markers (median):   %8.1f ms\n", Median(zoom));
    return 0;
}
