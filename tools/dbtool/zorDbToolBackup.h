#pragma once
// The database tool's backup, restore and validate commands. Each returns
// the process exit code: 0 done, 1 a fault found or the work refused (the
// backup did not verify, a damaged backup, validation errors, the target
// exists), 2 wrong use or no connection (a wrong password, a missing
// folder, an unreachable server).

#include <QString>

struct TDbToolOptions;

namespace zorDbTool {

// Backs up the database of the options to a new file of `folder` (empty:
// the settings' backup folder), verifies it and keeps `keepCount` backups
// (0: the settings' count).
int BackupDatabase(const TDbToolOptions &o, const QString &folder, int keepCount);
// Restores a backup. Local: into the named file; an existing file is
// replaced (kept as FILE.before-restore) once the restored copy checks out,
// and only when no program has it open. Remote: into a new database.
int RestoreDatabase(const TDbToolOptions &o, const QString &backupFile);
// The health check: the engine's validation (reads only), the size, the
// transaction gap and the last good backup in `folder`.
int ValidateDatabase(const TDbToolOptions &o, const QString &folder);

} // namespace zorDbTool
