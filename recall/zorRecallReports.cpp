/*
 * Turns due-list rows into what is printed and exported: ExportData is the single table of columns
 * and values, which PrepareList reuses as display text for the list print. PrepareLetters groups
 * the rows by customer through ByCustomer, fills one reusable letter template per customer with
 * firm, head-office and scale data, and joins the bodies into one paged document. PreparePlan lays
 * a TRecallYearPlan out as a region-by-month table with a totals row, plus one bar row per month.
 * Each Prepare function clears the report first, so a failure leaves it empty.
 */
#include "zorRecallReports.h"

#include "modSearchResult.h"
#include "zorClock.h"
#include "zorConstants.h"
#include "zorRecallPlan.h"
#include "zorReport.h"
#include "zorResources.h"

#include <QHash>

#include <algorithm>

namespace zorRecallReports {

namespace {

// The columns of the export and the print: name, type, caption key, width.
const QList<TSearchColumnSpec> &ColumnSpecs()
{
    // Built once; the order here must match the value order in ExportData's AppendRow, since
    // values are matched to columns by position.
    static const QList<TSearchColumnSpec> specs = {
        {"KLIENT", TSearchColumnType::Text, "TFormRecall.ColCustomer", 30, nullptr},
        {"NR_SERYJNY", TSearchColumnType::Text, "TFormRecall.ColSerial", 16, nullptr},
        {"TYP_WAGI", TSearchColumnType::Text, "TFormRecall.ColType", 18, nullptr},
        {"RODZAJ", TSearchColumnType::Text, "TFormRecall.ColKind", 18, nullptr},
        {"ADRES", TSearchColumnType::Text, "TFormRecall.ColAddress", 28, nullptr},
        {"REGION", TSearchColumnType::Text, "TFormRecall.ColRegion", 16, nullptr},
        {"KONTAKT", TSearchColumnType::Text, "TFormRecall.ColContact", 20, nullptr},
        {"TELEFON", TSearchColumnType::Text, "TFormRecall.ColPhone", 14, nullptr},
        {"TYP_LEGAL", TSearchColumnType::Text, "TFormRecall.ColLegalType", 18, nullptr},
        {"DATA_DO", TSearchColumnType::DateTime, "TFormRecall.ColExpiry", 11, "yyyy-MM-dd"},
        {"DNI", TSearchColumnType::Int, "TFormRecall.ColDaysLeft", 8, nullptr},
        {"ZAPLANOWANA", TSearchColumnType::Text, "TFormRecall.ColPlanned", 10, nullptr},
    };
    return specs;
}

// Unplanned rows get an empty cell rather than a "no".
QString PlannedText(const TRecallRow &row)
{
    return row.IsPlanned() ? zorTr("TFormRecall.Yes") : QString();
}

// A filled letter is put into the document as it stands: its brackets are
// written as character references, so that no name or address of a
// customer is ever read as a placeholder of the document.
QString Literal(QString html)
{
    return html.replace(u'[', QStringLiteral("&#91;"));
}

QString DateText(const QDate &date)
{
    return date.isValid() ? date.toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

} // namespace

TSearchResultData ExportData(const QList<TRecallRow> &rows)
{
    TSearchResultData data(ColumnSpecs());
    data.Reserve(rows.size());
    for (const TRecallRow &r : rows) {
        // The expiry goes in as a date-time at midnight so the spec's yyyy-MM-dd format applies; a
        // never verified scale gets a null days value, an empty cell rather than a number.
        data.AppendRow({r.Customer, r.SerialNumber, r.ScaleType, r.ScaleKind, r.Address, r.Region, r.Contact, r.Phone,
                        r.LegalType, r.Expiry.isValid() ? QDateTime(r.Expiry, QTime()) : QDateTime(),
                        r.IsNeverVerified() ? QVariant() : QVariant(r.DaysLeft), PlannedText(r)});
    }
    return data;
}

bool PrepareList(const QList<TRecallRow> &rows, TReport &report, const QString &folder)
{
    const QString path = TReport::TemplateFile(ListTemplate, folder);
    // Cleared before loading, so a missing or unreadable template returns false with nothing left
    // from an earlier print.
    report.Clear();
    if (path.isEmpty() || !report.LoadTemplate(path))
        return false;
    report.SetCaptionVariables();
    const QString title = zorTr("TFormRecall.Title");
    report.SetVariable(QStringLiteral("RAPORT_DATA"), zorClock::Now());
    report.SetVariable(QStringLiteral("RAPORT_TYTUL"), title);
    report.Title = title;
    TReportDataSet set;
    set.Name = QStringLiteral("fDsSearch");
    const TSearchResultData data = ExportData(rows);
    for (int c = 0; c < data.ColumnCount(); ++c) {
        // Column names come from the specs' Latin-1 names and the captions from their translated
        // keys, the same ones the export uses.
        set.Columns.append(QString::fromLatin1(data.Column(c).Spec.Name));
        set.Captions.append(zorTr(data.Column(c).Spec.CaptionKey));
    }
    for (int r = 0; r < data.RowCount(); ++r) {
        QVariantList values;
        for (int c = 0; c < data.ColumnCount(); ++c)
            values.append(data.DisplayText(r, c));
        set.Rows.append(values);
    }
    report.AddDataSet(std::move(set));
    return true;
}

QList<TCustomerRows> ByCustomer(const QList<TRecallRow> &rows)
{
    QList<TCustomerRows> groups;
    QHash<qint32, int> at;
    for (const TRecallRow &r : rows) {
        // Maps a CustomerId to its index in groups; a customer's name comes from its first row and
        // groups keep the order in which customers first appear.
        auto found = at.constFind(r.CustomerId);
        if (found == at.constEnd()) {
            groups.append({r.CustomerId, r.Customer, {}});
            found = at.insert(r.CustomerId, groups.size() - 1);
        }
        groups[*found].Rows.append(r);
    }
    return groups;
}

int PrepareLetters(TRecallManager &manager, const QList<TRecallRow> &rows, const TFirmSettings &firm,
                   const QDate &proposedDate, TReport &report, int *withoutAddress, const QString &folder)
{
    if (withoutAddress)
        *withoutAddress = 0;
    // Clearing and emptying the template text first means every early return below, including -1,
    // leaves an empty report.
    report.Clear();
    report.SetTemplateText(QString());
    // With no rows this returns 0 before the template is looked up, so a missing template only
    // shows as -1 when there is something to print.
    if (rows.isEmpty())
        return 0;
    const QString path = TReport::TemplateFile(LetterTemplate, folder);
    // One template instance is loaded once and refilled for each customer; the Clear at the start
    // of each pass keeps no variable of the previous customer.
    TReport letter;
    if (path.isEmpty() || !letter.LoadTemplate(path))
        return -1;
    QStringList pages;
    int missing = 0;
    for (const TCustomerRows &customer : ByCustomer(rows)) {
        TRecallManager::THeadOffice office;
        // A failed read aborts every letter; withoutAddress stays 0 because it is written only
        // after the loop.
        if (!manager.ReadHeadOffice(customer.CustomerId, office))
            return -1;
        // A customer without an address is counted but still gets a letter with whatever the head
        // office record holds.
        if (!office.HasAddress)
            ++missing;
        letter.Clear();
        letter.SetVariable(QStringLiteral("FIRMA_NAZWA"), firm.NAME);
        letter.SetVariable(QStringLiteral("FIRMA_ADRES"), firm.ADDRESS);
        letter.SetVariable(QStringLiteral("FIRMA_TELEFON"), firm.PHONE);
        letter.SetVariable(QStringLiteral("FIRMA_EMAIL"), firm.EMAIL);
        letter.SetVariable(QStringLiteral("FIRMA_NIP"), firm.TAX_ID);
        letter.SetVariable(QStringLiteral("DATA_LISTU"), DateText(zorClock::Today()));
        // Falls back to the name in the list when the head office has none.
        letter.SetVariable(QStringLiteral("KLIENT_NAZWA"), office.Name.isEmpty() ? customer.Customer : office.Name);
        letter.SetVariable(QStringLiteral("KLIENT_ULICA"), office.Street);
        // The post office line usually names the town already.
        QString place = office.PostOffice;
        // The town is appended only when the post office line lacks it: "62-080" with town
        // "Tarnowo" gives "62-080 Tarnowo", while a line already holding the town is kept as is;
        // an empty town counts as contained and adds nothing.
        if (!place.contains(office.Town, Qt::CaseInsensitive))
            place = (place + u' ' + office.Town).trimmed();
        letter.SetVariable(QStringLiteral("KLIENT_MIEJSCOWOSC"), place);
        letter.SetVariable(QStringLiteral("KLIENT_NIP"), office.TaxId);
        letter.SetVariable(QStringLiteral("DATA_PROPONOWANA"), DateText(proposedDate));
        TReportDataSet scales;
        scales.Name = QStringLiteral("fDsScales");
        scales.Columns = {QStringLiteral("NR_SERYJNY"), QStringLiteral("TYP"), QStringLiteral("ADRES"),
                          QStringLiteral("DATA_DO")};
        for (const TRecallRow &r : customer.Rows) {
            // Kind is appended after a slash only when present, e.g. "T1 / K2", otherwise just the
            // type.
            const QString type =
                r.ScaleKind.isEmpty() ? r.ScaleType : r.ScaleType + QStringLiteral(" / ") + r.ScaleKind;
            scales.Rows.append({r.SerialNumber, type, r.Address, DateText(r.Expiry)});
        }
        letter.AddDataSet(std::move(scales));
        // The body is taken after the scales data set is added, so it holds the filled table;
        // Literal then keeps its brackets from being read again in the combined document.
        pages.append(Literal(letter.BodyHtml()));
    }
    if (withoutAddress)
        *withoutAddress = missing;
    // The page set-up of the letter, then every letter from a new page.
    QString text = QStringLiteral("<!--PAGE orientation=portrait margins=20-->\n");
    // The break goes before each letter but the first, so no blank page opens the document.
    for (int i = 0; i < pages.size(); ++i) {
        if (i > 0)
            text += QStringLiteral("<div style=\"page-break-before: always\"></div>\n");
        text += pages.at(i);
    }
    report.SetTemplateText(text);
    report.Title = zorTr("TFormRecall.Letters");
    // One letter per customer, so this equals the number of distinct customers in the rows.
    return pages.size();
}

bool PreparePlan(const TRecallYearPlan &plan, TReport &report, const QString &folder)
{
    const QString path = TReport::TemplateFile(PlanTemplate, folder);
    report.Clear();
    if (path.isEmpty() || !report.LoadTemplate(path))
        return false;
    report.SetCaptionVariables();
    const QString title = zorTr("TFormRecall.PlanTitle");
    report.Title = title;
    report.SetVariable(QStringLiteral("RAPORT_TYTUL"), title);
    report.SetVariable(QStringLiteral("RAPORT_DATA"), zorClock::Now());
    report.SetVariable(QStringLiteral("TXT_REGION"), zorTr("TFormRecall.ColRegion"));
    report.SetVariable(QStringLiteral("TXT_ZALEGLE"), zorTr("TFormRecall.Overdue"));
    report.SetVariable(QStringLiteral("TXT_RAZEM"), zorTr("TFormRecall.Total"));
    report.SetVariable(QStringLiteral("TXT_MIESIAC"), zorTr("TFormRecall.Month"));
    report.SetVariable(QStringLiteral("TXT_LICZBA"), zorTr("TFormRecall.Count"));

    TReportDataSet table;
    table.Name = QStringLiteral("fDsPlan");
    table.Columns.append(QStringLiteral("REGION"));
    table.Captions.append(zorTr("TFormRecall.ColRegion"));
    table.Columns.append(QStringLiteral("ZALEGLE"));
    table.Captions.append(zorTr("TFormRecall.Overdue"));
    // Month columns are named M1 to M{PlanMonths} and captioned by their month, MM.yy, counted
    // from FirstMonth.
    for (int m = 0; m < zorRecall::PlanMonths; ++m) {
        const QDate month = plan.FirstMonth.addMonths(m);
        table.Columns.append(QStringLiteral("M%1").arg(m + 1));
        table.Captions.append(month.toString(QStringLiteral("MM.yy")));
    }
    table.Columns.append(QStringLiteral("RAZEM"));
    table.Captions.append(zorTr("TFormRecall.Total"));
    for (const auto &region : plan.Regions) {
        // Values follow the column order above: region, overdue, one count per month, total; Build
        // sizes every region's Months to PlanMonths, so rows line up with the columns.
        QVariantList values{region.Name, region.Overdue};
        for (int count : region.Months)
            values.append(count);
        values.append(region.Total);
        table.Rows.append(values);
    }
    // The totals row comes last, under the translated Total caption, using the plan-wide counts.
    QVariantList totals{zorTr("TFormRecall.Total"), plan.Overdue};
    for (int count : plan.MonthTotals)
        totals.append(count);
    totals.append(plan.Total);
    table.Rows.append(totals);
    report.AddDataSet(std::move(table));

    // The chart: one bar per month, its length in per cent of the peak.
    TReportDataSet bars;
    bars.Name = QStringLiteral("fDsBars");
    bars.Columns = {QStringLiteral("MIESIAC"), QStringLiteral("LICZBA"), QStringLiteral("SZEROKOSC"),
                    QStringLiteral("RESZTA"), QStringLiteral("KLASA")};
    // At least 1, so a plan with no month counts divides by 1 rather than by zero.
    const int peak = std::max(1, plan.MaxMonth());
    for (int m = 0; m < zorRecall::PlanMonths; ++m) {
        const int count = plan.MonthTotals.value(m);
        // Width is in per cent of the busiest month, rounded down but at least 1 for any non-zero
        // count: with a peak of 40, a count of 3 gives 300 / 40 = 7, and a count of 0 gives 0.
        const int width = count == 0 ? 0 : std::max(1, count * 100 / peak);
        // RESZTA is the rest of the bar up to 100, and KLASA marks empty months apart from filled
        // ones.
        bars.Rows.append({plan.FirstMonth.addMonths(m).toString(QStringLiteral("MM.yyyy")), count, width, 100 - width,
                          count == 0 ? QStringLiteral("none") : QStringLiteral("bar")});
    }
    report.AddDataSet(std::move(bars));
    return true;
}

} // namespace zorRecallReports
