// The countries, regions and cities window against a real database: the
// three grids following each other, add, edit and delete per level with
// their messages and notifications, refused deletes, the city search,
// picking a city and the main window's commands.

#include "dictWindowDriver.h"
#include "frmCityDetail.h"
#include "frmRegionList.h"
#include "locationsFixture.h"
#include "modCustomerManager.h"
#include "modLocationManager.h"
#include "zorCustomerDictActions.h"
#include "zorIniManager.h"
#include "zorLocateGridRow.h"
#include "zorLocationActions.h"
#include "zorNotify.h"
#include "zorResources.h"
#include "zorStyle.h"
#include "zorTestEnv.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QTimer>
#include <QToolBar>

// Exercises the countries, regions and cities window, its city detail and the main window's
// commands, all against one fixture database that initTestCase creates and every case shares.
// QtTest runs the slots in declaration order, and that order matters:
// addingBelowNothingDoesNothing checks the empty database and then inserts the rows whose ids the
// later cases read from the F fields. Each case opens its own window through Open on the shared
// manager and notice log. init resets the language, drains leftover messages and notices, and
// clears the manager's remembered city. Helpers read the grids through TDictListModel::IdRole and
// move them with real mouse clicks.
class TestRegionList : public QObject {
    Q_OBJECT
    QString FHome;
    // FManager is built on FDb's connection and ini, so cleanupTestCase resets it before FDb.
    std::unique_ptr<TLocationsFixture> FDb;
    std::unique_ptr<TLocationManager> FManager;
    // Collects the notices sent by the window and its details; each step drains it with Take so a
    // comparison sees only that step's notices.
    TNoticeLog FLog;
    // Zero until addingBelowNothingDoesNothing inserts the rows, so every later case depends on
    // that case running first.
    qint32 FPoland = 0, FGermany = 0, FMazovia = 0, FLesser = 0, FBavaria = 0;
    qint32 FWarsaw = 0, FRadom = 0, FCracow = 0, FMunich = 0;

    // The flag goes straight to the window: true browses with OK hidden, false chooses a city with
    // OK and a dialog result. A window that never gets exposed only warns and is still returned.
    std::unique_ptr<TFormRegionList> Open(bool browsing)
    {
        auto w = std::make_unique<TFormRegionList>(browsing, FManager.get(), &FLog);
        w->show();
        if (!QTest::qWaitForWindowExposed(w.get()))
            qWarning("region window not exposed");
        return w;
    }
    // With no current row the index is invalid, its data converts to 0, and a Position entry then
    // reads 0.
    static qint32 CurrentId(QTableView *grid) { return grid->currentIndex().data(TDictListModel::IdRole).toInt(); }
    // Rows come in model order, so comparing against a list also checks the sorting, e.g. Niemcy
    // before Polska.
    static QStringList Names(QTableView *grid)
    {
        QStringList names;
        for (int r = 0; r < grid->model()->rowCount(); ++r)
            names << grid->model()->index(r, 0).data().toString();
        return names;
    }
    // Moves a grid as the user does, by clicking the row.
    static void Click(QTableView *grid, qint32 id)
    {
        // Linear search by id; scrollTo comes first so that visualRect lies inside the viewport
        // and the click lands on the row.
        for (int r = 0; r < grid->model()->rowCount(); ++r) {
            const QModelIndex cell = grid->model()->index(r, 0);
            if (cell.data(TDictListModel::IdRole).toInt() == id) {
                grid->scrollTo(cell);
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
                return;
            }
        }
        // QFAIL returns only from this helper, so the calling case keeps running although it is
        // already marked failed.
        QFAIL("row not listed");
    }
    // Country, region and city the window stands on.
    QList<qint32> Position(const TFormRegionList &w)
    {
        // Always country, region, city, matching the order of the expected lists in the cases.
        return {CurrentId(w.GridCountry()), CurrentId(w.GridRegion()), CurrentId(w.GridCity())};
    }

private Q_SLOTS:
    // The expected texts in most cases are Polish, hence the language. The auto answer keeps
    // message boxes from blocking, and failures while creating the fixture go to TREMOLA_DB_CATCH.
    void initTestCase()
    {
        FHome = zorTestEnv::UseTemporaryHome();
        zorMessageSeam::SetAutoAnswer(true);
        QVERIFY(TModuleDispacher::SetActiveLanguage(TModuleDispacher::Polish));
        try {
            FDb = std::make_unique<TLocationsFixture>(TFbTestMode::Local, FHome);
        }
        TREMOLA_DB_CATCH
        FManager = std::make_unique<TLocationManager>(FDb->Connection(), FDb->Ini());
    }
    // The manager goes first because it holds the fixture's connection; the shared test database
    // is dropped last.
    void cleanupTestCase()
    {
        FManager.reset();
        FDb.reset();
        TTestDatabase::DropShared();
    }
    // The language is reset because layoutShortcutsAndStyle and mainWindowCommands switch to
    // English. Clearing the current city makes a window open on the first row of each grid unless
    // a case sets a position itself.
    void init()
    {
        QVERIFY(TModuleDispacher::SetActiveLanguage(TModuleDispacher::Polish));
        TakeMessages();
        FLog.Take();
        FManager->SetCurrentCity(0, 0, QString(), 0);
    }
    // Handles pending events left by the closed windows before the next case starts.
    void cleanup() { QCoreApplication::processEvents(); }

    // Runs first, on the empty database.
    void addingBelowNothingDoesNothing()
    {
        auto w = Open(true);
        QCOMPARE(w->GridCountry()->model()->rowCount(), 0);
        // The record returned by OnNextDetail shows whether a detail window opened. With no
        // country row there is nothing to add a region or city under, so Opened stays false.
        auto region = OnNextDetail(Cancel);
        w->ActRegionAdd()->trigger();
        QCoreApplication::processEvents();
        QVERIFY(!region->Opened);
        auto city = OnNextDetail(Cancel);
        w->ActCityAdd()->trigger();
        QCoreApplication::processEvents();
        QVERIFY(!city->Opened);
        // Edit and delete have no row either.
        w->ActCountryEdit()->trigger();
        w->ActCountryDelete()->trigger();
        QCoreApplication::processEvents();
        QVERIFY(TakeMessages().isEmpty());
        QVERIFY(FLog.Take().isEmpty());

        // The rows of the following cases.
        FPoland = FDb->Country(QStringLiteral("Polska"));
        FGermany = FDb->Country(QStringLiteral("Niemcy"));
        FMazovia = FDb->Region(FPoland, QStringLiteral("Mazowieckie"));
        FLesser = FDb->Region(FPoland, QStringLiteral("Małopolskie"));
        FBavaria = FDb->Region(FGermany, QStringLiteral("Bawaria"));
        FWarsaw = FDb->City(FMazovia, QStringLiteral("Warszawa"));
        FRadom = FDb->City(FMazovia, QStringLiteral("Radom"));
        FCracow = FDb->City(FLesser, QStringLiteral("Kraków"));
        FMunich = FDb->City(FBavaria, QStringLiteral("Monachium"));
        // This party gives Warszawa an address, which is why deleting Warszawa is refused in
        // refusedDeletes.
        FDb->PartyIn(FWarsaw, QStringLiteral("Firma warszawska"));
    }

    void gridsFollowEachOther()
    {
        auto w = Open(true);
        QCOMPARE(Names(w->GridCountry()), (QStringList{"Niemcy", "Polska"}));
        // With no remembered city the window stands on the first row of each grid: Niemcy, its
        // only region Bawaria, its only city Monachium.
        QCOMPARE(Position(*w), (QList<qint32>{FGermany, FBavaria, FMunich}));
        Click(w->GridCountry(), FPoland);
        // Clicking Polska refills both lower grids: regions in name order, then the cities of the
        // first region, Małopolskie, which has only Kraków.
        QCOMPARE(Names(w->GridRegion()), (QStringList{"Małopolskie", "Mazowieckie"}));
        QCOMPARE(Names(w->GridCity()), QStringList{"Kraków"});
        Click(w->GridRegion(), FMazovia);
        QCOMPARE(Names(w->GridCity()), (QStringList{"Radom", "Warszawa"}));
        // After Mazowieckie the city grid moves to its first row in name order, Radom rather than
        // Warszawa.
        QCOMPARE(Position(*w), (QList<qint32>{FPoland, FMazovia, FRadom}));
    }

    void pickingACity()
    {
        {
            // The block scope destroys the choosing window before the manager's fields are
            // checked.
            auto w = Open(false);
            QVERIFY(w->ButtonOk()->isVisible());
            Click(w->GridCountry(), FPoland);
            Click(w->GridRegion(), FMazovia);
            Click(w->GridCity(), FWarsaw);
            w->ButtonOk()->click();
            // OK in choosing mode accepts the dialog and stores city, region, country and city
            // name in the manager.
            QCOMPARE(w->result(), int(QDialog::Accepted));
        }
        QCOMPARE(FManager->CurrentCityId, FWarsaw);
        QCOMPARE(FManager->CurrentRegionId, FMazovia);
        QCOMPARE(FManager->CurrentCountryId, FPoland);
        QCOMPARE(FManager->CurrentCityName, QStringLiteral("Warszawa"));
        // The lists were closed with the window.
        QVERIFY(!FManager->CountryList()->IsOpen());

        // The next opening stands on the same three rows.
        auto again = Open(true);
        QCOMPARE(Position(*again), (QList<qint32>{FPoland, FMazovia, FWarsaw}));
    }

    void doubleClickOnACity()
    {
        // Preset so that the choosing window opens on Kraków under Małopolskie and Polska.
        FManager->SetCurrentCity(FCracow, FLesser, QStringLiteral("Kraków"), FPoland);
        auto choosing = Open(false);
        Click(choosing->GridCity(), FCracow);
        // In choosing mode a double click accepts, just as OK does.
        QTest::mouseDClick(choosing->GridCity()->viewport(), Qt::LeftButton, {},
                           choosing->GridCity()->visualRect(choosing->GridCity()->currentIndex()).center());
        QCOMPARE(choosing->result(), int(QDialog::Accepted));
        QCOMPARE(FManager->CurrentCityId, FCracow);

        // Browsing: the double click edits the city instead.
        auto browsing = Open(true);
        QVERIFY(!browsing->ButtonOk()->isVisible());
        QVERIFY(!browsing->ButtonOk()->isEnabled());
        QVERIFY(!browsing->ButtonCancel()->isVisible());
        auto seen = OnNextDetail(Cancel);
        Click(browsing->GridCity(), FCracow);
        QTest::mouseDClick(browsing->GridCity()->viewport(), Qt::LeftButton, {},
                           browsing->GridCity()->visualRect(browsing->GridCity()->currentIndex()).center());
        QVERIFY(seen->Opened);
        // The edit title is formatted with the city's current name.
        QCOMPARE(seen->Title, zorFormat(strtxtCustomerAddress_015, QStringLiteral("Kraków")));
        QVERIFY(browsing->isVisible());
        // Enter on a country edits the country.
        seen = OnNextDetail(Cancel);
        // Return on the country grid opens the country's edit detail, titled with that country's
        // name.
        QTest::keyClick(browsing->GridCountry(), Qt::Key_Return);
        QCOMPARE(seen->Title, zorFormat(strtxtCustomerAddress_018, QStringLiteral("Polska")));
    }

    void refusedDeletes_data()
    {
        // level indexes both the del and name arrays in the test: 0 country, 1 region, 2 city.
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("error");
        QTest::newRow("country with regions") << 0 << strtxtCustomerAddress_028 << strtxtCustomerAddress_029;
        QTest::newRow("region with cities") << 1 << strtxtCustomerAddress_030 << strtxtCustomerAddress_031;
        QTest::newRow("city of an address") << 2 << strtxtCustomerAddress_026 << strtxtCustomerAddress_027;
    }
    void refusedDeletes()
    {
        QFETCH(int, level);
        QFETCH(QString, question);
        QFETCH(QString, error);
        // Standing on Warszawa makes each level's current row one with dependants: Polska has
        // regions, Mazowieckie has cities, Warszawa has a party address.
        FManager->SetCurrentCity(FWarsaw, FMazovia, QStringLiteral("Warszawa"), FPoland);
        auto w = Open(true);
        const QList<qint32> before = Position(*w);
        QAction *del[] = {w->ActCountryDelete(), w->ActRegionDelete(), w->ActCityDelete()};
        const QString name[] = {QStringLiteral("Polska"), QStringLiteral("Mazowieckie"), QStringLiteral("Warszawa")};
        // Yes to the confirmation makes the window really try the delete, which then fails with
        // the error message.
        zorMessageSeam::AnswerNext(TMessageResult::Yes);
        del[level]->trigger();
        // Exactly two messages, the question and then the error, both formatted with the row's
        // name.
        QCOMPARE(TakeMessages(), (QList<TShownMessage>{{TMessageFace::Question, zorFormat(question, name[level])},
                                                       {TMessageFace::Error, zorFormat(error, name[level])}}));
        // A refused delete leaves the position and the rows as they were and sends no notice.
        QCOMPARE(Position(*w), before);
        QVERIFY(Names(w->GridCountry()).contains(QStringLiteral("Polska")));
        QVERIFY(FLog.Take().isEmpty());
    }

    void addEditDeletePerLevel()
    {
        auto w = Open(true);
        // Country
        auto seen = OnNextDetail(TypeAndOk(QStringLiteral("  Czechy ")));
        w->ActCountryAdd()->trigger();
        QCOMPARE(seen->Title, strtxtCustomerAddress_019);
        // After the add the window stands on the new row; a new country has no regions, so the
        // region grid is empty.
        const qint32 cz = FManager->LastCountryId;
        QVERIFY(cz > 0);
        QCOMPARE(CurrentId(w->GridCountry()), cz);
        QCOMPARE(w->GridRegion()->model()->rowCount(), 0);
        // Each notice is the message, an entity code and the row id; in this test 1236 is the
        // country code, 1235 the region code and 1234 the city code.
        QCOMPARE(FLog.Take(), (QList<TNotice>{{WM_RECORD_ADDED, 1236, cz}}));
        // Region under the new country
        seen = OnNextDetail(TypeAndOk(QStringLiteral("Morawy")));
        w->ActRegionAdd()->trigger();
        QCOMPARE(seen->Title, strtxtCustomerAddress_024);
        const qint32 mor = FManager->LastRegionId;
        // The new region is stored under the current country, here the new Czechy.
        QCOMPARE(FDb->Int(QStringLiteral("select id_kraj from REGIONY where id = %1").arg(mor)), cz);
        QCOMPARE(CurrentId(w->GridRegion()), mor);
        QCOMPARE(FLog.Take(), (QList<TNotice>{{WM_RECORD_ADDED, 1235, mor}}));
        // City under the new region
        seen = OnNextDetail(TypeAndOk(QStringLiteral("Brno")));
        w->ActCityAdd()->trigger();
        QCOMPARE(seen->Title, strtxtCustomerAddress_014);
        const qint32 brno = FManager->LastCityId;
        QCOMPARE(Position(*w), (QList<qint32>{cz, mor, brno}));
        QCOMPARE(FLog.Take(), (QList<TNotice>{{WM_RECORD_ADDED, 1234, brno}}));

        // Duplicates are information, and the window stays open on the name.
        seen = OnNextDetail(TypeAndOk(QStringLiteral("BRNO")));
        w->ActCityAdd()->trigger();
        QVERIFY(seen->StayedOpen && seen->NameFocused);
        QCOMPARE(
            TakeMessages(),
            (QList<TShownMessage>{{TMessageFace::Info, zorFormat(strtxtCustomerAddress_012, QStringLiteral("BRNO"))}}));
        seen = OnNextDetail(TypeAndOk(QStringLiteral("morawy")));
        w->ActRegionAdd()->trigger();
        QCOMPARE(TakeMessages(), (QList<TShownMessage>{{TMessageFace::Info, zorFormat(strtxtCustomerAddress_022,
                                                                                      QStringLiteral("morawy"))}}));
        // A name of blanks alone gives the warning without any name in it, and the detail stays
        // open.
        seen = OnNextDetail(TypeAndOk(QStringLiteral("   ")));
        w->ActCountryAdd()->trigger();
        QVERIFY(seen->StayedOpen && seen->NameFocused);
        QCOMPARE(TakeMessages(), (QList<TShownMessage>{{TMessageFace::Warning, strtxtCustomerAddress_017}}));
        QVERIFY(FLog.Take().isEmpty());

        // Edits keep the entries where they are.
        seen = OnNextDetail(TypeAndOk(QStringLiteral("Brno-město")));
        w->ActCityEdit()->trigger();
        QCOMPARE(seen->Title, zorFormat(strtxtCustomerAddress_015, QStringLiteral("Brno")));
        QCOMPARE(Position(*w), (QList<qint32>{cz, mor, brno}));
        QCOMPARE(Names(w->GridCity()), QStringList{"Brno-město"});
        QCOMPARE(FLog.Take(), (QList<TNotice>{{WM_RECORD_CHANGED, 1234, brno}}));
        seen = OnNextDetail(TypeAndOk(QStringLiteral("Morava")));
        w->ActRegionEdit()->trigger();
        // Renaming the region keeps its link to the country.
        QCOMPARE(FDb->Int(QStringLiteral("select id_kraj from REGIONY where id = %1").arg(mor)), cz);
        QCOMPARE(FLog.Take(), (QList<TNotice>{{WM_RECORD_CHANGED, 1235, mor}}));
        seen = OnNextDetail(TypeAndOk(QStringLiteral("Czechy (Republika)")));
        w->ActCountryEdit()->trigger();
        QCOMPARE(seen->Title, zorFormat(strtxtCustomerAddress_018, QStringLiteral("Czechy")));
        QCOMPARE(Position(*w), (QList<qint32>{cz, mor, brno}));
        QCOMPARE(FLog.Take(), (QList<TNotice>{{WM_RECORD_CHANGED, 1236, cz}}));

        // Deletes, from the bottom up.
        for (auto [action, id, entity] :
             {std::tuple{w->ActCityDelete(), brno, 1234}, std::tuple{w->ActRegionDelete(), mor, 1235},
              std::tuple{w->ActCountryDelete(), cz, 1236}}) {
            zorMessageSeam::AnswerNext(TMessageResult::Yes);
            action->trigger();
            QCOMPARE(TakeMessages().size(), 1);
            QCOMPARE(FLog.Take(), (QList<TNotice>{{WM_RECORD_DELETED, entity, id}}));
        }
        QVERIFY(!Names(w->GridCountry()).contains(QStringLiteral("Czechy (Republika)")));
        // The country row is gone from the table, not just from the grid.
        QCOMPARE(FDb->Int(QStringLiteral("select count(*) from KRAJE where id = %1").arg(cz)), 0);
    }

    void citySearch()
    {
        FManager->SetCurrentCity(FWarsaw, FMazovia, QStringLiteral("Warszawa"), FPoland);
        auto w = Open(true);
        QVERIFY(!w->SearchPanel()->isVisible());
        w->ActSearchPanel()->trigger();
        QVERIFY(w->SearchPanel()->isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), w->EditSearch());
        // Typing alone does not filter; only Return or the search action applies the text, so both
        // cities are still listed here.
        QTest::keyClicks(w->EditSearch(), QStringLiteral("  rad "));
        QCOMPARE(Names(w->GridCity()), (QStringList{"Radom", "Warszawa"})); // not before Enter
        QTest::keyClick(w->EditSearch(), Qt::Key_Return);
        // "  rad " finds Radom, so the blanks around the text are dropped.
        QCOMPARE(Names(w->GridCity()), QStringList{"Radom"});
        w->EditSearch()->setText(QStringLiteral("%"));
        w->ActSearch()->trigger();
        // A percent sign lists no city at all.
        QCOMPARE(Names(w->GridCity()), QStringList());
        w->EditSearch()->setText(QStringLiteral("RADOM"));
        w->ActSearch()->trigger();
        // The upper-case text still finds Radom, so the search ignores case.
        QCOMPARE(CurrentId(w->GridCity()), FRadom);
        // Hiding the panel lists every city again and stays on the one found.
        w->ActSearchPanel()->trigger();
        QVERIFY(!w->SearchPanel()->isVisible());
        QCOMPARE(Names(w->GridCity()), (QStringList{"Radom", "Warszawa"}));
        QCOMPARE(CurrentId(w->GridCity()), FRadom);
    }

    void layoutShortcutsAndStyle()
    {
        auto w = Open(true);
        QCOMPARE(w->ActCountryAdd()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
        QCOMPARE(w->ActCountryEdit()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));
        QCOMPARE(w->ActCountryDelete()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
        QCOMPARE(w->ActCountryAdd()->text(), QStringLiteral("Dodaj nowy kraj do listy"));
        auto seen = OnNextDetail(Cancel);
        // Ctrl+N adds a country even with focus on the city grid, as the title of the add detail
        // shows.
        QTest::keyClick(w->GridCity(), Qt::Key_N, Qt::ControlModifier);
        QVERIFY(seen->Opened);
        QCOMPARE(seen->Title, strtxtCustomerAddress_019);

        // Once the city grid has its width, each grid's only column fills the grid less 22 pixels,
        // and the splitter's three panes are equal to within 2 pixels.
        w->resize(931, 500);
        QTRY_VERIFY(w->GridCity()->width() > 250);
        for (QTableView *grid : {w->GridCountry(), w->GridRegion(), w->GridCity()})
            QCOMPARE(grid->columnWidth(0), grid->width() - 22);
        const QList<int> panes = w->Splitter()->sizes();
        QVERIFY(qAbs(panes[0] - panes[2]) <= 2 && qAbs(panes[1] - panes[2]) <= 2);
        // The bar's style sheet is built from the bar style kept in the ini.
        QCOMPARE(w->BarCity()->styleSheet(), zorStyle::BarStyleSheet(FDb->Ini()->GetBarStyle()));
        // Switching the language retranslates the open window; QTRY waits for the title to follow.
        QVERIFY(TModuleDispacher::SetActiveLanguage(TModuleDispacher::English));
        QTRY_COMPARE(w->windowTitle(), QStringLiteral("Countries, regions, cities"));
        QCOMPARE(w->ActCountryDelete()->text(), QStringLiteral("Delete country from the list"));
        QCOMPARE(w->ActCountryDelete()->iconText(), QStringLiteral("Delete"));
    }

    // The town's position in the city detail: both coordinates or none;
    // a point or a comma; anything else warns and saves nothing.
    void cityPosition_data()
    {
        QTest::addColumn<QString>("lat");
        QTest::addColumn<QString>("lon");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QPointF>("position"); // null: none
        QTest::newRow("both") << "51.40"
                              << "21,15" << true << QPointF(51.40, 21.15);
        QTest::newRow("negative, with blanks") << " -33.9 "
                                               << "-70.5" << true << QPointF(-33.9, -70.5);
        QTest::newRow("none") << ""
                              << "" << true << QPointF();
        QTest::newRow("latitude alone") << "51.4"
                                        << "" << false << QPointF();
        QTest::newRow("longitude alone") << ""
                                         << "21.1" << false << QPointF();
        QTest::newRow("latitude out of range") << "90.5"
                                               << "21" << false << QPointF();
        QTest::newRow("longitude out of range") << "51"
                                                << "-181" << false << QPointF();
        QTest::newRow("not a number") << "51.4a"
                                      << "21" << false << QPointF();
    }
    void cityPosition()
    {
        QFETCH(QString, lat);
        QFETCH(QString, lon);
        QFETCH(bool, saved);
        QFETCH(QPointF, position);
        // A known position first, so that a refused save shows it kept.
        const QPointF before(50.5, 20.5);
        // A known position is saved first; the detail shows it with six decimals, e.g. 50.5 as
        // "50.500000".
        QVERIFY(FManager->SaveCity(FRadom, 0, QStringLiteral("Radom"), before).Ok());
        TFormCityDetail w(FManager.get(), &FLog, 0, FRadom, QStringLiteral("Radom"));
        QCOMPARE(w.EditLatitude()->text(), QStringLiteral("50.500000"));
        w.EditLatitude()->setText(lat);
        w.EditLongitude()->setText(lon);
        // OkClick is called directly, without exec, so the result is read from the dialog
        // afterwards.
        w.OkClick();
        const std::optional<QPointF> stored = FManager->CityPosition(FRadom);
        if (saved) {
            QVERIFY(TakeMessages().isEmpty());
            QCOMPARE(w.result(), int(QDialog::Accepted));
            QCOMPARE(stored.has_value(), !position.isNull());
            if (stored) {
                // Compared at hundredths to avoid float noise: 21.15 and the stored value both
                // round to 2115.
                QCOMPARE(qRound(stored->x() * 100), qRound(position.x() * 100));
                QCOMPARE(qRound(stored->y() * 100), qRound(position.y() * 100));
            }
        } else {
            QCOMPARE(TakeMessages(),
                     (QList<TShownMessage>{{TMessageFace::Warning, zorTr("TFormCityDetail.BadPosition")}}));
            // A refused entry leaves the earlier position as it was.
            QCOMPARE(stored, std::optional<QPointF>(before));
        }
        // The notices of this case's saves are not checked; they are drained here.
        FLog.Take();
    }

    void mainWindowCommands()
    {
        // The bare widget is the parent of the created actions, and they are added to its actions.
        QWidget main;
        TModuleCustomerManager module(FDb->Connection());
        TCustomerManager customers(TCustomerManager::KindCustomers, module, FDb->Ini(), FManager.get());
        QAction *region = CreateAkcTabRegion(&main, FManager.get());
        QAction *position = CreateAkcTabPosition(&main, &customers);
        QAction *addressType = CreateAkcTabAddressType(&main, &customers);
        QCOMPARE(region->objectName(), QStringLiteral("AkcTabRegion"));
        QCOMPARE(region->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_0));
        QCOMPARE(position->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_8));
        QCOMPARE(addressType->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_9));
        QCOMPARE(region->text(), QStringLiteral("Kraje, regiony, miasta"));
        QCOMPARE(position->text(), QStringLiteral("Stanowiska"));
        QCOMPARE(addressType->text(), QStringLiteral("Typy adresów"));
        QVERIFY(main.actions().contains(region));

        // The command opens the window in browsing mode, modal over the main window.
        bool browsing = false;
        QObject *receiver = nullptr;
        // trigger opens the window modally and returns only after it closes, so this zero timer
        // runs inside that loop, records the mode and parent, and closes the window.
        QTimer::singleShot(0, [&] {
            TFormRegionList *w = TFormRegionList::Instance();
            QVERIFY(w);
            browsing = w->IsBrowsing();
            receiver = w->parent();
            w->ButtonClose()->click();
        });
        region->trigger();
        QVERIFY(browsing);
        QCOMPARE(receiver, &main);
        // After closing, Instance returns null, so no window is left open.
        QVERIFY(!TFormRegionList::Instance());

        QVERIFY(TModuleDispacher::SetActiveLanguage(TModuleDispacher::English));
        // The created actions are retranslated too, without being created again.
        QTRY_COMPARE(region->text(), QStringLiteral("Countries, regions, cities"));
        QCOMPARE(position->text(), QStringLiteral("List of positions"));
    }
};

QTEST_MAIN(TestRegionList)
#include "tst_frmRegionList.moc"
