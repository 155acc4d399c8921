#pragma once
// The stored files of one owner, a scale or an event, as the scale window's
// files tab and the event window show them: a list with the name, type,
// description, size and modification time of each file, and the commands
// add, edit, delete, open, save as, update (store the opened file back) and
// change path.
//
// The window that embeds the panel hands it the owner's files and a
// reader of them, and passes it the change notifications it gets
// (HandleNotification). The panel refuses its window's closing while a
// file it opened is edited and the user cancels the question about it.

#include "frmFileDetail.h"
#include "zorMainTypes.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

class QAction;
class QToolBar;
class QTreeWidget;
class TFileManager;
class TUpdateFolderWatcher;

class TFilesPanel : public QWidget {
    Q_OBJECT
public:
    enum TColumn { ColName, ColFileType, ColNote, ColSize, ColDate, ColumnCount };
    // The size and date columns keep their widths; the name, the type and
    // the description share the rest 29.5 %, 30.5 % and 40 %.
    static constexpr int SizeColumnWidth = 90;
    static constexpr int DateColumnWidth = 140;

    // receiver: the main window, told about deleted files and files stored back.
    TFilesPanel(TFileManager &files, TFileOwner owner, qint32 ownerId, QObject *receiver, QWidget *parent = nullptr);

    // Reads the owner's files (the scale's or the event's list); false when
    // the read failed. Reload uses it.
    std::function<bool(QList<TZorFile> &files)> ReadFiles;
    // Asks the server whether a file belongs to the owner (files added in
    // another window).
    std::function<bool(qint32 fileId)> OwnsFileOnServer;

    // Shows the files with that one selected and scrolled to; 0 keeps the
    // selected file when it is still listed.
    void ShowFiles(const QList<TZorFile> &files, qint32 fileIdToSelect = 0);
    // Reads the files again and shows them as ShowFiles does. False, with
    // the message of a lost connection, when the read failed.
    bool Reload(qint32 fileIdToSelect = 0);
    // A change notification (WM_RECORD_...) passed on by the window: the
    // files are read again when it concerns them. True when it did.
    bool HandleNotification(int msg, int entity, qint32 id);
    // What the user may do with the owner's files: add them, and change
    // (edit, delete, store back, move) them. Both are allowed until set.
    void SetRights(bool mayAdd, bool mayChange);
    bool MayAdd() const { return FMayAdd; }
    bool MayChange() const { return FMayChange; }
    // The panel's window is about to close: when a file opened here was
    // edited and not stored back, asks about it. False when the closing is
    // called off.
    bool MayClose();

    TFileOwner Owner() const { return FOwner; }
    qint32 OwnerId() const { return FOwnerId; }
    const QList<TZorFile> &Files() const { return FFilesShown; }
    bool Lists(qint32 fileId) const;
    bool ListsFileType(qint32 fileTypeId) const;
    bool SelectFile(qint32 fileId);
    const TZorFile *SelectedFile() const;
    qint32 SelectedFileId() const;
    // The file opened from here last (0 when none).
    qint32 OpenedFileId() const { return FOpenedId; }
    // The file opened from here holds an edit not stored back (its row is
    // shown in bold).
    bool OpenedFileEdited() const;

    QTreeWidget *List() const { return FList; }
    QToolBar *ToolBar() const { return FBar; }
    QAction *ActAdd() const { return FActAdd; }
    QAction *ActEdit() const { return FActEdit; }
    QAction *ActDelete() const { return FActDelete; }
    QAction *ActOpen() const { return FActOpen; }
    QAction *ActSave() const { return FActSave; }
    QAction *ActUpdate() const { return FActUpdate; }
    QAction *ActChangePath() const { return FActChangePath; }

public Q_SLOTS:
    void AddClick();
    void EditClick();
    void DeleteClick();
    void OpenClick();
    void SaveClick();
    void UpdateClick();
    void ChangePathClick();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void changeEvent(QEvent *e) override;

private:
    void Retranslate();
    void ResizeColumns();
    void UpdateActions();
    void MarkEdited();
    void WatchHostWindow();
    void TellStoredBack(qint32 fileId);

    TFileManager &FFiles;
    TFileOwner FOwner;
    qint32 FOwnerId;
    QPointer<QObject> FReceiver;
    QList<TZorFile> FFilesShown;
    qint32 FOpenedId = 0;
    TUpdateFolderWatcher *FWatcher = nullptr;
    bool FUpdateEnabled = false;
    bool FMayAdd = true;
    bool FMayChange = true;
    QPointer<QWidget> FHost;

    QToolBar *FBar = nullptr;
    QTreeWidget *FList = nullptr;
    QAction *FActAdd = nullptr;
    QAction *FActEdit = nullptr;
    QAction *FActDelete = nullptr;
    QAction *FActOpen = nullptr;
    QAction *FActSave = nullptr;
    QAction *FActUpdate = nullptr;
    QAction *FActChangePath = nullptr;
};
