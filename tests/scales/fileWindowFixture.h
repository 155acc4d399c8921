#pragma once
// Shared set-up of the stored-file window suites: the suite's database with
// the scale rows, a file manager whose desktop handler only records what
// it was asked to open, files of a given size, and plain SQL about stored
// files.

#include "locationsFixture.h"
#include "modFileManager.h"
#include "modFileModule.h"
#include "zorIniManager.h"
#include "zorPaths.h"
#include "zorUpdateFolder.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

class TFileWindowFixture {
public:
    static constexpr qint32 Scale1 = 11;
    static constexpr qint32 Scale2 = 12;

    explicit TFileWindowFixture(const QString &home) : Db(std::make_unique<TLocationsFixture>(TFbTestMode::Local, home))
    {
        TTestDatabase::Shared(TFbTestMode::Local).RunScript(QStringLiteral(TREMOLA_SCALE_FIXTURE));
        // The data folder that holds the update folder, as the program makes it at start.
        zorPaths::EnsureDataFolders();
        Module = std::make_unique<TModuleFileManager>(Db->Connection());
        Restart();
    }

    // A file manager as a new run of the program makes it (the one before
    // lets the update folder go).
    void Restart()
    {
        Files.reset();
        Files = std::make_unique<TFileManager>(*Module, Db->Ini());
        Files->FileOpener = [this](const QString &path) {
            Opened.append(path);
            return true;
        };
    }

    // A file of that many bytes (a repeated pattern with the size in it) in
    // the suite's folder; its path.
    QString MakeFile(const QString &name, qint64 size, char fill = 'a')
    {
        const QString path = Dir.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return QString();
        const QByteArray chunk(64 * 1024, fill);
        for (qint64 left = size; left > 0; left -= chunk.size())
            f.write(chunk.constData(), qMin<qint64>(left, chunk.size()));
        return path;
    }
    // Stores a new file of the scale; its id.
    qint32 StoreFile(const QString &name, qint64 size, qint32 scaleId = Scale1, qint32 typeId = 0,
                     const QString &note = QString())
    {
        TFileRecord r;
        r.Path = MakeFile(name, size);
        r.FileTypeId = typeId;
        r.Description = note;
        return Files->SaveScaleFile(r, scaleId).Id;
    }
    // A stored file's column as text ("" for NULL or no row).
    QString Column(qint32 fileId, const char *column)
    {
        return Db->Text(QStringLiteral("SELECT %1 FROM PLIKI WHERE ID = %2").arg(QLatin1String(column)).arg(fileId));
    }
    // The stored bytes' digest, read through "save as" into a scratch file.
    QByteArray StoredDigest(qint32 fileId)
    {
        const QString copy = Dir.filePath(QStringLiteral("digest.bin"));
        QFile::remove(copy);
        if (Files->SaveStoredFileAs(fileId, copy) != TSaveAsResult::Saved)
            return {};
        return TUpdateFolder::Sha256Of(copy);
    }
    // Appends to a file opened from the database, as an editor would.
    static bool Edit(const QString &path, const QByteArray &text = "zmiana")
    {
        QFile f(path);
        return f.open(QIODevice::Append) && f.write(text) == text.size();
    }

    QTemporaryDir Dir;
    std::unique_ptr<TLocationsFixture> Db;
    std::unique_ptr<TModuleFileManager> Module;
    std::unique_ptr<TFileManager> Files;
    QStringList Opened; // what the desktop was asked to open
};
