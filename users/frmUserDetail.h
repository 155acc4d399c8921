#pragma once
// The user detail window ("Użytkownik"): adds a user or changes one. An
// administrator changes every field; a user changes only his own login,
// password and nothing else. The password is never shown: for an existing
// user "Zmień hasło" enables its edit, and a login that changes (other than
// in letter case) needs a new password, because the stored digest is salted
// with the login. Saving posts WM_RECORD_ADDED or WM_RECORD_CHANGED (users)
// to the receiver and closes; a failed save leaves the window open with the
// values entered, and one refused because another workstation saved the user
// meanwhile offers to read him again.

#include "zorUser.h"

#include <QDialog>
#include <QPointer>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TUserManager;

class TFormUserDetail : public QDialog {
    Q_OBJECT
public:
    static constexpr int NameMaxLength = 100;
    static constexpr int LoginMaxLength = 30;
    static constexpr int PasswordMaxLength = 30;
    // A note must be shorter than this.
    static constexpr int NoteMaxLength = 2500;
    static constexpr int RefusalCloseMs = 10;

    // userId 0 adds a user.
    TFormUserDetail(TUserManager *manager, QObject *receiver, qint32 userId, QWidget *parent = nullptr);

    // The logged-in user may not use the window: it says so when shown and
    // closes.
    bool RefusesUser() const { return FRefuse; }
    qint32 UserId() const { return FId; }

    QLineEdit *EditFirstName() const { return FFirstName; }
    QLineEdit *EditLastName() const { return FLastName; }
    QLineEdit *EditLogin() const { return FLogin; }
    QLineEdit *EditPassword() const { return FPassword; }
    QCheckBox *ChangePassword() const { return FChangePassword; }
    QComboBox *ComboType() const { return FType; }
    QCheckBox *CheckActive() const { return FActive; }
    QPlainTextEdit *EditNote() const { return FNote; }
    QPushButton *ButtonOk() const { return FOk; }

public Q_SLOTS:
    void OkClick();

protected:
    void showEvent(QShowEvent *e) override;
    void changeEvent(QEvent *e) override;

private:
    void Retranslate();
    // Puts the loaded user into the fields.
    void ShowUser();
    // Reads the user again after a save refused for a change made
    // meanwhile, and shows him.
    void Reload();
    void FillTypes();
    qint32 SelectedType() const;
    void ChangePasswordToggled(bool on);
    // Warns, focuses the field and answers false.
    bool Refuse(const QString &text, QWidget *field);

    TUserManager *FManager;
    QPointer<QObject> FReceiver;
    qint32 FId;
    TUser FUser; // as read, for an existing user
    bool FRefuse = false;
    bool FLoadFailed = false;
    QLabel *FHeader = nullptr;
    QLabel *FLabelFirstName = nullptr;
    QLabel *FLabelLastName = nullptr;
    QLabel *FLabelLogin = nullptr;
    QLabel *FLabelPassword = nullptr;
    QLabel *FLabelType = nullptr;
    QLabel *FLabelNote = nullptr;
    QLineEdit *FFirstName = nullptr;
    QLineEdit *FLastName = nullptr;
    QLineEdit *FLogin = nullptr;
    QLineEdit *FPassword = nullptr;
    QCheckBox *FChangePassword = nullptr;
    QComboBox *FType = nullptr;
    QCheckBox *FActive = nullptr;
    QPlainTextEdit *FNote = nullptr;
    QPushButton *FOk = nullptr;
    QPushButton *FCancel = nullptr;
};
