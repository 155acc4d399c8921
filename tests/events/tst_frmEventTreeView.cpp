// The event tree view: its look, header sorting through the manager, and
// opening an event on a double click.

#include "fbConnection.h"
#include "frmEventTreeView.h"
#include "modEventManager.h"
#include "zorResources.h"
#include "zorTestEnv.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>

namespace {
// A tree record at 10:00 on the given day of May 2024; the day sets its place under date sorting
// and the type its place under type sorting.
std::unique_ptr<TEventTree> Rec(qint32 id, int day, const QString &type)
{
    auto r = std::make_unique<TEventTree>();
    r->Id = id;
    r->EventDate = QDateTime(QDate(2024, 5, day), QTime(10, 0));
    r->TypeName = type;
    r->StatusName = QStringLiteral("Do zrobienia");
    r->IconIndex = 1;
    return r;
}
} // namespace

// Each case builds its own manager and view over a connection that is never attached; rows are
// appended straight to the manager's tree model, so no query runs.
class TestEventTreeView : public QObject {
    Q_OBJECT
    TFbConnection FConnection; // never attached: these cases need no server

private Q_SLOTS:
    void initTestCase()
    {
        zorTestEnv::UseTemporaryHome();
        QVERIFY(TModuleDispacher::SetActiveLanguage(TModuleDispacher::Polish));
    }

    void looksAsATreeOfRows()
    {
        TEventManager m(FConnection, nullptr);
        TEventTreeView view(&m, nullptr);
        // The view shares the manager's model and selection model, so a selection made through the
        // manager shows in the view and the reverse.
        QCOMPARE(view.model(), m.TreeModel());
        QCOMPARE(view.selectionModel(), m.TreeSelection());
        QVERIFY(!view.rootIsDecorated());
        QVERIFY(!view.expandsOnDoubleClick());
        QCOMPARE(view.selectionBehavior(), QAbstractItemView::SelectRows);
        QCOMPARE(view.header()->count(), 4);
        QCOMPARE(m.TreeModel()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Typ zdarzenia"));
        QVERIFY(TModuleDispacher::SetActiveLanguage(TModuleDispacher::English));
        QCOMPARE(m.TreeModel()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Event type"));
        QVERIFY(TModuleDispacher::SetActiveLanguage(TModuleDispacher::Polish));
    }

    void headerClicksSortAndFlip()
    {
        TEventManager m(FConnection, nullptr);
        TEventTreeView view(&m, nullptr);
        m.TreeModel()->Append(Rec(1, 3, QStringLiteral("B")));
        m.TreeModel()->Append(Rec(2, 1, QStringLiteral("A")));
        m.TreeModel()->Append(Rec(3, 2, QStringLiteral("C")));
        // Emitting sectionClicked directly runs the same sorting path as a mouse click; record 1,
        // dated the 3rd, is the newest.
        view.header()->sectionClicked(0); // 0 becomes 1: newest first
        QCOMPARE(m.SortColumn, 0);
        QCOMPARE(m.TreeModel()->Record(0)->Id, 1);
        QCOMPARE(view.header()->sortIndicatorOrder(), Qt::DescendingOrder);
        // A second click on the same column flips to ascending, so record 2, dated the 1st, comes
        // first.
        view.header()->sectionClicked(0);
        QCOMPARE(m.TreeModel()->Record(0)->Id, 2);
        QCOMPARE(view.header()->sortIndicatorOrder(), Qt::AscendingOrder);
        // A click on another column sorts that column descending at once: types C, B, A, so id 3
        // leads.
        view.header()->sectionClicked(1);
        QCOMPARE(m.SortColumn, 1);
        QCOMPARE(m.TreeModel()->Record(0)->Id, 3); // C, B, A
        // A node added later takes its place on a resort.
        m.TreeModel()->Append(Rec(4, 4, QStringLiteral("D")));
        // ResortEventTree sorts again by the kept column and order, so D goes first under
        // descending type order.
        m.ResortEventTree();
        QCOMPARE(m.TreeModel()->Record(0)->Id, 4);
    }

    void doubleClickOpensTheEvent()
    {
        TEventManager m(FConnection, nullptr);
        TEventTreeView view(&m, nullptr);
        view.resize(500, 300);
        m.TreeModel()->Append(Rec(7, 1, QStringLiteral("A")));
        m.TreeModel()->Append(Rec(8, 2, QStringLiteral("B")));
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QSignalSpy open(&view, &TEventTreeView::EventOpenRequested);
        // The centre of row 1, column 1, which holds record 8.
        const QPoint p = view.visualRect(m.TreeModel()->index(1, 1)).center();
        QTest::mouseClick(view.viewport(), Qt::RightButton, {}, p);
        QCOMPARE(m.SelectedEventId(), 8); // a right click selects
        QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, p);
        QCOMPARE(open.count(), 1);
        QCOMPARE(open.first().first().toInt(), 8);
        // Opening on a double click is the default.
        QVERIFY(m.OpenOnDoubleClick);
        m.OpenOnDoubleClick = false;
        QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(m.TreeModel()->index(0, 0)).center());
        // The flag cleared above does not stop this double click on record 7.
        QCOMPARE(open.count(), 2); // the press before the double click decides again
    }

    void selectingScrollsTheEventIntoView()
    {
        TEventManager m(FConnection, nullptr);
        TEventTreeView view(&m, nullptr);
        view.resize(400, 120);
        // 200 rows in a view 120 high, so row 180 starts well below the visible area.
        for (int i = 1; i <= 200; ++i)
            m.TreeModel()->Append(Rec(i, 1 + i % 28, QStringLiteral("T")));
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        m.SelectEventInTree(180);
        QCOMPARE(view.SelectedEventId(), 180);
        // Rows were appended in id order and never sorted, so id 180 is at row 179, and it must
        // now lie within the viewport.
        QVERIFY(view.viewport()->rect().intersects(view.visualRect(m.TreeModel()->index(179, 0))));
        m.SelectEventInTree(9999); // unknown: nothing selected
        // An unknown id clears the selection, and the view then reports 0.
        QCOMPARE(view.SelectedEventId(), 0);
    }
};

QTEST_MAIN(TestEventTreeView)
#include "tst_frmEventTreeView.moc"
