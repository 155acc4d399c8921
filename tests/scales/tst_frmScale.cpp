// The scale window against a real database: the data tab, the change
// notifications it follows (which tabs read again and for which records),
// closing when its scale is deleted, WM_OPEN_RECORD, a scale deleted
// elsewhere, the limited-access check, and a verification saved on the
// legal tab reaching the events tab through the notification path.

#include "dictWindowDriver.h"
#include "frmScale.h"
#include "frmScaleLegalPanel.h"
#include "locationsFixture.h"
#include "modCustomerManager.h"
#include "modEventManager.h"
#include "modFileManager.h"
#include "modFileModule.h"
#include "modScale.h"
#include "modScaleManager.h"
#include "modScaleModule.h"
#include "zorMapWindows.h"
#include "zorNotify.h"
#include "zorResources.h"
#include "zorTestEnv.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QStatusBar>
#include <QTabWidget>
#include <QTreeWidget>

namespace {
const QString Fixture = QStringLiteral(TREMOLA_SCALE_FIXTURE);
constexpr qint32 Scale1 =
    11; // Alfa (11), producer 13, kind 11 of type 11, capacity 12, city 12, contact 11 (position 11), address 12
// Scale2 serves as the other scale in notification rows, and it has no contact, so dataTab expects
// its Contact label to show only the placeholder dashes.
constexpr qint32 Scale2 = 12;

// Builds an active user with the given id and type; tests pass utUser for normal access and
// utLimitedAccess to make the window refuse itself.
TUser User(qint32 id, qint32 type)
{
    TUser u;
    u.Id = id;
    u.UserType = type;
    u.Active = 1;
    u.FirstName = QStringLiteral("Jan");
    u.LastName = QStringLiteral("Kowalski");
    return u;
}
} // namespace

// The managers are built once in initTestCase and shared by every test function, so data saved by
// one test, such as extra events, stays visible to later ones.
class TestScaleWindow : public QObject {
    Q_OBJECT
    QString FHome;
    std::unique_ptr<TLocationsFixture> FDb;
    std::unique_ptr<TModuleScaleManager> FModule;
    std::unique_ptr<TScaleManager> FManager;
    std::unique_ptr<TModuleCustomerManager> FCustomerModule;
    std::unique_ptr<TCustomerManager> FCustomers;
    std::unique_ptr<TCustomerManager> FProducers;
    std::unique_ptr<TEventManager> FEvents;
    std::unique_ptr<TModuleFileManager> FFileModule;
    std::unique_ptr<TFileManager> FFiles;
    // The window sends its notices here through the context's Receiver; init empties it so each
    // test inspects only its own notices.
    TNoticeLog FLog;
    qint32 FLegalEvent = 0; // the event of a verification of scale 1

    // Hands the window raw pointers taken from the unique_ptr fields, so those managers must
    // outlive every window a test creates; the default user is id 11 of the plain user type.
    TScaleWindowContext Context(const TUser &user = User(11, utUser))
    {
        TScaleWindowContext c;
        c.Scales = FManager.get();
        c.Customers = FCustomers.get();
        c.Producers = FProducers.get();
        c.Events = FEvents.get();
        c.Files = FFiles.get();
        c.Receiver = &FLog;
        c.User = user;
        return c;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Every later step runs under a temporary home directory; the Polish language is required
        // because dataTab compares captions in that language, such as the header and tab texts.
        FHome = zorTestEnv::UseTemporaryHome();
        zorMessageSeam::SetAutoAnswer(true);
        QVERIFY(TModuleDispacher::SetActiveLanguage(TModuleDispacher::Polish));
        try {
            // Modules are made before the managers that take them by reference, all on the
            // fixture's connection, after the scale script has run on the shared database.
            FDb = std::make_unique<TLocationsFixture>(TFbTestMode::Local, FHome);
            TTestDatabase::Shared(TFbTestMode::Local).RunScript(Fixture);
            FModule = std::make_unique<TModuleScaleManager>(FDb->Connection());
            FManager = std::make_unique<TScaleManager>(*FModule, FDb->Ini());
            FCustomerModule = std::make_unique<TModuleCustomerManager>(FDb->Connection());
            FCustomers = std::make_unique<TCustomerManager>(TCustomerManager::KindCustomers, *FCustomerModule);
            FProducers = std::make_unique<TCustomerManager>(TCustomerManager::KindProducers, *FCustomerModule);
            FEvents = std::make_unique<TEventManager>(FDb->Connection(), FDb->Ini());
            FFileModule = std::make_unique<TModuleFileManager>(FDb->Connection());
            FFiles = std::make_unique<TFileManager>(*FFileModule, FDb->Ini());
            // One verification is saved for Scale1 before any test, so the events and legal tabs
            // have a record; its event id is kept for the rows that pass -1 and for the
            // open-record and delete-rights tests.
            TScale scale(*FModule, Scale1);
            const TOutcome o = scale.SaveLegalisation(
                0, 11, {11}, QStringLiteral("Z/1"), QString(), QDateTime(QDate(2025, 3, 1), QTime(12, 0)),
                QDateTime(QDate(2024, 3, 1), QTime(8, 0)), 11, zorEventStatus::ToDo);
            QVERIFY(o);
            FLegalEvent = scale.LastEventId;
        }
        // The macro closes the try block, so a database failure during setup is handled there
        // instead of leaving the slot.
        TREMOLA_DB_CATCH
    }
    void cleanupTestCase()
    {
        // Teardown runs in reverse of creation: managers before the modules they hold references
        // to, the fixture last, and only then is the shared database dropped.
        FFiles.reset();
        FFileModule.reset();
        FEvents.reset();
        FProducers.reset();
        FCustomers.reset();
        FCustomerModule.reset();
        FManager.reset();
        FModule.reset();
        FDb.reset();
        TTestDatabase::DropShared();
    }
    void init()
    {
        // Discards messages and notices left by the previous test, so every TakeMessages or Take
        // comparison sees only what the current test produced.
        TakeMessages();
        FLog.Take();
    }

    void dataTab()
    {
        TFormScale w(Context(), Scale1);
        QVERIFY(w.Exists());
        // The list caption is the formatted scale type abbreviation, and the window title must
        // match it exactly.
        QCOMPARE(w.ListCaption(), zorFormat(strtxtScaleDetail_003, QStringLiteral("WPT")));
        QCOMPARE(w.windowTitle(), w.ListCaption());
        QCOMPARE(w.Value("Contact")->text(), QStringLiteral("Malinowska Ewa"));
        QCOMPARE(w.Value("TypeKind")->text(), QStringLiteral("WPT Samochodowa"));
        QCOMPARE(w.Value("Capacity")->text(), w.Scale().CapacityText());
        QCOMPARE(w.Value("City")->text(), QStringLiteral("Wieliczka"));
        // Scale1 has two attribute rows, and the window always builds seven tabs with the assembly
        // tab at index 4.
        QCOMPARE(w.Attributes()->topLevelItemCount(), 2);
        QCOMPARE(w.Attributes()->headerItem()->text(0), QStringLiteral("Atrytuty"));
        QCOMPARE(w.Tabs()->count(), 7);
        QCOMPARE(w.Tabs()->tabText(4), QStringLiteral("Montaż"));
        // At least one row rather than an exact count, because the verification from initTestCase
        // is listed and other tests may add events for this scale.
        QVERIFY(w.Events()->topLevelItemCount() >= 1);
        TFormScale other(Context(), Scale2);
        QCOMPARE(other.Value("Contact")->text(), QStringLiteral("--- ---"));
    }

    // Each row names a message, an entity and an id, plus the reload names the window reports
    // afterwards; an empty list means the record is not one this scale uses, so nothing is read
    // again. Most entities come in pairs, one id the scale refers to and one it does not.
    void notifications_data()
    {
        QTest::addColumn<int>("msg");
        QTest::addColumn<int>("entity");
        QTest::addColumn<int>("id"); // -1: the verification's event
        QTest::addColumn<QStringList>("reloads");
        const int a = WM_RECORD_ADDED, c = WM_RECORD_CHANGED, d = WM_RECORD_DELETED;
        const QStringList none;
        QTest::newRow("customer of the scale") << c << int(enCustomer) << 11 << QStringList{"Names"};
        QTest::newRow("other customer") << c << int(enCustomer) << 12 << none;
        QTest::newRow("producer of the scale") << c << int(enProducer) << 13 << QStringList{"Names"};
        QTest::newRow("contact of the scale") << c << int(enContact) << 11 << QStringList{"Contact"};
        QTest::newRow("other contact") << c << int(enContact) << 12 << none;
        QTest::newRow("position of the contact") << c << int(enPosition) << 11 << QStringList{"Contact"};
        // A change of the scale's address rereads the same three parts as a change of the scale
        // record itself.
        QTest::newRow("address of the scale")
            << c << int(enAddress) << 12 << QStringList{"Scale", "Contact", "Attributes"};
        QTest::newRow("other address") << c << int(enAddress) << 11 << none;
        QTest::newRow("city of the scale") << c << int(enCity) << 12 << QStringList{"Names"};
        QTest::newRow("other city") << c << int(enCity) << 11 << none;
        QTest::newRow("this scale") << c << int(enScale) << Scale1 << QStringList{"Scale", "Contact", "Attributes"};
        QTest::newRow("another scale") << c << int(enScale) << Scale2 << none;
        QTest::newRow("attribute of the scale") << c << int(enScaleAttribute) << 11 << QStringList{"Attributes"};
        QTest::newRow("other attribute") << c << int(enScaleAttribute) << 13 << none;
        QTest::newRow("legal type in use") << c << int(enLegalType) << 11 << QStringList{"Legal"};
        QTest::newRow("legal type unused") << c << int(enLegalType) << 12 << none;
        QTest::newRow("indicator type") << c << int(enMeterType) << 11 << QStringList{"Names"};
        QTest::newRow("sensor type") << c << int(enSensorType) << 11 << QStringList{"Names"};
        QTest::newRow("scale status") << c << int(enScaleStatus) << 11 << QStringList{"Names"};
        QTest::newRow("other scale status") << c << int(enScaleStatus) << 12 << none;
        QTest::newRow("scale type") << c << int(enScaleType) << 11 << QStringList{"Names"};
        QTest::newRow("scale kind") << c << int(enScaleKind) << 11 << QStringList{"Names"};
        QTest::newRow("other kind") << c << int(enScaleKind) << 12 << none;
        QTest::newRow("capacity set") << c << int(enCapacity) << 12 << QStringList{"Names"};
        QTest::newRow("other capacity set") << c << int(enCapacity) << 11 << none;
        // The verification's event lives in both the events list and the legal tab, so both
        // reload; an unknown event id reloads nothing.
        QTest::newRow("event of the scale") << c << int(enEvent) << -1 << QStringList{"Events", "Legal"};
        QTest::newRow("unknown event") << c << int(enEvent) << 99999 << none;
        QTest::newRow("event type listed")
            << c << int(enEventType) << int(zorEventType::LegalVerification) << QStringList{"Events"};
        QTest::newRow("event status listed")
            << c << int(enEventStatus) << int(zorEventStatus::ToDo) << QStringList{"Events", "Legal"};
        QTest::newRow("event added elsewhere") << a << int(enEvent) << 99999 << none;
        // A changed user rereads only the user names, while a deleted user rereads every tab that
        // shows authors.
        QTest::newRow("user changed") << c << int(enUser) << 11 << QStringList{"Users"};
        QTest::newRow("user deleted") << d << int(enUser) << 12 << QStringList{"Legal", "Services", "Events"};
        QTest::newRow("event deleted elsewhere") << d << int(enEvent) << 99999 << none;
        QTest::newRow("other scale deleted") << d << int(enScale) << Scale2 << none;
        // The last two rows use entities for which Scale1 has no data shown, so they must cause no
        // reload.
        QTest::newRow("service type unused") << c << int(enServiceType) << 11 << none;
        QTest::newRow("colour without production") << c << int(enColour) << 11 << none;
    }
    void notifications()
    {
        QFETCH(int, msg);
        QFETCH(int, entity);
        QFETCH(int, id);
        QFETCH(QStringList, reloads);
        // A fresh window per row, so the reload list holds only what this one message caused.
        TFormScale w(Context(), Scale1);
        // -1 cannot be an event id in the data table, so it marks the row that needs the
        // verification's event.
        if (id == -1)
            id = FLegalEvent;
        zorPostMessage(&w, msg, entity, id);
        // The message is posted, not sent, so the event loop must run once before the reloads are
        // read.
        QCoreApplication::processEvents();
        QCOMPARE(w.TakeReloads(), reloads);
        // None of these notifications, including deletes of other records, may make the window
        // drop its scale.
        QVERIFY(w.Exists());
    }
    void changedEventSelectsItsVerification()
    {
        TFormScale w(Context(), Scale1);
        w.LegalPanel()->SelectLegal(0);
        // Called directly rather than posted, so the handler has run by the next line; the changed
        // event must bring its own verification into the legal tab's selection.
        w.HandleNotification(WM_RECORD_CHANGED, enEvent, FLegalEvent);
        QVERIFY(w.LegalPanel()->SelectedLegalId() > 0);
        QCOMPARE(w.LegalPanel()->SelectedLegal()->EventId, FLegalEvent);
    }
    void deleteOfThisScaleCloses()
    {
        // Heap-allocated with WA_DeleteOnClose so closing deletes it; the QPointer turns null on
        // deletion, and QTRY_VERIFY keeps running the event loop until it does or times out.
        auto *w = new TFormScale(Context(), Scale1);
        w->setAttribute(Qt::WA_DeleteOnClose);
        QPointer<TFormScale> alive(w);
        w->show();
        zorPostMessage(w, WM_RECORD_DELETED, enScale, Scale1);
        QTRY_VERIFY(alive.isNull());
    }
    void openRecordSelectsTab_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("tab");
        QTest::newRow("legal by event") << int(zorOpenRecord::LegalByEvent) << int(TFormScale::TabLegal);
        QTest::newRow("legal by id") << int(zorOpenRecord::LegalById) << int(TFormScale::TabLegal);
        QTest::newRow("service") << int(zorOpenRecord::ServiceByEvent) << int(TFormScale::TabService);
        QTest::newRow("installation") << int(zorOpenRecord::Installation) << int(TFormScale::TabAssembly);
        QTest::newRow("production") << int(zorOpenRecord::Production) << int(TFormScale::TabProduction);
        // The last row uses a kind outside the named ones and expects the window to fall back to
        // the events tab.
        QTest::newRow("any other") << 7 << int(TFormScale::TabEvents);
    }
    void openRecordSelectsTab()
    {
        QFETCH(int, kind);
        QFETCH(int, tab);
        TFormScale w(Context(), Scale1);
        const qint32 legalId = w.Scale().LegalIdOfEvent(FLegalEvent);
        // LegalById needs the legal record's own id, while every other kind is given the event id;
        // both come from the verification saved in setup.
        const qint32 id = kind == zorOpenRecord::LegalById ? legalId : FLegalEvent;
        zorPostMessage(&w, WM_OPEN_RECORD, kind, id);
        QCoreApplication::processEvents();
        QCOMPARE(w.Tabs()->currentIndex(), tab);
        // Beyond the tab index, the legal tab must select the matching legal record and the events
        // tab the matching event.
        if (tab == TFormScale::TabLegal)
            QCOMPARE(w.LegalPanel()->SelectedLegalId(), legalId);
        if (tab == TFormScale::TabEvents)
            QCOMPARE(w.SelectedEventId(), FLegalEvent);
    }
    void verificationReachesEventsTabByNotification()
    {
        TFormScale w(Context(), Scale1);
        // Counted before the save, because the window must not notice a save made through another
        // TScale object on its own.
        const int before = w.Events()->topLevelItemCount();
        // Saved as the verification window does, announced to the main window...
        TScale other(*FModule, Scale1);
        QVERIFY(other.SaveLegalisation(0, 12, {11}, QStringLiteral("Z/2"), QString(),
                                       QDateTime(QDate(2026, 1, 1), QTime(12, 0)),
                                       QDateTime(QDate(2025, 1, 1), QTime(8, 0)), 11, zorEventStatus::ToDo));
        QCOMPARE(w.Events()->topLevelItemCount(), before);
        // ...which passes it on to its children.
        zorPostMessage(&w, WM_RECORD_ADDED, enEvent, other.LastEventId);
        QCoreApplication::processEvents();
        // Only the posted WM_RECORD_ADDED adds the row, and the window also selects the new event.
        QCOMPARE(w.Events()->topLevelItemCount(), before + 1);
        QCOMPARE(w.SelectedEventId(), other.LastEventId);
    }
    void scaleGoneLeavesTabsEmpty()
    {
        // A throwaway scale with its own serial is saved so it can be deleted without disturbing
        // Scale1 or Scale2.
        TScaleRecord r;
        r.ProducerId = 14;
        r.CustomerId = 12;
        r.KindId = 13;
        r.WeightId = 11;
        r.SensorTypeId = 11;
        r.MeasTypeId = 11;
        r.StatusId = 11;
        r.CityId = 11;
        r.SerialNumber = QStringLiteral("GONE-1");
        r.CompletionDate = QDateTime::currentDateTime();
        const TOutcome saved = FManager->SaveScale(r);
        QVERIFY(saved);
        TFormScale w(Context(), saved.Id);
        QVERIFY(w.Exists());
        QVERIFY(FManager->DeleteScale(saved.Id));
        // After the record is gone, ReloadAll must clear every tab: no events, no attributes and a
        // blank serial. A window opened on an id that never existed likewise reports no scale.
        w.ReloadAll();
        QVERIFY(!w.Exists());
        QCOMPARE(w.Events()->topLevelItemCount(), 0);
        QCOMPARE(w.Attributes()->topLevelItemCount(), 0);
        QVERIFY(w.Value("Serial")->text().isEmpty());
        TFormScale never(Context(), 99999);
        QVERIFY(!never.Exists());
    }
    void limitedUserWindowClosesItself()
    {
        // A limited-access user gets exactly one warning, and the window then closes and deletes
        // itself; QTRY_VERIFY waits for that deletion.
        auto *w = new TFormScale(Context(User(13, utLimitedAccess)), Scale1);
        w->setAttribute(Qt::WA_DeleteOnClose);
        QPointer<TFormScale> alive(w);
        w->show();
        QCOMPARE(TakeMessages(), (QList<TShownMessage>{{TMessageFace::Warning, strtxtCustChanses_017}}));
        QTRY_VERIFY(alive.isNull());
    }
    void eventDeleteRights()
    {
        // A user of type 1 who did not author the event may not delete it.
        FDb->Exec(QStringLiteral("UPDATE ZDARZENIA SET ID_AUTOR = 12 WHERE ID = %1").arg(FLegalEvent));
        // The author was just changed to user 12, so user 11 is refused and only the warning
        // appears.
        TFormScale w(Context(User(11, utUser)), Scale1);
        QVERIFY(w.SelectEvent(FLegalEvent));
        w.EventDeleteClick();
        QCOMPARE(TakeMessages(), (QList<TShownMessage>{{TMessageFace::Warning, strtxtEventDelete_003}}));
        QCoreApplication::processEvents();
        // A refused delete sends no notice, and the author change is undone afterwards so later
        // tests see the original record.
        QVERIFY(FLog.Take().isEmpty());
        FDb->Exec(QStringLiteral("UPDATE ZDARZENIA SET ID_AUTOR = 11 WHERE ID = %1").arg(FLegalEvent));
    }
    void eventAddSetsContext()
    {
        // A customer is selected beforehand to check that adding an event clears it.
        FCustomers->SetSelectedCustomer(12, QStringLiteral("Beta"));
        TFormScale w(Context(), Scale1);
        // Adding an event selects Scale1 in the scale manager together with its customer 11, and
        // clears the selected customer in both customer managers.
        w.EventAddClick();
        QCOMPARE(FManager->SelectedScale().Id, Scale1);
        QCOMPARE(FManager->SelectedScale().CustomerId, 11);
        QCOMPARE(FCustomers->SelectedCustomer.Id, 0);
        QCOMPARE(FProducers->SelectedCustomer.Id, 0);
    }
    // Without a network the map is still asked for (it says so itself);
    // the window shows no warning of its own.
    void mapWithoutNetworkStillAsksTheMap()
    {
        // HasNetwork and the map opener are both replaceable; they are saved and restored here,
        // and the window sits in an inner block so it is destroyed before the seams are reset.
        const auto saved = TFormScale::HasNetwork;
        TFormScale::HasNetwork = [] { return false; };
        QList<QList<qint32>> asked;
        zorMapWindows::SetOpener([&](int msg, qint32 w, qint32 l) { asked.append({msg, w, l}); });
        {
            TFormScale w(Context(), Scale1);
            QVERIFY(w.ActMap()->isEnabled());
            w.MapClick();
        }
        zorMapWindows::SetOpener(nullptr);
        TFormScale::HasNetwork = saved;
        QCOMPARE(TakeMessages(), QList<TShownMessage>{});
        // Exactly one map request is expected, carrying the show-on-map message, the scale id and
        // 0, with no message box shown.
        QCOMPARE(asked, (QList<QList<qint32>>{{WM_SHOW_SCALE_ON_MAP, Scale1, 0}}));
    }
};

// QTEST_MAIN supplies main and the application object; the moc include is needed because a
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestScaleWindow)
#include "tst_frmScale.moc"
