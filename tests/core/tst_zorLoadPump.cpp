// The seams of long work on the user interface thread: the load pump
// (repaints run, input waits, a cancel stops the load) and the clock.

#include "zorClock.h"
#include "zorLoadPump.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>

namespace {

// Counts the events it receives.
class TReceiver : public QObject {
public:
    int Keys = 0;
    int Posted = 0;

protected:
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::KeyPress)
            ++Keys;
        else if (e->type() == QEvent::User)
            ++Posted;
        return QObject::event(e);
    }
};

// Ticks for a little over two pump intervals, as a load of many rows does.
bool Load(TLoadPump &pump)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 2 * TLoadPump::PumpIntervalMs + 20)
        if (!pump.Tick())
            return false;
    return true;
}

} // namespace

class TestLoadPump : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { TLoadPump::SetCancelSource({}, {}); }

    // Posted messages (repaint requests, change notifications) run during
    // a load; input from the window system waits (ExcludeUserInputEvents).
    void postedMessagesRun()
    {
        TReceiver receiver;
        QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
        TLoadPump pump;
        QVERIFY(Load(pump));
        QCOMPARE(receiver.Posted, 1);
    }

    void aCancelStopsTheLoadAndOnlyTheCancelGetsInput()
    {
        TReceiver cancel, other;
        bool cancelled = false;
        TLoadPump::SetCancelSource([&] { return cancelled; }, [&](QObject *r) { return r == &cancel; });
        QCoreApplication::postEvent(&other, new QKeyEvent(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier));
        QCoreApplication::postEvent(&cancel, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
        QTimer::singleShot(0, [&] { cancelled = true; });
        TLoadPump pump;
        QVERIFY(!Load(pump));
        QVERIFY(pump.Cancelled());
        QVERIFY(!pump.Tick()); // stays cancelled
        QCOMPARE(cancel.Keys, 1);
        QCOMPARE(other.Keys, 0); // dropped: nothing the user does changes a load
    }

    void withoutCancelSourceNothingCancels()
    {
        TLoadPump pump;
        QVERIFY(Load(pump));
        QVERIFY(!pump.Cancelled());
    }

    void theClockCanBeFixed()
    {
        const QDateTime instant(QDate(2024, 2, 29), QTime(23, 59, 30));
        {
            zorClock::TFixedScope fixed(instant);
            QCOMPARE(zorClock::Now(), instant);
            QCOMPARE(zorClock::Today(), QDate(2024, 2, 29));
        }
        QVERIFY(qAbs(zorClock::Now().secsTo(QDateTime::currentDateTime())) < 5);
    }
};

QTEST_GUILESS_MAIN(TestLoadPump)
#include "tst_zorLoadPump.moc"
