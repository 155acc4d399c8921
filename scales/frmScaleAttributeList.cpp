/*
 * Shows every scale attribute as a checkable line and lets the user add, edit and delete
 * attributes through the dictionary detail window and source. Refill is the one place that reads
 * the attributes, always checking them against the ids given at opening, and it enables OK only
 * after a complete read. OkClick hands every line with its check state to TakeCheckedAttributes
 * and then accepts. A function-local QPointer tracks the open instance; the constructor sets it
 * and the destructor clears it while it still refers to this dialog. Deletions are posted to the
 * receiver as record-deleted messages.
 */
#include "frmScaleAttributeList.h"

#include "frmAppMessages.h"
#include "frmScaleAttributeDetail.h"
#include "modScaleManager.h"
#include "zorDictSource.h"
#include "zorIniManager.h"
#include "zorNotify.h"
#include "zorResources.h"
#include "zorStyle.h"
#include "zorToolBar.h"

#include <QAction>
#include <QEvent>
#include <QListWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
QPointer<TFormScaleAttributeList> &OpenList()
{
    static QPointer<TFormScaleAttributeList> list;
    return list;
}

// The item data role that holds the attribute id; Qt::UserRole + 1 keeps it apart from Qt's
// standard roles.
constexpr int IdRole = Qt::UserRole + 1;
} // namespace

TFormScaleAttributeList *TFormScaleAttributeList::Instance()
{
    return OpenList();
}

TFormScaleAttributeList::TFormScaleAttributeList(TScaleManager *manager, const QSet<qint32> &checkedIds,
                                                 QObject *receiver, QWidget *parent)
    : QDialog(parent), FManager(manager), FSource(TFormScaleAttributeDetail::Source(manager)),
      FOpeningChecks(checkedIds), FReceiver(receiver)
{
    OpenList() = this;
    setObjectName(QString::fromLatin1(WindowName));
    resize(420, 420);
    FBar = zorMakeToolBar(this, QStringLiteral("ToolBar"));
    FActAdd = zorAddToolAction(FBar, "actAdd", QStyle::SP_FileIcon);
    FActEdit = zorAddToolAction(FBar, "actEdit", QStyle::SP_FileDialogDetailedView);
    FActDelete = zorAddToolAction(FBar, "actDelete", QStyle::SP_TrashIcon);
    FBar->addSeparator();
    FActOk = zorAddToolAction(FBar, "actOk", QStyle::SP_DialogOkButton);
    FActCancel = zorAddToolAction(FBar, "actCancel", QStyle::SP_DialogCancelButton);
    FList = new QListWidget(this);
    FList->setObjectName(QStringLiteral("CheckList"));
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(4, 4, 4, 4);
    l->addWidget(FBar);
    l->addWidget(FList, 1);

    connect(FActAdd, &QAction::triggered, this, &TFormScaleAttributeList::AddClick);
    connect(FActEdit, &QAction::triggered, this, &TFormScaleAttributeList::EditClick);
    connect(FActDelete, &QAction::triggered, this, &TFormScaleAttributeList::DeleteClick);
    connect(FActOk, &QAction::triggered, this, &TFormScaleAttributeList::OkClick);
    connect(FActCancel, &QAction::triggered, this, &QDialog::reject);
    connect(FList, &QListWidget::itemDoubleClicked, this, &TFormScaleAttributeList::EditClick);

    // 0: no id to show, so the first line becomes current.
    Refill(0);
    if (TIniManager *ini = FManager->Settings)
        zorStyle::ApplyBarStyle(this, ini->GetBarStyle());
    Retranslate();
    // The width grows to fit the toolbar plus 16 pixels but never drops below the starting 420.
    resize(qMax(width(), FBar->sizeHint().width() + 16), height());
}

TFormScaleAttributeList::~TFormScaleAttributeList()
{
    if (OpenList() == this)
        OpenList() = nullptr;
}

void TFormScaleAttributeList::Retranslate()
{
    setWindowTitle(zorTr("TFormScaleAttributeList.Caption"));
    FActAdd->setText(zorTr("TFormDictList.Add"));
    FActEdit->setText(zorTr("TFormDictList.Edit"));
    FActDelete->setText(zorTr("TFormDictList.Delete"));
    FActOk->setText(zorTr("TFormDictList.Ok"));
    FActCancel->setText(zorTr("TFormDictList.Cancel"));
}

void TFormScaleAttributeList::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::LanguageChange)
        Retranslate();
    QDialog::changeEvent(e);
}

void TFormScaleAttributeList::Refill(qint32 idToShow)
{
    QList<TAttributeChoice> lines;
    const bool read = FManager->FillAttributeChoice(FOpeningChecks, lines);
    // A list read only in part must not hand back its checks: the
    // attributes missing from it would be taken off the scale.
    FActOk->setEnabled(read);
    if (!read)
        ShowErrorMessage(strtxt_LoadFailed);
    FList->clear();
    // An empty list gets row -1, meaning no current line; otherwise the first line is current
    // unless the id to show is found. For example, id 7 on the third line makes row 2 current.
    int current = lines.isEmpty() ? -1 : 0;
    for (const TAttributeChoice &c : lines) {
        auto *item = new QListWidgetItem(c.Attribute.Name, FList);
        item->setData(IdRole, c.Attribute.Id);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(c.Checked ? Qt::Checked : Qt::Unchecked);
        if (idToShow > 0 && c.Attribute.Id == idToShow)
            current = FList->count() - 1;
    }
    FList->setCurrentRow(current);
}

qint32 TFormScaleAttributeList::CurrentId() const
{
    const QListWidgetItem *item = FList->currentItem();
    // With no current item the id is 0, which the edit and delete guards refuse.
    return item ? item->data(IdRole).toInt() : 0;
}

QList<qint32> TFormScaleAttributeList::CheckedIds() const
{
    QList<qint32> ids;
    for (int i = 0; i < FList->count(); ++i)
        if (FList->item(i)->checkState() == Qt::Checked)
            ids.append(FList->item(i)->data(IdRole).toInt());
    return ids;
}

void TFormScaleAttributeList::AddClick()
{
    // Id 0 and an empty name open the detail window for a new attribute.
    TFormScaleAttributeDetail detail(FManager, FReceiver, 0, QString(), this);
    if (detail.exec() == QDialog::Accepted)
        Refill(FManager->LastScaleAttributeId);
}

void TFormScaleAttributeList::EditClick()
{
    const QListWidgetItem *item = FList->currentItem();
    const qint32 id = CurrentId();
    // Ids up to zorSystemRow::LastId are system rows and cannot be edited or deleted.
    if (!item || id <= zorSystemRow::LastId)
        return;
    TFormScaleAttributeDetail detail(FManager, FReceiver, id, item->text(), this);
    if (detail.exec() == QDialog::Accepted)
        Refill(id);
}

void TFormScaleAttributeList::DeleteClick()
{
    const QListWidgetItem *item = FList->currentItem();
    const qint32 id = CurrentId();
    if (!item || id <= zorSystemRow::LastId)
        return;
    const QString name = item->text();
    if (!AskConfirmation(zorFormat(strtxtScaleDetail_071, name)))
        return;
    if (!FSource->Delete(id)) {
        ShowErrorMessage(zorFormat(strtxtScaleDetail_072, name));
        return;
    }
    const int row = FList->currentRow();
    // The line after the deleted one becomes current, or else the one before; deleting the last of
    // three lines moves to the second. With neither line present, Refill(0) goes to the first
    // line.
    const QListWidgetItem *next = FList->item(row + 1) ? FList->item(row + 1) : FList->item(row - 1);
    Refill(next ? next->data(IdRole).toInt() : 0);
    zorPostMessage(FReceiver, WM_RECORD_DELETED, enScaleAttribute, id);
}

void TFormScaleAttributeList::OkClick()
{
    // The guard also holds for a direct call, such as a slot connection, while OK is disabled
    // after a partial read.
    if (!FActOk->isEnabled())
        return;
    QList<TAttributeChoice> lines;
    for (int i = 0; i < FList->count(); ++i) {
        const QListWidgetItem *item = FList->item(i);
        TAttributeChoice line;
        line.Attribute.Id = item->data(IdRole).toInt();
        line.Attribute.Name = item->text();
        line.Checked = item->checkState() == Qt::Checked;
        lines.append(line);
    }
    // Every line is passed, checked or not, with its name taken from the item text.
    FManager->TakeCheckedAttributes(lines);
    accept();
}
