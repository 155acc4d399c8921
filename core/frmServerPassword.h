#pragma once
// Asks for the password of the database server's user when a connection
// needs one and none is known. The password is kept for the run; it is
// written to the settings only when the user ticks "remember".

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

struct TServerPasswordAnswer {
    bool Given = false; // false: the user cancelled
    QString Password;
    bool Remember = false;
};

class TFormServerPassword : public QDialog {
    Q_OBJECT
public:
    // refused: the server has just refused the password it was given.
    TFormServerPassword(const QString &user, const QString &server, bool refused, QWidget *parent = nullptr);

    // Shows the window modally and returns what the user chose.
    static TServerPasswordAnswer Ask(QWidget *parent, const QString &user, const QString &server, bool refused);

    QLabel *LabelPrompt() const { return FPrompt; }
    QLabel *LabelRefused() const { return FRefused; }
    QLineEdit *EditPassword() const { return FPassword; }
    QCheckBox *CheckRemember() const { return FRemember; }
    QPushButton *ButtonOk() const { return FOk; }
    QPushButton *ButtonCancel() const { return FCancel; }

protected:
    void changeEvent(QEvent *e) override;

private:
    void Retranslate();

    QString FUser;
    QString FServer;
    QLabel *FPrompt = nullptr;
    QLabel *FRefused = nullptr;
    QLabel *FLabelPassword = nullptr;
    QLineEdit *FPassword = nullptr;
    QCheckBox *FRemember = nullptr;
    QPushButton *FOk = nullptr;
    QPushButton *FCancel = nullptr;
};
