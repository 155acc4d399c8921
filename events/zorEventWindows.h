#pragma once
// The two openers of event windows that every caller uses: the event
// window of one event and the edit window. The main window installs both;
// without an installed opener a call does nothing.

#include <QtGlobal>

#include <functional>

namespace zorEventWindows {

// Opens the event window of an event, or brings the open one forward
// (optionally showing its files tab).
using TOpener = std::function<void(qint32 eventId, bool onFilesTab)>;
void SetOpener(TOpener opener);
void OpenEventWindow(qint32 eventId, bool onFilesTab = false);

// Opens the edit window modally: eventId 0 adds an event, above 0 changes
// that one. The mode tells where it was opened from and which assignment
// lists it locks (zorEventEditMode). The opener sets nothing itself: for a
// new event the caller first sets the chosen records of the managers (the
// scale manager's selected scale, the user manager's chosen user, the
// customer and producer managers' selected parties), each cleared when the
// caller has none. True when the event was saved.
using TEditor = std::function<bool(int mode, qint32 eventId)>;
void SetEditor(TEditor editor);
bool EditEvent(int mode, qint32 eventId);

} // namespace zorEventWindows
