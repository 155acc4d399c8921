/*
 * Runs the modal dialog in which the logged-in user changes his own password. OkClick checks the
 * three fields, fetches the salt, scrambles the current and the new password with the session
 * login and passes both digests to TUserManager::ChangeOwnPassword. A wrong current password
 * clears that field and keeps the window open, any other failure is reported, and success informs
 * and closes. The header names the current user as the manager reports him at each retranslation.
 */
#include "frmUserPassword.h"

#include "frmAppMessages.h"
#include "modUserManager.h"
#include "zorInputBehaviour.h"
#include "zorPassword.h"
#include "zorResources.h"

#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

TFormUserPassword::TFormUserPassword(TUserManager *manager, QWidget *parent) : QDialog(parent), FManager(manager)
{
    setObjectName(QStringLiteral("TFormUserPassword"));
    setModal(true);
    setMinimumWidth(400);

    FHeader = new QLabel(this);
    QFont hf = FHeader->font();
    hf.setBold(true);
    FHeader->setFont(hf);
    auto edit = [this](const char *name) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QLatin1String(name));
        // All three edits share the length limit and the masked echo.
        e->setMaxLength(PasswordMaxLength);
        e->setEchoMode(QLineEdit::Password);
        return e;
    };
    FCurrent = edit("EditCurrent");
    FNew = edit("EditNew");
    FRepeat = edit("EditRepeat");
    FLabelCurrent = new QLabel(this);
    FLabelNew = new QLabel(this);
    FLabelRepeat = new QLabel(this);
    FLabelCurrent->setBuddy(FCurrent);
    FLabelNew->setBuddy(FNew);
    FLabelRepeat->setBuddy(FRepeat);
    auto *form = new QFormLayout;
    form->addRow(FLabelCurrent, FCurrent);
    form->addRow(FLabelNew, FNew);
    form->addRow(FLabelRepeat, FRepeat);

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
    l->addStretch(1);
    l->addLayout(buttons);

    connect(FOk, &QPushButton::clicked, this, &TFormUserPassword::OkClick);
    connect(FCancel, &QPushButton::clicked, this, &QDialog::reject);
    TInputBehaviour::Install(this, {FCurrent, FNew, FRepeat}, FOk, FCancel);
    Retranslate();
}

void TFormUserPassword::Retranslate()
{
    setWindowTitle(strtxtUserPassword_001);
    FHeader->setText(zorFormat(strtxtUserDetail_003, FManager->CurrentUser().DisplayName()));
    FLabelCurrent->setText(zorTr("TFormUserPassword.Current"));
    FLabelNew->setText(zorTr("TFormUserPassword.New"));
    FLabelRepeat->setText(zorTr("TFormUserPassword.Repeat"));
    FOk->setText(zorTr("TFormUserDetail.Ok"));
    FCancel->setText(zorTr("TFormUserDetail.Cancel"));
}

void TFormUserPassword::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::LanguageChange)
        Retranslate();
    QDialog::changeEvent(e);
}

void TFormUserPassword::OkClick()
{
    // Returns void, so "return refuse(...)" warns, focuses the field and leaves OkClick in one
    // statement.
    auto refuse = [](const QString &text, QLineEdit *field) {
        ShowWarningMessage(text);
        SafeSetFocus(field);
    };
    // The current password is tested as typed, spaces included; the new one must hold more than
    // spaces; the repeat must match exactly, so "abc " against "abc" is refused.
    if (FCurrent->text().isEmpty())
        return refuse(strtxtUserPassword_002, FCurrent);
    if (FNew->text().trimmed().isEmpty())
        return refuse(strtxtUserPassword_003, FNew);
    if (FRepeat->text() != FNew->text())
        return refuse(strtxtUserPassword_004, FRepeat);

    // Without the salt neither digest can be made, so nothing is sent.
    const std::optional<QString> salt = FManager->PasswordSalt();
    if (!salt) {
        ShowErrorMessage(strtxtUserPassword_007);
        return;
    }
    // Both digests are made with the same session login and the same salt.
    const QString login = FManager->SessionLogin();
    const TOutcome o = FManager->ChangeOwnPassword(zorPassword::ForServer(login, FCurrent->text(), *salt),
                                                   zorPassword::ForServer(login, FNew->text(), *salt));
    if (o.Status == TOutcomeStatus::WrongPassword) {
        // Cleared so the current password is typed again from scratch.
        FCurrent->clear();
        return refuse(strtxtUserPassword_005, FCurrent);
    }
    // Any other failed outcome gets the general message and the window stays open.
    if (!o) {
        ShowErrorMessage(strtxtUserPassword_007);
        return;
    }
    ShowInfoMessage(strtxtUserPassword_006);
    accept();
}
