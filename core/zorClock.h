#pragma once
// The program's clock. Every date rule (event date windows, expiry dates,
// reminders) asks it for the current time, so that tests can run on a
// fixed instant.

#include <QDate>
#include <QDateTime>

namespace zorClock {
// The current local date and time: the fixed instant while one is set,
// the system clock otherwise.
QDateTime Now();
QDate Today();

// Tests: every later Now() answers this instant (an invalid one gives the
// system clock back).
void SetFixed(const QDateTime &instant);
void Release();

// Sets a fixed instant for the lifetime of the object.
class TFixedScope {
public:
    explicit TFixedScope(const QDateTime &instant) { SetFixed(instant); }
    ~TFixedScope() { Release(); }
    TFixedScope(const TFixedScope &) = delete;
    TFixedScope &operator=(const TFixedScope &) = delete;
};
} // namespace zorClock
