// A panel of the plug-in shown in a host panel, typed into and clicked as a
// person would, through the host.
#include <memory>
#include <vector>

#include "UiTest.h"
#include "appkit/Window.h"

using appkit::Key;

namespace {

// Global because the flyout callback gets no pointer back to the fixture; SetUp empties it so that
// one test's choices don't show up in the next.
std::vector<uint32_t> gFlyoutChoices;

void flyoutHandler(AIPanelRef, uint32_t item) { gFlyoutChoices.push_back(item); }

constexpr const char* kToolPanelId = "__TvLm_KALDORIX4Tool_v46_PrefsPrefix__";

class PanelInHost : public UiTest {
 protected:
  // The tool panel as the plug-in makes it, with a view shown in it.
  void SetUp() override {
    UiTest::SetUp();
    gFlyoutChoices.clear();
    ASSERT_EQ(gPlugin->startupAIPanel(controller.panel, flyout, true, false, kToolPanelId), kNoErr);
    ASSERT_EQ(sAIPanel->SetTitle(controller.panel, "KALDORIX5: Lens Tool"), kNoErr);
    ASSERT_EQ(sAIPanel->SetFlyoutMenuProc(controller.panel, flyoutHandler), kNoErr);
    g->currentToolIndex = kToolLens;
    // The view gets its controller before it is shown and before sendParameters, which fills its
    // fields from that controller.
    view =
        std::make_unique<KALDORIX5_SampleToolViewController>(appkit::Bundle::withIdentifier(pluginBundleIdentifier()));
    view->setFTool(&controller);
    showIn(*view, controller.panel);
    view->sendParameters(kSendFirstShow);
  }
  // The view goes first, while the panel it sits in still exists; then the panel, then the flyout
  // menu made with it.
  void TearDown() override {
    view.reset();
    ASSERT_EQ(sAIPanel->Destroy(controller.panel), kNoErr);
    ASSERT_EQ(sAIPanelFlyoutMenu->Destroy(flyout), kNoErr);
  }

  // The lookup result is dereferenced unchecked, so this may be called only while the panel
  // exists, between SetUp and TearDown.
  kxhost::HostPanel& panel() { return *plugin.host.panels().panelWithId(kToolPanelId); }
  template <class T>
  T& control(const char* identifier) {
    return panel().container().find<T>(identifier);
  }

  AIPanelFlyoutMenuRef flyout = nullptr;
  SampleToolCtrlr controller;
  std::unique_ptr<KALDORIX5_SampleToolViewController> view;
};

TEST_F(PanelInHost, IsShownWhereAndAsLargeAsThePlugInAsked) {
  EXPECT_TRUE(panel().isShown());
  EXPECT_EQ(panel().title(), "KALDORIX5: Lens Tool");
  EXPECT_EQ(panel().size(), (appkit::Size{220, 120}));
  AIPoint location = cQVRUIUtils::getLocationOfPanel(controller.panel, nullptr);
  // On a 1920 x 1080 main screen the first default place is an eighth of each side: 1920 / 8 = 240
  // and 1080 / 8 = 135.
  EXPECT_EQ(location.h, 240);
  EXPECT_EQ(location.v, 135);
  EXPECT_EQ(control<TvLmKdX5TextField>("amount").stringValue(), "0");
}

TEST_F(PanelInHost, TakesTypingCommittedByReturn) {
  control<TvLmKdX5TextField>("amount").type("150");
  // Typing alone stores nothing. Return commits the text, and 150 is held to 100 before it reaches
  // the controller, the field and the stepper.
  EXPECT_TRUE(controller.amount.stored.empty());
  panel().window().pressKey(Key::returnKey);
  EXPECT_EQ(controller.amount.stored, std::vector<double>{100});
  EXPECT_EQ(control<TvLmKdX5TextField>("amount").stringValue(), "100");
  EXPECT_EQ(control<appkit::Stepper>("amountStepper").doubleValue(), 100);
  EXPECT_EQ(panel().window().firstResponder(), nullptr);
}

TEST_F(PanelInHost, TabsFromFieldToField) {
  control<TvLmKdX5TextField>("amount").type("-3");
  panel().window().pressKey(Key::tab);
  // Tab commits as Return does, here at the lower end: -3 is stored as 0.
  EXPECT_EQ(controller.amount.stored, std::vector<double>{0});
  EXPECT_EQ(panel().window().firstResponder(), &control<TvLmKdX5TextField>("second"));
}

TEST_F(PanelInHost, TakesClicksOnItsStepperAndButtons) {
  // This text is left uncommitted on purpose: the click on the stepper has to commit it before the
  // stepper's own step from 0 to 1.
  control<TvLmKdX5TextField>("second").type("abc");
  control<appkit::Stepper>("amountStepper").clickUp();
  EXPECT_EQ(view->seconds, std::vector<std::string>{"abc"});
  EXPECT_EQ(controller.amount.stored, std::vector<double>{1});
  EXPECT_EQ(control<TvLmKdX5TextField>("amount").stringValue(), "1");
  control<appkit::Button>("helpBtn").click();
  EXPECT_EQ(g->helpTitleIndex, 6);
}

TEST_F(PanelInHost, PassesFlyoutChoicesToThePlugIn) {
  EXPECT_TRUE(panel().chooseFlyoutItem(kFlyoutAbout));
  // A separator can't be chosen, so the handler sees one item and not two.
  EXPECT_FALSE(panel().chooseFlyoutItem(kFlyoutSeparator1));
  EXPECT_EQ(gFlyoutChoices, std::vector<uint32_t>{kFlyoutAbout});
}

TEST_F(PanelInHost, LetsTheViewGoWhenItsControllerEnds) {
  // TearDown resets the pointer again, which does nothing on an empty unique_ptr.
  view.reset();
  EXPECT_TRUE(panel().container().subviews().empty());
}

}  // namespace
