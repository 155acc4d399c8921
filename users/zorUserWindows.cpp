/*
 * Opens the user windows through a TUserManager: the user list, choosing a user from it, and
 * changing one's own password. A single stored callback opens the window of one user.
 */
#include "zorUserWindows.h"

#include "frmUserList.h"
#include "frmUserPassword.h"
#include "modUserManager.h"

namespace zorUserWindows {

namespace {
TOpener &Opener()
{
    // This function-local static is built on first use and holds whatever SetOpener installed
    // last.
    static TOpener opener;
    return opener;
}
} // namespace

void SetOpener(TOpener opener)
{
    Opener() = std::move(opener);
}

void OpenUserWindow(qint32 userId)
{
    // Ids of zero or less and a missing opener both do nothing.
    if (userId > 0 && Opener())
        Opener()(userId);
}

bool ShowUserList(bool browsing, qint32 idToShow, TUserManager *manager, QObject *receiver, QWidget *parent)
{
    if (!manager)
        return false;
    return TFormDictList::ShowModal<TFormUserList>(browsing, idToShow, manager, receiver, parent);
}

bool ChooseUser(TUserManager *manager, qint32 preselectedId, QObject *receiver, QWidget *parent, TUser &chosen)
{
    if (!manager)
        return false;
    // Clearing the chosen user first means that a list closed without a choice leaves id 0, and
    // the call then returns false.
    manager->SetChosenUser(0, QString(), QString());
    if (!ShowUserList(false, preselectedId, manager, receiver, parent) || manager->ChosenUser().Id <= 0)
        return false;
    chosen.Id = manager->ChosenUser().Id;
    chosen.FirstName = manager->ChosenUser().FirstName;
    chosen.LastName = manager->ChosenUser().Surname;
    return true;
}

bool ChangeOwnPassword(TUserManager *manager, QWidget *parent)
{
    if (!manager || manager->CurrentUser().Id <= 0)
        return false;
    TFormUserPassword w(manager, parent);
    return w.exec() == QDialog::Accepted;
}

} // namespace zorUserWindows
