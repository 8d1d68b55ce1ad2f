// The Live 3D Path panel and its controller as a person uses them: values
// held to the kind's limits, the labels and ranges of the kind shown, the
// kind switch that saves, reloads and rewraps, the selection refresh that
// keeps the object's own values, and the rotate-tool button.
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "support/ExpectNoError.h"
#include "UiTest.h"
#include "appkit/Button.h"
#include "appkit/Matrix.h"
#include "appkit/PopUpButton.h"
#include "appkit/Slider.h"
#include "appkit/Stepper.h"
#include "core/BlockData.h"
#include "core/LiveObjectData.h"
#include "core/PresetTestSupport.h"
#include "core/ToolCtrlr.h"
#include "threed/_3DTFilterBlock.h"
#include "threed/_3DTransObject.h"
#include "threed/_3DTransPGCtrlr.h"
#include "ui/TvLmKdX5TextField.h"

namespace {

// Runs the Live 3D Path panel in a hosted plug-in and follows a value through the places that hold
// it: the control, the controller's record, the kind's preset file and the data stored in the
// plug-in art. A test opens the panel, picks a kind, changes values through controls or setters,
// applies them to selected paths and reads the object back. The host must idle after a selection
// change or an apply before the outcome is checked. The panel and the rotate tool share one record
// and the global rotation choice, so the later tests also work with the panel closed.
constexpr const char* k3DMenu = "Live 3D Path";
constexpr const char* kRotateTool = "KALDORIX5: Live3D Rotate Tool";

class ThreeDPanel : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    plugin.host.newDocument();
  }
  // One test quits the host itself, so quitting must also succeed a second time here.
  void TearDown() override {
    EXPECT_TRUE(plugin.host.user().unanswered().empty());
    EXPECT_EQ(plugin.host.quitApplication(), kNoErr);
  }

  void show() {
    ASSERT_EQ(plugin.host.chooseMenuItem(k3DMenu), kNoErr);
    ASSERT_NE(gPlugin->pgCtrlr, nullptr);
  }
  // Casting to a reference throws std::bad_cast if another panel's controller is current, so
  // show() has to come first.
  _3DTransPGCtrlr& ctrlr() { return dynamic_cast<_3DTransPGCtrlr&>(*gPlugin->pgCtrlr); }
  // Hands out the live record, not a snapshot; a test that compares before and after must copy it.
  _3DTFilterParams& record() { return *ctrlr().record(); }
  kxhost::HostPanel& panel() { return hosted(gPlugin->pgPanel); }
  template <class T>
  T& control(const std::string& identifier) {
    return panel().container().find<T>(identifier);
  }
  std::string text(const std::string& field) { return control<appkit::TextField>(field).stringValue(); }
  void enter(const std::string& field, const std::string& typed) {
    ASSERT_TRUE(control<TvLmKdX5TextField>(field).type(typed)) << field;
    panel().window().pressKey(appkit::Key::returnKey);
  }
  void chooseKind(long kind) { ASSERT_TRUE(control<appkit::PopUpButton>("whatEffect").choose(kind)); }
  bool enabled(const std::string& identifier) { return control<appkit::Control>(identifier).isEnabled(); }
  std::string userFile(int16_t kind) { return readFile(plugin.userSettings() / g3DFTPresetFileName[kind]); }

  // Uses EXPECT throughout, since googletest's ASSERT macros cannot be used in a function that
  // returns a value.
  AIArtHandle square(AIReal left, AIReal bottom, AIReal size) {
    AIArtHandle path = nullptr;
    EXPECT_EQ(sAIArt->NewArt(kPathArt, kPlaceAboveAll, nullptr, &path), kNoErr);
    const AIPathSegment s[4] = {{{left, bottom}, {left, bottom}, {left, bottom}, true},
                                {{left + size, bottom}, {left + size, bottom}, {left + size, bottom}, true},
                                {{left + size, bottom + size}, {left + size, bottom + size}, {left + size, bottom + size}, true},
                                {{left, bottom + size}, {left, bottom + size}, {left, bottom + size}, true}};
    EXPECT_EQ(sAIPath->SetPathSegments(path, 0, 4, s), kNoErr);
    EXPECT_EQ(sAIPath->SetPathClosed(path, true), kNoErr);
    return path;
  }
  // The mask stays kArtSelected and just the value changes, so clearing the selection leaves the
  // other attributes alone.
  static void select(AIArtHandle art, bool on = true) {
    ASSERT_EQ(sAIArt->SetArtUserAttr(art, kArtSelected, on ? kArtSelected : 0), kNoErr);
  }
  // Lists the direct children of the current layer; paths inside a live object are not counted, so
  // a wrapped selection shows up as one entry.
  std::vector<AIArtHandle> layerArt() {
    AIArtHandle child = nullptr;
    EXPECT_EQ(sAIArt->GetArtFirstChild(plugin.host.document()->handle(plugin.host.document()->currentLayer()), &child), kNoErr);
    std::vector<AIArtHandle> out;
    // The handle is both input and output: each call replaces it with the next sibling, and null
    // ends the loop.
    for (; child; expectNoError(sAIArt->GetArtSibling(child, &child))) out.push_back(child);
    return out;
  }
  // The plug-in art type alone is not enough, because other live effects are plug-in art too; the
  // group's entry must be this effect's handle. A host error counts as no.
  static bool isLive3DPath(AIArtHandle art) {
    int16_t type = kUnknownArt;
    AIPluginGroupHandle entry = nullptr;
    return !sAIArt->GetArtType(art, &type) && type == kPluginArt &&
           !sAIPluginGroup->GetPluginArtPluginGroup(art, &entry) && entry == g->pgHandles[kPG3DPath];
  }
  _3DTFilterParams storedIn(AIArtHandle object) {
    _3DTFilterParams read{};
    // Fills the record with the defaults of a valid kind before the object's data is read over it.
    initParms(&read, k3DSimpleRotation);
    // The read depends on this global index, which stays changed after the call.
    g->pgObjectIndex = kPG3DPath;
    EXPECT_EQ(getPluginArtData(object, &read, 0), kNoErr);
    return read;
  }
  // A message's worth of work from the panel, then the host idles.
  void idle() { ASSERT_EQ(plugin.host.idle(), kNoErr); }
};

// One case for set_value: number picks the value as an index from 0 to 10, and given and kept are
// the input and the result after the limits.
struct Held {
  const char* name;
  int16_t kind;
  short number;
  double given;
  double kept;
};

void PrintTo(const Held& h, std::ostream* os) { *os << h.name; }

class ThreeDSetValue : public ThreeDPanel, public ::testing::WithParamInterface<Held> {};

TEST_P(ThreeDSetValue, HoldsTheValueToTheKindsLimitsAndWritesItBack) {
  show();
  const Held& h = GetParam();
  // Written straight into the record, so the limits of this kind apply without the preset loading
  // that a pop-up switch brings.
  record().whatEffect = h.kind;
  double value = h.given;
  EXPECT_EQ(ctrlr().set_value(&value, h.number), kNoErr);
  EXPECT_EQ(value, h.kept);
  // The order is the contract for number: 0 to 3 are the kind's own values, 4 to 6 the first
  // rotation, 7 to 9 the second and 10 the perspective. Reordering it breaks the cases below.
  const AIReal fields[11] = {record().common1, record().common2, record().common3, record().common4,
                             record().x0Rot,   record().y0Rot,   record().z0Rot,   record().xRot,
                             record().yRot,    record().zRot,    record().perspective};
  EXPECT_EQ(fields[h.number], h.kept);
}

// The same number has other limits under another kind: number 0 reaches 36000 for kind 1 but stays
// 0 for kind 0, and number 1 of kind 4 starts at 1, so 0 is raised.
INSTANTIATE_TEST_SUITE_P(
    Cases, ThreeDSetValue,
    ::testing::Values(Held{"SimpleRotationUsesNoKindValue", 0, 0, 55, 0}, Held{"RotationsStopAtAFullTurn", 1, 4, 400, 360},
                      Held{"SecondRotationFromBelow", 1, 9, -1000, -360}, Held{"PerspectiveNotBelowZero", 1, 10, -5, 0},
                      Held{"PerspectiveNotAbove100", 5, 10, 150, 100}, Held{"TwistAngleWide", 1, 0, 50000, 36000},
                      Held{"TwirlCycleAtLeastOne", 4, 1, 0, 1}, Held{"TorusShiftAngle", 9, 2, 500, 180},
                      Held{"SphereAngleNotNegative", 8, 0, -5, 0}, Held{"WithinTheLimitsAsGiven", 3, 3, 123.5, 123.5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ThreeDPanel, AValueNumberOutsideTheTableChangesNothing) {
  show();
  const _3DTFilterParams before = record();
  // 11 is the first number past the table and -1 the last before it. They are ignored without an
  // error, and the caller's 77 is not rewritten.
  for (short number : {-1, 11, 200}) {
    double value = 77;
    EXPECT_EQ(ctrlr().set_value(&value, number), kNoErr);
    EXPECT_EQ(value, 77);
  }
  EXPECT_EQ(record().common1, before.common1);
  EXPECT_EQ(record().perspective, before.perspective);
}

TEST_F(ThreeDPanel, CoreRatiosAreHeldToFortyTimesTheSize) {
  show();
  // The setters take percentages and write the held one back: 5000 becomes 4000, stored as the
  // ratio 40, and 12.5 is stored as 0.125.
  double h = 5000, v = -4500, inside = 12.5;
  ASSERT_EQ(ctrlr().set_coreOfstRatioH(&h), kNoErr);
  ASSERT_EQ(ctrlr().set_coreOfstRatioV(&v), kNoErr);
  EXPECT_EQ(h, 4000);
  EXPECT_EQ(v, -4000);
  EXPECT_EQ(record().coreOfstRatioH, 40);
  EXPECT_EQ(record().coreOfstRatioV, -40);
  ASSERT_EQ(ctrlr().set_coreOfstRatioH(&inside), kNoErr);
  EXPECT_DOUBLE_EQ(record().coreOfstRatioH, 0.125);
  enter("coreOfstRatioV", "-9999");
  EXPECT_EQ(text("coreOfstRatioV"), "-4000");
}

TEST_F(ThreeDPanel, ARecordOfANegativeKindOpensOnSimpleRotation) {
  // Has to be set before the panel opens, as the bad kind is replaced during opening, together
  // with the preset file name.
  g3DTGpp->whatEffect = -3;
  show();
  EXPECT_EQ(record().whatEffect, k3DSimpleRotation);
  EXPECT_STREQ(record().header.fileName, g3DFTPresetFileName[k3DSimpleRotation]);
  EXPECT_EQ(control<appkit::PopUpButton>("whatEffect").indexOfSelectedItem(), 0);
  EXPECT_EQ(g->whichRot, 0) << "the matrix shows rotation only for Simple Rotation";
}

TEST_F(ThreeDPanel, TwirlShowsItsTwoItemsAndTheirRanges) {
  show();
  chooseKind(k3DTwirl);
  EXPECT_EQ(text("common1Label"), "Angle(\u00B0):");
  EXPECT_EQ(text("common2Label"), "Cycle:");
  EXPECT_EQ(text("common3Label"), "");
  EXPECT_EQ(text("common4Label"), "");
  for (const char* used : {"common1", "common1Stepper", "common1Slider", "common2", "common2Slider"})
    EXPECT_TRUE(enabled(used)) << used;
  // Twirl has no third or fourth item, so their fields, steppers and sliders are off and their
  // labels empty.
  for (const char* unused : {"common3", "common3Stepper", "common3Slider", "common4", "common4Slider"})
    EXPECT_FALSE(enabled(unused)) << unused;
  // The slider starts at 1, the same floor that set_value holds this value to.
  auto& slider = control<appkit::Slider>("common2Slider");
  EXPECT_EQ(slider.minValue(), 1);
  EXPECT_EQ(slider.maxValue(), 20);
}

TEST_F(ThreeDPanel, SimpleRotationTurnsTheSecondRotationAndTheChoiceOff) {
  show();
  chooseKind(k3DSimpleRotation);
  auto& matrix = control<appkit::Matrix>("whichRot");
  EXPECT_FALSE(matrix.isEnabled());
  EXPECT_EQ(matrix.selectedColumn(), 0);
  for (const char* second : {"xRot", "yRot", "zRot", "xRotStepper"}) EXPECT_FALSE(enabled(second)) << second;
  EXPECT_TRUE(enabled("x0Rot"));
  // Leaving Simple Rotation turns the matrix on again and moves the choice to the second rotation,
  // column 1.
  chooseKind(k3DSphere);
  EXPECT_TRUE(matrix.isEnabled());
  EXPECT_EQ(matrix.selectedColumn(), 1);
  EXPECT_TRUE(enabled("zRot"));
}

TEST_F(ThreeDPanel, FieldsShowTheHeldValueAndSlidersCommitWholeNumbers) {
  show();
  chooseKind(k3DTwist);
  enter("common1", "50000");
  EXPECT_EQ(text("common1"), "36000");
  // The field accepts far more than the slider can show, so the slider stops at 720 while the
  // value stays 36000; the slider's end must not be written back.
  EXPECT_EQ(control<appkit::Slider>("common1Slider").doubleValue(), 720) << "the slider rests at its end";
  ASSERT_TRUE(control<appkit::Slider>("perspectiveSlider").dragTo(12.5));
  EXPECT_EQ(record().perspective, 13);
  EXPECT_EQ(text("perspective"), "13");
  enter("perspective", "150");
  EXPECT_EQ(text("perspective"), "100");
  // Halves round away from zero on both sides: 12.5 gave 13 above, and -12.5 gives -13.
  ASSERT_TRUE(control<appkit::Slider>("common1Slider").dragTo(-12.5));
  EXPECT_EQ(record().common1, -13);
}

TEST_F(ThreeDPanel, AKindSwitchKeepsTheOldKindsValuesInItsFileAndLoadsTheNewKinds) {
  show();
  chooseKind(k3DTwist);
  enter("common1", "500");
  chooseKind(k3DArc);
  // In the saved text each item is a letter, a tab and a value: A holds the kind, here 1, and C
  // the first value, the 500 just typed.
  EXPECT_NE(userFile(k3DTwist).find("Last Setting\rA\t1\rC\t500.000000"), std::string::npos) << userFile(k3DTwist);
  EXPECT_EQ(record().whatEffect, k3DArc);
  EXPECT_STREQ(record().header.fileName, g3DFTPresetFileName[k3DArc]);
  EXPECT_EQ(text("common1"), "120") << "the Arc's own last values";
  chooseKind(k3DTwist);
  EXPECT_EQ(text("common1"), "500");
  const std::string before = userFile(k3DTwist);
  // Picking the current kind again must skip both the save and the reload.
  chooseKind(k3DTwist);
  EXPECT_EQ(userFile(k3DTwist), before) << "the kind shown changes nothing";
}

TEST_F(ThreeDPanel, AKindWhoseFileCanNeitherBeReadNorMadeIsReportedOnce) {
  show();
  chooseKind(k3DTwist);
  const std::filesystem::path arc = plugin.userSettings() / g3DFTPresetFileName[k3DArc];
  std::filesystem::remove(arc);
  // A directory under the preset's name makes reading the file fail and creating it fail as well.
  std::filesystem::create_directory(arc);
  chooseKind(k3DArc);
  std::vector<std::string> alerts;
  for (const auto& alert : plugin.host.user().shown()) alerts.push_back(alert.text);
  // The number is -1 printed as an unsigned 32-bit value. Comparing the whole list proves that the
  // failed read and the failed creation together raise one alert.
  EXPECT_EQ(alerts, std::vector<std::string>{"Preset File Error!\n4294967295"});
  EXPECT_EQ(record().whatEffect, k3DArc) << "the kind is switched all the same";
  EXPECT_EQ(control<appkit::PopUpButton>("whatEffect").indexOfSelectedItem(), k3DArc);
}

TEST_F(ThreeDPanel, AKindSwitchReleasesTheSelectedObjectsAndWrapsTheSelectionAgain) {
  show();
  chooseKind(k3DTwist);
  AIArtHandle a = square(0, 0, 50), b = square(100, 0, 50), c = square(200, 0, 50);
  select(a);
  select(b);
  // Wraps a and b into one object; c goes into a second one below, so the kind switch has two
  // objects to release.
  ASSERT_EQ(ctrlr().applyPG(), kNoErr);
  idle();
  // The first object stays selected; an apply would take it in again.
  select(layerArt()[0], false);
  select(c);
  ASSERT_EQ(ctrlr().applyPG(), kNoErr);
  idle();
  ASSERT_EQ(layerArt().size(), 2u);
  for (AIArtHandle art : layerArt()) select(art);
  // The switch first frees the three paths from both objects and then wraps the whole selection
  // once, which leaves one object of the new kind.
  chooseKind(k3DCylinder);
  idle();
  const auto art = layerArt();
  ASSERT_EQ(art.size(), 1u) << "both released, then wrapped as one";
  ASSERT_TRUE(isLive3DPath(art[0]));
  EXPECT_EQ(storedIn(art[0]).whatEffect, k3DCylinder);
}

TEST_F(ThreeDPanel, AnApplyIsOneUndoStep) {
  show();
  AIArtHandle a = square(0, 0, 50);
  select(a);
  idle();
  ASSERT_TRUE(control<appkit::Button>("applyPG").click());
  idle();
  ASSERT_EQ(layerArt().size(), 1u);
  ASSERT_TRUE(isLive3DPath(layerArt()[0]));
  ASSERT_TRUE(plugin.host.document()->undo().undoLastStep());
  // The original handle is back, so a single step undid both the new object and the move of the
  // path into it.
  EXPECT_EQ(layerArt(), std::vector<AIArtHandle>{a});
}

TEST_F(ThreeDPanel, ASelectedObjectOfAnotherKindIsShownWithItsOwnValuesAndKeepsItsRotationChoice) {
  show();
  chooseKind(k3DTwist);
  AIArtHandle path = square(0, 0, 50);
  select(path);
  // Direct writes to the record give the object values that neither the preset nor the panel would
  // supply by itself.
  record().common1 = 250;
  record().whichRot = 0;
  ASSERT_EQ(ctrlr().applyPG(), kNoErr);
  idle();
  AIArtHandle object = layerArt()[0];
  // Deselected first, because a kind switch with the object selected would release it and wrap it
  // again as a Sphere.
  select(object, false);
  chooseKind(k3DSphere);
  // Kept for comparison: showing the Twist object changes the kind on display, but that must not
  // save anything into the Sphere's file.
  const std::string sphereFile = userFile(k3DSphere);
  select(object);
  idle();
  EXPECT_EQ(control<appkit::PopUpButton>("whatEffect").indexOfSelectedItem(), k3DTwist);
  EXPECT_EQ(text("common1"), "250") << "the object's values, not the kind's last ones";
  EXPECT_EQ(text("common1Label"), "Angle(\u00B0):");
  EXPECT_EQ(control<appkit::Matrix>("whichRot").selectedColumn(), 0) << "the object's own choice";
  EXPECT_EQ(g->whichRot, 0);
  EXPECT_EQ(record().whichRot, 0);
  // With the object selected, a field edit reaches the object itself, while its rotation choice
  // stays 0.
  enter("perspective", "40");
  idle();
  EXPECT_EQ(storedIn(object).whichRot, 0) << "a setter does not switch the shape on";
  EXPECT_EQ(storedIn(object).perspective, 40);
  EXPECT_EQ(userFile(k3DSphere), sphereFile);
}

TEST_F(ThreeDPanel, TheRotateToolButtonFollowsTheHostsTool) {
  show();
  auto& button = control<appkit::Button>("rotateToolButton");
  EXPECT_FALSE(button.isOn());
  ASSERT_TRUE(button.click());
  EXPECT_TRUE(button.isOn());
  AIToolHandle selected = nullptr;
  ASSERT_EQ(sAITool->GetSelectedTool(&selected), kNoErr);
  EXPECT_EQ(selected, g->toolHandles[kTool3DRotate]);
  EXPECT_EQ(g->currentPGIndex, kPG3DPath) << "the live-effect panel stays";
  // The tool changes outside the panel, so the button has to follow the host and not just its own
  // clicks.
  ASSERT_EQ(plugin.host.selectTool("KALDORIX5: Lens Tool"), kNoErr);
  EXPECT_FALSE(button.isOn());
}

TEST_F(ThreeDPanel, OpensWithTheButtonOnWhileTheRotateToolIsSelected) {
  // Selected before the panel exists, so the button's first state must come from the current tool
  // and not from a later change.
  ASSERT_EQ(plugin.host.selectTool(kRotateTool), kNoErr);
  show();
  EXPECT_TRUE(control<appkit::Button>("rotateToolButton").isOn());
}

// Simple Rotation turns its first rotation only. A panel opened on it stores
// that choice in what it applies, so once the panel has shown another kind
// and is closed, the rotate tool turns the rotation the object uses.
TEST_F(ThreeDPanel, AfterAnotherKindTheRotateToolTurnsTheRotationASimpleRotationObjectUses) {
  show();
  chooseKind(k3DSimpleRotation);
  // Opening another effect's panel replaces this one, so the next show() builds it anew, starting
  // on Simple Rotation.
  ASSERT_EQ(plugin.host.chooseMenuItem("Live Border"), kNoErr);
  show();
  ASSERT_EQ(record().whatEffect, k3DSimpleRotation) << "opened again on the kind shown last";
  AIArtHandle path = square(100, 200, 200);
  select(path);
  idle();
  ASSERT_TRUE(control<appkit::Button>("applyPG").click());
  idle();
  ASSERT_EQ(layerArt().size(), 1u);
  AIArtHandle object = layerArt()[0];
  ASSERT_TRUE(isLive3DPath(object));
  EXPECT_EQ(storedIn(object).whichRot, 0);
  select(object, false);
  idle();
  // Both kinds move the panel's rotation choice away from the first rotation; a stale choice would
  // make the tool turn yRot.
  chooseKind(k3DTwist);
  chooseKind(k3DArc);
  // The same menu item closes the panel when it is already showing.
  ASSERT_EQ(plugin.host.chooseMenuItem(k3DMenu), kNoErr);
  ASSERT_FALSE(panel().isShown());
  select(object);
  idle();
  const _3DTFilterParams before = storedIn(object);
  AIRealRect drawn{};
  ASSERT_EQ(sAIArt->GetArtBounds(object, &drawn), kNoErr);
  ASSERT_EQ(plugin.host.selectTool(kRotateTool), kNoErr);
  // The press lands on the centre of the square, which spans 100 to 300 across and 200 to 400 up.
  ASSERT_EQ(plugin.host.mouseDown({200, 300}), kNoErr);
  ASSERT_EQ(plugin.host.mouseDrag({220, 300}), kNoErr);
  ai::UnicodeString label;
  ASSERT_NE(gPlugin->toolCtrlr, nullptr);
  ASSERT_EQ(gPlugin->toolCtrlr->getCurrentValuesInfo(label), kNoErr);
  EXPECT_EQ(label.as_UTF8().substr(0, 2), "x:") << label.as_UTF8();
  ASSERT_EQ(plugin.host.mouseUp({220, 300}), kNoErr);
  idle();
  const _3DTFilterParams after = storedIn(object);
  // Half a degree per point: dragging 20 points sideways adds 10 to the first rotation about y.
  EXPECT_DOUBLE_EQ(after.y0Rot - before.y0Rot, 10);
  EXPECT_EQ(after.yRot, before.yRot) << "the rotation Simple Rotation never applies stays";
  AIRealRect turned{};
  ASSERT_EQ(sAIArt->GetArtBounds(object, &turned), kNoErr);
  // Stored numbers alone could change without a redraw, so the art's own bounds are compared as
  // well.
  EXPECT_NE(turned.left, drawn.left) << "the drawing turned";
}

// The rotate tool reads the object's values, of the object's kind, into the
// panel's record, and the record's file follows that kind: the panel closed
// on another kind keeps them at quit as that kind's Last Setting, and the
// kind it showed keeps its own.
TEST_F(ThreeDPanel, AQuitAfterTheRotateToolTurnedAnObjectOfAnotherKindKeepsItsValuesInItsKindsFile) {
  show();
  chooseKind(k3DSimpleRotation);
  select(square(100, 200, 200));
  idle();
  ASSERT_TRUE(control<appkit::Button>("applyPG").click());
  idle();
  AIArtHandle object = layerArt()[0];
  ASSERT_TRUE(isLive3DPath(object));
  select(object, false);
  idle();
  chooseKind(k3DTwist);
  ASSERT_EQ(plugin.host.chooseMenuItem(k3DMenu), kNoErr);
  ASSERT_FALSE(panel().isShown());
  // Read after the panel has closed, so any later difference would come from the tool or from
  // quitting.
  const std::string twist = userFile(k3DTwist);
  select(object);
  idle();
  ASSERT_EQ(plugin.host.selectTool(kRotateTool), kNoErr);
  ASSERT_EQ(plugin.host.mouseDown({200, 300}), kNoErr);
  ASSERT_EQ(plugin.host.mouseDrag({240, 300}), kNoErr);
  ASSERT_EQ(plugin.host.mouseUp({240, 300}), kNoErr);
  idle();
  _3DTFilterParams turned = storedIn(object);
  // 40 points at half a degree each make 20, starting from an unturned object.
  ASSERT_EQ(turned.y0Rot, 20);
  // Clears earlier alerts so that the loop below reports just those raised while quitting.
  plugin.host.user().clearShown();

  ASSERT_EQ(plugin.host.quitApplication(), kNoErr);
  for (const auto& alert : plugin.host.user().shown()) ADD_FAILURE() << "alert at quit: " << alert.text;
  // The name is part of the block's text, so the copy needs the name of the saved block before the
  // two can match.
  std::strcpy(turned.header.presetName, "Last Setting");
  std::vector<char> kept(kBlockDataSize);
  setPresetBlockData_3DTFilter(kept.data(), &turned, 1);
  const std::string rotate = userFile(k3DSimpleRotation);
  // Cuts out one block, from its $ marker up to the next. The second search starts one character
  // later to avoid finding the same marker, and if none follows, the rest of the file is taken.
  const size_t last = rotate.find("$\tLast Setting\r");
  ASSERT_NE(last, std::string::npos);
  EXPECT_EQ(rotate.substr(last, rotate.find("$\t", last + 1) - last), kept.data());
  EXPECT_EQ(userFile(k3DTwist), twist);
}

TEST_F(ThreeDPanel, AnObjectOfAnUnknownKindReadsAsSimpleRotation) {
  show();
  AIArtHandle path = square(0, 0, 50);
  select(path);
  ASSERT_EQ(ctrlr().applyPG(), kNoErr);
  idle();
  AIArtHandle object = layerArt()[0];
  // Hand-written object data with kind 15, first value 99 and perspective 500. The kind falls back
  // to Simple Rotation, whose limits then turn 99 into 0 and 500 into 100.
  const std::string text = "$\t\rA\t15\rC\t99.000000\rM\t500.000000\r";
  // The size is set before the range is written, so the old, longer data leaves no tail behind the
  // new text.
  ASSERT_EQ(sAIPluginGroup->SetPluginArtDataCount(object, text.size()), kNoErr);
  ASSERT_EQ(sAIPluginGroup->SetPluginArtDataRange(object, text.data(), 0, text.size()), kNoErr);
  g->pgObjectIndex = kPG3DPath;
  ASSERT_EQ(ctrlr().parmsFromPGArt(object), kNoErr);
  EXPECT_EQ(record().whatEffect, k3DSimpleRotation);
  EXPECT_EQ(record().common1, 0) << "held to Simple Rotation's limits";
  EXPECT_EQ(record().perspective, 100);
}

}  // namespace
