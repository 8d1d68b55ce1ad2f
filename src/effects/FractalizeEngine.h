// The Fractalize engine: cuts each path into pieces of a length set by the
// density, marks the pieces to replace (all, or alternating with plain gaps),
// optionally jitters the anchors, then once per level replaces every marked
// piece by the generator scaled and rotated onto it. Random numbers come from
// the host's generator, seeded by the caller, so a run repeats from its seed.
#pragma once
#include <cstdint>

#include "AIArt.h"
#include "AIRealBezier.h"
#include "AITypes.h"

struct FractalFilterParams;
class WorkBudget;

// One anchor of the working lists: the host's segment, then whether the piece
// that starts here is to be replaced by the generator.
struct FractPathSegment {
  AIRealPoint p;
  AIRealPoint in;
  AIRealPoint out;
  AIBoolean corner;
  uint8_t fractal;
};

constexpr AIErr kTooManySegmentsErr = kx_fourcc("SEGM");
// The cut list holds this many entries; a path whose cuts would need more
// than kMaxCutAnchors is left unchanged.
constexpr int32_t kFractalCutCapacity = 32000;
constexpr int32_t kMaxCutAnchors = 31998;
constexpr int32_t kMaxFractalAnchors = 31999;

// The piece length in points, the jitter amplitude and the gap and shift
// fractions a record asks for.
struct FractalMeasures {
  double step;
  double jitter;
  double gap;
  double shift;
};
FractalMeasures fractalMeasures(const FractalFilterParams& record);

// One Bezier segment's length (flatness 0.001), the number of cuts it gets
// before gaps, and the length of its pieces. A length that is not finite, or
// more pieces of the step's length than the work bound allows (WorkBound.h),
// answers kOutOfMemoryErr and measures nothing.
struct SegmentCuts {
  double length;
  int64_t cuts;
  double pieceLength;
};
[[nodiscard]] AIErr checkSegmentLen(const FractalFilterParams& record, const AIRealBezier& bezier, SegmentCuts* cuts);

// Fills out (kFractalCutCapacity entries) with the cut path and sets *count;
// leaves *count at 0 for a path of fewer than 2 anchors or one whose cuts
// would pass kMaxCutAnchors.
[[nodiscard]] AIErr roughenPath_FrF(const FractalFilterParams& record, AIArtHandle path, FractPathSegment* out, int32_t* count);

// Moves the anchor and its handles rigidly by less than amount / 2 in x, then in y.
void transRough_FrF(FractPathSegment* segment, double amount);

// Replaces the path by its fractal. 'SEGM' when the result would pass
// kMaxFractalAnchors; then, like on any error, the path is left as it was. A
// level below 1 leaves the path too. With a budget, the result's anchors are
// charged to it before they are made. Marks the generator's first and last
// anchors as corners: they become the joints between replaced pieces.
[[nodiscard]] AIErr fractalize_path(const FractalFilterParams& record, AIPathSegment* generator, int16_t generatorCount,
                      AIArtHandle path, WorkBudget* budget = nullptr);

// The live run over an art tree: groups and compound paths are walked, paths
// fractalized, other art skipped; the first error ends it, and so does a run
// that would pass the work bound.
[[nodiscard]] AIErr fractalizeArtTree(const FractalFilterParams& record, AIPathSegment* generator, int16_t generatorCount,
                        AIArtHandle art);

// The live run: seeds the host's generator with the globals' seed and walks
// the art with the record's generator.
[[nodiscard]] AIErr fractalizeArtTreeSeeded(const FractalFilterParams& record, AIArtHandle art);

// The filter over the selected paths. The seed is the globals' when keepSeed_f
// is set (it is then cleared), otherwise a new clock seed stored there. The
// paths done before an error stay changed, except when the run would pass the
// work bound: then every path is put back. preview changes nothing in the run.
[[nodiscard]] AIErr go_fractalizeFilter(const FractalFilterParams& record, unsigned char preview);
