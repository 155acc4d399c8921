#pragma once
// The checks after a load run, on the database and the clients' journals:
//   - every committed save is there exactly once with the values it saved
//     last, every committed delete is gone (with what went with it);
//   - the one operation a killed client left unfinished is either wholly
//     there or wholly absent;
//   - no orphan rows: one query per foreign relation of the schema, the
//     declared ones read from the system tables, the others listed here.

#include "loadJournal.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class TFbConnection;

namespace zorLoad {

// Counts of rows that break one relation, by the relation's name.
using TRelationCounts = QList<QPair<QString, qint64>>;

// One query per relation; the declared ones come from the database itself.
TRelationCounts CountOrphans(TFbConnection &connection);

struct TCheckResult {
    int Checked = 0;      // records whose final state was compared
    int Lost = 0;         // committed saves missing or with other values
    int Resurrected = 0;  // committed deletes still there
    int Duplicated = 0;   // saves present more than once
    int HalfWritten = 0;  // an unfinished operation that is partly there
    QStringList Problems; // a line for each of the above
};

TCheckResult CheckJournals(TFbConnection &connection, const QList<TJournalEntry> &entries);

} // namespace zorLoad
