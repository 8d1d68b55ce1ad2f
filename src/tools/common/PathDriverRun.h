// Runs a path driver on a path of the document: the driver gets its own copy of
// the path's segments and answers how many segments of g->segmentBuffer (or of
// its copy, for drivers that change it in place) to write back (0: leave the
// path as it was).
#pragma once
#include <cstdint>
#include <functional>
#include <span>

#include "AIArt.h"

using SegmentDriver = std::function<int32_t(std::span<AIPathSegment> source, bool closed)>;

struct DriverRunOptions {
  const char* copyName = "buffer 2 for segments";
  // The driver changes its copy in place (optical Lens, Broom).
  bool writesCopy = false;
  bool selectsPath = true;
};

// A path of fewer than two segments is left alone. What the driver answers is
// written and (unless the options say not) the whole path selected. *written
// turns true once the path starts to change, also when a later write fails, so
// that the caller knows there is something to undo.
AIErr runDriverOnPath(AIArtHandle path, const SegmentDriver& driver, bool* written,
                      const DriverRunOptions& options = {});
