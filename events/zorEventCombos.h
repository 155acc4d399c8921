#pragma once
// Fills the combo boxes of the event windows from the event manager's
// lists: a combo index is a list index.

#include "modEventTypes.h"

class QComboBox;
class TEventManager;

namespace zorEventCombos {
// Each loads the manager's list, refills the combo (when given) and selects
// the entry the manager chose. Returns the selected index (-1: none).
int LoadEventTypes(TEventManager &manager, QComboBox *combo, bool includeReserved, qint32 idToSelect);
int LoadEventStatuses(TEventManager &manager, QComboBox *combo, qint32 idToSelect);
int LoadEventContacts(TEventManager &manager, QComboBox *combo, const TAssignList &scales, qint32 idToSelect,
                      const TAssignList &producers, const TAssignList &customers);
} // namespace zorEventCombos
