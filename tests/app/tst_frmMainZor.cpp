/*
 * These tests cover the main window: the close question, messages posted to child windows, the
 * adding flag, finding child windows by class and id, the window-arranging and pane commands, the
 * command texts and shortcuts in each language, and the about window. initTestCase sets up a
 * temporary home, automatic message answers and Polish, which the expected texts rely on. init
 * clears the recorded messages, so each test sees only its own. Tests that switch language set
 * Polish back at their end.
 */
#include "frmAbout.h"
#include "frmAppMessages.h"
#include "frmMainZOR.h"
#include "zorNotify.h"
#include "zorResources.h"
#include "zorTestEnv.h"

#include <QAction>
#include <QDockWidget>
#include <QEnterEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

namespace {

// A child window that records the messages it receives.
class TRecordingChild : public QWidget {
    Q_OBJECT
public:
    // Each message's Msg and LParam, in the order they arrived. The event is consumed; every other
    // event goes on to QWidget.
    QList<QPair<int, qintptr>> Received;
    bool event(QEvent *e) override
    {
        if (e->type() == TZorMessageEvent::EventType()) {
            auto *m = static_cast<TZorMessageEvent *>(e);
            Received.append({m->Msg, m->LParam});
            return true;
        }
        return QWidget::event(e);
    }
};

// Q_OBJECT gives this class its own meta-object class name instead of TRecordingChild's, so a
// search by class name can tell the two apart at the same id.
class TOtherChild : public TRecordingChild {
    Q_OBJECT
};

} // namespace

class TestMainZor : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        zorTestEnv::UseTemporaryHome();
        zorMessageSeam::SetAutoAnswer(true);
        QVERIFY(TModuleDispacher::SetActiveLanguage(TModuleDispacher::Polish));
    }
    void init() { zorMessageSeam::ClearShown(); }

    void closingAsksAndNoKeepsEverythingOpen()
    {
        TFormMainZor main;
        main.show();
        auto *child = new TRecordingChild;
        main.ShowChildWindow(child, 5);
        // Answering No means close returns false, and the window and its child both stay.
        zorMessageSeam::AnswerNext(TMessageResult::No);
        QVERIFY(!main.close());
        QVERIFY(main.isVisible());
        QCOMPARE(main.MdiArea()->subWindowList().size(), 1);
        QCOMPARE(zorMessageSeam::Shown().last().Text, QStringLiteral("Czy chcesz zamknąć program \"Tremola\"?"));
        zorMessageSeam::AnswerNext(TMessageResult::Yes);
        QVERIFY(main.close());
        // Closed sub-windows are deleted later, so deferred deletes are flushed before they are
        // counted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(main.MdiArea()->subWindowList().size(), 0);
    }

    void messagesReachEveryChildInOrder()
    {
        TFormMainZor main;
        auto *a = new TRecordingChild;
        auto *b = new TOtherChild;
        main.ShowChildWindow(a, 1);
        main.ShowChildWindow(b, 2);
        // Messages are posted, not sent. Neither child has received anything until the event loop
        // runs, and QTRY_COMPARE runs it until the second child has all three.
        zorPostMessage(&main, WM_RECORD_ADDED, enCustomer, 77);
        zorPostMessage(&main, WM_RECORD_DELETED, enEvent, 78);
        zorPostMessage(&main, WM_STYLE_CHANGED, 4242, 0); // unknown style: only passed on
        QVERIFY(a->Received.isEmpty());                   // posted, not sent
        QTRY_COMPARE(b->Received.size(), 3);
        const QList<QPair<int, qintptr>> expected = {
            {WM_RECORD_ADDED, 77}, {WM_RECORD_DELETED, 78}, {WM_STYLE_CHANGED, 0}};
        // Both children get every message in the order it was posted, including the unknown style
        // message, which is passed on unchanged. The second argument (enCustomer, 4242) is not
        // recorded.
        QCOMPARE(a->Received, expected);
        QCOMPARE(b->Received, expected);
    }

    void addingFlagIsClearedByTheAddedMessage()
    {
        TFormMainZor main;
        main.AddingRecord = true;
        // Only WM_RECORD_ADDED clears the flag; a change message for the same record leaves it
        // set.
        zorPostMessage(&main, WM_RECORD_CHANGED, enCustomer, 1);
        QCoreApplication::processEvents();
        QVERIFY(main.AddingRecord);
        zorPostMessage(&main, WM_RECORD_ADDED, enCustomer, 1);
        QCoreApplication::processEvents();
        QVERIFY(!main.AddingRecord);
    }

    void recordWindowsAreFoundByClassAndId()
    {
        TFormMainZor main;
        main.show();
        auto *a = new TRecordingChild;
        auto *b = new TOtherChild;
        main.ShowChildWindow(a, 10);
        // The same id 10 under two classes: the search needs both to match. The window shown last
        // is active until BringChildForward raises the other one; an unknown id returns false.
        main.ShowChildWindow(b, 10);
        QCOMPARE(main.FindChildWindow("TRecordingChild", 10)->widget(), a);
        QCOMPARE(main.FindChildWindow("TOtherChild", 10)->widget(), b);
        QVERIFY(!main.FindChildWindow("TRecordingChild", 11));
        QCOMPARE(main.MdiArea()->activeSubWindow()->widget(), b);
        QVERIFY(main.BringChildForward("TRecordingChild", 10));
        QCOMPARE(main.MdiArea()->activeSubWindow()->widget(), a);
        QVERIFY(!main.BringChildForward("TRecordingChild", 99));
    }

    // The arranging commands with one child minimised and one maximised:
    // tiling first restores every child to its normal size, then shares the
    // area between them in their order of creation.
    void arrangingCommands_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("horizontally") << QStringLiteral("actWindowsHorizontal");
        QTest::newRow("vertically") << QStringLiteral("actWindowsVertically");
        QTest::newRow("cascade") << QStringLiteral("akcCascade");
    }
    void arrangingCommands()
    {
        QFETCH(QString, command);
        TFormMainZor main;
        main.resize(1000, 800);
        main.show();
        QList<QMdiSubWindow *> children;
        for (int id = 1; id <= 3; ++id) {
            main.ShowChildWindow(new TRecordingChild, id);
            // The list is read again after each child is added; only the final list, in creation
            // order, is used.
            children = main.MdiArea()->subWindowList(QMdiArea::CreationOrder);
        }
        QCOMPARE(children.size(), 3);
        children[0]->showMinimized();
        children[2]->showMaximized();
        main.Action(command)->trigger();
        const QRect area = main.MdiArea()->viewport()->rect();
        for (int i = 0; i < 3; ++i) {
            QVERIFY2(!children[i]->isMinimized() && !children[i]->isMaximized(), qPrintable(QString::number(i)));
            QVERIFY(area.intersects(children[i]->geometry()));
        }
        if (command == QLatin1String("actWindowsHorizontal")) {
            // Three rows share the height with integer division. For a 900×600 viewport the middle
            // child would be at (0, 200), 900 wide and 200 high.
            QCOMPARE(children[1]->geometry(), QRect(0, area.height() / 3, area.width(), area.height() / 3));
        } else if (command == QLatin1String("actWindowsVertically")) {
            // Three columns share the width. For a 900-pixel viewport the third child starts at x
            // = 2 × 300 = 600 and is 300 wide.
            QCOMPARE(children[2]->geometry(), QRect(2 * (area.width() / 3), 0, area.width() / 3, area.height()));
        } else {
            QVERIFY(children[0]->pos() != children[1]->pos());
        }
    }

    void minimiseMaximiseFirstAndCloseAll()
    {
        TFormMainZor main;
        main.resize(1000, 800);
        main.show();
        for (int id = 1; id <= 3; ++id)
            main.ShowChildWindow(new TRecordingChild, id);
        const QList<QMdiSubWindow *> children = main.MdiArea()->subWindowList(QMdiArea::CreationOrder);
        main.Action(QStringLiteral("actMinimalize"))->trigger();
        for (QMdiSubWindow *c : children)
            QVERIFY(c->isMinimized());
        // Maximising acts only on the first child in creation order; the others stay minimised.
        main.Action(QStringLiteral("actMaxymalize"))->trigger();
        QVERIFY(children.first()->isMaximized());
        main.Action(QStringLiteral("AkcCloseAllWindows"))->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(main.MdiArea()->subWindowList().isEmpty());
    }

    void paneCommandsFollowVisibility()
    {
        TFormMainZor main;
        main.show();
        QAction *view = main.Action(QStringLiteral("AkcViewEvent"));
        QVERIFY(view->isChecked());
        view->trigger();
        QVERIFY(!view->isChecked());
        // Hiding the events pane through its view command also unchecks the command.
        QVERIFY(main.Pane(TFormMainZor::PaneEvents)->isHidden());
        main.Action(QStringLiteral("AkcViewHideAllTrees"))->trigger();
        for (int p = 0; p < 4; ++p)
            QVERIFY(main.Pane(TFormMainZor::TPane(p))->isHidden());
        QVERIFY(!main.Action(QStringLiteral("AkcViewCustomer"))->isChecked());
        main.Action(QStringLiteral("AkcViewShowAllTrees"))->trigger();
        for (int p = 0; p < 4; ++p)
            QVERIFY(!main.Pane(TFormMainZor::TPane(p))->isHidden());
        QVERIFY(main.Action(QStringLiteral("AkcViewUser"))->isChecked());
        // Show-all covers only pane indices 0 to 3. PaneChances is not among them, so it stays
        // hidden.
        QVERIFY(main.Pane(TFormMainZor::PaneChances)->isHidden());
    }

    void commandTextsAndShortcuts_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shortcut");
        QTest::newRow("regions pl") << 1 << "AkcTabRegion"
                                    << "Kraje, regiony, miasta"
                                    << "Ctrl+0";
        QTest::newRow("positions en") << 2 << "AkcTabPosition"
                                      << "List of positions"
                                      << "Ctrl+8";
        QTest::newRow("address types") << 1 << "AkcTabAddressType"
                                       << "Typy adresów"
                                       << "Ctrl+9";
        QTest::newRow("legal types") << 2 << "AkcTabLegalType"
                                     << "List of legalization types"
                                     << "Ctrl+Shift+7";
        QTest::newRow("close") << 1 << "AkcClose"
                               << "Zamknij program"
                               << "Alt+F4";
    }
    void commandTextsAndShortcuts()
    {
        QFETCH(int, language);
        QFETCH(QString, action);
        QFETCH(QString, text);
        QFETCH(QString, shortcut);
        TFormMainZor main;
        // The language is switched after the window is built, so the command texts and shortcuts
        // must follow the active language as it changes.
        QVERIFY(TModuleDispacher::SetActiveLanguage(language));
        QCOMPARE(main.Action(action)->text(), text);
        QCOMPARE(main.Action(action)->shortcut().toString(), shortcut);
        QVERIFY(TModuleDispacher::SetActiveLanguage(TModuleDispacher::Polish));
    }

    void aboutShowsTheVersionAndALiveLink()
    {
        TFormAbout about;
        // The shown version is the program's version macro with ".0" added.
        QCOMPARE(about.ShownVersionText(), QStringLiteral("Tremola - wersja ") + QStringLiteral(TREMOLA_VERSION ".0"));
        QVERIFY(!about.Link()->IsUnderlined());
        // The link is underlined only while the pointer is over it: the enter event turns the
        // underline on and the leave event turns it off.
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QCoreApplication::sendEvent(about.Link(), &enter);
        QVERIFY(about.Link()->IsUnderlined());
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(about.Link(), &leave);
        QVERIFY(!about.Link()->IsUnderlined());
    }
};

QTEST_MAIN(TestMainZor)
#include "tst_frmMainZor.moc"
