// Two workstations on one server database, as two main windows logged in
// remotely: a customer renamed on one appears renamed in the other's tree
// without a refresh, and the other's selection stays where its user left
// it; a customer added on one joins the other's tree, unless that tree
// holds only its user's own parties.

#include "fbConnection.h"
#include "fbEvents.h"
#include "fbQuery.h"
#include "fbTransaction.h"
#include "frmAppMessages.h"
#include "frmCustomer.h"
#include "frmMainZOR.h"
#include "frmUserLogin.h"
#include "modCustomerManager.h"
#include "modCustomerTree.h"
#include "modDataBase.h"
#include "modLiveUpdates.h"
#include "testDatabase.h"
#include "zorDbTool.h"
#include "zorIniManager.h"
#include "zorNotify.h"
#include "zorPaths.h"
#include "zorTestEnv.h"

#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QUuid>

namespace {
const QString AdminPassword = QStringLiteral("Demo#Admin1");
// Longest wait, in milliseconds, for a change committed on the first workstation to show on the
// second; the QTRY_..._WITH_TIMEOUT checks poll until then and fail after it.
constexpr int ArriveMs = 3000;

// Both workstations log in through this answer, set as TFormMainZor::LoginAnswer before either is
// created; it reports whether the login window closed accepted.
bool LogInAsAdmin(TFormUserLogin &login)
{
    login.EditLogin()->setText(QStringLiteral("Admin"));
    login.EditPassword()->setText(AdminPassword);
    login.ButtonOk()->click();
    return login.result() == QDialog::Accepted;
}

// Runs the statement in its own transaction and commits before returning, so other connections can
// see the change; when the statement yields fields, as INSERT ... RETURNING ID does, the first is
// returned as a 64-bit value, otherwise 0.
qint64 Exec(TFormMainZor &main, const QString &sql)
{
    TFbTransaction tr(main.DataBase()->Connection());
    TFbQuery q(tr, sql);
    q.Execute();
    const qint64 value = q.FieldCount() > 0 ? q.Field(0).AsBigInt() : 0;
    tr.Commit();
    return value;
}

// An empty string when the party has no node in this workstation's tree, so a polling compare
// keeps waiting until the node appears.
QString NameInTree(TFormMainZor &main, qint32 id)
{
    TCustomerTreeModel *tree = main.CustomerManager()->TreeModel();
    const TCustomerTree *party = tree->PartyAt(tree->FindCustomerNode(id));
    return party ? party->Name : QString();
}

// 0 when the tree's current index holds no party.
qint32 SelectedParty(TFormMainZor &main)
{
    TCustomerTreeModel *tree = main.CustomerManager()->TreeModel();
    const TCustomerTree *party = tree->PartyAt(main.CustomerManager()->TreeSelection()->currentIndex());
    return party ? party->Id : 0;
}
} // namespace

class TestMainLiveUpdates : public QObject {
    Q_OBJECT
    TFbConnectParams FServer;
    // Made in init and reset in cleanup, so each case starts with two fresh logins: the first
    // writes to the database, the second is watched for the change.
    std::unique_ptr<TFormMainZor> FFirst, FSecond;

    // Returns nullptr when the start fails, so init can stop on a QVERIFY.
    std::unique_ptr<TFormMainZor> Workstation()
    {
        auto main = std::make_unique<TFormMainZor>();
        // QCOMPARE returns from the function it sits in, so it is wrapped in a void lambda; the
        // failure is then read back through currentTestFailed.
        [&] { QCOMPARE(main->CreateMain(), TFormMainZor::StartOk); }();
        if (QTest::currentTestFailed())
            return nullptr;
        // Loads the customer tree with the logged-in user's id and type when the start left it
        // unloaded, so the cases always find rows to work on.
        if (!main->CustomerManager()->TreeLoaded())
            main->CustomerManager()->RefreshTree(main->UserId(), main->UserType());
        return main;
    }

private Q_SLOTS:
    void initTestCase()
    {
        zorTestEnv::UseTemporaryHome();
        TREMOLA_REQUIRE_DB_MODE(TFbTestMode::Remote);
        zorMessageSeam::SetAutoAnswer(true);
        TFormMainZor::SplashCloseMs = 10;
        TFormMainZor::LoginAnswer = LogInAsAdmin;
        FServer.local = false;
        FServer.host = QStringLiteral("127.0.0.1");
        FServer.password = qEnvironmentVariable("TREMOLA_TEST_SYSDBA_PASSWORD");
        // A new database file per run, named from the first 12 characters of a random UUID in its
        // 128-bit hex form.
        FServer.database =
            QStringLiteral("/tmp/tremola-test-fb/live-%1.fdb").arg(QUuid::createUuid().toString(QUuid::Id128).left(12));
        TDbToolOptions o;
        o.Local = false;
        o.Host = FServer.host;
        o.Database = FServer.database;
        o.SysdbaPassword = FServer.password;
        o.AdminPassword = AdminPassword;
        o.ScriptFolder = TTestDatabase::SchemaFolder();
        o.DemoCustomers = 12;
        QCOMPARE(zorDbTool::Create(o), 0);
        // Both workstations read one settings file: the server through a
        // connection parameters file.
        QVERIFY(zorPaths::EnsureDataFolders());
        const QString paramsFile = zorPaths::DataFolder() + QStringLiteral("/server.zorx");
        TRemoteParams params;
        params.Server = FServer.host;
        params.Database = FServer.database;
        params.Password = FServer.password;
        QVERIFY(TModuleDataBase::WriteParamsFile(paramsFile, params));
        const QString settings = zorPaths::SettingsFile();
        QVERIFY(TIniManager::CreateInitialFile(settings));
        TIniManager ini(settings);
        QCOMPARE(ini.LoadSettings(), TIniManager::TLoad::Loaded);
        // Points the shared settings file at the remote server through the parameters file, so
        // every main window created afterwards connects there.
        QVERIFY(ini.SaveDatabaseSettings(false, FServer.host, paramsFile, FServer.database));
    }
    void init()
    {
        FFirst = Workstation();
        QVERIFY(FFirst);
        FSecond = Workstation();
        QVERIFY(FSecond);
        // Both workstations must listen for server changes before a case runs, or a missing update
        // would look like a failure to apply it.
        QVERIFY(FFirst->LiveUpdates() && FFirst->LiveUpdates()->IsListening());
        QVERIFY(FSecond->LiveUpdates() && FSecond->LiveUpdates()->IsListening());
    }
    void cleanup()
    {
        FFirst.reset();
        FSecond.reset();
        zorMessageSeam::ClearShown();
    }
    void cleanupTestCase()
    {
        TFormMainZor::LoginAnswer = nullptr;
        // Nothing to drop when no database was named or remote mode is not available.
        if (FServer.database.isEmpty() || !TTestDatabase::SkipReason(TFbTestMode::Remote).isEmpty())
            return;
        // A failed drop is only warned about, so it cannot fail the finished run.
        try {
            TFbConnection c;
            c.Attach(FServer);
            c.DropDatabase();
        } catch (const TFbError &e) {
            qWarning("%s", e.what());
        }
    }

    void renameOnOneShowsInTheOther()
    {
        TCustomerTreeModel *second = FSecond->CustomerManager()->TreeModel();
        QVERIFY(second->rowCount() >= 2);
        // Two different rows: one is renamed, the other stays selected to show that the refresh
        // keeps the user's place.
        const qint32 renamed = second->PartyAt(second->index(0, 0))->Id;
        const qint32 selected = second->PartyAt(second->index(1, 0))->Id;
        // The second workstation's user works on another customer.
        FSecond->CustomerManager()->SelectTreeNode(selected, false);
        QCOMPARE(SelectedParty(*FSecond), selected);
        const QString name = QStringLiteral("Zakład Przemianowany");
        try {
            Exec(*FFirst,
                 QStringLiteral("UPDATE KLIENCI SET NAZWA = %1 WHERE ID = %2").arg(SqlText(name)).arg(renamed));
        }
        TREMOLA_DB_CATCH;
        QTRY_COMPARE_WITH_TIMEOUT(NameInTree(*FSecond, renamed), name, ArriveMs);
        QCOMPARE(SelectedParty(*FSecond), selected);
        QVERIFY(zorMessageSeam::Shown().isEmpty());
        // The first workstation does not get its own change back.
        QTest::qWait(300);
        QCOMPARE(FFirst->LiveUpdates()->Posted(), 0);
    }

    void addedPartyJoinsTreesThatShowIt_data()
    {
        QTest::addColumn<bool>("ownPartiesOnly");
        QTest::newRow("whole tree") << false;
        QTest::newRow("tree of the user's own parties") << true;
    }
    void addedPartyJoinsTreesThatShowIt()
    {
        QFETCH(bool, ownPartiesOnly);
        TCustomerManager *second = FSecond->CustomerManager();
        if (ownPartiesOnly) {
            // As a limited-access user sees it: only the parties linked to him.
            QVERIFY(second->RefreshTree(FSecond->UserId(), utLimitedAccess));
        }
        const int before = second->TreeModel()->rowCount();
        // Its user is adding a record of his own meanwhile: the other
        // workstation's party is not taken for it.
        FSecond->AddingRecord = true;
        qint32 added = 0;
        try {
            // RETURNING ID gives the statement a field, which Exec returns as the new party's id.
            added =
                qint32(Exec(*FFirst, QStringLiteral("INSERT INTO KLIENCI (TYP, NAZWA) VALUES (%1, 'Nowa Piekarnia') "
                                                    "RETURNING ID")
                                         .arg(zorPartyType::Customer)));
        }
        TREMOLA_DB_CATCH;
        if (ownPartiesOnly) {
            // The change arrived and was read, and left the tree as it was.
            QTRY_VERIFY_WITH_TIMEOUT(FSecond->LiveUpdates()->Posted() >= 1, ArriveMs);
            QTest::qWait(300);
            QVERIFY(!second->TreeModel()->FindCustomerNode(added).isValid());
            QCOMPARE(second->TreeModel()->rowCount(), before);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(NameInTree(*FSecond, added), QStringLiteral("Nowa Piekarnia"), ArriveMs);
            // Exactly one row more: the added party, with no duplicate node.
            QCOMPARE(second->TreeModel()->rowCount(), before + 1);
        }
        QVERIFY(zorMessageSeam::Shown().isEmpty());
        QVERIFY(FSecond->AddingRecord);
        QVERIFY(!FSecond->FindChildWindow(TFormCustomer::WindowName, added));
    }
};

QTEST_MAIN(TestMainLiveUpdates)
#include "tst_mainLiveUpdates.moc"
