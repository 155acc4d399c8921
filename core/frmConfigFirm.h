#pragma once
// The firm page of the settings window: the firm's name, address, phone,
// e-mail and tax id that the letters to customers carry in their heading.

#include "zorFirmSettings.h"

#include <QWidget>

class QFormLayout;
class QLabel;
class QLineEdit;

class TFrameConfigFirm : public QWidget {
    Q_OBJECT
public:
    explicit TFrameConfigFirm(QWidget *parent = nullptr);

    void SetValues(const TFirmSettings &settings);
    TFirmSettings Values() const;

    QLineEdit *EditName() const { return FName; }
    QLineEdit *EditAddress() const { return FAddress; }
    QLineEdit *EditPhone() const { return FPhone; }
    QLineEdit *EditEmail() const { return FEmail; }
    QLineEdit *EditTaxId() const { return FTaxId; }

protected:
    void changeEvent(QEvent *e) override;

private:
    void Retranslate();

    QFormLayout *FForm = nullptr;
    QLabel *FHint = nullptr;
    QLineEdit *FName = nullptr;
    QLineEdit *FAddress = nullptr;
    QLineEdit *FPhone = nullptr;
    QLineEdit *FEmail = nullptr;
    QLineEdit *FTaxId = nullptr;
};
