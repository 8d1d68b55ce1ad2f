/*
 * Drives custom controls through simulated clicks and keys and checks what they send or draw. A
 * text field steps its number with the arrow keys and hands the action to its delegate, a swatch
 * shows either a colour or an image from the plug-in bundle, and a table reports option-clicks to
 * its delegate. The swatch tests read the list of drawing operations that display() returns. The
 * field and table tests run without the plug-in and reset the shared application first, while the
 * swatch needs a running plug-in to find its images.
 */
#include <memory>
#include <string>
#include <vector>

#include "UiTest.h"
#include "appkit/Window.h"
#include "ui/TvLmKdX5ColorImageView.h"
#include "ui/TvLmKdX5TableView.h"

using appkit::Key;

namespace {

// Owns a stepping field as a panel does: its delegate, receiving its action.
class FieldOwner : public appkit::Responder, public appkit::TextFieldDelegate {
 public:
  // Keeps the sender's text at the moment the action arrives, so the list shows both how often and
  // with what value the field committed.
  FieldOwner() {
    addAction("amountAction:", [this](appkit::Object* sender) {
      received.push_back(dynamic_cast<appkit::Control*>(sender)->stringValue());
    });
  }
  // False means the command was not handled here, which leaves it to the field.
  bool controlTextViewDoCommandBySelector(appkit::TextField&, std::string_view) override { return false; }
  std::vector<std::string> received;
};

// Delegate and target are two separate owners, so a test can tell which of them received the
// action.
class SteppingField : public ::testing::Test {
 protected:
  void SetUp() override {
    appkit::Application::shared().reset();
    window = std::make_shared<appkit::Window>(appkit::makeRect(0, 0, 200, 100));
    field = std::make_shared<TvLmKdX5TextField>();
    window->contentView()->addSubview(field);
    field->setDelegate(&owner);
    field->setTarget(&target);
    field->setAction("amountAction:");
    stepper.setMinValue(0);
    stepper.setMaxValue(10);
    field->setStepper(&stepper);
    field->setStringValue("10");
    // The click gives the field the focus; the keys pressed on the window go to its first
    // responder.
    field->click();
  }
  // The field holds plain pointers to the owners and the stepper. They are declared before it and
  // so are destroyed after it.
  FieldOwner owner;
  FieldOwner target;
  appkit::Stepper stepper;
  std::shared_ptr<appkit::Window> window;
  std::shared_ptr<TvLmKdX5TextField> field;
};

// Up from 10 is held at the maximum of 10 but still sends an action; down then gives 9. Both go to
// the delegate, and the target set on the field gets nothing.
TEST_F(SteppingField, StopsAtTheStepperMaximumAndStillCommits) {
  window->pressKey(Key::upArrow);
  EXPECT_EQ(field->stringValue(), "10");
  window->pressKey(Key::downArrow);
  EXPECT_EQ(field->stringValue(), "9");
  EXPECT_EQ(owner.received, (std::vector<std::string>{"10", "9"}));
  EXPECT_TRUE(target.received.empty());
}

// 2.5 plus the increment of 0.5 is shown as "3". The step commits the typed edit, so giving up the
// focus afterwards must not send a second action.
TEST_F(SteppingField, StepsTypedTextAndDropsItsEdit) {
  field->type("2.5");
  stepper.setIncrement(0.5);
  window->pressKey(Key::upArrow);
  EXPECT_EQ(field->stringValue(), "3");
  window->makeFirstResponder(nullptr);
  EXPECT_EQ(owner.received, std::vector<std::string>{"3"});
}

TEST_F(SteppingField, StepsTextThatIsNoNumberFromZero) {
  field->setStringValue("abc");
  window->makeFirstResponder(field.get());
  window->pressKey(Key::upArrow);
  EXPECT_EQ(field->stringValue(), "1");
}

TEST_F(SteppingField, DoesNothingWithoutAStepperOrForOtherKeys) {
  window->pressKey(Key::leftArrow);
  window->pressKey(Key::returnKey);
  // An arrow key event stripped of its modifier flags must not step, even though the stepper is
  // still attached here.
  appkit::Event bare = appkit::Event::key(appkit::EventType::keyUp, Key::upArrow, 0);
  bare.modifierFlags = 0;
  field->keyUp(bare);
  // Waking from the nib detaches the stepper, so the next arrow key has nothing to step with.
  field->awakeFromNib();
  EXPECT_EQ(field->stepper(), nullptr);
  window->pressKey(Key::upArrow);
  EXPECT_EQ(field->stringValue(), "10");
  // This is the check that counts: at the maximum the text would stay "10" even after a step, but
  // a step would have sent an action.
  EXPECT_TRUE(owner.received.empty());
}

class Swatch : public UiTest {
 protected:
  void SetUp() override {
    // The base set-up must come first, since gPlugin is used below.
    UiTest::SetUp();
    swatch.setFrame(appkit::makeRect(0, 0, 32, 32));
    swatch.awakeFromNib();
    swatch.setPlugin(gPlugin->GetPluginRef());
  }
  TvLmKdX5ColorImageView swatch;
};

// The colour is packed as 0xRRGGBB: 0xFF8000 gives red 255 / 255, green 128 / 255 and blue 0. The
// fill covers the whole frame and the black outline is drawn over it.
TEST_F(Swatch, ShowsAColourAsAFilledSquare) {
  swatch.displayToColor(0xFF8000, false);
  EXPECT_EQ(swatch.toColor(), appkit::Color::rgb(1, 128 / 255.0, 0));
  EXPECT_TRUE(swatch.needsDisplay());
  auto ops = swatch.display().ops();
  ASSERT_EQ(ops.size(), 2u);
  EXPECT_EQ(ops[0].kind, appkit::DrawOp::Kind::fill);
  EXPECT_EQ(ops[0].rect, appkit::makeRect(0, 0, 32, 32));
  EXPECT_EQ(ops[1].kind, appkit::DrawOp::Kind::frame);
  EXPECT_EQ(ops[1].color, appkit::Color::black());
  EXPECT_EQ(ops[1].lineWidth, 1);
}

// A white square inset by 9 on each side of the 32-point frame leaves 32 - 2 * 9 = 14 points,
// which turns the filled square into a ring.
TEST_F(Swatch, ShowsAStrokeColourAsARingNinePointsWide) {
  swatch.displayToColor(0x00FF00, true);
  auto ops = swatch.display().ops();
  ASSERT_EQ(ops.size(), 4u);
  EXPECT_EQ(ops[2].kind, appkit::DrawOp::Kind::fill);
  EXPECT_EQ(ops[2].color, appkit::Color::white());
  EXPECT_EQ(ops[2].rect, appkit::makeRect(9, 9, 14, 14));
  EXPECT_EQ(ops[3].rect, ops[2].rect);
}

TEST_F(Swatch, DrawsADisabledColourAtHalfOpacity) {
  swatch.displayToColor(0xFF0000, false);
  swatch.setEnabled(false);
  EXPECT_FALSE(swatch.isEnabled());
  EXPECT_EQ(swatch.display().ops()[0].color, appkit::Color::rgb(1, 0, 0, 0.5));
  swatch.setEnabled(true);
  EXPECT_EQ(swatch.display().ops()[0].color, appkit::Color::rgb(1, 0, 0, 1));
}

// Choosing an image leaves no colour set, and disabling neither swaps the image nor adds another
// drawing operation.
TEST_F(Swatch, DisablingAnImageChangesOnlyTheEnabling) {
  swatch.displayToImageAtIndex(2, true);
  swatch.setEnabled(false);
  EXPECT_FALSE(swatch.isEnabled());
  EXPECT_FALSE(swatch.toColor().has_value());
  auto ops = swatch.display().ops();
  ASSERT_EQ(ops.size(), 1u);
  EXPECT_EQ(ops[0].image, "to_strokecolor_non");
}

TEST_F(Swatch, DrawsNothingOfItsOwnWithoutAColour) { EXPECT_TRUE(swatch.display().ops().empty()); }

struct SwatchImage {
  int64_t index;
  bool stroke;
  const char* name;
};

class SwatchImages : public Swatch, public ::testing::WithParamInterface<SwatchImage> {};

TEST_P(SwatchImages, ComeFromThePlugInBundle) {
  swatch.displayToImageAtIndex(GetParam().index, GetParam().stroke);
  swatch.display();
  ASSERT_NE(swatch.image(), nullptr);
  EXPECT_EQ(swatch.image()->name(), GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, SwatchImages,
    ::testing::Values(SwatchImage{0, false, "to_fill_object_fill"}, SwatchImage{0, true, "to_stroke_object_stroke"},
                      SwatchImage{1, false, "to_stroke_object_fill"}, SwatchImage{1, true, "to_fill_object_stroke"},
                      SwatchImage{2, false, "to_fillcolor_non"}, SwatchImage{2, true, "to_strokecolor_non"}));

// Indexes 3 and -1 have no image and keep the current one. Index 1 has one, but without a plug-in
// it cannot be fetched, so the old image stays again.
TEST_F(Swatch, LeavesTheImageForAnIndexWithoutOne) {
  swatch.displayToImageAtIndex(0, false);
  swatch.display();
  swatch.setObjBtnImageAtIndex(3);
  swatch.setObjBtnImageAtIndex(-1);
  EXPECT_EQ(swatch.image()->name(), "to_fill_object_fill");
  swatch.setPlugin(nullptr);
  swatch.setStroke_f(1);
  swatch.setObjBtnImageAtIndex(1);
  EXPECT_EQ(swatch.image()->name(), "to_fill_object_fill");
}

class Presets : public appkit::TableViewDataSource, public appkit::TableViewDelegate, public TvLmKdX5TableViewDelegate {
 public:
  long numberOfRows(appkit::TableView&) override { return 3; }
  std::optional<std::string> objectValue(appkit::TableView&, const appkit::TableColumn&, long) override {
    return "name";
  }
  // Records the selected row during the callback, which proves that the selection was made before
  // the delegate was told.
  void tableViewDidOptionClick(appkit::TableView* table) override { optionClicks.push_back(table->selectedRow()); }
  std::vector<long> optionClicks;
};

class OptionClicks : public ::testing::Test {
 protected:
  void SetUp() override {
    appkit::Application::shared().reset();
    table.setDataSource(&presets);
    table.setDelegate(&presets);
  }
  void hold(uint64_t flags) { appkit::Application::shared().setModifierFlags(flags); }
  Presets presets;
  TvLmKdX5TableView table;
};

TEST_F(OptionClicks, ReachTheDelegateAfterTheRowIsSelected) {
  hold(appkit::ModifierFlag::option);
  table.clickRow(2);
  EXPECT_EQ(presets.optionClicks, std::vector<long>{2});
}

// Of the three clicks, just the one with option and shift is reported: control cancels option,
// while shift does not matter.
TEST_F(OptionClicks, WithControlOrWithoutOptionDoNot) {
  hold(appkit::ModifierFlag::option | appkit::ModifierFlag::control);
  table.clickRow(1);
  hold(0);
  table.clickRow(0);
  hold(appkit::ModifierFlag::option | appkit::ModifierFlag::shift);
  table.clickRow(1);
  EXPECT_EQ(presets.optionClicks, std::vector<long>{1});
}

TEST_F(OptionClicks, CountOnlyTheFirstClickOfADoubleClick) {
  hold(appkit::ModifierFlag::option);
  table.clickRow(1, 2);
  EXPECT_EQ(presets.optionClicks, std::vector<long>{1});
}

}  // namespace
