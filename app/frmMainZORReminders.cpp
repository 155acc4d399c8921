// The main window's reminder command: "Upcoming events" opens the one
// reminder window or brings it forward; it also opens once the main window
// is shown for a logged-in user. The reminder window's "show scale window"
// asks here whether a scale's window is open.

#include "frmMainZOR.h"

#include "frmEventReminder.h"
#include "zorScaleWindowContext.h"

#include <QAction>

void TFormMainZor::ConnectReminderCommands()
{
    zorScaleWindows::SetOpenCheck([this](qint32 scaleId) { return FindChildWindow("TFormScale", scaleId) != nullptr; });
    connect(Action(QStringLiteral("AkcEventRemind")), &QAction::triggered, this, [this] { ShowReminderWindow(); });
}

void TFormMainZor::ShowReminderWindow()
{
    if (!FEventManager || BringChildForward(TFormEventReminder::WindowName, 0))
        return;
    ShowChildWindow(new TFormEventReminder(ScaleContext()), 0);
}
