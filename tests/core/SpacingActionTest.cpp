// Frame's and Generation's recorded actions: their keys registered at
// start-up, the spacing recorded in percent or in points by its style, and
// playback held to the setters' ranges, ended by the first unreadable key.
#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

#include "ActionTestValues.h"
#include "InProcessPlugin.h"
#include "core/KALDORIX4Globals.h"
#include "core/KALDORIX4Plugin.h"
#include "core/PGCtrlr.h"
#include "livegroups/frame/FramePGBlock.h"
#include "livegroups/generation/GenerationPGBlock.h"

namespace {

using kxhost::ActionParamValue;
using kxhost::ActionValue;
using kxhost::RecordedAction;

constexpr const char* kFrameEvent = "KdX4_Frame_Action";
constexpr const char* kGenerationEvent = "KdX4_Generation_Action";

// A complete Generation action with a value in range for each key, so a test can change or drop a
// single key and know that the rest still plays. With mvSt 0 the spacing is a percentage, and move
// at 150 is read as 1.5.
ActionParamValue generationAction() {
  ActionParamValue v;
  v.set(key("cpyN"), ActionValue::ofInteger(12));
  v.set(key("mvSt"), ActionValue::ofInteger(0));
  v.set(key("move"), ActionValue::ofReal(150, kActionPercentUnit));
  v.set(key("sizR"), ActionValue::ofReal(80, kActionPercentUnit));
  v.set(key("angl"), ActionValue::ofReal(90, kActionAngleUnit));
  v.set(key("rotR"), ActionValue::ofReal(30, kActionAngleUnit));
  v.set(key("styl"), ActionValue::ofEnum(1, "Below"));
  return v;
}

// The Frame counterpart. With mvSt 1 the two spacings, move and cMov, are in points. styl is a
// percentage here, while in the Generation action the same key is an enum, so a value made for one
// event does not fit the other.
ActionParamValue frameAction() {
  ActionParamValue v;
  v.set(key("hCpy"), ActionValue::ofInteger(4));
  v.set(key("vCpy"), ActionValue::ofInteger(3));
  v.set(key("kpAg"), ActionValue::ofBoolean(true));
  v.set(key("mvSt"), ActionValue::ofInteger(1));
  v.set(key("move"), ActionValue::ofReal(12, kActionDistanceUnit));
  v.set(key("cMov"), ActionValue::ofReal(20, kActionDistanceUnit));
  v.set(key("styl"), ActionValue::ofReal(-50, kActionPercentUnit));
  v.set(key("cnAr"), ActionValue::ofBoolean(false));
  v.set(key("rund"), ActionValue::ofEnum(0, "Clockwise"));
  return v;
}

// The action is taken by value, so the caller's own is untouched; the value set last for a key is
// the one played.
ActionParamValue with(ActionParamValue v, ActionParamKeyID k, const ActionValue& value) {
  v.set(k, value);
  return v;
}

// Builds the action again from its entries, leaving one key out; the other keys keep their values.
ActionParamValue without(const ActionParamValue& v, ActionParamKeyID dropped) {
  ActionParamValue out;
  for (const auto& [k, value] : v.entries())
    if (k != dropped) out.set(k, value);
  return out;
}

class SpacingAction : public ::testing::Test {
 protected:
  // The plug-in has to be started first, since gen() and frame() reach its records through the
  // globals. Both records are then set to their defaults, so that a field playback did not reach
  // can be recognised by its default value.
  void SetUp() override {
    ASSERT_EQ(plugin.start(), kNoErr);
    plugin.host.newDocument();
    gen() = kGenerationPGDefaults;
    frame() = kFramePGDefaults;
  }
  void TearDown() override { EXPECT_EQ(plugin.host.quitApplication(), kNoErr); }

  // A reference to the plug-in's own record, not a copy: what a test writes here is what applyPG
  // later records, and what playback sets can be read here. pgBlockIndex turns the panel's number
  // into its slot.
  static GenerationPGParams& gen() {
    return *static_cast<GenerationPGParams*>(g->pgParams[pgBlockIndex[kPGGeneration]]);
  }
  static FramePGParams& frame() { return *static_cast<FramePGParams*>(g->pgParams[pgBlockIndex[kPGFrame]]); }
  // Plays one action without a dialog and answers the code playback ended with.
  AIErr play(const char* event, ActionParamValue values) {
    return plugin.host.playAction(RecordedAction{event, kDialogNone, values});
  }
  // Lists the key labels in the order of registration, with a mark behind those not shown. An
  // event that was not registered gives an empty list, so the comparison fails instead of reading
  // through null.
  std::vector<std::string> keysOf(const char* event) {
    std::vector<std::string> out;
    const kxhost::ActionEvent* e = plugin.host.registrations().actionEvents.findNamed(event);
    if (!e) return out;
    for (const auto& k : e->keys) out.push_back(k.name + (k.show ? "" : "(hidden)"));
    return out;
  }

  InProcessPlugin plugin;
};

// The hidden entry is second for Generation and fourth for Frame, the places mvSt has in the
// sample actions above.
TEST_F(SpacingAction, BothAreRegisteredWithTheirLabelsAndAHiddenStyle) {
  EXPECT_EQ(keysOf(kGenerationEvent), (std::vector<std::string>{"Total: ", "(hidden)", "Space: ", "Recurrent Rate: ",
                                                                  "Angle: ", "Angle Increase: ", "Stacking: "}));
  EXPECT_EQ(keysOf(kFrameEvent),
            (std::vector<std::string>{"Side H: ", "Side V: ", "Keep Angle: ", "(hidden)", "Sides Space: ",
                                      "Corner Space: ", "Corner Offset: ", "Draw at Corner: ", "Cycling: "}));
  // Compares addresses: the event must carry Frame's own slot in the action codes, not merely an
  // equal code.
  EXPECT_EQ(plugin.host.registrations().actionEvents.findNamed(kFrameEvent)->userData, &g->actionCodes[kActionFrame]);
}

// Percentages become ratios and degrees become radians: 150 is 1.5, 80 is 0.8, and the angles 90
// and 30 are pi/2 and pi/6.
TEST_F(SpacingAction, GenerationPlaysEveryKeyBack) {
  ASSERT_EQ(play(kGenerationEvent, generationAction()), kNoErr);
  EXPECT_EQ(gen().copyNum, 12);
  EXPECT_EQ(gen().moveStyle, 0);
  EXPECT_FLOAT_EQ(gen().move, 1.5f);
  EXPECT_FLOAT_EQ(gen().sizeRatio, 0.8f);
  EXPECT_FLOAT_EQ(gen().angle, float(std::numbers::pi / 2));
  EXPECT_FLOAT_EQ(gen().rotRatio, float(std::numbers::pi / 6));
  EXPECT_EQ(gen().paintOrder, 1);
}

// Under style 1 the spacings 12 and 20 arrive unscaled, while the corner offset is still a
// percentage, -50 giving -0.5.
TEST_F(SpacingAction, FramePlaysEveryKeyBackInPoints) {
  ASSERT_EQ(play(kFrameEvent, frameAction()), kNoErr);
  EXPECT_EQ(frame().hrzCopy, 4);
  EXPECT_EQ(frame().vrtCopy, 3);
  EXPECT_EQ(frame().keepAngle_f, 1);
  EXPECT_EQ(frame().moveStyle, 1);
  EXPECT_FLOAT_EQ(frame().move, 12);
  EXPECT_FLOAT_EQ(frame().cornerMove, 20);
  EXPECT_FLOAT_EQ(frame().styleRatio, -0.5f);
  EXPECT_EQ(frame().cornerArrange_f, 0);
  EXPECT_EQ(frame().roundStyle, 0);
}

// One key put out of range and the value its field must hold after playback. The flag chooses the
// event and the record. The key is four characters and a terminator, in an array of the size
// recordedKey takes too.
struct HeldCase {
  const char* name;
  bool frame;
  char key[5];
  ActionValue value;
  double expected;
};

class SpacingActionRanges : public SpacingAction, public ::testing::WithParamInterface<HeldCase> {};

// Only one key differs from a valid action, and playback still has to succeed: a value out of
// range is pulled to the nearest limit, not refused.
TEST_P(SpacingActionRanges, PlaybackIsHeldToTheSettersRanges) {
  const HeldCase& c = GetParam();
  const ActionParamValue values = with(c.frame ? frameAction() : generationAction(), key(c.key), c.value);
  ASSERT_EQ(play(c.frame ? kFrameEvent : kGenerationEvent, values), kNoErr);
  // Held as a string so that the comparisons below are of text and not of addresses.
  const std::string k = c.key;
  double got = 0;
  if (c.frame) {
    const FramePGParams& r = frame();
    // The last arm takes any key not named before it, which is rund for Frame and styl for
    // Generation. A case with a further key needs an arm of its own, or it would be compared with
    // the wrong field.
    got = k == "hCpy" ? r.hrzCopy : k == "mvSt" ? r.moveStyle : k == "move" ? r.move : k == "styl" ? r.styleRatio
                                                                                                      : r.roundStyle;
  } else {
    const GenerationPGParams& r = gen();
    got = k == "cpyN" ? r.copyNum : k == "mvSt" ? r.moveStyle : k == "move" ? r.move : k == "sizR" ? r.sizeRatio
                                                                                                     : r.paintOrder;
  }
  EXPECT_NEAR(got, c.expected, 1e-6);
}

// The limit for the spacing depends on its style: 5000 percent is 50 and is held to 10, while 5000
// points are held to 1000. The lower limits differ too, as Generation keeps at least 2 copies and
// Frame at least 1. A corner offset of -300 percent is -3 and is held to -1.
INSTANTIATE_TEST_SUITE_P(
    Keys, SpacingActionRanges,
    ::testing::Values(HeldCase{"GenerationOneCopy", false, "cpyN", ActionValue::ofInteger(1), 2},
                      HeldCase{"GenerationRatio", false, "sizR", ActionValue::ofReal(5000, kActionPercentUnit), 10},
                      HeldCase{"GenerationSpacingPercent", false, "move", ActionValue::ofReal(5000, kActionPercentUnit),
                               10},
                      HeldCase{"GenerationStyleSevenIsPoints", false, "mvSt", ActionValue::ofInteger(7), 1},
                      HeldCase{"GenerationStackingFive", false, "styl", ActionValue::ofEnum(5, "Below"), 1},
                      HeldCase{"FrameNoCopies", true, "hCpy", ActionValue::ofInteger(0), 1},
                      HeldCase{"FrameSpacingPoints", true, "move", ActionValue::ofReal(5000, kActionDistanceUnit), 1000},
                      HeldCase{"FrameCornerOffset", true, "styl", ActionValue::ofReal(-300, kActionPercentUnit), -1},
                      HeldCase{"FrameCyclingTwo", true, "rund", ActionValue::ofEnum(2, "Sideways"), 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Keys are read in order and stored as they are read. Without sizR the copies read before it are
// 12 and the ratio keeps its default of 0.9. A key of the wrong type ends playback as a missing
// one does: kpAg as an integer leaves keepAngle_f at 0, with vCpy already stored.
TEST_F(SpacingAction, AnUnreadableKeyEndsThePlaybackKeepingWhatWasReadBeforeIt) {
  EXPECT_NE(play(kGenerationEvent, without(generationAction(), key("sizR"))), kNoErr);
  EXPECT_EQ(gen().copyNum, 12);
  EXPECT_FLOAT_EQ(gen().sizeRatio, 0.9f);
  EXPECT_NE(play(kFrameEvent, with(frameAction(), key("kpAg"), ActionValue::ofInteger(1))), kNoErr);
  EXPECT_EQ(frame().vrtCopy, 3);
  EXPECT_EQ(frame().keepAngle_f, 0);
}

class SpacingRecording : public SpacingAction {
 protected:
  const std::vector<RecordedAction>& recorded() { return plugin.host.actions().recorded(); }
  // Looks in the last recorded action for a key of real type. The answer is null when nothing was
  // recorded, so it is asserted before the first use.
  const ActionValue* recordedKey(const char (&name)[5]) {
    return recorded().empty() ? nullptr : recorded().back().values.get(key(name), kActionRealType);
  }
};

TEST_F(SpacingRecording, TheSpacingIsRecordedInPercentOrInPointsByItsStyle) {
  // Recording has to be on before the panel is applied, or there would be no action to look at.
  plugin.host.actions().setRecording(true);
  ASSERT_EQ(plugin.host.chooseMenuItem("Live Generation"), kNoErr);
  gen().move = 0.5;
  ASSERT_EQ(gPlugin->pgCtrlr->applyPG(), kNoErr);
  ASSERT_NE(recordedKey("move"), nullptr);
  EXPECT_DOUBLE_EQ(recordedKey("move")->real, 50);
  EXPECT_EQ(recordedKey("move")->unit, kActionPercentUnit);
  // The same key changes its unit with the style: 0.5 was recorded as 50 percent, and 30 is now
  // recorded as 30 points.
  gen().moveStyle = 1;
  gen().move = 30;
  ASSERT_EQ(gPlugin->pgCtrlr->applyPG(), kNoErr);
  EXPECT_DOUBLE_EQ(recordedKey("move")->real, 30);
  EXPECT_EQ(recordedKey("move")->unit, kActionDistanceUnit);

  ASSERT_EQ(plugin.host.chooseMenuItem("Live Frame"), kNoErr);
  frame().roundStyle = 1;
  ASSERT_EQ(gPlugin->pgCtrlr->applyPG(), kNoErr);
  // An enum is not found by recordedKey, which asks for the real type, so it is fetched here with
  // its own type.
  const ActionValue* cycling = recorded().back().values.get(key("rund"), kActionEnumType);
  ASSERT_NE(cycling, nullptr);
  EXPECT_EQ(cycling->text, "Counterclockwise");
  // Frame's style was left at its default, under which the corner spacing is recorded in percent.
  EXPECT_EQ(recordedKey("cMov")->unit, kActionPercentUnit);
}

}  // namespace
