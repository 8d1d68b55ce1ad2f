// Neon's recorded action: its event and keys registered at start-up, the
// working record recorded when Neon is applied from its panel while the host
// records, and played back into the working record with its fallbacks, every
// value held to its setter's range.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "AIMatchingArt.h"
#include "ActionTestValues.h"
#include "InProcessPlugin.h"
#include "core/KALDORIX4Globals.h"
#include "core/KALDORIX4Plugin.h"
#include "core/PGCtrlr.h"
#include "framework/Suites.h"
#include "livegroups/neon/NeonPGParams.h"

namespace {

using kxhost::ActionParamValue;
using kxhost::ActionValue;
using kxhost::RecordedAction;

// Plays Neon's action into the working record and records it from there. For playback a test
// builds a set of keyed values, the host hands it to the plug-in, and the result is read from the
// record that r() finds in the plug-in's globals. Recording goes the other way: the record is
// filled and applied from the panel while the host records. In the action percentages and degrees
// are used, in the record fractions and radians, so expected values differ from played ones by
// these factors.
constexpr const char* kNeonEvent = "KdX4_Neon_Action";

// Every key of a custom-step Neon with luster and shadow, as a person recorded it.
ActionParamValue fullAction() {
  ActionParamValue v;
  v.set(key("trck"), ActionValue::ofInteger(3));
  v.set(key("brgt"), ActionValue::ofReal(-50, kActionPercentUnit));
  v.set(key("cntr"), ActionValue::ofReal(250, kActionPercentUnit));
  v.set(key("atSS"), ActionValue::ofBoolean(true));
  v.set(key("stSy"), ActionValue::ofEnum(3, ""));
  // The number of steps travels as text, because the automatic styles put a name such as "Auto
  // (Low)" in its place.
  v.set(key("step"), ActionValue::ofString("12"));
  v.set(key("ofst"), ActionValue::ofReal(150, kActionPercentUnit));
  v.set(key("angl"), ActionValue::ofReal(90, kActionAngleUnit));
  v.set(key("lusF"), ActionValue::ofBoolean(true));
  v.set(key("lusR"), ActionValue::ofReal(120, kActionPercentUnit));
  v.set(key("lusB"), ActionValue::ofReal(-30, kActionPercentUnit));
  v.set(key("lusC"), ActionValue::ofReal(80, kActionPercentUnit));
  v.set(key("shdF"), ActionValue::ofBoolean(true));
  v.set(key("shdw"), ActionValue::ofReal(40, kActionPercentUnit));
  v.set(key("shRF"), ActionValue::ofBoolean(true));
  v.set(key("shOf"), ActionValue::ofReal(6, kActionDistanceUnit));
  v.set(key("shAg"), ActionValue::ofReal(-45, kActionAngleUnit));
  return v;
}

// Starts the plug-in with an open document but no panel, so playback is tested on the working
// record alone. A failed ASSERT in SetUp keeps GoogleTest from running the test body.
class NeonAction : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(plugin.start(), kNoErr);
    plugin.host.newDocument();
    ASSERT_NE(gNeoGpp, nullptr);
  }
  void TearDown() override { EXPECT_EQ(plugin.host.quitApplication(), kNoErr); }

  // Refers to the plug-in's own record and not to a copy: a test writes through it before a
  // playback and sees through it what the playback changed.
  static NeonPGParams& r() { return *static_cast<NeonPGParams*>(g->pgParams[pgBlockIndex[kPGNeon]]); }
  kxhost::doc::Document& document() { return *plugin.host.document(); }
  AIErr play(ActionParamValue values) { return plugin.host.playAction(RecordedAction{kNeonEvent, kDialogNone, values}); }

  InProcessPlugin plugin;
};

TEST_F(NeonAction, IsRegisteredAtStartUpWithItsKeysInOrder) {
  const kxhost::ActionEvent* event = plugin.host.registrations().actionEvents.findNamed(kNeonEvent);
  ASSERT_NE(event, nullptr);
  EXPECT_EQ(event->title, "Live Neon");
  EXPECT_EQ(event->version, 1);
  // The event carries the address of its entry in the table of action codes, so the pointer is
  // compared here and the code behind it on the next line.
  EXPECT_EQ(event->userData, &g->actionCodes[kActionNeon]);
  EXPECT_EQ(g->actionCodes[kActionNeon], 10);
  struct Expected {
    // Four characters and the terminator.
    char key[5];
    const char* label;
    ActionParamTypeID type;
  };
  const Expected expected[] = {
      {"trck", "Tracks: ", kActionIntegerType},     {"brgt", "Gradient Arc: ", kActionRealType},
      {"cntr", "Contrast: ", kActionRealType},      {"atSS", "Auto Stroke Style: ", kActionBooleanType},
      {"stSy", "", kActionEnumType},                {"step", "Steps: ", kActionStringType},
      {"ofst", "Offset: ", kActionRealType},        {"angl", "Angle: ", kActionRealType},
      {"lusF", "Luster: ", kActionBooleanType},     {"lusR", "- Width: ", kActionRealType},
      {"lusB", "- Gradient Arc: ", kActionRealType}, {"lusC", "- Contrast: ", kActionRealType},
      {"shdF", "Shadow: ", kActionBooleanType},     {"shdw", "- Tint: ", kActionRealType},
      {"shRF", "- Reverse: ", kActionBooleanType},  {"shOf", "- Offset: ", kActionRealType},
      {"shAg", "- Light Angle: ", kActionRealType},
  };
  // Ends the test on a different count, since the loop below uses the same index for both lists.
  ASSERT_EQ(event->keys.size(), std::size(expected));
  for (size_t k = 0; k < std::size(expected); ++k) {
    SCOPED_TRACE(std::string(expected[k].key));
    EXPECT_EQ(event->keys[k].key, kActionFourCC(expected[k].key));
    EXPECT_EQ(event->keys[k].name, expected[k].label);
    EXPECT_EQ(event->keys[k].type, expected[k].type);
    // A key without a label is not shown; in this list that is the step style alone.
    EXPECT_EQ(event->keys[k].show, std::string(expected[k].label) != "");
  }
}

TEST_F(NeonAction, PlaysEveryKeyBackIntoTheWorkingRecord) {
  ASSERT_EQ(play(fullAction()), kNoErr);
  EXPECT_EQ(r().trackNum, 3);
  // Percentages are divided by 100, so -50 gives -0.5 and 250 gives 2.5. Angles become radians, 90
  // degrees giving pi / 2, while the shadow's distance of 6 is taken as it is.
  EXPECT_DOUBLE_EQ(r().brightness, -0.5);
  EXPECT_DOUBLE_EQ(r().contrast, 2.5);
  EXPECT_EQ(r().autoStrokeStyle_f, 1);
  EXPECT_EQ(r().stepStyle, 3);
  EXPECT_EQ(r().step, 12);
  EXPECT_DOUBLE_EQ(r().offset, 1.5);
  EXPECT_DOUBLE_EQ(r().angle, std::numbers::pi / 2);
  EXPECT_EQ(r().luster_f, 1);
  EXPECT_DOUBLE_EQ(r().lusterRatio, 1.2);
  EXPECT_DOUBLE_EQ(r().lusterBrightness, -0.3);
  EXPECT_DOUBLE_EQ(r().lusterContrast, 0.8);
  EXPECT_EQ(r().shadow_f, 1);
  EXPECT_DOUBLE_EQ(r().shadow, 0.4);
  EXPECT_EQ(r().shadowReverse_f, 1);
  EXPECT_DOUBLE_EQ(r().shadowOffset, 6);
  EXPECT_DOUBLE_EQ(r().shadowAngle, -std::numbers::pi / 4);
}

TEST_F(NeonAction, AnAutomaticStepStyleLeavesThreeSteps) {
  ActionParamValue v = fullAction();
  v.set(key("stSy"), ActionValue::ofEnum(2, ""));
  // Under an automatic style the text is a name and no number, so the step count does not come
  // from it and is expected to be 3.
  v.set(key("step"), ActionValue::ofString("Auto (Low)"));
  ASSERT_EQ(play(v), kNoErr);
  EXPECT_EQ(r().stepStyle, 2);
  EXPECT_EQ(r().step, 3);
}

TEST_F(NeonAction, MissingSwitchesAndLusterKeysFallBackAndAMissingStepStyleIsKept) {
  // Set beforehand to show that the style is kept. As 3 is the custom style, the step text is
  // still read and gives 12.
  r().stepStyle = 3;
  const auto fallingBack = {key("atSS"), key("stSy"), key("lusF"), key("lusR"), key("lusB"), key("lusC")};
  ASSERT_EQ(play(without(fullAction(), fallingBack)), kNoErr);
  // The switches fall back to off, and the luster values to 0.5, 0 and 0.5, none of which the full
  // action holds.
  EXPECT_EQ(r().autoStrokeStyle_f, 0);
  EXPECT_EQ(r().stepStyle, 3);
  EXPECT_EQ(r().step, 12);
  EXPECT_EQ(r().luster_f, 0);
  EXPECT_DOUBLE_EQ(r().lusterRatio, 0.5);
  EXPECT_DOUBLE_EQ(r().lusterBrightness, 0);
  EXPECT_DOUBLE_EQ(r().lusterContrast, 0.5);
}

TEST_F(NeonAction, AnyOtherMissingKeyEndsThePlaybackKeepingWhatWasReadBeforeIt) {
  // These keys have no fallback: leaving out any one of them must be answered with
  // kActionNoSuchKeyErr.
  for (ActionParamKeyID dropped : {key("trck"), key("brgt"), key("cntr"), key("ofst"), key("angl"), key("shdF"),
                                   key("shdw"), key("shRF"), key("shOf"), key("shAg")}) {
    SCOPED_TRACE(dropped);
    EXPECT_EQ(play(without(fullAction(), {dropped})), kActionNoSuchKeyErr);
  }
  // Both values differ from those in the action, 1.5 and 3, so it shows which fields the playback
  // reached. The tracks are read before the offset is missed; the offset itself stays as it was. A
  // failed playback therefore leaves a partly changed record.
  r().offset = 0.25;
  r().trackNum = 9;
  EXPECT_EQ(play(without(fullAction(), {key("ofst")})), kActionNoSuchKeyErr);
  EXPECT_EQ(r().trackNum, 3) << "read before the missing key";
  EXPECT_EQ(r().offset, 0.25);
}

// A played-back value the panel could not have given.
struct NeonOutOfRange {
  const char* name;
  ActionParamKeyID key;
  ActionValue value;
  // A case sets either this or the pointer below and leaves the other null, which tells the test
  // whether to look at a whole number or a real one.
  int32_t NeonPGParams::*count;
  double NeonPGParams::*real;
  // Serves both kinds of field, as a double holds these small whole numbers exactly.
  double expected;
};

void PrintTo(const NeonOutOfRange& c, std::ostream* os) { *os << c.name; }

class NeonActionClamp : public NeonAction, public ::testing::WithParamInterface<NeonOutOfRange> {};

TEST_P(NeonActionClamp, IsHeldToItsSettersRange) {
  const NeonOutOfRange& c = GetParam();
  ActionParamValue v = fullAction();
  // Only this value is out of range; the rest of the full action stays valid, so the playback
  // itself has to succeed.
  v.set(c.key, c.value);
  // Matters for the step text without a number, which must leave the earlier count of 5. Where the
  // text is a number, this is overwritten.
  r().step = 5;
  ASSERT_EQ(play(v), kNoErr);
  if (c.count) {
    EXPECT_EQ(r().*c.count, c.expected);
  } else
    EXPECT_DOUBLE_EQ(r().*c.real, c.expected);
}


// Limits apply after the change of unit: a contrast of 5000 percent is 50 and is held to 10, a
// luster width of 900 percent is 9 and is held to 4. Not every case goes to the nearest limit:
// step style 9 becomes 1. Not-a-number needs care because it fails every comparison; the arc is
// then -1. The text of 300 nines is too large for any integer type and still has to give 1000.
INSTANTIATE_TEST_SUITE_P(
    Values, NeonActionClamp,
    ::testing::Values(
        NeonOutOfRange{"no_tracks", key("trck"), ActionValue::ofInteger(0), &NeonPGParams::trackNum, nullptr, 1},
        NeonOutOfRange{"too_many_tracks", key("trck"), ActionValue::ofInteger(5000), &NeonPGParams::trackNum, nullptr,
                   1000},
        NeonOutOfRange{"one_step", key("step"), ActionValue::ofString("1"), &NeonPGParams::step, nullptr, 2},
        NeonOutOfRange{"step_far_past_long", key("step"), ActionValue::ofString(std::string(300, '9')),
                   &NeonPGParams::step, nullptr, 1000},
        NeonOutOfRange{"step_no_number", key("step"), ActionValue::ofString("many"), &NeonPGParams::step, nullptr, 5},
        NeonOutOfRange{"step_style_past_the_names", key("stSy"), ActionValue::ofEnum(9, ""), &NeonPGParams::stepStyle,
                   nullptr, 1},
        NeonOutOfRange{"contrast_above", key("cntr"), ActionValue::ofReal(5000, kActionPercentUnit), nullptr,
                   &NeonPGParams::contrast, 10},
        NeonOutOfRange{"arc_nan", key("brgt"), ActionValue::ofReal(kNaN, kActionPercentUnit), nullptr,
                   &NeonPGParams::brightness, -1},
        NeonOutOfRange{"luster_width_above", key("lusR"), ActionValue::ofReal(900, kActionPercentUnit), nullptr,
                   &NeonPGParams::lusterRatio, 4},
        NeonOutOfRange{"luster_contrast_above", key("lusC"), ActionValue::ofReal(300, kActionPercentUnit), nullptr,
                   &NeonPGParams::lusterContrast, 1},
        NeonOutOfRange{"shadow_offset_above", key("shOf"), ActionValue::ofReal(1e12, kActionDistanceUnit), nullptr,
                   &NeonPGParams::shadowOffset, 4000}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NeonAction, PlayedBackWithNoPanelShownItMakesANeonObject) {
  AIArtHandle path = nullptr;
  ASSERT_EQ(sAIArt->NewArt(kPathArt, kPlaceAboveAll, nullptr, &path), kNoErr);
  // Two corner points whose handles lie on the points themselves, which makes a straight line.
  const AIPathSegment corners[] = {{{0, 0}, {0, 0}, {0, 0}, true}, {{40, 30}, {40, 30}, {40, 30}, true}};
  ASSERT_EQ(sAIPath->SetPathSegments(path, 0, 2, corners), kNoErr);
  // Makes sure that the playback does without the panel's controller.
  ASSERT_EQ(gPlugin->pgCtrlr, nullptr);
  // The action works on the selection, so the path is selected before it is played.
  ASSERT_EQ(sAIArt->SetArtUserAttr(path, kArtSelected, kArtSelected), kNoErr);
  ASSERT_EQ(play(fullAction()), kNoErr);
  // Gives the host its turn to regenerate the new object; the result art is looked at only after
  // that.
  ASSERT_EQ(plugin.host.idle(), kNoErr);
  // Asks for plug-in art whatever its attributes, as no attribute is named in the mask.
  const AIMatchingArtSpec spec{kPluginArt, 0, 0};
  const auto objects = document().matching(&spec, 1);
  ASSERT_EQ(objects.size(), 1u);
  EXPECT_EQ(document().node(objects[0]).props->plugin.pluginGroup, g->pgHandles[kPGNeon]);
  AIArtHandle result = nullptr, work = nullptr, copy = nullptr;
  ASSERT_EQ(sAIPluginGroup->GetPluginArtResultArt(document().handle(objects[0]), &result), kNoErr);
  // Goes down two levels, from the result art to the group in it and on to the first art in that
  // group.
  ASSERT_EQ(sAIArt->GetArtFirstChild(result, &work), kNoErr);
  ASSERT_EQ(sAIArt->GetArtFirstChild(work, &copy), kNoErr);
  EXPECT_NE(copy, nullptr) << "the host regenerated it";
}

// Opens Neon's panel through its menu item, because applying, and with it recording, goes through
// the panel's controller.
class NeonRecording : public NeonAction {
 protected:
  void SetUp() override {
    NeonAction::SetUp();
    ASSERT_EQ(plugin.host.chooseMenuItem("Live Neon"), kNoErr);
    ASSERT_NE(gPlugin->pgCtrlr, nullptr);
  }
  const std::vector<RecordedAction>& recorded() { return plugin.host.actions().recorded(); }
};

TEST_F(NeonRecording, ApplyingWhileRecordingRecordsEveryKeyAndPlaysBackTheSame) {
  // The values go by the order in which NeonPGParams declares its fields, so a field added or
  // moved there shifts them here. The header is carried over from the present record.
  r() = NeonPGParams{r().header, 4, 0.25, 3, 3, 0, 77, 0.5, -std::numbers::pi / 4, 1, 1.5, -0.5, 0.2, 1, 0.6, 1, 12.5, 3 * std::numbers::pi / 4};
  // A copy, because the working record is cleared below and filled again by the playback.
  const NeonPGParams applied = r();
  plugin.host.actions().setRecording(true);
  ASSERT_EQ(gPlugin->pgCtrlr->applyPG(), kNoErr);
  ASSERT_EQ(recorded().size(), 1u);
  const ActionParamValue& values = recorded()[0].values;
  // One entry for each registered key, with none left out.
  EXPECT_EQ(values.entries().size(), 17u);
  EXPECT_EQ(values.get(key("trck"), kActionIntegerType)->integer, 4);
  EXPECT_EQ(values.get(key("step"), kActionStringType)->text, "77");
  // The way back from the record to the action: a contrast of 3 is recorded as 300 percent.
  EXPECT_DOUBLE_EQ(values.get(key("cntr"), kActionRealType)->real, 300);

  // With all parameters at zero, whatever is found afterwards must have come from the recorded
  // action. The header is kept.
  NeonPGParams blank{};
  blank.header = r().header;
  r() = blank;
  ASSERT_EQ(plugin.host.playAction(kNeonEvent), kNoErr);
  EXPECT_EQ(r().trackNum, applied.trackNum);
  EXPECT_DOUBLE_EQ(r().contrast, applied.contrast);
  EXPECT_EQ(r().step, applied.step);
  EXPECT_DOUBLE_EQ(r().lusterRatio, applied.lusterRatio);
  EXPECT_DOUBLE_EQ(r().lusterBrightness, applied.lusterBrightness);
  EXPECT_EQ(r().shadowReverse_f, applied.shadowReverse_f);
  EXPECT_DOUBLE_EQ(r().shadowAngle, applied.shadowAngle);
}

TEST_F(NeonRecording, AStepStyleOutsideTheTableIsRecordedAsAutoMid) {
  // The action needs a valid style and a name for it. For 7 there is none, so style 1 and its name
  // are recorded, and the action can be played back.
  r().stepStyle = 7;
  plugin.host.actions().setRecording(true);
  ASSERT_EQ(gPlugin->pgCtrlr->applyPG(), kNoErr);
  ASSERT_EQ(recorded().size(), 1u);
  const ActionParamValue& values = recorded()[0].values;
  EXPECT_EQ(values.get(key("stSy"), kActionEnumType)->integer, 1);
  EXPECT_EQ(values.get(key("step"), kActionStringType)->text, "Auto (Mid)");
}

}  // namespace
