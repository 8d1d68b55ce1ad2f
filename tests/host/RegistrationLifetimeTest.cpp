// What a plug-in registered lives as long as the plug-in, and can be listed.
#include "AIAnnotator.h"
#include "AIErrors.h"
#include "AIMenu.h"
#include "AINotifier.h"
#include "AIPluginGroup.h"
#include "AITool.h"
#include "FakePlugin.h"
#include "RegistrationReport.h"

namespace {

// Fixture for the registration tests. The suite pointers are fetched while the fixture is
// constructed, after the inherited `plugin` exists, so a start-up handler can use them as soon as
// it runs. Handlers are set before attach(), because the registering happens inside that call.
class RegistrationLifetime : public HostWithFakePlugin {
 protected:
  const AIPluginGroupSuite* classes = plugin.suite<AIPluginGroupSuite>(kAIPluginGroupSuite, 6);
  const AIMenuSuite* menus = plugin.suite<AIMenuSuite>(kAIMenuSuite, 9);
  const AIToolSuite* tools = plugin.suite<AIToolSuite>(kAIToolSuite, 14);
  const AIAnnotatorSuite* annotators = plugin.suite<AIAnnotatorSuite>(kAIAnnotatorSuite, 5);
  const AINotifierSuite* notifiers = plugin.suite<AINotifierSuite>(kAINotifierSuite, 5);

  // One of each; the start-up's answer is `result`.
  void registerOneOfEach(AIErr result) {
    // Setting the handler registers nothing yet; attach() runs it later. `result` is therefore
    // captured by value, since the parameter is gone by then. The checks inside are EXPECT and not
    // ASSERT, because ASSERT returns void and this lambda returns an error code.
    plugin.onStartup = [this, result] {
      AIPluginGroupHandle entry = nullptr;
      AIMenuItemHandle item = nullptr;
      AIToolHandle tool = nullptr;
      AIAnnotatorHandle annotator = nullptr;
      AINotifierHandle notifier = nullptr;
      // These values come back in the listing: 1 and 0 as "version 1.0", the text as the
      // description, and the 4 passed to AddAIPluginGroup as "options 4".
      const AIAddPluginGroupData group{1, 0, "a ring"};
      const AIPlatformAddMenuItemData menuData{"Window Utilities", "Ring"};
      // kNoTool in both places asks for a new group and a new toolset, which the listing shows as
      // group 0 and toolset 0 for this first tool. The 1 and 2 appear there as "icons 1/2".
      const AIAddToolData toolData{"Ring Tool", "Ring Tool", 1, 2, kNoTool, kNoTool};
      EXPECT_EQ(classes->AddAIPluginGroup(plugin.self, "Ring", &group, 4, &entry), kNoErr);
      EXPECT_EQ(menus->AddMenuItem(plugin.self, "Ring_00", &menuData, 1, &item), kNoErr);
      EXPECT_EQ(tools->AddTool(plugin.self, "Ring Tool", &toolData, 1, &tool), kNoErr);
      EXPECT_EQ(annotators->AddAnnotator(plugin.self, "Ring Marks", &annotator), kNoErr);
      EXPECT_EQ(notifiers->AddNotifier(plugin.self, "Ring", "Ring Notifier", &notifier), kNoErr);
      // The answer is given after the five calls have succeeded, so a failing start-up leaves the
      // host with something of each kind to take back.
      return result;
    };
  }
};

TEST_F(RegistrationLifetime, APluginDroppedAfterAFailedStartUpLeavesNothingRegistered) {
  registerOneOfEach(kPluginStartupErr);
  EXPECT_EQ(plugin.attach(), kPluginStartupErr);
  EXPECT_FALSE(host.pluginLoaded());
  const auto& r = host.registrations();
  EXPECT_EQ(r.classes.size(), 0u);
  EXPECT_EQ(r.menus.findItem("Ring_00"), nullptr);
  EXPECT_TRUE(r.tools.all().empty());
  EXPECT_EQ(r.annotators.size(), 0u);
  EXPECT_TRUE(host.notifiers().empty());
  // Guards against clearing too much: the plug-in's item has to go without taking the host's menu
  // groups along.
  EXPECT_EQ(r.menus.groups().size(), 3u) << "the host's own menus stay";
}

TEST_F(RegistrationLifetime, AreListedForAPerson) {
  registerOneOfEach(kNoErr);
  ASSERT_EQ(plugin.attach(), kNoErr);
  const std::vector<std::string> lines = kxhost::describeRegistrations(host);
  // Compares whole lines, leading spaces included, so a change to the indentation or wording of
  // the report has to be made here too.
  auto has = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); };
  EXPECT_TRUE(has("plug-in group classes: 1"));
  EXPECT_TRUE(has("  \"Ring\" \"a ring\" version 1.0 options 4"));
  EXPECT_TRUE(has("    item \"Ring_00\" \"Ring\" options 1"));
  EXPECT_TRUE(
      has("  #0 \"Ring Tool\" title \"Ring Tool\" tooltip \"Ring Tool\" icons 1/2 group 0 toolset 0 options 1"));
  EXPECT_TRUE(has("  \"Ring Marks\" active"));
  EXPECT_TRUE(has("  \"Ring\" for \"Ring Notifier\""));
}

TEST_F(RegistrationLifetime, ANotificationCarriesItsDataToTheNotifier) {
  // Declared outside the handler because attach() fills it and the message handler compares
  // against it later.
  AINotifierHandle handle = nullptr;
  plugin.onStartup = [&] { return notifiers->AddNotifier(plugin.self, "Ring", "Ring Notifier", &handle); };
  ASSERT_EQ(plugin.attach(), kNoErr);
  const char* data = "Tool Send Data";
  const void* received = nullptr;
  plugin.onMessage = [&](const FakePlugin::Received&, void* message) {
    auto* m = static_cast<AINotifierMessage*>(message);
    EXPECT_EQ(m->notifier, handle);
    received = m->notifyData;
    return kNoErr;
  };
  ASSERT_EQ(notifiers->Notify("Ring Notifier", const_cast<char*>(data)), kNoErr);
  // Compares addresses, not text: the notifier gets the very pointer given to Notify. It is
  // checked right after that call, so delivery has to happen before Notify returns.
  EXPECT_EQ(received, data);
}

TEST(InjectedFailures, FailTheCallAfterTheSkippedOnesOnce) {
  kxhost::InjectedFailures failures;
  // A skip count of 2 lets two AddTool calls pass, fails the third and is then used up, so the
  // fourth passes. The AddMenuItem call before them does not count as a skip; if it did, the
  // second AddTool would fail.
  failures.add("AddTool", kx_fourcc("TOOL"), 2);
  EXPECT_EQ(failures.take("AddMenuItem"), kNoErr);
  EXPECT_EQ(failures.take("AddTool"), kNoErr);
  EXPECT_EQ(failures.take("AddTool"), kNoErr);
  EXPECT_EQ(failures.take("AddTool"), kx_fourcc("TOOL"));
  EXPECT_EQ(failures.take("AddTool"), kNoErr);
}

}  // namespace
