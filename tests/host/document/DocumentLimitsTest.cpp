// The bounds on what the document holds (document/DocumentLimits.h): a path
// past 32,767 segments, a gradient past 1,024 stops and plug-in data past
// 16 MB are refused wherever they would be made, changing nothing; a path at
// the bound is made, counted and read back whole.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>

#include "AIPluginGroup.h"
#include "DocumentFixture.h"
#include "document/DocumentLimits.h"
#include "suites/PluginArt.h"

namespace {

using kxhost::doc::ArtId;
using kxhost::doc::kMaxPathSegments;

// Each index gets its own anchor, x being the remainder and y the quotient of a division by 1000:
// index 1234 with from 0 lies at (234, 1). The handles sit a quarter to either side and the corner
// flag alternates, so a segment lost, repeated or shifted shows in a comparison. Another from
// shifts the x values, which tells new segments from those they replace.
std::vector<AIPathSegment> anchors(size_t count, AIReal from = 0) {
  std::vector<AIPathSegment> s(count);
  for (size_t i = 0; i < count; ++i) {
    const AIReal x = from + AIReal(i % 1000), y = AIReal(i / 1000);
    s[i] = {{x, y}, {x - AIReal(0.25), y}, {x + AIReal(0.25), y}, i % 2 == 0};
  }
  return s;
}

class DocumentLimits : public DocumentTest {
 protected:
  // A path of count segments, its third selected, made in a context of its own.
  AIArtHandle pathOf(size_t count) {
    const std::vector<AIPathSegment> s = anchors(count);
    AIArtHandle p = newPath({});
    // The path starts empty and this write at index 0 grows it to count, which has to fit int16_t
    // and be at least 3 for the selection below.
    EXPECT_EQ(path.SetPathSegments(p, 0, int16_t(count), s.data()), kNoErr);
    EXPECT_EQ(path.SetPathSegmentSelected(p, 2, kSegmentPointSelected), kNoErr);
    // Closes the context, so that hasChanges later speaks only of the call under test and
    // undoChanges comes back to this path.
    document.undo().commit();
    return p;
  }
  ArtId id(AIArtHandle p) { return document.resolve(p); }
  // Returned by value, so a selection taken before a call can be held against the one after it.
  std::vector<int16_t> selection(AIArtHandle p) { return *document.node(id(p)).segmentSelection; }
};

// The reals to the bit and the corner flag; a segment's padding holds nothing.
bool sameSegments(const std::vector<AIPathSegment>& a, const std::vector<AIPathSegment>& b) {
  // The sizes are compared first because this form of std::equal reads as many elements of b as a
  // has. The memcmp starts at the first point and runs on over both handles, so it needs the three
  // points to stay next to each other in AIPathSegment.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](const auto& s, const auto& t) {
           return std::memcmp(&s.p, &t.p, 3 * sizeof(AIRealPoint)) == 0 && s.corner == t.corner;
         });
}

// The path a call is made on, with the suite and the document to call.
struct Target {
  const AIPathSuite& path;
  kxhost::doc::Document& d;
  AIArtHandle p;
  ArtId id;
};

struct PastTheBound {
  const char* name;
  size_t segments;  // the path's before the call
  std::function<AIErr(const Target&)> call;
};

const AIPathSegment kOne{{1, 2}, {1, 2}, {1, 2}, true};
const std::vector<AIPathSegment> kMany = anchors(40);

// Each row gives a path length and a call that would take it past 32,767. Most miss by one:
// inserting 40 into 32,728 segments makes 32,768. A count of 32,768 does not fit int16_t and wraps
// to -32768, which the row for SetPathSegmentCount passes. The last rows call the document itself,
// whose sizes are not cut to int16_t, so the bound must hold there too.
const PastTheBound kPastTheBound[] = {
    {"SetPathSegmentsPastTheEnd", kMaxPathSegments,
     [](const Target& t) { return t.path.SetPathSegments(t.p, int16_t(kMaxPathSegments), 1, &kOne); }},
    {"SetPathSegmentsOverlappingTheEnd", kMaxPathSegments - 10,
     [](const Target& t) {
       // The path has 32,757 segments and the write starts at 32,747, so ten of the 40 would
       // replace segments and 30 would extend the path, to 32,787.
       return t.path.SetPathSegments(t.p, int16_t(kMaxPathSegments - 20), int16_t(kMany.size()), kMany.data());
     }},
    {"InsertPathSegmentsAtTheStart", kMaxPathSegments,
     [](const Target& t) { return t.path.InsertPathSegments(t.p, -1, 1, &kOne); }},
    {"InsertPathSegmentsInTheMiddle", kMaxPathSegments - 39,
     [](const Target& t) { return t.path.InsertPathSegments(t.p, 100, int16_t(kMany.size()), kMany.data()); }},
    {"SetPathSegmentCountWrapped", 5,
     [](const Target& t) { return t.path.SetPathSegmentCount(t.p, int16_t(-32768)); }},
    {"TheDocumentsResize", 5,
     [](const Target& t) { return t.d.resizeSegments(t.id, kMaxPathSegments + 1); }},
    {"TheDocumentsSplice", kMaxPathSegments,
     [](const Target& t) { return t.d.spliceSegments(t.id, 7, 0, &kOne, 1); }},
    {"TheDocumentsNewGeometry", 5,
     [](const Target& t) {
       return t.d.setGeometry(t.id, anchors(kMaxPathSegments + 1), true);
     }},
};

class SegmentsPastTheBound : public DocumentLimits, public ::testing::WithParamInterface<PastTheBound> {};

TEST_P(SegmentsPastTheBound, AreRefusedWithTheBadParameterErrorAndChangeNothing) {
  AIArtHandle p = pathOf(GetParam().segments);
  const std::vector<AIPathSegment> before = segmentsOf(p);
  const std::vector<int16_t> selectedBefore = selection(p);
  EXPECT_EQ(GetParam().call({path, document, p, id(p)}), kBadParameterErr);
  EXPECT_TRUE(sameSegments(segmentsOf(p), before));
  EXPECT_EQ(selection(p), selectedBefore);
  EXPECT_FALSE(document.undo().hasChanges()) << "a refused call records nothing";
}

// The row's name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Host, SegmentsPastTheBound, ::testing::ValuesIn(kPastTheBound),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DocumentLimits, APathAtTheBoundIsMadeCountedAndReadBackWhole) {
  const std::vector<AIPathSegment> s = anchors(kMaxPathSegments, 3);
  AIArtHandle p = pathOf(10);
  // Starts inside the ten segments and ends exactly at the bound: 5 + 32,762 = 32,767. The next
  // write replaces the first five, so nothing of pathOf's segments, which start from 0 and not 3,
  // may remain.
  ASSERT_EQ(path.SetPathSegments(p, 5, int16_t(kMaxPathSegments - 5), s.data() + 5), kNoErr);
  ASSERT_EQ(path.SetPathSegments(p, 0, 5, s.data()), kNoErr);
  int16_t count = 0;
  ASSERT_EQ(path.GetPathSegmentCount(p, &count), kNoErr);
  // This is also the largest int16_t, so the suite could not report a longer path.
  EXPECT_EQ(count, 32767);
  EXPECT_TRUE(sameSegments(segmentsOf(p), s));
  EXPECT_EQ(selection(p).size(), kMaxPathSegments);
}

TEST_F(DocumentLimits, AWriteAndAnInsertWithinTheBoundKeepTheRestAndTheSelection) {
  AIArtHandle p = pathOf(6);
  std::vector<AIPathSegment> expected = segmentsOf(p);
  const std::vector<AIPathSegment> two = anchors(2, 50);
  // Index 5 is the last of six, so the first segment replaces it and the second is appended,
  // making seven.
  ASSERT_EQ(path.SetPathSegments(p, 5, 2, two.data()), kNoErr);
  expected[5] = two[0];
  expected.push_back(two[1]);
  EXPECT_TRUE(sameSegments(segmentsOf(p), expected));
  // The suite inserts after the given index, so the two land at 2 and 3, hence begin() + 2 below.
  ASSERT_EQ(path.InsertPathSegments(p, 1, 2, two.data()), kNoErr);
  expected.insert(expected.begin() + 2, two.begin(), two.end());
  EXPECT_TRUE(sameSegments(segmentsOf(p), expected));
  // The selected segment was at index 2 and moves to 4 with its segment; the inserted ones arrive
  // unselected.
  EXPECT_EQ(selection(p), (std::vector<int16_t>{0, 0, 0, 0, kSegmentPointSelected, 0, 0, 0, 0}));
  document.undoChanges();
  EXPECT_TRUE(sameSegments(segmentsOf(p), anchors(6)));
}

// A write refused part-way through its segments leaves the path it was
// writing over, whether that storage is shared with undo or the path's own.
TEST_F(DocumentLimits, AWriteThatMeetsANonFiniteRealLeavesThePathAsItWasAfterAWriteOfItsOwn) {
  AIArtHandle p = pathOf(300);
  const std::vector<AIPathSegment> fresh = anchors(300, 7);
  for (int round = 0; round < 2; ++round) {
    ASSERT_EQ(path.SetPathSegments(p, 0, 300, fresh.data()), kNoErr) << round;
    std::vector<AIPathSegment> bad = anchors(300, 9);
    // The 250 segments before this one are finite, so a write that stored while it checked would
    // leave them behind. They start from 9 and the path's from 7, which makes such a leftover
    // visible.
    bad[250].out.v = std::numeric_limits<AIReal>::quiet_NaN();
    EXPECT_EQ(path.SetPathSegments(p, 0, 300, bad.data()), kBadParameterErr) << round;
    // The path would have 600 segments, far below the bound, so only the NaN can be the reason for
    // the refusal.
    EXPECT_EQ(path.InsertPathSegments(p, 3, 300, bad.data()), kBadParameterErr) << round;
    EXPECT_TRUE(sameSegments(segmentsOf(p), fresh)) << round;
    // The bound must be that of the path kept, 306.25; one taken from the refused segments would
    // give 308.25.
    EXPECT_EQ(kxhost::doc::coordinateBound(document.node(id(p)).geometry), 299 + 7 + AIReal(0.25))
        << round << " the last anchor's out handle";
  }
}

TEST_F(DocumentLimits, AGradientHoldsAtMostItsStops) {
  const AIGradientSuite& gradients = kxhost::kGradientSuite;
  AIGradientHandle g = nullptr;
  ASSERT_EQ(gradients.NewGradient(&g), kNoErr);
  int16_t count = 0;
  ASSERT_EQ(gradients.GetGradientStopCount(g, &count), kNoErr);
  AIGradientStop stop{};
  ASSERT_EQ(gradients.GetNthGradientStop(g, 0, &stop), kNoErr);
  // Starts from the stops a new gradient already has, so the loop ends with the gradient exactly
  // full whatever that number is.
  for (size_t n = size_t(count); n < kxhost::doc::kMaxGradientStops; ++n)
    ASSERT_EQ(gradients.InsertGradientStop(g, 1, &stop), kNoErr) << n;
  EXPECT_EQ(gradients.InsertGradientStop(g, 1, &stop), kBadParameterErr);
  ASSERT_EQ(gradients.GetGradientStopCount(g, &count), kNoErr);
  EXPECT_EQ(size_t(count), kxhost::doc::kMaxGradientStops);
}

TEST_F(DocumentLimits, PluginArtHoldsAtMostItsDataBytes) {
  AIArtHandle a = nullptr;
  ASSERT_EQ(art.NewArt(kPluginArt, kPlaceAboveAll, nullptr, &a), kNoErr);
  // One byte too many is tried first, then the bound itself, which must still be accepted after
  // the refusal.
  EXPECT_EQ(kxhost::setPluginArtDataCount(a, kxhost::doc::kMaxPluginDataBytes + 1), kBadParameterErr);
  ASSERT_EQ(kxhost::setPluginArtDataCount(a, kxhost::doc::kMaxPluginDataBytes), kNoErr);
  size_t count = 0;
  ASSERT_EQ(kxhost::getPluginArtDataCount(a, &count), kNoErr);
  EXPECT_EQ(count, kxhost::doc::kMaxPluginDataBytes);
}

}  // namespace
