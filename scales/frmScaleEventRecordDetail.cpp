/*
 * Common window for a scale's event records: the kind's own rows come first, then the shared
 * status, order number, note and people rows. A kind's constructor calls AddRow and AddStatusRow
 * and then Finish. Finish builds the layout, sets the Enter order, fills the fields and connects
 * the buttons. OkClick checks the fields in a fixed order and hands the values to the kind's Save.
 * It then tells the receiver about the event, or re-reads the record when another workstation
 * changed it in the meantime.
 */
#include "frmScaleEventRecordDetail.h"

#include "frmAppMessages.h"
#include "modEventManager.h"
#include "modScale.h"
#include "zorEventCombos.h"
#include "zorEventDictActions.h"
#include "zorInputBehaviour.h"
#include "zorNotify.h"
#include "zorResources.h"
#include "zorScaleCommands.h"
#include "zorScalePeopleList.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

TFormScaleEventRecordDetail::TFormScaleEventRecordDetail(TScale &scale, TEventManager &events, const TUser &user,
                                                         QObject *receiver, QWidget *parent)
    : QDialog(parent), FScale(scale), FEvents(events), FUser(user), FReceiver(receiver)
{
    setModal(true);
    setMinimumSize(520, 520);

    FStatus = new QComboBox(this);
    FStatus->setObjectName(QStringLiteral("CmbBoxStatus"));
    FStatusButton = PickButton("BtnStatus");
    FOrder = new QLineEdit(this);
    FOrder->setObjectName(QStringLiteral("EdtSubiektNbr"));
    FOrder->setMaxLength(OrderNumberLength);
    FNote = TInputBehaviour::MakeNoteEdit(this, QStringLiteral("ReNote"));
    // The people are chosen from the user list in choosing mode (the
    // chooser the main window installs).
    FPeople = new TScalePeopleList(this);
    FPeople->setObjectName(QStringLiteral("People"));
    FLabelStatus = new QLabel(this);
    FLabelNote = new QLabel(this);
    FLabelOrder = new QLabel(this);
    FLabelStatus->setBuddy(FStatus);
    FLabelNote->setBuddy(FNote);
    FLabelOrder->setBuddy(FOrder);

    FOk = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QString(), this);
    FOk->setObjectName(QStringLiteral("BtnOk"));
    FCancel = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), QString(), this);
    FCancel->setObjectName(QStringLiteral("BtnCancel"));
    FOk->setAutoDefault(true);
    FCancel->setAutoDefault(true);

    // The grid has no parent until Finish puts it into the dialog's box layout. Column 1 takes all
    // the extra width, so the labels in column 0 keep their natural size.
    FGrid = new QGridLayout;
    FGrid->setColumnStretch(1, 1);
}

TFormScaleEventRecordDetail::~TFormScaleEventRecordDetail() = default;

QPushButton *TFormScaleEventRecordDetail::PickButton(const char *name)
{
    // The button is never auto-default, so focusing it does not take over Enter. Its width is the
    // text's advance plus 16 pixels of padding.
    auto *b = new QPushButton(QStringLiteral("..."), this);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    b->setFixedWidth(b->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 16);
    return b;
}

QString TFormScaleEventRecordDetail::Text(const char *key) const
{
    // The key is prefixed with the dialog's object name. An object name "X" and the key "Status"
    // look up "X.Status", so each kind must set its object name before the first Retranslate.
    return zorTr((objectName().toLatin1() + '.' + key).constData());
}

void TFormScaleEventRecordDetail::AddRow(QLabel *label, QWidget *field)
{
    // FRow is shared by both overloads and by Finish, so the rows come out in the order they are
    // added.
    FGrid->addWidget(label, FRow, 0);
    FGrid->addWidget(field, FRow++, 1);
}

void TFormScaleEventRecordDetail::AddRow(QLabel *label, QLayout *field)
{
    FGrid->addWidget(label, FRow, 0);
    FGrid->addLayout(field, FRow++, 1);
}

void TFormScaleEventRecordDetail::AddStatusRow()
{
    auto *status = new QHBoxLayout;
    status->addWidget(FStatus, 1);
    status->addWidget(FStatusButton);
    AddRow(FLabelStatus, status);
}

void TFormScaleEventRecordDetail::Finish(const TScaleEventRecord *record, const QList<QWidget *> &fieldsBefore,
                                         const QList<QWidget *> &fieldsAfter)
{
    // The common rows always follow the kind's rows, at whatever row the kind stopped.
    AddRow(FLabelOrder, FOrder);
    FGrid->addWidget(FLabelNote, FRow, 0, Qt::AlignTop);
    FGrid->addWidget(FNote, FRow++, 1);
    FGrid->addWidget(FPeople, FRow, 0, 1, 2);
    // The note row and the people row split the extra height 3 to 2.
    FGrid->setRowStretch(FRow - 1, 3);
    FGrid->setRowStretch(FRow, 2);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(FOk);
    buttons->addWidget(FCancel);
    auto *l = new QVBoxLayout(this);
    l->addLayout(FGrid, 1);
    l->addLayout(buttons);

    // Enter moves through the fields; from the order number to the note.
    QList<QWidget *> fields = fieldsBefore;
    // Enter order: the kind's fields before the status, the status, the kind's fields after it,
    // then the order number.
    fields << FStatus << fieldsAfter << FOrder;
    TInputBehaviour::Install(this, fields, FOk, FCancel)->SetNext(FOrder, FNote);

    // A null record means a new one: no status is preselected, and the logged-in user is already
    // among the people.
    if (record) {
        ShowCommon(*record);
    } else {
        FillStatuses(0);
        FPeople->AddUser(FUser);
    }
    connect(FOk, &QPushButton::clicked, this, &TFormScaleEventRecordDetail::OkClick);
    connect(FCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(FStatusButton, &QPushButton::clicked, this, &TFormScaleEventRecordDetail::PickStatus);
    // This runs last, after ShowCommon has set FReadOnly, so the caption gets the read-only suffix
    // when needed.
    Retranslate();
}

void TFormScaleEventRecordDetail::Retranslate()
{
    QString caption = Caption();
    if (FReadOnly)
        caption = zorFormat(strtxtEventDetail_021, caption);
    setWindowTitle(caption);
    FLabelStatus->setText(Text("Status"));
    FLabelNote->setText(Text("Note"));
    FLabelOrder->setText(Text("OrderNumber"));
    FOk->setText(Text("Ok"));
    FCancel->setText(Text("Cancel"));
    RetranslateFields();
}

void TFormScaleEventRecordDetail::changeEvent(QEvent *e)
{
    // No retranslation happens until the kind has added a row, so the pure virtual Caption and
    // RetranslateFields are not reached before the layout exists.
    if (e->type() == QEvent::LanguageChange && FGrid && FRow > 0)
        Retranslate();
    QDialog::changeEvent(e);
}

void TFormScaleEventRecordDetail::FillStatuses(qint32 wantedId)
{
    zorEventCombos::LoadEventStatuses(FEvents, FStatus, wantedId);
    // The list is copied after the combo is loaded, so that line i of the combo matches
    // FStatuses[i].
    FStatuses = FEvents.EventStatuses();
}

qint32 TFormScaleEventRecordDetail::SelectedStatusId() const
{
    const int i = FStatus->currentIndex();
    // An empty combo (index -1) or an index past the copied list gives 0.
    return i >= 0 && i < FStatuses.size() ? FStatuses[i].Id : 0;
}

void TFormScaleEventRecordDetail::PickStatus()
{
    const qint32 previous = SelectedStatusId();
    // OK selects the chosen status; any other close keeps the previous one.
    const bool chosen = ShowEventStatusList(false, previous, &FEvents, FReceiver, this);
    // The combo is reloaded either way, so statuses added or renamed in the list window appear.
    FillStatuses(chosen ? FEvents.LastSavedStatusId : previous);
}

void TFormScaleEventRecordDetail::ShowCommon(const TScaleEventRecord &record)
{
    FRecordId = record.Id;
    FRecordEventId = record.EventId;
    // The event id and change count are kept for Loaded(), which lets the save detect a change
    // made elsewhere.
    FChangeCount = record.ChangeCount;
    FillStatuses(record.StatusId);
    FNote->setPlainText(record.Note);
    FOrder->setText(record.OrderNumber);
    FPeople->SetUsers(record.Users);
    FReadOnly = !zorScaleCommands::MayChangeRecord(FUser.UserType, FUser.Id, record.AuthorId);
    if (FReadOnly) {
        FOk->setEnabled(false);
        FOk->hide();
    }
}

void TFormScaleEventRecordDetail::Reload()
{
    // A fresh scale with the same module and id, so the loaded FScale is not touched if the read
    // fails.
    TScale fresh(FScale.Module(), FScale.Id);
    if (!ReloadRecord(fresh)) {
        // Gone or unreadable: keep what was typed, say so.
        ShowErrorMessage(strtxt_LoadFailed);
        return;
    }
    // The permission and therefore the caption may differ after the re-read.
    Retranslate();
}

void TFormScaleEventRecordDetail::OkClick()
{
    // OkClick is a public slot, so a read-only window refuses it however it is called.
    if (!FOk->isEnabled())
        return;
    if (FStatus->currentIndex() < 0) {
        ShowWarningMessage(strtxtEventDetail_003);
        SafeSetFocus(FStatus);
        return;
    }
    if (!CheckFields())
        return;
    const QString note = FNote->toPlainText().trimmed();
    // The trimmed note must be shorter than NoteLength: 2499 characters pass, 2500 are refused.
    if (note.size() >= NoteLength) {
        ShowWarningMessage(strtxt_NoteTooLong);
        SafeSetFocus(FNote);
        return;
    }
    const qint32 statusId = SelectedStatusId();
    // A status id of 0 or less, or a kind that skips saving, ends here with no message.
    if (statusId <= 0 || !MaySave())
        return;
    const TOutcome saved = Save(statusId, FOrder->text().trimmed(), note, FPeople->UserIds());
    if (saved.Status == TOutcomeStatus::ChangedMeanwhile) {
        // Another workstation saved the record's event since it was loaded.
        if (AskReloadChangedRecord())
            Reload();
        return;
    }
    if (!saved) {
        // The window stays open with what was typed; the cause is in the log.
        ShowErrorMessage(strtxt_SaveFailed);
        return;
    }
    FSavedId = saved.Id;
    FSavedEventId = FScale.LastEventId;
    // An edited record reports its loaded event id and falls back to the event of this save when
    // it had none. A new record always reports the event of this save.
    if (FRecordId > 0)
        zorPostMessage(FReceiver, WM_RECORD_CHANGED, enEvent, FRecordEventId > 0 ? FRecordEventId : FSavedEventId);
    else
        zorPostMessage(FReceiver, WM_RECORD_ADDED, enEvent, FSavedEventId);
    accept();
}
