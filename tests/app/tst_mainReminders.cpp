// The reminder window in the whole program against a fresh demo database:
// it opens once the main window is shown for a logged-in user and never
// without one, the command (Ctrl+4) keeps one window and brings it
// forward, and its "show scale window" raises an open scale window without
// asking it for a record.

#include "frmAppMessages.h"
#include "frmEventReminder.h"
#include "frmMainZOR.h"
#include "frmScale.h"
#include "frmUserLogin.h"
#include "testDatabase.h"
#include "zorDbTool.h"
#include "zorNotify.h"
#include "zorTestEnv.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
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

// The login window closed as accepted before anyone logged in: the
// program connects on its own and runs with user id 0.
bool NoUser(TFormUserLogin &)
{
    return true;
}

QList<QMdiSubWindow *> ChildrenOf(TFormMainZor &main, const char *className)
{
    QList<QMdiSubWindow *> found;
    for (QMdiSubWindow *s : main.MdiArea()->subWindowList())
        if (s->widget() && qstrcmp(s->widget()->metaObject()->className(), className) == 0)
            found << s;
    return found;
}

// Counts the WM_OPEN_RECORD messages posted to any window.
class TOpenRecordSpy : public QObject {
public:
    QList<std::pair<qint64, qint64>> Seen;
    TOpenRecordSpy() { qApp->installEventFilter(this); }
    ~TOpenRecordSpy() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == TZorMessageEvent::EventType()) {
            const auto *m = static_cast<TZorMessageEvent *>(e);
            if (m->Msg == WM_OPEN_RECORD)
                Seen.append({m->WParam, m->LParam});
        }
        return QObject::eventFilter(o, e);
    }
};
} // namespace

class TestMainReminders : public QObject {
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

    void opensAtStartOnlyForALoggedInUser_data()
    {
        QTest::addColumn<bool>("loggedIn");
        QTest::newRow("logged in") << true;
        QTest::newRow("user id 0") << false;
    }
    void opensAtStartOnlyForALoggedInUser()
    {
        QFETCH(bool, loggedIn);
        TFormMainZor::LoginAnswer = loggedIn ? LogInAsAdmin : NoUser;
        TFormMainZor main;
        QCOMPARE(main.CreateMain(), TFormMainZor::StartOk);
        QCOMPARE(main.UserId() > 0, loggedIn);
        // The start message has run once the splash is gone.
        QTRY_VERIFY(!main.Splash());
        QTest::qWait(50);
        const QList<QMdiSubWindow *> reminders = ChildrenOf(main, TFormEventReminder::WindowName);
        QCOMPARE(reminders.size(), loggedIn ? 1 : 0);
        if (!loggedIn)
            return;
        auto *w = static_cast<TFormEventReminder *>(reminders.first()->widget());
        QCOMPARE(reminders.first()->windowTitle(), QStringLiteral("Zdarzenia - przypomnienie"));
        // The administrator's list holds every user's due events: the demo
        // gives a realistic handful, not hundreds.
        const int rows = w->Reminder()->Model()->Count();
        QVERIFY2(rows >= 3 && rows <= 100, qPrintable(QString::number(rows)));
        QVERIFY(reminders.first()->width() >= TFormEventReminder::MinimumWidth);
    }

    void commandKeepsOneWindowAndBringsItForward()
    {
        TFormMainZor::LoginAnswer = LogInAsAdmin;
        TFormMainZor main;
        QCOMPARE(main.CreateMain(), TFormMainZor::StartOk);
        QTRY_COMPARE(ChildrenOf(main, TFormEventReminder::WindowName).size(), 1);
        QAction *open = main.Action(QStringLiteral("AkcEventRemind"));
        QVERIFY(open->isEnabled());
        QCOMPARE(open->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_4));
        main.ShowChildWindow(new QWidget, 1);
        open->trigger();
        const QList<QMdiSubWindow *> reminders = ChildrenOf(main, TFormEventReminder::WindowName);
        QCOMPARE(reminders.size(), 1);
        QCOMPARE(main.MdiArea()->activeSubWindow(), reminders.first());
        // Closed, the command opens it again.
        reminders.first()->close();
        QTRY_VERIFY(!TFormEventReminder::Instance());
        QVERIFY(ChildrenOf(main, TFormEventReminder::WindowName).isEmpty());
        open->trigger();
        QCOMPARE(ChildrenOf(main, TFormEventReminder::WindowName).size(), 1);
    }

    void showScaleWindowOnlyRaisesAnOpenOne()
    {
        TFormMainZor::LoginAnswer = LogInAsAdmin;
        TFormMainZor main;
        QCOMPARE(main.CreateMain(), TFormMainZor::StartOk);
        QTRY_COMPARE(ChildrenOf(main, TFormEventReminder::WindowName).size(), 1);
        TFormEventReminder *w = TFormEventReminder::Instance();
        QVERIFY(w);
        const TEventReminderModel *model = w->Reminder()->Model();
        int row = 0;
        while (row < model->Count() && !(model->Record(row)->IsScaleEvent() && model->Record(row)->ScaleInfo))
            ++row;
        QVERIFY2(row < model->Count(), "the demo's reminders hold a scale event");
        const qint32 scaleId = model->Record(row)->ScaleId;
        const qint32 eventId = model->Record(row)->Id;
        const qint32 typeId = model->Record(row)->TypeId;
        w->Tree()->setCurrentIndex(model->index(row, 0));
        w->UpdateActions();
        QVERIFY(w->ActShowScale()->isEnabled());

        // Open already, behind another child: brought forward, nothing asked of it.
        QMdiSubWindow *scale = main.OpenScaleWindow(scaleId);
        QVERIFY(scale);
        QCoreApplication::processEvents();
        main.ShowChildWindow(new QWidget, 1);
        {
            TOpenRecordSpy spy;
            w->ActShowScale()->trigger();
            QCoreApplication::processEvents();
            QCOMPARE(ChildrenOf(main, "TFormScale"), QList<QMdiSubWindow *>{scale});
            QCOMPARE(main.MdiArea()->activeSubWindow(), scale);
            QVERIFY(spy.Seen.isEmpty());
        }

        // Closed: opened, and asked for the event's record.
        scale->close();
        QTRY_VERIFY(ChildrenOf(main, "TFormScale").isEmpty());
        {
            TOpenRecordSpy spy;
            w->ActShowScale()->trigger();
            QCoreApplication::processEvents();
            const QList<QMdiSubWindow *> scales = ChildrenOf(main, "TFormScale");
            QCOMPARE(scales.size(), 1);
            QCOMPARE(static_cast<TFormScale *>(scales.first()->widget())->ScaleId(), scaleId);
            QCOMPARE(spy.Seen, (QList<std::pair<qint64, qint64>>{{typeId, eventId}}));
        }
    }
};

QTEST_MAIN(TestMainReminders)
#include "tst_mainReminders.moc"
