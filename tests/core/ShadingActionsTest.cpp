// The recorded actions of Shadow, Cutout and Emboss: their events and keys
// registered at start-up, played back into the working record (every key
// needed, each held to its setter's range) and applied to the selection, and
// recorded from the panel while the host records.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "ActionTestValues.h"
#include "InProcessPlugin.h"
#include "core/KALDORIX4Globals.h"
#include "core/KALDORIX4Plugin.h"
#include "core/PGCtrlr.h"
#include "framework/Suites.h"
#include "livegroups/cutout/CutoutPGParams.h"
#include "livegroups/emboss/EmbossPGParams.h"
#include "livegroups/shadow/ShadowPGParams.h"

namespace {

using kxhost::ActionParamValue;
using kxhost::ActionValue;
using kxhost::RecordedAction;


// One action key as the tests expect it. The same table entry supplies the value to play, the
// label and type the registration must show, and the unit and text that a recording must carry, so
// changing an entry moves the expectations of several tests at once.
struct Key {
  // Four characters and the terminating null, so it can be compared as a C string as well as
  // turned into a key by key().
  char key[5];
  const char* label;
  ActionValue value;  // as a person recorded it
};

// One effect's action and what playing its sample back leaves in the record.
struct ShadingAction {
  // Becomes the suffix of the generated test names, so it must hold nothing but letters, digits
  // and underscores.
  const char* name;
  PGTitleIndex effect;
  ActionCode code;
  const char* event;
  const char* title;
  const char* menu;
  // Kept in registration order, because the registration test compares the two lists index by
  // index.
  std::vector<Key> keys;
  // The working record's fields after the sample, as the block text shows them.
  std::vector<double> (*fields)(const void* record);
};

// The values come out in the order of the action's keys. ShadingOutOfRange::field indexes this
// vector, so reordering it here means renumbering those cases and sampleFields.
std::vector<double> shadowFields(const void* r) {
  const auto& p = *static_cast<const ShadowPGParams*>(r);
  return {p.shadowDensity, p.offset, p.angle, p.transparency};
}
std::vector<double> cutoutFields(const void* r) {
  const auto& p = *static_cast<const CutoutPGParams*>(r);
  // The integer step is widened to double so that one vector type serves all three effects; the
  // switch and the style in embossFields are treated the same way.
  return {p.contrast, p.offset, p.angle, double(p.step)};
}
std::vector<double> embossFields(const void* r) {
  const auto& p = *static_cast<const EmbossPGParams*>(r);
  return {double(p.embossStyle), p.contrast, p.offset, p.angle, double(p.reverseEmobss_f), double(p.step)};
}

const ShadingAction kShadow{"Shadow",
                            kPGShadow,
                            kActionShadow,
                            "KdX4_DropShadow_Action",
                            "Live Shadow",
                            "KALDORIX5_11",
                            {{"dnst", "Shade: ", ActionValue::ofReal(40, kActionPercentUnit)},
                             {"ofst", "Offset: ", ActionValue::ofReal(12, kActionDistanceUnit)},
                             {"angl", "Light Angle: ", ActionValue::ofReal(90, kActionAngleUnit)},
                             {"tpcy", "Transparency: ", ActionValue::ofReal(25, kActionPercentUnit)}},
                            shadowFields};
const ShadingAction kCutout{"Cutout",
                            kPGCutout,
                            kActionCutout,
                            "KdX4_Cutout_Action",
                            "Live Cutout",
                            "KALDORIX5_03",
                            {{"shad", "Shade: ", ActionValue::ofReal(40, kActionPercentUnit)},
                             {"ofst", "Offset: ", ActionValue::ofReal(12, kActionDistanceUnit)},
                             {"angl", "Light Angle: ", ActionValue::ofReal(90, kActionAngleUnit)},
                             {"step", "Steps: ", ActionValue::ofInteger(7)}},
                            cutoutFields};
// The style is an enumerated value with both a number, 2, and a text; the recording test compares
// the text too.
const ShadingAction kEmboss{"Emboss",
                            kPGEmboss,
                            kActionEmboss,
                            "KdX4_Emboss_Action",
                            "Live Emboss",
                            "KALDORIX5_04",
                            {{"emSt", "Style: ", ActionValue::ofEnum(2, "Shadow Only")},
                             {"cntr", "Contrast: ", ActionValue::ofReal(40, kActionPercentUnit)},
                             {"ofst", "Offset: ", ActionValue::ofReal(12, kActionDistanceUnit)},
                             {"angl", "Light Angle: ", ActionValue::ofReal(90, kActionAngleUnit)},
                             {"rvrs", "Reverse: ", ActionValue::ofBoolean(true)},
                             {"step", "Steps: ", ActionValue::ofInteger(7)}},
                            embossFields};

// The sample in the record's own units: 40 percent becomes 0.4, 90 degrees becomes pi/2 and 25
// percent becomes 0.25, while the distance 12 and the step 7 stay as they are. The fractions pass
// through AIReal first, so they carry the rounding of that type and the playback test can compare
// with exact equality.
std::vector<double> sampleFields(const ShadingAction& a) {
  const double f = double(AIReal(0.4)), angle = double(AIReal(std::numbers::pi / 2));
  if (a.effect == kPGShadow) return {f, 12, angle, double(AIReal(0.25))};
  if (a.effect == kPGCutout) return {f, 12, angle, 7};
  return {2, f, 12, angle, 1, 7};
}

// Builds the full set of values for playback, leaving out the key named by dropped; null keeps
// them all. The names are compared as text, not by pointer.
ActionParamValue sampleOf(const ShadingAction& a, const char* dropped = nullptr) {
  ActionParamValue v;
  for (const Key& k : a.keys)
    if (!dropped || std::string(dropped) != k.key) v.set(key(k.key), k.value);
  return v;
}

class ShadingActions : public ::testing::TestWithParam<ShadingAction> {
 protected:
  // The plugin must start before a document is made. The assertion is fatal, so if the start fails
  // GoogleTest skips the test body but still runs TearDown.
  void SetUp() override {
    ASSERT_EQ(plugin.start(), kNoErr);
    plugin.host.newDocument();
  }
  void TearDown() override { EXPECT_EQ(plugin.host.quitApplication(), kNoErr); }

  // Looked up afresh on each call through the effect's block index, so fields() reads the record
  // as it stands after the latest playback.
  void* record() const { return g->pgParams[pgBlockIndex[GetParam().effect]]; }
  std::vector<double> fields() const { return GetParam().fields(record()); }
  AIErr play(ActionParamValue values) {
    return plugin.host.playAction(RecordedAction{GetParam().event, kDialogNone, values});
  }
  // The number of the effect's live objects in the document.
  size_t liveObjects() {
    // Matches plugin art with no condition on attributes, so the effect itself has to be told
    // apart in the loop by its plugin group handle.
    const AIMatchingArtSpec spec{kPluginArt, 0, 0};
    size_t count = 0;
    for (kxhost::doc::ArtId id : plugin.host.document()->matching(&spec, 1))
      count += plugin.host.document()->node(id).props->plugin.pluginGroup == g->pgHandles[GetParam().effect];
    return count;
  }
  void selectASquare() {
    AIArtHandle path = nullptr;
    ASSERT_EQ(sAIArt->NewArt(kPathArt, kPlaceAboveAll, nullptr, &path), kNoErr);
    // Both direction points of each segment lie on its anchor, which makes the sides straight.
    const AIPathSegment corners[] = {{{0, 0}, {0, 0}, {0, 0}, true},
                                     {{40, 0}, {40, 0}, {40, 0}, true},
                                     {{40, 40}, {40, 40}, {40, 40}, true}};
    ASSERT_EQ(sAIPath->SetPathSegments(path, 0, 3, corners), kNoErr);
    // The attribute is given twice, as the mask of what to change and as the new value. Playback
    // applies to the selection, so without this there would be no live object to count.
    ASSERT_EQ(sAIArt->SetArtUserAttr(path, kArtSelected, kArtSelected), kNoErr);
  }

  InProcessPlugin plugin;
};

TEST_P(ShadingActions, AreRegisteredAtStartUpWithTheirKeysInOrder) {
  const kxhost::ActionEvent* event = plugin.host.registrations().actionEvents.findNamed(GetParam().event);
  ASSERT_NE(event, nullptr);
  EXPECT_EQ(event->title, GetParam().title);
  EXPECT_EQ(event->version, 1);
  // The user data must point at the action's own slot in g->actionCodes, and the next check makes
  // sure that slot holds the action's code.
  EXPECT_EQ(event->userData, &g->actionCodes[GetParam().code]);
  EXPECT_EQ(g->actionCodes[GetParam().code], GetParam().code);
  // Fatal, because the loop below uses the event's key index on the expected list as well.
  ASSERT_EQ(event->keys.size(), GetParam().keys.size());
  for (size_t k = 0; k < event->keys.size(); ++k) {
    const Key& expected = GetParam().keys[k];
    SCOPED_TRACE(expected.key);
    EXPECT_EQ(event->keys[k].key, key(expected.key));
    EXPECT_EQ(event->keys[k].name, expected.label);
    EXPECT_EQ(event->keys[k].type, expected.value.type);
    EXPECT_TRUE(event->keys[k].show);
  }
}

TEST_P(ShadingActions, PlayBackIntoTheWorkingRecordAndApplyToTheSelection) {
  selectASquare();
  ASSERT_EQ(play(sampleOf(GetParam())), kNoErr);
  EXPECT_EQ(fields(), sampleFields(GetParam()));
  EXPECT_EQ(liveObjects(), 1u);
}

TEST_P(ShadingActions, APlaybackIsOneUndoStep) {
  selectASquare();
  // Stands between drawing the square and the playback, whose undo step must not include the
  // drawing: the last check expects the path to survive the undo.
  ASSERT_EQ(plugin.host.idle(), kNoErr);
  ASSERT_EQ(play(sampleOf(GetParam())), kNoErr);
  ASSERT_EQ(liveObjects(), 1u);
  ASSERT_TRUE(plugin.host.document()->undo().undoLastStep());
  EXPECT_EQ(liveObjects(), 0u);
  const AIMatchingArtSpec paths{kPathArt, 0, 0};
  // A count of one covers both sides: the original path is there again, and no path made by the
  // effect has stayed behind.
  EXPECT_EQ(plugin.host.document()->matching(&paths, 1).size(), 1u) << "the square is back alone";
}

// Drops each key in turn, so Emboss runs six playbacks. All of them share one document, and the
// live object count must still be zero after each.
TEST_P(ShadingActions, AnyMissingKeyEndsThePlaybackWithNothingApplied) {
  selectASquare();
  for (const Key& k : GetParam().keys) {
    SCOPED_TRACE(k.key);
    EXPECT_EQ(play(sampleOf(GetParam(), k.key)), kActionNoSuchKeyErr);
    EXPECT_EQ(liveObjects(), 0u);
  }
}

// Playback first loads the sample into the working record, which the panel then applies twice,
// with recording off and on. Only the second may leave an action. That action is finally played by
// event name and compared with the fields noted before.
TEST_P(ShadingActions, ApplyingFromThePanelRecordsOnlyWhileTheHostRecordsAndPlaysBackTheSame) {
  ASSERT_EQ(plugin.host.chooseMenuItem(pgTitle[GetParam().effect]), kNoErr);
  ASSERT_NE(gPlugin->pgCtrlr, nullptr);
  ASSERT_EQ(play(sampleOf(GetParam())), kNoErr);
  const std::vector<double> applied = fields();
  ASSERT_EQ(gPlugin->pgCtrlr->applyPG(), kNoErr);
  EXPECT_TRUE(plugin.host.actions().recorded().empty());
  plugin.host.actions().setRecording(true);
  ASSERT_EQ(gPlugin->pgCtrlr->applyPG(), kNoErr);
  ASSERT_EQ(plugin.host.actions().recorded().size(), 1u);
  const RecordedAction& action = plugin.host.actions().recorded()[0];
  EXPECT_EQ(action.eventName, GetParam().event);
  // Catches surplus keys, while the loop below catches missing ones.
  EXPECT_EQ(action.values.entries().size(), GetParam().keys.size());
  for (const Key& k : GetParam().keys) {
    const ActionValue* value = action.values.get(key(k.key), k.value.type);
    ASSERT_NE(value, nullptr) << k.key;
    EXPECT_EQ(value->unit, k.value.unit) << k.key;
    EXPECT_EQ(value->text, k.value.text) << k.key;
  }
  // Zeroes the eight bytes after the header. No sample field is zero, so the fields stored there
  // match again only if the playback really writes them.
  std::memset(static_cast<char*>(record()) + sizeof(PresetRecordHeader), 0, 8);
  ASSERT_EQ(plugin.host.playAction(GetParam().event), kNoErr);
  // Compared with a tolerance, since the values have gone out to percent and degrees and back
  // again.
  for (size_t k = 0; k < applied.size(); ++k) EXPECT_NEAR(fields()[k], applied[k], 1e-6) << k;
}

INSTANTIATE_TEST_SUITE_P(Effects, ShadingActions, ::testing::Values(kShadow, kCutout, kEmboss),
                         [](const auto& info) { return std::string(info.param.name); });

// A played-back value the panel could not have given.
struct ShadingOutOfRange {
  const char* name;
  const ShadingAction* action;
  char key[5];
  ActionValue value;
  // Index into the vector returned by the action's fields function; for Cutout, 3 is the step.
  size_t field;
  double expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const ShadingOutOfRange& c, std::ostream* os) { *os << c.name; }

class ShadingActionClamp : public ::testing::TestWithParam<ShadingOutOfRange> {};

TEST_P(ShadingActionClamp, IsHeldToItsSettersRange) {
  InProcessPlugin plugin;
  ASSERT_EQ(plugin.start(), kNoErr);
  plugin.host.newDocument();
  const ShadingOutOfRange& c = GetParam();
  // Starts from the complete sample and overwrites one key, because a missing key would end the
  // playback before any range was applied.
  ActionParamValue v = sampleOf(*c.action);
  v.set(key(c.key), c.value);
  ASSERT_EQ(plugin.host.playAction(RecordedAction{c.action->event, kDialogNone, v}), kNoErr);
  const void* record = g->pgParams[pgBlockIndex[c.action->effect]];
  EXPECT_NEAR(c.action->fields(record)[c.field], c.expected, 1e-6);
  EXPECT_EQ(plugin.host.quitApplication(), kNoErr);
}


// Values beyond a limit stop at that limit: 250 percent would be 2.5 and is held to 1, and steps
// of 0 and 2147483647 become 1 and 1000. An angle of -720 degrees gives -pi, so it is held and not
// wrapped round to 0. NaN has no nearer limit and must give 0, and style 5 must fall back to 0,
// not to the highest style.
INSTANTIATE_TEST_SUITE_P(
    Values, ShadingActionClamp,
    ::testing::Values(
        ShadingOutOfRange{"shadow_shade_above", &kShadow, "dnst", ActionValue::ofReal(250, kActionPercentUnit), 0, 1},
        ShadingOutOfRange{"shadow_offset_above", &kShadow, "ofst", ActionValue::ofReal(1e9, kActionDistanceUnit), 1, 4000},
        ShadingOutOfRange{"shadow_angle_below", &kShadow, "angl", ActionValue::ofReal(-720, kActionAngleUnit), 2,
                   double(AIReal(-std::numbers::pi))},
        ShadingOutOfRange{"shadow_transparency_nan", &kShadow, "tpcy", ActionValue::ofReal(kNaN, kActionPercentUnit), 3, 0},
        ShadingOutOfRange{"cutout_step_zero", &kCutout, "step", ActionValue::ofInteger(0), 3, 1},
        ShadingOutOfRange{"cutout_step_huge", &kCutout, "step", ActionValue::ofInteger(2147483647), 3, 1000},
        ShadingOutOfRange{"cutout_shade_negative", &kCutout, "shad", ActionValue::ofReal(-5, kActionPercentUnit), 0, 0},
        ShadingOutOfRange{"emboss_style_past_the_table", &kEmboss, "emSt", ActionValue::ofEnum(5, "Sideways"), 0, 0},
        ShadingOutOfRange{"emboss_step_negative", &kEmboss, "step", ActionValue::ofInteger(-3), 5, 1},
        ShadingOutOfRange{"emboss_offset_negative", &kEmboss, "ofst", ActionValue::ofReal(-1, kActionDistanceUnit), 2, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
