// The plug-in started with the tests' own feature plugged in (AmountFeature.h)
// and its preset files laid down: Border with three user presets, Circle and
// the Wave tool with none, the Warp tool with two. Every modal window and
// question must have been answered by the end of a test.
#pragma once
#include <string>
#include <vector>

#include "AmountFeature.h"
#include "Panels.h"
#include "UiTest.h"
#include "core/PresetTestSupport.h"
#include "ui/TvLmKdX5TableView.h"

inline bool operator==(const AIPoint& a, const AIPoint& b) { return a.h == b.h && a.v == b.v; }
inline void PrintTo(const AIPoint& p, std::ostream* os) { *os << "(" << p.h << ", " << p.v << ")"; }

inline const std::string kBorderFile = "KALDORIX4_PST_Border.txt";
inline const std::string kCircleFile = "KALDORIX4_PST_Circle.txt";
inline const std::string kWarpFile = "KALDORIX4_PST_WarpTool.txt";
inline const std::string kWaveFile = "KALDORIX4_PST_WaveTool.txt";

class ControllerTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    addAmountNibs(*bundle);
    featureLog().clear();
    gRecordsGiven.clear();
    lay(kBorderFile, 3);
    lay(kCircleFile, 0);
    lay(kWarpFile, 2);
    lay(kWaveFile, 0);
  }
  void TearDown() override {
    EXPECT_TRUE(appkit::Application::shared().modalFailures().empty());
    EXPECT_TRUE(user().unanswered().empty());
    EXPECT_EQ(appkit::Application::shared().queuedModalCount(), 0u);
    EXPECT_EQ(plugin.host.quitApplication(), kNoErr);
  }

  void lay(const std::string& file, int users) {
    writeFile(plugin.userSettings() / file, presetTextWithUsers(file, users));
  }
  std::string file(const std::string& name) const { return readFile(plugin.userSettings() / name); }
  kxhost::ScriptedUser& user() { return plugin.host.user(); }
  kxhost::HostPanel& pgPanel() { return hosted(gPlugin->pgPanel); }
  kxhost::HostPanel& toolPanel() { return hosted(gPlugin->toolPanel); }
  kxhost::HostPanel& helpPanel() { return hosted(gPlugin->helpPanel); }
  std::vector<std::string> alerts() {
    std::vector<std::string> out;
    for (const auto& shown : user().shown()) out.push_back(shown.text);
    return out;
  }
  // The titles of a flyout's items, separators as "-", disabled items in brackets.
  static std::vector<std::string> items(const kxhost::HostPanel& panel) {
    std::vector<std::string> out;
    for (const kxhost::FlyoutItem& item : panel.flyout()->items()) {
      std::string title = item.separator ? "-" : item.title;
      out.push_back(item.enabled ? title : "[" + title + "]");
    }
    return out;
  }
  AmountFeaturePlugged feature;
  // Shows Live Border as the menu does.
  void showBorder() { ASSERT_EQ(plugin.host.chooseMenuItem("Live Border"), kNoErr); }
};
