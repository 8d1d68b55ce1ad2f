// Bounds of art: the visible bounds take in half the stroke outside the path,
// the geometric ones follow the curves, not their handles; plug-in art has its
// result's bounds, and groups unite their children's.
#include <cmath>

#include "AIPaintStyle.h"
#include "DocumentFixture.h"

namespace {

// An arch from (0, 0) to (100, 0) whose handles rise to 100: the curve itself
// only reaches 75.
AIArtHandle arch(const AIArtSuite& art, const AIPathSuite& path) {
  AIArtHandle made = nullptr;
  EXPECT_EQ(art.NewArt(kPathArt, kPlaceAboveAll, nullptr, &made), kNoErr);
  // Each segment lists its point, its in handle and its out handle. Only the first one's out
  // handle and the second one's in handle shape the open curve: its height is 300 t (1 - t), which
  // is 75 at t = 1/2.
  AIPathSegment s[2] = {{{0, 0}, {0, 0}, {0, 100}, false}, {{100, 0}, {100, 100}, {100, 0}, false}};
  EXPECT_EQ(path.SetPathSegments(made, 0, 2, s), kNoErr);
  return made;
}

// The order is left, top, right, bottom, with v growing upwards, so top is the larger number. The
// tolerance takes in the rounding of single-precision reals.
void expectRect(const AIRealRect& r, double left, double top, double right, double bottom) {
  EXPECT_NEAR(r.left, left, 1e-4);
  EXPECT_NEAR(r.top, top, 1e-4);
  EXPECT_NEAR(r.right, right, 1e-4);
  EXPECT_NEAR(r.bottom, bottom, 1e-4);
}

void setStroke(const AIPathStyleSuite& style, AIArtHandle a, bool paint, AIReal width) {
  // Reads the style before writing it back, so the fields not set here keep their values. The
  // ASSERTs end only this helper and not the test that called it.
  AIPathStyle s{};
  ASSERT_EQ(style.GetPathStyle(a, &s), kNoErr);
  s.strokePaint = paint;
  s.stroke.width = width;
  ASSERT_EQ(style.SetPathStyle(a, &s), kNoErr);
}

TEST_F(DocumentTest, GeometricBoundsFollowTheCurveNotItsHandles) {
  AIArtHandle a = arch(art, path);
  setStroke(style, a, false, 0);
  AIRealRect r{};
  ASSERT_EQ(art.GetArtTransformBounds(a, nullptr, kNoStrokeBounds, &r), kNoErr);
  expectRect(r, 0, 75, 100, 0);
  // The control bounds take in the handles as well, so the same arch now reaches 100.
  ASSERT_EQ(art.GetArtTransformBounds(a, nullptr, kControlBounds, &r), kNoErr);
  expectRect(r, 0, 100, 100, 0);
}

// One curve turns twice along h, so both roots of its derivative have to be found; stopping at the
// first would leave one side at 0.
TEST_F(DocumentTest, ExtremaInsideBothCoordinatesAreFound) {
  AIArtHandle s = nullptr;
  ASSERT_EQ(art.NewArt(kPathArt, kPlaceAboveAll, nullptr, &s), kNoErr);
  // An S-curve overshooting left and right of its ends.
  AIPathSegment segs[2] = {{{0, 0}, {0, 0}, {-90, 30}, false}, {{0, 60}, {90, 30}, {0, 60}, false}};
  ASSERT_EQ(path.SetPathSegments(s, 0, 2, segs), kNoErr);
  AIRealRect r{};
  ASSERT_EQ(art.GetArtTransformBounds(s, nullptr, kNoStrokeBounds, &r), kNoErr);
  // x(t) = 270 t (1 - t) (2t - 1): extremes at t = (3 ± √3) / 6, where |x| = 45 / √3.
  EXPECT_NEAR(r.left, -25.98076, 1e-3);
  EXPECT_NEAR(r.right, 25.98076, 1e-3);
  // Along v the controls are 0, 30, 30 and 60, so the curve only climbs and its ends are the
  // extremes.
  EXPECT_NEAR(r.top, 60, 1e-4);
  EXPECT_NEAR(r.bottom, 0, 1e-4);
}

struct StrokeCase {
  const char* name;
  int32_t alignment;
  // How far the visible bounds reach past the path on each side for the stroke of width 4 used
  // below: half of it when centred, none when inside, all of it when outside.
  double outset;
};

class StrokeBounds : public DocumentTest, public ::testing::WithParamInterface<StrokeCase> {};

TEST_P(StrokeBounds, VisibleBoundsTakeTheStrokeIn) {
  AIArtHandle r = newRect(0, 0, 10, 20);
  setStroke(style, r, true, 4);
  ASSERT_EQ(kxhost::kPaintStyleSuite.SetStrokeAlignment(r, GetParam().alignment), kNoErr);
  AIRealRect b{};
  ASSERT_EQ(art.GetArtBounds(r, &b), kNoErr);
  double o = GetParam().outset;
  expectRect(b, -o, 20 + o, 10 + o, -o);
  // The bounds without the stroke stay those of the path, whatever the alignment.
  ASSERT_EQ(art.GetArtTransformBounds(r, nullptr, kNoStrokeBounds, &b), kNoErr);
  expectRect(b, 0, 20, 10, 0);
}

INSTANTIATE_TEST_SUITE_P(Document, StrokeBounds,
                         ::testing::Values(StrokeCase{"Centred", kStrokeCentered, 2},
                                           StrokeCase{"Inside", kStrokeInside, 0},
                                           StrokeCase{"Outside", kStrokeOutside, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DocumentTest, AnUnpaintedStrokeAddsNothing) {
  AIArtHandle r = newRect(0, 0, 10, 20);
  // The width stays at 4 with the paint turned off, so only the paint flag can keep it out of the
  // bounds.
  setStroke(style, r, false, 4);
  AIRealRect b{};
  ASSERT_EQ(art.GetArtBounds(r, &b), kNoErr);
  expectRect(b, 0, 20, 10, 0);
}

TEST_F(DocumentTest, GroupsUniteTheirChildrenAndClippingGroupsTheirMasks) {
  AIArtHandle group = newGroup();
  AIArtHandle wide = newRect(0, 0, 100, 10, kPlaceInsideOnTop, group);
  AIArtHandle mask = newRect(20, -5, 30, 50, kPlaceInsideOnTop, group);
  setStroke(style, wide, false, 0);
  setStroke(style, mask, false, 0);
  AIRealRect b{};
  ASSERT_EQ(art.GetArtTransformBounds(group, nullptr, kNoStrokeBounds, &b), kNoErr);
  // The union takes left and right from the wide rectangle and top and bottom from the tall one.
  expectRect(b, 0, 50, 100, -5);
  // Both settings are made before the bounds are asked again: the path is marked as a mask and the
  // group as clipped. The bounds are then the mask's own, even where it reaches above and below
  // the art it clips.
  ASSERT_EQ(art.SetArtUserAttr(mask, kArtIsClipMask, kArtIsClipMask), kNoErr);
  ASSERT_EQ(kxhost::kGroupSuite.SetGroupClipped(group, true), kNoErr);
  ASSERT_EQ(art.GetArtTransformBounds(group, nullptr, kNoStrokeBounds, &b), kNoErr);
  expectRect(b, 20, 50, 30, -5);
  AIArtHandle empty = newGroup();
  // A group without children is no error: it answers a rectangle of zeroes, which replaces the
  // mask's bounds still held in b.
  ASSERT_EQ(art.GetArtBounds(empty, &b), kNoErr);
  expectRect(b, 0, 0, 0, 0);
}

// A quarter turn takes (x, y) to (-y, x), so the arch's height of 75 becomes a left of -75 and its
// width of 100 becomes the top. Mapped handles would give -100 instead.
TEST_F(DocumentTest, TransformBoundsMapTheCurveFirst) {
  AIArtHandle a = arch(art, path);
  AIRealMatrix quarter{};
  math.AIRealMatrixSetRotate(&quarter, AIReal(M_PI / 2));
  AIRealRect r{};
  ASSERT_EQ(art.GetArtTransformBounds(a, &quarter, kNoStrokeBounds, &r), kNoErr);
  expectRect(r, -75, 100, 0, 0);
}

// Bounds asked again after each kind of change to a path (or to a copy
// sharing its segments) are those of a new path of the same segments.
class BoundsAfterAChange;
struct BoundsChange {
  const char* name;
  // Changes the arch a or its copy.
  void (*change)(BoundsAfterAChange& t, AIArtHandle a, AIArtHandle copy);
  // Whether the arch's bounds must differ from those before the change. It keeps a row from
  // passing when its change did nothing, and catches a change that leaked from the copy.
  bool movesTheArch;
};

// GoogleTest finds this by its name and argument type and prints the row's name in place of the
// struct's raw bytes.
void PrintTo(const BoundsChange& c, std::ostream* os) { *os << c.name; }

// The using declarations make the fixture's members public here, because the table's lambdas are
// not members of the class and reach them through t.
class BoundsAfterAChange : public DocumentTest, public ::testing::WithParamInterface<BoundsChange> {
 public:
  using DocumentTest::art, DocumentTest::path, DocumentTest::transform, DocumentTest::undo, DocumentTest::math,
      DocumentTest::document, DocumentTest::corner, DocumentTest::segmentsOf;

  // Also called from within the changes, so that bounds have already been asked for before the
  // next change, which is when a stale answer could show.
  AIRealRect boundsOf(AIArtHandle a) {
    AIRealRect r{};
    EXPECT_EQ(art.GetArtTransformBounds(a, nullptr, kNoStrokeBounds, &r), kNoErr);
    return r;
  }
};

const BoundsChange kBoundsChanges[] = {
    {"Nothing", [](BoundsAfterAChange&, AIArtHandle, AIArtHandle) {}, false},
    {"SegmentWritten",
     [](BoundsAfterAChange& t, AIArtHandle a, AIArtHandle) {
       const AIPathSegment moved = BoundsAfterAChange::corner(200, 10);
       EXPECT_EQ(t.path.SetPathSegments(a, 1, 1, &moved), kNoErr);
     },
     true},
    {"CountGrown",
     [](BoundsAfterAChange& t, AIArtHandle a, AIArtHandle) {
       EXPECT_EQ(t.path.SetPathSegmentCount(a, 3), kNoErr);
       // Growing the count only makes room; the third segment gets its place at (100, -50) here,
       // below the rest of the arch.
       const AIPathSegment below = BoundsAfterAChange::corner(100, -50);
       EXPECT_EQ(t.path.SetPathSegments(a, 2, 1, &below), kNoErr);
     },
     true},
    {"Closed",
     [](BoundsAfterAChange& t, AIArtHandle a, AIArtHandle) {
       // Handles that only the closing curve uses reach down.
       const AIPathSegment s[2] = {{{0, 0}, {0, -200}, {0, 100}, false}, {{100, 0}, {100, 100}, {100, -200}, false}};
       EXPECT_EQ(t.path.SetPathSegments(a, 0, 2, s), kNoErr);
       // Asks while the path is open, when its lowest point is 0. Closing adds a curve with v
       // controls 0, -200, -200 and 0, which reaches down to -150, so an answer kept from the open
       // path would be wrong.
       t.boundsOf(a);
       EXPECT_EQ(t.path.SetPathClosed(a, true), kNoErr);
     },
     true},
    {"Moved",
     [](BoundsAfterAChange& t, AIArtHandle a, AIArtHandle) {
       AIRealMatrix m{};
       t.math.AIRealMatrixSetTranslate(&m, 10, 20);
       EXPECT_EQ(t.transform.TransformArt(a, &m, 1, kTransformObjects), kNoErr);
     },
     true},
    {"TheCopyChanged",
     [](BoundsAfterAChange& t, AIArtHandle, AIArtHandle copy) {
       // Only the copy is written to. The arch, which may still share its segments, must keep both
       // its points and its bounds.
       const AIPathSegment moved = BoundsAfterAChange::corner(500, 500);
       EXPECT_EQ(t.path.SetPathSegments(copy, 0, 1, &moved), kNoErr);
       t.boundsOf(copy);
     },
     false},
    {"ChangedAndUndone",
     [](BoundsAfterAChange& t, AIArtHandle a, AIArtHandle) {
       // Closes the step that made the arch and its copy, so the undo below takes back only the
       // write.
       t.document.undo().commit();
       const AIPathSegment moved = BoundsAfterAChange::corner(-300, 0);
       EXPECT_EQ(t.path.SetPathSegments(a, 0, 1, &moved), kNoErr);
       t.boundsOf(a);
       EXPECT_EQ(t.undo.UndoChanges(), kNoErr);
     },
     false},
};

TEST_P(BoundsAfterAChange, AreThoseOfTheNewSegments) {
  AIArtHandle a = arch(art, path);
  // Asked before the copy is made, so whatever the path keeps of its bounds exists by the time it
  // is duplicated and changed.
  const AIRealRect before = boundsOf(a);
  AIArtHandle copy = nullptr;
  ASSERT_EQ(art.DuplicateArt(a, kPlaceAbove, a, &copy), kNoErr);
  GetParam().change(*this, a, copy);
  AIBoolean closed = false;
  ASSERT_EQ(path.GetPathClosed(a, &closed), kNoErr);
  // The reference is a new path with the same segments and the same closed state, which has no
  // earlier bounds to go stale.
  const AIRealRect fresh = boundsOf(newPath(segmentsOf(a), closed, kPlaceAboveAll));
  // The first answer may have to be worked out and the second may come from what the first one
  // kept; both must equal the new path's exactly, without a tolerance.
  for (int again = 0; again < 2; ++again) {
    const AIRealRect r = boundsOf(a);
    EXPECT_EQ(r.left, fresh.left);
    EXPECT_EQ(r.top, fresh.top);
    EXPECT_EQ(r.right, fresh.right);
    EXPECT_EQ(r.bottom, fresh.bottom);
  }
  const bool moved = fresh.left != before.left || fresh.top != before.top || fresh.right != before.right ||
                     fresh.bottom != before.bottom;
  EXPECT_EQ(moved, GetParam().movesTheArch);
}

INSTANTIATE_TEST_SUITE_P(Changes, BoundsAfterAChange, ::testing::ValuesIn(kBoundsChanges),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DocumentTest, PluginArtTakesTheBoundsOfItsResultArt) {
  AIArtHandle plugin = nullptr;
  ASSERT_EQ(art.NewArt(kPluginArt, kPlaceAboveAll, nullptr, &plugin), kNoErr);
  const auto& node = document.node(document.resolve(plugin));
  AIArtHandle edit = document.handle(node.edit), result = document.handle(node.result);
  // A decoy: were the edit group counted, the left and the bottom would come out at or below 0
  // instead of at 10.
  newRect(0, 0, 5, 5, kPlaceInsideOnTop, edit);
  AIArtHandle made = newRect(10, 10, 40, 20, kPlaceInsideOnTop, result);
  // GetArtBounds takes the stroke in, so it is turned off to leave the plain rectangle.
  setStroke(style, made, false, 0);
  AIRealRect b{};
  ASSERT_EQ(art.GetArtBounds(plugin, &b), kNoErr);
  expectRect(b, 10, 20, 40, 10);
}

}  // namespace
