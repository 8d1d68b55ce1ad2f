// The handles kept at registration name what the host registered, by the
// indices the rest of the plug-in uses.
#include <gtest/gtest.h>

#include "InProcessPlugin.h"
#include "core/KALDORIX4Plugin.h"
#include "support/TestHostOptions.h"

namespace {

// Looks the handle up among the host's registered classes and answers "(none)" when it isn't
// found, so a wrong handle fails as a readable name mismatch instead of a null dereference.
std::string className(kxhost::Host& host, AIPluginGroupHandle entry) {
  const auto* found = host.registrations().classes.find(entry);
  return found ? found->name : "(none)";
}

// The first index of v4PGHandles is the platform, 0 for Mac and 1 for Win; the second is the old
// class in registration order. So [1][20] is the Win name of Neon, the twenty-first old class.
TEST(RegistrationHandles, NameTheClassesByTitleIndexAndTheOldClassesByPlatform) {
  InProcessPlugin p;
  ASSERT_EQ(p.start(), kNoErr);
  EXPECT_EQ(className(p.host, g->pgHandles[kPG3DPath]), "KALDORIX4 3DPath  ver5 ");
  EXPECT_EQ(className(p.host, g->pgHandles[kPGNeon]), "KALDORIX4 Neon  ver5 ");
  EXPECT_EQ(className(p.host, g->pgHandles[kPGShadow]), "KALDORIX4 DropShadow  ver5 ");
  EXPECT_EQ(className(p.host, g->pgHandles[kPGSymbolPath]), "KALDORIX4 MetaBrush  ver5 ");
  EXPECT_EQ(className(p.host, g->v4PGHandles[0][0]), "KALDORIX4 3D_SmpleRot  ver4.5 for Mac AICS6");
  EXPECT_EQ(className(p.host, g->v4PGHandles[1][20]), "KALDORIX4 Neon  ver4.5 for Win AICS6");
  EXPECT_EQ(className(p.host, g->v4PGHandles[0][24]), "KALDORIX4 Trail  ver4.5 for Mac AICS6");
  // The 25 old classes fill entries 0 to 24, so entry 25 must stay null for both platforms.
  EXPECT_EQ(g->v4PGHandles[0][25], nullptr);
  EXPECT_EQ(g->v4PGHandles[1][25], nullptr);
}

// A host of version 15 gets old class names without a platform string, so both rows of the table
// must hold the same 25 handles.
TEST(RegistrationHandles, OfAnOlderHostShareTheOldClassesBetweenThePlatforms) {
  TempFolder home;
  InProcessPlugin p;
  // This second host loads the plug-in itself; p.start() is not called, and p only supplies the
  // plug-in folder.
  kxhost::Host older(testHostOptions({.root = home.path(), .appMajorVersion = 15}));
  ASSERT_EQ(older.attachPlugin(PluginMain, p.pluginFolder.path() / "KALDORIX5-CC.so", &presetFilesSynced), kNoErr);
  for (int entry = 0; entry < 25; ++entry) EXPECT_EQ(g->v4PGHandles[0][entry], g->v4PGHandles[1][entry]) << entry;
  EXPECT_EQ(className(older, g->v4PGHandles[1][23]), "KALDORIX4 Tiling  ver4.5 ");
  // 15 current classes and 25 shared old ones make 40, where a host that tells the platforms apart
  // has 15 + 2 * 25 = 65.
  EXPECT_EQ(older.registrations().classes.size(), 40u);
}

TEST(RegistrationHandles, NameTheMenuItemsToolsEffectsAndTheAnnotator) {
  InProcessPlugin p;
  ASSERT_EQ(p.start(), kNoErr);
  const auto& r = p.host.registrations();
  EXPECT_EQ(r.menus.item(g->menuItems[kPGSymbolPath])->text, "Live Symbol Path");
  EXPECT_EQ(r.menus.item(g->menuItems[kShowPanelMenuItem])->text, "Show Panel");
  EXPECT_EQ(r.menus.item(g->menuItems[kHelpMenuItem])->name, "KALDORIX5_17");
  EXPECT_EQ(r.tools.find(g->toolHandles[kToolCraft])->name, "KALDORIX5: Craft Tool");
  EXPECT_EQ(r.tools.find(g->toolHandles[kTool3DRotate])->name, "KALDORIX5: Live3D Rotate Tool");
  // Slots 3 and 7 lie between the indices of registered tools and must stay null.
  EXPECT_EQ(g->toolHandles[3], nullptr);
  EXPECT_EQ(g->toolHandles[7], nullptr);
  EXPECT_EQ(r.liveEffects.find(g->liveEffectHandles[kEffectFractalize])->name, "KALDORIX4");
  EXPECT_EQ(r.liveEffects.find(g->liveEffectHandles[kEffectLens])->name, "KALDORIX5_Lens");
  EXPECT_EQ(r.filters.find(g->filterHandle)->name, "TvLm Fractalize Filter");
  const auto* annotator = r.annotators.find(g->annotatorHandle);
  ASSERT_NE(annotator, nullptr);
  EXPECT_EQ(annotator->name, "KALDORIX4 Annotator");
  EXPECT_FALSE(annotator->active);
  EXPECT_EQ(g->currentPGIndex, kPGNone);
}

}  // namespace
