// Border's recorded action: its event and keys registered at start-up, the
// working record recorded when Border is applied from its panel while the
// host records, and played back into the working record, every value held to
// its setter's range.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "AIMatchingArt.h"
#include "ActionTestValues.h"
#include "InProcessPlugin.h"
#include "framework/Suites.h"
#include "core/KALDORIX4Globals.h"
#include "core/KALDORIX4Plugin.h"
#include "core/PGCtrlr.h"
#include "livegroups/border/BorderPGParams.h"

namespace {

using kxhost::ActionParamValue;
using kxhost::ActionValue;
using kxhost::RecordedAction;

constexpr const char* kBorderEvent = "KdX4_Border_Action";

// Every key of an Outside action without the shadow, as a person recorded it.
ActionParamValue outsideAction() {
  ActionParamValue v;
  v.set(key("styl"), ActionValue::ofEnum(0, "Outside"));
  // Actions carry percentages and degrees while the record keeps fractions and radians: -50
  // becomes -0.5, and the angle 90 becomes half of pi.
  v.set(key("brgt"), ActionValue::ofReal(-50, kActionPercentUnit));
  v.set(key("brtR"), ActionValue::ofBoolean(true));
  v.set(key("atSS"), ActionValue::ofBoolean(true));
  v.set(key("stSy"), ActionValue::ofEnum(3, ""));
  // The step count travels as text, since an automatic style puts a name there in place of a
  // number.
  v.set(key("step"), ActionValue::ofString("12"));
  v.set(key("ofst"), ActionValue::ofReal(150, kActionPercentUnit));
  v.set(key("angl"), ActionValue::ofReal(90, kActionAngleUnit));
  v.set(key("shdF"), ActionValue::ofBoolean(false));
  return v;
}

// Works on its own copy, so the caller's values stay without a shadow. Setting "shdF" again
// replaces the false already stored.
ActionParamValue withShadow(ActionParamValue v) {
  v.set(key("shdF"), ActionValue::ofBoolean(true));
  v.set(key("shdw"), ActionValue::ofReal(40, kActionPercentUnit));
  v.set(key("shOf"), ActionValue::ofReal(6, kActionDistanceUnit));
  v.set(key("shAg"), ActionValue::ofReal(-45, kActionAngleUnit));
  return v;
}

class BorderAction : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(plugin.start(), kNoErr);
    plugin.host.newDocument();
    ASSERT_NE(gBorGpp, nullptr);
    // These three values differ from those in withShadow, so a test can tell a field that playback
    // wrote from one it left alone.
    r().shadow = 0.9;
    r().shadowOffset = 2;
    r().shadowAngle = 1;
  }
  void TearDown() override { EXPECT_EQ(plugin.host.quitApplication(), kNoErr); }

  // Looks the record up through the globals on every call, so it can be used only after the
  // plug-in has started. It returns the live record, and changes made through it are seen by the
  // plug-in.
  static BorderPGParams& r() { return *static_cast<BorderPGParams*>(g->pgParams[pgBlockIndex[kPGBorder]]); }
  kxhost::doc::Document& document() { return *plugin.host.document(); }
  // Plays the given values without a dialog and without needing an earlier recording.
  AIErr play(ActionParamValue values) { return plugin.host.playAction(RecordedAction{kBorderEvent, kDialogNone, values}); }

  InProcessPlugin plugin;
};

TEST_F(BorderAction, IsRegisteredAtStartUpWithItsKeysInOrder) {
  const kxhost::ActionEvent* event = plugin.host.registrations().actionEvents.findNamed(kBorderEvent);
  ASSERT_NE(event, nullptr);
  EXPECT_EQ(event->title, "Live Border");
  EXPECT_EQ(event->version, 1);
  EXPECT_EQ(event->callback, nullptr);
  // The event holds the address of an element in the globals, and the number stored there tells
  // which action is played.
  EXPECT_EQ(event->userData, &g->actionCodes[kActionBorder]);
  EXPECT_EQ(g->actionCodes[kActionBorder], kActionBorder);
  struct Expected {
    // Four characters and the terminator of the literal.
    char key[5];
    const char* label;
    ActionParamTypeID type;
  };
  const Expected expected[] = {
      {"styl", "Style: ", kActionEnumType},       {"brgt", "Gradient Arc: ", kActionRealType},
      {"brtR", "Reverse: ", kActionBooleanType},  {"atSS", "Auto Stroke Style: ", kActionBooleanType},
      {"stSy", "", kActionEnumType},              {"step", "Steps: ", kActionStringType},
      {"ofst", "Offset: ", kActionRealType},      {"angl", "Angle: ", kActionRealType},
      {"shdF", "Shadow:  ", kActionBooleanType},  {"shdw", "- Tint: ", kActionRealType},
      {"shOf", "- Offset: ", kActionRealType},    {"shAg", "- Light Angle: ", kActionRealType},
  };
  ASSERT_EQ(event->keys.size(), std::size(expected));
  // Compared by position, so a reordered key fails here even if all keys are present.
  for (size_t k = 0; k < std::size(expected); ++k) {
    SCOPED_TRACE(std::string(expected[k].key));
    EXPECT_EQ(event->keys[k].key, kActionFourCC(expected[k].key));
    EXPECT_EQ(event->keys[k].name, expected[k].label);
    EXPECT_EQ(event->keys[k].type, expected[k].type);
    // The step style is the one key with an empty label, and it is the one that is not shown.
    EXPECT_EQ(event->keys[k].show, std::string(expected[k].label) != "");
  }
  EXPECT_EQ(plugin.host.registrations().actionTypes.size(), 0u) << "the parameter type went back to the host";
}

TEST_F(BorderAction, PlaysEveryKeyBackIntoTheWorkingRecord) {
  ASSERT_EQ(play(withShadow(outsideAction())), kNoErr);
  EXPECT_EQ(r().borderStyle, 0);
  // Percentages are divided by 100, so 150 gives an offset of 1.5 and a tint of 40 gives 0.4. The
  // shadow offset is a distance and arrives unchanged as 6.
  EXPECT_DOUBLE_EQ(r().brightness, -0.5);
  EXPECT_EQ(r().brightnessReverse_f, 1);
  EXPECT_EQ(r().autoStrokeStyle_f, 1);
  EXPECT_EQ(r().stepStyle, 3);
  EXPECT_EQ(r().step, 12);
  EXPECT_DOUBLE_EQ(r().offset, 1.5);
  EXPECT_DOUBLE_EQ(r().angle, std::numbers::pi / 2);
  EXPECT_EQ(r().shadow_f, 1);
  EXPECT_DOUBLE_EQ(r().shadow, 0.4);
  EXPECT_DOUBLE_EQ(r().shadowOffset, 6);
  EXPECT_DOUBLE_EQ(r().shadowAngle, -std::numbers::pi / 4);
}

TEST_F(BorderAction, WithoutTheShadowItsThreeFieldsKeepTheirValues) {
  // With the shadow off its three keys are not asked for, so their absence is no error and the
  // values from SetUp remain.
  ASSERT_EQ(play(outsideAction()), kNoErr);
  EXPECT_EQ(r().shadow_f, 0);
  EXPECT_EQ(r().shadow, 0.9);
  EXPECT_EQ(r().shadowOffset, 2);
  EXPECT_EQ(r().shadowAngle, 1);
}

TEST_F(BorderAction, AnAutomaticStepStyleLeavesACountOfThree) {
  ActionParamValue v = outsideAction();
  v.set(key("stSy"), ActionValue::ofEnum(0, ""));
  v.set(key("step"), ActionValue::ofString("Auto (High)"));
  // Starts at 40 so that the 3 must come from the playback: style 0 does not take its count from
  // the text, which holds no number here.
  r().step = 40;
  ASSERT_EQ(play(v), kNoErr);
  EXPECT_EQ(r().stepStyle, 0);
  EXPECT_EQ(r().step, 3);
}

TEST_F(BorderAction, AMissingAutoStrokeStyleTurnsItOffAndAMissingStepStyleKeepsIt) {
  r().autoStrokeStyle_f = 1;
  r().stepStyle = 3;
  // Two missing keys are tolerated, with different results: the auto stroke style falls back to 0,
  // while the step style keeps its 3. Since 3 is not automatic, the text "12" is still read as the
  // count.
  ASSERT_EQ(play(without(outsideAction(), {key("atSS"), key("stSy")})), kNoErr);
  EXPECT_EQ(r().autoStrokeStyle_f, 0);
  EXPECT_EQ(r().stepStyle, 3);
  EXPECT_EQ(r().step, 12);
}

TEST_F(BorderAction, AMissingKeyEndsThePlaybackKeepingWhatWasReadBeforeIt) {
  r().borderStyle = 1;
  r().offset = 0.25;
  // The style is the first key, so nothing has been written when the playback ends.
  EXPECT_EQ(play(without(outsideAction(), {key("styl")})), kActionNoSuchKeyErr);
  EXPECT_EQ(r().borderStyle, 1);

  // The keys are read in order and written at once. The style before the gap has already become 0,
  // while the offset keeps 0.25; nothing is rolled back.
  EXPECT_EQ(play(without(outsideAction(), {key("ofst")})), kActionNoSuchKeyErr);
  EXPECT_EQ(r().borderStyle, 0) << "read before the missing key";
  EXPECT_EQ(r().offset, 0.25);

  // With the shadow on its keys are required: the tint is stored, then the missing offset ends the
  // playback.
  EXPECT_EQ(play(without(withShadow(outsideAction()), {key("shOf")})), kActionNoSuchKeyErr);
  EXPECT_DOUBLE_EQ(r().shadow, 0.4);
  EXPECT_EQ(r().shadowOffset, 2);
}

TEST_F(BorderAction, AKeyOfAnotherTypeIsAnError) {
  ActionParamValue v = outsideAction();
  v.set(key("brgt"), ActionValue::ofString("50"));
  // A key with a value of the wrong type gives the same error as one that is absent.
  EXPECT_EQ(play(v), kActionNoSuchKeyErr);
}

// A played-back value the panel could not have given.
struct BorderOutOfRange {
  const char* name;
  ActionParamKeyID key;
  ActionValue value;
  // Exactly one of the two member pointers is set in each row; it picks the field to check and its
  // type.
  int32_t BorderPGParams::*count;
  double BorderPGParams::*real;
  double expected;
};

// GoogleTest finds this by its parameter type and prints the row's name instead of its raw bytes.
void PrintTo(const BorderOutOfRange& c, std::ostream* os) { *os << c.name; }

class BorderActionClamp : public BorderAction, public ::testing::WithParamInterface<BorderOutOfRange> {};

TEST_P(BorderActionClamp, IsHeldToItsSettersRange) {
  const BorderOutOfRange& c = GetParam();
  ActionParamValue v = withShadow(outsideAction());
  v.set(c.key, c.value);
  // A known start for the row whose text holds no number: the count has to stay 5.
  r().step = 5;
  // A value out of range is no error; it is pulled into range and the playback goes on.
  ASSERT_EQ(play(v), kNoErr);
  if (c.count) {
    EXPECT_EQ(r().*c.count, c.expected);
  } else
    EXPECT_DOUBLE_EQ(r().*c.real, c.expected);
}

const double kHuge = std::numeric_limits<double>::infinity();

// Steps are held to 1 to 1000, and text too large for an int gives 1000 instead of wrapping to a
// negative number. Angles are clamped and not turned: 720 degrees gives pi, not 0. Infinity takes
// the upper limit, and a NaN arc the lower one, -1. An index outside its table falls back to a
// fixed entry, 0 for the style and 1 for the step style. Offsets end at 40, which is 4000 percent.
INSTANTIATE_TEST_SUITE_P(
    Values, BorderActionClamp,
    ::testing::Values(
        BorderOutOfRange{"step_zero", key("step"), ActionValue::ofString("0"), &BorderPGParams::step, nullptr, 1},
        BorderOutOfRange{"step_two_to_the_31", key("step"), ActionValue::ofString("2147483648"), &BorderPGParams::step,
                   nullptr, 1000},
        BorderOutOfRange{"step_far_past_long", key("step"), ActionValue::ofString("99999999999999999999999"),
                   &BorderPGParams::step, nullptr, 1000},
        BorderOutOfRange{"step_negative", key("step"), ActionValue::ofString("-7"), &BorderPGParams::step, nullptr, 1},
        BorderOutOfRange{"step_no_number", key("step"), ActionValue::ofString("many"), &BorderPGParams::step, nullptr, 5},
        BorderOutOfRange{"step_number_then_text", key("step"), ActionValue::ofString("8 steps"), &BorderPGParams::step,
                   nullptr, 8},
        BorderOutOfRange{"style_past_the_table", key("styl"), ActionValue::ofEnum(7, "Sideways"),
                   &BorderPGParams::borderStyle, nullptr, 0},
        BorderOutOfRange{"step_style_negative", key("stSy"), ActionValue::ofEnum(-1, ""), &BorderPGParams::stepStyle,
                   nullptr, 1},
        BorderOutOfRange{"arc_above", key("brgt"), ActionValue::ofReal(1e9, kActionPercentUnit), nullptr,
                   &BorderPGParams::brightness, 1},
        BorderOutOfRange{"arc_nan", key("brgt"), ActionValue::ofReal(kNaN, kActionPercentUnit), nullptr,
                   &BorderPGParams::brightness, -1},
        BorderOutOfRange{"offset_below", key("ofst"), ActionValue::ofReal(-20, kActionPercentUnit), nullptr,
                   &BorderPGParams::offset, 0},
        BorderOutOfRange{"offset_infinite", key("ofst"), ActionValue::ofReal(kHuge, kActionPercentUnit), nullptr,
                   &BorderPGParams::offset, 40},
        BorderOutOfRange{"angle_above", key("angl"), ActionValue::ofReal(720, kActionAngleUnit), nullptr,
                   &BorderPGParams::angle, std::numbers::pi},
        BorderOutOfRange{"tint_above", key("shdw"), ActionValue::ofReal(250, kActionPercentUnit), nullptr,
                   &BorderPGParams::shadow, 1},
        BorderOutOfRange{"shadow_offset_below", key("shOf"), ActionValue::ofReal(-3, kActionDistanceUnit), nullptr,
                   &BorderPGParams::shadowOffset, 0},
        BorderOutOfRange{"shadow_offset_above", key("shOf"), ActionValue::ofReal(1e12, kActionDistanceUnit), nullptr,
                   &BorderPGParams::shadowOffset, 4000},
        BorderOutOfRange{"light_angle_below", key("shAg"), ActionValue::ofReal(-1000, kActionAngleUnit), nullptr,
                   &BorderPGParams::shadowAngle, -std::numbers::pi}),
    [](const auto& info) { return std::string(info.param.name); });

class BorderRecording : public BorderAction {
 protected:
  void SetUp() override {
    BorderAction::SetUp();
    // The base fixture has to run first, as it starts the plug-in and opens the document. Choosing
    // the menu item then creates the panel controller that the tests apply through.
    ASSERT_EQ(plugin.host.chooseMenuItem("Live Border"), kNoErr);
    ASSERT_NE(gPlugin->pgCtrlr, nullptr);
  }
  const std::vector<RecordedAction>& recorded() { return plugin.host.actions().recorded(); }
};

TEST_F(BorderRecording, ApplyingRecordsNothingWhileTheHostDoesNotRecord) {
  ASSERT_EQ(gPlugin->pgCtrlr->applyPG(), kNoErr);
  EXPECT_TRUE(recorded().empty());
}

TEST_F(BorderRecording, ApplyingWhileRecordingRecordsWhatWasTypedAndPlaysBackTheSame) {
  // The values are given in the order of the record's fields, so a field added or moved there
  // shifts them. The header is carried over from the live record.
  r() = BorderPGParams{r().header, 0.25, 1, 3, 0, 77, 0.5, -std::numbers::pi / 4, 1, 1, 0.6, 12.5, 3 * std::numbers::pi / 4};
  // A copy, because the record itself is blanked before the playback and the comparison needs the
  // old values.
  const BorderPGParams applied = r();
  plugin.host.actions().setRecording(true);
  ASSERT_EQ(gPlugin->pgCtrlr->applyPG(), kNoErr);
  ASSERT_EQ(recorded().size(), 1u);
  const RecordedAction& action = recorded()[0];
  EXPECT_EQ(action.eventName, kBorderEvent);
  const ActionValue* style = action.values.get(key("styl"), kActionEnumType);
  ASSERT_NE(style, nullptr);
  EXPECT_EQ(style->text, "Inside");
  const ActionValue* arc = action.values.get(key("brgt"), kActionRealType);
  ASSERT_NE(arc, nullptr);
  // The recorded number is in the action's unit: 0.25 is stored as 25 percent, and below, minus a
  // quarter of pi as -45 degrees.
  EXPECT_DOUBLE_EQ(arc->real, 25);
  EXPECT_EQ(arc->unit, kActionPercentUnit);
  const ActionValue* angle = action.values.get(key("angl"), kActionRealType);
  ASSERT_NE(angle, nullptr);
  EXPECT_DOUBLE_EQ(angle->real, -45);
  EXPECT_EQ(angle->unit, kActionAngleUnit);
  EXPECT_EQ(action.values.get(key("step"), kActionStringType)->text, "77");
  EXPECT_EQ(action.values.get(key("shOf"), kActionRealType)->unit, kActionDistanceUnit);

  BorderPGParams blank{};
  blank.header = r().header;
  // Everything but the header is zeroed, so the non-zero values checked below can only come from
  // the recorded action.
  r() = blank;
  ASSERT_EQ(plugin.host.playAction(kBorderEvent), kNoErr);
  EXPECT_EQ(r().borderStyle, applied.borderStyle);
  EXPECT_DOUBLE_EQ(r().brightness, applied.brightness);
  EXPECT_EQ(r().brightnessReverse_f, applied.brightnessReverse_f);
  EXPECT_EQ(r().stepStyle, applied.stepStyle);
  EXPECT_EQ(r().autoStrokeStyle_f, applied.autoStrokeStyle_f);
  EXPECT_EQ(r().step, applied.step);
  EXPECT_DOUBLE_EQ(r().offset, applied.offset);
  EXPECT_DOUBLE_EQ(r().angle, applied.angle);
  EXPECT_EQ(r().shadow_f, applied.shadow_f);
  EXPECT_DOUBLE_EQ(r().shadow, applied.shadow);
  EXPECT_DOUBLE_EQ(r().shadowOffset, applied.shadowOffset);
  EXPECT_DOUBLE_EQ(r().shadowAngle, applied.shadowAngle);
}

TEST_F(BorderRecording, TheShadowOffLeavesItsKeysOutAndAnAutomaticStepIsRecordedByName) {
  r().shadow_f = 0;
  r().stepStyle = 2;
  plugin.host.actions().setRecording(true);
  ASSERT_EQ(gPlugin->pgCtrlr->applyPG(), kNoErr);
  ASSERT_EQ(recorded().size(), 1u);
  const ActionParamValue& values = recorded()[0].values;
  // An automatic style records its name in place of a count; the number 2 itself goes into the
  // step style key.
  EXPECT_EQ(values.get(key("step"), kActionStringType)->text, "Auto (Low)");
  EXPECT_EQ(values.get(key("stSy"), kActionEnumType)->integer, 2);
  for (ActionParamKeyID k : {key("shdw"), key("shOf"), key("shAg")}) EXPECT_EQ(values.get(k, kActionRealType), nullptr);
  // Twelve keys are registered, and the three of the shadow are left out.
  EXPECT_EQ(values.entries().size(), 9u);
}

// The stored texts of the document's Border objects, in list order.
std::vector<std::string> borderTexts(kxhost::doc::Document& d) {
  // Asks for plug-in art of any kind, so the loop has to keep just the objects whose group handle
  // is Border's.
  const AIMatchingArtSpec spec{kPluginArt, 0, 0};
  std::vector<std::string> out;
  for (kxhost::doc::ArtId id : d.matching(&spec, 1)) {
    const auto& data = d.node(id).props->plugin;
    if (data.pluginGroup == g->pgHandles[kPGBorder]) out.emplace_back(data.bytes.begin(), data.bytes.end());
  }
  return out;
}

TEST_F(BorderRecording, ARecordedBorderPlayedBackOnAnotherPathMakesTheSameObject) {
  auto stroked = [&](AIReal left) {
    AIArtHandle path = nullptr;
    EXPECT_EQ(sAIArt->NewArt(kPathArt, kPlaceAboveAll, nullptr, &path), kNoErr);
    // A straight line, as the handles lie on their anchors. The two paths have the same shape, 100
    // units apart, so the stored texts can match only if they do not depend on the position.
    const AIPathSegment corners[] = {{{left, 0}, {left, 0}, {left, 0}, true},
                                     {{left + 40, 30}, {left + 40, 30}, {left + 40, 30}, true}};
    EXPECT_EQ(sAIPath->SetPathSegments(path, 0, 2, corners), kNoErr);
    return path;
  };
  AIArtHandle first = stroked(0);
  AIArtHandle second = stroked(100);
  r().borderStyle = 1;
  r().shadow_f = 1;
  r().stepStyle = 3;
  r().step = 4;
  plugin.host.actions().setRecording(true);
  ASSERT_EQ(sAIArt->SetArtUserAttr(first, kArtSelected, kArtSelected), kNoErr);
  ASSERT_EQ(gPlugin->pgCtrlr->applyPG(), kNoErr);
  // The idle pass has to run before the objects are counted, here and again after the playback.
  ASSERT_EQ(plugin.host.idle(), kNoErr);
  // Switched off so that the playback below is not recorded as well.
  plugin.host.actions().setRecording(false);
  ASSERT_EQ(borderTexts(document()).size(), 1u);

  BorderPGParams blank{};
  blank.header = r().header;
  r() = blank;
  // The first path is deselected so that the playback works on the second alone and adds one
  // object, not two.
  ASSERT_EQ(sAIArt->SetArtUserAttr(first, kArtSelected, 0), kNoErr);
  ASSERT_EQ(sAIArt->SetArtUserAttr(second, kArtSelected, kArtSelected), kNoErr);
  ASSERT_EQ(plugin.host.playAction(kBorderEvent), kNoErr);
  ASSERT_EQ(plugin.host.idle(), kNoErr);
  const std::vector<std::string> texts = borderTexts(document());
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0], texts[1]);
}

TEST(BorderActionWithoutActionManager, ThePlugInStartsAndRegistersNoAction) {
  InProcessPlugin plugin;
  // Refused before the start, which is why this test has its own plug-in and does not use the
  // fixture that starts one.
  plugin.host.refuseSuite(kAIActionManagerSuite);
  ASSERT_EQ(plugin.start(), kNoErr);
  EXPECT_EQ(plugin.host.registrations().actionEvents.size(), 0u);
  plugin.host.actions().setRecording(true);
  plugin.host.newDocument();
  ASSERT_EQ(plugin.host.chooseMenuItem("Live Border"), kNoErr);
  // Applying still succeeds with recording switched on; without the suite it just records nothing.
  ASSERT_EQ(gPlugin->pgCtrlr->applyPG(), kNoErr);
  EXPECT_TRUE(plugin.host.actions().recorded().empty());
  EXPECT_EQ(plugin.host.quitApplication(), kNoErr);
}

}  // namespace
