/*
 * Dictionary detail window for scale kinds. It supplies the shared dictionary window with a static
 * descriptor of texts and limits, plus a source that routes saves and deletes to the scale
 * manager, tied to the scale type the kind belongs to.
 */
#include "frmScaleKindDetail.h"

#include "modScaleManager.h"
#include "zorDictSource.h"
#include "zorResources.h"

namespace {
class TSource : public TDictSource {
public:
    TSource(TScaleManager *manager, qint32 ownerId) : FManager(manager), FOwnerId(ownerId) {}
    // The third text of the dictionary save is ignored. Every kind is saved with the owner type id
    // given at construction.
    TOutcome Save(qint32 id, const QString &name, const QString &) override
    {
        return FManager->SaveScaleKind(id, FOwnerId, name);
    }
    TOutcome Delete(qint32 id) override { return FManager->DeleteScaleKind(id); }
    // The last id lives on the manager, so it is shared by every source made from that manager.
    qint32 LastId() const override { return FManager->LastScaleKindId; }
    void SetLastId(qint32 id) override { FManager->LastScaleKindId = id; }
    TIniManager *Settings() const override { return FManager->Settings; }

private:
    TScaleManager *FManager;
    qint32 FOwnerId;
};
} // namespace

const TDictKind &TFormScaleKindDetail::Kind()
{
    // A function-local static: built once on the first call and returned by reference after that.
    static const TDictKind kind{
        .ListWindow = "TFormScaleTypeList",
        .DetailWindow = "TFormScaleKindDetail",
        .EntityCode = enScaleKind,
        .NameMaxLength = NameLength,
        .AddTitle = &strtxtScaleDetail_075,
        .EditTitle = &strtxtScaleDetail_076,
        .NameMissing = &strtxtScaleDetail_074,
        .NameExists = &strtxtScaleDetail_077,
        .ConfirmDelete = &strtxtScaleDetail_078,
        .DeleteFailed = &strtxtScaleDetail_079,
    };
    return kind;
}

std::shared_ptr<TDictSource> TFormScaleKindDetail::Source(TScaleManager *manager, qint32 typeId)
{
    return std::make_shared<TSource>(manager, typeId);
}

TFormScaleKindDetail::TFormScaleKindDetail(TScaleManager *manager, qint32 typeId, QObject *receiver, qint32 id,
                                           const QString &name, QWidget *parent)
    : TFormDictDetail(Kind(), Source(manager, typeId), receiver, id, name, QString(), parent)
{}
