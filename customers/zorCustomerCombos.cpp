/*
 * Refills combos with updates suspended, so the widget does not repaint between clearing and
 * reselecting. Each of the three dictionary loaders runs the manager's load, then fills the combo
 * from whatever list the manager holds, even when the load failed. It then returns the load's
 * result. The contact combo takes its items and its index from the party itself.
 */
#include "zorCustomerCombos.h"

#include "modCustomer.h"
#include "modCustomerManager.h"

#include <QComboBox>

namespace zorCustomerCombos {

void Fill(QComboBox *combo, const QStringList &texts, const QList<qint32> &ids, qint32 selectId)
{
    if (!combo)
        return;
    // The earlier updates state is restored afterwards rather than forced on, so a caller that had
    // updates off keeps them off.
    const bool updates = combo->updatesEnabled();
    combo->setUpdatesEnabled(false);
    combo->clear();
    combo->addItems(texts);
    int selected = -1;
    // Ids below 1 never match. For ids {4, 7}, selectId 7 chooses item 1; for selectId 9, indexOf
    // gives -1 and item 0 is taken instead.
    if (selectId >= 1)
        selected = int(ids.indexOf(selectId));
    if (combo->count() > 0 && selected < 0)
        selected = 0;
    // An empty combo gets index -1 and so selects nothing.
    combo->setCurrentIndex(selected);
    combo->setUpdatesEnabled(updates);
}

namespace {

// Entries need Name and Id members. The texts and ids stay parallel, so item i maps to entry i.
template <class Entry>
void FillFromList(QComboBox *combo, const QList<Entry> &list, qint32 selectId)
{
    QStringList texts;
    QList<qint32> ids;
    for (const Entry &e : list) {
        texts.append(e.Name);
        ids.append(e.Id);
    }
    Fill(combo, texts, ids, selectId);
}

} // namespace

bool LoadAddressTypes(TCustomerManager &manager, QComboBox *combo, bool includeSystem, qint32 selectId)
{
    const bool ok = manager.LoadAddressTypes(includeSystem);
    FillFromList(combo, manager.AddressTypes, selectId);
    return ok;
}

bool LoadCustTypes(TCustomerManager &manager, QComboBox *combo, qint32 selectId)
{
    const bool ok = manager.LoadCustTypes();
    FillFromList(combo, manager.CustTypes, selectId);
    return ok;
}

bool LoadPositions(TCustomerManager &manager, QComboBox *combo, qint32 selectId)
{
    const bool ok = manager.LoadPositions();
    FillFromList(combo, manager.Positions, selectId);
    return ok;
}

void FillContactCombo(const TCustomer &customer, QComboBox *combo, qint32 selectId)
{
    if (!combo)
        return;
    const bool updates = combo->updatesEnabled();
    combo->setUpdatesEnabled(false);
    combo->clear();
    combo->addItems(customer.ContactComboItems());
    combo->setCurrentIndex(customer.ContactComboIndex(selectId));
    combo->setUpdatesEnabled(updates);
}

} // namespace zorCustomerCombos
