// Every host message the plug-in handles, from the host to its owner: one table
// of (what is arranged, the message, the owners reached in order, the result).
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "AIAnnotator.h"
#include "ErrorFunction.h"
#include "RoutedPlugin.h"
#include "core/LiveObjects.h"
#include "framework/Error.h"
#include "threed/_3DTransPGCtrlr.h"
#include "tools/warp/WarpToolParams.h"
#include "ui/KALDORIX5_HelpViewController.h"

using kxhost::Host;

namespace {

// The alert expected when a feature is used while the default settings are absent. The cases
// without them that expect this alert also expect an error as the result.
constexpr const char* kMissingFiles =
    "Unable to find a part of necessary files for KALDORIX 5. Please refer the manual and re-install the plug-in.";
// Marks a value that a case does not compare. It serves for pgObjectIndex and for the cursor table
// in toolCases, and must stay different from the real values of both.
constexpr int16_t kUnchecked = -99;
// An error code that the plug-in has no text for: its alert reads "Unknown error." with the four
// characters Xerr below. Getting it back unchanged shows that the owner's own code reached the
// host.
constexpr AIErr kHandlerErr = kx_fourcc("Xerr");

// One row of the table. The rows are filled by position, so the order of the fields must not
// change; the defaults let a short row stop after reached, and rarer fields are set by name on a
// copy.
struct RouteCase {
  std::string name;
  ErrorFunction<AIErr(Host&)> message;
  // Compared whole with the recorded calls, so order, arguments and number of calls all count; an
  // empty list means that no recording owner may be reached.
  std::vector<std::string> reached;
  AIErr result = kNoErr;
  int16_t pgObjectIndex = kUnchecked;  // after the message
  // Runs once the plug-in has started and a document is open. Alerts it causes are forgotten
  // before the message, but owner calls are not: an arrangement that reaches owners has to clear
  // them itself, as settle and select do.
  std::function<void(Host&)> arrange = [](Host&) {};
  // Runs last, while the plug-in and host still exist, for state that the other fields do not
  // cover.
  std::function<void(Host&)> verify = [](Host&) {};
  // False removes the default settings folder before the plug-in starts, since the routes are
  // tested as start-up found the files.
  bool presetsEnabled = true;
  std::vector<std::string> alerts = {};
};

// GoogleTest finds this by argument lookup and prints the case's name in a failure, where it would
// otherwise dump the bytes of the struct.
void PrintTo(const RouteCase& c, std::ostream* os) { *os << c.name; }

// Sends a plug-in group message for the class given by entry. The art handle is only a made-up
// address, so this works just for routes whose owners record the call without looking into the
// art.
AIErr sendGroup(Host& host, const char* selector, AIPluginGroupHandle entry) {
  AIPluginGroupMessage m{};
  m.entry = entry;
  m.art = foreignHandle<AIArtHandle>();
  return host.send(kCallerAIPluginGroup, selector, &m.d);
}

// The action code travels by address: the cases pass a pointer to an int16_t code, or null to see
// that the handler copes without one.
AIErr sendAction(Host& host, void* userData) {
  DoActionMessage m{};
  m.userData = userData;
  return host.send(kActionCaller, kDoActionSelector, &m.d);
}

AIErr sendFilter(Host& host, const char* selector, AIFilterHandle filter) {
  AIFilterMessage m{};
  m.filter = filter;
  return host.send(kCallerAIFilter, selector, &m.d);
}

// The edit, go and interpolate messages are different structs, but each has the effect and d
// members used here. The caller must name the type that belongs to the selector, as nothing checks
// the pair.
template <typename Message>
AIErr sendLiveEffect(Host& host, const char* selector, AILiveEffectHandle effect) {
  Message m{};
  m.effect = effect;
  return host.send(kCallerAILiveEffect, selector, &m.d);
}

AIErr sendTool(Host& host, const char* selector, AIToolHandle tool) {
  AIToolMessage m{};
  m.tool = tool;
  return host.send(kCallerAITool, selector, &m.d);
}

// Caller and selector are both open so that a case can get either of them wrong while the other
// stays right.
AIErr sendAnnotation(Host& host, const char* caller, const char* selector) {
  AIAnnotatorMessage m{};
  return host.send(caller, selector, &m.d);
}

// Lets the host announce what an arrangement changed in the document, and
// forgets what the announcements reached.
void settle(Host& host) {
  // Idling comes first: clearing the calls before it would leave the announcements' own calls in
  // the record and add them to those of the message under test.
  ASSERT_EQ(host.idle(), kNoErr);
  standIns().calls.clear();
}

// Selects the tool and forgets what that reached.
void select(Host& host, const char* title, AIErr answer = kNoErr) {
  // The expected answer is a parameter because a selection may be refused: without default
  // settings, the Lens Tool answers kCanceledErr and the case goes on from there.
  ASSERT_EQ(host.selectTool(title), answer);
  standIns().calls.clear();
}

// Makes an owner's script that returns a fixed code. The code is captured by value, as the script
// runs long after this call has returned.
ErrorFunction<AIErr()> answer(AIErr code) {
  return [code] { return code; };
}

// What showing a live effect's panel reaches: the effect's controller is made
// and the selection scanned for it, its view refreshed.
std::vector<std::string> effectShown(int16_t effect, std::vector<std::string> before = {"getPGEntry(convert)"}) {
  // Appends to its own copy of before. For effect 3 and the default this gives
  // getPGEntry(convert), make pg 3, pg view sendParameters(9), pg view sendSelectedStatus.
  before.insert(before.end(),
                {"make pg " + std::to_string(effect), "pg view sendParameters(9)", "pg view sendSelectedStatus"});
  return before;
}

// The help page the help panel shows.
std::string helpPageShown() {
  // Needs a help controller to exist, so it fits only after the Help command. Any other kind of
  // view, a missing web view or an empty one gives "", which matches no page name.
  auto* view = dynamic_cast<KALDORIX5_HelpViewController*>(gPlugin->helpCtrlr->viewController);
  // Only the file name of the page's address is compared, so the folder of the installed help does
  // not matter.
  const appkit::WebLoad* page = view && view->webView() ? view->webView()->currentPage() : nullptr;
  return page ? std::filesystem::path(page->url).filename().string() : "";
}

// The code completes the owner's recorded name: "3DT" gives goNotify_3DT and goUpdate_3DT.
const struct {
  PGTitleIndex effect;
  const char* code;
} kClassOwners[] = {
    {kPG3DPath, "3DT"}, {kPGSymbolPath, "Mbr"},
};

constexpr const char* kRotateTool = "KALDORIX5: Live3D Rotate Tool";

// Edits and updates of live objects. An update first passes the conversion from the previous
// generation, even for a current class, while an edit notification goes straight to the owner. The
// conversion's outcome is scripted through standIns().
std::vector<RouteCase> pluginGroupCases() {
  std::vector<RouteCase> cases;
  for (const auto& owner : kClassOwners) {
    // A copy for the lambdas to capture, because they run after this loop is over.
    const PGTitleIndex effect = owner.effect;
    cases.push_back({std::string("notify_") + owner.code,
                     [effect](Host& h) { return sendGroup(h, kSelectorAINotifyEdits, g->pgHandles[effect]); },
                     {std::string("goNotify_") + owner.code},
                     kNoErr,
                     effect});
    cases.push_back({std::string("update_") + owner.code,
                     [effect](Host& h) { return sendGroup(h, kSelectorAIUpdateArt, g->pgHandles[effect]); },
                     {"convertKALDORIX4to5LiveObject", std::string("goUpdate_") + owner.code},
                     kNoErr,
                     effect});
  }
  // A class the plug-in never registered is no error: the message is answered with kNoErr, no
  // owner is reached and the object index ends as kPGNone.
  auto foreignClass = [](Host& h) {
    return sendGroup(h, kSelectorAINotifyEdits, foreignHandle<AIPluginGroupHandle>());
  };
  cases.push_back({"notify_foreign_class", foreignClass, {}, kNoErr, kPGNone});
  // Entry 12 is the old Border class. A declined conversion ends the update there, without an
  // error and without an owner.
  cases.push_back({"update_declined_conversion",
                   [](Host& h) { return sendGroup(h, kSelectorAIUpdateArt, g->v4PGHandles[0][12]); },
                   {"convertKALDORIX4to5LiveObject"},
                   kNoErr,
                   kPGNone,
                   [](Host&) { standIns().conversion = kConversionDeclined; }});
  // An old class, here the Win entry of the simple rotation, is routed by the class that the
  // conversion gives. As convertedClass is the current 3D Path class, the update goes on to
  // goUpdate_3DT and the object index follows it.
  cases.push_back({"update_converted_3d_path",
                   [](Host& h) { return sendGroup(h, kSelectorAIUpdateArt, g->v4PGHandles[1][0]); },
                   {"convertKALDORIX4to5LiveObject", "goUpdate_3DT"},
                   kNoErr,
                   kPG3DPath,
                   [](Host&) {
                     standIns().conversion = kConverted;
                     standIns().convertedClass = g->pgHandles[kPG3DPath];
                   }});
  cases.push_back({"update_of_a_class_of_neither_generation",
                   [](Host& h) { return sendGroup(h, kSelectorAIUpdateArt, foreignHandle<AIPluginGroupHandle>()); },
                   {"convertKALDORIX4to5LiveObject"},
                   kNoErr,
                   kPGNone});
  // An error from the owner comes back as it is, and the object index still names the class that
  // was being updated. No alert is expected, unlike for the filters and live effects below.
  cases.push_back({"update_failing",
                   [](Host& h) { return sendGroup(h, kSelectorAIUpdateArt, g->pgHandles[kPGSymbolPath]); },
                   {"convertKALDORIX4to5LiveObject", "goUpdate_Mbr"},
                   kHandlerErr,
                   kPGSymbolPath,
                   [](Host&) { standIns().scripts["goUpdate_Mbr"] = answer(kHandlerErr); }});
  // A thrown ai::Error must give the same result as the returned code in the case before: its
  // code, not a general one.
  cases.push_back(
      {"update_throwing_a_host_error",
       [](Host& h) { return sendGroup(h, kSelectorAIUpdateArt, g->pgHandles[kPGSymbolPath]); },
       {"convertKALDORIX4to5LiveObject", "goUpdate_Mbr"},
       kHandlerErr,
       kPGSymbolPath,
       [](Host&) { standIns().scripts["goUpdate_Mbr"] = []() -> AIErr { throw ai::Error{kHandlerErr}; }; }});
  // An exception that carries no host code may not reach the host; it is answered with
  // kCantHappenErr.
  cases.push_back(
      {"update_throwing_anything_else",
       [](Host& h) { return sendGroup(h, kSelectorAIUpdateArt, g->pgHandles[kPGSymbolPath]); },
       {"convertKALDORIX4to5LiveObject", "goUpdate_Mbr"},
       kCantHappenErr,
       kPGSymbolPath,
       [](Host&) { standIns().scripts["goUpdate_Mbr"] = []() -> AIErr { throw std::runtime_error("broken"); }; }});
  return cases;
}

std::vector<RouteCase> actionCases() {
  // Static because its address is sent after this function has returned. The value is one past the
  // last valid code, the first that a range check has to turn away.
  static int16_t pastTheCodes = kActionCodeCount;
  const char* codes[] = {"Bor", "Cir", "Cut", "Emb", "Exp", "Fra", "Gal", "Gen", "Neo", "Ref", "Sha"};
  std::vector<RouteCase> cases;
  // These effects' playbacks are their own by now: their action tests play them back.
  const ActionCode ownPlayback[] = {kActionCircle, kActionCutout, kActionEmboss, kActionExplosion, kActionFrame, kActionGalaxy, kActionGeneration,
                                   kActionNeon, kActionReflections, kActionShadow};
  for (int16_t code = kActionCircle; code <= kActionShadow; ++code)
    if (std::find(std::begin(ownPlayback), std::end(ownPlayback), code) == std::end(ownPlayback))
      cases.push_back({std::string("action_") + codes[code - kActionBorder],
                     [code](Host& h) { return sendAction(h, &g->actionCodes[code]); },
                     {std::string("doAction_") + codes[code - kActionBorder]}});
  // A code inside the table that has no playback is answered without an error, just like a code
  // outside it or no code at all in the next two cases.
  cases.push_back({"action_code_1", [](Host& h) { return sendAction(h, &g->actionCodes[1]); }, {}});
  cases.push_back({"action_code_past_the_table", [](Host& h) { return sendAction(h, &pastTheCodes); }, {}});
  cases.push_back({"action_without_user_data", [](Host& h) { return sendAction(h, nullptr); }, {}});
  // Without default settings the playback is refused before any owner is reached, and the user is
  // told why.
  RouteCase disabled{"action_without_default_settings",
                     [](Host& h) { return sendAction(h, &g->actionCodes[kActionBorder]); },
                     {},
                     kCanceledErr};
  disabled.presetsEnabled = false;
  disabled.alerts = {kMissingFiles};
  cases.push_back(disabled);
  return cases;
}

// Menu commands: one item for each effect, then Help, Show Panel and the refusal without default
// settings.
std::vector<RouteCase> menuCases() {
  std::vector<RouteCase> cases;
  // The item's number is the effect's index, so KALDORIX5_03 must make controller 3. This ties the
  // order of the menu to the order of the effect indices.
  for (int16_t effect = 0; effect < kPGCount; ++effect) {
    char item[16];
    std::snprintf(item, sizeof item, "KALDORIX5_%02d", effect);
    // The name is captured as a string of its own, since the item buffer is gone by the time the
    // message is sent.
    cases.push_back({std::string("menu_") + item,
                     [name = std::string(item)](Host& h) { return h.chooseMenuItem(name); }, effectShown(effect)});
  }
  // The Help command reaches none of the recorders: the help controller is the real one, and what
  // it did is read from the page in its web view.
  RouteCase help{"menu_help", [](Host& h) { return h.chooseMenuItem("Help"); }, {}};
  help.verify = [](Host&) {
    EXPECT_EQ(g->helpTitleIndex, 0);
    EXPECT_EQ(helpPageShown(), "index.html");
  };
  cases.push_back(help);
  // The same message as the case before, with another page number arranged. Index 12 must survive
  // the command and show live_3DPath2.html, where the initial 0 shows index.html.
  RouteCase helpPage = help;
  helpPage.name = "menu_help_keeps_its_page";
  helpPage.arrange = [](Host&) { g->helpTitleIndex = 12; };
  helpPage.verify = [](Host&) {
    EXPECT_EQ(g->helpTitleIndex, 12);
    EXPECT_EQ(helpPageShown(), "live_3DPath2.html");
  };
  cases.push_back(helpPage);
  // Show Panel looks up the class of the selection and opens the panel of that effect, so the
  // calls are the same as for choosing Live Cutout itself.
  cases.push_back({"menu_show_panel_with_a_live_object_selected",
                   [](Host& h) { return h.chooseMenuItem("Show Panel"); }, effectShown(kPGCutout), kNoErr, kUnchecked,
                   [](Host&) { standIns().selectedClass = g->pgHandles[kPGCutout]; }});
  // Without a selected live object only the lookup happens, and no controller is made.
  cases.push_back({"menu_show_panel_with_nothing_selected",
                   [](Host& h) { return h.chooseMenuItem("Show Panel"); },
                   {"getPGEntry(convert)"}});
  // A flag left over from selecting a tool must not outlast a menu command.
  RouteCase busy{"menu_clears_the_tool_selection_flag", [](Host& h) { return h.chooseMenuItem("Live Border"); },
                 effectShown(kPGBorder)};
  busy.arrange = [](Host&) { g->selectingTool_f = 1; };
  busy.verify = [](Host&) { EXPECT_EQ(g->selectingTool_f, 0); };
  cases.push_back(busy);
  RouteCase disabled{
      "menu_without_default_settings", [](Host& h) { return h.chooseMenuItem("Live Border"); }, {}, kCanceledErr};
  disabled.presetsEnabled = false;
  disabled.alerts = {kMissingFiles};
  cases.push_back(disabled);
  return cases;
}

std::vector<RouteCase> toolCases() {
  std::vector<RouteCase> cases;
  // The position is the tool's index. The null entries are the slots without a tool, and the loop
  // below leaves out 3 and 7, so no string is ever built from them.
  const char* titles[] = {"KALDORIX5: Warp Tool",
                          "KALDORIX5: Wave Tool",
                          "KALDORIX5: Lens Tool",
                          nullptr,
                          "KALDORIX5: Craft Tool",
                          "KALDORIX5: Roughening Tool",
                          "KALDORIX5: Broom Tool",
                          nullptr,
                          kRotateTool};
  // The cursor expected after selecting each tool. It is left unchecked for Warp and Wave, and the
  // zeros at 3 and 7 only keep the positions in step with titles.
  const int16_t selectCursor[] = {kUnchecked, kUnchecked, 16057, 0, 16054, 16056, 16068, 0, 17060};
  for (int16_t tool : {0, 1, 2, 4, 5, 6, 8}) {
    // Selecting a tool makes the controller of the same index and then refreshes its view with
    // reason 1.
    RouteCase c{std::string("select_") + titles[tool],
                [title = titles[tool]](Host& h) { return h.selectTool(title); },
                {"make tool " + std::to_string(tool), "tool view sendParameters(1)"}};
    const int16_t cursor = selectCursor[tool];
    c.verify = [cursor](Host&) {
      if (cursor != kUnchecked) {
        EXPECT_EQ(g->cursorID, cursor);
      }
    };
    cases.push_back(c);
  }
  // Warp refuses to be selected without default settings, so not even its controller is made.
  RouteCase warpDisabled{"select_warp_without_default_settings",
                         [](Host& h) { return h.selectTool("KALDORIX5: Warp Tool"); },
                         {},
                         kCanceledErr};
  warpDisabled.presetsEnabled = false;
  warpDisabled.alerts = {kMissingFiles};
  cases.push_back(warpDisabled);
  // The rotate tool does not depend on the default settings: the same condition gives kNoErr, the
  // usual controller and no alert.
  RouteCase rotateDisabled{"select_3d_rotate_without_default_settings",
                           [](Host& h) { return h.selectTool(kRotateTool); },
                           {"make tool 8", "tool view sendParameters(1)"}};
  rotateDisabled.presetsEnabled = false;
  cases.push_back(rotateDisabled);

  // The distortion tools' drags are tested on the document (tests/tools).
  cases.push_back({"mouse_down_failing",
                   [](Host& h) {
                     return h.mouseDown({10, 10});
                   },
                   {"getPGEntry", "_3DPGRotateTool_mDown"},
                   kNoSelectionErr,
                   kPG3DPath,
                   [](Host& h) {
                     // Selecting comes first because it clears the record; what remains are the
                     // calls of the mouse-down alone.
                     select(h, kRotateTool);
                     standIns().selectedClass = g->pgHandles[kPG3DPath];
                     standIns().scripts["_3DPGRotateTool_mDown"] = answer(kNoSelectionErr);
                   }});
  RouteCase onPath{"mouse_down_3d_rotate_on_a_live_3d_path",
                   [](Host& h) {
                     return h.mouseDown({1, 1});
                   },
                   {"getPGEntry", "_3DPGRotateTool_mDown"},
                   kNoErr,
                   kPG3DPath,
                   [](Host& h) {
                     select(h, kRotateTool);
                     standIns().selectedClass = g->pgHandles[kPG3DPath];
                   }};
  // The mouse-down notes in this flag that it hit a live 3D path, and the drag and release that
  // follow go by it.
  onPath.verify = [](Host&) { EXPECT_EQ(gSelected3DPathPG_f, 1); };
  cases.push_back(onPath);
  // With a Border object selected the lookup still takes place, but the rotation's owner is not
  // called and the object index ends as kPGNone.
  RouteCase offPath{"mouse_down_3d_rotate_elsewhere",
                    [](Host& h) {
                      return h.mouseDown({1, 1});
                    },
                    {"getPGEntry"},
                    kNoErr,
                    kPGNone,
                    [](Host& h) {
                      select(h, kRotateTool);
                      standIns().selectedClass = g->pgHandles[kPGBorder];
                    }};
  offPath.verify = [](Host&) { EXPECT_EQ(gSelected3DPathPG_f, 0); };
  cases.push_back(offPath);
  // A drag relies on the flag from the mouse-down and does not look up the selection again, hence
  // no getPGEntry among the calls. The flag is set by hand here as no mouse-down comes before.
  cases.push_back({"mouse_drag_3d_rotate_of_a_live_3d_path",
                   [](Host& h) {
                     return h.mouseDrag({1, 1});
                   },
                   {"_3DPGRotateTool_mDrag"},
                   kNoErr,
                   kUnchecked,
                   [](Host& h) {
                     select(h, kRotateTool);
                     gSelected3DPathPG_f = 1;
                   }});
  // With the flag clear, the release is ignored even though the rotate tool is selected.
  cases.push_back({"mouse_up_3d_rotate_of_nothing",
                   [](Host& h) {
                     return h.mouseUp({1, 1});
                   },
                   {},
                   kNoErr,
                   kUnchecked,
                   [](Host& h) {
                     select(h, kRotateTool);
                     gSelected3DPathPG_f = 0;
                   }});
  // Each tool message must be ignored without an error when its handle is not one of the
  // plug-in's. The selector is captured by value because the lambda outlives the loop.
  for (const char* selector : {kSelectorAIToolMouseDown, kSelectorAIToolMouseDrag, kSelectorAIToolMouseUp,
                               kSelectorAISelectTool, kSelectorAIDeselectTool, kSelectorAIEditToolOptions})
    cases.push_back({std::string("foreign_tool_") + selector,
                     [selector](Host& h) { return sendTool(h, selector, foreignHandle<AIToolHandle>()); },
                     {}});
  // The refused selection is part of the arrangement, and its alert is cleared before the message.
  // The mouse-down itself then reaches nothing, shows nothing and gives no error.
  RouteCase idle{"mouse_down_without_default_settings",
                 [](Host& h) {
                   return h.mouseDown({1, 1});
                 },
                 {},
                 kNoErr,
                 kUnchecked,
                 [](Host& h) { select(h, "KALDORIX5: Lens Tool", kCanceledErr); }};
  idle.presetsEnabled = false;
  cases.push_back(idle);
  // One call makes the Lens Tool's controller twice: the first is deleted before the second is
  // made, so two tool controllers never exist together.
  cases.push_back({"edit_tool_options",
                   [](Host& h) { return h.editToolOptions("KALDORIX5: Lens Tool"); },
                   {"make tool 2", "tool view sendParameters(1)", "tool controller deleted", "make tool 2",
                    "tool view sendParameters(1)"}});
  // Changing from Lens to Warp shows the order of a switch: the old controller goes first, then
  // the new one is made and refreshed.
  RouteCase deselect{"deselect_tool",
                     [](Host& h) { return h.selectTool("KALDORIX5: Warp Tool"); },
                     {"tool controller deleted", "make tool 0", "tool view sendParameters(1)"},
                     kNoErr,
                     kUnchecked,
                     [](Host& h) { select(h, "KALDORIX5: Lens Tool"); }};
  // A deselection handled too late would destroy the new controller or reset the index, so both
  // are checked after the switch.
  deselect.verify = [](Host&) {
    EXPECT_NE(gPlugin->toolCtrlr, nullptr);
    EXPECT_EQ(g->currentToolIndex, kToolWarp);
  };
  cases.push_back(deselect);
  // While the 3D Path panel shows, leaving the rotate tool keeps its controller and only resets
  // the button on the panel.
  RouteCase keep3D{"deselect_3d_rotate_tool_while_its_path_panel_shows",
                   [](Host& h) { return h.deselectTool(); },
                   {"resetRotateToolButtonOnThePanel"},
                   kNoErr,
                   kUnchecked,
                   [](Host& h) {
                     select(h, kRotateTool);
                     g->currentPGIndex = kPG3DPath;
                     // The real 3D controller is used here, not a recorder. RoutedPlugin deletes
                     // it at the end of the test.
                     gPlugin->pgCtrlr = new _3DTransPGCtrlr(g3DTGpp);
                   }};
  keep3D.verify = [](Host&) { EXPECT_NE(gPlugin->toolCtrlr, nullptr); };
  cases.push_back(keep3D);
  // Deselecting a tool while its label shows has to clear the plug-in's flag and also make the
  // annotator inactive in the host; checking only one could miss the two falling out of step.
  RouteCase label{"deselect_ends_the_label",
                  [](Host& h) { return h.deselectTool(); },
                  {"tool controller deleted"},
                  kNoErr,
                  kUnchecked,
                  [](Host& h) {
                    select(h, "KALDORIX5: Lens Tool");
                    g->annotatorActive_f = 1;
                  }};
  label.verify = [](Host& h) {
    EXPECT_EQ(g->annotatorActive_f, 0);
    EXPECT_FALSE(h.registrations().annotators.find(g->annotatorHandle)->active);
  };
  cases.push_back(label);
  return cases;
}

std::vector<RouteCase> effectCases() {
  std::vector<RouteCase> cases;
  // The filter is served by the controller of effect 0, so its calls carry the prefix "effect 0".
  cases.push_back({"filter_parameters",
                   [](Host& h) { return sendFilter(h, kSelectorAIGetFilterParameters, g->filterHandle); },
                   {"effect 0 getFilterParameters"}});
  cases.push_back({"filter_go",
                   [](Host& h) { return sendFilter(h, kSelectorAIGoFilter, g->filterHandle); },
                   {"effect 0 goFilter"}});
  RouteCase failing{"filter_go_failing",
                    [](Host& h) { return sendFilter(h, kSelectorAIGoFilter, g->filterHandle); },
                    {"effect 0 goFilter"},
                    kHandlerErr,
                    kUnchecked,
                    [](Host&) { standIns().scripts["effect 0 goFilter"] = answer(kHandlerErr); }};
  // The alert is a message for the code with the code's four characters on a second line. The host
  // still gets the code as the result.
  failing.alerts = {"Unknown error.\nXerr"};
  cases.push_back(failing);
  cases.push_back({"filter_foreign",
                   [](Host& h) { return sendFilter(h, kSelectorAIGoFilter, foreignHandle<AIFilterHandle>()); },
                   {}});
  RouteCase disabled{"filter_parameters_without_default_settings",
                     [](Host& h) { return sendFilter(h, kSelectorAIGetFilterParameters, g->filterHandle); },
                     {},
                     kCanceledErr};
  disabled.presetsEnabled = false;
  disabled.alerts = {kMissingFiles};
  cases.push_back(disabled);
  for (int k = 0; k < kEffectCount; ++k) {
    // The prefix matches what RecordingEffectCtrlr(k) records, so a message that reaches a
    // neighbouring effect's controller fails the comparison.
    const std::string prefix = "effect " + std::to_string(k) + " ";
    cases.push_back({prefix + "edit",
                     [k](Host& h) {
                       return sendLiveEffect<AILiveEffectEditParamMessage>(h, kSelectorAIEditLiveEffectParameters,
                                                                           g->liveEffectHandles[k]);
                     },
                     {prefix + "getEffectParameters"}});
    cases.push_back({prefix + "go",
                     [k](Host& h) {
                       return sendLiveEffect<AILiveEffectGoMessage>(h, kSelectorAIGoLiveEffect,
                                                                    g->liveEffectHandles[k]);
                     },
                     {prefix + "goLiveEffect"}});
    cases.push_back({prefix + "interpolate",
                     [k](Host& h) {
                       return sendLiveEffect<AILiveEffectInterpParamMessage>(h, kSelectorAILiveEffectInterpolate,
                                                                             g->liveEffectHandles[k]);
                     },
                     {prefix + "liveEffectInterpolate"}});
  }
  // Unlike the unknown Xerr of the filter case, this code has a text of its own, which is followed
  // by its characters "!sel".
  RouteCase goFailing{"live_effect_go_failing",
                      [](Host& h) {
                        return sendLiveEffect<AILiveEffectGoMessage>(h, kSelectorAIGoLiveEffect,
                                                                     g->liveEffectHandles[2]);
                      },
                      {"effect 2 goLiveEffect"},
                      kNoSelectionErr,
                      kUnchecked,
                      [](Host&) { standIns().scripts["effect 2 goLiveEffect"] = answer(kNoSelectionErr); }};
  goFailing.alerts = {"You must select a path first.\n!sel"};
  cases.push_back(goFailing);
  cases.push_back({"live_effect_foreign",
                   [](Host& h) {
                     return sendLiveEffect<AILiveEffectGoMessage>(h, kSelectorAIGoLiveEffect,
                                                                  foreignHandle<AILiveEffectHandle>());
                   },
                   {}});
  // Goes through the effect's menu item instead of a message made by hand. The refusal comes
  // before getEffectParameters, as the empty list shows.
  RouteCase editDisabled{"live_effect_edit_without_default_settings",
                         [](Host& h) { return h.chooseMenuItem("KALDORIX5_Wave"); },
                         {},
                         kCanceledErr};
  editDisabled.presetsEnabled = false;
  editDisabled.alerts = {kMissingFiles};
  cases.push_back(editDisabled);
  return cases;
}

std::vector<RouteCase> notificationCases() {
  // Only the address matters, as data for the notification. It is static because the notification
  // is posted after this function has returned.
  static int symbolChange;
  std::vector<RouteCase> cases;
  // Makes the message of a case. Both pointers are kept as they are, so they must outlive the
  // table, as string literals and statics do. The const_cast only meets the parameter type of
  // postNotification.
  auto post = [](const char* type, const void* data = nullptr) {
    return [type, data](Host& h) { return h.postNotification(type, const_cast<void*>(data)); };
  };
  // Gives the plug-in one controller of each kind with its panel shown, since a hidden panel is
  // not refreshed. RoutedPlugin deletes both.
  auto bothPanelsShown = [](Host&) {
    gPlugin->toolCtrlr = shownController<RecordingToolCtrlr>();
    gPlugin->pgCtrlr = shownController<RecordingPGCtrlr>();
  };
  // An error that the symbol check returns is dropped and the host is answered with kNoErr; the
  // next case shows that a thrown one is not.
  cases.push_back({"symbols_changed",
                   post("AI Art Symbol Set Detailed Change Notifier", &symbolChange),
                   {"checkAIDocumentSymbol"},
                   kNoErr,
                   kUnchecked,
                   [](Host&) { standIns().scripts["checkAIDocumentSymbol"] = answer(kHandlerErr); }});
  // The same code, but thrown: it is not passed on either and becomes kPluginStartupErr.
  cases.push_back(
      {"symbols_changed_throwing",
       post("AI Art Symbol Set Detailed Change Notifier", &symbolChange),
       {"checkAIDocumentSymbol"},
       kPluginStartupErr,
       kUnchecked,
       [](Host&) { standIns().scripts["checkAIDocumentSymbol"] = []() -> AIErr { throw ai::Error{kHandlerErr}; }; }});
  cases.push_back({"tool_send_data",
                   post("TvLm KALDORIX4 Internal Notifier", "Tool Send Data"),
                   {"tool view sendParameters(64)"},
                   kNoErr,
                   kUnchecked,
                   [](Host&) { gPlugin->toolCtrlr = shownController<RecordingToolCtrlr>(); }});
  // The same notification as before with a controller whose panel was never shown. The view must
  // not be told anything.
  cases.push_back({"tool_send_data_with_the_panel_hidden",
                   post("TvLm KALDORIX4 Internal Notifier", "Tool Send Data"),
                   {},
                   kNoErr,
                   kUnchecked,
                   [](Host&) { gPlugin->toolCtrlr = new RecordingToolCtrlr; }});
  // The internal notifier's data decides what happens: other text is ignored even though the panel
  // shows.
  cases.push_back({"internal_notification_of_other_data",
                   post("TvLm KALDORIX4 Internal Notifier", "Other Data"),
                   {},
                   kNoErr,
                   kUnchecked,
                   [](Host&) { gPlugin->toolCtrlr = shownController<RecordingToolCtrlr>(); }});
  // Both notifications must refresh both panels, the tool's before the effect's, with reason 16.
  for (const char* type : {kAIDocumentRulerUnitChangedNotifier, kAIDocumentChangedNotifier}) {
    RouteCase units{std::string("refresh_on_") + type,
                    post(type),
                    {"tool view sendParameters(16)", "pg view sendParameters(16)"},
                    kNoErr,
                    kUnchecked,
                    [bothPanelsShown](Host& h) {
                      bothPanelsShown(h);
                      EXPECT_EQ(h.document()->setRulerUnits(kMillimetersUnits), kNoErr);
                      // Changing the units may announce itself; settling now keeps those calls
                      // apart from the ones of the notification posted by the case.
                      settle(h);
                    }};
    units.verify = [](Host&) { EXPECT_EQ(g->docRulerUnits, 3); };
    cases.push_back(units);
  }
  // Without a document there are no units to read, so the stored ones must fall back to 0 and no
  // view is refreshed.
  RouteCase noDocument{
      "ruler_units_without_a_document", post(kAIDocumentRulerUnitChangedNotifier), {}, kNoErr, kUnchecked, [](Host& h) {
        h.closeDocument();
        settle(h);
        // A value other than 0 set after settling, so the 0 found later can only come from the
        // message.
        g->docRulerUnits = 4;
      }};
  noDocument.verify = [](Host& h) {
    EXPECT_EQ(g->docRulerUnits, 0);
    // A depth of 0 shows that the route without a document also takes back any application context
    // it pushed.
    EXPECT_EQ(h.appContextDepth(), 0u);
  };
  cases.push_back(noDocument);
  // Returns an arrangement that shows an effect panel and also names its effect. Both are needed:
  // the controller gets the refresh, and currentPGIndex is what the handler takes as object index.
  auto effectPanelShown = [](int16_t effect) {
    return [effect](Host&) {
      gPlugin->pgCtrlr = shownController<RecordingPGCtrlr>();
      g->currentPGIndex = effect;
    };
  };
  cases.push_back({"selection_changed",
                   post("AI Art Selection Changed Notifier"),
                   {"pg view sendSelectedStatus"},
                   kNoErr,
                   kPGExplosion,
                   effectPanelShown(kPGExplosion)});
  // A refresh that fails answers its own code, whichever notification asked for it.
  for (const char* type : {"AI Art Selection Changed Notifier", kAIDocumentClosedNotifier})
    cases.push_back({std::string("refresh_failing_on_") + type,
                     post(type),
                     {"pg view sendSelectedStatus"},
                     kOutOfMemoryErr,
                     kUnchecked,
                     [effectPanelShown](Host& h) {
                       effectPanelShown(kPGExplosion)(h);
                       // Added after the panel is shown, so the failure strikes only while the
                       // message is handled. The view is still told its status before the error
                       // comes back.
                       h.failures().add("GetSelectedArt", kOutOfMemoryErr);
                     }});
  // While a tool's label shows, a selection change is ignored, though the effect panel is shown
  // and would be refreshed otherwise.
  cases.push_back({"selection_changed_while_a_label_shows",
                   post("AI Art Selection Changed Notifier"),
                   {},
                   kNoErr,
                   kPGNone,
                   [effectPanelShown](Host& h) {
                     effectPanelShown(kPGExplosion)(h);
                     g->annotatorActive_f = 1;
                   }});
  cases.push_back({"selection_changed_without_a_document",
                   post("AI Art Selection Changed Notifier"),
                   {},
                   kNoErr,
                   kPGNone,
                   [effectPanelShown](Host& h) {
                     effectPanelShown(kPGExplosion)(h);
                     h.closeDocument();
                     settle(h);
                   }});
  // The controller exists but its panel was not shown, so there is nothing to refresh.
  cases.push_back({"selection_changed_with_the_panel_hidden",
                   post("AI Art Selection Changed Notifier"),
                   {},
                   kNoErr,
                   kPGNone,
                   [](Host&) { gPlugin->pgCtrlr = new RecordingPGCtrlr; }});
  cases.push_back({"document_closed",
                   post(kAIDocumentClosedNotifier),
                   {"pg view sendSelectedStatus"},
                   kNoErr,
                   kUnchecked,
                   effectPanelShown(kPGCircle)});
  // Centimetres must be stored as 2, read from the document. Opening alone reaches no owner, as no
  // panel is shown here.
  RouteCase opened{"document_opened", post(kAIDocumentOpenedNotifier), {}, kNoErr, kUnchecked, [](Host& h) {
                     EXPECT_EQ(h.document()->setRulerUnits(kCentimetersUnits), kNoErr);
                     settle(h);
                   }};
  opened.verify = [](Host&) { EXPECT_EQ(g->docRulerUnits, 2); };
  cases.push_back(opened);
  // The alert is the one that the menu and tools give, but the result here is kPluginStartupErr
  // and not kCanceledErr.
  RouteCase openedDisabled{
      "document_opened_without_default_settings", post(kAIDocumentOpenedNotifier), {}, kPluginStartupErr};
  openedDisabled.presetsEnabled = false;
  openedDisabled.alerts = {kMissingFiles};
  cases.push_back(openedDisabled);
  return cases;
}

std::vector<RouteCase> annotationCases() {
  // The plug-in registers its annotator inactive. Setting the host's record directly makes it
  // active without going through a tool.
  auto active = [](Host& h) { h.registrations().annotators.find(g->annotatorHandle)->active = true; };
  std::vector<RouteCase> cases;
  // Drawing may be asked for before a tool was ever chosen; it must then draw nothing and not
  // touch the missing controller.
  RouteCase noController{"draw_before_a_tool_controller_exists",
                         [](Host& h) { return h.drawAnnotations(); },
                         {},
                         kNoErr,
                         kUnchecked,
                         active};
  noController.verify = [](Host& h) { EXPECT_TRUE(h.annotationDrawing().empty()); };
  cases.push_back(noController);
  // The label's text comes from the tool controller. Its panel is not shown here, so drawing does
  // not depend on that.
  cases.push_back({"draw_the_label",
                   [](Host& h) { return h.drawAnnotations(); },
                   {"getCurrentValuesInfo"},
                   kNoErr,
                   kUnchecked,
                   [active](Host& h) {
                     active(h);
                     gPlugin->toolCtrlr = new RecordingToolCtrlr;
                   }});
  // With the rotate tool current and the flag for a live 3D path set, the outline is drawn instead
  // of a label. No tool controller is made, so this route has to work without one.
  cases.push_back({"draw_the_3d_outline",
                   [](Host& h) { return h.drawAnnotations(); },
                   {"Draw3DPGAnnotator"},
                   kNoErr,
                   kUnchecked,
                   [active](Host& h) {
                     active(h);
                     g->currentToolIndex = kTool3DRotate;
                     gSelected3DPathPG_f = 1;
                   }});
  RouteCase invalidate{"invalidate",
                       [](Host& h) { return h.invalidateAnnotations(); },
                       {},
                       kNoErr,
                       kUnchecked,
                       [active](Host& h) {
                         active(h);
                         // Four different numbers make a mix-up visible: the first must arrive as
                         // left and the fourth as bottom.
                         const int32_t rect[4] = {1, 2, 3, 4};
                         std::copy(rect, rect + 4, gPlugin->annotationRect);
                       }};
  invalidate.verify = [](Host& h) {
    ASSERT_EQ(h.invalidatedRects().size(), 1u);
    EXPECT_EQ(h.invalidatedRects()[0].left, 1);
    EXPECT_EQ(h.invalidatedRects()[0].bottom, 4);
  };
  cases.push_back(invalidate);
  // A message of a kind the plug-in does not handle is answered with kUnhandledMsgErr, unlike a
  // known message with a foreign handle, which gives kNoErr.
  cases.push_back({"other_annotation_selector",
                   [](Host& h) { return sendAnnotation(h, kCallerAIAnnotation, "AI Something Else"); },
                   {},
                   kUnhandledMsgErr});
  cases.push_back({"other_caller",
                   [](Host& h) { return sendAnnotation(h, "AI Nobody", kSelectorAIDrawAnnotation); },
                   {},
                   kUnhandledMsgErr});
  return cases;
}

// Called while GoogleTest sets up its tests, before a plug-in has started. The cases must
// therefore read g and gPlugin only inside their lambdas, never while the rows are being built.
std::vector<RouteCase> allCases() {
  std::vector<RouteCase> all;
  // The list works because the functions have the same signature, which lets auto deduce one
  // element type. A new group of cases has to be added here to be run.
  for (auto part :
       {pluginGroupCases, actionCases, menuCases, toolCases, effectCases, notificationCases, annotationCases}) {
    auto cases = part();
    all.insert(all.end(), cases.begin(), cases.end());
  }
  return all;
}

class Routing : public ::testing::TestWithParam<RouteCase> {};

TEST_P(Routing, TakesTheMessageToItsOwner) {
  const RouteCase& c = GetParam();
  RoutedPlugin p(c.presetsEnabled);
  ASSERT_EQ(p.started, kNoErr);
  c.arrange(p.host);
  // Forgets the alerts of start-up and arrangement, so that the comparison below sees only those
  // of the message.
  p.host.user().clearShown();
  EXPECT_EQ(c.message(p.host), c.result);
  EXPECT_EQ(standIns().owners(), c.reached);
  // Many routes do not set the object index; only cases that give a value compare it.
  if (c.pgObjectIndex != kUnchecked) {
    EXPECT_EQ(g->pgObjectIndex, c.pgObjectIndex);
  }
  std::vector<std::string> alerts;
  for (const auto& shown : p.host.user().shown()) alerts.push_back(shown.text);
  // Compared for each case, so a route that expects no alert fails if one is shown.
  EXPECT_EQ(alerts, c.alerts);
  c.verify(p.host);
}

// Case names take in tool titles and selectors with spaces and colons, which GoogleTest does not
// accept. Names that differ only in such characters would become equal here, so each case needs a
// difference in its letters or digits.
std::string caseName(const ::testing::TestParamInfo<RouteCase>& info) {
  std::string name = info.param.name;
  for (char& ch : name)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Messages, Routing, ::testing::ValuesIn(allCases()), caseName);

}  // namespace

namespace {

// Gives the registered names of the checked items in menu order, whatever group they belong to.
std::vector<std::string> checkedItems(Host& host) {
  std::vector<std::string> out;
  for (const auto* item : host.registrations().menus.items())
    if (item->checked) out.push_back(item->name);
  return out;
}

// The effect index picks the item to check: Emboss is 4, hence KALDORIX5_04, while the help panel
// always belongs to item 17. Both marks can be set at once.
TEST(MenuCheckMarks, FollowTheShownEffectAndHelpPanels) {
  RoutedPlugin p;
  ASSERT_EQ(p.started, kNoErr);
  gPlugin->pgCtrlr = shownController<PGCtrlr>();
  gPlugin->helpCtrlr = new HelpCtrlr(&g->helpParams);
  g->currentPGIndex = kPGEmboss;
  ASSERT_EQ(p.host.updateMenus(), kNoErr);
  EXPECT_EQ(checkedItems(p.host), (std::vector<std::string>{"KALDORIX5_04", "KALDORIX5_17"}));

  // Taking the panels away leaves currentPGIndex at Emboss, so the second update shows that a mark
  // depends on the panel and not on the index alone.
  gPlugin->pgCtrlr->panel = nullptr;
  gPlugin->helpCtrlr->panel = nullptr;
  ASSERT_EQ(p.host.updateMenus(), kNoErr);
  EXPECT_TRUE(checkedItems(p.host).empty()) << "hidden panels check nothing, whatever the effect last shown";
}

}  // namespace
