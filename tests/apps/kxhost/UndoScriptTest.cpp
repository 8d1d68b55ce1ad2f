// Undo as a person uses it: one action (an Apply, a field's live update, a
// symbol's new definition, a traced drag) is one undo step, and undoing it
// brings back the very document file the action started from.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "ExampleScriptTest.h"

namespace {

// Drives the plug-in by script and checks undo by comparing saved SVG files as text. A script
// saves the drawing before an action, after it and after the undo; the saves land in the plug-in's
// home folder, from where they are read back and compared. Scripts run one after another in a test
// share the host, so the document, its named art and its undo steps carry over from one to the
// next. Lines that must be refused go through a runner of their own, because the shared helper
// treats a refusal as a test failure.
class UndoScript : public StartedExampleScript {
 protected:
  // Runs the lines; a failed line fails the test.
  std::string lines(const std::string& text) {
    // A new runner counts its lines from 1 again, while the document stays as the last script left
    // it.
    std::istringstream in(text);
    std::ostringstream out;
    // EXPECT rather than ASSERT, since ASSERT cannot be used in a function that returns a value;
    // the test goes on after a failed line.
    EXPECT_TRUE(kxscript::ScriptRunner(plugin.host, out, out).run(in)) << out.str();
    return out.str();
  }
  std::string saved(const std::string& name) { return readFile(plugin.home.path() / name); }
};

// One live object and the field whose live update is undone. The value must differ from what the
// panel holds after setUp, or the update changes nothing and the test stops at its second ASSERT.
struct LiveObjectRow {
  const char* name;
  const char* effect;  // its menu item; its panel is "KALDORIX5: " and this
  // Must be empty or end in a newline, because the common script goes on right behind it.
  const char* setUp;   // lines after the menu item, before the source is selected
  const char* field;
  const char* value;
};

// The symbol Dot that the SymbolPath row chooses is made by the common script for all rows.
const LiveObjectRow kLiveObjects[] = {
    {"Border", "Live Border", "popup \"KALDORIX5: Live Border\" stepStyle Count\nenter \"KALDORIX5: Live Border\" step 4\n",
     "step", "6"},
    {"Neon", "Live Neon", "", "trackNum", "3"},
    {"Shadow", "Live Shadow", "", "offset", "14"},
    {"Cutout", "Live Cutout", "", "offset", "9"},
    {"Emboss", "Live Emboss", "", "offset", "7"},
    {"Reflections", "Live Reflections", "", "hrzOffset", "30"},
    {"Circle", "Live Circle", "", "copyNum", "7"},
    {"Explosion", "Live Explosion", "", "copyNum", "9"},
    {"Galaxy", "Live Galaxy", "", "segmentNum", "4"},
    {"Frame", "Live Frame", "", "hrzCopy", "5"},
    {"Generation", "Live Generation", "", "copyNum", "4"},
    {"Tiling", "Live Tiling", "", "hrzCopy", "3"},
    {"Trail", "Live Trail", "", "step", "5"},
    {"ThreeDPath", "Live 3D Path", "popup \"KALDORIX5: Live 3D Path\" whatEffect Arc\n", "common1", "150"},
    {"SymbolPath", "Live Symbol Path", "symbols Dot\n", "spacePercent", "50"},
};

class UndoOfALiveObject : public UndoScript, public ::testing::WithParamInterface<LiveObjectRow> {};

TEST_P(UndoOfALiveObject, TakesBackTheLiveUpdateThenTheApplyEachInOneStep) {
  const LiveObjectRow& row = GetParam();
  const std::string panel = std::string("\"KALDORIX5: ") + row.effect + "\"";
  // The field is entered after the Apply while a is still selected, so it updates the live object.
  // The first undo must take back that update alone and the second the Apply.
  lines(std::string("document model=rgb\n") +
        "clock 1000\n"
        "ellipse dot 0 0 6 6\n"
        "symbol Dot dot\n"
        "hide dot\n"
        "rect a 0 0 100 60\n"
        "style a fill=#ffffff stroke=#000000 width=4\n"
        "menu \"" + row.effect + "\"\n" + row.setUp +
        "select a\n"
        "save before-apply.svg\n"
        "press " + panel + " applyPG\n"
        "save before-update.svg\n"
        "enter " + panel + " " + row.field + " " + row.value + "\n"
        "save after-update.svg\n"
        "undo\n"
        "save update-undone.svg\n"
        "undo\n"
        "save apply-undone.svg\n");
  // Both ASSERTs make sure there is something to undo: had the Apply or the update drawn nothing,
  // the comparisons below would hold even if undo did nothing.
  ASSERT_NE(saved("before-update.svg"), saved("before-apply.svg")) << "the Apply made a live object";
  ASSERT_NE(saved("after-update.svg"), saved("before-update.svg")) << "the field updated the live object";
  EXPECT_EQ(saved("update-undone.svg"), saved("before-update.svg"));
  EXPECT_EQ(saved("apply-undone.svg"), saved("before-apply.svg"));
}

// The count in the suite's name is written by hand and has to follow the rows of the table.
INSTANTIATE_TEST_SUITE_P(FifteenLiveObjects, UndoOfALiveObject, ::testing::ValuesIn(kLiveObjects),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UndoScript, TheLiveUpdateOfTheReportStaysUndoneWhenTheSourceMoves) {
  // Moving the source makes the border draw itself again, which must use the 4 steps the undo
  // brought back and not the 6 that were entered last.
  const std::string out = lines(
      "document model=rgb\n"
      "rect a 0 0 100 60\n"
      "style a fill=#ffffff stroke=#000000 width=4\n"
      "menu \"Live Border\"\n"
      "popup \"KALDORIX5: Live Border\" stepStyle Count\n"
      "enter \"KALDORIX5: Live Border\" step 4\n"
      "select a\n"
      "press \"KALDORIX5: Live Border\" applyPG\n"
      "enter \"KALDORIX5: Live Border\" step 6\n"
      "undo\n"
      "move a 10 0\n"
      "result a\n");
  size_t paths = 0;
  // The newline and two spaces tie the match to the start of a line. Six steps would give 7 paths
  // here, four give 5.
  for (size_t at = out.find("\n  path "); at != std::string::npos; at = out.find("\n  path ", at + 1)) ++paths;
  EXPECT_EQ(paths, 5u) << "the source and four steps, as before the undone update:\n" << out;
}

TEST_F(UndoScript, UndoOfASymbolsNewDefinitionTakesBackTheDefinitionAndTheCopies) {
  // The redefinition has two users to change, the live symbol path and the placed instance. The
  // save before the instance serves the second undo further down.
  lines(
      "document model=rgb\n"
      "clock 1000\n"
      "ellipse dot 0 0 6 6\n"
      "star big 0 0 5 30 12\n"
      "symbol Dot dot\n"
      "hide dot\n"
      "hide big\n"
      "path wave \"M0 0 C60 80 120 -80 180 0\"\n"
      "style wave fill=none stroke=#000000 width=2\n"
      "menu \"Live Symbol Path\"\n"
      "symbols Dot\n"
      "select wave\n"
      "press \"KALDORIX5: Live Symbol Path\" applyPG\n"
      "save before-instance.svg\n"
      "instance placed Dot 300 300\n"
      "save before.svg\n"
      "redefine Dot big\n"
      "save redefined.svg\n"
      "bounds placed\n"
      "undo\n"
      "save undone.svg\n");
  ASSERT_NE(saved("redefined.svg"), saved("before.svg"));
  EXPECT_EQ(saved("undone.svg"), saved("before.svg"));
  // The dot's radius 6 and half a unit around it give 300 - 6.5 = 293.5 and 300 + 6.5 = 306.5. The
  // script also asked for the bounds while the star was the definition, so a value kept from then
  // would show here.
  EXPECT_EQ(lines("bounds placed\n"), "bounds placed: left 293.5 bottom 293.5 right 306.5 top 306.5\n");
  // The symbol path redraws for the definition taken back, which changes
  // nothing and leaves no step: the next undo takes back the instance.
  lines("undo\nsave instance-undone.svg\n");
  EXPECT_EQ(saved("instance-undone.svg"), saved("before-instance.svg"));
}

// The symbol path redraws for the definition taken back after the undo has
// run the live effects: the Wave effect on the group inside it runs again.
TEST_F(UndoScript, UndoOfARedefinitionRedrawsTheEffectsInsideTheSymbolPath) {
  // The window lines come before the menu line whose dialog they fill in. The group gets its Wave
  // effect first and is then selected together with the path, so the symbol path is applied to art
  // that already carries an effect.
  lines(
      "document model=rgb\n"
      "clock 1000\n"
      "ellipse e1 0 0 6 6\n"
      "star e2 0 0 5 12 5\n"
      "symbol Sym1 e1\n"
      "hide e1\n"
      "hide e2\n"
      "path line1 \"M 20 80 L 220 80\"\n"
      "path line2 \"M 20 40 L 220 40\"\n"
      "style line1 fill=none stroke=#1f4e9c width=2\n"
      "style line2 fill=none stroke=#1f4e9c width=2\n"
      "group lines line1 line2\n"
      "select lines\n"
      "window \"KALDORIX5: Wave Effect\"\n"
      "  popup presetPopUpBtn \"Default Settings\"\n"
      "  type cycle 3\n"
      "  click okBtn\n"
      "end\n"
      "menu KALDORIX5_Wave\n"
      "path wave \"M0 0 C60 80 120 -80 180 0\"\n"
      "style wave fill=none stroke=#000000 width=2\n"
      "select none\n"
      "select wave lines\n"
      "menu \"Live Symbol Path\"\n"
      "symbols Sym1\n"
      "press \"KALDORIX5: Live Symbol Path\" applyPG\n"
      "save before.svg\n"
      "redefine Sym1 e2\n"
      "save redefined.svg\n"
      "undo\n"
      "save undone.svg\n");
  ASSERT_NE(saved("redefined.svg"), saved("before.svg"));
  EXPECT_EQ(saved("undone.svg"), saved("before.svg"));
}

TEST_F(UndoScript, UndoOfANewSymbolForgetsIt) {
  // The second definition succeeds only if the undo has freed the name Dot.
  lines(
      "document\n"
      "ellipse dot 0 0 6 6\n"
      "symbol Dot dot\n"
      "undo\n"
      "symbol Dot dot\n");
  std::istringstream in("instance i Dot 0 0\nundo\nundo\ninstance j Dot 0 0\n");
  std::ostringstream out;
  EXPECT_FALSE(kxscript::ScriptRunner(plugin.host, out, out).run(in));
  EXPECT_EQ(out.str(), "line 4: no symbol named 'Dot' (the document has no symbol)\n");
}

TEST_F(UndoScript, UndoOfATraceInLayersOfTheirOwnLeavesALayerForNewArt) {
  // The answer is given ahead of the drag, whose mouse-up asks whether to proceed with the trace.
  const std::string out = lines(
      "document\n"
      "polygon hex 140 330 6 70\n"
      "style hex fill=none stroke=#548235 width=1.5\n"
      "tool \"KALDORIX5: Warp Tool\"\n"
      "select hex\n"
      "press \"KALDORIX5: Warp Tool\" wpBtn04\n"
      "check \"KALDORIX5: Warp Tool\" trace_f on\n"
      "popup \"KALDORIX5: Warp Tool\" traceKind \"Linear\"\n"
      "enter \"KALDORIX5: Warp Tool\" traceStep 3\n"
      "answer yes\n"
      "drag 140 330 140 390 steps 2 command\n"
      "undo\n"
      "rect later 0 0 10 10\n"
      "select later\n"
      "selection\n"
      "layers\n"
      "save after.svg\n");
  // The new art lands in Layer 1, which is current again, and hex is still selected beside it,
  // since select adds to the selection.
  EXPECT_NE(out.find("selection: layer Layer 1 later hex\n"), std::string::npos) << out;
  EXPECT_NE(out.find("layer \"Layer 1\": 2 art current\n"), std::string::npos) << out;
  EXPECT_NE(saved("after.svg").find("later"), std::string::npos);
}

TEST_F(UndoScript, LockedAndHiddenArtIsDeselectedAndCannotBeSelected) {
  const std::string out = lines(
      "document\n"
      "rect a 0 0 10 10\n"
      "rect b 20 0 10 10\n"
      "group g b\n"
      "select a g\n"
      "lock a\n"
      "hide g\n"
      "selection\n"
      "select all\n"
      "selection\n");
  // The first line shows that locking and hiding deselect, the second that select all passes over
  // such art.
  EXPECT_EQ(out, "selection:\nselection:\n");
  // b was never hidden itself; it is refused because the group g around it is.
  for (const char* name : {"a", "b", "g"}) {
    std::istringstream in(std::string("select ") + name + "\n");
    std::ostringstream said;
    EXPECT_FALSE(kxscript::ScriptRunner(plugin.host, said, said).run(in));
    EXPECT_EQ(said.str(), std::string("line 1: '") + name + "' is locked or hidden and cannot be selected\n");
  }
}

// Every tool dragged across art that was selected, then locked or hidden,
// finds nothing to change.
TEST_F(UndoScript, NoToolChangesLockedOrHiddenArt) {
  lines(
      "document\n"
      "star s 100 100 5 80 35\n"
      "ellipse e 100 100 60 40\n"
      "select s e\n"
      "lock s\n"
      "hide e\n"
      "save before.svg\n");
  // before.svg is written once and compared after every tool, so a change by one of them would
  // also show in the passes that follow.
  for (const char* tool : {"KALDORIX5: Warp Tool", "KALDORIX5: Wave Tool", "KALDORIX5: Lens Tool",
                           "KALDORIX5: Craft Tool", "KALDORIX5: Roughening Tool", "KALDORIX5: Broom Tool"}) {
    std::istringstream in(std::string("tool \"") + tool + "\"\ndrag 60 100 140 120 steps 3\n");
    std::ostringstream said;
    EXPECT_FALSE(kxscript::ScriptRunner(plugin.host, said, said).run(in)) << tool;
    EXPECT_EQ(said.str(), "line 2: mouse down: the plug-in answered '!sel' (nothing suitable selected)\n") << tool;
    lines("save after.svg\n");
    EXPECT_EQ(saved("after.svg"), saved("before.svg")) << tool;
  }
}

TEST_F(UndoScript, ASymbolThatWouldHoldItselfIsRefused) {
  // Two ways round to the same symbol: i1 is itself an instance of barSym, while i3 reaches fooSym
  // through viaFoo, whose group g2 holds i2.
  lines(
      "document\n"
      "rect bar 0 0 10 10\n"
      "rect foo 20 0 10 10\n"
      "symbol barSym bar\n"
      "symbol fooSym foo\n"
      "instance i1 barSym 0 0\n"
      "instance i2 fooSym 0 0\n"
      "group g2 i2\n"
      "symbol viaFoo g2\n"
      "instance i3 viaFoo 0 0\n"
      "save before.svg\n");
  for (const char* line : {"redefine barSym i1\n", "redefine fooSym i3\n"}) {
    std::istringstream in(line);
    std::ostringstream said;
    EXPECT_FALSE(kxscript::ScriptRunner(plugin.host, said, said).run(in)) << line;
    EXPECT_EQ(said.str(), "line 1: cannot redefine the symbol (error 'PARM' (bad parameter))\n");
  }
  // Asking for the bounds of i1 must still succeed, and the equal files show that a refused
  // redefinition leaves the drawing as it was.
  lines("bounds i1\nsave after.svg\n");
  EXPECT_EQ(saved("after.svg"), saved("before.svg"));
}

}  // namespace
