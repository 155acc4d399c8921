// The user tree view: incremental search, header sorting, double clicks
// and headings. The tree is filled directly, without a database.

#include "fbConnection.h"
#include "modUserManager.h"
#include "zorIniManager.h"
#include "zorResources.h"
#include "zorTestEnv.h"
#include "zorUserTreeModel.h"
#include "zorUserTreeView.h"

#include <QApplication>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>

namespace {
// The same user builder as in the model tests: type 1 and the HasEvents flag.
TUserTree User(qint32 id, const QString &first, const QString &last, bool hasEvents)
{
    TUserTree u;
    u.Id = id;
    u.FirstName = first;
    u.LastName = last;
    u.UserType = 1;
    u.HasEvents = hasEvents;
    return u;
}
} // namespace

// Each test builds a fresh connection, user manager and view, and fills the user manager's tree
// model directly.
class TestUserTreeView : public QObject {
    Q_OBJECT
    QString FHome;
    std::unique_ptr<TIniManager> FIni;
    std::unique_ptr<TFbConnection> FConn; // never attached: nothing here asks the server
    std::unique_ptr<TUserManager> FUsers;
    std::unique_ptr<TUserTreeView> FView;

    // The tree model is reached through the user manager, not through the view.
    TUserTreeModel *Tree() const { return FUsers->TreeModel(); }
    // The id of the view's current row, read through IdRole.
    qint32 CurrentId() const { return FView->currentIndex().data(TUserTreeModel::IdRole).toInt(); }
    // Types text into the view, Polish letters included.
    void Type(const QString &text)
    {
        // Every character goes with Key_A as its key code and the character as its text, so the
        // search has to go by the text, not the key.
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, FView.get(), Qt::Key_A, QString(c), Qt::NoModifier);
    }
    // A double click as the mouse gives it: a click, then the second press.
    void DoubleClick(const QPoint &pos)
    {
        // mouseDClick alone sends only the second press; the click before it gives the events that
        // a real double click produces.
        QTest::mouseClick(FView->viewport(), Qt::LeftButton, {}, pos);
        QTest::mouseDClick(FView->viewport(), Qt::LeftButton, {}, pos);
    }
    QPoint CentreOf(const QModelIndex &index) const { return FView->visualRect(index).center(); }
    // A point half an indentation to the left of the item and level with its centre, inside the
    // branch area where the expand button is drawn.
    QPoint ExpandButtonOf(const QModelIndex &index) const
    {
        const QRect r = FView->visualRect(index);
        return QPoint(r.left() - FView->indentation() / 2, r.center().y());
    }

private Q_SLOTS:
    // The settings file is created in the temporary home and loaded once for all tests.
    void initTestCase()
    {
        FHome = zorTestEnv::UseTemporaryHome();
        QVERIFY(TModuleDispacher::SetActiveLanguage(TModuleDispacher::Polish));
        const QString settings = FHome + QStringLiteral("/config_main.inizor");
        QVERIFY(TIniManager::CreateInitialFile(settings));
        FIni = std::make_unique<TIniManager>(settings);
        FIni->LoadSettings();
    }
    void init()
    {
        FConn = std::make_unique<TFbConnection>();
        FUsers = std::make_unique<TUserManager>(*FConn, FIni.get());
        FView = std::make_unique<TUserTreeView>(FUsers.get(), FIni.get());
        // Each user gets one event with id 1000 plus its id; its type "Nowa wizyta" also begins
        // with "no", which incrementalSearch uses.
        Tree()->SetEventLoader([](qint32 userId, QList<TEventTree> &events) {
            TEventTree e;
            e.Id = 1000 + userId;
            e.TypeName = QStringLiteral("Nowa wizyta");
            e.StatusName = QStringLiteral("Do zrobienia");
            e.EventDate = QDateTime(QDate(2025, 1, 2), QTime(3, 4));
            e.IconIndex = 1;
            events = {e};
            return true;
        });
        // Five users; 12, 14 and 15 have no events and so no expand button.
        Tree()->ResetUsers({User(11, "Adam", "Adamski", true), User(12, "Barbara", "Bąk", false),
                            User(13, "Jan", "Nowak", true), User(14, "Piotr", "nowicki", false),
                            User(15, "Ala", "Zięba", false)});
        FView->resize(600, 300);
        FView->show();
        // The view must be active for the key and mouse events to reach it.
        QVERIFY(QTest::qWaitForWindowActive(FView.get()));
    }
    void cleanup()
    {
        // Destroyed in reverse order of creation: the view holds the user manager, which holds the
        // connection.
        FView.reset();
        FUsers.reset();
        FConn.reset();
    }

    void incrementalSearch()
    {
        FView->expand(Tree()->UserIndex(11)); // "Nowa wizyta" under Adamski: events never match
        // "no" finds "Nowak Jan" (13), the first display name starting with it.
        Type(QStringLiteral("no"));
        QCOMPARE(CurrentId(), 13);
        QCOMPARE(FView->SearchText(), QStringLiteral("no"));
        // The search text becomes "nowi" and goes on from 13 to "nowicki Piotr", ignoring case.
        Type(QStringLiteral("wi"));
        QCOMPARE(CurrentId(), 14); // "nowi" goes on from the last hit, any case
        QVERIFY(FView->selectionModel()->isRowSelected(Tree()->UserIndex(14).row(), QModelIndex()));
        Type(QStringLiteral("x"));
        QCOMPARE(CurrentId(), 14); // no match: the selection stays
        // Waiting past the time-out empties the search text, so the next key starts a new search.
        QTest::qWait(TUserTreeView::SearchTimeoutMs + 200);
        Type(QStringLiteral("bą"));
        QCOMPARE(FView->SearchText(), QStringLiteral("bą")); // started again after the time-out
        QCOMPARE(CurrentId(), 12);
        // The text "bąk b" still matches, with the space inside the display name.
        Type(QStringLiteral("k b"));
        QCOMPARE(CurrentId(), 12); // the display name "Bąk Barbara"
    }

    void headerClicksToggleEachColumn()
    {
        QHeaderView *h = FView->header();
        auto click = [&](int section) {
            QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                              QPoint(h->sectionViewportPosition(section) + 10, h->height() / 2));
        };
        // The rule of every tree: a column's first click sorts descending.
        click(0);
        QCOMPARE(Tree()->SortColumn(), 0);
        QCOMPARE(Tree()->SortOrder(), Qt::DescendingOrder);
        QCOMPARE(h->sortIndicatorSection(), 0);
        // Descending by name puts "Zięba Ala" (15) first.
        QCOMPARE(Tree()->index(0, 0).data(TUserTreeModel::IdRole).toInt(), 15);
        QCOMPARE(h->sortIndicatorOrder(), Qt::DescendingOrder);
        click(0);
        QCOMPARE(Tree()->SortOrder(), Qt::AscendingOrder);
        QCOMPARE(Tree()->index(0, 0).data(TUserTreeModel::IdRole).toInt(), 11);
        // Column 1 has not been clicked yet, so it starts descending.
        click(1); // each column has its own flag
        QCOMPARE(Tree()->SortColumn(), 1);
        QCOMPARE(Tree()->SortOrder(), Qt::DescendingOrder);
        click(0); // column 0 remembers it was ascending
        QCOMPARE(Tree()->SortColumn(), 0);
        // Its flag toggles from ascending to descending.
        QCOMPARE(Tree()->SortOrder(), Qt::DescendingOrder);
    }

    void doubleClicks()
    {
        QSignalSpy open(FView.get(), &TUserTreeView::OpenNodeRequested);
        const QModelIndex nowak = Tree()->UserIndex(13);
        // On the expand button: the double click opens nothing.
        QVERIFY(FView->IsOnExpandButton(ExpandButtonOf(nowak)));
        QVERIFY(!FView->IsOnExpandButton(CentreOf(nowak)));
        QVERIFY(!FView->IsOnExpandButton(ExpandButtonOf(Tree()->UserIndex(12)))); // no children, no button
        DoubleClick(ExpandButtonOf(nowak));
        // OpenOnDoubleClick is a flag on the user manager, left false by a double click on the
        // button.
        QVERIFY(!FUsers->OpenOnDoubleClick);
        QCOMPARE(open.size(), 0);
        // On the node itself: it opens, and the node is not expanded or collapsed.
        FView->collapseAll();
        DoubleClick(CentreOf(nowak));
        QVERIFY(FUsers->OpenOnDoubleClick);
        QCOMPARE(open.size(), 1);
        QCOMPARE(open.first().first().value<QModelIndex>().data(TUserTreeModel::IdRole).toInt(), 13);
        // The double click opens the node without expanding it.
        QVERIFY(!FView->isExpanded(nowak));
    }

    void rightClickSelectsAndWholeRows()
    {
        const QModelIndex bak = Tree()->UserIndex(12);
        // A right click makes the row under the mouse current.
        QTest::mouseClick(FView->viewport(), Qt::RightButton, {}, CentreOf(bak));
        QCOMPARE(CurrentId(), 12);
        QCOMPARE(FView->selectionBehavior(), QAbstractItemView::SelectRows);
        // Whole rows are selected, so the count of selected indexes equals the column count.
        QCOMPARE(FView->selectionModel()->selectedIndexes().size(), TUserTreeModel::ColumnCount);
    }

    void headingsFollowTheLanguage()
    {
        QHeaderView *h = FView->header();
        QCOMPARE(h->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Użytkownik | Typ zdarzenia"));
        QVERIFY(TModuleDispacher::SetActiveLanguage(TModuleDispacher::English));
        // The language change is delivered through events, so they are processed before the
        // headings are read again.
        QApplication::processEvents();
        QCOMPARE(h->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("User | Event type"));
        QCOMPARE(h->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Date of the event"));
        // Polish is restored for the tests that follow.
        QVERIFY(TModuleDispacher::SetActiveLanguage(TModuleDispacher::Polish));
    }

    void fillAtStartFollowsTheSettings()
    {
        // Nobody logged in, or the users not loaded at start: the tree stays empty.
        FIni->LOAD_USERS = true;
        // The connection is never attached, so nobody is logged in and the tree is not filled even
        // with LOAD_USERS set.
        QVERIFY(!FView->FillAtStart());
        QVERIFY(!FUsers->TreeLoaded());
        FIni->LOAD_USERS = false;
        QVERIFY(!FView->FillAtStart());
        // The setting is restored for the other tests.
        FIni->LOAD_USERS = true;
    }

    void defaultImages()
    {
        const QList<QIcon> images = TUserTreeView::DefaultImages();
        // At least three images, each drawing a 16 by 16 pixmap; the view hands them to the model,
        // so user rows carry an icon.
        QVERIFY(images.size() >= 3);
        for (const QIcon &i : images)
            QVERIFY(!i.pixmap(16, 16).toImage().isNull());
        QVERIFY(Tree()->UserIndex(11).data(Qt::DecorationRole).canConvert<QIcon>());
    }
};

// QTEST_MAIN creates a full application, which the widgets need.
QTEST_MAIN(TestUserTreeView)
#include "tst_zorUserTreeView.moc"
