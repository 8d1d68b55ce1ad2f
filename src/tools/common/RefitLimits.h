// The limits that make the refit's buffers safe to pack, in one place, with
// the relations between them checked when compiling.
//
// piece  a Bezier of a path, from one anchor to the next (a closed path's
//        last one back to its first).
// run    pieces refit one after another into one output buffer.
// share  one of the runs a long path is cut into, each on a worker of its
//        own, their segments joined after.
// part   the stretch of the output buffer a share writes into: the buffer
//        divided by the shares.
// round  the paths read at once by its reader (at most kRoundPaths: the
//        document's paths, the 3D engine's table; PathDriverRun.h), their
//        copies packed one after another in the workers' slots; a round
//        of fewer paths than workers with at least kParallelAnchors pieces
//        may have every piece's probes mapped by all the workers first.
// pass   the refits of a round the workers' room holds, each worker taking
//        the next path as it comes free; written in path order before the
//        next pass.
// room   what a slot holds beyond one path's worth: the copies of further
//        paths start while it lasts, and a worker's further refits.
#pragma once
#include <cstddef>
#include <cstdint>
#include <limits>

// A path has at most this many segments (its count is an int16_t).
inline constexpr size_t kLongestPath = std::numeric_limits<int16_t>::max();

// The segments of one refit's output buffer (g->segmentBuffer, a worker's
// own): a run writes here.
constexpr int kSegmentBufferCount = 32000;

// A path never gets more segments than this from a driver.
constexpr int32_t kMaxDriverSegments = 31998;

// Room in a slot beyond one path's, so that a round packs several short
// paths in it, and a worker several refits that each make thousands of
// anchors (a covering Roughening step), so that it waits for the host's
// writes fewer times.
inline constexpr int32_t kPackedRoom = 16384;
// The segments of a slot's source.
inline constexpr size_t kSlotSources = kLongestPath + kPackedRoom;
// The paths a round reads at most.
inline constexpr size_t kRoundPaths = 512;

// A round of paths with fewer anchors is refit on the calling thread alone:
// handing it to the workers would cost more than it saves.
constexpr int64_t kParallelAnchors = 4000;

namespace piece_loop {
// The last output index at which a source piece may start: the piece and
// an anchor its pre-split adds still fit.
constexpr int32_t kLastPieceStart = kSegmentBufferCount - 3;
}  // namespace piece_loop

// Halving a piece adds an anchor behind the last while the count is at most
// the cap, and indices into the buffer pass as int16_t.
static_assert(kMaxDriverSegments + 2 <= kSegmentBufferCount);
static_assert(kSegmentBufferCount - 1 <= std::numeric_limits<int16_t>::max());
// A result the driver keeps fits a path.
static_assert(size_t(kMaxDriverSegments) <= kLongestPath);
// A piece started at the last start writes three segments at most.
static_assert(piece_loop::kLastPieceStart + 2 < kSegmentBufferCount);
// A copy starts in a slot's source while at most kPackedRoom of it is used:
// any path fits behind.
static_assert(kSlotSources >= size_t(kPackedRoom) + kLongestPath);
