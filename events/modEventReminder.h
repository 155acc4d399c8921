#pragma once
// TEventReminder drives the reminder window's tree: it reads the events
// due for reminding (LoadReminders), sorts them by a column, and keeps them
// current through the change notifications the window receives: changed
// events and event statuses and deleted records reload the list, renamed
// records change the texts in place. The server decides which events are
// due; the list asks for them at the program's clock (zorClock::Now()).

#include "modEventReminderModel.h"

#include <QObject>

#include <functional>
#include <memory>

class TFbConnection;
class TIniManager;
class TModuleCommonFunctions;
class TModuleEventReminder;

class TEventReminder : public QObject {
    Q_OBJECT
public:
    // Whose reminders LoadReminders reads.
    enum TLoadMode {
        // On opening and after every notification: the logged-in user's,
        // every user's for an administrator unless the settings keep him
        // to his own (EVENT_REMINDS_ONLY_FOR_ADMIN).
        LoadDefault = 0,
        LoadForUser = 1, // the logged-in user's
        LoadForAll = 2,  // every user's
    };

    TEventReminder(TFbConnection &connection, TIniManager *ini, qint32 userId, qint32 userType,
                   QObject *parent = nullptr);
    ~TEventReminder() override;

    TEventReminderModel *Model() const { return FModel; }
    TModuleEventReminder &Module() const { return *FModule; }
    TModuleCommonFunctions &Common() const { return *FCommon; }
    qint32 UserId() const { return FUserId; }
    qint32 UserType() const { return FUserType; }

    // The user id the server is asked for in a mode: 0 for every user, -1
    // for nobody (no user logged in).
    qint32 QueryUserId(int mode) const;
    // Replaces the list by the due events of the mode. Each scale is read
    // once per load, for all its events. False when the read failed: the
    // rows read before the failure stay (the server's text is in the log).
    bool LoadReminders(int mode);
    // Sorts again by SortColumn in that column's direction.
    void ResortReminders();
    // A click on a column heading: flips the column's direction, makes it
    // the sort column and sorts. Returns the new direction (-1: no column).
    int HeaderClicked(int column);
    int SortColumn = 0;

    // Whether a change notification reloads the list.
    static bool ReloadsOn(int msg, int entity);
    // Whether a WM_RECORD_CHANGED of that entity changes texts in place.
    static bool UpdatesInPlaceOn(int entity);
    // Reacts to one change notification: a reload (LoadDefault) and a
    // resort, or the texts changed in place. False when a reload failed.
    bool HandleNotification(int msg, int entity, qint32 id);
    // The in-place change of a renamed record; returns the records changed.
    int UpdateInPlace(int entity, qint32 id);

private:
    bool ReadRows(qint32 userId, TEventReminderModel::TRows &rows);
    // Whether any record passes the test.
    bool AnyRecord(const std::function<bool(const TEventRemTree &)> &test) const;

    std::unique_ptr<TModuleEventReminder> FModule;
    std::unique_ptr<TModuleCommonFunctions> FCommon;
    TIniManager *FIni;
    qint32 FUserId;
    qint32 FUserType;
    TEventReminderModel *FModel;
};
