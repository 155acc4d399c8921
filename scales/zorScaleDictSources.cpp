/*
 * Adapts the scale manager's name dictionaries to TDictSource. Each TScaleNamedSource holds a
 * manager pointer and a TScaleNamedDict, whose function members and member pointer do the
 * dictionary-specific work. The rows are read from the grid that the dictionary names.
 * ScaleNamedSource builds one source and hands it out as a shared pointer.
 */
#include "zorScaleDictSources.h"

#include "modScaleManager.h"
#include "zorCustomerDictRows.h"

namespace {
class TScaleNamedSource : public TDictSource {
public:
    TScaleNamedSource(TScaleManager *manager, TScaleNamedDict dict) : FManager(manager), FDict(std::move(dict)) {}
    bool ListRows(const QString &text, QList<TDictRow> &rows) override
    {
        if (!FDict.Open(*FManager, text))
            return false;
        // Rows are read only after Open succeeded; a failed Open returns false and leaves rows as
        // they were.
        rows = CustomerDictRows(Grid());
        return true;
    }
    void CloseList() override { FDict.Close(*FManager); }
    // The third argument is ignored because these dictionaries keep only a name.
    TOutcome Save(qint32 id, const QString &name, const QString &) override { return FDict.Save(*FManager, id, name); }
    TOutcome Delete(qint32 id) override { return FDict.Delete(*FManager, id); }
    // LastId is a pointer to a TScaleManager member, so ->* reads and writes that member of this
    // manager.
    qint32 LastId() const override { return FManager->*FDict.LastId; }
    void SetLastId(qint32 id) override { FManager->*FDict.LastId = id; }
    TIniManager *Settings() const override { return FManager->Settings; }

private:
    TScaleGridList *Grid() const
    {
        switch (FDict.Grid) {
        case TScaleNamedDict::Status: return FManager->QScaleStatusList();
        case TScaleNamedDict::SensorType: return FManager->QSensorTypeList();
        case TScaleNamedDict::MeasType: return FManager->QMeasTypeList();
        case TScaleNamedDict::ServiceType: return FManager->QServiceTypeList();
        case TScaleNamedDict::Colour: return FManager->QScaleColorList();
        }
        // Reached only for a value outside the enum, which falls back to the status grid.
        return FManager->QScaleStatusList();
    }

    TScaleManager *FManager;
    TScaleNamedDict FDict;
};
} // namespace

std::shared_ptr<TDictSource> ScaleNamedSource(TScaleManager *manager, TScaleNamedDict dict)
{
    return std::make_shared<TScaleNamedSource>(manager, std::move(dict));
}
