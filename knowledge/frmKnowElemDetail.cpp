/*
 * Edits one knowledge element of a given type in a modal dialog. The constructor reads the type's
 * fields through the manager, binds each element slot to the field at the same position, and
 * builds a label and edit per slot, hiding those without an active field; PlaceFields then lays
 * out the shown rows by hand. A static QPointer holds the latest window for Current(). OkClick
 * saves a trimmed copy of the element through the manager and, only on success, stores the
 * returned number and accepts.
 */
#include "frmKnowElemDetail.h"

#include "frmAppMessages.h"
#include "zorInputBehaviour.h"
#include "zorResources.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace {
QPointer<TFormKnowElemDetail> &CurrentWindow()
{
    // A QPointer becomes null by itself when its window is deleted, so Current() never returns a
    // destroyed window.
    static QPointer<TFormKnowElemDetail> current;
    return current;
}

constexpr int LabelLeft = 8;
constexpr int LabelWidth = 150;
// The edit column starts 8 pixels right of the labels: 8 + 150 + 8 = 166.
constexpr int EditLeft = LabelLeft + LabelWidth + 8;
constexpr int EditWidth = 320;
constexpr int EditHeight = 22;
constexpr int DescriptionHeight = 90;
} // namespace

TFormKnowElemDetail *TFormKnowElemDetail::Current()
{
    return CurrentWindow();
}

TFormKnowElemDetail::TFormKnowElemDetail(TKnowledgeManager *manager, const TKnowType &type, const TKnowElement &element,
                                         QWidget *parent)
    : QDialog(parent), FManager(manager), FType(type), FElement(element)
{
    CurrentWindow() = this;
    setObjectName(QStringLiteral("TFormKnowElemDetail"));
    setModal(true);
    // The element is tied to the type shown, whatever type and description field it came with.
    FElement.TypeId = FType.Id;
    FElement.Description.FieldId = FType.DescriptionFieldId;

    // The slot loop reads FManager->TypeFields, so the fields must be loaded first; a failed load
    // leaves OK disabled below.
    const bool fieldsRead = FManager->LoadTypeFields(FType.Id);
    FFieldArea = new QWidget(this);
    FFieldArea->setObjectName(QStringLiteral("Fields"));
    QList<QWidget *> order;
    for (int s = 0; s < TKnowElement::SlotCount; ++s) {
        // Slot s is the s-th field of the type; without one it stores nothing.
        const TKnowField field = s < FManager->TypeFields.size() ? FManager->TypeFields.at(s) : TKnowField();
        // Field id 0 marks a slot without a field: for a type with three fields, slots 3 and above
        // get 0 and stay hidden.
        FElement.Slots[s].FieldId = s < FManager->TypeFields.size() ? field.Id : 0;
        auto *label = new QLabel(field.FieldName, FFieldArea);
        auto *edit = new QLineEdit(FFieldArea);
        label->setObjectName(QStringLiteral("LabelSlot%1").arg(s + 1));
        edit->setObjectName(QStringLiteral("EditSlot%1").arg(s + 1));
        edit->setMaxLength(TKnowledgeManager::ValueLength);
        edit->setText(FElement.Slots[s].Text);
        label->setBuddy(edit);
        // A slot with an inactive field keeps its field id and text but is hidden; its edit still
        // holds the stored text, which OkClick saves back trimmed.
        const bool shown = FElement.Slots[s].FieldId > 0 && field.Active;
        label->setVisible(shown);
        edit->setVisible(shown);
        FLabels[s] = label;
        FEdits[s] = edit;
        order.append(edit);
    }
    FLabelDescription = new QLabel(FFieldArea);
    FDescription = TInputBehaviour::MakeNoteEdit(FFieldArea, QStringLiteral("EditDescription"));
    FDescription->setPlainText(FElement.Description.Text);
    FLabelDescription->setBuddy(FDescription);
    FLabelDescription->setVisible(FType.HasDescription);
    FDescription->setVisible(FType.HasDescription);

    FOk = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QString(), this);
    FCancel = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), QString(), this);
    FOk->setObjectName(QStringLiteral("ButtonOk"));
    FCancel->setObjectName(QStringLiteral("ButtonCancel"));
    FOk->setAutoDefault(true);
    FCancel->setAutoDefault(true);
    // A type whose fields could not be read cannot be filled in.
    FOk->setEnabled(fieldsRead);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(FOk);
    buttons->addWidget(FCancel);
    auto *l = new QVBoxLayout(this);
    l->addWidget(FFieldArea);
    l->addLayout(buttons);
    l->setSizeConstraint(QLayout::SetFixedSize);

    connect(FOk, &QPushButton::clicked, this, &TFormKnowElemDetail::OkClick);
    connect(FCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Enter moves through the shown edits to the description, then OK.
    TInputBehaviour *input = TInputBehaviour::Install(this, order, FOk, FCancel);
    if (FType.HasDescription) {
        // Finds the last visible slot edit from the end. isVisibleTo is used because the dialog is
        // not shown yet and isVisible would report false. Its Enter then goes to the description;
        // with no visible slot, nothing is linked.
        for (int s = TKnowElement::SlotCount - 1; s >= 0; --s) {
            if (FEdits[s]->isVisibleTo(FFieldArea)) {
                input->SetNext(FEdits[s], FDescription);
                break;
            }
        }
    }
    // Layout comes after all visibility is set, because PlaceFields skips hidden rows.
    PlaceFields();
    Retranslate();
    if (!fieldsRead)
        ShowErrorMessage(strtxt_LoadFailed);
}

TFormKnowElemDetail::~TFormKnowElemDetail()
{
    // Only cleared while it still points here; a newer window may have replaced it.
    if (CurrentWindow() == this)
        CurrentWindow() = nullptr;
}

void TFormKnowElemDetail::PlaceFields()
{
    // With two shown slots, rows sit at Top and Top + RowSpacing, the description at Top + 2 *
    // RowSpacing, and the area's height is that row plus 90 plus Top.
    int y = Top;
    int bottom = Top;
    for (int s = 0; s < TKnowElement::SlotCount; ++s) {
        if (!FEdits[s]->isVisibleTo(FFieldArea))
            continue;
        FLabels[s]->setGeometry(LabelLeft, y, LabelWidth, EditHeight);
        FEdits[s]->setGeometry(EditLeft, y, EditWidth, EditHeight);
        bottom = y + EditHeight;
        y += RowSpacing;
    }
    if (FDescription->isVisibleTo(FFieldArea)) {
        FLabelDescription->setGeometry(LabelLeft, y, LabelWidth, EditHeight);
        FDescription->setGeometry(EditLeft, y, EditWidth, DescriptionHeight);
        bottom = y + DescriptionHeight;
    }
    // The window's height follows the last shown control.
    FFieldArea->setFixedSize(EditLeft + EditWidth + LabelLeft, bottom + Top);
}

void TFormKnowElemDetail::Retranslate()
{
    // A number of 0 or below marks a new element; a saved one gets the other title.
    setWindowTitle(FElement.Number <= 0 ? strtxtKnowDetail_003 : strtxtKnowDetail_004);
    FLabelDescription->setText(zorTr("TFormKnowElemDetail.Description"));
    FOk->setText(zorTr("TFormKnowElemDetail.Ok"));
    FCancel->setText(zorTr("TFormKnowElemDetail.Cancel"));
}

void TFormKnowElemDetail::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::LanguageChange)
        Retranslate();
    QDialog::changeEvent(e);
}

void TFormKnowElemDetail::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // Focus is set from a zero-delay timer, once the show has been processed and isVisible holds
    // for the children; the first visible slot wins, otherwise the description.
    QTimer::singleShot(0, this, [this] {
        for (QLineEdit *edit : FEdits) {
            if (edit->isVisible()) {
                SafeSetFocus(edit);
                return;
            }
        }
        SafeSetFocus(FDescription);
    });
}

void TFormKnowElemDetail::OkClick()
{
    // Returns at once while OK is disabled, as after a failed field read.
    if (!FOk->isEnabled())
        return;
    const QString description = FDescription->toPlainText().trimmed();
    // The trimmed description is rejected at ValueLength characters or more, and only while it is
    // shown.
    if (FDescription->isVisibleTo(this) && description.size() >= TKnowledgeManager::ValueLength) {
        ShowWarningMessage(strtxt_NoteTooLong);
        SafeSetFocus(FDescription);
        return;
    }
    // The save works on a copy, so after a failure FElement is unchanged.
    TKnowElement element = FElement;
    element.Description.Text = description;
    for (int s = 0; s < TKnowElement::SlotCount; ++s)
        element.Slots[s].Text = FEdits[s]->text().trimmed();
    const TOutcome saved = FManager->SaveKnowElement(element);
    if (!saved.Ok()) {
        // Nothing was stored; the window keeps what was typed.
        ShowErrorMessage(strtxt_SaveFailed);
        return;
    }
    // The number the save returned is kept in FElement before the dialog closes with accept.
    FElement.Number = saved.Id;
    accept();
}
