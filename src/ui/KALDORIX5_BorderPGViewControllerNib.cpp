#include "KALDORIX5_BorderPGViewController.h"
#include "TvLmKdX5TextField.h"
#include "appkit/Bundle.h"
#include "appkit/Matrix.h"
#include "appkit/PopUpButton.h"
#include "appkit/Slider.h"
#include "appkit/Stepper.h"

namespace {

constexpr const char* kBrightButtonImageNames[] = {"panel_icon_17800", "panel_icon_17802", "panel_icon_17804",
                                                   "panel_icon_17806", "panel_icon_17808", "panel_icon_17810"};

// The rows of the panel from the top, 26 points apart.
double row(int index) { return 394 - 26.0 * index; }

}  // namespace

void addBorderPGViewControllerNib(appkit::Bundle& bundle) {
  for (const char* name : kBrightButtonImageNames) bundle.addImageResource(name, "png", {20, 20});
  using appkit::makeRect;
  bundle.addNib("BorderPGViewController_US", [](appkit::NibBuilder& nib) {
    appkit::View& root = nib.view(makeRect(0, 0, 260, 424));
    auto label = [&](double y, const char* text, const char* outlet = "") -> appkit::TextField& {
      auto& made = nib.add<appkit::TextField>(root, makeRect(10, y, 96, 20), outlet);
      made.setEditable(false);
      made.setBezeled(false);
      made.setStringValue(text);
      return made;
    };
    // A number field with its stepper, both sending action.
    auto field = [&](double y, const char* outlet, const char* action) {
      auto& made = nib.add<TvLmKdX5TextField>(root, makeRect(110, y, 64, 22), outlet, action);
      made.setSendsActionOnEndEditing(true);
      nib.add<appkit::Stepper>(root, makeRect(176, y, 15, 22), std::string(outlet) + "Stepper", action);
    };
    auto checkbox = [&](double x, double y, const char* outlet, const char* title) {
      auto& made = nib.add<appkit::Button>(root, makeRect(x, y, 140, 18), outlet, std::string(outlet) + "Action:");
      made.setButtonType(appkit::Button::Type::checkbox);
      made.setTitle(title);
    };
    auto slider = [&](appkit::Rect frame, const char* outlet, const char* action, appkit::Slider::Type type) {
      nib.add<appkit::Slider>(root, frame, outlet, action).setSliderType(type);
    };

    label(row(0), "Style:");
    auto& style = nib.add<appkit::Matrix>(root, makeRect(110, row(0), 140, 20), "borderStyle", "borderStyleAction:");
    style.renewRows(1, 2);
    style.cellAtRow(0, 0).title = "Outside";
    style.cellAtRow(0, 1).title = "Inside";

    label(row(1), "Gradient Arc:");
    field(row(1), "brightness", "brightnessAction:");
    slider(makeRect(10, row(2), 120, 20), "brightnessSlider", "brightnessAction:", appkit::Slider::Type::linear);
    const char* buttons[] = {"brightMinBtn", "brightMidBtn", "brightMaxBtn"};
    for (int k = 0; k < 3; ++k) {
      auto& button =
          nib.add<appkit::Button>(root, makeRect(140 + 24.0 * k, row(2), 20, 20), buttons[k], "brightnessBtnAction:");
      button.setBordered(false);
    }
    checkbox(110, row(3), "brightnessReverse_f", "Reverse");

    label(row(4), "Steps:");
    auto& stepStyle = nib.add<appkit::PopUpButton>(root, makeRect(110, row(4), 140, 22), "stepStyle", "stepStyleAction:");
    for (const char* item : {"Auto (High)", "Auto (Mid)", "Auto (Low)", "Count"}) stepStyle.addItemWithTitle(item);
    label(row(5), "Count:", "stepLabel");
    field(row(5), "step", "stepAction:");

    label(row(6), "Offset (%):");
    field(row(6), "offset", "offsetAction:");
    label(row(7), "Angle:");
    field(row(7), "angle", "angleAction:");
    slider(makeRect(200, row(7) - 8, 36, 36), "angleSlider", "angleSliderAction:", appkit::Slider::Type::circular);

    checkbox(10, row(8), "shadow_f", "Shadow");
    label(row(9), "Tint (%):", "shadowLabel");
    field(row(9), "shadow", "shadowAction:");
    label(row(10), "Offset:", "shadowOffsetLabel");
    field(row(10), "shadowOffset", "shadowOffsetAction:");
    label(row(11), "Light Angle:", "shadowAngleLabel");
    field(row(11), "shadowAngle", "shadowAngleAction:");
    slider(makeRect(200, row(11) - 8, 36, 36), "shadowAngleSlider", "shadowAngleSliderAction:",
           appkit::Slider::Type::circular);

    checkbox(10, row(12), "autoStrokeStyle_f", "Auto Stroke Style");
    addPGPanelCommands(nib, root);
  });
}
