// The main window's help commands: the manual and remote support.

#include "frmMainZOR.h"

void TFormMainZor::ConnectHelpCommands() {}
