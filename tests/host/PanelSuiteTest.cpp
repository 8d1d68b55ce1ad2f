/*
 * Calls the host's panel and flyout-menu suites through their tables, as a plug-in would, and
 * checks the effects on the host's own panels and windows. The fixture first attaches a small
 * plug-in function that records its own reference, since a panel needs a known owner. A flyout
 * menu is built separately and given to a panel at creation; choosing one of its items calls the
 * procedure set on that panel. Handles that are unknown or already destroyed are answered with
 * kBadParameterErr.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AIPanel.h"
#include "AIPanelFlyoutMenu.h"
#include "AIPreference.h"
#include "Host.h"
#include "appkit/Screen.h"
#include "appkit/Window.h"
#include "support/TempFolder.h"
#include "support/TestHostOptions.h"

using kxhost::Host;

namespace {

// Global because the plug-in entry point is a plain function and can capture nothing. Each message
// overwrites it, so it names the plug-in that was messaged last.
SPPluginRef gSelf = nullptr;

AIErr fakePlugin(const char*, const char*, void* message) {
  gSelf = static_cast<SPMessageData*>(message)->self;
  return kNoErr;
}

std::vector<std::pair<AIPanelRef, uint32_t>> gChosen;

// Also a plain function, so the choices go to a global list, which SetUp empties to keep one
// test's choices out of the next.
void recordChoice(AIPanelRef panel, uint32_t id) { gChosen.emplace_back(panel, id); }

class Panels : public ::testing::Test {
 protected:
  void SetUp() override {
    // Has to come before any create(): attaching is what fills gSelf.
    ASSERT_EQ(host.attachPlugin(fakePlugin, home.path() / "Plug.so"), kNoErr);
    const void* table = nullptr;
    ASSERT_EQ(host.basicSuite()->AcquireSuite(kAIPanelSuite, 6, &table), kNoErr);
    panels = static_cast<const AIPanelSuite*>(table);
    ASSERT_EQ(host.basicSuite()->AcquireSuite(kAIPanelFlyoutMenuSuite, 4, &table), kNoErr);
    flyouts = static_cast<const AIPanelFlyoutMenuSuite*>(table);
    gChosen.clear();
  }
  // One state, not resizable, at least 100 by 2; the size tests count on that minimum. Uses EXPECT
  // because ASSERT cannot be used in a function that returns a value.
  AIPanelRef create(const char* id, AIPanelFlyoutMenuRef flyout = nullptr) {
    AIPanelRef panel = nullptr;
    EXPECT_EQ(panels->Create(gSelf, id, "KALDORIX5", 1, {100, 2}, false, flyout, nullptr, &panel), kNoErr);
    return panel;
  }
  uint32_t count(AIPanelFlyoutMenuRef menu) {
    uint32_t n = 0;
    EXPECT_EQ(flyouts->GetItemCount(menu, &n), kNoErr);
    return n;
  }

  // Declared before host, which is built from its path and is destroyed first.
  TempFolder home;
  Host host{testHostOptions({home.path()})};
  const AIPanelSuite* panels = nullptr;
  const AIPanelFlyoutMenuSuite* flyouts = nullptr;
};

TEST_F(Panels, AreCreatedHiddenWithTheirMinimumSize) {
  AIPanelRef panel = nullptr;
  // The address of home serves only as a pointer that can be recognised when the user data is read
  // back.
  ASSERT_EQ(panels->Create(gSelf, "tools", "KALDORIX5", 2, {100, 2}, true, nullptr, &home, &panel), kNoErr);
  // Starts as shown, so a call that wrote nothing would fail the check.
  AIBoolean shown = 1;
  ASSERT_EQ(panels->IsShown(panel, &shown), kNoErr);
  EXPECT_FALSE(shown);
  AISize size{};
  ASSERT_EQ(panels->GetSize(panel, &size), kNoErr);
  EXPECT_EQ(size.width, 100);
  EXPECT_EQ(size.height, 2);
  const char* title = nullptr;
  ASSERT_EQ(panels->GetTitle(panel, &title), kNoErr);
  EXPECT_STREQ(title, "KALDORIX5");
  void* data = nullptr;
  ASSERT_EQ(panels->GetUserData(panel, &data), kNoErr);
  EXPECT_EQ(data, &home);
  kxhost::HostPanel* hosted = host.panels().panelWithId("tools");
  ASSERT_NE(hosted, nullptr);
  EXPECT_EQ(hosted->stateCount(), 2);
  EXPECT_TRUE(hosted->isResizable());
}

TEST_F(Panels, RefuseBadArguments) {
  AIPanelRef panel = nullptr;
  // Takes the identifier "tools", which makes the first call below a duplicate.
  create("tools");
  auto stranger = reinterpret_cast<SPPluginRef>(&panel);
  auto unknownFlyout = reinterpret_cast<AIPanelFlyoutMenuRef>(&panel);
  // Each call spoils one argument: a duplicate identifier, an empty one, no states, a negative
  // width, an unknown plug-in, an unknown flyout, and no place for the result.
  EXPECT_EQ(panels->Create(gSelf, "tools", "t", 1, {1, 1}, false, nullptr, nullptr, &panel), kBadParameterErr);
  EXPECT_EQ(panels->Create(gSelf, "", "t", 1, {1, 1}, false, nullptr, nullptr, &panel), kBadParameterErr);
  EXPECT_EQ(panels->Create(gSelf, "other", "t", 0, {1, 1}, false, nullptr, nullptr, &panel), kBadParameterErr);
  EXPECT_EQ(panels->Create(gSelf, "other", "t", 1, {-1, 1}, false, nullptr, nullptr, &panel), kBadParameterErr);
  EXPECT_EQ(panels->Create(stranger, "other", "t", 1, {1, 1}, false, nullptr, nullptr, &panel), kBadParameterErr);
  EXPECT_EQ(panels->Create(gSelf, "other", "t", 1, {1, 1}, false, unknownFlyout, nullptr, &panel), kBadParameterErr);
  EXPECT_EQ(panels->Create(gSelf, "other", "t", 1, {1, 1}, false, nullptr, nullptr, nullptr), kBadParameterErr);
  // Only the panel made at the start exists; no refused call left one behind.
  EXPECT_EQ(host.panels().panels().size(), 1u);
}

TEST_F(Panels, ShowHideAndMinimise) {
  AIPanelRef panel = create("tools");
  AIBoolean flag = 0;
  ASSERT_EQ(panels->Show(panel, true), kNoErr);
  ASSERT_EQ(panels->IsShown(panel, &flag), kNoErr);
  EXPECT_TRUE(flag);
  ASSERT_EQ(panels->Show(panel, false), kNoErr);
  ASSERT_EQ(panels->IsShown(panel, &flag), kNoErr);
  EXPECT_FALSE(flag);
  // The panel is hidden at this point, so being minimised does not depend on being shown.
  ASSERT_EQ(panels->SetMinimized(panel, true), kNoErr);
  ASSERT_EQ(panels->IsMinimized(panel, &flag), kNoErr);
  EXPECT_TRUE(flag);
  ASSERT_EQ(panels->SetTitle(panel, "KALDORIX5: Warp Tool"), kNoErr);
  EXPECT_EQ(host.panels().panel(panel)->window().title(), "KALDORIX5: Warp Tool");
}

TEST_F(Panels, KeepTheirSizeWithinTheLimits) {
  AIPanelRef panel = create("help");
  AISize size{};
  ASSERT_EQ(panels->SetMaximumSize(panel, {500, 400}), kNoErr);
  // Each side is limited by itself: 800 comes down to the maximum 500, and 1 goes up to the
  // minimum 2.
  ASSERT_EQ(panels->SetSize(panel, {800, 1}), kNoErr);
  ASSERT_EQ(panels->GetSize(panel, &size), kNoErr);
  EXPECT_EQ(size.width, 500);
  EXPECT_EQ(size.height, 2);
  // A maximum of zero lifts the limit, so the width of 800 is now kept.
  ASSERT_EQ(panels->SetMaximumSize(panel, {0, 0}), kNoErr);
  ASSERT_EQ(panels->SetSize(panel, {800, 600}), kNoErr);
  ASSERT_EQ(panels->GetSize(panel, &size), kNoErr);
  EXPECT_EQ(size.width, 800);
  ASSERT_EQ(panels->SetPreferredSizes(panel, {100, 50}, {500, 200}), kNoErr);
  EXPECT_EQ(host.panels().panel(panel)->preferredUnconstrainedSize(), (appkit::Size{500, 200}));
  // NaN compares false with every limit, so clamping by comparison cannot catch it; the call is
  // refused instead.
  EXPECT_EQ(panels->SetSize(panel, {std::numeric_limits<AIReal>::quiet_NaN(), 1}), kBadParameterErr);
}

// The suite measures y down from the top of the screen, window frames measure it up from the
// bottom, hence the subtractions from the screen height. The point places the container's top, not
// the window's: the container is at 150 and the window's top at 148, 2 above it. The frame adds 2
// to the width and 3 to the height, giving 202 by 103.
TEST_F(Panels, MoveTheirContainerTopToThePoint) {
  AIPanelRef panel = create("tools");
  ASSERT_EQ(panels->SetSize(panel, {200, 100}), kNoErr);
  ASSERT_EQ(panels->Move(panel, {300, 150}), kNoErr);
  kxhost::HostPanel& hosted = *host.panels().panel(panel);
  double screenHeight = appkit::Screen::mainScreen()->frame.size.height;
  appkit::Rect window = hosted.window().frame();
  EXPECT_EQ(window.origin.x, 300);
  EXPECT_EQ(screenHeight - window.maxY(), 148);
  EXPECT_EQ(window.size, (appkit::Size{202, 103}));
  // The container's y grows upwards, so its top edge lies at its full height.
  appkit::Point containerTop = hosted.container().convertToWindow({0, hosted.container().frame().size.height});
  EXPECT_EQ(screenHeight - (window.origin.y + containerTop.y), 150);
  ASSERT_EQ(panels->SetSize(panel, {200, 50}), kNoErr);
  // Resizing holds the top edge still and moves the bottom one; window is a copy of the frame from
  // before the change.
  EXPECT_EQ(hosted.window().frame().maxY(), window.maxY());
}

TEST_F(Panels, HaveAContainerViewInTheirWindow) {
  AIPanelRef panel = create("tools");
  AIPanelPlatformWindow container = nullptr;
  ASSERT_EQ(panels->GetPlatformWindow(panel, &container), kNoErr);
  ASSERT_NE(container, nullptr);
  EXPECT_EQ(container->window(), &host.panels().panel(panel)->window());
}

TEST_F(Panels, AnswerTheDisplayScalingAndKeepItAsAPreference) {
  TempFolder otherHome;
  Host scaled({otherHome.path(), 17, 2.0});
  // Attaching to the second host replaces gSelf, so create() below passes the reference received
  // from that host.
  ASSERT_EQ(scaled.attachPlugin(fakePlugin, otherHome.path() / "Plug.so"), kNoErr);
  AIPanelRef panel = create("tools");
  AIReal scaling = 0;
  ASSERT_EQ(panels->GetDisplayScaling(panel, &scaling), kNoErr);
  EXPECT_EQ(scaling, 2);
  // The scale of 2 given to the second host shows in three places: the suite's answer, the stored
  // preference and the main screen.
  EXPECT_EQ(scaled.preferences().get<double>(kAIDisplayScalingPreferencePrefix, kAIDisplayScalingPreferenceKey), 2);
  EXPECT_EQ(appkit::Screen::mainScreen()->backingScaleFactor, 2);
}

TEST_F(Panels, LeftByThePlugInAreDestroyedWhenItIsUnloaded) {
  create("tools");
  std::vector<std::string> log;
  // Set before quitting, because the line is logged while the host quits.
  host.setLog([&](const std::string& line) { log.push_back(line); });
  ASSERT_EQ(host.quitApplication(), kNoErr);
  EXPECT_TRUE(host.panels().panels().empty());
  EXPECT_NE(std::find(log.begin(), log.end(), "panels not destroyed by the plug-in: 1"), log.end());
}

TEST_F(Panels, AnswerUnknownHandlesWithAnError) {
  AIPanelRef panel = create("tools");
  ASSERT_EQ(panels->Destroy(panel), kNoErr);
  AIBoolean shown = 0;
  EXPECT_EQ(panels->IsShown(panel, &shown), kBadParameterErr);
  EXPECT_EQ(panels->Show(panel, true), kBadParameterErr);
  // Destroying a second time is an error like any other use of the dead handle.
  EXPECT_EQ(panels->Destroy(panel), kBadParameterErr);
}

class Flyouts : public Panels {
 protected:
  // The base set-up must run first, since it acquires the flyout suite. Separators take
  // identifiers from the same range as items, and 4 is left free for a later insertion.
  void SetUp() override {
    Panels::SetUp();
    ASSERT_EQ(flyouts->Create(&menu), kNoErr);
    ASSERT_EQ(flyouts->AppendItem(menu, 1, "Default Settings"), kNoErr);
    ASSERT_EQ(flyouts->AppendSeparator(menu, 2), kNoErr);
    ASSERT_EQ(flyouts->AppendItem(menu, 3, "Edit..."), kNoErr);
    ASSERT_EQ(flyouts->AppendSeparator(menu, 5), kNoErr);
    ASSERT_EQ(flyouts->AppendItem(menu, 6, "About this plug-in..."), kNoErr);
  }
  std::vector<uint32_t> ids() {
    std::vector<uint32_t> out;
    for (const auto& item : host.panels().flyout(menu)->items()) out.push_back(item.id);
    return out;
  }
  AIPanelFlyoutMenuRef menu = nullptr;
};

TEST_F(Flyouts, HoldItemsAndSeparatorsInOrder) {
  EXPECT_EQ(count(menu), 5u);
  // The second argument is the identifier to insert in front of, not a position. Each insertion
  // lands directly before 5, so 7, 8 and 4 keep the order in which they were added.
  ASSERT_EQ(flyouts->InsertItem(menu, 5, 7, "Preset A"), kNoErr);
  ASSERT_EQ(flyouts->InsertItem(menu, 5, 8, "Preset B"), kNoErr);
  ASSERT_EQ(flyouts->InsertSeparator(menu, 5, 4), kNoErr);
  EXPECT_EQ(ids(), (std::vector<uint32_t>{1, 2, 3, 7, 8, 4, 5, 6}));
  ASSERT_EQ(flyouts->RemoveItem(menu, 7), kNoErr);
  // Five entries, three inserted and one removed leave seven.
  EXPECT_EQ(count(menu), 7u);
}

TEST_F(Flyouts, RefuseDuplicateAndUnknownIdentifiers) {
  EXPECT_EQ(flyouts->AppendItem(menu, 3, "again"), kBadParameterErr);
  EXPECT_EQ(flyouts->InsertItem(menu, 99, 10, "x"), kBadParameterErr);
  EXPECT_EQ(flyouts->RemoveItem(menu, 99), kBadParameterErr);
  EXPECT_EQ(flyouts->SetItemEnabled(menu, 99, false), kBadParameterErr);
  AIBoolean enabled = 0;
  EXPECT_EQ(flyouts->GetItemEnabled(menu, 99, &enabled), kBadParameterErr);
  // No refused call changed the menu.
  EXPECT_EQ(count(menu), 5u);
}

TEST_F(Flyouts, DeliverAChosenEnabledItemToThePlugIn) {
  AIPanelRef panel = create("tools", menu);
  kxhost::HostPanel& hosted = *host.panels().panel(panel);
  // Item 1 is enabled, but the panel has no procedure yet, so the choice reaches nobody.
  EXPECT_FALSE(hosted.chooseFlyoutItem(1));
  ASSERT_EQ(panels->SetFlyoutMenuProc(panel, recordChoice), kNoErr);
  EXPECT_TRUE(hosted.chooseFlyoutItem(6));
  ASSERT_EQ(flyouts->SetItemEnabled(menu, 1, false), kNoErr);
  AIBoolean enabled = 1;
  ASSERT_EQ(flyouts->GetItemEnabled(menu, 1, &enabled), kNoErr);
  EXPECT_FALSE(enabled);
  EXPECT_FALSE(hosted.chooseFlyoutItem(1));
  // Identifier 2 is a separator and 42 is not in the menu; neither can be chosen.
  EXPECT_FALSE(hosted.chooseFlyoutItem(2));
  EXPECT_FALSE(hosted.chooseFlyoutItem(42));
  // One choice got through, item 6; the refused ones never called the procedure.
  EXPECT_EQ(gChosen, (std::vector<std::pair<AIPanelRef, uint32_t>>{{panel, 6}}));
}

TEST_F(Flyouts, DestroyedAreTakenFromTheirPanels) {
  AIPanelRef panel = create("tools", menu);
  AIPanelFlyoutMenuRef held = nullptr;
  ASSERT_EQ(panels->GetFlyoutMenu(panel, &held), kNoErr);
  EXPECT_EQ(held, menu);
  ASSERT_EQ(flyouts->Destroy(menu), kNoErr);
  ASSERT_EQ(panels->GetFlyoutMenu(panel, &held), kNoErr);
  // The panel outlives its menu and lets go of it, so it answers null and not a dead handle.
  EXPECT_EQ(held, nullptr);
  EXPECT_EQ(flyouts->AppendItem(menu, 9, "x"), kBadParameterErr);
}

}  // namespace
