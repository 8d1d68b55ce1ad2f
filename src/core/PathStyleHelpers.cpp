/*
 * Reads a path's style, fills in the paints an effect needs and writes the style back through the
 * host. Missing colours come either from the path's other paint, keeping its colour kind, or from
 * the document's colour model when the path offers nothing to go by. Stroke alignment takes
 * another way, through the paint style suite borrowed for the one call.
 */
#include "PathStyleHelpers.h"

#include "ErrorReport.h"
#include "PaintStyleSuite.h"
#include "framework/Suites.h"

namespace {

// Ink, not light: 0 is white and 1 is black, the reverse of rgb below.
AIColor gray(AIReal ink) {
  AIColor c{};
  c.kind = kGrayColor;
  c.c.g.gray = ink;
  return c;
}

AIColor rgb(AIReal level) {
  AIColor c{};
  c.kind = kThreeColor;
  c.c.rgb = {level, level, level};
  return c;
}

AIColor process(AIReal black) {
  AIColor c{};
  c.kind = kFourColor;
  c.c.f = {0, 0, 0, black};
  return c;
}

// The kinds partner can answer for; makeupPathArtStyle checks a paint here before deriving the
// other from it.
bool usableKind(AIColorTag kind) {
  return kind == kGrayColor || kind == kFourColor || kind == kCustomColor || kind == kThreeColor;
}

// The colour of the same kind for the other paint: white for a fill, black
// for a stroke; a custom colour keeps its spot colour at a fixed tint.
AIColor partner(const AIColor& from, bool forFill) {
  switch (from.kind) {
    case kGrayColor:
      return gray(forFill ? 0 : 1);
    case kFourColor:
      return process(forFill ? 0 : 1);
    case kThreeColor:
      return rgb(forFill ? 1 : 0);
    // Only a custom colour gets here, as the caller has ruled out the remaining kinds. The copy
    // keeps the spot colour, and only the tint is set.
    default: {
      AIColor c = from;
      c.c.c.tint = forFill ? 1 : 0;
      return c;
    }
  }
}

constexpr AIReal kDefaultStrokeWidth = 10;

bool hasPathStyle(int16_t type) {
  return type == kPathArt || type == kCompoundPathArt || type == kMysteryPathArt || type == kStyledPathArt;
}

}  // namespace

AIColor documentWhite(int16_t colorModel) { return colorModel == 0 ? gray(0) : colorModel == 1 ? rgb(1) : process(0); }

AIColor documentBlack(int16_t colorModel) { return colorModel == 0 ? gray(1) : colorModel == 1 ? rgb(0) : process(1); }

bool takeDocumentWhite(AIColor& color) {
  int16_t model = 0;
  const AIErr err = sAIDocument->GetDocumentColorModel(&model);
  if (err == kNoErr) {
    color = documentWhite(model);
    return true;
  }
  // No open document is an expected state and passes silently; other errors are shown.
  if (err != kNoDocumentErr) qvr::report_error(err);
  return false;
}

AIErr GetPathStyle_qvr(ArtObject* art, AIPathStyle* style) { return sAIPathStyle->GetPathStyle(art, style); }

AIErr makeupPathArtStyle(ArtObject* art, bool caps) {
  AIPathStyle s{};
  if (AIErr err = GetPathStyle_qvr(art, &s)) return err;
  bool changed = false;
  // The pairs hold pointers into s, so clearing a paint here changes the style that is written
  // back.
  for (auto [paint, color] : {std::pair{&s.fillPaint, &s.fill.color}, std::pair{&s.strokePaint, &s.stroke.color}}) {
    AIColorTag kind = color->kind;
    if (*paint && (kind == kPattern || kind == kGradient || kind == kNoneColor)) {
      *paint = false;
      changed = true;
    }
  }
  // Tested after the loop above, so a pattern or gradient has already become unpainted and does
  // not count as odd. One odd paint is enough to replace both, even if the other is usable.
  bool oddPaint =
      (s.fillPaint && !usableKind(s.fill.color.kind)) || (s.strokePaint && !usableKind(s.stroke.color.kind));
  if (oddPaint || (!s.fillPaint && !s.strokePaint)) {
    int16_t model = 0;
    if (AIErr err = sAIDocument->GetDocumentColorModel(&model)) return err;
    s.fillPaint = s.strokePaint = true;
    s.fill.color = documentWhite(model);
    s.stroke.color = documentBlack(model);
    s.stroke.width = kDefaultStrokeWidth;
    changed = true;
  } else if (!s.fillPaint) {
    s.fillPaint = true;
    // The stroke gives only its kind: beside a process stroke of whatever mix, the fill becomes
    // process 0, 0, 0, 0. The stroke keeps its width.
    s.fill.color = partner(s.stroke.color, true);
    changed = true;
  } else if (!s.strokePaint) {
    s.strokePaint = true;
    s.stroke.color = partner(s.fill.color, false);
    // An unpainted stroke's stored width means nothing, so it gets the default along with the
    // colour.
    s.stroke.width = kDefaultStrokeWidth;
    changed = true;
  }
  if (caps) {
    s.stroke.cap = kAIRoundCap;
    s.stroke.join = kAIRoundJoin;
  }
  // With caps the style is written even if both paints were usable, since changed does not record
  // the cap and join.
  if (!changed && !caps) return kNoErr;
  return sAIPathStyle->SetPathStyle(art, &s);
}

AIErr makeupNonStrokePathArtStyle(ArtObject* art) {
  int16_t type = kUnknownArt;
  if (AIErr err = sAIArt->GetArtType(art, &type)) return err;
  // Checked before the style is read, so other kinds of art answer success untouched.
  if (!hasPathStyle(type)) return kNoErr;
  AIPathStyle s{};
  if (AIErr err = GetPathStyle_qvr(art, &s)) return err;
  s.strokePaint = false;
  // Unlike makeupPathArtStyle, this keeps a pattern or gradient fill; only a missing one is
  // replaced.
  if (!s.fillPaint || s.fill.color.kind == kNoneColor) {
    int16_t model = 0;
    if (AIErr err = sAIDocument->GetDocumentColorModel(&model)) return err;
    s.fillPaint = true;
    s.fill.color = documentWhite(model);
  }
  return sAIPathStyle->SetPathStyle(art, &s);
}

AIErr SetStrokeAlignment_qvr(ArtObject* art, int32_t alignment) {
  return withPaintStyleSuite([&](const AIPaintStyleSuite& suite) { return suite.SetStrokeAlignment(art, alignment); });
}
