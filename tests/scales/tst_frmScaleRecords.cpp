// The service, installation and production windows and the scale window's
// tabs that show them, against a real database: the date checks (days
// only), the long note, what a save writes and the event it announces, the
// permission rule by user type and author, a save after the scale was
// deleted elsewhere, the tabs' enabling, adding, deleting and selecting.

#include "dictWindowDriver.h"
#include "frmDictList.h"
#include "frmScale.h"
#include "frmScaleAssemblyDetail.h"
#include "frmScaleAssemblyPanel.h"
#include "frmScaleProductionDetail.h"
#include "frmScaleProductionPanel.h"
#include "frmScaleServiceDetail.h"
#include "frmScaleServicePanel.h"
#include "locationsFixture.h"
#include "modEventManager.h"
#include "modFileManager.h"
#include "modFileModule.h"
#include "modScale.h"
#include "modScaleManager.h"
#include "modScaleModule.h"
#include "zorClock.h"
#include "zorDictListModel.h"
#include "zorNotify.h"
#include "zorReportPreview.h"
#include "zorResources.h"
#include "zorScalePeopleList.h"
#include "zorTestEnv.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QTabWidget>
#include <QTimeEdit>
#include <QTimer>
#include <QTreeWidget>

namespace {
// Drives the service, installation and production detail dialogs and the scale window's tabs
// through a live database, each case on a freshly saved scale so records never mix. initTestCase
// builds the managers on one connection; Context hands them, the notice log FLog and a viewer to
// each TFormScale, while detail dialogs get the managers directly with FLog as receiver. Dialogs
// report what they saved through FLog, and Forward replays those notices into a scale window the
// way the main window does. Message boxes are answered through zorMessageSeam and read back with
// TakeMessages. Modal windows are driven by zero-delay timers queued before the call that blocks.
const QString Fixture = QStringLiteral(TREMOLA_SCALE_FIXTURE);
// Rows of the fixture.
constexpr qint32 UserJan = 11;   // type 1
constexpr qint32 UserAnna = 12;  // type 4
constexpr qint32 UserPiotr = 13; // type 3
// Service type id the model-side helpers save with. A fresh dialog instead starts on the first
// type by name, which is the row added in initTestCase, so this id sits at combo index 1.
constexpr qint32 ServiceReview = 11;
// Colour id MakeProduction saves with; the production tab later shows it as RAL 5015.
constexpr qint32 ColourBlue = 11;
// The moment TFixedScope pins the clock to, at 10:15. New dialogs start their dates here, and
// model-side records default to it.
const QDateTime Clock(QDate(2024, 5, 14), QTime(10, 15));

// Builds an active user with the given id and type. The default names are what the status bar's
// author text is compared against.
TUser User(qint32 id, qint32 type, const QString &first = QStringLiteral("Jan"),
           const QString &last = QStringLiteral("Kowalski"))
{
    TUser u;
    u.Id = id;
    u.UserType = type;
    u.FirstName = first;
    u.LastName = last;
    u.Active = 1;
    return u;
}
// Default viewer and author, of type utUser, used wherever a case does not vary the user.
const TUser Jan = User(UserJan, utUser);

// Names the field a failed save moved focus to. From the focused widget it climbs past unnamed
// parents, stopping below the window, and returns the first object name it reaches. If nothing has
// focus, the result is empty.
QString FocusName(QWidget *window)
{
    QWidget *f = window->focusWidget();
    // A date edit's inner line edit stands for the date edit.
    while (f && f->parentWidget() && f->parentWidget() != window && f->objectName().isEmpty())
        f = f->parentWidget();
    return f ? f->objectName() : QString();
}

// Which record kind a data row targets. Rows store it as int, and cases compare the fetched int
// against these values.
enum TKind { Service, Assembly, Production };
} // namespace

// Each private slot is a QtTest case, with _data slots feeding rows to their case. The managers
// live for the whole run, and init and cleanup reset the per-case message and notice state.
class TestScaleRecords : public QObject {
    Q_OBJECT
    QString FHome;
    // Owns the test database; cases also use it for raw count queries that bypass the managers.
    std::unique_ptr<TLocationsFixture> FDb;
    // The managers below are built in initTestCase on FDb's connection. cleanupTestCase resets
    // them in reverse order before FDb, so none outlives the connection it was given.
    std::unique_ptr<TModuleScaleManager> FModule;
    std::unique_ptr<TScaleManager> FManager;
    std::unique_ptr<TEventManager> FEvents;
    std::unique_ptr<TModuleFileManager> FFileModule;
    std::unique_ptr<TFileManager> FFiles;
    // Receiver given to every dialog and window. Take empties it, so each check sees only the
    // notices sent since the last Take.
    TNoticeLog FLog;
    // Makes each NewScale serial number unique over the run: REC-1, REC-2 and so on.
    int FSerial = 0;

    // A scale of its own for each case: records of one case never meet another's.
    qint32 NewScale()
    {
        // The foreign-key ids all point at rows the fixture script created; only the serial number
        // varies between scales.
        TScaleRecord r;
        r.ProducerId = 13;
        r.CustomerId = 11;
        r.KindId = 11;
        r.WeightId = 11;
        r.SensorTypeId = 11;
        r.MeasTypeId = 11;
        r.StatusId = 11;
        r.CityId = 11;
        r.SerialNumber = QStringLiteral("REC-%1").arg(++FSerial);
        r.CompletionDate = Clock;
        const TOutcome o = FManager->SaveScale(r);
        // A failed save only warns, so the case goes on with whatever id the outcome carries.
        if (!o)
            qWarning("scale not saved");
        return o.Id;
    }
    // Bundles the shared managers, FLog and a viewer for a TFormScale; the viewer defaults to Jan.
    TScaleWindowContext Context(const TUser &user = Jan)
    {
        TScaleWindowContext c;
        c.Scales = FManager.get();
        c.Events = FEvents.get();
        c.Files = FFiles.get();
        c.Receiver = &FLog;
        c.User = user;
        return c;
    }
    // Records written through the model, as another user's window would.
    qint32 MakeService(TScale &scale, qint32 author, const QDateTime &when = Clock)
    {
        // Id 0 makes a new record, with the author as both the only person and the author.
        const TOutcome o = scale.SaveService(0, zorEventStatus::ToDo, QStringLiteral("S/1"), QStringLiteral("Wymiana"),
                                             {author}, when, author, ServiceReview);
        if (!o)
            qWarning("service not saved");
        // Reloading makes scale.Services include the new record before its id is returned to the
        // case.
        scale.LoadServices();
        return o.Id;
    }
    void MakeAssembly(TScale &scale, qint32 author)
    {
        // Ground preparation two days before Clock and installation at Clock. The installation tab
        // later shows these two values.
        if (!scale.SaveAssembly(0, zorEventStatus::ToDo, QStringLiteral("M/1"), QStringLiteral("Montaż"), {author},
                                Clock.addDays(-2), Clock, author))
            qWarning("installation not saved");
        scale.LoadAssembly();
    }
    void MakeProduction(TScale &scale, qint32 author)
    {
        // Production ends three days after Clock and starts at Clock.
        if (!scale.SaveProduction(0, ColourBlue, QStringLiteral("P/1"), QStringLiteral("Lakier"), Clock.addDays(3),
                                  Clock, author))
            qWarning("production not saved");
        scale.LoadProduction();
    }
    // Counts one scale's rows in a table. The table name is pasted into the query, so callers pass
    // only fixed table names.
    int Count(const char *table, qint32 scaleId)
    {
        return FDb->Int(
            QStringLiteral("select count(*) from %1 where ID_WAGA = %2").arg(QLatin1String(table)).arg(scaleId));
    }
    // Forwards what the windows told the main window to the scale window, as the main window does.
    void Forward(TFormScale &w)
    {
        // Take drains the log, so each notice is delivered once. WParam and LParam are narrowed to
        // the types HandleNotification takes.
        for (const TNotice &n : FLog.Take())
            w.HandleNotification(n.Msg, int(n.WParam), qint32(n.LParam));
    }

private Q_SLOTS:
    void initTestCase()
    {
        // A temporary home directory, handed to the database fixture below.
        FHome = zorTestEnv::UseTemporaryHome();
        // Message boxes answer on their own unless a case queues an answer with AnswerNext;
        // cleanup sets this again after each case.
        zorMessageSeam::SetAutoAnswer(true);
        // Expected texts, such as combo entries and formatted dates, are compared in Polish. init
        // sets the language again before every case.
        QVERIFY(TModuleDispacher::SetActiveLanguage(TModuleDispacher::Polish));
        try {
            FDb = std::make_unique<TLocationsFixture>(TFbTestMode::Local, FHome);
            // Runs the script that creates the rows the constants at the top refer to.
            TTestDatabase::Shared(TFbTestMode::Local).RunScript(Fixture);
            // The scale manager is built on its module and the file manager on its own module, all
            // over FDb's one connection.
            FModule = std::make_unique<TModuleScaleManager>(FDb->Connection());
            FManager = std::make_unique<TScaleManager>(*FModule, FDb->Ini());
            FEvents = std::make_unique<TEventManager>(FDb->Connection(), FDb->Ini());
            FFileModule = std::make_unique<TModuleFileManager>(FDb->Connection());
            FFiles = std::make_unique<TFileManager>(*FFileModule, FDb->Ini());
            // A second service type and colour: a new record starts with the first by name.
            FDb->Exec(QStringLiteral("INSERT INTO WAGI_TYPY_SERWISU (ID, NAZWA) VALUES (12, 'Naprawa')"));
            FDb->Exec(QStringLiteral("INSERT INTO WAGI_KOLORY (ID, NAZWA) VALUES (12, 'RAL 7035')"));
        }
        TREMOLA_DB_CATCH
    }
    void cleanupTestCase()
    {
        // Teardown mirrors setup: managers first, then FDb, then the shared database is dropped.
        FFiles.reset();
        FFileModule.reset();
        FEvents.reset();
        FManager.reset();
        FModule.reset();
        FDb.reset();
        TTestDatabase::DropShared();
    }
    void init()
    {
        // Before each case, TakeMessages and FLog.Take discard whatever earlier cases left behind.
        QVERIFY(TModuleDispacher::SetActiveLanguage(TModuleDispacher::Polish));
        TakeMessages();
        FLog.Take();
    }
    void cleanup()
    {
        // Processing events here fires any zero-delay timer a case queued but never reached, so it
        // cannot act inside the next case.
        zorMessageSeam::SetAutoAnswer(true);
        QCoreApplication::processEvents();
    }

    void newRecordsStartNow_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("service") << int(Service);
        QTest::newRow("installation") << int(Assembly);
        QTest::newRow("production") << int(Production);
    }
    // Fixed clock, so every dialog's default date and time equal Clock.
    void newRecordsStartNow()
    {
        QFETCH(int, kind);
        const zorClock::TFixedScope clock(Clock);
        TScale scale(*FModule, NewScale());
        // The production dialog is not an event-record detail, so it is checked on its own and the
        // case returns early.
        if (kind == Production) {
            TFormScaleProductionDetail d(scale, *FManager, Jan, &FLog, false);
            QCOMPARE(d.windowTitle(), strtxtScaleDetail_099);
            QCOMPARE(d.DateStart(), Clock);
            QCOMPARE(d.DateEnd(), Clock);
            QCOMPARE(d.ComboColour()->currentText(), QStringLiteral("RAL 5015"));
            QCOMPARE(d.EditOrderNumber()->maxLength(), 255);
            return;
        }
        // Service and installation share the event-record base class, so their common checks below
        // run through it.
        std::unique_ptr<TFormScaleEventRecordDetail> d;
        if (kind == Service) {
            auto *s = new TFormScaleServiceDetail(scale, *FManager, *FEvents, Jan, &FLog);
            QCOMPARE(s->windowTitle(), strtxtScaleDetail_087);
            QCOMPARE(s->ServiceDate(), Clock);
            QCOMPARE(s->TimeService()->text(), QStringLiteral("10:15"));
            // The type added in initTestCase sorts first by name, so a new service starts on it
            // rather than on ServiceReview.
            QCOMPARE(s->ComboType()->currentText(), QStringLiteral("Naprawa"));
            d.reset(s);
        } else {
            auto *a = new TFormScaleAssemblyDetail(scale, *FEvents, Jan, &FLog, false);
            QCOMPARE(a->windowTitle(), strtxtScaleDetail_082);
            QCOMPARE(a->AssemblyDate(), Clock);
            QCOMPARE(a->GroundDate(), Clock);
            d.reset(a);
        }
        // A new record starts on the first status, lists only the viewer as a person, and is
        // editable.
        QCOMPARE(d->ComboStatus()->currentIndex(), 0);
        QCOMPARE(d->People()->UserIds(), QList<qint32>{UserJan});
        QCOMPARE(d->EditOrderNumber()->maxLength(), 255);
        QVERIFY(!d->IsReadOnly() && !d->ButtonOk()->isHidden());
    }

    void pickersRefillTheirCombos_data()
    {
        QTest::addColumn<int>("picker"); // 0 service type, 1 colour, 2 status of a service
        QTest::addColumn<bool>("chosen");
        QTest::newRow("service type chosen") << 0 << true;
        QTest::newRow("service type list cancelled") << 0 << false;
        QTest::newRow("colour chosen") << 1 << true;
        QTest::newRow("colour list cancelled") << 1 << false;
        QTest::newRow("status chosen") << 2 << true;
        QTest::newRow("status list cancelled") << 2 << false;
    }
    // Covers the service type, colour and service status pickers: each opens a list and must
    // refill its combo, whether the list is confirmed or cancelled.
    void pickersRefillTheirCombos()
    {
        QFETCH(int, picker);
        QFETCH(bool, chosen);
        TScale scale(*FModule, NewScale());
        std::unique_ptr<QDialog> d;
        QPushButton *button = nullptr;
        QComboBox *combo = nullptr;
        // Picker 1 is the colour on the production dialog; 0 and 2 are the type and status buttons
        // of the service dialog.
        if (picker == 1) {
            auto *p = new TFormScaleProductionDetail(scale, *FManager, Jan, &FLog, false);
            button = p->ButtonColour();
            combo = p->ComboColour();
            d.reset(p);
        } else {
            auto *s = new TFormScaleServiceDetail(scale, *FManager, *FEvents, Jan, &FLog);
            button = picker == 0 ? s->ButtonType() : s->ButtonStatus();
            combo = picker == 0 ? s->ComboType() : s->ComboStatus();
            d.reset(s);
        }
        QVERIFY(button->isEnabled());
        QCOMPARE(combo->currentIndex(), 0);
        const QString first = combo->currentText();
        const QString second = combo->itemText(1);
        // A second entry must exist to choose; the rows added in initTestCase ensure that for the
        // type and the colour.
        QVERIFY(!second.isEmpty());
        QString shown;
        // The list opens modally inside click(), so this timer runs in the list's own event loop.
        // It records the row the list opened on, moves to the row whose first column equals the
        // second entry, then confirms or cancels.
        QTimer::singleShot(0, [&] {
            auto *list = qobject_cast<TFormDictList *>(QApplication::activeModalWidget());
            QVERIFY(list);
            QVERIFY(!list->IsBrowsing());
            const QModelIndex current = list->Grid()->currentIndex();
            shown = list->Model()->data(list->Model()->index(current.row(), 0)).toString();
            for (int row = 0; row < list->Model()->rowCount(); ++row) {
                if (list->Model()->data(list->Model()->index(row, 0)).toString() == second)
                    list->Grid()->setCurrentIndex(list->Model()->index(row, 0));
            }
            (chosen ? list->ActOk() : list->ActCancel())->trigger();
        });
        // Blocks until the timer closes the list.
        button->click();
        // The list opens on the entry shown; the combo is filled again.
        QCOMPARE(shown, first);
        QCOMPARE(combo->currentText(), chosen ? second : first);
        // Picking may send notices; they are dropped so the next case starts clean.
        FLog.Take();
    }

    void installationDays_data()
    {
        QTest::addColumn<int>("groundDays"); // ground preparation day after the installation day
        QTest::addColumn<QTime>("time");     // installation time; the ground keeps the clock's 10:15
        QTest::addColumn<bool>("saved");
        // Only the day is compared: the ground keeps 10:15, so an 08:00 or a 16:30 installation on
        // the same day both save, and only a ground day after the installation day is refused.
        QTest::newRow("same day, installation earlier") << 0 << QTime(8, 0) << true;
        QTest::newRow("same day, installation later") << 0 << QTime(16, 30) << true;
        QTest::newRow("ground a day before") << -1 << QTime(8, 0) << true;
        QTest::newRow("ground a day later") << 1 << QTime(16, 30) << false;
    }
    void installationDays()
    {
        QFETCH(int, groundDays);
        QFETCH(QTime, time);
        QFETCH(bool, saved);
        // Fixed clock, so the ground date keeps 10:15 and the installation date starts on Clock's
        // day.
        const zorClock::TFixedScope clock(Clock);
        TScale scale(*FModule, NewScale());
        TFormScaleAssemblyDetail d(scale, *FEvents, Jan, &FLog, false);
        // The dialog must be shown and exposed, or the focus the failed save sets could not be
        // read.
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        d.TimeAssembly()->setTime(time);
        d.DateGround()->setDate(Clock.date().addDays(groundDays));
        d.ButtonOk()->click();
        if (!saved) {
            // A refused save shows one warning, moves focus to the installation date, keeps the
            // dialog open, sends no notice and writes no row.
            QCOMPARE(TakeMessages(), (QList<TShownMessage>{{TMessageFace::Warning, strtxtScaleDetail_084}}));
            QCOMPARE(FocusName(&d), QStringLiteral("DtpAssemblyDate"));
            QVERIFY(d.isVisible());
            QVERIFY(FLog.Take().isEmpty());
            QCOMPARE(Count("WAGI_MONTAZE", scale.Id), 0);
            return;
        }
        QVERIFY(TakeMessages().isEmpty());
        QCOMPARE(d.result(), int(QDialog::Accepted));
        // The save is announced as an added event carrying the event id, not the installation's
        // row id.
        QCOMPARE(FLog.Take(), (QList<TNotice>{{WM_RECORD_ADDED, enEvent, d.SavedEventId()}}));
        QVERIFY(scale.LoadAssembly());
        QVERIFY(scale.Assembly);
        QCOMPARE(scale.Assembly->EventId, d.SavedEventId());
        // The saved installation joins Clock's day with the time set in the dialog.
        QCOMPARE(scale.Assembly->AssemblyDate, QDateTime(Clock.date(), time));
        QCOMPARE(scale.Assembly->GroundDate.date(), Clock.date().addDays(groundDays));
        QCOMPARE(scale.Assembly->AuthorId, UserJan);
        QCOMPARE(scale.Assembly->UserIds(), QList<qint32>{UserJan});
    }

    void productionChecks_data()
    {
        QTest::addColumn<int>("endDays"); // end day after the start day
        QTest::addColumn<bool>("colour");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("message"); // empty: saved
        QTest::addColumn<QString>("focused");
        // The checks run in order: colour first, then the dates, then the note. A row that breaks
        // more than one rule shows only the first rule's message.
        QTest::newRow("no colour, before the dates")
            << -1 << false << QString() << strtxtScaleDetail_107 << "CmbBoxColor";
        QTest::newRow("end a day before the start")
            << -1 << true << QString() << strtxtScaleDetail_108 << "DtpDateStart";
        // Limit example: a 2500-character note is refused, while the last row's 2499 characters
        // save.
        QTest::newRow("note at its limit") << 0 << true << QString(2500, u'n') << strtxt_NoteTooLong << "ReNote";
        QTest::newRow("start and end on one day") << 0 << true << QStringLiteral(" Lakier ") << QString() << "";
        QTest::newRow("end a week later, note one below the limit")
            << 7 << true << QString(2499, u'n') << QString() << "";
    }
    void productionChecks()
    {
        QFETCH(int, endDays);
        QFETCH(bool, colour);
        QFETCH(QString, note);
        QFETCH(QString, message);
        QFETCH(QString, focused);
        const zorClock::TFixedScope clock(Clock);
        TScale scale(*FModule, NewScale());
        TFormScaleProductionDetail d(scale, *FManager, Jan, &FLog, false);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        // Index -1 leaves the colour combo with no selection.
        if (!colour)
            d.ComboColour()->setCurrentIndex(-1);
        d.EditDateEnd()->setDate(Clock.date().addDays(endDays));
        d.EditNote()->setPlainText(note);
        // Padded on purpose; the saved order number is trimmed to ZP/1.
        d.EditOrderNumber()->setText(QStringLiteral("  ZP/1 "));
        d.ButtonOk()->click();
        if (!message.isEmpty()) {
            QCOMPARE(TakeMessages(), (QList<TShownMessage>{{TMessageFace::Warning, message}}));
            QCOMPARE(FocusName(&d), focused);
            QVERIFY(d.isVisible());
            QCOMPARE(Count("WAGI_PRODUKCJE", scale.Id), 0);
            return;
        }
        QVERIFY(TakeMessages().isEmpty());
        QCOMPARE(d.result(), int(QDialog::Accepted));
        // Production orders are not events: nobody is told.
        QCoreApplication::processEvents();
        QVERIFY(FLog.Take().isEmpty());
        QVERIFY(scale.LoadProduction());
        QVERIFY(scale.Production);
        QCOMPARE(scale.Production->Id, d.SavedId());
        QCOMPARE(scale.Production->DateStart.date(), Clock.date());
        QCOMPARE(scale.Production->DateEnd.date(), Clock.date().addDays(endDays));
        // The colour was left on the first entry, which shows as RAL 5015.
        QCOMPARE(scale.Production->ColourName, QStringLiteral("RAL 5015"));
        QCOMPARE(scale.Production->OrderNumber, QStringLiteral("ZP/1"));
        QCOMPARE(scale.Production->Note, note.trimmed());
        QCOMPARE(scale.Production->AuthorId, UserJan);
    }

    void serviceChecks_data()
    {
        QTest::addColumn<bool>("status");
        QTest::addColumn<bool>("type");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("message"); // empty: saved
        QTest::addColumn<QString>("focused");
        // Order of checks: status, then service type, then note length. Each row breaks the first
        // rule it names and the later ones where it can.
        QTest::newRow("no status, before no type")
            << false << false << QString() << strtxtEventDetail_003 << "CmbBoxStatus";
        QTest::newRow("no service type, before a long note")
            << true << false << QString(2500, u'n') << strtxtScaleDetail_096 << "CmbBoxType";
        QTest::newRow("note at its limit") << true << true << QString(2500, u'n') << strtxt_NoteTooLong << "ReNote";
        // Quotes, a dash, semicolons and non-Latin letters must come back unchanged: the saved
        // note is compared exactly, without trimming.
        QTest::newRow("Polish and Cyrillic, quotes")
            << true << true << QStringLiteral("Łożysko \"nowe\" – ёмкость 'x' ; --") << QString() << "";
    }
    void serviceChecks()
    {
        QFETCH(bool, status);
        QFETCH(bool, type);
        QFETCH(QString, note);
        QFETCH(QString, message);
        QFETCH(QString, focused);
        const zorClock::TFixedScope clock(Clock);
        TScale scale(*FModule, NewScale());
        TFormScaleServiceDetail d(scale, *FManager, *FEvents, Jan, &FLog);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        if (!status)
            d.ComboStatus()->setCurrentIndex(-1);
        if (!type)
            d.ComboType()->setCurrentIndex(-1);
        d.EditNote()->setPlainText(note);
        d.ButtonOk()->click();
        if (!message.isEmpty()) {
            QCOMPARE(TakeMessages(), (QList<TShownMessage>{{TMessageFace::Warning, message}}));
            QCOMPARE(FocusName(&d), focused);
            QVERIFY(d.isVisible());
            QVERIFY(FLog.Take().isEmpty());
            QCOMPARE(Count("WAGI_SERWISY", scale.Id), 0);
            return;
        }
        // Only a saved row reaches this point; it is reloaded and compared note for note.
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QVERIFY(scale.LoadServices());
        QCOMPARE(scale.Services.size(), 1);
        QCOMPARE(scale.Services[0].Note, note);
    }

    // Two steps: adding a service saves it and announces a new event; editing it reloads its
    // fields and announces a change to the same event.
    void serviceSavesAndAnnounces()
    {
        const zorClock::TFixedScope clock(Clock);
        TScale scale(*FModule, NewScale());
        qint32 serviceId = 0;
        qint32 eventId = 0;
        {
            TFormScaleServiceDetail d(scale, *FManager, *FEvents, Jan, &FLog);
            d.DateService()->setDate(QDate(2024, 5, 10));
            d.TimeService()->setTime(QTime(7, 45));
            // Index 1 of the type combo is ServiceReview, because the added type sorts first.
            d.ComboStatus()->setCurrentIndex(1);
            d.ComboType()->setCurrentIndex(1);
            d.EditOrderNumber()->setText(QStringLiteral("  ZS/9 "));
            // Adding a technician gives the record two people: the viewer, who is already listed,
            // and this one.
            d.People()->AddUser(User(UserAnna, utServiceTechnician, QStringLiteral("Anna"), QStringLiteral("Nowak")));
            d.ButtonOk()->click();
            QCOMPARE(d.result(), int(QDialog::Accepted));
            serviceId = d.SavedId();
            eventId = d.SavedEventId();
        }
        QVERIFY(serviceId > 0 && eventId > 0);
        // The dialog updates the same TScale it was given, so LastServiceId is readable there
        // without a reload.
        QCOMPARE(scale.LastServiceId, serviceId);
        QCOMPARE(FLog.Take(), (QList<TNotice>{{WM_RECORD_ADDED, enEvent, eventId}}));
        QVERIFY(scale.LoadServices());
        const TScaleService &s = scale.Services.at(0);
        QCOMPARE(s.Id, serviceId);
        QCOMPARE(s.ServiceDate, QDateTime(QDate(2024, 5, 10), QTime(7, 45)));
        QCOMPARE(s.ServiceTypeId, ServiceReview);
        // The status saved is whatever sits second in the event manager's status list.
        QCOMPARE(s.StatusId, FEvents->EventStatuses().at(1).Id);
        QCOMPARE(s.OrderNumber, QStringLiteral("ZS/9"));
        QList<qint32> people = s.UserIds();
        // People come back in no set order, so they are sorted before the comparison.
        std::sort(people.begin(), people.end());
        QCOMPARE(people, (QList<qint32>{UserJan, UserAnna}));

        // Edited: the fields come back, the change speaks of the same event.
        TFormScaleServiceDetail d(scale, *FManager, *FEvents, Jan, &FLog, serviceId);
        QCOMPARE(d.windowTitle(), strtxtScaleDetail_089);
        QCOMPARE(d.ServiceDate(), QDateTime(QDate(2024, 5, 10), QTime(7, 45)));
        QCOMPARE(d.SelectedTypeId(), ServiceReview);
        QCOMPARE(d.ComboStatus()->currentIndex(), 1);
        d.EditNote()->setPlainText(QStringLiteral("Po zmianie"));
        d.ButtonOk()->click();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        // The edit is announced as a change to the event created by the first save.
        QCOMPARE(FLog.Take(), (QList<TNotice>{{WM_RECORD_CHANGED, enEvent, eventId}}));
        QVERIFY(scale.LoadServices());
        QCOMPARE(scale.Services.size(), 1);
        QCOMPARE(scale.Services[0].Note, QStringLiteral("Po zmianie"));
    }

    // Rule these rows show, with records written by Jan: limited-access users and plain users may
    // only read another's record; a limited-access user may edit their own; administrators and
    // technicians may edit anyone's.
    void permissionRule_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("userType");
        QTest::addColumn<qint32>("userId");
        QTest::addColumn<bool>("readOnly");
        // The records are Jan's.
        for (int kind : {int(Service), int(Assembly)}) {
            const char *name = kind == Service ? "service" : "installation";
            QTest::addRow("%s: limited access, another's", name) << kind << int(utLimitedAccess) << UserPiotr << true;
            QTest::addRow("%s: user, another's", name) << kind << int(utUser) << UserPiotr << true;
            QTest::addRow("%s: limited access, own", name) << kind << int(utLimitedAccess) << UserJan << false;
            QTest::addRow("%s: administrator, another's", name) << kind << int(utAdministrator) << UserAnna << false;
            QTest::addRow("%s: technician, another's", name) << kind << int(utServiceTechnician) << UserAnna << false;
        }
    }
    void permissionRule()
    {
        QFETCH(int, kind);
        QFETCH(int, userType);
        QFETCH(qint32, userId);
        QFETCH(bool, readOnly);
        TScale scale(*FModule, NewScale());
        const TUser viewer = User(userId, userType);
        std::unique_ptr<TFormScaleEventRecordDetail> d;
        QString caption;
        if (kind == Service) {
            d.reset(
                new TFormScaleServiceDetail(scale, *FManager, *FEvents, viewer, &FLog, MakeService(scale, UserJan)));
            caption = strtxtScaleDetail_089;
        } else {
            MakeAssembly(scale, UserJan);
            // True opens the scale's existing installation.
            d.reset(new TFormScaleAssemblyDetail(scale, *FEvents, viewer, &FLog, true));
            caption = strtxtScaleDetail_083;
        }
        QCOMPARE(d->IsReadOnly(), readOnly);
        // A read-only dialog wraps its usual caption in strtxtEventDetail_021.
        QCOMPARE(d->windowTitle(), readOnly ? zorFormat(strtxtEventDetail_021, caption) : caption);
        QCOMPARE(d->ButtonOk()->isHidden(), readOnly);
        QCOMPARE(d->ButtonOk()->isEnabled(), !readOnly);
        // Calling OkClick directly shows that the button's state is not the only guard: a
        // read-only dialog still does not accept.
        d->OkClick();
        QCOMPARE(d->result() == QDialog::Accepted, !readOnly);
        d.reset();
        FLog.Take();

        // The tab's delete follows the same rule; a No keeps the record.
        TFormScale w(Context(viewer), scale.Id);
        // The answer is No, so an allowed delete asks the question and then keeps the record.
        zorMessageSeam::AnswerNext(TMessageResult::No);
        QString question;
        if (kind == Service) {
            QVERIFY(w.ServicePanel()->SelectService(scale.Services[0].Id));
            w.ServicePanel()->ActDelete()->trigger();
            // The question names the service by its date, formatted with minutes.
            question = zorFormat(strtxtScaleDetail_097, scale.Services[0].ServiceDate.toString("yyyy-MM-dd hh:mm"));
        } else {
            w.AssemblyPanel()->ActDelete()->trigger();
            question = strtxtScaleDetail_085;
        }
        const QString refused = kind == Service ? strtxtEventDelete_006 : strtxtEventDelete_005;
        // A refused delete warns and never asks; an allowed one asks once. Either way the count
        // below stays 1.
        QCOMPARE(TakeMessages(), (QList<TShownMessage>{readOnly ? TShownMessage{TMessageFace::Warning, refused}
                                                                : TShownMessage{TMessageFace::Question, question}}));
        QCOMPARE(Count(kind == Service ? "WAGI_SERWISY" : "WAGI_MONTAZE", scale.Id), 1);
        QCoreApplication::processEvents();
        // No notice either way, since nothing was deleted.
        QVERIFY(FLog.Take().isEmpty());
    }

    void savedAfterTheScaleWasDeleted_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("service") << int(Service);
        QTest::newRow("installation") << int(Assembly);
        QTest::newRow("production") << int(Production);
    }
    void savedAfterTheScaleWasDeleted()
    {
        QFETCH(int, kind);
        TScale scale(*FModule, NewScale());
        std::unique_ptr<QDialog> d;
        QPushButton *ok = nullptr;
        if (kind == Production) {
            auto *p = new TFormScaleProductionDetail(scale, *FManager, Jan, &FLog, false);
            ok = p->ButtonOk();
            d.reset(p);
        } else {
            TFormScaleEventRecordDetail *r = nullptr;
            if (kind == Service)
                r = new TFormScaleServiceDetail(scale, *FManager, *FEvents, Jan, &FLog);
            else
                r = new TFormScaleAssemblyDetail(scale, *FEvents, Jan, &FLog, false);
            ok = r->ButtonOk();
            d.reset(r);
        }
        d->show();
        // The scale is deleted behind the open dialog, so the save that follows has no parent row.
        QVERIFY(FManager->DeleteScale(scale.Id));
        ok->click();
        // The failed save shows one error, leaves the dialog open and unaccepted, and sends no
        // notice.
        QCOMPARE(TakeMessages(), (QList<TShownMessage>{{TMessageFace::Error, strtxt_SaveFailed}}));
        QVERIFY(d->isVisible());
        QCOMPARE(d->result(), 0);
        QCoreApplication::processEvents();
        QVERIFY(FLog.Take().isEmpty());
    }

    void addStaysDisabledWhileARecordExists_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("installation") << int(Assembly);
        QTest::newRow("production") << int(Production);
    }
    void addStaysDisabledWhileARecordExists()
    {
        QFETCH(int, kind);
        TScale scale(*FModule, NewScale());
        TFormScale w(Context(), scale.Id);
        // The order is Add, Edit, Delete, Print, and the expected lists below follow it.
        auto actions = [&] {
            if (kind == Assembly)
                return QList<QAction *>{w.AssemblyPanel()->ActAdd(), w.AssemblyPanel()->ActEdit(),
                                        w.AssemblyPanel()->ActDelete(), w.AssemblyPanel()->ActPrint()};
            return QList<QAction *>{w.ProductionPanel()->ActAdd(), w.ProductionPanel()->ActEdit(),
                                    w.ProductionPanel()->ActDelete(), w.ProductionPanel()->ActPrint()};
        };
        auto enabled = [&] {
            QList<bool> e;
            for (QAction *a : actions())
                e << a->isEnabled();
            return e;
        };
        // With no record, only Add is enabled.
        QCOMPARE(enabled(), (QList<bool>{true, false, false, false}));
        if (kind == Assembly) {
            MakeAssembly(scale, UserJan);
            // The window holds its own copy of the scale, and MakeAssembly wrote through the
            // case's copy, so the tab must reload to see the record.
            w.ReloadAssembly();
            QCOMPARE(w.AssemblyPanel()->ValueOrderNumber()->text(), QStringLiteral("M/1"));
            // The installation shows date and time; the ground date, two days before Clock, shows
            // the day only.
            QCOMPARE(w.AssemblyPanel()->ValueDate()->text(), QStringLiteral("2024-05-14 10:15"));
            QCOMPARE(w.AssemblyPanel()->ValueGroundDate()->text(), QStringLiteral("2024-05-12"));
            QCOMPARE(w.AssemblyPanel()->People()->UserIds(), QList<qint32>{UserJan});
        } else {
            MakeProduction(scale, UserJan);
            w.ReloadProduction();
            QCOMPARE(w.ProductionPanel()->ValueColour()->text(), QStringLiteral("RAL 5015"));
            // The end date shows the day only, three days after Clock.
            QCOMPARE(w.ProductionPanel()->ValueDateEnd()->text(), QStringLiteral("2024-05-17"));
        }
        // One record per scale: once it exists, Add turns off and Edit, Delete and Print turn on.
        QCOMPARE(enabled(), (QList<bool>{false, true, true, true}));
        // Add does nothing while the record exists: no window opens.
        bool opened = false;
        // Closes any modal window that does open, so a wrongly enabled Add cannot hang the case.
        QTimer::singleShot(0, [&] {
            if (QWidget *m = QApplication::activeModalWidget()) {
                opened = true;
                m->close();
            }
        });
        actions()[0]->trigger();
        QCoreApplication::processEvents();
        QVERIFY(!opened);
        // The status bar names the author on the tab.
        w.Tabs()->setCurrentIndex(kind == Assembly ? TFormScale::TabAssembly : TFormScale::TabProduction);
        QCOMPARE(w.StatusAuthor()->text(), zorFormat(strtxtEventDetail_023, QStringLiteral("Kowalski Jan")));
    }

    void deletingTheInstallationRemovesItsEvent()
    {
        TScale scale(*FModule, NewScale());
        MakeAssembly(scale, UserJan);
        const qint32 eventId = scale.Assembly->EventId;
        TFormScale w(Context(), scale.Id);
        // Selecting the event first shows it is listed before the delete.
        QVERIFY(w.SelectEvent(eventId));
        const int events = w.Events()->topLevelItemCount();
        // The answer is Yes, so the delete goes through.
        zorMessageSeam::AnswerNext(TMessageResult::Yes);
        w.AssemblyPanel()->ActDelete()->trigger();
        QCOMPARE(TakeMessages(), (QList<TShownMessage>{{TMessageFace::Question, strtxtScaleDetail_085}}));
        // Deleting the installation also removes its event row.
        QCOMPARE(FDb->Int(QStringLiteral("select count(*) from ZDARZENIA where id = %1").arg(eventId)), 0);
        QCOMPARE(Count("WAGI_MONTAZE", scale.Id), 0);
        QVERIFY(!w.Scale().Assembly);
        QVERIFY(w.AssemblyPanel()->ActAdd()->isEnabled());
        QVERIFY(w.AssemblyPanel()->ValueOrderNumber()->text().isEmpty());
        // The events tab learns of it from the notification the main window passes on.
        QCOMPARE(w.Events()->topLevelItemCount(), events);
        // Clears reloads recorded earlier, so the next TakeReloads shows only what the forwarded
        // notice caused.
        w.TakeReloads();
        Forward(w);
        // The delete notice reloads the events tab and nothing else, which drops the event from
        // the list.
        QCOMPARE(w.TakeReloads(), QStringList{"Events"});
        QCOMPARE(w.Events()->topLevelItemCount(), events - 1);
        QVERIFY(!w.SelectEvent(eventId));
    }

    void deletingServiceAndProduction_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("service") << int(Service);
        QTest::newRow("production") << int(Production);
    }
    void deletingServiceAndProduction()
    {
        QFETCH(int, kind);
        TScale scale(*FModule, NewScale());
        qint32 eventId = 0;
        if (kind == Service) {
            // Two services: one dated well before Clock and one at Clock. Services[0] is whichever
            // the server lists first.
            MakeService(scale, UserJan, QDateTime(QDate(2024, 2, 1), QTime(9, 30)));
            MakeService(scale, UserJan);
            eventId = scale.Services[0].EventId;
        } else {
            MakeProduction(scale, UserJan);
        }
        TFormScale w(Context(), scale.Id);
        zorMessageSeam::AnswerNext(TMessageResult::Yes);
        if (kind == Service) {
            QVERIFY(w.ServicePanel()->SelectServiceOfEvent(eventId));
            const QString date = w.ServicePanel()->SelectedService()->ServiceDate.toString("yyyy-MM-dd hh:mm");
            w.ServicePanel()->ActDelete()->trigger();
            QCOMPARE(TakeMessages(),
                     (QList<TShownMessage>{{TMessageFace::Question, zorFormat(strtxtScaleDetail_097, date)}}));
            // Deleting a service is announced as a deleted event, and its event row goes too.
            QCOMPARE(FLog.Take(), (QList<TNotice>{{WM_RECORD_DELETED, enEvent, eventId}}));
            QCOMPARE(FDb->Int(QStringLiteral("select count(*) from ZDARZENIA where id = %1").arg(eventId)), 0);
            // The other service stays: one row and one button remain, nothing is selected, and
            // Delete turns off.
            QCOMPARE(Count("WAGI_SERWISY", scale.Id), 1);
            QCOMPARE(w.ServicePanel()->Buttons().size(), 1);
            QCOMPARE(w.ServicePanel()->SelectedServiceId(), 0);
            QVERIFY(!w.ServicePanel()->ActDelete()->isEnabled());
        } else {
            w.ProductionPanel()->ActDelete()->trigger();
            // Production orders are not events, so their delete is confirmed by a question but
            // announced to no one.
            QCOMPARE(TakeMessages(), (QList<TShownMessage>{{TMessageFace::Question, strtxtScaleDetail_109}}));
            QCoreApplication::processEvents();
            QVERIFY(FLog.Take().isEmpty());
            QCOMPARE(Count("WAGI_PRODUKCJE", scale.Id), 0);
            QVERIFY(w.ProductionPanel()->ActAdd()->isEnabled());
        }
    }

    // With the order written by Jan, only the limited-access user deleting another's order is
    // refused.
    void productionDeleteRights_data()
    {
        QTest::addColumn<int>("userType");
        QTest::addColumn<qint32>("userId");
        QTest::addColumn<bool>("refused");
        // The order is Jan's.
        QTest::newRow("limited access, another's") << int(utLimitedAccess) << UserPiotr << true;
        QTest::newRow("user, own") << int(utUser) << UserJan << false;
        QTest::newRow("administrator, another's") << int(utAdministrator) << UserAnna << false;
    }
    void productionDeleteRights()
    {
        QFETCH(int, userType);
        QFETCH(qint32, userId);
        QFETCH(bool, refused);
        TScale scale(*FModule, NewScale());
        MakeProduction(scale, UserJan);
        const TUser viewer = User(userId, userType);
        // The order's window has no read-only rule.
        TFormScaleProductionDetail d(scale, *FManager, viewer, &FLog, true);
        QCOMPARE(d.windowTitle(), strtxtScaleDetail_100);
        QVERIFY(!d.ButtonOk()->isHidden());
        TFormScale w(Context(viewer), scale.Id);
        // The answer is No, so the order stays whether the delete is refused or confirmed.
        zorMessageSeam::AnswerNext(TMessageResult::No);
        w.ProductionPanel()->ActDelete()->trigger();
        QCOMPARE(TakeMessages(),
                 (QList<TShownMessage>{refused ? TShownMessage{TMessageFace::Warning, strtxtEventDelete_007}
                                               : TShownMessage{TMessageFace::Question, strtxtScaleDetail_109}}));
        QCOMPARE(Count("WAGI_PRODUKCJE", scale.Id), 1);
    }

    void addingAServiceSelectsItsButton()
    {
        const zorClock::TFixedScope clock(Clock);
        TScale scale(*FModule, NewScale());
        MakeService(scale, UserJan, QDateTime(QDate(2023, 1, 2), QTime(8, 0)));
        TFormScale w(Context(), scale.Id);
        w.Tabs()->setCurrentIndex(TFormScale::TabService);
        TScaleServicePanel *panel = w.ServicePanel();
        QCOMPARE(panel->Buttons().size(), 1);
        QCOMPARE(panel->Buttons()[0]->text(), QStringLiteral("2023-01-02 08:00"));
        // With nothing selected, the details area stays hidden.
        QVERIFY(!panel->Details()->isVisibleTo(&w));
        bool driven = false;
        // ActAdd opens the dialog modally, so this timer fills in the order number and saves from
        // inside it. Current returns the open dialog.
        QTimer::singleShot(0, [&] {
            TFormScaleServiceDetail *d = TFormScaleServiceDetail::Current();
            QVERIFY(d);
            d->EditOrderNumber()->setText(QStringLiteral("Nowy"));
            d->ButtonOk()->click();
            driven = true;
        });
        // Blocks until the timer's save closes the dialog.
        panel->ActAdd()->trigger();
        QVERIFY(driven);
        QCOMPARE(panel->Buttons().size(), 2);
        QVERIFY(panel->SelectedServiceId() > 0);
        QCOMPARE(panel->SelectedServiceId(), w.Scale().LastServiceId);
        // The buttons follow the server's order; only the new one is tinted.
        const int added = w.SelectedService();
        QVERIFY(added >= 0);
        QCOMPARE(w.Scale().Services[added].Id, panel->SelectedServiceId());
        const QString tint = TScaleServicePanel::SelectedColour().name();
        QVERIFY(!panel->Buttons()[1 - added]->styleSheet().contains(tint));
        QVERIFY(panel->Buttons()[added]->styleSheet().contains(tint));
        QCOMPARE(panel->Buttons()[added]->text(), QStringLiteral("2024-05-14 10:15"));
        QVERIFY(panel->Details()->isVisibleTo(&w));
        QCOMPARE(panel->ValueOrderNumber()->text(), QStringLiteral("Nowy"));
        // The new service kept its default type, the one first by name.
        QCOMPARE(panel->ValueType()->text(), QStringLiteral("Naprawa"));
        QCOMPARE(w.StatusAuthor()->text(), zorFormat(strtxtEventDetail_023, QStringLiteral("Kowalski Jan")));
        // The add is announced with the event id the window's scale recorded last.
        QCOMPARE(FLog.Take(), (QList<TNotice>{{WM_RECORD_ADDED, enEvent, w.Scale().LastEventId}}));
    }

    void openRecordSelectsTheServiceOfTheEvent()
    {
        TScale scale(*FModule, NewScale());
        MakeService(scale, UserJan, QDateTime(QDate(2023, 1, 2), QTime(8, 0)));
        MakeService(scale, UserJan);
        TFormScale w(Context(), scale.Id);
        const TScaleService second = scale.Services[1];
        // The message is posted, not sent, so it only acts once events are processed on the next
        // line.
        zorPostMessage(&w, WM_OPEN_RECORD, zorOpenRecord::ServiceByEvent, second.EventId);
        QCoreApplication::processEvents();
        QCOMPARE(w.Tabs()->currentIndex(), int(TFormScale::TabService));
        QCOMPARE(w.ServicePanel()->SelectedServiceId(), second.Id);
        QCOMPARE(w.Scale().Services[w.SelectedService()].EventId, second.EventId);
        // The event's change reloads the tab with that service selected.
        w.ServicePanel()->SelectService(0);
        // Reloading after the event's change selects the service tied to that event again.
        w.HandleNotification(WM_RECORD_CHANGED, enEvent, second.EventId);
        QCOMPARE(w.ServicePanel()->SelectedServiceId(), second.Id);
    }

    void tabsPrintTheirReports_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("service") << int(Service);
        QTest::newRow("installation") << int(Assembly);
        QTest::newRow("production") << int(Production);
    }
    void tabsPrintTheirReports()
    {
        QFETCH(int, kind);
        TScale scale(*FModule, NewScale());
        // Every kind of record exists, so each print action has data to report on.
        MakeService(scale, UserJan);
        MakeAssembly(scale, UserJan);
        MakeProduction(scale, UserJan);
        TFormScale w(Context(), scale.Id);
        w.ServicePanel()->SelectService(scale.Services[0].Id);
        QAction *print = kind == Service    ? w.ServicePanel()->ActPrint()
                         : kind == Assembly ? w.AssemblyPanel()->ActPrint()
                                            : w.ProductionPanel()->ActPrint();
        // Reports are read from the source tree only for this print; the folder is cleared right
        // after so later cases start without it.
        FManager->ReportFolder = zorTestEnv::SourceDir() + QStringLiteral("/resources/printer");
        int pages = 0;
        // The preview opens modally inside trigger(); the timer reads its page count and closes
        // it.
        QTimer::singleShot(0, [&] {
            if (auto *preview = qobject_cast<TzorReportPreview *>(QApplication::activeModalWidget())) {
                pages = preview->PageCount();
                preview->close();
            }
        });
        print->trigger();
        FManager->ReportFolder.clear();
        // Printing must produce at least one page and show no message.
        QVERIFY(pages >= 1);
        QVERIFY(TakeMessages().isEmpty());
    }
};

// Creates the application the widgets need and runs every private slot as a case.
QTEST_MAIN(TestScaleRecords)
#include "tst_frmScaleRecords.moc"
