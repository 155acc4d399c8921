#pragma once
// One client process of the load program: logs in as its own program user
// through the managers and runs a mix of reads, saves and deletes until its
// time is up, writing every operation to its journal.

struct TLoadOptions;

// Returns the process exit code (0 when the run went to its end, whatever
// the operations answered; 1 when the client could not start).
int RunLoadClient(const TLoadOptions &options);
