// Two workstations (two connections with their own managers) on one
// database edit the same party, address, contact, event, scale, legal
// verification or user: the later save, made over a record that
// changed since it was loaded, is refused and the earlier save stays; once
// read again the save goes through, and a second save from the same window
// too. A record deleted meanwhile answers NotFound. The party window keeps
// what was typed when the user declines to reload, and shows the other
// workstation's values when he accepts.

#include "customerFixture.h"
#include "customerWindowsFixture.h"
#include "fbConnection.h"
#include "fbQuery.h"
#include "fbTransaction.h"
#include "frmAppMessages.h"
#include "frmCustomerDetail.h"
#include "modCustomer.h"
#include "modCustomerManager.h"
#include "modEvent.h"
#include "modEventManager.h"
#include "modScale.h"
#include "modScaleManager.h"
#include "modScaleModule.h"
#include "modUserManager.h"
#include "testDatabase.h"
#include "zorResources.h"
#include "zorTestEnv.h"

#include <QAction>
#include <QLineEdit>
#include <QTest>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

namespace {

// The record kinds every data-driven case runs over; Open picks the window adapter for each one
// and Stored picks the column it checks.
enum class TEntity { Party, Address, Contact, Event, Scale, Legalisation, User };

// One workstation: its own attachment and managers.
struct TWorkstation {
    // Both workstations connect to the same shared database for the mode, so they are two
    // attachments that see each other's commits. Each manager is built over the object made just
    // before it: Customers over Module, Scales over ScaleModule.
    explicit TWorkstation(TFbTestMode mode)
        : Connection(TTestDatabase::SharedWithSchema(mode).Connect()),
          Module(std::make_unique<TModuleCustomerManager>(*Connection)),
          Customers(std::make_unique<TCustomerManager>(TCustomerManager::KindCustomers, *Module)),
          Events(std::make_unique<TEventManager>(*Connection, nullptr)),
          ScaleModule(std::make_unique<TModuleScaleManager>(*Connection)),
          Scales(std::make_unique<TScaleManager>(*ScaleModule)),
          Users(std::make_unique<TUserManager>(*Connection, nullptr))
    {}
    // Drops the managers one by one, each before the module it was built over. Connection is
    // declared first, so it is destroyed last, after everything that refers to it.
    ~TWorkstation()
    {
        Users.reset();
        Scales.reset();
        ScaleModule.reset();
        Events.reset();
        Customers.reset();
        Module.reset();
    }

    // Declared first because members are initialised in declaration order, and every initialiser
    // after this one dereferences Connection.
    std::unique_ptr<TFbConnection> Connection;
    std::unique_ptr<TModuleCustomerManager> Module;
    std::unique_ptr<TCustomerManager> Customers;
    std::unique_ptr<TEventManager> Events;
    std::unique_ptr<TModuleScaleManager> ScaleModule;
    std::unique_ptr<TScaleManager> Scales;
    std::unique_ptr<TUserManager> Users;
};

// The rows the cases edit, made on the first workstation.
struct TRows {
    // All ids stay zero until MakeRows fills them. UserId is the environment's user, who is the
    // author of every save, while EditedUserId is the user record that the User case edits.
    qint32 UserId = 0;
    qint32 CityId = 0;
    qint32 PartyId = 0;
    qint32 OtherPartyId = 0;
    qint32 AddressId = 0;
    qint32 ContactId = 0;
    qint32 PositionId = 0;
    qint32 EventId = 0;
    qint32 ScaleId = 0;
    qint32 LegalTypeId = 0;
    qint32 LegalId = 0;
    qint32 EditedUserId = 0;
};

// One record open in one workstation's window: Load reads it (again) with
// its counter, Save writes the window's text field, handing in the counter
// loaded and keeping the one a successful save gives back.
struct TOpenRecord {
    // Load returns false when the record cannot be read. The cases treat false as a failure.
    std::function<bool()> Load;
    std::function<TOutcome(const QString &text)> Save;
    std::function<TOutcome()> Delete;
};

// The one shared TCustomer is the window's state: Load fills it, and Save copies every loaded
// field except the name, which comes from the text. The workstation is captured by reference, so
// it must outlive the returned record. rows is captured by value.
TOpenRecord OpenParty(TWorkstation &ws, const TRows &rows)
{
    auto party = std::make_shared<TCustomer>(rows.PartyId, *ws.Module);
    return {[party] { return party->Load(); },
            [party, &ws, rows](const QString &text) {
                TPartyRecord r;
                r.Id = party->Id;
                r.Name = text;
                r.Street = party->Street;
                r.Post = party->Post;
                r.CityId = party->CityId;
                r.MainAddressId = party->MainAddressId;
                r.CustTypeId = party->CustTypeId;
                r.AuthorId = rows.UserId;
                r.ChangeCount = party->ChangeCount;
                // Sends the counter from the last load or save. If the row changed since then, the
                // manager answers ChangedMeanwhile rather than writing.
                const TOutcome o = ws.Customers->SaveCustomer(rows.UserId, r);
                if (o.Ok())
                    party->ChangeCount = o.ChangeCount;
                return o;
            },
            [party, &ws] { return ws.Customers->DeleteCustomer(party->Id); }};
}

TOpenRecord OpenAddress(TWorkstation &ws, const TRows &rows)
{
    auto party = std::make_shared<TCustomer>(rows.PartyId, *ws.Module);
    // A value of -1 means "not loaded". Address and contact keep only the counter; they have no
    // whole record object.
    auto counter = std::make_shared<qint32>(-1);
    return {[party, counter, rows] {
                *counter = -1;
                party->LoadAddresses();
                for (const TAddressCust &a : party->Addresses)
                    if (a.Id == rows.AddressId)
                        *counter = a.ChangeCount;
                return *counter >= 0;
            },
            [party, counter, rows](const QString &text) {
                // The text goes in as the street, which Stored reads back from ULICA. The city and
                // postcode are fixed, so only the street differs between saves.
                const TOutcome o = party->SaveAddress(rows.AddressId, zorAddressType::Correspondence, rows.CityId, 0,
                                                      text, QStringLiteral("00-950 Warszawa"), *counter);
                if (o.Ok())
                    *counter = o.ChangeCount;
                return o;
            },
            [party, rows] {
                // DeleteAddress answers with a bool. It is wrapped in a TOutcome so that Delete
                // has the same shape for every kind, and a failure is reported as ServerError.
                return party->DeleteAddress(rows.AddressId) ? TOutcome::Success(rows.AddressId)
                                                            : TOutcome::Failed(TOutcomeStatus::ServerError);
            }};
}

// Works the same way as OpenAddress: Load finds the contact's counter among the party's contacts,
// or -1 if the contact is gone.
TOpenRecord OpenContact(TWorkstation &ws, const TRows &rows)
{
    auto party = std::make_shared<TCustomer>(rows.PartyId, *ws.Module);
    auto counter = std::make_shared<qint32>(-1);
    return {[party, counter, rows] {
                *counter = -1;
                party->LoadContacts();
                for (const TContactCust &c : party->Contacts)
                    if (c.Id == rows.ContactId)
                        *counter = c.ChangeCount;
                return *counter >= 0;
            },
            [party, counter, rows](const QString &text) {
                // The text is the surname, which Stored reads from NAZWISKO. The first name and
                // position stay the same on every save.
                const TOutcome o = party->SaveContact(rows.ContactId, rows.PositionId, QStringLiteral("Anna"), text, {},
                                                      {}, {}, {}, *counter);
                if (o.Ok())
                    *counter = o.ChangeCount;
                return o;
            },
            [party, rows] {
                return party->DeleteContact(rows.ContactId) ? TOutcome::Success(rows.ContactId)
                                                            : TOutcome::Failed(TOutcomeStatus::ServerError);
            }};
}

// The event's text is its description; each save also assigns the party
// and, from the second workstation, the other party too, so that a refused
// save that wrote its assignments would show.
TOpenRecord OpenEvent(TWorkstation &ws, const TRows &rows, bool withOtherParty)
{
    // The shared TEvent holds the loaded type, status, date and counter, and Save carries all of
    // them back unchanged.
    auto event = std::make_shared<TEvent>(*ws.Events);
    return {[event, rows] { return event->LoadEvent(rows.EventId); },
            [event, &ws, rows, withOtherParty](const QString &text) {
                TEventRecord e;
                e.Id = rows.EventId;
                e.TypeId = event->TypeId;
                e.StatusId = event->StatusId;
                e.EventDate = event->EventDate;
                e.Description = text;
                e.AuthorId = rows.UserId;
                // Each save sets the user list to just the test user.
                e.UserIds = {rows.UserId};
                e.CustomerIds = {rows.PartyId};
                // Only the workstation opened with second set adds the other party. Its saves are
                // then stored as "/2" in Stored, while the first workstation's saves are stored as
                // "/1".
                if (withOtherParty)
                    e.CustomerIds.append(rows.OtherPartyId);
                e.ChangeCount = event->ChangeCount;
                const TOutcome o = ws.Events->SaveEvent(e);
                if (o.Ok())
                    event->ChangeCount = o.ChangeCount;
                return o;
            },
            [&ws, rows] { return ws.Events->DeleteEvent(rows.EventId); }};
}

// The scale's text is its note; everything else goes back as loaded.
TOpenRecord OpenScale(TWorkstation &ws, const TRows &rows)
{
    // A load counts only when the scale comes back with a producer id above zero.
    auto scale = std::make_shared<TScale>(*ws.ScaleModule, rows.ScaleId);
    return {[scale] { return scale->LoadScale() && scale->ProducerId > 0; },
            [scale, &ws](const QString &text) {
                const TScale &s = *scale;
                TScaleRecord r;
                r.Id = s.Id;
                r.ProducerId = s.ProducerId;
                r.CustomerId = s.CustomerId;
                r.KindId = s.KindId;
                r.WeightId = s.WeightId;
                r.SensorTypeId = s.SensorTypeId;
                r.MeasTypeId = s.MeasTypeId;
                r.StatusId = s.StatusId;
                r.ContactId = s.ContactId;
                r.CityId = s.CityId;
                r.SensorCount = s.SensorCount;
                r.CableLength = s.CableLength;
                r.Symbol = s.Symbol;
                r.SerialNumber = s.SerialNumber;
                r.Street = s.Street;
                r.PostOffice = s.PostOffice;
                r.CompletionDate = s.CompletionDate;
                r.Note = text;
                r.ChangeCount = s.ChangeCount;
                const TOutcome o = ws.Scales->SaveScale(r);
                if (o.Ok())
                    scale->ChangeCount = o.ChangeCount;
                return o;
            },
            [scale, &ws] { return ws.Scales->DeleteScale(scale->Id); }};
}

// A verification is saved with its event: the text is the note, which the
// event holds.
TOpenRecord OpenLegalisation(TWorkstation &ws, const TRows &rows)
{
    auto scale = std::make_shared<TScale>(*ws.ScaleModule, rows.ScaleId);
    auto loaded = std::make_shared<TScaleLegalisation>();
    // Keeps a copy of the matching verification for Save. If LegalId is no longer among the
    // scale's verifications, Load returns false and the copy is left as it was.
    return {[scale, loaded, rows] {
                scale->LoadLegalisations();
                for (const TScaleLegalisation &l : std::as_const(scale->Legalisations))
                    if (l.Id == rows.LegalId) {
                        *loaded = l;
                        return true;
                    }
                return false;
            },
            [scale, loaded, rows](const QString &text) {
                // The dates, and the final argument taken from Loaded(), come from the copy kept
                // by Load. The type, user and status are fixed, and the text goes in as the note.
                const TOutcome o = scale->SaveLegalisation(rows.LegalId, rows.LegalTypeId, {rows.UserId}, QString(),
                                                           text, loaded->DateStop, loaded->DateStart, rows.UserId,
                                                           zorEventStatus::ToDo, loaded->Loaded());
                // Only the copy's ChangeCount changes, so the next save uses the new counter
                // together with the dates that were first loaded.
                if (o.Ok())
                    loaded->ChangeCount = o.ChangeCount;
                return o;
            },
            [scale, rows] { return scale->DeleteLegalisation(rows.LegalId); }};
}

// The user's text is his note.
TOpenRecord OpenUser(TWorkstation &ws, const TRows &rows)
{
    // Only the id is set here. ReloadUser fills in the rest, including the counter that Save hands
    // back.
    auto user = std::make_shared<TUser>();
    user->Id = rows.EditedUserId;
    return {[user, &ws] { return ws.Users->ReloadUser(*user); },
            [user, &ws](const QString &text) {
                const TUser &u = *user;
                // The type, login, names and active state go back as loaded. The text replaces the
                // note, which Stored reads from NOTATKA.
                const TOutcome o = ws.Users->SaveUser(u.Id, u.UserType, false, text, QString(), u.Login, u.LastName,
                                                      u.FirstName, u.IsActive(), u.ChangeCount);
                if (o.Ok())
                    user->ChangeCount = o.ChangeCount;
                return o;
            },
            [user, &ws] {
                // Deletes the user by plain SQL in its own transaction, committed right away,
                // instead of going through the manager.
                TFbTransaction tr(*ws.Connection, QStringLiteral("delete"));
                TFbQuery q(tr, QStringLiteral("DELETE FROM UZYTKOWNICY WHERE ID = :ID"));
                q.ParamByName("ID").SetInt(user->Id);
                q.Execute();
                tr.Commit();
                // Reports Success with the user's id without checking how many rows the DELETE
                // removed.
                return TOutcome::Success(user->Id);
            }};
}

// The second flag matters only for events, where it adds the other party to each save.
TOpenRecord Open(TEntity entity, TWorkstation &ws, const TRows &rows, bool second)
{
    switch (entity) {
    case TEntity::Party: return OpenParty(ws, rows);
    case TEntity::Address: return OpenAddress(ws, rows);
    case TEntity::Contact: return OpenContact(ws, rows);
    case TEntity::Event: return OpenEvent(ws, rows, second);
    case TEntity::Scale: return OpenScale(ws, rows);
    case TEntity::Legalisation: return OpenLegalisation(ws, rows);
    case TEntity::User: return OpenUser(ws, rows);
    }
    // This is reached only for a value outside the enum. An empty TOpenRecord holds empty
    // std::function members, and calling them throws std::bad_function_call.
    return {};
}

// What the database holds for the record: its text, and for an event the
// number of parties assigned; empty when it is gone.
QString Stored(TFbConnection &connection, TEntity entity, const TRows &rows)
{
    // Every case sets both the SQL text and the id. Each query selects one column by the record's
    // id.
    QString sql;
    qint32 id = 0;
    switch (entity) {
    case TEntity::Party: sql = QStringLiteral("SELECT NAZWA FROM KLIENCI WHERE ID = :ID"), id = rows.PartyId; break;
    case TEntity::Address: sql = QStringLiteral("SELECT ULICA FROM ADRESY WHERE ID = :ID"), id = rows.AddressId; break;
    case TEntity::Contact:
        sql = QStringLiteral("SELECT NAZWISKO FROM KONTAKTY WHERE ID = :ID"), id = rows.ContactId;
        break;
    case TEntity::Event:
        // Joins the description with the number of parties assigned. For example, "Zapis A" with
        // one party gives "Zapis A/1".
        sql = QStringLiteral("SELECT Z.OPIS || '/' || (SELECT COUNT(*) FROM ZDARZENIA_KLIENCI K WHERE "
                             "K.ID_ZDARZENIE = Z.ID) FROM ZDARZENIA Z WHERE Z.ID = :ID");
        id = rows.EventId;
        break;
    case TEntity::Scale: sql = QStringLiteral("SELECT NOTATKA FROM WAGI WHERE ID = :ID"), id = rows.ScaleId; break;
    case TEntity::Legalisation:
        sql = QStringLiteral("SELECT Z.OPIS FROM WAGI_LEGALIZACJE L JOIN ZDARZENIA Z ON Z.ID = L.ID_ZDARZENIE "
                             "WHERE L.ID = :ID");
        id = rows.LegalId;
        break;
    case TEntity::User:
        sql = QStringLiteral("SELECT NOTATKA FROM UZYTKOWNICY WHERE ID = :ID"), id = rows.EditedUserId;
        break;
    }
    // Reads in a fresh transaction on whichever connection is given. The cases pass the other
    // workstation's connection, so only committed data counts.
    TFbTransaction tr(connection, QStringLiteral("check"));
    TFbQuery q(tr, sql);
    q.ParamByName("ID").SetInt(id);
    q.Open();
    // No row gives an empty QString, which is what deletedRecordNotFound checks for after a
    // delete.
    const QString text = q.Next() ? q.Field(0).AsString() : QString();
    q.Close();
    tr.Commit();
    return text;
}

// The stored text for a saved text: an event adds its party count.
QString Expected(TEntity entity, const QString &text, bool second)
{
    // For every kind except Event, the stored text is just the saved text.
    if (entity != TEntity::Event)
        return text;
    // For example, Event with "Zapis B2" and second set gives "Zapis B2/2": the party plus the
    // other party.
    return text + (second ? QStringLiteral("/2") : QStringLiteral("/1"));
}

QString Unique(const QString &base)
{
    // The counter is shared by every call in this file, so names stay distinct across the cases
    // and modes that share one database. For example, "Wspólna 1" is followed by "Druga 2".
    static int n = 0;
    return QStringLiteral("%1 %2").arg(base).arg(++n);
}

} // namespace

// Needed so that a QTest column can hold TEntity and QFETCH can read it back.
Q_DECLARE_METATYPE(TEntity)

class TestLostUpdate : public QObject {
    Q_OBJECT

    // Fresh rows for one case, so that the cases do not share counters.
    static TRows MakeRows(TFbTestMode mode, TWorkstation &ws)
    {
        // Cases with the same mode share one environment and database, which is why every name
        // goes through Unique.
        TCustomerEnv &env = TCustomerEnv::Get(mode);
        TRows rows;
        rows.UserId = env.UserId;
        rows.CityId = env.CityA;
        rows.PartyId = env.Fix->Party(zorPartyType::Customer, Unique(QStringLiteral("Wspólna")), env.CityA);
        rows.OtherPartyId = env.Fix->Party(zorPartyType::Customer, Unique(QStringLiteral("Druga")), env.CityA);
        rows.EventId = env.Fix->Event(rows.PartyId, Unique(QStringLiteral("ZL")));
        // The address and contact are created through the first workstation's module; id 0 asks
        // for a new row.
        TCustomer party(rows.PartyId, *ws.Module);
        rows.PositionId = ws.Customers->SavePosition(0, Unique(QStringLiteral("Kierownik")), QString()).Id;
        rows.AddressId = party
                             .SaveAddress(0, zorAddressType::Correspondence, env.CityA, 0, QStringLiteral("Boczna 1"),
                                          QStringLiteral("00-950 Warszawa"))
                             .Id;
        // The contact starts with the surname "Nowak", which each save then overwrites.
        rows.ContactId =
            party.SaveContact(0, rows.PositionId, QStringLiteral("Anna"), QStringLiteral("Nowak"), {}, {}, {}, {}).Id;
        const qint32 producer = env.Fix->Party(zorPartyType::Producer, Unique(QStringLiteral("Producent")), env.CityA);
        const qint32 kind = env.Fix->ScaleKind(env.Fix->ScaleType(producer, Unique(QStringLiteral("Typ"))),
                                               Unique(QStringLiteral("Rodzaj")));
        rows.ScaleId = env.Fix->Scale(rows.PartyId, producer, kind, env.CityA);
        // The new legal type's id is kept so that every later SaveLegalisation in OpenLegalisation
        // uses the same type.
        rows.LegalTypeId = ws.Scales->SaveLegalType(0, Unique(QStringLiteral("Pierwotna")), 24, 1).Id;
        TScale scale(*ws.ScaleModule, rows.ScaleId);
        // A fixed start date; the verification runs from this start until two years later.
        const QDateTime start(QDate(2026, 3, 2), QTime(9, 0));
        rows.LegalId = scale
                           .SaveLegalisation(0, rows.LegalTypeId, {rows.UserId}, QString(), QStringLiteral("Nota"),
                                             start.addYears(2), start, rows.UserId, zorEventStatus::ToDo)
                           .Id;
        // The user record the User case edits is a service technician with unique names, separate
        // from rows.UserId.
        rows.EditedUserId =
            env.Fix->User(Unique(QStringLiteral("Ola")), Unique(QStringLiteral("Zmienna")), utServiceTechnician);
        return rows;
    }

    static void AddEntityRows()
    {
        // Shared by the two entity-driven cases: one row for each mode and kind, named for example
        // "<mode> party".
        QTest::addColumn<TFbTestMode>("mode");
        QTest::addColumn<TEntity>("entity");
        const QList<std::pair<const char *, TEntity>> entities{
            {"party", TEntity::Party}, {"address", TEntity::Address}, {"contact", TEntity::Contact},
            {"event", TEntity::Event}, {"scale", TEntity::Scale},     {"verification", TEntity::Legalisation},
            {"user", TEntity::User}};
        // TTestDatabase::Modes() decides which database modes get rows. TREMOLA_REQUIRE_DB_MODE is
        // then applied to each row.
        for (const TFbTestMode mode : TTestDatabase::Modes())
            for (const auto &[name, entity] : entities)
                QTest::addRow("%s %s", qPrintable(TTestDatabase::ModeName(mode)), name) << mode << entity;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Keeps the path of the temporary home in FHome for the whole test run.
        FHome = zorTestEnv::UseTemporaryHome();
        // Messages that windows show get an answer without a dialog. windowKeepsOrReloads sets the
        // next answer with AnswerNext.
        zorMessageSeam::SetAutoAnswer(true);
        QVERIFY(TModuleDispacher::SetActiveLanguage(TModuleDispacher::Polish));
    }
    // Drops the databases that the mode environments made.
    void cleanupTestCase() { TCustomerEnv::DropAll(); }

    void laterSaveRefused_data() { AddEntityRows(); }
    // Both workstations load the record before either one saves, so each holds the same counter.
    void laterSaveRefused()
    {
        QFETCH(TFbTestMode, mode);
        QFETCH(TEntity, entity);
        TREMOLA_REQUIRE_DB_MODE(mode);
        try {
            TWorkstation a(mode);
            TWorkstation b(mode);
            // The rows are made through the first workstation, and the second one sees them
            // through its own attachment.
            const TRows rows = MakeRows(mode, a);
            TOpenRecord inA = Open(entity, a, rows, false);
            // B is opened with second set, so for an event the party count in Stored shows whose
            // save is stored.
            TOpenRecord inB = Open(entity, b, rows, true);
            QVERIFY(inA.Load());
            QVERIFY(inB.Load());

            // A's save succeeds and raises the row's counter past the one B loaded.
            QVERIFY(inA.Save(QStringLiteral("Zapis A")).Ok());
            // B still holds the record as it was before A's save.
            QCOMPARE(inB.Save(QStringLiteral("Zapis B")).Status, TOutcomeStatus::ChangedMeanwhile);
            // Read through B's connection: the stored value is still A's text, so the refused save
            // wrote nothing, not even the event's second party.
            QCOMPARE(Stored(*b.Connection, entity, rows), Expected(entity, QStringLiteral("Zapis A"), false));

            // Read again, B's save goes through, and so does its next one.
            QVERIFY(inB.Load());
            // After reloading, B holds the current counter, so this save is accepted.
            QVERIFY(inB.Save(QStringLiteral("Zapis B")).Ok());
            // This save succeeds only because Save kept the counter returned by the save before
            // it.
            QVERIFY(inB.Save(QStringLiteral("Zapis B2")).Ok());
            // The expected value "Zapis B2/2" shows that B's event saves stored both parties.
            QCOMPARE(Stored(*a.Connection, entity, rows), Expected(entity, QStringLiteral("Zapis B2"), true));
            // Now A is the one behind.
            QCOMPARE(inA.Save(QStringLiteral("Zapis A2")).Status, TOutcomeStatus::ChangedMeanwhile);
            // A's counter is still the one from its first save, so "Zapis A2" is refused and B2
            // stays stored.
            QCOMPARE(Stored(*a.Connection, entity, rows), Expected(entity, QStringLiteral("Zapis B2"), true));
        }
        TREMOLA_DB_CATCH
    }

    void deletedRecordNotFound_data() { AddEntityRows(); }
    // Both workstations load the record, A deletes it, and B then saves over its old counter.
    void deletedRecordNotFound()
    {
        QFETCH(TFbTestMode, mode);
        QFETCH(TEntity, entity);
        TREMOLA_REQUIRE_DB_MODE(mode);
        try {
            TWorkstation a(mode);
            TWorkstation b(mode);
            const TRows rows = MakeRows(mode, a);
            TOpenRecord inA = Open(entity, a, rows, false);
            TOpenRecord inB = Open(entity, b, rows, true);
            QVERIFY(inA.Load());
            QVERIFY(inB.Load());
            // A's deletion is committed in A's managers, or by direct SQL for a user.
            QVERIFY(inA.Delete().Ok());
            // A missing row answers NotFound, not ChangedMeanwhile, even though B's counter is
            // also out of date.
            QCOMPARE(inB.Save(QStringLiteral("Zapis B")).Status, TOutcomeStatus::NotFound);
            // An empty Stored result shows that the refused save did not create the record again.
            QVERIFY(Stored(*b.Connection, entity, rows).isEmpty());
        }
        TREMOLA_DB_CATCH
    }

    // While another workstation holds the row in an open transaction, a
    // save waits for it: once that transaction commits its change, the
    // waiting save is refused rather than written over it; once it rolls
    // back, the save goes through.
    void rowHeldByOtherTransaction_data()
    {
        // Two rows per mode: the holding transaction either commits or rolls back.
        QTest::addColumn<TFbTestMode>("mode");
        QTest::addColumn<bool>("commit");
        for (const TFbTestMode mode : TTestDatabase::Modes()) {
            const QString name = TTestDatabase::ModeName(mode);
            QTest::addRow("%s commits", qPrintable(name)) << mode << true;
            QTest::addRow("%s rolls back", qPrintable(name)) << mode << false;
        }
    }
    // Only the party is used here: B loads it, then A changes the row without committing while B
    // saves.
    void rowHeldByOtherTransaction()
    {
        QFETCH(TFbTestMode, mode);
        QFETCH(bool, commit);
        TREMOLA_REQUIRE_DB_MODE(mode);
        try {
            TWorkstation a(mode);
            TWorkstation b(mode);
            const TRows rows = MakeRows(mode, a);
            TOpenRecord inB = Open(TEntity::Party, b, rows, true);
            QVERIFY(inB.Load());
            // The held transaction runs on A's attachment, and its uncommitted UPDATE locks the
            // party row.
            TFbTransaction held(*a.Connection, QStringLiteral("held"));
            // It changes only the name, to 'Trzymana', which Stored returns if this change wins.
            TFbQuery q(held, QStringLiteral("UPDATE KLIENCI SET NAZWA = 'Trzymana' WHERE ID = :ID"));
            q.ParamByName("ID").SetInt(rows.PartyId);
            q.Execute();
            // The holder ends while B's save waits for the row (the lock
            // timeout is 10 s); the holder's attachment is not the one B's
            // save uses.
            std::thread holder([&held, commit] {
                // The short sleep lets B's save start first and wait on the row before the holder
                // ends.
                std::this_thread::sleep_for(std::chrono::milliseconds(700));
                if (commit)
                    held.Commit();
                else
                    held.Rollback();
            });
            // Blocks on the main thread until the holder's commit or rollback releases the row.
            const TOutcome saved = inB.Save(QStringLiteral("Zapis B"));
            // Joined before anything is checked and before held goes out of scope, because the
            // thread uses held by reference.
            holder.join();
            // After a commit, the row's counter no longer matches B's, so the save is refused.
            // After a rollback, the row is as B loaded it, so the save is written.
            QCOMPARE(saved.Status, commit ? TOutcomeStatus::ChangedMeanwhile : TOutcomeStatus::Ok);
            // The result is read through B's connection, after both transactions have ended.
            QCOMPARE(Stored(*b.Connection, TEntity::Party, rows),
                     commit ? QStringLiteral("Trzymana") : QStringLiteral("Zapis B"));
        }
        TREMOLA_DB_CATCH
    }

    // The party window: No keeps what was typed, Yes shows the record as
    // the other workstation saved it, and the save after that goes through.
    void windowKeepsOrReloads_data() { TTestDatabase::AddModeRows(); }
    // The window opens the party from workstation A, and B then saves it, so the window's loaded
    // copy is already out of date.
    void windowKeepsOrReloads()
    {
        QFETCH(TFbTestMode, mode);
        TREMOLA_REQUIRE_DB_MODE(mode);
        try {
            TWorkstation a(mode);
            TWorkstation b(mode);
            const TRows rows = MakeRows(mode, a);
            TReceiver receiver;
            // The window edits through A's customer manager as an administrator and sends its
            // notes to the receiver, which the test reads at the end.
            TFormCustomerDetail w(a.Customers.get(), rows.UserId, utAdministrator, &receiver, rows.PartyId);
            w.show();

            TOpenRecord inB = Open(TEntity::Party, b, rows, true);
            QVERIFY(inB.Load());
            const QString otherName = Unique(QStringLiteral("Zmieniona gdzie indziej"));
            // B's committed save raises the counter past the one the window loaded when it opened.
            QVERIFY(inB.Save(otherName).Ok());

            const QString typed = Unique(QStringLiteral("Wpisana"));
            // The window's fields are filled in to stand for what the user typed.
            w.EdtName()->setText(typed);
            w.EdtPhone()->setText(QStringLiteral("600 100 200"));
            // Clears any messages shown earlier, so the size checks below count only the messages
            // from this save.
            TakeMessages();
            // Sets the answer to the ChangedMeanwhile question: No means "don't reload".
            zorMessageSeam::AnswerNext(TMessageResult::No);
            // Triggers the OK action, which tries to save and gets the question back.
            w.AkcOk()->trigger();
            QList<TShownMessage> shown = TakeMessages();
            QCOMPARE(shown.size(), 1);
            QCOMPARE(shown.first().Face, TMessageFace::Question);
            QCOMPARE(shown.first().Text, strtxt_ChangedMeanwhile);
            // With No, the window stays open and keeps both typed values.
            QVERIFY(w.isVisible());
            QCOMPARE(w.EdtName()->text(), typed);
            QCOMPARE(w.EdtPhone()->text(), QStringLiteral("600 100 200"));
            // The party still holds B's name, so the refused save wrote nothing.
            QCOMPARE(Stored(*a.Connection, TEntity::Party, rows), otherName);
            // No change note is sent when a save is refused.
            QVERIFY(receiver.Take().isEmpty());

            // Second attempt: the same question comes up again, because the window still holds the
            // old counter; Yes asks it to reload.
            zorMessageSeam::AnswerNext(TMessageResult::Yes);
            w.AkcOk()->trigger();
            shown = TakeMessages();
            QCOMPARE(shown.size(), 1);
            QCOMPARE(shown.first().Text, strtxt_ChangedMeanwhile);
            QVERIFY(w.isVisible());
            // After the reload, the window shows B's name and the stored phone, which was never
            // set, so the typed phone is gone.
            QCOMPARE(w.EdtName()->text(), otherName);
            // This empty value is the stored one, so the reload replaced every field, not just the
            // name.
            QCOMPARE(w.EdtPhone()->text(), QString());

            const QString finalName = Unique(QStringLiteral("Po wczytaniu"));
            w.EdtName()->setText(finalName);
            // The reload took the current counter, so this save asks nothing and closes the dialog
            // as accepted.
            w.AkcOk()->trigger();
            QVERIFY(TakeMessages().isEmpty());
            QCOMPARE(w.result(), int(QDialog::Accepted));
            QCOMPARE(Stored(*a.Connection, TEntity::Party, rows), finalName);
            // Exactly one change note, for this party, comes from the one save that was written.
            QCOMPARE(receiver.Take(), (QList<TNote>{{WM_RECORD_CHANGED, enCustomer, rows.PartyId}}));
        }
        TREMOLA_DB_CATCH
    }

private:
    // The temporary home path set in initTestCase.
    QString FHome;
};

// Builds the test's main() around TestLostUpdate.
QTEST_MAIN(TestLostUpdate)
#include "tst_lostUpdate.moc"
