#pragma once
// What the due list prints and saves: the list itself (the search print's
// template), the letters to customers (one letter per customer, each on
// its own page of one document) and the yearly plan with its bar chart,
// and the list as search result data for the spreadsheet and CSV export.

#include "modRecallManager.h"
#include "zorFirmSettings.h"

#include <QList>
#include <QString>

class TReport;
class TSearchResultData;
struct TRecallYearPlan;

namespace zorRecallReports {

inline const QString ListTemplate = QStringLiteral("ReportSearch.html");
inline const QString LetterTemplate = QStringLiteral("ReportRecallLetter.html");
inline const QString PlanTemplate = QStringLiteral("ReportRecallPlan.html");

// The rows with their captions, in the grid's order, for zorSearchExport.
TSearchResultData ExportData(const QList<TRecallRow> &rows);

// The list as a table; false for a missing template.
bool PrepareList(const QList<TRecallRow> &rows, TReport &report, const QString &folder = QString());

// The customers of the rows in their first row's order, with their rows.
struct TCustomerRows {
    qint32 CustomerId = 0;
    QString Customer;
    QList<TRecallRow> Rows;
};
QList<TCustomerRows> ByCustomer(const QList<TRecallRow> &rows);

// One letter per customer of the rows, each starting a new page. The head
// offices are read through the manager; customers without one get a
// letter with what exists and are counted in withoutAddress. Returns the
// number of letters, 0 for no rows, -1 for a missing template or a failed
// read (the report is then empty).
int PrepareLetters(TRecallManager &manager, const QList<TRecallRow> &rows, const TFirmSettings &firm,
                   const QDate &proposedDate, TReport &report, int *withoutAddress = nullptr,
                   const QString &folder = QString());

// The plan as a table per region and month with a bar per month.
bool PreparePlan(const TRecallYearPlan &plan, TReport &report, const QString &folder = QString());

} // namespace zorRecallReports
