#pragma once
// The toolbars of the program's windows: texts beside 16-pixel icons, and
// named actions with the standard icons of the window's style.

#include <QStyle>

class QAction;
class QString;
class QToolBar;
class QWidget;

QToolBar *zorMakeToolBar(QWidget *owner, const QString &objectName);
// A new action of the bar's owner, added to the bar.
QAction *zorAddToolAction(QToolBar *bar, const char *objectName, QStyle::StandardPixmap icon);
