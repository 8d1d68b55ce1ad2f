// The About window: the version and the web page.
#include <gtest/gtest.h>

#include "ControllerTest.h"
#include "ui/KALDORIX5_AboutDialogController.h"

namespace {

using appkit::ModalScript;

// Each test writes its clicks down as a script before the window exists; open() queues it, shows
// the window, and the test then checks what the script left behind.
class AboutWindow : public ControllerTest {
 protected:
  void open(ModalScript script) {
    appkit::Application::shared().queueModal(std::move(script));
    KALDORIX4Ctrlr controller;
    controller.ShowAbout();
  }
};

TEST_F(AboutWindow, ShowsTheVersionAndClosesWithOK) {
  std::string version;
  open(ModalScript("About KALDORIX5")
           .then([&](appkit::Window& w) { version = w.find<appkit::TextField>("versionLabel").stringValue(); })
           .click("okBtn"));
  // rfind from position 0 can match just at the start, and the space after 5.2.5 keeps a version
  // such as 5.2.50 from passing.
  EXPECT_EQ(version.rfind("Version 5.2.5 ", 0), 0u);
}

TEST_F(AboutWindow, OpensTheWebPageOfItsButton) {
  open(ModalScript("About KALDORIX5").click("webPage").click("okBtn"));
  EXPECT_EQ(user().openedURLs(), std::vector<std::string>{kAboutWebPage});
}

TEST_F(AboutWindow, WithoutABrowserTheButtonDoesNothing) {
  user().setHasBrowser(false);
  open(ModalScript("About KALDORIX5").click("webPage").click("okBtn"));
  EXPECT_TRUE(user().openedURLs().empty());
  EXPECT_TRUE(alerts().empty());
}

}  // namespace
