// The one round every refit of many paths goes through (the drags, the
// effects, the 3D engine): paths read by a reader into slots, refit on the
// worker pool, each answer written by a writer in path order as soon as it is
// done. Where a path comes from and where its answer goes is the reader's and
// the writer's (RoundPaths: the document's paths, ArtPaths; the 3D engine's
// table); what the refit is, and what comes before and after it, the steps'
// (PathRefitSteps). RefitLimits.h has the limits and the words (round, pass,
// share, part, room).
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

#include "AIArt.h"
#include "BezierRefit.h"
#include "ErrorFunction.h"
#include "RefitLimits.h"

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
// (kSlotSources) or, for a reader that leaves its paths where they are, the
// copy of the path the worker refits (room for the longest); out the worker's
// refits one after another, each with room for kSegmentBufferCount, the next
// one started while packedRoom is not used up (out holds kSegmentBufferCount
// + packedRoom).
struct RefitSlot {
  AIPathSegment* source = nullptr;
  AIPathSegment* out = nullptr;
  int32_t packedRoom = 0;
};

// A block of count segments from the host.
[[nodiscard]] AIErr allocateSegments(size_t count, const char* name, AIPathSegment** block);
// Gives a block back to the host; a null one is left.
void disposeSegments(AIPathSegment*& block);

// A path of a round as its reader read it: which of the reader's paths it is,
// its place in its round (below kRoundPaths), its segments and whether it is
// closed.
struct RoundPath {
  size_t entry = 0;
  size_t place = 0;
  const AIPathSegment* segments = nullptr;
  int32_t count = 0;
  bool closed = false;
};

// Where a round's paths come from and where their answers go. Both run on the
// host's thread, in path order: read as a round is read, write as soon as a
// path is refit (and finished).
class RoundPaths {
 public:
  // The reader's paths.
  virtual size_t size() const = 0;
  // Whether read copies each path into the copy it is given (the slots'
  // sources, packed), where the refit may change it; otherwise a path stays
  // where it is and is copied into its worker's slot source before its refit.
  virtual bool copies() const = 0;
  // Reads path entry: *joins false passes it over (neither refit nor written),
  // otherwise path's segments, count and closed are set. An error ends the
  // run once the paths read before it are written.
  [[nodiscard]] virtual AIErr read(size_t entry, std::span<AIPathSegment> copy, RoundPath* path, bool* joins) = 0;
  // Writes the path's answer: the count of out to write (0: the refit left
  // it). An error ends the run: no later path is written.
  [[nodiscard]] virtual AIErr write(const RoundPath& path, const AIPathSegment* out, int32_t count) = 0;

 protected:
  ~RoundPaths() = default;
};

// The paths among arts (other art, and paths of fewer than two segments,
// passed over), read into the slots and written back to the document,
// selected as writeDriverPath selects. *written turns true once a path
// starts to change.
class ArtPaths final : public RoundPaths {
 public:
  ArtPaths(std::span<const AIArtHandle> arts, bool* written, bool selects = true)
      : arts_(arts), written_(written), selects_(selects) {}
  size_t size() const override { return arts_.size(); }
  bool copies() const override { return true; }
  [[nodiscard]] AIErr read(size_t entry, std::span<AIPathSegment> copy, RoundPath* path, bool* joins) override;
  [[nodiscard]] AIErr write(const RoundPath& path, const AIPathSegment* out, int32_t count) override;

 private:
  std::span<const AIArtHandle> arts_;
  bool* written_;
  bool selects_;
};

// A driver's refit of one path: it may run on any thread, beside other paths'
// refits, changes only source and out, and answers the count of out to write
// (0: leave the path).
using PathRefit = std::function<int32_t(std::span<AIPathSegment> source, bool closed, AIPathSegment* out)>;

// What a round does with each path. refit is the one step every driver has;
// the others are left empty where there is nothing to do. before, take and
// after run on the host's thread, in path order; refit, map, fit and finish
// may run on any thread, as PathRefit's. Each gets the path's place in its
// round (below kRoundPaths).
struct PathRefitSteps {
  // Once a path is read: sets the anchors the refit works on (none: the
  // path's), which decide whether a round is worth the workers. An error it
  // answers ends the run as a failed read does.
  ErrorFunction<AIErr(size_t path, std::span<const AIPathSegment> source, bool closed, int64_t* anchors)> before;
  std::function<int32_t(size_t path, std::span<AIPathSegment> source, bool closed, AIPathSegment* out)> refit;
  // A round of few long paths (fewer than the pool's workers, with at least
  // kParallelAnchors pieces), with these three given, is refit in two steps
  // rather than a path a worker: mapRoom makes room, here, for the probes of
  // the round's pieces (kProbes a piece; an error ends the run before any
  // path of the round is written); every worker then maps an equal share of
  // the round's pieces, map(path, worker, source, closed, first, count,
  // probes) mapping the pieces first..first + count - 1 of the path into
  // probes; then fit takes refit's place, each path fitted from its probes.
  ErrorFunction<AIErr(size_t probes, piece_refit::MappedProbe** room)> mapRoom;
  std::function<void(size_t path, size_t worker, std::span<const AIPathSegment> source, bool closed, int32_t first,
                     int32_t count, piece_refit::MappedProbe* probes)>
      map;
  std::function<int32_t(size_t path, std::span<AIPathSegment> source, bool closed, AIPathSegment* out,
                        const piece_refit::MappedProbe* probes)>
      fit;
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

// Refits the reader's paths a round at a time: read here (a copying reader's
// copies packed in the slots' sources, one a round with one slot); refit on
// the worker pool (here alone when the round has fewer than
// kParallelAnchors), each worker taking the round's next path as it comes
// free and packing its refit behind its last in its slot's out; written here
// in their order, each as soon as it is refit while the workers go on with
// later paths. Stops at the first error: no later path is written.
[[nodiscard]] AIErr refitPathRounds(RoundPaths& paths, std::span<const RefitSlot> slots, const PathRefitSteps& steps);
