// The whole program started against a fresh demo database, logged in through
// the login window answered by code.

#include "frmAppMessages.h"
#include "frmFirstStart.h"
#include "frmMainZOR.h"
#include "frmManual.h"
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
#include "zorPassword.h"
#include "zorNotify.h"
#include "modDataBase.h"
#include "fbQuery.h"
#include "fbTransaction.h"
#include "fbConnection.h"
#include "zorUserTreeModel.h"
#include "frmScale.h"
#include "frmScaleDetail.h"
#include "modScaleManager.h"

#include <QAction>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include "modCommonDbFunctions.h"
#include "frmConfig.h"
#include "zorSchema.h"
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QTreeView>

namespace {
// Drives the whole main window through start-up and its commands against one demo database built
// once per run. Each test sets TFormMainZor::LoginAnswer to a function that fills and submits the
// login dialog, builds a TFormMainZor, calls CreateMain and checks the start result it returns. It
// then works through named actions, posted record messages, tree models and MDI children. Message
// boxes go through zorMessageSeam, which answers by itself, records every message shown and can be
// handed the next answer with AnswerNext. Slots share the database and the settings file, so
// accounts created in one test are logged into by later ones, and settings switched off are
// switched back on before a test ends.
const QString AdminPassword = QStringLiteral("Demo#Admin1");

// Login hook for TFormMainZor::LoginAnswer. It types the Admin account and the password handed to
// FirstStart in initTestCase, then presses OK. The dialog's own result is returned rather than a
// fixed true, so a refused password comes back as false.
bool LogInAsAdmin(TFormUserLogin &login)
{
    login.EditLogin()->setText(QStringLiteral("Admin"));
    login.EditPassword()->setText(AdminPassword);
    login.ButtonOk()->click();
    return login.result() == QDialog::Accepted;
}

// Counts only top-level rows, because rowCount() is called without a parent. Children of
// unexpanded nodes are never counted, so the >= checks below look at the first level only.
int Rows(QTreeView *tree)
{
    return tree->model()->rowCount();
}

// The integer fields of a query's first row; empty when it has none.
QList<qint32> FirstRow(TFormMainZor &main, const QString &sql)
{
    // The transaction and the query live only inside this function and run on the main window's
    // own connection.
    TFbTransaction tr(main.DataBase()->Connection());
    TFbQuery q(tr, sql);
    q.Open();
    QList<qint32> row;
    // Only the first row is read. With no row the list stays empty, which callers check through
    // size() before they index it.
    if (q.Next())
        for (int i = 0; i < q.FieldCount(); ++i)
            row << q.Field(i).AsInt();
    return row;
}

// The scale windows open in the main window, by scale id.
QList<qint32> OpenScaleWindows(TFormMainZor &main)
{
    QList<qint32> ids;
    // Each MDI child is examined, but only those whose widget is a TFormScale are counted.
    // Placeholder QWidgets and the window start-up opens are skipped.
    for (QMdiSubWindow *s : main.MdiArea()->subWindowList())
        if (auto *scale = qobject_cast<TFormScale *>(s->widget()))
            ids << scale->ScaleId();
    // Sorted so the result can be compared with a list literal whatever the creation or stacking
    // order.
    std::sort(ids.begin(), ids.end());
    return ids;
}

// Shows the scale's node under its customer in the customer tree.
QModelIndex ShowScaleNode(TFormMainZor &main, qint32 customerId, qint32 scaleId)
{
    // The scale node exists only once its customer's children are fetched, so fetchMore must run
    // before FindScaleNode. Expanding and scrolling afterwards give the node a visible rectangle
    // that mouse clicks can hit.
    TCustomerTreeModel *customers = main.CustomerManager()->TreeModel();
    const QModelIndex party = customers->FindCustomerNode(customerId);
    customers->fetchMore(party);
    main.TreeCustomers()->expand(party);
    const QModelIndex node = customers->FindScaleNode(scaleId);
    main.TreeCustomers()->scrollTo(node);
    return node;
}
} // namespace

// Slots run in declaration order against one database and one settings file. Whatever one slot
// leaves behind is seen by the later ones: the accounts "ograniczony" and "zwykly", a customer
// added and deleted, and deleted scales.
class TestMainStartup : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // A temporary home gives a fresh settings file and local database, so nothing from an
        // earlier run leaks in.
        zorTestEnv::UseTemporaryHome();
        // Message boxes answer themselves unless a test presets the next answer, so no test ever
        // blocks on a question.
        zorMessageSeam::SetAutoAnswer(true);
        TDbToolOptions o;
        o.ScriptFolder = TTestDatabase::SchemaFolder();
        // The checks below that expect at least 20 customer rows follow from this count.
        o.DemoCustomers = 20;
        o.AdminPassword = AdminPassword;
        // A failure in initTestCase stops the whole run, because no test can work without the
        // database.
        QCOMPARE(zorDbTool::FirstStart(o), 0);
        // Keeps the splash lifetime short, so QTRY_VERIFY(!main.Splash()) settles well inside its
        // default wait.
        TFormMainZor::SplashCloseMs = 10;
    }
    void cleanup()
    {
        // Both resets run after every slot. A slot that forgot to set LoginAnswer would otherwise
        // log in with the previous slot's account, and earlier messages would spoil the Shown()
        // size checks.
        TFormMainZor::LoginAnswer = nullptr;
        zorMessageSeam::ClearShown();
    }

    // Admin start-up with every tree loaded. The counts are lower bounds, because the demo data
    // may hold more rows than these minimums.
    void startsWithFilledTreesAndTheUserInTheStatusBar()
    {
        TFormMainZor::LoginAnswer = LogInAsAdmin;
        TFormMainZor main;
        QCOMPARE(main.CreateMain(), TFormMainZor::StartOk);
        QVERIFY(main.isVisible());
        QVERIFY(Rows(main.TreeCustomers()) >= 20);
        QVERIFY(Rows(main.TreeProducers()) >= 3);
        QVERIFY(Rows(main.TreeUsers()) >= 2);
        // TreeLoaded is checked first, so an events tree that was never filled cannot pass as an
        // empty one.
        QVERIFY(main.EventManager()->TreeLoaded());
        QVERIFY(Rows(main.TreeEvents()) >= 1); // the tool gives Admin some demo events
        // The event manager must be bound to the account that logged in.
        QCOMPARE(main.EventManager()->UserId, main.UserId());
        // Admin comes out as type 2. The limited account later comes out as type 3, which the
        // later test matches to utLimitedAccess.
        QCOMPARE(main.UserType(), 2);
        // The actual status text is given as the failure message, so a wrong prefix shows what was
        // really there.
        QVERIFY2(main.StatusText()->text().startsWith(QStringLiteral("Zalogowany użytkownik: ")),
                 qPrintable(main.StatusText()->text()));
        QVERIFY(main.StatusText()->text().contains(QStringLiteral("Administrator")));
        QVERIFY(!main.Pane(TFormMainZor::PaneUsers)->isHidden());
        // The splash closes after the main window was shown, and the progress
        // window works from then on.
        QTRY_VERIFY(!main.Splash());
        // A separate TIniManager reads the file from disk. This proves the last login was written
        // out, not merely held in memory.
        TIniManager ini(zorPaths::SettingsFile());
        ini.LoadSettings();
        QCOMPARE(ini.LAST_LOGIN, QStringLiteral("Admin"));
    }

    void everyLoadingSwitchOffOpensEmptyTreesThatRefreshFills()
    {
        // The four load switches are saved before the window is built. CreateMain reads them, and
        // the empty trees below show that it did.
        TIniManager ini(zorPaths::SettingsFile());
        ini.LoadSettings();
        TIniOptions o = ini.Options();
        o.LOAD_CUSTOMERS = o.LOAD_PRODUCERS = o.LOAD_EVENTS = o.LOAD_USERS = false;
        QVERIFY(ini.SaveOptions(o));

        TFormMainZor::LoginAnswer = LogInAsAdmin;
        TFormMainZor main;
        QCOMPARE(main.CreateMain(), TFormMainZor::StartOk);
        // All four trees start empty. Only three are refreshed below, because events are not
        // rebuilt by these commands here.
        QCOMPARE(Rows(main.TreeCustomers()), 0);
        QCOMPARE(Rows(main.TreeProducers()), 0);
        QCOMPARE(Rows(main.TreeEvents()), 0);
        QCOMPARE(Rows(main.TreeUsers()), 0);
        // Each refresh command fills its own tree even though the switch that governs start-up
        // loading is off.
        main.Action(QStringLiteral("AkcCustRefreshTree"))->trigger();
        main.Action(QStringLiteral("AkcProducerRefreshTree"))->trigger();
        main.Action(QStringLiteral("AkcUserRefreshTree"))->trigger();
        QVERIFY(Rows(main.TreeCustomers()) >= 20);
        QVERIFY(Rows(main.TreeProducers()) >= 3);
        QVERIFY(Rows(main.TreeUsers()) >= 2);

        // Switches loading back on, because later tests count rows and need the trees loaded at
        // start.
        o.LOAD_CUSTOMERS = o.LOAD_PRODUCERS = o.LOAD_EVENTS = o.LOAD_USERS = true;
        QVERIFY(ini.SaveOptions(o));
    }

    // A refresh whose server call fails keeps the rows shown and says the
    // connection was lost; the next refresh works again at once. Each
    // refresh command starts again from column 0 of its tree.
    void aFailedRefreshKeepsTheRowsAndSaysSo()
    {
        TFormMainZor::LoginAnswer = LogInAsAdmin;
        TFormMainZor main;
        QCOMPARE(main.CreateMain(), TFormMainZor::StartOk);
        // The user tree is sorted by column 1 first, so the final check can show that a refresh
        // resets the sort to column 0.
        main.UserManager()->TreeModel()->HeaderClicked(1);
        QCOMPARE(main.UserManager()->TreeModel()->SortColumn(), 1);
        // Row counts taken before any refresh. Each failed and each working refresh must give back
        // the same numbers.
        const int customers = Rows(main.TreeCustomers());
        const int users = Rows(main.TreeUsers());
        QVERIFY(customers > 0 && users > 0);

        // Ends the main window's server attachment from outside. The attachment id is read through
        // the window's own connection, then a second, separate attachment deletes that row from
        // the server's monitoring table. The main window's client object still believes it is
        // connected.
        const auto killMainAttachment = [&] {
            TFbConnection &own = main.DataBase()->Connection();
            qint64 id = 0;
            {
                TFbTransaction tr(own);
                TFbQuery q(tr, QStringLiteral("SELECT CURRENT_CONNECTION AS ID FROM RDB$DATABASE"));
                q.Execute();
                id = q.FieldByName("ID").AsBigInt();
                tr.Commit();
            }
            // A second attachment to the local file, living only inside the lambda, so killing the
            // first does not cut the connection doing the killing.
            TFbConnection admin;
            TFbConnectParams params;
            params.database = zorPaths::LocalDatabaseFile();
            admin.Attach(params);
            TFbTransaction tr(admin);
            TFbQuery kill(tr, QStringLiteral("DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = :ID"));
            kill.ParamByName("ID").SetBigInt(id);
            kill.Execute();
            tr.Commit();
        };
        // Each command is tried once on a dead attachment and once right after. The attachment is
        // killed anew each round, because the working refresh of the previous round left a live
        // connection.
        for (const char *command : {"AkcCustRefreshTree", "AkcUserRefreshTree", "AkcEventRefreshTree"}) {
            killMainAttachment();
            zorMessageSeam::ClearShown();
            main.Action(QLatin1String(command))->trigger();
            // Exactly one message must appear, carrying the connection-lost text. Both counted
            // trees must keep their rows even when the failing command belongs to the events tree.
            QCOMPARE(zorMessageSeam::Shown().size(), 1);
            QCOMPARE(zorMessageSeam::Shown().first().Text, strtxt_ConnectionLost);
            QCOMPARE(Rows(main.TreeCustomers()), customers);
            QCOMPARE(Rows(main.TreeUsers()), users);

            // Cleared, so the check below sees only what the second trigger shows.
            zorMessageSeam::ClearShown();
            main.Action(QLatin1String(command))->trigger();
            QVERIFY(zorMessageSeam::Shown().isEmpty());
        }
        QCOMPARE(Rows(main.TreeCustomers()), customers);
        QCOMPARE(Rows(main.TreeUsers()), users);
        // Back at column 0 after the loop, although the sort was set to column 1 before it.
        QCOMPARE(main.UserManager()->TreeModel()->SortColumn(), 0);
    }

    void savedAndDeletedPartiesReachTheTreeThroughMessages()
    {
        TFormMainZor::LoginAnswer = LogInAsAdmin;
        TFormMainZor main;
        QCOMPARE(main.CreateMain(), TFormMainZor::StartOk);
        // A party needs an existing city. The lowest MIASTA id is used, so the save does not rely
        // on a fixed number.
        qint32 cityId = 0;
        {
            TFbTransaction tr(main.DataBase()->Connection());
            TFbQuery q(tr, QStringLiteral("SELECT FIRST 1 ID FROM MIASTA ORDER BY ID"));
            q.Open();
            QVERIFY(q.Next());
            cityId = q.FieldByName("ID").AsInt();
        }
        TCustomerManager *customers = main.CustomerManager();
        TCustomerTreeModel *tree = customers->TreeModel();
        // Id 0 inserts and an existing id updates. The lambda returns the id the manager hands
        // back, so the caller can check that an update keeps it.
        const auto save = [&](qint32 id, const QString &name) {
            TPartyRecord party;
            party.Id = id;
            party.Name = name;
            party.Post = QStringLiteral("00-001");
            party.Street = QStringLiteral("ul. Polna 1");
            party.AuthorId = main.UserId();
            party.CustTypeId = zorSystemRow::StandardCustomerType;
            party.CityId = cityId;
            return customers->SaveCustomer(main.UserId(), party).Id;
        };
        const qint32 id = save(0, QStringLiteral("Zakład Testowy Żółw"));
        QVERIFY(id > 0);
        QVERIFY(!tree->FindCustomerNode(id).isValid()); // nothing before the message
        // The tree changes only when the posted message is delivered by the event loop, so QTRY
        // waits for it.
        zorPostMessage(&main, WM_RECORD_ADDED, enCustomer, id);
        QTRY_VERIFY(tree->FindCustomerNode(id).isValid());

        // Renaming must keep the same id, and the tree must show the new name once the change
        // message arrives.
        QCOMPARE(save(id, QStringLiteral("Zakład Testowy Żuraw")), id);
        zorPostMessage(&main, WM_RECORD_CHANGED, enCustomer, id);
        QTRY_COMPARE(tree->FindCustomerNode(id).data().toString(), QStringLiteral("Zakład Testowy Żuraw"));

        // The delete must succeed on the server first. Only then does the deleted message remove
        // the node.
        QVERIFY(customers->DeleteCustomer(id));
        zorPostMessage(&main, WM_RECORD_DELETED, enCustomer, id);
        QTRY_VERIFY(!tree->FindCustomerNode(id).isValid());
    }

    void anAddWhileTheTreeWasNeverLoadedChangesNoTree()
    {
        TIniManager ini(zorPaths::SettingsFile());
        ini.LoadSettings();
        TIniOptions o = ini.Options();
        // Only the customer switch is turned off, so the tree for this kind of record is the one
        // never loaded.
        o.LOAD_CUSTOMERS = false;
        QVERIFY(ini.SaveOptions(o));
        TFormMainZor::LoginAnswer = LogInAsAdmin;
        TFormMainZor main;
        QCOMPARE(main.CreateMain(), TFormMainZor::StartOk);
        // A plain QWidget shown as a child. Its event filter counts the zor message events that
        // reach it after the main window receives the post.
        auto *child = new QWidget;
        child->setObjectName(QStringLiteral("child"));
        int received = 0;
        // Counts events of the custom message type and returns false, so the child still handles
        // every event it sees.
        struct TCounter : QObject {
            int *Count;
            explicit TCounter(int *c) : Count(c) {}
            bool eventFilter(QObject *, QEvent *e) override
            {
                if (e->type() == TZorMessageEvent::EventType())
                    ++*Count;
                return false;
            }
        } counter(&received);
        child->installEventFilter(&counter);
        main.ShowChildWindow(child, 0);
        zorPostMessage(&main, WM_RECORD_ADDED, enCustomer, 11);
        // Waits until the message has reached the child, so the zero row count below is not read
        // before delivery.
        QTRY_COMPARE(received, 1);
        QCOMPARE(Rows(main.TreeCustomers()), 0);
        o.LOAD_CUSTOMERS = true;
        QVERIFY(ini.SaveOptions(o));
    }

    void limitedAccessUserNeverSeesTheUsersPane()
    {
        {
            TFormMainZor::LoginAnswer = LogInAsAdmin;
            TFormMainZor admin;
            QCOMPARE(admin.CreateMain(), TFormMainZor::StartOk);
            for (const auto &[type, login] :
                 {std::pair{3, QStringLiteral("ograniczony")}, std::pair{1, QStringLiteral("zwykly")}}) {
                // Each password is hashed with the server's salt before SaveUser, and
                // PasswordSalt() must hold a value here. "Testowy" is what
                // customerIsAddedToALimitedUsersList later searches for among restricted users;
                // both accounts get it, and the login doubles as another name field.
                QVERIFY(bool(
                    admin.UserManager()->SaveUser(0, type, true, QString(),
                                                  zorPassword::ForServer(login, QStringLiteral("Haslo#123"),
                                                                         admin.UserManager()->PasswordSalt().value()),
                                                  login, QStringLiteral("Testowy"), login, true)));
            }
        }
        // Same pattern as LogInAsAdmin, but with the type 3 account created above.
        TFormMainZor::LoginAnswer = [](TFormUserLogin &login) {
            login.EditLogin()->setText(QStringLiteral("ograniczony"));
            login.EditPassword()->setText(QStringLiteral("Haslo#123"));
            login.ButtonOk()->click();
            return login.result() == QDialog::Accepted;
        };
        TFormMainZor main;
        QCOMPARE(main.CreateMain(), TFormMainZor::StartOk);
        QCOMPARE(main.UserType(), 3);
        // The users pane is hidden and its tree stays empty. The refresh command is disabled, and
        // the in-memory switch reads off for this user.
        QVERIFY(main.Pane(TFormMainZor::PaneUsers)->isHidden());
        QCOMPARE(Rows(main.TreeUsers()), 0);
        QVERIFY(!main.Action(QStringLiteral("AkcUserRefreshTree"))->isEnabled());
        QVERIFY(!main.Ini()->LOAD_USERS);
        // User changes never reach this user's (unloaded) user tree.
        zorPostMessage(&main, WM_RECORD_ADDED, enUser, main.UserId());
        zorPostMessage(&main, WM_RECORD_CHANGED, enUser, main.UserId());
        QCoreApplication::processEvents();
        QCOMPARE(Rows(main.TreeUsers()), 0);
        // Showing every pane leaves the users pane hidden for this user.
        main.Action(QStringLiteral("AkcViewShowAllTrees"))->trigger();
        QVERIFY(main.Pane(TFormMainZor::PaneUsers)->isHidden());
    }

    void limitedAccessUsersSettingsKeepTheStoredUsersSwitch()
    {
        TFormMainZor::LoginAnswer = [](TFormUserLogin &login) {
            login.EditLogin()->setText(QStringLiteral("ograniczony"));
            login.EditPassword()->setText(QStringLiteral("Haslo#123"));
            login.ButtonOk()->click();
            return login.result() == QDialog::Accepted;
        };
        TFormMainZor main;
        QCOMPARE(main.CreateMain(), TFormMainZor::StartOk);
        // The account created with type 3 is reported as utLimitedAccess.
        QCOMPARE(main.UserType(), int(utLimitedAccess));
        QVERIFY(!main.Ini()->LOAD_USERS);
        bool pressed = false;
        // The settings dialog is modal and blocks inside trigger(). A timer firing from the
        // dialog's own event loop finds it and presses OK, and pressed proves the timer ran while
        // the dialog was up.
        QTimer::singleShot(200, [&pressed] {
            if (auto *w = qobject_cast<TFormConfig *>(QApplication::activeModalWidget())) {
                w->ButtonOk()->click();
                pressed = true;
            }
        });
        main.Action(QStringLiteral("AkcConfigShow"))->trigger();
        QVERIFY(pressed);
        const QByteArray file = zorTestEnv::ReadFile(zorPaths::SettingsFile());
        // The file is read as text. The stored users switch must still be 1 after OK, and the
        // failure message prints the whole file.
        QVERIFY2(file.contains("<LOAD_USERS>1</LOAD_USERS>"), file.constData());
        // The forced-off value stays in memory only and is never written out.
        QVERIFY(!main.Ini()->LOAD_USERS);
    }

    // What start-up does with a settings file that is missing, unreadable
    // or lacks a section; the login is cancelled once the settings are in.
    void damagedSettingsFile_data()
    {
        QTest::addColumn<QByteArray>("content"); // empty: no file
        QTest::addColumn<int>("answer");         // to the question, when one is asked
        // result is the TFormMainZor start result, and face the TMessageFace of the single message
        // expected.
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("face");
        // messageContains must appear in that message's text. backupMade says whether a backup
        // copy of the damaged file must exist afterwards.
        QTest::addColumn<QString>("messageContains");
        QTest::addColumn<bool>("backupMade");
        // A file cut off inside a tag, so it cannot be parsed.
        const QByteArray garbage("<CONFIGURATION><DATABASE><DB_IS_LOC");
        // No file: the first-start window, declined here, then the end.
        QTest::newRow("missing") << QByteArray() << int(TMessageResult::No) << int(TFormMainZor::StartNoSettings)
                                 << int(TMessageFace::Error) << QStringLiteral("Aplikacja zostanie zamknięta") << false;
        // Declining the question keeps the unreadable file and stops start-up with
        // StartNoSettings. The message must mention the backup file name, yet no backup is made.
        QTest::newRow("unreadable, kept") << garbage << int(TMessageResult::No) << int(TFormMainZor::StartNoSettings)
                                          << int(TMessageFace::Question) << QStringLiteral(".inizor.bak") << false;
        // Accepting the question copies the damaged bytes to the backup and carries on with
        // defaults up to the login, which is cancelled.
        QTest::newRow("unreadable, defaults")
            << garbage << int(TMessageResult::Yes) << int(TFormMainZor::StartLoginCancelled)
            << int(TMessageFace::Question) << QStringLiteral("Nie można odczytać pliku konfiguracyjnego") << true;
        // The content is built in the test from the real file without its LOGIN element. Only an
        // Info message is expected, and start-up goes on to the login.
        QTest::newRow("no LOGIN section")
            << QByteArray() /* filled below from the real file */ << int(TMessageResult::No)
            << int(TFormMainZor::StartLoginCancelled) << int(TMessageFace::Info) << QStringLiteral("LOGIN") << false;
    }
    void damagedSettingsFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, answer);
        QFETCH(int, result);
        QFETCH(int, face);
        QFETCH(QString, messageContains);
        QFETCH(bool, backupMade);
        const QString file = zorPaths::SettingsFile();
        const QString backup = TIniManager::BackupFileName(file);
        const QByteArray good = zorTestEnv::ReadFile(file);
        // Whatever a row does, the guard writes the good copy back and removes any backup. Later
        // rows and later slots then start from a valid file, even after a failed check.
        auto restore = qScopeGuard([&] {
            zorTestEnv::WriteFile(file, good);
            QFile::remove(backup);
        });
        // The row tag picks out the case whose content must be derived at run time from the real
        // file.
        if (QByteArray(QTest::currentDataTag()) == "no LOGIN section") {
            const qsizetype from = good.indexOf("<LOGIN>");
            // Adding 8, the length of "</LOGIN>", takes the closing tag too. For example, an
            // opening tag at 100 and a closing tag at 140 give a range up to 148, so 48 bytes are
            // removed.
            const qsizetype to = good.indexOf("</LOGIN>") + 8;
            QVERIFY(from > 0 && to > from);
            // Works on a copy, so good stays whole for the restore guard.
            content = QByteArray(good).remove(from, to - from);
        }
        // Empty content means the file is deleted, as in the "missing" row.
        if (content.isEmpty())
            QVERIFY(QFile::remove(file));
        else
            QVERIFY(zorTestEnv::WriteFile(file, content));
        // Only rows whose message is a question get a preset answer. Other faces are answered
        // automatically.
        if (face == int(TMessageFace::Question))
            zorMessageSeam::AnswerNext(TMessageResult(answer));
        // The login is refused and the first-start window is declined, so CreateMain stops at
        // whichever of these steps the damage lets it reach.
        TFormMainZor::LoginAnswer = [](TFormUserLogin &) { return false; };
        TFormMainZor::FirstStartAnswer = [](TFormFirstStart &) { return false; };
        // A separate guard is needed, because cleanup resets only LoginAnswer.
        auto noFirstStart = qScopeGuard([] { TFormMainZor::FirstStartAnswer = nullptr; });
        TFormMainZor main;
        QCOMPARE(int(main.CreateMain()), result);
        QCOMPARE(zorMessageSeam::Shown().size(), 1);
        QCOMPARE(int(zorMessageSeam::Shown().first().Face), face);
        const QString text = zorMessageSeam::Shown().first().Text;
        // While a file still exists, the message must name it with native separators.
        if (QFile::exists(file))
            QVERIFY2(text.contains(QDir::toNativeSeparators(file)), qPrintable(text));
        QVERIFY2(text.contains(messageContains), qPrintable(text));
        QCOMPARE(QFile::exists(backup), backupMade);
        if (backupMade)
            QCOMPARE(zorTestEnv::ReadFile(backup), content);
        // When start-up stops with StartNoSettings, the damaged bytes must be left exactly as they
        // were.
        if (!content.isEmpty() && result == int(TFormMainZor::StartNoSettings))
            QCOMPARE(zorTestEnv::ReadFile(file), content); // nothing written over it
        // Checked only when settings were loaded and start-up went past them. A damaged file must
        // never leave the database switched to remote.
        if (main.Ini() && result != int(TFormMainZor::StartNoSettings))
            QVERIFY(main.Ini()->DB_IS_LOCAL); // never switched to remote by the damage
    }

    void unfinishedLocalDatabaseIsRefused()
    {
        {
            // A database module of its own empties SCHEMAT_WERSJA and commits. The block closes
            // that connection before the main window starts.
            TModuleDataBase db(nullptr);
            QVERIFY(db.ConnectLocal(zorPaths::LocalDatabaseFile()));
            TFbTransaction tr(db.Connection());
            TFbQuery q(tr, QStringLiteral("DELETE FROM SCHEMAT_WERSJA"));
            q.Execute();
            tr.Commit();
        }
        // Writes the schema version back when the slot ends, even after a failed check, so later
        // slots can start.
        auto restore = qScopeGuard([] {
            TModuleDataBase db(nullptr);
            if (db.ConnectLocal(zorPaths::LocalDatabaseFile()))
                zorSchema::WriteVersion(db.Connection());
        });
        bool loginShown = false;
        // Records whether the login was ever asked for. An incomplete database must be refused
        // before that step.
        TFormMainZor::LoginAnswer = [&loginShown](TFormUserLogin &login) {
            loginShown = true;
            return LogInAsAdmin(login);
        };
        TFormMainZor main;
        QCOMPARE(main.CreateMain(), TFormMainZor::StartIncompleteDatabase);
        QVERIFY(!loginShown);
        QCOMPARE(zorMessageSeam::Shown().size(), 1);
        QCOMPARE(zorMessageSeam::Shown().first().Face, TMessageFace::Error);
        // The whole text must equal zorSchema::IncompleteMessage built for the local file with
        // these arguments.
        QCOMPARE(zorMessageSeam::Shown().first().Text,
                 zorSchema::IncompleteMessage(true, QString(), zorPaths::LocalDatabaseFile()));
        QVERIFY(zorMessageSeam::Shown().first().Text.contains(QStringLiteral("tremola-dbtool first-start")));
        // Refused before any window is shown.
        QVERIFY(!main.isVisible());
    }

    void deletingAPartyNeedsTheRightAndAYes()
    {
        // "zwykly" did not author the demo customers, so deleting the first one must end in the
        // warning, with no question asked.
        TFormMainZor::LoginAnswer = [](TFormUserLogin &login) {
            login.EditLogin()->setText(QStringLiteral("zwykly"));
            login.EditPassword()->setText(QStringLiteral("Haslo#123"));
            login.ButtonOk()->click();
            return login.result() == QDialog::Accepted;
        };
        TFormMainZor main;
        QCOMPARE(main.CreateMain(), TFormMainZor::StartOk);
        TCustomerTreeView *view = main.TreeCustomers();
        view->setCurrentIndex(view->model()->index(0, 0));
        // The first top-level customer's id is read from IdRole, so the check below can find it
        // again after the refused delete.
        const qint32 first = view->model()->index(0, 0).data(TCustomerTreeModel::IdRole).toInt();
        // A user who is not the author is refused without a question.
        main.Action(QStringLiteral("AkcCustDel"))->trigger();
        QCOMPARE(zorMessageSeam::Shown().size(), 1);
        QCOMPARE(zorMessageSeam::Shown().first().Face, TMessageFace::Warning);
        QCOMPARE(zorMessageSeam::Shown().first().Text, strtxtCustomerDelete_005);
        QVERIFY(main.CustomerManager()->TreeModel()->FindCustomerNode(first).isValid());
    }

    void customerIsAddedToALimitedUsersList()
    {
        TFormMainZor::LoginAnswer = LogInAsAdmin;
        TFormMainZor main;
        QCOMPARE(main.CreateMain(), TFormMainZor::StartOk);
        TCustomerTreeView *view = main.TreeCustomers();
        view->setCurrentIndex(view->model()->index(0, 0));
        const qint32 party = view->model()->index(0, 0).data(TCustomerTreeModel::IdRole).toInt();
        // The menu exists only in this slot. AddAssignMenu fills it, and the submenu is found by
        // its object name.
        QMenu menu;
        main.AddAssignMenu(menu);
        QMenu *sub = menu.findChild<QMenu *>(QStringLiteral("MenuAddCustomerToUser"));
        QVERIFY(sub);
        QCOMPARE(sub->title(), QStringLiteral("Dodaj kontrahenta do..."));
        QAction *entry = nullptr;
        // Keeps the last action whose text names the limited login. nullptr means the user is not
        // offered.
        for (QAction *a : sub->actions())
            if (a->text().contains(QStringLiteral("ograniczony")))
                entry = a;
        QVERIFY2(entry, "the limited-access user is offered");
        TModuleCommonFunctions common(main.DataBase()->Connection());
        // The limited account's id is found through the "Testowy" name it was saved with. 0 means
        // no match, which the next check rejects.
        const qint32 limitedId = [&] {
            for (const TUserSimple &u : main.UserManager()->GetRestrictedUsers())
                if (u.LastName == QStringLiteral("Testowy") || u.FirstName == QStringLiteral("Testowy"))
                    return u.Id;
            return 0;
        }();
        QVERIFY(limitedId > 0);
        // The customer is not visible to that user before the trigger and is visible after it.
        QVERIFY(!common.UserSeesCustomer(party, limitedId));
        entry->trigger();
        QVERIFY(common.UserSeesCustomer(party, limitedId));
        entry->trigger(); // a second time changes nothing and fails nothing
        QVERIFY(common.UserSeesCustomer(party, limitedId));
    }

    void dictionaryCommandsOpenTheirWindows_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("window");
        // Each row pairs an action name with the class name of the modal dictionary window that
        // action must open.
        QTest::newRow("regions") << "AkcTabRegion"
                                 << "TFormRegionList";
        QTest::newRow("positions") << "AkcTabPosition"
                                   << "TFormPositionList";
        QTest::newRow("address types") << "AkcTabAddressType"
                                       << "TFormAddressTypeList";
        QTest::newRow("legal types") << "AkcTabLegalType"
                                     << "TFormScaleLegalTypeList";
        QTest::newRow("file types") << "AkcTabFileTypes"
                                    << "TFormFileTypeList";
        QTest::newRow("scale types") << "AkcTabScaleType"
                                     << "TFormScaleTypeList";
        QTest::newRow("indicator types") << "AkcTabMeasType"
                                         << "TFormScaleMeasTypeList";
        QTest::newRow("sensor types") << "AkcTabSensorType"
                                      << "TFormScaleSensorTypeList";
        QTest::newRow("capacities") << "AkcTabScaleWeight"
                                    << "TFormScaleWeightList";
        QTest::newRow("scale statuses") << "AkcTabScaleStatus"
                                        << "TFormScaleStatusList";
        QTest::newRow("event statuses") << "AkcTabEventStatus"
                                        << "TFormEventStatusList";
        QTest::newRow("event types") << "AkcTabEventType"
                                     << "TFormEventTypeList";
    }
    void dictionaryCommandsOpenTheirWindows()
    {
        QFETCH(QString, action);
        QFETCH(QString, window);
        TFormMainZor::LoginAnswer = LogInAsAdmin;
        TFormMainZor main;
        QCOMPARE(main.CreateMain(), TFormMainZor::StartOk);
        QString opened;
        // The dictionary windows are modal, so trigger() blocks. The timer records the active
        // modal window's class and closes it, which lets trigger() return.
        QTimer::singleShot(200, [&opened] {
            if (QWidget *w = QApplication::activeModalWidget()) {
                opened = QString::fromLatin1(w->metaObject()->className());
                w->close();
            }
        });
        main.Action(action)->trigger();
        // An empty string here means no modal window was up when the timer fired.
        QCOMPARE(opened, window);
    }

    void customerListCommandsOpenOneChildEach_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        // window is the child widget's object name, and caption the title on its MDI frame.
        QTest::newRow("customers") << "AkcTabCustomers" << QKeySequence(Qt::CTRL | Qt::Key_1) << "FormCustomerListMDI"
                                   << "Lista kontrahentów";
        QTest::newRow("producers") << "AkcTabProducers" << QKeySequence(Qt::CTRL | Qt::Key_2) << "FormProducerListMDI"
                                   << "Lista producentów";
    }
    void customerListCommandsOpenOneChildEach()
    {
        QFETCH(QString, action);
        QFETCH(QKeySequence, keys);
        QFETCH(QString, window);
        QFETCH(QString, caption);
        TFormMainZor::LoginAnswer = LogInAsAdmin;
        TFormMainZor main;
        QCOMPARE(main.CreateMain(), TFormMainZor::StartOk);
        // Shown, so MDI activation and positions behave as they do on screen.
        main.show();
        QAction *open = main.Action(action);
        // Each list command carries its own shortcut.
        QCOMPARE(open->shortcut(), keys);
        open->trigger();
        // Another child goes in front between the two triggers. The second trigger must bring the
        // list forward rather than open another, leaving exactly two children.
        main.ShowChildWindow(new QWidget, 1);
        open->trigger();
        const QList<QMdiSubWindow *> children = main.MdiArea()->subWindowList(QMdiArea::CreationOrder);
        QCOMPARE(children.size(), 2);
        QCOMPARE(children.first()->widget()->objectName(), window);
        QCOMPARE(children.first()->windowTitle(), caption);
        // The list opens at the MDI area's top-left corner.
        QCOMPARE(children.first()->pos(), QPoint(0, 0));
        QCOMPARE(main.MdiArea()->activeSubWindow(), children.first());
    }

    void configurationCommandsOpenTheirMode_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("title");
        QTest::newRow("customers") << "AkcConfUsrCust"
                                   << "Użytkownicy - Kontrahenci";
        QTest::newRow("producers") << "AkcConfUsrProd"
                                   << "Użytkownicy - Producenci";
        QTest::newRow("chances") << "AkcConfUsrChance"
                                 << "Użytkownicy - Szanse";
    }
    void configurationCommandsOpenTheirMode()
    {
        QFETCH(QString, action);
        QFETCH(QString, title);
        TFormMainZor::LoginAnswer = LogInAsAdmin;
        TFormMainZor main;
        QCOMPARE(main.CreateMain(), TFormMainZor::StartOk);
        QString opened;
        QTimer::singleShot(200, [&opened] {
            if (QWidget *w = QApplication::activeModalWidget()) {
                // Class name and title are joined, so one comparison checks both.
                opened = QString::fromLatin1(w->metaObject()->className()) + u' ' + w->windowTitle();
                w->close();
            }
        });
        // The command must be enabled for Admin; otherwise the trigger would do nothing and opened
        // would stay empty.
        QVERIFY(main.Action(action)->isEnabled());
        main.Action(action)->trigger();
        QCOMPARE(opened, QStringLiteral("TFormUsrCustConfig ") + title);
    }

    // Every command of the main window has its handler: nothing a user can
    // see does nothing. Disabled stay only the remote-support entries, for a
    // reason of their own (this workstation names no program for them, and
    // there is no "tools" folder), and the caption that the customer tree's
    // pop-up gives its submenu of users, which is no command.
    void noCommandIsLeftWithoutItsWindow()
    {
        TFormMainZor::LoginAnswer = LogInAsAdmin;
        // The manual as shipped (tests run far from the program's folder).
        TFormManual::FolderOverride = zorTestEnv::SourceDir() + QStringLiteral("/resources/manual");
        // Clears the manual folder again when the slot ends, so the override does not outlive this
        // slot.
        auto shipped = qScopeGuard([] { TFormManual::FolderOverride.clear(); });
        TFormMainZor main;
        QCOMPARE(main.CreateMain(), TFormMainZor::StartOk);
        // Listed in sorted order to match the sorted list built below.
        const QStringList allowedOff = {"ActHelpAnyDesk", "ActHelpTeamViewer", "AddCustomerToUser"};
        // The two remote-support actions stay disabled but must still explain themselves through a
        // status tip.
        for (const char *unset : {"ActHelpAnyDesk", "ActHelpTeamViewer"})
            QVERIFY2(!main.Action(QLatin1String(unset))->statusTip().isEmpty(), unset);
        QStringList disabled;
        // Only named actions owned directly by the main window count. Unnamed actions and those
        // owned by child widgets are ignored.
        for (QAction *a : main.findChildren<QAction *>()) {
            if (!a->objectName().isEmpty() && !a->isEnabled() && a->parent() == &main)
                disabled.append(a->objectName());
        }
        disabled.sort();
        // The failure message lists the disabled names actually found.
        QVERIFY2(disabled == allowedOff, qPrintable(disabled.join(u' ')));
    }

    // The user map (Ctrl+M, also on the main bar) opens one map window and
    // brings it forward the second time.
    void userMapCommandOpensOneMap()
    {
        TFormMainZor::LoginAnswer = LogInAsAdmin;
        TFormMainZor main;
        QCOMPARE(main.CreateMain(), TFormMainZor::StartOk);
        main.show();
        QAction *map = main.Action(QStringLiteral("AkcUserMaps"));
        QCOMPARE(map->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_M));
        QVERIFY(map->isEnabled());
        map->trigger();
        // A placeholder child goes in front, so the second trigger has to bring the map forward.
        main.ShowChildWindow(new QWidget, 1);
        map->trigger();
        const QList<QMdiSubWindow *> children = main.MdiArea()->subWindowList(QMdiArea::CreationOrder);
        QCOMPARE(children.size(), 2);
        // The map is identified by its object name, and its title comes from the text constant.
        QCOMPARE(children.first()->widget()->objectName(), QStringLiteral("TFormUserMaps"));
        QCOMPARE(children.first()->windowTitle(), strtxtUserMaps_001);
        QCOMPARE(main.MdiArea()->activeSubWindow(), children.first());
    }

    void knowledgeCommandOpensOneChildWindow()
    {
        TFormMainZor::LoginAnswer = LogInAsAdmin;
        TFormMainZor main;
        QCOMPARE(main.CreateMain(), TFormMainZor::StartOk);
        // The knowledge manager must exist after start-up, or the command would have nothing to
        // open.
        QVERIFY(main.KnowledgeManager());
        QAction *open = main.Action(QStringLiteral("AkcKnowledge"));
        QCOMPARE(open->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_7));
        main.show();
        open->trigger();
        // Another child in front; the command brings the open one forward.
        main.ShowChildWindow(new QWidget, 1);
        open->trigger();
        const QList<QMdiSubWindow *> children = main.MdiArea()->subWindowList(QMdiArea::CreationOrder);
        QCOMPARE(children.size(), 2);
        // Here the class name is compared, not the object name as in the other single-window
        // checks.
        QCOMPARE(QString::fromLatin1(children.first()->widget()->metaObject()->className()),
                 QStringLiteral("TFormKnowledge"));
        QCOMPARE(children.first()->windowTitle(), QStringLiteral("Baza wiedzy"));
        QCOMPARE(main.MdiArea()->activeSubWindow(), children.first());
    }

    // "Terminy legalizacji" (tools menu and main bar) opens the one due list
    // and brings it forward the second time.
    void recallCommandOpensOneChildWindow()
    {
        TFormMainZor::LoginAnswer = LogInAsAdmin;
        TFormMainZor main;
        QCOMPARE(main.CreateMain(), TFormMainZor::StartOk);
        QAction *open = main.Action(QStringLiteral("AkcRecall"));
        QVERIFY(open->isEnabled());
        QCOMPARE(open->text(), QStringLiteral("Terminy legalizacji"));
        // The tools menu must hold this very QAction, not merely one with the same text.
        QVERIFY(main.findChild<QMenu *>(QStringLiteral("MenuTools"))->actions().contains(open));
        main.show();
        open->trigger();
        // Another child goes in front, so the second trigger must activate the due list rather
        // than add a window.
        main.ShowChildWindow(new QWidget, 1);
        open->trigger();
        const QList<QMdiSubWindow *> children = main.MdiArea()->subWindowList(QMdiArea::CreationOrder);
        QCOMPARE(children.size(), 2);
        QCOMPARE(children.first()->widget()->objectName(), QStringLiteral("TFormRecall"));
        QCOMPARE(children.first()->windowTitle(), QStringLiteral("Terminy legalizacji"));
        QCOMPARE(main.MdiArea()->activeSubWindow(), children.first());
    }

    // Ctrl+3 opens the one chance list at the top left; a second trigger
    // brings it forward instead of opening another.
    void chanceCommandOpensOneList()
    {
        TFormMainZor::LoginAnswer = LogInAsAdmin;
        TFormMainZor main;
        QCOMPARE(main.CreateMain(), TFormMainZor::StartOk);
        QAction *open = main.Action(QStringLiteral("AkcTabChansesCust"));
        QVERIFY(open->isEnabled());
        // Shortcut, enabled state, class, title, position and activation are checked, as for the
        // other single-window commands.
        QCOMPARE(open->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_3));
        main.show();
        open->trigger();
        main.ShowChildWindow(new QWidget, 1);
        open->trigger();
        const QList<QMdiSubWindow *> children = main.MdiArea()->subWindowList(QMdiArea::CreationOrder);
        QCOMPARE(children.size(), 2);
        QCOMPARE(QString::fromLatin1(children.first()->widget()->metaObject()->className()),
                 QStringLiteral("TFormCustChansesList"));
        QCOMPARE(children.first()->windowTitle(), QStringLiteral("Szanse"));
        QCOMPARE(children.first()->pos(), QPoint(0, 0));
        QCOMPARE(main.MdiArea()->activeSubWindow(), children.first());
    }

    void deletingAScaleNodeAsksAndLeavesBothTrees()
    {
        // A user who is not the scale's customer's author may delete it too.
        TFormMainZor::LoginAnswer = [](TFormUserLogin &login) {
            login.EditLogin()->setText(QStringLiteral("zwykly"));
            login.EditPassword()->setText(QStringLiteral("Haslo#123"));
            login.ButtonOk()->click();
            return login.result() == QDialog::Accepted;
        };
        TFormMainZor main;
        QCOMPARE(main.CreateMain(), TFormMainZor::StartOk);
        qint32 scaleId = 0, customerId = 0, producerId = 0, typeId = 0;
        // Returns the first column of the first row, or 0 when there is none. Here it serves the
        // COUNT(*) checks.
        const auto scalar = [&](const QString &sql) {
            TFbTransaction tr(main.DataBase()->Connection());
            TFbQuery q(tr, sql);
            q.Open();
            return q.Next() ? q.Field(0).AsInt() : 0;
        };
        {
            TFbTransaction tr(main.DataBase()->Connection());
            // The lowest scale id, with its customer, producer and scale type. The type comes from
            // WAGI_RODZAJE through the scale's kind.
            TFbQuery q(tr, QStringLiteral("SELECT FIRST 1 W.ID, W.ID_KLIENT, W.ID_PRODUCENT, R.ID_TYP_WAGI FROM WAGI W "
                                          "JOIN WAGI_RODZAJE R ON R.ID = W.ID_RODZAJ ORDER BY W.ID"));
            q.Open();
            QVERIFY(q.Next());
            scaleId = q.Field(0).AsInt();
            customerId = q.Field(1).AsInt();
            producerId = q.Field(2).AsInt();
            typeId = q.Field(3).AsInt();
        }
        // The scale's nodes: under its customer, and under its producer's scale type.
        TCustomerTreeModel *customers = main.CustomerManager()->TreeModel();
        TCustomerTreeModel *producers = main.ProducerManager()->TreeModel();
        // The producer tree nests a scale under producer and then scale type, so it needs two
        // fetchMore calls. The customer tree needs one.
        customers->fetchMore(customers->FindCustomerNode(customerId));
        producers->fetchMore(producers->FindCustomerNode(producerId));
        producers->fetchMore(producers->FindScaleTypeNode(typeId));
        const QModelIndex node = customers->FindScaleNode(scaleId);
        QVERIFY(node.isValid());
        QVERIFY(producers->FindScaleNode(scaleId).isValid());
        // The expected question is built from the node's display text now, before the node goes
        // away.
        const QString question = zorFormat(strtxtScaleDelete_001, node.data().toString());
        main.TreeCustomers()->setCurrentIndex(node);

        // Answering No shows one question and leaves the scale in WAGI.
        zorMessageSeam::AnswerNext(TMessageResult::No);
        main.Action(QStringLiteral("AkcCustDel"))->trigger();
        QCOMPARE(zorMessageSeam::Shown().size(), 1);
        QCOMPARE(zorMessageSeam::Shown().first().Face, TMessageFace::Question);
        QCOMPARE(zorMessageSeam::Shown().first().Text, question);
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM WAGI WHERE ID = %1").arg(scaleId)), 1);

        zorMessageSeam::ClearShown();
        // Answering Yes deletes the row. Both trees drop the node, while the customer node stays.
        zorMessageSeam::AnswerNext(TMessageResult::Yes);
        main.Action(QStringLiteral("AkcCustDel"))->trigger();
        QCOMPARE(zorMessageSeam::Shown().size(), 1); // the question, no error
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM WAGI WHERE ID = %1").arg(scaleId)), 0);
        QTRY_VERIFY(!customers->FindScaleNode(scaleId).isValid());
        QTRY_VERIFY(!producers->FindScaleNode(scaleId).isValid());
        QVERIFY(customers->FindCustomerNode(customerId).isValid());

        // From the producer tree, a scale the server no longer has: the error names it.
        qint32 otherId = 0;
        {
            TFbTransaction tr(main.DataBase()->Connection());
            // Picks the lowest remaining scale and loads its producer-tree nodes. It then deletes
            // the scale on the server with WAGI_USUN_WAGE, so the tree still shows a scale the
            // server no longer has.
            TFbQuery q(tr, QStringLiteral("SELECT FIRST 1 W.ID, W.ID_PRODUCENT, R.ID_TYP_WAGI FROM WAGI W "
                                          "JOIN WAGI_RODZAJE R ON R.ID = W.ID_RODZAJ ORDER BY W.ID"));
            q.Open();
            QVERIFY(q.Next());
            otherId = q.Field(0).AsInt();
            producers->fetchMore(producers->FindCustomerNode(q.Field(1).AsInt()));
            producers->fetchMore(producers->FindScaleTypeNode(q.Field(2).AsInt()));
            // Closes the select before the procedure runs in the same transaction.
            q.Close();
            TFbQuery del(tr, QStringLiteral("EXECUTE PROCEDURE WAGI_USUN_WAGE(%1)").arg(otherId));
            del.Execute();
            tr.Commit();
        }
        const QModelIndex other = producers->FindScaleNode(otherId);
        QVERIFY(other.isValid());
        main.TreeProducers()->setCurrentIndex(other);
        zorMessageSeam::ClearShown();
        zorMessageSeam::AnswerNext(TMessageResult::Yes);
        main.Action(QStringLiteral("AkcProducerDel"))->trigger();
        // Two messages, the question and then an error, both naming the node's text. The node
        // stays in the producer tree.
        QCOMPARE(zorMessageSeam::Shown().size(), 2);
        QCOMPARE(zorMessageSeam::Shown().first().Text, zorFormat(strtxtScaleDelete_001, other.data().toString()));
        QCOMPARE(zorMessageSeam::Shown().last().Face, TMessageFace::Error);
        QCOMPARE(zorMessageSeam::Shown().last().Text, zorFormat(strtxtScaleDelete_002, other.data().toString()));
        QVERIFY(producers->FindScaleNode(otherId).isValid());
    }

    void scaleNodeOpensOneWindowHowEverAsked()
    {
        TFormMainZor::LoginAnswer = LogInAsAdmin;
        TFormMainZor main;
        QCOMPARE(main.CreateMain(), TFormMainZor::StartOk);
        main.show();
        // Exposed before any click, so the mouse events reach a real viewport.
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QTRY_VERIFY(!main.Splash()); // no modal window between the mouse and the tree
        const QList<qint32> scale =
            FirstRow(main, QStringLiteral("SELECT FIRST 1 ID, ID_KLIENT FROM WAGI ORDER BY ID"));
        QCOMPARE(scale.size(), 2);
        // scale[1] is the customer id and scale[0] the scale id, in the order the SELECT lists
        // them.
        const QModelIndex node = ShowScaleNode(main, scale[1], scale[0]);
        QVERIFY(node.isValid());
        TCustomerTreeView *view = main.TreeCustomers();
        view->setCurrentIndex(node);
        // Waits until the node's centre lies inside the viewport, so the clicks land on the node.
        QTRY_VERIFY(view->viewport()->rect().contains(view->visualRect(node).center()));
        const QPoint at = view->visualRect(node).center();
        // A user's double click: a click, then the second press.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
        // Exactly one scale window opens, and it belongs to this scale.
        QTRY_COMPARE(OpenScaleWindows(main), QList<qint32>{scale[0]});
        // Another child in front; the second double click and the edit
        // command bring the same window forward.
        main.ShowChildWindow(new QWidget, 1);
        view->setCurrentIndex(node);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(OpenScaleWindows(main), QList<qint32>{scale[0]});
        // The same window must come forward, looked up by class name and scale id.
        QCOMPARE(main.MdiArea()->activeSubWindow(), main.FindChildWindow("TFormScale", scale[0]));
        main.ShowChildWindow(new QWidget, 2);
        // The edit command on the selected scale node brings the same window forward too.
        main.Action(QStringLiteral("AkcCustEdit"))->trigger();
        QCOMPARE(OpenScaleWindows(main), QList<qint32>{scale[0]});
        QCOMPARE(main.MdiArea()->activeSubWindow(), main.FindChildWindow("TFormScale", scale[0]));
        // With the reminder window the start opened.
        QCOMPARE(main.MdiArea()->subWindowList().size(), 3 + 1);
    }

    void eventsScaleWindowIsBroughtForwardNeverOpened()
    {
        TFormMainZor::LoginAnswer = LogInAsAdmin;
        TFormMainZor main;
        QCOMPARE(main.CreateMain(), TFormMainZor::StartOk);
        TEventManager *events = main.EventManager();
        const TEventTree *event = nullptr;
        // Walks the event rows in order and stops at the first scale event.
        for (int row = 0; row < events->TreeModel()->Count() && !event; ++row)
            if (events->TreeModel()->Record(row)->IsScaleEvent())
                event = events->TreeModel()->Record(row);
        QVERIFY2(event, "the demo gives Admin an event of a scale");
        const qint32 scaleId = event->ScaleId;
        events->SelectEventInTree(event->Id);
        // The selection must now hold that event's scale.
        QCOMPARE(events->SelectedEvent()->ScaleId, scaleId);
        QAction *show = main.Action(QStringLiteral("AkcEventShowScaleWindow"));
        // With no scale window open, the command opens none.
        show->trigger();
        QCoreApplication::processEvents();
        QVERIFY(OpenScaleWindows(main).isEmpty());

        // Opened directly. After another child takes focus, the command must activate this very
        // window.
        QMdiSubWindow *opened = main.OpenScaleWindow(scaleId);
        QVERIFY(opened);
        main.ShowChildWindow(new QWidget, 1);
        QVERIFY(main.MdiArea()->activeSubWindow() != opened);
        show->trigger();
        QCOMPARE(main.MdiArea()->activeSubWindow(), opened);
        QCOMPARE(OpenScaleWindows(main), QList<qint32>{scaleId});
    }

    void deletedCustomerTakesItsScaleWindowsAlong()
    {
        TFormMainZor::LoginAnswer = LogInAsAdmin;
        TFormMainZor main;
        QCOMPARE(main.CreateMain(), TFormMainZor::StartOk);
        // The customer with the most scales, and a scale of someone else.
        const QList<qint32> owner = FirstRow(
            main, QStringLiteral("SELECT FIRST 1 ID_KLIENT, COUNT(*) FROM WAGI GROUP BY ID_KLIENT ORDER BY 2 DESC"));
        QCOMPARE(owner.size(), 2);
        // The first field is the customer with the most scales. The count is only used to check
        // that a row came back.
        const qint32 customerId = owner[0];
        QList<qint32> doomed;
        {
            TFbTransaction tr(main.DataBase()->Connection());
            TFbQuery q(tr, QStringLiteral("SELECT ID FROM WAGI WHERE ID_KLIENT = %1 ORDER BY ID").arg(customerId));
            q.Open();
            while (q.Next())
                doomed << q.Field(0).AsInt();
        }
        // A scale tied to this party neither as customer nor as producer. Deleting the party must
        // leave its window open.
        const QList<qint32> other = FirstRow(
            main, QStringLiteral("SELECT FIRST 1 ID FROM WAGI WHERE ID_KLIENT <> %1 AND ID_PRODUCENT <> %1 ORDER BY ID")
                      .arg(customerId));
        QCOMPARE(other.size(), 1);
        // A window is opened for every scale of the party plus the unrelated one.
        for (qint32 id : doomed + other)
            QVERIFY(main.OpenScaleWindow(id));
        QCOMPARE(OpenScaleWindows(main).size(), doomed.size() + 1);

        TCustomerTreeModel *customers = main.CustomerManager()->TreeModel();
        main.TreeCustomers()->setCurrentIndex(customers->FindCustomerNode(customerId));
        // Yes to the delete question. Only that question may be shown.
        zorMessageSeam::AnswerNext(TMessageResult::Yes);
        main.Action(QStringLiteral("AkcCustDel"))->trigger();
        QCOMPARE(zorMessageSeam::Shown().size(), 1); // the question, no error
        // Only the unrelated scale's window stays. QTRY waits for the others to close.
        QTRY_COMPARE(OpenScaleWindows(main), other);
        QVERIFY(!customers->FindCustomerNode(customerId).isValid());
    }

    void scaleAddedFromCustomerTreeIsSelectedAndOpened()
    {
        TFormMainZor::LoginAnswer = LogInAsAdmin;
        TFormMainZor main;
        QCOMPARE(main.CreateMain(), TFormMainZor::StartOk);
        // A producer with a scale has a type with kinds.
        const QList<qint32> producer =
            FirstRow(main, QStringLiteral("SELECT FIRST 1 ID_PRODUCENT FROM WAGI ORDER BY ID"));
        QCOMPARE(producer.size(), 1);
        TCustomerTreeView *view = main.TreeCustomers();
        // The first top-level customer. Its id and display text are what the add dialog must be
        // preset with.
        const QModelIndex party = view->model()->index(0, 0);
        const qint32 customerId = party.data(TCustomerTreeModel::IdRole).toInt();
        const QString customerName = party.data().toString();
        // A contact row under the customer: the party is found above it.
        main.CustomerManager()->TreeModel()->fetchMore(party);
        // Selects the first child row when the party has any, so the command must find the party
        // above the selected row.
        view->setCurrentIndex(view->model()->rowCount(party) > 0 ? view->model()->index(0, 0, party) : party);

        qint32 presetCustomer = -1, presetProducer = -1;
        QString presetName;
        int answered = 0;
        // A 20 ms poll rather than a single shot, because the detail dialog may take a while to
        // appear. The poll stops as soon as it finds the dialog.
        QTimer poll;
        poll.setInterval(20);
        connect(&poll, &QTimer::timeout, [&] {
            auto *d = qobject_cast<TFormScaleDetail *>(QApplication::activeModalWidget());
            if (!d)
                return;
            poll.stop();
            ++answered;
            // The presets are read before anything is changed: the customer and its name from the
            // selection, and producer 0.
            presetCustomer = d->CustomerId();
            presetProducer = d->ProducerId();
            presetName = d->EdtCustomer()->text();
            // Fills the producer, the address, cable length, sensor count and serial number, then
            // presses OK.
            d->TakeProducer(producer[0], QStringLiteral("Producent"));
            d->CopyHeadOfficeAddress();
            d->EdtCableLength()->setText(QStringLiteral("15"));
            d->EdtSensorNbr()->setText(QStringLiteral("4"));
            d->EdtSerialNbr()->setText(QStringLiteral("MAIN-ADD-1"));
            d->BtnOk()->click();
            if (d->isVisible()) // a check refused: end the test rather than hang
                d->reject();
        });
        poll.start();
        main.Action(QStringLiteral("AkcCustAddScale"))->trigger();
        // Stopped here as well, in case the dialog never appeared.
        poll.stop();
        QCOMPARE(answered, 1);
        QCOMPARE(presetCustomer, customerId);
        QCOMPARE(presetName, customerName);
        QCOMPARE(presetProducer, 0);
        QVERIFY2(zorMessageSeam::Shown().isEmpty(),
                 qPrintable(zorMessageSeam::Shown().isEmpty() ? QString() : zorMessageSeam::Shown().first().Text));
        // The id of the scale just saved, used for the database row, the window and the selection
        // checks.
        const qint32 added = main.ScaleManager()->LastScaleId;
        QCOMPARE(FirstRow(main, QStringLiteral("SELECT ID_KLIENT, ID_PRODUCENT FROM WAGI WHERE ID = %1").arg(added)),
                 (QList<qint32>{customerId, producer[0]}));
        QTRY_COMPARE(OpenScaleWindows(main), QList<qint32>{added});
        // The new scale must be the current node of the customer tree.
        const TScaleTree *selected = main.CustomerManager()->TreeModel()->ScaleAt(view->currentIndex());
        QVERIFY(selected);
        QCOMPARE(selected->ScaleId, added);
        // The adding flag must be back to false once the add has finished.
        QVERIFY(!main.AddingRecord);
    }

    void cancelledLoginEndsSilently()
    {
        zorMessageSeam::ClearShown();
        // Cancel is pressed and false returned, as the login would report it.
        TFormMainZor::LoginAnswer = [](TFormUserLogin &login) {
            login.ButtonCancel()->click();
            return false;
        };
        TFormMainZor main;
        QCOMPARE(main.CreateMain(), TFormMainZor::StartLoginCancelled);
        // A cancelled login shows no message and leaves the window hidden.
        QVERIFY(zorMessageSeam::Shown().isEmpty());
        QVERIFY(!main.isVisible());
    }
};

// Creates the application object and runs every private slot in declaration order.
QTEST_MAIN(TestMainStartup)
#include "tst_mainStartup.moc"
