// What a Tiling object stores beyond the working record's values: its seed.
#pragma once

// With Same Sequence on the object takes the working record's seed, otherwise
// a fresh one from the clock, so that each apply and live update lays it out
// anew. The working record's own seed stays.
void completeTilingObjectData(void* record);
