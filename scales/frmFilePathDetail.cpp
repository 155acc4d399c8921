/*
 * Edits the folder that a stored file is copied back to. The window opens on the folder part of
 * the stored path. The user can type a folder or pick one in a folder dialog, and OK hands the
 * normalized folder to the file manager's ChangeFilePath for that file id. A function-local
 * pointer records the one window that exists: the constructor sets it, the destructor clears it,
 * and ShowModal checks it so that a second call brings the open window forward instead of opening
 * another. FolderOf turns the stored path into the folder that is shown, and StoredFolder turns
 * the typed folder into the value that is stored.
 */
#include "frmFilePathDetail.h"

#include "frmAppMessages.h"
#include "modFileManager.h"
#include "zorFileDialogs.h"
#include "zorInputBehaviour.h"
#include "zorNotify.h"
#include "zorResources.h"

#include <QDir>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {
// A function-local static, so it is created on first use. QPointer also turns null by itself once
// the window object is destroyed.
QPointer<TFormFilePathDetail> &CurrentDetail()
{
    static QPointer<TFormFilePathDetail> current;
    return current;
}

// This is the longest text the path field accepts; typing beyond it is cut off by the line edit.
constexpr int PathLength = 255;

// Both separators count, so a folder typed with backslashes on any platform does not get a second
// separator added.
bool EndsWithSeparator(const QString &path)
{
    return path.endsWith(u'/') || path.endsWith(u'\\');
}
} // namespace

TFormFilePathDetail *TFormFilePathDetail::Current()
{
    return CurrentDetail();
}

bool TFormFilePathDetail::ShowModal(TFileManager &files, qint32 fileId, const QString &storedPath, QObject *receiver,
                                    QWidget *parent)
{
    // A second request only raises the window that is already open. Returning false tells the
    // caller that nothing was saved, as Cancel does.
    if (TFormFilePathDetail *open = Current()) {
        open->raise();
        open->activateWindow();
        return false;
    }
    // A stack object: exec blocks until the window closes, and the destructor then unregisters it.
    TFormFilePathDetail w(files, fileId, storedPath, receiver, parent);
    return w.exec() == QDialog::Accepted;
}

QString TFormFilePathDetail::FolderOf(const QString &storedPath)
{
    // Takes the later of the two separators, so mixed paths work. For example, C:/in\a.pdf gives
    // C:/in\, and a bare a.pdf has -1 for both, which gives an empty result.
    const qsizetype last = qMax(storedPath.lastIndexOf(u'/'), storedPath.lastIndexOf(u'\\'));
    return last < 0 ? QString() : storedPath.left(last + 1);
}

QString TFormFilePathDetail::StoredFolder(const QString &typed)
{
    const QString folder = typed.trimmed();
    if (folder.isEmpty() || EndsWithSeparator(folder))
        return folder;
    return folder + QDir::separator();
}

TFormFilePathDetail::TFormFilePathDetail(TFileManager &files, qint32 fileId, const QString &storedPath,
                                         QObject *receiver, QWidget *parent)
    : QDialog(parent), FFiles(files), FFileId(fileId), FReceiver(receiver)
{
    // Registered before anything else, so Current reports the window from construction on.
    CurrentDetail() = this;
    setObjectName(QStringLiteral("TFormFilePathDetail"));
    setModal(true);
    setMinimumWidth(520);

    FLabelPath = new QLabel(this);
    FPath = new QLineEdit(this);
    FPath->setObjectName(QStringLiteral("EdtPath"));
    FPath->setMaxLength(PathLength);
    // The field starts with the folder part only; a stored path without a separator shows an empty
    // field.
    FPath->setText(FolderOf(storedPath));
    FLabelPath->setBuddy(FPath);
    FChoose = new QPushButton(QStringLiteral("..."), this);
    FChoose->setObjectName(QStringLiteral("BtnChoose"));
    // Never becomes the button that Enter presses, so Enter in the path field does not open the
    // folder dialog.
    FChoose->setAutoDefault(false);
    // The width is the text's width plus 16 pixels of padding, so the button stays small next to
    // the stretching field.
    FChoose->setFixedWidth(FChoose->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 16);
    FOk = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QString(), this);
    FOk->setObjectName(QStringLiteral("BtnOk"));
    FCancel = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), QString(), this);
    FCancel->setObjectName(QStringLiteral("BtnCancel"));
    // With auto-default, Enter presses whichever of the two buttons has focus.
    FOk->setAutoDefault(true);
    FCancel->setAutoDefault(true);

    auto *path = new QHBoxLayout;
    path->addWidget(FPath, 1);
    path->addWidget(FChoose);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(FOk);
    buttons->addWidget(FCancel);
    auto *l = new QVBoxLayout(this);
    l->addWidget(FLabelPath);
    l->addLayout(path);
    l->addStretch(1);
    l->addLayout(buttons);

    TInputBehaviour::Install(this, {FPath}, FOk, FCancel);
    connect(FChoose, &QPushButton::clicked, this, &TFormFilePathDetail::ChooseClick);
    connect(FOk, &QPushButton::clicked, this, &TFormFilePathDetail::OkClick);
    connect(FCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Runs after every widget exists, because it sets a text on each of them.
    Retranslate();
    FPath->setFocus();
}

TFormFilePathDetail::~TFormFilePathDetail()
{
    // Cleared only while it still points here, so another registered window is never unregistered
    // by this one.
    if (CurrentDetail() == this)
        CurrentDetail() = nullptr;
}

void TFormFilePathDetail::Retranslate()
{
    setWindowTitle(zorTr("TFormFilePathDetail.Caption"));
    FLabelPath->setText(zorTr("TFormFilePathDetail.Path"));
    FChoose->setToolTip(zorTr("TFormFilePathDetail.ChooseTitle"));
    FOk->setText(zorTr("TFormFilePathDetail.Ok"));
    FCancel->setText(zorTr("TFormFilePathDetail.Cancel"));
}

void TFormFilePathDetail::changeEvent(QEvent *e)
{
    // A language change re-applies every text; the base handler still runs for all events.
    if (e->type() == QEvent::LanguageChange)
        Retranslate();
    QDialog::changeEvent(e);
}

void TFormFilePathDetail::ChooseClick()
{
    const QString folder =
        zorFileDialogs::ChooseFolder(this, zorTr("TFormFilePathDetail.ChooseTitle"), FPath->text().trimmed());
    // On an empty result the field keeps its text. A chosen folder is shown with native separators
    // and a trailing separator.
    if (!folder.isEmpty())
        FPath->setText(StoredFolder(QDir::toNativeSeparators(folder)));
}

void TFormFilePathDetail::OkClick()
{
    // Normalized again here because the text may have been typed rather than chosen.
    if (!FFiles.ChangeFilePath(FFileId, StoredFolder(FPath->text()))) {
        // The cause is in the log; the window stays open with what was typed.
        ShowErrorMessage(strtxt_SaveFailed);
        return;
    }
    // The receiver is told only after a successful store. accept then makes ShowModal return true.
    zorPostMessage(FReceiver, WM_RECORD_CHANGED, enFile, FFileId);
    accept();
}
