// The plug-in started with a document in points; the tool panels are used
// as a person does: a tool chosen in the toolbox, then the panel's controls.
#pragma once
#include <string>
#include <vector>

#include "UiTest.h"
#include "appkit/Event.h"
#include "ui/TvLmKdX5TextField.h"

inline constexpr const char* kTraceCaution =
    "Depending on target of Trace or the number of steps, a large number of paths will be created.\n"
    "Please be extra cautious when used.";

class ToolPanelTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    plugin.host.newDocument();
  }
  void TearDown() override {
    EXPECT_TRUE(appkit::Application::shared().modalFailures().empty());
    EXPECT_TRUE(plugin.host.user().unanswered().empty());
    EXPECT_EQ(appkit::Application::shared().queuedModalCount(), 0u);
    EXPECT_EQ(plugin.host.quitApplication(), kNoErr);
  }

  void select(const char* tool) { ASSERT_EQ(plugin.host.selectTool(tool), kNoErr); }
  kxhost::HostPanel& toolPanel() { return hosted(gPlugin->toolPanel); }
  template <class T>
  T& control(const std::string& identifier) {
    return toolPanel().container().find<T>(identifier);
  }
  // Types into the field and presses Return.
  void enter(const std::string& field, const std::string& text) {
    ASSERT_TRUE(control<TvLmKdX5TextField>(field).type(text));
    toolPanel().window().pressKey(appkit::Key::returnKey);
  }
  std::string shown(const std::string& field) { return control<appkit::TextField>(field).stringValue(); }
  std::vector<std::string> alerts() {
    std::vector<std::string> texts;
    for (const auto& alert : plugin.host.user().shown()) texts.push_back(alert.text);
    return texts;
  }
};
