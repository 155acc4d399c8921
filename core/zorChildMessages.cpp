#include "zorChildMessages.h"

#include "zorIniManager.h"
#include "zorNotify.h"
#include "zorStyle.h"

#include <QWidget>

namespace zorChildMessages {

// Returns true for any TZorMessageEvent, even when the matching callback is empty. Notifications
// unpack WParam as the entity code and LParam as the record id.
bool Handle(QWidget *window, QEvent *e, const TNotify &notify, const TOther &other)
{
    if (e->type() != TZorMessageEvent::EventType())
        return false;
    const auto *m = static_cast<TZorMessageEvent *>(e);
    switch (m->Msg) {
    case WM_RECORD_ADDED:
    case WM_RECORD_CHANGED:
    case WM_RECORD_DELETED:
        if (notify)
            notify(m->Msg, int(m->WParam), qint32(m->LParam));
        break;
    case WM_STYLE_CHANGED:
        // The style codes are consecutive, 1345 to 1349, so this range check admits exactly the
        // five known styles.
        if (m->WParam >= vsEnhanced && m->WParam <= vsXP)
            zorStyle::ApplyBarStyle(window, TIniManager::BarStyleOf(int(m->WParam)));
        break;
    default:
        if (other)
            other(*m);
        break;
    }
    return true;
}

} // namespace zorChildMessages
