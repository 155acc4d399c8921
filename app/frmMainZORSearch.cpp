// The main window's search command: "Search" opens the one search window
// or brings it forward.

#include "frmMainZOR.h"

#include "frmSearchGlobal.h"
#include "modDataBase.h"

#include <QAction>

void TFormMainZor::ConnectSearchCommands()
{
    connect(Action(QStringLiteral("AkcSearchGlobal")), &QAction::triggered, this, [this] { ShowSearchWindow(); });
    // Found customers and producers open their party windows.
    TFormSearchGlobal::SetPartyOpener([this](qint32 partyId, qint32) { OpenCustomerWindow(partyId); });
}

void TFormMainZor::ShowSearchWindow()
{
    if (!FDataBase || BringChildForward(TFormSearchGlobal::WindowName, 0))
        return;
    TSearchWindowContext context;
    context.Connection = &FDataBase->Connection();
    context.UserId = UserId();
    context.UserType = UserType();
    ShowChildWindow(new TFormSearchGlobal(context), 0);
}
