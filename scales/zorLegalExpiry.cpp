#include "zorLegalExpiry.h"

namespace {
// The last moment of a day as the expiry fields keep it.
const QTime EndOfDayTime(23, 59, 59, 999);
// The calendar the program writes to the database (timestamps reach 9999).
const QDate LastDay(9999, 12, 31);
} // namespace

std::optional<TLegalExpiry> zorLegalExpiry(const QDate &startDate, const QTime &startTime, int months, qint32 rangeId)
{
    if (!zorLegalRange::IsKnown(rangeId) || months < 1 || !startDate.isValid())
        return std::nullopt;
    // QDate::addMonths keeps the day, or takes the month's last day when the
    // day does not exist there. Check the year first: far-away months give
    // an invalid date or one past what the server stores.
    const qint64 monthIndex = qint64(startDate.year()) * 12 + (startDate.month() - 1) + months;
    if (monthIndex / 12 > LastDay.year())
        return std::nullopt;
    QDate date = startDate.addMonths(months);
    QTime time = startTime.isValid() ? startTime : QTime(0, 0);
    if (!date.isValid())
        return std::nullopt;
    switch (rangeId) {
    case zorLegalRange::Exact: break;
    case zorLegalRange::EndOfDay: time = EndOfDayTime; break;
    case zorLegalRange::EndOfWeek:
        date = date.addDays(Qt::Sunday - date.dayOfWeek());
        time = EndOfDayTime;
        break;
    case zorLegalRange::EndOfMonth:
        date = QDate(date.year(), date.month(), date.daysInMonth());
        time = EndOfDayTime;
        break;
    case zorLegalRange::EndOfYear:
        date = QDate(date.year(), 12, 31);
        time = EndOfDayTime;
        break;
    }
    if (!date.isValid() || date > LastDay)
        return std::nullopt;
    return TLegalExpiry{date, time};
}
