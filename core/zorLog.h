#pragma once
// The program's log: one text file in the data folder (tremola.log, only
// the user may read it), rotated when it grows past MaxBytes (the three
// older files are kept as tremola.log.1 to .3). Users see catalogue
// messages; the log keeps the engine's own words, so that a support person
// can tell why an operation failed. Nothing secret is written to it:
// callers pass error texts, never parameters or passwords.

#include <QString>

namespace zorLog {
constexpr qint64 MaxBytes = 1024 * 1024;
constexpr int KeptFiles = 3;

// The log file (data folder/tremola.log).
QString FilePath();
// Appends one time-stamped line "context: text" (newlines folded); false
// when the file could not be written.
bool Write(const QString &context, const QString &text);
// Every failed database operation of the data access layer is logged from
// now on. Called once at program start.
void LogDatabaseFailures();
} // namespace zorLog
