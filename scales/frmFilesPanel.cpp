/*
 * Shows one owner's stored files in a tree list and runs the toolbar and context-menu commands on
 * them through the file manager. ShowFiles rebuilds the rows from FFilesShown, which also serves
 * every lookup by file id. Reload refills that list through the embedding window's ReadFiles
 * callback after each change. Opening a file starts a folder watcher whose signal bolds the opened
 * row while it holds an edit. Update, or the settle step before opening another file or closing,
 * stores that edit back and notifies the receiver. The panel filters its host window's close
 * event, so closing waits until that edit is settled.
 */
#include "frmFilesPanel.h"

#include "frmAppMessages.h"
#include "frmFilePathDetail.h"
#include "modFileManager.h"
#include "zorEditedFile.h"
#include "zorFileDialogs.h"
#include "zorNotify.h"
#include "zorResources.h"
#include "zorUpdateFolder.h"
#include "zorUpdateFolderWatcher.h"
#include "zorToolBar.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QEvent>
#include <QHeaderView>
#include <QMdiSubWindow>
#include <QStyle>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// Year first, so the text sorts in time order.
const QString DateTimeFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");
// Each row keeps its file id on the name cell under this role; selection and marking read it back
// from there.
constexpr int FileIdRole = Qt::UserRole;

// The widget whose closing ends the panel: its window, or the record
// window inside a child window of the main window.
QWidget *HostWindowOf(QWidget *w)
{
    // Climbs the parents until it reaches a top-level window or a widget directly inside an MDI
    // child window. A panel without a parent is its own host.
    QWidget *host = w;
    while (host->parentWidget() && !host->isWindow() && !qobject_cast<QMdiSubWindow *>(host->parentWidget()))
        host = host->parentWidget();
    return host;
}
} // namespace

TFilesPanel::TFilesPanel(TFileManager &files, TFileOwner owner, qint32 ownerId, QObject *receiver, QWidget *parent)
    : QWidget(parent), FFiles(files), FOwner(owner), FOwnerId(ownerId), FReceiver(receiver)
{
    setObjectName(QStringLiteral("TFilesPanel"));
    // The opened file's row is marked while it holds an edit not stored back.
    FWatcher = new TUpdateFolderWatcher(this);
    // Each EditedChanged signal re-runs the bold marking over all rows.
    connect(FWatcher, &TUpdateFolderWatcher::EditedChanged, this, &TFilesPanel::MarkEdited);

    FBar = zorMakeToolBar(this, QStringLiteral("ToolBarFiles"));
    auto action = [this](const char *name, QStyle::StandardPixmap icon) { return zorAddToolAction(FBar, name, icon); };
    FActAdd = action("actFileAdd", QStyle::SP_FileIcon);
    FActEdit = action("actFileEdit", QStyle::SP_FileDialogDetailedView);
    FActDelete = action("actFileDelete", QStyle::SP_TrashIcon);
    FBar->addSeparator();
    FActOpen = action("actFileOpen", QStyle::SP_DialogOpenButton);
    FActSave = action("actFileSave", QStyle::SP_DialogSaveButton);
    FActUpdate = action("actFileUpdate", QStyle::SP_BrowserReload);
    FBar->addSeparator();
    FActChangePath = action("actFileChangePath", QStyle::SP_DirIcon);

    FList = new QTreeWidget(this);
    FList->setObjectName(QStringLiteral("LVFiles"));
    FList->setColumnCount(ColumnCount);
    FList->setRootIsDecorated(false);
    FList->setUniformRowHeights(true);
    FList->setAllColumnsShowFocus(true);
    FList->setSelectionMode(QAbstractItemView::SingleSelection);
    FList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FList->header()->setStretchLastSection(false);
    FList->header()->setSectionResizeMode(QHeaderView::Fixed);
    // The list's context menu offers the same actions as the toolbar.
    FList->setContextMenuPolicy(Qt::ActionsContextMenu);
    FList->addActions({FActAdd, FActEdit, FActDelete, FActOpen, FActSave, FActUpdate, FActChangePath});
    // Resizes of the viewport re-split the column widths in eventFilter.
    FList->viewport()->installEventFilter(this);

    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(4, 4, 4, 4);
    l->addWidget(FBar);
    l->addWidget(FList, 1);

    connect(FActAdd, &QAction::triggered, this, &TFilesPanel::AddClick);
    connect(FActEdit, &QAction::triggered, this, &TFilesPanel::EditClick);
    connect(FActDelete, &QAction::triggered, this, &TFilesPanel::DeleteClick);
    connect(FActOpen, &QAction::triggered, this, &TFilesPanel::OpenClick);
    connect(FActSave, &QAction::triggered, this, &TFilesPanel::SaveClick);
    connect(FActUpdate, &QAction::triggered, this, &TFilesPanel::UpdateClick);
    connect(FActChangePath, &QAction::triggered, this, &TFilesPanel::ChangePathClick);
    // A change of selection re-enables the commands.
    connect(FList, &QTreeWidget::currentItemChanged, this, [this] { UpdateActions(); });
    // A double-click opens the file, as the Open command does.
    connect(FList, &QTreeWidget::itemDoubleClicked, this, [this] { OpenClick(); });

    Retranslate();
    // Starts with no rows and all selection-based commands disabled; the embedding window fills
    // the list later.
    ShowFiles({});
}

void TFilesPanel::Retranslate()
{
    FActAdd->setText(zorTr("TFilesPanel.Add"));
    FActEdit->setText(zorTr("TFilesPanel.Edit"));
    FActDelete->setText(zorTr("TFilesPanel.Delete"));
    FActOpen->setText(zorTr("TFilesPanel.Open"));
    FActSave->setText(zorTr("TFilesPanel.Save"));
    FActUpdate->setText(zorTr("TFilesPanel.Update"));
    FActChangePath->setText(zorTr("TFilesPanel.ChangePath"));
    FList->setHeaderLabels({zorTr("TFilesPanel.ColumnName"), zorTr("TFilesPanel.ColumnFileType"),
                            zorTr("TFilesPanel.ColumnNote"), zorTr("TFilesPanel.ColumnSize"),
                            zorTr("TFilesPanel.ColumnDate")});
    // The size header is right-aligned to match its cells.
    FList->headerItem()->setTextAlignment(ColSize, Qt::AlignRight | Qt::AlignVCenter);
    // Sizes follow the language's decimal separator.
    for (int i = 0; i < FList->topLevelItemCount() && i < FFilesShown.size(); ++i)
        FList->topLevelItem(i)->setText(ColSize, FFilesShown.at(i).SizeText());
}

void TFilesPanel::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::LanguageChange)
        Retranslate();
    QWidget::changeEvent(e);
}

void TFilesPanel::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    // The host is looked up on every show, once the panel sits in its parent chain.
    WatchHostWindow();
    ResizeColumns();
}

void TFilesPanel::WatchHostWindow()
{
    QWidget *host = HostWindowOf(this);
    // For the same host there is nothing to move, so the filter is never installed twice.
    if (host == FHost)
        return;
    if (FHost)
        FHost->removeEventFilter(this);
    FHost = host;
    FHost->installEventFilter(this);
}

bool TFilesPanel::eventFilter(QObject *o, QEvent *e)
{
    if (o == FList->viewport() && e->type() == QEvent::Resize)
        ResizeColumns();
    // Returning true with the event ignored keeps the host open when MayClose refuses.
    if (o == FHost && e->type() == QEvent::Close && !MayClose()) {
        e->ignore();
        return true;
    }
    return QWidget::eventFilter(o, e);
}

void TFilesPanel::ResizeColumns()
{
    // Example: a 630-pixel viewport leaves 630 - 90 - 140 = 400 pixels. The name gets 118, the
    // type 122 and the note the remaining 160, so rounding leaves no gap. Below 230 pixels the
    // three shared columns get 0.
    const int left = qMax(0, FList->viewport()->width() - SizeColumnWidth - DateColumnWidth);
    const int name = qRound(left * 0.295);
    const int type = qRound(left * 0.305);
    FList->setColumnWidth(ColName, name);
    FList->setColumnWidth(ColFileType, type);
    FList->setColumnWidth(ColNote, left - name - type);
    FList->setColumnWidth(ColSize, SizeColumnWidth);
    FList->setColumnWidth(ColDate, DateColumnWidth);
}

void TFilesPanel::ShowFiles(const QList<TZorFile> &files, qint32 fileIdToSelect)
{
    // An explicit id wins. Otherwise the current selection is carried over, read before clear()
    // drops the rows.
    const qint32 select = fileIdToSelect > 0 ? fileIdToSelect : SelectedFileId();
    // SelectedFile searches this copy, so it must match the rows built below.
    FFilesShown = files;
    FList->clear();
    // Rows tall enough for the accents of capital letters.
    const QSize rowSize(0, FList->fontMetrics().height() + 6);
    QTreeWidgetItem *selected = nullptr;
    for (const TZorFile &f : std::as_const(FFilesShown)) {
        auto *item = new QTreeWidgetItem(FList);
        // The height hint on one cell sets the row height, and uniform row heights apply it to
        // every row.
        item->setSizeHint(ColName, rowSize);
        item->setText(ColName, f.Name);
        item->setText(ColFileType, f.FileTypeName);
        // One line of the description; the edit window shows all of it.
        item->setText(ColNote, QString(f.Note).replace(u'\n', u' '));
        // The tooltip keeps the line breaks that the cell text drops.
        item->setToolTip(ColNote, f.Note);
        item->setText(ColSize, f.SizeText());
        item->setTextAlignment(ColSize, Qt::AlignRight | Qt::AlignVCenter);
        // An invalid date leaves the cell empty.
        item->setText(ColDate, f.DateModified.isValid() ? f.DateModified.toString(DateTimeFormat) : QString());
        item->setData(ColName, FileIdRole, f.FileId);
        if (select > 0 && f.FileId == select)
            selected = item;
    }
    // If the wanted file is no longer listed, no row is current, and the commands that need a
    // selection stay disabled.
    if (selected) {
        FList->setCurrentItem(selected);
        FList->scrollToItem(selected);
    }
    // The new rows start without bold, so the edited mark is applied again.
    MarkEdited();
    UpdateActions();
}

bool TFilesPanel::OpenedFileEdited() const
{
    // False until a file has been opened from here successfully, whatever the watcher reports.
    return FUpdateEnabled && FWatcher->IsEdited();
}

void TFilesPanel::MarkEdited()
{
    // The mark points to Update: not for a file opened for reading only.
    const bool edited = OpenedFileEdited() && FMayChange;
    for (int i = 0; i < FList->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = FList->topLevelItem(i);
        // At most one row is marked: the one whose id equals the file opened here.
        const bool mark = edited && item->data(ColName, FileIdRole).toInt() == FOpenedId;
        QFont font = item->font(ColName);
        font.setBold(mark);
        item->setFont(ColName, font);
        item->setToolTip(ColName, mark ? zorTr("TFilesPanel.EditedHint") : QString());
    }
}

bool TFilesPanel::Reload(qint32 fileIdToSelect)
{
    // Without a reader set by the host window, nothing is read and the list stays as it is.
    if (!ReadFiles)
        return false;
    QList<TZorFile> files;
    const bool read = ReadFiles(files);
    // The list is rebuilt even after a failed read, from whatever the reader left in files, before
    // the error message appears.
    ShowFiles(files, fileIdToSelect);
    if (!read)
        ShowErrorMessage(strtxt_ConnectionLost);
    return read;
}

bool TFilesPanel::HandleNotification(int msg, int entity, qint32 id)
{
    if (entity == enFile) {
        // A new file is not in the list yet, so the server is asked whether it belongs to this
        // owner; only then is the list reread with the file selected.
        if (msg == WM_RECORD_ADDED && OwnsFileOnServer && OwnsFileOnServer(id)) {
            Reload(id);
            return true;
        }
        if ((msg == WM_RECORD_CHANGED || msg == WM_RECORD_DELETED) && Lists(id)) {
            // A changed file stays selected. A deleted one is passed as 0, so its old selection
            // finds no row.
            Reload(msg == WM_RECORD_CHANGED ? id : 0);
            return true;
        }
    }
    // A file type change alters the type column, so only panels that list that type reread.
    if (entity == enFileType && msg == WM_RECORD_CHANGED && ListsFileType(id)) {
        Reload();
        return true;
    }
    return false;
}

bool TFilesPanel::Lists(qint32 fileId) const
{
    // Ids of 0 or below never match.
    for (const TZorFile &f : FFilesShown)
        if (fileId > 0 && f.FileId == fileId)
            return true;
    return false;
}

bool TFilesPanel::ListsFileType(qint32 fileTypeId) const
{
    for (const TZorFile &f : FFilesShown)
        if (fileTypeId > 0 && f.FileTypeId == fileTypeId)
            return true;
    return false;
}

bool TFilesPanel::SelectFile(qint32 fileId)
{
    for (int i = 0; i < FList->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = FList->topLevelItem(i);
        if (fileId > 0 && item->data(ColName, FileIdRole).toInt() == fileId) {
            FList->setCurrentItem(item);
            FList->scrollToItem(item);
            return true;
        }
    }
    return false;
}

const TZorFile *TFilesPanel::SelectedFile() const
{
    const QTreeWidgetItem *item = FList->currentItem();
    if (!item)
        return nullptr;
    // The returned pointer points into FFilesShown and is valid only until the next ShowFiles
    // replaces that list.
    const qint32 id = item->data(ColName, FileIdRole).toInt();
    for (const TZorFile &f : FFilesShown)
        if (f.FileId == id)
            return &f;
    return nullptr;
}

qint32 TFilesPanel::SelectedFileId() const
{
    const TZorFile *f = SelectedFile();
    return f ? f->FileId : 0;
}

void TFilesPanel::UpdateActions()
{
    const bool selected = SelectedFile() != nullptr;
    // Adding needs a saved owner, with an id above 0, as well as the right to add.
    FActAdd->setEnabled(FOwnerId > 0 && FMayAdd);
    for (QAction *a : {FActOpen, FActSave})
        a->setEnabled(selected);
    for (QAction *a : {FActEdit, FActDelete, FActChangePath})
        a->setEnabled(selected && FMayChange);
    // Update is offered only for a file opened here and only with change rights. Whenever it is
    // off, the watcher is stopped.
    FActUpdate->setEnabled(FUpdateEnabled && FMayChange);
    if (!FUpdateEnabled)
        FWatcher->Stop();
}

void TFilesPanel::SetRights(bool mayAdd, bool mayChange)
{
    FMayAdd = mayAdd;
    FMayChange = mayChange;
    UpdateActions();
}

void TFilesPanel::TellStoredBack(qint32 fileId)
{
    // An id of 0 or below means that nothing was stored back.
    if (fileId <= 0)
        return;
    // Its size and time changed.
    zorPostMessage(FReceiver, WM_RECORD_CHANGED, enFile, fileId);
    // The message reaches the other windows; this list is reread only when it holds the file.
    if (Lists(fileId))
        Reload();
}

void TFilesPanel::AddClick()
{
    if (FOwnerId <= 0 || !FMayAdd)
        return;
    // No file is passed, so the window adds a new one. The manager's LastFileId then names it for
    // the selection.
    if (TFormFileDetail::ShowModal(FFiles, FOwner, FOwnerId, nullptr, FReceiver, this))
        Reload(FFiles.LastFileId);
}

void TFilesPanel::EditClick()
{
    const TZorFile *f = SelectedFile();
    if (!f || !FMayChange)
        return;
    // Copied, so the dialog and the Reload below do not depend on a pointer into FFilesShown,
    // which ShowFiles replaces.
    const TZorFile file = *f;
    if (TFormFileDetail::ShowModal(FFiles, FOwner, FOwnerId, &file, FReceiver, this))
        Reload(file.FileId);
}

void TFilesPanel::DeleteClick()
{
    const TZorFile *f = SelectedFile();
    if (!f || !FMayChange)
        return;
    // The id is taken out before the question and the delete, which run while the list could still
    // change.
    const qint32 id = f->FileId;
    if (!AskConfirmation(zorFormat(strtxtFileDetail_001, f->Name)))
        return;
    const TOutcome deleted =
        FOwner == TFileOwner::Scale ? FFiles.DeleteScaleFile(id, FOwnerId) : FFiles.DeleteEventFile(id, FOwnerId);
    if (!deleted) {
        ShowErrorMessage(strtxtFileDetail_002);
        return;
    }
    // The main window hears of the deletion only when it succeeded.
    zorPostMessage(FReceiver, WM_RECORD_DELETED, enFile, id);
    Reload();
}

void TFilesPanel::OpenClick()
{
    const TZorFile *f = SelectedFile();
    if (!f)
        return;
    const qint32 id = f->FileId;
    const QString name = f->Name;
    // Opening empties the update folder: an edit not stored back is asked about first.
    qint32 stored = 0;
    // Settle may store the earlier edit back and report its id in stored. That id is announced
    // even when the settle is not completed and opening is called off.
    const bool settled = zorEditedFile::Settle(FFiles, &stored);
    TellStoredBack(stored);
    if (!settled)
        return;
    // Without change rights the file is only looked at: never stored back.
    if (!FFiles.OpenStoredFile(id, FMayChange)) {
        FUpdateEnabled = false;
        UpdateActions();
        ShowErrorMessage(zorFormat(strtxtFileDetail_025, name));
        return;
    }
    // Only after a successful open does the panel record the file and watch the manager's update
    // folder.
    FOpenedId = id;
    FUpdateEnabled = true;
    FWatcher->Watch(FFiles.UpdateFolder());
    UpdateActions();
}

void TFilesPanel::SaveClick()
{
    const TZorFile *f = SelectedFile();
    if (!f)
        return;
    const qint32 id = f->FileId;
    const QString name = f->Name;
    // The name comes from the database: only its safe form is proposed.
    const QString proposed = QDir(QDir::homePath()).filePath(TUpdateFolder::SafeName(name));
    const QString target = zorFileDialogs::SaveFileAs(this, zorTr("TFilesPanel.SaveAsTitle"), proposed);
    if (target.isEmpty())
        return; // cancelled: nothing is written
    // Saved, and a cancel inside the manager, end quietly. Each failure has its own message,
    // naming the target or the file where that helps.
    switch (FFiles.SaveStoredFileAs(id, target)) {
    case TSaveAsResult::Saved:
    case TSaveAsResult::Cancelled: return;
    case TSaveAsResult::DatabaseFailed: ShowErrorMessage(strtxtFileDetail_003); return;
    case TSaveAsResult::WriteFailed: ShowErrorMessage(zorFormat(strtxtFileDetail_024, target)); return;
    case TSaveAsResult::NotFound: ShowErrorMessage(zorFormat(strtxtFileDetail_008, name)); return;
    }
}

void TFilesPanel::UpdateClick()
{
    if (!FUpdateEnabled || !FMayChange)
        return;
    // Taken from the manager before the update, for the notice sent afterwards.
    const qint32 id = FFiles.OpenedFileId();
    const int result = FFiles.UpdateStoredFile();
    // Update is offered once per opening: it is switched off whatever the result, so the file must
    // be opened again to update it again.
    FUpdateEnabled = false;
    UpdateActions();
    zorEditedFile::ShowUpdateResult(result);
    // Only a result that reached the database is announced and reread.
    if (zorEditedFile::IsStoredInDatabase(result))
        TellStoredBack(id);
}

void TFilesPanel::ChangePathClick()
{
    const TZorFile *f = SelectedFile();
    if (!f || !FMayChange)
        return;
    const TZorFile file = *f;
    // The window gets the stored origin path and shows only its folder part.
    if (TFormFilePathDetail::ShowModal(FFiles, file.FileId, file.OriginPath, FReceiver, this))
        Reload(file.FileId);
}

bool TFilesPanel::MayClose()
{
    // Only the window that opened the file answers for it.
    if (FOpenedId <= 0 || FFiles.OpenedFileId() != FOpenedId)
        return true;
    // The same settle as before opening another file. Whatever was stored back is announced, and
    // if the settle is not completed, the window stays open.
    qint32 stored = 0;
    const bool settled = zorEditedFile::Settle(FFiles, &stored);
    TellStoredBack(stored);
    // A settled file is no longer offered for update from this panel.
    if (settled)
        FUpdateEnabled = false;
    return settled;
}
