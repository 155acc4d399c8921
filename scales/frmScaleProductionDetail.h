#pragma once
// The window of a scale's production order: order number, start and end
// dates, paint colour and description. Modal, one at a time. Production
// orders are plain records: no event, no status, no people, and anyone may
// change them.

#include "modScaleTypes.h"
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
class TScale;
class TScaleManager;

class TFormScaleProductionDetail : public QDialog {
    Q_OBJECT
public:
    static constexpr int NoteLength = 2500;
    static constexpr int OrderNumberLength = 255;

    // existing: the scale's loaded production order is edited; else a new
    // one. receiver: the main window, told about colours added in the colour
    // list (the order itself is announced to nobody).
    TFormScaleProductionDetail(TScale &scale, TScaleManager &manager, const TUser &user, QObject *receiver,
                               bool existing, QWidget *parent = nullptr);
    ~TFormScaleProductionDetail() override;

    static TFormScaleProductionDetail *Current();
    // Opens the window modally unless one is open (that one is brought
    // forward). True when it was closed with OK.
    static bool ShowModal(TScale &scale, TScaleManager &manager, const TUser &user, QObject *receiver, bool existing,
                          QWidget *parent = nullptr);

    qint32 RecordId() const { return FRecordId; }
    qint32 SavedId() const { return FSavedId; }
    QDateTime DateStart() const;
    QDateTime DateEnd() const;
    // The colour of the combo's line (0: none).
    qint32 SelectedColourId() const;

    QLineEdit *EditOrderNumber() const { return FOrder; }
    QDateEdit *EditDateStart() const { return FStart; }
    QDateEdit *EditDateEnd() const { return FEnd; }
    QComboBox *ComboColour() const { return FColour; }
    QPushButton *ButtonColour() const { return FColourButton; }
    QPlainTextEdit *EditNote() const { return FNote; }
    QPushButton *ButtonOk() const { return FOk; }
    QPushButton *ButtonCancel() const { return FCancel; }

public Q_SLOTS:
    void OkClick();
    // The colour list in choosing mode.
    void PickColour();

protected:
    void changeEvent(QEvent *e) override;

private:
    void Retranslate();
    void FillColours(qint32 wantedId);

    TScale &FScale;
    TScaleManager &FManager;
    TUser FUser;
    QPointer<QObject> FReceiver;
    qint32 FRecordId = 0;
    qint32 FSavedId = 0;
    QTime FStartTime; // the dates' times of day: the fields show dates only
    QTime FEndTime;
    QList<TColorScale> FColours; // line i of the combo

    QLineEdit *FOrder = nullptr;
    QDateEdit *FStart = nullptr;
    QDateEdit *FEnd = nullptr;
    QComboBox *FColour = nullptr;
    QPushButton *FColourButton = nullptr;
    QPlainTextEdit *FNote = nullptr;
    QPushButton *FOk = nullptr;
    QPushButton *FCancel = nullptr;
    QLabel *FLabelOrder = nullptr;
    QLabel *FLabelStart = nullptr;
    QLabel *FLabelEnd = nullptr;
    QLabel *FLabelColour = nullptr;
    QLabel *FLabelNote = nullptr;
};
