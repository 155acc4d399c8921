/*
 * Carries out the user manager's server work outside the tree: reading the salt, logging in,
 * saving, deleting and re-reading users, loading their events, and filling the user list and the
 * limited-access list. Each call wraps its queries in FbRun, FbRunVoid or FbRunOutcome on FTrans,
 * so a failing call yields the fallback value handed in instead of an exception. Login records the
 * session login, password and connection epoch. SaveUser and ChangeOwnPassword keep those values
 * current for the logged-in user, and DeleteUser uses them to log him in again on a connection
 * that was made again. SaveUser and DeleteUser mark the cached limited-access list stale, and
 * GetRestrictedUsers then reads it again.
 */
#include "modUserManager.h"

#include "fbConnection.h"
#include "fbError.h"
#include "fbQuery.h"
#include "fbRun.h"
#include "fbTransaction.h"
#include "zorChangeCheck.h"
#include "zorIniManager.h"
#include "zorUserTreeModel.h"

#include <QItemSelectionModel>

#include <ibase.h>

#include <algorithm>

namespace {
// The server's sizes of the text parameters.
constexpr int FilterTextLength = 100;
} // namespace

// Two transactions on the same connection keep the tree's loads apart from the other calls, so
// neither can end the other's work half way.
TUserManager::TUserManager(TFbConnection &connection, TIniManager *ini)
    : FIni(ini), FTrans(std::make_unique<TFbTransaction>(connection, QStringLiteral("TransUserManager"))),
      FTransTree(std::make_unique<TFbTransaction>(connection, QStringLiteral("TransUserTree"))),
      FTree(std::make_unique<TUserTreeModel>())
{
    // The selection model refers to the tree model, so it can only be built once FTree exists.
    FSelection = std::make_unique<QItemSelectionModel>(FTree.get());
    // Lets the model ask the manager for a user's events. The lambda captures this, so the model
    // must not outlive the manager.
    FTree->SetEventLoader([this](qint32 userId, QList<TEventTree> &events) { return LoadTreeEvents(userId, events); });
}

TUserManager::~TUserManager()
{
    // The selection refers to the model, so it is released first and never points at a destroyed
    // model.
    FSelection.reset();
    FTree.reset();
}

// ---------------------------------------------------------------------
// The logged-in user

void TUserManager::ClearCurrentUser()
{
    FCurrentUser = TUser();
}

std::optional<QString> TUserManager::PasswordSalt()
{
    // The fallback is an empty optional, not an empty string, so a failed call (nullopt) stays
    // distinct from an old database without a salt (empty string).
    return FbRun(*FTrans, std::optional<QString>(), [&]() -> std::optional<QString> {
        TFbQuery q(*FTrans, QStringLiteral("EXECUTE PROCEDURE UZYTK_POBIERZ_SOL"));
        try {
            q.Execute();
        } catch (const TFbError &e) {
            // A database made before the salt existed lacks the procedure.
            if (e.HasCode(isc_dsql_procedure_err))
                return QString();
            // Any other server error is passed on, so FbRun turns it into the nullopt fallback.
            throw;
        }
        return q.FieldByName("SOL").AsString();
    });
}

// Runs no FbRun of its own. Login and DeleteUser call it inside theirs, so a server error reaches
// their fallback.
qint32 TUserManager::CheckLogin(const QString &login, const QString &scrambledPassword, TUser *user)
{
    TFbQuery q(*FTrans, QStringLiteral("EXECUTE PROCEDURE UZYTK_POBIERZ_BY_LOGIN(:LOGIN, :HASLO)"));
    q.ParamByName("LOGIN").SetString(login);
    q.ParamByName("HASLO").SetString(scrambledPassword);
    q.Execute();
    const qint32 id = q.FieldByName("ID").AsInt();
    // DeleteUser passes null, because it only needs the id to log the user in again.
    if (user) {
        user->Id = id;
        user->UserType = q.FieldByName("TYP_UZYTKOWNIKA").AsInt();
        user->Active = q.FieldByName("AKTYWNY").AsInt();
        user->FirstName = q.FieldByName("IMIE").AsString();
        user->LastName = q.FieldByName("NAZWISKO").AsString();
        user->Note = q.FieldByName("NOTATKA").AsString();
    }
    return id;
}

int TUserManager::Login(const QString &login, const QString &scrambledPassword)
{
    // Only the login is trimmed: a login of "  " with any password returns -1 without asking the
    // server, while a password of spaces is still sent.
    if (login.trimmed().isEmpty() || scrambledPassword.isEmpty())
        return -1;
    TUser user;
    // A failed call gives LoginFailed (-3), which the caller can tell apart from a wrong password.
    const int id = FbRun(*FTrans, int(LoginFailed), [&] { return CheckLogin(login, scrambledPassword, &user); });
    if (id < 0) {
        ClearCurrentUser();
        FSessionLogin.clear();
        FSessionPassword.clear();
        // -2 and LoginFailed pass through unchanged; any other negative answer, for example -5,
        // becomes -1.
        return id == -2 || id == LoginFailed ? id : -1;
    }
    user.Login = login;
    user.Password = scrambledPassword;
    FCurrentUser = user;
    FSessionLogin = login;
    FSessionPassword = scrambledPassword;
    // The epoch of the connection the user was logged in on. DeleteUser compares it to find out
    // whether the connection has been made again since.
    FSessionEpoch = FTrans->Connection().Epoch();
    return id;
}

// ---------------------------------------------------------------------
// Users

TOutcome TUserManager::SaveUser(qint32 id, qint32 userType, bool changePassword, const QString &note,
                                const QString &scrambledPassword, const QString &login, const QString &lastName,
                                const QString &firstName, bool active, qint32 changeCount)
{
    const TOutcome saved = FbRunOutcome(*FTrans, [&] {
        // The change counter is checked before anything is written. When it is refused, the lambda
        // returns that outcome and the save never runs.
        if (const std::optional<TOutcome> refused = zorChangeCheck::Lock(*FTrans, enUser, id, changeCount))
            return *refused;
        TFbQuery q(
            *FTrans,
            QStringLiteral("EXECUTE PROCEDURE UZYTK_DODAJ(:ID, :TYP_UZYTKOWNIKA, :IMIE, :NAZWISKO, :LOGIN, :HASLO, "
                           ":NOTATKA, :AKTYWNY, :ZMIEN_HASLO)"));
        q.ParamByName("ID").SetInt(id);
        q.ParamByName("TYP_UZYTKOWNIKA").SetInt(userType);
        q.ParamByName("IMIE").SetString(firstName);
        q.ParamByName("NAZWISKO").SetString(lastName);
        q.ParamByName("LOGIN").SetString(login);
        q.ParamByName("HASLO").SetString(scrambledPassword);
        q.ParamByName("NOTATKA").SetString(note);
        q.ParamByName("AKTYWNY").SetInt(active ? 1 : 0);
        // A new user (id 0) always gets the password from UZYTK_DODAJ, so the flag is sent as 1
        // only for an existing user.
        q.ParamByName("ZMIEN_HASLO").SetInt(id > 0 && changePassword ? 1 : 0);
        q.Execute();
        switch (const qint32 result = q.FieldByName("NEW_ID").AsInt()) {
        case SaveLoginExists: return TOutcome::Failed(TOutcomeStatus::DuplicateLogin);
        case SaveLoginNeedsPassword: return TOutcome::Failed(TOutcomeStatus::LoginNeedsPassword);
        // A positive answer is the saved id, which Saved turns into the outcome with the new
        // counter. Zero and the other negatives, such as -1 for an existing name pair, go to
        // FromSaveResult.
        default: return result > 0 ? zorChangeCheck::Saved(*FTrans, enUser, result) : TOutcome::FromSaveResult(result);
        }
    });
    if (saved.Ok()) {
        const qint32 result = saved.Id;
        FLastSavedId = result;
        // Checked against the cached list, so a user who leaves the limited-access type also makes
        // that list stale, not only one who joins it.
        const bool wasRestricted =
            std::any_of(FRestricted.cbegin(), FRestricted.cend(), [&](const TUserSimple &u) { return u.Id == result; });
        if (userType == utLimitedAccess || wasRestricted)
            FRestrictedStale = true;
        // Saving oneself keeps the session values in step. The password is taken only when it was
        // replaced, because otherwise scrambledPassword is not the stored one.
        if (FCurrentUser.Id > 0 && result == FCurrentUser.Id) {
            FSessionLogin = login;
            if (changePassword)
                FSessionPassword = scrambledPassword;
            // Re-reads the current user so that FCurrentUser also gets the new change counter.
            ReloadUser(FCurrentUser);
        }
    }
    return saved;
}

TOutcome TUserManager::ChangeOwnPassword(const QString &currentScrambled, const QString &newScrambled)
{
    // Refused at once, without a server call, when nobody is logged in or the new password is
    // empty.
    if (FCurrentUser.Id <= 0 || newScrambled.isEmpty())
        return TOutcome::Failed(TOutcomeStatus::Refused);
    const TOutcome changed = FbRunOutcome(*FTrans, [&] {
        TFbQuery q(*FTrans, QStringLiteral("EXECUTE PROCEDURE UZYTK_ZMIEN_HASLO(:ID, :HASLO, :NOWE_HASLO)"));
        q.ParamByName("ID").SetInt(FCurrentUser.Id);
        q.ParamByName("HASLO").SetString(currentScrambled);
        q.ParamByName("NOWE_HASLO").SetString(newScrambled);
        q.Execute();
        // The procedure answers 1 for a change and -1 for a wrong current password; any other
        // value is taken as a refusal.
        switch (q.FieldByName("WYNIK").AsInt()) {
        case 1: return TOutcome::Success(FCurrentUser.Id);
        case -1: return TOutcome::Failed(TOutcomeStatus::WrongPassword);
        default: return TOutcome::Failed(TOutcomeStatus::Refused);
        }
    });
    if (changed) {
        // A connection made again logs him in with the new one.
        FSessionPassword = newScrambled;
        FCurrentUser.Password = newScrambled;
    }
    return changed;
}

TOutcome TUserManager::DeleteUser(qint32 id)
{
    const TOutcome ok = FbRunOutcome(*FTrans, [&] {
        const quint64 epoch = FTrans->Connection().Epoch();
        // When the connection's epoch has moved, the server no longer knows the logged-in user.
        // CheckLogin with the saved session values logs him in again. The epoch is updated only
        // when the check gives back his id; if it does not, the delete still runs and the server
        // decides.
        if (FCurrentUser.Id > 0 && FSessionEpoch != epoch
            && CheckLogin(FSessionLogin, FSessionPassword, nullptr) == FCurrentUser.Id)
            FSessionEpoch = epoch;
        TFbQuery q(*FTrans, QStringLiteral("EXECUTE PROCEDURE UZYTK_USUN(:ID)"));
        q.ParamByName("ID").SetInt(id);
        q.Execute();
        return TOutcome::Success(id);
    });
    // A deleted limited-access user makes the cached list stale.
    if (ok && std::any_of(FRestricted.cbegin(), FRestricted.cend(), [&](const TUserSimple &u) { return u.Id == id; }))
        FRestrictedStale = true;
    return ok;
}

bool TUserManager::ReloadUser(TUser &user)
{
    // Reads into a copy, so a failed call or a missing user leaves the caller's user as it was.
    TUser read = user;
    const bool ok = FbRun(*FTrans, false, [&] {
        TFbQuery q(*FTrans, QStringLiteral("EXECUTE PROCEDURE UZYTK_POBIERZ_BY_ID(:ID)"));
        q.ParamByName("ID").SetInt(user.Id);
        q.Execute();
        read.UserType = q.FieldByName("TYP_UZYTKOWNIKA").AsInt();
        read.FirstName = q.FieldByName("IMIE").AsString();
        read.LastName = q.FieldByName("NAZWISKO").AsString();
        read.Login = q.FieldByName("LOGIN").AsString();
        read.Password = q.FieldByName("HASLO").AsString();
        read.Note = q.FieldByName("NOTATKA").AsString();
        read.Active = q.FieldByName("AKTYWNY").AsInt();
        read.ChangeCount = q.FieldByName("ZMIANA").AsInt();
        // A user type of 0 means no such user, and the copy is then thrown away.
        return read.UserType > 0; // 0: no such user
    });
    if (ok)
        user = std::move(read);
    return ok;
}

bool TUserManager::LoadUserEvents(TUser &user)
{
    // Cleared first, so stale events never stay behind. On a failed call, Events gets whatever
    // rows were read before the failure.
    user.Events.clear();
    QList<TEventSimple> events;
    const bool ok = FbRunVoid(*FTrans, [&] {
        TFbQuery q(*FTrans, QStringLiteral(
                                "SELECT ID, ID_TYP, ID_STATUS, DATA, OPIS, TYP_NAZWA, STATUS_NAZWA, INDEX_IKONY, "
                                "PRZYPOMNIENIE_DNI, ID_AUTOR, ILE_PLIKOW FROM UZYTK_POBIERZ_ZDARZ_01(:ID_UZYTKOWNIK)"));
        q.ParamByName("ID_UZYTKOWNIK").SetInt(user.Id);
        q.Open();
        // Field positions are looked up once, before the loop, rather than by name for every row.
        const int fId = q.FieldIndex("ID"), fType = q.FieldIndex("ID_TYP"), fStatus = q.FieldIndex("ID_STATUS"),
                  fDate = q.FieldIndex("DATA"), fDesc = q.FieldIndex("OPIS"), fTypeName = q.FieldIndex("TYP_NAZWA"),
                  fStatusName = q.FieldIndex("STATUS_NAZWA"), fIcon = q.FieldIndex("INDEX_IKONY"),
                  fDays = q.FieldIndex("PRZYPOMNIENIE_DNI"), fAuthor = q.FieldIndex("ID_AUTOR"),
                  fFiles = q.FieldIndex("ILE_PLIKOW");
        while (q.Next()) {
            TEventSimple e;
            e.Id = q.Field(fId).AsInt();
            e.TypeId = q.Field(fType).AsInt();
            e.StatusId = q.Field(fStatus).AsInt();
            e.EventDate = q.Field(fDate).AsDateTime();
            e.Description = q.Field(fDesc).AsString();
            e.TypeName = q.Field(fTypeName).AsString();
            e.StatusName = q.Field(fStatusName).AsString();
            e.IconIndex = q.Field(fIcon).AsInt();
            e.ReminderDays = q.Field(fDays).AsInt();
            e.AuthorId = q.Field(fAuthor).AsInt();
            e.HasFiles = q.Field(fFiles).AsInt() > 0;
            events.append(e);
        }
        q.Close();
    });
    user.Events = std::move(events);
    return ok;
}

bool TUserManager::UserHasEvent(const TUser &user, qint32 eventId)
{
    return FbRun(*FTrans, false, [&] {
        TFbQuery q(*FTrans,
                   QStringLiteral("EXECUTE PROCEDURE UZYTKOWNIK_SPRAWDZ_ZDARZ(:ID_UZYTKOWNIK, :ID_ZDARZENIE)"));
        q.ParamByName("ID_UZYTKOWNIK").SetInt(user.Id);
        q.ParamByName("ID_ZDARZENIE").SetInt(eventId);
        q.Execute();
        return q.FieldByName("ZDARZENIE_OK").AsInt() > 0;
    });
}

// ---------------------------------------------------------------------
// Lists

bool TUserManager::FilterUserList(const QString &text)
{
    QList<TUserListRow> rows;
    const bool ok = FbRunVoid(*FTrans, [&] {
        TFbQuery q(*FTrans, QStringLiteral("SELECT ID, IMIE, NAZWISKO, LOGIN, HASLO, NOTATKA, TYP_UZYTKOWNIKA, AKTYWNY "
                                           "FROM UZYTK_POBIERZ_LISTE(:TYLKO_AKTYWNI, :TEXT)"));
        // 0 asks for every user, active or not.
        q.ParamByName("TYLKO_AKTYWNI").SetInt(0);
        // Cut to the server parameter's 100 characters, so a longer filter is never rejected.
        q.ParamByName("TEXT").SetString(text.left(FilterTextLength));
        q.Open();
        const int fId = q.FieldIndex("ID"), fFirst = q.FieldIndex("IMIE"), fLast = q.FieldIndex("NAZWISKO"),
                  fLogin = q.FieldIndex("LOGIN"), fNote = q.FieldIndex("NOTATKA"),
                  fType = q.FieldIndex("TYP_UZYTKOWNIKA"), fActive = q.FieldIndex("AKTYWNY");
        while (q.Next()) {
            TUserListRow r;
            r.Id = q.Field(fId).AsInt();
            r.FirstName = q.Field(fFirst).AsString();
            r.LastName = q.Field(fLast).AsString();
            r.Login = q.Field(fLogin).AsString();
            r.Note = q.Field(fNote).AsString();
            r.UserType = q.Field(fType).AsInt();
            r.TypeName = TUser::TypeName(r.UserType);
            r.Active = q.Field(fActive).AsInt();
            rows.append(r);
        }
        q.Close();
    });
    // A failed read leaves an empty list rather than the rows of the previous filter.
    FUserList = ok ? std::move(rows) : QList<TUserListRow>();
    return ok;
}

QList<TUserSimple> TUserManager::GetRestrictedUsers()
{
    // The cache is returned until a save or a delete marks it stale.
    if (!FRestrictedStale)
        return FRestricted;
    QList<TUserSimple> rows;
    const bool ok = FbRunVoid(*FTrans, [&] {
        TFbQuery q(*FTrans,
                   QStringLiteral("SELECT ID, IMIE, NAZWISKO FROM UZYTK_POBIERZ_LISTE_BY_TYP(:TYP_UZYTKOWNIKA)"));
        q.ParamByName("TYP_UZYTKOWNIKA").SetInt(utLimitedAccess);
        q.Open();
        while (q.Next()) {
            TUserSimple u;
            u.Id = q.FieldByName("ID").AsInt();
            u.FirstName = q.FieldByName("IMIE").AsString();
            u.LastName = q.FieldByName("NAZWISKO").AsString();
            u.UserType = utLimitedAccess;
            rows.append(u);
        }
        q.Close();
    });
    // On failure the old cache and the stale flag stay as they are, so the next call tries the
    // read again.
    if (!ok)
        return {};
    FRestricted = std::move(rows);
    FRestrictedStale = false;
    return FRestricted;
}

void TUserManager::SetChosenUser(qint32 id, const QString &firstName, const QString &lastName)
{
    FChosenUser.Id = id;
    FChosenUser.FirstName = firstName;
    FChosenUser.Surname = lastName;
}
