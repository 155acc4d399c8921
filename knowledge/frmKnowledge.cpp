/*
 * Shows knowledge types in a left grid and the elements of the current type in a right grid, side
 * by side in a splitter. Both grids show TKnowGridModel views over lists the manager holds. A
 * change of type row reloads the elements through TypeRowChanged unless ReloadTypes is running,
 * and the search panel adds a text filter kept in FSearchText. The add and edit actions open the
 * modal detail windows and then reload, putting the saved row back as current by its id or number.
 * Deletes take the neighbouring row's key first. A static QPointer lets Instance() find the open
 * window, and the destructor closes both of the manager's lists.
 */
#include "frmKnowledge.h"

#include "frmAppMessages.h"
#include "frmKnowElemDetail.h"
#include "frmKnowTypeDetail.h"
#include "frmProgress.h"
#include "zorConstants.h"
#include "zorDictListModel.h"
#include "zorIniManager.h"
#include "zorKnowGridModel.h"
#include "zorLocateGridRow.h"
#include "zorNotify.h"
#include "zorResources.h"
#include "zorStyle.h"
#include "zorToolBar.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSplitter>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// The static QPointer becomes null on its own when the window is destroyed.
QPointer<TFormKnowledge> &OpenWindow()
{
    static QPointer<TFormKnowledge> window;
    return window;
}
} // namespace

TFormKnowledge *TFormKnowledge::Instance()
{
    return OpenWindow();
}

TFormKnowledge::TFormKnowledge(TKnowledgeManager *manager, QObject *receiver, QWidget *parent)
    : QWidget(parent), FManager(manager), FReceiver(receiver)
{
    OpenWindow() = this;
    setObjectName(QString::fromLatin1(WindowName));
    resize(920, 560);

    // MakeAction gives these shortcuts the WidgetWithChildrenShortcut context, so Ctrl+N, E, D, R
    // and S only fire while the focus is inside this window.
    FActTypeAdd = MakeAction("actTypeAdd", QStyle::SP_FileIcon, QKeySequence(Qt::CTRL | Qt::Key_N));
    FActTypeEdit = MakeAction("actTypeEdit", QStyle::SP_FileDialogDetailedView, QKeySequence(Qt::CTRL | Qt::Key_E));
    FActTypeDelete = MakeAction("actTypeDelete", QStyle::SP_TrashIcon, QKeySequence(Qt::CTRL | Qt::Key_D));
    FActTypeRefresh = MakeAction("actTypeRefresh", QStyle::SP_BrowserReload, QKeySequence(Qt::CTRL | Qt::Key_R));
    // The element actions have no shortcuts; they are reached through the toolbar, a double-click
    // or Enter in the grid.
    FActElemAdd = MakeAction("actElemAdd", QStyle::SP_FileIcon);
    FActElemEdit = MakeAction("actElemEdit", QStyle::SP_FileDialogDetailedView);
    FActElemDelete = MakeAction("actElemDelete", QStyle::SP_TrashIcon);
    FActSearchPanel =
        MakeAction("actSearchPanel", QStyle::SP_FileDialogContentsView, QKeySequence(Qt::CTRL | Qt::Key_S));
    // Made checkable so that its toggled signal shows and hides the search panel.
    FActSearchPanel->setCheckable(true);
    FActSearch = MakeAction("actSearch", QStyle::SP_FileDialogContentsView);

    FBarTypes = MakeBar("BarTypes", FTitleTypes);
    FBarTypes->addActions({FActTypeAdd, FActTypeEdit, FActTypeDelete});
    FBarTypes->addSeparator();
    FBarTypes->addAction(FActTypeRefresh);
    FBarElements = MakeBar("BarElements", FTitleElements);
    FBarElements->addActions({FActElemAdd, FActElemEdit, FActElemDelete});
    FBarElements->addSeparator();
    FBarElements->addAction(FActSearchPanel);

    FSearchPanel = new QWidget(this);
    FSearchPanel->setObjectName(QStringLiteral("SearchPanel"));
    FSearchLabel = new QLabel(FSearchPanel);
    FSearch = new QLineEdit(FSearchPanel);
    FSearch->setObjectName(QStringLiteral("EditSearch"));
    FSearch->setMaxLength(TKnowledgeManager::SearchLength);
    // The filter lets Enter in the search edit run the search; see eventFilter.
    FSearch->installEventFilter(this);
    FSearchLabel->setBuddy(FSearch);
    FSearchButton = new QToolButton(FSearchPanel);
    FSearchButton->setObjectName(QStringLiteral("ButtonSearch"));
    FSearchButton->setDefaultAction(FActSearch);
    FSearchButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    auto *sl = new QHBoxLayout(FSearchPanel);
    sl->setContentsMargins(0, 0, 0, 0);
    sl->addWidget(FSearchLabel);
    sl->addWidget(FSearch, 1);
    sl->addWidget(FSearchButton);
    // Hidden until the search action is checked.
    FSearchPanel->hide();

    FGridTypes = MakeGrid("GridTypes");
    FGridElements = MakeGrid("GridElements");
    FTypeModel = new TKnowGridModel(FManager->TypeList(), TKnowledgeManager::TypeKeyColumn(), this);
    FElementModel = new TKnowGridModel(FManager->ElementList(), TKnowledgeManager::ElementKeyColumn(), this);
    FGridTypes->setModel(FTypeModel);
    FGridElements->setModel(FElementModel);
    FGridTypes->horizontalHeader()->setStretchLastSection(true);
    // Only the elements header takes clicks, and each click is passed to the model's SortClicked.
    FGridElements->horizontalHeader()->setSectionsClickable(true);
    FGridElements->horizontalHeader()->setStretchLastSection(true);

    auto pane = [this](QToolBar *bar, QWidget *extra, QTableView *grid) {
        auto *w = new QWidget(this);
        auto *l = new QVBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(3);
        l->addWidget(bar);
        if (extra)
            l->addWidget(extra);
        l->addWidget(grid, 1);
        return w;
    };
    FSplitter = new QSplitter(Qt::Horizontal, this);
    FSplitter->setObjectName(QStringLiteral("Splitter"));
    FSplitter->setChildrenCollapsible(false);
    FSplitter->addWidget(pane(FBarTypes, nullptr, FGridTypes));
    FSplitter->addWidget(pane(FBarElements, FSearchPanel, FGridElements));
    FSplitter->setStretchFactor(0, 1);
    FSplitter->setStretchFactor(1, 3);
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(4, 4, 4, 4);
    l->addWidget(FSplitter);

    connect(FActTypeAdd, &QAction::triggered, this, &TFormKnowledge::TypeAdd);
    connect(FActTypeEdit, &QAction::triggered, this, &TFormKnowledge::TypeEdit);
    connect(FActTypeDelete, &QAction::triggered, this, &TFormKnowledge::TypeDelete);
    connect(FActTypeRefresh, &QAction::triggered, this, &TFormKnowledge::TypeRefresh);
    connect(FActElemAdd, &QAction::triggered, this, &TFormKnowledge::ElemAdd);
    connect(FActElemEdit, &QAction::triggered, this, &TFormKnowledge::ElemEdit);
    connect(FActElemDelete, &QAction::triggered, this, &TFormKnowledge::ElemDelete);
    connect(FActSearchPanel, &QAction::toggled, this, &TFormKnowledge::SearchPanelToggled);
    connect(FActSearch, &QAction::triggered, this, &TFormKnowledge::SearchClick);
    connect(FGridTypes, &QTableView::doubleClicked, this, &TFormKnowledge::TypeEdit);
    connect(FGridElements, &QTableView::doubleClicked, this, &TFormKnowledge::ElemEdit);
    connect(FGridElements->horizontalHeader(), &QHeaderView::sectionClicked, FElementModel,
            &TKnowGridModel::SortClicked);
    // The elements follow the type row, however the grid got there.
    connect(FGridTypes->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        // While ReloadTypes fills the grid, row changes are ignored; ReloadTypes calls
        // TypeRowChanged itself once the row is placed.
        if (!FReloadingTypes)
            TypeRowChanged();
    });

    // Without settings the bars keep their default style.
    if (TIniManager *ini = FManager->Settings)
        zorStyle::ApplyBarStyle(this, ini->GetBarStyle());
    Retranslate();
    // Asks for the toolbar's width for the types pane and the window's width for the elements
    // pane; QSplitter scales both to the space there is.
    FSplitter->setSizes({FBarTypes->sizeHint().width(), width()});
    // 0 names no type to locate.
    ReloadTypes(0);
}

TFormKnowledge::~TFormKnowledge()
{
    // Both lists end with the window; their transactions are committed.
    FManager->CloseKnowElements();
    FManager->CloseKnowTypes();
    if (OpenWindow() == this)
        OpenWindow() = nullptr;
}

QAction *TFormKnowledge::MakeAction(const char *name, int icon, const QKeySequence &keys)
{
    // The icon comes in as an int and is cast back to QStyle::StandardPixmap.
    auto *a = new QAction(style()->standardIcon(QStyle::StandardPixmap(icon)), QString(), this);
    a->setObjectName(QLatin1String(name));
    a->setShortcut(keys);
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // Adding the action to the window makes the window the widget its shortcut context refers to.
    addAction(a);
    return a;
}

// The label is returned through the reference, so the caller's FTitleTypes or FTitleElements gets
// it.
QToolBar *TFormKnowledge::MakeBar(const char *name, QLabel *&title)
{
    QToolBar *bar = zorMakeToolBar(this, QLatin1String(name));
    title = new QLabel(bar);
    QFont f = title->font();
    f.setBold(true);
    title->setFont(f);
    title->setContentsMargins(4, 0, 8, 0);
    bar->addWidget(title);
    return bar;
}

QTableView *TFormKnowledge::MakeGrid(const char *name)
{
    auto *grid = new QTableView(this);
    grid->setObjectName(QLatin1String(name));
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // With tab navigation off, Tab leaves the grid instead of moving between cells.
    grid->setTabKeyNavigation(false);
    grid->setWordWrap(false);
    grid->verticalHeader()->hide();
    // The row height is the font's line height plus 6 pixels.
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
    grid->horizontalHeader()->setHighlightSections(false);
    // The filter turns Enter in the grid into editing the current row.
    grid->installEventFilter(this);
    return grid;
}

void TFormKnowledge::Retranslate()
{
    setWindowTitle(strtxtKnowDetail_008);
    FTitleTypes->setText(zorTr("TFormKnowledge.BarTypes"));
    FTitleElements->setText(zorTr("TFormKnowledge.BarElements"));
    FActTypeAdd->setText(zorTr("TFormKnowledge.Add"));
    FActTypeEdit->setText(zorTr("TFormKnowledge.Edit"));
    FActTypeDelete->setText(zorTr("TFormKnowledge.Delete"));
    FActTypeRefresh->setText(zorTr("TFormKnowledge.Refresh"));
    FActElemAdd->setText(zorTr("TFormKnowledge.Add"));
    FActElemEdit->setText(zorTr("TFormKnowledge.Edit"));
    FActElemDelete->setText(zorTr("TFormKnowledge.Delete"));
    FActSearchPanel->setText(zorTr("TFormKnowledge.Search"));
    FActSearch->setText(zorTr("TFormKnowledge.Search"));
    FSearchLabel->setText(zorTr("TFormKnowledge.SearchWord"));
    // The element captions are set again so that the description column takes the new language.
    ShowElementColumns();
    // The column is found by its source name; when it is missing, -1 leaves the caption unchanged.
    const int name = FTypeModel->SourceColumn(QStringLiteral("NAZWA"));
    if (name >= 0)
        FTypeModel->SetCaption(name, zorTr("TFormKnowledge.TypeName"));
    // The types pane is at least as wide as its toolbar.
    FSplitter->widget(0)->setMinimumWidth(FBarTypes->sizeHint().width());
}

void TFormKnowledge::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::LanguageChange)
        Retranslate();
    QWidget::changeEvent(e);
}

bool TFormKnowledge::event(QEvent *e)
{
    // Every message event is consumed here, but only WM_STYLE_CHANGED does anything.
    if (e->type() == TZorMessageEvent::EventType()) {
        const auto *m = static_cast<TZorMessageEvent *>(e);
        if (m->Msg == WM_STYLE_CHANGED)
            ApplyBarStyle(int(m->WParam));
        return true;
    }
    return QWidget::event(e);
}

void TFormKnowledge::ApplyBarStyle(int viewStyleCode)
{
    // Codes outside vsEnhanced..vsXP are ignored.
    if (viewStyleCode >= vsEnhanced && viewStyleCode <= vsXP)
        zorStyle::ApplyBarStyle(this, TIniManager::BarStyleOf(viewStyleCode));
}

bool TFormKnowledge::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(e)->key();
        // Return and the keypad Enter are treated alike.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (o == FSearch) {
                SearchClick();
                return true;
            }
            if (o == FGridTypes) {
                TypeEdit();
                return true;
            }
            if (o == FGridElements) {
                ElemEdit();
                return true;
            }
        }
    }
    // Other keys and objects go on to the base filter.
    return QWidget::eventFilter(o, e);
}

void TFormKnowledge::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    // Only the first showing moves the focus to the types grid; later showings leave it where it
    // was.
    if (!FShownOnce) {
        FShownOnce = true;
        QTimer::singleShot(0, this, [this] { SafeSetFocus(FGridTypes); });
    }
}

TKnowType TFormKnowledge::CurrentType() const
{
    const QModelIndex i = FGridTypes->currentIndex();
    // mapToSource turns the view row into the row of the manager's list, which differs from it
    // once the model is sorted.
    return i.isValid() ? FManager->TypeAt(FTypeModel->mapToSource(i).row()) : TKnowType();
}

TKnowElement TFormKnowledge::CurrentElement() const
{
    const QModelIndex i = FGridElements->currentIndex();
    TKnowElement e = i.isValid() ? FManager->ElementAt(FElementModel->mapToSource(i).row()) : TKnowElement();
    // TypeId is always taken from the manager, even for the blank element returned when no row is
    // current.
    e.TypeId = FManager->ElementsTypeId();
    return e;
}

qint32 TFormKnowledge::NeighbourKey(QTableView *grid) const
{
    // The row that takes the place of the current one once it is gone.
    const QModelIndex i = grid->currentIndex();
    if (!i.isValid())
        return 0;
    // The next row is preferred and the previous one is the fallback: with rows 0 to 4 and row 4
    // current, row 3's IdRole is returned; a lone row gives 0.
    const QModelIndex next = i.sibling(i.row() + 1, 0);
    const QModelIndex previous = i.sibling(i.row() - 1, 0);
    const QModelIndex neighbour = next.isValid() ? next : previous;
    return neighbour.isValid() ? neighbour.data(TDictListModel::IdRole).toInt() : 0;
}

// --- Loading

void TFormKnowledge::ReloadTypes(qint32 idToShow)
{
    bool ok;
    {
        // The progress scope closes before TypeRowChanged, whose LoadElements opens its own, and
        // before any error message.
        TzorProgressScope progress;
        // Keeps currentRowChanged from loading elements for each row the reload passes through.
        FReloadingTypes = true;
        ok = FManager->LoadKnowTypes();
        const int name = FTypeModel->SourceColumn(QStringLiteral("NAZWA"));
        // Hides every column but the name; if the name column is missing, all of them are hidden.
        for (int c = 0; c < FTypeModel->columnCount(); ++c)
            FGridTypes->setColumnHidden(c, c != name);
        if (name >= 0)
            FTypeModel->SetCaption(name, zorTr("TFormKnowledge.TypeName"));
        LocateGridRow(FGridTypes, idToShow);
        FReloadingTypes = false;
    }
    // Loads the elements once, for whatever row LocateGridRow left current.
    TypeRowChanged();
    if (!ok)
        ShowErrorMessage(strtxt_LoadFailed);
}

void TFormKnowledge::TypeRowChanged()
{
    // A new type starts with no filter.
    FSearchText.clear();
    LoadElements(CurrentType().Id, QString(), 0);
}

void TFormKnowledge::ReloadElements(qint32 numberToShow)
{
    // Reloads the current type with the search text that is kept.
    LoadElements(CurrentType().Id, FSearchText, numberToShow);
}

void TFormKnowledge::LoadElements(qint32 typeId, const QString &text, qint32 numberToShow)
{
    bool ok;
    {
        TzorProgressScope progress;
        // Painting is off during the load so the grid does not redraw partway through.
        FGridElements->setUpdatesEnabled(false);
        ok = FManager->LoadKnowElements(typeId, text);
        // Another type's columns mean other things: its rows come unsorted.
        if (typeId != FShownTypeId)
            FElementModel->ClearSort();
        // Recorded after the check, so the next load of the same type keeps its sort.
        FShownTypeId = typeId;
        ShowElementColumns();
        LocateGridRow(FGridElements, numberToShow);
        FGridElements->setUpdatesEnabled(true);
    }
    if (!ok)
        ShowErrorMessage(strtxt_LoadFailed);
}

void TFormKnowledge::ShowElementColumns()
{
    const QList<TKnowColumn> &columns = FManager->ElementColumns();
    // Every visible column gets the same width: with 20 characters of 7 pixels each, 20*7+8 = 148
    // pixels.
    const int width = TKnowledgeManager::ColumnWidthChars * FGridElements->fontMetrics().averageCharWidth() + 8;
    for (int c = 0; c < FElementModel->columnCount(); ++c) {
        // Columns past the end of the manager's column list are hidden.
        const bool visible = c < columns.size() && columns.at(c).Visible;
        FGridElements->setColumnHidden(c, !visible);
        if (!visible)
            continue;
        // The description column is titled in the language of the window.
        FElementModel->SetCaption(c, columns.at(c).IsDescription ? zorTr("TFormKnowledge.Description")
                                                                 : columns.at(c).Caption);
        FGridElements->setColumnWidth(c, width);
    }
}

// --- Types

void TFormKnowledge::TypeAdd()
{
    // After a save, the new type is found through LastSavedKnowTypeId.
    TFormKnowTypeDetail detail(FManager, FReceiver, TKnowType(), this);
    if (detail.exec() == QDialog::Accepted)
        ReloadTypes(FManager->LastSavedKnowTypeId);
}

void TFormKnowledge::TypeEdit()
{
    const TKnowType type = CurrentType();
    // With no current row CurrentType() returns a blank type, and this guard stops there.
    if (type.Id <= 0)
        return;
    TFormKnowTypeDetail detail(FManager, FReceiver, type, this);
    if (detail.exec() == QDialog::Accepted)
        ReloadTypes(type.Id);
}

void TFormKnowledge::TypeDelete()
{
    const TKnowType type = CurrentType();
    if (type.Id <= 0)
        return;
    if (!AskConfirmation(zorFormat(strtxtKnowDetail_013, type.Name)))
        return;
    // Taken before the delete, while the current row still exists.
    const qint32 next = NeighbourKey(FGridTypes);
    if (!FManager->DeleteKnowType(type.Id).Ok()) {
        ShowErrorMessage(zorFormat(strtxtKnowDetail_014, type.Name));
        return;
    }
    ReloadTypes(next);
    // Posted only after a successful delete and after the grid is reloaded.
    zorPostMessage(FReceiver, WM_RECORD_DELETED, enKnowledgeType, type.Id);
}

void TFormKnowledge::TypeRefresh()
{
    // Keeps the current type selected across the reload.
    ReloadTypes(CurrentType().Id);
}

// --- Elements

void TFormKnowledge::ElemAdd()
{
    const TKnowType type = CurrentType();
    if (type.Id <= 0)
        return;
    TKnowElement element;
    element.TypeId = type.Id;
    TFormKnowElemDetail detail(FManager, type, element, this);
    if (detail.exec() == QDialog::Accepted)
        ReloadElements(FManager->LastElementNumber);
}

void TFormKnowledge::ElemEdit()
{
    const TKnowType type = CurrentType();
    const TKnowElement element = CurrentElement();
    // Both a current type and a current element row are needed.
    if (type.Id <= 0 || element.Number <= 0)
        return;
    TFormKnowElemDetail detail(FManager, type, element, this);
    if (detail.exec() == QDialog::Accepted)
        ReloadElements(element.Number);
}

void TFormKnowledge::ElemDelete()
{
    const TKnowElement element = CurrentElement();
    if (CurrentType().Id <= 0 || element.Number <= 0)
        return;
    if (!AskConfirmation(strtxtKnowDetail_005))
        return;
    // Taken before the delete, while the current row still exists.
    const qint32 next = NeighbourKey(FGridElements);
    if (!FManager->DeleteKnowElement(element.Number).Ok()) {
        ShowErrorMessage(strtxtKnowDetail_006);
        return;
    }
    ReloadElements(next);
}

// --- Search

void TFormKnowledge::SearchPanelToggled(bool on)
{
    FSearchPanel->setVisible(on);
    if (on) {
        SafeSetFocus(FSearch);
        return;
    }
    // Closing the panel drops the filter and reloads all the elements of the type, keeping the
    // current element.
    FSearchText.clear();
    ReloadElements(CurrentElement().Number);
}

void TFormKnowledge::SearchClick()
{
    // Searching needs a type whose elements can be filtered.
    if (CurrentType().Id <= 0) {
        ShowWarningMessage(strtxtKnowDetail_007);
        SafeSetFocus(FGridTypes);
        return;
    }
    // The trimmed text is kept so that later reloads, such as after an edit, apply the same
    // filter.
    FSearchText = FSearch->text().trimmed();
    ReloadElements(CurrentElement().Number);
}
