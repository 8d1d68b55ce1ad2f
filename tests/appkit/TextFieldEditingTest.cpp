/*
 * Types into text fields in a window and checks when an edit is committed, that is, when the
 * field's action is sent with the new text. Typing makes a field the first responder and changes
 * its value at once, while the action waits for Return or for the focus to leave. Two fields share
 * one recorder, which notes each action as its name with the sender's value in brackets, and can
 * run a reaction to change the state in the middle of a commit. Moving the focus goes through the
 * window, which also holds the order for Tab.
 */
#include <memory>

#include "AppkitTest.h"
#include "appkit/Button.h"
#include "appkit/TextField.h"
#include "appkit/Window.h"

using appkit::Key;
using appkit::TextField;

namespace {

class Editing : public AppkitTest {
 protected:
  void SetUp() override {
    AppkitTest::SetUp();
    window = std::make_shared<appkit::Window>(appkit::makeRect(0, 0, 300, 200));
    a = addField("a", 150, "aAction:");
    // Placed lower than the first field, as y grows upwards here. Reading order therefore puts a
    // before b.
    b = addField("b", 100, "bAction:");
    a->setStringValue("10");
    b->setStringValue("20");
  }
  TextField* addField(const char* identifier, double y, const char* action) {
    auto field = std::make_shared<TextField>();
    field->setIdentifier(identifier);
    field->setFrame(appkit::makeRect(10, y, 80, 22));
    field->setSendsActionOnEndEditing(true);
    field->setTarget(&target);
    field->setAction(action);
    window->contentView()->addSubview(field);
    // The content view keeps the field alive, so the plain pointer is good until the field is
    // removed from it.
    return field.get();
  }

  ActionRecorder target{{"aAction:", "bAction:", "buttonAction:"}};
  std::shared_ptr<appkit::Window> window;
  TextField* a = nullptr;
  TextField* b = nullptr;
};

TEST_F(Editing, TypedTextWaitsUntilEditingEnds) {
  ASSERT_TRUE(a->type("50"));
  EXPECT_TRUE(a->isEditing());
  EXPECT_EQ(window->firstResponder(), a);
  EXPECT_EQ(a->stringValue(), "50");
  EXPECT_TRUE(target.received.empty());
}

TEST_F(Editing, LaterTypingAddsToTheFirst) {
  a->type("1");
  // Only the first typing of an edit replaces the old value of 10. Later typing is added to it, so
  // 1 and 25 give 125.
  a->type("25");
  EXPECT_EQ(a->stringValue(), "125");
}

// Return differs from the others in that the field goes on editing after its commit.
enum class Ending { returnKey, tab, clickAnotherField, clearFirstResponder };

class EndingAnEdit : public Editing, public ::testing::WithParamInterface<Ending> {};

TEST_P(EndingAnEdit, CommitsOnceAndOnlyOnce) {
  a->type("50");
  switch (GetParam()) {
    case Ending::returnKey:
      window->pressKey(Key::returnKey);
      break;
    case Ending::tab:
      window->pressKey(Key::tab);
      break;
    case Ending::clickAnotherField:
      b->click();
      break;
    case Ending::clearFirstResponder:
      window->makeFirstResponder(nullptr);
      break;
  }
  EXPECT_EQ(target.received, std::vector<std::string>{"aAction:(50)"});
  // After Return this is what ends the edit, and it must not send the action a second time because
  // nothing was typed since. In the other cases the edit is already over, so clearing the focus
  // again changes nothing.
  window->makeFirstResponder(nullptr);
  window->makeFirstResponder(nullptr);
  EXPECT_EQ(target.received, std::vector<std::string>{"aAction:(50)"});
  EXPECT_EQ(a->stringValue(), "50");
  EXPECT_FALSE(a->isEditing());
}

INSTANTIATE_TEST_SUITE_P(Ways, EndingAnEdit,
                         ::testing::Values(Ending::returnKey, Ending::tab, Ending::clickAnotherField,
                                           Ending::clearFirstResponder));

TEST_F(Editing, ReturnKeepsTheFieldInEditingWithTheNewValue) {
  // The action sees 50 and then replaces it. The field must keep the 40 set here and not put the
  // typed text back once the action returns.
  target.reactions["aAction:"] = [&](appkit::Object*) { a->setStringValue("40"); };
  a->type("50");
  window->pressKey(Key::returnKey);
  EXPECT_EQ(target.received, std::vector<std::string>{"aAction:(50)"});
  EXPECT_EQ(a->stringValue(), "40");
  EXPECT_EQ(window->firstResponder(), a);
  EXPECT_TRUE(a->isEditing());
}

// Return is an explicit request, so each press sends the present value even though nothing has
// changed. Leaving a field, by contrast, sends only what was typed.
TEST_F(Editing, ReturnSendsTheActionEvenWithNothingTyped) {
  a->click();
  window->pressKey(Key::returnKey);
  window->pressKey(Key::returnKey);
  EXPECT_EQ(target.received, (std::vector<std::string>{"aAction:(10)", "aAction:(10)"}));
}

TEST_F(Editing, LeavingAFieldWithNothingTypedSendsNothing) {
  a->click();
  window->pressKey(Key::tab);
  window->makeFirstResponder(nullptr);
  EXPECT_TRUE(target.received.empty());
}

TEST_F(Editing, TabMovesOnAndShiftTabMovesBack) {
  a->type("50");
  window->pressKey(Key::tab);
  EXPECT_EQ(window->firstResponder(), b);
  EXPECT_TRUE(b->isEditing());
  b->type("60");
  // The window reads the direction of Tab from the application's modifier flags, so they are set
  // before the key is pressed.
  appkit::Application::shared().setModifierFlags(appkit::ModifierFlag::shift);
  window->pressKey(Key::tab);
  EXPECT_EQ(window->firstResponder(), a);
  EXPECT_EQ(target.received, (std::vector<std::string>{"aAction:(50)", "bAction:(60)"}));
}

TEST_F(Editing, SettingTheValueDuringAnEditAbandonsIt) {
  a->type("50");
  // Setting the value drops the typed 50 but leaves the focus where it is. With nothing left to
  // commit, leaving the field sends no action.
  a->setStringValue("20");
  EXPECT_EQ(a->stringValue(), "20");
  EXPECT_EQ(window->firstResponder(), a);
  window->makeFirstResponder(nullptr);
  EXPECT_TRUE(target.received.empty());
  EXPECT_EQ(a->stringValue(), "20");
}

TEST_F(Editing, TypingAfterTheValueWasSetReplacesIt) {
  a->type("50");
  a->setStringValue("20");
  // The value set from code counts as the old one, so typing replaces it and the action gets 7,
  // not 207.
  a->type("7");
  window->pressKey(Key::tab);
  EXPECT_EQ(target.received, std::vector<std::string>{"aAction:(7)"});
}

TEST_F(Editing, TabMovesOnEvenWhenTheActionTookTheFocus) {
  // The action clears the focus while Tab is still at work. The next field must therefore be found
  // from the field that had the focus, not from whichever has it after the commit.
  target.reactions["aAction:"] = [&](appkit::Object*) { window->makeFirstResponder(nullptr); };
  a->type("50");
  window->pressKey(Key::tab);
  EXPECT_EQ(window->firstResponder(), b);
}

TEST_F(Editing, AButtonPressDoesNotEndAnEdit) {
  auto button = std::make_shared<appkit::Button>();
  button->setTarget(&target);
  button->setAction("buttonAction:");
  window->contentView()->addSubview(button);
  a->type("50");
  // The button takes the click without becoming first responder, so the typed text stays
  // uncommitted and only the button's own action is recorded.
  ASSERT_TRUE(button->click());
  EXPECT_TRUE(a->isEditing());
  EXPECT_EQ(target.received, std::vector<std::string>{"buttonAction:()"});
}

// Takes the newline command in place of the field and lets other commands through. It keeps a
// reference to the window, which must outlive it.
class ReturnTaker : public appkit::TextFieldDelegate {
 public:
  explicit ReturnTaker(appkit::Window& window) : window_(window) {}
  bool controlTextViewDoCommandBySelector(TextField&, std::string_view command) override {
    // Noted before the test below, so commands that are passed on are recorded too.
    commands.emplace_back(command);
    if (command != "insertNewline:") return false;
    // Giving up the focus commits the edit. Returning true then tells the field that the command
    // is dealt with, so it does not send its action again.
    window_.makeFirstResponder(nullptr);
    return true;
  }
  std::vector<std::string> commands;

 private:
  appkit::Window& window_;
};

TEST_F(Editing, TheDelegateMayTakeAKeyCommand) {
  ReturnTaker delegate(*window);
  a->setDelegate(&delegate);
  a->type("50");
  window->pressKey(Key::upArrow);
  // Enter arrives as the same command as Return. The single action recorded comes from the
  // delegate clearing the focus.
  window->pressKey(Key::enter);
  EXPECT_EQ(delegate.commands, (std::vector<std::string>{"moveUp:", "insertNewline:"}));
  EXPECT_EQ(window->firstResponder(), nullptr);
  EXPECT_EQ(target.received, std::vector<std::string>{"aAction:(50)"});
}

TEST_F(Editing, DisabledHiddenAndLabelFieldsTakeNoTyping) {
  a->setEnabled(false);
  EXPECT_FALSE(a->type("5"));
  b->setHidden(true);
  EXPECT_FALSE(b->type("5"));
  auto label = std::make_shared<TextField>();
  label->setEditable(false);
  window->contentView()->addSubview(label);
  EXPECT_FALSE(label->type("5"));
  // Refused typing must not move the focus either.
  EXPECT_EQ(window->firstResponder(), nullptr);
}

TEST_F(Editing, AFieldLeavingItsWindowDropsItsEdit) {
  a->type("50");
  // The superview shares ownership of the field, so this reference keeps it alive for the checks
  // after its removal.
  auto kept = a->shared_from_this();
  a->removeFromSuperview();
  // The window must let go of a field that leaves it. The typed 50 is thrown away without an
  // action and the value from before the edit, 10, comes back.
  EXPECT_EQ(window->firstResponder(), nullptr);
  EXPECT_FALSE(a->isEditing());
  EXPECT_EQ(a->stringValue(), "10");
  EXPECT_TRUE(target.received.empty());
}

TEST_F(Editing, TheKeyViewLoopRunsInReadingOrder) {
  auto right = std::make_shared<TextField>();
  right->setFrame(appkit::makeRect(150, 150, 80, 22));
  window->contentView()->addSubview(right);
  auto hidden = std::make_shared<TextField>();
  hidden->setHidden(true);
  window->contentView()->addSubview(hidden);
  window->recalculateKeyViewLoop();
  // The fields at y 150 come first, from left to right, then the lower one. The hidden field is
  // left out although it was added to the view.
  EXPECT_EQ(window->keyViewLoop(), (std::vector<appkit::View*>{a, right.get(), b}));
  a->click();
  window->pressKey(Key::tab);
  window->pressKey(Key::tab);
  // Three presses go from a to right, to b and round to a again, so the loop is closed.
  window->pressKey(Key::tab);
  EXPECT_EQ(window->firstResponder(), a);
}

}  // namespace
