/*
 * Now returns Fixed while it is valid; Release stores an invalid QDateTime, and Now then falls
 * back to the system clock.
 */
#include "zorClock.h"

namespace {
QDateTime Fixed;
}

namespace zorClock {

QDateTime Now()
{
    return Fixed.isValid() ? Fixed : QDateTime::currentDateTime();
}

QDate Today()
{
    return Now().date();
}

void SetFixed(const QDateTime &instant)
{
    Fixed = instant;
}

void Release()
{
    Fixed = QDateTime();
}

} // namespace zorClock
