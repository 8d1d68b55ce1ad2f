/*
 * Runs modal windows without a user by queueing scripts of typing, key presses and clicks that the
 * application plays when a modal run begins. A script works the dialog's controls, their actions
 * reach the dialog, and the OK and Cancel actions stop the run with a code that the run then
 * returns. Scripts must be queued before the run that is to take them. A run that cannot be
 * finished by its script ends with the abort code and adds an entry to the application's list of
 * failures.
 */
#include <memory>

#include "AppkitTest.h"
#include "appkit/Button.h"
#include "appkit/TextField.h"
#include "appkit/Window.h"

using appkit::Application;
using appkit::ModalScript;

namespace {

// A window with a field and OK and Cancel buttons that end the modal run.
class Dialog : public appkit::Responder {
 public:
  // The actions capture this and the controls have this as their target, so a Dialog must stay
  // where it was built while its window is in use. The value action reads field only when it is
  // sent, by which time the constructor has set it.
  explicit Dialog(std::string title)
      : window(std::make_shared<appkit::Window>(appkit::makeRect(0, 0, 200, 100), title)) {
    addAction("ok:", [](appkit::Object*) { Application::shared().stopModalWithCode(appkit::kModalResponseOK); });
    addAction("cancel:",
              [](appkit::Object*) { Application::shared().stopModalWithCode(appkit::kModalResponseCancel); });
    addAction("value:", [this](appkit::Object*) { committed = field->stringValue(); });
    field = add<appkit::TextField>("value", "value:");
    field->setSendsActionOnEndEditing(true);
    add<appkit::Button>("ok", "ok:");
    add<appkit::Button>("cancel", "cancel:");
  }
  // The content view shares ownership of the control, so the plain pointer returned here stays
  // good while the window keeps it. T must offer an identifier, a target and an action.
  template <class T>
  T* add(const char* identifier, const char* action) {
    auto control = std::make_shared<T>();
    control->setIdentifier(identifier);
    control->setTarget(this);
    control->setAction(action);
    window->contentView()->addSubview(control);
    return control.get();
  }
  std::shared_ptr<appkit::Window> window;
  appkit::TextField* field;
  std::string committed;
};

using ModalRuns = AppkitTest;

// Tab ends the edit of the field, which makes it send its action and store 42 in committed. The
// click on OK then ends the run with its code.
TEST_F(ModalRuns, PlayTheQueuedScript) {
  Dialog dialog("Settings");
  Application::shared().queueModal(ModalScript("Settings").type("value", "42").press(appkit::Key::tab).click("ok"));
  EXPECT_EQ(Application::shared().runModalForWindow(*dialog.window), appkit::kModalResponseOK);
  EXPECT_EQ(dialog.committed, "42");
  EXPECT_TRUE(Application::shared().modalFailures().empty());
  EXPECT_EQ(Application::shared().modalWindow(), nullptr);
}

TEST_F(ModalRuns, WithNothingQueuedEndAtOnce) {
  Dialog dialog("Settings");
  EXPECT_EQ(Application::shared().runModalForWindow(*dialog.window), appkit::kModalResponseAbort);
  // The count of one relies on the list of failures being empty when the test starts. The entry
  // must contain the window's title, so that a failure tells which dialog had no script.
  ASSERT_EQ(Application::shared().modalFailures().size(), 1u);
  EXPECT_NE(Application::shared().modalFailures()[0].find("Settings"), std::string::npos);
}

TEST_F(ModalRuns, FailWhenTheScriptLeavesTheWindowOpen) {
  Dialog dialog("Settings");
  // A script made without a title serves whichever window runs next. This one types but stops
  // nothing, so the run has to end itself when the steps are used up.
  Application::shared().queueModal(ModalScript().type("value", "1"));
  EXPECT_EQ(Application::shared().runModalForWindow(*dialog.window), appkit::kModalResponseAbort);
  EXPECT_EQ(Application::shared().modalFailures().size(), 1u);
}

// Three runs fail in turn: on the title, on a disabled button and on a name that is not found.
// Each uses up its script even so, which leaves the queue empty and three failures listed.
TEST_F(ModalRuns, FailOnAScriptForAnotherWindowOrAStepThatCannotBeDone) {
  Dialog dialog("Settings");
  Application::shared().queueModal(ModalScript("About").click("ok"));
  EXPECT_EQ(Application::shared().runModalForWindow(*dialog.window), appkit::kModalResponseAbort);
  dialog.window->find<appkit::Button>("ok").setEnabled(false);
  Application::shared().queueModal(ModalScript().click("ok"));
  EXPECT_EQ(Application::shared().runModalForWindow(*dialog.window), appkit::kModalResponseAbort);
  Application::shared().queueModal(ModalScript().click("no such button"));
  EXPECT_EQ(Application::shared().runModalForWindow(*dialog.window), appkit::kModalResponseAbort);
  EXPECT_EQ(Application::shared().modalFailures().size(), 3u);
  EXPECT_EQ(Application::shared().queuedModalCount(), 0u);
}

TEST_F(ModalRuns, NestAndTakeTheirScriptsInOrder) {
  Dialog outer("Presets");
  Dialog inner("Import");
  long innerCode = 0;
  Application::shared().queueModal(
      ModalScript("Presets")
          .then([&](appkit::Window&) { innerCode = Application::shared().runModalForWindow(*inner.window); })
          .click("cancel"));
  Application::shared().queueModal(ModalScript("Import").click("ok"));
  EXPECT_EQ(Application::shared().runModalForWindow(*outer.window), appkit::kModalResponseCancel);
  EXPECT_EQ(innerCode, appkit::kModalResponseOK);
  EXPECT_TRUE(Application::shared().modalFailures().empty());
}

TEST_F(ModalRuns, SessionsRunOneStepAtATime) {
  Dialog dialog("Warp");
  Application::shared().queueModal(ModalScript().type("value", "7").click("ok"));
  appkit::ModalSession session = Application::shared().beginModalSession(*dialog.window);
  EXPECT_EQ(Application::shared().modalWindow(), dialog.window.get());
  // The first call plays only the typing and reports that the session goes on. The second plays
  // the click and returns OK, and a further call repeats that code. The window stays modal until
  // the session is ended.
  EXPECT_EQ(Application::shared().runModalSession(session), appkit::kModalResponseContinue);
  EXPECT_EQ(Application::shared().runModalSession(session), appkit::kModalResponseOK);
  EXPECT_EQ(Application::shared().runModalSession(session), appkit::kModalResponseOK);
  Application::shared().endModalSession(session);
  EXPECT_EQ(Application::shared().modalWindow(), nullptr);
}

TEST_F(ModalRuns, StoppingOutsideAModalRunDoesNothing) {
  Application::shared().stopModal();
  Application::shared().abortModal();
  EXPECT_EQ(Application::shared().modalWindow(), nullptr);
}

}  // namespace
