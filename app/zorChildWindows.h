#pragma once
// Child windows of the main window's MDI area: record windows are found again
// by their class and the id of the record they show, and every child appears
// in the window list under its caption.

#include <QList>
#include <QString>

class QMdiArea;
class QMdiSubWindow;
class QWidget;

namespace zorChildWindows {

// The id a record window shows; 0 for windows that show no single record.
inline constexpr const char *TagProperty = "zorTag";

void SetTag(QWidget *window, int id);
int Tag(const QWidget *window);

// The open child of that class showing that id, or null.
QMdiSubWindow *Find(QMdiArea *area, const char *className, int id);
// The open child whose window has that object name (single-instance lists).
QMdiSubWindow *FindByName(QMdiArea *area, const QString &objectName);
// Adds a window as a child, shows it and makes it the active one.
QMdiSubWindow *Show(QMdiArea *area, QWidget *window);
// Brings an open child to the front.
void BringToFront(QMdiArea *area, QMdiSubWindow *child);
// The windows of every child, in the order they were opened.
QList<QWidget *> Windows(QMdiArea *area);

} // namespace zorChildWindows
