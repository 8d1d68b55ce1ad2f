// Scripts drag with the selected tool: the events the tool hears.
#include <gtest/gtest.h>

#include "AITool.h"
#include "ScriptTest.h"
#include "host/FakePlugin.h"

namespace {

// Runs script lines against a fake plug-in that registers one tool, T, and compares the mouse
// messages T receives with those each line should send. The fixture's message handler appends each
// mouse message to heard and gives back failingAnswer when the selector equals failingEvent, so a
// test sets these two before it calls run. Neither heard nor the selected tool is reset by a
// further run: a test that counts events again clears heard first. The printed text is compared
// after each run as that run's alone.
struct Heard {
  std::string selector;
  AIReal h, v;
  int32_t modifiers;
  // In ticks: 0 at a script's start, one more after each event, and wait adds its own number.
  uint32_t when;
};

class MouseScript : public HostWithFakePlugin, protected ScriptOutput {
 protected:
  void SetUp() override {
    const AIToolSuite* tools = plugin.suite<AIToolSuite>(kAIToolSuite, 14);
    plugin.onStartup = [this, tools] {
      const AIAddToolData data{"T", "tip", 1, 1, kNoTool, kNoTool};
      // The handle is dropped, as the scripts select the tool by its name.
      AIToolHandle tool = nullptr;
      return tools->AddTool(plugin.self, "T", &data, 0, &tool);
    };
    plugin.onMessage = [this](const FakePlugin::Received& r, void* message) {
      // The cast is only good for a message from kCallerAITool, so m is read only after the caller
      // has been compared.
      const auto* m = static_cast<const AIToolMessage*>(message);
      // Cursor tracking, selecting and deselecting are left out, so the counts in the tests are of
      // mouse downs, drags and ups alone.
      if (r.caller == kCallerAITool && r.selector != kSelectorAITrackToolCursor &&
          r.selector != kSelectorAISelectTool && r.selector != kSelectorAIDeselectTool)
        heard.push_back({r.selector, m->cursor.h, m->cursor.v, m->event.modifiers, m->event.when});
      // Compared for messages that are not recorded too, which lets a test fail the selecting of
      // the tool.
      return r.selector == failingEvent ? failingAnswer : kNoErr;
    };
    // Both callbacks must be set by now, so that T is there when a test's first line selects it.
    ASSERT_EQ(plugin.attach(), kNoErr);
  }
  bool run(const std::string& text) { return runLines(host, text); }

  std::vector<Heard> heard;
  // The plug-in answers failingAnswer to every event of this selector.
  std::string failingEvent;
  AIErr failingAnswer = kNoErr;
};

constexpr int32_t kShift = kToolModifierShift;

// Each step covers an equal share of the way: from (0, 0) to (10, 20) in 2 steps the moves end at
// (5, 10) and (10, 20). The mouse-up repeats the last point, so N steps make N + 2 events.
TEST_F(MouseScript, ADragGoesDownMovesInEvenStepsAndComesUp) {
  ASSERT_TRUE(run("tool T\ndrag 0 0 10 20 steps 2 shift discard\n")) << output.str();
  // A wrong count stops the test here, before the loop indexes heard.
  ASSERT_EQ(heard.size(), 4u);
  // Shift goes with all four events, discard with the mouse-up alone.
  const Heard expected[] = {{kSelectorAIToolMouseDown, 0, 0, kShift, 0},
                            {kSelectorAIToolMouseDrag, 5, 10, kShift, 1},
                            {kSelectorAIToolMouseDrag, 10, 20, kShift, 2},
                            {kSelectorAIToolMouseUp, 10, 20, kShift | kToolModifierDiscard, 3}};
  for (size_t k = 0; k < 4; ++k) {
    EXPECT_EQ(heard[k].selector, expected[k].selector) << k;
    EXPECT_EQ(heard[k].h, expected[k].h) << k;
    EXPECT_EQ(heard[k].v, expected[k].v) << k;
    EXPECT_EQ(heard[k].modifiers, expected[k].modifiers) << k;
    EXPECT_EQ(heard[k].when, expected[k].when) << k;
  }
}

TEST_F(MouseScript, SingleEventsCarryTheirKeysAndTheClockWaits) {
  // Keys hold for their own line only: option is gone at the drag and command at the mouse-up. The
  // events come at ticks 30, 31 and 32.
  ASSERT_TRUE(run("tool T\nwait 30\nmouse down 1 2 option\nmouse drag 3 4 command\nmouse up 3 4 discard\n"))
      << output.str();
  ASSERT_EQ(heard.size(), 3u);
  EXPECT_EQ(heard[0].when, 30u);
  EXPECT_EQ(heard[0].modifiers, kToolModifierOption);
  EXPECT_EQ(heard[1].selector, kSelectorAIToolMouseDrag);
  EXPECT_EQ(heard[1].h, 3);
  EXPECT_EQ(heard[1].modifiers, kToolModifierCommand);
  EXPECT_EQ(heard[2].modifiers, kToolModifierDiscard);
  EXPECT_EQ(heard[2].when, 32u);
}

// As the real host does when the button is released, whatever the script did.
TEST_F(MouseScript, AScriptEndingWithTheButtonHeldLetsGoWhereTheMouseWas) {
  ASSERT_TRUE(run("tool T\nmouse down 1 2\nmouse drag 3 4 shift\n")) << output.str();
  ASSERT_EQ(heard.size(), 3u);
  // The release has the last point, (3, 4), but not the Shift of the drag before it.
  EXPECT_EQ(heard[2].selector, kSelectorAIToolMouseUp);
  EXPECT_EQ(heard[2].h, 3);
  EXPECT_EQ(heard[2].v, 4);
  EXPECT_EQ(heard[2].modifiers, 0);
  heard.clear();
  // T is still selected from the first run. A second event here would mean that the end of the
  // script had released the button once more.
  ASSERT_TRUE(run("mouse up 3 4\n")) << output.str();
  EXPECT_EQ(heard.size(), 1u) << "a mouse-up the script sends itself ends the operation";
}

TEST_F(MouseScript, AnErrorAnsweredToTheMouseUpAtTheEndFailsTheScript) {
  failingEvent = kSelectorAIToolMouseUp;
  failingAnswer = kCantHappenErr;
  // No line of the script is at fault, so the message has no line number, yet the run fails.
  EXPECT_FALSE(run("tool T\nmouse down 1 2\n"));
  EXPECT_EQ(output.str(), "the mouse-up that ended the drag held at the script's end: the plug-in answered 'CANT' (cannot happen)\n");
}

struct FailingEvent {
  const char* selector;
  AIErr answer;
  const char* script;
  const char* message;
  // Counts the events after the failing one too, and the release at the script's end.
  size_t eventsSent;
};

// The line fails naming the first error; a drag still sends all its events,
// and a script stopped with the button held lets go of it: the tool ends its
// operation either way.
TEST_F(MouseScript, AnErrorThePluginAnswersFailsTheLineNamingIt) {
  const FailingEvent cases[] = {
      {kSelectorAIToolMouseDown, kNoSelectionErr, "tool T\ndrag 0 0 5 5\necho on\n",
       "line 2: mouse down: the plug-in answered '!sel' (nothing suitable selected)\n", 3},
      {kSelectorAIToolMouseDrag, kOutOfMemoryErr, "tool T\ndrag 0 0 5 5 steps 3\n",
       "line 2: mouse drag: the plug-in answered -108 (out of memory)\n", 5},
      {kSelectorAIToolMouseUp, kCantHappenErr, "tool T\ndrag 0 0 5 5\n",
       "line 2: mouse up: the plug-in answered 'CANT' (cannot happen)\n", 3},
      {kSelectorAIToolMouseDrag, kOutOfMemoryErr, "tool T\nmouse down 1 1\nmouse drag 2 2\nmouse up 2 2\n",
       "line 3: mouse drag: the plug-in answered -108 (out of memory)\n", 3},
  };
  for (const FailingEvent& c : cases) {
    heard.clear();
    failingEvent = c.selector;
    failingAnswer = c.answer;
    EXPECT_FALSE(run(c.script)) << c.script;
    EXPECT_EQ(output.str(), c.message);
    EXPECT_EQ(heard.size(), c.eventsSent) << c.script;
  }
}

// Selecting the tool is a message too: an error fails the line, a cancel is
// said and the script goes on.
TEST_F(MouseScript, AnAnswerToSelectingTheToolFailsTheLineUnlessItIsACancel) {
  failingEvent = kSelectorAISelectTool;
  failingAnswer = kOutOfMemoryErr;
  EXPECT_FALSE(run("tool T\necho on\n"));
  EXPECT_EQ(output.str(), "line 1: tool T: the plug-in answered -108 (out of memory)\n");
  failingAnswer = kCanceledErr;
  EXPECT_TRUE(run("tool T\necho on\n"));
  // Searching backwards from position 0 finds the text only at the very start, so whatever the
  // script prints after it does not matter.
  EXPECT_EQ(output.str().rfind("line 1: tool T: the plug-in answered 'STOP' (cancelled)\n", 0), 0u) << output.str();
}

struct BadMouseLine {
  const char* line;
  const char* message;
};

TEST_F(MouseScript, RefusesBadLines) {
  // A missing number or an unknown action gets the usage, an unknown last word is named before it,
  // and a number out of range is shown with its limits.
  const BadMouseLine lines[] = {
      {"drag 0 0 5 5", "line 1: no tool is selected for mouse down\n"},
      {"tool T\ndrag 0 0 5", "line 2: usage: drag X0 Y0 X1 Y1 [steps N] [shift] [option] [command] [discard]\n"},
      {"tool T\ndrag 0 0 5 5 steps 0", "line 2: steps must be a whole number from 1 to 10000, not 0\n"},
      {"tool T\nmouse drag 1 2 discard", "line 2: discard is for mouse up only\n"},
      {"tool T\nmouse hover 1 2", "line 2: usage: mouse down|drag|up X Y [shift] [option] [command] [discard]\n"},
      {"tool T\nmouse up 1 2 control",
       "line 2: unknown word 'control' (usage: mouse down|drag|up X Y [shift] [option] [command] [discard])\n"},
      {"wait -1", "line 1: ticks must be a whole number from 0 to 1000000, not -1\n"},
  };
  for (const BadMouseLine& b : lines) {
    EXPECT_FALSE(run(b.line)) << b.line;
    EXPECT_EQ(output.str(), b.message) << b.line;
    // The host keeps its tool between runs, so each case starts with none selected. Deselecting
    // answers kNoErr even when there was none, as after the first case.
    ASSERT_EQ(host.deselectTool(), kNoErr);
  }
}

}  // namespace
