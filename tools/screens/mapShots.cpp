// Renders the user map window on demo data to PNG files for review, in
// both languages, with and without a network:
//   tremola-screens-map <output folder>
// "With a network" serves generated tiles from a small HTTP server on
// 127.0.0.1 through TILE_URL; "without" points TILE_URL where nothing
// answers, so the map draws on its plain background and says so.

#include "fbConnection.h"
#include "frmUserMaps.h"
#include "modLocationManager.h"
#include "modMapManager.h"
#include "testDatabase.h"
#include "zorDemoData.h"
#include "zorIniManager.h"
#include "zorMapSettings.h"
#include "zorMapView.h"
#include "zorResources.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QDateEdit>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

#include <cstdio>

namespace {

// Answers every request with a 256-pixel tile: a pale land colour with a
// faint grid and its z/x/y, enough to tell a loaded background.
class TTileServer : public QObject {
public:
    TTileServer()
    {
        // Calling listen() with no port lets the system pick a free one. Url() reads it back
        // through serverPort(), so two runs never clash over a fixed port.
        FServer.listen(QHostAddress::LocalHost);
        // One newConnection signal can stand for several waiting sockets, so the loop drains
        // nextPendingConnection() until it returns null.
        connect(&FServer, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *s = FServer.nextPendingConnection()) {
                // Each socket answers its first readyRead with one whole response and then closes.
                // The handler's context is the socket, so the handler goes away with it.
                connect(s, &QTcpSocket::readyRead, s, [s] {
                    const QByteArray request = s->readAll();
                    // The request line "GET /5/17/10.png HTTP/1.1" splits on spaces into three
                    // parts. Part 1 is "/5/17/10.png", which is drawn on the tile. value() gives
                    // an empty array when the request has no space.
                    const QByteArray path = request.split(' ').value(1);
                    QImage tile(256, 256, QImage::Format_RGB32);
                    tile.fill(QColor(0xf2, 0xef, 0xe6));
                    QPainter p(&tile);
                    p.setPen(QColor(0xd0, 0xcc, 0xc0));
                    // i takes 0, 64, 128, 192 and 256, so five lines run each way and cut the tile
                    // into a 4 by 4 grid.
                    for (int i = 0; i <= 256; i += 64) {
                        p.drawLine(i, 0, i, 256);
                        p.drawLine(0, i, 256, i);
                    }
                    p.setPen(QColor(0xa0, 0xa0, 0xb0));
                    p.drawText(QRect(0, 0, 256, 256), Qt::AlignCenter, QString::fromLatin1(path));
                    p.end();
                    QByteArray png;
                    QBuffer buffer(&png);
                    buffer.open(QIODevice::WriteOnly);
                    tile.save(&buffer, "PNG");
                    // Content-Length is the byte count of the PNG. With "Connection: close" and
                    // the disconnect that follows, each socket serves exactly one tile.
                    s->write("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nConnection: close\r\nContent-Length: "
                             + QByteArray::number(png.size()) + "\r\n\r\n" + png);
                    s->disconnectFromHost();
                });
                // The socket is deleted through the event loop once it has disconnected. This is
                // what frees each connection.
                connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
    }
    // {z}, {x} and {y} are left as they are, for whatever loads the tiles to fill in.
    QString Url() const { return QStringLiteral("http://127.0.0.1:%1/{z}/{x}/{y}.png").arg(FServer.serverPort()); }

private:
    QTcpServer FServer;
};

} // namespace

int main(int argc, char *argv[])
{
    // offscreen is only a default. A platform already set in the environment, such as xcb under
    // Xvfb, is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The WebEngine sandbox is switched off only when the effective user id is 0, that is when
    // running as root.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // GPU flags are added only when the caller gave no Chromium flags of their own.
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --disable-gpu-compositing");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tremola"));
    TFbConnection::PrepareEmbeddedEngine();
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/tremola-screens-map");
    QDir().mkpath(out);
    // The window loads its page from the build's script folder instead of its usual place.
    TFormUserMaps::PageFileOverride = QStringLiteral(TREMOLA_JSCRIPT_DIR "/user_map.htm");
    try {
        TTestDatabase db(TFbTestMode::Local);
        db.CreateWithSchema();
        auto conn = db.Connect();
        TDemoOptions demo;
        // 120 customers give the map enough markers to judge crowding.
        demo.Customers = 120;
        FillDemoData(*conn, demo);
        TLocationManager locations(*conn, nullptr);
        TTileServer tiles;
        QTemporaryDir temp;
        const QString file = temp.filePath(QStringLiteral("config_main.inizor"));
        // The settings file lives in a temporary folder that is removed when temp goes out of
        // scope at the end of the try block.
        TIniManager::CreateInitialFile(file);

        // The online pass runs first, then the offline one. Each pass rewrites the settings before
        // any window of that pass is built.
        for (const bool online : {true, false}) {
            TMapSettings map;
            // The offline address keeps the same {z}/{x}/{y} shape, so only the answer from the
            // network differs between the two passes.
            map.TILE_URL = online ? tiles.Url() : QStringLiteral("http://127.0.0.1:9/{z}/{x}/{y}.png");
            // The settings are saved before TIniManager is created and loaded, so the new TILE_URL
            // is what the windows read.
            zorMapSettings::Save(file, map);
            TIniManager ini(file);
            ini.LoadSettings();
            // HasNetwork is replaced for the whole pass. The window sees the same online flag that
            // chose TILE_URL.
            TFormUserMaps::HasNetwork = [online] { return online; };
            for (const int language : {TModuleDispacher::Polish, TModuleDispacher::English}) {
                TModuleDispacher::SetActiveLanguage(language);
                TMapWindowContext context;
                context.Connection = conn.get();
                context.Settings = &ini;
                context.Locations = &locations;
                // A new window is made for each language, so the active language is in force when
                // it is built. It is closed after its picture is taken.
                auto *w = new TFormUserMaps(context);
                w->resize(1150, 760);
                w->show();
                (void)QTest::qWaitForWindowExposed(w);
                // The result of the 30-second wait is ignored. A page that never becomes ready is
                // still grabbed and saved.
                QTest::qWaitFor([w] { return w->IsPageReady(); }, 30000);
                // Every address layer is switched on, so all kinds of places are drawn on the map.
                for (const char *toggle : {"AkcAddressCust", "AkcAddressProd", "AkcAddressScale", "AkcAddressAssembly",
                                           "AkcAddressService", "AkcAddressLegalisation", "AkcAddressToDo"})
                    w->Action(toggle)->setChecked(true);
                // The range runs from 60 days before today to 60 days after, 121 days in all,
                // around the current date of the demo data.
                w->DateFrom()->setDate(QDate::currentDate().addDays(-60));
                w->DateTo()->setDate(QDate::currentDate().addDays(60));
                w->RefreshUser();
                QTest::qWait(online ? 2500 : 5000); // tiles, or the tile check that finds none
                // For example, an output folder "/tmp/m", Polish, online gives
                // "/tmp/m/map_pl_online.png".
                const QString name =
                    QStringLiteral("%1/map_%2_%3.png")
                        .arg(out, language == TModuleDispacher::Polish ? QStringLiteral("pl") : QStringLiteral("en"),
                             online ? QStringLiteral("online") : QStringLiteral("offline"));
                w->grab().save(name);
                // The status text is printed beside the file name, so the console shows what the
                // window reported about its tiles.
                std::printf("%s  (%s)\n", qPrintable(name), qPrintable(w->StatusText()->text()));
                w->close();
                // Pending events run here, so the close takes effect before the next window is
                // built.
                QApplication::processEvents();
            }
        }
        // The connection is released before the database is dropped.
        conn.reset();
        db.Drop();
    } catch (const std::exception &e) {
        // Any std::exception stops the run with its message on stderr and exit code 1.
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
