#include "_3DTransform.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <span>

#include "_3DKindTransforms.h"
#include "_3DMath.h"
#include "_3DTDerived.h"
#include "core/HostBlock.h"
#include "framework/Suites.h"
#include "livegroups/common/WorkBound.h"
#include "tools/common/BezierRefit.h"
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
  AIArtHandle child = nullptr;
  if (AIErr err = sAIArt->GetArtFirstChild(art, &child)) return err;
  while (child) {
    if (AIErr err = sAIArt->GetArtType(child, &type)) return err;
    if (type == kGroupArt || type == kCompoundPathArt) {
      if (AIErr err = getAllEachPath(child, list, count)) return err;
    } else if (type == kPathArt) {
      if (AIErr err = appendPath(child, list, count)) return err;
    }
    if (AIErr err = sAIArt->GetArtSibling(child, &child)) return err;
  }
  return kNoErr;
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

int32_t piecesOf(const PathInfo& path) {
  const int32_t n = std::max(path.segCount, 0);
  return n < 2 ? 0 : path.closed ? n : n - 1;
}

// Maps source into out (room for kSegmentBufferCount) through walked, a copy
// of its segments that the refit overwrites; probes, when given, are its
// pieces' probes mapped beforehand. Answers the count of out, 0 when the path
// cannot be refitted; *depth gets the nearest mapped anchor's z.
int32_t refitInto(const _3DTFilterParams* record, const PathInfo& source, AIPathSegment* walked, AIPathSegment* out,
                  const MappedProbe* probes, double* depth, AIErr* memberError) {
  // The refit overwrites the in handles of the copy it walks; a path left
  // untransformed must come out as its source.
  const int32_t n = std::max(source.segCount, 0);
  if (n > 0) std::memcpy(walked, source.segs, sizeof(AIPathSegment) * size_t(n));
  *memberError = kNoErr;
  // A long path's shares each raise a depth of their own.
  std::array<double, WorkerPool::kMaxWorkers> depths;
  depths.fill(-k3DHuge);
  const auto memberOf = [record, &depths](size_t share) { return SpaceMember{{}, record, &depths[share]}; };
  const std::span<AIPathSegment> path(walked, size_t(n));
  const auto mapped = [probes](int32_t i) { return probes + size_t(i) * piece_refit::kProbes; };
  const int32_t count = probes ? fitMappedPath(memberOf, path, source.closed, out, mapped, memberError)
                               : refitPathWithMembers(memberOf, path, source.closed, out, memberError);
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

// A path's answer from a round: where its refit was written and what it gave.
struct RefitAnswer {
  AIPathSegment* out;
  int32_t count;
  double depth;
  AIErr error;
};

// One round of paths, from first to the end of the round. Each worker takes
// the next path as it comes free (pack) and writes its refit into its own
// window behind the one before, until the window's packing room is used: the
// paths are shared out as the workers finish, and the round waits for its
// slowest worker once for many paths. A round of fewer paths than workers but enough
// pieces (one long path) instead has every worker map an equal share of its
// pieces (mapShare), then each path fitted from them by a worker of its own
// (fitMapped); nearest[w][k] is the nearest anchor worker w mapped on the
// round's path k.
struct RefitRound {
  const _3DTFilterParams* record;
  const PathInfo* sources;
  AIPathSegment* outs;
  size_t window;  // the segments of each worker's window in outs
  AIPathSegment* walks;
  size_t longest;  // the segments of each worker's copy in walks
  int32_t packedRoom;
  int64_t first;
  int64_t end;
  std::atomic<int64_t> next;
  std::array<RefitAnswer, kRoundPaths> answers;
  // The answers stored, from first, into results, shared by storers workers.
  PathInfo* results;
  int64_t kept;
  size_t storers;
  // The mapped form's.
  size_t pieces;
  size_t workers;
  MappedProbe* probes;
  std::array<size_t, WorkerPool::kMaxWorkers> firstPiece;
  std::array<std::array<double, WorkerPool::kMaxWorkers>, WorkerPool::kMaxWorkers> nearest;

  // The paths the round answered, from first.
  int64_t taken() const { return std::min(next.load(), end) - first; }

  void pack(size_t w) {
    AIPathSegment* const out = outs + w * window;
    AIPathSegment* const walked = walks + w * longest;
    for (int32_t used = 0; used <= packedRoom;) {
      const int64_t i = next.fetch_add(1);
      if (i >= end) return;
      RefitAnswer& a = answers[size_t(i - first)];
      a.out = out + used;
      a.count = refitInto(record, sources[i], walked, a.out, nullptr, &a.depth, &a.error);
      if (a.error) return;
      used += std::max(a.count, 0);
    }
  }
  void mapShare(size_t w) {
    const size_t from = pieces * w / workers, to = pieces * (w + 1) / workers;
    for (size_t k = 0; k < size_t(end - first); ++k) {
      nearest[w][k] = -k3DHuge;
      const PathInfo& source = sources[first + int64_t(k)];
      const size_t begin = std::max(from, firstPiece[k]), last = std::min(to, firstPiece[k] + size_t(piecesOf(source)));
      if (begin >= last) continue;
      const SpaceMember member{{}, record, &nearest[w][k]};
      piece_loop::mapPieces(member, std::span<const AIPathSegment>(source.segs, size_t(source.segCount)),
                            int32_t(begin - firstPiece[k]), int32_t(last - begin),
                            probes + begin * piece_refit::kProbes);
    }
  }
  // The workers' shares of the answers stored after the round.
  void store(size_t w) {
    for (int64_t k = kept * int64_t(w) / int64_t(storers); k < kept * int64_t(w + 1) / int64_t(storers); ++k) {
      const RefitAnswer& a = answers[size_t(k)];
      copyRefit(sources[first + k], a.out, a.count, a.depth, &results[first + k]);
    }
  }
  void fitMapped(size_t k) {
    RefitAnswer& a = answers[k];
    a.out = outs + k * window;
    a.count = refitInto(record, sources[first + int64_t(k)], walks + k * longest, a.out,
                        probes + firstPiece[k] * piece_refit::kProbes, &a.depth, &a.error);
    for (size_t w = 0; w < workers; ++w) a.depth = std::max(a.depth, nearest[w][k]);
  }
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
  double depth = -k3DHuge;
  AIErr memberError = kNoErr;
  const int32_t count =
      refitInto(record, *source, reinterpret_cast<AIPathSegment*>(walked.get()), out, nullptr, &depth, &memberError);
  if (memberError) return memberError;
  if (AIErr err = reserveRefit(*source, count, result)) return err;
  copyRefit(*source, out, count, depth, result);
  return kNoErr;
}

// The working blocks are kept with the table, so that a drag's steps allocate
// nothing once the results have room. With enough anchors the paths are refit
// on the worker pool a round at a time and stored in their order up to the
// first that fails, so that the table is the same as with one thread; a round of fewer paths than
// workers but enough pieces (one long path) has its probes mapped by all the
// workers first.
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
  WorkerPool& pool = WorkerPool::shared();
  const size_t workers = anchors >= kParallelAnchors ? pool.size() : 1;
  const size_t slotCount = size_t(std::min<int64_t>(int64_t(workers), paths));
  const int32_t packedRoom = slotCount > 1 ? kPackedRoom : 0;
  const size_t window = size_t(kSegmentBufferCount + packedRoom);
  if (AIErr err = keepBlock(&table->refitOuts, sizeof(AIPathSegment) * window * slotCount, "transform sgs")) return err;
  if (AIErr err = keepBlock(&table->refitWalks, sizeof(AIPathSegment) * size_t(longest) * slotCount, "segs buffer"))
    return err;
  const PathInfo* sources = table->sourcePaths;
  RefitRound round{};
  round.record = record;
  round.sources = sources;
  round.outs = static_cast<AIPathSegment*>(table->refitOuts);
  round.window = window;
  round.walks = static_cast<AIPathSegment*>(table->refitWalks);
  round.longest = size_t(longest);
  round.packedRoom = packedRoom;
  round.workers = workers;
  round.results = table->resultPaths;
  // One reference each, so that the pool's calls allocate nothing.
  const auto pack = [&round](size_t w) { round.pack(w); };
  const auto mapShare = [&round](size_t w) { round.mapShare(w); };
  const auto fitMapped = [&round](size_t k) { round.fitMapped(k); };
  const auto store = [&round](size_t w) { round.store(w); };
  WorkBudget made;
  for (int64_t first = 0; first < paths; first += round.taken()) {
    round.first = first;
    round.end = std::min(paths, first + int64_t(kRoundPaths));
    round.next = first;
    size_t pieces = 0;
    for (int64_t i = first; i < round.end && size_t(i - first) < workers; ++i) {
      round.firstPiece[size_t(i - first)] = pieces;
      pieces += size_t(piecesOf(sources[i]));
    }
    if (paths - first < int64_t(workers) && pieces >= size_t(kParallelAnchors)) {
      if (AIErr err =
              keepBlock(&table->mappedProbes, sizeof(MappedProbe) * piece_refit::kProbes * pieces, "mapped probes"))
        return err;
      round.probes = static_cast<MappedProbe*>(table->mappedProbes);
      round.pieces = pieces;
      pool.run(workers, mapShare);
      round.next = round.end;
      if (round.end - first > 1)
        pool.run(size_t(round.end - first), fitMapped);
      else
        round.fitMapped(0);
    } else if (slotCount > 1) {
      pool.run(slotCount, pack);
    } else {
      round.pack(0);
    }
    // The answers are stored in path order up to the first that fails; the
    // blocks are made room for here, the copies shared by the workers.
    AIErr failed = kNoErr;
    for (round.kept = 0; round.kept < round.taken(); ++round.kept) {
      const RefitAnswer& a = round.answers[size_t(round.kept)];
      const PathInfo& source = sources[first + round.kept];
      failed = a.error;
      if (!failed) failed = made.charge(a.count > 0 ? a.count : source.segCount);
      if (!failed) failed = reserveRefit(source, a.count, &round.results[first + round.kept]);
      if (failed) break;
    }
    round.storers = round.kept > 1 ? slotCount : 1;
    if (round.storers > 1)
      pool.run(round.storers, store);
    else
      round.store(0);
    if (failed) return failed;
  }
  return kNoErr;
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
