#pragma once
// The files stored in the database with scales and events: saving a file
// (its bytes streamed from the disk, never held whole), deleting it, its
// types, and the round trip of opening a stored file from the update
// folder, noticing an edit and storing it back. No widgets: the windows
// ask the questions and show the messages.

#include "modScaleTypes.h"
#include "modCustomerGridList.h"
#include "zorOutcome.h"
#include "zorUpdateFolder.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class QIODevice;
class TIniManager;
class TModuleFileManager;

struct TFileType : TScaleDictEntry {};

// What a file save sends besides the owner.
struct TFileRecord {
    qint32 Id = 0; // 0: a new file
    qint32 FileTypeId = 0;
    // Only the description and the type change (an existing file whose
    // bytes stay).
    bool DescriptionOnly = false;
    QString Description;
    QString Path; // the chosen file
    // The bytes to send when they come from elsewhere than the file at
    // Path (which then only names them); must be open for reading.
    QIODevice *Source = nullptr;
};

// The results of storing an edited file back.
namespace zorUpdateResult {
constexpr int Updated = 1;
constexpr int NothingToUpdate = 0; // no folder, no list file, or the row is gone
constexpr int InfoUnreadable = -1;
constexpr int FileMissing = -2;
constexpr int DatabaseFailed = -3;
constexpr int WrongPath = -4;
constexpr int CopyFailed = -5;
constexpr int OpenedReadOnly = -6; // opened for reading only: never stored back
} // namespace zorUpdateResult

enum class TSaveAsResult { Saved, Cancelled, DatabaseFailed, WriteFailed, NotFound };

class TFileManager {
public:
    TFileManager(TModuleFileManager &module, TIniManager *settings = nullptr);
    ~TFileManager();
    TFileManager(const TFileManager &) = delete;
    TFileManager &operator=(const TFileManager &) = delete;

    TModuleFileManager &Module() const { return *FModule; }
    TIniManager *Settings = nullptr;
    QList<TFileType> FileTypes;
    qint32 LastFileId = 0;
    qint32 LastFileTypeId = 0;

    // The largest file accepted, in bytes (the setting MAX_FILE_SIZE_MB).
    qint64 MaxFileSize() const;

    // --- Saving and deleting stored files (TransFileManager). A new file
    // without a readable file to send is not sent (Refused); a file that
    // cannot be read at the save is ReadFailed-like Refused with its text;
    // a file larger than MaxFileSize() is Refused. LastFileId follows.
    TOutcome SaveScaleFile(const TFileRecord &file, qint32 scaleId);
    TOutcome SaveEventFile(const TFileRecord &file, qint32 eventId);
    TOutcome DeleteScaleFile(qint32 fileId, qint32 scaleId);
    TOutcome DeleteEventFile(qint32 fileId, qint32 eventId);

    // --- File types
    // The types in the server's order; the index of the wanted id, else 0
    // (-1 when there are none). Whatever was read stays after a failure.
    int FillFileTypes(qint32 wantedId, bool *ok = nullptr);
    TOutcome SaveFileType(qint32 id, const QString &name);
    TOutcome DeleteFileType(qint32 id);
    bool OpenFileTypeList();
    void CloseFileTypeList();
    TCustomerGridList *QFileTypeList() const { return FFileTypeList.get(); }

    // --- The update folder round trip
    // The folder, prepared on first use (null when it cannot be had).
    TUpdateFolder *UpdateFolder();
    // The opened file was changed and not stored back yet: the windows ask
    // before anything empties the folder.
    bool HasEditedFile();
    // The id of the opened file (0 when none).
    qint32 OpenedFileId();
    // Empties the folder (an edit is lost: ask first).
    bool DiscardOpenedFile();
    // Writes the stored file into the emptied update folder, records it in
    // the list file and hands it to the desktop's handler. False when the
    // folder cannot be had, the row is gone, the write fails (nothing is
    // left behind) or the handler refuses it. A file opened by a user who
    // may not change it (mayStoreBack false) is recorded as opened for
    // reading only: its edits are never stored back, only discarded.
    bool OpenStoredFile(qint32 fileId, bool mayStoreBack = true);
    // The opened file was opened for reading only.
    bool OpenedReadOnly();
    // Streams the stored file into the target, replacing it whole; nothing
    // is written when it fails.
    TSaveAsResult SaveStoredFileAs(qint32 fileId, const QString &target);
    // Stores the opened (edited) file back; a zorUpdateResult (OpenedReadOnly,
    // with nothing stored and the folder left as it is, for a file opened
    // for reading only).
    int UpdateStoredFile();
    int UpdateStoredFile(TUpdateFolder &folder);
    TOutcome ChangeFilePath(qint32 fileId, const QString &path);

    // A leftover of an earlier run in the folder, of this database and a
    // row that still exists: true when it was edited (the caller offers it
    // back). An unchanged leftover, and one opened for reading only (of any
    // database), is removed; another database's edited one is kept.
    bool HasLeftoverToOffer();

    // Opens a written file with the desktop's handler (replaceable in tests).
    std::function<bool(const QString &path)> FileOpener;
    // The database the files come from, written with an opened file.
    QString DatabaseName() const;

private:
    TOutcome SaveFile(const QString &sql, const char *ownerParam, qint32 ownerId, const TFileRecord &file);
    bool RowExists(qint32 fileId);

    TModuleFileManager *FModule;
    std::unique_ptr<TCustomerGridList> FFileTypeList;
    std::unique_ptr<TUpdateFolder> FUpdateFolder;
};
