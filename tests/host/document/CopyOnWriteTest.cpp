// Path geometry, art properties and dictionaries shared between an object,
// its duplicates, the paths restyled alike and the undo snapshots: an edit of
// one never shows in the others, and undo still gives back exactly what each
// object had, under the same handles.
#include <algorithm>
#include <string>

#include "DocumentFixture.h"

namespace {

using kxhost::doc::ArtId;

// Checks copy-on-write by comparing what can be read back through the suites before and after an
// edit. A PathState is one such reading of a path, holding plain copies, so later edits of the
// document can't reach it. The hand-written tests also look at the nodes to see whether two paths
// share a value. The sequences instead keep a history of readings and compare each undo with it. A
// default PathState, with valid false, stands for a path whose handle no longer resolves to live
// art.
struct PathState {
  bool valid = false;
  std::vector<AIPathSegment> segments;
  std::vector<int16_t> selection;
  bool closed = false;
  AIPathStyle style{};
  std::string name;
  int32_t attributes = 0;
};

bool same(const AIRealPoint& a, const AIRealPoint& b) { return a.h == b.h && a.v == b.v; }
bool same(const AIPathSegment& a, const AIPathSegment& b) {
  return same(a.p, b.p) && same(a.in, b.in) && same(a.out, b.out) && a.corner == b.corner;
}
// What the sequences below change of a style.
bool same(const AIPathStyle& a, const AIPathStyle& b) {
  return a.fillPaint == b.fillPaint && a.fill.color.kind == b.fill.color.kind &&
         a.fill.color.c.g.gray == b.fill.color.c.g.gray && a.strokePaint == b.strokePaint &&
         a.stroke.width == b.stroke.width;
}
// Two missing paths compare equal because stateOf leaves the other fields at their defaults when
// the handle is invalid. The four-iterator std::equal also compares lengths, so an added or
// dropped segment makes the states differ.
bool operator==(const PathState& a, const PathState& b) {
  return a.valid == b.valid && a.selection == b.selection && a.closed == b.closed && same(a.style, b.style) &&
         a.name == b.name && a.attributes == b.attributes &&
         std::equal(a.segments.begin(), a.segments.end(), b.segments.begin(), b.segments.end(),
                    [](const AIPathSegment& x, const AIPathSegment& y) { return same(x, y); });
}

class CopyOnWrite : public DocumentTest {
 protected:
  void SetUp() override {
    paths.push_back(newRect(0, 0, 10, 10));
    // Closes the step that made the rectangle. Without this, an undo in a test would take back
    // paths[0] along with the edits under test.
    document.undo().commit();
  }

  PathState stateOf(AIArtHandle p) {
    PathState s;
    s.valid = art.ValidArt(p, false);
    // Returns before the other getters run, since their kNoErr checks are meant for live art. The
    // result equals PathState{}, which expectStates relies on.
    if (!s.valid) return s;
    s.segments = segmentsOf(p);
    for (int16_t i = 0; i < int16_t(s.segments.size()); ++i) {
      int16_t selected = 0;
      EXPECT_EQ(path.GetPathSegmentSelected(p, i, &selected), kNoErr);
      s.selection.push_back(selected);
    }
    AIBoolean closed = false;
    EXPECT_EQ(path.GetPathClosed(p, &closed), kNoErr);
    s.closed = closed;
    EXPECT_EQ(style.GetPathStyle(p, &s.style), kNoErr);
    char name[64] = {};
    EXPECT_EQ(art.GetArtName(p, name, sizeof name), kNoErr);
    s.name = name;
    s.attributes = attrs(p);
    return s;
  }
  // Every path the test has made, by handle: art made since is missing.
  std::vector<PathState> states() {
    std::vector<PathState> out;
    for (AIArtHandle p : paths) out.push_back(stateOf(p));
    return out;
  }
  // Looks beneath the suites at the stored node, as sharing can't be seen in the values that the
  // suites return.
  const kxhost::doc::ArtNode& nodeOf(AIArtHandle p) { return document.node(document.resolve(p)); }

  std::vector<AIArtHandle> paths;
};

TEST_F(CopyOnWrite, ADuplicateSharesItsGeometryUntilOneOfThemIsEdited) {
  AIArtHandle original = paths[0], copy = nullptr;
  ASSERT_EQ(art.DuplicateArt(original, kPlaceAbove, original, &copy), kNoErr);
  EXPECT_TRUE(nodeOf(copy).geometry.sharesWith(nodeOf(original).geometry));
  // Taken while the geometry is still shared, so a write through the copy that reached the shared
  // value would show up at the comparison below.
  const PathState before = stateOf(original);

  // Segment 2 of the rectangle is its top right corner, (10, 10), so (50, 60) is a real change.
  AIPathSegment moved = corner(50, 60);
  ASSERT_EQ(path.SetPathSegments(copy, 2, 1, &moved), kNoErr);
  EXPECT_FALSE(nodeOf(copy).geometry.sharesWith(nodeOf(original).geometry));
  EXPECT_EQ(stateOf(original), before);
  EXPECT_TRUE(same(segmentsOf(copy)[2], moved));

  // And the other way round.
  const PathState copied = stateOf(copy);
  ASSERT_EQ(path.SetPathSegmentSelected(original, 0, kSegmentPointSelected), kNoErr);
  ASSERT_EQ(path.SetPathClosed(original, false), kNoErr);
  EXPECT_EQ(stateOf(copy), copied);
}

TEST_F(CopyOnWrite, ADuplicateSharesItsPropertiesUntilOneOfThemIsRestyled) {
  AIArtHandle original = paths[0], copy = nullptr;
  ASSERT_EQ(art.SetArtName(original, "first"), kNoErr);
  ASSERT_EQ(art.DuplicateArt(original, kPlaceAbove, original, &copy), kNoErr);
  EXPECT_TRUE(nodeOf(copy).props.sharesWith(nodeOf(original).props));
  const PathState before = stateOf(original);

  // Starts from the style the path already has, so the stroke width is the only field set to
  // something new.
  AIPathStyle wide = before.style;
  wide.stroke.width = 7;
  ASSERT_EQ(style.SetPathStyle(copy, &wide), kNoErr);
  EXPECT_FALSE(nodeOf(copy).props.sharesWith(nodeOf(original).props));
  EXPECT_EQ(stateOf(original), before);
  EXPECT_EQ(stateOf(copy).style.stroke.width, 7);

  // And the other way round, through the name and the selection.
  const PathState copied = stateOf(copy);
  ASSERT_EQ(art.SetArtName(original, "renamed"), kNoErr);
  // Selecting goes through the art attributes, which stateOf records, so a selection leaking into
  // the copy would break the comparison that follows.
  select(original);
  EXPECT_EQ(stateOf(copy), copied);
  EXPECT_EQ(stateOf(original).name, "renamed");
}

// The style every path given it gets: paths restyled alike share one value.
AIPathStyle alikeStyle(AIPathStyle s) {
  // Both fields are set outright, whatever came in, so applying this twice changes nothing more.
  // The other fields pass through, so two paths end up with the same style only if those already
  // agree.
  s.stroke.width = 5;
  s.fillPaint = false;
  return s;
}

TEST_F(CopyOnWrite, PathsRestyledAlikeShareTheirPropertiesUntilOneOfThemChanges) {
  AIArtHandle first = paths[0], second = newRect(20, 0, 30, 10);
  AIPathStyle s{};
  ASSERT_EQ(style.GetPathStyle(first, &s), kNoErr);
  // The assignment inside the call leaves the restyled value in s, so the second path is given
  // exactly the same style.
  ASSERT_EQ(style.SetPathStyle(first, &(s = alikeStyle(s))), kNoErr);
  ASSERT_EQ(style.SetPathStyle(second, &s), kNoErr);
  // These paths were made separately and neither is a duplicate of the other, so the sharing has
  // to come from setting equal properties.
  EXPECT_TRUE(nodeOf(second).props.sharesWith(nodeOf(first).props));
  const PathState before = stateOf(first);

  // A name alone is enough to part the two. The selection and the wider stroke then edit
  // properties that the second path already has to itself.
  ASSERT_EQ(art.SetArtName(second, "renamed"), kNoErr);
  EXPECT_FALSE(nodeOf(second).props.sharesWith(nodeOf(first).props));
  select(second);
  AIPathStyle wide = s;
  wide.stroke.width = 9;
  ASSERT_EQ(style.SetPathStyle(second, &wide), kNoErr);
  EXPECT_EQ(stateOf(first), before);
  EXPECT_EQ(stateOf(second).style.stroke.width, 9);
}

// Only what is identical to the bit is shared: a name, a tag or a stroke
// alignment keeps a path's own properties.
TEST_F(CopyOnWrite, PathsRestyledAlikeKeepWhatElseTellsThemApart) {
  const AIArtTagSuite& tags = kxhost::kArtTagSuite;
  AIArtHandle plain = paths[0], named = newRect(1, 0, 2, 1), tagged = newRect(2, 0, 3, 1),
              inside = newRect(3, 0, 4, 1);
  // Each of the three gets one difference that alikeStyle doesn't touch, and gets it before the
  // common style is set. Setting the style must neither erase the difference nor merge the path
  // with the plain one.
  ASSERT_EQ(art.SetArtName(named, "named"), kNoErr);
  ASSERT_EQ(tags.SetTag(tagged, "mark", "string", "kept"), kNoErr);
  ASSERT_EQ(kxhost::kPaintStyleSuite.SetStrokeAlignment(inside, kStrokeInside), kNoErr);
  AIPathStyle s{};
  ASSERT_EQ(style.GetPathStyle(plain, &s), kNoErr);
  s = alikeStyle(s);
  for (AIArtHandle each : {plain, named, tagged, inside}) ASSERT_EQ(style.SetPathStyle(each, &s), kNoErr);
  for (AIArtHandle each : {named, tagged, inside}) EXPECT_FALSE(nodeOf(each).props.sharesWith(nodeOf(plain).props));
  char text[16] = {};
  EXPECT_EQ(tags.GetTag(tagged, "mark", "string", text, sizeof text), kNoErr);
  EXPECT_STREQ(text, "kept");
  EXPECT_EQ(stateOf(named).name, "named");
  int32_t alignment = 0;
  EXPECT_EQ(kxhost::kPaintStyleSuite.GetStrokeAlignment(inside, &alignment), kNoErr);
  EXPECT_EQ(alignment, kStrokeInside);
  // Looks for a leak the other way: the plain path must not have picked up the tag of a path
  // restyled like it.
  EXPECT_EQ(tags.GetTag(plain, "mark", "string", text, sizeof text), kTagNotFoundErr);
}

TEST_F(CopyOnWrite, ADuplicateSharesItsDictionaryUntilOneOfThemIsWritten) {
  AIArtHandle original = paths[0], copy = nullptr;
  AIDictionaryRef entries = nullptr;
  ASSERT_EQ(art.GetDictionary(original, &entries), kNoErr);
  ASSERT_EQ(dictionary.SetIntegerEntry(entries, "count", 3), kNoErr);
  ASSERT_EQ(dictionary.Release(entries), kNoErr);
  ASSERT_EQ(art.DuplicateArt(original, kPlaceAbove, original, &copy), kNoErr);
  EXPECT_TRUE(nodeOf(copy).dictionary.shared().sharesWith(nodeOf(original).dictionary.shared()));
  // Puts the duplication and the value 3 into a finished step, so the undo below takes back only
  // the 4 and leaves the copy in place.
  document.undo().commit();

  ASSERT_EQ(art.GetDictionary(copy, &entries), kNoErr);
  ASSERT_EQ(dictionary.SetIntegerEntry(entries, "count", 4), kNoErr);
  ASSERT_EQ(dictionary.Release(entries), kNoErr);
  // Uses EXPECT because GoogleTest's ASSERT macros return without a value and can't stand in a
  // lambda that returns one. Each call releases the reference it took.
  const auto count = [&](AIArtHandle of) {
    int32_t value = 0;
    AIDictionaryRef read = nullptr;
    EXPECT_EQ(art.GetDictionary(of, &read), kNoErr);
    EXPECT_EQ(dictionary.GetIntegerEntry(read, "count", &value), kNoErr);
    EXPECT_EQ(dictionary.Release(read), kNoErr);
    return value;
  };
  EXPECT_EQ(count(original), 3);
  EXPECT_EQ(count(copy), 4);
  // The copy's count goes from 4 back to 3, while the original, which was not written in this
  // context, stays at 3.
  ASSERT_EQ(undo.UndoChanges(), kNoErr);
  EXPECT_EQ(count(copy), 3);
  EXPECT_EQ(count(original), 3);
}

// The edits change one path, while make and duplicate append one to the list. The last three act
// on the whole document, and the two undo operations also compare it with the recorded states.
enum class Op {
  make,
  duplicate,
  move,
  grow,
  shrink,
  replace,
  select,
  open,
  restyle,
  restyleAlike,
  rename,
  pick,
  dispose,
  commit,
  undoChanges,
  undoStep
};

// Apply looks the target up before it switches on the operation, so even commit and the undo
// operations need a valid index and use 0. Indexes are not reused: in RedoneByHandAfterAnUndo the
// first copy is 1, and after its undo the next copy is 2.
struct Step {
  Op op;
  int target;  // an index into the paths made so far
};

struct Sequence {
  std::string name;
  std::vector<Step> steps;
};

// A sequence must not undo more steps than it has committed, nor edit a path while it is disposed.
// In CopiesOfCopiesEditedInTurn, the first commit records the state with path 0 alone and the
// second the state with three untouched paths. UndoChanges then drops the replace and the select,
// the first undoStep brings back the three untouched paths, and the second leaves only path 0.
const Sequence kSequences[] = {
    {"EditTheCopyThenUndo", {{Op::duplicate, 0}, {Op::commit, 0}, {Op::move, 1}, {Op::undoChanges, 0}}},
    {"EditTheOriginalThenUndoBoth",
     {{Op::duplicate, 0}, {Op::commit, 0}, {Op::move, 0}, {Op::select, 0}, {Op::commit, 0}, {Op::undoStep, 0},
      {Op::undoStep, 0}}},
    {"DuplicateAndEditInOneContext", {{Op::duplicate, 0}, {Op::move, 1}, {Op::grow, 0}, {Op::undoChanges, 0}}},
    {"DisposeAnEditedCopyAndRestoreIt",
     {{Op::duplicate, 0}, {Op::commit, 0}, {Op::move, 1}, {Op::dispose, 1}, {Op::commit, 0}, {Op::undoStep, 0},
      {Op::move, 1}, {Op::undoChanges, 0}, {Op::undoStep, 0}}},
    {"DisposeTheOriginalKeepTheCopy",
     {{Op::duplicate, 0}, {Op::commit, 0}, {Op::dispose, 0}, {Op::move, 1}, {Op::commit, 0}, {Op::undoStep, 0}}},
    {"CopiesOfCopiesEditedInTurn",
     {{Op::duplicate, 0}, {Op::duplicate, 1}, {Op::commit, 0}, {Op::shrink, 2}, {Op::open, 1}, {Op::commit, 0},
      {Op::replace, 0}, {Op::select, 2}, {Op::undoChanges, 0}, {Op::undoStep, 0}, {Op::undoStep, 0}}},
    {"ManyStepsOfOnePathUndoneOneByOne",
     {{Op::move, 0}, {Op::commit, 0}, {Op::replace, 0}, {Op::commit, 0}, {Op::grow, 0}, {Op::commit, 0},
      {Op::shrink, 0}, {Op::commit, 0}, {Op::undoStep, 0}, {Op::undoStep, 0}, {Op::undoStep, 0}, {Op::undoStep, 0}}},
    {"RestyleTheCopyThenUndo", {{Op::duplicate, 0}, {Op::commit, 0}, {Op::restyle, 1}, {Op::undoChanges, 0}}},
    {"RestyleAndRenameBothAcrossSteps",
     {{Op::duplicate, 0}, {Op::commit, 0}, {Op::restyle, 0}, {Op::rename, 1}, {Op::commit, 0}, {Op::restyle, 1},
      {Op::pick, 0}, {Op::commit, 0}, {Op::undoStep, 0}, {Op::undoStep, 0}, {Op::undoStep, 0}}},
    {"RestyleADisposedCopyAfterItsRestore",
     {{Op::duplicate, 0}, {Op::restyle, 1}, {Op::commit, 0}, {Op::dispose, 1}, {Op::commit, 0}, {Op::undoStep, 0},
      {Op::restyle, 1}, {Op::rename, 1}, {Op::undoChanges, 0}, {Op::undoStep, 0}}},
    {"CopiesOfARestyledCopyEditedInOneContext",
     {{Op::restyle, 0}, {Op::duplicate, 0}, {Op::duplicate, 1}, {Op::commit, 0}, {Op::restyle, 1}, {Op::pick, 2},
      {Op::move, 2}, {Op::restyle, 0}, {Op::undoChanges, 0}, {Op::undoStep, 0}}},
    {"RestyledAlikeThenEditedApart",
     {{Op::make, 0}, {Op::commit, 0}, {Op::restyleAlike, 0}, {Op::restyleAlike, 1}, {Op::commit, 0},
      {Op::restyle, 1}, {Op::rename, 0}, {Op::pick, 1}, {Op::undoChanges, 0}, {Op::restyleAlike, 1}, {Op::move, 0},
      {Op::commit, 0}, {Op::undoStep, 0}, {Op::undoStep, 0}}},
    {"RestyledAlikeAsTheCopiesUndoKeeps",
     {{Op::restyleAlike, 0}, {Op::commit, 0}, {Op::make, 0}, {Op::restyleAlike, 1}, {Op::dispose, 0},
      {Op::commit, 0}, {Op::make, 0}, {Op::restyleAlike, 2}, {Op::dispose, 1}, {Op::commit, 0}, {Op::undoStep, 0},
      {Op::restyle, 1}, {Op::rename, 1}, {Op::undoChanges, 0}, {Op::undoStep, 0}}},
    {"RedoneByHandAfterAnUndo",
     {{Op::duplicate, 0}, {Op::move, 1}, {Op::commit, 0}, {Op::undoStep, 0}, {Op::duplicate, 0}, {Op::move, 2},
      {Op::commit, 0}, {Op::move, 0}, {Op::undoChanges, 0}}},
};

class CopyOnWriteSequences : public CopyOnWrite, public ::testing::WithParamInterface<Sequence> {
 protected:
  // Gives a different segment on each call, so an edit can't match an earlier one by chance. The
  // first call gives the point (1, -1) with handles at h 0 and 2 and corner true, and the second
  // is no corner.
  AIPathSegment nextSegment() {
    AIReal k = AIReal(++made_);
    return {{k, -k}, {k - 1, -k}, {k + 1, -k}, (made_ & 1) != 0};
  }
  void apply(const Step& s) {
    // Uses at() so that a wrong index in the table throws instead of reading past the list.
    AIArtHandle p = paths.at(size_t(s.target));
    switch (s.op) {
      case Op::make:
        paths.push_back(newRect(AIReal(++made_), 0, 50, 50));
        break;
      case Op::duplicate: {
        AIArtHandle copy = nullptr;
        ASSERT_EQ(art.DuplicateArt(p, kPlaceAbove, p, &copy), kNoErr);
        paths.push_back(copy);
        break;
      }
      case Op::move: {
        AIPathSegment moved = nextSegment();
        // Replaces one segment at index 1. Shrink leaves two segments, so this index still exists
        // after it.
        ASSERT_EQ(path.SetPathSegments(p, 1, 1, &moved), kNoErr);
        break;
      }
      case Op::grow: {
        // Braced initializers run from left to right, so the order of the two new segments is
        // fixed.
        AIPathSegment added[2] = {nextSegment(), nextSegment()};
        ASSERT_EQ(path.InsertPathSegments(p, 0, 2, added), kNoErr);
        break;
      }
      case Op::shrink:
        ASSERT_EQ(path.SetPathSegmentCount(p, 2), kNoErr);
        break;
      case Op::replace: {
        // Passes one segment more than the path has, so the write covers the whole path and runs
        // past its end: five for a fresh rectangle of four.
        std::vector<AIPathSegment> whole(segmentsOf(p).size() + 1);
        for (AIPathSegment& each : whole) each = nextSegment();
        ASSERT_EQ(path.SetPathSegments(p, 0, int16_t(whole.size()), whole.data()), kNoErr);
        break;
      }
      case Op::select:
        ASSERT_EQ(path.SetPathSegmentSelected(p, 1, kSegmentInAndOutSelected), kNoErr);
        break;
      case Op::open:
        ASSERT_EQ(path.SetPathClosed(p, false), kNoErr);
        break;
      case Op::restyle: {
        AIPathStyle s{};
        ASSERT_EQ(style.GetPathStyle(p, &s), kNoErr);
        // The counter is at least 1 here, so the width differs from the path's previous one, and
        // the fill flag flips as well.
        s.stroke.width += AIReal(++made_);
        s.fillPaint = !s.fillPaint;
        ASSERT_EQ(style.SetPathStyle(p, &s), kNoErr);
        break;
      }
      case Op::restyleAlike: {
        AIPathStyle s{};
        ASSERT_EQ(style.GetPathStyle(p, &s), kNoErr);
        // Takes no number from the counter, unlike restyle, so different paths can arrive at the
        // same style and share it.
        s = alikeStyle(s);
        ASSERT_EQ(style.SetPathStyle(p, &s), kNoErr);
        break;
      }
      case Op::rename:
        ASSERT_EQ(art.SetArtName(p, ("name " + std::to_string(++made_)).c_str()), kNoErr);
        break;
      case Op::pick:
        // Selects the path through its art attributes, whereas Op::select changes the selection of
        // a single segment in the geometry.
        ASSERT_EQ(art.SetArtUserAttr(p, kArtSelected, kArtSelected), kNoErr);
        break;
      case Op::dispose:
        ASSERT_EQ(art.DisposeArt(p), kNoErr);
        break;
      case Op::commit:
        // Records a state only when commit reports a step, which keeps steps_ level with the
        // document's own undo history.
        if (document.undo().commit()) steps_.push_back(contextStart_);
        contextStart_ = states();
        return;
      case Op::undoChanges:
        ASSERT_EQ(undo.UndoChanges(), kNoErr);
        // The baseline stays as it is, because undoing the open changes must lead back to it and
        // later edits start from there again.
        expectStates(contextStart_);
        return;
      case Op::undoStep:
        // If edits are open, they first become a step of their own, and that is then the step
        // undone. Otherwise the last committed one is.
        if (document.undo().commit()) steps_.push_back(contextStart_);
        ASSERT_FALSE(steps_.empty());
        ASSERT_TRUE(document.undo().undoLastStep());
        // The top entry is the state from before the undone step, so it is both what the document
        // must show now and the baseline for what follows.
        contextStart_ = steps_.back();
        steps_.pop_back();
        expectStates(contextStart_);
        return;
    }
  }

  // Paths made after the expected state was taken must be gone.
  void expectStates(const std::vector<PathState>& expected) {
    std::vector<PathState> now = states();
    // Paths are only ever appended, so the current list is at least as long as the expected one.
    // With one expected state and two paths, path 1 is compared with PathState{} and must be gone.
    for (size_t i = 0; i < now.size(); ++i)
      EXPECT_EQ(now[i], i < expected.size() ? expected[i] : PathState{}) << "path " << i;
  }

  // What the paths looked like at the last commit or undo, which is where UndoChanges has to lead
  // back to.
  std::vector<PathState> contextStart_;
  // A stack with one entry for each step that can still be undone, each holding the states from
  // before that step.
  std::vector<std::vector<PathState>> steps_;
  // Shared by the operations that need a fresh value and never reset within a test, so numbers
  // don't repeat.
  int made_ = 0;
};

TEST_P(CopyOnWriteSequences, UndoGivesBackExactlyWhatEachPathHad) {
  contextStart_ = states();
  for (size_t i = 0; i < GetParam().steps.size(); ++i) {
    SCOPED_TRACE("step " + std::to_string(i));
    apply(GetParam().steps[i]);
    // An ASSERT that fails in apply leaves only apply. Without this check, the later steps would
    // run against a baseline that no longer fits.
    if (HasFatalFailure()) return;
  }
}

// The sequence names become part of the test names, so they must be unique and keep to letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Document, CopyOnWriteSequences, ::testing::ValuesIn(kSequences),
                         [](const auto& info) { return info.param.name; });

}  // namespace
