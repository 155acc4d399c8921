#include "zorPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace zorPaths {

QString DataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/Tremola");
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
    const QStringList candidates = {
        QCoreApplication::applicationDirPath() + u'/' + name,
        QStringLiteral(TREMOLA_SHARE_DIR) + u'/' + name,
    };
    for (const QString &c : candidates) {
        if (QFileInfo(c).isDir())
            return QDir(c).canonicalPath();
    }
    return {};
}

bool EnsureDataFolders()
{
    QDir d;
    return d.mkpath(DataFolder()) && d.mkpath(DataFolder() + QStringLiteral("/Database"))
        && d.mkpath(FileUpdateFolder());
}

} // namespace zorPaths
