/*
 * Appends lines to one rotating log file and routes the database layer's failure reports into it.
 * Write handles the rotation, creates the folder and formats each line; LogFailure forwards each
 * database error to Write.
 */
#include "zorLog.h"

#include "fbError.h"
#include "fbRun.h"
#include "zorClock.h"
#include "zorPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace zorLog {

namespace {

const QFileDevice::Permissions OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

void Rotate(const QString &path)
{
    // With KeptFiles at 3, .3 is deleted, .2 becomes .3 and .1 becomes .2; then the full log
    // becomes .1, so Write starts a new file.
    QFile::remove(path + u'.' + QString::number(KeptFiles));
    for (int i = KeptFiles - 1; i >= 1; --i)
        QFile::rename(path + u'.' + QString::number(i), path + u'.' + QString::number(i + 1));
    QFile::rename(path, path + QStringLiteral(".1"));
}

void LogFailure(const TFbError &error)
{
    Write(QStringLiteral("database"), error.Message());
}

} // namespace

QString FilePath()
{
    return zorPaths::DataFolder() + QStringLiteral("/tremola.log");
}

bool Write(const QString &context, const QString &text)
{
    const QString path = FilePath();
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    if (QFileInfo(path).size() >= MaxBytes)
        Rotate(path);
    QFile file(path);
    if (!file.open(QIODevice::Append | QIODevice::Text))
        return false;
    // Set on every open, so a file created by this append also gets owner-only access.
    file.setPermissions(OwnerOnly);
    QString folded = text.trimmed();
    folded.replace(QStringLiteral("\r\n"), QStringLiteral(" | "));
    folded.replace(u'\n', QStringLiteral(" | "));
    const QString line = zorClock::Now().toString(Qt::ISODate) + u' ' + context + QStringLiteral(": ") + folded + u'\n';
    return file.write(line.toUtf8()) > 0;
}

void LogDatabaseFailures()
{
    FbSetFailureSink(&LogFailure);
}

} // namespace zorLog
