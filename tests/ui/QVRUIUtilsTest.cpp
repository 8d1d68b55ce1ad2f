/*
 * Checks the shared helpers of the panels with bare controls and with panels in the test host:
 * angles on circular sliders, rounding of slider values, places and sizes of panels, writing
 * values into fields and steppers, random seeds and the key view loop. Tables of cases drive the
 * conversions, each row giving an input and its exact result. Tests that need a panel, a screen or
 * the document's units build on UiTest, and some helpers are also called with null to fix what
 * they do then.
 */
#include <string>

#include "UiTest.h"
#include "appkit/Screen.h"
#include "appkit/Slider.h"
#include "appkit/Window.h"

using Q = KALDORIX5_QVRUIUtils;

namespace {

// Serves both directions. The slider position is -90 - degrees, plus 360 when that falls below
// -180: 90 gives -180, and 135 gives -225 + 360 = 135.
struct CircularCase {
  double degrees;
  double slider;
};

class CircularSliderShows : public ::testing::TestWithParam<CircularCase> {};

TEST_P(CircularSliderShows, AnAngleAtItsPlace) {
  appkit::Slider slider;
  slider.setSliderType(appkit::Slider::Type::circular);
  slider.setMinValue(-180);
  slider.setMaxValue(180);
  Q::setCircularSlider(&slider, GetParam().degrees);
  EXPECT_EQ(slider.doubleValue(), GetParam().slider);
}

INSTANTIATE_TEST_SUITE_P(Angles, CircularSliderShows,
                         ::testing::Values(CircularCase{135, 135}, CircularCase{-180, 90}, CircularCase{0, -90},
                                           CircularCase{90, -180}, CircularCase{-90, 0}, CircularCase{180, 90}));

class CircularSliderReads : public ::testing::TestWithParam<CircularCase> {};

TEST_P(CircularSliderReads, WholeDegrees) {
  appkit::Slider slider;
  slider.setMinValue(-180);
  slider.setMaxValue(180);
  slider.setDoubleValue(GetParam().slider);
  EXPECT_EQ(Q::getValueOfCircularSlider(&slider), GetParam().degrees);
}

// Half degrees are rounded before the wrap to -180 up to 179: 90.5 becomes 91, then -90 - 91 =
// -181, and adding 360 gives 179. Position 90 stands for both 180 and -180 and reads as -180.
INSTANTIATE_TEST_SUITE_P(Positions, CircularSliderReads,
                         ::testing::Values(CircularCase{-180, 89.5}, CircularCase{179, 90.5}, CircularCase{0, -90.4},
                                           CircularCase{-90, 0}, CircularCase{90, 180}, CircularCase{0, -90},
                                           CircularCase{-180, 90}));

TEST(CircularSlider, GivesBackEveryWholeAngle) {
  appkit::Slider slider;
  slider.setSliderType(appkit::Slider::Type::circular);
  slider.setMinValue(-180);
  slider.setMaxValue(180);
  // Stops short of 180, which would come back as -180 because both share one position.
  for (int a = -180; a < 180; ++a) {
    Q::setCircularSlider(&slider, a);
    EXPECT_EQ(Q::getValueOfCircularSlider(&slider), a);
  }
  // Without a slider the answer is the same as for a slider at 0, and setting an angle does
  // nothing.
  EXPECT_EQ(Q::getValueOfCircularSlider(nullptr), -90);
  Q::setCircularSlider(nullptr, 10);
}

struct SenderValue {
  double value;
  double stepsPerUnit;
  double read;
};

class ValuesOfSliders : public ::testing::TestWithParam<SenderValue> {};

TEST_P(ValuesOfSliders, AreTakenToTheNearestStepAwayFromZero) {
  appkit::Slider slider;
  slider.setMinValue(-1000);
  slider.setMaxValue(1000);
  slider.setDoubleValue(GetParam().value);
  EXPECT_DOUBLE_EQ(Q::valueOfSender(&slider, &slider, GetParam().stepsPerUnit), GetParam().read);
  appkit::TextField field;
  field.setDoubleValue(GetParam().value);
  EXPECT_DOUBLE_EQ(Q::valueOfSender(&field, &slider, GetParam().stepsPerUnit), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Values, ValuesOfSliders,
                         ::testing::Values(SenderValue{33.6, 1, 34}, SenderValue{-33.5, 1, -34},
                                           SenderValue{-33.4, 1, -33}, SenderValue{12.5, 1, 13},
                                           SenderValue{37.5, 1, 38}, SenderValue{3.25, 10, 3.3},
                                           SenderValue{2.24, 10, 2.2}, SenderValue{-0.05, 10, -0.1}));

class PanelPlaces : public UiTest {};

TEST_F(PanelPlaces, CascadeFromAnEighthOfTheScreen) {
  // Each call moves the next place 64 further right and down, and after six places the row starts
  // again. The helper keeps count between calls, so the order of these checks matters.
  const int32_t offsets[] = {0, 64, 128, 192, 256, 320, 0, 64};
  for (int32_t offset : offsets) {
    AIPoint p = Q::getScreenCenterOfPanel(nullptr);
    EXPECT_EQ(p.h, 240 + offset);
    EXPECT_EQ(p.v, 135 + offset);
  }
}

TEST_F(PanelPlaces, HaveNoScreenToGoByWithoutAMainScreen) {
  appkit::Screen::setMainScreen(std::nullopt);
  AIPoint p = Q::getScreenCenterOfPanel(nullptr);
  EXPECT_EQ(p.h, 0);
  EXPECT_EQ(p.v, 0);
}

struct LocationCase {
  AIPoint movedTo;
  bool kept;
};

class SavedPanelLocations : public UiTest, public ::testing::WithParamInterface<LocationCase> {};

TEST_P(SavedPanelLocations, FallBackToTheNextDefaultWhenOffTheScreen) {
  AIPanelRef panel = makePanel("placed");
  ASSERT_EQ(sAIPanel->SetSize(panel, {200, 100}), kNoErr);
  ASSERT_EQ(cQVRUIUtils::Move(panel, GetParam().movedTo), kNoErr);
  // The test for being on the screen goes by the container's size, so it has to be set before the
  // location is asked for.
  hosted(panel).container().setFrame(appkit::makeRect(0, 0, 200, 100));
  AIPoint saved = cQVRUIUtils::getLocationOfPanel(panel, nullptr);
  // The fallback is the first place of the cascade, 1920 / 8 and 1080 / 8.
  AIPoint expected = GetParam().kept ? GetParam().movedTo : AIPoint{240, 135};
  EXPECT_EQ(saved.h, expected.h);
  EXPECT_EQ(saved.v, expected.v);
}

// The main screen is 1920 x 1080; the panel's container 200 x 100.
INSTANTIATE_TEST_SUITE_P(Places, SavedPanelLocations,
                         ::testing::Values(LocationCase{{100, 200}, true}, LocationCase{{-5, 100}, false},
                                           LocationCase{{100, -3}, false}, LocationCase{{1820, 100}, true},
                                           LocationCase{{1821, 100}, false}, LocationCase{{0, 0}, true},
                                           LocationCase{{100, 1030}, true}, LocationCase{{100, 1031}, false}));

TEST_F(PanelPlaces, AttachingAViewSizesTheContainerAndScalesTheAnswer) {
  AIPanelRef panel = makePanel("attached");
  auto view = std::make_shared<appkit::View>();
  view->setFrame(appkit::makeRect(0, 0, 300, 160));
  // Only the returned size is divided by the scaling, 300 / 2 = 150 and 160 / 2 = 80; the
  // container keeps the view's full frame.
  gDisplayScaling = 2;
  AISize size = Q::attachTheView(view.get(), panel);
  EXPECT_EQ(size.width, 150);
  EXPECT_EQ(size.height, 80);
  EXPECT_EQ(view->superview(), &hosted(panel).container());
  EXPECT_EQ(hosted(panel).container().frame(), view->frame());
  ASSERT_NE(view->layer(), nullptr);
  EXPECT_EQ(view->layer()->backgroundColor, appkit::Color::gray(0.9));
  EXPECT_TRUE(view->wantsLayer());
  AISize none = Q::attachTheView(nullptr, panel);
  EXPECT_EQ(none.width, 0);
}

class Writers : public UiTest {
 protected:
  appkit::TextField field;
  appkit::Stepper stepper;
  void SetUp() override {
    UiTest::SetUp();
    // Wide limits, so that the stepper takes over the stored values without clamping them.
    Q::validateStepper(&stepper, -kOpenLimit, kOpenLimit, 1);
  }
};

TEST_F(Writers, PutTheSameTextInTheFieldAndItsStepper) {
  Q::storeNoUintsValue(2.5, 3, &field, &stepper);
  EXPECT_EQ(field.stringValue(), "2.5");
  EXPECT_EQ(stepper.doubleValue(), 2.5);
  // Three decimals are kept with rounding, 1.23456 to 1.235. Either control may be null and is
  // then left out.
  Q::storeNoUintsValue(1.23456, 3, &field, nullptr);
  EXPECT_EQ(field.stringValue(), "1.235");
  Q::storeLongValue(-12, &field, &stepper);
  EXPECT_EQ(field.stringValue(), "-12");
  EXPECT_EQ(stepper.doubleValue(), -12);
  Q::storeLongValue(5000, nullptr, &stepper);
  EXPECT_EQ(stepper.doubleValue(), 5000);
}

TEST_F(Writers, ShowLengthsInTheDocumentsRulerUnits) {
  g->docRulerUnits = 2;
  // 72 points are one inch, or 2.54 cm. The field shows number and unit, the stepper takes the
  // number alone.
  Q::storeValueWithDocRulerUnits(72, 4, &field, &stepper);
  EXPECT_EQ(field.stringValue(), "2.54 cm");
  EXPECT_EQ(stepper.doubleValue(), 2.54);
  g->docRulerUnits = 0;
  Q::storeValueWithDocRulerUnits(72, 4, &field, &stepper);
  EXPECT_EQ(field.stringValue(), "72 pt");
}

TEST_F(Writers, CutLongTextAtACharacterBoundary) {
  // The two-byte character fills bytes 127 and 128. It is dropped whole, so no half character is
  // left at the end of the field.
  std::string text = std::string(126, '7') + "\xC3\xA9" + "tail";
  Q::storeAIUnicodeString(text, &field, &stepper);
  EXPECT_EQ(field.stringValue(), std::string(126, '7'));
  Q::storeAIUnicodeString("12 pt", &field, &stepper);
  EXPECT_EQ(field.stringValue(), "12 pt");
  EXPECT_EQ(stepper.doubleValue(), 12);
}

TEST_F(Writers, DimLabels) {
  appkit::TextField label;
  label.setEditable(false);
  Q::setEnabledLabel(&label, false);
  EXPECT_FALSE(label.isEnabled());
  EXPECT_EQ(label.textColor(), appkit::Color::disabledControlText());
  Q::setEnabledLabel(&label, true);
  EXPECT_TRUE(label.isEnabled());
  EXPECT_EQ(label.textColor(), appkit::Color::controlText());
  Q::setEnabledLabel(nullptr, true);
}

TEST_F(Writers, OpenStepperLimitsLeaveTheRangesToTheSetters) {
  stepper.setStringValue("5000");
  EXPECT_EQ(stepper.doubleValue(), 5000);
  stepper.setStringValue("-1e300");
  // Values far beyond a setting's range must pass the stepper unchanged; the setters do the
  // limiting.
  EXPECT_EQ(stepper.doubleValue(), -1e300);
  EXPECT_TRUE(stepper.autorepeat());
  EXPECT_EQ(stepper.increment(), 1);
}

TEST(Seeds, FromTheClockStayBelowOneBillion) {
  for (int i = 0; i < 1000; ++i) {
    int64_t seed = Q::getSeedByTime();
    EXPECT_GE(seed, 0);
    EXPECT_LT(seed, 1000000000);
  }
}

TEST_F(PanelPlaces, ThePlugInsBundleIsNamedAfterItsFile) {
  EXPECT_EQ(pluginBundleIdentifier(), "com.kxhost.plugins.KALDORIX5-CC");
  EXPECT_NE(bundle->imageForResource("to_strokecolor_non", "png"), nullptr);
  // Without a panel only the common prefix is left, with no plug-in name behind it.
  EXPECT_EQ(Q::getThisPluginPanelNSBundleIdentifier(nullptr), "com.kxhost.plugins.");
}

TEST_F(PanelPlaces, TheKeyViewLoopOfAPanelIsRebuilt) {
  AIPanelRef panel = makePanel("keys");
  auto root = std::make_shared<appkit::View>();
  root->setFrame(appkit::makeRect(0, 0, 100, 100));
  // Added first but lying lower: y grows upwards, so the field at 60 is above the one at 10. The
  // loop must follow position from top to bottom, not the order of adding, and close from the last
  // field back to the first.
  auto lower = std::make_shared<appkit::TextField>();
  lower->setFrame(appkit::makeRect(0, 10, 50, 20));
  auto upper = std::make_shared<appkit::TextField>();
  upper->setFrame(appkit::makeRect(0, 60, 50, 20));
  root->addSubview(lower);
  root->addSubview(upper);
  Q::attachTheView(root.get(), panel);
  Q::recalculateKeyViewLoopOfThePanel(panel);
  EXPECT_EQ(upper->nextKeyView(), lower.get());
  EXPECT_EQ(lower->nextKeyView(), upper.get());
}

}  // namespace
