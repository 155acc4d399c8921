#pragma once
// The messages the main window passes on to every record window: change
// notifications (WM_RECORD_ADDED, _CHANGED, _DELETED) and the view style
// (WM_STYLE_CHANGED, which restyles the window's toolbars; codes outside
// the table are ignored). A record window's event() hands its events here.

#include <QtGlobal>

#include <functional>

class QEvent;
class QWidget;
class TZorMessageEvent;

namespace zorChildMessages {

using TNotify = std::function<void(int msg, int entity, qint32 id)>;
using TOther = std::function<void(const TZorMessageEvent &message)>;

// True when the event was one of the program's messages (then it was
// answered: notifications to notify when given, any other message but the style to
// other when given); false for every other event, which the window passes
// on to its base class.
bool Handle(QWidget *window, QEvent *e, const TNotify &notify, const TOther &other = {});

} // namespace zorChildMessages
