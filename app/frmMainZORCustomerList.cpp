// The main window's customer and producer list commands and the per-user party configuration.

#include "frmMainZOR.h"

void TFormMainZor::ConnectCustomerListCommands() {}
