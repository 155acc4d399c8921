/*
 * Describes the paint colour dictionary to the generic dictionary windows. Kind gives the window
 * names, entity code, name limit, column margin and message texts. Source wraps the scale
 * manager's colour list calls. The constructor hands both to TFormDictDetail, and the colour list
 * window reuses the same Kind and Source.
 */
#include "frmScaleColorDetail.h"

#include "modScaleManager.h"
#include "zorResources.h"
#include "zorScaleDictSources.h"

const TDictKind &TFormScaleColorDetail::Kind()
{
    // A function-local static is built once on first call and returned by reference, so every
    // colour window shares one set of settings. NameMaxLength follows NameLength, which is 100.
    static const TDictKind kind{
        .ListWindow = "TFormScaleColorList",
        .DetailWindow = "TFormScaleColorDetail",
        .EntityCode = enColour,
        .NameMaxLength = NameLength,
        .HasSearch = false,
        .ColumnMargin = 32,
        .AddTitle = &strtxtScaleDetail_102,
        .EditTitle = &strtxtScaleDetail_103,
        .NameMissing = &strtxtScaleDetail_101,
        .NameExists = &strtxtScaleDetail_104,
        .ConfirmDelete = &strtxtScaleDetail_105,
        .DeleteFailed = &strtxtScaleDetail_106,
    };
    return kind;
}

std::shared_ptr<TDictSource> TFormScaleColorDetail::Source(TScaleManager *manager)
{
    // Each call builds a new source over the given manager, and the lambdas only forward to its
    // colour methods. The open lambda ignores its text argument, which matches HasSearch being
    // false.
    return ScaleNamedSource(
        manager,
        TScaleNamedDict{
            .Open = []([[maybe_unused]] TScaleManager &m, const QString &) { return m.OpenScaleColorList(); },
            .Close = [](TScaleManager &m) { m.CloseScaleColorList(); },
            .Save = [](TScaleManager &m, qint32 id, const QString &name) { return m.SaveScaleColour(id, name); },
            .Delete = [](TScaleManager &m, qint32 id) { return m.DeleteScaleColour(id); },
            .LastId = &TScaleManager::LastScaleColourId,
            .Grid = TScaleNamedDict::Colour,
        });
}

TFormScaleColorDetail::TFormScaleColorDetail(TScaleManager *manager, QObject *receiver, qint32 id, const QString &name,
                                             QWidget *parent)
    : TFormDictDetail(Kind(), Source(manager), receiver, id, name, QString(), parent)
{}
