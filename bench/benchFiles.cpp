// Benchmark of stored files: a generated file stored into the database and
// read back into a file, through TFileManager and through a minimal loop
// over the client API (createBlob/putSegment, openBlob/getSegment) with the
// data layer's segment sizes, in one run on one temporary embedded
// database. Prints the times, the ratios (target within 1.2) and the peak
// resident memory above the start of each step (it must stay far below the
// file's size); checks the SHA-256 of what came back. Asserts nothing.
//
//   tremola-bench-files [megabytes=200] [rounds=2]

#include "fbConnection.h"
#include "fbError.h"
#include "fbQuery.h"
#include "fbTransaction.h"
#include "modFileManager.h"
#include "modFileModule.h"
#include "testDatabase.h"
#include "zorIniManager.h"
#include "zorUpdateFolder.h"

#include <firebird/Interface.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <functional>

using namespace Firebird;

namespace {

// Passed both to SaveScaleFile and to DeleteScaleFile, so each round removes the file it stored
// under the same value.
constexpr qint32 Scale = 11;
// RawStore reads the source in pieces of this size and puts each piece as one segment, so a 200 MB
// file becomes 6,400 segments.
constexpr unsigned WriteSegment = 32 * 1024; // the data layer's segments
// RawRead asks for up to this many bytes per getSegment call and writes only the length each call
// reports.
constexpr unsigned ReadSegment = 65535;

// Flushing after each line keeps the figures in order when the output goes to a pipe or a file.
void Say(const QString &text)
{
    std::printf("%s\n", qPrintable(text));
    std::fflush(stdout);
}

// Resident memory in kB: now (VmRSS) or the peak since the last reset (VmHWM).
qint64 StatusKb(const char *key)
{
    // On a system without /proc both lookups give -1, so the peak growth Measure reports comes out
    // as -1 - -1 = 0.
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    // A line such as "VmHWM:   123456 kB" gives 123456: the text after the key, trimmed, up to the
    // first space. If no line matches, the result is -1.
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(qstrlen(key)).trimmed().split(' ').first().toLongLong();
    return -1;
}

void ResetPeak()
{
    // Writing "5" to clear_refs sets the peak resident size to the current one. If the file can't
    // be opened, VmHWM keeps the peak since the process started, and an earlier larger step would
    // show up in later figures.
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

// The wall time of one step and how far the resident memory rose above its value when the step
// started.
struct TStep {
    double Ms = 0;
    qint64 PeakAboveStartKb = 0;
};

// The peak is reset before the start is read, so the VmHWM read afterwards covers only this step.
// For example, a start of 80,000 kB and a peak of 95,000 kB give 15,000.
TStep Measure(const std::function<void()> &step)
{
    ResetPeak();
    const qint64 start = StatusKb("VmRSS:");
    QElapsedTimer t;
    t.start();
    step();
    TStep s;
    s.Ms = t.nsecsElapsed() / 1e6;
    s.PeakAboveStartKb = StatusKb("VmHWM:") - start;
    return s;
}

// The generator's seed is fixed at 7, so every run writes the same bytes. The returned SHA-256
// covers exactly the size bytes written.
QByteArray MakeFile(const QString &path, qint64 size)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    QRandomGenerator random{7};
    QByteArray chunk(1 << 20, Qt::Uninitialized);
    for (qint64 left = size; left > 0;) {
        // The last piece may be shorter: 1.5 MiB gives 1 MiB and then 0.5 MiB. The whole chunk is
        // filled each time, but only n bytes are written and hashed.
        const qint64 n = qMin<qint64>(left, chunk.size());
        random.fillRange(reinterpret_cast<quint32 *>(chunk.data()), chunk.size() / 4);
        f.write(chunk.constData(), n);
        hash.addData(QByteArrayView(chunk.constData(), n));
        left -= n;
    }
    return hash.result();
}

// The raw loops: one transaction, the blob written in segments and bound
// to an UPDATE of the row; read back through a select and getSegment.
void RawStore(TFbConnection &conn, const QString &source, qint32 fileId)
{
    IMaster *master = fb_get_master_interface();
    ThrowStatusWrapper st(master->getStatus());
    IAttachment *att = conn.Attachment();
    ITransaction *tra = att->startTransaction(&st, 0, nullptr);
    ISC_QUAD blobId;
    // createBlob fills blobId. The blob belongs to this transaction until the UPDATE binds it to
    // the row.
    IBlob *blob = att->createBlob(&st, tra, &blobId, 0, nullptr);
    QFile in(source);
    in.open(QIODevice::ReadOnly);
    std::vector<char> chunk(WriteSegment);
    qint64 total = 0;
    // The loop stops when read returns 0 at the end of the file, or less on an error.
    for (;;) {
        const qint64 n = in.read(chunk.data(), qint64(chunk.size()));
        if (n <= 0)
            break;
        blob->putSegment(&st, unsigned(n), chunk.data());
        total += n;
    }
    // The blob is closed before its id is bound to the statement.
    blob->close(&st);
    IStatement *stmt = att->prepare(&st, tra, 0, "UPDATE PLIKI SET PLIK = ?, ROZMIAR = ? WHERE ID = ?", 3,
                                    IStatement::PREPARE_PREFETCH_METADATA);
    IMessageMetadata *meta = stmt->getInputMetadata(&st);
    // The buffer's length and each field's offset come from the input metadata, so the layout
    // matches what the server expects for the blob id, the size and the id.
    std::vector<unsigned char> buffer(meta->getMessageLength(&st));
    std::memcpy(buffer.data() + meta->getOffset(&st, 0), &blobId, sizeof blobId);
    // The byte count goes into ROZMIAR as 32 bits; 200 MB gives 209,715,200.
    const qint32 size = qint32(total);
    std::memcpy(buffer.data() + meta->getOffset(&st, 1), &size, sizeof size);
    std::memcpy(buffer.data() + meta->getOffset(&st, 2), &fileId, sizeof fileId);
    // Each parameter's null indicator is cleared, so none of the three is sent as NULL.
    for (unsigned i = 0; i < 3; ++i)
        std::memset(buffer.data() + meta->getNullOffset(&st, i), 0, sizeof(short));
    stmt->execute(&st, tra, meta, buffer.data(), nullptr, nullptr);
    meta->release();
    stmt->free(&st);
    // Any failing call throws FbException through ThrowStatusWrapper, and main catches it.
    tra->commit(&st);
    st.dispose();
}

void RawRead(TFbConnection &conn, qint32 fileId, const QString &target)
{
    IMaster *master = fb_get_master_interface();
    ThrowStatusWrapper st(master->getStatus());
    IAttachment *att = conn.Attachment();
    ITransaction *tra = att->startTransaction(&st, 0, nullptr);
    IStatement *stmt =
        att->prepare(&st, tra, 0, "SELECT PLIK FROM PLIKI WHERE ID = ?", 3, IStatement::PREPARE_PREFETCH_METADATA);
    IMessageMetadata *in = stmt->getInputMetadata(&st);
    IMessageMetadata *outMeta = stmt->getOutputMetadata(&st);
    std::vector<unsigned char> inBuffer(in->getMessageLength(&st));
    std::memcpy(inBuffer.data() + in->getOffset(&st, 0), &fileId, sizeof fileId);
    std::memset(inBuffer.data() + in->getNullOffset(&st, 0), 0, sizeof(short));
    std::vector<unsigned char> outBuffer(outMeta->getMessageLength(&st));
    IResultSet *rs = stmt->openCursor(&st, tra, in, inBuffer.data(), outMeta, 0);
    QFile out(target);
    out.open(QIODevice::WriteOnly | QIODevice::Truncate);
    // Only the first row is read. With no row for fileId, the target stays truncated and empty,
    // and the hash check in main then fails.
    if (rs->fetchNext(&st, outBuffer.data()) == IStatus::RESULT_OK) {
        ISC_QUAD blobId;
        std::memcpy(&blobId, outBuffer.data() + outMeta->getOffset(&st, 0), sizeof blobId);
        IBlob *blob = att->openBlob(&st, tra, &blobId, 0, nullptr);
        std::vector<char> chunk(ReadSegment);
        for (;;) {
            unsigned length = 0;
            // Both a whole segment and a partial one are written with the length returned. Only
            // RESULT_NO_DATA ends the loop.
            const int rc = blob->getSegment(&st, unsigned(chunk.size()), chunk.data(), &length);
            if (rc == IStatus::RESULT_NO_DATA)
                break;
            out.write(chunk.data(), length);
        }
        blob->close(&st);
    }
    out.close();
    rs->close(&st);
    in->release();
    outMeta->release();
    stmt->free(&st);
    tra->commit(&st);
    st.dispose();
}

QString Figures(const char *name, const TStep &s, qint64 fileKb)
{
    // A negative width pads the name on the left side. The percent is the peak growth over the
    // file's size: 2,048 kB of a 204,800 kB file gives 1.00. qMax keeps the divisor at least 1
    // when megabytes is 0.
    return QStringLiteral("%1 %2 ms, peak resident memory +%3 kB (%4% of the file)")
        .arg(QString::fromLatin1(name), -34)
        .arg(s.Ms, 9, 'f', 0)
        .arg(s.PeakAboveStartKb)
        .arg(100.0 * s.PeakAboveStartKb / qMax<qint64>(1, fileKb), 0, 'f', 2);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // megabytes is not clamped, so 0 or a non-number gives an empty file. rounds is at least 1.
    const int megabytes = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 200;
    const int rounds = argc > 2 ? qMax(1, QString::fromLocal8Bit(argv[2]).toInt()) : 2;
    const qint64 size = qint64(megabytes) * 1024 * 1024;
    TFbConnection::PrepareEmbeddedEngine();
    QTemporaryDir dir;
    const QString settings = dir.filePath(QStringLiteral("config_main.inizor"));
    TIniManager::CreateInitialFile(settings);
    TIniManager ini(settings);
    ini.LoadSettings();
    // The settings get the largest file size they allow before they are handed to the manager
    // below.
    ini.MAX_FILE_SIZE_MB = TIniManager::MaxFileSizeLimitMb;
    try {
        TTestDatabase db(TFbTestMode::Local);
        db.CreateWithSchema();
        db.RunScript(QStringLiteral(TREMOLA_SCALE_FIXTURE));
        auto conn = db.Connect();
        const QString source = dir.filePath(QStringLiteral("rysunek.bin"));
        const QByteArray digest = MakeFile(source, size);
        // Only the first 16 hex digits of the digest are printed.
        Say(QStringLiteral("file: %1 MB, SHA-256 %2").arg(megabytes).arg(QString::fromLatin1(digest.toHex().left(16))));

        TModuleFileManager module(*conn);
        TFileManager manager(module, &ini);
        TFileRecord record;
        record.Path = source;
        // Each check is ANDed with the earlier ones, so one mismatch in any round keeps the result
        // false.
        bool sameBytes = true;
        for (int r = 1; r <= rounds; ++r) {
            qint32 id = 0;
            // The id returned here is the row that RawStore later overwrites with its UPDATE ...
            // WHERE ID = id.
            const TStep store = Measure([&] { id = manager.SaveScaleFile(record, Scale).Id; });
            const QString back = dir.filePath(QStringLiteral("back.bin"));
            const TStep read =
                Measure([&] { sameBytes = manager.SaveStoredFileAs(id, back) == TSaveAsResult::Saved && sameBytes; });
            // The hash is taken outside Measure, so neither time nor peak includes it.
            sameBytes = TUpdateFolder::Sha256Of(back) == digest && sameBytes;
            // The raw loops write and read the same row, so the second hash checks the raw copy.
            const TStep rawStore = Measure([&] { RawStore(*conn, source, id); });
            const TStep rawRead = Measure([&] { RawRead(*conn, id, back); });
            sameBytes = TUpdateFolder::Sha256Of(back) == digest && sameBytes;
            const qint64 fileKb = size / 1024;
            Say(QStringLiteral("round %1 (file id %2)").arg(r).arg(id));
            Say(Figures("  store, TFileManager:", store, fileKb));
            Say(Figures("  store, raw client API:", rawStore, fileKb));
            Say(Figures("  read back, TFileManager:", read, fileKb));
            Say(Figures("  read back, raw client API:", rawRead, fileKb));
            // A ratio above 1 means the manager was slower than the raw loop.
            Say(QStringLiteral("  ratios (target within 1.2): store %1, read %2")
                    .arg(store.Ms / rawStore.Ms, 0, 'f', 2)
                    .arg(read.Ms / rawRead.Ms, 0, 'f', 2));
            manager.DeleteScaleFile(id, Scale);
            // The old versions are collected now, not during the next round's steps.
            TFbTransaction sweep(*conn);
            // COUNT(*) visits every row of PLIKI; that visit is what does the collecting, and the
            // count itself is not used.
            TFbQuery q(sweep, QStringLiteral("SELECT COUNT(*) FROM PLIKI"));
            q.Open();
            q.Next();
            q.Close();
            sweep.Commit();
        }
        Say(sameBytes ? QStringLiteral("SHA-256 of every copy read back: equal")
                      : QStringLiteral("SHA-256 of a copy read back: DIFFERENT"));
        // The connection is released before Drop, so none of its attachments remains open on the
        // database.
        conn.reset();
        db.Drop();
        // The exit code is 0 when every copy matched, 1 on a mismatch, and 2 on a database error.
        return sameBytes ? 0 : 1;
    } catch (const TFbError &e) {
        Say(QStringLiteral("failed: %1").arg(QString::fromUtf8(e.what())));
        return 2;
    } catch (const FbException &e) {
        char text[1024];
        // A failure in RawStore or RawRead arrives here with its status vector, which formatStatus
        // renders into at most 1024 bytes.
        fb_get_master_interface()->getUtilInterface()->formatStatus(text, sizeof text, e.getStatus());
        Say(QStringLiteral("failed: %1").arg(QString::fromLocal8Bit(text)));
        return 2;
    }
}
