/*
 * Runs one SQL statement with named parameters through the client library's message buffers.
 * TFbQuery parses the named markers and prepares the statement in its transaction. It lays out one
 * input buffer and one output buffer from the statement's metadata. TFbParam converts values into
 * the input buffer at every marker of a name, and TFbField converts values read from the output
 * buffer of the last fetched row. A prepared statement belongs to one attachment epoch: after a
 * reconnect IsPrepared() turns false and the next use prepares again.
 */
#include "fbQuery.h"
#include "fbConnection.h"
#include "fbError.h"
#include "fbSqlText.h"
#include "fbStatus.h"
#include "fbTransaction.h"

#include <QBuffer>
#include <QIODevice>

#include <cmath>
#include <optional>
#include <cstring>
#include <limits>
#include <vector>

using namespace Firebird;

namespace {

// Blob segments are at most 64 KiB - 1 bytes long.
constexpr unsigned BlobChunk = 32 * 1024;
// Adding it to an ISC_DATE gives the Julian day QDate uses, so Julian day 2400002 encodes as 1.
constexpr int JulianDayOfIscDateZero = 2400001; // 1858-11-17
// ISC_TIME counts units of 100 microseconds, ten per millisecond.
constexpr unsigned IscTimeUnitsPerMs = 10;

// Load and Store copy through memcpy because field offsets in the message buffers need not suit
// the type's alignment.
template <class T>
T Load(const unsigned char *p)
{
    T value;
    std::memcpy(&value, p, sizeof(T));
    return value;
}

template <class T>
void Store(unsigned char *p, T value)
{
    std::memcpy(p, &value, sizeof(T));
}

// Names the SQL type for error texts; an integer type with a nonzero scale is reported as NUMERIC.
QString TypeName(const TFbColumn &c)
{
    switch (c.type) {
    case SQL_VARYING: return QStringLiteral("VARCHAR");
    case SQL_TEXT: return QStringLiteral("CHAR");
    case SQL_SHORT: return c.scale ? QStringLiteral("NUMERIC") : QStringLiteral("SMALLINT");
    case SQL_LONG: return c.scale ? QStringLiteral("NUMERIC") : QStringLiteral("INTEGER");
    case SQL_INT64: return c.scale ? QStringLiteral("NUMERIC") : QStringLiteral("BIGINT");
    case SQL_FLOAT: return QStringLiteral("FLOAT");
    case SQL_DOUBLE:
    case SQL_D_FLOAT: return QStringLiteral("DOUBLE PRECISION");
    case SQL_TYPE_DATE: return QStringLiteral("DATE");
    case SQL_TYPE_TIME: return QStringLiteral("TIME");
    case SQL_TIMESTAMP: return QStringLiteral("TIMESTAMP");
    case SQL_BLOB: return QStringLiteral("BLOB");
    case SQL_BOOLEAN: return QStringLiteral("BOOLEAN");
    default: return QStringLiteral("type %1").arg(c.type);
    }
}

// Carries code 0, as an error the layer detects itself.
[[noreturn]] void ConversionError(const TFbColumn &c, const char *what)
{
    throw TFbError(QStringLiteral("%1: cannot convert %2 to %3").arg(c.name, QLatin1String(what), TypeName(c)));
}

// Carries isc_arith_except and SQLCODE -802, so callers testing HasCode(isc_arith_except) or
// SqlCode() handle it together with other overflows.
[[noreturn]] void RangeError(const TFbColumn &c)
{
    throw TFbError(QStringLiteral("arithmetic exception, numeric overflow, or string truncation\n"
                                  "-%1: value does not fit %2")
                       .arg(c.name, TypeName(c)),
                   isc_arith_except, -802);
}

bool IsInteger(unsigned type)
{
    return type == SQL_SHORT || type == SQL_LONG || type == SQL_INT64;
}

bool IsText(unsigned type)
{
    return type == SQL_VARYING || type == SQL_TEXT;
}

ISC_DATE EncodeDate(const QDate &d)
{
    return ISC_DATE(d.toJulianDay() - JulianDayOfIscDateZero);
}

QDate DecodeDate(ISC_DATE d)
{
    return QDate::fromJulianDay(qint64(d) + JulianDayOfIscDateZero);
}

ISC_TIME EncodeTime(const QTime &t)
{
    // For example, 12:00:00.500 is 43200500 ms and encodes as 432005000.
    return ISC_TIME(t.msecsSinceStartOfDay()) * IscTimeUnitsPerMs;
}

QTime DecodeTime(ISC_TIME t)
{
    // Integer division drops any sub-millisecond units.
    return QTime::fromMSecsSinceStartOfDay(int(t / IscTimeUnitsPerMs));
}

// Case-insensitive after trimming; any other text gives nullopt, so callers can report a
// conversion error.
std::optional<bool> ParseBool(const QString &text)
{
    const QString t = text.trimmed().toLower();
    if (t == QLatin1String("1") || t == QLatin1String("true") || t == QLatin1String("t") || t == QLatin1String("y")
        || t == QLatin1String("yes"))
        return true;
    if (t == QLatin1String("0") || t == QLatin1String("false") || t == QLatin1String("f") || t == QLatin1String("n")
        || t == QLatin1String("no"))
        return false;
    return std::nullopt;
}

// Tries ISO with milliseconds, then space-separated forms with and without seconds, then a bare
// ISO date at midnight; an invalid result means no form matched.
QDateTime ParseDateTime(const QString &text)
{
    QDateTime dt = QDateTime::fromString(text.trimmed(), Qt::ISODateWithMs);
    if (!dt.isValid())
        dt = QDateTime::fromString(text.trimmed(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!dt.isValid())
        dt = QDateTime::fromString(text.trimmed(), QStringLiteral("yyyy-MM-dd HH:mm"));
    if (!dt.isValid()) {
        const QDate d = QDate::fromString(text.trimmed(), Qt::ISODate);
        if (d.isValid())
            dt = d.startOfDay();
    }
    return dt;
}

// The null indicator is a short: -1 marks null, 0 a value.
void SetNullFlag(const TFbColumn &c, unsigned char *base, bool null)
{
    Store<short>(base + c.nullOffset, null ? -1 : 0);
}

// Integer columns hold value * 10^-scale.
void WriteScaled(const TFbColumn &c, unsigned char *base, qint64 v)
{
    // Every qint64 fits SQL_INT64; the narrower types range-check first, so 40000 into a SMALLINT
    // throws RangeError.
    unsigned char *p = base + c.offset;
    switch (c.type) {
    case SQL_SHORT:
        if (v < std::numeric_limits<qint16>::min() || v > std::numeric_limits<qint16>::max())
            RangeError(c);
        Store<qint16>(p, qint16(v));
        break;
    case SQL_LONG:
        if (v < std::numeric_limits<qint32>::min() || v > std::numeric_limits<qint32>::max())
            RangeError(c);
        Store<qint32>(p, qint32(v));
        break;
    case SQL_INT64: Store<qint64>(p, v); break;
    // Callers pass only the three integer types.
    default: Q_UNREACHABLE();
    }
    SetNullFlag(c, base, false);
}

void WriteNumericTo(const TFbColumn &c, unsigned char *base, const TFbNumeric &n)
{
    bool ok = true;
    // NUMERIC columns have a negative scale, the count of decimals negated. For NUMERIC(9,2), with
    // scale -2, the value 1.005 {1005, 3} is rescaled to {101, 2} by rounding half away from zero,
    // and 101 is stored.
    const TFbNumeric scaled = n.Rescaled(-c.scale, &ok);
    if (!ok)
        RangeError(c);
    WriteScaled(c, base, scaled.Value());
}

void WriteText(const TFbColumn &c, unsigned char *base, const QByteArray &bytes)
{
    unsigned char *p = base + c.offset;
    // The limit is in bytes, so UTF-8 text with multibyte characters reaches it before its
    // character count does.
    if (unsigned(bytes.size()) > c.length)
        throw TFbError(QStringLiteral("arithmetic exception, numeric overflow, or string truncation\n"
                                      "-string right truncation\n"
                                      "-%1: %2 bytes given, %3 allowed")
                           .arg(c.name)
                           .arg(bytes.size())
                           .arg(c.length),
                       isc_arith_except, -802);
    if (c.type == SQL_VARYING) {
        // VARCHAR holds a 2-byte length followed by the bytes; CHAR is padded with spaces to its
        // full length.
        Store<quint16>(p, quint16(bytes.size()));
        std::memcpy(p + 2, bytes.constData(), size_t(bytes.size()));
    } else {
        std::memcpy(p, bytes.constData(), size_t(bytes.size()));
        std::memset(p + bytes.size(), ' ', c.length - unsigned(bytes.size()));
    }
    SetNullFlag(c, base, false);
}

void WriteDouble(const TFbColumn &c, unsigned char *base, double v)
{
    if (c.type == SQL_FLOAT)
        Store<float>(base + c.offset, float(v));
    else
        Store<double>(base + c.offset, v);
    SetNullFlag(c, base, false);
}

// Used only for non-negative integer scales when reading, and has no overflow check.
qint64 Pow10(int n)
{
    qint64 r = 1;
    while (n-- > 0)
        r *= 10;
    return r;
}

} // namespace

// ----------------------------------------------------------------------------

struct TFbQuery::TState {
    // Shared by every client library call of the query.
    TFbStatus status;
    QString parsedSql;
    // An empty name marks an unnamed marker, which is not entered in paramPositions and is
    // reachable only through Param(index).
    QStringList paramNames; // one per marker
    // Maps a name to every marker position with that name, so one name can fill several markers.
    QHash<QString, QList<int>> paramPositions;
    IStatement *statement = nullptr;
    // IsPrepared() compares this with the connection's epoch; a different value means the handle
    // belongs to an attachment that was replaced.
    quint64 epoch = 0; // attachment epoch the statement belongs to
    unsigned statementType = 0;
    IMessageMetadata *inMeta = nullptr;
    IMessageMetadata *outMeta = nullptr;
    std::vector<TFbColumn> inColumns;
    std::vector<TFbColumn> outColumns;
    // Maps each output column name to its first index; later duplicates are reachable only by
    // index.
    QHash<QString, int> fieldIndex;
    // Held as max_align_t so that the buffer is aligned for any field type placed at the
    // metadata's offsets.
    std::vector<std::max_align_t> inBuffer;
    std::vector<std::max_align_t> outBuffer;
    unsigned inLength = 0;
    unsigned outLength = 0;

    unsigned char *In() { return reinterpret_cast<unsigned char *>(inBuffer.data()); }
    unsigned char *Out() { return reinterpret_cast<unsigned char *>(outBuffer.data()); }

    // Clears the pointers, so a second call does nothing.
    void ReleaseMeta() noexcept
    {
        if (inMeta)
            inMeta->release();
        if (outMeta)
            outMeta->release();
        inMeta = outMeta = nullptr;
    }
};

namespace {

// Builds one TFbColumn per message field. Input columns take the parsed marker names, or
// "parameter N" when a marker is unnamed. Output columns take their alias, or the field name when
// the alias is empty.
std::vector<TFbColumn> Describe(TFbStatus &status, IMessageMetadata *meta, const QStringList *names)
{
    std::vector<TFbColumn> columns;
    const unsigned count = meta->getCount(&status);
    columns.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        TFbColumn c;
        if (names) {
            c.name = names->value(int(i));
            if (c.name.isEmpty())
                c.name = QStringLiteral("parameter %1").arg(i + 1);
        } else {
            const char *alias = meta->getAlias(&status, i);
            c.name = QString::fromUtf8(alias && *alias ? alias : meta->getField(&status, i));
        }
        c.name8 = c.name.toUtf8();
        // The lowest bit of a message type flags a nullable field; clearing it lets the SQL_
        // constants compare directly.
        c.type = meta->getType(&status, i) & ~1u;
        c.subType = meta->getSubType(&status, i);
        c.scale = meta->getScale(&status, i);
        c.length = meta->getLength(&status, i);
        c.charSet = meta->getCharSet(&status, i);
        c.offset = meta->getOffset(&status, i);
        c.nullOffset = meta->getNullOffset(&status, i);
        columns.push_back(std::move(c));
    }
    return columns;
}

} // namespace

TFbQuery::TFbQuery(TFbTransaction &transaction) : Transaction_(&transaction), State_(std::make_unique<TState>()) {}

TFbQuery::TFbQuery(TFbTransaction &transaction, const QString &sql) : TFbQuery(transaction)
{
    SetSql(sql);
}

TFbQuery::~TFbQuery()
{
    Close();
    ReleaseStatement();
}

void TFbQuery::ReleaseStatement() noexcept
{
    Close();
    State_->ReleaseMeta();
    if (State_->statement) {
        // Releasing frees the statement on the server, or only the handle
        // when the attachment is gone.
        State_->statement->release();
        State_->statement = nullptr;
    }
}

void TFbQuery::SetSql(const QString &sql)
{
    // Drops any prepared statement, so the next use prepares the new text.
    ReleaseStatement();
    Sql_ = sql;
    State_->paramNames.clear();
    // ParseNamedParams returns the text to prepare and lists one name per marker, in order.
    State_->parsedSql = TFbSqlText::ParseNamedParams(sql, &State_->paramNames);
    State_->paramPositions.clear();
    for (int i = 0; i < State_->paramNames.size(); ++i)
        if (!State_->paramNames.at(i).isEmpty())
            State_->paramPositions[State_->paramNames.at(i)].append(i);
    State_->inColumns.clear();
    State_->outColumns.clear();
    State_->fieldIndex.clear();
    // Emptying the buffers makes the next EnsurePrepared allocate fresh ones instead of keeping
    // values from the old statement.
    State_->inBuffer.clear();
    State_->outBuffer.clear();
    State_->inLength = State_->outLength = 0;
}

void TFbQuery::Prepare(const QString &sql)
{
    SetSql(sql);
    EnsurePrepared();
}

bool TFbQuery::IsPrepared() const
{
    // False before the first prepare and also after a reconnect, when the statement's epoch no
    // longer matches the connection's.
    return State_->statement && State_->epoch == Transaction_->Connection().Epoch();
}

void TFbQuery::StartTransaction()
{
    // Starts the transaction on demand, so callers need not start it before preparing or
    // executing.
    if (!Transaction_->IsActive())
        Transaction_->Start();
}

void TFbQuery::EnsurePrepared()
{
    if (IsPrepared())
        return;
    if (Sql_.isEmpty())
        throw TFbError(QStringLiteral("No SQL to prepare"));
    // Drops a statement left from an earlier epoch before preparing anew.
    ReleaseStatement();
    StartTransaction();
    TState &s = *State_;
    TFbConnection &connection = Transaction_->Connection();
    const QByteArray sql = s.parsedSql.toUtf8();
    try {
        // Prepares in SQL dialect 3 and asks for the metadata to be fetched with the prepare.
        s.statement = connection.Attachment()->prepare(&s.status, Transaction_->Handle(), unsigned(sql.size()),
                                                       sql.constData(), 3, IStatement::PREPARE_PREFETCH_METADATA);
        s.epoch = connection.Epoch();
        s.statementType = s.statement->getType(&s.status);
        s.inMeta = s.statement->getInputMetadata(&s.status);
        s.outMeta = s.statement->getOutputMetadata(&s.status);

        std::vector<TFbColumn> inColumns = Describe(s.status, s.inMeta, &s.paramNames);
        // Guards against the parsed text and the server disagreeing on the marker count, which
        // would attach names to the wrong parameters.
        if (inColumns.size() != size_t(s.paramNames.size()))
            throw TFbError(QStringLiteral("The statement has %1 parameters, %2 were found in its text")
                               .arg(inColumns.size())
                               .arg(s.paramNames.size()));
        const unsigned inLength = s.inMeta->getMessageLength(&s.status);
        // Prepared again after a reconnect: the values already set stay.
        const bool keepValues = inLength == s.inLength && !s.inBuffer.empty();
        s.inColumns = std::move(inColumns);
        s.inLength = inLength;
        // Values are kept only when a buffer exists and the input message length is unchanged;
        // otherwise the new buffer starts with every parameter null.
        if (!keepValues) {
            // Integer division plus one element covers any remainder: a 20-byte message with a
            // 16-byte max_align_t gets 2 elements, or 32 bytes.
            s.inBuffer.assign(inLength / sizeof(std::max_align_t) + 1, std::max_align_t());
            for (const TFbColumn &c : s.inColumns)
                SetNullFlag(c, s.In(), true);
        }

        s.outColumns = Describe(s.status, s.outMeta, nullptr);
        s.outLength = s.outMeta->getMessageLength(&s.status);
        s.outBuffer.assign(s.outLength / sizeof(std::max_align_t) + 1, std::max_align_t());
        s.fieldIndex.clear();
        // When names repeat, only the first such column enters the index.
        for (int i = 0; i < int(s.outColumns.size()); ++i)
            if (!s.fieldIndex.contains(s.outColumns[size_t(i)].name))
                s.fieldIndex.insert(s.outColumns[size_t(i)].name, i);
    } catch (const TFbError &e) {
        // After a failure nothing stays prepared, and the error gains a context line with the
        // first 200 characters of the simplified SQL.
        ReleaseStatement();
        throw e.WithContext(QStringLiteral("Cannot prepare: %1").arg(Sql_.simplified().left(200)));
    }
}

// Looks up the exact name first, then its upper-case form. The returned TFbParam points at this
// hash's list of positions, which SetSql clears.
TFbParam TFbQuery::ParamByName(const QString &name)
{
    EnsurePrepared();
    auto it = State_->paramPositions.constFind(name);
    if (it == State_->paramPositions.constEnd())
        it = State_->paramPositions.constFind(name.toUpper());
    if (it == State_->paramPositions.constEnd())
        throw TFbError(QStringLiteral("Unknown parameter %1 in: %2").arg(name, Sql_.simplified().left(200)));
    return TFbParam(this, &it.value(), -1);
}

TFbParam TFbQuery::Param(int index)
{
    EnsurePrepared();
    if (index < 0 || index >= int(State_->inColumns.size()))
        throw TFbError(QStringLiteral("Parameter index %1 out of range").arg(index));
    // A null positions pointer makes the TFbParam address this single index.
    return TFbParam(this, nullptr, index);
}

int TFbQuery::ParamCount()
{
    EnsurePrepared();
    return int(State_->inColumns.size());
}

void TFbQuery::ClearParams()
{
    // Only the null flags change; the old value bytes stay in the buffer.
    EnsurePrepared();
    for (const TFbColumn &c : State_->inColumns)
        SetNullFlag(c, State_->In(), true);
}

unsigned char *TFbQuery::InData()
{
    return State_->In();
}

const TFbColumn &TFbQuery::InColumn(int position) const
{
    return State_->inColumns[size_t(position)];
}

void TFbQuery::Execute()
{
    EnsurePrepared();
    // Any open cursor of the query is closed before the statement runs.
    Close();
    StartTransaction();
    TState &s = *State_;
    ITransaction *tra = Transaction_->Handle();
    const bool hasOutputs = !s.outColumns.empty();
    if (s.statementType == isc_info_sql_stmt_select || s.statementType == isc_info_sql_stmt_select_for_upd) {
        // A select run by Execute(): its first row becomes the outputs.
        IResultSet *cursor = s.statement->openCursor(&s.status, tra, s.inMeta, s.In(), s.outMeta, 0);
        int rc = IStatus::RESULT_NO_DATA;
        try {
            rc = cursor->fetchNext(&s.status, s.Out());
        } catch (...) {
            cursor->release();
            throw;
        }
        cursor->release();
        // With no row, every output reads as null.
        if (rc != IStatus::RESULT_OK)
            for (const TFbColumn &c : s.outColumns)
                SetNullFlag(c, s.Out(), true);
        return;
    }
    // Non-select statements run directly; output metadata and buffer are passed only when the
    // statement has output columns.
    s.statement->execute(&s.status, tra, s.inMeta, s.In(), hasOutputs ? s.outMeta : nullptr,
                         hasOutputs ? s.Out() : nullptr);
}

void TFbQuery::Open()
{
    EnsurePrepared();
    Close();
    StartTransaction();
    TState &s = *State_;
    Cursor_ = s.statement->openCursor(&s.status, Transaction_->Handle(), s.inMeta, s.In(), s.outMeta, 0);
    // Records the transaction's generation, so Next() can tell whether the cursor outlived the
    // transaction run that opened it.
    CursorGeneration_ = Transaction_->Generation();
}

bool TFbQuery::Next()
{
    if (!Cursor_)
        return false;
    // A cursor opened before its transaction ended, or before the transaction was started again,
    // has an old generation and is refused.
    if (CursorGeneration_ != Transaction_->Generation() || !Transaction_->IsActive()) {
        Close();
        throw TFbError(QStringLiteral("The cursor was closed when its transaction ended"));
    }
    // The fetched row overwrites the output buffer that every TFbField of this query reads.
    if (Cursor_->fetchNext(&State_->status, State_->Out()) == IStatus::RESULT_OK)
        return true;
    // End of data closes the cursor, so a further Next() returns false at once.
    Close();
    return false;
}

void TFbQuery::Close() noexcept
{
    if (!Cursor_)
        return;
    // Releasing an open cursor closes it; a cursor of an ended transaction
    // is already closed on the server.
    Cursor_->release();
    Cursor_ = nullptr;
}

qint64 TFbQuery::RowsAffected()
{
    // Zero when nothing is prepared for the current epoch.
    if (!IsPrepared())
        return 0;
    return qint64(State_->statement->getAffectedRecords(&State_->status));
}

int TFbQuery::FieldCount()
{
    EnsurePrepared();
    return int(State_->outColumns.size());
}

// Tries an exact UTF-8 match first and then a case-insensitive one, so an exact name wins over a
// column differing only in case.
int TFbQuery::FieldIndex(const char *name)
{
    EnsurePrepared();
    const std::vector<TFbColumn> &columns = State_->outColumns;
    for (size_t i = 0; i < columns.size(); ++i)
        if (std::strcmp(columns[i].name8.constData(), name) == 0)
            return int(i);
    for (size_t i = 0; i < columns.size(); ++i)
        if (qstricmp(columns[i].name8.constData(), name) == 0)
            return int(i);
    return -1;
}

// Looks up the exact name in fieldIndex and then the upper-cased name; -1 when neither is found.
int TFbQuery::FieldIndex(const QString &name)
{
    EnsurePrepared();
    auto it = State_->fieldIndex.constFind(name);
    if (it != State_->fieldIndex.constEnd())
        return it.value();
    it = State_->fieldIndex.constFind(name.toUpper());
    return it != State_->fieldIndex.constEnd() ? it.value() : -1;
}

TFbField TFbQuery::FieldByName(const char *name)
{
    const int i = FieldIndex(name);
    if (i < 0)
        throw TFbError(
            QStringLiteral("Unknown column %1 in: %2").arg(QString::fromUtf8(name), Sql_.simplified().left(200)));
    return TFbField(this, i);
}

TFbField TFbQuery::FieldByName(const QString &name)
{
    const int i = FieldIndex(name);
    if (i < 0)
        throw TFbError(QStringLiteral("Unknown column %1 in: %2").arg(name, Sql_.simplified().left(200)));
    return TFbField(this, i);
}

// Creates a blob in the query's transaction, copies the device into it in BlobChunk pieces and
// stores the blob id into the input parameter at position; *written gets the byte count.
void TFbQuery::WriteBlob(int position, QIODevice *device, qint64 *written)
{
    StartTransaction();
    TState &s = *State_;
    const TFbColumn &c = s.inColumns[size_t(position)];
    if (c.type != SQL_BLOB)
        ConversionError(c, "a blob");
    ISC_QUAD id;
    std::memset(&id, 0, sizeof(id));
    IBlob *blob =
        Transaction_->Connection().Attachment()->createBlob(&s.status, Transaction_->Handle(), &id, 0, nullptr);
    qint64 total = 0;
    try {
        std::vector<char> chunk(BlobChunk);
        for (;;) {
            const qint64 n = device->read(chunk.data(), qint64(chunk.size()));
            if (n < 0 && device->atEnd()) // some sequential devices say -1 at their end
                break;
            if (n < 0)
                throw TFbError(
                    QStringLiteral("%1: cannot read the blob's source: %2").arg(c.name, device->errorString()));
            // A device with no data yet is waited on for up to 30 s; end of data or a timeout ends
            // the blob.
            if (n == 0) {
                if (device->atEnd() || !device->waitForReadyRead(30000))
                    break;
                continue;
            }
            // Each read is at most BlobChunk bytes, which keeps segments under the segment length
            // limit.
            blob->putSegment(&s.status, unsigned(n), chunk.data());
            total += n;
        }
        blob->close(&s.status); // releases the interface
    } catch (...) {
        // Cancelling discards the blob; when the cancel fails, the interface is released directly.
        // The original exception then propagates.
        TFbQuietStatus quiet;
        blob->cancel(&quiet);
        if (quiet.Failed())
            blob->release();
        throw;
    }
    // The id reaches the input buffer only after the blob closed, so a failed write leaves the
    // parameter unchanged.
    Store<ISC_QUAD>(s.In() + c.offset, id);
    SetNullFlag(c, s.In(), false);
    if (written)
        *written = total;
}

// ----------------------------------------------------------------------------

template <class F>
void TFbParam::ForEach(F &&f)
{
    // Calls f with the input buffer for each marker the parameter stands for; an exception from f
    // stops at that marker, and earlier markers keep what was written.
    unsigned char *base = Query_->InData();
    if (!Positions_) {
        f(Query_->InColumn(Single_), base);
        return;
    }
    for (int position : *Positions_)
        f(Query_->InColumn(position), base);
}

void TFbParam::SetBigInt(qint64 value)
{
    ForEach([&](const TFbColumn &c, unsigned char *base) {
        // A scaled integer column receives {value, 0} rescaled to its decimals, so 7 into
        // NUMERIC(9,2) stores 700.
        if (IsInteger(c.type)) {
            if (c.scale == 0)
                WriteScaled(c, base, value);
            else
                WriteNumericTo(c, base, TFbNumeric(value, 0));
        } else if (c.type == SQL_DOUBLE || c.type == SQL_FLOAT || c.type == SQL_D_FLOAT) {
            WriteDouble(c, base, double(value));
        } else if (IsText(c.type)) {
            WriteText(c, base, QByteArray::number(value));
        } else if (c.type == SQL_BOOLEAN) {
            // Any nonzero integer is stored as true.
            Store<unsigned char>(base + c.offset, value != 0);
            SetNullFlag(c, base, false);
        } else {
            ConversionError(c, "an integer");
        }
    });
}

void TFbParam::SetDouble(double value)
{
    ForEach([&](const TFbColumn &c, unsigned char *base) {
        if (IsInteger(c.type)) {
            bool ok = true;
            // FromDouble rounds half away from zero at the column's decimals, so 1.5 into an
            // INTEGER stores 2.
            const TFbNumeric n = TFbNumeric::FromDouble(value, -c.scale, &ok);
            if (!ok)
                RangeError(c);
            WriteScaled(c, base, n.Value());
        } else if (c.type == SQL_DOUBLE || c.type == SQL_FLOAT || c.type == SQL_D_FLOAT) {
            WriteDouble(c, base, value);
        } else if (IsText(c.type)) {
            // 17 significant digits are enough to read back the same double from the text.
            WriteText(c, base, QByteArray::number(value, 'g', 17));
        } else {
            ConversionError(c, "a floating point number");
        }
    });
}

void TFbParam::SetNumeric(const TFbNumeric &value)
{
    // Text columns get the C-locale form at the number's own scale, so {1250, 2} is written as
    // "12.50".
    ForEach([&](const TFbColumn &c, unsigned char *base) {
        if (IsInteger(c.type))
            WriteNumericTo(c, base, value);
        else if (c.type == SQL_DOUBLE || c.type == SQL_FLOAT || c.type == SQL_D_FLOAT)
            WriteDouble(c, base, value.ToDouble());
        else if (IsText(c.type))
            WriteText(c, base, value.ToString().toLatin1());
        else
            ConversionError(c, "a numeric value");
    });
}

void TFbParam::SetString(const QString &value)
{
    // Converted once; each marker reuses the same bytes.
    const QByteArray bytes = value.toUtf8();
    ForEach([&](const TFbColumn &c, unsigned char *base) {
        switch (c.type) {
        case SQL_VARYING:
        case SQL_TEXT: WriteText(c, base, bytes); break;
        case SQL_BLOB: {
            QBuffer buffer;
            buffer.setData(bytes);
            buffer.open(QIODevice::ReadOnly);
            // Blob markers are written one at a time through a TFbParam for just this position;
            // the index is the column's distance from the first input column.
            TFbParam(Query_, nullptr, int(&c - &Query_->InColumn(0))).SetBlobFrom(&buffer);
            break;
        }
        case SQL_SHORT:
        case SQL_LONG:
        case SQL_INT64: {
            bool ok = false;
            // Integer columns parse the text exactly in the C locale, then round it to the
            // column's decimals.
            const TFbNumeric n = TFbNumeric::FromString(value, &ok);
            if (!ok)
                ConversionError(c, "the text");
            WriteNumericTo(c, base, n);
            break;
        }
        case SQL_FLOAT:
        case SQL_DOUBLE:
        case SQL_D_FLOAT: {
            bool ok = false;
            const double d = value.trimmed().toDouble(&ok);
            if (!ok)
                ConversionError(c, "the text");
            WriteDouble(c, base, d);
            break;
        }
        case SQL_TYPE_DATE: {
            const QDate d = QDate::fromString(value.trimmed(), Qt::ISODate);
            if (!d.isValid())
                ConversionError(c, "the text");
            Store<ISC_DATE>(base + c.offset, EncodeDate(d));
            SetNullFlag(c, base, false);
            break;
        }
        case SQL_TYPE_TIME: {
            QTime t = QTime::fromString(value.trimmed(), Qt::ISODateWithMs);
            if (!t.isValid())
                ConversionError(c, "the text");
            Store<ISC_TIME>(base + c.offset, EncodeTime(t));
            SetNullFlag(c, base, false);
            break;
        }
        case SQL_TIMESTAMP: {
            const QDateTime dt = ParseDateTime(value);
            if (!dt.isValid())
                ConversionError(c, "the text");
            ISC_TIMESTAMP ts{EncodeDate(dt.date()), EncodeTime(dt.time())};
            Store<ISC_TIMESTAMP>(base + c.offset, ts);
            SetNullFlag(c, base, false);
            break;
        }
        case SQL_BOOLEAN: {
            const std::optional<bool> b = ParseBool(value);
            if (!b)
                ConversionError(c, "the text");
            Store<unsigned char>(base + c.offset, *b);
            SetNullFlag(c, base, false);
            break;
        }
        default: ConversionError(c, "a string");
        }
    });
}

void TFbParam::SetDate(const QDate &value)
{
    if (!value.isValid()) {
        SetNull();
        return;
    }
    ForEach([&](const TFbColumn &c, unsigned char *base) {
        if (c.type == SQL_TYPE_DATE) {
            // A date written to a TIMESTAMP gets time 0, which is midnight.
            Store<ISC_DATE>(base + c.offset, EncodeDate(value));
        } else if (c.type == SQL_TIMESTAMP) {
            ISC_TIMESTAMP ts{EncodeDate(value), 0};
            Store<ISC_TIMESTAMP>(base + c.offset, ts);
        } else if (IsText(c.type)) {
            WriteText(c, base, value.toString(Qt::ISODate).toLatin1());
        } else {
            ConversionError(c, "a date");
        }
        // Also runs after the text branch, where WriteText has already cleared the flag.
        SetNullFlag(c, base, false);
    });
}

void TFbParam::SetDateTime(const QDateTime &value)
{
    if (!value.isValid()) {
        SetNull();
        return;
    }
    // TIMESTAMP holds no time zone, so a UTC or offset value is stored as this machine's local
    // time.
    const QDateTime local = value.timeSpec() == Qt::LocalTime ? value : value.toLocalTime();
    const QDate date = local.date();
    const QTime time = local.time();
    ForEach([&](const TFbColumn &c, unsigned char *base) {
        if (c.type == SQL_TIMESTAMP) {
            ISC_TIMESTAMP ts{EncodeDate(date), EncodeTime(time)};
            Store<ISC_TIMESTAMP>(base + c.offset, ts);
        } else if (c.type == SQL_TYPE_DATE) {
            Store<ISC_DATE>(base + c.offset, EncodeDate(date));
        } else if (c.type == SQL_TYPE_TIME) {
            Store<ISC_TIME>(base + c.offset, EncodeTime(time));
        } else if (IsText(c.type)) {
            // Text always gets milliseconds.
            WriteText(c, base, local.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toLatin1());
        } else {
            ConversionError(c, "a timestamp");
        }
        SetNullFlag(c, base, false);
    });
}

void TFbParam::SetTime(const QTime &value)
{
    if (!value.isValid()) {
        SetNull();
        return;
    }
    ForEach([&](const TFbColumn &c, unsigned char *base) {
        if (c.type == SQL_TYPE_TIME)
            Store<ISC_TIME>(base + c.offset, EncodeTime(value));
        else if (IsText(c.type))
            WriteText(c, base, value.toString(Qt::ISODateWithMs).toLatin1());
        else
            ConversionError(c, "a time");
        SetNullFlag(c, base, false);
    });
}

void TFbParam::SetBool(bool value)
{
    ForEach([&](const TFbColumn &c, unsigned char *base) {
        if (c.type == SQL_BOOLEAN) {
            Store<unsigned char>(base + c.offset, value ? 1 : 0);
            SetNullFlag(c, base, false);
        } else if (IsInteger(c.type)) {
            // Integer columns get 1 or 0, scaled to their decimals.
            WriteNumericTo(c, base, TFbNumeric(value ? 1 : 0, 0));
        } else if (IsText(c.type)) {
            WriteText(c, base, value ? QByteArrayLiteral("1") : QByteArrayLiteral("0"));
        } else {
            ConversionError(c, "a boolean");
        }
    });
}

void TFbParam::SetNull()
{
    // Only the null flags change.
    ForEach([&](const TFbColumn &c, unsigned char *base) { SetNullFlag(c, base, true); });
}

qint64 TFbParam::SetBlobFrom(QIODevice *device)
{
    if (!device)
        throw TFbError(QStringLiteral("No device to read the blob from"));
    qint64 written = 0;
    bool first = true;
    ISC_QUAD id;
    ForEach([&](const TFbColumn &c, unsigned char *base) {
        // The same blob serves every occurrence of the name.
        if (first) {
            // WriteBlob reads the device once, at the first marker.
            Query_->WriteBlob(int(&c - &Query_->InColumn(0)), device, &written);
            // The id just stored is copied to the later markers. Those markers are type-checked
            // here, because WriteBlob is not called for them.
            id = Load<ISC_QUAD>(base + c.offset);
            first = false;
        } else {
            if (c.type != SQL_BLOB)
                ConversionError(c, "a blob");
            Store<ISC_QUAD>(base + c.offset, id);
            SetNullFlag(c, base, false);
        }
    });
    return written;
}

void TFbParam::SetBlobText(const QString &text)
{
    SetBytes(text.toUtf8());
}

void TFbParam::SetBytes(const QByteArray &bytes)
{
    ForEach([&](const TFbColumn &c, unsigned char *base) {
        if (IsText(c.type)) {
            WriteText(c, base, bytes);
        } else if (c.type == SQL_BLOB) {
            QBuffer buffer;
            buffer.setData(bytes);
            buffer.open(QIODevice::ReadOnly);
            // Each blob marker reads its own buffer, so every occurrence gets a separate blob
            // holding the same bytes.
            Query_->WriteBlob(int(&c - &Query_->InColumn(0)), &buffer, nullptr);
        } else {
            ConversionError(c, "bytes");
        }
    });
}

// ----------------------------------------------------------------------------

const TFbColumn &TFbField::Column() const
{
    // Reads through the query's state, so a field reflects the row fetched last, not the row
    // current when the TFbField was made.
    const auto &columns = Query_->State_->outColumns;
    // The index is checked on every read, because the query may have been prepared again with
    // fewer columns.
    if (Index_ < 0 || size_t(Index_) >= columns.size())
        throw TFbError(QStringLiteral("Column index %1 out of range").arg(Index_));
    return columns[size_t(Index_)];
}

const unsigned char *TFbField::Data() const
{
    return Query_->State_->Out();
}

bool TFbField::IsNull() const
{
    const TFbColumn &c = Column();
    return Load<short>(Data() + c.nullOffset) != 0;
}

qint64 TFbField::AsBigInt() const
{
    const TFbColumn &c = Column();
    const unsigned char *base = Data();
    if (Load<short>(base + c.nullOffset))
        return 0;
    const unsigned char *p = base + c.offset;
    switch (c.type) {
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64: {
        const qint64 v = c.type == SQL_SHORT ? Load<qint16>(p) : c.type == SQL_LONG ? Load<qint32>(p) : Load<qint64>(p);
        // A positive scale multiplies up. A negative scale (NUMERIC) rounds half away from zero to
        // an integer, so 12.50 stored as 1250 with scale -2 reads as 13.
        if (c.scale >= 0)
            return v * Pow10(c.scale);
        return TFbNumeric(v, -c.scale).Rescaled(0).Value();
    }
    // Floating values round to the nearest integer, with halves away from zero.
    case SQL_FLOAT: return qint64(std::llround(Load<float>(p)));
    case SQL_DOUBLE:
    case SQL_D_FLOAT: return qint64(std::llround(Load<double>(p)));
    case SQL_BOOLEAN: return Load<unsigned char>(p) ? 1 : 0;
    case SQL_VARYING:
    case SQL_TEXT: {
        bool ok = false;
        const TFbNumeric n = TFbNumeric::FromString(AsString(), &ok);
        if (!ok)
            throw TFbError(QStringLiteral("%1: the text is not a number").arg(c.name));
        // Fractional text is rounded too, so "2.5" reads as 3.
        return n.Rescaled(0).Value();
    }
    default: throw TFbError(QStringLiteral("%1: %2 cannot be read as an integer").arg(c.name, TypeName(c)));
    }
}

qint32 TFbField::AsInt() const
{
    // The range is checked after the 64-bit read, and an error carries the overflow code and
    // SQLCODE -802.
    const qint64 v = AsBigInt();
    if (v < std::numeric_limits<qint32>::min() || v > std::numeric_limits<qint32>::max())
        throw TFbError(QStringLiteral("%1: value %2 does not fit a 32-bit integer").arg(Column().name).arg(v),
                       isc_arith_except, -802);
    return qint32(v);
}

double TFbField::AsDouble() const
{
    const TFbColumn &c = Column();
    const unsigned char *base = Data();
    if (Load<short>(base + c.nullOffset))
        return 0.0;
    const unsigned char *p = base + c.offset;
    switch (c.type) {
    case SQL_FLOAT: return Load<float>(p);
    case SQL_DOUBLE:
    case SQL_D_FLOAT: return Load<double>(p);
    case SQL_VARYING:
    case SQL_TEXT: {
        bool ok = false;
        const double d = AsString().trimmed().toDouble(&ok);
        if (!ok)
            throw TFbError(QStringLiteral("%1: the text is not a number").arg(c.name));
        return d;
    }
    // Integers, booleans and other types go through AsNumeric, which throws for types it cannot
    // read.
    default: return AsNumeric().ToDouble();
    }
}

TFbNumeric TFbField::AsNumeric() const
{
    const TFbColumn &c = Column();
    const unsigned char *base = Data();
    if (Load<short>(base + c.nullOffset))
        return {};
    const unsigned char *p = base + c.offset;
    switch (c.type) {
    case SQL_SHORT: return TFbNumeric(Load<qint16>(p), -c.scale);
    case SQL_LONG: return TFbNumeric(Load<qint32>(p), -c.scale);
    case SQL_INT64: return TFbNumeric(Load<qint64>(p), -c.scale);
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT: {
        bool ok = false;
        // Floating values become exact decimals at six places: 0.1 stored as FLOAT reads as
        // 0.100000.
        const TFbNumeric n = TFbNumeric::FromDouble(AsDouble(), 6, &ok);
        if (!ok)
            throw TFbError(QStringLiteral("%1: value out of range").arg(c.name), isc_arith_except, -802);
        return n;
    }
    case SQL_VARYING:
    case SQL_TEXT: {
        bool ok = false;
        const TFbNumeric n = TFbNumeric::FromString(AsString(), &ok);
        if (!ok)
            throw TFbError(QStringLiteral("%1: the text is not a number").arg(c.name));
        return n;
    }
    case SQL_BOOLEAN: return TFbNumeric(Load<unsigned char>(p) ? 1 : 0, 0);
    default: throw TFbError(QStringLiteral("%1: %2 cannot be read as a number").arg(c.name, TypeName(c)));
    }
}

QString TFbField::AsString() const
{
    const TFbColumn &c = Column();
    const unsigned char *base = Data();
    if (Load<short>(base + c.nullOffset))
        return QString();
    const unsigned char *p = base + c.offset;
    switch (c.type) {
    case SQL_VARYING: {
        const quint16 n = Load<quint16>(p);
        return QString::fromUtf8(reinterpret_cast<const char *>(p + 2), n);
    }
    case SQL_TEXT: {
        // CHAR values are padded with spaces; the trailing ones are trimmed, so an all-space value
        // reads as empty text.
        qsizetype n = c.length;
        while (n > 0 && p[n - 1] == ' ')
            --n;
        return QString::fromUtf8(reinterpret_cast<const char *>(p), n);
    }
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64:
        // NUMERIC columns print with their own decimals, such as "12.50".
        if (c.scale < 0)
            return AsNumeric().ToString();
        return QString::number(AsBigInt());
    case SQL_FLOAT: return QString::number(double(Load<float>(p)), 'g', 7);
    case SQL_DOUBLE:
    case SQL_D_FLOAT: return QString::number(Load<double>(p), 'g', 15);
    case SQL_TYPE_DATE: return AsDate().toString(Qt::ISODate);
    case SQL_TYPE_TIME: return AsTime().toString(Qt::ISODateWithMs);
    case SQL_TIMESTAMP: {
        const QDateTime dt = AsDateTime();
        // Milliseconds appear only when nonzero.
        return dt.toString(dt.time().msec() ? QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")
                                            : QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }
    case SQL_BOOLEAN: return Load<unsigned char>(p) ? QStringLiteral("true") : QStringLiteral("false");
    case SQL_BLOB: return AsBlobText();
    default: throw TFbError(QStringLiteral("%1: %2 cannot be read as text").arg(c.name, TypeName(c)));
    }
}

QByteArray TFbField::AsBytes() const
{
    const TFbColumn &c = Column();
    const unsigned char *base = Data();
    if (Load<short>(base + c.nullOffset))
        return QByteArray();
    const unsigned char *p = base + c.offset;
    switch (c.type) {
    case SQL_VARYING: return QByteArray(reinterpret_cast<const char *>(p + 2), Load<quint16>(p));
    // CHAR keeps its padding here, unlike in AsString.
    case SQL_TEXT: return QByteArray(reinterpret_cast<const char *>(p), qsizetype(c.length));
    case SQL_BLOB: {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        // ReadBlobTo throws when the blob's transaction has ended.
        ReadBlobTo(&buffer);
        return bytes;
    }
    default: return AsString().toUtf8();
    }
}

QDate TFbField::AsDate() const
{
    const TFbColumn &c = Column();
    const unsigned char *base = Data();
    if (Load<short>(base + c.nullOffset))
        return QDate();
    const unsigned char *p = base + c.offset;
    switch (c.type) {
    case SQL_TYPE_DATE: return DecodeDate(Load<ISC_DATE>(p));
    case SQL_TIMESTAMP: return DecodeDate(Load<ISC_TIMESTAMP>(p).timestamp_date);
    case SQL_VARYING:
    // Text that is neither a date nor a timestamp gives an invalid QDate rather than an error.
    case SQL_TEXT: return ParseDateTime(AsString()).date();
    default: throw TFbError(QStringLiteral("%1: %2 cannot be read as a date").arg(c.name, TypeName(c)));
    }
}

QDateTime TFbField::AsDateTime() const
{
    const TFbColumn &c = Column();
    const unsigned char *base = Data();
    if (Load<short>(base + c.nullOffset))
        return QDateTime();
    const unsigned char *p = base + c.offset;
    switch (c.type) {
    case SQL_TIMESTAMP: {
        const ISC_TIMESTAMP ts = Load<ISC_TIMESTAMP>(p);
        // The QDateTime is in local time, the zone SetDateTime converts to when storing.
        return QDateTime(DecodeDate(ts.timestamp_date), DecodeTime(ts.timestamp_time));
    }
    case SQL_TYPE_DATE: return DecodeDate(Load<ISC_DATE>(p)).startOfDay();
    case SQL_VARYING:
    case SQL_TEXT: return ParseDateTime(AsString());
    default: throw TFbError(QStringLiteral("%1: %2 cannot be read as a timestamp").arg(c.name, TypeName(c)));
    }
}

QTime TFbField::AsTime() const
{
    const TFbColumn &c = Column();
    const unsigned char *base = Data();
    if (Load<short>(base + c.nullOffset))
        return QTime();
    const unsigned char *p = base + c.offset;
    switch (c.type) {
    case SQL_TYPE_TIME: return DecodeTime(Load<ISC_TIME>(p));
    case SQL_TIMESTAMP: return DecodeTime(Load<ISC_TIMESTAMP>(p).timestamp_time);
    case SQL_VARYING:
    case SQL_TEXT: return QTime::fromString(AsString().trimmed(), Qt::ISODateWithMs);
    default: throw TFbError(QStringLiteral("%1: %2 cannot be read as a time").arg(c.name, TypeName(c)));
    }
}

bool TFbField::AsBool() const
{
    const TFbColumn &c = Column();
    const unsigned char *base = Data();
    if (Load<short>(base + c.nullOffset))
        return false;
    switch (c.type) {
    case SQL_BOOLEAN: return Load<unsigned char>(base + c.offset) != 0;
    case SQL_VARYING:
    case SQL_TEXT: {
        const std::optional<bool> b = ParseBool(AsString());
        if (!b)
            throw TFbError(QStringLiteral("%1: the text is not a boolean").arg(c.name));
        return *b;
    }
    // Numeric types are true when the stored value is nonzero, so 0.01 is true.
    default: return AsNumeric().Value() != 0;
    }
}

qint64 TFbField::ReadBlobTo(QIODevice *device) const
{
    const TFbColumn &c = Column();
    if (c.type != SQL_BLOB)
        throw TFbError(QStringLiteral("%1: %2 is not a blob").arg(c.name, TypeName(c)));
    // A null blob writes nothing and returns 0 before the device is checked.
    if (IsNull())
        return 0;
    if (!device)
        throw TFbError(QStringLiteral("No device to write the blob to"));
    // The blob is opened in the query's transaction, which must still be active.
    TFbTransaction &transaction = Query_->Transaction();
    if (!transaction.IsActive())
        throw TFbError(QStringLiteral("%1: the blob's transaction has ended").arg(c.name));
    ISC_QUAD id = Load<ISC_QUAD>(Data() + c.offset);
    TFbStatus status;
    IBlob *blob = transaction.Connection().Attachment()->openBlob(&status, transaction.Handle(), &id, 0, nullptr);
    qint64 total = 0;
    try {
        // Segment lengths are 16-bit: 64 KiB would read as 0.
        std::vector<char> chunk(65535);
        for (;;) {
            unsigned length = 0;
            const int rc = blob->getSegment(&status, unsigned(chunk.size()), chunk.data(), &length);
            // RESULT_SEGMENT means the chunk held only part of a segment, and reading continues;
            // any other result, such as no data at the end, stops the loop.
            if (rc != IStatus::RESULT_OK && rc != IStatus::RESULT_SEGMENT)
                break;
            if (length > 0 && device->write(chunk.data(), length) != qint64(length))
                throw TFbError(QStringLiteral("%1: cannot write the blob: %2").arg(c.name, device->errorString()));
            total += length;
        }
        // On success close releases the interface; when an exception is thrown, the catch releases
        // it instead.
        blob->close(&status);
    } catch (...) {
        blob->release();
        throw;
    }
    return total;
}

QString TFbField::AsBlobText() const
{
    const TFbColumn &c = Column();
    if (c.type != SQL_BLOB)
        return AsString();
    if (IsNull())
        return QString();
    // Blob bytes are decoded as UTF-8.
    return QString::fromUtf8(AsBytes());
}
