#pragma once
// Saving a search result as a spreadsheet (xlsx), CSV or plain text file:
// the given rows (the grid's, after its filter row and in its order) and
// the visible columns under their captions. Every file is written
// atomically: a failed write leaves an existing file as it was.
//
//   xlsx  a bold, frozen header row of captions; dates as date cells in
//         the grid's formats, numbers as numbers, widths from the
//         display widths. The old binary ".xls" cannot be written: a name
//         ending in ".xls" is saved as ".xlsx".
//   csv   ";" between values, every value in double quotes (quotes
//         doubled), CRLF line ends, UTF-8 with a byte-order mark.
//   txt   ";" between values, no quotes, UTF-8, a line break inside a
//         value written as a space.

#include <QList>
#include <QString>

class TSearchResultModel;

namespace zorSearchExport {

enum class TFormat { Unknown, Xlsx, Csv, Txt };

enum class TResult {
    Ok,
    UnknownFormat, // nothing written
    NothingToSave, // no result open
    WriteFailed,   // the old file, if any, is unchanged
};

// The format of a file name by its extension, in any letter case.
TFormat FormatOf(const QString &fileName);
// The name the file is saved under (".xls" becomes ".xlsx").
QString SavedName(const QString &fileName);

// Writes rows (source rows of the result) to the file; error gets the
// reason of a failed write.
TResult Save(const TSearchResultModel &result, const QList<int> &rows, const QString &fileName,
             QString *error = nullptr);

// The three writers, also for the benchmark and the tests.
bool WriteXlsx(const TSearchResultModel &result, const QList<int> &rows, const QString &fileName, QString *error);
bool WriteCsv(const TSearchResultModel &result, const QList<int> &rows, const QString &fileName, QString *error);
bool WriteTxt(const TSearchResultModel &result, const QList<int> &rows, const QString &fileName, QString *error);

// One CSV value as written: quoted, inner quotes doubled.
QString CsvValue(const QString &value);

} // namespace zorSearchExport
