/*
 * Opens each dictionary list window through TFormDictList::ShowModal with that list's window type.
 * The browsing openers are wrapped in main-window commands with the Ctrl+8 and Ctrl+9 shortcuts.
 * These commands always open in browsing mode with no entry to show, and pass the main window as
 * both receiver and parent.
 */
#include "zorCustomerDictActions.h"

#include "frmAddressTypeList.h"
#include "frmCustomerTypeList.h"
#include "frmPositionList.h"
#include "zorWindowCommand.h"

#include <QAction>
#include <QWidget>

bool ShowPositionList(bool browsing, qint32 idToShow, TCustomerManager *manager, QObject *receiver, QWidget *parent)
{
    return TFormDictList::ShowModal<TFormPositionList>(browsing, idToShow, manager, receiver, parent);
}

bool ShowAddressTypeList(bool browsing, qint32 idToShow, TCustomerManager *manager, QObject *receiver, QWidget *parent)
{
    return TFormDictList::ShowModal<TFormAddressTypeList>(browsing, idToShow, manager, receiver, parent);
}

bool ShowCustomerTypeList(bool browsing, qint32 idToShow, TCustomerManager *manager, QObject *receiver, QWidget *parent)
{
    return TFormDictList::ShowModal<TFormCustomerTypeList>(browsing, idToShow, manager, receiver, parent);
}

QAction *CreateAkcTabPosition(QWidget *mainWindow, TCustomerManager *manager)
{
    // The lambda captures the window and manager pointers by value, so both must outlive the
    // returned action.
    return zorMakeWindowCommand(mainWindow, "AkcTabPosition", "TFormMainZor.AkcTabPosition",
                                QKeySequence(Qt::CTRL | Qt::Key_8),
                                [=] { ShowPositionList(true, 0, manager, mainWindow, mainWindow); });
}

QAction *CreateAkcTabAddressType(QWidget *mainWindow, TCustomerManager *manager)
{
    return zorMakeWindowCommand(mainWindow, "AkcTabAddressType", "TFormMainZor.AkcTabAddressType",
                                QKeySequence(Qt::CTRL | Qt::Key_9),
                                [=] { ShowAddressTypeList(true, 0, manager, mainWindow, mainWindow); });
}
