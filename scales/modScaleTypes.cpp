/*
 * Gives a capacity set its dictionary text from its three values, and finds an event record's
 * users by id. HasUser is false on an empty list, and UserIds keeps list order.
 */
#include "modScaleTypes.h"

#include "zorScaleTexts.h"

#include <algorithm>

QString TScaleWeight::Text() const
{
    return zorScaleTexts::DictCapacity(Value, Value2, Value3);
}

bool TScaleEventRecord::HasUser(qint32 userId) const
{
    return std::any_of(Users.begin(), Users.end(), [&](const TUser &u) { return u.Id == userId; });
}

QList<qint32> TScaleEventRecord::UserIds() const
{
    QList<qint32> ids;
    for (const TUser &u : Users)
        ids.append(u.Id);
    return ids;
}
