/*
 * Builds a framed list with its add and delete buttons right-aligned below it, and keeps FItems
 * and the list widget's rows in step: SetItems rebuilds both and RemoveAt drops the same index
 * from both, so a list row is an index into FItems. The buttons only re-emit AddClicked and
 * DeleteClicked; the owner connects to these and decides what happens.
 */
#include "zorEventAssignBox.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TEventAssignBox::TEventAssignBox(const QString &name, QWidget *parent) : QGroupBox(parent)
{
    setObjectName(name);
    FList = new QListWidget(this);
    // Child names derive from the box's name: "Users" gives "UsersList", "UsersAdd" and
    // "UsersDelete".
    FList->setObjectName(name + QStringLiteral("List"));
    FList->setSelectionMode(QAbstractItemView::SingleSelection);
    FAdd = new QPushButton(this);
    FAdd->setObjectName(name + QStringLiteral("Add"));
    FDelete = new QPushButton(this);
    FDelete->setObjectName(name + QStringLiteral("Delete"));
    // Not auto-default, so Enter in the surrounding dialog does not press add or delete.
    for (QPushButton *b : {FAdd, FDelete})
        b->setAutoDefault(false);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(FAdd);
    buttons->addWidget(FDelete);
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(6, 6, 6, 6);
    // Stretch factor 1 gives the list all spare height; the button row keeps its own.
    l->addWidget(FList, 1);
    l->addLayout(buttons);

    connect(FAdd, &QPushButton::clicked, this, &TEventAssignBox::AddClicked);
    connect(FDelete, &QPushButton::clicked, this, &TEventAssignBox::DeleteClicked);
}

void TEventAssignBox::SetButtonTexts(const QString &add, const QString &remove)
{
    FAdd->setText(add);
    FDelete->setText(remove);
}

void TEventAssignBox::SetItems(const TAssignList &items)
{
    // The items are stored before the rows are rebuilt from them, so rows and FItems match one to
    // one.
    FItems = items;
    FList->clear();
    for (const TSimpleRec &item : FItems) {
        auto *line = new QListWidgetItem(item.Text, FList);
        // A scale's caption is often wider than its list.
        line->setToolTip(item.Text);
    }
    // The last item becomes current; an empty list leaves no row current.
    if (!FItems.isEmpty())
        FList->setCurrentRow(FItems.size() - 1);
}

int TEventAssignBox::SelectedIndex() const
{
    const int row = FList->currentRow();
    // A current row that is not also selected counts as none, as does a row beyond FItems.
    return row >= 0 && row < FItems.size() && FList->item(row)->isSelected() ? row : -1;
}

void TEventAssignBox::RemoveAt(int index)
{
    // Out-of-range indexes are ignored, including the -1 that SelectedIndex returns for no
    // selection.
    if (index < 0 || index >= FItems.size())
        return;
    FItems.removeAt(index);
    // takeItem only detaches the row from the list widget; the delete frees it.
    delete FList->takeItem(index);
}

void TEventAssignBox::SetListEnabled(bool on)
{
    FList->setEnabled(on);
}

void TEventAssignBox::SetAddState(bool visible, bool enabled)
{
    FAdd->setVisible(visible);
    FAdd->setEnabled(enabled);
}

void TEventAssignBox::SetDeleteState(bool visible, bool enabled)
{
    FDelete->setVisible(visible);
    FDelete->setEnabled(enabled);
}
