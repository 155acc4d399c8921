/*
 * Adapts the event manager's event-type calls to the dictionary source interface, so that the
 * shared dictionary list and detail windows can edit event types. Kind supplies the window names,
 * the column, the name length limit and the message texts. Source hands each window its own
 * adapter over the same manager.
 */
#include "frmEventTypeDetail.h"

#include "modEventManager.h"
#include "zorDictSource.h"
#include "zorResources.h"

namespace {
class TEventTypeSource : public TDictSource {
public:
    explicit TEventTypeSource(TEventManager *manager) : FManager(manager) {}
    // On a failed read it returns false before clearing, so the rows already shown stay. The list
    // includes the reserved scale-record types, and each row gets an empty third field.
    bool ListRows(const QString &text, QList<TDictRow> &rows) override
    {
        bool ok = false;
        const QList<TEventType> types = FManager->FilterEventTypeList(text, &ok);
        if (!ok)
            return false;
        rows.clear();
        for (const TEventType &t : types)
            rows.append(TDictRow{t.Id, t.TypeName, QString()});
        return true;
    }
    void CloseList() override { FManager->CloseEventTypeList(); }
    // Event types have no note, so the third argument is dropped.
    TOutcome Save(qint32 id, const QString &name, const QString &) override
    {
        return FManager->SaveEventType(id, name);
    }
    TOutcome Delete(qint32 id) override { return FManager->DeleteEventType(id); }
    // The last-saved id lives on the manager, which SaveEventType also sets after a successful
    // save.
    qint32 LastId() const override { return FManager->LastSavedTypeId; }
    void SetLastId(qint32 id) override { FManager->LastSavedTypeId = id; }
    TIniManager *Settings() const override { return FManager->Ini(); }

private:
    TEventManager *FManager;
};
} // namespace

const TDictKind &TFormEventTypeDetail::Kind()
{
    // Built once, on the first call, and then shared by the list and the detail windows.
    static const TDictKind kind{
        .ListWindow = "TFormEventTypeList",
        .DetailWindow = "TFormEventTypeDetail",
        .EntityCode = enEventType,
        .NameMaxLength = NameLength,
        .HasSearch = true,
        .Columns = {"TFormEventTypeList.ColumnName"},
        .AddTitle = &strtxtEventDetail_015,
        .EditTitle = &strtxtEventDetail_016,
        .NameMissing = &strtxtEventDetail_014,
        .NameExists = &strtxtEventDetail_013,
        .ConfirmDelete = &strtxtEventDetail_017,
        .DeleteFailed = &strtxtEventDetail_018,
    };
    return kind;
}

std::shared_ptr<TDictSource> TFormEventTypeDetail::Source(TEventManager *manager)
{
    return std::make_shared<TEventTypeSource>(manager);
}

TFormEventTypeDetail::TFormEventTypeDetail(TEventManager *manager, QObject *receiver, qint32 id, const QString &name,
                                           QWidget *parent)
    : TFormDictDetail(Kind(), Source(manager), receiver, id, name, QString(), parent)
{}
