/*
 * Connects the generic detail window to scale types, whose saves need a producer. A local source
 * holds the scale manager and the producer id and passes that id on every save. The constructor
 * hands this source and the fixed Kind description to the generic detail window.
 */
#include "frmScaleTypeDetail.h"

#include "modScaleManager.h"
#include "zorDictSource.h"
#include "zorResources.h"

namespace {
// Overrides only saving, deleting, the last id and the settings, and no list reading.
class TSource : public TDictSource {
public:
    TSource(TScaleManager *manager, qint32 ownerId) : FManager(manager), FOwnerId(ownerId) {}
    TOutcome Save(qint32 id, const QString &name, const QString &) override
    {
        // The note is dropped. FOwnerId goes with every save, including edits of an existing type.
        return FManager->SaveScaleType(id, FOwnerId, name);
    }
    TOutcome Delete(qint32 id) override { return FManager->DeleteScaleType(id); }
    // LastId and SetLastId read and write the manager's own field, so the list window can reload
    // at LastScaleTypeId after an add.
    qint32 LastId() const override { return FManager->LastScaleTypeId; }
    void SetLastId(qint32 id) override { FManager->LastScaleTypeId = id; }
    TIniManager *Settings() const override { return FManager->Settings; }

private:
    TScaleManager *FManager;
    qint32 FOwnerId;
};
} // namespace

const TDictKind &TFormScaleTypeDetail::Kind()
{
    // Built once on first call. Unlike the status kind, it sets no search flag and no column
    // margin.
    static const TDictKind kind{
        .ListWindow = "TFormScaleTypeList",
        .DetailWindow = "TFormScaleTypeDetail",
        .EntityCode = enScaleType,
        .NameMaxLength = NameLength,
        .AddTitle = &strtxtScaleDetail_056,
        .EditTitle = &strtxtScaleDetail_057,
        .NameMissing = &strtxtScaleDetail_055,
        .NameExists = &strtxtScaleDetail_054,
        .ConfirmDelete = &strtxtScaleDetail_058,
        .DeleteFailed = &strtxtScaleDetail_059,
    };
    return kind;
}

std::shared_ptr<TDictSource> TFormScaleTypeDetail::Source(TScaleManager *manager, qint32 producerId)
{
    return std::make_shared<TSource>(manager, producerId);
}

TFormScaleTypeDetail::TFormScaleTypeDetail(TScaleManager *manager, qint32 producerId, QObject *receiver, qint32 id,
                                           const QString &name, QWidget *parent)
    : TFormDictDetail(Kind(), Source(manager, producerId), receiver, id, name, QString(), parent)
{}
