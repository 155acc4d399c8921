#pragma once
// Folders of the program. The data folder is the user's application data
// folder (XDG data home)/Tremola; the program's own read-only folders
// (printer, jscript, manual, tools, fr_localization) are looked up beside the
// executable first and then in the installed share folder.

#include <QString>

namespace zorPaths {
QString DataFolder();
QString SettingsFile();      // config_main.inizor
QString LocalDatabaseFile(); // Database/zor.fdb
QString FileUpdateFolder();  // FileUpdTmp
// The named program folder, or an empty string when neither place has it.
QString ProgramFolder(const QString &name);
// Creates the data folder and its subfolders, readable by the user only
// (0700, whatever the umask; folders made by older versions are set so too);
// false when that fails.
bool EnsureDataFolders();
// Makes a file readable and writable by its owner only (0600): files that
// hold a server password (settings, connection parameters files).
bool MakeOwnerOnly(const QString &file);
} // namespace zorPaths
