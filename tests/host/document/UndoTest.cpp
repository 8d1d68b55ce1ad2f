// Undo of every kind of change: an undo takes back the whole of its context's
// changes, and a context whose changes cancel out leaves no step.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "DocumentFixture.h"

namespace {

// The fixture gives each test a layer that reads, top first, group, b, a, with inGroup as the
// group's single child. SetUp ends by committing, so UndoChanges in a test body goes back to this
// state and no further; the tests compare against these four handles and this order.
class Undo : public DocumentTest {
 protected:
  void SetUp() override {
    a = newRect(0, 0, 10, 10);
    b = newRect(20, 0, 30, 10);
    group = newGroup();
    inGroup = newRect(0, 0, 1, 1, kPlaceInsideOnTop, group);
    document.undo().commit();  // what follows is the context under test
  }
  AIArtHandle a = nullptr, b = nullptr, group = nullptr, inGroup = nullptr;
};

// Covers art made directly and art made by duplicating a group with a child. The children list is
// compared as well as the handles, so an undo that invalidated the new art but left it in the
// layer, or disturbed the older art, would fail.
TEST_F(Undo, RemovesArtMadeSince) {
  AIArtHandle made = newRect(0, 0, 5, 5);
  AIArtHandle copy = nullptr;
  ASSERT_EQ(art.DuplicateArt(group, kPlaceAbove, group, &copy), kNoErr);
  ASSERT_EQ(undo.UndoChanges(), kNoErr);
  EXPECT_FALSE(art.ValidArt(made, false));
  EXPECT_FALSE(art.ValidArt(copy, false));
  EXPECT_EQ(children(layerGroup()), (std::vector<AIArtHandle>{group, b, a}));
}

// Disposing the group takes inGroup with it, so undo has to bring back a whole subtree. The
// comparisons are by handle: a plug-in that kept a handle from before the disposal must find the
// same art under it, not an equal replacement.
TEST_F(Undo, BringsDisposedArtBackUnderTheSameHandles) {
  ASSERT_EQ(art.DisposeArt(group), kNoErr);
  ASSERT_EQ(art.DisposeArt(a), kNoErr);
  ASSERT_EQ(undo.UndoChanges(), kNoErr);
  EXPECT_TRUE(art.ValidArt(group, false));
  EXPECT_TRUE(art.ValidArt(inGroup, false));
  EXPECT_EQ(children(layerGroup()), (std::vector<AIArtHandle>{group, b, a}));
  EXPECT_EQ(children(group), std::vector<AIArtHandle>{inGroup});
}

// The moves depend on each other. From {group, b, a} the layer becomes {a, group, b}, then {a,
// group} with b under inGroup, then {a, inGroup, group} with only b in the group. One undo must
// restore both the layer's list and the group's.
TEST_F(Undo, RestoresTheStackingOrder) {
  ASSERT_EQ(art.ReorderArt(a, kPlaceAboveAll, nullptr), kNoErr);
  ASSERT_EQ(art.ReorderArt(b, kPlaceInsideOnBottom, group), kNoErr);
  ASSERT_EQ(art.ReorderArt(inGroup, kPlaceBelow, a), kNoErr);
  ASSERT_EQ(undo.UndoChanges(), kNoErr);
  EXPECT_EQ(children(layerGroup()), (std::vector<AIArtHandle>{group, b, a}));
  EXPECT_EQ(children(group), std::vector<AIArtHandle>{inGroup});
}

// Spreads one context over several kinds of state on three pieces of art, so a kind whose old
// value is not recorded shows up as a failed check after the single undo.
TEST_F(Undo, RestoresPathsStylesAttributesAndDictionaries) {
  std::vector<AIPathSegment> before = segmentsOf(a);
  AIPathSegment moved = corner(99, 99);
  ASSERT_EQ(path.SetPathSegments(a, 1, 1, &moved), kNoErr);
  // Cutting the path after moving a segment records two changes to the same segments; undo must
  // return to the value before the first of them.
  ASSERT_EQ(path.SetPathSegmentCount(a, 2), kNoErr);
  ASSERT_EQ(path.SetPathClosed(a, false), kNoErr);
  AIPathStyle s{}, original{};
  ASSERT_EQ(style.GetPathStyle(b, &original), kNoErr);
  s = original;
  s.stroke.width = 12;
  s.fill.color.kind = kNoneColor;
  ASSERT_EQ(style.SetPathStyle(b, &s), kNoErr);
  select(inGroup);
  ASSERT_EQ(art.SetArtUserAttr(b, kArtLocked, kArtLocked), kNoErr);
  // The reference is taken before the undo and read after it, so the undo has to act on the
  // dictionary that this reference names. It is released only after that last read.
  AIDictionaryRef dict = nullptr;
  ASSERT_EQ(art.GetDictionary(a, &dict), kNoErr);
  ASSERT_EQ(dictionary.SetStringEntry(dict, "k", "v"), kNoErr);
  ASSERT_EQ(kxhost::kBlendStyleSuite.SetOpacity(b, 0.5), kNoErr);

  ASSERT_EQ(undo.UndoChanges(), kNoErr);
  std::vector<AIPathSegment> after = segmentsOf(a);
  // An ASSERT, not an EXPECT: after[1] below may be indexed only once the sizes are known to
  // agree.
  ASSERT_EQ(after.size(), before.size());
  EXPECT_EQ(after[1].p.h, before[1].p.h);
  AIBoolean closed = false;
  ASSERT_EQ(path.GetPathClosed(a, &closed), kNoErr);
  EXPECT_TRUE(closed);
  ASSERT_EQ(style.GetPathStyle(b, &s), kNoErr);
  EXPECT_EQ(s.stroke.width, original.stroke.width);
  EXPECT_EQ(s.fill.color.kind, original.fill.color.kind);
  EXPECT_EQ(attrs(inGroup) & kArtSelected, 0);
  EXPECT_EQ(attrs(b) & kArtLocked, 0);
  EXPECT_FALSE(dictionary.IsKnown(dict, "k"));
  ASSERT_EQ(dictionary.Release(dict), kNoErr);
  AIReal opacity = 0;
  ASSERT_EQ(kxhost::kBlendStyleSuite.GetOpacity(b, &opacity), kNoErr);
  // 1 is the opacity b had before the test set 0.5, since nothing in SetUp changes it.
  EXPECT_EQ(opacity, 1);
}

// The second undo must take back only what came after the first: second goes, a returns, and
// first, already undone, must not come back to life.
TEST_F(Undo, RecordingGoesOnAfterAnUndo) {
  AIArtHandle first = newRect(0, 0, 1, 1);
  ASSERT_EQ(undo.UndoChanges(), kNoErr);
  AIArtHandle second = newRect(0, 0, 2, 2);
  ASSERT_EQ(art.DisposeArt(a), kNoErr);
  ASSERT_EQ(undo.UndoChanges(), kNoErr);
  EXPECT_FALSE(art.ValidArt(first, false));
  EXPECT_FALSE(art.ValidArt(second, false));
  EXPECT_TRUE(art.ValidArt(a, false));
}

// The step count is read after idle, which is where the context ends. The second half makes the
// same rectangle without undoing it and expects one more step, which proves that the first half
// did not pass merely because idle records nothing.
TEST_F(Undo, AContextWithNoNetChangeLeavesNoStep) {
  size_t steps = document.undo().stepCount();
  newRect(0, 0, 1, 1);
  ASSERT_EQ(undo.UndoChanges(), kNoErr);
  ASSERT_EQ(host.idle(), kNoErr);
  EXPECT_EQ(document.undo().stepCount(), steps);
  newRect(0, 0, 1, 1);
  ASSERT_EQ(host.idle(), kNoErr);
  EXPECT_EQ(document.undo().stepCount(), steps + 1);
}

TEST_F(Undo, ArtMadeAndDisposedAgainInAContextIsNoChange) {
  size_t steps = document.undo().stepCount();
  AIArtHandle feedback = newRect(0, 0, 1, 1);
  // The address points into segmentsOf's result and is used within this one statement, so it stays
  // valid even where that vector is a temporary. Do not keep such a pointer in a variable.
  ASSERT_EQ(path.SetPathSegments(feedback, 0, 1, &segmentsOf(b)[0]), kNoErr);
  ASSERT_EQ(art.DisposeArt(feedback), kNoErr);
  ASSERT_EQ(host.idle(), kNoErr);
  EXPECT_EQ(document.undo().stepCount(), steps);
  // Together with a real change it is part of the step.
  feedback = newRect(0, 0, 1, 1);
  ASSERT_EQ(art.DisposeArt(feedback), kNoErr);
  ASSERT_EQ(art.DisposeArt(a), kNoErr);
  ASSERT_EQ(host.idle(), kNoErr);
  EXPECT_EQ(document.undo().stepCount(), steps + 1);
  // Undoing the mixed step must revive a, whose disposal was real, and leave feedback invalid,
  // since it did not exist when the step began.
  ASSERT_TRUE(document.undo().undoLastStep());
  EXPECT_TRUE(art.ValidArt(a, false));
  EXPECT_FALSE(art.ValidArt(feedback, false));
}

// Contexts whose changes cancel out, each against one that differs by a bit.
class NetChange;
// One row of the table. The test runs change twice on the same document, first with differ false
// and then true, so a change must also work from the state its own first run left behind. It is a
// plain function pointer, so the lambdas cannot capture anything.
struct CancellingContext {
  const char* name;
  // Changes the document; differ makes the change one that stays.
  void (*change)(NetChange& n, bool differ);
};

// The using declarations make protected fixture members public, because the table's lambdas are
// not members of this class and could not reach them otherwise.
class NetChange : public Undo, public ::testing::WithParamInterface<CancellingContext> {
 public:
  using Undo::a, Undo::b, Undo::group, Undo::inGroup;
  using Undo::art, Undo::path, Undo::style, Undo::children, Undo::newRect, Undo::segmentsOf, Undo::layerGroup;
};

const CancellingContext kCancellingContexts[] = {
    {"ValueWrittenBack",
     [](NetChange& n, bool differ) {
       std::vector<AIPathSegment> segments = n.segmentsOf(n.a);
       // nextafter gives the closest representable value towards 100, the smallest change a
       // coordinate can have. A comparison with a tolerance would take it for no change and fail
       // the second run.
       if (differ) segments[2].p.h = std::nextafter(segments[2].p.h, AIReal(100));
       EXPECT_EQ(n.path.SetPathSegments(n.a, 0, int16_t(segments.size()), segments.data()), kNoErr);
       AIPathStyle s{};
       EXPECT_EQ(n.style.GetPathStyle(n.b, &s), kNoErr);
       // The style is written back unchanged in both runs, so in the second run the step must come
       // from the path alone.
       EXPECT_EQ(n.style.SetPathStyle(n.b, &s), kNoErr);
     }},
    {"MovedThereAndBack",
     [](NetChange& n, bool differ) {
       // Traced from {group, b, a}: a on top gives {a, group, b}, b into the group gives {a,
       // group}, b out again gives {a, group, b}. Putting a below b restores {group, b, a}; with
       // differ it goes above b, giving {group, a, b}, which is a real change.
       EXPECT_EQ(n.art.ReorderArt(n.a, kPlaceAboveAll, nullptr), kNoErr);
       EXPECT_EQ(n.art.ReorderArt(n.b, kPlaceInsideOnBottom, n.group), kNoErr);
       EXPECT_EQ(n.art.ReorderArt(n.b, kPlaceBelow, n.group), kNoErr);
       EXPECT_EQ(n.art.ReorderArt(n.a, differ ? kPlaceAbove : kPlaceBelow, n.b), kNoErr);
     }},
    {"ReplacedByAnEqualCopy",
     [](NetChange& n, bool differ) {
       // The group at the top, or the copy that replaced it.
       const AIArtHandle top = n.children(n.layerGroup()).front();
       AIArtHandle copy = nullptr;
       // The copy goes directly above the art it replaces, so disposing that art leaves the copy
       // in the same place in the stack. Only the handles differ, which means the net change has
       // to be judged by content and not by handle.
       EXPECT_EQ(n.art.DuplicateArt(top, kPlaceAbove, top, &copy), kNoErr);
       EXPECT_EQ(n.art.DisposeArt(top), kNoErr);
       if (differ) {
         AIArtHandle inside = n.children(copy).front();
         AIPathSegment moved = n.segmentsOf(inside)[0];
         // Flipping one flag on one segment, a level down in the group, leaves the coordinates
         // equal; the comparison must descend into children and look at the flag too.
         moved.corner = !moved.corner;
         EXPECT_EQ(n.path.SetPathSegments(inside, 0, 1, &moved), kNoErr);
       }
     }},
};

// steps is read once, before both runs. The second expectation therefore also confirms that the
// first run added nothing that was merely counted late.
TEST_P(NetChange, AContextWhoseChangesCancelOutLeavesNoStep) {
  const size_t steps = document.undo().stepCount();
  GetParam().change(*this, false);
  ASSERT_EQ(host.idle(), kNoErr);
  EXPECT_EQ(document.undo().stepCount(), steps);
  GetParam().change(*this, true);
  ASSERT_EQ(host.idle(), kNoErr);
  EXPECT_EQ(document.undo().stepCount(), steps + 1);
}

// The row's name becomes part of the test's name, so names must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Contexts, NetChange, ::testing::ValuesIn(kCancellingContexts),
                         [](const auto& info) { return std::string(info.param.name); });

// A drag takes its last step back and writes its paths anew, growing and
// shrinking them: each path holds what was written to it, a copy that shared
// its segments keeps its own, and undo takes every path back.
struct PathWrite {
  int path;  // a, b, inGroup
  int16_t count;
  // With at 5 and count 3 the segments written are corners at (5, 5), (6, 4) and (7, 3). As 0
  // means no write, a row cannot ask for a write starting at 0.
  AIReal at;  // 0: only the count is set, new segments copy the last one
};
// Each step is written against the original paths and not against the step before, because the
// test undoes before every step.
struct DragCase {
  const char* name;
  std::vector<std::vector<PathWrite>> steps;
};

// GoogleTest finds this overload by argument type and prints the case's name in failure messages
// in place of the struct's raw bytes.
void PrintTo(const DragCase& c, std::ostream* os) { *os << c.name; }

class DragSteps : public Undo, public ::testing::WithParamInterface<DragCase> {};

// Compares exactly, field by field. The size check must come first: this form of std::equal reads
// as many elements from y as x has, and would run past the end of a shorter y.
bool sameSegments(const std::vector<AIPathSegment>& x, const std::vector<AIPathSegment>& y) {
  auto same = [](AIRealPoint p, AIRealPoint q) { return p.h == q.h && p.v == q.v; };
  return x.size() == y.size() && std::equal(x.begin(), x.end(), y.begin(), [&](const auto& s, const auto& t) {
           return same(s.p, t.p) && same(s.in, t.in) && same(s.out, t.out) && s.corner == t.corner;
         });
}

TEST_P(DragSteps, EachPathHoldsItsOwnWrite) {
  AIArtHandle copy = nullptr;
  ASSERT_EQ(art.DuplicateArt(a, kPlaceAbove, a, &copy), kNoErr);
  // Commits the copy, so the UndoChanges that opens the first step does not remove it.
  document.undo().commit();
  const AIArtHandle paths[] = {a, b, inGroup};
  std::vector<std::vector<AIPathSegment>> original;
  for (AIArtHandle p : paths) original.push_back(segmentsOf(p));
  for (const std::vector<PathWrite>& step : GetParam().steps) {
    // In the first step there is nothing to take back yet, and the call must still succeed.
    ASSERT_EQ(undo.UndoChanges(), kNoErr);
    std::vector<std::vector<AIPathSegment>> expected = original;
    for (const PathWrite& w : step) {
      std::vector<AIPathSegment>& want = expected[w.path];
      // Mirrors what SetPathSegmentCount is expected to do: cutting keeps the leading segments,
      // growing repeats the last one. A path of four set to nine gets five copies of its fourth.
      // back() needs a path that is not empty.
      want.resize(w.count, want.back());
      if (w.at)
        for (int16_t i = 0; i < w.count; ++i) want[i] = corner(w.at + i, w.at - i);
      // The count is set before the segments, so the write that follows covers the path's full new
      // length from 0.
      ASSERT_EQ(path.SetPathSegmentCount(paths[w.path], w.count), kNoErr);
      if (w.at) { ASSERT_EQ(path.SetPathSegments(paths[w.path], 0, w.count, want.data()), kNoErr); }
    }
    // Checks the three paths even when the step wrote only one. In the last step of CountOnly just
    // a is written, so b and inGroup must show their originals again, with nothing left from the
    // step before.
    for (size_t k = 0; k < std::size(paths); ++k) {
      EXPECT_TRUE(sameSegments(segmentsOf(paths[k]), expected[k])) << "path " << k;
      AIBoolean closed = false;
      ASSERT_EQ(path.GetPathClosed(paths[k], &closed), kNoErr);
      EXPECT_TRUE(closed) << "path " << k;
    }
    // The copy was duplicated from a, so original[0] is its value too; a write into segments still
    // shared with a would show here.
    EXPECT_TRUE(sameSegments(segmentsOf(copy), original[0]));
  }
  // The loop undoes only at the start of a step, so the last step's writes need this extra undo to
  // be checked.
  ASSERT_EQ(undo.UndoChanges(), kNoErr);
  for (size_t k = 0; k < std::size(paths); ++k) EXPECT_TRUE(sameSegments(segmentsOf(paths[k]), original[k]));
}

// Each inner triple is path, count, at. The last step of PathsSwapSizes also writes b before a, so
// the result cannot depend on paths being rewritten in the same order each time.
INSTANTIATE_TEST_SUITE_P(
    Cases, DragSteps,
    ::testing::Values(DragCase{"GrowThenShrink", {{{0, 10, 5}}, {{0, 2, 7}}, {{0, 7, 9}, {1, 12, 3}}}},
                      DragCase{"PathsSwapSizes", {{{0, 50, 1}, {1, 3, 2}}, {{0, 3, 4}, {1, 50, 6}}, {{1, 50, 8}, {0, 3, 9}}}},
                      DragCase{"SameCountsEveryStep", {{{0, 4, 1}, {1, 4, 2}, {2, 4, 3}}, {{0, 4, 4}, {1, 4, 5}, {2, 4, 6}}}},
                      DragCase{"CountOnly", {{{0, 9, 0}, {1, 2, 0}}, {{0, 2, 0}, {2, 6, 0}}, {{0, 30, 3}}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Idle closes the context first, so this undoes a finished step, where UndoChanges takes back the
// open one. A disposal and a creation from the same context must go back together.
TEST_F(Undo, TheUsersUndoRevertsAWholeStep) {
  ASSERT_EQ(art.DisposeArt(b), kNoErr);
  AIArtHandle made = newRect(0, 0, 1, 1);
  ASSERT_EQ(host.idle(), kNoErr);
  ASSERT_TRUE(document.undo().undoLastStep());
  EXPECT_TRUE(art.ValidArt(b, false));
  EXPECT_FALSE(art.ValidArt(made, false));
}

TEST_F(Undo, ArtMadeAndReshapedInTheContextIsSimplyRemoved) {
  // A drag step: a copy is made, changed many times and undone; only its
  // creation was recorded, so the undo costs what changed.
  AIArtHandle made = newRect(0, 0, 1, 1);
  for (int i = 0; i < 100; ++i) {
    AIPathSegment s = corner(AIReal(i), 0);
    ASSERT_EQ(path.SetPathSegments(made, 0, 1, &s), kNoErr);
  }
  // Unlike made, a existed before the context, so its old value must be kept. It is written twice,
  // and undo must restore the value before the first write: 0, where b was made with 20 and 30.
  ASSERT_EQ(path.SetPathSegments(a, 0, 1, &segmentsOf(b)[0]), kNoErr);
  ASSERT_EQ(path.SetPathSegments(a, 1, 1, &segmentsOf(b)[1]), kNoErr);
  ASSERT_EQ(undo.UndoChanges(), kNoErr);
  EXPECT_EQ(segmentsOf(a)[0].p.h, 0);
  EXPECT_FALSE(art.ValidArt(made, false));
}

// A group nested deeper than the C++ stack could take a level a frame, made
// from the inside out (art made deep down costs a walk up to its layer):
// copying, comparing, disposing and undoing it keep stacks of their own.
TEST_F(Undo, ADeepGroupIsCopiedComparedDisposedAndBroughtBack) {
  constexpr int kDepth = 100000;
  AIArtHandle deep = newRect(0, 0, 1, 1);
  // Each round wraps what exists so far in a new group, so deep ends as the outermost of kDepth
  // groups with the rectangle at the bottom.
  for (int i = 0; i < kDepth; ++i) {
    AIArtHandle outer = newGroup();
    ASSERT_EQ(art.ReorderArt(deep, kPlaceInsideOnTop, outer), kNoErr);
    deep = outer;
  }
  // Closes the building work as a step of its own, so that steps already includes it and the loop
  // measures only the replacements.
  ASSERT_EQ(host.idle(), kNoErr);
  const size_t steps = document.undo().stepCount();
  // A copy put in its place is no change; one that differs at the bottom is.
  AIArtHandle replaced = nullptr, copy = nullptr;
  for (bool differ : {false, true}) {
    ASSERT_EQ(art.DuplicateArt(deep, kPlaceAbove, deep, &copy), kNoErr);
    if (differ) {
      AIArtHandle bottom = copy;
      // There are kDepth groups above the rectangle, so exactly kDepth moves to the first child
      // lead from the outermost copy to the copied rectangle.
      for (int i = 0; i < kDepth; ++i) ASSERT_EQ(art.GetArtFirstChild(bottom, &bottom), kNoErr);
      const AIPathSegment moved = corner(5, 5);
      ASSERT_EQ(path.SetPathSegments(bottom, 0, 1, &moved), kNoErr);
    }
    ASSERT_EQ(art.DisposeArt(deep), kNoErr);
    ASSERT_EQ(host.idle(), kNoErr);
    EXPECT_EQ(document.undo().stepCount(), steps + (differ ? 1 : 0)) << differ;
    // The copy becomes the art to replace in the next round. After the loop, replaced is the equal
    // copy from the first round and copy is the one that differs, so undoing the one recorded step
    // must bring back the former and remove the latter.
    replaced = std::exchange(deep, copy);
  }
  ASSERT_TRUE(host.undoLastStep());
  EXPECT_TRUE(art.ValidArt(replaced, false));
  EXPECT_FALSE(art.ValidArt(copy, false));
}

}  // namespace

namespace {

// Both settings belong to the document and not to any art, and are changed in one context, so one
// undo must restore both. The expected RGB and points are the values the fixture's document starts
// with.
TEST_F(Undo, TakesBackTheColourModelAndTheRulerUnits) {
  ASSERT_EQ(document.setColorModel(kDocCMYKColorModel), kNoErr);
  ASSERT_EQ(document.setRulerUnits(kInchesUnits), kNoErr);
  ASSERT_EQ(host.idle(), kNoErr);
  ASSERT_TRUE(host.undoLastStep());
  EXPECT_EQ(document.colorModel(), kDocRGBColorModel);
  EXPECT_EQ(document.rulerUnits(), kPointsUnits);
  EXPECT_TRUE(document.pending().colorModelChanged) << "the change is announced";
  EXPECT_TRUE(document.pending().rulerUnitsChanged);
}

}  // namespace

namespace {

// A change of a colour resource, undone as the user's Undo takes it back:
// the value read afterwards is the one before the change.
struct ResourceUndoRow {
  const char* name;
  // Makes what the change works on, before the step under test.
  void (*setUp)(std::vector<void*>& made);
  void (*change)(std::vector<void*>& made);
  // The resource as a plug-in reads it.
  std::string (*read)(const std::vector<void*>& made);
};

// Sets the kind together with the matching rgb member, as the two have to agree.
AICustomColor rgbCustom(AIReal red, AIReal green, AIReal blue) {
  AICustomColor c{};
  c.kind = kCustomThreeColor;
  c.c.rgb = {red, green, blue};
  return c;
}

// Turning the value into text lets one comparison cover the three components, and a failed read
// gives a text of its own instead of passing as a colour. std::to_string keeps six decimals, so a
// row's change must be larger than that to be seen.
std::string customColorText(const std::vector<void*>& made) {
  AICustomColor c{};
  if (kxhost::kCustomColorSuite.GetCustomColor(static_cast<AICustomColorHandle>(made[0]), &c)) return "unreadable";
  return std::to_string(c.c.rgb.red) + " " + std::to_string(c.c.rgb.green) + " " + std::to_string(c.c.rgb.blue);
}

// With made empty, the text is the count alone. Otherwise the first stop of made[0] is added, and
// a stop that cannot be read leaves just the count.
std::string gradientsText(const std::vector<void*>& made) {
  int32_t count = 0;
  if (kxhost::kGradientSuite.CountGradients(&count)) return "uncountable";
  std::string out = std::to_string(count) + " gradients";
  if (made.empty()) return out;
  AIGradientStop stop{};
  if (kxhost::kGradientSuite.GetNthGradientStop(static_cast<AIGradientHandle>(made[0]), 0, &stop)) return out;
  return out + ", first stop at " + std::to_string(stop.rampPoint) + " gray " + std::to_string(stop.color.c.g.gray) +
         " opacity " + std::to_string(stop.opacity);
}

// Returns void because ASSERT_EQ needs that. A failed assertion leaves only this function, so the
// caller goes on with made unchanged.
void newGradient(std::vector<void*>& made) {
  AIGradientHandle gradient = nullptr;
  ASSERT_EQ(kxhost::kGradientSuite.NewGradient(&gradient), kNoErr);
  made.push_back(gradient);
}

// Within a row the functions must agree on what made[0] is, since the handles are stored as void*
// and cast back without a check.
const ResourceUndoRow kResourceUndoRows[] = {
    {"CustomColor",
     [](std::vector<void*>& made) {
       const AICustomColor red = rgbCustom(1, 0, 0);
       AICustomColorHandle spot = nullptr;
       ASSERT_EQ(kxhost::kCustomColorSuite.NewCustomColor(&red, "Spot", &spot), kNoErr);
       made.push_back(spot);
     },
     [](std::vector<void*>& made) {
       const AICustomColor blue = rgbCustom(0, 0.25, 1);
       ASSERT_EQ(kxhost::kCustomColorSuite.SetCustomColor(static_cast<AICustomColorHandle>(made[0]), &blue), kNoErr);
     },
     customColorText},
    {"GradientStop", newGradient,
     [](std::vector<void*>& made) {
       AIGradientStop stop{};
       stop.midPoint = 0.5;
       stop.rampPoint = 30;
       stop.color.kind = kGrayColor;
       stop.color.c.g.gray = 0.4;
       stop.opacity = 0.6;
       ASSERT_EQ(kxhost::kGradientSuite.SetNthGradientStop(static_cast<AIGradientHandle>(made[0]), 0, &stop), kNoErr);
     },
     gradientsText},
    {"NewGradient", [](std::vector<void*>&) {}, [](std::vector<void*>&) {
       // The new handle is deliberately kept out of made, so gradientsText reads only the count:
       // one more after the change, and the old count after the undo, when the handle no longer
       // names a gradient to read.
       std::vector<void*> unused;
       newGradient(unused);
     },
     gradientsText},
};

class ResourceUndo : public DocumentTest, public ::testing::WithParamInterface<ResourceUndoRow> {};

TEST_P(ResourceUndo, TakesBackTheValueBeforeTheChange) {
  const ResourceUndoRow& row = GetParam();
  std::vector<void*> made;
  row.setUp(made);
  // Puts the set-up in a step of its own. Without it the undo would also take back the making of
  // the resource, and the handle in made could not be read afterwards.
  ASSERT_EQ(host.idle(), kNoErr);
  const std::string before = row.read(made);
  row.change(made);
  ASSERT_EQ(host.idle(), kNoErr);
  // Guards the final check: if the change had no visible effect, comparing with before would pass
  // without any undo.
  ASSERT_NE(row.read(made), before) << "the change changed the resource";
  ASSERT_TRUE(host.undoLastStep());
  EXPECT_EQ(row.read(made), before);
}

INSTANTIATE_TEST_SUITE_P(ColourResources, ResourceUndo, ::testing::ValuesIn(kResourceUndoRows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
