/*
 * Edits a knowledge type in a modal window: its name, the description flag and its fields, which
 * live in the manager's shared TypeFields list. The constructor clears that list for a new type
 * (Id 0 or less) or loads it for an existing one, and disables OK when the load fails. The field
 * buttons open TFormKnowFieldDetail on the same list, and ShowFields rebuilds the list widget from
 * it, each line holding its TypeFields index under Qt::UserRole. Removing a field only marks it
 * Deleted. OkClick checks the name and the field count, calls SaveKnowType and, on success, posts
 * WM_RECORD_CHANGED to the receiver.
 */
#include "frmKnowTypeDetail.h"

#include "frmAppMessages.h"
#include "frmKnowFieldDetail.h"
#include "zorConstants.h"
#include "zorInputBehaviour.h"
#include "zorNotify.h"
#include "zorResources.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPolygonF>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// A map pin beside the address field; the other fields get a blank of the
// same size so that the names line up.
QIcon FieldIcon(bool address)
{
    // 16 by 16 pixels, the same as the list's icon size, so the blank icon takes up as much room
    // as the pin.
    QPixmap pin(16, 16);
    pin.fill(Qt::transparent);
    if (address) {
        QPainter p(&pin);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xD9, 0x34, 0x2B));
        // A triangle with its tip at the bottom under a circle makes the pin shape; the small
        // white circle drawn next is its centre dot.
        p.drawPolygon(QPolygonF({QPointF(3.5, 7.5), QPointF(12.5, 7.5), QPointF(8, 15.5)}));
        p.drawEllipse(QPointF(8, 6), 5, 5);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(8, 6), 2, 2);
    }
    return QIcon(pin);
}

// Same pattern as the field window: the static QPointer becomes null once the window is destroyed.
QPointer<TFormKnowTypeDetail> &CurrentWindow()
{
    static QPointer<TFormKnowTypeDetail> current;
    return current;
}
} // namespace

TFormKnowTypeDetail *TFormKnowTypeDetail::Current()
{
    return CurrentWindow();
}

TFormKnowTypeDetail::TFormKnowTypeDetail(TKnowledgeManager *manager, QObject *receiver, const TKnowType &type,
                                         QWidget *parent)
    : QDialog(parent), FManager(manager), FReceiver(receiver), FType(type)
{
    CurrentWindow() = this;
    setObjectName(QStringLiteral("TFormKnowTypeDetail"));
    setModal(true);
    setMinimumWidth(440);

    FName = new QLineEdit(this);
    FName->setObjectName(QStringLiteral("EditName"));
    FName->setMaxLength(TKnowledgeManager::TypeNameLength);
    FName->setText(FType.Name.left(TKnowledgeManager::TypeNameLength));
    FLabelName = new QLabel(this);
    FLabelName->setBuddy(FName);

    FFields = new QListWidget(this);
    FFields->setObjectName(QStringLiteral("FieldList"));
    FFields->setMinimumHeight(120);
    FFields->setIconSize(QSize(16, 16));
    FLabelFields = new QLabel(this);
    FLabelFields->setBuddy(FFields);
    // These buttons have autoDefault off, so they never become the default button when focused and
    // Enter stays with the OK and Cancel pair.
    auto button = [this](const char *name, QStyle::StandardPixmap icon) {
        auto *b = new QPushButton(style()->standardIcon(icon), QString(), this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        return b;
    };
    FAddField = button("ButtonAddField", QStyle::SP_FileIcon);
    FEditField = button("ButtonEditField", QStyle::SP_FileDialogDetailedView);
    FDeleteField = button("ButtonDeleteField", QStyle::SP_TrashIcon);
    FDescription = new QCheckBox(this);
    FDescription->setObjectName(QStringLiteral("CheckDescription"));
    // A new type has a description unless the user says otherwise.
    FDescription->setChecked(FType.Id <= 0 || FType.HasDescription);

    auto *fieldButtons = new QVBoxLayout;
    fieldButtons->addWidget(FAddField);
    fieldButtons->addWidget(FEditField);
    fieldButtons->addWidget(FDeleteField);
    fieldButtons->addStretch(1);
    auto *grid = new QGridLayout;
    grid->addWidget(FLabelName, 0, 0);
    grid->addWidget(FName, 0, 1, 1, 2);
    grid->addWidget(FLabelFields, 1, 0, Qt::AlignTop);
    grid->addWidget(FFields, 1, 1);
    // The description check box spans the list and button columns; column 1, the list, takes all
    // the extra width.
    grid->addLayout(fieldButtons, 1, 2);
    grid->addWidget(FDescription, 2, 1, 1, 2);
    grid->setColumnStretch(1, 1);

    FOk = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QString(), this);
    FCancel = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), QString(), this);
    FOk->setObjectName(QStringLiteral("ButtonOk"));
    FCancel->setObjectName(QStringLiteral("ButtonCancel"));
    FOk->setAutoDefault(true);
    FCancel->setAutoDefault(true);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(FOk);
    buttons->addWidget(FCancel);
    auto *l = new QVBoxLayout(this);
    l->addLayout(grid, 1);
    l->addLayout(buttons);

    connect(FAddField, &QPushButton::clicked, this, &TFormKnowTypeDetail::AddFieldClick);
    connect(FEditField, &QPushButton::clicked, this, &TFormKnowTypeDetail::EditFieldClick);
    connect(FDeleteField, &QPushButton::clicked, this, &TFormKnowTypeDetail::DeleteFieldClick);
    connect(FFields, &QListWidget::itemDoubleClicked, this, &TFormKnowTypeDetail::EditFieldClick);
    connect(FOk, &QPushButton::clicked, this, &TFormKnowTypeDetail::OkClick);
    connect(FCancel, &QPushButton::clicked, this, &QDialog::reject);
    TInputBehaviour *input = TInputBehaviour::Install(this, {FName}, FOk, FCancel);
    input->SetNext(FName, FAddField);

    // TypeFields is shared through the manager; clearing it for a new type keeps the fields of a
    // type edited earlier out of this one.
    if (FType.Id <= 0) {
        FManager->TypeFields.clear();
    } else if (!FManager->LoadTypeFields(FType.Id)) {
        // Saving without the fields read would look like a type without them.
        ShowErrorMessage(strtxt_LoadFailed);
        // Only OK is disabled; the field buttons still work on the list in memory, but nothing can
        // be saved.
        FOk->setEnabled(false);
    }
    // -1 matches no index, so the first listed line becomes current.
    ShowFields(-1);
    Retranslate();
}

TFormKnowTypeDetail::~TFormKnowTypeDetail()
{
    if (CurrentWindow() == this)
        CurrentWindow() = nullptr;
}

void TFormKnowTypeDetail::Retranslate()
{
    setWindowTitle(FType.Id <= 0 ? strtxtKnowDetail_011 : zorFormat(strtxtKnowDetail_012, FType.Name));
    FLabelName->setText(zorTr("TFormKnowTypeDetail.Name"));
    FLabelFields->setText(zorTr("TFormKnowTypeDetail.Fields"));
    FAddField->setText(zorTr("TFormKnowTypeDetail.AddField"));
    FEditField->setText(zorTr("TFormKnowTypeDetail.EditField"));
    FDeleteField->setText(zorTr("TFormKnowTypeDetail.DeleteField"));
    FDescription->setText(zorTr("TFormKnowTypeDetail.AddDescription"));
    FOk->setText(zorTr("TFormKnowTypeDetail.Ok"));
    FCancel->setText(zorTr("TFormKnowTypeDetail.Cancel"));
}

void TFormKnowTypeDetail::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::LanguageChange)
        Retranslate();
    QDialog::changeEvent(e);
}

void TFormKnowTypeDetail::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // Deferred so the name gets the focus after the window is shown.
    QTimer::singleShot(0, this, [this] { SafeSetFocus(FName); });
}

// The row of a line and its TypeFields index differ once lines are hidden: with fields 0 to 3 and
// field 1 deleted, row 1 holds index 2. A negative row or a row past the end finds no item and
// gives -1.
int TFormKnowTypeDetail::FieldIndexOfRow(int row) const
{
    const QListWidgetItem *item = row >= 0 ? FFields->item(row) : nullptr;
    return item ? item->data(Qt::UserRole).toInt() : -1;
}

void TFormKnowTypeDetail::ShowFields(int select)
{
    // The list is rebuilt from scratch each time, so every line's stored index matches the current
    // TypeFields.
    FFields->clear();
    const QIcon address = FieldIcon(true), plain = FieldIcon(false);
    for (int i = 0; i < FManager->TypeFields.size(); ++i) {
        const TKnowField &f = FManager->TypeFields.at(i);
        // Skipped entries stay in TypeFields, so the indexes of the others do not shift.
        if (!f.Active || f.Deleted)
            continue;
        auto *item = new QListWidgetItem(f.IsAddress ? address : plain, f.FieldName, FFields);
        item->setData(Qt::UserRole, i);
        if (i == select)
            FFields->setCurrentItem(item);
    }
    // Falls back to the first line when `select` is -1 or names a field that is not listed.
    if (!FFields->currentItem() && FFields->count() > 0)
        FFields->setCurrentRow(0);
}

void TFormKnowTypeDetail::AddFieldClick()
{
    // The limit is checked against the manager's ListedFieldCount before the field window opens.
    if (FManager->ListedFieldCount() >= TKnowledgeManager::MaxFields) {
        ShowWarningMessage(strtxtKnowDetail_016);
        return;
    }
    // A stack dialog with -1 edits a new field; exec() blocks until it closes.
    TFormKnowFieldDetail field(FManager, -1, this);
    if (field.exec() == QDialog::Accepted)
        ShowFields(int(FManager->TypeFields.size()) - 1);
}

void TFormKnowTypeDetail::EditFieldClick()
{
    const int index = FieldIndexOfRow(FFields->currentRow());
    if (index < 0)
        return;
    TFormKnowFieldDetail field(FManager, index, this);
    if (field.exec() == QDialog::Accepted)
        ShowFields(index);
}

void TFormKnowTypeDetail::DeleteFieldClick()
{
    // The row is kept to find the neighbouring line after the deletion.
    const int row = FFields->currentRow();
    const int index = FieldIndexOfRow(row);
    if (index < 0)
        return;
    if (!AskConfirmation(zorFormat(strtxtKnowDetail_017, FManager->TypeFields.at(index).FieldName)))
        return;
    // Removed on the server when the type is saved.
    FManager->TypeFields[index].Deleted = true;
    // ShowFields has not run yet, so the rows still match the old list: the line below is chosen,
    // else the line above. With rows 0 to 2 and row 2 deleted, row 3 gives -1 and row 1's index is
    // used; with no neighbour, -1 falls back to the first line.
    ShowFields(FieldIndexOfRow(row + 1) >= 0 ? FieldIndexOfRow(row + 1) : FieldIndexOfRow(row - 1));
}

void TFormKnowTypeDetail::OkClick()
{
    // OK is disabled after a failed field load; this check also stops any other route to the slot
    // from saving.
    if (!FOk->isEnabled())
        return;
    const QString name = FName->text().trimmed();
    if (name.isEmpty()) {
        ShowWarningMessage(strtxtKnowDetail_010);
        SafeSetFocus(FName);
        return;
    }
    // A type needs at least one listed field or a description.
    if (FManager->ListedFieldCount() == 0 && !FDescription->isChecked()) {
        ShowWarningMessage(strtxtKnowDetail_015);
        SafeSetFocus(FAddField);
        return;
    }
    // Only the id, the description flag and the trimmed name are passed here.
    const TOutcome saved = FManager->SaveKnowType(FType.Id, FDescription->isChecked(), name);
    switch (saved.Status) {
    case TOutcomeStatus::Ok:
        // saved.Id is passed on, which may differ from FType.Id when the type is new.
        zorPostMessage(FReceiver, WM_RECORD_CHANGED, enKnowledgeType, saved.Id);
        accept();
        return;
    // A duplicate name is reported as information, and the focus goes back to the name so it can
    // be changed.
    case TOutcomeStatus::DuplicateName:
        ShowInfoMessage(zorFormat(strtxtKnowDetail_009, name));
        SafeSetFocus(FName);
        return;
    default:
        // The window stays open with everything as typed.
        ShowErrorMessage(strtxt_SaveFailed);
        return;
    }
}
