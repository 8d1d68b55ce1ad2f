/*
 * Registers tools through the tool suite, then drives the host as a toolbox and a mouse would and
 * checks what the plug-in is sent. Tools are added in a start-up handler, which has to be set
 * before attach(). Tests that follow messages install onMessage after that; it notes the tool or
 * the event, while plugin.selectors() gives the matching message kinds in the same order. Mouse
 * events need a selected tool, so selecting comes before them.
 */
#include "AICursor.h"
#include "AITool.h"
#include "AIUser.h"
#include "FakePlugin.h"

namespace {

class Tools : public HostWithFakePlugin {
 protected:
  const AIToolSuite* tools = plugin.suite<AIToolSuite>(kAIToolSuite, 14);

  // Registers a tool whose title is its name, with 200 as its dark icon. The error is returned and
  // not checked here, so start-up can stop at the first failure and other tests can expect a
  // refusal.
  AIErr addTool(const char* name, AIToolType sameGroupAs, AIToolType sameToolsetAs, AIToolHandle* tool) {
    const AIAddToolData data{name, "tip", 100, 200, sameGroupAs, sameToolsetAs};
    return tools->AddTool(plugin.self, name, &data, 1, tool);
  }
  // Three tools: A and B in one toolset, C in a toolset of its own in the same group.
  void registerThreeTools() {
    plugin.onStartup = [&] {
      AIToolType a = 0;
      AIErr err = addTool("A", kNoTool, kNoTool, &toolA);
      // Placement is by tool number, not by handle, so the number of A has to be looked up before
      // B and C can refer to it.
      if (!err) err = tools->GetToolNumberFromName("A", &a);
      if (!err) err = addTool("B", a, a, &toolB);
      // Sharing the group but passing kNoTool for the toolset is what gives C a toolset of its
      // own.
      if (!err) err = addTool("C", a, kNoTool, &toolC);
      return err;
    };
    ASSERT_EQ(plugin.attach(), kNoErr);
  }

  AIToolHandle toolA = nullptr, toolB = nullptr, toolC = nullptr;
};

TEST_F(Tools, ArePlacedInGroupsAndToolsetsByTheNumbersOfEarlierTools) {
  registerThreeTools();
  const auto& registered = host.registrations().tools;
  const kxhost::Tool* a = registered.find(toolA);
  const kxhost::Tool* b = registered.find(toolB);
  const kxhost::Tool* c = registered.find(toolC);
  EXPECT_EQ(b->group, a->group);
  EXPECT_EQ(b->toolset, a->toolset);
  EXPECT_EQ(c->group, a->group);
  EXPECT_NE(c->toolset, a->toolset);
  EXPECT_EQ(c->title, "C");
  EXPECT_EQ(c->tooltip, "tip");
  EXPECT_EQ(c->darkIconResID, 200);
  AIToolType number = 0;
  EXPECT_EQ(tools->GetToolNumberFromName("C", &number), kNoErr);
  EXPECT_EQ(number, c->number);
  EXPECT_EQ(tools->GetToolNumberFromName("D", &number), kBadParameterErr);
}

TEST_F(Tools, RefuseAPlacementNamingNoToolAndANameInUse) {
  plugin.onStartup = [&] {
    AIToolHandle tool = nullptr;
    // No tool has the number 41, so it is refused both as a group and as a toolset. The two failed
    // attempts must not reserve the name: the third call registers "A", and the fourth is refused
    // because it is then taken.
    EXPECT_EQ(addTool("A", 41, kNoTool, &tool), kBadParameterErr);
    EXPECT_EQ(addTool("A", kNoTool, 41, &tool), kBadParameterErr);
    EXPECT_EQ(addTool("A", kNoTool, kNoTool, &tool), kNoErr);
    EXPECT_EQ(addTool("A", kNoTool, kNoTool, &tool), kBadParameterErr);
    return kNoErr;
  };
  ASSERT_EQ(plugin.attach(), kNoErr);
  EXPECT_EQ(host.registrations().tools.all().size(), 1u);
}

TEST_F(Tools, SelectingAnotherToolDeselectsTheOneSelected) {
  registerThreeTools();
  std::vector<AIToolHandle> addressed;
  plugin.onMessage = [&](const FakePlugin::Received&, void* message) {
    addressed.push_back(static_cast<AIToolMessage*>(message)->tool);
    return kNoErr;
  };
  ASSERT_EQ(host.selectTool("A"), kNoErr);
  ASSERT_EQ(host.selectTool("C"), kNoErr);
  // Selecting the tool that is already selected sends another select message but no deselect
  // before it.
  ASSERT_EQ(host.selectTool("C"), kNoErr);
  ASSERT_EQ(host.deselectTool(), kNoErr);
  EXPECT_EQ(plugin.selectors(),
            (std::vector<std::string>{kSelectorAISelectTool, kSelectorAIDeselectTool, kSelectorAISelectTool,
                                      kSelectorAISelectTool, kSelectorAIDeselectTool}));
  // Matches the selectors one to one: A is selected, A is deselected before C is selected, C is
  // selected again, and C is deselected.
  EXPECT_EQ(addressed, (std::vector<AIToolHandle>{toolA, toolA, toolC, toolC, toolC}));
  EXPECT_EQ(host.selectTool("Z"), kBadParameterErr);
  EXPECT_EQ(host.mouseDown({0, 0}), kBadParameterErr) << "no tool selected";
}

TEST_F(Tools, TheSuiteSelectsAToolAsTheToolboxDoes) {
  registerThreeTools();
  // Starts out non-null so that the null expected below must have been written by the call, as the
  // answer for no selection.
  AIToolHandle selected = toolA;
  ASSERT_EQ(tools->GetSelectedTool(&selected), kNoErr);
  EXPECT_EQ(selected, nullptr);
  std::vector<AIToolHandle> addressed;
  plugin.onMessage = [&](const FakePlugin::Received&, void* message) {
    addressed.push_back(static_cast<AIToolMessage*>(message)->tool);
    return kNoErr;
  };
  ASSERT_EQ(tools->SetSelectedTool(toolB), kNoErr);
  ASSERT_EQ(tools->SetSelectedTool(toolC), kNoErr);
  ASSERT_EQ(tools->GetSelectedTool(&selected), kNoErr);
  EXPECT_EQ(selected, toolC);
  EXPECT_EQ(plugin.selectors(),
            (std::vector<std::string>{kSelectorAISelectTool, kSelectorAIDeselectTool, kSelectorAISelectTool}));
  EXPECT_EQ(addressed, (std::vector<AIToolHandle>{toolB, toolB, toolC}));
  // The address of a local vector is not null but belongs to no registered tool, so it has to be
  // refused by more than a null check.
  EXPECT_EQ(tools->SetSelectedTool(reinterpret_cast<AIToolHandle>(&addressed)), kBadParameterErr);
  EXPECT_EQ(tools->SetSelectedTool(nullptr), kBadParameterErr);
  EXPECT_EQ(tools->GetSelectedTool(nullptr), kBadParameterErr);
  // Asked again after the refusals: neither the bad handle nor the null may have deselected C.
  ASSERT_EQ(tools->GetSelectedTool(&selected), kNoErr);
  EXPECT_EQ(selected, toolC) << "a refused selection changes nothing";
}

TEST_F(Tools, ADoubleClickSelectsTheToolThenAsksForItsOptions) {
  registerThreeTools();
  // No tool is selected beforehand, so the select message for B has to come before the one asking
  // for options.
  ASSERT_EQ(host.editToolOptions("B"), kNoErr);
  EXPECT_EQ(plugin.selectors(), (std::vector<std::string>{kSelectorAISelectTool, kSelectorAIEditToolOptions}));
}

TEST_F(Tools, EveryMouseMessageFollowsATrackCursorMessageWithTheSameEvent) {
  registerThreeTools();
  ASSERT_EQ(host.selectTool("B"), kNoErr);
  // Drops the select message, so the selectors compared below begin with the first mouse event.
  plugin.received.clear();
  std::vector<AIToolMessage> events;
  plugin.onMessage = [&](const FakePlugin::Received&, void* message) {
    // Copies the whole message, so the checks after the mouse calls do not rely on the host's
    // structure outliving the handler.
    events.push_back(*static_cast<AIToolMessage*>(message));
    return kNoErr;
  };
  // Sets the time expected for the first event; the loop below expects each later event one tick
  // further, 100 to 103.
  host.advanceClock(100);
  ASSERT_EQ(host.mouseDown({10, 20}, kToolModifierOption), kNoErr);
  ASSERT_EQ(host.mouseDrag({11, 21}, kToolModifierOption | kToolModifierShift), kNoErr);
  ASSERT_EQ(host.mouseUp({12, 22}), kNoErr);
  ASSERT_EQ(host.moveMouse({13, 23}, kToolModifierCommand), kNoErr);
  EXPECT_EQ(plugin.selectors(),
            (std::vector<std::string>{kSelectorAITrackToolCursor, kSelectorAIToolMouseDown, kSelectorAITrackToolCursor,
                                      kSelectorAIToolMouseDrag, kSelectorAITrackToolCursor, kSelectorAIToolMouseUp,
                                      kSelectorAITrackToolCursor}));
  ASSERT_EQ(events.size(), 7u);
  // One entry for each of the four mouse calls. The mouse-up passes no modifiers, hence the 0.
  const int32_t modifiers[] = {kToolModifierOption, kToolModifierOption | kToolModifierShift, 0, kToolModifierCommand};
  for (size_t i = 0; i < 7; ++i) {
    // Down, drag and up send two messages each and the plain move sends only the cursor one, seven
    // in all. Halving the index pairs them: 0 and 1 belong to the mouse-down, 2 and 3 to the drag,
    // 4 and 5 to the mouse-up, and 6 to the move.
    const size_t event = i / 2;
    EXPECT_EQ(events[i].tool, toolB);
    EXPECT_EQ(events[i].cursor.h, 10 + static_cast<AIReal>(event)) << i;
    EXPECT_EQ(events[i].cursor.v, 20 + static_cast<AIReal>(event)) << i;
    EXPECT_EQ(events[i].event.modifiers, modifiers[event]) << i;
    EXPECT_EQ(events[i].event.when, 100 + event) << i;
  }
}

TEST_F(Tools, CursorsAreShownByNumberFromALiveCursorManager) {
  const auto* user = plugin.suite<AIUserSuite>(kAIUserSuite, 10);
  const auto* cursors = plugin.suite<AICursorSuite>(kAICursorSuite, 2);
  ASSERT_EQ(plugin.attach(), kNoErr);
  AIResourceManagerHandle manager = nullptr;
  ASSERT_EQ(user->CreateCursorResourceMgr(plugin.self, &manager), kNoErr);
  // Creating a manager shows nothing by itself; the cursor stays 0 until SetCursor is called.
  EXPECT_EQ(host.cursor(), 0);
  EXPECT_EQ(cursors->SetCursor(16057, manager), kNoErr);
  EXPECT_EQ(cursors->SetCursor(16050, manager), kNoErr);
  EXPECT_EQ(host.cursorsShown(), (std::vector<int32_t>{16057, 16050}));
  ASSERT_EQ(user->DisposeCursorResourceMgr(manager), kNoErr);
  // The manager has been disposed of, so its handle is refused. The number differs from those
  // shown before, so the next check can tell that 16050 stayed in place.
  EXPECT_EQ(cursors->SetCursor(1, manager), kBadParameterErr);
  EXPECT_EQ(host.cursor(), 16050);
}

}  // namespace
