#pragma once
// Commands on scales and their records that more than one window runs.

#include <QString>

class QObject;
class TScaleManager;

namespace zorScaleCommands {

// Users and limited-access users change and delete only the verification,
// service and installation records they wrote; administrators and service
// technicians any.
bool MayChangeRecord(int userType, qint32 userId, qint32 authorId);

// Deleting a scale from a tree node, for every user: asks with the node's
// text; on Yes deletes the scale and posts WM_RECORD_DELETED with the scale
// to the receiver, or shows why it failed. True when the scale was deleted.
bool DeleteScale(TScaleManager &manager, qint32 scaleId, const QString &nodeText, QObject *receiver);

} // namespace zorScaleCommands
