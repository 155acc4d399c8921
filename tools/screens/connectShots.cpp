// Renders the connection failure messages of the login window, the server
// password window, the progress window with its cancel, and a connection
// test that succeeds through a connection parameters file, in both
// languages, to PNG files for review:
//   tremola-screens-connect <output folder>
// Everything lives in a temporary folder. The parameters file test needs
// the test server and its password in TREMOLA_TEST_SYSDBA_PASSWORD.

#include "fbConnection.h"
#include "fbError.h"
#include "frmAppMessages.h"
#include "frmConfigDb.h"
#include "frmProgress.h"
#include "frmServerPassword.h"
#include "frmUserLogin.h"
#include "modDataBase.h"
#include "modUserManager.h"
#include "testDatabase.h"
#include "zorIniManager.h"
#include "zorResources.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace {

QString Out;
QString Suffix;

void Write(const QImage &image, const QString &name)
{
    const QString path = Out + u'/' + name + u'-' + Suffix + QStringLiteral(".png");
    image.save(path);
    std::printf("%s\n", qPrintable(path));
}

// The window behind with the modal window over its middle, as the user sees them.
QImage Over(QWidget *behind, QWidget *modal)
{
    const QPixmap back = behind->grab();
    const QPixmap front = modal->grab();
    // The modal window over the lower half of the one behind.
    const int top = back.height() / 2;
    const QSize size(qMax(back.width(), front.width()) + 60, top + front.height() + 30);
    QImage image(size, QImage::Format_ARGB32);
    image.fill(QColor(0x60, 0x60, 0x60));
    QPainter p(&image);
    p.drawPixmap((size.width() - back.width()) / 2, 10, back);
    const QPoint at((size.width() - front.width()) / 2, top + 20);
    p.fillRect(QRect(at + QPoint(4, 4), front.size()), QColor(0, 0, 0, 90));
    p.drawPixmap(at, front);
    p.setPen(Qt::darkGray);
    p.drawRect(QRect(at, front.size()).adjusted(0, 0, -1, -1));
    return image;
}

// Runs action; the first message window it opens is grabbed over behind
// and closed.
void GrabMessage(QWidget *behind, const QString &name, const std::function<void()> &action)
{
    QTimer poll;
    bool done = false;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *m = qobject_cast<TFormAppMessages *>(QApplication::activeModalWidget());
        if (!m || done)
            return;
        done = true;
        QTest::qWait(100);
        Write(Over(behind, m), name);
        m->ButtonOk()->click();
    });
    poll.start();
    action();
    if (!done)
        std::printf("no message for %s\n", qPrintable(name));
}

void Show(QWidget *w)
{
    w->show();
    (void)QTest::qWaitForWindowExposed(w);
    QApplication::processEvents();
}

void MakeDatabase(const QString &path)
{
    TFbConnectParams p;
    p.database = path;
    TFbConnection::CreateDatabase(p, 8192, false);
}

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tremola"));
    TFbConnection::PrepareEmbeddedEngine();
    Out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/tremola-screens-connect");
    QDir().mkpath(Out);

    const QString settings = home.filePath(QStringLiteral("config_main.inizor"));
    TIniManager::CreateInitialFile(settings);
    TIniManager ini(settings);
    ini.LoadSettings();
    ini.SaveLastLogin(QStringLiteral("Admin"));

    // A local database file cut short, and a parameters file naming a
    // server where nothing listens.
    const QString damaged = home.filePath(QStringLiteral("zor.fdb"));
    try {
        MakeDatabase(damaged);
    } catch (const TFbError &e) {
        std::printf("%s\n", e.what());
        return 1;
    }
    {
        QFile f(damaged);
        f.resize(f.size() / 2);
    }
    const QString down = home.filePath(QStringLiteral("serwer.zorx"));
    // Port 1 of this computer refuses at once, as a stopped server does.
    TModuleDataBase::WriteParamsFile(
        down, {QStringLiteral("127.0.0.1/1"), QStringLiteral("/srv/firebird/zor.fdb"), QStringLiteral("haslo")});

    TModuleDataBase database(&ini);
    TUserManager users(database.Connection(), &ini);
    std::unique_ptr<TTestDatabase> server;
    const bool haveServer = TTestDatabase::SkipReason(TFbTestMode::Remote).isEmpty();
    if (haveServer) {
        try {
            server = std::make_unique<TTestDatabase>(TFbTestMode::Remote);
            server->CreateWithSchema();
        } catch (const TFbError &e) {
            std::printf("%s\n", e.what());
            server.reset();
        }
    }

    for (int lang : {1, 2}) {
        TModuleDispacher::SetActiveLanguage(lang);
        Suffix = lang == 1 ? QStringLiteral("pl") : QStringLiteral("en");

        // Login: a damaged local file.
        ini.SaveDatabaseSettings(true, QStringLiteral("localhost"), QString(), QString());
        {
            TFormUserLogin login(&ini, &database, &users, damaged);
            login.EditPassword()->setText(QStringLiteral("haslo"));
            Show(&login);
            GrabMessage(&login, QStringLiteral("login-damaged-file"), [&] { login.ButtonOk()->click(); });
        }
        // Login: the server is down.
        ini.SaveDatabaseSettings(false, QStringLiteral("127.0.0.1/1"), down, QString());
        {
            TFormUserLogin login(&ini, &database, &users, damaged);
            login.EditPassword()->setText(QStringLiteral("haslo"));
            Show(&login);
            GrabMessage(&login, QStringLiteral("login-server-down"), [&] { login.ButtonOk()->click(); });
        }
        // The progress window with its cancel, while connecting.
        {
            TzorProgressForcedScope progress(strtxtDbConnect_015, true);
            QApplication::processEvents();
            if (TFormProgress *w = TzorProgress::Window())
                Write(w->grab().toImage(), QStringLiteral("progress-connecting"));
        }
        // The server password window.
        {
            TFormServerPassword ask(QStringLiteral("SYSDBA"), QStringLiteral("192.168.1.10"), true);
            ask.EditPassword()->setText(QStringLiteral("tajne"));
            Show(&ask);
            Write(ask.grab().toImage(), QStringLiteral("server-password"));
        }
        // The connection test through a parameters file, with no server
        // password in the settings.
        if (server) {
            const TFbConnectParams p = server->Params();
            const QString host = p.port > 0 ? QStringLiteral("%1/%2").arg(p.host).arg(p.port) : p.host;
            const QString zorx = home.filePath(QStringLiteral("firma.zorx"));
            TModuleDataBase::WriteParamsFile(zorx, {host, p.database, p.password});
            ini.SaveServerPassword(QString());
            ini.SaveDatabaseSettings(false, host, QString(), p.database);
            TFormConfigDb config(&ini, &database, damaged);
            TFormConfigDb::SetNextOpenFile(zorx);
            config.ButtonUpload()->click();
            Show(&config);
            GrabMessage(&config, QStringLiteral("connection-test-zorx"), [&] { config.ButtonTest()->click(); });
            std::printf("settings SERVER_PASSWORD empty: %s\n", ini.ServerPassword().isEmpty() ? "yes" : "no");
        }
    }
    database.CloseConnection();
    if (server)
        server->Drop();
    return 0;
}
