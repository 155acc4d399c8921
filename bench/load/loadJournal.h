#pragma once
// The journal of one load client: a line before every save or delete it
// starts and one after it ends, written straight to the file (no buffer in
// the process), so that a client killed at any moment leaves every commit
// it was told of, and at most one operation whose end is unknown.
//
//   B <seq> <op> <entity> <id> <parent> <sum> <key>   started
//   C <seq> <id>                                      committed (id: the record's)
//   F <seq> <status>                                  refused or failed
//
// sum is the checksum of the values saved (ValuesSum), key the record's
// unique text (a party's name, an event's description) or "-".

#include "zorOutcome.h"

#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

namespace zorLoad {

// Operations and entities of the journal.
inline const QString OpAdd = QStringLiteral("add");
inline const QString OpChange = QStringLiteral("change");
inline const QString OpDelete = QStringLiteral("delete");
inline const QString OpToChance = QStringLiteral("tochance");
inline const QString OpToCustomer = QStringLiteral("tocustomer");
inline const QString EntParty = QStringLiteral("party");
inline const QString EntAddress = QStringLiteral("address");
inline const QString EntContact = QStringLiteral("contact");
inline const QString EntEvent = QStringLiteral("event");
inline const QString EntShared = QStringLiteral("shared"); // a demo customer any client changes

// The checksum of a record's values, as the client saved them and as the
// checks read them back.
QString ValuesSum(const QStringList &values);
QStringList PartyValues(qint32 partyType, const QString &name, const QString &nip, const QString &phone,
                        const QString &email, const QString &street, const QString &post, qint32 cityId);
QStringList AddressValues(qint32 typeId, qint32 cityId, const QString &street, const QString &post);
QStringList ContactValues(const QString &firstName, const QString &surname, qint32 positionId, const QString &phone,
                          const QString &email);
QStringList EventValues(qint32 typeId, qint32 statusId, const QString &description, const QString &order,
                        QList<qint32> userIds, QList<qint32> customerIds);

// A name for each outcome, for the failure counts.
QString OutcomeName(TOutcomeStatus status);

struct TJournalEntry {
    enum TState { Pending, Committed, Failed };
    int Client = 0;
    qint64 Seq = 0;
    QString Op;
    QString Entity;
    qint32 Id = 0;
    qint32 Parent = 0;
    QString Sum;
    QString Key;
    TState State = Pending;
    QString Status; // of a failed one
};

class TJournalWriter {
public:
    // Creates the file (throws std::runtime_error when it cannot).
    explicit TJournalWriter(const QString &path);
    // Returns the sequence number of the operation.
    qint64 Begin(const QString &op, const QString &entity, qint32 id, qint32 parent, const QString &sum,
                 const QString &key);
    void Commit(qint64 seq, qint32 id);
    void Fail(qint64 seq, TOutcomeStatus status);

private:
    void Write(const QString &line);
    QFile File_;
    qint64 Seq_ = 0;
};

// Reads a journal: entries in the order they began. A last line cut short
// (the client killed while writing it) is left out.
QList<TJournalEntry> ReadJournal(const QString &path, int client, QString *error = nullptr);

} // namespace zorLoad
