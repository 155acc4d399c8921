#pragma once
// Remote-support programs: each entry of the Help menu starts a program
// named in the settings (program, arguments, optional menu caption). The
// program is started detached with its argument list as given, never through
// a shell, and nothing that already runs is touched.

#include <QString>
#include <QStringList>

struct TRemoteSupportEntry {
    QString Program;
    QStringList Arguments;
    QString Caption; // replaces the menu text when not empty

    bool operator==(const TRemoteSupportEntry &) const = default;
};

// The two entries of the Help menu.
enum class TRemoteSupportKind { TeamViewer, AnyDesk };

struct TRemoteSupportSettings {
    TRemoteSupportEntry TeamViewer;
    TRemoteSupportEntry AnyDesk;

    TRemoteSupportEntry &Entry(TRemoteSupportKind kind)
    {
        return kind == TRemoteSupportKind::TeamViewer ? TeamViewer : AnyDesk;
    }
    const TRemoteSupportEntry &Entry(TRemoteSupportKind kind) const
    {
        return kind == TRemoteSupportKind::TeamViewer ? TeamViewer : AnyDesk;
    }
    bool operator==(const TRemoteSupportSettings &) const = default;
};

namespace zorRemoteSupport {

// The file name looked up in the program's "tools" folder.
QString ToolFileName(TRemoteSupportKind kind);
// The entry a settings file without its keys gives: the program of that
// name in the "tools" folder beside the program when there is one, else
// nothing.
TRemoteSupportEntry DefaultEntry(TRemoteSupportKind kind);
// Tests point the "tools" folder elsewhere; empty: the program's own.
extern QString ToolsFolderOverride;

enum class TState {
    Ready,      // the program exists and may be run
    NotSet,     // no program named
    Missing,    // the named file does not exist
    NotRunnable // it exists but is not an executable file
};
TState StateOf(const TRemoteSupportEntry &entry);

// Starts the program detached with the entry's arguments, each passed as
// one argument exactly as stored. False when it could not be started.
bool Start(const TRemoteSupportEntry &entry, qint64 *pid = nullptr);

// The arguments as the settings file keeps them (a JSON array of strings,
// so that any text survives) and back; text that is not such an array
// gives no arguments.
QString ArgumentsToText(const QStringList &arguments);
QStringList ArgumentsFromText(const QString &text);

} // namespace zorRemoteSupport
