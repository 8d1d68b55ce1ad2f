// While the default settings are missing, the entry points that need them tell
// the user and stop.
#pragma once
#include "AITypes.h"

// 0 with the default settings in place; otherwise shows the missing-files alert
// and gives 'STOP'.
AIErr checkMissingInstallation();
