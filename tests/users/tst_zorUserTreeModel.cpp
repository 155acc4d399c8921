// The user tree model on a small fixture: expand buttons, lazy loading,
// the node operations and sorting, with Qt's model tester watching.

#include "zorResources.h"
#include "zorTestEnv.h"
#include "zorUserTreeModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

namespace {

// Builds a fixture user; UserType is fixed at 1, and HasEvents tells the model to show an expand
// button before any event is read.
TUserTree User(qint32 id, const QString &first, const QString &last, bool hasEvents)
{
    TUserTree u;
    u.Id = id;
    u.FirstName = first;
    u.LastName = last;
    u.UserType = 1;
    u.HasEvents = hasEvents;
    return u;
}

// Type and status ids of the fixture's names (case does not matter).
qint32 TypeId(const QString &name)
{
    // The id is the name's position plus one, so "Serwis" gives 2; a name not in the list gives
    // indexOf -1 plus one, that is 0.
    const QStringList names{"montaż", "serwis", "legalizacja", "wizyta"};
    return qint32(names.indexOf(name.toLower())) + 1;
}
// Works like TypeId: "Anulowane" gives 2, "Zamknięte" gives 3.
qint32 StatusId(const QString &name)
{
    const QStringList names{"otwarte", "anulowane", "zamknięte"};
    return qint32(names.indexOf(name.toLower())) + 1;
}

// Type and status ids come from the names, so "Serwis" and "serwis" share an id while each keeps
// its own display text; the icon index defaults to 1.
TEventTree Event(qint32 id, const QString &type, const QString &status, const QDateTime &date, int icon = 1)
{
    TEventTree e;
    e.Id = id;
    e.TypeId = TypeId(type);
    e.TypeName = type;
    e.StatusId = StatusId(status);
    e.StatusName = status;
    e.EventDate = date;
    e.IconIndex = icon;
    return e;
}

// Day1 is earlier than Day2; the date sort rows depend on that, and headingsAndTexts checks how
// Day2 is shown.
const QDateTime Day1(QDate(2025, 3, 1), QTime(9, 0));
const QDateTime Day2(QDate(2025, 3, 2), QTime(14, 5));

} // namespace

// init gives each test a fresh model, filled by Fill, with a loader that records every user id it
// is asked for.
class TestUserTreeModel : public QObject {
    Q_OBJECT
    std::unique_ptr<TUserTreeModel> FModel;
    // Only modelTesterOverEveryOperation creates the tester; cleanup resets it before the model so
    // it never watches a destroyed model.
    std::unique_ptr<QAbstractItemModelTester> FTester;
    QHash<qint32, QList<TEventTree>> FServer; // what the loader returns per user
    QList<qint32> FLoads;                     // users whose events were read

    // Ids of the top-level rows, read through IdRole in display order.
    QList<qint32> UserOrder() const
    {
        QList<qint32> ids;
        for (int r = 0; r < FModel->rowCount(); ++r)
            ids << FModel->index(r, 0).data(TUserTreeModel::IdRole).toInt();
        return ids;
    }
    // Ids of the event rows under one user; the list is empty until that user has been fetched.
    QList<qint32> EventOrder(qint32 userId) const
    {
        QList<qint32> ids;
        const QModelIndex p = FModel->UserIndex(userId);
        for (int r = 0; r < FModel->rowCount(p); ++r)
            ids << FModel->index(r, 0, p).data(TUserTreeModel::IdRole).toInt();
        return ids;
    }

    // Users with equal display names (ids 14 and 12), a user without events
    // (13), and events with equal keys in every column.
    void Fill()
    {
        FServer.clear();
        // Every column has ties in user 12's events: 105 and 103 share type and date, 101 and 102
        // share date and status (in another case), so only the id decides. Event 101 also belongs
        // to user 14.
        FServer[12] = {Event(105, "Serwis", "Otwarte", Day1), Event(101, "Montaż", "Otwarte", Day2),
                       Event(103, "Serwis", "Anulowane", Day1), Event(102, "serwis", "otwarte", Day2)};
        FServer[14] = {Event(101, "Montaż", "Otwarte", Day2)};
        // User 11's single event; expandButtonsAndLazyLoading removes it from FServer before
        // expanding.
        FServer[11] = {Event(107, "Legalizacja", "Zamknięte", Day1)};
        // The users are given unsorted, so with no sort column the rows read 14, 13, 12, 11; user
        // 13 has HasEvents false.
        FModel->ResetUsers({User(14, "Jan", "Nowak", true), User(13, "Ala", "Zięba", false),
                            User(12, "jan", "nowak", true), User(11, "Łucja", "Łąka", true)});
    }

private Q_SLOTS:
    // A temporary home and the Polish language, so the headings can be compared with Polish texts.
    void initTestCase()
    {
        zorTestEnv::UseTemporaryHome();
        QVERIFY(TModuleDispacher::SetActiveLanguage(TModuleDispacher::Polish));
    }
    // The loader reads FServer when a user is fetched, not when it is set, so a test can change
    // FServer before expanding; returning true marks the load complete.
    void init()
    {
        FModel = std::make_unique<TUserTreeModel>();
        FLoads.clear();
        FModel->SetEventLoader([this](qint32 userId, QList<TEventTree> &events) {
            FLoads << userId;
            events = FServer.value(userId);
            return true;
        });
        Fill();
    }
    void cleanup()
    {
        FTester.reset();
        FModel.reset();
    }

    void headingsAndTexts()
    {
        // Column 0 is compared with the resource constant, columns 1 and 2 with the Polish texts.
        QCOMPARE(FModel->headerData(0, Qt::Horizontal).toString(), strtxtFormMainHeader_013);
        QCOMPARE(FModel->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Data zdarzenia"));
        QCOMPARE(FModel->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Status zdarzenia"));
        const QModelIndex jan = FModel->UserIndex(12);
        // The display name is the last name, then the first name, in the case given.
        QCOMPARE(jan.data().toString(), QStringLiteral("nowak jan"));
        // A user row leaves the date column empty.
        QVERIFY(FModel->index(jan.row(), 1).data().toString().isEmpty());
        FModel->fetchMore(jan);
        // Row 1 is event 101 because with no sort column the events keep the loader's order 105,
        // 101, 103, 102.
        const QModelIndex e = FModel->index(1, 0, jan);
        QCOMPARE(e.data().toString(), QStringLiteral("Montaż"));
        // Dates show as year-month-day and hours:minutes.
        QCOMPARE(FModel->index(1, 1, jan).data().toString(), QStringLiteral("2025-03-02 14:05"));
        QCOMPARE(FModel->index(1, 2, jan).data().toString(), QStringLiteral("Otwarte"));
        // UserIdOf maps an event to its user, and an event index gives an event record with a node
        // but no user record.
        QCOMPARE(FModel->UserIdOf(e), 12);
        QVERIFY(FModel->EventRecord(e)->Node != nullptr);
        QVERIFY(FModel->UserRecord(e) == nullptr);
    }

    void imagesOfUsersAndEvents()
    {
        // Image 0 is shown for users, and an event shows the image at its IconIndex, so icon 1
        // gives "one".
        FModel->SetImages({QStringLiteral("user"), QStringLiteral("one"), QStringLiteral("two")});
        const QModelIndex jan = FModel->UserIndex(12);
        QCOMPARE(jan.data(Qt::DecorationRole).toString(), QStringLiteral("user"));
        FModel->fetchMore(jan);
        QCOMPARE(FModel->index(0, 0, jan).data(Qt::DecorationRole).toString(), QStringLiteral("one"));
        // Only column 0 carries a decoration.
        QVERIFY(!FModel->index(0, 1, jan).data(Qt::DecorationRole).isValid());
        // The arguments are the status id, the reminder days, the icon index and the status name;
        // every open event now shows icon 2.
        FModel->UpdateEventStatus(StatusId("Otwarte"), 5, 2, QStringLiteral("Nowy"));
        QCOMPARE(FModel->index(0, 0, jan).data(Qt::DecorationRole).toString(), QStringLiteral("two"));
        // Icon 40 lies past the end of the list, so no decoration is returned.
        FModel->UpdateEventStatus(StatusId("Otwarte"), 5, 40, QStringLiteral("Nowy"));
        QVERIFY(!FModel->index(0, 0, jan).data(Qt::DecorationRole).isValid()); // no such image
    }

    void expandButtonsAndLazyLoading()
    {
        // Nothing is read until a user is expanded.
        QVERIFY(FLoads.isEmpty());
        const QModelIndex zieba = FModel->UserIndex(13);
        // User 13 has HasEvents false, so it has no button and nothing to fetch.
        QVERIFY(!FModel->hasChildren(zieba)); // no events in the window: no expand button
        QVERIFY(!FModel->canFetchMore(zieba));
        const QModelIndex jan = FModel->UserIndex(12);
        // A user with events has children before loading, but rowCount stays 0 until fetchMore.
        QVERIFY(FModel->hasChildren(jan));
        QCOMPARE(FModel->rowCount(jan), 0);
        QVERIFY(FModel->canFetchMore(jan));
        FModel->fetchMore(jan);
        QCOMPARE(FLoads, QList<qint32>{12});
        QCOMPARE(FModel->rowCount(jan), 4);
        QVERIFY(!FModel->canFetchMore(jan));
        // A loaded user is not read again.
        FModel->fetchMore(jan); // loaded once only
        QCOMPARE(FLoads.size(), 1);

        // Counted events that are gone by the time of expanding: the button goes.
        FServer.remove(11);
        const QModelIndex luc = FModel->UserIndex(11);
        // The loader now returns an empty list, so the counted events are gone and hasChildren
        // turns false.
        FModel->fetchMore(luc);
        QVERIFY(!FModel->hasChildren(luc));
    }

    void eventForTwoUsersAppearsUnderBoth()
    {
        const QModelIndex jan = FModel->UserIndex(12);
        FModel->fetchMore(jan); // loaded; Zięba (13) not loaded, no events
        const TEventTree added = Event(120, "Wizyta", "Otwarte", Day2);
        // Adding to an unloaded user still succeeds but adds no row; the event arrives when the
        // user is expanded.
        QVERIFY(FModel->AddEvent(12, added));
        QVERIFY(FModel->AddEvent(13, added));
        // User 99 is not in the tree, so AddEvent fails.
        QVERIFY(!FModel->AddEvent(99, added)); // not in the tree
        // The new event goes to the end, since no sort column is set.
        QCOMPARE(EventOrder(12).last(), 120);
        QCOMPARE(EventOrder(12).count(120), 1);
        const QModelIndex zieba = FModel->UserIndex(13);
        QVERIFY(FModel->hasChildren(zieba)); // only the expand button until expanded
        QCOMPARE(FModel->rowCount(zieba), 0);
        // FServer must hold the event for the fetch to return it; it appears once, not twice.
        FServer[13] = {added};
        FModel->fetchMore(zieba);
        QCOMPARE(EventOrder(13), QList<qint32>{120});

        // Added again (a changed event): the node is refreshed, not doubled.
        TEventTree changed = added;
        changed.TypeName = QStringLiteral("Wizyta serwisowa");
        // An id already under the user refreshes that node's texts.
        QVERIFY(FModel->AddEvent(12, changed));
        QCOMPARE(EventOrder(12).count(120), 1);
        const QModelIndex under12 = FModel->index(EventOrder(12).indexOf(120), 0, FModel->UserIndex(12));
        QCOMPARE(under12.data().toString(), QStringLiteral("Wizyta serwisowa"));

        // RemoveEvents returns how many nodes it removed across all users.
        QCOMPARE(FModel->RemoveEvents(120), 2); // under 12 and 13
        QVERIFY(!FModel->FirstEventIndex(120).isValid());
        // User 13 is loaded now, so with no events left it shows no button.
        QVERIFY(!FModel->hasChildren(zieba)); // loaded and empty again
    }

    void userNodes()
    {
        // With no sort column the new user is appended at row 4.
        const QModelIndex added = FModel->AddUser(User(20, "Ewa", "Adamska", false));
        QCOMPARE(added.row(), 4); // appended; the next resort places it
        QCOMPARE(FModel->UserCount(), 5);
        // A second removal of the same id fails.
        QVERIFY(FModel->RemoveUser(13));
        QVERIFY(!FModel->RemoveUser(13));
        QCOMPARE(UserOrder(), (QList<qint32>{14, 12, 11, 20}));
        QCOMPARE(FModel->UserIndex(20).row(), 3);
        // A node added again keeps its loaded events.
        FModel->fetchMore(FModel->UserIndex(12));
        // AddUser with an id already present updates the names in place, keeps the 4 loaded events
        // and adds no row.
        FModel->AddUser(User(12, "Jan", "Nowak-Zięba", true));
        QCOMPARE(FModel->UserIndex(12).data().toString(), QStringLiteral("Nowak-Zięba Jan"));
        QCOMPARE(FModel->rowCount(FModel->UserIndex(12)), 4);
        QCOMPARE(FModel->UserCount(), 4);
    }

    void eventUpdates()
    {
        FModel->fetchMore(FModel->UserIndex(12));
        FModel->fetchMore(FModel->UserIndex(14));
        // Event 101 is under both users.
        QCOMPARE(FModel->UpdateEventTypeName(TypeId("Montaż"), QStringLiteral("Instalacja")), 2);
        QCOMPARE(FModel->FirstEventIndex(101).data().toString(), QStringLiteral("Instalacja"));
        QCOMPARE(FModel->FirstEventIndex(105).data().toString(), QStringLiteral("Serwis"));
        // Only event 103 is cancelled, so one node changes, taking reminder days 3 and icon 4.
        QCOMPARE(FModel->UpdateEventStatus(StatusId("Anulowane"), 3, 4, QStringLiteral("Odwołane")), 1);
        const QModelIndex e = FModel->FirstEventIndex(103);
        QCOMPARE(FModel->index(e.row(), 2, e.parent()).data().toString(), QStringLiteral("Odwołane"));
        QCOMPARE(FModel->EventRecord(e)->ReminderDays, 3);
        QCOMPARE(FModel->EventRecord(e)->IconIndex, 4);
    }

    void sorting_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<Qt::SortOrder>("order");
        QTest::addColumn<QList<qint32>>("users");
        QTest::addColumn<QList<qint32>>("eventsOf12");
        // Display names: 11 "Łąka Łucja", 12 "nowak jan", 13 "Zięba Ala", 14 "Nowak Jan".
        // Users always compare by display name; 12 and 14 are equal, so by id.
        const QList<qint32> usersUp{11, 12, 14, 13};
        const QList<qint32> usersDown{13, 12, 14, 11};
        // Events of 12: 105 Serwis/Otwarte/Day1, 101 Montaż/Otwarte/Day2,
        // 103 Serwis/Anulowane/Day1, 102 serwis/otwarte/Day2.
        QTest::newRow("type up") << 0 << Qt::AscendingOrder << usersUp << QList<qint32>{101, 102, 103, 105};
        // Descending reverses the keys but not the tie-break: equal keys stay in ascending id
        // order, as users 12 and 14 do too.
        QTest::newRow("type down") << 0 << Qt::DescendingOrder << usersDown << QList<qint32>{102, 103, 105, 101};
        // Day1 events 103 and 105 first, then Day2 events 101 and 102.
        QTest::newRow("date up") << 1 << Qt::AscendingOrder << usersUp << QList<qint32>{103, 105, 101, 102};
        QTest::newRow("date down") << 1 << Qt::DescendingOrder << usersDown << QList<qint32>{101, 102, 103, 105};
        // Anulowane 103 first, then the three open events by id.
        QTest::newRow("status up") << 2 << Qt::AscendingOrder << usersUp << QList<qint32>{103, 101, 102, 105};
        QTest::newRow("status down") << 2 << Qt::DescendingOrder << usersDown << QList<qint32>{101, 102, 105, 103};
    }
    void sorting()
    {
        QFETCH(int, column);
        QFETCH(Qt::SortOrder, order);
        QFETCH(QList<qint32>, users);
        QFETCH(QList<qint32>, eventsOf12);
        FModel->fetchMore(FModel->UserIndex(12));
        // A persistent index (a selection, an expanded node) follows its node.
        const QPersistentModelIndex keep = FModel->FirstEventIndex(103);
        // SortChanged is emitted once per sort call.
        QSignalSpy sorted(FModel.get(), &TUserTreeModel::SortChanged);
        FModel->sort(column, order);
        QCOMPARE(UserOrder(), users);
        QCOMPARE(EventOrder(12), eventsOf12);
        QCOMPARE(keep.data(TUserTreeModel::IdRole).toInt(), 103);
        QCOMPARE(sorted.size(), 1);
        QCOMPARE(FModel->SortColumn(), column);

        // The same order again after new nodes and a resort, and after a reload.
        FModel->AddUser(User(10, "Jan", "NOWAK", false));
        QVERIFY(FModel->Resort());
        QList<qint32> withTen = users;
        withTen.insert(withTen.indexOf(12), 10); // equal to 12 and 14, smaller id
        QCOMPARE(UserOrder(), withTen);
        // Fill reloads through ResetUsers, and the model keeps its sort column and order for the
        // new rows and for the events fetched later.
        Fill();
        QCOMPARE(UserOrder(), users); // a load keeps the sort
        FModel->fetchMore(FModel->UserIndex(12));
        QCOMPARE(EventOrder(12), eventsOf12); // and so does an expansion
    }

    void resortWithoutColumnDoesNothing()
    {
        // No sort column before any sort, so Resort reports false and leaves the rows as loaded.
        QCOMPARE(FModel->SortColumn(), -1);
        QVERIFY(!FModel->Resort());
        QCOMPARE(UserOrder(), (QList<qint32>{14, 13, 12, 11})); // as loaded
        // SetSortColumn only stores the column; the rows move at the next Resort.
        FModel->SetSortColumn(0);
        QCOMPARE(UserOrder(), (QList<qint32>{14, 13, 12, 11})); // remembered only
        QVERIFY(FModel->Resort());
        QCOMPARE(UserOrder(), (QList<qint32>{11, 12, 14, 13}));
    }

    void modelTesterOverEveryOperation()
    {
        // The tester checks the whole tree after every change (and expands
        // every user on the way).
        FTester = std::make_unique<QAbstractItemModelTester>(FModel.get(),
                                                             QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The persistent index must survive the sorts and updates below.
        const QPersistentModelIndex kept = FModel->FirstEventIndex(103);
        FModel->sort(1, Qt::DescendingOrder);
        FModel->AddUser(User(30, "Zenon", "Abacki", true));
        FModel->AddEvent(30, Event(130, "Wizyta", "Otwarte", Day1));
        FModel->AddEvent(12, Event(131, "Wizyta", "Otwarte", Day2));
        // Event 131 also goes to the unloaded user 13.
        FModel->AddEvent(13, Event(131, "Wizyta", "Otwarte", Day2));
        FModel->UpdateEventStatus(StatusId("Otwarte"), 1, 2, QStringLiteral("W toku"));
        FModel->UpdateEventTypeName(TypeId("Serwis"), QStringLiteral("Przegląd"));
        FModel->Resort();
        FModel->sort(0, Qt::AscendingOrder);
        QCOMPARE(kept.data(TUserTreeModel::IdRole).toInt(), 103);
        // Event 101 is under users 12 and 14, so two nodes go.
        QCOMPARE(FModel->RemoveEvents(101), 2);
        QVERIFY(FModel->RemoveUser(12));
        // Removing user 12 removes its events, so the persistent index becomes invalid.
        QVERIFY(!kept.isValid()); // went with its user
        // With only one image, every event icon index past 0 falls outside the list.
        FModel->SetImages({QStringLiteral("a")});
        FModel->RetranslateHeaders();
        Fill();
        FModel->Clear();
        FTester.reset();
    }

    void clearAndFailedLoad()
    {
        // A loader that fails part way keeps what it read.
        FModel->SetEventLoader([](qint32, QList<TEventTree> &events) {
            // The loader returns one event but reports failure.
            events = {Event(1, "A", "B", Day1)};
            return false;
        });
        const QModelIndex jan = FModel->UserIndex(12);
        FModel->fetchMore(jan);
        QCOMPARE(FModel->rowCount(jan), 1);
        // The model keeps the row it got and does not offer another fetch.
        QVERIFY(!FModel->canFetchMore(jan));
        // Clear removes every user, so ids no longer resolve to indexes.
        FModel->Clear();
        QCOMPARE(FModel->rowCount(), 0);
        QVERIFY(!FModel->UserIndex(12).isValid());
    }
};

// QTEST_GUILESS_MAIN creates a core application only, since the model needs no widgets.
QTEST_GUILESS_MAIN(TestUserTreeModel)
#include "tst_zorUserTreeModel.moc"
