/*
 * Manages the folder that an opened stored file and its list file live in. Prepare must succeed
 * first: it locks the first free candidate folder, creates it and gives it owner-only permissions.
 * Only then are FPath and FLock set, so IsReady gates Clear and WriteInfo. WriteInfo and ReadInfo
 * write and parse the list file line by line. OpenedFile turns the recorded name into a path
 * inside the folder through SafeName, and IsEdited compares that file's SHA-256 with the recorded
 * digest.
 */
#include "zorUpdateFolder.h"

#include "zorPaths.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

const QString TUpdateFolder::InfoFileName = QStringLiteral("InfoTmp.zorfile");

namespace {
// The base folder plus "-2" to "-9", nine candidates in all.
constexpr int Candidates = 9;
constexpr int MaxNameBytes = 255;
const QFileDevice::Permissions OwnerFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
const QFileDevice::Permissions OwnerFolder = OwnerFile | QFileDevice::ExeOwner;

bool IsReserved(const QString &name)
{
    // Device names of Windows, with or without an extension.
    const QString stem = name.section(QLatin1Char('.'), 0, 0).trimmed().toUpper();
    static const QStringList reserved = {QStringLiteral("CON"), QStringLiteral("PRN"), QStringLiteral("AUX"),
                                         QStringLiteral("NUL")};
    if (reserved.contains(stem))
        return true;
    // Matches COM1 to COM9 and LPT1 to LPT9; "COM0" and "COM10" are not treated as reserved here.
    return stem.size() == 4 && (stem.startsWith(QLatin1String("COM")) || stem.startsWith(QLatin1String("LPT")))
           && stem.at(3) >= QLatin1Char('1') && stem.at(3) <= QLatin1Char('9');
}

// Cuts a name to the byte limit, keeping its extension when it is short.
QString CutToBytes(const QString &name)
{
    if (name.toUtf8().size() <= MaxNameBytes)
        return name;
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // The extension is kept only when its dot is not the first character and it is at most 16
    // characters long, dot included. A name such as ".profile" is treated as a stem with no
    // extension.
    QString ext = dot > 0 && name.size() - dot <= 16 ? name.mid(dot) : QString();
    QString stem = ext.isEmpty() ? name : name.left(dot);
    while (!stem.isEmpty() && (stem + ext).toUtf8().size() > MaxNameBytes) {
        stem.chop(1);
        // After a low surrogate is removed, its high half is removed too, so no character is left
        // split.
        if (!stem.isEmpty() && stem.back().isHighSurrogate())
            stem.chop(1);
    }
    return stem + ext;
}
} // namespace

TUpdateFolder::TUpdateFolder(const QString &base) : FBase(base.isEmpty() ? zorPaths::FileUpdateFolder() : base) {}

TUpdateFolder::~TUpdateFolder() = default;

QString TUpdateFolder::InfoFile() const
{
    return QDir(FPath).filePath(InfoFileName);
}

bool TUpdateFolder::Prepare()
{
    // A second call after success keeps the folder and lock it already has.
    if (FLock)
        return true;
    for (int n = 1; n <= Candidates; ++n) {
        const QString path = n == 1 ? FBase : QStringLiteral("%1-%2").arg(FBase).arg(n);
        auto lock = std::make_unique<QLockFile>(path + QStringLiteral(".lock"));
        lock->setStaleLockTime(0); // held for the program's life: stale only when its process is gone
        // tryLock(0) does not wait: a candidate locked by another running copy is skipped.
        if (!lock->tryLock(0))
            continue;
        const QFileInfo fi(path);
        // A file or symlink in the candidate's place ends the search with false instead of moving
        // on. The lock is released when it goes out of scope.
        if (fi.exists() && (!fi.isDir() || fi.isSymLink()))
            return false;
        if (!fi.exists() && !QDir().mkpath(path))
            return false;
        if (!QFile::setPermissions(path, OwnerFolder) || !QFileInfo(path).isWritable())
            return false;
        // Both are set only on success, so a failed Prepare leaves IsReady false.
        FPath = path;
        FLock = std::move(lock);
        return true;
    }
    return false;
}

// Example: C:\docs\a:b.txt keeps a:b.txt, then loses the colon to give ab.txt; con.txt becomes
// _con.txt.
QString TUpdateFolder::SafeName(const QString &name)
{
    QString n = name;
    // The last component, whichever separator the writer used.
    const qsizetype cut = std::max(n.lastIndexOf(QLatin1Char('/')), n.lastIndexOf(QLatin1Char('\\')));
    if (cut >= 0)
        n = n.mid(cut + 1);
    QString clean;
    for (const QChar c : n)
        if (c.category() != QChar::Other_Control && c != QLatin1Char(':'))
            clean += c;
    clean = clean.trimmed();
    if (clean == QLatin1String(".") || clean == QLatin1String(".."))
        clean.clear();
    if (IsReserved(clean))
        clean.prepend(QLatin1Char('_'));
    // The cut comes last, so the added prefix and the trimming are counted within the 255 bytes.
    clean = CutToBytes(clean);
    return clean.isEmpty() ? QStringLiteral("plik") : clean;
}

bool TUpdateFolder::Clear()
{
    if (!IsReady())
        return false;
    bool ok = true;
    const QDir dir(FPath);
    for (const QFileInfo &fi : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        ok = QFile::remove(fi.absoluteFilePath()) && ok;
    return ok;
}

bool TUpdateFolder::WriteInfo(const TOpenedFileInfo &info)
{
    if (!IsReady())
        return false;
    // QSaveFile writes to a side file and replaces the list file only on commit, so a failed write
    // leaves the previous list file as it was.
    QSaveFile f(InfoFile());
    if (!f.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream out(&f);
    // The line order here is the one ReadInfo parses.
    out << info.FileId << '\n'
        << info.Name << '\n'
        << info.Database << '\n'
        << info.Size << '\n'
        << info.Written.toString(Qt::ISODateWithMs) << '\n'
        << info.Sha256.toHex() << '\n'
        << (info.ReadOnly ? '1' : '0') << '\n';
    out.flush();
    // Permissions are set after commit, so they apply to the file that replaced the old one.
    return f.commit() && QFile::setPermissions(InfoFile(), OwnerFile);
}

TOpenedFileInfo TUpdateFolder::ReadInfo() const
{
    TOpenedFileInfo info;
    QFile f(InfoFile());
    // Before Prepare, FPath is empty and nothing is read; the result keeps Present false and every
    // default.
    if (FPath.isEmpty() || !f.open(QIODevice::ReadOnly | QIODevice::Text))
        return info;
    info.Present = true;
    QStringList lines;
    // A list file is a few short lines; anything longer is not ours.
    const QByteArray data = f.read(64 * 1024);
    for (const QString &line : QString::fromUtf8(data).split(QLatin1Char('\n')))
        lines.append(line.trimmed());
    // Trailing blank lines, such as the empty piece after the final newline, do not count as
    // lines.
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    // With a single line, Present is true but IdValid stays false, so OpenedFile returns nothing.
    if (lines.size() < 2)
        return info;
    info.FileId = lines.at(0).toInt(&info.IdValid);
    info.Name = lines.at(1);
    // With fewer than six lines, Size stays -1, Written stays invalid and Sha256 stays empty.
    if (lines.size() >= 6) {
        info.Database = lines.at(2);
        bool ok = false;
        info.Size = lines.at(3).toLongLong(&ok);
        if (!ok)
            info.Size = -1;
        info.Written = QDateTime::fromString(lines.at(4), Qt::ISODateWithMs);
        info.Sha256 = QByteArray::fromHex(lines.at(5).toLatin1());
    }
    // Anything but a plain "0" there keeps the file from being stored back.
    if (lines.size() >= 7)
        info.ReadOnly = lines.at(6) != QLatin1String("0");
    return info;
}

QString TUpdateFolder::OpenedFile() const
{
    const TOpenedFileInfo info = ReadInfo();
    if (!info.IdValid || info.Name.isEmpty())
        return QString();
    // The name read from the list file goes through SafeName again, so the result is a single
    // component directly inside the folder.
    return QDir(FPath).filePath(SafeName(info.Name));
}

bool TUpdateFolder::IsEdited() const
{
    const TOpenedFileInfo info = ReadInfo();
    const QString file = OpenedFile();
    if (file.isEmpty() || !QFile::exists(file))
        return false;
    if (info.Sha256.isEmpty())
        return true; // written by a program that kept no digest: assume it was
    // Sha256Of returns an empty digest when the file cannot be read. That differs from a non-empty
    // recorded digest, so the file counts as edited.
    return Sha256Of(file) != info.Sha256;
}

QByteArray TUpdateFolder::Sha256Of(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // addData returns false on a read error, and then an empty digest is returned.
    return hash.addData(&f) ? hash.result() : QByteArray();
}
