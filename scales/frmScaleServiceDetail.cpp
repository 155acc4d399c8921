/*
 * Edits one service visit of a scale in a modal dialog. This class adds the date, time and service
 * type fields. The event-record base supplies the status, order number, note, people and the save
 * flow, and calls back CheckFields, MaySave, Save, ReloadRecord, Caption and RetranslateFields. A
 * file-level pointer remembers the open window, so ShowModal opens at most one at a time. The
 * service type combo is filled from the scale manager, and FTypes keeps the same order, so a combo
 * index maps straight back to a type id.
 */
#include "frmScaleServiceDetail.h"

#include "frmAppMessages.h"
#include "modScale.h"
#include "modScaleManager.h"
#include "zorClock.h"
#include "zorResources.h"
#include "zorScaleDictActions.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimeEdit>

namespace {
// A QPointer also turns null by itself when the window object is destroyed.
QPointer<TFormScaleServiceDetail> &CurrentDetail()
{
    static QPointer<TFormScaleServiceDetail> current;
    return current;
}
} // namespace

TFormScaleServiceDetail *TFormScaleServiceDetail::Current()
{
    return CurrentDetail();
}

bool TFormScaleServiceDetail::ShowModal(TScale &scale, TScaleManager &manager, TEventManager &events, const TUser &user,
                                        QObject *receiver, qint32 serviceId, QWidget *parent)
{
    // A second request only brings the open window forward and returns false, as if it were
    // cancelled, so the calling tab does not reload.
    if (TFormScaleServiceDetail *open = Current()) {
        open->raise();
        open->activateWindow();
        return false;
    }
    // The window lives on the stack. exec blocks until the dialog closes, and the window is
    // destroyed on return, which clears the current pointer.
    TFormScaleServiceDetail w(scale, manager, events, user, receiver, serviceId, parent);
    return w.exec() == QDialog::Accepted;
}

TFormScaleServiceDetail::TFormScaleServiceDetail(TScale &scale, TScaleManager &manager, TEventManager &events,
                                                 const TUser &user, QObject *receiver, qint32 serviceId,
                                                 QWidget *parent)
    : TFormScaleEventRecordDetail(scale, events, user, receiver, parent), FManager(manager)
{
    // This is set first, so Current and ShowModal already see this window during the rest of
    // construction and during exec.
    CurrentDetail() = this;
    setObjectName(QStringLiteral("TFormScaleServiceDetail"));
    const TScaleService *record = nullptr;
    // An id of 0, or one not among the scale's loaded visits, leaves record null. The fields then
    // start with the current time and no chosen type.
    for (const TScaleService &s : scale.Services) {
        if (serviceId > 0 && s.Id == serviceId)
            record = &s;
    }

    FDate = new QDateEdit(this);
    FDate->setObjectName(QStringLiteral("DtpServiceDate"));
    FDate->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    FDate->setCalendarPopup(true);
    FTime = new QTimeEdit(this);
    FTime->setObjectName(QStringLiteral("DtpServiceTime"));
    FTime->setDisplayFormat(QStringLiteral("HH:mm"));
    FType = new QComboBox(this);
    FType->setObjectName(QStringLiteral("CmbBoxType"));
    FTypeButton = PickButton("BtnServiceType");
    FLabelDate = new QLabel(this);
    FLabelType = new QLabel(this);
    FLabelDate->setBuddy(FDate);
    FLabelType->setBuddy(FType);

    auto *date = new QHBoxLayout;
    date->addWidget(FDate);
    date->addWidget(FTime);
    date->addStretch(1);
    auto *type = new QHBoxLayout;
    type->addWidget(FType, 1);
    type->addWidget(FTypeButton);
    AddRow(FLabelDate, date);
    AddStatusRow();
    AddRow(FLabelType, type);

    ShowOwn(record);
    Finish(record, {FDate, FTime}, {FType});
    connect(FTypeButton, &QPushButton::clicked, this, &TFormScaleServiceDetail::PickServiceType);
}

TFormScaleServiceDetail::~TFormScaleServiceDetail()
{
    // The pointer is cleared only while it still points here, so a window registered later keeps
    // its registration.
    if (CurrentDetail() == this)
        CurrentDetail() = nullptr;
}

void TFormScaleServiceDetail::ShowOwn(const TScaleService *record)
{
    // A new visit starts at the clock's current time. Type id 0 leaves the choice of line to the
    // manager's fill.
    const QDateTime when = record ? record->ServiceDate : zorClock::Now();
    FDate->setDate(when.date());
    FTime->setTime(when.time());
    FillTypes(record ? record->ServiceTypeId : 0);
}

bool TFormScaleServiceDetail::ReloadRecord(TScale &fresh)
{
    // Reads fresh's visits again and finds this record by id. The result is false when the record
    // is no longer among them, and the fields are then left unchanged.
    fresh.LoadServices();
    for (const TScaleService &s : std::as_const(fresh.Services)) {
        if (s.Id == FRecordId) {
            ShowOwn(&s);
            ShowCommon(s);
            return true;
        }
    }
    return false;
}

QString TFormScaleServiceDetail::Caption() const
{
    // A record id above 0 means an existing visit is being edited, so the edit caption is used;
    // otherwise the add caption is used.
    return FRecordId > 0 ? strtxtScaleDetail_089 : strtxtScaleDetail_087;
}

void TFormScaleServiceDetail::RetranslateFields()
{
    FLabelDate->setText(Text("Date"));
    FLabelType->setText(Text("ServiceType"));
}

void TFormScaleServiceDetail::FillTypes(qint32 wantedId)
{
    // The manager refills its ServiceTypes list and reports which line holds wantedId. FTypes
    // copies that list, so combo line i is always FTypes[i].
    const TFillResult filled = FManager.FillServiceTypes(wantedId);
    FTypes = FManager.ServiceTypes;
    // Signals are blocked while the combo is cleared and refilled, so no index-change handler sees
    // the empty or half-filled states in between.
    const QSignalBlocker block(FType);
    FType->clear();
    FType->addItems(TScaleManager::NamesOf(FTypes));
    FType->setCurrentIndex(filled.Selected);
}

qint32 TFormScaleServiceDetail::SelectedTypeId() const
{
    const int i = FType->currentIndex();
    // Index -1 (nothing chosen) or an index past the copied list gives 0, which MaySave treats as
    // not saveable.
    return i >= 0 && i < FTypes.size() ? FTypes[i].Id : 0;
}

QDateTime TFormScaleServiceDetail::ServiceDate() const
{
    return QDateTime(FDate->date(), FTime->time());
}

void TFormScaleServiceDetail::PickServiceType()
{
    // The previous id is taken before the list opens. The combo is refilled in both cases, so
    // types added in the list show up even after a cancel.
    const qint32 previous = SelectedTypeId();
    // OK selects the chosen (or newly added) type; any other close keeps the previous one.
    const bool chosen = ShowServiceTypeList(false, previous, &FManager, FReceiver, this);
    FillTypes(chosen ? FManager.LastServiceTypeId : previous);
}

bool TFormScaleServiceDetail::CheckFields()
{
    // Only an empty selection fails here, because without a line no service type can be saved.
    if (FType->currentIndex() < 0) {
        ShowWarningMessage(strtxtScaleDetail_096);
        SafeSetFocus(FType);
        return false;
    }
    return true;
}

bool TFormScaleServiceDetail::MaySave() const
{
    // Saving is allowed only with a real type id above 0.
    return SelectedTypeId() > 0;
}

TOutcome TFormScaleServiceDetail::Save(qint32 statusId, const QString &orderNumber, const QString &note,
                                       const QList<qint32> &userIds)
{
    // The visit is written with the date and time joined, the logged-in user's id as the author
    // and the type id of the combo's line.
    return FScale.SaveService(FRecordId, statusId, orderNumber, note, userIds, ServiceDate(), FUser.Id,
                              SelectedTypeId(), Loaded());
}
