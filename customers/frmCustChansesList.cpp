/*
 * Builds the browsing window for sales chances: a toolbar of named actions, a search panel and a
 * sorted grid over the chance manager's list. Actions are created from a table and later found by
 * object name, which also forms their translation key. Every list change goes through Reopen,
 * which reopens the manager's list with the search text and a user filter, then reselects a kept
 * id. Add, edit, delete and moving a chance to the customers refresh the list and post record
 * messages to the receiver. Users with the right to assign to limited-access users also get a
 * context menu for showing all chances and for handing a chance to such a user.
 */
#include "frmCustChansesList.h"

#include "frmAppMessages.h"
#include "frmCustChanceDetail.h"
#include "modChanceManager.h"
#include "modCustomerGridList.h"
#include "modCustomerManager.h"
#include "modUserManager.h"
#include "zorCustomerImages.h"
#include "zorChanceWindows.h"
#include "zorGridSearch.h"
#include "zorNotify.h"
#include "zorResources.h"
#include "zorRights.h"
#include "zorToolBar.h"

#include <QAction>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
// One toolbar action: its object name, used for lookup and translation, and its standard icon.
struct TActionDef {
    const char *Name;
    QStyle::StandardPixmap Icon;
};
// Each entry becomes one QAction, in this order, in FActions.
const TActionDef Actions[] = {
    {"AkcCustomerRefreshList", QStyle::SP_BrowserReload},
    {"AkcCustomerAdd", QStyle::SP_FileIcon},
    {"AkcCustomerEdit", QStyle::SP_FileDialogDetailedView},
    {"AkcCustomerDel", QStyle::SP_TrashIcon},
    {"AkcCustomer", QStyle::SP_FileDialogContentsView},
    {"AkcCustomerAddToCust", QStyle::SP_ArrowLeft},
    {"AkcCustomerSearch", QStyle::SP_FileDialogStart},
    {"actShowAllChances", QStyle::SP_FileDialogListView},
    {"AkcOk", QStyle::SP_DialogOkButton},
    {"AkcCancel", QStyle::SP_DialogCancelButton},
};

// Each column gives the list field it shows and the translation key of its heading. The icon
// column has no key and a fixed "  @" heading.
QList<TSortedGridView::TColumn> GridColumns()
{
    return {
        {QStringLiteral("INDEX_IKONY"), {}, QStringLiteral("  @")},
        {QStringLiteral("NAZWA"), "TFormCustChansesList.ColName"},
        {QStringLiteral("TYP_KLIENT"), "TFormCustChansesList.ColType"},
        {QStringLiteral("SZANSA_PROCENT"), "TFormCustChansesList.ColChance"},
        {QStringLiteral("TELEFON"), "TFormCustChansesList.ColPhone"},
        {QStringLiteral("EMAIL"), "TFormCustChansesList.ColEmail"},
        {QStringLiteral("WWW"), "TFormCustChansesList.ColWww"},
        {QStringLiteral("FAX"), "TFormCustChansesList.ColFax"},
        {QStringLiteral("AUTOR"), "TFormCustChansesList.ColAuthor"},
    };
}
} // namespace

TFormCustChansesList::TFormCustChansesList(const TScaleWindowContext &context, TChanceManager *chances, QWidget *parent)
    : QWidget(parent), FContext(context), FChances(chances)
{
    setObjectName(QLatin1String(WindowName));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(860, 480);

    // The actions are created without text; Retranslate sets their text later.
    for (const TActionDef &d : Actions) {
        auto *a = new QAction(style()->standardIcon(d.Icon), QString(), this);
        a->setObjectName(QLatin1String(d.Name));
        FActions << a;
    }
    // The search action is checkable because its toggled signal shows and hides the search panel.
    Action("AkcCustomerSearch")->setCheckable(true);
    // A browsing window: no OK or Cancel.
    Action("AkcOk")->setEnabled(false);
    for (const char *name : {"AkcOk", "AkcCancel"})
        Action(name)->setVisible(false);

    QToolBar *bar = zorMakeToolBar(this, QStringLiteral("ToolBarChances"));
    // An empty name stands for a separator, which is why *name is tested.
    for (const char *name : {"AkcCustomerRefreshList", "AkcCustomerAdd", "AkcCustomerEdit", "AkcCustomerDel", "",
                             "AkcCustomer", "AkcCustomerAddToCust", "", "AkcCustomerSearch"}) {
        if (*name)
            bar->addAction(Action(name));
        else
            bar->addSeparator();
    }
    // The separator before OK and Cancel is hidden together with them.
    QAction *okSeparator = bar->addSeparator();
    okSeparator->setVisible(false);
    bar->addAction(Action("AkcOk"));
    bar->addAction(Action("AkcCancel"));

    FTitle = new QLabel(this);
    FTitle->setObjectName(QStringLiteral("LabelTitle"));
    QFont tf = FTitle->font();
    tf.setBold(true);
    FTitle->setFont(tf);
    FTitle->setContentsMargins(6, 4, 6, 4);

    FSearch = new TGridSearchPanel(SearchMaxLength, this);
    FGrid = new QTableView(this);
    FGrid->setObjectName(QStringLiteral("GridChances"));
    FGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    FGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrid->verticalHeader()->hide();
    FGrid->verticalHeader()->setDefaultSectionSize(22);
    FGrid->horizontalHeader()->setStretchLastSection(true);
    FSearch->SetGrid(FGrid);

    // The view reads rows from the chance manager's list. The formatter's lists and the grid all
    // read from that same object.
    FView = new TSortedGridView(FChances->QChancesList(), GridColumns(), this);
    // Returning nullopt leaves the cell to the view's default. The icon column draws an icon only
    // for rows with an id above 0, and is otherwise empty. The chance column turns a stored 40
    // into "40 %", right-aligned.
    FView->SetFormat([this](int row, int column, int role) -> std::optional<QVariant> {
        TCustomerGridList *list = FChances->QChancesList();
        if (column == ColIcon) {
            if (role == Qt::DecorationRole && list->IdAt(row) > 0)
                return QVariant(
                    TCustomerImageList::Customers().Icon(list->Value(row, QStringLiteral("INDEX_IKONY")).toInt()));
            return QVariant();
        }
        if (column == ColChance) {
            if (role == Qt::DisplayRole)
                return QVariant(QStringLiteral("%1 %").arg(list->Value(row, QStringLiteral("SZANSA_PROCENT")).toInt()));
            if (role == Qt::TextAlignmentRole)
                return QVariant(int(Qt::AlignRight | Qt::AlignVCenter));
        }
        return std::nullopt;
    });
    FView->Attach(FGrid);
    // Widths are set after Attach, because the grid has its columns only once the view is
    // attached.
    FGrid->setColumnWidth(ColIcon, 34);
    FGrid->setColumnWidth(ColName, 220);
    FGrid->setColumnWidth(ColType, 110);
    FGrid->setColumnWidth(ColChance, 80);
    FGrid->setColumnWidth(ColPhone, 100);
    FGrid->setColumnWidth(ColEmail, 130);
    FGrid->setColumnWidth(ColWww, 110);
    FGrid->setColumnWidth(ColFax, 90);

    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    l->addWidget(bar);
    l->addWidget(FTitle);
    l->addWidget(FSearch);
    l->addWidget(FGrid, 1);

    // Each action name is paired with its slot so that all connections are made in one loop.
    const std::pair<const char *, void (TFormCustChansesList::*)()> handlers[] = {
        {"AkcCustomerRefreshList", &TFormCustChansesList::RefreshClick},
        {"actShowAllChances", &TFormCustChansesList::ShowAllClick},
        {"AkcCustomerAdd", &TFormCustChansesList::AddClick},
        {"AkcCustomerEdit", &TFormCustChansesList::EditClick},
        {"AkcCustomer", &TFormCustChansesList::OpenClick},
        {"AkcCustomerDel", &TFormCustChansesList::DeleteClick},
        {"AkcCustomerAddToCust", &TFormCustChansesList::AddToCustClick},
    };
    for (const auto &[name, handler] : handlers)
        connect(Action(name), &QAction::triggered, this, handler);
    connect(Action("AkcCustomerSearch"), &QAction::toggled, FSearch, &TGridSearchPanel::Toggle);
    // Running a search reuses ShowAllClick, so a search follows the same user filter as showing
    // all.
    connect(FSearch, &TGridSearchPanel::Search, this, &TFormCustChansesList::ShowAllClick);
    connect(FGrid, &QAbstractItemView::doubleClicked, this, &TFormCustChansesList::OpenClick);

    // Users and administrators: show all, and hand a chance to a
    // limited-access user.
    if (zorRights::Has(FContext.User.UserType, zorRights::TRight::AssignToRestricted)) {
        FPopup = new QMenu(this);
        FPopup->setObjectName(QStringLiteral("PopupChances"));
        FPopup->addAction(Action("actShowAllChances"));
        FUserMenu = FPopup->addMenu(QString());
        FUserMenu->setObjectName(QStringLiteral("MenuAddChanceToUser"));
        connect(FPopup, &QMenu::aboutToShow, this, &TFormCustChansesList::FillUserMenu);
        FGrid->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(FGrid, &QWidget::customContextMenuRequested, this,
                [this](const QPoint &at) { FPopup->exec(FGrid->viewport()->mapToGlobal(at)); });
    }
    Retranslate();
    // The list is first loaded at construction, with no chance current yet.
    RefreshClick();
}

TFormCustChansesList::~TFormCustChansesList()
{
    // The manager's list stays open for the window's lifetime and is closed only here.
    FChances->CloseChancesList();
}

QAction *TFormCustChansesList::Action(const char *name) const
{
    // This is a linear search by object name. An unknown name gives null.
    for (QAction *a : FActions) {
        if (a->objectName() == QLatin1String(name))
            return a;
    }
    return nullptr;
}

QString TFormCustChansesList::ListCaption() const
{
    return strtxtCustChanses_001;
}

void TFormCustChansesList::Retranslate()
{
    setWindowTitle(strtxtCustChanses_001);
    FTitle->setText(zorTr("TFormCustChansesList.Title"));
    FSearch->Label()->setText(zorTr("TFormCustChansesList.Search"));
    // The translation key is the class prefix plus the object name, for example
    // "TFormCustChansesList.AkcCustomerAdd".
    for (QAction *a : FActions) {
        const QByteArray id = "TFormCustChansesList." + a->objectName().toLatin1();
        a->setText(zorTr(id.constData()));
    }
    if (FUserMenu)
        FUserMenu->setTitle(zorTr("TFormCustChansesList.AddChanceToUser"));
    // The view is told that the texts changed so it can reread its column headings.
    FView->TitlesChanged();
}

void TFormCustChansesList::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::LanguageChange)
        Retranslate();
    QWidget::changeEvent(e);
}

void TFormCustChansesList::FillUserMenu()
{
    // The menu is rebuilt each time the popup opens, so it lists the restricted users as they are
    // at that moment.
    FUserMenu->clear();
    // Without a user manager the menu stays empty and its enabled state is left as it was.
    if (!FContext.Users)
        return;
    for (const TUserSimple &u : FContext.Users->GetRestrictedUsers()) {
        QAction *a = FUserMenu->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon),
                                          TUser::DisplayName(u.FirstName, u.LastName));
        const qint32 userId = u.Id;
        // userId is captured by value, since u goes out of scope when the loop ends.
        connect(a, &QAction::triggered, this, [this, userId] { AssignToUser(userId); });
    }
    // The submenu is enabled only when a chance is current and at least one restricted user
    // exists.
    FUserMenu->setEnabled(CurrentId() > 0 && !FUserMenu->isEmpty());
}

void TFormCustChansesList::AssignToUser(qint32 userId)
{
    const qint32 id = CurrentId();
    // Nothing happens without a current chance or a customers manager.
    if (id <= 0 || !FContext.Customers)
        return;
    if (!FContext.Customers->AssignCustomerToUser(userId, id))
        ShowErrorMessage(strtxt_SaveFailed);
}

// --- The list

void TFormCustChansesList::Reopen(qint32 userId, qint32 keepId)
{
    // The search timer is stopped so that a pending search does not reopen the list a second time.
    FSearch->Timer()->stop();
    FChances->OpenChancesList(FSearch->Text(), userId);
    // If keepId is not found after reopening, the first row becomes current instead.
    if (!SelectId(keepId) && FView->rowCount() > 0)
        FGrid->setCurrentIndex(FView->index(0, ColName));
}

void TFormCustChansesList::RefreshClick()
{
    // Refresh always filters by the signed-in user's own id.
    Reopen(FContext.User.Id, CurrentId());
}

void TFormCustChansesList::ShowAllClick()
{
    // A limited-access user stays filtered by their own id; every other user type passes 0.
    Reopen(FContext.User.UserType == utLimitedAccess ? FContext.User.Id : 0, CurrentId());
}

qint32 TFormCustChansesList::CurrentId() const
{
    const QModelIndex current = FGrid->currentIndex();
    // With no current cell the result is 0, which every action treats as "nothing selected".
    return current.isValid() ? FView->IdAt(current.row()) : 0;
}

bool TFormCustChansesList::SelectId(qint32 id)
{
    // Ids of 0 or less are never looked up.
    const int row = id > 0 ? FView->RowOfId(id) : -1;
    if (row < 0)
        return false;
    FGrid->setCurrentIndex(FView->index(row, ColName));
    FGrid->scrollTo(FView->index(row, ColName));
    return true;
}

QString TFormCustChansesList::CurrentText(const char *column) const
{
    const QModelIndex current = FGrid->currentIndex();
    if (!current.isValid())
        return {};
    // The view row is mapped through SourceRow because the grid shows the sorted view, not the
    // list's own order.
    return FChances->QChancesList()->Text(FView->SourceRow(current.row()), QLatin1String(column));
}

// --- Actions

void TFormCustChansesList::AddClick()
{
    // The detail window gets the customers manager from the context and the chance manager of this
    // window.
    if (TFormCustChanceDetail::ShowModal(FContext.Customers, FChances, FContext.User.Id, FContext.User.UserType,
                                         FContext.Receiver, 0, this)) {
        RefreshClick();
        // The new chance is selected by LastChanceId once the list has been refreshed.
        SelectId(FChances->LastChanceId);
    }
}

void TFormCustChansesList::EditClick()
{
    const qint32 id = CurrentId();
    if (id < 1)
        return;
    if (TFormCustChanceDetail::ShowModal(FContext.Customers, FChances, FContext.User.Id, FContext.User.UserType,
                                         FContext.Receiver, id, this)) {
        RefreshClick();
        SelectId(id);
    }
}

void TFormCustChansesList::OpenClick()
{
    // The current id is passed as it stands, including 0 when no row is current.
    zorChanceWindows::OpenChanceWindow(CurrentId());
}

void TFormCustChansesList::DeleteClick()
{
    const qint32 id = CurrentId();
    if (id < 1)
        return;
    const QString name = CurrentText("NAZWA");
    // Users and limited-access users delete only the chances they added.
    const int type = FContext.User.UserType;
    // The author check compares the row's ID_AUTOR text, read as a number, with the signed-in
    // user's id.
    if ((type == utUser || type == utLimitedAccess) && CurrentText("ID_AUTOR").toInt() != FContext.User.Id) {
        ShowWarningMessage(strtxtCustomerDelete_007);
        return;
    }
    if (!AskConfirmation(zorFormat(strtxtCustomerDetail_016, name)))
        return;
    const TOutcome deleted = FChances->DeleteChance(id);
    // The list is refreshed whether or not the delete succeeded, so it shows the real state of the
    // table.
    RefreshClick();
    if (!deleted.Ok()) {
        ShowErrorMessage(zorFormat(strtxtCustomerDetail_017, name));
        return;
    }
    zorPostMessage(FContext.Receiver, WM_RECORD_DELETED, enChance, id);
}

void TFormCustChansesList::AddToCustClick()
{
    const qint32 id = CurrentId();
    if (id < 1)
        return;
    const QString name = CurrentText("NAZWA");
    // The NIP is read before the question, because the move and its duplicate message both need
    // it.
    const QString nip = CurrentText("NIP");
    if (!AskConfirmation(zorFormat(strtxtCustChanses_008, name)))
        return;
    // The chance is moved with the signed-in user, its name and its NIP.
    const TOutcome moved = FChances->ChanceToCustomer(id, FContext.User.Id, name, nip);
    switch (moved.Status) {
    case TOutcomeStatus::Ok:
        RefreshClick();
        // The party keeps its id as a customer.
        zorPostMessage(FContext.Receiver, WM_RECORD_ADDED, enCustomer, id);
        return;
    // A duplicate name reports the chance's name, and a duplicate NIP reports the NIP.
    case TOutcomeStatus::DuplicateName: ShowErrorMessage(zorFormat(strtxtCustChanses_011, name)); return;
    case TOutcomeStatus::DuplicateNip: ShowErrorMessage(zorFormat(strtxtCustChanses_010, nip)); return;
    case TOutcomeStatus::NotAuthor: ShowErrorMessage(strtxtCustChanses_022); return;
    default:
        ShowErrorMessage(zorFormat(strtxtCustChanses_009, name));
        // A chance removed elsewhere leaves the list.
        RefreshClick();
        return;
    }
}
