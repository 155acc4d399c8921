// The reminder window (offscreen) on the event fixture: its texts and
// column widths, the pop-up menu's commands for each kind of record and
// user, the scale window of an event (an open one only brought forward),
// deleting with the rights, and a notification reloading the list.

#include "fbConnection.h"
#include "fbQuery.h"
#include "fbTransaction.h"
#include "frmAppMessages.h"
#include "frmEventReminder.h"
#include "modEventManager.h"
#include "testDatabase.h"
#include "zorIniManager.h"
#include "zorNotify.h"
#include "zorResources.h"
#include "zorTestEnv.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTreeView>

namespace {

// The path of the fixture script comes from a build-time macro; initTestCase runs it once, after
// the schema exists and before any event is saved.
const QString Fixture = QStringLiteral(TREMOLA_EVENT_FIXTURE);

// Ids of fixture rows as the cases use them; UserJan, Scale1 and TypeOrder share the value 11 but
// name rows of different tables, so keep the names apart.
enum : qint32 {
    UserJan = 11,   // a user
    UserPiotr = 13, // an administrator
    Scale1 = 11,
    TypeOrder = 11,
};

// Records the messages posted to the main window.
class TReceiver : public QObject {
public:
    // Each posted message as (Msg, WParam, LParam), in arrival order; init clears the list before
    // every case and data row, so a row sees only its own posts.
    QList<std::tuple<int, qint64, qint64>> Messages;
    // Only TZorMessageEvent is recorded and then consumed by returning true; any other event goes
    // on to QObject::event, so normal Qt handling of the receiver is kept.
    bool event(QEvent *e) override
    {
        if (e->type() != TZorMessageEvent::EventType())
            return QObject::event(e);
        // The static_cast holds only because the type was checked just above.
        const auto *m = static_cast<TZorMessageEvent *>(e);
        Messages.append({m->Msg, m->WParam, m->LParam});
        return true;
    }
};

// One call made to the scale-window opener, as captured by the lambda in
// scaleWindowOpenIsOnlyBroughtForward; operator== compares all four fields, so one QVERIFY checks
// the whole call.
struct TOpenCall {
    qint32 ScaleId;
    bool WithRecord;
    qint32 Kind;
    qint32 RecordId;
    bool operator==(const TOpenCall &o) const
    {
        return ScaleId == o.ScaleId && WithRecord == o.WithRecord && Kind == o.Kind && RecordId == o.RecordId;
    }
};

} // namespace

// All cases share one connection, one manager and one receiver, and two events saved once in
// initTestCase; each case builds its own reminder window over them.
class TestFormEventReminder : public QObject {
    Q_OBJECT
    std::unique_ptr<TIniManager> FIni;
    // FEvents is built on *FConnection, so cleanupTestCase releases the manager before the
    // connection; the declaration order also destroys FEvents first.
    std::unique_ptr<TFbConnection> FConnection;
    std::unique_ptr<TEventManager> FEvents;
    // Set as the Receiver of every Context, so whatever the window posts to the main window ends
    // up here.
    TReceiver FReceiver;
    // Set once in initTestCase; no case deletes these two, since deleteFollowsTheRights saves and
    // deletes an event of its own for each row.
    qint32 FScaleEvent = 0; // Jan's, overdue, with scale 11
    qint32 FPlainEvent = 0; // Piotr's, overdue, no scale

    // Only the user's id and type are set; every other field of the context keeps its default, and
    // the manager and receiver are the shared ones.
    TScaleWindowContext Context(qint32 userId, qint32 userType)
    {
        TScaleWindowContext c;
        c.Events = FEvents.get();
        c.Receiver = &FReceiver;
        c.User.Id = userId;
        c.User.UserType = userType;
        return c;
    }

    // Saves a to-do order event dated three days back, with the author as its only assigned user
    // and the given scales, and returns the saved id; callers check it is above 0.
    qint32 Save(qint32 author, const TIntArray &scales)
    {
        TEventRecord e;
        e.TypeId = TypeOrder;
        e.StatusId = zorEventStatus::ToDo;
        e.AuthorId = author;
        e.EventDate = QDateTime::currentDateTime().addDays(-3);
        e.Description = QStringLiteral("opis");
        e.UserIds = {author};
        e.ScaleIds = scales;
        return FEvents->SaveEvent(e).Id;
    }

    // Looks the id up in the reminder model, makes that row current in the tree and calls
    // UpdateActions, so the enabled state of the commands reflects the chosen record; returns
    // false when the id is not listed, which callers wrap in QVERIFY.
    static bool Select(TFormEventReminder &w, qint32 id)
    {
        const int row = w.Reminder()->Model()->RowOfId(id);
        if (row < 0)
            return false;
        w.Tree()->setCurrentIndex(w.Reminder()->Model()->index(row, 0));
        w.UpdateActions();
        return true;
    }

private Q_SLOTS:
    // Order matters: the temporary home comes first so the settings file lands there, Polish is
    // set because the cases compare Polish texts, and the settings are loaded before the manager
    // that reads them is built.
    void initTestCase()
    {
        const QString home = zorTestEnv::UseTemporaryHome();
        // Messages shown through the seam are answered without waiting, so the offscreen window
        // never blocks; deleteFollowsTheRights picks the next answer per row with AnswerNext.
        zorMessageSeam::SetAutoAnswer(true);
        QVERIFY(TModuleDispacher::SetActiveLanguage(TModuleDispacher::Polish));
        const QString settings = home + QStringLiteral("/config_main.inizor");
        QVERIFY(TIniManager::CreateInitialFile(settings));
        FIni = std::make_unique<TIniManager>(settings);
        FIni->LoadSettings();
        TREMOLA_REQUIRE_DB_MODE(TFbTestMode::Local);
        try {
            // The database is created, given its schema and filled by the fixture before
            // connecting; TREMOLA_DB_CATCH handles a failure in any of these steps.
            TTestDatabase &db = TTestDatabase::Shared(TFbTestMode::Local);
            db.CreateWithSchema();
            db.RunScript(Fixture);
            FConnection = db.Connect();
        }
        TREMOLA_DB_CATCH
        FEvents = std::make_unique<TEventManager>(*FConnection, FIni.get());
        // Jan's event carries Scale1 and Piotr's carries none; the menu and scale-window cases
        // rely on exactly this difference.
        FScaleEvent = Save(UserJan, {Scale1});
        FPlainEvent = Save(UserPiotr, {});
        QVERIFY(FScaleEvent > 0 && FPlainEvent > 0);
    }
    // Clearing the hooks here matters because a failing QCOMPARE returns from the case before the
    // case's own reset lines run.
    void cleanupTestCase()
    {
        zorScaleWindows::SetOpener(nullptr);
        zorScaleWindows::SetOpenCheck(nullptr);
        FEvents.reset();
        FConnection.reset();
        TTestDatabase::DropShared();
    }
    // Runs before every case and data row, so message counts and the first shown message belong
    // only to the row under test.
    void init()
    {
        FReceiver.Messages.clear();
        zorMessageSeam::ClearShown();
    }

    // Title, caption, size, headings and the shares of the columns.
    void showsItsTextsAndSharesTheWidth()
    {
        TFormEventReminder w(Context(UserPiotr, utAdministrator));
        // The window just built is the one Instance returns.
        QCOMPARE(TFormEventReminder::Instance(), &w);
        QCOMPARE(w.windowTitle(), QStringLiteral("Zdarzenia - przypomnienie"));
        QCOMPARE(w.Title()->text(), QStringLiteral("Najbliższe zdarzenia"));
        QCOMPARE(w.minimumSize(), QSize(820, 450));
        const QAbstractItemModel *m = w.Tree()->model();
        QStringList headings;
        for (int c = 0; c < m->columnCount(); ++c)
            headings << m->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(headings,
                 (QStringList{"Data zdarzenia", "Typ zdarzenia", "Status", "Użytkownik", "Opis", "Nr zlecenia"}));
        // The administrator sees every user's reminders on opening.
        QVERIFY(w.Reminder()->Model()->RowOfId(FScaleEvent) >= 0);
        QVERIFY(w.Reminder()->Model()->RowOfId(FPlainEvent) >= 0);

        // The window is resized and exposed before the header is read, so section sizes come from
        // a real layout and not from defaults.
        w.resize(1100, 500);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QHeaderView *h = w.Tree()->header();
        // The first column (the event date) keeps a fixed width of 140.
        QCOMPARE(h->sectionSize(0), 140);
        // The expected shares are computed from the actual viewport width, which depends on the
        // frame and scroll bar; they cover sections 1 to 4 only, so the last heading's column is
        // not checked here.
        const QList<int> shares = TFormEventReminder::ColumnShares(w.Tree()->viewport()->width(), 140, 100);
        for (int i = 0; i < shares.size(); ++i)
            QCOMPARE(h->sectionSize(i + 1), shares.at(i));
        // Worked case: 1240 minus 140 minus 100 leaves 1000, and 195 + 195 + 215 + 395 = 1000, so
        // the four shares split exactly what is left after the two fixed widths.
        QCOMPARE(TFormEventReminder::ColumnShares(1240, 140, 100), (QList<int>{195, 195, 215, 395}));

        // Switching the language retranslates the open window in place (title, caption, model
        // heading and action text); Polish is set back so later cases compare Polish texts.
        TModuleDispacher::SetActiveLanguage(TModuleDispacher::English);
        QCOMPARE(w.windowTitle(), QStringLiteral("Events - reminder"));
        QCOMPARE(w.Title()->text(), QStringLiteral("Upcoming events"));
        QCOMPARE(m->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Date of the event"));
        QCOMPARE(w.ActShowScale()->text(), QStringLiteral("Show scale window"));
        TModuleDispacher::SetActiveLanguage(TModuleDispacher::Polish);
    }

    // The pop-up menu over a record: the administrator refresh only for an
    // administrator, the scale window only for a scale event; no menu
    // without a record.
    void menuCommandsFollowTheRecordAndTheUser_data()
    {
        QTest::addColumn<int>("userType");
        QTest::addColumn<bool>("scaleEvent");
        QTest::addColumn<bool>("adminRefresh");
        // Three rows: refresh for the administrator follows the user type, show-scale follows the
        // record; no row covers a plain user on a plain event.
        QTest::newRow("administrator, scale event") << int(utAdministrator) << true << true;
        QTest::newRow("administrator, plain event") << int(utAdministrator) << false << true;
        QTest::newRow("user, scale event") << int(utUser) << true << false;
    }
    void menuCommandsFollowTheRecordAndTheUser()
    {
        QFETCH(int, userType);
        QFETCH(bool, scaleEvent);
        QFETCH(bool, adminRefresh);
        // Written on the shared settings before the window is built, and left false for the rest
        // of the run.
        FIni->EVENT_REMINDS_ONLY_FOR_ADMIN = false;
        TFormEventReminder w(Context(UserJan, userType));
        // A user sees his own: refresh every user's list first.
        w.Reminder()->LoadReminders(TEventReminder::LoadForAll);
        // No record is current yet, so MakeContextMenu returns null and no menu is built.
        QVERIFY(!w.MakeContextMenu());
        QVERIFY(Select(w, scaleEvent ? FScaleEvent : FPlainEvent));
        // The returned menu is owned here and freed when the case ends.
        std::unique_ptr<QMenu> menu(w.MakeContextMenu());
        QVERIFY(menu);
        QVERIFY(menu->actions().contains(w.ActDelete()));
        // Refreshing one's own list is offered to every user type in the rows.
        QVERIFY(w.ActRefreshUser()->isEnabled());
        QCOMPARE(w.ActRefreshAdmin()->isEnabled(), adminRefresh);
        QCOMPARE(w.ActShowScale()->isEnabled(), scaleEvent);
        QCOMPARE(w.ActDelete()->toolTip(), QStringLiteral("Usuń zdarzenie"));
        // The user refresh reads the user's own list.
        w.RefreshForUser();
        // After RefreshForUser as Jan only Jan's event stays; Piotr's, assigned to Piotr alone,
        // drops out although LoadForAll had listed it.
        QVERIFY(w.Reminder()->Model()->RowOfId(FScaleEvent) >= 0);
        QVERIFY(w.Reminder()->Model()->RowOfId(FPlainEvent) < 0);
    }

    // "Show scale window": an open scale window is only brought forward,
    // with no record to open; a closed one is opened on the event's record.
    void scaleWindowOpenIsOnlyBroughtForward_data()
    {
        QTest::addColumn<bool>("open");
        QTest::newRow("open already") << true;
        QTest::newRow("not open") << false;
    }
    void scaleWindowOpenIsOnlyBroughtForward()
    {
        QFETCH(bool, open);
        QList<TOpenCall> calls;
        // Records every open request instead of opening a window.
        zorScaleWindows::SetOpener([&](qint32 scaleId, bool withRecord, qint32 kind, qint32 recordId) {
            calls.append({scaleId, withRecord, kind, recordId});
        });
        // Reports Scale1 as already open only in the "open already" row.
        zorScaleWindows::SetOpenCheck([&](qint32 scaleId) { return open && scaleId == Scale1; });
        TFormEventReminder w(Context(UserJan, utUser));
        QVERIFY(Select(w, FScaleEvent));
        w.ActShowScale()->trigger();
        // Open already: Scale1 is brought forward with no record (false, 0, 0); not open: it is
        // opened on the event's type and id.
        const TOpenCall expected =
            open ? TOpenCall{Scale1, false, 0, 0} : TOpenCall{Scale1, true, TypeOrder, FScaleEvent};
        // Exactly one call in both rows, so an open window is never also reopened.
        QCOMPARE(calls.size(), 1);
        QVERIFY(calls.first() == expected);
        zorScaleWindows::SetOpener(nullptr);
        zorScaleWindows::SetOpenCheck(nullptr);
    }

    // Deleting: a user may delete only his own events (a warning, nothing
    // deleted); an allowed delete is announced to the main window.
    void deleteFollowsTheRights_data()
    {
        QTest::addColumn<int>("userType");
        QTest::addColumn<bool>("ownEvent");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<bool>("deleted");
        // Plain and limited-access users are refused another user's event; an own event is deleted
        // only on Yes; an administrator may delete anyone's event.
        QTest::newRow("user, another's event") << int(utUser) << false << true << false;
        QTest::newRow("limited access, another's event") << int(utLimitedAccess) << false << true << false;
        QTest::newRow("user, own event") << int(utUser) << true << true << true;
        QTest::newRow("user, own event, answered No") << int(utUser) << true << false << false;
        QTest::newRow("administrator, another's event") << int(utAdministrator) << false << true << true;
    }
    void deleteFollowsTheRights()
    {
        QFETCH(int, userType);
        QFETCH(bool, ownEvent);
        QFETCH(bool, yes);
        QFETCH(bool, deleted);
        // A fresh event for each row, authored by Jan or Piotr, so rows never delete each other's
        // events or the two shared ones.
        const qint32 id = Save(ownEvent ? UserJan : UserPiotr, {});
        QVERIFY(id > 0);
        // The window always acts as Jan, so "own" means authored by Jan; only the user type
        // changes between rows.
        TFormEventReminder w(Context(UserJan, userType));
        // LoadForAll lists Piotr's event too, so a plain user can select it and try to delete it.
        w.Reminder()->LoadReminders(TEventReminder::LoadForAll);
        QVERIFY(Select(w, id));
        // The answer is queued before the trigger, since the confirmation is asked inside the
        // action.
        zorMessageSeam::AnswerNext(yes ? TMessageResult::Yes : TMessageResult::No);
        w.ActDelete()->trigger();
        QCOMPARE(FEvents->EventExists(id), !deleted);
        const QList<TShownMessage> shown = zorMessageSeam::Shown();
        QVERIFY(!shown.isEmpty());
        // Mirrors the rule under test: own event or administrator; when allowed, the first message
        // shown is the confirmation naming the event type, otherwise the warning about missing
        // rights.
        const bool allowed = ownEvent || userType == utAdministrator;
        QCOMPARE(shown.first().Text, allowed ? QStringLiteral("Czy na pewno chcesz usunąć zdarzenie \"Zamówienie\"?")
                                             : QStringLiteral("Nie można usunąć zdarzenia. Brak uprawnień!"));
        // Messages to the main window are posted, not sent, so they reach FReceiver only once the
        // event loop runs.
        QCoreApplication::processEvents();
        if (!deleted) {
            // A refusal or a No posts nothing and leaves the row in the list.
            QVERIFY(FReceiver.Messages.isEmpty());
            QVERIFY(w.Reminder()->Model()->RowOfId(id) >= 0);
            return;
        }
        QCOMPARE(FReceiver.Messages.size(), 1);
        // The notice carries WM_RECORD_DELETED, the event entity and the deleted id.
        QVERIFY(FReceiver.Messages.first() == std::make_tuple(int(WM_RECORD_DELETED), qint64(enEvent), qint64(id)));
        // The list follows when the notification comes back.
        zorPostMessage(&w, WM_RECORD_DELETED, enEvent, id);
        // QTRY_VERIFY keeps running the event loop until the posted notice is handled and the row
        // is gone, or times out.
        QTRY_VERIFY(w.Reminder()->Model()->RowOfId(id) < 0);
    }
};

QTEST_MAIN(TestFormEventReminder)
#include "tst_frmEventReminder.moc"
