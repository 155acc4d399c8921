/*
 * Runs the modal add or edit dialog for one dictionary entry, shaped by a TDictKind: a name edit
 * always, and a note edit only when NoteMaxLength is positive. A file-level QPointer records the
 * most recently constructed dialog for Current(), and the destructor clears it only if it still
 * points here. OkClick checks the name, the note length and any subclass fields in that order,
 * saves through TDictSource::SaveEntry, posts an added or changed message to the receiver and
 * accepts. A failed save shows a message and keeps the dialog open.
 */
#include "frmDictDetail.h"

#include "frmAppMessages.h"
#include "zorDictSource.h"
#include "zorInputBehaviour.h"
#include "zorNotify.h"
#include "zorResources.h"

#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace {
QPointer<TFormDictDetail> &CurrentDetail()
{
    // A single slot: constructing a second dialog replaces the first as the current one.
    static QPointer<TFormDictDetail> current;
    return current;
}

QString TextOf(const QString *text)
{
    // Turns a missing text pointer in TDictKind into an empty string.
    return text ? *text : QString();
}
} // namespace

TFormDictDetail *TFormDictDetail::Current()
{
    return CurrentDetail();
}

TFormDictDetail::TFormDictDetail(const TDictKind &kind, std::shared_ptr<TDictSource> source, QObject *receiver,
                                 qint32 id, const QString &name, const QString &note, QWidget *parent)
    : QDialog(parent), FKind(kind), FSource(std::move(source)), FReceiver(receiver), FId(id), FOriginalName(name)
{
    CurrentDetail() = this;
    setObjectName(QString::fromLatin1(FKind.DetailWindow));
    setModal(true);
    // Wider when a note edit will be shown.
    setMinimumWidth(FKind.NoteMaxLength > 0 ? 460 : 400);

    FHeader = new QLabel(this);
    FHeader->setObjectName(QStringLiteral("Header"));
    QFont hf = FHeader->font();
    hf.setBold(true);
    FHeader->setFont(hf);

    FName = new QLineEdit(this);
    FName->setObjectName(QStringLiteral("EditName"));
    FName->setMaxLength(FKind.NameMaxLength);
    // The name is cut to NameMaxLength characters; e.g. a 60-character name with a limit of 50
    // shows its first 50.
    FName->setText(name.left(FKind.NameMaxLength));
    FLabelName = new QLabel(this);
    FLabelName->setBuddy(FName);

    // Kept in FForm so a subclass can append its own rows through Form().
    auto *form = FForm = new QFormLayout;
    form->addRow(FLabelName, FName);
    if (FKind.NoteMaxLength > 0) {
        FNote = TInputBehaviour::MakeNoteEdit(this, QStringLiteral("EditNote"));
        FNote->setPlainText(note);
        FNote->setMinimumHeight(110);
        FLabelNote = new QLabel(this);
        FLabelNote->setBuddy(FNote);
        form->addRow(FLabelNote, FNote);
    }

    FOk = new QPushButton(this);
    FCancel = new QPushButton(this);
    FOk->setObjectName(QStringLiteral("ButtonOk"));
    FCancel->setObjectName(QStringLiteral("ButtonCancel"));
    FOk->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    FCancel->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    // A focused button takes Enter; the edits keep Enter for moving on.
    FOk->setAutoDefault(true);
    FCancel->setAutoDefault(true);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(FOk);
    buttons->addWidget(FCancel);
    auto *l = new QVBoxLayout(this);
    l->addWidget(FHeader);
    l->addLayout(form);
    l->addStretch(1);
    l->addLayout(buttons);

    connect(FOk, &QPushButton::clicked, this, &TFormDictDetail::OkClick);
    connect(FCancel, &QPushButton::clicked, this, &QDialog::reject);

    // Enter in the name moves to the note, or to the OK button when there is none.
    FInput = TInputBehaviour::Install(this, {FName}, FOk, FCancel);
    // The cast gives both branches of the conditional the same type.
    FInput->SetNext(FName, FNote ? static_cast<QWidget *>(FNote) : FOk);

    Retranslate();
}

TFormDictDetail::~TFormDictDetail()
{
    // Clears the slot only if no later dialog has taken it.
    if (CurrentDetail() == this)
        CurrentDetail() = nullptr;
}

void TFormDictDetail::Retranslate()
{
    // An id of 0 or below means a new entry; the edit title shows the name as it was when the
    // dialog opened, not as it is being edited.
    setWindowTitle(FId <= 0 ? TextOf(FKind.AddTitle) : zorFormat(TextOf(FKind.EditTitle), FOriginalName));
    // The header key is built from the kind's window name, e.g. a DetailWindow of "X" reads the
    // text "X.Header".
    FHeader->setText(zorTr(QByteArray(FKind.DetailWindow).append(".Header").constData()));
    FLabelName->setText(zorTr("TFormDictDetail.Name"));
    if (FLabelNote)
        FLabelNote->setText(zorTr("TFormDictDetail.Note"));
    FOk->setText(zorTr("TFormDictDetail.Ok"));
    FCancel->setText(zorTr("TFormDictDetail.Cancel"));
}

void TFormDictDetail::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::LanguageChange)
        Retranslate();
    QDialog::changeEvent(e);
}

void TFormDictDetail::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // After the window manager has activated the window.
    QTimer::singleShot(0, this, [this] { SafeSetFocus(FName); });
}

void TFormDictDetail::OkClick()
{
    const QString name = FName->text().trimmed();
    if (name.isEmpty()) {
        ShowWarningMessage(TextOf(FKind.NameMissing));
        SafeSetFocus(FName);
        return;
    }
    QString note;
    if (FNote) {
        note = FNote->toPlainText();
        // The limit is exclusive; e.g. with a limit of 500, a note of 499 characters passes and
        // one of 500 is refused.
        if (note.size() >= FKind.NoteMaxLength) {
            ShowWarningMessage(strtxt_NoteTooLong);
            SafeSetFocus(FNote);
            return;
        }
    }
    // Subclass checks run only after the name and the note have passed.
    if (!CheckExtraFields())
        return;
    const TOutcome saved = FSource->SaveEntry(FId, name, note, ExtraValues());
    if (saved.Ok()) {
        FSavedId = saved.Id;
        // A new entry reports the id the source returned; an edit reports the id the dialog was
        // opened with.
        if (FId <= 0)
            zorPostMessage(FReceiver, WM_RECORD_ADDED, FKind.EntityCode, saved.Id);
        else
            zorPostMessage(FReceiver, WM_RECORD_CHANGED, FKind.EntityCode, FId);
        accept();
        return;
    }
    // A failed save keeps the window open with the entry as typed.
    if (saved.Status == TOutcomeStatus::DuplicateName
        || (FKind.ExistsOnAnyFailure && saved.Status != TOutcomeStatus::ServerError
            && saved.Status != TOutcomeStatus::ConnectionLost)) {
        // A duplicate name is always reported as such; a kind with ExistsOnAnyFailure also treats
        // any failure other than a server error or a lost connection as a duplicate name.
        ShowInfoMessage(zorFormat(TextOf(FKind.NameExists), name));
        SafeSetFocus(FName);
        return;
    }
    // Every other failure gets the save-failure message for its status.
    ShowSaveFailure(saved.Status);
}
