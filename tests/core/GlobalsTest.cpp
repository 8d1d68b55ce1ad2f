/*
 * Follows the plug-in's global state through its life in an in-process host: the values after
 * start-up, the parameter records and effect controllers that hang off it, and its removal on
 * quitting. Most tests start their own plug-in and end by quitting it, and checks on g have to
 * come before that, since quitting sets g back to null. The index tables are constant data and are
 * tested without a host.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "InProcessPlugin.h"
#include "core/KALDORIX4Plugin.h"
#include "effects/EffectCtrlr.h"
#include "effects/FractalizeEffectCtrlr.h"
#include "effects/LensEffectCtrlr.h"
#include "livegroups/border/BorderPGParams.h"
#include "symbolpath/MetaBrushPGParams.h"
#include "threed/_3DTFilterParams.h"
#include "tools/common/WorkerPool.h"

TEST(Globals, StartValuesAfterStartUp) {
  InProcessPlugin p;
  ASSERT_EQ(p.start(), kNoErr);
  ASSERT_NE(g, nullptr);
  ASSERT_NE(gPlugin, nullptr);
  EXPECT_EQ(g->presetsEnabled, 1);
  EXPECT_EQ(g->currentPGIndex, -1);
  EXPECT_EQ(g->pgObjectIndex, -1);
  EXPECT_EQ(g->currentToolIndex, -1);
  EXPECT_EQ(g->current3DKind, -1);
  EXPECT_EQ(g->helpTitleIndex, -1);
  EXPECT_EQ(g->keepSeed_f, 1);
  EXPECT_EQ(g->dialogOpen_f, 0);
  EXPECT_EQ(g->annotatorActive_f, 0);
  EXPECT_EQ(g->selectingTool_f, 0);
  EXPECT_EQ(g->cursorManager, nullptr);
  for (auto* item : g->menuItems) EXPECT_NE(item, nullptr);  // registered after the start values
  for (auto* tool : g->toolParams) EXPECT_EQ(tool, nullptr);
  // Each action code starts out mapped to itself.
  for (int16_t k = 0; k < kActionCodeCount; ++k) EXPECT_EQ(g->actionCodes[k], k);
  EXPECT_NE(g->longTextBuffer, nullptr);
  // The folder is kept as plain text with its closing slash, so a file name can be appended
  // directly.
  EXPECT_EQ(std::string(g->userSettingsFolder), (p.home.path() / "User Support" / "KALDORIX5 User Settings").string() + "/");
  EXPECT_EQ(g->hostSettingsFolder.path(), p.home.path() / "User Support");
  EXPECT_EQ(g->lastPresetFolder, g->hostSettingsFolder);
  EXPECT_NE(gPlugin->presetCtrlr, nullptr);
  EXPECT_EQ(p.host.quitApplication(), kNoErr);
  EXPECT_EQ(g, nullptr);
}

// The globals belong to the host's thread, the one that set them up: where
// the check is built in, a worker of a round that reads, writes or tests g
// ends the process naming the fault; the host's thread goes on using them.
TEST(Globals, AWorkerUsingThemEndsTheProcess) {
#if !KX_GLOBALS_THREAD_CHECK
  GTEST_SKIP() << "built without KX_GLOBALS_THREAD_CHECK";
#else
  // The threadsafe style runs the test again from its start in a new process for each death check,
  // so the child has a plug-in and host thread of its own instead of a fork of a process that may
  // already have threads.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  InProcessPlugin p;
  ASSERT_EQ(p.start(), kNoErr);
  const struct {
    const char* use;
    void (*onWorker)();
  } cases[] = {
      {"read", [] { (void)g->currentPoint; }},
      {"write", [] { g->downPoint.h = 1; }},
      {"test", [] { (void)(g != nullptr); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.use);
    // Item 0 leaves g alone, so the death can come only from item 1 of the two-item round.
    const auto secondWorkerUses = [&c](size_t k) {
      if (k == 1) c.onWorker();
    };
    EXPECT_DEATH(WorkerPool(2).run(2, secondWorkerUses), "g was used from a thread other than the host's");
  }
  // The deaths happened in child processes, so this process still has its globals and can go on
  // using them.
  g->downPoint = {3, 4};
  EXPECT_EQ(g->downPoint.v, 4);
  EXPECT_EQ(p.host.quitApplication(), kNoErr);
#endif
}

// The global record pointers and the pgParams slots must name the same blocks, in block order
// rather than title order. Quitting has to clear the pointers too, or they would still point at
// released records.
TEST(Globals, RecordsAreAllocatedInBlockOrderBehindTheirPointers) {
  InProcessPlugin p;
  ASSERT_EQ(p.start(), kNoErr);
  EXPECT_EQ(g->pgParams[0], g3DTGpp);
  EXPECT_EQ(g->pgParams[1], gBorGpp);
  EXPECT_EQ(g->pgParams[9], gMbrGpp);
  EXPECT_EQ(g->pgParams[10], gNeoGpp);
  EXPECT_EQ(g->pgParams[14], gTraGpp);
  EXPECT_EQ(g3DTGpp->whatEffect, -1);
  for (int k = 0; k < kPGCount; ++k) {
    size_t size = 0;
    // Asking the host for the size succeeds only for a block it knows, which shows that the slot
    // holds a real allocation.
    EXPECT_EQ(p.host.blocks().size(g->pgParams[k], &size), kNoErr) << k;
  }
  ASSERT_EQ(p.host.quitApplication(), kNoErr);
  EXPECT_EQ(g3DTGpp, nullptr);
  EXPECT_EQ(gBorGpp, nullptr);
  EXPECT_EQ(gTraGpp, nullptr);
}

TEST(Globals, IndexTablesMapTitlesToBlocks) {
  // The symbol path's record comes before Neon's in block order.
  EXPECT_EQ(pgBlockIndex[kPGSymbolPath], 9);
  EXPECT_EQ(pgBlockIndex[kPGNeon], 10);
  // Titles and blocks are ordered differently, so pgBlockIndex leads from a title to its record. A
  // title "Live X" must reach the block "XPGParams"; the symbol path and the 3D path are the two
  // exceptions, with block names that don't follow from their titles.
  for (int t = 0; t < kPGCount; ++t) {
    const std::string title = pgTitle[t];
    std::string stem = title.substr(5);  // drop "Live "
    std::string block = pgRecordBlockName[pgBlockIndex[t]];
    if (t == kPGSymbolPath) { EXPECT_EQ(block, "MetaBrushPGParams"); }
    else if (t == kPG3DPath) { EXPECT_EQ(block, "_3DTFilterParams"); }
    else EXPECT_EQ(block, stem + "PGParams") << t;
  }
  EXPECT_EQ(std::string(toolTitle3[0]), "KALDORIX5: Live3D Rotate Tool");
  EXPECT_EQ(toolHelpIndex[kToolBroom], 9);
  EXPECT_EQ(std::string(effectMenuStr[kEffectFractalize][1]), "KALDORIX4");
}

// Start-up alone creates no controllers; the application-started step does, and the shutdown
// notification removes them before the plug-in itself quits.
TEST(Globals, EffectControllersLiveFromApplicationStartToShutdown) {
  InProcessPlugin p;
  ASSERT_EQ(p.start(), kNoErr);
  for (auto* c : gPlugin->effectCtrlrs) EXPECT_EQ(c, nullptr);
  ASSERT_EQ(p.host.startApplication(), kNoErr);
  EffectCtrlr* fractalize = gPlugin->effectCtrlrs[kEffectFractalize];
  ASSERT_NE(fractalize, nullptr);
  EXPECT_NE(dynamic_cast<FractalizeEffectCtrlr*>(fractalize), nullptr);
  EXPECT_NE(dynamic_cast<LensEffectCtrlr*>(gPlugin->effectCtrlrs[kEffectLens]), nullptr);
  EXPECT_EQ(gPlugin->effectCtrlrs[kEffectLens]->goFilter(nullptr), kNotAvailableErr);
  // A second application start must keep the existing controller, so the pointer taken earlier has
  // to match.
  ASSERT_EQ(p.host.startApplication(), kNoErr);
  EXPECT_EQ(gPlugin->effectCtrlrs[kEffectFractalize], fractalize);

  ASSERT_EQ(p.host.postNotification(kAIApplicationShutdownNotifier), kNoErr);
  for (auto* c : gPlugin->effectCtrlrs) EXPECT_EQ(c, nullptr);
  EXPECT_EQ(g->cursorManager, nullptr);
  EXPECT_EQ(p.host.quitApplication(), kNoErr);
}

TEST(Globals, PresetsAreDisabledWithoutTheDefaultSettingsFolder) {
  InProcessPlugin p;
  // The folder has to go before start(), because presets are enabled or disabled during start-up.
  // Its absence is no error: start-up succeeds, shows no alert and leaves the user settings path
  // empty.
  std::filesystem::remove_all(p.pluginFolder.path() / "KALDORIX5_Default_Settings_US");
  ASSERT_EQ(p.start(), kNoErr);
  EXPECT_EQ(g->presetsEnabled, 0);
  EXPECT_STREQ(g->userSettingsFolder, "");
  EXPECT_TRUE(p.host.user().shown().empty());
  EXPECT_EQ(p.host.quitApplication(), kNoErr);
}

TEST(Globals, AReloadPutsThePluginObjectBackInUse) {
  InProcessPlugin p;
  ASSERT_EQ(p.start(), kNoErr);
  KALDORIX4Plugin* plugin = gPlugin;
  // Clearing the pointer imitates a freshly loaded module whose globals are lost. The reload
  // message must bring back the same object, not build a second one.
  gPlugin = nullptr;
  SPAccessMessage message{};
  EXPECT_EQ(p.host.send(kSPAccessCaller, kSPAccessReloadSelector, &message.d), kNoErr);
  EXPECT_EQ(gPlugin, plugin);
  EXPECT_EQ(p.host.quitApplication(), kNoErr);
}

TEST(Globals, AMessageNobodyHandlesIsAnsweredUnhandled) {
  InProcessPlugin p;
  ASSERT_EQ(p.start(), kNoErr);
  SPMessageData message{};
  EXPECT_EQ(p.host.send("Some Caller", "Some Selector", &message), kUnhandledMsgErr);
  EXPECT_EQ(p.host.quitApplication(), kNoErr);
}
