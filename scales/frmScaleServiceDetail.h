#pragma once
// The window of one service visit of a scale: its date and time, status,
// service type, order number, note and people. Modal, one at a time.
// Saving writes the visit and its event; the main window hears of the
// event.

#include "frmScaleEventRecordDetail.h"

#include <QDateTime>

class QDateEdit;
class QTimeEdit;
class TScaleManager;

class TFormScaleServiceDetail : public TFormScaleEventRecordDetail {
    Q_OBJECT
public:
    // serviceId 0: a new visit of the scale; else one of its loaded visits.
    TFormScaleServiceDetail(TScale &scale, TScaleManager &manager, TEventManager &events, const TUser &user,
                            QObject *receiver, qint32 serviceId = 0, QWidget *parent = nullptr);
    ~TFormScaleServiceDetail() override;

    // The window open now, null when none.
    static TFormScaleServiceDetail *Current();
    // Opens the window modally unless one is open (that one is brought
    // forward). True when it was closed with OK.
    static bool ShowModal(TScale &scale, TScaleManager &manager, TEventManager &events, const TUser &user,
                          QObject *receiver, qint32 serviceId = 0, QWidget *parent = nullptr);

    // The date of the date field at the time of day of the time field.
    QDateTime ServiceDate() const;
    // The service type of the combo's line (0: none).
    qint32 SelectedTypeId() const;

    QDateEdit *DateService() const { return FDate; }
    QTimeEdit *TimeService() const { return FTime; }
    QComboBox *ComboType() const { return FType; }
    QPushButton *ButtonType() const { return FTypeButton; }

public Q_SLOTS:
    // The service type list in choosing mode.
    void PickServiceType();

protected:
    bool CheckFields() override;
    bool MaySave() const override;
    TOutcome Save(qint32 statusId, const QString &orderNumber, const QString &note,
                  const QList<qint32> &userIds) override;
    bool ReloadRecord(TScale &fresh) override;
    QString Caption() const override;
    void RetranslateFields() override;

private:
    void FillTypes(qint32 wantedId);
    // The date and type of the record (null: a new one).
    void ShowOwn(const TScaleService *record);

    TScaleManager &FManager;
    QList<TServiceType> FTypes; // line i of the combo
    QDateEdit *FDate = nullptr;
    QTimeEdit *FTime = nullptr;
    QComboBox *FType = nullptr;
    QPushButton *FTypeButton = nullptr;
    QLabel *FLabelDate = nullptr;
    QLabel *FLabelType = nullptr;
};
