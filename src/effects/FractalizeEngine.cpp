/*
 * Turns a path into a fractal in stages: its segments are cut into pieces, flagged for replacement
 * or left plain, the anchors may be jittered, and each level puts the generator in place of the
 * flagged pieces. The filter and the live run both seed the host's random numbers first, then
 * build the generator once and hand it, with one work budget, to fractalize_path for path after
 * path. There roughenPath_FrF makes the cut list and fractalizeLevel works back and forth between
 * two blocks. The path itself is written only at the end, so earlier errors leave it as it was.
 */
#include "FractalizeEngine.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "AIUndo.h"
#include "FractalFilterParams.h"
#include "FractalizeGenerators.h"
#include "core/ArtChildren.h"
#include "core/ArtHelpers.h"
#include "core/HostBlock.h"
#include "core/KALDORIX4Globals.h"
#include "core/cQVRUIUtils.h"
#include "framework/Suites.h"
#include "livegroups/common/WorkBound.h"

namespace {

constexpr AIReal kFlatness = 0.001;
constexpr double kPointsPerInch = 72;
constexpr double kMinStep = 0.5;
// Equals 72 / 0.01, so the step does not jump where the density falls below kMinDensity; a density
// of 0 ends up here.
constexpr double kLongestStep = 7200;
constexpr double kMinDensity = 0.01;

AIRealBezier bezierBetween(const FractPathSegment& from, const FractPathSegment& to) {
  return {from.p, from.out, to.in, to.p};
}

FractPathSegment fromHost(const AIPathSegment& s) { return {s.p, s.in, s.out, s.corner, 0}; }

// The part length and flag of cut c of a segment.
struct CutPart {
  double length;
  uint8_t fractal;
};

// With a gap the parts alternate, starting with a fractal one. A shift puts a shortened gap in
// front, which swaps the parity: fracLen 7.5, gapLen 2.5 and shift 0.4 give 1 plain, 7.5 fractal,
// 2.5 plain, 7.5 fractal and so on.
CutPart cutPart(int64_t c, double fracLen, double gapLen, double shift) {
  if (gapLen == 0) return {fracLen, 1};
  if (shift > 0) {
    if (c == 0) return {shift * gapLen, 0};
    return c % 2 ? CutPart{fracLen, 1} : CutPart{gapLen, 0};
  }
  return c % 2 ? CutPart{gapLen, 0} : CutPart{fracLen, 1};
}

// Cuts the segment from out[k] to end, writing the anchors from out[k] on;
// answers the cuts made, or -1 when the cut list would overflow.
[[nodiscard]] AIErr cutSegment(const FractalFilterParams& record, const FractalMeasures& m, FractPathSegment* out, int32_t k,
                 FractPathSegment& end, int64_t* made) {
  *made = 0;
  SegmentCuts measure{};
  if (AIErr err = checkSegmentLen(record, bezierBetween(out[k], end), &measure)) return err;
  const bool constant = record.constantSize != 0;
  if (constant && measure.cuts == 0) {
    out[k].fractal = 0;
    return kNoErr;
  }
  int64_t cuts = measure.cuts;
  double fracLen = measure.pieceLength;
  double gapLen = 0;
  if (m.gap != 0) {
    // One fractal part and one gap share a piece: length 10 and gap 0.5 give 7.5 and 2.5. Three
    // even pieces, which are 2 cuts before gaps, then need 2 * 2 + 1 = 5 cuts for six parts. A
    // shift adds one more, as it splits a gap between the two ends.
    fracLen = measure.pieceLength * (1 - m.gap / 2);
    gapLen = measure.pieceLength * m.gap / 2;
    cuts = 2 * cuts + 1 + (m.shift > 0 ? 1 : 0);
  }
  out[k].fractal = cuts == 0 && !constant;
  FractPathSegment current = out[k];
  int64_t c = 0;
  for (; c < cuts; ++c) {
    if (k + c + 1 >= kMaxCutAnchors) {
      *made = -1;
      return kNoErr;
    }
    const CutPart part = cutPart(c, fracLen, gapLen, m.shift);
    AIRealBezier rest = bezierBetween(current, end);
    AIReal remaining = 0;
    if (AIErr err = sAIRealBezier->Length(&rest, kFlatness, &remaining)) return err;
    // Rounding can leave less than a full part for the last cut. Constant size then stops, while
    // even pieces clamp the cut to what remains.
    if (constant && part.length > remaining) break;
    AIReal t = 0;
    if (AIErr err = sAIRealBezier->TAtLength(&rest, AIReal(std::min<double>(part.length, remaining)), kFlatness, &t))
      return err;
    AIRealBezier first{}, second{};
    if (AIErr err = sAIRealBezier->Divide(&rest, t, &first, &second)) return err;
    // Dividing changes handles but not the shape: current gets a shorter out handle, the new
    // anchor gets both inner handles, and the end's in handle shrinks with the rest. The caller
    // must therefore store end after the cuts, not before.
    current.out = first.p1;
    current.fractal = part.fractal;
    out[k + c] = current;
    // This flag of the remainder lasts only if no further cut follows. With gaps the remainder is
    // plain. In constant size the tail after the last planned cut is plain too, but if rounding
    // stopped the loop one cut early, the nearly full tail stays flagged.
    const bool lastFractal = gapLen == 0 && (!constant || c < cuts - 1);
    current = {first.p3, first.p2, second.p1, 0, uint8_t(lastFractal)};
    end.in = second.p2;
    out[k + c + 1] = current;
  }
  *made = c;
  return kNoErr;
}

void jitterAll(FractPathSegment* segments, int32_t count, double amount) {
  for (int32_t i = 0; i < count; ++i) transRough_FrF(&segments[i], amount);
}

// The generator's chord mapped onto the piece from a to b.
struct PieceMap {
  AIRealPoint origin;  // the generator's first anchor
  AIRealPoint start;
  // The generator's own angle is not subtracted, so its chord must already run in +x.
  double cosA, sinA, scale;

  // With a chord of 100 and a piece from (0, 0) to (0, 50), the scale is 0.5 and the turn 90
  // degrees, so a point 50 along and 40 above the chord lands on (-20, 25).
  AIRealPoint operator()(AIRealPoint q) const {
    const double x = q.h - origin.h, y = q.v - origin.v;
    return {AIReal(start.h + scale * (cosA * x - sinA * y)), AIReal(start.v + scale * (sinA * x + cosA * y))};
  }
};

PieceMap pieceMap(const AIPathSegment* gen, double chord, AIRealPoint a, AIRealPoint b) {
  const double angle = std::atan2(double(b.v) - a.v, double(b.h) - a.h);
  const double length = std::hypot(double(b.h) - a.h, double(b.v) - a.v);
  return {gen[0].p, a, std::cos(angle), std::sin(angle), chord > 0 ? length / chord : 0};
}

struct LevelRun {
  const AIPathSegment* gen;
  int16_t n;
  double chord;
  bool last;
};

// Replaces the piece from a to b by the generator, into out from slot m on;
// the generator's last anchor goes to slot m + n - 1 unless it closes the path
// (then to slot 0). Answers the next m.
int32_t replacePiece(const LevelRun& run, const FractPathSegment& a, const FractPathSegment& b, FractPathSegment* out,
                     int32_t m, bool firstPiece, bool lastPiece, bool closing) {
  const PieceMap map = pieceMap(run.gen, run.chord, a.p, b.p);
  for (int16_t i = 0; i < run.n; ++i) {
    const bool end = i == run.n - 1;
    FractPathSegment& slot = closing && end ? out[0] : out[m];
    // The start slot already holds the anchor and in handle that the previous piece ended with, so
    // only the first piece of a path writes them.
    const bool keepStart = i == 0 && (!firstPiece || closing);
    if (!keepStart && !(closing && end)) slot.p = map(run.gen[i].p);
    if (run.last) {
      if (!keepStart) slot.in = map(run.gen[i].in);
      // A joint's out handle belongs to the piece that starts there, so the end writes it only
      // where no piece follows. When closing, slot 0 keeps the handle its first piece gave it.
      if (!end || lastPiece) slot.out = map(run.gen[i].out);
      slot.corner = run.gen[i].corner;
    } else if (!keepStart && !(closing && end)) {
      // Before the last level only positions matter: a flagged piece is replaced again from its
      // two end points, so its handles are never read.
      slot.in = slot.out = slot.p;
    }
    if (!end) {
      slot.fractal = 1;
      ++m;
    } else if (!closing) {
      slot.fractal = 0;
    }
  }
  return m;
}

int32_t plainPiece(const FractPathSegment& a, const FractPathSegment& b, FractPathSegment* out, int32_t m) {
  out[m].p = a.p;
  out[m].out = a.out;
  out[m].corner = 1;
  out[m].fractal = 0;
  ++m;
  out[m].p = b.p;
  out[m].in = b.in;
  out[m].corner = 1;
  return m;
}

// One level from seg (count anchors) into out; answers the anchors written.
int32_t fractalizeLevel(const LevelRun& run, const FractPathSegment* seg, int32_t count, bool closed,
                        FractPathSegment* out) {
  int32_t m = 0;
  out[0].in = seg[0].in;
  for (int32_t j = 0; j + 1 < count; ++j) {
    if (seg[j].fractal)
      m = replacePiece(run, seg[j], seg[j + 1], out, m, j == 0, j == count - 2 && !closed, false);
    else
      m = plainPiece(seg[j], seg[j + 1], out, m);
  }
  if (!closed) {
    // An open path has no curve beyond its ends, so the outer handles are drawn in onto the
    // anchors.
    out[0].in = out[0].p;
    out[m].out = out[m].p;
    return m + 1;
  }
  const FractPathSegment& last = seg[count - 1];
  if (!last.fractal) {
    out[m].p = last.p;
    out[m].out = last.out;
    out[m].corner = 1;
    out[m].fractal = 0;
    // Replacing the first piece on the last level puts the generator's in handle here; a plain
    // closing piece needs the curve's own again.
    out[0].in = seg[0].in;
    out[0].corner = 1;
    return m + 1;
  }
  return replacePiece(run, last, seg[0], out, m, false, false, true);
}

// (n - 1)^level, stopping once it passes the result cap.
int64_t piecesPerPiece(int16_t n, int32_t level) {
  int64_t k = 1;
  for (int32_t l = 0; l < level && k <= kMaxFractalAnchors; ++l) k *= n - 1;
  return k;
}

// Runs with the record's generator, built in a "genSegs" block.
template <class Run>
[[nodiscard]] AIErr withGenerator(const FractalFilterParams& record, Run run) {
  // The first call only counts the anchors, the second fills the block. The block belongs to this
  // function, so run must not keep the pointer.
  int16_t n = 0;
  if (AIErr err = getGeneratorSegs_FrF(&record, nullptr, &n)) return err;
  HostBlock block(sizeof(AIPathSegment) * size_t(n), "genSegs");
  if (AIErr err = block.error()) return err;
  auto* gen = reinterpret_cast<AIPathSegment*>(block.get());
  if (AIErr err = getGeneratorSegs_FrF(&record, gen, &n)) return err;
  return run(gen, n);
}

}  // namespace

FractalMeasures fractalMeasures(const FractalFilterParams& r) {
  FractalMeasures m{};
  // A density of 4 gives 72 / 4 = 18 points. With uneven at 50 the jitter is then 9, a move of up
  // to 4.5 either way.
  m.step = r.density >= kMinDensity ? std::max(kPointsPerInch / r.density, kMinStep) : kLongestStep;
  m.jitter = r.uneven_f ? m.step * r.uneven / 100 : 0;
  m.gap = r.gapSpaceRatio / 100;
  m.shift = m.gap > 0 ? r.shiftGapRatio / 100 : 0;
  return m;
}

AIErr checkSegmentLen(const FractalFilterParams& record, const AIRealBezier& bezier, SegmentCuts* cuts) {
  AIReal length = 0;
  if (AIErr err = sAIRealBezier->Length(&bezier, kFlatness, &length)) return err;
  const double step = fractalMeasures(record).step;
  const double pieces = std::trunc(double(length) / step);
  // A length that is no number, or more pieces than one run may make, answers
  // the work bound's error before anything is made; any other count fits.
  if (!std::isfinite(pieces)) return kOutOfMemoryErr;
  if (AIErr err = checkWork(pieces, 1)) return err;
  const auto q = static_cast<int64_t>(pieces);
  cuts->length = length;
  // A length of 100 with a step of 18 holds 5 whole steps. Constant size plans 5 cuts of 18 and
  // leaves 10; otherwise 4 cuts make 5 even pieces of 20. Below one step there is no cut, and the
  // even piece is the whole segment.
  if (record.constantSize) {
    cuts->cuts = q;
    cuts->pieceLength = step;
  } else {
    cuts->cuts = q > 0 ? q - 1 : 0;
    cuts->pieceLength = length / double(cuts->cuts + 1);
  }
  return kNoErr;
}

void transRough_FrF(FractPathSegment* s, double amount) {
  // One offset for the anchor and both handles keeps the curve's direction there. The x offset is
  // drawn before y; swapping the draws would change what a given seed produces.
  const double dx = (double(sAIRandom->FloatRnd()) - 0.5) * amount;
  s->p.h += AIReal(dx);
  s->in.h += AIReal(dx);
  s->out.h += AIReal(dx);
  const double dy = (double(sAIRandom->FloatRnd()) - 0.5) * amount;
  s->p.v += AIReal(dy);
  s->in.v += AIReal(dy);
  s->out.v += AIReal(dy);
}

AIErr roughenPath_FrF(const FractalFilterParams& record, AIArtHandle path, FractPathSegment* out, int32_t* count) {
  *count = 0;
  int16_t n = 0;
  if (AIErr err = sAIPath->GetPathSegmentCount(path, &n)) return err;
  if (n < 2) return kNoErr;
  HostBlock block(sizeof(AIPathSegment) * size_t(n), "old segments");
  if (AIErr err = block.error()) return err;
  auto* segments = reinterpret_cast<AIPathSegment*>(block.get());
  if (AIErr err = sAIPath->GetPathSegments(path, 0, n, segments)) return err;
  AIBoolean closed = false;
  if (AIErr err = sAIPath->GetPathClosed(path, &closed)) return err;

  const FractalMeasures m = fractalMeasures(record);
  out[0] = fromHost(segments[0]);
  int32_t k = 0;
  int64_t made = 0;
  for (int16_t i = 0; i + 1 < n; ++i) {
    if (k > kMaxCutAnchors - 1) return kNoErr;
    FractPathSegment end = fromHost(segments[i + 1]);
    if (AIErr err = cutSegment(record, m, out, k, end, &made)) return err;
    if (made < 0 || k + made + 1 >= kMaxCutAnchors) return kNoErr;
    out[k + made + 1] = end;
    k += int32_t(made) + 1;
  }
  int64_t total = k + 1;
  if (closed) {
    // The closing segment ends on a copy of the first anchor. Only its in handle, changed by the
    // cuts, goes back to slot 0. The copy is not counted, so jitter moves the seam once and the
    // path stays joined.
    FractPathSegment end = out[0];
    if (AIErr err = cutSegment(record, m, out, k, end, &made)) return err;
    if (made < 0) return kNoErr;
    out[0].in = end.in;
    total = k + made + 1;
  }
  if (total > kMaxCutAnchors) return kNoErr;
  if (m.jitter != 0) jitterAll(out, int32_t(total), m.jitter);
  *count = int32_t(total);
  return kNoErr;
}

AIErr fractalize_path(const FractalFilterParams& record, AIPathSegment* gen, int16_t n, AIArtHandle path,
                      WorkBudget* budget) {
  if (record.level < 1 || n < 2) return kNoErr;
  HostBlock cutBlock(sizeof(FractPathSegment) * kFractalCutCapacity, "fracSegs");
  if (AIErr err = cutBlock.error()) return err;
  auto* cut = reinterpret_cast<FractPathSegment*>(cutBlock.get());
  int32_t count = 0;
  if (AIErr err = roughenPath_FrF(record, path, cut, &count)) return err;
  if (count < 2 || count > kMaxFractalAnchors) return kNoErr;
  AIBoolean closedFlag = false;
  if (AIErr err = sAIPath->GetPathClosed(path, &closedFlag)) return err;
  const bool closed = closedFlag != 0;

  const int64_t k = piecesPerPiece(n, record.level);
  // This is the largest possible result, with every piece flagged. A generator of 3 anchors at
  // level 3 turns one piece into 2 * 2 * 2 = 8, so 5 anchors give 8 * 4 + 1 = 33 when open and 8 *
  // 5 = 40 when closed. Plain pieces make fewer, so written is tracked separately.
  const int64_t total = closed ? k * count : k * (count - 1) + 1;
  if (total < 1 || total > kMaxFractalAnchors) return kTooManySegmentsErr;
  if (budget)
    if (AIErr err = budget->charge(total)) return err;
  HostBlock newBlock(sizeof(FractPathSegment) * size_t(total), "newSegs");
  if (AIErr err = newBlock.error()) return err;

  const double chord = std::hypot(double(gen[n - 1].p.h) - gen[0].p.h, double(gen[n - 1].p.v) - gen[0].p.v);
  // The joints between replaced pieces: a handle dragged there bends one side only.
  gen[0].corner = gen[n - 1].corner = 1;
  const FractalMeasures m = fractalMeasures(record);
  // Each level reads one block and writes the other: the cut block holds any
  // list up to the result's size.
  FractPathSegment* blocks[2] = {cut, reinterpret_cast<FractPathSegment*>(newBlock.get())};
  int32_t written = count;
  for (int32_t level = 0; level < record.level; ++level) {
    const LevelRun run{gen, n, chord, level == record.level - 1};
    FractPathSegment* seg = blocks[level % 2];
    FractPathSegment* next = blocks[(level + 1) % 2];
    written = fractalizeLevel(run, seg, written, closed, next);
    if (m.jitter != 0 && record.unevenGen_f) jitterAll(next, written, m.jitter);
  }
  // The last level wrote here: the new block after an odd number of levels, the cut block after an
  // even number.
  FractPathSegment* result = blocks[record.level % 2];

  HostBlock finalBlock(sizeof(AIPathSegment) * size_t(written), "new segments");
  if (AIErr err = finalBlock.error()) return err;
  auto* segments = reinterpret_cast<AIPathSegment*>(finalBlock.get());
  for (int32_t i = 0; i < written; ++i) segments[i] = {result[i].p, result[i].in, result[i].out, result[i].corner};
  // The result was refused above past kMaxFractalAnchors.
  static_assert(kMaxFractalAnchors <= std::numeric_limits<int16_t>::max());
  if (AIErr err = sAIPath->SetPathSegmentCount(path, int16_t(written))) return err;
  return sAIPath->SetPathSegments(path, 0, int16_t(written), segments);
}

AIErr fractalizeArtTree(const FractalFilterParams& record, AIPathSegment* gen, int16_t n, AIArtHandle art) {
  WorkBudget budget;
  return forEachLeafFrom(art, [&](AIArtHandle leaf, int16_t type) {
    return type == kPathArt ? fractalize_path(record, gen, n, leaf, &budget) : kNoErr;
  });
}

AIErr go_fractalizeFilter(const FractalFilterParams& record, unsigned char) {
  // The flag works once; the next run draws a new seed unless it is set again. The seed stays in
  // the globals, where fractalizeArtTreeSeeded reads it.
  if (g->keepSeed_f) {
    g->keepSeed_f = 0;
  } else {
    g->randSeed = cQVRUIUtils::getSeedByTime();
  }
  sAIRandom->SetRndSeed(g->randSeed);
  return withGenerator(record, [&](AIPathSegment* gen, int16_t n) {
    ArtObject** list = nullptr;
    int found = 0, segmentTotal = 0;
    if (AIErr err = get_selection_paths2(&list, &found, &segmentTotal, 0)) return err;
    WorkBudget budget;
    AIErr err = kNoErr;
    for (int i = 0; !err && i < found; ++i) err = fractalize_path(record, gen, n, list[i], &budget);
    // The list is freed even when a path failed, and an error from freeing it counts only if there
    // was none before.
    if (AIErr disposed = sAIBlockAlloc->DisposeBlock(list); !err) err = disposed;
    // A filter that fails, past the bound or on a host error, changes
    // nothing: the paths done go back.
    if (err) ignoreError(sAIUndo->UndoChanges(), DropReason::cleanupAfterFirstError);
    else if (budget.passed()) err = sAIUndo->UndoChanges();
    return err;
  });
}

AIErr fractalizeArtTreeSeeded(const FractalFilterParams& record, AIArtHandle art) {
  // Unlike the filter, this draws no new seed and leaves keepSeed_f alone, so a repeat on the same
  // art gives the same shape.
  sAIRandom->SetRndSeed(g->randSeed);
  return withGenerator(record, [&](AIPathSegment* gen, int16_t n) { return fractalizeArtTree(record, gen, n, art); });
}
