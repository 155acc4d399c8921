#pragma once
// Printed reports. A report is a template file from the program's "printer"
// folder filled from named variables and named data sets, laid out on pages
// with a page header and footer, and painted on any paged device: a PDF file
// or a printer. No windows here: the preview window is zorReportPreview.
//
// Template format (HTML as QTextDocument renders it, UTF-8):
//   [NAME]                a variable; [NAME:yyyy-MM-dd] formats a date-time
//   [DataSet.FIELD]       a field of the current row inside a band of that
//                         data set; [DataSet.#] the row number from 1
//   <!--BAND DataSet--> ... <!--/BAND DataSet-->
//                         repeated once per row of the data set
//   <!--IF NAME--> ... <!--/IF NAME-->
//                         kept when the variable has a non-empty text or the
//                         data set has rows; IFNOT keeps it otherwise
//   <!--TABLE DataSet-->  the whole data set as a table, one column per
//                         field, headed by the field captions
//   <!--HEADER--> ... <!--/HEADER-->, <!--FOOTER--> ... <!--/FOOTER-->
//                         printed on every page; [PAGE#] and [TOTALPAGES#]
//                         give the page number and the page count there
//   <!--PAGE orientation=landscape margins=10-->
//                         page set-up (A4; portrait and 10 mm by default)
//   <!--INCLUDE Name.html-->
//                         the text of another file of the template's folder
//                         (a plain file name), so that reports share parts;
//                         a missing part makes the whole template unreadable
// Names of variables are upper case (letters, digits, '_'); a bracketed text
// that is not such a name ("[kg]") is printed as written. A variable that was
// not set prints as nothing. Values are printed as text: never read as markup
// and never searched for further placeholders.

#include <QHash>
#include <QList>
#include <QPageLayout>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

class QPagedPaintDevice;
class QTextDocument;
class TFbQuery;

// A named table of values: the rows a band of the template repeats.
struct TReportDataSet {
    QString Name;
    QStringList Columns;  // field names, upper case
    QStringList Captions; // headings of a TABLE; the field names where empty
    QList<QVariantList> Rows;

    // -1 when the data set has no such field (names compare in any case).
    int ColumnIndex(const QString &name) const;
    QVariant Value(int row, const QString &column) const;
    QString Caption(int column) const;

    // Every row of an open query, every column, as the server typed them
    // (texts, integers, numerics as doubles, date-times, dates). Throws TFbError.
    static TReportDataSet FromQuery(const QString &name, TFbQuery &query);
};

class TReport {
public:
    TReport();
    ~TReport();
    TReport(const TReport &) = delete;
    TReport &operator=(const TReport &) = delete;

    // The template file of that name in the "printer" folder beside the
    // program; empty when the folder or the file does not exist.
    static QString TemplateFile(const QString &fileName, const QString &folder = QString());

    // Replaces the template; false (and the report empty) when the file
    // or one of the parts it includes cannot be read.
    bool LoadTemplate(const QString &path);
    void SetTemplateText(const QString &text);
    bool HasTemplate() const { return !FTemplate.isEmpty(); }

    // Forgets every variable and data set; the template stays.
    void Clear();
    void SetVariable(const QString &name, const QVariant &value);
    QVariant Variable(const QString &name) const { return FVariables.value(name.toUpper()); }
    bool HasVariable(const QString &name) const { return FVariables.contains(name.toUpper()); }
    // TXT_REPORT_001 .. TXT_REPORT_045: the report captions of the catalogue
    // in the active language.
    void SetCaptionVariables();
    static constexpr int CaptionCount = 45;
    static QString CaptionVariableName(int number);

    // Adds a data set, replacing one of the same name.
    void AddDataSet(TReportDataSet dataSet);
    const TReportDataSet *DataSet(const QString &name) const;

    // The document title (PDF title, preview caption).
    QString Title;

    // Page set-up of the template: A4, portrait unless the template says
    // otherwise, margins in millimetres.
    QPageLayout PageLayout() const;

    // The filled template: the body and, for one page, its header and footer.
    QString BodyHtml() const;
    QString HeaderHtml(int page, int pageCount) const;
    QString FooterHtml(int page, int pageCount) const;

    // Lays the report out on the device's pages and paints them. Returns
    // the number of pages painted (0 when there is no template or the
    // device cannot be painted on). The device keeps its own page set-up.
    int Render(QPagedPaintDevice *device) const;
    // Writes the report to a PDF file with the template's page set-up.
    // False when there is no template or the file cannot be written.
    bool SaveToPdf(const QString &fileName) const;
    // The body as plain text (what the pages say, without header and footer).
    QString PlainText() const;

private:
    struct TNode;
    struct TParsed;
    void Parse();
    QString RenderNodes(const QList<TNode> &nodes, QHash<QString, int> &rows, int page, int pageCount) const;
    QString FieldText(const QString &name, const QString &format, const QHash<QString, int> &rows, int page,
                      int pageCount) const;
    bool Condition(const QString &name) const;

    QString FTemplate;
    std::shared_ptr<TParsed> FParsed;
    QHash<QString, QVariant> FVariables;
    QList<TReportDataSet> FDataSets;
};
