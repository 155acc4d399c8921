#pragma once
// The window of a scale's installation: the installation date and time,
// the day the ground was prepared, status, order number, note and people.
// Modal, one at a time. Saving writes the installation and its event; the
// main window hears of the event.

#include "frmScaleEventRecordDetail.h"

#include <QDateTime>

class QDateEdit;
class QTimeEdit;

class TFormScaleAssemblyDetail : public TFormScaleEventRecordDetail {
    Q_OBJECT
public:
    // existing: the scale's loaded installation is edited; else a new one.
    TFormScaleAssemblyDetail(TScale &scale, TEventManager &events, const TUser &user, QObject *receiver, bool existing,
                             QWidget *parent = nullptr);
    ~TFormScaleAssemblyDetail() override;

    static TFormScaleAssemblyDetail *Current();
    // Opens the window modally unless one is open (that one is brought
    // forward). True when it was closed with OK.
    static bool ShowModal(TScale &scale, TEventManager &events, const TUser &user, QObject *receiver, bool existing,
                          QWidget *parent = nullptr);

    // The installation date at the time of day of the time field.
    QDateTime AssemblyDate() const;
    QDateTime GroundDate() const;

    QDateEdit *DateAssembly() const { return FDate; }
    QTimeEdit *TimeAssembly() const { return FTime; }
    QDateEdit *DateGround() const { return FGround; }

protected:
    bool CheckFields() override;
    TOutcome Save(qint32 statusId, const QString &orderNumber, const QString &note,
                  const QList<qint32> &userIds) override;
    bool ReloadRecord(TScale &fresh) override;
    QString Caption() const override;
    void RetranslateFields() override;

private:
    // The dates of the record (null: a new one).
    void ShowOwn(const TScaleAssembly *record);
    QDateEdit *FDate = nullptr;
    QTimeEdit *FTime = nullptr;
    QDateEdit *FGround = nullptr;
    QTime FGroundTime; // the ground date's time of day: the field shows the date only
    QLabel *FLabelDate = nullptr;
    QLabel *FLabelGround = nullptr;
};
