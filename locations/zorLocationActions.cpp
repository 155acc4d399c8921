/*
 * Opens the location window through TFormRegionList::ShowModal, and builds the main window's
 * Ctrl+0 command, which opens it in browsing mode with the main window as both receiver and
 * parent.
 */
#include "zorLocationActions.h"

#include "frmRegionList.h"
#include "zorWindowCommand.h"

#include <QAction>
#include <QWidget>

bool ShowRegionList(bool browsing, TLocationManager *manager, QObject *receiver, QWidget *parent)
{
    return TFormRegionList::ShowModal(browsing, manager, receiver, parent);
}

QAction *CreateAkcTabRegion(QWidget *mainWindow, TLocationManager *manager)
{
    return zorMakeWindowCommand(mainWindow, "AkcTabRegion", "TFormMainZor.AkcTabRegion",
                                QKeySequence(Qt::CTRL | Qt::Key_0),
                                [=] { ShowRegionList(true, manager, mainWindow, mainWindow); });
}
