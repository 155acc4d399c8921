// The main window's user map command.

#include "frmMainZOR.h"

void TFormMainZor::ConnectMapCommands() {}
