#pragma once
// Ending the program on SIGTERM and SIGINT (a desktop logout, Ctrl+C in a
// terminal, a service manager): the database work is rolled back and the
// connection closed on the main thread, then the program leaves its event
// loops and exits with 0, without any question.
//
// The Firebird client installs handlers for both signals at its first
// attachment; on a signal it shuts its attachments down behind the
// program's back and the program ran on with dead connections. Install()
// makes the client set up its handlers at once and then replaces them, so
// only the program's handling runs.

#include <functional>

namespace zorShutdown {
// Milliseconds after the signal by which the process has ended in any case
// (a main thread stuck in a server call, a window opened while leaving).
constexpr int DeadlineMs = 4000;

// Installs the handling; call once, after the embedded engine's folders
// are prepared and before the first connection.
void Install();
// What closes the database session (roll back, detach); run on the main
// thread when a signal arrives. Pass nullptr to clear.
void SetCloseDatabase(std::function<void()> close);
// True once a signal asked the program to end.
bool IsEnding();
} // namespace zorShutdown
