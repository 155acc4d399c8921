#pragma once
// The login window: connects to the database in the configured mode, then
// checks the login and password through the user manager. The login typed
// last is saved when the window goes away, whether or not it succeeded.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class TIniManager;
class TModuleDataBase;
class TUserManager;

class TFormUserLogin : public QDialog {
    Q_OBJECT
public:
    TFormUserLogin(TIniManager *ini, TModuleDataBase *database, TUserManager *users, const QString &localDatabaseFile,
                   QWidget *parent = nullptr);
    ~TFormUserLogin() override;

    static constexpr int MaxLength = 30;

    QLineEdit *EditLogin() const { return FLogin; }
    QLineEdit *EditPassword() const { return FPassword; }
    QPushButton *ButtonOk() const { return FOk; }
    QPushButton *ButtonCancel() const { return FCancel; }
    QPushButton *ButtonSettings() const { return FSettings; }

    // The login's result: the user id, -1 or -2 (see TUserManager::Login);
    // -3 when the database could not be reached or failed while checking
    // the user, 0x7fffffff before any try.
    int LastResult() const { return FLastResult; }
    static constexpr int NotTried = 0x7fffffff;
    static constexpr int NoConnection = -3;

public Q_SLOTS:
    void OkClick();
    void SettingsClick();

protected:
    void changeEvent(QEvent *e) override;

private:
    void Retranslate();
    void ShowServerFailure();

    TIniManager *FIni;
    TModuleDataBase *FDatabase;
    TUserManager *FUsers;
    QString FLocalDatabaseFile;
    int FLastResult = NotTried;
    QLabel *FTitle = nullptr;
    QLabel *FLabelLogin = nullptr;
    QLabel *FLabelPassword = nullptr;
    QLineEdit *FLogin = nullptr;
    QLineEdit *FPassword = nullptr;
    QPushButton *FOk = nullptr;
    QPushButton *FCancel = nullptr;
    QPushButton *FSettings = nullptr;
};
