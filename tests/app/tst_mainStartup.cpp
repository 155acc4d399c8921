// The whole program started against a fresh demo database, logged in through
// the login window answered by code.

#include "frmAppMessages.h"
#include "frmMainZOR.h"
#include "frmUserLogin.h"
#include "modCustomerManager.h"
#include "modCustomerTree.h"
#include "modEventManager.h"
#include "modUserManager.h"
#include "testDatabase.h"
#include "zorCustomerTreeView.h"
#include "zorUserTreeView.h"
#include "frmEventTreeView.h"
#include "zorDbTool.h"
#include "zorIniManager.h"
#include "zorPaths.h"
#include "zorResources.h"
#include "zorTestEnv.h"
#include "zorUser.h"

#include <QAction>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

namespace {
const QString AdminPassword = QStringLiteral("Demo#Admin1");

bool LogInAsAdmin(TFormUserLogin &login)
{
    login.EditLogin()->setText(QStringLiteral("Admin"));
    login.EditPassword()->setText(AdminPassword);
    login.ButtonOk()->click();
    return login.result() == QDialog::Accepted;
}

int Rows(QTreeView *tree)
{
    return tree->model()->rowCount();
}
} // namespace

class TestMainStartup : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        zorTestEnv::UseTemporaryHome();
        zorMessageSeam::SetAutoAnswer(true);
        TDbToolOptions o;
        o.ScriptFolder = TTestDatabase::SchemaFolder();
        o.DemoCustomers = 20;
        o.AdminPassword = AdminPassword;
        QCOMPARE(zorDbTool::FirstStart(o), 0);
        TFormMainZor::SplashCloseMs = 10;
    }
    void cleanup()
    {
        TFormMainZor::LoginAnswer = nullptr;
        zorMessageSeam::ClearShown();
    }

    void startsWithFilledTreesAndTheUserInTheStatusBar()
    {
        TFormMainZor::LoginAnswer = LogInAsAdmin;
        TFormMainZor main;
        QCOMPARE(main.CreateMain(), TFormMainZor::StartOk);
        QVERIFY(main.isVisible());
        QVERIFY(Rows(main.TreeCustomers()) >= 20);
        QVERIFY(Rows(main.TreeProducers()) >= 3);
        QVERIFY(Rows(main.TreeUsers()) >= 2);
        QVERIFY(main.EventManager()->TreeLoaded);
        QCOMPARE(main.EventManager()->UserId, main.UserId());
        QCOMPARE(main.UserType(), 2);
        QVERIFY2(main.StatusText()->text().startsWith(QStringLiteral("Zalogowany użytkownik: ")),
                 qPrintable(main.StatusText()->text()));
        QVERIFY(main.StatusText()->text().contains(QStringLiteral("Administrator")));
        QVERIFY(!main.Pane(TFormMainZor::PaneUsers)->isHidden());
        // The splash closes after the main window was shown, and the progress
        // window works from then on.
        QTRY_VERIFY(!main.Splash());
        TIniManager ini(zorPaths::SettingsFile());
        ini.LoadSettings();
        QCOMPARE(ini.LAST_LOGIN, QStringLiteral("Admin"));
    }

    void everyLoadingSwitchOffOpensEmptyTreesThatRefreshFills()
    {
        TIniManager ini(zorPaths::SettingsFile());
        ini.LoadSettings();
        TIniOptions o = ini.Options();
        o.LOAD_CUSTOMERS = o.LOAD_PRODUCERS = o.LOAD_EVENTS = o.LOAD_USERS = false;
        QVERIFY(ini.SaveOptions(o));

        TFormMainZor::LoginAnswer = LogInAsAdmin;
        TFormMainZor main;
        QCOMPARE(main.CreateMain(), TFormMainZor::StartOk);
        QCOMPARE(Rows(main.TreeCustomers()), 0);
        QCOMPARE(Rows(main.TreeProducers()), 0);
        QCOMPARE(Rows(main.TreeEvents()), 0);
        QCOMPARE(Rows(main.TreeUsers()), 0);
        main.Action(QStringLiteral("AkcCustRefreshTree"))->trigger();
        main.Action(QStringLiteral("AkcProducerRefreshTree"))->trigger();
        main.Action(QStringLiteral("AkcUserRefreshTree"))->trigger();
        QVERIFY(Rows(main.TreeCustomers()) >= 20);
        QVERIFY(Rows(main.TreeProducers()) >= 3);
        QVERIFY(Rows(main.TreeUsers()) >= 2);

        o.LOAD_CUSTOMERS = o.LOAD_PRODUCERS = o.LOAD_EVENTS = o.LOAD_USERS = true;
        QVERIFY(ini.SaveOptions(o));
    }

    void cancelledLoginEndsSilently()
    {
        TFormMainZor::LoginAnswer = [](TFormUserLogin &login) {
            login.ButtonCancel()->click();
            return false;
        };
        TFormMainZor main;
        QCOMPARE(main.CreateMain(), TFormMainZor::StartLoginCancelled);
        QVERIFY(zorMessageSeam::Shown().isEmpty());
        QVERIFY(!main.isVisible());
    }
};

QTEST_MAIN(TestMainStartup)
#include "tst_mainStartup.moc"
