/*
 * Maps each bar style and docking style to a Qt style sheet, and sets that sheet on every toolbar
 * or dock widget found under a window. Both Standard styles give an empty sheet, which removes any
 * sheet set before and brings back the application's own look, so the Apply functions also undo an
 * earlier style. Only widgets that exist at the time of the call are restyled, so a toolbar made
 * later looks plain until a style is applied again.
 */
#include "zorStyle.h"

#include <QDockWidget>
#include <QToolBar>
#include <QWidget>

namespace zorStyle {

QString BarStyleSheet(TBarStyle style)
{
    // Every enumerator has its own case and there is no default, so a compiler can warn when a new
    // style is left out.
    switch (style) {
    case TBarStyle::Enhanced:
        return QStringLiteral(
            "QToolBar { background: qlineargradient(x1:0,y1:0,x2:0,y2:1, stop:0 #fdfdfd, stop:1 #d6dbe9);"
            " border: 1px solid #9aa6c0; border-radius: 3px; spacing: 4px; padding: 3px; }"
            "QToolButton { border: 1px solid #b9c3d9; border-radius: 3px; padding: 3px 6px;"
            " background: qlineargradient(x1:0,y1:0,x2:0,y2:1, stop:0 #ffffff, stop:1 #e4e8f2); font-weight: bold; }"
            "QToolButton:hover { border-color: #3d6bb3; background: #cfe0fc; }"
            "QToolButton:pressed { background: #a9c6f5; }");
    case TBarStyle::Flat:
        return QStringLiteral("QToolBar { background: #ffffff; border: none; spacing: 2px; padding: 2px; }"
                              "QToolButton { border: none; padding: 3px 6px; background: transparent; }"
                              "QToolButton:hover { background: #e8e8e8; }"
                              "QToolButton:pressed { background: #d0d0d0; }");
    case TBarStyle::Office2003:
        return QStringLiteral(
            "QToolBar { background: qlineargradient(x1:0,y1:0,x2:0,y2:1, stop:0 #ddecfe, stop:1 #81a9e2);"
            " border: 1px solid #3b619c; border-radius: 4px; spacing: 3px; padding: 2px; }"
            "QToolButton { border: 1px solid transparent; padding: 3px 6px; background: transparent; }"
            "QToolButton:hover { border-color: #000080; background: qlineargradient(x1:0,y1:0,x2:0,y2:1,"
            " stop:0 #fff4cc, stop:1 #ffd58c); }"
            "QToolButton:pressed { background: #fe914b; }");
    // An empty sheet clears the toolbar's sheet, and it falls back to the application's style.
    case TBarStyle::Standard: return QString();
    case TBarStyle::XP:
        return QStringLiteral(
            "QToolBar { background: qlineargradient(x1:0,y1:0,x2:0,y2:1, stop:0 #fbfaf7, stop:1 #e3e2db);"
            " border-bottom: 1px solid #c5c2b8; spacing: 3px; padding: 2px; }"
            "QToolButton { border: 1px solid transparent; padding: 3px 6px; background: transparent; }"
            "QToolButton:hover { border-color: #316ac5; background: #c1d2ee; }"
            "QToolButton:pressed { background: #98b5e2; }");
    }
    // Reached only for a value that matches no enumerator; such a value gets the standard look.
    return QString();
}

QString DockStyleSheet(TDockingStyle style)
{
    switch (style) {
    case TDockingStyle::DotNet:
        return QStringLiteral("QDockWidget::title { background: #d4d0c8; border: 1px solid #808080; padding: 3px; }");
    case TDockingStyle::Office2003:
        return QStringLiteral("QDockWidget::title { background: qlineargradient(x1:0,y1:0,x2:0,y2:1, stop:0 #ddecfe,"
                              " stop:1 #81a9e2); border: 1px solid #3b619c; padding: 3px; }");
    case TDockingStyle::Standard: return QString();
    case TDockingStyle::XP:
        // This gradient runs across the title (x2:1, y2:0), unlike the vertical ones above. The
        // white text stands on its dark left end.
        return QStringLiteral("QDockWidget::title { background: qlineargradient(x1:0,y1:0,x2:1,y2:0, stop:0 #0a246a,"
                              " stop:1 #a6caf0); color: white; padding: 3px; }");
    }
    return QString();
}

void ApplyBarStyle(QWidget *window, TBarStyle style)
{
    if (!window)
        return;
    const QString sheet = BarStyleSheet(style);
    // findChildren searches the whole object tree under the window, so bars inside child widgets,
    // and in windows parented to it, get the sheet too. Through its QToolButton selectors, the
    // sheet set on a bar also styles the bar's buttons.
    for (QToolBar *bar : window->findChildren<QToolBar *>())
        bar->setStyleSheet(sheet);
}

void ApplyDockingStyle(QWidget *window, TDockingStyle style)
{
    // A null window is ignored here, as it is for toolbars.
    if (!window)
        return;
    const QString sheet = DockStyleSheet(style);
    for (QDockWidget *dock : window->findChildren<QDockWidget *>())
        dock->setStyleSheet(sheet);
}

} // namespace zorStyle
