#pragma once
// Filling the combos of the party windows from the customer manager's
// dictionary lists and a party's contacts. Item i of a dictionary combo is
// entry i of the manager's list.
//
// Selection rule of the dictionary combos: the first entry whose id equals
// selectId is selected; otherwise, when the combo has items, item 0 (also
// after a load that failed part-way). An empty combo selects nothing.

#include <QList>
#include <QStringList>

class QComboBox;
class TCustomer;
class TCustomerManager;

namespace zorCustomerCombos {

// Refills a combo with the texts and selects by the rule above.
void Fill(QComboBox *combo, const QStringList &texts, const QList<qint32> &ids, qint32 selectId);

// The manager's loaders followed by the combo; the loader's result.
bool LoadAddressTypes(TCustomerManager &manager, QComboBox *combo, bool includeSystem, qint32 selectId);
bool LoadCustTypes(TCustomerManager &manager, QComboBox *combo, qint32 selectId);
bool LoadPositions(TCustomerManager &manager, QComboBox *combo, qint32 selectId);

// "--- ---" and the party's contacts; the contact selectId, else item 0.
void FillContactCombo(const TCustomer &customer, QComboBox *combo, qint32 selectId);

} // namespace zorCustomerCombos
