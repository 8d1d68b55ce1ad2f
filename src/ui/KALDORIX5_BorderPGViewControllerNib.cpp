/*
 * Registers the Border panel's button images and the recipe that lays out its controls. NibRows
 * supplies the row positions and the common labels, fields, sliders and checkboxes, while the
 * style matrix, the pop-up and the preset buttons are added directly. The outlet and action
 * strings must be the ones the view controller's constructor registers.
 */
#include "KALDORIX5_BorderPGViewController.h"
#include "PGPanelParts.h"
#include "appkit/Bundle.h"
#include "appkit/Matrix.h"
#include "appkit/PopUpButton.h"
#include "appkit/Slider.h"
#include "appkit/Stepper.h"

namespace {

// These must be the names the view controller looks up, since an image that is not registered
// leaves its button unchanged when Reverse is switched.
constexpr const char* kBrightButtonImageNames[] = {"panel_icon_17800", "panel_icon_17802", "panel_icon_17804",
                                                   "panel_icon_17806", "panel_icon_17808", "panel_icon_17810"};

}  // namespace

void addBorderPGViewControllerNib(appkit::Bundle& bundle) {
  for (const char* name : kBrightButtonImageNames) bundle.addImageResource(name, "png", {20, 20});
  using appkit::makeRect;
  bundle.addNib("BorderPGViewController_US", [](appkit::NibBuilder& nib) {
    pgpanel::NibRows rows(nib, 260, 424);
    appkit::View& root = rows.root();
    rows.label(rows.row(0), "Style:");
    auto& style = nib.add<appkit::Matrix>(root, makeRect(110, rows.row(0), 140, 20), "borderStyle", "borderStyleAction:");
    // One row of two cells. The column number is what gets stored as the style, so swapping the
    // titles would swap their meaning.
    style.renewRows(1, 2);
    style.cellAtRow(0, 0).title = "Outside";
    style.cellAtRow(0, 1).title = "Inside";

    rows.label(rows.row(1), "Gradient Arc:");
    rows.field(rows.row(1), "brightness", "brightnessAction:");
    // Shares the field's action, so typing and dragging run through the same commit.
    rows.slider(makeRect(10, rows.row(2), 120, 20), "brightnessSlider", "brightnessAction:", appkit::Slider::Type::linear);
    const char* buttons[] = {"brightMinBtn", "brightMidBtn", "brightMaxBtn"};
    for (int k = 0; k < 3; ++k) {
      auto& button =
          nib.add<appkit::Button>(root, makeRect(140 + 24.0 * k, rows.row(2), 20, 20), buttons[k], "brightnessBtnAction:");
      button.setBordered(false);
    }
    // A checkbox is given just its outlet name; the matching action in the controller is that name
    // followed by Action:.
    rows.checkbox(110, rows.row(3), "brightnessReverse_f", "Reverse");

    rows.label(rows.row(4), "Steps:");
    auto& stepStyle = nib.add<appkit::PopUpButton>(root, makeRect(110, rows.row(4), 140, 22), "stepStyle", "stepStyleAction:");
    // The position in this list is the stored step style, so new items cannot be put in between
    // without changing what existing records mean.
    for (const char* item : {"Auto (High)", "Auto (Mid)", "Auto (Low)", "Count"}) stepStyle.addItemWithTitle(item);
    rows.label(rows.row(5), "Count:", "stepLabel");
    rows.field(rows.row(5), "step", "stepAction:");

    rows.label(rows.row(6), "Offset (%):");
    rows.field(rows.row(6), "offset", "offsetAction:");
    rows.label(rows.row(7), "Angle:");
    rows.field(rows.row(7), "angle", "angleAction:");
    // The dial is 36 high and lowered by 8, so its centre lies at -8 + 18 = 10 above the row's
    // base, the middle of a control 20 high.
    rows.slider(makeRect(200, rows.row(7) - 8, 36, 36), "angleSlider", "angleSliderAction:", appkit::Slider::Type::circular);

    rows.checkbox(10, rows.row(8), "shadow_f", "Shadow");
    rows.label(rows.row(9), "Tint (%):", "shadowLabel");
    rows.field(rows.row(9), "shadow", "shadowAction:");
    rows.label(rows.row(10), "Offset:", "shadowOffsetLabel");
    rows.field(rows.row(10), "shadowOffset", "shadowOffsetAction:");
    rows.label(rows.row(11), "Light Angle:", "shadowAngleLabel");
    rows.field(rows.row(11), "shadowAngle", "shadowAngleAction:");
    rows.slider(makeRect(200, rows.row(11) - 8, 36, 36), "shadowAngleSlider", "shadowAngleSliderAction:",
           appkit::Slider::Type::circular);

    rows.checkbox(10, rows.row(12), "autoStrokeStyle_f", "Auto Stroke Style");
    rows.addCommands();
  });
}
