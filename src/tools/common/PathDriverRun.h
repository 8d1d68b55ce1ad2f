// Reading a path of the document for a driver and writing back what the driver
// answered, apart, so that the drivers of several paths can run in between.
#pragma once
#include <cstdint>
#include <span>

#include "AIArt.h"

struct DriverPath {
  AIArtHandle art = nullptr;
  int16_t count = 0;  // segments read
  bool closed = false;
  int32_t written = 0;  // the driver's answer: segments to write (0: none)
};

// Reads the path's segments into copy (room for 32767, any path's count); a path of
// fewer than two segments reads none, and its count says so.
AIErr readDriverPath(AIArtHandle art, std::span<AIPathSegment> copy, DriverPath* path);
// Writes the driver's answer from out and, unless told not to (the Broom leaves
// the selection alone), selects the whole path. *written turns true once the
// path starts to change, also when a later write fails, so that the caller
// knows there is something to undo.
AIErr writeDriverPath(const DriverPath& path, const AIPathSegment* out, bool* written, bool selects = true);
