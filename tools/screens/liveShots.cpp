// Renders two workstations on one server database to PNG files for review:
// a customer is renamed on the first, and the second's customer tree shows
// the new name without a refresh.
//   tremola-screens-live <output folder>
// Needs the test server (scripts/firebird-test-server.sh start) and its
// password in TREMOLA_TEST_SYSDBA_PASSWORD; the database is made there
// with demo data and dropped at the end.

#include "fbConnection.h"
#include "fbQuery.h"
#include "fbTransaction.h"
#include "frmMainZOR.h"
#include "frmUserLogin.h"
#include "modCustomerManager.h"
#include "modCustomerTree.h"
#include "modDataBase.h"
#include "modLiveUpdates.h"
#include "testDatabase.h"
#include "zorConstants.h"
#include "zorDbTool.h"
#include "zorIniManager.h"
#include "zorNotify.h"
#include "zorPaths.h"
#include "zorTestEnv.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QUuid>

#include <cstdio>

namespace {

// Used both as the admin password of the new database and to log in.
const QString AdminPassword = QStringLiteral("Demo#Admin1");

// Fills in the login dialog and presses OK, and returns true only if the dialog was accepted. It
// serves as TFormMainZor::LoginAnswer, so both workstations log in without a person.
bool LogInAsAdmin(TFormUserLogin &login)
{
    login.EditLogin()->setText(QStringLiteral("Admin"));
    login.EditPassword()->setText(AdminPassword);
    login.ButtonOk()->click();
    return login.result() == QDialog::Accepted;
}

// Neither shows nor hides the widget. It raises and activates it, so the window lies above the
// other one before the grab.
void Save(QWidget *w, const QString &path)
{
    w->raise();
    w->activateWindow();
    QApplication::processEvents();
    QTest::qWait(100);
    w->grab().save(path);
    std::printf("%s\n", qPrintable(path));
}

// Returns an empty string when the customer has no node in the tree.
QString NameInTree(TFormMainZor &main, qint32 id)
{
    TCustomerTreeModel *tree = main.CustomerManager()->TreeModel();
    const TCustomerTree *party = tree->PartyAt(tree->FindCustomerNode(id));
    return party ? party->Name : QString();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tremola"));
    TFbConnection::PrepareEmbeddedEngine();
    // Done before any settings or data path is used, so both workstations write under a temporary
    // home.
    zorTestEnv::UseTemporaryHome();
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/shots-live");
    QDir().mkpath(out);
    // Exit status 2 marks a skipped run, kept apart from the failure status 1.
    const QString skip = TTestDatabase::SkipReason(TFbTestMode::Remote);
    if (!skip.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(skip));
        return 2;
    }

    TFbConnectParams server;
    server.local = false;
    server.host = QStringLiteral("127.0.0.1");
    server.password = qEnvironmentVariable("TREMOLA_TEST_SYSDBA_PASSWORD");
    // Twelve hex digits of a random UUID, so separate runs on the same server do not share a
    // database file.
    server.database =
        QStringLiteral("/tmp/tremola-test-fb/live-%1.fdb").arg(QUuid::createUuid().toString(QUuid::Id128).left(12));
    TDbToolOptions o;
    o.Local = false;
    o.Host = server.host;
    o.Database = server.database;
    o.SysdbaPassword = server.password;
    o.AdminPassword = AdminPassword;
    o.ScriptFolder = TTestDatabase::SchemaFolder();
    o.DemoCustomers = 15;
    // A failed creation stops here, before any local settings are written.
    if (zorDbTool::Create(o) != 0)
        return 1;
    zorPaths::EnsureDataFolders();
    const QString paramsFile = zorPaths::DataFolder() + QStringLiteral("/server.zorx");
    TRemoteParams params;
    params.Server = server.host;
    params.Database = server.database;
    params.Password = server.password;
    // The settings and the parameter file point both main windows at the server database when they
    // start.
    TIniManager::CreateInitialFile(zorPaths::SettingsFile());
    {
        TIniManager ini(zorPaths::SettingsFile());
        ini.LoadSettings();
        if (!TModuleDataBase::WriteParamsFile(paramsFile, params)
            || !ini.SaveDatabaseSettings(false, server.host, paramsFile, server.database))
            return 1;
    }

    // Stays 1 unless the new name reaches the second workstation.
    int result = 1;
    {
        TFormMainZor::SplashCloseMs = 10;
        TFormMainZor::LoginAnswer = LogInAsAdmin;
        TFormMainZor first, second;
        // Both workstations must start, or nothing is captured and the result stays 1.
        if (first.CreateMain() == TFormMainZor::StartOk && second.CreateMain() == TFormMainZor::StartOk) {
            for (TFormMainZor *w : {&first, &second}) {
                w->showNormal();
                w->resize(1100, 720);
                if (!w->CustomerManager()->TreeLoaded())
                    w->CustomerManager()->RefreshTree(w->UserId(), w->UserType());
            }
            first.move(0, 0);
            second.move(40, 40);
            first.setWindowTitle(first.windowTitle() + QStringLiteral(" [1]"));
            second.setWindowTitle(second.windowTitle() + QStringLiteral(" [2]"));
            QTest::qWait(500);
            TCustomerTreeModel *tree = first.CustomerManager()->TreeModel();
            // Uses the third row's customer. With fewer than three rows the id is 0, nothing is
            // renamed and the run counts as failed.
            const qint32 id = tree->rowCount() > 2 ? tree->PartyAt(tree->index(2, 0))->Id : 0;
            const QString name = QStringLiteral("AAA Zakład Przemianowany");
            if (id > 0) {
                // The first workstation saves the new name, and its tree
                // follows as after any save.
                TFbTransaction tr(first.DataBase()->Connection());
                TFbQuery q(tr, QStringLiteral("UPDATE KLIENCI SET NAZWA = :NAZWA WHERE ID = :ID"));
                q.ParamByName("NAZWA").SetString(name);
                q.ParamByName("ID").SetInt(id);
                q.Execute();
                tr.Commit();
                zorPostMessage(&first, WM_RECORD_CHANGED, enCustomer, id);
                QElapsedTimer took;
                took.start();
                // Polls every 50 ms for at most 3 s, and stops as soon as the new name appears.
                QDeadlineTimer deadline(3000);
                while (NameInTree(second, id) != name && !deadline.hasExpired())
                    QTest::qWait(50);
                const bool arrived = NameInTree(second, id) == name;
                std::printf("renamed %d on the first workstation; the second %s after %lld ms (%d messages from "
                            "elsewhere)\n",
                            id, arrived ? "shows the new name" : "DOES NOT show it", took.elapsed(),
                            second.LiveUpdates() ? second.LiveUpdates()->Posted() : -1);
                QTest::qWait(300);
                Save(&first, out + QStringLiteral("/workstation-1-renamed-here.png"));
                Save(&second, out + QStringLiteral("/workstation-2-follows.png"));
                result = arrived ? 0 : 1;
            }
        }
        // Cleared inside the block, before either main window is destroyed.
        TFormMainZor::LoginAnswer = nullptr;
    }
    // The drop is tried whatever the result. An error here is printed but leaves the exit status
    // unchanged.
    try {
        TFbConnection c;
        c.Attach(server);
        c.DropDatabase();
    } catch (const TFbError &e) {
        std::fprintf(stderr, "%s\n", e.what());
    }
    return result;
}
