// The global search on 100,000 events visible to one user (of 130,000 in
// one temporary embedded database). Prints, in one run:
//   - SearchEvents without criteria into the result model against a raw
//     fetch of the same SQL through the data layer, and their ratio;
//   - the xlsx export of those rows against a bare libxlsxwriter loop
//     writing the same cells and formats, and their ratio;
//   - the filter row and the header sort on those rows;
//   - rendering 10,000 rows of the search report to PDF.
//
//   tremola-bench-search [events=100000] [rounds=3]

#include "fbConnection.h"
#include "fbError.h"
#include "fbQuery.h"
#include "fbScript.h"
#include "fbTransaction.h"
#include "modSearchExport.h"
#include "modSearchManager.h"
#include "modSearchModule.h"
#include "zorConstants.h"
#include "zorReport.h"
#include "zorResources.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// The id the fill gives the first user, who is also the author of ten of every thirteen events.
// The search runs as this user, so these are the events it is expected to find.
constexpr qint32 BenchUser = 11;

void Fill(TFbConnection &c, int events)
{
    TFbScript script(c);
    // Fixed rows first. User 12 authors the events that user 11 does not.
    script.Run(QStringLiteral(R"(
INSERT INTO UZYTKOWNICY (ID, IMIE, NAZWISKO, LOGIN, TYP_UZYTKOWNIKA, AKTYWNY) VALUES (11, 'Jan', 'Kowalski', 'jan', 3, 1);
INSERT INTO UZYTKOWNICY (ID, IMIE, NAZWISKO, LOGIN, TYP_UZYTKOWNIKA, AKTYWNY) VALUES (12, 'Anna', 'Nowak', 'anna', 1, 1);
INSERT INTO KLIENCI (ID, TYP, NAZWA) VALUES (11, 1, 'Klient');
INSERT INTO STANOWISKA (ID, NAZWA) VALUES (11, 'Kierownik');
INSERT INTO KONTAKTY (ID, ID_KLIENT, IMIE, NAZWISKO, ID_STANOWISKO, TELEFON_1) VALUES (11, 11, 'Ewa', 'Malinowska', 11, '600 100 200');
INSERT INTO ZDARZENIA_TYPY (ID, NAZWA) VALUES (11, _UTF8 'Zamówienie');
INSERT INTO ZDARZENIA_TYPY (ID, NAZWA) VALUES (12, 'Oferta');
INSERT INTO ZDARZENIA_TYPY (ID, NAZWA) VALUES (13, 'Telefon do klienta');
INSERT INTO ZDARZENIA_STATUSY (ID, NAZWA, INDEX_IKONY, PRZYPOMNIENIE_DNI) VALUES (11, 'W realizacji', 5, 3);
)"));
    // Of every 13 events: 10 of the user's own, 3 of another user only,
    // dated over 1,000 days; every other one with a contact person.
    const int total = events * 13 / 10;
    // %1 is total; with 100,000 requested that is 130,000, and MOD(I,13) < 10 gives exactly
    // 100,000 to user 11. The type cycles through 11, 12 and 13, and every fifth event gets status
    // 3, the rest 11. The date is I*37 minutes after 2030-01-01, taken modulo the 1,440,000
    // minutes of 1,000 days. Event 2 therefore falls at 01:14 on the first day, and later events
    // wrap round the span several times.
    script.Run(QStringLiteral(R"(
SET TERM ^ ;
EXECUTE BLOCK AS
DECLARE I INTEGER = 0;
BEGIN
  WHILE (I < %1) DO
  BEGIN
    INSERT INTO ZDARZENIA (ID_TYP, ID_STATUS, ID_KONTAKT, DATA, OPIS, NR_SUBIEKT, ID_AUTOR)
      VALUES (11 + MOD(:I, 3), IIF(MOD(:I, 5) = 0, 3, 11), IIF(MOD(:I, 2) = 0, 11, NULL),
              DATEADD(MINUTE, MOD(:I * 37, 60 * 24 * 1000), TIMESTAMP '2030-01-01 00:00:00'),
              _UTF8 'Opis zdarzenia numer ' || :I || _UTF8 ', zamówienie do realizacji', 'ZK/' || :I,
              IIF(MOD(:I, 13) < 10, 11, 12));
    I = I + 1;
  END
END^
SET TERM ; ^
)")
                   .arg(total));
}

// Takes the samples by value and returns the upper middle value; 3 rounds give index 1, the true
// median, and no samples give 0.
double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// The search's SQL read through the data layer, every column converted,
// nothing kept.
double RawFetch(TFbConnection &c, const TSearchQuery &query, qint64 *rows)
{
    // The timer starts before the transaction, so the result includes starting and committing it.
    QElapsedTimer t;
    t.start();
    TFbTransaction tr(c, QStringLiteral("raw"), true);
    TFbQuery q(tr, query.Sql);
    // Every parameter of the built query is bound as an integer, through toInt on its stored
    // value.
    for (const auto &p : query.Params)
        q.ParamByName(p.first).SetInt(p.second.toInt());
    q.Open();
    // Six integer columns, six text columns and DATA are converted for each row. Their indexes are
    // looked up once here, so the row loop does no lookups by name.
    const char *ints[] = {"ID", "ID_TYP", "ID_STATUS", "INDEX_IKONY", "PRZYPOMNIENIE_DNI", "ID_KONTAKT"};
    const char *texts[] = {"TYP_NAZWA", "STATUS_NAZWA", "OPIS", "KONTAKT_IMIE", "KONTAKT_NAZWISKO", "KONTAKT_TEL_1"};
    int fi[6], ft[6];
    for (int i = 0; i < 6; ++i) {
        fi[i] = q.FieldIndex(ints[i]);
        ft[i] = q.FieldIndex(texts[i]);
    }
    const int fd = q.FieldIndex("DATA");
    qint64 sink = 0, n = 0;
    while (q.Next()) {
        for (int i = 0; i < 6; ++i) {
            sink += q.Field(fi[i]).AsInt();
            sink += q.Field(ft[i]).AsString().size();
        }
        sink += q.Field(fd).AsDateTime().time().minute();
        ++n;
    }
    q.Close();
    tr.Commit();
    *rows = n;
    // The sum is tested only so that the converted values are used. With a sum of 42 an empty line
    // is printed and nothing else changes.
    if (sink == 42)
        std::puts("");
    // Seconds as a double, from the nanosecond count.
    return t.nsecsElapsed() / 1e9;
}

// The same cells and formats as the export, written straight by the library.
double BareXlsx(const TSearchResultModel &m, const QList<int> &rows, const QString &file)
{
    QElapsedTimer t;
    t.start();
    lxw_workbook_options options = {};
    // In libxlsxwriter's constant_memory mode, rows must be written in ascending order, because
    // each finished row is flushed to the file. The header goes to row 0, and the data follows
    // from row 1 upward.
    options.constant_memory = LXW_TRUE;
    const QByteArray name = file.toLocal8Bit();
    lxw_workbook *book = workbook_new_opt(name.constData(), &options);
    lxw_worksheet *sheet = workbook_add_worksheet(book, nullptr);
    lxw_format *bold = workbook_add_format(book);
    format_set_bold(bold);
    lxw_format *date = workbook_add_format(book);
    format_set_num_format(date, "yyyy-mm-dd hh:mm");
    // Sheet column i holds model column columns[i], in visible order, with the model's display
    // width and caption and the bold header format.
    const QList<int> columns = m.VisibleColumns();
    const TSearchResultData &d = m.Data();
    for (int i = 0; i < columns.size(); ++i) {
        worksheet_set_column(sheet, i, i, m.DisplayWidth(columns[i]), nullptr);
        worksheet_write_string(sheet, 0, i, m.Caption(columns[i]).toUtf8().constData(), bold);
    }
    // Freezes the header row above the data.
    worksheet_freeze_panes(sheet, 1, 0);
    // line is the sheet row, starting under the header. r is the data row from the list, so a
    // filtered or sorted list is written in its given order.
    lxw_row_t line = 1;
    for (int r : rows) {
        for (int i = 0; i < columns.size(); ++i) {
            const auto &c = d.Column(columns[i]);
            // Date columns are written as spreadsheet dates from Dates[r]; milliseconds are
            // dropped, because only whole seconds are passed.
            if (c.Spec.Type == TSearchColumnType::DateTime) {
                const QDateTime &v = c.Dates[r];
                lxw_datetime dt = {v.date().year(), v.date().month(),  v.date().day(),
                                   v.time().hour(), v.time().minute(), double(v.time().second())};
                worksheet_write_datetime(sheet, line, i, &dt, date);
            } else if (!c.Texts[r].isEmpty()) {
                worksheet_write_string(sheet, line, i, c.Texts[r].toUtf8().constData(), nullptr);
            }
        }
        ++line;
    }
    // workbook_close writes the file, and it is inside the timed span.
    workbook_close(book);
    return t.nsecsElapsed() / 1e9;
}

} // namespace

int main(int argc, char *argv[])
{
    // Uses the offscreen platform when none is set, so no display is needed; a platform that is
    // set explicitly is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // atoi gives 0 for text that is not a number, and std::max raises that to 1 for both
    // arguments.
    const int events = argc > 1 ? std::max(1, atoi(argv[1])) : 100000;
    const int rounds = argc > 2 ? std::max(1, atoi(argv[2])) : 3;
    TModuleDispacher::SetActiveLanguage(TModuleDispacher::Polish);
    try {
        TFbConnection::PrepareEmbeddedEngine();
        // QTemporaryDir removes its folder when it goes out of scope at the end of the try; the
        // database file is dropped before that.
        QTemporaryDir dir;
        TFbConnectParams params;
        params.database = dir.filePath(QStringLiteral("bench.fdb"));
        TFbConnection::CreateDatabase(params, 8192, false);
        TFbConnection c;
        c.Attach(params);
        // Prints events * 13 / 10, the same total that Fill computes.
        std::printf("building the database: schema and %d events ...\n", events * 13 / 10);
        std::fflush(stdout);
        // The schema scripts run before Fill, whose inserts need those tables.
        TFbScript::RunScriptFolder(c, QStringLiteral(TREMOLA_DATABASE_DIR));
        Fill(c, events);

        TSearchManager m(c);
        // No criterion other than the logged user is set.
        TEventCriteria all;
        all.LoggedUserId = BenchUser;
        // The SQL and parameters are built once, from the same criteria that SearchEvents
        // receives, and reused by every raw fetch.
        const TSearchQuery query = TSearchManager::BuildEvents(all);
        qint64 rawRows = 0;
        // The first fetch only warms up; its time is dropped.
        RawFetch(c, query, &rawRows); // warm the page cache
        std::vector<double> raw, search;
        // Raw and search alternate within each round, so both series cover the same stretch of the
        // run.
        for (int i = 0; i < rounds; ++i) {
            raw.push_back(RawFetch(c, query, &rawRows));
            QElapsedTimer t;
            t.start();
            if (!m.SearchEvents(all))
                std::printf("the search failed\n");
            search.push_back(t.nsecsElapsed() / 1e9);
        }
        // Compares the result of the last search with the row count of the last raw fetch.
        const qint64 rows = m.Result()->rowCount();
        if (rows != rawRows)
            std::printf("row counts differ: raw %lld, search %lld\n", qlonglong(rawRows), qlonglong(rows));
        const double r = Median(raw), s = Median(search);
        std::printf("rows found:                 %lld\n", qlonglong(rows));
        std::printf("raw fetch (data layer):     %.3f s  (median of %d)\n", r, rounds);
        std::printf("SearchEvents into model:    %.3f s  (median of %d)\n", s, rounds);
        // A raw median of 0 prints a ratio of 0 instead of dividing by zero.
        std::printf("ratio search / raw:         %.2f  (target 1.30 or less)\n", r > 0 ? s / r : 0.0);

        // The shown rows are taken once and given to both writers, so both write the same rows in
        // the same order.
        const QList<int> shown = m.ShownRows();
        std::vector<double> ours, bare;
        for (int i = 0; i < rounds; ++i) {
            QElapsedTimer t;
            t.start();
            QString error;
            // Each writer has its own file, so within a round neither overwrites the other's
            // output.
            if (!zorSearchExport::WriteXlsx(*m.Result(), shown, dir.filePath(QStringLiteral("ours.xlsx")), &error))
                std::printf("export failed: %s\n", qPrintable(error));
            ours.push_back(t.nsecsElapsed() / 1e9);
            bare.push_back(BareXlsx(*m.Result(), shown, dir.filePath(QStringLiteral("bare.xlsx"))));
        }
        const double o = Median(ours), b = Median(bare);
        std::printf("xlsx export:                %.3f s  (median of %d)\n", o, rounds);
        std::printf("bare libxlsxwriter loop:    %.3f s  (median of %d)\n", b, rounds);
        std::printf("ratio export / bare:        %.2f  (target 1.50 or less)\n", b > 0 ? o / b : 0.0);

        // The filter and sort figures come from single runs, not medians.
        TSearchFilterModel *view = m.View();
        const int description = m.Result()->Data().ColumnIndex(QStringLiteral("OPIS"));
        const int type = m.Result()->Data().ColumnIndex(QStringLiteral("TYP_NAZWA"));
        const int date = m.Result()->Data().ColumnIndex(QStringLiteral("DATA"));
        QElapsedTimer t;
        t.start();
        // Each change is followed by rowCount, and that call is inside the timed span. The filter
        // is then cleared, so both sorts run over all rows.
        view->SetColumnFilter(description, QStringLiteral("numer 1"));
        const int filtered = view->rowCount();
        const double filterTime = t.nsecsElapsed() / 1e9;
        t.restart();
        view->SetColumnFilter(description, QString());
        view->rowCount();
        const double unfilterTime = t.nsecsElapsed() / 1e9;
        t.restart();
        view->sort(date, Qt::DescendingOrder);
        view->rowCount();
        const double sortDate = t.nsecsElapsed() / 1e9;
        t.restart();
        view->sort(type, Qt::AscendingOrder);
        view->rowCount();
        const double sortText = t.nsecsElapsed() / 1e9;
        std::printf("filter row \"numer 1\":       %.3f s  (%d rows left), cleared in %.3f s\n", filterTime, filtered,
                    unfilterTime);
        std::printf("sort by date:               %.3f s\n", sortDate);
        std::printf("sort by type (text):        %.3f s\n", sortText);

        // 10,000 rows of the report: the events of 100 of the 1,000 days.
        TEventCriteria window = all;
        // A 100-day span out of the 1,000 the dates cover. With 130,000 events, about 13,000 fall
        // in it, and ten in thirteen of those belong to the user.
        window.DateFrom = QDate(2030, 1, 1);
        window.DateTo = window.DateFrom.addDays(99);
        m.SearchEvents(window);
        // Marks every visible column for printing.
        for (int col : m.Result()->VisibleColumns())
            m.Result()->SetPrintMark(col, true);
        m.ReportFolder = QStringLiteral(TREMOLA_PRINTER_DIR);
        // The timer restarts after the search, so the PDF time covers only preparing and saving
        // the report.
        t.restart();
        TReport report;
        const bool prepared = m.PrepareSearchReport(report);
        // SaveToPdf runs only when preparing succeeded; otherwise "(failed)" is printed beside the
        // time.
        const bool saved = prepared && report.SaveToPdf(dir.filePath(QStringLiteral("search.pdf")));
        const double pdf = t.nsecsElapsed() / 1e9;
        std::printf("report of %lld rows to PDF: %.3f s%s\n", qlonglong(m.ShownRows().size()), pdf,
                    saved ? "" : "  (failed)");

        // The result is closed and this connection detached before a second connection attaches
        // just to drop the database.
        m.CloseResult();
        c.Detach();
        TFbConnection dropper;
        dropper.Attach(params);
        dropper.DropDatabase();
    } catch (const TFbError &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
