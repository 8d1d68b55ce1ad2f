/*
 * Pins down how the toolkit's controls read text, hold their values to limits, keep a selection
 * and send actions. Most tests attach an ActionRecorder as target, operate the control as a user
 * would, and compare both the control's state and the recorded "name(text)" entries. The fixtures
 * derive from AppkitTest, so modifier keys set in one test do not carry over to the next. Number
 * parsing and button kinds are driven by tables of cases.
 */
#include <limits>
#include <memory>

#include "AppkitTest.h"
#include "appkit/Button.h"
#include "appkit/Matrix.h"
#include "appkit/NumberText.h"
#include "appkit/PopUpButton.h"
#include "appkit/SegmentedControl.h"
#include "appkit/Slider.h"
#include "appkit/Stepper.h"

using appkit::ControlState;

namespace {

using Controls = AppkitTest;

// A text with the number expected from it, read once as a double and once as an integer.
struct LeadingNumber {
  const char* text;
  double value;
  long integer;
};

class ControlTextNumbers : public ::testing::TestWithParam<LeadingNumber> {};

TEST_P(ControlTextNumbers, AreTheTextsLeadingNumber) {
  EXPECT_DOUBLE_EQ(appkit::leadingDouble(GetParam().text), GetParam().value);
  EXPECT_EQ(appkit::leadingInteger(GetParam().text), GetParam().integer);
}

// The two readings differ at an exponent: "1e3x" is 1000 as a double, but the integer stops at the
// e and gives 1. Values too large are held to the type's largest, and texts without a leading
// number, "nan" among them, give 0.
INSTANTIATE_TEST_SUITE_P(
    Texts, ControlTextNumbers,
    ::testing::Values(LeadingNumber{"12.9", 12.9, 12}, LeadingNumber{"  -3.5 cm", -3.5, -3},
                      LeadingNumber{"2 in", 2, 2}, LeadingNumber{"+.5", 0.5, 0}, LeadingNumber{"1e3x", 1000, 1},
                      LeadingNumber{"abc", 0, 0}, LeadingNumber{".", 0, 0}, LeadingNumber{"", 0, 0},
                      LeadingNumber{"nan", 0, 0}, LeadingNumber{"-", 0, 0},
                      LeadingNumber{"1e999", std::numeric_limits<double>::max(), 1},
                      LeadingNumber{"-1e999", -std::numeric_limits<double>::max(), -1},
                      LeadingNumber{"99999999999999999999", 1e20, std::numeric_limits<long>::max()}));

TEST(ControlNumberText, IsTheShortestExactForm) {
  EXPECT_EQ(appkit::numberText(0.1), "0.1");
  EXPECT_EQ(appkit::numberText(13), "13");
  // Negative zero must lose its sign in the text.
  EXPECT_EQ(appkit::numberText(-0.0), "0");
  EXPECT_EQ(appkit::numberText(-2.5), "-2.5");
}

TEST_F(Controls, AStepperStaysWithinItsLimits) {
  appkit::Stepper stepper;
  stepper.setMinValue(0);
  stepper.setMaxValue(10);
  stepper.setIncrement(3);
  // Text set on a stepper is read by its leading number, so the unit is dropped.
  stepper.setStringValue("9 pt");
  EXPECT_EQ(stepper.doubleValue(), 9);
  ActionRecorder target({"step:"});
  stepper.setTarget(&target);
  stepper.setAction("step:");
  // 9 + 3 would be 12, so the value is held to the maximum of 10 and the action is still sent.
  EXPECT_TRUE(stepper.clickUp());
  EXPECT_EQ(stepper.stringValue(), "10");
  stepper.clickDown();
  stepper.clickDown();
  stepper.clickDown();
  // From 10 the four clicks give 7, 4, 1 and then 0, since 1 - 3 falls below the minimum.
  stepper.clickDown();
  EXPECT_EQ(stepper.doubleValue(), 0);
  EXPECT_EQ(target.received, (std::vector<std::string>{"step:(10)", "step:(7)", "step:(4)", "step:(1)", "step:(0)"}));
  // The limits hold for values set by code as well as for clicks.
  stepper.setDoubleValue(-4);
  EXPECT_EQ(stepper.doubleValue(), 0);
}

TEST_F(Controls, AWrappingStepperGoesRound) {
  appkit::Stepper stepper;
  // No minimum is set, so going round to 0 also relies on the default minimum.
  stepper.setMaxValue(2);
  stepper.setValueWraps(true);
  stepper.setDoubleValue(2);
  stepper.clickUp();
  EXPECT_EQ(stepper.doubleValue(), 0);
  stepper.clickDown();
  EXPECT_EQ(stepper.doubleValue(), 2);
}

// Out-of-range values stop at the nearer end, in contrast to the circular slider below.
TEST_F(Controls, ALinearSliderRestsAtItsEnds) {
  appkit::Slider slider;
  slider.setMinValue(-100);
  slider.setMaxValue(100);
  slider.setDoubleValue(150);
  EXPECT_EQ(slider.doubleValue(), 100);
  ActionRecorder target({"slide:"});
  slider.setTarget(&target);
  slider.setAction("slide:");
  EXPECT_TRUE(slider.dragTo(-33.6));
  EXPECT_EQ(target.received, std::vector<std::string>{"slide:(-33.6)"});
}

TEST_F(Controls, ACircularSliderGoesRound) {
  appkit::Slider slider;
  slider.setSliderType(appkit::Slider::Type::circular);
  slider.setMinValue(-180);
  slider.setMaxValue(180);
  // One turn is 360, so 200 becomes 200 - 360 = -160, and -190 below becomes 170.
  slider.setDoubleValue(200);
  EXPECT_DOUBLE_EQ(slider.doubleValue(), -160);
  slider.setDoubleValue(-190);
  EXPECT_DOUBLE_EQ(slider.doubleValue(), 170);
  // The maximum itself is in range and must not turn into -180.
  slider.setDoubleValue(180);
  EXPECT_DOUBLE_EQ(slider.doubleValue(), 180);
  // Doubles this large lie much further apart than one turn, so no exact angle is meaningful and
  // just the range is checked.
  slider.setDoubleValue(1e300);
  EXPECT_GE(slider.doubleValue(), -180);
  EXPECT_LE(slider.doubleValue(), 180);
}

TEST_F(Controls, OptionDragsMoveInAlternateSteps) {
  appkit::Slider slider;
  slider.setMinValue(-100);
  slider.setMaxValue(100);
  // With Option held, 33.6 moves to the nearest multiple of 5, which is 35; rounding down would
  // give 30. Without the key the same drag keeps 33.6.
  slider.setAltIncrementValue(5);
  appkit::Application::shared().setModifierFlags(appkit::ModifierFlag::option);
  slider.dragTo(33.6);
  EXPECT_EQ(slider.doubleValue(), 35);
  appkit::Application::shared().setModifierFlags(0);
  slider.dragTo(33.6);
  EXPECT_EQ(slider.doubleValue(), 33.6);
}

// A refused operation returns false and leaves the value or state as it was.
TEST_F(Controls, DisabledOrHiddenControlsCannotBeOperated) {
  appkit::Slider slider;
  slider.setEnabled(false);
  EXPECT_FALSE(slider.dragTo(5));
  EXPECT_EQ(slider.doubleValue(), 0);
  appkit::Stepper stepper;
  stepper.setHidden(true);
  EXPECT_FALSE(stepper.clickUp());
  appkit::Button button;
  button.setButtonType(appkit::Button::Type::checkbox);
  button.setEnabled(false);
  EXPECT_FALSE(button.click());
  EXPECT_EQ(button.state(), ControlState::off);
}

// The state expected after a first and a second click on a button of the given kind.
struct ButtonClick {
  appkit::Button::Type type;
  ControlState afterOne;
  ControlState afterTwo;
};

class ButtonClicks : public AppkitTest, public ::testing::WithParamInterface<ButtonClick> {};

TEST_P(ButtonClicks, ChangeTheStateByKind) {
  appkit::Button button;
  button.setButtonType(GetParam().type);
  ActionRecorder target({"press:"});
  button.setTarget(&target);
  button.setAction("press:");
  button.click();
  EXPECT_EQ(button.state(), GetParam().afterOne);
  button.click();
  EXPECT_EQ(button.state(), GetParam().afterTwo);
  // Each click sends the action, even where the state stays the same, as with a radio button
  // clicked twice.
  EXPECT_EQ(target.received.size(), 2u);
}

// A push button never stays on, the toggling kinds alternate, and a radio button is not switched
// off by its own second click.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ButtonClicks,
    ::testing::Values(ButtonClick{appkit::Button::Type::momentaryPush, ControlState::off, ControlState::off},
                      ButtonClick{appkit::Button::Type::pushOnPushOff, ControlState::on, ControlState::off},
                      ButtonClick{appkit::Button::Type::checkbox, ControlState::on, ControlState::off},
                      ButtonClick{appkit::Button::Type::radio, ControlState::on, ControlState::on}));

TEST_F(Controls, ClickingAButtonMakesTheEventWithTheKeysHeld) {
  appkit::Button button;
  uint64_t seen = 0;
  ActionRecorder target({"press:"});
  target.reactions["press:"] = [&](appkit::Object*) {
    // The event has to be read inside the reaction, because it exists only while the click is
    // handled; the last check finds null afterwards.
    seen = appkit::Application::shared().currentEvent()->modifierFlags;
  };
  button.setTarget(&target);
  button.setAction("press:");
  appkit::Application::shared().setModifierFlags(appkit::ModifierFlag::option);
  button.click();
  EXPECT_EQ(seen, appkit::ModifierFlag::option);
  EXPECT_EQ(appkit::Application::shared().currentEvent(), nullptr);
}

// A popup with items at 0, 2 and 3 and a separator at 1, which takes up an index of its own.
class PopUp : public AppkitTest {
 protected:
  void SetUp() override {
    AppkitTest::SetUp();
    popup.addItemWithTitle("Default Settings");
    popup.menu().addItem(appkit::MenuItem::separator());
    popup.addItemWithTitle("Edit...");
    popup.addItemWithTitle("About");
    popup.setTarget(&target);
    popup.setAction("popup:");
  }
  appkit::PopUpButton popup;
  // Two action names let a test tell the popup's own action from one set on an item.
  ActionRecorder target{{"popup:", "item:"}};
};

TEST_F(PopUp, ChoosingAnItemSelectsAndMarksIt) {
  EXPECT_EQ(popup.indexOfSelectedItem(), 0);
  EXPECT_TRUE(popup.choose(2));
  EXPECT_EQ(popup.indexOfSelectedItem(), 2);
  EXPECT_EQ(popup.itemAtIndex(2)->state(), ControlState::on);
  EXPECT_EQ(popup.itemAtIndex(0)->state(), ControlState::off);
  // The text recorded is already the new title, so the selection is made before the action goes
  // out.
  EXPECT_EQ(target.received, std::vector<std::string>{"popup:(Edit...)"});
}

TEST_F(PopUp, SeparatorsAndDisabledItemsCannotBeChosen) {
  popup.itemAtIndex(3)->setEnabled(false);
  EXPECT_FALSE(popup.choose(1));
  EXPECT_FALSE(popup.choose(3));
  // An index past the end is refused in the same way as a separator or a disabled item.
  EXPECT_FALSE(popup.choose(9));
  EXPECT_EQ(popup.indexOfSelectedItem(), 0);
  EXPECT_TRUE(target.received.empty());
}

TEST_F(PopUp, AnItemWithItsOwnActionSendsThat) {
  appkit::MenuItem* item = popup.itemAtIndex(3);
  item->setAction("item:");
  item->setTarget(&target);
  popup.choose(3);
  // The item's action replaces the popup's, as there is a single entry. The recorder leaves the
  // parentheses empty when the sender is not a control.
  EXPECT_EQ(target.received, std::vector<std::string>{"item:()"});
}

TEST_F(PopUp, AddingATitleAgainReplacesTheItem) {
  popup.addItemWithTitle("Default Settings");
  // The count stays at 4: the old item at 0 goes and the new one is appended at index 3.
  EXPECT_EQ(popup.numberOfItems(), 4);
  EXPECT_EQ(popup.itemAtIndex(3)->title(), "Default Settings");
}

TEST_F(PopUp, RemovingTheSelectedItemSelectsTheFirst) {
  popup.selectItemAtIndex(2);
  popup.removeItemAtIndex(2);
  EXPECT_EQ(popup.indexOfSelectedItem(), 0);
  // An index of -1 is a valid way to select nothing, and selectedItem() is then null.
  popup.selectItemAtIndex(-1);
  EXPECT_EQ(popup.indexOfSelectedItem(), -1);
  EXPECT_EQ(popup.selectedItem(), nullptr);
  popup.removeAllItems();
  // With no items left, selecting index 0 has nothing to pick and the result stays -1.
  popup.selectItemAtIndex(0);
  EXPECT_EQ(popup.indexOfSelectedItem(), -1);
}

TEST_F(PopUp, ItemsCarryTagsAndImages) {
  popup.itemAtIndex(2)->setTag(7);
  popup.itemAtIndex(2)->setImage(std::make_shared<appkit::Image>("shape", appkit::Size{20, 10}));
  EXPECT_TRUE(popup.selectItemWithTag(7));
  EXPECT_EQ(popup.selectedItem()->image()->name(), "shape");
  EXPECT_FALSE(popup.selectItemWithTag(99));
}

TEST_F(Controls, AMatrixSelectsOneCell) {
  appkit::Matrix matrix;
  matrix.renewRows(3, 3);
  ActionRecorder target({"pick:"});
  matrix.setTarget(&target);
  matrix.setAction("pick:");
  EXPECT_TRUE(matrix.clickCell(2, 2));
  EXPECT_EQ(matrix.selectedRow(), 2);
  EXPECT_EQ(matrix.selectedColumn(), 2);
  // Tags count along the rows from 0, so row 2, column 2 of a 3 by 3 matrix has 2 * 3 + 2 = 8.
  EXPECT_EQ(matrix.selectedCell()->tag, 8);
  matrix.cellAtRow(0, 1).enabled = false;
  EXPECT_FALSE(matrix.clickCell(0, 1));
  EXPECT_FALSE(matrix.clickCell(3, 0));
  matrix.selectCellAtRow(1, 1);
  // Selecting a cell by code must switch off the one chosen by the earlier click.
  EXPECT_EQ(matrix.cellAtRow(2, 2).state, ControlState::off);
  EXPECT_EQ(matrix.cellAtRow(1, 1).state, ControlState::on);
  // A row outside the matrix clears the selection instead of keeping the previous cell.
  matrix.selectCellAtRow(5, 0);
  EXPECT_EQ(matrix.selectedCell(), nullptr);
  // Just the first click counts: refused clicks and selections made by code send no action.
  EXPECT_EQ(target.received.size(), 1u);
  EXPECT_THROW(matrix.cellAtRow(-1, 0), std::out_of_range);
}

TEST_F(Controls, ASegmentedControlSelectsOneSegment) {
  appkit::SegmentedControl segments;
  segments.setSegmentCount(2);
  segments.setLabel("Clockwise", 0);
  ActionRecorder target({"segment:"});
  segments.setTarget(&target);
  segments.setAction("segment:");
  EXPECT_TRUE(segments.clickSegment(1));
  EXPECT_EQ(segments.selectedSegment(), 1);
  // Segment 1 is selected at this point, so the refused click that follows tests the disabling and
  // not a repeated choice.
  segments.setEnabledForSegment(false, 0);
  EXPECT_FALSE(segments.clickSegment(0));
  EXPECT_FALSE(segments.clickSegment(2));
  // An index past the last segment leaves nothing selected, reported as -1.
  segments.setSelectedSegment(5);
  EXPECT_EQ(segments.selectedSegment(), -1);
  EXPECT_EQ(segments.label(0), "Clockwise");
  EXPECT_EQ(target.received.size(), 1u);
}

}  // namespace
