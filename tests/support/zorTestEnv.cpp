/*
 * Gives the test process its own throw-away home: one temporary folder holds the data, config,
 * cache and runtime folders, the XDG variables and the default locale are set so the program under
 * test writes only there, and two helpers write or read a whole file in one call.
 */
#include "zorTestEnv.h"

#include <QDir>
#include <QFile>
#include <QLocale>

namespace zorTestEnv {

QString UseTemporaryHome()
{
    // Static, so every call in the process gets the same folder, and it is removed only when the
    // process ends.
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/tremola-test-XXXXXX"));
    const QString root = dir.path();
    for (const char *sub : {"data", "config", "cache", "runtime"})
        QDir().mkpath(root + u'/' + QLatin1String(sub));
    // The runtime folder is limited to its owner, as the XDG standard requires of XDG_RUNTIME_DIR.
    QFile::setPermissions(root + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_DATA_HOME", QFile::encodeName(root + QStringLiteral("/data")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root + QStringLiteral("/config")));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(root + QStringLiteral("/cache")));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(root + QStringLiteral("/runtime")));
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    return root;
}

bool WriteFile(const QString &path, const QByteArray &text)
{
    QFile f(path);
    // True only if the file opened and every byte was written; the old content is cut away first.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(text) == text.size();
}

QByteArray ReadFile(const QString &path)
{
    QFile f(path);
    // An empty array when the file can't be opened, the same as for an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace zorTestEnv
