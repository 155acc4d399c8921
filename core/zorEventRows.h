#pragma once
// The row reader of ZDARZENIA_POBIERZ_BY_DATA_01, the events of one user in
// a date window, shared by the event tree and the user tree. It runs
// inside the caller's FbRun (a failed call throws TFbError).

#include "zorMainTypes.h"

#include <QDateTime>

#include <functional>
#include <memory>

class TFbTransaction;

namespace zorEventRows {

// The date window and filter of a tree's events.
struct TEventWindow {
    QDateTime From;
    QDateTime To;
    bool OnlyActive = false; // leave out events whose status ends them
};

// The date window of the event and user trees on the program's clock: from
// now less daysBefore and one more day to now plus daysAfter and one more day.
TEventWindow TreeWindow(int daysBefore, int daysAfter, bool onlyActive);

// Hands every row to perRow; returning false stops the read. Equal type
// and status names share one string.
void ReadUserEvents(TFbTransaction &tr, qint32 userId, const TEventWindow &window,
                    const std::function<bool(std::unique_ptr<TEventTree>)> &perRow);

} // namespace zorEventRows
