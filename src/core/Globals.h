#pragma once
#include "KALDORIX4Globals.h"
#include "SPMessages.h"

// Allocates and fills the globals record and locates the preset folders.
[[nodiscard]] AIErr initGlobals(SPInterfaceMessage* message, KALDORIX4Globals** globals);
// Frees the parameter records, the long-text buffer and the record.
[[nodiscard]] AIErr releaseGlobals(SPInterfaceMessage* message);
