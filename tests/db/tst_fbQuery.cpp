/*
 * Runs TFbQuery against a real database in both local and remote modes. The tests cover named
 * parameters, strings, NULL handling, fixed-point numbers, dates, integer limits, stored
 * procedures, server errors, size limits and a 50 MiB blob streamed in both directions. Every test
 * uses one shared database per mode, built from the suite's objects script and dropped in
 * cleanupTestCase, and each inserted row takes a fresh ID from NextId_ so rows never clash. Each
 * test first skips modes that cannot run on this machine and wraps its body so that a TFbError
 * fails it with the server's message. TPatternDevice produces blob bytes and THashSink consumes
 * them, both through hashes, so the blob is compared without being held in memory.
 */
#include "fbQuery.h"
#include "fbTransaction.h"
#include "testDatabase.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QTest>

#include <ibase.h>

#include <limits>

namespace {

// A stream of reproducible pseudo-random bytes that hashes what it hands
// out, so that a large blob never sits in memory.
class TPatternDevice : public QIODevice {
public:
    // Opened at construction, so the device can be read at once from position zero.
    explicit TPatternDevice(qint64 size) : Size_(size) { open(QIODevice::ReadOnly); }
    bool isSequential() const override { return true; }
    // The bytes left in the pattern plus whatever QIODevice already holds in its buffer.
    qint64 bytesAvailable() const override { return Size_ - Position_ + QIODevice::bytesAvailable(); }
    QByteArray Hash() const { return Hash_.result(); }

protected:
    // Each byte comes from one shift-and-xor step on the 64-bit state, taking bits 24 to 31, so
    // the same seed always gives the same sequence. The hash covers exactly the bytes handed out.
    // Once Position_ reaches Size_, n is 0 and the read reports the end.
    qint64 readData(char *data, qint64 max) override
    {
        const qint64 n = qMin(max, Size_ - Position_);
        for (qint64 i = 0; i < n; ++i) {
            State_ ^= State_ << 13;
            State_ ^= State_ >> 7;
            State_ ^= State_ << 17;
            data[i] = char(State_ >> 24);
        }
        Hash_.addData(QByteArrayView(data, n));
        Position_ += n;
        return n;
    }
    // The device is read-only, so any write reports an error.
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    qint64 Size_;
    qint64 Position_ = 0;
    // A zero state would stay zero under these shifts, so the seed has to be nonzero.
    quint64 State_ = 0x9E3779B97F4A7C15ULL;
    QCryptographicHash Hash_{QCryptographicHash::Sha256};
};

// Counts and hashes what is written to it.
class THashSink : public QIODevice {
public:
    THashSink() { open(QIODevice::WriteOnly); }
    bool isSequential() const override { return true; }
    QByteArray Hash() const { return Hash_.result(); }
    qint64 Size() const { return Size_; }
    qint64 LargestWrite() const { return Largest_; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    // Keeps the largest single write, so the test can tell whether data arrived in chunks or in
    // one piece.
    qint64 writeData(const char *data, qint64 n) override
    {
        Hash_.addData(QByteArrayView(data, n));
        Size_ += n;
        Largest_ = qMax(Largest_, n);
        return n;
    }

private:
    QCryptographicHash Hash_{QCryptographicHash::Sha256};
    qint64 Size_ = 0;
    qint64 Largest_ = 0;
};

} // namespace

class TestFbQuery : public QObject {
    Q_OBJECT

    int NextId_ = 1;

    // Every test uses the same per-mode database; the first call creates it and runs the
    // TREMOLA_TEST_OBJECTS script for the suite's tables and procedures.
    static TTestDatabase &Db(TFbTestMode mode)
    {
        return TTestDatabase::Shared(mode, QStringLiteral(TREMOLA_TEST_OBJECTS));
    }

    // Inserts a row with ID and one column set by the caller, returns the id.
    int InsertValue(TFbTransaction &tr, const QString &column, const std::function<void(TFbParam)> &set)
    {
        // A single counter serves all tests and both modes, so IDs never repeat in the shared
        // T_VALUES table.
        const int id = NextId_++;
        // The column name is spliced into the SQL text, while the value goes through the :V
        // parameter that the callback sets.
        TFbQuery insert(tr, QStringLiteral("INSERT INTO T_VALUES (ID, %1) VALUES (:ID, :V)").arg(column));
        insert.ParamByName("ID").SetInt(id);
        set(insert.ParamByName("V"));
        insert.Execute();
        // Committed so the row is stored; the callers go on using tr after this commit.
        tr.Commit();
        return id;
    }

private Q_SLOTS:
    // Drops both shared databases when the suite ends.
    void cleanupTestCase() { TTestDatabase::DropShared(); }

    void namedParameters_data() { TTestDatabase::AddModeRows(); }
    void namedParameters()
    {
        QFETCH(TFbTestMode, mode);
        TREMOLA_REQUIRE_DB_MODE(mode);
        try {
            auto connection = Db(mode).Connect();
            TFbTransaction tr(*connection);
            const int id = NextId_++;
            TFbQuery insert(tr, "INSERT INTO T_VALUES (ID, I, BI, S) VALUES (:ID, :n, :N, :Text)");
            // The count is 4, the number of placeholders, although :n and :N are one name matched
            // regardless of case; :Text is likewise found as "text".
            QCOMPARE(insert.ParamCount(), 4);
            insert.ParamByName("ID").SetInt(id);
            insert.ParamByName("N").SetInt(42); // sets both occurrences
            // The value only looks like a parameter and a comment; it is data and has to come back
            // unchanged.
            insert.ParamByName("text").SetString(QStringLiteral("a ':N' -- not a parameter"));
            insert.Execute();
            QCOMPARE(insert.RowsAffected(), qint64(1));

            // :N appears twice here as well, and a single SetBigInt fills both.
            TFbQuery select(tr, "SELECT I, BI, S FROM T_VALUES WHERE ID = :ID AND (I = :N OR BI = :N)");
            select.ParamByName("ID").SetInt(id);
            select.ParamByName("N").SetBigInt(42);
            select.Open();
            QVERIFY(select.Next());
            QCOMPARE(select.FieldByName("I").AsInt(), 42);
            QCOMPARE(select.FieldByName("bi").AsBigInt(), qint64(42));
            QCOMPARE(select.FieldByName(QStringLiteral("S")).AsString(), QStringLiteral("a ':N' -- not a parameter"));
            QVERIFY(!select.Next());

            // FieldIndex reports a missing column with -1, whereas FieldByName and ParamByName
            // throw TFbError.
            QCOMPARE(select.FieldIndex("NO_SUCH_COLUMN"), -1);
            QVERIFY_THROWS_EXCEPTION(TFbError, select.FieldByName("NO_SUCH_COLUMN"));
            QVERIFY_THROWS_EXCEPTION(TFbError, select.ParamByName("NO_SUCH_PARAM"));
        }
        TREMOLA_DB_CATCH
    }

    void strings_data()
    {
        QTest::addColumn<TFbTestMode>("mode");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("text");
        const QString polish = QStringLiteral("zażółć gęślą jaźń ZAŻÓŁĆ GĘŚLĄ JAŹŃ");
        for (TFbTestMode mode : TTestDatabase::Modes()) {
            const QByteArray m = TTestDatabase::ModeName(mode).toLatin1();
            // QString("") is empty but not null, unlike QString().
            QTest::addRow("%s: empty", m.constData()) << mode << "S" << QString("");
            QTest::addRow("%s: polish", m.constData()) << mode << "S" << polish;
            QTest::addRow("%s: cyrillic", m.constData()) << mode << "S" << QStringLiteral("Привет, мир");
            // ź takes two bytes in UTF-8, so the server's character count of 100 differs from the
            // byte length.
            QTest::addRow("%s: 100 polish letters", m.constData()) << mode << "S" << QString(100, QChar(u'ź'));
            QTest::addRow("%s: blanks kept", m.constData()) << mode << "S" << QStringLiteral("  a  ");
            // A CHAR column is padded to its declared length; the row expects the padding to be
            // gone on reading, and the length check below is skipped for it.
            QTest::addRow("%s: char column loses padding", m.constData()) << mode << "C" << QStringLiteral("żółw");
            // 5000 copies of the Polish text make a text blob far longer than any VARCHAR
            // parameter.
            QTest::addRow("%s: text blob", m.constData()) << mode << "BT" << polish.repeated(5000);
        }
    }
    void strings()
    {
        QFETCH(TFbTestMode, mode);
        QFETCH(QString, column);
        QFETCH(QString, text);
        TREMOLA_REQUIRE_DB_MODE(mode);
        try {
            auto connection = Db(mode).Connect();
            TFbTransaction tr(*connection);
            const int id = InsertValue(tr, column, [&](TFbParam p) { p.SetString(text); });
            TFbQuery select(
                tr, QStringLiteral("SELECT %1 AS V, CHAR_LENGTH(%1) AS L FROM T_VALUES WHERE ID = :ID").arg(column));
            select.ParamByName("ID").SetInt(id);
            // The fields are read straight after Execute, without Open and Next, for this one-row
            // result.
            select.Execute();
            QVERIFY(!select.FieldByName("V").IsNull());
            QCOMPARE(select.FieldByName("V").AsString(), text);
            if (column != QLatin1String("C")) // the server counts the characters
                QCOMPARE(select.FieldByName("L").AsInt(), int(text.size()));
        }
        TREMOLA_DB_CATCH
    }

    void emptyStringIsNotNull_data() { TTestDatabase::AddModeRows(); }
    void emptyStringIsNotNull()
    {
        QFETCH(TFbTestMode, mode);
        TREMOLA_REQUIRE_DB_MODE(mode);
        try {
            auto connection = Db(mode).Connect();
            TFbTransaction tr(*connection);
            // The procedure reports what it received.
            TFbQuery echo(tr, "EXECUTE PROCEDURE P_ECHO(:ID, :S, :N2)");
            echo.ParamByName("ID").SetInt(1);
            echo.ParamByName("S").SetString(QString(""));
            echo.Execute();
            QCOMPARE(echo.FieldByName("S_IS_NULL").AsInt(), 0);
            QVERIFY(!echo.FieldByName("S_OUT").IsNull());
            // An empty, non-NULL value has to come back as a non-null empty QString, so callers
            // can tell it apart from NULL.
            QVERIFY(!echo.FieldByName("S_OUT").AsString().isNull());

            echo.ParamByName("S").SetString(QString()); // a null QString is still an empty string
            echo.Execute();
            QCOMPARE(echo.FieldByName("S_IS_NULL").AsInt(), 0);

            echo.ParamByName("S").SetNull();
            echo.Execute();
            QCOMPARE(echo.FieldByName("S_IS_NULL").AsInt(), 1);
            QVERIFY(echo.FieldByName("S_OUT").IsNull());
            // A NULL field reads as a null QString.
            QVERIFY(echo.FieldByName("S_OUT").AsString().isNull());
            QVERIFY(echo.FieldByName("N2_OUT").IsNull()); // never set: NULL
        }
        TREMOLA_DB_CATCH
    }

    void numerics_data()
    {
        QTest::addColumn<TFbTestMode>("mode");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        for (TFbTestMode mode : TTestDatabase::Modes()) {
            const QByteArray m = TTestDatabase::ModeName(mode).toLatin1();
            // N2 is the (18,2) column and N4 the (18,4) one, as the row names show.
            QTest::addRow("%s: (18,2) zero", m.constData()) << mode << "N2"
                                                            << "0"
                                                            << "0.00";
            QTest::addRow("%s: (18,2) one cent below zero", m.constData()) << mode << "N2"
                                                                           << "-0.01"
                                                                           << "-0.01";
            QTest::addRow("%s: (18,2) plain", m.constData()) << mode << "N2"
                                                             << "1234.56"
                                                             << "1234.56";
            QTest::addRow("%s: (18,2) large negative", m.constData()) << mode << "N2"
                                                                      << "-99999999999999.99"
                                                                      << "-99999999999999.99";
            // The extremes are the qint64 limits counted in hundredths.
            QTest::addRow("%s: (18,2) maximum", m.constData()) << mode << "N2"
                                                               << "92233720368547758.07"
                                                               << "92233720368547758.07";
            QTest::addRow("%s: (18,2) minimum", m.constData()) << mode << "N2"
                                                               << "-92233720368547758.08"
                                                               << "-92233720368547758.08";
            // -2.345 parses at scale 3, and the stored scale-2 value is rounded half away from
            // zero to -2.35.
            QTest::addRow("%s: (18,2) rounded half away from zero", m.constData()) << mode << "N2"
                                                                                   << "-2.345"
                                                                                   << "-2.35";
            QTest::addRow("%s: (18,4) negative", m.constData()) << mode << "N4"
                                                                << "-1.2345"
                                                                << "-1.2345";
            QTest::addRow("%s: (18,4) smallest step", m.constData()) << mode << "N4"
                                                                     << "0.0001"
                                                                     << "0.0001";
            // The qint64 maximum counted in ten-thousandths.
            QTest::addRow("%s: (18,4) maximum", m.constData()) << mode << "N4"
                                                               << "922337203685477.5807"
                                                               << "922337203685477.5807";
            // 7.5 is parsed at scale 1 and stored at the column's scale 4, so it reads back with
            // four decimals.
            QTest::addRow("%s: (18,4) from fewer decimals", m.constData()) << mode << "N4"
                                                                           << "7.5"
                                                                           << "7.5000";
        }
    }
    void numerics()
    {
        QFETCH(TFbTestMode, mode);
        QFETCH(QString, column);
        QFETCH(QString, input);
        QFETCH(QString, expected);
        TREMOLA_REQUIRE_DB_MODE(mode);
        try {
            bool ok = false;
            // Parsing the text first gives the parameter an exact decimal value rather than a
            // double.
            const TFbNumeric value = TFbNumeric::FromString(input, &ok);
            QVERIFY(ok);
            auto connection = Db(mode).Connect();
            TFbTransaction tr(*connection);
            const int id = InsertValue(tr, column, [&](TFbParam p) { p.SetNumeric(value); });
            TFbQuery select(tr,
                            QStringLiteral("SELECT %1 AS V, CAST(%1 AS VARCHAR(30)) AS T FROM T_VALUES WHERE ID = :ID")
                                .arg(column));
            select.ParamByName("ID").SetInt(id);
            select.Execute();
            // Three readings have to agree: TFbNumeric formatting, AsString on the numeric field,
            // and the server's own CAST to VARCHAR.
            QCOMPARE(select.FieldByName("V").AsNumeric().ToString(), expected);
            QCOMPARE(select.FieldByName("V").AsString(), expected);
            QCOMPARE(select.FieldByName("T").AsString(), expected); // as the server sees it
        }
        TREMOLA_DB_CATCH
    }

    void datesAndTimestamps_data()
    {
        QTest::addColumn<TFbTestMode>("mode");
        QTest::addColumn<QDateTime>("value");
        for (TFbTestMode mode : TTestDatabase::Modes()) {
            const QByteArray m = TTestDatabase::ModeName(mode).toLatin1();
            QTest::addRow("%s: leap day", m.constData()) << mode << QDateTime(QDate(2024, 2, 29), QTime(13, 45, 7));
            QTest::addRow("%s: milliseconds", m.constData())
                << mode << QDateTime(QDate(2023, 12, 31), QTime(23, 59, 59, 999));
            // The server counts dates in days from this one, so it is stored as zero.
            QTest::addRow("%s: day zero of the server", m.constData())
                << mode << QDateTime(QDate(1858, 11, 17), QTime(0, 0));
            QTest::addRow("%s: first year", m.constData()) << mode << QDateTime(QDate(1, 1, 1), QTime(0, 0, 1));
            QTest::addRow("%s: last day", m.constData())
                << mode << QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59, 999));
        }
    }
    void datesAndTimestamps()
    {
        QFETCH(TFbTestMode, mode);
        QFETCH(QDateTime, value);
        TREMOLA_REQUIRE_DB_MODE(mode);
        try {
            auto connection = Db(mode).Connect();
            TFbTransaction tr(*connection);
            const int id = NextId_++;
            TFbQuery insert(tr, "INSERT INTO T_VALUES (ID, D, TS) VALUES (:ID, :D, :TS)");
            insert.ParamByName("ID").SetInt(id);
            insert.ParamByName("D").SetDate(value.date());
            insert.ParamByName("TS").SetDateTime(value);
            insert.Execute();
            TFbQuery select(tr, "SELECT D, TS, CAST(TS AS VARCHAR(30)) AS T FROM T_VALUES WHERE ID = :ID");
            select.ParamByName("ID").SetInt(id);
            select.Execute();
            QCOMPARE(select.FieldByName("D").AsDate(), value.date());
            QCOMPARE(select.FieldByName("TS").AsDateTime(), value);
            // Values come back as local time, with no zone conversion applied.
            QCOMPARE(select.FieldByName("TS").AsDateTime().timeSpec(), Qt::LocalTime);
            // The server's own text shows the same wall-clock time.
            QCOMPARE(select.FieldByName("T").AsString().left(19),
                     value.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        }
        TREMOLA_DB_CATCH
    }

    void integersBooleansDoubles_data() { TTestDatabase::AddModeRows(); }
    void integersBooleansDoubles()
    {
        QFETCH(TFbTestMode, mode);
        TREMOLA_REQUIRE_DB_MODE(mode);
        try {
            auto connection = Db(mode).Connect();
            TFbTransaction tr(*connection);
            const int id = NextId_++;
            // The SMALLINT and INTEGER minimums and the BIGINT maximum test the ends of each
            // integer type.
            TFbQuery insert(tr, "INSERT INTO T_VALUES (ID, SI, I, BI, B, DBL) VALUES (:ID, :SI, :I, :BI, :B, :DBL)");
            insert.ParamByName("ID").SetInt(id);
            insert.ParamByName("SI").SetInt(-32768);
            insert.ParamByName("I").SetInt(std::numeric_limits<qint32>::min());
            insert.ParamByName("BI").SetBigInt(std::numeric_limits<qint64>::max());
            insert.ParamByName("B").SetBool(true);
            insert.ParamByName("DBL").SetDouble(0.1);
            insert.Execute();
            // Out of range for SMALLINT: refused before reaching the server.
            try {
                // SetInt throws for a value outside the parameter's type, before any statement
                // runs.
                insert.ParamByName("SI").SetInt(40000);
                QFAIL("40000 accepted for a SMALLINT");
            } catch (const TFbError &e) {
                QCOMPARE(e.Code(), qint64(isc_arith_except));
            }

            TFbQuery select(tr, "SELECT SI, I, BI, B, DBL, C FROM T_VALUES WHERE ID = :ID");
            select.ParamByName("ID").SetInt(id);
            select.Open();
            QVERIFY(select.Next());
            QCOMPARE(select.FieldByName("SI").AsInt(), -32768);
            QCOMPARE(select.FieldByName("I").AsInt(), std::numeric_limits<qint32>::min());
            QCOMPARE(select.FieldByName("BI").AsBigInt(), std::numeric_limits<qint64>::max());
            // A BIGINT value that does not fit in 32 bits throws on AsInt instead of being
            // truncated.
            QVERIFY_THROWS_EXCEPTION(TFbError, select.FieldByName("BI").AsInt());
            QCOMPARE(select.FieldByName("B").AsBool(), true);
            QCOMPARE(select.FieldByName("DBL").AsDouble(), 0.1);
            QVERIFY(select.FieldByName("C").IsNull());
            // C was never set, so it is NULL, and AsInt on NULL returns 0 instead of throwing.
            QCOMPARE(select.FieldByName("C").AsInt(), 0);
            select.Close();
        }
        TREMOLA_DB_CATCH
    }

    void procedureOutputsAndRows_data() { TTestDatabase::AddModeRows(); }
    void procedureOutputsAndRows()
    {
        QFETCH(TFbTestMode, mode);
        TREMOLA_REQUIRE_DB_MODE(mode);
        try {
            auto connection = Db(mode).Connect();
            TFbTransaction tr(*connection, QStringLiteral("list"), true);
            TFbQuery echo(tr, "EXECUTE PROCEDURE P_ECHO(:ID, :S, :N2)");
            echo.ParamByName("ID").SetInt(41);
            echo.ParamByName("S").SetString(QStringLiteral("Łódź"));
            echo.ParamByName("N2").SetNumeric(TFbNumeric(-1050, 2));
            echo.Execute();
            // NEW_ID is ID plus one, and N2_OUT doubles N2: -10.50 gives -21.00.
            QCOMPARE(echo.FieldByName("NEW_ID").AsInt(), 42);
            QCOMPARE(echo.FieldByName("S_OUT").AsString(), QStringLiteral("Łódź"));
            QCOMPARE(echo.FieldByName("N2_OUT").AsNumeric(), TFbNumeric(-2100, 2));

            // A selectable procedure yields N rows; the loop checks that row i has ID i, and the
            // last row's KWOTA reads as 3125.00.
            TFbQuery rows(tr, "SELECT ID, NAZWA, KWOTA FROM P_ROWS(:N, :PREFIX)");
            rows.ParamByName("N").SetInt(2500);
            rows.ParamByName("PREFIX").SetString(QStringLiteral("Klient "));
            rows.Open();
            // The indexes are looked up once, so the loop reads fields by position and not by name
            // on every row.
            const int idIndex = rows.FieldIndex("ID");
            const int nameIndex = rows.FieldIndex("NAZWA");
            const int amountIndex = rows.FieldIndex("KWOTA");
            int count = 0;
            while (rows.Next()) {
                ++count;
                QCOMPARE(rows.Field(idIndex).AsInt(), count);
                if (count == 2500) {
                    QCOMPARE(rows.Field(nameIndex).AsString(), QStringLiteral("Klient 2500"));
                    QCOMPARE(rows.Field(amountIndex).AsNumeric().ToString(), QStringLiteral("3125.00"));
                }
            }
            QCOMPARE(count, 2500);
            // Reading past the last row closes the cursor by itself.
            QVERIFY(!rows.IsOpen());

            // Left open half-way, then opened again with other values.
            rows.ParamByName("N").SetInt(10);
            // The cursor is left open after one row; the next Open with N = 0 has to replace it
            // and return no rows.
            rows.Open();
            QVERIFY(rows.Next());
            rows.ParamByName("N").SetInt(0);
            rows.Open();
            QVERIFY(!rows.Next());
            tr.Commit();
        }
        TREMOLA_DB_CATCH
    }

    void serverErrors_data()
    {
        QTest::addColumn<TFbTestMode>("mode");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<qint64>("code");
        QTest::addColumn<int>("sqlCode");
        QTest::addColumn<QStringList>("texts");
        for (TFbTestMode mode : TTestDatabase::Modes()) {
            const QByteArray m = TTestDatabase::ModeName(mode).toLatin1();
            QTest::addRow("%s: missing procedure", m.constData())
                << mode << "EXECUTE PROCEDURE P_MISSING(:ID)" << qint64(isc_dsql_error) << -204
                << QStringList{"Procedure unknown", "P_MISSING"};
            QTest::addRow("%s: exception raised in the procedure", m.constData())
                << mode << "EXECUTE PROCEDURE P_FAIL(:ID)" << qint64(isc_except) << -836
                << QStringList{"E_TEST", "Test failure", "P_FAIL"};
            QTest::addRow("%s: unknown column", m.constData())
                << mode << "SELECT NO_SUCH_COLUMN FROM T_VALUES WHERE ID = :ID" << qint64(isc_dsql_error) << -206
                << QStringList{"Column unknown", "NO_SUCH_COLUMN"};
        }
    }
    void serverErrors()
    {
        QFETCH(TFbTestMode, mode);
        QFETCH(QString, sql);
        QFETCH(qint64, code);
        QFETCH(int, sqlCode);
        QFETCH(QStringList, texts);
        TREMOLA_REQUIRE_DB_MODE(mode);
        // Connecting has its own try, so a failure there fails the test. The transaction lives
        // outside it, so the expected error reaches the handler below and not TREMOLA_DB_CATCH.
        std::unique_ptr<TFbConnection> connection;
        try {
            connection = Db(mode).Connect();
        }
        TREMOLA_DB_CATCH
        TFbTransaction tr(*connection);
        try {
            TFbQuery query(tr, sql);
            query.ParamByName("ID").SetInt(1);
            query.Execute();
            QFAIL("no error");
        } catch (const TFbError &e) {
            QCOMPARE(e.Code(), code);
            QCOMPARE(e.SqlCode(), sqlCode);
            for (const QString &text : texts)
                QVERIFY2(e.Message().contains(text), qPrintable(e.Message()));
            // A statement error must not be taken for a lost connection.
            QVERIFY(!e.IsConnectionLost());
        }
        tr.Rollback();
    }

    void tooLongString_data() { TTestDatabase::AddModeRows(); }
    void tooLongString()
    {
        QFETCH(TFbTestMode, mode);
        TREMOLA_REQUIRE_DB_MODE(mode);
        std::unique_ptr<TFbConnection> connection;
        try {
            connection = Db(mode).Connect();
        }
        TREMOLA_DB_CATCH
        TFbTransaction tr(*connection);
        // 101 characters fit the parameter's 400 bytes; the server counts
        // characters and refuses.
        try {
            TFbQuery echo(tr, "EXECUTE PROCEDURE P_ECHO(:ID, :S, :N2)");
            echo.ParamByName("ID").SetInt(1);
            // 101 ASCII characters fit the buffer, so the value reaches the server, which refuses
            // it; either error code is accepted.
            echo.ParamByName("S").SetString(QString(101, QChar(u'x')));
            echo.Execute();
            QFAIL("101 characters accepted for VARCHAR(100)");
        } catch (const TFbError &e) {
            QVERIFY2(e.HasCode(isc_string_truncation) || e.HasCode(isc_arith_except), qPrintable(e.Message()));
        }
        // More bytes than the parameter holds: refused by the client.
        try {
            TFbQuery echo(tr, "EXECUTE PROCEDURE P_ECHO(:ID, :S, :N2)");
            // 202 two-byte characters make 404 bytes, more than the 400-byte buffer, so SetString
            // throws before Execute.
            echo.ParamByName("S").SetString(QString(101, QChar(u'ź')).repeated(2));
            QFAIL("202 two-byte characters accepted for 400 bytes");
        } catch (const TFbError &e) {
            QCOMPARE(e.Code(), qint64(isc_arith_except));
        }
    }

    void largeBinaryBlob_data() { TTestDatabase::AddModeRows(); }
    void largeBinaryBlob()
    {
        QFETCH(TFbTestMode, mode);
        TREMOLA_REQUIRE_DB_MODE(mode);
        try {
            // 50 MiB is 52428800 bytes, generated on the fly by TPatternDevice.
            constexpr qint64 size = 50 * 1024 * 1024;
            auto connection = Db(mode).Connect();
            TFbTransaction tr(*connection);
            TPatternDevice source(size);
            const int id = NextId_++;
            TFbQuery insert(tr, "INSERT INTO T_VALUES (ID, BB) VALUES (:ID, :BB)");
            insert.ParamByName("ID").SetInt(id);
            // SetBlobFrom returns the number of bytes it read from the device.
            QCOMPARE(insert.ParamByName("BB").SetBlobFrom(&source), size);
            insert.Execute();
            // Committed before reading, so the blob is read back from stored data.
            tr.Commit();

            TFbQuery select(tr, "SELECT ID, BB, BT FROM T_VALUES WHERE ID = :ID");
            select.ParamByName("ID").SetInt(id);
            select.Open();
            QVERIFY(select.Next());
            THashSink sink;
            QCOMPARE(select.FieldByName("BB").ReadBlobTo(&sink), size);
            QCOMPARE(sink.Size(), size);
            QCOMPARE(sink.Hash(), source.Hash());
            // No single write is larger than 64 KiB, which shows the blob arrives in pieces.
            QVERIFY(sink.LargestWrite() <= 64 * 1024); // streamed, not loaded whole
            QVERIFY(select.FieldByName("BT").IsNull());
            THashSink empty;
            // A NULL blob writes nothing and reports zero bytes.
            QCOMPARE(select.FieldByName("BT").ReadBlobTo(&empty), qint64(0));
            select.Close();
            tr.Commit();
        }
        TREMOLA_DB_CATCH
    }
};

QTEST_GUILESS_MAIN(TestFbQuery)
#include "tst_fbQuery.moc"
