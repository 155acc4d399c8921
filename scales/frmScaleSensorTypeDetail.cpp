/*
 * Describes the sensor type dictionary to the shared dictionary windows. Kind gives the window
 * names, entity code, name limit, search flag and message texts. Source binds the dictionary's
 * open, close, save and delete steps to the scale manager. The detail window passes both to its
 * base with an empty note, so a list and a detail window built from the same Kind and Source work
 * on the same dictionary.
 */
#include "frmScaleSensorTypeDetail.h"

#include "modScaleManager.h"
#include "zorResources.h"
#include "zorScaleDictSources.h"

const TDictKind &TFormScaleSensorTypeDetail::Kind()
{
    // Built once on the first call and kept for the life of the program, so every caller gets the
    // same object by reference.
    static const TDictKind kind{
        .ListWindow = "TFormScaleSensorTypeList",
        .DetailWindow = "TFormScaleSensorTypeDetail",
        .EntityCode = enSensorType,
        .NameMaxLength = NameLength,
        .HasSearch = true,
        .ColumnMargin = 32,
        .AddTitle = &strtxtScaleDetail_044,
        .EditTitle = &strtxtScaleDetail_045,
        .NameMissing = &strtxtScaleDetail_043,
        .NameExists = &strtxtScaleDetail_042,
        .ConfirmDelete = &strtxtScaleDetail_046,
        .DeleteFailed = &strtxtScaleDetail_047,
    };
    return kind;
}

std::shared_ptr<TDictSource> TFormScaleSensorTypeDetail::Source(TScaleManager *manager)
{
    // The search text is passed on to OpenSensorTypeList, so the list can be filtered by name.
    // LastId points at the manager member that holds the id of the last saved sensor type.
    return ScaleNamedSource(
        manager,
        TScaleNamedDict{
            .Open = []([[maybe_unused]] TScaleManager &m, const QString &text) { return m.OpenSensorTypeList(text); },
            .Close = [](TScaleManager &m) { m.CloseSensorTypeList(); },
            .Save = [](TScaleManager &m, qint32 id, const QString &name) { return m.SaveSensorType(id, name); },
            .Delete = [](TScaleManager &m, qint32 id) { return m.DeleteSensorType(id); },
            .LastId = &TScaleManager::LastSensorTypeId,
            .Grid = TScaleNamedDict::SensorType,
        });
}

TFormScaleSensorTypeDetail::TFormScaleSensorTypeDetail(TScaleManager *manager, QObject *receiver, qint32 id,
                                                       const QString &name, QWidget *parent)
    : TFormDictDetail(Kind(), Source(manager), receiver, id, name, QString(), parent)
{}
