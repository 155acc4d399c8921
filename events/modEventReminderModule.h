#pragma once
// The reminder list's commands on the server: the transaction of the list
// and the row reader of ZDARZENIA_POBIERZ_PRZYPOMNIJ_01. The scale of a
// scale event is read with ReadScaleNode (modCommonDbFunctions.h).

#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>

class TFbConnection;
class TFbTransaction;
struct TEventRemTree;

class TModuleEventReminder {
public:
    explicit TModuleEventReminder(TFbConnection &connection);
    ~TModuleEventReminder();
    TModuleEventReminder(const TModuleEventReminder &) = delete;
    TModuleEventReminder &operator=(const TModuleEventReminder &) = delete;

    TFbConnection &Connection() const { return FConnection; }
    // The list read and the scales of its events.
    TFbTransaction &TransEventTree() const { return *FTransEventTree; }

    static const QString SqlReminders;

    // Hands every due event of the user (0: of every user) at the moment
    // now to perRow, oldest first; returning false stops the read. Runs
    // inside the caller's FbRun (a failed call throws TFbError). The
    // records come without their ScaleInfo.
    static void ReadReminders(TFbTransaction &tr, qint32 userId, const QDateTime &now,
                              const std::function<bool(std::unique_ptr<TEventRemTree>)> &perRow);

private:
    TFbConnection &FConnection;
    std::unique_ptr<TFbTransaction> FTransEventTree;
};
