#include "zorPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace zorPaths {

QString DataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Tremola");
}

QString SettingsFile()
{
    return DataFolder() + QStringLiteral("/config_main.inizor");
}

QString LocalDatabaseFile()
{
    return DataFolder() + QStringLiteral("/Database/zor.fdb");
}

QString FileUpdateFolder()
{
    return DataFolder() + QStringLiteral("/FileUpdTmp");
}

QString ProgramFolder(const QString &name)
{
    // Beside the executable in the build tree; installed, in the share
    // folder of whatever prefix it went to; then where the build meant to
    // install it.
    const QString program = QCoreApplication::applicationDirPath();
    const QStringList candidates = {
        program + u'/' + name,
        program + u'/' + QStringLiteral(TREMOLA_SHARE_RELATIVE) + u'/' + name,
        QStringLiteral(TREMOLA_SHARE_DIR) + u'/' + name,
    };
    for (const QString &c : candidates) {
        if (QFileInfo(c).isDir())
            return QDir(c).canonicalPath();
    }
    return {};
}

namespace {
constexpr QFileDevice::Permissions OwnerFolder =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

bool EnsurePrivateFolder(const QString &path)
{
    QDir d;
    // Made with its final mode, so that it is never open to others even
    // for a moment; an existing one is set to it.
    if (!QFileInfo(path).isDir() && !d.mkdir(path, OwnerFolder) && !QFileInfo(path).isDir())
        return false;
    return QFile::setPermissions(path, OwnerFolder);
}
} // namespace

bool EnsureDataFolders()
{
    return QDir().mkpath(QFileInfo(DataFolder()).absolutePath()) && EnsurePrivateFolder(DataFolder())
           && EnsurePrivateFolder(DataFolder() + QStringLiteral("/Database"))
           && EnsurePrivateFolder(FileUpdateFolder());
}

bool MakeOwnerOnly(const QString &file)
{
    return QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

} // namespace zorPaths
