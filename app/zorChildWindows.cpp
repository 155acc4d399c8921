/*
 * Tags MDI children with a dynamic Qt property holding a record id, finds them again by widget
 * class name plus that id or by object name, and adds, shows and raises children. Every lookup
 * walks subWindowList in creation order and returns the first match, so when two children share
 * class and id the older one is found.
 */
#include "zorChildWindows.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QVariant>
#include <QWidget>

namespace zorChildWindows {

void SetTag(QWidget *window, int id)
{
    window->setProperty(TagProperty, id);
}

int Tag(const QWidget *window)
{
    // A null window, or one never tagged, reads as 0, because a missing property converts to 0.
    return window ? window->property(TagProperty).toInt() : 0;
}

QMdiSubWindow *Find(QMdiArea *area, const char *className, int id)
{
    for (QMdiSubWindow *s : area->subWindowList(QMdiArea::CreationOrder)) {
        QWidget *w = s->widget();
        if (w && qstrcmp(w->metaObject()->className(), className) == 0 && Tag(w) == id)
            return s;
    }
    return nullptr;
}

QMdiSubWindow *FindByName(QMdiArea *area, const QString &objectName)
{
    for (QMdiSubWindow *s : area->subWindowList(QMdiArea::CreationOrder)) {
        if (s->widget() && s->widget()->objectName() == objectName)
            return s;
    }
    return nullptr;
}

QMdiSubWindow *Show(QMdiArea *area, QWidget *window)
{
    // Both the content widget and its frame are marked for deletion on close, so closing a child
    // frees both of them.
    window->setAttribute(Qt::WA_DeleteOnClose);
    QMdiSubWindow *s = area->addSubWindow(window);
    s->setAttribute(Qt::WA_DeleteOnClose);
    s->show();
    area->setActiveSubWindow(s);
    return s;
}

void BringToFront(QMdiArea *area, QMdiSubWindow *child)
{
    if (!child)
        return;
    if (child->isMinimized())
        child->showNormal();
    area->setActiveSubWindow(child);
    child->raise();
}

QList<QWidget *> Windows(QMdiArea *area)
{
    QList<QWidget *> out;
    for (QMdiSubWindow *s : area->subWindowList(QMdiArea::CreationOrder)) {
        if (s->widget())
            out.append(s->widget());
    }
    return out;
}

} // namespace zorChildWindows
