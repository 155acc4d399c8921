/*
 * Fills HTML templates with data and prints them as paged documents. Data sets are copied from
 * queries into memory. Parse turns the template text into a tree of literals, fields, bands,
 * conditions and tables, split into body, header and footer. The Html functions walk that tree
 * against the variables and data sets, tracking the current row of each band. Render lays the body
 * out in pages with QTextDocument and draws the header and footer on each page. A template must be
 * set before rendering, while variables and data sets may change afterwards without parsing again.
 */
#include "zorReport.h"

#include "fbQuery.h"
#include "zorPaths.h"
#include "zorResources.h"

#include <firebird/Interface.h>

#include <QAbstractTextDocumentLayout>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QLocale>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextDocument>

#include <algorithm>
#include <deque>

// ---------------------------------------------------------------------------
// Data sets

int TReportDataSet::ColumnIndex(const QString &name) const
{
    // A case-insensitive linear search: the first matching column wins, and -1 means none.
    for (int i = 0; i < Columns.size(); ++i) {
        if (Columns.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QVariant TReportDataSet::Value(int row, const QString &column) const
{
    const int c = ColumnIndex(column);
    // An out-of-range row or column, or a row shorter than the columns, gives an invalid QVariant,
    // which FormatValue prints as empty text.
    if (c < 0 || row < 0 || row >= Rows.size() || c >= Rows.at(row).size())
        return {};
    return Rows.at(row).at(c);
}

QString TReportDataSet::Caption(int column) const
{
    // QList::value gives an empty string past the end, so a caption list shorter than the columns,
    // or an empty caption, falls back to the column name.
    const QString caption = Captions.value(column);
    return caption.isEmpty() ? Columns.value(column) : caption;
}

TReportDataSet TReportDataSet::FromQuery(const QString &name, TFbQuery &query)
{
    TReportDataSet ds;
    ds.Name = name;
    const int count = query.FieldCount();
    // Column names are upper-cased so that template fields, whose field part the token pattern
    // only accepts in upper case, match them.
    for (int i = 0; i < count; ++i)
        ds.Columns.append(query.Field(i).Name().toUpper());
    while (query.Next()) {
        QVariantList row;
        row.reserve(count);
        for (int i = 0; i < count; ++i) {
            const TFbField f = query.Field(i);
            // A null field becomes an invalid QVariant and so prints as empty text.
            if (f.IsNull()) {
                row.append(QVariant());
                continue;
            }
            const TFbColumn &c = f.Column();
            switch (c.type) {
            case SQL_SHORT:
            case SQL_LONG:
            case SQL_INT64:
                // Integer columns with a nonzero scale are fixed-point decimals. For example,
                // NUMERIC(9,2) stored as 1234 with scale -2 reads as 12.34, so they become
                // doubles.
                if (c.scale == 0)
                    row.append(f.AsBigInt());
                else
                    row.append(f.AsDouble());
                break;
            case SQL_FLOAT:
            case SQL_DOUBLE:
            case SQL_D_FLOAT: row.append(f.AsDouble()); break;
            case SQL_TIMESTAMP: row.append(f.AsDateTime()); break;
            case SQL_TYPE_DATE: row.append(f.AsDate()); break;
            case SQL_TYPE_TIME: row.append(f.AsTime()); break;
            case SQL_BOOLEAN: row.append(f.AsBool()); break;
            // Sub-type 1 is a text blob; every other blob is kept as raw bytes.
            case SQL_BLOB: row.append(c.subType == 1 ? QVariant(f.AsBlobText()) : QVariant(f.AsBytes())); break;
            // Remaining types, such as character columns, are read as strings.
            default: row.append(f.AsString()); break;
            }
        }
        ds.Rows.append(row);
    }
    // The query is read to its end and closed, and the data set keeps the values it read.
    query.Close();
    return ds;
}

// ---------------------------------------------------------------------------
// Template tree

struct TReport::TNode {
    // Literal holds raw HTML and Field holds a name and format. Band repeats Children once per row
    // of a data set, If and IfNot render Children depending on Condition, and Table draws a whole
    // data set.
    enum TKind { Literal, Field, Band, If, IfNot, Table };
    TKind Kind = Literal;
    QString Text;   // text, or the variable / data set name
    QString Format; // of a field
    QList<TNode> Children;
};

struct TReport::TParsed {
    // The three trees Parse fills; Header and Footer stay empty unless the template marks them.
    QList<TNode> Body;
    QList<TNode> Header;
    QList<TNode> Footer;
    QPageLayout::Orientation Orientation = QPageLayout::Portrait;
    // Margins in millimetres on all four sides. A PAGE directive may set them to a value from 0 to
    // 50.
    double MarginsMm = 10;
};

namespace {

// For example, [ORDERS.NAME:20] captures ORDERS, NAME and 20, while [TITLE] captures TITLE. The
// directive <!-- /BAND ORDERS --> captures /, BAND and ORDERS.
const QRegularExpression &TokenPattern()
{
    // 1-3: a directive (closing slash, keyword, argument); 4-7: a field of
    // a data set, a variable, the format.
    static const QRegularExpression re(
        QStringLiteral(R"(<!--\s*(/?)(BAND|IFNOT|IF|TABLE|HEADER|FOOTER|PAGE)\b\s*([^>]*?)\s*-->)"
                       R"(|\[(?:([A-Za-z][A-Za-z0-9_]*)\.([A-Z0-9_]+|#)|([A-Z][A-Z0-9_]*#?))(?::([^\[\]]*))?\])"));
    // Static, so the pattern is compiled once and shared by every Parse.
    return re;
}

QString Escape(const QString &text)
{
    // The text is HTML-escaped first, so data is shown literally rather than read as markup. Line
    // breaks then become <br/>, and CRLF is folded beforehand so it gives one break, not a stray
    // CR.
    QString s = text.toHtmlEscaped();
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(u'\n', QStringLiteral("<br/>"));
    return s;
}

QString FormatValue(const QVariant &v, const QString &format)
{
    // Null or invalid values print as empty text.
    if (!v.isValid() || v.isNull())
        return {};
    switch (v.typeId()) {
    case QMetaType::QDateTime: {
        const QDateTime d = v.toDateTime();
        // Without a format a date-time prints as yyyy-MM-dd hh:mm; a given format is a QDateTime
        // pattern.
        return d.isValid() ? d.toString(format.isEmpty() ? QStringLiteral("yyyy-MM-dd hh:mm") : format) : QString();
    }
    case QMetaType::QDate: {
        const QDate d = v.toDate();
        return d.isValid() ? d.toString(format.isEmpty() ? QStringLiteral("yyyy-MM-dd") : format) : QString();
    }
    case QMetaType::QTime: return v.toTime().toString(format.isEmpty() ? QStringLiteral("hh:mm") : format);
    case QMetaType::Double:
    case QMetaType::Float: {
        bool ok = false;
        // For doubles the format is a count of decimals, so 1.5 with format 2 prints 1.50 with the
        // locale's separator. Without a valid number the value prints with up to 15 significant
        // digits.
        const int decimals = format.toInt(&ok);
        QLocale locale;
        if (ok)
            return locale.toString(v.toDouble(), 'f', decimals);
        return locale.toString(v.toDouble(), 'g', 15);
    }
    // Other types, integers and strings included, use QVariant's own conversion and ignore the
    // format.
    default: return v.toString();
    }
}

void ParseAttributes(const QString &text, QPageLayout::Orientation *orientation, double *margins)
{
    // Attributes are space-separated key=value pairs, such as orientation=landscape margins=15.
    // Unknown keys are ignored, and a margin that is not a number or lies outside 0 to 50 leaves
    // the previous value.
    const QStringList parts = text.split(u' ', Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        const QString key = part.section(u'=', 0, 0).trimmed().toLower();
        const QString value = part.section(u'=', 1).trimmed().toLower();
        // Any orientation value other than landscape sets portrait.
        if (key == QLatin1String("orientation"))
            *orientation = value == QLatin1String("landscape") ? QPageLayout::Landscape : QPageLayout::Portrait;
        else if (key == QLatin1String("margins")) {
            bool ok = false;
            const double m = value.toDouble(&ok);
            if (ok && m >= 0 && m <= 50)
                *margins = m;
        }
    }
}

QFont ReportFont()
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(9);
    f.setStyleHint(QFont::SansSerif);
    return f;
}

std::unique_ptr<QTextDocument> MakeDocument(const QString &html, double width)
{
    auto doc = std::make_unique<QTextDocument>();
    // With no document margin, the page layout's margins alone set the white border.
    doc->setDocumentMargin(0);
    doc->setDefaultFont(ReportFont());
    doc->setHtml(html);
    doc->setTextWidth(width);
    return doc;
}

void DrawDocument(QPainter &painter, QTextDocument &doc, const QRectF &clip)
{
    QAbstractTextDocumentLayout::PaintContext ctx;
    ctx.clip = clip;
    // Text is forced black whatever palette the context carries, so the printed text does not
    // follow the screen's colours.
    ctx.palette.setColor(QPalette::Text, Qt::black);
    doc.documentLayout()->draw(&painter, ctx);
}

} // namespace

// ---------------------------------------------------------------------------
// Report

TReport::TReport() = default;
TReport::~TReport() = default;

QString TReport::TemplateFile(const QString &fileName, const QString &folder)
{
    // An empty folder argument means the program's printer folder. The result is empty when there
    // is no folder, no file name, or no such regular file.
    const QString dir = folder.isEmpty() ? zorPaths::ProgramFolder(QStringLiteral("printer")) : folder;
    if (dir.isEmpty() || fileName.isEmpty())
        return {};
    const QString path = QDir(dir).filePath(fileName);
    return QFileInfo(path).isFile() ? path : QString();
}

namespace {
// The template text with its INCLUDE directives replaced by the parts'
// texts (parts may include parts, a few levels deep); empty when a file
// cannot be read or a part is not a plain file name of the folder.
QString ReadTemplateText(const QString &path, int depth = 0)
{
    static const QRegularExpression include(QStringLiteral("<!--INCLUDE\\s+([^\\s>]+)\\s*-->"));
    constexpr int MaxDepth = 4;
    QFile f(path);
    // Depth 0 is the main file, and any part nested more than four levels deep empties the whole
    // text. A part that includes itself therefore ends in an empty text rather than endless
    // recursion.
    if (path.isEmpty() || depth > MaxDepth || !f.open(QIODevice::ReadOnly))
        return QString();
    QString text = QString::fromUtf8(f.readAll());
    const QDir folder = QFileInfo(path).dir();
    // Each pass searches from the start and removes one directive. This works because the
    // recursive call has already expanded any INCLUDEs inside the inserted part.
    for (;;) {
        const QRegularExpressionMatch m = include.match(text);
        if (!m.hasMatch())
            break;
        const QString name = m.captured(1);
        // Only bare file names in the template's folder are allowed. A path separator or a leading
        // dot, which also covers "..", rejects the whole template.
        if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.startsWith(QLatin1Char('.')))
            return QString();
        const QString part = ReadTemplateText(folder.filePath(name), depth + 1);
        // An empty part counts as unreadable, so including an empty file also empties the
        // template.
        if (part.isEmpty())
            return QString();
        text.replace(m.capturedStart(), m.capturedLength(), part);
    }
    return text;
}
} // namespace

bool TReport::LoadTemplate(const QString &path)
{
    SetTemplateText(ReadTemplateText(path));
    return HasTemplate();
}

void TReport::SetTemplateText(const QString &text)
{
    FTemplate = text;
    // Parse runs on every change, so the tree always matches FTemplate.
    Parse();
}

void TReport::Clear()
{
    // Only the data is cleared; the template and its parsed tree stay for reuse with new values.
    FVariables.clear();
    FDataSets.clear();
}

void TReport::SetVariable(const QString &name, const QVariant &value)
{
    // Names are stored upper-case. Template variable names can only be upper case, and Condition
    // upper-cases its argument before looking one up.
    FVariables.insert(name.toUpper(), value);
}

QString TReport::CaptionVariableName(int number)
{
    // The number is zero-padded to three digits, so 7 gives TXT_REPORT_007.
    return QStringLiteral("TXT_REPORT_%1").arg(number, 3, 10, QLatin1Char('0'));
}

void TReport::SetCaptionVariables()
{
    // Caption variable n gets the resource text strtxt_Report_n, also three digits, for n from 1
    // to CaptionCount.
    for (int i = 1; i <= CaptionCount; ++i) {
        const QByteArray key = QStringLiteral("strtxt_Report_%1").arg(i, 3, 10, QLatin1Char('0')).toLatin1();
        SetVariable(CaptionVariableName(i), zorResources::Text(key.constData()));
    }
}

void TReport::AddDataSet(TReportDataSet dataSet)
{
    // Names match case-insensitively. Adding a set whose name is already taken replaces that set
    // in place and keeps the order of the sets.
    for (TReportDataSet &ds : FDataSets) {
        if (ds.Name.compare(dataSet.Name, Qt::CaseInsensitive) == 0) {
            ds = std::move(dataSet);
            return;
        }
    }
    FDataSets.append(std::move(dataSet));
}

const TReportDataSet *TReport::DataSet(const QString &name) const
{
    // Returns a pointer into FDataSets, which stays valid until the list next changes.
    for (const TReportDataSet &ds : FDataSets) {
        if (ds.Name.compare(name, Qt::CaseInsensitive) == 0)
            return &ds;
    }
    return nullptr;
}

void TReport::Parse()
{
    // The tree is built in a fresh object and assigned to FParsed only at the end.
    auto parsed = std::make_shared<TParsed>();
    // Open containers: the list being filled and the node that owns it.
    struct TOpen {
        QList<TNode> *List;
        TNode::TKind Kind;
        QString Name;
        bool Section; // header or footer
    };
    // The bottom entry is the body and is never popped, which is why the loops below stop at index
    // 1.
    QList<TOpen> stack{{&parsed->Body, TNode::Literal, QString(), false}};
    // Nodes are appended to lists held by value in their parents, so a
    // child list is finished in a local and moved into its parent when closed.
    std::deque<QList<TNode>> pending;

    // Adjacent text merges into the last literal of the current list, so two literals never sit
    // side by side, and empty gaps between tokens add nothing.
    auto appendText = [&](const QString &text) {
        if (text.isEmpty())
            return;
        QList<TNode> &list = *stack.last().List;
        if (!list.isEmpty() && list.last().Kind == TNode::Literal)
            list.last().Text += text;
        else
            list.append(TNode{TNode::Literal, text, QString(), {}});
    };

    qsizetype pos = 0;
    QRegularExpressionMatchIterator it = TokenPattern().globalMatch(FTemplate);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        appendText(FTemplate.mid(pos, m.capturedStart() - pos));
        pos = m.capturedEnd();
        const QString keyword = m.captured(2);
        // No keyword means a field. [SET.FIELD] is stored as SET.FIELD and a variable as its name,
        // with the text after the colon kept as the format.
        if (keyword.isEmpty()) {
            TNode field;
            field.Kind = TNode::Field;
            field.Text = m.captured(6).isEmpty() ? m.captured(4) + u'.' + m.captured(5) : m.captured(6);
            field.Format = m.captured(7);
            stack.last().List->append(field);
            continue;
        }
        const bool closing = !m.captured(1).isEmpty();
        const QString argument = m.captured(3).trimmed();
        // PAGE may appear anywhere, even inside a band, and a later one overrides earlier settings
        // key by key.
        if (keyword == QLatin1String("PAGE")) {
            ParseAttributes(argument, &parsed->Orientation, &parsed->MarginsMm);
            continue;
        }
        // A table is a single node with no children, so its closing mark is skipped.
        if (keyword == QLatin1String("TABLE")) {
            if (!closing)
                stack.last().List->append(TNode{TNode::Table, argument, QString(), {}});
            continue;
        }
        const bool section = keyword == QLatin1String("HEADER") || keyword == QLatin1String("FOOTER");
        const TNode::TKind kind = keyword == QLatin1String("BAND")    ? TNode::Band
                                  : keyword == QLatin1String("IF")    ? TNode::If
                                  : keyword == QLatin1String("IFNOT") ? TNode::IfNot
                                                                      : TNode::Literal;
        if (!closing) {
            if (section) {
                // Header and footer open only at the top level, and a second HEADER replaces the
                // content of the first.
                if (stack.size() != 1)
                    continue; // a header inside a band means nothing
                QList<TNode> &target = keyword == QLatin1String("HEADER") ? parsed->Header : parsed->Footer;
                target.clear();
                // Sections fill the parsed lists directly and need no pending list.
                stack.append({&target, TNode::Literal, keyword, true});
            } else {
                // A deque keeps its elements' addresses when appending at the end, so the List
                // pointers held in the stack stay valid as more containers open.
                pending.emplace_back();
                stack.append({&pending.back(), kind, argument, false});
            }
            continue;
        }
        // A closing mark ends the innermost open container of its kind and name.
        int at = -1;
        // The search runs from the top down. A bare /BAND closes the innermost band, while a named
        // mark such as /IF TOTAL closes the innermost IF on TOTAL. A closing mark with no matching
        // opener is ignored.
        for (int i = stack.size() - 1; i > 0; --i) {
            const TOpen &o = stack.at(i);
            if (section ? (o.Section && o.Name == keyword)
                        : (!o.Section && o.Kind == kind && (argument.isEmpty() || o.Name == argument))) {
                at = i;
                break;
            }
        }
        if (at < 0)
            continue;
        // Every container above the match is closed too, innermost first. Each non-section is
        // built from its pending list and appended to the list below it.
        while (stack.size() > at) {
            const TOpen o = stack.takeLast();
            if (o.Section)
                continue;
            // The innermost open non-section owns the last pending list, because opening and
            // closing keep stack order.
            TNode node{o.Kind, o.Name, QString(), std::move(pending.back())};
            pending.pop_back();
            stack.last().List->append(node);
        }
    }
    appendText(FTemplate.mid(pos));
    // Containers left open run to the end of the template.
    while (stack.size() > 1) {
        const TOpen o = stack.takeLast();
        if (o.Section)
            continue;
        TNode node{o.Kind, o.Name, QString(), std::move(pending.back())};
        pending.pop_back();
        stack.last().List->append(node);
    }
    FParsed = parsed;
}

bool TReport::Condition(const QString &name) const
{
    // A data set name is checked first, so it shadows a variable of the same name, and it is true
    // when the set has rows. Otherwise a variable is true when its formatted text is not blank. So
    // 0 is true, while a missing variable or whitespace is false.
    if (const TReportDataSet *ds = DataSet(name))
        return !ds->Rows.isEmpty();
    return !FormatValue(FVariables.value(name.toUpper()), QString()).trimmed().isEmpty();
}

QString TReport::FieldText(const QString &name, const QString &format, const QHash<QString, int> &rows, int page,
                           int pageCount) const
{
    const qsizetype dot = name.indexOf(u'.');
    if (dot > 0) {
        const QString set = name.left(dot);
        const QString field = name.mid(dot + 1);
        const TReportDataSet *ds = DataSet(set);
        if (!ds)
            return {};
        // The row is the current one of the enclosing band. Outside any band it is row 0, and an
        // empty set gives empty text.
        const int row = rows.value(set.toUpper(), 0);
        if (row >= ds->Rows.size())
            return {};
        // SET.# prints the 1-based row number, for example 1 for the first row.
        if (field == QLatin1String("#"))
            return QString::number(row + 1);
        return Escape(FormatValue(ds->Value(row, field), format));
    }
    // Page numbers print empty when page is 0, as BodyHtml passes, so they only show in the header
    // and footer.
    if (name == QLatin1String("PAGE#"))
        return page > 0 ? QString::number(page) : QString();
    if (name == QLatin1String("TOTALPAGES#"))
        return pageCount > 0 ? QString::number(pageCount) : QString();
    return Escape(FormatValue(FVariables.value(name), format));
}

QString TReport::RenderNodes(const QList<TNode> &nodes, QHash<QString, int> &rows, int page, int pageCount) const
{
    QString out;
    for (const TNode &n : nodes) {
        switch (n.Kind) {
        case TNode::Literal: out += n.Text; break;
        case TNode::Field: out += FieldText(n.Text, n.Format, rows, page, pageCount); break;
        case TNode::If:
        case TNode::IfNot:
            // If renders its children when Condition is true, IfNot when it is false.
            if (Condition(n.Text) == (n.Kind == TNode::If))
                out += RenderNodes(n.Children, rows, page, pageCount);
            break;
        case TNode::Band: {
            const TReportDataSet *ds = DataSet(n.Text);
            if (!ds)
                break;
            // rows holds the current row of each data set under its upper-case name. The old value
            // is restored afterwards, so a nested band over the same set leaves the outer band's
            // row intact, and a field after the band reads row 0 again.
            const QString key = n.Text.toUpper();
            const bool had = rows.contains(key);
            const int previous = rows.value(key);
            for (int r = 0; r < ds->Rows.size(); ++r) {
                rows.insert(key, r);
                out += RenderNodes(n.Children, rows, page, pageCount);
            }
            if (had)
                rows.insert(key, previous);
            else
                rows.remove(key);
            break;
        }
        case TNode::Table: {
            const TReportDataSet *ds = DataSet(n.Text);
            if (!ds)
                break;
            // A table lists every column, with Caption headers and unformatted values, all
            // escaped.
            out += QStringLiteral("<table class=\"grid\" width=\"100%\" border=\"1\" cellspacing=\"0\" "
                                  "cellpadding=\"3\" style=\"border-collapse: collapse;\"><thead><tr>");
            for (int c = 0; c < ds->Columns.size(); ++c)
                out += QStringLiteral("<th align=\"left\">%1</th>").arg(Escape(ds->Caption(c)));
            out += QStringLiteral("</tr></thead>");
            for (const QVariantList &row : ds->Rows) {
                out += QStringLiteral("<tr>");
                // row.value gives an invalid QVariant for a short row, which prints as an empty
                // cell.
                for (int c = 0; c < ds->Columns.size(); ++c)
                    out += QStringLiteral("<td>%1</td>").arg(Escape(FormatValue(row.value(c), QString())));
                out += QStringLiteral("</tr>");
            }
            out += QStringLiteral("</table>");
            break;
        }
        }
    }
    return out;
}

QPageLayout TReport::PageLayout() const
{
    // The page is always A4. Without a parsed template it is portrait with 10 mm margins.
    const double m = FParsed ? FParsed->MarginsMm : 10;
    return QPageLayout(QPageSize(QPageSize::A4), FParsed ? FParsed->Orientation : QPageLayout::Portrait,
                       QMarginsF(m, m, m, m), QPageLayout::Millimeter);
}

QString TReport::BodyHtml() const
{
    if (!FParsed)
        return {};
    QHash<QString, int> rows;
    return RenderNodes(FParsed->Body, rows, 0, 0);
}

QString TReport::HeaderHtml(int page, int pageCount) const
{
    if (!FParsed)
        return {};
    QHash<QString, int> rows;
    return RenderNodes(FParsed->Header, rows, page, pageCount);
}

QString TReport::FooterHtml(int page, int pageCount) const
{
    if (!FParsed)
        return {};
    QHash<QString, int> rows;
    return RenderNodes(FParsed->Footer, rows, page, pageCount);
}

QString TReport::PlainText() const
{
    QTextDocument doc;
    // Covers the body only, without header or footer, converted from HTML to text by
    // QTextDocument.
    doc.setHtml(BodyHtml());
    return doc.toPlainText();
}

int TReport::Render(QPagedPaintDevice *device) const
{
    // Returns the number of pages drawn. It returns 0 when there is no template, no device, or the
    // painter cannot begin.
    if (!HasTemplate() || !device)
        return 0;
    QPainter painter;
    if (!painter.begin(device))
        return 0;
    // Laid out in units of 1/96 inch, as on the screen, and scaled to the device.
    const double scale = device->logicalDpiX() / 96.0;
    // Width and height are the device's printable area in these units. At a logical 600 dpi the
    // scale is 6.25, so a 4488-pixel width becomes about 718 units.
    const double width = device->width() / scale;
    const double height = device->height() / scale;
    // gap is the space, in the same units, left between each section and the body.
    const double gap = 6;

    const bool hasHeader = !FParsed->Header.isEmpty();
    const bool hasFooter = !FParsed->Footer.isEmpty();
    // The sections are measured with a page count of three digits so that
    // their height does not change from page to page.
    const double headerHeight = hasHeader ? MakeDocument(HeaderHtml(999, 999), width)->size().height() + gap : 0;
    const double footerHeight = hasFooter ? MakeDocument(FooterHtml(999, 999), width)->size().height() + gap : 0;
    // The body keeps at least a quarter of the page. With height 1000 and sections of 450 each, it
    // gets 250 rather than 100.
    const double bodyHeight = std::max(height - headerHeight - footerHeight, height / 4);

    auto body = MakeDocument(BodyHtml(), width);
    // Giving the document a page size makes QTextDocument paginate it. pageCount then gives the
    // pages, and at least one is drawn even for an empty body.
    body->setPageSize(QSizeF(width, bodyHeight));
    const int pages = std::max(1, body->pageCount());

    for (int p = 0; p < pages; ++p) {
        if (p > 0)
            device->newPage();
        painter.save();
        // All drawing uses the 1/96-inch units, and save/restore undo the scale and translations
        // after each page.
        painter.scale(scale, scale);
        if (hasHeader) {
            auto header = MakeDocument(HeaderHtml(p + 1, pages), width);
            DrawDocument(painter, *header, QRectF(0, 0, width, headerHeight));
        }
        painter.save();
        painter.translate(0, headerHeight);
        painter.setClipRect(QRectF(0, 0, width, bodyHeight));
        // Page p shows the body slice that starts at p × bodyHeight. The document is shifted up by
        // that amount and clipped to one page window, so the second page (p = 1) with bodyHeight
        // 900 draws document y 900 to 1800.
        painter.translate(0, -p * bodyHeight);
        DrawDocument(painter, *body, QRectF(0, p * bodyHeight, width, bodyHeight));
        painter.restore();
        if (hasFooter) {
            auto footer = MakeDocument(FooterHtml(p + 1, pages), width);
            // The footer is placed against the bottom edge, using its own height for this page.
            painter.translate(0, height - footer->size().height());
            DrawDocument(painter, *footer, QRectF(0, 0, width, footerHeight));
        }
        painter.restore();
    }
    painter.end();
    return pages;
}

bool TReport::SaveToPdf(const QString &fileName) const
{
    if (!HasTemplate() || fileName.isEmpty())
        return false;
    int pages = 0;
    {
        // The writer is scoped so that it is destroyed before the file's size is checked.
        QPdfWriter writer(fileName);
        writer.setPageLayout(PageLayout());
        // At 600 dpi the scale Render applies to its 96-unit layout is 6.25.
        writer.setResolution(600);
        writer.setTitle(Title);
        writer.setCreator(QStringLiteral("Tremola"));
        pages = Render(&writer);
    }
    // Success needs both a drawn page and a non-empty file on disk.
    return pages > 0 && QFileInfo(fileName).size() > 0;
}
