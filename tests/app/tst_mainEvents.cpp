// The main window's event and user windows against a fresh demo database,
// logged in as the administrator: one window per event however it is asked for,
// tree refreshes reading open windows again, windows closing with their
// event or with a party that took it along, a new event's window opened
// by the adding flag, and the chosen records the add commands set before
// the edit window opens; one window per user, following refreshes and
// deletes, a new user's window opened by the adding flag, and the Admin
// password changed in the program; one window per party, following tree
// refreshes and deletes.

#include "frmCustomer.h"
#include "frmEvent.h"
#include "frmEventDetail.h"
#include "frmEventTreeView.h"
#include "frmMainZOR.h"
#include "frmUser.h"
#include "frmUserDetail.h"
#include "frmUserList.h"
#include "frmUserPassword.h"
#include "frmUserLogin.h"
#include "modCustomerManager.h"
#include "modDataBase.h"
#include "modEventManager.h"
#include "modScaleManager.h"
#include "modUserManager.h"
#include "testDatabase.h"
#include "fbConnection.h"
#include "fbQuery.h"
#include "fbTransaction.h"
#include "frmAppMessages.h"
#include "zorDbTool.h"
#include "zorEventWindows.h"
#include "zorNotify.h"
#include "zorTestEnv.h"
#include "zorCustomerWindows.h"
#include "zorDictListModel.h"
#include "zorUser.h"
#include "zorUserTreeModel.h"
#include "zorUserTreeView.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace {
const QString AdminPassword = QStringLiteral("Demo#Admin1");

bool LogInAsAdmin(TFormUserLogin &login)
{
    login.EditLogin()->setText(QStringLiteral("Admin"));
    login.EditPassword()->setText(AdminPassword);
    login.ButtonOk()->click();
    return login.result() == QDialog::Accepted;
}

void Exec(TFormMainZor &main, const QString &sql)
{
    TFbTransaction tr(main.DataBase()->Connection());
    TFbQuery q(tr, sql);
    q.Execute();
    tr.Commit();
}

qint32 Int(TFormMainZor &main, const QString &sql)
{
    TFbTransaction tr(main.DataBase()->Connection());
    TFbQuery q(tr, sql);
    q.Open();
    const qint32 value = q.Next() ? q.Field(0).AsInt() : 0;
    q.Close();
    tr.Commit();
    return value;
}

// The user windows open in the main window, by user id.
QList<qint32> UserWindows(TFormMainZor &main)
{
    QList<qint32> ids;
    for (QMdiSubWindow *s : main.MdiArea()->subWindowList())
        if (auto *user = qobject_cast<TFormUser *>(s->widget()))
            ids << user->UserId();
    return ids;
}

// The party windows open in the main window, by party id.
QList<qint32> PartyWindows(TFormMainZor &main)
{
    QList<qint32> ids;
    for (QMdiSubWindow *s : main.MdiArea()->subWindowList())
        if (auto *party = qobject_cast<TFormCustomer *>(s->widget()))
            ids << party->PartyId();
    return ids;
}

// The event windows open in the main window, by event id.
QList<qint32> OpenEventWindows(TFormMainZor &main)
{
    QList<qint32> ids;
    for (QMdiSubWindow *s : main.MdiArea()->subWindowList())
        if (auto *event = qobject_cast<TFormEvent *>(s->widget()))
            ids << event->EventId();
    std::sort(ids.begin(), ids.end());
    return ids;
}

TFormEvent *EventWindow(TFormMainZor &main, qint32 id)
{
    QMdiSubWindow *s = main.FindChildWindow("TFormEvent", id);
    return s ? qobject_cast<TFormEvent *>(s->widget()) : nullptr;
}

// The ids of the first events of the event tree.
QList<qint32> TreeEvents(TFormMainZor &main, int count)
{
    QList<qint32> ids;
    TEventTreeModel *tree = main.EventManager()->TreeModel();
    for (int row = 0; row < tree->Count() && ids.size() < count; ++row)
        ids << tree->Record(row)->Id;
    return ids;
}
// Selects the event's node in the user tree, under one of its users
// (their events are read when the node is first expanded).
void SelectEventOfUser(TFormMainZor &main, qint32 eventId)
{
    TFbTransaction tr(main.DataBase()->Connection());
    TFbQuery q(tr, QStringLiteral("SELECT FIRST 1 ID_UZYTKOWNIK FROM ZDARZENIA_UZYTKOWNICY WHERE ID_ZDARZENIE = %1 "
                                  "ORDER BY ID_UZYTKOWNIK")
                       .arg(eventId));
    q.Open();
    const qint32 user = q.Next() ? q.Field(0).AsInt() : 0;
    q.Close();
    tr.Commit();
    TUserTreeModel *tree = main.UserManager()->TreeModel();
    tree->fetchMore(tree->UserIndex(user));
    main.UserManager()->SelectUser(eventId, true);
}
} // namespace

class TestMainEvents : public QObject {
    Q_OBJECT
    std::unique_ptr<TFormMainZor> FMain;

    TFormMainZor &Main()
    {
        TFormMainZor::LoginAnswer = LogInAsAdmin;
        FMain = std::make_unique<TFormMainZor>();
        [&] { QCOMPARE(FMain->CreateMain(), TFormMainZor::StartOk); }();
        return *FMain;
    }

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
        if (FMain)
            FMain->MdiArea()->closeAllSubWindows();
        FMain.reset();
        TFormMainZor::LoginAnswer = nullptr;
        zorMessageSeam::ClearShown();
    }

    void eventOpensOneWindowHowEverAsked()
    {
        TFormMainZor &main = Main();
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QTRY_VERIFY(!main.Splash());
        const QList<qint32> events = TreeEvents(main, 1);
        QVERIFY2(!events.isEmpty(), "the demo gives Admin events");
        const qint32 id = events[0];
        main.EventManager()->SelectEventInTree(id);
        TEventTreeView *view = main.TreeEvents();
        const QModelIndex node = view->currentIndex();
        QVERIFY(node.isValid());
        view->scrollTo(node);
        QTRY_VERIFY(view->viewport()->rect().contains(view->visualRect(node).center()));
        const QPoint at = view->visualRect(node).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
        QTRY_COMPARE(OpenEventWindows(main), QList<qint32>{id});
        QMdiSubWindow *opened = main.FindChildWindow("TFormEvent", id);
        QCOMPARE(opened->windowTitle(), EventWindow(main, id)->ListCaption());

        // Another child in front: the edit command, the double click and
        // the user tree's edit command on the event's node bring the same
        // window forward.
        main.ShowChildWindow(new QWidget, 1);
        main.Action(QStringLiteral("AkcEventEdit"))->trigger();
        QCOMPARE(main.MdiArea()->activeSubWindow(), opened);
        main.ShowChildWindow(new QWidget, 2);
        view->setCurrentIndex(node);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(main.MdiArea()->activeSubWindow(), opened);
        main.ShowChildWindow(new QWidget, 3);
        SelectEventOfUser(main, id);
        QVERIFY(main.UserManager()->TreeModel()->EventRecord(main.TreeUsers()->currentIndex()));
        main.Action(QStringLiteral("AkcUserEdit"))->trigger();
        QCOMPARE(main.MdiArea()->activeSubWindow(), opened);
        QCOMPARE(OpenEventWindows(main), QList<qint32>{id});
        // With the reminder window the start opened.
        QCOMPARE(main.MdiArea()->subWindowList().size(), 4 + 1);
        // Through the installed opener, on the files tab.
        zorEventWindows::OpenEventWindow(id, true);
        QCOMPARE(EventWindow(main, id)->Tabs()->currentIndex(), int(TFormEvent::TabFiles));
        QCOMPARE(OpenEventWindows(main), QList<qint32>{id});
        // An event deleted meanwhile opens no window.
        QVERIFY(!main.OpenEventWindow(99999999));
        QVERIFY(zorMessageSeam::Shown().isEmpty());
    }

    void refreshesReadOpenWindowsAgain_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("event tree") << "AkcEventRefreshTree";
        QTest::newRow("user tree") << "AkcUserRefreshTree";
    }
    void refreshesReadOpenWindowsAgain()
    {
        QFETCH(QString, command);
        TFormMainZor &main = Main();
        const QList<qint32> events = TreeEvents(main, 1);
        QVERIFY(!events.isEmpty());
        QVERIFY(main.OpenEventWindow(events[0]));
        TFormEvent *w = EventWindow(main, events[0]);
        w->TakeReloads();
        const QString text = QStringLiteral("Opis po odświeżeniu: %1").arg(command);
        Exec(main, QStringLiteral("UPDATE ZDARZENIA SET OPIS = '%1' WHERE ID = %2").arg(text).arg(events[0]));
        main.Action(command)->trigger();
        QCOMPARE(w->TakeReloads(), (QStringList{"Event", "Files"}));
        QCOMPARE(w->Description()->toPlainText(), text);
    }

    // Deleting the event closes its window; a party whose deletion took
    // events along closes the windows of the events the server lost and
    // no other.
    void windowsCloseWithTheirEvent()
    {
        TFormMainZor &main = Main();
        const QList<qint32> events = TreeEvents(main, 3);
        QCOMPARE(events.size(), 3);
        for (qint32 id : events)
            QVERIFY(main.OpenEventWindow(id));
        zorPostMessage(&main, WM_RECORD_DELETED, enEvent, events[0]);
        QList<qint32> left{events[1], events[2]};
        std::sort(left.begin(), left.end());
        QTRY_COMPARE(OpenEventWindows(main), left);

        Exec(main, QStringLiteral("DELETE FROM ZDARZENIA WHERE ID = %1").arg(events[1]));
        zorPostMessage(&main, WM_RECORD_DELETED, enCustomer, 99999999);
        QTRY_COMPARE(OpenEventWindows(main), QList<qint32>{events[2]});
        zorPostMessage(&main, WM_RECORD_DELETED, enEventType, events[2]); // no event goes with a type message
        QCoreApplication::processEvents();
        QCOMPARE(OpenEventWindows(main), QList<qint32>{events[2]});
    }

    // An event added from the main window opens its window by its id; one
    // added elsewhere does not.
    void addedEventOpensThroughTheAddingFlag()
    {
        TFormMainZor &main = Main();
        const QList<qint32> events = TreeEvents(main, 2);
        QCOMPARE(events.size(), 2);
        zorPostMessage(&main, WM_RECORD_ADDED, enEvent, events[0]);
        QCoreApplication::processEvents();
        QVERIFY(OpenEventWindows(main).isEmpty());
        main.AddingRecord = true;
        zorPostMessage(&main, WM_RECORD_ADDED, enEvent, events[1]);
        QTRY_COMPARE(OpenEventWindows(main), QList<qint32>{events[1]});
        QVERIFY(!main.AddingRecord);
    }

    // The add commands set the chosen records before the edit window
    // opens: no scale, no party, the logged-in user or the user of the
    // selected node (the parent of an event node); a cancelled window
    // clears the adding flag.
    void addCommandsSetTheChosenRecords()
    {
        TFormMainZor &main = Main();
        main.ScaleManager()->SetSelectedScale(5, 6, QString(), QString(), QString(), QString(), 7);
        main.CustomerManager()->SetSelectedCustomer(8, QStringLiteral("x"));
        main.ProducerManager()->SetSelectedCustomer(9, QStringLiteral("y"));
        QList<qint32> chosenUsers;
        int opened = 0;
        QTimer poll;
        poll.setInterval(20);
        connect(&poll, &QTimer::timeout, [&] {
            auto *d = qobject_cast<TFormEventDetail *>(QApplication::activeModalWidget());
            if (!d)
                return;
            ++opened;
            QCOMPARE(d->Mode(), int(zorEventEditMode::FromMain));
            QCOMPARE(d->EventId(), 0);
            QVERIFY(main.AddingRecord);
            chosenUsers << main.UserManager()->ChosenUser().Id;
            QCOMPARE(main.ScaleManager()->SelectedScale().Id, 0);
            QCOMPARE(main.CustomerManager()->SelectedCustomer.Id, 0);
            QCOMPARE(main.ProducerManager()->SelectedCustomer.Id, 0);
            d->reject();
        });
        poll.start();
        main.Action(QStringLiteral("AkcEventAddNew"))->trigger();
        QCOMPARE(opened, 1);
        QVERIFY(!main.AddingRecord);

        // The user tree: an event node's parent is the chosen user.
        const QList<qint32> events = TreeEvents(main, 1);
        QVERIFY(!events.isEmpty());
        SelectEventOfUser(main, events[0]);
        const QModelIndex node = main.TreeUsers()->currentIndex();
        const TUserTree *owner = main.UserManager()->TreeModel()->UserRecord(node.siblingAtColumn(0).parent());
        QVERIFY(owner);
        main.Action(QStringLiteral("AkcUserAddEvent"))->trigger();
        poll.stop();
        QCOMPARE(opened, 2);
        QCOMPARE(chosenUsers, (QList<qint32>{main.UserId(), owner->Id}));
        QVERIFY(!main.AddingRecord);
    }

    // --- User windows

    // One window per user, from the tree's edit command or the double
    // click; the user tree's refresh reads it again, deleting the user
    // closes it.
    void userWindowOpensOnceAndFollows()
    {
        TFormMainZor &main = Main();
        const qint32 id = Int(main, QStringLiteral("SELECT FIRST 1 ID FROM UZYTKOWNICY WHERE TYP_UZYTKOWNIKA = 1 "
                                                   "AND ID > 0 ORDER BY ID"));
        QVERIFY(id > 0);
        main.UserManager()->SelectUser(id, false);
        main.Action(QStringLiteral("AkcUserEdit"))->trigger();
        QMdiSubWindow *opened = main.FindChildWindow("TFormUser", id);
        QVERIFY(opened);
        auto *w = qobject_cast<TFormUser *>(opened->widget());
        QCOMPARE(opened->windowTitle(), w->ListCaption());
        main.ShowChildWindow(new QWidget, 1);
        emit main.TreeUsers()->OpenNodeRequested(main.TreeUsers()->currentIndex());
        QCOMPARE(main.MdiArea()->activeSubWindow(), opened);
        QCOMPARE(UserWindows(main), QList<qint32>{id});

        w->TakeReloads();
        main.Action(QStringLiteral("AkcUserRefreshTree"))->trigger();
        QCOMPARE(w->TakeReloads(), (QStringList{"User", "Events"}));

        zorPostMessage(&main, WM_RECORD_DELETED, enUser, id + 100000); // another user
        QCoreApplication::processEvents();
        QCOMPARE(UserWindows(main), QList<qint32>{id});
        zorPostMessage(&main, WM_RECORD_DELETED, enUser, id);
        QTRY_VERIFY(UserWindows(main).isEmpty());
    }

    // A user added with the add command opens his window; the user list
    // opens from its command.
    void addedUserOpensThroughTheAddingFlag()
    {
        TFormMainZor &main = Main();
        QTimer::singleShot(0, [] {
            auto *d = qobject_cast<TFormUserDetail *>(QApplication::activeModalWidget());
            if (!d)
                return;
            d->EditFirstName()->setText(QStringLiteral("Nowy"));
            d->EditLastName()->setText(QStringLiteral("Użytkownik"));
            d->EditLogin()->setText(QStringLiteral("nowy"));
            d->EditPassword()->setText(QStringLiteral("Nowe hasło"));
            d->OkClick();
        });
        main.Action(QStringLiteral("AkcUserAdd"))->trigger();
        QVERIFY(main.AddingRecord);
        const qint32 id = Int(main, QStringLiteral("SELECT ID FROM UZYTKOWNICY WHERE LOGIN = 'nowy'"));
        QVERIFY(id > 0);
        QTRY_COMPARE(UserWindows(main), QList<qint32>{id});
        QVERIFY(!main.AddingRecord);

        QCOMPARE(main.Action(QStringLiteral("AkcTabUser"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_U));
        auto listed = std::make_shared<int>(-1);
        QTimer::singleShot(0, [listed] {
            if (TFormUserList *l = TFormUserList::Instance()) {
                *listed = l->Model()->rowCount();
                l->reject();
            }
        });
        main.Action(QStringLiteral("AkcTabUser"))->trigger();
        QVERIFY(*listed > 1);
    }

    // The Admin password the database tool printed is changed in the
    // program; the next login takes the new one only.
    void adminChangesThePasswordInTheProgram()
    {
        TFormMainZor &main = Main();
        QAction *change = main.Action(QStringLiteral("AkcChangePassword"));
        QVERIFY(change->isEnabled());
        auto fill = [](const QString &current, const QString &fresh) {
            QTimer::singleShot(0, [current, fresh] {
                auto *w = qobject_cast<TFormUserPassword *>(QApplication::activeModalWidget());
                if (!w)
                    return;
                w->EditCurrent()->setText(current);
                w->EditNew()->setText(fresh);
                w->EditRepeat()->setText(fresh);
                w->OkClick();
                if (w->isVisible())
                    w->reject();
            });
        };
        const QString fresh = QStringLiteral("Nowe#Admin2");
        fill(AdminPassword, fresh);
        change->trigger();
        FMain.reset();

        TFormMainZor::LoginAnswer = [](TFormUserLogin &login) {
            login.EditLogin()->setText(QStringLiteral("Admin"));
            login.EditPassword()->setText(AdminPassword);
            login.ButtonOk()->click();
            // The old password is refused; the window stays for another try.
            if (login.result() == QDialog::Accepted)
                return true;
            login.EditPassword()->setText(QStringLiteral("Nowe#Admin2"));
            login.ButtonOk()->click();
            return login.result() == QDialog::Accepted;
        };
        FMain = std::make_unique<TFormMainZor>();
        QCOMPARE(FMain->CreateMain(), TFormMainZor::StartOk);
        QCOMPARE(FMain->UserManager()->CurrentUser().Login, QStringLiteral("Admin"));
        QVERIFY(zorMessageSeam::Shown().size() >= 1); // the wrong password was said

        // Back to the password the other cases log in with.
        fill(fresh, AdminPassword);
        FMain->Action(QStringLiteral("AkcChangePassword"))->trigger();
    }

    // --- Party windows

    // One window per party, from the tree's edit command or the installed
    // opener; the tree's refresh reads it again, deleting the party closes
    // it.
    void partyWindowOpensOnceAndFollows()
    {
        TFormMainZor &main = Main();
        const qint32 id = Int(main, QStringLiteral("SELECT FIRST 1 ID FROM KLIENCI WHERE TYP = 1 ORDER BY ID"));
        QVERIFY(id > 0);
        TCustomerManager *customers = main.CustomerManager();
        customers->SelectTreeNode(id, false);
        main.Action(QStringLiteral("AkcCustEdit"))->trigger();
        QMdiSubWindow *opened = main.FindChildWindow(TFormCustomer::WindowName, id);
        QVERIFY(opened);
        auto *w = qobject_cast<TFormCustomer *>(opened->widget());
        QCOMPARE(opened->windowTitle(), w->ListCaption());
        main.ShowChildWindow(new QWidget, 1);
        zorCustomerWindows::OpenCustomerWindow(id);
        QCOMPARE(main.MdiArea()->activeSubWindow(), opened);
        QCOMPARE(PartyWindows(main), QList<qint32>{id});

        w->TakeReloads();
        main.Action(QStringLiteral("AkcCustRefreshTree"))->trigger();
        QCOMPARE(w->TakeReloads(), (QStringList{"Load", "Addresses", "Contacts", "Events", "Scales"}));

        QVERIFY(customers->DeleteCustomer(id).Ok());
        zorPostMessage(&main, WM_RECORD_DELETED, enCustomer, id);
        QTRY_VERIFY(PartyWindows(main).isEmpty());
        // A party that no longer exists opens no window.
        QVERIFY(!main.OpenCustomerWindow(id));
    }
};

QTEST_MAIN(TestMainEvents)
#include "tst_mainEvents.moc"
