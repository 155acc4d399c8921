#pragma once
// TEventManager: the one owner of event data on the client. It drives the
// main window's event tree (the logged-in user's events within the date
// window of the settings), keeps the event types, statuses and contact
// persons that the edit window's combo boxes list, saves and deletes
// events, types and statuses, and prepares the event report. Every server
// call runs in FbRun: a failure rolls back and returns the failure value
// (0, false, a list left with what was read); nothing here shows a message.

#include "modEventTreeModel.h"
#include "modEventTypes.h"
#include "zorEventRows.h"
#include "zorMainTypes.h"
#include "zorOutcome.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QStringList>

#include <memory>
#include <optional>

class QItemSelectionModel;
class TEvent;
class TFbConnection;
class TIniManager;
class TModuleEventManager;
class TReport;

// The values of one event save (ZDARZ_DODAJ and the assignments).
struct TEventRecord {
    qint32 Id = 0; // 0 adds
    qint32 TypeId = 0;
    qint32 StatusId = 0;
    qint32 AuthorId = 0;
    qint32 ContactId = 0;
    QDateTime EventDate;
    QString OrderNumber;
    QString Description;
    TIntArray ProducerIds;
    TIntArray CustomerIds;
    TIntArray ScaleIds;
    TIntArray UserIds;
    qint32 ChangeCount = 0; // the event's change counter as loaded (TEvent::ChangeCount)
};

class TEventManager : public QObject {
    Q_OBJECT
public:
    TEventManager(TFbConnection &connection, TIniManager *ini, QObject *parent = nullptr);
    ~TEventManager() override;

    TModuleEventManager &Module() const { return *FModule; }
    TIniManager *Ini() const { return FIni; }

    // --- The event tree ----------------------------------------------------
    TEventTreeModel *TreeModel() const { return FModel; }
    // The tree's selection; a view of the tree uses this one.
    QItemSelectionModel *TreeSelection() const { return FSelection; }

    // Reloads the tree from the server (nothing without settings or before
    // a user id is set), keeping the selected event selected. False when
    // the read failed or was cancelled: the rows shown before stay.
    bool RefreshEventTree();
    // Adds one node for the event when it passes the tree's filter.
    void AddEventToTree(qint32 id);
    // Removes the first node of that id.
    void RemoveEventFromTree(qint32 id);
    // Clears the selection and selects the first node of that id.
    void SelectEventInTree(qint32 id);
    // Sorts again by SortColumn in that column's direction.
    void ResortEventTree();
    void UpdateStatusInTree(qint32 statusId, const TEventStatusRec &status);
    void UpdateTypeNameInTree(qint32 typeId, const QString &name);
    // A click on a column heading: flips the column's direction, makes it
    // the sort column and sorts. Returns the new direction.
    int HeaderClicked(int column);
    // The record of the selected node (null when none) and its id (0).
    const TEventTree *SelectedEvent() const;
    qint32 SelectedEventId() const;
    // The date window of the tree: now less LOAD_EVENT_DAY_START and a day,
    // now plus LOAD_EVENT_DAY_STOP and a day.
    QDateTime WindowStart() const;
    QDateTime WindowEnd() const;
    zorEventRows::TEventWindow TreeWindow() const;

    // --- Events ------------------------------------------------------------
    // Saves the event (id 0 adds) and its user, scale, customer and producer
    // assignments (ids above 0) in one transaction. Ok with the event id;
    // NotFound when the event to change is gone; any failure saves nothing.
    TOutcome SaveEvent(const TEventRecord &event);
    TOutcome DeleteEvent(qint32 id);
    bool EventExists(qint32 id);

    // --- Types and statuses -----------------------------------------------
    // Ok with the id, DuplicateName, Refused (a blank name) or the failure.
    TOutcome SaveEventType(qint32 id, const QString &name);
    TOutcome DeleteEventType(qint32 id);
    // endsEvent: whether events of the status are finished; none keeps a
    // changed status's flag and gives a new one false.
    TOutcome SaveEventStatus(qint32 id, qint32 iconIndex, qint32 reminderDays, const QString &name,
                             std::optional<bool> endsEvent = std::nullopt);
    TOutcome DeleteEventStatus(qint32 id);

    // Fill the lists behind the edit window's combo boxes (a combo index is
    // a list index) and return the index to select: the entry of that id,
    // else the first entry; -1 for an empty list. Reserved types (1, 3, 4)
    // are left out unless includeReserved.
    int LoadEventTypes(bool includeReserved, qint32 idToSelect);
    int LoadEventStatuses(qint32 idToSelect);
    // The contacts of the one scale, else of the one customer (no producer),
    // else of the one producer (no customer); always the empty entry "---"
    // first.
    int LoadEventContacts(const TAssignList &scales, qint32 idToSelect, const TAssignList &producers,
                          const TAssignList &customers);
    const QList<TEventType> &EventTypes() const { return FTypes; }
    const QList<TEventStatus> &EventStatuses() const { return FStatuses; }
    const QList<TEventContact> &EventContacts() const { return FContacts; }
    QStringList EventTypeTexts() const;
    QStringList EventStatusTexts() const;
    QStringList EventContactTexts() const;

    // The grids of the type and status list windows, filtered by name. ok
    // (when given) tells whether the read succeeded.
    QList<TEventType> FilterEventTypeList(const QString &text, bool *ok = nullptr);
    QList<TEventStatus> FilterEventStatusList(const QString &text, bool *ok = nullptr);
    void CloseEventTypeList();
    void CloseEventStatusList();

    // --- Assignment lists of the edit windows ------------------------------
    static void AddChosenCustomerToList(const TChosenCustomer &customer, TAssignList &list);
    static void AddChosenUserToList(const TChosenUser &user, TAssignList &list);
    static void AddChosenScaleToLists(const TChosenScale &scale, TAssignList &scales, TAssignList &producers,
                                      TAssignList &customers);

    // --- The event report ----------------------------------------------------
    // Loads the template "ReportEvent.html" of the printer folder into the
    // report and fills its variables and data sets. False, with nothing to
    // show, for an id below 1, a missing template or a server error.
    bool PrepareEventReport(const TEvent &event, TReport &report);
    bool PrepareEventReport(const TEventSimple &event, TReport &report);
    static const QString EventReportTemplate;
    // The folder of the report templates; empty: "printer" beside the program.
    QString ReportFolder;

    // --- State -------------------------------------------------------------
    qint32 LastSavedTypeId = 0;
    qint32 LastSavedStatusId = 0;
    qint32 LastSavedEventId = 0;
    qint32 UserId = 0;
    // Set by the first RefreshEventTree.
    bool TreeLoaded() const { return FTreeLoaded; }
    bool OpenOnDoubleClick = true;
    int SortColumn = 0;

Q_SIGNALS:
    // A node was selected by SelectEventInTree: a view scrolls it into sight.
    void EventNodeSelected(const QModelIndex &index);

private:
    bool FTreeLoaded = false;
    bool PrepareReport(qint32 eventId, TReport &report);
    bool ReadTree(TEventTreeModel::TRows &rows);

    std::unique_ptr<TModuleEventManager> FModule;
    TIniManager *FIni;
    TEventTreeModel *FModel;
    QItemSelectionModel *FSelection;
    QList<TEventType> FTypes;
    QList<TEventStatus> FStatuses;
    QList<TEventContact> FContacts;
    bool FRefreshing = false;
    bool FRefreshAgain = false;
};
