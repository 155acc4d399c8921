/*
 * Provides the chance data window, a party data window constructed with both the customers and the
 * chance managers plus the chance id. Its static ShowModal opens one modally, one at a time.
 */
#include "frmCustChanceDetail.h"

TFormCustChanceDetail::TFormCustChanceDetail(TCustomerManager *customers, TChanceManager *chances, qint32 userId,
                                             int userType, QObject *receiver, qint32 chanceId, QWidget *parent)
    : TFormCustomerDetail(customers, chances, userId, userType, receiver, chanceId, parent)
{}

bool TFormCustChanceDetail::ShowModal(TCustomerManager *customers, TChanceManager *chances, qint32 userId, int userType,
                                      QObject *receiver, qint32 chanceId, QWidget *parent)
{
    // Instance belongs to TFormCustomerDetail, so any open party data window blocks this one. The
    // call then returns false.
    if (TFormCustomerDetail *open = Instance()) {
        open->raise();
        open->activateWindow();
        return false;
    }
    auto *w = new TFormCustChanceDetail(customers, chances, userId, userType, receiver, chanceId, parent);
    // The window deletes itself once exec returns, so only the exec result is used afterwards.
    w->setAttribute(Qt::WA_DeleteOnClose);
    return w->exec() == QDialog::Accepted;
}
