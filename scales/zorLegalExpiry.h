#pragma once
// When a legal verification runs out: the start plus the type's months,
// rounded up by the type's validity range. Pure: no clock, no database.
//
// The date and the time of day are computed separately and joined as a
// local wall-clock reading, so that a daylight saving change between the
// start and the expiry never moves the expiry's time of day.

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <optional>

// The validity ranges of the server's legal periods (by id).
namespace zorLegalRange {
constexpr qint32 Exact = 1;
constexpr qint32 EndOfDay = 2;
constexpr qint32 EndOfWeek = 3; // weeks run Monday to Sunday
constexpr qint32 EndOfMonth = 4;
constexpr qint32 EndOfYear = 5;
constexpr bool IsKnown(qint32 id)
{
    return id >= Exact && id <= EndOfYear;
}
} // namespace zorLegalRange

struct TLegalExpiry {
    QDate Date;
    QTime Time;
    QDateTime ToDateTime() const { return QDateTime(Date, Time); }
};

// Start plus months (a day missing in the target month becomes that month's
// last day), then moved to the end of its day, week, month or year by the
// range. Nothing (the expiry stays as the user set it) for an unknown range,
// months below 1, an invalid start, or a result outside the calendar.
std::optional<TLegalExpiry> zorLegalExpiry(const QDate &startDate, const QTime &startTime, int months, qint32 rangeId);
inline std::optional<TLegalExpiry> zorLegalExpiry(const QDateTime &start, int months, qint32 rangeId)
{
    return zorLegalExpiry(start.date(), start.time(), months, rangeId);
}
