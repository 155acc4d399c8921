// The event window against a real database: what it shows of an event
// with and without a contact and an order number, the change notifications
// it follows (which list it reads again, for which records), closing when
// its event goes (deleted, or taken along by a deleted party), the rights
// of the logged-in user over the files tab and the window itself, the
// files tab adding and deleting files, the double click on a scale, and
// the scale window's events tab calling the event openers.

#include "fileWindowFixture.h"
#include "frmAppMessages.h"
#include "frmEvent.h"
#include "frmFileDetail.h"
#include "frmFilesPanel.h"
#include "frmScale.h"
#include "modCustomerManager.h"
#include "modEvent.h"
#include "modEventManager.h"
#include "modScaleManager.h"
#include "modScaleModule.h"
#include "zorCustomerWindows.h"
#include "zorEventWindows.h"
#include "zorFileDialogs.h"
#include "zorNotify.h"
#include "zorResources.h"
#include "zorTestEnv.h"
#include "zorUserWindows.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

// QCOMPARE on lists of shown messages needs this operator; it compares only the face and the text.
inline bool operator==(const TShownMessage &a, const TShownMessage &b)
{
    return a.Face == b.Face && a.Text == b.Text;
}

namespace {
// Ids of user rows in the shared test database: Author authors FEvent, Assigned is on FEvent's
// user list and authors FBare, and NotAssigned is on neither event.
constexpr qint32 Author = 11;      // Jan Kowalski
constexpr qint32 Assigned = 12;    // Anna Nowak, on the event but not its author
constexpr qint32 NotAssigned = 13; // Piotr Zieliński

// Builds an active user with only the id and the type set, which are the two values the window's
// rights depend on in these tests.
TUser User(qint32 id, qint32 type)
{
    TUser u;
    u.Id = id;
    u.UserType = type;
    u.Active = 1;
    return u;
}

// Returns the messages shown so far and clears them, so each check sees only what happened since
// the last call.
QList<TShownMessage> TakeMessages()
{
    QList<TShownMessage> m = zorMessageSeam::Shown();
    zorMessageSeam::ClearShown();
    return m;
}

// Column 0 of every top-level item, in list order.
QStringList Texts(const QTreeWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        out << list->topLevelItem(i)->text(0);
    return out;
}
} // namespace

class TestEventWindow : public QObject {
    Q_OBJECT
    QString FHome;
    // F owns the database connection and the file manager; the managers below are built on that
    // connection, and the customer managers hold references to FCustomerModule.
    std::unique_ptr<TFileWindowFixture> F;
    std::unique_ptr<TModuleScaleManager> FScaleModule;
    std::unique_ptr<TScaleManager> FScales;
    std::unique_ptr<TModuleCustomerManager> FCustomerModule;
    std::unique_ptr<TCustomerManager> FCustomers;
    std::unique_ptr<TCustomerManager> FProducers;
    std::unique_ptr<TEventManager> FEvents;
    // Receives the notices the windows post, because Context sets Receiver to it; tests read and
    // clear it with Take.
    TNoticeLog FLog;
    qint32 FType = 0;  // "Spotkanie"
    qint32 FEvent = 0; // of Author: users Author and Assigned, scale 11, customer 11, producer 13, contact 11
    qint32 FBare = 0;  // of Assigned: no contact, no order number, customer 12 only

    // The default user is Author as an ordinary user, who has full rights over FEvent's files.
    TScaleWindowContext Context(const TUser &user = User(Author, utUser))
    {
        TScaleWindowContext c;
        c.Scales = FScales.get();
        c.Customers = FCustomers.get();
        c.Producers = FProducers.get();
        c.Events = FEvents.get();
        c.Files = F->Files.get();
        c.Receiver = &FLog;
        c.User = user;
        return c;
    }
    // Every event gets the same type, status and date; the description mixes quotes, an
    // apostrophe, a SQL comment marker and non-Latin letters so that showsTheEvent can check it
    // arrives unchanged. It returns the id from the outcome.
    qint32 SaveEvent(qint32 authorId, qint32 contactId, const QString &order, const TIntArray &users,
                     const TIntArray &scales, const TIntArray &customers, const TIntArray &producers)
    {
        TEventRecord r;
        r.TypeId = FType;
        r.StatusId = zorEventStatus::ToDo;
        r.AuthorId = authorId;
        r.ContactId = contactId;
        r.EventDate = QDateTime(QDate(2026, 3, 4), QTime(9, 30));
        r.OrderNumber = order;
        r.Description = QStringLiteral("Przegląd wagi \"A\"; ' -- Ωмега");
        r.UserIds = users;
        r.ScaleIds = scales;
        r.CustomerIds = customers;
        r.ProducerIds = producers;
        return FEvents->SaveEvent(r).Id;
    }
    // Makes a file on disk through the fixture and stores it against the given event, returning
    // the new file's id.
    qint32 StoreEventFile(const QString &name, qint32 eventId)
    {
        TFileRecord r;
        r.Path = F->MakeFile(name, 100);
        return F->Files->SaveEventFile(r, eventId).Id;
    }
    static void Show(QWidget *w)
    {
        // A fixed size and an exposed window give the lists a real layout, which the column-width
        // check in showsTheEvent needs.
        w->resize(700, 600);
        w->show();
        if (!QTest::qWaitForWindowExposed(w))
            qWarning("window not exposed");
    }

private Q_SLOTS:
    void initTestCase()
    {
        FHome = zorTestEnv::UseTemporaryHome();
        // Questions are answered automatically, so no message box blocks a test.
        zorMessageSeam::SetAutoAnswer(true);
        // Polish is active because the text checks compare against Polish captions.
        QVERIFY(TModuleDispacher::SetActiveLanguage(TModuleDispacher::Polish));
        try {
            F = std::make_unique<TFileWindowFixture>(FHome);
            FScaleModule = std::make_unique<TModuleScaleManager>(F->Db->Connection());
            FScales = std::make_unique<TScaleManager>(*FScaleModule, F->Db->Ini());
            FCustomerModule = std::make_unique<TModuleCustomerManager>(F->Db->Connection());
            FCustomers = std::make_unique<TCustomerManager>(TCustomerManager::KindCustomers, *FCustomerModule);
            FProducers = std::make_unique<TCustomerManager>(TCustomerManager::KindProducers, *FCustomerModule);
            FEvents = std::make_unique<TEventManager>(F->Db->Connection(), F->Db->Ini());
        }
        TREMOLA_DB_CATCH
        FType = FEvents->SaveEventType(0, QStringLiteral("Spotkanie")).Id;
        QVERIFY(FType > 10);
        FEvent = SaveEvent(Author, 11, QStringLiteral("Z/7"), {Author, Assigned}, {11}, {11}, {13});
        FBare = SaveEvent(Assigned, 0, QString(), {Assigned}, {}, {12}, {});
        QVERIFY(FEvent > 0 && FBare > 0);
    }
    void cleanupTestCase()
    {
        // Managers are released before their modules and the fixture, the reverse of their
        // construction order, and only then is the shared database dropped.
        FEvents.reset();
        FProducers.reset();
        FCustomers.reset();
        FCustomerModule.reset();
        FScales.reset();
        FScaleModule.reset();
        F.reset();
        TTestDatabase::DropShared();
    }
    void init()
    {
        // Clears the messages, notices and queued file-dialog answers a previous test may have
        // left.
        TakeMessages();
        FLog.Take();
        zorFileDialogs::ClearAnswers();
    }
    // Lets posted messages and deferred deletions from a test run before the next test starts.
    void cleanup() { QCoreApplication::processEvents(); }

    // The labels, the description, the four lists and the status bar; an
    // event without a contact or an order number hides their labels.
    void showsTheEvent()
    {
        TFormEvent w(Context(), FEvent);
        Show(&w);
        // The window's data must load, or Exists is false.
        QVERIFY(w.Exists());
        QCOMPARE(w.windowTitle(), QStringLiteral("Zdarzenie - Spotkanie"));
        QCOMPARE(w.Tabs()->currentIndex(), int(TFormEvent::TabData));
        QCOMPARE(w.Tabs()->tabText(TFormEvent::TabFiles), QStringLiteral("Pliki"));
        QCOMPARE(w.Label("Type")->text(), QStringLiteral("Spotkanie"));
        QCOMPARE(w.Label("Date")->text(), QStringLiteral("2026-03-04 09:30"));
        QCOMPARE(w.Label("Status")->text(), w.Event().StatusName);
        QVERIFY(!w.Event().StatusName.isEmpty());
        QCOMPARE(w.Label("Order")->text(), QStringLiteral("Z/7"));
        QCOMPARE(w.Label("Contact")->text(), QStringLiteral("Malinowska Ewa"));
        QCOMPARE(w.Label("Phone")->text(), QStringLiteral("600 100 200"));
        // With a contact and an order number, each value label and its caption must be visible.
        for (const char *name : {"Order", "OrderCaption", "Contact", "ContactCaption", "Phone", "PhoneCaption"})
            QVERIFY2(w.Label(name)->isVisible(), name);
        QCOMPARE(w.Description()->toPlainText(), QStringLiteral("Przegląd wagi \"A\"; ' -- Ωмега"));
        QVERIFY(w.Description()->isReadOnly());
        QCOMPARE(Texts(w.List(TFormEvent::ListUsers)).size(), 2);
        QCOMPARE(Texts(w.List(TFormEvent::ListScales)), QStringList{w.Event().ScaleText(0)});
        QCOMPARE(Texts(w.List(TFormEvent::ListCustomers)), QStringList{w.Event().CustomerText(0)});
        QCOMPARE(Texts(w.List(TFormEvent::ListProducers)), QStringList{w.Event().ProducerText(0)});
        QCOMPARE(w.List(TFormEvent::ListUsers)->headerItem()->text(0), QStringLiteral("Użytkownicy"));
        QCOMPARE(w.StatusAuthor()->text(), zorFormat(strtxtEventDetail_023, w.Event().AuthorName));
        QVERIFY(!w.Event().AuthorName.isEmpty());
        QCOMPARE(w.StatusEntryDate()->text(), w.Event().EntryDate.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
        QCOMPARE(w.minimumSize(), QSize(TFormEvent::MinWidth, TFormEvent::MinHeight));
        // Each list's one column is 22 pixels narrower than the list.
        QTreeWidget *users = w.List(TFormEvent::ListUsers);
        QCOMPARE(users->columnWidth(0), users->width() - 22);

        // FBare is opened by Assigned, its author; its labels must be hidden and its scales list
        // empty.
        TFormEvent bare(Context(User(Assigned, utUser)), FBare);
        Show(&bare);
        for (const char *name : {"Order", "OrderCaption", "Contact", "ContactCaption", "Phone", "PhoneCaption"})
            QVERIFY2(!bare.Label(name)->isVisible(), name);
        QVERIFY(bare.List(TFormEvent::ListScales)->topLevelItemCount() == 0);

        // English texts follow the language.
        QVERIFY(TModuleDispacher::SetActiveLanguage(TModuleDispacher::English));
        QCOMPARE(w.Tabs()->tabText(TFormEvent::TabFiles), QStringLiteral("Files"));
        QCOMPARE(w.Label("OrderCaption")->text(), QStringLiteral("Order No.:"));
        QCOMPARE(w.windowTitle(), QStringLiteral("Event - Spotkanie"));
        QVERIFY(TModuleDispacher::SetActiveLanguage(TModuleDispacher::Polish));
        QVERIFY(TakeMessages().isEmpty());
    }

    void notifications_data()
    {
        QTest::addColumn<int>("msg");
        QTest::addColumn<int>("entity");
        // Placeholder ids are mapped to real ones in notifications, since FEvent, FBare and FType
        // exist only at run time.
        QTest::addColumn<int>("id"); // -1: the window's event, -2: the other event, -3: the event's type
        // The names of what the window read again in response, in the order TakeReloads reports
        // them; empty when the message does not concern the event.
        QTest::addColumn<QStringList>("reloads");
        const int a = WM_RECORD_ADDED, c = WM_RECORD_CHANGED, d = WM_RECORD_DELETED;
        const QStringList none;
        // Id 11 is FEvent's customer and id 12 is FBare's, so only the first row reloads.
        QTest::newRow("customer of the event") << c << int(enCustomer) << 11 << QStringList{"Customers"};
        QTest::newRow("other customer") << c << int(enCustomer) << 12 << none;
        QTest::newRow("producer of the event") << c << int(enProducer) << 13 << QStringList{"Producers"};
        QTest::newRow("other producer") << c << int(enProducer) << 14 << none;
        QTest::newRow("assigned user") << c << int(enUser) << Assigned << QStringList{"Users"};
        QTest::newRow("other user") << c << int(enUser) << NotAssigned << none;
        QTest::newRow("contact of the event") << c << int(enContact) << 11 << QStringList{"Contact"};
        QTest::newRow("other contact") << c << int(enContact) << 12 << none;
        // The address and city rows expect a reload of Scales, because the test database links
        // these ids to scale 11, the event's scale.
        QTest::newRow("address of its scale") << c << int(enAddress) << 12 << QStringList{"Scales"};
        QTest::newRow("other address") << c << int(enAddress) << 13 << none;
        QTest::newRow("city of its scale") << c << int(enCity) << 12 << QStringList{"Scales"};
        QTest::newRow("other city") << c << int(enCity) << 11 << none;
        QTest::newRow("this event") << c << int(enEvent) << -1 << QStringList{"Event"};
        QTest::newRow("other event") << c << int(enEvent) << -2 << none;
        QTest::newRow("its status") << c << int(enEventStatus) << int(zorEventStatus::ToDo) << QStringList{"Status"};
        QTest::newRow("other status") << c << int(enEventStatus) << int(zorEventStatus::Finished) << none;
        QTest::newRow("its type") << c << int(enEventType) << -3 << QStringList{"Type"};
        QTest::newRow("other type") << c << int(enEventType) << int(zorEventType::Service) << none;
        QTest::newRow("its scale") << c << int(enScale) << 11 << QStringList{"Scales"};
        QTest::newRow("other scale") << c << int(enScale) << 12 << none;
        QTest::newRow("type of its scale") << c << int(enScaleType) << 11 << QStringList{"Scales"};
        QTest::newRow("other scale type") << c << int(enScaleType) << 12 << none;
        QTest::newRow("kind of its scale") << c << int(enScaleKind) << 11 << QStringList{"Scales"};
        QTest::newRow("other scale kind") << c << int(enScaleKind) << 13 << none;
        QTest::newRow("customer deleted") << d << int(enCustomer) << 11 << QStringList{"Customers"};
        QTest::newRow("other customer deleted") << d << int(enCustomer) << 12 << none;
        QTest::newRow("producer deleted") << d << int(enProducer) << 13 << QStringList{"Producers"};
        QTest::newRow("user deleted") << d << int(enUser) << Assigned << QStringList{"Users"};
        QTest::newRow("other user deleted") << d << int(enUser) << NotAssigned << none;
        QTest::newRow("scale deleted") << d << int(enScale) << 11 << QStringList{"Scales"};
        QTest::newRow("contact deleted") << d << int(enContact) << 11 << QStringList{"Contact"};
        // Additions do not reload: the window follows only records it already shows.
        QTest::newRow("event added") << a << int(enEvent) << -2 << none;
        QTest::newRow("customer added") << a << int(enCustomer) << 11 << none;
        QTest::newRow("file of nobody") << c << int(enFile) << 99999 << none;
        QTest::newRow("file type unused") << c << int(enFileType) << 11 << none;
        // Deleting the window's own event gives "Close" instead of a reload.
        QTest::newRow("this event deleted") << d << int(enEvent) << -1 << QStringList{"Close"};
        QTest::newRow("other event deleted") << d << int(enEvent) << -2 << none;
    }
    void notifications()
    {
        QFETCH(int, msg);
        QFETCH(int, entity);
        QFETCH(int, id);
        QFETCH(QStringList, reloads);
        // -1 becomes FEvent, -2 FBare and -3 FType; any other id passes through unchanged.
        id = id == -1 ? FEvent : id == -2 ? FBare : id == -3 ? FType : id;
        TFormEvent w(Context(), FEvent);
        // Snapshot of every list before the message, compared with the lists after it.
        const QStringList lists = [&w] {
            QStringList all;
            for (int i = 0; i < TFormEvent::ListCount; ++i)
                all << Texts(w.List(TFormEvent::TList(i)));
            return all;
        }();
        // The message is posted, so the window handles it only during processEvents.
        zorPostMessage(&w, msg, entity, id);
        QCoreApplication::processEvents();
        // TakeReloads also clears the record, so a window shows only the reloads of this one
        // message.
        QCOMPARE(w.TakeReloads(), reloads);
        // Nothing changed on the server: every list reads back the same.
        QStringList after;
        for (int i = 0; i < TFormEvent::ListCount; ++i)
            after << Texts(w.List(TFormEvent::TList(i)));
        QCOMPARE(after, lists);
        QVERIFY(TakeMessages().isEmpty());
    }

    // A change on the server reaches the window through the message: the
    // renamed status and type, a new description, a user taken off.
    void notificationsShowTheChange()
    {
        const qint32 status = FEvents->SaveEventStatus(0, 5, 0, QStringLiteral("Czeka")).Id;
        const qint32 event = SaveEvent(Author, 11, QString(), {Author, Assigned}, {}, {11}, {});
        // The status is changed straight in the table so that only the notification can carry the
        // change to the window.
        F->Db->Exec(QStringLiteral("UPDATE ZDARZENIA SET ID_STATUS = %1 WHERE ID = %2").arg(status).arg(event));
        TFormEvent w(Context(), event);
        QCOMPARE(w.Label("Status")->text(), QStringLiteral("Czeka"));
        // The status keeps its id and gets a new name; the label shows the old name until the
        // message arrives.
        QVERIFY(FEvents->SaveEventStatus(status, 5, 0, QStringLiteral("Czeka na części")).Ok());
        zorPostMessage(&w, WM_RECORD_CHANGED, enEventStatus, status);
        QCoreApplication::processEvents();
        QCOMPARE(w.Label("Status")->text(), QStringLiteral("Czeka na części"));

        F->Db->Exec(
            QStringLiteral("UPDATE ZDARZENIA SET OPIS = 'Nowy opis', NR_SUBIEKT = 'Z/9' WHERE ID = %1").arg(event));
        // Assigned is taken off the event directly, so the single enEvent message must refresh the
        // description, the order number and the users list together.
        F->Db->Exec(QStringLiteral("DELETE FROM ZDARZENIA_UZYTKOWNICY WHERE ID_ZDARZENIE = %1 AND ID_UZYTKOWNIK = %2")
                        .arg(event)
                        .arg(Assigned));
        zorPostMessage(&w, WM_RECORD_CHANGED, enEvent, event);
        QCoreApplication::processEvents();
        QCOMPARE(w.Description()->toPlainText(), QStringLiteral("Nowy opis"));
        QCOMPARE(w.Label("Order")->text(), QStringLiteral("Z/9"));
        QCOMPARE(w.List(TFormEvent::ListUsers)->topLevelItemCount(), 1);
        // Removes the event this test made, so the other tests' data stays as set up.
        QVERIFY(FEvents->DeleteEvent(event).Ok());
    }

    // A deleted party that took the event along (a cascade on the server)
    // closes the window; one that left it keeps the window open.
    void partyDeletedWithTheEventClosesIt()
    {
        // The event's only customer is 12; deleting that customer either leaves the event or, once
        // its row is gone, takes it along.
        const qint32 event = SaveEvent(Author, 0, QString(), {Author}, {}, {12}, {});
        QWidget host;
        // Owned by host, so WA_DeleteOnClose deletes the window when it closes, and the QPointer
        // turns null at that moment.
        auto *w = new TFormEvent(Context(), event, &host);
        w->setAttribute(Qt::WA_DeleteOnClose);
        QPointer<TFormEvent> alive(w);
        // The event still exists, so the window only reads its customers again and stays open.
        zorPostMessage(w, WM_RECORD_DELETED, enCustomer, 12);
        QCoreApplication::processEvents();
        QCOMPARE(w->TakeReloads(), QStringList{"Customers"});
        QVERIFY(alive);

        // Deleting the row stands in for the server's cascade; the same message now finds the
        // event gone.
        F->Db->Exec(QStringLiteral("DELETE FROM ZDARZENIA WHERE ID = %1").arg(event));
        zorPostMessage(w, WM_RECORD_DELETED, enCustomer, 12);
        // The close and deletion are deferred, so QTRY_VERIFY waits for them.
        QTRY_VERIFY(!alive);
    }

    // The rights over the files tab and the window: users and
    // limited-access users change the files of their own events only, an
    // assigned user may still add; a limited-access user not assigned
    // is told and the window closes.
    void rights_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("userId");
        QTest::addColumn<bool>("mayAdd");
        QTest::addColumn<bool>("mayChange");
        QTest::addColumn<bool>("refused");
        // The author may add and change files.
        QTest::newRow("user, author") << int(utUser) << Author << true << true << false;
        // An assigned user may only add files.
        QTest::newRow("user, assigned") << int(utUser) << Assigned << true << false << false;
        // An ordinary user who is not assigned may neither add nor change files, but still keeps
        // the window.
        QTest::newRow("user, not assigned") << int(utUser) << NotAssigned << false << false << false;
        QTest::newRow("limited, assigned") << int(utLimitedAccess) << Assigned << true << false << false;
        // A limited-access user who is not assigned is refused, and the window closes.
        QTest::newRow("limited, not assigned") << int(utLimitedAccess) << NotAssigned << false << false << true;
        // An administrator has full rights without being assigned.
        QTest::newRow("administrator, not assigned") << int(utAdministrator) << NotAssigned << true << true << false;
    }
    void rights()
    {
        QFETCH(int, type);
        QFETCH(int, userId);
        QFETCH(bool, mayAdd);
        QFETCH(bool, mayChange);
        QFETCH(bool, refused);
        // A file is stored for each data row so that the change actions have a real file to act
        // on; the row deletes it again at the end.
        const qint32 file = StoreEventFile(QStringLiteral("protokół.txt"), FEvent);
        QVERIFY(file > 0);
        QWidget host;
        auto *w = new TFormEvent(Context(User(userId, type)), FEvent, &host);
        w->setAttribute(Qt::WA_DeleteOnClose);
        QPointer<TFormEvent> alive(w);
        QCOMPARE(w->MayAddFiles(), mayAdd);
        QCOMPARE(w->MayChangeFiles(), mayChange);
        TFilesPanel *files = w->FilesPanel();
        QVERIFY(files->SelectFile(file));
        QCOMPARE(files->ActAdd()->isEnabled(), mayAdd);
        for (QAction *a : {files->ActEdit(), files->ActDelete(), files->ActChangePath()})
            QVERIFY2(a->isEnabled() == mayChange, qPrintable(a->objectName()));
        // Anyone who sees the event may open and save its files.
        QVERIFY(files->ActOpen()->isEnabled() && files->ActSave()->isEnabled());
        // Opening users from the list is barred only for limited-access users.
        QCOMPARE(w->MayOpenUsers(), type != utLimitedAccess);
        // A refused delete stays a refusal: nothing asked, nothing deleted.
        if (!mayChange) {
            // Called directly, so the refusal inside the delete itself is tested, not just the
            // disabled action.
            files->DeleteClick();
            QVERIFY(TakeMessages().isEmpty());
            QVERIFY(files->Lists(file));
        }

        // The host is shown before the window, since the refusal is reported only once the window
        // itself is shown.
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        w->show();
        QCoreApplication::processEvents();
        if (refused) {
            // The limited-access user who is not assigned sees one warning and nothing else before
            // the window closes.
            QCOMPARE(TakeMessages(), (QList<TShownMessage>{{TMessageFace::Warning, zorFormat(strtxtCustChanses_019)}}));
            QTRY_VERIFY(!alive);
        } else {
            QCoreApplication::processEvents();
            QVERIFY(alive);
            // A window that was not refused is deleted here, so the next data row starts without
            // it.
            delete w;
        }
        TakeMessages();
        // All files are removed so the next data row starts with an empty files tab.
        F->Db->Exec(QStringLiteral("DELETE FROM PLIKI"));
        // Discards the notices this data row produced.
        FLog.Take();
    }

    // Adding a file in the files tab posts 1228 and lists it selected; the
    // message coming back reads the list again; deleting posts 1228 too.
    void filesTabAddsAndDeletes()
    {
        TFormEvent w(Context(), FEvent);
        Show(&w);
        w.ShowFilesTab();
        QCOMPARE(w.Tabs()->currentIndex(), int(TFormEvent::TabFiles));
        TFilesPanel *files = w.FilesPanel();
        // FEvent has no files at this point, since rights clears the file table after each of its
        // rows.
        QCOMPARE(files->List()->topLevelItemCount(), 0);
        const QString path = F->MakeFile(QStringLiteral("Zlecenie \"7\".pdf"), 300);
        bool answered = false;
        // A zero timeout runs once the modal detail dialog's own event loop has started; it queues
        // the path, chooses the file and confirms, and it rejects the dialog if it is still open
        // so that trigger returns.
        QTimer::singleShot(0, [&] {
            auto *d = qobject_cast<TFormFileDetail *>(QApplication::activeModalWidget());
            QVERIFY(d);
            answered = true;
            zorFileDialogs::AnswerNext(path);
            d->ButtonChooseFile()->click();
            d->ButtonOk()->click();
            if (d->isVisible())
                d->reject();
        });
        files->ActAdd()->trigger();
        // Proves the dialog actually appeared, not just that trigger returned.
        QVERIFY(answered);
        const qint32 added = F->Files->LastFileId;
        QVERIFY(added > 0);
        // Exactly one notice, for the new file.
        QCOMPARE(FLog.Take(), (QList<TNotice>{{WM_RECORD_ADDED, enFile, added}}));
        QCOMPARE(files->SelectedFileId(), added);
        QVERIFY(w.Event().HasFile(added));

        // The main window passes the message on: the list follows.
        w.TakeReloads();
        zorPostMessage(&w, WM_RECORD_ADDED, enFile, added);
        QCoreApplication::processEvents();
        QCOMPARE(w.TakeReloads(), QStringList{"Files"});
        QCOMPARE(files->SelectedFileId(), added);

        // A file of another event changes nothing here.
        const qint32 foreign = StoreEventFile(QStringLiteral("obcy.txt"), FBare);
        zorPostMessage(&w, WM_RECORD_ADDED, enFile, foreign);
        QCoreApplication::processEvents();
        QVERIFY(w.TakeReloads().isEmpty());

        // Queues a Yes for the delete confirmation.
        zorMessageSeam::AnswerNext(TMessageResult::Yes);
        files->ActDelete()->trigger();
        // The only message shown is the confirmation question, with no error after it.
        QCOMPARE(TakeMessages().size(), 1); // the question only
        QCOMPARE(FLog.Take(), (QList<TNotice>{{WM_RECORD_DELETED, enFile, added}}));
        QCOMPARE(files->List()->topLevelItemCount(), 0);
        F->Db->Exec(QStringLiteral("DELETE FROM PLIKI"));
    }

    // A double click opens the window of the scale, party or user through
    // its opener (users not for a limited-access user). Edit opens the edit
    // window for this event in the main window's mode.
    void doubleClickOpensTheEntryEditOpensTheEditor()
    {
        QList<QPair<int, qint32>> edited;
        // Records the mode and id of each edit request.
        zorEventWindows::SetEditor([&](int mode, qint32 id) {
            edited << qMakePair(mode, id);
            return false;
        });
        QStringList opened;
        zorScaleWindows::SetOpener(
            [&](qint32 id, bool, qint32, qint32) { opened << QStringLiteral("scale %1").arg(id); });
        zorCustomerWindows::SetOpener([&](qint32 id) { opened << QStringLiteral("party %1").arg(id); });
        zorUserWindows::SetOpener([&](qint32 id) { opened << QStringLiteral("user %1").arg(id); });
        // Simulates a double click on the first row of the given list.
        auto open = [](TFormEvent &w, TFormEvent::TList list) {
            QTreeWidget *tree = w.List(list);
            Q_EMIT tree->itemDoubleClicked(tree->topLevelItem(0), 0);
        };
        TFormEvent w(Context(), FEvent);
        for (TFormEvent::TList list :
             {TFormEvent::ListScales, TFormEvent::ListCustomers, TFormEvent::ListProducers, TFormEvent::ListUsers})
            open(w, list);
        // The openers are called in list order; the first row of the users list is Author.
        QCOMPARE(opened, (QStringList{"scale 11", "party 11", "party 13", QStringLiteral("user %1").arg(Author)}));
        opened.clear();
        TFormEvent limited(Context(User(Author, utLimitedAccess)), FEvent);
        // A limited-access user's double click on a user opens nothing.
        open(limited, TFormEvent::ListUsers);
        QVERIFY(opened.isEmpty());
        w.ActEdit()->trigger();
        QCOMPARE(edited, (QList<QPair<int, qint32>>{{int(zorEventEditMode::FromMain), FEvent}}));
        // Empty functions reset the openers and the editor, so later tests are unaffected.
        zorEventWindows::SetEditor({});
        zorScaleWindows::SetOpener({});
        zorCustomerWindows::SetOpener({});
        zorUserWindows::SetOpener({});
        QVERIFY(TakeMessages().isEmpty());
    }

    // The scale window's events tab opens the event window and the edit
    // window through the openers, in the scale's mode and with the scale
    // chosen first.
    void scaleWindowUsesTheOpeners()
    {
        QList<qint32> shown;
        QList<QPair<int, qint32>> edited;
        QList<qint32> chosenScales;
        // Records each event the scale window asks to show; the second argument is ignored.
        zorEventWindows::SetOpener([&](qint32 id, bool) { shown << id; });
        zorEventWindows::SetEditor([&](int mode, qint32 id) {
            edited << qMakePair(mode, id);
            // Records which scale is selected when the editor is called, to show that the scale
            // window chose it first.
            chosenScales << FScales->SelectedScale().Id;
            return false;
        });
        // Clears the selected scale, so a recorded 11 can only come from the scale window.
        FScales->SetSelectedScale(0, 0, QString(), QString(), QString(), QString(), 0);
        // A selected customer is set beforehand; the check at the end expects it cleared to 0.
        FCustomers->SetSelectedCustomer(11, QStringLiteral("Alfa"));
        TFormScale w(Context(), 11);
        // The event is selected in the events tab, so that edit and show act on FEvent.
        QVERIFY(w.SelectEvent(FEvent));
        for (QAction *a : {w.ActEventAdd(), w.ActEventEdit(), w.ActEventShow()})
            QVERIFY2(a->isEnabled(), qPrintable(a->objectName()));
        w.ActEventShow()->trigger();
        // A double click on the selected event shows it as well, giving the second FEvent in
        // shown.
        Q_EMIT w.Events()->itemDoubleClicked(w.Events()->currentItem(), 0);
        QCOMPARE(shown, (QList<qint32>{FEvent, FEvent}));
        w.ActEventEdit()->trigger();
        w.ActEventAdd()->trigger();
        const int scaleMode = zorEventEditMode::FromScale;
        // Both edit and add use the scale's mode; add passes id 0 because there is no event yet.
        QCOMPARE(edited, (QList<QPair<int, qint32>>{{scaleMode, FEvent}, {scaleMode, 0}}));
        QCOMPARE(chosenScales, (QList<qint32>{11, 11}));
        QCOMPARE(FCustomers->SelectedCustomer.Id, 0);
        zorEventWindows::SetOpener({});
        zorEventWindows::SetEditor({});
    }
};

QTEST_MAIN(TestEventWindow)
#include "tst_frmEvent.moc"
