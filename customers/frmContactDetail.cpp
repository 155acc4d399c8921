/*
 * Implements a modal dialog for adding or editing one contact person of a party. Only one can be
 * open, tracked through a static guarded pointer. The constructor builds the fields and finds the
 * contact in the party's loaded Contacts. ShowContact fills the fields, and FillPositions keeps
 * the position combo and FPositionIds in step. OkClick checks the input, then saves through the
 * party with the loaded change count and reports the result to the receiver. When the save is
 * refused for a change made meanwhile, Reload reads the contacts again.
 */
#include "frmContactDetail.h"

#include "frmAppMessages.h"
#include "modCustomer.h"
#include "modCustomerManager.h"
#include "zorCustomerCombos.h"
#include "zorCustomerDictActions.h"
#include "zorChooserButton.h"
#include "zorInputBehaviour.h"
#include "zorNotify.h"
#include "zorResources.h"

#include <QAction>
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
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// The QPointer clears itself when the dialog is destroyed, so Instance returns null again once the
// closed window is deleted.
QPointer<TFormContactDetail> &OpenWindow()
{
    static QPointer<TFormContactDetail> window;
    return window;
}
} // namespace

TFormContactDetail *TFormContactDetail::Instance()
{
    return OpenWindow();
}

bool TFormContactDetail::ShowModal(TCustomerManager *manager, TCustomer *customer, QObject *receiver, qint32 contactId,
                                   QWidget *parent)
{
    // A second request only brings the open dialog forward and reports false, because nothing was
    // saved by this call.
    if (TFormContactDetail *open = Instance()) {
        open->raise();
        open->activateWindow();
        return false;
    }
    auto *w = new TFormContactDetail(manager, customer, receiver, contactId, parent);
    // With WA_DeleteOnClose the dialog deletes itself after closing, so w must not be used after
    // exec returns.
    w->setAttribute(Qt::WA_DeleteOnClose);
    return w->exec() == QDialog::Accepted;
}

TFormContactDetail::TFormContactDetail(TCustomerManager *manager, TCustomer *customer, QObject *receiver,
                                       qint32 contactId, QWidget *parent)
    : QDialog(parent), FManager(manager), FCustomer(customer), FReceiver(receiver)
{
    // This must be set before exec so that Instance sees the dialog while it is open.
    OpenWindow() = this;
    setObjectName(QStringLiteral("TFormContactDetail"));
    setModal(true);
    setMinimumWidth(460);

    // A contactId of 0, or an id missing from the loaded Contacts, leaves contact null. FId then
    // stays 0 and saving adds a new contact.
    const TContactCust *contact = nullptr;
    for (const TContactCust &c : FCustomer->Contacts)
        if (contactId > 0 && c.Id == contactId)
            contact = &c;

    FHeader = new QLabel(this);
    FHeader->setObjectName(QStringLiteral("Header"));
    QFont hf = FHeader->font();
    hf.setBold(true);
    FHeader->setFont(hf);

    // Both helper lambdas parent each widget to the dialog, so Qt deletes it with the dialog.
    auto edit = [this](const char *name, int maxLength) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QLatin1String(name));
        e->setMaxLength(maxLength);
        return e;
    };
    FFirstName = edit("EdtFirstName", NameMaxLength);
    FLastName = edit("EdtLastName", NameMaxLength);
    FPhone1 = edit("EdtPhoneNbr1", PhoneMaxLength);
    FPhone2 = edit("EdtPhoneNbr2", PhoneMaxLength);
    FEmail = edit("EdtEmail", EmailMaxLength);
    FNote = TInputBehaviour::MakeNoteEdit(this, QStringLiteral("ReNote"));
    FNote->setMinimumHeight(90);
    FPosition = new QComboBox(this);
    FPosition->setObjectName(QStringLiteral("CmbBoxPosition"));

    FAkcOk = new QAction(this);
    FAkcOk->setObjectName(QStringLiteral("AkcOk"));
    FAkcPositionList = new QAction(QStringLiteral("..."), this);
    FAkcPositionList->setObjectName(QStringLiteral("AkcPositionList"));
    FAkcPositionList->setIconText(QStringLiteral("..."));
    FPositionButton = zorChooser::Button(FAkcPositionList, this);
    QWidget *positionRow = zorChooser::Row(FPosition, FPositionButton, this);

    auto label = [this](QWidget *buddy) {
        auto *l = new QLabel(this);
        l->setBuddy(buddy);
        return l;
    };
    FLabelFirstName = label(FFirstName);
    FLabelLastName = label(FLastName);
    FLabelPosition = label(FPosition);
    FLabelPhone1 = label(FPhone1);
    FLabelPhone2 = label(FPhone2);
    FLabelEmail = label(FEmail);
    FLabelNote = label(FNote);

    auto *form = new QFormLayout;
    form->addRow(FLabelFirstName, FFirstName);
    form->addRow(FLabelLastName, FLastName);
    form->addRow(FLabelPosition, positionRow);
    form->addRow(FLabelPhone1, FPhone1);
    form->addRow(FLabelPhone2, FPhone2);
    form->addRow(FLabelEmail, FEmail);
    form->addRow(FLabelNote, FNote);

    FOk = new QPushButton(this);
    FCancel = new QPushButton(this);
    FOk->setObjectName(QStringLiteral("ButtonOk"));
    FCancel->setObjectName(QStringLiteral("ButtonCancel"));
    FOk->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    FCancel->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    // Auto-default is off on both buttons, so the Return key does not press a focused button on
    // its own.
    FOk->setAutoDefault(false);
    FCancel->setAutoDefault(false);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(FOk);
    buttons->addWidget(FCancel);
    auto *l = new QVBoxLayout(this);
    l->addWidget(FHeader);
    l->addLayout(form);
    l->addLayout(buttons);

    connect(FAkcOk, &QAction::triggered, this, &TFormContactDetail::OkClick);
    connect(FAkcPositionList, &QAction::triggered, this, &TFormContactDetail::PositionListClick);
    // The OK button triggers the action instead of calling OkClick directly, so the action is the
    // single path into the save.
    connect(FOk, &QPushButton::clicked, FAkcOk, &QAction::trigger);
    connect(FCancel, &QPushButton::clicked, this, &QDialog::reject);
    TInputBehaviour::Install(this, {FFirstName, FLastName, FPosition, FPhone1, FPhone2, FEmail, FNote}, FOk, FCancel);

    // ShowContact must run before Retranslate because the header reads FId and FDisplayName.
    ShowContact(contact);
    Retranslate();
    adjustSize();
}

TFormContactDetail::~TFormContactDetail() = default;

void TFormContactDetail::ShowContact(const TContactCust *contact)
{
    if (contact) {
        FId = contact->Id;
        FChangeCount = contact->ChangeCount;
        FDisplayName = contact->DisplayName();
        FFirstName->setText(contact->FirstName);
        FLastName->setText(contact->Surname);
        FPhone1->setText(contact->Phone1);
        FPhone2->setText(contact->Phone2);
        FEmail->setText(contact->Email);
        FNote->setPlainText(contact->Note);
        FillPositions(contact->PositionId);
    } else {
        // For a new contact, -1 is passed to the position loader instead of an existing position
        // id.
        FillPositions(-1);
    }
}

// The notification is posted before the contact is looked up, so the receiver rereads even when
// the contact turns out to be gone.
void TFormContactDetail::Reload()
{
    // Read into a party of its own: the party window's lists stay as its
    // rows show them until the notification makes it read them anew.
    TCustomer fresh(FCustomer->Id, FManager->Module());
    fresh.LoadContacts();
    zorPostMessage(FReceiver, WM_RECORD_CHANGED, enContact, FId);
    // When a contact with FId is found, its fields, the loaded change count and the header are all
    // replaced. Anything typed meanwhile is lost.
    for (const TContactCust &c : std::as_const(fresh.Contacts))
        if (c.Id == FId) {
            ShowContact(&c);
            Retranslate();
            SafeSetFocus(FFirstName);
            return;
        }
    // Gone or unreadable: keep what was typed, say so.
    ShowErrorMessage(strtxt_LoadFailed);
}

// FPositionIds is rebuilt from the manager's Positions after the combo is loaded, so combo index i
// maps to FPositionIds[i].
void TFormContactDetail::FillPositions(qint32 selectId)
{
    zorCustomerCombos::LoadPositions(*FManager, FPosition, selectId);
    FPositionIds.clear();
    for (const TPositionContact &p : FManager->Positions)
        FPositionIds.append(p.Id);
}

qint32 TFormContactDetail::SelectedPositionId() const
{
    const int i = FPosition->currentIndex();
    // If no item is selected, or the index is past the known ids, the result is 0. OkClick treats
    // 0 as "do not save".
    return i >= 0 && i < FPositionIds.size() ? FPositionIds.at(i) : 0;
}

void TFormContactDetail::Retranslate()
{
    setWindowTitle(zorTr("TFormContactDetail.Caption"));
    // A new contact (FId 0) gets the plain add header. An edited one gets its display name
    // formatted into the header.
    FHeader->setText(FId > 0 ? zorFormat(strtxtCustomerContact_006, FDisplayName) : strtxtCustomerContact_005);
    FLabelFirstName->setText(zorTr("TFormContactDetail.FirstName"));
    FLabelLastName->setText(zorTr("TFormContactDetail.LastName"));
    FLabelPosition->setText(zorTr("TFormContactDetail.Position"));
    FLabelPhone1->setText(zorTr("TFormContactDetail.Phone1"));
    FLabelPhone2->setText(zorTr("TFormContactDetail.Phone2"));
    FLabelEmail->setText(zorTr("TFormContactDetail.Email"));
    FLabelNote->setText(zorTr("TFormContactDetail.Note"));
    FAkcPositionList->setToolTip(zorTr("TFormContactDetail.PositionList"));
    FOk->setText(zorTr("TFormDictDetail.Ok"));
    FCancel->setText(zorTr("TFormDictDetail.Cancel"));
}

void TFormContactDetail::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::LanguageChange)
        Retranslate();
    QDialog::changeEvent(e);
}

void TFormContactDetail::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // Posting the focus call with a zero delay lets it run after the dialog has finished showing,
    // so no later focus change overrides it.
    QTimer::singleShot(0, this, [this] { SafeSetFocus(FFirstName); });
}

// The result is always false, so a check written as "cond && !Refuse(...)" shows the warning and
// then returns.
bool TFormContactDetail::Refuse(const QString &text, QWidget *field)
{
    ShowWarningMessage(text);
    SafeSetFocus(field);
    return false;
}

void TFormContactDetail::PositionListClick()
{
    // With an empty combo the former choice is 0, not whatever SelectedPositionId would read.
    const qint32 former = FPosition->count() > 0 ? SelectedPositionId() : 0;
    // The combo is refilled in both cases, since the position list may have been edited. A pick
    // selects LastPositionId; otherwise the former choice is selected again.
    if (ShowPositionList(false, former, FManager, FReceiver, this))
        FillPositions(FManager->LastPositionId);
    else
        FillPositions(former);
    SafeSetFocus(FPosition);
}

void TFormContactDetail::OkClick()
{
    const QString firstName = FFirstName->text().trimmed();
    const QString surname = FLastName->text().trimmed();
    const QString note = FNote->toPlainText().trimmed();
    // The checks run in field order, and only the first failing field is reported and focused.
    if (firstName.isEmpty() && !Refuse(strtxtCustomerContact_002, FFirstName))
        return;
    if (surname.isEmpty() && !Refuse(strtxtCustomerContact_003, FLastName))
        return;
    if (FPosition->currentIndex() < 0 && !Refuse(strtxtCustomerContact_004, FPosition))
        return;
    // A note must be shorter than the limit. For example, 2499 characters pass and 2500 are
    // refused.
    if (note.size() >= NoteMaxLength && !Refuse(strtxt_NoteTooLong, FNote))
        return;
    const qint32 positionId = SelectedPositionId();
    // A position id of 0 or less stops the save without any message.
    if (positionId <= 0)
        return;

    // FChangeCount is the value as loaded, which lets the party detect a contact saved meanwhile
    // by another workstation.
    const TOutcome saved =
        FCustomer->SaveContact(FId, positionId, firstName, surname, FPhone1->text().trimmed(),
                               FPhone2->text().trimmed(), FEmail->text().trimmed(), note, FChangeCount);
    switch (saved.Status) {
    case TOutcomeStatus::Ok:
        // FId above 0 means an edit. saved.Id carries the id to report, which for a new contact is
        // the id it was given.
        FChangeCount = saved.ChangeCount;
        zorPostMessage(FReceiver, FId > 0 ? WM_RECORD_CHANGED : WM_RECORD_ADDED, enContact, saved.Id);
        accept();
        return;
    case TOutcomeStatus::DuplicateName:
        // The text receives the surname first, then the first name.
        ShowInfoMessage(zorFormat(strtxtCustomerContact_001, surname, firstName));
        SafeSetFocus(FFirstName);
        return;
    case TOutcomeStatus::ChangedMeanwhile:
        // Another workstation saved the contact since it was loaded.
        if (AskReloadChangedRecord())
            Reload();
        return;
    // Any other status leaves the dialog open with the values entered.
    default:
        // Nothing was saved: say so and keep what was typed.
        ShowSaveFailure(saved.Status);
        return;
    }
}
