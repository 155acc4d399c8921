#pragma once
// The questions about a stored file that was opened, edited and not yet
// stored back, and the messages of storing it back. The windows ask
// before anything empties the update folder (opening another file), when
// the window that opened the file closes and when the program closes; the
// main window offers an earlier run's edit after login.

#include <QtGlobal>

class TFileManager;

namespace zorEditedFile {

// Shows the message of an UpdateStoredFile result (information for a
// stored file, an error for the failures; nothing for other values).
void ShowUpdateResult(int result);
// The result says the database holds the edited contents now (the copy to
// the stored path may still have failed).
bool IsStoredInDatabase(int result);

// When the opened file was edited and not stored back, asks: store it back
// (its message follows), discard the edit, or cancel. True when the caller
// may go on: nothing was edited, the edit was stored back, or it was
// discarded. False on cancel and when storing back failed (the edit stays).
// storedFileId: set to the id of the file stored back (0 when none was), so
// that the caller can tell the other windows about it.
// A file opened for reading only is never offered back: the question says
// its changes are not stored and asks to discard them (No keeps the edit
// and answers false).
bool Settle(TFileManager &files, qint32 *storedFileId = nullptr);

// After login: an edited leftover of an earlier run (same database, the
// row still there) is offered: store it back, discard it, or keep it for
// later. An unchanged leftover, and one opened for reading only, goes
// without a question.
void OfferLeftover(TFileManager &files);

} // namespace zorEditedFile
