/*
 * Simulates one desk user who calls the customer, chance and event managers for a fixed number of
 * seconds and journals every operation. RunLoadClient writes a settings file per client next to
 * the journal, connects and logs in with the salted password. It then builds a TLoadClient, whose
 * Prepare must succeed before Run. Run draws weighted random operations until the deadline. Each
 * write calls Journal.Begin first and ends with Commit or Fail, so an operation cut short by a
 * killed process stays pending. Own and OwnEvents hold only what this client created, so changes
 * and deletes touch its own records, apart from the shared customers.
 */
#include "loadClient.h"

#include "loadJournal.h"
#include "loadOptions.h"

#include "fbConnection.h"
#include "modChanceManager.h"
#include "modCustomer.h"
#include "modCustomerManager.h"
#include "modDataBase.h"
#include "modEvent.h"
#include "modEventManager.h"
#include "modUserManager.h"
#include "zorConstants.h"
#include "zorIniManager.h"
#include "zorPassword.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QThread>

#include <cstdio>
#include <random>

using namespace zorLoad;

namespace {

// One own party as the client last saved it.
struct TOwnParty {
    // Stays 0 until the add is committed; only then does the party join Own.
    qint32 Id = 0;
    qint32 Type = zorPartyType::Customer;
    // Kept so a change, a delete and a move to or from chances journal the same key.
    QString Name;
    QString Nip;
};

// An event this client added, with the id the server returned.
struct TOwnEvent {
    qint32 Id = 0;
    QString Description;
};

// Holds the managers on one connection and the client's own records; all randomness comes from
// Rnd, so a run is repeatable for a given seed and client index.
class TLoadClient {
public:
    // The seed is Seed * 1000 + ClientIndex, e.g. seed 7 and client 3 give 7003, so clients of one
    // run draw different sequences.
    TLoadClient(const TLoadOptions &o, TFbConnection &connection, TIniManager &ini, qint32 userId)
        : O(o), Journal(o.Journal), UserId(userId), Module(connection),
          Customers(TCustomerManager::KindCustomers, Module, &ini), ChanceModule(connection),
          Chances(ChanceModule, &ini), Events(connection, &ini), Rnd(o.Seed * 1000 + quint32(o.ClientIndex))
    {
        Events.UserId = userId;
    }

    // Every later pick indexes these dictionaries through Any, which needs n of at least 1, so an
    // empty list fails preparation.
    bool Prepare()
    {
        Events.LoadEventTypes(false, 0);
        Events.LoadEventStatuses(0);
        return Customers.LoadAddressTypes(false) && Customers.LoadPositions() && Customers.LoadCustTypes()
               && !Customers.AddressTypes.isEmpty() && !Customers.Positions.isEmpty() && !Customers.CustTypes.isEmpty()
               && !Events.EventTypes().isEmpty() && !Events.EventStatuses().isEmpty();
    }

    void Run()
    {
        const QDeadlineTimer deadline(qint64(O.Seconds) * 1000);
        // Weights of the operations: reads first, as at a real desk.
        static const int weights[] = {10, 14, 5, 6, 12, 10, 6, 4, 8, 8, 10, 5, 2};
        std::discrete_distribution<int> pick(std::begin(weights), std::end(weights));
        while (!deadline.hasExpired()) {
            switch (pick(Rnd)) {
            case 0: Read(QStringLiteral("tree"), [&] { return Customers.RefreshTree(UserId, utUser); }); break;
            case 1: ReadPartyWindow(); break;
            case 2:
                Read(QStringLiteral("list"), [&] {
                    const bool ok = Customers.OpenCustomerList(UserId, QString());
                    Customers.CloseCustomerList();
                    return ok;
                });
                break;
            case 3: Read(QStringLiteral("events"), [&] { return Events.RefreshEventTree(); }); break;
            case 4: AddParty(); break;
            case 5: ChangeParty(); break;
            case 6: ChangeShared(); break;
            case 7: DeleteParty(); break;
            case 8: SaveAddress(); break;
            case 9: SaveContact(); break;
            case 10: SaveEvent(0); break;
            // Changes a random event this client added earlier; nothing happens before its first
            // add.
            case 11:
                if (!OwnEvents.isEmpty())
                    SaveEvent(OwnEvents.at(Any(OwnEvents.size())).Id);
                break;
            case 12: MoveToChancesAndBack(); break;
            }
        }
    }

private:
    // Uniform in [0, n - 1]; n must be at least 1.
    int Any(qsizetype n) { return int(std::uniform_int_distribution<qsizetype>(0, n - 1)(Rnd)); }
    qint32 AnyCity() { return O.CityIds.at(Any(O.CityIds.size())); }
    // Each call advances Counter, shared with the e-mail and order numbers, e.g. client 2 at
    // counter 5 gives "k2 n6".
    QString Tag() { return QStringLiteral("k%1 n%2").arg(O.ClientIndex).arg(++Counter); }

    // Reads are journalled with op "read", which CheckJournals skips, so they only show up in
    // timing and failure counts.
    template <class F>
    void Read(const QString &what, F &&read)
    {
        const qint64 seq = Journal.Begin(QStringLiteral("read"), what, 0, 0, QString(), QString());
        if (read())
            Journal.Commit(seq, 0);
        else
            Journal.Fail(seq, TOutcomeStatus::ServerError);
    }

    // Ends a journal entry after a save or delete.
    bool End(qint64 seq, const TOutcome &o)
    {
        if (o.Ok())
            Journal.Commit(seq, o.Id);
        else
            Journal.Fail(seq, o.Status);
        return o.Ok();
    }

    // Picks a shared customer, or half the time one of its own parties; with neither available it
    // does nothing.
    void ReadPartyWindow()
    {
        qint32 id = O.SharedCustomerIds.isEmpty() ? 0 : O.SharedCustomerIds.at(Any(O.SharedCustomerIds.size()));
        if (!Own.isEmpty() && Any(2) == 0)
            id = Own.at(Any(Own.size())).Id;
        if (id == 0)
            return;
        Read(QStringLiteral("window"), [&] {
            TCustomer c(id, Module);
            return c.Load() && c.LoadAddresses() && c.LoadContacts() && c.LoadEvents() && c.LoadScales();
        });
    }

    // The name is unique per client and counter. The NIP is ClientIndex + 1 followed by n + Seed *
    // 100000 padded to nine digits, e.g. client 0, seed 2, n 5 give "1000200005".
    void AddParty()
    {
        TOwnParty p;
        const int n = ++Counter;
        p.Name = QStringLiteral("Obciążenie k%1 nr %2 Łódź").arg(O.ClientIndex).arg(n);
        p.Nip = QStringLiteral("%1%2").arg(O.ClientIndex + 1).arg(n + qint64(O.Seed) * 100000, 9, 10, QChar(u'0'));
        SaveParty(p, true);
    }

    // Only own parties of customer type are changed; the one chance is left alone.
    void ChangeParty()
    {
        QList<int> customers;
        for (int i = 0; i < Own.size(); ++i)
            if (Own.at(i).Type == zorPartyType::Customer)
                customers.append(i);
        if (customers.isEmpty())
            return;
        SaveParty(Own[customers.at(Any(customers.size()))], false);
    }

    // Adds the party (add) or changes its phone, e-mail and head office.
    void SaveParty(TOwnParty &p, bool add)
    {
        TPartyRecord r;
        if (!add) {
            TCustomer c(p.Id, Module);
            if (!c.Load())
                return;
            r.Id = c.Id;
            r.MainAddressId = c.MainAddressId;
            r.ChangeCount = c.ChangeCount;
            r.CustTypeId = c.CustTypeId;
        } else {
            r.CustTypeId = Customers.CustTypes.at(Any(Customers.CustTypes.size())).Id;
        }
        r.Name = p.Name;
        r.Nip = p.Nip;
        r.Phone = QStringLiteral("+48 12 %1").arg(std::uniform_int_distribution<int>(1000000, 9999999)(Rnd));
        r.Email = QStringLiteral("biuro%1@przyklad.pl").arg(++Counter);
        r.Street = QStringLiteral("ul. Żółkiewskiego %1").arg(Any(300) + 1);
        r.Post = QStringLiteral("%1-%2").arg(Any(90) + 10).arg(Any(900) + 100);
        r.CityId = AnyCity();
        r.AuthorId = UserId;
        // Built with the Customer type, as partyState does when checking.
        const QString sum =
            ValuesSum(PartyValues(zorPartyType::Customer, r.Name, r.Nip, r.Phone, r.Email, r.Street, r.Post, r.CityId));
        // Begin comes before the save, so a killed process leaves the entry pending; an add is
        // journalled with id 0 and the name as key.
        const qint64 seq = Journal.Begin(add ? OpAdd : OpChange, EntParty, p.Id, 0, sum, p.Name);
        const TOutcome o = Customers.SaveCustomer(UserId, r);
        // Only a committed add enters Own, so later operations never target a party whose add
        // failed.
        if (End(seq, o) && add) {
            p.Id = o.Id;
            Own.append(p);
        }
    }

    // A demo customer that every client changes: two desks on one record.
    void ChangeShared()
    {
        if (O.SharedCustomerIds.isEmpty())
            return;
        TCustomer c(O.SharedCustomerIds.at(Any(O.SharedCustomerIds.size())), Module);
        if (!c.Load())
            return;
        TPartyRecord r;
        r.Id = c.Id;
        r.Name = c.Name;
        r.Nip = c.Nip;
        r.Regon = c.Regon;
        r.Fax = c.Fax;
        r.Email = c.Email;
        r.Www = c.Www;
        r.Note = c.Note;
        r.Street = c.Street;
        r.Post = c.Post;
        r.CityId = c.CityId;
        r.MainAddressId = c.MainAddressId;
        r.CustTypeId = c.CustTypeId;
        r.AuthorId = c.AuthorId;
        r.ChangeCount = c.ChangeCount;
        r.Phone = QStringLiteral("+48 22 %1").arg(std::uniform_int_distribution<int>(1000000, 9999999)(Rnd));
        // The user looks at the window a moment before saving.
        QThread::msleep(std::uniform_int_distribution<int>(0, 30)(Rnd));
        const qint64 seq = Journal.Begin(OpChange, EntShared, c.Id, 0, QString(), QString());
        End(seq, Customers.SaveCustomer(UserId, r));
    }

    void DeleteParty()
    {
        // Deletes only while it owns at least three parties, so two or more always stay for the
        // other operations.
        if (Own.size() < 3)
            return;
        const int i = Any(Own.size());
        const TOwnParty p = Own.at(i);
        const qint64 seq = Journal.Begin(OpDelete, EntParty, p.Id, 0, QString(), p.Name);
        // Chances must be deleted through the chance manager.
        const TOutcome o = p.Type == zorPartyType::Chance ? Chances.DeleteChance(p.Id) : Customers.DeleteCustomer(p.Id);
        if (End(seq, o))
            Own.removeAt(i);
    }

    // The head office address is never changed or deleted. A delete happens one time in four, and
    // only with more than two other addresses. Otherwise half the time an existing address is
    // changed and half the time a new one is added.
    void SaveAddress()
    {
        if (Own.isEmpty())
            return;
        const TOwnParty &p = Own.at(Any(Own.size()));
        TCustomer c(p.Id, Module);
        if (!c.LoadAddresses())
            return;
        QList<TAddressCust> free;
        for (const TAddressCust &a : c.Addresses)
            if (a.AddressTypeId != zorAddressType::HeadOffice)
                free.append(a);
        const bool del = free.size() > 2 && Any(4) == 0;
        const TAddressCust old = free.isEmpty() || Any(2) == 0 ? TAddressCust() : free.at(Any(free.size()));
        // With no address drawn, a chosen delete falls through to an add.
        if (del && old.Id > 0) {
            const qint64 seq = Journal.Begin(OpDelete, EntAddress, old.Id, p.Id, QString(), QString());
            // The manager returns a bool here, turned into an outcome so End can journal it.
            End(seq, c.DeleteAddress(old.Id) ? TOutcome::Success(old.Id) : TOutcome::ServerFailure());
            return;
        }
        const qint32 type = Customers.AddressTypes.at(Any(Customers.AddressTypes.size())).Id;
        const qint32 city = AnyCity();
        const QString street = QStringLiteral("ul. Źródlana %1").arg(Any(500) + 1);
        const QString post = QStringLiteral("%1-%2").arg(Any(90) + 10).arg(Any(900) + 100);
        const QString sum = ValuesSum(AddressValues(type, city, street, post));
        // An old.Id of 0 means a new address, journalled as an add.
        const qint64 seq = Journal.Begin(old.Id ? OpChange : OpAdd, EntAddress, old.Id, p.Id, sum, QString());
        End(seq, c.SaveAddress(old.Id, type, city, 0, street, post, old.ChangeCount));
    }

    void SaveContact()
    {
        if (Own.isEmpty())
            return;
        const TOwnParty &p = Own.at(Any(Own.size()));
        TCustomer c(p.Id, Module);
        if (!c.LoadContacts())
            return;
        // The same pattern as addresses; a change keeps the person's names and renews position,
        // phone and e-mail.
        const bool del = c.Contacts.size() > 2 && Any(4) == 0;
        const TContactCust old =
            c.Contacts.isEmpty() || Any(2) == 0 ? TContactCust() : c.Contacts.at(Any(c.Contacts.size()));
        if (del && old.Id > 0) {
            const qint64 seq = Journal.Begin(OpDelete, EntContact, old.Id, p.Id, QString(), QString());
            End(seq, c.DeleteContact(old.Id) ? TOutcome::Success(old.Id) : TOutcome::ServerFailure());
            return;
        }
        const QString first = old.Id ? old.FirstName : QStringLiteral("Józef");
        // A new contact's surname carries Tag, so it is unique within the client.
        const QString surname = old.Id ? old.Surname : QStringLiteral("Kowalczyk %1").arg(Tag());
        const qint32 position = Customers.Positions.at(Any(Customers.Positions.size())).Id;
        const QString phone = QStringLiteral("600 %1").arg(std::uniform_int_distribution<int>(100000, 999999)(Rnd));
        const QString email = QStringLiteral("osoba%1@przyklad.pl").arg(++Counter);
        const QString sum = ValuesSum(ContactValues(first, surname, position, phone, email));
        const qint64 seq = Journal.Begin(old.Id ? OpChange : OpAdd, EntContact, old.Id, p.Id, sum, QString());
        End(seq, c.SaveContact(old.Id, position, first, surname, phone, QString(), email, QString(), old.ChangeCount));
    }

    // An id of 0 adds an event with a fresh description; a change keeps the stored description, so
    // the journalled key still matches.
    void SaveEvent(qint32 id)
    {
        TEventRecord r;
        r.Id = id;
        QString description;
        if (id > 0) {
            TEvent e(Events);
            if (!e.LoadEvent(id))
                return;
            r.ChangeCount = e.ChangeCount;
            description = e.Description;
        } else {
            description = QStringLiteral("Przegląd wagi %1").arg(Tag());
        }
        r.Description = description;
        r.TypeId = Events.EventTypes().at(Any(Events.EventTypes().size())).Id;
        r.StatusId = Events.EventStatuses().at(Any(Events.EventStatuses().size())).Id;
        r.AuthorId = UserId;
        r.EventDate = QDateTime::currentDateTime().addDays(Any(20) - 5);
        r.OrderNumber = QStringLiteral("ZK %1").arg(++Counter);
        r.UserIds.append(UserId);
        const int assigned = 2 + Any(3);
        // Two to four shared customers are assigned, or none when there are no shared customers.
        for (int i = 0; i < assigned && !O.SharedCustomerIds.isEmpty(); ++i)
            r.CustomerIds.append(O.SharedCustomerIds.at(Any(O.SharedCustomerIds.size())));
        const QString sum = ValuesSum(EventValues(r.TypeId, r.StatusId, r.Description, r.OrderNumber,
                                                  QList<qint32>(r.UserIds.begin(), r.UserIds.end()),
                                                  QList<qint32>(r.CustomerIds.begin(), r.CustomerIds.end())));
        // The description is the key CheckJournals counts duplicates by.
        const qint64 seq = Journal.Begin(id ? OpChange : OpAdd, EntEvent, id, 0, sum, description);
        const TOutcome o = Events.SaveEvent(r);
        if (End(seq, o) && id == 0)
            OwnEvents.append({o.Id, description});
    }

    // Turns the first own chance back into a customer and stops. Only when it owns no chance does
    // it move a random own party to chances, so this client never holds more than one chance.
    void MoveToChancesAndBack()
    {
        for (TOwnParty &p : Own) {
            if (p.Type == zorPartyType::Chance) {
                const qint64 seq = Journal.Begin(OpToCustomer, EntParty, p.Id, 0, QString(), p.Name);
                if (End(seq, Chances.ChanceToCustomer(p.Id, UserId, p.Name, p.Nip)))
                    p.Type = zorPartyType::Customer;
                return;
            }
        }
        if (Own.isEmpty())
            return;
        TOwnParty &p = Own[Any(Own.size())];
        const qint64 seq = Journal.Begin(OpToChance, EntParty, p.Id, 0, QString(), p.Name);
        if (End(seq, Customers.MoveCustomerToChances(p.Id, UserId, p.Name, p.Nip)))
            p.Type = zorPartyType::Chance;
    }

    // A reference: the options must outlive the client.
    const TLoadOptions &O;
    TJournalWriter Journal;
    qint32 UserId;
    TModuleCustomerManager Module;
    TCustomerManager Customers;
    TModuleChanceManager ChanceModule;
    TChanceManager Chances;
    TEventManager Events;
    std::mt19937 Rnd;
    // Incremented before each use, so names, tags, e-mails and order numbers never repeat within a
    // client.
    int Counter = 0;
    QList<TOwnParty> Own;
    QList<TOwnEvent> OwnEvents;
};

} // namespace

// Returns 1 when the connection, the login or the dictionaries fail, or when an exception is
// thrown; returns 0 after a full run.
int RunLoadClient(const TLoadOptions &o)
{
    // E.g. a journal in /tmp/run and client 3 give /tmp/run/client3.xml, one settings file per
    // client.
    const QString iniPath = QFileInfo(o.Journal).absolutePath() + QStringLiteral("/client%1.xml").arg(o.ClientIndex);
    TIniManager::CreateInitialFile(iniPath);
    TIniManager ini(iniPath);
    ini.LoadSettings();
    TModuleDataBase db(&ini);
    // Without a server user the client connects as SYSDBA with its password.
    const bool ownUser = !o.ServerUser.isEmpty();
    if (!db.ConnectRemote(o.Server(), o.Database, ownUser ? o.ServerPassword : o.SysdbaPassword,
                          ownUser ? o.ServerUser : QStringLiteral("SYSDBA"))) {
        std::fprintf(stderr, "client %d: no connection: %s\n", o.ClientIndex, qPrintable(db.LastError().Cause));
        return 1;
    }
    TUserManager users(db.Connection(), &ini);
    const std::optional<QString> salt = users.PasswordSalt();
    // Without a salt from the server the login is not tried and counts as failed.
    const int userId =
        salt ? users.Login(o.Login, zorPassword::ForServer(o.Login, o.Password, *salt)) : TUserManager::LoginFailed;
    // Any id of 0 or below is a refusal, and the code is printed.
    if (userId <= 0) {
        std::fprintf(stderr, "client %d: login %s refused (%d)\n", o.ClientIndex, qPrintable(o.Login), userId);
        return 1;
    }
    try {
        TLoadClient client(o, db.Connection(), ini, userId);
        if (!client.Prepare()) {
            std::fprintf(stderr, "client %d: the dictionaries could not be read\n", o.ClientIndex);
            return 1;
        }
        client.Run();
    } catch (const std::exception &e) {
        std::fprintf(stderr, "client %d: %s\n", o.ClientIndex, e.what());
        return 1;
    }
    db.CloseConnection();
    return 0;
}
