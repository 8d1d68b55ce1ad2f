/*
 * Registers the images of the six arc buttons, then describes the Neon panel as twenty rows with
 * fixed numbers, 0 to 19. The builder fetches those images back from the bundle by name while it
 * makes the buttons. The outlet and action strings given here are the ones the view controller
 * registers in its constructor, and the two lists must stay in step.
 */
#include "KALDORIX5_NeonPGViewController.h"
#include "PGPanelParts.h"
#include "appkit/Bundle.h"
#include "appkit/PopUpButton.h"
#include "appkit/Slider.h"
#include "appkit/Stepper.h"

namespace {

// The Min, Mid and Max images of the colour ramp's buttons, then the luster's.
constexpr const char* kArcButtonImages[2][3] = {
    {"panel_icon_17900", "panel_icon_17902", "panel_icon_17904"},
    {"panel_icon_17906", "panel_icon_17908", "panel_icon_17910"},
};

}  // namespace

void addNeonPGViewControllerNib(appkit::Bundle& bundle) {
  // Registered before the nib is added, because the builder looks the images up by these names.
  for (const auto& set : kArcButtonImages)
    for (const char* name : set) bundle.addImageResource(name, "png", {20, 20});
  using appkit::makeRect;
  // The bundle is captured by reference, so it must still exist whenever the builder runs.
  bundle.addNib("NeonPGViewController_US", [&bundle](appkit::NibBuilder& nib) {
    pgpanel::NibRows rows(nib, 260, 632);
    appkit::View& root = rows.root();
    // Rows are numbered by hand here, so inserting one means renumbering those below it.
    auto row = [&rows](int index) { return rows.row(index); };
    // An arc slider with its Min, Mid and Max buttons, their images from the nib.
    auto arcButtons = [&](double y, const char* slider, const char* action, const char* const outlets[3],
                          const char* buttonAction, const char* const images[3]) {
      rows.slider(makeRect(10, y, 120, 20), slider, action, appkit::Slider::Type::linear);
      // The buttons start at 140, 164 and 188, to the right of a slider that ends at 130. Outlets
      // and images are both read at k, so each array must run Min, Mid, Max.
      for (int k = 0; k < 3; ++k) {
        auto& button = nib.add<appkit::Button>(root, makeRect(140 + 24.0 * k, y, 20, 20), outlets[k], buttonAction);
        button.setBordered(false);
        button.setImage(bundle.imageForResource(images[k], "png"));
      }
    };

    rows.label(row(0), "Tracks:");
    rows.field(row(0), "trackNum", "trackNumAction:");

    rows.label(row(1), "Gradient Arc:");
    rows.field(row(1), "brightness", "brightnessAction:");
    const char* arcOutlets[] = {"brightMinBtn", "brightMidBtn", "brightMaxBtn"};
    // The slider sends the same action as the field above it, while the three buttons share one of
    // their own.
    arcButtons(row(2), "brightnessSlider", "brightnessAction:", arcOutlets, "brightnessBtnAction:", kArcButtonImages[0]);
    rows.label(row(3), "Contrast (%):");
    rows.field(row(3), "contrast", "contrastAction:");
    rows.slider(makeRect(10, row(4), 120, 20), "contrastSlider", "contrastAction:", appkit::Slider::Type::linear);

    rows.label(row(5), "Steps:");
    auto& stepStyle =
        nib.add<appkit::PopUpButton>(root, makeRect(110, row(5), 140, 22), "stepStyle", "stepStyleAction:");
    // An item's position is the number stored as the step style, so a new item or a changed order
    // also changes what existing records select.
    for (const char* item : {"Auto (High)", "Auto (Mid)", "Auto (Low)", "Count"}) stepStyle.addItemWithTitle(item);
    rows.label(row(6), "Count:", "stepLabel");
    rows.field(row(6), "step", "stepAction:");
    rows.label(row(7), "Offset (%):");
    rows.field(row(7), "offset", "offsetAction:");
    rows.label(row(8), "Angle:");
    rows.field(row(8), "angle", "angleAction:");
    // The dial is 36 high on a row of 20. Starting 8 below the row puts its centre at -8 + 18 =
    // 10, the middle of the row.
    rows.slider(makeRect(200, row(8) - 8, 36, 36), "angleSlider", "angleSliderAction:",
                 appkit::Slider::Type::circular);

    rows.checkbox(10, row(9), "luster_f", "Luster");
    rows.label(row(10), "Width (%):");
    rows.field(row(10), "lusterRatio", "lusterRatioAction:");
    rows.label(row(11), "Gradient Arc:");
    rows.field(row(11), "lusterBrightness", "lusterBrightnessAction:");
    // These names differ from the colour ramp's shorter "brightMinBtn" pattern and have to be
    // spelled as the controller registers them.
    const char* lusterOutlets[] = {"lusterBrightnessMinBtn", "lusterBrightnessMidBtn", "lusterBrightnessMaxBtn"};
    arcButtons(row(12), "lusterBrightnessSlider", "lusterBrightnessAction:", lusterOutlets,
               "lusterBrightnessBtnAction:", kArcButtonImages[1]);
    rows.label(row(13), "Contrast (%):");
    rows.field(row(13), "lusterContrast", "lusterContrastAction:");
    rows.slider(makeRect(10, row(14), 120, 20), "lusterContrastSlider", "lusterContrastAction:",
                 appkit::Slider::Type::linear);

    rows.checkbox(10, row(15), "shadow_f", "Shadow");
    // The labels of the tint, offset and light angle have outlet names because they are dimmed
    // together with their controls when the shadow is off.
    rows.label(row(16), "Tint (%):", "shadowLabel");
    rows.field(row(16), "shadow", "shadowAction:");
    rows.checkbox(200, row(16), "shadowReverse_f", "Reverse");
    rows.label(row(17), "Offset:", "shadowOffsetLabel");
    rows.field(row(17), "shadowOffset", "shadowOffsetAction:");
    rows.label(row(18), "Light Angle:", "shadowAngleLabel");
    rows.field(row(18), "shadowAngle", "shadowAngleAction:");
    rows.slider(makeRect(200, row(18) - 8, 36, 36), "shadowAngleSlider", "shadowAngleSliderAction:",
                 appkit::Slider::Type::circular);

    rows.checkbox(10, row(19), "autoStrokeStyle_f", "Auto Stroke Style");
    rows.addCommands();
  });
}
