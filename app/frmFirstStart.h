#pragma once
// The first start of a user who has no settings file yet: the database he
// will work with (a new one on this computer, with or without demo data, or
// one on a server), the language, and then, for a new local database, the
// Admin password shown once. Declining ends the program.

#include "zorDbTool.h"

#include <QDialog>

#include <functional>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// Shows a newly made Admin password once, with a button that copies it.
class TFormAdminPassword : public QDialog {
    Q_OBJECT
public:
    explicit TFormAdminPassword(const QString &password, QWidget *parent = nullptr);
    QLineEdit *EditPassword() const { return FPassword; }
    QPushButton *ButtonCopy() const { return FCopy; }

private:
    QLineEdit *FPassword = nullptr;
    QPushButton *FCopy = nullptr;
};

class TFormFirstStart : public QDialog {
    Q_OBJECT
public:
    enum TChoice { LocalDemo, LocalEmpty, Server };
    // Customers of the demo data of a new local database.
    static constexpr int DemoCustomers = 50;
    // Tests answer the password window here instead of showing it.
    static std::function<void(TFormAdminPassword &)> PasswordAnswer;

    explicit TFormFirstStart(QWidget *parent = nullptr);

    void SetChoice(TChoice choice);
    TChoice Choice() const;
    QComboBox *ComboLanguage() const { return FLanguage; }
    QLineEdit *EditHost() const { return FHost; }
    QLineEdit *EditAlias() const { return FAlias; }
    QLineEdit *EditServerUser() const { return FServerUser; }
    QLineEdit *EditServerPassword() const { return FServerPassword; }
    QPushButton *ButtonOk() const { return FOk; }
    QPushButton *ButtonCancel() const { return FCancel; }
    // The database scripts (the "database" folder); tests may point it
    // elsewhere.
    void SetScriptFolder(const QString &folder) { FScriptFolder = folder; }

public Q_SLOTS:
    void OkClick();

private:
    void Retranslate();
    void UpdateServerFields();
    void ShowPasswordOnce(const QString &password);

    QString FScriptFolder;
    QLabel *FHeader = nullptr;
    QLabel *FIntro = nullptr;
    QLabel *FLabelLanguage = nullptr;
    QComboBox *FLanguage = nullptr;
    QButtonGroup *FChoices = nullptr;
    QRadioButton *FLocalDemo = nullptr;
    QRadioButton *FLocalEmpty = nullptr;
    QRadioButton *FServer = nullptr;
    QGroupBox *FServerBox = nullptr;
    QLabel *FLabelHost = nullptr;
    QLabel *FLabelAlias = nullptr;
    QLabel *FLabelServerUser = nullptr;
    QLabel *FLabelServerPassword = nullptr;
    QLineEdit *FHost = nullptr;
    QLineEdit *FAlias = nullptr;
    QLineEdit *FServerUser = nullptr;
    QLineEdit *FServerPassword = nullptr;
    QLabel *FStatus = nullptr;
    QPushButton *FOk = nullptr;
    QPushButton *FCancel = nullptr;
};
