/*
 * Finds, checks and launches the remote-support programs. DefaultEntry looks for the tool in the
 * tools folder or the test override, StateOf classifies an entry, and Start runs only a Ready
 * entry, detached. The two Arguments functions convert the argument list to and from the JSON
 * array kept in the settings file.
 */
#include "zorRemoteSupport.h"

#include "zorLog.h"
#include "zorPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

namespace zorRemoteSupport {

QString ToolsFolderOverride;

QString ToolFileName(TRemoteSupportKind kind)
{
    return kind == TRemoteSupportKind::TeamViewer ? QStringLiteral("teamviewer") : QStringLiteral("anydesk");
}

TRemoteSupportEntry DefaultEntry(TRemoteSupportKind kind)
{
    // A folder set by tests wins. Otherwise an empty ProgramFolder result means there is no tools
    // folder, and the entry stays empty, which StateOf reports as NotSet.
    const QString folder =
        ToolsFolderOverride.isEmpty() ? zorPaths::ProgramFolder(QStringLiteral("tools")) : ToolsFolderOverride;
    TRemoteSupportEntry entry;
    if (folder.isEmpty())
        return entry;
    const QFileInfo file(QDir(folder).filePath(ToolFileName(kind)));
    // A file that exists but cannot be executed is not taken, so the default entry is either
    // runnable or empty.
    if (file.isFile() && file.isExecutable())
        entry.Program = file.absoluteFilePath();
    return entry;
}

TState StateOf(const TRemoteSupportEntry &entry)
{
    if (entry.Program.trimmed().isEmpty())
        return TState::NotSet;
    const QFileInfo file(entry.Program);
    if (!file.exists())
        return TState::Missing;
    if (!file.isFile() || !file.isExecutable())
        return TState::NotRunnable;
    return TState::Ready;
}

bool Start(const TRemoteSupportEntry &entry, qint64 *pid)
{
    // An entry that is not Ready is logged and refused before any process is set up.
    if (StateOf(entry) != TState::Ready) {
        zorLog::Write(QStringLiteral("remote support"), QStringLiteral("cannot start \"%1\"").arg(entry.Program));
        return false;
    }
    // No shell: each stored argument reaches the program as one argument.
    QProcess process;
    process.setProgram(entry.Program);
    process.setArguments(entry.Arguments);
    // The working directory is the program's own folder, so relative paths the tool uses resolve
    // against it.
    process.setWorkingDirectory(QFileInfo(entry.Program).absolutePath());
    if (!process.startDetached(pid)) {
        zorLog::Write(QStringLiteral("remote support"),
                      QStringLiteral("\"%1\" did not start: %2").arg(entry.Program, process.errorString()));
        return false;
    }
    return true;
}

QString ArgumentsToText(const QStringList &arguments)
{
    // An empty list gives an empty string rather than "[]". ArgumentsFromText reads both back as
    // no arguments.
    if (arguments.isEmpty())
        return {};
    return QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(arguments)).toJson(QJsonDocument::Compact));
}

QStringList ArgumentsFromText(const QString &text)
{
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
    QStringList result;
    if (!doc.isArray())
        return result;
    // Elements that are not strings are dropped, so ["-x", 3] yields just -x.
    for (const QJsonValue &v : doc.array()) {
        if (v.isString())
            result.append(v.toString());
    }
    return result;
}

} // namespace zorRemoteSupport
