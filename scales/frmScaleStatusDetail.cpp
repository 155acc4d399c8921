/*
 * Describes the scale status dictionary for the generic list and detail windows. Kind gives the
 * fixed window names, texts and limits. Source wraps the scale manager's status calls in a named
 * dictionary source. The constructor passes both to the generic detail window, and the list window
 * builds from the same pair.
 */
#include "frmScaleStatusDetail.h"

#include "modScaleManager.h"
#include "zorResources.h"
#include "zorScaleDictSources.h"

const TDictKind &TFormScaleStatusDetail::Kind()
{
    // Built once on first call and returned by reference, so every caller shares one description.
    // Search is turned off for this dictionary.
    static const TDictKind kind{
        .ListWindow = "TFormScaleStatusList",
        .DetailWindow = "TFormScaleStatusDetail",
        .EntityCode = enScaleStatus,
        .NameMaxLength = NameLength,
        .HasSearch = false,
        .ColumnMargin = 32,
        .AddTitle = &strtxtScaleDetail_050,
        .EditTitle = &strtxtScaleDetail_051,
        .NameMissing = &strtxtScaleDetail_049,
        .NameExists = &strtxtScaleDetail_048,
        .ConfirmDelete = &strtxtScaleDetail_052,
        .DeleteFailed = &strtxtScaleDetail_053,
    };
    return kind;
}

std::shared_ptr<TDictSource> TFormScaleStatusDetail::Source(TScaleManager *manager)
{
    return ScaleNamedSource(
        manager,
        TScaleNamedDict{
            .Open = []([[maybe_unused]] TScaleManager &m, const QString &) { return m.OpenScaleStatusList(); },
            .Close = [](TScaleManager &m) { m.CloseScaleStatusList(); },
            .Save = [](TScaleManager &m, qint32 id, const QString &name) { return m.SaveScaleStatus(id, name); },
            .Delete = [](TScaleManager &m, qint32 id) { return m.DeleteScaleStatus(id); },
            .LastId = &TScaleManager::LastScaleStatusId,
            .Grid = TScaleNamedDict::Status,
        });
}

TFormScaleStatusDetail::TFormScaleStatusDetail(TScaleManager *manager, QObject *receiver, qint32 id,
                                               const QString &name, QWidget *parent)
    : TFormDictDetail(Kind(), Source(manager), receiver, id, name, QString(), parent)
{}
