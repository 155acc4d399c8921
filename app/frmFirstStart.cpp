/*
 * Runs the first-start dialog that sets up a workstation and, when it makes a new local database,
 * shows the new Admin password once. The user picks a language, which takes effect at once, and
 * one of three choices; the server fields are enabled only for the server choice. OkClick gathers
 * a TWorkstationSetup and checks the server fields. It then runs zorDbTool::SetUpWorkstation with
 * a log collector while the dialog is disabled, and either reports the collected lines or accepts.
 * The static PasswordAnswer hook, when set, receives the password dialog instead of it being run
 * modally.
 */
#include "frmFirstStart.h"

#include "fbError.h"
#include "frmAppMessages.h"
#include "zorLog.h"
#include "zorPaths.h"
#include "zorResources.h"
#include "zorWorkstationUser.h"

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

// Empty by default, so ShowPasswordOnce runs the password dialog with exec unless something
// assigns a handler.
std::function<void(TFormAdminPassword &)> TFormFirstStart::PasswordAnswer;

namespace {
// Header label shared by both dialogs: bold at 1.2 times the default point size.
QLabel *BoldLabel(QWidget *parent)
{
    auto *l = new QLabel(parent);
    QFont f = l->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.2);
    l->setFont(f);
    return l;
}

// Buttons are pushed to the right by a stretch; a null cancel leaves only ok, which is how the
// password dialog uses it.
void AddButtons(QVBoxLayout *l, QPushButton *ok, QPushButton *cancel)
{
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    if (cancel)
        buttons->addWidget(cancel);
    l->addLayout(buttons);
}
} // namespace

TFormAdminPassword::TFormAdminPassword(const QString &password, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TFormAdminPassword"));
    setWindowTitle(zorTr("TFormAdminPassword.Caption"));
    setModal(true);
    setMinimumWidth(460);
    auto *header = BoldLabel(this);
    header->setText(zorTr("TFormAdminPassword.Header"));
    auto *text = new QLabel(zorTr("TFormAdminPassword.Text"), this);
    text->setWordWrap(true);
    // Read-only, so the password can be selected and copied but not typed over. It is shown in a
    // monospace font at 1.3 times the field's size.
    FPassword = new QLineEdit(password, this);
    FPassword->setObjectName(QStringLiteral("EditPassword"));
    FPassword->setReadOnly(true);
    QFont mono(QStringLiteral("monospace"));
    mono.setStyleHint(QFont::Monospace);
    mono.setPointSizeF(FPassword->font().pointSizeF() * 1.3);
    FPassword->setFont(mono);
    FCopy = new QPushButton(zorTr("TFormAdminPassword.Copy"), this);
    FCopy->setObjectName(QStringLiteral("ButtonCopy"));
    // Copies whatever the field holds at the moment of the click to the system clipboard.
    connect(FCopy, &QPushButton::clicked, this, [this] { QApplication::clipboard()->setText(FPassword->text()); });
    auto *row = new QHBoxLayout;
    row->addWidget(FPassword, 1);
    row->addWidget(FCopy);
    auto *ok = new QPushButton(zorTr("TFormAdminPassword.Ok"), this);
    ok->setObjectName(QStringLiteral("ButtonOk"));
    ok->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto *l = new QVBoxLayout(this);
    l->addWidget(header);
    l->addWidget(text);
    l->addLayout(row);
    l->addStretch(1);
    AddButtons(l, ok, nullptr);
}

// FScriptFolder starts at the program's "database" folder. OkClick reads it only when OK is
// pressed, so SetScriptFolder may replace it any time before that.
TFormFirstStart::TFormFirstStart(QWidget *parent)
    : QDialog(parent), FScriptFolder(zorPaths::ProgramFolder(QStringLiteral("database")))
{
    setObjectName(QStringLiteral("TFormFirstStart"));
    setModal(true);
    setMinimumWidth(560);

    FHeader = BoldLabel(this);
    FIntro = new QLabel(this);
    FIntro->setWordWrap(true);
    FIntro->setTextInteractionFlags(Qt::TextSelectableByMouse);
    FLanguage = new QComboBox(this);
    FLanguage->setObjectName(QStringLiteral("ComboLanguage"));
    // Each item carries its language code as data; OkClick and the language handler read that
    // code, not the index.
    FLanguage->addItem(QStringLiteral("Polski"), TModuleDispacher::Polish);
    FLanguage->addItem(QStringLiteral("English"), TModuleDispacher::English);
    // Only English selects the second item; any other active language shows Polish.
    FLanguage->setCurrentIndex(TModuleDispacher::ActiveLanguage() == TModuleDispacher::English ? 1 : 0);
    FLabelLanguage = new QLabel(this);
    FLabelLanguage->setBuddy(FLanguage);
    auto *languageRow = new QHBoxLayout;
    languageRow->addWidget(FLabelLanguage);
    languageRow->addWidget(FLanguage);
    languageRow->addStretch(1);

    FLocalDemo = new QRadioButton(this);
    FLocalEmpty = new QRadioButton(this);
    FServer = new QRadioButton(this);
    FLocalDemo->setObjectName(QStringLiteral("RadioLocalDemo"));
    FLocalEmpty->setObjectName(QStringLiteral("RadioLocalEmpty"));
    FServer->setObjectName(QStringLiteral("RadioServer"));
    // The button ids are the TChoice values, so Choice can cast checkedId straight back. LocalDemo
    // is checked so that a choice exists from the start.
    FChoices = new QButtonGroup(this);
    FChoices->addButton(FLocalDemo, LocalDemo);
    FChoices->addButton(FLocalEmpty, LocalEmpty);
    FChoices->addButton(FServer, Server);
    FLocalDemo->setChecked(true);

    FServerBox = new QGroupBox(this);
    FHost = new QLineEdit(this);
    FAlias = new QLineEdit(this);
    FServerUser = new QLineEdit(this);
    FServerPassword = new QLineEdit(this);
    FHost->setObjectName(QStringLiteral("EditHost"));
    FServerUser->setObjectName(QStringLiteral("EditServerUser"));
    // The user the database tool makes unless told another name.
    FServerUser->setText(zorWorkstationUser::DefaultName);
    FAlias->setObjectName(QStringLiteral("EditAlias"));
    FServerPassword->setObjectName(QStringLiteral("EditServerPassword"));
    FServerPassword->setEchoMode(QLineEdit::Password);
    FLabelHost = new QLabel(this);
    FLabelAlias = new QLabel(this);
    FLabelServerUser = new QLabel(this);
    FLabelServerPassword = new QLabel(this);
    FLabelServerUser->setBuddy(FServerUser);
    FLabelHost->setBuddy(FHost);
    FLabelAlias->setBuddy(FAlias);
    FLabelServerPassword->setBuddy(FServerPassword);
    auto *form = new QFormLayout(FServerBox);
    form->addRow(FLabelHost, FHost);
    form->addRow(FLabelAlias, FAlias);
    form->addRow(FLabelServerUser, FServerUser);
    form->addRow(FLabelServerPassword, FServerPassword);

    FStatus = new QLabel(this);
    FStatus->setObjectName(QStringLiteral("LabelStatus"));
    FStatus->setWordWrap(true);

    FOk = new QPushButton(this);
    FCancel = new QPushButton(this);
    FOk->setObjectName(QStringLiteral("ButtonOk"));
    FCancel->setObjectName(QStringLiteral("ButtonCancel"));
    FOk->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    FCancel->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    FOk->setDefault(true);

    auto *l = new QVBoxLayout(this);
    l->addWidget(FHeader);
    l->addWidget(FIntro);
    l->addLayout(languageRow);
    l->addSpacing(6);
    l->addWidget(FLocalDemo);
    l->addWidget(FLocalEmpty);
    l->addWidget(FServer);
    l->addWidget(FServerBox);
    l->addWidget(FStatus);
    l->addStretch(1);
    AddButtons(l, FOk, FCancel);

    connect(FOk, &QPushButton::clicked, this, &TFormFirstStart::OkClick);
    connect(FCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Every toggle in the group re-runs UpdateServerFields, so the server box follows the newly
    // checked button.
    connect(FChoices, &QButtonGroup::idToggled, this, [this] { UpdateServerFields(); });
    // Switching the combo changes the program's active language immediately and relabels this
    // dialog; OkClick also stores the chosen code in the setup.
    connect(FLanguage, &QComboBox::currentIndexChanged, this, [this] {
        TModuleDispacher::SetActiveLanguage(FLanguage->currentData().toInt());
        Retranslate();
    });
    // The demo choice is checked at this point, so UpdateServerFields starts with the server box
    // disabled.
    Retranslate();
    UpdateServerFields();
}

void TFormFirstStart::Retranslate()
{
    setWindowTitle(zorTr("TFormFirstStart.Caption"));
    FHeader->setText(zorTr("TFormFirstStart.Header"));
    // The intro's %1 is filled with the data folder, written with the platform's separators.
    FIntro->setText(zorTr("TFormFirstStart.Intro").arg(QDir::toNativeSeparators(zorPaths::DataFolder())));
    FLabelLanguage->setText(zorTr("TFormFirstStart.Language"));
    FLocalDemo->setText(zorTr("TFormFirstStart.LocalDemo"));
    FLocalEmpty->setText(zorTr("TFormFirstStart.LocalEmpty"));
    FServer->setText(zorTr("TFormFirstStart.Server"));
    FServerBox->setTitle(zorTr("TFormFirstStart.ServerBox"));
    FLabelHost->setText(zorTr("TFormFirstStart.Host"));
    FLabelAlias->setText(zorTr("TFormFirstStart.Alias"));
    FLabelServerUser->setText(zorTr("TFormFirstStart.ServerUser"));
    FLabelServerPassword->setText(zorTr("TFormFirstStart.ServerPassword"));
    // The placeholders are fixed examples and are not translated.
    FHost->setPlaceholderText(QStringLiteral("192.168.1.10/3050"));
    FAlias->setPlaceholderText(QStringLiteral("/var/lib/firebird/3.0/data/tremola.fdb"));
    FOk->setText(zorTr("TFormFirstStart.Ok"));
    FCancel->setText(zorTr("TFormFirstStart.Cancel"));
}

void TFormFirstStart::SetChoice(TChoice choice)
{
    // Checks the button whose id is choice; through the idToggled connection this also updates the
    // server box.
    FChoices->button(choice)->setChecked(true);
}

TFormFirstStart::TChoice TFormFirstStart::Choice() const
{
    return TChoice(FChoices->checkedId());
}

void TFormFirstStart::UpdateServerFields()
{
    FServerBox->setEnabled(Choice() == Server);
}

void TFormFirstStart::OkClick()
{
    TWorkstationSetup setup;
    setup.Local = Choice() != Server;
    // Only LocalDemo asks for demo customers (DemoCustomers, 50); the other two choices pass 0.
    setup.DemoCustomers = Choice() == LocalDemo ? DemoCustomers : 0;
    setup.Language = FLanguage->currentData().toInt();
    // Host, alias and user are trimmed, but the password is taken as typed. The first empty one of
    // host, alias and user, in that order, gets a warning and the focus, and the click stops
    // there. The password may be empty.
    if (!setup.Local) {
        setup.Host = FHost->text().trimmed();
        setup.Alias = FAlias->text().trimmed();
        setup.ServerUser = FServerUser->text().trimmed();
        setup.ServerPassword = FServerPassword->text();
        QLineEdit *missing = setup.Host.isEmpty()         ? FHost
                             : setup.Alias.isEmpty()      ? FAlias
                             : setup.ServerUser.isEmpty() ? FServerUser
                                                          : nullptr;
        if (missing) {
            ShowWarningMessage(zorTr("TFormFirstStart.ServerMissing"));
            missing->setFocus();
            return;
        }
    }

    // A new local database gets a new Admin password, shown once below;
    // one that is there already keeps the password its owner knows.
    const bool makesDatabase = setup.Local && !QFile::exists(zorPaths::LocalDatabaseFile());
    TDbToolOptions o;
    o.ScriptFolder = FScriptFolder;
    if (makesDatabase)
        o.AdminPassword = zorDbTool::GeneratePassword();
    QStringList said;
    // The tool's log lines are collected by reference so they can be logged and shown if the setup
    // fails.
    o.Log = [&said](const QString &line) { said << line; };

    FStatus->setText(zorTr(setup.Local ? "TFormFirstStart.Creating" : "TFormFirstStart.Writing"));
    // The dialog is disabled and the wait cursor set, and then events are processed, so the status
    // text and cursor appear before the blocking call.
    setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QApplication::processEvents();
    // code starts at 1, so a TFbError thrown by the tool counts as a failure, with its message
    // added to the collected lines.
    int code = 1;
    try {
        code = zorDbTool::SetUpWorkstation(o, setup);
    } catch (const TFbError &e) {
        said << e.Message();
    }
    QApplication::restoreOverrideCursor();
    setEnabled(true);
    FStatus->clear();
    // Any non-zero code is a failure: the lines are written to the log and shown in the error's
    // details, and the dialog stays open for another try.
    if (code != 0) {
        zorLog::Write(QStringLiteral("first start"), said.join(u'\n'));
        ShowErrorMessage(zorTr("TFormFirstStart.Failed").arg(QDir::toNativeSeparators(zorPaths::DataFolder())),
                         said.join(u'\n'));
        return;
    }
    // A new local database shows its password; an existing local one gets a notice that it was
    // found; a server setup gets neither. All three then accept.
    if (makesDatabase)
        ShowPasswordOnce(o.AdminPassword);
    else if (setup.Local)
        ShowInfoMessage(zorTr("TFormFirstStart.DatabaseFound"));
    accept();
}

void TFormFirstStart::ShowPasswordOnce(const QString &password)
{
    // The dialog is a local object, so the password lives only as long as this call.
    TFormAdminPassword shown(password, this);
    if (PasswordAnswer)
        PasswordAnswer(shown);
    else
        shown.exec();
}
