// The Live Shadow, Cutout and Emboss panels as a person uses them: each
// control shows what its setter kept, steppers step by their increments, the
// Transparency slider commits whole percents, and a preset loaded from a menu
// is shown whole and ends an edit in progress.
#include <cctype>
#include <numbers>
#include <string>

#include "UiTest.h"
#include "appkit/PopUpButton.h"
#include "appkit/Slider.h"
#include "appkit/Stepper.h"
#include "core/PresetTestSupport.h"
#include "livegroups/cutout/CutoutPGCtrlr.h"
#include "livegroups/emboss/EmbossPGCtrlr.h"
#include "livegroups/shadow/ShadowPGCtrlr.h"
#include "ui/TvLmKdX5TextField.h"

namespace {


// Checks three shading panels from both ends: the text a control shows and the value its record
// holds. The fixture shows an effect, types into fields by identifier and reaches the record
// through the current controller. A table of typed values covers limits and units, and single
// tests cover steppers, sliders, presets and the saved last setting. The record accessors need
// their own effect to be the one shown, because they cast the current controller to its type.
class ShadingPanel : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    plugin.host.newDocument();
  }
  void TearDown() override { EXPECT_EQ(plugin.host.quitApplication(), kNoErr); }

  void show(const char* effect) {
    ASSERT_EQ(plugin.host.chooseMenuItem(effect), kNoErr);
    // The record accessors dereference the controller, so a missing one is reported here first.
    ASSERT_NE(gPlugin->pgCtrlr, nullptr);
  }
  kxhost::HostPanel& panel() { return hosted(gPlugin->pgPanel); }
  template <class T>
  T& control(const std::string& identifier) {
    return panel().container().find<T>(identifier);
  }
  std::string text(const std::string& field) { return control<TvLmKdX5TextField>(field).stringValue(); }
  void enter(const std::string& field, const std::string& typed) {
    ASSERT_TRUE(control<TvLmKdX5TextField>(field).type(typed)) << field;
    panel().window().pressKey(appkit::Key::returnKey);
  }
  ShadowPGParams& shadow() { return *dynamic_cast<ShadowPGCtrlr&>(*gPlugin->pgCtrlr).record(); }
  CutoutPGParams& cutout() { return *dynamic_cast<CutoutPGCtrlr&>(*gPlugin->pgCtrlr).record(); }
  EmbossPGParams& emboss() { return *dynamic_cast<EmbossPGCtrlr&>(*gPlugin->pgCtrlr).record(); }
  // The record's value the field lands in, in the record's units.
  double stored(const std::string& field) {
    // The type of the current controller picks the record. In each chain a field name that matches
    // nothing falls through to the last value, so a misspelt name compares against transparency or
    // step.
    if (gPlugin->pgCtrlr && dynamic_cast<ShadowPGCtrlr*>(gPlugin->pgCtrlr)) {
      const ShadowPGParams& r = shadow();
      return field == "shadowDensity" ? r.shadowDensity : field == "offset" ? r.offset
                                                          : field == "angle"    ? r.angle
                                                                                : r.transparency;
    }
    if (dynamic_cast<CutoutPGCtrlr*>(gPlugin->pgCtrlr)) {
      const CutoutPGParams& r = cutout();
      return field == "contrast" ? r.contrast : field == "offset" ? r.offset : field == "angle" ? r.angle : r.step;
    }
    const EmbossPGParams& r = emboss();
    return field == "contrast" ? r.contrast : field == "offset" ? r.offset : field == "angle" ? r.angle : r.step;
  }
};

// The text shown and the value stored are kept apart because their units differ: a density of 40
// is stored as 0.4, and angles are stored in radians.
struct ShadingTyped {
  const char* effect;
  const char* field;
  const char* typed;
  const char* shown;
  double stored;
};

void PrintTo(const ShadingTyped& c, std::ostream* os) { *os << c.effect << " " << c.field << " " << c.typed; }

class ShadingPanelTyping : public ShadingPanel, public ::testing::WithParamInterface<ShadingTyped> {};

TEST_P(ShadingPanelTyping, ShowsAndStoresTheValueItsSetterKept) {
  show(GetParam().effect);
  enter(GetParam().field, GetParam().typed);
  EXPECT_EQ(text(GetParam().field), GetParam().shown);
  // The tolerance is needed because some expected values are rounded, such as 56.692913 for 2 cm.
  EXPECT_NEAR(stored(GetParam().field), GetParam().stored, 1e-6);
}

// Clamping happens in the units shown, before conversion: contrast 250 becomes 100 and is stored
// as 1, and angle 200 becomes 180 and is stored as pi. A typed unit is converted to points: 2 /
// 2.54 x 72 = 56.6929.
INSTANTIATE_TEST_SUITE_P(
    Fields, ShadingPanelTyping,
    ::testing::Values(ShadingTyped{"Live Cutout", "contrast", "-5", "0", 0}, ShadingTyped{"Live Cutout", "contrast", "250", "100", 1},
                      ShadingTyped{"Live Cutout", "step", "0", "1", 1}, ShadingTyped{"Live Cutout", "step", "5000", "1000", 1000},
                      ShadingTyped{"Live Cutout", "angle", "200", "180", std::numbers::pi},
                      ShadingTyped{"Live Shadow", "offset", "5000", "4000 pt", 4000},
                      ShadingTyped{"Live Shadow", "offset", "2 cm", "56.6929 pt", 56.692913},
                      ShadingTyped{"Live Shadow", "shadowDensity", "40", "40", 0.4},
                      ShadingTyped{"Live Shadow", "transparency", "101", "100", 1},
                      ShadingTyped{"Live Emboss", "contrast", "12.5", "12.5", 0.125},
                      ShadingTyped{"Live Emboss", "offset", "-1", "0 pt", 0}, ShadingTyped{"Live Emboss", "step", "-3", "1", 1},
                      ShadingTyped{"Live Emboss", "angle", "-90", "-90", -std::numbers::pi / 2}),
    [](const auto& info) {
      // Effect, field and typed text together must be unique, since GoogleTest rejects duplicate
      // names.
      std::string name = std::string(info.param.effect) + "_" + info.param.field + "_" + info.param.typed;
      // Test names may hold only letters, digits and underscores, so "2 cm" ends in 2_cm. The cast
      // matters because isalnum is undefined for negative char values.
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

TEST_F(ShadingPanel, TheOffsetSteppersStepByATenthAndTheOthersByOne) {
  for (const char* effect : {"Live Shadow", "Live Cutout", "Live Emboss"}) {
    show(effect);
    EXPECT_EQ(control<appkit::Stepper>("offsetStepper").increment(), 0.1) << effect;
    EXPECT_EQ(control<appkit::Stepper>("angleStepper").increment(), 1) << effect;
  }
  // Emboss is the effect shown by now, so this opens Shadow again rather than hiding its panel.
  show("Live Shadow");
  enter("offset", "10");
  ASSERT_TRUE(control<appkit::Stepper>("offsetStepper").clickUp());
  EXPECT_NEAR(shadow().offset, 10.1, 1e-4);
  EXPECT_EQ(text("offset"), "10.1 pt");
  ASSERT_TRUE(control<appkit::Stepper>("shadowDensityStepper").clickUp());
  // One step up adds 1 to the density already there, 33.33, and keeps its fraction.
  EXPECT_EQ(text("shadowDensity"), "34.33");
}

TEST_F(ShadingPanel, TheTransparencySliderCommitsWholePercentsToFieldAndRecord) {
  show("Live Shadow");
  ASSERT_TRUE(control<appkit::Slider>("transparencySlider").dragTo(49.5));
  // A drag to 49.5 is rounded to 50 before it is stored, so field and record agree on 0.5 rather
  // than 0.495.
  EXPECT_EQ(text("transparency"), "50");
  EXPECT_DOUBLE_EQ(shadow().transparency, 0.5);
  // The other direction: a value entered in the field must move the slider.
  enter("transparency", "20");
  EXPECT_EQ(control<appkit::Slider>("transparencySlider").doubleValue(), 20);
}

TEST_F(ShadingPanel, TheAngleSliderAndFieldFollowEachOther) {
  show("Live Cutout");
  enter("angle", "90");
  auto& slider = control<appkit::Slider>("angleSlider");
  // The angle is read through the helper because a circular slider's own value need not be the
  // angle shown.
  EXPECT_EQ(KALDORIX5_QVRUIUtils::getValueOfCircularSlider(&slider), 90);
  ASSERT_TRUE(slider.dragTo(-45));
  // The expected angle comes from the slider itself, converted from degrees to radians, so the
  // check is that knob and record agree wherever the drag ended.
  EXPECT_NEAR(cutout().angle, KALDORIX5_QVRUIUtils::getValueOfCircularSlider(&slider) * std::numbers::pi / 180, 1e-6);
}

TEST_F(ShadingPanel, EmbossStyleAndReverseAreKeptAndShownAgainAfterAPreset) {
  show("Live Emboss");
  ASSERT_TRUE(control<appkit::PopUpButton>("embossStyle").choose(1));
  EXPECT_EQ(emboss().embossStyle, 1);
  ASSERT_TRUE(control<appkit::Button>("reverseEmobss_f").click());
  EXPECT_EQ(emboss().reverseEmobss_f, 1);

  // The record is changed behind the controls' back, as loading a preset would do, so the controls
  // are out of date until the send below.
  emboss().embossStyle = 2;
  emboss().reverseEmobss_f = 0;
  emboss().step = 12;
  // No Return follows, so the field is still being edited when the values are sent.
  ASSERT_TRUE(control<TvLmKdX5TextField>("contrast").type("7"));
  gPlugin->pgCtrlr->sendParamsToUI(kSendPresetFromMenu);
  EXPECT_FALSE(control<TvLmKdX5TextField>("contrast").isEditing());
  EXPECT_EQ(control<appkit::PopUpButton>("embossStyle").indexOfSelectedItem(), 2);
  EXPECT_FALSE(control<appkit::Button>("reverseEmobss_f").isOn());
  EXPECT_EQ(text("step"), "12");
}

TEST_F(ShadingPanel, AnotherEffectKeepsTheValuesAsTheLastSetting) {
  // Nothing saves this value explicitly; showing another effect below is what writes the file.
  show("Live Shadow");
  enter("transparency", "30");
  show("Live Cutout");
  const std::string file = readFile(plugin.userSettings() / "KALDORIX4_PST_Shadow.txt");
  const size_t last = file.find("$\tLast Setting\r");
  ASSERT_NE(last, std::string::npos) << file;
  // The search starts at the last setting's heading, so an equal line in an earlier preset cannot
  // satisfy it. The 30 percent typed is written as the stored fraction.
  EXPECT_NE(file.find("D\t0.300000\r", last), std::string::npos) << file;
}

}  // namespace
