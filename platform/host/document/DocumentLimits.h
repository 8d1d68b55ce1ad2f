// The most the document holds of what the plug-in's interface counts in
// narrow integers, and of what the document file reads back. The host refuses,
// with its bad-parameter error and changing nothing, whatever would pass one
// of them, wherever it would be made:
//   - a path holds at most 32,767 segments, as its 16-bit segment count and
//     indices can say: the path suite's writes (SetPathSegments,
//     InsertPathSegments, SetPathSegmentCount), the document's own path
//     setters (text outlines, a file read, kxhost's paths), so no path the
//     host holds is longer and no count it answers is narrowed past it;
//   - a gradient holds at most 1,024 stops (InsertGradientStop, kxhost's
//     gradients);
//   - plug-in art holds at most 16 MB of data (SetPluginArtDataCount).
// Every document the host saves is therefore one the reader takes
// (docfile/DocumentReader.cpp reads against these same bounds).
#pragma once
#include <cstddef>
#include <cstdint>
#include <limits>

namespace kxhost::doc {

inline constexpr size_t kMaxPathSegments = size_t(std::numeric_limits<int16_t>::max());
inline constexpr size_t kMaxGradientStops = 1024;
inline constexpr size_t kMaxPluginDataBytes = size_t(1) << 24;

inline bool fitsPath(size_t segments) { return segments <= kMaxPathSegments; }

}  // namespace kxhost::doc
