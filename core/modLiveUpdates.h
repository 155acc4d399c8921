#pragma once
// Live updates between workstations on one server. The server's triggers
// log every change of a record the program shows and post an event; this
// module listens for it on an attachment of its own, reads the changes
// since its last look and posts each one to the main window as the same
// message a local save posts (WM_RECORD_ADDED, _CHANGED, _DELETED with the
// entity code and the id), so the same handlers run. Changes written by
// this workstation's own working attachment are skipped: its windows
// posted them already. Remote connections only; a local database has one
// user.

#include <QElapsedTimer>
#include <QList>
#include <QPointer>
#include <QSet>

#include <memory>

class QObject;
class TFbConnection;
class TFbEventListener;
class TFbTransaction;

// One row of the server's change log (ZMIANY_POBIERZ).
struct TLiveChangeRow {
    qint64 Id = 0;
    int Entity = 0;
    qint32 RecordId = 0;
    int Kind = 0;          // zorChangeKind
    qint64 Attachment = 0; // the writer's attachment
    qint64 AgeMs = 0;      // how long ago the row was written
};

// A message to post: WM_RECORD_ADDED, _CHANGED or _DELETED.
struct TLiveNotice {
    int Msg = 0;
    int Entity = 0;
    qint32 Id = 0;
    bool operator==(const TLiveNotice &o) const { return Msg == o.Msg && Entity == o.Entity && Id == o.Id; }
};

class TModuleLiveUpdates {
public:
    // The event the server's triggers post.
    static constexpr const char *EventName = "TREMOLA_ZMIANY";
    // A row is numbered when it is written but visible only once its
    // transaction commits, so rows younger than this are read again (and
    // skipped when seen) until none can still appear behind them.
    static constexpr qint64 LateCommitMs = 60000;
    // Rows older than this are deleted, at start and then hourly.
    static constexpr int PruneAfterHours = 24;
    static constexpr qint64 PruneEveryMs = 3600000;
    // Lock wait of the listener's own statements (pruning meets other
    // workstations pruning).
    static constexpr int ListenerLockTimeoutSeconds = 1;

    // working: the program's connection; receiver: the main window.
    TModuleLiveUpdates(TFbConnection &working, QObject *receiver);
    ~TModuleLiveUpdates();
    TModuleLiveUpdates(const TModuleLiveUpdates &) = delete;
    TModuleLiveUpdates &operator=(const TModuleLiveUpdates &) = delete;

    // Attaches the listener with the working connection's parameters and
    // starts from the newest change so far. False (nothing started) for a
    // local or closed working connection, or when the server cannot be
    // asked; the engine's text goes to the log.
    bool Start();
    void Stop() noexcept;
    bool IsListening() const;
    TFbEventListener *Listener() const { return FListener.get(); }

    // Reads the changes since the last look and posts them; the listener
    // calls it after every event and reattach. Failures go to the log; the
    // rows are read again next time.
    void ReadChanges();
    int Posted() const { return FPosted; }

    // The messages the rows stand for: rows of the attachments in own are
    // skipped; the rows of one record become one message, or a delete and
    // an add when it was deleted and added again (a party that moved back
    // to its type); a change next to an add or a delete adds nothing.
    static QList<TLiveNotice> Fold(const QList<TLiveChangeRow> &rows, const QSet<qint64> &own);

private:
    void LearnOwnAttachment();
    void Prune();

    TFbConnection &FWorking;
    QPointer<QObject> FReceiver;
    std::unique_ptr<TFbEventListener> FListener;
    std::unique_ptr<TFbTransaction> FTransRead; // on the listener's attachment
    std::unique_ptr<TFbTransaction> FTransOwn;  // on the working attachment
    QSet<qint64> FOwnAttachments;
    quint64 FOwnEpoch = 0;
    qint64 FFloor = 0;  // every row up to this id was handled
    QSet<qint64> FSeen; // rows above FFloor handled already
    QElapsedTimer FSincePrune;
    int FPosted = 0;
};
