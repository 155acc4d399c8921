/*
 * Shows the reminder list of TEventReminder in a tree and keeps it current. The constructor builds
 * the reminder object, binds the tree to its model and loads the default list. Change messages
 * that reach event() are passed to the reminder, which reloads its rows or updates them in place.
 * The current node decides which of the four pop-up commands are enabled, and each command reads
 * that node again when it runs. Column widths are shared out again on every show and every resize
 * of the tree's viewport, and one static pointer records the last window built so that Instance
 * can find it.
 */
#include "frmEventReminder.h"

#include "frmAppMessages.h"
#include "modEventManager.h"
#include "modEventModule.h"
#include "zorConstants.h"
#include "zorEventWindows.h"
#include "zorNotify.h"
#include "zorResources.h"
#include "zorRights.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QStyle>
#include <QTreeView>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The pointer lives in a function-local static and, being a QPointer, turns null by itself when
// its window is destroyed; the destructor also clears it, but only while it still points at that
// window.
QPointer<TFormEventReminder> &OpenWindow()
{
    static QPointer<TFormEventReminder> window;
    return window;
}

// Shares of columns 1 to 4 in tenths of a percent.
constexpr int Shares[] = {195, 195, 215, 395};

} // namespace

TFormEventReminder *TFormEventReminder::Instance()
{
    return OpenWindow();
}

TFormEventReminder::TFormEventReminder(const TScaleWindowContext &context, QWidget *parent)
    : QWidget(parent), FContext(context)
{
    // A window built while another exists takes its place as the one Instance returns.
    OpenWindow() = this;
    setObjectName(QString::fromLatin1(WindowName));
    setMinimumSize(MinimumWidth, MinimumHeight);
    resize(MinimumWidth + 80, MinimumHeight + 30);

    // The reminder is built before the tree because it supplies the tree's model, and as a child
    // of this window it is owned by it.
    FReminder = new TEventReminder(context.Events->Module().Connection(), context.Events->Ini(), context.User.Id,
                                   context.User.UserType, this);

    FTitle = new QLabel(this);
    FTitle->setObjectName(QStringLiteral("Title"));
    QFont tf = FTitle->font();
    tf.setBold(true);
    // The title is drawn a quarter larger than the inherited font, so 8 points become 10.
    tf.setPointSizeF(tf.pointSizeF() * 1.25);
    FTitle->setFont(tf);

    FTree = new QTreeView(this);
    FTree->setObjectName(QStringLiteral("TreeReminders"));
    FTree->setModel(FReminder->Model());
    FTree->setRootIsDecorated(false);
    FTree->setItemsExpandable(false);
    FTree->setExpandsOnDoubleClick(false);
    FTree->setUniformRowHeights(true);
    FTree->setAllColumnsShowFocus(true);
    FTree->setSelectionBehavior(QAbstractItemView::SelectRows);
    FTree->setSelectionMode(QAbstractItemView::SingleSelection);
    FTree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FTree->setContextMenuPolicy(Qt::CustomContextMenu);
    FTree->setIconSize(QSize(16, 16));
    FTree->setSortingEnabled(false);
    QHeaderView *h = FTree->header();
    h->setSectionsClickable(true);
    h->setSortIndicatorShown(false);
    h->setStretchLastSection(true);
    h->setSectionsMovable(false);
    // These widths hold only until the first show or viewport resize, when ApplyColumnShares
    // resizes the four share columns.
    for (int c = 0; c < TEventReminderModel::ColumnCount; ++c)
        h->resizeSection(c, InitialColumnWidths[c]);
    // The filter watches the viewport, not the tree, because the shares are computed from the
    // viewport's width.
    FTree->viewport()->installEventFilter(this);
    connect(h, &QHeaderView::sectionClicked, this, &TFormEventReminder::HeaderClicked);
    connect(FTree, &QAbstractItemView::doubleClicked, this, &TFormEventReminder::OpenCurrentEvent);
    connect(FTree, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        // A right click selects the node under it; elsewhere there is no menu.
        const QModelIndex index = FTree->indexAt(at);
        // Record gives null for an invalid index, so a click on empty space leaves the selection
        // as it was and opens no menu.
        if (!FReminder->Model()->Record(index))
            return;
        FTree->setCurrentIndex(index);
        if (QMenu *menu = MakeContextMenu()) {
            // A new menu is built for each click and deleted once exec returns.
            menu->exec(FTree->viewport()->mapToGlobal(at));
            delete menu;
        }
    });

    FActRefreshUser = new QAction(this);
    FActRefreshUser->setObjectName(QStringLiteral("actRefreshUser"));
    FActRefreshUser->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    connect(FActRefreshUser, &QAction::triggered, this, &TFormEventReminder::RefreshForUser);
    FActRefreshAdmin = new QAction(this);
    FActRefreshAdmin->setObjectName(QStringLiteral("actRefreshAdmin"));
    FActRefreshAdmin->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    connect(FActRefreshAdmin, &QAction::triggered, this, &TFormEventReminder::RefreshForAdmin);
    FActShowScale = new QAction(this);
    FActShowScale->setObjectName(QStringLiteral("actShowScale"));
    FActShowScale->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    connect(FActShowScale, &QAction::triggered, this, &TFormEventReminder::ShowScaleWindow);
    FActDelete = new QAction(this);
    FActDelete->setObjectName(QStringLiteral("actDelete"));
    FActDelete->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    connect(FActDelete, &QAction::triggered, this, &TFormEventReminder::DeleteEvent);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(FTitle);
    layout->addWidget(FTree, 1);

    Retranslate();
    UpdateActions();
    // The list is read while the window is being built, so a failed read shows its error before
    // the window is shown.
    Load(TEventReminder::LoadDefault);
}

TFormEventReminder::~TFormEventReminder()
{
    if (OpenWindow() == this)
        OpenWindow() = nullptr;
}

void TFormEventReminder::Retranslate()
{
    setWindowTitle(strtxtEventReminder_001);
    FTitle->setText(zorTr("TFormEventReminder.Title"));
    FActRefreshUser->setText(zorTr("TFormEventReminder.RefreshUser"));
    FActRefreshAdmin->setText(zorTr("TFormEventReminder.RefreshAdmin"));
    FActShowScale->setText(zorTr("TFormEventReminder.ShowScale"));
    FActDelete->setText(zorTr("TFormEventReminder.Delete"));
    FActDelete->setToolTip(zorTr("TFormEventReminder.DeleteHint"));
    FActDelete->setStatusTip(FActDelete->toolTip());
    FReminder->Model()->RetranslateHeaders();
}

void TFormEventReminder::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::LanguageChange)
        Retranslate();
    QWidget::changeEvent(e);
}

bool TFormEventReminder::event(QEvent *e)
{
    // Every message event of the program's type is consumed here, whether or not it concerns the
    // reminders; all other events go on to QWidget.
    if (e->type() == TZorMessageEvent::EventType()) {
        const auto *m = static_cast<TZorMessageEvent *>(e);
        // WParam carries the kind of record and LParam its id; a record change counts only for
        // kinds the reminder can update in place, and ReloadsOn decides for every other message.
        const int entity = int(m->WParam);
        const bool concerns = TEventReminder::ReloadsOn(m->Msg, entity)
                              || (m->Msg == WM_RECORD_CHANGED && TEventReminder::UpdatesInPlaceOn(entity));
        if (concerns) {
            // Whatever the change set off elsewhere runs first.
            QPointer<TFormEventReminder> alive(this);
            // Pending events may close and delete this window, so the guard is checked before any
            // member is touched again.
            QCoreApplication::processEvents();
            if (!alive)
                return true;
            // A false answer from the reminder is reported as a failed load; the actions are
            // refreshed in either case because the current row may have gone.
            if (!FReminder->HandleNotification(m->Msg, entity, qint32(m->LParam)))
                ShowErrorMessage(strtxt_LoadFailed);
            UpdateActions();
        }
        return true;
    }
    return QWidget::event(e);
}

void TFormEventReminder::Load(int mode)
{
    // UpdateActions runs before the error message, so the commands match whatever the model holds
    // after a failed read.
    const bool ok = FReminder->LoadReminders(mode);
    UpdateActions();
    if (!ok)
        ShowErrorMessage(strtxt_LoadFailed);
}

void TFormEventReminder::RefreshForUser()
{
    Load(TEventReminder::LoadForUser);
}

void TFormEventReminder::RefreshForAdmin()
{
    // The slot checks the user type itself, so a call that does not go through the disabled action
    // loads nothing for other users.
    if (FContext.User.UserType == utAdministrator)
        Load(TEventReminder::LoadForAll);
}

const TEventRemTree *TFormEventReminder::CurrentRecord() const
{
    return FReminder->Model()->Record(FTree->currentIndex());
}

void TFormEventReminder::UpdateActions()
{
    const TEventRemTree *r = CurrentRecord();
    // All four commands need a current record; the administrator refresh also needs that user
    // type, and the scale command needs a scale event.
    FActRefreshUser->setEnabled(r);
    FActRefreshAdmin->setEnabled(r && FContext.User.UserType == utAdministrator);
    FActShowScale->setEnabled(r && r->IsScaleEvent());
    FActDelete->setEnabled(r);
}

QMenu *TFormEventReminder::MakeContextMenu()
{
    if (!CurrentRecord())
        return nullptr;
    // The enabled states are set again here because the right click has just changed the current
    // node.
    UpdateActions();
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("MenuReminder"));
    menu->addActions({FActRefreshUser, FActRefreshAdmin});
    menu->addSeparator();
    menu->addAction(FActShowScale);
    menu->addSeparator();
    menu->addAction(FActDelete);
    return menu;
}

void TFormEventReminder::ShowScaleWindow()
{
    const TEventRemTree *r = CurrentRecord();
    if (!r || !r->IsScaleEvent())
        return;
    zorScaleWindows::ShowScaleWindowForRecord(r->ScaleId, r->TypeId, r->Id);
}

void TFormEventReminder::DeleteEvent()
{
    const TEventRemTree *r = CurrentRecord();
    if (!r || !FContext.Events)
        return;
    // The id and the type name are copied before the question, so the delete and the messages no
    // longer read the model's record.
    const qint32 id = r->Id;
    const QString typeName = r->TypeName;
    // Rights are checked before the question, so a user who may not delete gets a warning and is
    // never asked.
    if (!zorRights::MayDeleteRecord(FContext.User.UserType, FContext.User.Id, r->AuthorId)) {
        ShowWarningMessage(strtxtEventDelete_003);
        return;
    }
    if (!AskConfirmation(zorFormat(strtxtEventDelete_001, typeName)))
        return;
    // After an error only a NotFound outcome reloads the list; any other failure leaves the rows
    // as they were.
    const TOutcome deleted = FContext.Events->DeleteEvent(id);
    if (deleted.Ok()) {
        // The list reloads when the notification comes back.
        zorPostMessage(FContext.Receiver, WM_RECORD_DELETED, enEvent, id);
        return;
    }
    ShowErrorMessage(zorFormat(strtxtEventDelete_002, typeName));
    // An event deleted elsewhere leaves the list.
    if (deleted.Status == TOutcomeStatus::NotFound)
        Load(TEventReminder::LoadDefault);
}

void TFormEventReminder::OpenCurrentEvent(const QModelIndex &index)
{
    // A double click off every row gives a null record and opens nothing.
    if (const TEventRemTree *r = FReminder->Model()->Record(index))
        zorEventWindows::OpenEventWindow(r->Id);
}

void TFormEventReminder::HeaderClicked(int column)
{
    // The reminder sorts its own rows and answers with the direction: negative when it did not
    // sort, in which case the indicator stays as it was; 0 for ascending and any other value for
    // descending.
    const int direction = FReminder->HeaderClicked(column);
    if (direction < 0)
        return;
    QHeaderView *h = FTree->header();
    h->setSortIndicatorShown(true);
    h->setSortIndicator(column, direction == 0 ? Qt::AscendingOrder : Qt::DescendingOrder);
    const QModelIndex current = FTree->currentIndex();
    // The current row keeps its selection but may move in the sort, so it is scrolled back into
    // view.
    if (current.isValid())
        FTree->scrollTo(current);
}

QList<int> TFormEventReminder::ColumnShares(int treeWidth, int dateWidth, int orderWidth)
{
    // The width left for the four columns never goes below zero. Example: a tree 800 wide with a
    // date column of 130 and an order column of 100 leaves 570, which gives 111, 111, 123 and 225,
    // adding up to 570 again.
    const int rest = qMax(0, treeWidth - dateWidth - orderWidth);
    QList<int> widths;
    for (int share : Shares)
        widths.append(int(std::lround(rest * share / 1000.0)));
    return widths;
}

void TFormEventReminder::ApplyColumnShares()
{
    QHeaderView *h = FTree->header();
    // The date column's current width is read from the header, but the order number column is
    // always counted at its initial width.
    const int orderWidth = InitialColumnWidths[TEventReminderModel::ColOrderNumber];
    const QList<int> widths =
        ColumnShares(FTree->viewport()->width(), h->sectionSize(TEventReminderModel::ColDate), orderWidth);
    // The shares go to column ColType and the three after it, in the model's order.
    for (int i = 0; i < widths.size(); ++i)
        h->resizeSection(TEventReminderModel::ColType + i, widths.at(i));
}

void TFormEventReminder::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    // The shares are computed again on every show, not only when the viewport is resized.
    ApplyColumnShares();
}

bool TFormEventReminder::eventFilter(QObject *o, QEvent *e)
{
    // The shares follow the tree's own width, once its layout has set it.
    if (o == FTree->viewport() && e->type() == QEvent::Resize)
        ApplyColumnShares();
    // The event is never swallowed, so the viewport still gets its resize.
    return QWidget::eventFilter(o, e);
}
