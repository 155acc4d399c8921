// The user tree operations of the user manager against a real database.

#include "fbConnection.h"
#include "modUserManager.h"
#include "testDatabase.h"
#include "usersFixture.h"
#include "zorIniManager.h"
#include "zorResources.h"
#include "zorTestEnv.h"
#include "zorUserTreeModel.h"

#include <QAbstractItemModelTester>
#include <QItemSelectionModel>
#include <QTest>

namespace fx = zorUsersFixture;

class TestUserManagerTree : public QObject {
    Q_OBJECT
    QString FHome;
    // Settings object whose loading flags each test changes through SetFlags; the manager is given
    // this same pointer in init, and the tests expect flag changes made after construction to
    // affect the next RefreshUserTree.
    std::unique_ptr<TIniManager> FIni;
    std::unique_ptr<TFbConnection> FConn;
    // Rebuilt in every init, so each test starts with TreeLoaded false; it is built on *FConn,
    // which is why cleanupTestCase resets it before the connection.
    std::unique_ptr<TUserManager> FUsers;
    // Adamski: own open event, assigned ended event, an old event.
    // Bąk: only an ended event. Cel: only the old event. Dul: inactive, an open event.
    qint32 FAdamski = 0, FBak = 0, FCel = 0, FDul = 0;
    // Fixture events relative to FNow: FOwnOpen at +3 days, FAssignedEnded at -5, FBakEnded and
    // FDulOpen at FNow, all inside the 30-day loading window; FOld at -100 days lies outside it.
    qint32 FOwnOpen = 0, FAssignedEnded = 0, FOld = 0, FBakEnded = 0, FDulOpen = 0;
    // Id of the "Wizyta" event type created in init; the old and visit events use it.
    qint32 FVisit = 0;
    // Taken once in init so every event date and every expected date string derive from the same
    // instant.
    QDateTime FNow;

    TUserTreeModel *Tree() const { return FUsers->TreeModel(); }
    // Ids of the top-level user rows in their current row order, which is what the sorting tests
    // compare.
    QList<qint32> TopIds() const
    {
        QList<qint32> ids;
        for (int r = 0; r < Tree()->rowCount(); ++r)
            ids << Tree()->index(r, 0).data(TUserTreeModel::IdRole).toInt();
        return ids;
    }
    // Only child rows already fetched are counted, so this is empty for a user that has not been
    // expanded with fetchMore.
    QList<qint32> EventIds(qint32 userId) const
    {
        QList<qint32> ids;
        const QModelIndex p = Tree()->UserIndex(userId);
        for (int r = 0; r < Tree()->rowCount(p); ++r)
            ids << Tree()->index(r, 0, p).data(TUserTreeModel::IdRole).toInt();
        return ids;
    }
    // Id 0 asks SaveUser to create a user; the tests treat a positive result from SaveCode as the
    // new user's id.
    qint32 NewUser(const QString &first, const QString &last, bool active)
    {
        return SaveCode(FUsers->SaveUser(0, 1, false, QString(), QString(), QString(), last, first, active));
    }
    // Both flags are read when the tree is loaded, so call this before RefreshUserTree for it to
    // matter.
    void SetFlags(bool onlyActiveUsers, bool onlyActiveEvents)
    {
        FIni->DONT_LOAD_UNACTIVE_USERS = onlyActiveUsers;
        FIni->DONT_LOAD_ENDED_EVENTS = onlyActiveEvents;
    }

private Q_SLOTS:
    // The Polish language is needed because the expected status names and the alphabetical order
    // checked below are Polish.
    void initTestCase()
    {
        FHome = zorTestEnv::UseTemporaryHome();
        QVERIFY(TModuleDispacher::SetActiveLanguage(TModuleDispacher::Polish));
        const QString settings = FHome + QStringLiteral("/config_main.inizor");
        QVERIFY(TIniManager::CreateInitialFile(settings));
        FIni = std::make_unique<TIniManager>(settings);
        FIni->LoadSettings();
        // With both bounds at 30 days, -5 and +3 days fall inside the window, while -100 and +90
        // days fall outside, as the tests rely on.
        FIni->LOAD_EVENT_DAY_START = 30;
        FIni->LOAD_EVENT_DAY_STOP = 30;
        try {
            TTestDatabase::Shared(TFbTestMode::Local).CreateWithSchema();
            FConn = TTestDatabase::Shared(TFbTestMode::Local).Connect();
        }
        TREMOLA_DB_CATCH
    }
    void cleanupTestCase()
    {
        FUsers.reset();
        FConn.reset();
        TTestDatabase::DropShared();
    }
    void init()
    {
        // Default flags for every test: only active users, only open events; tests needing others
        // call SetFlags again.
        SetFlags(true, true);
        FUsers = std::make_unique<TUserManager>(*FConn, FIni.get());
        FNow = QDateTime::currentDateTime();
        try {
            // The database is emptied before each test, so ids and counts never carry over between
            // tests.
            fx::Clean(*FConn);
            FVisit = fx::AddEventType(*FConn, QStringLiteral("Wizyta"));
        }
        TREMOLA_DB_CATCH
        FAdamski = NewUser(QStringLiteral("Adam"), QStringLiteral("Adamski"), true);
        FBak = NewUser(QStringLiteral("Barbara"), QStringLiteral("Bąk"), true);
        FCel = NewUser(QStringLiteral("Cezary"), QStringLiteral("Cel"), true);
        // Dorota Dul is saved inactive, so she appears only when inactive users are loaded.
        FDul = NewUser(QStringLiteral("Dorota"), QStringLiteral("Dul"), false);
        QVERIFY(FAdamski > 0 && FBak > 0 && FCel > 0 && FDul > 0);
        try {
            FOwnOpen = fx::AddEvent(*FConn, fx::TypeService, fx::StatusOpen, FNow.addDays(3), FAdamski, {},
                                    QStringLiteral("ZL/7"));
            // Author 0 means no author; Adamski gets this ended event only through the assignment
            // list.
            FAssignedEnded = fx::AddEvent(*FConn, fx::TypeLegal, fx::StatusEnded, FNow.addDays(-5), 0, {FAdamski});
            // Assigned to both Adamski and Cel but 100 days old, so it never counts; Cel has an
            // event yet no expand button.
            FOld = fx::AddEvent(*FConn, FVisit, fx::StatusOpen, FNow.addDays(-100), 0, {FAdamski, FCel});
            // Bąk's only event is ended, so his expand button depends on whether ended events are
            // loaded.
            FBakEnded = fx::AddEvent(*FConn, FVisit, fx::StatusEnded, FNow, 0, {FBak});
            FDulOpen = fx::AddEvent(*FConn, FVisit, fx::StatusOpen, FNow, FDul, {});
        }
        TREMOLA_DB_CATCH
    }

    // Traced per row: with open events only, Adamski qualifies through FOwnOpen; allowing ended
    // events adds Bąk through FBakEnded; loading inactive users adds Dul, who qualifies through
    // FDulOpen.
    void refreshFillsUsersWithExpandButtons_data()
    {
        QTest::addColumn<bool>("onlyActiveUsers");
        QTest::addColumn<bool>("onlyActiveEvents");
        QTest::addColumn<QStringList>("users");      // surnames, in the server's order
        QTest::addColumn<QStringList>("expandable"); // surnames with an expand button
        QTest::newRow("active users, open events")
            << true << true << QStringList{"Adamski", "Bąk", "Cel"} << QStringList{"Adamski"};
        QTest::newRow("active users, all events")
            << true << false << QStringList{"Adamski", "Bąk", "Cel"} << QStringList{"Adamski", "Bąk"};
        QTest::newRow("all users, open events")
            << false << true << QStringList{"Adamski", "Bąk", "Cel", "Dul"} << QStringList{"Adamski", "Dul"};
    }
    // Checks that a refresh shows users with expand buttons but loads no event rows until a node
    // is expanded.
    void refreshFillsUsersWithExpandButtons()
    {
        QFETCH(bool, onlyActiveUsers);
        QFETCH(bool, onlyActiveEvents);
        QFETCH(QStringList, users);
        QFETCH(QStringList, expandable);
        SetFlags(onlyActiveUsers, onlyActiveEvents);
        QVERIFY(!FUsers->TreeLoaded());
        QVERIFY(FUsers->RefreshUserTree());
        QVERIFY(FUsers->TreeLoaded());
        QStringList names, withButton;
        for (int r = 0; r < Tree()->rowCount(); ++r) {
            const QModelIndex i = Tree()->index(r, 0);
            names << Tree()->UserRecord(i)->LastName;
            if (Tree()->hasChildren(i))
                withButton << Tree()->UserRecord(i)->LastName;
            QCOMPARE(Tree()->rowCount(i), 0); // nothing loaded before expanding
        }
        QCOMPARE(names, users);
        QCOMPARE(withButton, expandable);
        // Cel has an event, but outside the window: no expand button.
        QVERIFY(!Tree()->hasChildren(Tree()->UserIndex(FCel)));
    }

    // Users with long histories: the event that decides the expand button
    // is older than their newest hundred, which lie outside the window. One
    // such user is settled on his own, three make the server read the
    // whole window; the answer must be the same either way.
    void longHistoriesDecideTheExpandButtonExactly_data()
    {
        QTest::addColumn<int>("count");     // users with a long history
        QTest::addColumn<bool>("asAuthor"); // the history entered by them, else assigned to them
        QTest::addColumn<int>("decisive");  // the older event in the window: 0 none, 1 open, 2 ended
        QTest::addColumn<bool>("expandable");
        // Two counts times two roles times three decisive kinds give twelve rows.
        for (const int count : {1, 3}) {
            for (const bool asAuthor : {false, true}) {
                const char *how = asAuthor ? "entered" : "assigned";
                QTest::addRow("%d, %s, open event", count, how) << count << asAuthor << 1 << true;
                QTest::addRow("%d, %s, ended event", count, how) << count << asAuthor << 2 << false;
                QTest::addRow("%d, %s, no event", count, how) << count << asAuthor << 0 << false;
            }
        }
    }
    void longHistoriesDecideTheExpandButtonExactly()
    {
        QFETCH(int, count);
        QFETCH(bool, asAuthor);
        QFETCH(int, decisive);
        QFETCH(bool, expandable);
        // Literal timestamp text, 100 days back, pasted into the bulk INSERT below.
        const QString old = FNow.addDays(-100).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        QList<qint32> ids;
        for (int i = 0; i < count; ++i) {
            const qint32 id = NewUser(QStringLiteral("Jan"), QStringLiteral("Historyk %1").arg(i), true);
            QVERIFY(id > 0);
            ids << id;
            // An entered history has the user as author; an assigned one has no author and an
            // assignment row instead.
            const qint32 author = asAuthor ? id : 0;
            const QList<qint32> assigned = asAuthor ? QList<qint32>{} : QList<qint32>{id};
            try {
                // At -2 days the decisive event is inside the window; under init's default flags
                // only an open one counts, so expandable is true exactly when decisive is 1.
                if (decisive > 0)
                    fx::AddEvent(*FConn, FVisit, decisive == 1 ? fx::StatusOpen : fx::StatusEnded, FNow.addDays(-2),
                                 author, assigned);
                // 120 old events, one row each from a system table that has more.
                const QString tag = QStringLiteral("dawne %1").arg(id);
                // The system table serves only as a row source to produce 120 rows; every row gets
                // the same per-user tag so it can be found again.
                fx::Exec(*FConn, QStringLiteral("INSERT INTO ZDARZENIA (ID_TYP, ID_STATUS, DATA, OPIS, ID_AUTOR) "
                                                "SELECT FIRST 120 %1, %2, TIMESTAMP '%3', '%4', %5 "
                                                "FROM RDB$RELATION_FIELDS")
                                     .arg(FVisit)
                                     .arg(fx::StatusOpen)
                                     .arg(old, tag)
                                     .arg(author));
                // The tag contains the user's id, so matching OPIS links only this user's 120
                // rows, not another long-history user's rows.
                if (!asAuthor)
                    fx::Exec(*FConn, QStringLiteral("INSERT INTO ZDARZENIA_UZYTKOWNICY (ID_ZDARZENIE, ID_UZYTKOWNIK) "
                                                    "SELECT Z.ID, %1 FROM ZDARZENIA Z WHERE Z.OPIS = '%2'")
                                         .arg(id)
                                         .arg(tag));
            }
            TREMOLA_DB_CATCH
        }
        // The answer must not depend on whether one user or three share this refresh.
        QVERIFY(FUsers->RefreshUserTree());
        for (const qint32 id : ids)
            QCOMPARE(Tree()->hasChildren(Tree()->UserIndex(id)), expandable);
        // The users of the common fixture are settled as before.
        QVERIFY(Tree()->hasChildren(Tree()->UserIndex(FAdamski)));
        QVERIFY(!Tree()->hasChildren(Tree()->UserIndex(FBak)));
        QVERIFY(!Tree()->hasChildren(Tree()->UserIndex(FCel)));
        // Expanding one of them lists exactly the decisive event.
        const QModelIndex first = Tree()->UserIndex(ids.first());
        // Of 121 possible events only the decisive one is in the window, so expanding must yield
        // exactly one row.
        if (expandable) {
            Tree()->fetchMore(first);
            QCOMPARE(Tree()->rowCount(first), 1);
        }
    }

    // Traced: lower-case "lis" sorts before "Łęcki", which sorts after plain L and before "Mazur";
    // Dul is absent because only active users are loaded by default.
    void serverOrderIsPolishAlphabetical()
    {
        const qint32 mazur = NewUser(QStringLiteral("Jan"), QStringLiteral("Mazur"), true);
        const qint32 lecki = NewUser(QStringLiteral("Jan"), QStringLiteral("Łęcki"), true);
        const qint32 lis = NewUser(QStringLiteral("Jan"), QStringLiteral("lis"), true);
        QVERIFY(FUsers->RefreshUserTree());
        const QList<qint32> ids = TopIds();
        QVERIFY(ids.indexOf(lis) < ids.indexOf(lecki));
        QVERIFY(ids.indexOf(lecki) < ids.indexOf(mazur));
        QVERIFY(ids.indexOf(FDul) < 0);
    }

    void expandingLoadsTheEventsOfTheWindow()
    {
        // Ended events are allowed here so FAssignedEnded is listed next to FOwnOpen.
        SetFlags(true, false);
        QVERIFY(FUsers->RefreshUserTree());
        const QModelIndex adamski = Tree()->UserIndex(FAdamski);
        QCOMPARE(adamski.data().toString(), QStringLiteral("Adamski Adam"));
        QVERIFY(Tree()->canFetchMore(adamski));
        Tree()->fetchMore(adamski);
        // By date, -5 days comes before +3 days, so the ended assigned event is row 0.
        QCOMPARE(EventIds(FAdamski), (QList<qint32>{FAssignedEnded, FOwnOpen})); // oldest first
        // Row 1 is FOwnOpen by the order checked above.
        const QModelIndex own = Tree()->index(1, 0, adamski);
        const TEventTree *e = Tree()->EventRecord(own);
        QVERIFY(e);
        QCOMPARE(e->TypeName, QStringLiteral("Serwis"));
        QCOMPARE(e->StatusName, QStringLiteral("Do zrobienia"));
        QCOMPARE(e->IconIndex, 1);
        QCOMPARE(e->ReminderDays, 7);
        QCOMPARE(e->AuthorId, FAdamski);
        QCOMPARE(e->OrderNumber, QStringLiteral("ZL/7"));
        QVERIFY(!e->IsScaleEvent());
        // Column 1 shows the event date to the minute, column 2 the status name.
        QCOMPARE(Tree()->index(1, 1, adamski).data().toString(), FNow.addDays(3).toString("yyyy-MM-dd hh:mm"));
        QCOMPARE(Tree()->index(1, 2, adamski).data().toString(), QStringLiteral("Do zrobienia"));
        QCOMPARE(Tree()->index(0, 2, adamski).data().toString(), QStringLiteral("Zakończone"));
    }

    void eventForTwoUsersAppearsUnderBoth()
    {
        QVERIFY(FUsers->RefreshUserTree());
        const QModelIndex adamski = Tree()->UserIndex(FAdamski);
        // Only Adamski's children are loaded at this point.
        Tree()->fetchMore(adamski); // Adamski loaded; Cel not loaded and without events
        const qint32 visit = fx::AddEvent(*FConn, FVisit, fx::StatusOpen, FNow.addDays(1), FBak, {FAdamski, FCel});
        // A loaded user receives the event node directly; an unloaded one, like Cel, only gains
        // the expand button.
        QVERIFY(FUsers->RefreshUserEvent(visit));
        QVERIFY(EventIds(FAdamski).contains(visit));
        const QModelIndex cel = Tree()->UserIndex(FCel);
        QVERIFY(Tree()->hasChildren(cel)); // the expand button only
        QCOMPARE(Tree()->rowCount(cel), 0);
        // Bąk gets a button as the author, although his only other event is ended and hidden under
        // the default flags.
        QVERIFY(Tree()->hasChildren(Tree()->UserIndex(FBak))); // the author too
        Tree()->fetchMore(cel);
        QCOMPARE(EventIds(FCel), QList<qint32>{visit});

        // The same event again (changed): still one node per user.
        QVERIFY(FUsers->RefreshUserEvent(visit));
        QCOMPARE(EventIds(FAdamski).count(visit), 1);

        // An event outside the window changes nothing.
        const qint32 late = fx::AddEvent(*FConn, FVisit, fx::StatusOpen, FNow.addDays(90), 0, {FAdamski});
        QVERIFY(!FUsers->RefreshUserEvent(late));
        QVERIFY(!EventIds(FAdamski).contains(late));

        // Deleted: its nodes go from every user.
        fx::Exec(*FConn, QStringLiteral("DELETE FROM ZDARZENIA WHERE ID = %1").arg(visit));
        FUsers->RemoveEventNodes(visit);
        QVERIFY(!EventIds(FAdamski).contains(visit));
        QVERIFY(EventIds(FCel).isEmpty());
        QVERIFY(!Tree()->hasChildren(cel));
    }

    void statusAndTypeChanges()
    {
        QVERIFY(FUsers->RefreshUserTree());
        Tree()->fetchMore(Tree()->UserIndex(FAdamski));
        // The test bears out that the new status name and icon index 5 reach already loaded event
        // nodes.
        FUsers->UpdateEventStatus(fx::StatusOpen, 1, 5, QStringLiteral("W toku"));
        FUsers->UpdateEventTypeName(fx::TypeService, QStringLiteral("Przegląd"));
        // Found through the loaded Adamski node, where FOwnOpen has the service type.
        const QModelIndex own = Tree()->FirstEventIndex(FOwnOpen);
        QCOMPARE(own.data().toString(), QStringLiteral("Przegląd"));
        QCOMPARE(Tree()->index(own.row(), 2, own.parent()).data().toString(), QStringLiteral("W toku"));
        QCOMPARE(own.data(TUserTreeModel::IconIndexRole).toInt(), 5);
    }

    void userNodes()
    {
        QVERIFY(FUsers->RefreshUserTree());
        const qint32 ewa = NewUser(QStringLiteral("Ewa"), QStringLiteral("Abacka"), true);
        QVERIFY(FUsers->AddUserNode(ewa));
        // AddUserNode appends at the end and does not insert in sorted position.
        QCOMPARE(TopIds().last(), ewa); // appended until the tree is sorted again
        FUsers->ResortUserTree();       // no column sorted yet: unchanged
        QCOMPARE(TopIds().last(), ewa);
        // Sorting by column 0 puts "Abacka" first, and the column is remembered for later resorts.
        Tree()->sort(0, Qt::AscendingOrder);
        QCOMPARE(TopIds().first(), ewa);
        // Filtered out: inactive while only active users are loaded, unknown ids.
        QVERIFY(!FUsers->AddUserNode(FDul));
        QVERIFY(!FUsers->AddUserNode(987654));
        QVERIFY(!FUsers->AddUserNode(0));
        FUsers->RemoveUserNode(ewa);
        QVERIFY(!TopIds().contains(ewa));

        const qint32 fela = NewUser(QStringLiteral("Fela"), QStringLiteral("Aaa"), true);
        QVERIFY(FUsers->AddUserNode(fela));
        // Uses column 0, remembered from the sort above, so "Aaa" moves ahead of the others.
        FUsers->ResortUserTree(); // by the last sorted column
        QCOMPARE(TopIds().first(), fela);
    }

    // SelectUser's second argument marks the id as an event id; an event is found only among
    // loaded nodes.
    void selection()
    {
        QVERIFY(FUsers->RefreshUserTree());
        QItemSelectionModel *sel = FUsers->TreeSelection();
        FUsers->SelectUser(FBak, false);
        QCOMPARE(FUsers->SelectedId(), FBak);
        QVERIFY(sel->isRowSelected(Tree()->UserIndex(FBak).row(), QModelIndex()));

        // Within events: only loaded event nodes can be selected.
        FUsers->SelectUser(FOwnOpen, true);
        QCOMPARE(FUsers->SelectedId(), 0);
        QVERIFY(!sel->currentIndex().isValid());
        Tree()->fetchMore(Tree()->UserIndex(FAdamski));
        FUsers->SelectUser(FOwnOpen, true);
        bool isEvent = false;
        QCOMPARE(FUsers->SelectedId(&isEvent), FOwnOpen);
        QVERIFY(isEvent);
        QCOMPARE(sel->selectedRows().size(), 1);

        // A refresh selects the user again (the event's user here).
        QVERIFY(FUsers->RefreshUserTree());
        QCOMPARE(FUsers->SelectedId(&isEvent), FAdamski);
        QVERIFY(!isEvent);
        FUsers->SelectUser(FCel, false);
        QVERIFY(FUsers->RefreshUserTree());
        QCOMPARE(FUsers->SelectedId(), FCel);
    }

    // A default-constructed connection is not attached, so every database call in the manager
    // fails.
    void failedLoadKeepsTheTreeUsable()
    {
        // A connection that is not attached: the load fails, the tree is empty
        // but consistent, and TreeLoaded is set all the same.
        TFbConnection detached;
        TUserManager users(detached, FIni.get());
        QVERIFY(!users.RefreshUserTree());
        QVERIFY(users.TreeLoaded());
        QCOMPARE(users.TreeModel()->rowCount(), 0);
        QVERIFY(!users.AddUserNode(FAdamski));
        QVERIFY(!users.RefreshUserEvent(FOwnOpen));
    }

    // The tester checks the model's consistency on each signal through a mixed sequence of
    // fetching, inserting under loaded and unloaded users, sorting, adding, removing and
    // reloading.
    void modelTesterOnTheLoadedTree()
    {
        // All users and events are loaded, so inactive Dul has a node that can receive the visit.
        SetFlags(false, false);
        QAbstractItemModelTester tester(Tree(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(FUsers->RefreshUserTree());
        Tree()->fetchMore(Tree()->UserIndex(FAdamski));
        const qint32 visit = fx::AddEvent(*FConn, FVisit, fx::StatusOpen, FNow, FCel, {FAdamski, FDul});
        QVERIFY(FUsers->RefreshUserEvent(visit));
        Tree()->sort(1, Qt::DescendingOrder);
        QVERIFY(FUsers->AddUserNode(NewUser(QStringLiteral("Gabriela"), QStringLiteral("Gil"), true)));
        FUsers->ResortUserTree();
        FUsers->RemoveEventNodes(visit);
        FUsers->RemoveUserNode(FBak);
        QVERIFY(FUsers->RefreshUserTree());
    }
};

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TestUserManagerTree)
#include "tst_modUserManagerTree.moc"
