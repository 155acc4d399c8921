// The reports of a scale: a verification, the installation, a service
// visit, the production order and the scale itself. All five run one
// report procedure with the record's id and print the scale's data and
// its attributes; each adds the values of its record, and the
// installation and service reports the people of their event.

#include "fbQuery.h"
#include "fbRun.h"
#include "fbTransaction.h"
#include "modScaleManager.h"
#include "modScaleModule.h"
#include "zorClock.h"
#include "zorReport.h"
#include "zorResources.h"
#include "zorScaleTexts.h"

#include <QList>

// Bare file names. PrepareReport resolves each against ReportFolder through TReport::TemplateFile
// and fails when that gives an empty path.
const QString TScaleManager::LegalReportTemplate = QStringLiteral("ReportLegal.html");
const QString TScaleManager::AssemblyReportTemplate = QStringLiteral("ReportAssembly.html");
const QString TScaleManager::ServiceReportTemplate = QStringLiteral("ReportService.html");
const QString TScaleManager::ProductionReportTemplate = QStringLiteral("ReportProduction.html");
const QString TScaleManager::ScaleReportTemplate = QStringLiteral("ReportScale.html");

namespace {

// Chooses which accessor ReadValue uses. A null output gives an empty value whatever its kind.
enum class TValueKind { Text, Integer, DateTime };

// An output of a report procedure handed to the template under its own name.
struct TReportValue {
    // The output's name, used both to read the field and as the template variable name.
    const char *Name;
    TValueKind Kind;
};

// The scale's values of every report (NOSNOSC, OSOBA_KONTAKTOWA_TEL and
// RAPORT_DATA are composed apart).
const QList<TReportValue> ScaleValues = {
    {"PRODUCENT", TValueKind::Text},     {"KONTRAHENT", TValueKind::Text},
    {"TYP_WAGI", TValueKind::Text},      {"RODZAJ_WAGI", TValueKind::Text},
    {"TYP_CZUJNIKOW", TValueKind::Text}, {"LICZBA_CZUJNIKOW", TValueKind::Integer},
    {"TYP_MIERNIKA", TValueKind::Text},  {"DLUGOSC_KABLA", TValueKind::Integer},
    {"SYMBOL", TValueKind::Text},        {"DATA_REALIZACJI", TValueKind::DateTime},
    {"NUMER_SERYJNY", TValueKind::Text}, {"STATUS_WAGI", TValueKind::Text},
    {"ADRES_MIASTO", TValueKind::Text},  {"ADRES_POCZTA", TValueKind::Text},
    {"ADRES_ULICA", TValueKind::Text},   {"NOTATKA_WAGI", TValueKind::Text},
};

// Null yields an invalid QVariant, so the template gets no value rather than 0 or a default date.
// Text breaks out of the switch to the shared AsString return.
QVariant ReadValue(const TFbField &field, TValueKind kind)
{
    if (field.IsNull())
        return {};
    switch (kind) {
    case TValueKind::Integer: return field.AsInt();
    case TValueKind::DateTime: return field.AsDateTime();
    case TValueKind::Text: break;
    }
    return field.AsString();
}

// Sets one variable per listed output under the output's own name, so a variable can only be
// renamed by renaming the procedure's output.
void SetValues(TReport &report, TFbQuery &q, const QList<TReportValue> &values)
{
    for (const TReportValue &v : values) {
        const QString name = QString::fromLatin1(v.Name);
        report.SetVariable(name, ReadValue(q.FieldByName(name), v.Kind));
    }
}

// Nothing left of a report that could not be made: no template, no values.
void Empty(TReport &report)
{
    // Clearing the title too keeps a failed call from carrying the previous report's heading.
    report.Clear();
    report.SetTemplateText(QString());
    report.Title.clear();
}

} // namespace

// What tells the five reports apart.
struct TScaleManager::TReportKind {
    // Bound by reference to the manager's static texts, which outlive every kind because the kinds
    // are function-local statics built on first call.
    const QString &Template;
    const QString &Sql;
    // The input parameter's name, which must match the one in Sql.
    const char *Input;
    const char *ScaleOutput; // the output naming the scale, 0 when the record does not exist
    const QString &Heading;  // catalogue text of the title, in the active language
    // The record's own outputs, set after the shared ScaleValues.
    QList<TReportValue> Values;
    // Adds the event's people as the fDsAssemblyUsers data set. True only for the installation and
    // service reports.
    bool WithPeople;
};

bool TScaleManager::PrepareLegalReport(qint32 legalId, TReport &report)
{
    // Built once on the first call and shared by later calls; the verification report lists no
    // people.
    static const TReportKind kind{LegalReportTemplate,
                                  TModuleScaleManager::SqlReportLegal,
                                  "ID_LEGALIZACJA",
                                  "ID_WAGA",
                                  strtxt_Report_032,
                                  {{"TYP_LEGALIZACJI", TValueKind::Text},
                                   {"DATA_OD", TValueKind::DateTime},
                                   {"DATA_DO", TValueKind::DateTime},
                                   {"NOTATKA_LEGALIZACJI", TValueKind::Text}},
                                  false};
    return PrepareReport(kind, legalId, report);
}

bool TScaleManager::PrepareAssemblyReport(qint32 assemblyId, TReport &report)
{
    static const TReportKind kind{AssemblyReportTemplate,
                                  TModuleScaleManager::SqlReportAssembly,
                                  "ID_MONTAZ",
                                  "ID_WAGA",
                                  strtxt_Report_001,
                                  {{"STATUS_MONTAZU", TValueKind::Text},
                                   {"DATA_MONTAZU", TValueKind::DateTime},
                                   {"DATA_PODLOZE", TValueKind::DateTime},
                                   {"NOTATKA_MONTAZU", TValueKind::Text}},
                                  true};
    return PrepareReport(kind, assemblyId, report);
}

bool TScaleManager::PrepareServiceReport(qint32 serviceId, TReport &report)
{
    static const TReportKind kind{ServiceReportTemplate,
                                  TModuleScaleManager::SqlReportService,
                                  "ID_SERWIS",
                                  "ID_WAGA",
                                  strtxt_Report_038,
                                  {{"TYP_SERWISU", TValueKind::Text},
                                   {"DATA_SERWISU", TValueKind::DateTime},
                                   {"STATUS_SERWISU", TValueKind::Text},
                                   {"NOTATKA_SERWISU", TValueKind::Text}},
                                  true};
    return PrepareReport(kind, serviceId, report);
}

bool TScaleManager::PrepareProductionReport(qint32 productionId, TReport &report)
{
    static const TReportKind kind{ProductionReportTemplate,
                                  TModuleScaleManager::SqlReportProduction,
                                  "ID_PRODUKCJA",
                                  "ID_WAGA",
                                  strtxt_Report_033,
                                  {{"NUMER_SUBIEKT", TValueKind::Text},
                                   {"DATA_ROZPOCZECIA", TValueKind::DateTime},
                                   {"DATA_ZAKONCZENIA", TValueKind::DateTime},
                                   {"KOLOR_FARBY", TValueKind::Text},
                                   {"NOTATKA_PRODUKCJI", TValueKind::Text}},
                                  false};
    return PrepareReport(kind, productionId, report);
}

bool TScaleManager::PrepareScaleReport(qint32 scaleId, TReport &report)
{
    // The scale report has no record values of its own and reads its scale id back from ID_WYJ.
    static const TReportKind kind{
        ScaleReportTemplate, TModuleScaleManager::SqlReportScale, "ID_WAGA", "ID_WYJ", strtxt_Report_044, {}, false};
    return PrepareReport(kind, scaleId, report);
}

// Clears the report, loads the template, then runs the report procedure and its follow-up queries
// on the read-only TransScaleReport. Returns false for an id of 0 or less without touching the
// server, and clears the report again whenever ok comes back false.
bool TScaleManager::PrepareReport(const TReportKind &kind, qint32 id, TReport &report)
{
    Empty(report);
    if (id <= 0)
        return false;
    const QString path = TReport::TemplateFile(kind.Template, ReportFolder);
    // An unresolved name and a template that fails to load both end here, before any query runs.
    if (path.isEmpty() || !report.LoadTemplate(path)) {
        Empty(report);
        return false;
    }
    TFbTransaction &tr = FModule->TransScaleReport();
    const bool ok = FbRun(tr, false, [&] {
        TFbQuery q(tr, kind.Sql);
        q.ParamByName(QString::fromLatin1(kind.Input)).SetInt(id);
        q.Execute();
        // A record that is gone gives a scale id of 0 or less. For example, verification id 17
        // with no row returns ID_WAGA 0, the lambda returns false, and nothing further is set.
        const qint32 scaleId = q.FieldByName(kind.ScaleOutput).AsInt();
        if (scaleId <= 0)
            return false; // no such record
        report.SetCaptionVariables();
        SetValues(report, q, ScaleValues);
        SetValues(report, q, kind.Values);
        report.SetVariable(QStringLiteral("NOSNOSC"),
                           zorScaleTexts::ReportCapacity(q.FieldByName("NOSNOSC").AsDouble(),
                                                         q.FieldByName("NOSNOSC_2").AsDouble(),
                                                         q.FieldByName("NOSNOSC_3").AsDouble()));
        // No contact (ID_KONTAKT_TMP below 1) prints ---. Otherwise it prints surname, first name
        // and first phone, e.g. "Surname Name - tel. 123 456".
        const QString contact =
            q.FieldByName("ID_KONTAKT_TMP").AsInt() < 1
                ? QStringLiteral("---")
                : zorFormat(QStringLiteral("%s %s - tel. %s"), q.FieldByName("OSOBA_KONTAKTOWA_NAZWISKO").AsString(),
                            q.FieldByName("OSOBA_KONTAKTOWA_IMIE").AsString(),
                            q.FieldByName("KONTAKT_TEL_1").AsString());
        report.SetVariable(QStringLiteral("OSOBA_KONTAKTOWA_TEL"), contact);
        report.SetVariable(QStringLiteral("RAPORT_DATA"), zorClock::Now());
        // Reads as heading, type and kind, then serial: TYP_WAGI T1, RODZAJ_WAGI K2 and serial
        // 0042 give "Heading - T1 K2 - 0042".
        report.Title = zorFormat(QStringLiteral("%s - %s %s - %s"), kind.Heading, q.FieldByName("TYP_WAGI").AsString(),
                                 q.FieldByName("RODZAJ_WAGI").AsString(), q.FieldByName("NUMER_SERYJNY").AsString());
        // Reports without people never read ID_ZDARZENIE, so their procedures need not return it.
        const qint32 eventId = kind.WithPeople ? q.FieldByName("ID_ZDARZENIE").AsInt() : 0;

        TFbQuery attributes(tr, TModuleScaleManager::SqlAttributesOfScale);
        // Uses the scale id from the procedure's output, not the input id, which for four of the
        // five reports is a record id.
        attributes.ParamByName("ID_WAGA").SetInt(scaleId);
        attributes.Open();
        report.AddDataSet(TReportDataSet::FromQuery(QStringLiteral("fDsReportScaleAttrib"), attributes));
        if (kind.WithPeople) {
            TFbQuery people(tr, TModuleScaleManager::SqlReportUsers);
            people.ParamByName("ID_ZDARZENIE").SetInt(eventId);
            people.Open();
            // Installation and service reports both add their people under this one data set name.
            report.AddDataSet(TReportDataSet::FromQuery(QStringLiteral("fDsAssemblyUsers"), people));
        }
        return true;
    });
    if (!ok)
        Empty(report);
    return ok;
}
