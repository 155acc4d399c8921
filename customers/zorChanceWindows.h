#pragma once
// The one opener of sales chance windows that every caller uses (the chance
// list, the search): it shows the window of a chance, bringing an open one
// forward. The main window installs it; without it the call does nothing.

#include <QtGlobal>

#include <functional>

namespace zorChanceWindows {

using TOpener = std::function<void(qint32 chanceId)>;
void SetOpener(TOpener opener);
void OpenChanceWindow(qint32 chanceId);

} // namespace zorChanceWindows
