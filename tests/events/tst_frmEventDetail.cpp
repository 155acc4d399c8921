// The event edit window against a real database: a new event from a scale
// window, the scale rule between the scale list and the party lists, what
// a save sends, a reserved-type event, the rights by user type, authorship
// and assignment, the type chosen in the type list, the checks in their
// order with the focused control, texts and dates kept unchanged, a save
// that meets a lock held elsewhere, and records deleted by another
// workstation while the window is open.

#include "dictWindowDriver.h"
#include "fbConnection.h"
#include "fbQuery.h"
#include "fbTransaction.h"
#include "frmDictList.h"
#include "frmEventDetail.h"
#include "locationsFixture.h"
#include "modCustomerManager.h"
#include "modEvent.h"
#include "modEventManager.h"
#include "modScaleManager.h"
#include "modScaleModule.h"
#include "modUserManager.h"
#include "zorClock.h"
#include "zorDictListModel.h"
#include "zorEventAssignBox.h"
#include "zorNotify.h"
#include "zorResources.h"
#include "zorTestEnv.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>

namespace {
// Path of the SQL script run once in initTestCase against the shared local database; the row ids
// below are the ones that script creates.
const QString Fixture = QStringLiteral(TREMOLA_EVENT_FIXTURE);
// Rows of the fixture.
constexpr qint32 UserJan = 11;   // type 1
constexpr qint32 UserAnna = 12;  // type 4
constexpr qint32 UserPiotr = 13; // type 2
constexpr qint32 CustAlfa = 11;  // contacts Adam Kowal (12) and Ewa Malinowska (11)
constexpr qint32 CustBeta = 12;
constexpr qint32 ProdWagi = 13;
constexpr qint32 Scale1 = 11; // Alfa's, made by Producent Wag, in Wieliczka
constexpr qint32 TypeOrder = 11;
constexpr qint32 TypeOffer = 12;
constexpr qint32 StatusInProgress = 11;
constexpr qint32 ContactEwa = 11;

// A minimal active user for a window context: only the id, the type and the active flag are set,
// and the rights tests vary just the type.
TUser User(qint32 id, qint32 type)
{
    TUser u;
    u.Id = id;
    u.UserType = type;
    u.Active = 1;
    return u;
}

// Walks up from the focused widget to the first ancestor with an object name, stopping below the
// window itself, so focus inside a composite control reports that control's name; with nothing
// focused it gives an empty string.
QString FocusName(QWidget *window)
{
    QWidget *f = window->focusWidget();
    while (f && f->parentWidget() && f->parentWidget() != window && f->objectName().isEmpty())
        f = f->parentWidget();
    return f ? f->objectName() : QString();
}

// Ids in the box's own order, so a comparison against a list also checks the order of the entries.
QList<qint32> Ids(const TEventAssignBox *box)
{
    QList<qint32> ids;
    for (const TSimpleRec &r : box->Items())
        ids.append(r.Id);
    return ids;
}

// Shown and usable, as the user sees a button.
bool Usable(const QWidget *w)
{
    return !w->isHidden() && w->isEnabled();
}

// Selects by the position of a text in the manager's list, so it assumes the combo was filled in
// the same order as that list; a text that is not found fails the check.
void SelectById(QComboBox *combo, const QStringList &texts, const QString &text)
{
    const int i = texts.indexOf(text);
    QVERIFY2(i >= 0, qPrintable(text));
    combo->setCurrentIndex(i);
}
} // namespace

// Each test builds TFormEventDetail on managers that share one database, which persists between
// tests; only the selections, messages and notices are reset before each test.
class TestEventDetail : public QObject {
    Q_OBJECT
    QString FHome;
    // Owns the database connection and the ini settings that every manager below is built on.
    std::unique_ptr<TLocationsFixture> FDb;
    std::unique_ptr<TEventManager> FEvents;
    // The managers hold references to these modules and to the fixture's connection, which is why
    // cleanupTestCase releases them in the reverse order of creation.
    std::unique_ptr<TModuleScaleManager> FScaleModule;
    std::unique_ptr<TScaleManager> FScales;
    std::unique_ptr<TModuleCustomerManager> FCustomerModule;
    std::unique_ptr<TCustomerManager> FCustomers;
    std::unique_ptr<TCustomerManager> FProducers;
    std::unique_ptr<TUserManager> FUsers;
    // Collects the notices the window sends after a save; Take returns them and empties the log.
    TNoticeLog FLog;
    // Keeps names created in the database unique across data rows, because created rows are not
    // removed between tests.
    int FCounter = 0;

    // Bundles the managers the window reads its openers' selections from and reports to; by
    // default the window works as UserPiotr with administrator rights.
    TScaleWindowContext Context(const TUser &user = User(UserPiotr, utAdministrator))
    {
        TScaleWindowContext c;
        c.Scales = FScales.get();
        c.Customers = FCustomers.get();
        c.Producers = FProducers.get();
        c.Events = FEvents.get();
        c.Users = FUsers.get();
        c.Receiver = &FLog;
        c.User = user;
        return c;
    }
    // Marks Scale1 as the selected scale with its customer, place, producer text, type code and
    // producer id, as a scale window would before opening an event.
    void ChooseScale1()
    {
        FScales->SetSelectedScale(Scale1, CustAlfa, QStringLiteral("Wieliczka"), QStringLiteral("Producent Wag S.A."),
                                  QStringLiteral("Firma \"Alfa\" Sp. z o.o."), QStringLiteral("WPT"), ProdWagi);
    }
    // Clears every selection a previous test may have left, so a window opens with no scale, party
    // or chosen user unless the test sets one.
    void ClearChosen()
    {
        FScales->SetSelectedScale(0, 0, QString(), QString(), QString(), QString(), 0);
        FCustomers->SetSelectedCustomer(0, QString());
        FProducers->SetSelectedCustomer(0, QString());
        FUsers->SetChosenUser(0, QString(), QString());
    }
    // An event written through the manager; its id.
    qint32 MakeEvent(qint32 author, const TIntArray &users, qint32 type = TypeOrder, const TIntArray &scales = {},
                     const TIntArray &customers = {})
    {
        // Fixed date, description and order number, which later checks read back to prove that a
        // save left them unchanged.
        TEventRecord e;
        e.TypeId = type;
        e.StatusId = zorEventStatus::ToDo;
        e.AuthorId = author;
        e.EventDate = QDateTime(QDate(2024, 5, 6), QTime(7, 30));
        e.Description = QStringLiteral("Opis pierwotny");
        e.OrderNumber = QStringLiteral("ZL/1");
        e.UserIds = users;
        e.ScaleIds = scales;
        e.CustomerIds = customers;
        const TOutcome o = FEvents->SaveEvent(e);
        // A failed save only warns; the caller still gets the id carried by the outcome.
        if (!o)
            qWarning("event not saved");
        return o.Id;
    }
    // Reads the linked ids one at a time: it counts the rows, then fetches row i with Firebird's
    // ROWS i TO i in column order, so the result is ascending and not in insertion order; e.g.
    // links 12 and 11 give a count of 2, then 11, then 12.
    QList<qint32> Linked(const QString &table, const QString &column, qint32 eventId)
    {
        QList<qint32> ids;
        const int n =
            FDb->Int(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ID_ZDARZENIE = %2").arg(table).arg(eventId));
        for (int i = 0; i < n; ++i)
            ids.append(FDb->Int(QStringLiteral("SELECT %1 FROM %2 WHERE ID_ZDARZENIE = %3 ORDER BY %1 ROWS %4 TO %4")
                                    .arg(column, table)
                                    .arg(eventId)
                                    .arg(i + 1)));
        return ids;
    }
    QList<qint32> LinkedUsers(qint32 e)
    {
        return Linked(QStringLiteral("ZDARZENIA_UZYTKOWNICY"), QStringLiteral("ID_UZYTKOWNIK"), e);
    }
    QList<qint32> LinkedScales(qint32 e)
    {
        return Linked(QStringLiteral("ZDARZENIA_WAGI"), QStringLiteral("ID_WAGA"), e);
    }
    QList<qint32> LinkedParties(qint32 e)
    {
        return Linked(QStringLiteral("ZDARZENIA_KLIENCI"), QStringLiteral("ID_KLIENT"), e);
    }
    // Compared before and after a failed save to prove that no event row was inserted.
    int EventCount() { return FDb->Int(QStringLiteral("SELECT COUNT(*) FROM ZDARZENIA")); }

private Q_SLOTS:
    // A temporary home keeps ini files out of the real profile, the automatic answer keeps message
    // boxes from blocking, and Polish is selected because the expected texts are the Polish ones.
    void initTestCase()
    {
        FHome = zorTestEnv::UseTemporaryHome();
        zorMessageSeam::SetAutoAnswer(true);
        QVERIFY(TModuleDispacher::SetActiveLanguage(TModuleDispacher::Polish));
        try {
            // The fixture connects first; the script then fills the shared local database before
            // any manager reads from it.
            FDb = std::make_unique<TLocationsFixture>(TFbTestMode::Local, FHome);
            TTestDatabase::Shared(TFbTestMode::Local).RunScript(Fixture);
            FEvents = std::make_unique<TEventManager>(FDb->Connection(), FDb->Ini());
            FScaleModule = std::make_unique<TModuleScaleManager>(FDb->Connection());
            FScales = std::make_unique<TScaleManager>(*FScaleModule, FDb->Ini());
            FCustomerModule = std::make_unique<TModuleCustomerManager>(FDb->Connection());
            FCustomers = std::make_unique<TCustomerManager>(TCustomerManager::KindCustomers, *FCustomerModule);
            FProducers = std::make_unique<TCustomerManager>(TCustomerManager::KindProducers, *FCustomerModule);
            FUsers = std::make_unique<TUserManager>(FDb->Connection(), FDb->Ini());
        }
        TREMOLA_DB_CATCH
    }
    // Managers go before the modules they reference, and the fixture with its connection goes
    // last, before the shared database is dropped.
    void cleanupTestCase()
    {
        FUsers.reset();
        FProducers.reset();
        FCustomers.reset();
        FCustomerModule.reset();
        FScales.reset();
        FScaleModule.reset();
        FEvents.reset();
        FDb.reset();
        TTestDatabase::DropShared();
    }
    // Runs before every test and every data row, so each one starts with no recorded messages, no
    // notices and nothing selected.
    void init()
    {
        TakeMessages();
        FLog.Take();
        ClearChosen();
    }

    // --- Openings and the scale rule

    void newFromScaleWindowListsScaleAndParties()
    {
        // The clock is pinned to a leap day, so a new event's default date and time, taken from
        // now, can be checked exactly.
        const zorClock::TFixedScope clock(QDateTime(QDate(2024, 2, 29), QTime(9, 30)));
        ChooseScale1();
        FUsers->SetChosenUser(UserJan, QStringLiteral("Jan"), QStringLiteral("Kowalski"));
        // Id 0 opens a new event.
        TFormEventDetail d(Context(), zorEventEditMode::FromScale, 0);
        QCOMPARE(d.windowTitle(), strtxtEventDetail_004);
        QCOMPARE(d.DtpDate()->date(), QDate(2024, 2, 29));
        QCOMPARE(d.DtpTime()->time(), QTime(9, 30));
        // The manager's type list, which the window offers, must hold none of the reserved
        // scale-record types.
        for (const TEventType &t : FEvents->EventTypes())
            QVERIFY2(!zorEventType::IsScaleRecord(t.Id), "a reserved type offered for a new event");
        QCOMPARE(d.CmbType()->currentIndex(), 0);
        QCOMPARE(d.CmbStatus()->currentIndex(), 0);
        QCOMPARE(Ids(d.Scales()), QList<qint32>{Scale1});
        // The scale's text joins the type code and the place given to SetSelectedScale.
        QCOMPARE(d.Scales()->Items().first().Text, QStringLiteral("WPT - Wieliczka"));
        QCOMPARE(Ids(d.Customers()), QList<qint32>{CustAlfa});
        QCOMPARE(Ids(d.Producers()), QList<qint32>{ProdWagi});
        QCOMPARE(Ids(d.Users()), QList<qint32>{UserJan});
        // The scale's contacts (its customer's people) after the empty entry.
        QCOMPARE(d.CmbContact()->count(), 3);
        QCOMPARE(d.CmbContact()->currentIndex(), 0);
        QCOMPARE(d.CmbContact()->itemText(2), QStringLiteral("Malinowska Ewa"));
        // A scale window owns the scale and its parties; the users stay open.
        for (TEventAssignBox *box : {d.Scales(), d.Customers(), d.Producers()}) {
            QVERIFY(!box->List()->isEnabled());
            QVERIFY(box->BtnAdd()->isHidden() && box->BtnDelete()->isHidden());
        }
        QVERIFY(d.Users()->List()->isEnabled());
        QVERIFY(!d.Users()->BtnDelete()->isHidden());

        // Saved with the scale alone: the parties only follow from it.
        d.CmbContact()->setCurrentIndex(2);
        d.BtnOk()->click();
        QVERIFY(TakeMessages().isEmpty());
        QCOMPARE(d.result(), int(QDialog::Accepted));
        const qint32 id = d.SavedEventId();
        QVERIFY(id > 0);
        // Exactly one notice, announcing the new record with its saved id.
        QCOMPARE(FLog.Take(), (QList<TNotice>{{WM_RECORD_ADDED, enEvent, id}}));
        QCOMPARE(LinkedScales(id), QList<qint32>{Scale1});
        // The parties shown in the window were not written, because a listed scale replaces them.
        QCOMPARE(LinkedParties(id), QList<qint32>{});
        QCOMPARE(LinkedUsers(id), QList<qint32>{UserJan});
        QCOMPARE(FDb->Int(QStringLiteral("SELECT ID_KONTAKT FROM ZDARZENIA WHERE ID = %1").arg(id)), ContactEwa);
        // The author is the context user, not the user assigned in the list.
        QCOMPARE(FDb->Int(QStringLiteral("SELECT ID_AUTOR FROM ZDARZENIA WHERE ID = %1").arg(id)), UserPiotr);
    }
    // FromMain also picks up the scale selection the scale manager holds.
    void removingOnlyScaleReopensPartyLists()
    {
        ChooseScale1();
        TFormEventDetail d(Context(), zorEventEditMode::FromMain, 0);
        // A listed scale closes the party lists and its own add button.
        QVERIFY(d.Scales()->BtnAdd()->isHidden());
        QVERIFY(Usable(d.Scales()->BtnDelete()));
        for (TEventAssignBox *box : {d.Customers(), d.Producers()}) {
            QVERIFY(!box->List()->isEnabled());
            QVERIFY(box->BtnAdd()->isHidden() && box->BtnDelete()->isHidden());
        }
        d.Scales()->List()->setCurrentRow(0);
        // The first question is answered No, so the scale stays; the second is answered Yes and
        // removes it, and both asks show the same question text.
        zorMessageSeam::AnswerNext(TMessageResult::No);
        d.Scales()->BtnDelete()->click();
        QCOMPARE(Ids(d.Scales()), QList<qint32>{Scale1});
        zorMessageSeam::AnswerNext(TMessageResult::Yes);
        d.Scales()->BtnDelete()->click();
        const QString question = zorFormat(strtxtScaleDelete_003, QStringLiteral("WPT - Wieliczka"));
        QCOMPARE(TakeMessages(),
                 (QList<TShownMessage>{{TMessageFace::Question, question}, {TMessageFace::Question, question}}));
        QVERIFY(d.Scales()->IsEmpty());
        QVERIFY(!d.Scales()->BtnAdd()->isHidden());
        for (TEventAssignBox *box : {d.Customers(), d.Producers()}) {
            QVERIFY(box->List()->isEnabled());
            QVERIFY(!box->BtnAdd()->isHidden() && Usable(box->BtnDelete()));
        }
        // The parties the scale brought stay; one customer and one producer
        // offer no contacts.
        QCOMPARE(Ids(d.Customers()), QList<qint32>{CustAlfa});
        QCOMPARE(Ids(d.Producers()), QList<qint32>{ProdWagi});
        // Only the empty entry remains.
        QCOMPARE(d.CmbContact()->count(), 1);

        // Without the scale the parties are saved.
        d.BtnOk()->click();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(LinkedScales(d.SavedEventId()), QList<qint32>{});
        // Customers and producers share one link table, so both ids come back, in ascending order.
        QCOMPARE(LinkedParties(d.SavedEventId()), (QList<qint32>{CustAlfa, ProdWagi}));
    }
    void existingEventWithScaleAndPartiesSavesScalesOnly()
    {
        // Written past the window (another program, an older version).
        const qint32 id = MakeEvent(UserPiotr, {UserJan}, TypeOrder, {Scale1}, {CustBeta});
        QCOMPARE(LinkedParties(id), QList<qint32>{CustBeta});
        TFormEventDetail d(Context(), zorEventEditMode::FromMain, id);
        // The title for an existing event is formatted with the name of its type.
        QCOMPARE(d.windowTitle(), zorFormat(strtxtEventDetail_005, QStringLiteral("Zamówienie")));
        QCOMPARE(Ids(d.Customers()), QList<qint32>{CustBeta});
        d.BtnOk()->click();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        // A changed record is announced, not an added one.
        QCOMPARE(FLog.Take(), (QList<TNotice>{{WM_RECORD_CHANGED, enEvent, id}}));
        QCOMPARE(LinkedScales(id), QList<qint32>{Scale1});
        // The CustBeta link is dropped on save because a listed scale means that only scales are
        // stored.
        QCOMPARE(LinkedParties(id), QList<qint32>{});
    }
    void partiesFromOpenerAndTheirContacts()
    {
        FCustomers->SetSelectedCustomer(CustAlfa, QStringLiteral("Alfa"));
        FProducers->SetSelectedCustomer(ProdWagi, QStringLiteral("Producent"));
        // Both a customer and a producer are selected before a customer window opens the event.
        TFormEventDetail d(Context(), zorEventEditMode::FromCustomer, 0);
        // The customer wins over the producer.
        QCOMPARE(Ids(d.Customers()), QList<qint32>{CustAlfa});
        QVERIFY(d.Producers()->IsEmpty());
        QCOMPARE(d.CmbContact()->count(), 3);
        // The users may still change; the parties belong to the opener.
        QVERIFY(!d.Customers()->List()->isEnabled());
        QVERIFY(d.Customers()->BtnDelete()->isHidden());
        FUsers->SetChosenUser(UserAnna, QStringLiteral("Anna"), QStringLiteral("Nowak"));
        // Taking the same chosen user twice lists it once.
        d.TakeChosenUser();
        d.TakeChosenUser();
        QCOMPARE(Ids(d.Users()), QList<qint32>{UserAnna});
        // Users are listed surname first.
        QCOMPARE(d.Users()->Items().first().Text, QStringLiteral("Nowak Anna"));
    }

    // --- Reserved types

    void reservedTypeChangesStatusContactAndUsersOnly()
    {
        // A reserved type can only be given through the manager, because the type combo does not
        // offer it.
        const qint32 id = MakeEvent(UserPiotr, {UserJan}, zorEventType::LegalVerification, {Scale1});
        TFormEventDetail d(Context(), zorEventEditMode::FromMain, id);
        QVERIFY(d.IsReservedType());
        QCOMPARE(d.SelectedTypeId(), qint32(zorEventType::LegalVerification));
        for (QWidget *w : QList<QWidget *>{d.CmbType(), d.BtnType(), d.DtpDate(), d.DtpTime(), d.EdtDescription(),
                                           d.EdtOrderNumber(), d.Scales()->List(), d.Scales()->BtnDelete()})
            QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
        QVERIFY(d.Scales()->BtnAdd()->isHidden());
        QVERIFY(d.CmbStatus()->isEnabled() && d.CmbContact()->isEnabled());
        QVERIFY(Usable(d.Users()->BtnDelete()));

        // This status text belongs to StatusInProgress, which the database check below expects.
        SelectById(d.CmbStatus(), FEvents->EventStatusTexts(), QStringLiteral("W realizacji"));
        d.CmbContact()->setCurrentIndex(2);
        FUsers->SetChosenUser(UserAnna, QStringLiteral("Anna"), QStringLiteral("Nowak"));
        d.TakeChosenUser();
        d.BtnOk()->click();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(FDb->Int(QStringLiteral("SELECT ID_STATUS FROM ZDARZENIA WHERE ID = %1").arg(id)), StatusInProgress);
        QCOMPARE(FDb->Int(QStringLiteral("SELECT ID_KONTAKT FROM ZDARZENIA WHERE ID = %1").arg(id)), ContactEwa);
        QCOMPARE(FDb->Int(QStringLiteral("SELECT ID_TYP FROM ZDARZENIA WHERE ID = %1").arg(id)),
                 qint32(zorEventType::LegalVerification));
        QCOMPARE(FDb->Text(QStringLiteral("SELECT OPIS FROM ZDARZENIA WHERE ID = %1").arg(id)),
                 QStringLiteral("Opis pierwotny"));
        // UserAnna is added beside the existing UserJan, and the ids come back in ascending order.
        QCOMPARE(LinkedUsers(id), (QList<qint32>{UserJan, UserAnna}));
        QCOMPARE(LinkedScales(id), QList<qint32>{Scale1});
    }

    // --- Rights

    void rightsByTypeAuthorAndAssignment_data()
    {
        // The opening user's type; author and assigned say whether UserJan wrote the event or is
        // assigned to it.
        QTest::addColumn<int>("userType");
        QTest::addColumn<bool>("author");
        QTest::addColumn<bool>("assigned");
        // Expected results: delete buttons on all four boxes and the user add button, a read-only
        // window, and a refusal to open.
        QTest::addColumn<bool>("assignButtons");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<bool>("refused");
        QTest::newRow("user, author") << int(utUser) << true << false << true << false << false;
        QTest::newRow("user, assigned") << int(utUser) << false << true << false << false << false;
        // A plain user who neither wrote the event nor is assigned to it may read it but not
        // change it.
        QTest::newRow("user, neither") << int(utUser) << false << false << false << true << false;
        QTest::newRow("limited, author") << int(utLimitedAccess) << true << false << true << false << false;
        QTest::newRow("limited, assigned") << int(utLimitedAccess) << false << true << false << false << false;
        // Only a limited-access user who is neither author nor assigned is refused.
        QTest::newRow("limited, neither") << int(utLimitedAccess) << false << false << false << true << true;
        // Administrators and service technicians get full rights with no link to the event.
        QTest::newRow("administrator, neither") << int(utAdministrator) << false << false << true << false << false;
        QTest::newRow("technician, neither") << int(utServiceTechnician) << false << false << true << false << false;
    }
    void rightsByTypeAuthorAndAssignment()
    {
        QFETCH(int, userType);
        QFETCH(bool, author);
        QFETCH(bool, assigned);
        QFETCH(bool, assignButtons);
        QFETCH(bool, readOnly);
        QFETCH(bool, refused);
        // The window always runs as UserJan, so the row decides whether UserJan is the author and
        // whether UserJan or UserAnna is assigned; e.g. "user, assigned" gives author UserPiotr
        // and users {UserJan}: no assignment buttons, editable, not refused.
        const qint32 id =
            MakeEvent(author ? UserJan : UserPiotr, {assigned ? UserJan : UserAnna}, TypeOrder, {}, {CustAlfa});
        TFormEventDetail d(Context(User(UserJan, userType)), zorEventEditMode::FromMain, id);
        for (TEventAssignBox *box : {d.Users(), d.Scales(), d.Customers(), d.Producers()})
            QCOMPARE(!box->BtnDelete()->isHidden(), assignButtons);
        QCOMPARE(!d.Users()->BtnAdd()->isHidden(), assignButtons);
        QCOMPARE(d.IsReadOnly(), readOnly);
        QCOMPARE(Usable(d.BtnOk()), !readOnly);
        const QString caption = zorFormat(strtxtEventDetail_005, QStringLiteral("Zamówienie"));
        // A read-only caption is the usual caption wrapped in strtxtEventDetail_021.
        QCOMPARE(d.windowTitle(), readOnly ? zorFormat(strtxtEventDetail_021, caption) : caption);
        QCOMPARE(d.RefusesUser(), refused);
        d.show();
        // A refused window closes itself once shown, so the check waits for it to disappear and
        // then expects the warning.
        if (refused) {
            QTRY_VERIFY(!d.isVisible());
            QCOMPARE(TakeMessages(), (QList<TShownMessage>{{TMessageFace::Warning, strtxtCustChanses_019}}));
        } else {
            // Queued events run first, so a close that was only posted would already have
            // happened.
            QCoreApplication::processEvents();
            QVERIFY(d.isVisible());
            QVERIFY(TakeMessages().isEmpty());
        }
        // A read-only window saves nothing, even through Enter's path.
        d.OkClick();
        QCOMPARE(d.SavedEventId() > 0, !readOnly);
        // Saving keeps the author: an assigned user does not take it over.
        QCOMPARE(FDb->Int(QStringLiteral("SELECT ID_AUTOR FROM ZDARZENIA WHERE ID = %1").arg(id)),
                 author ? UserJan : UserPiotr);
    }

    // --- The type and status lists in choosing mode

    void typeChosenInListIsSelected_data()
    {
        QTest::addColumn<bool>("chosen");
        QTest::newRow("chosen") << true;
        QTest::newRow("cancelled") << false;
    }
    void typeChosenInListIsSelected()
    {
        QFETCH(bool, chosen);
        // The combos start on the offer type and the in-progress status, which the list windows
        // must show as current.
        TFormEventDetail d(Context(), zorEventEditMode::FromMain, 0);
        SelectById(d.CmbType(), FEvents->EventTypeTexts(), QStringLiteral("Oferta"));
        SelectById(d.CmbStatus(), FEvents->EventStatusTexts(), QStringLiteral("W realizacji"));
        // The created names carry a fresh number so every data row finds its own entries.
        const int n = ++FCounter;
        const TOutcome type = FEvents->SaveEventType(0, QStringLiteral("Typ %1").arg(n));
        const TOutcome status = FEvents->SaveEventStatus(0, 7, 2, QStringLiteral("Status %1").arg(n));
        QVERIFY(type.Ok() && status.Ok());
        // In the list: the entry shown in the combo first, then the new one.
        auto pick = [&](const char *window, qint32 shownId, qint32 wantedId) {
            // The window name and both ids are copied into the timer, because it fires after pick
            // has returned; chosen is taken by reference, since the test function is still
            // running.
            QTimer::singleShot(0, [&, window, shownId, wantedId] {
                auto *list = qobject_cast<TFormDictList *>(QApplication::activeModalWidget());
                QVERIFY(list);
                QCOMPARE(list->objectName(), QLatin1String(window));
                // The list must be in choosing mode, not browsing.
                QVERIFY(!list->IsBrowsing());
                QCOMPARE(list->CurrentId(), shownId);
                for (int row = 0; row < list->Model()->rowCount(); ++row) {
                    if (list->Model()->IdAt(row) == wantedId)
                        list->Grid()->setCurrentIndex(list->Model()->index(row, 0));
                }
                (chosen ? list->ActOk() : list->ActCancel())->trigger();
            });
        };
        pick("TFormEventTypeList", TypeOffer, type.Id);
        d.BtnType()->click();
        pick("TFormEventStatusList", StatusInProgress, status.Id);
        d.BtnStatus()->click();
        // A cancelled list leaves the earlier selection in place.
        QCOMPARE(d.SelectedTypeId(), chosen ? type.Id : TypeOffer);
        QCOMPARE(d.SelectedStatusId(), chosen ? status.Id : StatusInProgress);
        // The combos were filled again: the new entries are offered either way.
        QVERIFY(d.CmbType()->findText(QStringLiteral("Typ %1").arg(n)) >= 0);
        QVERIFY(d.CmbStatus()->findText(QStringLiteral("Status %1").arg(n)) >= 0);
    }
    void reservedTypeKeepsItsTypeButton()
    {
        // A reserved Service event disables the type button but keeps the status button usable.
        const qint32 id = MakeEvent(UserPiotr, {UserJan}, zorEventType::Service, {Scale1});
        TFormEventDetail d(Context(), zorEventEditMode::FromMain, id);
        QVERIFY(!d.BtnType()->isEnabled());
        QVERIFY(d.BtnStatus()->isEnabled());
    }

    // --- Checks and saving

    void checksInOrder_data()
    {
        QTest::addColumn<bool>("type");
        QTest::addColumn<bool>("status");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focused");
        // 2499 copies of a letter that takes two bytes in UTF-8 pass, while 2500 plain letters
        // fail, so the limit counts characters, not bytes.
        const QString longest(2499, QChar(u'ż'));
        // The first two rows also carry an over-long description, so they show that the type and
        // status checks come before the length check.
        QTest::newRow("no type") << false << false << QString(2600, 'x') << strtxtEventDetail_002
                                 << QStringLiteral("CmbBoxType");
        QTest::newRow("no status") << true << false << QString(2600, 'x') << strtxtEventDetail_003
                                   << QStringLiteral("CmbBoxStatus");
        QTest::newRow("2500 characters") << true << true << QString(2500, 'x') << strtxt_NoteTooLong
                                         << QStringLiteral("ReDescription");
        QTest::newRow("2499 characters") << true << true << longest << QString() << QString();
        // Three blanks before and two after give 2504 characters, which still pass because the
        // text is trimmed before the check, and the trimmed text is what gets stored.
        QTest::newRow("2499 within blanks")
            << true << true << QStringLiteral("  \n") + longest + QStringLiteral("\n ") << QString() << QString();
    }
    void checksInOrder()
    {
        QFETCH(bool, type);
        QFETCH(bool, status);
        QFETCH(QString, description);
        QFETCH(QString, message);
        QFETCH(QString, focused);
        const int before = EventCount();
        TFormEventDetail d(Context(), zorEventEditMode::FromMain, 0);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        // A new window starts with focus on the type combo.
        QCOMPARE(FocusName(&d), QStringLiteral("CmbBoxType"));
        // The second tab is shown first, so a failing check has to bring the first tab back.
        d.Tabs()->setCurrentIndex(1);
        // Index -1 leaves the combo with no selection.
        if (!type)
            d.CmbType()->setCurrentIndex(-1);
        if (!status)
            d.CmbStatus()->setCurrentIndex(-1);
        d.EdtDescription()->setPlainText(description);
        d.BtnOk()->click();
        if (!message.isEmpty()) {
            // On a failed check: one warning, the window stays open, focus moves to the control
            // the row names, and nothing is written or announced.
            QCOMPARE(TakeMessages(), (QList<TShownMessage>{{TMessageFace::Warning, message}}));
            QVERIFY(d.isVisible());
            QCOMPARE(d.Tabs()->currentIndex(), 0);
            QCOMPARE(FocusName(&d), focused);
            QCOMPARE(EventCount(), before);
            QVERIFY(FLog.Take().isEmpty());
            return;
        }
        QVERIFY(TakeMessages().isEmpty());
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(FDb->Text(QStringLiteral("SELECT OPIS FROM ZDARZENIA WHERE ID = %1").arg(d.SavedEventId())),
                 description.trimmed());
    }
    void textsAndDatesComeBackUnchanged_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("when");
        const QDateTime usual(QDate(2024, 6, 1), QTime(14, 5));
        QTest::newRow("quotes") << QStringLiteral("Firma \"Alfa\" i 'Beta' `x`") << usual;
        // Quotes, SQL comment marks, LIKE wildcards, a backslash and concatenation must reach the
        // database and return unchanged.
        QTest::newRow("sql") << QStringLiteral("x'; DROP TABLE ZDARZENIA; -- %_ \\ ||") << usual;
        QTest::newRow("polish") << QStringLiteral("Zażółć gęślą jaźń ŻÓŁĆ") << usual;
        QTest::newRow("cyrillic") << QStringLiteral("Весы автомобильные №5") << usual;
        // The dates sit near both ends of the date range the controls and the database are
        // expected to hold.
        QTest::newRow("far past") << QStringLiteral("dawno") << QDateTime(QDate(1901, 1, 2), QTime(0, 1));
        QTest::newRow("far future") << QStringLiteral("kiedyś") << QDateTime(QDate(9999, 12, 31), QTime(23, 59));
    }
    void textsAndDatesComeBackUnchanged()
    {
        QFETCH(QString, text);
        QFETCH(QDateTime, when);
        TFormEventDetail d(Context(), zorEventEditMode::FromMain, 0);
        d.DtpDate()->setDate(when.date());
        d.DtpTime()->setTime(when.time());
        d.EdtDescription()->setPlainText(text);
        // The order number is padded with blanks and must come back trimmed, while the unpadded
        // description comes back exactly as typed.
        d.EdtOrderNumber()->setText(QStringLiteral("  ") + text + QStringLiteral(" "));
        d.BtnOk()->click();
        QVERIFY(TakeMessages().isEmpty());
        const qint32 id = d.SavedEventId();
        QVERIFY(id > 0);
        // A second window opened on the saved id reads everything back from the database.
        TFormEventDetail again(Context(), zorEventEditMode::FromMain, id);
        QCOMPARE(again.EdtDescription()->toPlainText(), text);
        QCOMPARE(again.EdtOrderNumber()->text(), text);
        QCOMPARE(again.DtpDate()->date(), when.date());
        QCOMPARE(again.DtpTime()->time(), when.time());
    }

    // --- Failed saves

    void lockHeldElsewhereKeepsEverything_data()
    {
        QTest::addColumn<QString>("lockSql");
        // Each statement, left uncommitted elsewhere, locks rows that the save has to change: the
        // event row, its user links or its party links.
        QTest::newRow("the event") << QStringLiteral("UPDATE ZDARZENIA SET OPIS = 'inny' WHERE ID = %1");
        QTest::newRow("a user link") << QStringLiteral("DELETE FROM ZDARZENIA_UZYTKOWNICY WHERE ID_ZDARZENIE = %1");
        QTest::newRow("a party link") << QStringLiteral("DELETE FROM ZDARZENIA_KLIENCI WHERE ID_ZDARZENIE = %1");
    }
    void lockHeldElsewhereKeepsEverything()
    {
        QFETCH(QString, lockSql);
        // Two assigned users and one party, so a save touches the event row and both link tables.
        const qint32 id = MakeEvent(UserPiotr, {UserJan, UserAnna}, TypeOrder, {}, {CustAlfa});
        try {
            // The window's own connection waits one second for a lock.
            TFbConnectParams params = TTestDatabase::Shared(TFbTestMode::Local).Params();
            params.lockTimeoutSeconds = 1;
            TFbConnection mine;
            mine.Attach(params);
            TEventManager events(mine, FDb->Ini());
            TScaleWindowContext context = Context();
            // The window saves through this manager and so through the connection with the short
            // lock wait.
            context.Events = &events;
            TFormEventDetail d(context, zorEventEditMode::FromMain, id);
            d.EdtDescription()->setPlainText(QStringLiteral("Nowy opis"));
            d.Users()->List()->setCurrentRow(0);
            zorMessageSeam::AnswerNext(TMessageResult::Yes);
            // Removes UserJan (row 0) in the window only; the question's Yes comes from AnswerNext
            // and its message is discarded below.
            d.DeleteUserClick();
            QCOMPARE(Ids(d.Users()), QList<qint32>{UserAnna});
            TakeMessages();

            const std::unique_ptr<TFbConnection> other = TTestDatabase::Shared(TFbTestMode::Local).Connect();
            // The other connection's open transaction keeps the changed rows locked until the
            // rollback.
            TFbTransaction holder(*other);
            TFbQuery lock(holder, lockSql.arg(id));
            lock.Execute();
            // The click runs the save synchronously, so it hits the lock timeout before the
            // rollback releases the rows.
            d.BtnOk()->click();
            holder.Rollback();

            QCOMPARE(TakeMessages(), (QList<TShownMessage>{{TMessageFace::Error, strtxt_SaveFailed}}));
            // A failed save leaves the dialog unaccepted, with no saved id and no notice.
            QVERIFY(d.result() != QDialog::Accepted);
            QCOMPARE(d.SavedEventId(), 0);
            QVERIFY(FLog.Take().isEmpty());
            // Everything typed is still there, and the server kept the event whole.
            QCOMPARE(d.EdtDescription()->toPlainText(), QStringLiteral("Nowy opis"));
            QCOMPARE(Ids(d.Users()), QList<qint32>{UserAnna});
            QCOMPARE(LinkedUsers(id), (QList<qint32>{UserJan, UserAnna}));
            QCOMPARE(LinkedParties(id), QList<qint32>{CustAlfa});
            QCOMPARE(FDb->Text(QStringLiteral("SELECT OPIS FROM ZDARZENIA WHERE ID = %1").arg(id)),
                     QStringLiteral("Opis pierwotny"));
            // Once the lock is gone the same window saves.
            d.BtnOk()->click();
            QCOMPARE(d.result(), int(QDialog::Accepted));
            QCOMPARE(LinkedUsers(id), QList<qint32>{UserAnna});
            // The window's connection is detached before the locals that use it are destroyed.
            mine.Detach();
        }
        TREMOLA_DB_CATCH
    }
    void recordDeletedElsewhere_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("type") << QStringLiteral("type");
        QTest::newRow("status") << QStringLiteral("status");
        QTest::newRow("contact") << QStringLiteral("contact");
        QTest::newRow("scale") << QStringLiteral("scale");
        QTest::newRow("user") << QStringLiteral("user");
    }
    void recordDeletedElsewhere()
    {
        QFETCH(QString, what);
        const int n = ++FCounter;
        // Every referenced record is new for this row, so deleting one of them touches no fixture
        // data.
        const qint32 type = FEvents->SaveEventType(0, QStringLiteral("Typ usuwany %1").arg(n)).Id;
        const qint32 status = FEvents->SaveEventStatus(0, 3, 0, QStringLiteral("Status usuwany %1").arg(n)).Id;
        const qint32 user =
            FDb->Exec(QStringLiteral("INSERT INTO UZYTKOWNICY (IMIE, NAZWISKO, LOGIN, TYP_UZYTKOWNIKA, "
                                     "AKTYWNY) VALUES ('Usuwany', 'U%1', 'usuwany%1', 1, 1) RETURNING ID")
                          .arg(n));
        // A scale for the fixture's customer 11 and producer 13, with a serial number that is
        // unique per row.
        const qint32 scale = FDb->Exec(
            QStringLiteral("INSERT INTO WAGI (ID_KLIENT, ID_PRODUCENT, ID_RODZAJ, ID_NOSNOSC, ID_TYP_CZUJNIKA, "
                           "ID_TYP_MIERNIKA, ID_STATUS, ID_ADRES, NR_SERYJNY) VALUES (11, 13, 11, 11, 11, 11, 11, 12, "
                           "'DEL-%1') RETURNING ID")
                .arg(n));
        // A contact of customer 11, which CustAlfa's contact list then offers.
        const qint32 contact = FDb->Exec(
            QStringLiteral("INSERT INTO KONTAKTY (ID_KLIENT, IMIE, NAZWISKO, ID_STANOWISKO) VALUES (11, 'Ala', "
                           "'Aaa%1', 11) RETURNING ID")
                .arg(n));
        QVERIFY(type > 0 && status > 0 && user > 0 && scale > 0 && contact > 0);
        // The new scale is selected, so the window lists it as the event's scale.
        FScales->SetSelectedScale(scale, CustAlfa, QStringLiteral("Wieliczka"), QStringLiteral("Producent"),
                                  QStringLiteral("Alfa"), QStringLiteral("WPT"), ProdWagi);
        // The new user is chosen, so the window assigns it.
        FUsers->SetChosenUser(user, QStringLiteral("Usuwany"), QStringLiteral("U"));
        TFormEventDetail d(Context(), zorEventEditMode::FromMain, 0);
        SelectById(d.CmbType(), FEvents->EventTypeTexts(), QStringLiteral("Typ usuwany %1").arg(n));
        SelectById(d.CmbStatus(), FEvents->EventStatusTexts(), QStringLiteral("Status usuwany %1").arg(n));
        // Contacts are listed surname first.
        SelectById(d.CmbContact(), FEvents->EventContactTexts(), QStringLiteral("Aaa%1 Ala").arg(n));
        d.EdtDescription()->setPlainText(QStringLiteral("Zostaje"));
        // Counted after the window is filled, just before one referenced record is deleted.
        const int before = EventCount();

        // Exactly one referenced record disappears while the window is open, so the save meets a
        // row that no longer exists.
        if (what == QLatin1String("type"))
            FDb->Exec(QStringLiteral("DELETE FROM ZDARZENIA_TYPY WHERE ID = %1").arg(type));
        else if (what == QLatin1String("status"))
            FDb->Exec(QStringLiteral("DELETE FROM ZDARZENIA_STATUSY WHERE ID = %1").arg(status));
        else if (what == QLatin1String("contact"))
            FDb->Exec(QStringLiteral("DELETE FROM KONTAKTY WHERE ID = %1").arg(contact));
        else if (what == QLatin1String("scale"))
            FDb->Exec(QStringLiteral("DELETE FROM WAGI WHERE ID = %1").arg(scale));
        else
            FDb->Exec(QStringLiteral("DELETE FROM UZYTKOWNICY WHERE ID = %1").arg(user));
        d.BtnOk()->click();

        QCOMPARE(TakeMessages(), (QList<TShownMessage>{{TMessageFace::Error, strtxt_SaveFailed}}));
        QVERIFY(d.result() != QDialog::Accepted);
        QCOMPARE(d.SavedEventId(), 0);
        // The failed insert left no event row behind.
        QCOMPARE(EventCount(), before);
        QVERIFY(FLog.Take().isEmpty());
        // What was entered is kept: the description and the scale list.
        QCOMPARE(d.EdtDescription()->toPlainText(), QStringLiteral("Zostaje"));
        QCOMPARE(Ids(d.Scales()), QList<qint32>{scale});
    }

    // --- One window at a time

    void secondWindowIsNotOpened()
    {
        TFormEventDetail d(Context(), zorEventEditMode::FromMain, 0);
        // While a window exists, Current points to it.
        QCOMPARE(TFormEventDetail::Current(), &d);
        // Execute opens nothing while a window is open and leaves Current on the first one.
        QVERIFY(!TFormEventDetail::Execute(nullptr, Context(), zorEventEditMode::FromMain, 0));
        QCOMPARE(TFormEventDetail::Current(), &d);
    }
};

// QTEST_MAIN creates the application object the widgets need and runs every private slot as a
// test.
QTEST_MAIN(TestEventDetail)
#include "tst_frmEventDetail.moc"
