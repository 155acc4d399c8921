// The main window's customer and producer list commands and the per-user party configuration.

#include "frmMainZOR.h"

#include "frmCustomerList.h"
#include "frmUsrCustConfig.h"
#include "modCustomerManager.h"
#include "zorChildWindows.h"
#include "zorCustomerWindows.h"
#include "zorRights.h"

#include <QAction>
#include <QMdiSubWindow>

void TFormMainZor::ConnectCustomerListCommands()
{
    const auto context = [this](TCustomerManager *manager) {
        TCustomerListContext c;
        c.Manager = manager;
        c.Users = FUserManager.get();
        c.UserId = UserId();
        c.UserType = UserType();
        c.Receiver = this;
        return c;
    };
    // The scale and event windows pick their customers and producers here.
    zorCustomerWindows::SetPicker([context](TCustomerManager *manager, QWidget *parent, qint32 &id) {
        return TFormCustomerList::PickCustomer(context(manager), id, parent);
    });
    // One browsing list of each kind, at the top left of the area.
    const std::pair<const char *, TCustomerManager *> lists[] = {{"AkcTabCustomers", FCustomerManager.get()},
                                                                 {"AkcTabProducers", FProducerManager.get()}};
    for (const auto &[name, manager] : lists) {
        connect(Action(QLatin1String(name)), &QAction::triggered, this, [this, context, manager] {
            if (!manager)
                return;
            const QString windowName = QLatin1String(TFormCustomerList::BrowseName(*manager));
            if (QMdiSubWindow *open = zorChildWindows::FindByName(FMdi, windowName)) {
                zorChildWindows::BringToFront(FMdi, open);
                return;
            }
            ShowChildWindow(new TFormCustomerList(context(manager), false), 0)->move(0, 0);
        });
    }
    // The per-user configuration; a changed configuration is what a loaded
    // tree of that kind shows.
    const std::tuple<const char *, TCustomerManager *, TFormUsrCustConfig::TMode> configs[] = {
        {"AkcConfUsrCust", FCustomerManager.get(), TFormUsrCustConfig::ModeCustomers},
        {"AkcConfUsrProd", FProducerManager.get(), TFormUsrCustConfig::ModeProducers},
        {"AkcConfUsrChance", FCustomerManager.get(), TFormUsrCustConfig::ModeChances}};
    for (const auto &[name, manager, mode] : configs) {
        connect(Action(QLatin1String(name)), &QAction::triggered, this, [this, manager, mode] {
            if (!manager || !zorRights::Has(UserType(), zorRights::TRight::ConfigurePerUser))
                return;
            if (TFormUsrCustConfig::ShowModal(manager, mode, this) && mode != TFormUsrCustConfig::ModeChances
                && manager->TreeLoaded())
                RefreshCustomerTree(manager);
        });
    }
}
