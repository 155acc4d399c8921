/*
 * Holds the two hooks the main window installs, an opener and an open check, in function-local
 * statics and routes every scale-window request through them. When a hook is missing or the id is
 * zero or less, the calls do nothing or answer false. MayShowScaleOf decides for each customer
 * whether its scale may be shown.
 */
#include "zorScaleWindowContext.h"

#include "modCustomer.h"
#include "modCustomerManager.h"
#include "zorConstants.h"

namespace zorScaleWindows {

namespace {
TOpener &Opener()
{
    static TOpener opener;
    return opener;
}
TOpenCheck &OpenCheck()
{
    static TOpenCheck check;
    return check;
}
} // namespace

void SetOpener(TOpener opener)
{
    Opener() = std::move(opener);
}

void OpenScaleWindow(qint32 scaleId, bool withRecord, qint32 kind, qint32 recordId)
{
    if (Opener() && scaleId > 0)
        Opener()(scaleId, withRecord, kind, recordId);
}

void SetOpenCheck(TOpenCheck check)
{
    OpenCheck() = std::move(check);
}

bool IsScaleWindowOpen(qint32 scaleId)
{
    return OpenCheck() && scaleId > 0 && OpenCheck()(scaleId);
}

void ShowScaleWindowForRecord(qint32 scaleId, qint32 kind, qint32 recordId)
{
    if (IsScaleWindowOpen(scaleId))
        OpenScaleWindow(scaleId);
    else
        OpenScaleWindow(scaleId, true, kind, recordId);
}

bool MayShowScaleOf(const TScaleWindowContext &context, qint32 customerId)
{
    if (context.User.UserType != utLimitedAccess || !context.Customers)
        return true;
    // Loads the customer through the customer manager's module and asks whether the logged-in user
    // may see it. Only limited-access users with a customer manager get this far.
    TCustomer customer(customerId, context.Customers->Module());
    return customer.IsVisibleToUser(context.User.Id);
}

} // namespace zorScaleWindows
