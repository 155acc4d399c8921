// The customer and producer list window over a real database: what each
// user sees, the columns and actions of the two kinds, the search timer and
// the search texts, sorting by column titles, picking, deleting and moving
// to the chances (also of rows gone meanwhile), and the pop-up menu that
// adds a customer to a limited-access user.

#include "customerFixture.h"
#include "customerWindowsFixture.h"
#include "fbConnection.h"
#include "fbQuery.h"
#include "fbTransaction.h"
#include "frmAppMessages.h"
#include "frmCustomerList.h"
#include "modCustomerGridList.h"
#include "modCustomerManager.h"
#include "modUserManager.h"
#include "zorConstants.h"
#include "zorCustomerWindows.h"
#include "zorGridSearch.h"
#include "zorNotify.h"
#include "zorResources.h"
#include "zorTestEnv.h"

#include <QAction>
#include <QApplication>
#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QTest>
#include <QTimer>

namespace {

// The names in the grid's order.
QStringList Names(const TFormCustomerList &w)
{
    QStringList names;
    // ColumnOf finds the name column by its field name, so the helper reads rows in the view's
    // current order whatever the column layout, which is what the sorting and search tests compare
    // against.
    const int c = w.View()->ColumnOf(QStringLiteral("NAZWA"));
    for (int r = 0; r < w.View()->rowCount(); ++r)
        names << w.View()->index(r, c).data().toString();
    return names;
}

} // namespace

// Qt Test suite run against a local test database that lasts for the whole run; init empties the
// parties before each test function, and each test builds its own rows through the fixture before
// opening a window over them.
class TestFrmCustomerList : public QObject {
    Q_OBJECT

    TCustomerEnv *FEnv = nullptr;
    // Temporary home directory set in initTestCase before anything else runs.
    QString FHome;
    // One receiver shared by every window the tests open; it collects the notes a window sends, so
    // a test can check which record notifications went out, such as WM_RECORD_DELETED after a
    // delete.
    TReceiver FReceiver;
    // User manager over the environment's connection, owned here and reset in cleanupTestCase
    // before the environment is dropped.
    std::unique_ptr<TUserManager> FUsers;

    // Dereferences the environment's fixture, so it is only usable after initTestCase has set
    // FEnv.
    TCustomerFixture &Fix() { return *FEnv->Fix; }

    // Builds the window context: producers picks the producer manager, otherwise the customer one,
    // and every window gets the same user manager and the shared receiver.
    TCustomerListContext Context(bool producers, qint32 userId, int userType)
    {
        TCustomerListContext c;
        c.Manager = producers ? FEnv->Producers.get() : FEnv->Customers.get();
        c.Users = FUsers.get();
        c.UserId = userId;
        c.UserType = userType;
        c.Receiver = &FReceiver;
        return c;
    }
    // Counts rows of KLIENCI with both this ID and this TYP in a separate transaction; it is true
    // only for exactly one row. Passing the type lets a test tell a customer from the same row
    // turned into a chance.
    bool Exists(qint32 partyId, int type)
    {
        TFbTransaction tr(*FEnv->Connection, QStringLiteral("test"));
        TFbQuery q(tr, QStringLiteral("SELECT COUNT(*) FROM KLIENCI WHERE ID = :ID AND TYP = :T"));
        q.ParamByName("ID").SetInt(partyId);
        q.ParamByName("T").SetInt(type);
        q.Open();
        return q.Next() && q.Field(0).AsInt() == 1;
    }
    // Same count as Exists, over the link table between users and parties; true only when exactly
    // one link row exists.
    bool Linked(qint32 userId, qint32 partyId)
    {
        TFbTransaction tr(*FEnv->Connection, QStringLiteral("test"));
        TFbQuery q(tr, QStringLiteral("SELECT COUNT(*) FROM UZYTKOWNICY_KLIENCI WHERE ID_UZYTKOWNIK = :U "
                                      "AND ID_KLIENT = :K"));
        q.ParamByName("U").SetInt(userId);
        q.ParamByName("K").SetInt(partyId);
        q.Open();
        return q.Next() && q.Field(0).AsInt() == 1;
    }

private Q_SLOTS:
    // The order matters: temporary home first, then automatic answers for message boxes, then
    // Polish as the active language, because the tests compare Polish captions. The database setup
    // sits inside try so its errors go to TREMOLA_DB_CATCH.
    void initTestCase()
    {
        FHome = zorTestEnv::UseTemporaryHome();
        zorMessageSeam::SetAutoAnswer(true);
        QVERIFY(TModuleDispacher::SetActiveLanguage(TModuleDispacher::Polish));
        try {
            FEnv = &TCustomerEnv::Get(TFbTestMode::Local);
            FUsers = std::make_unique<TUserManager>(*FEnv->Connection, nullptr);
        }
        TREMOLA_DB_CATCH
    }
    // The user manager is released before DropAll removes the environment it was built on.
    void cleanupTestCase()
    {
        FUsers.reset();
        TCustomerEnv::DropAll();
    }
    // Drains messages and notes left by the previous test, so TakeMessages and Take in a test see
    // only what that test caused. Then the parties are cleared.
    void init()
    {
        TakeMessages();
        FReceiver.Take();
        try {
            Fix().ClearParties();
        }
        TREMOLA_DB_CATCH
    }

    // ---- Who sees what, and the two kinds

    void limitedUserSeesOnlyHisParties_data()
    {
        // Plain users and administrators see both parties; a limited-access user sees only the
        // party linked to him.
        QTest::addColumn<int>("userType");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("user") << int(utUser) << QStringList{"Jego", "Obcy"};
        QTest::newRow("administrator") << int(utAdministrator) << QStringList{"Jego", "Obcy"};
        QTest::newRow("limited access") << int(utLimitedAccess) << QStringList{"Jego"};
    }
    void limitedUserSeesOnlyHisParties()
    {
        QFETCH(int, userType);
        QFETCH(QStringList, names);
        try {
            // The managers have no settings: LOAD_CUST_LIKE_CONF is off.
            QVERIFY(!FEnv->Customers->Settings);
            // The user type is put into the second text so each data row creates a differently
            // named user.
            const qint32 user = Fix().User(QStringLiteral("Olga"), QStringLiteral("Widok%1").arg(userType), userType);
            const qint32 his = Fix().Party(zorPartyType::Customer, QStringLiteral("Jego"), FEnv->CityA);
            Fix().Party(zorPartyType::Customer, QStringLiteral("Obcy"), FEnv->CityA);
            // Only "Jego" is linked to the user; for the two unlimited types the link does not
            // narrow the list.
            Fix().Link(user, his);
            // The second argument false opens the window for browsing, not for picking.
            TFormCustomerList w(Context(false, user, userType), false);
            QCOMPARE(Names(w), names);
        }
        TREMOLA_DB_CATCH
    }

    void kinds_data()
    {
        // Four rows cover both kinds in both modes. Customers have an extra "Typ klienta" column,
        // and picking changes the title label but not the window caption.
        QTest::addColumn<bool>("producers");
        QTest::addColumn<bool>("picking");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("columns");
        QTest::newRow("customers browsing")
            << false << false << "Lista kontrahentów"
            << "Lista kontrahentów"
            << QStringList{"Nazwa", "Typ klienta", "Telefon", "E-mail", "Strona WWW", "Fax", "NIP", "REGON", "Autor"};
        QTest::newRow("customers picking")
            << false << true << "Lista kontrahentów"
            << "Wybierz kontrahenta z listy..."
            << QStringList{"Nazwa", "Typ klienta", "Telefon", "E-mail", "Strona WWW", "Fax", "NIP", "REGON", "Autor"};
        QTest::newRow("producers browsing")
            << true << false << "Lista producentów"
            << "Lista producentów"
            << QStringList{"Nazwa", "Telefon", "E-mail", "Strona WWW", "Fax", "NIP", "REGON", "Autor"};
        QTest::newRow("producers picking")
            << true << true << "Lista producentów"
            << "Wybierz producenta z listy..."
            << QStringList{"Nazwa", "Telefon", "E-mail", "Strona WWW", "Fax", "NIP", "REGON", "Autor"};
    }
    void kinds()
    {
        QFETCH(bool, producers);
        QFETCH(bool, picking);
        QFETCH(QString, caption);
        QFETCH(QString, title);
        QFETCH(QStringList, columns);
        // Opened as administrator, so the visible actions depend only on kind and mode.
        TFormCustomerList w(Context(producers, FEnv->UserId, utAdministrator), picking);
        w.show();
        QCOMPARE(w.windowTitle(), caption);
        QCOMPARE(w.Title()->text(), title);
        QStringList shown;
        // Collects the header titles of columns the grid does not hide, in model order, so the
        // list is exactly what the user sees across the top.
        for (int c = 0; c < w.View()->columnCount(); ++c)
            if (!w.Grid()->isColumnHidden(c))
                shown << w.View()->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(shown, columns);
        // The chance action belongs to customers only; OK and Cancel to picking.
        QCOMPARE(w.AkcChanceAdd()->isVisible(), !producers);
        QCOMPARE(w.AkcChanceAdd()->isEnabled(), !producers);
        QCOMPARE(w.AkcOk()->isVisible(), picking);
        QCOMPARE(w.AkcOk()->isEnabled(), picking);
        QCOMPARE(w.AkcCancel()->isVisible(), picking);
        // Picking uses one object name for both kinds; browsing windows get a different name per
        // kind.
        QCOMPARE(w.objectName(), QString::fromLatin1(picking ? TFormCustomerList::PickName
                                                             : (producers ? TFormCustomerList::BrowseProducersName
                                                                          : TFormCustomerList::BrowseCustomersName)));
    }

    // ---- Sorting and searching

    void headerClicksAlternatePerColumn()
    {
        // Three customers are inserted directly with phones 3, 1, 2 and with 'beta' in lower case,
        // so the name order also shows how case is treated.
        try {
            Fix().Exec(
                QStringLiteral("INSERT INTO KLIENCI (TYP, NAZWA, TELEFON) VALUES (1, 'beta', '3') RETURNING ID"));
            Fix().Exec(
                QStringLiteral("INSERT INTO KLIENCI (TYP, NAZWA, TELEFON) VALUES (1, 'Alfa', '1') RETURNING ID"));
            Fix().Exec(
                QStringLiteral("INSERT INTO KLIENCI (TYP, NAZWA, TELEFON) VALUES (1, 'Gamma', '2') RETURNING ID"));
            TFormCustomerList w(Context(false, FEnv->UserId, utAdministrator), false);
            w.show();
            const int name = w.View()->ColumnOf(QStringLiteral("NAZWA"));
            const int phone = w.View()->ColumnOf(QStringLiteral("TELEFON"));
            QHeaderView *header = w.Grid()->horizontalHeader();
            // Clicks 5 pixels into the column's section, halfway down the header's viewport.
            const auto click = [&](int column) {
                QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                                  QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
            };
            // A bold header font marks the column the grid is sorted by.
            const auto bold = [&](int column) {
                return w.View()->headerData(column, Qt::Horizontal, Qt::FontRole).value<QFont>().bold();
            };
            // Trace: the first click on name sorts ascending (Alfa, beta, Gamma), which shows case
            // is ignored. A second click on name reverses it. Phone ascending gives 1 Alfa, 2
            // Gamma, 3 beta. Back on name, the sort flips from its last descending to ascending.
            // Phone then flips from ascending to 3 beta, 2 Gamma, 1 Alfa. Each column keeps its
            // own direction.
            const QList<std::pair<int, QStringList>> steps = {
                {name, {"Alfa", "beta", "Gamma"}},  {name, {"Gamma", "beta", "Alfa"}},
                {phone, {"Alfa", "Gamma", "beta"}}, {name, {"Alfa", "beta", "Gamma"}},
                {phone, {"beta", "Gamma", "Alfa"}},
            };
            for (const auto &[column, order] : steps) {
                click(column);
                QCOMPARE(Names(w), order);
                QVERIFY(bold(column));
                // Only the column just clicked is bold.
                QVERIFY(!bold(column == name ? phone : name));
            }
        }
        TREMOLA_DB_CATCH
    }

    void keystrokesWithinTheDelayReadOnce()
    {
        TFormCustomerList w(Context(false, FEnv->UserId, utAdministrator), false);
        w.show();
        w.activateWindow();
        // The window must be active before the focus checks can pass.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // Triggering the search action shows the panel and puts focus in its edit.
        w.AkcCustomerSearch()->trigger();
        QVERIFY(w.SearchPanel()->isVisible());
        QCOMPARE(QApplication::focusWidget(), w.SearchPanel()->Edit());
        // Baseline of reads so far, because opening the window has already read the list.
        const int before = w.ReadCount();
        QTest::keyClick(w.SearchPanel()->Edit(), Qt::Key_A);
        // The second key comes 100 ms after the first. The unchanged count right after it shows
        // that no read ran in between.
        QTest::qWait(100);
        QTest::keyClick(w.SearchPanel()->Edit(), Qt::Key_B);
        QCOMPARE(w.ReadCount(), before);
        // Exactly one read follows the pair of keys. Waiting another full delay plus 200 ms proves
        // no second read arrives for the first key.
        QTRY_COMPARE_WITH_TIMEOUT(w.ReadCount(), before + 1, 2000);
        QTest::qWait(TGridSearchPanel::DelayMs + 200);
        QCOMPARE(w.ReadCount(), before + 1);
        // Enter goes to the grid.
        QTest::keyClick(w.SearchPanel()->Edit(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w.Grid());
    }

    void searchTexts_data()
    {
        // Quotes, percent and underscore must match literally. "a_b" finds only "Firma a_b", not
        // "Firma axb", and "100%" does not find "100 Procent". The NIP row finds "100 Procent" by
        // its NIP alone, and surrounding blanks are ignored.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("apostrophe") << "O'Brien" << QStringList{"O'Brien i Syn"};
        QTest::newRow("double quotes") << "\"Waga\"" << QStringList{"Zakład \"Waga\""};
        QTest::newRow("percent") << "100%" << QStringList{"100% Pewności"};
        QTest::newRow("underscore") << "a_b" << QStringList{"Firma a_b"};
        QTest::newRow("sql") << "'; DROP TABLE KLIENCI; --" << QStringList{};
        QTest::newRow("Polish letters") << "Łódź" << QStringList{"Łódź Wagi"};
        QTest::newRow("Cyrillic") << "Весы" << QStringList{"Весы Москва"};
        QTest::newRow("NIP") << "987-65" << QStringList{"100 Procent"};
        QTest::newRow("blanks around") << "  Brien  " << QStringList{"O'Brien i Syn"};
    }
    void searchTexts()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, names);
        try {
            // Seven parties plus the one inserted with a NIP make the eight rows counted once the
            // search is closed.
            for (const char *n : {"O'Brien i Syn", "Zakład \"Waga\"", "100% Pewności", "Firma a_b", "Firma axb",
                                  "Łódź Wagi", "Весы Москва"})
                Fix().Party(zorPartyType::Customer, QString::fromUtf8(n), FEnv->CityA);
            Fix().Exec(QStringLiteral("INSERT INTO KLIENCI (TYP, NAZWA, NIP) VALUES (1, '100 Procent', "
                                      "'PL 987-65-43-210') RETURNING ID"));
            TFormCustomerList w(Context(false, FEnv->UserId, utAdministrator), false);
            w.AkcCustomerSearch()->trigger();
            w.SearchPanel()->Edit()->setText(text);
            // The pending timed read is stopped and the read is done at once by Reopen, so the
            // test does not wait for the delay.
            w.SearchPanel()->Timer()->stop();
            QVERIFY(w.Reopen());
            QCOMPARE(Names(w), names);
            // No message may appear for any text, including the SQL-like one. The later count of
            // eight shows the table is still there.
            QVERIFY(TakeMessages().isEmpty());
            // Closing the panel empties the search: every party again.
            w.AkcCustomerSearch()->trigger();
            QVERIFY(w.SearchPanel()->Edit()->text().isEmpty());
            QVERIFY(w.Reopen());
            QCOMPARE(w.View()->rowCount(), 8);
        }
        TREMOLA_DB_CATCH
    }

    // ---- Picking

    void picking_data()
    {
        // Three ways to end a modal pick: two of them choose the current row, one leaves without
        // choosing.
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("chosen");
        QTest::newRow("OK") << "ok" << true;
        QTest::newRow("double click") << "double" << true;
        QTest::newRow("Cancel") << "cancel" << false;
    }
    void picking()
    {
        QFETCH(QString, how);
        QFETCH(bool, chosen);
        try {
            Fix().Party(zorPartyType::Customer, QStringLiteral("Alfa"), FEnv->CityA);
            const qint32 beta = Fix().Party(zorPartyType::Customer, QStringLiteral("Beta"), FEnv->CityA);
            // Cleared first so the checks afterwards see only what this pick stored.
            FEnv->Customers->SelectedCustomer.Clear();
            bool startedOnBeta = false;
            // PickCustomer runs a modal loop and does not return until the window closes. The
            // zero-delay shot fires inside that loop, finds the modal window and first records
            // whether the cursor started on the id passed in.
            QTimer::singleShot(0, this, [&] {
                auto *w = qobject_cast<TFormCustomerList *>(QApplication::activeModalWidget());
                if (!w)
                    return;
                startedOnBeta = w->SelectedId() == beta;
                if (how == QLatin1String("ok"))
                    w->AkcOk()->trigger();
                else if (how == QLatin1String("double"))
                    Q_EMIT w->Grid()->doubleClicked(w->Grid()->currentIndex());
                else
                    w->AkcCancel()->trigger();
            });
            // The id is passed in and out: it places the cursor on Beta, and it still holds Beta
            // after a cancel.
            qint32 id = beta;
            QCOMPARE(TFormCustomerList::PickCustomer(Context(false, FEnv->UserId, utUser), id), chosen);
            QVERIFY(startedOnBeta);
            QCOMPARE(id, beta);
            // The manager's selected customer is filled only when a row was chosen; after a cancel
            // it keeps the cleared values.
            QCOMPARE(FEnv->Customers->SelectedCustomer.Id, chosen ? beta : 0);
            QCOMPARE(FEnv->Customers->SelectedCustomer.Name, chosen ? QStringLiteral("Beta") : QString());
            // The list is closed with the window.
            QVERIFY(!FEnv->Customers->QCustomerList()->IsOpen());
        }
        TREMOLA_DB_CATCH
    }

    // Both windows use the same customer manager. Filtering the picking window and destroying it
    // at the end of the inner scope must leave the browsing window's list whole.
    void closingOneOfTwoListsKeepsTheOther()
    {
        try {
            Fix().Party(zorPartyType::Customer, QStringLiteral("Alfa"), FEnv->CityA);
            Fix().Party(zorPartyType::Customer, QStringLiteral("Beta"), FEnv->CityA);
            TFormCustomerList browsing(Context(false, FEnv->UserId, utAdministrator), false);
            {
                TFormCustomerList picking(Context(false, FEnv->UserId, utAdministrator), true);
                picking.AkcCustomerSearch()->trigger();
                picking.SearchPanel()->Edit()->setText(QStringLiteral("Alfa"));
                picking.Reopen();
                QCOMPARE(Names(picking), QStringList{"Alfa"});
            }
            QCOMPARE(Names(browsing), (QStringList{"Alfa", "Beta"}));
        }
        TREMOLA_DB_CATCH
    }

    // ---- Deleting and moving to the chances

    void deleting_data()
    {
        // The message column is empty for a clean delete. "rights" means only a warning is shown,
        // and "failed" means the confirmation is followed by an error.
        QTest::addColumn<bool>("producers");
        QTest::addColumn<int>("userType");
        QTest::addColumn<bool>("ownParty");
        QTest::addColumn<bool>("goneMeanwhile");
        QTest::addColumn<bool>("deleted");
        QTest::addColumn<QString>("message");
        QTest::newRow("administrator, any customer") << false << int(utAdministrator) << false << false << true << "";
        QTest::newRow("administrator, any producer") << true << int(utAdministrator) << false << false << true << "";
        QTest::newRow("user, own customer") << false << int(utUser) << true << false << true << "";
        QTest::newRow("user, another's customer") << false << int(utUser) << false << false << false << "rights";
        QTest::newRow("limited, another's producer")
            << true << int(utLimitedAccess) << false << false << false << "rights";
        QTest::newRow("gone meanwhile") << false << int(utAdministrator) << false << true << false << "failed";
    }
    void deleting()
    {
        QFETCH(bool, producers);
        QFETCH(int, userType);
        QFETCH(bool, ownParty);
        QFETCH(bool, goneMeanwhile);
        QFETCH(bool, deleted);
        QFETCH(QString, message);
        try {
            const int type = producers ? zorPartyType::Producer : zorPartyType::Customer;
            // The data tag goes into the user's name so each row creates its own user.
            const qint32 user =
                Fix().User(QStringLiteral("Piotr"), QStringLiteral("Usuwa %1").arg(QTest::currentDataTag()), userType);
            // The fourth argument ties the party to this user only in the ownParty rows; otherwise
            // 0 is passed.
            const qint32 party = Fix().Party(type, QStringLiteral("Do usunięcia"), FEnv->CityA, ownParty ? user : 0);
            const qint32 stays = Fix().Party(type, QStringLiteral("Zostaje"), FEnv->CityA);
            // A limited-access user lists only linked parties, so both are linked for the window
            // to show them.
            if (userType == utLimitedAccess) {
                Fix().Link(user, party);
                Fix().Link(user, stays);
            }
            // The third constructor argument places the cursor on the party, as the next check
            // confirms.
            TFormCustomerList w(Context(producers, user, userType), false, party);
            QCOMPARE(w.SelectedId(), party);
            // The row is deleted behind the window's back while the window still lists it.
            if (goneMeanwhile)
                Fix().Exec(QStringLiteral("DELETE FROM KLIENCI WHERE ID = %1").arg(party));
            // Answers Yes to the delete confirmation.
            zorMessageSeam::AnswerNext(TMessageResult::Yes);
            w.AkcCustomerDel()->trigger();
            const QList<TShownMessage> shown = TakeMessages();
            QStringList texts;
            for (const TShownMessage &m : shown)
                texts << m.Text;
            // A rights refusal shows a single warning and never asks. Every other case first asks
            // with the party's name, and the failed case adds an error after it.
            if (message == QLatin1String("rights")) {
                QCOMPARE(texts, QStringList{strtxtCustomerDelete_007});
                QCOMPARE(shown.first().Face, TMessageFace::Warning);
            } else {
                QCOMPARE(texts.first(), zorFormat(strtxtCustomerDetail_016, QStringLiteral("Do usunięcia")));
                if (message == QLatin1String("failed")) {
                    QCOMPARE(texts.value(1), zorFormat(strtxtCustomerDetail_017, QStringLiteral("Do usunięcia")));
                    QCOMPARE(shown.value(1).Face, TMessageFace::Error);
                } else {
                    QCOMPARE(texts.size(), 1);
                }
            }
            // The row survives only when the user was refused.
            QCOMPARE(Exists(party, type), !deleted && !goneMeanwhile);
            const QList<TNote> notes = FReceiver.Take();
            // Only a real delete sends one WM_RECORD_DELETED note carrying the kind and the id; a
            // refusal or a row already gone sends none.
            if (deleted)
                QCOMPARE(notes, (QList<TNote>{{WM_RECORD_DELETED, producers ? enProducer : enCustomer, party}}));
            else
                QVERIFY(notes.isEmpty());
            // A row that is no more is no longer listed; the cursor moved on.
            QCOMPARE(w.View()->RowOfId(party) >= 0, !deleted && !goneMeanwhile);
            // After the row leaves the list, the cursor lands on "Zostaje", the only other party.
            if (deleted || goneMeanwhile)
                QCOMPARE(w.SelectedId(), stays);
        }
        TREMOLA_DB_CATCH
    }

    void movingToChances_data()
    {
        // An own customer moves. Another's customer is refused for a plain user. A customer with a
        // scale, or one gone meanwhile, is refused even for an administrator.
        QTest::addColumn<int>("userType");
        QTest::addColumn<bool>("ownParty");
        QTest::addColumn<bool>("withScale");
        QTest::addColumn<bool>("goneMeanwhile");
        QTest::addColumn<bool>("moved");
        QTest::addColumn<QString>("message");
        QTest::newRow("own customer") << int(utUser) << true << false << false << true << QString();
        QTest::newRow("another's customer") << int(utUser) << false << false << false << false << strtxtCustChanses_021;
        QTest::newRow("with a scale") << int(utAdministrator) << false << true << false << false
                                      << strtxt_MoveHasScales;
        QTest::newRow("gone meanwhile") << int(utAdministrator) << false << false << true << false
                                        << strtxtCustChanses_015;
    }
    void movingToChances()
    {
        QFETCH(int, userType);
        QFETCH(bool, ownParty);
        QFETCH(bool, withScale);
        QFETCH(bool, goneMeanwhile);
        QFETCH(bool, moved);
        QFETCH(QString, message);
        try {
            const qint32 user = Fix().User(QStringLiteral("Robert"),
                                           QStringLiteral("Szansa %1").arg(QTest::currentDataTag()), userType);
            const qint32 party = Fix().Party(zorPartyType::Customer, QStringLiteral("Przyszła szansa"), FEnv->CityA,
                                             ownParty ? user : 0);
            // Builds the chain producer, scale type, scale kind and a scale attached to the party,
            // which is what blocks the move.
            if (withScale) {
                const qint32 producer = Fix().Party(zorPartyType::Producer, QStringLiteral("Producent"), FEnv->CityA);
                const qint32 kind =
                    Fix().ScaleKind(Fix().ScaleType(producer, QStringLiteral("T1")), QStringLiteral("R1"));
                Fix().Scale(party, producer, kind, FEnv->CityA);
            }
            TFormCustomerList w(Context(false, user, userType), false, party);
            if (goneMeanwhile)
                Fix().Exec(QStringLiteral("DELETE FROM KLIENCI WHERE ID = %1").arg(party));
            // Every row first shows the confirmation question. The success row has no second
            // message, so value(1) gives a default entry, compared with a null QString.
            zorMessageSeam::AnswerNext(TMessageResult::Yes);
            w.AkcChanceAdd()->trigger();
            const QList<TShownMessage> shown = TakeMessages();
            QCOMPARE(shown.first().Text, strtxtCustChanses_014);
            QCOMPARE(shown.value(1).Text, message);
            // Moving keeps the row but changes its type, so it is looked up with the chance type.
            QCOMPARE(Exists(party, zorPartyType::Chance), moved);
            const QList<TNote> notes = FReceiver.Take();
            // A moved customer is announced as a deleted customer, since it leaves the customer
            // list.
            const QList<TNote> expected = moved ? QList<TNote>{{WM_RECORD_DELETED, enCustomer, party}} : QList<TNote>{};
            QCOMPARE(notes, expected);
            // The row leaves the list when it was moved or was already gone.
            QCOMPARE(w.View()->RowOfId(party) >= 0, !moved && !goneMeanwhile);
        }
        TREMOLA_DB_CATCH
    }

    // ---- The pop-up menu

    void popupAddsToALimitedUser_data()
    {
        // The menu is offered only to administrators and plain users browsing customers; producers
        // and picking get none.
        QTest::addColumn<int>("userType");
        QTest::addColumn<bool>("producers");
        QTest::addColumn<bool>("picking");
        QTest::addColumn<bool>("offered");
        QTest::newRow("administrator") << int(utAdministrator) << false << false << true;
        QTest::newRow("user") << int(utUser) << false << false << true;
        QTest::newRow("limited access") << int(utLimitedAccess) << false << false << false;
        QTest::newRow("technician") << int(utServiceTechnician) << false << false << false;
        QTest::newRow("producers") << int(utAdministrator) << true << false << false;
        QTest::newRow("picking") << int(utAdministrator) << false << true << false;
    }
    void popupAddsToALimitedUser()
    {
        QFETCH(int, userType);
        QFETCH(bool, producers);
        QFETCH(bool, picking);
        QFETCH(bool, offered);
        try {
            // Static, so the limited user is created on the first data row and reused by the later
            // rows of the run.
            static qint32 limited = 0;
            if (limited == 0)
                limited = Fix().User(QStringLiteral("Zofia"), QStringLiteral("Ograniczona"), utLimitedAccess);
            const qint32 party = Fix().Party(producers ? zorPartyType::Producer : zorPartyType::Customer,
                                             QStringLiteral("Do listy"), FEnv->CityA);
            TFormCustomerList w(Context(producers, FEnv->UserId, userType), picking, party);
            // MakePopupMenu returns null when no menu is offered; otherwise the test takes
            // ownership of the menu.
            std::unique_ptr<QMenu> menu(w.MakePopupMenu());
            QCOMPARE(bool(menu), offered);
            if (!offered)
                return;
            // The submenu is found by object name. Its entries name each user as the second text
            // followed by the first, as given to Fix().User.
            auto *sub = menu->findChild<QMenu *>(QStringLiteral("MenuAddCustomerToUser"));
            QVERIFY(sub);
            QCOMPARE(sub->title(), QStringLiteral("Dodaj kontrahenta do..."));
            QAction *entry = nullptr;
            for (QAction *a : sub->actions())
                if (a->text() == QStringLiteral("Ograniczona Zofia"))
                    entry = a;
            QVERIFY(entry);
            // Triggering the entry links the party to the limited user at once, with no message
            // shown.
            entry->trigger();
            QVERIFY(Linked(limited, party));
            QVERIFY(TakeMessages().isEmpty());
        }
        TREMOLA_DB_CATCH
    }
};

// QTEST_MAIN creates the application and runs every private slot above, each data row separately.
QTEST_MAIN(TestFrmCustomerList)
#include "tst_frmCustomerList.moc"
