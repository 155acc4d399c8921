/*
 * Keeps the installed opener and editor as function-local statics and forwards calls to them;
 * while either is an empty std::function, a call does nothing, and EditEvent returns false.
 */
#include "zorEventWindows.h"

namespace zorEventWindows {

namespace {
TOpener &Opener()
{
    static TOpener opener;
    return opener;
}

TEditor &Editor()
{
    static TEditor editor;
    return editor;
}
} // namespace

void SetOpener(TOpener opener)
{
    Opener() = std::move(opener);
}

void OpenEventWindow(qint32 eventId, bool onFilesTab)
{
    // Ids of 0 or below are ignored here, while EditEvent accepts 0 for a new event and rejects
    // only negative ids.
    if (Opener() && eventId > 0)
        Opener()(eventId, onFilesTab);
}

void SetEditor(TEditor editor)
{
    Editor() = std::move(editor);
}

bool EditEvent(int mode, qint32 eventId)
{
    if (!Editor() || eventId < 0)
        return false;
    return Editor()(mode, eventId);
}

} // namespace zorEventWindows
