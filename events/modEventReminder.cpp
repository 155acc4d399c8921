/*
 * Loads the event reminders for a user into a model and keeps them current as record notifications
 * arrive. QueryUserId decides whose reminders to read, ReadRows reads them and attaches scale
 * details in one FbRunVoid call, and LoadReminders replaces the model's rows with the result.
 * HandleNotification either reloads and resorts, or patches the shown names in place through
 * UpdateInPlace, which reads a new name only when a record shows the changed one.
 */
#include "modEventReminder.h"

#include "fbRun.h"
#include "fbTransaction.h"
#include "modCommonDbFunctions.h"
#include "modEventReminderModule.h"
#include "zorClock.h"
#include "zorConstants.h"
#include "zorIniManager.h"

#include <QHash>

// The model is parented to this object, so Qt deletes it. ini may be null; QueryUserId checks it
// before use.
TEventReminder::TEventReminder(TFbConnection &connection, TIniManager *ini, qint32 userId, qint32 userType,
                               QObject *parent)
    : QObject(parent), FModule(std::make_unique<TModuleEventReminder>(connection)),
      FCommon(std::make_unique<TModuleCommonFunctions>(connection)), FIni(ini), FUserId(userId), FUserType(userType),
      FModel(new TEventReminderModel(this))
{}

TEventReminder::~TEventReminder() = default;

// Returns 0 to read every user's reminders, the own id, or -1 to read nothing. For example, an
// administrator in LoadDefault with no ini gets 0, but gets FUserId once
// EVENT_REMINDS_ONLY_FOR_ADMIN is set; with FUserId 0 outside those cases the result is -1.
qint32 TEventReminder::QueryUserId(int mode) const
{
    if (mode == LoadForAll)
        return 0;
    const bool everyUser =
        mode == LoadDefault && FUserType == utAdministrator && !(FIni && FIni->EVENT_REMINDS_ONLY_FOR_ADMIN);
    if (everyUser)
        return 0;
    return FUserId > 0 ? FUserId : -1;
}

bool TEventReminder::ReadRows(qint32 userId, TEventReminderModel::TRows &rows)
{
    TFbTransaction &tr = FModule->TransEventTree();
    return FbRunVoid(tr, [&] {
        // The callback returns true to keep the read going after each row.
        TModuleEventReminder::ReadReminders(tr, userId, zorClock::Now(), [&](std::unique_ptr<TEventRemTree> r) {
            rows.push_back(std::move(r));
            return true;
        });
        // Many events may share a scale: each scale is read once, and every
        // record gets its own copy.
        QHash<qint32, std::shared_ptr<const TScaleTree>> scales;
        TScaleNodeReader reader(tr);
        for (auto &r : rows) {
            if (!r->IsScaleEvent())
                continue;
            auto it = scales.find(r->ScaleId);
            // A null result is cached as well, so a scale that cannot be read is not asked for
            // again, and its records keep no ScaleInfo.
            if (it == scales.end())
                it = scales.insert(r->ScaleId, std::shared_ptr<const TScaleTree>(reader.Read(r->ScaleId)));
            if (*it)
                r->ScaleInfo = std::make_unique<TScaleTree>(**it);
        }
    });
}

bool TEventReminder::LoadReminders(int mode)
{
    const qint32 userId = QueryUserId(mode);
    TEventReminderModel::TRows rows;
    // A failed read shows what it read before the failure.
    const bool ok = userId < 0 || ReadRows(userId, rows);
    FModel->ReplaceAll(std::move(rows));
    return ok;
}

void TEventReminder::ResortReminders()
{
    const int direction = FModel->SortDirection(SortColumn);
    // Any other direction value leaves the order as it is.
    if (direction == 0 || direction == 1)
        FModel->SortBy(SortColumn, direction);
}

int TEventReminder::HeaderClicked(int column)
{
    const int direction = FModel->FlipSortDirection(column);
    // A negative direction is returned as it is and leaves SortColumn and the order unchanged.
    if (direction < 0)
        return direction;
    SortColumn = column;
    FModel->SortBy(column, direction);
    return direction;
}

bool TEventReminder::ReloadsOn(int msg, int entity)
{
    switch (msg) {
    case WM_RECORD_ADDED: return entity == enEvent;
    case WM_RECORD_CHANGED: return entity == enEvent || entity == enEventStatus;
    case WM_RECORD_DELETED:
        return entity == enCustomer || entity == enProducer || entity == enUser || entity == enEvent
               || entity == enScale;
    default: return false;
    }
}

// Customer, producer, user and scale appear here and in ReloadsOn. Because HandleNotification
// tests ReloadsOn first, deleting one reloads, while changing one patches in place.
bool TEventReminder::UpdatesInPlaceOn(int entity)
{
    switch (entity) {
    case enCustomer:
    case enProducer:
    case enUser:
    case enAddress:
    case enCity:
    case enEventType:
    case enScale:
    case enScaleType:
    case enScaleKind: return true;
    default: return false;
    }
}

// Returns false only when a reload fails; the count from UpdateInPlace is ignored.
bool TEventReminder::HandleNotification(int msg, int entity, qint32 id)
{
    if (ReloadsOn(msg, entity)) {
        const bool ok = LoadReminders(LoadDefault);
        // Applies the current sort column to the freshly loaded rows.
        ResortReminders();
        return ok;
    }
    if (msg == WM_RECORD_CHANGED && UpdatesInPlaceOn(entity))
        UpdateInPlace(entity, id);
    return true;
}

bool TEventReminder::AnyRecord(const std::function<bool(const TEventRemTree &)> &test) const
{
    // Stops at the first match, and is false for an empty model.
    for (int i = 0; i < FModel->Count(); ++i) {
        if (test(*FModel->Record(i)))
            return true;
    }
    return false;
}

int TEventReminder::UpdateInPlace(int entity, qint32 id)
{
    // Returns whatever UpdateRecords returns, or 0 when no record shows the id or the look-up
    // gives nothing.
    if (id <= 0)
        return 0;
    // The new texts are read once, and only when a record shows the
    // changed one. A look-up that finds nothing (the record is gone, or the
    // read failed) changes nothing.
    const auto scaleOf = [](const TEventRemTree &r) { return r.IsScaleEvent() ? r.ScaleInfo.get() : nullptr; };
    switch (entity) {
    case enCustomer:
    case enProducer: {
        const auto concerns = [&](const TEventRemTree &r) {
            const TScaleTree *s = scaleOf(r);
            return s && (s->CustomerId == id || s->ProducerId == id);
        };
        if (!AnyRecord(concerns))
            return 0;
        // Customers and producers share one name look-up.
        const QString name = FCommon->GetCustomerName(id);
        if (name.isEmpty())
            return 0;
        return FModel->UpdateRecords([&](TEventRemTree &r) {
            TScaleTree *s = r.IsScaleEvent() ? r.ScaleInfo.get() : nullptr;
            if (!s)
                return false;
            // When a scale's customer and producer are both this id, only CustomerName changes
            // because of the else-if.
            if (s->CustomerId == id)
                s->CustomerName = name;
            else if (s->ProducerId == id)
                s->ProducerName = name;
            else
                return false;
            return true;
        });
    }
    case enUser: {
        if (!AnyRecord([&](const TEventRemTree &r) { return r.EventUserId == id; }))
            return 0;
        const QString name = FCommon->GetUserName(id);
        // A name of only spaces counts as not found here, while the other cases test only isEmpty.
        if (name.trimmed().isEmpty())
            return 0;
        return FModel->UpdateRecords([&](TEventRemTree &r) {
            if (r.EventUserId != id)
                return false;
            r.UserName = name;
            return true;
        });
    }
    case enAddress: {
        if (!AnyRecord([&](const TEventRemTree &r) { return scaleOf(r) && scaleOf(r)->AddressId == id; }))
            return 0;
        const TAddressRec address = FCommon->GetAddress(id);
        // A city id of 0 or below is taken to mean the look-up failed. Only the city id and name
        // are copied to the scale.
        if (address.CityId <= 0)
            return 0;
        return FModel->UpdateRecords([&](TEventRemTree &r) {
            TScaleTree *s = r.IsScaleEvent() ? r.ScaleInfo.get() : nullptr;
            if (!s || s->AddressId != id)
                return false;
            s->CityId = address.CityId;
            s->CityName = address.CityName;
            return true;
        });
    }
    case enCity: {
        if (!AnyRecord([&](const TEventRemTree &r) { return scaleOf(r) && scaleOf(r)->CityId == id; }))
            return 0;
        const QString name = FCommon->GetCityName(id);
        if (name.isEmpty())
            return 0;
        return FModel->UpdateRecords([&](TEventRemTree &r) {
            TScaleTree *s = r.IsScaleEvent() ? r.ScaleInfo.get() : nullptr;
            if (!s || s->CityId != id)
                return false;
            s->CityName = name;
            return true;
        });
    }
    case enEventType: {
        if (!AnyRecord([&](const TEventRemTree &r) { return r.TypeId == id; }))
            return 0;
        const QString name = FCommon->GetEventTypeName(id);
        if (name.isEmpty())
            return 0;
        return FModel->UpdateRecords([&](TEventRemTree &r) {
            if (r.TypeId != id)
                return false;
            r.TypeName = name;
            return true;
        });
    }
    case enScale: {
        if (!AnyRecord([&](const TEventRemTree &r) { return r.IsScaleEvent() && r.ScaleId == id; }))
            return 0;
        const std::unique_ptr<TScaleTree> scale = FCommon->GetScaleNode(id);
        if (!scale)
            return 0;
        return FModel->UpdateRecords([&](TEventRemTree &r) {
            if (!r.IsScaleEvent() || r.ScaleId != id)
                return false;
            // Every matching record gets its own copy of the fresh node, which replaces its whole
            // ScaleInfo.
            r.ScaleInfo = std::make_unique<TScaleTree>(*scale);
            return true;
        });
    }
    case enScaleType: {
        if (!AnyRecord([&](const TEventRemTree &r) { return scaleOf(r) && scaleOf(r)->TypeId == id; }))
            return 0;
        const QString name = FCommon->GetScaleTypeName(id);
        if (name.isEmpty())
            return 0;
        return FModel->UpdateRecords([&](TEventRemTree &r) {
            TScaleTree *s = r.IsScaleEvent() ? r.ScaleInfo.get() : nullptr;
            if (!s || s->TypeId != id)
                return false;
            s->TypeName = name;
            return true;
        });
    }
    case enScaleKind: {
        if (!AnyRecord([&](const TEventRemTree &r) { return scaleOf(r) && scaleOf(r)->KindId == id; }))
            return 0;
        const QString name = FCommon->GetScaleKindName(id);
        if (name.isEmpty())
            return 0;
        return FModel->UpdateRecords([&](TEventRemTree &r) {
            TScaleTree *s = r.IsScaleEvent() ? r.ScaleInfo.get() : nullptr;
            if (!s || s->KindId != id)
                return false;
            s->KindName = name;
            return true;
        });
    }
    default: return 0;
    }
}
