#pragma once
// The five view styles as Qt looks of toolbars and docking panes.

#include "zorIniManager.h"

#include <QString>

class QWidget;

namespace zorStyle {
QString BarStyleSheet(TBarStyle style);
QString DockStyleSheet(TDockingStyle style);
// Restyles every toolbar under the window.
void ApplyBarStyle(QWidget *window, TBarStyle style);
// Restyles every docking pane under the window.
void ApplyDockingStyle(QWidget *window, TDockingStyle style);
} // namespace zorStyle
