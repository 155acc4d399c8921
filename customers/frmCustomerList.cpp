/*
 * Builds and drives the customer or producer list window: a toolbar of actions, a search panel and
 * a sorted grid view over the list owned by the manager. Every read goes through Reopen, which has
 * the manager read its list again with the search text and then restores a selection. Add, edit,
 * delete and move to chances call the manager or the party data window, then read again and select
 * the affected party or a neighbour. A registry of open windows shares one manager list among its
 * windows: when one closes, another of the same manager reads the list again, and the last one
 * closes it.
 */
#include "frmCustomerList.h"

#include "frmAppMessages.h"
#include "frmCustomerDetail.h"
#include "modCustomerGridList.h"
#include "modCustomerManager.h"
#include "modUserManager.h"
#include "zorCustomerImages.h"
#include "zorCustomerWindows.h"
#include "zorGridSearch.h"
#include "zorIniManager.h"
#include "zorChildMessages.h"
#include "zorNotify.h"
#include "zorResources.h"
#include "zorRights.h"
#include "zorStyle.h"
#include "zorToolBar.h"
#include "zorUser.h"

#include <QAction>
#include <QEvent>
#include <QFont>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalBlocker>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Every open list window; a manager has one list, shared by its windows.
QList<QPointer<TFormCustomerList>> &OpenLists()
{
    // Holds QPointers, so a destroyed window leaves a null entry; the destructor removes those as
    // well as its own.
    static QList<QPointer<TFormCustomerList>> lists;
    return lists;
}

QList<TSortedGridView::TColumn> ColumnsFor(bool producers)
{
    // The name column must stay first, because the icon format and the 320 px width cap both test
    // for column 0.
    QList<TSortedGridView::TColumn> c = {
        {QStringLiteral("NAZWA"), "TFormCustomerList.ColName", {}},
        {QStringLiteral("TYP_KLIENT"), "TFormCustomerList.ColType", {}},
        {QStringLiteral("TELEFON"), "TFormCustomerList.ColPhone", {}},
        {QStringLiteral("EMAIL"), "TFormCustomerList.ColEmail", {}},
        {QStringLiteral("WWW"), "TFormCustomerList.ColWww", {}},
        {QStringLiteral("FAX"), "TFormCustomerList.ColFax", {}},
        {QStringLiteral("NIP"), {}, QStringLiteral("NIP")},
        {QStringLiteral("REGON"), {}, QStringLiteral("REGON")},
        {QStringLiteral("AUTOR"), "TFormCustomerList.ColAuthor", {}},
    };
    // Producers have no customer type, so TYP_KLIENT at index 1 is dropped and every later column
    // moves one place left, leaving 8 columns.
    if (producers)
        c.removeAt(1);
    return c;
}

} // namespace

const char *TFormCustomerList::BrowseName(const TCustomerManager &manager)
{
    // For example, a producers manager gives "FormProducerListMDI"; any other kind gives the
    // customers' name.
    return manager.Kind == TCustomerManager::KindProducers ? BrowseProducersName : BrowseCustomersName;
}

TFormCustomerList::TFormCustomerList(const TCustomerListContext &context, bool picking, qint32 partyId, QWidget *parent)
    : QDialog(parent), FContext(context), FPicking(picking)
{
    // Registered first, so that any window's destructor can find this one as a sibling of the same
    // manager.
    OpenLists().append(this);
    // The object name tells picking from browsing, and browsing windows apart by kind.
    setObjectName(QLatin1String(picking ? PickName : BrowseName(*context.Manager)));

    FBar = zorMakeToolBar(this, QStringLiteral("ToolBarCustomerList"));
    auto action = [this](const char *name, QStyle::StandardPixmap icon) { return zorAddToolAction(FBar, name, icon); };
    FAkcAdd = action("AkcCustomerAdd", QStyle::SP_FileIcon);
    FAkcEdit = action("AkcCustomerEdit", QStyle::SP_FileDialogDetailedView);
    FAkcDel = action("AkcCustomerDel", QStyle::SP_TrashIcon);
    FBar->addSeparator();
    FAkcOpen = action("AkcCustomerOpen", QStyle::SP_DirOpenIcon);
    FAkcChance = action("AkcChanceAdd", QStyle::SP_ArrowRight);
    FBar->addSeparator();
    FAkcSearch = action("AkcCustomerSearch", QStyle::SP_FileDialogContentsView);
    FAkcSearch->setCheckable(true);
    // Kept so it can be hidden together with OK and Cancel when browsing.
    FOkSeparator = FBar->addSeparator();
    FAkcOk = action("AkcOk", QStyle::SP_DialogOkButton);
    FAkcCancel = action("AkcCancel", QStyle::SP_DialogCancelButton);

    FTitle = new QLabel(this);
    FTitle->setObjectName(QStringLiteral("LabelTitle"));
    QFont bold = FTitle->font();
    bold.setBold(true);
    FTitle->setFont(bold);

    FSearch = new TGridSearchPanel(SearchLength, this);

    FGrid = new QTableView(this);
    FGrid->setObjectName(QStringLiteral("GridCustomers"));
    FGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    FGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrid->setWordWrap(false);
    FGrid->verticalHeader()->hide();
    // Each row is the font height plus 6 px tall.
    FGrid->verticalHeader()->setDefaultSectionSize(FGrid->fontMetrics().height() + 6);
    FGrid->horizontalHeader()->setHighlightSections(false);
    FGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    FSearch->SetGrid(FGrid);

    TCustomerGridList *list = FContext.Manager->QCustomerList();
    // The sorted view sits on the manager's own list object, the same one used by every window of
    // that manager.
    FView = new TSortedGridView(list, ColumnsFor(IsProducers()), this);
    // The name shows the customer type's icon (a producer's own icon).
    const int kind = FContext.Manager->Kind;
    // The lambda captures the list and the kind, not the window. It overrides only the decoration
    // of column 0. sourceRow indexes the unsorted list: a producer always gets icon 0 of the
    // producer images, a customer the INDEX_IKONY value of its row.
    FView->SetFormat([list, kind](int sourceRow, int column, int role) -> std::optional<QVariant> {
        if (column != 0 || role != Qt::DecorationRole)
            return std::nullopt;
        const TCustomerImageList &images = TCustomerImageList::ForKind(kind);
        const int icon =
            kind == TCustomerManager::KindProducers ? 0 : list->Value(sourceRow, QStringLiteral("INDEX_IKONY")).toInt();
        return QVariant(images.Icon(icon));
    });
    FView->Attach(FGrid);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    layout->addWidget(FBar);
    layout->addWidget(FTitle);
    layout->addWidget(FSearch);
    layout->addWidget(FGrid, 1);

    // OK is disabled as well as hidden, because OkClick and RowDoubleClicked test isEnabled; so a
    // browsing double-click opens the party instead of accepting.
    if (!FPicking) {
        FAkcOk->setVisible(false);
        FAkcCancel->setVisible(false);
        FOkSeparator->setVisible(false);
        FAkcOk->setEnabled(false);
    }
    // Producers cannot be moved to the sales chances, so the action is disabled as well as hidden.
    if (IsProducers()) {
        FAkcChance->setVisible(false);
        FAkcChance->setEnabled(false);
    }
    // Checked once at construction; the action's state does not follow later changes.
    FAkcOpen->setEnabled(zorCustomerWindows::HasOpener());
    resize(900, 500);

    connect(FAkcSearch, &QAction::toggled, FSearch, &TGridSearchPanel::Toggle);
    // The lambda drops the signal's arguments, so Reopen gets 0 and keeps the row selected before.
    connect(FSearch, &TGridSearchPanel::Search, this, [this] { Reopen(); });
    connect(FAkcAdd, &QAction::triggered, this, &TFormCustomerList::AddClick);
    connect(FAkcEdit, &QAction::triggered, this, &TFormCustomerList::EditClick);
    connect(FAkcDel, &QAction::triggered, this, &TFormCustomerList::DeleteClick);
    connect(FAkcOpen, &QAction::triggered, this, &TFormCustomerList::OpenClick);
    connect(FAkcChance, &QAction::triggered, this, &TFormCustomerList::ChanceClick);
    connect(FAkcOk, &QAction::triggered, this, &TFormCustomerList::OkClick);
    connect(FAkcCancel, &QAction::triggered, this, &QDialog::reject);
    connect(FGrid, &QTableView::doubleClicked, this, &TFormCustomerList::RowDoubleClicked);
    connect(FGrid, &QWidget::customContextMenuRequested, this, &TFormCustomerList::ShowPopup);

    if (FContext.Manager->Settings)
        zorStyle::ApplyBarStyle(this, FContext.Manager->Settings->GetBarStyle());
    Retranslate();
    // Reads before sizing, so resizeColumnsToContents measures the rows actually read.
    Reopen(partyId);
    FGrid->resizeColumnsToContents();
    // Clamps each width to at least 60 px, at most 320 for the name and 180 for the rest: a 450 px
    // name column becomes 320, a 40 px FAX column 60.
    for (int c = 0; c < FView->columnCount(); ++c)
        FGrid->setColumnWidth(c, qBound(60, FGrid->columnWidth(c), c == 0 ? 320 : 180));
}

TFormCustomerList::~TFormCustomerList()
{
    FGrid->setModel(nullptr);
    auto &lists = OpenLists();
    lists.removeAll(this);
    // After this only live windows remain, so the loop below may dereference each entry.
    lists.removeAll(nullptr);
    // Another window of the same manager shows the list: it reads it again
    // for its own search instead of losing its rows.
    for (const QPointer<TFormCustomerList> &other : lists) {
        if (other->FContext.Manager == FContext.Manager) {
            other->Reopen();
            return;
        }
    }
    // Reached only when no other open window uses this manager.
    FContext.Manager->CloseCustomerList();
}

bool TFormCustomerList::PickCustomer(const TCustomerListContext &context, qint32 &id, QWidget *parent)
{
    // Without a manager no window opens and id stays as passed.
    if (!context.Manager)
        return false;
    // A stack window run by exec; its destructor then reads again or closes the manager's list.
    TFormCustomerList w(context, true, id, parent);
    if (w.exec() != QDialog::Accepted)
        return false;
    // id is overwritten only on accept; a non-positive selection still answers false.
    id = context.Manager->SelectedCustomer.Id;
    return id > 0;
}

bool TFormCustomerList::IsProducers() const
{
    return FContext.Manager->Kind == TCustomerManager::KindProducers;
}

void TFormCustomerList::Retranslate()
{
    const bool producers = IsProducers();
    const QString caption = producers ? strtxtCustomerDetail_020 : strtxtCustomerDetail_018;
    setWindowTitle(caption);
    // A picking window's title asks for a choice, while its caption stays the list's name.
    FTitle->setText(!FPicking ? caption : (producers ? strtxtCustomerDetail_021 : strtxtCustomerDetail_019));
    FAkcAdd->setText(zorTr("TFormCustomerList.AkcCustomerAdd"));
    FAkcEdit->setText(zorTr("TFormCustomerList.AkcCustomerEdit"));
    FAkcDel->setText(zorTr("TFormCustomerList.AkcCustomerDel"));
    FAkcOpen->setText(zorTr("TFormCustomerList.AkcCustomerOpen"));
    FAkcChance->setText(zorTr("TFormCustomerList.AkcChanceAdd"));
    FAkcChance->setToolTip(zorTr("TFormCustomerList.AkcChanceAddHint"));
    FAkcSearch->setText(zorTr("TFormCustomerList.AkcCustomerSearch"));
    FAkcOk->setText(zorTr("TFormCustomerList.AkcOk"));
    FAkcCancel->setText(zorTr("TFormCustomerList.AkcCancel"));
    FSearch->Label()->setText(zorTr("TFormCustomerList.SearchLabel"));
    FView->TitlesChanged();
}

void TFormCustomerList::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::LanguageChange)
        Retranslate();
    QDialog::changeEvent(e);
}

bool TFormCustomerList::event(QEvent *e)
{
    // Only the view style concerns a list window.
    if (zorChildMessages::Handle(this, e, {}))
        return true;
    return QDialog::event(e);
}

bool TFormCustomerList::Reopen(qint32 partyIdToSelect)
{
    // Stops a pending search tick, so a typed search does not cause a second read right after this
    // one.
    FSearch->Timer()->stop();
    // Taken before the read, which replaces the rows and with them the current index.
    const qint32 keep = partyIdToSelect > 0 ? partyIdToSelect : SelectedId();
    // A limited-access user's id limits the read to his configured parties; 0 reads all.
    const qint32 configUser = FContext.UserType == utLimitedAccess ? FContext.UserId : 0;
    // Counted even when the read fails.
    ++FReads;
    const bool read = FContext.Manager->OpenCustomerList(configUser, FSearch->Text());
    // A selection is tried even after a failed read, over whatever rows the view still has.
    if (!SelectParty(keep) && FView->rowCount() > 0)
        FGrid->selectRow(0);
    if (!read)
        ShowErrorMessage(strtxt_LoadFailed);
    return read;
}

bool TFormCustomerList::SelectParty(qint32 partyId)
{
    // Ids of 0 or less select nothing; RowOfId gives the sorted view's row.
    const int row = partyId > 0 ? FView->RowOfId(partyId) : -1;
    if (row < 0)
        return false;
    FGrid->selectRow(row);
    FGrid->scrollTo(FView->index(row, 0));
    return true;
}

qint32 TFormCustomerList::SelectedId() const
{
    const QModelIndex i = FGrid->currentIndex();
    return i.isValid() ? FView->IdAt(i.row()) : 0;
}

QString TFormCustomerList::SelectedText(const QString &column) const
{
    const QModelIndex i = FGrid->currentIndex();
    // Maps the sorted row to the source row, because Text reads the unsorted list.
    return i.isValid() ? FView->List()->Text(FView->SourceRow(i.row()), column) : QString();
}

void TFormCustomerList::OkClick()
{
    // Also guards against shortcuts and double-clicks in a browsing window, where OK is disabled.
    if (!FAkcOk->isEnabled())
        return;
    const qint32 id = SelectedId();
    if (id <= 0)
        return;
    // The manager keeps id and name; PickCustomer reads them back after exec.
    FContext.Manager->SetSelectedCustomer(id, SelectedText(QStringLiteral("NAZWA")));
    accept();
}

void TFormCustomerList::OpenClick()
{
    zorCustomerWindows::OpenCustomerWindow(SelectedId());
}

void TFormCustomerList::AddClick()
{
    // Id 0 adds; a cancelled or refused save answers false and the list stays as it is.
    if (!TFormCustomerDetail::ShowModal(FContext.Manager, FContext.UserId, FContext.UserType, FContext.Receiver, 0,
                                        this))
        return;
    {
        // The new party is shown among all, not only those found.
        const QSignalBlocker quiet(FSearch->Edit());
        FSearch->Edit()->clear();
    }
    Reopen(FContext.Manager->LastCustomerId);
}

void TFormCustomerList::EditClick()
{
    const qint32 id = SelectedId();
    if (id < 1)
        return;
    // The list is read again only when the change was saved.
    if (TFormCustomerDetail::ShowModal(FContext.Manager, FContext.UserId, FContext.UserType, FContext.Receiver, id,
                                       this))
        Reopen(id);
}

void TFormCustomerList::DeleteClick()
{
    const qint32 id = SelectedId();
    if (id <= 0)
        return;
    const QString name = SelectedText(QStringLiteral("NAZWA"));
    // The author comes from ID_AUTOR of the selected row's source row and decides the delete right
    // below.
    const qint32 author =
        FView->List()->Value(FView->SourceRow(FGrid->currentIndex().row()), QStringLiteral("ID_AUTOR")).toInt();
    if (!zorRights::MayDeleteRecord(FContext.UserType, FContext.UserId, author)) {
        ShowWarningMessage(strtxtCustomerDelete_007);
        return;
    }
    if (!AskConfirmation(zorFormat(strtxtCustomerDetail_016, name)))
        return;
    const int row = FGrid->currentIndex().row();
    // The neighbour is taken before the delete: the next row's id, or the previous row's when the
    // next one gives 0.
    const qint32 next = FView->IdAt(row + 1) ? FView->IdAt(row + 1) : FView->IdAt(row - 1);
    const TOutcome deleted = FContext.Manager->DeleteCustomer(id);
    if (!deleted) {
        ShowErrorMessage(zorFormat(strtxtCustomerDetail_017, name));
        // Deleted at another workstation: the list shows it no longer.
        if (deleted.Status == TOutcomeStatus::NotFound)
            Reopen(next);
        return;
    }
    Reopen(next);
    // Posted after the read again, with the entity code of the manager's kind.
    zorPostMessage(FContext.Receiver, WM_RECORD_DELETED, FContext.Manager->EntityCode(), id);
}

void TFormCustomerList::ChanceClick()
{
    const qint32 id = SelectedId();
    // Producers are refused here too, in case the slot is called directly.
    if (id <= 0 || IsProducers())
        return;
    if (!AskConfirmation(strtxtCustChanses_014))
        return;
    const int row = FGrid->currentIndex().row();
    const qint32 next = FView->IdAt(row + 1) ? FView->IdAt(row + 1) : FView->IdAt(row - 1);
    // The name and NIP passed come from the selected grid row, not from the manager.
    const TOutcome moved = FContext.Manager->MoveCustomerToChances(
        id, FContext.UserId, SelectedText(QStringLiteral("NAZWA")), SelectedText(QStringLiteral("NIP")));
    switch (moved.Status) {
    case TOutcomeStatus::Ok:
        Reopen(next);
        // Only customers reach this point, so the entity code is always enCustomer.
        zorPostMessage(FContext.Receiver, WM_RECORD_DELETED, enCustomer, id);
        break;
    case TOutcomeStatus::NotAuthor: ShowWarningMessage(strtxtCustChanses_021); break;
    case TOutcomeStatus::HasScales: ShowWarningMessage(strtxt_MoveHasScales); break;
    case TOutcomeStatus::NotFound:
        // Gone at another workstation meanwhile.
        ShowWarningMessage(strtxtCustChanses_015);
        Reopen(next);
        break;
    // Other failures keep the list and selection as they were.
    default: ShowErrorMessage(strtxtCustChanses_015); break;
    }
}

void TFormCustomerList::RowDoubleClicked()
{
    if (FAkcOk->isEnabled())
        OkClick();
    else
        OpenClick();
}

QMenu *TFormCustomerList::MakePopupMenu()
{
    // Browsing customers only; users and administrators add the customer to
    // a limited-access user's configuration. A failed assignment says nothing.
    if (FPicking || IsProducers() || !FContext.Users
        || !zorRights::Has(FContext.UserType, zorRights::TRight::AssignToRestricted))
        return nullptr;
    const qint32 partyId = SelectedId();
    if (partyId <= 0)
        return nullptr;
    // Parented to the window but owned by the caller; ShowPopup frees it when exec returns.
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("PopupCustomerList"));
    QMenu *sub = menu->addMenu(zorTr("TFormCustomerList.AddCustomerTo"));
    sub->setObjectName(QStringLiteral("MenuAddCustomerToUser"));
    TCustomerManager *manager = FContext.Manager;
    for (const TUserSimple &u : FContext.Users->GetRestrictedUsers()) {
        QAction *a =
            sub->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon), TUser::DisplayName(u.FirstName, u.LastName));
        const qint32 userId = u.Id;
        // Captures the party id at build time, so the assignment is for the row right-clicked,
        // whatever is selected later.
        connect(a, &QAction::triggered, this,
                [manager, userId, partyId] { manager->AssignCustomerToUser(userId, partyId); });
    }
    return menu;
}

void TFormCustomerList::ShowPopup(const QPoint &at)
{
    const QModelIndex i = FGrid->indexAt(at);
    // Selects the clicked row first so MakePopupMenu works on it; a click outside the rows keeps
    // the current selection.
    if (i.isValid())
        FGrid->selectRow(i.row());
    std::unique_ptr<QMenu> menu(MakePopupMenu());
    if (menu)
        menu->exec(FGrid->viewport()->mapToGlobal(at));
}
