#pragma once
// Prints the event report: prepares it through the event manager and shows
// the preview, from which the user prints or saves a PDF. A missing
// template or an event id below 1 shows nothing.

struct TEventSimple;
class QWidget;
class TEvent;
class TEventManager;

namespace zorEventPrint {
bool PrintEventReport(TEventManager &manager, const TEvent &event, QWidget *parent = nullptr);
bool PrintEventReport(TEventManager &manager, const TEventSimple &event, QWidget *parent = nullptr);
} // namespace zorEventPrint
