#pragma once
// The detail window of a stored file of a scale or an event: the file
// chosen from the disk (its name shown read-only), its type and its
// description. For a stored file only the description and the type are
// saved until another file is chosen. Modal; one at a time.

#include "zorMainTypes.h"

#include <QDialog>
#include <QPointer>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TFileManager;

// Whose files a window shows and saves.
enum class TFileOwner { Scale, Event };

class TFormFileDetail : public QDialog {
    Q_OBJECT
public:
    static constexpr int NoteLength = 2500;

    // file: the stored file to edit, null for a new one. receiver: the main
    // window, told about the saved file.
    TFormFileDetail(TFileManager &files, TFileOwner owner, qint32 ownerId, const TZorFile *file, QObject *receiver,
                    QWidget *parent = nullptr);
    ~TFormFileDetail() override;

    // The detail window open now, null when none.
    static TFormFileDetail *Current();
    // Opens the window modally unless one is open (that one is brought
    // forward). True when it was closed with OK; the saved file's id is
    // then the manager's LastFileId.
    static bool ShowModal(TFileManager &files, TFileOwner owner, qint32 ownerId, const TZorFile *file,
                          QObject *receiver, QWidget *parent = nullptr);

    qint32 FileId() const { return FFile.FileId; }
    // The file chosen from the disk (empty until one is chosen).
    QString ChosenPath() const { return FChosenPath; }
    // The type selected in the combo (0 when none).
    qint32 SelectedTypeId() const;

    QLineEdit *EditName() const { return FName; }
    QPushButton *ButtonChooseFile() const { return FChooseFile; }
    QComboBox *ComboFileType() const { return FType; }
    QPushButton *ButtonFileTypes() const { return FTypeList; }
    QPlainTextEdit *EditNote() const { return FNote; }
    QPushButton *ButtonOk() const { return FOk; }
    QPushButton *ButtonCancel() const { return FCancel; }

public Q_SLOTS:
    void ChooseFileClick();
    void FileTypesClick();
    void OkClick();
    // Takes a file as if chosen in the dialog.
    void SetChosenFile(const QString &path);

protected:
    void showEvent(QShowEvent *e) override;
    void changeEvent(QEvent *e) override;

private:
    void Retranslate();
    void FillFileTypes(qint32 wantedId);

    TFileManager &FFiles;
    TFileOwner FOwner;
    qint32 FOwnerId;
    TZorFile FFile;
    QPointer<QObject> FReceiver;
    QString FChosenPath;
    QList<qint32> FTypeIds;

    QLabel *FLabelName = nullptr;
    QLabel *FLabelType = nullptr;
    QLabel *FLabelNote = nullptr;
    QLineEdit *FName = nullptr;
    QPushButton *FChooseFile = nullptr;
    QComboBox *FType = nullptr;
    QPushButton *FTypeList = nullptr;
    QPlainTextEdit *FNote = nullptr;
    QPushButton *FOk = nullptr;
    QPushButton *FCancel = nullptr;
};
