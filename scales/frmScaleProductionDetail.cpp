#include "frmScaleProductionDetail.h"

#include "frmAppMessages.h"
#include "modScale.h"
#include "modScaleManager.h"
#include "zorClock.h"
#include "zorInputBehaviour.h"
#include "zorResources.h"
#include "zorScaleDictActions.h"

#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>

namespace {
// One slot for the open window. A QPointer becomes null by itself when its window is destroyed, so
// Current() cannot return a deleted window.
QPointer<TFormScaleProductionDetail> &CurrentDetail()
{
    static QPointer<TFormScaleProductionDetail> current;
    return current;
}
} // namespace

TFormScaleProductionDetail *TFormScaleProductionDetail::Current()
{
    return CurrentDetail();
}

bool TFormScaleProductionDetail::ShowModal(TScale &scale, TScaleManager &manager, const TUser &user, QObject *receiver,
                                           bool existing, QWidget *parent)
{
    // A second request while a window is open only brings that window forward. It returns false,
    // so the caller reloads nothing.
    if (TFormScaleProductionDetail *open = Current()) {
        open->raise();
        open->activateWindow();
        return false;
    }
    // The window lives on the stack: exec() blocks until it closes, and on return the destructor
    // frees the slot.
    TFormScaleProductionDetail w(scale, manager, user, receiver, existing, parent);
    return w.exec() == QDialog::Accepted;
}

TFormScaleProductionDetail::TFormScaleProductionDetail(TScale &scale, TScaleManager &manager, const TUser &user,
                                                       QObject *receiver, bool existing, QWidget *parent)
    : QDialog(parent), FScale(scale), FManager(manager), FUser(user), FReceiver(receiver)
{
    // The window registers itself here, so Current() also sees windows built directly rather than
    // through ShowModal.
    CurrentDetail() = this;
    setObjectName(QStringLiteral("TFormScaleProductionDetail"));
    setModal(true);
    setMinimumSize(480, 380);
    // An order is edited only when the caller asks for it and the scale holds a loaded one.
    // Otherwise this is a new order, and FRecordId stays 0.
    const TScaleProduction *record = existing && scale.Production ? &*scale.Production : nullptr;

    FOrder = new QLineEdit(this);
    FOrder->setObjectName(QStringLiteral("EdtSubiektNbr"));
    FOrder->setMaxLength(OrderNumberLength);
    FStart = new QDateEdit(this);
    FStart->setObjectName(QStringLiteral("DtpDateStart"));
    FEnd = new QDateEdit(this);
    FEnd->setObjectName(QStringLiteral("DtpDateEnd"));
    for (QDateEdit *d : {FStart, FEnd}) {
        d->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        d->setCalendarPopup(true);
    }
    FColour = new QComboBox(this);
    FColour->setObjectName(QStringLiteral("CmbBoxColor"));
    FColourButton = new QPushButton(QStringLiteral("..."), this);
    FColourButton->setObjectName(QStringLiteral("BtnColor"));
    FColourButton->setAutoDefault(false);
    // The button is as wide as its three dots plus 16 pixels of padding.
    FColourButton->setFixedWidth(FColourButton->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 16);
    FNote = TInputBehaviour::MakeNoteEdit(this, QStringLiteral("ReNote"));

    FLabelOrder = new QLabel(this);
    FLabelStart = new QLabel(this);
    FLabelEnd = new QLabel(this);
    FLabelColour = new QLabel(this);
    FLabelNote = new QLabel(this);
    FLabelOrder->setBuddy(FOrder);
    FLabelStart->setBuddy(FStart);
    FLabelEnd->setBuddy(FEnd);
    FLabelColour->setBuddy(FColour);
    FLabelNote->setBuddy(FNote);

    FOk = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QString(), this);
    FOk->setObjectName(QStringLiteral("BtnOk"));
    FCancel = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), QString(), this);
    FCancel->setObjectName(QStringLiteral("BtnCancel"));
    FOk->setAutoDefault(true);
    FCancel->setAutoDefault(true);

    auto *grid = new QGridLayout;
    auto dateRow = [](QDateEdit *d) {
        auto *h = new QHBoxLayout;
        h->addWidget(d);
        h->addStretch(1);
        return h;
    };
    auto *colour = new QHBoxLayout;
    colour->addWidget(FColour, 1);
    colour->addWidget(FColourButton);
    int row = 0;
    grid->addWidget(FLabelOrder, row, 0);
    grid->addWidget(FOrder, row++, 1);
    grid->addWidget(FLabelStart, row, 0);
    grid->addLayout(dateRow(FStart), row++, 1);
    grid->addWidget(FLabelEnd, row, 0);
    grid->addLayout(dateRow(FEnd), row++, 1);
    grid->addWidget(FLabelColour, row, 0);
    grid->addLayout(colour, row++, 1);
    grid->addWidget(FLabelNote, row, 0, Qt::AlignTop);
    grid->addWidget(FNote, row, 1);
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(FOk);
    buttons->addWidget(FCancel);
    auto *l = new QVBoxLayout(this);
    l->addLayout(grid, 1);
    l->addLayout(buttons);

    // Enter moves through the fields; from the colour to the note.
    TInputBehaviour::Install(this, {FOrder, FStart, FEnd, FColour}, FOk, FCancel)->SetNext(FColour, FNote);

    // A missing order or an invalid date falls back to now. The time of day is stored apart from
    // the date, because the date fields drop it, and DateStart() and DateEnd() add it back.
    const QDateTime now = zorClock::Now();
    const QDateTime start = record && record->DateStart.isValid() ? record->DateStart : now;
    const QDateTime end = record && record->DateEnd.isValid() ? record->DateEnd : now;
    FStart->setDate(start.date());
    FStartTime = start.time();
    FEnd->setDate(end.date());
    FEndTime = end.time();
    if (record) {
        FRecordId = record->Id;
        FOrder->setText(record->OrderNumber);
        FNote->setPlainText(record->Note);
    }
    // A new order asks for colour id 0, and the manager picks which line is selected.
    FillColours(record ? record->ColourId : 0);

    connect(FOk, &QPushButton::clicked, this, &TFormScaleProductionDetail::OkClick);
    connect(FCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(FColourButton, &QPushButton::clicked, this, &TFormScaleProductionDetail::PickColour);
    Retranslate();
}

TFormScaleProductionDetail::~TFormScaleProductionDetail()
{
    if (CurrentDetail() == this)
        CurrentDetail() = nullptr;
}

void TFormScaleProductionDetail::Retranslate()
{
    // The title depends on FRecordId, which is set only for an existing order. A window opened for
    // a new order keeps the add title even after saving.
    setWindowTitle(FRecordId > 0 ? strtxtScaleDetail_100 : strtxtScaleDetail_099);
    FLabelOrder->setText(zorTr("TFormScaleProductionDetail.OrderNumber"));
    FLabelStart->setText(zorTr("TFormScaleProductionDetail.DateStart"));
    FLabelEnd->setText(zorTr("TFormScaleProductionDetail.DateEnd"));
    FLabelColour->setText(zorTr("TFormScaleProductionDetail.Colour"));
    FLabelNote->setText(zorTr("TFormScaleProductionDetail.Note"));
    FOk->setText(zorTr("TFormScaleProductionDetail.Ok"));
    FCancel->setText(zorTr("TFormScaleProductionDetail.Cancel"));
}

void TFormScaleProductionDetail::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::LanguageChange)
        Retranslate();
    QDialog::changeEvent(e);
}

void TFormScaleProductionDetail::FillColours(qint32 wantedId)
{
    // The manager fills its ScaleColours list and reports which index to select. The copy kept in
    // FColours keeps combo line i matched to colour i.
    const TFillResult filled = FManager.FillScaleColours(wantedId);
    FColours = FManager.ScaleColours;
    // Signals from the combo are blocked while it is cleared and refilled, so no index-change
    // signal fires part way through.
    const QSignalBlocker block(FColour);
    FColour->clear();
    FColour->addItems(TScaleManager::NamesOf(FColours));
    FColour->setCurrentIndex(filled.Selected);
}

qint32 TFormScaleProductionDetail::SelectedColourId() const
{
    const int i = FColour->currentIndex();
    // A combo with no current line (-1), or an index past the copied list, gives colour 0.
    return i >= 0 && i < FColours.size() ? FColours[i].Id : 0;
}

QDateTime TFormScaleProductionDetail::DateStart() const
{
    // Joins the picked date with the stored time of day. For a new order that time is when the
    // window opened.
    return QDateTime(FStart->date(), FStartTime);
}

QDateTime TFormScaleProductionDetail::DateEnd() const
{
    return QDateTime(FEnd->date(), FEndTime);
}

void TFormScaleProductionDetail::PickColour()
{
    const qint32 previous = SelectedColourId();
    // OK selects the chosen (or newly added) colour; any other close keeps the previous one.
    const bool chosen = ShowColorList(false, previous, &FManager, FReceiver, this);
    // The combo is rebuilt from the manager in both cases, so colours added in the list appear.
    // After OK it selects the manager's last colour, otherwise the one that was selected before.
    FillColours(chosen ? FManager.LastScaleColourId : previous);
}

void TFormScaleProductionDetail::OkClick()
{
    // The checks run in a fixed order: colour, then dates, then note length, then save. Each
    // failed check warns, focuses the field it concerns, and leaves the window open.
    if (FColour->currentIndex() < 0) {
        ShowWarningMessage(strtxtScaleDetail_107);
        SafeSetFocus(FColour);
        return;
    }
    // Days only: an order started and finished on one day is right.
    if (FEnd->date() < FStart->date()) {
        ShowWarningMessage(strtxtScaleDetail_108);
        SafeSetFocus(FStart);
        return;
    }
    // The note is trimmed before it is checked and saved. The check is >= NoteLength, so 2499
    // characters pass and 2500 are refused.
    const QString note = FNote->toPlainText().trimmed();
    if (note.size() >= NoteLength) {
        ShowWarningMessage(strtxt_NoteTooLong);
        SafeSetFocus(FNote);
        return;
    }
    const qint32 colourId = SelectedColourId();
    if (colourId <= 0)
        return;
    // FRecordId 0 asks for a new order; a positive FRecordId asks for the loaded order to be
    // updated.
    const TOutcome saved =
        FScale.SaveProduction(FRecordId, colourId, FOrder->text().trimmed(), note, DateEnd(), DateStart(), FUser.Id);
    if (!saved) {
        // The window stays open with what was typed; the cause is in the log.
        ShowErrorMessage(strtxt_SaveFailed);
        return;
    }
    // Callers read the new id through SavedId(). accept() makes exec() return Accepted, so
    // ShowModal returns true.
    FSavedId = saved.Id;
    accept();
}
