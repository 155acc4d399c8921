/*
 * A modal dialog to attach a file, or a description alone, to a scale or an event, or to edit such
 * an entry. Only one can be open: ShowModal checks a shared guarded pointer that the constructor
 * sets and the destructor clears, and raises the open dialog instead of stacking a second one. The
 * type combo is refilled from the file manager's list, with FTypeIds kept parallel to its items.
 * OkClick checks the name, the chosen file's size and the note length, saves through the manager
 * for the owner kind, posts an added or changed message to the receiver and closes; any failure
 * keeps the dialog open.
 */
#include "frmFileDetail.h"

#include "frmAppMessages.h"
#include "modFileManager.h"
#include "zorFileDialogs.h"
#include "zorFileDictActions.h"
#include "zorInputBehaviour.h"
#include "zorNotify.h"
#include "zorResources.h"

#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>

namespace {
// A QPointer turns null when its dialog is destroyed, so Current never returns a dangling pointer.
QPointer<TFormFileDetail> &CurrentDetail()
{
    static QPointer<TFormFileDetail> current;
    return current;
}

QPushButton *PickButton(QWidget *parent, const char *name)
{
    auto *b = new QPushButton(QStringLiteral("..."), parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    // Just wide enough for the three dots plus 16 pixels of padding.
    b->setFixedWidth(b->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 16);
    return b;
}
} // namespace

TFormFileDetail *TFormFileDetail::Current()
{
    return CurrentDetail();
}

bool TFormFileDetail::ShowModal(TFileManager &files, TFileOwner owner, qint32 ownerId, const TZorFile *file,
                                QObject *receiver, QWidget *parent)
{
    // A second request while a dialog is open only brings that dialog forward and reports not
    // accepted.
    if (TFormFileDetail *open = Current()) {
        open->raise();
        open->activateWindow();
        return false;
    }
    // Lives on the stack for the duration of exec, so it is destroyed, and the shared pointer
    // cleared, as soon as the dialog closes.
    TFormFileDetail w(files, owner, ownerId, file, receiver, parent);
    return w.exec() == QDialog::Accepted;
}

TFormFileDetail::TFormFileDetail(TFileManager &files, TFileOwner owner, qint32 ownerId, const TZorFile *file,
                                 QObject *receiver, QWidget *parent)
    : QDialog(parent), FFiles(files), FOwner(owner), FOwnerId(ownerId), FReceiver(receiver)
{
    CurrentDetail() = this;
    // Without a file, FFile keeps its defaults, and a FileId of 0 or less marks a new entry
    // throughout the dialog.
    if (file)
        FFile = *file;
    setObjectName(QStringLiteral("TFormFileDetail"));
    setModal(true);
    setMinimumSize(480, 320);

    FName = new QLineEdit(this);
    FName->setObjectName(QStringLiteral("EdtName"));
    FName->setReadOnly(true);
    FChooseFile = PickButton(this, "BtnChooseFile");
    FType = new QComboBox(this);
    FType->setObjectName(QStringLiteral("CmbFileType"));
    FTypeList = PickButton(this, "BtnFileTypes");
    FNote = TInputBehaviour::MakeNoteEdit(this, QStringLiteral("ReNote"));
    FLabelName = new QLabel(this);
    FLabelType = new QLabel(this);
    FLabelNote = new QLabel(this);
    FLabelName->setBuddy(FChooseFile);
    FLabelType->setBuddy(FType);
    FLabelNote->setBuddy(FNote);

    FOk = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QString(), this);
    FOk->setObjectName(QStringLiteral("BtnOk"));
    FCancel = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), QString(), this);
    FCancel->setObjectName(QStringLiteral("BtnCancel"));
    FOk->setAutoDefault(true);
    FCancel->setAutoDefault(true);

    auto *name = new QHBoxLayout;
    name->addWidget(FName, 1);
    name->addWidget(FChooseFile);
    auto *type = new QHBoxLayout;
    type->addWidget(FType, 1);
    type->addWidget(FTypeList);
    auto *grid = new QGridLayout;
    grid->addWidget(FLabelName, 0, 0);
    grid->addLayout(name, 0, 1);
    grid->addWidget(FLabelType, 1, 0);
    grid->addLayout(type, 1, 1);
    grid->addWidget(FLabelNote, 2, 0, Qt::AlignTop);
    grid->addWidget(FNote, 2, 1);
    grid->setRowStretch(2, 1);
    grid->setColumnStretch(1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(FOk);
    buttons->addWidget(FCancel);
    auto *l = new QVBoxLayout(this);
    l->addLayout(grid, 1);
    l->addLayout(buttons);

    // Enter moves from the type to the description, which takes new lines.
    auto *input = TInputBehaviour::Install(this, {FType}, FOk, FCancel);
    input->SetNext(FType, FNote);

    // An edit shows the stored name, note and type; a new entry asks the manager to pick its
    // default type with 0.
    if (FFile.FileId > 0) {
        FName->setText(FFile.Name);
        FNote->setPlainText(FFile.Note);
        FillFileTypes(FFile.FileTypeId);
    } else {
        FillFileTypes(0);
    }

    connect(FChooseFile, &QPushButton::clicked, this, &TFormFileDetail::ChooseFileClick);
    connect(FTypeList, &QPushButton::clicked, this, &TFormFileDetail::FileTypesClick);
    connect(FOk, &QPushButton::clicked, this, &TFormFileDetail::OkClick);
    connect(FCancel, &QPushButton::clicked, this, &QDialog::reject);
    Retranslate();
}

TFormFileDetail::~TFormFileDetail()
{
    if (CurrentDetail() == this)
        CurrentDetail() = nullptr;
}

void TFormFileDetail::Retranslate()
{
    // Edits name the file in the title; new entries get the plain add title.
    setWindowTitle(FFile.FileId > 0 ? zorFormat(strtxtFileDetail_006, FFile.Name) : strtxtFileDetail_005);
    FLabelName->setText(zorTr("TFormFileDetail.Name"));
    FLabelType->setText(zorTr("TFormFileDetail.FileType"));
    FLabelNote->setText(zorTr("TFormFileDetail.Note"));
    FChooseFile->setToolTip(zorTr("TFormFileDetail.ChooseTitle"));
    FTypeList->setToolTip(zorTr("TFormFileDetail.FileTypes"));
    FOk->setText(zorTr("TFormFileDetail.Ok"));
    FCancel->setText(zorTr("TFormFileDetail.Cancel"));
}

void TFormFileDetail::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::LanguageChange)
        Retranslate();
    QDialog::changeEvent(e);
}

void TFormFileDetail::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // Editing starts in the description, since the file is already chosen; a new entry starts at
    // the file chooser.
    SafeSetFocus(FFile.FileId > 0 ? static_cast<QWidget *>(FNote) : FChooseFile);
}

void TFormFileDetail::FillFileTypes(qint32 wantedId)
{
    // The manager refills its FileTypes list and returns the index to select, which the combo
    // below must share since both are filled in the same order.
    const int selected = FFiles.FillFileTypes(wantedId);
    FTypeIds.clear();
    // Suppresses the combo's change signals while it is emptied and refilled.
    const QSignalBlocker block(FType);
    FType->clear();
    for (const TFileType &t : std::as_const(FFiles.FileTypes)) {
        FType->addItem(t.Name);
        FTypeIds.append(t.Id);
    }
    FType->setCurrentIndex(selected);
}

qint32 TFormFileDetail::SelectedTypeId() const
{
    // An empty combo has index -1, which value maps to type id 0.
    return FTypeIds.value(FType->currentIndex(), 0);
}

void TFormFileDetail::ChooseFileClick()
{
    const QString path =
        zorFileDialogs::ChooseFile(this, zorTr("TFormFileDetail.ChooseTitle"), zorTr("TFormFileDetail.ChooseFilter"));
    if (!path.isEmpty())
        SetChosenFile(path);
}

void TFormFileDetail::SetChosenFile(const QString &path)
{
    // The full path is kept for saving, while the field shows only the file's name.
    FChosenPath = QFileInfo(path).absoluteFilePath();
    FName->setText(QFileInfo(path).fileName());
}

void TFormFileDetail::FileTypesClick()
{
    const qint32 previous = SelectedTypeId();
    // OK selects the chosen (or newly added) type; any other close keeps the previous one.
    const bool chosen = ShowFileTypeList(false, previous, &FFiles, FReceiver, this);
    // After the list closes the combo is refilled either way, since types may have been added or
    // renamed there.
    FillFileTypes(chosen ? FFiles.LastFileTypeId : previous);
}

void TFormFileDetail::OkClick()
{
    // Only a new entry with no file chosen can have an empty name, since an edit starts with the
    // stored name.
    if (FName->text().trimmed().isEmpty()) {
        ShowWarningMessage(strtxtFileDetail_004);
        SafeSetFocus(FChooseFile);
        return;
    }
    const qint64 limit = FFiles.MaxFileSize();
    // The limit is shown in whole MiB, rounded down: 10485760 bytes gives 10.
    const QString tooLarge = zorFormat(strtxtFileDetail_007, int(limit / (1024 * 1024)));
    // Only a newly chosen file is checked; an edit that keeps the stored file skips this.
    if (!FChosenPath.isEmpty() && QFileInfo(FChosenPath).size() > limit) {
        ShowWarningMessage(tooLarge);
        SafeSetFocus(FChooseFile);
        return;
    }
    const QString note = FNote->toPlainText().trimmed();
    // A note of NoteLength characters or more is refused, so at most NoteLength - 1 are kept.
    if (note.size() >= NoteLength) {
        ShowWarningMessage(strtxt_NoteTooLong);
        SafeSetFocus(FNote);
        return;
    }
    TFileRecord record;
    record.Id = FFile.FileId;
    record.FileTypeId = SelectedTypeId();
    // With no new file chosen, only the type and description are saved and the stored file stays.
    record.DescriptionOnly = FChosenPath.isEmpty();
    record.Description = note;
    record.Path = FChosenPath;
    const TOutcome saved =
        FOwner == TFileOwner::Scale ? FFiles.SaveScaleFile(record, FOwnerId) : FFiles.SaveEventFile(record, FOwnerId);
    switch (saved.Status) {
    case TOutcomeStatus::Ok:
        // Edits report the existing id as changed; new entries report the id the save returned as
        // added.
        zorPostMessage(FReceiver, FFile.FileId > 0 ? WM_RECORD_CHANGED : WM_RECORD_ADDED, enFile,
                       FFile.FileId > 0 ? FFile.FileId : saved.Id);
        accept();
        return;
    case TOutcomeStatus::FileUnreadable:
        // Gone or unreadable since it was chosen: never saved as a description alone.
        ShowErrorMessage(zorFormat(strtxtFileDetail_023, FChosenPath));
        SafeSetFocus(FChooseFile);
        return;
    case TOutcomeStatus::FileTooLarge:
        // It grew past the limit since the check.
        ShowWarningMessage(tooLarge);
        SafeSetFocus(FChooseFile);
        return;
    default:
        // The window stays open with what was chosen; the cause is in the log.
        ShowErrorMessage(strtxt_SaveFailed);
        return;
    }
}
