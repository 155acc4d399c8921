#include "zorScaleDictActions.h"

#include "frmScaleLegalTypeList.h"
#include "zorWindowCommand.h"

#include <QAction>
#include <QWidget>

bool ShowLegalTypeList(bool browsing, qint32 idToShow, TScaleManager *manager, QObject *receiver, QWidget *parent)
{
    return TFormDictList::ShowModal<TFormScaleLegalTypeList>(browsing, idToShow, manager, receiver, parent);
}

QAction *CreateAkcTabLegalType(QWidget *mainWindow, TScaleManager *manager)
{
    return zorMakeWindowCommand(mainWindow, "AkcTabLegalType", "TFormMainZor.AkcTabLegalType",
                                QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_7),
                                [=] { ShowLegalTypeList(true, 0, manager, mainWindow, mainWindow); });
}
