#include "PathDriverRun.h"

#include <algorithm>
#include <array>

#include "PieceLoop.h"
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

AIErr refitPathRounds(std::span<const AIArtHandle> arts, std::span<const RefitSlot> slots, const PathRefitSteps& steps,
                      bool* written, bool selects) {
  struct Round {
    const PathRefitSteps& steps;
    std::span<const RefitSlot> slots;
    std::array<DriverPath, WorkerPool::kMaxWorkers> paths{};

    void refitPath(size_t k) {
      DriverPath& path = paths[k];
      path.written = steps.refit(k, {slots[k].source, size_t(path.count)}, path.closed, slots[k].out);
    }

    // The one path of the round in as many ranges of its pieces as there are slots.
    std::array<RefitRange, WorkerPool::kMaxWorkers> ranges{};
    size_t rangeCount = 1;
    int32_t pieces = 0;
    void refitRange(size_t k) {
      const DriverPath& path = paths[0];
      const auto first = static_cast<int32_t>(pieces * k / rangeCount),
                 last = static_cast<int32_t>(pieces * (k + 1) / rangeCount);
      ranges[k].out = slots[k].out;
      ranges[k].end =
          steps.refitRange(0, {slots[0].source, size_t(path.count)}, first, last, slots[k].out, &ranges[k].lastStart);
    }
    bool refitsInRanges(size_t taken) const {
      return taken == 1 && steps.refitRange && slots.size() > 1 && WorkerPool::shared().size() > 1;
    }
  } round{steps, slots.first(std::min(slots.size(), WorkerPool::kMaxWorkers))};
  // One pointer: the pool's std::functions keep it without allocating.
  const auto work = [&round](size_t k) { round.refitPath(k); };
  const auto rangeWork = [&round](size_t k) { round.refitRange(k); };
  round.rangeCount = std::min(round.slots.size(), WorkerPool::shared().size());

  for (size_t i = 0; i < arts.size();) {
    AIErr readError = kNoErr;
    size_t taken = 0;
    int64_t anchors = 0;
    for (; i < arts.size() && taken < round.slots.size() && !readError; ++i) {
      int16_t type = kUnknownArt;
      readError = sAIArt->GetArtType(arts[i], &type);
      if (readError || type != kPathArt) continue;
      DriverPath& path = round.paths[taken];
      readError = readDriverPath(arts[i], {round.slots[taken].source, kLongestPath}, &path);
      if (!readError && path.count >= 2) {
        int64_t worked = path.count;
        if (steps.before)
          readError = steps.before(taken, {round.slots[taken].source, size_t(path.count)}, path.closed, &worked);
        if (readError) continue;
        anchors += worked;
        ++taken;
      }
    }
    if (anchors >= kParallelAnchors && round.refitsInRanges(taken)) {
      DriverPath& path = round.paths[0];
      round.pieces = path.closed ? path.count : path.count - 1;
      WorkerPool::shared().run(round.rangeCount, rangeWork);
      path.written = joinRefitRanges({round.ranges.data(), round.rangeCount}, path.closed, round.slots[0].out);
    } else if (anchors >= kParallelAnchors) {
      WorkerPool::shared().run(taken, work);
    } else
      for (size_t k = 0; k < taken; ++k) work(k);
    for (size_t k = 0; k < taken; ++k) {
      DriverPath& path = round.paths[k];
      if (steps.after) path.written = steps.after(round.slots[k].out, path.written, path.count);
      if (AIErr err = writeDriverPath(path, round.slots[k].out, written, selects)) return err;
    }
    if (readError) return readError;
  }
  return kNoErr;
}
