#pragma once
// The parent run of the load program: makes the database, the users and
// the clients, kills one client half-way, waits for the others, checks and
// prints the figures.

struct TLoadOptions;

// Returns the process exit code: 0 every check passed, 1 a check failed,
// 2 the run could not be made.
int RunLoad(TLoadOptions options);
// Checks a kept run again (--verify --folder DIR --database PATH): the
// journals of the folder against the database, with no counts from before.
int VerifyKeptRun(const TLoadOptions &options);
