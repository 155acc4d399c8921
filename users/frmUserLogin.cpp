/*
 * Runs the modal login. OkClick first asks for a server password if the database needs one,
 * connects under a progress window, and only then scrambles the password with the manager's salt
 * and calls TUserManager::Login. FLastResult records how the last try ended, so the caller can
 * tell a connection failure from a refused login; the window is accepted only on a user id. The
 * settings button opens the database configuration, and each OK connects anew. The constructor
 * fills in the last login from the settings and the destructor writes it back.
 */
#include "frmUserLogin.h"

#include "fbError.h"
#include "fbRun.h"
#include "frmAppMessages.h"
#include "frmConfigDb.h"
#include "frmProgress.h"
#include "frmServerPassword.h"
#include "modDataBase.h"
#include "modUserManager.h"
#include "zorInputBehaviour.h"
#include "zorIniManager.h"
#include "zorPassword.h"
#include "zorResources.h"

#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Masks the password edit with '*' whatever the platform's choice.
class TStarPasswordStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    // Only the password character hint is replaced; every other hint goes to the proxied style.
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == QStyle::SH_LineEdit_PasswordCharacter)
            return int(u'*');
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

TFormUserLogin::TFormUserLogin(TIniManager *ini, TModuleDataBase *database, TUserManager *users,
                               const QString &localDatabaseFile, QWidget *parent)
    : QDialog(parent), FIni(ini), FDatabase(database), FUsers(users), FLocalDatabaseFile(localDatabaseFile)
{
    setObjectName(QStringLiteral("TFormUserLogin"));
    setModal(true);
    setMinimumWidth(380);

    FTitle = new QLabel(this);
    QFont tf = FTitle->font();
    tf.setBold(true);
    tf.setPointSizeF(tf.pointSizeF() * 1.15);
    FTitle->setFont(tf);

    FLogin = new QLineEdit(this);
    FPassword = new QLineEdit(this);
    FLogin->setObjectName(QStringLiteral("EditLogin"));
    FPassword->setObjectName(QStringLiteral("EditPassword"));
    FLogin->setMaxLength(MaxLength);
    FPassword->setMaxLength(MaxLength);
    auto *star = new TStarPasswordStyle;
    // Parented to the edit, so the style object is deleted together with it.
    star->setParent(FPassword);
    FPassword->setStyle(star);
    FPassword->setEchoMode(QLineEdit::Password);
    FLabelLogin = new QLabel(this);
    FLabelPassword = new QLabel(this);
    FLabelLogin->setBuddy(FLogin);
    FLabelPassword->setBuddy(FPassword);

    FOk = new QPushButton(this);
    FCancel = new QPushButton(this);
    FSettings = new QPushButton(this);
    FOk->setObjectName(QStringLiteral("ButtonOk"));
    FCancel->setObjectName(QStringLiteral("ButtonCancel"));
    FSettings->setObjectName(QStringLiteral("ButtonSettings"));
    FOk->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    FCancel->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    FSettings->setIcon(style()->standardIcon(QStyle::SP_DriveNetIcon));
    // None of the buttons becomes the default button through focus.
    for (QPushButton *b : {FOk, FCancel, FSettings})
        b->setAutoDefault(false);

    auto *form = new QFormLayout;
    form->addRow(FLabelLogin, FLogin);
    form->addRow(FLabelPassword, FPassword);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(FSettings);
    buttons->addStretch(1);
    buttons->addWidget(FOk);
    buttons->addWidget(FCancel);
    auto *l = new QVBoxLayout(this);
    l->addWidget(FTitle);
    l->addSpacing(6);
    l->addLayout(form);
    l->addSpacing(6);
    l->addLayout(buttons);

    connect(FOk, &QPushButton::clicked, this, &TFormUserLogin::OkClick);
    connect(FCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(FSettings, &QPushButton::clicked, this, &TFormUserLogin::SettingsClick);

    // Enter: login -> password -> OK; Esc: Cancel.
    TInputBehaviour::Install(this, {FLogin, FPassword}, FOk, FCancel);

    // Without settings the login starts empty; with a remembered login the password edit gets the
    // focus instead.
    FLogin->setText(FIni ? FIni->LAST_LOGIN : QString());
    if (!FLogin->text().isEmpty())
        FPassword->setFocus();
    Retranslate();
}

TFormUserLogin::~TFormUserLogin()
{
    // The login typed last is offered at the next start, even after a failure.
    if (FIni)
        FIni->SaveLastLogin(FLogin->text().trimmed());
}

void TFormUserLogin::OkClick()
{
    // A server whose password nobody has given yet: ask for it. It is kept
    // for this run, and written to the settings only when asked to.
    TServerPasswordAnswer typed;
    if (FDatabase->LoginNeedsServerPassword()) {
        const TRemoteParams params = FDatabase->LoginParams();
        typed =
            TFormServerPassword::Ask(this, FDatabase->ServerUser(params.User, params.Password), params.Server, false);
        // Cancelling the question leaves FLastResult as it was and tries nothing.
        if (!typed.Given)
            return;
        // Handed over before connecting, so this connection attempt uses it.
        FDatabase->SetSessionServerPassword(typed.Password);
    }

    TModuleDataBase::TLoginConnect connected;
    {
        // The progress scope ends with the block, so its window is gone before any message.
        TzorProgressForcedScope progress(strtxtDbConnect_015, true);
        connected = FDatabase->ConnectAtLogin(FLocalDatabaseFile);
    }
    if (connected != TModuleDataBase::TLoginConnect::Connected) {
        // Set on every failure, a cancel included, so LastResult reports -3.
        FLastResult = NoConnection;
        if (FDatabase->LastError().Kind == TConnectFailure::Cancelled)
            return; // the user stopped waiting: nothing to explain
        const bool remote = connected == TModuleDataBase::TLoginConnect::FailedRemote;
        // A remote failure focuses Settings, where the server connection is configured.
        TFormConfigDb::ShowConnectFailure(remote ? strtxtMainConfig_004 : strtxtMainConfig_002, FDatabase->LastError());
        if (remote)
            SafeSetFocus(FSettings);
        return;
    }
    // Written only after the connection worked, so a password the server turned away is never
    // stored; a failed write is reported but does not stop the login.
    if (typed.Given && typed.Remember && FIni && !FIni->SaveServerPassword(typed.Password))
        ShowErrorMessage(strtxtMainConfig_005);

    const QString login = FLogin->text().trimmed();
    // Both login and password are trimmed before use.
    const QString password = FPassword->text().trimmed();
    // An empty password is never sent: Login refuses it at once.
    QString scrambled;
    if (!password.isEmpty()) {
        // The salt comes from the database just reached; without it the check cannot be made and
        // counts as a server failure.
        const std::optional<QString> salt = FUsers->PasswordSalt();
        if (!salt) {
            ShowServerFailure();
            return;
        }
        scrambled = zorPassword::ForServer(login, password, *salt);
    }
    FLastResult = FUsers->Login(login, scrambled);
    // Any id of 0 or above is a logged-in user.
    if (FLastResult >= 0) {
        accept();
        return;
    }
    // The manager's own failure code means the server failed, not that the password was wrong.
    if (FLastResult == TUserManager::LoginFailed) {
        ShowServerFailure();
    } else if (FLastResult == -2) {
        ShowErrorMessage(strtxtUserDetail_013);
        SafeSetFocus(FLogin);
    } else {
        ShowErrorMessage(strtxtUserDetail_012);
        SafeSetFocus(FPassword);
    }
}

void TFormUserLogin::ShowServerFailure()
{
    // The server failed while the user was being checked: never reported
    // as a wrong password. Its text is in the log as well.
    FLastResult = NoConnection;
    TConnectError error;
    // The cause is taken from the last fbRun error and worded by the database module's cause text.
    error.Cause = FbRunLastError().Message();
    ShowErrorMessage(strtxtDbConnect_014, TModuleDataBase::CauseText(error));
}

void TFormUserLogin::SettingsClick()
{
    // Modal and on the stack; the next OK connects again with whatever it saved.
    TFormConfigDb config(FIni, FDatabase, FLocalDatabaseFile, this);
    config.exec();
}

void TFormUserLogin::Retranslate()
{
    setWindowTitle(zorTr("TFormUserLogin.Caption"));
    FTitle->setText(zorTr("TFormUserLogin.Title"));
    FLabelLogin->setText(zorTr("TFormUserLogin.Login"));
    FLabelPassword->setText(zorTr("TFormUserLogin.Password"));
    FOk->setText(zorTr("TFormUserLogin.Ok"));
    FCancel->setText(zorTr("TFormUserLogin.Cancel"));
    FSettings->setText(zorTr("TFormUserLogin.Settings"));
    FSettings->setToolTip(zorTr("TFormUserLogin.SettingsHint"));
}

void TFormUserLogin::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::LanguageChange)
        Retranslate();
    QDialog::changeEvent(e);
}
