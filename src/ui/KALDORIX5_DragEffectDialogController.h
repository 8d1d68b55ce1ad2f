// What the Warp and Wave dialogs share: a row of transform buttons that act as
// one radio group, the orientation of the simulated drag, and the bend and
// centre rows (field, stepper, slider), the bend slider's range following the
// proportions of the art of the effect's last run. Each dialog is the
// delegate of its value fields, so that the arrow keys store what they step.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "AIErrors.h"
#include "KALDORIX5_EffectDialogController.h"
#include "KALDORIX5_QVRUIUtils.h"
#include "TvLmKdX5TextField.h"
#include "appkit/Matrix.h"
#include "appkit/Nib.h"
#include "appkit/Slider.h"
#include "appkit/Stepper.h"

inline constexpr int16_t kEffectFieldPrecision = 3;
inline constexpr double kEffectSliderAltIncrement = 5;

// A field's value shown as kept, in the field, its stepper and its slider.
void showEffectValue(double value, appkit::TextField* field, appkit::Stepper* stepper, appkit::Slider* slider);
// The dialog becomes the field's delegate and the field is linked to its stepper,
// which takes the standard limits and the increment.
void linkEffectField(appkit::TextField* field, appkit::Stepper* stepper, appkit::TextFieldDelegate* delegate,
                     double increment);
// Continuous, no tick marks, the range, the alternate increment.
void setUpEffectSlider(appkit::Slider* slider, double min, double max, double altIncrement);
// The bend slider's half range for bounds and orientation: 1600 % along a flat
// art (across under 5 % of along), otherwise 800 %.
double bendSliderLimit(const AIRealRect& bounds, int32_t orientation);

// The nib parts: the buttons prefix01..prefixNN in a row, the orientation
// matrix, and the bend and centre rows; y is the top row's baseline and moves down.
void addDragEffectRows(appkit::NibBuilder& nib, appkit::View& content, const std::string& prefix, int buttonCount,
                       double& y);
// A labelled field with its stepper and, when withSlider, its slider, all
// sending outlet + "Action:".
void addEffectValueRow(appkit::NibBuilder& nib, appkit::View& parent, double y, const char* label,
                       const std::string& outlet, bool withSlider);
// Preview, then the buttons and help pane every effect dialog ends with.
void addEffectDialogFooter(appkit::NibBuilder& nib, appkit::View& content, double width, double height,
                           double controlsWidth);

template <class Ctrlr>
class KALDORIX5_DragEffectDialogController : public KALDORIX5_EffectDialogController {
 public:
  KALDORIX5_DragEffectDialogController(std::string nibName, const appkit::Bundle* bundle, int buttonCount,
                                       const char* title, int16_t helpRow)
      : KALDORIX5_EffectDialogController(std::move(nibName), bundle),
        outlets_(size_t(buttonCount), nullptr),
        title_(title),
        helpRow_(helpRow) {
    for (int k = 0; k < buttonCount; ++k) {
      char name[16];
      std::snprintf(name, sizeof name, "wpBtn%02d", k + 1);
      addOutlet(name, outlets_[size_t(k)]);
      addAction(std::string(name) + "Action:", [this](appkit::Object* sender) {
        auto* button = dynamic_cast<appkit::Button*>(sender);
        if (!button || !controller()) return;
        const auto kind = static_cast<int16_t>(button->tag());
        switchStateWpBtn(kind);
        showFailure(controller()->set_transform(kind));
      });
    }
    addOutlet("orientation", orientation);
    addOutlet("bendRatio", bendRatio);
    addOutlet("bendRatioStepper", bendRatioStepper);
    addOutlet("bendRatioSlider", bendRatioSlider);
    addOutlet("centerRatio", centerRatio);
    addOutlet("centerRatioStepper", centerRatioStepper);
    addOutlet("centerRatioSlider", centerRatioSlider);
    addAction("orientationAction:", [this](appkit::Object*) {
      if (!controller() || !orientation) return;
      showFailure(controller()->set_orientation(static_cast<int16_t>(orientation->selectedColumn())));
      updateBendRange();
    });
    addAction("bendRatioAction:", [this](appkit::Object* sender) {
      realAction(sender, &Ctrlr::set_bendRatio, bendRatio, bendRatioStepper, bendRatioSlider, 1);
    });
    addAction("centerRatioAction:", [this](appkit::Object* sender) {
      realAction(sender, &Ctrlr::set_centerRatio, centerRatio, centerRatioStepper, centerRatioSlider, 1);
    });
  }

  const std::vector<appkit::Button*>& wpButton() const { return wpButton_; }

  // Button i on exactly when i is the kind.
  virtual void switchStateWpBtn(long kind) {
    for (size_t i = 0; i < wpButton_.size(); ++i)
      wpButton_[i]->setState(long(i) == kind ? appkit::ControlState::on : appkit::ControlState::off);
  }

  void updateBendRange() {
    if (!controller() || !bendRatioSlider) return;
    const double limit = bendSliderLimit(controller()->lastBounds, controller()->record->orientation);
    bendRatioSlider->setMinValue(-limit);
    bendRatioSlider->setMaxValue(limit);
  }

  void sendParameters(long) override {
    if (!controller()) return;
    const auto& r = *controller()->record;
    switchStateWpBtn(r.transform);
    if (orientation) orientation->selectCellAtRow(0, r.orientation);
    updateBendRange();
    showEffectValue(r.bendRatio * 100.0, bendRatio, bendRatioStepper, bendRatioSlider);
    showEffectValue(r.centerRatio * 100.0, centerRatio, centerRatioStepper, centerRatioSlider);
  }

  void helpBtnAction(appkit::Object* sender) override {
    if (window() && window()->frame().size.width < initWidth) displayContentsAtIndex(helpRow_, fileFormat);
    KALDORIX5_EffectDialogController::helpBtnAction(sender);
  }

 protected:
  using RealSetter KX_NODISCARD_MEMBER = AIErr (Ctrlr::*)(double*);

  Ctrlr* controller() const { return dynamic_cast<Ctrlr*>(fEffect); }

  // The window up to the values: the buttons, the title, the bend and centre rows.
  void loadDragRows() {
    KALDORIX5_EffectDialogController::windowDidLoad();
    window()->setTitle(std::string("KALDORIX5: ") + title_);
    linkEffectField(bendRatio, bendRatioStepper, this, 1);
    linkEffectField(centerRatio, centerRatioStepper, this, 1);
    wpButton_.clear();
    for (size_t k = 0; k < outlets_.size(); ++k) {
      if (!outlets_[k]) continue;
      outlets_[k]->setTag(long(k));
      outlets_[k]->setButtonType(appkit::Button::Type::pushOnPushOff);
      wpButton_.push_back(outlets_[k]);
    }
    setUpEffectSlider(bendRatioSlider, 0, 0, kEffectSliderAltIncrement);
    updateBendRange();
    setUpEffectSlider(centerRatioSlider, -100, 100, kEffectSliderAltIncrement);
  }
  void finishDragRows() { finishLoading(helpRow_); }

  // The value of the field, its stepper or its slider (taken to the nearest
  // 1/stepsPerUnit), through the setter, shown as kept; a percent setter's
  // value is shown as typed.
  void realAction(appkit::Object* sender, RealSetter setter, appkit::TextField* field, appkit::Stepper* stepper,
                  appkit::Slider* slider, double stepsPerUnit) {
    auto* control = dynamic_cast<appkit::Control*>(sender);
    if (!control || !controller()) return;
    double value = KALDORIX5_QVRUIUtils::valueOfSender(control, slider, stepsPerUnit);
    showFailure((controller()->*setter)(&value));
    showEffectValue(value, field, stepper, slider);
  }

  appkit::Matrix* orientation = nullptr;
  appkit::TextField* bendRatio = nullptr;
  appkit::Stepper* bendRatioStepper = nullptr;
  appkit::Slider* bendRatioSlider = nullptr;
  appkit::TextField* centerRatio = nullptr;
  appkit::Stepper* centerRatioStepper = nullptr;
  appkit::Slider* centerRatioSlider = nullptr;

 private:
  std::vector<appkit::Button*> outlets_;
  std::vector<appkit::Button*> wpButton_;
  const char* title_;
  int16_t helpRow_;
};
