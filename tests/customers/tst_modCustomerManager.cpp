// The customer manager and the party record against real databases:
// saving parties with their duplicate rules, bad input, deleting, moving to
// the chances, the dictionaries, the combo lists, the grid lists and
// everything a TCustomer reads and writes.

#include "customerFixture.h"
#include "fbConnection.h"
#include "fbQuery.h"
#include "fbTransaction.h"
#include "modCustomer.h"
#include "modCustomerGridList.h"
#include "modCustomerManager.h"
#include "testDatabase.h"
#include "zorCustomerCombos.h"
#include "zorTestEnv.h"

#include <QComboBox>
#include <QTest>

#include <functional>

namespace {

// The text columns of a party save, with values that always fit.
struct TPartyInput {
    // Name and Nip have no defaults. Each test sets its own name so that duplicate checks fire
    // only where a row intends them, and an empty Nip stands for a party without a tax number.
    QString Name;
    QString Nip;
    QString Street = QStringLiteral("ul. Długa 5");
    QString Post = QStringLiteral("30-001 Kraków");
    QString Note = QStringLiteral("Klient od lat");
    QString Email = QStringLiteral("biuro@example.pl");
    QString Www = QStringLiteral("www.example.pl");
    QString Phone = QStringLiteral("12 345 67 89");
    QString Fax;
    QString Regon = QStringLiteral("123456785");
};

// Copies the inputs and ids into a TPartyRecord. ChangeCount keeps its default here; Save sets it
// afterwards.
TPartyRecord Record(const TPartyInput &in, qint32 authorId, qint32 id, qint32 cityId, qint32 custTypeId,
                    qint32 mainAddressId)
{
    TPartyRecord r;
    r.Id = id;
    r.Name = in.Name;
    r.Nip = in.Nip;
    r.Regon = in.Regon;
    r.Phone = in.Phone;
    r.Fax = in.Fax;
    r.Email = in.Email;
    r.Www = in.Www;
    r.Note = in.Note;
    r.Street = in.Street;
    r.Post = in.Post;
    r.CityId = cityId;
    r.MainAddressId = mainAddressId;
    r.CustTypeId = custTypeId;
    r.AuthorId = authorId;
    return r;
}

// The save's outcome as the table columns give it: the id, -1 a duplicate
// name, -2 a duplicate NIP, 0 any other failure.
qint32 Code(const TOutcome &o)
{
    // Only three statuses get their own code. Every other status collapses to 0, so tests that
    // need to tell NotFound, NotAuthor, HasScales or InUse apart compare Status directly.
    switch (o.Status) {
    case TOutcomeStatus::Ok: return o.Id;
    case TOutcomeStatus::DuplicateName: return -1;
    case TOutcomeStatus::DuplicateNip: return -2;
    default: return 0;
    }
}

// changeCount: the party's change counter as loaded (0 for one never changed).
qint32 Save(TCustomerManager &m, TCustomerEnv &env, const TPartyInput &in, qint32 id = 0, qint32 cityId = -1,
            qint32 custTypeId = 1, qint32 mainAddressId = 0, qint32 changeCount = 0)
{
    // A negative cityId means env.CityA, while an explicit 0 sends no city, as the "no city" row
    // does. Author and acting user are always env.UserId here; changeCustomer calls SaveCustomer
    // directly to act as another user.
    TPartyRecord r = Record(in, env.UserId, id, cityId < 0 ? env.CityA : cityId, custTypeId, mainAddressId);
    r.ChangeCount = changeCount;
    return Code(m.SaveCustomer(env.UserId, r));
}

int CountRows(TCustomerEnv &env, const QString &where)
{
    TFbTransaction tr(*env.Connection);
    // The where text is appended raw after FROM, so callers pass a table name with an optional
    // WHERE clause, such as "KLIENCI WHERE ID = 5". Each count opens and commits its own
    // transaction.
    TFbQuery q(tr, QStringLiteral("SELECT COUNT(*) FROM ") + where);
    q.Open();
    q.Next();
    // COUNT(*) gives exactly one row with one column, so one Next is enough before reading field
    // 0.
    const int n = q.Field(0).AsInt();
    q.Close();
    tr.Commit();
    return n;
}

int Parties(TCustomerEnv &env)
{
    // Counts every row of KLIENCI whatever its type, so comparing counts before and after a save
    // detects any insert at all.
    return CountRows(env, QStringLiteral("KLIENCI"));
}

QString Unique(const QString &base)
{
    // The static counter is shared by every test in the process, and each call takes the next
    // number, giving names such as "Omega 1" and then "Omega 2". This keeps names apart across
    // tests and rows that use the same database.
    static int n = 0;
    return QStringLiteral("%1 %2").arg(base).arg(++n);
}

} // namespace

class TestCustomerManager : public QObject {
    Q_OBJECT

    // The parties every duplicate case compares with, once per database.
    void Seed(TCustomerEnv &env)
    {
        // Databases outlive single tests, because DropAll runs only in cleanupTestCase. Seeding is
        // therefore done once per database and skipped when the Alfa customer already exists.
        if (CountRows(env, QStringLiteral("KLIENCI WHERE NAZWA = 'Alfa Sp. z o.o.'")) > 0)
            return;
        TPartyInput alfa;
        alfa.Name = QStringLiteral("Alfa Sp. z o.o.");
        alfa.Nip = QStringLiteral("111-222-33-44");
        // A failing QVERIFY returns from Seed only; the calling test is marked failed but
        // continues.
        QVERIFY(Save(*env.Customers, env, alfa) > 0);
        TPartyInput beta;
        beta.Name = QStringLiteral("Beta Wagi");
        beta.Nip = QStringLiteral("555-666-77-88");
        // Beta is saved through the producer manager, so the saveCustomer rows can check that
        // names and NIPs are compared only within one party kind.
        QVERIFY(Save(*env.Producers, env, beta) > 0);
    }

private Q_SLOTS:
    void initTestCase() { zorTestEnv::UseTemporaryHome(); }
    // Runs once after every test function, so parties made earlier stay in the databases for later
    // tests. This is why names come from Unique.
    void cleanupTestCase() { TCustomerEnv::DropAll(); }

    void saveCustomer_data()
    {
        QTest::addColumn<TFbTestMode>("mode");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("nip");
        QTest::addColumn<bool>("withCity");
        QTest::addColumn<int>("expected"); // 1: a new id
        // Every row is repeated once per database mode. Mode names prefix the row tags and suffix
        // the new party names, which keeps both distinct between modes.
        for (TFbTestMode mode : TTestDatabase::Modes()) {
            const QString m = TTestDatabase::ModeName(mode);
            // newRow returns a reference, so the lambda hands back its address and each row
            // dereferences it before streaming the columns.
            auto row = [&](const char *tag) { return &QTest::newRow(qPrintable(m + u' ' + QLatin1String(tag))); };
            *row("new customer") << mode << 0 << "Gamma " + m << "" << true << 1;
            *row("same name and type") << mode << 0 << "Alfa Sp. z o.o."
                                       << "" << true << -1;
            *row("same name in other letter case") << mode << 0 << "ALFA SP. Z O.O."
                                                   << "" << true << -1;
            *row("same NIP") << mode << 0 << "Delta " + m << "111-222-33-44" << true << -2;
            *row("same name and NIP: name first") << mode << 0 << "Alfa Sp. z o.o."
                                                  << "111-222-33-44" << true << -1;
            *row("customer name for a producer") << mode << 1 << "Alfa Sp. z o.o."
                                                 << "" << true << 1;
            *row("producer name for a customer") << mode << 0 << "Beta Wagi"
                                                 << "" << true << 1;
            *row("producer NIP for a customer") << mode << 0 << "Epsilon " + m << "555-666-77-88" << true << 1;
            *row("empty NIP is no duplicate") << mode << 0 << "Zeta " + m << "" << true << 1;
            *row("no city") << mode << 0 << "Eta " + m << "" << false << 0;
        }
    }
    void saveCustomer()
    {
        QFETCH(TFbTestMode, mode);
        QFETCH(int, kind);
        QFETCH(QString, name);
        QFETCH(QString, nip);
        QFETCH(bool, withCity);
        QFETCH(int, expected);
        TREMOLA_REQUIRE_DB_MODE(mode);
        TCustomerEnv &env = TCustomerEnv::Get(mode);
        Seed(env);
        // Kind 0 picks the customer manager and any other kind the producer manager.
        TCustomerManager &m = kind == 0 ? *env.Customers : *env.Producers;
        TPartyInput in;
        in.Name = name;
        in.Nip = nip;
        const int before = Parties(env);

        // A row without a city passes 0 rather than -1, because -1 would make Save use env.CityA.
        const qint32 result = Save(m, env, in, 0, withCity ? env.CityA : 0);

        // LastCustomerId holds the new id after a successful save and 0 after any refusal,
        // duplicates included.
        QCOMPARE(m.LastCustomerId, result > 0 ? result : 0);
        if (expected != 1) {
            QCOMPARE(result, expected);
            QCOMPARE(Parties(env), before); // nothing added
            return;
        }
        QVERIFY(result > 0);
        QCOMPARE(Parties(env), before + 1);
        TCustomer c(result, *env.Module);
        QVERIFY(c.Load());
        QCOMPARE(c.Name, name);
        QCOMPARE(c.Nip, nip);
        // The loaded party's type is the type of the manager that saved it.
        QCOMPARE(c.PartyType, m.PartyType());
        QCOMPARE(c.CityId, env.CityA);
        QCOMPARE(c.Street, in.Street);
        QCOMPARE(c.AuthorId, env.UserId);
        QVERIFY(c.AuthorDate.isValid());
        // A new party is created with exactly one address, a head office, and its id is stored as
        // MainAddressId.
        QVERIFY(c.MainAddressId > 0);
        QVERIFY(c.LoadAddresses());
        QCOMPARE(c.Addresses.size(), 1);
        QCOMPARE(c.Addresses.first().Id, c.MainAddressId);
        QCOMPARE(c.Addresses.first().AddressTypeId, zorAddressType::HeadOffice);
    }

    void changeCustomer()
    {
        TCustomerEnv &env = TCustomerEnv::Get(TFbTestMode::Local);
        Seed(env);
        // The owner is a user other than env.UserId, so the later save by env.UserId can show that
        // the owner is kept.
        const qint32 owner = env.Fix->User(QStringLiteral("Ewa"), QStringLiteral("Właściciel"), 1);
        const qint32 typeId = env.Fix->CustType(Unique(QStringLiteral("Hurtownia")), 4);
        TPartyInput in;
        in.Name = Unique(QStringLiteral("Omega"));
        // SaveCustomer is called directly so that both the acting user and the author are the
        // owner.
        const qint32 id = Code(env.Customers->SaveCustomer(owner, Record(in, owner, 0, env.CityA, 1, 0)));
        QVERIFY(id > 0);
        TCustomer before(id, *env.Module);
        QVERIFY(before.Load());

        // Another user changes it: new data and head office, the owner stays.
        in.Street = QStringLiteral("Rynek 1");
        in.Note = QStringLiteral("Zmieniona notatka");
        // Saving with an existing id updates that party and returns the same id. ChangeCount keeps
        // Save's default of 0, the counter of a party never changed before.
        QCOMPARE(Save(*env.Customers, env, in, id, env.CityB, typeId, before.MainAddressId), id);
        TCustomer after(id, *env.Module);
        QVERIFY(after.Load());
        QCOMPARE(after.Street, QStringLiteral("Rynek 1"));
        QCOMPARE(after.Note, QStringLiteral("Zmieniona notatka"));
        QCOMPARE(after.CityId, env.CityB);
        QCOMPARE(after.CustTypeId, typeId);
        // The icon index comes from the customer type, which was created with icon 4.
        QCOMPARE(after.IconIndex, 4);
        QCOMPARE(after.MainAddressId, before.MainAddressId);
        QCOMPARE(after.AuthorId, owner);
        // The update changes the head office in place; no second address is added.
        QCOMPARE(CountRows(env, QStringLiteral("ADRESY WHERE ID_KLIENT = %1").arg(id)), 1);

        // Taking another party's name is refused; the party keeps its own.
        in.Name = QStringLiteral("Alfa Sp. z o.o.");
        // The counter loaded after the first change is passed, so the duplicate name is what
        // refuses this save.
        QCOMPARE(Save(*env.Customers, env, in, id, env.CityB, typeId, before.MainAddressId, after.ChangeCount), -1);
        QVERIFY(after.Load());
        QCOMPARE(after.Name, before.Name);
        // A producer id through the customer manager changes nothing.
        const qint32 producer = env.Fix->Party(2, Unique(QStringLiteral("Producent")), env.CityA);
        in.Name = Unique(QStringLiteral("Przejęty"));
        // The customer manager gives 0 for a producer's id and changes nothing; ChangeCount is
        // left at 0.
        QCOMPARE(Save(*env.Customers, env, in, producer), 0);
    }

    // Texts at their limits, one over, and texts that must pass unchanged.
    void badPartyInput_data()
    {
        // Limits under test: name 255, street and post 100, note 2500, NIP 30, e-mail 100, web
        // page 50, phone 30. One character more is refused. Because 255 'ż' pass, the limits count
        // characters, not bytes. Quotes, SQL text, non-Latin letters and control characters must
        // come back unchanged, while a name of blanks alone is refused.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("name of 255") << "name" << QString(255, u'N') << true;
        QTest::newRow("name of 256") << "name" << QString(256, u'N') << false;
        QTest::newRow("name of 255 Polish letters") << "name" << QString(255, u'ż') << true;
        QTest::newRow("name with quotes") << "name"
                                          << "Firma \"Pod Wagą\" O'Brien's" << true;
        QTest::newRow("name with SQL") << "name"
                                       << "X'); DELETE FROM KLIENCI; --" << true;
        QTest::newRow("name outside Latin letters") << "name"
                                                    << "Весы Ελλάδα 秤 😀" << true;
        QTest::newRow("name of blanks") << "name"
                                        << "   " << false;
        QTest::newRow("street of 100") << "street" << QString(100, u'S') << true;
        QTest::newRow("street of 101") << "street" << QString(101, u'S') << false;
        QTest::newRow("post of 101") << "post" << QString(101, u'P') << false;
        QTest::newRow("note of 2500") << "note" << QString(2500, u'ą') << true;
        QTest::newRow("note of 2501") << "note" << QString(2501, u'n') << false;
        QTest::newRow("note with line breaks") << "note"
                                               << "a\r\nb\tc; --" << true;
        QTest::newRow("NIP of 30") << "nip" << QString(30, u'9') << true;
        QTest::newRow("NIP of 31") << "nip" << QString(31, u'9') << false;
        QTest::newRow("e-mail of 101") << "email" << QString(101, u'e') << false;
        QTest::newRow("web page of 51") << "www" << QString(51, u'w') << false;
        QTest::newRow("phone of 31") << "phone" << QString(31, u'1') << false;
    }
    void badPartyInput()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(bool, accepted);
        TCustomerEnv &env = TCustomerEnv::Get(TFbTestMode::Local);
        TPartyInput in;
        in.Name = Unique(QStringLiteral("Wejście"));
        // The member pointer picks the TPartyInput field that receives the value. Any field name
        // not listed falls through to Phone.
        QString TPartyInput::*member = field == QLatin1String("name")     ? &TPartyInput::Name
                                       : field == QLatin1String("street") ? &TPartyInput::Street
                                       : field == QLatin1String("post")   ? &TPartyInput::Post
                                       : field == QLatin1String("note")   ? &TPartyInput::Note
                                       : field == QLatin1String("nip")    ? &TPartyInput::Nip
                                       : field == QLatin1String("email")  ? &TPartyInput::Email
                                       : field == QLatin1String("www")    ? &TPartyInput::Www
                                                                          : &TPartyInput::Phone;
        in.*member = value;
        const int before = Parties(env);
        // A refused save must return 0 and leave the party count unchanged.
        const qint32 id = Save(*env.Customers, env, in);
        if (!accepted) {
            QCOMPARE(id, 0);
            QCOMPARE(Parties(env), before);
            return;
        }
        // QVERIFY2 prints the code, so a -1 or -2 duplicate shows in the failure message.
        QVERIFY2(id > 0, qPrintable(QString::number(id)));
        TCustomer c(id, *env.Module);
        QVERIFY(c.Load());
        // Only name, street, note and NIP are read back. Every post, e-mail, web page and phone
        // row is a refused row and returns before this point, so the empty fallback is never
        // compared.
        const QString stored = field == QLatin1String("name")     ? c.Name
                               : field == QLatin1String("street") ? c.Street
                               : field == QLatin1String("note")   ? c.Note
                               : field == QLatin1String("nip")    ? c.Nip
                                                                  : QString();
        QCOMPARE(stored, value);
    }

    // Limits under test: address type 50, customer type 255, position name 255 and note 2500,
    // contact surname 100, address street 100. Quotes and SQL text in a position or street must be
    // stored unchanged.
    void badDictionaryInput_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("address type of 50") << "address type" << QString(50, u'T') << true;
        QTest::newRow("address type of 51") << "address type" << QString(51, u'T') << false;
        QTest::newRow("customer type of 255") << "customer type" << QString(255, u'K') << true;
        QTest::newRow("customer type of 256") << "customer type" << QString(256, u'K') << false;
        QTest::newRow("position of 256") << "position" << QString(256, u'S') << false;
        QTest::newRow("position note of 2501") << "position note" << QString(2501, u'x') << false;
        QTest::newRow("position with quotes") << "position"
                                              << "Kierownik \"zmiany\" d'Arc" << true;
        QTest::newRow("contact surname of 100") << "contact surname" << QString(100, u'Ś') << true;
        QTest::newRow("contact surname of 101") << "contact surname" << QString(101, u'S') << false;
        QTest::newRow("address street of 101") << "address street" << QString(101, u'U') << false;
        QTest::newRow("address street with SQL") << "address street"
                                                 << "'; DROP TABLE ADRESY; --" << true;
    }
    void badDictionaryInput()
    {
        QFETCH(QString, what);
        QFETCH(QString, value);
        QFETCH(bool, accepted);
        TCustomerEnv &env = TCustomerEnv::Get(TFbTestMode::Local);
        TCustomerManager &m = *env.Customers;
        qint32 id = 0;
        QString stored;
        if (what == QLatin1String("address type")) {
            // The types are reloaded with the flag true before searching for the new id, so the
            // stored name is the one read back from the server.
            id = Code(m.SaveAddressType(0, value));
            m.LoadAddressTypes(true);
            for (const TAddressType &t : m.AddressTypes)
                if (t.Id == id)
                    stored = t.Name;
        } else if (what == QLatin1String("customer type")) {
            id = Code(m.SaveCustType(0, 3, value));
            m.LoadCustTypes();
            for (const TCustType &t : m.CustTypes)
                if (t.Id == id)
                    stored = t.Name;
        } else if (what.startsWith(QLatin1String("position"))) {
            const bool note = what.endsWith(QLatin1String("note"));
            // For the "position note" row the name is unique and the long value goes into the
            // note. For the other position rows the value is the name and the note stays empty.
            id = Code(m.SavePosition(0, note ? Unique(QStringLiteral("Stanowisko")) : value, note ? value : QString()));
            m.LoadPositions();
            for (const TPositionContact &p : m.Positions)
                if (p.Id == id)
                    stored = note ? p.Note : p.Name;
        } else {
            // Contact and address rows need a party of their own, so a fresh customer is created
            // for each row.
            const qint32 party = env.Fix->Party(1, Unique(QStringLiteral("Kontrahent")), env.CityA);
            TCustomer c(party, *env.Module);
            if (what == QLatin1String("contact surname")) {
                const qint32 position = m.SavePosition(0, Unique(QStringLiteral("Magazynier")), QString()).Id;
                id = Code(c.SaveContact(0, position, QStringLiteral("Jan"), value, {}, {}, {}, {}));
                c.LoadContacts();
                // The party is new, so its first contact is the one just saved. A refused save
                // leaves the list empty and stored empty.
                stored = c.Contacts.isEmpty() ? QString() : c.Contacts.first().Surname;
            } else {
                // Type 2 is used because new addresses of the fixed head office and installation
                // types are refused, as addressesAndContacts shows.
                id = Code(c.SaveAddress(0, 2, env.CityA, 0, value, QStringLiteral("00-950")));
                c.LoadAddresses();
                for (const TAddressCust &a : c.Addresses)
                    if (a.Id == id)
                        stored = a.Street;
            }
        }
        if (accepted) {
            QVERIFY(id > 0);
            QCOMPARE(stored, value);
        } else {
            // Refusal is checked only through the 0 code; stored is not compared.
            QCOMPARE(id, 0);
        }
    }

    // One party with every text at its limit travels through the record
    // and comes back field by field, in both modes.
    void partyRecordAtLimits_data()
    {
        QTest::addColumn<TFbTestMode>("mode");
        for (const TFbTestMode mode : TTestDatabase::Modes())
            QTest::newRow(qPrintable(TTestDatabase::ModeName(mode))) << mode;
    }
    void partyRecordAtLimits()
    {
        QFETCH(TFbTestMode, mode);
        TREMOLA_REQUIRE_DB_MODE(mode);
        TCustomerEnv &env = TCustomerEnv::Get(mode);
        TPartyInput in;
        const QString unique = Unique(QStringLiteral("Granica"));
        // The name is padded to exactly 255 characters while staying unique. For example, "Granica
        // 7" has 9 characters and gets 246 'ż' appended.
        in.Name = unique + QString(255 - unique.size(), u'ż');
        in.Nip = QString(30, u'7');
        in.Regon = QString(30, u'8');
        in.Street = QString(100, u'ś');
        in.Post = QString(100, u'p');
        in.Note = QString(2500, u'ą');
        in.Email = QString(100, u'e');
        in.Www = QString(50, u'w');
        in.Phone = QString(30, u'1');
        in.Fax = QString(30, u'2');
        const qint32 typeId = env.Fix->CustType(Unique(QStringLiteral("Graniczny")), 5);
        // City B and a fresh type differ from the defaults, so the round trip shows that these
        // fields were really written.
        const TOutcome saved = env.Customers->SaveCustomer(env.UserId, Record(in, env.UserId, 0, env.CityB, typeId, 0));
        QVERIFY2(saved.Ok(), qPrintable(saved.ErrorText));
        QCOMPARE(env.Customers->LastCustomerId, saved.Id);

        TCustomer c(saved.Id, *env.Module);
        QVERIFY(c.Load());
        QCOMPARE(c.Name, in.Name);
        QCOMPARE(c.Nip, in.Nip);
        QCOMPARE(c.Regon, in.Regon);
        QCOMPARE(c.Street, in.Street);
        QCOMPARE(c.Post, in.Post);
        QCOMPARE(c.Note, in.Note);
        QCOMPARE(c.Email, in.Email);
        QCOMPARE(c.Www, in.Www);
        QCOMPARE(c.Phone, in.Phone);
        QCOMPARE(c.Fax, in.Fax);
        QCOMPARE(c.CityId, env.CityB);
        QCOMPARE(c.CustTypeId, typeId);
        QCOMPARE(c.AuthorId, env.UserId);
        QCOMPARE(c.PartyType, zorPartyType::Customer);
        QVERIFY(c.MainAddressId > 0);
    }

    void deleteCustomer()
    {
        TCustomerEnv &env = TCustomerEnv::Get(TFbTestMode::Local);
        TCustomerFixture &f = *env.Fix;
        const qint32 customer = f.Party(1, Unique(QStringLiteral("Do usunięcia")), env.CityA);
        const qint32 producer = f.Party(2, Unique(QStringLiteral("Producent")), env.CityA);
        const qint32 kind = f.ScaleKind(f.ScaleType(producer, QStringLiteral("WP-1")), QStringLiteral("Pomostowa"));
        // Two scales share one producer and kind; only the first belongs to the party deleted
        // below.
        const qint32 scale = f.Scale(customer, producer, kind, env.CityA);
        const qint32 other = f.Scale(f.Party(1, Unique(QStringLiteral("Inny")), env.CityA), producer, kind, env.CityA);
        // A service record of the scale: its event goes with the scale.
        const qint32 serviceType = f.Exec(QStringLiteral("INSERT INTO WAGI_TYPY_SERWISU (NAZWA) VALUES ('%1') "
                                                         "RETURNING ID")
                                              .arg(Unique(QStringLiteral("Przegląd"))));
        const qint32 event = f.Event(customer, QStringLiteral("ZL/1"));
        f.Exec(QStringLiteral("INSERT INTO WAGI_SERWISY (ID_WAGA, ID_ZDARZENIE, ID_TYP_SERWISU, DATA_SERWISU) "
                              "VALUES (%1, %2, %3, CURRENT_TIMESTAMP) RETURNING ID")
                   .arg(scale)
                   .arg(event)
                   .arg(serviceType));

        // Deleting the customer removes its scale and the event linked through the scale's service
        // record. The other customer's scale stays.
        QVERIFY(env.Customers->DeleteCustomer(customer));
        QCOMPARE(CountRows(env, QStringLiteral("KLIENCI WHERE ID = %1").arg(customer)), 0);
        QCOMPARE(CountRows(env, QStringLiteral("WAGI WHERE ID = %1").arg(scale)), 0);
        QCOMPARE(CountRows(env, QStringLiteral("ZDARZENIA WHERE ID = %1").arg(event)), 0);
        QCOMPARE(CountRows(env, QStringLiteral("WAGI WHERE ID = %1").arg(other)), 1);

        // The producer takes its scales, types and kinds with it.
        QVERIFY(env.Producers->DeleteCustomer(producer));
        // Deleting the producer also removes the other customer's scale, which uses one of its
        // kinds.
        QCOMPARE(CountRows(env, QStringLiteral("WAGI WHERE ID = %1").arg(other)), 0);
        QCOMPARE(CountRows(env, QStringLiteral("WAGI_TYPY WHERE ID_PRODUCENT = %1").arg(producer)), 0);
    }

    void moveCustomerToChances()
    {
        TCustomerEnv &env = TCustomerEnv::Get(TFbTestMode::Local);
        TCustomerFixture &f = *env.Fix;
        const qint32 author = f.User(QStringLiteral("Adam"), Unique(QStringLiteral("Autor")), 1);
        const QString name = Unique(QStringLiteral("Przyszła szansa"));
        const qint32 customer = f.Party(1, name, env.CityA, author);

        // env.UserId is not the author, so the move is refused with NotAuthor and the party keeps
        // type 1.
        QCOMPARE(env.Customers->MoveCustomerToChances(customer, env.UserId, QString(), name).Status,
                 TOutcomeStatus::NotAuthor);
        QCOMPARE(CountRows(env, QStringLiteral("KLIENCI WHERE ID = %1 AND TYP = 1").arg(customer)), 1);

        // The author's move succeeds and the party's type becomes 3.
        QVERIFY(env.Customers->MoveCustomerToChances(customer, author, name, QString()).Ok());
        QCOMPARE(CountRows(env, QStringLiteral("KLIENCI WHERE ID = %1 AND TYP = 3").arg(customer)), 1);
        // Filtered by its own name, the customer list shows no row, so a party moved to the
        // chances is no longer listed among customers.
        QVERIFY(env.Customers->OpenCustomerList(0, name));
        QCOMPARE(env.Customers->QCustomerList()->rowCount(), 0);
        env.Customers->CloseCustomerList();
        // Chances share the customers' names.
        TPartyInput in;
        in.Name = name;
        // The save still reports a duplicate name (-1) although the old party is now a chance.
        QCOMPARE(Save(*env.Customers, env, in), -1);

        // A customer with scales does not become a chance.
        const qint32 owner = f.Party(1, Unique(QStringLiteral("Z wagą")), env.CityA, author);
        const qint32 producer = f.Party(2, Unique(QStringLiteral("Prod")), env.CityA);
        f.Scale(owner, producer, f.ScaleKind(f.ScaleType(producer, QStringLiteral("T")), QStringLiteral("R")),
                env.CityA);
        // A customer with a scale is refused with HasScales even when the author moves it, and it
        // stays a customer.
        QCOMPARE(env.Customers->MoveCustomerToChances(owner, author, QString(), QString()).Status,
                 TOutcomeStatus::HasScales);
        QCOMPARE(CountRows(env, QStringLiteral("KLIENCI WHERE ID = %1 AND TYP = 1").arg(owner)), 1);
    }

    void dictionaries()
    {
        TCustomerEnv &env = TCustomerEnv::Get(TFbTestMode::Local);
        TCustomerManager &m = *env.Customers;

        const QString typeName = Unique(QStringLiteral("Magazyn"));
        const qint32 addressType = m.SaveAddressType(0, typeName).Id;
        QVERIFY(addressType > 10);
        QCOMPARE(m.LastAddressTypeId, addressType);
        // The upper-case copy of the name is a duplicate, so the comparison ignores letter case.
        // The failed save resets LastAddressTypeId to 0.
        QCOMPARE(m.SaveAddressType(0, typeName.toUpper()).Status, TOutcomeStatus::DuplicateName);
        QCOMPARE(m.LastAddressTypeId, 0);
        // Saving with an existing id and a new name updates the row and returns the same id.
        QCOMPARE(m.SaveAddressType(addressType, typeName + QStringLiteral(" 2")).Id, addressType);
        QVERIFY(!m.DeleteAddressType(zorAddressType::HeadOffice)); // system row
        QVERIFY(m.DeleteAddressType(addressType));

        const QString custType = Unique(QStringLiteral("Sklep"));
        const qint32 custTypeId = m.SaveCustType(0, 7, custType).Id;
        QVERIFY(custTypeId > 10);
        QCOMPARE(m.LastCustTypeId, custTypeId);
        // The same customer type name with another second argument is still a duplicate, so only
        // the name is compared.
        QCOMPARE(m.SaveCustType(0, 1, custType).Status, TOutcomeStatus::DuplicateName);
        env.Fix->Party(1, Unique(QStringLiteral("Sklepik")), env.CityA, 0, custTypeId);
        // The fixture party above uses the new type, so deleting the type is refused with InUse.
        QCOMPARE(m.DeleteCustType(custTypeId).Status, TOutcomeStatus::InUse);
        QVERIFY(!m.DeleteCustType(1)); // system row

        const QString position = Unique(QStringLiteral("Kierownik"));
        const qint32 positionId = m.SavePosition(0, position, QStringLiteral("działu")).Id;
        QVERIFY(positionId > 0);
        QCOMPARE(m.LastPositionId, positionId);
        // A position is a duplicate by name alone; a different note does not make it new. A failed
        // save resets LastPositionId to 0.
        QCOMPARE(m.SavePosition(0, position, QString()).Status, TOutcomeStatus::DuplicateName);
        QCOMPARE(m.LastPositionId, 0);
        const qint32 party = env.Fix->Party(1, Unique(QStringLiteral("Z kontaktem")), env.CityA);
        TCustomer c(party, *env.Module);
        QVERIFY(Code(c.SaveContact(0, positionId, QStringLiteral("Jan"), QStringLiteral("Nowak"), {}, {}, {}, {})) > 0);
        QCOMPARE(m.DeletePosition(positionId).Status, TOutcomeStatus::InUse); // held by a contact
        const qint32 spare = m.SavePosition(0, Unique(QStringLiteral("Wolne")), QString()).Id;
        // An unused position deletes; the returned outcome converts to true.
        QVERIFY(m.DeletePosition(spare));
    }

    void dictionaryCombos()
    {
        TCustomerEnv &env = TCustomerEnv::Get(TFbTestMode::Local);
        TCustomerManager &m = *env.Customers;
        const qint32 extra = m.SaveAddressType(0, Unique(QStringLiteral("Oddział"))).Id;
        QComboBox combo;

        // With the flag false the list leaves out types 1 and 3 but keeps 2 and the new type. The
        // combo items match AddressTypes one to one, so currentIndex indexes that list.
        QVERIFY(zorCustomerCombos::LoadAddressTypes(m, &combo, false, extra));
        QList<qint32> ids;
        for (const TAddressType &t : m.AddressTypes)
            ids.append(t.Id);
        QVERIFY(!ids.contains(1) && !ids.contains(3));
        QVERIFY(ids.contains(2) && ids.contains(extra));
        QCOMPARE(combo.count(), m.AddressTypes.size());
        QCOMPARE(m.AddressTypes.at(combo.currentIndex()).Id, extra);

        // With the flag true the fixed types are listed and can be selected. An id of -1 selects
        // the first item.
        QVERIFY(zorCustomerCombos::LoadAddressTypes(m, &combo, true, 3));
        QCOMPARE(m.AddressTypes.at(combo.currentIndex()).Id, 3);
        QVERIFY(zorCustomerCombos::LoadAddressTypes(m, &combo, true, -1));
        QCOMPARE(combo.currentIndex(), 0);

        QVERIFY(zorCustomerCombos::LoadCustTypes(m, &combo, 1));
        QCOMPARE(m.CustTypes.at(combo.currentIndex()).Id, 1);
        const qint32 position = m.SavePosition(0, Unique(QStringLiteral("Księgowa")), QStringLiteral("n")).Id;
        QVERIFY(zorCustomerCombos::LoadPositions(m, &combo, position));
        QCOMPARE(m.Positions.at(combo.currentIndex()).Id, position);
        // The selected position's note comes back too, not only its name.
        QCOMPARE(m.Positions.at(combo.currentIndex()).Note, QStringLiteral("n"));
    }

    // A server whose address types are only the two fixed ones.
    void onlyFixedAddressTypes()
    {
        TTestDatabase db(TFbTestMode::Local);
        // A separate database is used here, so deleting address types cannot affect the shared
        // environments.
        db.CreateWithSchema();
        {
            auto connection = db.Connect();
            TCustomerFixture f(*connection);
            f.Exec(QStringLiteral("ALTER TRIGGER ADRESY_TYPY_BD INACTIVE"));
            f.Exec(QStringLiteral("DELETE FROM ADRESY_TYPY WHERE ID NOT IN (1, 3)"));
            TModuleCustomerManager module(*connection);
            TCustomerManager m(TCustomerManager::KindCustomers, module);
            QComboBox combo;
            // Once the fixed types are excluded nothing is left: the call still returns true, with
            // an empty list, an empty combo and no selection, although id 3 was asked for.
            QVERIFY(zorCustomerCombos::LoadAddressTypes(m, &combo, false, 3));
            QVERIFY(m.AddressTypes.isEmpty());
            QCOMPARE(combo.count(), 0);
            QCOMPARE(combo.currentIndex(), -1);
            QVERIFY(zorCustomerCombos::LoadAddressTypes(m, &combo, true, 3));
            QCOMPARE(m.AddressTypes.size(), 2);
        }
        // The inner block ends first, so the connection and module are destroyed before the
        // database is dropped.
        db.Drop();
    }

    void customerList()
    {
        TCustomerEnv &env = TCustomerEnv::Get(TFbTestMode::Local);
        TCustomerFixture &f = *env.Fix;
        // The third User argument differs from the one used for the other users. This user sees
        // only the party linked to it below.
        const qint32 limited = f.User(QStringLiteral("Ola"), Unique(QStringLiteral("Ograniczona")), 3);
        const QString tag = Unique(QStringLiteral("Lista"));
        const qint32 seen = f.Party(1, tag + QStringLiteral(" Widoczny"), env.CityA);
        f.Party(1, tag + QStringLiteral(" Ukryty"), env.CityA);
        f.Party(2, tag + QStringLiteral(" Producent"), env.CityA);
        f.Link(limited, seen);
        // The NIP is set to PL- plus the party id, so the search by NIP further down matches
        // exactly this party.
        f.Exec(QStringLiteral("UPDATE KLIENCI SET NIP = 'PL-%1' WHERE ID = %1").arg(seen));
        TCustomerManager &m = *env.Customers;

        QVERIFY(m.OpenCustomerList(0, tag));
        QCOMPARE(m.QCustomerList()->rowCount(), 2); // the customers only, for everybody
        QVERIFY(m.QCustomerList()->ColumnOf(QStringLiteral("autor")) >= 0);
        // For the limited user the same filter finds only the linked party.
        QVERIFY(m.OpenCustomerList(limited, tag));
        QCOMPARE(m.QCustomerList()->rowCount(), 1);
        QCOMPARE(m.QCustomerList()->IdAt(0), seen);
        // RowOfId is the inverse of IdAt for the listed row.
        QCOMPARE(m.QCustomerList()->RowOfId(seen), 0);
        QVERIFY(m.OpenCustomerList(0, QStringLiteral("PL-%1").arg(seen))); // by NIP
        QCOMPARE(m.QCustomerList()->rowCount(), 1);
        // Quotes and comment marks in the filter match nothing, so the filter text is compared as
        // a value.
        QVERIFY(m.OpenCustomerList(0, QStringLiteral("%' OR 1=1 --")));
        QCOMPARE(m.QCustomerList()->rowCount(), 0);
        m.CloseCustomerList();
        // After CloseCustomerList the model stays reachable and reports no rows.
        QCOMPARE(m.QCustomerList()->rowCount(), 0);

        // The producer manager lists only the producer among the three tagged parties.
        QVERIFY(env.Producers->OpenCustomerList(0, tag));
        QCOMPARE(env.Producers->QCustomerList()->rowCount(), 1);
        env.Producers->CloseCustomerList();
    }

    void producerScaleTypeLists()
    {
        TCustomerEnv &env = TCustomerEnv::Get(TFbTestMode::Local);
        TCustomerFixture &f = *env.Fix;
        const QString tag = Unique(QStringLiteral("Typy"));
        const qint32 p1 = f.Party(2, tag + QStringLiteral(" A"), env.CityA);
        const qint32 p2 = f.Party(2, tag + QStringLiteral(" B"), env.CityA);
        const qint32 t1 = f.ScaleType(p1, QStringLiteral("WX-1"));
        f.ScaleType(p1, QStringLiteral("WX-2"));
        const qint32 t3 = f.ScaleType(p2, QStringLiteral("QQ-9"));
        f.ScaleKind(t1, QStringLiteral("Pomostowa"));
        f.ScaleKind(t1, QStringLiteral("Paletowa"));
        f.ScaleKind(t3, QStringLiteral("Sklepowa"));
        TCustomerManager &m = *env.Producers;

        // Opening by tag lists both producers with p1 first. The type and kind lists follow the
        // first producer and its first type: p1's two types, t1's two kinds.
        QVERIFY(m.OpenProducerScaleTypeLists(tag));
        QCOMPARE(m.QProdForScaleTypeList()->rowCount(), 2);
        QCOMPARE(m.QProdForScaleTypeList()->IdAt(0), p1);
        QCOMPARE(m.QScaleTypeList()->rowCount(), 2);
        QCOMPARE(m.QScaleTypeList()->IdAt(0), t1);
        QCOMPARE(m.QProdScaleKindList()->rowCount(), 2);

        // "x-2" finds WX-2 regardless of letter case. The kinds follow that type, which has none.
        QVERIFY(m.OpenScaleTypeList(QStringLiteral("x-2")));
        QCOMPARE(m.QScaleTypeList()->rowCount(), 1);
        QCOMPARE(m.QProdScaleKindList()->rowCount(), 0);

        m.SetProducerRow(1); // the types follow the producer, with their filter
        // The "x-2" filter stays in force after moving to p2, so p2's QQ-9 is hidden until the
        // filter is cleared on the next line.
        QCOMPARE(m.QScaleTypeList()->rowCount(), 0);
        QVERIFY(m.OpenScaleTypeList(QString()));
        QCOMPARE(m.QScaleTypeList()->IdAt(0), t3);
        // With the filter cleared, the kinds follow QQ-9 and show its one kind.
        QCOMPARE(m.QProdScaleKindList()->Text(0, QStringLiteral("NAZWA")), QStringLiteral("Sklepowa"));
        QVERIFY(m.OpenScaleKindList(QStringLiteral("nic takiego")));
        QCOMPARE(m.QProdScaleKindList()->rowCount(), 0);

        // Closing empties the producer and type lists; the models stay reachable.
        m.CloseProducerScaleTypeLists();
        QCOMPARE(m.QProdForScaleTypeList()->rowCount(), 0);
        QCOMPARE(m.QScaleTypeList()->rowCount(), 0);
    }

    void dictionaryGridLists()
    {
        TCustomerEnv &env = TCustomerEnv::Get(TFbTestMode::Local);
        TCustomerManager &m = *env.Customers;
        const QString position = Unique(QStringLiteral("Serwisant"));
        m.SavePosition(0, position, QString());
        // The first 8 characters in lower case ("serwisan") must match at least this position, so
        // the filter ignores case and matches part of a name. The full unique name matches exactly
        // one row.
        QVERIFY(m.OpenPositionList(position.left(8).toLower()));
        QVERIFY(m.QPositionList()->rowCount() >= 1);
        QVERIFY(m.OpenPositionList(position));
        QCOMPARE(m.QPositionList()->rowCount(), 1);
        m.ClosePositionList();
        QVERIFY(m.OpenAddressTypeList());
        // The grid list of address types includes fixed type 3.
        QVERIFY(m.QAddressTypeList()->RowOfId(3) >= 0);
        m.CloseAddressTypeList();
        QVERIFY(m.OpenCustTypeList());
        QVERIFY(m.QCustTypeList()->ColumnOf(QStringLiteral("INDEX_IKONY")) >= 0);
        m.CloseCustTypeList();
    }

    void addressesAndContacts()
    {
        TCustomerEnv &env = TCustomerEnv::Get(TFbTestMode::Local);
        TCustomerFixture &f = *env.Fix;
        const qint32 id = f.Party(1, Unique(QStringLiteral("Adresy")), env.CityA);
        const qint32 other = f.Party(1, Unique(QStringLiteral("Obcy")), env.CityA);
        const qint32 position = env.Customers->SavePosition(0, Unique(QStringLiteral("Prezes")), QString()).Id;
        const qint32 producer = f.Party(2, Unique(QStringLiteral("P")), env.CityA);
        const qint32 kind = f.ScaleKind(f.ScaleType(producer, QStringLiteral("T")), QStringLiteral("K"));
        f.Scale(id, producer, kind, env.CityB); // an installation address, added before the others
        TCustomer c(id, *env.Module);
        QVERIFY(c.Load());

        const qint32 contact = Code(c.SaveContact(0, position, QStringLiteral("Anna"), QStringLiteral("Zielińska"),
                                                  QStringLiteral("600"), {}, {}, {}));
        QVERIFY(contact > 0);
        QCOMPARE(c.LastContactId, contact);
        // The same names in other letter case on the same party are a duplicate (-1) and reset
        // LastContactId to 0.
        QCOMPARE(Code(c.SaveContact(0, position, QStringLiteral("ANNA"), QStringLiteral("zielińska"), {}, {}, {}, {})),
                 -1);
        QCOMPARE(c.LastContactId, 0);
        TCustomer o(other, *env.Module);
        // The same contact on another party is accepted, so contact names are unique within one
        // party only.
        QVERIFY(Code(o.SaveContact(0, position, QStringLiteral("Anna"), QStringLiteral("Zielińska"), {}, {}, {}, {}))
                > 0);

        // New addresses: never of the two fixed types; a contact of this party only.
        QCOMPARE(Code(c.SaveAddress(0, zorAddressType::HeadOffice, env.CityA, 0, QStringLiteral("x"), {})), 0);
        QCOMPARE(Code(c.SaveAddress(0, zorAddressType::ScaleInstallation, env.CityA, 0, QStringLiteral("x"), {})), 0);
        o.LoadContacts();
        // A contact that belongs to the other party is refused for this party's address.
        QCOMPARE(Code(c.SaveAddress(0, 2, env.CityA, o.Contacts.first().Id, QStringLiteral("x"), {})), 0);
        const qint32 address =
            Code(c.SaveAddress(0, 2, env.CityB, contact, QStringLiteral("Boczna 2"), QStringLiteral("p")));
        QVERIFY(address > 0);
        QCOMPARE(c.LastAddressId, address);

        // After loading, the head office comes first, the new address next, and the installation
        // address last, although the installation address was created before the new one.
        QVERIFY(c.LoadAddresses());
        QCOMPARE(c.Addresses.size(), 3);
        QCOMPARE(c.Addresses.at(0).AddressTypeId, zorAddressType::HeadOffice);
        QCOMPARE(c.Addresses.at(1).Id, address);
        QCOMPARE(c.Addresses.at(1).ContactId, contact);
        // The address carries its contact's names and phone, read together with the address.
        QCOMPARE(c.Addresses.at(1).ContactName(), QStringLiteral("Anna Zielińska"));
        QCOMPARE(c.Addresses.at(1).ContactPhone1, QStringLiteral("600"));
        QCOMPARE(c.Addresses.at(2).AddressTypeId, zorAddressType::ScaleInstallation);

        // The head office keeps its type; "--- ---" removes the contact.
        QCOMPARE(Code(c.SaveAddress(c.MainAddressId, 2, env.CityB, 0, QStringLiteral("Nowa 1"), {})), c.MainAddressId);
        const TOutcome moved = c.SaveAddress(address, 2, env.CityB, 0, QStringLiteral("Boczna 2"), {});
        QCOMPARE(Code(moved), address);
        // The counter returned by the previous save is passed on, so turning an ordinary address
        // into a head office is what makes this save fail with 0.
        QCOMPARE(Code(c.SaveAddress(address, zorAddressType::HeadOffice, env.CityB, 0, QStringLiteral("Boczna 2"), {},
                                    moved.ChangeCount)),
                 0);
        QVERIFY(c.LoadAddresses());
        QCOMPARE(c.Addresses.at(0).Id, c.MainAddressId);
        QCOMPARE(c.Addresses.at(0).Street, QStringLiteral("Nowa 1"));
        QCOMPARE(c.Addresses.at(1).ContactId, 0);
        // Someone else's address is not changed through this party.
        o.LoadAddresses();
        // An address of another party is refused through this party (0).
        QCOMPARE(Code(c.SaveAddress(o.Addresses.first().Id, 2, env.CityB, 0, QStringLiteral("x"), {})), 0);

        // Neither the head office nor the installation address can be deleted; an ordinary address
        // can.
        QVERIFY(!c.DeleteAddress(c.MainAddressId));
        QVERIFY(!c.DeleteAddress(c.Addresses.at(2).Id));
        QVERIFY(c.DeleteAddress(address));
        QVERIFY(c.LoadContacts());
        QCOMPARE(c.Contacts.size(), 1);
        // The contact survives the deletion of the address that referred to it and keeps its
        // position.
        QCOMPARE(c.Contacts.first().PositionId, position);
        QVERIFY(c.DeleteContact(contact));
        QVERIFY(c.LoadContacts());
        QVERIFY(c.Contacts.isEmpty());
        // Saving a contact another workstation deleted meanwhile says so.
        QCOMPARE(c.SaveContact(contact, position, QStringLiteral("Anna"), QStringLiteral("Zielińska"), {}, {}, {}, {})
                     .Status,
                 TOutcomeStatus::NotFound);
        // An address deleted earlier gives NotFound on save, like the deleted contact above.
        QCOMPARE(c.SaveAddress(address, 2, env.CityB, 0, QStringLiteral("x"), {}).Status, TOutcomeStatus::NotFound);
    }

    void ownerEventsAndChecks()
    {
        TCustomerEnv &env = TCustomerEnv::Get(TFbTestMode::Local);
        TCustomerFixture &f = *env.Fix;
        const qint32 id = f.Party(1, Unique(QStringLiteral("Właściciel")), env.CityA);
        const qint32 producer = f.Party(2, Unique(QStringLiteral("P")), env.CityA);
        const qint32 scale = f.Scale(
            id, producer, f.ScaleKind(f.ScaleType(producer, QStringLiteral("T")), QStringLiteral("K")), env.CityA);
        const qint32 event = f.Event(id, QStringLiteral("ZL/7"), QStringLiteral("2024-06-01 10:30"));
        f.Exec(QStringLiteral("INSERT INTO PLIKI (ID_ZDARZENIE, NAZWA, ROZMIAR) VALUES (%1, 'a.pdf', 1) RETURNING ID")
                   .arg(event));
        const qint32 other = f.Event(producer, QStringLiteral("ZL/8"));
        TCustomer c(id, *env.Module);
        QVERIFY(c.Load());
        // The fixture party has no owner, so the author text is "---".
        QCOMPARE(c.AuthorText(), QStringLiteral("---"));

        // ChangeAuthor updates the loaded fields at once; the reload then shows that the server
        // row changed too.
        QVERIFY(c.ChangeAuthor(env.UserId, QStringLiteral("Jan"), QStringLiteral("Kowalski")));
        QCOMPARE(c.AuthorText(), QStringLiteral("Kowalski Jan"));
        QVERIFY(c.AuthorDate.isValid());
        QVERIFY(c.Load());
        QCOMPARE(c.AuthorId, env.UserId);
        QCOMPARE(c.AuthorSurname, QStringLiteral("Kowalski"));
        // For an id that does not exist, Load and ChangeAuthor both fail and AuthorId stays 0.
        TCustomer missing(999999, *env.Module);
        QVERIFY(!missing.Load());
        QVERIFY(!missing.ChangeAuthor(env.UserId, QStringLiteral("Jan"), QStringLiteral("Kowalski")));
        QCOMPARE(missing.AuthorId, 0);

        QVERIFY(c.LoadEvents());
        QCOMPARE(c.Events.size(), 1);
        QCOMPARE(c.Events.first().Id, event);
        // HasFiles comes from the PLIKI row inserted for this event.
        QVERIFY(c.Events.first().HasFiles);
        QCOMPARE(c.Events.first().EventDate, QDateTime(QDate(2024, 6, 1), QTime(10, 30)));
        QVERIFY(c.OwnsEvent(event));
        QVERIFY(!c.OwnsEvent(other));
        QVERIFY(c.OwnsScale(scale));
        // The producer of the scale owns it as well as the customer.
        QVERIFY(TCustomer(producer, *env.Module).OwnsScale(scale));
        QVERIFY(!c.OwnsScale(scale + 1000));

        const qint32 limited = f.User(QStringLiteral("Iga"), Unique(QStringLiteral("Ograniczona")), 3);
        // The limited user sees the party only after the link is made.
        QVERIFY(!c.IsVisibleToUser(limited));
        f.Link(limited, id);
        QVERIFY(c.IsVisibleToUser(limited));

        // The head office and the customer type read on their own.
        f.Exec(QStringLiteral("UPDATE ADRESY SET ULICA = 'Zmieniona 9' WHERE ID = %1").arg(c.MainAddressId));
        f.Exec(QStringLiteral("UPDATE KLIENCI_TYPY SET INDEX_IKONY = 9 WHERE ID = 1"));
        // LoadMainAddress and LoadCustType each reread one part of the party without a full Load.
        c.LoadMainAddress();
        QCOMPARE(c.Street, QStringLiteral("Zmieniona 9"));
        c.LoadCustType();
        QCOMPARE(c.IconIndex, 9);
        // Type 1 is shared by later tests and parties, so its icon index is reset to 0.
        f.Exec(QStringLiteral("UPDATE KLIENCI_TYPY SET INDEX_IKONY = 0 WHERE ID = 1"));
    }

    void loadScales_data()
    {
        QTest::addColumn<int>("partyType");
        QTest::addColumn<int>("scales");
        // A customer sees its own two scales and a producer sees all three of its scales, whoever
        // owns them. A chance has none.
        QTest::newRow("customer") << 1 << 2;
        QTest::newRow("producer") << 2 << 3;
        QTest::newRow("sales chance") << 3 << 0;
    }
    void loadScales()
    {
        QFETCH(int, partyType);
        QFETCH(int, scales);
        TCustomerEnv &env = TCustomerEnv::Get(TFbTestMode::Local);
        TCustomerFixture &f = *env.Fix;
        const qint32 customer = f.Party(1, Unique(QStringLiteral("Klient")), env.CityA);
        const qint32 other = f.Party(1, Unique(QStringLiteral("Klient")), env.CityA);
        const qint32 producer = f.Party(2, Unique(QStringLiteral("Producent")), env.CityA);
        const qint32 kind = f.ScaleKind(f.ScaleType(producer, QStringLiteral("PW-5")), QStringLiteral("Paletowa"));
        f.Scale(customer, producer, kind, env.CityB);
        f.Scale(customer, producer, kind, env.CityB);
        f.Scale(other, producer, kind, env.CityA);
        const qint32 chance = f.Party(3, Unique(QStringLiteral("Szansa")), env.CityA);
        const qint32 id = partyType == 1 ? customer : partyType == 2 ? producer : chance;

        TCustomer c(id, *env.Module);
        QVERIFY(c.Load());
        QCOMPARE(c.PartyType, partyType);
        QVERIFY(c.LoadScales());
        QCOMPARE(c.Scales.size(), scales);
        // std::as_const keeps the range-for from detaching the Qt container.
        for (const TScaleSimple &s : std::as_const(c.Scales)) {
            QCOMPARE(s.KindName, QStringLiteral("Paletowa"));
            QCOMPARE(s.TypeName, QStringLiteral("PW-5"));
            QVERIFY(s.AddressId > 0);
            if (partyType == 1) {
                QCOMPARE(s.CustomerId, customer);
                QCOMPARE(s.CustomerName, c.Name);
                QCOMPARE(s.ProducerId, producer);
                // A customer's scales were placed in CityB, while the other customer's scale is in
                // CityA, so this also shows that only its own scales are listed.
                QCOMPARE(s.CityId, env.CityB);
            } else {
                QCOMPARE(s.ProducerId, producer);
                QCOMPARE(s.ProducerName, c.Name);
                QVERIFY(s.CustomerId == customer || s.CustomerId == other);
                QVERIFY(!s.CustomerName.isEmpty());
            }
        }
    }

    // A tax number is the same as another when its digits are: dashes,
    // blanks and a country prefix make no other number. It is stored trimmed.
    void nipComparesDigits_data()
    {
        QTest::addColumn<TFbTestMode>("mode");
        QTest::addColumn<QString>("nip");
        QTest::addColumn<int>("expected"); // the save's code: 1 saved, -2 same NIP
        QTest::addColumn<QString>("stored");
        for (const TFbTestMode mode : TTestDatabase::Modes()) {
            const QString m = TTestDatabase::ModeName(mode);
            // The lambda returns the new row with the mode already streamed, so each row adds only
            // its NIP, code and stored text.
            auto row = [&](const char *tag) -> QTestData & {
                return QTest::newRow(qPrintable(m + u' ' + QLatin1String(tag))) << mode;
            };
            // The seed customer has 111-222-33-44, the seed producer 555-666-77-88.
            row("the digits alone") << "1112223344" << -2 << "";
            row("dashes elsewhere") << "11-1222-3344" << -2 << "";
            row("country prefix and blanks") << "PL 111 222 33 44" << -2 << "";
            row("blanks around") << "  111-222-33-44  " << -2 << "";
            // One digit more makes another number, so this save is accepted.
            row("one digit more") << "11122233445" << 1 << "11122233445";
            row("new number with a prefix") << "PL-999-88-77-666" << 1 << "PL-999-88-77-666";
            row("stored without the blanks around") << "  987-654-32-10 " << 1 << "987-654-32-10";
            // A text without digits is never treated as a duplicate and is stored as given.
            row("no digits") << "brak" << 1 << "brak";
        }
    }
    void nipComparesDigits()
    {
        QFETCH(TFbTestMode, mode);
        QFETCH(QString, nip);
        QFETCH(int, expected);
        QFETCH(QString, stored);
        TREMOLA_REQUIRE_DB_MODE(mode);
        TCustomerEnv &env = TCustomerEnv::Get(mode);
        Seed(env);
        TPartyInput in;
        in.Name = Unique(QStringLiteral("Numer"));
        in.Nip = nip;
        const int before = Parties(env);

        const qint32 result = Save(*env.Customers, env, in);

        if (expected != 1) {
            QCOMPARE(result, expected);
            QCOMPARE(Parties(env), before);
            return;
        }
        QVERIFY(result > 0);
        TCustomer c(result, *env.Module);
        QVERIFY(c.Load());
        QCOMPARE(c.Nip, stored);
        // The number saved is found again in any writing of its digits; a
        // text without digits is nobody's number.
        in.Name = Unique(QStringLiteral("Numer"));
        // Saving the stored number again with blanks around it must be a duplicate (-2), unless
        // the text has no digits.
        in.Nip = QStringLiteral("  %1 ").arg(stored);
        const qint32 again = Save(*env.Customers, env, in);
        if (stored == QLatin1String("brak"))
            QVERIFY(again > 0);
        else
            QCOMPARE(again, -2);
    }

    // Administrators and service technicians move any customer to the
    // chances; other users only their own.
    void moveToChancesByRights_data()
    {
        QTest::addColumn<TFbTestMode>("mode");
        QTest::addColumn<QString>("mover");
        QTest::addColumn<bool>("moved");
        for (const TFbTestMode mode : TTestDatabase::Modes()) {
            const QString m = TTestDatabase::ModeName(mode);
            for (const auto &[mover, moved] :
                 {std::pair{"the author", true}, std::pair{"a user", false}, std::pair{"a limited-access user", false},
                  std::pair{"an administrator", true}, std::pair{"a service technician", true},
                  std::pair{"no such user", false}})
                QTest::newRow(qPrintable(m + u' ' + QLatin1String(mover)))
                    << mode << QString::fromLatin1(mover) << moved;
        }
    }
    void moveToChancesByRights()
    {
        QFETCH(TFbTestMode, mode);
        QFETCH(QString, mover);
        QFETCH(bool, moved);
        TREMOLA_REQUIRE_DB_MODE(mode);
        TCustomerEnv &env = TCustomerEnv::Get(mode);
        TCustomerFixture &f = *env.Fix;
        // Each call creates a new user with a unique surname and the given user type.
        auto user = [&](int type) {
            return f.User(QStringLiteral("Ktoś"), Unique(QStringLiteral("Przenoszący")), type);
        };
        const qint32 author = user(utUser);
        const QString name = Unique(QStringLiteral("Do szans"));
        const qint32 customer = f.Party(zorPartyType::Customer, name, env.CityA, author);
        // "no such user" uses id 999999, which the NotAuthor check below expects to be refused
        // like any other stranger.
        const qint32 who = mover == QLatin1String("the author")              ? author
                           : mover == QLatin1String("a user")                ? user(utUser)
                           : mover == QLatin1String("a limited-access user") ? user(utLimitedAccess)
                           : mover == QLatin1String("an administrator")      ? user(utAdministrator)
                           : mover == QLatin1String("a service technician")  ? user(utServiceTechnician)
                                                                             : 999999;

        const TOutcome o = env.Customers->MoveCustomerToChances(customer, who, name, QString());

        QCOMPARE(o.Ok(), moved);
        if (!moved)
            QCOMPARE(o.Status, TOutcomeStatus::NotAuthor);
        // The party type is checked either way: chance after a move, customer after a refusal.
        QCOMPARE(CountRows(env, QStringLiteral("KLIENCI WHERE ID = %1 AND TYP = %2")
                                    .arg(customer)
                                    .arg(moved ? zorPartyType::Chance : zorPartyType::Customer)),
                 1);
    }

    // A record deleted meanwhile (by another workstation) fails to delete
    // again, and a record of another party is not deleted through this one:
    // no window may report a delete that did not happen.
    void deleteOfAMissingRowFails_data()
    {
        QTest::addColumn<TFbTestMode>("mode");
        QTest::addColumn<QString>("what");
        for (const TFbTestMode mode : TTestDatabase::Modes())
            for (const char *what :
                 {"customer", "producer", "address type", "customer type", "position", "address", "contact"})
                QTest::newRow(qPrintable(TTestDatabase::ModeName(mode) + u' ' + QLatin1String(what)))
                    << mode << QString::fromLatin1(what);
    }
    void deleteOfAMissingRowFails()
    {
        QFETCH(TFbTestMode, mode);
        QFETCH(QString, what);
        TREMOLA_REQUIRE_DB_MODE(mode);
        TCustomerEnv &env = TCustomerEnv::Get(mode);
        TCustomerFixture &f = *env.Fix;
        // The producer row deletes through the producer manager; every other row uses the customer
        // manager.
        TCustomerManager &m = what == QLatin1String("producer") ? *env.Producers : *env.Customers;
        const qint32 owner = f.Party(zorPartyType::Customer, Unique(QStringLiteral("Właściciel")), env.CityA);
        const qint32 other = f.Party(zorPartyType::Customer, Unique(QStringLiteral("Obcy")), env.CityA);
        TCustomer c(owner, *env.Module);
        TCustomer o(other, *env.Module);
        // The position is created for every row; the position and contact rows use it.
        const qint32 position = m.SavePosition(0, Unique(QStringLiteral("Stanowisko")), QString()).Id;
        // Each lambda wraps one kind of delete as a bool. They capture m and c by reference and
        // are called only within this function.
        std::function<bool(qint32)> remove;
        qint32 id = 0;
        QString table;
        if (what == QLatin1String("customer") || what == QLatin1String("producer")) {
            id = what == QLatin1String("customer")
                     ? owner
                     : f.Party(zorPartyType::Producer, Unique(QStringLiteral("Producent")), env.CityA);
            remove = [&](qint32 x) { return bool(m.DeleteCustomer(x)); };
            table = QStringLiteral("KLIENCI");
        } else if (what == QLatin1String("address type")) {
            id = m.SaveAddressType(0, Unique(QStringLiteral("Typ"))).Id;
            remove = [&](qint32 x) { return bool(m.DeleteAddressType(x)); };
            table = QStringLiteral("ADRESY_TYPY");
        } else if (what == QLatin1String("customer type")) {
            id = m.SaveCustType(0, 2, Unique(QStringLiteral("Rodzaj"))).Id;
            remove = [&](qint32 x) { return bool(m.DeleteCustType(x)); };
            table = QStringLiteral("KLIENCI_TYPY");
        } else if (what == QLatin1String("position")) {
            id = position;
            remove = [&](qint32 x) { return bool(m.DeletePosition(x)); };
            table = QStringLiteral("STANOWISKA");
        } else if (what == QLatin1String("address")) {
            id = Code(c.SaveAddress(0, zorAddressType::Correspondence, env.CityB, 0, QStringLiteral("Boczna 1"), {}));
            remove = [&](qint32 x) { return c.DeleteAddress(x); };
            table = QStringLiteral("ADRESY");
            // Another party's address is not deleted through this party.
            const qint32 foreign =
                Code(o.SaveAddress(0, zorAddressType::Correspondence, env.CityB, 0, QStringLiteral("Obca 2"), {}));
            QVERIFY(foreign > 0);
            // Deleting the other party's address through this party must fail and leave the row in
            // place.
            QVERIFY(!c.DeleteAddress(foreign));
            QCOMPARE(CountRows(env, QStringLiteral("ADRESY WHERE ID = %1").arg(foreign)), 1);
        } else {
            id = Code(
                c.SaveContact(0, position, QStringLiteral("Anna"), Unique(QStringLiteral("Kontakt")), {}, {}, {}, {}));
            remove = [&](qint32 x) { return c.DeleteContact(x); };
            table = QStringLiteral("KONTAKTY");
            const qint32 foreign =
                Code(o.SaveContact(0, position, QStringLiteral("Ewa"), Unique(QStringLiteral("Obca")), {}, {}, {}, {}));
            QVERIFY(foreign > 0);
            QVERIFY(!c.DeleteContact(foreign));
            QCOMPARE(CountRows(env, QStringLiteral("KONTAKTY WHERE ID = %1").arg(foreign)), 1);
        }
        QVERIFY(id > 0);

        // The first delete succeeds and removes the row. Deleting the same id again fails, and so
        // does an id that never existed.
        QVERIFY(remove(id));
        QCOMPARE(CountRows(env, QStringLiteral("%1 WHERE ID = %2").arg(table).arg(id)), 0);
        QVERIFY(!remove(id));
        QVERIFY(!remove(999999));
    }

    // Deleting a party deletes every event linked to it, with the event's
    // links, assignments and files, also when it is linked to another party
    // as well; the events of other parties stay.
    void deletePartyTakesItsEvents_data()
    {
        QTest::addColumn<TFbTestMode>("mode");
        QTest::addColumn<int>("partyType");
        for (const TFbTestMode mode : TTestDatabase::Modes()) {
            const QString m = TTestDatabase::ModeName(mode);
            QTest::newRow(qPrintable(m + QStringLiteral(" customer"))) << mode << int(zorPartyType::Customer);
            QTest::newRow(qPrintable(m + QStringLiteral(" producer"))) << mode << int(zorPartyType::Producer);
        }
    }
    void deletePartyTakesItsEvents()
    {
        QFETCH(TFbTestMode, mode);
        QFETCH(int, partyType);
        TREMOLA_REQUIRE_DB_MODE(mode);
        TCustomerEnv &env = TCustomerEnv::Get(mode);
        TCustomerFixture &f = *env.Fix;
        TCustomerManager &m = partyType == zorPartyType::Producer ? *env.Producers : *env.Customers;
        const qint32 party = f.Party(partyType, Unique(QStringLiteral("Usuwany")), env.CityA);
        const qint32 other = f.Party(zorPartyType::Customer, Unique(QStringLiteral("Zostaje")), env.CityA);
        const qint32 own = f.Event(party, QStringLiteral("ZL/1"));
        // The own event gets a user assignment and a file, so the delete must clear both.
        f.Exec(QStringLiteral("INSERT INTO ZDARZENIA_UZYTKOWNICY (ID_ZDARZENIE, ID_UZYTKOWNIK) VALUES (%1, %2) "
                              "RETURNING ID")
                   .arg(own)
                   .arg(env.UserId));
        f.Exec(QStringLiteral("INSERT INTO PLIKI (ID_ZDARZENIE, NAZWA, ROZMIAR) VALUES (%1, 'a.pdf', 1) RETURNING ID")
                   .arg(own));
        const qint32 shared = f.Event(party, QStringLiteral("ZL/2"));
        // The shared event is also linked to the other party; it is deleted all the same.
        f.Exec(QStringLiteral("INSERT INTO ZDARZENIA_KLIENCI (ID_ZDARZENIE, ID_KLIENT) VALUES (%1, %2) RETURNING ID")
                   .arg(shared)
                   .arg(other));
        const qint32 foreign = f.Event(other, QStringLiteral("ZL/3"));

        QVERIFY(m.DeleteCustomer(party));

        QCOMPARE(CountRows(env, QStringLiteral("ZDARZENIA WHERE ID IN (%1, %2)").arg(own).arg(shared)), 0);
        QCOMPARE(
            CountRows(env, QStringLiteral("ZDARZENIA_KLIENCI WHERE ID_ZDARZENIE IN (%1, %2)").arg(own).arg(shared)), 0);
        QCOMPARE(CountRows(env, QStringLiteral("ZDARZENIA_UZYTKOWNICY WHERE ID_ZDARZENIE = %1").arg(own)), 0);
        QCOMPARE(CountRows(env, QStringLiteral("PLIKI WHERE ID_ZDARZENIE = %1").arg(own)), 0);
        TCustomer stays(other, *env.Module);
        QVERIFY(stays.LoadEvents());
        // The shared event has gone from the other party, so only its own event remains.
        QCOMPARE(stays.Events.size(), 1);
        QCOMPARE(stays.Events.first().Id, foreign);
    }

    void selectedCustomer()
    {
        TCustomerEnv &env = TCustomerEnv::Get(TFbTestMode::Local);
        // The environment is shared, so this expects no earlier test to have selected a customer
        // on the customer manager.
        QCOMPARE(env.Customers->SelectedCustomer.Id, 0);
        env.Customers->SetSelectedCustomer(15, QStringLiteral("Firma"));
        QCOMPARE(env.Customers->SelectedCustomer.Id, 15);
        QCOMPARE(env.Customers->SelectedCustomer.Name, QStringLiteral("Firma"));
        QCOMPARE(env.Customers->PartyType(), 1);
        QCOMPARE(env.Producers->PartyType(), 2);
        QCOMPARE(env.Producers->EntityCode(), 1227);
        // A manager built with kind 5 reports party type 0.
        QCOMPARE(TCustomerManager(5, *env.Module).PartyType(), 0);
    }
};

QTEST_MAIN(TestCustomerManager)
#include "tst_modCustomerManager.moc"
