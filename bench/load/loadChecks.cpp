/*
 * Checks the database after a load run in two independent passes. CountOrphans reads every
 * single-column foreign key from the Firebird system tables and runs one NOT EXISTS count per key.
 * It then appends fixed counts for the relations in Undeclared. CheckJournals first replays the
 * clients' journal entries into an expected final state per entity and id. It then reads each such
 * record back and sorts every mismatch into lost, resurrected, duplicated or half-written. Each
 * pass opens its own transaction on the given connection and commits it before returning.
 */
#include "loadChecks.h"

#include "fbQuery.h"
#include "fbTransaction.h"
#include "zorConstants.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>

namespace zorLoad {

namespace {

// Relations the schema does not declare, each a count of the rows that
// break it.
struct TRelation {
    // Label under which the count is reported.
    const char *Name;
    // Must return one row whose first column is the count, since Count reads only field 0 of the
    // first row.
    const char *Sql;
};
// The last three count groups, not rows: a pair of ids present three times adds 1, not 2 or 3.
const TRelation Undeclared[] = {
    {"party without its head office address", "SELECT COUNT(*) FROM KLIENCI K WHERE NOT EXISTS (SELECT 1 FROM ADRESY A "
                                              "WHERE A.ID_KLIENT = K.ID AND A.ID_TYP_ADRES = 3)"},
    {"address whose contact person belongs to another party",
     "SELECT COUNT(*) FROM ADRESY A JOIN KONTAKTY K ON K.ID = A.ID_KONTAKT WHERE K.ID_KLIENT <> A.ID_KLIENT"},
    {"scale at an address of another party",
     "SELECT COUNT(*) FROM WAGI W JOIN ADRESY A ON A.ID = W.ID_ADRES WHERE A.ID_KLIENT <> W.ID_KLIENT"},
    {"event contact person of no assigned party",
     "SELECT COUNT(*) FROM ZDARZENIA Z JOIN KONTAKTY K ON K.ID = Z.ID_KONTAKT WHERE NOT EXISTS "
     "(SELECT 1 FROM ZDARZENIA_KLIENCI ZK WHERE ZK.ID_ZDARZENIE = Z.ID AND ZK.ID_KLIENT = K.ID_KLIENT) "
     "AND NOT EXISTS (SELECT 1 FROM ZDARZENIA_WAGI ZW JOIN WAGI W ON W.ID = ZW.ID_WAGA "
     "WHERE ZW.ID_ZDARZENIE = Z.ID AND W.ID_KLIENT = K.ID_KLIENT)"},
    {"user assigned twice to one event",
     "SELECT COUNT(*) FROM (SELECT ID_ZDARZENIE, ID_UZYTKOWNIK FROM ZDARZENIA_UZYTKOWNICY "
     "GROUP BY 1, 2 HAVING COUNT(*) > 1)"},
    {"party assigned twice to one event", "SELECT COUNT(*) FROM (SELECT ID_ZDARZENIE, ID_KLIENT FROM ZDARZENIA_KLIENCI "
                                          "GROUP BY 1, 2 HAVING COUNT(*) > 1)"},
    {"party configured twice for one user",
     "SELECT COUNT(*) FROM (SELECT ID_UZYTKOWNIK, ID_KLIENT FROM UZYTKOWNICY_KLIENCI "
     "GROUP BY 1, 2 HAVING COUNT(*) > 1)"},
};

// Runs the statement in the caller's transaction and returns the first column of the first row, or
// 0 when no row comes back.
qint64 Count(TFbTransaction &tr, const QString &sql)
{
    TFbQuery q(tr, sql);
    q.Open();
    const qint64 n = q.Next() ? q.Field(0).AsBigInt() : 0;
    q.Close();
    return n;
}

// The final state of one record according to the journals.
struct TExpected {
    // Starts false for an entity first seen in the replay; adds and changes set it, deletes clear
    // it.
    bool Present = false;
    // The ValuesSum the client journalled; empty or "-" means there are no values to compare, only
    // presence.
    QString Sum;
    // An add resets it to Customer; to-chance and to-customer entries flip it.
    qint32 Type = zorPartyType::Customer; // parties
    qint32 Parent = 0;                    // addresses and contacts
    // Name or description as journalled, used to count duplicates of parties and events; an empty
    // or "-" key never overwrites a known one.
    QString Key;
    // A killed client's last operation: either state is right.
    bool Unfinished = false;
    // The Alt fields hold the state from before the pending entry, copied from the record as it
    // stood when that entry was replayed.
    QString AltSum;
    bool AltPresent = false;
    qint32 AltType = zorPartyType::Customer;
};

// Returns the first column of all rows for :ID, sorted ascending and comma-joined, so row order
// does not matter: rows 7, 3, 5 give "3,5,7", and no rows give an empty string.
QString Ids(TFbTransaction &tr, const QString &sql, qint32 id)
{
    TFbQuery q(tr, sql);
    q.ParamByName("ID").SetInt(id);
    q.Open();
    QList<qint32> ids;
    while (q.Next())
        ids.append(q.Field(0).AsInt());
    q.Close();
    QStringList parts;
    std::sort(ids.begin(), ids.end());
    for (const qint32 v : ids)
        parts.append(QString::number(v));
    return parts.join(u',');
}

} // namespace

// One pair per declared key, then one per Undeclared entry; a count of -1 marks a key whose names
// failed the pattern and got no query.
TRelationCounts CountOrphans(TFbConnection &connection)
{
    TRelationCounts counts;
    TFbTransaction tr(connection, QStringLiteral("loadChecks"), true);
    // Single-column foreign keys: child table and column, parent table and column.
    TFbQuery fk(tr,
                QStringLiteral("SELECT TRIM(C.RDB$RELATION_NAME), TRIM(CS.RDB$FIELD_NAME), TRIM(P.RDB$RELATION_NAME), "
                               "TRIM(PS.RDB$FIELD_NAME), TRIM(C.RDB$CONSTRAINT_NAME) "
                               "FROM RDB$RELATION_CONSTRAINTS C "
                               "JOIN RDB$REF_CONSTRAINTS R ON R.RDB$CONSTRAINT_NAME = C.RDB$CONSTRAINT_NAME "
                               "JOIN RDB$RELATION_CONSTRAINTS P ON P.RDB$CONSTRAINT_NAME = R.RDB$CONST_NAME_UQ "
                               "JOIN RDB$INDEX_SEGMENTS CS ON CS.RDB$INDEX_NAME = C.RDB$INDEX_NAME "
                               "JOIN RDB$INDEX_SEGMENTS PS ON PS.RDB$INDEX_NAME = P.RDB$INDEX_NAME "
                               "WHERE C.RDB$CONSTRAINT_TYPE = 'FOREIGN KEY' ORDER BY 1, 2"));
    fk.Open();
    struct TFk {
        QString Child, Column, Parent, ParentColumn, Name;
    };
    // All keys are read and the query closed before any count runs on the same transaction.
    QList<TFk> keys;
    while (fk.Next())
        keys.append({fk.Field(0).AsString(), fk.Field(1).AsString(), fk.Field(2).AsString(), fk.Field(3).AsString(),
                     fk.Field(4).AsString()});
    fk.Close();
    // Names from the system tables go into the statements: only plain ones.
    static const QRegularExpression plain(QStringLiteral("^[A-Z][A-Z0-9_$]*$"));
    for (const TFk &k : keys) {
        if (!plain.match(k.Child).hasMatch() || !plain.match(k.Column).hasMatch() || !plain.match(k.Parent).hasMatch()
            || !plain.match(k.ParentColumn).hasMatch()) {
            counts.append({k.Name + QStringLiteral(" (names not checked)"), -1});
            continue;
        }
        // Counts child rows whose key column is set but matches no parent row; rows with a NULL
        // key are not orphans.
        counts.append({QStringLiteral("%1.%2 -> %3").arg(k.Child, k.Column, k.Parent),
                       Count(tr, QStringLiteral("SELECT COUNT(*) FROM %1 C WHERE C.%2 IS NOT NULL AND NOT EXISTS "
                                                "(SELECT 1 FROM %3 P WHERE P.%4 = C.%2)")
                                     .arg(k.Child, k.Column, k.Parent, k.ParentColumn))});
    }
    // Relations the schema does not enforce come after the declared ones, in the order of
    // Undeclared.
    for (const TRelation &r : Undeclared)
        counts.append({QString::fromUtf8(r.Name), Count(tr, QString::fromUtf8(r.Sql))});
    tr.Commit();
    return counts;
}

// Entries are replayed in list order and each overwrites the record's state, so per record they
// must come in the order the operations were written.
TCheckResult CheckJournals(TFbConnection &connection, const QList<TJournalEntry> &entries)
{
    TCheckResult result;
    // Final states by entity and id; pending adds by entity and key.
    QHash<QString, QHash<qint32, TExpected>> expect;
    // A pending add carries no server id (the client journals an add before it has one), so it can
    // only be checked by key.
    QList<TJournalEntry> pendingAdds;
    // Party id to whether its delete was committed; only true entries make the party's addresses
    // and contacts count as gone.
    QHash<qint32, bool> deletedParties;
    QList<qint32> unfinishedDeletes; // parties whose delete a killed client left open
    // Ids of shared customers with a committed change; every client edits these, so only their
    // existence is checked.
    QList<qint32> sharedIds;
    for (const TJournalEntry &e : entries) {
        // A failed operation changed nothing and a read never does, so neither affects the
        // expected state.
        if (e.State == TJournalEntry::Failed || e.Op == QLatin1String("read"))
            continue;
        if (e.Entity == EntShared) {
            if (e.State == TJournalEntry::Committed)
                sharedIds.append(e.Id);
            continue;
        }
        if (e.State == TJournalEntry::Pending && e.Op == OpAdd) {
            pendingAdds.append(e);
            continue;
        }
        // First access default-constructs an absent, customer-typed record.
        TExpected &x = expect[e.Entity][e.Id];
        // Copied before this entry is applied, so a pending entry can keep the previous state as
        // its alternative.
        const TExpected before = x;
        if (e.Op == OpAdd || e.Op == OpChange) {
            x.Present = true;
            x.Sum = e.Sum;
            x.Parent = e.Parent;
            if (e.Op == OpAdd)
                x.Type = zorPartyType::Customer;
            if (!e.Key.isEmpty() && e.Key != QLatin1String("-"))
                x.Key = e.Key;
        } else if (e.Op == OpDelete) {
            x.Present = false;
            x.Parent = e.Parent;
            if (!e.Key.isEmpty() && e.Key != QLatin1String("-"))
                x.Key = e.Key;
            // A pending delete is recorded here too but removed again below.
            if (e.Entity == EntParty)
                deletedParties.insert(e.Id, e.State == TJournalEntry::Committed);
        } else if (e.Op == OpToChance) {
            x.Type = zorPartyType::Chance;
        } else if (e.Op == OpToCustomer) {
            x.Type = zorPartyType::Customer;
        }
        if (e.State == TJournalEntry::Pending) {
            // Unfinished (its client was killed): the state before is right too.
            x.Unfinished = true;
            x.AltPresent = before.Present;
            x.AltSum = before.Sum;
            x.AltType = before.Type;
            // A pending party delete may or may not have taken its children with it, so it is
            // tracked apart and its missing children are accepted.
            if (e.Op == OpDelete && e.Entity == EntParty) {
                deletedParties.remove(e.Id);
                unfinishedDeletes.append(e.Id);
            }
        }
    }

    // Every read-back below shares this one transaction.
    TFbTransaction tr(connection, QStringLiteral("loadChecks"), true);
    // Adds one to the chosen counter and logs the line, so each counter matches its share of
    // Problems.
    auto problem = [&](int &counter, const QString &text) {
        ++counter;
        result.Problems.append(text);
    };
    // Parties: values, type, and their name once.
    auto partyState = [&](qint32 id, QString &sum, qint32 &type) {
        TFbQuery q(tr,
                   QStringLiteral("SELECT K.TYP, K.NAZWA, K.NIP, K.TELEFON, K.EMAIL, A.ULICA, A.POCZTA, A.ID_MIASTO "
                                  "FROM KLIENCI K LEFT JOIN ADRESY A ON A.ID_KLIENT = K.ID AND A.ID_TYP_ADRES = :T "
                                  "WHERE K.ID = :ID"));
        // The LEFT JOIN keeps a party without a head office address and yields its address fields
        // as NULL.
        q.ParamByName("T").SetInt(zorAddressType::HeadOffice);
        q.ParamByName("ID").SetInt(id);
        q.Open();
        const bool found = q.Next();
        if (found) {
            type = q.Field(0).AsInt();
            sum = ValuesSum(PartyValues(zorPartyType::Customer, q.Field(1).AsString(), q.Field(2).AsString(),
                                        q.Field(3).AsString(), q.Field(4).AsString(), q.Field(5).AsString(),
                                        q.Field(6).AsString(), q.Field(7).AsInt()));
        }
        q.Close();
        return found;
    };
    // Any entity other than an address is read from the contacts table; parent receives the row's
    // ID_KLIENT.
    auto childState = [&](const QString &entity, qint32 id, QString &sum, qint32 &parent) {
        const bool address = entity == EntAddress;
        TFbQuery q(tr, address ? QStringLiteral("SELECT ID_TYP_ADRES, ID_MIASTO, ULICA, POCZTA, ID_KLIENT "
                                                "FROM ADRESY WHERE ID = :ID")
                               : QStringLiteral("SELECT IMIE, NAZWISKO, ID_STANOWISKO, TELEFON_1, EMAIL, ID_KLIENT "
                                                "FROM KONTAKTY WHERE ID = :ID"));
        q.ParamByName("ID").SetInt(id);
        q.Open();
        const bool found = q.Next();
        if (found) {
            sum = address ? ValuesSum(AddressValues(q.Field(0).AsInt(), q.Field(1).AsInt(), q.Field(2).AsString(),
                                                    q.Field(3).AsString()))
                          : ValuesSum(ContactValues(q.Field(0).AsString(), q.Field(1).AsString(), q.Field(2).AsInt(),
                                                    q.Field(3).AsString(), q.Field(4).AsString()));
            // ID_KLIENT is the last column of each statement: index 4 for addresses, 5 for
            // contacts.
            parent = q.Field(address ? 4 : 5).AsInt();
        }
        q.Close();
        return found;
    };
    auto eventState = [&](qint32 id, QString &sum) {
        TFbQuery q(tr, QStringLiteral("SELECT ID_TYP, ID_STATUS, OPIS, NR_SUBIEKT FROM ZDARZENIA WHERE ID = :ID"));
        q.ParamByName("ID").SetInt(id);
        q.Open();
        const bool found = q.Next();
        qint32 type = 0, status = 0;
        QString description, order;
        if (found) {
            type = q.Field(0).AsInt();
            status = q.Field(1).AsInt();
            description = q.Field(2).AsString();
            order = q.Field(3).AsString();
        }
        // Closed before the assignment lists are read through Ids on the same transaction.
        q.Close();
        if (found) {
            auto list = [&](const QString &sql) {
                QList<qint32> ids;
                // Splitting with SkipEmptyParts turns an event with no assignments into an empty
                // list rather than a list holding 0.
                for (const QString &s : Ids(tr, sql, id).split(u',', Qt::SkipEmptyParts))
                    ids.append(s.toInt());
                return ids;
            };
            sum = ValuesSum(EventValues(
                type, status, description, order,
                list(QStringLiteral("SELECT ID_UZYTKOWNIK FROM ZDARZENIA_UZYTKOWNICY WHERE ID_ZDARZENIE = :ID")),
                list(QStringLiteral("SELECT ID_KLIENT FROM ZDARZENIA_KLIENCI WHERE ID_ZDARZENIE = :ID"))));
        }
        return found;
    };
    // Parties are counted by name, every other entity by event description.
    auto countByKey = [&](const QString &entity, const QString &key) {
        TFbQuery q(tr, entity == EntParty ? QStringLiteral("SELECT COUNT(*) FROM KLIENCI WHERE NAZWA = :K")
                                          : QStringLiteral("SELECT COUNT(*) FROM ZDARZENIA WHERE OPIS = :K"));
        q.ParamByName("K").SetString(key);
        q.Open();
        const qint64 n = q.Next() ? q.Field(0).AsBigInt() : 0;
        q.Close();
        return n;
    };

    for (auto ent = expect.cbegin(); ent != expect.cend(); ++ent) {
        const QString &entity = ent.key();
        for (auto it = ent.value().cbegin(); it != ent.value().cend(); ++it) {
            const qint32 id = it.key();
            const TExpected &x = it.value();
            ++result.Checked;
            QString sum;
            qint32 type = 0, parent = 0;
            bool found = false;
            if (entity == EntParty)
                found = partyState(id, sum, type);
            else if (entity == EntEvent)
                found = eventState(id, sum);
            else
                found = childState(entity, id, sum, parent);
            bool present = x.Present;
            // Addresses and contacts go with their party.
            if ((entity == EntAddress || entity == EntContact) && deletedParties.value(x.Parent, false))
                present = false;
            const QString what = QStringLiteral("%1 %2").arg(entity).arg(id);
            // Presence must agree; an absent record needs nothing more; the sum is compared only
            // when one was journalled, and the type only for parties.
            auto matches = [&](bool p, const QString &s, qint32 t) {
                if (p != found)
                    return false;
                if (!p)
                    return true;
                if (!s.isEmpty() && s != QLatin1String("-") && s != sum)
                    return false;
                return entity != EntParty || t == type;
            };
            const bool child = entity == EntAddress || entity == EntContact;
            // The cases are tried in order: the final state, a missing child of a party whose
            // delete is unfinished, the state before an unfinished entry. Only when none of these
            // holds is the record classified as a problem.
            if (matches(present, x.Sum, x.Type))
                ;
            else if (child && unfinishedDeletes.contains(x.Parent) && !found)
                ;
            else if (x.Unfinished && matches(x.AltPresent, x.AltSum, x.AltType))
                ;
            else if (x.Unfinished)
                problem(result.HalfWritten, what + QStringLiteral(": the unfinished operation is partly there"));
            else if (present && !found)
                problem(result.Lost, what + QStringLiteral(": a committed save is missing"));
            else if (!present && found)
                problem(result.Resurrected, what + QStringLiteral(": a committed delete is still there"));
            else
                problem(result.Lost, what + QStringLiteral(": other values than the last committed save"));
            // Only found parties and events with a known key are counted; e.g. a name present
            // twice gives n = 2 and one Duplicated problem.
            if (found && !x.Key.isEmpty() && (entity == EntParty || entity == EntEvent)) {
                const qint64 n = countByKey(entity, x.Key);
                if (n != 1)
                    problem(result.Duplicated, what + QStringLiteral(": \"%1\" is there %2 times").arg(x.Key).arg(n));
            }
        }
    }
    // An add its client never heard the end of: there once or not at all.
    for (const TJournalEntry &e : pendingAdds) {
        ++result.Checked;
        // Zero or one copy is acceptable for an add whose outcome the client never saw.
        if ((e.Entity == EntParty || e.Entity == EntEvent) && countByKey(e.Entity, e.Key) > 1)
            problem(result.Duplicated,
                    QStringLiteral("%1 \"%2\": an unfinished add is there more than once").arg(e.Entity, e.Key));
    }
    // Only existence is checked, as concurrent edits leave no single expected value.
    for (const qint32 id : sharedIds) {
        ++result.Checked;
        QString sum;
        qint32 type = 0;
        if (!partyState(id, sum, type))
            problem(result.Lost, QStringLiteral("shared party %1 is gone").arg(id));
    }
    tr.Commit();
    return result;
}

} // namespace zorLoad
