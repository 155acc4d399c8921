/*
 * Modal window for one legal verification of a scale. A file-local QPointer remembers the open
 * window. The constructor sets it and the destructor clears it, and ShowModal refuses to open a
 * second window while one exists. The constructor takes the verification from the scale's loaded
 * list, fills the fields, and connects the expiry proposal only after filling them. OkClick checks
 * the dates, the type and the note, then saves through the scale. It either posts the event to the
 * receiver or offers to re-read after a change made elsewhere.
 */
#include "frmScaleLegalDetail.h"

#include "frmAppMessages.h"
#include "modEventManager.h"
#include "modScale.h"
#include "modScaleManager.h"
#include "zorClock.h"
#include "zorEventCombos.h"
#include "zorEventDictActions.h"
#include "zorInputBehaviour.h"
#include "zorLegalExpiry.h"
#include "zorNotify.h"
#include "zorResources.h"
#include "zorScaleCommands.h"
#include "zorScaleDictActions.h"
#include "zorScalePeopleList.h"

#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace {
QPointer<TFormScaleLegalDetail> &CurrentDetail()
{
    // QPointer becomes null when the window is destroyed, so a stale window is never returned.
    static QPointer<TFormScaleLegalDetail> current;
    return current;
}

// The button is never auto-default, so focusing it does not take over Enter. Its width is the
// text's advance plus 16 pixels.
QPushButton *PickButton(QWidget *parent, const char *name)
{
    auto *b = new QPushButton(QStringLiteral("..."), parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    b->setFixedWidth(b->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 16);
    return b;
}
} // namespace

TFormScaleLegalDetail *TFormScaleLegalDetail::Current()
{
    return CurrentDetail();
}

bool TFormScaleLegalDetail::ShowModal(TScale &scale, TScaleManager &manager, TEventManager &events, const TUser &user,
                                      QObject *receiver, qint32 legalId, QWidget *parent)
{
    // When a window is already open it is only brought forward. The call returns false, as for a
    // cancel.
    if (TFormScaleLegalDetail *open = Current()) {
        open->raise();
        open->activateWindow();
        return false;
    }
    // The window lives on the stack, so it is destroyed when exec returns and Current becomes null
    // again.
    TFormScaleLegalDetail w(scale, manager, events, user, receiver, legalId, parent);
    return w.exec() == QDialog::Accepted;
}

TFormScaleLegalDetail::TFormScaleLegalDetail(TScale &scale, TScaleManager &manager, TEventManager &events,
                                             const TUser &user, QObject *receiver, qint32 legalId, QWidget *parent)
    : QDialog(parent), FScale(scale), FManager(manager), FEvents(events), FUser(user), FReceiver(receiver)
{
    CurrentDetail() = this;
    setObjectName(QStringLiteral("TFormScaleLegalDetail"));
    setModal(true);
    setMinimumSize(520, 520);

    // Only ids above 0 match. If legalId 7 is not among the loaded verifications, FLegalId stays 0
    // and the window opens as a new verification.
    for (const TScaleLegalisation &l : scale.Legalisations) {
        if (legalId > 0 && l.Id == legalId) {
            FRecord = l;
            FLegalId = legalId;
        }
    }

    FDateStart = new QDateEdit(this);
    FDateStart->setObjectName(QStringLiteral("DtpDateStart"));
    FDateStop = new QDateEdit(this);
    FDateStop->setObjectName(QStringLiteral("DtpDateStop"));
    for (QDateEdit *d : {FDateStart, FDateStop}) {
        d->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        d->setCalendarPopup(true);
    }
    FTimeStop = new QTimeEdit(this);
    FTimeStop->setObjectName(QStringLiteral("DtpTimeStop"));
    FTimeStop->setDisplayFormat(QStringLiteral("HH:mm"));

    FType = new QComboBox(this);
    FType->setObjectName(QStringLiteral("CmbBoxLegalType"));
    FTypeButton = PickButton(this, "BtnLegalType");
    FStatus = new QComboBox(this);
    FStatus->setObjectName(QStringLiteral("CmbBoxStatus"));
    FStatusButton = PickButton(this, "BtnStatus");

    FOrder = new QLineEdit(this);
    FOrder->setObjectName(QStringLiteral("EdtSubiektNbr"));
    FOrder->setMaxLength(OrderNumberLength);
    FNote = TInputBehaviour::MakeNoteEdit(this, QStringLiteral("ReNote"));
    // The people are chosen from the user list in choosing mode (the
    // chooser the main window installs).
    FPeople = new TScalePeopleList(this);
    FPeople->setObjectName(QStringLiteral("People"));

    FLabelStart = new QLabel(this);
    FLabelStop = new QLabel(this);
    FLabelType = new QLabel(this);
    FLabelStatus = new QLabel(this);
    FLabelNote = new QLabel(this);
    FLabelOrder = new QLabel(this);
    FLabelStart->setBuddy(FDateStart);
    FLabelStop->setBuddy(FDateStop);
    FLabelType->setBuddy(FType);
    FLabelStatus->setBuddy(FStatus);
    FLabelNote->setBuddy(FNote);
    FLabelOrder->setBuddy(FOrder);

    FOk = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QString(), this);
    FOk->setObjectName(QStringLiteral("BtnOk"));
    FCancel = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), QString(), this);
    FCancel->setObjectName(QStringLiteral("BtnCancel"));
    FOk->setAutoDefault(true);
    FCancel->setAutoDefault(true);

    auto *grid = new QGridLayout;
    auto *stop = new QHBoxLayout;
    stop->addWidget(FDateStop);
    stop->addWidget(FTimeStop);
    stop->addStretch(1);
    auto *start = new QHBoxLayout;
    start->addWidget(FDateStart);
    start->addStretch(1);
    auto *type = new QHBoxLayout;
    type->addWidget(FType, 1);
    type->addWidget(FTypeButton);
    auto *status = new QHBoxLayout;
    status->addWidget(FStatus, 1);
    status->addWidget(FStatusButton);
    // The row counter advances once per label and field pair, leaving the people list on the last
    // row.
    int row = 0;
    grid->addWidget(FLabelStart, row, 0);
    grid->addLayout(start, row++, 1);
    grid->addWidget(FLabelStop, row, 0);
    grid->addLayout(stop, row++, 1);
    grid->addWidget(FLabelType, row, 0);
    grid->addLayout(type, row++, 1);
    grid->addWidget(FLabelStatus, row, 0);
    grid->addLayout(status, row++, 1);
    grid->addWidget(FLabelOrder, row, 0);
    grid->addWidget(FOrder, row++, 1);
    grid->addWidget(FLabelNote, row, 0, Qt::AlignTop);
    grid->addWidget(FNote, row++, 1);
    grid->addWidget(FPeople, row, 0, 1, 2);
    // The note row and the people row split the extra height 3 to 2.
    grid->setRowStretch(row - 1, 3);
    grid->setRowStretch(row, 2);
    grid->setColumnStretch(1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(FOk);
    buttons->addWidget(FCancel);
    auto *l = new QVBoxLayout(this);
    l->addLayout(grid, 1);
    l->addLayout(buttons);

    // Enter moves through the fields; from the order number to the note.
    auto *input =
        TInputBehaviour::Install(this, {FDateStart, FDateStop, FTimeStop, FType, FStatus, FOrder}, FOk, FCancel);
    input->SetNext(FOrder, FNote);

    // The fields, before the proposal is connected.
    if (FLegalId > 0) {
        ShowRecord();
    } else {
        const QDateTime now = zorClock::Now();
        // The start field shows the date only, so the time of day is kept aside and used by
        // Start().
        FStartTime = now.time();
        FDateStart->setDate(now.date());
        FDateStop->setDate(now.date());
        FTimeStop->setTime(now.time());
        FillLegalTypes(0);
        FillStatuses(0);
        FPeople->AddUser(FUser);
    }
    if (FReadOnly) {
        FOk->setEnabled(false);
        FOk->hide();
    }

    connect(FOk, &QPushButton::clicked, this, &TFormScaleLegalDetail::OkClick);
    connect(FCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(FTypeButton, &QPushButton::clicked, this, &TFormScaleLegalDetail::PickLegalType);
    connect(FStatusButton, &QPushButton::clicked, this, &TFormScaleLegalDetail::PickStatus);
    connect(FDateStart, &QDateEdit::dateChanged, this, &TFormScaleLegalDetail::ProposeExpiry);
    connect(FType, &QComboBox::currentIndexChanged, this, &TFormScaleLegalDetail::ProposeExpiry);

    // Only a new verification gets an initial proposal; a loaded one keeps its saved expiry.
    if (FLegalId <= 0)
        ProposeExpiry();
    Retranslate();
}

TFormScaleLegalDetail::~TFormScaleLegalDetail()
{
    // The pointer is cleared only if it still refers to this window.
    if (CurrentDetail() == this)
        CurrentDetail() = nullptr;
}

void TFormScaleLegalDetail::Retranslate()
{
    // The caption of an existing verification uses the type name as loaded, not the combo's
    // current line.
    QString caption = FLegalId > 0 ? zorFormat(strtxtScaleDetail_026, FRecord.LegalTypeName) : strtxtScaleDetail_027;
    if (FReadOnly)
        caption = zorFormat(strtxtEventDetail_021, caption);
    setWindowTitle(caption);
    FLabelStart->setText(zorTr("TFormScaleLegalDetail.DateStart"));
    FLabelStop->setText(zorTr("TFormScaleLegalDetail.DateStop"));
    FLabelType->setText(zorTr("TFormScaleLegalDetail.LegalType"));
    FLabelStatus->setText(zorTr("TFormScaleLegalDetail.Status"));
    FLabelNote->setText(zorTr("TFormScaleLegalDetail.Note"));
    FLabelOrder->setText(zorTr("TFormScaleLegalDetail.OrderNumber"));
    FOk->setText(zorTr("TFormScaleLegalDetail.Ok"));
    FCancel->setText(zorTr("TFormScaleLegalDetail.Cancel"));
}

void TFormScaleLegalDetail::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::LanguageChange)
        Retranslate();
    QDialog::changeEvent(e);
}

void TFormScaleLegalDetail::FillLegalTypes(qint32 wantedId)
{
    const TFillResult filled = FManager.FillLegalTypes(wantedId);
    FTypes = FManager.LegalTypes;
    // Blocking the combo's signals keeps clear and refill from firing ProposeExpiry. Callers that
    // want a proposal make it themselves.
    const QSignalBlocker block(FType);
    FType->clear();
    FType->addItems(TScaleManager::NamesOf(FTypes));
    FType->setCurrentIndex(filled.Selected);
}

void TFormScaleLegalDetail::FillStatuses(qint32 wantedId)
{
    zorEventCombos::LoadEventStatuses(FEvents, FStatus, wantedId);
    FStatuses = FEvents.EventStatuses();
}

const TScaleLegalType *TFormScaleLegalDetail::SelectedType() const
{
    const int i = FType->currentIndex();
    // The returned pointer points into FTypes and is valid only until the next FillLegalTypes.
    return i >= 0 && i < FTypes.size() ? &FTypes[i] : nullptr;
}

QDateTime TFormScaleLegalDetail::Start() const
{
    return QDateTime(FDateStart->date(), FStartTime);
}

QDateTime TFormScaleLegalDetail::Stop() const
{
    return QDateTime(FDateStop->date(), FTimeStop->time());
}

void TFormScaleLegalDetail::ProposeExpiry()
{
    const TScaleLegalType *type = SelectedType();
    if (!type)
        return;
    // No proposal is made when the function returns nothing, so the expiry fields keep their
    // values.
    if (const std::optional<TLegalExpiry> expiry = zorLegalExpiry(Start(), type->Months, type->PeriodId)) {
        FDateStop->setDate(expiry->Date);
        FTimeStop->setTime(expiry->Time);
    }
}

void TFormScaleLegalDetail::PickLegalType()
{
    const TScaleLegalType *type = SelectedType();
    const qint32 previous = type ? type->Id : 0;
    // OK selects the chosen type; any other close keeps the previous one.
    const bool chosen = ShowLegalTypeList(false, previous, &FManager, FReceiver, this);
    // The combo is reloaded either way, so types added or renamed in the list appear. The proposal
    // then follows the now-selected type.
    FillLegalTypes(chosen ? FManager.LastLegalTypeId : previous);
    ProposeExpiry();
}

void TFormScaleLegalDetail::PickStatus()
{
    const int i = FStatus->currentIndex();
    const qint32 previous = i >= 0 && i < FStatuses.size() ? FStatuses[i].Id : 0;
    // OK selects the chosen status; any other close keeps the previous one.
    const bool chosen = ShowEventStatusList(false, previous, &FEvents, FReceiver, this);
    // The combo is reloaded either way, so statuses changed in the list window appear.
    FillStatuses(chosen ? FEvents.LastSavedStatusId : previous);
}

void TFormScaleLegalDetail::ShowRecord()
{
    FStartTime = FRecord.DateStart.time();
    FDateStart->setDate(FRecord.DateStart.date());
    FDateStop->setDate(FRecord.DateStop.date());
    FTimeStop->setTime(FRecord.DateStop.time());
    FillLegalTypes(FRecord.LegalTypeId);
    FillStatuses(FRecord.StatusId);
    FNote->setPlainText(FRecord.Note);
    FOrder->setText(FRecord.OrderNumber);
    FPeople->SetUsers(FRecord.Users);
    // Only the flag is set here; the constructor and Reload hide the OK button themselves.
    FReadOnly = !zorScaleCommands::MayChangeRecord(FUser.UserType, FUser.Id, FRecord.AuthorId);
}

void TFormScaleLegalDetail::Reload()
{
    // A fresh scale with the same module and id, so FScale is not touched by the re-read.
    TScale fresh(FScale.Module(), FScale.Id);
    fresh.LoadLegalisations();
    for (const TScaleLegalisation &l : std::as_const(fresh.Legalisations)) {
        if (l.Id == FLegalId) {
            FRecord = l;
            ShowRecord();
            if (FReadOnly) {
                FOk->setEnabled(false);
                FOk->hide();
            }
            Retranslate();
            return;
        }
    }
    // Gone or unreadable: keep what was typed, say so.
    ShowErrorMessage(strtxt_LoadFailed);
}

void TFormScaleLegalDetail::OkClick()
{
    if (!FOk->isEnabled())
        return;
    // The dates alone: an expiry on the start's day is right at any time.
    if (FDateStop->date() < FDateStart->date()) {
        ShowWarningMessage(strtxtScaleDetail_024);
        SafeSetFocus(FDateStart);
        return;
    }
    const TScaleLegalType *type = SelectedType();
    if (!type) {
        ShowWarningMessage(strtxtScaleDetail_025);
        // Focus goes to the pick button, since an empty combo offers nothing to choose.
        SafeSetFocus(FTypeButton);
        return;
    }
    const QString note = FNote->toPlainText().trimmed();
    // The trimmed note must be shorter than NoteLength: 2499 characters pass, 2500 are refused.
    if (note.size() >= NoteLength) {
        ShowWarningMessage(strtxt_NoteTooLong);
        SafeSetFocus(FNote);
        return;
    }
    const int status = FStatus->currentIndex();
    // An empty status combo or an index past the copied list saves status id 0.
    const qint32 statusId = status >= 0 && status < FStatuses.size() ? FStatuses[status].Id : 0;
    const TOutcome saved = FScale.SaveLegalisation(FLegalId, type->Id, FPeople->UserIds(), FOrder->text().trimmed(),
                                                   note, Stop(), Start(), FUser.Id, statusId, FRecord.Loaded());
    if (saved.Status == TOutcomeStatus::ChangedMeanwhile) {
        // Another workstation saved the verification's event since it was loaded.
        if (AskReloadChangedRecord())
            Reload();
        return;
    }
    if (!saved) {
        // The window stays open with what was typed; the cause is in the log.
        ShowErrorMessage(strtxt_SaveFailed);
        return;
    }
    FSavedLegalId = saved.Id;
    FSavedEventId = FScale.LastEventId;
    // The message kind follows FLegalId, and the event id is the one of this save.
    zorPostMessage(FReceiver, FLegalId > 0 ? WM_RECORD_CHANGED : WM_RECORD_ADDED, enEvent, FSavedEventId);
    accept();
}
