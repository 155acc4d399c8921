// The tree views the main window shows: header clicks, incremental search,
// expand buttons, lazy expansion. With TREMOLA_SHOTS_DIR set, the two trees
// over demo data are also saved as PNG files there.

#include "customerFixture.h"
#include "fbConnection.h"
#include "modCustomerManager.h"
#include "modCustomerTree.h"
#include "testDatabase.h"
#include "zorConstants.h"
#include "zorCustomerImages.h"
#include "zorCustomerTreeView.h"
#ifdef TREMOLA_HAVE_DEMO_DATA
#include "zorDemoData.h"
#endif
#include "zorIniManager.h"
#include "zorResources.h"
#include "zorTestEnv.h"

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QSplitter>
#include <QTest>

namespace {

// A few parties, types and scales for the pictures when the demo data
// generator is not part of the build.
[[maybe_unused]] void FillSample(TFbConnection &connection)
{
    // Each fixture helper returns the id of the row it writes, and later calls take those ids as
    // keys, so the order of the blocks below matters.
    TCustomerFixture f(connection);
    const QStringList cities{QStringLiteral("Kraków"), QStringLiteral("Łódź"), QStringLiteral("Gdańsk"),
                             QStringLiteral("Poznań"), QStringLiteral("Wrocław")};
    // Five city ids, picked by modulo further down, so any number of parties gets a valid city.
    QList<qint32> cityIds;
    for (const QString &c : cities)
        cityIds.append(f.City(c));
    QList<qint32> kinds;
    const QStringList producers{QStringLiteral("Radwag Wagi Elektroniczne"), QStringLiteral("Axis Sp. z o.o."),
                                QStringLiteral("Rhewa Waagenfabrik"), QStringLiteral("Dini Argeo")};
    const QStringList kindNames{QStringLiteral("Pomostowa"), QStringLiteral("Paletowa"), QStringLiteral("Samochodowa"),
                                QStringLiteral("Sklepowa")};
    QList<qint32> producerIds;
    // Producer p gets city p % 5 and three scale types named from its first two letters
    // upper-cased and 100, 150 or 200, e.g. producer 0 gives "RA-100", "RA-150", "RA-200". Each
    // type gets one kind whose name is kindNames[(p + t) % 4], so kinds ends with 12 entries,
    // three per producer in producer order.
    for (int p = 0; p < producers.size(); ++p) {
        const qint32 id = f.Party(zorPartyType::Producer, producers.at(p), cityIds.at(p % cityIds.size()));
        producerIds.append(id);
        for (int t = 0; t < 3; ++t) {
            const qint32 type =
                f.ScaleType(id, QStringLiteral("%1-%2").arg(producers.at(p).left(2).toUpper()).arg(100 + t * 50));
            kinds.append(f.ScaleKind(type, kindNames.at((p + t) % kindNames.size())));
        }
    }
    const QStringList firms{QStringLiteral("Cukrownia Glinojeck"),     QStringLiteral("Browar Ciechan"),
                            QStringLiteral("Piekarnia Złoty Kłos"),    QStringLiteral("Skup Zbóż Rolmex"),
                            QStringLiteral("Hurtownia Spożywcza Żak"), QStringLiteral("Zakłady Mięsne Łuków"),
                            QStringLiteral("Apteka Pod Orłem"),        QStringLiteral("Betoniarnia Bud-Mix"),
                            QStringLiteral("Kopalnia Piasku Stawy"),   QStringLiteral("Mleczarnia Jogo"),
                            QStringLiteral("Tartak Drewex"),           QStringLiteral("Złomowisko Metal-Skup")};
    const QStringList typeNames{QStringLiteral("Przemysł spożywczy"), QStringLiteral("Handel"),
                                QStringLiteral("Budownictwo"), QStringLiteral("Rolnictwo"), QStringLiteral("Usługi")};
    QList<qint32> types;
    // Five customer types whose second argument runs 2, 9, 16, 23, 30.
    for (int t = 0; t < typeNames.size(); ++t)
        types.append(f.CustType(typeNames.at(t), 2 + t * 7));
    // Customer i takes city i % 5 and type i % 5; customers 0, 3, 6 and 9 also get one event
    // numbered 100 + i.
    for (int i = 0; i < firms.size(); ++i) {
        const qint32 c = f.Party(zorPartyType::Customer, firms.at(i), cityIds.at(i % cityIds.size()), zorUserId::Nobody,
                                 types.at(i % types.size()));
        if (i % 3 == 0)
            f.Event(c, QStringLiteral("ZS/%1/2024").arg(100 + i));
        // Customer i gets i % 4 scales, so 0 to 3. Because kinds holds three entries per producer,
        // k / 3 finds the producer that owns kind k; e.g. i = 7, s = 2 gives k = 9 and producer 3.
        for (int s = 0; s < i % 4; ++s) {
            const int k = (i + s) % kinds.size();
            f.Scale(c, producerIds.at(k / 3), kinds.at(k), cityIds.at((i + s) % cityIds.size()));
        }
    }
}

// A view over the tree of a manager of its own.
struct TShownTree {
    // Declared before View, so on destruction View goes first and the view never outlives the
    // manager it was built over.
    std::unique_ptr<TCustomerManager> Manager;
    std::unique_ptr<TCustomerTreeView> View;

    TCustomerTreeView *get() const { return View.get(); }
    TCustomerTreeView *operator->() const { return View.get(); }
    TCustomerTreeView &operator*() const { return *View; }
    // False for the empty value View() returns on failure, which is what the tests' QVERIFY(v)
    // checks.
    explicit operator bool() const { return bool(View); }
};

} // namespace

class TestCustomerTreeView : public QObject {
    Q_OBJECT
    TCustomerEnv *FEnv = nullptr;
    std::unique_ptr<TIniManager> FIni;
    // Parties written once by initTestCase; only C2 has scales (two), so C1 and C3 have no
    // children.
    qint32 C1 = 0, C2 = 0, C3 = 0, P1 = 0;

    // Top-level index of a party in the view's model, looked up by party id.
    QModelIndex Root(TCustomerTreeView &v, qint32 id) { return v.Model()->FindCustomerNode(id); }

    // A manager makes its tree model once; each view here gets a fresh manager.
    std::unique_ptr<TCustomerManager> Manager(bool producers)
    {
        // Every manager shares the one ini object made in initTestCase.
        return std::make_unique<TCustomerManager>(
            producers ? TCustomerManager::KindProducers : TCustomerManager::KindCustomers, *FEnv->Module, FIni.get());
    }

    // The view is shown and exposed before the tree is read, and events are processed after it, so
    // the rows exist and are laid out when a test starts. On either failure an empty value comes
    // back; the view is moved in only after both steps succeed.
    TShownTree View(bool producers = false)
    {
        TShownTree shown;
        shown.Manager = Manager(producers);
        auto v = std::make_unique<TCustomerTreeView>(*shown.Manager);
        v->resize(700, 300);
        v->show();
        if (!QTest::qWaitForWindowExposed(v.get()))
            return {};
        if (!shown.Manager->RefreshTree(FEnv->UserId, utUser))
            return {};
        QApplication::processEvents(); // the view lays the new rows out
        shown.View = std::move(v);
        return shown;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The config file below is created under the home path this returns.
        const QString home = zorTestEnv::UseTemporaryHome();
        QVERIFY(TModuleDispacher::SetActiveLanguage(TModuleDispacher::Polish));
        const QString file = home + QStringLiteral("/config_main.inizor");
        QVERIFY(TIniManager::CreateInitialFile(file));
        FIni = std::make_unique<TIniManager>(file);
        FIni->LoadSettings();
        // Shared environment for local mode; parties added through its fixture are seen by every
        // test in this class.
        FEnv = &TCustomerEnv::Get(TFbTestMode::Local);
        TCustomerFixture &f = *FEnv->Fix;
        P1 = f.Party(zorPartyType::Producer, QStringLiteral("Radwaga"), FEnv->CityA);
        const qint32 kind = f.ScaleKind(f.ScaleType(P1, QStringLiteral("WPT")), QStringLiteral("Pomostowa"));
        C1 = f.Party(zorPartyType::Customer, QStringLiteral("Apteka Nowa"), FEnv->CityA);
        C2 = f.Party(zorPartyType::Customer, QStringLiteral("Browar Łódź"), FEnv->CityB);
        C3 = f.Party(zorPartyType::Customer, QStringLiteral("Cukrownia"), FEnv->CityA);
        // Two scales in two cities, so expanding C2 yields exactly two child rows.
        f.Scale(C2, P1, kind, FEnv->CityB);
        f.Scale(C2, P1, kind, FEnv->CityA);
    }
    void cleanupTestCase() { TCustomerEnv::DropAll(); }

    // A private slot without QtTest's special name init(), so it runs once as its own test and
    // checks how a view is wired to its manager, model, selection and image lists.
    void setUp()
    {
        auto v = View();
        QVERIFY(v);
        QVERIFY(v->selectionBehavior() == QAbstractItemView::SelectRows);
        QVERIFY(!v->expandsOnDoubleClick());
        QCOMPARE(v->selectionModel(), v.Manager->TreeSelection());
        QCOMPARE(v->Model(), v.Manager->TreeModel());
        QCOMPARE(&v->Manager(), v.Manager.get());
        QCOMPARE(v->objectName(), QStringLiteral("TreeCustomers"));
        QCOMPARE(v->Model()->Images(), &TCustomerImageList::Customers());
        QCOMPARE(TCustomerImageList::Customers().Count(), 36);
        QCOMPARE(TCustomerImageList::Producers().Count(), 3);
        QVERIFY(!v->Model()->data(Root(*v, C1), Qt::DecorationRole).isNull());
    }

    // The tree belongs to the manager: rows read before the view was made
    // show at once, and a second view shows the same model and selection.
    void viewOverATreeReadBefore()
    {
        // A producers tree read and partly fetched with no view yet; P1 then has one child, its
        // single "WPT" type.
        auto m = Manager(true);
        QVERIFY(m->RefreshTree(FEnv->UserId, utUser));
        m->TreeModel()->fetchMore(m->TreeModel()->FindCustomerNode(P1));
        TCustomerTreeView v(*m);
        QCOMPARE(v.objectName(), QStringLiteral("TreeProducers"));
        QCOMPARE(v.model()->rowCount(), 1);
        QCOMPARE(v.model()->rowCount(m->TreeModel()->FindCustomerNode(P1)), 1);
        QCOMPARE(v.Model()->Images(), &TCustomerImageList::Producers());
        m->SelectTreeNode(P1, false);
        // A second view over the same manager shares model and selection model, so the node
        // selected through the manager is already current there.
        TCustomerTreeView second(*m);
        QCOMPARE(second.model(), v.model());
        QCOMPARE(second.selectionModel(), v.selectionModel());
        QCOMPARE(second.currentIndex(), m->TreeModel()->FindCustomerNode(P1));
    }

    void headerClicksToggleTheDirection()
    {
        auto v = View();
        QVERIFY(v);
        QHeaderView *h = v->header();
        // A point 10 pixels into section 0 at half the header height. The first click sorts
        // descending, so "Cukrownia" comes first; the second sorts ascending, so "Apteka Nowa"
        // comes first.
        const QPoint section0(h->sectionViewportPosition(0) + 10, h->height() / 2);
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, section0);
        QCOMPARE(v->Model()->data(v->Model()->index(0, 0)).toString(), QStringLiteral("Cukrownia"));
        QCOMPARE(h->sortIndicatorOrder(), Qt::DescendingOrder);
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, section0);
        QCOMPARE(v->Model()->data(v->Model()->index(0, 0)).toString(), QStringLiteral("Apteka Nowa"));
        QCOMPARE(h->sortIndicatorOrder(), Qt::AscendingOrder);
        QCOMPARE(h->sortIndicatorSection(), 0);
    }

    void expansionReadsChildren()
    {
        auto v = View();
        QVERIFY(v);
        const QModelIndex c2 = Root(*v, C2);
        // Children are read lazily: C2 reports 0 rows until expanded, then its 2 scales.
        QCOMPARE(v->model()->rowCount(c2), 0);
        v->expand(c2);
        QCOMPARE(v->model()->rowCount(c2), 2);
        QVERIFY(v->isExpanded(c2));
    }

    void searchSkipsScaleRows()
    {
        auto v = View();
        QVERIFY(v);
        const QModelIndex c2 = Root(*v, C2);
        v->expand(c2);
        const QModelIndex scale = v->model()->index(0, 0, c2);
        v->setCurrentIndex(scale);
        // Incremental search only lands on party rows; "Pomo" matches nothing but a scale kind
        // name, so the current index stays on the scale.
        QTest::keyClicks(v.get(), QStringLiteral("Pomo")); // only a scale row is called so
        QCOMPARE(v->currentIndex(), scale);
        QTest::keyClicks(v.get(), QStringLiteral("a")); // "Pomoa": nothing either
        QCOMPARE(v->currentIndex(), scale);

        v->setCurrentIndex(scale);
        // An empty search, followed by a wait longer than SearchTimeoutMs, drops any typed text,
        // so the next key starts a fresh search.
        v->keyboardSearch(QString()); // nothing typed
        QTest::qWait(TCustomerTreeView::SearchTimeoutMs + 100);
        // The search starts from the party after C2, which is C3, and wraps round to C1 "Apteka
        // Nowa".
        QTest::keyClicks(v.get(), QStringLiteral("a")); // from the next party row, wrapping round
        QCOMPARE(v->currentIndex().row(), Root(*v, C1).row());
        QVERIFY(!v->currentIndex().parent().isValid());
        // The current row is tried first, so the longer text "ap" still matches C1.
        QTest::keyClicks(v.get(), QStringLiteral("p")); // "ap": the same row again
        QCOMPARE(v->Model()->PartyAt(v->currentIndex())->Id, C1);
        QCOMPARE(v->SearchText(), QStringLiteral("ap"));
    }

    void pressOnExpandButton()
    {
        auto v = View();
        QVERIFY(v);
        const QModelIndex c2 = Root(*v, C2);
        const QRect cell = v->visualRect(c2);
        // Half an indentation left of the cell is the expand button; a press there leaves
        // OpenOnDoubleClick false, while a press on the cell itself sets it.
        QTest::mousePress(v->viewport(), Qt::LeftButton, {},
                          QPoint(cell.left() - v->indentation() / 2, cell.center().y()));
        QVERIFY(!v->Model()->OpenOnDoubleClick);
        QTest::mouseRelease(v->viewport(), Qt::LeftButton, {},
                            QPoint(cell.left() - v->indentation() / 2, cell.center().y()));
        QTest::mousePress(v->viewport(), Qt::LeftButton, {}, cell.center());
        QVERIFY(v->Model()->OpenOnDoubleClick);
        QTest::mouseRelease(v->viewport(), Qt::LeftButton, {}, cell.center());

        v->collapse(c2);
        // expandsOnDoubleClick is off, so the double click leaves C2 collapsed.
        QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, cell.center());
        QVERIFY(!v->isExpanded(c2)); // a double click opens, it does not expand

        const QModelIndex c3 = Root(*v, C3);
        // A right click also moves the current row and leaves exactly one row selected.
        QTest::mouseClick(v->viewport(), Qt::RightButton, {}, v->visualRect(c3).center());
        QCOMPARE(v->currentIndex().row(), c3.row());
        QCOMPARE(v->selectionModel()->selectedRows().size(), 1);
    }

    void selectNodeRevealsIt()
    {
        auto v = View(true);
        QVERIFY(v);
        const QModelIndex p1 = Root(*v, P1);
        v->expand(p1);
        const QModelIndex type = v->model()->index(0, 0, p1);
        v->expand(type);
        const qint32 scale = v->Model()->ScaleAt(v->model()->index(0, 0, type))->ScaleId;
        // Both levels are collapsed again so that selecting the node must expand them itself.
        v->collapse(type);
        v->collapse(p1);
        // With a scale id and true, the manager expands the producer and type rows above the scale
        // and makes the scale current.
        v.Manager->SelectTreeNode(scale, true);
        QVERIFY(v->isExpanded(p1));
        QVERIFY(v->isExpanded(type));
        QCOMPARE(v->Model()->ScaleAt(v->currentIndex())->ScaleId, scale);
    }

    // Pictures of both trees over demo data, in both languages.
    void screenshots()
    {
        // Runs only when the variable names an output folder; otherwise the test is skipped.
        const QString folder = qEnvironmentVariable("TREMOLA_SHOTS_DIR");
        if (folder.isEmpty())
            QSKIP("TREMOLA_SHOTS_DIR is not set");
        QDir().mkpath(folder);
        // A separate database, so the generated rows do not mix with the shared environment's
        // parties; it is dropped at the end.
        TTestDatabase db(TFbTestMode::Local);
        db.CreateWithSchema();
        {
            // The connection and everything built on it live in this block, so they are destroyed
            // before db.Drop() runs.
            auto connection = db.Connect();
#ifdef TREMOLA_HAVE_DEMO_DATA
            TDemoOptions options;
            options.Customers = 120;
            FillDemoData(*connection, options);
#else
            FillSample(*connection);
#endif
            TModuleCustomerManager module(*connection);
            TCustomerManager customers(TCustomerManager::KindCustomers, module, FIni.get());
            TCustomerManager producers(TCustomerManager::KindProducers, module, FIni.get());
            QWidget window;
            window.resize(1260, 640);
            auto *layout = new QHBoxLayout(&window);
            auto *split = new QSplitter(&window);
            layout->addWidget(split);
            // Both views are children of the splitter and are deleted with the window.
            auto *left = new TCustomerTreeView(customers, split);
            auto *right = new TCustomerTreeView(producers, split);
            split->setSizes({700, 560});
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            // As in View(), the trees are read only after the window is exposed.
            QVERIFY(customers.RefreshTree(zorUserId::Nobody, utAdministrator));
            QVERIFY(producers.RefreshTree(zorUserId::Nobody, utAdministrator));
            // Open a few rows that have children.
            for (TCustomerTreeView *v : {left, right}) {
                // Up to three top rows that have children are expanded per tree; in the producers
                // tree the first type with children under each is opened too, so its scale rows
                // appear in the picture.
                int opened = 0;
                for (int r = 0; r < v->model()->rowCount() && opened < 3; ++r) {
                    const QModelIndex i = v->model()->index(r, 0);
                    if (v->model()->hasChildren(i)) {
                        v->expand(i);
                        QApplication::processEvents();
                        for (int t = 0; v == right && t < v->model()->rowCount(i); ++t) {
                            const QModelIndex type = v->model()->index(t, 0, i);
                            if (v->model()->hasChildren(type)) {
                                v->expand(type);
                                break;
                            }
                        }
                        QApplication::processEvents();
                        ++opened;
                    }
                }
                // Column 0 is sized after expansion so the widened child rows fit.
                v->resizeColumnToContents(0);
            }
            // The same window is saved once per language as customer-trees-pl.png and
            // customer-trees-en.png; the short wait lets the retranslated text repaint first.
            for (int lang : {TModuleDispacher::Polish, TModuleDispacher::English}) {
                QVERIFY(TModuleDispacher::SetActiveLanguage(lang));
                QApplication::processEvents();
                QTest::qWait(100);
                const QString suffix = lang == TModuleDispacher::Polish ? QStringLiteral("pl") : QStringLiteral("en");
                QVERIFY(window.grab().save(folder + QStringLiteral("/customer-trees-%1.png").arg(suffix)));
            }
            // Puts back Polish, the language initTestCase set.
            TModuleDispacher::SetActiveLanguage(TModuleDispacher::Polish);
        }
        db.Drop();
    }
};

// Creates the application and runs the private slots in declaration order.
QTEST_MAIN(TestCustomerTreeView)
#include "tst_zorCustomerTreeView.moc"
