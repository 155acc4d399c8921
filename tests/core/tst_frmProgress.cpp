/*
 * Tests the global progress indicator. TzorProgress is switched on and off by SetEnabled. While
 * on, it shows one shared TFormProgress window with an override cursor, closes it again, and
 * reports a cancel click only when it is polled. The tests also cover TzorProgressScope hiding the
 * window while an exception unwinds, and TProgressThread asking for repaints while the UI thread
 * is blocked. Each test turns progress on itself. cleanup closes any window a test left open and
 * flushes deferred deletes, so the next test starts with no window.
 */
#include "frmProgress.h"
#include "zorProgressThread.h"
#include "zorResources.h"
#include "zorTestEnv.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>

class TestProgress : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // A temporary home keeps the user's own settings out of the test; Polish makes the default
        // text compared in showTextAndCursor come out in that language.
        zorTestEnv::UseTemporaryHome();
        QVERIFY(TModuleDispacher::SetActiveLanguage(TModuleDispacher::Polish));
    }
    void cleanup()
    {
        // The hide runs with the switch on and then the switch is left off, so a window left by a
        // failed test is closed and every test starts disabled.
        TzorProgress::SetEnabled(true);
        TzorProgress::HideProgress();
        TzorProgress::SetEnabled(false);
        // The window frees itself through a deferred delete, as nestedOperationsShareOneWindow
        // shows, so flushing those events is what really removes it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void nothingWhileDisabled()
    {
        TzorProgress::SetEnabled(false);
        // A cancellable window with text is asked for, yet while disabled there is no window and
        // no cursor, and cancel still reads false.
        TzorProgress::ShowProgress(QStringLiteral("x"), true);
        QVERIFY(!TzorProgress::Window());
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(!TzorProgress::IsProgressCancelled());
    }

    void showTextAndCursor()
    {
        TzorProgress::SetEnabled(true);
        // With no arguments the default text is used and the cancel label stays hidden.
        TzorProgress::ShowProgress();
        QVERIFY(TzorProgress::Window());
        QCOMPARE(TzorProgress::Window()->LabelText()->text(), QStringLiteral("Trwa odświeżanie danych ..."));
        QVERIFY(!TzorProgress::Window()->LabelCancel()->isVisible());
        QVERIFY(QApplication::overrideCursor());
        // A second call on the open window replaces its text and shows the cancel label because
        // the second argument is true.
        TzorProgress::ShowProgress(QStringLiteral("Trwa test połączenia ..."), true);
        QCOMPARE(TzorProgress::Window()->LabelText()->text(), QStringLiteral("Trwa test połączenia ..."));
        QVERIFY(TzorProgress::Window()->LabelCancel()->isVisible());
        TzorProgress::HideProgress();
        QVERIFY(!TzorProgress::Window());
        QVERIFY(!QApplication::overrideCursor());
    }

    void nestedOperationsShareOneWindow()
    {
        TzorProgress::SetEnabled(true);
        TzorProgress::ShowProgress(QStringLiteral("outer"));
        // A QPointer turns null when the window is deleted, so the check after the flush cannot
        // read a dangling pointer.
        QPointer<TFormProgress> outer = TzorProgress::Window();
        TzorProgress::ShowProgress(QStringLiteral("inner"));
        QCOMPARE(TzorProgress::Window(), outer.data());
        TzorProgress::HideProgress(); // the inner hide closes the shared window
        QVERIFY(!TzorProgress::Window());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(outer.isNull());      // freed itself
        TzorProgress::HideProgress(); // the outer hide finds nothing to close
        QVERIFY(!TzorProgress::Window());
    }

    void cancelIsOnlyNoticedWhenPolled()
    {
        TzorProgress::SetEnabled(true);
        TzorProgress::ShowProgress(QString(), true);
        QVERIFY(!TzorProgress::IsProgressCancelled());
        // Clicking the cancel label only sets the flag that IsProgressCancelled reads.
        QTest::mouseClick(TzorProgress::Window()->LabelCancel(), Qt::LeftButton);
        QVERIFY(TzorProgress::Window()); // the click alone closes nothing
        QVERIFY(TzorProgress::IsProgressCancelled());
        TzorProgress::SetEnabled(false);
        // Once disabled, the flag reads false even though cancel was clicked on the still open
        // window.
        QVERIFY(!TzorProgress::IsProgressCancelled());
    }

    void scopeHidesAfterAnError()
    {
        TzorProgress::SetEnabled(true);
        try {
            // The scope shows the window when it is built; its destructor hides it while the
            // exception unwinds.
            TzorProgressScope scope;
            QVERIFY(TzorProgress::Window());
            throw std::runtime_error("failed");
        } catch (const std::runtime_error &) {
        }
        QVERIFY(!TzorProgress::Window());
    }

    void threadAsksForRepaintsWithoutPilingUp()
    {
        int repaints = 0;
        QObject context;
        // The callback counts the repaints that actually run; it can only run while the UI thread
        // handles events.
        TProgressThread thread(&context, [&repaints] { ++repaints; });
        thread.start();
        // The UI thread is busy: no request is handled, and only one waits.
        QThread::msleep(350);
        // After 350 ms with the UI thread blocked, exactly one request is waiting, so the thread
        // does not queue a new one per tick.
        QCOMPARE(thread.RepaintRequests(), 1);
        QTRY_VERIFY(repaints >= 1);
        // The QTRY macros spin the event loop; reaching three repaints shows the thread asks again
        // once each request has been handled.
        QTRY_VERIFY_WITH_TIMEOUT(repaints >= 3, 2000);
        // The thread is stopped and joined before context and repaints, which it uses by
        // reference, go out of scope.
        thread.RequestStop();
        QVERIFY(thread.wait(1000));
    }
};

QTEST_MAIN(TestProgress)
#include "tst_frmProgress.moc"
