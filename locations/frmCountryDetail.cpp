/*
 * The country detail window is TFormDictDetail with the country kind. Its source saves through the
 * location manager's SaveCountry with no parent id, since a country has none. LastId reports the
 * manager's LastCountryId.
 */
#include "frmCountryDetail.h"

#include "modLocationManager.h"
#include "zorDictSource.h"
#include "zorResources.h"

namespace {
class TCountrySource : public TDictSource {
public:
    explicit TCountrySource(TLocationManager *manager) : FManager(manager) {}
    TOutcome Save(qint32 id, const QString &name, const QString &) override { return FManager->SaveCountry(id, name); }
    qint32 LastId() const override { return FManager->LastCountryId; }
    TIniManager *Settings() const override { return FManager->Settings; }

private:
    TLocationManager *FManager;
};
} // namespace

const TDictKind &TFormCountryDetail::Kind()
{
    // The kind is built on the first call and shared by every country window. Its
    // ExistsOnAnyFailure is false, as for cities; the region kind sets it to true.
    static const TDictKind kind{
        .DetailWindow = "TFormCountryDetail",
        .EntityCode = enCountry,
        .NameMaxLength = TLocationManager::CountryNameLength,
        .AddTitle = &strtxtCustomerAddress_019,
        .EditTitle = &strtxtCustomerAddress_018,
        .NameMissing = &strtxtCustomerAddress_017,
        .NameExists = &strtxtCustomerAddress_016,
        .ExistsOnAnyFailure = false,
    };
    return kind;
}

TFormCountryDetail::TFormCountryDetail(TLocationManager *manager, QObject *receiver, qint32 id, const QString &name,
                                       QWidget *parent)
    : TFormDictDetail(Kind(), std::make_shared<TCountrySource>(manager), receiver, id, name, QString(), parent)
{}
