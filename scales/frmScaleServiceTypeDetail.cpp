/*
 * Describes the service type dictionary to the shared dictionary windows. Kind gives the window
 * names, entity code, name limit and message texts. Source binds open, close, save and delete to
 * the scale manager. The detail window hands both to its base with an empty note, so a list and a
 * detail window built from them work on the same dictionary.
 */
#include "frmScaleServiceTypeDetail.h"

#include "modScaleManager.h"
#include "zorResources.h"
#include "zorScaleDictSources.h"

const TDictKind &TFormScaleServiceTypeDetail::Kind()
{
    // Built once on the first call and then shared. Unlike the sensor type kind, HasSearch is
    // false here.
    static const TDictKind kind{
        .ListWindow = "TFormScaleServiceTypeList",
        .DetailWindow = "TFormScaleServiceTypeDetail",
        .EntityCode = enServiceType,
        .NameMaxLength = NameLength,
        .HasSearch = false,
        .ColumnMargin = 32,
        .AddTitle = &strtxtScaleDetail_090,
        .EditTitle = &strtxtScaleDetail_091,
        .NameMissing = &strtxtScaleDetail_092,
        .NameExists = &strtxtScaleDetail_093,
        .ConfirmDelete = &strtxtScaleDetail_094,
        .DeleteFailed = &strtxtScaleDetail_095,
    };
    return kind;
}

std::shared_ptr<TDictSource> TFormScaleServiceTypeDetail::Source(TScaleManager *manager)
{
    // The search text is ignored because OpenServiceTypeList takes no filter, so the whole list
    // opens. LastId points at the manager member that PickServiceType in the service window
    // selects after OK.
    return ScaleNamedSource(
        manager,
        TScaleNamedDict{
            .Open = []([[maybe_unused]] TScaleManager &m, const QString &) { return m.OpenServiceTypeList(); },
            .Close = [](TScaleManager &m) { m.CloseServiceTypeList(); },
            .Save = [](TScaleManager &m, qint32 id, const QString &name) { return m.SaveServiceType(id, name); },
            .Delete = [](TScaleManager &m, qint32 id) { return m.DeleteServiceType(id); },
            .LastId = &TScaleManager::LastServiceTypeId,
            .Grid = TScaleNamedDict::ServiceType,
        });
}

TFormScaleServiceTypeDetail::TFormScaleServiceTypeDetail(TScaleManager *manager, QObject *receiver, qint32 id,
                                                         const QString &name, QWidget *parent)
    : TFormDictDetail(Kind(), Source(manager), receiver, id, name, QString(), parent)
{}
