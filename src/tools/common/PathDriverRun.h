// Reading a path of the document for a driver and writing back what the driver
// answered, apart, so that the drivers of several paths can run in between.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

#include "AIArt.h"
#include "ErrorFunction.h"
#include "RefitLimits.h"
#include "WorkerPool.h"

struct DriverPath {
  AIArtHandle art = nullptr;
  int16_t count = 0;  // segments read
  bool closed = false;
  int32_t written = 0;  // the driver's answer: segments to write (0: none)
};

// Reads the path's segments into copy (room for 32767, any path's count); a path of
// fewer than two segments reads none, and its count says so.
[[nodiscard]] AIErr readDriverPath(AIArtHandle art, std::span<AIPathSegment> copy, DriverPath* path);
// Writes the driver's answer from out and, unless told not to (the Broom leaves
// the selection alone), selects the whole path. *written turns true once the
// path starts to change, also when a later write fails, so that the caller
// knows there is something to undo.
[[nodiscard]] AIErr writeDriverPath(const DriverPath& path, const AIPathSegment* out, bool* written, bool selects = true);

// A worker's buffers: source holds the copies of the paths a round reads
// (kSlotSources), out the worker's refits one after another, each with room
// for kSegmentBufferCount, the next one started while packedRoom is not used
// up (out holds kSegmentBufferCount + packedRoom).
struct RefitSlot {
  AIPathSegment* source = nullptr;
  AIPathSegment* out = nullptr;
  int32_t packedRoom = 0;
};

// A block of count segments from the host.
[[nodiscard]] AIErr allocateSegments(size_t count, const char* name, AIPathSegment** block);
// Gives a block back to the host; a null one is left.
void disposeSegments(AIPathSegment*& block);

// A driver's refit of one path: it may run on any thread, beside other paths'
// refits, changes only source and out, and answers the count of out to write
// (0: leave the path).
using PathRefit = std::function<int32_t(std::span<AIPathSegment> source, bool closed, AIPathSegment* out)>;

// Refits the paths among arts (other art passed over) a round at a time: read
// here, their copies packed in the slots' sources (one a round with one
// slot); refit on the worker pool (here alone when the round has fewer than
// kParallelAnchors), each worker taking the round's next path as it comes
// free and packing its refit behind its last in its slot's out; written here
// in their order, selected as writeDriverPath selects, each as soon as it is
// refit while the workers go on with later paths. Stops at the first error:
// no later path is written.
[[nodiscard]] AIErr refitPathRounds(std::span<const AIArtHandle> arts, std::span<const RefitSlot> slots, const PathRefit& refit,
                      bool* written, bool selects = true);

// A driver whose refit needs the host's thread before and after it (the area
// tools: the area pre-split, Roughening's random numbers). before, take and
// after run here, in path order; refit and finish may run on any thread, as
// PathRefit's. Each gets the path's place in its round (below kRoundPaths).
struct PathRefitSteps {
  // Once a path is read: sets the anchors the refit works on (none: the
  // path's), which decide whether a round is worth the workers. An error it
  // answers ends the run as a failed read does.
  ErrorFunction<AIErr(size_t path, std::span<const AIPathSegment> source, bool closed, int64_t* anchors)> before;
  std::function<int32_t(size_t path, std::span<AIPathSegment> source, bool closed, AIPathSegment* out)> refit;
  // Once a path is refit, for every path refit (one it leaves too), here in
  // path order: takes from the host what finish needs (random numbers) and
  // nothing more, so that the work that follows can leave this thread.
  std::function<void(size_t path, const AIPathSegment* out, int32_t count)> take;
  // Then on any thread, beside other paths' finishes, before after: changes
  // only out, with what take took.
  std::function<void(size_t path, AIPathSegment* out, int32_t count)> finish;
  // Before the path is written, for every path refit (one it leaves too):
  // answers the count of out to write from the refit's count (0: the path
  // left) and the segments read (none: the refit's count).
  std::function<int32_t(AIPathSegment* out, int32_t count, int32_t read)> after;
};

[[nodiscard]] AIErr refitPathRounds(std::span<const AIArtHandle> arts, std::span<const RefitSlot> slots, const PathRefitSteps& steps,
                      bool* written, bool selects = true);
