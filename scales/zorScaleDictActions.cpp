/*
 * Opens the scale manager's dictionary windows. Seven openers hand their window type to
 * TFormDictList::ShowModal. The scale type list and the attribute list take other constructor
 * arguments, so they build their window themselves after checking its Instance for one already
 * open. One command opens the legal type list from the main window in browsing mode.
 */
#include "zorScaleDictActions.h"

#include "frmScaleAttributeList.h"
#include "frmScaleColorList.h"
#include "frmScaleLegalTypeList.h"
#include "frmScaleMeasTypeList.h"
#include "frmScaleSensorTypeList.h"
#include "frmScaleServiceTypeList.h"
#include "frmScaleStatusList.h"
#include "frmScaleTypeList.h"
#include "frmScaleWeightList.h"
#include "zorWindowCommand.h"

#include <QAction>
#include <QWidget>

bool ShowLegalTypeList(bool browsing, qint32 idToShow, TScaleManager *manager, QObject *receiver, QWidget *parent)
{
    return TFormDictList::ShowModal<TFormScaleLegalTypeList>(browsing, idToShow, manager, receiver, parent);
}

bool ShowScaleStatusList(bool browsing, qint32 idToShow, TScaleManager *manager, QObject *receiver, QWidget *parent)
{
    return TFormDictList::ShowModal<TFormScaleStatusList>(browsing, idToShow, manager, receiver, parent);
}

bool ShowSensorTypeList(bool browsing, qint32 idToShow, TScaleManager *manager, QObject *receiver, QWidget *parent)
{
    return TFormDictList::ShowModal<TFormScaleSensorTypeList>(browsing, idToShow, manager, receiver, parent);
}

bool ShowMeasTypeList(bool browsing, qint32 idToShow, TScaleManager *manager, QObject *receiver, QWidget *parent)
{
    return TFormDictList::ShowModal<TFormScaleMeasTypeList>(browsing, idToShow, manager, receiver, parent);
}

bool ShowServiceTypeList(bool browsing, qint32 idToShow, TScaleManager *manager, QObject *receiver, QWidget *parent)
{
    return TFormDictList::ShowModal<TFormScaleServiceTypeList>(browsing, idToShow, manager, receiver, parent);
}

bool ShowColorList(bool browsing, qint32 idToShow, TScaleManager *manager, QObject *receiver, QWidget *parent)
{
    return TFormDictList::ShowModal<TFormScaleColorList>(browsing, idToShow, manager, receiver, parent);
}

bool ShowScaleWeightList(bool browsing, qint32 idToShow, TScaleManager *manager, QObject *receiver, QWidget *parent)
{
    return TFormDictList::ShowModal<TFormScaleWeightList>(browsing, idToShow, manager, receiver, parent);
}

namespace {
// Brings an open window forward; true when there was one.
bool Raise(QWidget *open)
{
    if (!open)
        return false;
    // raise only stacks the window above its siblings; activateWindow also makes it the active
    // window that gets the keyboard.
    open->raise();
    open->activateWindow();
    return true;
}
} // namespace

bool ShowScaleTypeList(bool browsing, qint32 producerId, qint32 typeId, qint32 kindId, TScaleManager *manager,
                       TCustomerManager *producers, QObject *receiver, QWidget *parent)
{
    // An open window is only brought forward, and the call answers false because nothing was
    // chosen in this call.
    if (Raise(TFormScaleTypeList::Instance()))
        return false;
    auto *w = new TFormScaleTypeList(browsing, producerId, typeId, kindId, manager, producers, receiver, parent);
    // exec deletes a window with this attribute once its loop ends and before it returns, so
    // nothing may touch w after the next line.
    w->setAttribute(Qt::WA_DeleteOnClose);
    // True only on Accepted; a rejected or closed window answers false.
    return w->exec() == QDialog::Accepted;
}

bool ShowScaleAttributeList(TScaleManager *manager, const QSet<qint32> &checkedIds, QObject *receiver, QWidget *parent)
{
    // This follows the same single-window rule as the scale type list: raise an open one and
    // answer false.
    if (Raise(TFormScaleAttributeList::Instance()))
        return false;
    auto *w = new TFormScaleAttributeList(manager, checkedIds, receiver, parent);
    w->setAttribute(Qt::WA_DeleteOnClose);
    return w->exec() == QDialog::Accepted;
}

QAction *CreateAkcTabLegalType(QWidget *mainWindow, TScaleManager *manager)
{
    // The command opens the list in browsing mode with id 0 to show. The main window serves as
    // both the receiver of the change notifications and the parent.
    return zorMakeWindowCommand(mainWindow, "AkcTabLegalType", "TFormMainZor.AkcTabLegalType",
                                QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_7),
                                [=] { ShowLegalTypeList(true, 0, manager, mainWindow, mainWindow); });
}
