/*
 * Makes toolbars with the text beside 16-pixel icons, and adds actions whose icon comes from the
 * owner's style. The bar's parent owns each action; a bar without a parent owns its actions
 * itself.
 */
#include "zorToolBar.h"

#include <QAction>
#include <QToolBar>

QToolBar *zorMakeToolBar(QWidget *owner, const QString &objectName)
{
    auto *bar = new QToolBar(owner);
    bar->setObjectName(objectName);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    bar->setIconSize(QSize(16, 16));
    return bar;
}

QAction *zorAddToolAction(QToolBar *bar, const char *objectName, QStyle::StandardPixmap icon)
{
    QWidget *owner = bar->parentWidget() ? bar->parentWidget() : bar;
    auto *a = new QAction(owner->style()->standardIcon(icon), QString(), owner);
    a->setObjectName(QLatin1String(objectName));
    bar->addAction(a);
    return a;
}
