/*
 * Compresses data into a gzip stream on an output device and decompresses one from an input
 * device, using zlib and a 256 KiB buffer per object. The writer takes any number of Write calls
 * followed by one Finish, which writes the end of the stream. The reader hands out decompressed
 * bytes on each Read until the stream ends. Both keep their first error in FError and refuse every
 * call after it, and both count the bytes they pass. CheckFile runs a reader over a whole file
 * only to see whether it ends as a complete stream.
 */
#include "zorGzip.h"

#include <QFile>
#include <QIODevice>

#include <zlib.h>

namespace {
constexpr int BufferSize = 256 * 1024;
// deflateInit2/inflateInit2: 15 bits of window, +16 for a gzip header.
constexpr int GzipWindowBits = 15 + 16;
// 8 is zlib's usual memory level for deflate.
constexpr int MemoryLevel = 8;
} // namespace

// Keeps zlib's stream out of the header. Ready is false when initialisation failed, and the stream
// is then never ended.
struct TGzipWriter::TState {
    z_stream Stream{};
    bool Ready = false;
};

TGzipWriter::TGzipWriter(QIODevice *output, int level) : FState(std::make_unique<TState>()), FOutput(output)
{
    FBuffer.resize(BufferSize);
    FState->Ready =
        deflateInit2(&FState->Stream, level, Z_DEFLATED, GzipWindowBits, MemoryLevel, Z_DEFAULT_STRATEGY) == Z_OK;
    if (!FState->Ready)
        FError = QStringLiteral("zlib could not start a gzip stream");
}

TGzipWriter::~TGzipWriter()
{
    if (FState->Ready)
        deflateEnd(&FState->Stream);
}

// Each pass gives zlib the whole buffer and writes out whatever it produced. Without finishing,
// the loop ends once zlib leaves buffer space unused, which means it has taken all of its input.
// When finishing, the loop goes on until zlib reports the end of the stream.
bool TGzipWriter::Deflate(int flush)
{
    z_stream &s = FState->Stream;
    for (;;) {
        s.next_out = reinterpret_cast<Bytef *>(FBuffer.data());
        s.avail_out = static_cast<uInt>(FBuffer.size());
        const int rc = deflate(&s, flush);
        if (rc == Z_STREAM_ERROR) {
            FError = QStringLiteral("zlib failed while compressing");
            return false;
        }
        const qint64 produced = FBuffer.size() - s.avail_out;
        if (produced > 0) {
            // A short write counts as a failure, and the device's message becomes the error.
            if (FOutput->write(FBuffer.constData(), produced) != produced) {
                FError = FOutput->errorString();
                return false;
            }
            FBytesOut += produced;
        }
        if (flush == Z_FINISH ? rc == Z_STREAM_END : s.avail_out != 0)
            return true;
    }
}

bool TGzipWriter::Write(const char *data, qint64 size)
{
    if (!FState->Ready || !FError.isEmpty())
        return false;
    z_stream &s = FState->Stream;
    while (size > 0) {
        // avail_in is an unsigned int, so large blocks go in pieces of at most 1 GiB; a 3 GiB
        // block takes three passes.
        const uInt piece = static_cast<uInt>(std::min<qint64>(size, 1 << 30));
        s.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data));
        s.avail_in = piece;
        if (!Deflate(Z_NO_FLUSH))
            return false;
        data += piece;
        size -= piece;
        FBytesIn += piece;
    }
    return true;
}

bool TGzipWriter::Finish()
{
    if (!FState->Ready || !FError.isEmpty())
        return false;
    // The finish step is given no input at all.
    FState->Stream.next_in = nullptr;
    FState->Stream.avail_in = 0;
    return Deflate(Z_FINISH);
}

struct TGzipReader::TState {
    z_stream Stream{};
    bool Ready = false;
};

TGzipReader::TGzipReader(QIODevice *input) : FState(std::make_unique<TState>()), FInput(input)
{
    FBuffer.resize(BufferSize);
    FState->Ready = inflateInit2(&FState->Stream, GzipWindowBits) == Z_OK;
    if (!FState->Ready)
        FError = QStringLiteral("zlib could not start reading a gzip stream");
}

TGzipReader::~TGzipReader()
{
    if (FState->Ready)
        inflateEnd(&FState->Stream);
}

qint64 TGzipReader::Read(char *data, qint64 size)
{
    if (!FError.isEmpty())
        return -1;
    if (FEnded || size <= 0)
        return 0;
    z_stream &s = FState->Stream;
    s.next_out = reinterpret_cast<Bytef *>(data);
    // Output goes straight into the caller's buffer, capped at 1 GiB as in Write. The loop repeats
    // until zlib has produced at least one byte or the stream has ended.
    s.avail_out = static_cast<uInt>(std::min<qint64>(size, 1 << 30));
    const uInt wanted = s.avail_out;
    while (s.avail_out == wanted) {
        if (s.avail_in == 0) {
            const qint64 read = FInput->read(FBuffer.data(), FBuffer.size());
            if (read < 0) {
                FError = FInput->errorString();
                return -1;
            }
            // The device ran dry while zlib still expected more data.
            if (read == 0) {
                FError = QStringLiteral("the file ends before the end of its gzip stream (cut short)");
                return -1;
            }
            FBytesIn += read;
            s.next_in = reinterpret_cast<Bytef *>(FBuffer.data());
            s.avail_in = static_cast<uInt>(read);
        }
        const int rc = inflate(&s, Z_NO_FLUSH);
        if (rc == Z_STREAM_END) {
            FEnded = true;
            break;
        }
        // Z_BUF_ERROR only means no progress was possible for now, so the loop goes round and
        // fetches more input.
        if (rc != Z_OK && rc != Z_BUF_ERROR) {
            FError = QStringLiteral("the file is not a whole gzip stream (%1)")
                         .arg(QString::fromLatin1(s.msg ? s.msg : "damaged"));
            return -1;
        }
    }
    // The call that reaches the end of the stream returns the bytes it got, for example 600, and
    // the next call returns 0.
    return wanted - s.avail_out;
}

bool TGzipReader::CheckFile(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    TGzipReader reader(&file);
    QByteArray sink(BufferSize, Qt::Uninitialized);
    // The contents are thrown away; all that matters is whether the loop ends on 0 or on -1.
    for (;;) {
        const qint64 n = reader.Read(sink.data(), sink.size());
        if (n == 0)
            return true;
        if (n < 0) {
            if (error)
                *error = reader.ErrorText();
            return false;
        }
    }
}
