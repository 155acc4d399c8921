/*
 * The region detail window is TFormDictDetail with the region kind. Its source saves through
 * SaveRegion with the country id fixed at construction. LastId reports the manager's LastRegionId.
 */
#include "frmRegionDetail.h"

#include "modLocationManager.h"
#include "zorDictSource.h"
#include "zorResources.h"

namespace {
class TRegionSource : public TDictSource {
public:
    // parentId goes to SaveRegion on every save. It is a country for a new region and 0 for an
    // existing one.
    TRegionSource(TLocationManager *manager, qint32 parentId) : FManager(manager), FParentId(parentId) {}
    TOutcome Save(qint32 id, const QString &name, const QString &) override
    {
        return FManager->SaveRegion(id, FParentId, name);
    }
    qint32 LastId() const override { return FManager->LastRegionId; }
    TIniManager *Settings() const override { return FManager->Settings; }

private:
    TLocationManager *FManager;
    qint32 FParentId;
};
} // namespace

const TDictKind &TFormRegionDetail::Kind()
{
    // Of the country, region and city kinds, this is the only one that sets ExistsOnAnyFailure to
    // true.
    static const TDictKind kind{
        .DetailWindow = "TFormRegionDetail",
        .EntityCode = enRegion,
        .NameMaxLength = TLocationManager::RegionNameLength,
        .AddTitle = &strtxtCustomerAddress_024,
        .EditTitle = &strtxtCustomerAddress_025,
        .NameMissing = &strtxtCustomerAddress_023,
        .NameExists = &strtxtCustomerAddress_022,
        .ExistsOnAnyFailure = true,
    };
    return kind;
}

TFormRegionDetail::TFormRegionDetail(TLocationManager *manager, QObject *receiver, qint32 parentId, qint32 id,
                                     const QString &name, QWidget *parent)
    : TFormDictDetail(Kind(), std::make_shared<TRegionSource>(manager, parentId), receiver, id, name, QString(), parent)
{}
