// A tool drag as the host sends it: the cursor the tool and the modifier keys
// choose, and the value label the annotator draws while the tool asks for it.
#include <gtest/gtest.h>

#include "AIAnnotator.h"
#include "RoutedPlugin.h"
#include "tools/lens/LensToolParams.h"
#include "tools/warp/WarpToolParams.h"
#include "tools/wave/WaveToolParams.h"

using kxhost::Host;

namespace {

constexpr const char* kLens = "KALDORIX5: Lens Tool";
constexpr const char* kRotate = "KALDORIX5: Live3D Rotate Tool";

// The state as the host holds it. The plug-in keeps its own flag in g->annotatorActive_f, and the
// two must agree once a drag is over.
bool annotatorActive(Host& host) { return host.registrations().annotators.find(g->annotatorHandle)->active; }

TEST(ToolDrag, ShowsTheValueLabelBesideTheDragPointWhileTheToolAsksForIt) {
  RoutedPlugin p;
  ASSERT_EQ(p.started, kNoErr);
  Host& host = p.host;
  ASSERT_EQ(host.selectTool(kLens), kNoErr);
  // The Lens with a record of its own, over a selected path: an Option-drag
  // resizes the lens and asks for the label.
  LensToolParams lens{};
  lens.areaSize = {50, 50};
  // The global points at a record on this test's stack, so it is cleared again at the end of the
  // test.
  gLnTpp = &lens;
  AIArtHandle path = nullptr;
  ASSERT_EQ(sAIArt->NewArt(kPathArt, kPlaceAboveAll, nullptr, &path), kNoErr);
  const AIPathSegment line[2] = {{{0, 0}, {0, 0}, {0, 0}, true}, {{9, 9}, {9, 9}, {9, 9}, true}};
  ASSERT_EQ(sAIPath->SetPathSegments(path, 0, 2, line), kNoErr);
  ASSERT_EQ(sAIArt->SetArtUserAttr(path, kArtSelected, kArtSelected), kNoErr);
  standIns().toolValue = "12 pt";
  ASSERT_EQ(host.idle(), kNoErr);
  // Drops the calls made by selecting the tool and by the idle step, so that the list checked at
  // the end holds the drag's calls alone.
  standIns().calls.clear();

  // Pressed without Option, the Lens does not ask for the label, so nothing may be drawn yet.
  ASSERT_EQ(host.mouseDown({100, 700}), kNoErr);
  EXPECT_FALSE(annotatorActive(host));
  EXPECT_TRUE(host.annotationDrawing().empty());

  // The document point (110, 690) shows at (110, 102); the label's text starts
  // 16 pixels right and below, and its box is moved down by its height.
  ASSERT_EQ(host.mouseDrag({110, 690}, kToolModifierOption), kNoErr);
  // The text measures 30 by 12 from (126, 118). Moved down by its height of 12, the box is (126,
  // 130, 156, 142), and the same rectangle is both filled and used for the text.
  EXPECT_TRUE(annotatorActive(host));
  EXPECT_EQ(host.annotationDrawing(), (std::vector<std::string>{
                                          "text bounds \"12 pt\" at (126, 118) = (126, 118, 156, 130)",
                                          "color 52428 52428 52428",
                                          "fill rect (126, 130, 156, 142)",
                                          "color 0 0 0",
                                          "font preset 0",
                                          "text \"12 pt\" aligned 1 1 in (126, 130, 156, 142)",
                                      }));
  // There was no earlier label to remove, so the first one invalidates nothing.
  EXPECT_TRUE(host.invalidatedRects().empty());

  // The next step invalidates the old box before the new label is drawn. The point (120, 680)
  // shows at (120, 112), so the text starts at (136, 128) and its box at (136, 140).
  ASSERT_EQ(host.mouseDrag({120, 680}, kToolModifierOption), kNoErr);
  ASSERT_EQ(host.invalidatedRects().size(), 1u);
  EXPECT_EQ(kxhost::describeRect(host.invalidatedRects()[0]), "(126, 130, 156, 142)") << "the last label goes";
  EXPECT_EQ(host.annotationDrawing().back(), "text \"12 pt\" aligned 1 1 in (136, 140, 166, 152)");

  ASSERT_EQ(host.mouseUp({120, 680}), kNoErr);
  // The list keeps growing over the drag, so the box removed at mouse-up is the second entry.
  ASSERT_EQ(host.invalidatedRects().size(), 2u);
  EXPECT_EQ(kxhost::describeRect(host.invalidatedRects()[1]), "(136, 140, 166, 152)");
  EXPECT_FALSE(annotatorActive(host));
  EXPECT_EQ(g->annotatorActive_f, 0);

  // At mouse-up the panel is told of the new size; the lens's ovals left the
  // document as it was.
  EXPECT_EQ(standIns().owners(), (std::vector<std::string>{"getCurrentValuesInfo", "getCurrentValuesInfo",
                                                           "tool view sendParameters(64)"}));
  // Tracking before each message, a refresh after mouse-down and before each
  // drag with the Lens's own after it, two around mouse-up.
  EXPECT_EQ(host.cursorsShown(), (std::vector<int32_t>{16057, 16057, 16050, 16050, 16050, 16050, 16050, 16050, 16057,
                                                       16057, 16057}));
  // The record is about to go out of scope, and the global must not be left pointing at it.
  gLnTpp = nullptr;
}

// The label does not depend on a drag step: a tool that sets the flag while handling mouse-down
// gets it drawn in the same message.
TEST(ToolDrag, AMouseDownThatAsksForTheLabelShowsItAtOnce) {
  RoutedPlugin p;
  ASSERT_EQ(p.started, kNoErr);
  ASSERT_EQ(p.host.selectTool(kRotate), kNoErr);
  standIns().selectedClass = g->pgHandles[kPG3DPath];
  standIns().toolValue = "3";
  // A stand-in that asks for the label as a tool without an outline would.
  standIns().scripts["_3DPGRotateTool_mDown"] = [] {
    gSelected3DPathPG_f = 0;
    g->annotatorActive_f = 1;
    return kNoErr;
  };
  // The document point (0, 792) is the top left corner of the view, so the label's text starts at
  // exactly the offset of 16 pixels.
  ASSERT_EQ(p.host.mouseDown({0, 792}), kNoErr);
  EXPECT_TRUE(annotatorActive(p.host));
  EXPECT_EQ(p.host.annotationDrawing().front(), "text bounds \"3\" at (16, 16) = (16, 16, 22, 28)");
}

TEST(ToolDrag, ALabelThatCannotBeInvalidatedEndsTheDragStepWithTheHostsCode) {
  RoutedPlugin p;
  ASSERT_EQ(p.started, kNoErr);
  ASSERT_EQ(p.host.selectTool(kLens), kNoErr);
  // Set by hand in place of an earlier drag step, so that there is a label to invalidate.
  g->annotatorActive_f = 1;
  p.host.failures().add("InvalAnnotationRect", kx_fourcc("Inv!"));
  standIns().calls.clear();
  EXPECT_EQ(p.host.mouseDrag({1, 1}), kx_fourcc("Inv!"));
  EXPECT_TRUE(standIns().owners().empty());
}

// One tool with the modifier keys held and the cursor number expected for them.
struct CursorCase {
  const char* tool;
  int32_t modifiers;
  int32_t cursor;
};

class ToolCursor : public ::testing::TestWithParam<CursorCase> {};

constexpr int32_t kOption = kToolModifierOption;
constexpr int32_t kShiftOption = kToolModifierOption | kToolModifierShift;

// Warp and Wave take their cursor from the transform in their record, so both records are supplied
// for every case; the other tools are given none here.
TEST_P(ToolCursor, FollowsTheToolAndTheModifierKeys) {
  const CursorCase& c = GetParam();
  RoutedPlugin p;
  ASSERT_EQ(p.started, kNoErr);
  WarpToolParams warp{};
  warp.transform = 2;
  WaveToolParams wave{};
  wave.transform = 4;
  g->toolParams[0] = &warp;
  g->toolParams[1] = &wave;
  ASSERT_EQ(p.host.selectTool(c.tool), kNoErr);
  ASSERT_EQ(p.host.moveMouse({5, 5}, c.modifiers), kNoErr);
  // The cursor the host shows and the number the plug-in remembers have to be the same.
  EXPECT_EQ(p.host.cursor(), c.cursor);
  EXPECT_EQ(g->cursorID, c.cursor);
  // The slots point at records on the stack and are emptied before those go.
  g->toolParams[0] = g->toolParams[1] = nullptr;
}

// Shift alone leaves the Warp cursor unchanged. Together with Option it chooses a further cursor
// for Craft and Roughening, 16510 instead of 16050, while Warp and Lens show the same one as for
// Option alone.
INSTANTIATE_TEST_SUITE_P(
    Tools, ToolCursor,
    ::testing::Values(
        CursorCase{"KALDORIX5: Warp Tool", 0, 16120}, CursorCase{"KALDORIX5: Warp Tool", kOption, 16121},
        CursorCase{"KALDORIX5: Warp Tool", kShiftOption, 16121},
        CursorCase{"KALDORIX5: Warp Tool", kToolModifierShift, 16120}, CursorCase{"KALDORIX5: Wave Tool", 0, 17050},
        CursorCase{"KALDORIX5: Wave Tool", kOption, 17051}, CursorCase{kLens, 0, 16057},
        CursorCase{kLens, kOption, 16050}, CursorCase{kLens, kShiftOption, 16050},
        CursorCase{"KALDORIX5: Craft Tool", 0, 16054}, CursorCase{"KALDORIX5: Craft Tool", kOption, 16050},
        CursorCase{"KALDORIX5: Craft Tool", kShiftOption, 16510}, CursorCase{"KALDORIX5: Roughening Tool", 0, 16056},
        CursorCase{"KALDORIX5: Roughening Tool", kOption, 16050},
        CursorCase{"KALDORIX5: Roughening Tool", kShiftOption, 16510}, CursorCase{"KALDORIX5: Broom Tool", 0, 16068},
        CursorCase{"KALDORIX5: Broom Tool", kShiftOption, 16050}, CursorCase{"KALDORIX5: Live3D Rotate Tool", 0, 17060},
        CursorCase{"KALDORIX5: Live3D Rotate Tool", kShiftOption, 16050}));

// With no record there is no transform to choose a cursor by. Moving and pressing must still
// succeed, and no cursor may be sent to the host.
TEST(ToolCursor, OfAWarpOrWaveToolWithoutItsRecordStaysAsItIs) {
  RoutedPlugin p;
  ASSERT_EQ(p.started, kNoErr);
  for (const char* tool : {"KALDORIX5: Warp Tool", "KALDORIX5: Wave Tool"}) {
    ASSERT_EQ(p.host.selectTool(tool), kNoErr);
    // A number no tool in these tests uses, so that any change to it would show.
    g->cursorID = 7;
    EXPECT_EQ(p.host.moveMouse({5, 5}, kOption), kNoErr);
    EXPECT_EQ(p.host.mouseDown({5, 5}), kNoErr);
    EXPECT_EQ(g->cursorID, 7) << tool;
  }
  EXPECT_TRUE(p.host.cursorsShown().empty());
}

// A transform of 22 has no entry in the cursor table. The move is answered without an error and
// leaves the cursor alone, so the number is not used as an index unchecked.
TEST(ToolCursor, OfATransformOutsideItsTableStaysAsItIs) {
  RoutedPlugin p;
  ASSERT_EQ(p.started, kNoErr);
  WarpToolParams warp{};
  warp.transform = 22;
  g->toolParams[0] = &warp;
  ASSERT_EQ(p.host.selectTool("KALDORIX5: Warp Tool"), kNoErr);
  EXPECT_EQ(p.host.moveMouse({5, 5}), kNoErr);
  EXPECT_TRUE(p.host.cursorsShown().empty());
  g->toolParams[0] = nullptr;
}

}  // namespace
