/*
 * Registers a builder that lays out the Live Frame panel, naming for each control the outlet, and
 * for several the action selector, that tie it to its view controller. Rows are numbered by hand
 * from 0 to 10, and a label shares a line with its control because both are given the same row
 * index.
 */
#include "KALDORIX5_FramePGViewController.h"
#include "PGPanelParts.h"
#include "SpacingStyleItems.h"
#include "appkit/Bundle.h"
#include "appkit/Slider.h"

void addFramePGViewControllerNib(appkit::Bundle& bundle) {
  using appkit::makeRect;
  bundle.addNib("FramePGViewController_US", [](appkit::NibBuilder& nib) {
    pgpanel::NibRows rows(nib, 260, 390);
    appkit::View& root = rows.root();
    rows.label(rows.row(0), "Side H:");
    rows.field(rows.row(0), "hrzCopy", "hrzCopyAction:");
    rows.label(rows.row(1), "Side V:");
    rows.field(rows.row(1), "vrtCopy", "vrtCopyAction:");
    addSpacingStylePopup(rows, rows.row(2));
    rows.label(rows.row(3), "Sides Space:");
    addSpacingFields(rows, rows.row(3), "move");
    rows.label(rows.row(4), "Corner Space:");
    addSpacingFields(rows, rows.row(4), "cornerMove");
    rows.checkbox(110, rows.row(5), "keepAngle_f", "Keep Angle");
    rows.label(rows.row(6), "Corner Offset (%):");
    rows.field(rows.row(6), "styleRatio", "styleRatioAction:");
    // The slider sends the same action as the field in the row above, so both reach one handler.
    rows.slider(makeRect(10, rows.row(7), 120, 20), "styleRatioSlider", "styleRatioAction:",
                appkit::Slider::Type::linear);
    const char* buttons[] = {"styleRatioMinBtn", "styleRatioMidBtn", "styleRatioMaxBtn"};
    const char* titles[] = {"Min", "Mid", "Max"};
    for (int k = 0; k < 3; ++k) {
      // The buttons start at x = 140, 176 and 212, each 34 wide, which leaves gaps of 2 and ends
      // the last at 246. All three send one action, so the handler has to tell them apart by the
      // sender.
      auto& button = nib.add<appkit::Button>(root, makeRect(140 + 36.0 * k, rows.row(7), 34, 20), buttons[k],
                                             "styleRatioBtnAction:");
      button.setTitle(titles[k]);
    }
    rows.checkbox(110, rows.row(8), "cornerArrange_f", "Draw at Corner");
    rows.label(rows.row(9), "Cycling:");
    rows.segments(rows.row(9), "roundStyle", {"Clockwise", "Counterclockwise"});
    rows.label(rows.row(10), "Stacking:");
    rows.choices(rows.row(10), "paintOrder", {"Above", "Below"});
    rows.addCommands();
  });
}
