#include "zorEditedFile.h"

#include "frmAppMessages.h"
#include "modFileManager.h"
#include "zorResources.h"
#include "zorUpdateFolder.h"

namespace {
// The name the list file gives the opened file.
QString OpenedName(TFileManager &files)
{
    TUpdateFolder *folder = files.UpdateFolder();
    return folder ? folder->ReadInfo().Name : QString();
}

// Store back, discard or the third answer; true when the edit is settled.
bool Ask(TFileManager &files, const QString &question, const QString &thirdAnswer, qint32 *storedFileId)
{
    if (storedFileId)
        *storedFileId = 0;
    switch (AskYesNoCancel(zorFormat(question, OpenedName(files)), strtxtFileDetail_028, strtxtFileDetail_029,
                           thirdAnswer)) {
    case TMessageResult::Yes: {
        const qint32 id = files.OpenedFileId();
        const int result = files.UpdateStoredFile();
        zorEditedFile::ShowUpdateResult(result);
        if (storedFileId && zorEditedFile::IsStoredInDatabase(result))
            *storedFileId = id;
        return result == zorUpdateResult::Updated;
    }
    case TMessageResult::No: return files.DiscardOpenedFile() || !files.HasEditedFile();
    default: return false;
    }
}
} // namespace

namespace zorEditedFile {

void ShowUpdateResult(int result)
{
    switch (result) {
    case zorUpdateResult::Updated: ShowInfoMessage(strtxtFileDetail_016); break;
    case zorUpdateResult::NothingToUpdate: ShowErrorMessage(strtxtFileDetail_017); break;
    case zorUpdateResult::InfoUnreadable: ShowErrorMessage(strtxtFileDetail_018); break;
    case zorUpdateResult::FileMissing: ShowErrorMessage(strtxtFileDetail_019); break;
    case zorUpdateResult::DatabaseFailed: ShowErrorMessage(strtxtFileDetail_020); break;
    case zorUpdateResult::WrongPath: ShowErrorMessage(strtxtFileDetail_021); break;
    case zorUpdateResult::CopyFailed: ShowErrorMessage(strtxtFileDetail_022); break;
    // Nothing that may be stored back is open.
    case zorUpdateResult::OpenedReadOnly: ShowErrorMessage(strtxtFileDetail_017); break;
    default: break;
    }
}

bool IsStoredInDatabase(int result)
{
    // The copy to the disk follows the store in the database.
    return result == zorUpdateResult::Updated || result == zorUpdateResult::WrongPath
           || result == zorUpdateResult::CopyFailed;
}

bool Settle(TFileManager &files, qint32 *storedFileId)
{
    if (storedFileId)
        *storedFileId = 0;
    if (!files.HasEditedFile())
        return true;
    // Opened for reading only: the edit can only go, but the user hears of
    // it first and may keep it (and the window) for now.
    if (files.OpenedReadOnly()) {
        if (!AskConfirmation(zorFormat(strtxtFileDetail_031, OpenedName(files))))
            return false;
        return files.DiscardOpenedFile() || !files.HasEditedFile();
    }
    return Ask(files, strtxtFileDetail_026, QString(), storedFileId);
}

void OfferLeftover(TFileManager &files)
{
    if (files.HasLeftoverToOffer())
        Ask(files, strtxtFileDetail_027, strtxtFileDetail_030, nullptr);
}

} // namespace zorEditedFile
