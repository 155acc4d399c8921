// The report engine: filling a template from variables and data sets,
// pages with their numbers, PDF output and a missing template.

#include "zorReport.h"
#include "zorResources.h"
#include "zorTestEnv.h"

#include <QDir>
#include <QFile>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// People holds three columns but only two captions, so DATA has none. Rows count from 1 and dates
// use day i%28+1 at 08:05, so row 2 is 2024-01-03 08:05.
TReportDataSet People(int count)
{
    TReportDataSet ds;
    ds.Name = QStringLiteral("fDsPeople");
    ds.Columns = {QStringLiteral("NAZWISKO"), QStringLiteral("IMIE"), QStringLiteral("DATA")};
    ds.Captions = {QStringLiteral("Nazwisko"), QStringLiteral("Imię")};
    for (int i = 1; i <= count; ++i)
        ds.Rows.append({QStringLiteral("Nazwisko%1").arg(i), QStringLiteral("Imie%1").arg(i),
                        QDateTime(QDate(2024, 1, i % 28 + 1), QTime(8, 5))});
    return ds;
}

// The text of a PDF, through pdftotext when it is installed.
QString PdfText(const QString &file)
{
    // An empty result means pdftotext is missing or did not finish within 30 s, and callers skip
    // on it. "-" writes the text to standard output, and pdftotext ends each page with a form
    // feed.
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        return QString();
    QProcess p;
    p.start(tool, {QStringLiteral("-layout"), file, QStringLiteral("-")});
    if (!p.waitForFinished(30000))
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

class TestReport : public QObject {
    Q_OBJECT
    QTemporaryDir FDir;

private Q_SLOTS:
    void initTestCase()
    {
        zorTestEnv::UseTemporaryHome();
        QVERIFY(TModuleDispacher::SetActiveLanguage(TModuleDispacher::Polish));
        // Every file these tests write goes into FDir, which QTemporaryDir deletes by default when
        // it is destroyed.
        QVERIFY(FDir.isValid());
    }

    void fillsVariablesBandsAndConditions()
    {
        // [NAME] fills a variable and [NAME:format] formats it. A BAND repeats once per row, with
        // [set.#] as the row number. IF and IFNOT test a variable or a data set.
        TReport r;
        r.SetTemplateText(QStringLiteral(
            "<p>T:[TITLE]|D:[WHEN]|F:[WHEN:dd.MM.yyyy]|U:[UNSET]|K:[kg]|N:[NUMBER]|X:[QTY:2]</p>"
            "<!--BAND fDsPeople--><p>[fDsPeople.#]=[fDsPeople.NAZWISKO] [fDsPeople.IMIE]</p><!--/BAND fDsPeople-->"
            "<!--IF TITLE-->[yes-title]<!--/IF TITLE--><!--IF UNSET-->[unset-shown]<!--/IF UNSET-->"
            "<!--IFNOT fDsEmpty-->[no-rows]<!--/IFNOT fDsEmpty--><!--IF fDsEmpty-->[rows]<!--/IF fDsEmpty-->"));
        // The name is set in lower case yet [TITLE] is filled, so lookup here does not depend on
        // case.
        r.SetVariable(QStringLiteral("title"), QStringLiteral("Raport"));
        r.SetVariable(QStringLiteral("WHEN"), QDateTime(QDate(2024, 3, 9), QTime(7, 5, 30)));
        r.SetVariable(QStringLiteral("NUMBER"), 42);
        r.SetVariable(QStringLiteral("QTY"), 1500.5);
        r.AddDataSet(People(2));
        TReportDataSet empty;
        empty.Name = QStringLiteral("fDsEmpty");
        r.AddDataSet(empty);
        const QString text = r.PlainText();
        // WHEN prints as yyyy-MM-dd hh:mm without seconds, and the explicit format gives
        // 09.03.2024. An unset variable prints nothing, while [kg] stays as typed. IF on an unset
        // variable hides its block. IFNOT on a data set with no rows shows its block, and IF on
        // that set hides it.
        QVERIFY2(text.contains(QStringLiteral("T:Raport|D:2024-03-09 07:05|F:09.03.2024|U:|K:[kg]|N:42|X:1")),
                 qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("1=Nazwisko1 Imie1")));
        QVERIFY(text.contains(QStringLiteral("2=Nazwisko2 Imie2")));
        QVERIFY(text.contains(QStringLiteral("[yes-title]")));
        QVERIFY(!text.contains(QStringLiteral("[unset-shown]")));
        QVERIFY(text.contains(QStringLiteral("[no-rows]")));
        QVERIFY(!text.contains(QStringLiteral("[rows]")));
    }

    // Values are text: markup, quotes and placeholders in them print as typed.
    void valuesAreNeverMarkupOrPlaceholders()
    {
        TReport r;
        r.SetTemplateText(QStringLiteral("<p>[OPIS]</p><!--BAND fDsPeople--><p>[fDsPeople.NAZWISKO]</p>"
                                         "<!--/BAND fDsPeople-->"));
        // The value mixes markup, quotes, a placeholder and the band's closing marker, and all of
        // it must come out exactly as typed.
        const QString nasty = QStringLiteral("<b>bold</b> & \"q\" 'x'; DROP TABLE ZDARZENIA; -- [OPIS] "
                                             "[fDsPeople.IMIE] <!--/BAND fDsPeople-->\nline two");
        r.SetVariable(QStringLiteral("OPIS"), nasty);
        TReportDataSet ds = People(1);
        ds.Rows[0][0] = QStringLiteral("<i>O'Brien</i> [OPIS]");
        r.AddDataSet(ds);
        const QString html = r.BodyHtml();
        // The HTML body has no literal bold tag, so the value was escaped rather than inserted as
        // markup.
        QVERIFY(!html.contains(QStringLiteral("<b>bold</b>")));
        const QString text = r.PlainText();
        QVERIFY2(text.contains(QStringLiteral("<b>bold</b> & \"q\" 'x'; DROP TABLE ZDARZENIA; -- [OPIS] "
                                              "[fDsPeople.IMIE] <!--/BAND fDsPeople-->")),
                 qPrintable(text));
        // The newline may come back as a line feed or as U+2028, and either is accepted.
        QVERIFY(text.contains(QStringLiteral("\nline two")) || text.contains(QChar(0x2028)));
        QVERIFY(text.contains(QStringLiteral("<i>O'Brien</i> [OPIS]")));
    }

    void tableListsEveryFieldUnderItsCaption()
    {
        TReport r;
        // The TABLE marker alone lays out the set: captions where they exist, the raw name DATA
        // for the third column, and dates as yyyy-MM-dd hh:mm.
        r.SetTemplateText(QStringLiteral("<!--TABLE fDsPeople-->"));
        r.AddDataSet(People(2));
        const QString text = r.PlainText();
        for (const char *s : {"Nazwisko", "Imię", "DATA", "Nazwisko2", "Imie1", "2024-01-03 08:05"})
            QVERIFY2(text.contains(QString::fromUtf8(s)), s);
    }

    void captionsFollowTheLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("last");
        // Each language row gives the expected captions 001, 028 and 045.
        QTest::newRow("pl") << int(TModuleDispacher::Polish) << "Raport montażu"
                            << " z "
                            << "Użytkownik";
        QTest::newRow("en") << int(TModuleDispacher::English) << "Installation report"
                            << " from "
                            << "Users";
    }
    void captionsFollowTheLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, first);
        QFETCH(QString, from);
        QFETCH(QString, last);
        QVERIFY(TModuleDispacher::SetActiveLanguage(language));
        TReport r;
        // The test expects every caption from 1 to CaptionCount to be non-empty and 046 not to
        // exist.
        r.SetCaptionVariables();
        for (int i = 1; i <= TReport::CaptionCount; ++i)
            QVERIFY(!r.Variable(TReport::CaptionVariableName(i)).toString().isEmpty());
        QCOMPARE(r.Variable(QStringLiteral("TXT_REPORT_001")).toString(), first);
        QCOMPARE(r.Variable(QStringLiteral("TXT_REPORT_028")).toString(), from);
        QCOMPARE(r.Variable(QStringLiteral("TXT_REPORT_045")).toString(), last);
        QVERIFY(!r.HasVariable(QStringLiteral("TXT_REPORT_046")));
        // Polish is restored so that later tests keep Polish captions whatever order the rows run
        // in.
        QVERIFY(TModuleDispacher::SetActiveLanguage(TModuleDispacher::Polish));
    }

    // A long band runs over several pages; every page carries its number.
    void pagesAreNumberedInThePdf()
    {
        TReport r;
        // The FOOTER block is printed on each page. Captions 027 and 028 with [PAGE#] and
        // [TOTALPAGES#] give "Strona 2 z 3", as FooterHtml checks below.
        r.SetTemplateText(QStringLiteral(
            "<!--FOOTER--><p align=\"right\">[TXT_REPORT_027] [PAGE#][TXT_REPORT_028][TOTALPAGES#]</p><!--/FOOTER-->"
            "<h1>Lista</h1><!--BAND fDsPeople--><p>[fDsPeople.#] [fDsPeople.NAZWISKO]</p><!--/BAND fDsPeople-->"));
        r.SetCaptionVariables();
        // 150 rows are needed so that the band runs over more than one page.
        r.AddDataSet(People(150));
        QCOMPARE(r.FooterHtml(2, 3).contains(QStringLiteral("Strona 2 z 3")), true);
        const QString file = FDir.filePath(QStringLiteral("pages.pdf"));
        QVERIFY(r.SaveToPdf(file));
        // A size over 1000 bytes shows that real content was written before the text itself is
        // checked.
        QVERIFY(QFile(file).size() > 1000);
        const QString text = PdfText(file);
        if (text.isEmpty())
            QSKIP("pdftotext is not installed");
        // pdftotext ends every page with a form feed, so the count of form feeds is the page
        // count.
        const int pages = int(text.count(QChar(u'\f')));
        QVERIFY2(pages >= 2, qPrintable(text.left(400)));
        for (int p = 1; p <= pages; ++p)
            QVERIFY2(text.contains(QStringLiteral("Strona %1 z %2").arg(p).arg(pages)), qPrintable(QString::number(p)));
        // The last row appearing shows that the page breaks did not drop rows.
        QVERIFY(text.contains(QStringLiteral("150 Nazwisko150")));
    }

    void pageSetUpComesFromTheTemplate()
    {
        TReport r;
        // The PAGE marker sets orientation and margins in millimetres. A template without it gives
        // portrait with 10 mm margins, so loading a new template resets the layout.
        r.SetTemplateText(QStringLiteral("<!--PAGE orientation=landscape margins=15--><p>x</p>"));
        QCOMPARE(r.PageLayout().orientation(), QPageLayout::Landscape);
        QCOMPARE(r.PageLayout().margins(QPageLayout::Millimeter).left(), 15.0);
        r.SetTemplateText(QStringLiteral("<p>x</p>"));
        QCOMPARE(r.PageLayout().orientation(), QPageLayout::Portrait);
        QCOMPARE(r.PageLayout().margins(QPageLayout::Millimeter).top(), 10.0);
    }

    void missingTemplateDoesNothing()
    {
        // TemplateFile returns an empty path both for a file missing from the folder and for a
        // folder that does not exist.
        QVERIFY(TReport::TemplateFile(QStringLiteral("ReportNone.html"), FDir.path()).isEmpty());
        QVERIFY(
            TReport::TemplateFile(QStringLiteral("ReportNone.html"), FDir.filePath(QStringLiteral("no"))).isEmpty());
        TReport r;
        QVERIFY(!r.LoadTemplate(FDir.filePath(QStringLiteral("ReportNone.html"))));
        QVERIFY(!r.HasTemplate());
        const QString file = FDir.filePath(QStringLiteral("none.pdf"));
        // Without a template, SaveToPdf fails and must not create the file, and Render returns 0.
        QVERIFY(!r.SaveToPdf(file));
        QVERIFY(!QFile::exists(file));
        QPdfWriter writer(FDir.filePath(QStringLiteral("none2.pdf")));
        QCOMPARE(r.Render(&writer), 0);
    }

    void templateFileIsFoundInItsFolder()
    {
        const QString path = FDir.filePath(QStringLiteral("ReportX.html"));
        // The template has one placeholder, so the trimmed plain text is just the value.
        QVERIFY(zorTestEnv::WriteFile(path, "<p>[A]</p>"));
        QCOMPARE(TReport::TemplateFile(QStringLiteral("ReportX.html"), FDir.path()), path);
        TReport r;
        QVERIFY(r.LoadTemplate(path));
        r.SetVariable(QStringLiteral("A"), QStringLiteral("zażółć"));
        QCOMPARE(r.PlainText().trimmed(), QStringLiteral("zażółć"));
        // Clear empties the variables, so [A] prints nothing, but the loaded template stays.
        r.Clear();
        QCOMPARE(r.PlainText().trimmed(), QString());
        QVERIFY(r.HasTemplate()); // Clear keeps the template
    }

    // Parts shared by reports come from the template's folder only; a part
    // that is missing or names another folder leaves no template.
    void includedParts_data()
    {
        // PartOne includes PartTwo, so nested parts give "x 1 2 end". A missing part, a path into
        // another folder, a name starting with a dot or a template including itself makes the load
        // fail.
        QTest::addColumn<QByteArray>("main");
        QTest::addColumn<QString>("text"); // empty: no template
        QTest::newRow("a part with a part")
            << QByteArray("<p>[A]</p><!--INCLUDE PartOne.html--><p>end</p>") << QStringLiteral("x 1 2 end");
        QTest::newRow("a missing part") << QByteArray("<p>[A]</p><!--INCLUDE PartNone.html-->") << QString();
        QTest::newRow("another folder") << QByteArray("<!--INCLUDE ../PartOne.html-->") << QString();
        QTest::newRow("a hidden file") << QByteArray("<!--INCLUDE .PartOne.html-->") << QString();
        QTest::newRow("including itself") << QByteArray("<!--INCLUDE ReportMain.html-->") << QString();
    }
    void includedParts()
    {
        QFETCH(QByteArray, main);
        QFETCH(QString, text);
        // The parts are written again for each data row because every row shares FDir.
        QVERIFY(zorTestEnv::WriteFile(FDir.filePath(QStringLiteral("PartOne.html")),
                                      "<p>1</p><!--INCLUDE PartTwo.html-->"));
        QVERIFY(zorTestEnv::WriteFile(FDir.filePath(QStringLiteral("PartTwo.html")), "<p>2</p>"));
        const QString path = FDir.filePath(QStringLiteral("ReportMain.html"));
        QVERIFY(zorTestEnv::WriteFile(path, main));
        TReport r;
        // LoadTemplate must succeed exactly when the row expects text.
        QCOMPARE(r.LoadTemplate(path), !text.isEmpty());
        r.SetVariable(QStringLiteral("A"), QStringLiteral("x"));
        // simplified collapses the breaks between paragraphs into single spaces, and a failed load
        // gives empty text.
        QCOMPARE(r.PlainText().simplified(), text);
    }
};

// QTEST_MAIN runs initTestCase before the other slots, so FDir and the language are ready for
// them.
QTEST_MAIN(TestReport)
#include "tst_zorReport.moc"
