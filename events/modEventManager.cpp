/*
 * Keeps the event tree model and its selection, and runs the event, type, status and contact reads
 * and saves through the data module's transactions. RefreshEventTree reads all rows into a side
 * list before swapping them in. AddEventToTree, RemoveEventFromTree and the Update...InTree calls
 * change the tree piece by piece. The selection model is what SelectedEvent reads. The Load...
 * methods fill FTypes, FStatuses and FContacts and return the index to select, and the ...Texts
 * methods read those lists back in the same order.
 */
#include "modEventManager.h"

#include "fbError.h"
#include "fbQuery.h"
#include "fbRun.h"
#include "fbTransaction.h"
#include "modEventModule.h"
#include "zorChangeCheck.h"
#include "zorIniManager.h"
#include "zorResources.h"

#include "zorLoadPump.h"

#include <QItemSelectionModel>

namespace {} // namespace

// The selection model watches FModel, and both are children of this manager, so Qt deletes them
// with it.
TEventManager::TEventManager(TFbConnection &connection, TIniManager *ini, QObject *parent)
    : QObject(parent), FModule(std::make_unique<TModuleEventManager>(connection)), FIni(ini),
      FModel(new TEventTreeModel(this)), FSelection(new QItemSelectionModel(FModel, this))
{}

TEventManager::~TEventManager() = default;

// ---------------------------------------------------------------------------
// The event tree

QDateTime TEventManager::WindowStart() const
{
    return TreeWindow().From;
}

QDateTime TEventManager::WindowEnd() const
{
    return TreeWindow().To;
}

// Without an ini, both day settings become 0 and ended events are not excluded.
zorEventRows::TEventWindow TEventManager::TreeWindow() const
{
    return zorEventRows::TreeWindow(FIni ? FIni->LOAD_EVENT_DAY_START : 0, FIni ? FIni->LOAD_EVENT_DAY_STOP : 0,
                                    FIni && FIni->DONT_LOAD_ENDED_EVENTS);
}

// Each row the reader delivers is kept, then pump.Tick() runs and its result goes back to the
// reader. If the pump reports a cancel, the read counts as failed even though rows were collected,
// and RefreshEventTree then discards them.
bool TEventManager::ReadTree(TEventTreeModel::TRows &rows)
{
    TFbTransaction &tr = FModule->TransEventTree();
    TLoadPump pump;
    const bool ok = FbRunVoid(tr, [&] {
        zorEventRows::ReadUserEvents(tr, UserId, TreeWindow(), [&](std::unique_ptr<TEventTree> r) {
            rows.push_back(std::move(r));
            return pump.Tick();
        });
    });
    return ok && !pump.Cancelled();
}

bool TEventManager::RefreshEventTree()
{
    // With no ini, or a user id of 0 or below, there is nothing to read, and the call reports
    // success.
    if (!FIni || UserId <= 0)
        return true;
    // A refresh asked for while one runs (from a handler that ran while the
    // rows were read) is done once the running one has finished.
    if (FRefreshing) {
        FRefreshAgain = true;
        return true;
    }
    FRefreshing = true;
    bool ok = true;
    do {
        FRefreshAgain = false;
        // The selection is captured before the reset so it can be restored by id afterwards. If
        // that event is no longer in the rows, nothing stays selected.
        const qint32 selected = SelectedEventId();
        // Set before the read, so it is true even when this refresh fails.
        FTreeLoaded = true;
        // Rows are read aside and shown in one reset, so that the view
        // never sees a half-built tree; a failed read keeps the rows shown.
        TEventTreeModel::TRows rows;
        ok = ReadTree(rows);
        if (ok) {
            FModel->ReplaceAll(std::move(rows));
            SelectEventInTree(selected);
        }
    } while (FRefreshAgain);
    FRefreshing = false;
    return ok;
}

void TEventManager::AddEventToTree(qint32 id)
{
    // Negative ids are ignored; an id of 0 still runs the query.
    if (id < 0 || !FIni)
        return;
    // This uses the manager transaction, not the tree one, with the same user, ended-event flag
    // and date window as the full read. When ID_WYJ comes back 0 or below, nothing is appended.
    TFbTransaction &tr = FModule->TransEventManager();
    std::unique_ptr<TEventTree> record = FbRun(tr, std::unique_ptr<TEventTree>(), [&] {
        TFbQuery q(tr, TModuleEventManager::SqlEventTreeOne);
        q.ParamByName("ID_UZYTKOWNIK").SetInt(UserId);
        q.ParamByName("TYLKO_AKTYWNE").SetInt(FIni->DONT_LOAD_ENDED_EVENTS ? 1 : 0);
        q.ParamByName("ID").SetInt(id);
        q.ParamByName("DATA_DO").SetDateTime(WindowEnd());
        q.ParamByName("DATA_OD").SetDateTime(WindowStart());
        q.Execute();
        std::unique_ptr<TEventTree> r;
        if (q.FieldByName("ID_WYJ").AsInt() <= 0)
            return r;
        r = std::make_unique<TEventTree>();
        r->Id = id;
        r->ScaleId = q.FieldByName("ID_WAGA").AsInt();
        r->IconIndex = q.FieldByName("INDEX_IKONY").AsInt();
        r->ReminderDays = q.FieldByName("PRZYPOMNIENIE_DNI").AsInt();
        r->StatusName = q.FieldByName("STATUS_NAZWA").AsString();
        r->TypeName = q.FieldByName("TYP_NAZWA").AsString();
        r->EventDate = q.FieldByName("DATA").AsDateTime();
        r->StatusId = q.FieldByName("ID_STATUS").AsInt();
        r->TypeId = q.FieldByName("ID_TYP").AsInt();
        r->AuthorId = q.FieldByName("ID_AUTOR").AsInt();
        r->OrderNumber = q.FieldByName("NR_SUBIEKT").AsString();
        return r;
    });
    if (record)
        FModel->Append(std::move(record));
}

void TEventManager::RemoveEventFromTree(qint32 id)
{
    FModel->RemoveFirst(id);
}

void TEventManager::SelectEventInTree(qint32 id)
{
    FSelection->clearSelection();
    // An id of 0 or below, or one not in the model, leaves the selection cleared and emits no
    // EventNodeSelected.
    const int row = id > 0 ? FModel->RowOfId(id) : -1;
    if (row < 0)
        return;
    // A flat tree: a node has no parent to expand.
    const QModelIndex index = FModel->IndexOfRow(row);
    FSelection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    Q_EMIT EventNodeSelected(index);
}

void TEventManager::ResortEventTree()
{
    // Only directions 0 and 1 trigger a re-sort; any other value from SortDirection leaves the
    // order as it is.
    const int direction = FModel->SortDirection(SortColumn);
    if (direction == 0 || direction == 1)
        FModel->SortBy(SortColumn, direction);
}

void TEventManager::UpdateStatusInTree(qint32 statusId, const TEventStatusRec &status)
{
    FModel->UpdateStatus(statusId, status);
}

void TEventManager::UpdateTypeNameInTree(qint32 typeId, const QString &name)
{
    FModel->UpdateTypeName(typeId, name);
}

int TEventManager::HeaderClicked(int column)
{
    // A negative result leaves SortColumn and the order unchanged and goes back to the caller as
    // it is. Otherwise the column is stored so that ResortEventTree can apply it again later.
    const int direction = FModel->FlipSortDirection(column);
    if (direction < 0)
        return direction;
    SortColumn = column;
    FModel->SortBy(column, direction);
    return direction;
}

const TEventTree *TEventManager::SelectedEvent() const
{
    // The current index is used only if it is also selected. Otherwise the first selected row is
    // used, and with no selection an invalid index goes to Record.
    QModelIndex current = FSelection->currentIndex();
    if (!current.isValid() || !FSelection->isSelected(current)) {
        const QModelIndexList rows = FSelection->selectedRows();
        current = rows.isEmpty() ? QModelIndex() : rows.first();
    }
    return FModel->Record(current);
}

qint32 TEventManager::SelectedEventId() const
{
    const TEventTree *r = SelectedEvent();
    // 0 stands for no selection, which SelectEventInTree treats as nothing to select.
    return r ? r->Id : 0;
}

// ---------------------------------------------------------------------------
// Events

TOutcome TEventManager::SaveEvent(const TEventRecord &e)
{
    // missing marks the not-found case, so the caller gets NotFound whatever outcome the thrown
    // error produces.
    TFbTransaction &tr = FModule->TransEventManager();
    bool missing = false;
    const TOutcome saved = FbRunOutcome(tr, [&] {
        // The assignments are saved with the event: its counter covers them.
        if (const std::optional<TOutcome> refused = zorChangeCheck::Lock(tr, enEvent, e.Id, e.ChangeCount))
            return *refused;
        TFbQuery q(tr, TModuleEventManager::SqlSaveEvent);
        q.ParamByName("ID_AUTOR").SetInt(e.AuthorId);
        q.ParamByName("ID_STATUS_ZDARZENIA").SetInt(e.StatusId);
        q.ParamByName("ID_KONTAKT").SetInt(e.ContactId);
        q.ParamByName("OPIS").SetString(e.Description);
        q.ParamByName("DATA").SetDateTime(e.EventDate);
        q.ParamByName("ID_TYP_ZDARZENIA").SetInt(e.TypeId);
        q.ParamByName("ID").SetInt(e.Id);
        q.ParamByName("NR_SUBIEKT").SetString(e.OrderNumber);
        q.Execute();
        const qint32 newId = q.FieldByName("NEW_ID").AsInt();
        if (newId <= 0) {
            // Rolled back: no assignment may outlive a refused save.
            missing = true;
            throw TFbError(QStringLiteral("The event %1 does not exist").arg(e.Id));
        }
        // Runs one prepared query per id and skips ids of 0 or below; for example, UserIds {3, 0,
        // 5} writes rows for 3 and 5 only.
        auto assign = [&](const QString &sql, const char *param, const TIntArray &ids) {
            TFbQuery a(tr, sql);
            for (const qint32 other : ids) {
                if (other <= 0)
                    continue;
                a.ParamByName("ID_ZDARZENIE").SetInt(newId);
                a.ParamByName(QLatin1String(param)).SetInt(other);
                a.Execute();
            }
        };
        assign(TModuleEventManager::SqlAddEventUser, "ID_UZYTKOWNIK", e.UserIds);
        assign(TModuleEventManager::SqlAddEventScale, "ID_WAGA", e.ScaleIds);
        assign(TModuleEventManager::SqlAddEventParty, "ID_KLIENT", e.CustomerIds);
        // Producers use the same query and the same ID_KLIENT parameter as customers.
        assign(TModuleEventManager::SqlAddEventParty, "ID_KLIENT", e.ProducerIds);
        return zorChangeCheck::Saved(tr, enEvent, newId);
    });
    // Only an event that exists after the commit is remembered.
    if (saved.Ok())
        LastSavedEventId = saved.Id;
    return missing ? TOutcome::Failed(TOutcomeStatus::NotFound) : saved;
}

TOutcome TEventManager::DeleteEvent(qint32 id)
{
    TFbTransaction &tr = FModule->TransEventManager();
    // Succeeds with the given id whenever the query runs without throwing.
    return FbRunOutcome(tr, [&] {
        TFbQuery q(tr, TModuleEventManager::SqlDeleteEvent);
        q.ParamByName("ID_ZDARZENIE").SetInt(id);
        q.Execute();
        return TOutcome::Success(id);
    });
}

bool TEventManager::EventExists(qint32 id)
{
    TFbTransaction &tr = FModule->TransEventManager();
    // false is also the FbRun fallback, so a failed query reads as no event.
    return FbRun(tr, false, [&] {
        TFbQuery q(tr, TModuleEventManager::SqlEventExists);
        q.ParamByName("ID_ZDARZENIE").SetInt(id);
        q.Execute();
        return q.FieldByName("ID").AsInt() > 0;
    });
}

// ---------------------------------------------------------------------------
// Types and statuses

TOutcome TEventManager::SaveEventType(qint32 id, const QString &name)
{
    TFbTransaction &tr = FModule->TransEventManager();
    const TOutcome result = FbRunOutcome(tr, [&] {
        TFbQuery q(tr, TModuleEventManager::SqlSaveType);
        q.ParamByName("NAZWA").SetString(name);
        q.ParamByName("ID").SetInt(id);
        q.Execute();
        // FromSaveResult turns NEW_ID into the outcome. On success its Id becomes LastSavedTypeId,
        // which the type list's source reads.
        return TOutcome::FromSaveResult(q.FieldByName("NEW_ID").AsInt());
    });
    if (result.Ok())
        LastSavedTypeId = result.Id;
    return result;
}

TOutcome TEventManager::DeleteEventType(qint32 id)
{
    TFbTransaction &tr = FModule->TransEventManager();
    return FbRunOutcome(tr, [&] {
        TFbQuery q(tr, TModuleEventManager::SqlDeleteType);
        q.ParamByName("ID").SetInt(id);
        q.Execute();
        return TOutcome::Success(id);
    });
}

TOutcome TEventManager::SaveEventStatus(qint32 id, qint32 iconIndex, qint32 reminderDays, const QString &name,
                                        std::optional<bool> endsEvent)
{
    TFbTransaction &tr = FModule->TransEventManager();
    const TOutcome result = FbRunOutcome(tr, [&] {
        TFbQuery q(tr, TModuleEventManager::SqlSaveStatus);
        q.ParamByName("INDEX_IKONY").SetInt(iconIndex);
        q.ParamByName("PRZYPOMNIENIE_DNI").SetInt(reminderDays);
        q.ParamByName("NAZWA").SetString(name);
        q.ParamByName("ID").SetInt(id);
        // An empty optional writes NULL to KONCZY_ZDARZENIE instead of 0 or 1.
        if (endsEvent)
            q.ParamByName("KONCZY_ZDARZENIE").SetInt(*endsEvent ? 1 : 0);
        else
            q.ParamByName("KONCZY_ZDARZENIE").SetNull();
        q.Execute();
        return TOutcome::FromSaveResult(q.FieldByName("NEW_ID").AsInt());
    });
    if (result.Ok())
        LastSavedStatusId = result.Id;
    return result;
}

TOutcome TEventManager::DeleteEventStatus(qint32 id)
{
    TFbTransaction &tr = FModule->TransEventManager();
    return FbRunOutcome(tr, [&] {
        TFbQuery q(tr, TModuleEventManager::SqlDeleteStatus);
        q.ParamByName("ID").SetInt(id);
        q.Execute();
        return TOutcome::Success(id);
    });
}

namespace {

// The entry of that id, else the first; -1 for an empty list.
template <class L>
int IndexToSelect(const L &list, qint32 idToSelect)
{
    // For example, with ids {4, 7, 9}, 7 gives 1, 5 gives 0, and any id below 1 gives 0 without a
    // search.
    if (list.isEmpty())
        return -1;
    if (idToSelect >= 1) {
        for (int i = 0; i < list.size(); ++i) {
            if (list.at(i).Id == idToSelect)
                return i;
        }
    }
    return 0;
}

void ReadTypes(TFbTransaction &tr, const QString &text, bool includeReserved, QList<TEventType> &list)
{
    TFbQuery q(tr, TModuleEventManager::SqlTypes);
    q.ParamByName("TEXT").SetString(text);
    q.Open();
    while (q.Next()) {
        TEventType t;
        t.Id = q.FieldByName("ID").AsInt();
        t.TypeName = q.FieldByName("NAZWA").AsString();
        // The scale-record types are skipped only when includeReserved is false; the search lists
        // pass true.
        if (!includeReserved && zorEventType::IsScaleRecord(t.Id))
            continue;
        list.append(t);
    }
    q.Close();
}

void ReadStatuses(TFbTransaction &tr, const QString &text, QList<TEventStatus> &list)
{
    TFbQuery q(tr, TModuleEventManager::SqlStatuses);
    q.ParamByName("TEXT").SetString(text);
    q.Open();
    while (q.Next()) {
        TEventStatus s;
        s.Id = q.FieldByName("ID").AsInt();
        s.IconIndex = q.FieldByName("INDEX_IKONY").AsInt();
        s.StatusName = q.FieldByName("NAZWA").AsString();
        s.ReminderDays = q.FieldByName("PRZYPOMNIENIE_DNI").AsInt();
        // Only the value 1 counts as ending the event; 0 or any other value reads as false.
        s.EndsEvent = q.FieldByName("KONCZY_ZDARZENIE").AsInt() == 1;
        list.append(s);
    }
    q.Close();
}

} // namespace

int TEventManager::LoadEventTypes(bool includeReserved, qint32 idToSelect)
{
    FTypes.clear();
    TFbTransaction &tr = FModule->TransEventManager();
    // The result of the read is ignored: after a failure FTypes may be empty, and the caller then
    // gets -1.
    FbRunVoid(tr, [&] { ReadTypes(tr, QString(), includeReserved, FTypes); });
    return IndexToSelect(FTypes, idToSelect);
}

int TEventManager::LoadEventStatuses(qint32 idToSelect)
{
    FStatuses.clear();
    TFbTransaction &tr = FModule->TransEventManager();
    FbRunVoid(tr, [&] { ReadStatuses(tr, QString(), FStatuses); });
    return IndexToSelect(FStatuses, idToSelect);
}

int TEventManager::LoadEventContacts(const TAssignList &scales, qint32 idToSelect, const TAssignList &producers,
                                     const TAssignList &customers)
{
    FContacts.clear();
    // Entry 0 is the placeholder with id 0, so the list is never empty and IndexToSelect never
    // returns -1 here. An idToSelect of 0 picks the placeholder.
    FContacts.append(TEventContact{0, QStringLiteral("---"), QStringLiteral("---")});
    // The source follows the assignments: one scale, else one customer
    // alone, else one producer alone; anything else has no contacts.
    qint32 sourceId = 0;
    // For example, two scales, one customer and no producers picks that customer with DLA_WAGI 0.
    // When nothing matches, the source stays 0 with DLA_WAGI 1.
    int forScale = 1;
    if (scales.size() == 1) {
        sourceId = scales.first().Id;
    } else if (customers.size() == 1 && producers.isEmpty()) {
        sourceId = customers.first().Id;
        forScale = 0;
    } else if (producers.size() == 1 && customers.isEmpty()) {
        sourceId = producers.first().Id;
        forScale = 0;
    }
    TFbTransaction &tr = FModule->TransEventManager();
    FbRunVoid(tr, [&] {
        TFbQuery q(tr, TModuleEventManager::SqlContacts);
        q.ParamByName("ID_KLIENT_WAGA").SetInt(sourceId);
        q.ParamByName("DLA_WAGI").SetInt(forScale);
        q.Open();
        while (q.Next()) {
            TEventContact c;
            c.Id = q.FieldByName("ID").AsInt();
            c.ContactFirstName = q.FieldByName("IMIE").AsString();
            c.ContactSurname = q.FieldByName("NAZWISKO").AsString();
            if (c.Id <= 0)
                break; // a row without a contact: none
            FContacts.append(c);
        }
        q.Close();
    });
    return IndexToSelect(FContacts, idToSelect);
}

QStringList TEventManager::EventTypeTexts() const
{
    // Same order as FTypes, so an index into these texts maps straight back to the list entry.
    QStringList texts;
    for (const TEventType &t : FTypes)
        texts.append(t.TypeName);
    return texts;
}

QStringList TEventManager::EventStatusTexts() const
{
    QStringList texts;
    for (const TEventStatus &s : FStatuses)
        texts.append(s.StatusName);
    return texts;
}

QStringList TEventManager::EventContactTexts() const
{
    QStringList texts;
    for (const TEventContact &c : FContacts)
        texts.append(c.DisplayText());
    return texts;
}

QList<TEventType> TEventManager::FilterEventTypeList(const QString &text, bool *ok)
{
    QList<TEventType> list;
    TFbTransaction &tr = FModule->TransTypeList();
    // The search text is trimmed, and reserved types are included, unlike LoadEventTypes called
    // with false.
    const bool read = FbRunVoid(tr, [&] { ReadTypes(tr, text.trimmed(), true, list); });
    if (ok)
        *ok = read;
    return list;
}

QList<TEventStatus> TEventManager::FilterEventStatusList(const QString &text, bool *ok)
{
    QList<TEventStatus> list;
    TFbTransaction &tr = FModule->TransStatusList();
    const bool read = FbRunVoid(tr, [&] { ReadStatuses(tr, text.trimmed(), list); });
    if (ok)
        *ok = read;
    return list;
}

void TEventManager::CloseEventTypeList()
{
    // Does no work on the type list's transaction; TEventTypeSource calls this from CloseList.
    FbRunVoid(FModule->TransTypeList(), [] {});
}

void TEventManager::CloseEventStatusList()
{
    FbRunVoid(FModule->TransStatusList(), [] {});
}

// ---------------------------------------------------------------------------
// Assignment lists

void TEventManager::AddChosenCustomerToList(const TChosenCustomer &customer, TAssignList &list)
{
    // An id already in the list is skipped, so choosing the same customer twice adds it once.
    if (zorEvents::IndexOfId(list, customer.Id) >= 0)
        return;
    list.append(TSimpleRec{customer.Id, customer.Name});
}

void TEventManager::AddChosenUserToList(const TChosenUser &user, TAssignList &list)
{
    if (zorEvents::IndexOfId(list, user.Id) >= 0)
        return;
    // The entry text is the surname and first name as PersonText formats them.
    list.append(TSimpleRec{user.Id, zorEvents::PersonText(user.Surname, user.FirstName)});
}

void TEventManager::AddChosenScaleToLists(const TChosenScale &scale, TAssignList &scales, TAssignList &producers,
                                          TAssignList &customers)
{
    if (zorEvents::IndexOfId(scales, scale.Id) >= 0)
        return;
    // The entry text is "type - city". A scale already in the list leaves all three lists
    // untouched.
    scales.append(TSimpleRec{scale.Id, zorFormat(QStringLiteral("%s - %s"), scale.ScaleTypeName, scale.CityName)});
    // A newly chosen scale replaces both party lists with that scale's one customer and one
    // producer.
    customers = {TSimpleRec{scale.CustomerId, scale.CustomerName}};
    producers = {TSimpleRec{scale.ProducerId, scale.ProducerName}};
}
