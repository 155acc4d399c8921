// The event tree model: the node operations, the order of the columns and
// the model contract checked by QAbstractItemModelTester.

#include "modEventTreeModel.h"
#include "zorResources.h"
#include "zorTestEnv.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

namespace {

// Rec builds one record for the tests. The date is parsed as "yyyy-MM-dd hh:mm", and TypeId and
// StatusId are a name's position in the fixed lists plus one. For example "Oferta" gives TypeId 2
// and "oferta" gives 1, while a name that is not listed, such as an empty one, gets 0.
std::unique_ptr<TEventTree> Rec(qint32 id, const QString &date, const QString &type = QString(),
                                const QString &status = QString(), const QString &order = QString())
{
    auto r = std::make_unique<TEventTree>();
    r->Id = id;
    r->EventDate = QDateTime::fromString(date, QStringLiteral("yyyy-MM-dd hh:mm"));
    r->TypeName = type;
    r->StatusName = status;
    r->OrderNumber = order;
    // Ids by name, as the server has them: names differing in case only are different records.
    static const QStringList types{"oferta", "Oferta", "Zamówienie", "Łączność", "Montaż", "Serwis"};
    static const QStringList statuses{"do zrobienia", "Do zrobienia", "W realizacji", "Zakończone", "zakończone"};
    r->TypeId = int(types.indexOf(type)) + 1;
    r->StatusId = int(statuses.indexOf(status)) + 1;
    // Id modulo 61 keeps IconIndex in 0..60, so each sample id from 10 to 60 keeps its own value.
    r->IconIndex = id % 61;
    return r;
}

// Ids reads the ids in current row order; the sort and remove tests compare whole orders through
// it.
QList<qint32> Ids(const TEventTreeModel &m)
{
    QList<qint32> ids;
    for (int i = 0; i < m.Count(); ++i)
        ids.append(m.Record(i)->Id);
    return ids;
}

// Five events with equal dates, types and statuses among them, out of id order.
void FillSample(TEventTreeModel &m)
{
    TEventTreeModel::TRows rows;
    // Type and status ids follow the lists in Rec, so event 30 gets TypeId 1 ("oferta") and event
    // 20 gets TypeId 2 ("Oferta"). Event 10 gets StatusId 1 and event 50 gets StatusId 2, so case
    // alone keeps these records apart.
    rows.push_back(Rec(30, "2024-05-02 10:00", "oferta", "Zakończone", "ZK/3"));
    rows.push_back(Rec(10, "2024-05-01 09:00", "Zamówienie", "do zrobienia", "ZK/9"));
    rows.push_back(Rec(50, "2024-05-02 10:00", "Łączność", "Do zrobienia", ""));
    rows.push_back(Rec(20, "2024-04-30 08:00", "Oferta", "W realizacji", "ZK/1"));
    rows.push_back(Rec(40, "2024-05-03 12:00", "Montaż", "zakończone", "A/7"));
    // TRows holds unique_ptr records, so the rows are handed over with std::move, not copied.
    m.ReplaceAll(std::move(rows));
}

} // namespace

class TestEventTreeModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // Polish is set once for the whole case, because the header texts and the type and status
        // order checked below are Polish.
        zorTestEnv::UseTemporaryHome();
        QVERIFY(TModuleDispacher::SetActiveLanguage(TModuleDispacher::Polish));
    }

    void contractHoldsThroughEveryOperation()
    {
        TEventTreeModel m;
        // The tester is attached before the model is filled, so every signal from every later call
        // is checked; in QtTest mode a broken contract fails this test.
        QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
        FillSample(m);
        m.Append(Rec(60, "2024-06-01 10:00", "Serwis", "Do zrobienia"));
        // Every column is sorted in both directions, which also runs the id-only order number
        // column.
        for (int c = 0; c < TEventTreeModel::ColumnCount; ++c) {
            m.SortBy(c, 0);
            m.SortBy(c, 1);
        }
        // StatusId 2 is "Do zrobienia", which events 50 and 60 both have.
        m.UpdateStatus(2, {7, 12, QStringLiteral("Pilne")});
        m.UpdateTypeName(2, QStringLiteral("Oferta handlowa"));
        // RemoveFirst reports whether the id was present: 30 is there, 999 never is.
        QVERIFY(m.RemoveFirst(30));
        QVERIFY(!m.RemoveFirst(999));
        m.Clear();
        QCOMPARE(m.rowCount(), 0);
    }

    void displayTextsAndSymbol()
    {
        TEventTreeModel m;
        FillSample(m);
        // Row 0 is event 30 because no sort has run and FillSample added 30 first.
        const QModelIndex date = m.index(0, TEventTreeModel::ColDate);
        QCOMPARE(m.data(date).toString(), QStringLiteral("2024-05-02 10:00"));
        QCOMPARE(m.data(m.index(0, TEventTreeModel::ColType)).toString(), QStringLiteral("oferta"));
        QCOMPARE(m.data(m.index(0, TEventTreeModel::ColStatus)).toString(), QStringLiteral("Zakończone"));
        QCOMPARE(m.data(m.index(0, TEventTreeModel::ColOrderNumber)).toString(), QStringLiteral("ZK/3"));
        // Only the date column carries an icon, and the loop checks that every other column has
        // none.
        QVERIFY(!m.data(date, Qt::DecorationRole).value<QIcon>().isNull());
        for (int c = 1; c < TEventTreeModel::ColumnCount; ++c)
            QVERIFY(!m.data(m.index(0, c), Qt::DecorationRole).isValid());
        QCOMPARE(m.data(date, TEventTreeModel::EventIdRole).toInt(), 30);
        // The headers come out in Polish because of the language chosen in initTestCase.
        QCOMPARE(m.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Data"));
        QCOMPARE(m.headerData(3, Qt::Horizontal).toString(), QStringLiteral("Nr zlecenia"));
        // Every record knows its node.
        QCOMPARE(m.Record(date)->Node, static_cast<void *>(m.Record(date)));
    }

    // Columns 0 to 2 compare date, type and status, and a tie falls back to the id. Types compare
    // without case in Polish order, so "Łączność" comes before "Montaż", while "OFERTA" and
    // "oferta" tie and id 7 > 3 gives 1. Column 3 and unknown columns look at the id only, so
    // dates and names are ignored.
    void compareRecords_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("dateA");
        QTest::addColumn<QString>("nameA");
        QTest::addColumn<int>("idA");
        QTest::addColumn<QString>("dateB");
        QTest::addColumn<QString>("nameB");
        QTest::addColumn<int>("idB");
        QTest::addColumn<int>("expected");
        const QString d1 = QStringLiteral("2024-05-01 09:00"), d2 = QStringLiteral("2024-05-02 09:00");
        QTest::newRow("date later") << 0 << d2 << "" << 1 << d1 << "" << 2 << 1;
        QTest::newRow("date earlier") << 0 << d1 << "" << 2 << d2 << "" << 1 << -1;
        QTest::newRow("equal dates: smaller id first") << 0 << d1 << "" << 5 << d1 << "" << 9 << -1;
        QTest::newRow("equal dates: larger id after") << 0 << d1 << "" << 9 << d1 << "" << 5 << 1;
        QTest::newRow("same record compares equal") << 0 << d1 << "" << 5 << d1 << "" << 5 << 0;
        QTest::newRow("type ignores case") << 1 << d1 << "oferta" << 1 << d1 << "Serwis" << 2 << -1;
        QTest::newRow("type in Polish order") << 1 << d1 << "Łączność" << 1 << d1 << "Montaż" << 2 << -1;
        QTest::newRow("equal types differing in case: by id") << 1 << d1 << "OFERTA" << 7 << d1 << "oferta" << 3 << 1;
        QTest::newRow("status") << 2 << d1 << "Zakończone" << 1 << d1 << "do zrobienia" << 2 << 1;
        QTest::newRow("order number column: id only") << 3 << d2 << "Z" << 4 << d1 << "A" << 8 << -1;
        QTest::newRow("unknown column: id only") << 9 << d2 << "" << 8 << d1 << "" << 4 << 1;
    }
    void compareRecords()
    {
        QFETCH(int, column);
        QFETCH(QString, dateA);
        QFETCH(QString, nameA);
        QFETCH(int, idA);
        QFETCH(QString, dateB);
        QFETCH(QString, nameB);
        QFETCH(int, idB);
        QFETCH(int, expected);
        // The same name goes to both type and status, so one row of data serves column 1 or column
        // 2.
        const auto a = Rec(idA, dateA, nameA, nameA);
        const auto b = Rec(idB, dateB, nameB, nameB);
        QCOMPARE(TEventTreeModel::CompareRecords(*a, *b, column), expected);
        // Swapping the arguments must negate the result, and 0 must stay 0.
        QCOMPARE(TEventTreeModel::CompareRecords(*b, *a, column), -expected); // antisymmetric
    }

    void sortBy_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("direction");
        QTest::addColumn<QList<qint32>>("ids");
        // Ascending by date gives 20 (04-30), 10 (05-01), then 30 and 50, which share 05-02 and go
        // in id order, then 40 (05-03). Descending reverses the dates but still keeps 30 before
        // 50.
        QTest::newRow("date ascending, equal dates by id") << 0 << 0 << QList<qint32>{20, 10, 30, 50, 40};
        QTest::newRow("date descending, equal dates by id") << 0 << 1 << QList<qint32>{40, 30, 50, 10, 20};
        // "Oferta" (20) and "oferta" (30) tie without case, so id order puts 20 first in both
        // directions.
        QTest::newRow("type ascending") << 1 << 0 << QList<qint32>{50, 40, 20, 30, 10};
        QTest::newRow("type descending") << 1 << 1 << QList<qint32>{10, 20, 30, 40, 50};
        // The statuses pair up by case: 10 and 50 tie, then 20, then 30 and 40 tie, each pair in
        // id order.
        QTest::newRow("status ascending") << 2 << 0 << QList<qint32>{10, 50, 20, 30, 40};
        // The order number column sorts by ascending id, and the direction has no effect on it.
        QTest::newRow("order number: ascending id") << 3 << 0 << QList<qint32>{10, 20, 30, 40, 50};
        QTest::newRow("order number descending: still ascending id") << 3 << 1 << QList<qint32>{10, 20, 30, 40, 50};
    }
    void sortBy()
    {
        QFETCH(int, column);
        QFETCH(int, direction);
        QFETCH(QList<qint32>, ids);
        TEventTreeModel m;
        FillSample(m);
        m.SortBy(column, direction);
        QCOMPARE(Ids(m), ids);
        // Sorting by date descending first shows that the result does not depend on the earlier
        // order.
        m.SortBy(0, 1);
        m.SortBy(column, direction); // the same order from any starting order
        QCOMPARE(Ids(m), ids);
    }

    void invalidSortLeavesOrder()
    {
        TEventTreeModel m;
        FillSample(m);
        const QList<qint32> before = Ids(m);
        // Column 4 is past the last column, direction 2 is unknown and -1 is not a column; each of
        // these calls must leave the rows as they were.
        m.SortBy(4, 0);
        m.SortBy(0, 2);
        m.SortBy(-1, 0);
        QCOMPARE(Ids(m), before);
    }

    void sortDirectionFlips()
    {
        TEventTreeModel m;
        // A valid column starts at direction 0, and a flip turns 0 into 1 and 1 back into 0. Any
        // value above 0, such as 5, flips to 0. Column 7 is out of range, so it reports -1 and
        // stores nothing.
        QCOMPARE(m.SortDirection(2), 0);
        QCOMPARE(m.FlipSortDirection(2), 1);
        QCOMPARE(m.FlipSortDirection(2), 0);
        m.SetSortDirection(2, 5);
        QCOMPARE(m.FlipSortDirection(2), 0); // any value above 0 becomes 0
        QCOMPARE(m.FlipSortDirection(7), -1);
        QCOMPARE(m.SortDirection(7), -1);
    }

    void sortKeepsPersistentIndexOnItsRecord()
    {
        TEventTreeModel m;
        FillSample(m);
        // Event 40 has the latest date, so after an ascending date sort the persistent index must
        // follow it to row 4 and keep column 2.
        const QPersistentModelIndex p(m.index(m.RowOfId(40), 2));
        m.SortBy(0, 0);
        QCOMPARE(p.row(), 4);
        QCOMPARE(p.column(), 2);
        QCOMPARE(m.Record(p)->Id, 40);
    }

    void removeTakesOnlyTheFirstNodeOfAnId()
    {
        TEventTreeModel m;
        // Id 5 sits on rows 0 and 2. Only the row-0 node may be removed, so the "C" record moves
        // up to row 1.
        m.Append(Rec(5, "2024-01-01 10:00", "A"));
        m.Append(Rec(7, "2024-01-01 10:00", "B"));
        m.Append(Rec(5, "2024-01-02 10:00", "C"));
        QVERIFY(m.RemoveFirst(5));
        QCOMPARE(Ids(m), (QList<qint32>{7, 5}));
        QCOMPARE(m.Record(1)->TypeName, QStringLiteral("C"));
        QCOMPARE(m.RowOfId(5), 1);
    }

    void updatesTouchOnlyMatchingNodes()
    {
        TEventTreeModel m;
        FillSample(m);
        // The spy counts dataChanged signals, which shows how many notifications each update
        // sends.
        QSignalSpy changed(&m, &QAbstractItemModel::dataChanged);
        // Status 2 is "Do zrobienia" of event 50 only.
        QCOMPARE(m.UpdateStatus(2, {14, 9, QStringLiteral("Pilne")}), 1);
        // One changed row gives exactly one signal. The triple sets ReminderDays, IconIndex and
        // StatusName, as the loop below checks.
        QCOMPARE(changed.count(), 1);
        for (int i = 0; i < m.Count(); ++i) {
            const TEventTree *r = m.Record(i);
            const bool hit = r->Id == 50;
            QCOMPARE(r->StatusName == QLatin1String("Pilne"), hit);
            QCOMPARE(r->IconIndex == 9 && r->ReminderDays == 14, hit);
        }
        // Event 60 "Oferta" gets TypeId 2, the same as event 20.
        m.Append(Rec(60, "2024-06-01 10:00", "Oferta"));
        QCOMPARE(m.UpdateTypeName(2, QStringLiteral("Oferta handlowa")), 2); // events 20 and 60
        // Event 30's "oferta" has TypeId 1, so updates match the id and not the name without case.
        QCOMPARE(m.Record(m.RowOfId(30))->TypeName, QStringLiteral("oferta"));
        // No match returns 0 and sends no signal. A total of 2 means the update of two rows sent
        // only one signal.
        QCOMPARE(m.UpdateTypeName(999, QStringLiteral("x")), 0);
        QCOMPARE(changed.count(), 2);
    }
};

// QTEST_MAIN creates the application object and runs every private slot in order.
QTEST_MAIN(TestEventTreeModel)
#include "tst_modEventTreeModel.moc"
