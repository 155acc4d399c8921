// The sales chance manager against real databases: saving chances with the
// duplicate rules they share with customers, loading one, moving a party
// between the customers and the chances (its id, addresses, contacts and
// events kept; only who may), the acquisition sources and the chance list
// with its per-user visibility.

#include "customerFixture.h"
#include "fbConnection.h"
#include "fbQuery.h"
#include "fbTransaction.h"
#include "modChanceManager.h"
#include "modCustomerGridList.h"
#include "modCustomerManager.h"
#include "testDatabase.h"
#include "zorTestEnv.h"

#include <QTest>

namespace {

// Appends a counter to the base name so that names made for different rows and cases do not clash
// in the shared database.
QString Unique(const QString &base)
{
    // The counter is shared by every call in this file, so it never repeats while the test runs.
    static int n = 0;
    return QStringLiteral("%1 %2").arg(base).arg(++n);
}

// The chance module and manager are built over the environment's connection. Chances is declared
// after Module, so the module exists when the manager's initialiser reads it.
struct TChanceEnv {
    TCustomerEnv &Env;
    std::unique_ptr<TModuleChanceManager> Module;
    std::unique_ptr<TChanceManager> Chances;
    // Each case builds a fresh TChanceEnv over the shared environment, so LastChanceId and
    // LastSourceId start from whatever a new manager holds.
    explicit TChanceEnv(TCustomerEnv &env)
        : Env(env), Module(std::make_unique<TModuleChanceManager>(*env.Connection)),
          Chances(std::make_unique<TChanceManager>(*Module, nullptr))
    {}
};

// Id 0 asks for a new chance; a non-zero id asks to update that party.
TChanceRecord Chance(const QString &name, const QString &nip, qint32 cityId, qint32 id = 0)
{
    TChanceRecord r;
    r.Id = id;
    r.Name = name;
    r.Nip = nip;
    r.CityId = cityId;
    r.Street = QStringLiteral("ul. Nowa 1");
    r.Post = QStringLiteral("00-001 Warszawa");
    // The type, the percentage of 40 and source 1 are the same in every built record; chancesList
    // reads the 40 back.
    r.CustTypeId = 1;
    r.ChancePercent = 40;
    r.SourceId = 1;
    return r;
}

// from is appended right after FROM, so it may carry a WHERE clause, for example "KLIENCI WHERE ID
// = 5 AND TYP = 3".
int Count(TCustomerEnv &env, const QString &from)
{
    TFbTransaction tr(*env.Connection);
    // The text is pasted into the SQL without parameters, so callers quote values with SqlText.
    TFbQuery q(tr, QStringLiteral("SELECT COUNT(*) FROM ") + from);
    q.Open();
    // COUNT(*) always gives one row, so the result of Next is not checked.
    q.Next();
    const int n = q.Field(0).AsInt();
    q.Close();
    tr.Commit();
    return n;
}

} // namespace

class TestChanceManager : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { zorTestEnv::UseTemporaryHome(); }
    void cleanupTestCase() { TCustomerEnv::DropAll(); }

    // Names and tax numbers are unique across customers and chances; a
    // chance's id that names a customer changes nothing.
    void saveChance_data()
    {
        // Each mode gets one row per kind of clash: the saved record is changed to match one
        // existing party, and the status it should bring is given.
        QTest::addColumn<TFbTestMode>("mode");
        QTest::addColumn<QString>("clash"); // what the new values share with an existing party
        QTest::addColumn<int>("expected");  // TOutcomeStatus
        for (const TFbTestMode mode : TTestDatabase::Modes()) {
            const QString m = TTestDatabase::ModeName(mode) + QStringLiteral(": ");
            // Starts a row named by mode and label, with the mode already filled in.
            auto row = [&](const char *name) -> QTestData & {
                return QTest::newRow(qPrintable(m + QLatin1String(name))) << mode;
            };
            row("new") << "" << int(TOutcomeStatus::Ok);
            row("a customer's name") << "customer name" << int(TOutcomeStatus::DuplicateName);
            row("a chance's name") << "chance name" << int(TOutcomeStatus::DuplicateName);
            // A producer's name does not count as a duplicate; only customers and chances share
            // the name rule.
            row("a producer's name") << "producer name" << int(TOutcomeStatus::Ok);
            row("a customer's NIP written otherwise") << "customer nip" << int(TOutcomeStatus::DuplicateNip);
            // Saving with a customer's id goes through the chance path, which finds no chance
            // under that id.
            row("the id of a customer") << "customer id" << int(TOutcomeStatus::NotFound);
            row("a blank name") << "blank" << int(TOutcomeStatus::Refused);
            row("quotes and SQL") << "sql" << int(TOutcomeStatus::Ok);
        }
    }
    // Each run makes a customer with a NIP, a chance and a producer, then saves a new chance
    // changed to clash with one of them.
    void saveChance()
    {
        QFETCH(TFbTestMode, mode);
        QFETCH(QString, clash);
        QFETCH(int, expected);
        TREMOLA_REQUIRE_DB_MODE(mode);
        TCustomerEnv &env = TCustomerEnv::Get(mode);
        TChanceEnv c(env);
        const QString customerName = Unique(QStringLiteral("Klient"));
        const qint32 customer = env.Fix->Party(1, customerName, env.CityA);
        // Derives a ten-digit NIP from the id; for example, id 12 gives 5260000000 + 84, which is
        // "5260000084".
        const QString nip = QStringLiteral("%1").arg(5260000000LL + customer * 7);
        // The NIP is set by plain SQL on the customer's row.
        env.Fix->Exec(QStringLiteral("UPDATE KLIENCI SET NIP = '%1' WHERE ID = %2").arg(nip).arg(customer));
        const QString chanceName = Unique(QStringLiteral("Szansa"));
        QVERIFY(c.Chances->SaveChance(env.UserId, Chance(chanceName, QString(), env.CityA)).Ok());
        const QString producerName = Unique(QStringLiteral("Producent"));
        // The producer is made only for its name, which the "producer name" row reuses.
        env.Fix->Party(2, producerName, env.CityA);

        // The new chance starts in CityB with a unique name and no NIP, so the "new" row clashes
        // with nothing.
        TChanceRecord r = Chance(Unique(QStringLiteral("Nowa szansa")), QString(), env.CityB);
        // For the NIP row, the number is rewritten with hyphens: "5260000084" becomes
        // "526-000-0084". A DuplicateNip result therefore shows the check ignores how the NIP is
        // written.
        if (clash == QLatin1String("customer name"))
            r.Name = customerName;
        else if (clash == QLatin1String("chance name"))
            r.Name = chanceName;
        else if (clash == QLatin1String("producer name"))
            r.Name = producerName;
        else if (clash == QLatin1String("customer nip"))
            r.Nip = nip.left(3) + u'-' + nip.mid(3, 3) + u'-' + nip.mid(6);
        else if (clash == QLatin1String("customer id"))
            r.Id = customer;
        else if (clash == QLatin1String("blank"))
            r.Name = QStringLiteral("   ");
        else if (clash == QLatin1String("sql"))
            r.Name = Unique(QStringLiteral("O'Brien'; DELETE FROM KLIENCI; --"));
        // The number of parties before the save; a successful save must add exactly one.
        const int parties = Count(env, QStringLiteral("KLIENCI"));

        // For the "sql" row, the name has quotes and SQL in it. An Ok result with the count up by
        // one shows it was stored as text, not run.
        const TOutcome o = c.Chances->SaveChance(env.UserId, r);
        QCOMPARE(int(o.Status), expected);
        // A duplicate name also reports the id of the party already holding it.
        if (o.Status == TOutcomeStatus::DuplicateName)
            QVERIFY(o.ExistingId > 0);
        // Refused saves add no row.
        QCOMPARE(Count(env, QStringLiteral("KLIENCI")), parties + (o.Ok() ? 1 : 0));
        // The manager records the new id only on success, and zero otherwise.
        QCOMPARE(c.Chances->LastChanceId, o.Ok() ? o.Id : 0);
        // The customer whose id was given stays a customer, unchanged.
        QCOMPARE(Count(env, QStringLiteral("KLIENCI WHERE ID = %1 AND TYP = 1 AND NAZWA = %2")
                                .arg(customer)
                                .arg(SqlText(customerName))),
                 1);
        // The saved chance is read back through the customer module and the chance module
        // together.
        if (o.Ok()) {
            TChanceCustomer loaded(o.Id, *env.Module, *c.Module);
            QVERIFY(loaded.Load());
            // Compared with the trimmed name, so the save trims the name before storing it.
            QCOMPARE(loaded.Name, r.Name.trimmed());
        }
    }

    // Runs in local mode only, without the mode check, and with a new source so the source's name
    // can be read back.
    void loadChance()
    {
        TCustomerEnv &env = TCustomerEnv::Get(TFbTestMode::Local);
        TChanceEnv c(env);
        QVERIFY(c.Chances->SaveChanceSource(0, Unique(QStringLiteral("Targi"))).Ok());
        TChanceRecord r = Chance(Unique(QStringLiteral("Wagi Sp. z o.o.")), QStringLiteral("123-456-32-18"), env.CityB);
        // LastSourceId holds the id of the source just saved.
        r.SourceId = c.Chances->LastSourceId;
        r.ChancePercent = 75;
        // A failed save gives a non-positive Id, which the next check catches.
        const qint32 id = c.Chances->SaveChance(env.UserId, r).Id;
        QVERIFY(id > 0);

        TChanceCustomer chance(id, *env.Module, *c.Module);
        QVERIFY(chance.Load());
        // A saved chance loads with the chance party type, and with its address as the main
        // address.
        QCOMPARE(chance.PartyType, int(zorPartyType::Chance));
        QCOMPARE(chance.Name, r.Name);
        QCOMPARE(chance.Nip, r.Nip);
        QCOMPARE(chance.ChancePercent, 75);
        QCOMPARE(chance.SourceId, r.SourceId);
        QVERIFY(chance.SourceName.startsWith(QStringLiteral("Targi")));
        QCOMPARE(chance.AuthorId, env.UserId);
        QVERIFY(chance.AuthorDate.isValid());
        QCOMPARE(chance.CityId, env.CityB);
        QCOMPARE(chance.Street, r.Street);
        QVERIFY(chance.MainAddressId > 0);
        // A customer is no chance.
        const qint32 customer = env.Fix->Party(1, Unique(QStringLiteral("Klient")), env.CityA);
        // Loading a customer's id as a chance fails.
        QVERIFY(!TChanceCustomer(customer, *env.Module, *c.Module).Load());
        // After the chance is deleted, the same object can no longer load it.
        QVERIFY(c.Chances->DeleteChance(id).Ok());
        QVERIFY(!chance.Load());
    }

    // A customer becomes a chance and back with the same id, addresses,
    // contacts and events; only its owner (or an administrator or service
    // technician) moves it.
    void movesKeepThePartyWhole_data()
    {
        // Each row gives the type of the second user and whether the owner or that user moves the
        // chance back.
        QTest::addColumn<int>("moverType"); // of the user moving the chance back
        QTest::addColumn<bool>("owner");
        QTest::addColumn<int>("expected");
        QTest::newRow("owner") << int(utUser) << true << int(TOutcomeStatus::Ok);
        QTest::newRow("another user") << int(utUser) << false << int(TOutcomeStatus::NotAuthor);
        QTest::newRow("limited-access user") << int(utLimitedAccess) << false << int(TOutcomeStatus::NotAuthor);
        QTest::newRow("administrator") << int(utAdministrator) << false << int(TOutcomeStatus::Ok);
        QTest::newRow("service technician") << int(utServiceTechnician) << false << int(TOutcomeStatus::Ok);
    }
    // The customer gets a second address, a contact and an event, and the counts of these are
    // compared before and after both moves.
    void movesKeepThePartyWhole()
    {
        QFETCH(int, moverType);
        QFETCH(bool, owner);
        QFETCH(int, expected);
        TCustomerEnv &env = TCustomerEnv::Get(TFbTestMode::Local);
        TChanceEnv c(env);
        TCustomerFixture &f = *env.Fix;
        const qint32 author = f.User(QStringLiteral("Anna"), Unique(QStringLiteral("Właścicielka")), utUser);
        const qint32 other = f.User(QStringLiteral("Jan"), Unique(QStringLiteral("Inny")), moverType);
        const QString name = Unique(QStringLiteral("Wędrujący klient"));
        // The fourth argument makes author the party's owner.
        const qint32 id = f.Party(1, name, env.CityA, author);
        // Adds an installation address to the main one, which is why the address count below is 2.
        f.InstallationAddress(id, env.CityB);
        // The position row exists only so the contact below can point to it.
        const qint32 position = f.Exec(QStringLiteral("INSERT INTO STANOWISKA (NAZWA) VALUES (%1) RETURNING ID")
                                           .arg(SqlText(Unique(QStringLiteral("Szef")))));
        f.Exec(QStringLiteral("INSERT INTO KONTAKTY (ID_KLIENT, IMIE, NAZWISKO, ID_STANOWISKO) "
                              "VALUES (%1, 'Ewa', 'Lis', %2) RETURNING ID")
                   .arg(id)
                   .arg(position));
        // Links one event to the party, counted in ZDARZENIA_KLIENCI.
        f.Event(id, QStringLiteral("ZL/1"));
        // Counts the rows hanging off the party by its id: addresses, contacts, event links.
        auto parts = [&] {
            return QList<int>{Count(env, QStringLiteral("ADRESY WHERE ID_KLIENT = %1").arg(id)),
                              Count(env, QStringLiteral("KONTAKTY WHERE ID_KLIENT = %1").arg(id)),
                              Count(env, QStringLiteral("ZDARZENIA_KLIENCI WHERE ID_KLIENT = %1").arg(id))};
        };
        const QList<int> before = parts();
        // The expected counts are two addresses, one contact and one event link.
        QCOMPARE(before, (QList<int>{2, 1, 1}));

        // The owner moves the customer to the chances; the row keeps its id, and its TYP becomes
        // 3.
        QVERIFY(env.Customers->MoveCustomerToChances(id, author, name, QString()).Ok());
        QCOMPARE(Count(env, QStringLiteral("KLIENCI WHERE ID = %1 AND TYP = 3").arg(id)), 1);
        // Either the owner or the other user moves it back, and only the authorised cases succeed.
        const TOutcome back = c.Chances->ChanceToCustomer(id, owner ? author : other, name, QString());
        QCOMPARE(int(back.Status), expected);
        const bool moved = back.Ok();
        if (moved)
            QCOMPARE(back.Id, id);
        // TYP is back to 1 when the move succeeded, and still 3 when it was refused.
        QCOMPARE(Count(env, QStringLiteral("KLIENCI WHERE ID = %1 AND TYP = %2").arg(id).arg(moved ? 1 : 3)), 1);
        // Whether or not the move back went through, no address, contact or event link was added
        // or lost.
        QCOMPARE(parts(), before);
    }

    // Moving a chance back into the customers follows the same duplicate-name rule as saving.
    void chanceBackNeedsAFreeNameAndNip()
    {
        TCustomerEnv &env = TCustomerEnv::Get(TFbTestMode::Local);
        TChanceEnv c(env);
        const QString name = Unique(QStringLiteral("Bliźniak"));
        // The chance is saved through the manager, which checks the name.
        const qint32 chance = c.Chances->SaveChance(env.UserId, Chance(name, QString(), env.CityA)).Id;
        QVERIFY(chance > 0);
        // A customer of the same name came in meanwhile (by plain SQL: the
        // saves refuse it).
        const qint32 twin = env.Fix->Party(1, name, env.CityA);
        // The twin customer holds the name, so the move back is refused.
        QCOMPARE(c.Chances->ChanceToCustomer(chance, env.UserId, name, QString()).Status,
                 TOutcomeStatus::DuplicateName);
        // Once the twin is deleted, the name is free again.
        env.Fix->Exec(QStringLiteral("DELETE FROM KLIENCI WHERE ID = %1").arg(twin));
        // An id with no chance behind it answers NotFound.
        QCOMPARE(c.Chances->ChanceToCustomer(999999, env.UserId, name, QString()).Status, TOutcomeStatus::NotFound);
        // Now the move back goes through.
        QVERIFY(c.Chances->ChanceToCustomer(chance, env.UserId, name, QString()).Ok());
        // Once a customer, it is no chance to move again.
        QCOMPARE(c.Chances->ChanceToCustomer(chance, env.UserId, name, QString()).Status, TOutcomeStatus::NotFound);
    }

    // Covers adding, duplicate checks, lookup, the list and deletion of acquisition sources.
    void sources()
    {
        TCustomerEnv &env = TCustomerEnv::Get(TFbTestMode::Local);
        TChanceEnv c(env);
        const QString name = Unique(QStringLiteral("Polecenie"));
        const TOutcome added = c.Chances->SaveChanceSource(0, name);
        // New sources get ids above zorSystemRow::LastId.
        QVERIFY(added.Ok() && added.Id > zorSystemRow::LastId);
        QCOMPARE(c.Chances->LastSourceId, added.Id);
        // The upper-case copy of the name is a duplicate, so names are compared without regard to
        // case.
        QCOMPARE(c.Chances->SaveChanceSource(0, name.toUpper()).Status, TOutcomeStatus::DuplicateName);
        // A name made only of blanks is refused.
        QCOMPARE(c.Chances->SaveChanceSource(0, QStringLiteral("  ")).Status, TOutcomeStatus::Refused);
        // Changing source 1, the one that Chance() records use by default, is refused.
        QCOMPARE(c.Chances->SaveChanceSource(1, QStringLiteral("Inna nazwa")).Status, TOutcomeStatus::Refused);
        // Deleting source 1 fails as well.
        QVERIFY(!c.Chances->DeleteChanceSource(1));

        QVERIFY(c.Chances->LoadSources());
        // SourceIndex gives the position in Sources; the next lines check the name there, and show
        // that an unknown id gives 0.
        const int at = c.Chances->SourceIndex(added.Id);
        QCOMPARE(c.Chances->Sources.at(at).Name, name);
        QCOMPARE(c.Chances->SourceIndex(999999), 0);
        QVERIFY(c.Chances->OpenSourceList());
        // The opened list holds a row for the new source.
        QVERIFY(c.Chances->QSourceList()->RowOfId(added.Id) >= 0);
        c.Chances->CloseSourceList();

        // A source that a chance names stays.
        TChanceRecord r = Chance(Unique(QStringLiteral("Z polecenia")), QString(), env.CityA);
        // A chance that points to the new source keeps it in use.
        r.SourceId = added.Id;
        QVERIFY(c.Chances->SaveChance(env.UserId, r).Ok());
        // A source still used by a chance is not deleted and answers InUse.
        QCOMPARE(c.Chances->DeleteChanceSource(added.Id).Status, TOutcomeStatus::InUse);
        const TOutcome spare = c.Chances->SaveChanceSource(0, Unique(QStringLiteral("Zbędne")));
        // An unused source is deleted.
        QVERIFY(c.Chances->DeleteChanceSource(spare.Id).Ok());
    }

    // The list: by name or NIP, every chance or those configured for a user.
    void chancesList()
    {
        // Uses a tag shared by two chances and one customer, so the list can be filtered down to
        // them.
        TCustomerEnv &env = TCustomerEnv::Get(TFbTestMode::Local);
        TChanceEnv c(env);
        const QString tag = Unique(QStringLiteral("Lista"));
        // A limited-access user, who adds one of the two chances.
        const qint32 limited =
            env.Fix->User(QStringLiteral("Ola"), Unique(QStringLiteral("Ograniczona")), utLimitedAccess);
        // This chance is saved with the limited user as the one adding it.
        const qint32 mine = c.Chances->SaveChance(limited, Chance(tag + QStringLiteral(" A"), QString(), env.CityA)).Id;
        const qint32 other =
            c.Chances->SaveChance(env.UserId, Chance(tag + QStringLiteral(" B"), QString(), env.CityB)).Id;
        QVERIFY(mine > 0 && other > 0);
        // The customer has the tag in its name but is not a chance, so the list must leave it out.
        env.Fix->Party(1, tag + QStringLiteral(" klient"), env.CityA);

        // Opens the list filtered by tag for the given user and collects each row's id. If the
        // list fails to open, it returns {-1}, so the comparison fails.
        auto listed = [&](qint32 userId) {
            QList<qint32> ids;
            // The list is closed after each read, so the next call opens it afresh.
            if (!c.Chances->OpenChancesList(tag, userId))
                return QList<qint32>{-1};
            const TCustomerGridList *list = c.Chances->QChancesList();
            for (int r = 0; r < list->rowCount(); ++r)
                ids << list->IdAt(r);
            c.Chances->CloseChancesList();
            return ids;
        };
        // User 0 sees every chance that matches the tag, in the order given.
        QCOMPARE(listed(0), (QList<qint32>{mine, other}));
        // The chance a limited-access user added is linked to him.
        QCOMPARE(listed(limited), QList<qint32>{mine});
        // Filtering on the " B" suffix leaves just the other user's chance in the first row.
        QVERIFY(c.Chances->OpenChancesList(tag + QStringLiteral(" B"), 0));
        // The percentage column shows the 40 set by Chance().
        QCOMPARE(c.Chances->QChancesList()->Value(0, QStringLiteral("SZANSA_PROCENT")).toInt(), 40);
        c.Chances->CloseChancesList();
    }
};

QTEST_MAIN(TestChanceManager)
#include "tst_modChanceManager.moc"
