/*
 * Asks modally for a database server password and returns it together with a remember choice. Ask
 * builds the dialog on the stack, runs it, and copies the field contents out only when the dialog
 * was accepted; what happens to the answer is up to the caller. Retranslate sets the texts at
 * construction and again on every language change, filling the user and server names into the
 * prompt each time.
 */
#include "frmServerPassword.h"

#include "zorInputBehaviour.h"
#include "zorResources.h"

#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

TFormServerPassword::TFormServerPassword(const QString &user, const QString &server, bool refused, QWidget *parent)
    : QDialog(parent), FUser(user), FServer(server)
{
    setObjectName(QStringLiteral("TFormServerPassword"));
    setModal(true);
    setMinimumWidth(420);

    FPrompt = new QLabel(this);
    FPrompt->setObjectName(QStringLiteral("LabelPrompt"));
    FPrompt->setWordWrap(true);
    FRefused = new QLabel(this);
    FRefused->setObjectName(QStringLiteral("LabelRefused"));
    FRefused->setWordWrap(true);
    // The refusal note is drawn in dark red and shown only when the previous attempt was refused.
    QPalette rp = FRefused->palette();
    rp.setColor(QPalette::WindowText, QColor(0xB0, 0x00, 0x00));
    FRefused->setPalette(rp);
    FRefused->setVisible(refused);

    FPassword = new QLineEdit(this);
    FPassword->setObjectName(QStringLiteral("EditPassword"));
    FPassword->setEchoMode(QLineEdit::Password);
    FPassword->setMaxLength(255);
    FLabelPassword = new QLabel(this);
    FLabelPassword->setBuddy(FPassword);
    FRemember = new QCheckBox(this);
    FRemember->setObjectName(QStringLiteral("CheckRemember"));
    FRemember->setChecked(false);

    FOk = new QPushButton(this);
    FCancel = new QPushButton(this);
    FOk->setObjectName(QStringLiteral("ButtonOk"));
    FCancel->setObjectName(QStringLiteral("ButtonCancel"));
    FOk->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    FCancel->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    // With auto-default off, no button becomes the dialog's default when it gets focus, so Enter
    // is left to the behaviour installed below.
    for (QPushButton *b : {FOk, FCancel})
        b->setAutoDefault(false);

    auto *form = new QFormLayout;
    form->addRow(FLabelPassword, FPassword);
    form->addRow(QString(), FRemember);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(FOk);
    buttons->addWidget(FCancel);
    auto *l = new QVBoxLayout(this);
    l->addWidget(FPrompt);
    l->addWidget(FRefused);
    l->addLayout(form);
    l->addLayout(buttons);

    connect(FOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(FCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Enter in the password runs OK; Esc cancels.
    TInputBehaviour::Install(this, {FPassword}, FOk, FCancel);
    FPassword->setFocus();
    Retranslate();
}

TServerPasswordAnswer TFormServerPassword::Ask(QWidget *parent, const QString &user, const QString &server,
                                               bool refused)
{
    TFormServerPassword w(user, server, refused, parent);
    TServerPasswordAnswer answer;
    // On Cancel or Esc the answer keeps its defaults: Given false, an empty password and Remember
    // false.
    if (w.exec() != QDialog::Accepted)
        return answer;
    answer.Given = true;
    // The fields are read while the dialog object still exists; it is destroyed when Ask returns.
    answer.Password = w.FPassword->text();
    answer.Remember = w.FRemember->isChecked();
    return answer;
}

void TFormServerPassword::Retranslate()
{
    setWindowTitle(zorTr("TFormServerPassword.Caption"));
    FPrompt->setText(zorFormat(strtxtDbConnect_016, FUser, FServer));
    FRefused->setText(strtxtDbConnect_017);
    // A language change leaves the password typed so far untouched.
    FLabelPassword->setText(zorTr("TFormServerPassword.Password"));
    FRemember->setText(zorTr("TFormServerPassword.Remember"));
    FOk->setText(zorTr("TFormServerPassword.Ok"));
    FCancel->setText(zorTr("TFormServerPassword.Cancel"));
}

void TFormServerPassword::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::LanguageChange)
        Retranslate();
    QDialog::changeEvent(e);
}
