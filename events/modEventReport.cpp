// The event report: the template "ReportEvent.html" filled with one event,
// its people, scales, customers and producers.

#include "fbQuery.h"
#include "fbRun.h"
#include "fbTransaction.h"
#include "modEvent.h"
#include "modEventManager.h"
#include "modEventModule.h"
#include "zorClock.h"
#include "zorReport.h"
#include "zorResources.h"

// The template's file name is resolved against ReportFolder in PrepareReport.
const QString TEventManager::EventReportTemplate = QStringLiteral("ReportEvent.html");

// Both overloads use only the event's id, so both fill the report from the server's current data.
bool TEventManager::PrepareEventReport(const TEvent &event, TReport &report)
{
    return PrepareReport(event.Id, report);
}

bool TEventManager::PrepareEventReport(const TEventSimple &event, TReport &report)
{
    return PrepareReport(event.Id, report);
}

bool TEventManager::PrepareReport(qint32 eventId, TReport &report)
{
    // A non-positive id returns false before the report is touched.
    if (eventId <= 0)
        return false;
    const QString path = TReport::TemplateFile(EventReportTemplate, ReportFolder);
    if (path.isEmpty())
        return false;
    // The report is emptied before its template loads, so no variables or data sets of an earlier
    // report are carried over.
    report.Clear();
    if (!report.LoadTemplate(path))
        return false;
    TFbTransaction &tr = FModule->TransEventReport();
    // Any false return or failed call inside the lambda makes ok false, and the report is then
    // cleared below.
    const bool ok = FbRun(tr, false, [&] {
        TFbQuery q(tr, TModuleEventManager::SqlEventById);
        q.ParamByName("ID").SetInt(eventId);
        q.Execute();
        // A type id of 0 or less means the query found no such event.
        if (q.FieldByName("ID_TYP").AsInt() <= 0)
            return false; // the event is gone
        report.SetCaptionVariables();
        const QString type = q.FieldByName("TYP").AsString();
        report.SetVariable(QStringLiteral("TYP_ZDARZENIA"), type);
        report.SetVariable(QStringLiteral("DATA"), q.FieldByName("DATA").AsDateTime());
        report.SetVariable(QStringLiteral("STATUS"), q.FieldByName("STATUS").AsString());
        // Without a contact (id below 1) the field shows "---". Otherwise it shows surname, first
        // name and the first phone number.
        const QString contact =
            q.FieldByName("ID_KONTAKT").AsInt() < 1
                ? QStringLiteral("---")
                : zorFormat(QStringLiteral("%s %s - tel. %s"), q.FieldByName("KONTAKT_NAZWISKO").AsString(),
                            q.FieldByName("KONTAKT_IMIE").AsString(), q.FieldByName("KONTAKT_TEL_1").AsString());
        report.SetVariable(QStringLiteral("OSOBA_KONTAKTOWA_TEL"), contact);
        report.SetVariable(QStringLiteral("OPIS"), q.FieldByName("OPIS").AsString());
        report.SetVariable(QStringLiteral("NR_SUBIEKT"), q.FieldByName("NR_SUBIEKT").AsString());
        report.SetVariable(QStringLiteral("RAPORT_DATA"), zorClock::Now());
        report.Title = zorFormat(strtxtEventDetail_001, type);

        // The four data sets are added in this order, each under its name and each read for the
        // same event id within the same transaction.
        const struct {
            const char *Name;
            const QString &Sql;
        } sets[] = {
            {"fDsEventRepUsers", TModuleEventManager::SqlReportUsers},
            {"fDsEventRepScales", TModuleEventManager::SqlReportScales},
            {"fDsEventRepCust", TModuleEventManager::SqlReportCustomers},
            {"fDsEventRepProd", TModuleEventManager::SqlReportProducers},
        };
        for (const auto &s : sets) {
            TFbQuery d(tr, s.Sql);
            d.ParamByName("ID_ZDARZENIE").SetInt(eventId);
            d.Open();
            report.AddDataSet(TReportDataSet::FromQuery(QString::fromLatin1(s.Name), d));
        }
        return true;
    });
    // Clears any variables already set, so a failure never leaves a half-filled report.
    if (!ok)
        report.Clear();
    return ok;
}
