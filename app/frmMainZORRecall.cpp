// The main window's verification due command ("Verification due", in the
// tools menu and on the toolbar): the one due list window, brought forward
// when it is open.

#include "frmMainZOR.h"

#include "frmRecall.h"
#include "modDataBase.h"
#include "zorChildWindows.h"
#include "zorIniManager.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>

void TFormMainZor::ConnectRecallCommands()
{
    QAction *recall = Action(QStringLiteral("AkcRecall"));
    recall->setEnabled(true);
    connect(recall, &QAction::triggered, this, [this] {
        if (!DataBase())
            return;
        if (QMdiSubWindow *open = zorChildWindows::FindByName(FMdi, QLatin1String(TFormRecall::WindowName))) {
            zorChildWindows::BringToFront(FMdi, open);
            return;
        }
        TRecallWindowContext context;
        context.Connection = &DataBase()->Connection();
        context.Scales = ScaleContext();
        context.SettingsFile = Ini() ? Ini()->FileName : QString();
        ShowChildWindow(new TFormRecall(context), 0);
    });
}
