// Saving a search result: the xlsx unpacked and its sheet read (a bold,
// frozen header, date cells styled as dates, numbers as numbers, widths),
// CSV values with ";", quotes and line breaks read back by an RFC 4180
// reader, the text file, ".xls" saved as ".xlsx", other extensions writing
// nothing, and a failed write (a full disk) keeping the old file.

#include "modSearchExport.h"
#include "modSearchManager.h"
#include "modSearchResult.h"
#include "zorConstants.h"
#include "zorResources.h"
#include "zorTestEnv.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

namespace {

using namespace zorSearchExport;

// An event result of three rows: a description with ";", quotes and a line
// break, a missing contact, a date at 23:59.
void FillEvents(TSearchResultModel &model, int extraRows = 0)
{
    // Columns come from the manager's events definition; each row's values follow that column
    // order, including the hidden ones.
    TSearchResultData d(TSearchManager::Columns(zorSearchKind::Events));
    // TYP_NAZWA, DATA, OPIS, STATUS_NAZWA, KONTAKT_IMIE, KONTAKT_NAZWISKO, KONTAKT_TEL_1, ID, ...
    d.AppendRow({"Zlecenie", QDateTime(QDate(2030, 6, 17), QTime(23, 59)), "a;b \"c\"\nd", "Do zrobienia", "Ewa",
                 "Nowak", "600", 11, 11, 3, 7, 1, 0});
    // A null QDateTime stands for a missing date.
    d.AppendRow({"Serwis", QDateTime(), "", "Zakończone", "", "", "", 12, 3, 4, 0, 2, 0});
    d.AppendRow({"Łódź", QDateTime(QDate(2031, 1, 2), QTime(8, 5)), "zwykły", "X", "", "", "", 13, 11, 3, 7, 1, 0});
    // Extra rows with 200-character descriptions make the output far larger than the 4096-byte
    // limit set by WithFullDisk.
    for (int i = 0; i < extraRows; ++i)
        d.AppendRow({"Wiersz", QDateTime(QDate(2030, 1, 1), QTime(1, 0)), QString(200, u'x'), "X", "", "", "", 100 + i,
                     11, 3, 7, 1, 0});
    model.SetResult(zorSearchKind::Events, std::move(d));
}

// Indices 0..rowCount-1 in model order, for saving every row.
QList<int> AllRows(const TSearchResultModel &m)
{
    QList<int> rows;
    for (int r = 0; r < m.rowCount(); ++r)
        rows.append(r);
    return rows;
}

// RFC 4180: fields separated by sep, quoted fields may hold sep, CRLF and
// doubled quotes; records end with CRLF.
QList<QStringList> ReadCsv(const QString &text, QChar sep)
{
    QList<QStringList> records;
    QStringList record;
    QString field;
    bool quoted = false;
    // A quote toggles quoting; inside quotes, separators and CRLF belong to the field, and a
    // doubled quote gives one quote.
    for (int i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (quoted) {
            if (ch == u'"') {
                if (i + 1 < text.size() && text[i + 1] == u'"') {
                    field += u'"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field += ch;
            }
        } else if (ch == u'"') {
            quoted = true;
        } else if (ch == sep) {
            record.append(field);
            field.clear();
        } else if (ch == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            record.append(field);
            field.clear();
            records.append(record);
            record.clear();
            ++i;
        } else {
            field += ch;
        }
    }
    return records;
}

QByteArray Unzip(const QString &archive, const QString &member)
{
    QProcess p;
    // unzip -p writes the member to standard output; a missing member or archive gives an empty
    // array, and the call waits at most 30 seconds.
    p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), archive, member});
    p.waitForFinished(30000);
    return p.readAllStandardOutput();
}

// Runs body with files limited to a few bytes: every longer write fails
// as on a full disk.
template <class F>
void WithFullDisk(F &&body)
{
    struct rlimit old;
    // The current limits are kept to be restored afterwards.
    getrlimit(RLIMIT_FSIZE, &old);
    // Ignoring SIGXFSZ makes a write over the limit fail with an error instead of killing the
    // process.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    // Only the soft limit is lowered, so it can be raised back to the old value.
    small.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &small);
    body();
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previous);
}

} // namespace

class TestSearchExport : public QObject {
    Q_OBJECT
    QTemporaryDir FDir;

    QString Path(const QString &name) const { return FDir.filePath(name); }

private Q_SLOTS:
    void initTestCase()
    {
        zorTestEnv::UseTemporaryHome();
        QVERIFY(TModuleDispacher::SetActiveLanguage(TModuleDispacher::Polish));
        QVERIFY(FDir.isValid());
    }

    void formatsByExtension_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("saved");
        QTest::newRow("xlsx") << "a.xlsx" << int(TFormat::Xlsx) << "a.xlsx";
        // The suffix gets an "x" appended and the case of the rest is kept.
        QTest::newRow("xls becomes xlsx") << "a.XLS" << int(TFormat::Xlsx) << "a.XLSx";
        QTest::newRow("csv upper") << "b.CSV" << int(TFormat::Csv) << "b.CSV";
        QTest::newRow("txt") << "c.txt" << int(TFormat::Txt) << "c.txt";
        QTest::newRow("pdf") << "d.pdf" << int(TFormat::Unknown) << "d.pdf";
        QTest::newRow("none") << "e" << int(TFormat::Unknown) << "e";
    }
    void formatsByExtension()
    {
        QFETCH(QString, name);
        QFETCH(int, format);
        QFETCH(QString, saved);
        QCOMPARE(int(FormatOf(name)), format);
        QCOMPARE(SavedName(name), saved);
    }

    void xlsxRoundTrip()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("unzip")).isEmpty())
            QSKIP("unzip is not installed");
        TSearchResultModel m;
        FillEvents(m);
        const QString file = Path(QStringLiteral("wynik.xls"));
        // The rows are written in the order given, so the first data row is model row 2.
        QCOMPARE(int(Save(m, {2, 0, 1}, file)), int(TResult::Ok));
        QVERIFY(!QFile::exists(file));
        // The .xls name itself is never written; the file is saved under that name plus "x".
        const QString saved = file + u'x';
        QVERIFY(QFile::exists(saved));
        const QString sheet = QString::fromUtf8(Unzip(saved, QStringLiteral("xl/worksheets/sheet1.xml")));
        const QString styles = QString::fromUtf8(Unzip(saved, QStringLiteral("xl/styles.xml")));
        QVERIFY(!sheet.isEmpty());
        // The header: the captions, bold, frozen under the first row.
        QVERIFY(sheet.contains(QStringLiteral("Typ zdarzenia")));
        // ySplit="1" freezes the pane below the first row.
        QVERIFY(sheet.contains(QStringLiteral("ySplit=\"1\"")));
        QVERIFY(styles.contains(QStringLiteral("<b/>")));
        // Hidden columns are not written: seven columns, A to G.
        QVERIFY(sheet.contains(QStringLiteral("r=\"G1\"")));
        QVERIFY(!sheet.contains(QStringLiteral("r=\"H1\"")));
        // The first data row is the third result row (the grid's order): its
        // date a number styled with the grid's date-time format.
        const QRegularExpression dateCell(QStringLiteral("<c r=\"B2\" s=\"(\\d+)\"[^>]*><v>([0-9.]+)</v>"));
        const QRegularExpressionMatch d = dateCell.match(sheet);
        QVERIFY2(d.hasMatch(), qPrintable(sheet.left(2000)));
        // The fraction .3368 is 08:05, that is 485/1440 of a day; the integer part counts the
        // days.
        QVERIFY(qAbs(d.captured(2).toDouble() - 47850.3368) < 0.001); // 2031-01-02 08:05
        QVERIFY(styles.contains(QStringLiteral("formatCode=\"yyyy-mm-dd hh:mm\"")));
        // 23:59 survives as a fraction of the day.
        const QRegularExpression lateCell(QStringLiteral("<c r=\"B3\" s=\"\\d+\"[^>]*><v>([0-9.]+)</v>"));
        const double late = lateCell.match(sheet).captured(1).toDouble();
        // 23:59 is 1439/1440, about 0.99931, of a day.
        QVERIFY(qAbs((late - int(late)) - (23 * 60 + 59) / 1440.0) < 1e-6);
        // A missing date is an empty cell, not a zero date.
        QVERIFY(!sheet.contains(QStringLiteral("<c r=\"B4\"")));
        // Widths from the display widths (description 65).
        QVERIFY(sheet.contains(QStringLiteral("<cols>")));
        // Column 3 (C) is the description.
        QVERIFY(QRegularExpression(QStringLiteral("<col min=\"3\" max=\"3\" width=\"65\\.")).match(sheet).hasMatch());
    }

    void xlsxNumbersAreNumbers()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("unzip")).isEmpty())
            QSKIP("unzip is not installed");
        TSearchResultModel m;
        TSearchResultData d(TSearchManager::Columns(zorSearchKind::Files));
        // NAZWA_PLIKU, TYP_NAZWA, DATA_DODANIA, NOTATKA, ROZMIAR, ...
        d.AppendRow({"a.pdf", "Typ", QDateTime(QDate(2030, 1, 1), QTime(0, 0)), "", 1.5, 11, 0, 0, 3});
        m.SetResult(zorSearchKind::Files, std::move(d));
        const QString file = Path(QStringLiteral("pliki.xlsx"));
        // Only row 0 is written, and no error text is asked for.
        QVERIFY(WriteXlsx(m, {0}, file, nullptr));
        const QString sheet = QString::fromUtf8(Unzip(file, QStringLiteral("xl/worksheets/sheet1.xml")));
        // The size 1.5 must be a plain numeric value, with an optional style and no string type.
        QVERIFY(QRegularExpression(QStringLiteral("<c r=\"E2\"( s=\"\\d+\")?><v>1.5</v></c>")).match(sheet).hasMatch());
        QVERIFY(QString::fromUtf8(Unzip(file, QStringLiteral("xl/styles.xml")))
                    .contains(QStringLiteral("formatCode=\"0.00\"")));
    }

    void csvRoundTrip()
    {
        TSearchResultModel m;
        FillEvents(m);
        const QString file = Path(QStringLiteral("wynik.csv"));
        QCOMPARE(int(Save(m, AllRows(m), file)), int(TResult::Ok));
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        // The file starts with the UTF-8 byte order mark, which mid(3) strips before parsing.
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        QVERIFY(bytes.endsWith("\r\n"));
        const QList<QStringList> records = ReadCsv(QString::fromUtf8(bytes.mid(3)), u';');
        QCOMPARE(records.size(), 4);
        // Only the seven visible columns are written.
        QCOMPARE(records[0].size(), 7);
        QCOMPARE(records[0][0], QStringLiteral("Typ zdarzenia"));
        QCOMPARE(records[1][1], QStringLiteral("2030-06-17 23:59"));
        QCOMPARE(records[1][2], QStringLiteral("a;b \"c\"\nd"));
        // The null date becomes an empty field.
        QCOMPARE(records[2][1], QString());
        QCOMPARE(records[3][0], QStringLiteral("Łódź"));
    }

    void textFile()
    {
        TSearchResultModel m;
        FillEvents(m);
        const QString file = Path(QStringLiteral("wynik.TXT"));
        QCOMPARE(int(Save(m, {0}, file)), int(TResult::Ok));
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Splitting on LF with SkipEmptyParts drops the empty piece after the final line break.
        const QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2);
        // The text form separates with ";" without quoting and turns the line break in the
        // description into a space.
        QCOMPARE(lines[1], QStringLiteral("Zlecenie;2030-06-17 23:59;a;b \"c\" d;Do zrobienia;Ewa;Nowak;600"));
    }

    void otherExtensionWritesNothing()
    {
        TSearchResultModel m;
        FillEvents(m);
        const QString file = Path(QStringLiteral("wynik.pdf"));
        QCOMPARE(int(Save(m, AllRows(m), file)), int(TResult::UnknownFormat));
        QVERIFY(!QFile::exists(file));
        TSearchResultModel closed;
        // A model without a result and no rows give NothingToSave.
        QCOMPARE(int(Save(closed, {}, Path(QStringLiteral("pusty.csv")))), int(TResult::NothingToSave));
    }

    // A write that fails half-way leaves the existing file as it was.
    void failedWriteKeepsTheOldFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("csv") << "stary.csv";
        QTest::newRow("txt") << "stary.txt";
        QTest::newRow("xlsx") << "stary.xlsx";
    }
    void failedWriteKeepsTheOldFile()
    {
        QFETCH(QString, name);
        const QString file = Path(name);
        {
            // The old file is closed at the end of this scope, before the save starts.
            QFile old(file);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old contents");
        }
        TSearchResultModel m;
        FillEvents(m, 2000);
        TResult r = TResult::Ok;
        QString error;
        // The limit applies only inside the lambda, so the old file written above is unaffected.
        WithFullDisk([&] { r = Save(m, AllRows(m), file, &error); });
        QCOMPARE(int(r), int(TResult::WriteFailed));
        QVERIFY(!error.isEmpty());
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("old contents"));
        // No temporary sibling named after the file, hidden or not, may be left behind.
        const QStringList left = QDir(FDir.path()).entryList({name + QStringLiteral(".*")}, QDir::Files | QDir::Hidden);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(u' ')));
    }

    void unwritableFolderFails()
    {
        TSearchResultModel m;
        FillEvents(m);
        QString error;
        // A plain file where a folder is expected makes any path beneath it unwritable.
        QFile blocker(Path(QStringLiteral("plik-zamiast-folderu")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QString file = blocker.fileName() + QStringLiteral("/wynik.csv");
        QCOMPARE(int(Save(m, AllRows(m), file, &error)), int(TResult::WriteFailed));
        QVERIFY(!error.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestSearchExport)
#include "tst_modSearchExport.moc"
