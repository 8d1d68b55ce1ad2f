// The general utilities of the core: numbers, random values and seeds, ruler
// rounding, colours, the colour picker, expansion in groups and text tails.
#include <cstring>
#include <set>

#include "AIPaintStyle.h"
#include "DocumentPlugin.h"
#include "core/ColorUtils.h"
#include "core/ExpandInGroup.h"
#include "core/KALDORIX4Globals.h"
#include "core/NumberUtils.h"
#include "core/Seeds.h"
#include "core/TextTails.h"

namespace {

struct NonZeroCase {
  double value, minimum, expected;
};

class NonZero : public ::testing::TestWithParam<NonZeroCase> {};

TEST_P(NonZero, KeepsValuesAwayFromZero) {
  double v = GetParam().value;
  changeNonZero(v, GetParam().minimum);
  EXPECT_EQ(v, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Core, NonZero,
                         ::testing::Values(NonZeroCase{0, -0.5, 0.5}, NonZeroCase{-0.2, -0.5, -0.5},
                                           NonZeroCase{3, -0.5, 3}, NonZeroCase{0.4999, 0.5, 0.5},
                                           NonZeroCase{-0.5, 0.5, -0.5}, NonZeroCase{0.5, 0.5, 0.5},
                                           NonZeroCase{0.00005, 0.0001, 0.0001}));

struct RoundCase {
  int16_t units;
  double value, expected;
};

// The tests built on this fixture need a started plug-in and a document, for the ruler units, the
// host's suites or the art they work on. Those of plain functions use no fixture.
class Utilities : public DocumentPlugin {};
class RulerRounding : public Utilities, public ::testing::WithParamInterface<RoundCase> {};

// The step follows the ruler unit: 0.1 for unit 2, 0.01 for unit 1 and whole numbers for 0, 3 and
// 4. The halves tested, such as 1.25 and 0.125, are exact in binary, so they are true ties and not
// values slightly to one side.
TEST_P(RulerRounding, RoundsHalvesAwayFromZeroToTheDisplayStep) {
  g->docRulerUnits = GetParam().units;
  EXPECT_DOUBLE_EQ(roundValueFromDocRulerUnits_qvr(GetParam().value), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Core, RulerRounding,
                         ::testing::Values(RoundCase{2, 1.25, 1.3}, RoundCase{2, -1.25, -1.3},
                                           RoundCase{1, 0.125, 0.13}, RoundCase{0, 2.5, 3}, RoundCase{0, -2.5, -3},
                                           RoundCase{3, 1.4, 1}, RoundCase{4, 7.49, 7}));

struct UnitCase {
  int16_t units;
  double points;
  int precision;
  double expected;
};

class RulerNumbers : public Utilities, public ::testing::WithParamInterface<UnitCase> {};

TEST_P(RulerNumbers, AreWhatTheRulerTextShows) {
  g->docRulerUnits = GetParam().units;
  EXPECT_DOUBLE_EQ(convertToDocRulerUnits(GetParam().points, GetParam().precision), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Core, RulerNumbers,
                         ::testing::Values(UnitCase{kCentimetersUnits, 72, 4, 2.54},
                                           UnitCase{kInchesUnits, 100, 2, 1.39}, UnitCase{kPointsUnits, 800, 4, 800},
                                           UnitCase{kMillimetersUnits, 10, 0, 4}, UnitCase{kPicasUnits, 18, 3, 1.5},
                                           UnitCase{kCentimetersUnits, 0, 4, 0}, UnitCase{kInchesUnits, 72, 99, 1}));

// The lower bound can be reached and the upper one cannot, whichever is passed first.
TEST_F(Utilities, RangeRandomTakesItsBoundsInEitherOrder) {
  sAIRandom->SetRndSeed(7);
  for (int k = 0; k < 500; ++k) {
    double r = rangeRandom(5, 2);
    EXPECT_GE(r, 2);
    EXPECT_LT(r, 5);
  }
  // From the same seed both orders must give the same number, so swapping the bounds does not
  // change a sequence that was recorded by its seed.
  sAIRandom->SetRndSeed(7);
  double first = rangeRandom(2, 5);
  sAIRandom->SetRndSeed(7);
  EXPECT_EQ(rangeRandom(5, 2), first);
}

// The old seed alternates between the two ends of the range, 0 and 999999999, where stepping away
// from the old value could most easily leave the range.
TEST(Seeds, ANewSeedIsNeverTheOldOne) {
  std::set<int> seen;
  for (int k = 0; k < 200; ++k) {
    int seed = k % 2 ? 0 : 999999999;
    int before = seed;
    newRandSeed_qvr(&seed);
    EXPECT_NE(seed, before);
    EXPECT_GE(seed, 0);
    EXPECT_LE(seed, 999999999);
  }
}

// Writes the values through the four-colour member whatever the kind is. The members share their
// storage, so a gray is given as the first value and red, green and blue as the first three.
AIColor colorOf(AIColorTag kind, AIReal a = 0, AIReal b = 0, AIReal c = 0, AIReal d = 0) {
  AIColor out{};
  out.kind = kind;
  out.c.f = {a, b, c, d};
  return out;
}

struct RgbCase {
  const char* name;
  AIColor color;
  int red, green, blue;
};

class PackedRgb : public Utilities, public ::testing::WithParamInterface<RgbCase> {};

// Red is in the highest of the three bytes, so 255, 128, 0 packs to 16744448. The output starts at
// -1, which no packed colour equals, so an output left unwritten would be noticed.
TEST_P(PackedRgb, PacksEachChannelRoundedHalfAwayFromZero) {
  AIColor c = GetParam().color;
  int rgb = -1;
  ASSERT_EQ(convertAIColor2RGB(c, &rgb), kNoErr);
  EXPECT_EQ(rgb, GetParam().red * 65536 + GetParam().green * 256 + GetParam().blue);
}

// Gray counts ink, so 0 is white and 1 is black. A channel of 0.5 is 127.5 and rounds up to 128.
// Kinds without a plain colour of their own, pattern and none, answer white, and channels outside
// 0 to 1 are clamped before packing.
INSTANTIATE_TEST_SUITE_P(
    Core, PackedRgb,
    ::testing::Values(RgbCase{"GrayWhite", colorOf(kGrayColor, 0), 255, 255, 255},
                      RgbCase{"GrayBlack", colorOf(kGrayColor, 1), 0, 0, 0},
                      RgbCase{"Rgb", colorOf(kThreeColor, 1, 0.5, 0), 255, 128, 0},
                      RgbCase{"ProcessCyan", colorOf(kFourColor, 1, 0, 0, 0), 0, 255, 255},
                      RgbCase{"ProcessHalfBlack", colorOf(kFourColor, 0, 0, 0, 0.5), 128, 128, 128},
                      RgbCase{"PatternIsWhite", colorOf(kPattern), 255, 255, 255},
                      RgbCase{"NoneIsWhite", colorOf(kNoneColor), 255, 255, 255},
                      RgbCase{"OutOfRangeIsClamped", colorOf(kThreeColor, 2, -1, 0.2), 255, 0, 51}),
    [](const auto& info) { return std::string(info.param.name); });

// The host's code is passed on, and the 42 must survive, so a caller can keep its earlier colour
// after a failure.
TEST_F(Utilities, AFailedConversionIsAnsweredAndLeavesTheOutput) {
  plugin.host.failures().add("ConvertSampleColor", kx_fourcc("FAIL"));
  AIColor c = colorOf(kFourColor, 1, 0, 0, 0);
  int rgb = 42;
  EXPECT_EQ(convertAIColor2RGB(c, &rgb), kx_fourcc("FAIL"));
  EXPECT_EQ(rgb, 42);
}

TEST_F(Utilities, TheColorPickerPlaysTheUsersAnswer) {
  AIColor c = colorOf(kGrayColor, 0.5);
  // The answers are used in the order they are queued: first a green, then a cancel.
  plugin.host.user().queueColorChoice(colorOf(kThreeColor, 0, 1, 0));
  plugin.host.user().queueColorChoice(std::nullopt);
  EXPECT_TRUE(DisplayColorPicker_qvr(&c));
  EXPECT_EQ(c.kind, kThreeColor);
  // A cancelled picker answers false and leaves the colour chosen before it.
  EXPECT_FALSE(DisplayColorPicker_qvr(&c));
  EXPECT_EQ(c.c.rgb.green, 1);
  // Without the suite there is no picker to show, and the answer is the same false as for a
  // cancel.
  plugin.host.refuseSuite(kAIPaintStyleSuite);
  EXPECT_FALSE(DisplayColorPicker_qvr(&c));
}

// The path has a stroke of 9 and the document a stroke of 1, so the width tells which style was
// answered. The path counts only once it is selected. The map and the last argument may be null.
TEST_F(Utilities, TheCurrentStyleIsTheSelectedPathsOrTheDocuments) {
  AIArtHandle path = newPath({corner(0, 0), corner(1, 1)}, false);
  AIPathStyle s{};
  // The style is read first and written back with a new width, so that its other fields stay
  // valid.
  ASSERT_EQ(sAIPathStyle->GetPathStyle(path, &s), kNoErr);
  s.stroke.width = 9;
  ASSERT_EQ(sAIPathStyle->SetPathStyle(path, &s), kNoErr);
  AIPathStyle current{};
  ASSERT_EQ(GetCurrentPathStyle_qvr(&current, nullptr, nullptr), kNoErr);
  EXPECT_EQ(current.stroke.width, 1);
  ASSERT_EQ(sAIArt->SetArtUserAttr(path, kArtSelected, kArtSelected), kNoErr);
  AIPathStyleMap map{};
  ASSERT_EQ(GetCurrentPathStyle_qvr(&current, &map, nullptr), kNoErr);
  EXPECT_EQ(current.stroke.width, 9);
  EXPECT_TRUE(map.width);
}

// The group holds two plug-in objects side by side, a sub-group with a text, and a plain path.
// Expanding replaces objects while the group is being walked, so the neighbours show whether the
// walk goes on properly after a replacement, and the text shows whether it enters the sub-group.
TEST_F(Utilities, ExpandingInAGroupStepsOverWhatItReplacedAndEntersSubGroups) {
  AIArtHandle group = nullptr, inner = nullptr, first = nullptr, second = nullptr;
  ASSERT_EQ(sAIArt->NewArt(kGroupArt, kPlaceAboveAll, nullptr, &group), kNoErr);
  ASSERT_EQ(sAIArt->NewArt(kPluginArt, kPlaceInsideOnBottom, group, &first), kNoErr);
  ASSERT_EQ(sAIArt->NewArt(kPluginArt, kPlaceInsideOnBottom, group, &second), kNoErr);
  ASSERT_EQ(sAIArt->NewArt(kGroupArt, kPlaceInsideOnBottom, group, &inner), kNoErr);
  AIArtHandle plain = newPath({corner(0, 0), corner(1, 1)}, false, group);
  kxhost::doc::ArtId text;
  ASSERT_EQ(document().newArt(kTextFrameArt, kPlaceInsideOnBottom, document().resolve(inner), &text), kNoErr);
  document().editProps(text).text = "ab";
  for (AIArtHandle p : {first, second}) {
    const auto& node = document().node(document().resolve(p));
    // Puts a path into the object's result art, so that there is something to find after the
    // expansion.
    newPath({corner(5, 5), corner(6, 6)}, false, document().handle(node.result));
  }
  ASSERT_EQ(expandObjectInGroup(group), kNoErr);
  EXPECT_FALSE(sAIArt->ValidArt(first, false));
  EXPECT_FALSE(sAIArt->ValidArt(second, false));
  EXPECT_TRUE(sAIArt->ValidArt(plain, false));
  EXPECT_FALSE(document().isLive(text));
  // Searches the whole document, so a plug-in object moved elsewhere instead of expanded would be
  // found too.
  const AIMatchingArtSpec plugins{kPluginArt, 0, 0};
  EXPECT_TRUE(document().matching(&plugins, 1).empty());
  AIArtHandle replaced = nullptr;
  // The replacement stands where the first object stood, at the front of the group, and is itself
  // a container with the path from the result art inside.
  ASSERT_EQ(sAIArt->GetArtFirstChild(group, &replaced), kNoErr);
  AIArtHandle copied = nullptr;
  ASSERT_EQ(sAIArt->GetArtFirstChild(replaced, &copied), kNoErr);
  int16_t type = 0;
  ASSERT_EQ(sAIArt->GetArtType(copied, &type), kNoErr);
  EXPECT_EQ(type, kPathArt);
}

// The host's code is answered and the walk ends there. Both objects stay alive, and the count of
// one shows that the second was not even tried.
TEST_F(Utilities, ExpandingInAGroupStopsAtTheFirstObjectTheHostCannotExpand) {
  AIArtHandle group = nullptr, first = nullptr, second = nullptr;
  ASSERT_EQ(sAIArt->NewArt(kGroupArt, kPlaceAboveAll, nullptr, &group), kNoErr);
  ASSERT_EQ(sAIArt->NewArt(kPluginArt, kPlaceInsideOnBottom, group, &first), kNoErr);
  ASSERT_EQ(sAIArt->NewArt(kPluginArt, kPlaceInsideOnBottom, group, &second), kNoErr);
  plugin.host.failures().add("Expand", kOutOfMemoryErr);
  EXPECT_EQ(expandObjectInGroup(group), kOutOfMemoryErr);
  EXPECT_TRUE(sAIArt->ValidArt(first, false));
  EXPECT_TRUE(sAIArt->ValidArt(second, false)) << "nothing after the failure is expanded";
  EXPECT_EQ(plugin.host.failures().callCounts()["Expand"], 1);
}

// A text and its encoding, with the number of bytes that must be reported as removed and the text
// that must be left.
struct TailCase {
  const char* name;
  const char* text;
  AICharacterEncoding encoding;
  bool ellipsis;
  unsigned char removed;
  const char* result;
};

class Tails : public ::testing::TestWithParam<TailCase> {};

TEST_P(Tails, LoseOnlyABrokenCharacter) {
  // The function edits its argument in place, so the literal is copied to a buffer first.
  char text[32];
  std::strcpy(text, GetParam().text);
  EXPECT_EQ(adjustMultiByteStrTail(text, GetParam().encoding, GetParam().ellipsis), GetParam().removed);
  EXPECT_STREQ(text, GetParam().result);
  // The dots must fit into the bytes that were given up, so the text may not become longer than it
  // was.
  EXPECT_LE(std::strlen(text), std::strlen(GetParam().text));
}

// For the ellipsis, the 2 bytes of the broken character are not enough for three dots, so the f
// goes as well: 3 bytes are removed and "abcde..." is again 8 long. A complete text gets no dots
// even when they are asked for. In Shift-JIS a second byte can have the value of a first one, so
// the last byte alone cannot tell whether a character is broken.
INSTANTIATE_TEST_SUITE_P(
    Core, Tails,
    ::testing::Values(
        TailCase{"Utf8TwoOfThree", "ab\xE3\x81", kAIUTF8CharacterEncoding, false, 2, "ab"},
        TailCase{"Utf8Complete", "ab\xE3\x81\x82", kAIUTF8CharacterEncoding, true, 0, "ab\xE3\x81\x82"},
        TailCase{"Utf8LoneLead", "abc\xC3", kAIUTF8CharacterEncoding, false, 1, "abc"},
        TailCase{"Utf8ThreeOfFour", "a\xF0\x9F\x98", kAIUTF8CharacterEncoding, false, 3, "a"},
        TailCase{"Utf8TwoByteComplete", "caf\xC3\xA9", kAIUTF8CharacterEncoding, false, 0, "caf\xC3\xA9"},
        TailCase{"EllipsisTakesThePlaceOfCharacters", "abcdef\xE3\x81", kAIUTF8CharacterEncoding, true, 3, "abcde..."},
        TailCase{"ShiftJisLoneLead", "ab\x82\xA0\x82", kAIJapaneseCharacterEncoding, false, 1, "ab\x82\xA0"},
        TailCase{"ShiftJisComplete", "ab\x82\xA0", kAIJapaneseCharacterEncoding, false, 0, "ab\x82\xA0"},
        TailCase{"ShiftJisSecondByteLooksLikeALead", "\x82\x82", kAIJapaneseCharacterEncoding, false, 0, "\x82\x82"},
        TailCase{"OtherEncodingsStay", "ab\xE3", AICharacterEncoding(0), false, 0, "ab\xE3"}),
    [](const auto& info) { return std::string(info.param.name); });

// The X behind the source text and the Y behind the target are guards: with a length of 3, exactly
// 4 bytes are copied and the Y must survive.
TEST(PascalStrings, CopyTheLengthByteAndThatManyBytes) {
  const unsigned char src[] = {3, 'a', 'b', 'c', 'X'};
  unsigned char dst[8] = {0, 0, 0, 0, 'Y'};
  pStrCpy2(src, dst);
  EXPECT_EQ(std::memcmp(dst, src, 4), 0);
  EXPECT_EQ(dst[4], 'Y');
}

}  // namespace
