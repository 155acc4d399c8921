// The sales chance windows against a real database: which chances the list
// shows for each command, user and search text; its pop-up by user type;
// turning a chance into a customer with each answer of the server;
// deleting a chance and its window; the chance window's notifications;
// the chance data window's rights and saves; the source dictionary's
// system rows.

#include "customerFixture.h"
#include "fbConnection.h"
#include "fbQuery.h"
#include "fbTransaction.h"
#include "frmAppMessages.h"
#include "frmChanceSourceList.h"
#include "frmCustChanceDetail.h"
#include "frmCustChansesList.h"
#include "frmCustomer.h"
#include "locationsFixture.h"
#include "modChanceManager.h"
#include "modCustomer.h"
#include "modCustomerGridList.h"
#include "modCustomerManager.h"
#include "testDatabase.h"
#include "zorGridSearch.h"
#include "zorNotify.h"
#include "zorResources.h"
#include "zorTestEnv.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>

namespace {
// Returns the text of the last message shown since the previous clear, or an empty string when
// none was shown. It then clears the record, so each check sees only the messages raised after the
// one before it.
QString LastMessage()
{
    const QList<TShownMessage> m = zorMessageSeam::Shown();
    zorMessageSeam::ClearShown();
    return m.isEmpty() ? QString() : m.last().Text;
}

// Reads the name column of every row the list shows. It sorts the names, so the data rows can give
// expected names alphabetically whatever order the grid has.
QStringList Names(const TFormCustChansesList &list)
{
    QStringList out;
    for (int r = 0; r < list.View()->rowCount(); ++r)
        out << list.View()->index(r, TFormCustChansesList::ColName).data().toString();
    out.sort();
    return out;
}

// Finds the row the view holds for the id and returns the model index of the given column in that
// row.
QModelIndex IndexOf(const TFormCustChansesList &list, qint32 id, int column)
{
    return list.View()->index(list.View()->RowOfId(id), column);
}
} // namespace

// Drives the chance list, chance window, chance data window and source list against the shared
// customer database. The fixture data is rebuilt before every test function by init, and window
// notices are caught in FLog instead of being posted to the application.
class TestChanceWindows : public QObject {
    Q_OBJECT
    TCustomerEnv *F = nullptr;
    // The module is built on the shared connection and must outlive FChances, which is built on
    // it; cleanupTestCase resets them in that order.
    std::unique_ptr<TModuleChanceManager> FModule;
    std::unique_ptr<TChanceManager> FChances;
    // Receives the notices the windows send. Take returns and empties them, so each check sees
    // only what the step under test posted.
    TNoticeLog FLog;
    // Users: FMe (type 1, the suite's user) and a limited-access user.
    qint32 FMe = 0, FOtherUser = 0, FLimited = 0, FSource = 0;
    // Chances: FMine (FMe's, linked to him, 0 %), the others of other owners.
    qint32 FMine = 0, FPercent = 0, FPercentNot = 0, FUnderscore = 0, FUnderscoreNot = 0, FQuoted = 0, FInCity = 0;
    // The city that only FInCity lies in, used by the city search row.
    qint32 FLimitedChance = 0, FCity = 0;

    // Builds the context a window gets for the given user id and type. The user is active, the
    // customer and producer managers come from the shared environment, and notices go to FLog.
    TScaleWindowContext Context(qint32 userId, int userType)
    {
        TScaleWindowContext c;
        c.Customers = F->Customers.get();
        c.Producers = F->Producers.get();
        c.Receiver = &FLog;
        c.User.Id = userId;
        c.User.UserType = userType;
        c.User.Active = 1;
        return c;
    }
    // Runs a one-value query in its own committed transaction and returns the first column of the
    // first row as an integer, or 0 when the query returns no row.
    qint32 Int(const QString &sql)
    {
        TFbTransaction tr(*F->Connection);
        TFbQuery q(tr, sql);
        q.Open();
        const qint32 v = q.Next() ? q.Field(0).AsInt() : 0;
        q.Close();
        tr.Commit();
        return v;
    }
    // Creates a chance named name, authored by author, in cityId or CityA when cityId is 0. It
    // then sets its percentage, points it at FSource and sets the NIP to the id's own text. %3
    // appears twice, so the same arg fills both the NIP and the WHERE; for id 57 the NIP becomes
    // '57'. Each chance thus gets its own NIP, which addToCustomers relies on.
    qint32 Chance(const QString &name, qint32 author, int percent, qint32 cityId = 0)
    {
        TCustomerFixture &f = *F->Fix;
        const qint32 id = f.Party(zorPartyType::Chance, name, cityId > 0 ? cityId : F->CityA, author);
        f.Exec(QStringLiteral("UPDATE KLIENCI SET SZANSA = %1, ID_ZRODLO_POZYSKANIA = %2, NIP = '%3' WHERE ID = %3")
                   .arg(percent)
                   .arg(FSource)
                   .arg(id));
        return id;
    }
    // Runs a search through the panel: the list reopens once the timer fires.
    void Search(TFormCustChansesList &list, const QString &text)
    {
        // Setting the text starts the panel's delay timer. The first check proves the edit armed
        // it; the second waits up to three seconds for it to fire and reopen the list.
        list.SearchPanel()->Edit()->setText(text);
        QVERIFY(list.SearchPanel()->Timer()->isActive());
        QTRY_VERIFY_WITH_TIMEOUT(!list.SearchPanel()->Timer()->isActive(), 3000);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Messages are answered automatically. Polish is the active language, so captions can be
        // compared with Polish texts such as the grid's column title and the source list's window
        // title.
        zorTestEnv::UseTemporaryHome();
        zorMessageSeam::SetAutoAnswer(true);
        QVERIFY(TModuleDispacher::SetActiveLanguage(TModuleDispacher::Polish));
        try {
            F = &TCustomerEnv::Get(TFbTestMode::Local);
        }
        TREMOLA_DB_CATCH
        FModule = std::make_unique<TModuleChanceManager>(*F->Connection);
        FChances = std::make_unique<TChanceManager>(*FModule, nullptr);
    }
    void cleanupTestCase()
    {
        // The manager goes before the module it was built on, then the test database is dropped.
        FChances.reset();
        FModule.reset();
        TCustomerEnv::DropAll();
    }
    void init()
    {
        // Rebuilds the parties for every test function. The chances, the link of FMe to FMine and
        // the link of FLimited to FLimitedChance are what the list and rights checks count on.
        TCustomerFixture &f = *F->Fix;
        f.ClearParties();
        // The time of day in milliseconds is used as a suffix, so the users, source and city
        // created by one init get names that differ from those created by an earlier call.
        const int n = QTime::currentTime().msecsSinceStartOfDay();
        FMe = F->UserId;
        FOtherUser = f.User(QStringLiteral("Ewa"), QStringLiteral("Inna %1").arg(n), utUser);
        FLimited = f.User(QStringLiteral("Olga"), QStringLiteral("Wąska %1").arg(n), utLimitedAccess);
        FSource = f.Exec(QStringLiteral("INSERT INTO SZANSE_ZRODLA (NAZWA) VALUES ('Targi %1') RETURNING ID").arg(n));
        FCity = f.City(QStringLiteral("Świnoujście %1").arg(n));
        // Eight chances are made. The names carry %, _, quotes and an apostrophe, so searches can
        // show these match themselves. The percentages differ (0, 50, 60 … 100, 10), so sorting by
        // chance has one row at each end.
        FMine = Chance(QStringLiteral("Alfa"), FMe, 0);
        f.Link(FMe, FMine);
        FPercent = Chance(QStringLiteral("Rabat 50% stały"), FOtherUser, 50);
        FPercentNot = Chance(QStringLiteral("Rabat 500 stały"), FOtherUser, 60);
        FUnderscore = Chance(QStringLiteral("Kod a_b"), FOtherUser, 70);
        FUnderscoreNot = Chance(QStringLiteral("Kod axb"), FOtherUser, 80);
        FQuoted = Chance(QStringLiteral("Hurt \"Łąka\" O'Brien"), FOtherUser, 90);
        FInCity = Chance(QStringLiteral("Nadmorska"), FOtherUser, 100, FCity);
        FLimitedChance = Chance(QStringLiteral("Wąska szansa"), FOtherUser, 10);
        f.Link(FLimited, FLimitedChance);
        // Drops the notices and messages the setup produced, so each test starts with both empty.
        FLog.Take();
        zorMessageSeam::ClearShown();
    }

    // "Refresh" lists the user's own chances; "show all" and every search
    // list all of them, for a limited-access user only his configured ones.
    // Search texts are literal: quotes, % and _ match themselves.
    void listShowsChances_data()
    {
        // One row per user type and command. "refresh" does nothing after opening, "all" triggers
        // show-all, and "search" types text through the panel.
        QTest::addColumn<int>("userType");
        QTest::addColumn<QString>("command"); // refresh, all, or search
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        const QStringList all = {"Alfa",      "Hurt \"Łąka\" O'Brien", "Kod a_b",         "Kod axb",
                                 "Nadmorska", "Rabat 50% stały",       "Rabat 500 stały", "Wąska szansa"};
        QTest::newRow("refresh") << int(utUser) << "refresh" << QString() << QStringList{"Alfa"};
        QTest::newRow("show all") << int(utUser) << "all" << QString() << all;
        // A text of one space is searched as empty and lists every chance.
        QTest::newRow("empty search") << int(utAdministrator) << "search"
                                      << " " << all;
        QTest::newRow("percent") << int(utUser) << "search"
                                 << "50%" << QStringList{"Rabat 50% stały"};
        QTest::newRow("underscore") << int(utUser) << "search"
                                    << "a_b" << QStringList{"Kod a_b"};
        QTest::newRow("quotes") << int(utUser) << "search"
                                << "\"Łąka\" O'B" << QStringList{"Hurt \"Łąka\" O'Brien"};
        QTest::newRow("city") << int(utUser) << "search"
                              << "Świnoujście" << QStringList{"Nadmorska"};
        // Text shaped like SQL finds no chance; the count check below shows the chance rows are
        // still there afterwards.
        QTest::newRow("sql text") << int(utUser) << "search"
                                  << "'; DELETE FROM KLIENCI; --" << QStringList{};
        QTest::newRow("limited refresh") << int(utLimitedAccess) << "refresh" << QString()
                                         << QStringList{"Wąska szansa"};
        QTest::newRow("limited all") << int(utLimitedAccess) << "all" << QString() << QStringList{"Wąska szansa"};
        QTest::newRow("limited search") << int(utLimitedAccess) << "search"
                                        << "a" << QStringList{"Wąska szansa"};
    }
    void listShowsChances()
    {
        QFETCH(int, userType);
        QFETCH(QString, command);
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        // Limited-access rows log in as FLimited, who is linked only to FLimitedChance; every
        // other row uses FMe, who is linked to FMine.
        const qint32 user = userType == utLimitedAccess ? FLimited : FMe;
        // Opening the list performs the refresh: FMe alone sees only FMine unless show-all or a
        // search follows.
        TFormCustChansesList list(Context(user, userType), FChances.get());
        if (command == QLatin1String("all"))
            list.Action("actShowAllChances")->trigger();
        else if (command == QLatin1String("search"))
            Search(list, text);
        QCOMPARE(Names(list), expected);
        QCOMPARE(LastMessage(), QString());
        // At least the eight chances made by init must remain with TYP 3 after any command,
        // including the search text that holds a DELETE statement.
        QVERIFY(Int(QStringLiteral("SELECT COUNT(*) FROM KLIENCI WHERE TYP = 3")) >= 8);
    }

    // Keystrokes within the delay reopen the list once, with the last text;
    // the search field holds no more than the procedure takes.
    void searchWaitsForTheLastKeystroke()
    {
        TFormCustChansesList list(Context(FMe, utUser), FChances.get());
        // The edit's length limit equals the list's constant, so a search text never exceeds what
        // the procedure accepts.
        QCOMPARE(list.SearchPanel()->Edit()->maxLength(), TFormCustChansesList::SearchMaxLength);
        int reopened = 0;
        // The counter connection is tied to this local object, so it is cut when the test returns
        // and later tests' resets are not counted.
        QObject counting; // the count ends with this test
        connect(FChances->QChancesList(), &QAbstractItemModel::modelReset, &counting, [&] { ++reopened; });
        // The second text arrives after 100 ms and restarts the pending timer. Only one reset must
        // follow, and it must carry "Rabat 5", which matches both "Rabat 50% stały" and "Rabat 500
        // stały".
        list.SearchPanel()->Edit()->setText(QStringLiteral("Ra"));
        QTest::qWait(100);
        list.SearchPanel()->Edit()->setText(QStringLiteral("Rabat 5"));
        QTRY_VERIFY_WITH_TIMEOUT(!list.SearchPanel()->Timer()->isActive(), 3000);
        QCOMPARE(reopened, 1);
        QCOMPARE(Names(list), (QStringList{"Rabat 50% stały", "Rabat 500 stały"}));
    }

    // The rows: the type icon, the chance as "n %" (0 % too); a title click
    // sorts by that column, the next one the other way, its title bold.
    void gridShowsAndSorts()
    {
        TFormCustChansesList list(Context(FMe, utUser), FChances.get());
        list.Action("actShowAllChances")->trigger();
        QCOMPARE(IndexOf(list, FMine, TFormCustChansesList::ColChance).data().toString(), QStringLiteral("0 %"));
        QCOMPARE(IndexOf(list, FInCity, TFormCustChansesList::ColChance).data().toString(), QStringLiteral("100 %"));
        QVERIFY(!IndexOf(list, FMine, TFormCustChansesList::ColIcon).data(Qt::DecorationRole).isNull());
        QCOMPARE(list.View()->headerData(TFormCustChansesList::ColChance, Qt::Horizontal).toString(),
                 QStringLiteral("Szansa (%)"));

        QHeaderView *header = list.Grid()->horizontalHeader();
        // Calling the header's signal directly emits it as a title click would. The first click
        // sorts by chance ascending, so FMine at 0 % comes first and the title turns bold.
        header->sectionClicked(TFormCustChansesList::ColChance);
        QCOMPARE(list.View()->IdAt(0), FMine);
        QVERIFY(list.View()
                    ->headerData(TFormCustChansesList::ColChance, Qt::Horizontal, Qt::FontRole)
                    .value<QFont>()
                    .bold());
        // The second click on the same title reverses the order, so FInCity at 100 % leads.
        header->sectionClicked(TFormCustChansesList::ColChance);
        QCOMPARE(list.View()->IdAt(0), FInCity);
        // Switching to the name column sorts by name ascending, so Alfa leads and the chance title
        // loses its bold font.
        header->sectionClicked(TFormCustChansesList::ColName);
        QCOMPARE(list.View()->IdAt(0), FMine);
        QVERIFY(!list.View()
                     ->headerData(TFormCustChansesList::ColChance, Qt::Horizontal, Qt::FontRole)
                     .value<QFont>()
                     .bold());
        // The order holds when the list is read again.
        list.Action("AkcCustomerRefreshList")->trigger();
        list.Action("actShowAllChances")->trigger();
        QCOMPARE(list.View()->IdAt(0), FMine);
        QCOMPARE(list.View()->IdAt(list.View()->rowCount() - 1), FLimitedChance);
    }

    void popupByUserType_data()
    {
        QTest::addColumn<int>("userType");
        QTest::addColumn<bool>("popup");
        QTest::newRow("user") << int(utUser) << true;
        QTest::newRow("administrator") << int(utAdministrator) << true;
        QTest::newRow("limited access") << int(utLimitedAccess) << false;
    }
    void popupByUserType()
    {
        QFETCH(int, userType);
        QFETCH(bool, popup);
        // Only limited-access users get no pop-up menu, and without one the grid does not ask for
        // a custom context menu.
        TFormCustChansesList list(Context(FMe, userType), FChances.get());
        QCOMPARE(list.PopupMenu() != nullptr, popup);
        QCOMPARE(list.Grid()->contextMenuPolicy() == Qt::CustomContextMenu, popup);
        if (popup) {
            QVERIFY(list.PopupMenu()->actions().contains(list.Action("actShowAllChances")));
            // Handing a chance to a limited-access user links it to him.
            QVERIFY(list.SelectId(FMine));
            // Assigning writes one row into UZYTKOWNICY_KLIENCI pairing FLimited with FMine; the
            // count proves exactly one such link exists.
            list.AssignToUser(FLimited);
            QCOMPARE(Int(QStringLiteral("SELECT COUNT(*) FROM UZYTKOWNICY_KLIENCI WHERE ID_UZYTKOWNIK = %1 AND "
                                        "ID_KLIENT = %2")
                             .arg(FLimited)
                             .arg(FMine)),
                     1);
        }
    }

    // Each answer of the server to "add to customers": success makes the
    // chance a customer under the same id, announced as an added customer,
    // and takes it off the list; refusals say why and change nothing.
    void addToCustomers_data()
    {
        // Selects what is set up before adding: nothing; a customer named Alfa; another customer
        // with FMine's NIP; or an author other than FMe.
        QTest::addColumn<QString>("clash"); // none, name, nip, author
        QTest::addColumn<QString>("message");
        QTest::newRow("success") << "none" << QString();
        QTest::newRow("name exists") << "name" << zorFormat(strtxtCustChanses_011, QStringLiteral("Alfa"));
        // The NIP message needs FMine's id, which is unknown when the data rows are built, so it
        // is formatted again in the test body.
        QTest::newRow("nip exists") << "nip" << zorFormat(strtxtCustChanses_010, QString());
        QTest::newRow("not the author") << "author" << QString(strtxtCustChanses_022);
    }
    void addToCustomers()
    {
        QFETCH(QString, clash);
        QFETCH(QString, message);
        TCustomerFixture &f = *F->Fix;
        // Chance gave FMine the NIP equal to its own id text, so this is the NIP a clashing
        // customer must copy.
        const QString nip = QString::number(FMine);
        if (clash == QLatin1String("name"))
            f.Party(zorPartyType::Customer, QStringLiteral("Alfa"), F->CityA);
        if (clash == QLatin1String("nip"))
            f.Exec(QStringLiteral("UPDATE KLIENCI SET NIP = '%1' WHERE ID = %2")
                       .arg(nip)
                       .arg(f.Party(zorPartyType::Customer, QStringLiteral("Inny"), F->CityA)));
        if (clash == QLatin1String("author"))
            f.Exec(QStringLiteral("UPDATE KLIENCI SET ID_AUTOR = %1 WHERE ID = %2").arg(FOtherUser).arg(FMine));
        if (clash == QLatin1String("nip"))
            message = zorFormat(strtxtCustChanses_010, nip);

        TFormCustChansesList list(Context(FMe, utUser), FChances.get());
        QVERIFY(list.SelectId(FMine));
        // Answers the confirmation "add to customers" asks with Yes.
        zorMessageSeam::AnswerNext(TMessageResult::Yes);
        list.Action("AkcCustomerAddToCust")->trigger();
        const bool moved = clash == QLatin1String("none");
        // Success shows the "added" message with the chance's name; a clash shows the reason from
        // the data row.
        QCOMPARE(LastMessage(), moved ? zorFormat(strtxtCustChanses_008, QStringLiteral("Alfa")) : message);
        QCOMPARE(Int(QStringLiteral("SELECT TYP FROM KLIENCI WHERE ID = %1").arg(FMine)),
                 moved ? zorPartyType::Customer : zorPartyType::Chance);
        // The row leaves the list only when the chance became a customer.
        QCOMPARE(list.View()->RowOfId(FMine) >= 0, !moved);
        const QList<TNotice> notices = FLog.Take();
        if (moved) {
            // Success posts a single notice announcing a customer added under FMine's id, not a
            // chance changed.
            QCOMPARE(notices, (QList<TNotice>{{WM_RECORD_ADDED, enCustomer, FMine}}));
            TCustomer customer(FMine, F->Customers->Module());
            QVERIFY(customer.Load());
            QCOMPARE(customer.PartyType, zorPartyType::Customer);
            QCOMPARE(customer.Name, QStringLiteral("Alfa"));
        } else {
            QVERIFY(notices.isEmpty());
        }
    }

    // Deleting: only the owner (users and limited-access users); the
    // chance's window closes on the notification the delete posts.
    void deleteChance_data()
    {
        QTest::addColumn<int>("userType");
        QTest::addColumn<bool>("own");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("user, own") << int(utUser) << true << true;
        QTest::newRow("user, another's") << int(utUser) << false << false;
        QTest::newRow("administrator, another's") << int(utAdministrator) << false << true;
    }
    void deleteChance()
    {
        QFETCH(int, userType);
        QFETCH(bool, own);
        QFETCH(bool, deleted);
        const qint32 id = own ? FMine : FPercent;
        // The chance window is held through a QPointer, because a successful delete makes it
        // destroy itself.
        QPointer<TFormChance> window = new TFormChance(Context(FMe, userType), FChances.get(), id);
        QVERIFY(window->Exists());
        TFormCustChansesList list(Context(FMe, userType), FChances.get());
        list.Action("actShowAllChances")->trigger();
        QVERIFY(list.SelectId(id));
        // The delete confirmation is answered only in rows where the delete goes ahead; the
        // refused row expects the refusal text instead.
        if (deleted)
            zorMessageSeam::AnswerNext(TMessageResult::Yes);
        list.Action("AkcCustomerDel")->trigger();
        const QString name = own ? QStringLiteral("Alfa") : QStringLiteral("Rabat 50% stały");
        QCOMPARE(LastMessage(),
                 deleted ? zorFormat(strtxtCustomerDetail_016, name) : QString(strtxtCustomerDelete_007));
        // The row count and the list row both show whether the delete happened.
        QCOMPARE(Int(QStringLiteral("SELECT COUNT(*) FROM KLIENCI WHERE ID = %1").arg(id)), deleted ? 0 : 1);
        QCOMPARE(list.View()->RowOfId(id) >= 0, !deleted);
        // The logged notices are handed to the chance window as the application would deliver
        // them.
        for (const TNotice &n : FLog.Take())
            window->HandleNotification(n.Msg, int(n.WParam), qint32(n.LParam));
        // Runs the pending deferred deletions, so a window that scheduled its own closing is gone
        // before the pointer is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(window.isNull(), deleted);
        // Deletes the window when it survived; deleting a null pointer does nothing.
        delete window.data();
    }

    // What a chance window shows: no scales, the chance and its source, the
    // adding date to the minute.
    void chanceWindowShows()
    {
        // Gives FMine 40 % and FPercent a stored time with seconds, so the labels show the
        // percentage with a sign and the time without seconds.
        F->Fix->Exec(QStringLiteral("UPDATE KLIENCI SET SZANSA = 40 WHERE ID = %1").arg(FMine));
        F->Fix->Exec(
            QStringLiteral("UPDATE KLIENCI SET DATA_DODANIA = '2024-05-06 07:08:09' WHERE ID = %1").arg(FPercent));
        TFormChance dated(Context(FMe, utUser), FChances.get(), FPercent);
        QCOMPARE(dated.Label(QStringLiteral("DataAuthorDate"))->text(), QStringLiteral("2024-05-06 07:08"));
        TFormChance window(Context(FMe, utUser), FChances.get(), FMine);
        QVERIFY(window.IsChance());
        QCOMPARE(window.ListCaption(), zorFormat(strtxtCustChanses_012, QStringLiteral("Alfa")));
        QVERIFY(!window.Tabs()->isTabVisible(TFormCustomer::TabScales));
        QVERIFY(!window.Action("AkcScaleAdd")->isEnabled());
        QCOMPARE(window.Label(QStringLiteral("DataChance"))->text(), QStringLiteral("40 %"));
        QVERIFY(window.Label(QStringLiteral("DataSource"))->text().startsWith(QLatin1String("Targi ")));
        // A party's window shows neither.
        const qint32 customer = F->Fix->Party(zorPartyType::Customer, QStringLiteral("Klient"), F->CityA);
        TFormCustomer party(Context(FMe, utUser), customer);
        QVERIFY(!party.IsChance());
        QVERIFY(party.Label(QStringLiteral("DataChance"))->isHidden());
        QVERIFY(party.Tabs()->isTabVisible(TFormCustomer::TabScales));
    }

    // The notifications a chance window follows (and those of a party it
    // leaves alone), with what it reads again.
    void chanceWindowNotifications_data()
    {
        QTest::addColumn<int>("msg");
        QTest::addColumn<int>("entity");
        // Which id the notice carries: the window's chance, its source, its customer type, its
        // author, or another id.
        QTest::addColumn<QString>("which"); // this, other, source, type, owner
        QTest::addColumn<QStringList>("reloads");
        QTest::newRow("changed chance") << int(WM_RECORD_CHANGED) << int(enChance) << "this"
                                        << QStringList{"Load", "Addresses"};
        QTest::newRow("changed other chance") << int(WM_RECORD_CHANGED) << int(enChance) << "other" << QStringList{};
        QTest::newRow("changed its source")
            << int(WM_RECORD_CHANGED) << int(enSource) << "source" << QStringList{"Load"};
        QTest::newRow("changed another source") << int(WM_RECORD_CHANGED) << int(enSource) << "other" << QStringList{};
        QTest::newRow("changed its type")
            << int(WM_RECORD_CHANGED) << int(enCustomerType) << "type" << QStringList{"CustType"};
        QTest::newRow("changed its owner") << int(WM_RECORD_CHANGED) << int(enUser) << "owner" << QStringList{"Load"};
        // A customer change carrying the chance's own id is ignored by a chance window.
        QTest::newRow("customer of its id changed")
            << int(WM_RECORD_CHANGED) << int(enCustomer) << "this" << QStringList{};
        QTest::newRow("deleted chance") << int(WM_RECORD_DELETED) << int(enChance) << "this" << QStringList{"Close"};
        QTest::newRow("deleted other chance") << int(WM_RECORD_DELETED) << int(enChance) << "other" << QStringList{};
        // A customer added under the chance's id means the chance was turned into one, so the
        // window closes.
        QTest::newRow("became a customer") << int(WM_RECORD_ADDED) << int(enCustomer) << "this" << QStringList{"Close"};
        QTest::newRow("another became a customer")
            << int(WM_RECORD_ADDED) << int(enCustomer) << "other" << QStringList{};
    }
    void chanceWindowNotifications()
    {
        QFETCH(int, msg);
        QFETCH(int, entity);
        QFETCH(QString, which);
        QFETCH(QStringList, reloads);
        QPointer<TFormChance> window = new TFormChance(Context(FMe, utUser), FChances.get(), FMine);
        const TCustomer &c = window->Customer();
        // The type and owner ids are read from the customer the window loaded. Any other value of
        // which falls back to FPercent's id, used whatever the entity is.
        const qint32 id = which == QLatin1String("this")     ? FMine
                          : which == QLatin1String("source") ? FSource
                          : which == QLatin1String("type")   ? c.CustTypeId
                          : which == QLatin1String("owner")  ? c.AuthorId
                                                             : FPercent;
        window->HandleNotification(msg, entity, id);
        // TakeReloads returns the names of what the window read again, in order, and empties the
        // record.
        QCOMPARE(window->TakeReloads(), reloads);
        // Runs pending deferred deletions; the window must be gone exactly when the expected list
        // is Close alone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(window.isNull(), reloads == QStringList{"Close"});
        delete window.data();
    }

    // The data window opens read-only on another owner's chance for users
    // and limited-access users (no refusal); administrators may edit.
    void detailRights_data()
    {
        QTest::addColumn<int>("userType");
        QTest::addColumn<bool>("own");
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("user, own") << int(utUser) << true << false;
        QTest::newRow("user, another's") << int(utUser) << false << true;
        QTest::newRow("limited, another's") << int(utLimitedAccess) << false << true;
        QTest::newRow("administrator, another's") << int(utAdministrator) << false << false;
    }
    void detailRights()
    {
        QFETCH(int, userType);
        QFETCH(bool, own);
        QFETCH(bool, readOnly);
        // Built for FMe with the given type, on FMine (FMe's own chance at 0 %) or FPercent
        // (another owner's, 50 %).
        TFormCustChanceDetail w(F->Customers.get(), FChances.get(), FMe, userType, &FLog, own ? FMine : FPercent);
        QCOMPARE(w.IsReadOnly(), readOnly);
        // No user type is refused entry; a lack of rights only makes the window read-only.
        QVERIFY(!w.RefusesUser());
        QCOMPARE(w.AkcOk()->isEnabled(), !readOnly);
        QCOMPARE(w.AkcSourceChoose()->isEnabled(), !readOnly);
        const QString caption = zorTr("TFormCustChanceDetail.Caption");
        // A read-only window adds a marker to the translated caption through
        // strtxtCustomerDetail_045.
        QCOMPARE(w.windowTitle(), readOnly ? zorFormat(strtxtCustomerDetail_045, caption) : caption);
        QCOMPARE(w.Header()->text(),
                 zorFormat(strtxtCustomerDetail_003, own ? QStringLiteral("Alfa") : QStringLiteral("Rabat 50% stały")));
        QCOMPARE(w.SpChanceValue()->value(), own ? 0 : 50);
        // Every chance points at FSource, so the combo box must stand on the entry SourceIndex
        // gives for it.
        QCOMPARE(w.CmbSource()->currentText(), w.CmbSource()->itemText(FChances->SourceIndex(FSource)));
    }

    // OK saves the chance with its source and percentage and announces it;
    // a name another party has is refused with the customers' message and
    // the window stays.
    void detailSaves_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("saved");
        // Spaces around the name are trimmed on save: the stored name is "Alfa Plus".
        QTest::newRow("edit") << "  Alfa Plus " << true;
        // "Kod a_b" is another chance's name, so the save is refused.
        QTest::newRow("duplicate name") << "Kod a_b" << false;
    }
    void detailSaves()
    {
        QFETCH(QString, name);
        QFETCH(bool, saved);
        TFormCustChanceDetail w(F->Customers.get(), FChances.get(), FMe, utUser, &FLog, FMine);
        w.EdtName()->setText(name);
        // The percentage and source are set on both rows; after a refusal SZANSA must still be the
        // 0 set by init.
        w.SpChanceValue()->setValue(75);
        w.CmbSource()->setCurrentIndex(FChances->SourceIndex(FSource));
        w.AkcOk()->trigger();
        const QList<TNotice> notices = FLog.Take();
        if (!saved) {
            QCOMPARE(LastMessage(), zorFormat(strtxtCustomerDetail_010, name));
            QVERIFY(notices.isEmpty());
            QCOMPARE(Int(QStringLiteral("SELECT SZANSA FROM KLIENCI WHERE ID = %1").arg(FMine)), 0);
            return;
        }
        QCOMPARE(LastMessage(), QString());
        QCOMPARE(notices, (QList<TNotice>{{WM_RECORD_CHANGED, enChance, FMine}}));
        QCOMPARE(Int(QStringLiteral("SELECT SZANSA FROM KLIENCI WHERE ID = %1").arg(FMine)), 75);
        QCOMPARE(Int(QStringLiteral("SELECT ID_ZRODLO_POZYSKANIA FROM KLIENCI WHERE ID = %1").arg(FMine)), FSource);
        // Saving keeps the party a chance.
        QCOMPARE(Int(QStringLiteral("SELECT TYP FROM KLIENCI WHERE ID = %1").arg(FMine)), zorPartyType::Chance);
        TChanceCustomer chance(FMine, F->Customers->Module(), *FModule);
        QVERIFY(chance.Load());
        QCOMPARE(chance.Name, QStringLiteral("Alfa Plus"));
    }

    // The program's sources (id 10 or less) are neither edited nor deleted;
    // a source of the firm is deleted and announced; picking stores the id.
    void sourceList_data()
    {
        QTest::addColumn<bool>("system");
        QTest::newRow("program's source") << true;
        QTest::newRow("firm's source") << false;
    }
    void sourceList()
    {
        QFETCH(bool, system);
        // The program's row is a fixed id; the firm's row is the source init created.
        const qint32 id = system ? zorSystemRow::UnknownSource : FSource;
        if (!system)
            F->Fix->Exec(QStringLiteral("UPDATE KLIENCI SET ID_ZRODLO_POZYSKANIA = 1 WHERE ID_ZRODLO_POZYSKANIA = %1")
                             .arg(FSource));
        TFormChanceSourceList list(false, id, FChances.get(), &FLog);
        QCOMPARE(list.windowTitle(), QStringLiteral("Lista źródeł pozyskania"));
        QCOMPARE(list.CurrentId(), id);
        // OK stores the current id in the manager's LastSourceId.
        list.OkClick();
        QCOMPARE(FChances->LastSourceId, id);
        TFormChanceSourceList again(false, id, FChances.get(), &FLog);
        // Only the firm's source asks for confirmation; the program's row is refused without the
        // Yes.
        if (!system)
            zorMessageSeam::AnswerNext(TMessageResult::Yes);
        again.DeleteClick();
        QCOMPARE(Int(QStringLiteral("SELECT COUNT(*) FROM SZANSE_ZRODLA WHERE ID = %1").arg(id)), system ? 1 : 0);
        const QList<TNotice> none;
        const QList<TNotice> deleted{{WM_RECORD_DELETED, enSource, id}};
        // Only a real delete posts a notice, naming the source's id.
        QCOMPARE(FLog.Take(), system ? none : deleted);
    }
};

QTEST_MAIN(TestChanceWindows)
#include "tst_frmChances.moc"
