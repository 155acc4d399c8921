/*
 * Adapts the user manager to the generic dictionary source. ListRows has the manager filter its
 * user list and copies each row into a TDictRow whose extras follow TExtra. Deletion, the chosen
 * user and the settings are forwarded to the manager, and saving is always refused.
 */
#include "zorUserListSource.h"

#include "modUserManager.h"

bool TUserListSource::ListRows(const QString &text, QList<TDictRow> &rows)
{
    // On a failed filter the rows list is left as it was.
    if (!FManager->FilterUserList(text))
        return false;
    rows.clear();
    for (const TUserListRow &u : FManager->UserList()) {
        // A note may hold several lines; the grid shows it on one.
        QString line = u.Note;
        // The CR LF pair is replaced first, so that line end gives one blank rather than two.
        line.replace(QLatin1String("\r\n"), QLatin1String(" ")).replace(u'\n', u' ').replace(u'\r', u' ');
        rows.append({u.Id, u.LastName, QString(),
                     QVariantList{u.FirstName, u.Login, line, u.TypeName, u.UserType, u.Active, u.Note}});
    }
    return true;
}

TOutcome TUserListSource::Save(qint32, const QString &, const QString &)
{
    // The user detail window saves users itself.
    return TOutcome::Failed(TOutcomeStatus::Refused);
}

TOutcome TUserListSource::Delete(qint32 id)
{
    return FManager->DeleteUser(id);
}

qint32 TUserListSource::LastId() const
{
    return FManager->ChosenUser().Id;
}

void TUserListSource::SetLastId(qint32 id)
{
    // Row points into the manager's list as last filtered, so a user not listed there is stored
    // with empty names.
    const TUserListRow *row = Row(id);
    FManager->SetChosenUser(id, row ? row->FirstName : QString(), row ? row->LastName : QString());
}

TIniManager *TUserListSource::Settings() const
{
    return FManager->Settings();
}

const TUserListRow *TUserListSource::Row(qint32 id) const
{
    for (const TUserListRow &u : FManager->UserList()) {
        if (u.Id == id)
            return &u;
    }
    return nullptr;
}
