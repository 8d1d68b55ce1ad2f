#include "PathDriverRun.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <limits>

#include "RefitLimits.h"
#include "WorkerPool.h"
#include "framework/Suites.h"

AIErr readDriverPath(AIArtHandle art, std::span<AIPathSegment> copy, DriverPath* path) {
  *path = {art};
  if (AIErr err = sAIPath->GetPathSegmentCount(art, &path->count)) return err;
  if (path->count < 2) return kNoErr;
  if (AIErr err = sAIPath->GetPathSegments(art, 0, path->count, copy.data())) return err;
  AIBoolean closed = false;
  if (AIErr err = sAIPath->GetPathClosed(art, &closed)) return err;
  path->closed = closed != 0;
  return kNoErr;
}

AIErr writeDriverPath(const DriverPath& path, const AIPathSegment* out, bool* written, bool selects) {
  if (path.written == 0) return kNoErr;
  *written = true;
  // A driver writes at most its buffer's segments.
  static_assert(kSegmentBufferCount <= std::numeric_limits<int16_t>::max());
  const auto count = static_cast<int16_t>(path.written);
  // Written first, then cut to length: the host copies only the new segments,
  // where a count set first would copy the old ones to be overwritten.
  if (AIErr err = sAIPath->SetPathSegments(path.art, 0, count, out)) return err;
  if (AIErr err = sAIPath->SetPathSegmentCount(path.art, count)) return err;
  return selects ? sAIArt->SetArtUserAttr(path.art, kArtSelected, kArtFullySelected) : kNoErr;
}

AIErr allocateSegments(size_t count, const char* name, AIPathSegment** block) {
  void* memory = nullptr;
  if (AIErr err = sAIBlockAlloc->AllocateBlock(sizeof(AIPathSegment) * count, name, &memory)) return err;
  *block = static_cast<AIPathSegment*>(memory);
  return kNoErr;
}

void disposeSegments(AIPathSegment*& block) {
  if (block) ignoreError(sAIBlockAlloc->DisposeBlock(block), DropReason::nobodyToAnswer);
  block = nullptr;
}

AIErr ArtPaths::read(size_t entry, std::span<AIPathSegment> copy, RoundPath* path, bool* joins) {
  *joins = false;
  int16_t type = kUnknownArt;
  if (AIErr err = sAIArt->GetArtType(arts_[entry], &type)) return err;
  if (type != kPathArt) return kNoErr;
  DriverPath read;
  if (AIErr err = readDriverPath(arts_[entry], copy, &read)) return err;
  *joins = read.count >= 2;
  path->segments = copy.data();
  path->count = read.count;
  path->closed = read.closed;
  return kNoErr;
}

AIErr ArtPaths::write(const RoundPath& path, const AIPathSegment* out, int32_t count) {
  const DriverPath written = {arts_[path.entry], static_cast<int16_t>(path.count), path.closed, count};
  return writeDriverPath(written, out, written_, selects_);
}

namespace {

// A path read in a round: its copy in a slot's source (none: it stays where
// its reader keeps it), the work its refit does, the first of its pieces
// among the round's (a round of few long paths), where the refit was
// written and its answer.
struct ReadPath {
  RoundPath path;
  AIPathSegment* source;
  int64_t worked;
  size_t firstPiece;
  AIPathSegment* out;
  int32_t count;
};

// The pieces of a path: one an anchor, the last to the first when closed.
size_t piecesOf(const RoundPath& path) {
  return path.count < 2 ? 0 : size_t(path.closed ? path.count : path.count - 1);
}

// Where a path of a pass stands. A stage is stored with release and loaded
// with acquire, so that the thread that goes on with the path sees its
// segments as the last one left them.
enum PassStage : uint8_t { kPathWaiting, kPathRefit, kPathFinished };

// What a thread of a pass with nothing to do waits on, instead of spinning
// on a core the others need: a count bumped after every change another
// thread may be waiting for. A waiter reads the count, looks for work, and
// waits only while the count is still the one it read, so that a change made
// after its look wakes it. std::atomic::wait spins briefly, then sleeps in
// the kernel; notify costs little while nobody sleeps.
class PassSignal {
 public:
  // Acquire: pairs with moved()'s release, so that the changes counted so
  // far are seen by the look for work that follows.
  uint32_t seen() const { return count_.load(std::memory_order_acquire); }
  void moved() {
    count_.fetch_add(1, std::memory_order_release);
    count_.notify_all();
  }
  // Returns once the count differs from seen (it may also return early).
  void waitPast(uint32_t seen) const { count_.wait(seen, std::memory_order_acquire); }

 private:
  std::atomic<uint32_t> count_ = 0;
};

// A worker's share of a pass: its slot, the room it used in the slot's out,
// and whether it may still start a refit.
struct PassWorker {
  size_t slot;
  int32_t used = 0;
  bool claiming = true;
};

// A round's paths, refit in passes from next on: each worker packs its
// refits in its slot's out while its room holds them, so that the round
// waits for its slowest worker once for many short paths. In a pass on the
// pool, the host's thread takes and writes each path in order as soon as
// it is ready, while the workers go on refitting the pass's later paths and
// finishing those taken. A round of few long paths has its probes mapped
// first (mapShare), then each path fitted from them in its passes.
struct PathRound {
  const PathRefitSteps& steps;
  RoundPaths& reader;
  std::span<const RefitSlot> slots;
  std::array<ReadPath, kRoundPaths> paths{};
  size_t count = 0;
  // The round's probes, mapped before its passes (null: each path refit).
  piece_refit::MappedProbe* probes = nullptr;
  size_t pieces = 0;
  std::atomic<size_t> next = 0;
  // The pass's first path.
  size_t first = 0;
  std::array<std::atomic<uint8_t>, kRoundPaths> stages{};
  // The paths taken so far, from the first: those below are open to finish.
  std::atomic<size_t> taken = 0;
  std::atomic<size_t> nextFinish = 0;
  // The workers that may still start a refit in this pass.
  std::atomic<size_t> claiming = 0;
  // Set at the first failed write, so that the workers stop early.
  std::atomic<bool> stopped = false;
  AIErr writeError = kNoErr;
  PassSignal signal{};

  // The paths refit so far, from the first. Relaxed: read once the claiming
  // workers are seen gone (claiming's acquire), or after the pool's join.
  size_t refitted() const { return std::min(next.load(std::memory_order_relaxed), count); }

  // Refits the round's next path behind the worker's last while its room
  // holds one; false once it has no room or the round no path left.
  bool refitNext(PassWorker& worker) {
    if (!worker.claiming) return false;
    const RefitSlot& slot = slots[worker.slot];
    // Relaxed: it only hands out indices; the paths' copies were made before
    // the pass started.
    const size_t k = worker.used <= slot.packedRoom ? next.fetch_add(1, std::memory_order_relaxed) : count;
    if (k >= count) {
      worker.claiming = false;
      // Release: whoever sees the count reach 0 sees next's last value and
      // this worker's last stage.
      claiming.fetch_sub(1, std::memory_order_release);
      signal.moved();
      return false;
    }
    ReadPath& p = paths[k];
    p.out = slot.out + worker.used;
    // A path its reader keeps is refit from the worker's own copy.
    AIPathSegment* source = p.source;
    if (!source) {
      source = slot.source;
      if (p.path.count > 0) std::memcpy(source, p.path.segments, sizeof(AIPathSegment) * size_t(p.path.count));
    }
    const std::span<AIPathSegment> copy(source, size_t(p.path.count));
    p.count = probes ? steps.fit(k, copy, p.path.closed, p.out, probes + p.firstPiece * piece_refit::kProbes)
                     : steps.refit(k, copy, p.path.closed, p.out);
    worker.used += std::max(p.count, 0);
    stages[k].store(kPathRefit, std::memory_order_release);
    signal.moved();
    return true;
  }

  void pack(size_t w) {
    PassWorker worker{w};
    while (refitNext(worker)) {
    }
  }

  // Finishes the next path taken and not yet claimed, if there is one.
  bool finishNext() {
    // Relaxed: nextFinish only hands out indices; what a finish reads comes
    // with taken's acquire, which pairs with the host's release of it.
    size_t k = nextFinish.load(std::memory_order_relaxed);
    while (k < taken.load(std::memory_order_acquire)) {
      if (!nextFinish.compare_exchange_weak(k, k + 1, std::memory_order_relaxed)) continue;
      steps.finish(k, paths[k].out, paths[k].count);
      stages[k].store(kPathFinished, std::memory_order_release);
      signal.moved();
      return true;
    }
    return false;
  }

  void take(size_t k) {
    if (steps.take) steps.take(k, paths[k].out, paths[k].count);
  }

  bool write(size_t k) {
    ReadPath& p = paths[k];
    if (steps.after) p.count = steps.after(p.out, p.count, p.path.count);
    writeError = reader.write(p.path, p.out, p.count);
    return writeError == kNoErr;
  }

  // Worker w's equal share of the round's pieces mapped, into the probes.
  void mapShare(size_t w, size_t workers) {
    const size_t from = pieces * w / workers, to = pieces * (w + 1) / workers;
    for (size_t k = 0; k < count; ++k) {
      const ReadPath& p = paths[k];
      const size_t begin = std::max(from, p.firstPiece), last = std::min(to, p.firstPiece + piecesOf(p.path));
      if (begin >= last) continue;
      steps.map(k, w, {p.path.segments, size_t(p.path.count)}, p.path.closed, int32_t(begin - p.firstPiece),
                int32_t(last - begin), probes + begin * piece_refit::kProbes);
    }
  }

  // A round of fewer paths than the pool's workers but with enough pieces,
  // when the steps map: the round's probes mapped by every worker.
  [[nodiscard]] AIErr mapFew() {
    probes = nullptr;
    WorkerPool& pool = WorkerPool::shared();
    if (!steps.map || !steps.fit || !steps.mapRoom || count == 0 || count >= pool.size() || WorkerPool::onWorker())
      return kNoErr;
    pieces = 0;
    for (size_t k = 0; k < count; ++k) {
      paths[k].firstPiece = pieces;
      pieces += piecesOf(paths[k].path);
    }
    if (pieces < size_t(kParallelAnchors)) return kNoErr;
    piece_refit::MappedProbe* room = nullptr;
    if (AIErr err = steps.mapRoom(pieces * piece_refit::kProbes, &room)) return err;
    probes = room;
    // Two words: the pool's std::function keeps them without allocating.
    const size_t workers = pool.size();
    pool.run(workers, [this, workers](size_t w) { mapShare(w, workers); });
    return kNoErr;
  }

  // A pass here alone (a long path can be refit in shares on the pool), each
  // step over all its paths before the next.
  [[nodiscard]] AIErr passHere() {
    next = first;
    claiming = slots.size();
    for (size_t w = 0; w < slots.size(); ++w) pack(w);
    const size_t end = refitted();
    for (size_t k = first; k < end; ++k) take(k);
    if (steps.finish) finishHere(end);
    for (size_t k = first; k < end; ++k)
      if (!write(k)) return writeError;
    return kNoErr;
  }

  // The finishes of the pass's paths below end, on the pool when their
  // refits are worth it.
  void finishHere(size_t end) {
    int64_t anchors = 0;
    for (size_t k = first; k < end; ++k) anchors += std::max(paths[k].count, 0);
    nextFinish = first;
    taken = end;
    if (anchors >= kParallelAnchors && end - first > 1)
      WorkerPool::shared().run(slots.size(), [this](size_t) {
        while (finishNext()) {
        }
      });
    else
      while (finishNext()) {
      }
  }

  // A pass on the pool, joined before it returns.
  [[nodiscard]] AIErr passOnPool() {
    next = first;
    taken = first;
    nextFinish = first;
    // Relaxed: the pool's start publishes them to the workers.
    for (size_t k = first; k < count; ++k) stages[k].store(kPathWaiting, std::memory_order_relaxed);
    claiming = std::min(slots.size(), WorkerPool::shared().size());
    stopped = false;
    writeError = kNoErr;
    WorkerPool::shared().run(slots.size(), [this](size_t w) { w == 0 ? hostPass() : workerPass(w); });
    return writeError;
  }

  // Every path of the pass is refit and its finish under way. nextFinish
  // is read relaxed: it only says whether a finish is left to claim.
  bool finishesClaimed() const {
    return claiming.load(std::memory_order_acquire) == 0 && nextFinish.load(std::memory_order_relaxed) >= refitted();
  }

  void workerPass(size_t w) {
    PassWorker worker{w};
    for (;;) {
      const uint32_t seen = signal.seen();
      // Relaxed: only a hint to stop early; the write error is read after
      // the pool's join.
      if (stopped.load(std::memory_order_relaxed)) return;
      // An earlier path's finish first: the host's thread writes in order.
      if (steps.finish && finishNext()) continue;
      if (refitNext(worker)) continue;
      if (!steps.finish || finishesClaimed()) return;
      signal.waitPast(seen);
    }
  }

  // The host's thread: takes each path as soon as it is refit and writes it
  // as soon as it is finished, both in path order; in between, it works as a
  // worker does.
  void hostPass() {
    PassWorker worker{0};
    size_t takeAt = first;
    size_t writeAt = takeAt;
    for (;;) {
      const uint32_t seen = signal.seen();
      bool moved = false;
      for (; takeAt < count && stages[takeAt].load(std::memory_order_acquire) != kPathWaiting; ++takeAt) {
        take(takeAt);
        if (steps.finish) {
          // Release: a finish reads what the take took (taken's acquire).
          taken.store(takeAt + 1, std::memory_order_release);
          signal.moved();
        }
        moved = true;
      }
      for (; writeAt < takeAt && (!steps.finish || stages[writeAt].load(std::memory_order_acquire) == kPathFinished);
           ++writeAt) {
        if (!write(writeAt)) {
          stopped.store(true, std::memory_order_relaxed);
          signal.moved();
          return;
        }
        moved = true;
      }
      if (claiming.load(std::memory_order_acquire) == 0 && writeAt == refitted()) return;
      if (moved || (steps.finish && finishNext()) || refitNext(worker)) continue;
      signal.waitPast(seen);
    }
  }
};

}  // namespace

AIErr refitPathRounds(RoundPaths& reader, std::span<const RefitSlot> slots, const PathRefitSteps& steps) {
  slots = slots.first(std::min(slots.size(), WorkerPool::kMaxWorkers));
  const bool copies = reader.copies();
  // Copies start in a slot's source while this much of it is used, so that
  // any path fits; one slot holds one a round.
  const size_t packedSources = slots.size() > 1 ? size_t(kPackedRoom) : 0;
  PathRound round{steps, reader, slots};

  const size_t entries = reader.size();
  for (size_t i = 0; i < entries;) {
    AIErr readError = kNoErr;
    round.count = 0;
    for (size_t slot = 0, used = 0; i < entries && round.count < kRoundPaths && !readError; ++i) {
      if (copies && used > packedSources) {
        if (++slot == slots.size()) break;
        used = 0;
      }
      ReadPath& p = round.paths[round.count];
      p.source = copies ? slots[slot].source + used : nullptr;
      p.path = {i, round.count};
      bool joins = false;
      const std::span<AIPathSegment> copy =
          copies ? std::span<AIPathSegment>(p.source, kLongestPath) : std::span<AIPathSegment>();
      readError = reader.read(i, copy, &p.path, &joins);
      if (readError || !joins) continue;
      p.worked = p.path.count;
      if (steps.before)
        readError = steps.before(round.count, {p.path.segments, size_t(p.path.count)}, p.path.closed, &p.worked);
      if (readError) continue;
      if (copies) used += size_t(p.path.count);
      ++round.count;
    }
    if (AIErr err = round.mapFew()) return err;
    // The round's paths refit in passes, as long as the workers' room holds
    // them, each written in order before the next. Within a round's work the
    // pool runs its workers one after another, so a pass there stays here.
    int64_t anchors = 0;
    for (size_t k = 0; k < round.count; ++k) anchors += round.paths[k].worked;
    for (size_t done = 0; done < round.count; done = round.refitted()) {
      const bool onPool = anchors >= kParallelAnchors && round.count - done > 1 && !WorkerPool::onWorker();
      round.first = done;
      if (AIErr err = onPool ? round.passOnPool() : round.passHere()) return err;
    }
    if (readError) return readError;
  }
  return kNoErr;
}
