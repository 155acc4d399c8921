/*
 * Edits one entry of the manager's shared TypeFields list in a modal window. The constructor
 * copies the field at the given index, or a blank one when the index is out of range, into a name
 * edit and an address check box. OkClick checks the trimmed name, then either changes that entry
 * in place or appends a new active entry; nothing is written to storage here. A file-level
 * QPointer remembers the window so that Current() can find it. The index is kept for the window's
 * whole life, so TypeFields must not be reordered while it is open.
 */
#include "frmKnowFieldDetail.h"

#include "frmAppMessages.h"
#include "modKnowledgeManager.h"
#include "zorInputBehaviour.h"
#include "zorResources.h"

#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// The pointer lives in a function-local static; QPointer becomes null by itself when the window's
// QObject is destroyed.
QPointer<TFormKnowFieldDetail> &CurrentWindow()
{
    static QPointer<TFormKnowFieldDetail> current;
    return current;
}
} // namespace

TFormKnowFieldDetail *TFormKnowFieldDetail::Current()
{
    return CurrentWindow();
}

TFormKnowFieldDetail::TFormKnowFieldDetail(TKnowledgeManager *manager, int fieldIndex, QWidget *parent)
    : QDialog(parent), FManager(manager),
      FIndex(fieldIndex >= 0 && fieldIndex < manager->TypeFields.size() ? fieldIndex : -1)
{
    CurrentWindow() = this;
    setObjectName(QStringLiteral("TFormKnowFieldDetail"));
    setModal(true);
    setMinimumWidth(380);

    const TKnowField field = FIndex >= 0 ? FManager->TypeFields.at(FIndex) : TKnowField();
    // Kept apart from the edit so that the title still names the field as it was when the language
    // changes after the user has typed.
    FOriginalName = field.FieldName;

    FName = new QLineEdit(this);
    FName->setObjectName(QStringLiteral("EditName"));
    FName->setMaxLength(TKnowledgeManager::FieldNameLength);
    // left() cuts a longer stored name to the same limit as setMaxLength, so the edit never starts
    // with text it would refuse.
    FName->setText(field.FieldName.left(TKnowledgeManager::FieldNameLength));
    FLabelName = new QLabel(this);
    FLabelName->setBuddy(FName);
    FAddress = new QCheckBox(this);
    FAddress->setObjectName(QStringLiteral("CheckAddress"));
    // Only one field of a type holds the address.
    const bool can = FManager->CanBeAddressField(FIndex);
    FAddress->setEnabled(can);
    // When the field may not hold the address, the box shows unchecked even if IsAddress was set;
    // OkClick then stores false for it.
    FAddress->setChecked(can && field.IsAddress);

    auto *form = new QFormLayout;
    form->addRow(FLabelName, FName);
    form->addRow(QString(), FAddress);

    FOk = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QString(), this);
    FCancel = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), QString(), this);
    FOk->setObjectName(QStringLiteral("ButtonOk"));
    FCancel->setObjectName(QStringLiteral("ButtonCancel"));
    FOk->setAutoDefault(true);
    FCancel->setAutoDefault(true);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(FOk);
    buttons->addWidget(FCancel);
    auto *l = new QVBoxLayout(this);
    l->addLayout(form);
    l->addStretch(1);
    l->addLayout(buttons);

    connect(FOk, &QPushButton::clicked, this, &TFormKnowFieldDetail::OkClick);
    connect(FCancel, &QPushButton::clicked, this, &QDialog::reject);
    TInputBehaviour *input = TInputBehaviour::Install(this, {FName}, FOk, FCancel);
    // With the check box disabled, the step after the name goes straight to OK.
    input->SetNext(FName, FAddress->isEnabled() ? static_cast<QWidget *>(FAddress) : FOk);
    Retranslate();
}

TFormKnowFieldDetail::~TFormKnowFieldDetail()
{
    if (CurrentWindow() == this)
        CurrentWindow() = nullptr;
}

void TFormKnowFieldDetail::Retranslate()
{
    setWindowTitle(FIndex < 0 ? strtxtKnowDetail_020 : zorFormat(strtxtKnowDetail_021, FOriginalName));
    FLabelName->setText(zorTr("TFormKnowFieldDetail.Name"));
    FAddress->setText(zorTr("TFormKnowFieldDetail.Address"));
    FOk->setText(zorTr("TFormKnowFieldDetail.Ok"));
    FCancel->setText(zorTr("TFormKnowFieldDetail.Cancel"));
}

void TFormKnowFieldDetail::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::LanguageChange)
        Retranslate();
    QDialog::changeEvent(e);
}

void TFormKnowFieldDetail::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // Deferred to the event loop so the focus is set after the window has finished showing.
    QTimer::singleShot(0, this, [this] { SafeSetFocus(FName); });
}

void TFormKnowFieldDetail::OkClick()
{
    const QString name = FName->text().trimmed();
    if (name.isEmpty()) {
        ShowWarningMessage(strtxtKnowDetail_018);
        SafeSetFocus(FName);
        return;
    }
    // FIndex is passed with the name; a result of 0 or more is treated as a clash and the window
    // stays open.
    if (FManager->FieldNamed(name, FIndex) >= 0) {
        ShowWarningMessage(zorFormat(strtxtKnowDetail_019, name));
        SafeSetFocus(FName);
        return;
    }
    // A disabled box always gives false, whatever its checked state.
    const bool address = FAddress->isEnabled() && FAddress->isChecked();
    if (FIndex >= 0) {
        // Changes the entry through a reference; its Active and Deleted flags stay as they were.
        TKnowField &f = FManager->TypeFields[FIndex];
        f.FieldName = name;
        f.IsAddress = address;
    } else {
        TKnowField f;
        f.FieldName = name;
        // The new entry goes at the end, so its index is size()-1, which the type window uses to
        // select it afterwards.
        f.Active = true;
        f.IsAddress = address;
        FManager->TypeFields.append(f);
    }
    accept();
}
