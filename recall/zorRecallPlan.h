#pragma once
// The yearly verification plan: how many scales fall due per month and
// per region over the next PlanMonths months, so that a manager sees the
// peaks. Built from the rows of the due list; no SQL here.

#include "modRecallManager.h"

#include <QDate>
#include <QList>
#include <QString>

struct TRecallYearPlan {
    // The first day of the current month; column m (from 0) is that month
    // plus m months.
    QDate FirstMonth;
    struct TRegion {
        qint32 Id = 0;
        QString Name;
        int Overdue = 0;
        QList<int> Months; // PlanMonths counts
        int Total = 0;
    };
    // Sorted by name.
    QList<TRegion> Regions;
    int Overdue = 0;
    QList<int> MonthTotals;
    int Total = 0;

    int MaxMonth() const;
};

namespace zorRecallPlan {
// The list's criteria for the plan: today to the last day of the last
// month of the plan (today by the clock seam).
TRecallFilter PlanFilter(const TRecallFilter &criteria);
// Counts the rows: overdue ones in Overdue, the others in their month,
// rows beyond the plan and never verified scales not at all.
TRecallYearPlan Build(const QList<TRecallRow> &rows, const QDate &today);
} // namespace zorRecallPlan
