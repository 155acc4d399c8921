/*
 * Turns rows of a change log in the database into record added, deleted and changed messages
 * posted to a receiver object. Start opens a separate listener connection only for a remote
 * working connection, reads the starting floor from ZMIANY_OSTATNIA, and learns the working
 * connection's own attachment id so that its own changes are skipped. Each listener event runs
 * ReadChanges, which reads rows from the floor, skips ids already posted, folds the rest per
 * record with Fold, and posts one message per remaining kind. Prune asks the database at intervals
 * to delete old rows. Stop drops the read transactions before the listener.
 */
#include "modLiveUpdates.h"

#include "fbConnection.h"
#include "fbError.h"
#include "fbEvents.h"
#include "fbQuery.h"
#include "fbRun.h"
#include "fbTransaction.h"
#include "zorConstants.h"
#include "zorLog.h"
#include "zorNotify.h"

#include <QHash>

namespace {

const QString LogContext = QStringLiteral("live updates");

int MessageOf(int kind)
{
    // Any kind other than Added or Deleted, including Changed and unknown values, becomes
    // WM_RECORD_CHANGED.
    switch (kind) {
    case zorChangeKind::Added: return WM_RECORD_ADDED;
    case zorChangeKind::Deleted: return WM_RECORD_DELETED;
    default: return WM_RECORD_CHANGED;
    }
}

} // namespace

TModuleLiveUpdates::TModuleLiveUpdates(TFbConnection &working, QObject *receiver)
    : FWorking(working), FReceiver(receiver)
{}

TModuleLiveUpdates::~TModuleLiveUpdates()
{
    Stop();
}

bool TModuleLiveUpdates::IsListening() const
{
    return FListener && FListener->IsListening();
}

bool TModuleLiveUpdates::Start()
{
    // Any earlier listener is dropped first. A local or disconnected working connection returns
    // false with nothing running.
    Stop();
    if (!FWorking.IsConnected() || FWorking.Params().local)
        return false;
    TFbConnectParams params = FWorking.Params();
    // Only the listener's copy gets the listener lock timeout; the working connection's own
    // parameters are unchanged.
    params.lockTimeoutSeconds = ListenerLockTimeoutSeconds;
    FListener = std::make_unique<TFbEventListener>(QByteArray(EventName));
    try {
        // The callback runs ReadChanges on each event. A callback that arrives before FTransRead
        // exists returns early through ReadChanges' null check.
        FListener->Start(params, [this] { ReadChanges(); });
        FTransRead =
            std::make_unique<TFbTransaction>(FListener->Connection(), QStringLiteral("TransLiveUpdates"), true);
        TFbQuery q(*FTransRead, QStringLiteral("SELECT OSTATNIE_ID FROM ZMIANY_OSTATNIA"));
        q.Open();
        // When the query returns no row, the floor starts at 0.
        FFloor = q.Next() ? q.Field(0).AsBigInt() : 0;
        q.Close();
        FTransRead->Commit();
    } catch (const TFbError &e) {
        zorLog::Write(LogContext, e.Message());
        // On failure everything is torn down and false is returned, so Start can simply be called
        // again.
        Stop();
        return false;
    }
    // State from an earlier run is cleared only after a successful start. Learning the own
    // attachment comes next, and the first prune also starts the prune clock.
    FSeen.clear();
    FOwnAttachments.clear();
    FOwnEpoch = 0;
    LearnOwnAttachment();
    Prune();
    return true;
}

void TModuleLiveUpdates::Stop() noexcept
{
    FTransRead.reset();
    FTransOwn.reset();
    FListener.reset();
}

void TModuleLiveUpdates::LearnOwnAttachment()
{
    // After a reconnect the working connection has a new attachment id;
    // rows of the old one may still arrive, so every id is kept.
    if (!FWorking.IsConnected() || FWorking.Epoch() == FOwnEpoch)
        return;
    // The transaction is made lazily on the working connection, because the attachment id to skip
    // is that of the connection making the changes.
    if (!FTransOwn)
        FTransOwn = std::make_unique<TFbTransaction>(FWorking, QStringLiteral("TransLiveOwn"), true);
    const qint64 own = FbRun(*FTransOwn, qint64(0), [this] {
        TFbQuery q(*FTransOwn, QStringLiteral("SELECT ID_POLACZENIE FROM ZMIANY_OSTATNIA"));
        q.Open();
        const qint64 id = q.Next() ? q.Field(0).AsBigInt() : 0;
        q.Close();
        return id;
    });
    // A zero id leaves FOwnEpoch as it was, so the next call asks again.
    if (own > 0) {
        FOwnAttachments.insert(own);
        FOwnEpoch = FWorking.Epoch();
    }
}

void TModuleLiveUpdates::ReadChanges()
{
    if (!FListener || !FTransRead)
        return;
    LearnOwnAttachment();
    QList<TLiveChangeRow> fresh;
    // The floor advances on a local copy and is stored only after the read has committed.
    qint64 floor = FFloor;
    try {
        TFbQuery q(*FTransRead, QStringLiteral("SELECT ID, ENCJA, ID_REKORD, RODZAJ, ID_POLACZENIE, WIEK_MS "
                                               "FROM ZMIANY_POBIERZ(:OD_ID)"));
        q.ParamByName("OD_ID").SetBigInt(FFloor);
        q.Open();
        const int cId = q.FieldIndex("ID"), cEntity = q.FieldIndex("ENCJA"), cRecord = q.FieldIndex("ID_REKORD"),
                  cKind = q.FieldIndex("RODZAJ"), cAttachment = q.FieldIndex("ID_POLACZENIE"),
                  cAge = q.FieldIndex("WIEK_MS");
        bool settled = true;
        while (q.Next()) {
            TLiveChangeRow row;
            row.Id = q.Field(cId).AsBigInt();
            row.Entity = q.Field(cEntity).AsInt();
            row.RecordId = q.Field(cRecord).AsInt();
            row.Kind = q.Field(cKind).AsInt();
            row.Attachment = q.Field(cAttachment).AsBigInt();
            row.AgeMs = q.Field(cAge).AsBigInt();
            // The floor moves over the leading rows old enough that no
            // row before them can still commit.
            settled = settled && row.AgeMs >= LateCommitMs;
            // If LateCommitMs were 500, rows aged 900, 700, 100 and 800 would move the floor to
            // the second row's Id. Once one row is too young, later old rows no longer move it.
            if (settled)
                floor = row.Id;
            // FSeen holds ids above the floor that were already taken, so rows read again because
            // the floor has not passed them are posted only once.
            if (!FSeen.contains(row.Id)) {
                FSeen.insert(row.Id);
                fresh.append(row);
            }
        }
        q.Close();
        FTransRead->Commit();
    } catch (const TFbError &e) {
        FTransRead->Rollback();
        // A lost link is the listener's to restore; it reads again then.
        zorLog::Write(LogContext, e.Message());
        // This batch's ids are unmarked so the next read posts them, and the floor stays where it
        // was.
        for (const TLiveChangeRow &row : std::as_const(fresh))
            FSeen.remove(row.Id);
        return;
    }
    if (floor > FFloor) {
        FFloor = floor;
        // Ids at or below the new floor are dropped, since the floor now covers them.
        for (auto it = FSeen.begin(); it != FSeen.end();)
            it = *it <= FFloor ? FSeen.erase(it) : std::next(it);
    }
    for (const TLiveNotice &n : Fold(fresh, FOwnAttachments)) {
        zorPostMessage(FReceiver, n.Msg, n.Entity, n.Id);
        ++FPosted;
    }
    // Pruning runs at most once per PruneEveryMs, and only when a change event arrives.
    if (!FSincePrune.isValid() || FSincePrune.elapsed() >= PruneEveryMs)
        Prune();
}

void TModuleLiveUpdates::Prune()
{
    FSincePrune.start();
    if (!FListener)
        return;
    // Uses its own short transaction on the listener's connection; a failure is rolled back and
    // logged, never thrown.
    TFbTransaction tr(FListener->Connection(), QStringLiteral("TransLivePrune"));
    try {
        TFbQuery q(tr, QStringLiteral("SELECT USUNIETE FROM ZMIANY_USUN_STARE(:GODZINY)"));
        q.ParamByName("GODZINY").SetInt(PruneAfterHours);
        q.Open();
        // The single result row is fetched so that the procedure runs; its USUNIETE value is not
        // read.
        q.Next();
        q.Close();
        tr.Commit();
    } catch (const TFbError &e) {
        tr.Rollback();
        zorLog::Write(LogContext, e.Message());
    }
}

QList<TLiveNotice> TModuleLiveUpdates::Fold(const QList<TLiveChangeRow> &rows, const QSet<qint64> &own)
{
    // The kinds of each record, records in the order of their first row.
    QList<QPair<int, qint32>> order;
    // Rows from own attachments are dropped, and kinds are grouped per entity and record. Example:
    // Added, Changed, Deleted gives nothing; Deleted, Added, Changed gives Deleted then Added;
    // Changed, Changed gives a single Changed.
    QHash<QPair<int, qint32>, QList<int>> kinds;
    for (const TLiveChangeRow &row : rows) {
        if (own.contains(row.Attachment))
            continue;
        const QPair<int, qint32> key(row.Entity, row.RecordId);
        auto it = kinds.find(key);
        if (it == kinds.end()) {
            order.append(key);
            it = kinds.insert(key, {});
        }
        it->append(row.Kind);
    }
    QList<TLiveNotice> notices;
    for (const QPair<int, qint32> &key : std::as_const(order)) {
        QList<int> folded;
        for (const int kind : kinds.value(key)) {
            if (kind == zorChangeKind::Changed)
                continue; // the add or delete beside it reads the record anew
            if (!folded.isEmpty() && folded.last() == kind)
                continue;
            if (kind == zorChangeKind::Deleted && !folded.isEmpty() && folded.last() == zorChangeKind::Added) {
                folded.removeLast(); // added and deleted again: nothing to show
                continue;
            }
            folded.append(kind);
        }
        // A record whose rows are all Changed still yields one Changed notice, even though the
        // loop above skipped every one of them.
        const bool onlyChanged = !kinds.value(key).isEmpty()
                                 && std::all_of(kinds.value(key).cbegin(), kinds.value(key).cend(),
                                                [](int k) { return k == zorChangeKind::Changed; });
        if (onlyChanged)
            folded = {zorChangeKind::Changed};
        for (const int kind : std::as_const(folded))
            notices.append({MessageOf(kind), key.first, key.second});
    }
    return notices;
}
