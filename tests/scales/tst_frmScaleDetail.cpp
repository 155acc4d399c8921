// The scale detail and the scale list against a real database: where a new
// scale's fields come from, the checks in their order with the focused
// control, what a save writes and announces, a duplicate serial number,
// the limited-access check; the list's columns, delayed search and sorting,
// delete, picking and opening.

#include "dictWindowDriver.h"
#include "frmScaleDetail.h"
#include "frmScaleList.h"
#include "locationsFixture.h"
#include "modCustomerManager.h"
#include "modLocationManager.h"
#include "modScaleManager.h"
#include "modScaleModule.h"
#include "zorClock.h"
#include "zorNotify.h"
#include "zorResources.h"
#include "zorTestEnv.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

namespace {
// Qt Test suite that builds one shared database in initTestCase, runs the scale script on it, and
// wires a scale manager, a customer manager for customers, a second one for producers and a
// location manager into a window context that each test hands to a fresh detail or list window.
// The managers keep their selections between tests, so init clears the customer and producer
// selection and drains the collected messages and notices first. Message boxes are answered
// through a seam and recorded, so tests compare what was shown instead of blocking. Saves and
// deletes change the shared database, so tests count rows against a value read just before, or
// look rows up by the id a save reports.
const QString Fixture = QStringLiteral(TREMOLA_SCALE_FIXTURE);
constexpr qint32 CustomerAlfa = 11; // contacts Ewa Malinowska and Adam Kowal; head office in Kraków
constexpr qint32 CustomerBeta = 12;
constexpr qint32 ProducerWag = 13;   // type WPT with kinds Samochodowa, Platformowa
constexpr qint32 ProducerOther = 14; // type PUE with kind Sklepowa
constexpr qint32 CityKrakow = 11;
constexpr qint32 Scale1 = 11; // Alfa, WPT, SN-001
constexpr qint32 Scale2 = 12; // Beta, PUE, SN-002

// Builds an active user from an id and a user type; every other TUser field keeps its
// default-constructed value.
TUser User(qint32 id, qint32 type)
{
    TUser u;
    u.Id = id;
    u.UserType = type;
    u.Active = 1;
    return u;
}

// Climbs from the focused widget to the nearest ancestor with an object name, so focus inside an
// unnamed inner part of a composite control reports the named control. The climb stops at a direct
// child of the window even if it is unnamed, and gives an empty string when nothing has focus.
QString FocusName(QWidget *window)
{
    QWidget *f = window->focusWidget();
    while (f && f->parentWidget() && f->parentWidget() != window && f->objectName().isEmpty())
        f = f->parentWidget();
    return f ? f->objectName() : QString();
}
} // namespace

class TestScaleDetail : public QObject {
    Q_OBJECT
    QString FHome;
    // Owns the database and its connection; the modules and managers below refer to it, so
    // cleanupTestCase resets it after them.
    std::unique_ptr<TLocationsFixture> FDb;
    std::unique_ptr<TModuleScaleManager> FModule;
    std::unique_ptr<TScaleManager> FManager;
    std::unique_ptr<TModuleCustomerManager> FCustomerModule;
    std::unique_ptr<TCustomerManager> FCustomers;
    // Same class as FCustomers and on the same module, but built for producers, so the two
    // selections are kept apart.
    std::unique_ptr<TCustomerManager> FProducers;
    std::unique_ptr<TLocationManager> FLocations;
    // Receives the windows' notices through the context's Receiver; tests run processEvents before
    // reading it and use Take to empty it.
    TNoticeLog FLog;
    // Counter behind FillValid's serial numbers, giving T-1, T-2 and so on, so saves in different
    // tests never hit the duplicate-serial check.
    int FSerial = 0;

    // The context holds plain pointers from get(); the test class keeps ownership, so every window
    // must be gone before cleanupTestCase resets the managers.
    TScaleWindowContext Context(const TUser &user = User(11, utUser))
    {
        TScaleWindowContext c;
        c.Scales = FManager.get();
        c.Customers = FCustomers.get();
        c.Producers = FProducers.get();
        c.Locations = FLocations.get();
        c.Receiver = &FLog;
        c.User = user;
        return c;
    }
    // An id of 0 clears the selection with an empty name; new detail windows prefill their
    // customer and producer from these selections.
    void Select(qint32 customer, qint32 producer)
    {
        FCustomers->SetSelectedCustomer(customer, customer ? QStringLiteral("Klient") : QString());
        FProducers->SetSelectedCustomer(producer, producer ? QStringLiteral("Producent") : QString());
    }
    // A new scale's form with every field a save needs.
    void FillValid(TFormScaleDetail &d)
    {
        d.TakeProducer(ProducerWag, QStringLiteral("Producent Wag S.A."));
        d.TakeCustomer(CustomerAlfa, QStringLiteral("Alfa"));
        // The location manager's current city has to be set first, because TakeCurrentCity copies
        // it into the form.
        FLocations->SetCurrentCity(CityKrakow, 11, QStringLiteral("Kraków"), 11);
        d.TakeCurrentCity();
        d.EdtCableLength()->setText(QStringLiteral("12"));
        d.EdtSensorNbr()->setText(QStringLiteral("4"));
        d.EdtSerialNbr()->setText(QStringLiteral("T-%1").arg(++FSerial));
    }
    // Counts every row of WAGI, used to prove that a refused save wrote nothing.
    int ScaleCount() { return FDb->Int(QStringLiteral("SELECT COUNT(*) FROM WAGI")); }

private Q_SLOTS:
    void initTestCase()
    {
        // The temporary home is set before any configuration is read by the fixture or managers.
        FHome = zorTestEnv::UseTemporaryHome();
        // Every message box returns at once with a positive answer unless a test queues another
        // answer with AnswerNext.
        zorMessageSeam::SetAutoAnswer(true);
        // Polish is chosen so the column titles and window texts compare against the Polish
        // strings used below.
        QVERIFY(TModuleDispacher::SetActiveLanguage(TModuleDispacher::Polish));
        try {
            FDb = std::make_unique<TLocationsFixture>(TFbTestMode::Local, FHome);
            // The scale script runs on the shared local database after the locations fixture
            // exists, adding the customers, producers and scales the constants name.
            TTestDatabase::Shared(TFbTestMode::Local).RunScript(Fixture);
            FModule = std::make_unique<TModuleScaleManager>(FDb->Connection());
            FManager = std::make_unique<TScaleManager>(*FModule, FDb->Ini());
            FCustomerModule = std::make_unique<TModuleCustomerManager>(FDb->Connection());
            FCustomers = std::make_unique<TCustomerManager>(TCustomerManager::KindCustomers, *FCustomerModule);
            FProducers = std::make_unique<TCustomerManager>(TCustomerManager::KindProducers, *FCustomerModule);
            FLocations = std::make_unique<TLocationManager>(FDb->Connection(), FDb->Ini());
        }
        TREMOLA_DB_CATCH
    }
    void cleanupTestCase()
    {
        // Reset in reverse order of creation, so each manager goes before the module and
        // connection it refers to, and the shared database is dropped last.
        FLocations.reset();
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
        // Drains messages and notices left by an earlier test, so each test sees only its own.
        TakeMessages();
        FLog.Take();
        Select(0, 0);
    }

    // --- Openings

    void newFromCustomerHasItsContacts()
    {
        // The fixed clock makes "today" a known date for the completion date check.
        const zorClock::TFixedScope clock(QDateTime(QDate(2024, 2, 29), QTime(9, 30)));
        Select(CustomerAlfa, ProducerWag);
        FLocations->SetCurrentCity(CityKrakow, 11, QStringLiteral("Kraków"), 11);
        TFormScaleDetail d(Context(), 0);
        QCOMPARE(d.windowTitle(), strtxtScaleDetail_022);
        QCOMPARE(d.CustomerId(), CustomerAlfa);
        QCOMPARE(d.ProducerId(), 0); // the customer wins; the producer stays to be chosen
        QCOMPARE(d.CmbScaleType()->count(), 0);
        // A placeholder row followed by the customer's two contacts; the placeholder is
        // preselected.
        QCOMPARE(d.CmbPersonContact()->count(), 3);
        QCOMPARE(d.CmbPersonContact()->currentIndex(), 0);
        QCOMPARE(d.CmbPersonContact()->itemText(0), QStringLiteral("--- ---"));
        // The location selection is cleared, the completion date is today.
        QCOMPARE(FLocations->CurrentCity().CityId, 0);
        QCOMPARE(d.CityId(), 0);
        QCOMPARE(d.DtpDate()->date(), QDate(2024, 2, 29));
        // The copy-address button is shown for a new scale; existingScaleIsShown checks that it is
        // hidden for a saved one.
        QVERIFY(!d.BtnCopyAddress()->isHidden());
        QCOMPARE(d.CmbWeight()->currentIndex(), 0);
        QCOMPARE(d.CmbBoxStatus()->currentIndex(), 0);
    }
    void newFromProducerHasItsTypes()
    {
        Select(0, ProducerWag);
        TFormScaleDetail d(Context(), 0);
        QCOMPARE(d.ProducerId(), ProducerWag);
        QCOMPARE(d.CustomerId(), 0);
        // The producer's only type is preselected and its two kinds are listed with the first
        // chosen.
        QCOMPARE(d.CmbScaleType()->currentText(), QStringLiteral("WPT"));
        QCOMPARE(d.CmbScaleKind()->count(), 2);
        QCOMPARE(d.CmbScaleKind()->currentIndex(), 0);
        // Without a customer the contact list is empty, not even a placeholder row.
        QCOMPARE(d.CmbPersonContact()->count(), 0);
    }
    void newFromListStartsEmpty()
    {
        TFormScaleDetail d(Context(), 0);
        QCOMPARE(d.ProducerId(), 0);
        QCOMPARE(d.CustomerId(), 0);
        QVERIFY(d.EdtProducer()->text().isEmpty() && d.EdtCustomer()->text().isEmpty());
        QCOMPARE(d.CmbScaleType()->count(), 0);
        QCOMPARE(d.CmbScaleKind()->count(), 0);
    }
    void changingProducerRefillsTypes()
    {
        Select(0, ProducerWag);
        TFormScaleDetail d(Context(), 0);
        // The second kind is chosen first so the test can show that switching the producer drops
        // the old choice.
        d.CmbScaleKind()->setCurrentIndex(1);
        d.TakeProducer(ProducerOther, QStringLiteral("Inny Producent"));
        QCOMPARE(d.CmbScaleType()->count(), 1);
        QCOMPARE(d.CmbScaleType()->currentText(), QStringLiteral("PUE"));
        QCOMPARE(d.CmbScaleKind()->count(), 1);
        QCOMPARE(d.CmbScaleKind()->currentText(), QStringLiteral("Sklepowa"));
    }
    void existingScaleIsShown()
    {
        TFormScaleDetail d(Context(), Scale1);
        QCOMPARE(d.ProducerId(), ProducerWag);
        QCOMPARE(d.CustomerId(), CustomerAlfa);
        // Opening a saved scale also writes its customer, producer and kind back into the
        // managers, and moves the location manager's current city to the scale's city, 12.
        QCOMPARE(FCustomers->SelectedCustomer.Id, CustomerAlfa);
        QCOMPARE(FProducers->SelectedCustomer.Id, ProducerWag);
        QCOMPARE(FManager->LastScaleKindId, 11);
        QCOMPARE(d.CmbScaleKind()->currentText(), QStringLiteral("Samochodowa"));
        QCOMPARE(d.CmbPersonContact()->currentText(), QStringLiteral("Malinowska Ewa"));
        QCOMPARE(d.EdtSerialNbr()->text(), QStringLiteral("SN-001"));
        QCOMPARE(d.CityId(), 12);
        QCOMPARE(FLocations->CurrentCity().CityId, 12);
        // The two entries come from the scale's rows in the database script.
        QCOMPARE(d.LVFieldAdded()->count(), 2);
        QVERIFY(d.BtnCopyAddress()->isHidden());
        QVERIFY(d.windowTitle().contains(QStringLiteral("WPT")));
    }
    void copyHeadOffice()
    {
        TFormScaleDetail d(Context(), 0);
        d.CopyHeadOfficeAddress(); // no customer: nothing
        QCOMPARE(d.CityId(), 0);
        d.TakeCustomer(CustomerAlfa, QStringLiteral("Alfa"));
        d.CopyHeadOfficeAddress();
        QCOMPARE(d.CityId(), CityKrakow);
        QCOMPARE(d.EdtCity()->text(), QStringLiteral("Kraków"));
        QCOMPARE(d.EdtStreet()->text(), QStringLiteral("ul. Długa 5"));
        QCOMPARE(d.EdtPost()->text(), QStringLiteral("30-001 Kraków"));
    }
    void cityChosenInLocationWindow()
    {
        const auto saved = TFormScaleDetail::ChooseCity;
        // ChooseCity is a replaceable static function; the lambda stands in for the location
        // window and sets city 12 as if the user had picked it.
        TFormScaleDetail::ChooseCity = [](TLocationManager *m, QWidget *) {
            m->SetCurrentCity(12, 11, QStringLiteral("Wieliczka"), 11);
            return true;
        };
        TFormScaleDetail d(Context(), 0);
        d.BtnCityChoose()->click();
        // Restored right after the click and before any check, so a failing comparison cannot
        // leave the replacement in place for later tests.
        TFormScaleDetail::ChooseCity = saved;
        QCOMPARE(d.CityId(), 12);
        QCOMPARE(d.EdtCity()->text(), QStringLiteral("Wieliczka"));
    }

    // --- Checks and saving

    void checksInOrder_data()
    {
        QTest::addColumn<QString>("missing");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus"); // empty: the control cannot take the focus yet
        QTest::newRow("producer") << "producer" << strtxtScaleDetail_008 << "";
        QTest::newRow("customer") << "customer" << strtxtScaleDetail_009 << "";
        QTest::newRow("type") << "type" << strtxtScaleDetail_010 << "CmbScaleType";
        QTest::newRow("kind") << "kind" << strtxtScaleDetail_080 << "CmbScaleKind";
        QTest::newRow("capacity") << "weight" << strtxtScaleDetail_011 << "CmbWeight";
        QTest::newRow("sensor type") << "sensor" << strtxtScaleDetail_012 << "CmbSensorType";
        QTest::newRow("indicator type") << "meas" << strtxtScaleDetail_013 << "CmbMeasType";
        QTest::newRow("status") << "status" << strtxtScaleDetail_014 << "CmbBoxStatus";
        QTest::newRow("city") << "city" << strtxtScaleDetail_015 << "BtnCityChoose";
        QTest::newRow("cable length") << "cable" << strtxtScaleDetail_016 << "EdtCableLength";
        QTest::newRow("sensors") << "sensors" << strtxtScaleDetail_017 << "EdtSensorNbr";
        QTest::newRow("serial") << "serial" << strtxtScaleDetail_019 << "EdtSerialNbr";
        // A serial of only spaces gets the same message as an empty one.
        QTest::newRow("blank serial") << "blankserial" << strtxtScaleDetail_019 << "EdtSerialNbr";
        // The note check comes after every field in the order list, so this row breaks only the
        // note.
        QTest::newRow("note of 2500") << "note" << strtxt_NoteTooLong << "ReNote";
    }
    void checksInOrder()
    {
        QFETCH(QString, missing);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        TFormScaleDetail d(Context(), 0);
        // The form starts fully valid and each row then breaks one field.
        FillValid(d);
        // Everything after the missing field is missing too: the first wins.
        const QStringList order = {"producer", "customer", "type", "kind",  "weight",  "sensor",
                                   "meas",     "status",   "city", "cable", "sensors", "serial"};
        if (missing == QLatin1String("producer"))
            d.TakeProducer(0, QString());
        if (missing == QLatin1String("customer"))
            d.TakeCustomer(0, QString());
        const QHash<QString, QComboBox *> combos = {{"type", d.CmbScaleType()}, {"kind", d.CmbScaleKind()},
                                                    {"weight", d.CmbWeight()},  {"sensor", d.CmbSensorType()},
                                                    {"meas", d.CmbMeasType()},  {"status", d.CmbBoxStatus()}};
        if (combos.contains(missing)) {
            // The blocker stops the combo's change signal, so emptying it does not set off
            // handlers that might refill or clear other combos.
            const QSignalBlocker b(combos[missing]);
            combos[missing]->setCurrentIndex(-1);
        }
        if (missing == QLatin1String("city")) {
            // A city id of 0 is taken into the form through the location manager, the same path
            // FillValid uses.
            FLocations->SetCurrentCity(0, 0, QString(), 0);
            d.TakeCurrentCity();
        }
        if (missing == QLatin1String("cable"))
            d.EdtCableLength()->clear();
        if (missing == QLatin1String("sensors"))
            d.EdtSensorNbr()->clear();
        if (missing == QLatin1String("serial"))
            d.EdtSerialNbr()->clear();
        if (missing == QLatin1String("blankserial"))
            d.EdtSerialNbr()->setText(QStringLiteral("   "));
        if (missing == QLatin1String("note"))
            d.ReNote()->setPlainText(QString(2500, u'n'));
        // The fields after it are left wrong as well: the order decides.
        const int at = int(order.indexOf(missing));
        // For every row before serial, the serial is cleared as well, so two fields are wrong and
        // the earlier message must win. For "type" the index is 2, below serial's 11, so the
        // serial is cleared and the expected message is still the type's. The serial, blank-serial
        // and note rows leave the serial alone; the last two are not in the list, so their index
        // is -1.
        if (at >= 0 && at < order.indexOf(QStringLiteral("serial")))
            d.EdtSerialNbr()->clear();
        // The window must be shown and active so the check can move the focus and FocusName can
        // read it.
        d.show();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        const int before = ScaleCount();
        d.BtnOk()->click();
        // Exactly one warning is shown, with the text for the first wrong field.
        QCOMPARE(TakeMessages(), (QList<TShownMessage>{{TMessageFace::Warning, message}}));
        if (!focus.isEmpty())
            QCOMPARE(FocusName(&d), focus);
        // A refused save writes no row, keeps the window open and sends no notice.
        QCOMPARE(ScaleCount(), before);
        QVERIFY(d.isVisible());
        QCoreApplication::processEvents();
        QVERIFY(FLog.Take().isEmpty());
    }
    void newScaleSavedAndAnnounced()
    {
        TFormScaleDetail d(Context(), 0);
        FillValid(d);
        // The second kind is chosen; the database check below expects its id, 12.
        d.CmbScaleKind()->setCurrentIndex(d.CmbScaleKind()->findText(QStringLiteral("Platformowa")));
        // Index 2 is the second contact after the placeholder; the saved row must carry a contact
        // id.
        d.CmbPersonContact()->setCurrentIndex(2);
        // Quotes, SQL-like text and letters from several scripts, which must all be stored exactly
        // as typed.
        const QString note = QStringLiteral("Notatka 'z' \"cudzysłowem\"; DROP TABLE WAGI; -- Żółć Щука");
        // The leading spaces and trailing newline are trimmed away: the stored note equals the
        // text without them.
        d.ReNote()->setPlainText(QStringLiteral("  ") + note + QStringLiteral("\n"));
        d.EdtStreet()->setText(QStringLiteral("ul. O'Briena 7"));
        // One hundred characters is the most the symbol edit accepts, and all of them must be
        // stored.
        d.EdtSymbol()->setText(QString(100, u'Ś'));
        d.BtnOk()->click();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        // After a save LastScaleId holds the new row's id, which the notice and the database
        // checks use.
        const qint32 id = FManager->LastScaleId;
        QVERIFY(id > 100);
        QCoreApplication::processEvents();
        // Exactly one notice, that a scale was added, carrying the new id.
        QCOMPARE(FLog.Take(), (QList<TNotice>{{WM_RECORD_ADDED, enScale, id}}));
        const QString where = QStringLiteral(" FROM WAGI WHERE ID = %1").arg(id);
        QCOMPARE(FDb->Text(QStringLiteral("SELECT NOTATKA") + where), note);
        QCOMPARE(FDb->Text(QStringLiteral("SELECT SYMBOL") + where), QString(100, u'Ś'));
        QCOMPARE(FDb->Int(QStringLiteral("SELECT ID_RODZAJ") + where), 12);
        QCOMPARE(FDb->Int(QStringLiteral("SELECT ID_KLIENT") + where), CustomerAlfa);
        QCOMPARE(FDb->Int(QStringLiteral("SELECT DLUGOSC_KABLA") + where), 12);
        QCOMPARE(FDb->Int(QStringLiteral("SELECT LICZBA_CZUJNIKOW") + where), 4);
        QVERIFY(FDb->Int(QStringLiteral("SELECT ID_KONTAKT") + where) > 0);
    }
    void duplicateSerialKeepsWindow()
    {
        TFormScaleDetail d(Context(), 0);
        FillValid(d);
        // This serial already belongs to Scale1, so the save is refused.
        d.EdtSerialNbr()->setText(QStringLiteral("SN-001"));
        d.show();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        const int before = ScaleCount();
        d.BtnOk()->click();
        // The refusal is shown as information, not as a warning, with the serial put into the
        // text.
        QCOMPARE(TakeMessages(), (QList<TShownMessage>{{TMessageFace::Info,
                                                        zorFormat(strtxtScaleDetail_007, QStringLiteral("SN-001"))}}));
        QCOMPARE(FocusName(&d), QStringLiteral("EdtSerialNbr"));
        QCOMPARE(ScaleCount(), before);
        QVERIFY(d.isVisible());
        QCoreApplication::processEvents();
        QVERIFY(FLog.Take().isEmpty());
    }
    void cableLengthZeroOverFormerValue()
    {
        // Nonzero former values make sure the typed zero replaces a real number and the other
        // field stays untouched.
        FDb->Exec(QStringLiteral("UPDATE WAGI SET DLUGOSC_KABLA = 25, LICZBA_CZUJNIKOW = 6 WHERE ID = %1").arg(Scale2));
        TFormScaleDetail d(Context(), Scale2);
        QCOMPARE(d.EdtCableLength()->text(), QStringLiteral("25"));
        d.EdtCableLength()->selectAll();
        // With all the text selected, typing "0" replaces it; 0 is accepted and saved, not treated
        // as missing.
        QTest::keyClicks(d.EdtCableLength(), QStringLiteral("0"));
        QCOMPARE(d.EdtCableLength()->text(), QStringLiteral("0"));
        d.TakeCurrentCity(); // the scale's own city stays
        d.BtnOk()->click();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(FDb->Int(QStringLiteral("SELECT DLUGOSC_KABLA FROM WAGI WHERE ID = %1").arg(Scale2)), 0);
        QCOMPARE(FDb->Int(QStringLiteral("SELECT LICZBA_CZUJNIKOW FROM WAGI WHERE ID = %1").arg(Scale2)), 6);
        QCoreApplication::processEvents();
        // Saving an existing scale announces a change with its own id, not an addition.
        QCOMPARE(FLog.Take(), (QList<TNotice>{{WM_RECORD_CHANGED, enScale, Scale2}}));
    }
    void typingStopsAtLimits_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("sensors letters") << "EdtSensorNbr"
                                         << "1a2b"
                                         << "12";
        // The fourth digit is refused, so at most three digits, 999, can be typed.
        QTest::newRow("sensors above 999") << "EdtSensorNbr"
                                           << "1000"
                                           << "100";
        // The minus sign is refused, so only the digits remain.
        QTest::newRow("sensors negative") << "EdtSensorNbr"
                                          << "-5"
                                          << "5";
        // The fifth digit is refused, so the cable length stops at four digits.
        QTest::newRow("cable above 9999") << "EdtCableLength"
                                          << "99999"
                                          << "9999";
        QTest::newRow("cable letters") << "EdtCableLength"
                                       << "x7"
                                       << "7";
        // The limit of 100 holds for any character, including non-Latin letters and quotes.
        QTest::newRow("serial one over") << "EdtSerialNbr" << QString(101, u'S') << QString(100, u'S');
        QTest::newRow("street one over") << "EdtStreet" << QString(101, u'ł') << QString(100, u'ł');
        QTest::newRow("post one over") << "EdtPost" << QString(101, u'Я') << QString(100, u'Я');
        QTest::newRow("symbol one over") << "EdtSymbol" << QString(101, u'"') << QString(100, u'"');
    }
    void typingStopsAtLimits()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        TFormScaleDetail d(Context(), 0);
        auto *edit = d.findChild<QLineEdit *>(field);
        QVERIFY(edit);
        edit->clear();
        edit->setFocus();
        // Typed key by key, letters of any script included.
        for (const QChar ch : typed) {
            // Each character goes in as its own key event, so the line edit runs its validator and
            // length limit on it; setText would skip the validator.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(edit, &press);
        }
        QCOMPARE(edit->text(), shown);
    }
    void limitedUserRefusedOtherCustomer()
    {
        const TUser piotr = User(13, utLimitedAccess); // allowed Beta only
        {
            // Inner scope so the refused window is destroyed before the allowed one opens.
            TFormScaleDetail d(Context(piotr), Scale1);
            d.show();
            // The refusal appears when the window is shown, and the window then closes itself as
            // rejected; QTRY waits for the close.
            QCOMPARE(TakeMessages(), (QList<TShownMessage>{{TMessageFace::Warning, strtxtCustChanses_017}}));
            QVERIFY(d.Refused());
            QTRY_VERIFY(!d.isVisible());
            QCOMPARE(d.result(), int(QDialog::Rejected));
        }
        TFormScaleDetail allowed(Context(piotr), Scale2);
        allowed.show();
        QVERIFY(TakeMessages().isEmpty());
        // A short wait gives a delayed close the chance to happen before the window is checked to
        // be still visible.
        QTest::qWait(30);
        QVERIFY(allowed.isVisible());
    }

    // --- The scale list

    void listColumnsInOrder()
    {
        // false opens the list for browsing and Scale2 is the row selected on opening; browsing
        // hides the OK and Cancel buttons and disables OK.
        TFormScaleList list(Context(), false, Scale2);
        const QStringList titles = {"Typ",      "Rodzaj",          "Miasto",    "Producent",  "Kontrahent",
                                    "Status",   "Data realizacji", "Notatka",   "Nr seryjny", "Nośność [kg]",
                                    "Zakres 2", "Zakres 3",        "Zatw. typu"};
        QCOMPARE(list.Grid()->model()->columnCount(), titles.size());
        for (int c = 0; c < titles.size(); ++c)
            QCOMPARE(list.Grid()->model()->headerData(c, Qt::Horizontal).toString(), titles[c]);
        QCOMPARE(list.SelectedScaleId(), Scale2);
        QCOMPARE(list.objectName(), QStringLiteral("FormScaleListMDI"));
        QVERIFY(list.BtnOk()->isHidden() && list.BtnCancel()->isHidden() && !list.BtnOk()->isEnabled());
        QCOMPARE(list.SearchEdit()->maxLength(), 30);
    }
    void searchOnlyAfterLastKeystroke()
    {
        TFormScaleList list(Context(), false, 0);
        const int all = list.Grid()->model()->rowCount();
        QVERIFY(all >= 2);
        list.ActSearch()->trigger();
        QVERIFY(!list.SearchPanel()->isHidden());
        QTest::keyClicks(list.SearchEdit(), QStringLiteral("PU"));
        // Each keystroke starts the search timer instead of searching at once.
        QVERIFY(list.SearchTimer()->isActive());
        QTest::qWait(300);
        QCOMPARE(list.Grid()->model()->rowCount(), all); // not searched yet
        QTest::keyClicks(list.SearchEdit(), QStringLiteral("E"));
        // More than 350 ms left just after the third letter shows that the keystroke restarted the
        // timer.
        QVERIFY(list.SearchTimer()->remainingTime() > 350); // restarted by the keystroke
        QTest::qWait(300);
        // 600 ms after the first letters and 300 ms after the last, the grid is still unfiltered,
        // so only the last keystroke counts.
        QCOMPARE(list.Grid()->model()->rowCount(), all);
        // Within one second of the last keystroke the search runs and "PUE" leaves Scale2's row
        // alone.
        QTRY_COMPARE_WITH_TIMEOUT(list.Grid()->model()->rowCount(), 1, 1000);
        QCOMPARE(list.SelectedText(QStringLiteral("TYP")), QStringLiteral("PUE"));
        // Hiding the panel clears the text, which searches everything again.
        list.ActSearch()->trigger();
        QVERIFY(list.SearchEdit()->text().isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(list.Grid()->model()->rowCount(), all, 1000);
    }
    void oddSearchTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("31 characters") << QString(31, u'x');
        QTest::newRow("quotes") << QStringLiteral("O'Brien \"W\"");
        QTest::newRow("sql") << QStringLiteral("%'; DELETE FROM WAGI; --");
    }
    void oddSearchTexts()
    {
        QFETCH(QString, text);
        TFormScaleList list(Context(), false, 0);
        list.ActSearch()->trigger();
        QTest::keyClicks(list.SearchEdit(), text);
        // The 30-character limit cuts the 31-character text, and quotes and SQL-like text are kept
        // as typed.
        QCOMPARE(list.SearchEdit()->text(), text.left(30));
        // Reopen searches at once without waiting for the timer; it succeeds, matches no rows and
        // shows no error.
        QVERIFY(list.Reopen());
        QCOMPARE(list.Grid()->model()->rowCount(), 0);
        QVERIFY(TakeMessages().isEmpty());
        // The table still holds its rows, so the search text deleted nothing.
        QVERIFY(ScaleCount() >= 2);
    }
    void secondClickReversesOrder()
    {
        TFormScaleList list(Context(), false, 0);
        QAbstractItemModel *m = list.Grid()->model();
        auto column = [m](int c) {
            QStringList out;
            for (int r = 0; r < m->rowCount(); ++r)
                out << m->index(r, c).data().toString();
            return out;
        };
        // Emitting the header's signal directly does what a click on the serial-number title does.
        list.Grid()->horizontalHeader()->sectionClicked(8); // serial number
        QStringList asc = column(8);
        QStringList sorted = asc;
        // The expected order compares without regard to case.
        std::sort(sorted.begin(), sorted.end(),
                  [](const QString &a, const QString &b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
        QCOMPARE(asc, sorted);
        // The sorted column's title is shown bold and the others are not.
        QVERIFY(m->headerData(8, Qt::Horizontal, Qt::FontRole).value<QFont>().bold());
        QVERIFY(!m->headerData(0, Qt::Horizontal, Qt::FontRole).value<QFont>().bold());
        list.Grid()->horizontalHeader()->sectionClicked(8);
        std::reverse(sorted.begin(), sorted.end());
        QCOMPARE(column(8), sorted);
        QCOMPARE(list.SortOrder(), Qt::DescendingOrder);
        // Another column starts ascending; its title is the bold one.
        list.Grid()->horizontalHeader()->sectionClicked(0);
        QCOMPARE(list.SortOrder(), Qt::AscendingOrder);
        QVERIFY(!m->headerData(8, Qt::Horizontal, Qt::FontRole).value<QFont>().bold());
    }
    void deleteAsksAndAnnounces()
    {
        // The test saves its own scale so that the delete leaves the rows other tests use
        // untouched.
        TFormScaleDetail d(Context(), 0);
        FillValid(d);
        d.BtnOk()->click();
        const qint32 id = FManager->LastScaleId;
        // Drops the "added" notice from that save so only the delete's notice is checked below.
        FLog.Take();
        TFormScaleList list(Context(), false, id);
        QCOMPARE(list.SelectedScaleId(), id);
        // No overrides the automatic answer for this one question; the row must stay.
        zorMessageSeam::AnswerNext(TMessageResult::No);
        list.ActDelete()->trigger();
        QCOMPARE(TakeMessages().size(), 1);
        QCOMPARE(FDb->Int(QStringLiteral("SELECT COUNT(*) FROM WAGI WHERE ID = %1").arg(id)), 1);
        zorMessageSeam::AnswerNext(TMessageResult::Yes);
        list.ActDelete()->trigger();
        // With Yes, exactly one message is shown, built from the scale's type name, and the row is
        // gone.
        const QList<TShownMessage> shown = TakeMessages();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().Text, zorFormat(strtxtScaleDetail_034, QStringLiteral("WPT")));
        QCOMPARE(FDb->Int(QStringLiteral("SELECT COUNT(*) FROM WAGI WHERE ID = %1").arg(id)), 0);
        // The grid is reloaded after the delete and shows as many rows as the table holds.
        QCOMPARE(list.Grid()->model()->rowCount(), FDb->Int(QStringLiteral("SELECT COUNT(*) FROM WAGI")));
        QCoreApplication::processEvents();
        QCOMPARE(FLog.Take(), (QList<TNotice>{{WM_RECORD_DELETED, enScale, id}}));
    }
    void pickingSetsSelectedScale()
    {
        // true opens the list for picking: a modal window whose OK button is shown and enabled.
        TFormScaleList list(Context(), true, Scale1);
        QCOMPARE(list.objectName(), QStringLiteral("FormScaleListModal"));
        QVERIFY(!list.BtnOk()->isHidden() && list.BtnOk()->isEnabled());
        // OK accepts and copies the selected row into the manager's SelectedScale, with ids and
        // names of its customer, producer, type and city.
        list.BtnOk()->click();
        QCOMPARE(list.result(), int(QDialog::Accepted));
        const TChosenScale &s = FManager->SelectedScale();
        QCOMPARE(s.Id, Scale1);
        QCOMPARE(s.CustomerId, CustomerAlfa);
        QCOMPARE(s.ProducerId, ProducerWag);
        QCOMPARE(s.ScaleTypeName, QStringLiteral("WPT"));
        QCOMPARE(s.CityName, QStringLiteral("Wieliczka"));
    }
    void browsingOpensScaleWindow()
    {
        QList<qint32> opened;
        // The opener is replaced so that opening a scale only records its id instead of opening a
        // window.
        zorScaleWindows::SetOpener([&](qint32 id, bool, qint32, qint32) { opened << id; });
        TFormScaleList list(Context(), false, Scale2);
        // Both a double-click on the current row and the Open action open the selected scale.
        list.Grid()->doubleClicked(list.Grid()->currentIndex());
        list.ActOpen()->trigger();
        // The opener is reset before the check, so a failing comparison cannot leave the recorder
        // in place.
        zorScaleWindows::SetOpener({});
        QCOMPARE(opened, (QList<qint32>{Scale2, Scale2}));
    }
};

// Creates the application object and runs each private slot as a test, with init before each one.
QTEST_MAIN(TestScaleDetail)
#include "tst_frmScaleDetail.moc"
