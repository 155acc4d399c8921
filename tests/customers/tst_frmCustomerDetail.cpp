// The party data window, the address window and the contact window against
// a real database: what OK refuses and where the focus goes, what is saved
// (trimmed, unchanged otherwise), the duplicate messages, who sees a party
// read-only, a limited-access user outside his configuration, the fixed
// address types, removing the contact of an address and the notifications
// each window posts.

#include "customerFixture.h"
#include "customerWindowsFixture.h"
#include "fbConnection.h"
#include "fbQuery.h"
#include "fbTransaction.h"
#include "frmAddressDetail.h"
#include "frmAppMessages.h"
#include "frmContactDetail.h"
#include "frmCustomerDetail.h"
#include "frmRegionList.h"
#include "modCustomerManager.h"
#include "modLocationManager.h"
#include "zorNotify.h"
#include "zorResources.h"
#include "zorTestEnv.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

// Appends a counter to the base, so every call in one run returns a different string, e.g.
// Unique("Firma") may give "Firma 1" and a later Unique("NIP") "NIP 2". Names, NIPs and user
// surnames made this way do not collide with rows that earlier tests wrote into the shared
// database.
QString Unique(const QString &base)
{
    // One counter is shared by all bases and is never reset, so the first result of a run ends in
    // " 1".
    static int n = 0;
    return QStringLiteral("%1 %2").arg(base).arg(++n);
}

// Picks the city the location window opens on (the current city, or the
// first one) by pressing its OK, once the window shows.
void PickCityOnNextWindow()
{
    // A zero-delay timer defers the click until an event loop runs, which lets it reach the
    // location window opened by the action triggered right after this call. When no location
    // window exists at that moment, the null check makes the call do nothing.
    QTimer::singleShot(0, [] {
        if (TFormRegionList *w = TFormRegionList::Instance())
            w->ButtonOk()->click();
    });
}

} // namespace

// Tests the party, address and contact windows against one database environment that all test
// functions share. Ids and names are made unique per test, so rows left behind by earlier
// functions do not change later results.
class TestFrmCustomerDetail : public QObject {
    Q_OBJECT
    QString FHome;
    // Borrowed from TCustomerEnv::Get and never deleted here; cleanupTestCase releases the
    // environment through DropAll instead.
    TCustomerEnv *FEnv = nullptr;
    // Both managers are given this pointer, so it is declared before them and reset after them in
    // cleanupTestCase.
    std::unique_ptr<TLocationManager> FLocations;
    std::unique_ptr<TCustomerManager> FCustomers;
    std::unique_ptr<TCustomerManager> FProducers;
    // Every window under test posts its notifications here. Take hands back what has arrived since
    // the previous Take, so init and each check see only their own notes.
    TReceiver FReceiver;
    // Region and country of CityA, read once in initTestCase because SetCurrentCity needs them
    // together with the city id.
    qint32 FCityRegion = 0;
    qint32 FCityCountry = 0;

    // The two managers differ only in kind, so a test row picks one with a single flag.
    TCustomerManager *Manager(bool producer) const { return producer ? FProducers.get() : FCustomers.get(); }
    qint32 UserOfType(int userType)
    {
        // The unique surname lets readOnly create two users per row without clashing.
        return FEnv->Fix->User(QStringLiteral("Osoba"), Unique(QStringLiteral("Typu")), userType);
    }

    // Makes the window's city CityA through the location window, as a user
    // would: the window opens on the current city, and OK picks it.
    void PickCityA(TFormCustomerDetail &w)
    {
        // The current city is set and the click is queued before the action is triggered. The
        // location window then opens on CityA, and the queued OK accepts it.
        FLocations->SetCurrentCity(FEnv->CityA, FCityRegion, QStringLiteral("Kraków"), FCityCountry);
        PickCityOnNextWindow();
        w.AkcCityChoose()->trigger();
    }
    // Same steps for the address window, which is a separate type with its own city action.
    void PickCityA(TFormAddressDetail &w)
    {
        FLocations->SetCurrentCity(FEnv->CityA, FCityRegion, QStringLiteral("Kraków"), FCityCountry);
        PickCityOnNextWindow();
        w.AkcCityChoose()->trigger();
    }
    qint32 PositionId()
    {
        // Static, so the position is created on first use and the same id serves every later test.
        // A result of 0 or less is not cached, and the next call tries again.
        static qint32 id = 0;
        if (id <= 0)
            id = FCustomers->SavePosition(0, Unique(QStringLiteral("Kierownik")), QString()).Id;
        return id;
    }

private Q_SLOTS:
    void initTestCase()
    {
        FHome = zorTestEnv::UseTemporaryHome();
        // Message boxes are not left waiting for a user. TakeMessages is then used to read what
        // was shown, with its face and text.
        zorMessageSeam::SetAutoAnswer(true);
        QVERIFY(TModuleDispacher::SetActiveLanguage(TModuleDispacher::Polish));
        try {
            FEnv = &TCustomerEnv::Get(TFbTestMode::Local);
            FLocations = std::make_unique<TLocationManager>(*FEnv->Connection, nullptr);
            FCustomers = std::make_unique<TCustomerManager>(TCustomerManager::KindCustomers, *FEnv->Module, nullptr,
                                                            FLocations.get());
            FProducers = std::make_unique<TCustomerManager>(TCustomerManager::KindProducers, *FEnv->Module, nullptr,
                                                            FLocations.get());
            TFbTransaction tr(*FEnv->Connection, QStringLiteral("test"));
            tr.Start();
            // Looks up the region and country of CityA. QVERIFY on Next fails the whole setup when
            // the city row is missing.
            TFbQuery q(tr, QStringLiteral("SELECT M.ID_REGION, R.ID_KRAJ FROM MIASTA M JOIN REGIONY R ON "
                                          "R.ID = M.ID_REGION WHERE M.ID = :ID"));
            q.ParamByName("ID").SetInt(FEnv->CityA);
            q.Open();
            QVERIFY(q.Next());
            FCityRegion = q.Field(0).AsInt();
            FCityCountry = q.Field(1).AsInt();
            q.Close();
            // The read transaction is committed before any test opens its own.
            tr.Commit();
        }
        TREMOLA_DB_CATCH
    }
    void cleanupTestCase()
    {
        // The managers go first because they hold FLocations. DropAll runs last, once nothing here
        // refers to the environment.
        FCustomers.reset();
        FProducers.reset();
        FLocations.reset();
        TCustomerEnv::DropAll();
    }
    void init()
    {
        // Clears leftovers from the previous function, so each test counts only its own messages
        // and notifications.
        TakeMessages();
        FReceiver.Take();
    }

    // ---- The party data window: OK

    void customerOk_data()
    {
        QTest::addColumn<bool>("producer");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("city");
        QTest::addColumn<bool>("type");
        QTest::addColumn<QString>("note");
        // An empty message marks a row that must save.
        QTest::addColumn<QString>("message"); // the warning, empty when saved
        QTest::addColumn<QString>("focus");   // the field focused after a warning
        // One null string serves as "no note" and as "no message".
        const QString ok;
        // A name of blanks counts as empty after trimming. Customers and producers get different
        // warning texts.
        QTest::newRow("customer of blanks")
            << false << "   " << true << true << ok << strtxtCustomerDetail_012 << "EdtName";
        QTest::newRow("producer of blanks")
            << true << "  " << true << true << ok << strtxtCustomerDetail_046 << "EdtName";
        // With a name but no city, the warning names the city and focus goes to the city button.
        QTest::newRow("no city") << false << "Bez miasta" << false << true << ok << strtxtCustomerDetail_022
                                 << "BtnCityChoose";
        // Name, city and type are all missing, yet only the name warning appears, so the name is
        // checked first.
        QTest::newRow("name before city")
            << false << "" << false << false << ok << strtxtCustomerDetail_012 << "EdtName";
        // Only customers are refused without a type; the producer row at the end saves without
        // one.
        QTest::newRow("customer without type")
            << false << "Bez typu" << true << false << ok << strtxtCustomerDetail_030 << "BtnTypeChoose";
        // At 2500 characters the note is refused. The 2499-character row uses a non-Latin letter
        // whose UTF-8 form is two bytes per character, so the limit is counted in characters.
        QTest::newRow("note of 2500") << false << "Notatka pełna" << true << true << QString(2500, QLatin1Char('n'))
                                      << strtxt_NoteTooLong << "ReNote";
        QTest::newRow("note of 2499") << false << "Notatka prawie" << true << true << QString(2499, QChar(0x017C)) << ok
                                      << "";
        QTest::newRow("blanks around") << false << "  Wokół spacje  " << true << true << "  uwaga  " << ok << "";
        QTest::newRow("quotes and SQL") << false << "O'Brien \"X\"; DROP TABLE KLIENCI; --" << true << true
                                        << "'); DELETE FROM ADRESY; --" << ok << "";
        QTest::newRow("non-Latin") << false << "Zażółć gęślą jaźń 東京 Ωμέγα" << true << true << "Ελλάδα" << ok << "";
        // 255 characters is exactly the name edit's cap checked in fieldsCapInputAtServerSizes.
        QTest::newRow("name at its limit") << false << QString(255, QLatin1Char('x')) << true << true << ok << ok << "";
        QTest::newRow("producer without type row") << true << "Producent bez typu" << true << false << ok << ok << "";
    }
    void customerOk()
    {
        QFETCH(bool, producer);
        QFETCH(QString, name);
        QFETCH(bool, city);
        QFETCH(bool, type);
        QFETCH(QString, note);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        // Only names that are non-blank and under 200 characters get the counter suffix. Blank
        // names must stay blank to raise the warning, and the 255-character name would pass the
        // edit's cap if suffixed. For example, "Bez typu" becomes "Bez typu 12", while the 255 x's
        // stay as typed.
        const bool unique = !name.trimmed().isEmpty() && name.size() < 200;
        const QString typed = unique ? Unique(name) : name;
        // No record id is passed, so the window creates a new party.
        TFormCustomerDetail w(Manager(producer), FEnv->UserId, utAdministrator, &FReceiver);
        w.show();
        QCOMPARE(w.IsProducer(), producer);
        // The type combo is shown for customers only.
        QCOMPARE(w.CmbBoxType()->isVisibleTo(&w), !producer);
        w.EdtName()->setText(typed);
        w.ReNote()->setPlainText(note);
        if (city)
            PickCityA(w);
        if (!type)
            w.CmbBoxType()->setCurrentIndex(-1);
        // A NIP of its own, typed with blanks around.
        const QString nip = Unique(QStringLiteral("NIP")).remove(QLatin1Char(' '));
        w.EdtNip()->setText(QLatin1Char(' ') + nip + QLatin1Char(' '));
        // Drops any message shown while the fields were being filled, so only what OK shows is
        // counted.
        TakeMessages();
        w.AkcOk()->trigger();

        const QList<TShownMessage> shown = TakeMessages();
        // On a warning the window stays open with focus on the named field, and nothing is posted.
        if (!message.isEmpty()) {
            QCOMPARE(shown.size(), 1);
            QCOMPARE(shown.first().Face, TMessageFace::Warning);
            QCOMPARE(shown.first().Text, message);
            QCOMPARE(w.focusWidget()->objectName(), focus);
            QVERIFY(w.isVisible());
            QVERIFY(FReceiver.Take().isEmpty());
            return;
        }
        // On failure, prints the text of the unexpected message.
        QVERIFY2(shown.isEmpty(), shown.isEmpty() ? "" : qPrintable(shown.first().Text));
        QCOMPARE(w.result(), int(QDialog::Accepted));
        // The manager records the id of the party it last saved; the notification and the reload
        // both use it.
        const qint32 id = Manager(producer)->LastCustomerId;
        QVERIFY(id > 0);
        const QList<TNote> notes = FReceiver.Take();
        // Exactly one note is expected, and its entity follows the window's kind.
        QCOMPARE(notes, (QList<TNote>{{WM_RECORD_ADDED, producer ? enProducer : enCustomer, id}}));
        TCustomer c(id, *FEnv->Module);
        QVERIFY(c.Load());
        // Name and note are stored trimmed and otherwise unchanged, including quotes and SQL-like
        // text.
        QCOMPARE(c.Name, typed.trimmed());
        QCOMPARE(c.Note, note.trimmed());
        QCOMPARE(c.Nip, nip);
        QCOMPARE(c.CityId, FEnv->CityA);
        QCOMPARE(c.PartyType, producer ? zorPartyType::Producer : zorPartyType::Customer);
        QCOMPARE(c.AuthorId, FEnv->UserId);
        // A producer saved without a chosen type gets the standard customer type row.
        if (producer)
            QCOMPARE(c.CustTypeId, zorSystemRow::StandardCustomerType);
    }

    void fieldsCapInputAtServerSizes()
    {
        TFormCustomerDetail w(FCustomers.get(), FEnv->UserId, utAdministrator, &FReceiver);
        // Each edit's maximum length. QLineEdit truncates setText to its maxLength, so one
        // character over the limit leaves exactly the limit.
        const QList<QPair<QLineEdit *, int>> limits{{w.EdtName(), 255},  {w.EdtNip(), 30},     {w.EdtRegon(), 30},
                                                    {w.EdtPhone(), 30},  {w.EdtFax(), 30},     {w.EdtWww(), 50},
                                                    {w.EdtEmail(), 100}, {w.EdtStreet(), 100}, {w.EdtPost(), 100}};
        for (const auto &[edit, limit] : limits) {
            edit->setText(QString(limit + 1, QLatin1Char('a')));
            QCOMPARE(edit->text().size(), limit);
        }
        // The city edit cannot be typed into; it changes only through the location window.
        QVERIFY(w.EdtCity()->isReadOnly());
    }

    void duplicates_data()
    {
        QTest::addColumn<bool>("producer");
        QTest::addColumn<bool>("byNip");
        QTest::newRow("customer name") << false << false;
        QTest::newRow("producer name") << true << false;
        QTest::newRow("customer NIP") << false << true;
        QTest::newRow("producer NIP") << true << true;
    }
    void duplicates()
    {
        QFETCH(bool, producer);
        QFETCH(bool, byNip);
        TCustomerManager *m = Manager(producer);
        const QString name = Unique(QStringLiteral("Firma"));
        // The value stays within 10 characters, so it fits the NIP field.
        const QString nip = Unique(QStringLiteral("NIP")).right(10);
        // The first party is saved directly through the manager, without a window.
        TPartyRecord r;
        r.Name = name;
        r.Nip = nip;
        r.CityId = FEnv->CityA;
        r.CustTypeId = zorSystemRow::StandardCustomerType;
        QVERIFY(m->SaveCustomer(FEnv->UserId, r));

        TFormCustomerDetail w(m, FEnv->UserId, utAdministrator, &FReceiver);
        w.show();
        // For the name case, blanks are typed around the same name, so the duplicate check must
        // compare trimmed names. For the NIP case, a fresh name makes the NIP the only match.
        w.EdtName()->setText(byNip ? Unique(QStringLiteral("Inna"))
                                   : QStringLiteral("  ") + name + QStringLiteral(" "));
        w.EdtNip()->setText(byNip ? nip : QString());
        PickCityA(w);
        TakeMessages();
        w.AkcOk()->trigger();
        const QList<TShownMessage> shown = TakeMessages();
        QCOMPARE(shown.size(), 1);
        // Duplicates come up as Info rather than Warning. Focus goes back to the field that
        // matched.
        QCOMPARE(shown.first().Face, TMessageFace::Info);
        if (byNip) {
            QCOMPARE(shown.first().Text, producer ? strtxtCustomerDetail_034 : strtxtCustomerDetail_033);
            QCOMPARE(w.focusWidget(), w.EdtNip());
        } else {
            // The message quotes the stored, trimmed name.
            QCOMPARE(shown.first().Text,
                     zorFormat(producer ? strtxtCustomerDetail_011 : strtxtCustomerDetail_010, name));
            QCOMPARE(w.focusWidget(), w.EdtName());
        }
        QVERIFY(w.isVisible());
        QVERIFY(FReceiver.Take().isEmpty());
    }

    void editKeepsHeadOfficeAndPostsChange()
    {
        const qint32 type = FEnv->Fix->CustType(Unique(QStringLiteral("Hurtownia")), 4);
        const QString name = Unique(QStringLiteral("Edytowany"));
        const qint32 id = FEnv->Fix->Party(zorPartyType::Customer, name, FEnv->CityB, FEnv->UserId, type);
        TCustomer before(id, *FEnv->Module);
        QVERIFY(before.Load());

        // The party's author is FEnv->UserId, the same user that opens it, so an ordinary user
        // gets an editable window.
        TFormCustomerDetail w(FCustomers.get(), FEnv->UserId, utUser, &FReceiver, id);
        w.show();
        QCOMPARE(w.windowTitle(), strtxtCustomerDetail_001);
        QCOMPARE(w.Header()->text(), zorFormat(strtxtCustomerDetail_003, name));
        QCOMPARE(w.EdtName()->text(), name);
        QCOMPARE(w.EdtCity()->text(), QStringLiteral("Łódź"));
        QCOMPARE(w.CityId(), FEnv->CityB);
        QCOMPARE(w.CmbBoxType()->currentText(), before.CustTypeName);
        // Opening an existing party makes its city the location manager's current city.
        QCOMPARE(FLocations->CurrentCityId, FEnv->CityB);
        w.EdtStreet()->setText(QStringLiteral(" Nowa 5 "));
        w.AkcOk()->trigger();
        QCOMPARE(TakeMessages().size(), 0);
        // Editing posts a change note, where a new party posts an added note.
        QCOMPARE(FReceiver.Take(), (QList<TNote>{{WM_RECORD_CHANGED, enCustomer, id}}));
        TCustomer after(id, *FEnv->Module);
        QVERIFY(after.Load());
        // Saving an edited party keeps its head office address row instead of creating another.
        QCOMPARE(after.MainAddressId, before.MainAddressId);
        QCOMPARE(after.Street, QStringLiteral("Nowa 5"));
        QCOMPARE(after.CustTypeId, type);
    }

    void saveFailureKeepsValues()
    {
        // The party disappears while its window is open.
        const qint32 id = FEnv->Fix->Party(zorPartyType::Customer, Unique(QStringLiteral("Znika")), FEnv->CityA);
        TFormCustomerDetail w(FCustomers.get(), FEnv->UserId, utAdministrator, &FReceiver, id);
        w.show();
        // Deletes the party after the window has loaded it, so OK must fail on the server.
        QVERIFY(FCustomers->DeleteCustomer(id));
        w.EdtName()->setText(QStringLiteral("Nowa nazwa"));
        TakeMessages();
        w.AkcOk()->trigger();
        const QList<TShownMessage> shown = TakeMessages();
        QCOMPARE(shown.size(), 1);
        // The failure comes up as an Error. The window stays open with the typed name, and nothing
        // is posted.
        QCOMPARE(shown.first().Face, TMessageFace::Error);
        QCOMPARE(shown.first().Text, strtxt_SaveFailed);
        QVERIFY(w.isVisible());
        QCOMPARE(w.EdtName()->text(), QStringLiteral("Nowa nazwa"));
        QVERIFY(FReceiver.Take().isEmpty());
    }

    // ---- The party data window: rights

    void readOnly_data()
    {
        QTest::addColumn<int>("userType");
        QTest::addColumn<bool>("own");
        QTest::addColumn<bool>("producer");
        QTest::addColumn<bool>("readOnly");
        // For each user type, whether a party created by another user opens read-only, given
        // separately for customers and producers.
        const struct {
            int type;
            bool customerOther; // read-only: another's customer
            bool producerOther; // read-only: another's producer
        } rows[] = {{utUser, true, false},
                    {utAdministrator, false, false},
                    {utLimitedAccess, true, true},
                    {utServiceTechnician, false, false}};
        for (const auto &r : rows) {
            for (const bool producer : {false, true}) {
                for (const bool own : {true, false}) {
                    // Own parties are never read-only. For example, utUser opening another user's
                    // customer gives true, and another user's producer gives false.
                    const bool ro = !own && (producer ? r.producerOther : r.customerOther);
                    QTest::addRow("type %d, %s %s", r.type, own ? "own" : "other's", producer ? "producer" : "customer")
                        << r.type << own << producer << ro;
                }
            }
        }
    }
    void readOnly()
    {
        QFETCH(int, userType);
        QFETCH(bool, own);
        QFETCH(bool, producer);
        QFETCH(bool, readOnly);
        // When the party is not the user's own, a second, ordinary user is made its author.
        const qint32 user = UserOfType(userType);
        const qint32 other = UserOfType(utUser);
        const qint32 id = FEnv->Fix->Party(producer ? zorPartyType::Producer : zorPartyType::Customer,
                                           Unique(QStringLiteral("Prawa")), FEnv->CityA, own ? user : other);
        // The link keeps a limited-access user from being refused, so every row reaches the
        // window.
        FEnv->Fix->Link(user, id); // within the user's configuration
        TFormCustomerDetail w(Manager(producer), user, userType, &FReceiver, id);
        w.show();
        QVERIFY(!w.RefusesUser());
        QCOMPARE(w.IsReadOnly(), readOnly);
        // A read-only window disables the OK action and hides the OK button, and its title wraps
        // the caption in strtxtCustomerDetail_045.
        QCOMPARE(w.AkcOk()->isEnabled(), !readOnly);
        QCOMPARE(w.ButtonOk()->isVisible(), !readOnly);
        const QString caption = producer ? strtxtCustomerDetail_013 : strtxtCustomerDetail_001;
        QCOMPARE(w.windowTitle(), readOnly ? zorFormat(strtxtCustomerDetail_045, caption) : caption);
        QVERIFY(TakeMessages().isEmpty());
        if (readOnly) {
            // Nothing reaches the server from a read-only window.
            w.AkcOk()->trigger();
            w.OkClick();
            QVERIFY(FReceiver.Take().isEmpty());
        }
    }

    void limitedUserOutsideConfiguration()
    {
        const qint32 user = UserOfType(utLimitedAccess);
        // The party is linked to nobody, so the limited user has no configuration that covers it.
        const qint32 id = FEnv->Fix->Party(zorPartyType::Customer, Unique(QStringLiteral("Cudzy")), FEnv->CityA);
        // Built on the heap with WA_DeleteOnClose, so the window can delete itself. The QPointer
        // becomes null when it does.
        auto *w = new TFormCustomerDetail(FCustomers.get(), user, utLimitedAccess, &FReceiver, id);
        w->setAttribute(Qt::WA_DeleteOnClose);
        QPointer<TFormCustomerDetail> guard(w);
        // The refusal is known before the window is shown; showing it produces the warning.
        QVERIFY(w->RefusesUser());
        w->show();
        const QList<TShownMessage> shown = TakeMessages();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().Face, TMessageFace::Warning);
        QCOMPARE(shown.first().Text, strtxtCustChanses_016);
        // QTRY processes events while it waits, letting the window close and delete itself within
        // a second.
        QTRY_VERIFY_WITH_TIMEOUT(!guard, 1000);
        QVERIFY(FReceiver.Take().isEmpty());
    }

    // ---- The address window

    void addressAdd()
    {
        const qint32 id = FEnv->Fix->Party(zorPartyType::Customer, Unique(QStringLiteral("Adresy")), FEnv->CityB);
        TCustomer c(id, *FEnv->Module);
        // The address window needs the party's contacts for its contact combo and its addresses
        // for the save.
        QVERIFY(c.Load() && c.LoadContacts() && c.LoadAddresses());
        TFormAddressDetail w(FCustomers.get(), &c, &FReceiver);
        w.show();
        QCOMPARE(w.Header()->text(), strtxtCustomerAddress_006);
        // A new address leaves the location manager with no current city (0), whatever city
        // earlier tests set.
        QCOMPARE(FLocations->CurrentCityId, 0);
        // Neither fixed type is offered; without contacts only "--- ---".
        for (const TAddressType &t : FCustomers->AddressTypes)
            QVERIFY(!zorAddressType::IsFixed(t.Id));
        QCOMPARE(w.CmbBoxType()->currentIndex(), 0);
        QCOMPARE(w.CmbBoxContact()->count(), 1);
        QCOMPARE(w.CmbBoxContact()->currentText(), QStringLiteral("--- ---"));

        // The checks run type first, then city. Each refusal moves focus to the field it names.
        w.CmbBoxType()->setCurrentIndex(-1);
        w.AkcOk()->trigger();
        QCOMPARE(TakeMessages().first().Text, strtxtCustomerAddress_001);
        QCOMPARE(w.focusWidget(), w.CmbBoxType());
        w.CmbBoxType()->setCurrentIndex(0);
        w.AkcOk()->trigger();
        QCOMPARE(TakeMessages().first().Text, strtxtCustomerAddress_004);
        QCOMPARE(w.focusWidget(), w.ButtonCityChoose());

        PickCityA(w);
        w.EdtStreet()->setText(QStringLiteral("  Boczna 7 \"B\"; -- "));
        w.EdtPost()->setText(QStringLiteral(" 30-001 Kraków "));
        w.AkcOk()->trigger();
        QVERIFY(TakeMessages().isEmpty());
        QCOMPARE(w.result(), int(QDialog::Accepted));
        // A new address is reloaded by the opener: nothing is posted.
        QVERIFY(FReceiver.Take().isEmpty());
        // c records the id of the address it last saved, so the reloaded row can be found.
        QVERIFY(c.LastAddressId > 0);
        QVERIFY(c.LoadAddresses());
        const auto it = std::find_if(c.Addresses.cbegin(), c.Addresses.cend(),
                                     [&](const TAddressCust &a) { return a.Id == c.LastAddressId; });
        QVERIFY(it != c.Addresses.cend());
        QCOMPARE(it->Street, QStringLiteral("Boczna 7 \"B\"; --"));
        QCOMPARE(it->Post, QStringLiteral("30-001 Kraków"));
        QCOMPARE(it->CityId, FEnv->CityA);
        // Choosing the "--- ---" placeholder stores no contact (0).
        QCOMPARE(it->ContactId, 0);
        // The preselected first type is the one saved.
        QCOMPARE(it->AddressTypeId, FCustomers->AddressTypes.first().Id);
    }

    void addressFixedTypeKept_data()
    {
        QTest::addColumn<bool>("installation");
        QTest::newRow("head office") << false;
        QTest::newRow("scale installation") << true;
    }
    void addressFixedTypeKept()
    {
        QFETCH(bool, installation);
        const qint32 id = FEnv->Fix->Party(zorPartyType::Customer, Unique(QStringLiteral("Siedziba")), FEnv->CityB);
        if (installation)
            FEnv->Fix->InstallationAddress(id, FEnv->CityB);
        TCustomer c(id, *FEnv->Module);
        QVERIFY(c.Load() && c.LoadContacts() && c.LoadAddresses());
        const TAddressCust address = installation ? c.Addresses.last() : c.Addresses.first();
        QCOMPARE(address.AddressTypeId, installation ? zorAddressType::ScaleInstallation : zorAddressType::HeadOffice);

        TFormAddressDetail w(FCustomers.get(), &c, &FReceiver, address.Id);
        w.show();
        // A fixed type locks both the combo and the type action. The header names the type.
        QVERIFY(w.HasFixedType());
        QCOMPARE(w.Header()->text(), zorFormat(strtxtCustomerAddress_005, address.AddressTypeName));
        QVERIFY(!w.CmbBoxType()->isEnabled());
        QVERIFY(!w.AkcTypeChoose()->isEnabled());
        QCOMPARE(w.CmbBoxType()->currentText(), address.AddressTypeName);
        QCOMPARE(w.CityId(), FEnv->CityB);
        // Editing an address makes its city the current city, as the party window does.
        QCOMPARE(FLocations->CurrentCityId, FEnv->CityB);
        w.EdtStreet()->setText(QStringLiteral("Zmieniona 1"));
        w.AkcOk()->trigger();
        QVERIFY(TakeMessages().isEmpty());
        QCOMPARE(FReceiver.Take(), (QList<TNote>{{WM_RECORD_CHANGED, enAddress, address.Id}}));
        QVERIFY(c.LoadAddresses());
        const auto it = std::find_if(c.Addresses.cbegin(), c.Addresses.cend(),
                                     [&](const TAddressCust &a) { return a.Id == address.Id; });
        QVERIFY(it != c.Addresses.cend());
        // Saving keeps the fixed type.
        QCOMPARE(it->AddressTypeId, address.AddressTypeId);
        QCOMPARE(it->Street, QStringLiteral("Zmieniona 1"));
    }

    void addressContactRemoved()
    {
        const qint32 id = FEnv->Fix->Party(zorPartyType::Customer, Unique(QStringLiteral("Kontaktowy")), FEnv->CityB);
        TCustomer c(id, *FEnv->Module);
        QVERIFY(c.Load());
        // The address links to this contact, so the window opens with it selected.
        const qint32 contact =
            c.SaveContact(0, PositionId(), QStringLiteral("Ewa"), QStringLiteral("Lis"), {}, {}, {}, {}).Id;
        QVERIFY(contact > 0);
        const qint32 address =
            c.SaveAddress(0, zorAddressType::Correspondence, FEnv->CityA, contact, QStringLiteral("Ulica"), {}).Id;
        QVERIFY(address > 0);
        QVERIFY(c.LoadContacts() && c.LoadAddresses());

        TFormAddressDetail w(FCustomers.get(), &c, &FReceiver, address);
        w.show();
        QVERIFY(w.CmbBoxType()->isEnabled());
        // The combo shows the surname before the first name.
        QCOMPARE(w.CmbBoxContact()->currentText(), QStringLiteral("Lis Ewa"));
        w.CmbBoxContact()->setCurrentIndex(0); // "--- ---"
        w.AkcOk()->trigger();
        QVERIFY(TakeMessages().isEmpty());
        QCOMPARE(FReceiver.Take(), (QList<TNote>{{WM_RECORD_CHANGED, enAddress, address}}));
        QVERIFY(c.LoadAddresses());
        // After the placeholder is chosen, the saved address has no contact (0).
        for (const TAddressCust &a : c.Addresses)
            if (a.Id == address)
                QCOMPARE(a.ContactId, 0);
    }

    void addressSaveFailureKeepsValues()
    {
        const qint32 id = FEnv->Fix->Party(zorPartyType::Customer, Unique(QStringLiteral("Usunięty")), FEnv->CityB);
        TCustomer c(id, *FEnv->Module);
        QVERIFY(c.Load());
        const qint32 address =
            c.SaveAddress(0, zorAddressType::Correspondence, FEnv->CityA, 0, QStringLiteral("Stara"), {}).Id;
        QVERIFY(c.LoadContacts() && c.LoadAddresses());
        TFormAddressDetail w(FCustomers.get(), &c, &FReceiver, address);
        w.show();
        // Removed behind the open window, so the save fails the same way as for a party.
        QVERIFY(c.DeleteAddress(address)); // another workstation
        w.EdtStreet()->setText(QStringLiteral("Nowa"));
        w.AkcOk()->trigger();
        const QList<TShownMessage> shown = TakeMessages();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().Face, TMessageFace::Error);
        QCOMPARE(shown.first().Text, strtxt_SaveFailed);
        QVERIFY(w.isVisible());
        QCOMPARE(w.EdtStreet()->text(), QStringLiteral("Nowa"));
        QVERIFY(FReceiver.Take().isEmpty());
    }

    // ---- The contact window

    void contactOk_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("surname");
        QTest::addColumn<bool>("position");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        const QString ok;
        // The checks run first name, surname, then position. A first name of blanks counts as
        // empty.
        QTest::newRow("first name of blanks") << "  "
                                              << "Nowak" << true << ok << strtxtCustomerContact_002 << "EdtFirstName";
        QTest::newRow("no surname") << "Jan"
                                    << "" << true << ok << strtxtCustomerContact_003 << "EdtLastName";
        QTest::newRow("no position") << "Jan"
                                     << "Nowak" << false << ok << strtxtCustomerContact_004 << "CmbBoxPosition";
        // The same 2500/2499 note limit as the party window, again counted in characters.
        QTest::newRow("note of 2500") << "Jan"
                                      << "Nowak" << true << QString(2500, QLatin1Char('n')) << strtxt_NoteTooLong
                                      << "ReNote";
        QTest::newRow("note of 2499") << "Jan"
                                      << "Nowak" << true << QString(2499, QChar(0x0119)) << ok << "";
        // Quotes and SQL-like text are stored trimmed and otherwise unchanged.
        QTest::newRow("quotes and blanks") << " D'Artagnan "
                                           << " \"Nowak\"; -- " << true << " '; -- " << ok << "";
        // 100 characters per name; the surname uses a two-byte letter.
        QTest::newRow("names at their limit")
            << QString(100, QLatin1Char('f')) << QString(100, QChar(0x0142)) << true << ok << ok << "";
    }
    void contactOk()
    {
        QFETCH(QString, first);
        QFETCH(QString, surname);
        QFETCH(bool, position);
        QFETCH(QString, note);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        // Called for its effect: the shared position exists before the window is created.
        PositionId();
        const qint32 id = FEnv->Fix->Party(zorPartyType::Customer, Unique(QStringLiteral("Osoby")), FEnv->CityB);
        TCustomer c(id, *FEnv->Module);
        QVERIFY(c.Load() && c.LoadContacts());
        TFormContactDetail w(FCustomers.get(), &c, &FReceiver);
        w.show();
        QCOMPARE(w.Header()->text(), strtxtCustomerContact_005);
        w.EdtFirstName()->setText(first);
        w.EdtLastName()->setText(surname);
        w.EdtPhoneNbr1()->setText(QStringLiteral(" +48 600 "));
        w.ReNote()->setPlainText(note);
        if (!position)
            w.CmbBoxPosition()->setCurrentIndex(-1);
        w.AkcOk()->trigger();
        const QList<TShownMessage> shown = TakeMessages();
        if (!message.isEmpty()) {
            QCOMPARE(shown.size(), 1);
            QCOMPARE(shown.first().Face, TMessageFace::Warning);
            QCOMPARE(shown.first().Text, message);
            QCOMPARE(w.focusWidget()->objectName(), focus);
            QVERIFY(w.isVisible());
            QVERIFY(FReceiver.Take().isEmpty());
            return;
        }
        QVERIFY2(shown.isEmpty(), shown.isEmpty() ? "" : qPrintable(shown.first().Text));
        // c records the id of the contact it last saved, which the added note must carry.
        QVERIFY(c.LastContactId > 0);
        QCOMPARE(FReceiver.Take(), (QList<TNote>{{WM_RECORD_ADDED, enContact, c.LastContactId}}));
        QVERIFY(c.LoadContacts());
        // The party is new, so its only contact is the one just saved.
        QCOMPARE(c.Contacts.size(), 1);
        const TContactCust &s = c.Contacts.first();
        QCOMPARE(s.FirstName, first.trimmed());
        QCOMPARE(s.Surname, surname.trimmed());
        QCOMPARE(s.Phone1, QStringLiteral("+48 600"));
        QCOMPARE(s.Note, note.trimmed());
        // The combo index maps straight into FCustomers->Positions.
        QCOMPARE(s.PositionId, FCustomers->Positions.at(w.CmbBoxPosition()->currentIndex()).Id);
    }

    void contactEditAndDuplicate()
    {
        const qint32 id = FEnv->Fix->Party(zorPartyType::Customer, Unique(QStringLiteral("Dwie osoby")), FEnv->CityB);
        TCustomer c(id, *FEnv->Module);
        QVERIFY(c.Load());
        const qint32 anna =
            c.SaveContact(0, PositionId(), QStringLiteral("Anna"), QStringLiteral("Zielińska"), {}, {}, {}, {}).Id;
        const qint32 ewa =
            c.SaveContact(0, PositionId(), QStringLiteral("Ewa"), QStringLiteral("Zielińska"), {}, {}, {}, {}).Id;
        QVERIFY(anna > 0 && ewa > 0);
        QVERIFY(c.LoadContacts());

        // A new person of the same names: refused, surname first.
        {
            TFormContactDetail w(FCustomers.get(), &c, &FReceiver);
            w.show();
            // Blanks around "Anna" still match the existing Anna, so names are compared trimmed.
            w.EdtFirstName()->setText(QStringLiteral(" Anna "));
            w.EdtLastName()->setText(QStringLiteral("Zielińska"));
            w.AkcOk()->trigger();
            const QList<TShownMessage> shown = TakeMessages();
            QCOMPARE(shown.size(), 1);
            QCOMPARE(shown.first().Face, TMessageFace::Info);
            // The message gives the surname before the first name, yet focus goes to the first
            // name.
            QCOMPARE(shown.first().Text,
                     zorFormat(strtxtCustomerContact_001, QStringLiteral("Zielińska"), QStringLiteral("Anna")));
            QCOMPARE(w.focusWidget(), w.EdtFirstName());
            QVERIFY(w.isVisible());
            QVERIFY(FReceiver.Take().isEmpty());
        }
        // Editing Ewa: fields filled, her position kept, a change posted.
        TFormContactDetail w(FCustomers.get(), &c, &FReceiver, ewa);
        w.show();
        QCOMPARE(w.Header()->text(), zorFormat(strtxtCustomerContact_006, QStringLiteral("Zielińska Ewa")));
        QCOMPARE(w.EdtFirstName()->text(), QStringLiteral("Ewa"));
        // Her saved position is selected when the window opens.
        QCOMPARE(FCustomers->Positions.at(w.CmbBoxPosition()->currentIndex()).Id, PositionId());
        w.EdtEmail()->setText(QStringLiteral("ewa@example.com"));
        w.AkcOk()->trigger();
        QVERIFY(TakeMessages().isEmpty());
        // Editing posts a change note carrying Ewa's id.
        QCOMPARE(FReceiver.Take(), (QList<TNote>{{WM_RECORD_CHANGED, enContact, ewa}}));
        QVERIFY(c.LoadContacts());
        for (const TContactCust &k : c.Contacts)
            if (k.Id == ewa)
                QCOMPARE(k.Email, QStringLiteral("ewa@example.com"));
    }
};

// Creates the application object and runs the private slots in the order they are declared, with
// init before each test function.
QTEST_MAIN(TestFrmCustomerDetail)
#include "tst_frmCustomerDetail.moc"
