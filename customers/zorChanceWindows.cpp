/*
 * Keeps one installed opener in a function-local static and forwards positive chance ids to it
 * once it is set.
 */
#include "zorChanceWindows.h"

namespace zorChanceWindows {

namespace {
TOpener &Opener()
{
    static TOpener opener;
    return opener;
}
} // namespace

void SetOpener(TOpener opener)
{
    Opener() = std::move(opener);
}

void OpenChanceWindow(qint32 chanceId)
{
    if (chanceId > 0 && Opener())
        Opener()(chanceId);
}

} // namespace zorChanceWindows
