#pragma once
// The window of one legal verification of a scale: start and expiry, the
// legal type (the expiry is proposed from it), the status, the note, the
// order number and the people who did it. Modal, one at a time. Saving
// writes the verification and its event; the main window hears of the
// event. Users who may change only their own records see another
// author's verification read-only. A save refused because another
// workstation changed the verification meanwhile offers to read it again.

#include "modScaleTypes.h"
#include "modEventTypes.h"
#include "zorUser.h"

#include <QDateTime>
#include <QDialog>
#include <QPointer>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimeEdit;
class TEventManager;
class TScale;
class TScaleManager;
class TScalePeopleList;

class TFormScaleLegalDetail : public QDialog {
    Q_OBJECT
public:
    static constexpr int NoteLength = 2500;
    static constexpr int OrderNumberLength = 255;

    // legalId 0: a new verification of the scale; else one of the scale's
    // loaded verifications. user: the logged-in user, the author of what is
    // saved. receiver: the main window, told about the saved event.
    TFormScaleLegalDetail(TScale &scale, TScaleManager &manager, TEventManager &events, const TUser &user,
                          QObject *receiver, qint32 legalId = 0, QWidget *parent = nullptr);
    ~TFormScaleLegalDetail() override;

    // The window open now, null when none.
    static TFormScaleLegalDetail *Current();
    // Opens the window modally unless one is open (that one is brought
    // forward). True when it was closed with OK.
    static bool ShowModal(TScale &scale, TScaleManager &manager, TEventManager &events, const TUser &user,
                          QObject *receiver, qint32 legalId = 0, QWidget *parent = nullptr);

    qint32 LegalId() const { return FLegalId; }
    bool IsReadOnly() const { return FReadOnly; }
    // What the last successful save returned (0 before).
    qint32 SavedLegalId() const { return FSavedLegalId; }
    qint32 SavedEventId() const { return FSavedEventId; }
    // The start and the expiry as the fields give them.
    QDateTime Start() const;
    QDateTime Stop() const;
    // The legal type of the combo's line (null when none).
    const TScaleLegalType *SelectedType() const;

    QDateEdit *DateStart() const { return FDateStart; }
    QDateEdit *DateStop() const { return FDateStop; }
    QTimeEdit *TimeStop() const { return FTimeStop; }
    QComboBox *ComboLegalType() const { return FType; }
    QPushButton *ButtonLegalType() const { return FTypeButton; }
    QComboBox *ComboStatus() const { return FStatus; }
    QPushButton *ButtonStatus() const { return FStatusButton; }
    QPlainTextEdit *EditNote() const { return FNote; }
    QLineEdit *EditOrderNumber() const { return FOrder; }
    TScalePeopleList *People() const { return FPeople; }
    QPushButton *ButtonOk() const { return FOk; }
    QPushButton *ButtonCancel() const { return FCancel; }

public Q_SLOTS:
    void OkClick();
    // The legal type list in choosing mode; the expiry proposal follows.
    void PickLegalType();
    void PickStatus();
    // The expiry that the start and the legal type give (nothing changes
    // without a type or for a type whose range is unknown).
    void ProposeExpiry();

protected:
    void changeEvent(QEvent *e) override;

private:
    void Retranslate();
    void FillLegalTypes(qint32 wantedId);
    void FillStatuses(qint32 wantedId);
    // The fields of FRecord, and the permission rule.
    void ShowRecord();
    // Reads the verification again after a save refused for a change made
    // meanwhile.
    void Reload();

    TScale &FScale;
    TScaleManager &FManager;
    TEventManager &FEvents;
    TUser FUser;
    QPointer<QObject> FReceiver;
    qint32 FLegalId = 0;
    TScaleLegalisation FRecord;
    bool FReadOnly = false;
    qint32 FSavedLegalId = 0;
    qint32 FSavedEventId = 0;
    // The start's time of day: the start field shows the date only.
    QTime FStartTime;
    // Copies of the manager's lists: line i of the combo.
    QList<TScaleLegalType> FTypes;
    QList<TEventStatus> FStatuses;

    QDateEdit *FDateStart = nullptr;
    QDateEdit *FDateStop = nullptr;
    QTimeEdit *FTimeStop = nullptr;
    QComboBox *FType = nullptr;
    QPushButton *FTypeButton = nullptr;
    QComboBox *FStatus = nullptr;
    QPushButton *FStatusButton = nullptr;
    QPlainTextEdit *FNote = nullptr;
    QLineEdit *FOrder = nullptr;
    TScalePeopleList *FPeople = nullptr;
    QPushButton *FOk = nullptr;
    QPushButton *FCancel = nullptr;
    QLabel *FLabelStart = nullptr;
    QLabel *FLabelStop = nullptr;
    QLabel *FLabelType = nullptr;
    QLabel *FLabelStatus = nullptr;
    QLabel *FLabelNote = nullptr;
    QLabel *FLabelOrder = nullptr;
};
