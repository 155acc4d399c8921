/*
 * Implements the database connection dialog. Radio buttons choose a local or a remote database,
 * edits hold the host, alias and server user, and buttons test the connection, copy a parameters
 * file into the data folder, or save. TestClick works out the server, database, user and password
 * that the login would use. It asks for a password when none is known or the server refuses it,
 * and it records one that is typed and accepted in FTypedUser and FTypedPassword. OkClick reuses
 * that pair when it saves a changed server user.
 */
#include "frmConfigDb.h"

#include "frmAppMessages.h"
#include "frmProgress.h"
#include "frmServerPassword.h"
#include "modDataBase.h"
#include "zorInputBehaviour.h"
#include "zorIniManager.h"
#include "zorPaths.h"
#include "zorResources.h"

#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include <optional>

namespace {
// Shared by the whole program. An engaged optional skips the file dialog once; if it holds an
// empty string, nothing is uploaded.
std::optional<QString> &NextOpenFile()
{
    static std::optional<QString> path;
    return path;
}
} // namespace

void TFormConfigDb::SetNextOpenFile(const QString &path)
{
    NextOpenFile() = path;
}

TFormConfigDb::TFormConfigDb(TIniManager *ini, TModuleDataBase *database, const QString &localDatabaseFile,
                             QWidget *parent)
    : QDialog(parent), FIni(ini), FDatabase(database), FLocalDatabaseFile(localDatabaseFile)
{
    setObjectName(QStringLiteral("TFormConfigDb"));
    setModal(true);
    setMinimumWidth(480);

    FTitle = new QLabel(this);
    QFont tf = FTitle->font();
    tf.setBold(true);
    FTitle->setFont(tf);

    FLocal = new QRadioButton(this);
    FRemote = new QRadioButton(this);
    FLocal->setObjectName(QStringLiteral("RadioLocal"));
    FRemote->setObjectName(QStringLiteral("RadioRemote"));
    FHost = new QLineEdit(this);
    FAlias = new QLineEdit(this);
    FUser = new QLineEdit(this);
    FHost->setObjectName(QStringLiteral("EditHost"));
    FAlias->setObjectName(QStringLiteral("EditAlias"));
    FUser->setObjectName(QStringLiteral("EditUser"));
    FLabelHost = new QLabel(this);
    FLabelAlias = new QLabel(this);
    FLabelUser = new QLabel(this);
    FLabelHost->setBuddy(FHost);
    FLabelAlias->setBuddy(FAlias);
    FLabelUser->setBuddy(FUser);
    FTest = new QPushButton(this);
    FUpload = new QPushButton(this);
    FOk = new QPushButton(this);
    FCancel = new QPushButton(this);
    FTest->setObjectName(QStringLiteral("ButtonTest"));
    FOk->setObjectName(QStringLiteral("ButtonOk"));
    FTest->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    FUpload->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    FOk->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    FCancel->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    // With auto-default off, Enter never presses a focused button by itself; the input behaviour
    // installed below decides where Enter goes.
    for (QPushButton *b : {FTest, FUpload, FOk, FCancel})
        b->setAutoDefault(false);

    auto *modes = new QHBoxLayout;
    modes->addWidget(FLocal);
    modes->addWidget(FRemote);
    modes->addStretch(1);
    auto *form = new QFormLayout;
    form->addRow(FLabelHost, FHost);
    form->addRow(FLabelAlias, FAlias);
    form->addRow(FLabelUser, FUser);
    auto *tools = new QHBoxLayout;
    tools->addWidget(FTest);
    tools->addWidget(FUpload);
    tools->addStretch(1);
    auto *group = new QGroupBox(this);
    auto *gl = new QVBoxLayout(group);
    gl->addLayout(modes);
    gl->addLayout(form);
    gl->addLayout(tools);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(FOk);
    buttons->addWidget(FCancel);
    auto *l = new QVBoxLayout(this);
    l->addWidget(FTitle);
    l->addWidget(group);
    l->addLayout(buttons);

    connect(FLocal, &QRadioButton::clicked, this, &TFormConfigDb::ModeChanged);
    connect(FRemote, &QRadioButton::clicked, this, &TFormConfigDb::ModeChanged);
    connect(FTest, &QPushButton::clicked, this, &TFormConfigDb::TestClick);
    connect(FUpload, &QPushButton::clicked, this, &TFormConfigDb::UploadClick);
    connect(FOk, &QPushButton::clicked, this, &TFormConfigDb::OkClick);
    connect(FCancel, &QPushButton::clicked, this, &QDialog::reject);

    // Enter: host -> alias -> user -> the test button.
    auto *input = TInputBehaviour::Install(this, {FHost, FAlias, FUser}, nullptr, FCancel);
    input->SetNext(FUser, FTest);

    FHost->setText(FIni->IP_HOST);
    FAlias->setText(FIni->ALIAS);
    FUser->setText(FIni->ServerUser());
    FParamsFile = FIni->DB_PARAMS_PATH;
    (FIni->DB_IS_LOCAL ? FLocal : FRemote)->setChecked(true);
    FHost->setEnabled(!FIni->DB_IS_LOCAL);
    FUser->setEnabled(!FIni->DB_IS_LOCAL);
    Retranslate();
}

void TFormConfigDb::ModeChanged()
{
    const bool remote = FRemote->isChecked();
    FHost->setEnabled(remote);
    FUser->setEnabled(remote);
    // Focus goes to the first edit that is enabled in the chosen mode, because the host edit is
    // disabled in local mode.
    SafeSetFocus(remote ? FHost : FAlias);
}

void TFormConfigDb::ShowConnectFailure(const QString &headline, const TConnectError &error)
{
    QString text = headline;
    const QString why = TModuleDataBase::FailureText(error);
    // The reason line is added only when FailureText returns one, while CauseText is passed on in
    // every case.
    if (!why.isEmpty())
        text += u'\n' + why;
    ShowErrorMessage(text, TModuleDataBase::CauseText(error));
}

int TFormConfigDb::RunTest(bool embedded, const QString &server, const QString &alias, const QString &password,
                           const QString &user)
{
    TzorProgressForcedScope progress(strtxtRefreshForm_001, true);
    // Embedded mode ignores the server, alias, password and user, and tests the local database
    // file given to the constructor.
    if (embedded)
        return FDatabase->TestLocalConnection(FLocalDatabaseFile);
    return FDatabase->TestRemoteConnection(server, alias, password, user);
}

void TFormConfigDb::TestClick()
{
    const bool local = FLocal->isChecked();
    QString server = local ? QStringLiteral("localhost") : FHost->text().trimmed();
    QString alias = FAlias->text().trimmed();
    // Local mode with an empty alias means the embedded file; local mode with an alias tests a
    // server on localhost.
    const bool embedded = local && alias.isEmpty();
    // The test uses what the login will use: in remote mode the parameters
    // file's password, and its server and database where the edits are empty.
    TRemoteParams file;
    // The parameters file is read only in remote mode when a file is known; otherwise file stays
    // default-constructed and supplies no values.
    if (!local && !FParamsFile.isEmpty()) {
        file = TModuleDataBase::ReadParamsFile(FParamsFile);
        if (server.isEmpty())
            server = file.Server;
        if (alias.isEmpty())
            alias = file.Database;
    }
    QString password = file.Password;
    // The parameters file's user, else the one of the edit.
    const QString typedUser = FUser->text().trimmed();
    const QString user =
        FDatabase->ServerUser(file.User.isEmpty() && file.Password.isEmpty() ? typedUser : file.User, file.Password);
    // A password known for another user is no use for this one.
    const bool otherUser = file.Password.isEmpty() && user != FIni->ServerUser();
    if (otherUser && user == FTypedUser)
        password = FTypedPassword;
    TServerPasswordAnswer typed;
    // A server needs a password; ask when none is known.
    if (!embedded && (otherUser ? password : FDatabase->ServerPassword(password)).isEmpty()) {
        typed = TFormServerPassword::Ask(this, user, server, false);
        // If the prompt is closed without an answer, the test ends without connecting.
        if (!typed.Given)
            return;
        password = typed.Password;
    }
    int result = RunTest(embedded, server, alias, password, user);
    // A refused password that the user can put right here (not the one of
    // the parameters file, which only a new file changes): ask again.
    while (FDatabase->LastError().Kind == TConnectFailure::Refused && (typed.Given || file.Password.isEmpty())) {
        const TServerPasswordAnswer again = TFormServerPassword::Ask(this, user, server, true);
        if (!again.Given)
            break;
        typed = again;
        password = typed.Password;
        result = RunTest(embedded, server, alias, password, user);
    }
    // Only a password typed in the prompt and accepted by the server is set for the session here,
    // and it is saved only when the user asked for that.
    if (result == TModuleDataBase::TestConnected && typed.Given) {
        FTypedUser = user;
        FTypedPassword = typed.Password;
        FDatabase->SetSessionServerPassword(typed.Password);
        // The user and its password are kept together.
        if (typed.Remember && (!FIni->SaveServerPassword(typed.Password) || (otherUser && !FIni->SaveServerUser(user))))
            ShowErrorMessage(strtxtMainConfig_005);
    }
    if (FDatabase->LastError().Kind == TConnectFailure::Cancelled)
        return; // the user stopped waiting
    switch (result) {
    case TModuleDataBase::TestNoServer:
        ShowConnectFailure(strtxtMainConfig_001, FDatabase->LastError());
        SafeSetFocus(FHost);
        break;
    case TModuleDataBase::TestNoDatabase:
        ShowConnectFailure(strtxtMainConfig_002, FDatabase->LastError());
        SafeSetFocus(FAlias);
        break;
    // Every other result code, TestConnected among them, gets the information message.
    default: ShowInfoMessage(strtxtMainConfig_003); break;
    }
}

bool TFormConfigDb::UploadParamsFile(const QString &path)
{
    // The copy keeps the source's file name, so any file of that name already in the data folder
    // is replaced.
    const QString target = zorPaths::DataFolder() + u'/' + QFileInfo(path).fileName();
    bool ok = zorPaths::EnsureDataFolders();
    // When the chosen file already is the target, nothing is copied and the file is only
    // remembered.
    if (ok && QFileInfo(path).absoluteFilePath() != QFileInfo(target).absoluteFilePath()) {
        // QFile::copy will not overwrite an existing file, so the old file is removed first.
        if (QFile::exists(target))
            QFile::remove(target);
        ok = QFile::copy(path, target);
    }
    if (!ok) {
        ShowErrorMessage(strtxtMainConfig_006);
        return false;
    }
    // FParamsFile changes only on success, and OkClick is what passes it to the saved settings.
    FParamsFile = target;
    return true;
}

void TFormConfigDb::UploadClick()
{
    QString path;
    // A preset path is used once and then cleared, so later clicks open the dialog again.
    if (NextOpenFile()) {
        path = *NextOpenFile();
        NextOpenFile().reset();
    } else {
        QFileDialog dialog(this, zorTr("TFormConfigDb.UploadTitle"));
        dialog.setNameFilter(zorTr("TFormConfigDb.UploadFilter"));
        dialog.setDefaultSuffix(QStringLiteral("zorx"));
        dialog.setFileMode(QFileDialog::ExistingFile);
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            path = dialog.selectedFiles().first();
    }
    if (!path.isEmpty())
        UploadParamsFile(path);
}

void TFormConfigDb::OkClick()
{
    const bool local = FLocal->isChecked();
    const QString host = local ? QStringLiteral("localhost") : FHost->text().trimmed();
    // If the save fails, the dialog stays open.
    if (!FIni->SaveDatabaseSettings(local, host, FParamsFile, FAlias->text().trimmed()))
        return;
    const QString user = FUser->text().trimmed();
    // The server user changes only in remote mode, when the edit is not empty and differs from the
    // saved user.
    if (!local && !user.isEmpty() && user != FIni->ServerUser()) {
        // The remembered password was another user's; a password typed
        // here for this one goes on for this run.
        const bool typedForIt = user == FTypedUser;
        // If no password was typed in this window for the new user, the session password is set to
        // an empty string.
        FDatabase->SetSessionServerPassword(typedForIt ? FTypedPassword : QString());
        // The saved password is cleared along with the user switch; if either write fails, the
        // dialog stays open, although the session password has already been set.
        if (!FIni->SaveServerUser(user) || !FIni->SaveServerPassword(QString())) {
            ShowErrorMessage(strtxtMainConfig_005);
            return;
        }
    }
    accept();
}

void TFormConfigDb::Retranslate()
{
    setWindowTitle(zorTr("TFormConfigDb.Caption"));
    FTitle->setText(zorTr("TFormConfigDb.Title"));
    FLocal->setText(zorTr("TFormConfigDb.Local"));
    FRemote->setText(zorTr("TFormConfigDb.Remote"));
    FLabelHost->setText(zorTr("TFormConfigDb.Host"));
    FLabelAlias->setText(zorTr("TFormConfigDb.Alias"));
    FLabelUser->setText(zorTr("TFormConfigDb.User"));
    FTest->setText(zorTr("TFormConfigDb.Test"));
    FUpload->setText(zorTr("TFormConfigDb.Upload"));
    FOk->setText(zorTr("TFormConfigDb.Ok"));
    FCancel->setText(zorTr("TFormConfigDb.Cancel"));
}

void TFormConfigDb::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::LanguageChange)
        Retranslate();
    QDialog::changeEvent(e);
}
