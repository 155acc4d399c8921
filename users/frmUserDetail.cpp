/*
 * Builds and runs the modal dialog that adds a user (id 0 or below) or changes an existing one.
 * The constructor works out the refusal and load state, builds the fields, fills the type list and
 * shows either the loaded user or the new-user defaults; showEvent then closes the window at once
 * when it was refused or the load failed. OkClick checks the fields in a fixed order, scrambles
 * the password with the manager's salt and the login, and hands everything to
 * TUserManager::SaveUser. The outcome decides between posting a notification and closing, focusing
 * the field at fault, or reading the user again. FUser holds the user as read and feeds both the
 * fields and the change count sent with the save.
 */
#include "frmUserDetail.h"

#include "frmAppMessages.h"
#include "modUserManager.h"
#include "zorInputBehaviour.h"
#include "zorNotify.h"
#include "zorPassword.h"
#include "zorResources.h"
#include "zorRights.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// The order here is the order of the type combo; FillTypes walks this array each time it refills
// the box.
constexpr qint32 UserTypes[] = {utUser, utAdministrator, utLimitedAccess, utServiceTechnician};
}

TFormUserDetail::TFormUserDetail(TUserManager *manager, QObject *receiver, qint32 userId, QWidget *parent)
    : QDialog(parent), FManager(manager), FReceiver(receiver), FId(userId)
{
    setObjectName(QStringLiteral("TFormUserDetail"));
    setModal(true);
    setMinimumWidth(460);

    const TUser &current = FManager->CurrentUser();
    // Decided before anything is built and acted on only in showEvent and OkClick, so the window
    // is fully built even when it refuses the user.
    FRefuse = !zorRights::MayEditUser(current.UserType, current.Id, FId);
    // Any id above 0 is an existing user; 0 or a negative id takes the new-user path here and in
    // every later check of FId.
    if (FId > 0) {
        FUser.Id = FId;
        // A failed read sets FLoadFailed, which makes showEvent close the window and OkClick
        // ignore the button.
        FLoadFailed = !FManager->ReloadUser(FUser);
    }

    FHeader = new QLabel(this);
    FHeader->setObjectName(QStringLiteral("Header"));
    QFont hf = FHeader->font();
    hf.setBold(true);
    FHeader->setFont(hf);

    // Creates a named line edit owned by the dialog and limits its length, e.g. 30 characters for
    // the login.
    auto edit = [this](const char *name, int maxLength) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QLatin1String(name));
        e->setMaxLength(maxLength);
        return e;
    };
    FFirstName = edit("EditFirstName", NameMaxLength);
    FLastName = edit("EditLastName", NameMaxLength);
    FLogin = edit("EditLogin", LoginMaxLength);
    FPassword = edit("EditPassword", PasswordMaxLength);
    FPassword->setEchoMode(QLineEdit::Password);
    FType = new QComboBox(this);
    FType->setObjectName(QStringLiteral("ComboType"));
    FActive = new QCheckBox(this);
    FActive->setObjectName(QStringLiteral("CheckActive"));
    FNote = TInputBehaviour::MakeNoteEdit(this, QStringLiteral("EditNote"));
    FNote->setMinimumHeight(110);
    FChangePassword = new QCheckBox(this);
    FChangePassword->setObjectName(QStringLiteral("CheckChangePassword"));

    FLabelFirstName = new QLabel(this);
    FLabelLastName = new QLabel(this);
    FLabelLogin = new QLabel(this);
    FLabelPassword = new QLabel(this);
    FLabelType = new QLabel(this);
    FLabelNote = new QLabel(this);
    FLabelFirstName->setBuddy(FFirstName);
    FLabelLastName->setBuddy(FLastName);
    FLabelLogin->setBuddy(FLogin);
    FLabelPassword->setBuddy(FPassword);
    FLabelType->setBuddy(FType);
    FLabelNote->setBuddy(FNote);

    auto *form = new QFormLayout;
    form->addRow(FLabelFirstName, FFirstName);
    form->addRow(FLabelLastName, FLastName);
    form->addRow(FLabelLogin, FLogin);
    // An existing user's password stays as it is unless "Zmień hasło" is
    // ticked: the box takes the label's place.
    if (FId > 0) {
        FLabelPassword->hide();
        form->addRow(FChangePassword, FPassword);
        FPassword->setEnabled(false);
    } else {
        FChangePassword->hide();
        form->addRow(FLabelPassword, FPassword);
    }
    form->addRow(FLabelType, FType);
    // The row has an empty label because the active check box carries its own text.
    form->addRow(QString(), FActive);
    form->addRow(FLabelNote, FNote);

    FOk = new QPushButton(this);
    FCancel = new QPushButton(this);
    FOk->setObjectName(QStringLiteral("ButtonOk"));
    FCancel->setObjectName(QStringLiteral("ButtonCancel"));
    FOk->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    FCancel->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    FOk->setAutoDefault(true);
    FCancel->setAutoDefault(true);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(FOk);
    buttons->addWidget(FCancel);
    auto *l = new QVBoxLayout(this);
    l->addWidget(FHeader);
    l->addLayout(form);
    l->addLayout(buttons);

    connect(FOk, &QPushButton::clicked, this, &TFormUserDetail::OkClick);
    connect(FCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(FChangePassword, &QCheckBox::toggled, this, &TFormUserDetail::ChangePasswordToggled);
    TInputBehaviour::Install(this, {FFirstName, FLastName, FLogin, FPassword, FType, FActive, FNote}, FOk, FCancel);

    // The combo must be filled before ShowUser or the default selection, since both look up the
    // type code among its items.
    FillTypes();
    if (FId > 0) {
        ShowUser();
    } else {
        FType->setCurrentIndex(FType->findData(int(utUser)));
        FActive->setChecked(true);
    }
    // A user edits only his login and password; names, type, the active
    // flag and the note are the administrator's.
    if (!zorRights::Has(current.UserType, zorRights::TRight::EditUserProtected)) {
        for (QWidget *w : QList<QWidget *>{FFirstName, FLastName, FType, FActive})
            w->setEnabled(false);
        FNote->setReadOnly(true);
    }
    // Retranslate refills the types a second time; FillTypes keeps the selection made just above.
    Retranslate();
}

// Refilling throws the items away, so the selected code is read first and selected again
// afterwards; a language change can then rename the types without losing the choice.
void TFormUserDetail::FillTypes()
{
    const qint32 selected = SelectedType();
    FType->clear();
    for (const qint32 t : UserTypes)
        FType->addItem(TUser::TypeName(t), t);
    // When nothing was selected, the first item added to the emptied box, utUser, stays current.
    if (selected > 0)
        FType->setCurrentIndex(FType->findData(selected));
}

qint32 TFormUserDetail::SelectedType() const
{
    // On an empty combo currentData is invalid and toInt gives 0, which FillTypes reads as no
    // selection.
    return FType->currentData().toInt();
}

void TFormUserDetail::Retranslate()
{
    setWindowTitle(zorTr("TFormUserDetail.Caption"));
    // A new user gets a fixed header; an existing one gets his display name as read, which Reload
    // refreshes.
    FHeader->setText(FId > 0 ? zorFormat(strtxtUserDetail_011, FUser.DisplayName()) : strtxtUserDetail_010);
    FLabelFirstName->setText(zorTr("TFormUserDetail.FirstName"));
    FLabelLastName->setText(zorTr("TFormUserDetail.LastName"));
    FLabelLogin->setText(zorTr("TFormUserDetail.Login"));
    FLabelPassword->setText(zorTr("TFormUserDetail.Password"));
    FChangePassword->setText(zorTr("TFormUserDetail.ChangePassword"));
    FLabelType->setText(zorTr("TFormUserDetail.Type"));
    FActive->setText(zorTr("TFormUserDetail.Active"));
    FLabelNote->setText(zorTr("TFormUserDetail.Note"));
    FOk->setText(zorTr("TFormUserDetail.Ok"));
    FCancel->setText(zorTr("TFormUserDetail.Cancel"));
    // Type names are translated too, so the combo is refilled on every retranslation.
    FillTypes();
}

void TFormUserDetail::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::LanguageChange)
        Retranslate();
    QDialog::changeEvent(e);
}

void TFormUserDetail::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // The base class shows the window first, so the message appears over it.
    if (FRefuse || FLoadFailed) {
        // Said once; the window closes right after.
        ShowWarningMessage(FRefuse ? strtxtCustChanses_018 : strtxt_LoadFailed);
        // Closing is left to a short timer (RefusalCloseMs, 10 ms), so reject runs only after
        // showEvent has returned.
        QTimer::singleShot(RefusalCloseMs, this, &QDialog::reject);
        return;
    }
    // Focus is set from a zero timer, once the show is done: the first name when it is editable,
    // otherwise the login, as for a user without the protected right.
    QTimer::singleShot(0, this, [this] { SafeSetFocus(FFirstName->isEnabled() ? FFirstName : FLogin); });
}

void TFormUserDetail::ChangePasswordToggled(bool on)
{
    FPassword->setEnabled(on);
    if (on) {
        SafeSetFocus(FPassword);
    } else {
        // Unticking empties the edit, so OkClick finds no password and sends no digest.
        FPassword->clear();
    }
}

// Answers false so callers can write "condition && !Refuse(...)": when the condition holds the
// warning is shown and the caller returns; when it does not, Refuse is never called.
bool TFormUserDetail::Refuse(const QString &text, QWidget *field)
{
    ShowWarningMessage(text);
    SafeSetFocus(field);
    return false;
}

void TFormUserDetail::OkClick()
{
    // The button may be pressed between the refusal message and the timer closing the window.
    if (FRefuse || FLoadFailed)
        return;
    const QString firstName = FFirstName->text().trimmed();
    const QString lastName = FLastName->text().trimmed();
    const QString login = FLogin->text().trimmed();
    const qint32 type = SelectedType();
    // Whether a login is required depends on the type now chosen, not on the stored one.
    const bool needsLogin = zorRights::NeedsLogin(type);
    if (firstName.isEmpty() && !Refuse(strtxtUserDetail_006, FFirstName))
        return;
    if (lastName.isEmpty() && !Refuse(strtxtUserDetail_007, FLastName))
        return;
    if (needsLogin && login.isEmpty() && !Refuse(strtxtUserDetail_008, FLogin))
        return;
    // The stored digest is salted with the login: another login (not only
    // in letter case) works only with a new password.
    const bool loginChanged = FId > 0 && !login.isEmpty() && login.toLower() != FUser.Login.trimmed().toLower();
    if (loginChanged && !FChangePassword->isChecked()) {
        // Ticking the box enables and focuses the password edit through ChangePasswordToggled; the
        // save waits for the next OK.
        FChangePassword->setChecked(true);
        Refuse(strtxtUserDetail_017, FPassword);
        return;
    }
    // A new user always sends the password, and so does a user whose login was emptied, whose
    // password then goes as empty.
    const bool changePassword = FId <= 0 || FChangePassword->isChecked() || login.isEmpty();
    const QString password = login.isEmpty() ? QString() : FPassword->text();
    if (!login.isEmpty() && changePassword) {
        // blank catches a password of spaces only, e.g. "   ". required holds for a login-needing
        // type, an existing user (the box is ticked here) or anything typed, so a new user of a
        // type without a required login may leave the password empty.
        const bool blank = !password.isEmpty() && password.trimmed().isEmpty();
        const bool required = needsLogin || FId > 0 || !password.isEmpty();
        if ((blank || (required && password.isEmpty())) && !Refuse(strtxtUserDetail_009, FPassword))
            return;
    }
    const QString note = FNote->toPlainText();
    // The limit is exclusive: 2499 characters pass, 2500 are refused.
    if (note.size() >= NoteMaxLength && !Refuse(strtxt_NoteTooLong, FNote))
        return;
    // Checked after the field checks and shown as an error, like a duplicate login from the
    // server.
    if (zorRights::IsReservedLogin(login)) {
        ShowErrorMessage(strtxtUserDetail_005);
        SafeSetFocus(FLogin);
        return;
    }

    QString scrambled;
    // With no password typed no salt is fetched and an empty digest is sent.
    if (!password.isEmpty()) {
        const std::optional<QString> salt = FManager->PasswordSalt();
        // Without the salt no digest can be made, so nothing is saved and the window stays open
        // with the values entered.
        if (!salt) {
            ShowErrorMessage(strtxt_SaveFailed);
            return;
        }
        // The trimmed login and the password as typed, spaces kept, go into the digest.
        scrambled = zorPassword::ForServer(login, password, *salt);
    }
    // FUser.ChangeCount as read goes with the values; for a new user it is whatever a default
    // TUser holds.
    const TOutcome saved = FManager->SaveUser(FId, type, changePassword, note, scrambled, login, lastName, firstName,
                                              FActive->isChecked(), FUser.ChangeCount);
    switch (saved.Status) {
    case TOutcomeStatus::Ok:
        // The receiver gets the id the save reports, which for an added user is the new id.
        zorPostMessage(FReceiver, FId > 0 ? WM_RECORD_CHANGED : WM_RECORD_ADDED, enUser, saved.Id);
        accept();
        return;
    case TOutcomeStatus::DuplicateName:
        ShowErrorMessage(strtxtUserDetail_004);
        SafeSetFocus(FFirstName);
        return;
    case TOutcomeStatus::DuplicateLogin:
        ShowErrorMessage(strtxtUserDetail_005);
        SafeSetFocus(FLogin);
        return;
    // The manager refused a login change without a new password; it is handled like the local
    // check above.
    case TOutcomeStatus::LoginNeedsPassword:
        FChangePassword->setChecked(true);
        Refuse(strtxtUserDetail_017, FPassword);
        return;
    case TOutcomeStatus::ChangedMeanwhile:
        // Another workstation saved the user since he was loaded.
        if (AskReloadChangedRecord())
            Reload();
        return;
    default: ShowErrorMessage(strtxt_SaveFailed); return;
    }
}

void TFormUserDetail::ShowUser()
{
    FFirstName->setText(FUser.FirstName);
    FLastName->setText(FUser.LastName);
    FLogin->setText(FUser.Login);
    // A type code missing from the list would give -1; qMax shows the first type instead of an
    // empty box.
    FType->setCurrentIndex(qMax(0, FType->findData(FUser.UserType)));
    FActive->setChecked(FUser.IsActive());
    FNote->setPlainText(FUser.Note);
}

void TFormUserDetail::Reload()
{
    // ReloadUser fills FUser in place from its Id.
    if (!FManager->ReloadUser(FUser)) {
        // Gone or unreadable: keep what was typed, say so.
        ShowErrorMessage(strtxt_LoadFailed);
        return;
    }
    // The stored values replace what was typed; Retranslate then puts the name as read now into
    // the header.
    ShowUser();
    Retranslate();
    SafeSetFocus(FFirstName);
}
