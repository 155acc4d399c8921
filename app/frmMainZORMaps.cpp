// The main window's user map command ("User map", Ctrl+M, and its large
// button) and the one opener through which the party, chance and scale
// windows show a place on the map. The map opens without a network too: it
// then draws on a plain background and says so in its status text.

#include "frmMainZOR.h"

#include "frmUserMaps.h"
#include "modDataBase.h"
#include "zorConstants.h"
#include "zorMapWindows.h"
#include "zorNotify.h"

#include <QAction>
#include <QCoreApplication>
#include <QMdiSubWindow>

namespace {

// Brings the one map window forward, or opens it.
TFormUserMaps *ShowUserMaps(TFormMainZor *main)
{
    if (TFormUserMaps *open = TFormUserMaps::Instance()) {
        main->BringChildForward(TFormUserMaps::WindowName, 0);
        return open;
    }
    if (!main->DataBase())
        return nullptr;
    TMapWindowContext context;
    context.Connection = &main->DataBase()->Connection();
    context.Settings = main->Ini();
    context.Locations = main->LocationManager();
    auto *window = new TFormUserMaps(context);
    main->ShowChildWindow(window, 0);
    return window;
}

} // namespace

void TFormMainZor::ConnectMapCommands()
{
    QAction *map = Action(QStringLiteral("AkcUserMaps"));
    map->setEnabled(true);
    connect(map, &QAction::triggered, this, [this] { ShowUserMaps(this); });
    zorMapWindows::SetOpener([this](int msg, qint32 wParam, qint32 lParam) {
        TFormUserMaps *window = ShowUserMaps(this);
        if (!window)
            return;
        QCoreApplication::processEvents();
        zorPostMessage(window, msg, wParam, lParam);
    });
}
