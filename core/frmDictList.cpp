/*
 * Shows one dictionary as a modal list window: a toolbar with add, edit, delete, optional search,
 * OK/Cancel and Close, above a single-selection grid fed by TDictListModel. A file-level hash
 * keyed by the kind's ListWindow name records the open list of each dictionary for Instance(); the
 * constructor inserts itself, and the destructor removes the key only while it still points here.
 * Rows come from TDictSource::ListRows filtered by FSearchText, and every add, edit, delete and
 * search reloads through OpenList, which then locates a row by id. In browsing mode OK and Cancel
 * are hidden and disabled, so activating a row edits it instead of choosing it.
 */
#include "frmDictList.h"

#include "frmAppMessages.h"
#include "frmDictDetail.h"
#include "zorDictListModel.h"
#include "zorDictSource.h"
#include "zorIniManager.h"
#include "zorLocateGridRow.h"
#include "zorNotify.h"
#include "zorResources.h"
#include "zorStyle.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
QHash<QString, QPointer<TFormDictList>> &OpenLists()
{
    // One entry per ListWindow name; a second list of the same kind replaces the first in the
    // hash.
    static QHash<QString, QPointer<TFormDictList>> lists;
    return lists;
}
} // namespace

TFormDictList *TFormDictList::Instance(const char *listWindow)
{
    // Null when no list of that kind is open or the recorded one has been destroyed.
    return OpenLists().value(QString::fromLatin1(listWindow));
}

TFormDictList::TFormDictList(const TDictKind &kind, std::shared_ptr<TDictSource> source, bool browsing, qint32 idToShow,
                             QObject *receiver, QWidget *parent)
    : QDialog(parent), FKind(kind), FSource(std::move(source)), FBrowsing(browsing), FReceiver(receiver)
{
    OpenLists().insert(QString::fromLatin1(FKind.ListWindow), this);
    setObjectName(QString::fromLatin1(FKind.ListWindow));
    // Wider when more than one column is shown in total.
    resize(FKind.Columns.size() + FKind.ExtraColumns.size() > 1 ? 560 : 400, 460);

    FBar = new QToolBar(this);
    FBar->setObjectName(QStringLiteral("ToolBar"));
    FBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    FBar->setIconSize(QSize(16, 16));
    // Each action is also added to the dialog itself with a WidgetWithChildrenShortcut context, so
    // its shortcut works wherever focus is inside this window.
    auto action = [this](const char *name, QStyle::StandardPixmap icon, const QKeySequence &keys) {
        auto *a = new QAction(style()->standardIcon(icon), QString(), this);
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcut(keys);
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(a);
        return a;
    };
    FActAdd = action("actAdd", QStyle::SP_FileIcon, QKeySequence(Qt::CTRL | Qt::Key_N));
    FActEdit = action("actEdit", QStyle::SP_FileDialogDetailedView, QKeySequence(Qt::CTRL | Qt::Key_E));
    FActDelete = action("actDelete", QStyle::SP_TrashIcon, QKeySequence(Qt::CTRL | Qt::Key_D));
    FBar->addAction(FActAdd);
    FBar->addAction(FActEdit);
    FBar->addAction(FActDelete);
    if (FKind.HasSearch) {
        // Being checkable, the action shows or hides the search panel on each Ctrl+F.
        FActSearch = action("actSearch", QStyle::SP_FileDialogContentsView, QKeySequence(Qt::CTRL | Qt::Key_F));
        FActSearch->setCheckable(true);
        FBar->addSeparator();
        FBar->addAction(FActSearch);
    }
    FActOkSeparator = FBar->addSeparator();
    // OK and Cancel have no shortcut; Enter on the grid reaches OK through the event filter and
    // GridActivated.
    FActOk = action("actOk", QStyle::SP_DialogOkButton, QKeySequence());
    FActCancel = action("actCancel", QStyle::SP_DialogCancelButton, QKeySequence());
    FBar->addAction(FActOk);
    FBar->addAction(FActCancel);
    FBar->addSeparator();
    FActClose = action("actClose", QStyle::SP_DialogCloseButton, QKeySequence());
    FBar->addAction(FActClose);

    FSearchPanel = new QWidget(this);
    FSearchPanel->setObjectName(QStringLiteral("SearchPanel"));
    FSearchLabel = new QLabel(FSearchPanel);
    FSearch = new QLineEdit(FSearchPanel);
    FSearch->setObjectName(QStringLiteral("EditSearch"));
    FSearch->setMaxLength(FKind.NameMaxLength);
    // The filter catches Enter here and moves focus into the grid.
    FSearch->installEventFilter(this);
    FSearchLabel->setBuddy(FSearch);
    auto *sl = new QHBoxLayout(FSearchPanel);
    sl->setContentsMargins(4, 2, 4, 2);
    sl->addWidget(FSearchLabel);
    sl->addWidget(FSearch, 1);
    FSearchPanel->hide();
    FSearchTimer = new QTimer(this);
    FSearchTimer->setObjectName(QStringLiteral("SearchTimer"));
    FSearchTimer->setSingleShot(true);
    // Each keystroke restarts this single-shot timer, so the list reloads only after SearchDelayMs
    // without typing.
    FSearchTimer->setInterval(SearchDelayMs);

    FModel = new TDictListModel(FKind.Columns, FKind.ExtraColumns, this);
    if (FKind.ImageColumn >= 0)
        FModel->SetImageColumn(FKind.ImageColumn, FKind.ExtraImage);
    FGrid = new QTableView(this);
    FGrid->setObjectName(QStringLiteral("Grid"));
    FGrid->setModel(FModel);
    FGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    FGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrid->setTabKeyNavigation(false);
    FGrid->setWordWrap(false);
    FGrid->verticalHeader()->hide();
    FGrid->verticalHeader()->setDefaultSectionSize(FGrid->fontMetrics().height() + 6);
    FGrid->horizontalHeader()->setStretchLastSection(false);
    FGrid->horizontalHeader()->setHighlightSections(false);
    // No horizontal scroll bar, since ResizeColumns fits the columns to the grid width.
    FGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Resize events on the grid drive ResizeColumns; Enter on the grid activates the current row.
    FGrid->installEventFilter(this);

    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(4, 4, 4, 4);
    l->setSpacing(4);
    l->addWidget(FBar);
    l->addWidget(FSearchPanel);
    l->addWidget(FGrid, 1);

    connect(FActAdd, &QAction::triggered, this, &TFormDictList::AddClick);
    connect(FActEdit, &QAction::triggered, this, &TFormDictList::EditClick);
    connect(FActDelete, &QAction::triggered, this, &TFormDictList::DeleteClick);
    connect(FActOk, &QAction::triggered, this, &TFormDictList::OkClick);
    connect(FActCancel, &QAction::triggered, this, &QDialog::reject);
    connect(FActClose, &QAction::triggered, this, &QDialog::reject);
    if (FActSearch)
        connect(FActSearch, &QAction::toggled, this, &TFormDictList::SearchToggled);
    connect(FSearch, &QLineEdit::textChanged, FSearchTimer, qOverload<>(&QTimer::start));
    connect(FSearchTimer, &QTimer::timeout, this, [this] {
        FSearchText = FSearch->text().trimmed();
        // A search reload asks LocateGridRow for id 0 rather than for the previously current row.
        OpenList(0);
    });
    connect(FGrid, &QTableView::doubleClicked, this, &TFormDictList::GridActivated);

    // A failed ListRows leaves the grid empty here, because OpenList returns before setting any
    // rows.
    OpenList(idToShow);
    if (FBrowsing) {
        FActOk->setVisible(false);
        FActCancel->setVisible(false);
        FActOkSeparator->setVisible(false);
        // Disabling OK as well as hiding it matters because OkClick and GridActivated test
        // isEnabled, not visibility.
        FActOk->setEnabled(false);
    }
    // When Settings() returns null, the bar keeps its default style.
    if (TIniManager *ini = FSource->Settings())
        zorStyle::ApplyBarStyle(this, ini->GetBarStyle());
    Retranslate();
    // Wide enough for the whole toolbar.
    resize(qMax(width(), FBar->sizeHint().width() + 16), height());
}

TFormDictList::~TFormDictList()
{
    // Tells the source the list is closing before the hash entry is removed.
    FSource->CloseList();
    auto &lists = OpenLists();
    const QString key = QString::fromLatin1(FKind.ListWindow);
    if (lists.value(key) == this)
        lists.remove(key);
}

void TFormDictList::Retranslate()
{
    setWindowTitle(zorTr(QByteArray(FKind.ListWindow).append(".Caption").constData()));
    FActAdd->setText(zorTr("TFormDictList.Add"));
    FActEdit->setText(zorTr("TFormDictList.Edit"));
    FActDelete->setText(zorTr("TFormDictList.Delete"));
    if (FActSearch)
        FActSearch->setText(zorTr("TFormDictList.Search"));
    FActOk->setText(zorTr("TFormDictList.Ok"));
    FActCancel->setText(zorTr("TFormDictList.Cancel"));
    FActClose->setText(zorTr("TFormDictList.Close"));
    FSearchLabel->setText(zorTr("TFormDictList.SearchLabel"));
    FModel->RetranslateHeadings();
}

void TFormDictList::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::LanguageChange)
        Retranslate();
    QDialog::changeEvent(e);
}

bool TFormDictList::event(QEvent *e)
{
    // Every event of this type is consumed here; only WM_STYLE_CHANGED has an effect.
    if (e->type() == TZorMessageEvent::EventType()) {
        const auto *m = static_cast<TZorMessageEvent *>(e);
        if (m->Msg == WM_STYLE_CHANGED)
            ApplyBarStyle(int(m->WParam));
        return true;
    }
    return QDialog::event(e);
}

void TFormDictList::ApplyBarStyle(int viewStyleCode)
{
    // Codes outside the range vsEnhanced to vsXP are ignored.
    if (viewStyleCode >= vsEnhanced && viewStyleCode <= vsXP)
        zorStyle::ApplyBarStyle(this, TIniManager::BarStyleOf(viewStyleCode));
}

bool TFormDictList::eventFilter(QObject *o, QEvent *e)
{
    if (o == FGrid && e->type() == QEvent::Resize) {
        ResizeColumns();
    } else if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(e)->key();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        if (enter && o == FSearch) {
            // Enter in the search field does not search at once; it only moves to the grid, and
            // any pending timer still fires.
            FGrid->setFocus(Qt::OtherFocusReason);
            return true;
        }
        if (enter && o == FGrid) {
            // Returning true keeps the Enter key from reaching the grid itself.
            GridActivated();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void TFormDictList::ResizeColumns()
{
    const int columns = int(FKind.Columns.size());
    // A kind with no base columns keeps the column widths it has.
    if (columns <= 0)
        return;
    if (!FKind.ColumnShares.isEmpty()) {
        // Shares are percentages of the grid width less ColumnMargin; e.g. a width of 400, a
        // margin of 20 and shares of 70 and 30 give 266 and 114 pixels, and no column goes below
        // 20.
        const double room = FGrid->width() - FKind.ColumnMargin;
        for (int c = 0; c < FKind.ColumnShares.size(); ++c)
            FGrid->setColumnWidth(c, qMax(qRound(room * FKind.ColumnShares[c] / 100.0), 20));
        // With shares set, extra columns keep whatever width they already have.
        return;
    }
    // Without shares the base columns split the room evenly, e.g. (400 - 20) / 2 = 190 each, and
    // each extra column takes its width from ExtraColumnWidths, or 100 when that list has no entry
    // for it.
    const int width = qRound(double(FGrid->width() - FKind.ColumnMargin) / columns);
    for (int c = 0; c < columns; ++c)
        FGrid->setColumnWidth(c, qMax(width, 20));
    for (int e = 0; e < FKind.ExtraColumns.size(); ++e)
        FGrid->setColumnWidth(columns + e, FKind.ExtraColumnWidths.value(e, 100));
}

int TFormDictList::CurrentRow() const
{
    const QModelIndex i = FGrid->currentIndex();
    // -1 when the grid has no current index.
    return i.isValid() ? i.row() : -1;
}

qint32 TFormDictList::CurrentId() const
{
    return FModel->IdAt(CurrentRow());
}

void TFormDictList::OpenList(qint32 idToShow)
{
    QList<TDictRow> rows;
    // On failure the grid keeps its previous rows.
    if (!FSource->ListRows(FSearchText, rows))
        return;
    FModel->SetRows(rows);
    LocateGridRow(FGrid, idToShow);
}

TFormDictDetail *TFormDictList::CreateDetail(qint32 id, const QString &name, const QString &note)
{
    // The new detail shares this list's kind, source and receiver, and the list is its parent.
    return new TFormDictDetail(FKind, FSource, FReceiver, id, name, note, this);
}

bool TFormDictList::RunDetail(TFormDictDetail *detail)
{
    // Takes ownership so the dialog is deleted when exec returns, whatever the result.
    std::unique_ptr<TFormDictDetail> owned(detail);
    return owned->exec() == QDialog::Accepted;
}

void TFormDictList::AddClick()
{
    if (RunDetail(CreateDetail(0, QString(), QString())))
        OpenList(FSource->LastId());
}

void TFormDictList::EditClick()
{
    const TDictRow *row = FModel->RowAt(CurrentRow());
    // Rows with ids up to SystemMaxId are neither edited nor deleted here; e.g. with a SystemMaxId
    // of 0, any positive id passes.
    if (!row || row->Id <= FKind.SystemMaxId)
        return;
    // Copied because OpenList replaces the model's rows, after which row is no longer read.
    const qint32 id = row->Id;
    if (RunDetail(CreateDetail(id, row->Name, row->Note)))
        OpenList(id);
}

void TFormDictList::DeleteClick()
{
    const int current = CurrentRow();
    const TDictRow *row = FModel->RowAt(current);
    if (!row || row->Id <= FKind.SystemMaxId)
        return;
    const qint32 id = row->Id;
    const QString name = row->Name;
    // A missing ConfirmDelete text gives zorFormat an empty pattern.
    if (!AskConfirmation(zorFormat(FKind.ConfirmDelete ? *FKind.ConfirmDelete : QString(), name)))
        return;
    if (!FSource->Delete(id)) {
        ShowErrorMessage(FKind.DeleteFailed ? zorFormat(*FKind.DeleteFailed, name) : strtxt_DeleteFailed);
        return;
    }
    // Computed before the reload, while the model still holds the deleted row.
    OpenList(IdAfterDelete(current));
    zorPostMessage(FReceiver, WM_RECORD_DELETED, FKind.EntityCode, id);
}

// The row below the deleted one is used if IdAt gives it a nonzero id, otherwise the row above;
// e.g. deleting row 3 of 5 picks row 4's id, and when IdAt(row + 1) is 0 it falls back to row 2's
// id.
qint32 TFormDictList::IdAfterDelete(int row) const
{
    // The row that took the deleted one's place stays current.
    return FModel->IdAt(row + 1) ? FModel->IdAt(row + 1) : FModel->IdAt(row - 1);
}

void TFormDictList::OkClick()
{
    // Browsing mode disables OK, so nothing is chosen then.
    if (!FActOk->isEnabled())
        return;
    const qint32 id = CurrentId();
    // No current row, or a row with a non-positive id, chooses nothing.
    if (id <= 0)
        return;
    if (FKind.NotChoosable.contains(id)) {
        ShowWarningMessage(FKind.NotChoosableText ? *FKind.NotChoosableText : QString());
        SafeSetFocus(FGrid);
        return;
    }
    // The chosen id is stored in the source, not returned by the dialog.
    FSource->SetLastId(id);
    accept();
}

void TFormDictList::GridActivated()
{
    // Chooses the row when OK is enabled and edits it otherwise; Enter on the grid and
    // double-click both come here.
    if (FActOk->isEnabled())
        OkClick();
    else if (FActEdit->isEnabled())
        EditClick();
}

void TFormDictList::SearchToggled(bool on)
{
    FSearchPanel->setVisible(on);
    if (on)
        SafeSetFocus(FSearch);
    else
        FSearch->clear();
}
