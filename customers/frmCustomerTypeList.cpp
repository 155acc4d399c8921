/*
 * Opens the customer type list with the type dictionary's kind and source. For an existing row it
 * opens a detail window preset with that row's symbol.
 */
#include "frmCustomerTypeList.h"

#include "frmCustomerTypeDetail.h"
#include "zorDictListModel.h"

TFormCustomerTypeList::TFormCustomerTypeList(bool browsing, qint32 idToShow, TCustomerManager *manager,
                                             QObject *receiver, QWidget *parent)
    : TFormDictList(TFormCustomerTypeDetail::Kind(), TFormCustomerTypeDetail::Source(manager), browsing, idToShow,
                    receiver, parent),
      FManager(manager)
{}

TFormDictDetail *TFormCustomerTypeList::CreateDetail(qint32 id, const QString &name, const QString &)
{
    // An existing type opens with the symbol of its row.
    int symbol = -1;
    // Every row is scanned and the last match wins. Id 0 never matches, so a new type starts with
    // -1.
    for (const TDictRow &row : Model()->Rows()) {
        if (row.Id == id && id > 0)
            symbol = row.Extra.value(0).toInt();
    }
    return new TFormCustomerTypeDetail(FManager, Receiver(), id, name, symbol, this);
}
