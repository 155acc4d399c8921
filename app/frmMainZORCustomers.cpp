// The main window's party windows: adding a customer or producer (a new
// one opens its window), the one opener every window uses, tree refreshes
// reading open party windows again, and a deleted party's window closing.

#include "frmMainZOR.h"

#include "frmCustomer.h"
#include "frmCustomerDetail.h"
#include "zorChildWindows.h"
#include "zorCustomerWindows.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>

void TFormMainZor::ConnectCustomerCommands()
{
    zorCustomerWindows::SetOpener([this](qint32 partyId) { OpenCustomerWindow(partyId); });
    for (const char *name : {"AkcCustRefreshTree", "AkcProducerRefreshTree"})
        connect(Action(QLatin1String(name)), &QAction::triggered, this, [this] { ReloadCustomerWindows(); });
    // A party added here opens its window (CustomerWindowsFollow).
    const std::pair<const char *, TCustomerManager *> adds[] = {{"AkcCustAddNew", FCustomerManager.get()},
                                                                {"AkcProducerAddNew", FProducerManager.get()}};
    for (const auto &[name, manager] : adds) {
        connect(Action(QLatin1String(name)), &QAction::triggered, this, [this, manager] {
            AddingRecord = true;
            if (!TFormCustomerDetail::ShowModal(manager, UserId(), UserType(), this, 0, this))
                AddingRecord = false;
        });
    }
}

QMdiSubWindow *TFormMainZor::OpenCustomerWindow(qint32 partyId)
{
    if (partyId <= 0 || !FCustomerManager)
        return nullptr;
    if (QMdiSubWindow *child = FindChildWindow(TFormCustomer::WindowName, partyId)) {
        zorChildWindows::BringToFront(FMdi, child);
        return child;
    }
    // A party deleted at another workstation opens no empty window.
    auto *window = new TFormCustomer(ScaleContext(), partyId);
    if (!window->Exists()) {
        delete window;
        return nullptr;
    }
    return ShowChildWindow(window, partyId);
}

void TFormMainZor::ReloadCustomerWindows()
{
    for (QWidget *w : zorChildWindows::Windows(FMdi)) {
        if (auto *party = qobject_cast<TFormCustomer *>(w))
            party->ReloadAll();
    }
}

void TFormMainZor::CustomerWindowsFollow(int msg, int entity, int id)
{
    // A chance's window closes when the chance is deleted or becomes a
    // customer (the customer keeps the chance's id).
    if ((entity == enChance && msg == WM_RECORD_DELETED) || (entity == enCustomer && msg == WM_RECORD_ADDED)) {
        if (QMdiSubWindow *chance = FindChildWindow(TFormChance::WindowName, id))
            chance->close();
    }
    if (entity != enCustomer && entity != enProducer)
        return;
    // A party added from here opens its window, by its id: the tree may not
    // show it.
    if (msg == WM_RECORD_ADDED && AddingRecord) {
        OpenCustomerWindow(id);
        return;
    }
    if (msg != WM_RECORD_DELETED)
        return;
    if (QMdiSubWindow *child = FindChildWindow(TFormCustomer::WindowName, id))
        child->close();
}
