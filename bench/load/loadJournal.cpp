/*
 * Builds the value lists whose checksums go into journal lines, names outcome statuses, and writes
 * and reads the tab-separated journal. The builders turn every field into text in a fixed order,
 * so the client that saved a record and the check that reads it back get the same checksum only
 * when they pass the same fields in the same order. TJournalWriter numbers operations from 1
 * within each file. ReadJournal keeps the entries in the order their B lines appear and attaches
 * each C or F line to the B line with the same number.
 */
#include "loadJournal.h"

#include <QCryptographicHash>
#include <QHash>

#include <algorithm>
#include <stdexcept>

namespace zorLoad {

// Joins with the 0x1f control character so that ["a","bc"] and ["ab","c"] hash differently, then
// keeps the first 16 hex digits (64 bits) of the SHA-1.
QString ValuesSum(const QStringList &values)
{
    const QByteArray joined = values.join(QChar(0x1f)).toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(joined, QCryptographicHash::Sha1).toHex().left(16));
}

QStringList PartyValues(qint32 partyType, const QString &name, const QString &nip, const QString &phone,
                        const QString &email, const QString &street, const QString &post, qint32 cityId)
{
    return {QString::number(partyType), name, nip, phone, email, street, post, QString::number(cityId)};
}

QStringList AddressValues(qint32 typeId, qint32 cityId, const QString &street, const QString &post)
{
    return {QString::number(typeId), QString::number(cityId), street, post};
}

QStringList ContactValues(const QString &firstName, const QString &surname, qint32 positionId, const QString &phone,
                          const QString &email)
{
    return {firstName, surname, QString::number(positionId), phone, email};
}

// The id lists come by value, so the sorting below leaves the caller's lists alone.
QStringList EventValues(qint32 typeId, qint32 statusId, const QString &description, const QString &order,
                        QList<qint32> userIds, QList<qint32> customerIds)
{
    // Sorts and removes repeats so that neither the order nor duplicates change the checksum, e.g.
    // {5,2,5} becomes "2,5".
    auto join = [](QList<qint32> &ids) {
        std::sort(ids.begin(), ids.end());
        ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
        QStringList parts;
        for (const qint32 id : ids)
            parts.append(QString::number(id));
        return parts.join(u',');
    };
    return {QString::number(typeId), QString::number(statusId), description, order, join(userIds), join(customerIds)};
}

QString OutcomeName(TOutcomeStatus status)
{
    switch (status) {
    case TOutcomeStatus::Ok: return QStringLiteral("ok");
    case TOutcomeStatus::DuplicateName: return QStringLiteral("duplicate name");
    case TOutcomeStatus::DuplicateNip: return QStringLiteral("duplicate NIP");
    case TOutcomeStatus::DuplicateLogin: return QStringLiteral("duplicate login");
    case TOutcomeStatus::DuplicateSerial: return QStringLiteral("duplicate serial");
    case TOutcomeStatus::LoginNeedsPassword: return QStringLiteral("login needs password");
    case TOutcomeStatus::WrongPassword: return QStringLiteral("wrong password");
    case TOutcomeStatus::NotAuthor: return QStringLiteral("not author");
    case TOutcomeStatus::HasScales: return QStringLiteral("has scales");
    case TOutcomeStatus::InUse: return QStringLiteral("in use");
    case TOutcomeStatus::NotFound: return QStringLiteral("not found");
    case TOutcomeStatus::Refused: return QStringLiteral("refused");
    case TOutcomeStatus::FileUnreadable: return QStringLiteral("file unreadable");
    case TOutcomeStatus::FileTooLarge: return QStringLiteral("file too large");
    case TOutcomeStatus::ConnectionLost: return QStringLiteral("connection lost");
    case TOutcomeStatus::ChangedMeanwhile: return QStringLiteral("changed meanwhile");
    case TOutcomeStatus::ServerError: return QStringLiteral("server error");
    }
    // Reached only for a value outside the listed statuses; it is shown by its number.
    return QStringLiteral("status %1").arg(int(status));
}

TJournalWriter::TJournalWriter(const QString &path) : File_(path)
{
    // Truncate empties a file left at the same path; Unbuffered sends each write to the file with
    // no buffer in the process.
    if (!File_.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        throw std::runtime_error("cannot create the journal " + path.toStdString());
}

qint64 TJournalWriter::Begin(const QString &op, const QString &entity, qint32 id, qint32 parent, const QString &sum,
                             const QString &key)
{
    // The first Begin on a writer returns 1.
    const qint64 seq = ++Seq_;
    // Tabs and newlines in the key become spaces so the key can neither add fields nor split the
    // line; an empty key or sum is written as "-".
    QString k = key.isEmpty() ? QStringLiteral("-") : key;
    k.replace(u'\t', u' ').replace(u'\n', u' ');
    // The two-argument arg fills %2 and %3 with op and entity, which are the lowest placeholders
    // left after %1.
    Write(QStringLiteral("B\t%1\t%2\t%3\t%4\t%5\t%6\t%7")
              .arg(seq)
              .arg(op, entity)
              .arg(id)
              .arg(parent)
              .arg(sum.isEmpty() ? QStringLiteral("-") : sum, k));
    return seq;
}

void TJournalWriter::Commit(qint64 seq, qint32 id)
{
    Write(QStringLiteral("C\t%1\t%2").arg(seq).arg(id));
}

void TJournalWriter::Fail(qint64 seq, TOutcomeStatus status)
{
    Write(QStringLiteral("F\t%1\t%2").arg(seq).arg(OutcomeName(status)));
}

void TJournalWriter::Write(const QString &line)
{
    // One write() per line: a kill leaves whole lines, or one cut short.
    const QByteArray bytes = (line + u'\n').toUtf8();
    // A short write throws instead of leaving the line silently incomplete.
    if (File_.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write the journal");
}

// On an open failure it returns an empty list. A bad line does not stop the reading: the entries
// read so far are still returned, and error keeps the message of the last bad line.
QList<TJournalEntry> ReadJournal(const QString &path, int client, QString *error)
{
    QList<TJournalEntry> entries;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("cannot read %1").arg(path);
        return entries;
    }
    const QByteArray all = f.readAll();
    // Maps a sequence number to its entry's index; a repeated B number is overwritten, so later C
    // or F lines go to the latest entry.
    QHash<qint64, qsizetype> bySeq;
    qsizetype start = 0;
    while (start < all.size()) {
        const qsizetype end = all.indexOf('\n', start);
        // A last line with no newline is dropped, never parsed as a partial entry.
        if (end < 0)
            break; // cut short by a kill
        const QStringList p = QString::fromUtf8(all.mid(start, end - start)).split(u'\t');
        start = end + 1;
        // A B line needs at least 8 fields; any extra fields are ignored.
        if (p.size() >= 8 && p[0] == QLatin1String("B")) {
            TJournalEntry e;
            e.Client = client;
            e.Seq = p[1].toLongLong();
            e.Op = p[2];
            e.Entity = p[3];
            e.Id = p[4].toInt();
            e.Parent = p[5].toInt();
            e.Sum = p[6];
            e.Key = p[7];
            bySeq.insert(e.Seq, entries.size());
            entries.append(e);
        } else if (p.size() >= 3 && bySeq.contains(p[1].toLongLong())) {
            TJournalEntry &e = entries[bySeq.value(p[1].toLongLong())];
            if (p[0] == QLatin1String("C")) {
                e.State = TJournalEntry::Committed;
                // The committed id replaces the one written at Begin.
                e.Id = p[2].toInt();
            } else if (p[0] == QLatin1String("F")) {
                e.State = TJournalEntry::Failed;
                e.Status = p[2];
            }
        } else if (error) {
            *error = QStringLiteral("%1: a line that is no journal line").arg(path);
        }
    }
    return entries;
}

} // namespace zorLoad
