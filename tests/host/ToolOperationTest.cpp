// A tool operation is one undo context from mouse-down to mouse-up.
#include "AIDocument.h"
#include "AINotifier.h"
#include "AITool.h"
#include "FakePlugin.h"
#include "suites/DocumentSuites.h"

namespace {

// Fixture with a plug-in tool that moves the first anchor of `shape` and can drop the move on
// mouse-up. SetUp leaves two lines drawn, their step closed and the tool selected, so a test can
// begin with mouseDown.
class ToolOperation : public HostWithFakePlugin {
 protected:
  void SetUp() override {
    plugin.onStartup = [&] {
      const AIAddToolData data{"T", "tip", 1, 1, kNoTool, kNoTool};
      AIToolHandle tool = nullptr;
      AINotifierHandle notifier = nullptr;
      AIErr err = tools->AddTool(plugin.self, "T", &data, 0, &tool);
      if (!err) err = notifiers->AddNotifier(plugin.self, "changes", kAIDocumentChangedNotifier, &notifier);
      return err;
    };
    // Each drag step undoes the last and moves the first anchor one point
    // right of where it was: only an undo back to mouse-down keeps it at +1.
    plugin.onMessage = [&](const FakePlugin::Received& r, void* message) {
      // The cast is made for each message, but `tool` is read only under the mouse-up selector; a
      // notification carries a different structure.
      const auto* tool = static_cast<const AIToolMessage*>(message);
      if (r.selector == kSelectorAINotify) ++changeNotices;
      if (r.selector == kSelectorAIToolMouseDrag) {
        // Has to come before the anchor is read. The read then finds 0, the place at mouse-down,
        // and each drag leaves it at 1; without the undo, three drags would give 1, 2 and 3.
        if (AIErr err = undo->UndoChanges()) return err;
        AIPathSegment first{};
        EXPECT_EQ(path->GetPathSegments(shape, 0, 1, &first), kNoErr);
        first.p.h += 1;
        return path->SetPathSegments(shape, 0, 1, &first);
      }
      // Undoes the last drag step and puts nothing in its place, so the operation ends with the
      // document as it was at mouse-down.
      if (r.selector == kSelectorAIToolMouseUp && (tool->event.modifiers & kToolModifierDiscard))
        return undo->UndoChanges();
      return kNoErr;
    };
    ASSERT_EQ(plugin.attach(), kNoErr);
    host.newDocument();
    shape = newLine(0);
    other = newLine(50);
    ASSERT_EQ(host.idle(), kNoErr);
    ASSERT_EQ(host.selectTool("T"), kNoErr);
  }

  // Draws an open, straight line from (0, v) to (10, v). The first anchor starts at 0
  // horizontally, which is what firstH is compared with after an undo.
  AIArtHandle newLine(AIReal v) {
    AIArtHandle made = nullptr;
    EXPECT_EQ(kxhost::kArtSuite.NewArt(kPathArt, kPlaceAboveAll, nullptr, &made), kNoErr);
    const AIPathSegment s[2] = {{{0, v}, {0, v}, {0, v}, true}, {{10, v}, {10, v}, {10, v}, true}};
    EXPECT_EQ(kxhost::kPathSuite.SetPathSegments(made, 0, 2, s), kNoErr);
    return made;
  }
  AIReal firstH(AIArtHandle art) {
    AIPathSegment first{};
    EXPECT_EQ(kxhost::kPathSuite.GetPathSegments(art, 0, 1, &first), kNoErr);
    return first.p.h;
  }
  // Counts finished undo steps; changes made in an operation that is still open are not in it.
  size_t steps() { return host.document()->undo().stepCount(); }

  const AIToolSuite* tools = plugin.suite<AIToolSuite>(kAIToolSuite, 14);
  const AINotifierSuite* notifiers = plugin.suite<AINotifierSuite>(kAINotifierSuite, 5);
  const AIPathSuite* path = plugin.suite<AIPathSuite>(kAIPathSuite, 5);
  const AIUndoSuite* undo = plugin.suite<AIUndoSuite>(kAIUndoSuite, 4);
  AIArtHandle shape = nullptr, other = nullptr;
  int changeNotices = 0;
};

TEST_F(ToolOperation, UndoChangesInADragRevertsEverythingSinceMouseDown) {
  const size_t before = steps();
  // Drawing the lines in SetUp may have been announced already, so counting starts afresh here.
  changeNotices = 0;
  ASSERT_EQ(host.mouseDown({0, 0}), kNoErr);
  EXPECT_TRUE(host.toolOperationOpen());
  for (int k = 0; k < 3; ++k) {
    ASSERT_EQ(host.mouseDrag({AIReal(5 + k), 0}), kNoErr);
    EXPECT_EQ(firstH(shape), 1) << "step " << k;
  }
  EXPECT_EQ(steps(), before);
  EXPECT_EQ(changeNotices, 0) << "nothing is announced during the operation";
  // Closes the operation without a call to idle(): the step and its single notice are there as
  // soon as mouseUp returns.
  ASSERT_EQ(host.mouseUp({7, 0}), kNoErr);
  EXPECT_FALSE(host.toolOperationOpen());
  EXPECT_EQ(steps(), before + 1) << "the kept drag is one undo step";
  EXPECT_EQ(changeNotices, 1);
  ASSERT_TRUE(host.document()->undo().undoLastStep());
  EXPECT_EQ(firstH(shape), 0);
}

TEST_F(ToolOperation, BeginsAfterWhatCameBeforeMouseDown) {
  AIPathSegment moved = {{3, 50}, {3, 50}, {3, 50}, true};
  // No idle() follows, so this edit is still pending at mouse-down. The mouse-down has to close it
  // off first; otherwise the UndoChanges in the first drag would take it back too and the anchor
  // would return to 0.
  ASSERT_EQ(kxhost::kPathSuite.SetPathSegments(other, 0, 1, &moved), kNoErr);
  ASSERT_EQ(host.mouseDown({0, 0}), kNoErr);
  ASSERT_EQ(host.mouseDrag({5, 0}), kNoErr);
  ASSERT_EQ(host.mouseDrag({6, 0}), kNoErr);
  EXPECT_EQ(firstH(other), 3) << "an edit made before mouse-down is not the drag's to undo";
  EXPECT_EQ(firstH(shape), 1);
}

TEST_F(ToolOperation, ADiscardedDragLeavesNoUndoStep) {
  const size_t before = steps();
  ASSERT_EQ(host.mouseDown({0, 0}), kNoErr);
  ASSERT_EQ(host.mouseDrag({5, 0}), kNoErr);
  ASSERT_EQ(host.mouseUp({5, 0}, kToolModifierDiscard), kNoErr);
  EXPECT_EQ(firstH(shape), 0);
  // An operation that ends with its changes undone adds no step, not even an empty one.
  EXPECT_EQ(steps(), before);
}

TEST_F(ToolOperation, EndsWhenTheToolIsDeselectedBeforeMouseUp) {
  const size_t before = steps();
  ASSERT_EQ(host.mouseDown({0, 0}), kNoErr);
  ASSERT_EQ(host.mouseDrag({5, 0}), kNoErr);
  // Deselecting ends the operation as a mouse-up would and keeps the drag, hence the one extra
  // step.
  ASSERT_EQ(host.deselectTool(), kNoErr);
  EXPECT_FALSE(host.toolOperationOpen());
  EXPECT_EQ(steps(), before + 1);
}

TEST_F(ToolOperation, IsNotOpenedWithoutASelectedTool) {
  // SetUp selected the tool, so it has to be dropped first to reach the refusal.
  ASSERT_EQ(host.deselectTool(), kNoErr);
  EXPECT_EQ(host.mouseDown({0, 0}), kBadParameterErr);
  EXPECT_FALSE(host.toolOperationOpen());
}

}  // namespace
