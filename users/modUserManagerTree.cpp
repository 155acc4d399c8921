// The user tree operations of the user manager.

#include "modUserManager.h"

#include "fbQuery.h"
#include "fbRun.h"
#include "fbTransaction.h"
#include "zorEventRows.h"
#include "zorIniManager.h"
#include "zorLoadPump.h"
#include "zorUserTreeModel.h"

#include <QItemSelectionModel>

namespace {

// Sets the date window and the ended-events filter that all the tree queries share. The
// active-users filter is set separately, only by the queries that take it.
void SetWindowParams(TFbQuery &q, const TUserTreeWindow &w)
{
    q.ParamByName("DATA_OD").SetDateTime(w.DateFrom);
    q.ParamByName("DATA_DO").SetDateTime(w.DateTo);
    q.ParamByName("TYLKO_AKTYWNE").SetInt(w.OnlyActiveEvents ? 1 : 0);
}

} // namespace

TUserTreeWindow TUserManager::TreeWindow() const
{
    // Without settings, the built-in defaults of TIniOptions give the days and filters.
    const TIniOptions defaults;
    const int daysBefore = FIni ? FIni->LOAD_EVENT_DAY_START : defaults.LOAD_EVENT_DAY_START;
    const int daysAfter = FIni ? FIni->LOAD_EVENT_DAY_STOP : defaults.LOAD_EVENT_DAY_STOP;
    const zorEventRows::TEventWindow dates = zorEventRows::TreeWindow(daysBefore, daysAfter, false);
    TUserTreeWindow w;
    w.DateFrom = dates.From;
    w.DateTo = dates.To;
    w.OnlyActiveUsers = FIni ? FIni->DONT_LOAD_UNACTIVE_USERS : defaults.DONT_LOAD_UNACTIVE_USERS;
    w.OnlyActiveEvents = FIni ? FIni->DONT_LOAD_ENDED_EVENTS : defaults.DONT_LOAD_ENDED_EVENTS;
    return w;
}

qint32 TUserManager::SelectedId(bool *isEvent) const
{
    QModelIndex index = FSelection->currentIndex();
    // When the current index is not selected, or there is none, the first selected row is used
    // instead; with nothing selected the result is 0.
    if (!index.isValid() || !FSelection->isSelected(index)) {
        const QModelIndexList rows = FSelection->selectedRows();
        index = rows.isEmpty() ? QModelIndex() : rows.first();
    }
    if (isEvent)
        *isEvent = FTree->KindOf(index) == TUserTreeModel::EventNode;
    return index.isValid() ? index.data(TUserTreeModel::IdRole).toInt() : 0;
}

bool TUserManager::RefreshUserTree()
{
    // Stops a second refresh while one is running, because the pump handles messages during the
    // read and those can trigger another refresh.
    if (FRefreshing)
        return false;
    FRefreshing = true;
    // Set before the read, so it holds even when the read fails or is cancelled.
    FTreeLoaded = true;
    bool isEvent = false;
    const qint32 selectedNode = SelectedId(&isEvent);
    // For a selected event node, the user it sits under is remembered, and that user is selected
    // again after the reload.
    const qint32 selectedUser = isEvent ? FTree->UserIdOf(FSelection->currentIndex()) : selectedNode;

    // The rows are read aside; a failed or cancelled read keeps the tree shown.
    const TUserTreeWindow w = TreeWindow();
    QList<TUserTree> users;
    // Each row ticks the pump, which keeps the window painted. A false Tick stops the read, and
    // Cancelled then makes the whole refresh fail.
    TLoadPump pump;
    const bool ok = FbRunVoid(*FTransTree, [&] {
        TFbQuery q(*FTransTree,
                   QStringLiteral("SELECT ID, IMIE, NAZWISKO, TYP_UZYTKOWNIKA, DANE_ISTNIEJA "
                                  "FROM UZYTK_POBIERZ_LISTE_01(:DATA_OD, :DATA_DO, :TYLKO_AKTYWNI, :TYLKO_AKTYWNE)"));
        SetWindowParams(q, w);
        q.ParamByName("TYLKO_AKTYWNI").SetInt(w.OnlyActiveUsers ? 1 : 0);
        q.Open();
        const int fId = q.FieldIndex("ID"), fFirst = q.FieldIndex("IMIE"), fLast = q.FieldIndex("NAZWISKO"),
                  fType = q.FieldIndex("TYP_UZYTKOWNIKA"), fData = q.FieldIndex("DANE_ISTNIEJA");
        while (q.Next()) {
            TUserTree u;
            u.Id = q.Field(fId).AsInt();
            u.FirstName = q.Field(fFirst).AsString();
            u.LastName = q.Field(fLast).AsString();
            u.UserType = q.Field(fType).AsInt();
            u.HasEvents = q.Field(fData).AsInt() > 0;
            users.append(u);
            if (!pump.Tick())
                break;
        }
        q.Close();
    });
    // Cleared before the early return, so a failed refresh does not block later ones.
    FRefreshing = false;
    if (!ok || pump.Cancelled())
        return false;
    // The selection is cleared before the users are replaced, so it never holds indexes of rows
    // that are gone.
    FSelection->clear();
    FTree->ResetUsers(users);
    if (selectedUser > 0)
        SelectUser(selectedUser, false);
    return true;
}

bool TUserManager::LoadTreeEvents(qint32 userId, QList<TEventTree> &events)
{
    // During a refresh no events are loaded, because the tree is about to be replaced.
    if (FRefreshing)
        return false;
    const TUserTreeWindow w = TreeWindow();
    return FbRunVoid(*FTransTree, [&] {
        zorEventRows::ReadUserEvents(*FTransTree, userId, {w.DateFrom, w.DateTo, w.OnlyActiveEvents},
                                     [&](std::unique_ptr<TEventTree> e) {
                                         events.append(*e);
                                         return true;
                                     });
    });
}

bool TUserManager::AddUserNode(qint32 id)
{
    if (FRefreshing)
        return false;
    const TUserTreeWindow w = TreeWindow();
    TUserTree user;
    const bool ok = FbRunVoid(*FTransTree, [&] {
        TFbQuery q(*FTransTree, QStringLiteral("EXECUTE PROCEDURE UZYTKOWNIK_POBIERZ_BY_ID_01(:ID, :DATA_OD, :DATA_DO, "
                                               ":TYLKO_AKTYWNE, :TYLKO_AKTYWNI)"));
        q.ParamByName("ID").SetInt(id);
        SetWindowParams(q, w);
        q.ParamByName("TYLKO_AKTYWNI").SetInt(w.OnlyActiveUsers ? 1 : 0);
        q.Execute();
        user.Id = q.FieldByName("ID_WYJ").AsInt();
        user.UserType = q.FieldByName("TYP_UZYTKOWNIKA").AsInt();
        user.FirstName = q.FieldByName("IMIE").AsString();
        user.LastName = q.FieldByName("NAZWISKO").AsString();
        user.HasEvents = q.FieldByName("DANE_ISTNIEJA").AsInt() > 0;
    });
    // An id of 0 or less from ID_WYJ means the user does not exist or does not pass the tree's
    // filters, so no node is added.
    if (!ok || user.Id <= 0)
        return false;
    FTree->AddUser(user);
    return true;
}

void TUserManager::RemoveUserNode(qint32 id)
{
    FTree->RemoveUser(id);
}

bool TUserManager::RefreshUserEvent(qint32 eventId)
{
    if (FRefreshing)
        return false;
    const TUserTreeWindow w = TreeWindow();
    TEventTree event;
    QList<qint32> users;
    const bool ok = FbRun(*FTransTree, false, [&] {
        TFbQuery q(
            *FTransTree,
            QStringLiteral("EXECUTE PROCEDURE ZDARZENIA_POBIERZ_BY_ID_01(:ID, :TYLKO_AKTYWNE, :DATA_OD, :DATA_DO)"));
        q.ParamByName("ID").SetInt(eventId);
        SetWindowParams(q, w);
        q.Execute();
        event.Id = q.FieldByName("ID_WYJ").AsInt();
        // The event is outside the window or the filters: the lambda gives false and nothing is
        // added.
        if (event.Id <= 0)
            return false;
        event.ScaleId = q.FieldByName("ID_WAGA").AsInt();
        event.IconIndex = q.FieldByName("INDEX_IKONY").AsInt();
        event.ReminderDays = q.FieldByName("PRZYPOMNIENIE_DNI").AsInt();
        event.StatusName = q.FieldByName("STATUS_NAZWA").AsString();
        event.TypeName = q.FieldByName("TYP_NAZWA").AsString();
        event.EventDate = q.FieldByName("DATA").AsDateTime();
        event.StatusId = q.FieldByName("ID_STATUS").AsInt();
        event.TypeId = q.FieldByName("ID_TYP").AsInt();
        event.AuthorId = q.FieldByName("ID_AUTOR").AsInt();
        event.OrderNumber = q.FieldByName("NR_SUBIEKT").AsString();

        TFbQuery u(*FTransTree, QStringLiteral("SELECT ID_UZYTKOWNIK FROM ZDARZ_POBIERZ_ID_UZYTK(:ID_ZDARZENIE)"));
        u.ParamByName("ID_ZDARZENIE").SetInt(eventId);
        u.Open();
        while (u.Next())
            users.append(u.FieldByName("ID_UZYTKOWNIK").AsInt());
        u.Close();
        return true;
    });
    if (!ok)
        return false;
    // One copy of the event goes under each user it belongs to.
    for (const qint32 userId : users)
        FTree->AddEvent(userId, event);
    return true;
}

void TUserManager::RemoveEventNodes(qint32 eventId)
{
    FTree->RemoveEvents(eventId);
}

void TUserManager::UpdateEventStatus(qint32 statusId, qint32 reminderDays, qint32 iconIndex, const QString &name)
{
    FTree->UpdateEventStatus(statusId, reminderDays, iconIndex, name);
}

void TUserManager::UpdateEventTypeName(qint32 typeId, const QString &name)
{
    FTree->UpdateEventTypeName(typeId, name);
}

void TUserManager::SelectUser(qint32 id, bool withinEvents)
{
    // Cleared first, so a missing id leaves nothing selected.
    FSelection->clear();
    const QModelIndex index = withinEvents ? FTree->FirstEventIndex(id) : FTree->UserIndex(id);
    if (index.isValid())
        FSelection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void TUserManager::ResortUserTree()
{
    FTree->Resort();
}
