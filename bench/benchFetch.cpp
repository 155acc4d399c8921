// Rows per second read from a selectable procedure through TFbQuery,
// against a minimal loop over IStatement/IResultSet::fetchNext with the
// same SQL, in one run on one temporary embedded database.
//
//   tremola-bench-fetch [rows=1000000] [rounds=3]
//
// Rates are given per second of wall-clock time and per second of CPU time
// of the reading thread (the embedded engine works in the caller's thread);
// on a busy machine the CPU figures are the steadier comparison.

#include "fbConnection.h"
#include "fbError.h"
#include "fbQuery.h"
#include "fbScript.h"
#include "fbTransaction.h"

#include <firebird/Interface.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <ctime>

namespace {

// Creates a selectable procedure that yields N rows, each with one column of every kind the
// readers convert: integer, text with non-ASCII letters, NUMERIC(18,2) and timestamp.
const char *ProcedureScript = R"(
SET TERM ^ ;
CREATE PROCEDURE BENCH_ROWS (N INTEGER)
RETURNS (ID INTEGER, NAZWA VARCHAR(100), KWOTA NUMERIC(18,2), ZMIANA TIMESTAMP)
AS
DECLARE I INTEGER = 0;
DECLARE T0 TIMESTAMP = '2024-01-01 08:00:00';
BEGIN
  WHILE (I < N) DO
  BEGIN
    I = I + 1;
    ID = I;
    NAZWA = 'Kontrahent numer ' || I || ' - zażółć gęślą jaźń';
    KWOTA = I * 1.25;
    ZMIANA = DATEADD(I SECOND TO T0);
    SUSPEND;
  END
END^
SET TERM ; ^
)";

// The named :N is the form TFbQuery takes; ReadRaw prepares the same select with a positional ?
// for the client API.
const char *Sql = "SELECT ID, NAZWA, KWOTA, ZMIANA FROM BENCH_ROWS(:N)";

// CLOCK_THREAD_CPUTIME_ID counts only the calling thread's CPU time, so waiting and other threads
// are left out.
double ThreadCpuSeconds()
{
    timespec ts;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec + ts.tv_nsec / 1e9;
}

// Readers fill rows and checksum, and Measure sets both times; each rate returns 0 rather than
// dividing by zero.
struct TResult {
    double seconds = 0;
    double cpuSeconds = 0;
    qint64 rows = 0;
    qint64 checksum = 0;
    double Rate() const { return seconds > 0 ? rows / seconds : 0; }
    double CpuRate() const { return cpuSeconds > 0 ? rows / cpuSeconds : 0; }
};

// Times one reading function.
template <class F>
TResult Measure(F &&read)
{
    // The wall clock and the thread CPU clock start just before the reader runs and are read just
    // after; both overwrite whatever times the reader returned.
    QElapsedTimer timer;
    timer.start();
    const double cpu = ThreadCpuSeconds();
    TResult r = read();
    r.cpuSeconds = ThreadCpuSeconds() - cpu;
    r.seconds = timer.nsecsElapsed() / 1e9;
    return r;
}

// As a manager reads a list: names resolved once, every column converted.
TResult ReadThroughQuery(TFbConnection &connection, int rows)
{
    TResult r;
    TFbTransaction tr(connection, QStringLiteral("list"), true);
    TFbQuery query(tr, QString::fromLatin1(Sql));
    query.ParamByName("N").SetInt(rows);
    query.Open();
    const int id = query.FieldIndex("ID");
    const int name = query.FieldIndex("NAZWA");
    const int amount = query.FieldIndex("KWOTA");
    const int changed = query.FieldIndex("ZMIANA");
    while (query.Next()) {
        r.checksum += query.Field(id).AsInt();
        r.checksum += query.Field(name).AsString().size();
        r.checksum += query.Field(amount).AsNumeric().Value();
        r.checksum += query.Field(changed).AsDateTime().time().second();
        ++r.rows;
    }
    tr.Commit();
    return r;
}

// The same, looking every column up by name on every row.
TResult ReadByName(TFbConnection &connection, int rows)
{
    TResult r;
    TFbTransaction tr(connection, QStringLiteral("list"), true);
    TFbQuery query(tr, QString::fromLatin1(Sql));
    query.ParamByName("N").SetInt(rows);
    query.Open();
    // Each row pays four name lookups. Its checksum must equal ReadThroughQuery's, which main
    // checks.
    while (query.Next()) {
        r.checksum += query.FieldByName("ID").AsInt();
        r.checksum += query.FieldByName("NAZWA").AsString().size();
        r.checksum += query.FieldByName("KWOTA").AsNumeric().Value();
        r.checksum += query.FieldByName("ZMIANA").AsDateTime().time().second();
        ++r.rows;
    }
    tr.Commit();
    return r;
}

// The floor: the client's own calls, values taken straight from the buffer.
TResult ReadRaw(TFbConnection &connection, int rows)
{
    using namespace Firebird;
    TResult r;
    // ThrowStatusWrapper turns an error status from any call below into a thrown exception instead
    // of a returned code.
    IMaster *master = fb_get_master_interface();
    ThrowStatusWrapper status(master->getStatus());
    IAttachment *att = connection.Attachment();
    ITransaction *tra = att->startTransaction(&status, 0, nullptr);
    const char *sql = "SELECT ID, NAZWA, KWOTA, ZMIANA FROM BENCH_ROWS(?)";
    // Prepared in SQL dialect 3, with the statement's metadata fetched along with the prepare.
    IStatement *stmt = att->prepare(&status, tra, 0, sql, 3, IStatement::PREPARE_PREFETCH_METADATA);
    IMessageMetadata *in = stmt->getInputMetadata(&status);
    IMessageMetadata *out = stmt->getOutputMetadata(&status);
    // The input message holds one INTEGER: its value goes at the parameter's offset, and a zero
    // null indicator marks it as not null.
    std::vector<unsigned char> inBuf(in->getMessageLength(&status));
    std::memcpy(inBuf.data() + in->getOffset(&status, 0), &rows, sizeof(int));
    const short notNull = 0;
    std::memcpy(inBuf.data() + in->getNullOffset(&status, 0), &notNull, sizeof(short));
    // Offsets are read once; each fetch overwrites outBuf in place.
    std::vector<unsigned char> outBuf(out->getMessageLength(&status));
    const unsigned idOff = out->getOffset(&status, 0);
    const unsigned nameOff = out->getOffset(&status, 1);
    const unsigned amountOff = out->getOffset(&status, 2);
    const unsigned changedOff = out->getOffset(&status, 3);
    IResultSet *rs = stmt->openCursor(&status, tra, in, inBuf.data(), out, 0);
    // fetchNext returns RESULT_OK for each row and RESULT_NO_DATA after the last one.
    while (rs->fetchNext(&status, outBuf.data()) == IStatus::RESULT_OK) {
        int id;
        unsigned short nameLength;
        qint64 amount;
        ISC_TIMESTAMP changed;
        std::memcpy(&id, outBuf.data() + idOff, sizeof id);
        // A VARCHAR in the message is a 2-byte length followed by the text, so only the length is
        // read. NUMERIC(18,2) arrives as a 64-bit integer scaled by 100, and the timestamp as
        // ISC_TIMESTAMP.
        std::memcpy(&nameLength, outBuf.data() + nameOff, sizeof nameLength);
        std::memcpy(&amount, outBuf.data() + amountOff, sizeof amount);
        std::memcpy(&changed, outBuf.data() + changedOff, sizeof changed);
        // This checksum is built from other values than the TFbQuery readers' checksums, so it is
        // not compared with them.
        r.checksum += id + nameLength + amount + changed.timestamp_time;
        ++r.rows;
    }
    // The cursor is closed before its statement is freed, the transaction is committed after both,
    // and the status is disposed last.
    rs->close(&status);
    in->release();
    out->release();
    stmt->free(&status);
    tra->commit(&status);
    status.dispose();
    return r;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // atoi yields 0 for a non-number, which the check below rejects with exit code 2.
    const int rows = argc > 1 ? std::atoi(argv[1]) : 1000000;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 3;
    if (rows <= 0 || rounds <= 0) {
        std::fprintf(stderr, "usage: %s [rows] [rounds]\n", argv[0]);
        return 2;
    }
    TFbConnection::PrepareEmbeddedEngine();
    // QTemporaryDir replaces XXXXXX with a unique name and removes the folder and its contents
    // when folder is destroyed.
    QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/tremola-bench-XXXXXX"));
    TFbConnectParams params;
    params.local = true;
    params.database = folder.filePath(QStringLiteral("bench.fdb"));
    try {
        TFbConnection::CreateDatabase(params);
        TFbConnection connection;
        connection.Attach(params);
        TFbScript(connection).Run(QString::fromUtf8(ProcedureScript), QStringLiteral("bench"));

        std::printf("rows per round: %d, rounds: %d (best round counts)\n", rows, rounds);
        TResult raw, ours, byName;
        // Rounds are ranked by CPU rate. The kept results start zeroed with a CpuRate of 0, so the
        // first round replaces each of them unless its own rate is 0.
        auto better = [](const TResult &a, const TResult &b) { return a.CpuRate() > b.CpuRate(); };
        for (int i = 0; i < rounds; ++i) {
            const TResult a = Measure([&] { return ReadRaw(connection, rows); });
            const TResult b = Measure([&] { return ReadThroughQuery(connection, rows); });
            const TResult c = Measure([&] { return ReadByName(connection, rows); });
            std::printf("round %d: raw %.0f, TFbQuery %.0f, by name %.0f rows per CPU second\n", i + 1, a.CpuRate(),
                        b.CpuRate(), c.CpuRate());
            // Each reader must return exactly the requested number of rows, and the two TFbQuery
            // readers must produce the same checksum; otherwise the run stops with exit code 1.
            if (a.rows != rows || b.rows != rows || c.rows != rows || b.checksum != c.checksum) {
                std::fprintf(stderr, "row counts or values differ\n");
                return 1;
            }
            if (better(a, raw))
                raw = a;
            if (better(b, ours))
                ours = b;
            if (better(c, byName))
                byName = c;
        }
        std::printf("%-34s %12s %12s %8s\n", "", "rows/CPU s", "rows/s", "ratio");
        std::printf("%-34s %12.0f %12.0f %8s\n", "raw IResultSet::fetchNext", raw.CpuRate(), raw.Rate(), "1.00");
        // Ratios divide by the raw reader's best CPU rate, so 0.80 would mean TFbQuery reads 80
        // percent as many rows per CPU second as the client's own loop.
        std::printf("%-34s %12.0f %12.0f %8.2f\n", "TFbQuery, indexes resolved once", ours.CpuRate(), ours.Rate(),
                    ours.CpuRate() / raw.CpuRate());
        std::printf("%-34s %12.0f %12.0f %8.2f\n", "TFbQuery, FieldByName per row", byName.CpuRate(), byName.Rate(),
                    byName.CpuRate() / raw.CpuRate());
        // Reached only when every round passes its check; an early return leaves the file to be
        // removed with the temporary folder.
        connection.DropDatabase();
    } catch (const TFbError &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
