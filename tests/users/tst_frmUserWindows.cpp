// The user list, user detail and password windows against a real database:
// who may add, change and delete users from the list, what the detail
// window refuses (and that nothing is saved then), the reserved Admin
// login, changing a login and the password it needs, and changing one's
// own password.

#include "frmAppMessages.h"
#include "frmUserDetail.h"
#include "frmUserList.h"
#include "frmUserPassword.h"
#include "locationsFixture.h"
#include "modUserManager.h"
#include "usersFixture.h"
#include "zorDictListModel.h"
#include "zorPassword.h"
#include "zorResources.h"
#include "zorTestEnv.h"
#include "zorUserWindows.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

namespace fx = zorUsersFixture;

namespace {
// Password of the reserved Admin account that init creates; the "wrong current password" row of
// passwordWindow differs from it only in the case of its first letter, and the test expects that
// to be refused.
const QString AdminPassword = QStringLiteral("Admin-hasło 1");
// Every user saved in init gets this password; its quote, semicolon, double dash and non-ASCII
// letter pass through ServerForm and every login the tests make.
const QString Password = QStringLiteral("hasło \"x\"; --");

// Drains what the message seam has shown so far, so the next check sees only what the step under
// test said.
QList<TShownMessage> TakeMessages()
{
    QList<TShownMessage> m = zorMessageSeam::Shown();
    zorMessageSeam::ClearShown();
    return m;
}

// Gives an empty QString when nothing was shown, and it clears the list like TakeMessages does, so
// a second call right after also gives an empty string.
QString LastMessage()
{
    const QList<TShownMessage> m = TakeMessages();
    return m.isEmpty() ? QString() : m.last().Text;
}

// Runs the action on the next modal window of that class once it shows;
// one still open afterwards is cancelled. The answer says whether it showed.
template <class W>
std::shared_ptr<bool> OnNextModal(std::function<void(W *)> act = {})
{
    // The flag lives on the heap because the timer lambda runs after this function has returned;
    // the caller reads it only after the tested slot has come back.
    auto shown = std::make_shared<bool>(false);
    // A zero-time timer fires only when an event loop runs, which here is the modal exec started
    // by the tested slot; so this must be armed before that slot is called, and qWait afterwards
    // lets it fire harmlessly when no window opened.
    QTimer::singleShot(0, [act, shown] {
        // No modal window, or one of another class, gives null, and the flag then stays false.
        auto *w = qobject_cast<W *>(QApplication::activeModalWidget());
        if (!w)
            return;
        *shown = true;
        if (act)
            act(w);
        // The action may already have closed the window; otherwise reject ends its exec, so the
        // tested slot returns instead of waiting for a user.
        if (w->isVisible())
            w->reject();
    });
    return shown;
}
} // namespace

// The database is created once for the run, while the users in it and the manager are rebuilt
// before every test by init, so rows changed or deleted by one test do not reach the next.
class TestUserWindows : public QObject {
    Q_OBJECT
    QString FHome;
    // Created once in initTestCase; gives the connection, the ini settings and Int for
    // single-value queries.
    std::unique_ptr<TLocationsFixture> F;
    // Recreated in init, so the login made by one test never carries into another; the windows
    // under test all get this manager.
    std::unique_ptr<TUserManager> FUsers;
    // Notices the windows post; Take hands them over and empties the log, so tests compare with an
    // exact list.
    TNoticeLog FLog;
    // Read from the database in init; ServerForm needs it to build every password form used below.
    QString FSalt;
    // Ids of the Admin account and of the four users init saves; all must be positive before a
    // test runs.
    qint32 FAdmin = 0, FPiotr = 0, FJan = 0, FEwa = 0, FSerwis = 0;

    // Builds the password form that Login and SaveUser take from the login, the plain password and
    // the salt, the same way for saving and for logging in.
    QString ServerForm(const QString &login, const QString &password) const
    {
        return zorPassword::ForServer(login, password, FSalt);
    }
    // Saves a new record (id 0) of that type with Password; an empty login saves no password form
    // at all, which is how a technician without a login could be stored. SaveCode turns the answer
    // into the new id.
    qint32 Save(qint32 type, const QString &login, const QString &last, const QString &first)
    {
        return SaveCode(FUsers->SaveUser(0, type, false, QString(),
                                         login.isEmpty() ? QString() : ServerForm(login, Password), login, last, first,
                                         true));
    }
    // Logs in the user of that type (the technician has a login here too).
    qint32 LogInAs(qint32 type)
    {
        // Any type other than the three named maps to "serwis"; all four logins were saved in init
        // with Password.
        const char *login = type == utAdministrator   ? "piotr"
                            : type == utUser          ? "jan"
                            : type == utLimitedAccess ? "ewa"
                                                      : "serwis";
        // The answer is the logged-in user's id; callers treat a value above zero as success.
        return FUsers->Login(QLatin1String(login), ServerForm(QLatin1String(login), Password));
    }
    // Compared before and after an action to prove that nothing was added or deleted.
    int UserCount() { return F->Int(QStringLiteral("SELECT COUNT(*) FROM UZYTKOWNICY WHERE ID > 0")); }
    // Checks a login and password through a second manager on the same connection rather than
    // through FUsers.
    bool LogsIn(const QString &login, const QString &password)
    {
        TUserManager other(F->Connection(), F->Ini());
        // A positive id from Login counts as a working pair.
        return other.Login(login, ServerForm(login, password)) > 0;
    }
    // Fills a new user's detail window (a type 1 user with a login and password).
    static void FillNew(TFormUserDetail *d)
    {
        d->EditFirstName()->setText(QStringLiteral("Zofia"));
        d->EditLastName()->setText(QStringLiteral("Wójcik"));
        d->EditLogin()->setText(QStringLiteral("zofia"));
        d->EditPassword()->setText(Password);
        // findData looks up the combo item carrying utUser as data, so the choice does not depend
        // on the order of the items.
        d->ComboType()->setCurrentIndex(d->ComboType()->findData(int(utUser)));
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The temporary home is set before the fixture is built, since the fixture is given FHome.
        FHome = zorTestEnv::UseTemporaryHome();
        // Questions are answered without a dialog; AnswerNext sets the answer to one question
        // only, as deleteFromTheList does.
        zorMessageSeam::SetAutoAnswer(true);
        QVERIFY(TModuleDispacher::SetActiveLanguage(TModuleDispacher::Polish));
        // The fixture is built in a try block so that a database error is handled by the macro
        // after it rather than escaping the test case.
        try {
            F = std::make_unique<TLocationsFixture>(TFbTestMode::Local, FHome);
        }
        TREMOLA_DB_CATCH
    }
    void cleanupTestCase()
    {
        // FUsers works on F's connection, so it goes first; the shared database is dropped only
        // after both are gone.
        FUsers.reset();
        F.reset();
        TTestDatabase::DropShared();
    }
    void init()
    {
        // A fresh manager per test, with nobody logged in until the test calls LogInAs or Login.
        FUsers = std::make_unique<TUserManager>(F->Connection(), F->Ini());
        const std::optional<QString> salt = FUsers->PasswordSalt();
        // Without a salt no password form can be built, so the test stops here.
        QVERIFY(salt);
        FSalt = *salt;
        try {
            // Users are wiped and Admin recreated each time, so the ids differ between tests and
            // are read back from these calls.
            fx::Clean(F->Connection());
            FAdmin = fx::CreateAdmin(F->Connection(), AdminPassword, FSalt);
        }
        TREMOLA_DB_CATCH
        FPiotr = Save(utAdministrator, QStringLiteral("piotr"), QStringLiteral("Zieliński"), QStringLiteral("Piotr"));
        FJan = Save(utUser, QStringLiteral("jan"), QStringLiteral("Kowalski"), QStringLiteral("Jan"));
        FEwa = Save(utLimitedAccess, QStringLiteral("ewa"), QStringLiteral("Lis"), QStringLiteral("Ewa"));
        FSerwis = Save(utServiceTechnician, QStringLiteral("serwis"), QStringLiteral("Nowak"), QStringLiteral("Adam"));
        QVERIFY(FAdmin > 0 && FPiotr > 0 && FJan > 0 && FEwa > 0 && FSerwis > 0);
        // Saving in setup may have posted notices or messages; both are drained so each test
        // starts with an empty log and list.
        FLog.Take();
        TakeMessages();
    }

    // --- The list

    // What each user type may do from the list, on his own row and on
    // another user's: "detail" (the detail window opens), "denied"
    // (strtxtAccessDenied), "disabled" (the action is off), "ask" (the
    // delete question), "self" (deleting oneself, refused unasked).
    void listRights_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("ownRow");
        QTest::addColumn<QString>("add");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("remove");
        QTest::newRow("administrator, other") << int(utAdministrator) << false << "detail"
                                              << "detail"
                                              << "ask";
        QTest::newRow("administrator, own") << int(utAdministrator) << true << "detail"
                                            << "detail"
                                            << "self";
        QTest::newRow("user, other") << int(utUser) << false << "denied"
                                     << "denied"
                                     << "denied";
        QTest::newRow("user, own") << int(utUser) << true << "denied"
                                   << "detail"
                                   << "denied";
        QTest::newRow("limited, other") << int(utLimitedAccess) << false << "disabled"
                                        << "disabled"
                                        << "disabled";
        QTest::newRow("limited, own") << int(utLimitedAccess) << true << "disabled"
                                      << "disabled"
                                      << "disabled";
        QTest::newRow("technician, other") << int(utServiceTechnician) << false << "denied"
                                           << "denied"
                                           << "denied";
        QTest::newRow("technician, own") << int(utServiceTechnician) << true << "denied"
                                         << "denied"
                                         << "denied";
    }
    void listRights()
    {
        QFETCH(int, type);
        QFETCH(bool, ownRow);
        QFETCH(QString, add);
        QFETCH(QString, edit);
        QFETCH(QString, remove);
        const qint32 me = LogInAs(type);
        QVERIFY(me > 0);
        // The other row is Jan's unless the logged-in user is Jan himself, in which case it is
        // Piotr's; for an administrator, piotr, the other row is therefore Jan's.
        const qint32 row = ownRow ? me : (me == FJan ? FPiotr : FJan);
        // Taken before the actions so the end can show that the delete, answered by the automatic
        // answer, removed nobody.
        const int users = UserCount();

        TFormUserList list(true, row, FUsers.get(), &FLog);
        list.show();
        // All three actions act on the current row, so it must be the one chosen above.
        QCOMPARE(list.CurrentId(), row);

        // Turns what an action did into one of the words of the data table; slot is a member
        // pointer to TFormUserList's handler.
        auto run = [&](QAction *action, auto slot) {
            // A disabled action is not triggered at all, since a user could not click it either.
            if (!action->isEnabled())
                return QStringLiteral("disabled");
            // Armed before the slot for the reason given at OnNextModal; a detail window that
            // opens is cancelled there, so nothing is saved.
            auto shown = OnNextModal<TFormUserDetail>();
            (list.*slot)();
            // Lets a timer that found no modal window run now, so it cannot act on the next
            // action's window.
            QTest::qWait(1);
            // Read whether or not a window showed, so no message from this action is left for the
            // next one.
            const QString said = LastMessage();
            if (*shown)
                return QStringLiteral("detail");
            if (said == strtxtAccessDenied)
                return QStringLiteral("denied");
            if (said == strtxtUserDelete_006)
                return QStringLiteral("self");
            // The delete question names the row's Name and its first Extra value; for Jan these
            // are "Kowalski" and "Jan", as deleteFromTheList checks.
            if (said
                == zorFormat(strtxtUserDelete_004, list.Model()->RowAt(list.CurrentRow())->Name,
                             list.Model()->RowAt(list.CurrentRow())->Extra.value(0).toString()))
                return QStringLiteral("ask");
            // Any other outcome keeps the message text, so a failing compare shows what was said.
            return QStringLiteral("? ") + said;
        };
        // Delete runs last: a Yes answer there could remove the row the other two act on.
        QCOMPARE(run(list.ActAdd(), &TFormUserList::AddClick), add);
        QCOMPARE(run(list.ActEdit(), &TFormUserList::EditClick), edit);
        QCOMPARE(run(list.ActDelete(), &TFormUserList::DeleteClick), remove);
        // The question was answered No: nobody went.
        QCOMPARE(UserCount(), users);
        // Detail windows were only cancelled and the question was not confirmed, so no notice may
        // have been posted.
        QVERIFY(FLog.Take().isEmpty());
    }

    void deleteFromTheList()
    {
        QVERIFY(LogInAs(utAdministrator) > 0);
        TFormUserList list(true, FJan, FUsers.get(), &FLog);
        list.show();
        // The confirmation for this one question is Yes; later questions fall back to the
        // automatic answer.
        zorMessageSeam::AnswerNext(TMessageResult::Yes);
        list.DeleteClick();
        // The first shown message is the question itself, with Jan's last and first name.
        QCOMPARE(TakeMessages().first().Text,
                 zorFormat(strtxtUserDelete_004, QStringLiteral("Kowalski"), QStringLiteral("Jan")));
        QCOMPARE(F->Int(QStringLiteral("SELECT COUNT(*) FROM UZYTKOWNICY WHERE ID = %1").arg(FJan)), 0);
        // Exactly one notice: the deleted record, of entity enUser, with Jan's id as its
        // parameter.
        QCOMPARE(FLog.Take(), (QList<TNotice>{{WM_RECORD_DELETED, enUser, FJan}}));
        // After the delete the list stands on another, still existing user.
        QVERIFY(list.CurrentId() > 0 && list.CurrentId() != FJan);

        // Deleted elsewhere meanwhile: the failure is said, nothing is posted.
        const qint32 ewa = FEwa;
        list.OpenList(ewa);
        // Direct SQL, so the list still shows Ewa's row when Delete is pressed.
        fx::Exec(F->Connection(), QStringLiteral("DELETE FROM UZYTKOWNICY WHERE ID = %1").arg(ewa));
        zorMessageSeam::AnswerNext(TMessageResult::Yes);
        list.DeleteClick();
        // The failure message names her as the list still shows her, and no deletion notice
        // follows.
        QCOMPARE(LastMessage(), zorFormat(strtxtUserDelete_005, QStringLiteral("Lis"), QStringLiteral("Ewa")));
        QVERIFY(FLog.Take().isEmpty());
    }

    void choosingModeHandsBackTheUser()
    {
        QVERIFY(LogInAs(utUser) > 0);
        // The chosen user is cleared first, so the checks below can only pass if OkClick stored
        // Ewa.
        FUsers->SetChosenUser(0, QString(), QString());
        {
            // Opened with false, this list shows the OK action; OkClick accepts and hands the
            // current row to FUsers.
            TFormUserList list(false, FEwa, FUsers.get(), &FLog);
            list.show();
            QVERIFY(list.ActOk()->isVisible());
            list.OkClick();
            QCOMPARE(list.result(), int(QDialog::Accepted));
            QCOMPARE(FUsers->ChosenUser().Id, FEwa);
            QCOMPARE(FUsers->ChosenUser().FirstName, QStringLiteral("Ewa"));
            QCOMPARE(FUsers->ChosenUser().Surname, QStringLiteral("Lis"));
        }

        // The opener hands him over in one go.
        QTimer::singleShot(0, [] {
            if (auto *l = TFormUserList::Instance())
                l->OkClick();
        });
        TUser chosen;
        // The answer is true when the list was accepted, and chosen then holds the row that was
        // current, here Jan's.
        QVERIFY(zorUserWindows::ChooseUser(FUsers.get(), FJan, &FLog, nullptr, chosen));
        QCOMPARE(chosen.Id, FJan);
        QCOMPARE(chosen.LastName, QStringLiteral("Kowalski"));
    }

    void listColumnsShareTheWidth()
    {
        QVERIFY(LogInAs(utAdministrator) > 0);
        TFormUserList list(true, 0, FUsers.get(), &FLog);
        list.resize(900, 500);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        // The grid's width less 34 pixels is shared out by the percentages below, which add up to
        // 100; a grid 884 wide leaves 850, and column 0 gets qRound(850 * 20.5 / 100) =
        // qRound(174.25) = 174.
        const double room = list.Grid()->width() - 34;
        const double shares[] = {20.5, 20.5, 13.5, 27, 18.5};
        for (int c = 0; c < 5; ++c)
            QCOMPARE(list.Grid()->columnWidth(c), qRound(room * shares[c] / 100));
        // Filtering by a part of the surname.
        list.ActSearch()->setChecked(true);
        list.EditSearch()->setText(QStringLiteral("owal"));
        // QTRY_COMPARE polls until the filter has run or the default timeout passes; "owal" is
        // expected to leave only Jan's row, found inside "Kowalski".
        QTRY_COMPARE(list.Model()->rowCount(), 1);
        QCOMPARE(list.CurrentId(), FJan);
    }

    // --- The detail window

    // Each bad input gets its message with the focus on its field, and
    // nothing is saved.
    void detailRefusesBadInput_data()
    {
        QTest::addColumn<QString>("field"); // the edit to change
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        // Names made only of blanks are refused like empty ones.
        QTest::newRow("first name of blanks") << "EditFirstName"
                                              << "   " << strtxtUserDetail_006 << "EditFirstName";
        QTest::newRow("last name of blanks") << "EditLastName"
                                             << "  " << strtxtUserDetail_007 << "EditLastName";
        QTest::newRow("no login") << "EditLogin"
                                  << "" << strtxtUserDetail_008 << "EditLogin";
        QTest::newRow("no password") << "EditPassword"
                                     << "" << strtxtUserDetail_009 << "EditPassword";
        QTest::newRow("password of blanks") << "EditPassword"
                                            << "    " << strtxtUserDetail_009 << "EditPassword";
        // 2500 characters are refused, while detailSavesValuesAtTheLimits saves 2499, so the edge
        // lies between the two.
        QTest::newRow("note of 2500") << "EditNote" << QString(2500, u'n') << strtxt_NoteTooLong << "EditNote";
        // The reserved login is refused whatever its letter case and with surrounding blanks.
        QTest::newRow("Admin") << "EditLogin"
                               << "Admin" << strtxtUserDetail_005 << "EditLogin";
        QTest::newRow("ADMIN") << "EditLogin"
                               << "ADMIN" << strtxtUserDetail_005 << "EditLogin";
        QTest::newRow("admin with blanks") << "EditLogin"
                                           << " admin " << strtxtUserDetail_005 << "EditLogin";
        // "jan" is already Jan's login, so it is refused with the same message as the reserved
        // Admin.
        QTest::newRow("login of another user") << "EditLogin"
                                               << "jan" << strtxtUserDetail_005 << "EditLogin";
        // Both edits are set from one row: field and value are split on '+' pairwise, so the new
        // user gets Jan's exact name pair.
        QTest::newRow("name pair of another user") << "EditFirstName+EditLastName"
                                                   << "Jan+Kowalski" << strtxtUserDetail_004 << "EditFirstName";
    }
    void detailRefusesBadInput()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        QVERIFY(LogInAs(utAdministrator) > 0);
        const int users = UserCount();
        // Id 0 opens the window for a new user.
        TFormUserDetail d(FUsers.get(), &FLog, 0);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        FillNew(&d);
        // The two lists line up index by index; a row with one field gives lists of one.
        const QStringList fields = field.split(u'+');
        const QStringList values = value.split(u'+');
        for (int i = 0; i < fields.size(); ++i) {
            QWidget *w = d.findChild<QWidget *>(fields[i]);
            QVERIFY(w);
            // Every field in the data is a line edit except EditNote, a plain-text edit.
            if (auto *e = qobject_cast<QLineEdit *>(w))
                e->setText(values[i]);
            else
                static_cast<QPlainTextEdit *>(w)->setPlainText(values[i]);
        }
        // Messages raised while filling are dropped, so only OkClick's answer is compared.
        TakeMessages();
        d.OkClick();
        QCOMPARE(LastMessage(), message);
        // A refusal keeps the window open with what was typed.
        QVERIFY(d.isVisible());
        // An object name is compared, or an empty string when nothing has focus.
        QCOMPARE(d.focusWidget() ? d.focusWidget()->objectName() : QString(), focus);
        QCOMPARE(UserCount(), users);
        QVERIFY(FLog.Take().isEmpty());
    }

    // The edits hold what the columns hold; values at the limits are saved
    // whole, a note one character shorter than the limit too, and quotes
    // and SQL syntax in a login are kept as typed.
    void detailSavesValuesAtTheLimits()
    {
        QVERIFY(LogInAs(utAdministrator) > 0);
        TFormUserDetail d(FUsers.get(), &FLog, 0);
        d.show();
        FillNew(&d);
        // One character above the 100 the edit accepts; the edit cuts it, as the next checks show.
        d.EditFirstName()->setText(QString(101, u'I'));
        d.EditLastName()->setText(QString(100, u'N'));
        // The login is 31 characters and the edit keeps 30, so one dash is lost, as the expected
        // stored login shows.
        d.EditLogin()->setText(QStringLiteral("o'hara'; DROP TABLE x; --------"));
        d.EditNote()->setPlainText(QString(2499, u'n'));
        QCOMPARE(d.EditFirstName()->text().size(), 100);
        QCOMPARE(d.EditLogin()->text().size(), 30);
        d.OkClick();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        const QList<TNotice> notices = FLog.Take();
        QCOMPARE(notices.size(), 1);
        QCOMPARE(notices[0].Msg, int(WM_RECORD_ADDED));
        QCOMPARE(notices[0].WParam, qint64(enUser));
        TUser u;
        // The notice's LParam carries the new record's id.
        u.Id = qint32(notices[0].LParam);
        // ReloadUser fills u from the database by that id, so the checks below see what was
        // stored, not what was typed.
        QVERIFY(FUsers->ReloadUser(u));
        QCOMPARE(u.FirstName, QString(100, u'I'));
        QCOMPARE(u.Login, QStringLiteral("o'hara'; DROP TABLE x; -------"));
        QCOMPARE(u.Note.size(), 2499);
        // The cut login, quotes and SQL words included, logs in with the password typed in
        // FillNew.
        QVERIFY(LogsIn(u.Login, Password));
    }

    void technicianNeedsNoLoginNorPassword()
    {
        QVERIFY(LogInAs(utAdministrator) > 0);
        TFormUserDetail d(FUsers.get(), &FLog, 0);
        d.show();
        d.EditFirstName()->setText(QStringLiteral("Marek"));
        d.EditLastName()->setText(QStringLiteral("Serwisant"));
        d.ComboType()->setCurrentIndex(d.ComboType()->findData(int(utServiceTechnician)));
        d.OkClick();
        // No message at all: a technician is saved with neither a login nor a password.
        QCOMPARE(LastMessage(), QString());
        QCOMPARE(d.result(), int(QDialog::Accepted));
        const QList<TNotice> notices = FLog.Take();
        QCOMPARE(notices.size(), 1);
        // The stored password of the new record is empty.
        QCOMPARE(fx::StoredPassword(F->Connection(), qint32(notices[0].LParam)), QString());
    }

    // An existing user's login: only its letter case changes freely; another
    // login needs a new password (the box is ticked for it); taking the
    // login away stores no password.
    void detailLoginChange_data()
    {
        QTest::addColumn<QString>("record"); // "jan" (a user) or "serwis" (a technician)
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("newPassword"); // empty: "Zmień hasło" left alone
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("logsIn");  // login:password that works afterwards
        QTest::addColumn<QString>("refused"); // login:password that does not
        QTest::newRow("letter case only") << "jan"
                                          << "JAN"
                                          << ""
                                          << ""
                                          << "JAN:old"
                                          << "";
        QTest::newRow("new login, no new password") << "jan"
                                                    << "janek"
                                                    << "" << strtxtUserDetail_017 << "jan:old"
                                                    << "janek:old";
        QTest::newRow("new login, new password") << "jan"
                                                 << "janek"
                                                 << "Nowe-1"
                                                 << ""
                                                 << "janek:Nowe-1"
                                                 << "jan:old";
        QTest::newRow("same login, new password") << "jan"
                                                  << "jan"
                                                  << "Nowe-1"
                                                  << ""
                                                  << "jan:Nowe-1"
                                                  << "jan:old";
        QTest::newRow("technician's login taken away") << "serwis"
                                                       << ""
                                                       << ""
                                                       << ""
                                                       << ""
                                                       << "serwis:old";
    }
    void detailLoginChange()
    {
        QFETCH(QString, record);
        QFETCH(QString, login);
        QFETCH(QString, newPassword);
        QFETCH(QString, message);
        QFETCH(QString, logsIn);
        QFETCH(QString, refused);
        QVERIFY(LogInAs(utAdministrator) > 0);
        // Every row but the technician's works on Jan's record.
        const qint32 id = record == QLatin1String("jan") ? FJan : FSerwis;
        TFormUserDetail d(FUsers.get(), &FLog, id);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        // For an existing record the password edit stays off until the box is ticked.
        QVERIFY(!d.EditPassword()->isEnabled());
        // The window shows the stored login of the record before it is changed.
        QCOMPARE(d.EditLogin()->text(), record);
        d.EditLogin()->setText(login);
        // An empty value in the data leaves the box unticked and the password alone.
        if (!newPassword.isEmpty()) {
            d.ChangePassword()->setChecked(true);
            QVERIFY(d.EditPassword()->isEnabled());
            d.EditPassword()->setText(newPassword);
        }
        d.OkClick();
        QCOMPARE(LastMessage(), message);
        // On a refusal the window stays open and the box is ticked with the focus on the password
        // edit; the notice is checked only when the save went through.
        if (!message.isEmpty()) {
            QVERIFY(d.isVisible());
            QVERIFY(d.ChangePassword()->isChecked());
            QCOMPARE(d.focusWidget(), d.EditPassword());
            QVERIFY(FLog.Take().isEmpty());
        } else {
            QCOMPARE(FLog.Take(), (QList<TNotice>{{WM_RECORD_CHANGED, enUser, id}}));
        }
        // Splits "login:password" at the first colon; "old" stands for Password, the one saved in
        // init.
        auto works = [&](const QString &pair) {
            const QString l = pair.section(u':', 0, 0), p = pair.section(u':', 1);
            return LogsIn(l, p == QLatin1String("old") ? Password : p);
        };
        if (!logsIn.isEmpty())
            QVERIFY(works(logsIn));
        if (!refused.isEmpty())
            QVERIFY(!works(refused));
        // With the login taken away, the stored password must be empty as well.
        if (login.isEmpty())
            QCOMPARE(fx::StoredPassword(F->Connection(), id), QString());
    }

    // Who may open whose record: a limited-access user nobody's, a user
    // only his own (and there only his login and password change).
    void detailRights_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("own");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<bool>("protectedEditable"); // names, type, active, note
        QTest::newRow("administrator, other") << int(utAdministrator) << false << false << true;
        QTest::newRow("administrator, own") << int(utAdministrator) << true << false << true;
        QTest::newRow("user, own") << int(utUser) << true << false << false;
        QTest::newRow("user, other") << int(utUser) << false << true << false;
        QTest::newRow("limited, own") << int(utLimitedAccess) << true << true << false;
        QTest::newRow("technician, other") << int(utServiceTechnician) << false << true << false;
    }
    void detailRights()
    {
        QFETCH(int, type);
        QFETCH(bool, own);
        QFETCH(bool, refused);
        QFETCH(bool, protectedEditable);
        const qint32 me = LogInAs(type);
        QVERIFY(me > 0);
        // The other record is Piotr's unless the logged-in user is Piotr, in which case it is
        // Jan's.
        TFormUserDetail d(FUsers.get(), &FLog, own ? me : FPiotr == me ? FJan : FPiotr);
        // The refusal is known before the window is shown.
        QCOMPARE(d.RefusesUser(), refused);
        d.show();
        // Gives the window time to show, or to close itself after the refusal message.
        QTest::qWait(30);
        if (refused) {
            QCOMPARE(LastMessage(), strtxtCustChanses_018);
            QVERIFY(!d.isVisible());
            return;
        }
        QVERIFY(d.isVisible());
        QCOMPARE(d.EditFirstName()->isEnabled(), protectedEditable);
        QCOMPARE(d.ComboType()->isEnabled(), protectedEditable);
        QCOMPARE(d.CheckActive()->isEnabled(), protectedEditable);
        // The note edit is made read-only rather than disabled, unlike the other protected fields.
        QCOMPARE(d.EditNote()->isReadOnly(), !protectedEditable);
        QVERIFY(d.EditLogin()->isEnabled());
        QVERIFY(d.ChangePassword()->isEnabled());
    }

    // A user changes his own login and password, and keeps his names.
    void userChangesHisOwnPassword()
    {
        // LogInAs(utUser) logs in as jan, so the window opens his own record.
        QCOMPARE(LogInAs(utUser), FJan);
        TFormUserDetail d(FUsers.get(), &FLog, FJan);
        d.show();
        d.ChangePassword()->setChecked(true);
        d.EditPassword()->setText(QStringLiteral("Moje-nowe"));
        d.OkClick();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        // The new password works and the one saved in init no longer does.
        QVERIFY(LogsIn(QStringLiteral("jan"), QStringLiteral("Moje-nowe")));
        QVERIFY(!LogsIn(QStringLiteral("jan"), Password));
    }

    // --- Changing one's own password

    void passwordWindow_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("fresh");
        QTest::addColumn<QString>("repeat");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        // Both Admin and an ordinary user may change their own password.
        QTest::newRow("Admin, changed") << "Admin" << AdminPassword << "Nowe-A1"
                                        << "Nowe-A1" << strtxtUserPassword_006 << "";
        QTest::newRow("user, changed") << "jan" << Password << "Nowe-J1"
                                       << "Nowe-J1" << strtxtUserPassword_006 << "";
        QTest::newRow("wrong current password") << "Admin"
                                                << "admin-hasło 1"
                                                << "Nowe-A1"
                                                << "Nowe-A1" << strtxtUserPassword_005 << "EditCurrent";
        // The repeat differs from the new password by one character.
        QTest::newRow("repeat differs") << "jan" << Password << "Nowe-J1"
                                        << "Nowe-J2" << strtxtUserPassword_004 << "EditRepeat";
        QTest::newRow("no current password") << "jan"
                                             << ""
                                             << "Nowe-J1"
                                             << "Nowe-J1" << strtxtUserPassword_002 << "EditCurrent";
        // A new password made only of blanks is refused like an empty one.
        QTest::newRow("new password of blanks") << "jan" << Password << "   "
                                                << "   " << strtxtUserPassword_003 << "EditNew";
    }
    void passwordWindow()
    {
        QFETCH(QString, login);
        QFETCH(QString, current);
        QFETCH(QString, fresh);
        QFETCH(QString, repeat);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        // The password of the row's login before the window runs.
        const QString old = login == QLatin1String("Admin") ? AdminPassword : Password;
        // The window is given only FUsers, so the row's user is logged in there first.
        QVERIFY(FUsers->Login(login, ServerForm(login, old)) > 0);
        TFormUserPassword w(FUsers.get());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.EditCurrent()->setText(current);
        w.EditNew()->setText(fresh);
        w.EditRepeat()->setText(repeat);
        w.OkClick();
        QCOMPARE(LastMessage(), message);
        // Only the successful rows expect no focus, so an empty focus marks a change.
        const bool changed = focus.isEmpty();
        // The window closes accepted on success and rejected on every refusal shown in the data.
        QCOMPARE(w.result(), int(changed ? QDialog::Accepted : QDialog::Rejected));
        if (!changed)
            QCOMPARE(w.focusWidget() ? w.focusWidget()->objectName() : QString(), focus);
        // On success only the new password works; on refusal only the old one does.
        QCOMPARE(LogsIn(login, fresh), changed);
        QCOMPARE(LogsIn(login, old), !changed);
    }
};

// QTEST_MAIN makes the application object and runs the private slots in order; the moc include is
// needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestUserWindows)
#include "tst_frmUserWindows.moc"
