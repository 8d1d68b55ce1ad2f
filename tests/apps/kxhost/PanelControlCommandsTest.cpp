// Scripts that set a panel's controls as a person does: a field typed and
// confirmed, a popup item, a checkbox, a slider; and what they print of a
// control. The Warp tool's panel, and a sample live-effect panel for the
// slider.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ScriptTest.h"
#include "tools/warp/WarpToolCtrlr.h"
#include "ui/UiTest.h"

namespace {

// The text as the host records it, with its line break; in a script's output the same alert stands
// on one line, with a space for the break.
constexpr const char* kWarpTraceCaution =
    "Depending on target of Trace or the number of steps, a large number of paths will be created.\n"
    "Please be extra cautious when used.";

// Each test starts with the Warp tool chosen, so its panel can be named by a script at once. Tests
// of the sample panel make that one themselves, and leave view empty otherwise.
class PanelControls : public UiTest, protected ScriptOutput {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    ASSERT_TRUE(run("tool \"KALDORIX5: Warp Tool\"\n")) << output.str();
  }
  // The view is let go before the application quits, so that it is not left to outlive the host's
  // panels; in a test that made no view the reset does nothing.
  void TearDown() override {
    view.reset();
    EXPECT_EQ(plugin.host.quitApplication(), kNoErr);
  }
  bool run(const std::string& text) { return runLines(plugin.host, text); }
  // The tool's live record, not a copy, so a check after a script sees what the controls stored.
  // The cast to a reference throws std::bad_cast if the plug-in's tool controller is of another
  // type.
  WarpToolParams& warp() { return dynamic_cast<WarpToolCtrlr&>(*gPlugin->toolCtrlr).record(); }

  // Declared before view because the view is given a pointer to it: members are destroyed in
  // reverse, so sample is still there when the view goes.
  SamplePGCtrlr sample;
  std::unique_ptr<KALDORIX5_SamplePGViewController> view;
};

// The order of the lines matters: traceKind can be used only while trace_f is on, so the popup
// comes between switching it on and off. The control lines read the panel at that moment, which is
// why traceLeave is seen hidden with Ease Out chosen and traceStep disabled once trace_f is off
// again.
TEST_F(PanelControls, SetAFieldAPopupAndACheckboxThroughTheirActions) {
  ASSERT_TRUE(
      run("enter \"KALDORIX5: Warp Tool\" marginRatio 5000\n"
          "check \"KALDORIX5: Warp Tool\" trace_f on\n"
          "check \"KALDORIX5: Warp Tool\" trace_f on\n"
          "popup \"KALDORIX5: Warp Tool\" traceKind \"Ease Out\"\n"
          "control \"KALDORIX5: Warp Tool\" marginRatio\n"
          "control \"KALDORIX5: Warp Tool\" trace_f\n"
          "control \"KALDORIX5: Warp Tool\" traceKind\n"
          "control \"KALDORIX5: Warp Tool\" traceLeave\n"
          "check \"KALDORIX5: Warp Tool\" trace_f off\n"
          "control \"KALDORIX5: Warp Tool\" traceStep\n"))
      << output.str();
  EXPECT_EQ(output.str(),
            "line 2: message alert: Depending on target of Trace or the number of steps, a large number of paths will "
            "be created. Please be extra cautious when used.\n"
            "marginRatio: \"4000\"\n"
            "trace_f: on\n"
            "traceKind: \"Ease Out\"\n"
            "traceLeave: \"10 pt\", hidden\n"
            "traceStep: \"4\", disabled\n");
  // The field shows a percentage and the record holds the ratio: 4000 is stored as 40, and 50
  // would be 0.5.
  EXPECT_EQ(warp().marginRatio, 40);
  // Items count from 0: Free, Linear, Ease In, Ease Out, so Ease Out is 3.
  EXPECT_EQ(warp().traceKind, 3);
  EXPECT_EQ(warp().trace_f, 0);
  // An ASSERT, since the next line reads the first alert and must not do so from an empty list.
  ASSERT_EQ(plugin.host.user().shown().size(), 1u) << "a switch already on is not clicked";
  EXPECT_EQ(plugin.host.user().shown()[0].text, kWarpTraceCaution);
}

// A slider's value is rounded to a whole number on its way in: 33.6 is stored as 34, and the field
// beside the slider shows the same. The one element in stored also shows that the slide stores its
// value once.
TEST_F(PanelControls, SlideASlider) {
  sample.panel = makePanel("sample");
  // Scripts find a panel by its title, so without this the name Sample would match nothing.
  ASSERT_EQ(sAIPanel->SetTitle(sample.panel, "Sample"), kNoErr);
  view = std::make_unique<KALDORIX5_SamplePGViewController>(bundle);
  view->setFPG(&sample);
  showIn(*view, sample.panel);
  ASSERT_TRUE(run("slide Sample amountSlider 33.6\ncontrol Sample amount\n")) << output.str();
  EXPECT_EQ(sample.amount.stored, std::vector<double>{34});
  EXPECT_EQ(output.str(), "amount: \"34\"\n");
}

TEST_F(PanelControls, ClickASegment) {
  sample.panel = makePanel("sample");
  ASSERT_EQ(sAIPanel->SetTitle(sample.panel, "Sample"), kNoErr);
  view = std::make_unique<KALDORIX5_SamplePGViewController>(bundle);
  view->setFPG(&sample);
  showIn(*view, sample.panel);
  ASSERT_TRUE(run("segment Sample cycling Counterclockwise\ncontrol Sample cycling\n")) << output.str();
  // The action gets the segment's place counted from 0, so Counterclockwise, the second, arrives
  // as 1.
  EXPECT_EQ(sample.events, std::vector<std::string>{"cycling 1"});
  EXPECT_EQ(output.str(), "cycling: \"Counterclockwise\"\n");
  EXPECT_FALSE(run("segment Sample cycling Sideways\n"));
  EXPECT_EQ(output.str(),
            "line 1: no segment 'Sideways' in the segmented control 'cycling' (its segments: Clockwise, "
            "Counterclockwise)\n");
  // Segment names are matched with their case: clockwise is refused, though it is near enough to
  // Clockwise for a suggestion, while Sideways above gets only the list.
  EXPECT_FALSE(run("segment Sample cycling clockwise\n"));
  EXPECT_EQ(output.str(),
            "line 1: no segment 'clockwise' in the segmented control 'cycling' (did you mean 'Clockwise'? its "
            "segments: Clockwise, Counterclockwise)\n");
}

// The names the commands take are the controls' identifiers, listed with
// their kinds and the command that works each.
TEST_F(PanelControls, PanelListsItsControlsOnRequest) {
  // The listing is compared whole, so a control added to the sample panel, moved or renamed has to
  // be changed here too.
  sample.panel = makePanel("sample");
  ASSERT_EQ(sAIPanel->SetTitle(sample.panel, "Sample"), kNoErr);
  view = std::make_unique<KALDORIX5_SamplePGViewController>(bundle);
  view->setFPG(&sample);
  showIn(*view, sample.panel);
  ASSERT_TRUE(run("panel Sample controls\n")) << output.str();
  EXPECT_EQ(output.str(),
            "panel Sample: shown, 240 x 140\n"
            "  amount: field (enter)\n"
            "  amountStepper: stepper (stepper)\n"
            "  amountSlider: slider (slide)\n"
            "  cycling: segmented control (segment); segments: Clockwise, Counterclockwise\n"
            "  liveUpdate_f: checkbox (check)\n"
            "  expandPG: button (press)\n"
            "  releasePG: button (press)\n"
            "  applyPG: button (press)\n"
            "  helpBtn: button (press)\n");
  EXPECT_FALSE(run("panel Sample buttons\n"));
  EXPECT_EQ(output.str(), "line 1: expected controls, found 'buttons'\n");
}

// The size of a step is not fixed here: after the click up the field need only differ from 50, and
// the click down must bring it back to exactly 50. The start lies well below the field's limit of
// 4000, where a step up could not show.
TEST_F(PanelControls, ClickAStepperUpAndDown) {
  ASSERT_TRUE(
      run("enter \"KALDORIX5: Warp Tool\" marginRatio 50\n"
          "stepper \"KALDORIX5: Warp Tool\" marginRatioStepper up\n"
          "control \"KALDORIX5: Warp Tool\" marginRatio\n"
          "stepper \"KALDORIX5: Warp Tool\" marginRatioStepper down\n"
          "control \"KALDORIX5: Warp Tool\" marginRatio\n"))
      << output.str();
  // The output is two lines; this takes the first without its line break, and the next check takes
  // all that follows it.
  EXPECT_NE(output.str().substr(0, output.str().find('\n')), "marginRatio: \"50\"");
  EXPECT_EQ(output.str().substr(output.str().find('\n') + 1), "marginRatio: \"50\"\n");
  // 0.5 is exact in single and in double precision, so an equality check holds whichever AIReal
  // is.
  EXPECT_EQ(warp().marginRatio, AIReal(0.5));
}

struct Refusal {
  const char* line;
  const char* message;
};

// The fixture is set up anew for each row, so each line meets the Warp panel with trace_f off,
// which is why traceStep and traceKind cannot be used.
class RefusedControls : public PanelControls, public ::testing::WithParamInterface<Refusal> {};

TEST_P(RefusedControls, NameWhatCannotBeDone) {
  EXPECT_FALSE(run(GetParam().line));
  EXPECT_EQ(output.str(), std::string("line 1: ") + GetParam().message + "\n");
}

// The rows also fix which check comes first. The number of words is checked before the control is
// looked up: slide with 5 6 7 gives the usage, though marginRatio is no slider. An item is looked
// up before the popup's state: Sideways is reported as missing, while Free, which exists, gets
// "cannot be used now". A near name, such as margin or marginRatoi, brings a suggestion before the
// full list. The list of buttons includes the checkboxes perspective_f and trace_f, so a new
// control in the panel changes several of these messages.
INSTANTIATE_TEST_SUITE_P(
    Lines, RefusedControls,
    ::testing::Values(
        Refusal{"enter \"KALDORIX5: Warp Tool\" margin 5\n",
                "no field 'margin' in the panel 'KALDORIX5: Warp Tool' (did you mean 'marginRatio'? its fields: "
                "marginRatio, traceLeave, traceStep)"},
        Refusal{"enter \"KALDORIX5: Warp Tool\" marginRatoi 5\n",
                "no field 'marginRatoi' in the panel 'KALDORIX5: Warp Tool' (did you mean 'marginRatio'? its fields: "
                "marginRatio, traceLeave, traceStep)"},
        Refusal{"enter \"KALDORIX5: Warp Tool\" traceStep 5\n", "the control 'traceStep' cannot be used now"},
        Refusal{"enter \"KALDORIX5: Warp Tool\" traceStepLabel 5\n", "the control 'traceStepLabel' cannot be used now"},
        Refusal{"popup \"KALDORIX5: Warp Tool\" traceKind Free\n", "the control 'traceKind' cannot be used now"},
        Refusal{"popup \"KALDORIX5: Warp Tool\" trace_f Free\n",
                "no popup 'trace_f' in the panel 'KALDORIX5: Warp Tool' (its popups: traceKind)"},
        Refusal{"popup \"KALDORIX5: Warp Tool\" traceKind Sideways\n",
                "no item 'Sideways' in the popup 'traceKind' (its items: Free, Linear, \"Ease In\", \"Ease Out\", "
                "\"Linear, Return\", \"Ease In, Return\", \"Ease Out, Return\")"},
        Refusal{"popup \"KALDORIX5: Warp Tool\" traceKind \"Ease Outt\"\n",
                "no item 'Ease Outt' in the popup 'traceKind' (did you mean 'Ease Out'? its items: Free, Linear, "
                "\"Ease In\", \"Ease Out\", \"Linear, Return\", \"Ease In, Return\", \"Ease Out, Return\")"},
        Refusal{"check \"KALDORIX5: Warp Tool\" trace_f yes\n", "expected on or off, found 'yes'"},
        Refusal{"press \"KALDORIX5: Warp Tool\" perspective\n",
                "no button 'perspective' in the panel 'KALDORIX5: Warp Tool' (did you mean 'perspective_f'? its "
                "buttons: wpBtn01, wpBtn02, wpBtn03, wpBtn04, wpBtn05, wpBtn06, wpBtn07, wpBtn08, wpBtn09, wpBtn10, "
                "wpBtn11, wpBtn12, wpBtn13, wpBtn14, wpBtn15, wpBtn16, wpBtn17, wpBtn18, wpBtn19, wpBtn20, wpBtn21, "
                "wpBtn22, perspective_f, trace_f, helpBtn)"},
        Refusal{"slide \"KALDORIX5: Warp Tool\" marginRatio 5\n",
                "no slider 'marginRatio' in the panel 'KALDORIX5: Warp Tool' (it has no sliders)"},
        Refusal{"control \"KALDORIX5: Warp Tool\" nothing\n",
                "no control 'nothing' in the panel 'KALDORIX5: Warp Tool' (its controls: wpBtn01, wpBtn02, wpBtn03, "
                "wpBtn04, wpBtn05, wpBtn06, wpBtn07, wpBtn08, wpBtn09, wpBtn10, wpBtn11, wpBtn12, wpBtn13, wpBtn14, "
                "wpBtn15, wpBtn16, wpBtn17, wpBtn18, wpBtn19, wpBtn20, wpBtn21, wpBtn22, marginRatio, "
                "marginRatioStepper, perspective_f, trace_f, traceKind, traceLeaveLabel, traceLeave, "
                "traceLeaveStepper, traceStepLabel, traceStep, traceStepStepper, helpBtn)"},
        Refusal{"enter \"KALDORIX5: Warp Tool\" marginRatio\n", "usage: enter TITLE FIELD TEXT [shift]"},
        Refusal{"enter \"KALDORIX5: Warp Tool\" marginRatio 5 control\n", "expected shift, found 'control'"},
        Refusal{"slide \"KALDORIX5: Warp Tool\" marginRatio 5 6 7\n", "usage: slide TITLE CONTROL VALUE [shift]"},
        Refusal{"stepper \"KALDORIX5: Warp Tool\" marginRatioStepper sideways\n", "expected up or down, found 'sideways'"},
        Refusal{"stepper \"KALDORIX5: Warp Tool\" marginRatio up\n",
                "no stepper 'marginRatio' in the panel 'KALDORIX5: Warp Tool' (did you mean 'marginRatioStepper'? its "
                "steppers: marginRatioStepper, "
                "traceLeaveStepper, traceStepStepper)"}));

}  // namespace
