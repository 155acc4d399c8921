#pragma once
// The folder a stored file is copied back to after it was edited and
// stored in the database again. Shows the folder of the stored path with
// a trailing separator; OK stores the folder. Modal; one at a time.

#include <QDialog>
#include <QPointer>

class QLabel;
class QLineEdit;
class QPushButton;
class TFileManager;

class TFormFilePathDetail : public QDialog {
    Q_OBJECT
public:
    // storedPath: the file's path as stored (a file after it was added, a
    // folder after a change here). receiver: the main window.
    TFormFilePathDetail(TFileManager &files, qint32 fileId, const QString &storedPath, QObject *receiver,
                        QWidget *parent = nullptr);
    ~TFormFilePathDetail() override;

    static TFormFilePathDetail *Current();
    // Opens the window modally unless one is open. True when closed with OK.
    static bool ShowModal(TFileManager &files, qint32 fileId, const QString &storedPath, QObject *receiver,
                          QWidget *parent = nullptr);

    // The folder part of a stored path, up to and including its last
    // separator ("/" or "\", as the server reads it); empty without one.
    static QString FolderOf(const QString &storedPath);
    // A typed folder as it is stored: trimmed, with a trailing separator
    // unless empty.
    static QString StoredFolder(const QString &typed);

    QLineEdit *EditPath() const { return FPath; }
    QPushButton *ButtonChoose() const { return FChoose; }
    QPushButton *ButtonOk() const { return FOk; }
    QPushButton *ButtonCancel() const { return FCancel; }

public Q_SLOTS:
    void ChooseClick();
    void OkClick();

protected:
    void changeEvent(QEvent *e) override;

private:
    void Retranslate();

    TFileManager &FFiles;
    qint32 FFileId;
    QPointer<QObject> FReceiver;
    QLabel *FLabelPath = nullptr;
    QLineEdit *FPath = nullptr;
    QPushButton *FChoose = nullptr;
    QPushButton *FOk = nullptr;
    QPushButton *FCancel = nullptr;
};
