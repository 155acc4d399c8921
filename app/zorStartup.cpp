#include "zorStartup.h"

#include "zorLog.h"
#include "zorShutdown.h"

#include "fbConnection.h"
#include "frmMainZOR.h"

#include <QApplication>
#include <QIcon>

void zorInitApplication(QApplication &app)
{
    QApplication::setApplicationName(QStringLiteral("Tremola"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tremola"));
    QApplication::setApplicationVersion(QStringLiteral(TREMOLA_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("tremola"));
    QApplication::setWindowIcon(
        QIcon::fromTheme(QStringLiteral("tremola"), QIcon(QStringLiteral(":/icons/tremola.png"))));
    // The embedded engine must find a usable lock folder before the first
    // database is opened.
    TFbConnection::PrepareEmbeddedEngine();
    zorLog::LogDatabaseFailures();
    // SIGTERM and SIGINT end the program cleanly, in place of the client
    // library's own handling.
    zorShutdown::Install();
}

int zorRunProgram(QApplication &app)
{
    TFormMainZor main;
    const TFormMainZor::TStartResult started = main.CreateMain();
    // A signal during start-up: the database is closed, nothing more runs.
    if (zorShutdown::IsEnding())
        return 0;
    switch (started) {
    case TFormMainZor::StartOk: return app.exec();
    case TFormMainZor::StartLoginCancelled: return 0;
    default: return 1;
    }
}
