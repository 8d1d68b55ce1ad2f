#include "_3DTransform.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <limits>
#include <span>

#include "_3DKindTransforms.h"
#include "_3DMath.h"
#include "_3DTDerived.h"
#include "core/ArtChildren.h"
#include "core/HostBlock.h"
#include "framework/Suites.h"
#include "livegroups/common/WorkBound.h"
#include "tools/common/BezierRefit.h"
#include "tools/common/PathDriverRun.h"
#include "tools/common/PieceLoopWith.h"
#include "tools/common/RefitLimits.h"
#include "tools/common/WorkerPool.h"

namespace {

constexpr const char* kListBlockName = "AIArtHandle";
constexpr const char* kGrownListBlockName = "+AIArtHandle";

AIErr allocate(size_t bytes, const char* name, void** block) {
  if (AIErr err = sAIBlockAlloc->AllocateBlock(bytes, name, block)) return err;
  return *block ? kNoErr : kOutOfMemoryErr;
}

void dispose(void* block) {
  if (block) ignoreError(sAIBlockAlloc->DisposeBlock(block), DropReason::nobodyToAnswer);
}

// A copy of count segments in a new block.
[[nodiscard]] AIErr copySegments(const AIPathSegment* from, int32_t count, const char* name, AIPathSegment** to) {
  void* block = nullptr;
  if (AIErr err = allocate(sizeof(AIPathSegment) * size_t(std::max(count, 1)), name, &block)) return err;
  if (count > 0) std::memcpy(block, from, sizeof(AIPathSegment) * size_t(count));
  *to = static_cast<AIPathSegment*>(block);
  return kNoErr;
}

// Room for one more handle: the list doubles when full.
[[nodiscard]] AIErr growList(AIArtHandle** list, int count) {
  size_t bytes = 0;
  if (AIErr err = sAIBlockAlloc->GetBlockSize(*list, &bytes)) return err;
  const size_t capacity = bytes / sizeof(AIArtHandle);
  if (size_t(count) < capacity) return kNoErr;
  void* grown = nullptr;
  if (AIErr err = allocate(bytes * 2, kGrownListBlockName, &grown)) return err;
  std::memcpy(grown, *list, bytes);
  dispose(*list);
  *list = static_cast<AIArtHandle*>(grown);
  return kNoErr;
}

[[nodiscard]] AIErr appendPath(AIArtHandle path, AIArtHandle** list, int* count) {
  if (AIErr err = growList(list, *count)) return err;
  (*list)[(*count)++] = path;
  return kNoErr;
}

void unite(AIRealRect* into, const AIRealRect& r) {
  into->left = std::min(into->left, r.left);
  into->right = std::max(into->right, r.right);
  into->top = std::max(into->top, r.top);
  into->bottom = std::min(into->bottom, r.bottom);
}

void freeEntries(PathInfo* entries, int64_t count) {
  if (!entries) return;
  for (int64_t i = 0; i < count; ++i) dispose(entries[i].segs);
  dispose(entries);
}

// Steps shared by the one-go and the split forms: the targets, their table and
// the record's bounds-dependent fields (resultsCopied as setupPathsInfo takes
// it). *collected is false when the bounds are a single point (nothing to do).
[[nodiscard]] AIErr collect(AIArtHandle art, _3DTFilterParams* record, AIArtHandle** list, int* count, bool* collected,
              bool resultsCopied) {
  *collected = false;
  AIRealRect bounds{};
  if (AIErr err = getTargetPaths(art, list, count, &bounds)) return err;
  if (bounds.right == bounds.left && bounds.top == bounds.bottom) return kNoErr;
  PI* table = &g->pathsInfo;
  releasePathsInfo(table);
  table->bounds = bounds;
  table->pathCount = *count;
  if (AIErr err = setupPathsInfo(list, table, resultsCopied)) return err;
  setParmsByBounds(record, &bounds);
  setupCoreLoc(record);
  *collected = true;
  return kNoErr;
}

[[nodiscard]] AIErr writeBack(AIArtHandle const* list, const PI* table) {
  for (int64_t i = 0; i < table->pathCount; ++i) {
    const PathInfo& result = table->resultPaths[i];
    // A result is a refit into a buffer of kSegmentBufferCount or a copy of a
    // path's segments.
    static_assert(kSegmentBufferCount <= std::numeric_limits<int16_t>::max());
    const auto count = static_cast<int16_t>(result.segCount);
    if (AIErr err = sAIPath->SetPathSegments(list[i], 0, count, result.segs)) return err;
    if (AIErr err = sAIPath->SetPathSegmentCount(list[i], count)) return err;
  }
  return kNoErr;
}

}  // namespace

AIErr getAllEachPath(AIArtHandle art, AIArtHandle** list, int* count) {
  int16_t type = kUnknownArt;
  if (AIErr err = sAIArt->GetArtType(art, &type)) return err;
  if (type == kPathArt) return appendPath(art, list, count);
  return forEachLeafBelow(art, [&](AIArtHandle leaf, int16_t leafType) {
    return leafType == kPathArt ? appendPath(leaf, list, count) : kNoErr;
  });
}

AIErr getTargetPaths(AIArtHandle art, AIArtHandle** list, int* count, AIRealRect* bounds) {
  *count = 0;
  void* block = nullptr;
  if (AIErr err = allocate(sizeof(AIArtHandle), kListBlockName, &block)) return err;
  *list = static_cast<AIArtHandle*>(block);
  AIErr err = getAllEachPath(art, list, count);
  if (!err && *count == 0) err = kNoSelectionErr;
  for (int i = 0; !err && i < *count; ++i) {
    AIRealRect r{};
    err = sAIArt->GetArtTransformBounds((*list)[i], nullptr, kNoStrokeBounds, &r);
    if (i == 0)
      *bounds = r;
    else
      unite(bounds, r);
  }
  if (err) {
    dispose(*list);
    *list = nullptr;
    *count = 0;
  }
  return err;
}

AIErr setupPathsInfo(AIArtHandle* const* list, PI* table, bool resultsCopied) {
  const int64_t n = table->pathCount;
  void* results = nullptr;
  void* sources = nullptr;
  AIErr err = allocate(sizeof(PathInfo) * size_t(std::max<int64_t>(n, 1)), "paths info buffer", &results);
  if (!err) err = allocate(sizeof(PathInfo) * size_t(std::max<int64_t>(n, 1)), "paths info buffer", &sources);
  auto* result = static_cast<PathInfo*>(results);
  auto* source = static_cast<PathInfo*>(sources);
  for (int64_t i = 0; !err && i < n; ++i) {
    AIArtHandle path = (*list)[i];
    int16_t count = 0;
    AIBoolean closed = false;
    PathInfo& read = resultsCopied ? result[i] : source[i];
    err = sAIPath->GetPathSegmentCount(path, &count);
    if (!err)
      err = allocate(sizeof(AIPathSegment) * size_t(std::max<int16_t>(count, 1)), "segs buffer",
                     reinterpret_cast<void**>(&read.segs));
    if (!err && count > 0) err = sAIPath->GetPathSegments(path, 0, count, read.segs);
    if (!err && resultsCopied) err = copySegments(result[i].segs, count, "segs buffer", &source[i].segs);
    if (!err) err = sAIPath->GetPathClosed(path, &closed);
    if (err) break;
    source[i].segCount = count;
    result[i].segCount = resultsCopied ? count : 0;
    result[i].closed = source[i].closed = closed != 0;
    result[i].depth = source[i].depth = -k3DHuge;
  }
  if (err) {
    freeEntries(result, n);
    freeEntries(source, n);
    table->resultPaths = table->sourcePaths = nullptr;
    return err;
  }
  table->resultPaths = result;
  table->sourcePaths = source;
  return kNoErr;
}

void releasePathsInfo(PI* table) {
  if (table->resultPaths && table->sourcePaths) {
    freeEntries(table->resultPaths, table->pathCount);
    freeEntries(table->sourcePaths, table->pathCount);
  }
  table->pathCount = 0;
  table->bounds = {0, 0, 0, 0};
  table->resultPaths = table->sourcePaths = nullptr;
  releaseTransformBlocks(table);
}

void releaseTransformBlocks(PI* table) {
  for (void** block : {&table->refitOuts, &table->refitWalks, &table->mappedProbes}) {
    dispose(*block);
    *block = nullptr;
  }
}

namespace {

using piece_refit::MappedProbe;
using piece_refit::SpaceMember;

// A kept block grown to hold at least bytes (what it held is dropped); it
// stays as it was when the allocation fails.
[[nodiscard]] AIErr keepBlock(void** block, size_t bytes, const char* name) {
  if (*block) {
    size_t size = 0;
    if (AIErr err = sAIBlockAlloc->GetBlockSize(*block, &size)) return err;
    if (size >= bytes) return kNoErr;
  }
  void* grown = nullptr;
  if (AIErr err = allocate(bytes, name, &grown)) return err;
  dispose(*block);
  *block = grown;
  return kNoErr;
}

// Refits path, a copy the refit overwrites, into out (room for
// kSegmentBufferCount) through the record; probes, when given, are its
// pieces' probes mapped beforehand. Answers the count of out, 0 when the
// path cannot be refitted (the error of a member that failed in
// *memberError); *depth gets the nearest mapped anchor's z. On any thread:
// it reads the record and nothing else of the host's.
int32_t refitSpacePath(const _3DTFilterParams& record, std::span<AIPathSegment> path, bool closed, AIPathSegment* out,
                       const MappedProbe* probes, double* depth, AIErr* memberError) {
  *memberError = kNoErr;
  // A long path's shares each raise a depth of their own.
  std::array<double, WorkerPool::kMaxWorkers> depths;
  depths.fill(-k3DHuge);
  const auto memberOf = [&record, &depths](size_t share) { return SpaceMember{{}, &record, &depths[share]}; };
  const int32_t count = refitPathWith(memberOf, path, closed, out, memberError, probes);
  *depth = *std::max_element(depths.begin(), depths.end());
  return count;
}

// Gives result's block room for a refit's answer: count segments, or the
// source's when the count is 0. The block is reused when it has room.
[[nodiscard]] AIErr reserveRefit(const PathInfo& source, int32_t count, PathInfo* result) {
  const int32_t n = count > 0 ? count : source.segCount;
  return keepBlock(reinterpret_cast<void**>(&result->segs), sizeof(AIPathSegment) * size_t(std::max(n, 1)),
                   "transform segs");
}

// Stores a refit's answer in result, which has room for it (reserveRefit):
// out's count segments, or a copy of the source when the count is 0. Calls
// no suite, so that the workers store a round's answers.
void copyRefit(const PathInfo& source, const AIPathSegment* out, int32_t count, double depth, PathInfo* result) {
  const int32_t n = count > 0 ? count : source.segCount;
  const AIPathSegment* from = count > 0 ? out : source.segs;
  if (n > 0) std::memcpy(result->segs, from, sizeof(AIPathSegment) * size_t(n));
  result->segCount = n;
  result->closed = source.closed;
  result->depth = count > 0 ? depth : source.depth;
}

// The table as the reader and writer of the paths' one round (refitPathRounds),
// and the steps of its refit. Every path joins, one the refit leaves too, and
// stays where the table keeps it. Each path's answer is taken here in path
// order up to the first failure (take): the member's error, the work bound's
// charge, a result block that cannot grow; then stored into its block on any
// thread (finish); the write reports the failure, which ends the run there,
// the paths after it keeping what they held. The workers run only refit,
// map, fit and finish, which read the record's copy taken here, the table's
// blocks and the round's own arrays: never the globals or the caller's
// record.
class TableRound final : public RoundPaths {
 public:
  TableRound(const _3DTFilterParams& record, PI* table)
      : record_(record), table_(table), sources_(table->sourcePaths), results_(table->resultPaths) {
    // Each captures one pointer: the std::functions keep it without allocating.
    steps_.refit = [this](size_t k, std::span<AIPathSegment> path, bool closed, AIPathSegment* out) {
      return refitSpacePath(record_, path, closed, out, nullptr, &depths_[k], &errors_[k]);
    };
    steps_.mapRoom = [this](size_t probes, MappedProbe** room) { return mapRoom(probes, room); };
    steps_.map = [this](size_t k, size_t w, std::span<const AIPathSegment> path, bool, int32_t first, int32_t count,
                        MappedProbe* probes) {
      piece_loop::mapPieces(SpaceMember{{}, &record_, &nearest_[w][k]}, path, first, count, probes);
    };
    steps_.fit = [this](size_t k, std::span<AIPathSegment> path, bool closed, AIPathSegment* out,
                        const MappedProbe* probes) {
      const int32_t count = refitSpacePath(record_, path, closed, out, probes, &depths_[k], &errors_[k]);
      for (const auto& nearest : nearest_) depths_[k] = std::max(depths_[k], nearest[k]);
      return count;
    };
    steps_.take = [this](size_t k, const AIPathSegment*, int32_t count) { take(k, count); };
    steps_.finish = [this](size_t k, AIPathSegment* out, int32_t count) {
      if (!failures_[k]) copyRefit(sources_[entries_[k]], out, count, depths_[k], &results_[entries_[k]]);
    };
  }
  TableRound(const TableRound&) = delete;
  TableRound& operator=(const TableRound&) = delete;

  const PathRefitSteps& steps() const { return steps_; }

  size_t size() const override { return size_t(table_->pathCount); }
  bool copies() const override { return false; }
  [[nodiscard]] AIErr read(size_t entry, std::span<AIPathSegment>, RoundPath* path, bool* joins) override {
    entries_[path->place] = entry;
    const PathInfo& source = sources_[entry];
    path->segments = source.segs;
    path->count = std::max(source.segCount, 0);
    path->closed = source.closed;
    *joins = true;
    return kNoErr;
  }
  [[nodiscard]] AIErr write(const RoundPath& path, const AIPathSegment*, int32_t) override {
    return failures_[path.place];
  }

 private:
  // The path's answer taken in path order: its failure, or its block made
  // room for. Once a path has failed, those after it take nothing.
  void take(size_t k, int32_t count) {
    const PathInfo& source = sources_[entries_[k]];
    AIErr& failure = failures_[k];
    failure = failed_;
    if (!failure) failure = errors_[k];
    if (!failure) failure = made_.charge(count > 0 ? count : source.segCount);
    if (!failure) failure = reserveRefit(source, count, &results_[entries_[k]]);
    failed_ = failure;
  }

  // The probes of a round of few long paths, in a block kept with the table;
  // the nearest anchors its mapping finds start unknown.
  [[nodiscard]] AIErr mapRoom(size_t probes, MappedProbe** room) {
    for (auto& nearest : nearest_) nearest.fill(-k3DHuge);
    if (AIErr err = keepBlock(&table_->mappedProbes, sizeof(MappedProbe) * probes, "mapped probes")) return err;
    *room = static_cast<MappedProbe*>(table_->mappedProbes);
    return kNoErr;
  }

  const _3DTFilterParams record_;
  PI* const table_;
  const PathInfo* const sources_;
  PathInfo* const results_;
  PathRefitSteps steps_;
  WorkBudget made_;
  // The first failure taken.
  AIErr failed_ = kNoErr;
  // By a path's place in its round: its entry in the table, its refit's
  // depth and member error, and what was taken for it.
  std::array<size_t, kRoundPaths> entries_{};
  std::array<double, kRoundPaths> depths_{};
  std::array<AIErr, kRoundPaths> errors_{};
  std::array<AIErr, kRoundPaths> failures_{};
  // nearest_[w][k]: the nearest anchor worker w mapped on the round's path k.
  std::array<std::array<double, WorkerPool::kMaxWorkers>, WorkerPool::kMaxWorkers> nearest_;
};

}  // namespace

AIErr transformPath(_3DTFilterParams* record, const PathInfo* source, PathInfo* result) {
  HostBlock buffer(sizeof(AIPathSegment) * kSegmentBufferCount, "transform sgs");
  if (AIErr err = buffer.error()) return err;
  if (!buffer.get()) return kOutOfMemoryErr;
  HostBlock walked(sizeof(AIPathSegment) * size_t(std::max(source->segCount, 1)), "segs buffer");
  if (AIErr err = walked.error()) return err;
  if (!walked.get()) return kOutOfMemoryErr;
  auto* out = reinterpret_cast<AIPathSegment*>(buffer.get());
  // The refit overwrites the in handles of the copy it walks; a path left
  // untransformed must come out as its source.
  auto* path = reinterpret_cast<AIPathSegment*>(walked.get());
  const int32_t n = std::max(source->segCount, 0);
  if (n > 0) std::memcpy(path, source->segs, sizeof(AIPathSegment) * size_t(n));
  double depth = -k3DHuge;
  AIErr memberError = kNoErr;
  const int32_t count = refitSpacePath(*record, {path, size_t(n)}, source->closed, out, nullptr, &depth, &memberError);
  if (memberError) return memberError;
  if (AIErr err = reserveRefit(*source, count, result)) return err;
  copyRefit(*source, out, count, depth, result);
  return kNoErr;
}

// The working blocks are kept with the table, so that a drag's steps allocate
// nothing once the results have room: each worker's output room and its copy
// of the path it refits, the probes of a round of few long paths. The paths
// go through the drags' one round (refitPathRounds), the table its reader and
// writer: with enough anchors refit on the worker pool, and stored in their
// order up to the first that fails, so that the table is the same as with
// one thread; a round of fewer paths than workers but enough pieces (one long
// path) has its probes mapped by all the workers first.
AIErr doTransform(_3DTFilterParams* record, PI* table, short kind) {
  const AIErr setup = setupOfKind_3DT(kind, record->whichRot)(record);
  if (setup != kNoErr && setup != k3DDegenerateRadius) return setup;
  const int64_t paths = table->pathCount;
  if (paths <= 0) return kNoErr;
  int64_t anchors = 0;
  int32_t longest = 1;
  for (int64_t i = 0; i < paths; ++i) {
    anchors += std::max(table->sourcePaths[i].segCount, 0);
    longest = std::max(longest, table->sourcePaths[i].segCount);
  }
  const size_t workers = anchors >= kParallelAnchors ? WorkerPool::shared().size() : 1;
  const size_t slotCount = size_t(std::min<int64_t>(int64_t(workers), paths));
  const int32_t packedRoom = slotCount > 1 ? kPackedRoom : 0;
  const size_t window = size_t(kSegmentBufferCount + packedRoom);
  if (AIErr err = keepBlock(&table->refitOuts, sizeof(AIPathSegment) * window * slotCount, "transform sgs")) return err;
  if (AIErr err = keepBlock(&table->refitWalks, sizeof(AIPathSegment) * size_t(longest) * slotCount, "segs buffer"))
    return err;
  std::array<RefitSlot, WorkerPool::kMaxWorkers> slots;
  for (size_t w = 0; w < slotCount; ++w)
    slots[w] = {static_cast<AIPathSegment*>(table->refitWalks) + w * size_t(longest),
                static_cast<AIPathSegment*>(table->refitOuts) + w * window, packedRoom};
  // The workers read the record's copy, taken once its kind is set up.
  TableRound round(*record, table);
  return refitPathRounds(round, {slots.data(), slotCount}, round.steps());
}

int compare(const _3DStackItem* a, const _3DStackItem* b) {
  return a->depth > b->depth ? 1 : a->depth < b->depth ? -1 : 0;
}

AIErr reorderPath(AIArtHandle group, AIArtHandle* const* list, const PI* table) {
  const int64_t n = table->pathCount;
  HostBlock block(sizeof(_3DStackItem) * size_t(std::max<int64_t>(2 * n, 1)), "reorder buffer");
  if (AIErr err = block.error()) return err;
  auto* items = reinterpret_cast<_3DStackItem*>(block.get());
  int itemCount = 0;
  AILayerHandle groupLayer = nullptr;
  if (AIErr err = sAIArt->GetLayerOfArt(group, &groupLayer)) return err;

  // A run of paths in one container inside the group is one item, as deep as
  // its nearest path.
  AIArtHandle container = group;
  double runDepth = -k3DHuge;
  auto closeRun = [&] {
    if (container == group) return;
    items[itemCount++] = {container, runDepth};
    runDepth = -k3DHuge;
    container = group;
  };
  for (int64_t i = 0; i < n; ++i) {
    AIArtHandle path = (*list)[i];
    AILayerHandle layer = nullptr;
    if (AIErr err = sAIArt->GetLayerOfArt(path, &layer)) return err;
    if (layer != groupLayer) return k3DLayerErr;
    AIArtHandle parent = nullptr;
    if (AIErr err = sAIArt->GetArtParent(path, &parent)) return err;
    const double depth = table->resultPaths[i].depth;
    if (container != group && parent == container) {
      runDepth = std::max(runDepth, depth);
      continue;
    }
    closeRun();
    int16_t type = kUnknownArt;
    if (parent == group) {
      items[itemCount++] = {path, depth};
    } else if (parent && !sAIArt->GetArtType(parent, &type) && (type == kGroupArt || type == kCompoundPathArt)) {
      container = parent;
      runDepth = depth;
    }
  }
  closeRun();

  // Equal depths keep their order, so that a result repeats.
  std::stable_sort(items, items + itemCount,
                   [](const _3DStackItem& a, const _3DStackItem& b) { return compare(&a, &b) < 0; });
  for (int k = 0; k < itemCount; ++k) {
    AIArtHandle parent = nullptr;
    if (AIErr err = sAIArt->GetArtParent(items[k].art, &parent)) return err;
    if (parent != group) continue;
    if (AIErr err = sAIArt->ReorderArt(items[k].art, kPlaceInsideOnTop, group)) return err;
  }
  return kNoErr;
}

AIErr go_3DTransform(AIArtHandle art, _3DTFilterParams* record) {
  AIArtHandle* list = nullptr;
  int count = 0;
  bool collected = false;
  // Transformed in one go: every result is the refit's, so none starts as a copy.
  AIErr err = collect(art, record, &list, &count, &collected, false);
  PI* table = &g->pathsInfo;
  if (!err && collected) err = doTransform(record, table, record->whatEffect);
  if (!err && collected) err = writeBack(list, table);
  if (!err && collected && count >= 2 && record->whatEffect != k3DSimpleRotation && record->whichRot != 0)
    err = reorderPath(art, &list, table);
  releasePathsInfo(table);
  dispose(list);
  return err;
}

AIErr pre_3DTransform(AIArtHandle art, _3DTFilterParams* record) {
  AIArtHandle* list = nullptr;
  int count = 0;
  bool collected = false;
  const AIErr err = collect(art, record, &list, &count, &collected, true);
  dispose(list);
  return err;
}
