#pragma once
// What the generic dictionary windows need from a dictionary's manager:
// the rows of its list, saving and deleting one entry, and the manager's
// id of the last saved (or chosen) entry. Each dictionary adapts its
// manager's operations to this interface in a few lines.

#include "zorOutcome.h"

#include <QList>
#include <QString>
#include <QVariantList>

class TIniManager;

// One row of a dictionary list. Note is empty for dictionaries without one.
// Extra holds the values of the dictionary's extra columns (TDictKind::
// ExtraColumns) in their order; values past those columns travel with the
// row unseen (the ids behind a shown name, for the detail window).
struct TDictRow {
    qint32 Id = 0;
    QString Name;
    QString Note;
    QVariantList Extra = {};
};

class TDictSource {
public:
    virtual ~TDictSource() = default;

    // Reads the rows the list window shows, filtered by the (trimmed) text
    // where the dictionary has a search. False when the read failed; the
    // rows are then left as they were.
    virtual bool ListRows(const QString &text, QList<TDictRow> &rows) { return false; }
    // The list window is going away: the manager may release its list.
    virtual void CloseList() {}
    // Saves an entry (id 0 adds one): Ok with the entry's id,
    // DuplicateName, or the failure.
    virtual TOutcome Save(qint32 id, const QString &name, const QString &note) = 0;
    // The save of a detail window with fields of its own: extra holds their
    // values as the window collected them (TFormDictDetail::ExtraValues).
    // A dictionary without such fields saves the name and note.
    virtual TOutcome SaveEntry(qint32 id, const QString &name, const QString &note, const QVariantList &extra)
    {
        return Save(id, name, note);
    }
    // Ok when the entry was deleted.
    virtual TOutcome Delete(qint32 id) { return TOutcome::Failed(TOutcomeStatus::Refused); }
    // The manager's id of the last saved entry; a list window in choosing
    // mode stores the chosen id there too.
    virtual qint32 LastId() const { return 0; }
    virtual void SetLastId(qint32 id) {}
    // The settings the windows take their toolbar style from (may be null).
    virtual TIniManager *Settings() const { return nullptr; }
};
