/*
 * Prints the event report, from a full event or from its summary record: both overloads let the
 * manager fill a TReport and, only when that succeeds, open the preview with it.
 */
#include "zorEventPrint.h"

#include "modEvent.h"
#include "modEventManager.h"
#include "zorReport.h"
#include "zorReportPreview.h"

namespace zorEventPrint {

bool PrintEventReport(TEventManager &manager, const TEvent &event, QWidget *parent)
{
    TReport report;
    // When the manager cannot prepare the report, no preview opens and the caller gets false.
    if (!manager.PrepareEventReport(event, report))
        return false;
    TzorReportPreview::Preview(report, parent);
    return true;
}

bool PrintEventReport(TEventManager &manager, const TEventSimple &event, QWidget *parent)
{
    TReport report;
    if (!manager.PrepareEventReport(event, report))
        return false;
    TzorReportPreview::Preview(report, parent);
    return true;
}

} // namespace zorEventPrint
