/*
 * Makes main-window actions whose text is looked up by id, once at creation and again at each
 * language change of the window. A small event filter, owned by the action, does the relooking.
 * Adding the action to the window makes its shortcut work even when no menu or toolbar shows it.
 */
#include "zorWindowCommand.h"

#include "zorResources.h"

#include <QAction>
#include <QEvent>
#include <QWidget>

namespace {
// Gives an action its text again when its window's language changes.
class TActionText : public QObject {
public:
    TActionText(QAction *action, const char *textId, QWidget *window)
        : QObject(action), FAction(action), FTextId(textId)
    {
        // The filter is the action's child, so it is deleted with the action, and Qt then stops
        // sending it the window's events.
        window->installEventFilter(this);
        FAction->setText(zorTr(FTextId));
    }

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::LanguageChange)
            FAction->setText(zorTr(FTextId));
        // Returning false lets the window handle its own language change as well.
        return false;
    }

private:
    QAction *FAction;
    // Only the pointer is kept, so textId must live as long as the action, as a string literal
    // does.
    const char *FTextId;
};
} // namespace

QAction *zorMakeWindowCommand(QWidget *mainWindow, const char *name, const char *textId, const QKeySequence &keys,
                              std::function<void()> open)
{
    auto *a = new QAction(mainWindow);
    a->setObjectName(QString::fromLatin1(name));
    a->setShortcut(keys);
    new TActionText(a, textId, mainWindow);
    // mainWindow is the connection's context, so open is never called after the window is
    // destroyed.
    QObject::connect(a, &QAction::triggered, mainWindow, std::move(open));
    mainWindow->addAction(a);
    return a;
}
