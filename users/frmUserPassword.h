#pragma once
// Changing one's own password ("Zmień hasło"): the current password, the
// new one and the new one again. The server compares the current one, so a
// password changes only for whoever knows it; the reserved administrator
// account changes its password here too.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class TUserManager;

class TFormUserPassword : public QDialog {
    Q_OBJECT
public:
    static constexpr int PasswordMaxLength = 30;

    explicit TFormUserPassword(TUserManager *manager, QWidget *parent = nullptr);

    QLineEdit *EditCurrent() const { return FCurrent; }
    QLineEdit *EditNew() const { return FNew; }
    QLineEdit *EditRepeat() const { return FRepeat; }
    QPushButton *ButtonOk() const { return FOk; }

public Q_SLOTS:
    void OkClick();

protected:
    void changeEvent(QEvent *e) override;

private:
    void Retranslate();

    TUserManager *FManager;
    QLabel *FHeader = nullptr;
    QLabel *FLabelCurrent = nullptr;
    QLabel *FLabelNew = nullptr;
    QLabel *FLabelRepeat = nullptr;
    QLineEdit *FCurrent = nullptr;
    QLineEdit *FNew = nullptr;
    QLineEdit *FRepeat = nullptr;
    QPushButton *FOk = nullptr;
    QPushButton *FCancel = nullptr;
};
