// The fifteen parameter records of the live effects, allocated in block order at
// start-up and freed at shutdown.
#pragma once
#include "AITypes.h"

// Allocates every record under its block name into pgParams and its record
// pointer; the 3D record's kind starts at -1. Stops at the first error.
[[nodiscard]] AIErr allocateParameterRecords();
// Frees the records in block order, clearing each pointer as it goes.
void freeParameterRecords();
