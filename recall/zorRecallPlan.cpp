/*
 * Counts the due list's rows into a yearly plan for the reports: PlanFilter widens the list's
 * criteria so that the rows loaded cover today through the plan's last month, and Build sorts
 * those rows into overdue counts or per-month counts per region. Both the per-region and the
 * plan-wide totals move together, so every region's Total adds up to its Overdue plus its Months,
 * and the plan's Total is the sum over regions.
 */
#include "zorRecallPlan.h"

#include "zorClock.h"
#include "zorConstants.h"

#include <QCollator>
#include <QHash>

#include <algorithm>

int TRecallYearPlan::MaxMonth() const
{
    // An empty MonthTotals gives 0 rather than dereferencing the end iterator.
    return MonthTotals.isEmpty() ? 0 : *std::max_element(MonthTotals.begin(), MonthTotals.end());
}

namespace zorRecallPlan {

TRecallFilter PlanFilter(const TRecallFilter &criteria)
{
    TRecallFilter f = criteria;
    const QDate today = zorClock::Today();
    // The first day of this month moved PlanMonths - 1 months on, so the range spans exactly
    // PlanMonths calendar months with the current one as the first.
    const QDate last = QDate(today.year(), today.month(), 1).addMonths(zorRecall::PlanMonths - 1);
    f.From = today;
    f.To = QDate(last.year(), last.month(), last.daysInMonth());
    f.NeverVerified = false;
    return f;
}

TRecallYearPlan Build(const QList<TRecallRow> &rows, const QDate &today)
{
    TRecallYearPlan plan;
    plan.FirstMonth = QDate(today.year(), today.month(), 1);
    plan.MonthTotals = QList<int>(zorRecall::PlanMonths, 0);
    // Maps a RegionId to its index in plan.Regions; the indexes hold only until the sort at the
    // end, which comes after all counting.
    QHash<qint32, int> regionAt;
    for (const TRecallRow &row : rows) {
        if (row.IsNeverVerified())
            continue;
        // A date earlier in the current month but before today counts as overdue, not in month 0.
        const bool overdue = row.Expiry < today;
        int month = -1;
        if (!overdue) {
            // Months between FirstMonth and the expiry: with FirstMonth in November and an expiry
            // in February of the next year, 1 * 12 + 2 - 11 = 3.
            month = (row.Expiry.year() - plan.FirstMonth.year()) * 12 + row.Expiry.month() - plan.FirstMonth.month();
            if (month < 0 || month >= zorRecall::PlanMonths)
                continue;
        }
        auto found = regionAt.constFind(row.RegionId);
        if (found == regionAt.constEnd()) {
            TRecallYearPlan::TRegion region;
            region.Id = row.RegionId;
            // The region's name comes from the first row seen with that id.
            region.Name = row.Region;
            region.Months = QList<int>(zorRecall::PlanMonths, 0);
            plan.Regions.append(region);
            found = regionAt.insert(row.RegionId, plan.Regions.size() - 1);
        }
        TRecallYearPlan::TRegion &region = plan.Regions[*found];
        if (overdue) {
            ++region.Overdue;
            ++plan.Overdue;
        } else {
            ++region.Months[month];
            ++plan.MonthTotals[month];
        }
        ++region.Total;
        ++plan.Total;
    }
    QCollator collator;
    // Locale-aware order of names; regions with equal names keep no guaranteed order among
    // themselves.
    std::sort(plan.Regions.begin(), plan.Regions.end(),
              [&](const auto &a, const auto &b) { return collator.compare(a.Name, b.Name) < 0; });
    return plan;
}

} // namespace zorRecallPlan
