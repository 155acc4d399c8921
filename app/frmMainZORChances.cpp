// The main window's sales chance commands: the chance list (one child
// window, top left) and the one opener of chance windows that the list and
// the search use (an open window of the chance is brought forward).

#include "frmMainZOR.h"

#include "frmCustChansesList.h"
#include "frmCustomer.h"
#include "frmSearchGlobal.h"
#include "modChanceManager.h"
#include "zorChanceWindows.h"
#include "zorChildWindows.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>

void TFormMainZor::ConnectChanceCommands()
{
    auto openChance = [this](qint32 chanceId) {
        if (chanceId <= 0 || !FChanceManager || !FCustomerManager)
            return;
        if (QMdiSubWindow *child = FindChildWindow(TFormChance::WindowName, chanceId)) {
            zorChildWindows::BringToFront(FMdi, child);
            return;
        }
        // A chance removed at another workstation opens no empty window.
        auto *window = new TFormChance(ScaleContext(), FChanceManager.get(), chanceId);
        if (!window->Exists()) {
            delete window;
            return;
        }
        ShowChildWindow(window, chanceId);
    };
    zorChanceWindows::SetOpener(openChance);
    TFormSearchGlobal::SetChanceOpener(openChance);
    connect(Action(QStringLiteral("AkcTabChansesCust")), &QAction::triggered, this, [this] {
        if (!FChanceManager || !FCustomerManager)
            return;
        if (QMdiSubWindow *open = zorChildWindows::FindByName(FMdi, QLatin1String(TFormCustChansesList::WindowName))) {
            zorChildWindows::BringToFront(FMdi, open);
            return;
        }
        QMdiSubWindow *child = ShowChildWindow(new TFormCustChansesList(ScaleContext(), FChanceManager.get()), 0);
        child->move(0, 0);
    });
}
