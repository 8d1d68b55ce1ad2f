/*
 * Counts the anchors an art holds and refuses work whose total would pass one shared limit. The
 * check functions estimate ahead, as copies times counted anchors, while WorkBudget adds up
 * charges during a run; both end in checkWork, which compares with gAnchorBound.
 */
#include "WorkBound.h"

#include "SourceChain.h"
#include "core/ArtChildren.h"

namespace {

double gAnchorBound = kMaxAnchorsPerRegeneration;

}  // namespace

AIErr countAnchors(AIArtHandle art, int64_t& anchors) {
  const auto count = [&anchors](AIArtHandle leaf, int16_t type) {
    if (type != kPathArt) {
      ++anchors;
      return kNoErr;
    }
    int16_t segments = 0;
    if (AIErr err = sAIPath->GetPathSegmentCount(leaf, &segments)) return err;
    // Adds to the caller's total without clearing it, which is how a whole chain is summed; start
    // from 0.
    anchors += segments;
    return kNoErr;
  };
  int16_t type = kUnknownArt;
  if (AIErr err = sAIArt->GetArtType(art, &type)) return err;
  if (type == kGroupArt || type == kCompoundPathArt) return forEachLeafBelow(art, count);
  return count(art, type);
}

AIErr checkWork(double copies, int64_t anchors) {
  if (!(copies > 0)) return kNoErr;
  // Reaching the bound exactly still passes: at 10,000,000, 1000 copies of 10,000 anchors are
  // allowed and 1001 are not.
  return copies * double(anchors) > gAnchorBound ? kOutOfMemoryErr : kNoErr;
}

AIErr checkWorkBound(double copies, AIArtHandle source) {
  if (!(copies > 0)) return kNoErr;
  int64_t anchors = 0;
  if (AIErr err = countAnchors(source, anchors)) return err;
  return checkWork(copies, anchors);
}

AIErr checkChainWorkBound(double copiesPerArt, AIArtHandle copy) {
  if (!(copiesPerArt > 0)) return kNoErr;
  int64_t anchors = 0;
  if (AIErr err = forEachInChain(copy, [&anchors](AIArtHandle art) { return countAnchors(art, anchors); })) return err;
  return checkWork(copiesPerArt, anchors);
}

AIErr WorkBudget::charge(int64_t anchors) {
  const int64_t more = anchors > 0 ? anchors : 0;
  // fetch_add returns the total before this charge, so more is added again to include it.
  const int64_t made = made_.fetch_add(more, std::memory_order_relaxed) + more;
  if (checkWork(1, made) == kNoErr && !passed()) return kNoErr;
  passed_.store(true, std::memory_order_relaxed);
  return kOutOfMemoryErr;
}

AIErr WorkBudget::chargeArt(AIArtHandle art) {
  int64_t anchors = 0;
  if (AIErr err = countAnchors(art, anchors)) return err;
  return charge(anchors);
}

// Nested instances must end in reverse order, since each restores the bound it found.
ScopedAnchorBound::ScopedAnchorBound(double anchors) : previous_(gAnchorBound) { gAnchorBound = anchors; }
ScopedAnchorBound::~ScopedAnchorBound() { gAnchorBound = previous_; }
