#include "zorStartup.h"

#include "fbConnection.h"
#include "frmMainZOR.h"

#include <QApplication>

void zorInitApplication(QApplication &app)
{
    QApplication::setApplicationName(QStringLiteral("Tremola"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tremola"));
    QApplication::setApplicationVersion(QStringLiteral(TREMOLA_VERSION));
    // The embedded engine must find a usable lock folder before the first
    // database is opened.
    TFbConnection::PrepareEmbeddedEngine();
}

int zorRunProgram(QApplication &app)
{
    TFormMainZor main;
    switch (main.CreateMain()) {
    case TFormMainZor::StartOk:
        return app.exec();
    case TFormMainZor::StartLoginCancelled:
        return 0;
    default:
        return 1;
    }
}
