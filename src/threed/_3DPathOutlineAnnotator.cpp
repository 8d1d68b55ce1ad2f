// The outline of the live 3D path that the 3D rotate tool drags, drawn by the
// annotator from the paths table's result entries, with the value label.
#include <algorithm>
#include <climits>
#include <vector>

#include "AIErrors.h"
#include "PathInfo.h"
#include "core/KALDORIX4Plugin.h"
#include "framework/Suites.h"

namespace {

constexpr AIRGBColor kOutlineColor = {0xFFFF, 0, 0};
constexpr AIReal kOutlineWidth = 1;
// The area to redraw reaches this far beyond the outline.
constexpr int32_t kOutlineMargin = 16;

struct Extent {
  int32_t left = INT32_MAX, top = INT32_MAX, right = INT32_MIN, bottom = INT32_MIN;
  void take(const AIPoint& p) {
    left = std::min(left, p.h);
    right = std::max(right, p.h);
    top = std::min(top, p.v);
    bottom = std::max(bottom, p.v);
  }
  bool empty() const { return left > right; }
};

// One path as Bezier pieces in view coordinates: a closed path has as many
// pieces as segments, an open one one fewer.
[[nodiscard]] AIErr drawOutline(AIAnnotatorMessage* message, const PathInfo& path, std::vector<AIPoint>& points, Extent& extent) {
  const int32_t n = path.segCount;
  const int32_t pieces = path.closed ? n : n - 1;
  if (pieces <= 0) return kNoErr;
  points.resize(size_t(3 * pieces + 1));
  // Every point goes through the host's conversion: the suite's entry is read
  // once a path, and the extent is taken once the path is converted.
  const auto toView = sAIDocumentView->ArtworkPointToViewPoint;
  const AIDocumentViewHandle view = message->view;
  AIPoint* out = points.data();
  if (AIErr err = toView(view, &path.segs[0].p, out++)) return err;
  for (int32_t i = 0; i < pieces; ++i) {
    const AIPathSegment& next = path.segs[i + 1 < n ? i + 1 : 0];
    if (AIErr err = toView(view, &path.segs[i].out, out++)) return err;
    if (AIErr err = toView(view, &next.in, out++)) return err;
    if (AIErr err = toView(view, &next.p, out++)) return err;
  }
  for (const AIPoint& p : points) extent.take(p);
  return sAIAnnotatorDrawer->DrawBeziers(message->drawer, points.data(), pieces, false);
}

}  // namespace

AIErr KALDORIX4Plugin::Draw3DPGAnnotator(AIAnnotatorMessage* message) {
  if (AIErr err = sAIAnnotatorDrawer->SetColor(message->drawer, &kOutlineColor)) return err;
  if (AIErr err = sAIAnnotatorDrawer->SetLineWidth(message->drawer, kOutlineWidth)) return err;
  const PI& table = g->pathsInfo;
  Extent extent;
  // Kept from one drawing to the next, so that a drag's steps allocate nothing.
  static std::vector<AIPoint> points;
  for (int64_t i = 0; table.resultPaths && i < table.pathCount; ++i)
    if (AIErr err = drawOutline(message, table.resultPaths[i], points, extent)) return err;
  const AIErr label = DrawTextAnnotator(message);
  if (!extent.empty()) {
    annotationRect[0] = std::min(annotationRect[0], extent.left - kOutlineMargin);
    annotationRect[1] = std::min(annotationRect[1], extent.top - kOutlineMargin);
    annotationRect[2] = std::max(annotationRect[2], extent.right + kOutlineMargin);
    annotationRect[3] = std::max(annotationRect[3], extent.bottom + kOutlineMargin);
  }
  return label;
}
