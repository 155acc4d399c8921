/*
 * Builds the installation editor on top of the shared event-record detail: a date and a time field
 * for the installation, a date field for the ground, then the status row. ShowOwn fills the dates
 * from the record or from the clock, and ReloadRecord refills them from a fresh read. CheckFields
 * rejects a ground day later than the installation day, and Save passes both combined dates to the
 * scale along with the record id. A function-local QPointer holds the one open window: ShowModal
 * checks it before building another, the constructor sets it, and the destructor clears it only if
 * it still points at this window.
 */
#include "frmScaleAssemblyDetail.h"

#include "frmAppMessages.h"
#include "modScale.h"
#include "zorClock.h"
#include "zorResources.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimeEdit>

namespace {
// Function-local static, so the pointer exists on first use; being a QPointer, it becomes null by
// itself when the window is destroyed.
QPointer<TFormScaleAssemblyDetail> &CurrentDetail()
{
    static QPointer<TFormScaleAssemblyDetail> current;
    return current;
}
} // namespace

TFormScaleAssemblyDetail *TFormScaleAssemblyDetail::Current()
{
    return CurrentDetail();
}

bool TFormScaleAssemblyDetail::ShowModal(TScale &scale, TEventManager &events, const TUser &user, QObject *receiver,
                                         bool existing, QWidget *parent)
{
    if (TFormScaleAssemblyDetail *open = Current()) {
        open->raise();
        open->activateWindow();
        // No second window is built; false tells the caller that nothing was saved, so the panel
        // does not reload.
        return false;
    }
    // Stack object: exec blocks until the window closes, and the destructor then clears the
    // current pointer.
    TFormScaleAssemblyDetail w(scale, events, user, receiver, existing, parent);
    return w.exec() == QDialog::Accepted;
}

TFormScaleAssemblyDetail::TFormScaleAssemblyDetail(TScale &scale, TEventManager &events, const TUser &user,
                                                   QObject *receiver, bool existing, QWidget *parent)
    : TFormScaleEventRecordDetail(scale, events, user, receiver, parent)
{
    CurrentDetail() = this;
    setObjectName(QStringLiteral("TFormScaleAssemblyDetail"));
    // A record is shown only when editing and the scale holds a loaded installation; otherwise the
    // fields start as a new installation.
    const TScaleAssembly *record = existing && scale.Assembly ? &*scale.Assembly : nullptr;

    FDate = new QDateEdit(this);
    FDate->setObjectName(QStringLiteral("DtpAssemblyDate"));
    FTime = new QTimeEdit(this);
    FTime->setObjectName(QStringLiteral("DtpAssemblyTime"));
    FTime->setDisplayFormat(QStringLiteral("HH:mm"));
    FGround = new QDateEdit(this);
    FGround->setObjectName(QStringLiteral("DtpGroundDate"));
    // Both date fields share the same day format and the calendar popup.
    for (QDateEdit *d : {FDate, FGround}) {
        d->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        d->setCalendarPopup(true);
    }
    FLabelDate = new QLabel(this);
    FLabelGround = new QLabel(this);
    FLabelDate->setBuddy(FDate);
    FLabelGround->setBuddy(FGround);

    auto *date = new QHBoxLayout;
    date->addWidget(FDate);
    date->addWidget(FTime);
    date->addStretch(1);
    auto *groundRow = new QHBoxLayout;
    groundRow->addWidget(FGround);
    groundRow->addStretch(1);
    AddRow(FLabelDate, date);
    AddRow(FLabelGround, groundRow);
    AddStatusRow();

    ShowOwn(record);
    Finish(record, {FDate, FTime, FGround}, {});
}

TFormScaleAssemblyDetail::~TFormScaleAssemblyDetail()
{
    if (CurrentDetail() == this)
        CurrentDetail() = nullptr;
}

void TFormScaleAssemblyDetail::ShowOwn(const TScaleAssembly *record)
{
    const QDateTime now = zorClock::Now();
    // A missing record or an invalid stored date falls back to the clock; for example, a new
    // record opened at 14:30 shows today at 14:30 for both dates.
    const QDateTime when = record && record->AssemblyDate.isValid() ? record->AssemblyDate : now;
    const QDateTime ground = record && record->GroundDate.isValid() ? record->GroundDate : now;
    FDate->setDate(when.date());
    FTime->setTime(when.time());
    FGround->setDate(ground.date());
    // The ground field shows the date only, so its time of day is kept here and put back by
    // GroundDate.
    FGroundTime = ground.time();
}

bool TFormScaleAssemblyDetail::ReloadRecord(TScale &fresh)
{
    fresh.LoadAssembly();
    // The reread is refused when it finds no installation or one with another id, so the form is
    // never filled with a record it was not opened on.
    if (!fresh.Assembly || fresh.Assembly->Id != FRecordId)
        return false;
    ShowOwn(&*fresh.Assembly);
    ShowCommon(*fresh.Assembly);
    return true;
}

QString TFormScaleAssemblyDetail::Caption() const
{
    // A positive record id means an existing installation and picks the edit caption; 0 means a
    // new one.
    return FRecordId > 0 ? strtxtScaleDetail_083 : strtxtScaleDetail_082;
}

void TFormScaleAssemblyDetail::RetranslateFields()
{
    FLabelDate->setText(Text("Date"));
    FLabelGround->setText(Text("GroundDate"));
}

QDateTime TFormScaleAssemblyDetail::AssemblyDate() const
{
    return QDateTime(FDate->date(), FTime->time());
}

QDateTime TFormScaleAssemblyDetail::GroundDate() const
{
    return QDateTime(FGround->date(), FGroundTime);
}

bool TFormScaleAssemblyDetail::CheckFields()
{
    // Days only: the ground may be prepared on the installation day at any hour.
    if (FGround->date() > FDate->date()) {
        ShowWarningMessage(strtxtScaleDetail_084);
        SafeSetFocus(FDate);
        return false;
    }
    return true;
}

TOutcome TFormScaleAssemblyDetail::Save(qint32 statusId, const QString &orderNumber, const QString &note,
                                        const QList<qint32> &userIds)
{
    // Both dates are read from the fields at the moment of saving, and FUser.Id is passed as the
    // saving user.
    return FScale.SaveAssembly(FRecordId, statusId, orderNumber, note, userIds, GroundDate(), AssemblyDate(), FUser.Id,
                               Loaded());
}
