#include "PathDriverRun.h"

#include <algorithm>
#include <array>
#include <atomic>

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
  const auto count = static_cast<int16_t>(path.written);
  if (AIErr err = sAIPath->SetPathSegmentCount(path.art, count)) return err;
  if (AIErr err = sAIPath->SetPathSegments(path.art, 0, count, out)) return err;
  return selects ? sAIArt->SetArtUserAttr(path.art, kArtSelected, kArtFullySelected) : kNoErr;
}

AIErr allocateSegments(size_t count, const char* name, AIPathSegment** block) {
  void* memory = nullptr;
  if (AIErr err = sAIBlockAlloc->AllocateBlock(sizeof(AIPathSegment) * count, name, &memory)) return err;
  *block = static_cast<AIPathSegment*>(memory);
  return kNoErr;
}

void disposeSegments(AIPathSegment*& block) {
  if (block) sAIBlockAlloc->DisposeBlock(block);
  block = nullptr;
}

AIErr refitPathRounds(std::span<const AIArtHandle> arts, std::span<const RefitSlot> slots, const PathRefit& refit,
                      bool* written, bool selects) {
  PathRefitSteps steps;
  // One pointer: the std::function keeps it without allocating.
  steps.refit = [&refit](size_t, std::span<AIPathSegment> source, bool closed, AIPathSegment* out) {
    return refit(source, closed, out);
  };
  return refitPathRounds(arts, slots, steps, written, selects);
}

namespace {

// A path read in a round: its copy in a slot's source, the work its refit
// does, and where the refit was written.
struct RoundPath {
  DriverPath path;
  AIPathSegment* source;
  int64_t worked;
  AIPathSegment* out;
};

// A round's paths, refit from next on: each worker packs its refits in its
// slot's out while its room holds them, so that the round waits for its
// slowest worker once for many short paths.
struct PathRound {
  const PathRefitSteps& steps;
  std::span<const RefitSlot> slots;
  std::array<RoundPath, kRoundPaths> paths;
  size_t count = 0;
  std::atomic<size_t> next = 0;

  // The paths refit so far, from the first.
  size_t refitted() const { return std::min(next.load(), count); }

  void pack(size_t w) {
    const RefitSlot& slot = slots[w];
    for (int32_t used = 0; used <= slot.packedRoom;) {
      const size_t k = next.fetch_add(1);
      if (k >= count) return;
      RoundPath& p = paths[k];
      p.out = slot.out + used;
      p.path.written = steps.refit(k, {p.source, size_t(p.path.count)}, p.path.closed, p.out);
      used += std::max(p.path.written, 0);
    }
  }

  // The finishes of the paths from nextFinish below finishEnd, each path's
  // whole on one worker.
  std::atomic<size_t> nextFinish = 0;
  size_t finishEnd = 0;

  void finish() {
    for (size_t k = nextFinish.fetch_add(1); k < finishEnd; k = nextFinish.fetch_add(1))
      steps.finish(k, paths[k].out, paths[k].path.written);
  }

  // The finishes of the paths from begin below end, on the pool when their
  // refits are worth it.
  void finishPaths(size_t begin, size_t end, const std::function<void(size_t)>& onWorker) {
    int64_t anchors = 0;
    for (size_t k = begin; k < end; ++k) anchors += std::max(paths[k].path.written, 0);
    nextFinish = begin;
    finishEnd = end;
    if (anchors >= kParallelAnchors && end - begin > 1)
      WorkerPool::shared().run(slots.size(), onWorker);
    else
      finish();
  }
};

}  // namespace

AIErr refitPathRounds(std::span<const AIArtHandle> arts, std::span<const RefitSlot> slots, const PathRefitSteps& steps,
                      bool* written, bool selects) {
  slots = slots.first(std::min(slots.size(), WorkerPool::kMaxWorkers));
  // Copies start in a slot's source while this much of it is used, so that
  // any path fits; one slot holds one a round.
  const size_t packedSources = slots.size() > 1 ? size_t(kPackedRoom) : 0;
  PathRound round{steps, slots, {}};
  // One pointer: the pool's std::function keeps it without allocating.
  const auto pack = [&round](size_t w) { round.pack(w); };
  const auto finish = [&round](size_t) { round.finish(); };

  for (size_t i = 0; i < arts.size();) {
    AIErr readError = kNoErr;
    round.count = 0;
    for (size_t slot = 0, used = 0; i < arts.size() && round.count < kRoundPaths && !readError; ++i) {
      if (used > packedSources) {
        if (++slot == slots.size()) break;
        used = 0;
      }
      int16_t type = kUnknownArt;
      readError = sAIArt->GetArtType(arts[i], &type);
      if (readError || type != kPathArt) continue;
      RoundPath& p = round.paths[round.count];
      p.source = slots[slot].source + used;
      readError = readDriverPath(arts[i], {p.source, kLongestPath}, &p.path);
      if (!readError && p.path.count >= 2) {
        p.worked = p.path.count;
        if (steps.before)
          readError = steps.before(round.count, {p.source, size_t(p.path.count)}, p.path.closed, &p.worked);
        if (readError) continue;
        used += size_t(p.path.count);
        ++round.count;
      }
    }
    // The round's paths refit in passes, as long as the workers' room holds
    // them, each written in order before the next.
    int64_t anchors = 0;
    for (size_t k = 0; k < round.count; ++k) anchors += round.paths[k].worked;
    for (size_t done = 0; done < round.count;) {
      round.next = done;
      if (anchors >= kParallelAnchors && round.count - done > 1)
        WorkerPool::shared().run(slots.size(), pack);
      else
        // Here alone, a long path can be refit in shares on the pool.
        for (size_t w = 0; w < slots.size(); ++w) round.pack(w);
      const size_t refitted = round.refitted();
      if (steps.take)
        for (size_t k = done; k < refitted; ++k) steps.take(k, round.paths[k].out, round.paths[k].path.written);
      if (steps.finish) round.finishPaths(done, refitted, finish);
      for (; done < refitted; ++done) {
        RoundPath& p = round.paths[done];
        if (steps.after) p.path.written = steps.after(p.out, p.path.written, p.path.count);
        if (AIErr err = writeDriverPath(p.path, p.out, written, selects)) return err;
      }
    }
    if (readError) return readError;
  }
  return kNoErr;
}
