/*
 * Describes the indicator-type dictionary to the generic dictionary detail window, which does the
 * editing itself. Kind() gives the fixed description: window names, entity code, name limit and
 * the message texts for add, edit, missing or duplicate names and deletion. Source() turns the
 * scale manager's indicator-type calls into a dictionary source. The constructor hands both to the
 * base window, with an empty note.
 */
#include "frmScaleMeasTypeDetail.h"

#include "modScaleManager.h"
#include "zorResources.h"
#include "zorScaleDictSources.h"

const TDictKind &TFormScaleMeasTypeDetail::Kind()
{
    // A function-local static is built on the first call, and every later call returns the same
    // object, so the list window and the detail window share one description.
    static const TDictKind kind{
        .ListWindow = "TFormScaleMeasTypeList",
        .DetailWindow = "TFormScaleMeasTypeDetail",
        .EntityCode = enMeterType,
        .NameMaxLength = NameLength,
        .HasSearch = true,
        .ColumnMargin = 32,
        .AddTitle = &strtxtScaleDetail_038,
        .EditTitle = &strtxtScaleDetail_039,
        .NameMissing = &strtxtScaleDetail_037,
        .NameExists = &strtxtScaleDetail_036,
        .ConfirmDelete = &strtxtScaleDetail_040,
        .DeleteFailed = &strtxtScaleDetail_041,
    };
    return kind;
}

std::shared_ptr<TDictSource> TFormScaleMeasTypeDetail::Source(TScaleManager *manager)
{
    // Each lambda passes one dictionary operation on to the manager; Open hands it the search
    // text.
    return ScaleNamedSource(
        manager,
        TScaleNamedDict{
            .Open = []([[maybe_unused]] TScaleManager &m, const QString &text) { return m.OpenMeasTypeList(text); },
            .Close = [](TScaleManager &m) { m.CloseMeasTypeList(); },
            .Save = [](TScaleManager &m, qint32 id, const QString &name) { return m.SaveMeasType(id, name); },
            .Delete = [](TScaleManager &m, qint32 id) { return m.DeleteMeasType(id); },
            .LastId = &TScaleManager::LastMeasTypeId,
            .Grid = TScaleNamedDict::MeasType,
        });
}

TFormScaleMeasTypeDetail::TFormScaleMeasTypeDetail(TScaleManager *manager, QObject *receiver, qint32 id,
                                                   const QString &name, QWidget *parent)
    : TFormDictDetail(Kind(), Source(manager), receiver, id, name, QString(), parent)
{}
