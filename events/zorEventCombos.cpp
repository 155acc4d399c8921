/*
 * Fills the event combo boxes from the TEventManager: each loader has the manager load its list
 * and choose the entry to select, then Fill replaces the combo's items with the manager's texts in
 * list order, so a combo index equals a list index.
 */
#include "zorEventCombos.h"

#include "modEventManager.h"
#include "zorEventImages.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace {
// A null combo is skipped, but the manager's list is still loaded and its choice returned.
int Fill(QComboBox *combo, const QStringList &texts, int selected)
{
    if (!combo)
        return selected;
    // No signals leave the combo while it is cleared and refilled, so connected slots do not react
    // to the empty or half-filled states in between.
    const QSignalBlocker block(combo);
    combo->clear();
    combo->addItems(texts);
    // A selected value of -1 leaves no entry current.
    combo->setCurrentIndex(selected);
    return selected;
}
} // namespace

namespace zorEventCombos {

int LoadEventTypes(TEventManager &manager, QComboBox *combo, bool includeReserved, qint32 idToSelect)
{
    const int selected = manager.LoadEventTypes(includeReserved, idToSelect);
    return Fill(combo, manager.EventTypeTexts(), selected);
}

int LoadEventStatuses(TEventManager &manager, QComboBox *combo, qint32 idToSelect)
{
    const int selected = manager.LoadEventStatuses(idToSelect);
    Fill(combo, manager.EventStatusTexts(), selected);
    if (combo) {
        // Icons are set after Fill, because its clear would discard them; row i gets the symbol of
        // status i.
        for (int i = 0; i < manager.EventStatuses().size(); ++i)
            combo->setItemIcon(i, zorEventImages::Icon(manager.EventStatuses().at(i).IconIndex));
    }
    return selected;
}

int LoadEventContacts(TEventManager &manager, QComboBox *combo, const TAssignList &scales, qint32 idToSelect,
                      const TAssignList &producers, const TAssignList &customers)
{
    const int selected = manager.LoadEventContacts(scales, idToSelect, producers, customers);
    return Fill(combo, manager.EventContactTexts(), selected);
}

} // namespace zorEventCombos
