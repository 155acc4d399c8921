#include "frmCityDetail.h"

#include "modLocationManager.h"
#include "zorDictSource.h"
#include "zorResources.h"

namespace {
class TCitySource : public TDictSource {
public:
    TCitySource(TLocationManager *manager, qint32 parentId) : FManager(manager), FParentId(parentId) {}
    TOutcome Save(qint32 id, const QString &name, const QString &) override
    {
        return FManager->SaveCity(id, FParentId, name);
    }
    qint32 LastId() const override { return FManager->LastCityId; }
    TIniManager *Settings() const override { return FManager->Settings; }

private:
    TLocationManager *FManager;
    qint32 FParentId;
};
} // namespace

const TDictKind &TFormCityDetail::Kind()
{
    static const TDictKind kind{
        .DetailWindow = "TFormCityDetail",
        .EntityCode = enCity,
        .NameMaxLength = TLocationManager::CityNameLength,
        .AddTitle = &strtxtCustomerAddress_014,
        .EditTitle = &strtxtCustomerAddress_015,
        .NameMissing = &strtxtCustomerAddress_013,
        .NameExists = &strtxtCustomerAddress_012,
        .ExistsOnAnyFailure = false,
    };
    return kind;
}

TFormCityDetail::TFormCityDetail(TLocationManager *manager, QObject *receiver, qint32 parentId, qint32 id,
                                 const QString &name, QWidget *parent)
    : TFormDictDetail(Kind(), std::make_shared<TCitySource>(manager, parentId), receiver, id, name, QString(), parent)
{}
