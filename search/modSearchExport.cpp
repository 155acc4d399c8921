/*
 * Writes a search result's given rows and visible columns to a file whose format is chosen by its
 * extension. Save checks the format and that a result is open, maps the name through SavedName and
 * dispatches to one writer. CSV and text share Lines, which builds the whole file in memory. The
 * xlsx file is produced by libxlsxwriter in a temporary directory and read back. Every writer ends
 * in WriteBytes, whose QSaveFile commit replaces the target in one step or leaves it as it was.
 */
#include "modSearchExport.h"

#include "modSearchResult.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

#include <xlsxwriter.h>

namespace zorSearchExport {

namespace {

// The grid's date formats in the spreadsheet's notation.
QByteArray XlsxDateFormat(const char *format)
{
    // A null format falls back to date plus hours and minutes. Only upper-case MM changes, so
    // "yyyy-MM-dd hh:mm" becomes "yyyy-mm-dd hh:mm".
    QByteArray f(format ? format : "yyyy-MM-dd hh:mm");
    f.replace("MM", "mm"); // month
    return f;
}

bool WriteBytes(const QString &fileName, const QByteArray &bytes, QString *error)
{
    QSaveFile out(fileName);
    // A short write fails like a failed open or commit; cancelWriting discards the pending copy,
    // so an existing file keeps its old contents.
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        if (error)
            *error = out.errorString();
        out.cancelWriting();
        return false;
    }
    return true;
}

// Text export: the visible columns' display texts, each row a line.
QByteArray Lines(const TSearchResultModel &result, const QList<int> &rows, bool quoted)
{
    const QList<int> columns = result.VisibleColumns();
    const TSearchResultData &d = result.Data();
    const QString eol = quoted ? QStringLiteral("\r\n") : QStringLiteral("\n");
    QString text;
    // Text mode flattens line breaks into spaces. "\r\n" is replaced first so that a Windows break
    // becomes one space rather than two. Example: "a\r\nb\nc" becomes "a b c".
    auto value = [quoted](QString v) {
        if (quoted)
            return CsvValue(v);
        v.replace(QLatin1String("\r\n"), QLatin1String(" "));
        v.replace(u'\n', u' ');
        v.replace(u'\r', u' ');
        return v;
    };
    // A header line of captions, then one line per given row, in the caller's order. An empty row
    // list still gives the header line.
    for (int i = 0; i < columns.size(); ++i) {
        if (i)
            text += u';';
        text += value(result.Caption(columns[i]));
    }
    text += eol;
    for (int r : rows) {
        for (int i = 0; i < columns.size(); ++i) {
            if (i)
                text += u';';
            text += value(d.DisplayText(r, columns[i]));
        }
        text += eol;
    }
    QByteArray bytes;
    if (quoted)
        bytes = QByteArray("\xEF\xBB\xBF");
    bytes += text.toUtf8();
    return bytes;
}

} // namespace

TFormat FormatOf(const QString &fileName)
{
    // The suffix is compared in upper case: "Data.Csv" and "data.CSV" both give Csv. A name with
    // no extension gives Unknown.
    const QString suffix = QFileInfo(fileName).suffix().toUpper();
    if (suffix == QLatin1String("XLSX") || suffix == QLatin1String("XLS"))
        return TFormat::Xlsx;
    if (suffix == QLatin1String("CSV"))
        return TFormat::Csv;
    if (suffix == QLatin1String("TXT"))
        return TFormat::Txt;
    return TFormat::Unknown;
}

QString SavedName(const QString &fileName)
{
    // A lower-case x is appended whatever the case of the suffix: "a.XLS" is saved as "a.XLSx".
    if (QFileInfo(fileName).suffix().toUpper() == QLatin1String("XLS"))
        return fileName + u'x';
    return fileName;
}

QString CsvValue(const QString &value)
{
    QString v = value;
    v.replace(u'"', QLatin1String("\"\""));
    return u'"' + v + u'"';
}

TResult Save(const TSearchResultModel &result, const QList<int> &rows, const QString &fileName, QString *error)
{
    const TFormat format = FormatOf(fileName);
    // The format is checked before the result, so a bad extension reports UnknownFormat even when
    // no result is open. Neither early return writes anything.
    if (format == TFormat::Unknown)
        return TResult::UnknownFormat;
    if (!result.IsOpen())
        return TResult::NothingToSave;
    const QString name = SavedName(fileName);
    bool ok = false;
    switch (format) {
    case TFormat::Xlsx: ok = WriteXlsx(result, rows, name, error); break;
    case TFormat::Csv: ok = WriteCsv(result, rows, name, error); break;
    case TFormat::Txt: ok = WriteTxt(result, rows, name, error); break;
    case TFormat::Unknown: break;
    }
    return ok ? TResult::Ok : TResult::WriteFailed;
}

bool WriteCsv(const TSearchResultModel &result, const QList<int> &rows, const QString &fileName, QString *error)
{
    return WriteBytes(fileName, Lines(result, rows, true), error);
}

bool WriteTxt(const TSearchResultModel &result, const QList<int> &rows, const QString &fileName, QString *error)
{
    return WriteBytes(fileName, Lines(result, rows, false), error);
}

bool WriteXlsx(const TSearchResultModel &result, const QList<int> &rows, const QString &fileName, QString *error)
{
    // The library writes a file of its own; it is made aside and then
    // copied into place in one atomic step.
    QTemporaryDir scratch;
    if (!scratch.isValid()) {
        if (error)
            *error = scratch.errorString();
        return false;
    }
    const QByteArray scratchFile = QDir(scratch.path()).filePath(QStringLiteral("result.xlsx")).toLocal8Bit();
    const QByteArray scratchDir = scratch.path().toLocal8Bit();
    // With constant_memory the rows must be written in ascending order, and the loop below writes
    // row 0 and then 1, 2, and so on. tmpdir puts the library's own scratch files in the same
    // temporary directory, and scratchDir stays alive until the function returns.
    lxw_workbook_options options = {};
    options.constant_memory = LXW_TRUE; // rows are written in order: keeps memory flat
    options.tmpdir = const_cast<char *>(scratchDir.constData());
    lxw_workbook *book = workbook_new_opt(scratchFile.constData(), &options);
    if (!book) {
        if (error)
            *error = QStringLiteral("xlsx");
        return false;
    }
    lxw_worksheet *sheet = workbook_add_worksheet(book, nullptr);
    lxw_format *bold = workbook_add_format(book);
    format_set_bold(bold);

    const QList<int> columns = result.VisibleColumns();
    const TSearchResultData &d = result.Data();
    // There is one format per visible-column position, not per source column. Date columns get
    // their display format, numbers with a Format get a fixed-decimal pattern, and all other
    // entries stay null, which is the library's default.
    QList<lxw_format *> dateFormats(columns.size(), nullptr);
    for (int i = 0; i < columns.size(); ++i) {
        const TSearchResultData::TColumn &c = d.Column(columns[i]);
        if (c.Spec.Type == TSearchColumnType::DateTime) {
            dateFormats[i] = workbook_add_format(book);
            format_set_num_format(dateFormats[i], XlsxDateFormat(c.Spec.Format).constData());
        } else if (c.Spec.Type == TSearchColumnType::Number && c.Spec.Format) {
            dateFormats[i] = workbook_add_format(book);
            // Format holds a digit count. The Files size column's "2" gives "0." plus two zeros,
            // "0.00".
            format_set_num_format(
                dateFormats[i],
                QByteArray("0.").append(QByteArray(QByteArray(c.Spec.Format).toInt(), '0')).constData());
        }
        // Sheet columns are positions in the visible list: column i of the sheet is columns[i] of
        // the result.
        worksheet_set_column(sheet, lxw_col_t(i), lxw_col_t(i), result.DisplayWidth(columns[i]), nullptr);
        worksheet_write_string(sheet, 0, lxw_col_t(i), result.Caption(columns[i]).toUtf8().constData(), bold);
    }
    worksheet_freeze_panes(sheet, 1, 0);

    lxw_row_t line = 1;
    for (int r : rows) {
        for (int i = 0; i < columns.size(); ++i) {
            const TSearchResultData::TColumn &c = d.Column(columns[i]);
            const lxw_col_t col = lxw_col_t(i);
            switch (c.Spec.Type) {
            case TSearchColumnType::Int: worksheet_write_number(sheet, line, col, c.Ints[r], nullptr); break;
            case TSearchColumnType::Number:
                worksheet_write_number(sheet, line, col, c.Numbers[r], dateFormats[i]);
                break;
            case TSearchColumnType::Text: {
                const QString &t = c.Texts[r];
                // Empty texts and invalid dates leave the cell unwritten, so the cell stays blank.
                if (!t.isEmpty())
                    worksheet_write_string(sheet, line, col, t.toUtf8().constData(), nullptr);
                break;
            }
            case TSearchColumnType::DateTime: {
                const QDateTime &v = c.Dates[r];
                if (v.isValid()) {
                    const QDate day = v.date();
                    const QTime time = v.time();
                    // Milliseconds go into the fractional seconds: 12 s and 345 ms give 12.345.
                    lxw_datetime dt = {day.year(),  day.month(),   day.day(),
                                       time.hour(), time.minute(), double(time.second()) + time.msec() / 1000.0};
                    worksheet_write_datetime(sheet, line, col, &dt, dateFormats[i]);
                }
                break;
            }
            }
        }
        ++line;
    }
    // The xlsx file is complete only after close; a failure here is reported through the library's
    // message text.
    const lxw_error closed = workbook_close(book);
    if (closed != LXW_NO_ERROR) {
        if (error)
            *error = QString::fromUtf8(lxw_strerror(closed));
        return false;
    }
    QFile made(QString::fromLocal8Bit(scratchFile));
    if (!made.open(QIODevice::ReadOnly)) {
        if (error)
            *error = made.errorString();
        return false;
    }
    // The file is read back and handed to WriteBytes so the target is replaced atomically, as for
    // the text formats. The scratch directory is removed when scratch goes out of scope.
    return WriteBytes(fileName, made.readAll(), error);
}

} // namespace zorSearchExport
