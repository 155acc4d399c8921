/*
 * Builds and runs the dialog that sets which parties each user works with. The constructor reads
 * every user with his parties into the TUserCustConfigList model before the window shows. Picking
 * a user in the tree view rebuilds the two party lists from that user's Assigned and Others lists.
 * Each move calls Assign or Unassign on those objects and then rebuilds. OK hands the whole model
 * to SaveUserConfigs and closes only when that succeeds. Each list item carries a raw pointer to
 * its TCustConfig, which is owned by the selected user's lists.
 */
#include "frmUsrCustConfig.h"

#include "frmAppMessages.h"
#include "modCustConfig.h"
#include "modCustomerManager.h"
#include "zorCustomerImages.h"
#include "zorResources.h"

#include <QAction>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QListWidget *MakePartyList(QWidget *parent, const char *name)
{
    auto *list = new QListWidget(parent);
    list->setObjectName(QLatin1String(name));
    // Extended selection lets one click of "<" or ">" move several parties, because MoveItems
    // takes every selected item.
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setUniformItemSizes(true);
    list->setIconSize(QSize(16, 16));
    return list;
}

QToolButton *MoveButton(QWidget *parent, QAction *action)
{
    auto *b = new QToolButton(parent);
    // The default action gives the button its text, tooltip and trigger, so the button follows
    // whatever Retranslate sets on the action.
    b->setDefaultAction(action);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setMinimumWidth(44);
    return b;
}

TCustConfig *PartyOf(const QListWidgetItem *item)
{
    // Reads back the pointer that Rebuild stored under Qt::UserRole. It stays valid while the
    // party object lives in one of the selected user's two lists.
    return reinterpret_cast<TCustConfig *>(item->data(Qt::UserRole).value<quintptr>());
}

} // namespace

TFormUsrCustConfig::TFormUsrCustConfig(TCustomerManager *manager, TMode mode, QWidget *parent)
    : QDialog(parent), FManager(manager), FMode(mode)
{
    setObjectName(QStringLiteral("TFormUsrCustConfig"));
    FUsers = new TUserCustConfigList(this);

    // Each action is parented to the dialog and added to its actions. The object name is what
    // Action lookups and tests use to find it.
    auto action = [this](const char *name, const QString &text) {
        auto *a = new QAction(text, this);
        a->setObjectName(QLatin1String(name));
        addAction(a);
        return a;
    };
    FAkcMoveToUsr = action("AkcMoveToUsr", QStringLiteral("<"));
    FAkcMoveAllToUsr = action("AkcMoveAllToUsr", QStringLiteral("<<"));
    FAkcMoveToRest = action("AkcMoveToRest", QStringLiteral(">"));
    FAkcMoveAllToRest = action("AkcMoveAllToRest", QStringLiteral(">>"));
    // OK and Cancel get their texts only later, in Retranslate.
    FAkcOk = action("AkcOk", QString());
    FAkcOk->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    FAkcCancel = action("AkcCancel", QString());
    FAkcCancel->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));

    FGroupUsers = new QGroupBox(this);
    FUserView = new QTreeView(FGroupUsers);
    FUserView->setObjectName(QStringLiteral("ListUsers"));
    FUserView->setRootIsDecorated(false);
    FUserView->setItemsExpandable(false);
    FUserView->setUniformRowHeights(true);
    FUserView->setModel(FUsers);
    FUserView->setSelectionMode(QAbstractItemView::SingleSelection);
    (new QVBoxLayout(FGroupUsers))->addWidget(FUserView);

    FGroupAssigned = new QGroupBox(this);
    FAssigned = MakePartyList(FGroupAssigned, "ListAssigned");
    (new QVBoxLayout(FGroupAssigned))->addWidget(FAssigned);
    FGroupOthers = new QGroupBox(this);
    FOthers = MakePartyList(FGroupOthers, "ListOthers");
    (new QVBoxLayout(FGroupOthers))->addWidget(FOthers);

    auto *moves = new QVBoxLayout;
    // The stretches above and below centre the four move buttons between the two party lists.
    moves->addStretch(1);
    for (QAction *a : {FAkcMoveToUsr, FAkcMoveAllToUsr, FAkcMoveToRest, FAkcMoveAllToRest})
        moves->addWidget(MoveButton(this, a));
    moves->addStretch(1);

    auto *lists = new QHBoxLayout;
    // The stretch factors 3, 4 and 4 give the user tree three elevenths of the spare width and
    // each party list four elevenths.
    lists->addWidget(FGroupUsers, 3);
    lists->addWidget(FGroupAssigned, 4);
    lists->addLayout(moves);
    lists->addWidget(FGroupOthers, 4);

    FNote = new QLabel(this);
    FNote->setObjectName(QStringLiteral("LabelNote"));
    FNote->setWordWrap(true);
    FNote->setVisible(FMode != ModeChances);

    auto *ok = new QPushButton(this);
    ok->setObjectName(QStringLiteral("BtnOk"));
    auto *cancel = new QPushButton(this);
    cancel->setObjectName(QStringLiteral("BtnCancel"));
    // Both push buttons only trigger their actions, so clicks and any other trigger of an action
    // take the same path.
    connect(ok, &QPushButton::clicked, FAkcOk, &QAction::trigger);
    connect(cancel, &QPushButton::clicked, FAkcCancel, &QAction::trigger);
    // These connections are made before Retranslate runs, so the button texts set there reach the
    // buttons through the changed signal.
    connect(FAkcOk, &QAction::changed, ok, [ok, this] {
        ok->setText(FAkcOk->text());
        ok->setIcon(FAkcOk->icon());
    });
    connect(FAkcCancel, &QAction::changed, cancel, [cancel, this] {
        cancel->setText(FAkcCancel->text());
        cancel->setIcon(FAkcCancel->icon());
    });
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(FNote, 1);
    // A visible note takes the spare width itself; without it this stretch does that job.
    if (FNote->isHidden())
        buttons->addStretch(1); // OK and Cancel keep to the right
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(lists, 1);
    layout->addLayout(buttons);
    resize(960, 560);

    connect(FAkcMoveToUsr, &QAction::triggered, this, &TFormUsrCustConfig::MoveToUsr);
    connect(FAkcMoveToRest, &QAction::triggered, this, &TFormUsrCustConfig::MoveToRest);
    connect(FAkcMoveAllToUsr, &QAction::triggered, this, &TFormUsrCustConfig::MoveAllToUsr);
    connect(FAkcMoveAllToRest, &QAction::triggered, this, &TFormUsrCustConfig::MoveAllToRest);
    connect(FAkcOk, &QAction::triggered, this, &TFormUsrCustConfig::OkClick);
    connect(FAkcCancel, &QAction::triggered, this, &QDialog::reject);
    connect(FOthers, &QListWidget::itemDoubleClicked, this, &TFormUsrCustConfig::MoveToUsr);
    connect(FAssigned, &QListWidget::itemDoubleClicked, this, &TFormUsrCustConfig::MoveToRest);
    // Every change of the current user row refills both party lists.
    connect(FUserView->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TFormUsrCustConfig::Rebuild);

    Retranslate();
    // Everything is read before the window shows.
    FLoaded = FManager->LoadUserConfigs(*FUsers, FMode == ModeChances);
    if (!FLoaded)
        ShowErrorMessage(strtxt_LoadFailed);
    // With no users the current index stays invalid and both party lists stay empty.
    if (FUsers->Count() > 0)
        SelectUser(0);
}

TFormUsrCustConfig::~TFormUsrCustConfig() = default;

bool TFormUsrCustConfig::ShowModal(TCustomerManager *manager, TMode mode, QWidget *parent)
{
    // The dialog lives on the stack. Only OkClick accepts it, after a successful save, so Cancel
    // throws away every move made in memory.
    TFormUsrCustConfig w(manager, mode, parent);
    return w.exec() == QDialog::Accepted;
}

void TFormUsrCustConfig::Retranslate()
{
    // The rows follow TMode: 0 customers, 1 producers, 2 chances. The columns are the window
    // title, the assigned group title and the others group title. For example, ModeProducers takes
    // row 1.
    const QString *const titles[3][3] = {
        {&strtxtCustomerDetail_036, &strtxtCustomerDetail_038, &strtxtCustomerDetail_039},
        {&strtxtCustomerDetail_037, &strtxtCustomerDetail_040, &strtxtCustomerDetail_041},
        {&strtxtCustomerDetail_042, &strtxtCustomerDetail_043, &strtxtCustomerDetail_044},
    };
    const auto &t = titles[FMode];
    setWindowTitle(*t[0]);
    FGroupAssigned->setTitle(*t[1]);
    FGroupOthers->setTitle(*t[2]);
    FGroupUsers->setTitle(zorTr("TFormUsrCustConfig.UsersList"));
    FUsers->SetTitle(zorTr("TFormUsrCustConfig.ColUser"));
    // Both translated parts are escaped because the <b> markup makes the label render rich text.
    FNote->setText(QStringLiteral("<b>%1</b> %2")
                       .arg(zorTr("TFormUsrCustConfig.Note").toHtmlEscaped(),
                            zorTr("TFormUsrCustConfig.NoteText").toHtmlEscaped()));
    FAkcMoveToUsr->setToolTip(zorTr("TFormUsrCustConfig.AkcMoveToUsr"));
    FAkcMoveAllToUsr->setToolTip(zorTr("TFormUsrCustConfig.AkcMoveAllToUsr"));
    FAkcMoveToRest->setToolTip(zorTr("TFormUsrCustConfig.AkcMoveToRest"));
    FAkcMoveAllToRest->setToolTip(zorTr("TFormUsrCustConfig.AkcMoveAllToRest"));
    FAkcOk->setText(zorTr("TFormUsrCustConfig.AkcOk"));
    FAkcCancel->setText(zorTr("TFormUsrCustConfig.AkcCancel"));
}

void TFormUsrCustConfig::changeEvent(QEvent *e)
{
    // A language switch at run time re-runs Retranslate, so every text follows it.
    if (e->type() == QEvent::LanguageChange)
        Retranslate();
    QDialog::changeEvent(e);
}

TUserCustConfig *TFormUsrCustConfig::SelectedUser() const
{
    const QModelIndex i = FUserView->currentIndex();
    // An invalid current index gives null, and At gives null for a row out of range.
    return i.isValid() ? FUsers->At(i.row()) : nullptr;
}

void TFormUsrCustConfig::SelectUser(int row)
{
    FUserView->setCurrentIndex(FUsers->index(row, 0));
    Rebuild();
}

void TFormUsrCustConfig::Rebuild()
{
    const TUserCustConfig *user = SelectedUser();
    const TCustomerImageList &images = TCustomerImageList::ForKind(FManager->Kind);
    // Producers always show icon 0; other kinds show each party's own IconIndex.
    const bool producers = FManager->Kind == TCustomerManager::KindProducers;
    const auto fill = [&](QListWidget *list, const TCustConfigList *parties) {
        // Repaints are held off while the list is cleared and refilled item by item.
        list->setUpdatesEnabled(false);
        list->clear();
        if (parties) {
            // Only copied pointers are sorted, so the order of the user's own lists stays as it
            // is. The stable sort keeps parties with equal names in list order; the comparison
            // ignores case, so "alfa" comes before "Beta".
            std::vector<TCustConfig *> sorted;
            sorted.reserve(parties->size());
            for (const auto &p : *parties)
                sorted.push_back(p.get());
            std::stable_sort(sorted.begin(), sorted.end(), [](const TCustConfig *a, const TCustConfig *b) {
                return QString::compare(a->Name, b->Name, Qt::CaseInsensitive) < 0;
            });
            for (TCustConfig *p : sorted) {
                auto *item = new QListWidgetItem(images.Icon(producers ? 0 : p->IconIndex), p->Name);
                item->setData(Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(p)));
                list->addItem(item);
            }
        }
        list->setUpdatesEnabled(true);
    };
    // With no user selected both lists are just cleared.
    fill(FAssigned, user ? &user->Assigned : nullptr);
    fill(FOthers, user ? &user->Others : nullptr);
}

void TFormUsrCustConfig::MoveItems(const QList<QListWidgetItem *> &items, bool toUser)
{
    TUserCustConfig *user = SelectedUser();
    if (!user)
        return;
    // Each party pointer is read before Rebuild runs, because Rebuild clears the lists and deletes
    // these items.
    for (const QListWidgetItem *item : items) {
        // A party that is not on the expected side is ignored by Assign and Unassign.
        if (toUser)
            user->Assign(PartyOf(item));
        else
            user->Unassign(PartyOf(item));
    }
    Rebuild();
}

void TFormUsrCustConfig::MoveToUsr()
{
    MoveItems(FOthers->selectedItems(), true);
}

void TFormUsrCustConfig::MoveToRest()
{
    MoveItems(FAssigned->selectedItems(), false);
}

void TFormUsrCustConfig::MoveAllToUsr()
{
    TUserCustConfig *user = SelectedUser();
    if (!user)
        return;
    // Each Assign takes the last party out of Others, so the loop ends when Others is empty. The
    // display order does not depend on the order of these moves, because Rebuild sorts by name.
    while (!user->Others.empty())
        user->Assign(user->Others.back().get());
    Rebuild();
}

void TFormUsrCustConfig::MoveAllToRest()
{
    TUserCustConfig *user = SelectedUser();
    if (!user)
        return;
    while (!user->Assigned.empty())
        user->Unassign(user->Assigned.back().get());
    Rebuild();
}

void TFormUsrCustConfig::OkClick()
{
    // The Changed flags set by the moves are not cleared in memory, so OK sends the same changes
    // again after a failure.
    if (FManager->SaveUserConfigs(*FUsers)) {
        accept();
        return;
    }
    // Nothing of this save was kept; the moves stay for another try.
    ShowErrorMessage(strtxt_SaveFailed);
}
