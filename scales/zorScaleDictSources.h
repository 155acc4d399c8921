#pragma once
// The scale manager's dictionaries of names as the generic dictionary
// windows read and write them: each names its grid, its save, its delete
// and its last id; the rows are the grid's ID and NAZWA.

#include "zorDictSource.h"

#include <functional>
#include <memory>

class TScaleManager;

struct TScaleNamedDict {
    // Opens the grid with the (trimmed) search text; dictionaries without a
    // search ignore it.
    std::function<bool(TScaleManager &, const QString &text)> Open;
    std::function<void(TScaleManager &)> Close;
    std::function<TOutcome(TScaleManager &, qint32 id, const QString &name)> Save;
    std::function<TOutcome(TScaleManager &, qint32 id)> Delete;
    qint32 TScaleManager::*LastId = nullptr;
    // The grid the rows are read from after Open.
    enum TGrid { Status, SensorType, MeasType, ServiceType, Colour } Grid = Status;
};

std::shared_ptr<TDictSource> ScaleNamedSource(TScaleManager *manager, TScaleNamedDict dict);
