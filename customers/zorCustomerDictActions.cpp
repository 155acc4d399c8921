#include "zorCustomerDictActions.h"

#include "frmAddressTypeList.h"
#include "frmPositionList.h"
#include "zorResources.h"

#include <QAction>
#include <QEvent>
#include <QWidget>

#include <functional>

namespace {
// Gives an action its text again when its window's language changes.
class TActionText : public QObject {
public:
    TActionText(QAction *action, const char *textId, QWidget *window)
        : QObject(action), FAction(action), FTextId(textId)
    {
        window->installEventFilter(this);
        FAction->setText(zorTr(FTextId));
    }

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::LanguageChange)
            FAction->setText(zorTr(FTextId));
        return false;
    }

private:
    QAction *FAction;
    const char *FTextId;
};

QAction *MakeCommand(QWidget *mainWindow, const char *name, const char *textId, const QKeySequence &keys,
                     std::function<void()> open)
{
    auto *a = new QAction(mainWindow);
    a->setObjectName(QString::fromLatin1(name));
    a->setShortcut(keys);
    new TActionText(a, textId, mainWindow);
    QObject::connect(a, &QAction::triggered, mainWindow, std::move(open));
    mainWindow->addAction(a);
    return a;
}
} // namespace

bool ShowPositionList(bool browsing, qint32 idToShow, TCustomerManager *manager, QObject *receiver, QWidget *parent)
{
    return TFormDictList::ShowModal<TFormPositionList>(browsing, idToShow, manager, receiver, parent);
}

bool ShowAddressTypeList(bool browsing, qint32 idToShow, TCustomerManager *manager, QObject *receiver, QWidget *parent)
{
    return TFormDictList::ShowModal<TFormAddressTypeList>(browsing, idToShow, manager, receiver, parent);
}

QAction *CreateAkcTabPosition(QWidget *mainWindow, TCustomerManager *manager)
{
    return MakeCommand(mainWindow, "AkcTabPosition", "TFormMainZor.AkcTabPosition", QKeySequence(Qt::CTRL | Qt::Key_8),
                       [=] { ShowPositionList(true, 0, manager, mainWindow, mainWindow); });
}

QAction *CreateAkcTabAddressType(QWidget *mainWindow, TCustomerManager *manager)
{
    return MakeCommand(mainWindow, "AkcTabAddressType", "TFormMainZor.AkcTabAddressType",
                       QKeySequence(Qt::CTRL | Qt::Key_9),
                       [=] { ShowAddressTypeList(true, 0, manager, mainWindow, mainWindow); });
}
