// What each build registers with the host and how a failed registration ends
// its start-up, through the built plug-ins' entry point.
#include <gtest/gtest.h>

#include <algorithm>

#include "AIErrors.h"
#include "Host.h"
#include "support/PluginBuilds.h"
#include "support/TempFolder.h"
#include "support/TestHostOptions.h"

using kxhost::Host;

namespace {

// Joins the fields with " | ". An empty later field still gets its separator, so columns keep
// their place, but an empty first field would lose the one after it; the rows here start with a
// kind name, which avoids that.
std::string row(std::initializer_list<std::string> fields) {
  std::string out;
  for (const std::string& f : fields) out += (out.empty() ? "" : " | ") + f;
  return out;
}

// Everything registered, a row per thing, in registration order within each kind.
std::vector<std::string> registered(const Host& host) {
  const auto& r = host.registrations();
  std::vector<std::string> rows;
  for (const auto* c : r.classes.all())
    rows.push_back(row({"class", c->name, c->description, c->displayName, std::to_string(c->options)}));
  for (const auto* i : r.menus.items()) {
    // The column stays empty for an item without automatic enabling. The filter's item, with a
    // selected count of 2, reads "enabled while selected 2".
    std::string update = i->autoUpdate.action ? "enabled while selected " + std::to_string(i->autoUpdate.selected) : "";
    rows.push_back(row({"menu item", i->name, i->text, i->group, std::to_string(i->options), update}));
  }
  for (const auto* f : r.filters.all()) rows.push_back(row({"filter", f->name, f->category, f->title}));
  for (const auto* e : r.liveEffects.all())
    rows.push_back(row({"live effect", e->name, e->title, std::to_string(e->majorVersion),
                        std::to_string(e->prefersAsInput), std::to_string(e->styleFilterFlags)}));
  for (const auto* t : r.tools.all())
    rows.push_back(
        row({"tool", t->name, t->title, t->tooltip, std::to_string(t->iconResID), std::to_string(t->darkIconResID),
             std::to_string(t->group), std::to_string(t->toolset), std::to_string(t->options)}));
  for (const auto* a : r.annotators.all())
    rows.push_back(row({"annotator", a->name, a->active ? "active" : "inactive"}));
  // Notifiers are listed by the host itself, not by its registrations object, and come last;
  // expectedRegistrations must keep the same order of kinds.
  for (const auto& n : host.notifiers()) rows.push_back(row({"notifier", n.name, n.type}));
  return rows;
}

// Each row holds name, description and display name, in the order of registration, because the
// test compares whole lists. The names differ from the titles in places: MetaBrush is shown as
// Live Symbol Path and stands tenth here, while its menu item is the thirteenth.
const char* const kCurrentClasses[][3] = {
    {"KALDORIX4 3DPath  ver5 ", "KALDORIX5 Live 3D Path ver5 ", "KALDORIX5: Live 3D Path"},
    {"KALDORIX4 Border  ver5 ", "KALDORIX5 Live Border ver5 ", "KALDORIX5: Live Border"},
    {"KALDORIX4 Circle  ver5 ", "KALDORIX5 Live Circle ver5 ", "KALDORIX5: Live Circle"},
    {"KALDORIX4 Cutout  ver5 ", "KALDORIX5 Live Cutout ver5 ", "KALDORIX5: Live Cutout"},
    {"KALDORIX4 Emboss  ver5 ", "KALDORIX5 Live Emboss ver5 ", "KALDORIX5: Live Emboss"},
    {"KALDORIX4 Explosion  ver5 ", "KALDORIX5 Live Explosion ver5 ", "KALDORIX5: Live Explosion"},
    {"KALDORIX4 Frame  ver5 ", "KALDORIX5 Live Frame ver5 ", "KALDORIX5: Live Frame"},
    {"KALDORIX4 Galaxy  ver5 ", "KALDORIX5 Live Galaxy ver5 ", "KALDORIX5: Live Galaxy"},
    {"KALDORIX4 Generation  ver5 ", "KALDORIX5 Live Generation ver5 ", "KALDORIX5: Live Generation"},
    {"KALDORIX4 MetaBrush  ver5 ", "KALDORIX5 Live Symbol Path ver5 ", "KALDORIX5: Live Symbol Path"},
    {"KALDORIX4 Neon  ver5 ", "KALDORIX5 Live Neon ver5 ", "KALDORIX5: Live Neon"},
    {"KALDORIX4 Reflections  ver5 ", "KALDORIX5 Live Reflections ver5 ", "KALDORIX5: Live Reflections"},
    {"KALDORIX4 DropShadow  ver5 ", "KALDORIX5 Live Shadow ver5 ", "KALDORIX5: Live Shadow"},
    {"KALDORIX4 Tiling  ver5 ", "KALDORIX5 Live Tiling ver5 ", "KALDORIX5: Live Tiling"},
    {"KALDORIX4 Trail  ver5 ", "KALDORIX5 Live Trail ver5 ", "KALDORIX5: Live Trail"},
};

// The previous generation's name and description up to the platform string;
// the descriptions of the effects (not those of the 3D kinds) carry it too.
const struct {
  // The trailing space belongs to the name, since the platform is appended directly: "KALDORIX4
  // Neon  ver4.5 " becomes "KALDORIX4 Neon  ver4.5 for Win AICS6". On a host older than 16 nothing
  // is appended and the space stays at the end.
  const char* name;
  const char* description;
  bool descriptionTakesPlatform;
} kOldClasses[] = {
    {"KALDORIX4 3D_SmpleRot  ver4.5 ", "KALDORIX4 Live 3D Transform Simple Rotation", false},
    {"KALDORIX4 3D_Twist  ver4.5 ", "KALDORIX4 Live 3D Transform Twist", false},
    {"KALDORIX4 3D_Arc  ver4.5 ", "KALDORIX4 Live 3D Transform Arc", false},
    {"KALDORIX4 3D_Screw  ver4.5 ", "KALDORIX4 Live 3D Transform Screw", false},
    {"KALDORIX4 3D_Twirl  ver4.5 ", "KALDORIX4 Live 3D Transform Twirl", false},
    {"KALDORIX4 3D_WaveHV  ver4.5 ", "KALDORIX4 Live 3D Transform Wave (H/V)", false},
    {"KALDORIX4 3D_WaveZ  ver4.5 ", "KALDORIX4 Live 3D Transform Wave (Z)", false},
    {"KALDORIX4 3D_WaveR  ver4.5 ", "KALDORIX4 Live 3D Transform Wave (Radial)", false},
    {"KALDORIX4 3D_Sphere  ver4.5 ", "KALDORIX4 Live 3D Transform Sphere", false},
    {"KALDORIX4 3D_Torus  ver4.5 ", "KALDORIX4 Live 3D Transform Torus (Donut)", false},
    {"KALDORIX4 3D_Spiral  ver4.5 ", "KALDORIX4 Live 3D Transform Spiral", false},
    {"KALDORIX4 3D_Cylinder  ver4.5 ", "KALDORIX4 Live 3D Transform Cylinder / Cone", false},
    {"KALDORIX4 Border  ver4.5 ", "KALDORIX4 Live Border ver4.5 ", true},
    {"KALDORIX4 Circle  ver4.5 ", "KALDORIX4 Live Circle ver4.5 ", true},
    {"KALDORIX4 Cutout  ver4.5 ", "KALDORIX4 Live Cutout ver4.5 ", true},
    {"KALDORIX4 Emboss  ver4.5 ", "KALDORIX4 Live Emboss ver4.5 ", true},
    {"KALDORIX4 Explosion  ver4.5 ", "KALDORIX4 Live Explosion ver4.5 ", true},
    {"KALDORIX4 Frame  ver4.5 ", "KALDORIX4 Live Frame ver4.5 ", true},
    {"KALDORIX4 Galaxy  ver4.5 ", "KALDORIX4 Live Galaxy ver4.5 ", true},
    {"KALDORIX4 Generation  ver4.5 ", "KALDORIX4 Live Generation ver4.5 ", true},
    {"KALDORIX4 Neon  ver4.5 ", "KALDORIX4 Live Neon ver4.5 ", true},
    {"KALDORIX4 Reflections  ver4.5 ", "KALDORIX4 Live Reflections ver4.5 ", true},
    {"KALDORIX4 DropShadow  ver4.5 ", "KALDORIX4 Live Shadow ver4.5 ", true},
    {"KALDORIX4 Tiling  ver4.5 ", "KALDORIX4 Live Tiling ver4.5 ", true},
    {"KALDORIX4 Trail  ver4.5 ", "KALDORIX4 Live Trail ver4.5 ", true},
};

// The position gives the number in the item's registered name: entry 12 is KALDORIX5_12, Live
// Symbol Path, and entry 17 is KALDORIX5_17, Help. Moving an entry therefore changes which name is
// expected to carry which text.
const char* const kMenuItems[] = {"Live 3D Path",
                                  "Live Border",
                                  "Live Circle",
                                  "Live Cutout",
                                  "Live Emboss",
                                  "Live Explosion",
                                  "Live Frame",
                                  "Live Galaxy",
                                  "Live Generation",
                                  "Live Neon",
                                  "Live Reflections",
                                  "Live Shadow",
                                  "Live Symbol Path",
                                  "Live Tiling",
                                  "Live Trail",
                                  "Show Panel",
                                  "-",
                                  "Help"};

// Builds the rows that registered() should give, kind by kind in the same order. The test compares
// the two vectors whole, so an extra, missing or swapped registration fails as surely as a wrong
// text. Only the platform strings depend on hostMajor, and only the live effect rows on
// styleFilterFlags.
std::vector<std::string> expectedRegistrations(int32_t hostMajor, int32_t styleFilterFlags) {
  std::vector<std::string> rows;
  for (const auto& c : kCurrentClasses) rows.push_back(row({"class", c[0], c[1], c[2], "4"}));
  // Older hosts give both platforms the same names: the second registers nothing new.
  const std::vector<std::string> platforms =
      hostMajor >= 16 ? std::vector<std::string>{"for Mac AICS6", "for Win AICS6"} : std::vector<std::string>{""};
  // The platform is the outer loop: the 25 Mac names come before the first Win name. The failure
  // cases below count on this, as the last Mac class is call 15 + 25 = 40 and the last Win class
  // is call 65.
  for (const std::string& platform : platforms)
    for (const auto& c : kOldClasses)
      rows.push_back(row({"class", c.name + platform,
                          std::string(c.description) + (c.descriptionTakesPlatform ? platform : ""), "", "0"}));
  // The item that will hold the submenu is registered before the 18 items inside it, whose group
  // is KALDORIX5_Gr.
  rows.push_back(row({"menu item", "KALDORIX5_Gr", "KALDORIX5", "ObrikSoftwareDev_Plugins_Gr_Name", "0", ""}));
  for (int i = 0; i < 18; ++i) {
    char name[16];
    // Two digits with a leading zero, so entry 4 gives "KALDORIX5_04". That is 12 characters and a
    // terminator, which fits the 16 bytes.
    std::snprintf(name, sizeof name, "KALDORIX5_%02d", i);
    rows.push_back(row({"menu item", name, kMenuItems[i], "KALDORIX5_Gr", "1", ""}));
  }
  rows.push_back(row({"menu item", "Filter/KALDORIX5", "KALDORIX5", "Filter", "0", ""}));
  rows.push_back(row(
      {"menu item", "TvLm Fractalize Filter", "Fractalize...", "Filter/KALDORIX5", "0", "enabled while selected 2"}));
  rows.push_back(row({"menu item", "Effect/KALDORIX5", "KALDORIX5", "Effect", "0", ""}));
  // Name, title of the live effect, and the shorter title of its menu item. The table is read
  // twice because the four menu items are listed among the menu rows and the effects themselves
  // come after the filter.
  const char* effects[][3] = {{"KALDORIX4", "KALDORIX5 Fractalize...", "Fractalize..."},
                              {"KALDORIX5_Warp", "KALDORIX5 Warp...", "Warp..."},
                              {"KALDORIX5_Wave", "KALDORIX5 Wave...", "Wave..."},
                              {"KALDORIX5_Lens", "KALDORIX5 Lens...", "Lens..."}};
  for (const auto& e : effects) rows.push_back(row({"menu item", e[0], e[2], "Effect/KALDORIX5", "0", ""}));
  rows.push_back(row({"filter", "TvLm Fractalize Filter", "KALDORIX5", "Fractalize..."}));
  for (const auto& e : effects)
    rows.push_back(row({"live effect", e[0], e[1], "1", "7", std::to_string(styleFilterFlags)}));
  // Three toolsets in one group.
  const struct {
    // Serves as name, title and tooltip alike, so one string fills three columns of the row.
    const char* name;
    int icon;
    // Warp, Wave and Lens share toolset 0, Craft, Roughening and Broom toolset 1, and the rotate
    // tool is alone in toolset 2. All are expected in group 0.
    int toolset;
    int options;
  } tools[] = {{"KALDORIX5: Warp Tool", 20000, 0, 1},           {"KALDORIX5: Wave Tool", 20001, 0, 1},
               {"KALDORIX5: Lens Tool", 20002, 0, 1},           {"KALDORIX5: Craft Tool", 20003, 1, 1},
               {"KALDORIX5: Roughening Tool", 20004, 1, 1},     {"KALDORIX5: Broom Tool", 20005, 1, 1},
               {"KALDORIX5: Live3D Rotate Tool", 20008, 2, 129}};
  // The dark icon's number is the light one's plus 1000: the Broom Tool's 20005 goes with 21005.
  for (const auto& t : tools)
    rows.push_back(row({"tool", t.name, t.name, t.name, std::to_string(t.icon), std::to_string(t.icon + 1000), "0",
                        std::to_string(t.toolset), std::to_string(t.options)}));
  rows.push_back(row({"annotator", "KALDORIX4 Annotator", "inactive"}));
  // The application started notifier is expected twice, first under the framework's name and then
  // under the plug-in's own, so the two rows are not duplicates.
  rows.push_back(row({"notifier", "Plugin Framework Notifier", "AI Application Started Notifier"}));
  for (const char* type :
       {"AI Application Started Notifier", "AI Document Color Model Changed Notifier",
        "AI Application Shutdown Notifier", "AI Document Ruler Unit Changed Notifier",
        "AI Art Selection Changed Notifier", "TvLm KALDORIX4 Internal Notifier", "AI Document Opened Notifier",
        "AI Document Closed Notifier", "AI Document Changed Notifier", "AI Art Symbol Set Detailed Change Notifier"})
    rows.push_back(row({"notifier", "TvLm_KALDORIX5_Plugin", type}));
  return rows;
}

// Turns everything but letters and digits into underscores, because GoogleTest refuses other
// characters in the name of a parameterized test. The cast to unsigned char matters: std::isalnum
// is undefined for a negative char.
std::string registrationTestName(std::string text) {
  std::replace_if(
      text.begin(), text.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
  return text;
}

// The parameter is the name of a build, and each build runs against three host versions within one
// test.
class Registration : public ::testing::TestWithParam<std::string> {};

// The CS6 build flags its live effects for one more place in an appearance.
TEST_P(Registration, NamesAndCountsAreThoseDocumentsAndUsersMeet) {
  // The flags are compared as decimal text, so a mismatch of the CS6 build prints 131074 for
  // 0x20002.
  const int32_t styleFlags = GetParam() == "KALDORIX5_CS6" ? 0x20002 : 2;
  // Version 15 lies just below the point where the old class names gain a platform string, 16 just
  // on it and 17 above it.
  for (int32_t major : {15, 16, 17}) {
    SCOPED_TRACE("host version " + std::to_string(major));
    // A new folder and a new host for each version keep one round's registrations and files out of
    // the next.
    TempFolder home;
    Host host(testHostOptions({.root = home.path(), .appMajorVersion = major}));
    ASSERT_EQ(host.loadPlugin(builtPlugin(GetParam())), kNoErr);
    EXPECT_EQ(registered(host), expectedRegistrations(major, styleFlags));
  }
}

INSTANTIATE_TEST_SUITE_P(Builds, Registration, ::testing::ValuesIn(testedBuilds()),
                         [](const auto& info) { return registrationTestName(info.param); });

// One registration call made to fail. The failure strikes call number skip + 1 of the function,
// and startup is what loading the plug-in must answer then: kNoErr when the thing is merely left
// out, kPluginStartupErr when start-up ends.
struct RegistrationFailureCase {
  const char* function;
  int skip;  // calls of the function that succeed first
  AIErr startup;
  const char* what;
};

class RegistrationFailure : public ::testing::TestWithParam<RegistrationFailureCase> {};

// Scripts the failure before loading the plug-in, since the registrations happen during the load.
// The rest then depends on the expected answer: a dropped plug-in must leave nothing behind, while
// one that started must still quit properly.
TEST_P(RegistrationFailure, EndsStartUpOrIsLeftOut) {
  const RegistrationFailureCase& c = GetParam();
  TempFolder home;
  Host host(testHostOptions({home.path()}));
  // The injected code differs from kPluginStartupErr, so a case that expects kPluginStartupErr
  // also shows that the host's own code does not come through as the answer.
  host.failures().add(c.function, kx_fourcc("Fail"), c.skip);
  EXPECT_EQ(host.loadPlugin(builtPlugin(testedBuilds().front())), c.startup);
  // After a failed start-up the plug-in is no longer loaded, so there is nothing to quit and leaks
  // can be checked at once.
  if (c.startup != kNoErr) {
    EXPECT_FALSE(host.pluginLoaded());
    EXPECT_TRUE(registered(host).empty()) << "a dropped plug-in keeps no registration";
    EXPECT_TRUE(host.leakedBlocks().empty());
    return;
  }
  // Here the plug-in is running and still holds its memory; the leak check means something only
  // after the application has quit.
  EXPECT_EQ(host.quitApplication(), kNoErr);
  EXPECT_TRUE(host.leakedBlocks().empty());
}

// The skip counts follow the registration order. For AddAIPluginGroup, calls 1 to 15 are the
// current classes, so skip 15 hits the first old class, skip 39 the last Mac one (15 + 25 - 1) and
// skip 64 the last Win one (15 + 50 - 1). In the same way AddLiveEffect with 3 is the last of four
// effects and AddTool with 6 the last of seven tools. Adding a class or tool shifts these numbers.
INSTANTIATE_TEST_SUITE_P(
    Kinds, RegistrationFailure,
    ::testing::Values(RegistrationFailureCase{"AddAIPluginGroup", 0, kNoErr, "a current class is left out"},
                      RegistrationFailureCase{"SetAIPluginGroupDisplayName", 3, kPluginStartupErr, "display name"},
                      RegistrationFailureCase{"AddAIPluginGroup", 15, kNoErr, "an old class other than the last is left out"},
                      RegistrationFailureCase{"AddAIPluginGroup", 39, kPluginStartupErr, "the last old class of a platform"},
                      RegistrationFailureCase{"AddAIPluginGroup", 64, kPluginStartupErr, "the last old class of the other"},
                      RegistrationFailureCase{"AddMenuGroup", 0, kPluginStartupErr, "menu group"},
                      RegistrationFailureCase{"AddMenuGroup", 1, kPluginStartupErr, "menu group again"},
                      RegistrationFailureCase{"AddMenuItem", 0, kPluginStartupErr, "submenu item"},
                      RegistrationFailureCase{"AddMenuItem", 7, kPluginStartupErr, "menu item"},
                      RegistrationFailureCase{"AddMenuGroupAsSubMenu", 0, kPluginStartupErr,
                                  "the submenu itself is not counted, but its items find no group"},
                      RegistrationFailureCase{"AddFilter", 0, kPluginStartupErr, "filter"},
                      RegistrationFailureCase{"GetFilterMenuItem", 0, kPluginStartupErr, "filter menu item"},
                      RegistrationFailureCase{"UpdateMenuItemAutomatically", 0, kPluginStartupErr, "filter enabling"},
                      RegistrationFailureCase{"AddLiveEffect", 3, kPluginStartupErr, "live effect"},
                      RegistrationFailureCase{"AddLiveEffectMenuItem", 0, kPluginStartupErr, "live effect menu item"},
                      RegistrationFailureCase{"GetToolNumberFromName", 4, kPluginStartupErr, "tool placement"},
                      RegistrationFailureCase{"AddTool", 6, kPluginStartupErr, "tool"},
                      RegistrationFailureCase{"AddAnnotator", 0, kPluginStartupErr, "annotator"},
                      RegistrationFailureCase{"SetAnnotatorActive", 0, kPluginStartupErr, "annotator made inactive"},
                      RegistrationFailureCase{"AddNotifier", 5, kPluginStartupErr, "notifier"}),
    [](const auto& info) {
      // The same function appears with several skip counts, so the count is part of the name:
      // AddMenuItem_0 and AddMenuItem_7. Without it the names would collide, which GoogleTest does
      // not allow.
      return registrationTestName(std::string(info.param.function) + "_" + std::to_string(info.param.skip));
    });

// Failing a current class costs only that class: its neighbour is still registered and start-up
// succeeds.
TEST(RegistrationFailure, OfACurrentClassLeavesItsObjectsWithoutAnEffect) {
  TempFolder home;
  Host host(testHostOptions({home.path()}));
  // A skip of 1 lets the 3D Path class through and fails the second one, Border.
  host.failures().add("AddAIPluginGroup", kx_fourcc("Fail"), 1);
  ASSERT_EQ(host.loadPlugin(builtPlugin(testedBuilds().front())), kNoErr);
  EXPECT_EQ(host.registrations().classes.findNamed("KALDORIX4 Border  ver5 "), nullptr);
  EXPECT_NE(host.registrations().classes.findNamed("KALDORIX4 Circle  ver5 "), nullptr);
  // One short of the full 65, so no other class was lost with Border.
  EXPECT_EQ(host.registrations().classes.size(), 64u);
}

TEST(RegistrationFailure, OfTheSubmenuEndsStartUpBeforeAnItemIsAddedToIt) {
  TempFolder home;
  Host host(testHostOptions({home.path()}));
  // Without a skip count the first call fails, and that is the call that makes the submenu.
  host.failures().add("AddMenuGroupAsSubMenu", kx_fourcc("Fail"));
  EXPECT_EQ(host.loadPlugin(builtPlugin(testedBuilds().front())), kPluginStartupErr);
  EXPECT_EQ(host.failures().callCounts()["AddMenuItem"], 1) << "only the item that holds the submenu";
  EXPECT_TRUE(host.leakedBlocks().empty());
}

// The builds that pass cursor numbers to the host show them; the one that
// makes its own cursors shows none through the host.
TEST(ToolCursors, ReachTheHostExceptFromTheBuildThatMakesItsOwn) {
  // Each build gets its own host, which goes through start, tool choice, mouse move and quit
  // before the next build is loaded.
  for (const std::string& build : testedBuilds()) {
    SCOPED_TRACE(build);
    TempFolder home;
    Host host(testHostOptions({home.path()}));
    ASSERT_EQ(host.loadPlugin(builtPlugin(build)), kNoErr);
    ASSERT_EQ(host.startApplication(), kNoErr);
    // The tool must be selected before the mouse moves, as the cursor expected below is the one
    // shown for the Craft Tool.
    ASSERT_EQ(host.selectTool("KALDORIX5: Craft Tool"), kNoErr);
    ASSERT_EQ(host.moveMouse({1, 1}, 0x0800 | 0x0200), kNoErr);
    // Both arms name the vector type because a conditional expression cannot choose between bare
    // braces. For the CS6 build the host must have been asked for no cursor at all, not for a
    // different one.
    const std::vector<int32_t> expected =
        build == "KALDORIX5_CS6" ? std::vector<int32_t>{} : std::vector<int32_t>{16510};
    EXPECT_EQ(host.cursorsShown(), expected);
    EXPECT_EQ(host.quitApplication(), kNoErr);
  }
}

}  // namespace
