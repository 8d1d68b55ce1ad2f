/*
 * Builds the nib of the Trail live-effect panel: a builder registered with the bundle fills a 260
 * by 580 view from the top row down. NibRows places most of the controls and derives stepper and
 * action names from the outlet names it is given, while targetRow composes the fill and stroke
 * rows from a name prefix. The outlet and action strings tie these controls to the view
 * controller, so a name changed here has to change there too.
 */
#include "KALDORIX5_TrailPGViewController.h"
#include "PGPanelParts.h"
#include "TvLmKdX5ColorImageView.h"
#include "appkit/Bundle.h"
#include "appkit/Slider.h"

namespace {

// A target's row: its label, its swatch and the five transparent buttons over
// the choices (a colour, the object's, white, black, none) beside it.
void targetRow(appkit::NibBuilder& nib, appkit::View& root, pgpanel::NibRows& rows, int row, const char* side,
               const char* title) {
  using appkit::makeRect;
  const double y = rows.row(row);
  rows.label(y, title);
  // The prefix becomes a std::string so that + can join it to the literals: "fill" gives
  // fillColorLabel, fillColorIView, fillObjectBtn and so on.
  const std::string s = side;
  auto& label = nib.add<appkit::TextField>(root, makeRect(60, y, 40, 20), s + "ColorLabel");
  label.setEditable(false);
  label.setBezeled(false);
  // The 24-point swatch starts 2 points below the row, so its middle is at y + 10, level with the
  // middle of the 20-point labels.
  nib.add<TvLmKdX5ColorImageView>(root, makeRect(104, y - 2, 24, 24), s + "ColorIView");
  const char* buttons[] = {"ColorBtn", "ObjectBtn", "WhiteBtn", "BlackBtn", "EmptyBtn"};
  for (int k = 0; k < 5; ++k) {
    // The five buttons of a side send one action, such as fillColorAction:, so its handler has to
    // tell the choices apart by the sender. They start at x = 132, 156, 180, 204 and 228; the last
    // ends at 250, inside the 260-point panel.
    auto& button = nib.add<appkit::Button>(root, makeRect(132 + 24.0 * k, y, 22, 22), s + buttons[k],
                                           s + "ColorAction:");
    button.setBordered(false);
  }
}

}  // namespace

void addTrailPGViewControllerNib(appkit::Bundle& bundle) {
  using appkit::makeRect;
  bundle.addNib("TrailPGViewController_US", [](appkit::NibBuilder& nib) {
    // With a height of 580 the first row is at 550 and row 18 at 550 - 26 * 18 = 82, which leaves
    // the space below it for the commands that addCommands puts along the bottom.
    pgpanel::NibRows rows(nib, 260, 580);
    appkit::View& root = rows.root();
    rows.label(rows.row(0), "Stacking:");
    rows.segments(rows.row(0), "paintOrder", {"Above", "Below"});
    rows.label(rows.row(1), "Start Tint (%):");
    rows.field(rows.row(1), "startTint", "startTintAction:");
    nib.add<appkit::Button>(root, makeRect(196, rows.row(1), 54, 22), "calcStartTintBtn", "calcStartTintBtnAction:")
        .setTitle("Auto");
    rows.label(rows.row(2), "Copies:");
    rows.field(rows.row(2), "step", "stepAction:");
    rows.label(rows.row(3), "Spacing:");
    rows.choices(rows.row(3), "stepKind", {"Ease In", "Even", "Ease Out"});
    targetRow(nib, root, rows, 4, "fill", "Fill:");
    targetRow(nib, root, rows, 5, "stroke", "Stroke:");
    nib.add<appkit::Button>(root, makeRect(10, rows.row(6), 60, 22), "swapToColorBtn", "swapToColorBtnAction:")
        .setTitle("Swap");
    rows.label(rows.row(7), "End Tint (%):");
    rows.field(rows.row(7), "endTint", "endTintAction:");
    rows.label(rows.row(8), "Opacity (%):");
    rows.field(rows.row(8), "opacity", "opacityAction:");
    rows.label(rows.row(9), "Angle:");
    rows.field(rows.row(9), "angle", "angleAction:");
    // A linear slider sends the same action as its field and stepper. The circular ones below send
    // a separate SliderAction:, because their position is read in another way than a field's
    // number.
    rows.slider(makeRect(196, rows.row(9), 54, 20), "angleSlider", "angleAction:", appkit::Slider::Type::linear);
    rows.label(rows.row(10), "Width (%):");
    rows.field(rows.row(10), "hrzSize", "hrzSizeAction:");
    rows.slider(makeRect(196, rows.row(10), 54, 20), "hrzSizeSlider", "hrzSizeAction:", appkit::Slider::Type::linear);
    rows.label(rows.row(11), "Height (%):");
    rows.field(rows.row(11), "vrtSize", "vrtSizeAction:");
    rows.slider(makeRect(196, rows.row(11), 54, 20), "vrtSizeSlider", "vrtSizeAction:", appkit::Slider::Type::linear);
    rows.label(rows.row(12), "Start Angle:");
    rows.field(rows.row(12), "centerAngle", "centerAngleAction:");
    // The knob is 36 points high, so it is lowered by 8 to centre it on the row: its middle is at
    // y - 8 + 18 = y + 10.
    rows.slider(makeRect(200, rows.row(12) - 8, 36, 36), "centerAngleSlider", "centerAngleSliderAction:",
                appkit::Slider::Type::circular);
    rows.label(rows.row(13), "Start Shift:");
    rows.field(rows.row(13), "centerLen", "centerLenAction:");
    // This slider takes row 14 for itself, under the field of row 13, which gives it 140 points
    // instead of the 54 left beside a stepper.
    rows.slider(makeRect(110, rows.row(14), 140, 20), "centerLenSlider", "centerLenAction:",
                appkit::Slider::Type::linear);
    rows.checkbox(10, rows.row(15), "crossHairs_f", "Cross Hairs");
    rows.label(rows.row(16), "Direction:");
    rows.field(rows.row(16), "offsetAngle", "offsetAngleAction:");
    rows.slider(makeRect(200, rows.row(16) - 8, 36, 36), "offsetAngleSlider", "offsetAngleSliderAction:",
                appkit::Slider::Type::circular);
    rows.label(rows.row(17), "Length:");
    rows.field(rows.row(17), "offsetLen", "offsetLenAction:");
    rows.slider(makeRect(110, rows.row(18), 140, 20), "offsetLenSlider", "offsetLenAction:",
                appkit::Slider::Type::linear);
    rows.addCommands();
  });
}
