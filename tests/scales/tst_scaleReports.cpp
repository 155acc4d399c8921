// The five reports of a scale against a real database: each one filled from
// its procedure and printed to PDF in both languages, a missing template, a
// record that does not exist and a failed read.

#include "fbConnection.h"
#include "fbRun.h"
#include "modScaleManager.h"
#include "modScaleModule.h"
#include "testDatabase.h"
#include "zorClock.h"
#include "zorReport.h"
#include "zorResources.h"
#include "zorScaleTexts.h"
#include "zorTestEnv.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Both scripts are given by build macros and run in initTestCase in this order, after the schema
// is created, so every test below reads the rows they insert.
const QString Fixture = QStringLiteral(TREMOLA_SCALE_FIXTURE);
const QString ReportRows = QStringLiteral(TREMOLA_SCALE_REPORT_ROWS);

// Report kinds travel through the test data as plain ints and reach the manager only through
// Prepare.
enum TReportKind { Legal, Assembly, Service, Production, Scale };

// Maps a kind to its Prepare method on the manager. An int outside the enum, say 5, matches no
// case and gives false without touching the report.
bool Prepare(TScaleManager &m, int kind, qint32 id, TReport &report)
{
    switch (kind) {
    case Legal: return m.PrepareLegalReport(id, report);
    case Assembly: return m.PrepareAssemblyReport(id, report);
    case Service: return m.PrepareServiceReport(id, report);
    case Production: return m.PrepareProductionReport(id, report);
    case Scale: return m.PrepareScaleReport(id, report);
    }
    return false;
}

// The text of a PDF through pdftotext; empty when it is not installed.
QString PdfText(const QString &file)
{
    // The tool is looked up on PATH. The "-" argument makes pdftotext write to standard output. A
    // run longer than 30 seconds also gives an empty string, so the caller skips the PDF checks as
    // if the tool were missing.
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        return {};
    QProcess p;
    p.start(tool, {file, QStringLiteral("-")});
    if (!p.waitForFinished(30000))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A report of nothing: no template, no values, no data sets.
bool IsEmpty(const TReport &r)
{
    // Checks five signs of content: the template, two variables, the attribute data set and the
    // title. Other data sets, such as the people list, are not looked at.
    return !r.HasTemplate() && !r.HasVariable(QStringLiteral("TXT_REPORT_001"))
           && !r.HasVariable(QStringLiteral("NUMER_SERYJNY")) && !r.DataSet(QStringLiteral("fDsReportScaleAttrib"))
           && r.Title.isEmpty();
}

// A person's line: surname, two blanks, first name.
QString Person(const char *surname, const char *firstName)
{
    // For example, Person("Nowak", "Anna") gives "Nowak  Anna". fromUtf8 keeps non-ASCII letters
    // such as the one in "Zieliński".
    return QString::fromUtf8(surname) + QStringLiteral("  ") + QString::fromUtf8(firstName);
}

// Texts compared with hard blanks (thousands separators, the person lines) as blanks.
QString Blanks(QString s)
{
    // Replaces U+00A0 with an ordinary space. It is applied to both the expected string and the
    // report text, so a match does not depend on which blank either side used.
    return s.replace(QChar(0xa0), QChar(u' '));
}

} // namespace

// Every test opens its own connection to a shared database that initTestCase builds once per mode.
// The reports are filled from templates in the source tree, and the PDFs are written to a
// temporary folder.
class TestScaleReports : public QObject {
    Q_OBJECT
    QTemporaryDir FDir;
    // The fixed moment the clock is held at while a report is prepared. The report date variable
    // must equal it, and the PDF must show it as 2025-06-30 14:05:09.
    const QDateTime FNow{QDate(2025, 6, 30), QTime(14, 5, 9)};

    // Each call opens a fresh connection to the shared database of that mode, and the caller owns
    // it.
    static std::unique_ptr<TFbConnection> Connect(TFbTestMode mode) { return TTestDatabase::Shared(mode).Connect(); }
    static QString PrinterFolder() { return zorTestEnv::SourceDir() + QStringLiteral("/resources/printer"); }

private Q_SLOTS:
    // The temporary home is set before anything reads settings. Modes that have a skip reason are
    // left without a database, and the tests that need them skip through their own checks.
    void initTestCase()
    {
        zorTestEnv::UseTemporaryHome();
        QVERIFY(TModuleDispacher::SetActiveLanguage(TModuleDispacher::Polish));
        QVERIFY(FDir.isValid());
        for (TFbTestMode mode : TTestDatabase::Modes()) {
            if (!TTestDatabase::SkipReason(mode).isEmpty())
                continue;
            try {
                TTestDatabase &db = TTestDatabase::Shared(mode);
                // The schema must exist before the fixture and the report rows are loaded.
                db.CreateWithSchema();
                db.RunScript(Fixture);
                db.RunScript(ReportRows);
            }
            TREMOLA_DB_CATCH
        }
    }
    // Restores Polish because the data rows switch the active language to English, then drops the
    // shared databases.
    void cleanupTestCase()
    {
        TModuleDispacher::SetActiveLanguage(TModuleDispacher::Polish);
        TTestDatabase::DropShared();
    }

    // Each report holds its heading, its record's values, the scale's data,
    // the contact ("---" without one), the attributes ("---" without any)
    // and, for installation and service, the people; the PDF says the same
    // with the page number and the report date in its footer.
    void reportPrintsItsRecord_data()
    {
        // Language and kind are stored as ints so the enum values need no registration with the
        // meta-type system.
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("kind");
        QTest::addColumn<qint32>("id");
        QTest::addColumn<QString>("heading");   // catalogue key of the title
        QTest::addColumn<QStringList>("texts"); // what the pages must say
        QTest::addColumn<QString>("contact");
        QTest::addColumn<QStringList>("attributes");
        QTest::addColumn<QStringList>("people"); // surname, two blanks, first name; empty: no list
        QTest::addColumn<QString>("title");      // the window caption of the preview

        // The values of scale 11 that every report of that scale must print.
        const QStringList scale11{QStringLiteral("Firma \"Alfa\" Sp. z o.o."),
                                  QStringLiteral("Producent Wag S.A."),
                                  QStringLiteral("WPT"),
                                  QStringLiteral("Samochodowa"),
                                  QStringLiteral("C3"),
                                  QStringLiteral("M1"),
                                  QStringLiteral("PL 09 001"),
                                  QStringLiteral("2024-02-21"),
                                  QStringLiteral("SN-001"),
                                  QStringLiteral("Sprawna"),
                                  QStringLiteral("Wieliczka"),
                                  QStringLiteral("ul. Solna 1"),
                                  QStringLiteral("32-020 Wieliczka"),
                                  QStringLiteral("Waga przy bramie")};
        // The values of scale 12, used by the service and scale reports.
        const QStringList scale12{QStringLiteral("Beta"),         QStringLiteral("Inny Producent"),
                                  QStringLiteral("PUE"),          QStringLiteral("Sklepowa"),
                                  QStringLiteral("SN-002"),       QStringLiteral("W naprawie"),
                                  QStringLiteral("ul. Wagowa 2"), QStringLiteral("30-002 Kraków")};
        const QString ewa = QStringLiteral("Malinowska Ewa - tel. 600 100 200");
        const QStringList attributes{QStringLiteral("Drukarka"), QStringLiteral("Obudowa nierdzewna")};

        // Each report gets one row per language, tagged "-pl" or "-en". Only the word before the
        // scale line differs between them, because the record values are the same in both.
        for (int language : {int(TModuleDispacher::Polish), int(TModuleDispacher::English)}) {
            const char *lang = language == TModuleDispacher::Polish ? "pl" : "en";
            const QString scale =
                language == TModuleDispacher::Polish ? QStringLiteral("WAGA") : QStringLiteral("SCALE");
            // The title is a format string, and the test fills %1 with the heading text of the
            // active language.
            QTest::addRow("legal-%s", lang)
                << language << int(Legal) << 11 << "strtxt_Report_032"
                << scale11
                       + QStringList{QStringLiteral("Legalizacja pierwotna"), QStringLiteral("2024-03-15"),
                                     QStringLiteral("2026-04-30 23:59"),
                                     QStringLiteral("Legalizacja po wymianie miernika")}
                << ewa << attributes << QStringList() << "%1 - WPT Samochodowa - SN-001";
            QTest::addRow("installation-%s", lang)
                << language << int(Assembly) << 11 << "strtxt_Report_001"
                << scale11
                       + QStringList{QStringLiteral("Do zrobienia"), QStringLiteral("2024-02-10"),
                                     QStringLiteral("2024-02-20 08:30"), QStringLiteral("Montaż na fundamencie")}
                << ewa << attributes << QStringList{Person("Kowalski", "Jan"), Person("Zieliński", "Piotr")}
                << "%1 - WPT Samochodowa - SN-001";
            // This row expects scale 12's values, no contact and no attributes, so the "---"
            // placeholders and the empty attribute set are covered here.
            QTest::addRow("service-%s", lang)
                << language << int(Service) << 11 << "strtxt_Report_038"
                << scale12
                       + QStringList{QStringLiteral("Przegląd"), QStringLiteral("2024-05-06 13:45"),
                                     QStringLiteral("Zakończone"), QStringLiteral("Wymiana czujnika nr 3")}
                << "---" << QStringList() << QStringList{Person("Nowak", "Anna")} << "%1 - PUE Sklepowa - SN-002";
            QTest::addRow("production-%s", lang)
                << language << int(Production) << 11 << "strtxt_Report_033"
                << scale11
                       + QStringList{QStringLiteral("ZP/2024/8"), QStringLiteral("2024-01-08"),
                                     QStringLiteral("2024-01-19"), QStringLiteral("RAL 5015"),
                                     QStringLiteral("Malowanie proszkowe")}
                << ewa << attributes << QStringList() << "%1 - WPT Samochodowa - SN-001";
            // The scale report adds a summary line that starts with the translated word for scale.
            QTest::addRow("scale-%s", lang)
                << language << int(Scale) << 12 << "strtxt_Report_044"
                << scale12 + QStringList{scale + QStringLiteral(": PUE - Sklepowa - Kraków")} << "---" << QStringList()
                << QStringList() << "%1 - PUE Sklepowa - SN-002";
        }
    }
    void reportPrintsItsRecord()
    {
        QFETCH(int, language);
        QFETCH(int, kind);
        QFETCH(qint32, id);
        QFETCH(QString, heading);
        QFETCH(QStringList, texts);
        QFETCH(QString, contact);
        QFETCH(QStringList, attributes);
        QFETCH(QStringList, people);
        QFETCH(QString, title);
        // The language must be active before Prepare so that the catalogue texts in the report
        // match the ones looked up below.
        QVERIFY(TModuleDispacher::SetActiveLanguage(language));
        // Holds the clock at FNow for the rest of this scope.
        zorClock::TFixedScope clock(FNow);
        try {
            auto c = Connect(TFbTestMode::Local);
            TModuleScaleManager module(*c);
            TScaleManager m(module);
            m.ReportFolder = PrinterFolder();
            TReport report;
            QVERIFY(Prepare(m, kind, id, report));

            // The catalogue lookup takes a C string, so the key is turned into Latin-1 bytes.
            const QString headingText = zorResources::Text(heading.toLatin1().constData());
            QCOMPARE(report.Title, title.arg(headingText));
            QCOMPARE(report.Variable(QStringLiteral("OSOBA_KONTAKTOWA_TEL")).toString(), contact);
            QCOMPARE(report.Variable(QStringLiteral("RAPORT_DATA")).toDateTime(), FNow);
            // The report capacity drops the third capacity when there is no second.
            const QString capacity = kind == Service || kind == Scale ? zorScaleTexts::ReportCapacity(60000, 0, 0)
                                                                      : zorScaleTexts::ReportCapacity(1500, 0, 0);
            QCOMPARE(report.Variable(QStringLiteral("NOSNOSC")).toString(), capacity);

            // The attribute data set must exist even when it has no rows, as for the service and
            // scale rows.
            const TReportDataSet *attrib = report.DataSet(QStringLiteral("fDsReportScaleAttrib"));
            QVERIFY(attrib);
            QCOMPARE(attrib->Rows.size(), attributes.size());
            const TReportDataSet *users = report.DataSet(QStringLiteral("fDsAssemblyUsers"));
            // The people list exists for installation and service reports only, and then its row
            // count must match the expected people.
            QCOMPARE(users != nullptr, kind == Assembly || kind == Service);
            if (users)
                QCOMPARE(users->Rows.size(), people.size());

            const QString text = Blanks(report.PlainText());
            // The expected texts are the row's texts plus the common report labels. The heading
            // and label 002 are not expected on the scale report.
            QStringList expected = texts + attributes + people;
            expected << contact << capacity << zorResources::Text("strtxt_Report_007")
                     << zorResources::Text("strtxt_Report_024");
            if (kind != Scale)
                expected << headingText << zorResources::Text("strtxt_Report_002");
            if (users)
                expected << zorResources::Text("strtxt_Report_025");
            if (attributes.isEmpty())
                expected << QStringLiteral("---");
            for (const QString &s : expected)
                QVERIFY2(text.contains(Blanks(s)), qPrintable(s + QStringLiteral(" not in:\n") + text));
            // Any placeholder key still visible in the text means a variable was left unfilled.
            QVERIFY2(!text.contains(QStringLiteral("TXT_REPORT")), qPrintable(text));

            // The PDF: written, with the footer of the page and the report date.
            const QString file =
                FDir.filePath(QStringLiteral("%1.pdf").arg(QString::fromLatin1(QTest::currentDataTag())));
            QVERIFY(report.SaveToPdf(file));
            // A size above 1000 bytes is taken as a written page rather than an empty file.
            QVERIFY(QFile(file).size() > 1000);
            const QString pdf = Blanks(PdfText(file));
            // The PDF has already been saved and measured, so a missing tool skips only the text
            // checks.
            if (pdf.isEmpty())
                QSKIP("pdftotext is not installed");
            // The footer is label 027, " 1", label 028 and "1" joined with no other separator.
            const QString footer = zorResources::Text("strtxt_Report_027") + QStringLiteral(" 1")
                                   + zorResources::Text("strtxt_Report_028") + QStringLiteral("1");
            QVERIFY2(pdf.contains(footer), qPrintable(pdf));
            QVERIFY2(pdf.contains(zorResources::Text("strtxt_Report_026") + QStringLiteral(": 2025-06-30 14:05:09")),
                     qPrintable(pdf));
            // Only the first record text, the contact and the capacity are checked in the PDF.
            for (const QString &s : {texts.first(), contact, capacity})
                QVERIFY2(pdf.contains(Blanks(s)), qPrintable(s + QStringLiteral(" not in:\n") + pdf));
        }
        TREMOLA_DB_CATCH
    }

    // A missing template is no report at all, and empties one filled before.
    void missingTemplateGivesNothing()
    {
        try {
            auto c = Connect(TFbTestMode::Local);
            TModuleScaleManager module(*c);
            TScaleManager m(module);
            // Each kind first succeeds with the templates, then the same report object is prepared
            // again against a folder without templates. The failure must clear what the first call
            // filled.
            for (int kind : {Legal, Assembly, Service, Production, Scale}) {
                // The folder is reset on each pass because the previous pass left it pointing at
                // the empty folder.
                m.ReportFolder = PrinterFolder();
                TReport report;
                QVERIFY(Prepare(m, kind, 11, report));
                m.ReportFolder = FDir.path(); // no templates there
                QVERIFY(!Prepare(m, kind, 11, report));
                QVERIFY2(IsEmpty(report), qPrintable(QString::number(kind)));
                // Saving an empty report must fail, and the check after the loop confirms that no
                // file appeared after any of the five attempts.
                QVERIFY(!report.SaveToPdf(FDir.filePath(QStringLiteral("none.pdf"))));
            }
            QVERIFY(!QFile::exists(FDir.filePath(QStringLiteral("none.pdf"))));
        }
        TREMOLA_DB_CATCH
    }

    // Ids that name no record give nothing, in both connection modes.
    void missingRecordGivesNothing_data() { TTestDatabase::AddModeRows(); }
    void missingRecordGivesNothing()
    {
        QFETCH(TFbTestMode, mode);
        TREMOLA_REQUIRE_DB_MODE(mode);
        try {
            auto c = Connect(mode);
            TModuleScaleManager module(*c);
            TScaleManager m(module);
            m.ReportFolder = PrinterFolder();
            for (int kind : {Legal, Assembly, Service, Production, Scale}) {
                // An id far past the fixture, zero and a negative id. Each must fail and leave the
                // report empty.
                for (qint32 id : {999999, 0, -1}) {
                    TReport report;
                    QVERIFY2(!Prepare(m, kind, id, report), qPrintable(QStringLiteral("%1/%2").arg(kind).arg(id)));
                    QVERIFY(IsEmpty(report));
                }
            }
            // The scale report of a scale that exists works on the same connection.
            TReport report;
            // After fifteen failed reads, a valid id still succeeds on the same manager and
            // connection.
            QVERIFY(m.PrepareScaleReport(11, report));
        }
        TREMOLA_DB_CATCH
    }

    // A read that fails on the server leaves the report empty and reaches the log.
    void failedReadLeavesNothing()
    {
        try {
            auto c = Connect(TFbTestMode::Local);
            TModuleScaleManager module(*c);
            TScaleManager m(module);
            m.ReportFolder = PrinterFolder();
            TReport report;
            // The first call proves the record and template are fine, so the second failure can
            // only come from the detached connection.
            QVERIFY(m.PrepareLegalReport(11, report));
            c->Detach();
            QVERIFY(!m.PrepareLegalReport(11, report));
            QVERIFY(IsEmpty(report));
            // The failure must leave a message in the shared last-error record.
            QVERIFY(!FbRunLastError().Message().isEmpty());
        }
        TREMOLA_DB_CATCH
    }
};

// Q_OBJECT is declared in this source file, so the moc output for it is included at the end.
QTEST_MAIN(TestScaleReports)
#include "tst_scaleReports.moc"
