/*
 * Scale commands shared by windows. The right to change a record reuses the rule for deleting an
 * event, and deleting a scale asks first, deletes through the manager, then tells the receiver.
 */
#include "zorScaleCommands.h"

#include "frmAppMessages.h"
#include "modScaleManager.h"
#include "zorNotify.h"
#include "zorResources.h"
#include "zorRights.h"

namespace zorScaleCommands {

bool MayChangeRecord(int userType, qint32 userId, qint32 authorId)
{
    // The same rule as deleting an event: the records are events.
    return zorRights::MayDeleteRecord(userType, userId, authorId);
}

bool DeleteScale(TScaleManager &manager, qint32 scaleId, const QString &nodeText, QObject *receiver)
{
    // A non-positive id returns false before any question is shown.
    if (scaleId <= 0 || !AskConfirmation(zorFormat(strtxtScaleDelete_001, nodeText)))
        return false;
    if (!manager.DeleteScale(scaleId)) {
        ShowErrorMessage(zorFormat(strtxtScaleDelete_002, nodeText));
        return false;
    }
    // This is posted only after the manager reports success, so the receiver never hears of a
    // failed delete.
    zorPostMessage(receiver, WM_RECORD_DELETED, enScale, scaleId);
    return true;
}

} // namespace zorScaleCommands
