/*
 * Configures the generic dictionary detail window for scale attributes. A static TDictKind
 * supplies the window names, the entity code, the name length limit and the message texts, and
 * TScaleAttributeSource adapts the scale manager's attribute calls to the TDictSource interface.
 * The source lists attributes through FillAttributeChoice with no checked ids and leaves the third
 * column empty. It saves and deletes through the manager and keeps the last id in the manager's
 * LastScaleAttributeId, which the list window reads after an add.
 */
#include "frmScaleAttributeDetail.h"

#include "modScaleManager.h"
#include "zorDictSource.h"
#include "zorResources.h"

namespace {
class TScaleAttributeSource : public TDictSource {
public:
    explicit TScaleAttributeSource(TScaleManager *manager) : FManager(manager) {}
    // The filter text is ignored. The rows are cleared and refilled from whatever was read, and
    // the read's success is returned.
    bool ListRows(const QString &, QList<TDictRow> &rows) override
    {
        QList<TAttributeChoice> lines;
        const bool ok = FManager->FillAttributeChoice({}, lines);
        rows.clear();
        for (const TAttributeChoice &l : lines)
            rows.append(TDictRow{l.Attribute.Id, l.Attribute.Name, QString()});
        return ok;
    }
    // The third text is ignored; only the id and name are saved.
    TOutcome Save(qint32 id, const QString &name, const QString &) override
    {
        return FManager->SaveScaleAttribute(id, name);
    }
    TOutcome Delete(qint32 id) override { return FManager->DeleteScaleAttribute(id); }
    qint32 LastId() const override { return FManager->LastScaleAttributeId; }
    void SetLastId(qint32 id) override { FManager->LastScaleAttributeId = id; }
    TIniManager *Settings() const override { return FManager->Settings; }

private:
    TScaleManager *FManager;
};
} // namespace

const TDictKind &TFormScaleAttributeDetail::Kind()
{
    // Built once on first call; the returned reference stays valid for the rest of the program.
    static const TDictKind kind{
        .ListWindow = "TFormScaleAttributeList",
        .DetailWindow = "TFormScaleAttributeDetail",
        .EntityCode = enScaleAttribute,
        .NameMaxLength = NameLength,
        .AddTitle = &strtxtScaleDetail_069,
        .EditTitle = &strtxtScaleDetail_070,
        .NameMissing = &strtxtScaleDetail_068,
        .NameExists = &strtxtScaleDetail_067,
        .ConfirmDelete = &strtxtScaleDetail_071,
        .DeleteFailed = &strtxtScaleDetail_072,
    };
    return kind;
}

std::shared_ptr<TDictSource> TFormScaleAttributeDetail::Source(TScaleManager *manager)
{
    // Each call makes a new source, and all of them share the same manager pointer.
    return std::make_shared<TScaleAttributeSource>(manager);
}

TFormScaleAttributeDetail::TFormScaleAttributeDetail(TScaleManager *manager, QObject *receiver, qint32 id,
                                                     const QString &name, QWidget *parent)
    : TFormDictDetail(Kind(), Source(manager), receiver, id, name, QString(), parent)
{}
