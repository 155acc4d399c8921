// The scale manager and the scale record against a real database: the fill
// rule of the dictionary lists, saves with their refusals, the scale with
// its attribute links, the event-backed records with their people in one
// transaction, and loads that follow the server.

#include "fbConnection.h"
#include "fbQuery.h"
#include "fbTransaction.h"
#include "modScale.h"
#include "modScaleManager.h"
#include "modScaleModule.h"
#include "testDatabase.h"
#include "zorClock.h"
#include "zorConstants.h"
#include "zorResources.h"
#include "zorTestEnv.h"

#include <QTest>

namespace {

// Exercises the scale manager (TScaleManager over TModuleScaleManager) and the per-scale TScale
// object against a database that initTestCase builds for each test mode from the schema and the
// fixture script. Results are checked through the objects themselves and by reading tables
// directly with ScalarInt. Each test opens a fresh TModule, so every module and manager gets its
// own connection. All tests share the same database rows, so new scales take serials from
// NextSerial to stay unique. Fills are checked for the index they select, saves for their outcome
// status and the Last...Id fields, and record saves for all-or-nothing behaviour. Qt Test runs
// slots in declaration order, so the final slot, which replaces a server procedure, has to stay
// last.
const QString Fixture = QStringLiteral(TREMOLA_SCALE_FIXTURE);

// Rows made by the fixture.
enum : qint32 {
    // One value can name rows of different tables; 11 is a user, a customer, a contact, a city and
    // more. A constant is therefore only meaningful in the argument it is passed to.
    UserJan = 11,
    UserAnna = 12,
    UserPiotr = 13,
    CustAlfa = 11,
    CustBeta = 12,
    ProdWagi = 13,
    ProdOther = 14,
    ContactEwa = 11,
    ContactAdam = 12,
    CityKrakow = 11,
    TypeWpt = 11,
    KindTruck = 11,
    KindPlatform = 12,
    KindShop = 13,
    WeightBig = 11,
    WeightTwo = 12,
    SensorC3 = 11,
    MeasM1 = 11,
    StatusWorking = 11,
    AttrPrinter = 11,
    AttrSteel = 12,
    AttrIp68 = 13,
    ServiceReview = 11,
    ColourBlue = 11,
    LegalFirst = 11,
    Scale1 = 11,
    Scale2 = 12,
};

// The module holds the connection and the manager holds the module. Members are destroyed in
// reverse declaration order, so Manager goes first and Connection last, and no reference outlives
// its target.
struct TModule {
    std::unique_ptr<TFbConnection> Connection;
    std::unique_ptr<TModuleScaleManager> Module;
    std::unique_ptr<TScaleManager> Manager;
};

// Returning by value moves the unique_ptrs but not the objects they own. The references the module
// and manager hold therefore stay valid in the caller's copy.
TModule Open(TFbTestMode mode)
{
    TModule m;
    m.Connection = TTestDatabase::Shared(mode).Connect();
    m.Module = std::make_unique<TModuleScaleManager>(*m.Connection);
    m.Manager = std::make_unique<TScaleManager>(*m.Module);
    return m;
}

// Reads the first column of the first row in a transaction of its own, folding the outcomes into
// one int: -1 when there is no row, -2 when the value is NULL, otherwise the value. This lets a
// test tell a NULL column from a missing row. Counts are never negative, so they compare as they
// are.
qint32 ScalarInt(TFbConnection &c, const QString &sql)
{
    TFbTransaction tr(c);
    TFbQuery q(tr, sql);
    q.Open();
    const qint32 v = q.Next() ? (q.Field(0).IsNull() ? -2 : q.Field(0).AsInt()) : -1;
    q.Close();
    tr.Commit();
    return v;
}

// Commits straight away, so the change is in place before the next step of the test starts its own
// transaction.
void Exec(TFbConnection &c, const QString &sql)
{
    TFbTransaction tr(c);
    TFbQuery q(tr, sql);
    q.Execute();
    tr.Commit();
}

// A new scale of customer Alfa by producer Wagi with the given serial.
TScaleRecord NewScale(const QString &serial)
{
    // Every reference points at a fixture row, so the save needs nothing else. The platform kind
    // belongs to the WPT type, which is why a loaded scale's TypeId follows from KindId. Id is
    // left alone here; a test sets it when it saves the same scale again.
    TScaleRecord s;
    s.ProducerId = ProdWagi;
    s.CustomerId = CustAlfa;
    s.SerialNumber = serial;
    s.Symbol = QStringLiteral("PL 10 002");
    s.KindId = KindPlatform;
    s.WeightId = WeightBig;
    s.SensorTypeId = SensorC3;
    s.MeasTypeId = MeasM1;
    s.StatusId = StatusWorking;
    s.CityId = CityKrakow;
    s.Street = QStringLiteral("ul. Nowa 1");
    s.PostOffice = QStringLiteral("30-100 Kraków");
    s.CompletionDate = QDateTime(QDate(2026, 3, 2), QTime(9, 30));
    return s;
}

} // namespace

// Tests run in declaration order on one shared database. Anything a test leaves behind, such as
// the service on Scale1, is visible to the tests after it.
class TestScaleManager : public QObject {
    Q_OBJECT
    int FSerial = 0;

    // The counter only grows within a run, so the serials go T-1, T-2, and so on, and no two saves
    // in this class collide.
    QString NextSerial() { return QStringLiteral("T-%1").arg(++FSerial); }

private Q_SLOTS:
    // Schema comes before the fixture because the fixture's rows need the tables. Modes with a
    // skip reason get no database. The active language is set before any module is made, and a
    // failing QVERIFY here stops the whole class.
    void initTestCase()
    {
        zorTestEnv::UseTemporaryHome();
        QVERIFY(TModuleDispacher::SetActiveLanguage(TModuleDispacher::Polish));
        for (TFbTestMode mode : TTestDatabase::Modes()) {
            if (!TTestDatabase::SkipReason(mode).isEmpty())
                continue;
            try {
                TTestDatabase &db = TTestDatabase::Shared(mode);
                db.CreateWithSchema();
                db.RunScript(Fixture);
            }
            TREMOLA_DB_CATCH
        }
    }
    // Drops the shared databases after the last slot, including the procedure that the final test
    // replaced.
    void cleanupTestCase() { TTestDatabase::DropShared(); }

    // Each row gives a type id and a wanted id, then how many kinds the list must hold and the
    // index that must be selected. An empty list selects -1. A non-empty list falls back to index
    // 0 when nothing is wanted or the wanted id is absent.
    void fillRule_data()
    {
        QTest::addColumn<TFbTestMode>("mode");
        QTest::addColumn<qint32>("typeId");
        QTest::addColumn<qint32>("wanted");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("selected");
        for (TFbTestMode mode : TTestDatabase::Modes()) {
            const QByteArray m = TTestDatabase::ModeName(mode).toLatin1();
            QTest::newRow(m + ": type 0, no rows, nothing selected") << mode << 0 << 0 << 0 << -1;
            QTest::newRow(m + ": nothing wanted, first selected") << mode << qint32(TypeWpt) << 0 << 2 << 0;
            // The server sorts by name: Platformowa before Samochodowa.
            QTest::newRow(m + ": wanted id selected") << mode << qint32(TypeWpt) << qint32(KindTruck) << 2 << 1;
            // 999 names no kind of the type, so the fallback to the first entry applies, just as
            // with a wanted id of 0.
            QTest::newRow(m + ": missing wanted id, first selected") << mode << qint32(TypeWpt) << 999 << 2 << 0;
        }
    }
    void fillRule()
    {
        QFETCH(TFbTestMode, mode);
        QFETCH(qint32, typeId);
        QFETCH(qint32, wanted);
        TREMOLA_REQUIRE_DB_MODE(mode);
        TModule m = Open(mode);
        // FillScaleKinds replaces ScaleKinds with the kinds of the type and returns the index of
        // the wanted id. The count is checked on the list and the index on the result.
        const TFillResult r = m.Manager->FillScaleKinds(typeId, wanted);
        QVERIFY(r.Ok);
        QTEST(int(m.Manager->ScaleKinds.size()), "count");
        QTEST(r.Selected, "selected");
    }

    // The contact list always starts with an entry of id 0 shown as the placeholder text. A
    // customer with two contacts therefore gives three entries, and a customer with none still
    // gives one, selected at index 0.
    void contactsBeginWithThePlaceholder()
    {
        TREMOLA_REQUIRE_DB_MODE(TFbTestMode::Local);
        TModule m = Open(TFbTestMode::Local);
        TFillResult r = m.Manager->FillScaleContacts(CustAlfa, ContactEwa);
        QVERIFY(r.Ok);
        // The fixture's two contacts of CustAlfa plus the placeholder.
        QCOMPARE(m.Manager->ScaleContacts.size(), 3);
        QCOMPARE(m.Manager->ScaleContacts.first().Id, 0);
        QCOMPARE(m.Manager->ContactTexts().first(), QStringLiteral("--- ---"));
        // Selected is an index into ScaleContacts, not an id. The entry at that index carries the
        // wanted contact id.
        QCOMPARE(m.Manager->ScaleContacts.at(r.Selected).Id, qint32(ContactEwa));
        r = m.Manager->FillScaleContacts(CustBeta, 0);
        QCOMPARE(m.Manager->ScaleContacts.size(), 1);
        QCOMPARE(r.Selected, 0);
    }

    // Names at the limit and past it, blanks, quotes, SQL text, Cyrillic:
    // stored exactly as given, or refused; never cut.
    void dictionaryNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("stored");
        QTest::newRow("100 characters") << QString(100, QLatin1Char('k')) << true;
        QTest::newRow("101 characters") << QString(101, QLatin1Char('k')) << false;
        QTest::newRow("blank") << QStringLiteral("   ") << false;
        QTest::newRow("quotes") << QStringLiteral("Kolor \"Ral\" 'bis'") << true;
        QTest::newRow("SQL text") << QStringLiteral("x'); DELETE FROM WAGI_KOLORY; --") << true;
        QTest::newRow("Cyrillic") << QStringLiteral("Синий ёж") << true;
    }
    void dictionaryNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, stored);
        TREMOLA_REQUIRE_DB_MODE(TFbTestMode::Local);
        TModule m = Open(TFbTestMode::Local);
        // Id 0 asks for a new colour. The outcome carries the new id, or the refusal status when
        // the name is too long or blank.
        const TOutcome o = m.Manager->SaveScaleColour(0, name);
        QCOMPARE(o.Ok(), stored);
        // LastScaleColourId follows the outcome's id on refusals as well, so a failed save never
        // leaves an earlier id behind.
        QCOMPARE(m.Manager->LastScaleColourId, o.Id);
        if (!stored)
            return;
        // Refills the list with the new id wanted, so the compared name is the one read back from
        // the server rather than the input.
        m.Manager->FillScaleColours(o.Id);
        const auto it = std::find_if(m.Manager->ScaleColours.begin(), m.Manager->ScaleColours.end(),
                                     [&](const TColorScale &c) { return c.Id == o.Id; });
        QVERIFY(it != m.Manager->ScaleColours.end());
        QCOMPARE(it->Name, name);
        // The same name again is a duplicate, not a failure.
        QCOMPARE(m.Manager->SaveScaleColour(0, name).Status, TOutcomeStatus::DuplicateName);
        QCOMPARE(m.Manager->LastScaleColourId, 0);
        // Removes the colour again so this row's name does not affect the other data rows or later
        // tests on the shared database.
        QVERIFY(m.Manager->DeleteScaleColour(o.Id).Ok());
    }

    void deletesTellFailuresApart()
    {
        TREMOLA_REQUIRE_DB_MODE(TFbTestMode::Local);
        TModule m = Open(TFbTestMode::Local);
        // StatusWorking is used by fixture scales, so the delete is refused with InUse. An id that
        // names nothing gives NotFound instead, so callers can tell the two apart.
        QCOMPARE(m.Manager->DeleteScaleStatus(StatusWorking).Status, TOutcomeStatus::InUse);
        QCOMPARE(m.Manager->DeleteLegalType(9999).Status, TOutcomeStatus::NotFound);
        const TOutcome added = m.Manager->SaveLegalType(0, QStringLiteral("Kontrola doraźna"), 6, 2);
        QVERIFY(added.Ok());
        QCOMPARE(m.Manager->LastLegalTypeId, added.Id);
        // A fresh legal type that nothing uses deletes with Ok, which completes the three cases:
        // in use, missing and free.
        QVERIFY(m.Manager->DeleteLegalType(added.Id).Ok());
    }

    void saveScale_data() { TTestDatabase::AddModeRows(); }
    void saveScale()
    {
        QFETCH(TFbTestMode, mode);
        TREMOLA_REQUIRE_DB_MODE(mode);
        TModule m = Open(mode);
        TFbConnection &c = *m.Connection;

        // No contact goes as NULL, not 0; the attributes are linked.
        TScaleRecord s = NewScale(NextSerial());
        // All three fixture attributes are linked here, so the later save with two of them can
        // show the third one being removed.
        s.AttributeIds = {AttrPrinter, AttrSteel, AttrIp68};
        TOutcome o = m.Manager->SaveScale(s);
        QVERIFY2(o.Ok(), qPrintable(o.ErrorText));
        QCOMPARE(m.Manager->LastScaleId, o.Id);
        const qint32 id = o.Id;
        // -2 is ScalarInt's NULL code. A record with no contact is stored as NULL in ID_KONTAKT,
        // not as id 0.
        QCOMPARE(ScalarInt(c, QStringLiteral("SELECT ID_KONTAKT FROM WAGI WHERE ID = %1").arg(id)), -2);

        // TScale loads the same scale by itself, independently of the record the manager saved, so
        // the checks read what the server stored.
        TScale scale(*m.Module, id);
        QVERIFY(scale.LoadScale());
        QCOMPARE(scale.SerialNumber, s.SerialNumber);
        QCOMPARE(scale.TypeId, qint32(TypeWpt)); // follows from the kind
        QCOMPARE(scale.CompletionDate, s.CompletionDate);
        QVERIFY(scale.LoadAttributes());
        QCOMPARE(scale.Attributes.size(), 3);

        // One attribute fewer: it is gone after the save.
        s.Id = id;
        s.ContactId = ContactAdam;
        s.AttributeIds = {AttrPrinter, AttrIp68};
        QVERIFY(m.Manager->SaveScale(s).Ok());
        QVERIFY(scale.LoadAttributes());
        QCOMPARE(scale.Attributes.size(), 2);
        QVERIFY(!scale.HasAttribute(AttrSteel));
        QVERIFY(scale.LoadScale());
        QCOMPARE(scale.ContactId, qint32(ContactAdam));
        QVERIFY(scale.LoadContact());
        QVERIFY(scale.Contact.has_value());
        QCOMPARE(scale.Contact->FirstName, QStringLiteral("Adam"));

        // The serial of the same producer is a duplicate; of another, not.
        TScaleRecord twin = NewScale(s.SerialNumber);
        o = m.Manager->SaveScale(twin);
        QCOMPARE(o.Status, TOutcomeStatus::DuplicateSerial);
        QCOMPARE(m.Manager->LastScaleId, 0);
        // Another producer needs a kind of that producer's own type, so the kind changes with it;
        // the same serial is then accepted.
        twin.ProducerId = ProdOther;
        twin.KindId = KindShop;
        o = m.Manager->SaveScale(twin);
        QVERIFY2(o.Ok(), qPrintable(o.ErrorText));
        QVERIFY(m.Manager->ScaleExists(o.Id));
        QVERIFY(m.Manager->DeleteScale(o.Id).Ok());
        QVERIFY(!m.Manager->ScaleExists(o.Id));
        // Deleting an id that no longer exists reports NotFound rather than an error status.
        QCOMPARE(m.Manager->DeleteScale(o.Id).Status, TOutcomeStatus::NotFound);
    }

    // A link refused half-way takes the attribute-less scale back too.
    void saveScaleIsOneTransaction()
    {
        TREMOLA_REQUIRE_DB_MODE(TFbTestMode::Local);
        TModule m = Open(TFbTestMode::Local);
        TScaleRecord s = NewScale(NextSerial());
        // 9999 names no attribute, so the second link fails after the scale row and the first link
        // have been written.
        s.AttributeIds = {AttrPrinter, 9999};
        const TOutcome o = m.Manager->SaveScale(s);
        QVERIFY(!o.Ok());
        QVERIFY(!o.ErrorText.isEmpty());
        QCOMPARE(m.Manager->LastScaleId, 0);
        // Counting rows by serial shows the scale row itself was taken back, not merely left
        // without links.
        QCOMPARE(ScalarInt(*m.Connection,
                           QStringLiteral("SELECT COUNT(*) FROM WAGI WHERE NR_SERYJNY = '%1'").arg(s.SerialNumber)),
                 0);
    }

    void recordPeople_data() { TTestDatabase::AddModeRows(); }
    void recordPeople()
    {
        QFETCH(TFbTestMode, mode);
        TREMOLA_REQUIRE_DB_MODE(mode);
        TModule m = Open(mode);
        TFbConnection &c = *m.Connection;
        const QDateTime start(QDate(2026, 5, 4), QTime(10, 0));
        const QDateTime stop(QDate(2028, 6, 30), QTime(23, 59));
        // Works on a fixture scale. The verification is deleted later in this test, but the
        // service saved at its end stays on Scale1.
        TScale scale(*m.Module, Scale1);

        // An empty people list still makes the event.
        TOutcome o = scale.SaveLegalisation(0, LegalFirst, {}, QStringLiteral("ZL/1"), QStringLiteral("Nota"), stop,
                                            start, UserJan, zorEventStatus::ToDo);
        QVERIFY2(o.Ok(), qPrintable(o.ErrorText));
        QCOMPARE(scale.LastLegalId, o.Id);
        // LastEventId is the event the server created along with the verification, and its type
        // must be the legal-verification type.
        const qint32 eventId = scale.LastEventId;
        QVERIFY(eventId > 0);
        QCOMPARE(ScalarInt(c, QStringLiteral("SELECT ID_TYP FROM ZDARZENIA WHERE ID = %1").arg(eventId)),
                 qint32(zorEventType::LegalVerification));

        // Ids of 0 or less are skipped.
        o = scale.SaveLegalisation(o.Id, LegalFirst, {0, UserJan, -5, UserAnna}, QString(), QString(), stop, start,
                                   UserJan, zorEventStatus::ToDo);
        QVERIFY2(o.Ok(), qPrintable(o.ErrorText));
        // Saving an existing verification keeps its event, so LastEventId is unchanged.
        QCOMPARE(scale.LastEventId, eventId);
        QVERIFY(scale.LoadLegalisations());
        const qint32 legalId = o.Id;
        auto legal = std::find_if(scale.Legalisations.begin(), scale.Legalisations.end(),
                                  [&](const TScaleLegalisation &l) { return l.Id == legalId; });
        QVERIFY(legal != scale.Legalisations.end());
        // Of the four ids passed, only the two positive ones become people of the record.
        QCOMPARE(legal->Users.size(), 2);
        QCOMPARE(legal->DateStop, stop);
        // LegalIdOfEvent maps an event back to its verification within the loaded list.
        QCOMPARE(scale.LegalIdOfEvent(eventId), legalId);

        // A person taken off the list stays off.
        o = scale.SaveLegalisation(legalId, LegalFirst, {UserAnna}, QString(), QString(), stop, start, UserJan,
                                   zorEventStatus::ToDo);
        QVERIFY(o.Ok());
        QVERIFY(scale.LoadLegalisations());
        legal = std::find_if(scale.Legalisations.begin(), scale.Legalisations.end(),
                             [&](const TScaleLegalisation &l) { return l.Id == legalId; });
        // Only the person in the latest list remains: a save replaces the people instead of adding
        // to them.
        QCOMPARE(legal->UserIds(), QList<qint32>{UserAnna});

        // A person refused half-way: neither the record nor its event stays.
        const qint32 events = ScalarInt(c, QStringLiteral("SELECT COUNT(*) FROM ZDARZENIA"));
        const qint32 legals = ScalarInt(c, QStringLiteral("SELECT COUNT(*) FROM WAGI_LEGALIZACJE"));
        o = scale.SaveLegalisation(0, LegalFirst, {UserJan, 9999}, QString(), QString(), stop, start, UserJan,
                                   zorEventStatus::ToDo);
        // 9999 names no user, so adding that person fails after the event and the record were
        // written. Both Last ids are then reset to 0.
        QVERIFY(!o.Ok());
        QCOMPARE(scale.LastLegalId, 0);
        QCOMPARE(scale.LastEventId, 0);
        QCOMPARE(ScalarInt(c, QStringLiteral("SELECT COUNT(*) FROM ZDARZENIA")), events);
        QCOMPARE(ScalarInt(c, QStringLiteral("SELECT COUNT(*) FROM WAGI_LEGALIZACJE")), legals);

        // Deleting the verification deletes its event.
        QVERIFY(scale.DeleteLegalisation(legalId).Ok());
        QCOMPARE(ScalarInt(c, QStringLiteral("SELECT COUNT(*) FROM ZDARZENIA WHERE ID = %1").arg(eventId)), 0);
        // The verification is already gone, so the second delete finds nothing.
        QCOMPARE(scale.DeleteLegalisation(legalId).Status, TOutcomeStatus::NotFound);

        // Service: the same people rules, its own last id.
        o = scale.SaveService(0, zorEventStatus::ToDo, QString(), QStringLiteral("Przegląd"), {UserAnna}, start,
                              UserJan, ServiceReview);
        QVERIFY2(o.Ok(), qPrintable(o.ErrorText));
        QCOMPARE(scale.LastServiceId, o.Id);
        QVERIFY(scale.LoadServices());
        // The service's event is the one just created, so LastEventId follows whichever record
        // kind was saved last.
        QCOMPARE(scale.ServiceIdOfEvent(scale.LastEventId), o.Id);
        QVERIFY(scale.HasServiceType(ServiceReview));
    }

    // After each load the scale holds an installation (production order)
    // exactly when the server has one.
    void loadsFollowTheServer()
    {
        TREMOLA_REQUIRE_DB_MODE(TFbTestMode::Local);
        TModule m = Open(TFbTestMode::Local);
        // Scale2 starts without an installation, so the first load leaves Assembly empty.
        TScale scale(*m.Module, Scale2);
        QVERIFY(scale.LoadAssembly());
        QVERIFY(!scale.Assembly.has_value());

        const QDateTime when(QDate(2026, 4, 1), QTime(8, 0));
        // The ground date lies three days before the installation date, and only its date part is
        // compared after the load.
        TOutcome o = scale.SaveAssembly(0, zorEventStatus::ToDo, QStringLiteral("M/1"), QString(), {UserJan, UserAnna},
                                        when.addDays(-3), when, UserJan);
        QVERIFY2(o.Ok(), qPrintable(o.ErrorText));
        QVERIFY(scale.LoadAssembly());
        QVERIFY(scale.Assembly.has_value());
        QCOMPARE(scale.Assembly->Id, o.Id);
        QCOMPARE(scale.Assembly->Users.size(), 2);
        QCOMPARE(scale.Assembly->GroundDate.date(), when.date().addDays(-3));

        // Deleted elsewhere (through its event): the next load frees it.
        Exec(*m.Connection, QStringLiteral("EXECUTE PROCEDURE ZDARZ_USUN(%1)").arg(scale.LastEventId));
        QVERIFY(scale.LoadAssembly());
        QVERIFY(!scale.Assembly.has_value());

        // Scale2 has no production order yet, so the delete reports NotFound before anything is
        // saved.
        QCOMPARE(scale.DeleteProduction().Status, TOutcomeStatus::NotFound);
        o = scale.SaveProduction(0, ColourBlue, QStringLiteral("P/7"), QString(), when.addDays(10), when, UserJan);
        QVERIFY2(o.Ok(), qPrintable(o.ErrorText));
        QCOMPARE(scale.LastProductionId, o.Id);
        QVERIFY(scale.LoadProduction());
        QVERIFY(scale.Production.has_value());
        // The colour name comes from the colour row the server joins in, not from the id passed to
        // the save.
        QCOMPARE(scale.Production->ColourName, QStringLiteral("RAL 5015"));
        QVERIFY(scale.DeleteProduction().Ok());
        QVERIFY(scale.LoadProduction());
        // After the delete, the next load clears Production again, so the optional always matches
        // what the server holds.
        QVERIFY(!scale.Production.has_value());
    }

    void scaleReadsAndTexts()
    {
        TREMOLA_REQUIRE_DB_MODE(TFbTestMode::Local);
        TModule m = Open(TFbTestMode::Local);
        TScale scale(*m.Module, Scale1);
        QVERIFY(scale.LoadScale());
        QCOMPARE(scale.CustomerName, QStringLiteral("Firma \"Alfa\" Sp. z o.o."));
        QCOMPARE(scale.CityName, QStringLiteral("Wieliczka"));
        // The caption joins the quoted type and kind, the customer and the city with " - " between
        // them.
        QCOMPARE(scale.CaptionText(),
                 QStringLiteral("Waga - \"WPT Samochodowa\" - Firma \"Alfa\" Sp. z o.o. - Wieliczka"));
        QVERIFY(scale.LoadEvents());
        QVERIFY(scale.LoadFiles());
        // 999999 names no event or file, so both server checks report false.
        QVERIFY(!scale.HasEventOnServer(999999));
        QVERIFY(!scale.HasFileOnServer(999999));
        // Cleared first, so the refresh is seen to refill the name from the server.
        scale.KindName.clear();
        QVERIFY(scale.RefreshKindName());
        QCOMPARE(scale.KindName, QStringLiteral("Samochodowa"));
        // Zeroed first. RefreshCapacities refills both Capacity and Capacity3 in the same call.
        scale.Capacity = 0;
        QVERIFY(scale.RefreshCapacities());
        QCOMPARE(scale.Capacity, 1500.0);
        QCOMPARE(scale.Capacity3, 3000.0);

        // A scale limited to a user's customers in the list.
        QVERIFY(m.Manager->OpenScaleList(QString(), UserPiotr, utLimitedAccess));
        QCOMPARE(m.Manager->QScaleList()->rowCount(), 1);
        QCOMPARE(m.Manager->QScaleList()->IdAt(0), qint32(Scale2));
        m.Manager->CloseScaleList();
    }

    // Last: the list procedure is replaced by one that fails after a row.
    void fillFailingMidwayStillSelects()
    {
        TREMOLA_REQUIRE_DB_MODE(TFbTestMode::Local);
        TModule m = Open(TFbTestMode::Local);
        // The replacement yields one row and then raises an exception, so the fill fails after the
        // first row has arrived.
        Exec(*m.Connection, QStringLiteral("CREATE OR ALTER PROCEDURE WAGI_STATUSY_POBIERZ_LISTE "
                                           "RETURNS (ID INTEGER, NAZWA VARCHAR(255)) AS BEGIN "
                                           "ID = 11; NAZWA = 'Sprawna'; SUSPEND; "
                                           "EXCEPTION E_REKORD_NIE_ISTNIEJE; END"));
        // 999 names no status, so the selection falls back to index 0.
        const TFillResult r = m.Manager->FillScaleStatuses(999);
        QVERIFY(!r.Ok);
        // The row read before the failure is kept in the list and selected, even though the fill
        // reports failure.
        QCOMPARE(m.Manager->ScaleStatuses.size(), 1);
        QCOMPARE(r.Selected, 0);
    }
};

// Runs the class with a core application object and no GUI.
QTEST_GUILESS_MAIN(TestScaleManager)
#include "tst_modScaleManager.moc"
