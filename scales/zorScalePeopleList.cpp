/*
 * A widget listing the people of a record. FUsers holds the users in the same order as the tree's
 * top-level lines, so a line's row indexes its user, and every add and remove changes both
 * together. Adding goes through a chooser function, copied at construction from a program-wide
 * default and replaceable per list. Add is enabled only when the list is editable and has a
 * chooser, and Remove only when it is editable and a line is current. The texts are set again on
 * each language change.
 */
#include "zorScalePeopleList.h"

#include "frmAppMessages.h"
#include "zorResources.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
TScalePeopleList::TChooser &DefaultChooser()
{
    // The default starts empty, so lists built before SetDefaultChooser has run have no chooser
    // and a disabled add button.
    static TScalePeopleList::TChooser chooser;
    return chooser;
}
} // namespace

void TScalePeopleList::SetDefaultChooser(TChooser chooser)
{
    DefaultChooser() = std::move(chooser);
}

// The default chooser is copied here, so a later SetDefaultChooser does not reach lists that
// already exist.
TScalePeopleList::TScalePeopleList(QWidget *parent) : QWidget(parent), FChooser(DefaultChooser())
{
    FList = new QTreeWidget(this);
    FList->setObjectName(QStringLiteral("LVUsers"));
    FList->setColumnCount(1);
    FList->setRootIsDecorated(false);
    FList->setUniformRowHeights(true);
    FList->header()->setSectionsClickable(false);
    FAdd = new QPushButton(style()->standardIcon(QStyle::SP_FileDialogNewFolder), QString(), this);
    FAdd->setObjectName(QStringLiteral("BtnUserAdd"));
    FRemove = new QPushButton(style()->standardIcon(QStyle::SP_TrashIcon), QString(), this);
    FRemove->setObjectName(QStringLiteral("BtnUserDelete"));
    // Not auto-default, so Enter in an enclosing dialog does not press add or remove.
    for (QPushButton *b : {FAdd, FRemove})
        b->setAutoDefault(false);

    auto *buttons = new QVBoxLayout;
    buttons->addWidget(FAdd);
    buttons->addWidget(FRemove);
    // The stretch keeps both buttons at the top of their column.
    buttons->addStretch(1);
    auto *l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(FList, 1);
    l->addLayout(buttons);

    connect(FAdd, &QPushButton::clicked, this, &TScalePeopleList::AddClick);
    connect(FRemove, &QPushButton::clicked, this, &TScalePeopleList::RemoveClick);
    connect(FList, &QTreeWidget::currentItemChanged, this, &TScalePeopleList::UpdateButtons);
    Retranslate();
    UpdateButtons();
}

void TScalePeopleList::Retranslate()
{
    FList->setHeaderLabels({zorTr("TScalePeopleList.Column")});
    FAdd->setText(zorTr("TScalePeopleList.Add"));
    FRemove->setText(zorTr("TScalePeopleList.Remove"));
}

void TScalePeopleList::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::LanguageChange)
        Retranslate();
    QWidget::changeEvent(e);
}

void TScalePeopleList::SetUsers(const QList<TUser> &users)
{
    FUsers.clear();
    FList->clear();
    for (const TUser &u : users)
        AddUser(u);
    // An editable list starts on its first line; a shown one marks none.
    FList->setCurrentItem(FEditable ? FList->topLevelItem(0) : nullptr);
    UpdateButtons();
}

bool TScalePeopleList::AddUser(const TUser &user)
{
    // Duplicates are judged by Id only: a second user with the same Id is refused even when the
    // name differs.
    for (const TUser &u : FUsers) {
        if (u.Id == user.Id)
            return false;
    }
    FUsers.append(user);
    auto *item = new QTreeWidgetItem(FList, {user.DisplayName()});
    // Only an editable list moves the current line to the newly added user.
    if (FEditable)
        FList->setCurrentItem(item);
    UpdateButtons();
    return true;
}

QList<qint32> TScalePeopleList::UserIds() const
{
    QList<qint32> ids;
    for (const TUser &u : FUsers)
        ids.append(u.Id);
    return ids;
}

const TUser *TScalePeopleList::CurrentUser() const
{
    const int row = FList->indexOfTopLevelItem(FList->currentItem());
    // A row outside FUsers, including -1 when no line is current, gives null.
    return row >= 0 && row < FUsers.size() ? &FUsers[row] : nullptr;
}

void TScalePeopleList::SetChooser(TChooser chooser)
{
    FChooser = std::move(chooser);
    UpdateButtons();
}

void TScalePeopleList::SetEditable(bool editable)
{
    FEditable = editable;
    FAdd->setVisible(editable);
    FRemove->setVisible(editable);
    UpdateButtons();
}

void TScalePeopleList::UpdateButtons()
{
    FAdd->setEnabled(FEditable && bool(FChooser));
    FRemove->setEnabled(FEditable && CurrentUser());
}

void TScalePeopleList::AddClick()
{
    // This check also covers a direct slot call while the button is disabled.
    if (!FAdd->isEnabled())
        return;
    const TUser *current = CurrentUser();
    TUser chosen;
    // The current user's Id is passed as the preselection, or 0 when no line is current; a false
    // answer adds nothing.
    if (FChooser(current ? current->Id : 0, chosen))
        AddUser(chosen);
}

void TScalePeopleList::RemoveClick()
{
    const TUser *current = CurrentUser();
    if (!FRemove->isEnabled() || !current)
        return;
    if (!AskConfirmation(zorFormat(strtxtUserDelete_003, current->DisplayName())))
        return;
    // The same row leaves both FUsers and the tree, which keeps them aligned. takeTopLevelItem
    // only detaches the item, so the delete frees it.
    const int row = FList->indexOfTopLevelItem(FList->currentItem());
    FUsers.removeAt(row);
    delete FList->takeTopLevelItem(row);
    UpdateButtons();
}
