// The verification due window on the due list rows and a fixed day: the
// grouped and coloured tree, a range that ends before it starts, planning
// from the selected rows (the main window hears of each new event), and a
// change notification that reads the list again.

#include "fbConnection.h"
#include "fbQuery.h"
#include "fbTransaction.h"
#include "frmAppMessages.h"
#include "frmRecall.h"
#include "frmRecallDialogs.h"
#include "modEventManager.h"
#include "modRecallTreeModel.h"
#include "testDatabase.h"
#include "zorClock.h"
#include "zorConstants.h"
#include "zorNotify.h"
#include "zorResources.h"
#include "zorTestEnv.h"

#include <QAbstractItemModelTester>
#include <QBrush>
#include <QCheckBox>
#include <QDateEdit>
#include <QItemSelectionModel>
#include <QLabel>
#include <QTest>
#include <QTreeView>

namespace {

// Fixed as the clock in init, so the days left and the colours do not depend on the day the tests
// run.
const QDateTime Today(QDate(2026, 3, 10), QTime(9, 30));

// Records the change notifications the window posts to the main window.
class TReceiver : public QObject {
public:
    QList<QPair<int, qint32>> Added;
    // Only message events are taken; any other event goes on to QObject. Only WM_RECORD_ADDED is
    // recorded, as a (WParam, LParam) pair.
    bool event(QEvent *e) override
    {
        if (e->type() != TZorMessageEvent::EventType())
            return QObject::event(e);
        const auto &m = *static_cast<TZorMessageEvent *>(e);
        if (m.Msg == WM_RECORD_ADDED)
            Added.append({int(m.WParam), qint32(m.LParam)});
        return true;
    }
};

// The group captions and, beneath each, the serial numbers.
QStringList Tree(const TRecallTreeModel &model)
{
    QStringList out;
    for (int g = 0; g < model.rowCount(); ++g) {
        const QModelIndex group = model.index(g, 0);
        QStringList serials;
        for (int r = 0; r < model.rowCount(group); ++r)
            serials.append(model.index(r, 0, group).data().toString());
        out.append(group.data().toString() + QStringLiteral(": ") + serials.join(u','));
    }
    return out;
}

} // namespace

class TestFormRecall : public QObject {
    Q_OBJECT

    struct TOpen {
        // Members are destroyed in reverse order, so Window goes first, before the receiver, the
        // event manager and the connection it was given pointers to.
        std::unique_ptr<TFbConnection> Connection;
        std::unique_ptr<TEventManager> Events;
        TReceiver Receiver;
        std::unique_ptr<TFormRecall> Window;
    };
    std::unique_ptr<TOpen> Open(TFbTestMode mode)
    {
        auto o = std::make_unique<TOpen>();
        o->Connection = TTestDatabase::Shared(mode).Connect();
        o->Events = std::make_unique<TEventManager>(*o->Connection, nullptr);
        TRecallWindowContext context;
        context.Connection = o->Connection.get();
        context.Scales.Events = o->Events.get();
        context.Scales.Receiver = &o->Receiver;
        context.Scales.User.Id = 11;
        context.ReportFolder = QStringLiteral(TREMOLA_PRINTER_FOLDER);
        o->Window = std::make_unique<TFormRecall>(context);
        // The unique_ptr owns the window. Without this, closing the window would delete it a
        // second time.
        o->Window->setAttribute(Qt::WA_DeleteOnClose, false);
        return o;
    }

private Q_SLOTS:
    void initTestCase()
    {
        zorTestEnv::UseTemporaryHome();
        // Message boxes are answered automatically and recorded, so tests can count and read them
        // through Shown().
        zorMessageSeam::SetAutoAnswer(true);
        QVERIFY(TModuleDispacher::SetActiveLanguage(TModuleDispacher::Polish));
        // Each mode that can run gets the schema and both fixture scripts once, before any test.
        // Tests only read from the database, except planSelected.
        for (TFbTestMode mode : TTestDatabase::Modes()) {
            if (!TTestDatabase::SkipReason(mode).isEmpty())
                continue;
            try {
                TTestDatabase &db = TTestDatabase::Shared(mode);
                db.CreateWithSchema();
                db.RunScript(QStringLiteral(TREMOLA_SCALE_FIXTURE));
                db.RunScript(QStringLiteral(TREMOLA_RECALL_FIXTURE));
            }
            TREMOLA_DB_CATCH
        }
    }
    void cleanupTestCase() { TTestDatabase::DropShared(); }
    void init()
    {
        // The clock is fixed before each test and released afterwards, so the windows compute days
        // from the same day.
        zorClock::SetFixed(Today);
        zorMessageSeam::ClearShown();
    }
    void cleanup() { zorClock::Release(); }

    void groupedAndColoured_data() { TTestDatabase::AddModeRows(); }
    void groupedAndColoured()
    {
        QFETCH(TFbTestMode, mode);
        TREMOLA_REQUIRE_DB_MODE(mode);
        auto o = Open(mode);
        TRecallTreeModel &model = *o->Window->Model();
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The never-verified group only appears when this box is checked before Refresh.
        o->Window->NeverVerified()->setChecked(true);
        QVERIFY(o->Window->Refresh());
        // Groups by their most urgent scale; the never verified ones last.
        QCOMPARE(Tree(model), (QStringList{"Firma \"Alfa\" Sp. z o.o. (2): SN-031,SN-001", "Beta (2): SN-035,SN-032",
                                           "Gamma [PAGE#] (1): SN-036", "Wagi nigdy nielegalizowane (1): SN-034"}));
        // Reads the background brush of one scale row within a group.
        auto colour = [&](int group, int row) {
            return model.index(row, 0, model.index(group, 0)).data(Qt::BackgroundRole).value<QBrush>().color();
        };
        QVERIFY(colour(0, 0) != colour(0, 1)); // overdue, later
        QVERIFY(colour(1, 0) != colour(1, 1)); // within 14 days, later
        // The 21-day row and the 36-day row share the colour for later dues, while the overdue row
        // and the 2-day row each differ from it.
        QCOMPARE(colour(0, 1), colour(1, 1));
        // Five dated rows plus the never-verified one make six.
        QVERIFY(o->Window->StatusText()->text().contains(QStringLiteral("6")));
    }

    void badRange_data() { TTestDatabase::AddModeRows(); }
    void badRange()
    {
        QFETCH(TFbTestMode, mode);
        TREMOLA_REQUIRE_DB_MODE(mode);
        auto o = Open(mode);
        const int groups = o->Window->Model()->rowCount();
        // Messages from opening the window are cleared, so exactly one message, the bad-range
        // warning, is expected.
        zorMessageSeam::ClearShown();
        o->Window->DateFrom()->setDate(QDate(2026, 5, 1));
        o->Window->DateTo()->setDate(QDate(2026, 4, 1));
        QVERIFY(!o->Window->Refresh());
        QCOMPARE(zorMessageSeam::Shown().size(), 1);
        QCOMPARE(zorMessageSeam::Shown().first().Text, QString(strtxtRecall_001));
        QCOMPARE(o->Window->Model()->rowCount(), groups); // nothing was read
    }

    // Last: it adds events to the shared database.
    void planSelected_data() { TTestDatabase::AddModeRows(); }
    void planSelected()
    {
        QFETCH(TFbTestMode, mode);
        TREMOLA_REQUIRE_DB_MODE(mode);
        auto o = Open(mode);
        TRecallTreeModel &model = *o->Window->Model();
        // Beta's group: SN-035 already planned, SN-032 not.
        const QModelIndex beta = model.index(1, 0);
        QVERIFY(beta.data().toString().startsWith(QStringLiteral("Beta")));
        // Selecting the group row selects its two scale rows, as SelectedRows shows.
        o->Window->Tree()->selectionModel()->select(beta,
                                                    QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        QCOMPARE(o->Window->SelectedRows().size(), 2);
        // Sets in advance the plan dialog's answer: a date and user 11.
        TFormRecallPlanEvents::AnswerNext(QDate(2026, 3, 24), 11);
        zorMessageSeam::ClearShown();
        o->Window->PlanVerifications();
        QCOMPARE(zorMessageSeam::Shown().size(), 1);
        // The message gets the counts 1 and 1: one scale newly planned, and one that already had
        // an event.
        QCOMPARE(zorMessageSeam::Shown().first().Text, zorFormat(strtxtRecall_008, 1, 1));
        // The notification is posted, so QTRY waits for the event loop to deliver it.
        QTRY_COMPARE(o->Receiver.Added.size(), 1);
        QCOMPARE(o->Receiver.Added.first().first, int(enEvent));
        // The window read the list again: both Beta scales are planned now.
        const QModelIndex group = model.index(1, 0);
        for (int r = 0; r < model.rowCount(group); ++r)
            QVERIFY(model.RowAt(model.index(r, 0, group))->IsPlanned());

        // A scale verified elsewhere leaves the list once the window hears of it.
        {
            // Writes a verification record directly. Only the notification posted below tells the
            // window about it.
            TFbTransaction tr(*o->Connection);
            TFbQuery e(tr, QStringLiteral("INSERT INTO ZDARZENIA (ID, ID_TYP, ID_STATUS, DATA) "
                                          "VALUES (500, 1, 4, '2027-03-31')"));
            e.Execute();
            TFbQuery q(tr, QStringLiteral("INSERT INTO WAGI_LEGALIZACJE (ID, ID_WAGA, ID_ZDARZENIE, "
                                          "ID_TYP_LEGALIZACJI, DATA_START, DATA_STOP) "
                                          "VALUES (500, 31, 500, 12, '2026-03-10', '2027-03-31')"));
            q.Execute();
            tr.Commit();
        }
        // The notification alone makes the window read its list again. LParam is not checked
        // against any row.
        zorPostMessage(o->Window.get(), WM_RECORD_ADDED, enEvent, 999);
        // Once the list is read again, groups re-sort by their most urgent scale and Beta moves to
        // row 0. QTRY waits for the posted message.
        QTRY_COMPARE(model.index(0, 0).data().toString(), QStringLiteral("Beta (2)"));
    }
};

QTEST_MAIN(TestFormRecall)
#include "tst_frmRecall.moc"
