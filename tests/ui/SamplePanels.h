// Two small panels of the plug-in's kind for the tests: a tool panel and a
// live-effect panel, each with a number field, its stepper and the base
// class's controls, and controllers that clamp as the features' setters do.
// Their nibs go into the plug-in's bundle.
#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "appkit/Bundle.h"
#include "appkit/SegmentedControl.h"
#include "appkit/Slider.h"
#include "appkit/Stepper.h"
#include "core/PGCtrlr.h"
#include "core/ToolCtrlr.h"
#include "ui/KALDORIX5_PGViewController.h"
#include "ui/KALDORIX5_QVRUIUtils.h"
#include "ui/KALDORIX5_ToolViewController.h"
#include "ui/TvLmKdX5TextField.h"

// Builds a tool panel and a live-effect panel that are small enough to follow in a test. A
// control's action reaches the view controller, which passes the value to the controller's
// clamping setter and writes the kept result back to the controls. sendParameters goes the other
// way, from the controller's value to the controls. The nib names, control identifiers and action
// names in addSampleNibs are the same strings the constructors register, so a change to one needs
// the same change in the other.
constexpr double kOpenLimit = 1.7976931348623158e307;

// The setter of a value: clamps in place to 0..100 and keeps it.
struct ClampedAmount {
  double value = 0;
  // Gets one entry for each call, even when the value did not change, so a test can count commits
  // as well as read them.
  std::vector<double> stored;
  // The caller's variable is overwritten too: 250 comes back as 100 and -5 as 0. Callers show that
  // variable afterwards, which is how a control ends up with the kept value.
  void set(double* v) {
    *v = std::clamp(*v, 0.0, 100.0);
    value = *v;
    stored.push_back(*v);
  }
};

class SampleToolCtrlr : public ToolCtrlr {
 public:
  ClampedAmount amount;
};

class KALDORIX5_SampleToolViewController : public KALDORIX5_ToolViewController {
 public:
  explicit KALDORIX5_SampleToolViewController(const appkit::Bundle* bundle)
      : KALDORIX5_ToolViewController("SampleToolViewController_US", bundle) {
    // The members are null until the nib's controls are connected, so nothing may use them before
    // awakeFromNib.
    addOutlet("amount", amount);
    addOutlet("amountStepper", amountStepper);
    addOutlet("second", second);
    addAction("amountAction:", &KALDORIX5_SampleToolViewController::amountAction);
    addAction("secondAction:", &KALDORIX5_SampleToolViewController::secondAction);
  }
  void awakeFromNib() override {
    KALDORIX5_ToolViewController::awakeFromNib();
    amount->setDelegate(this);
    second->setDelegate(this);
    // The stepper's range is left open so that the setter alone decides the limits. A step up from
    // 100 asks for 101, and the setter brings it back to 100.
    KALDORIX5_QVRUIUtils::validateStepper(amountStepper, -kOpenLimit, kOpenLimit, 1);
  }
  void sendParameters(long) override {
    KALDORIX5_QVRUIUtils::storeNoUintsValue(controller().amount.value, 3, amount, amountStepper);
  }
  void amountAction(appkit::Control* sender) {
    // Editing ends before the sender's value is read. The nib's fields send their action when
    // editing ends, so a pending edit is dealt with ahead of this value.
    killFocus();
    double value = sender->doubleValue();
    controller().amount.set(&value);
    // Field and stepper both get the clamped value, so the next step starts from what is shown.
    KALDORIX5_QVRUIUtils::storeNoUintsValue(value, 3, amount, amountStepper);
  }
  // Keeps the text as the control holds it, one entry per action, with no clamping.
  void secondAction(appkit::Control* sender) { seconds.push_back(sender->stringValue()); }

  std::vector<std::string> seconds;

 private:
  // The cast is unchecked: this view may only be used while the current tool controller is a
  // SampleToolCtrlr.
  SampleToolCtrlr& controller() { return *static_cast<SampleToolCtrlr*>(fTool()); }
  TvLmKdX5TextField* amount = nullptr;
  appkit::Stepper* amountStepper = nullptr;
  TvLmKdX5TextField* second = nullptr;
};

// Records the order of what happens to it.
class SamplePGCtrlr : public PGCtrlr {
 public:
  AIErr applyPG() override { return note("apply"); }
  AIErr releasePG() override { return note("release"); }
  AIErr expandPG() override { return note("expand"); }
  AIErr updatePG() override { return note("update"); }
  // Shared by the overrides and the view's actions, so one list shows how they interleave. The
  // result may not be dropped silently, which is why actions wrap it in ignoreError.
  [[nodiscard]] AIErr note(const std::string& what) {
    events.push_back(what);
    return kNoErr;
  }
  ClampedAmount amount;
  std::vector<std::string> events;
};

class KALDORIX5_SamplePGViewController : public KALDORIX5_PGViewController {
 public:
  explicit KALDORIX5_SamplePGViewController(const appkit::Bundle* bundle)
      : KALDORIX5_PGViewController("SamplePGViewController_US", bundle) {
    addOutlet("amount", amount);
    addOutlet("amountStepper", amountStepper);
    addOutlet("amountSlider", amountSlider);
    addOutlet("cycling", cycling);
    addAction("amountAction:", &KALDORIX5_SamplePGViewController::amountAction);
    addAction("cyclingAction:", &KALDORIX5_SamplePGViewController::cyclingAction);
  }
  void awakeFromNib() override {
    KALDORIX5_PGViewController::awakeFromNib();
    amount->setDelegate(this);
    amount->setStepper(amountStepper);
    KALDORIX5_QVRUIUtils::validateStepper(amountStepper, -kOpenLimit, kOpenLimit, 1);
    amountSlider->setContinuous(true);
    amountSlider->setNumberOfTickMarks(0);
    // The slider reaches below the setter's minimum on purpose of the range given here: a drag to
    // -40 is stored as 0, and amountAction then moves the knob back to 0.
    amountSlider->setMinValue(-100);
    amountSlider->setMaxValue(100);
    amountSlider->setAltIncrementValue(5);
  }
  void sendParameters(long reason) override {
    KALDORIX5_QVRUIUtils::storeNoUintsValue(controller().amount.value, 3, amount, amountStepper);
    amountSlider->setDoubleValue(controller().amount.value);
    // The reason is tested as bits: 2 and 4 end an edit in progress, while 1, 8, 9 and 16 leave it
    // alone. The controls already hold the record's value by the time focus is dropped.
    if (reason & 6) killFocus();
  }
  // Shared by the field, its stepper and its slider; it does not end editing.
  void amountAction(appkit::Control* sender) {
    double value = KALDORIX5_QVRUIUtils::valueOfSender(sender, amountSlider);
    controller().amount.set(&value);
    // The event takes the sender's text before the controls are rewritten, so typing 250 is noted
    // as 250 although 100 was stored.
    ignoreError(controller().note("amount " + sender->stringValue()), DropReason::nobodyToAnswer);
    KALDORIX5_QVRUIUtils::storeNoUintsValue(value, 3, amount, amountStepper);
    amountSlider->setDoubleValue(value);
  }
  // Only the event is kept: choosing the second segment notes "cycling 1", and no value is stored.
  void cyclingAction(appkit::SegmentedControl* sender) {
    ignoreError(controller().note("cycling " + std::to_string(sender->selectedSegment())), DropReason::nobodyToAnswer);
  }

 private:
  // The cast is unchecked here too, so the current live-effect controller must be a SamplePGCtrlr.
  SamplePGCtrlr& controller() { return *static_cast<SamplePGCtrlr*>(fPG()); }
  TvLmKdX5TextField* amount = nullptr;
  appkit::Stepper* amountStepper = nullptr;
  appkit::Slider* amountSlider = nullptr;
  appkit::SegmentedControl* cycling = nullptr;
};

// The controls every live-effect panel has: Live Update, Expand, Release,
// Apply and help, along the bottom of a view 240 points wide.
inline void addEffectPanelCommands(appkit::NibBuilder& nib, appkit::View& root) { addPGPanelCommands(nib, root); }

// The builders capture nothing, so they can run after this function has returned.
inline void addSampleNibs(appkit::Bundle& bundle) {
  using appkit::makeRect;
  bundle.addNib("SampleToolViewController_US", [](appkit::NibBuilder& nib) {
    appkit::View& root = nib.view(makeRect(0, 0, 220, 120));
    auto& field = nib.add<TvLmKdX5TextField>(root, makeRect(10, 80, 80, 22), "amount", "amountAction:");
    field.setSendsActionOnEndEditing(true);
    // Field and stepper share one action, which keeps both on the same path through the setter.
    nib.add<appkit::Stepper>(root, makeRect(95, 80, 15, 22), "amountStepper", "amountAction:");
    auto& second = nib.add<TvLmKdX5TextField>(root, makeRect(10, 50, 80, 22), "second", "secondAction:");
    second.setSendsActionOnEndEditing(true);
    nib.add<appkit::Button>(root, makeRect(190, 10, 20, 20), "helpBtn", "helpBtnAction:");
  });
  bundle.addNib("SamplePGViewController_US", [](appkit::NibBuilder& nib) {
    appkit::View& root = nib.view(makeRect(0, 0, 240, 140));
    auto& field = nib.add<TvLmKdX5TextField>(root, makeRect(10, 100, 80, 22), "amount", "amountAction:");
    field.setSendsActionOnEndEditing(true);
    nib.add<appkit::Stepper>(root, makeRect(95, 100, 15, 22), "amountStepper", "amountAction:");
    nib.add<appkit::Slider>(root, makeRect(120, 100, 110, 22), "amountSlider", "amountAction:");
    auto& cycling = nib.add<appkit::SegmentedControl>(root, makeRect(10, 70, 220, 22), "cycling", "cyclingAction:");
    // The count is set first because the labels and the selection address segments by index.
    cycling.setSegmentCount(2);
    cycling.setLabel("Clockwise", 0);
    cycling.setLabel("Counterclockwise", 1);
    cycling.setSelectedSegment(0);
    addEffectPanelCommands(nib, root);
  });
}
