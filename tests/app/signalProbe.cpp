// The program's own entry (zorInitApplication, zorRunProgram) with the login
// window answered from the environment, for the suite that ends it with
// signals. Prints "ready" once the main window is shown, or once the window
// named by TREMOLA_PROBE_OPEN ("settings") is open over it.

#include "frmMainZOR.h"
#include "frmUserLogin.h"
#include "zorStartup.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <cstdio>

namespace {

void SayReady()
{
    std::printf("ready\n");
    std::fflush(stdout);
}

TFormMainZor *ShownMainWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *main = qobject_cast<TFormMainZor *>(w); main && main->isVisible())
            return main;
    return nullptr;
}

void WaitForMainWindow()
{
    TFormMainZor *main = ShownMainWindow();
    if (!main) {
        QTimer::singleShot(50, &WaitForMainWindow);
        return;
    }
    if (qEnvironmentVariable("TREMOLA_PROBE_OPEN") == QLatin1String("settings")) {
        QTimer::singleShot(200, [] {
            if (QApplication::activeModalWidget())
                SayReady();
        });
        main->Action(QStringLiteral("AkcConfigShow"))->trigger(); // modal until the end
        return;
    }
    SayReady();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    zorInitApplication(app);
    TFormMainZor::SplashCloseMs = 10;
    TFormMainZor::LoginAnswer = [](TFormUserLogin &login) {
        login.EditLogin()->setText(qEnvironmentVariable("TREMOLA_PROBE_LOGIN"));
        login.EditPassword()->setText(qEnvironmentVariable("TREMOLA_PROBE_PASSWORD"));
        login.ButtonOk()->click();
        return login.result() == QDialog::Accepted;
    };
    QTimer::singleShot(0, &WaitForMainWindow);
    return zorRunProgram(app);
}
