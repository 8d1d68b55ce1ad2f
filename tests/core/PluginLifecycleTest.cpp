// Start-up and shutdown of every plug-in build through its real entry point.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "AIAssert.h"
#include "AIBlockAlloc.h"
#include "AIErrors.h"
#include "AILimits.h"
#include "AINotifier.h"
#include "Host.h"
#include "appkit/Application.h"
#include "appkit/TextField.h"
#include "appkit/WebView.h"
#include "appkit/Window.h"
#include "support/PluginBuilds.h"
#include "support/TempFolder.h"
#include "support/TestHostOptions.h"

namespace fs = std::filesystem;
using kxhost::Host;

namespace {

// In the order the plug-in allocates them at start-up, after the three blocks named in the test
// itself. The comparison is of ordered lists, so a new record block belongs here at the place
// where it is allocated.
const std::vector<std::string> kRecordBlocks = {
    "_3DTFilterParams",  "BorderPGParams",      "CirclePGParams", "CutoutPGParams", "EmbossPGParams",
    "ExplosionPGParams", "FramePGParams",       "GalaxyPGParams", "GenerationPGParams", "MetaBrushPGParams",
    "NeonPGParams",      "ReflectionsPGParams", "ShadowPGParams", "TilingPGParams", "TrailPGParams",
};

// In the order the host lists them. The started type stands twice because the framework registers
// one and the plug-in another, so the list is compared as a sequence with duplicates and not as a
// set.
const std::vector<std::string> kNotificationTypes = {
    "AI Application Started Notifier",          // the framework's own
    "AI Application Started Notifier",
    "AI Document Color Model Changed Notifier",
    "AI Application Shutdown Notifier",
    "AI Document Ruler Unit Changed Notifier",
    "AI Art Selection Changed Notifier",
    "TvLm KALDORIX4 Internal Notifier",
    "AI Document Opened Notifier",
    "AI Document Closed Notifier",
    "AI Document Changed Notifier",
    "AI Art Symbol Set Detailed Change Notifier",
};

class PluginLifecycle : public ::testing::TestWithParam<std::string> {
 protected:
  // Declared before the host, which is built from its path. Members are destroyed in reverse
  // order, so the host also goes before the folder it works in.
  TempFolder home;
  Host host{testHostOptions({home.path()})};
  std::vector<std::string> allocated;

  void SetUp() override {
    // Installed before any test loads the plug-in, so that the allocations of start-up itself are
    // caught.
    host.setLog([this](const std::string& line) {
      const std::string prefix = "allocated block \"";
      // Keeps what stands between the quotes. For a line beginning with allocated block "Buffer",
      // the prefix is 17 characters long and the closing quote is at 23, so the 6 characters from
      // 17 are kept.
      if (line.rfind(prefix, 0) == 0) allocated.push_back(line.substr(prefix.size(), line.find('"', prefix.size()) - prefix.size()));
    });
  }
  fs::path plugin() const { return builtPlugin(GetParam()); }
  fs::path userSettings() const { return home.path() / "User Support" / "KALDORIX5 User Settings"; }
};

TEST_P(PluginLifecycle, StartsRunsAndStopsLeavingNothingBehind) {
  ASSERT_EQ(host.loadPlugin(plugin()), kNoErr);
  EXPECT_EQ(host.pluginName, "KALDORIX5");

  // "buffer" carries the default preset files into the user settings folder.
  std::vector<std::string> expected = {"KALDORIX4Globals", "Buffer", "buffer"};
  // 3 names and 15 record blocks make 18 allocations. "Buffer" and "buffer" are two different
  // blocks, told apart by case alone.
  expected.insert(expected.end(), kRecordBlocks.begin(), kRecordBlocks.end());
  EXPECT_EQ(allocated, expected);

  std::vector<std::string> types;
  for (const auto& n : host.notifiers()) types.push_back(n.type);
  EXPECT_EQ(types, kNotificationTypes);
  EXPECT_TRUE(fs::is_directory(userSettings()));
  // The delivered default settings, one preset file per feature, are set up there.
  const auto files = [](const fs::path& folder) {
    // Counts the direct entries only; the default-constructed iterator is the end. A folder that
    // does not exist makes the first iterator throw, which ends the test as a failure.
    return std::distance(fs::directory_iterator(folder), fs::directory_iterator());
  };
  // The user's folder must hold as many files as the delivered one below, so adding a preset file
  // to the delivery changes both numbers.
  EXPECT_EQ(files(userSettings()), 37);
  EXPECT_EQ(files(plugin().parent_path() / "KALDORIX5_Default_Settings_US"), 37);

  ASSERT_EQ(host.startApplication(), kNoErr);
  EXPECT_EQ(host.cursorManagersLive(), 1);
  // The checks after this look at what is left once the plug-in has gone, which the host can still
  // tell because it outlives it.
  ASSERT_EQ(host.quitApplication(), kNoErr);
  EXPECT_EQ(host.cursorManagersLive(), 0);
  EXPECT_FALSE(host.pluginLoaded());
  EXPECT_TRUE(host.leakedBlocks().empty());
  EXPECT_TRUE(host.acquisitions().empty());
  EXPECT_TRUE(host.user().shown().empty());
}

TEST_P(PluginLifecycle, TheApplicationStartedNotificationArrivingTwiceDoesItsWorkOnce) {
  ASSERT_EQ(host.loadPlugin(plugin()), kNoErr);
  ASSERT_EQ(host.startApplication(), kNoErr);
  ASSERT_EQ(host.startApplication(), kNoErr);
  // Counts managers made, not those alive: one made by the second notification and released again
  // would leave the live count at 1 and go unnoticed.
  EXPECT_EQ(host.cursorManagersMade(), 1);
  ASSERT_EQ(host.quitApplication(), kNoErr);
  EXPECT_TRUE(host.leakedBlocks().empty());
}

TEST_P(PluginLifecycle, ShutsDownCleanlyWithoutTheApplicationHavingStarted) {
  ASSERT_EQ(host.loadPlugin(plugin()), kNoErr);
  ASSERT_EQ(host.quitApplication(), kNoErr);
  EXPECT_TRUE(host.leakedBlocks().empty());
  EXPECT_EQ(host.cursorManagersMade(), 0);
}

// A session whose saves wait for no flush (kxhost's --no-flush) rewrites the
// preset files without one too, and one whose saves do, with one.
TEST_P(PluginLifecycle, ItsPresetFilesFollowTheHostsDurability) {
  ASSERT_EQ(host.loadPlugin(plugin()), kNoErr);
  // Held open, so that the next host starts this same copy of the plug-in.
  void* library = dlopen(plugin().c_str(), RTLD_NOW | RTLD_NOLOAD);
  // RTLD_NOLOAD loads nothing and answers null unless this very file is already in the process.
  // The handle it gives adds a reference, which dlclose must give back.
  ASSERT_NE(library, nullptr);
  const auto* synced = static_cast<const bool*>(dlsym(library, kxhost::kPluginFilesSyncedName));
  ASSERT_NE(synced, nullptr);
  EXPECT_FALSE(*synced);
  ASSERT_EQ(host.quitApplication(), kNoErr);
  {
    // A home of its own, so that the second session does not start on files the first one left.
    TempFolder flushedHome;
    Host flushed({.root = flushedHome.path(), .durability = kxhost::Durability::flushed});
    ASSERT_EQ(flushed.loadPlugin(plugin()), kNoErr);
    // Read through the pointer taken in the first session. That works only because the handle kept
    // the library in place while the first host quit, so both hosts set the same variable.
    EXPECT_TRUE(*synced);
    EXPECT_EQ(flushed.quitApplication(), kNoErr);
  }
  dlclose(library);
}

// Its preset files wait for another's lock as long as the host's saves do.
TEST_P(PluginLifecycle, ItsPresetFilesWaitForLocksAsLongAsTheHostsSaves) {
  TempFolder waitingHome;
  // An uneven figure, so that a wait left at a round default would not match.
  Host waiting(testHostOptions({.root = waitingHome.path(), .wait = std::chrono::milliseconds(1234)}));
  ASSERT_EQ(waiting.loadPlugin(plugin()), kNoErr);
  void* library = dlopen(plugin().c_str(), RTLD_NOW | RTLD_NOLOAD);
  ASSERT_NE(library, nullptr);
  const auto* wait = static_cast<const int*>(dlsym(library, kxhost::kPluginLockWaitName));
  ASSERT_NE(wait, nullptr);
  EXPECT_EQ(*wait, 1234);
  EXPECT_EQ(waiting.quitApplication(), kNoErr);
  dlclose(library);
}

TEST_P(PluginLifecycle, ARefusedSuiteStopsStartUpAndLeavesNothingRegistered) {
  host.refuseSuite(kAINotifierSuite);
  EXPECT_EQ(host.loadPlugin(plugin()), kPluginStartupErr);
  EXPECT_FALSE(host.pluginLoaded());
  EXPECT_TRUE(host.notifiers().empty());
  // Suites acquired before the refused one must have been released again.
  EXPECT_TRUE(host.acquisitions().empty());
}

TEST_P(PluginLifecycle, AFailedAllocationStopsStartUpWithoutLeaking) {
  // The first block, the second, and one from the middle of the records: NeonPGParams is the 14th
  // of 18, so 13 blocks already made have to be freed.
  for (const char* block : {"KALDORIX4Globals", "Buffer", "NeonPGParams"}) {
    SCOPED_TRACE(block);
    // The same host serves all three rounds, so each later round also shows that a failed start
    // can be followed by another attempt.
    host.blocks().failNextAllocationNamed(block);
    EXPECT_EQ(host.loadPlugin(plugin()), kPluginStartupErr);
    EXPECT_TRUE(host.leakedBlocks().empty());
    EXPECT_TRUE(host.notifiers().empty());
  }
}

TEST_P(PluginLifecycle, StartsWithoutTheDefaultSettingsFolder) {
  TempFolder bare;
  const fs::path lonely = bare.path() / plugin().filename();
  // Only the plug-in file is copied, so the folder of default settings is not beside it.
  fs::copy_file(plugin(), lonely);
  ASSERT_EQ(host.loadPlugin(lonely), kNoErr);
  EXPECT_EQ(host.notifiers().size(), kNotificationTypes.size());
  EXPECT_FALSE(fs::exists(userSettings()));
  ASSERT_EQ(host.startApplication(), kNoErr);
  ASSERT_EQ(host.quitApplication(), kNoErr);
  EXPECT_TRUE(host.leakedBlocks().empty());
}

// The help panel and the About window of every build, with the help pages
// delivered beside it; the panel's place is kept when the host quits.
TEST_P(PluginLifecycle, ShowsHelpAndTheAboutWindow) {
  ASSERT_EQ(host.loadPlugin(plugin()), kNoErr);
  ASSERT_EQ(host.chooseMenuItem("Help"), kNoErr);
  std::vector<kxhost::HostPanel*> panels = host.panels().panels();
  ASSERT_EQ(panels.size(), 1u);
  EXPECT_TRUE(panels[0]->isShown());
  const appkit::WebLoad* page = panels[0]->container().find<appkit::WebView>("webView").currentPage();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(fs::path(page->url).filename(), "index.html");
  EXPECT_TRUE(host.user().shown().empty());

  std::string version;
  // Queued before the flyout item is chosen, because the window is modal: the script has to be
  // waiting when it opens, and has run by the time the choice returns.
  appkit::Application::shared().queueModal(
      appkit::ModalScript("About KALDORIX5")
          .then([&](appkit::Window& w) { version = w.find<appkit::TextField>("versionLabel").stringValue(); })
          .click("okBtn"));
  ASSERT_TRUE(panels[0]->chooseFlyoutItem(6));
  // Tests the beginning only, so the label may go on after the number.
  EXPECT_EQ(version.rfind("Version 5.2.5", 0), 0u);
  EXPECT_TRUE(appkit::Application::shared().modalFailures().empty());
  ASSERT_EQ(host.quitApplication(), kNoErr);
  EXPECT_TRUE(host.preferences().get<AIPoint>("__TvLm_KALDORIX4Help_v46_PrefsPrefix__", "Location").has_value());
  EXPECT_TRUE(host.leakedBlocks().empty());
}

std::string testName(std::string text) {
  // Test names may hold only letters, digits and underscores, so KALDORIX5-CC2019 becomes
  // KALDORIX5_CC2019. The cast is needed because isalnum is undefined for negative char values.
  std::replace_if(text.begin(), text.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
  return text;
}

INSTANTIATE_TEST_SUITE_P(Builds, PluginLifecycle, ::testing::ValuesIn(testedBuilds()),
                         [](const auto& info) { return testName(info.param); });

// Only the reference build asks again, at the alternative version, for a suite
// the host refused.
struct RetryCase {
  // Must be spelled exactly as in the list of tested builds, or the case is dropped without a
  // word.
  const char* build;
  const char* suite;
  int32_t refusedVersion;  // 0: every version
  AIErr expected;
};

class SuiteRetry : public ::testing::TestWithParam<RetryCase> {};

// The cases of the builds this binary was made for.
std::vector<RetryCase> retryCasesOfThisVariant(std::initializer_list<RetryCase> all) {
  const auto builds = testedBuilds();
  std::vector<RetryCase> out;
  for (const RetryCase& c : all)
    if (std::find(builds.begin(), builds.end(), c.build) != builds.end()) out.push_back(c);
  return out;
}

TEST_P(SuiteRetry, EachBuildAsksForItsOwnSuites) {
  const RetryCase& c = GetParam();
  TempFolder home;
  Host host(testHostOptions({home.path()}));
  host.refuseSuite(c.suite, c.refusedVersion);
  EXPECT_EQ(host.loadPlugin(builtPlugin(c.build)), c.expected);
  // Only a plug-in that started has a session to quit and blocks to account for.
  if (c.expected == kNoErr) {
    EXPECT_EQ(host.quitApplication(), kNoErr);
    EXPECT_TRUE(host.leakedBlocks().empty());
  }
}

// A refusal of version 3 alone is survived where another version is asked for, as KALDORIX5-CC
// does for the block allocation suite. With 0 no version is granted, so kNoErr there means that
// the build starts without the suite, as all four do without the action manager.
INSTANTIATE_TEST_SUITE_P(Builds, SuiteRetry,
                         ::testing::ValuesIn(retryCasesOfThisVariant({
                                           RetryCase{"KALDORIX5-CC", kAIBlockAllocSuite, 3, kNoErr},
                                           RetryCase{"KALDORIX5-CC2019", kAIBlockAllocSuite, 3, kPluginStartupErr},
                                           RetryCase{"KALDORIX5-CC2020", kAIBlockAllocSuite, 3, kPluginStartupErr},
                                           RetryCase{"KALDORIX5_CS6", kAIBlockAllocSuite, 2, kPluginStartupErr},
                                           RetryCase{"KALDORIX5-CC", kAILimitsSuite, 0, kNoErr},
                                           RetryCase{"KALDORIX5_CS6", kAIAssertionSuite, 0, kNoErr},
                                           RetryCase{"KALDORIX5-CC2019", kAILimitsSuite, 0, kPluginStartupErr},
                                           RetryCase{"KALDORIX5-CC2020", kAIAssertionSuite, 0, kPluginStartupErr},
                                           RetryCase{"KALDORIX5-CC", kAIActionManagerSuite, 0, kNoErr},
                                           RetryCase{"KALDORIX5-CC2019", kAIActionManagerSuite, 0, kNoErr},
                                           RetryCase{"KALDORIX5-CC2020", kAIActionManagerSuite, 0, kNoErr},
                                           RetryCase{"KALDORIX5_CS6", kAIActionManagerSuite, 0, kNoErr}})),
                         [](const auto& info) {
                           // The version is part of the name so that one build and suite can be
                           // listed with several refused versions without two tests sharing a
                           // name.
                           return testName(std::string(info.param.build) + "_refused_" + info.param.suite + "_" +
                                           std::to_string(info.param.refusedVersion));
                         });

}  // namespace
