// The window of one user against a real database: what it shows, the
// change notifications it follows (which part it reads again, for which
// records), the rights of the logged-in user over it, and deleting one of
// the user's events from it.

#include "frmAppMessages.h"
#include "frmUser.h"
#include "frmUserDetail.h"
#include "locationsFixture.h"
#include "modEventManager.h"
#include "modUserManager.h"
#include "usersFixture.h"
#include "zorPassword.h"
#include "zorResources.h"
#include "zorTestEnv.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace fx = zorUsersFixture;

namespace {
// Every user is saved with this one password, hashed with the login and the database salt in both
// Save() and LogIn().
const QString Password = QStringLiteral("hasło");

// Returns the text of the newest message captured by the message seam and empties the capture, so
// each call sees only what was shown since the previous call; an empty string when nothing was
// shown.
QString LastMessage()
{
    const QList<TShownMessage> m = zorMessageSeam::Shown();
    zorMessageSeam::ClearShown();
    return m.isEmpty() ? QString() : m.last().Text;
}
} // namespace

// One database fixture and one event manager live for the whole run, while init() makes a new user
// manager and rebuilds the types, statuses, users and events before every test, so the ids in the
// fields below change from test to test.
class TestUserWindow : public QObject {
    Q_OBJECT
    QString FHome;
    std::unique_ptr<TLocationsFixture> F;
    std::unique_ptr<TUserManager> FUsers;
    std::unique_ptr<TEventManager> FEvents;
    // Passed to each window as its Receiver in Context(); Take() returns and empties the notices
    // the window has sent.
    TNoticeLog FLog;
    QString FSalt;
    qint32 FJan = 0, FEwa = 0, FAdmin = 0;
    qint32 FType = 0, FOtherType = 0, FStatus = 0, FOtherStatus = 0;
    qint32 FJanEvent = 0;   // Jan's (assigned, entered by the administrator)
    qint32 FOwnEvent = 0;   // entered by Jan
    qint32 FOtherEvent = 0; // Ewa's only

    // Saves an active user of the given type with a two-line note; init() stores the returned
    // value as that user's id.
    qint32 Save(qint32 type, const QString &login, const QString &last, const QString &first)
    {
        return SaveCode(FUsers->SaveUser(0, type, false, QStringLiteral("Notatka\nw dwóch liniach"),
                                         zorPassword::ForServer(login, Password, FSalt), login, last, first, true));
    }
    // Reads the logged-in user at the moment of the call, so each test logs in before it builds a
    // window.
    TScaleWindowContext Context()
    {
        TScaleWindowContext c;
        c.Users = FUsers.get();
        c.Events = FEvents.get();
        c.Receiver = &FLog;
        c.User = FUsers->CurrentUser();
        return c;
    }
    // A failing QVERIFY only returns from this helper; the calling test carries on.
    void LogIn(const char *login)
    {
        QVERIFY(FUsers->Login(QLatin1String(login), zorPassword::ForServer(QLatin1String(login), Password, FSalt)) > 0);
    }

private Q_SLOTS:
    void initTestCase()
    {
        FHome = zorTestEnv::UseTemporaryHome();
        zorMessageSeam::SetAutoAnswer(true);
        QVERIFY(TModuleDispacher::SetActiveLanguage(TModuleDispacher::Polish));
        try {
            // The location fixture supplies the connection and settings that both managers are
            // built on.
            F = std::make_unique<TLocationsFixture>(TFbTestMode::Local, FHome);
        }
        TREMOLA_DB_CATCH
        FEvents = std::make_unique<TEventManager>(F->Connection(), F->Ini());
    }
    void cleanupTestCase()
    {
        // The managers were built on F's connection, so they go before F, and the shared database
        // is dropped last.
        FEvents.reset();
        FUsers.reset();
        F.reset();
        TTestDatabase::DropShared();
    }
    void init()
    {
        // A new user manager for each test, so the user logged in by the previous test does not
        // carry over.
        FUsers = std::make_unique<TUserManager>(F->Connection(), F->Ini());
        FSalt = FUsers->PasswordSalt().value_or(QString());
        try {
            fx::Clean(F->Connection());
            FType = fx::AddEventType(F->Connection(), QStringLiteral("Spotkanie"));
            FOtherType = fx::AddEventType(F->Connection(), QStringLiteral("Telefon"));
            FStatus = fx::AddEventStatus(F->Connection(), QStringLiteral("Umówione"), 5, false);
            FOtherStatus = fx::AddEventStatus(F->Connection(), QStringLiteral("Odłożone"), 6, false);
        }
        TREMOLA_DB_CATCH
        FAdmin = Save(utAdministrator, QStringLiteral("piotr"), QStringLiteral("Zieliński"), QStringLiteral("Piotr"));
        FJan = Save(utUser, QStringLiteral("jan"), QStringLiteral("Kowalski"), QStringLiteral("Jan"));
        FEwa = Save(utUser, QStringLiteral("ewa"), QStringLiteral("Lis"), QStringLiteral("Ewa"));
        // FJanEvent and FOtherEvent share this time, and FOwnEvent is one day later, which gives
        // the two different rows that showsTheUserAndHisEvents expects.
        const QDateTime when(QDate(2026, 12, 1), QTime(9, 5));
        // Entered by the administrator and assigned to FJan; FOwnEvent is entered by FJan with
        // nobody assigned, and FOtherEvent has the other type and status and belongs only to FEwa,
        // so it never shows in FJan's list.
        FJanEvent = fx::AddEvent(F->Connection(), FType, FStatus, when, FAdmin, {FJan});
        FOwnEvent = fx::AddEvent(F->Connection(), FType, FStatus, when.addDays(1), FJan, {});
        FOtherEvent = fx::AddEvent(F->Connection(), FOtherType, FOtherStatus, when, FEwa, {FEwa});
        // Discards the notices and messages left over from setting up, so each test starts with
        // both captures empty.
        FLog.Take();
        LastMessage();
    }

    void showsTheUserAndHisEvents()
    {
        LogIn("piotr");
        TFormUser w(Context(), FJan);
        QVERIFY(w.Exists());
        QCOMPARE(w.windowTitle(), zorFormat(strtxtUserDetail_001, QStringLiteral("Kowalski")));
        QCOMPARE(w.Label("Title")->text(), zorFormat(strtxtUserDetail_003, QStringLiteral("Kowalski Jan")));
        QCOMPARE(w.Label("Login")->text(), QStringLiteral("jan"));
        QCOMPARE(w.Label("Type")->text(), TUser::TypeName(utUser));
        QCOMPARE(w.Note()->toPlainText(), QStringLiteral("Notatka\nw dwóch liniach"));
        // Two rows: FJanEvent, where FJan is assigned, and FOwnEvent, which he entered; FEwa's
        // event is left out.
        QCOMPARE(w.Events()->topLevelItemCount(), 2);
        QStringList rows;
        for (int i = 0; i < w.Events()->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *it = w.Events()->topLevelItem(i);
            rows << QStringList{it->text(0), it->text(1), it->text(2)}.join(u'|');
        }
        // Sorted so that the order the window uses does not matter; the two rows differ only in
        // the day.
        rows.sort();
        QCOMPARE(rows, (QStringList{QStringLiteral("2026-12-01 09:05|Spotkanie|Umówione"),
                                    QStringLiteral("2026-12-02 09:05|Spotkanie|Umówione")}));
        // A user who no longer exists opens no window.
        QVERIFY(!TFormUser(Context(), 999999).Exists());
    }

    // Which notifications make the window read what again.
    void notifications_data()
    {
        // Each row gives the message and entity passed to HandleNotification, a key that chooses
        // the record id, and the part the window must read again ("Events", "User"), or "Close"
        // when it must close itself, or an empty string for no reload at all. The "changed scale"
        // row sends the id of FJan's own event under another entity, so the window must ignore it.
        QTest::addColumn<int>("msg");
        QTest::addColumn<int>("entity");
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("reload");
        QTest::newRow("added event of his") << int(WM_RECORD_ADDED) << int(enEvent) << "new of his"
                                            << "Events";
        QTest::newRow("added event of another") << int(WM_RECORD_ADDED) << int(enEvent) << "new of another"
                                                << "";
        QTest::newRow("changed user, his") << int(WM_RECORD_CHANGED) << int(enUser) << "his user"
                                           << "User";
        QTest::newRow("changed user, another") << int(WM_RECORD_CHANGED) << int(enUser) << "other user"
                                               << "";
        QTest::newRow("changed event, his") << int(WM_RECORD_CHANGED) << int(enEvent) << "his event"
                                            << "Events";
        QTest::newRow("changed event, another") << int(WM_RECORD_CHANGED) << int(enEvent) << "other event"
                                                << "";
        QTest::newRow("changed event, newly his") << int(WM_RECORD_CHANGED) << int(enEvent) << "newly his"
                                                  << "Events";
        QTest::newRow("changed status, his") << int(WM_RECORD_CHANGED) << int(enEventStatus) << "his status"
                                             << "Events";
        QTest::newRow("changed status, another") << int(WM_RECORD_CHANGED) << int(enEventStatus) << "other status"
                                                 << "";
        QTest::newRow("changed type, his") << int(WM_RECORD_CHANGED) << int(enEventType) << "his type"
                                           << "Events";
        QTest::newRow("changed type, another") << int(WM_RECORD_CHANGED) << int(enEventType) << "other type"
                                               << "";
        QTest::newRow("deleted user, his") << int(WM_RECORD_DELETED) << int(enUser) << "his user"
                                           << "Close";
        QTest::newRow("deleted user, another") << int(WM_RECORD_DELETED) << int(enUser) << "other user"
                                               << "";
        QTest::newRow("deleted event, his") << int(WM_RECORD_DELETED) << int(enEvent) << "his event"
                                            << "Events";
        QTest::newRow("deleted event, another") << int(WM_RECORD_DELETED) << int(enEvent) << "other event"
                                                << "";
        QTest::newRow("changed scale") << int(WM_RECORD_CHANGED) << int(enScale) << "his event"
                                       << "";
    }
    void notifications()
    {
        QFETCH(int, msg);
        QFETCH(int, entity);
        QFETCH(QString, which);
        QFETCH(QString, reload);
        LogIn("piotr");
        // Made with new and held by a QPointer, because in the "Close" rows the window deletes
        // itself and the pointer then turns null instead of dangling.
        QPointer<TFormUser> w = new TFormUser(Context(), FJan);
        w->show();
        // Reloads caused by building and showing the window are drained here, so the comparison
        // below sees only what the notification caused.
        QVERIFY(w->TakeReloads().isEmpty());
        const QDateTime when(QDate(2026, 12, 10), QTime(8, 0));
        qint32 id = 0;
        // New events are added with FEwa as author and differ only in whether FJan is assigned to
        // them.
        if (which == QLatin1String("new of his"))
            id = fx::AddEvent(F->Connection(), FType, FStatus, when, FEwa, {FJan});
        else if (which == QLatin1String("new of another"))
            id = fx::AddEvent(F->Connection(), FType, FStatus, when, FEwa, {FEwa});
        else if (which == QLatin1String("newly his")) {
            // FEwa's event gets FJan assigned directly in the link table, so the window can learn
            // of it only from the change notification.
            id = FOtherEvent;
            fx::Exec(F->Connection(),
                     QStringLiteral("INSERT INTO ZDARZENIA_UZYTKOWNICY (ID_ZDARZENIE, ID_UZYTKOWNIK) VALUES (%1, %2)")
                         .arg(id)
                         .arg(FJan));
        } else {
            const QHash<QString, qint32> ids{
                {QStringLiteral("his user"), FJan},       {QStringLiteral("other user"), FEwa},
                {QStringLiteral("his event"), FJanEvent}, {QStringLiteral("other event"), FOtherEvent},
                {QStringLiteral("his status"), FStatus},  {QStringLiteral("other status"), FOtherStatus},
                {QStringLiteral("his type"), FType},      {QStringLiteral("other type"), FOtherType}};
            // A key missing from the table gives 0, which the next QVERIFY rejects.
            id = ids.value(which);
        }
        QVERIFY(id > 0);
        w->HandleNotification(msg, entity, id);
        // Gives queued work one pass of the event loop; in the "Close" case QTRY_VERIFY then polls
        // until the window is gone.
        QTest::qWait(1);
        if (reload == QLatin1String("Close")) {
            QTRY_VERIFY(w.isNull());
            return;
        }
        // An empty reload column means no reload at all; otherwise exactly one reload of the named
        // part.
        QCOMPARE(w->TakeReloads(), reload.isEmpty() ? QStringList() : QStringList{reload});
        // The window was made with new and survived, so the test deletes it.
        delete w;
    }

    // The logged-in user's rights over the window: a limited-access user is
    // refused it, editing the user is the administrator's or his own, and
    // only the author (or an administrator) deletes an event.
    void rights_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("window");     // whose window: "jan" or "ewa"
        QTest::addColumn<QString>("editUser");   // "detail" or the message
        QTest::addColumn<QString>("deleteJans"); // deleting FJanEvent (entered by the administrator)
        QTest::newRow("administrator") << "piotr"
                                       << "jan"
                                       << "detail" << zorFormat(strtxtEventDelete_001, QStringLiteral("Spotkanie"));
        QTest::newRow("user, his own window") << "jan"
                                              << "jan"
                                              << "detail" << strtxtEventDelete_003;
        QTest::newRow("user, another's window") << "ewa"
                                                << "jan" << strtxtAccessDenied << strtxtEventDelete_003;
    }
    void rights()
    {
        QFETCH(QString, login);
        QFETCH(QString, window);
        QFETCH(QString, editUser);
        QFETCH(QString, deleteJans);
        LogIn(login.toLatin1().constData());
        // Only the logged-in user changes between rows; the window opened is FJan's in every row.
        TFormUser w(Context(), window == QLatin1String("jan") ? FJan : FEwa);
        w.show();
        QVERIFY(!w.RefusesUser());

        // The detail window is modal, so it can only be checked from inside its own event loop:
        // the zero-delay timer fires there, records whether the window opened without refusing the
        // user, and rejects it. When a message is shown instead, the timer finds no detail window
        // and the flag stays false. The shared_ptr keeps the flag alive for as long as the timer's
        // lambda holds it.
        auto shown = std::make_shared<bool>(false);
        QTimer::singleShot(0, [shown] {
            if (auto *d = qobject_cast<TFormUserDetail *>(QApplication::activeModalWidget())) {
                *shown = !d->RefusesUser();
                d->reject();
            }
        });
        w.EditUserClick();
        QTest::qWait(1);
        const QString said = LastMessage();
        // Either the detail window opened ("detail"), or the last captured message must equal the
        // text the row expects.
        QCOMPARE(*shown ? QStringLiteral("detail") : said, editUser);

        w.SelectEvent(FJanEvent);
        QCOMPARE(w.SelectedEventId(), FJanEvent);
        w.DeleteEventClick(); // the question is answered No
        // The administrator is asked the delete question for FJanEvent; FJan and FEwa, who did not
        // enter it, get the other message in deleteJans.
        QCOMPARE(LastMessage(), deleteJans);
        // No notice is sent, because nothing was deleted: the question was answered No, or the
        // delete was refused.
        QVERIFY(FLog.Take().isEmpty());
    }

    void limitedAccessUserIsRefused()
    {
        // Changes FEwa's type directly in the table, so her login that follows reads the limited
        // type.
        fx::Exec(F->Connection(), QStringLiteral("UPDATE UZYTKOWNICY SET TYP_UZYTKOWNIKA = %1 WHERE ID = %2")
                                      .arg(int(utLimitedAccess))
                                      .arg(FEwa));
        LogIn("ewa");
        QPointer<TFormUser> w = new TFormUser(Context(), FJan);
        // The refusal is decided when the window is built, before it is shown.
        QVERIFY(w->RefusesUser());
        w->show();
        // Showing a refusing window makes it close itself, so the QPointer turns null.
        QTRY_VERIFY(w.isNull());
        QCOMPARE(LastMessage(), strtxtCustChanses_018);
        // FJanEvent is still there: the refused window deleted nothing.
        QVERIFY(FEvents->EventExists(FJanEvent));
    }

    void authorDeletesHisEvent()
    {
        LogIn("jan");
        TFormUser w(Context(), FJan);
        w.show();
        w.SelectEvent(FOwnEvent);
        // This one question is answered Yes instead of the automatic answer set in initTestCase.
        zorMessageSeam::AnswerNext(TMessageResult::Yes);
        w.DeleteEventClick();
        QCOMPARE(LastMessage(), zorFormat(strtxtEventDelete_001, QStringLiteral("Spotkanie")));
        QVERIFY(!FEvents->EventExists(FOwnEvent));
        // Exactly one notice reaches the Receiver: FOwnEvent deleted.
        QCOMPARE(FLog.Take(), (QList<TNotice>{{WM_RECORD_DELETED, enEvent, FOwnEvent}}));
        // The list follows through the notification the main window passes on.
        w.HandleNotification(WM_RECORD_DELETED, enEvent, FOwnEvent);
        // Two rows before the notification, one after it: FOwnEvent is gone and FJanEvent stays.
        QCOMPARE(w.Events()->topLevelItemCount(), 1);
    }
};

QTEST_MAIN(TestUserWindow)
#include "tst_frmUser.moc"
