/*
 * Keeps the database side of stored files: it saves a file's bytes from a device along with its
 * description and type, deletes files, and fills and changes the file types. Each database step
 * runs as a lambda on the module's file transaction through the FbRun helpers. Opening a stored
 * file empties the update folder, writes the file there while hashing it, and records its id,
 * name, size, digest, database and time in the folder's list file. UpdateStoredFile later reads
 * that record and sends the edited bytes back. When the setting asks, it copies them over the
 * stored path, then empties the folder.
 */
#include "modFileManager.h"

#include "fbQuery.h"
#include "fbRun.h"
#include "fbTransaction.h"
#include "modFileModule.h"
#include "zorIniManager.h"

#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>

#include <stdexcept>

namespace {
using M = TModuleFileManager;

// Owner read and write only, so the copy in the update folder is private to the user.
const QFileDevice::Permissions OwnerFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// Passes what is written on to the target and keeps its digest and count.
class THashingWriter : public QIODevice {
public:
    // The writer opens itself write-only so it can be handed straight to ReadBlobTo; a QIODevice
    // that is not open refuses writes.
    explicit THashingWriter(QIODevice *target) : FTarget(target), FHash(QCryptographicHash::Sha256)
    {
        open(QIODevice::WriteOnly);
    }
    QByteArray Digest() const { return FHash.result(); }
    qint64 Count() const { return FCount; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override
    {
        const qint64 written = FTarget->write(data, size);
        // A short write by the target fails the whole write, and the hash and count take in only
        // what the target accepted. So Digest and Count describe the written file whenever no
        // write failed.
        if (written != size)
            return -1;
        FHash.addData(QByteArrayView(data, size));
        FCount += size;
        return size;
    }

private:
    QIODevice *FTarget;
    QCryptographicHash FHash;
    qint64 FCount = 0;
};

// The count that travels as a 32-bit size.
qint32 SizeParam(qint64 bytes)
{
    // Sizes above the 32-bit range are clamped: a 3 GiB file sends 2147483647.
    return qint32(qMin<qint64>(bytes, std::numeric_limits<qint32>::max()));
}

void SetModified(TFbQuery &q, const QFileInfo &fi)
{
    const QDateTime written = fi.lastModified();
    // A file with no readable modification time stores NULL rather than an invalid date.
    if (written.isValid())
        q.ParamByName("DATA_MODYFIKACJI").SetDateTime(written);
    else
        q.ParamByName("DATA_MODYFIKACJI").SetNull();
}

bool IsFile(const QString &path)
{
    const QFileInfo fi(path);
    // A folder or a missing path both give false.
    return fi.exists() && fi.isFile();
}
} // namespace

TFileManager::TFileManager(TModuleFileManager &module, TIniManager *settings)
    : Settings(settings),
      FileOpener([](const QString &path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); }),
      FModule(&module), FFileTypeList(std::make_unique<TCustomerGridList>(module.TransFileTypeList(), M::SqlFileTypes))
{}

TFileManager::~TFileManager() = default;

qint64 TFileManager::MaxFileSize() const
{
    // Without settings, the default megabyte count is turned into bytes by multiplying by 1024 *
    // 1024.
    return Settings ? Settings->MaxFileSizeBytes() : qint64(TIniManager::DefaultMaxFileSizeMb) * 1024 * 1024;
}

QString TFileManager::DatabaseName() const
{
    return FModule->Connection().Params().ConnectionString();
}

// --- Stored files

TOutcome TFileManager::SaveFile(const QString &sql, const char *ownerParam, qint32 ownerId, const TFileRecord &file)
{
    // Cleared first, so a failed save never leaves the id of an earlier one.
    LastFileId = 0;
    const bool descriptionOnly = file.DescriptionOnly;
    QFile fileSource(file.Path);
    // A caller's Source replaces the bytes of the file at Path; Path still gives the stored name,
    // full path and modification time.
    QIODevice *source = file.Source ? file.Source : &fileSource;
    const QFileInfo info(file.Path);
    if (!descriptionOnly) {
        // A chosen file that is gone or unreadable is an error, never a
        // quiet save of the description alone.
        if (!file.Source && (!IsFile(file.Path) || !fileSource.open(QIODevice::ReadOnly)))
            return TOutcome::Failed(TOutcomeStatus::FileUnreadable);
        // A sequential source has no size before it is read; its limit is checked only after
        // streaming.
        if (!source->isSequential() && source->size() > MaxFileSize())
            return TOutcome::Failed(TOutcomeStatus::FileTooLarge);
    } else if (file.Id <= 0) {
        return TOutcome::Failed(TOutcomeStatus::Refused); // a new row needs its bytes
    }
    // The throw below ends the lambda as a general failure; this flag lets the method report
    // FileTooLarge instead.
    bool tooLarge = false;
    TFbTransaction &tr = FModule->TransFileManager();
    const TOutcome o = FbRunOutcome(tr, [&] {
        TFbQuery q(tr, sql);
        q.ParamByName("ID").SetInt(file.Id);
        // A type id of 0 or below is stored as NULL.
        if (file.FileTypeId > 0)
            q.ParamByName("ID_TYP_PLIKU").SetInt(file.FileTypeId);
        else
            q.ParamByName("ID_TYP_PLIKU").SetNull();
        q.ParamByName(ownerParam).SetInt(ownerId);
        q.ParamByName("NOTATKA").SetString(file.Description);
        if (descriptionOnly) {
            // For a description-only change the flag goes as 1 and every file column as NULL.
            q.ParamByName("TYLKO_NOTATKA").SetInt(1);
            for (const char *name : {"PLIK", "DATA_MODYFIKACJI", "ROZMIAR", "NAZWA", "SCIEZKA"})
                q.ParamByName(name).SetNull();
        } else {
            q.ParamByName("TYLKO_NOTATKA").SetInt(0);
            q.ParamByName("SCIEZKA").SetString(info.absoluteFilePath());
            q.ParamByName("NAZWA").SetString(info.fileName());
            SetModified(q, info);
            // SetBlobFrom streams the source and returns the bytes it sent, the only size known
            // for a sequential source.
            const qint64 streamed = q.ParamByName("PLIK").SetBlobFrom(source);
            // The file may have grown since it was chosen.
            if (streamed > MaxFileSize()) {
                tooLarge = true;
                throw std::runtime_error("file over the size limit");
            }
            q.ParamByName("ROZMIAR").SetInt(SizeParam(streamed));
        }
        q.Execute();
        // The id the statement returns is turned into the outcome; a Refused answer for an
        // existing id is mapped to NotFound below.
        return TOutcome::FromSaveResult(q.FieldByName("NEW_ID").AsInt());
    });
    if (tooLarge)
        return TOutcome::Failed(TOutcomeStatus::FileTooLarge);
    // The server answers 0 for a change of a file that is no longer there.
    if (o.Status == TOutcomeStatus::Refused && file.Id > 0)
        return TOutcome::Failed(TOutcomeStatus::NotFound);
    // LastFileId changes only on success and stays 0 otherwise.
    if (o.Ok())
        LastFileId = o.Id;
    return o;
}

TOutcome TFileManager::SaveScaleFile(const TFileRecord &file, qint32 scaleId)
{
    // The scale and event saves differ only in statement and owner parameter.
    return SaveFile(M::SqlSaveScaleFile, "ID_WAGA", scaleId, file);
}

TOutcome TFileManager::SaveEventFile(const TFileRecord &file, qint32 eventId)
{
    return SaveFile(M::SqlSaveEventFile, "ID_ZDARZENIE", eventId, file);
}

TOutcome TFileManager::DeleteScaleFile(qint32 fileId, qint32 scaleId)
{
    TFbTransaction &tr = FModule->TransFileManager();
    return FbRunOutcome(tr, [&] {
        TFbQuery q(tr, M::SqlDeleteScaleFile);
        q.ParamByName("ID_WAGA").SetInt(scaleId);
        q.ParamByName("ID_PLIK").SetInt(fileId);
        q.Execute();
        // Success carries the file id; a failing statement is turned into a failed outcome by
        // FbRunOutcome.
        return TOutcome::Success(fileId);
    });
}

TOutcome TFileManager::DeleteEventFile(qint32 fileId, qint32 eventId)
{
    TFbTransaction &tr = FModule->TransFileManager();
    return FbRunOutcome(tr, [&] {
        TFbQuery q(tr, M::SqlDeleteEventFile);
        q.ParamByName("ID_ZDARZENIE").SetInt(eventId);
        q.ParamByName("ID_PLIK").SetInt(fileId);
        q.Execute();
        return TOutcome::Success(fileId);
    });
}

// --- File types

int TFileManager::FillFileTypes(qint32 wantedId, bool *ok)
{
    // The list is cleared before the read, so after a failure it holds only the rows read so far.
    FileTypes.clear();
    TFbTransaction &tr = FModule->TransFileManager();
    const bool read = FbRunVoid(tr, [&] {
        TFbQuery q(tr, M::SqlFileTypes);
        q.Open();
        while (q.Next()) {
            TFileType t;
            t.Id = q.FieldByName("ID").AsInt();
            t.Name = q.FieldByName("NAZWA").AsString();
            FileTypes.append(t);
        }
    });
    if (ok)
        *ok = read;
    // With types of ids 4, 7 and 9, a wanted id of 7 gives 1. A wanted id of 5, or of 0, gives 0
    // (the first type).
    if (wantedId >= 1)
        for (int i = 0; i < FileTypes.size(); ++i)
            if (FileTypes.at(i).Id == wantedId)
                return i;
    return FileTypes.isEmpty() ? -1 : 0;
}

TOutcome TFileManager::SaveFileType(qint32 id, const QString &name)
{
    TFbTransaction &tr = FModule->TransFileManager();
    const TOutcome o = FbRunOutcome(tr, [&] {
        TFbQuery q(tr, M::SqlSaveFileType);
        q.ParamByName("NAZWA").SetString(name);
        q.ParamByName("ID").SetInt(id);
        q.Execute();
        return TOutcome::FromSaveResult(q.FieldByName("NEW_ID").AsInt());
    });
    // LastFileTypeId is 0 whenever the save fails.
    LastFileTypeId = o.Ok() ? o.Id : 0;
    return o;
}

TOutcome TFileManager::DeleteFileType(qint32 id)
{
    TFbTransaction &tr = FModule->TransFileManager();
    return FbRunOutcome(tr, [&] {
        TFbQuery q(tr, M::SqlDeleteFileType);
        q.ParamByName("ID").SetInt(id);
        q.Execute();
        return TOutcome::Success(id);
    });
}

bool TFileManager::OpenFileTypeList()
{
    // Opens the grid list built in the constructor from SqlFileTypes on the module's list
    // transaction.
    return FFileTypeList->Open();
}

void TFileManager::CloseFileTypeList()
{
    FFileTypeList->Close();
}

// --- The update folder round trip

TUpdateFolder *TFileManager::UpdateFolder()
{
    // Created once, but prepared on every call; a failed Prepare gives null, which each caller
    // checks.
    if (!FUpdateFolder)
        FUpdateFolder = std::make_unique<TUpdateFolder>();
    return FUpdateFolder->Prepare() ? FUpdateFolder.get() : nullptr;
}

bool TFileManager::HasEditedFile()
{
    TUpdateFolder *folder = UpdateFolder();
    return folder && folder->IsEdited();
}

qint32 TFileManager::OpenedFileId()
{
    TUpdateFolder *folder = UpdateFolder();
    if (!folder)
        return 0;
    const TOpenedFileInfo info = folder->ReadInfo();
    // A list file whose id could not be read counts as no opened file.
    return info.IdValid ? info.FileId : 0;
}

bool TFileManager::DiscardOpenedFile()
{
    TUpdateFolder *folder = UpdateFolder();
    return folder && folder->Clear();
}

bool TFileManager::RowExists(qint32 fileId)
{
    // The list query of the file's bytes: the row's existence, its blob untouched.
    TFbTransaction &tr = FModule->TransFileManager();
    // False is the answer both when the row is missing and when the step fails.
    return FbRun(tr, false, [&] {
        TFbQuery q(tr, M::SqlOpenFile);
        q.ParamByName("ID").SetInt(fileId);
        q.Open();
        const bool found = q.Next();
        q.Close();
        return found;
    });
}

bool TFileManager::OpenedReadOnly()
{
    TUpdateFolder *folder = UpdateFolder();
    return folder && folder->ReadInfo().ReadOnly;
}

bool TFileManager::OpenStoredFile(qint32 fileId, bool mayStoreBack)
{
    TUpdateFolder *folder = UpdateFolder();
    // Emptying the folder first loses any edited file there; callers ask through HasEditedFile
    // before this.
    if (!folder || !folder->Clear())
        return false;
    TOpenedFileInfo info;
    QString path;
    TFbTransaction &tr = FModule->TransFileManager();
    const bool ok = FbRun(tr, false, [&] {
        TFbQuery q(tr, M::SqlOpenFile);
        q.ParamByName("ID").SetInt(fileId);
        q.Open();
        if (!q.Next())
            return false;
        info.FileId = fileId;
        // SafeName keeps a stored name from leading out of the folder.
        info.Name = TUpdateFolder::SafeName(q.FieldByName("NAZWA").AsString());
        path = QDir(folder->Path()).filePath(info.Name);
        QFile out(path);
        // Permissions passed to open apply only to a new file; setPermissions also narrows a file
        // that already existed and was truncated.
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate, OwnerFile))
            return false;
        out.setPermissions(OwnerFile);
        THashingWriter writer(&out);
        // A throw while streaming removes the half-written file and is rethrown, so the run fails
        // with nothing left behind.
        try {
            q.FieldByName("PLIK").ReadBlobTo(&writer);
        } catch (...) {
            out.close();
            QFile::remove(path); // no partial file stays
            throw;
        }
        if (!out.flush()) {
            out.close();
            QFile::remove(path);
            return false;
        }
        out.close();
        q.Close();
        // The size and digest are of exactly the bytes written, and they go into the list file
        // with the name.
        info.Size = writer.Count();
        info.Sha256 = writer.Digest();
        return true;
    });
    if (!ok)
        return false;
    info.IdValid = true;
    // A read-only record is never stored back by UpdateStoredFile and is removed by
    // HasLeftoverToOffer.
    info.ReadOnly = !mayStoreBack;
    info.Database = DatabaseName();
    // The time is read back from the written file, not taken from the database.
    info.Written = QFileInfo(path).lastModified();
    // If the list file cannot be written, the folder is emptied so that no file stays without its
    // record.
    if (!folder->WriteInfo(info)) {
        folder->Clear();
        return false;
    }
    // True only when the file is still there and an opener is set and accepts it.
    return IsFile(path) && FileOpener && FileOpener(path);
}

TSaveAsResult TFileManager::SaveStoredFileAs(qint32 fileId, const QString &target)
{
    // An empty target means the file dialog was cancelled.
    if (target.isEmpty())
        return TSaveAsResult::Cancelled;
    QSaveFile out(target);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failure
    // leaves the target as it was.
    if (!out.open(QIODevice::WriteOnly))
        return TSaveAsResult::WriteFailed;
    bool found = false;
    TFbTransaction &tr = FModule->TransFileManager();
    const bool ok = FbRunVoid(tr, [&] {
        TFbQuery q(tr, M::SqlOpenFile);
        q.ParamByName("ID").SetInt(fileId);
        q.Open();
        if (!q.Next())
            return;
        found = true;
        q.FieldByName("PLIK").ReadBlobTo(&out);
        q.Close();
    });
    if (!ok) {
        out.cancelWriting();
        // After a failed run, an error on the save file means the write broke; otherwise the
        // database step failed.
        return out.error() == QFileDevice::NoError ? TSaveAsResult::DatabaseFailed : TSaveAsResult::WriteFailed;
    }
    if (!found) {
        out.cancelWriting();
        return TSaveAsResult::NotFound;
    }
    return out.commit() ? TSaveAsResult::Saved : TSaveAsResult::WriteFailed;
}

int TFileManager::UpdateStoredFile()
{
    TUpdateFolder *folder = UpdateFolder();
    // With no folder there is nothing to update.
    return folder ? UpdateStoredFile(*folder) : zorUpdateResult::NothingToUpdate;
}

namespace {
// Copies the edited file over the stored path, whole or not at all. The
// path comes from the database (any workstation may have written it): only
// an absolute path whose name is the file's, in an existing folder, and
// never through a symbolic link.
int CopyBack(const QString &edited, const QString &target, const QString &name)
{
    const QFileInfo t(target);
    // A relative path, a name other than the file's, or a missing folder is WrongPath. For
    // example, a stored path ending in a.pdf with the name b.pdf is refused.
    if (target.isEmpty() || !t.isAbsolute() || t.fileName() != name || !t.dir().exists())
        return zorUpdateResult::WrongPath;
    // A link as the file or as its folder refuses the copy.
    if (t.isSymLink() || QFileInfo(t.absolutePath()).isSymLink())
        return zorUpdateResult::CopyFailed;
    QFile in(edited);
    QSaveFile out(target);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
        return zorUpdateResult::CopyFailed;
    // The copy runs in 64 KiB chunks. A read of 0 ends it, a negative read is an error, and a
    // short write cancels so the target stays unchanged.
    char buffer[64 * 1024];
    for (;;) {
        const qint64 n = in.read(buffer, sizeof buffer);
        if (n < 0 || (n > 0 && out.write(buffer, n) != n)) {
            out.cancelWriting();
            return zorUpdateResult::CopyFailed;
        }
        if (n == 0)
            break;
    }
    return out.commit() ? zorUpdateResult::Updated : zorUpdateResult::CopyFailed;
}
} // namespace

int TFileManager::UpdateStoredFile(TUpdateFolder &folder)
{
    // A folder that is not ready counts as having nothing to update.
    if (!folder.IsReady())
        return zorUpdateResult::NothingToUpdate;
    const TOpenedFileInfo info = folder.ReadInfo();
    if (!info.Present)
        return zorUpdateResult::NothingToUpdate;
    if (info.ReadOnly)
        return zorUpdateResult::OpenedReadOnly;
    // A name with no valid id means the list file cannot be trusted.
    if (!info.Name.isEmpty() && !info.IdValid)
        return zorUpdateResult::InfoUnreadable;
    // The list file may be garbled: its name never leads out of the folder.
    const QString name = info.Name.isEmpty() ? QString() : TUpdateFolder::SafeName(info.Name);
    const QString edited = name.isEmpty() ? QString() : QDir(folder.Path()).filePath(name);
    QFile source(edited);
    if (edited.isEmpty() || !IsFile(edited) || !source.open(QIODevice::ReadOnly))
        return zorUpdateResult::DatabaseFailed;
    const QFileInfo fi(edited);
    QString storedPath;
    TFbTransaction &tr = FModule->TransFileManager();
    // The run's fallback is DatabaseFailed. Otherwise the statement's WYNIK decides, and the
    // stored path comes back for the copy.
    const int result = FbRun(tr, int(zorUpdateResult::DatabaseFailed), [&] {
        TFbQuery q(tr, M::SqlUpdateFile);
        q.ParamByName("ID").SetInt(info.FileId);
        q.ParamByName("NAZWA").SetString(name);
        SetModified(q, fi);
        // The edited file is streamed as the blob, and ROZMIAR is the clamped count of bytes sent.
        q.ParamByName("ROZMIAR").SetInt(SizeParam(q.ParamByName("PLIK").SetBlobFrom(&source)));
        q.Execute();
        storedPath = q.FieldByName("SCIEZKA").AsString();
        return q.FieldByName("WYNIK").AsInt();
    });
    // Closed before the copy and before Clear removes the file.
    source.close();
    // A result of 0 or below returns with the folder untouched, so the edit can be tried again.
    if (result <= 0)
        return result;
    // Without settings the copy always runs; a false setting skips it.
    if (!Settings || Settings->UPDATE_FILE_ON_DISK) {
        const int copied = CopyBack(edited, storedPath, name);
        if (copied != zorUpdateResult::Updated)
            return copied; // the edited file and the list file stay
    }
    // The folder is emptied only after the database update and any copy have both succeeded.
    folder.Clear();
    return result;
}

TOutcome TFileManager::ChangeFilePath(qint32 fileId, const QString &path)
{
    TFbTransaction &tr = FModule->TransFileManager();
    return FbRunOutcome(tr, [&] {
        TFbQuery q(tr, M::SqlChangePath);
        q.ParamByName("SCIEZKA").SetString(path);
        q.ParamByName("ID").SetInt(fileId);
        q.Execute();
        return TOutcome::Success(fileId);
    });
}

bool TFileManager::HasLeftoverToOffer()
{
    TUpdateFolder *folder = UpdateFolder();
    if (!folder)
        return false;
    const TOpenedFileInfo info = folder->ReadInfo();
    if (!info.Present)
        return false;
    // Opened for reading only: there is nothing to offer, whichever database.
    if (info.ReadOnly) {
        folder->Clear();
        return false;
    }
    // Another database's leftover is kept for the run that uses that database.
    if (!info.Database.isEmpty() && info.Database != DatabaseName())
        return false;
    // An unchanged leftover of this database is removed.
    if (!folder->IsEdited()) {
        folder->Clear();
        return false;
    }
    // An edited leftover with an unreadable id or a missing row is neither offered nor removed.
    return info.IdValid && RowExists(info.FileId);
}
