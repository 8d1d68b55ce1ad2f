// Live objects: their stored parameters, release and expand, the selected
// live object, the previous generation's conversion and the tick-count seeds.
#include <climits>
#include <cstring>

#include "support/ExpectNoError.h"
#include "AIArtTag.h"
#include "AIPluginGroup.h"
#include "DocumentPlugin.h"
#include "core/BlockData.h"
#include "core/KALDORIX4Globals.h"
#include "core/LiveObjectData.h"
#include "core/LiveObjectRelease.h"
#include "core/LiveObjects.h"
#include "core/PresetRecordHeader.h"
#include "core/Seeds.h"

namespace {

// Stores a small record in live objects as tagged text and reads it back, replaces objects by
// copies of their art, looks up the class of the selected object and moves objects of the previous
// generation to the current classes. Storing and reading go through a table of block functions, in
// which the fixture fills the border's row alone; g->pgObjectIndex picks the row. Most failure
// tests name a host function that is to fail, then check both the error answered and that the
// object, its class or its text is unchanged. The seed test at the end needs a started plug-in but
// none of the fixtures.
struct LiveTestRecord {
  PresetRecordHeader header;
  AIReal width;
  int16_t count;
};

PresetIndex gReadIndex = 0;
// Starts at 9 so that a 0 found after reading must have come from a call of readLiveTest.
unsigned char gReadMode = 9;

void writeLiveTest(char* text, void* record) {
  auto* r = static_cast<LiveTestRecord*>(record);
  // The name is written empty whatever the record's header holds, which gives the leading "$\t\r"
  // of the stored text.
  setHeader_toBlockData(text, "");
  setTagValue_toBlockData(text, "A", kTagDouble, &r->width);
  setTagValue_toBlockData(text, "B", kTagShort, &r->count);
}

// Keeps the index and mode it was called with, so that a test can check what getPluginArtData
// hands to a read function.
void readLiveTest(char* text, void* record, PresetIndex index, unsigned char mode) {
  auto* r = static_cast<LiveTestRecord*>(record);
  gReadIndex = index;
  gReadMode = mode;
  getTagValue_fromBlockData(text, "A", kTagDouble, &r->width);
  getTagValue_fromBlockData(text, "B", kTagShort, &r->count);
}

// Sets up block functions for the border only. The other rows of the table stay null, which the
// test of an effect without block functions relies on.
class LiveObjects : public DocumentPlugin {
 protected:
  void SetUp() override {
    DocumentPlugin::SetUp();
    table[kPGBorder] = {writeLiveTest, readLiveTest};
    useLiveObjectBlockTable(table);
    // Storing and reading pick their row by this index and not by the class of the object, so it
    // has to match the row filled above.
    g->pgObjectIndex = kPGBorder;
  }
  void TearDown() override {
    // The table in use is kept outside the fixture, so the functions are taken out again here and
    // do not carry over into another test.
    useLiveObjectBlockTable({});
    DocumentPlugin::TearDown();
  }

  // Makes plug-in art on top of everything and then gives it its class, a current or a
  // previous-generation one. As each object lands on top, the one made last comes first in
  // layerArt().
  AIArtHandle newLiveObject(AIPluginGroupHandle entry) {
    AIArtHandle object = nullptr;
    EXPECT_EQ(sAIArt->NewArt(kPluginArt, kPlaceAboveAll, nullptr, &object), kNoErr);
    EXPECT_EQ(sAIPluginGroup->UseAIPluginGroup(object, entry), kNoErr);
    return object;
  }
  // An object has two containers: the edit art with the source and the result art with what the
  // effect made of it. Release works from the first, expand from the second.
  AIArtHandle part(AIArtHandle object, bool edit) {
    AIArtHandle art = nullptr;
    EXPECT_EQ((edit ? sAIPluginGroup->GetPluginArtEditArt : sAIPluginGroup->GetPluginArtResultArt)(object, &art), kNoErr);
    return art;
  }
  // Returns the bytes exactly as stored: the length is asked first and no terminator is added or
  // expected. An object without data gives an empty string.
  std::string storedText(AIArtHandle object) {
    size_t count = 0;
    EXPECT_EQ(sAIPluginGroup->GetPluginArtDataCount(object, &count), kNoErr);
    std::string text(count, '\0');
    EXPECT_EQ(sAIPluginGroup->GetPluginArtDataRange(object, text.data(), 0, count), kNoErr);
    return text;
  }
  // Walks from the first child over its siblings until the null after the last one, so the list
  // runs from the top of the stack down.
  static std::vector<AIArtHandle> children(AIArtHandle container) {
    AIArtHandle first = nullptr;
    EXPECT_EQ(sAIArt->GetArtFirstChild(container, &first), kNoErr);
    std::vector<AIArtHandle> out;
    for (AIArtHandle a = first; a; expectNoError(sAIArt->GetArtSibling(a, &a))) out.push_back(a);
    return out;
  }
  std::vector<AIArtHandle> layerArt() { return children(document().handle(document().currentLayer())); }

  LiveObjectBlockFunctions table[kPGCount] = {};
};

TEST_F(LiveObjects, ARecordStoredIsReadBackWithAnEmptyPresetName) {
  AIArtHandle object = newLiveObject(g->pgHandles[kPGBorder]);
  LiveTestRecord stored{};
  // This name must not turn up in the stored text: a live object keeps its parameters but no
  // preset name.
  std::strcpy(stored.header.presetName, "Not stored");
  stored.width = 2.5;
  stored.count = -7;
  ASSERT_EQ(setPluginArtData(object, &stored), kNoErr);
  // The header line comes first, then one line for each tag: 2.5 is written with six decimals as
  // "A\t2.500000\r" and -7 as "B\t-7\r".
  EXPECT_EQ(storedText(object), "$\t\rA\t2.500000\rB\t-7\r");
  AIReal version = 0;
  ASSERT_EQ(sAIPluginGroup->GetPluginArtVersion(object, &version), kNoErr);
  EXPECT_EQ(version, 1);
  LiveTestRecord read{};
  ASSERT_EQ(getPluginArtData(object, &read, 0), kNoErr);
  EXPECT_EQ(read.width, 2.5);
  EXPECT_EQ(read.count, -7);
  // Live objects are read with an index of their own, which lets a read function tell them from a
  // preset.
  EXPECT_EQ(gReadIndex, kPresetLiveObject);
  EXPECT_EQ(gReadMode, 0);
  EXPECT_TRUE(plugin.host.blocks().live().size() < 100) << "the work blocks are freed";
}

struct UnreadableCase {
  const char* name;
  AIReal version;
  size_t length;
  AIErr expected;
};

// Stores data with a chosen version and length straight through the host's suite, past
// setPluginArtData, so that lengths and versions it would not write can be tried.
class UnreadableData : public LiveObjects, public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(UnreadableData, LeavesTheRecordAsItWas) {
  AIArtHandle object = newLiveObject(g->pgHandles[kPGBorder]);
  std::string text = "$\t\rA\t9.000000\r";
  // The text proper is 14 characters long and is filled up with blanks behind the A tag. With the
  // shortest length used, 20, six blanks follow, so the tag is never cut.
  text.resize(GetParam().length, ' ');
  ASSERT_EQ(sAIPluginGroup->SetPluginArtVersion(object, GetParam().version), kNoErr);
  ASSERT_EQ(sAIPluginGroup->SetPluginArtDataCount(object, text.size()), kNoErr);
  ASSERT_EQ(sAIPluginGroup->SetPluginArtDataRange(object, text.data(), 0, text.size()), kNoErr);
  LiveTestRecord read{};
  // Tells the outcomes apart: 1 means that the record was left alone, 9 that the text was read.
  read.width = 1;
  EXPECT_EQ(getPluginArtData(object, &read, 0), GetParam().expected);
  // kNoErr is zero, so a case that expects an error expects the old width as well.
  EXPECT_EQ(read.width, GetParam().expected ? 1 : 9);
}

// Only version 1 is read; 1.1 must be refused too, so the version may not be cut to a whole number
// before it is compared. The length limit lies between 32767, which is read, and 32768, which is
// answered with kLiveObjectDataErr.
INSTANTIATE_TEST_SUITE_P(Core, UnreadableData,
                         ::testing::Values(UnreadableCase{"VersionTwo", 2, 20, kLiveObjectDataErr},
                                           UnreadableCase{"VersionOnePointOne", AIReal(1.1), 20, kLiveObjectDataErr},
                                           UnreadableCase{"LongestThatFits", 1, 32767, kNoErr},
                                           UnreadableCase{"OneByteTooMany", 1, 32768, kLiveObjectDataErr},
                                           UnreadableCase{"MadeByAnotherProgram", 1, 100000, kLiveObjectDataErr}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LiveObjects, AnEffectWithoutBlockFunctionsStoresAnEmptyText) {
  AIArtHandle object = newLiveObject(g->pgHandles[kPGBorder]);
  // The row of this effect is null in the table. The object keeps the border's class, yet nothing
  // is written, because the row goes by the index.
  g->pgObjectIndex = kPGSymbolPath;
  LiveTestRecord stored{};
  ASSERT_EQ(setPluginArtData(object, &stored), kNoErr);
  EXPECT_EQ(storedText(object), "");
  // An index without block functions is no error either, for storing or for reading.
  g->pgObjectIndex = 99;
  ASSERT_EQ(setPluginArtData(object, &stored), kNoErr);
  EXPECT_EQ(getPluginArtData(object, &stored, 0), kNoErr);
}

TEST_F(LiveObjects, StoringFailsWithTheHostsError) {
  AIArtHandle object = newLiveObject(g->pgHandles[kPGBorder]);
  LiveTestRecord stored{};
  // The two failures lie at different steps. First the work block for the text cannot be had,
  // which is answered as out of memory; the second call gets its block and fails when the host is
  // to set the length of the data.
  plugin.host.blocks().failNextAllocationNamed("blockData");
  EXPECT_EQ(setPluginArtData(object, &stored), kOutOfMemoryErr);
  plugin.host.failures().add("SetPluginArtDataCount", kx_fourcc("FAIL"));
  EXPECT_EQ(setPluginArtData(object, &stored), kx_fourcc("FAIL"));
}

// A live object whose edit art holds the named children, from the top down.
struct ReleaseCase {
  const char* name;
  bool expand;
  // Reaches releaseLensObject only; expandLensObject takes no such choice.
  bool unwrap;
  const char* tag;  // of a group holding two paths; null: two plain paths
  size_t copies;    // what replaces the object
  int16_t firstType;
};

class Releasing : public LiveObjects, public ::testing::WithParamInterface<ReleaseCase> {};

// Puts the object between two paths, replaces it and looks at what then stands between them, so
// that both the kind of art and its place in the stack are checked.
TEST_P(Releasing, PutsTheRightArtInTheObjectsPlace) {
  const ReleaseCase& c = GetParam();
  AIArtHandle below = newPath({corner(0, 0), corner(1, 1)}, false);
  AIArtHandle object = newLiveObject(g->pgHandles[kPGBorder]);
  AIArtHandle above = newPath({corner(0, 0), corner(1, 1)}, false);
  // The art is built where the call under test will look for it: in the result art for expand, in
  // the edit art for release.
  AIArtHandle into = part(object, !c.expand);
  if (c.tag) {
    AIArtHandle group = nullptr;
    ASSERT_EQ(sAIArt->NewArt(kGroupArt, kPlaceInsideOnTop, into, &group), kNoErr);
    // An empty tag in the case means a group without any tag, as a person's own group would be,
    // while a null tag means no group at all.
    if (*c.tag) { ASSERT_EQ(sAIArtTag->SetTag(group, kWorkGroupTagName, "string", c.tag), kNoErr); }
    into = group;
  }
  newPath({corner(1, 1), corner(2, 2)}, false, into);
  newPath({corner(3, 3), corner(4, 4)}, false, into);
  // A lock on the object must not keep it from being replaced and deleted.
  ASSERT_EQ(sAIArt->SetArtUserAttr(object, kArtLocked, kArtLocked), kNoErr);

  ASSERT_EQ(c.expand ? expandLensObject(object) : releaseLensObject(object, c.unwrap), kNoErr);
  EXPECT_FALSE(sAIArt->ValidArt(object, false));
  std::vector<AIArtHandle> art = layerArt();
  // The two added are the paths above and below. Unwrapping the work group, for example, leaves 2
  // + 2 entries in the layer, keeping it 1 + 2.
  ASSERT_EQ(art.size(), c.copies + 2);
  EXPECT_EQ(art.front(), above);
  EXPECT_EQ(art.back(), below);
  int16_t type = 0;
  ASSERT_EQ(sAIArt->GetArtType(art[1], &type), kNoErr);
  EXPECT_EQ(type, c.firstType);
  // The order can be seen only where the paths themselves stand in the layer and not in a group
  // that was kept. The test for null comes first because a std::string must not be made from a
  // null pointer.
  if (!c.tag || (c.unwrap && std::string(c.tag) == kWorkGroupTagValue)) {
    // The copies keep the stacking order of the originals: the top one first.
    std::vector<AIPathSegment> first = segmentsOf(art[1]);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first[0].p.h, 1);
  }
}

// A group is opened only if unwrapping is asked for and its tag holds exactly kWorkGroupTagValue.
// Without a tag, or with another value, it counts as part of the art and comes back whole, even
// with unwrap set.
INSTANTIATE_TEST_SUITE_P(
    Core, Releasing,
    ::testing::Values(ReleaseCase{"ReleaseTwoPaths", false, false, nullptr, 2, kPathArt},
                      ReleaseCase{"ExpandTwoPaths", true, false, nullptr, 2, kPathArt},
                      ReleaseCase{"UnwrapTheWorkGroup", false, true, kWorkGroupTagValue, 2, kPathArt},
                      ReleaseCase{"AWorkGroupIsKeptWithoutUnwrap", false, false, kWorkGroupTagValue, 1, kGroupArt},
                      ReleaseCase{"AnUntaggedGroupComesBackWhole", false, true, "", 1, kGroupArt},
                      ReleaseCase{"AnotherTagValueComesBackWhole", false, true, "Other", 1, kGroupArt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LiveObjects, ReleasingAnEmptyObjectOnlyDeletesIt) {
  AIArtHandle object = newLiveObject(g->pgHandles[kPGBorder]);
  // The edit art has no children, so there is nothing to copy or unwrap; that is answered as
  // success and not as an error.
  ASSERT_EQ(releaseLensObject(object, true), kNoErr);
  EXPECT_TRUE(layerArt().empty());
}

TEST_F(LiveObjects, ExpandingAnObjectWithAnEmptyResultGivesItsSourceBack) {
  AIArtHandle object = newLiveObject(g->pgHandles[kPGBorder]);
  AIArtHandle group = nullptr;
  // Only the edit art is filled and the result art stays empty. Expanding then falls back to the
  // source, so that the art is not lost together with the object.
  ASSERT_EQ(sAIArt->NewArt(kGroupArt, kPlaceInsideOnTop, part(object, true), &group), kNoErr);
  ASSERT_EQ(sAIArtTag->SetTag(group, kWorkGroupTagName, "string", kWorkGroupTagValue), kNoErr);
  newPath({corner(1, 1), corner(2, 2)}, false, group);
  ASSERT_EQ(expandLensObject(object), kNoErr);
  EXPECT_FALSE(sAIArt->ValidArt(object, false));
  std::vector<AIArtHandle> art = layerArt();
  // One entry with two segments shows that the path itself came back, without the work group it
  // was in.
  ASSERT_EQ(art.size(), 1u);
  ASSERT_EQ(segmentsOf(art[0]).size(), 2u);
  EXPECT_EQ(segmentsOf(art[0])[0].p.h, 1);
}

// A release or expand that fails half-way leaves the object alone and no copy
// beside it: its art is not there twice.
struct FailedReleaseCase {
  const char* name;
  bool expand;
  const char* function;
  // The number of calls let through before the failing one: with 1 the first copy succeeds and the
  // second fails.
  int skip;
};

class FailedRelease : public LiveObjects, public ::testing::WithParamInterface<FailedReleaseCase> {};

TEST_P(FailedRelease, LeavesTheObjectAndNoCopy) {
  const FailedReleaseCase& c = GetParam();
  AIArtHandle object = newLiveObject(g->pgHandles[kPGBorder]);
  // The children are made before the failure is set, so that it strikes inside the call under test
  // and not here.
  for (int k = 0; k < 2; ++k) newPath({corner(0, 0), corner(1, 1)}, false, part(object, !c.expand));
  plugin.host.failures().add(c.function, kx_fourcc("FAIL"), c.skip);
  EXPECT_EQ(c.expand ? expandLensObject(object) : releaseLensObject(object, false), kx_fourcc("FAIL"));
  EXPECT_TRUE(sAIArt->ValidArt(object, false));
  // The object alone is left in the layer, so copies made before the failure have been taken away
  // again.
  EXPECT_EQ(layerArt(), std::vector<AIArtHandle>{object});
  EXPECT_EQ(children(part(object, !c.expand)).size(), 2u);
}

// The cases stop the work at different points: between two copies, on the way to the next child
// and at the very end, when the copies are made and only the object is left to dispose of.
INSTANTIATE_TEST_SUITE_P(Core, FailedRelease,
                         ::testing::Values(FailedReleaseCase{"TheSecondCopy", false, "DuplicateArt", 1},
                                           FailedReleaseCase{"TheWalkToTheNextChild", false, "GetArtSibling", 0},
                                           FailedReleaseCase{"DisposingOfTheObject", false, "DisposeArt", 0},
                                           FailedReleaseCase{"ExpandingTheSecondCopy", true, "DuplicateArt", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

class SelectedLiveObject : public LiveObjects {
 protected:
  void select(AIArtHandle art) { EXPECT_EQ(sAIArt->SetArtUserAttr(art, kArtSelected, kArtSelected), kNoErr); }
  // Asks for the class of the selected live object and expects the look-up to succeed; null then
  // means that the selection holds none. With convert set, an object of the previous generation is
  // offered conversion on the way.
  AIPluginGroupHandle selectedClass(bool convert) {
    AIPluginGroupHandle entry = nullptr;
    EXPECT_EQ(getPGEntry(convert, &entry), kNoErr);
    return entry;
  }
};

TEST_F(SelectedLiveObject, IsTheLastInTheListPastItsFirstEntry) {
  EXPECT_EQ(selectedClass(false), nullptr);
  AIArtHandle border = newLiveObject(g->pgHandles[kPGBorder]);
  AIArtHandle circle = newLiveObject(g->pgHandles[kPGCircle]);
  select(border);
  EXPECT_EQ(selectedClass(false), g->pgHandles[kPGBorder]) << "the layer group comes first";
  // The list now runs layer group, circle, border. The last live object in it decides, so the
  // answer stays the border although the circle lies above it.
  select(circle);
  EXPECT_EQ(selectedClass(false), g->pgHandles[kPGBorder]) << "the circle is above: listed first";
  EXPECT_TRUE(plugin.host.blocks().live().size() < 100);
}

// A look-up that fails is answered, never taken for a selection without a
// live object.
TEST_F(SelectedLiveObject, AFailedLookUpIsAnsweredAndFindsNothing) {
  AIArtHandle object = newLiveObject(g->pgHandles[kPGBorder]);
  select(object);
  for (const char* call : {"GetSelectedArt", "GetArtType", "GetPluginArtPluginGroup"}) {
    SCOPED_TRACE(call);
    plugin.host.failures().add(call, kx_fourcc("FAIL"));
    // Starts with a class that is not the selected one, so that the null expected below must have
    // been written by the failing call.
    AIPluginGroupHandle entry = g->pgHandles[kPGCircle];
    EXPECT_EQ(getPGEntry(false, &entry), kx_fourcc("FAIL"));
    EXPECT_EQ(entry, nullptr);
    // Takes the failure away before the next round, which is to fail at its own function only.
    plugin.host.failures().clear();
  }
  EXPECT_EQ(selectedClass(false), g->pgHandles[kPGBorder]);
}

struct ConversionCase {
  const char* name;
  // Where the old class stands in g->v4PGHandles: the row first, then the place in that row.
  int row, entry;
  bool answer;
  LiveObjectConversion expected;
  int16_t effect;  // of the class afterwards; -1 the old one
};

class Conversion : public SelectedLiveObject, public ::testing::WithParamInterface<ConversionCase> {};

TEST_P(Conversion, AsksAndGivesTheCurrentClass) {
  const ConversionCase& c = GetParam();
  AIPluginGroupHandle old = g->v4PGHandles[c.row][c.entry];
  AIArtHandle object = newLiveObject(old);
  // This is no tagged text, so it survives only if the conversion changes the class and leaves the
  // stored bytes alone.
  const std::string text = "kept as it was";
  ASSERT_EQ(sAIPluginGroup->SetPluginArtDataCount(object, text.size()), kNoErr);
  ASSERT_EQ(sAIPluginGroup->SetPluginArtDataRange(object, text.data(), 0, text.size()), kNoErr);
  // The question is asked inside the conversion, so the answer has to be waiting before the call.
  plugin.host.user().queueAnswer(c.answer);
  // The class goes in and comes out through the same variable: the new class after a conversion,
  // the old one after a refusal.
  AIPluginGroupHandle entry = old;
  LiveObjectConversion outcome = kNotConverted;
  EXPECT_EQ(convertKALDORIX4to5LiveObject(object, &entry, &outcome), kNoErr);
  EXPECT_EQ(outcome, c.expected);
  AIPluginGroupHandle now = nullptr;
  ASSERT_EQ(sAIPluginGroup->GetPluginArtPluginGroup(object, &now), kNoErr);
  AIPluginGroupHandle want = c.effect < 0 ? old : g->pgHandles[c.effect];
  EXPECT_EQ(now, want);
  EXPECT_EQ(entry, want);
  EXPECT_EQ(storedText(object), text);
}

// Declining is no error: the call answers kNoErr, and only the outcome kConversionDeclined and the
// unchanged class tell it from an accepted conversion.
INSTANTIATE_TEST_SUITE_P(Core, Conversion,
                         ::testing::Values(ConversionCase{"TilingAccepted", 0, 23, true, kConverted, kPGTiling},
                                           ConversionCase{"TilingDeclined", 0, 23, false, kConversionDeclined, -1},
                                           ConversionCase{"A3DKindBecomesThe3DPath", 1, 7, true, kConverted, kPG3DPath},
                                           ConversionCase{"NeonOfTheOtherPlatform", 1, 20, true, kConverted, kPGNeon},
                                           ConversionCase{"TrailAccepted", 1, 24, true, kConverted, kPGTrail}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SelectedLiveObject, ACurrentClassIsNoConversion) {
  AIArtHandle object = newLiveObject(g->pgHandles[kPGNeon]);
  AIPluginGroupHandle entry = g->pgHandles[kPGNeon];
  size_t shown = plugin.host.user().shown().size();
  // Starts with the opposite of what is expected, so the call has to write the outcome even when
  // there is nothing to convert.
  LiveObjectConversion outcome = kConverted;
  EXPECT_EQ(convertKALDORIX4to5LiveObject(object, &entry, &outcome), kNoErr);
  EXPECT_EQ(outcome, kNotConverted);
  EXPECT_EQ(plugin.host.user().shown().size(), shown) << "nothing is asked";
}

// A question the host cannot ask or a class it cannot give is answered, never
// taken for a refusal: the object keeps its class and its text.
struct FailingConversionCall {
  const char* function;
  bool asked;  // the person answered before it failed
};

// GoogleTest finds this overload by the type of its argument and shows the function's name instead
// of the bytes of the struct.
void PrintTo(const FailingConversionCall& c, std::ostream* os) { *os << c.function; }

class FailedConversion : public SelectedLiveObject, public ::testing::WithParamInterface<FailingConversionCall> {};

TEST_P(FailedConversion, IsAnsweredAndKeepsTheOldClass) {
  AIPluginGroupHandle old = g->v4PGHandles[0][12];
  AIArtHandle object = newLiveObject(old);
  const std::string text = "kept as it was";
  ASSERT_EQ(sAIPluginGroup->SetPluginArtDataCount(object, text.size()), kNoErr);
  ASSERT_EQ(sAIPluginGroup->SetPluginArtDataRange(object, text.data(), 0, text.size()), kNoErr);
  // The second round finds the object through the selection, so it has to be selected.
  select(object);
  // The same failure is tried on the conversion itself and then on getPGEntry, which has to pass
  // the error on.
  for (bool convertSelected : {false, true}) {
    // An answer is queued only for the case in which the question is answered before the failure.
    if (GetParam().asked) plugin.host.user().queueAnswer(true);
    // Set only after the object is made, because newLiveObject calls UseAIPluginGroup as well.
    plugin.host.failures().add(GetParam().function, kx_fourcc("FAIL"));
    AIPluginGroupHandle entry = old;
    LiveObjectConversion outcome = kConverted;
    if (convertSelected) {
      EXPECT_EQ(getPGEntry(true, &entry), kx_fourcc("FAIL"));
    } else {
      EXPECT_EQ(convertKALDORIX4to5LiveObject(object, &entry, &outcome), kx_fourcc("FAIL"));
      EXPECT_EQ(outcome, kNotConverted);
      EXPECT_EQ(entry, old);
    }
    plugin.host.failures().clear();
    AIPluginGroupHandle now = nullptr;
    ASSERT_EQ(sAIPluginGroup->GetPluginArtPluginGroup(object, &now), kNoErr);
    EXPECT_EQ(now, old);
    EXPECT_EQ(storedText(object), text);
  }
}

INSTANTIATE_TEST_SUITE_P(Core, FailedConversion,
                         ::testing::Values(FailingConversionCall{"YesNoAlert", false},
                                           FailingConversionCall{"UseAIPluginGroup", true}),
                         [](const auto& info) { return std::string(info.param.function); });

TEST_F(SelectedLiveObject, WithConvertTheSelectedOldObjectIsOfferedConversion) {
  AIArtHandle object = newLiveObject(g->v4PGHandles[0][13]);
  select(object);
  plugin.host.user().queueAnswer(true);
  // The call that converts already gives the new class. The next one, without convert, shows that
  // the object itself was changed and not only the answer.
  EXPECT_EQ(selectedClass(true), g->pgHandles[kPGCircle]);
  EXPECT_EQ(selectedClass(false), g->pgHandles[kPGCircle]);
}

// Previous-generation objects keep their classes through a saved file, by
// the names the plug-in registered, and are converted after it is opened.
TEST_F(SelectedLiveObject, OldObjectsComeBackFromAFileAndAreConvertedThere) {
  const std::string text = "kept as it was";
  // The 3D object is made last and so lies on top, which is why the expected list below names it
  // first.
  for (AIPluginGroupHandle old : {g->v4PGHandles[0][23], g->v4PGHandles[1][7]}) {
    AIArtHandle object = newLiveObject(old);
    newPath({corner(0, 0), corner(10, 10)}, false, part(object, true));
    ASSERT_EQ(sAIPluginGroup->SetPluginArtDataCount(object, text.size()), kNoErr);
    ASSERT_EQ(sAIPluginGroup->SetPluginArtDataRange(object, text.data(), 0, text.size()), kNoErr);
  }
  const auto file = plugin.home.path() / "old.svg";
  ASSERT_EQ(plugin.host.saveDocument(file), kNoErr);
  plugin.host.openDocument(file);

  // The handles are fetched anew from the opened document; those made before saving belong to the
  // old one.
  const std::vector<AIArtHandle> objects = layerArt();
  ASSERT_EQ(objects.size(), 2u);
  const struct {
    AIPluginGroupHandle old;
    int16_t effect;
  } expected[] = {{g->v4PGHandles[1][7], kPG3DPath}, {g->v4PGHandles[0][23], kPGTiling}};
  for (size_t i = 0; i < objects.size(); ++i) {
    AIPluginGroupHandle entry = nullptr;
    ASSERT_EQ(sAIPluginGroup->GetPluginArtPluginGroup(objects[i], &entry), kNoErr);
    // Opening the file must not convert anything: the old class has to be there before the
    // question is asked.
    EXPECT_EQ(entry, expected[i].old);
    plugin.host.user().queueAnswer(true);
    LiveObjectConversion outcome = kNotConverted;
    EXPECT_EQ(convertKALDORIX4to5LiveObject(objects[i], &entry, &outcome), kNoErr);
    EXPECT_EQ(outcome, kConverted);
    EXPECT_EQ(entry, g->pgHandles[expected[i].effect]);
    EXPECT_EQ(storedText(objects[i]), text);
    // The source in the edit art has to survive both the file and the conversion.
    AIArtHandle source = nullptr;
    ASSERT_EQ(sAIArt->GetArtFirstChild(part(objects[i], true), &source), kNoErr);
    EXPECT_EQ(segmentsOf(source).size(), 2u);
  }
}

TEST(TickCountSeeds, AreNeverNegativeAndDoNotOverflow) {
  InProcessPlugin plugin;
  ASSERT_EQ(plugin.start(), kNoErr);
  // A fixed seed makes the steps the same in each run.
  sAIRandom->SetRndSeed(3);
  // The counter starts at zero, so close below the upper limit that steps can carry it over, and
  // at the lowest value, where a plain change of sign would overflow.
  for (int32_t start : {0, INT32_MAX - 5000, INT32_MIN}) {
    seedInc = start;
    for (int k = 0; k < 100; ++k) {
      int32_t before = seedInc;
      int32_t seed = getRndSeedByTickCount();
      EXPECT_GE(seed, 0);
      // Subtracted without sign, the step comes out right across the limit: from INT32_MAX - 5000,
      // a step of 7000 wraps to a negative counter, yet the difference is still 7000. With signed
      // numbers the subtraction would overflow.
      uint32_t step = static_cast<uint32_t>(seedInc) - static_cast<uint32_t>(before);
      // This also rules out a step backwards, which would be a huge number without its sign.
      EXPECT_LT(step, 10000u);
    }
  }
  // No fixture does it for this test, so it quits the host itself.
  ASSERT_EQ(plugin.host.quitApplication(), kNoErr);
}

}  // namespace
