// The main window's sales chance commands: the chance list and the chance window opener.

#include "frmMainZOR.h"

void TFormMainZor::ConnectChanceCommands() {}
