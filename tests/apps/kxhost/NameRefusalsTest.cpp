// A name a script gets wrong is refused naming the ones that would have been
// taken, with the nearest as a hint when it is close; a code the plug-in
// answers is printed with its meaning. Each case's script, run with the
// plug-in started, and the message its last line gives.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "core/InProcessPlugin.h"
#include "script/ScriptRunner.h"

namespace {

// Runs a table of scripts that must fail, one test for each, and compares the last line printed
// with the message expected. The fixture starts the plug-in and then the application, the test
// runs the script and cuts out its last line, and the teardown quits the application. The messages
// spell out whole lists of items, fields, buttons, tools and events in their order, so adding or
// renaming one of these in the plug-in means changing the cases that list it.
struct ScriptRefusal {
  const char* name;
  std::string script;
  const char* message;  // the last line printed
};

const std::string kWaveWindow = "rect r 0 0 100 100\nselect r\nwindow \"KALDORIX5: Wave Effect\"\n";

// Names must match in case too: 'arc' is refused with 'Arc' as the hint, while 'Nope' is close to
// nothing and gets none. The hint can be a name the list does not show: a menu item is also found
// by its internal name though the list gives titles, and an action event by its title though the
// list gives internal names. The last two cases have no wrong name: one plays an event that was
// never recorded, the other bends a path of no width, which the plug-in answers with an error.
const ScriptRefusal kScriptRefusals[] = {
    {"PopupItem", "menu \"Live 3D Path\"\npopup \"KALDORIX5: Live 3D Path\" whatEffect Nope\n",
     "line 2: no item 'Nope' in the popup 'whatEffect' (its items: \"Simple Rotation\", Twist, Arc, Screw, Twirl, "
     "\"Wave (H/V)\", \"Wave (Z)\", \"Wave (Radial)\", Sphere, \"Torus (Donut)\", Spiral, \"Cylinder / Cone\")"},
    {"PopupItemInAnotherCase", "menu \"Live 3D Path\"\npopup \"KALDORIX5: Live 3D Path\" whatEffect arc\n",
     "line 2: no item 'arc' in the popup 'whatEffect' (did you mean 'Arc'? its items: \"Simple Rotation\", Twist, "
     "Arc, Screw, Twirl, \"Wave (H/V)\", \"Wave (Z)\", \"Wave (Radial)\", Sphere, \"Torus (Donut)\", Spiral, "
     "\"Cylinder / Cone\")"},
    {"RadioCell", "menu \"Live Border\"\nradio \"KALDORIX5: Live Border\" borderStyle inside\n",
     "line 2: no cell 'inside' in the radio matrix 'borderStyle' (did you mean 'Inside'? its cells: Outside, Inside)"},
    {"FlyoutItem", "menu \"Live 3D Path\"\nflyout \"KALDORIX5: Live 3D Path\" \"Default Setting\"\n",
     "line 2: no item 'Default Setting' in the menu of 'KALDORIX5: Live 3D Path' (did you mean 'Default Settings'? "
     "its items: \"Default Settings\", Edit..., \"About this plug-in...\")"},
    {"PanelTitle", "menu \"Live Border\"\npress \"KALDORIX5: Live Bordr\" applyPG\n",
     "line 2: no panel 'KALDORIX5: Live Bordr' (did you mean 'KALDORIX5: Live Border'? the panels: "
     "'KALDORIX5: Live Border')"},
    {"WindowField", kWaveWindow + "  type cycl 3\n  click okBtn\nend\nmenu KALDORIX5_Wave\n",
     "line 7: a step in \"KALDORIX5: Wave Effect\" failed: no field 'cycl' in the window 'KALDORIX5: Wave Effect' "
     "(did you mean 'cycle'? its fields: bendRatio, centerRatio, cycle)"},
    {"WindowButton", kWaveWindow + "  click okBt\nend\nmenu KALDORIX5_Wave\n",
     "line 6: a step in \"KALDORIX5: Wave Effect\" failed: no button 'okBt' in the window 'KALDORIX5: Wave Effect' "
     "(did you mean 'okBtn'? its buttons: wpBtn01, wpBtn02, wpBtn03, wpBtn04, wpBtn05, preview_f, helpBtn, "
     "cancelBtn, okBtn)"},
    {"Tool", "tool Warp\n",
     "line 1: no tool 'Warp' (did you mean 'KALDORIX5: Warp Tool'? the tools: \"KALDORIX5: Warp Tool\", "
     "\"KALDORIX5: Wave Tool\", \"KALDORIX5: Lens Tool\", \"KALDORIX5: Craft Tool\", \"KALDORIX5: Roughening "
     "Tool\", \"KALDORIX5: Broom Tool\", \"KALDORIX5: Live3D Rotate Tool\")"},
    {"MenuItem", "menu \"Live Bordr\"\n",
     "line 1: no menu item 'Live Bordr' (did you mean 'Live Border'? the items: \"Live 3D Path\", \"Live Border\", "
     "\"Live Circle\", \"Live Cutout\", \"Live Emboss\", \"Live Explosion\", \"Live Frame\", \"Live Galaxy\", "
     "\"Live Generation\", \"Live Neon\", \"Live Reflections\", \"Live Shadow\", \"Live Symbol Path\", "
     "\"Live Tiling\", \"Live Trail\", \"Show Panel\", Help, \"TvLm Fractalize Filter\", KALDORIX4, Warp..., "
     "Wave..., Lens...)"},
    {"MenuItemByItsName", "menu KALDORIX5_Wav\n",
     "line 1: no menu item 'KALDORIX5_Wav' (did you mean 'KALDORIX5_Wave'? the items: \"Live 3D Path\", "
     "\"Live Border\", \"Live Circle\", \"Live Cutout\", \"Live Emboss\", \"Live Explosion\", \"Live Frame\", "
     "\"Live Galaxy\", \"Live Generation\", \"Live Neon\", \"Live Reflections\", \"Live Shadow\", "
     "\"Live Symbol Path\", \"Live Tiling\", \"Live Trail\", \"Show Panel\", Help, \"TvLm Fractalize Filter\", "
     "KALDORIX4, Warp..., Wave..., Lens...)"},
    {"ActionEvent", "play \"Live Bordr\"\n",
     "line 1: no action event named 'Live Bordr' (did you mean 'Live Border'? the events: KdX4_Border_Action, "
     "KdX4_Circle_Action, KdX4_Cutout_Action, KdX4_Emboss_Action, KdX4_Explosion_Action, KdX4_Frame_Action, "
     "KdX4_Galaxy_Action, KdX4_Generation_Action, KdX4_Neon_Action, KdX4_Reflections_Action, "
     "KdX4_DropShadow_Action)"},
    {"PlayWithNothingRecorded", "play \"Live Border\"\n",
     "line 1: nothing of 'Live Border' was recorded to play back (say 'record on' before the step that applies it)"},
    {"ArcOnAVerticalLine",
     "path v \"M 0 0 L 0 100\"\nselect v\nmenu \"Live 3D Path\"\npopup \"KALDORIX5: Live 3D Path\" whatEffect Arc\n"
     "press \"KALDORIX5: Live 3D Path\" applyPG\n",
     "line 5: the plug-in answered '!oVf' (the calculation overflows: the shape cannot be mapped) when the host "
     "announced the changes"},
};

// GoogleTest finds this by the argument's type and prints the case's name in its messages instead
// of the bytes of the struct.
void PrintTo(const ScriptRefusal& r, std::ostream* os) { *os << r.name; }

// GoogleTest makes a new fixture for each case, so no selection, open panel or recorded action
// passes from one to the next. PlayWithNothingRecorded depends on that.
class NameRefusals : public ::testing::TestWithParam<ScriptRefusal> {
 protected:
  void SetUp() override {
    // The plug-in has to be started before the application's own start is announced to it; a
    // failure of either ends the test before its script runs.
    ASSERT_EQ(plugin.start(), kNoErr);
    ASSERT_EQ(plugin.host.startApplication(), kNoErr);
  }
  // Runs after a failed case as well, and checks that a refused script still lets the application
  // quit without an error.
  void TearDown() override { EXPECT_EQ(plugin.host.quitApplication(), kNoErr); }

  InProcessPlugin plugin;
};

TEST_P(NameRefusals, SayWhatWouldHaveBeenTaken) {
  std::istringstream script(GetParam().script);
  std::ostringstream out;
  // The run itself must report failure; printing the right message is not enough.
  EXPECT_FALSE(kxscript::ScriptRunner(plugin.host, out).run(script));
  std::string printed = out.str();
  // The closing line break goes first, or the search below would find it and the last line would
  // come out empty.
  if (!printed.empty() && printed.back() == '\n') printed.pop_back();
  // With a single line rfind gives npos, and npos + 1 wraps to 0, so the whole text is compared.
  // On a mismatch everything printed is shown, not the last line alone.
  EXPECT_EQ(printed.substr(printed.rfind('\n') + 1), GetParam().message) << printed;
}

// The name of a case becomes part of its test's name, so it must be unique in the table and made
// of letters and digits.
INSTANTIATE_TEST_SUITE_P(Scripts, NameRefusals, ::testing::ValuesIn(kScriptRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
