#pragma once
// Program start-up, from the settings file check to the main loop.

class QApplication;

// Sets the application's names and version.
void zorInitApplication(QApplication &app);
// Runs the program; returns its exit code.
int zorRunProgram(QApplication &app);
