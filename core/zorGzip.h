#pragma once
// A gzip stream over a QIODevice, written and read in pieces, so that a
// backup of any size never sits in memory.

#include <QByteArray>
#include <QString>

#include <memory>

class QIODevice;

class TGzipWriter {
public:
    // Level 1 (fast) to 9 (small).
    TGzipWriter(QIODevice *output, int level);
    ~TGzipWriter();
    TGzipWriter(const TGzipWriter &) = delete;
    TGzipWriter &operator=(const TGzipWriter &) = delete;

    // False when the device refused the data (a full disk): ErrorText()
    // then holds the device's words.
    bool Write(const char *data, qint64 size);
    // Writes the end of the stream; false as above.
    bool Finish();
    qint64 BytesIn() const { return FBytesIn; }
    qint64 BytesOut() const { return FBytesOut; }
    QString ErrorText() const { return FError; }

private:
    bool Deflate(int flush);

    struct TState;
    std::unique_ptr<TState> FState;
    QIODevice *FOutput;
    QByteArray FBuffer;
    qint64 FBytesIn = 0;
    qint64 FBytesOut = 0;
    QString FError;
};

class TGzipReader {
public:
    explicit TGzipReader(QIODevice *input);
    ~TGzipReader();
    TGzipReader(const TGzipReader &) = delete;
    TGzipReader &operator=(const TGzipReader &) = delete;

    // Up to `size` bytes of the contents; 0 once the stream has ended
    // whole (its check sum matched), -1 for a stream that is cut short,
    // damaged or not gzip at all (ErrorText() says which).
    qint64 Read(char *data, qint64 size);
    // Bytes of the compressed file consumed so far.
    qint64 BytesIn() const { return FBytesIn; }
    QString ErrorText() const { return FError; }

    // Reads a whole file to its end: true when it is a complete gzip stream.
    static bool CheckFile(const QString &path, QString *error = nullptr);

private:
    struct TState;
    std::unique_ptr<TState> FState;
    QIODevice *FInput;
    QByteArray FBuffer;
    qint64 FBytesIn = 0;
    bool FEnded = false;
    QString FError;
};
