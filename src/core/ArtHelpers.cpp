/*
 * Adds guide marks to the document, splits a path's curve at a hit, and gathers the selected paths
 * into an array. The three jobs share no state; each works directly on the host's art through its
 * suites and hands back the first error that stops it. Path edits are prepared in local segment
 * arrays and then written to the host.
 */
#include "ArtHelpers.h"

#include <vector>

#include "AIDocumentView.h"
#include "AIMatchingArt.h"
#include "AIPath.h"
#include "framework/Suites.h"

namespace {

constexpr AIReal kCrossArm = 8;

// The handles of each segment lie on its anchor, so both pieces are straight. The middle anchor
// puts a point exactly at the crossing.
[[nodiscard]] AIErr addGuide(AIArtHandle group, AIRealPoint from, AIRealPoint middle, AIRealPoint to) {
  AIArtHandle path = nullptr;
  if (AIErr err = sAIArt->NewArt(kPathArt, kPlaceInsideOnTop, group, &path)) return err;
  const AIPathSegment segments[3] = {{from, from, from, true}, {middle, middle, middle, true}, {to, to, to, true}};
  if (AIErr err = sAIPath->SetPathSegments(path, 0, 3, segments)) return err;
  return sAIArt->SetArtUserAttr(path, kArtGuide, kArtGuide);
}

// A weighted sum, which is a point on the line from a to b only while u + t is 1; t = 0 gives a
// and t = 1 gives b.
AIRealPoint mix(AIReal u, const AIRealPoint& a, AIReal t, const AIRealPoint& b) {
  return {u * a.h + t * b.h, u * a.v + t * b.v};
}

}  // namespace

AIErr makeCrossHairs(ArtObject* art, AIRealPoint centre) {
  AIDocumentViewHandle view = nullptr;
  if (AIErr err = sAIDocumentView->GetNthDocumentView(0, &view)) return err;
  ASBoolean shown = false;
  if (AIErr err = sAIDocumentView->GetShowGuides(view, &shown)) return err;
  if (!shown)
    if (AIErr err = sAIDocumentView->SetShowGuides(view, true)) return err;
  AIArtHandle group = nullptr;
  if (AIErr err = sAIArt->NewArt(kGroupArt, art ? kPlaceInsideOnTop : kPlaceAboveAll, art, &group)) return err;
  const AIReal x = centre.h, y = centre.v;
  if (AIErr err = addGuide(group, {x - kCrossArm, y}, centre, {x + kCrossArm, y})) return err;
  if (AIErr err = addGuide(group, {x, y - kCrossArm}, centre, {x, y + kCrossArm})) return err;
  // Locked last, after both guides are in the group.
  return sAIArt->SetArtUserAttr(group, kArtLocked, kArtLocked);
}

AIErr addHitPoint(const AIToolHitData* hit) {
  int16_t n = 0;
  if (AIErr err = sAIPath->GetPathSegmentCount(hit->object, &n)) return err;
  AIBoolean closed = false;
  if (AIErr err = sAIPath->GetPathClosed(hit->object, &closed)) return err;
  const int16_t i = hit->segment;
  // Past this check the curve has a start: segment i - 1, or the last one when the closing curve
  // was hit.
  if (i < 0 || i >= n || (i == 0 && !closed)) return kNoErr;
  std::vector<AIPathSegment> s(n + 1);
  if (AIErr err = sAIPath->GetPathSegments(hit->object, 0, n, s.data())) return err;

  const bool closing = i == 0;
  // start is a reference, so its new out handle lands in the array; end is a copy, because s[i]
  // may be overwritten before end is stored.
  AIPathSegment& start = s[closing ? n - 1 : i - 1];
  AIPathSegment end = s[i];
  AIPathSegment added;
  // With both handles on their anchors the curve is a straight line, and the new anchor needs no
  // handles.
  if (sAIRealMath->AIRealPointEqual(&start.p, &start.out) && sAIRealMath->AIRealPointEqual(&end.p, &end.in)) {
    added = {hit->point, hit->point, hit->point, false};
  } else {
    // De Casteljau's split, which keeps the curve's shape. In one coordinate, 0, 8, 8, 0 at t =
    // 0.5 gives q0 = 4, m = 8, r2 = 4, then q1 = r1 = 6 and the anchor at 6. The neighbours'
    // facing handles shrink to q0 and r2.
    const AIReal t = hit->t, u = 1 - t;
    AIRealPoint q0 = mix(u, start.p, t, start.out), m = mix(u, start.out, t, end.in), r2 = mix(u, end.in, t, end.p);
    AIRealPoint q1 = mix(u, q0, t, m), r1 = mix(u, m, t, r2);
    added = {mix(u, q1, t, r1), q1, r1, false};
    start.out = q0;
    end.in = r2;
  }
  int16_t at;
  // The closing curve runs from the last segment to the first, so the new anchor is appended and
  // only the in handle of segment 0 changes.
  if (closing) {
    at = n;
    s[n] = added;
    s[0].in = end.in;
  } else {
    at = i;
    // Shifts from the back so that no segment is overwritten before it is moved: with n = 4 and i
    // = 2, s[3] goes to s[4], then s[2] takes the new anchor and s[3] the old end.
    for (int16_t k = n; k > i + 1; --k) s[k] = s[k - 1];
    s[i] = added;
    s[i + 1] = end;
  }
  if (AIErr err = sAIPath->SetPathSegments(hit->object, 0, n + 1, s.data())) return err;
  if (AIErr err = sAIPath->SetPathSegmentSelected(hit->object, at, kSegmentPointSelected)) return err;
  return sAIPath->SetPathSegmentCount(hit->object, n + 1);
}

AIErr get_selection_paths2(ArtObject*** list, int* count, int* segmentTotal, unsigned char firstOnly) {
  *list = nullptr;
  *count = 0;
  *segmentTotal = 0;
  const AIMatchingArtSpec specs[] = {{kPathArt, kArtSelected, kArtSelected},
                                     {kMysteryPathArt, kArtSelected, kArtSelected}};
  AIArtHandle** matches = nullptr;
  int32_t found = 0;
  AIErr err = sAIMatchingArt->GetMatchingArt(specs, 2, &matches, &found);
  // An empty selection becomes an error here, so a block of zero bytes is not requested.
  if (!err && found == 0) err = kNoSelectionErr;
  void* block = nullptr;
  if (!err) err = sAIBlockAlloc->AllocateBlock(sizeof(AIArtHandle) * found, "selected paths", &block);
  int total = 0;
  bool counted = false;
  for (int32_t k = 0; !err && k < found; ++k) {
    AIArtHandle art = (*matches)[k];
    static_cast<AIArtHandle*>(block)[k] = art;
    int16_t type = 0;
    err = sAIArt->GetArtType(art, &type);
    // Every match is already in the list by now; only the total skips art. For a path of 4
    // segments, a mystery path and a path of 3, the count is 3 and the total 7, or 4 with
    // firstOnly.
    if (err || type != kPathArt || (firstOnly && counted)) continue;
    int16_t segments = 0;
    err = sAIPath->GetPathSegmentCount(art, &segments);
    total += segments;
    counted = true;
  }
  if (matches && !err) err = sAIBlockAlloc->DisposeBlock(matches);
  else if (matches) ignoreError(sAIBlockAlloc->DisposeBlock(matches), DropReason::cleanupAfterFirstError);
  // The caller's outputs are filled only on success; on an error they keep the null and zeros set
  // at the start.
  if (err) {
    if (block) ignoreError(sAIBlockAlloc->DisposeBlock(block), DropReason::cleanupAfterFirstError);
    return err;
  }
  *list = static_cast<AIArtHandle*>(block);
  *count = found;
  *segmentTotal = total;
  return kNoErr;
}
