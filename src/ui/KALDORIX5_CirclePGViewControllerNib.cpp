/*
 * Registers the recipe for the Circle panel, placing its controls by row and naming the outlets
 * and actions that the view controller's constructor registers.
 */
#include "KALDORIX5_CirclePGViewController.h"
#include "PGPanelParts.h"
#include "appkit/Bundle.h"
#include "appkit/Matrix.h"
#include "livegroups/circle/CircleAction.h"

void addCirclePGViewControllerNib(appkit::Bundle& bundle) {
  using appkit::makeRect;
  bundle.addNib("CirclePGViewController_US", [](appkit::NibBuilder& nib) {
    pgpanel::NibRows rows(nib, 260, 330);
    rows.label(rows.row(0), "Total:");
    rows.field(rows.row(0), "copyNum", "copyNumAction:");
    rows.checkbox(110, rows.row(1), "keepAngle_f", "Keep Angle");
    rows.label(rows.row(2), "Datum:");
    // The picker is 66 high and rises from the base of row 4, which brings it up beside the label
    // on row 2; row 3 is therefore left free.
    auto& origin = nib.add<appkit::Matrix>(rows.root(), makeRect(110, rows.row(4), 66, 66), "origin", "originAction:");
    origin.renewRows(3, 3);
    // Cells are numbered as in originAction, so title k must describe datum k.
    for (int k = 0; k < 9; ++k) origin.cellAtRow(k / 3, k % 3).title = circleActStr[kCircleDatumNames + k];
    rows.label(rows.row(5), "Offset H:");
    rows.field(rows.row(5), "hrzOffset", "hrzOffsetAction:");
    rows.label(rows.row(6), "Offset V:");
    rows.field(rows.row(6), "vrtOffset", "vrtOffsetAction:");
    rows.checkbox(10, rows.row(7), "crossHairs_f", "Show Center Mark");
    rows.label(rows.row(8), "Height (%):");
    rows.field(rows.row(8), "ovalRatio", "ovalRatioAction:");
    rows.addCommands();
  });
}
