/*
 * Builds the Live Tiling panel's layout in code and registers it in a bundle under a nib name. A
 * builder callback walks down the panel by row number, and two local helpers produce the repeated
 * patterns of label with field and checkbox with field. The helpers derive outlet and action names
 * from one stem, which ties the layout to the members of the view controller. The gap controls
 * come from shared spacing helpers instead.
 */
#include "KALDORIX5_TilingPGViewController.h"
#include "PGPanelParts.h"
#include "SpacingStyleItems.h"
#include "appkit/Bundle.h"

namespace {

// A labelled field on its row.
void numberRow(pgpanel::NibRows& rows, int row, const char* label, const char* outlet) {
  rows.label(rows.row(row), label);
  // The stem "hrzCopy" gives the outlet "hrzCopy" and the action "hrzCopyAction:". The joined
  // string is a temporary that lives until the call ends.
  rows.field(rows.row(row), outlet, (std::string(outlet) + "Action:").c_str());
}

// A switch with its field on one row.
void switchedRow(pgpanel::NibRows& rows, int row, const char* outlet, const char* title) {
  // The stem "offset" gives the checkbox "offset_f" and, on the same row, the field "offset" with
  // "offsetAction:".
  rows.checkbox(10, rows.row(row), (std::string(outlet) + "_f").c_str(), title);
  rows.field(rows.row(row), outlet, (std::string(outlet) + "Action:").c_str());
}

}  // namespace

void addTilingPGViewControllerNib(appkit::Bundle& bundle) {
  // The callback captures nothing, so it depends on no local variable of this function whenever
  // the bundle runs it.
  bundle.addNib("TilingPGViewController_US", [](appkit::NibBuilder& nib) {
    pgpanel::NibRows rows(nib, 260, 700);
    numberRow(rows, 0, "Columns:", "hrzCopy");
    numberRow(rows, 1, "Rows:", "vrtCopy");
    switchedRow(rows, 2, "offset", "Offset (%)");
    rows.choices(rows.row(3), "offsetDir", {"Rows", "Columns"});
    // Two checkboxes share row 4; the differing first arguments, 110 and 10, keep them apart.
    rows.checkbox(110, rows.row(4), "offsetAddition_f", "Cumulative");
    rows.checkbox(10, rows.row(4), "checker_f", "Checker");
    addSpacingStylePopup(rows, rows.row(5));
    rows.label(rows.row(6), "Horizontal:");
    // Passes the stem "hrzMove", from which the relative and absolute gap members of this axis
    // also take their names.
    addSpacingFields(rows, rows.row(6), "hrzMove");
    rows.label(rows.row(7), "Vertical:");
    addSpacingFields(rows, rows.row(7), "vrtMove");
    rows.checkbox(10, rows.row(8), "scaling_f", "Random Width");
    numberRow(rows, 9, "Min (%):", "scaleMin");
    numberRow(rows, 10, "Max (%):", "scaleMax");
    rows.checkbox(10, rows.row(11), "reProRandom_f", "Same Sequence");
    switchedRow(rows, 12, "hrzPosRnd", "Position H (%)");
    switchedRow(rows, 13, "vrtPosRnd", "Position V (%)");
    switchedRow(rows, 14, "hrzSizeRnd", "Size H (%)");
    switchedRow(rows, 15, "vrtSizeRnd", "Size V (%)");
    switchedRow(rows, 16, "angleRnd", "Angle");
    rows.label(rows.row(17), "Stacking H:");
    rows.choices(rows.row(17), "paintOrder", {"Above", "Below"});
    rows.label(rows.row(18), "Stacking V:");
    rows.choices(rows.row(18), "paintOrderV", {"Above", "Below"});
    switchedRow(rows, 19, "hrzLastSize", "Last Size H (%)");
    switchedRow(rows, 20, "vrtLastSize", "Last Size V (%)");
    rows.checkbox(10, rows.row(21), "resizeMove_f", "Space Follows Size");
    switchedRow(rows, 22, "hrzLastRot", "Last Angle H");
    switchedRow(rows, 23, "vrtLastRot", "Last Angle V");
    rows.checkbox(10, rows.row(24), "clippingMask_f", "Clipping Mask");
    rows.addCommands();
  });
}
