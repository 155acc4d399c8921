/*
 * Opens the file type list through the generic modal dictionary helper, and builds the main
 * window's command that opens it in browsing mode.
 */
#include "zorFileDictActions.h"

#include "frmFileTypeList.h"
#include "zorWindowCommand.h"

#include <QAction>
#include <QWidget>

bool ShowFileTypeList(bool browsing, qint32 idToShow, TFileManager *manager, QObject *receiver, QWidget *parent)
{
    return TFormDictList::ShowModal<TFormFileTypeList>(browsing, idToShow, manager, receiver, parent);
}

QAction *CreateAkcTabFileTypes(QWidget *mainWindow, TFileManager *manager)
{
    // The main window is both the receiver of the change notifications and the parent.
    return zorMakeWindowCommand(mainWindow, "AkcTabFileTypes", "TFormMainZor.AkcTabFileTypes",
                                QKeySequence(Qt::CTRL | Qt::Key_F),
                                [=] { ShowFileTypeList(true, 0, manager, mainWindow, mainWindow); });
}
