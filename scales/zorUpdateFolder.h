#pragma once
// The folder that stored files are opened from ("FileUpdTmp" in the data
// folder): at most one opened file and the list file "InfoTmp.zorfile".
// The folder is the owner's only (0700) and so is every file in it (0600).
// A running program locks its folder; a second copy takes the next free
// one ("FileUpdTmp-2" ...), so it never wipes the first one's open file.
//
// "InfoTmp.zorfile" holds, a line each: the file id, the file name as
// written to the disk, the database it came from, the size, the time
// (ISO 8601), the SHA-256 (hex) of what was written and, last, "1" when
// the file was opened for reading only (its edits are never stored back).
// Readers that know only the first two or six lines read those; a list
// file without the last line is one of a file that may be stored back.

#include <QByteArray>
#include <QDateTime>
#include <QLockFile>
#include <QString>

#include <memory>

struct TOpenedFileInfo {
    bool Present = false; // the list file exists
    bool IdValid = false; // line 1 is an integer
    qint32 FileId = 0;
    QString Name;
    QString Database;
    qint64 Size = -1;
    QDateTime Written;
    QByteArray Sha256;     // raw bytes, empty when unknown
    bool ReadOnly = false; // opened for reading only: never stored back
};

class TUpdateFolder {
public:
    static const QString InfoFileName;

    // base: the folder to use (the data folder's FileUpdTmp when empty).
    explicit TUpdateFolder(const QString &base = QString());
    ~TUpdateFolder();
    TUpdateFolder(const TUpdateFolder &) = delete;
    TUpdateFolder &operator=(const TUpdateFolder &) = delete;

    // Locks and creates the folder (0700). False when it cannot be had:
    // a plain file in its place, no permission, every candidate locked.
    bool Prepare();
    bool IsReady() const { return FLock != nullptr; }
    // The folder in use (valid after Prepare).
    QString Path() const { return FPath; }
    QString InfoFile() const;

    // A name from the database made safe to write inside the folder: the
    // last path component, without control characters and separators, not
    // "." or "..", names reserved on Windows shares prefixed, at most 255
    // bytes of UTF-8 (cut before the extension); an empty result becomes
    // "plik". Polish letters, spaces and quotes stay.
    static QString SafeName(const QString &name);

    // Deletes every file of the folder.
    bool Clear();
    bool WriteInfo(const TOpenedFileInfo &info);
    TOpenedFileInfo ReadInfo() const;
    // The opened file's path by the list file ("" when none).
    QString OpenedFile() const;
    // The list file names a file that is there and whose contents differ
    // from what was written.
    bool IsEdited() const;

    static QByteArray Sha256Of(const QString &file);

private:
    QString FBase;
    QString FPath;
    std::unique_ptr<QLockFile> FLock;
};
