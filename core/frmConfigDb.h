#pragma once
// The database connection window: local or remote server, host and alias,
// a connection test and a connection parameters file.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TIniManager;
class TModuleDataBase;
struct TConnectError;

class TFormConfigDb : public QDialog {
    Q_OBJECT
public:
    TFormConfigDb(TIniManager *ini, TModuleDataBase *database, const QString &localDatabaseFile,
                  QWidget *parent = nullptr);

    QRadioButton *RadioLocal() const { return FLocal; }
    QRadioButton *RadioRemote() const { return FRemote; }
    QLineEdit *EditHost() const { return FHost; }
    QLineEdit *EditAlias() const { return FAlias; }
    // The server user the workstation connects as (remote mode).
    QLineEdit *EditUser() const { return FUser; }
    QPushButton *ButtonTest() const { return FTest; }
    QPushButton *ButtonUpload() const { return FUpload; }
    QPushButton *ButtonOk() const { return FOk; }
    QPushButton *ButtonCancel() const { return FCancel; }
    QString ParamsFile() const { return FParamsFile; }

    // Copies a parameters file into the data folder and remembers the copy.
    // False (with the error shown) when the copy fails.
    bool UploadParamsFile(const QString &path);

    // Seam for tests: the file the next "Upload from file" picks instead of
    // asking (an empty string cancels the dialog).
    static void SetNextOpenFile(const QString &path);

    // A failed connection: the headline, the sentence that says why, and
    // beneath them the engine's own text.
    static void ShowConnectFailure(const QString &headline, const TConnectError &error);

public Q_SLOTS:
    void TestClick();
    void UploadClick();
    void OkClick();

protected:
    void changeEvent(QEvent *e) override;

private:
    int RunTest(bool embedded, const QString &server, const QString &alias, const QString &password,
                const QString &user);
    void ModeChanged();
    void Retranslate();

    TIniManager *FIni;
    TModuleDataBase *FDatabase;
    QString FLocalDatabaseFile;
    QString FParamsFile;
    QLabel *FTitle = nullptr;
    QLabel *FLabelHost = nullptr;
    QLabel *FLabelAlias = nullptr;
    QLabel *FLabelUser = nullptr;
    QRadioButton *FLocal = nullptr;
    QRadioButton *FRemote = nullptr;
    QLineEdit *FHost = nullptr;
    QLineEdit *FAlias = nullptr;
    QLineEdit *FUser = nullptr;
    // The user a password was typed for in this window, and that password.
    QString FTypedUser;
    QString FTypedPassword;
    QPushButton *FTest = nullptr;
    QPushButton *FUpload = nullptr;
    QPushButton *FOk = nullptr;
    QPushButton *FCancel = nullptr;
};
