// The Live Trail panel as a person uses it: fields show what the Trail
// controller kept, the vectors follow their angles and lengths, Shift links
// the end sizes, the start tint follows the copies, the colour buttons set
// the targets and their swatches, and the length sliders follow the units.
#include <cmath>
#include <string>

#include "AIDocument.h"
#include "UiTest.h"
#include "appkit/Application.h"
#include "appkit/Event.h"
#include "appkit/Matrix.h"
#include "appkit/SegmentedControl.h"
#include "appkit/Slider.h"
#include "core/Angles.h"
#include "livegroups/trail/TrailPGBlock.h"
#include "livegroups/trail/TrailPGCtrlr.h"
#include "tools/common/ToolRecordBlock.h"
#include "ui/TvLmKdX5ColorImageView.h"
#include "ui/TvLmKdX5TextField.h"

namespace {

// Drives the panel through its controls and compares what they show with the controller's record.
// The fixture opens an RGB document, brings up the panel from its menu item and puts the record at
// its defaults before each test. Typed values pass through the controller's setters, which hold
// them to a range, and the field then shows what was kept. The two sides use different units:
// percentages are stored as fractions and angles as radians, so 50 in the opacity field is 0.5 in
// the record.
class TrailPanel : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    plugin.host.newDocument();
    // The document must exist before its colour model can be set. The colour tests below depend on
    // RGB: they expect the label RGB and read the rgb members of the record's colours.
    ASSERT_EQ(sAIDocument->SetDocumentColorModel(kDocRGBColorModel), kNoErr);
    ASSERT_EQ(plugin.host.chooseMenuItem("Live Trail"), kNoErr);
    // controller() gives null when the current panel controller is of another type, and record()
    // dereferences it unchecked, so set-up has to stop here in that case.
    ASSERT_NE(controller(), nullptr);
    resetToDefaults(record(), kTrailPGDefaults);
    // The reset changes only the record. Until this call the controls may still show earlier
    // values.
    controller()->sendParamsToUI(kSendPresetFromMenu);
  }
  void TearDown() override {
    // The modifier flags belong to the shared application object and outlast a test. Clearing them
    // here keeps Shift or Option from staying held for the next test when one stops early.
    appkit::Application::shared().setModifierFlags(0);
    EXPECT_TRUE(plugin.host.user().unanswered().empty());
    EXPECT_EQ(plugin.host.quitApplication(), kNoErr);
  }

  TrailPGCtrlr* controller() { return dynamic_cast<TrailPGCtrlr*>(gPlugin->pgCtrlr); }
  TrailPGParams& record() { return *controller()->record(); }
  kxhost::HostPanel& panel() { return hosted(gPlugin->pgPanel); }
  template <class T>
  T& control(const std::string& identifier) {
    return panel().container().find<T>(identifier);
  }
  std::string text(const std::string& field) { return control<TvLmKdX5TextField>(field).stringValue(); }
  double slider(const std::string& name) { return control<appkit::Slider>(name).doubleValue(); }
  // Typing alone leaves the edit open, and Return commits it. The assertion returns from this
  // helper only, so a test that calls it carries on after a failure.
  void enter(const std::string& field, const std::string& typed) {
    ASSERT_TRUE(control<TvLmKdX5TextField>(field).type(typed)) << field;
    panel().window().pressKey(appkit::Key::returnKey);
  }
  // Holds the given modifiers for this one click. If the click fails, the assertion returns before
  // the flags are cleared, and TearDown clears them.
  void click(const std::string& button, uint64_t held = 0) {
    appkit::Application::shared().setModifierFlags(held);
    ASSERT_TRUE(control<appkit::Button>(button).click()) << button;
    appkit::Application::shared().setModifierFlags(0);
  }
  // The side is either fill or stroke and forms the start of the control's name, as in
  // fillColorIView.
  TvLmKdX5ColorImageView& swatch(const char* side) {
    return control<TvLmKdX5ColorImageView>(std::string(side) + "ColorIView");
  }
  std::string label(const char* side) { return control<appkit::TextField>(std::string(side) + "ColorLabel").stringValue(); }
};

// Exactly one of real and count is set, and it tells which member of the record the field writes.
// The stored value is in the record's units, not in those typed.
struct TrailTyped {
  const char* field;
  const char* typed;
  const char* shown;
  double stored;
  AIReal TrailPGParams::*real;
  int32_t TrailPGParams::*count;
};

void PrintTo(const TrailTyped& c, std::ostream* os) { *os << c.field << " " << c.typed; }

class TrailPanelTyping : public TrailPanel, public ::testing::WithParamInterface<TrailTyped> {};

TEST_P(TrailPanelTyping, ShowsAndStoresWhatTheSetterKept) {
  const TrailTyped& c = GetParam();
  enter(c.field, c.typed);
  EXPECT_EQ(text(c.field), c.shown);
  // Real members are compared with a tolerance because they go through divisions and unit
  // conversions, while counts must match exactly.
  if (c.real) {
    EXPECT_NEAR(record().*c.real, c.stored, 1e-4);
  } else
    EXPECT_EQ(record().*c.count, c.stored);
}

// The limits differ from field to field. A size of 40000 percent is held to 32767 and stored as
// 327.67, while an angle of 40000 is held to 32768 degrees. Lengths accept a unit, so 1 in becomes
// 72 pt.
INSTANTIATE_TEST_SUITE_P(
    Fields, TrailPanelTyping,
    ::testing::Values(TrailTyped{"step", "0", "1", 1, nullptr, &TrailPGParams::step},
                      TrailTyped{"step", "5000", "1000", 1000, nullptr, &TrailPGParams::step},
                      TrailTyped{"startTint", "150", "100", 1, &TrailPGParams::startTint, nullptr},
                      TrailTyped{"endTint", "-5", "0", 0, &TrailPGParams::endTint, nullptr},
                      TrailTyped{"opacity", "50", "50", 0.5, &TrailPGParams::opacity, nullptr},
                      TrailTyped{"angle", "40000", "32768", radiansFromDegrees(32768), &TrailPGParams::angle, nullptr},
                      TrailTyped{"hrzSize", "40000", "32767", 327.67, &TrailPGParams::hrzSize, nullptr},
                      TrailTyped{"vrtSize", "-40000", "-32768", -327.68, &TrailPGParams::vrtSize, nullptr},
                      TrailTyped{"centerAngle", "200", "180", kPi, &TrailPGParams::centerAngle, nullptr},
                      TrailTyped{"offsetLen", "1 in", "72 pt", 72, &TrailPGParams::offsetLen, nullptr},
                      TrailTyped{"centerLen", "-3", "0 pt", 0, &TrailPGParams::centerLen, nullptr}),
    [](const auto& info) {
      // GoogleTest does not accept characters such as a minus sign or a space in test names, so
      // they become underscores. The index keeps names unique where two typed values would come
      // out alike: vrtSize with -40000 becomes vrtSize__40000_7.
      std::string name = std::string(info.param.field) + "_" + info.param.typed;
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name + "_" + std::to_string(info.index);
    });

TEST_F(TrailPanel, TheVectorsFollowTheirAnglesAndLengths) {
  enter("offsetLen", "100");
  enter("offsetAngle", "90");
  EXPECT_NEAR(record().offsetVector.h, 0, 1e-4);
  EXPECT_NEAR(record().offsetVector.v, 100, 1e-4);
  // Length and angle are changed in turn to show that either one recomputes the vector. With the
  // angle still at 90 degrees, a length of 50 gives h = 0 and v = 50.
  enter("offsetLen", "50");
  EXPECT_NEAR(record().offsetVector.v, 50, 1e-4);
  enter("centerLen", "10");
  enter("centerAngle", "180");
  // At 180 degrees a length of 10 points along negative h: 10 * cos 180 = -10, and v is 0.
  EXPECT_NEAR(record().centerVector.h, -10, 1e-4);
  EXPECT_NEAR(record().centerVector.v, 0, 1e-4);
}

TEST_F(TrailPanel, TheStackingKeepsAnythingButAboveAndBelow) {
  ASSERT_TRUE(control<appkit::SegmentedControl>("paintOrder").clickSegment(0));
  EXPECT_EQ(record().paintOrder, 0);
  // The setter ignores a value other than 0 or 1 and does not clamp it: 2 leaves the 0 in place,
  // where clamping would have given 1.
  controller()->set_paintOrder(2);
  EXPECT_EQ(record().paintOrder, 0);
  controller()->set_paintOrder(1);
  EXPECT_EQ(record().paintOrder, 1);
}

TEST_F(TrailPanel, TheStartTintFollowsTheCopies) {
  struct Case {
    const char* copies;
    const char* shown;
  };
  // The results fit 100 - 100 / copies: 4 copies give 75, 1 gives 0 and 25 give 96.
  for (const Case& c : {Case{"4", "75"}, Case{"1", "0"}, Case{"25", "96"}}) {
    enter("step", c.copies);
    click("calcStartTintBtn");
    EXPECT_EQ(text("startTint"), c.shown) << c.copies;
  }
  // Zero copies give 100 and cause no division by zero. The calculation itself has no upper limit,
  // so -1 gives 100 + 100 = 200. It is set_startTint that holds the value to 100, writing it back
  // through the pointer.
  EXPECT_EQ(TrailPGCtrlr::calcStartTintByStep(0), 100);
  double fromMinusOne = TrailPGCtrlr::calcStartTintByStep(-1);
  EXPECT_EQ(fromMinusOne, 200);
  controller()->set_startTint(&fromMinusOne);
  EXPECT_EQ(fromMinusOne, 100);
}

TEST_F(TrailPanel, ShiftLinksTheEndSizesFromEitherSlider) {
  appkit::Application::shared().setModifierFlags(appkit::ModifierFlag::shift);
  // With Shift held the other size takes the same value. The drag to 49.5 is rounded to a whole
  // percent, so both fields show 50 and the record holds 0.5.
  ASSERT_TRUE(control<appkit::Slider>("hrzSizeSlider").dragTo(49.5));
  appkit::Application::shared().setModifierFlags(0);
  EXPECT_EQ(text("hrzSize"), "50");
  EXPECT_EQ(text("vrtSize"), "50");
  EXPECT_EQ(slider("vrtSizeSlider"), 50);
  EXPECT_NEAR(record().vrtSize, 0.5, 1e-6);
  // Shift is up again, so only the horizontal size moves and the vertical one stays at 0.5.
  ASSERT_TRUE(control<appkit::Slider>("hrzSizeSlider").dragTo(120));
  EXPECT_NEAR(record().hrzSize, 1.2, 1e-6);
  EXPECT_NEAR(record().vrtSize, 0.5, 1e-6);
  enter("hrzSize", "500");
  EXPECT_EQ(text("hrzSize"), "500");
  // The field takes a wider range than the slider: 500 is kept and shown, while the slider stops
  // at its end, 200.
  EXPECT_EQ(slider("hrzSizeSlider"), 200);
}

TEST_F(TrailPanel, TheColourButtonsSetTheTargetsAndTheirSwatches) {
  click("strokeEmptyBtn");
  EXPECT_EQ(swatch("stroke").toImageIndex(), 2);
  EXPECT_EQ(label("stroke"), "");
  click("fillObjectBtn");
  EXPECT_EQ(swatch("fill").toImageIndex(), 0);
  // The swap moves both targets at once. The fill gets the stroke's none, image 2. The stroke gets
  // the object's fill, which its swatch shows as image 1 and the record as kTrailModeFill.
  click("swapToColorBtn");
  EXPECT_EQ(swatch("fill").toImageIndex(), 2) << "the fill takes the none";
  EXPECT_EQ(swatch("stroke").toImageIndex(), 1) << "the stroke shows the object's fill";
  EXPECT_EQ(swatch("stroke").stroke_f(), 1);
  EXPECT_EQ(record().color1Mode, kTrailModeNone);
  EXPECT_EQ(record().color2Mode, kTrailModeFill);
  click("fillBlackBtn");
  EXPECT_EQ(label("fill"), "RGB");
  // A negative image index means the swatch shows a colour instead of one of the images.
  EXPECT_FALSE(swatch("fill").toImageIndex() >= 0);
  ASSERT_TRUE(swatch("fill").toColor().has_value());
  EXPECT_EQ(record().color1.c.rgb.red, 0);
}

TEST_F(TrailPanel, OptionOpensThePickerWhoseCancelChangesNothing) {
  click("fillWhiteBtn");
  // The answer has to be queued before the click, because the click is what opens the picker. An
  // empty choice stands for Cancel, and the white set just before must survive it.
  plugin.host.user().queueColorChoice(std::nullopt);
  click("fillColorBtn", appkit::ModifierFlag::option);
  EXPECT_EQ(record().color1.kind, kThreeColor);
  EXPECT_EQ(record().color1.c.rgb.red, 1);
  AIColor blue{};
  blue.kind = kThreeColor;
  blue.c.rgb = {0, 0, 1};
  plugin.host.user().queueColorChoice(blue);
  click("strokeColorBtn", appkit::ModifierFlag::option);
  EXPECT_EQ(record().color2.c.rgb.blue, 1);
  EXPECT_EQ(record().color2.c.rgb.red, 0);
  EXPECT_EQ(label("stroke"), "RGB");
}

TEST_F(TrailPanel, TheLengthSlidersFollowTheRulerUnitsOnReload) {
  ASSERT_EQ(sAIDocument->SetDocumentRulerUnits(3), kNoErr);
  ASSERT_EQ(plugin.host.idle(), kNoErr);
  controller()->sendParamsToUI(kSendDocumentChanged);
  // The slider's end is 800 points expressed in the ruler's units: 800 * 25.4 / 72 = 282.2222 in
  // millimetres. Back in points the end is 800 again.
  EXPECT_NEAR(control<appkit::Slider>("offsetLenSlider").maxValue(), 282.2222, 1e-3);
  ASSERT_EQ(sAIDocument->SetDocumentRulerUnits(0), kNoErr);
  ASSERT_EQ(plugin.host.idle(), kNoErr);
  controller()->sendParamsToUI(kSendDocumentChanged);
  EXPECT_EQ(control<appkit::Slider>("centerLenSlider").maxValue(), 800);
  ASSERT_TRUE(control<appkit::Slider>("offsetLenSlider").dragTo(120.4));
  // The slider rounds to a whole unit, so a drag to 120.4 stores 120.
  EXPECT_NEAR(record().offsetLen, 120, 1e-6);
  EXPECT_EQ(text("offsetLen"), "120 pt");
}

TEST_F(TrailPanel, APresetLoadEndsAnEditInProgressAndASelectionRefreshDoesNot) {
  // The text is typed without Return, so the field is still being edited when the two refreshes
  // arrive. Only the reason passed to sendParamsToUI differs between them.
  ASSERT_TRUE(control<TvLmKdX5TextField>("opacity").type("7"));
  controller()->sendParamsToUI(kSendSelectedObject);
  EXPECT_TRUE(control<TvLmKdX5TextField>("opacity").isEditing());
  controller()->sendParamsToUI(kSendPresetFromWindow);
  EXPECT_FALSE(control<TvLmKdX5TextField>("opacity").isEditing());
}

}  // namespace
