#pragma once
// What the windows of a scale's service visit and installation share: both
// are events on the server with an event status, an order number, a note
// and the people who did the work. The window of one kind adds its dates
// (and the service its type) above these fields, its own checks between
// the status check and the note check, and its save. Users who may change
// only their own records see another author's record read-only. A save
// refused because another workstation changed the record's event
// meanwhile offers to read the record again.

#include "modEventTypes.h"
#include "modScaleTypes.h"
#include "zorOutcome.h"
#include "zorUser.h"

#include <QDialog>
#include <QPointer>

class QComboBox;
class QGridLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TEventManager;
class TScale;
class TScalePeopleList;

class TFormScaleEventRecordDetail : public QDialog {
    Q_OBJECT
public:
    static constexpr int NoteLength = 2500;
    static constexpr int OrderNumberLength = 255;

    ~TFormScaleEventRecordDetail() override;

    // The record's id (0: a new record).
    qint32 RecordId() const { return FRecordId; }
    bool IsReadOnly() const { return FReadOnly; }
    // What the last successful save returned (0 before).
    qint32 SavedId() const { return FSavedId; }
    qint32 SavedEventId() const { return FSavedEventId; }
    // The event status of the combo's line (0: none).
    qint32 SelectedStatusId() const;

    QComboBox *ComboStatus() const { return FStatus; }
    QPushButton *ButtonStatus() const { return FStatusButton; }
    QPlainTextEdit *EditNote() const { return FNote; }
    QLineEdit *EditOrderNumber() const { return FOrder; }
    TScalePeopleList *People() const { return FPeople; }
    QPushButton *ButtonOk() const { return FOk; }
    QPushButton *ButtonCancel() const { return FCancel; }

public Q_SLOTS:
    void OkClick();
    // The event status list in choosing mode.
    void PickStatus();

protected:
    // user: the logged-in user, the author of what is saved. receiver: the
    // main window, told about the saved event.
    TFormScaleEventRecordDetail(TScale &scale, TEventManager &events, const TUser &user, QObject *receiver,
                                QWidget *parent);

    // The rows of the window: the kind's own rows first (AddRow), then the
    // status (AddStatusRow), more own rows, and Finish, which adds the
    // order number, the note, the people and the buttons, fills the common
    // fields from the record (null: a new record, with the user among the
    // people) and applies the permission rule. fields: the kind's own
    // fields in Enter order, before the status.
    void AddRow(QLabel *label, QWidget *field);
    void AddRow(QLabel *label, QLayout *field);
    void AddStatusRow();
    void Finish(const TScaleEventRecord *record, const QList<QWidget *> &fieldsBefore,
                const QList<QWidget *> &fieldsAfter);

    // The kind's checks after the status check: false after its warning
    // with the focus on the field.
    virtual bool CheckFields() { return true; }
    // False when the kind skips the save (a type not above 0).
    virtual bool MaySave() const { return true; }
    virtual TOutcome Save(qint32 statusId, const QString &orderNumber, const QString &note,
                          const QList<qint32> &userIds) = 0;
    // Reads the kind's records into fresh (the scale's id, the same
    // module) and shows the edited one: its own fields, then ShowCommon.
    // False when it is no longer there.
    virtual bool ReloadRecord(TScale &fresh) = 0;
    // The common fields of a loaded record and the permission rule.
    void ShowCommon(const TScaleEventRecord &record);
    // The record's event as loaded, for the save's change check.
    TLoadedEvent Loaded() const { return {FRecordEventId, FChangeCount}; }
    // The caption before the read-only suffix.
    virtual QString Caption() const = 0;
    virtual void RetranslateFields() = 0;

    void changeEvent(QEvent *e) override;
    void Retranslate();
    // A "..." button beside a combo.
    QPushButton *PickButton(const char *name);
    // A label of the window's texts "<window class>.<key>".
    QString Text(const char *key) const;

    TScale &FScale;
    TEventManager &FEvents;
    TUser FUser;
    QPointer<QObject> FReceiver;
    qint32 FRecordId = 0;
    qint32 FRecordEventId = 0;

private:
    void FillStatuses(qint32 wantedId);
    // After a save refused for a change made meanwhile.
    void Reload();

    qint32 FChangeCount = 0; // of the record's event, as loaded
    bool FReadOnly = false;
    qint32 FSavedId = 0;
    qint32 FSavedEventId = 0;
    QList<TEventStatus> FStatuses; // line i of the combo
    QGridLayout *FGrid = nullptr;
    int FRow = 0;

    QComboBox *FStatus = nullptr;
    QPushButton *FStatusButton = nullptr;
    QPlainTextEdit *FNote = nullptr;
    QLineEdit *FOrder = nullptr;
    TScalePeopleList *FPeople = nullptr;
    QPushButton *FOk = nullptr;
    QPushButton *FCancel = nullptr;
    QLabel *FLabelStatus = nullptr;
    QLabel *FLabelNote = nullptr;
    QLabel *FLabelOrder = nullptr;
};
