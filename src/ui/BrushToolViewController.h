// What the Craft and Broom panels share: the four CraftTransform buttons, the
// falloff popup, the brush radius and the trace block, where the incremental
// move (kind 1) is only ever traced freely: its button chooses the free trace
// and the kind popup cannot be used while it is chosen.
#pragma once
#include <string>

#include "KALDORIX5_DistortionToolViewController.h"
#include "KALDORIX5_QVRUIUtils.h"
#include "tools/craft/CraftToolParams.h"

template <class Ctrlr>
class BrushToolViewController : public KALDORIX5_DistortionToolViewController {
 public:
  BrushToolViewController(std::string nibName, const appkit::Bundle* bundle)
      : KALDORIX5_DistortionToolViewController(std::move(nibName), bundle, "transBtn", kCraftTransformCount) {
    this->addOutlet("resist", resist);
    this->addOutlet("radius", radius);
    this->addOutlet("radiusStepper", radiusStepper);
    this->addAction("resistAction:", &BrushToolViewController::resistAction);
    this->addAction("radiusAction:", &BrushToolViewController::radiusAction);
  }

  void awakeFromNib() override {
    KALDORIX5_DistortionToolViewController::awakeFromNib();
    setUpField(radius, radiusStepper);
  }

  void updateTraceItems() override {
    Ctrlr* brush = controller();
    if (brush && brush->record().transform == kCraftIncrementalMove)
      showTraceRows(true, false);
    else
      KALDORIX5_DistortionToolViewController::updateTraceItems();
  }

  void sendParameters(long) override {
    Ctrlr* brush = controller();
    if (!brush) return;
    const auto& r = brush->record();
    switchStateTransBtn(r.transform);
    resist->selectItemAtIndex(r.resist);
    showOwnSwitches();
    showTraceSwitch(r.trace_f);
    showTraceKind(r.traceKind);
    KALDORIX5_QVRUIUtils::storeValueWithDocRulerUnits(r.radius, kLengthPrecision, radius, radiusStepper);
    showTraceLeave(r.traceLeave);
    showTraceSteps(r.traceStep);
    updateTraceItems();
  }

 protected:
  Ctrlr* controller() const { return dynamic_cast<Ctrlr*>(fTool()); }
  // The panel's own switches, shown after the falloff.
  virtual void showOwnSwitches() {}

  void transBtnActionTail(long kind) override {
    if (kind == kCraftIncrementalMove) {
      traceKindPopup()->selectItemAtIndex(0);
      if (ToolPanelSetters* s = setters()) s->set_traceKind(0);
    }
    updateTraceItems();
  }

 private:
  static constexpr int16_t kLengthPrecision = 4;

  void resistAction(appkit::Control*) {
    killFocus();
    if (Ctrlr* brush = controller()) brush->set_resist(static_cast<short>(resist->indexOfSelectedItem()));
  }
  void radiusAction(appkit::Control* sender) {
    killFocus();
    Ctrlr* brush = controller();
    if (!brush) return;
    std::string shown;
    brush->set_radius(sender->stringValue(), kLengthPrecision, shown);
    KALDORIX5_QVRUIUtils::storeAIUnicodeString(shown, radius, radiusStepper);
  }

  appkit::PopUpButton* resist = nullptr;
  TvLmKdX5TextField* radius = nullptr;
  appkit::Stepper* radiusStepper = nullptr;
};
